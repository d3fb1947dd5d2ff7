// The viewer functions that the stand-in viewer's executable exports to the plug-in, answered
// from the viewer session. No exception leaves any of them.

#include "host/viewer/ViewerSession.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <limits>

using host::ViewerSession;

MENSURIX_DECLARE_VIEWER_EXPORTS()

namespace {

ViewerSession& session() {
    return ViewerSession::instance();
}

template <typename Result, typename Body> Result guarded(Result fallback, Body body) noexcept {
    try {
        return body();
    } catch (...) {
        return fallback;
    }
}

template <typename Body> void guarded(Body body) noexcept {
    try {
        body();
    } catch (...) {
    }
}

const char16_t* utf16(const QString& text) {
    // Points into the QString's own buffer, valid only while that string lives unchanged; strings
    // held by loaded models last until clearModels.
    return reinterpret_cast<const char16_t*>(text.utf16());
}

QString fromUtf16(const char16_t* text) {
    return text ? QString::fromUtf16(text) : QString();
}

// Writes up to `capacity` items into `out` when it is given, and returns how many it could
// write, or, asked without a buffer, how many there are.
template <typename Item, typename Source, typename Convert>
std::uint32_t fill(Item* out, std::uint32_t capacity, const Source& source, Convert convert) {
    if (out == nullptr)
        return static_cast<std::uint32_t>(source.size());
    const std::size_t written = std::min<std::size_t>(capacity, source.size());
    for (std::size_t i = 0; i < written; ++i)
        out[i] = convert(source[i]);
    return static_cast<std::uint32_t>(written);
}

const host::ModelPropertySet* findSet(const viewer::PropertyKey* key) {
    const host::ModelObject* object = key ? session().object(key->object_id) : nullptr;
    // A missing key, an unknown object or a set index outside the object's sets gives null.
    if (object == nullptr || key->set_index < 0 ||
        static_cast<std::size_t>(key->set_index) >= object->propertySets.size())
        return nullptr;
    return &object->propertySets[static_cast<std::size_t>(key->set_index)];
}

viewer::Property toViewer(const host::ModelProperty& property) {
    viewer::Property out{};
    out.name = utf16(property.name);
    out.value_kind = static_cast<std::int32_t>(property.kind);
    if (property.kind == host::ValueKind::Text)
        out.value.text = property.text ? utf16(*property.text) : nullptr;
    else
        out.value.number = property.number;
    return out;
}

// An empty or missing name in a filter matches every name.
bool matches(const char16_t* wanted, const QString& name) {
    // Names compare case-insensitively.
    return wanted == nullptr || *wanted == u'\0' || fromUtf16(wanted).compare(name, Qt::CaseInsensitive) == 0;
}

bool isVisibleType(std::int32_t state) {
    // Accepts only values from Hidden through SeeThrough in the enum's own numbering.
    return state >= viewer::Hidden && state <= viewer::SeeThrough;
}

// Large enough for any screen, small enough that width x height x 3 cannot overflow.
constexpr std::int32_t kLargestPicture = 16384;

} // namespace

std::uint64_t get_all_objects_id(viewer::PluginHandle) {
    // The root is fixed at 1 and is never listed by get_all_objects.
    return ViewerSession::kRootId;
}

std::uint32_t get_all_objects(viewer::PluginHandle, std::uint64_t* ids, std::uint32_t capacity) {
    return guarded<std::uint32_t>(0, [&] {
        // Same count-or-fill rule as fill, but ids are made from positions, not read from a list.
        if (ids == nullptr)
            return session().objectCount();
        const std::uint32_t written = std::min(capacity, session().objectCount());
        for (std::uint32_t i = 0; i < written; ++i)
            ids[i] = session().objectId(i);
        return written;
    });
}

std::uint32_t get_childs(viewer::PluginHandle, std::uint64_t id, std::uint64_t* ids, std::uint32_t capacity) {
    return guarded<std::uint32_t>(0, [&] {
        // An unknown id has no children and gives 0.
        return fill(ids, capacity, session().children(id), [](viewer::ObjectId child) { return child; });
    });
}

void get_object_info(viewer::PluginHandle, viewer::TreeItem* item, viewer::ObjectInfo* info, std::int32_t) {
    guarded([&] {
        if (item == nullptr || info == nullptr)
            return;
        *info = viewer::ObjectInfo{};
        if (const host::ModelObject* object = session().object(item->id)) {
            info->kind = static_cast<std::int32_t>(object->kind);
            info->name = utf16(object->name);
            // Points into the model's byte array and lives as long as the model.
            info->type_name = object->typeName.constData();
        }
    });
}

std::uint32_t get_property_sets(viewer::PluginHandle, std::uint64_t id, viewer::PropertySet* sets,
                                std::uint32_t capacity) {
    return guarded<std::uint32_t>(0, [&] {
        const host::ModelObject* object = session().object(id);
        if (object == nullptr)
            return 0u;
        return fill(sets, capacity, object->propertySets, [](const host::ModelPropertySet& set) {
            return viewer::PropertySet{0, utf16(set.name)};
        });
    });
}

std::uint32_t get_properties(viewer::PluginHandle, viewer::PropertyKey* key, viewer::Property* properties,
                             std::uint32_t capacity) {
    return guarded<std::uint32_t>(0, [&] {
        const host::ModelPropertySet* set = findSet(key);
        // Without a matching set nothing is written and 0 is returned.
        return set ? fill(properties, capacity, set->properties, toViewer) : 0u;
    });
}

