/*
 * Checks how BC3 budget bytes are read. DaCodificacionBC3 picks an encoding from a byte-order mark
 * first, then from bytes that are valid UTF-8 with at least one multi-byte sequence, then from the
 * encoding field of the "~V" header record. With no header it falls back to ANSI, and with an
 * empty, missing or unknown field to OEM 850. DecodificaBC3 must turn the same Spanish text,
 * written in each encoding, into one QString.
 */
#include "budget/CodificacionBC3.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The cases follow the order of the decision. A mark beats everything, valid UTF-8 beats the
// header, and the header beats the fallback.
TEST(CodificacionBC3, TheBomThenValidUtf8ThenTheHeaderDecide) {
    struct Caso {
        QByteArray bytes;
        TCodificacionBC3 esperada;
    };
    // The UTF-16 cases pass their length because their bytes hold zeros, which would end a C
    // string early. The " ansi " case shows the header field is matched after trimming and without
    // regard to case.
    const Caso casos[] = {
        {QByteArray("\xEF\xBB\xBF~V|a|b|c|d|850|\r\n"), TCodificacionBC3::Utf8},
        {QByteArray("\xFF\xFE~\0V\0", 6), TCodificacionBC3::Utf16LE},
        {QByteArray("\xFE\xFF\0~\0V", 6), TCodificacionBC3::Utf16BE},
        // Valid UTF-8 with a multi-byte sequence wins over what the header declares.
        {"~V|a|b|c|d|ANSI|\r\n~C|A|u|Hormig\xC3\xB3n|1||0|", TCodificacionBC3::Utf8},
        {"~V|a|b|c|d|850|\r\n~C|A|u|Hormig\xC3\xB3n|1||0|", TCodificacionBC3::Utf8},
        {"~V|a|b|c|d|ANSI|\r\n~C|A|u|Hormig\xF3n|1||0|", TCodificacionBC3::Ansi},
        {"~V|a|b|c|d| ansi |", TCodificacionBC3::Ansi},
        {"~V|a|b|c|d|437|\r\n~C|A|u|Hormig\xA2n|1||0|", TCodificacionBC3::Oem437},
        {"~V|a|b|c|d|850|", TCodificacionBC3::Oem850},
        {"~V|a|b|c|d||", TCodificacionBC3::Oem850},
        {"~V|a|b|c|d|", TCodificacionBC3::Oem850},
        {"~V|a|b|c|d|EBCDIC|", TCodificacionBC3::Oem850},
        // Only a record that starts with "~V" is the header; its continuation lines count.
        {"~C|A|u|~V|b|c|d|437|\n~V|a|b|c\n|d|437|\n~C|B|", TCodificacionBC3::Oem437},
        {"~C|A|u|a|1||0|\n  ~V|a|b|c|d|437|", TCodificacionBC3::Ansi},
        {"~C|A|u|Hormig\xF3n|1||0|", TCodificacionBC3::Ansi},
        {"", TCodificacionBC3::Ansi},
        // Overlong forms, surrogates and truncated sequences are not UTF-8.
        {"~V|a|b|c|d|437|\n\xC0\xAF", TCodificacionBC3::Oem437},
        {"~V|a|b|c|d|437|\n\xED\xA0\x80", TCodificacionBC3::Oem437},
        {"~V|a|b|c|d|437|\n\xE2\x82", TCodificacionBC3::Oem437},
        {"~V|a|b|c|d|437|\n\xF4\x90\x80\x80", TCodificacionBC3::Oem437},
        {"~V|a|b|c|d|437|\n\xF0\x9F\x8F\x97", TCodificacionBC3::Utf8},
    };
    for (const Caso& caso : casos) {
        // The bytes as hex name the failing case, since the loop alone would not.
        SCOPED_TRACE(caso.bytes.toHex(' ').toStdString());
        EXPECT_EQ(DaCodificacionBC3(caso.bytes), caso.esperada);
    }
}

// Each case writes one sentence in the encoding its header names and expects the same QString
// back. The header is ASCII, so it decodes unchanged. The empty header takes the 850 bytes, as the
// fallback would. The last case declares ANSI but holds UTF-8, which wins.
TEST(CodificacionBC3, SpanishTextsComeOutRightInEveryEncoding) {
    const QString esperado = QStringLiteral("Hormigón en cimentación, añadido ÑÜ ª º");
    struct Caso {
        const char* cabecera;
        QByteArray texto;
    };
    const Caso casos[] = {
        {"ANSI", "Hormig\xF3n en cimentaci\xF3n, a\xF1"
                 "adido \xD1\xDC \xAA \xBA"},
        {"850", "Hormig\xA2n en cimentaci\xA2n, a\xA4"
                "adido \xA5\x9A \xA6 \xA7"},
        {"", "Hormig\xA2n en cimentaci\xA2n, a\xA4"
             "adido \xA5\x9A \xA6 \xA7"},
        {"437", "Hormig\xA2n en cimentaci\xA2n, a\xA4"
                "adido \xA5\x9A \xA6 \xA7"},
        {"ANSI", esperado.toUtf8()},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.cabecera);
        // A "~V" header followed by a "~T" record holding the text.
        const QByteArray bytes = "~V|a|b|c|d|" + QByteArray(caso.cabecera) + "|\r\n~T|A|" + caso.texto + "|";
        EXPECT_EQ(DecodificaBC3(bytes), QStringLiteral("~V|a|b|c|d|") + QLatin1String(caso.cabecera) +
                                            QStringLiteral("|\r\n~T|A|") + esperado + QLatin1Char('|'));
    }
    // A leading byte-order mark is dropped from the decoded text.
    EXPECT_EQ(DecodificaBC3(QByteArray("\xEF\xBB\xBF") + esperado.toUtf8()), esperado);
}

} // namespace
