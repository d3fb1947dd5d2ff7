/*
 * Builds one module's uncompressed source. It writes the attribute lines chosen by the module's
 * kind, then the module's code split into lines. Each line is encoded in Windows-1252 and ended
 * with CR LF.
 */
#include "workbook/vba/ModuleSource.h"

#include "platform/CodePage.h"

#include <QStringList>

namespace workbook::vba {

namespace {

// The class that a document module extends: the host's workbook or worksheet object.
QString documentBase(Module::Kind kind) {
    // Only the Workbook and Sheet kinds reach this, because attributeLines returns standard
    // modules before asking for a base.
    return kind == Module::Kind::Workbook ? QStringLiteral("0{00020819-0000-0000-C000-000000000046}")
                                          : QStringLiteral("0{00020820-0000-0000-C000-000000000046}");
}

QStringList attributeLines(const Module& module) {
    QStringList lines{QStringLiteral("Attribute VB_Name = \"%1\"").arg(module.name)};
    // A standard module carries VB_Name alone.
    if (module.kind == Module::Kind::Standard)
        return lines;
    lines << QStringLiteral("Attribute VB_Base = \"%1\"").arg(documentBase(module.kind))
          << QStringLiteral("Attribute VB_GlobalNameSpace = False")
          << QStringLiteral("Attribute VB_Creatable = False")
          << QStringLiteral("Attribute VB_PredeclaredId = True")
          << QStringLiteral("Attribute VB_Exposed = True")
          << QStringLiteral("Attribute VB_TemplateDerived = False")
          << QStringLiteral("Attribute VB_Customizable = True");
    return lines;
}

// The code's lines whatever ends them; a last line without an end is still a line.
QStringList codeLines(const QString& code) {
    QString normalized = code;
    // CR LF must be folded first. Otherwise each CR LF would become two newlines and add an empty
    // line. For example, "a\r\nb\rc" becomes "a\nb\nc", which is three lines.
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = normalized.split(QLatin1Char('\n'));
    // Drops the empty piece after a final line end. "x\n" splits to "x" and "", which leaves just
    // "x". Empty code splits to one empty piece and leaves no lines, so only the attributes are
    // written.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

QByteArray moduleSource(const Module& module) {
    QByteArray source;
    for (const QString& line : attributeLines(module) + codeLines(module.code)) {
        platform::windows1252().appendEncoded(line, source);
        // Every line gets CR LF, including the last one.
        source.append("\r\n");
    }
    return source;
}

} // namespace workbook::vba
