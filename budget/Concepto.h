#pragma once

#include "budget/TextoLargo.h"

#include <QString>
#include <QtGlobal>

class TParametros;

// One entry of a budget's price base. Nodes of the decomposition tree point to concepts; the
// concept list owns them.
class TConcepto final {
public:
    TConcepto() = default;
    TConcepto(const TConcepto& otro) { *this = otro; }
    TConcepto& operator=(const TConcepto& otro);

    // Sets the code and computes its key again.
    void SetCodigo(const QString& codigo);
    void SetPrecio(double precio) { Precio = precio; }
    // The numeric id, assigned on first reading.
    qint64 GetPuntero();
    void SetPuntero(qint64 puntero) { Puntero = puntero; }
    QString DaCodigoMasResumen() const;

    // The concept's records in the budget files; the long-text record is empty without a text.
    QString ExportaConceptoBC3() const;
    QString ExportaTextoBC3() const;
    QString ExportaConceptoB5(); // gives the concept an id when it has none
    // Sets the fields from a split B5D "C" record.
    void Asigna(const TParametros& registro);

    QString CodigoSin; // the key: Codigo without "#"; written by SetCodigo only
    QString Codigo;
    // Whether Codigo holds "#" and "##", which the tree tests of every node ask; written by
    // SetCodigo only.
    bool TieneSigno = false;
    bool TieneDobleSigno = false;
    double Precio = 0;
    qint64 Puntero = 0;
    QString Unidad;
    QString Resumen;
    TTextoLargo Texto;
    QString Fecha;
    QString Tipo;
    // Kind by the tree position of a node that uses it: 0 not set, 1 no parent, 2 chapter,
    // 3 child of a chapter, 4 any other.
    int TipoConcepto = 0;
    int Usos = 0;
};
