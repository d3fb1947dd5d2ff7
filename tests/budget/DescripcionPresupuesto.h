#pragma once

#include "budget/ListaPartidas.h"
#include "budget/Medicion.h"
#include "platform/StringList.h"

#include <QString>
#include <QStringList>
#include <algorithm>

// What a budget holds, as texts that two budgets can be compared by: codes and the tree, not
// ids, numbers or list order.
namespace descripcion {

inline QString Numero(double valor) {
    return QString::number(valor, 'g', 12);
}

inline QString Concepto(const TConcepto& c) {
    return QStringList{c.Codigo, c.Unidad, c.Resumen, Numero(c.Precio), c.Fecha, c.Tipo, c.Texto.Da()}.join(
        QLatin1Char('|'));
}

// Every concept's fields, sorted.
inline QStringList Conceptos(const TMedicion& medicion) {
    QStringList conceptos;
    for (int i = 0; i < medicion.Conceptos.DaTotal(); ++i) {
        conceptos.append(Concepto(*medicion.Conceptos.DaPorPosicion(i)));
    }
    std::sort(conceptos.begin(), conceptos.end());
    return conceptos;
}

// One line per node from the root, indented by depth: code, factor, rolled-up quantity and
// price; under it one line per measurement line: comment, model element id and the four values.
inline QStringList Arbol(TMedicion& medicion) {
    QStringList lineas;
    TNodo* raiz = medicion.Nodos.DaNodoRaiz();
    if (!raiz) {
        return lineas;
    }
    const auto dibuja = [&lineas](TNodo& nodo, int nivel, const auto& sigue) -> void {
        const QString sangria(nivel * 2, QLatin1Char(' '));
        lineas.append(sangria + nodo.DaCodigo() + QStringLiteral(" f=") + Numero(nodo.DaFactor()) +
                      QStringLiteral(" m=") + Numero(nodo.DaMedicion()) + QStringLiteral(" p=") +
                      Numero(nodo.DaPrecio()));
        for (int i = 0; i < nodo.UnidadesMedicion.DaTotal(); ++i) {
            const TUnidadMedicion* l = nodo.UnidadesMedicion.DaPorPosicion(i);
            lineas.append(sangria + QStringLiteral("  - ") +
                          QStringList{l->Comentario, l->IdBIM, Numero(l->Unidades), Numero(l->Longitud),
                                      Numero(l->Latitud), Numero(l->Altura)}
                              .join(QLatin1Char('|')));
        }
        for (TNodo* hijo : nodo.Hijos) {
            sigue(*hijo, nivel + 1, sigue);
        }
    };
    dibuja(*raiz, 0, dibuja);
    return lineas;
}

inline QStringList Partidas(const TMedicion& medicion) {
    platform::StringList partidas;
    LlenaListaPartidas(medicion, partidas);
    return partidas.lines();
}

inline QStringList Coeficientes(const TMedicion& medicion) {
    return {Numero(medicion.CI), Numero(medicion.GG), Numero(medicion.BI), Numero(medicion.BAJA),
            Numero(medicion.IVA)};
}

} // namespace descripcion
