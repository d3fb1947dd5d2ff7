/*
 * Writes and reads the measurement line of a B5D record through one table of pointers to members.
 * Each entry is a variant naming a field of the line, of its rarely set values, or of their
 * certification. Writing visits each entry, fetches the value through the DaValor overload that
 * the pointer's class picks, and turns it to text by its type. Reading visits the same entries and
 * stores through the matching FijaValor, converting the field to int or double as the member's
 * type needs. The table's order is the order of the fields in the file.
 */
#include "budget/LineaB5.h"

#include "budget/Numeros.h"
#include "budget/Parametros.h"

#include <array>
#include <type_traits>
#include <utility>
#include <variant>

namespace {

using TCampo = std::variant<QString TUnidadMedicion::*, int TUnidadMedicion::*, double TUnidadMedicion::*,
                            QString TOcasionalesMedicion::*, int TCertificacion::*, double TCertificacion::*>;

// The certified value that a field names, among a line's rarely set values.
template <typename T> auto DaCertificado(T TCertificacion::*miembro) {
    // The callable picks the member out of a rarely set values object, so certified values are
    // read and set through the same Ocasionales path as its own members.
    return [miembro](auto& ocasionales) -> auto& {
        return ocasionales.Certificacion.*miembro;
    };
}

// A field's value, of the line itself or of its rarely set ones.
template <typename T> const T& DaValor(const TUnidadMedicion& linea, T TUnidadMedicion::*miembro) {
    return linea.*miembro;
}

template <typename T> const T& DaValor(const TUnidadMedicion& linea, T TOcasionalesMedicion::*miembro) {
    return linea.Ocasionales.Da().*miembro;
}

template <typename T> const T& DaValor(const TUnidadMedicion& linea, T TCertificacion::*miembro) {
    return DaCertificado(miembro)(linea.Ocasionales.Da());
}

template <typename T, typename V>
void FijaValor(TUnidadMedicion& linea, T TUnidadMedicion::*miembro, V valor) {
    linea.*miembro = std::move(valor);
}

// A line without a rarely set value is read without setting them apart.
template <typename T, typename V>
void FijaValor(TUnidadMedicion& linea, T TOcasionalesMedicion::*miembro, V valor) {
    linea.Ocasionales.Fija(miembro, std::move(valor));
}

template <typename T>
void FijaValor(TUnidadMedicion& linea, T TCertificacion::*miembro, std::type_identity_t<T> valor) {
    // type_identity_t keeps valor out of deduction, so T comes from the member pointer alone and
    // the argument converts to it.
    linea.Ocasionales.Fija(DaCertificado(miembro), valor);
}

// One table for both directions, so that the writer and the reader cannot disagree; one field a
// line, in the order of the file.
// clang-format off
const std::array<TCampo, CamposLineaB5> Campos{
    &TUnidadMedicion::Comentario,
    &TOcasionalesMedicion::Texto,
    &TUnidadMedicion::Tipo,
    &TUnidadMedicion::Unidades,
    &TUnidadMedicion::Longitud,
    &TUnidadMedicion::Latitud,
    &TUnidadMedicion::Altura,
    &TOcasionalesMedicion::TextoAuxiliar,
    &TOcasionalesMedicion::Agrupacion2,
    &TUnidadMedicion::IdBIM,
    &TOcasionalesMedicion::Agrupacion3,
    &TOcasionalesMedicion::Etiqueta,
    &TCertificacion::Realizadas,
    &TOcasionalesMedicion::Agrupacion1,
    &TCertificacion::UnidadesCertificadas,
    &TCertificacion::LongitudCertificada,
    &TCertificacion::LatitudCertificada,
    &TCertificacion::AlturaCertificada,
};
// clang-format on

QString EscribeCampo(const TUnidadMedicion& linea, const TCampo& campo) {
    return std::visit(
        [&linea](auto miembro) {
            const auto& valor = DaValor(linea, miembro);
            using T = std::decay_t<decltype(valor)>;
            // Texts are written as they stand, integers as plain numbers, and doubles through the
            // budget's number format.
            if constexpr (std::is_same_v<T, QString>) {
                return QString(valor);
            } else if constexpr (std::is_same_v<T, int>) {
                return QString::number(valor);
            } else {
                return ConvierteANumeroPresupuesto(valor);
            }
        },
        campo);
}

void LeeCampo(TUnidadMedicion& linea, const TCampo& campo, const TParametros& registro, qint32 n) {
    std::visit(
        [&](auto miembro) {
            using T = std::decay_t<decltype(DaValor(linea, miembro))>;
            // The member's type decides how field n is read: text as it stands, an int truncated
            // from the number, a double as read.
            if constexpr (std::is_same_v<T, QString>) {
                FijaValor(linea, miembro, registro.Cadena(n));
            } else if constexpr (std::is_same_v<T, int>) {
                FijaValor(linea, miembro, TruncaAEntero(registro.Valor(n)));
            } else {
                FijaValor(linea, miembro, registro.Valor(n));
            }
        },
        campo);
}

} // namespace

QString EscribeLineaB5(const TUnidadMedicion& linea) {
    QString texto;
    for (const TCampo& campo : Campos) {
        texto += QLatin1Char('|') + EscribeCampo(linea, campo);
    }
    return texto;
}

TUnidadMedicion LeeLineaB5(const TParametros& registro, qint64 primero, qint64 ancho) {
    TUnidadMedicion linea;
    // A line narrower than the table reads only its first ancho fields and leaves the rest
    // default. A wider one reads all eighteen and ignores its extra fields.
    const qint64 leidos = std::min<qint64>(ancho, CamposLineaB5);
    for (qint64 desplazamiento = 0; desplazamiento < leidos; ++desplazamiento) {
        const qint64 n = primero + desplazamiento;
        if (n > registro.GetTotal()) {
            break; // the fields past the record's end read as empty
        }
        LeeCampo(linea, Campos[static_cast<std::size_t>(desplazamiento)], registro, static_cast<qint32>(n));
    }
    return linea;
}
