#include "wizard/GraficaTarta.h"

#include "wizard/EncajeTarta.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QColor Gris(0x2F, 0x4F, 0x4F);
const QColor FondoLeyenda(0xF8, 0xF8, 0xFF);
constexpr int PuntosTitulo = 18;
constexpr int PuntosLeyenda = 10;
constexpr qreal DesplazamientoLeyenda = 10;
// Qt cuts a legend's line a pixel before it fills its width.
constexpr qreal HolguraLeyenda = 1;
// Qt's own size and place for a pie, which leave room for labels outside it.
constexpr qreal TamanoMaximo = 0.7;
constexpr qreal PosicionCentrada = 0.5;
// Qt's label keeps this margin about its text.
constexpr qreal MargenEtiqueta = 1;

QFont ConPuntos(QFont fuente, int puntos) {
    fuente.setPointSize(puntos);
    return fuente;
}

// A pie shows shares of a whole, so its values may all be scaled by one factor: Qt is given
// none it refuses, and none past a float's range, so that its sum of them stays finite. An
// infinite value leaves the others no share. A NaN has no share; nor has a negative value, −inf
// included, as a slice cannot draw less than nothing: Qt would draw it as a share of its own and
// shrink the others. Both count as 0; the labels keep the description's texts.
QList<qreal> DaValoresDibujados(const QList<TPorcionTarta>& porciones) {
    constexpr double Infinito = std::numeric_limits<double>::infinity();
    const bool infinita = std::ranges::any_of(
        porciones, [](const TPorcionTarta& porcion) { return porcion.Valor == Infinito; });
    QList<qreal> valores;
    double mayor = 0;
    for (const TPorcionTarta& porcion : porciones) {
        double valor = porcion.Valor;
        if (infinita)
            valor = valor == Infinito ? 1 : 0;
        else if (std::isnan(valor) || valor < 0)
            valor = 0;
        valores.append(valor);
        mayor = std::max(mayor, valor);
    }
    if (mayor > std::numeric_limits<float>::max())
        for (qreal& valor : valores)
            valor /= mayor;
    return valores;
}

// A label's text is laid out as rich text, as Qt lays it out to draw it.
QSizeF TamanoTexto(const QFont& fuente, const QString& texto) {
    QTextDocument documento;
    documento.setDocumentMargin(MargenEtiqueta);
    documento.setDefaultFont(fuente);
    documento.setHtml(texto);
    return documento.size();
}

} // namespace

TGraficaTarta::TGraficaTarta(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    chart()->legend()->detachFromChart();
    chart()->legend()->hide();
    connect(chart(), &QChart::plotAreaChanged, this, &TGraficaTarta::Coloca);
}

void TGraficaTarta::GeneraDiagramaTarta(const TDiagramaTarta& diagrama) {
    Diagrama_ = diagrama;
    AplicaEstilo();
    chart()->removeAllSeries();
    Serie_ = CreaSerie();
    chart()->addSeries(Serie_);
    PintaSerie();
    chart()->legend()->setVisible(!Diagrama_.Porciones.isEmpty());
    Coloca();
}

QImage TGraficaTarta::DaImagen() {
    return grab().toImage();
}

void TGraficaTarta::AplicaEstilo() {
    QChart& grafica = *chart();
    grafica.setTitle(Diagrama_.Titulo);
    QFont titulo = ConPuntos(grafica.titleFont(), PuntosTitulo);
    titulo.setBold(true);
    grafica.setTitleFont(titulo);
    grafica.setTitleBrush(Gris);
    QLegend& leyenda = *grafica.legend();
    leyenda.setFont(ConPuntos(leyenda.font(), PuntosLeyenda));
    leyenda.setLabelColor(Gris);
    leyenda.setBorderColor(Gris);
    leyenda.setBrush(FondoLeyenda);
    leyenda.setBackgroundVisible(true);
    // One slice a line.
    leyenda.setAlignment(Qt::AlignLeft);
    grafica.setBackgroundBrush(Qt::white);
    grafica.setBackgroundPen(Gris);
    grafica.setBackgroundRoundness(0);
    grafica.setMargins(QMargins());
}

// Each slice's label is its annotation; the legend's texts are set apart on its markers.
QPieSeries* TGraficaTarta::CreaSerie() {
    auto* serie = new QPieSeries();
    Dibujadas_.clear();
    const QList<qreal> valores = DaValoresDibujados(Diagrama_.Porciones);
    for (qsizetype i = 0; i < valores.size(); ++i) {
        QPieSlice* porcionDibujada = serie->append(Diagrama_.Porciones[i].Anotacion, valores[i]);
        if (!porcionDibujada)
            continue;
        Dibujadas_.append(i);
        porcionDibujada->setLabelPosition(QPieSlice::LabelOutside);
        porcionDibujada->setLabelVisible(true);
    }
    // Qt counts angles clockwise from twelve o'clock.
    if (const std::optional<int> angulo = Diagrama_.Ajustes.AnguloInicio) {
        serie->setPieStartAngle(90 - *angulo);
        serie->setPieEndAngle(90 - *angulo + 360);
    }
    return serie;
}

