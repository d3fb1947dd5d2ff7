/*
 * Exercises the package bookkeeping types: PartNames hands out numbered part names, PackageParts
 * holds part bytes by path, ContentTypes merges new types into a list it has read, and
 * Relationships gives out ids. Each test starts from names or XML holding duplicates and
 * letter-case variants, then checks which entry a change lands on and what is written. Numbering
 * new names ignores letter case, while finding a part in PackageParts needs the exact path.
 */
#include "tests/support/QtPrinters.h"
#include "workbook/package/ContentTypes.h"
#include "workbook/package/PackageParts.h"
#include "workbook/package/PartNames.h"
#include "workbook/package/Relationships.h"

#include <gtest/gtest.h>

namespace {

using namespace workbook;

// Each step takes a name first when it has one, then asks for a free name of a series and takes
// it unless told not to.
TEST(PartNames, EachSeriesGivesItsFirstFreeNumberInAnyLetterCase) {
    // image1, IMAGE3 and sheet1 to sheet10 are taken before any step, so the steps' answers count
    // around them.
    PartNames names;
    for (const char* taken : {"xl/media/image1.png", "xl/media/IMAGE3.PNG"})
        names.take(QString::fromUtf8(taken));
    for (int number = 1; number <= 10; ++number)
        names.take(QStringLiteral("xl/worksheets/sheet%1.xml").arg(number));
    const struct {
        const char* takenFirst;
        const char* stem;
        const char* extension;
        const char* expected;
        bool take;
    } steps[] = {
        {nullptr, "xl/media/image", ".png", "xl/media/image2.png", false},
        {nullptr, "xl/media/image", ".png", "xl/media/image2.png", true}, // not taken when only given
        {nullptr, "xl/media/image", ".png", "xl/media/image4.png", true}, // 3 is taken in capitals
        {nullptr, "xl/media/Image", ".png", "xl/media/Image5.png", true}, // a stem in capitals too
        {"xl/media/image6.png", "xl/media/image", ".png", "xl/media/image7.png", true},
        {nullptr, "xl/drawings/drawing", ".xml", "xl/drawings/drawing1.xml", true},
        {nullptr, "xl/drawings/drawing", ".vml", "xl/drawings/drawing1.vml", true},
        {nullptr, "xl/worksheets/sheet1", ".xml", "xl/worksheets/sheet11.xml", true},
        {nullptr, "xl/worksheets/sheet", ".xml", "xl/worksheets/sheet12.xml", true}, // 11 taken above
        {"XL/DRAWINGS/DRAWING2.XML", "xl/drawings/drawing", ".xml", "xl/drawings/drawing3.xml", true},
    };
    for (const auto& step : steps) {
        if (step.takenFirst)
            names.take(QString::fromUtf8(step.takenFirst));
        // firstFree tries 1, 2 and so on after the stem. The stem xl/worksheets/sheet1 with 1
        // gives sheet11.xml, free because only 1 to 10 were taken; once that is taken, the stem
        // sheet skips 11 and gives 12.
        const QString given =
            names.firstFree(QString::fromUtf8(step.stem), QString::fromUtf8(step.extension));
        EXPECT_EQ(given, QString::fromUtf8(step.expected)) << step.expected;
        if (step.take)
            names.take(given);
    }
}

// A damaged archive may hold a path twice: its first part is the one found and replaced.
TEST(PackageParts, PartsFoundByExactPathAndEveryNameInUse) {
    // Path b appears twice. put replaces the data of the first b only and appends a path it does
    // not find, so a/X2.xml comes last.
    PackageParts parts({{"a/x1.xml", "1"}, {"b", "b"}, {"b", "second b"}});
    parts.put(QStringLiteral("a/x1.xml"), "one");
    parts.put(QStringLiteral("b"), "bee");
    parts.put(QStringLiteral("a/X2.xml"), "2");
    const QList<std::pair<QByteArray, QByteArray>> expected{
        {"a/x1.xml", "one"}, {"b", "bee"}, {"b", "second b"}, {"a/X2.xml", "2"}};
    ASSERT_EQ(parts.all().size(), expected.size());
    for (qsizetype index = 0; index < expected.size(); ++index) {
        EXPECT_EQ(parts.all()[index].path, expected[index].first) << index;
        EXPECT_EQ(parts.all()[index].data, expected[index].second) << index;
    }
    ASSERT_NE(parts.find(QStringLiteral("a/X2.xml")), nullptr);
    EXPECT_EQ(*parts.find(QStringLiteral("a/X2.xml")), "2");
    // find matches case exactly: a/x2.xml finds nothing although a/X2.xml exists.
    EXPECT_EQ(parts.find(QStringLiteral("a/x2.xml")), nullptr);
    EXPECT_EQ(parts.find(QStringLiteral("c")), nullptr);

    const QString stem = QStringLiteral("a/x");
    const QString extension = QStringLiteral(".xml");
    // freeName ignores case, so x1 and X2 both count and 3 comes next; hold reserves a name
    // without making a part.
    EXPECT_EQ(parts.freeName(stem, extension), QStringLiteral("a/x3.xml"));
    parts.hold(QStringLiteral("a/x3.xml"));
    EXPECT_EQ(parts.freeName(stem, extension), QStringLiteral("a/x4.xml"));
    EXPECT_EQ(parts.find(QStringLiteral("a/x3.xml")), nullptr) << "a held name is no part";
    // A part added in capitals still uses up number 4.
    parts.put(QStringLiteral("A/X4.XML"), "4");
    EXPECT_EQ(parts.freeName(stem, extension), QStringLiteral("a/x5.xml"));
}

// One type for each extension and each part, whatever the letter case they are given in.
TEST(ContentTypes, ATypeForEachPartAndExtensionInAnyLetterCase) {
    ContentTypes types;
    ASSERT_TRUE(types.read(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                           R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
                           R"(<Default Extension="PNG" ContentType="image/x"/>)"
                           R"(<Override PartName="/XL/A.xml" ContentType="t1"/>)"
                           R"(<Override PartName="/xl/a.XML" ContentType="t2"/></Types>)"));
    // The read PNG default keeps image/x, and VML with other is ignored after vml was added, so an
    // extension already present in any case keeps its first type.
    types.addDefault("png", contentType::kPng);
    types.addDefault("vml", contentType::kVmlDrawing);
    types.addDefault("VML", "other");
    // xl/a.xml matches /XL/A.xml first, which takes t3 while /xl/a.XML keeps t2; XL/B.xml then
    // updates the b override added just before, whose spelling stays xl/b.xml.
    types.setOverride(QStringLiteral("xl/a.xml"), "t3");
    types.setOverride(QStringLiteral("xl/b.xml"), "t4");
    types.setOverride(QStringLiteral("XL/B.xml"), "t5");
    // The written list puts \r\n after the declaration, keeps defaults before overrides and read
    // entries in their order, and gives part names a leading slash.
    EXPECT_EQ(types.bytes(),
              QByteArray(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                         "\r\n"
                         R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
                         R"(<Default Extension="PNG" ContentType="image/x"/>)"
                         R"(<Default Extension="vml" ContentType=")") +
                  contentType::kVmlDrawing +
                  R"("/><Override PartName="/XL/A.xml" ContentType="t3"/>)"
                  R"(<Override PartName="/xl/a.XML" ContentType="t2"/>)"
                  R"(<Override PartName="/xl/b.xml" ContentType="t5"/></Types>)");
}

