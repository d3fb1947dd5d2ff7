#pragma once

// The wizard on page 3, reached through pages 0 to 2 with a work file that names a budget with
// measurement lines and the model's code properties. Each test then puts the relations it needs
// into the document and has the page list them, as entering it does.
//
// The budget: OBRA## > 01# > 01.01# > L1 (m3, 10.5 €, two lines of 1 x 2 x 3 and 2 x 1: 8 in
// 3 units), L2 (m2, one line of 4 units), T7 (m, no lines, 7 in the tree), G1 (one line of
// 5,000,000,000 units); OBRA## > 02# > 02.01# > L1 (another place of L1: its triple differs).
// The model elements that a test adds carry "01 | 01.01 | <work unit>" (see Elemento).

#include "host/driver/GridDriver.h"
#include "tests/support/ScopedLocale.h"
#include "tests/wizard/AsistenteDePrueba.h"
#include "tests/wizard/RejillasDePrueba.h"
#include "wizard/ColumnasRejilla.h"

#include <QCheckBox>
#include <QProgressBar>

inline const QByteArray kPresupuestoMedido =
    QByteArrayLiteral("~V||FIEBDC-3/2016||||ANSI|\r\n"
                      "~C|OBRA##||Obra|0|||\r\n"
                      "~C|01#||Estructura|0|||\r\n"
                      "~C|01.01#||Hormigones|0|||\r\n"
                      "~C|02#||Cubiertas|0|||\r\n"
                      "~C|02.01#||Planas|0|||\r\n"
                      "~C|L1|m3|Losa|10.5|||\r\n"
                      "~C|L2|m2|Lamina|2|||\r\n"
                      "~C|T7|m|Tubo|3|||\r\n"
                      "~C|G1|Ud|Grapa|1|||\r\n"
                      "~D|OBRA##|01#\\1\\1\\02#\\1\\1\\|\r\n"
                      "~D|01#|01.01#\\1\\1\\|\r\n"
                      "~D|01.01#|L1\\1\\8\\L2\\1\\4\\T7\\1\\7\\G1\\1\\1\\|\r\n"
                      "~D|02#|02.01#\\1\\1\\|\r\n"
                      "~D|02.01#|L1\\1\\5\\|\r\n"
                      "~M|01.01#\\L1|1\\1\\1|8|\\A\\1\\2\\3\\\\\\B\\2\\1\\\\\\|\r\n"
                      "~M|01.01#\\L2|1\\1\\2|4|\\C\\4\\\\\\\\|\r\n"
                      "~M|01.01#\\G1|1\\1\\4|5000000000|\\D\\5000000000\\\\\\\\|\r\n");

class MedicionesDePrueba : public AsistenteDePrueba {
protected:
    MedicionesDePrueba() {
        EscribeTrabajo(EscribeFichero(QStringLiteral("obra.bc3"), kPresupuestoMedido), 1);
        Crea();
        for (int i = 0; i < 3; ++i)
            Siguiente();
        EXPECT_EQ(Pagina(), 3);
        asistente->show();
        QCoreApplication::processEvents();
    }

    // A model element of "01 | 01.01 | partida" with its area and volume.
    testviewer::Object& Elemento(viewer::ObjectId id, const char16_t* partida, double area = 0,
                                 double volumen = 0) {
        testviewer::Object& elemento =
            modelo.addChild(2, id, "IfcWall").element().withArea(area).withVolume(volumen);
        elemento.addPropertySet(u"Codigos")
            .text(u"Capitulo", u"01")
            .text(u"Subcapitulo", u"01.01")
            .text(u"Partida", partida);
        return elemento;
    }

    // A relation of the document; the page lists it at the next Muestra.
    TCasaCapitulo& Relacion(const QString& bc3, const QString& ifc,
                            const QString& unidad = QStringLiteral("m3")) {
        TCasaCapitulo* casa = asistente->EstructuraCompleta->TodosCasaCapitulo.AnadeCasaCapitulo();
        casa->CasaEstructuraCapitulosBC3 = bc3;
        casa->CasaEstructuraCapitulosIFC = ifc;
        casa->Unidades = unidad;
        return *casa;
    }
    // A relation whose two sides are "01 | 01.01 | <partida>".
    TCasaCapitulo& Relacion(const char* partida, const QString& unidad = QStringLiteral("m3")) {
        const QString casa = QStringLiteral("01 | 01.01 | ") + QString::fromUtf8(partida);
        return Relacion(casa, casa, unidad);
    }
    // Empties the document's relations, keeping the property names.
    void SinRelaciones() { asistente->EstructuraCompleta->TodosCasaCapitulo.Nulo(); }
    // Fills the grid from the document and hides the rows with an empty side, as entering the
    // page does.
    void Muestra() { asistente->PreparaMediciones(); }

    void Recarga() { asistente->RecargarMedicionesButton->click(); }
    // Types into a cell as the user does.
    void Escribe(int columna, int fila, const QString& texto) {
        ASSERT_TRUE(griddriver::edit(Rejilla(), columna, fila, texto));
    }
    // The viewer fails at its next call of `funcion`.
    void FallaEn(const char* funcion) {
        modelo.onCall = [funcion](const testviewer::Call& llamada) {
            if (llamada.function == funcion)
                throw std::runtime_error("el visor no responde");
        };
    }

    platform::Grid& Rejilla() const { return *asistente->Rejilla_Mediciones; }
    QString Celda(int columna, int fila) const { return Rejilla().cell(columna, fila); }
    TCasaCapitulo& Casa(int posicion) const {
        return *asistente->EstructuraCompleta->TodosCasaCapitulo.DaCasaCapituloPosicion(posicion);
    }

    ScopedLocale locale{"en_US"};
};
