// A node's records in a B5D file.
#include "budget/Identificadores.h"
#include "budget/Nodo.h"
#include "budget/Numeros.h"
#include "budget/Parametros.h"
#include "budget/TodosLosConceptos.h"

void TNodo::Asigna(const TParametros& registro, const TTodosLosConceptos& conceptos) {
    Puntero = LeePuntero(registro.Cadena(2));
    const qint64 punteroConcepto = LeePuntero(registro.Cadena(3));
    Concepto = punteroConcepto != 0 ? conceptos.DaPorPuntero(punteroConcepto) : nullptr;
    Posicion = registro.Cadena(4);
    Total = registro.Cadena(5);
    Factor = registro.Valor(6);
    Cantidad = registro.Valor(7);
    Bandera1 = IntToBool(TruncaAEntero(registro.Valor(8)));
    Bandera2 = IntToBool(TruncaAEntero(registro.Valor(9)));
    Nota = registro.Cadena(10);
}
