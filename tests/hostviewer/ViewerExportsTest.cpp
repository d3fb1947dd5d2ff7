// The stand-in viewer's exported functions, reached as the plug-in reaches them: looked up by
// name in this executable and called through the plug-in's guarded callers.

#include "host/ifc/IfcReader.h"
#include "host/viewer/ViewerSession.h"
#include "tests/hostviewer/ExampleFiles.h"
#include "viewer/ViewerFunctions.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using host::ViewerSession;
// A fixed handle passed to every viewer call; the tests only pass it on and never dereference it.
viewer::PluginHandle const kPlugin = reinterpret_cast<viewer::PluginHandle>(0x5150);

// An ASSERT here returns only from this helper, so a failed read leaves the calling test running
// without the model.
void load(const char* name) {
    host::ReadResult result = host::readIfcFile(examplePath(name));
    ASSERT_TRUE(result.model.has_value()) << result.error.toStdString();
    ViewerSession::instance().addModel(std::move(*result.model));
}

// A null pointer becomes a null QString, so a missing text compares equal to QString().
QString text(const char16_t* utf16) {
    return utf16 ? QString::fromUtf16(utf16) : QString();
}

struct Visited {
    std::uint64_t id;
    viewer::ObjectInfo info;
};

// The model tree from the root, parents before children, as the plug-in walks it.
std::vector<Visited> walkTree() {
    std::vector<Visited> visited;
    // The total object count bounds any one object's children, so this single buffer serves every
    // get_childs call in the walk.
    std::vector<std::uint64_t> children(viewer::get_all_objects(kPlugin, nullptr, 0));
    // The walk starts from the viewer's root id at depth -1, so the root's children are at depth
    // 0.
    std::vector<viewer::TreeItem> stack{{viewer::get_all_objects_id(kPlugin), -1, 0}};
    while (!stack.empty()) {
        // Popping from the back makes the walk depth-first: a parent is recorded before its
        // children, though siblings come out in reverse order.
        viewer::TreeItem item = stack.back();
        stack.pop_back();
        viewer::ObjectInfo info{};
        viewer::get_object_info(kPlugin, &item, &info, 1);
        visited.push_back({item.id, info});
        // Only the first count entries are valid; the rest of the buffer keeps whatever an earlier
        // call left.
        const std::uint32_t count = viewer::get_childs(kPlugin, item.id, children.data(),
                                                       static_cast<std::uint32_t>(children.size()));
        for (std::uint32_t i = 0; i < count; ++i)
            stack.push_back({children[i], item.depth + 1, 0});
    }
    return visited;
}

// Every property of an object, as "set/name" to the viewer's record.
std::map<QString, viewer::Property> propertiesOf(std::uint64_t id) {
    std::map<QString, viewer::Property> found;
    // Two calls: the first, with no buffer, only returns the count; the second fills the buffer
    // sized from it.
    std::vector<viewer::PropertySet> sets(viewer::get_property_sets(kPlugin, id, nullptr, 0));
    viewer::get_property_sets(kPlugin, id, sets.data(), static_cast<std::uint32_t>(sets.size()));
    for (std::size_t i = 0; i < sets.size(); ++i) {
        // Properties are addressed by object id and the set's index in the list just read.
        viewer::PropertyKey key{id, static_cast<std::int32_t>(i), 0};
        std::vector<viewer::Property> properties(viewer::get_properties(kPlugin, &key, nullptr, 0));
        viewer::get_properties(kPlugin, &key, properties.data(),
                               static_cast<std::uint32_t>(properties.size()));
        for (const viewer::Property& p : properties)
            found.emplace(text(sets[i].name) + QLatin1Char('/') + text(p.name), p);
    }
    return found;
}

QString textOf(const std::map<QString, viewer::Property>& properties, const char* name) {
    const auto found = properties.find(QString::fromUtf8(name));
    // Kind 0 is read as text, as the other tests use it; a missing property and a non-text one
    // both give an empty string.
    return found == properties.end() || found->second.value_kind != 0 ? QString()
                                                                      : text(found->second.value.text);
}

class ViewerExports : public ::testing::Test {
protected:
    void SetUp() override {
        viewer::load_viewer_functions();
        ViewerSession::instance().clearModels();
        load("edificio.ifc");
    }
    void TearDown() override { ViewerSession::instance().clearModels(); }

    // Walks the whole tree on each call and returns the first object with that name; ADD_FAILURE
    // does not stop the test, so 0 comes back as the id of an object that was not found.
    static std::uint64_t idOf(const char* name) {
        for (const Visited& v : walkTree()) {
            if (text(v.info.name) == QString::fromUtf8(name))
                return v.id;
        }
        ADD_FAILURE() << name;
        return 0;
    }
};

