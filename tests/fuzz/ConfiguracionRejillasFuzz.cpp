// The grid layout file in the user's temporary folder, as the wizard reads it when it opens,
// then as the wizard writes it when it closes.
#include "platform/Grid.h"
#include "platform/KeyValueFile.h"
#include "tests/fuzz/FuzzSupport.h"
#include "wizard/CeldasRejilla.h"
#include "wizard/ColumnasRejilla.h"
#include "wizard/ConfiguracionRejillas.h"
#include "wizard/TablaTrazabilidad.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

// The wizard's three grids as it builds them, made once: a grid costs far more than an input.
struct Rejillas {
    Rejillas() {
        for (std::size_t i = 0; i < rejillas.size(); ++i) {
            rejillas[i] = new platform::Grid(i < 2 ? int{TotalColumnas} : int{TotalColumnasInforme});
            DaAnchosIniciales(*rejillas[i]);
            AjustaAnchoMinimo(*rejillas[i]);
            iniciales[i] = rejillas[i]->columnLayout();
        }
    }
    std::array<platform::Grid*, 3> rejillas{};
    std::array<QString, 3> iniciales;
};

Rejillas* rejillas = nullptr;
QString fichero;

void Falla(const char* motivo) {
    std::fputs(motivo, stderr);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nombre[] = "fuzz-configuracion-rejillas";
    static char* argv[] = {nombre, nullptr};
    static QApplication aplicacion(argc, argv);
    static QTemporaryDir carpeta;
    fichero = carpeta.filePath(QStringLiteral("rejilla.cfg"));
    fuzz::installSilentMessages();
    rejillas = new Rejillas;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QFile salida(fichero);
    if (!salida.open(QIODevice::WriteOnly) ||
        salida.write(fuzz::bytes(data, size)) != static_cast<qint64>(size))
        Falla("cannot write the layout file\n");
    salida.close();

    platform::KeyValueFile ini(fichero);
    AplicaConfiguracion(ini, rejillas->rejillas);
    for (std::size_t i = 0; i < rejillas->rejillas.size(); ++i) {
        platform::Grid& rejilla = *rejillas->rejillas[i];
        // What the wizard writes on closing must be a layout that the next opening takes.
        const QString disposicion = rejilla.columnLayout();
        if (!rejilla.applyColumnLayout(disposicion) || rejilla.columnLayout() != disposicion)
            Falla("a grid's own layout does not apply to it again\n");
        const QString clave = QStringLiteral("Rejilla%1").arg(i);
        ini.setValue(QStringLiteral("Configuracion"), clave, disposicion);
        if (ini.value(QStringLiteral("Configuracion"), clave) != disposicion)
            Falla("a value set in the layout file does not read back\n");
        rejilla.applyColumnLayout(rejillas->iniciales[i]);
    }
    return 0;
}
