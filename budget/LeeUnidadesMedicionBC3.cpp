/*
 * Reads the budget's "M" records. Each record names a parent code and a child code, which the node
 * index resolves to one node. That node's position, total and measurement lines are then set from
 * the record's fields. The field splitters, the number reader and the cache of repeated texts live
 * in one TLectura built once, so every record reuses them. A record whose pair would close a loop,
 * or that names no node, is reported and skipped.
 */
#include "budget/Campos.h"
#include "budget/IndiceNodosBC3.h"
#include "budget/Medicion.h"
#include "budget/Numeros.h"
#include "budget/RegistrosBC3.h"
#include "budget/RegistrosPorTipoBC3.h"
#include "budget/Textos.h"
#include "budget/TextosRepetidos.h"
#include "platform/MessageService.h"

namespace {

// What the measurement records are read with, made once for them all.
struct TLectura {
    TCampos campos;
    TCampos codigos;
    TCampos lineas;
    const TLectorReales reales;
    TTextosRepetidos repetidos;
};

// A comment "text # id" carries the model element's id after its first "#".
void AsignaComentario(TUnidadMedicion& linea, QStringView comentario, TTextosRepetidos& repetidos) {
    // Only the first "#" splits: any later one stays inside the id. Both parts are trimmed, and
    // the comment part goes through the repeated-text cache.
    const qsizetype almohadilla = comentario.indexOf(u'#');
    if (almohadilla < 0) {
        linea.Comentario = repetidos.Da(comentario);
        return;
    }
    linea.IdBIM = Recorta(comentario.sliced(almohadilla + 1));
    linea.Comentario = repetidos.Da(RecortaVista(comentario.left(almohadilla)));
}

// The lines of a measurement record, six sub-fields each: type, comment, units, length, width,
// height.
void AnadeLineas(TNodo& nodo, QStringView campoLineas, TLectura& lectura) {
    TCampos& campos = lectura.lineas;
    const TLectorReales& reales = lectura.reales;
    campos.Asigna(campoLineas, u'\\');
    // Sub-field 0, before the first backslash, is not read. For a field that splits into 13
    // sub-fields, lines start at sub-fields 1 and 7.
    for (int k = 1; k < campos.GetTotal(); k += 6) {
        TUnidadMedicion& linea = *nodo.AnadeUnidadMedicion(TUnidadMedicion());
        linea.Tipo = TruncaAEntero(campos.Valor(k, reales));
        AsignaComentario(linea, campos.Cadena(k + 1), lectura.repetidos);
        linea.Unidades = campos.Valor(k + 2, reales);
        linea.Longitud = campos.Valor(k + 3, reales);
        linea.Latitud = campos.Valor(k + 4, reales);
        linea.Altura = campos.Valor(k + 5, reales);
    }
}

} // namespace

void TMedicion::LeeUnidadesMedicion(const TRegistrosPorTipoBC3& registros, QStringList& errores) {
    TIndiceNodosBC3 indice(Nodos);
    TLectura lectura;
    TCampos& campos = lectura.campos;
    TCampos& codigos = lectura.codigos;
    registros.Recorre(u'M', [&](QStringView registro) {
        campos.Asigna(DaCamposTrasEtiqueta(registro), u'|');
        // The record's first field holds the parent and child codes split by a backslash;
        // sub-field 0 is skipped.
        codigos.Asigna(campos.Cadena(1), u'\\');
        const QStringView codigoPadre = codigos.Cadena(1);
        const QStringView codigoHijo = codigos.Cadena(2);
        bool ciclo = false;
        TNodo* nodo = indice.DaNodoPorPadreHijo(codigoPadre, codigoHijo, ciclo);
        if (ciclo) {
            errores.append(QStringLiteral("Error TMedicion::LeeUnidadesMedicion. Descomposición circular :") +
                           codigoPadre.toString() + QLatin1Char('\\') + codigoHijo.toString());
        }
        // A looping pair is reported once, as an error. The messages about a missing node are
        // shown only when no loop was found.
        if (!nodo) {
            if (!ciclo) {
                platform::messages().showMessage(QStringLiteral("Nodo p1 - p2 no existente"));
                platform::messages().showMessage(QStringLiteral("Medición no existente"));
            }
            return;
        }
        nodo->Posicion = lectura.repetidos.Da(campos.Cadena(2));
        nodo->Total = campos.Cadena(3).toString();
        AnadeLineas(*nodo, campos.Cadena(4), lectura);
    });
}
