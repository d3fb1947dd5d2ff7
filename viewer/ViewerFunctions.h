#pragma once

// The plug-in's link to the viewer: a table with the address of every viewer function of
// MENSURIX_VIEWER_FUNCTIONS (null when the viewer lacks it), filled once at load, and one guarded
// caller per function. The rest of the plug-in reaches the viewer only through the callers:
//
//   std::uint32_t count = viewer::get_childs(plugin, id, ids, capacity);
//
// A caller whose function is missing returns the function's neutral result (0, false, 0.0, null
// or nothing) and writes nothing into the records and buffers it was given.
//
// Everything here has hidden visibility: the callers bear the viewer functions' names, so they
// must never clash with, or be resolved in place of, the viewer's own exports.

#include "viewer/ViewerApi.h"

#define MENSURIX_HIDDEN __attribute__((visibility("hidden")))

namespace viewer {

// The table: viewer::p_get_childs and so on. Written only by the loader.
#define MENSURIX_VIEWER_TABLE_ENTRY(result, name, params, args, fallback)                                    \
    extern MENSURIX_HIDDEN name##_t* p_##name;
MENSURIX_VIEWER_FUNCTIONS(MENSURIX_VIEWER_TABLE_ENTRY)
#undef MENSURIX_VIEWER_TABLE_ENTRY

// Set by the first run of load_viewer_functions; never cleared.
extern MENSURIX_HIDDEN bool table_loaded;

// Looks every function of the table up among the exports of the process's main executable, once:
// a later call changes nothing. Called by the library's entry routine.
MENSURIX_HIDDEN void load_viewer_functions();

// Finds a function by the loader's rule: the address that the main executable exports under
// exactly that name, or null when the name is not exported there (even if a library has it).
using FunctionResolver = void* (*)(const char* name);
MENSURIX_HIDDEN void* find_in_main_executable(const char* name);

// The loader's look-up step on its own, writing every entry from `resolve` whatever the once
// flag says. load_viewer_functions uses it with find_in_main_executable; tests use it to load the
// table of a viewer that lacks some functions.
MENSURIX_HIDDEN void fill_viewer_functions(FunctionResolver resolve);

// The guarded callers: viewer::get_childs(plugin, id, ids, capacity) and so on.
#define MENSURIX_VIEWER_CALLER(result, name, params, args, fallback) MENSURIX_HIDDEN result name params;
MENSURIX_VIEWER_FUNCTIONS(MENSURIX_VIEWER_CALLER)
#undef MENSURIX_VIEWER_CALLER

} // namespace viewer
