#include "budget/IndiceDescomposicionBC3.h"

#include "budget/BusquedaPorMitades.h"
#include "budget/Textos.h"
#include "budget/TodosLosNodos.h"

#include <vector>

namespace {

// The rank of every key of a list in key order, and each key's nodes in order: the runs.
std::vector<int> LeeRachas(const TTodosLosNodos& nodos, TTablaClaves<int>& rangos, TSecuencias<int>& rachas) {
    std::vector<int> longitudes;
    const QString* anterior = nullptr;
    for (int i = 0; i < nodos.DaTotal(); ++i) {
        const QString& clave = nodos.DaPorPosicion(i)->DaClave();
        if (!anterior || *anterior != clave) {
            rangos.Fija(clave, rachas.Nueva());
            longitudes.push_back(0);
        }
        rachas.Inserta(static_cast<int>(longitudes.size()) - 1, longitudes.back()++, i);
        anterior = &clave;
    }
    return longitudes;
}

} // namespace

TIndiceDescomposicionBC3::TIndiceDescomposicionBC3(TTodosLosNodos& nodos)
    : Nodos(nodos), Total(nodos.DaTotal()), Rangos(nodos.DaTotal()),
      LongitudesRachas(LeeRachas(nodos, Rangos, Rachas)),
      Modelos(static_cast<std::size_t>(Rangos.DaTotal())) {
    for (int rango = 0; rango < Rangos.DaTotal(); ++rango) {
        TModelo& modelo = Modelos[static_cast<std::size_t>(rango)];
        Rachas.Recorre(rango, [&](int posicion) {
            modelo.nodo = Nodos.DaPorPosicion(posicion);
            modelo.sueltos += modelo.nodo->Padre ? 0 : 1;
        });
        if (Rachas.DaTotal(rango) != 1) {
            modelo.nodo = nullptr;
        }
    }
}

int TIndiceDescomposicionBC3::DaRango(QStringView codigo) const {
    QString espacio;
    return Rangos.DaValor(DaClaveVista(codigo, espacio), -1);
}

TIndiceDescomposicionBC3::TRacha TIndiceDescomposicionBC3::DaRacha(int rango) const {
    if (rango < 0) {
        return {};
    }
    return {rango, LongitudesRachas.DaSumaAntes(rango), Rachas.DaTotal(rango)};
}

TNodo* TIndiceDescomposicionBC3::DaHallado(const TRacha& racha) const {
    // The order of the sought key against the key at a position.
    const int posicion = DaPosicionPorMitades(
        Total, [&racha](int i) { return i < racha.inicio ? 1 : (i < racha.inicio + racha.total ? 0 : -1); });
    return Nodos.DaPorPosicion(Rachas.DaEn(racha.rango, posicion - racha.inicio));
}

TNodo* TIndiceDescomposicionBC3::DaPorNodo(int rango) const {
    const TRacha racha = DaRacha(rango);
    // A list in key order has no node of a key it does not hold.
    return racha.rango < 0 ? nullptr : DaHallado(racha);
}

TNodo* TIndiceDescomposicionBC3::HazHijo(int rango, TNodo& padre, bool& enlazado) {
    enlazado = false;
    const TRacha racha = DaRacha(rango);
    if (racha.rango < 0) {
        return nullptr;
    }
    TModelo& modelo = Modelos[static_cast<std::size_t>(racha.rango)];
    // When every node of the run has a parent and is a copy of the model, the node met would be
    // copied, and the copy hung: the model gives the same copy, all but the factor and the yield
    // that the caller sets, and the node met need not be looked for. A new node is refused only
    // under a node ProfundidadMaxima levels deep.
    if (modelo.nodo && modelo.sueltos == 0 && padre.DaNivel() < TNodo::ProfundidadMaxima) {
        TNodo* copia = AnadeCopia(racha, *modelo.nodo);
        enlazado = padre.EnlazaHijo(copia);
        return copia;
    }
    TNodo* hallado = DaHallado(racha);
    const bool suelto = !hallado->Padre;
    TNodo* hijo = suelto ? hallado : AnadeCopia(racha, *hallado);
    enlazado = padre.EnlazaHijo(hijo);
    if (suelto && enlazado) {
        --modelo.sueltos;
    } else if (!suelto && !enlazado) {
        ++modelo.sueltos;
    }
    return hijo;
}

TNodo* TIndiceDescomposicionBC3::AnadeCopia(const TRacha& racha, const TNodo& modelo) {
    // The order of the key at a position against the sought key.
    const int hueco = DaHuecoPorMitades(
        Total, [&racha](int i) { return i < racha.inicio ? -1 : (i < racha.inicio + racha.total ? 0 : 1); });
    // Where the halving finds no gap, the list's scan puts a key it holds after the key's last node.
    const int enRacha = hueco >= 0 ? hueco + 1 - racha.inicio : racha.total;
    Rachas.Inserta(racha.rango, enRacha, Nodos.DaTotal());
    TNodo* nuevo = Nodos.AnadeNodo(nullptr, false);
    const int numero = nuevo->Numero;
    *nuevo = modelo;
    nuevo->Padre = nullptr;
    nuevo->Numero = numero;
    LongitudesRachas.Suma(racha.rango, 1);
    ++Total;
    return nuevo;
}

void TIndiceDescomposicionBC3::Ordena() {
    std::vector<int> orden;
    orden.reserve(static_cast<std::size_t>(Total));
    for (int rango = 0; rango < Rangos.DaTotal(); ++rango) {
        Rachas.Recorre(rango, [&orden](int posicion) { orden.push_back(posicion); });
    }
    Nodos.OrdenaComo(orden);
}
