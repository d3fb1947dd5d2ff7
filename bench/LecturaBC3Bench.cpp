// Reads a large generated BC3 budget through the reading entry point. Two sizes, one half the
// other: the reading is linear when both give the same MB/s. A second pair of budgets has one labour
// concept in every work unit, decomposed only at the end of the file, as other programs write it:
// every place of it after the first is a further node found and inserted among those of its key.

#include "budget/Medicion.h"
#include "platform/CodePage.h"
#include "platform/RecordingMessageService.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>

namespace {

constexpr int PartidasPorSubcapitulo = 100;
constexpr int SubcapitulosPorCapitulo = 10;
constexpr int Recursos = 2000;
constexpr int LineasPorPartida = 20;
constexpr const char* ManoDeObraComun = "MO0001";

QByteArray Codigo(const char* prefijo, int numero, int cifras) {
    return prefijo + QByteArray::number(numero).rightJustified(cifras, '0');
}

QByteArray Subcapitulo(int capitulo, int subcapitulo) {
    return Codigo("C", capitulo, 3) + '.' + QByteArray::number(subcapitulo).rightJustified(2, '0');
}

void EscribeCabecera(QByteArray& texto, int capitulos) {
    texto += "~V|Mensurix|FIEBDC-3/2016|Generador de pruebas||ANSI|\r\n";
    texto += "~K|\\2\\2\\3\\2\\2\\2\\2\\EUR\\|3\\13\\6\\0\\21|\r\n";
    texto += "~C|OBRA##||Obra generada para medir la lectura|0|010124|0|\r\n";
    QByteArray raiz = "~D|OBRA##|";
    for (int c = 1; c <= capitulos; ++c) {
        texto += "~C|" + Codigo("C", c, 3) + "#||Cap\xEDtulo " + QByteArray::number(c) + "|0|010124|0|\r\n";
        raiz += Codigo("C", c, 3) + "#\\1\\1\\";
        QByteArray capitulo = "~D|" + Codigo("C", c, 3) + "#|";
        for (int s = 1; s <= SubcapitulosPorCapitulo; ++s) {
            texto += "~C|" + Subcapitulo(c, s) + "#||Subcap\xEDtulo de cimentaci\xF3n|0|010124|0|\r\n";
            capitulo += Subcapitulo(c, s) + "#\\1\\1\\";
        }
        texto += capitulo + "|\r\n";
    }
    texto += raiz + "|\r\n";
    for (int r = 1; r <= Recursos; ++r) {
        texto += "~C|" + Codigo("MT", r, 5) + "|m3|Hormig\xF3n HA-25/B/20/IIa de central|" +
                 QByteArray::number(r % 90 + 10) + ".35|010124|3|\r\n";
    }
}

void EscribePartida(QByteArray& texto, const QByteArray& padre, int numero, bool manoDeObraComun) {
    const QByteArray codigo = Codigo("P", numero, 6);
    texto += "~C|" + codigo + "|m3|Hormig\xF3n armado en zapatas de cimentaci\xF3n n\xFAmero " +
             QByteArray::number(numero) + "|" + QByteArray::number(numero % 500) + ",25|010124|0|\r\n";
    texto += "~D|" + codigo + "|";
    for (int i = 0; i < 4; ++i) {
        texto += Codigo("MT", (numero * 7 + i * 13) % Recursos + 1, 5) + "\\1\\" + QByteArray::number(i + 1) +
                 ".05\\";
    }
    if (manoDeObraComun) {
        texto += QByteArray(ManoDeObraComun) + "\\1\\0." + QByteArray::number(numero % 9 + 1) + "\\";
    }
    texto += "|\r\n~T|" + codigo +
             "|Hormig\xF3n armado HA-25/B/20/IIa fabricado en central, vertido con cubilote, para "
             "formaci\xF3n de zapata de cimentaci\xF3n, incluso armadura de acero B 500 S, cuant\xED"
             "a "
             "seg\xFAn planos, vibrado y curado. Incluye la parte proporcional de separadores, "
             "encofrado perdido y limpieza final del tajo.|\r\n";
    texto += "~M|" + padre + "#\\" + codigo + "|1\\2\\1\\|0|";
    for (int l = 0; l < LineasPorPartida; ++l) {
        texto += "\\Planta " + QByteArray::number(l) + " zona norte # " +
                 QByteArray::number(numero * 100 + l, 16) + "\\2\\3.50\\1.20\\0.30";
    }
    texto += "\\|\r\n";
}

// The labour concept and, after everything else, its decomposition.
void EscribeManoDeObraComun(QByteArray& texto) {
    texto += QByteArray("~C|") + ManoDeObraComun + "|h|Cuadrilla de oficial y pe\xF3n|31.40|010124|1|\r\n";
    texto += QByteArray("~D|") + ManoDeObraComun + "|" + Codigo("MT", 1, 5) + "\\1\\1\\" +
             Codigo("MT", 2, 5) + "\\1\\0.5\\|\r\n";
}

// Writes each budget once into a temporary folder that lives as long as the program.
QString DaFichero(int partidas, bool manoDeObraComun) {
    static QTemporaryDir carpeta;
    static std::map<std::pair<int, bool>, QString> ficheros;
    const std::pair clave(partidas, manoDeObraComun);
    if (auto encontrado = ficheros.find(clave); encontrado != ficheros.end()) {
        return encontrado->second;
    }
    const int subcapitulos = (partidas + PartidasPorSubcapitulo - 1) / PartidasPorSubcapitulo;
    const int capitulos = (subcapitulos + SubcapitulosPorCapitulo - 1) / SubcapitulosPorCapitulo;
    QByteArray texto;
    EscribeCabecera(texto, capitulos);
    for (int p = 0; p < partidas; ++p) {
        const int sub = p / PartidasPorSubcapitulo;
        EscribePartida(texto,
                       Subcapitulo(sub / SubcapitulosPorCapitulo + 1, sub % SubcapitulosPorCapitulo + 1),
                       p + 1, manoDeObraComun);
    }
    // The decompositions of the sub-chapters come last, as some programs write them.
    for (int sub = 0; sub < subcapitulos; ++sub) {
        texto +=
            "~D|" + Subcapitulo(sub / SubcapitulosPorCapitulo + 1, sub % SubcapitulosPorCapitulo + 1) + "#|";
        for (int p = sub * PartidasPorSubcapitulo; p < std::min(partidas, (sub + 1) * PartidasPorSubcapitulo);
             ++p) {
            texto += Codigo("P", p + 1, 6) + "\\1\\" + QByteArray::number(p % 17 + 1) + "\\";
        }
        texto += "|\r\n";
    }
    if (manoDeObraComun) {
        EscribeManoDeObraComun(texto);
    }
    const QString nombre = carpeta.filePath(QStringLiteral("obra-%1%2.bc3")
                                                .arg(partidas)
                                                .arg(manoDeObraComun ? QStringLiteral("-mo") : QString()));
    QFile fichero(nombre);
    if (!fichero.open(QIODevice::WriteOnly) || fichero.write(texto) != texto.size()) {
        return {};
    }
    return ficheros[clave] = nombre;
}

void LeeBC3(benchmark::State& estado) {
    const QString fichero = DaFichero(static_cast<int>(estado.range(0)), estado.range(1) != 0);
    if (fichero.isEmpty()) {
        estado.SkipWithError("the budget file could not be written");
        return;
    }
    platform::RecordingMessageService mensajes;
    const qint64 bytes = QFileInfo(fichero).size();
    qint64 nodos = 0;
    for (auto _ : estado) {
        TMedicion medicion;
        QStringList errores;
        benchmark::DoNotOptimize(medicion.ImportaBC3_B5D_Excel_Tovrin(fichero, errores, nullptr));
        nodos = medicion.Nodos.DaTotal();
    }
    estado.SetBytesProcessed(estado.iterations() * bytes);
    estado.counters["MB"] = static_cast<double>(bytes) / 1e6;
    estado.counters["nodes"] = static_cast<double>(nodos);
    estado.counters["dialogs"] = static_cast<double>(mensajes.messagesShown.size());
}

} // namespace

BENCHMARK(LeeBC3)
    ->ArgNames({"partidas", "mo"})
    ->Args({30000, 0})
    ->Args({60000, 0})
    ->Args({10000, 1})
    ->Args({20000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

BENCHMARK_MAIN();
