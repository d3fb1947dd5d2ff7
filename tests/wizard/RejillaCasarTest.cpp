/*
 * Tests the wizard's pairing grid Rejilla_Casar, which pairs budget (BC3) codes with model (IFC)
 * codes. The tests cover the page layout, the fill from the relation document into the grid, the
 * "Ver" and "Ocultar anulados" filters, and the read back into the document. They also cover the
 * right-click menu that re-pairs an empty code cell, row drags, and undo. The fixture builds on
 * RejillasDePrueba's six-relation document, fills the grid in SetUp, and drives the wizard as a
 * user would through griddriver and menudriver. Grid edits reach the document only through
 * Pasa_Rejilla_TodosCasaCapitulo, so most tests call it before taking a Fotografia snapshot or
 * checking PilaDeshacer.
 */
#include "host/driver/GridDriver.h"
#include "host/driver/MenuDriver.h"
#include "platform/RadioGroup.h"
#include "tests/support/QtPrinters.h"
#include "tests/wizard/RejillasDePrueba.h"
#include "wizard/TransformaUnidades.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <utility>

namespace {

// Codes of the six relations as the grid shows them: X and Y are the model-only codes, and vacio
// is the text of an unpaired cell.
const QString A = QStringLiteral("01 | 02 | A"), B = QStringLiteral("01 | 02 | B"),
              C = QStringLiteral("01 | 03 | C"), D = QStringLiteral("01 | 04 | D"),
              X = QStringLiteral("01 | 02 | X"), Y = QStringLiteral("01 | 03 | Y"), vacio;

// Indices of the "Ver" radio items as Filtra clicks them; the first test checks that index 2 reads
// "No coincidentes" and that 0 is selected at start.
enum Ver { Todos = 0, Coincidentes = 1, NoCoincidentes = 2 };

class RejillaCasar : public ::testing::Test, public RejillasDePrueba {
protected:
    // Opens the wizard on page index 2.
    RejillaCasar() : RejillasDePrueba(2) {}

    void SetUp() override {
        // Relations must exist before the fill, because Llena only copies what the document holds
        // at that moment.
        AnadeRelaciones();
        Llena();
    }

    // Copies every relation into the grid in Casar mode; a fill also clears the wizard's list of
    // rows hidden since the previous fill.
    void Llena() { asistente->Pasa_TodosCasaCapitulo_Rejilla(rejilla, TModoRejilla::Casar); }

    // With a photo on the first relation and on the third.
    void LlenaConFotos() {
        Casas().DaCasaCapituloPosicion(0)->Imagen.Picture.setGraphic(platform::GraphicClass::Bitmap,
                                                                     Foto(0xFF0000FF));
        Casas().DaCasaCapituloPosicion(2)->Imagen.Picture.setGraphic(platform::GraphicClass::Bitmap,
                                                                     Foto(0xFF00FF00));
        // The grid shows only what the document held at its last fill, so the photos appear only
        // after this refill.
        Llena();
    }

    // As the user does: tick or clear "Ocultar anulados", then click an item of "Ver".
    void Filtra(Ver ver, bool ocultaAnulados = false) {
        // The box is set before the click, so the filter that the radio click applies already sees
        // the box's new state.
        asistente->OcultarAnuladosCheckBox->setChecked(ocultaAnulados);
        asistente->CapitulosRadioGroup->item(ver)->click();
    }

    // The items as the menu shows them.
    QStringList Menu(int columna, int fila) {
        // Opens RejillaPopupMenu on that cell and leaves it open; callers hide it.
        griddriver::rightClick(rejilla, columna, fila);
        QStringList textos;
        for (const QAction* accion : asistente->RejillaPopupMenu->actions())
            textos.append(menudriver::shownText(*accion));
        return textos;
    }

    void Elige(int columna, int fila, const QString& candidato) {
        griddriver::rightClick(rejilla, columna, fila);
        // Looks the item up by the candidate text, as the user reads it.
        QAction* accion = menudriver::item(*asistente->RejillaPopupMenu, candidato);
        // The menu is hidden before the check, so a failed assertion leaves no popup open;
        // ASSERT_NE only returns from this helper, and the test then goes on.
        asistente->RejillaPopupMenu->hide();
        ASSERT_NE(accion, nullptr) << candidato.toStdString();
        accion->trigger();
    }

