// Moving between the pages: what leaving a page forward checks or reads back, what entering a
// page prepares, and "Recargar", which starts the relations over.
#include "budget/ListaPartidas.h"
#include "budget/Medicion.h"
#include "budget/Mensajes.h"
#include "platform/Grid.h"
#include "platform/MessageService.h"
#include "platform/StringList.h"
#include "viewer/ConsultasArbol.h"
#include "wizard/EstructuraCompletaCasaCapitulo.h"
#include "wizard/MensurixWizard.h"

#include <QFileInfo>
#include <QPushButton>
#include <QStackedWidget>

namespace {

enum Pagina : int {
    PaginaFicheros = 0,
    PaginaParametros = 1,
    PaginaRelaciones = 2,
    PaginaMediciones = 3,
    PaginaInformes = 4,
    PaginaRejillaInformes = 6,
};

// The budget total is the price of the budget's root; a budget without one leaves it as it was.
void TomaImporteTotal(const TMedicion& medicion, TEstructuraCompletaCasaCapitulo& documento) {
    if (TNodo* raiz = medicion.Nodos.DaNodoRaiz())
        documento.ImporteTotalBC3 = raiz->DaPrecio();
}

} // namespace

void TMensurix_Wizard_Formulario::AvanzaPagina() {
    const int pagina = PrincipalPageControl->currentIndex();
    if (!GestionaPagina(pagina) || pagina >= PrincipalPageControl->count() - 1)
        return;
    PrincipalPageControl->setCurrentIndex(pagina + 1);
    PreparaPagina(pagina + 1);
}

bool TMensurix_Wizard_Formulario::GestionaPagina(int pagina) {
    switch (pagina) {
    case PaginaFicheros:
        return PaginaDefinicionFicheros();
    case PaginaParametros:
        return PaginaDefinicionCapitulos();
    case PaginaRelaciones:
        return PaginaRelacionCapitulos();
    case PaginaMediciones:
        Pasa_Rejilla_Mediciones_TodosCasaCapitulo();
        Pasa_TodosCasaCapitulo_Rejilla(*Rejilla_Casar, TModoRejilla::Casar);
        SiguienteButton->hide();
        return true;
    default:
        return false;
    }
}

bool TMensurix_Wizard_Formulario::PaginaRelacionCapitulos() {
    Pasa_Rejilla_TodosCasaCapitulo();
    return true;
}

void TMensurix_Wizard_Formulario::PreparaPagina(int pagina) {
    switch (pagina) {
    case PaginaParametros:
        PreparaCapituloSubcapitulo();
        break;
    case PaginaRelaciones:
        PreparaRelaciones();
        break;
    case PaginaMediciones:
        PreparaMediciones();
        break;
    default:
        break;
    }
}

// Page 2 also leaves the relation grid read back, as "Siguiente" does, so that going back to
// the property names loses nothing typed into the grid.
void TMensurix_Wizard_Formulario::RetrocedePagina() {
    const int pagina = PrincipalPageControl->currentIndex();
    if (pagina == PaginaFicheros)
        return;
    if (pagina == PaginaRelaciones)
        Pasa_Rejilla_TodosCasaCapitulo();
    const int destino = pagina == PaginaRejillaInformes ? PaginaInformes : pagina - 1;
    PrincipalPageControl->setCurrentIndex(destino);
    if (destino == PaginaMediciones) {
        SiguienteButton->show();
    } else if (destino == PaginaRelaciones) {
        Pasa_Rejilla_Mediciones_TodosCasaCapitulo();
        Pasa_TodosCasaCapitulo_Rejilla(*Rejilla_Casar, TModoRejilla::Casar);
        GestionarBotonesCasarDatos();
    }
}

// The relations are built only while the document holds none. The budget total follows the
// budget file as it is now, whatever the work file said.
void TMensurix_Wizard_Formulario::PreparaRelaciones() {
    const bool construye = EstructuraCompleta->TodosCasaCapitulo.DaTotal() == 0;
    if (construye) {
        Carga_BC3_IFC(NombreFicheroBC3);
    } else {
        Pasa_TodosCasaCapitulo_Rejilla(*Rejilla_Casar, TModoRejilla::Casar);
        GestionarBotonesCasarDatos();
    }
    if (!QFileInfo(NombreFicheroBC3).isFile())
        return;
    if (construye) {
        // Building the relations has just read this file into the wizard's budget.
        TomaImporteTotal(*Medicion, *EstructuraCompleta);
        return;
    }
    TMedicion presupuesto;
    QStringList errores;
    presupuesto.ImportaBC3_B5D_Excel_Tovrin(NombreFicheroBC3, errores, nullptr);
    TomaImporteTotal(presupuesto, *EstructuraCompleta);
}

void TMensurix_Wizard_Formulario::Carga_BC3_IFC(const QString& ficheroBC3) {
    if (ficheroBC3.isEmpty())
        return;
    platform::StringList lineasBC3;
    platform::StringList lineasIFC;
    GeneraListaBC3_L1(ficheroBC3, *Medicion, lineasBC3);
    ExtraeInformacionCapitulos(Pid, EstructuraCompleta->NombresPropiedades, lineasIFC);
    EstructuraCompleta->TodosCasaCapitulo.ImportaTXT(lineasBC3.lines(), lineasIFC.lines(),
                                                     EstructuraCompleta->NombresPropiedades);
    Pasa_TodosCasaCapitulo_Rejilla(*Rejilla_Casar, TModoRejilla::Casar);
    GestionarBotonesCasarDatos();
}

// Page 3 compares quantities, so it lists only the relations that have both sides.
void TMensurix_Wizard_Formulario::PreparaMediciones() {
    platform::Grid& rejilla = *Rejilla_Mediciones;
    Pasa_TodosCasaCapitulo_Rejilla_Mediciones(rejilla);
    platform::GridUpdate actualizacion(rejilla);
    for (int fila = rejilla.rowCount() - 1; fila >= 1; --fila) {
        if (rejilla.cell(ColBC3, fila).isEmpty() || rejilla.cell(ColIFC, fila).isEmpty())
            rejilla.hideRow(fila);
    }
}

// The property-name choice is emptied with the relations, so the building that follows makes
// none: they are built again when page 2 is next entered from page 1.
void TMensurix_Wizard_Formulario::RecargarButtonClick() {
    if (!platform::messages().askYesNo(
            QStringLiteral("Seguro que quiere recargar todo. Se perderán todos los datos")))
        return;
    if (!BorraFicheroTrabajo())
        return;
    EstructuraCompleta->Nulo();
    Carga_BC3_IFC(NombreFicheroBC3);
    ApplicationMessageBox(QByteArrayLiteral("Datos borrados"), QByteArray(), 0);
}
