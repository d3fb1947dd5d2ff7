#pragma once

#include <QString>

namespace workbook {

// Why an operation on a workbook failed.
enum class Error {
    None,
    FileNotReadable,    // the file to open could not be read
    NotAPackage,        // the bytes are not a zip package
    PartMissing,        // a part the workbook needs is not in the package
    PartMalformed,      // a part the workbook reads is not well-formed XML
    SheetNameInvalid,   // empty, too long, with a character sheet names cannot hold, or taken
    PictureUnreadable,  // the picture's bytes are no image format we read
    DrawingNotEditable, // the sheet already has a drawing of its own, which we do not edit
    PackageNotWritten,  // the package could not be put together
    FileNotWritable,    // the file to save could not be written or replaced
};

// The error's text for the user.
QString errorText(Error error);

} // namespace workbook
