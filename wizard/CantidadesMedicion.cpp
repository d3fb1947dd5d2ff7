/*
 * Turns a relation's summed model measurement and a budget work unit into the numbers and texts
 * that the measurement page compares. The model quantity is chosen by unit. The budget quantity
 * comes from the work unit's measurement lines and falls back to the tree's value when those total
 * 0.
 */
#include "wizard/CantidadesMedicion.h"

#include "budget/MedicionIFC.h"
#include "budget/Nodo.h"
#include "budget/Numeros.h"

namespace {

const QString kPatron = QStringLiteral("0.###");

TCantidadModelo Cantidad(float cantidad) {
    return {cantidad, SmartDecimal(kPatron, cantidad), false};
}

} // namespace

TCantidadModelo DaCantidadModelo(const QString& unidad, const TMedicionIFC& medicion) {
    if (unidad == u"Ud")
        return {static_cast<float>(medicion.NumeroElementos), QString::number(medicion.NumeroElementos),
                false};
    if (unidad == u"m")
        return Cantidad(medicion.Area != 0 ? medicion.Volumen / medicion.Area : 0.0f);
    if (unidad == u"m2")
        return Cantidad(medicion.Area * 0.5f);
    if (unidad == u"m3" || unidad == u"Kg")
        return Cantidad(medicion.Volumen);
    if (unidad.isEmpty())
        return Cantidad(0);
    return {0, QStringLiteral("???"), true};
}

TCantidadPresupuesto DaCantidadPresupuesto(TNodo* partida) {
    if (partida == nullptr)
        return {};
    TCantidadPresupuesto cantidad;
    cantidad.Medicion = static_cast<float>(partida->UnidadesMedicion.DaTotalMedicion());
    cantidad.Unidades = TruncaAEntero(partida->UnidadesMedicion.DaTotalItems());
    // Example: lines totalling 0 and a tree quantity of 5 give Medicion 5 and Unidades 1.
    if (cantidad.Medicion == 0) {
        cantidad.Medicion = static_cast<float>(partida->DaMedicion());
        if (cantidad.Medicion != 0)
            cantidad.Unidades = 1;
    }
    cantidad.Precio = static_cast<float>(partida->DaPrecio());
    cantidad.Texto = SmartDecimal(kPatron, cantidad.Medicion);
    return cantidad;
}
