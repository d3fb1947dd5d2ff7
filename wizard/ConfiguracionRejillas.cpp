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

// The layout keys, in the file's order.
const std::array<QString, 3> kClaves = {QStringLiteral("Rejilla_Casar_Datos"),
                                        QStringLiteral("Rejilla_Mediciones"),
                                        QStringLiteral("Rejilla_Informes")};

std::array<platform::Grid*, 3> Rejillas(const TMensurix_Wizard_Formulario& asistente) {
    return {asistente.Rejilla_Casar, asistente.Rejilla_Mediciones, asistente.RejillaInformes};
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
void AplicaConfiguracion(const platform::KeyValueFile& ini, const std::array<platform::Grid*, 3>& rejillas) {
    if (ini.intValue(kSeccion, kClaveVersion, 0) != kVersion)
        return;
    for (std::size_t i = 0; i < rejillas.size(); ++i) {
        if (!rejillas[i]->applyColumnLayout(ini.value(kSeccion, kClaves[i]))) {
            platform::messages().beep();
            return;
        }
    }
}

void TMensurix_Wizard_Formulario::LeeConfiguracion() {
    AplicaConfiguracion(*OpenIniFileInstance(), Rejillas(*this));
}

// A file that cannot be written keeps what an earlier run wrote, without a word.
void TMensurix_Wizard_Formulario::GrabaConfiguracion() {
    const std::unique_ptr<platform::KeyValueFile> ini = OpenIniFileInstance();
    ini->setValue(kSeccion, kClaveVersion, kVersion);
    const std::array<platform::Grid*, 3> rejillas = Rejillas(*this);
    for (std::size_t i = 0; i < rejillas.size(); ++i) {
        ModificaAnchuras(*rejillas[i]);
        ini->setValue(kSeccion, kClaves[i], rejillas[i]->columnLayout());
    }
    ini->save();
}
