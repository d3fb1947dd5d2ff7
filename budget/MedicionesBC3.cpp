#include "budget/MedicionesBC3.h"

#include "budget/Campos.h"
#include "budget/IndiceNodosBC3.h"
#include "budget/Medicion.h"
#include "budget/Numeros.h"
#include "budget/Piezas.h"
#include "budget/RegistrosBC3.h"
#include "budget/RegistrosPorTipoBC3.h"
#include "budget/Textos.h"
#include "budget/TextosRepetidos.h"
#include "platform/MessageService.h"
#include "platform/Pieces.h"

namespace {

// What the measurement records are read with, made once for them all.
struct TLectura {
    TCampos campos;
    TCampos lineas;
    const TLectorReales reales;
    TTextosRepetidos repetidos;
};

// A comment "text # id" carries the model element's id after its first "#".
void AsignaComentario(TUnidadMedicion& linea, QStringView comentario, TTextosRepetidos& repetidos) {
    const qsizetype almohadilla = comentario.indexOf(u'#');
    if (almohadilla < 0) {
        linea.Comentario = repetidos.Da(comentario);
        return;
    }
    linea.IdBIM = Recorta(comentario.sliced(almohadilla + 1));
    linea.Comentario = repetidos.Da(RecortaVista(comentario.left(almohadilla)));
}

// The lines of a measurement record, six sub-fields each: type, comment, units, length, width,
// height; appended to the lines read. Gives how many.
qsizetype LeeLineas(QStringView campoLineas, TLectura& lectura,
                    platform::PageVector<std::unique_ptr<TUnidadMedicion>>& lineas) {
    TCampos& campos = lectura.lineas;
    const TLectorReales& reales = lectura.reales;
    campos.Asigna(campoLineas, u'\\');
    const std::size_t antes = lineas.size();
    for (int k = 1; k < campos.GetTotal(); k += 6) {
        TUnidadMedicion& linea = *lineas.emplace_back(std::make_unique<TUnidadMedicion>());
        linea.Tipo = TruncaAEntero(campos.Valor(k, reales));
        AsignaComentario(linea, campos.Cadena(k + 1), lectura.repetidos);
        linea.Unidades = campos.Valor(k + 2, reales);
        linea.Longitud = campos.Valor(k + 3, reales);
        linea.Latitud = campos.Valor(k + 4, reales);
        linea.Altura = campos.Valor(k + 5, reales);
    }
    return static_cast<qsizetype>(lineas.size() - antes);
}

} // namespace

TMedicionesBC3::TMedicionesBC3(const TRegistrosPorTipoBC3& registros) {
    // Room for all that the records could hold, a line taking six characters at least: the tables
    // need not move as they fill, and their pages are only taken as they are written.
    const auto total = static_cast<std::size_t>(registros.DaTotal(u'M'));
    const auto largo = static_cast<std::size_t>(registros.DaLargo(u'M', 0, registros.DaTotal(u'M')));
    Registros.reserve(total);
    Textos.reserve(largo);
    Lineas.reserve(largo / 6 + total);
    TLectura lectura;
    TCampos& campos = lectura.campos;
    registros.Recorre(u'M', [&](QStringView registro) {
        campos.Asigna(DaCamposTrasEtiqueta(registro), u'|');
        const QStringView codigos = campos.Cadena(1);
        const QStringView total = campos.Cadena(3);
        Registros.push_back({static_cast<qsizetype>(Textos.size()), codigos.size(), total.size(),
                             lectura.repetidos.Da(campos.Cadena(2)),
                             LeeLineas(campos.Cadena(4), lectura, Lineas)});
        Textos.insert(Textos.end(), codigos.begin(), codigos.end());
        Textos.insert(Textos.end(), total.begin(), total.end());
    });
}

void TMedicionesBC3::Cuelga(TMedicion& medicion, QStringList& errores) {
    TIndiceNodosBC3 indice(medicion.Nodos);
    const QStringView textos(Textos.data(), static_cast<qsizetype>(Textos.size()));
    const auto codigosDe = [&textos](const TRegistro& registro, TCampos& codigos) {
        codigos.Asigna(textos.sliced(registro.codigos, registro.largoCodigos), u'\\');
        return std::pair(codigos.Cadena(1), codigos.Cadena(2));
    };
    // The look-ups of the codes, a good part of the work, are made in pieces on several threads in a
    // large file: they only read the index.
    platform::PageVector<TIndiceNodosBC3::TRachas> rachas(Registros.size());
    const auto buscaRachas = [&](qsizetype desde, qsizetype hasta) {
        TCampos codigos;
        for (qsizetype i = desde; i < hasta; ++i) {
            const auto [padre, hijo] = codigosDe(Registros[static_cast<std::size_t>(i)], codigos);
            rachas[static_cast<std::size_t>(i)] = indice.DaRachas(padre, hijo);
        }
    };
    const auto total = static_cast<qsizetype>(Registros.size());
    platform::runInPieces(total, DaLanzamientoPiezas(total), buscaRachas);
    TCampos codigos;
    auto linea = Lineas.begin();
    for (std::size_t i = 0; i < Registros.size(); ++i) {
        const TRegistro& registro = Registros[i];
        const std::span lineas(linea, static_cast<std::size_t>(registro.lineas));
        linea += static_cast<std::ptrdiff_t>(registro.lineas);
        const auto [codigoPadre, codigoHijo] = codigosDe(registro, codigos);
        bool ciclo = false;
        TNodo* nodo = indice.DaNodoPorPadreHijo(codigoPadre, codigoHijo, rachas[i], ciclo);
        if (ciclo) {
            errores.append(QStringLiteral("Error TMedicion::LeeUnidadesMedicion. Descomposición circular :") +
                           codigoPadre.toString() + QLatin1Char('\\') + codigoHijo.toString());
        }
        if (!nodo) {
            if (!ciclo) {
                platform::messages().showMessage(QStringLiteral("Nodo p1 - p2 no existente"));
                platform::messages().showMessage(QStringLiteral("Medición no existente"));
            }
            continue;
        }
        nodo->Ocasionales.Fija(&TOcasionalesNodo::Posicion, registro.posicion);
        nodo->Ocasionales.Fija(
            &TOcasionalesNodo::Total,
            textos.sliced(registro.codigos + registro.largoCodigos, registro.largoTotal).toString());
        nodo->UnidadesMedicion.Anade(lineas, nodo);
    }
    // The lines of records without a node go with the rest.
    Registros.clear();
    Textos.clear();
    Lineas.clear();
}