// Once the series is in the chart, which gives it the theme's colours.
void TGraficaTarta::PintaSerie() {
    const QList<QPieSlice*> porciones = Serie_->slices();
    const QList<QLegendMarker*> marcas = chart()->legend()->markers(Serie_);
    for (qsizetype i = 0; i < porciones.size(); ++i) {
        const TPorcionTarta& porcion = Diagrama_.Porciones[Dibujadas_[i]];
        porciones[i]->setBrush(QColor::fromRgb(porcion.Color));
        porciones[i]->setPen(QPen(Qt::black));
        marcas[i]->setLabel(porcion.Leyenda);
    }
}

void TGraficaTarta::Coloca() {
    const QRectF area = chart()->plotArea();
    const QRectF leyenda = ColocaLeyenda(area);
    if (Serie_ && area.isValid())
        ColocaTarta(area, leyenda);
}

// A legend apart from the chart gives the size of its widest line only: it gets one line a
// slice, with room enough below them that Qt does not break the lines into columns.
QRectF TGraficaTarta::ColocaLeyenda(const QRectF& area) {
    QLegend& leyenda = *chart()->legend();
    leyenda.layout()->invalidate();
    const QSizeF linea = leyenda.effectiveSizeHint(Qt::PreferredSize);
    qreal izquierda = 0, arriba = 0, derecha = 0, abajo = 0;
    leyenda.layout()->getContentsMargins(&izquierda, &arriba, &derecha, &abajo);
    const qreal alto = linea.height() - arriba - abajo;
    const QSizeF tamano(linea.width() + HolguraLeyenda,
                        arriba + static_cast<qreal>(Diagrama_.Porciones.size()) * alto + 2 * abajo);
    const QPointF esquina = Diagrama_.Ajustes.PosicionLeyenda == TPosicionLeyenda::ArribaIzquierda
                                ? area.topLeft() + QPointF(0, DesplazamientoLeyenda)
                                : area.bottomRight() - QPointF(tamano.width(), tamano.height());
    leyenda.setGeometry(QRectF(esquina, tamano));
    return leyenda.isVisible() ? leyenda.geometry() : QRectF();
}

// Qt sizes and places a pie relative to the plot area. A pie of a size in pixels stays small
// enough to leave its labels room, and its left margin counts from a legend on its left, so
// that the legend covers no slice. From there the pie moves, or shrinks, as far as its labels
// need to show whole.
void TGraficaTarta::ColocaTarta(const QRectF& area, const QRectF& leyenda) {
    const TAjustesTarta& ajustes = Diagrama_.Ajustes;
    const bool leyendaIzquierda = ajustes.PosicionLeyenda == TPosicionLeyenda::ArribaIzquierda;
    const qreal lado = std::min(area.width(), area.height());
    const qreal tamano = ajustes.TamanoAutomatico == false && ajustes.Tamano
                             ? std::min(TamanoMaximo, *ajustes.Tamano / lado)
                             : TamanoMaximo;
    const qreal radio = tamano * lado / 2;
    qreal posicion = PosicionCentrada;
    if (ajustes.MargenIzquierdo) {
        const qreal izquierda = leyendaIzquierda ? std::max(leyenda.right(), area.left()) - area.left() : 0;
        posicion = std::min(1.0, (izquierda + *ajustes.MargenIzquierdo + radio) / area.width());
    }
    const TSitioTarta deseado{radio, QPointF(area.left() + posicion * area.width(), area.center().y())};
    const TSitioTarta sitio = EncajaTarta(deseado, area, leyenda, leyendaIzquierda, DaEtiquetas());
    Serie_->setPieSize(2 * sitio.Radio / lado);
    Serie_->setHorizontalPosition((sitio.Centro.x() - area.left()) / area.width());
}

QList<TEtiquetaTarta> TGraficaTarta::DaEtiquetas() const {
    QList<TEtiquetaTarta> etiquetas;
    for (const QPieSlice* porcion : Serie_->slices()) {
        if (porcion->isLabelVisible())
            etiquetas.append({porcion->startAngle() + porcion->angleSpan() / 2,
                              porcion->labelArmLengthFactor(),
                              TamanoTexto(porcion->labelFont(), porcion->label())});
    }
    return etiquetas;
}
