#include "budget/Medicion.h"

#include "budget/Piezas.h"
#include "budget/Reloj.h"
#include "platform/PageAllocator.h"
#include "platform/Pieces.h"

#include <QDate>
#include <QLocale>
#include <vector>

namespace {

// A concept's nodes in a row of the list: how many, and the kind that the last one gives it.
struct TUsoConcepto {
    TConcepto* concepto;
    int usos;
    int tipo;
};

// The concepts' uses by the nodes from one place of the list to another, that one left out.
platform::PageVector<TUsoConcepto> DaUsosConceptos(const TTodosLosNodos& nodos, qsizetype desde,
                                                   qsizetype hasta) {
    platform::PageVector<TUsoConcepto> usos;
    for (qsizetype i = desde; i < hasta; ++i) {
        TNodo* nodo = nodos.DaPorPosicion(static_cast<int>(i));
        TConcepto* concepto = nodo->Concepto;
        if (!concepto) {
            continue;
        }
        const int tipo = !nodo->Padre ? 1 : nodo->DaEsCapitulo() ? 2 : nodo->Padre->DaEsCapitulo() ? 3 : 4;
        if (!usos.empty() && usos.back().concepto == concepto) {
            ++usos.back().usos;
            usos.back().tipo = tipo;
        } else {
            usos.push_back({concepto, 1, tipo});
        }
    }
    return usos;
}

// The first root and the parentless nodes from one place of the list to another, that one left out.
struct THuerfanos {
    TNodo* raiz = nullptr;
    std::vector<TNodo*> nodos;
};

THuerfanos DaHuerfanos(const TTodosLosNodos& nodos, qsizetype desde, qsizetype hasta) {
    THuerfanos huerfanos;
    for (qsizetype i = desde; i < hasta; ++i) {
        TNodo* nodo = nodos.DaPorPosicion(static_cast<int>(i));
        if (!huerfanos.raiz && nodo->DaEsRaiz()) {
            huerfanos.raiz = nodo;
        }
        if (!nodo->Padre) {
            huerfanos.nodos.push_back(nodo);
        }
    }
    return huerfanos;
}

} // namespace

TMedicion::TMedicion() {
    Nulo();
}

TMedicion::~TMedicion() = default;

void TMedicion::Nulo() {
    Conceptos.Nulo();
    Nodos.Nulo();
    CI = 0;
    GG = 0;
    BI = 0;
    BAJA = 0;
    IVA = 0;
    // The signature block is Spanish whatever the user's locale.
    const QDate hoy = DaAhora().date();
    const QLocale espanol(QLocale::Spanish, QLocale::Spain);
    Fecha = espanol.toString(hoy, QStringLiteral("dd/MM/yyyy"));
    LugarFecha =
        QStringLiteral("En Madrid a ") + espanol.toString(hoy, QStringLiteral("d 'de' MMMM 'de' yyyy"));
    Propiedad = QStringLiteral("La Propiedad");
    DireccionTecnica = QStringLiteral("La dirección técnica");
    Constructora = QStringLiteral("La constructora");
    Firma1 = QStringLiteral("Fdo.:");
    Firma2 = QStringLiteral("Fdo.:");
    Firma3 = QStringLiteral("Fdo.:");
    Grupos.clear();
}

TConcepto* TMedicion::AnadeConcepto(const TConcepto* concepto) {
    return Conceptos.Anade(concepto);
}

void TMedicion::DefineTiposConcepto() {
    for (int i = 0; i < Conceptos.DaTotal(); ++i) {
        Conceptos.DaPorPosicion(i)->TipoConcepto = 0;
    }
    // The pieces are told in list order, so that of a concept's nodes the last one sets its kind.
    auto piezas = platform::startInPieces(
        Nodos.DaTotal(), DaLanzamientoPiezas(Nodos.DaTotal()),
        [this](qsizetype desde, qsizetype hasta) { return DaUsosConceptos(Nodos, desde, hasta); });
    for (auto& pieza : piezas) {
        for (const TUsoConcepto& uso : pieza.get()) {
            uso.concepto->Usos += uso.usos;
            uso.concepto->TipoConcepto = uso.tipo;
        }
    }
}

void TMedicion::PonHuerfanosRaiz() {
    auto piezas = platform::startInPieces(
        Nodos.DaTotal(), DaLanzamientoPiezas(Nodos.DaTotal()),
        [this](qsizetype desde, qsizetype hasta) { return DaHuerfanos(Nodos, desde, hasta); });
    // The root is the first node of the list that is one; hanging a node changes no other node's
    // parent, so the parentless ones are those found before any was hung.
    std::vector<THuerfanos> huerfanos;
    TNodo* raiz = nullptr;
    for (auto& pieza : piezas) {
        huerfanos.push_back(pieza.get());
        raiz = raiz ? raiz : huerfanos.back().raiz;
    }
    if (!raiz) {
        return;
    }
    for (const THuerfanos& pieza : huerfanos) {
        for (TNodo* nodo : pieza.nodos) {
            if (nodo != raiz) {
                raiz->EnlazaHijo(nodo);
            }
        }
    }
}

void TMedicion::MarcaConceptosHuerfanos() {
    for (int i = 0; i < Conceptos.DaTotal(); ++i) {
        Conceptos.DaPorPosicion(i)->Usos = 0;
    }
    for (int i = 0; i < Nodos.DaTotal(); ++i) {
        const TNodo* nodo = Nodos.DaPorPosicion(i);
        if (nodo->DaEsEscrito() && nodo->Concepto) {
            ++nodo->Concepto->Usos;
        }
    }
}

void TMedicion::MarcaNodos() {
    for (int i = 0; i < Nodos.DaTotal(); ++i) {
        TNodo* nodo = Nodos.DaPorPosicion(i);
        if (!nodo->Borrado) {
            nodo->Marca = 1;
        }
    }
}

void TMedicion::CompletaImportacion() {
    DefineTiposConcepto();
    PonHuerfanosRaiz();
}
