#include "budget/IndiceDescomposicionBC3.h"
#include "budget/Medicion.h"
#include "budget/Progreso.h"
#include "budget/RegistrosBC3.h"
#include "platform/MessageService.h"

namespace {

// One node per concept, in the concepts' key order, numbered 1, 2, 3 ...
void CreaNodosConceptos(TMedicion& medicion) {
    for (int i = 0; i < medicion.Conceptos.DaTotal(); ++i) {
        TNodo plantilla;
        plantilla.Concepto = medicion.Conceptos.DaPorPosicion(i);
        medicion.Nodos.AnadeNodo(&plantilla, false);
    }
    medicion.Nodos.Ordena();
}

// A concept that is a child at a second place gets a node of its own there: the values of the
// node found, without parent, children, lines or number.
TNodo* DaNodoOtroLugar(TIndiceDescomposicionBC3& indice, const TNodo& hallado) {
    TNodo plantilla;
    plantilla = hallado;
    plantilla.Padre = nullptr;
    plantilla.Numero = 0;
    return indice.AnadeNodo(plantilla);
}

double DaUnoSiCero(double valor) {
    return valor == 0 ? 1 : valor;
}

// The children field of one decomposition record, read in threes: code, factor, yield.
void LeeHijos(TIndiceDescomposicionBC3& indice, TNodo& padre, const QString& codigoPadre,
              const QString& campo, QStringList& errores) {
    TParametros hijos;
    hijos.Asigna(campo, u'\\');
    for (int k = 1; k < hijos.GetTotal(); k += 3) {
        const QString codigoHijo = hijos.Cadena(k);
        TNodo* hijo = indice.DaPorNodo(codigoHijo);
        if (!hijo) {
            platform::messages().showMessage(QStringLiteral("Error, el nodo debería existir :") + codigoHijo);
            errores.append(QStringLiteral("Error TMedicion::LeeNodos. Concepto no existente :") + codigoHijo);
            continue;
        }
        if (hijo->Padre) {
            hijo = DaNodoOtroLugar(indice, *hijo);
        }
        if (!padre.EnlazaHijo(hijo)) {
            errores.append(QStringLiteral("Error TMedicion::LeeNodos. Descomposición circular :") +
                           codigoPadre + QLatin1Char('\\') + codigoHijo);
            continue;
        }
        hijo->Factor = DaUnoSiCero(hijos.Valor(k + 1));
        hijo->Cantidad = DaUnoSiCero(hijos.Valor(k + 2));
    }
}

} // namespace

void TMedicion::LeeNodos(const QStringList& lineas, QStringList& errores, TProgreso* progreso) {
    CreaNodosConceptos(*this);
    if (progreso) {
        progreso->SetProgreso(20);
    }
    TIndiceDescomposicionBC3 indice(Nodos);
    const qsizetype total = lineas.size();
    int informado = -1;
    for (qsizetype i = 0; i < total; ++i) {
        const int porcentaje = static_cast<int>(70 + (i * 20) / total);
        if (progreso && porcentaje != informado) {
            progreso->SetProgreso(porcentaje);
            informado = porcentaje;
        }
        const QString& registro = lineas[i];
        if (!EsRegistroBC3(registro, u'D')) {
            continue;
        }
        Asigna(DaCamposTrasEtiqueta(registro), u'|');
        const QString codigoPadre = Cadena(1);
        TNodo* padre = indice.DaPorNodo(codigoPadre);
        if (!padre) {
            errores.append(QStringLiteral("Error TMedicion::LeeNodos. Nodo base no existente :") +
                           codigoPadre);
            continue;
        }
        LeeHijos(indice, *padre, codigoPadre, Cadena(2), errores);
    }
    // In key order, each key's nodes as sorted insertions would have left them.
    indice.Ordena();
}
