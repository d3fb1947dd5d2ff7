// "Recargar mediciones" on page 3 of the real wizard: 1,000 relations over a test-viewer model
// of 100,000 elements with 20 text properties each (each relation's group 100 elements), and a
// budget of 1,000 work units with a measurement line each. The counter "viewer calls" is the
// calls of one press; "model passes" divides it by the calls of one selection, which reads every
// object of the model once.

#include "bench/ModeloCodigos.h"
#include "platform/Grid.h"
#include "viewer/SeleccionEntidades.h"
#include "wizard/EstructuraCompletaCasaCapitulo.h"
#include "wizard/MensurixWizard.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kRelaciones = 1000;

viewer::PluginHandle const kPlugin = reinterpret_cast<viewer::PluginHandle>(0x5150);

QString Partida(int numero) {
    return QStringLiteral("P%1").arg(numero, 4, 10, QLatin1Char('0'));
}

void CreaModelo(const QString& fichero) {
    QStringList partidas;
    for (int i = 0; i < kRelaciones; ++i)
        partidas.append(Partida(i));
    CreaModeloCodigos(partidas, QStringLiteral("01.01")).loadedFiles = {fichero};
}

void EscribePresupuesto(const QString& fichero) {
    QByteArray texto = "~V||FIEBDC-3/2016||||ANSI|\r\n~C|OBRA##||Obra|0|||\r\n~C|01#||Estructura|0|||\r\n"
                       "~C|01.01#||Hormigones|0|||\r\n~D|OBRA##|01#\\1\\1\\|\r\n~D|01#|01.01#\\1\\1\\|\r\n";
    QByteArray hijos = "~D|01.01#|";
    for (int i = 0; i < kRelaciones; ++i) {
        const QByteArray codigo = Partida(i).toLatin1();
        texto += "~C|" + codigo + "|m3|Partida " + codigo + "|12.5|||\r\n";
        texto += "~M|01.01#\\" + codigo + "|1\\1\\1|6|\\Linea\\2\\3\\\\\\|\r\n";
        hijos += codigo + "\\1\\6\\";
    }
    QFile salida(fichero);
    if (!salida.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    salida.write(texto + hijos + "|\r\n");
}

void EscribeTrabajo(const QString& fichero, const QString& presupuesto) {
    const QString unidades[] = {QStringLiteral("m3"), QStringLiteral("m2"), QStringLiteral("Ud"),
                                QStringLiteral("m")};
    TEstructuraCompletaCasaCapitulo documento;
    documento.NombreFicheroBC3 = presupuesto;
    documento.NombresPropiedades = DaNombresCodigos();
    for (int i = 0; i < kRelaciones; ++i) {
        TCasaCapitulo* casa = documento.TodosCasaCapitulo.AnadeCasaCapitulo();
        casa->CasaEstructuraCapitulosBC3 = QStringLiteral("01 | 01.01 | ") + Partida(i);
        casa->CasaEstructuraCapitulosIFC = casa->CasaEstructuraCapitulosBC3.ToString();
        casa->Unidades = unidades[i % 4];
    }
    documento.Exporta(fichero);
}

// The wizard on page 3 with the relations listed, as entering the page leaves it.
struct Escena {
    Escena() {
        qputenv("TMPDIR", QFile::encodeName(carpeta.path()));
        const QString presupuesto = carpeta.filePath(QStringLiteral("obra.bc3"));
        EscribePresupuesto(presupuesto);
        EscribeTrabajo(carpeta.filePath(QStringLiteral("edificio.FIE")), presupuesto);
        CreaModelo(carpeta.filePath(QStringLiteral("edificio.ifc")));
        asistente = std::make_unique<TMensurix_Wizard_Formulario>(kPlugin, nullptr);
        asistente->PrincipalPageControl->setCurrentIndex(3);
        asistente->PreparaMediciones();

        testviewer::model().calls.clear();
        std::vector<viewer::ObjectId> ids;
        SeleccionaEntidades(kPlugin, DaNombresCodigos(), TCasaEstructuraCapitulos(), ids);
        llamadasDeUnaPasada = static_cast<double>(testviewer::model().calls.size());
        testviewer::model().calls.clear();
    }

    QTemporaryDir carpeta;
    std::unique_ptr<TMensurix_Wizard_Formulario> asistente;
    double llamadasDeUnaPasada = 0;
};

// Made in main, so that the wizard goes before the application.
Escena* escena = nullptr;

void BM_RecargarMediciones(benchmark::State& state) {
    double llamadas = 0;
    for (auto _ : state) {
        escena->asistente->RecargarMedicionesButton->click();
        state.PauseTiming();
        llamadas = static_cast<double>(testviewer::model().calls.size());
        testviewer::model().calls.clear();
        state.ResumeTiming();
    }
    state.counters["viewer calls"] = llamadas;
    state.counters["model passes"] = llamadas / escena->llamadasDeUnaPasada;
    state.counters["rows"] = escena->asistente->Rejilla_Mediciones->shownRowCount() - 1;
}

BENCHMARK(BM_RecargarMediciones)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    Escena laEscena;
    escena = &laEscena;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
