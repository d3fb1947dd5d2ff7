/*
 * Asks for an xlsm file, starting from the last report name, writes the full Excel report there
 * and opens it when that works.
 */
#include "platform/MessageService.h"
#include "wizard/GeneraExcelBC3.h"
#include "wizard/MensurixWizard.h"

#include <QFileInfo>

void TMensurix_Wizard_Formulario::InformeExcelcompletoButtonClick() {
    platform::MessageService& mensajes = platform::messages();
    const QString fichero = mensajes.askSaveFileName(
        {QString(), QStringLiteral("Archivos xlsm (*.xlsm)|*.xlsm|Todos los archivos (*.*)|*.*"),
         QStringLiteral("xlsm"), NombreInforme});
    if (fichero.isEmpty())
        return;
    // A cancelled dialog returns before this line and keeps the earlier name.
    NombreInforme = fichero;
    if (TGeneraExcelBC3().Genera(fichero, QFileInfo(NombreFicheroIFC).fileName(), *EstructuraCompleta))
        mensajes.openWithDefaultApplication(fichero);
}
