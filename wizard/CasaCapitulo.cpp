/*
 * Copy, comparison, reset and weight for one relation. operator= and EsIgual go over the same
 * field list, so a new field has to be added to both. Nulo ends by calling BorraMediciones, so a
 * reset also zeroes the quantities, the density and the item count.
 */
#include "wizard/CasaCapitulo.h"

TCasaCapitulo& TCasaCapitulo::operator=(const TCasaCapitulo& otra) {
    CasaEstructuraCapitulosBC3 = otra.CasaEstructuraCapitulosBC3;
    CasaEstructuraCapitulosIFC = otra.CasaEstructuraCapitulosIFC;
    Unidades = otra.Unidades;
    MedicionBC3 = otra.MedicionBC3;
    MedicionIFC = otra.MedicionIFC;
    MedicionUsuario = otra.MedicionUsuario;
    Anulado = otra.Anulado;
    Oculto = otra.Oculto;
    Aprobado = otra.Aprobado;
    Numero = otra.Numero;
    EntidadesIFC = otra.EntidadesIFC;
    AreaIFC = otra.AreaIFC;
    VolumenIFC = otra.VolumenIFC;
    // The photo is copied through Asigna rather than by assignment.
    Imagen.Asigna(otra.Imagen);
    TotalItemsBC3 = otra.TotalItemsBC3;
    ResumenBC3 = otra.ResumenBC3;
    PrecioBC3 = otra.PrecioBC3;
    Densidad = otra.Densidad;
    return *this;
}

bool TCasaCapitulo::EsIgual(const TCasaCapitulo& otra) const {
    return CasaEstructuraCapitulosBC3 == otra.CasaEstructuraCapitulosBC3 &&
           CasaEstructuraCapitulosIFC == otra.CasaEstructuraCapitulosIFC && Unidades == otra.Unidades &&
           MedicionBC3 == otra.MedicionBC3 && MedicionIFC == otra.MedicionIFC &&
           MedicionUsuario == otra.MedicionUsuario && Anulado == otra.Anulado && Oculto == otra.Oculto &&
           Aprobado == otra.Aprobado && Numero == otra.Numero && EntidadesIFC == otra.EntidadesIFC &&
           AreaIFC == otra.AreaIFC && VolumenIFC == otra.VolumenIFC && Imagen.MismaImagen(otra.Imagen) &&
           TotalItemsBC3 == otra.TotalItemsBC3 && ResumenBC3 == otra.ResumenBC3 &&
           PrecioBC3 == otra.PrecioBC3 && Densidad == otra.Densidad;
}

void TCasaCapitulo::Nulo() {
    CasaEstructuraCapitulosBC3.Nulo();
    CasaEstructuraCapitulosIFC.Nulo();
    Unidades.clear();
    ResumenBC3.clear();
    Anulado = false;
    Oculto = false;
    Aprobado = false;
    Numero = 0;
    PrecioBC3 = 0;
    // Zeroes the measurements and density too, but leaves the photo as it is.
    BorraMediciones();
}

float TCasaCapitulo::DaPesoKg() const {
    // Uses the model quantity, never MedicionUsuario. Example: density 2400 and MedicionIFC 0.5
    // give 1200.
    return Densidad * MedicionIFC;
}

void TCasaCapitulo::BorraMediciones() {
    MedicionBC3 = 0;
    MedicionIFC = 0;
    MedicionUsuario = 0;
    EntidadesIFC = 0;
    AreaIFC = 0;
    VolumenIFC = 0;
    Densidad = 0;
    TotalItemsBC3 = 0;
}
