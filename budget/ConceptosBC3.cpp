#include "budget/ConceptosBC3.h"

#include "budget/Campos.h"
#include "budget/Numeros.h"
#include "budget/RegistrosPorTipoBC3.h"

void TConceptosBC3::Lee(const TRegistrosPorTipoBC3& registros, qsizetype desde, qsizetype hasta) {
    // Room for all that the records could hold: the tables need not move as they fill, and their
    // pages are only taken as they are written.
    Registros.reserve(static_cast<std::size_t>(hasta - desde));
    Caracteres.reserve(static_cast<std::size_t>(registros.DaLargo(u'C', desde, hasta)));
    TCampos campos;
    TCampos subcampos;
    const TLectorReales reales;
    registros.Recorre(u'C', desde, hasta, [&](QStringView registro) {
        campos.Asigna(registro, u'|');
        subcampos.Asigna(campos.Cadena(2), u'\\');
        std::array<QStringView, Textos> textos;
        textos[Codigo] = subcampos.Cadena(1);
        textos[Unidad] = campos.Cadena(3);
        textos[Resumen] = campos.Cadena(4);
        textos[Fecha] = campos.Cadena(6);
        textos[Tipo] = campos.Cadena(7);
        subcampos.Asigna(campos.Cadena(5), u'\\');
        TRegistro& leido = Registros.emplace_back();
        leido.inicio = static_cast<qsizetype>(Caracteres.size());
        leido.precio = subcampos.Valor(1, reales);
        for (std::size_t i = 0; i < textos.size(); ++i) {
            leido.largos[i] = textos[i].size();
            Caracteres.insert(Caracteres.end(), textos[i].begin(), textos[i].end());
        }
    });
}
