#include "workbook/container/OutfileTree.h"

#include "workbook/container/GsfObject.h"

#include <vector>

namespace workbook {

namespace {

// The folders made so far by path; closed last-made first, so every folder closes before the
// one that holds it, the root last.
class Folders final {
public:
    Folders(GsfOutfile* root, ChildMaker makeChild) : makeChild_(makeChild) {
        made_.emplace_back(QByteArray(), root);
    }

    // Null when the folder cannot be made, such as one of an empty name ("xl//a.xml"), which a
    // package read from a damaged archive may hold: the zip library only warns of such a name.
    GsfOutfile* at(const QByteArray& path) {
        for (const auto& [madePath, folder] : made_)
            if (madePath == path)
                return folder;
        const qsizetype slash = path.lastIndexOf('/');
        GsfOutfile* parent = at(slash < 0 ? QByteArray() : path.left(slash));
        const QByteArray name = path.mid(slash + 1);
        if (!parent || name.isEmpty())
            return nullptr;
        auto* folder = GSF_OUTFILE(makeChild_(parent, name.constData(), true));
        if (folder)
            made_.emplace_back(path, folder);
        return folder;
    }

    bool write(const ContainerEntry& entry) {
        const qsizetype slash = entry.path.lastIndexOf('/');
        GsfOutfile* folder = at(slash < 0 ? QByteArray() : entry.path.left(slash));
        const QByteArray name = entry.path.mid(slash + 1);
        if (!folder || name.isEmpty())
            return false;
        GsfObject<GsfOutput> child(makeChild_(folder, name.constData(), false));
        if (!child)
            return false;
        const bool written = gsf_output_write(child.get(), entry.data.size(),
                                              reinterpret_cast<const guint8*>(entry.data.constData()));
        return gsf_output_close(child.get()) && written;
    }

    bool closeAll() {
        bool closed = true;
        for (auto made = made_.rbegin(); made != made_.rend(); ++made) {
            closed = gsf_output_close(GSF_OUTPUT(made->second)) && closed;
            if (made->first.size() > 0)
                g_object_unref(made->second);
        }
        made_.clear();
        return closed;
    }

private:
    ChildMaker makeChild_;
    std::vector<std::pair<QByteArray, GsfOutfile*>> made_;
};

} // namespace

bool writeEntries(GsfOutfile* root, const QList<ContainerEntry>& entries, ChildMaker makeChild) {
    Folders folders(root, makeChild);
    bool written = true;
    for (const ContainerEntry& entry : entries)
        written = written && folders.write(entry);
    return folders.closeAll() && written;
}

} // namespace workbook