std::uint32_t filter_properties(viewer::PluginHandle, viewer::PropertyFilter* filter,
                                viewer::Property* properties, std::uint32_t capacity) {
    return guarded<std::uint32_t>(0, [&] {
        const host::ModelObject* object = filter ? session().object(filter->object_id) : nullptr;
        if (object == nullptr)
            return 0u;
        // Matches are collected first, in set order and then property order, so fill can count or
        // copy them; both names empty or missing give every property of every set.
        std::vector<const host::ModelProperty*> found;
        for (const host::ModelPropertySet& set : object->propertySets) {
            if (!matches(filter->set_name, set.name))
                continue;
            for (const host::ModelProperty& property : set.properties) {
                if (matches(filter->property_name, property.name))
                    found.push_back(&property);
            }
        }
        return fill(properties, capacity, found, [](const host::ModelProperty* p) { return toViewer(*p); });
    });
}

double get_volume(viewer::PluginHandle, std::uint64_t id) {
    return guarded(0.0, [&] {
        const host::ModelObject* object = session().object(id);
        return object ? object->volume : 0.0;
    });
}

double get_total_area(viewer::PluginHandle, std::uint64_t id) {
    return guarded(0.0, [&] {
        const host::ModelObject* object = session().object(id);
        return object ? object->area : 0.0;
    });
}

bool get_bounds(viewer::PluginHandle, std::uint64_t id, viewer::Bounds* bounds) {
    return guarded(false, [&] {
        const host::ModelObject* object = session().object(id);
        // Objects without a stored box give false and leave the record untouched.
        if (bounds == nullptr || object == nullptr || !object->bounds)
            return false;
        const host::Box& box = *object->bounds;
        *bounds = {box.low.x, box.low.y, box.low.z, box.high.x, box.high.y, box.high.z};
        return true;
    });
}

void set_visible_many(viewer::PluginHandle, std::uint64_t* ids, std::uint32_t count,
                      viewer::VisibleType state) {
    guarded([&] {
        // An out-of-range state drops the whole call; unknown ids are skipped one by one by
        // setVisibility. No redraw is asked for here.
        if (ids == nullptr || !isVisibleType(state))
            return;
        for (std::uint32_t i = 0; i < count; ++i)
            session().setVisibility(ids[i], state);
    });
}

void invalidate(viewer::PluginHandle) {
    // Runs the listener the window installed, if any.
    guarded([] { session().invalidate(); });
}

void get_measure(viewer::PluginHandle, viewer::MeasureRecord* measure) {
    if (measure != nullptr)
        measure->value = session().measure();
}

void get_view_rect(viewer::PluginHandle, viewer::ViewRect* rect) {
    if (rect == nullptr)
        return;
    const QSize size = session().viewSize();
    *rect = {0, 0, size.width() - 1, size.height() - 1};
}

// Rows from the bottom of the picture up, three bytes per pixel (blue, green, red), no padding.
bool render_screenshot(viewer::PluginHandle, std::int32_t width, std::int32_t height, std::uint8_t* pixels) {
    return guarded(false, [&] {
        if (pixels == nullptr || width <= 0 || height <= 0 || width > kLargestPicture ||
            height > kLargestPicture)
            return false;
        // Fitted to the requested size, not the window's, so the scale can differ from what the
        // view shows.
        const QImage picture = session().render(QSize(width, height));
        for (std::int32_t row = 0; row < height; ++row) {
            // Output row 0 is the picture's bottom row.
            const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(height - 1 - row));
            // The caller's buffer must hold width x height x 3 bytes; rows follow each other with
            // no padding.
            std::uint8_t* to = pixels + static_cast<std::size_t>(row) * static_cast<std::size_t>(width) * 3;
            for (std::int32_t x = 0; x < width; ++x, to += 3) {
                // Bytes go blue, green, red.
                to[0] = static_cast<std::uint8_t>(qBlue(from[x]));
                to[1] = static_cast<std::uint8_t>(qGreen(from[x]));
                to[2] = static_cast<std::uint8_t>(qRed(from[x]));
            }
        }
        return true;
    });
}

std::int32_t get_loaded_ifc_files_count(viewer::PluginHandle) {
    return static_cast<std::int32_t>(session().models().size());
}

const char16_t* get_loaded_ifc_filename(viewer::PluginHandle, std::int32_t index) {
    const auto& models = session().models();
    if (index < 0 || static_cast<std::size_t>(index) >= models.size())
        return nullptr;
    // Points into the model's path string and stays valid until the models are cleared.
    return utf16(models[static_cast<std::size_t>(index)]->path);
}

std::int32_t create_button(viewer::PluginHandle, std::int32_t, viewer::ClickHandler handler) {
    // Gives 1 for the first button; 0 only when creation throws.
    return guarded<std::int32_t>(0, [&] { return session().createButton(handler); });
}

void set_button_text(viewer::PluginHandle, std::int32_t id, const char16_t* text, const char16_t* hint) {
    guarded([&] {
        if (host::ViewerButton* button = session().button(id)) {
            // A null text or hint becomes an empty string.
            button->text = fromUtf16(text);
            button->hint = fromUtf16(hint);
            session().buttonChanged(id);
        }
    });
}

void set_button_image(viewer::PluginHandle, std::int32_t id, const char16_t* path) {
    guarded([&] {
        if (host::ViewerButton* button = session().button(id)) {
            // A path that fails to load leaves a null image.
            button->image = QImage(fromUtf16(path));
            session().buttonChanged(id);
        }
    });
}

// Labels belong to the 3D views of the real viewer; this one draws none.
void draw_label(viewer::PluginHandle, viewer::Label*) {}
