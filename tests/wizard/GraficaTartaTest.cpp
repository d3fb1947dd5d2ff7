/*
 * Checks that TGraficaTarta turns a TDiagramaTarta description into a Qt pie chart, covering slice
 * values, colours, labels, legend texts, start angle, pie size, legend placement, and unusual or
 * missing values. The fixture shows a 1400 by 900 widget and processes events after each drawing,
 * so Qt has laid out the chart before any geometry is read. Each test draws through Dibuja and
 * inspects the single pie series that Serie finds on the chart.
 */
#include "wizard/GraficaTarta.h"

#include "tests/wizard/DocumentoDePrueba.h"

#include <QChart>
#include <QCoreApplication>
#include <QLegend>
#include <QLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Three slices with the legend at the bottom right and the other settings left at their defaults;
// each annotation is the bare count.
const TDiagramaTarta Tres{QStringLiteral("Relaciones"),
                          {{QStringLiteral("Solo BC3"), 2, ColorAzul, QStringLiteral("2")},
                           {QStringLiteral("Solo IFC"), 1, ColorRojo, QStringLiteral("1")},
                           {QStringLiteral("Ambos"), 5, ColorVerde, QStringLiteral("5")}},
                          {{}, {}, {}, {}, TPosicionLeyenda::AbajoDerecha},
                          {}};

// A 60/40 split with the settings the layout test measures: a 400-pixel pie, start angle 90, a
// 75-pixel margin and the legend at the top left.
const TDiagramaTarta Dos{QStringLiteral("Importe"),
                         {{QStringLiteral("Resto"), 600, ColorAzul, QStringLiteral("Resto 60.0%")},
                          {QStringLiteral("Aprobado"), 400, ColorRojo, QStringLiteral("Aprobado 40.0%")}},
                         {400, false, 90, 75, TPosicionLeyenda::ArribaIzquierda},
                         {}};

class GraficaTarta : public ::testing::Test {
protected:
    // Showing the widget and processing events before any test gives the chart a real plot area
    // for the layout test to read.
    GraficaTarta() {
        grafica.resize(1400, 900);
        grafica.show();
        QCoreApplication::processEvents();
    }

    // Processing events after each drawing lets the plot area, the legend geometry and the markers
    // reflect the new chart.
    void Dibuja(const TDiagramaTarta& diagrama) {
        grafica.GeneraDiagramaTarta(diagrama);
        QCoreApplication::processEvents();
    }

    // Returns null both when there is no series and when there is more than one, so a redraw that
    // keeps an old series behind fails.
    QPieSeries* Serie() const {
        const QList<QAbstractSeries*> series = grafica.chart()->series();
        return series.size() == 1 ? qobject_cast<QPieSeries*>(series.front()) : nullptr;
    }

    TGraficaTarta grafica;
};

TEST_F(GraficaTarta, SlicesCarryTheirAnnotationsAndTheLegendTheirNames) {
    // Drawing Tres before Dos checks that a redraw replaces the earlier series instead of adding a
    // second one.
    Dibuja(Tres);
    Dibuja(Dos);
    EXPECT_EQ(grafica.Diagrama(), Dos);
    EXPECT_EQ(grafica.chart()->title(), QStringLiteral("Importe"));
    QPieSeries* serie = Serie();
    ASSERT_NE(serie, nullptr) << "one series, the last chart's";
    const QList<QPieSlice*> porciones = serie->slices();
    const QList<QLegendMarker*> marcas = grafica.chart()->legend()->markers(serie);
    ASSERT_EQ(porciones.size(), 2);
    ASSERT_EQ(marcas.size(), 2);
    for (qsizetype i = 0; i < porciones.size(); ++i) {
        const TPorcionTarta& porcion = Dos.Porciones[i];
        EXPECT_EQ(porciones[i]->value(), porcion.Valor);
        // Each slice is filled with its description's colour and outlined in black, and is
        // labelled outside the pie with its annotation, while its legend marker shows Leyenda.
        EXPECT_EQ(porciones[i]->brush().color(), QColor::fromRgb(porcion.Color));
        EXPECT_EQ(porciones[i]->pen().color(), QColor(Qt::black));
        EXPECT_EQ(porciones[i]->label(), porcion.Anotacion);
        EXPECT_TRUE(porciones[i]->isLabelVisible());
        EXPECT_EQ(porciones[i]->labelPosition(), QPieSlice::LabelOutside);
        EXPECT_EQ(marcas[i]->label(), porcion.Leyenda);
    }
    EXPECT_EQ(serie->pieStartAngle(), 0) << "three o'clock's 90 degrees is Qt's twelve o'clock";
    EXPECT_TRUE(grafica.chart()->legend()->isVisible());
}

