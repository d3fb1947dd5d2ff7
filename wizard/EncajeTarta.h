#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

// A slice's label as Qt draws it outside the pie: its text sits on an arm that leaves the middle of
// the slice's edge, right of the arm's end on the pie's right half and left of it elsewhere.
struct TEtiquetaTarta {
    qreal Angulo = 0; // the middle of the slice, in Qt's degrees clockwise from twelve o'clock
    qreal Brazo = 0;  // the arm's length, as a share of the radius
    QSizeF Tamano;    // the text's size as drawn
};

// Where a pie stands in the chart.
struct TSitioTarta {
    qreal Radio = 0;
    QPointF Centro;
};

// Qt cuts a label short where it passes the plot area's side, and leaves it out where it passes the
// top or bottom. This gives the place nearest to the one wanted where the pie and every label lie
// whole in the area and clear of the legend: the pie moves sideways first, and shrinks only when
// that is not enough. A legend at the area's left keeps what shares its rows to its right, any
// other legend to its left. When nothing fits, the place wanted is kept.
TSitioTarta EncajaTarta(const TSitioTarta& deseado, const QRectF& area, const QRectF& leyenda,
                        bool leyendaIzquierda, const QList<TEtiquetaTarta>& etiquetas);
