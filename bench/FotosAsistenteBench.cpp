// The wizard's steps that carry the relations' photos, at the size of a real job: 20,000 relations
// with 160 photos of 800 x 600, beside the same relations without photos. On the relation page a
// drag, a re-pairing by the menu and an undo; entering the measurement page; "Grabar" there; and
// opening the job, the page-0 check that reads the work file, then the relation page it leads to.
// The memory benchmark gives the growth of the resident size over 20 drags, each of which keeps
// an undo copy of the whole document. The plain write and read of the photos' bytes, as the work
// file holds them, are the floor of "Grabar" and of opening.

#include "bench/EscenaAsistente.h"
#include "host/driver/GridDriver.h"
#include "host/driver/MenuDriver.h"
#include "platform/FileNameEdit.h"
#include "platform/FileReplace.h"
#include "platform/Grid.h"

#include <QAction>
#include <QBuffer>
#include <QDateTime>
#include <QImageWriter>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <benchmark/benchmark.h>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <utility>

namespace {

constexpr int kRelaciones = 20000;
constexpr int kElementos = 2000;
constexpr int kArrastresMemoria = 20;

// One scene for each number of photos.
EscenasAsistente& escenas() {
    static EscenasAsistente todas(
        [](int fotos) { return std::make_unique<EscenaAsistente>(kRelaciones, kElementos, fotos); });
    return todas;
}

double MegasResidentes() {
    std::ifstream estado("/proc/self/statm");
    long paginas = 0;
    long residentes = 0;
    estado >> paginas >> residentes;
    return static_cast<double>(residentes) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// The "IFC" text of row 3 dropped on row 4, and back at the next drag: both rows are in view.
void Arrastra(EscenaAsistente& escena) {
    platform::Grid& rejilla = *escena.asistente->Rejilla_Casar;
    if (!griddriver::dragRow(rejilla, 2, 3, 4))
        throw std::runtime_error("the drag found no row");
    QApplication::processEvents();
}

void BM_Arrastrar(benchmark::State& state) {
    EscenaAsistente& escena = escenas().DaRelaciones(static_cast<int>(state.range(0)));
    for (auto _ : state)
        Arrastra(escena);
}

// A scene of its own, the others dropped, so that no other benchmark's undo copies count.
void BM_MemoriaArrastres(benchmark::State& state) {
    escenas().Vacia();
    for (auto _ : state) {
        EscenaAsistente escena(kRelaciones, kElementos, static_cast<int>(state.range(0)));
        escena.Muestra();
        escena.EntraPaginaRelaciones();
        const double antes = MegasResidentes();
        for (int i = 0; i < kArrastresMemoria; ++i)
            Arrastra(escena);
        state.counters["MB_tras_20"] = MegasResidentes() - antes;
        state.counters["MB_antes"] = antes;
    }
}

// Row 1 left without its model group and row 2 without its work unit, as the user would find a
// budget-only and a model-only row; the menu on row 1's empty "IFC" cell offers row 2's.
void Desempareja(platform::Grid& rejilla) {
    rejilla.setCell(2, 1, QString());
    rejilla.setCell(1, 2, QString());
}

void RecasaPorMenu(EscenaAsistente& escena) {
    platform::Grid& rejilla = *escena.asistente->Rejilla_Casar;
    const QString candidato = rejilla.cell(2, 2);
    griddriver::rightClick(rejilla, 2, 1);
    QMenu& menu = *escena.asistente->RejillaPopupMenu;
    QAction* item = menudriver::item(menu, candidato);
    menu.hide();
    if (item == nullptr)
        throw std::runtime_error("the menu has no candidate");
    item->trigger();
    QApplication::processEvents();
}

void Deshace(EscenaAsistente& escena) {
    escena.asistente->UndoAction->trigger();
    QApplication::processEvents();
}

void BM_RecasarMenu(benchmark::State& state) {
    EscenaAsistente& escena = escenas().DaRelaciones(static_cast<int>(state.range(0)));
    platform::Grid& rejilla = *escena.asistente->Rejilla_Casar;
    Desempareja(rejilla);
    // Each re-pairing after the undo of the one before, so that the rows are unpaired again.
    bool recasado = false;
    const auto deshaceAnterior = [&] {
        if (std::exchange(recasado, true))
            Deshace(escena);
    };
    MideTras(state, deshaceAnterior, [&] { RecasaPorMenu(escena); });
    Deshace(escena);
}

void BM_Deshacer(benchmark::State& state) {
    EscenaAsistente& escena = escenas().DaRelaciones(static_cast<int>(state.range(0)));
    MideTras(
        state, [&] { Arrastra(escena); }, [&] { Deshace(escena); });
}

void BM_EntrarPaginaMediciones(benchmark::State& state) {
    const int fotos = static_cast<int>(state.range(0));
    EscenaAsistente& escena = escenas().Da(fotos);
    MideTras(
        state, [&] { escenas().DaRelaciones(fotos); }, [&] { escena.EntraPaginaMediciones(); });
}

void BM_Grabar(benchmark::State& state) {
    EscenaAsistente& escena = escenas().DaMediciones(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        escena.asistente->GrabarButton->click();
        QApplication::processEvents();
    }
}

QString FicheroTrabajo(const EscenaAsistente& escena) {
    return escena.carpeta.filePath(QStringLiteral("edificio.FIE"));
}

// The work file as a save leaves it, changed since the wizard last read it.
void Toca(const QString& fichero) {
    QFile trabajo(fichero);
    if (!trabajo.open(QIODevice::ReadWrite) ||
        !trabajo.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime))
        throw std::runtime_error("the work file's time was not set");
}

// The page-0 check reads the work file that "Grabar" wrote, then the relation page shows it.
void BM_AbrirTrabajo(benchmark::State& state) {
    EscenaAsistente& escena = escenas().DaRelaciones(static_cast<int>(state.range(0)));
    MideTras(
        state, [&] { Toca(FicheroTrabajo(escena)); },
        [&] {
            escena.asistente->PrincipalPageControl->setCurrentIndex(0);
            escena.asistente->PaginaDefinicionFicheros();
            escena.EntraPaginaRelaciones();
        });
}

// A key typed into the budget file box on page 0, which runs the page-0 check, beside the job's
// work file; a character and a backspace in turn, after the first key of the path has been typed.
void BM_TeclaPresupuesto(benchmark::State& state) {
    EscenaAsistente& escena = escenas().DaRelaciones(static_cast<int>(state.range(0)));
    escena.asistente->PrincipalPageControl->setCurrentIndex(0);
    QWidget* caja = escena.asistente->SeleccionFicheroBC3AdvFileNameEdit->lineEdit();
    QTest::keyClick(caja, Qt::Key_End);
    QTest::keyClick(caja, Qt::Key_X);
    bool escrita = true;
    for (auto _ : state) {
        QTest::keyClick(caja, escrita ? Qt::Key_Backspace : Qt::Key_X);
        escrita = !escrita;
        // The check enables "Recargar" exactly when the box names a budget file that exists.
        if (escena.asistente->RecargarButton->isEnabled() == escrita)
            state.SkipWithError("the key ran no check");
    }
    if (escrita)
        QTest::keyClick(caja, Qt::Key_Backspace);
    escena.EntraPaginaRelaciones();
}

// The bytes of the photos as the work file holds them: Base64 of a BMP file each.
QByteArray BytesFotos(int fotos) {
    QByteArray todos;
    for (int i = 0; i < fotos; ++i) {
        QByteArray bmp;
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, "BMP").write(DaFotoBench(i));
        todos += bmp.toBase64() + "\r\n";
    }
    return todos;
}

