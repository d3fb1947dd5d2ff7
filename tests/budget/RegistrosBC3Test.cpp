/*
 * Tests the line-level handling of BC3 records: joining continuation lines into their record,
 * finding the tag at a record's start, and merging one list of records into another.
 */
#include "budget/RegistrosBC3.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(RegistrosBC3, CompactaJoinsContinuationLinesToTheirRecord) {
    struct Caso {
        QStringList lineas;
        QStringList registros;
    };
    // Blank lines are dropped, and a continuation joins the record before it with nothing added
    // between them. Text before the first record stays as an entry of its own, and an indented ~C
    // line after ~K is joined to ~K.
    const Caso casos[] = {
        {{}, {}},
        {{u""_s, u""_s}, {}},
        {{u"~C|A|"_s, u"~C|B|"_s}, {u"~C|A|"_s, u"~C|B|"_s}},
        {{u"~T|A|primera"_s, u"segunda|"_s, u""_s, u"~C|B|"_s}, {u"~T|A|primerasegunda|"_s, u"~C|B|"_s}},
        {{u"suelta"_s, u"~C|A|"_s}, {u"suelta"_s, u"~C|A|"_s}},
        {{u"~K|a|"_s, u"  ~C|B|"_s}, {u"~K|a|  ~C|B|"_s}},
        {{u"~M|A\\B|"_s, u"\\1\\"_s, u"\\2\\"_s, u"|"_s}, {u"~M|A\\B|\\1\\\\2\\|"_s}},
    };
    for (const Caso& caso : casos) {
        QStringList lineas = caso.lineas;
        Compacta(lineas);
        EXPECT_EQ(lineas, caso.registros) << caso.lineas.join(QLatin1Char('/')).toStdString();
    }
}

TEST(RegistrosBC3, ARecordIsOfAKindOnlyWhenItStartsWithItsTag) {
    struct Caso {
        const char* registro;
        char16_t etiqueta;
    };
    const Caso casos[] = {
        {"~C|A|", u'C'}, {" \t~C|A|", u'C'}, {"~c|A|", u'c'}, {"~T|A|ver ~C|", u'T'}, {"~", 0},
        {"", 0},         {"C|A|", 0},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(DaEtiquetaBC3(QString::fromUtf8(caso.registro)), caso.etiqueta) << caso.registro;
    }
    EXPECT_TRUE(EmpiezaRegistroBC3(u" ~X"));
    EXPECT_FALSE(EmpiezaRegistroBC3(u"x~X"));
    EXPECT_EQ(DaCamposTrasEtiqueta(u"~D|A|B|"), u"A|B|");
    EXPECT_EQ(DaCamposTrasEtiqueta(u"~D"), u"");
}

TEST(RegistrosBC3, FusionaBC3AddsTheRecordsTheTargetLacksWhateverTheirCase) {
    QStringList destino{u"~C|A|u|a|"_s, u"resto|"_s, u"~C|B|"_s};
    QStringList origen{u"~c|a|U|A|"_s, u"~C|C|"_s, u"continuación"_s, u"~C|B|"_s, u"~C|c|CONTINUACIÓN"_s};
    // The target's own continuation is joined first. From the source, ~C|B| is skipped as already
    // present, ~c|a| is added beside ~C|A|, and ~C|c| is skipped once ~C|C| has come in with its
    // continuation.
    FusionaBC3(destino, origen);
    EXPECT_EQ(destino,
              (QStringList{u"~C|A|u|a|resto|"_s, u"~C|B|"_s, u"~c|a|U|A|"_s, u"~C|C|continuación"_s}));
}

} // namespace
