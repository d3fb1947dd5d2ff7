/*
 * Maps concept type numbers to short labels and back; BuscaTipo runs each number through DaTipo,
 * so both directions use the one table.
 */
#include "budget/EtiquetasTipo.h"

#include "budget/Numeros.h"

#include <array>

namespace {

constexpr std::array<const char*, 8> Etiquetas = {"SIN", "MO", "MQ", "MA", "RE", "RE+", "SC", "IN"};

} // namespace

QString DaTipo(const QString& numero) {
    const qint32 n = DaEntero(numero);
    // A result of 0 does not tell the texts apart, so the exact text decides between "Aux", "SIN"
    // and "+".
    if (n == 0 && numero == u"%")
        return QStringLiteral("Aux");
    if (n < 0 || n >= static_cast<qint32>(Etiquetas.size()) || (n == 0 && numero != u"0"))
        return QStringLiteral("+");
    return QString::fromLatin1(Etiquetas[static_cast<std::size_t>(n)]);
}

QString BuscaTipo(const QString& etiqueta) {
    for (qint32 n = 0; n < static_cast<qint32>(Etiquetas.size()); ++n) {
        const QString numero = QString::number(n);
        if (DaTipo(numero) == etiqueta)
            return numero;
    }
    return {};
}
