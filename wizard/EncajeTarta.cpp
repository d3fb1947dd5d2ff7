#include "wizard/EncajeTarta.h"

#include <QtMath>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Qt leaves this gap between a slice's edge and its label's arm.
constexpr qreal HuecoBrazo = 5;
// Qt lays a label's text out on its own, a pixel lower than its arm's end: the room it takes may
// pass what the text measures by this on any side.
constexpr qreal HolguraEtiqueta = 3;
// Halving the radius this many times comes within a pixel's fraction of the largest that fits.
constexpr int PasosRadio = 30;

QPointF Desplazamiento(qreal angulo, qreal largo) {
    const qreal radianes = qDegreesToRadians(angulo);
    return {std::sin(radianes) * largo, -std::cos(radianes) * largo};
}

// Qt's arm never points straight down: within ten degrees of it, it leans aside.
qreal AnguloBrazo(qreal angulo) {
    angulo = std::fmod(angulo, 360.0);
    if (angulo < 0)
        angulo += 360;
    if (angulo > 170 && angulo < 180)
        return 170;
    if (angulo > 180 && angulo < 190)
        return 190;
    return angulo;
}

// What the pie and each label cover, with the pie's centre at the origin.
QList<QRectF> Cubierto(qreal radio, const QList<TEtiquetaTarta>& etiquetas) {
    QList<QRectF> partes{QRectF(-radio, -radio, 2 * radio, 2 * radio)};
    for (const TEtiquetaTarta& etiqueta : etiquetas) {
        const qreal angulo = AnguloBrazo(etiqueta.Angulo);
        const QPointF codo = Desplazamiento(etiqueta.Angulo, radio + HuecoBrazo) +
                             Desplazamiento(angulo, radio * etiqueta.Brazo);
        const QSizeF& tamano = etiqueta.Tamano;
        const qreal izquierda = angulo < 180 ? codo.x() : codo.x() - tamano.width();
        const QRectF texto(QPointF(izquierda, codo.y() - tamano.height()), tamano);
        partes.append(texto.marginsAdded(
            QMarginsF(HolguraEtiqueta, HolguraEtiqueta, HolguraEtiqueta, HolguraEtiqueta)));
    }
    return partes;
}

struct TTramo {
    qreal Desde;
    qreal Hasta;
};

// The centres, along the area's width, at which everything covered lies in the area and clear of
// the legend; none when something passes the top or the bottom, or no centre will do.
std::optional<TTramo> CentrosPosibles(qreal radio, qreal centroY, const QRectF& area, const QRectF& leyenda,
                                      bool leyendaIzquierda, const QList<TEtiquetaTarta>& etiquetas) {
    TTramo tramo{-std::numeric_limits<qreal>::infinity(), std::numeric_limits<qreal>::infinity()};
    for (const QRectF& parte : Cubierto(radio, etiquetas)) {
        const qreal arriba = centroY + parte.top();
        const qreal abajo = centroY + parte.bottom();
        if (arriba < area.top() || abajo > area.bottom())
            return std::nullopt;
        qreal izquierda = area.left();
        qreal derecha = area.right();
        if (!leyenda.isEmpty() && arriba < leyenda.bottom() && abajo > leyenda.top()) {
            if (leyendaIzquierda)
                izquierda = std::max(izquierda, leyenda.right());
            else
                derecha = std::min(derecha, leyenda.left());
        }
        tramo.Desde = std::max(tramo.Desde, izquierda - parte.left());
        tramo.Hasta = std::min(tramo.Hasta, derecha - parte.right());
    }
    if (tramo.Desde > tramo.Hasta)
        return std::nullopt;
    return tramo;
}

} // namespace

TSitioTarta EncajaTarta(const TSitioTarta& deseado, const QRectF& area, const QRectF& leyenda,
                        bool leyendaIzquierda, const QList<TEtiquetaTarta>& etiquetas) {
    const qreal centroY = deseado.Centro.y();
    const auto centros = [&](qreal radio) {
        return CentrosPosibles(radio, centroY, area, leyenda, leyendaIzquierda, etiquetas);
    };
    qreal radio = deseado.Radio;
    std::optional<TTramo> tramo = centros(radio);
    if (!tramo) {
        qreal cabe = 0;
        qreal noCabe = radio;
        for (int paso = 0; paso < PasosRadio; ++paso) {
            const qreal medio = (cabe + noCabe) / 2;
            if (centros(medio))
                cabe = medio;
            else
                noCabe = medio;
        }
        tramo = cabe > 0 ? centros(cabe) : std::nullopt;
        if (!tramo)
            return deseado;
        radio = cabe;
    }
    return {radio, QPointF(std::clamp(deseado.Centro.x(), tramo->Desde, tramo->Hasta), centroY)};
}
