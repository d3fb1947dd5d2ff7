#include "budget/DescomposicionesBC3.h"

#include "budget/Campos.h"
#include "budget/Numeros.h"
#include "budget/RegistrosBC3.h"
#include "budget/RegistrosPorTipoBC3.h"

namespace {

template <typename Tabla> void Anade(Tabla& textos, QStringView texto) {
    textos.insert(textos.end(), texto.begin(), texto.end());
}

double DaUnoSiCero(double valor) {
    return valor == 0 ? 1 : valor;
}

} // namespace

void TDescomposicionesBC3::Lee(const TRegistrosPorTipoBC3& registros, char16_t etiqueta, qsizetype desde,
                               qsizetype hasta) {
    Registros.clear();
    Hijos.clear();
    Textos.clear();
    Lugares.clear();
    // Room for all that the records could hold, a child taking three characters at least: the tables
    // need not move as they fill, and their pages are only taken as they are written.
    const auto largo = static_cast<std::size_t>(registros.DaLargo(etiqueta, desde, hasta));
    const auto registrosBloque = static_cast<std::size_t>(hasta - desde);
    Registros.reserve(registrosBloque);
    Textos.reserve(largo);
    Hijos.reserve(largo / 3 + registrosBloque);
    Lugares.reserve(Hijos.capacity());
    TCampos campos;
    TCampos hijos;
    const TLectorReales reales;
    registros.Recorre(etiqueta, desde, hasta, [&](QStringView registro) {
        campos.Asigna(DaCamposTrasEtiqueta(registro), u'|');
        const QStringView padre = campos.Cadena(1);
        TRegistro leido{static_cast<qsizetype>(Textos.size()), padre.size(), Hijos.size(), Hijos.size(), -1};
        Anade(Textos, padre);
        // The children field, read in threes: code, factor, yield.
        hijos.Asigna(campos.Cadena(2), u'\\');
        for (int k = 1; k < hijos.GetTotal(); k += 3) {
            const QStringView codigo = hijos.Cadena(k);
            Lugares.emplace_back(Textos.size(), codigo.size());
            Anade(Textos, codigo);
            Hijos.push_back(
                {{}, DaUnoSiCero(hijos.Valor(k + 1, reales)), DaUnoSiCero(hijos.Valor(k + 2, reales)), -1});
        }
        leido.finHijos = Hijos.size();
        Registros.push_back(leido);
    });
    for (std::size_t i = 0; i < Hijos.size(); ++i) {
        Hijos[i].codigo = QStringView(Textos.data() + Lugares[i].first, Lugares[i].second);
    }
}
