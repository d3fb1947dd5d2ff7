#pragma once

namespace tools {

// Flushes standard output and tells whether everything written to it got out; when not, says so
// on stderr after the tool's name. A tool whose output went to a full disk must not exit 0:
// whoever reads that output would take the little that got there for the whole.
bool standardOutputWritten(const char* tool);

} // namespace tools
