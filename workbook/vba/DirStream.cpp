/*
 * Builds the uncompressed dir stream: project information records, one reference, one block of
 * records per module, and a closing record. Every helper appends to the same RecordWriter, so the
 * order of the calls in dirRecords is the byte layout of the stream. Names go in both as code-page
 * text and as UTF-16.
 */
#include "workbook/vba/DirStream.h"

#include "workbook/vba/RecordWriter.h"

namespace workbook::vba {

namespace {

constexpr quint32 kEnglishUs = 0x0409;
constexpr quint16 kWindowsLatin1 = 1252;

// A record whose body is one 32-bit value. For example, u32Record(out, 0x0007, 0) appends 07 00,
// 04 00 00 00, 00 00 00 00, which is 10 bytes.
RecordWriter& u32Record(RecordWriter& out, quint16 id, quint32 value) {
    return out.u16(id).u32(4).u32(value);
}

void writeInformation(RecordWriter& out, const MacroProject& project) {
    u32Record(out, 0x0001, 1); // 32-bit Windows
    u32Record(out, 0x0002, kEnglishUs);
    u32Record(out, 0x0014, kEnglishUs);
    // This record is written by hand because its body is a 2-byte code page, so its size field is
    // 2.
    out.u16(0x0003).u32(2).u16(kWindowsLatin1);
    out.record(0x0004, codePageText(project.name));
    // With empty text, both records have size 0, which gives two bare 6-byte headers.
    out.textRecords(0x0005, 0x0040, QString());
    out.textRecords(0x0006, 0x003D, QString());
    u32Record(out, 0x0007, 0);
    u32Record(out, 0x0008, 0);
    // The version record's size field says 4, yet a 4-byte major and a 2-byte minor follow.
    out.u16(0x0009).u32(4).u32(1).u16(0);
    out.textRecords(0x000C, 0x003C, QString());
}

void writeReferences(RecordWriter& out) {
    const QByteArray libid =
        codePageText(QStringLiteral("*\\G{00020430-0000-0000-C000-000000000046}#2.0#0#"
                                    "C:\\Windows\\System32\\stdole2.tlb#OLE Automation"));
    out.textRecords(0x0016, 0x003E, QStringLiteral("stdole"));
    // The size counts the 4-byte libid length, the libid itself, and the 4-byte and 2-byte zeros
    // written on the next line. An n-byte libid gives n + 10, so this sum must change with that
    // line.
    out.u16(0x000D)
        .u32(static_cast<quint32>(4 + libid.size() + 4 + 2))
        .u32(static_cast<quint32>(libid.size()));
    out.bytes(libid).u32(0).u16(0);
}

void writeModule(RecordWriter& out, const Module& module) {
    out.record(0x0019, codePageText(module.name));
    out.record(0x0047, utf16Text(module.name));
    // The stream name is the module's name, the same name its stream is stored under in the
    // compound file.
    out.textRecords(0x001A, 0x0032, module.name);
    out.textRecords(0x001C, 0x0048, QString());
    u32Record(out, 0x0031, 0); // the source starts the stream: no performance cache
    u32Record(out, 0x001E, 0);
    out.u16(0x002C).u32(2).u16(0xFFFF);
    // Standard modules get 0x0021, and workbook and sheet modules get 0x0022. Both have an empty
    // body.
    out.u16(module.kind == Module::Kind::Standard ? 0x0021 : 0x0022).u32(0);
    out.u16(0x002B).u32(0);
}

void writeModules(RecordWriter& out, const MacroProject& project) {
    // The module count is a 16-bit field.
    out.u16(0x000F).u32(2).u16(static_cast<quint16>(project.modules.size()));
    out.u16(0x0013).u32(2).u16(0xFFFF);
    for (const Module& module : project.modules)
        writeModule(out, module);
}

} // namespace

QByteArray dirRecords(const MacroProject& project) {
    RecordWriter out;
    writeInformation(out, project);
    writeReferences(out);
    writeModules(out, project);
    // A size-0 record that ends the stream after the last module.
    out.u16(0x0010).u32(0);
    return out.data();
}

} // namespace workbook::vba