TEST_F(ViewerExports, AnswerTheTreeWalkWithNamesKindsAndTypes) {
    // 17 objects in the example file; the walk adds the root to make 18.
    EXPECT_EQ(viewer::get_all_objects(kPlugin, nullptr, 0), 17u);
    const std::vector<Visited> tree = walkTree();
    ASSERT_EQ(tree.size(), 18u); // the root and every object of the example
    // The root has no type name, which is also why the count below skips it.
    EXPECT_EQ(tree[0].info.type_name, nullptr);
    EXPECT_EQ(QByteArray(tree[1].info.type_name), "IfcProject");
    EXPECT_EQ(text(tree[1].info.name), QStringLiteral("Edificio de ejemplo"));

    int elements = 0;
    // The two totals differ: the viewer's element kind and the plug-in's filter by type name do
    // not pick the same objects.
    int counted =
        0; // what the plug-in counts as model elements: all but the spatial structure and assemblies
    const std::set<QByteArray> structure{"IfcProject", "IfcSite", "IfcBuilding", "IfcBuildingStorey",
                                         "IfcElementAssembly"};
    for (const Visited& v : tree) {
        elements += v.info.kind == viewer::kElementKind;
        counted += v.info.type_name != nullptr && !structure.count(QByteArray(v.info.type_name));
    }
    EXPECT_EQ(elements, 13);
    EXPECT_EQ(counted, 12);
}

TEST_F(ViewerExports, GiveTextPropertiesAndCodeTriples) {
    std::set<QString> textNames;
    std::map<QString, int> triples;
    for (const Visited& v : walkTree()) {
        const auto properties = propertiesOf(v.id);
        for (const auto& [name, p] : properties) {
            // Only properties holding an actual text count, so a text property left empty does not
            // add its name.
            if (p.value_kind == 0 && p.value.text != nullptr)
                textNames.insert(name.section(QLatin1Char('/'), 1));
        }
        // An object yields a triple only when it has a work-unit code; operator[] starts each new
        // triple at 0.
        const QString workUnit = textOf(properties, "Mensurix/Partida");
        if (!workUnit.isEmpty())
            ++triples[textOf(properties, "Mensurix/Capitulo") + QStringLiteral(" | ") +
                      textOf(properties, "Mensurix/Subcapitulo") + QStringLiteral(" | ") + workUnit];
    }
    EXPECT_EQ(textNames, (std::set<QString>{QStringLiteral("Capitulo"), QStringLiteral("Partida"),
                                            QStringLiteral("Reference"), QStringLiteral("Subcapitulo")}));
    const std::map<QString, int> expected{
        {QStringLiteral("01 | 01.01 | E01SOL"), 1}, {QStringLiteral("01 | 01.02 | E01ESC"), 1},
        {QStringLiteral("02 | 02.01 | E02PIL"), 2}, {QStringLiteral("02 | 02.02 | E02VIG"), 2},
        {QStringLiteral("03 | 03.01 | E03FAC"), 4}, {QStringLiteral("03 | 03.01 | E03TAB"), 1},
        {QStringLiteral("04 | 04.01 | E04CUB"), 1},
    };
    EXPECT_EQ(triples, expected);
}

TEST_F(ViewerExports, GiveNumbersAsNumbersAndMissingTextsAsNull) {
    const auto properties = propertiesOf(idOf("Tabique interior"));
    const viewer::Property& thickness = properties.at(QStringLiteral("Dimensiones/Espesor"));
    EXPECT_NE(thickness.value_kind, 0);
    EXPECT_DOUBLE_EQ(thickness.value.number, 0.15);
    const viewer::Property& remarks = properties.at(QStringLiteral("Dimensiones/Observaciones"));
    // A text property with no value comes back as kind 0 with a null text, not as an empty string.
    EXPECT_EQ(remarks.value_kind, 0);
    EXPECT_EQ(remarks.value.text, nullptr);

    // Property set 7 does not exist on this object, so the count query must return 0 instead of
    // reading out of range.
    viewer::PropertyKey outOfRange{idOf("Tabique interior"), 7, 0};
    EXPECT_EQ(viewer::get_properties(kPlugin, &outOfRange, nullptr, 0), 0u);
}