// Qt is given only values it takes, with each slice's share of the pie as the description
// gives it, or as near as a pie can draw it; the texts stay the description's own.
TEST_F(GraficaTarta, EverySliceIsDrawnInItsShareWhateverItsValue) {
    constexpr double Infinito = std::numeric_limits<double>::infinity();
    constexpr double NoNumero = std::numeric_limits<double>::quiet_NaN();
    constexpr double MayorFloat = std::numeric_limits<float>::max();
    struct Caso {
        const char* nombre;
        QList<double> valores;
        QList<double> partes;
    };
    // Worked example: {2·float max, float max, 0} must come out as shares 2/3, 1/3 and 0, so
    // values past the float's range are brought into it with their ratio kept. An infinite value
    // takes the whole pie, two infinite values split it, and negative or NaN values get no share.
    const Caso casos[] = {
        {"normal", {600, 400}, {0.6, 0.4}},
        {"past the float's range", {2 * MayorFloat, MayorFloat, 0}, {2.0 / 3, 1.0 / 3, 0}},
        {"past the float's range a long way", {5e299, 1e300}, {1.0 / 3, 2.0 / 3}},
        {"infinite", {Infinito, 400}, {1, 0}},
        {"infinite twice", {Infinito, 1e300, Infinito}, {0.5, 0, 0.5}},
        {"negative infinite", {-Infinito, 400}, {0, 1}},
        {"not a number", {400, NoNumero}, {1, 0}},
        {"negative", {72204.31, -59915.26}, {1, 0}},
        {"negative among others", {-1, 300, 100}, {0, 0.75, 0.25}},
        {"negative past the float's range", {-1e300, 400}, {0, 1}},
        {"negative beside an infinite", {-Infinito, -5, Infinito}, {0, 0, 1}},
        {"negative every one", {-3, -1}, {0, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case reuses Dos's settings, so only the values change from case to case.
        TDiagramaTarta diagrama{QStringLiteral("Valores"), {}, Dos.Ajustes, {}};
        for (qsizetype i = 0; i < c.valores.size(); ++i)
            diagrama.Porciones.append({QStringLiteral("Leyenda %1").arg(i), c.valores[i], ColorAzul,
                                       QStringLiteral("Anotación %1").arg(i)});
        Dibuja(diagrama);
        QPieSeries* serie = Serie();
        ASSERT_NE(serie, nullptr);
        const QList<QPieSlice*> porciones = serie->slices();
        const QList<QLegendMarker*> marcas = grafica.chart()->legend()->markers(serie);
        ASSERT_EQ(porciones.size(), c.valores.size());
        ASSERT_EQ(marcas.size(), c.valores.size());
        double suma = 0;
        for (const QPieSlice* porcion : porciones) {
            // Every value that reaches Qt must be non-negative and no greater than the float's
            // maximum; NaN fails both comparisons.
            EXPECT_TRUE(porcion->value() >= 0 && porcion->value() <= MayorFloat) << porcion->value();
            suma += porcion->value();
        }
        for (qsizetype i = 0; i < porciones.size(); ++i) {
            // When every value is zero, as in the all-negative case, the sum is zero and each
            // expected share is zero, so the division is skipped.
            EXPECT_NEAR(suma > 0 ? porciones[i]->value() / suma : 0, c.partes[i], 1e-9) << i;
            EXPECT_EQ(porciones[i]->label(), diagrama.Porciones[i].Anotacion);
            EXPECT_EQ(marcas[i]->label(), diagrama.Porciones[i].Leyenda);
            // Diagrama() keeps the raw values as described, not the ones adapted for Qt; NaN needs
            // isnan because it never equals itself.
            const double descrito = grafica.Diagrama().Porciones[i].Valor;
            EXPECT_TRUE(descrito == c.valores[i] || (std::isnan(descrito) && std::isnan(c.valores[i])))
                << "the description keeps its raw value " << i;
        }
    }
}

// A pie of 400 pixels fits a large plot area whole, 75 pixels right of the legend on its left.
TEST_F(GraficaTarta, APieOfFixedSizeStandsItsMarginRightOfTheLegend) {
    Dibuja(Dos);
    const QRectF area = grafica.chart()->plotArea();
    const QRectF leyenda = grafica.chart()->legend()->geometry();
    // Qt sizes the pie as a fraction of the plot area's shorter side, so multiplying pieSize by
    // that side gives the diameter in pixels.
    const qreal lado = std::min(area.width(), area.height());
    QPieSeries* serie = Serie();
    ASSERT_NE(serie, nullptr);
    EXPECT_NEAR(serie->pieSize() * lado, 400, 0.5);
    // The pie's centre sits at horizontalPosition times the plot width; subtracting the 200-pixel
    // radius gives its left edge.
    const qreal izquierdaTarta = area.left() + serie->horizontalPosition() * area.width() - 200;
    EXPECT_NEAR(izquierdaTarta - leyenda.right(), 75, 0.5);
    EXPECT_NEAR(leyenda.left(), area.left(), 0.5);
    // The top-left legend starts at the plot area's left edge, 10 pixels below its top.
    EXPECT_NEAR(leyenda.top(), area.top() + 10, 0.5);

    // Tres puts the legend at the bottom right; its corner is compared with the plot area measured
    // while Dos was drawn.
    Dibuja(Tres);
    const QRectF abajo = grafica.chart()->legend()->geometry();
    EXPECT_NEAR(abajo.right(), area.right(), 0.5);
    EXPECT_NEAR(abajo.bottom(), area.bottom(), 0.5);
}

TEST_F(GraficaTarta, NothingToShowDrawsAnEmptyChartWithItsTitle) {
    EXPECT_TRUE(grafica.chart()->series().isEmpty()) << "empty until the first chart";
    EXPECT_FALSE(grafica.chart()->legend()->isVisible());
    Dibuja(Tres);
    // A description with no slices, drawn after Tres, leaves one emptied series and a hidden
    // legend but still sets the title and renders an image.
    Dibuja(TDiagramaTarta{QStringLiteral("Sin total"), {}, {}, {}});
    ASSERT_NE(Serie(), nullptr);
    EXPECT_TRUE(Serie()->slices().isEmpty());
    EXPECT_FALSE(grafica.chart()->legend()->isVisible());
    EXPECT_EQ(grafica.chart()->title(), QStringLiteral("Sin total"));
    EXPECT_FALSE(grafica.DaImagen().isNull());
}

} // namespace
