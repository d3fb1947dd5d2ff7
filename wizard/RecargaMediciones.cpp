// "Recargar mediciones": each shown row's model quantity from the viewer, then its budget
// quantity from the budget file. Neither half lets an event through while it runs: the rows'
// relations are held throughout, and "Anterior", the plug-in's button or the viewer could free
// them. So the window is repainted where it must show progress, and user input waits.
#include "budget/IndicePartidas.h"
#include "budget/Medicion.h"
#include "budget/Numeros.h"
#include "platform/Grid.h"
#include "platform/MessageService.h"
#include "viewer/MedicionesGrupos.h"
#include "wizard/CantidadesMedicion.h"
#include "wizard/MensurixWizard.h"
#include "wizard/Ocupado.h"

#include <QLayout>
#include <QProgressBar>
#include <QPushButton>

namespace {

// "Recargar mediciones" disabled and the progress bar on show while the model half runs; both
// as they were at rest however it ends.
class TEstadoRecarga final {
public:
    TEstadoRecarga(QPushButton& boton, QProgressBar& barra) : Boton(boton), Barra(barra) {
        Boton.setEnabled(false);
        Barra.setValue(0);
        Barra.show();
        // Laid out now: no layout request is handled before the pass ends.
        if (QLayout* disposicion = Barra.parentWidget()->layout())
            disposicion->activate();
        Barra.window()->repaint();
    }
    ~TEstadoRecarga() {
        Barra.hide();
        Boton.setEnabled(true);
    }
    TEstadoRecarga(const TEstadoRecarga&) = delete;
    TEstadoRecarga& operator=(const TEstadoRecarga&) = delete;

    void MuestraAvance(std::size_t hechos, std::size_t total) {
        const int porcentaje = static_cast<int>(hechos * 100 / total);
        if (porcentaje == Barra.value())
            return;
        Barra.setValue(porcentaje);
        Barra.repaint();
    }

private:
    QPushButton& Boton;
    QProgressBar& Barra;
};

void EscribeMedicionModelo(platform::Grid& rejilla, int fila, TCasaCapitulo& casa,
                           const TMedicionIFC& medicion) {
    casa.EntidadesIFC = medicion.NumeroElementos;
    const TCantidadModelo cantidad = DaCantidadModelo(casa.Unidades, medicion);
    casa.MedicionIFC = cantidad.Cantidad;
    if (cantidad.UnidadDesconocida)
        platform::messages().beep();
    rejilla.setNumber(ColMedicionIFC, fila, cantidad.Cantidad, cantidad.Texto);
    rejilla.setNumber(ColEntidadesIFC, fila, medicion.NumeroElementos,
                      QString::number(medicion.NumeroElementos));
}

void EscribeMedicionPresupuesto(platform::Grid& rejilla, int fila, TCasaCapitulo& casa,
                                const TCantidadPresupuesto& cantidad) {
    const QString patron = QStringLiteral("0.##");
    casa.MedicionBC3 = cantidad.Medicion;
    casa.TotalItemsBC3 = cantidad.Unidades;
    casa.PrecioBC3 = cantidad.Precio;
    rejilla.setNumber(ColMedicionBC3, fila, cantidad.Medicion, cantidad.Texto);
    rejilla.setNumber(ColItemsBC3, fila, cantidad.Unidades,
                      SmartDecimal(patron, static_cast<float>(cantidad.Unidades)));
    rejilla.setNumber(ColPrecio, fila, cantidad.Precio, SmartDecimal(patron, cantidad.Precio));
}

} // namespace

void TMensurix_Wizard_Formulario::RecargarMedicionesButtonClick() {
    if (Ocupado)
        return;
    const TOcupado ocupado(Ocupado);
    RecargaMedicionesIFC(*TMSFNCProgressBar);
    RecargaMedicionesBC3();
}

// The pass over the model is the long part: the bar follows it, object by object.
void TMensurix_Wizard_Formulario::RecargaMedicionesIFC(QProgressBar& barra) {
    TEstadoRecarga estado(*RecargarMedicionesButton, barra);
    platform::Grid& rejilla = *Rejilla_Mediciones;
    const platform::GridUpdate actualizacion(rejilla);
    QList<int> filas;
    QList<TCasaCapitulo*> casas;
    std::vector<TMedicionIFC> mediciones;
    for (const int fila : DaFilasMostradas()) {
        if (TCasaCapitulo* casa = DaCasaFila(rejilla, fila)) {
            filas.append(fila);
            casas.append(casa);
            mediciones.emplace_back().CasaEstructura = casa->CasaEstructuraCapitulosIFC;
        }
    }
    ExtraeMedicionesGrupos(
        Pid, EstructuraCompleta->NombresPropiedades, mediciones,
        [&estado](std::size_t hechos, std::size_t total) { estado.MuestraAvance(hechos, total); });
    for (qsizetype i = 0; i < filas.size(); ++i)
        EscribeMedicionModelo(rejilla, filas[i], *casas[i], mediciones[static_cast<std::size_t>(i)]);
}

// A budget that cannot be read any more ends the half with a message: taken as empty, it would
// wipe every row's budget figures.
void TMensurix_Wizard_Formulario::RecargaMedicionesBC3() {
    QStringList errores;
    if (!Medicion->HayPresupuesto(
            Medicion->ImportaBC3_B5D_Excel_Tovrin(NombreFicheroBC3, errores, nullptr))) {
        platform::messages().showMessage(QStringLiteral("No se pudo leer el fichero de presupuesto :") +
                                         NombreFicheroBC3);
        return;
    }
    const TIndicePartidas indice(*Medicion);
    platform::Grid& rejilla = *Rejilla_Mediciones;
    const platform::GridUpdate actualizacion(rejilla);
    for (const int fila : DaFilasMostradas()) {
        if (TCasaCapitulo* casa = DaCasaFila(rejilla, fila))
            EscribeMedicionPresupuesto(
                rejilla, fila, *casa,
                DaCantidadPresupuesto(indice.DaPartida(casa->CasaEstructuraCapitulosBC3)));
    }
}
