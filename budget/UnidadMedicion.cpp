/*
 * Computes a measurement line's partial quantity and its certified partial quantity. Both go
 * through MultiplicaDimensiones and are rounded by Convierte_a_dos_decimales. Igual compares only
 * the comment and the second and third grouping keys of two lines.
 */
#include "budget/UnidadMedicion.h"

#include "budget/Numeros.h"

namespace {

// Multiplies in every dimension that is not 0: an absent dimension must not cancel the line.
double MultiplicaDimensiones(double v, double longitud, double latitud, double altura) {
    for (const double dimension : {longitud, latitud, altura}) {
        if (dimension != 0) {
            v *= dimension;
        }
    }
    return v;
}

} // namespace

bool TUnidadMedicion::Igual(const TUnidadMedicion& otra) const {
    const TOcasionalesMedicion& estos = Ocasionales.Da();
    const TOcasionalesMedicion& otros = otra.Ocasionales.Da();
    return Comentario == otra.Comentario && estos.Agrupacion2 == otros.Agrupacion2 &&
           estos.Agrupacion3 == otros.Agrupacion3;
}

double TUnidadMedicion::DaMedicionParcial() const {
    // With every value at 0, the start of 1 used below would give 1 for an empty line, so an empty
    // line is caught here and gives 0.
    if (Unidades == 0 && Longitud == 0 && Latitud == 0 && Altura == 0) {
        return 0;
    }
    // Units of 0 start the product at 1: units 0, length 2.5, width 0 and height 3 give 1 × 2.5 ×
    // 3 = 7.5.
    return Convierte_a_dos_decimales(
        MultiplicaDimensiones(Unidades != 0 ? Unidades : 1, Longitud, Latitud, Altura));
}

double TUnidadMedicion::DaMedicionParcialCertificada() const {
    const TCertificacion& certificada = Ocasionales.Da().Certificacion;
    // No substitution for units here: certified units of 0 start the product at 0.
    return Convierte_a_dos_decimales(
        MultiplicaDimensiones(certificada.UnidadesCertificadas, certificada.LongitudCertificada,
                              certificada.LatitudCertificada, certificada.AlturaCertificada));
}
