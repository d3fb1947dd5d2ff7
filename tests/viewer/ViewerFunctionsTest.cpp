/*
 * Tests the guarded callers in the viewer namespace, which reach the viewer through a table of
 * function pointers named p_ plus each function's name, filled by load_viewer_functions from the
 * names that find_in_main_executable finds. The test viewer records every call in its model;
 * hideAllFunctions and hideFunctions leave the matching table entries null, as the table tests
 * check. With an entry missing, a caller must return zero, false or null and write nothing into
 * the caller's buffers, which is checked by filling the buffers with a byte pattern and comparing
 * them byte for byte afterwards. With the entries present, arguments and the plugin handle must
 * reach the viewer as given.
 */
#include "viewer/ViewerFunctions.h"

#include "host/testviewer/TestViewer.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Only passed through; the second test checks that every recorded call carries this same handle.
viewer::PluginHandle const kPlugin = reinterpret_cast<viewer::PluginHandle>(0x1234);

// Every buffer and record a caller can write into, filled with a pattern before the calls.
struct Buffers {
    std::uint64_t ids[4];
    viewer::TreeItem item;
    viewer::ObjectInfo info;
    viewer::PropertySet sets[2];
    viewer::PropertyKey key;
    viewer::Property properties[2];
    viewer::PropertyFilter filter;
    viewer::Bounds bounds;
    viewer::MeasureRecord measure;
    viewer::ViewRect rect;
    std::uint8_t pixels[2 * 2 * 3];
    viewer::Label label;

    // Fills the whole struct, padding included, with one byte pattern, so a byte comparison can
    // detect any byte that a call writes.
    Buffers() { std::memset(this, 0xCD, sizeof(*this)); }
};

