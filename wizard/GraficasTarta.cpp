/*
 * Builds the pie chart descriptions of the report from the relations of a document in memory. Each
 * public function walks the relations through ParaCadaCasa, which classes each one by which of its
 * two code texts are non-empty, and sums counts, element numbers or amounts into local totals. The
 * totals become slices with a value, a colour and an annotation, together with a title, one of
 * three fixed settings and, for the histogram only, its Y scale. No state is kept between calls,
 * so the functions can be called in any order.
 */
#include "wizard/GraficasTarta.h"

#include "platform/FloatFormat.h"
#include "wizard/EstructuraCompletaCasaCapitulo.h"

#include <algorithm>

namespace {

enum class TClaseRelacion { Casada, SoloBC3, SoloIFC, SinClase };

// Both sides trimmed, so a triple of blanks is no side at all.
TClaseRelacion DaClaseRelacion(const TCasaCapitulo& casa) {
    const bool bc3 = !casa.CasaEstructuraCapitulosBC3.ToString().isEmpty();
    const bool ifc = !casa.CasaEstructuraCapitulosIFC.ToString().isEmpty();
    // Matched needs both texts; a relation with neither is counted in none of the three other
    // classes.
    if (bc3 && ifc)
        return TClaseRelacion::Casada;
    if (bc3)
        return TClaseRelacion::SoloBC3;
    return ifc ? TClaseRelacion::SoloIFC : TClaseRelacion::SinClase;
}

// Calls `cuenta` with every relation that counts and its class: those not annulled, or every
// one with `todos`.
template <typename Cuenta>
void ParaCadaCasa(const TEstructuraCompletaCasaCapitulo& documento, bool todos, Cuenta&& cuenta) {
    const TTodosCasaCapitulo& casas = documento.TodosCasaCapitulo;
    // Relations are visited by position, from 0 up to the total that the collection reports.
    for (int posicion = 0; posicion < casas.DaTotal(); ++posicion) {
        const TCasaCapitulo& casa = *casas.DaCasaCapituloPosicion(posicion);
        if (todos || !casa.Anulado)
            cuenta(casa, DaClaseRelacion(casa));
    }
}

// Sums of counts are kept as 32-bit floats, each addition rounded once.
void Acumula(float& suma, double valor) {
    // The addition itself is done in double, and only the result is rounded to float.
    suma = static_cast<float>(suma + valor);
}

// No division by 0: the share is then the part itself.
float DaPorcentaje(float parte, float total) {
    // Example: a part of 3 out of 12 gives 25; a total of 0 hands back the part, so 0 of 0 gives
    // 0.
    return total == 0 ? parte : static_cast<float>(static_cast<double>(parte) * 100 / total);
}

QString Porcentaje(double valor) {
    return platform::formatFloat(u"0.0", valor);
}

// AjustesDirectos and AjustesDiagrama differ only in their first two values; the histogram's
// settings leave the first four at their defaults and put the legend in the bottom right corner.
const TAjustesTarta AjustesDirectos{350, true, 90, 75, TPosicionLeyenda::ArribaIzquierda};
const TAjustesTarta AjustesHistograma{{}, {}, {}, {}, TPosicionLeyenda::AbajoDerecha};
const TAjustesTarta AjustesDiagrama{400, false, 90, 75, TPosicionLeyenda::ArribaIzquierda};

// A share and the rest, blue and red, each value `escala` times its percentage and annotated
// with its name and the percentage.
TDiagramaTarta DaParteYResto(const QString& titulo, const TAjustesTarta& ajustes, float porcentaje,
                             double escala, const QString& parte, const QString& resto) {
    // Example: a share of 37.5 with `escala` 10 gives slices of 375 and 625, annotated with 37.5%
    // and 62.5%.
    const float restante = 100 - porcentaje;
    return {titulo,
            {{parte, escala * porcentaje, ColorAzul, parte + u' ' + Porcentaje(porcentaje) + u'%'},
             {resto, escala * restante, ColorRojo, resto + u' ' + Porcentaje(restante) + u'%'}},
            ajustes,
            {}};
}

TPorcionTarta DaPorcionContada(const QString& leyenda, int cuenta, QRgb color) {
    // The slice's value is the count, and its annotation is the name followed by the count in
    // brackets.
    return {leyenda, static_cast<double>(cuenta), color, leyenda + QStringLiteral(" (%1)").arg(cuenta)};
}

TPorcionTarta DaPorcionTotal(const QString& nombre, int cuenta, QRgb color) {
    // Here the total goes in the legend entry and the annotation is only the bare number.
    return {nombre + QStringLiteral(" (Total : %1)").arg(cuenta), static_cast<double>(cuenta), color,
            QString::number(cuenta)};
}

// Whole units up to the largest count and a little over it, in steps that grow with it.
TValoresY DaValoresHistograma(int mayor) {
    // Example: a largest count of 120 gives steps of 100 and 10 and a top of 125, and 600 gives
    // 500 and 50; the second test overrides the first.
    TValoresY valores{false, QStringLiteral("%.0f"), 10, 1, false, 0, mayor + 5.0};
    if (mayor > 100) {
        valores.UnidadMayor = 100;
        valores.UnidadMenor = 10;
    }
    if (mayor > 500) {
        valores.UnidadMayor = 500;
        valores.UnidadMenor = 50;
    }
    return valores;
}

QString Importe(double valor, double total) {
    // The caller must keep `total` non-zero, which ImporteMatcheado_vs_Total does by returning
    // early.
    return platform::formatFloat(u"0.00", valor) + QStringLiteral(" € (") + Porcentaje(valor * 100 / total) +
           QStringLiteral("%)");
}

} // namespace

