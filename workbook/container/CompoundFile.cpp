#include "workbook/container/CompoundFile.h"

#include "workbook/container/GsfObject.h"

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <map>
#include <vector>

namespace workbook {

namespace {

// The storages made so far by path; closed last-made first, so every storage closes before the
// one that holds it.
class Storages final {
public:
    explicit Storages(GsfOutfile* root) { made_.emplace_back(QByteArray(), root); }

    GsfOutfile* at(const QByteArray& path) {
        for (const auto& [madePath, storage] : made_)
            if (madePath == path)
                return storage;
        const qsizetype slash = path.lastIndexOf('/');
        GsfOutfile* parent = at(slash < 0 ? QByteArray() : path.left(slash));
        auto* storage = GSF_OUTFILE(gsf_outfile_new_child(parent, path.mid(slash + 1).constData(), TRUE));
        made_.emplace_back(path, storage);
        return storage;
    }

    bool closeAll() {
        bool closed = true;
        for (auto made = made_.rbegin(); made != made_.rend(); ++made) {
            closed = gsf_output_close(GSF_OUTPUT(made->second)) && closed;
            g_object_unref(made->second);
        }
        made_.clear();
        return closed;
    }

private:
    std::vector<std::pair<QByteArray, GsfOutfile*>> made_;
};

bool writeStream(Storages& storages, const CompoundStream& stream) {
    const qsizetype slash = stream.path.lastIndexOf('/');
    GsfOutfile* storage = storages.at(slash < 0 ? QByteArray() : stream.path.left(slash));
    GsfObject<GsfOutput> child(gsf_outfile_new_child(storage, stream.path.mid(slash + 1).constData(), FALSE));
    const bool written = gsf_output_write(child.get(), stream.data.size(),
                                          reinterpret_cast<const guint8*>(stream.data.constData()));
    return gsf_output_close(child.get()) && written;
}

} // namespace

QByteArray compoundFile(const QList<CompoundStream>& streams) {
    GsfObject<GsfOutput> sink(gsf_output_memory_new());
    Storages storages(gsf_outfile_msole_new(sink.get()));
    bool written = true;
    for (const CompoundStream& stream : streams)
        written = written && writeStream(storages, stream);
    written = storages.closeAll() && written;
    // Closing the compound file closed its sink as well.
    if (!written || !gsf_output_is_closed(sink.get()))
        return {};
    const auto* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink.get()));
    return QByteArray(reinterpret_cast<const char*>(bytes), gsf_output_size(sink.get()));
}

} // namespace workbook
