/*
 * Tests the budget's text helpers. They split a line into trimmed, unquoted fields and read those
 * fields by 1-based position, as text or as a number. Other tests cover trimming and keys, ids
 * made from GUID fields, and the message and temporary-path helpers. Each case table is run
 * through the code and compared field by field, with the case's text in the failure message.
 */
#include "budget/Parametros.h"

#include "budget/Identificadores.h"
#include "budget/Mensajes.h"
#include "budget/Textos.h"
#include "platform/RecordingMessageService.h"
#include "platform/TempFolder.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScopedLocale.h"

#include <gtest/gtest.h>

namespace {

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

// Fields are numbered from 1 to GetTotal, so this reads them in that order; position 0 is out of
// range, as the next test checks.
QStringList Campos(const TParametros& parametros) {
    QStringList campos;
    for (qint32 n = 1; n <= parametros.GetTotal(); ++n)
        campos.append(parametros.Cadena(n));
    return campos;
}

TEST(Parametros, PartesRecortadasYSinUnaCapaDeComillas) {
    struct Caso {
        const char* texto;
        QStringList campos;
    };
    // The cases expect one trailing empty field to be dropped ("a|b|" gives two fields, while
    // "a||" still keeps an empty second one), blanks alone to make one empty field, and an empty
    // text to make none; outer double quotes go from any field, while single quotes stay on the
    // last field only.
    const Caso casos[] = {
        {"", {}},
        {"   ", {u8("")}},
        {"a|b|", {u8("a"), u8("b")}},
        {"a||", {u8("a"), u8("")}},
        {"|a", {u8(""), u8("a")}},
        {"a||b", {u8("a"), u8(""), u8("b")}},
        {" \"x\" | 'y' | 'z' ", {u8("x"), u8("y"), u8("'z'")}},
        {" 'z' | \"x\" | 'y' ", {u8("z"), u8("x"), u8("'y'")}},
        {"\"", {u8("")}},
        {"\"|x", {u8(""), u8("x")}},
        {"a\"b|c\"d", {u8("a\"b"), u8("c\"d")}},
        {"\"'q'\"|\"'r'\"", {u8("'q'"), u8("'r'")}},
        {"\t01\x01|\x1f"
         "02 ",
         {u8("01"), u8("02")}},
        {"\"\"x\"\"|y", {u8("\"x\""), u8("y")}},
    };
    // One object serves every case, so each Asigna must replace the fields left by the case
    // before.
    TParametros parametros;
    for (const Caso& c : casos) {
        const qint32 total = parametros.Asigna(u8(c.texto), u'|');
        EXPECT_EQ(total, c.campos.size()) << c.texto;
        EXPECT_EQ(Campos(parametros), c.campos) << c.texto;
    }
}

TEST(Parametros, FueraDeRangoDaVacioYCero) {
    // The same values under two locales: "2,5" reads as 2.5 in both, so the decimal comma does not
    // follow the locale.
    for (const char* nombre : {"es_ES", "en_US"}) {
        ScopedLocale locale(nombre);
        TParametros parametros;
        parametros.Asigna(u8("1|2,5"), u'|');
        EXPECT_EQ(parametros.GetTotal(), 2);
        EXPECT_EQ(parametros.Cadena(0), QString());
        EXPECT_EQ(parametros.Cadena(3), QString());
        EXPECT_EQ(parametros.Valor(3), 0.0);
        EXPECT_EQ(parametros.Valor(-1), 0.0);
        EXPECT_EQ(parametros.Valor(2), 2.5) << nombre;
        EXPECT_EQ(parametros.Valor(1), 1.0);
    }
}

TEST(Parametros, UnCaracterFueraDeLaPaginaDeCodigosAnulaElNumero) {
    TParametros parametros;
    parametros.Asigna(u8("1\xE2\x82\x81|\xC2\xB2"), u'\\'); // a subscript one; a superscript two
    // A character the code page cannot hold makes the whole field read as 0, not as the digits
    // before it.
    EXPECT_EQ(parametros.Valor(1), 0.0);
    // A new Asigna replaces the earlier fields, and the backslash now splits "3\4" into 3 and 4.
    parametros.Asigna(u8("3\\4"), u'\\');
    EXPECT_EQ(parametros.Valor(2), 4.0);
}

TEST(Textos, RecortaSoloQuitaControlesYBlancosDeLosExtremos) {
    EXPECT_EQ(Recorta(u8("\x01 \t a b \r\n\x1f")), u8("a b"));
    EXPECT_EQ(Recorta(u8("\xC2\xA0"
                         "a\xC2\xA0")),
              u8("\xC2\xA0"
                 "a\xC2\xA0")); // no-break space stays
    EXPECT_EQ(Recorta(u8("   ")), QString());
    EXPECT_EQ(DaClave(u8("1.2#")), u8("1.2"));
    EXPECT_EQ(DaClave(u8("##")), QString());
    EXPECT_EQ(DaClave(u8("A#B#")), u8("AB"));
}

TEST(Identificadores, ElIdSumaLosTresPrimerosCamposEnTreintaYDosBits) {
    struct Caso {
        quint32 data1;
        quint16 data2;
        quint16 data3;
        qint64 id;
    };
    // Each case adds data1, data2 and data3 modulo 2^32: 4294967295 + 1 wraps to 0, and 4294967000
    // + 65535 + 65535 = 4295098070, less 4294967296, gives 130774.
    const Caso casos[] = {
        {4294967295u, 1, 0, 0},
        {4294967295u, 0, 0, 4294967295LL},
        {1, 65535, 65535, 131071},
        {4294967000u, 65535, 65535, 130774},
    };
    for (const Caso& c : casos) {
        platform::GuidFields guid;
        guid.data1 = c.data1;
        guid.data2 = c.data2;
        guid.data3 = c.data3;
        guid.data4.fill(0xFF); // not used
        EXPECT_EQ(DaIdDeGUID(guid), c.id) << c.data1;
    }
    // A generated id lies in the unsigned 32-bit range, and two calls in a row give different ids.
    const qint64 id = Genera_GUID();
    EXPECT_GE(id, 0);
    EXPECT_LE(id, 4294967295LL);
    EXPECT_NE(Genera_GUID(), id);
}

TEST(Mensajes, ApplicationMessageBoxMuestraElTextoYDaUno) {
    // The recording service collects each text shown while it lives; the expected list holds the
    // texts, not the titles, and an empty text records an empty string.
    platform::RecordingMessageService mensajes;
    EXPECT_EQ(ApplicationMessageBox(QByteArray("Cami\xF3n \x80"), QByteArray("T\xEDtulo"), 0x40), 1);
    EXPECT_EQ(ApplicationMessageBox(QByteArray(), QByteArray(), 0), 1);
    EXPECT_EQ(mensajes.messagesShown, (QStringList{u8("Cami\xC3\xB3n \xE2\x82\xAC"), QString()}));
}

TEST(Mensajes, NombreTemporalEstaEnLaCarpetaTemporalDelUsuario) {
    // The temporary name is the user's temporary folder string joined directly with the given
    // name.
    EXPECT_EQ(NombreTemporal(u8("rejilla.cfg")), platform::userTempFolder() + u8("rejilla.cfg"));
    EXPECT_TRUE(PrefijoHTTP(QString()).endsWith(u8("/b5d/funciones.php")));
}

} // namespace
