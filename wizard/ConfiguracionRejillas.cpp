#include "wizard/ConfiguracionRejillas.h"

#include "budget/Mensajes.h"
#include "platform/Grid.h"
#include "platform/KeyValueFile.h"
#include "platform/MessageService.h"
#include "wizard/MensurixWizard.h"

#include <algorithm>
#include <array>

namespace {

const QString kSeccion = QStringLiteral("Configuracion");
const QString kClaveVersion = QStringLiteral("Version");
// A file of another version holds layouts of grids that no longer look like ours.
constexpr int kVersion = 7;
constexpr int kAnchoMinimo = 30;

struct Disposicion {
    QString clave;
    platform::Grid* rejilla;
};

// In the file's order.
std::array<Disposicion, 3> Disposiciones(const TMensurix_Wizard_Formulario& asistente) {
    return {{{QStringLiteral("Rejilla_Casar_Datos"), asistente.Rejilla_Casar},
             {QStringLiteral("Rejilla_Mediciones"), asistente.Rejilla_Mediciones},
             {QStringLiteral("Rejilla_Informes"), asistente.RejillaInformes}}};
}

} // namespace

void ModificaAnchuras(platform::Grid& rejilla) {
    for (int columna = 0; columna < rejilla.columnCount(); ++columna)
        rejilla.setColumnWidth(columna, std::max(1, rejilla.columnWidth(columna)));
}

void AjustaAnchoMinimo(platform::Grid& rejilla) {
    rejilla.setMinimumUserWidth(kAnchoMinimo);
}

QString TMensurix_Wizard_Formulario::NombreConfiguracion() const {
    return NombreTemporal(QStringLiteral("rejilla.cfg"));
}

std::unique_ptr<platform::KeyValueFile> TMensurix_Wizard_Formulario::OpenIniFileInstance() const {
    return std::make_unique<platform::KeyValueFile>(NombreConfiguracion());
}

// A layout that does not fit its grid beeps once and leaves that grid, and the ones after it,
// as they were built.
void TMensurix_Wizard_Formulario::LeeConfiguracion() {
    const std::unique_ptr<platform::KeyValueFile> ini = OpenIniFileInstance();
    if (ini->intValue(kSeccion, kClaveVersion, 0) != kVersion)
        return;
    for (const Disposicion& disposicion : Disposiciones(*this)) {
        if (!disposicion.rejilla->applyColumnLayout(ini->value(kSeccion, disposicion.clave))) {
            platform::messages().beep();
            return;
        }
    }
}

// A file that cannot be written keeps what an earlier run wrote, without a word.
void TMensurix_Wizard_Formulario::GrabaConfiguracion() {
    const std::unique_ptr<platform::KeyValueFile> ini = OpenIniFileInstance();
    ini->setValue(kSeccion, kClaveVersion, kVersion);
    for (const Disposicion& disposicion : Disposiciones(*this)) {
        ModificaAnchuras(*disposicion.rejilla);
        ini->setValue(kSeccion, disposicion.clave, disposicion.rejilla->columnLayout());
    }
    ini->save();
}
