#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace workbook::vba {

// What the macro project of a workbook is made from: modules from their source text. The
// application compiles the project from that text when it opens the workbook.
struct Module {
    enum class Kind {
        Standard, // a module of procedures
        Workbook, // the document module behind the workbook
        Sheet,    // the document module behind one sheet, named by the sheet's code name
    };
    QString name;
    Kind kind = Kind::Standard;
    QString code; // the procedures, without the attribute lines the builder writes itself
};

struct MacroProject {
    QString name = QStringLiteral("VBAProject");
    QByteArray id; // the project's GUID in braces, as the PROJECT stream writes it
    QList<Module> modules;
};

} // namespace workbook::vba
