/*
 * Tests the measurements grid Rejilla_Mediciones on wizard page index 3. The tests cover its
 * column widths and editable columns, the lines grid MedidasGrid and the reports grid
 * RejillaInformes, the fill that lists only relations that are not annulled, and the read back
 * Pasa_Rejilla_Mediciones_TodosCasaCapitulo. Unlike the pairing tests, each test adds its own
 * relations and then calls Llena.
 */
#include "host/driver/GridDriver.h"
#include "tests/support/QtPrinters.h"
#include "tests/wizard/RejillasDePrueba.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSplitter>
#include <gtest/gtest.h>

namespace {

class RejillaMediciones : public ::testing::Test, public RejillasDePrueba {
protected:
    RejillaMediciones() : RejillasDePrueba(3) {}

    // Copies the relations into the grid; a test must add its relations first.
    void Llena() { asistente->Pasa_TodosCasaCapitulo_Rejilla_Mediciones(rejilla); }

    void Escribe(int columna, int fila, const QString& texto) {
        // Types the text through the cell's editor as a user would; ASSERT_TRUE only returns from
        // this helper.
        ASSERT_TRUE(griddriver::edit(rejilla, columna, fila, texto));
    }

    platform::Grid& rejilla = *asistente->Rejilla_Mediciones;
};

TEST_F(RejillaMediciones, PageThreeAndPageSixHaveTheirGridsAndTheLinesPanelIsHidden) {
    for (int columna = 0; columna < TotalColumnas; ++columna) {
        // ColAnula and every column from ColLinea on have width 0; column 0 is 32 wide and the
        // rest are 68.
        const bool fuera = columna == ColAnula || columna >= ColLinea;
        EXPECT_EQ(rejilla.columnWidth(columna), fuera ? 0 : columna == 0 ? 32 : 68) << columna;
        const bool editable = columna == ColMedicionUsuario || columna == ColDensidad ||
                              columna == ColAprobado || columna == ColMedir || columna == ColFoto;
        EXPECT_EQ(rejilla.isReadOnly(columna, 1), !editable) << columna;
    }
    EXPECT_EQ(rejilla.cell(ColMedicionUsuario, 0), QStringLiteral("M Usu"));

    const platform::Grid& medidas = *asistente->MedidasGrid;
    ASSERT_EQ(medidas.columnCount(), 7);
    QStringList cabeceras;
    for (int columna = 0; columna < 7; ++columna)
        cabeceras.append(medidas.cell(columna, 0));
    EXPECT_EQ(cabeceras, (QStringList{QString(), QStringLiteral("Comentario"), QStringLiteral("Uds."),
                                      QStringLiteral("Largo"), QStringLiteral("Ancho"),
                                      QStringLiteral("Alto"), QStringLiteral("Parcial")}));
    EXPECT_TRUE(asistente->PanelMedidas->isHidden());
    EXPECT_FALSE(asistente->MedidasSplitter->handle(1)->isVisible());
    EXPECT_EQ(asistente->PanelMediciones->height(), 52);
    EXPECT_EQ(asistente->RecargarMedicionesButton->text(), QStringLiteral("Recargar mediciones"));
    EXPECT_EQ(asistente->SemitransparenciaCheckBox->text(), QStringLiteral("Semitransparencia"));
    EXPECT_EQ(asistente->GrabarButton->text(), QStringLiteral("Grabar"));

    const platform::Grid& informes = *asistente->RejillaInformes;
    ASSERT_EQ(informes.columnCount(), 10);
    EXPECT_EQ(informes.columnWidth(0), 32);
    EXPECT_EQ(informes.columnWidth(9), 68);
}

TEST_F(RejillaMediciones, TheFillListsTheRelationsNotAnnulledWithTheirButtons) {
    AnadeRelaciones();
    // A seventh relation with Numero 9.
    Anade("01 | 05 | E", "01 | 05 | E", "m", "Viga E").Numero = 9;
    Llena();
    // The annulled C and D are left out, so the grid has five rows.
    EXPECT_EQ(Columna(rejilla, ColBC3),
              (QStringList{QStringLiteral("01 | 02 | A"), QStringLiteral("01 | 02 | B"), QString(), QString(),
                           QStringLiteral("01 | 05 | E")}));
    EXPECT_EQ(Columna(rejilla, ColLinea), QStringLiteral("1 2 3 4 9").split(u' '))
        << "a relation without a number shows its row of this grid";
    // References are document positions: row 4 is Y at position 4 and row 5 is E at position 6,
    // because the annulled relations at positions 3 and 5 are skipped.
    EXPECT_EQ(rejilla.reference(4), 4);
    EXPECT_EQ(rejilla.reference(5), 6);
    for (int fila = 1; fila < rejilla.rowCount(); ++fila)
        EXPECT_TRUE(rejilla.hasCellButton(ColMedir, fila) && rejilla.hasCellButton(ColFoto, fila)) << fila;
    EXPECT_EQ(rejilla.cellButtonText(ColFoto, 1), QStringLiteral("..."));
    // The cell buttons are painted, so the cell area has no child widgets.
    EXPECT_TRUE(rejilla.cellArea()->findChildren<QWidget*>().isEmpty()) << "drawn, no widget a row";
}

TEST_F(RejillaMediciones, TheReadBackKeepsFilledNumbersTakesEditsAndSkipsHiddenRows) {
    TCasaCapitulo& medida = AnadeConNumeros();
    QList<float> numeros = Numeros(medida);
    // Index 3 of Numeros is the density.
    numeros[3] = 12.5F; // the density the user types
    TCasaCapitulo& oculta = Anade("", "01 | 02 | X", "", "");
    oculta.Densidad = 3;
    TCasaCapitulo& marcada = Anade("01 | 03 | C", "01 | 03 | C", "Ud", "Puerta");
    Llena();
    // Row 2 is the relation "oculta"; the read back skips hidden rows, so the 99 written there
    // never reaches it.
    rejilla.hideRow(2);
    Escribe(ColDensidad, 1, QStringLiteral("12.5"));
    rejilla.setCell(ColDensidad, 2, QStringLiteral("99"));
    // Ticks Aprobado on row 3, the relation "marcada".
    rejilla.setCell(ColAprobado, 3, QStringLiteral("TRUE"));
    // Price and unit are not read back: they stay what the relation holds.
    medida.PrecioBC3 = numeros[4] = 5;
    medida.Unidades = QStringLiteral("m2");

    // Three rounds show that repeated read backs leave the numbers unchanged.
    for (int vuelta = 0; vuelta < 3; ++vuelta)
        asistente->Pasa_Rejilla_Mediciones_TodosCasaCapitulo();
    EXPECT_EQ(Numeros(medida), numeros);
    EXPECT_EQ(medida.Unidades, QStringLiteral("m2"));
    // Row 1's Aprobado box was never ticked.
    EXPECT_FALSE(medida.Aprobado);
    EXPECT_EQ(oculta.Densidad, 3.0F);
    EXPECT_TRUE(marcada.Aprobado);
}

} // namespace
