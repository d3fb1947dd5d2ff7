/*
 * Fills the read-only traceability table from the relation document and turns it into an .xls
 * workbook. PorcentajeTrazabilidad rewrites the header row and adds a row for each approved,
 * non-annulled relation, working out amounts and their difference from the price and measurements.
 * DaHojaTrazabilidad reads the grid back into a sheet, giving number columns numeric cells where
 * they parse. ExportaExcel asks for a file, writes it through ExportaExcelNombre, and either
 * reports the failure or opens the file. Export reads only the grid, never the document, so it
 * writes what the last fill showed.
 */
#include "wizard/TablaTrazabilidad.h"

#include "budget/Mensajes.h"
#include "budget/Numeros.h"
#include "platform/Grid.h"
#include "platform/MessageService.h"
#include "wizard/EstructuraCompletaCasaCapitulo.h"
#include "wizard/TextoErrorLibro.h"
#include "workbook/XlsFile.h"

namespace {

// Indexed by ColumnaInforme; entry 0 is empty and never written, as the loops start at InfBC3.
const QString Cabeceras[TotalColumnasInforme] = {
    QString(),
    QStringLiteral("BC3"),
    QStringLiteral("IFC"),
    QStringLiteral("Resumen"),
    QStringLiteral("Precio"),
    QStringLiteral("Unidades BC3"),
    QStringLiteral("Unidades IFC"),
    QStringLiteral("Importe BC3"),
    QStringLiteral("Importe IFC"),
    QStringLiteral("% Diferencia"),
};
const QString NombreHoja = QStringLiteral("Trazabilidad");
constexpr qint32 IconoInformacion = 0x40;

// Relies on the enum order: the six columns from Precio to Diferencia are contiguous.
bool EsColumnaNumerica(int columna) {
    return columna >= InfPrecio && columna <= InfDiferencia;
}

void EscribeNumero(platform::Grid& rejilla, int columna, int fila, float valor) {
    rejilla.setCell(columna, fila, SmartDecimal(QStringLiteral("0.###"), valor));
}

// The amounts and their difference are worked out in 32-bit floats, as the relation keeps its
// numbers.
void EscribeCasa(platform::Grid& rejilla, int fila, const TCasaCapitulo& casa) {
    // A user measurement replaces the model's when not 0; a user value of exactly 0 falls back to
    // the model's.
    const float unidades = casa.MedicionUsuario != 0 ? casa.MedicionUsuario : casa.MedicionIFC;
    const float importeBC3 = casa.MedicionBC3 * casa.PrecioBC3;
    const float importeIFC = unidades * casa.PrecioBC3;
    // Difference relative to the budget amount: 10 budget units at price 5 give 50, 12 model units
    // give 60, so (60 - 50) / 50 * 100 = 20. A budget amount of 0 gives 0 rather than a division
    // by zero.
    const float diferencia = importeBC3 == 0 ? 0 : (importeIFC - importeBC3) / importeBC3 * 100;
    rejilla.setCell(InfBC3, fila, casa.CasaEstructuraCapitulosBC3.ToString());
    rejilla.setCell(InfIFC, fila, casa.CasaEstructuraCapitulosIFC.ToString());
    rejilla.setCell(InfResumen, fila, casa.ResumenBC3);
    EscribeNumero(rejilla, InfPrecio, fila, casa.PrecioBC3);
    EscribeNumero(rejilla, InfUnidadesBC3, fila, casa.MedicionBC3);
    EscribeNumero(rejilla, InfUnidadesIFC, fila, unidades);
    EscribeNumero(rejilla, InfImporteBC3, fila, importeBC3);
    EscribeNumero(rejilla, InfImporteIFC, fila, importeIFC);
    EscribeNumero(rejilla, InfDiferencia, fila, diferencia);
}

workbook::Cell DaCelda(const platform::Grid& rejilla, int columna, int fila) {
    const QString texto = rejilla.cell(columna, fila);
    // The header row stays text even in number columns; a data cell that does not parse stays
    // text.
    if (fila > 0 && EsColumnaNumerica(columna)) {
        if (const std::optional<double> numero = LeeReal(texto))
            return *numero;
    }
    return texto;
}

} // namespace

void ConfiguraRejillaInformes(platform::Grid& rejilla) {
    rejilla.setReadOnlyRule([](int, int) { return true; });
    rejilla.setAlignmentRule([](int columna, int) {
        return EsColumnaNumerica(columna) ? Qt::AlignRight | Qt::AlignVCenter : Qt::Alignment();
    });
}

void PorcentajeTrazabilidad(const TEstructuraCompletaCasaCapitulo& documento, platform::Grid& rejilla) {
    const TTodosCasaCapitulo& casas = documento.TodosCasaCapitulo;
    const int total = casas.DaTotal();
    {
        // The braces end the update before the check, so the message comes after the table is
        // complete.
        platform::GridUpdate actualizacion(rejilla);
        // Drops the rows of the last fill; only the header row is kept and rewritten.
        rejilla.setRowCount(1);
        for (int columna = InfBC3; columna < TotalColumnasInforme; ++columna)
            rejilla.setCell(columna, 0, Cabeceras[columna]);
        for (int posicion = 0; posicion < total; ++posicion) {
            const TCasaCapitulo& casa = *casas.DaCasaCapituloPosicion(posicion);
            if (casa.Anulado || !casa.Aprobado)
                continue;
            // Each row is appended at the current count, so skipped relations leave no gaps.
            const int fila = rejilla.rowCount();
            rejilla.setRowCount(fila + 1);
            EscribeCasa(rejilla, fila, casa);
        }
    }
    // Only the header is left when no relation was both approved and not annulled.
    if (rejilla.rowCount() == 1)
        ApplicationMessageBox(QByteArrayLiteral("No hay ninguna partida aprobada"), QByteArray(),
                              IconoInformacion);
}

workbook::Sheet DaHojaTrazabilidad(const platform::Grid& rejilla) {
    workbook::Sheet hoja{NombreHoja, {}};
    for (int fila = 0; fila < rejilla.rowCount(); ++fila) {
        workbook::SheetRow celdas;
        for (int columna = InfBC3; columna < rejilla.columnCount(); ++columna)
            celdas.append(DaCelda(rejilla, columna, fila));
        hoja.rows.append(celdas);
    }
    return hoja;
}

workbook::SaveResult ExportaExcelNombre(const QString& fichero, const platform::Grid& rejilla) {
    return workbook::writeXlsFile(fichero, DaHojaTrazabilidad(rejilla));
}

void ExportaExcel(const platform::Grid& rejilla) {
    platform::MessageService& mensajes = platform::messages();
    const QString fichero =
        mensajes.askSaveFileName({QString(), QStringLiteral("Archivos excel|*.xls|Todos los archivos|*.*"),
                                  QStringLiteral("xls"), QString()});
    // An empty name writes nothing.
    if (fichero.isEmpty())
        return;
    const workbook::SaveResult resultado = ExportaExcelNombre(fichero, rejilla);
    if (!resultado.ok()) {
        mensajes.showMessage(DaTextoErrorLibro(fichero, resultado));
        return;
    }
    // Reached only after a successful write.
    mensajes.openWithDefaultApplication(fichero);
}
