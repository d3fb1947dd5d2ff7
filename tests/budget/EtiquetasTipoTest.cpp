/*
 * Checks the mapping between a concept's numeric type and its short label in both directions. It
 * runs under a Spanish and an English locale, so decimal separators cannot change any result.
 */
#include "budget/EtiquetasTipo.h"

#include "tests/support/QtPrinters.h"
#include "tests/support/ScopedLocale.h"

#include <gtest/gtest.h>

namespace {

// The parameter is a locale name, applied for the whole test.
class EtiquetasTipo : public ::testing::TestWithParam<const char*> {
    ScopedLocale locale_{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Locales, EtiquetasTipo, ::testing::Values("es_ES", "en_US"),
                         [](const auto& info) { return std::string(info.param); });

// Only the exact texts "0" to "7" and "%" have labels; any other text, including "", "00", "+0",
// negatives and decimals, gives "+".
TEST_P(EtiquetasTipo, DaTipoLeeElNumeroEntero) {
    const struct {
        const char* numero;
        const char* etiqueta;
    } casos[] = {
        {"0", "SIN"}, {"%", "Aux"}, {"", "+"},    {"00", "+"},  {"+0", "+"}, {"1", "MO"},
        {"2", "MQ"},  {"3", "MA"},  {"4", "RE"},  {"5", "RE+"}, {"6", "SC"}, {"7", "IN"},
        {"8", "+"},   {"-1", "+"},  {"3,0", "+"}, {"3.0", "+"}, {"x", "+"},  {"%%", "+"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(DaTipo(QString::fromUtf8(caso.numero)), QString::fromUtf8(caso.etiqueta)) << caso.numero;
}

// The lookup is exact and case-sensitive, and "Aux", "+" and near misses give an empty string.
TEST_P(EtiquetasTipo, BuscaTipoDaElNumeroDeUnaEtiquetaExacta) {
    const struct {
        const char* etiqueta;
        const char* numero;
    } casos[] = {
        {"SIN", "0"}, {"MO", "1"}, {"MA", "3"}, {"RE+", "5"}, {"IN", "7"},
        {"Aux", ""},  {"+", ""},   {"ma", ""},  {"", ""},     {"MA ", ""},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(BuscaTipo(QString::fromUtf8(caso.etiqueta)), QString::fromUtf8(caso.numero))
            << caso.etiqueta;
}

} // namespace
