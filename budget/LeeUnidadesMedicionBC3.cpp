#include "budget/IndiceNodosBC3.h"
#include "budget/Medicion.h"
#include "budget/Numeros.h"
#include "budget/RegistrosBC3.h"
#include "budget/Textos.h"
#include "platform/MessageService.h"

namespace {

// A comment "text # id" carries the model element's id after its first "#".
void SeparaIdBIM(TUnidadMedicion& linea) {
    const qsizetype almohadilla = linea.Comentario.indexOf(QLatin1Char('#'));
    if (almohadilla < 0) {
        return;
    }
    linea.IdBIM = Recorta(QStringView(linea.Comentario).sliced(almohadilla + 1));
    linea.Comentario = Recorta(QStringView(linea.Comentario).left(almohadilla));
}

// The lines of a measurement record, six sub-fields each: type, comment, units, length, width,
// height.
void AnadeLineas(TNodo& nodo, const QString& campoLineas) {
    TParametros campos;
    campos.Asigna(campoLineas, u'\\');
    for (int k = 1; k < campos.GetTotal(); k += 6) {
        TUnidadMedicion linea;
        linea.Tipo = TruncaAEntero(campos.Valor(k));
        linea.Comentario = campos.Cadena(k + 1);
        linea.Unidades = campos.Valor(k + 2);
        linea.Longitud = campos.Valor(k + 3);
        linea.Latitud = campos.Valor(k + 4);
        linea.Altura = campos.Valor(k + 5);
        SeparaIdBIM(linea);
        nodo.AnadeUnidadMedicion(linea);
    }
}

} // namespace

void TMedicion::LeeUnidadesMedicion(const QStringList& lineas, QStringList& errores) {
    TIndiceNodosBC3 indice(Nodos);
    for (const QString& registro : lineas) {
        if (!EsRegistroBC3(registro, u'M')) {
            continue;
        }
        Asigna(DaCamposTrasEtiqueta(registro), u'|');
        TParametros codigos;
        codigos.Asigna(Cadena(1), u'\\');
        const QString codigoPadre = codigos.Cadena(1);
        const QString codigoHijo = codigos.Cadena(2);
        bool ciclo = false;
        TNodo* nodo = indice.DaNodoPorPadreHijo(codigoPadre, codigoHijo, ciclo);
        if (ciclo) {
            errores.append(QStringLiteral("Error TMedicion::LeeUnidadesMedicion. Descomposición circular :") +
                           codigoPadre + QLatin1Char('\\') + codigoHijo);
        }
        if (!nodo) {
            if (!ciclo) {
                platform::messages().showMessage(QStringLiteral("Nodo p1 - p2 no existente"));
                platform::messages().showMessage(QStringLiteral("Medición no existente"));
            }
            continue;
        }
        nodo->Posicion = Cadena(2);
        nodo->Total = Cadena(3);
        AnadeLineas(*nodo, Cadena(4));
    }
}
