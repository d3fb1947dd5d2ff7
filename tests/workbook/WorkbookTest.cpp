/*
 * Tests the Workbook package editor on the template resource: opening and its refusals, saving,
 * cell values, row heights, sheets, pictures, buttons, and the numbering of the parts it adds.
 * Most tests open the template through opened, change the book, then check the result by reopening
 * packageBytes or by pulling one part out with partOf. editedTemplate rewrites parts of the
 * unzipped template, and claimingSizes patches bytes of its zip headers, to make damaged or
 * unusual packages. A few tests call the zip layer directly through readZip and zipFile.
 */
#include "workbook/package/Workbook.h"

#include "platform/Resource.h"
#include "tests/support/QtPrinters.h"
#include "workbook/container/ZipFile.h"
#include "workbook/package/PictureSize.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <functional>
#include <glib.h>
#include <gtest/gtest.h>

namespace {

using namespace workbook;

// Every test opens this template, and comparisons use it as the reference for parts the workbook
// leaves alone.
QByteArray templateBytes() {
    return platform::resourceData(QStringLiteral("PLANTILLA_EXCEL"));
}

// The template with its parts changed by the edit.
QByteArray editedTemplate(const std::function<void(QList<ContainerEntry>&)>& edit) {
    // value() takes the template as always unzipping. The edit may add, drop or rewrite entries
    // before they are zipped again.
    QList<ContainerEntry> parts = readZip(templateBytes()).value();
    edit(parts);
    return zipFile(parts);
}

// Returns the data of the part with exactly this path, matched with letter case. Returns empty
// when the package does not unzip or lacks the part.
QByteArray partOf(const QByteArray& package, const char* path) {
    for (const ContainerEntry& part : readZip(package).value_or(QList<ContainerEntry>()))
        if (part.path == path)
            return part.data;
    return {};
}

// The template with the sizes of one part in both of its zip headers replaced.
QByteArray claimingSizes(const char* path, quint32 compressed, quint32 inflated) {
    QByteArray package = templateBytes();
    const QByteArray name(path);
    // Each pair is a header signature with the offset of its compressed and inflated sizes. The
    // local file header keeps them at 18 and its name at 30; the central directory entry keeps
    // them at 20 and its name at 46.
    for (const auto& [signature, sizesAt] :
         {std::pair{QByteArray("PK\x03\x04", 4), 18}, std::pair{QByteArray("PK\x01\x02", 4), 20}}) {
        const qsizetype nameAt = signature.startsWith("PK\x03") ? 30 : 46;
        // Every header of either kind is visited, searching one byte past the last match each
        // time. Only headers whose name matches at the name offset are patched.
        for (qsizetype at = package.indexOf(signature); at >= 0; at = package.indexOf(signature, at + 1)) {
            if (package.mid(at + nameAt, name.size()) != name)
                continue;
            qToLittleEndian(compressed, package.data() + at + sizesAt);
            qToLittleEndian(inflated, package.data() + at + sizesAt + 4);
        }
    }
    return package;
}

// Uses EXPECT because the helper returns a value; a failed open is reported and the book is
// returned as it stands.
Workbook opened(const QByteArray& package = templateBytes()) {
    Workbook book;
    EXPECT_EQ(book.open(package), Error::None);
    return book;
}

TEST(WorkbookOpen, FailuresSayWhyAndLeaveTheWorkbookAsItWas) {
    // without drops one part and replaced swaps one part's bytes. Each rebuilds the rest of the
    // package from the template.
    const auto without = [](const char* path) {
        return editedTemplate([path](QList<ContainerEntry>& parts) {
            parts.removeIf([path](const ContainerEntry& part) { return part.path == path; });
        });
    };
    const auto replaced = [](const char* path, const QByteArray& data) {
        return editedTemplate([path, data](QList<ContainerEntry>& parts) {
            for (ContainerEntry& part : parts)
                if (part.path == path)
                    part.data = data;
        });
    };
    struct Case {
        const char* name;
        QByteArray package;
        Error error;
    };
    const Case cases[] = {
        {"no zip", "PK but not really", Error::NotAPackage},
        {"empty", QByteArray(), Error::NotAPackage},
        {"no content types", without("[Content_Types].xml"), Error::PartMissing},
        {"no workbook", without("xl/workbook.xml"), Error::PartMissing},
        {"no sheet", without("xl/worksheets/sheet1.xml"), Error::PartMissing},
        {"no styles", without("xl/styles.xml"), Error::PartMissing},
        {"broken styles", replaced("xl/styles.xml", "<styleSheet><cellXfs>"), Error::PartMalformed},
        {"broken sheet", replaced("xl/worksheets/sheet1.xml", "<worksheet><sheetData></row>"),
         Error::PartMalformed},
        {"broken relationships", replaced("xl/_rels/workbook.xml.rels", "<Relationships"),
         Error::PartMalformed},
        // Refused before a byte of it is kept: the headers alone claim more than the archive holds.
        {"a part claiming 900 MB", claimingSizes("xl/sharedStrings.xml", 0x55000000, 900'000'000),
         Error::NotAPackage},
    };
    // The extra sheet gives the book a state the template lacks. If a failed open reloaded or
    // cleared anything, sheetCount would no longer be 2.
    Workbook book = opened();
    book.addSheet();
    for (const Case& c : cases) {
        EXPECT_EQ(book.open(c.package), c.error) << c.name;
        EXPECT_EQ(book.sheetCount(), 2) << c.name;
    }
    // A path that cannot be read is told apart from bytes that are not a package.
    EXPECT_EQ(book.open(QStringLiteral("/no/such/folder/libro.xlsm")), Error::FileNotReadable);
    EXPECT_FALSE(errorText(Error::PartMissing).isEmpty());
}

TEST(WorkbookSave, UnownedPartsPassThroughAndSavingIsReproducible) {
    const Workbook book = opened();
    // packageBytes is called on a const book, so two calls give the same bytes, and a reopened
    // save saves to them again.
    const QByteArray saved = book.packageBytes();
    EXPECT_EQ(book.packageBytes(), saved);
    for (const char* path :
         {"xl/vbaProject.bin", "xl/theme/theme1.xml", "docProps/app.xml", "docProps/core.xml", "_rels/.rels"})
        EXPECT_EQ(partOf(saved, path), partOf(templateBytes(), path)) << path;
    Workbook again = opened(saved);
    EXPECT_EQ(again.packageBytes(), saved);
    // These values come from the template: the first sheet's name, Imagen in row 2, column 14, and
    // format 3 in row 3, column 4.
    EXPECT_EQ(again.sheetName(), QStringLiteral("Principal"));
    EXPECT_EQ(again.cell(2, 14).text, QStringLiteral("Imagen"));
    EXPECT_EQ(again.cellFormat(3, 4), 3);
}

// A package read from a damaged archive may hold a path with an empty name in it; such a part
// cannot be written, and the zip library must not be handed it, as it only warns of it.
TEST(WorkbookSave, APartWhosePathHasAnEmptyNameIsNotWritten) {
    int warnings = 0;
    // GLib messages that reach the default handler bump a counter; the previous handler is put
    // back at the end.
    const GLogFunc previous = g_log_set_default_handler(
        [](const gchar*, GLogLevelFlags, const gchar*, gpointer count) { ++*static_cast<int*>(count); },
        &warnings);
    // Tests an empty name in the middle, at the end and deeper down. Each leaves the whole zip
    // empty, rather than dropping just that part, and nothing is logged.
    for (const char* path : {"xl//a.xml", "xl/", "a//b/c.xml"}) {
        EXPECT_TRUE(zipFile({{"xl/b.xml", "b"}, {path, "a"}}).isEmpty()) << path;
        EXPECT_EQ(warnings, 0) << path;
    }
    // The same parts under a sound path do zip, so the empty result comes from the path alone.
    EXPECT_FALSE(zipFile({{"xl/b.xml", "b"}, {"xl/a.xml", "a"}}).isEmpty());
    g_log_set_default_handler(previous, nullptr);
}

TEST(WorkbookSave, AFailedSaveLeavesTheEarlierFile) {
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("informe.xlsm"));
    QFile earlier(target);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();