TDiagramaTarta NumeroElementosConCodigoMedicion(const TEstructuraCompletaCasaCapitulo& documento) {
    float con = 0;
    float total = 0;
    // Matched relations count their BC3 items, while every relation counts its larger side.
    // Example: a matched relation with 8 items and 10 entities, plus a BC3-only one with 5 items,
    // gives 8 of 15, or 53.3%.
    ParaCadaCasa(documento, false, [&](const TCasaCapitulo& casa, TClaseRelacion clase) {
        if (clase == TClaseRelacion::Casada)
            Acumula(con, casa.TotalItemsBC3);
        Acumula(total, std::max(casa.TotalItemsBC3, casa.EntidadesIFC));
    });
    return DaParteYResto(QStringLiteral("Número de elementos con código de medición"), AjustesDirectos,
                         DaPorcentaje(con, total), 10, QStringLiteral("Con código de medición"),
                         QStringLiteral("Sin código de medición"));
}

TDiagramaTarta GeneraMatcheados(TModoMatcheados modo, const TEstructuraCompletaCasaCapitulo& documento) {
    float matcheados = 0;
    float otros = 0;
    ParaCadaCasa(documento, false, [&](const TCasaCapitulo& casa, TClaseRelacion clase) {
        // The chosen side is the one whose leftover goes to the unmatched slice.
        const double lado = modo == TModoMatcheados::SobreIFC ? casa.EntidadesIFC : casa.TotalItemsBC3;
        if (clase == TClaseRelacion::Casada) {
            // The smaller side counts as matched. Example: with 10 entities and 6 items, measured
            // on IFC this gives 6 matched and 4 others; measured on BC3 it gives 0 others.
            const int comunes = std::min(casa.EntidadesIFC, casa.TotalItemsBC3);
            Acumula(matcheados, comunes);
            Acumula(otros, lado - comunes);
        } else if (clase == TClaseRelacion::SoloIFC) {
            Acumula(otros, lado);
        }
    });
    const QString titulo = modo == TModoMatcheados::SobreIFC
                               ? QStringLiteral("Elementos 'matcheados' respecto a IFC")
                               : QStringLiteral("Elementos 'matcheados' respecto a BC3");
    return DaParteYResto(titulo, AjustesDirectos, DaPorcentaje(matcheados, matcheados + otros), 10,
                         QStringLiteral("Elementos 'matcheados'"),
                         QStringLiteral("Elementos no 'matcheados'"));
}

TDiagramaTarta GeneraHistograma(bool todos, const TEstructuraCompletaCasaCapitulo& documento) {
    int soloBC3 = 0;
    int soloIFC = 0;
    int casadas = 0;
    // Relations are counted here rather than elements; classless relations fall in no slice.
    ParaCadaCasa(documento, todos, [&](const TCasaCapitulo&, TClaseRelacion clase) {
        soloBC3 += clase == TClaseRelacion::SoloBC3 ? 1 : 0;
        soloIFC += clase == TClaseRelacion::SoloIFC ? 1 : 0;
        casadas += clase == TClaseRelacion::Casada ? 1 : 0;
    });
    QString titulo = QStringLiteral("Relaciones entre unidades de obra");
    if (todos)
        titulo += QStringLiteral(" (Todos)");
    return {titulo,
            {DaPorcionTotal(QStringLiteral("Elementos 'BC3' sin correspondencia"), soloBC3, ColorAzul),
             DaPorcionTotal(QStringLiteral("Elementos 'IFC' sin correspondencia"), soloIFC, ColorRojo),
             DaPorcionTotal(QStringLiteral("Elementos 'IFC-BC3' con correspondencia"), casadas, ColorVerde)},
            AjustesHistograma,
            DaValoresHistograma(std::max({soloBC3, soloIFC, casadas}))};
}

