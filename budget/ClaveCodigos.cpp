/*
 * Builds a look-up key from a chapter-structure entry, converting each of its three codes from the
 * system code page.
 */
#include "budget/ClaveCodigos.h"

#include "budget/CasaEstructuraCapitulos.h"
#include "platform/CodePage.h"

TClaveCodigos TClaveCodigos::De(const TCasaEstructuraCapitulos& casa) {
    return {platform::fromSystemCodePage(casa.Capitulo), platform::fromSystemCodePage(casa.SubCapitulo),
            platform::fromSystemCodePage(casa.UnidadObra)};
}
