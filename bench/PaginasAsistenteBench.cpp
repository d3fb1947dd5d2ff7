// The wizard's pages at the sizes of real budgets, on show as the user sees them: entering the
// relation page (with the relations of the work file, building them with none, and back from
// page 3) and the measurement page, on the measurement page a cell edit, a row click and a
// repaint of the window, on the relation page a row click and "Ver" hiding every row and showing
// them again, and the traceability table of every relation approved, at 1,000, 5,000 and 20,000
// relations. Each step ends when the window has been painted, so what the grid lays out or draws
// counts. A row click shows the row's elements by reading every element of the model once,
// whatever the grid: the model is kept at 2,000 elements, so that what the rows cost is not lost
// in what the model costs.

#include "bench/EscenaAsistente.h"
#include "host/driver/GridDriver.h"
#include "platform/Grid.h"
#include "platform/RadioGroup.h"

#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>
#include <functional>

namespace {

constexpr int kElementos = 2000;

// One scene a size.
EscenasAsistente& escenas() {
    static EscenasAsistente todas(
        [](int relaciones) { return std::make_unique<EscenaAsistente>(relaciones, kElementos); });
    return todas;
}

void Filas(benchmark::State& state, const platform::Grid& rejilla) {
    state.counters["rows"] = rejilla.shownRowCount() - 1;
}

void BM_EntrarPaginaRelaciones(benchmark::State& state) {
    EscenaAsistente& escena = escenas().DaRelaciones(static_cast<int>(state.range(0)));
    for (auto _ : state)
        escena.EntraPaginaRelaciones();
    Filas(state, *escena.asistente->Rejilla_Casar);
}

// Page 2 entered with no relations yet, as with no work file: they are built from the budget and
// the model before the grid shows them. A scene of its own, as its relations are not the work
// file's.
void BM_ConstruirPaginaRelaciones(benchmark::State& state) {
    EscenaAsistente escena(static_cast<int>(state.range(0)), kElementos);
    escena.Muestra();
    MideTras(
        state, [&] { escena.asistente->EstructuraCompleta->TodosCasaCapitulo.Nulo(); },
        [&] { escena.EntraPaginaRelaciones(); });
    Filas(state, *escena.asistente->Rejilla_Casar);
}

void BM_EntrarPaginaMediciones(benchmark::State& state) {
    const int relaciones = static_cast<int>(state.range(0));
    EscenaAsistente& escena = escenas().Da(relaciones);
    MideTras(
        state, [&] { escenas().DaRelaciones(relaciones); }, [&] { escena.EntraPaginaMediciones(); });
    Filas(state, *escena.asistente->Rejilla_Mediciones);
}

// Page 2 through "Anterior" from page 3, which reads page 3 back before page 2 is filled: the
// like of entering page 3 from page 2.
void BM_VolverPaginaRelaciones(benchmark::State& state) {
    const int relaciones = static_cast<int>(state.range(0));
    EscenaAsistente& escena = escenas().Da(relaciones);
    MideTras(
        state, [&] { escenas().DaMediciones(relaciones); }, [&] { escena.VuelvePaginaRelaciones(); });
    Filas(state, *escena.asistente->Rejilla_Casar);
}

// "M Usu" of the first row typed in, as the user does: the editor opened, the text in, Return.
void BM_EditarCeldaMediciones(benchmark::State& state) {
    EscenaAsistente& escena = escenas().DaMediciones(static_cast<int>(state.range(0)));
    platform::Grid& rejilla = *escena.asistente->Rejilla_Mediciones;
    int vez = 0;
    for (auto _ : state) {
        griddriver::edit(rejilla, 8, 1, QString::number(++vez % 2 + 2));
        QApplication::processEvents();
    }
    Filas(state, rejilla);
}

// Clicks on the first two rows by turns, so that each click is a change of row.
void ClicaFilas(benchmark::State& state, platform::Grid& rejilla) {
    int vez = 0;
    for (auto _ : state) {
        griddriver::click(rejilla, 1, ++vez % 2 + 1);
        QApplication::processEvents();
    }
    Filas(state, rejilla);
}

// A row click on page 3 shows the row's elements in the viewer.
void BM_ClicFilaMediciones(benchmark::State& state) {
    ClicaFilas(state,
               *escenas().DaMediciones(static_cast<int>(state.range(0))).asistente->Rejilla_Mediciones);
}

void BM_RepintarMediciones(benchmark::State& state) {
    EscenaAsistente& escena = escenas().DaMediciones(static_cast<int>(state.range(0)));
    for (auto _ : state)
        escena.asistente->repaint();
    Filas(state, *escena.asistente->Rejilla_Mediciones);
}

void BM_ClicFilaRelaciones(benchmark::State& state) {
    ClicaFilas(state, *escenas().DaRelaciones(static_cast<int>(state.range(0))).asistente->Rejilla_Casar);
}

// Every relation of the scene has both sides, so "No coincidentes" hides every row and "Todos"
// shows them all again: one press of each.
void BM_VerRelaciones(benchmark::State& state) {
    EscenaAsistente& escena = escenas().DaRelaciones(static_cast<int>(state.range(0)));
    platform::RadioGroup& ver = *escena.asistente->CapitulosRadioGroup;
    for (auto _ : state) {
        for (const int elegido : {2, 0}) {
            ver.item(elegido)->click();
            QApplication::processEvents();
        }
    }
    Filas(state, *escena.asistente->Rejilla_Casar);
}

// "Porcentaje de trazabilidad (4/5)" with every relation approved: page 6 shows them all.
void BM_TablaTrazabilidad(benchmark::State& state) {
    EscenaAsistente& escena = escenas().Da(static_cast<int>(state.range(0)));
    TTodosCasaCapitulo& casas = escena.asistente->EstructuraCompleta->TodosCasaCapitulo;
    for (int posicion = 0; posicion < casas.DaTotal(); ++posicion)
        casas.DaCasaCapituloPosicion(posicion)->Aprobado = true;
    for (auto _ : state) {
        escena.asistente->PorcentajeTrazabilidadButton->click();
        QApplication::processEvents();
    }
    Filas(state, *escena.asistente->RejillaInformes);
    escena.asistente->PrincipalPageControl->setCurrentIndex(2);
}

void Tamanos(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->MinTime(1);
}

BENCHMARK(BM_EntrarPaginaRelaciones)->Apply(Tamanos);
BENCHMARK(BM_ConstruirPaginaRelaciones)->Apply(Tamanos);
BENCHMARK(BM_EntrarPaginaMediciones)->Apply(Tamanos);
BENCHMARK(BM_VolverPaginaRelaciones)->Apply(Tamanos);
BENCHMARK(BM_EditarCeldaMediciones)->Apply(Tamanos);
BENCHMARK(BM_ClicFilaMediciones)->Apply(Tamanos);
BENCHMARK(BM_RepintarMediciones)->Apply(Tamanos);
BENCHMARK(BM_ClicFilaRelaciones)->Apply(Tamanos);
BENCHMARK(BM_VerRelaciones)->Apply(Tamanos);
BENCHMARK(BM_TablaTrazabilidad)->Apply(Tamanos);

} // namespace

int main(int argc, char** argv) {
    return EjecutaBenchmarksAsistente(argc, argv, [] { escenas().Vacia(); });
}
