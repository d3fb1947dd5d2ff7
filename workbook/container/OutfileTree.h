#pragma once

#include "workbook/container/ContainerEntry.h"

#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output.h>

namespace workbook {

// Makes one child of a folder of the container being written: a file, or a folder when asked.
using ChildMaker = GsfOutput* (*)(GsfOutfile* parent, const char* name, bool folder);

// Writes the entries into the container's root, making their folders as their paths name them,
// then closes the root. False when anything failed to write or close.
bool writeEntries(GsfOutfile* root, const QList<ContainerEntry>& entries, ChildMaker makeChild);

} // namespace workbook
