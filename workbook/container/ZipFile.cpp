/*
 * Reads a zip archive held in memory into a flat list of entries, and writes such a list back as
 * an archive, both through libgsf. Reading walks the archive's folders recursively, joining folder
 * names with '/' into each entry's path. It reads each file in chunks and refuses any file whose
 * declared size is more than the whole archive could inflate to. Writing hands the entries to
 * writeEntries together with newDatedChild, which makes every child deflated and stamped with one
 * fixed moment.
 */
#include "workbook/container/ZipFile.h"

#include "workbook/container/GsfObject.h"
#include "workbook/container/MemorySink.h"
#include "workbook/container/OutfileTree.h"

#include <algorithm>
#include <gsf/gsf-infile-zip.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-outfile-zip.h>

namespace workbook {

namespace {

// An entry's size in the archive's headers is only the archive's word: a few damaged bytes can
// claim gigabytes. No entry can hold more than deflate makes of the whole archive (at most 1032
// bytes a byte), and the data grows only as it is inflated.
std::optional<QByteArray> readEntry(GsfInput* entry, qint64 archiveSize) {
    // Example: a 1000-byte archive lets an entry claim at most 1,032,000 bytes; a header that
    // claims more is refused before any byte is read.
    constexpr qint64 deflateRatio = 1032;
    if (gsf_input_size(entry) > archiveSize * deflateRatio)
        return std::nullopt;
    // Reading 64 KiB at a time keeps the buffer growing only with bytes actually inflated, never
    // with the size the header claims.
    constexpr gsf_off_t chunk = 64 * 1024;
    QByteArray data;
    while (gsf_input_remaining(entry) > 0) {
        // Example: with 150 KiB remaining, the reads are 64, 64 and then 22 KiB.
        const gsf_off_t size = std::min(chunk, gsf_input_remaining(entry));
        // With no buffer of our own, libgsf returns bytes in its own buffer, so they are copied
        // into data before the next read; a null result means the entry could not be inflated, and
        // the whole entry fails.
        const guint8* bytes = gsf_input_read(entry, static_cast<size_t>(size), nullptr);
        if (!bytes)
            return std::nullopt;
        data.append(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    }
    return data;
}

bool readFolder(GsfInfile* folder, const QByteArray& prefix, qint64 archiveSize,
                QList<ContainerEntry>& entries) {
    for (int index = 0; index < gsf_infile_num_children(folder); ++index) {
        GsfObject<GsfInput> child(gsf_infile_child_by_index(folder, index));
        // A child that cannot be opened fails the whole read rather than leaving a file out of the
        // list.
        if (!child)
            return false;
        const QByteArray path = prefix + gsf_infile_name_by_index(folder, index);
        // libgsf gives a child count of -1 for a plain file, so only real folders recurse; an
        // empty folder recurses and adds no entry.
        if (GSF_IS_INFILE(child.get()) && gsf_infile_num_children(GSF_INFILE(child.get())) >= 0) {
            // Example: folder "xl" holding folder "worksheets" gives paths such as
            // "xl/worksheets/sheet1.xml".
            if (!readFolder(GSF_INFILE(child.get()), path + '/', archiveSize, entries))
                return false;
            continue;
        }
        std::optional<QByteArray> data = readEntry(child.get(), archiveSize);
        if (!data)
            return false;
        entries.append({path, *data});
    }
    return true;
}

GsfOutput* newDatedChild(GsfOutfile* parent, const char* name, bool folder) {
    // Every child gets this one moment, so the same entries always give the same bytes; the year
    // is the first that the zip format's date fields can hold.
    GDateTime* moment = g_date_time_new_utc(1980, 1, 1, 12, 0, 0);
    GsfOutput* child = gsf_outfile_new_child_full(parent, name, folder, "modtime", moment,
                                                  "compression-level", GSF_ZIP_DEFLATED, nullptr);
    // Only this function's reference to the moment is dropped here, after libgsf has been given it
    // for the child.
    g_date_time_unref(moment);
    return child;
}

} // namespace

std::optional<QList<ContainerEntry>> readZip(QByteArrayView archive) {
    GsfObject<GsfInput> input(
        gsf_input_memory_new(reinterpret_cast<const guint8*>(archive.data()), archive.size(), FALSE));
    GError* error = nullptr;
    GsfObject<GsfInfile> root(gsf_infile_zip_new(input.get(), &error));
    // The error's detail is dropped; a failure shows up as a null root, which gives nullopt below.
    if (error)
        g_error_free(error);
    QList<ContainerEntry> entries;
    // Every entry is bounded by the size of the whole archive, not by its own compressed size.
    if (!root || !readFolder(root.get(), QByteArray(), archive.size(), entries))
        return std::nullopt;
    return entries;
}

QByteArray zipFile(const QList<ContainerEntry>& entries) {
    MemorySink sink;
    GError* error = nullptr;
    GsfObject<GsfOutfile> root(gsf_outfile_zip_new(sink.output(), &error));
    if (error)
        g_error_free(error);
    return root && writeEntries(root.get(), entries, newDatedChild) ? sink.bytes() : QByteArray();
}

} // namespace workbook
