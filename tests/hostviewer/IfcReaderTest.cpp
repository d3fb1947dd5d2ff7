/*
 * Tests the IFC reader on example files and on hand-built texts. It checks the object tree built
 * from the spatial structure, object kinds and type names, property values, and volumes, areas and
 * bounds taken from meshes. It also checks that unreadable input is refused with a message that
 * begins with the file name, and that the numeric locale is left unchanged. The ExampleBuilding
 * fixture reads edificio.ifc once for the suite, and every fixture test looks up objects by name
 * in that shared result, so no test may change it.
 */
#include "host/ifc/IfcReader.h"

#include "tests/hostviewer/ExampleFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <clocale>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace host {
namespace {

// Linear search by name that returns the first object with that name, or null when there is none.
const ModelObject* findObject(const Model& model, const QString& name) {
    for (const ModelObject& object : model.objects) {
        if (object.name == name)
            return &object;
    }
    return nullptr;
}

// Both the set name and the property name must match; the first match in set order wins, and null
// is returned when nothing matches.
const ModelProperty* findProperty(const ModelObject& object, const QString& set, const QString& name) {
    for (const ModelPropertySet& s : object.propertySets) {
        for (const ModelProperty& p : s.properties) {
            if (s.name == set && p.name == name)
                return &p;
        }
    }
    return nullptr;
}

class ExampleBuilding : public ::testing::Test {
protected:
    // Read once and shared by every test in the suite; TearDownTestSuite frees it.
    static void SetUpTestSuite() { result_ = new ReadResult(readIfcFile(examplePath("edificio.ifc"))); }
    // Checked in each test: a failure in the suite's set-up would only mark the tests skipped.
    void SetUp() override { ASSERT_TRUE(result_->model.has_value()) << result_->error.toStdString(); }
    static void TearDownTestSuite() {
        delete result_;
        result_ = nullptr;
    }
    // Valid only after SetUp has confirmed that the model exists.
    const Model& model() const { return *result_->model; }
    // A missing name records a failure but still returns the first object, so the calling test
    // goes on without dereferencing null.
    const ModelObject& object(const char* name) const {
        const ModelObject* found = findObject(model(), QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found ? *found : model().objects.front();
    }

    static ReadResult* result_;
};
ReadResult* ExampleBuilding::result_ = nullptr;

TEST_F(ExampleBuilding, BuildsTheProjectTreeFromAggregationAndContainment) {
    ASSERT_EQ(model().objects.size(), 17u);
    EXPECT_EQ(model().schema, "IFC4");
    const ModelObject& project = model().objects.front();
    EXPECT_EQ(project.typeName, "IfcProject");
    EXPECT_EQ(project.parent, -1);

    // Walk down the single chain of the spatial structure.
    std::vector<QByteArray> chain;
    const ModelObject* at = &project;
    // Each of the three levels must have exactly one child, so the walk goes project, site,
    // building and ends at the storey.
    for (int level = 0; level < 3; ++level) {
        ASSERT_EQ(at->children.size(), 1u);
        // Children are stored as indices into model().objects.
        at = &model().objects[static_cast<std::size_t>(at->children.front())];
        chain.push_back(at->typeName);
    }
    EXPECT_EQ(chain, (std::vector<QByteArray>{"IfcSite", "IfcBuilding", "IfcBuildingStorey"}));
    EXPECT_EQ(at->name, QStringLiteral("Planta baja"));
    EXPECT_EQ(at->children.size(), 11u);

    const ModelObject& porch = object("Porche");
    EXPECT_EQ(porch.typeName, "IfcElementAssembly");
    // The porch's beams hang under the porch itself, one level below the storey.
    ASSERT_EQ(porch.children.size(), 2u);
    for (int child : porch.children)
        EXPECT_EQ(model().objects[static_cast<std::size_t>(child)].typeName, "IfcBeam");
}

TEST_F(ExampleBuilding, GivesKindsNamesAndTypeNames) {
    struct Case {
        const char* name;
        ObjectKind kind;
        const char* typeName;
    };
    const Case cases[] = {
        {"Edificio de ejemplo", ObjectKind::Project, "IfcProject"},
        {"Parcela", ObjectKind::Site, "IfcSite"},
        {"Edificio", ObjectKind::Building, "IfcBuilding"},
        {"Planta baja", ObjectKind::Storey, "IfcBuildingStorey"},
        {"Muro fachada sur", ObjectKind::Element, "IfcWall"},
        {"Escalón de acceso", ObjectKind::Element, "IfcSlab"}, // an escaped accent in the file
        {"Pilar P1", ObjectKind::Element, "IfcColumn"},
        {"Cubierta plana", ObjectKind::Element, "IfcRoof"},
        {"Porche", ObjectKind::Element, "IfcElementAssembly"},
        {"Viga porche 2", ObjectKind::Element, "IfcBeam"},
    };
    // SCOPED_TRACE adds the case name to any failure inside the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ModelObject& o = object(c.name);
        EXPECT_EQ(o.kind, c.kind);
        EXPECT_EQ(o.typeName, c.typeName);
    }
}

TEST_F(ExampleBuilding, ReadsSingleValuePropertiesAsTextsAndNumbers) {
    const ModelObject& wall = object("Muro fachada norte");
    ASSERT_EQ(wall.propertySets.size(), 3u);
    EXPECT_EQ(wall.propertySets[0].name, QStringLiteral("Mensurix"));

    const ModelProperty* chapter = findProperty(wall, QStringLiteral("Mensurix"), QStringLiteral("Capitulo"));
    ASSERT_NE(chapter, nullptr);
    // The chapter "03" stays text, so its leading zero is kept.
    EXPECT_EQ(chapter->kind, ValueKind::Text);
    EXPECT_EQ(chapter->text, QStringLiteral("03"));

    const ModelProperty* reference =
        findProperty(wall, QStringLiteral("Pset_WallCommon"), QStringLiteral("Reference"));
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->text, QStringLiteral("Fachada 25"));

