#include "viewer/MedicionesGrupos.h"

#include "tests/viewer/ModeloConsultas.h"
#include "viewer/MedicionesModelo.h"
#include "viewer/SeleccionEntidades.h"

#include <array>
#include <bit>
#include <gtest/gtest.h>

namespace {

TMedicionIFC Medicion(const QString& casa) {
    TMedicionIFC medicion;
    medicion.CasaEstructura = casa;
    medicion.NumeroElementos = 5;
    medicion.Area = medicion.Volumen = medicion.Longitud = 9;
    return medicion;
}

// Triples of every kind that the selection tells apart, some of them twice, and two that the
// ignored levels make one group.
std::vector<TMedicionIFC> Mediciones() {
    std::vector<TMedicionIFC> mediciones;
    for (const char* casa :
         {"01 | 02 | E01", "01 | 02 | e01", "01 | 02 | E01 ", "01 | 02 | E0Ñ", "03 | 02 | E02",
          "01 | 02 | E02", " | 02 | E01", "99 | 02 | E01", "01 | 99 | E01", "01 | 02 | ", " |  | ",
          "09 | 09 | X", "01 | 02 | E01", "01 | 02 | E03"})
        mediciones.push_back(Medicion(QString::fromUtf8(casa)));
    return mediciones;
}

// The count and the bits of the three sums.
std::array<std::uint32_t, 4> Cifras(const TMedicionIFC& medicion) {
    return {static_cast<std::uint32_t>(medicion.NumeroElementos), std::bit_cast<std::uint32_t>(medicion.Area),
            std::bit_cast<std::uint32_t>(medicion.Volumen), std::bit_cast<std::uint32_t>(medicion.Longitud)};
}

int Llamadas(const testviewer::Model& modelo, const char* funcion) {
    int llamadas = 0;
    for (const testviewer::Call& llamada : modelo.calls)
        llamadas += llamada.function == funcion;
    return llamadas;
}

// One pass gives every record what ExtraeMediciones gives it alone, bit for bit, whichever
// levels are ignored; an object that the viewer lists twice counts twice in both.
TEST(ExtraeMedicionesGrupos, GivesEachRecordWhatItsOwnSelectionGives) {
    for (const TNombresPropiedades& nombres :
         {DaNombresCodigos(), DaNombresCodigos(true), DaNombresCodigos(false, true),
          DaNombresCodigos(true, true, true)}) {
        SCOPED_TRACE(testing::Message()
                     << nombres.IgnoraCapitulo << nombres.IgnoraSubCapitulo << nombres.IgnoraUnidadObra);
        CreaModeloConsultas().listAgain(12);
        std::vector<TMedicionIFC> grupos = Mediciones();
        ExtraeMedicionesGrupos(kPlugin, nombres, grupos);
        std::vector<TMedicionIFC> solas = Mediciones();
        for (TMedicionIFC& sola : solas)
            ExtraeMediciones(kPlugin, nombres, sola);
        for (std::size_t i = 0; i < solas.size(); ++i) {
            SCOPED_TRACE(solas[i].CasaEstructura.ToString().toStdString());
            EXPECT_EQ(Cifras(grupos[i]), Cifras(solas[i]));
            EXPECT_EQ(grupos[i].CasaEstructura.ToString(), solas[i].CasaEstructura.ToString());
        }
        EXPECT_EQ(grupos[0].NumeroElementos, nombres.IgnoraCapitulo ? 5 : 4)
            << "11, 12, 20, 12 again (and 22)";
    }
}

// The flat list is read once and each object's properties once, however many records; an
// element is measured once for its group, not once per record that asks for the group.
TEST(ExtraeMedicionesGrupos, ReadsTheModelOnceWhateverTheNumberOfRecords) {
    testviewer::Model& modelo = CreaModeloConsultas();
    std::vector<viewer::ObjectId> ids;
    SeleccionaEntidades(kPlugin, DaNombresCodigos(), TCasaEstructuraCapitulos(), ids);
    const int lecturas = Llamadas(modelo, "get_property_sets");
    modelo.calls.clear();
    std::vector<TMedicionIFC> mediciones = Mediciones();
    std::vector<std::pair<std::size_t, std::size_t>> avance;
    ExtraeMedicionesGrupos(
        kPlugin, DaNombresCodigos(), mediciones,
        [&avance](std::size_t hechos, std::size_t total) { avance.emplace_back(hechos, total); });

    const int objetos = static_cast<int>(modelo.allIds().size());
    EXPECT_EQ(Llamadas(modelo, "get_all_objects"), 2);
    EXPECT_EQ(Llamadas(modelo, "get_property_sets"), lecturas);
    // The groups E01 (11, 12, 20), e01 (13), E0Ñ (18), E02 of 03 (17), E01 without a chapter
    // (22), the empty work unit (14, 15, 16) and the empty triple (1, 2, 3, 4, 10, 19, 21).
    EXPECT_EQ(Llamadas(modelo, "get_volume"), 3 + 1 + 1 + 1 + 1 + 3 + 7);
    ASSERT_EQ(avance.size(), static_cast<std::size_t>(objetos));
    for (std::size_t i = 0; i < avance.size(); ++i)
        EXPECT_EQ(avance[i], std::make_pair(i + 1, avance.size()));

    modelo.calls.clear();
    std::vector<TMedicionIFC> ninguna;
    ExtraeMedicionesGrupos(kPlugin, DaNombresCodigos(), ninguna);
    EXPECT_TRUE(modelo.calls.isEmpty());
}

} // namespace