void BM_EscribirBytesFotos(benchmark::State& state) {
    const QByteArray bytes = BytesFotos(static_cast<int>(state.range(0)));
    QTemporaryDir carpeta;
    const QString fichero = carpeta.filePath(QStringLiteral("fotos"));
    for (auto _ : state) {
        if (platform::replaceFile(fichero, bytes) != platform::FileWriteError::None)
            state.SkipWithError("not written");
    }
    state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
}

void BM_LeerBytesFotos(benchmark::State& state) {
    QTemporaryDir carpeta;
    const QString fichero = carpeta.filePath(QStringLiteral("fotos"));
    platform::replaceFile(fichero, BytesFotos(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        QFile entrada(fichero);
        entrada.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(entrada.readAll());
    }
}

void ConFotos(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("fotos")->Arg(0)->Arg(160)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Arrastrar)->Apply(ConFotos)->Iterations(10);
BENCHMARK(BM_RecasarMenu)->Apply(ConFotos)->Iterations(5);
BENCHMARK(BM_Deshacer)->Apply(ConFotos)->Iterations(5);
BENCHMARK(BM_EntrarPaginaMediciones)->Apply(ConFotos)->Iterations(3);
BENCHMARK(BM_Grabar)->Apply(ConFotos)->Iterations(3);
BENCHMARK(BM_AbrirTrabajo)->Apply(ConFotos)->Iterations(3);
BENCHMARK(BM_TeclaPresupuesto)->Apply(ConFotos)->Iterations(20);
BENCHMARK(BM_EscribirBytesFotos)->Arg(160)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LeerBytesFotos)->Arg(160)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MemoriaArrastres)->Apply(ConFotos)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return EjecutaBenchmarksAsistente(argc, argv, [] { escenas().Vacia(); });
}