    // A Workbook never opened has no package to write, and a folder that does not exist cannot be
    // written to. Neither failure touches the earlier file.
    EXPECT_EQ(Workbook().save(target), Error::PackageNotWritten);
    EXPECT_EQ(opened().save(folder.filePath(QStringLiteral("no/such/folder.xlsm"))), Error::FileNotWritable);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("earlier"));
    earlier.close();

    // A good save replaces the earlier bytes with the package and leaves no other file in the
    // folder.
    EXPECT_EQ(opened().save(target), Error::None);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), opened().packageBytes());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("informe.xlsm")});
}

TEST(WorkbookCells, ValuesKeepTheirFormatsAndSurviveASave) {
    Workbook book = opened();
    // NaN, infinity and an empty text come back as blank cells that keep their formats.
    book.setNumber(3, 6, std::nan(""));
    book.setNumber(3, 7, INFINITY);
    book.setText(3, 5, QString());
    // 9007199254740993 is 2^53 + 1, which a double cannot hold; it comes back as 2^53,
    // 9007199254740992.
    book.setWholeNumber(3, 13, 9007199254740993LL);
    // A CR LF pair and a literal _x0041_ must come back as written, the latter not read as an
    // escape.
    book.setText(3, 3, QStringLiteral("l\u00EDnea\r\notra _x0041_"));
    Workbook back = opened(book.packageBytes());
    for (const int column : {5, 6, 7}) {
        EXPECT_EQ(back.cell(3, column).kind, Cell::Kind::Blank) << column;
        EXPECT_EQ(back.cellFormat(3, column), book.cellFormat(3, column)) << column;
    }
    EXPECT_EQ(back.cellFormat(3, 6), 3);
    EXPECT_EQ(back.cell(3, 13).number, 9007199254740992.0);
    EXPECT_EQ(back.cell(3, 3).text, QStringLiteral("l\u00EDnea\r\notra _x0041_"));
}

