#pragma once

#include "budget/Apartado.h"
#include "budget/TextoOpcional.h"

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
    // other texts and the certification are rarely set, and take a pointer's room while empty.
    QString Comentario;
    QString IdBIM; // the model element id
    TTextoOpcional Texto;
    TTextoOpcional TextoAuxiliar;
    TTextoOpcional Agrupacion1;
    TTextoOpcional Agrupacion2;
    TTextoOpcional Agrupacion3;
    TTextoOpcional Etiqueta;
    double Unidades = 0;
    double Longitud = 0;
    double Latitud = 0;
    double Altura = 0;
    TApartado<TCertificacion> Certificacion; // set apart only on the lines that certify
    int Tipo = 0;
};
