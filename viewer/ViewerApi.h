#pragma once

// The viewer's plug-in interface as the plug-in uses it: the records that cross the boundary,
// with the exact layouts the viewer reads and writes, and the list of viewer functions that the
// plug-in calls. Both the plug-in and every host (the stand-in viewer, the test viewer) include
// this header, so one list fixes every signature.

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace viewer {

// The opaque handle that the viewer passes to on_plugin_load and receives first in every call.
using PluginHandle = void*;
using ObjectId = std::uint64_t;
using ClickHandler = void (*)();

// One item of a model walk, passed to get_object_info.
struct TreeItem {
    std::uint64_t id;
    std::int32_t depth; // -1 for the root; the plug-in never reads it
    std::int32_t padding;
};

// Filled by get_object_info.
struct ObjectInfo {
    std::int32_t kind; // 5 is an element
    std::int32_t reserved0;
    const char16_t* name; // may be null
    std::uint64_t reserved1;
    const char* type_name; // IFC entity type name, may be null
    std::uint8_t reserved2[16];
};
inline constexpr std::int32_t kElementKind = 5;

struct PropertySet {
    std::uint64_t reserved;
    const char16_t* name; // may be null
};

// Names one property set of one object: the set's 0-based position in get_property_sets' array.
struct PropertyKey {
    std::uint64_t object_id;
    std::int32_t set_index;
    std::int32_t padding;
};

struct Property {
    std::uint64_t reserved0;
    const char16_t* name;    // null reads as empty
    std::int32_t value_kind; // 0: a text
    std::int32_t reserved1;
    union {
        const char16_t* text; // kind 0; null: the property has no value
        double number;        // other kinds
    } value;
};
inline constexpr std::int32_t kTextValue = 0;

// Asks filter_properties for the properties of one object by set and property name. An empty
// name is passed as a pointer to an empty text, never as null.
struct PropertyFilter {
    std::uint64_t object_id;
    const char16_t* set_name;
    const char16_t* property_name;
};

enum VisibleType : std::int32_t { Hidden = 0, Shown = 1, SeeThrough = 2 };

struct MeasureRecord {
    std::uint64_t reserved0;
    double value; // the measuring tool's current value
    std::uint8_t reserved1[40];
};

struct ColorRGB {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// A corner of the bounding box, then the opposite corner.
struct Bounds {
    double x1, y1, z1, x2, y2, z2;
};

// All four inclusive: width = right - left + 1.
struct ViewRect {
    std::int32_t left, top, right, bottom;
};

// The record that draw_label receives.
struct Label {
    ColorRGB color;
    std::uint64_t reserved[4];
    const char16_t* text;
    const char16_t* hint;
    std::int64_t style;
};

static_assert(sizeof(TreeItem) == 16 && offsetof(TreeItem, depth) == 8);
static_assert(sizeof(ObjectInfo) == 48 && offsetof(ObjectInfo, name) == 8 &&
              offsetof(ObjectInfo, type_name) == 24);
static_assert(sizeof(PropertySet) == 16 && offsetof(PropertySet, name) == 8);
static_assert(sizeof(PropertyKey) == 16 && offsetof(PropertyKey, set_index) == 8);
static_assert(sizeof(Property) == 32 && offsetof(Property, name) == 8 &&
              offsetof(Property, value_kind) == 16 && offsetof(Property, value) == 24);
static_assert(sizeof(PropertyFilter) == 24 && offsetof(PropertyFilter, set_name) == 8 &&
              offsetof(PropertyFilter, property_name) == 16);
static_assert(sizeof(VisibleType) == 4);
static_assert(sizeof(MeasureRecord) == 56 && offsetof(MeasureRecord, value) == 8);
static_assert(sizeof(ColorRGB) == 3);
static_assert(sizeof(Bounds) == 48);
static_assert(sizeof(ViewRect) == 16);
static_assert(sizeof(Label) == 64 && offsetof(Label, reserved) == 8 && offsetof(Label, text) == 40 &&
              offsetof(Label, style) == 56);

} // namespace viewer

// The viewer functions that the plug-in calls, each as
//   X(result, name, (parameters), (argument names), result when the viewer lacks it)
// Every one takes the plug-in handle first; counts and capacities are unsigned 32-bit.
#define MENSURIX_VIEWER_FUNCTIONS(X)                                                                         \
    X(std::uint64_t, get_all_objects_id, (viewer::PluginHandle plugin), (plugin), 0)                         \
    X(std::uint32_t, get_all_objects,                                                                        \
      (viewer::PluginHandle plugin, std::uint64_t * ids, std::uint32_t capacity), (plugin, ids, capacity),   \
      0)                                                                                                     \
    X(std::uint32_t, get_childs,                                                                             \
      (viewer::PluginHandle plugin, std::uint64_t id, std::uint64_t * ids, std::uint32_t capacity),          \
      (plugin, id, ids, capacity), 0)                                                                        \
    X(void, get_object_info,                                                                                 \
      (viewer::PluginHandle plugin, viewer::TreeItem * item, viewer::ObjectInfo * info, std::int32_t mode),  \
      (plugin, item, info, mode), )                                                                          \
    X(std::uint32_t, get_property_sets,                                                                      \
      (viewer::PluginHandle plugin, std::uint64_t id, viewer::PropertySet * sets, std::uint32_t capacity),   \
      (plugin, id, sets, capacity), 0)                                                                       \
    X(std::uint32_t, get_properties,                                                                         \
      (viewer::PluginHandle plugin, viewer::PropertyKey * key, viewer::Property * properties,                \
       std::uint32_t capacity),                                                                              \
      (plugin, key, properties, capacity), 0)                                                                \
    X(std::uint32_t, filter_properties,                                                                      \
      (viewer::PluginHandle plugin, viewer::PropertyFilter * filter, viewer::Property * properties,          \
       std::uint32_t capacity),                                                                              \
      (plugin, filter, properties, capacity), 0)                                                             \
    X(double, get_volume, (viewer::PluginHandle plugin, std::uint64_t id), (plugin, id), 0.0)                \
    X(double, get_total_area, (viewer::PluginHandle plugin, std::uint64_t id), (plugin, id), 0.0)            \
    X(bool, get_bounds, (viewer::PluginHandle plugin, std::uint64_t id, viewer::Bounds * bounds),            \
      (plugin, id, bounds), false)                                                                           \
    X(void, set_visible_many,                                                                                \
      (viewer::PluginHandle plugin, std::uint64_t * ids, std::uint32_t count, viewer::VisibleType state),    \
      (plugin, ids, count, state), )                                                                         \
    X(void, invalidate, (viewer::PluginHandle plugin), (plugin), )                                           \
    X(void, get_measure, (viewer::PluginHandle plugin, viewer::MeasureRecord * measure),                     \
      (plugin, measure), )                                                                                   \
    X(void, get_view_rect, (viewer::PluginHandle plugin, viewer::ViewRect * rect), (plugin, rect), )         \
    X(bool, render_screenshot,                                                                               \
      (viewer::PluginHandle plugin, std::int32_t width, std::int32_t height, std::uint8_t * pixels),         \
      (plugin, width, height, pixels), false)                                                                \
    X(std::int32_t, get_loaded_ifc_files_count, (viewer::PluginHandle plugin), (plugin), 0)                  \
    X(const char16_t*, get_loaded_ifc_filename, (viewer::PluginHandle plugin, std::int32_t index),           \
      (plugin, index), nullptr)                                                                              \
    X(std::int32_t, create_button,                                                                           \
      (viewer::PluginHandle plugin, std::int32_t placement, viewer::ClickHandler handler),                   \
      (plugin, placement, handler), 0)                                                                       \
    X(void, set_button_text,                                                                                 \
      (viewer::PluginHandle plugin, std::int32_t button, const char16_t* text, const char16_t* hint),        \
      (plugin, button, text, hint), )                                                                        \
    X(void, set_button_image, (viewer::PluginHandle plugin, std::int32_t button, const char16_t* path),      \
      (plugin, button, path), )                                                                              \
    X(void, draw_label, (viewer::PluginHandle plugin, viewer::Label * label), (plugin, label), )

namespace viewer {
// The type of each viewer function, named after it: viewer::get_volume_t and so on. A host
// checks its exports against these.
#define MENSURIX_VIEWER_FUNCTION_TYPE(result, name, params, args, fallback) using name##_t = result params;
MENSURIX_VIEWER_FUNCTIONS(MENSURIX_VIEWER_FUNCTION_TYPE)
#undef MENSURIX_VIEWER_FUNCTION_TYPE
} // namespace viewer

// For a host: declares every viewer function as an export of its executable (C linkage, default
// visibility) and checks each against its type. Used once, in the file that defines them.
#define MENSURIX_VIEWER_EXPORT_DECLARATION(result, name, params, args, fallback)                             \
    extern "C" __attribute__((visibility("default"))) result name params;                                    \
    static_assert(std::is_same_v<decltype(name), viewer::name##_t>);
#define MENSURIX_DECLARE_VIEWER_EXPORTS() MENSURIX_VIEWER_FUNCTIONS(MENSURIX_VIEWER_EXPORT_DECLARATION)