// The four facade walls of the example: 10 x 0.25 x 3 twice and 5.5 x 0.25 x 3 twice.
TEST_F(ViewerExports, GiveVolumesAreasAndBoundsFromTheMeshes) {
    double volume = 0;
    double area = 0;
    int walls = 0;
    for (const Visited& v : walkTree()) {
        // Every object's properties are fetched, but only those coded E03FAC are summed.
        if (textOf(propertiesOf(v.id), "Mensurix/Partida") != QStringLiteral("E03FAC"))
            continue;
        ++walls;
        volume += viewer::get_volume(kPlugin, v.id);
        area += viewer::get_total_area(kPlugin, v.id);
    }
    EXPECT_EQ(walls, 4);
    // Worked case: 10 x 0.25 x 3 = 7.5 and 5.5 x 0.25 x 3 = 4.125.
    EXPECT_NEAR(volume, 2 * 7.5 + 2 * 4.125, 1e-6);
    // Worked case: 2 x (2.5 + 30 + 0.75) = 66.5 for a long wall and 2 x (1.375 + 16.5 + 0.75) =
    // 37.25 for a short one.
    EXPECT_NEAR(area, 2 * 66.5 + 2 * 37.25, 1e-6);

    viewer::Bounds bounds{};
    // The pillar is 0.3 x 0.3 x 3 and centred at (7.5, 3), so it spans 7.35 to 7.65 in x and 2.85
    // to 3.15 in y.
    EXPECT_TRUE(viewer::get_bounds(kPlugin, idOf("Pilar P2"), &bounds));
    EXPECT_NEAR(bounds.x1, 7.35, 1e-9);
    EXPECT_NEAR(bounds.y1, 2.85, 1e-9);
    EXPECT_NEAR(bounds.z1, 0, 1e-9);
    EXPECT_NEAR(bounds.x2, 7.65, 1e-9);
    EXPECT_NEAR(bounds.y2, 3.15, 1e-9);
    EXPECT_NEAR(bounds.z2, 3, 1e-9);
    // get_bounds returns false and is not expected to fill the record for an object without a
    // mesh.
    EXPECT_FALSE(viewer::get_bounds(kPlugin, idOf("Porche"), &bounds)); // no geometry of its own
    // An id that names no object measures 0 rather than failing.
    EXPECT_EQ(viewer::get_volume(kPlugin, 999999), 0.0);
}

TEST_F(ViewerExports, ListLoadedFilesInLoadOrderWithIdsThatDoNotCollide) {
    load("nave.ifc");
    // Files are listed in load order; indices past either end give null.
    ASSERT_EQ(viewer::get_loaded_ifc_files_count(kPlugin), 2);
    EXPECT_EQ(text(viewer::get_loaded_ifc_filename(kPlugin, 0)), examplePath("edificio.ifc"));
    EXPECT_EQ(text(viewer::get_loaded_ifc_filename(kPlugin, 1)), examplePath("nave.ifc"));
    EXPECT_EQ(viewer::get_loaded_ifc_filename(kPlugin, 2), nullptr);
    EXPECT_EQ(viewer::get_loaded_ifc_filename(kPlugin, -1), nullptr);

    const std::uint32_t total = viewer::get_all_objects(kPlugin, nullptr, 0);
    // The second file adds its 9 objects to the first file's 17, and the set below shows that no
    // id is repeated across the two files.
    EXPECT_EQ(total, 17u + 9u);
    std::vector<std::uint64_t> ids(total);
    ASSERT_EQ(viewer::get_all_objects(kPlugin, ids.data(), total), total);
    EXPECT_EQ(std::set<std::uint64_t>(ids.begin(), ids.end()).size(), total);
    // The walk reaches the root plus every object of both files.
    EXPECT_EQ(walkTree().size(), 1u + total);

    // The third slot holds a sentinel that must survive a call given a capacity of 2.
    std::uint64_t buffer[3] = {0, 0, 0xABCDEF};
    EXPECT_EQ(viewer::get_all_objects(kPlugin, buffer, 2), 2u); // never past the capacity
    EXPECT_EQ(buffer[2], 0xABCDEFu);
}

