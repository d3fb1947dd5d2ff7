/*
 * Tests page four of the wizard, whose buttons each turn to page five and draw a pie chart, and
 * the button that saves that chart as an image. The fixture builds a viewer model of a project
 * with four walls, and the wizard object asistente comes from the RejillasDePrueba base. mensajes
 * records every message and dialog, and its saveFileAnswer stands for the path the user picks.
 * Each chart test compares the drawn TDiagramaTarta with the chart function run on the same
 * document. Other tests check that slice labels fit and that saved files hold the drawn picture.
 */
#include "platform/RecordingMessageService.h"
#include "tests/wizard/DocumentoDePrueba.h"
#include "tests/wizard/RejillasDePrueba.h"
#include "wizard/GraficaTarta.h"
#include "wizard/GraficasTarta.h"

#include <QChart>
#include <QCheckBox>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImageReader>
#include <QLegend>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Boton = QPushButton* TMensurix_Wizard_Formulario::*;
using Grafica = std::function<TDiagramaTarta(const TEstructuraCompletaCasaCapitulo&, bool todos)>;

struct BotonGrafica {
    const char* nombre;
    Boton boton;
    Grafica grafica;
};

// Every button that draws a chart and the chart it draws; the model has 4 elements.
const BotonGrafica BotonesGrafica[] = {
    {"IFC_vs_TotalIFCButton", &TMensurix_Wizard_Formulario::IFC_vs_TotalIFCButton,
     [](const auto& documento, bool) { return GeneraMatcheados_vs_TotalIFC(4, documento); }},
    {"NumerodeunidadesdeobramatcheadasButton",
     &TMensurix_Wizard_Formulario::NumerodeunidadesdeobramatcheadasButton,
     [](const auto& documento, bool todos) { return NumerodeunidadesdeObraMatcheadas(documento, todos); }},
    {"ImporteMatcheado_vs_TotalButton", &TMensurix_Wizard_Formulario::ImporteMatcheado_vs_TotalButton,
     [](const auto& documento, bool) { return ImporteMatcheado_vs_Total(documento); }},
    {"RelacionButton", &TMensurix_Wizard_Formulario::RelacionButton,
     [](const auto& documento, bool todos) { return GeneraHistograma(todos, documento); }},
    {"NumeroElementosConCodigoMedicionButton",
     &TMensurix_Wizard_Formulario::NumeroElementosConCodigoMedicionButton,
     [](const auto& documento, bool) { return NumeroElementosConCodigoMedicion(documento); }},
    {"NumeroElementosButton", &TMensurix_Wizard_Formulario::NumeroElementosButton,
     [](const auto& documento, bool) { return NumeroElementosConCodigoMedicion(documento); }},
    {"Button1", &TMensurix_Wizard_Formulario::Button1,
     [](const auto& documento, bool) { return GeneraMatcheados(TModoMatcheados::SobreIFC, documento); }},
    {"Button6", &TMensurix_Wizard_Formulario::Button6,
     [](const auto& documento, bool) { return GeneraMatcheados(TModoMatcheados::SobreBC3, documento); }},
};

// Counts distinct pixel colours, so that a blank or single-colour image can be told apart from a
// drawn chart.
qsizetype Colores(const QImage& imagen) {
    QSet<QRgb> colores;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            colores.insert(imagen.pixel(x, y));
    return colores.size();
}

class PaginaInformes : public ::testing::Test, public RejillasDePrueba {
protected:
    // An IfcProject root with id 1 and four IfcWall elements with ids 10 to 13 make the four
    // elements that GeneraMatcheados_vs_TotalIFC is given.
    PaginaInformes() : RejillasDePrueba(4) {
        testviewer::Model& modelo = testviewer::model();
        modelo.addRoot(1, "IfcProject");
        for (viewer::ObjectId id = 10; id < 14; ++id)
            modelo.addChild(1, id, "IfcWall").element();
    }

