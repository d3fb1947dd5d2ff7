#include "budget/IndiceDescomposicionBC3.h"

#include "budget/BusquedaPorMitades.h"
#include "budget/Textos.h"
#include "budget/TodosLosNodos.h"

#include <vector>

namespace {

// The rank of every key of a list in key order, and each key's nodes in order: the runs.
std::vector<int> LeeRachas(const TTodosLosNodos& nodos, QHash<QStringView, int>& rangos,
                           TSecuencias<int>& rachas) {
    std::vector<int> longitudes;
    const QString* anterior = nullptr;
    for (int i = 0; i < nodos.DaTotal(); ++i) {
        const QString& clave = nodos.DaPorPosicion(i)->DaClave();
        if (!anterior || *anterior != clave) {
            rangos.insert(clave, rachas.Nueva());
            longitudes.push_back(0);
        }
        rachas.Inserta(static_cast<int>(longitudes.size()) - 1, longitudes.back()++, i);
        anterior = &clave;
    }
    return longitudes;
}

} // namespace

TIndiceDescomposicionBC3::TIndiceDescomposicionBC3(TTodosLosNodos& nodos)
    : Nodos(nodos), Total(nodos.DaTotal()), LongitudesRachas(LeeRachas(nodos, Rangos, Rachas)) {}

TIndiceDescomposicionBC3::THallado TIndiceDescomposicionBC3::DaRacha(QStringView clave) const {
    const int rango = Rangos.value(clave, -1);
    if (rango < 0) {
        return {};
    }
    return {nullptr, rango, LongitudesRachas.DaSumaAntes(rango), Rachas.DaTotal(rango)};
}

TIndiceDescomposicionBC3::THallado TIndiceDescomposicionBC3::DaPorNodo(QStringView codigo) const {
    QString espacio;
    THallado racha = DaRacha(DaClaveVista(codigo, espacio));
    if (racha.rango < 0) {
        return racha; // a list in key order has no node of a key it does not hold
    }
    // The order of the sought key against the key at a position.
    const int posicion = DaPosicionPorMitades(
        Total, [&racha](int i) { return i < racha.inicio ? 1 : (i < racha.inicio + racha.total ? 0 : -1); });
    racha.nodo = Nodos.DaPorPosicion(Rachas.DaEn(racha.rango, posicion - racha.inicio));
    return racha;
}

TNodo* TIndiceDescomposicionBC3::AnadeOtroLugar(const THallado& hallado) {
    // The order of the key at a position against the sought key.
    const int hueco = DaHuecoPorMitades(Total, [&hallado](int i) {
        return i < hallado.inicio ? -1 : (i < hallado.inicio + hallado.total ? 0 : 1);
    });
    // Where the halving finds no gap, the list's scan puts a key it holds after the key's last node.
    const int enRacha = hueco >= 0 ? hueco + 1 - hallado.inicio : hallado.total;
    Rachas.Inserta(hallado.rango, enRacha, Nodos.DaTotal());
    TNodo* nuevo = Nodos.AnadeNodo(nullptr, false);
    const int numero = nuevo->Numero;
    *nuevo = *hallado.nodo;
    nuevo->Padre = nullptr;
    nuevo->Numero = numero;
    LongitudesRachas.Suma(hallado.rango, 1);
    ++Total;
    return nuevo;
}

void TIndiceDescomposicionBC3::Ordena() {
    std::vector<int> orden;
    orden.reserve(static_cast<std::size_t>(Total));
    for (int rango = 0; rango < Rangos.size(); ++rango) {
        Rachas.Recorre(rango, [&orden](int posicion) { orden.push_back(posicion); });
    }
    Nodos.OrdenaComo(orden);
}
