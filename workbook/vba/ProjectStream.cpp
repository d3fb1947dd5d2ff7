/*
 * Builds the text PROJECT stream and the binary PROJECTwm name map. projectText lists, in order:
 * the id, one line per module, the properties, the protection entries keyed by the project id, the
 * host extender section, and a workspace line per module. It joins them with CR LF and encodes
 * them in the code page.
 */
#include "workbook/vba/ProjectStream.h"

#include "workbook/vba/Protection.h"
#include "workbook/vba/RecordWriter.h"

#include <QStringList>

namespace workbook::vba {

namespace {

// Fixed seeds keep the written bytes the same from one build to the next.
constexpr quint8 kProtectionStateSeed = 0x07;
constexpr quint8 kPasswordSeed = 0x0E;
constexpr quint8 kVisibilitySeed = 0x15;

QString moduleLine(const Module& module) {
    // Standard modules are listed as Module=, and workbook and sheet modules as Document= with a
    // zero suffix.
    return module.kind == Module::Kind::Standard ? QStringLiteral("Module=%1").arg(module.name)
                                                 : QStringLiteral("Document=%1/&H00000000").arg(module.name);
}

QStringList protectionLines(const QByteArray& id) {
    const auto line = [&id](const char* key, QByteArrayView data, quint8 seed) {
        return QStringLiteral("%1=\"%2\"").arg(QLatin1String(key), QLatin1String(obfuscate(data, id, seed)));
    };
    return {line("CMG", QByteArray(4, '\0'), kProtectionStateSeed),
            line("DPB", QByteArray(1, '\0'), kPasswordSeed),
            line("GC", QByteArray(1, '\xFF'), kVisibilitySeed)};
}

} // namespace

QByteArray projectText(const MacroProject& project) {
    QStringList lines{QStringLiteral("ID=\"%1\"").arg(QLatin1String(project.id))};
    for (const Module& module : project.modules)
        lines << moduleLine(module);
    // The empty QString entries become the blank lines that separate the sections after the join.
    lines << QStringLiteral("Name=\"%1\"").arg(project.name) << QStringLiteral("HelpContextID=\"0\"")
          << QStringLiteral("VersionCompatible32=\"393222000\"") << protectionLines(project.id) << QString()
          << QStringLiteral("[Host Extender Info]")
          << QStringLiteral("&H00000001={3832D640-CF90-11CF-8E43-00A0C911005A};VBE;&H00000000") << QString()
          << QStringLiteral("[Workspace]");
    for (const Module& module : project.modules)
        lines << QStringLiteral("%1=0, 0, 0, 0, C").arg(module.name);
    // The extra CR LF ends the last line too.
    return codePageText(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

QByteArray projectNameMap(const MacroProject& project) {
    RecordWriter out;
    for (const Module& module : project.modules)
        out.bytes(codePageText(module.name)).bytes(QByteArray(1, '\0')).bytes(utf16Text(module.name)).u16(0);
    // A final 16-bit zero closes the map, so with no modules the stream is just 00 00.
    out.u16(0);
    return out.data();
}

} // namespace workbook::vba