    // Six relations of every kind, a matched one approved with its numbers, and a budget total.
    void LlenaDocumento() {
        AnadeRelaciones();
        // Row 0 gets 3 IFC entities, which the first chart shows as 3 of the 4 elements. Row 5 is
        // approved as well.
        TCasaCapitulo& casa = *Casas().DaCasaCapituloPosicion(0);
        casa.Aprobado = true;
        casa.EntidadesIFC = 3;
        casa.TotalItemsBC3 = 2;
        casa.PrecioBC3 = 10;
        casa.MedicionIFC = 7;
        Casas().DaCasaCapituloPosicion(5)->Aprobado = true;
        asistente->EstructuraCompleta->ImporteTotalBC3 = 200;
    }

    void Pulsa(Boton boton) {
        (asistente.get()->*boton)->click();
        // Lets anything the click queued run before the test reads the page or the chart.
        QCoreApplication::processEvents();
    }

    int Pagina() const { return asistente->PrincipalPageControl->currentIndex(); }
    const TDiagramaTarta& Dibujado() const { return asistente->TMSFNCChart1->Diagrama(); }

    // The recorded dialog answers with a path in the temporary folder, and that same path is
    // returned for reading back.
    QString GrabaImagen(const QString& nombre) {
        mensajes.saveFileAnswer = carpeta.filePath(nombre);
        asistente->SalvarImagenButton->click();
        return mensajes.saveFileAnswer;
    }

    // Each slice's annotation is drawn whole by a label on show, inside the plot area and off the
    // legend.
    void EsperaEtiquetasEnteras(const char* grafica) const {
        const QChart& dibujo = *asistente->TMSFNCChart1->chart();
        // The plot area is mapped to scene coordinates so that it can be compared with the labels'
        // scene rectangles. A hidden legend gives an empty rectangle that intersects nothing.
        const QRectF area = dibujo.mapRectToScene(dibujo.plotArea());
        const QRectF leyenda = dibujo.legend()->isVisible() ? dibujo.legend()->sceneBoundingRect() : QRectF();
        QList<const QGraphicsTextItem*> textos;
        for (const QGraphicsItem* item : dibujo.scene()->items()) {
            const auto* texto = qgraphicsitem_cast<const QGraphicsTextItem*>(item);
            if (texto && texto->isVisible())
                textos.append(texto);
        }
        // A label cut short no longer equals its annotation, so the exact text match fails for it.
        // Each label found is removed, so two slices with the same text need two labels.
        for (const TPorcionTarta& porcion : Dibujado().Porciones) {
            const auto hallado = std::ranges::find_if(textos, [&](const QGraphicsTextItem* texto) {
                return texto->toPlainText() == porcion.Anotacion;
            });
            ASSERT_NE(hallado, textos.end())
                << grafica << ": \"" << porcion.Anotacion.toStdString() << "\" is cut short or left out";
            const QRectF etiqueta = (*hallado)->sceneBoundingRect();
            EXPECT_TRUE(area.contains(etiqueta)) << grafica << ": " << porcion.Anotacion.toStdString();
            EXPECT_FALSE(etiqueta.intersects(leyenda)) << grafica << ": " << porcion.Anotacion.toStdString();
            textos.erase(hallado);
        }
    }

    platform::RecordingMessageService mensajes;
    // Saved images go here, and QTemporaryDir deletes the folder along with the fixture.
    QTemporaryDir carpeta;
};