// A table entry's address as a plain value, to compare whole tables.
std::vector<void*> tableSnapshot() {
    std::vector<void*> entries;
// Expanded once for each function that MENSURIX_VIEWER_FUNCTIONS lists, pushing that function's
// table entry, so two snapshots compare entry by entry in the same order.
#define MENSURIX_SNAPSHOT(result, name, params, args, fallback)                                              \
    entries.push_back(reinterpret_cast<void*>(viewer::p_##name));
    MENSURIX_VIEWER_FUNCTIONS(MENSURIX_SNAPSHOT)
#undef MENSURIX_SNAPSHOT
    return entries;
}

TEST(GuardedCallers, MissingFunctionsGiveNeutralResultsAndWriteNothing) {
    testviewer::Model& model = testviewer::reset();
    // The model holds real data (volume 3, a loaded file, a measure of 7), so a zero, false or
    // null result can only come from the missing-function guard and not from the model.
    model.addRoot(1, "IfcProject", u"Proyecto").withVolume(3).withArea(4).withBounds({1, 2, 3, 4, 5, 6});
    model.addChild(1, 2, "IfcWall").addPropertySet(u"Codigos").text(u"Capitulo", u"01");
    model.loadedFiles = {u"/models/a.ifc"};
    model.measure = 7;
    testviewer::hideAllFunctions();

    Buffers buffers;
    // The keys and the filter point at the existing object 2, so no write can be explained by a
    // bad key.
    buffers.item = viewer::TreeItem{2, 0, 0};
    buffers.key = viewer::PropertyKey{2, 0, 0};
    buffers.filter = viewer::PropertyFilter{2, u"", u""};
    Buffers expected;
    // Copied after the keys are set, so the final comparison covers every byte, the keys included.
    std::memcpy(&expected, &buffers, sizeof(Buffers));

    EXPECT_EQ(viewer::get_all_objects_id(kPlugin), 0u);
    EXPECT_EQ(viewer::get_all_objects(kPlugin, buffers.ids, 4), 0u);
    EXPECT_EQ(viewer::get_childs(kPlugin, 1, buffers.ids, 4), 0u);
    viewer::get_object_info(kPlugin, &buffers.item, &buffers.info, 1);
    EXPECT_EQ(viewer::get_property_sets(kPlugin, 2, buffers.sets, 2), 0u);
    EXPECT_EQ(viewer::get_properties(kPlugin, &buffers.key, buffers.properties, 2), 0u);
    EXPECT_EQ(viewer::filter_properties(kPlugin, &buffers.filter, buffers.properties, 2), 0u);
    EXPECT_EQ(viewer::get_volume(kPlugin, 1), 0.0);
    EXPECT_EQ(viewer::get_total_area(kPlugin, 1), 0.0);
    EXPECT_FALSE(viewer::get_bounds(kPlugin, 1, &buffers.bounds));
    viewer::set_visible_many(kPlugin, buffers.ids, 1, viewer::Hidden);
    viewer::invalidate(kPlugin);
    viewer::get_measure(kPlugin, &buffers.measure);
    viewer::get_view_rect(kPlugin, &buffers.rect);
    EXPECT_FALSE(viewer::render_screenshot(kPlugin, 2, 2, buffers.pixels));
    EXPECT_EQ(viewer::get_loaded_ifc_files_count(kPlugin), 0);
    EXPECT_EQ(viewer::get_loaded_ifc_filename(kPlugin, 0), nullptr);
    EXPECT_EQ(viewer::create_button(kPlugin, 0, [] {}), 0);
    viewer::set_button_text(kPlugin, 1, u"Mensurix", u"Mensurix");
    viewer::set_button_image(kPlugin, 1, u"/tmp/icon.png");
    viewer::draw_label(kPlugin, &buffers.label);

    EXPECT_EQ(std::memcmp(&buffers, &expected, sizeof(Buffers)), 0);
    EXPECT_TRUE(model.calls.isEmpty());
    EXPECT_TRUE(model.buttons.isEmpty());
    EXPECT_EQ(model.stateOf(buffers.ids[0]), viewer::Shown);
}

TEST(GuardedCallers, PresentFunctionsGetTheArgumentsUnchanged) {
    testviewer::Model& model = testviewer::reset();
    model.addRoot(1, "IfcProject", u"Proyecto");
    model.addChild(1, 2, "IfcWall", std::nullopt)
        .element()
        .withVolume(2.5)
        .withArea(10)
        .withBounds({1, 2, 3, 4, 5, 6})
        .addPropertySet(u"Codigos")
        .text(u"Capitulo", u"01")
        .text(std::nullopt, std::nullopt)
        .number(u"Peso", 7.5);
    model.addChild(1, 3, "IfcSlab");
    model.measure = 12.25;
    model.viewRect = {10, 20, 109, 69};
    model.loadedFiles = {u"/models/a.ifc", std::nullopt};

    Buffers buffers;
    EXPECT_EQ(viewer::get_all_objects_id(kPlugin), 1u);
    // A null buffer with capacity 0 asks only for the count: the three objects.
    EXPECT_EQ(viewer::get_all_objects(kPlugin, nullptr, 0), 3u);
    // A capacity smaller than the answer: only that many ids are written.
    EXPECT_EQ(viewer::get_childs(kPlugin, 1, buffers.ids, 1), 2u);
    EXPECT_EQ(buffers.ids[0], 2u);
    // The second slot keeps the fill pattern, proving nothing was written past the capacity.
    EXPECT_EQ(buffers.ids[1], 0xCDCDCDCDCDCDCDCDu);

    buffers.item = viewer::TreeItem{2, 1, 0};
    viewer::get_object_info(kPlugin, &buffers.item, &buffers.info, 1);
    EXPECT_EQ(buffers.info.kind, viewer::kElementKind);
    // The object was added with std::nullopt as its name, which must come back as a null pointer.
    EXPECT_EQ(buffers.info.name, nullptr);
    EXPECT_STREQ(buffers.info.type_name, "IfcWall");

    // A count-only query first, then a fill with capacity 1.
    EXPECT_EQ(viewer::get_property_sets(kPlugin, 2, nullptr, 0), 1u);
    EXPECT_EQ(viewer::get_property_sets(kPlugin, 2, buffers.sets, 1), 1u);
    EXPECT_EQ(QString::fromUtf16(buffers.sets[0].name), QStringLiteral("Codigos"));
    buffers.key = viewer::PropertyKey{2, 0, 0};
    // Returns all three properties (Capitulo, the unnamed one, Peso) although only two slots are
    // given.
    EXPECT_EQ(viewer::get_properties(kPlugin, &buffers.key, buffers.properties, 2), 3u);
    EXPECT_EQ(QString::fromUtf16(buffers.properties[0].value.text), QStringLiteral("01"));
    EXPECT_EQ(buffers.properties[1].name, nullptr);
    EXPECT_EQ(buffers.properties[1].value.text, nullptr);
    buffers.filter = viewer::PropertyFilter{2, u"Codigos", u"Peso"};
    // Filtering by set "Codigos" and name "Peso" leaves the single number property.
    EXPECT_EQ(viewer::filter_properties(kPlugin, &buffers.filter, buffers.properties, 2), 1u);
    EXPECT_EQ(buffers.properties[0].value.number, 7.5);

    EXPECT_EQ(viewer::get_volume(kPlugin, 2), 2.5);
    EXPECT_EQ(viewer::get_total_area(kPlugin, 2), 10.0);
    EXPECT_TRUE(viewer::get_bounds(kPlugin, 2, &buffers.bounds));
    EXPECT_EQ(buffers.bounds.z2, 6.0);

    std::uint64_t shown[] = {2, 3};
    viewer::set_visible_many(kPlugin, shown, 2, viewer::SeeThrough);
    viewer::invalidate(kPlugin);
    ASSERT_EQ(model.visibilityCalls.size(), 1);
    EXPECT_EQ(model.visibilityCalls[0].ids, (QList<viewer::ObjectId>{2, 3}));
    EXPECT_EQ(model.visibilityCalls[0].state, viewer::SeeThrough);
    EXPECT_EQ(model.invalidateCount, 1);

    viewer::get_measure(kPlugin, &buffers.measure);
    EXPECT_EQ(buffers.measure.value, 12.25);
    viewer::get_view_rect(kPlugin, &buffers.rect);
    EXPECT_EQ(buffers.rect.right, 109);
    EXPECT_EQ(buffers.rect.bottom, 69);

    EXPECT_TRUE(viewer::render_screenshot(kPlugin, 2, 2, buffers.pixels));
    // The first row written is the picture's bottom row, blue first.
    const auto bottomLeft = testviewer::Model::screenshotPixel(0, 1);
    EXPECT_EQ(buffers.pixels[0], bottomLeft[2]);
    EXPECT_EQ(buffers.pixels[2], bottomLeft[0]);

    EXPECT_EQ(viewer::get_loaded_ifc_files_count(kPlugin), 2);
    EXPECT_EQ(QString::fromUtf16(viewer::get_loaded_ifc_filename(kPlugin, 0)),
              QStringLiteral("/models/a.ifc"));
    EXPECT_EQ(viewer::get_loaded_ifc_filename(kPlugin, 1), nullptr);

    // The first button created gets id 1, which is then used to set its text and hint.
    const std::int32_t button = viewer::create_button(kPlugin, 0, [] {});
    EXPECT_EQ(button, 1);
    viewer::set_button_text(kPlugin, button, u"Texto", u"Pista");
    EXPECT_EQ(model.button(button)->text, QStringLiteral("Texto"));
    EXPECT_EQ(model.button(button)->hint, QStringLiteral("Pista"));

    // Every call the viewer recorded carried the handle given to the callers.
    for (const testviewer::Call& call : model.calls)
        EXPECT_EQ(call.plugin, kPlugin) << call.function.constData();
}

TEST(GuardedCallers, AViewerLackingOneFunctionLosesOnlyThatOne) {
    testviewer::Model& model = testviewer::reset();
    model.addRoot(1, "IfcProject");
    // Only render_screenshot is missing; the other entries must keep working.
    testviewer::hideFunctions({"render_screenshot"});

    Buffers buffers;
    // Built with the same fill pattern, so the pixel buffer can be compared with an untouched one.
    const Buffers untouched;
    EXPECT_FALSE(viewer::render_screenshot(kPlugin, 2, 2, buffers.pixels));
    EXPECT_EQ(std::memcmp(buffers.pixels, untouched.pixels, sizeof(buffers.pixels)), 0);
    EXPECT_EQ(viewer::get_all_objects_id(kPlugin), 1u);
    EXPECT_EQ(viewer::get_all_objects(kPlugin, nullptr, 0), 1u);
}

// A second load must leave the table as it was: hidden entries stay null, present ones keep their
// addresses, and the table stays marked as loaded.
TEST(FunctionTable, ASecondLoadChangesNoEntry) {
    testviewer::reset();
    testviewer::hideFunctions({"get_childs", "invalidate"});
    const std::vector<void*> before = tableSnapshot();
    viewer::load_viewer_functions();
    EXPECT_TRUE(viewer::table_loaded);
    EXPECT_EQ(tableSnapshot(), before);
    EXPECT_EQ(viewer::p_get_childs, nullptr);
    EXPECT_NE(viewer::p_get_all_objects, nullptr);
}

// The lookup matches names exactly, with letter case counting, and looks only in the main
// executable.
TEST(FunctionTable, OnlyExactNamesExportedByTheMainExecutableAreFound) {
    EXPECT_NE(viewer::find_in_main_executable("get_childs"), nullptr);
    EXPECT_EQ(viewer::find_in_main_executable("Get_Childs"), nullptr);
    EXPECT_EQ(viewer::find_in_main_executable("GET_CHILDS"), nullptr);
    EXPECT_EQ(viewer::find_in_main_executable("no_such_function"), nullptr);
    // Exported by a library, not by the executable.
    EXPECT_EQ(viewer::find_in_main_executable("qVersion"), nullptr);
}

// With nothing hidden, the test viewer exports every listed function, so no entry is null.
TEST(FunctionTable, TheLoaderFindsEveryFunctionOfTheTestViewer) {
    testviewer::reset();
    for (void* entry : tableSnapshot())
        EXPECT_NE(entry, nullptr);
}

} // namespace
