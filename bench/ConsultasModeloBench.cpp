// The model queries over a test-viewer model of 100,000 elements with 20 text properties each,
// under 10 storeys. The counter "per element" is the time of one query divided by the elements.

#include "bench/ModeloCodigos.h"
#include "viewer/ConsultasArbol.h"
#include "viewer/MedicionesModelo.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kPartidas = 100; // so one triple selects 1,000 elements

viewer::PluginHandle const kPlugin = reinterpret_cast<viewer::PluginHandle>(0x5150);

void CreaModelo() {
    QStringList partidas;
    for (int i = 0; i < kPartidas; ++i)
        partidas.append(QStringLiteral("E%1").arg(i, 3, 10, QLatin1Char('0')));
    CreaModeloCodigos(partidas, QStringLiteral("02"));
}

// The test viewer logs every call; the log is emptied outside the timed part.
template <typename Consulta> void Mide(benchmark::State& state, Consulta consulta) {
    if (testviewer::model().allIds().size() < kElementosModelo)
        CreaModelo();
    for (auto _ : state) {
        consulta();
        state.PauseTiming();
        testviewer::model().calls.clear();
        state.ResumeTiming();
    }
    state.counters["per element"] = benchmark::Counter(
        kElementosModelo, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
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