TEST(WorkbookCells, RowHeightsAndFormatsByNumber) {
    Workbook book = opened();
    // Row 3 of the template is 15 high; a height set on it survives a save.
    EXPECT_EQ(book.rowHeight(3), 15);
    book.setRowHeight(3, 21.75);
    EXPECT_EQ(opened(book.packageBytes()).rowHeight(3), 21.75);
    // A format number past the styles leaves the cell at format 0, and adding an existing format
    // returns its index.
    book.setCellFormat(9, 1, 99);
    EXPECT_EQ(book.cellFormat(9, 1), 0);
    EXPECT_EQ(book.addFormat(book.format(3)), 3);
}

TEST(WorkbookSheets, AddRenameAndChoose) {
    Workbook book = opened();
    book.addSheet();
    book.addSheet();
    // Two added sheets make three, and the template's first sheet stays active.
    EXPECT_EQ(book.sheetCount(), 3);
    EXPECT_EQ(book.activeSheet(), 1);
    book.setActiveSheet(3);
    EXPECT_EQ(book.sheetName(), QStringLiteral("Sheet3"));
    // Numbers outside 1 to the sheet count are ignored, leaving sheet 3 active.
    book.setActiveSheet(4);
    book.setActiveSheet(0);
    EXPECT_EQ(book.activeSheet(), 3);
    struct Case {
        const char* name;
        Error error;
    };
    // renameSheet acts on the active sheet. It refuses an empty name, a slash, brackets, quotes at
    // the ends, Principal in another letter case, and more than 31 characters. The sheet's own
    // name is accepted.
    const Case cases[] = {{"", Error::SheetNameInvalid},
                          {"a/b", Error::SheetNameInvalid},
                          {"a[1]", Error::SheetNameInvalid},
                          {"'quoted'", Error::SheetNameInvalid},
                          {"principal", Error::SheetNameInvalid},
                          {"1234567890123456789012345678901", Error::None},
                          {"12345678901234567890123456789012", Error::SheetNameInvalid},
                          {"Sheet3", Error::None},
                          {"Hoja3", Error::None}};
    for (const Case& c : cases)
        EXPECT_EQ(book.renameSheet(QString::fromUtf8(c.name)), c.error) << c.name;
    const QByteArray saved = book.packageBytes();
    const QByteArray workbookPart = partOf(saved, "xl/workbook.xml");
    // The renamed third sheet keeps sheetId 3, and activeTab counts sheets from 0. Only the active
    // sheet's view is marked selected.
    EXPECT_TRUE(workbookPart.contains(R"(<sheet name="Hoja3" sheetId="3" r:id="rId7"/>)"));
    EXPECT_TRUE(workbookPart.contains(R"(activeTab="2")"));
    EXPECT_TRUE(partOf(saved, "xl/worksheets/sheet3.xml").contains(R"(<sheetView tabSelected="1")"));
    EXPECT_FALSE(partOf(saved, "xl/worksheets/sheet1.xml").contains("tabSelected"));
}

