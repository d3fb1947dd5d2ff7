#pragma once

// The real wizard over a test-viewer model, for the benchmarks of its pages: a budget of as many
// work units as relations, each with one measurement line; a work file beside the model that
// pairs every work unit with the model's group of the same code, in units that take turns, with
// photos of the view's size spread over the relations when asked for; and the model of
// ModeloCodigos.h, whose elements carry those codes in turn.

#include "bench/ModeloCodigos.h"
#include "host/viewer/OffscreenDesktop.h"
#include "wizard/EstructuraCompletaCasaCapitulo.h"
#include "wizard/MensurixWizard.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <map>
#include <memory>
#include <utility>

inline viewer::PluginHandle const kPluginBench = reinterpret_cast<viewer::PluginHandle>(0x5150);

inline QString DaPartidaBench(int numero) {
    return QStringLiteral("P%1").arg(numero, 5, 10, QLatin1Char('0'));
}

// A photo of the view as the viewer's screenshot gives it, a different one for each number.
inline QImage DaFotoBench(int numero) {
    QImage foto(800, 600, QImage::Format_BGR888);
    foto.fill(QColor::fromHsv(numero * 37 % 360, 180, 220));
    QPainter pintor(&foto);
    pintor.drawText(foto.rect(), Qt::AlignCenter, QString::number(numero));
    pintor.drawEllipse(100 + numero % 200, 100, 400, 300);
    return foto;
}

class EscenaAsistente {
public:
    // `fotos` photos go to relations spread evenly over the list.
    EscenaAsistente(int relaciones, int elementos, int fotos = 0) {
        qputenv("TMPDIR", QFile::encodeName(carpeta.path()));
        const QString presupuesto = carpeta.filePath(QStringLiteral("obra.bc3"));
        EscribePresupuesto(presupuesto, relaciones);
        EscribeTrabajo(carpeta.filePath(QStringLiteral("edificio.FIE")), presupuesto, relaciones, fotos);
        QStringList partidas;
        for (int i = 0; i < relaciones; ++i)
            partidas.append(DaPartidaBench(i));
        CreaModeloCodigos(partidas, QStringLiteral("01.01"), elementos).loadedFiles = {
            carpeta.filePath(QStringLiteral("edificio.ifc"))};
        asistente = std::make_unique<TMensurix_Wizard_Formulario>(kPluginBench, nullptr);
    }

    // On show at the wizard's own size, as the user sees it, and painted.
    void Muestra() {
        asistente->show();
        QApplication::processEvents();
    }

    // Page 2 as "Siguiente" from page 1 leaves it: the relations of the work file in its grid.
    void EntraPaginaRelaciones() {
        asistente->PrincipalPageControl->setCurrentIndex(2);
        asistente->PreparaPagina(2);
        QApplication::processEvents();
    }

    // Page 3 through "Siguiente" from page 2, and back.
    void EntraPaginaMediciones() {
        asistente->AvanzaPagina();
        QApplication::processEvents();
    }
    void VuelvePaginaRelaciones() {
        asistente->RetrocedePagina();
        QApplication::processEvents();
    }

    QTemporaryDir carpeta;
    std::unique_ptr<TMensurix_Wizard_Formulario> asistente;

private:
    static void EscribePresupuesto(const QString& fichero, int relaciones) {
        QByteArray texto =
            "~V||FIEBDC-3/2016||||ANSI|\r\n~C|OBRA##||Obra|0|||\r\n~C|01#||Estructura|0|||\r\n"
            "~C|01.01#||Hormigones|0|||\r\n~D|OBRA##|01#\\1\\1\\|\r\n~D|01#|01.01#\\1\\1\\|\r\n";
        QByteArray hijos = "~D|01.01#|";
        for (int i = 0; i < relaciones; ++i) {
            const QByteArray codigo = DaPartidaBench(i).toLatin1();
            texto += "~C|" + codigo + "|m3|Partida " + codigo + "|12.5|||\r\n";
            texto += "~M|01.01#\\" + codigo + "|1\\1\\1|6|\\Linea\\2\\3\\\\\\|\r\n";
            hijos += codigo + "\\1\\6\\";
        }
        QFile salida(fichero);
        if (salida.open(QIODevice::WriteOnly | QIODevice::Truncate))
            salida.write(texto + hijos + "|\r\n");
    }