TEST_F(PaginaInformes, PageFourHoldsItsButtonsWhereTheLayoutPutsThem) {
    struct Caso {
        Boton boton;
        const char* texto;
        QPoint posicion;
        bool visible;
    };
    const Caso casos[] = {
        {&TMensurix_Wizard_Formulario::IFC_vs_TotalIFCButton,
         "Número de elementos matcheados vs total (1)",
         {48, 145},
         true},
        {&TMensurix_Wizard_Formulario::NumerodeunidadesdeobramatcheadasButton,
         "Numero de unidades de obra “matcheadas” (2)",
         {48, 201},
         true},
        {&TMensurix_Wizard_Formulario::ImporteMatcheado_vs_TotalButton,
         "Importe “matcheado” vs Total (3)",
         {48, 256},
         true},
        {&TMensurix_Wizard_Formulario::PorcentajeTrazabilidadButton,
         "Porcentaje de trazabilidad (4/5)",
         {528, 145},
         true},
        {&TMensurix_Wizard_Formulario::InformeExcelcompletoButton,
         "Informe Excel completo",
         {528, 201},
         true},
        {&TMensurix_Wizard_Formulario::RelacionButton, "Relaciones (*)", {600, 396}, true},
        {&TMensurix_Wizard_Formulario::NumeroElementosConCodigoMedicionButton,
         "Número elementos con código de medición",
         {320, 353},
         false},
        {&TMensurix_Wizard_Formulario::Button1, "Elementos 'matcheados' sobre IFC", {320, 400}, false},
        {&TMensurix_Wizard_Formulario::Button6, "Elementos 'matcheados' sobre BC3", {320, 306}, false},
    };
    for (const Caso& c : casos) {
        const QPushButton& boton = *(asistente.get()->*c.boton);
        EXPECT_EQ(boton.text(), QString::fromUtf8(c.texto));
        // Every button has the same 241 by 41 size, and only the top-left corner differs.
        EXPECT_EQ(boton.geometry(), QRect(c.posicion, QSize(241, 41))) << c.texto;
        // The three buttons expected hidden still have their text, place and parent checked.
        EXPECT_EQ(boton.isVisible(), c.visible) << c.texto;
        EXPECT_EQ(boton.parentWidget(), asistente->TabSheet5) << c.texto;
    }
    EXPECT_EQ(asistente->TodosCheckBox->text(), QStringLiteral("Todos"));
    EXPECT_EQ(asistente->TodosCheckBox->geometry(), QRect(320, 213, 97, 17));
    EXPECT_FALSE(asistente->TodosCheckBox->isChecked());
    EXPECT_FALSE(asistente->NumeroElementosButton->isVisible());
    EXPECT_EQ(asistente->SalvarImagenButton->text(), QStringLiteral("Grabar imagen"));
    EXPECT_EQ(asistente->SalvarImagenButton->geometry(), QRect(32, 16, 113, 25));
    EXPECT_EQ(asistente->PanelGraficas->height(), 52);
}

// "Todos" matters to the two charts that count annulled relations; the others ignore it.
TEST_F(PaginaInformes, EveryChartButtonTurnsToPageFiveAndDrawsItsChartOfTheDocument) {
    LlenaDocumento();
    for (const bool todos : {false, true}) {
        asistente->TodosCheckBox->setChecked(todos);
        for (const BotonGrafica& b : BotonesGrafica) {
            // Each click starts from page four, so that every button's move to page five is seen.
            asistente->PrincipalPageControl->setCurrentIndex(4);
            Pulsa(b.boton);
            EXPECT_EQ(Pagina(), 5) << b.nombre;
            EXPECT_EQ(Dibujado(), b.grafica(*asistente->EstructuraCompleta, todos))
                << b.nombre << " " << todos;
        }
    }
    asistente->AnteriorButton->click();
    EXPECT_EQ(Pagina(), 4);
    Pulsa(&TMensurix_Wizard_Formulario::IFC_vs_TotalIFCButton);
    // The approved row has 3 IFC entities out of the 4 walls, and 3 / 4 gives 75.0%.
    EXPECT_EQ(Dibujado().Porciones[0].Anotacion, QStringLiteral("Elementos 'matcheados' 75.0%"))
        << "3 of the model's 4 elements";
}

// Qt cuts short a label that passes the plot area's side, and leaves out one that passes its top
// or bottom. At the wizard's size the labels of every chart show whole, and so do the amounts of
// the example with its rows 1, 2 and 6 approved, a negative amount and those of a large budget.
TEST_F(PaginaInformes, EverySliceLabelShowsWholeAtTheWizardsSize) {
    LlenaDocumento();
    for (const bool todos : {false, true}) {
        asistente->TodosCheckBox->setChecked(todos);
        for (const BotonGrafica& b : BotonesGrafica) {
            Pulsa(b.boton);
            EsperaEtiquetasEnteras(b.nombre);
        }
    }
    struct Importes {
        const char* nombre;
        double total;
        float precio;
        float cantidad;
    };
    // Ordinary, negative (medición -1000) and nine-digit budget amounts give annotations of
    // different lengths and a minus sign to fit.
    const Importes casos[] = {
        {"the example's amounts", 12289.05, 6205.79F, 1},
        {"a negative amount", 12289.05, 59.91526F, -1000},
        {"a large budget's amounts", 987654321.5, 123456.79F, 1000},
    };
    // Only row 0's price and user measurement change between cases, along with the budget total.
    TCasaCapitulo& aprobada = *Casas().DaCasaCapituloPosicion(0);
    for (const Importes& c : casos) {
        asistente->EstructuraCompleta->ImporteTotalBC3 = c.total;
        aprobada.PrecioBC3 = c.precio;
        aprobada.MedicionUsuario = c.cantidad;
        Pulsa(&TMensurix_Wizard_Formulario::ImporteMatcheado_vs_TotalButton);
        ASSERT_EQ(Dibujado().Porciones.size(), 2) << c.nombre;
        EsperaEtiquetasEnteras(c.nombre);
    }
}

