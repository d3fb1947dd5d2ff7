/*
 * Totals quantities for many records in a single pass over the model. TGrupos first maps each
 * record's triple, with its ignored levels cleared, to a group number. The pass then reads each
 * object's chapter values, clears the same levels, looks up the group and adds the object to that
 * group's sum. Last, each record copies the count and sums of its group. Records with equal keys
 * share one group, so duplicate triples cost no extra viewer calls.
 */
#include "viewer/MedicionesGrupos.h"

#include "budget/ClaveCodigos.h"
#include "viewer/MedicionesModelo.h"
#include "viewer/SeleccionEntidades.h"
#include "viewer/ValoresCapitulos.h"

#include <QHash>

namespace {

// What decides whether an object belongs to a group: the values of the levels not ignored.
// The work unit is never ignored.
TClaveCodigos DaClaveGrupo(const TNombresPropiedades& nombres, TClaveCodigos codigos) {
    if (nombres.IgnoraCapitulo)
        codigos.Capitulo.clear();
    if (nombres.IgnoraSubCapitulo)
        codigos.SubCapitulo.clear();
    return codigos;
}

// Each record's group, numbered in the order first met.
class TGrupos final {
public:
    TGrupos(const TNombresPropiedades& nombres, const std::vector<TMedicionIFC>& mediciones) {
        GrupoDe.reserve(mediciones.size());
        for (const TMedicionIFC& medicion : mediciones) {
            const TClaveCodigos clave = DaClaveGrupo(nombres, TClaveCodigos::De(medicion.CasaEstructura));
            // For a new key, value gives the current size, which is the next free number. Three
            // records whose keys are A, B and A get groups 0, 1 and 0.
            const int grupo = Numeros.value(clave, static_cast<int>(Numeros.size()));
            if (grupo == Numeros.size())
                Numeros.insert(clave, grupo);
            GrupoDe.push_back(grupo);
        }
    }

    int Total() const { return static_cast<int>(Numeros.size()); }
    // The group of an object's values; -1 when no record asks for it.
    int Grupo(const TClaveCodigos& valores) const { return Numeros.value(valores, -1); }
    int GrupoDeMedicion(std::size_t posicion) const { return GrupoDe[posicion]; }

private:
    QHash<TClaveCodigos, int> Numeros;
    std::vector<int> GrupoDe;
};

} // namespace

void ExtraeMedicionesGrupos(viewer::PluginHandle plugin, const TNombresPropiedades& nombres,
                            std::vector<TMedicionIFC>& mediciones, const TAvanceMediciones& avance) {
    const TGrupos grupos(nombres, mediciones);
    std::vector<TMedicionIFC> sumas(static_cast<std::size_t>(grupos.Total()));
    std::vector<viewer::ObjectId> ids;
    // With no records there are no groups, so neither the selection nor the pass is run.
    if (!sumas.empty())
        SeleccionaTodasLasEntidades(plugin, ids);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const TValoresCapitulos valores = DaValoresCapitulos(plugin, ids[i], nombres);
        // The object's key is cleared exactly as the records' keys were, so it finds a group
        // whenever the levels that count are equal.
        const int grupo =
            grupos.Grupo(DaClaveGrupo(nombres, {valores.Capitulo, valores.SubCapitulo, valores.UnidadObra}));
        if (grupo >= 0)
            ExtraeInformacionMediciones2(plugin, ids[i], sumas[static_cast<std::size_t>(grupo)]);
        if (avance)
            avance(i + 1, ids.size());
    }
    // Every record's group number is in range, because the constructor either created or found a
    // group for each record.
    for (std::size_t i = 0; i < mediciones.size(); ++i) {
        const TMedicionIFC& suma = sumas[static_cast<std::size_t>(grupos.GrupoDeMedicion(i))];
        mediciones[i].NumeroElementos = suma.NumeroElementos;
        mediciones[i].Area = suma.Area;
        mediciones[i].Volumen = suma.Volumen;
        mediciones[i].Longitud = suma.Longitud;
    }
}
