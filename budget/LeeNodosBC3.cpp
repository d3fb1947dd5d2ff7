#include "budget/DescomposicionesBC3.h"
#include "budget/IndiceDescomposicionBC3.h"
#include "budget/LecturaPorBloques.h"
#include "budget/Medicion.h"
#include "budget/Progreso.h"
#include "budget/Sitio.h"
#include "platform/MessageService.h"
#include "platform/TextCompare.h"

#include <QScopeGuard>

namespace {

// Every concept's key comes after the one before it: a list in key order without repeated keys.
bool EnOrdenEstricto(const TTodosLosConceptos& conceptos) {
    const platform::TextOrder orden(Qt::CaseSensitive);
    for (int i = 1; i < conceptos.DaTotal(); ++i) {
        if (!orden.before(conceptos.DaPorPosicion(i - 1)->CodigoSin, conceptos.DaPorPosicion(i)->CodigoSin)) {
            return false;
        }
    }
    return true;
}

// One node per concept, in the concepts' order, numbered 1, 2, 3 ... then sorted by key. In strict
// key order they are sorted already, the one way; the sort is left for repeated keys, whose nodes
// it may reorder.
void CreaNodosConceptos(TMedicion& medicion) {
    for (int i = 0; i < medicion.Conceptos.DaTotal(); ++i) {
        TNodo* nodo = medicion.Nodos.AnadeNodo(nullptr, false);
        nodo->Concepto = medicion.Conceptos.DaPorPosicion(i);
    }
    if (!EnOrdenEstricto(medicion.Conceptos)) {
        medicion.Nodos.Ordena();
    }
}

// A decomposition record's children, each hung under the parent.
void LeeHijos(TIndiceDescomposicionBC3& indice, QStringList& errores, TNodo& padre, QStringView codigoPadre,
              const TDescomposicionesBC3::THijo* primero, const TDescomposicionesBC3::THijo* fin) {
    HazSitio(padre.Hijos, static_cast<std::size_t>(fin - primero));
    for (const TDescomposicionesBC3::THijo* leido = primero; leido != fin; ++leido) {
        const QStringView codigoHijo = leido->codigo;
        bool enlazado = false;
        TNodo* hijo = indice.HazHijo(leido->rango, padre, enlazado);
        if (!hijo) {
            platform::messages().showMessage(QStringLiteral("Error, el nodo debería existir :") +
                                             codigoHijo.toString());
            errores.append(QStringLiteral("Error TMedicion::LeeNodos. Concepto no existente :") +
                           codigoHijo.toString());
            continue;
        }
        if (!enlazado) {
            errores.append(QStringLiteral("Error TMedicion::LeeNodos. Descomposición circular :") +
                           codigoPadre.toString() + QLatin1Char('\\') + codigoHijo.toString());
            continue;
        }
        hijo->Factor = leido->factor;
        hijo->Cantidad = leido->cantidad;
    }
}

} // namespace

void TMedicion::LeeNodos(TLecturaPorBloques<TDescomposicionesBC3>& descomposiciones, QStringList& errores,
                         TProgreso* progreso) {
    CreaNodosConceptos(*this);
    if (progreso) {
        progreso->SetProgreso(20);
    }
    TIndiceDescomposicionBC3 indice(Nodos);
    // The look-ups of the codes' keys, a good part of the pass, are made where each block is read.
    descomposiciones.Prepara([&indice](TDescomposicionesBC3& bloque) {
        bloque.AsignaRangos([&indice](QStringView codigo) { return indice.DaRango(codigo); });
    });
    const auto sinPreparar = qScopeGuard([&descomposiciones] { descomposiciones.Prepara({}); });
    const qsizetype total = descomposiciones.DaTotal();
    qsizetype i = 0;
    int informado = -1;
    const auto leeRegistro = [&](QStringView codigoPadre, int rangoPadre,
                                 const TDescomposicionesBC3::THijo* primero,
                                 const TDescomposicionesBC3::THijo* fin) {
        const int porcentaje = static_cast<int>(70 + (i++ * 20) / total);
        if (progreso && porcentaje != informado) {
            progreso->SetProgreso(porcentaje);
            informado = porcentaje;
        }
        TNodo* padre = indice.DaPorNodo(rangoPadre);
        if (!padre) {
            errores.append(QStringLiteral("Error TMedicion::LeeNodos. Nodo base no existente :") +
                           codigoPadre.toString());
            return;
        }
        LeeHijos(indice, errores, *padre, codigoPadre, primero, fin);
    };
    while (const TDescomposicionesBC3* bloque = descomposiciones.Siguiente()) {
        bloque->Recorre(leeRegistro);
    }
    // In key order, each key's nodes as sorted insertions would have left them.
    indice.Ordena();
}
