#pragma once

#include <QString>

namespace workbook {

// Why a workbook was not saved. A save that fails leaves whatever file was there before.
enum class SaveError {
    // Saved.
    None,
    // More rows than a sheet holds (65,536).
    TooManyRows,
    // A row with more cells than a sheet has columns (256).
    TooManyColumns,
    // A number cell that is not a number or is infinite.
    NumberNotFinite,
    // A sheet name that is empty, longer than 31 characters, holds one of : \ / ? * [ ] or
    // starts or ends with an apostrophe.
    BadSheetName,
    // The file could not be made: a missing folder, one without write access, or a folder
    // where the file should be.
    CannotCreate,
    // Writing or replacing the file failed.
    CannotWrite,
};

// What a save did; row and column (from 0) name the cell at fault, -1 when no cell is.
struct SaveResult {
    SaveError error = SaveError::None;
    int row = -1;
    int column = -1;

    bool ok() const { return error == SaveError::None; }
};

// A developer's English text for the error; user-facing texts belong to the caller.
QString saveErrorText(SaveError error);

} // namespace workbook
