/*
 * Holds a decomposition-tree node's links and answers questions about it. Most text and price
 * reads pass through to the linked concept, with empty or zero answers when there is none. The
 * kind of a node (root, chapter, work unit, unit line) is decided from the "#" signs of its own
 * code and its parent's. DaEsCapitulo caches a positive answer in TipoNodo. Children are hung only
 * through EnlazaHijo, and every walk up or down stops after ProfundidadMaxima steps.
 */
#include "budget/Nodo.h"

#include "budget/Concepto.h"
#include "budget/Identificadores.h"
#include "budget/TodosLosNodos.h"

#include <atomic>

namespace {

// One shared empty string, so the getters that return a reference have something lasting to return
// for a node without a concept.
const QString& TextoVacio() {
    static const QString vacio;
    return vacio;
}

// Exactly "%".
bool EsPorcentaje(const QString& texto) {
    return texto.size() == 1 && texto.front() == QLatin1Char('%');
}

} // namespace

TNodo::TNodo() {
    Nulo();
}

TNodo::~TNodo() = default;

TNodo& TNodo::operator=(const TNodo& otro) {
    if (this == &otro) {
        return *this;
    }
    Puntero = otro.Puntero;
    Padre = otro.Padre;
    Marca = otro.Marca;
    Concepto = otro.Concepto;
    Ocasionales = otro.Ocasionales;
    Factor = otro.Factor;
    Cantidad = otro.Cantidad;
    TipoNodo = otro.TipoNodo;
    Numero = otro.Numero;
    Bandera1 = otro.Bandera1;
    Bandera2 = otro.Bandera2;
    return *this;
}

void TNodo::Nulo() {
    Puntero = 0;
    Marca = 0;
    Cantidad = 0;
    PrecioSinPorcentaje = 0;
    Factor = 0;
    ListaNodos = nullptr;
    Padre = nullptr;
    Concepto = nullptr;
    // Only this node's list is emptied; each former child keeps its Padre pointing here.
    Hijos.clear();
    UnidadesMedicion.Nulo();
    Borrado = false;
    Bandera1 = false;
    Bandera2 = false;
    Numero = 0;
    TipoNodo = 0;
    Ocasionales.Fija(&TOcasionalesNodo::Nota, QString());
}

qint64 TNodo::GetPuntero() {
    // The id is made on first request and kept after that, so every export of the node uses the
    // same id; Asigna sets it from the file instead.
    if (Puntero == 0) {
        Puntero = Genera_GUID();
    }
    return Puntero;
}

const QString& TNodo::DaCodigo() const {
    return Concepto ? Concepto->Codigo : TextoVacio();
}

const QString& TNodo::DaClave() const {
    return Concepto ? Concepto->CodigoSin : TextoVacio();
}

const QString& TNodo::DaUnidad() const {
    return Concepto ? Concepto->Unidad : TextoVacio();
}

const QString& TNodo::DaResumen() const {
    return Concepto ? Concepto->Resumen : TextoVacio();
}

QString TNodo::DaTexto() const {
    return Concepto ? Concepto->Texto.Da() : QString();
}

qint64 TNodo::DaPunteroConcepto() const {
    return Concepto ? Concepto->Puntero : 0;
}

double TNodo::DaPrecioConcepto() const {
    return Concepto ? Concepto->Precio : 0;
}

bool TNodo::CodigoTieneSigno() const {
    return Concepto && Concepto->TieneSigno;
}

bool TNodo::CodigoTieneDobleSigno() const {
    return Concepto && Concepto->TieneDobleSigno;
}

bool TNodo::DaEsRaiz() const {
    // A root is told only by the double sign on its own code, whatever its parent is.
    return CodigoTieneDobleSigno();
}

bool TNodo::DaEsCapitulo() {
    // A large budget's kinds are found on several threads at once, and a node may be asked for by
    // its own and by its children's: whichever fills the cache fills it with the same value.
    std::atomic_ref<int> tipo(TipoNodo);
    // Only the chapter answer (1) is trusted from the cache; a 0 or a 2 makes the test run again.
    const int conocido = tipo.load(std::memory_order_relaxed);
    if (conocido == 1) {
        return true;
    }
    const bool capitulo = (CodigoTieneSigno() && !CodigoTieneDobleSigno()) || (Padre && Padre->DaEsRaiz());
    // The cache is written only from 0, so a node already marked 2 keeps that mark even when it
    // tests as a chapter; e.g. "C01#", or any child of a root, is a chapter.
    if (capitulo && conocido == 0) {
        tipo.store(1, std::memory_order_relaxed);
    }
    return capitulo;
}

