#include "budget/Campos.h"
#include "budget/IndiceDescomposicionBC3.h"
#include "budget/Medicion.h"
#include "budget/Numeros.h"
#include "budget/Progreso.h"
#include "budget/RegistrosBC3.h"
#include "budget/RegistrosPorTipoBC3.h"
#include "platform/MessageService.h"
#include "platform/TextCompare.h"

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

double DaUnoSiCero(double valor) {
    return valor == 0 ? 1 : valor;
}

// What the decomposition records are read with, made once for them all.
struct TLectura {
    TIndiceDescomposicionBC3& indice;
    QStringList& errores;
    TCampos campos;
    TCampos hijos;
    const TLectorReales reales;
};

// The children field of one decomposition record, read in threes: code, factor, yield.
void LeeHijos(TLectura& lectura, TNodo& padre, QStringView codigoPadre, QStringView campo) {
    TCampos& hijos = lectura.hijos;
    hijos.Asigna(campo, u'\\');
    for (int k = 1; k < hijos.GetTotal(); k += 3) {
        const QStringView codigoHijo = hijos.Cadena(k);
        bool enlazado = false;
        TNodo* hijo = lectura.indice.HazHijo(codigoHijo, padre, enlazado);
        if (!hijo) {
            platform::messages().showMessage(QStringLiteral("Error, el nodo debería existir :") +
                                             codigoHijo.toString());
            lectura.errores.append(QStringLiteral("Error TMedicion::LeeNodos. Concepto no existente :") +
                                   codigoHijo.toString());
            continue;
        }
        if (!enlazado) {
            lectura.errores.append(QStringLiteral("Error TMedicion::LeeNodos. Descomposición circular :") +
                                   codigoPadre.toString() + QLatin1Char('\\') + codigoHijo.toString());
            continue;
        }
        hijo->Factor = DaUnoSiCero(hijos.Valor(k + 1, lectura.reales));
        hijo->Cantidad = DaUnoSiCero(hijos.Valor(k + 2, lectura.reales));
    }
}

} // namespace

void TMedicion::LeeNodos(const TRegistrosPorTipoBC3& registros, QStringList& errores, TProgreso* progreso) {
    CreaNodosConceptos(*this);
    if (progreso) {
        progreso->SetProgreso(20);
    }
    TIndiceDescomposicionBC3 indice(Nodos);
    TLectura lectura{indice, errores, {}, {}, {}};
    const qsizetype total = registros.DaTotal(u'D');
    qsizetype i = 0;
    int informado = -1;
    registros.Recorre(u'D', [&](QStringView registro) {
        const int porcentaje = static_cast<int>(70 + (i++ * 20) / total);
        if (progreso && porcentaje != informado) {
            progreso->SetProgreso(porcentaje);
            informado = porcentaje;
        }
        TCampos& campos = lectura.campos;
        campos.Asigna(DaCamposTrasEtiqueta(registro), u'|');
        const QStringView codigoPadre = campos.Cadena(1);
        TNodo* padre = indice.DaPorNodo(codigoPadre);
        if (!padre) {
            errores.append(QStringLiteral("Error TMedicion::LeeNodos. Nodo base no existente :") +
                           codigoPadre.toString());
            return;
        }
        LeeHijos(lectura, *padre, codigoPadre, campos.Cadena(2));
    });
    // In key order, each key's nodes as sorted insertions would have left them.
    indice.Ordena();
}
