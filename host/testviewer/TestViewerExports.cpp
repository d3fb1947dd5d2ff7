// The viewer's functions as the test viewer exports them, answering from the current model.

#include "host/testviewer/TestViewer.h"

#include <algorithm>
#include <cstring>

using testviewer::model;
using testviewer::Object;

MENSURIX_DECLARE_VIEWER_EXPORTS()

namespace {

// Unknown ids give null, and each export then answers with zeros, nulls or false.
const Object* find(std::uint64_t id) {
    return model().contains(id) ? &model().object(id) : nullptr;
}

// Writes up to `capacity` items into `out` (when given) and returns how many there are.
template <typename Item, typename Source, typename Convert>
std::uint32_t fill(Item* out, std::uint32_t capacity, const Source& source, Convert convert) {
    // A null `out` only asks for the count. Five items with capacity 3 write three and still
    // return 5, so the caller can learn that it needs more room.
    if (out != nullptr) {
        const std::size_t written = std::min<std::size_t>(capacity, source.size());
        for (std::size_t i = 0; i < written; ++i)
            out[i] = convert(source[i]);
    }
    return static_cast<std::uint32_t>(source.size());
}

// Only the value member that matches the kind is written. The texts are pointers borrowed from the
// model's Text values.
viewer::Property toViewer(const testviewer::Property& property) {
    viewer::Property out{};
    out.name = property.name.pointer();
    out.value_kind = property.kind;
    if (property.kind == viewer::kTextValue)
        out.value.text = property.text.pointer();
    else
        out.value.number = property.number;
    return out;
}

// A null key, an unknown object, or a set index that is negative or past the end all give null, so
// get_properties answers 0.
const testviewer::PropertySet* findSet(const viewer::PropertyKey* key) {
    const Object* object = key != nullptr ? find(key->object_id) : nullptr;
    if (object == nullptr || key->set_index < 0 ||
        static_cast<std::size_t>(key->set_index) >= object->propertySets.size())
        return nullptr;
    return &object->propertySets[static_cast<std::size_t>(key->set_index)];
}

// As the viewer's filter: an empty name matches every name, any other one regardless of case.
bool matches(const char16_t* wanted, const testviewer::Text& name) {
    // A null or empty wanted name matches anything. A null model name is compared as the empty
    // text.
    return wanted == nullptr || *wanted == u'\0' ||
           QString::fromUtf16(wanted).compare(name.toString(), Qt::CaseInsensitive) == 0;
}

} // namespace

std::uint64_t get_all_objects_id(viewer::PluginHandle plugin) {
    // Every export records itself first, so onCall runs before the answer is worked out.
    model().record(__func__, plugin);
    return model().root();
}

std::uint32_t get_all_objects(viewer::PluginHandle plugin, std::uint64_t* ids, std::uint32_t capacity) {
    model().record(__func__, plugin);
    // The flat list comes from allIds(), so ids given to listAgain() appear twice.
    return fill(ids, capacity, model().allIds(), [](std::uint64_t id) { return id; });
}

std::uint32_t get_childs(viewer::PluginHandle plugin, std::uint64_t id, std::uint64_t* ids,
                         std::uint32_t capacity) {
    model().record(__func__, plugin);
    const Object* object = find(id);
    if (object == nullptr)
        return 0;
    return fill(ids, capacity, object->children, [](std::uint64_t child) { return child; });
}

void get_object_info(viewer::PluginHandle plugin, viewer::TreeItem* item, viewer::ObjectInfo* info,
                     std::int32_t) {
    model().record(__func__, plugin);
    const Object* object = find(item->id);
    // The fields the plug-in does not read get a pattern, so reading them shows in a test.
    std::memset(info, 0xA5, sizeof(*info));
    // An unknown id still gets an answer: kind 0 with null name and type, over the fill pattern.
    info->kind = object != nullptr ? object->kind : 0;
    info->name = object != nullptr ? object->name.pointer() : nullptr;
    info->type_name =
        object != nullptr && !object->typeName.isNull() ? object->typeName.constData() : nullptr;
}

std::uint32_t get_property_sets(viewer::PluginHandle plugin, std::uint64_t id, viewer::PropertySet* sets,
                                std::uint32_t capacity) {
    model().record(__func__, plugin);
    const Object* object = find(id);
    if (object == nullptr)
        return 0;
    return fill(sets, capacity, object->propertySets, [](const testviewer::PropertySet& set) {
        return viewer::PropertySet{0, set.name.pointer()};
    });
}

std::uint32_t get_properties(viewer::PluginHandle plugin, viewer::PropertyKey* key,
                             viewer::Property* properties, std::uint32_t capacity) {
    model().record(__func__, plugin);
    const testviewer::PropertySet* set = findSet(key);
    if (set == nullptr)
        return 0;
    return fill(properties, capacity, set->properties, toViewer);
}