// A new relationship takes the first id from its number on that none has; an id read twice leads
// to its first relationship.
TEST(Relationships, NewIdsAreFreeAndIdsLeadToTheirRelationships) {
    Relationships relationships;
    ASSERT_TRUE(relationships.read(
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type="t" Target="a.xml"/><Relationship Id="rId4" Type="t" Target="b.xml"/>)"
        R"(<Relationship Id="rId4" Type="t" Target="c.xml"/></Relationships>)"));
    // rId2 and rId3 stay free yet are never given, so ids are not filled from the lowest gap.
    EXPECT_EQ(relationships.add("t", QStringLiteral("d.xml")), QStringLiteral("rId5"));
    EXPECT_EQ(relationships.add("t", QStringLiteral("e.xml")), QStringLiteral("rId6"));
    const struct {
        const char* id;
        const char* target;
    } cases[] = {{"rId1", "a.xml"}, {"rId4", "b.xml"}, {"rId5", "d.xml"},
                 {"rId6", "e.xml"}, {"rId2", nullptr}, {"rId3", nullptr}};
    for (const auto& c : cases) {
        const Relationship* found = relationships.byId(QString::fromUtf8(c.id));
        if (!c.target) {
            EXPECT_EQ(found, nullptr) << c.id;
            continue;
        }
        ASSERT_NE(found, nullptr) << c.id;
        EXPECT_EQ(found->target, QString::fromUtf8(c.target)) << c.id;
    }
    // Writing and reading back keeps both rId4 entries in order, so the first still wins and the
    // next id follows rId6.
    Relationships again;
    ASSERT_TRUE(again.read(relationships.bytes()));
    EXPECT_EQ(again.add("t", QStringLiteral("f.xml")), QStringLiteral("rId7"));
    EXPECT_EQ(again.byId(QStringLiteral("rId4"))->target, QStringLiteral("b.xml"));
}

} // namespace