bool TNodo::DaEsPartida() const {
    // A cached 2 is a work unit outright; a cached 1 never is one.
    if (TipoNodo == 2) {
        return true;
    }
    // Otherwise the node is a work unit when it has a concept whose code has no sign and its
    // parent's code has one, e.g. "E01" under "C01#".
    if (TipoNodo == 1 || !Padre || !Concepto || CodigoTieneSigno()) {
        return false;
    }
    return Padre->CodigoTieneSigno();
}

bool TNodo::EsUnitario() const {
    return Padre && Padre->DaEsPartida();
}

bool TNodo::EsUnitarioUnitario() const {
    return Padre && Padre->Padre && Padre->Padre->DaEsPartida();
}

bool TNodo::DaEsPorcentaje() const {
    return Concepto && (EsPorcentaje(Concepto->Unidad) || EsPorcentaje(Concepto->Tipo));
}

QString TNodo::DaTipoNodo() {
    QString tipo = QStringLiteral("??");
    if (DaEsRaiz()) {
        tipo = QStringLiteral("Raíz");
    }
    if (DaEsCapitulo()) {
        tipo = QStringLiteral("Capítulo");
    }
    if (DaEsPartida()) {
        tipo = QStringLiteral("Partida");
    }
    if (EsUnitario()) {
        tipo = QStringLiteral("Unitario");
    }
    return tipo;
}

bool TNodo::EsAscendienteOPropio(const TNodo* nodo) const {
    int pasos = 0;
    for (const TNodo* actual = this; actual; actual = actual->Padre) {
        if (actual == nodo || ++pasos > ProfundidadMaxima) {
            return true;
        }
    }
    return false;
}

bool TNodo::EnlazaHijo(TNodo* hijo) {
    if (!hijo || EsAscendienteOPropio(hijo)) {
        return false;
    }
    // Detaching first keeps the child listed under one parent; removeOne drops only its first
    // entry.
    if (hijo->Padre) {
        hijo->Padre->Hijos.removeOne(hijo);
    }
    // Relinking a child to its own parent removes and re-appends it, which moves it to the end of
    // the children.
    Hijos.append(hijo);
    hijo->Padre = this;
    return true;
}

TNodo* TNodo::AnadeHijo(TNodo* hijo) {
    return EnlazaHijo(hijo) ? hijo : nullptr;
}

bool TNodo::QuitaHijo(TNodo* hijo) {
    return Hijos.removeOne(hijo);
}

bool TNodo::EsHijo(const TNodo* hijo) const {
    return Hijos.contains(hijo);
}

TUnidadMedicion* TNodo::AnadeUnidadMedicion(const TUnidadMedicion& linea) {
    return UnidadesMedicion.Anade(linea, this);
}

bool TNodo::BorraUnidadMedicion(const TUnidadMedicion* linea) {
    return UnidadesMedicion.Borra(linea);
}

bool TNodo::BorraUnidadMedicion(int indice) {
    return UnidadesMedicion.Borra(indice);
}

int TNodo::DaNivel() const {
    int nivel = 0;
    // The root is level 0 and its children level 1; the count stops at ProfundidadMaxima.
    for (const TNodo* actual = Padre; actual && nivel < ProfundidadMaxima; actual = actual->Padre) {
        ++nivel;
    }
    return nivel;
}

int TNodo::DaPosicionListaArbol() const {
    if (!Padre) {
        return -1;
    }
    const qsizetype indice = Padre->Hijos.indexOf(this);
    // Positions are 1-based; -1 for the root, or for a node whose parent no longer lists it
    // (QuitaHijo leaves Padre set).
    return indice < 0 ? -1 : static_cast<int>(indice) + 1;
}

QString TNodo::DaNumeracion() const {
    QString numeracion;
    int pasos = 0;
    // Builds from the node upward, putting each position in front, so the root adds nothing; an
    // unlisted node adds "-1".
    for (const TNodo* actual = this; actual->Padre && pasos < ProfundidadMaxima;
         actual = actual->Padre, ++pasos) {
        const QString posicion = QString::number(actual->DaPosicionListaArbol());
        numeracion = numeracion.isEmpty() ? posicion : posicion + QLatin1Char('.') + numeracion;
    }
    return numeracion;
}

TMedicion* TNodo::DaMedicionPadre() const {
    return ListaNodos ? ListaNodos->DaMedicionPadre() : nullptr;
}

void TNodo::RecorreSubarbol(const std::function<void(TNodo&)>& visita) {
    RecorreSubarbolHasta(visita, 0);
}

void TNodo::RecorreSubarbolHasta(const std::function<void(TNodo&)>& visita, int profundidad) {
    // Depth 0 is this node, so at most ProfundidadMaxima + 1 levels are visited, in pre-order;
    // anything deeper is skipped without notice.
    if (profundidad > ProfundidadMaxima) {
        return;
    }
    visita(*this);
    for (TNodo* hijo : Hijos) {
        hijo->RecorreSubarbolHasta(visita, profundidad + 1);
    }
}
