// Reading work files whose lines are damaged or hostile: one line of megabytes of tabs or blanks
// must be read in time proportional to its length, never freeze the viewer.
#include "platform/RecordingMessageService.h"
#include "platform/TextFile.h"
#include "wizard/EstructuraCompletaCasaCapitulo.h"
#include "wizard/OperacionesCadena.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Lines of 64 KB to 1 MB, each read in time proportional to its length.
void Longitudes(benchmark::internal::Benchmark* b) {
    b->RangeMultiplier(4)->Range(1 << 16, 1 << 20)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

// A header line made only of the filler, as the tokenizer gets it.
void BM_LeeCadena(benchmark::State& state, char relleno) {
    platform::RecordingMessageService mensajes; // the line is announced as too long
    const QByteArray linea(state.range(0), relleno);
    TOperacionesCadena operaciones;
    for (auto _ : state) {
        QByteArray resto = linea;
        benchmark::DoNotOptimize(operaciones.LeeCadena(resto));
        mensajes.messagesShown.clear();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK_CAPTURE(BM_LeeCadena, tabuladores, '\t')->Apply(Longitudes);
BENCHMARK_CAPTURE(BM_LeeCadena, blancos, ' ')->Apply(Longitudes);

// The whole reading of a work file, where the header, the property-name block and a relation
// block each hold one line with the filler before the key, inside the value and at the end.
void BM_LeeFIELineasLargas(benchmark::State& state, char caracter) {
    platform::RecordingMessageService mensajes;
    const QString relleno(state.range(0) / 3, QLatin1Char(caracter));
    const auto linea = [&](const char* clave) {
        return relleno + QLatin1String(clave) + relleno + QStringLiteral("valor") + relleno;
    };
    const QStringList lineas{
        QStringLiteral("CABECERA"),     linea("NOMBREFICHEROBC3,"), QStringLiteral("FIN"),
        QStringLiteral("CAPITULOS"),    linea("CAPITULO,"),         QStringLiteral("FIN"),
        QStringLiteral("CASACAPITULO"), linea("UNIDADOBRABC3,"),    QStringLiteral("FIN"),
    };
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("danado.FIE"));
    platform::writeTextLines(ruta, lineas);
    for (auto _ : state) {
        TEstructuraCompletaCasaCapitulo documento;
        benchmark::DoNotOptimize(documento.LeeEstructuraCompletaCasaCapituloFIE(ruta));
        if (documento.TodosCasaCapitulo.DaTotal() != 1)
            state.SkipWithError("relation lost");
        mensajes.messagesShown.clear();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK_CAPTURE(BM_LeeFIELineasLargas, tabuladores, '\t')->Apply(Longitudes);
BENCHMARK_CAPTURE(BM_LeeFIELineasLargas, blancos, ' ')->Apply(Longitudes);

} // namespace

BENCHMARK_MAIN();