// The workbook numbers its sheets apart from their order: an added sheet takes the number after
// the greatest.
TEST(WorkbookSheets, AnAddedSheetsIdFollowsTheGreatest) {
    // The first sheet's id becomes 7 while it stays first in order.
    Workbook book = opened(editedTemplate([](QList<ContainerEntry>& parts) {
        for (ContainerEntry& part : parts)
            if (part.path == "xl/workbook.xml")
                part.data.replace(R"(sheetId="1")", R"(sheetId="7")");
    }));
    book.addSheet();
    book.addSheet();
    const QByteArray workbookPart = partOf(book.packageBytes(), "xl/workbook.xml");
    for (const char* entry : {R"(<sheet name="Principal" sheetId="7")", R"(<sheet name="Sheet2" sheetId="8")",
                              R"(<sheet name="Sheet3" sheetId="9")"})
        EXPECT_TRUE(workbookPart.contains(entry)) << entry;
}

// Names are told apart without regard to letter case, as the application does: a name another
// sheet bears in any case is refused, and a renamed sheet's former name is free again.
TEST(WorkbookSheets, NamesAreOneSheetsEachInAnyLetterCase) {
    Workbook book = opened();
    // With the first sheet named SHEET2, the added sheet skips Sheet2 and becomes Sheet3.
    ASSERT_EQ(book.renameSheet(QStringLiteral("SHEET2")), Error::None);
    book.addSheet();
    book.setActiveSheet(2);
    EXPECT_EQ(book.sheetName(), QStringLiteral("Sheet3"));
    // Traced: sheet2 is refused on sheet 2 while sheet 1 bears SHEET2, but sheet 1 may take it in
    // another case. Once sheet 1 is Principal, sheet 2 takes sheet2, which frees Sheet3 for sheet
    // 1 as SHEET3. Sheet 2 may then change its own name's case.
    const struct {
        int sheet;
        const char* name;
        Error error;
    } steps[] = {{2, "sheet2", Error::SheetNameInvalid},
                 {1, "sheet2", Error::None},
                 {1, "Principal", Error::None},
                 {2, "sheet2", Error::None},
                 {1, "SHEET3", Error::None},
                 {2, "Sheet2", Error::None}};
    for (const auto& step : steps) {
        book.setActiveSheet(step.sheet);
        EXPECT_EQ(book.renameSheet(QString::fromUtf8(step.name)), step.error) << step.sheet << step.name;
    }
    // SHEET3 on the first sheet makes the next added sheet Sheet4.
    book.addSheet();
    book.setActiveSheet(3);
    EXPECT_EQ(book.sheetName(), QStringLiteral("Sheet4"));
}

