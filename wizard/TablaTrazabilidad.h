#pragma once

#include "workbook/SaveError.h"
#include "workbook/Sheet.h"

#include <QString>

class TEstructuraCompletaCasaCapitulo;
namespace platform {
class Grid;
}

// The columns of the traceability table; the first is never written.
enum ColumnaInforme : int {
    InfReferencia = 0,
    InfBC3,
    InfIFC,
    InfResumen,
    InfPrecio,
    InfUnidadesBC3,
    InfUnidadesIFC,
    InfImporteBC3,
    InfImporteIFC,
    InfDiferencia,
    TotalColumnasInforme
};

// Every cell read-only, the numbers aligned right.
void ConfiguraRejillaInformes(platform::Grid& rejilla);

// One row for each approved relation that is not annulled, in list order, in place of the
// rows of the last fill; says so when there is none.
void PorcentajeTrazabilidad(const TEstructuraCompletaCasaCapitulo& documento, platform::Grid& rejilla);

// The table from its second column on, header row first. A number column's data cell is a
// number when its whole text reads as one, a text otherwise; the other columns are texts, so
// a code such as "007" stays as it is.
workbook::Sheet DaHojaTrazabilidad(const platform::Grid& rejilla);

// Writes the table as an .xls workbook; a previous file is replaced only by a complete one.
workbook::SaveResult ExportaExcelNombre(const QString& fichero, const platform::Grid& rejilla);

// Asks for the workbook's name, writes it and opens it. A workbook that could not be written
// is said so, and nothing is opened.
void ExportaExcel(const platform::Grid& rejilla);
