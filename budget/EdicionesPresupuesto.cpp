/*
 * Whole-budget edits on TMedicion: clearing measurements, merging another file's chapters, merging
 * duplicate chapters, sorting the root's chapters, scaling prices to a target total, cloning into
 * another budget, and look-ups by key. Most of them start from Nodos.DaNodoRaiz and do nothing
 * when there is no root. Copied nodes go through TTodosLosNodos::ClonaAnade, which maps their
 * concepts by code into this budget's list.
 */
#include "budget/Medicion.h"

#include <QSet>
#include <algorithm>
#include <array>

void TMedicion::BorraTodasLasMediciones() {
    for (int i = 0; i < Nodos.DaTotal(); ++i) {
        // Only the measurement lines are emptied; nodes, factors and concepts stay as they are.
        Nodos.DaPorPosicion(i)->UnidadesMedicion.Nulo();
    }
}

void TMedicion::FusionaMediciones(const QString& fichero, TProgreso* progreso) {
    TMedicion otra;
    QStringList errores;
    // Import errors gathered in errores are not passed on, and a file that yields no root merges
    // nothing.
    otra.ImportaBC3_B5D_Excel_Tovrin(fichero, errores, progreso);
    const TNodo* raizOtra = otra.Nodos.DaNodoRaiz();
    if (!raizOtra) {
        return;
    }
    TNodo* raiz = Nodos.DaNodoRaiz();
    for (const TNodo* capitulo : raizOtra->Hijos) {
        // Each chapter of the other budget is copied under this root, and concepts with equal
        // codes resolve to this budget's concepts.
        Nodos.ClonaAnade(capitulo, raiz, Conceptos);
    }
}

void TMedicion::FusionaCapitulosDuplicados() {
    TNodo* raiz = Nodos.DaNodoRaiz();
    if (!raiz) {
        return;
    }
    for (qsizetype i = 0; i < raiz->Hijos.size(); ++i) {
        TNodo* primero = raiz->Hijos[i];
        qsizetype j = i + 1;
        // A chapter without a concept merges nothing, and only later chapters with the same text
        // are folded into the first one. Example: for children A, B, A2 where A2 has A's text, i =
        // 0 skips B at j = 1, then merges A2 at j = 2, which leaves the list.
        while (primero->Concepto && j < raiz->Hijos.size()) {
            TNodo* otro = raiz->Hijos[j];
            const bool fusionado =
                otro->Concepto && otro->DaTexto() == primero->DaTexto() && Nodos.FusionaNodos(primero, otro);
            // A merged child leaves the children, and the next one takes its place.
            if (!fusionado || raiz->EsHijo(otro)) {
                ++j;
            }
        }
    }
}

qint32 TMedicion::DeterminaNivelPartidas() {
    // TipoConcepto must be set before counting; 3 marks concepts that are used as children of a
    // chapter.
    DefineTiposConcepto();
    std::array<int, 10> porNivel{};
    for (int i = 0; i < Nodos.DaTotal(); ++i) {
        const TNodo* nodo = Nodos.DaPorPosicion(i);
        const int nivel = nodo->DaNivel();
        // Levels of 10 and deeper are not counted.
        if (nodo->Concepto && nodo->Concepto->TipoConcepto == 3 &&
            nivel < static_cast<int>(porNivel.size())) {
            ++porNivel[static_cast<std::size_t>(nivel)];
        }
    }
    // The result is the level with the most such nodes; a tie goes to the lowest level, and when
    // nothing is counted the result is 0.
    return static_cast<qint32>(std::max_element(porNivel.begin(), porNivel.end()) - porNivel.begin());
}

void TMedicion::Ordena() {
    TNodo* raiz = Nodos.DaNodoRaiz();
    if (!raiz) {
        return;
    }
    // Only root children with a concept are sorted, and they go back into those same places, so
    // children without a concept keep theirs.
    QList<qsizetype> lugares;
    QList<TNodo*> conConcepto;
    for (qsizetype i = 0; i < raiz->Hijos.size(); ++i) {
        if (raiz->Hijos[i]->Concepto) {
            lugares.append(i);
            conConcepto.append(raiz->Hijos[i]);
        }
    }
    // Each place takes the smallest code after it by exchanges, so that chapters of equal codes,
    // which merging measurements leaves under the root, end in the order the exchanges give.
    for (qsizetype i = 0; i < conConcepto.size(); ++i) {
        for (qsizetype j = i + 1; j < conConcepto.size(); ++j) {
            // Codes are compared as QString, by UTF-16 values, so "B" sorts before "a".
            if (conConcepto[j]->DaCodigo() < conConcepto[i]->DaCodigo())
                std::swap(conConcepto[i], conConcepto[j]);
        }
    }
    for (qsizetype k = 0; k < lugares.size(); ++k) {
        raiz->Hijos[lugares[k]] = conConcepto[k];
    }
}

double TMedicion::AjustaImporte(double objetivo) {
    TNodo* raiz = Nodos.DaNodoRaiz();
    if (!raiz) {
        return 1;
    }
    const double cantidad = raiz->DaMedicionBase(false);
    // A root measurement of zero counts as 1, so the total is then the root's price alone.
    const double total = raiz->DaPrecioBase(false) * (cantidad != 0 ? cantidad : 1);
    // A zero total cannot be scaled, and returning 1 tells the caller the prices are unchanged.
    if (total == 0) {
        return 1;
    }
    const double factor = objetivo / total;
    // A concept used by several nodes is scaled only once, and concepts no node uses are not
    // scaled at all. Example: a target of 1500 with a total of 1000 gives a factor of 1.5.
    QSet<TConcepto*> escalados;
    for (int i = 0; i < Nodos.DaTotal(); ++i) {
        TConcepto* concepto = Nodos.DaPorPosicion(i)->Concepto;
        if (concepto && !escalados.contains(concepto)) {
            escalados.insert(concepto);
            concepto->Precio *= factor;
        }
    }
    return factor;
}

TNodo* TMedicion::Clona(TMedicion& otro) {
    if (&otro == this) {
        return nullptr;
    }
    // Nulo empties the other budget first, so the copy replaces its contents.
    otro.Nulo();
    const TNodo* raiz = Nodos.DaNodoRaiz();
    // The other budget has no root after Nulo: the copy of the root stands without a parent.
    return raiz ? otro.Nodos.ClonaAnade(raiz, nullptr, otro.Conceptos) : nullptr;
}

// Keys are compared without "#"; omitido lets a concept that is being renamed skip itself.
bool TMedicion::ExisteCodigo(const QString& clave, const TConcepto* omitido) const {
    for (int i = 0; i < Conceptos.DaTotal(); ++i) {
        const TConcepto* concepto = Conceptos.DaPorPosicion(i);
        if (concepto != omitido && concepto->CodigoSin == clave) {
            return true;
        }
    }
    return false;
}

// Every node is scanned in list order, and the first one whose key and numbering both match is
// returned.
TNodo* TMedicion::LocalizaNodoPosicionCodigo(const QString& numeracion, const QString& clave) const {
    for (int i = 0; i < Nodos.DaTotal(); ++i) {
        TNodo* nodo = Nodos.DaPorPosicion(i);
        if (nodo->DaClave() == clave && nodo->DaNumeracion() == numeracion) {
            return nodo;
        }
    }
    return nullptr;
}