QByteArray imageBytes(const char* format, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

TEST(WorkbookPictures, SizesFromStreamsAndPicturesThatCannotBeAdded) {
    // pictureSize reads the pixel size from a BMP or PNG stream, and gives an invalid size for
    // bytes that are no picture.
    for (const char* format : {"BMP", "PNG"}) {
        QByteArray bytes = imageBytes(format, 37, 12);
        QBuffer stream(&bytes);
        stream.open(QIODevice::ReadOnly);
        EXPECT_EQ(pictureSize(stream), QSize(37, 12)) << format;
    }
    QByteArray garbage("not a picture");
    QBuffer stream(&garbage);
    stream.open(QIODevice::ReadOnly);
    EXPECT_FALSE(pictureSize(stream).isValid());

    Workbook book = opened();
    // Bytes with no readable size are refused as a picture.
    EXPECT_EQ(book.addPicture(garbage, CellAnchor{2, 3}, QStringLiteral("Picture 1")),
              Error::PictureUnreadable);
    // The first sheet now refers to a drawing and a legacy drawing, so both a picture and a button
    // are refused on it.
    const QByteArray withDrawing = editedTemplate([](QList<ContainerEntry>& parts) {
        for (ContainerEntry& part : parts)
            if (part.path == "xl/worksheets/sheet1.xml")
                part.data.replace("</worksheet>",
                                  R"(<drawing r:id="rId9"/><legacyDrawing r:id="rId8"/></worksheet>)");
    });
    Workbook drawn = opened(withDrawing);
    EXPECT_EQ(drawn.addPicture(imageBytes("BMP", 4, 4), CellAnchor{2, 3}, QStringLiteral("Picture 1")),
              Error::DrawingNotEditable);
    EXPECT_EQ(drawn.addButton(CellAnchor{}, CellAnchor{2, 2}, QStringLiteral("Volver"),
                              QStringLiteral("Button 1"), QStringLiteral("Volver")),
              Error::DrawingNotEditable);
}

// A workbook may hold parts that nothing refers to, in any letter case and with gaps between their
// numbers: the parts that sheets, pictures and buttons add take the first numbers free of their
// series, and what refers to them follows.
TEST(WorkbookSave, AddedPartsTakeTheFirstFreeNumbersOfTheirSeries) {
    // The strays take sheet2, drawing2, image1, image3 and vmlDrawing1 in odd letter cases, and no
    // part refers to them.
    const QList<QByteArray> strays{"xl/worksheets/Sheet2.XML", "xl/drawings/drawing2.xml",
                                   "xl/media/image1.png", "xl/media/IMAGE3.png",
                                   "xl/drawings/vmlDRAWING1.vml"};
    Workbook book = opened(editedTemplate([&](QList<ContainerEntry>& parts) {
        for (const QByteArray& path : strays)
            parts.append({path, "stray"});
    }));
    const QString picture = QStringLiteral("Picture 1");
    // Sheets 2 and 3 get a picture and a button each; sheet 4 gets two pictures and no button.
    for (int sheet = 2; sheet <= 4; ++sheet) {
        book.addSheet();
        book.setActiveSheet(sheet);
        ASSERT_EQ(book.addPicture(imageBytes("PNG", 4, 4), CellAnchor{2, 3}, picture), Error::None);
        if (sheet == 4)
            ASSERT_EQ(book.addPicture(imageBytes("PNG", 5, 5), CellAnchor{9, 3}, picture), Error::None);
        else
            ASSERT_EQ(book.addButton(CellAnchor{1, 1}, CellAnchor{2, 2}, QStringLiteral("Volver"),
                                     QStringLiteral("Button %1").arg(sheet), QStringLiteral("Volver")),
                      Error::None);
    }
    const QByteArray saved = book.packageBytes();

    const auto paths = [](const QByteArray& package) {
        QList<QByteArray> found;
        for (const ContainerEntry& part : readZip(package).value_or(QList<ContainerEntry>()))
            found << part.path;
        std::sort(found.begin(), found.end());
        return found;
    };
    QList<QByteArray> expected = paths(templateBytes());
    // Traced: the added sheets skip Sheet2.XML and take sheet3 to sheet5. Drawings take 1, 3 and 4
    // around drawing2. Images take 2 and 4 around IMAGE3, then 5 and 6 for sheet 4. VML drawings,
    // one per button, take 2 and 3 after vmlDRAWING1.
    expected << strays << QList<QByteArray>{"xl/worksheets/sheet3.xml", "xl/worksheets/_rels/sheet3.xml.rels",
                                            "xl/drawings/drawing1.xml", "xl/drawings/_rels/drawing1.xml.rels",
                                            "xl/media/image2.png",      "xl/drawings/vmlDrawing2.vml",
                                            "xl/worksheets/sheet4.xml", "xl/worksheets/_rels/sheet4.xml.rels",
                                            "xl/drawings/drawing3.xml", "xl/drawings/_rels/drawing3.xml.rels",
                                            "xl/media/image4.png",      "xl/drawings/vmlDrawing3.vml",
                                            "xl/worksheets/sheet5.xml", "xl/worksheets/_rels/sheet5.xml.rels",
                                            "xl/drawings/drawing4.xml", "xl/drawings/_rels/drawing4.xml.rels",
                                            "xl/media/image5.png",      "xl/media/image6.png"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(paths(saved), expected);
    // Strays keep their bytes.
    for (const QByteArray& path : strays)
        EXPECT_EQ(partOf(saved, path.constData()), "stray") << path.constData();

    const struct {
        const char* part;
        const char* refers;
    } references[] = {
        {"xl/_rels/workbook.xml.rels", R"(Target="worksheets/sheet5.xml")"},
        {"xl/worksheets/_rels/sheet4.xml.rels", R"(Target="../drawings/drawing3.xml")"},
        {"xl/worksheets/_rels/sheet4.xml.rels", R"(Target="../drawings/vmlDrawing3.vml")"},
        {"xl/drawings/_rels/drawing4.xml.rels", R"(Target="../media/image5.png")"},
        {"xl/drawings/_rels/drawing4.xml.rels", R"(Target="../media/image6.png")"},
        {"[Content_Types].xml", R"(<Override PartName="/xl/drawings/drawing3.xml")"},
        {"[Content_Types].xml", R"(<Override PartName="/xl/worksheets/sheet5.xml")"},
    };
    for (const auto& reference : references)
        EXPECT_TRUE(partOf(saved, reference.part).contains(reference.refers)) << reference.refers;
}

} // namespace
