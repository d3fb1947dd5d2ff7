#pragma once

#include <glib-object.h>
#include <memory>

namespace workbook {

// libgsf's objects are GObjects: one reference, dropped when the pointer goes.
struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T> using GsfObject = std::unique_ptr<T, GObjectUnref>;

} // namespace workbook
