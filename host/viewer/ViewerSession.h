#pragma once

// Everything the stand-in viewer knows while it runs: the models loaded in order, the object ids
// it gives out, each object's display state, the measuring tool, the size of the view and the
// plug-in's buttons. The exported viewer functions answer from here; the window draws from here.

#include "host/ifc/Model.h"
#include "viewer/ViewerApi.h"

#include <QImage>
#include <QSize>
#include <functional>
#include <memory>
#include <vector>

namespace host {

enum class Projection { Plan, Axonometric };

struct ViewerButton {
    viewer::ClickHandler handler = nullptr;
    QString text;
    QString hint;
    QImage image;
};

class ViewerSession final {
public:
    // The root of the object tree: its children are the projects of the loaded models.
    static constexpr viewer::ObjectId kRootId = 1;

    static ViewerSession& instance();

    void clearModels();
    void addModel(Model model);
    const std::vector<std::unique_ptr<Model>>& models() const { return models_; }

    // Every object of every model, in load order; the root is not one of them.
    std::uint32_t objectCount() const { return static_cast<std::uint32_t>(objects_.size()); }
    viewer::ObjectId objectId(std::size_t position) const { return kRootId + 1 + position; }
    const ModelObject* object(viewer::ObjectId id) const;
    std::vector<viewer::ObjectId> children(viewer::ObjectId id) const;

    viewer::VisibleType visibility(viewer::ObjectId id) const;
    void setVisibility(viewer::ObjectId id, viewer::VisibleType state);

    double measure() const { return measure_; }
    void setMeasure(double length) { measure_ = length; }

    QSize viewSize() const { return viewSize_; }
    void setViewSize(QSize size) { viewSize_ = size; }
    Projection projection() const { return projection_; }
    void setProjection(Projection projection) { projection_ = projection; }
    // The view as the window shows it, drawn at any size.
    QImage render(QSize size) const;

    void invalidate() const;
    void setInvalidateListener(std::function<void()> listener) { invalidateListener_ = std::move(listener); }

    int createButton(viewer::ClickHandler handler);
    ViewerButton* button(int id);
    const std::vector<ViewerButton>& buttons() const { return buttons_; }
    void buttonChanged(int id) const;
    void setButtonListener(std::function<void(int)> listener) { buttonListener_ = std::move(listener); }

private:
    ViewerSession() = default;

    struct ObjectRef {
        const ModelObject* object;
        viewer::ObjectId firstOfModel; // the id of the model's project
        viewer::VisibleType visibility;
    };
    const ObjectRef* find(viewer::ObjectId id) const;

    std::vector<std::unique_ptr<Model>> models_;
    std::vector<ObjectRef> objects_;
    double measure_ = 0;
    QSize viewSize_{800, 600};
    Projection projection_ = Projection::Axonometric;
    std::function<void()> invalidateListener_;
    std::vector<ViewerButton> buttons_;
    std::function<void(int)> buttonListener_;
};

} // namespace host
