#include "workbook/vba/MacroProjectFile.h"

#include "workbook/container/CompoundFile.h"
#include "workbook/vba/Compression.h"
#include "workbook/vba/DirStream.h"
#include "workbook/vba/ModuleSource.h"
#include "workbook/vba/ProjectStream.h"

namespace workbook::vba {

namespace {

// Reserved 0x61CC, version 0xFFFF (none in particular), then three reserved bytes, and no
// performance cache.
const QByteArray kVersionIndependentHeader("\xCC\x61\xFF\xFF\x00\x00\x00", 7);

} // namespace

QByteArray macroProjectFile(const MacroProject& project) {
    QList<ContainerEntry> streams{
        {"PROJECT", projectText(project)},
        {"PROJECTwm", projectNameMap(project)},
        {"VBA/_VBA_PROJECT", kVersionIndependentHeader},
        {"VBA/dir", compress(dirRecords(project))},
    };
    for (const Module& module : project.modules)
        streams.append({"VBA/" + module.name.toUtf8(), compress(moduleSource(module))});
    return compoundFile(streams);
}

} // namespace workbook::vba
