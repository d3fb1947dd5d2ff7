/*
 * Writes the streams into a compound file held in memory through libgsf, then gives its bytes.
 */
#include "workbook/container/CompoundFile.h"

#include "workbook/container/GsfObject.h"
#include "workbook/container/MemorySink.h"
#include "workbook/container/OutfileTree.h"

#include <gsf/gsf-outfile-msole.h>

namespace workbook {

namespace {

GsfOutput* newChild(GsfOutfile* parent, const char* name, bool folder) {
    // Adapts libgsf's child maker to the ChildMaker signature.
    return gsf_outfile_new_child(parent, name, folder);
}

} // namespace

QByteArray compoundFile(const QList<ContainerEntry>& streams) {
    MemorySink sink;
    GsfObject<GsfOutfile> root(gsf_outfile_msole_new(sink.output()));
    // bytes() runs only after writeEntries has closed the root, which also closes the sink.
    return writeEntries(root.get(), streams, newChild) ? sink.bytes() : QByteArray();
}

} // namespace workbook