TEST_F(ViewerExports, RenderTheViewBottomUpInBlueGreenRed) {
    // The rectangle is inclusive, so a 64 x 48 view ends at 63 and 47.
    ViewerSession::instance().setViewSize(QSize(64, 48));
    viewer::ViewRect rect{};
    viewer::get_view_rect(kPlugin, &rect);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right, 63);
    EXPECT_EQ(rect.bottom, 47);

    const int width = 64;
    const int height = 48;
    // Three bytes per pixel with no row padding, so row r starts at r x width x 3.
    std::vector<std::uint8_t> pixels(width * height * 3);
    ASSERT_TRUE(viewer::render_screenshot(kPlugin, width, height, pixels.data()));
    const QImage expected = ViewerSession::instance().render(QSize(width, height));
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            // The buffer is bottom-up: its row 0 is the image's last line.
            const QRgb pixel = expected.pixel(x, height - 1 - row);
            const std::uint8_t* got = &pixels[(row * width + x) * 3];
            // Bytes come in blue, green, red order.
            ASSERT_EQ(got[0], qBlue(pixel)) << row << "," << x;
            ASSERT_EQ(got[1], qGreen(pixel));
            ASSERT_EQ(got[2], qRed(pixel));
        }
    }
    // A zero width, a negative height or a null buffer are refused with false.
    EXPECT_FALSE(viewer::render_screenshot(kPlugin, 0, 10, pixels.data()));
    EXPECT_FALSE(viewer::render_screenshot(kPlugin, 10, -1, pixels.data()));
    EXPECT_FALSE(viewer::render_screenshot(kPlugin, 10, 10, nullptr));
}

TEST_F(ViewerExports, DrawHiddenAndSeeThroughObjectsAsTheirStateSays) {
    const QSize size(80, 60);
    std::vector<std::uint64_t> ids(viewer::get_all_objects(kPlugin, nullptr, 0));
    viewer::get_all_objects(kPlugin, ids.data(), static_cast<std::uint32_t>(ids.size()));
    const QImage shown = ViewerSession::instance().render(size);

    int invalidated = 0;
    // The listener captures a local by reference, so it is cleared again before the test ends.
    ViewerSession::instance().setInvalidateListener([&] { ++invalidated; });
    viewer::set_visible_many(kPlugin, ids.data(), static_cast<std::uint32_t>(ids.size()), viewer::Hidden);
    viewer::invalidate(kPlugin);
    // The two calls together produce exactly one notification.
    EXPECT_EQ(invalidated, 1);
    const QImage hidden = ViewerSession::instance().render(size);
    viewer::set_visible_many(kPlugin, ids.data(), static_cast<std::uint32_t>(ids.size()), viewer::SeeThrough);
    const QImage seeThrough = ViewerSession::instance().render(size);
    ViewerSession::instance().setInvalidateListener({});

    QImage empty(size, hidden.format());
    // A blank image filled with the corner colour stands for a render of nothing but background.
    empty.fill(hidden.pixel(0, 0));
    EXPECT_EQ(hidden, empty);
    EXPECT_NE(shown, hidden);
    EXPECT_NE(seeThrough, hidden);
    EXPECT_NE(seeThrough, shown);
    EXPECT_EQ(ViewerSession::instance().visibility(ids.front()), viewer::SeeThrough);

    // A value outside the visibility states is ignored, and the object keeps its earlier state.
    viewer::set_visible_many(kPlugin, ids.data(), 1, static_cast<viewer::VisibleType>(7)); // not a state
    EXPECT_EQ(ViewerSession::instance().visibility(ids.front()), viewer::SeeThrough);
}

TEST_F(ViewerExports, GiveTheMeasureAndKeepThePluginButtons) {
    ViewerSession::instance().setMeasure(2.75);
    viewer::MeasureRecord measure{};
    viewer::get_measure(kPlugin, &measure);
    EXPECT_DOUBLE_EQ(measure.value, 2.75);

    // Static because the click callback is a capture-less lambda turned into a function pointer,
    // which cannot capture a local.
    static int clicks = 0;
    std::vector<int> changed;
    // Records the id on each button change; cleared at the end, since it captures a local by
    // reference.
    ViewerSession::instance().setButtonListener([&](int id) { changed.push_back(id); });
    const std::int32_t id = viewer::create_button(kPlugin, 0, [] { ++clicks; });
    ASSERT_NE(id, 0);
    viewer::set_button_text(kPlugin, id, u"Mensurix", u"Mensurix");
    QTemporaryDir folder;
    const QString icon = folder.filePath(QStringLiteral("icon.png"));
    QImage picture(48, 48, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(icon));
    // The viewer takes the path as UTF-16 text.
    viewer::set_button_image(kPlugin, id, reinterpret_cast<const char16_t*>(icon.utf16()));
    ViewerSession::instance().setButtonListener({});

    const host::ViewerButton* button = ViewerSession::instance().button(id);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text, QStringLiteral("Mensurix"));
    EXPECT_EQ(button->image.size(), QSize(48, 48));
    // One change each for the creation, the text and the image.
    EXPECT_EQ(changed, (std::vector<int>{id, id, id}));
    button->handler();
    EXPECT_EQ(clicks, 1);
}

} // namespace
