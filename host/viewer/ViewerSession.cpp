/*
 * Holds the state behind the viewer functions as one process-wide instance. Models are owned
 * through unique_ptr, so the ModelObject pointers in objects_ stay valid while more models are
 * added. Object ids are positions in objects_ offset by two, with id 1 as the root. Buttons are
 * numbered from 1 in creation order, and a listener hears of each change.
 */
#include "host/viewer/ViewerSession.h"

#include "host/viewer/ScenePainter.h"

namespace host {

ViewerSession& ViewerSession::instance() {
    // Built on first use and shared by the window and the exports.
    static ViewerSession session;
    return session;
}

void ViewerSession::clearModels() {
    // References are dropped before the models they point into.
    objects_.clear();
    models_.clear();
    measure_ = 0;
}

void ViewerSession::addModel(Model model) {
    const Model& added = *models_.emplace_back(std::make_unique<Model>(std::move(model)));
    // The id the model's first object will get; each of its objects stores it so child indices can
    // be turned into ids.
    const viewer::ObjectId first = objectId(objects_.size());
    for (const ModelObject& object : added.objects)
        objects_.push_back({&object, first, viewer::Shown});
}

const ViewerSession::ObjectRef* ViewerSession::find(viewer::ObjectId id) const {
    // Ids 0 and 1 give null. Example: id 2 is position 0, and with three objects, id 5 fails
    // because 5 - 2 is 3.
    if (id <= kRootId || id - kRootId - 1 >= objects_.size())
        return nullptr;
    return &objects_[id - kRootId - 1];
}

const ModelObject* ViewerSession::object(viewer::ObjectId id) const {
    const ObjectRef* ref = find(id);
    return ref ? ref->object : nullptr;
}

std::vector<viewer::ObjectId> ViewerSession::children(viewer::ObjectId id) const {
    std::vector<viewer::ObjectId> ids;
    if (id == kRootId) {
        for (std::size_t position = 0; position < objects_.size(); ++position) {
            // An object is a root child when it is the first object of its model.
            if (objects_[position].firstOfModel == objectId(position))
                ids.push_back(objectId(position));
        }
        return ids;
    }
    if (const ObjectRef* ref = find(id)) {
        for (int child : ref->object->children)
            ids.push_back(ref->firstOfModel + static_cast<viewer::ObjectId>(child));
    }
    return ids;
}

viewer::VisibleType ViewerSession::visibility(viewer::ObjectId id) const {
    const ObjectRef* ref = find(id);
    return ref ? ref->visibility : viewer::Hidden;
}

void ViewerSession::setVisibility(viewer::ObjectId id, viewer::VisibleType state) {
    if (const ObjectRef* ref = find(id))
        objects_[static_cast<std::size_t>(ref - objects_.data())].visibility = state;
}

QImage ViewerSession::render(QSize size) const {
    QImage image(size, QImage::Format_RGB32);
    ScenePainter(*this).paint(image);
    return image;
}

void ViewerSession::invalidate() const {
    if (invalidateListener_)
        invalidateListener_();
}

int ViewerSession::createButton(viewer::ClickHandler handler) {
    buttons_.push_back({handler, {}, {}, {}});
    // The size after push_back, so the first button is 1, matching button().
    const int id = static_cast<int>(buttons_.size());
    buttonChanged(id);
    return id;
}

ViewerButton* ViewerSession::button(int id) {
    if (id < 1 || static_cast<std::size_t>(id) > buttons_.size())
        return nullptr;
    return &buttons_[static_cast<std::size_t>(id) - 1];
}

void ViewerSession::buttonChanged(int id) const {
    if (buttonListener_)
        buttonListener_(id);
}

} // namespace host
