/*
 * Checks the macro project writers one stream at a time, then the compound file built from them.
 * One fixed project feeds every test: a workbook module, a sheet module and a standard module
 * whose name holds a non-ASCII letter, so each name can be compared in its single-byte and its
 * UTF-16 form. The file test reads the compound file back through libgsf and runs its compressed
 * streams through the separately written decompress, then compares them with the same writers'
 * uncompressed output.
 */
#include "tests/workbook/Decompression.h"
#include "workbook/container/GsfObject.h"
#include "workbook/vba/DirStream.h"
#include "workbook/vba/MacroProjectFile.h"
#include "workbook/vba/ModuleSource.h"
#include "workbook/vba/ProjectStream.h"
#include "workbook/vba/Protection.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gtest/gtest.h>

namespace {

using namespace workbook::vba;
using testing_support::decompress;

const QByteArray kId = "{917DED54-440B-4FD1-A5C1-74ACF261E600}";

// Module order matters to the tests: modules[0] to [2] are indexed directly, the name map test
// removes the last two, and the dir test finds the standard module as the last module run. The
// source has bare \n line ends, which moduleSource turns into \r\n.
MacroProject project() {
    return {QStringLiteral("VBAProject"),
            kId,
            {{QStringLiteral("ThisWorkbook"), Module::Kind::Workbook, QString()},
             {QStringLiteral("Sheet1"), Module::Kind::Sheet, QString()},
             {QString::fromUtf8("M\xC3\xB3"
                                "dulo1"),
              Module::Kind::Standard,
              QStringLiteral("Sub Volver()\n    Sheets(\"Principal\").Select\nEnd Sub\n")}}};
}

// The format's own example of the three protection entries, for an unprotected, visible
// project without a password.
TEST(MacroProjectStreams, ProtectionEntriesMatchTheFormatsExample) {
    // Each call passes a different third argument and data length, and each result's hex text
    // starts with that argument's two digits.
    EXPECT_EQ(obfuscate(QByteArray(4, '\0'), kId, 0x07), QByteArray("0705D8E3D8EDDBF1DBF1DBF1DBF1"));
    EXPECT_EQ(obfuscate(QByteArray(1, '\0'), kId, 0x0E), QByteArray("0E0CD1ECDFF4E7F5E7F5E7"));
    EXPECT_EQ(obfuscate(QByteArray(1, '\xFF'), kId, 0x15), QByteArray("1517CAF1D6F9D7F9D706"));
}

struct Record {
    quint16 id;
    QByteArray data;
};

// Splits the records by their size fields, except the version record, whose size says 4 while
// 6 bytes follow.
QList<Record> records(const QByteArray& stream) {
    // Reads size bytes at at as a little-endian number, folding from the last byte down, so the
    // bytes 19 00 give 0x0019.
    const auto little = [&stream](qsizetype at, int size) {
        quint32 value = 0;
        for (int byte = size - 1; byte >= 0; --byte)
            value = value << 8 | quint8(stream[at + byte]);
        return value;
    };
    QList<Record> out;
    qsizetype at = 0;
    while (at + 6 <= stream.size()) {
        const auto id = static_cast<quint16>(little(at, 2));
        // The 0x0009 record takes 6 data bytes whatever its size field holds.
        const qsizetype size = id == 0x0009 ? 6 : little(at + 2, 4);
        out.append({id, stream.mid(at + 6, size)});
        at += 6 + size;
    }
    // If the sizes do not tile the stream exactly, a leftover tail shorter than a header or a size
    // running past the end leaves at away from the stream size, and this fails.
    EXPECT_EQ(at, stream.size());
    return out;
}

QByteArray utf16(const QString& text) {
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

TEST(MacroProjectStreams, DirRecordsInTheirOrderWithTextsInBothEncodings) {
    const QList<Record> dir = records(dirRecords(project()));
    QList<quint16> ids;
    for (const Record& record : dir)
        ids.append(record.id);
    // The ids each module contributes, in order. In expected the project's own records come first,
    // then three module runs: the first two are followed by 0x0022 and the standard one by 0x0021,
    // each then by 0x002B, and 0x0010 closes the stream.
    const QList<quint16> module{0x0019, 0x0047, 0x001A, 0x0032, 0x001C, 0x0048, 0x0031, 0x001E, 0x002C};
    QList<quint16> expected{0x0001, 0x0002, 0x0014, 0x0003, 0x0004, 0x0005, 0x0040, 0x0006, 0x003D, 0x0007,
                            0x0008, 0x0009, 0x000C, 0x003C, 0x0016, 0x003E, 0x000D, 0x000F, 0x0013};
    expected << module << 0x0022 << 0x002B << module << 0x0022 << 0x002B << module << 0x0021 << 0x002B
             << 0x0010;
    EXPECT_EQ(ids, expected);

    // Indexes count through expected: dir[3] is the 0x0003 record, dir[4] the 0x0004, dir[11] the
    // 0x0009 read as 6 bytes, and dir[17] the 0x000F.
    EXPECT_EQ(dir[3].data, QByteArray("\xE4\x04", 2)); // code page 1252
    EXPECT_EQ(dir[4].data, QByteArray("VBAProject"));
    EXPECT_EQ(dir[11].data, QByteArray("\x01\x00\x00\x00\x00\x00", 6));
    EXPECT_EQ(dir[17].data, QByteArray("\x03\x00", 2)); // three modules
    // The last 0x0019 starts the standard module's run, so standard + 1, + 2, + 3 and + 6 are its
    // 0x0047, 0x001A, 0x0032 and 0x0031 records.
    const qsizetype standard = ids.lastIndexOf(0x0019);
    const QString name = QString::fromUtf8("M\xC3\xB3"
                                           "dulo1");
    EXPECT_EQ(dir[standard].data, QByteArray("M\xF3"
                                             "dulo1"));
    EXPECT_EQ(dir[standard + 1].data, utf16(name));
    EXPECT_EQ(dir[standard + 2].data, QByteArray("M\xF3"
                                                 "dulo1"));
    EXPECT_EQ(dir[standard + 3].data, utf16(name));
    EXPECT_EQ(dir[standard + 6].data, QByteArray(4, '\0')); // source at offset 0
}

TEST(MacroProjectStreams, ProjectTextNamesEveryModuleAndTheProtection) {
    const QList<QByteArray> lines = projectText(project()).split('\n');
    // Workbook and sheet modules appear as Document lines and the standard one as a Module line,
    // each name in single bytes; splitting on \n leaves \r on every line and an empty last
    // element.
    const QList<QByteArray> expected{
        "ID=\"{917DED54-440B-4FD1-A5C1-74ACF261E600}\"\r",
        "Document=ThisWorkbook/&H00000000\r",
        "Document=Sheet1/&H00000000\r",
        "Module=M\xF3"
        "dulo1\r",
        "Name=\"VBAProject\"\r",
        "HelpContextID=\"0\"\r",
        "VersionCompatible32=\"393222000\"\r",
        "CMG=\"0705D8E3D8EDDBF1DBF1DBF1DBF1\"\r",
        "DPB=\"0E0CD1ECDFF4E7F5E7F5E7\"\r",
        "GC=\"1517CAF1D6F9D7F9D706\"\r",
        "\r",
        "[Host Extender Info]\r",
        "&H00000001={3832D640-CF90-11CF-8E43-00A0C911005A};VBE;&H00000000\r",
        "\r",
        "[Workspace]\r",
        "ThisWorkbook=0, 0, 0, 0, C\r",
        "Sheet1=0, 0, 0, 0, C\r",
        "M\xF3"
        "dulo1=0, 0, 0, 0, C\r",
        "",
    };
    EXPECT_EQ(lines, expected);
}

TEST(MacroProjectStreams, NameMapHoldsEachNameTwiceAndEnds) {
    MacroProject two = project();
    // Removing two modules from index 1 leaves only ThisWorkbook, so the map is its name in single
    // bytes with a NUL, then its UTF-16 form, then four zero bytes.
    two.modules.remove(1, 2);
    EXPECT_EQ(projectNameMap(two),
              QByteArray("ThisWorkbook\0", 13) + utf16(QStringLiteral("ThisWorkbook")) + QByteArray(4, '\0'));
}

TEST(MacroProjectStreams, ModuleSourcesStartWithTheirKindsAttributes) {
    const MacroProject modules = project();
    EXPECT_EQ(moduleSource(modules.modules[2]), QByteArray("Attribute VB_Name = \"M\xF3"
                                                           "dulo1\"\r\n"
                                                           "Sub Volver()\r\n"
                                                           "    Sheets(\"Principal\").Select\r\n"
                                                           "End Sub\r\n"));
    const QByteArray workbook = moduleSource(modules.modules[0]);
    EXPECT_TRUE(workbook.startsWith("Attribute VB_Name = \"ThisWorkbook\"\r\n"
                                    "Attribute VB_Base = \"0{00020819-0000-0000-C000-000000000046}\"\r\n"));
    EXPECT_TRUE(
        moduleSource(modules.modules[1]).contains("VB_Base = \"0{00020820-0000-0000-C000-000000000046}\""));
    EXPECT_TRUE(workbook.endsWith("Attribute VB_Customizable = True\r\n"));
    // Each of \r\n, \r and \n becomes \r\n, and a final \r\n is added when the source lacks one,
    // as with d here.
    const Module mixedEnds{QStringLiteral("M"), Module::Kind::Standard, QStringLiteral("a\r\nb\rc\nd")};
    EXPECT_EQ(moduleSource(mixedEnds), QByteArray("Attribute VB_Name = \"M\"\r\na\r\nb\r\nc\r\nd\r\n"));
}

// Walks a slash-separated path from the root, opening one child per name, and keeps every opened
// object in opened until return. A name not found, or a name asked of a plain stream, whose
// storage is then null, gives "<missing>", so a failed comparison prints that text.
QByteArray streamBytes(GsfInfile* file, const char* path) {
    const QList<QByteArray> names = QByteArray(path).split('/');
    std::vector<workbook::GsfObject<GsfInput>> opened;
    GsfInfile* storage = file;
    for (const QByteArray& name : names) {
        opened.emplace_back(storage ? gsf_infile_child_by_name(storage, name.constData()) : nullptr);
        if (!opened.back())
            return "<missing>";
        storage = GSF_IS_INFILE(opened.back().get()) ? GSF_INFILE(opened.back().get()) : nullptr;
    }
    GsfInput* input = opened.back().get();
    QByteArray bytes(gsf_input_size(input), '\0');
    gsf_input_read(input, bytes.size(), reinterpret_cast<guint8*>(bytes.data()));
    return bytes;
}

TEST(MacroProjectFile, CompoundFileHoldsEveryStreamAndIsReproducible) {
    const QByteArray file = macroProjectFile(project());
    ASSERT_FALSE(file.isEmpty());
    EXPECT_EQ(macroProjectFile(project()), file);
    // With FALSE libgsf does not take the buffer, so file must outlive memory and root, which its
    // earlier declaration ensures.
    workbook::GsfObject<GsfInput> memory(
        gsf_input_memory_new(reinterpret_cast<const guint8*>(file.constData()), file.size(), FALSE));
    workbook::GsfObject<GsfInfile> root(gsf_infile_msole_new(memory.get(), nullptr));
    ASSERT_TRUE(root);
    EXPECT_EQ(gsf_infile_num_children(root.get()), 3); // PROJECT, PROJECTwm, VBA
    EXPECT_EQ(streamBytes(root.get(), "PROJECT"), projectText(project()));
    EXPECT_EQ(streamBytes(root.get(), "PROJECTwm"), projectNameMap(project()));
    // _VBA_PROJECT is compared as stored, while dir and each module stream below are compressed
    // and go through decompress first.
    EXPECT_EQ(streamBytes(root.get(), "VBA/_VBA_PROJECT"), QByteArray("\xCC\x61\xFF\xFF\x00\x00\x00", 7));
    EXPECT_EQ(decompress(streamBytes(root.get(), "VBA/dir")), dirRecords(project()));
    EXPECT_EQ(decompress(streamBytes(root.get(), "VBA/ThisWorkbook")), moduleSource(project().modules[0]));
    EXPECT_EQ(decompress(streamBytes(root.get(), "VBA/Sheet1")), moduleSource(project().modules[1]));
    EXPECT_EQ(decompress(streamBytes(root.get(), "VBA/M\xC3\xB3"
                                                 "dulo1")),
              moduleSource(project().modules[2]));
}

} // namespace
