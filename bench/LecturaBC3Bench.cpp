// Reads a large generated BC3 budget (tests/support/PresupuestoGenerado.h) through the reading entry
// point, in the Spanish locale of the system's users, whose key order is the collator's. Two sizes,
// one half the other: the reading is linear when both give the same MB/s and the same peak memory
// per MB of file. A second pair of budgets has one labour concept in every work unit, decomposed
// only at the end of the file, as other programs write it: every place of it after the first is a
// further node found and inserted among those of its key.
//
// The readings are timed as the wizard reads a budget again and again in one process, the allocator
// keeping what it keeps between them. peak_MB is the most that the resident memory grew during one
// reading from a trimmed heap, made before the timed ones, the budget read included; peak_per_file
// is that growth over the file's size.

#include "budget/Medicion.h"
#include "platform/RecordingMessageService.h"
#include "tests/support/PresupuestoGenerado.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>
#include <malloc.h>
#include <map>
#include <string>

namespace {

// Writes each budget once into a temporary folder that lives as long as the program.
QString DaFichero(int partidas, bool manoDeObraComun) {
    static QTemporaryDir carpeta;
    static std::map<std::pair<int, bool>, QString> ficheros;
    const std::pair clave(partidas, manoDeObraComun);
    if (auto encontrado = ficheros.find(clave); encontrado != ficheros.end()) {
        return encontrado->second;
    }
    const QByteArray texto = GeneraPresupuestoBC3(partidas, manoDeObraComun);
    const QString nombre = carpeta.filePath(QStringLiteral("obra-%1%2.bc3")
                                                .arg(partidas)
                                                .arg(manoDeObraComun ? QStringLiteral("-mo") : QString()));
    QFile fichero(nombre);
    if (!fichero.open(QIODevice::WriteOnly) || fichero.write(texto) != texto.size()) {
        return {};
    }
    return ficheros[clave] = nombre;
}

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM"); 0 when it cannot be read.
double DaMemoria(const std::string& campo) {
    std::ifstream estado("/proc/self/status");
    for (std::string linea; std::getline(estado, linea);) {
        if (linea.rfind(campo + ':', 0) == 0) {
            return std::stod(linea.substr(campo.size() + 1)) * 1024;
        }
    }
    return 0;
}

// Reads the file through the reading entry point; gives the nodes read.
qint64 Lee(const QString& fichero) {
    TMedicion medicion;
    QStringList errores;
    medicion.ImportaBC3_B5D_Excel_Tovrin(fichero, errores, nullptr);
    return medicion.Nodos.DaTotal();
}

// How much the resident memory grows at most while a file is read: what the allocator kept from
// before goes back to the system and the kernel's peak is reset to the present size first.
double DaPicoLectura(const QString& fichero) {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const double antes = DaMemoria("VmRSS");
    Lee(fichero);
    return DaMemoria("VmHWM") - antes;
}

void LeeBC3(benchmark::State& estado) {
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    const QString fichero = DaFichero(static_cast<int>(estado.range(0)), estado.range(1) != 0);
    if (fichero.isEmpty()) {
        estado.SkipWithError("the budget file could not be written");
        return;
    }
    platform::RecordingMessageService mensajes;
    const qint64 bytes = QFileInfo(fichero).size();
    const double pico = DaPicoLectura(fichero);
    qint64 nodos = 0;
    for (auto _ : estado) {
        nodos = Lee(fichero);
        benchmark::DoNotOptimize(nodos);
    }
    estado.SetBytesProcessed(estado.iterations() * bytes);
    estado.counters["MB"] = static_cast<double>(bytes) / 1e6;
    estado.counters["nodes"] = static_cast<double>(nodos);
    estado.counters["dialogs"] = static_cast<double>(mensajes.messagesShown.size());
    estado.counters["peak_MB"] = pico / 1e6;
    estado.counters["peak_per_file"] = pico / static_cast<double>(bytes);
}

} // namespace

BENCHMARK(LeeBC3)
    ->ArgNames({"partidas", "mo"})
    ->Args({30000, 0})
    ->Args({60000, 0})
    ->Args({10000, 1})
    ->Args({20000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime() // the reading runs on two threads
    ->Iterations(2);

BENCHMARK_MAIN();
