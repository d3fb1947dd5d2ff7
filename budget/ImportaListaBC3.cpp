#include "budget/Medicion.h"
#include "budget/Progreso.h"
#include "budget/RegistrosBC3.h"
#include "budget/Textos.h"

#include <QHash>

namespace {

void Informa(TProgreso* progreso, int porcentaje) {
    if (progreso) {
        progreso->SetProgreso(porcentaje);
    }
}

// The sub-fields of a field cut at "\", each trimmed and unquoted as every piece of a record is.
TParametros DaSubcampos(const QString& campo) {
    TParametros subcampos;
    subcampos.Asigna(campo, u'\\');
    return subcampos;
}

} // namespace

bool TMedicion::ImportaListaBC3(QStringList& lineas, QStringList& errores, TProgreso* progreso) {
    Compacta(lineas);
    if (progreso) {
        progreso->MuestraProgreso();
    }
    bool resultado = true;
    for (const QString& registro : std::as_const(lineas)) {
        if (!EmpiezaRegistroBC3(registro)) {
            resultado = false;
        }
    }
    Informa(progreso, 20);
    Nulo();
    LeeCoeficientes(lineas);
    LeeConceptos(lineas);
    Informa(progreso, 30);
    Conceptos.Ordena();
    LeeNodos(lineas, errores, progreso);
    Informa(progreso, 40);
    LeeTextos(lineas);
    Informa(progreso, 50);
    LeeUnidadesMedicion(lineas, errores);
    Informa(progreso, 60);
    CompletaImportacion();
    if (progreso) {
        progreso->OcultaProgreso();
    }
    return resultado;
}

void TMedicion::LeeCoeficientes(const QStringList& lineas) {
    for (const QString& registro : lineas) {
        if (!EsRegistroBC3(registro, u'K')) {
            continue;
        }
        Asigna(registro, u'|');
        TParametros coeficientes;
        coeficientes.Asigna(Cadena(3), u'\\');
        CI = coeficientes.Valor(1);
        GG = coeficientes.Valor(2);
        BI = coeficientes.Valor(3);
        BAJA = coeficientes.Valor(4);
        IVA = coeficientes.Valor(5);
        return;
    }
}

void TMedicion::LeeConceptos(const QStringList& lineas) {
    for (const QString& registro : lineas) {
        if (!EsRegistroBC3(registro, u'C')) {
            continue;
        }
        Asigna(registro, u'|');
        TConcepto concepto;
        concepto.SetCodigo(DaSubcampos(Cadena(2)).Cadena(1));
        concepto.Unidad = Cadena(3);
        concepto.Resumen = Cadena(4);
        concepto.Precio = DaSubcampos(Cadena(5)).Valor(1);
        concepto.Fecha = Cadena(6);
        concepto.Tipo = Cadena(7);
        AnadeConcepto(&concepto);
    }
}

void TMedicion::LeeTextos(const QStringList& lineas) {
    // The concept of a key in constant time, so that codes without a concept cost no scan: the
    // first of the list, where the list's own search may give any concept of the key.
    QHash<QString, TConcepto*> porClave;
    for (int i = Conceptos.DaTotal() - 1; i >= 0; --i) {
        TConcepto* concepto = Conceptos.DaPorPosicion(i);
        porClave.insert(concepto->CodigoSin, concepto);
    }
    for (const QString& registro : lineas) {
        if (!EsRegistroBC3(registro, u'T')) {
            continue;
        }
        Asigna(DaCamposTrasEtiqueta(registro), u'|');
        if (TConcepto* concepto = porClave.value(DaClave(Cadena(1)))) {
            concepto->Texto = Cadena(2);
        }
    }
}
