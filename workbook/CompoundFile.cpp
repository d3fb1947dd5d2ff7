#include "workbook/CompoundFile.h"

#include <QFile>
#include <gsf/gsf.h>
#include <memory>

namespace workbook {

namespace {

struct ObjectRelease {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T> using Owned = std::unique_ptr<T, ObjectRelease>;

bool writeStream(GsfOutfile* file, const char* name, const QByteArray& bytes) {
    const Owned<GsfOutput> stream(gsf_outfile_new_child(file, name, FALSE));
    if (!stream)
        return false;
    const bool written = gsf_output_write(stream.get(), static_cast<size_t>(bytes.size()),
                                          reinterpret_cast<const guint8*>(bytes.constData()));
    return gsf_output_close(stream.get()) && written;
}

} // namespace

SaveError writeCompoundFile(const QString& path, const char* streamName, const QByteArray& bytes) {
    // libgsf writes to a temporary file beside the target and renames it when the sink
    // closes; a sink that carries an error deletes the temporary file instead.
    GError* error = nullptr;
    const Owned<GsfOutput> sink(gsf_output_stdio_new(QFile::encodeName(path).constData(), &error));
    if (!sink) {
        g_clear_error(&error);
        return SaveError::CannotCreate;
    }
    const Owned<GsfOutfile> file(gsf_outfile_msole_new(sink.get()));
    if (!writeStream(file.get(), streamName, bytes))
        gsf_output_set_error(sink.get(), 0, "the stream was not written");
    // The compound file closes its sink itself, after writing its directory.
    const bool closed = gsf_output_close(GSF_OUTPUT(file.get()));
    return closed && gsf_output_error(sink.get()) == nullptr ? SaveError::None : SaveError::CannotWrite;
}

} // namespace workbook
