// Budgets read from the BC3 fixtures, written as BC3 and as B5D, saved and read back through the
// one reading entry point.
#include "budget/Medicion.h"
#include "platform/RecordingMessageService.h"
#include "platform/TextFile.h"
#include "tests/budget/DescripcionPresupuesto.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScopedLocale.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

enum class TFormato { BC3, B5D };

struct TDescripcion {
    QStringList coeficientes;
    QStringList conceptos;
    QStringList partidas;
    QStringList arbol; // its first line holds the root's price
};

TDescripcion Describe(TMedicion& medicion) {
    // The work units before the prices: the price roll-up fills the chapter cache of the nodes.
    TDescripcion d;
    d.coeficientes = descripcion::Coeficientes(medicion);
    d.conceptos = descripcion::Conceptos(medicion);
    d.partidas = descripcion::Partidas(medicion);
    d.arbol = descripcion::Arbol(medicion);
    return d;
}

// What a BC3 file cannot carry, fixture by fixture: two concepts of one code are one code in a
// decomposition, so the second one's node, which hung under the root, comes back beside a
// second place of the first one.
QStringList ArbolGanado(const QString& fixture, TFormato formato) {
    if (formato == TFormato::BC3 && fixture == u"rarezas-lf.bc3") {
        return {QStringLiteral("  01# f=1 m=0 p=0")};
    }
    return {};
}

// No reader tags a node for the writers.
bool NingunoMarcado(const TMedicion& medicion) {
    for (int i = 0; i < medicion.Nodos.DaTotal(); ++i) {
        if (medicion.Nodos.DaPorPosicion(i)->Marca != 0) {
            return false;
        }
    }
    return true;
}

QString Escribe(TMedicion& medicion, TFormato formato, const QTemporaryDir& carpeta) {
    QStringList registros;
    QString nombre;
    if (formato == TFormato::BC3) {
        medicion.ExportaBC3(registros, false, false, false, false);
        nombre = QStringLiteral("vuelta.bc3");
    } else {
        medicion.ExportaB5(registros);
        nombre = QStringLiteral("vuelta.b5d");
    }
    const QString fichero = carpeta.filePath(nombre);
    EXPECT_TRUE(platform::writeTextLines(fichero, registros));
    return fichero;
}

TEST(IdaVuelta, EveryBC3FixtureComesBackFromBothWriters) {
    ScopedLocale locale("es_ES");
    platform::RecordingMessageService mensajes;
    const QDir fixtures(qEnvironmentVariable("MENSURIX_FIXTURES") + QStringLiteral("/bc3"));
    const QStringList nombres = fixtures.entryList({QStringLiteral("*.bc3")}, QDir::Files);
    ASSERT_FALSE(nombres.isEmpty());
    const QTemporaryDir carpeta;
    for (const QString& nombre : nombres) {
        for (const TFormato formato : {TFormato::BC3, TFormato::B5D}) {
            SCOPED_TRACE(nombre.toStdString() + (formato == TFormato::BC3 ? " as BC3" : " as B5D"));
            TMedicion original;
            QStringList errores;
            original.ImportaBC3_B5D_Excel_Tovrin(fixtures.filePath(nombre), errores, nullptr);
            EXPECT_TRUE(NingunoMarcado(original));
            original.MarcaNodos();
            // Ids in list order, so that the B5D reader, which leaves its nodes in id order, meets
            // them in the order of the BC3 reader (the work-unit list keeps the first of two lines
            // that differ in letter case only).
            for (int i = 0; i < original.Nodos.DaTotal(); ++i) {
                original.Nodos.DaPorPosicion(i)->SetPuntero(i + 1);
            }
            TDescripcion esperada = Describe(original);
            esperada.arbol += ArbolGanado(nombre, formato);

            const QString fichero = Escribe(original, formato, carpeta);
            TMedicion vuelta;
            errores.clear();
            EXPECT_TRUE(vuelta.ImportaBC3_B5D_Excel_Tovrin(fichero, errores, nullptr));
            EXPECT_EQ(errores, QStringList());
            EXPECT_TRUE(NingunoMarcado(vuelta));
            const TDescripcion leida = Describe(vuelta);
            EXPECT_EQ(leida.coeficientes, esperada.coeficientes);
            EXPECT_EQ(leida.conceptos, esperada.conceptos);
            EXPECT_EQ(leida.partidas, esperada.partidas);
            EXPECT_EQ(leida.arbol, esperada.arbol);
        }
    }
}

} // namespace
