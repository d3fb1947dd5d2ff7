/*
 * Fixture base for the grid tests. The constructor removes the saved grid layout unless it is to
 * be kept, resets the test viewer, creates the wizard, opens the requested page and shows it. The
 * helpers then fill the wizard's live relation list and read back the document and the grids.
 * Fotografia turns a document, live or an undo copy, into lines of text so that states can be
 * compared. Columna and Mostradas skip row 0, the header.
 */
#pragma once

#include "budget/Mensajes.h"
#include "host/testviewer/TestViewer.h"
#include "platform/Grid.h"
#include "wizard/MensurixWizard.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QStackedWidget>
#include <QStringList>
#include <memory>

// A wizard shown on one page, started without a layout file unless one is to be kept, and a small relation
// document of six relations:
//   1 "A" matched          2 "B" budget only      3 "X" model only
//   4 "C" budget only, annulled                    5 "Y" model only
//   6 "D" matched, annulled
class RejillasDePrueba {
public:
    explicit RejillasDePrueba(int pagina, bool conservaConfiguracion = false) {
        if (!conservaConfiguracion)
            QFile::remove(NombreTemporal(QStringLiteral("rejilla.cfg")));
        testviewer::reset();
        asistente = std::make_unique<TMensurix_Wizard_Formulario>(kPlugin, nullptr);
        asistente->PrincipalPageControl->setCurrentIndex(pagina);
        asistente->show();
        // Handles pending events, so the shown window is laid out before a test reads sizes.
        QCoreApplication::processEvents();
    }

    void AnadeRelaciones() {
        Anade("01 | 02 | A", "01 | 02 | A", "m2", "Muro A");
        Anade("01 | 02 | B", "", "m3", "Losa B");
        Anade("", "01 | 02 | X", "", "");
        // Anade returns the relation, so the caller can mark it annulled in the same statement.
        Anade("01 | 03 | C", "", "ud", "Puerta C").Anulado = true;
        Anade("", "01 | 03 | Y", "", "");
        Anade("01 | 04 | D", "01 | 04 | D", "kg", "Acero D").Anulado = true;
    }

    TCasaCapitulo& Anade(const char* bc3, const char* ifc, const char* unidades, const char* resumen) {
        // Appends to the wizard's live relation list.
        TCasaCapitulo* casa = Casas().AnadeCasaCapitulo();
        casa->CasaEstructuraCapitulosBC3 = QString::fromUtf8(bc3);
        casa->CasaEstructuraCapitulosIFC = QString::fromUtf8(ifc);
        casa->Unidades = QString::fromUtf8(unidades);
        casa->ResumenBC3 = QString::fromUtf8(resumen);
        return *casa;
    }

    // A matched relation whose numbers no "0.###" text shows exactly.
    TCasaCapitulo& AnadeConNumeros() {
        // Appended after whatever relations the test added before.
        TCasaCapitulo& casa = Anade("01 | 09 | P", "01 | 09 | P", "m3", "Hormigon");
        casa.MedicionBC3 = 1234.5678F;
        casa.MedicionIFC = 0.0123456F;
        casa.MedicionUsuario = 33.33333F;
        casa.Densidad = 7850.125F;
        casa.PrecioBC3 = 98765.43F;
        casa.EntidadesIFC = 17;
        casa.TotalItemsBC3 = 3;
        return casa;
    }

    // Budget, model and user quantities, density, price, element and unit counts.
    static QList<float> Numeros(const TCasaCapitulo& casa) {
        // Counts are converted to float, so one list compares all seven numbers.
        return {casa.MedicionBC3,
                casa.MedicionIFC,
                casa.MedicionUsuario,
                casa.Densidad,
                casa.PrecioBC3,
                static_cast<float>(casa.EntidadesIFC),
                static_cast<float>(casa.TotalItemsBC3)};
    }

    // The live document that fills and read backs use.
    TTodosCasaCapitulo& Casas() { return asistente->EstructuraCompleta->TodosCasaCapitulo; }

    // Every relation as one line, its photo by size and first pixel.
    static QStringList Fotografia(const TEstructuraCompletaCasaCapitulo& documento) {
        QStringList lineas;
        const TTodosCasaCapitulo& casas = documento.TodosCasaCapitulo;
        for (int i = 0; i < casas.DaTotal(); ++i) {
            const TCasaCapitulo& casa = *casas.DaCasaCapituloPosicion(i);
            const QImage foto = casa.Imagen.Picture.image();
            // Anulado, Numero and PrecioBC3 are included, so a stray change such as a Numero of 42
            // shows up in a comparison.
            lineas.append(QStringList{casa.CasaEstructuraCapitulosBC3.ToString(),
                                      casa.CasaEstructuraCapitulosIFC.ToString(), casa.Unidades,
                                      casa.ResumenBC3, QString::number(casa.Anulado),
                                      QString::number(casa.Numero), QString::number(casa.PrecioBC3),
                                      foto.isNull() ? QStringLiteral("sin foto")
                                                    : QStringLiteral("%1x%2 %3")
                                                          .arg(foto.width())
                                                          .arg(foto.height())
                                                          .arg(foto.pixel(0, 0), 0, 16)}
                              .join(u'/'));
        }
        return lineas;
    }

    QStringList Fotografia() const { return Fotografia(*asistente->EstructuraCompleta); }

    // The texts of a column, rows 1 to the last.
    static QStringList Columna(const platform::Grid& rejilla, int columna) {
        QStringList textos;
        // Starts at 1 to skip the header row.
        for (int fila = 1; fila < rejilla.rowCount(); ++fila)
            textos.append(rejilla.cell(columna, fila));
        return textos;
    }

    static QList<int> Mostradas(const platform::Grid& rejilla) {
        QList<int> filas;
        for (int fila = 1; fila < rejilla.rowCount(); ++fila) {
            // Rows a filter has hidden are left out.
            if (!rejilla.isRowHidden(fila))
                filas.append(fila);
        }
        return filas;
    }

    static QImage Foto(QRgb color) {
        // A small 3 by 2 image of one colour; Fotografia describes it by that size and its first
        // pixel.
        QImage imagen(3, 2, QImage::Format_RGB32);
        imagen.fill(color);
        return imagen;
    }

    static inline viewer::PluginHandle const kPlugin = reinterpret_cast<viewer::PluginHandle>(0xABC);
    // Owns the wizard, which is destroyed with the fixture.
    std::unique_ptr<TMensurix_Wizard_Formulario> asistente;
};
