// The budget that the reading benchmark reads, here at smaller sizes: a checksum of everything read
// pins the reader's answers on a budget large enough for hundreds of copies of shared basic prices,
// so that a faster reading cannot give a different budget.

#include "tests/support/PresupuestoGenerado.h"

#include "budget/Medicion.h"
#include "platform/RecordingMessageService.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScopedLocale.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Seventeen significant digits give each double back exactly, so the checksum changes if any value
// read differs even in its last bit.
QString Numero(double valor) {
    return QString::number(valor, 'g', 17);
}

// Every field read, concept by concept and node by node in list order, the nodes with their parent's
// number and their rolled-up quantity and price.
QStringList Describe(TMedicion& medicion) {
    QStringList lineas;
    // Concepts come first, in list order, each as one line of its fields joined by bars.
    for (int i = 0; i < medicion.Conceptos.DaTotal(); ++i) {
        const TConcepto* c = medicion.Conceptos.DaPorPosicion(i);
        lineas.append(QStringList{c->Codigo, c->CodigoSin, c->Unidad, c->Resumen, Numero(c->Precio), c->Fecha,
                                  c->Tipo, c->Texto.Da(), QString::number(c->TipoConcepto),
                                  QString::number(c->Usos)}
                          .join(QLatin1Char('|')));
    }
    for (int i = 0; i < medicion.Nodos.DaTotal(); ++i) {
        TNodo* n = medicion.Nodos.DaPorPosicion(i);
        // The parent is written by its number, or -1 for a root, so a node hung under another
        // parent changes the checksum even when its own fields match.
        lineas.append(QStringList{QString::number(n->Numero), n->DaCodigo(),
                                  QString::number(n->Padre ? n->Padre->Numero : -1), Numero(n->Factor),
                                  Numero(n->Cantidad), Numero(n->DaMedicion()), Numero(n->DaPrecio()),
                                  n->Ocasionales.Da().Posicion, n->Ocasionales.Da().Total,
                                  QString::number(n->TipoNodo), QString::number(n->Hijos.size())}
                          .join(QLatin1Char('|')));
        // Each node's measurement lines follow it, so lines that move between nodes also change
        // the result.
        for (int j = 0; j < n->UnidadesMedicion.DaTotal(); ++j) {
            const TUnidadMedicion* l = n->UnidadesMedicion.DaPorPosicion(j);
            lineas.append(QStringList{QString::number(l->Tipo), l->Comentario, l->IdBIM, Numero(l->Unidades),
                                      Numero(l->Longitud), Numero(l->Latitud), Numero(l->Altura)}
                              .join(QLatin1Char('|')));
        }
    }
    return lineas;
}

QByteArray Suma(const QStringList& lineas) {
    // The lines are joined by newlines and hashed as UTF-8 with SHA-256, giving the lowercase hex
    // that the cases hold.
    return QCryptographicHash::hash(lineas.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha256)
        .toHex();
}

int CuentaLineasMedicion(const TMedicion& medicion) {
    int lineas = 0;
    for (int i = 0; i < medicion.Nodos.DaTotal(); ++i) {
        lineas += medicion.Nodos.DaPorPosicion(i)->UnidadesMedicion.DaTotal();
    }
    return lineas;
}

// One generated budget: its number of work units, the manoDeObraComun flag, and the node count,
// line count and checksum its reading must give.
struct TCaso {
    int partidas;
    bool manoDeObraComun;
    int nodos;
    int lineasMedicion;
    const char* suma;
};

TEST(PresupuestoGenerado, ReadsToTheBudgetItAlwaysGave) {
    // Pinned, so the checksum is taken under one locale wherever the test runs.
    const ScopedLocale espanol("es_ES");
    const QTemporaryDir carpeta;
    const TCaso casos[] = {
        {2000, false, 11011, 7979, "66dae441e1ff1a53a8be29ecb0f71c33b0173ebbcc995d5a28b647f7bc487ec1"},
        {1000, true, 6501, 3962, "db7c1b3445eb172940126fe4ca0a94d3adad9a99235c7b78a21272fc48177851"},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.partidas);
        const QString fichero =
            carpeta.filePath(QStringLiteral("obra-%1-%2.bc3").arg(caso.partidas).arg(caso.manoDeObraComun));
        QFile salida(fichero);
        ASSERT_TRUE(salida.open(QIODevice::WriteOnly));
        salida.write(GeneraPresupuestoBC3(caso.partidas, caso.manoDeObraComun));
        salida.close();
        // Created before the import, so any message shown during reading is recorded and checked
        // to be none.
        platform::RecordingMessageService mensajes;
        TMedicion medicion;
        QStringList errores;
        EXPECT_TRUE(medicion.ImportaBC3_B5D_Excel_Tovrin(fichero, errores, nullptr));
        EXPECT_EQ(errores, QStringList());
        EXPECT_EQ(mensajes.messagesShown, QStringList());
        EXPECT_EQ(medicion.Nodos.DaTotal(), caso.nodos);
        EXPECT_EQ(CuentaLineasMedicion(medicion), caso.lineasMedicion);
        EXPECT_EQ(Suma(Describe(medicion)), QByteArray(caso.suma));
    }
}

} // namespace