    const ModelProperty* thickness =
        findProperty(wall, QStringLiteral("Dimensiones"), QStringLiteral("Espesor"));
    ASSERT_NE(thickness, nullptr);
    EXPECT_EQ(thickness->kind, ValueKind::Number);
    EXPECT_DOUBLE_EQ(thickness->number, 0.25);

    const ModelProperty* external =
        findProperty(wall, QStringLiteral("Pset_WallCommon"), QStringLiteral("IsExternal"));
    ASSERT_NE(external, nullptr);
    // A boolean such as IsExternal comes back as the number 1.
    EXPECT_EQ(external->kind, ValueKind::Number);
    EXPECT_DOUBLE_EQ(external->number, 1);

    const ModelProperty* empty =
        findProperty(wall, QStringLiteral("Dimensiones"), QStringLiteral("Observaciones"));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->kind, ValueKind::Text);
    // A property that is present but has no value has kind Text and no text at all, which differs
    // from an empty string.
    EXPECT_FALSE(empty->text.has_value());
}

// Volumes and areas of the boxes the example is made of, worked out from their sizes.
TEST_F(ExampleBuilding, MeasuresEachElementFromItsMesh) {
    struct Case {
        const char* name;
        double volume;
        double area;
        Box bounds;
    };
    // Each element is a box, so its volume is the product of its three sizes and its area is twice
    // the sum of the three face products. For the south wall, 10 × 0.25 × 3 = 7.5 and 2 × (2.5 +
    // 30 + 0.75) = 66.5.
    const Case cases[] = {
        {"Muro fachada sur", 10 * 0.25 * 3, 2 * (10 * 0.25 + 10 * 3 + 0.25 * 3), {{0, 0, 0}, {10, 0.25, 3}}},
        {"Muro fachada este",
         5.5 * 0.25 * 3,
         2 * (5.5 * 0.25 + 5.5 * 3 + 0.25 * 3),
         {{9.75, 0.25, 0}, {10, 5.75, 3}}},
        {"Solera planta baja", 10 * 6 * 0.3, 2 * (10 * 6 + 10 * 0.3 + 6 * 0.3), {{0, 0, -0.3}, {10, 6, 0}}},
        {"Cubierta plana",
         10.4 * 6.4 * 0.2,
         2 * (10.4 * 6.4 + 10.4 * 0.2 + 6.4 * 0.2),
         {{-0.2, -0.2, 3}, {10.2, 6.2, 3.2}}},
        {"Viga porche 1", 0.2 * 2 * 0.3, 2 * (0.2 * 2 + 0.2 * 0.3 + 2 * 0.3), {{2.9, -2, 2.7}, {3.1, 0, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ModelObject& o = object(c.name);
        EXPECT_NEAR(o.volume, c.volume, 1e-6);
        EXPECT_NEAR(o.area, c.area, 1e-6);
        // Bounds are checked more tightly than the measures: 1e-9 against 1e-6.
        ASSERT_TRUE(o.bounds.has_value());
        EXPECT_NEAR(o.bounds->low.x, c.bounds.low.x, 1e-9);
        EXPECT_NEAR(o.bounds->low.y, c.bounds.low.y, 1e-9);
        EXPECT_NEAR(o.bounds->low.z, c.bounds.low.z, 1e-9);
        EXPECT_NEAR(o.bounds->high.x, c.bounds.high.x, 1e-9);
        EXPECT_NEAR(o.bounds->high.y, c.bounds.high.y, 1e-9);
        EXPECT_NEAR(o.bounds->high.z, c.bounds.high.z, 1e-9);
    }
    const ModelObject& porch = object("Porche"); // its parts carry the geometry
    // An assembly with no mesh of its own has no faces, zero volume and no bounds.
    EXPECT_TRUE(porch.faces.empty());
    EXPECT_EQ(porch.volume, 0);
    EXPECT_FALSE(porch.bounds.has_value());
}

TEST(IfcReader, ReadsIfc2x3) {
    const ReadResult result = readIfcFile(examplePath("nave.ifc"));
    ASSERT_TRUE(result.model.has_value()) << result.error.toStdString();
    const Model& model = *result.model;
    EXPECT_EQ(model.schema, "IFC2X3");
    // The older schema is read into the same model, and the wall keeps its IFC2X3 standard-case
    // type name.
    ASSERT_EQ(model.objects.size(), 9u);
    const ModelObject* wall = findObject(model, QStringLiteral("Muro testero"));
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->typeName, "IfcWallStandardCase");
    EXPECT_EQ(wall->kind, ObjectKind::Element);
    // 8 × 0.2 × 2.5 = 4.
    EXPECT_NEAR(wall->volume, 8 * 0.2 * 2.5, 1e-6);
    const ModelProperty* workUnit =
        findProperty(*wall, QStringLiteral("Mensurix"), QStringLiteral("Partida"));
    ASSERT_NE(workUnit, nullptr);
    EXPECT_EQ(workUnit->text, QStringLiteral("E03FAC"));
}

TEST(IfcReader, RefusesWhatItCannotReadWithAClearMessage) {
    struct Case {
        const char* name;
        QByteArray text;
        const char* reason;
    };
    // A minimal header shared by the crafted cases, so that only the schema and data lines differ
    // between them.
    const QByteArray header = "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\n"
                              "FILE_NAME('','',(''),(''),'','','');\n";
    // A project line cut off mid-record counts as no project, the same result as a file without
    // one.
    const Case cases[] = {
        {"text", "just some text\n", "not an IFC file"},
        {"empty", "", "not an IFC file"},
        {"other schema", header + "FILE_SCHEMA(('AP214'));\nENDSEC;\nDATA;\nENDSEC;\nEND-ISO-10303-21;\n",
         "schema AP214 is not supported"},
        {"no project",
         header + "FILE_SCHEMA(('IFC4'));\nENDSEC;\nDATA;\n#1=IFCCARTESIANPOINT((0.,0.,0.));\n"
                  "ENDSEC;\nEND-ISO-10303-21;\n",
         "no IFC project"},
        {"truncated", header + "FILE_SCHEMA(('IFC4'));\nENDSEC;\nDATA;\n#1=IFCPROJECT('0YvctVUKr0",
         "no IFC project"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder part of the path is dropped, so the error begins with the file name alone.
        const ReadResult result = readIfcText(c.text, QStringLiteral("/models/sample.ifc"));
        EXPECT_FALSE(result.model.has_value());
        EXPECT_TRUE(result.error.startsWith(QStringLiteral("sample.ifc: "))) << result.error.toStdString();
        EXPECT_TRUE(result.error.contains(QString::fromUtf8(c.reason))) << result.error.toStdString();
    }
}

// The viewer shows the message of a model that cannot be read; a FIFO is refused at once,
// where reading it would wait for ever.
TEST(IfcReader, ReportsAFileThatCannotBeRead) {
    QTemporaryDir folder;
    // A named pipe with no writer; opening it for reading would block.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("tuberia.ifc"))).constData(), 0600),
              0);
    // A missing file and a FIFO both give the same "cannot be read" prefix after their own name.
    for (const char* name : {"missing.ifc", "tuberia.ifc"}) {
        const ReadResult result = readIfcFile(folder.filePath(QString::fromUtf8(name)));
        EXPECT_FALSE(result.model.has_value()) << name;
        EXPECT_TRUE(result.error.startsWith(QString::fromUtf8(name) + QStringLiteral(": cannot be read")))
            << result.error.toStdString();
    }
}

TEST(IfcReader, LeavesTheNumericLocaleAsItFoundIt) {
    // The setting is copied into a string because the pointer setlocale returns may be overwritten
    // by the next call.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    // C.UTF-8 must exist on the machine; if it does not, the test stops here.
    ASSERT_NE(std::setlocale(LC_NUMERIC, "C.UTF-8"), nullptr);
    const std::string chosen = std::setlocale(LC_NUMERIC, nullptr);
    EXPECT_TRUE(readIfcFile(examplePath("nave.ifc")).model.has_value());
    // After reading, the locale must still be the one chosen above.
    EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), chosen);
    // Restores the locale the process had before, so later tests find it unchanged.
    std::setlocale(LC_NUMERIC, before.c_str());
}

} // namespace
} // namespace host
