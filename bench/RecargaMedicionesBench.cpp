// "Recargar mediciones" on page 3 of the real wizard: 1,000 relations over a test-viewer model
// of 100,000 elements with 20 text properties each (each relation's group 100 elements), and
// 20,000 relations over 200,000 elements (groups of 10), with a budget of as many work units, a
// measurement line each. The counter "viewer calls" is the calls of one press; "model passes"
// divides it by the calls of one selection, which reads every object of the model once;
// "progress steps" is how often the progress bar moved during one press.

#include "bench/EscenaAsistente.h"
#include "platform/Grid.h"
#include "viewer/SeleccionEntidades.h"

#include <QProgressBar>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

double LlamadasDeUnaPasada() {
    testviewer::model().calls.clear();
    std::vector<viewer::ObjectId> ids;
    SeleccionaEntidades(kPluginBench, DaNombresCodigos(), TCasaEstructuraCapitulos(), ids);
    const auto llamadas = static_cast<double>(testviewer::model().calls.size());
    testviewer::model().calls.clear();
    return llamadas;
}

void BM_RecargarMediciones(benchmark::State& state) {
    EscenaAsistente escena(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    escena.Muestra();
    escena.asistente->PrincipalPageControl->setCurrentIndex(3);
    escena.asistente->PreparaMediciones();
    const double llamadasDeUnaPasada = LlamadasDeUnaPasada();
    int pasos = 0;
    QObject::connect(escena.asistente->TMSFNCProgressBar, &QProgressBar::valueChanged, [&pasos] { ++pasos; });

    double llamadas = 0;
    for (auto _ : state) {
        escena.asistente->RecargarMedicionesButton->click();
        state.PauseTiming();
        llamadas = static_cast<double>(testviewer::model().calls.size());
        testviewer::model().calls.clear();
        state.ResumeTiming();
    }
    state.counters["viewer calls"] = llamadas;
    state.counters["model passes"] = llamadas / llamadasDeUnaPasada;
    state.counters["progress steps"] = static_cast<double>(pasos) / static_cast<double>(state.iterations());
    state.counters["rows"] = escena.asistente->Rejilla_Mediciones->shownRowCount() - 1;
}

BENCHMARK(BM_RecargarMediciones)
    ->Args({1000, 100000})
    ->Args({20000, 200000})
    ->ArgNames({"relations", "elements"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

} // namespace

int main(int argc, char** argv) {
    return EjecutaBenchmarksAsistente(argc, argv);
}
