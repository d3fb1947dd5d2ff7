#include "workbook/XlsFile.h"

#include "workbook/CompoundFile.h"
#include "workbook/SheetLimits.h"
#include "workbook/WorkbookStream.h"

namespace workbook {

SaveResult writeXlsFile(const QString& path, const Sheet& sheet) {
    const SaveResult limits = checkXlsLimits(sheet);
    if (!limits.ok())
        return limits;
    return {writeCompoundFile(path, "Workbook", workbookStream(sheet))};
}

} // namespace workbook