    static void EscribeTrabajo(const QString& fichero, const QString& presupuesto, int relaciones,
                               int fotos) {
        const QString unidades[] = {QStringLiteral("m3"), QStringLiteral("m2"), QStringLiteral("Ud"),
                                    QStringLiteral("m")};
        TEstructuraCompletaCasaCapitulo documento;
        documento.NombreFicheroBC3 = presupuesto;
        documento.NombresPropiedades = DaNombresCodigos();
        for (int i = 0; i < relaciones; ++i) {
            TCasaCapitulo* casa = documento.TodosCasaCapitulo.AnadeCasaCapitulo();
            casa->CasaEstructuraCapitulosBC3 = QStringLiteral("01 | 01.01 | ") + DaPartidaBench(i);
            casa->CasaEstructuraCapitulosIFC = casa->CasaEstructuraCapitulosBC3.ToString();
            casa->ResumenBC3 = QStringLiteral("Partida ") + DaPartidaBench(i);
            casa->Unidades = unidades[i % 4];
        }
        for (int i = 0; i < fotos; ++i) {
            TImagen& imagen =
                documento.TodosCasaCapitulo.DaCasaCapituloPosicion(i * relaciones / fotos)->Imagen;
            imagen.Picture.setGraphic(platform::GraphicClass::Bitmap, DaFotoBench(i));
            imagen.Tipo = TImagen::Bitmap;
        }
        documento.Exporta(fichero);
    }
};

// Scenes kept by a number (their relations, their photos), each made, shown and on page 2 when first
// asked for and kept for every benchmark of that number. The viewer's model is one for all scenes:
// its file is made the scene's own whenever one is asked for, so that the page-0 check finds the
// scene's work file.
class EscenasAsistente {
public:
    using Crea = std::function<std::unique_ptr<EscenaAsistente>(int)>;
    explicit EscenasAsistente(Crea crea) : crea_(std::move(crea)) {}

    EscenaAsistente& Da(int numero) {
        std::unique_ptr<EscenaAsistente>& escena = escenas_[numero];
        if (!escena) {
            escena = crea_(numero);
            escena->Muestra();
            escena->EntraPaginaRelaciones();
        }
        testviewer::model().loadedFiles = {escena->carpeta.filePath(QStringLiteral("edificio.ifc"))};
        return *escena;
    }
    // On page 2, after coming back from page 3 when it was there.
    EscenaAsistente& DaRelaciones(int numero) {
        EscenaAsistente& escena = Da(numero);
        if (escena.asistente->PrincipalPageControl->currentIndex() == 3)
            escena.VuelvePaginaRelaciones();
        return escena;
    }
    // On page 3, whichever page the scene was left on.
    EscenaAsistente& DaMediciones(int numero) {
        EscenaAsistente& escena = Da(numero);
        if (escena.asistente->PrincipalPageControl->currentIndex() != 3)
            escena.EntraPaginaMediciones();
        return escena;
    }
    // The wizards must go before the application.
    void Vacia() { escenas_.clear(); }

private:
    Crea crea_;
    std::map<int, std::unique_ptr<EscenaAsistente>> escenas_;
};

// Times `paso` alone, each time after `antes`, which leaves the scene where the step starts.
inline void MideTras(benchmark::State& state, const std::function<void()>& antes,
                     const std::function<void()>& paso) {
    for (auto _ : state) {
        state.PauseTiming();
        antes();
        state.ResumeTiming();
        paso();
    }
}

// The program's benchmarks in an application on the offscreen platform; `antesDeSalir` drops the
// wizards that outlive the benchmarks, which must go before the application.
inline int EjecutaBenchmarksAsistente(int argc, char** argv, const std::function<void()>& antesDeSalir = {}) {
    const host::OffscreenDesktop escritorio;
    QApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (antesDeSalir)
        antesDeSalir();
    return 0;
}
