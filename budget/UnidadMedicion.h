#pragma once

#include <QString>

class TNodo;

// One measurement line of a node: a number of units and up to three dimensions, their certified
// counterparts, and the texts that the budget files carry with it.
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
    QString Comentario;
    QString Texto;
    int Tipo = 0;
    double Unidades = 0;
    double Longitud = 0;
    double Latitud = 0;
    double Altura = 0;
    double UnidadesCertificadas = 0;
    double LongitudCertificada = 0;
    double LatitudCertificada = 0;
    double AlturaCertificada = 0;
    QString TextoAuxiliar;
    QString IdBIM; // the model element id
    QString Agrupacion1;
    QString Agrupacion2;
    QString Agrupacion3;
    QString Etiqueta;
    int Realizadas = 0; // executed count; 0 leaves the line out of the executed quantity
};
