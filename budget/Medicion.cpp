#include "budget/Medicion.h"

#include "budget/Reloj.h"

#include <QDate>
#include <QLocale>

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
    for (int i = 0; i < Nodos.DaTotal(); ++i) {
        TNodo* nodo = Nodos.DaPorPosicion(i);
        TConcepto* concepto = nodo->Concepto;
        if (!concepto) {
            continue;
        }
        ++concepto->Usos;
        if (!nodo->Padre) {
            concepto->TipoConcepto = 1;
        } else if (nodo->DaEsCapitulo()) {
            concepto->TipoConcepto = 2;
        } else if (nodo->Padre->DaEsCapitulo()) {
            concepto->TipoConcepto = 3;
        } else {
            concepto->TipoConcepto = 4;
        }
    }
}

void TMedicion::PonHuerfanosRaiz() {
    TNodo* raiz = Nodos.DaNodoRaiz();
    if (!raiz) {
        return;
    }
    for (int i = 0; i < Nodos.DaTotal(); ++i) {
        TNodo* nodo = Nodos.DaPorPosicion(i);
        if (nodo != raiz && !nodo->Padre) {
            raiz->EnlazaHijo(nodo);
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
