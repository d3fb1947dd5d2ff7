// A row dragged on the relation page onto a row far out of sight, as the user reaches it: by
// holding the drag at the grid's edge until the grid has scrolled that row into view, then
// dropping it there. On 20,000 relations: a row 1,190 rows further down with the hand held just
// inside the bottom edge, as wizard-run's drag= holds it, and the last row from the first with
// the hand held well below the grid. Each drag ends with its drop, which reads the grid back and
// fills it again.

#include "bench/EscenaAsistente.h"
#include "host/driver/GridDriver.h"
#include "platform/Grid.h"

#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>

namespace {

constexpr int kRelaciones = 20000;
constexpr int kElementos = 2000;
constexpr int kColumna = 2;

EscenasAsistente& escenas() {
    static EscenasAsistente una(
        [](int) { return std::make_unique<EscenaAsistente>(kRelaciones, kElementos); });
    return una;
}

EscenaAsistente& Escena() {
    return escenas().Da(0);
}

// Drags `desde` onto `hasta` with the hand held at `mano` (cell-area coordinates) while the row
// is out of sight.
void ArrastraSujetando(platform::Grid& rejilla, int desde, int hasta, QPoint mano) {
    griddriver::startDrag(rejilla, kColumna, desde);
    griddriver::moveHeld(rejilla, mano);
    if (!griddriver::holdUntil(rejilla, [&] { return griddriver::inView(rejilla, kColumna, hasta); }))
        throw std::runtime_error("the row was never scrolled into view");
    const QPoint encima = griddriver::centre(rejilla, kColumna, hasta);
    griddriver::moveHeld(rejilla, encima);
    griddriver::release(rejilla, encima);
    QApplication::processEvents();
}

void AlPrincipio(platform::Grid& rejilla) {
    rejilla.rowScrollBar()->setValue(0);
    QApplication::processEvents();
}

void BM_ArrastrarJuntoAlBorde(benchmark::State& state) {
    platform::Grid& rejilla = *Escena().asistente->Rejilla_Casar;
    const int filas = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        AlPrincipio(rejilla);
        state.ResumeTiming();
        if (!griddriver::dragRow(rejilla, kColumna, 3, 3 + filas))
            state.SkipWithError("the drag did not reach its row");
    }
}
BENCHMARK(BM_ArrastrarJuntoAlBorde)->ArgName("filas")->Arg(1190)->Unit(benchmark::kSecond)->Iterations(2);

void BM_ArrastrarLejosDelBorde(benchmark::State& state) {
    platform::Grid& rejilla = *Escena().asistente->Rejilla_Casar;
    const int pasado = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        AlPrincipio(rejilla);
        const QPoint mano = griddriver::edge(rejilla, kColumna, true) + QPoint(0, pasado);
        state.ResumeTiming();
        ArrastraSujetando(rejilla, 1, kRelaciones, mano);
    }
}
BENCHMARK(BM_ArrastrarLejosDelBorde)
    ->ArgName("px_bajo_la_rejilla")
    ->Arg(100)
    ->Unit(benchmark::kSecond)
    ->Iterations(2);

} // namespace

int main(int argc, char** argv) {
    return EjecutaBenchmarksAsistente(argc, argv, [] { escenas().Vacia(); });
}
