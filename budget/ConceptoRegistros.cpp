// A concept's records in the budget files.
#include "budget/Concepto.h"
#include "budget/Identificadores.h"
#include "budget/Parametros.h"

void TConcepto::Asigna(const TParametros& registro) {
    SetPuntero(LeePuntero(registro.Cadena(2)));
    SetCodigo(registro.Cadena(3));
    Unidad = registro.Cadena(4);
    Resumen = registro.Cadena(5);
    Precio = registro.Valor(6);
    Fecha = registro.Cadena(7);
    Tipo = registro.Cadena(8);
    Texto = registro.Cadena(9);
}
