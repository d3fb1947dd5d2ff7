#pragma once

// The two quantities that the measurement page compares for a relation, with the texts its grid
// shows for them.

#include <QString>
#include <QtGlobal>

class TMedicionIFC;
class TNodo;

struct TCantidadModelo {
    float Cantidad = 0;
    QString Texto;
    // No model quantity can be formed for the unit: the text is "???".
    bool UnidadDesconocida = false;
};

// By the relation's unit, compared exactly: "Ud" the element count; "m" the summed volume over
// the summed area (0 while the area is 0); "m2" half the summed area; "m3" and "Kg" the summed
// volume; the empty unit 0. Worked in 32-bit floats.
TCantidadModelo DaCantidadModelo(const QString& unidad, const TMedicionIFC& medicion);

struct TCantidadPresupuesto {
    float Medicion = 0;
    qint32 Unidades = 0;
    float Precio = 0;
    // Empty for a work unit the budget does not hold.
    QString Texto;
};

// A work unit's quantity and unit count from its measurement lines or, when those total 0,
// from the tree (one unit when it holds a quantity); its price. All zero without a work unit.
TCantidadPresupuesto DaCantidadPresupuesto(TNodo* partida);