// The dialog offers JPEG, but the name decides; it opens on the name chosen last.
TEST_F(PaginaInformes, GrabarImagenWritesTheChartAsDrawn) {
    LlenaDocumento();
    Pulsa(&TMensurix_Wizard_Formulario::RelacionButton);
    const QString png = GrabaImagen(QStringLiteral("tarta.png"));
    // The dialog is asked once, with a JPEG filter and extension. The name typed still picks PNG,
    // as the format read back shows.
    ASSERT_EQ(mensajes.saveRequests.size(), 1);
    EXPECT_EQ(mensajes.saveRequests[0].filter, QStringLiteral("JPEG  (*.jpg)|*.jpg"));
    EXPECT_EQ(mensajes.saveRequests[0].defaultExtension, QStringLiteral("jpg"));
    QImageReader lector(png);
    EXPECT_EQ(lector.format(), QByteArray("png"));
    // Both images are brought to ARGB32, so that only their pixels are compared.
    EXPECT_EQ(lector.read().convertToFormat(QImage::Format_ARGB32),
              asistente->TMSFNCChart1->DaImagen().convertToFormat(QImage::Format_ARGB32));

    GrabaImagen(QStringLiteral("tarta.jpg"));
    // The second dialog opens on the PNG path saved before.
    EXPECT_EQ(mensajes.saveRequests[1].initialPath, png);
    EXPECT_EQ(QImageReader(carpeta.filePath(QStringLiteral("tarta.jpg"))).format(), QByteArray("jpeg"));
    EXPECT_TRUE(mensajes.messagesShown.isEmpty());
}

TEST_F(PaginaInformes, AnImageThatCannotBeWrittenIsSaidAndACancelDoesNothing) {
    Pulsa(&TMensurix_Wizard_Formulario::RelacionButton);
    // The folder no-existe is never created, so the write fails and the message names the path.
    const QString perdida = GrabaImagen(QStringLiteral("no-existe/tarta.jpg"));
    EXPECT_EQ(mensajes.messagesShown, QStringList{QStringLiteral("No se pudo grabar la imagen :") + perdida});
    EXPECT_EQ(Pagina(), 5);

    mensajes.messagesShown.clear();
    // An empty answer is how the recorded dialog cancels. Nothing is shown and the folder stays
    // empty, with no no-existe created.
    mensajes.saveFileAnswer.clear();
    asistente->SalvarImagenButton->click();
    EXPECT_TRUE(mensajes.messagesShown.isEmpty());
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

// With no relations and no budget total the charts still draw, zero slices and all, and save.
TEST_F(PaginaInformes, AllChartsRenderAndSaveOnAnEmptyDocument) {
    // LlenaDocumento is not called, so the document has no relations and no budget total.
    for (const BotonGrafica& b : BotonesGrafica) {
        asistente->PrincipalPageControl->setCurrentIndex(4);
        Pulsa(b.boton);
        // QImage loads the file back from the path the dialog answered.
        const QImage imagen(GrabaImagen(QString::fromLatin1(b.nombre) + QStringLiteral(".jpg")));
        ASSERT_FALSE(imagen.isNull()) << b.nombre;
        // The saved image has the chart widget's own size.
        EXPECT_EQ(imagen.size(), asistente->TMSFNCChart1->size()) << b.nombre;
        EXPECT_GT(Colores(imagen), 2) << b.nombre << ": a title and a frame at least";
    }
    EXPECT_TRUE(mensajes.messagesShown.isEmpty());
}

} // namespace