    // Rebuilds the six relations and refills the grid.
    void Reinicia() {
        Casas().Nulo();
        AnadeRelaciones();
        Llena();
        // Empties the undo stack so each case of a table test counts its own undo entries from
        // zero.
        asistente->PilaDeshacer.clear();
    }

    // BC3, IFC, units and summary.
    QStringList Celdas(int fila) const {
        return {rejilla.cell(ColBC3, fila), rejilla.cell(ColIFC, fila), rejilla.cell(ColUnidades, fila),
                rejilla.cell(ColResumen, fila)};
    }

    // Bound after the RejillasDePrueba base has created asistente, because base classes are
    // constructed before members.
    platform::Grid& rejilla = *asistente->Rejilla_Casar;
};

TEST_F(RejillaCasar, PageTwoHasItsBarsGridAndHiddenDeveloperButtons) {
    auto* pagina = static_cast<QVBoxLayout*>(asistente->TabSheet3->layout());
    EXPECT_EQ(pagina->itemAt(0)->widget(), asistente->ToolBar1);
    EXPECT_EQ(qobject_cast<QLabel*>(pagina->itemAt(1)->widget())->text(),
              QStringLiteral("Relación de capítulos"));
    EXPECT_EQ(asistente->ToolBar1->height(), 41);
    EXPECT_TRUE(asistente->ToolBar1->actions().contains(asistente->UndoAction));
    EXPECT_TRUE(asistente->UndoAction->shortcut().isEmpty());
    EXPECT_EQ(asistente->PanelCasar->height(), 52);
    EXPECT_EQ(asistente->CapitulosRadioGroup->title(), QStringLiteral("Ver"));
    EXPECT_EQ(asistente->CapitulosRadioGroup->item(2)->text(), QStringLiteral("No coincidentes"));
    EXPECT_EQ(asistente->CapitulosRadioGroup->itemIndex(), 0);
    EXPECT_EQ(asistente->OcultarAnuladosCheckBox->text(), QStringLiteral("Ocultar anulados"));
    EXPECT_EQ(asistente->AnularDesanularTodosCheckBox->text(), QStringLiteral("Anular/Desanular todos"));
    for (const QPushButton* boton :
         {asistente->ImportaTXTButton, asistente->ImportaButtonButton, asistente->ExportaButton})
        EXPECT_TRUE(boton->isHidden()) << boton->text().toStdString();

    // Widths of the first six columns; every further column up to TotalColumnas is kept at width
    // 0, out of sight.
    const QList<int> anchos{32, 230, 230, 68, 40, 50};
    for (int columna = 0; columna < TotalColumnas; ++columna)
        EXPECT_EQ(rejilla.columnWidth(columna), columna < 6 ? anchos[columna] : 0) << columna;
    // Row 0 is the header row.
    EXPECT_EQ(rejilla.cell(ColResumen, 0), QStringLiteral("Texto Resumen"));
    EXPECT_EQ(rejilla.cell(ColItemsBC3, 0), QStringLiteral("U BC3"));
    EXPECT_EQ(rejilla.cell(ColLibre, 0), QString());
}

TEST_F(RejillaCasar, OnlyUnitsAndTheTwoBoxesAreEditedAndUnitsComeFromTheFive) {
    for (int columna = 0; columna < TotalColumnas; ++columna) {
        // ColAnula and ColAprobado are check-box cells, and with ColUnidades they are the only
        // editable ones.
        const bool caja = columna == ColAnula || columna == ColAprobado;
        EXPECT_EQ(rejilla.isReadOnly(columna, 1), !caja && columna != ColUnidades) << columna;
        EXPECT_EQ(rejilla.cellClass(columna, 1) == platform::CellClass::CheckBox, caja) << columna;
    }
    // Row 2 is relation B, so the combo box editor opened in the cell area starts on its unit
    // "m3".
    griddriver::doubleClick(rejilla, ColUnidades, 2);
    auto* lista = rejilla.cellArea()->findChild<QComboBox*>();
    ASSERT_NE(lista, nullptr);
    QStringList unidades;
    for (int i = 0; i < lista->count(); ++i)
        unidades.append(lista->itemText(i));
    EXPECT_EQ(unidades, (QStringList{QStringLiteral("Ud"), QStringLiteral("m"), QStringLiteral("m2"),
                                     QStringLiteral("m3"), QStringLiteral("Kg")}));
    EXPECT_EQ(lista->currentText(), QStringLiteral("m3"));
}

TEST(TransformaUnidades, NamesTheFiveUnitsWhateverTheirCaseAndNothingElse) {
    // Input and expected name: letter case and superscript digits are accepted, while surrounding
    // blanks, inner blanks and other spellings give empty text.
    const char* casos[][2] = {
        {"u", "Ud"},  {"UD", "Ud"}, {"Ud", "Ud"}, {"m", "m"},   {"ml", "m"},  {"ML", "m"},  {"m2", "m2"},
        {"m²", "m2"}, {"M²", "m2"}, {"m3", "m3"}, {"m³", "m3"}, {"kg", "Kg"}, {"KG", "Kg"}, {"", ""},
        {" m2", ""},  {"m2 ", ""},  {"t", ""},    {"ud.", ""},  {"M 2", ""},  {"m^2", ""},  {"unidad", ""},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TransformaUnidades(QString::fromUtf8(caso[0])), QString::fromUtf8(caso[1])) << caso[0];
}

TEST_F(RejillaCasar, TheFillShowsEveryRelationWithItsNormalisedUnit) {
    // Row 3 is the model-only X, so its BC3 cell is empty; row 2 is the budget-only B, so its IFC
    // cell is empty.
    EXPECT_EQ(Columna(rejilla, ColBC3), (QStringList{A, B, vacio, C, vacio, D}));
    EXPECT_EQ(Columna(rejilla, ColIFC), (QStringList{A, vacio, X, vacio, Y, D}));
    // "ud" and "kg" come out as "Ud" and "Kg", and rows without a unit stay empty.
    EXPECT_EQ(Columna(rejilla, ColUnidades),
              (QStringList{QStringLiteral("m2"), QStringLiteral("m3"), vacio, QStringLiteral("Ud"), vacio,
                           QStringLiteral("Kg")}));
    EXPECT_EQ(Columna(rejilla, ColLinea), QStringLiteral("1 2 3 4 5 6").split(u' '));
    // Relations 4 (C) and 6 (D) are the annulled ones.
    EXPECT_TRUE(rejilla.checked(ColAnula, 4) && rejilla.checked(ColAnula, 6));
    EXPECT_FALSE(rejilla.checked(ColAnula, 1));
    // A row's reference is the zero-based position of its relation in the document: row 3 shows
    // relation X at position 2.
    EXPECT_EQ(rejilla.reference(3), 2);
}

TEST_F(RejillaCasar, FiltersHideRowsByTheirSidesAndTheirAnnulment) {
    struct Caso {
        Ver ver;
        bool ocultaAnulados;
        QList<int> mostradas;
    };
    // Matched rows are 1 and 6, and annulled rows are 4 and 6; for example, "No coincidentes" with
    // annulled rows hidden leaves 2, 3 and 5.
    const Caso casos[] = {
        {Todos, false, {1, 2, 3, 4, 5, 6}},
        {Coincidentes, false, {1, 6}},
        {NoCoincidentes, false, {2, 3, 4, 5}},
        {Todos, true, {1, 2, 3, 5}},
        {Coincidentes, true, {1}},
        {NoCoincidentes, true, {2, 3, 5}},
    };
    for (const Caso& caso : casos) {
        Filtra(caso.ver, caso.ocultaAnulados);
        EXPECT_EQ(Mostradas(rejilla), caso.mostradas) << caso.ver << caso.ocultaAnulados;
    }
    // The last case left the box ticked; clearing it by a click refilters at once and shows
    // annulled row 4 again.
    asistente->OcultarAnuladosCheckBox->click();
    EXPECT_EQ(Mostradas(rejilla), (QList<int>{2, 3, 4, 5})) << "the box filters too";
}

TEST_F(RejillaCasar, TheReadBackMarksEveryRowTheFilterHidSinceTheFill) {
    Filtra(Coincidentes);
    Filtra(Todos);
    // The read back still marks relations 1 to 4 hidden, because it uses every row hidden since
    // the fill, not the rows hidden now.
    asistente->Pasa_Rejilla_TodosCasaCapitulo();
    QList<bool> ocultas;
    for (int i = 0; i < Casas().DaTotal(); ++i)
        ocultas.append(Casas().DaCasaCapituloPosicion(i)->Oculto);
    EXPECT_EQ(ocultas, (QList<bool>{false, true, true, true, true, false}));
    // The read back does not hide the grid rows again.
    EXPECT_EQ(Mostradas(rejilla).size(), 6);

    // A refill clears that record, so a second read back marks nothing.
    Llena();
    asistente->Pasa_Rejilla_TodosCasaCapitulo();
    EXPECT_FALSE(Casas().DaCasaCapituloPosicion(1)->Oculto) << "a fill empties the hidden-row list";
}

TEST_F(RejillaCasar, AnnulAllTicksHiddenRowsTooAndLeavesTheFilterAsItWas) {
    // Only row 1 is shown here.
    Filtra(Coincidentes, true);
    // The box ticks all six rows, including hidden ones, without refiltering, so row 1 stays shown
    // although it is now annulled in the grid.
    asistente->AnularDesanularTodosCheckBox->click();
    for (int fila = 1; fila <= 6; ++fila)
        EXPECT_TRUE(rejilla.checked(ColAnula, fila)) << fila;
    EXPECT_EQ(Mostradas(rejilla), (QList<int>{1}));
    EXPECT_FALSE(Casas().DaCasaCapituloPosicion(0)->Anulado) << "the document waits for the read back";

    // Once read back, every relation is annulled and the filter that is on hides all six rows.
    asistente->Pasa_Rejilla_TodosCasaCapitulo();
    EXPECT_TRUE(Casas().DaCasaCapituloPosicion(0)->Anulado && Casas().DaCasaCapituloPosicion(1)->Anulado);
    EXPECT_TRUE(Mostradas(rejilla).isEmpty());

    // A second click clears the boxes on every row.
    asistente->AnularDesanularTodosCheckBox->click();
    for (int fila = 1; fila <= 6; ++fila)
        EXPECT_FALSE(rejilla.checked(ColAnula, fila)) << fila;
}

TEST_F(RejillaCasar, TheMenuOffersTheShownUnpairedCodesOfTheOtherSide) {
    struct Caso {
        const char* que;
        bool ocultaAnulados;
        int columna;
        int fila;
        QStringList candidatos;
    };
    // A candidate is a shown code in the same column on a row whose other side is empty: for B's
    // empty IFC these are X and Y. With annulled rows hidden, C's row 4 is hidden, so only B
    // remains for X.
    const Caso casos[] = {
        {"the empty IFC cell of a budget-only row", false, ColIFC, 2, {X, Y}},
        {"the empty BC3 cell of a model-only row", false, ColBC3, 3, {B, C}},
        {"hidden rows are no candidates", true, ColBC3, 5, {B}},
        {"a cell that is not empty", false, ColIFC, 1, {}},
        {"a column that holds no codes", false, ColResumen, 3, {}},
    };
    for (const Caso& caso : casos) {
        Filtra(Todos, caso.ocultaAnulados);
        EXPECT_EQ(Menu(caso.columna, caso.fila), caso.candidatos) << caso.que;
        asistente->RejillaPopupMenu->hide();
    }
    // Opening the menu never pushes an undo entry.
    EXPECT_TRUE(asistente->PilaDeshacer.empty());
}

TEST_F(RejillaCasar, ChoosingACandidateMovesItsCodeAndForABudgetCodeItsUnitAndSummary) {
    struct Caso {
        int columna;
        int fila;
        int candidata;
        QStringList clicada;  // BC3, IFC, units and summary of the clicked row afterwards
        QStringList restante; // the same of the candidate's row
    };
    const QString ud = QStringLiteral("Ud"), m3 = QStringLiteral("m3"), puerta = QStringLiteral("Puerta C");
    // Choosing C for X's BC3 cell moves C together with its unit and summary, and row 4 keeps that
    // unit and summary. Choosing Y for B's IFC cell leaves row 5 blank.
    const Caso casos[] = {
        {ColBC3, 3, 4, {C, X, ud, puerta}, {vacio, vacio, ud, puerta}},
        {ColIFC, 2, 5, {B, Y, m3, QStringLiteral("Losa B")}, {vacio, vacio, vacio, vacio}},
    };
    for (const Caso& caso : casos) {
        Reinicia();
        // Read back first, so the snapshot matches what the grid shows.
        asistente->Pasa_Rejilla_TodosCasaCapitulo();
        const QStringList antes = Fotografia();
        // The candidate is named by the text in the candidate row's cell.
        Elige(caso.columna, caso.fila, rejilla.cell(caso.columna, caso.candidata));
        EXPECT_EQ(Celdas(caso.fila), caso.clicada) << caso.columna;
        EXPECT_EQ(Celdas(caso.candidata), caso.restante) << caso.columna;
        // One re-pairing pushes exactly one undo entry, which holds the document as it was before.
        ASSERT_EQ(asistente->PilaDeshacer.size(), 1u);
        EXPECT_EQ(Fotografia(*asistente->PilaDeshacer[0]), antes);
    }
}

// A menu takes "&" for the mark of a shortcut key: the code "X&Y" showed as "XY".
TEST_F(RejillaCasar, ACodeWithAmpersandsIsOfferedAndChosenAsItIsWritten) {
    // Ampersands in the middle, doubled, and at the end of a code.
    for (const char* ifc : {"01 | 02 | X&Y", "01 | 02 | &&", "01 | 02 | Z&"}) {
        const QString codigo = QString::fromUtf8(ifc);
        Reinicia();
        Anade("", ifc, "", "");
        Llena();
        // The new model-only relation is row 7, so its code is offered after X and Y.
        EXPECT_EQ(Menu(ColIFC, 2), (QStringList{X, Y, codigo}));
        const QAction* accion = menudriver::item(*asistente->RejillaPopupMenu, codigo);
        ASSERT_NE(accion, nullptr) << ifc;
        // Qt derives iconText from the action text by dropping shortcut marks, so equality shows
        // that the code's ampersands survive that reading.
        EXPECT_EQ(accion->iconText(), codigo) << "as Qt reads the item";
        asistente->RejillaPopupMenu->hide();
        // Chosen by its written text, the code lands in the cell unchanged.
        Elige(ColIFC, 2, codigo);
        EXPECT_EQ(rejilla.cell(ColIFC, 2), codigo);
    }
}

// Under "No coincidentes" the first re-pairing makes a matched row that the second one's read back
// hides: the second must still act on the relations the user clicked.
TEST_F(RejillaCasar, TwoRePairingsActOnTheClickedRelationsAndTwoUndosBringBackTheDocument) {
    LlenaConFotos();
    // Rows 1 and 6 are hidden from here on.
    Filtra(NoCoincidentes);
    asistente->Pasa_Rejilla_TodosCasaCapitulo();
    const QStringList original = Fotografia();

    // Pairs B with X, so row 2 becomes matched and row 3 is left empty.
    Elige(ColIFC, 2, X);
    asistente->Pasa_Rejilla_TodosCasaCapitulo();
    const QStringList tras1 = Fotografia();
    // Moves C from row 4 onto Y's row 5, which carries over its unit "Ud" and summary.
    Elige(ColBC3, 5, C);
    EXPECT_EQ(Celdas(2), (QStringList{B, X, QStringLiteral("m3"), QStringLiteral("Losa B")}));
    EXPECT_EQ(Celdas(5), (QStringList{C, Y, QStringLiteral("Ud"), QStringLiteral("Puerta C")}));
    EXPECT_EQ(Celdas(4).mid(0, 2), (QStringList{vacio, vacio}));
    EXPECT_EQ(Columna(rejilla, ColBC3), (QStringList{A, B, vacio, vacio, C, D}));

    // The first undo restores the document read back after the first re-pairing.
    asistente->UndoActionExecute();
    EXPECT_EQ(Fotografia(), tras1);
    EXPECT_EQ(Columna(rejilla, ColIFC), (QStringList{A, X, vacio, vacio, Y, D}));
    // The second undo, reached through the action, restores the starting document and empties the
    // stack.
    asistente->UndoAction->trigger();
    EXPECT_EQ(Fotografia(), original);
    EXPECT_TRUE(asistente->PilaDeshacer.empty());
    EXPECT_EQ(Columna(rejilla, ColIFC), (QStringList{A, vacio, X, vacio, Y, D}));
    // Row 3's relation X had a photo, and the undo brings its text back.
    EXPECT_NE(Columna(rejilla, ColFotoTexto)[2], vacio);
    EXPECT_EQ(Mostradas(rejilla).size(), 6) << "an undo fills the grid without the filter";
}

// Each re-pairing reads the grid back and keeps an undo copy of the whole document, and a real job
// holds thousands of relations and hundreds of photos: a relation the user did not change stays
// one object, shared by the document and its undo copies, and no photo's pixels are decoded again.
TEST_F(RejillaCasar, RePairingsAndUndosKeepOneCopyOfWhatTheyDoNotChange) {
    LlenaConFotos();
    asistente->Pasa_Rejilla_TodosCasaCapitulo();
    // Pointers of the relation objects, in document order, so the tests can compare identity as
    // well as content.
    const auto relaciones = [](const TTodosCasaCapitulo& casas) {
        QList<const TCasaCapitulo*> todas;
        for (int i = 0; i < casas.DaTotal(); ++i)
            todas.append(casas.DaCasaCapituloPosicion(i));
        return todas;
    };
    // Cache keys of the photo images; an unchanged key means the same image data, not pixels
    // decoded again.
    const auto pixeles = [&] {
        QList<qint64> claves;
        for (const TCasaCapitulo* casa : relaciones(Casas()))
            claves.append(casa->Imagen.Picture.image().cacheKey());
        return claves;
    };
    const QList<const TCasaCapitulo*> antes = relaciones(Casas());
    const QList<qint64> fotos = pixeles();
    const QStringList original = Fotografia();
    // A read back with nothing changed keeps every relation object.
    asistente->Pasa_Rejilla_TodosCasaCapitulo();
    EXPECT_EQ(relaciones(Casas()), antes);

    Elige(ColIFC, 2, X);
    // The undo copy refers to the same relation objects the document held before the change.
    EXPECT_EQ(relaciones(asistente->PilaDeshacer.back()->TodosCasaCapitulo), antes);
    asistente->Pasa_Rejilla_TodosCasaCapitulo();
    const QList<const TCasaCapitulo*> tras = relaciones(Casas());
    // Only the two relations the re-pairing touched (positions 1 and 2) are new objects after the
    // read back.
    for (const int i : {0, 3, 4, 5})
        EXPECT_EQ(tras[i], antes[i]) << "relation " << i;
    for (const int i : {1, 2})
        EXPECT_NE(tras[i], antes[i]) << "relation " << i;
    EXPECT_EQ(pixeles(), fotos);

    // Relation 0 is shared with the undo copy; the undo below must still bring back the original
    // Numero and the original objects.
    Casas().DaCasaCapituloPosicion(0)->Numero = 42;
    asistente->UndoActionExecute();
    EXPECT_EQ(Fotografia(), original) << "the undo copy saw a change of the document";
    EXPECT_EQ(relaciones(Casas()), antes);
    EXPECT_EQ(pixeles(), fotos);
}

// A damaged photo of the work file shows as none, but it is the user's: re-pairings, read backs and
// undos carry its text as they carry any photo, for the next save to write it back.
TEST_F(RejillaCasar, APhotoThatIsNoPictureTravelsWithItsRelationThroughRePairingsAndUndos) {
    // Two photo texts that the relations hold but that read as no picture.
    const QString danadas[] = {QStringLiteral("QUFaAAAAAAAA"), QStringLiteral("bm8=")};
    Casas().DaCasaCapituloPosicion(0)->Imagen.LeeTextoFoto(danadas[0]);
    Casas().DaCasaCapituloPosicion(1)->Imagen.LeeTextoFoto(danadas[1]);
    Llena();
    const auto textos = [this] {
        QStringList fotos;
        const TTodosCasaCapitulo& casas =
            std::as_const(*this).asistente->EstructuraCompleta->TodosCasaCapitulo;
        for (int i = 0; i < casas.DaTotal(); ++i) {
            const TImagen& foto = casas.DaCasaCapituloPosicion(i)->Imagen;
            // Only an unreadable photo contributes its stored text; every other photo gives empty
            // text, so the list tracks the damaged ones alone.
            fotos.append(foto.EsIlegible() ? foto.DaTextoBitmap().Texto : QString());
        }
        return fotos;
    };
    const QStringList original{danadas[0], danadas[1], vacio, vacio, vacio, vacio};
    asistente->Pasa_Rejilla_TodosCasaCapitulo();
    EXPECT_EQ(textos(), original);

    Elige(ColIFC, 2, X);
    // The grid's photo text column carries the damaged texts through the re-pairing.
    EXPECT_EQ(Columna(rejilla, ColFotoTexto).mid(0, 2), (QStringList{danadas[0], danadas[1]}));
    asistente->Pasa_Rejilla_TodosCasaCapitulo();
    EXPECT_EQ(textos(), original) << "the photos stay with their relations";
    EXPECT_EQ(Celdas(2).mid(0, 2), (QStringList{B, X}));
    asistente->UndoActionExecute();
    EXPECT_EQ(textos(), original);
    EXPECT_EQ(Columna(rejilla, ColIFC), (QStringList{A, vacio, X, vacio, Y, D}));
}

TEST_F(RejillaCasar, ADragExchangesTheDraggedColumnOfTheDraggedRelationsOnly) {
    struct Caso {
        const char* que;
        Ver ver;
        int columna;
        int desde;
        int hasta;
        QStringList bc3;
        QStringList ifc;
    };
    // A drag exchanges the dragged column between the start and end rows only: B's row 2 and the
    // empty row 5 swap their BC3 codes, and rows 3 and 4 keep theirs.
    const Caso casos[] = {
        {"by IFC, rows 1 and 6 hidden",
         NoCoincidentes,
         ColIFC,
         3,
         2,
         {A, B, vacio, C, vacio, D},
         {A, X, vacio, vacio, Y, D}},
        {"by BC3, rows 2 to 5 hidden",
         Coincidentes,
         ColBC3,
         1,
         6,
         {D, B, vacio, C, vacio, A},
         {A, vacio, X, vacio, Y, D}},
        {"downwards past hidden rows",
         NoCoincidentes,
         ColBC3,
         2,
         5,
         {A, vacio, vacio, C, B, D},
         {A, vacio, X, vacio, Y, D}},
    };
    for (const Caso& caso : casos) {
        Reinicia();
        Filtra(caso.ver);
        asistente->Pasa_Rejilla_TodosCasaCapitulo();
        const QStringList antes = Fotografia();
        // Units stay with their rows, because only the dragged code column is exchanged.
        const QStringList unidades = Columna(rejilla, ColUnidades);

        griddriver::dragRow(rejilla, caso.columna, caso.desde, caso.hasta);
        EXPECT_EQ(Columna(rejilla, ColBC3), caso.bc3) << caso.que;
        EXPECT_EQ(Columna(rejilla, ColIFC), caso.ifc) << caso.que;
        EXPECT_EQ(Columna(rejilla, ColUnidades), unidades) << caso.que;
        // After a drag, all six rows are shown, whatever filter was on.
        EXPECT_EQ(Mostradas(rejilla).size(), 6) << caso.que;
        // One drag pushes one undo entry, which holds the document as it was before.
        ASSERT_EQ(asistente->PilaDeshacer.size(), 1u) << caso.que;
        EXPECT_EQ(Fotografia(*asistente->PilaDeshacer[0]), antes) << caso.que;
    }
}

TEST_F(RejillaCasar, ADragGivenUpOrNotByACodeChangesNothingAndTheNextOneWorks) {
    Filtra(NoCoincidentes);
    const QStringList bc3 = Columna(rejilla, ColBC3), ifc = Columna(rejilla, ColIFC);
    const QPoint desde = griddriver::centre(rejilla, ColIFC, 3);
    const QPoint encabezado(desde.x(), -5), fuera(rejilla.cellArea()->width() + 30, desde.y());
    // A drag ending on its own row, above the header, or to the right of the cell area does
    // nothing.
    for (const QPoint& hasta : {desde + QPoint(0, 4), encabezado, fuera})
        griddriver::drag(rejilla, ColIFC, 3, hasta);
    // Resumen holds no codes, so dragging by it does nothing either.
    griddriver::dragRow(rejilla, ColResumen, 3, 2);
    EXPECT_TRUE(asistente->PilaDeshacer.empty());
    EXPECT_EQ(Columna(rejilla, ColBC3), bc3);
    EXPECT_EQ(Columna(rejilla, ColIFC), ifc);
    // The filter from the start is still in force.
    EXPECT_EQ(Mostradas(rejilla), (QList<int>{2, 3, 4, 5}));

    // The aborted drags leave no state behind: this one exchanges rows 3 and 2 and pushes its undo
    // entry.
    griddriver::dragRow(rejilla, ColIFC, 3, 2);
    EXPECT_EQ(asistente->PilaDeshacer.size(), 1u);
    EXPECT_EQ(rejilla.cell(ColIFC, 2), X);
}

TEST_F(RejillaCasar, ABorderDragStopsAt30AndColumnsOutOfSightStayThere) {
    // Asking for width 10 stops at 30.
    griddriver::dragColumnBorder(rejilla, ColResumen, 10);
    EXPECT_EQ(rejilla.columnWidth(ColResumen), 30);
    for (int columna = ColMedicionBC3; columna < TotalColumnas; ++columna)
        EXPECT_EQ(rejilla.columnWidth(columna), 0) << columna;
}

TEST_F(RejillaCasar, NumbersSurviveFillsAndReadBacksExactly) {
    // The relation appended here is the seventh, at position 6.
    const QList<float> numeros = Numeros(AnadeConNumeros());
    // Four rounds of fill and read back must return every number bit for bit.
    for (int vuelta = 0; vuelta < 4; ++vuelta) {
        Llena();
        asistente->Pasa_Rejilla_TodosCasaCapitulo();
    }
    const TCasaCapitulo& leida = *Casas().DaCasaCapituloPosicion(6);
    EXPECT_EQ(Numeros(leida), numeros);
    // The read back numbers it 7, the line of its row.
    EXPECT_EQ(leida.Numero, 7);
}

TEST_F(RejillaCasar, AnEmptyListLeavesTheHeaderRowAlone) {
    Casas().Nulo();
    // The grid keeps only its header row.
    Llena();
    EXPECT_EQ(rejilla.rowCount(), 1);
    EXPECT_EQ(rejilla.cell(ColBC3, 0), QStringLiteral("BC3"));
    Filtra(Coincidentes, true);
    // Filtering and reading back an empty grid leaves the document empty and shows only the
    // header.
    asistente->Pasa_Rejilla_TodosCasaCapitulo();
    EXPECT_EQ(Casas().DaTotal(), 0);
    EXPECT_EQ(rejilla.shownRowCount(), 1);
}

} // namespace
