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
    return Comentario == otra.Comentario && Agrupacion2 == otra.Agrupacion2 &&
           Agrupacion3 == otra.Agrupacion3;
}

double TUnidadMedicion::DaMedicionParcial() const {
    if (Unidades == 0 && Longitud == 0 && Latitud == 0 && Altura == 0) {
        return 0;
    }
    return Convierte_a_dos_decimales(
        MultiplicaDimensiones(Unidades != 0 ? Unidades : 1, Longitud, Latitud, Altura));
}

double TUnidadMedicion::DaMedicionParcialCertificada() const {
    const TCertificacion& certificada = Certificacion.Da();
    return Convierte_a_dos_decimales(
        MultiplicaDimensiones(certificada.UnidadesCertificadas, certificada.LongitudCertificada,
                              certificada.LatitudCertificada, certificada.AlturaCertificada));
}
