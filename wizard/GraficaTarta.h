#pragma once

#include "wizard/DiagramaTarta.h"

#include <QChartView>
#include <QImage>

class QPieSeries;
struct TEtiquetaTarta;

// The chart control of page 5: it draws one pie chart description at a time, with the slices'
// names in its one legend and their annotations as labels outside the slices. Until the first
// chart is drawn it shows an empty chart.
class TGraficaTarta final : public QChartView {
    Q_OBJECT

public:
    explicit TGraficaTarta(QWidget* parent = nullptr);

    // Draws the chart in place of the one before; nothing of that one stays.
    void GeneraDiagramaTarta(const TDiagramaTarta& diagrama);
    // The chart last drawn.
    const TDiagramaTarta& Diagrama() const { return Diagrama_; }
    // The chart as drawn, at its size on screen.
    QImage DaImagen();

private:
    void AplicaEstilo();
    QPieSeries* CreaSerie();
    void PintaSerie();
    // The pie's size and left margin are in pixels, and the legend sits in a corner: all three
    // follow the plot area whenever it changes.
    void Coloca();
    // Gives where the legend went, or an empty rectangle when it is hidden.
    QRectF ColocaLeyenda(const QRectF& area);
    void ColocaTarta(const QRectF& area, const QRectF& leyenda);
    QList<TEtiquetaTarta> DaEtiquetas() const;

    TDiagramaTarta Diagrama_;
    QPieSeries* Serie_ = nullptr;
    // For each slice of the series, the description's slice it draws.
    QList<qsizetype> Dibujadas_;
};
