// Stand-ins for the relation grid, the measurement grid and the layout file until they exist.
#include "wizard/MensurixWizard.h"

void TMensurix_Wizard_Formulario::CargaCabeceras(platform::Grid*, TModoRejilla) {}
void TMensurix_Wizard_Formulario::Pasa_TodosCasaCapitulo_Rejilla(platform::Grid*, TModoRejilla) {}
void TMensurix_Wizard_Formulario::Pasa_Rejilla_TodosCasaCapitulo() {}
void TMensurix_Wizard_Formulario::GestionarBotonesCasarDatos() {}
void TMensurix_Wizard_Formulario::Pasa_TodosCasaCapitulo_Rejilla_Mediciones(platform::Grid*) {}
void TMensurix_Wizard_Formulario::Pasa_Rejilla_Mediciones_TodosCasaCapitulo() {}
void TMensurix_Wizard_Formulario::LeeConfiguracion() {}
void TMensurix_Wizard_Formulario::GrabaConfiguracion() {}