std::uint32_t filter_properties(viewer::PluginHandle plugin, viewer::PropertyFilter* filter,
                                viewer::Property* properties, std::uint32_t capacity) {
    model().record(__func__, plugin);
    const Object* object = find(filter->object_id);
    if (object == nullptr)
        return 0;
    // Matches are gathered first, so the count returned covers every match, set by set in order,
    // even when the caller's buffer is smaller.
    QList<viewer::Property> found;
    for (const testviewer::PropertySet& set : object->propertySets) {
        if (!matches(filter->set_name, set.name))
            continue;
        for (const testviewer::Property& property : set.properties) {
            if (matches(filter->property_name, property.name))
                found.append(toViewer(property));
        }
    }
    return fill(properties, capacity, found, [](const viewer::Property& property) { return property; });
}

double get_volume(viewer::PluginHandle plugin, std::uint64_t id) {
    model().record(__func__, plugin);
    const Object* object = find(id);
    // An unknown object measures 0.
    return object != nullptr ? object->volume : 0.0;
}

double get_total_area(viewer::PluginHandle plugin, std::uint64_t id) {
    model().record(__func__, plugin);
    const Object* object = find(id);
    return object != nullptr ? object->area : 0.0;
}

bool get_bounds(viewer::PluginHandle plugin, std::uint64_t id, viewer::Bounds* bounds) {
    model().record(__func__, plugin);
    const Object* object = find(id);
    // On failure `*bounds` is not written, so the caller keeps whatever it had there.
    if (object == nullptr || object->boundsFail)
        return false;
    *bounds = object->bounds;
    return true;
}

void set_visible_many(viewer::PluginHandle plugin, std::uint64_t* ids, std::uint32_t count,
                      viewer::VisibleType state) {
    model().record(__func__, plugin);
    // Copies the `count` ids. A call with zero ids is still recorded as a visibility call.
    model().setStates(QList<viewer::ObjectId>(ids, ids + count), state);
}

void invalidate(viewer::PluginHandle plugin) {
    model().record(__func__, plugin);
    ++model().invalidateCount;
}

void get_measure(viewer::PluginHandle plugin, viewer::MeasureRecord* measure) {
    model().record(__func__, plugin);
    std::memset(measure, 0xA5, sizeof(*measure));
    // Only the value is set; every other field keeps the fill pattern.
    measure->value = model().measure;
}

void get_view_rect(viewer::PluginHandle plugin, viewer::ViewRect* rect) {
    model().record(__func__, plugin);
    *rect = model().viewRect;
}

bool render_screenshot(viewer::PluginHandle plugin, std::int32_t width, std::int32_t height,
                       std::uint8_t* pixels) {
    model().record(__func__, plugin);
    // Fails before writing any pixel, so on false the buffer is unchanged.
    if (model().screenshotFails || width <= 0 || height <= 0)
        return false;
    // Bottom row first, blue-green-red, no row padding.
    for (std::int32_t row = 0; row < height; ++row) {
        for (std::int32_t x = 0; x < width; ++x) {
            // Buffer rows run bottom-up: with height 2, buffer row 0 is picture row 1. The pixel
            // at buffer row 1, column 2 of a 4-wide picture starts at byte (1*4+2)*3 = 18.
            const auto [red, green, blue] = testviewer::Model::screenshotPixel(x, height - 1 - row);
            std::uint8_t* pixel = pixels + (static_cast<std::size_t>(row) * width + x) * 3;
            pixel[0] = blue;
            pixel[1] = green;
            pixel[2] = red;
        }
    }
    return true;
}

std::int32_t get_loaded_ifc_files_count(viewer::PluginHandle plugin) {
    model().record(__func__, plugin);
    return static_cast<std::int32_t>(model().loadedFiles.size());
}

const char16_t* get_loaded_ifc_filename(viewer::PluginHandle plugin, std::int32_t index) {
    model().record(__func__, plugin);
    // An index outside the list gives null, just as a null entry in loadedFiles does.
    if (index < 0 || index >= model().loadedFiles.size())
        return nullptr;
    return model().loadedFiles[index].pointer();
}

std::int32_t create_button(viewer::PluginHandle plugin, std::int32_t placement,
                           viewer::ClickHandler handler) {
    model().record(__func__, plugin);
    // Gives the new 1-based id that button() and click() then take.
    return model().addButton(placement, handler);
}

void set_button_text(viewer::PluginHandle plugin, std::int32_t button, const char16_t* text,
                     const char16_t* hint) {
    model().record(__func__, plugin);
    if (testviewer::Button* target = model().button(button)) {
        target->text = QString::fromUtf16(text);
        target->hint = QString::fromUtf16(hint);
    }
}

void set_button_image(viewer::PluginHandle plugin, std::int32_t button, const char16_t* path) {
    model().record(__func__, plugin);
    if (testviewer::Button* target = model().button(button)) {
        target->imagePath = QString::fromUtf16(path);
        // The image is read from the file at once. A path that cannot be read leaves a null image.
        target->image = QImage(target->imagePath);
    }
}

void draw_label(viewer::PluginHandle plugin, viewer::Label* label) {
    model().record(__func__, plugin);
    // The texts are copied, so the recorded label stays correct after the plug-in frees or reuses
    // its buffers.
    model().labels.append(testviewer::DrawnLabel{label->color, QString::fromUtf16(label->text),
                                                 QString::fromUtf16(label->hint), label->style});
}
