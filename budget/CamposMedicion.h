#pragma once

#include "budget/Medicion.h"

#include <array>

// The budget's own fields in the order in which its records carry them, for the readers and
// the writers alike.

// CI, GG, BI, BAJA, IVA: the coefficient records of both formats.
inline constexpr std::array<double TMedicion::*, 5> CoeficientesMedicion{
    &TMedicion::CI, &TMedicion::GG, &TMedicion::BI, &TMedicion::BAJA, &TMedicion::IVA};

// The date and signature texts of the B5D "H" record.
inline constexpr std::array<QString TMedicion::*, 8> DatosPropiosB5{&TMedicion::Fecha,
                                                                    &TMedicion::LugarFecha,
                                                                    &TMedicion::Propiedad,
                                                                    &TMedicion::Firma1,
                                                                    &TMedicion::DireccionTecnica,
                                                                    &TMedicion::Firma2,
                                                                    &TMedicion::Constructora,
                                                                    &TMedicion::Firma3};
