#pragma once

#include "budget/Apartado.h"

#include <QString>

class TNodo;

// What was certified of a measurement line, and how often it was executed.
struct TCertificacion {
    double UnidadesCertificadas = 0;
    double LongitudCertificada = 0;
    double LatitudCertificada = 0;
    double AlturaCertificada = 0;
    int Realizadas = 0; // 0 leaves the line out of the executed quantity
};

// The values of a measurement line that few lines set: its texts past the comment, and what was
// certified of it.
struct TOcasionalesMedicion {
    QString Texto;
    QString TextoAuxiliar;
    QString Agrupacion1;
    QString Agrupacion2;
    QString Agrupacion3;
    QString Etiqueta;
    TCertificacion Certificacion;
};

// One measurement line of a node: a number of units and up to three dimensions, what was
// certified of them, and the texts that the budget files carry with it.
class TUnidadMedicion final {
public:
    TUnidadMedicion() = default;
    TUnidadMedicion(const TUnidadMedicion& otra) = default;
    TUnidadMedicion& operator=(const TUnidadMedicion& otra) = default; // the owner too

    // Same comment and second and third grouping keys.
    bool Igual(const TUnidadMedicion& otra) const;
    // The product of the values that are not 0 (units 0 count as 1), 0 for an empty line,
    // rounded to 2 decimals.
    double DaMedicionParcial() const;
    // As the partial, from the certified values; certified units of 0 make it 0.
    double DaMedicionParcialCertificada() const;

    TNodo* Nodo = nullptr; // the owner; null for a line in no node's list
    // A budget file's lines carry a comment, and those made with the model the element's id; the
    // other values are rarely set, and take one pointer's room together while none is.
    QString Comentario;
    QString IdBIM; // the model element id
    TApartado<TOcasionalesMedicion> Ocasionales;
    double Unidades = 0;
    double Longitud = 0;
    double Latitud = 0;
    double Altura = 0;
    int Tipo = 0;
};
