#include "budget/CamposMedicion.h"
#include "budget/Identificadores.h"
#include "budget/LineaB5.h"
#include "budget/Medicion.h"
#include "budget/Numeros.h"
#include "budget/Progreso.h"
#include "budget/Textos.h"

#include <QHash>
#include <algorithm>

namespace {

// Reads the records of one B5D file into the budget, splitting each with the budget's own
// fields. Records link nodes by id, so the reader keeps the first node of every id at hand:
// the "M" records come before the node list is sorted by id, and a search would scan the list
// for each of them.
class TLectorB5 final {
public:
    TLectorB5(TMedicion& medicion, QStringList& errores) : Medicion(medicion), Errores(errores) {}

    void Lee(const QString& linea);

private:
    void LeeConcepto();
    void LeeNodo();
    void LeePadreHijos();
    void LeeMediciones();
    void LeeCoeficientes();
    void LeeDatosPropios();
    void LeeGrupos();
    TNodo* DaNodo(qint32 campo) const;
    void Engancha(TNodo& padre, TNodo& hijo);

    TMedicion& Medicion;
    QStringList& Errores;
    QHash<qint64, TNodo*> NodosPorPuntero;
    bool ConceptosOrdenados = false;
    bool NodosOrdenados = false;
};

// A comment starts at "//" and runs to the end of the line.
QString SinComentario(const QString& linea) {
    const qsizetype comentario = linea.indexOf(u"//");
    return comentario < 0 ? linea : Recorta(QStringView(linea).first(comentario));
}

void TLectorB5::Lee(const QString& linea) {
    Medicion.Asigna(SinComentario(linea), u'|');
    const QString tipo = Medicion.Cadena(1);
    if (tipo.size() != 1) {
        return;
    }
    switch (tipo.front().unicode()) {
    case u'C':
        return LeeConcepto();
    case u'D':
        return LeeNodo();
    case u'P':
        return LeePadreHijos();
    case u'M':
        return LeeMediciones();
    case u'K':
        return LeeCoeficientes();
    case u'H':
        return LeeDatosPropios();
    case u'G':
        return LeeGrupos();
    default:
        return;
    }
}

void TLectorB5::LeeConcepto() {
    TConcepto concepto;
    concepto.Asigna(Medicion);
    Medicion.AnadeConcepto(&concepto);
}

void TLectorB5::LeeNodo() {
    if (!ConceptosOrdenados) {
        Medicion.Conceptos.OrdenaPuntero();
        ConceptosOrdenados = true;
    }
    TNodo nodo;
    nodo.Asigna(Medicion, Medicion.Conceptos);
    TNodo* anadido = Medicion.Nodos.AnadeNodo(&nodo, false);
    if (anadido->Puntero != 0 && !NodosPorPuntero.contains(anadido->Puntero)) {
        NodosPorPuntero.insert(anadido->Puntero, anadido);
    }
}

TNodo* TLectorB5::DaNodo(qint32 campo) const {
    const qint64 puntero = LeePuntero(Medicion.Cadena(campo));
    return puntero != 0 ? NodosPorPuntero.value(puntero) : nullptr;
}

void TLectorB5::Engancha(TNodo& padre, TNodo& hijo) {
    if (!padre.EnlazaHijo(&hijo)) {
        Errores.append(QStringLiteral("Error TMedicion::ImportaListaB5. Descomposición circular :") +
                       QString::number(padre.Puntero) + QLatin1Char('\\') + QString::number(hijo.Puntero));
    }
}

void TLectorB5::LeePadreHijos() {
    if (!NodosOrdenados) {
        Medicion.Nodos.OrdenaPuntero();
        NodosOrdenados = true;
    }
    TNodo* nodo = DaNodo(2);
    if (!nodo) {
        return;
    }
    if (TNodo* padre = DaNodo(3)) {
        Engancha(*padre, *nodo);
    }
    for (qint32 campo = 4; campo <= Medicion.GetTotal(); ++campo) {
        if (TNodo* hijo = DaNodo(campo)) {
            Engancha(*nodo, *hijo);
        }
    }
}

void TLectorB5::LeeMediciones() {
    TNodo* nodo = DaNodo(2);
    if (!nodo) {
        return;
    }
    const qint64 total = Medicion.GetTotal();
    // A width beyond the record reads as one line, which keeps the steps below from overflowing.
    const qint64 ancho = std::min(TruncaAEntero64(Medicion.Valor(3)), total);
    if (ancho <= 0) {
        return;
    }
    // A line that starts at the record's last field is read too: it holds a comment alone.
    for (qint64 primero = 4; primero <= total; primero += ancho) {
        nodo->AnadeUnidadMedicion(LeeLineaB5(Medicion, primero, ancho));
    }
}

void TLectorB5::LeeCoeficientes() {
    qint32 campo = 2;
    for (double TMedicion::*coeficiente : CoeficientesMedicion) {
        Medicion.*coeficiente = Medicion.Valor(campo++);
    }
}

void TLectorB5::LeeDatosPropios() {
    qint32 campo = 2;
    for (QString TMedicion::*texto : DatosPropiosB5) {
        Medicion.*texto = Medicion.Cadena(campo++);
    }
}

void TLectorB5::LeeGrupos() {
    for (qint32 campo = 2; campo <= Medicion.GetTotal(); ++campo) {
        Medicion.Grupos.append(Medicion.Cadena(campo));
    }
}

} // namespace

bool TMedicion::ImportaListaB5(const QStringList& lineas, QStringList& errores, TProgreso* progreso) {
    if (progreso) {
        progreso->MuestraProgreso();
    }
    Nulo();
    TLectorB5 lector(*this, errores);
    const qsizetype total = lineas.size();
    int informado = -1;
    for (qsizetype i = 0; i < total; ++i) {
        const int porcentaje = static_cast<int>((i * 100) / total);
        if (progreso && porcentaje != informado) {
            progreso->SetProgreso(porcentaje);
            informado = porcentaje;
        }
        lector.Lee(lineas[i]);
    }
    CompletaImportacion();
    if (progreso) {
        progreso->OcultaProgreso();
    }
    return true;
}
