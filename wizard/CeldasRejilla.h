#pragma once

#include "platform/Grid.h"

class TCasaCapitulo;
class TImagen;

// Writes a relation into a data row of a relation or measurement grid: every column but the
// buttons. The row keeps the relation's position in its list; `linea` is shown when the relation
// has no line number of its own. The photo's cell keeps the bitmap its text reads as.
void EscribeCasaEnFila(platform::Grid& rejilla, int fila, const TCasaCapitulo& casa, int posicion, int linea);
// The photo of a row as a read back of its text gives it.
void LeeFotoDeFila(const platform::Grid& rejilla, int fila, TImagen& foto);

// A number cell's value: the one it was filled with while the user has not changed it, otherwise
// what its text reads as (0 when it is no number).
double LeeRealCelda(const platform::Grid& rejilla, int columna, int fila);
// The same value as a relation keeps it, in single precision: out of that range it is 0, as the
// work file reads it, so that no infinite number enters a relation.
float LeeFloatCelda(const platform::Grid& rejilla, int columna, int fila);

// 32 for the narrow leading column, 68 for every other.
void DaAnchosIniciales(platform::Grid& rejilla);

// Check boxes and alignment of the shared columns, and the user's width floor.
void ConfiguraCeldas(platform::Grid& rejilla);
bool SoloLecturaCasar(int columna, int fila);
bool SoloLecturaMediciones(int columna, int fila);

// A "..." button of 30 by 20 in the cell, unless it has one already.
void PonBoton(int columna, int fila, platform::Grid& rejilla);
