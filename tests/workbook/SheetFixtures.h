#pragma once

#include "workbook/Sheet.h"

#include <QString>

namespace workbook_tests {

using namespace Qt::StringLiterals;

// The traceability table as its owner hands it over: codes and summaries as texts whatever
// they look like, amounts as numbers, a relation without its model side.
inline workbook::Sheet traceabilitySheet() {
    return {
        u"Trazabilidad"_s,
        {
            {u"BC3"_s, u"IFC"_s, u"Resumen"_s, u"Precio"_s, u"Unidades BC3"_s, u"Unidades IFC"_s,
             u"Importe BC3"_s, u"Importe IFC"_s, u"% Diferencia"_s},
            {u"007"_s, u"IfcWall#007"_s, u"Hormig\u00F3n armado HA-25, \"in situ\""_s, 12.5, 10.0, 10.4,
             125.0, 130.0, 4.0},
            {u"E02.\u00D1"_s, QString(), u"Excavaci\u00F3n en zanja"_s, 3.25, 100.0, 0.0, 325.0, 0.0, -100.0},
            {u"1.10"_s, u"\u00D8 M\u00FCro"_s, u"Ventana 1,20 \u00D7 1,50 m \u20AC"_s, 0.0, 2.0, 3.0, 0.0,
             0.0, 0.0},
        }};
}

// A sheet of the given texts, one a row.
inline workbook::Sheet textSheet(const QStringList& texts) {
    workbook::Sheet sheet{u"Textos"_s, {}};
    for (const QString& text : texts)
        sheet.rows.append(workbook::SheetRow{text});
    return sheet;
}

} // namespace workbook_tests
