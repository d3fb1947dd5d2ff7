#pragma once

// A wizard on a small model and budget that share some codes, with a folder of the test's own
// for the model's work file and the user's temporary files.
//
// The model carries its codes in "Capitulo", "Subcapitulo" and "Partida":
//   10 IfcWall   01 | 01.01 | E01, also "Notas"
//   11 IfcSlab   01 | 01.01 | E09 (the budget lacks E09)
//   12 IfcDoor   "NOTAS" (the name of the wall's "Notas" in capitals), a number "Peso"
// The budget: OBRA## > 01# > 01.01# > E01 (m3, 2 x 100) and E02 (m2, 3 x 10); total 230.

#include "budget/CasaEstructuraCapitulos.h"
#include "budget/Medicion.h"
#include "host/driver/KeyDriver.h"
#include "host/testviewer/TestViewer.h"
#include "platform/FileNameEdit.h"
#include "platform/RecordingMessageService.h"
#include "tests/support/QtPrinters.h"
#include "wizard/EstructuraCompletaCasaCapitulo.h"
#include "wizard/MensurixWizard.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

inline viewer::PluginHandle const kAsistente = reinterpret_cast<viewer::PluginHandle>(0xA51);

inline const QByteArray kPresupuesto = QByteArrayLiteral("~V||FIEBDC-3/2016||||ANSI|\r\n"
                                                         "~C|OBRA##||Obra|0|||\r\n"
                                                         "~C|01#||Cimentaci\xf3n|0|||\r\n"
                                                         "~C|01.01#||Zapatas|0|||\r\n"
                                                         "~C|E01|m3|Hormig\xf3n|100|||\r\n"
                                                         "~C|E02|m2|Encofrado|10|||\r\n"
                                                         "~D|OBRA##|01#\\1\\1\\|\r\n"
                                                         "~D|01#|01.01#\\1\\1\\|\r\n"
                                                         "~D|01.01#|E01\\1\\2\\E02\\1\\3\\|\r\n");

class AsistenteDePrueba : public ::testing::Test {
protected:
    AsistenteDePrueba() {
        temporalAnterior = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(carpeta.path()));
        modelo.addRoot(1, "IfcProject");
        modelo.addChild(1, 2, "IfcBuildingStorey");
        const auto codigos = [this](viewer::ObjectId id, const QByteArray& tipo,
                                    const char16_t* partida) -> testviewer::PropertySet& {
            return modelo.addChild(2, id, tipo)
                .element()
                .addPropertySet(u"Codigos")
                .text(u"Capitulo", u"01")
                .text(u"Subcapitulo", u"01.01")
                .text(u"Partida", partida);
        };
        codigos(10, "IfcWall", u"E01").text(u"Notas", u"muro");
        codigos(11, "IfcSlab", u"E09");
        modelo.addChild(2, 12, "IfcDoor")
            .element()
            .addPropertySet(u"Otros")
            .text(u"NOTAS", u"puerta")
            .number(u"Peso", 7.5);
    }
    ~AsistenteDePrueba() override {
        asistente.reset();
        qputenv("TMPDIR", temporalAnterior);
    }

    QString Ruta(const QString& nombre) const { return carpeta.filePath(nombre); }
    QString Modelo() const { return Ruta(QStringLiteral("edificio.ifc")); }
    QString Trabajo() const { return Ruta(QStringLiteral("edificio.FIE")); }

    QString EscribeFichero(const QString& nombre, const QByteArray& bytes) const {
        QFile fichero(Ruta(nombre));
        EXPECT_TRUE(fichero.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fichero.write(bytes);
        return fichero.fileName();
    }
    QString EscribePresupuesto(const QString& nombre = QStringLiteral("obra.bc3")) const {
        return EscribeFichero(nombre, kPresupuesto);
    }
    // A work file that names the budget and the model's three code properties.
    void EscribeTrabajo(const QString& presupuesto, int relaciones = 0) const {
        TEstructuraCompletaCasaCapitulo documento;
        documento.NombreFicheroBC3 = presupuesto;
        documento.NombresPropiedades = Codigos();
        for (int i = 0; i < relaciones; ++i)
            documento.TodosCasaCapitulo.AnadeCasaCapitulo()->CasaEstructuraCapitulosBC3.UnidadObra =
                "G" + QByteArray::number(i);
        ASSERT_TRUE(documento.Exporta(Trabajo()));
    }
    static TNombresPropiedades Codigos() {
        TNombresPropiedades nombres;
        nombres.Capitulo = QStringLiteral("Capitulo");
        nombres.SubCapitulo = QStringLiteral("Subcapitulo");
        nombres.UnidadObra = QStringLiteral("Partida");
        return nombres;
    }

    // The wizard, created while the viewer has the model loaded (or none).
    TMensurix_Wizard_Formulario& Crea(bool conModelo = true) {
        if (conModelo)
            modelo.loadedFiles = {Modelo()};
        asistente = std::make_unique<TMensurix_Wizard_Formulario>(kAsistente, nullptr);
        return *asistente;
    }

    int Pagina() const { return asistente->PrincipalPageControl->currentIndex(); }
    void Siguiente() const { asistente->SiguienteButton->click(); }
    void Anterior() const { asistente->AnteriorButton->click(); }
    // Types into the budget file box as the user would, after emptying it.
    void Teclea(const QString& texto) const {
        QLineEdit* caja = asistente->SeleccionFicheroBC3AdvFileNameEdit->lineEdit();
        caja->clear();
        keydriver::typeText(caja, texto);
    }
    const TEstructuraCompletaCasaCapitulo& Documento() const { return *asistente->EstructuraCompleta; }
    // The display texts of the budget and model sides of every relation.
    QStringList Relaciones() const {
        QStringList lineas;
        const TTodosCasaCapitulo& todas = Documento().TodosCasaCapitulo;
        for (int i = 0; i < todas.DaTotal(); ++i) {
            const TCasaCapitulo& casa = *todas.DaCasaCapituloPosicion(i);
            lineas.append(casa.CasaEstructuraCapitulosBC3.ToString() + QStringLiteral(" / ") +
                          casa.CasaEstructuraCapitulosIFC.ToString());
        }
        return lineas;
    }

    QTemporaryDir carpeta;
    QByteArray temporalAnterior;
    platform::RecordingMessageService mensajes;
    testviewer::Model& modelo = testviewer::reset();
    std::unique_ptr<TMensurix_Wizard_Formulario> asistente;
};
