#include "tests/wizard/AsistenteDePrueba.h"
#include "tests/wizard/DocumentoDePrueba.h"
#include "wizard/TextoErrorLibro.h"
#include "workbook/package/Workbook.h"

#include <QDir>

namespace {

const QString Filtro = QStringLiteral("Archivos xlsm (*.xlsm)|*.xlsm|Todos los archivos (*.*)|*.*");

class InformeExcelCompleto : public AsistenteDePrueba {
protected:
    // The wizard, with the viewer holding the model or none, and one relation in its document.
    void CreaConRelacion(bool conModelo) {
        modelo.loadedFiles.clear();
        Crea(conModelo);
        AnadeCasa(*asistente->EstructuraCompleta, "01|01.01|E01", "01|01.01|E01");
    }
    // The press, the save dialog answering `respuesta`.
    void Pulsa(const QString& respuesta) {
        mensajes.saveFileAnswer = respuesta;
        asistente->InformeExcelcompletoButton->click();
    }
    QStringList Ficheros() const {
        return QDir(carpeta.path()).entryList({QStringLiteral("*.xlsm*")}, QDir::Files);
    }
};

// The report of the wizard's document, titled with the model file's name without its folder (A1
// blank, in its format, while no model is known), opened once saved.
TEST_F(InformeExcelCompleto, WritesTheDocumentTitledWithTheModelsNameAndOpensIt) {
    const struct {
        bool conModelo;
        QString titulo;
    } casos[] = {{true, QStringLiteral("edificio.ifc")}, {false, QString()}};
    for (const auto& caso : casos) {
        CreaConRelacion(caso.conModelo);
        const QString fichero = Ruta(QStringLiteral("informe.xlsm"));
        Pulsa(fichero);
        EXPECT_EQ(mensajes.openedFiles, QStringList{fichero}) << caso.conModelo;
        EXPECT_EQ(mensajes.messagesShown, QStringList()) << caso.conModelo;
        workbook::Workbook leido;
        ASSERT_EQ(leido.open(fichero), workbook::Error::None);
        EXPECT_EQ(leido.cell(1, 1).text, caso.titulo) << caso.conModelo;
        EXPECT_EQ(leido.cell(1, 1).kind,
                  caso.conModelo ? workbook::Cell::Kind::Text : workbook::Cell::Kind::Blank);
        EXPECT_NE(leido.cellFormat(1, 1), 0) << "A1 keeps the template's bold, centred format";
        EXPECT_EQ(leido.cell(3, 1).text, QStringLiteral("01 | 01.01 | E01"));
        mensajes.openedFiles.clear();
    }
}

TEST_F(InformeExcelCompleto, TheSaveDialogOffersTheMacroWorkbookAndOpensOnTheLastName) {
    CreaConRelacion(true);
    const QString fichero = Ruta(QStringLiteral("informe.xlsm"));
    Pulsa(fichero);
    Pulsa(QString());
    ASSERT_EQ(mensajes.saveRequests.size(), 2);
    for (const platform::FileDialogRequest& peticion : mensajes.saveRequests) {
        EXPECT_EQ(peticion.filter, Filtro);
        EXPECT_EQ(peticion.defaultExtension, QStringLiteral("xlsm"));
    }
    EXPECT_EQ(mensajes.saveRequests[0].initialPath, QString());
    EXPECT_EQ(mensajes.saveRequests[1].initialPath, fichero);
}

// Nothing is written or opened when the user cancels; a report that could not be saved is said
// so, leaves no file behind and opens nothing.
TEST_F(InformeExcelCompleto, CancelledOrNotSavedOpensNothing) {
    const struct {
        const char* caso;
        QString respuesta;
        QStringList mensajes;
    } casos[] = {
        {"cancelado", QString(), {}},
        {"carpeta inexistente",
         Ruta(QStringLiteral("no/existe.xlsm")),
         {DaTextoErrorLibro(Ruta(QStringLiteral("no/existe.xlsm")), workbook::Error::FileNotWritable)}},
    };
    CreaConRelacion(true);
    for (const auto& caso : casos) {
        Pulsa(caso.respuesta);
        EXPECT_EQ(mensajes.messagesShown, caso.mensajes) << caso.caso;
        EXPECT_EQ(mensajes.openedFiles, QStringList()) << caso.caso;
        EXPECT_EQ(Ficheros(), QStringList()) << caso.caso;
        mensajes.messagesShown.clear();
    }
}

} // namespace