TDiagramaTarta GeneraMatcheados_vs_TotalIFC(std::int32_t total,
                                            const TEstructuraCompletaCasaCapitulo& documento) {
    float suma = 0;
    ParaCadaCasa(documento, false, [&](const TCasaCapitulo& casa, TClaseRelacion clase) {
        // Only the model side of matched relations is summed.
        if (clase == TClaseRelacion::Casada)
            Acumula(suma, casa.EntidadesIFC);
    });
    // Capped at the model's count, so that a model of no elements has none matched.
    const float elementos = static_cast<float>(std::max(total, 0));
    // Example: 120 matched entities in a model of 100 are capped at 100, which gives 100%.
    const float porcentaje = DaPorcentaje(std::clamp(suma, 0.0F, elementos), elementos);
    return DaParteYResto(QStringLiteral("Número de elementos con código “matcheado” vs número total del ifc"),
                         AjustesDiagrama, porcentaje, 1, QStringLiteral("Elementos 'matcheados'"),
                         QStringLiteral("Elementos no 'matcheados'"));
}

TDiagramaTarta NumerodeunidadesdeObraMatcheadas(const TEstructuraCompletaCasaCapitulo& documento,
                                                bool todos) {
    int aprobadas = 0;
    int noAprobadas = 0;
    int noMatcheadas = 0;
    ParaCadaCasa(documento, todos, [&](const TCasaCapitulo& casa, TClaseRelacion clase) {
        // Only-BC3, only-IFC and classless relations all count as not matched; matched ones are
        // split by their approval.
        if (clase != TClaseRelacion::Casada)
            ++noMatcheadas;
        else if (casa.Aprobado)
            ++aprobadas;
        else
            ++noAprobadas;
    });
    TDiagramaTarta diagrama{
        QStringLiteral("Número de unidades de obra “matcheados” y no “matcheados”"),
        {DaPorcionContada(QStringLiteral("Unidades de obra 'matcheadas' aprobadas"), aprobadas, ColorAzul),
         DaPorcionContada(QStringLiteral("Unidades de obra 'matcheadas' no aprobadas"), noAprobadas,
                          ColorRojo)},
        AjustesDiagrama,
        {}};
    // Not-matched relations are always counted, but their slice is added only when annulled
    // relations are included too.
    if (todos)
        diagrama.Porciones.append(
            DaPorcionContada(QStringLiteral("Unidades de obra no 'matcheadas'"), noMatcheadas, ColorVerde));
    return diagrama;
}

TDiagramaTarta ImporteMatcheado_vs_Total(const TEstructuraCompletaCasaCapitulo& documento) {
    TDiagramaTarta diagrama{
        QStringLiteral("Importe “matcheado” y aprobado vs Total presupuesto"), {}, AjustesDiagrama, {}};
    const double total = documento.ImporteTotalBC3;
    // With no budget total the chart is returned without slices, which also keeps Importe from
    // dividing by zero.
    if (total == 0)
        return diagrama;
    double matcheado = 0;
    ParaCadaCasa(documento, false, [&](const TCasaCapitulo& casa, TClaseRelacion clase) {
        if (clase != TClaseRelacion::Casada || !casa.Aprobado)
            return;
        // A non-zero user measurement takes the place of the model's measurement.
        const float cantidad = casa.MedicionUsuario != 0 ? casa.MedicionUsuario : casa.MedicionIFC;
        matcheado += static_cast<double>(casa.PrecioBC3) * cantidad;
    });
    // Only the rest is floored at 0: a matched amount above the total is kept as it is, so its
    // share can pass 100%.
    const double resto = std::max(total - matcheado, 0.0);
    diagrama.Porciones = {
        {QStringLiteral("Presupuesto no matcheado y aprobado"), resto, ColorAzul,
         QStringLiteral("Presupuesto no matcheado y aprobado' ") + Importe(resto, total)},
        {QStringLiteral("Presupuesto 'matcheado' y aprobado"), matcheado, ColorRojo,
         QStringLiteral("Presupuesto 'matcheado' y aprobado ") + Importe(matcheado, total)}};
    return diagrama;
}
