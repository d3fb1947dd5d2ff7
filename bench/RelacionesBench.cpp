// Building the relations from the budget's and the model's code lines, and writing and
// reading back the work file of the result with photos of the wizard's size.
#include "wizard/EstructuraCompletaCasaCapitulo.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString Codigos(int i) {
    return QStringLiteral("C%1 | S%2 | P%3")
        .arg(i / 1000, 2, 10, QLatin1Char('0'))
        .arg(i / 50, 3, 10, QLatin1Char('0'))
        .arg(i, 5, 10, QLatin1Char('0'));
}

// n budget lines; n model lines, three in four of them on a budget work unit.
void Lineas(int n, QStringList& presupuesto, QStringList& modelo) {
    for (int i = 0; i < n; ++i) {
        presupuesto.append(Codigos(i) +
                           QStringLiteral(" | m2 | Partida %1 // Capitulo - Subcapitulo - Partida").arg(i));
        modelo.append(i % 4 == 3 ? QStringLiteral("X%1 | Y | Z%1").arg(i, 5, 10, QLatin1Char('0'))
                                 : Codigos(i));
    }
}

TNombresPropiedades Nombres(bool ignora) {
    TNombresPropiedades nombres;
    nombres.UnidadObra = QStringLiteral("Partida");
    nombres.IgnoraCapitulo = ignora;
    nombres.IgnoraSubCapitulo = ignora;
    return nombres;
}

void BM_ImportaTXT(benchmark::State& state) {
    QStringList presupuesto;
    QStringList modelo;
    Lineas(static_cast<int>(state.range(0)), presupuesto, modelo);
    const TNombresPropiedades nombres = Nombres(state.range(1) != 0);
    for (auto _ : state) {
        TTodosCasaCapitulo lista;
        benchmark::DoNotOptimize(lista.ImportaTXT(presupuesto, modelo, nombres));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ImportaTXT)
    ->ArgsProduct({{5000, 10000, 20000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// The 20,000 relations with 50 photos of 1101 x 630 pixels.
void Documento(TEstructuraCompletaCasaCapitulo& documento) {
    QStringList presupuesto;
    QStringList modelo;
    Lineas(20000, presupuesto, modelo);
    documento.NombresPropiedades = Nombres(false);
    documento.TodosCasaCapitulo.ImportaTXT(presupuesto, modelo, documento.NombresPropiedades);
    QImage foto(1101, 630, QImage::Format_RGB32);
    for (int i = 0; i < 50; ++i) {
        foto.fill(QColor::fromHsv(i * 7, 200, 200));
        TCasaCapitulo* casa = documento.TodosCasaCapitulo.DaCasaCapituloPosicion(i * 400);
        casa->Imagen.Picture.setGraphic(platform::GraphicClass::Bitmap, foto);
        casa->MedicionBC3 = 12.5F * static_cast<float>(i);
        casa->PrecioBC3 = 1234.5F;
    }
}

void BM_EscribeFIE(benchmark::State& state) {
    TEstructuraCompletaCasaCapitulo documento;
    Documento(documento);
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("trabajo.FIE"));
    for (auto _ : state)
        benchmark::DoNotOptimize(documento.Exporta(ruta));
    state.counters["MB"] = static_cast<double>(QFileInfo(ruta).size()) / 1e6;
}
BENCHMARK(BM_EscribeFIE)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LeeFIE(benchmark::State& state) {
    TEstructuraCompletaCasaCapitulo documento;
    Documento(documento);
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("trabajo.FIE"));
    documento.Exporta(ruta);
    for (auto _ : state) {
        TEstructuraCompletaCasaCapitulo leido;
        benchmark::DoNotOptimize(leido.LeeEstructuraCompletaCasaCapituloFIE(ruta));
        if (leido.TodosCasaCapitulo.DaTotal() != documento.TodosCasaCapitulo.DaTotal())
            state.SkipWithError("relations lost");
    }
}
BENCHMARK(BM_LeeFIE)->Unit(benchmark::kMillisecond)->Iterations(3);

// A damaged work file: each of its blocks holds a key the reader does not know and a photo that
// is no picture, so that every block adds two messages, one of them once the photos are decoded.
void BM_LeeFIEFotosIlegibles(benchmark::State& state) {
    const int bloques = static_cast<int>(state.range(0));
    QByteArray bytes;
    for (int i = 0; i < bloques; ++i) {
        bytes += "CASACAPITULO\n   UNIDADOBRABC3,P" + QByteArray::number(i) +
                 "\n   RARO,1\n   IMAGEN,bm8gZXMgdW5hIGltYWdlbg==\nFIN\r\n";
    }
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("danado.FIE"));
    QFile salida(ruta);
    if (!salida.open(QIODevice::WriteOnly) || salida.write(bytes) != bytes.size())
        state.SkipWithError("not written");
    salida.close();
    for (auto _ : state) {
        TEstructuraCompletaCasaCapitulo leido;
        benchmark::DoNotOptimize(leido.LeeFicheroFIE(ruta));
        if (leido.Errores.size() != 2 * bloques || leido.TodosCasaCapitulo.DaTotal() != bloques)
            state.SkipWithError("messages or relations lost");
    }
    state.SetComplexityN(bloques);
}
BENCHMARK(BM_LeeFIEFotosIlegibles)
    ->Arg(20000)
    ->Arg(80000)
    ->Arg(160000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
