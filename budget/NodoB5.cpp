// A node's records in a B5D file.
#include "budget/Concepto.h"
#include "budget/Identificadores.h"
#include "budget/LineaB5.h"
#include "budget/Nodo.h"
#include "budget/Numeros.h"
#include "budget/Parametros.h"
#include "budget/TodosLosConceptos.h"
#include "platform/CodePage.h"

namespace {

QString DaTextoBandera(bool bandera) {
    return QString::number(BoolToInt(bandera));
}

// The node's "P" record: its id, its parent's and its children's.
QString DaRegistroPadreHijos(TNodo& nodo) {
    QStringList campos{QStringLiteral("P"), QString::number(nodo.GetPuntero()),
                       QString::number(nodo.Padre ? nodo.Padre->GetPuntero() : 0)};
    for (TNodo* hijo : nodo.Hijos) {
        campos.append(QString::number(hijo->GetPuntero()));
    }
    return campos.join(QLatin1Char('|'));
}

} // namespace

QString TNodo::ExportaNodoB5() {
    return QStringList{QStringLiteral("D"),
                       QString::number(GetPuntero()),
                       QString::number(Concepto ? Concepto->GetPuntero() : 0),
                       Ocasionales.Da().Posicion,
                       Ocasionales.Da().Total,
                       ConvierteANumeroPresupuesto(DaFactor()),
                       ConvierteANumeroPresupuesto(DaMedicionBase(false)),
                       DaTextoBandera(Bandera1),
                       DaTextoBandera(Bandera2),
                       platform::fromSystemCodePage(platform::toSystemCodePage(Ocasionales.Da().Nota))}
        .join(QLatin1Char('|'));
}

QString TNodo::ExportaMedicionesB5() {
    if (UnidadesMedicion.DaTotal() == 0) {
        return {};
    }
    QString registro = QStringLiteral("M|") + QString::number(GetPuntero()) + QLatin1Char('|') +
                       QString::number(CamposLineaB5);
    for (int i = 0; i < UnidadesMedicion.DaTotal(); ++i) {
        registro += EscribeLineaB5(*UnidadesMedicion.DaPorPosicion(i));
    }
    return registro;
}

// Each node listed as a child gets the listing node as its parent, so that its own record, which
// follows, names the node whose record lists it, and a reading gives back the tree as written.
void TNodo::ExportaPadreHijosB5(QStringList& lista) {
    RecorreSubarbol([&lista](TNodo& nodo) {
        lista.append(DaRegistroPadreHijos(nodo));
        for (TNodo* hijo : nodo.Hijos)
            hijo->Padre = &nodo;
    });
}

void TNodo::Asigna(const TParametros& registro, const TTodosLosConceptos& conceptos) {
    Puntero = LeePuntero(registro.Cadena(2));
    const qint64 punteroConcepto = LeePuntero(registro.Cadena(3));
    Concepto = punteroConcepto != 0 ? conceptos.DaPorPuntero(punteroConcepto) : nullptr;
    Ocasionales.Fija(&TOcasionalesNodo::Posicion, registro.Cadena(4));
    Ocasionales.Fija(&TOcasionalesNodo::Total, registro.Cadena(5));
    Factor = registro.Valor(6);
    Cantidad = registro.Valor(7);
    Bandera1 = IntToBool(TruncaAEntero(registro.Valor(8)));
    Bandera2 = IntToBool(TruncaAEntero(registro.Valor(9)));
    Ocasionales.Fija(&TOcasionalesNodo::Nota, registro.Cadena(10));
}
