// The model queries over a test-viewer model of 100,000 elements with 20 text properties each,
// under 10 storeys. The counter "per element" is the time of one query divided by the elements.

#include "host/testviewer/TestViewer.h"
#include "viewer/ConsultasArbol.h"
#include "viewer/MedicionesModelo.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kPlantas = 10;
constexpr int kElementos = 100000;
constexpr int kPartidas = 100; // so one triple selects 1,000 elements
constexpr int kOtrasPropiedades = 17;

viewer::PluginHandle const kPlugin = reinterpret_cast<viewer::PluginHandle>(0x5150);

TNombresPropiedades DaNombresCodigos() {
    TNombresPropiedades nombres;
    nombres.Capitulo = QStringLiteral("Capitulo");
    nombres.SubCapitulo = QStringLiteral("SubCapitulo");
    nombres.UnidadObra = QStringLiteral("Partida");
    return nombres;
}

// Texts are made once and shared by every element, as a viewer's string pool would.
void CreaModelo() {
    testviewer::Model& modelo = testviewer::reset();
    modelo.addRoot(1, "IfcProject");
    modelo.addChild(1, 2, "IfcSite");
    modelo.addChild(2, 3, "IfcBuilding");
    QList<QString> otrosNombres;
    for (int i = 0; i < kOtrasPropiedades; ++i)
        otrosNombres.append(QStringLiteral("Propiedad %1").arg(i));
    QList<QString> partidas;
    for (int i = 0; i < kPartidas; ++i)
        partidas.append(QStringLiteral("E%1").arg(i, 3, 10, QLatin1Char('0')));
    const QString valor = QStringLiteral("valor");

    viewer::ObjectId id = 100;
    for (int planta = 0; planta < kPlantas; ++planta) {
        const viewer::ObjectId idPlanta = 10 + planta;
        modelo.addChild(3, idPlanta, "IfcBuildingStorey");
        for (int i = 0; i < kElementos / kPlantas; ++i, ++id) {
            testviewer::Object& elemento = modelo.addChild(idPlanta, id, "IfcWall")
                                               .element()
                                               .withVolume(1.5)
                                               .withArea(2.5)
                                               .withBounds({0, 0, 0, 3, 4, 0});
            elemento.addPropertySet(u"Codigos")
                .text(u"Capitulo", u"01")
                .text(u"SubCapitulo", u"02")
                .text(u"Partida", partidas[static_cast<int>(id % kPartidas)]);
            testviewer::PropertySet& datos = elemento.addPropertySet(u"Datos");
            for (const QString& nombre : otrosNombres)
                datos.text(nombre, valor);
        }
    }
}

// The test viewer logs every call; the log is emptied outside the timed part.
template <typename Consulta> void Mide(benchmark::State& state, Consulta consulta) {
    if (testviewer::model().allIds().size() < kElementos)
        CreaModelo();
    for (auto _ : state) {
        consulta();
        state.PauseTiming();
        testviewer::model().calls.clear();
        state.ResumeTiming();
    }
    state.counters["per element"] = benchmark::Counter(
        kElementos, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ExtraeNombresPropiedades(benchmark::State& state) {
    Mide(state, [] {
        platform::StringList lista;
        lista.setSorted(true);
        lista.setIgnoreDuplicates(true);
        ExtraeNombresPropiedades(kPlugin, lista);
        benchmark::DoNotOptimize(lista.count());
    });
}

void BM_ExtraeInformacionCapitulos(benchmark::State& state) {
    Mide(state, [] {
        platform::StringList lista;
        ExtraeInformacionCapitulos(kPlugin, DaNombresCodigos(), lista);
        benchmark::DoNotOptimize(lista.count());
    });
}

void BM_ExtraeMediciones(benchmark::State& state) {
    Mide(state, [] {
        TMedicionIFC medicion;
        medicion.CasaEstructura = QStringLiteral("01 | 02 | E042");
        ExtraeMediciones(kPlugin, DaNombresCodigos(), medicion);
        benchmark::DoNotOptimize(medicion.NumeroElementos);
    });
}

BENCHMARK(BM_ExtraeNombresPropiedades)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ExtraeInformacionCapitulos)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ExtraeMediciones)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

BENCHMARK_MAIN();
