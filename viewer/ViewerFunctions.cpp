/*
 * Binds the plug-in to the viewer at run time. The function list expands here into a table of
 * pointers, a look-up step that fills each entry through a resolver, and one guarded caller per
 * function. load_viewer_functions fills the table once with find_in_main_executable, which accepts
 * only addresses that the main executable itself owns. Until the table is filled every pointer is
 * null, so each caller returns its fallback.
 */
#include "viewer/ViewerFunctions.h"

#include <dlfcn.h>
#include <link.h>

namespace viewer {

#define MENSURIX_VIEWER_TABLE_ENTRY(result, name, params, args, fallback) name##_t* p_##name = nullptr;
MENSURIX_VIEWER_FUNCTIONS(MENSURIX_VIEWER_TABLE_ENTRY)
#undef MENSURIX_VIEWER_TABLE_ENTRY

bool table_loaded = false;

namespace {

// The process's main executable: its handle for dlsym and its link map for dladdr1.
struct MainExecutable {
    void* handle = nullptr;
    link_map* map = nullptr;
};

const MainExecutable& mainExecutable() {
    // A function-local static: the executable's handle and link map are looked up once, on first
    // use.
    static const MainExecutable program = [] {
        MainExecutable found;
        found.handle = dlopen(nullptr, RTLD_NOW);
        // When dlinfo fails, the map stays null. find_in_main_executable then finds nothing, so
        // every table entry stays null.
        if (found.handle != nullptr && dlinfo(found.handle, RTLD_DI_LINKMAP, &found.map) != 0)
            found.map = nullptr;
        return found;
    }();
    return program;
}

bool isInMainExecutable(void* address) {
    Dl_info info{};
    link_map* owner = nullptr;
    // dladdr1 with RTLD_DL_LINKMAP gives the link map of the object that holds the address. Only
    // the main executable's own map counts.
    return dladdr1(address, &info, reinterpret_cast<void**>(&owner), RTLD_DL_LINKMAP) != 0 &&
           owner == mainExecutable().map;
}

} // namespace

void* find_in_main_executable(const char* name) {
    const MainExecutable& program = mainExecutable();
    if (program.map == nullptr)
        return nullptr;
    // dlsym on the main program's handle searches the whole global scope, so the owner of the
    // address found decides: a library's function of the same name is not the viewer's.
    void* address = dlsym(program.handle, name);
    return address != nullptr && isInMainExecutable(address) ? address : nullptr;
}

void fill_viewer_functions(FunctionResolver resolve) {
#define MENSURIX_VIEWER_LOOK_UP(result, name, params, args, fallback)                                        \
    p_##name = reinterpret_cast<name##_t*>(resolve(#name));
    MENSURIX_VIEWER_FUNCTIONS(MENSURIX_VIEWER_LOOK_UP)
#undef MENSURIX_VIEWER_LOOK_UP
}

void load_viewer_functions() {
    if (table_loaded)
        return;
    // The flag is set before the look-up, so any later call returns at once.
    table_loaded = true;
    fill_viewer_functions(&find_in_main_executable);
}

// For a void function the fallback is empty and expands to a bare return.
#define MENSURIX_VIEWER_CALLER(result, name, params, args, fallback)                                         \
    result name params {                                                                                     \
        if (p_##name == nullptr)                                                                             \
            return fallback;                                                                                 \
        return p_##name args;                                                                                \
    }
MENSURIX_VIEWER_FUNCTIONS(MENSURIX_VIEWER_CALLER)
#undef MENSURIX_VIEWER_CALLER

} // namespace viewer
