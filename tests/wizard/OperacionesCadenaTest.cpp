/*
 * Tests the text helpers that the wizard uses to take lines apart and edit them. LeeCadena cuts a
 * key off the front of a line and leaves the rest in the line, and LeeValor does the same for a
 * number. Lee2Parametros splits text at a comma, while limpia, delete_cadena, c, insert and instr
 * clean and edit text in place. A RecordingMessageService catches what the helpers show the user,
 * so the tests can require silence for ordinary input and one notice for long lines or bad ranges.
 */
#include "wizard/OperacionesCadena.h"

#include "platform/RecordingMessageService.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The table fixes the edge cases. Blanks before the key go, a blank before the comma stays in the
// key, and a doubled comma is skipped. Only the first comma splits, and a quoted key may hold
// commas. Tabs inside the rest become blanks, outer ones go, and a final newline is dropped.
TEST(OperacionesCadena, LeeCadenaCutsTheKeyOffTheLine) {
    struct Caso {
        const char* linea;
        const char* clave;
        const char* resto;
    };
    const Caso casos[] = {
        {"NOMBREFICHEROBC3,C:\\obra\\pres.bc3", "NOMBREFICHEROBC3", "C:\\obra\\pres.bc3"},
        {"   CAPITULO,Codigo capitulo", "CAPITULO", "Codigo capitulo"},
        {"FIN", "FIN", ""},
        {"", "", ""},
        {"KEY ,value", "KEY ", "value"},
        {"KEY,,value", "KEY", "value"},
        {"A,B,C", "A", "B,C"},
        {"\"a,b\", x", "a,b", " x"},
        {"ab\"cd\"ef,x", "cd", "x"},
        {"\"abc", "abc", "abc"},
        {"\t CAPITULO,Muro\tde carga \t", "CAPITULO", "Muro de carga"},
        {"CLAVE,valor\n", "CLAVE", "valor"},
        {"CLAVE, \x01valor", "CLAVE", "\x01valor"},
    };
    platform::RecordingMessageService mensajes;
    TOperacionesCadena operaciones;
    for (const Caso& caso : casos) {
        QByteArray linea(caso.linea);
        // LeeCadena returns the key and rewrites the line it was given to the rest, so both are
        // checked after each call.
        EXPECT_EQ(operaciones.LeeCadena(linea), QByteArray(caso.clave)) << caso.linea;
        EXPECT_EQ(linea, QByteArray(caso.resto)) << caso.linea;
    }
    EXPECT_TRUE(mensajes.messagesShown.isEmpty());
}

TEST(OperacionesCadena, LinesOf3000CharactersAreAnnouncedAndStillReadWhole) {
    for (const int longitud : {2999, 3000, 5000}) {
        platform::RecordingMessageService mensajes;
        // The prefix "CLAVE," is six characters, so the line is exactly longitud long. At 2999 no
        // notice is shown, while 3000 and 5000 each give one.
        const QByteArray valor(longitud - 6, 'x');
        QByteArray linea = QByteArrayLiteral("CLAVE,") + valor;
        const QByteArray original = linea;
        TOperacionesCadena operaciones;
        EXPECT_EQ(operaciones.LeeCadena(linea), QByteArrayLiteral("CLAVE")) << longitud;
        EXPECT_EQ(linea, valor) << longitud;
        if (longitud < 3000)
            EXPECT_TRUE(mensajes.messagesShown.isEmpty());
        else
            EXPECT_EQ(mensajes.messagesShown, QStringList{QStringLiteral("Cadena demasiado larga :") +
                                                          QString::fromLatin1(original)});
    }
}

// Long runs of tabs and blanks, where each is cleaned in one pass over the line.
TEST(OperacionesCadena, LongRunsOfTabsAndBlanksGiveWhatShortOnesGive) {
    const QByteArray tabs(100000, '\t');
    const QByteArray blancos(100000, ' ');
    const QByteArray mezcla = QByteArray(" \t").repeated(50000);
    struct Caso {
        QByteArray linea;
        QByteArray clave;
        QByteArray resto;
    };
    // Tabs turn into blanks one for one rather than collapsing, so a key followed by 100000 tabs
    // comes back with 100000 blanks, and inner newlines of the rest are kept.
    const Caso casos[] = {
        {tabs, "", ""},
        {blancos, "", ""},
        {mezcla + "CLAVE" + tabs + "," + mezcla + "a" + tabs + "b" + mezcla, "CLAVE" + blancos,
         "a" + blancos + "b"},
        {tabs + "\"a,b\"" + mezcla + "," + tabs + "x" + blancos, "a,b", blancos + "x"},
        {"CLAVE" + tabs + "\n", "CLAVE" + blancos, ""},
        {"CLAVE,a\n" + tabs + "\n", "CLAVE", "a\n" + blancos + "\n"},
    };
    platform::RecordingMessageService mensajes;
    TOperacionesCadena operaciones;
    for (const Caso& caso : casos) {
        QByteArray linea = caso.linea;
        EXPECT_EQ(operaciones.LeeCadena(linea), caso.clave) << caso.linea.left(20).toStdString();
        EXPECT_EQ(linea, caso.resto) << caso.linea.left(20).toStdString();
    }
    // Every line here is over 100000 characters, so each case adds one long-line notice.
    EXPECT_EQ(mensajes.messagesShown.size(), std::size(casos));
}

TEST(OperacionesCadena, LimpiaCleansBlanksTabsAndOneFinalNewline) {
    struct Caso {
        const char* texto;
        int modo;
        const char* limpio;
    };
    // "a\nb\n" keeps both newlines, while "abc \n" loses its only one and keeps the blank before
    // it. Mode 1 also turns double quotes into single ones.
    const Caso casos[] = {
        {"\n", 0, ""},
        {"abc \n", 0, "abc "},
        {"a\nb\n", 0, "a\nb\n"},
        {"\t a\tb \t", 0, "a b"},
        {"\"x\"", 1, "'x'"},
        {"\"x\"", 0, "\"x\""},
        {"", 0, ""},
    };
    for (const Caso& caso : casos) {
        QByteArray texto(caso.texto);
        EXPECT_EQ(limpia(texto, caso.modo), QByteArray(caso.limpio)) << caso.texto;
    }
}

TEST(OperacionesCadena, RangesOutsideTheTextAreApplicationErrors) {
    platform::RecordingMessageService mensajes;
    QByteArray texto("abcdef");
    delete_cadena(texto, 1, 2);
    delete_cadena(texto, 0, 0);
    delete_cadena(texto, 0, -3);
    EXPECT_EQ(texto, QByteArray("adef"));
    EXPECT_TRUE(mensajes.messagesShown.isEmpty());

    // Position -1 lies outside "adef", and so does a count of 3 from its position 2. Each leaves
    // the text unchanged and shows one error, while a zero or negative count is ignored without a
    // word.
    delete_cadena(texto, -1, 1);
    delete_cadena(texto, 2, 3);
    EXPECT_EQ(texto, QByteArray("adef"));
    errort(7, QStringLiteral("cualquiera"), QStringLiteral("donde sea"));
    // The two bad ranges and the direct errort call make three identical messages, none holding
    // errort's arguments.
    EXPECT_EQ(mensajes.messagesShown, QStringList(3, QStringLiteral("Error en la aplicación")));
}

TEST(OperacionesCadena, SmallEditsInPlace) {
    QByteArray texto("a-b-c");
    // c replaces only the first match, and insert puts two blanks at index 1. instr gives a
    // zero-based index, 6 in "a  +++b-c", and -1 when the text is absent.
    c(texto, "-", "+++");
    EXPECT_EQ(texto, QByteArray("a+++b-c"));
    insert(texto, 1, 2);
    EXPECT_EQ(texto, QByteArray("a  +++b-c"));
    EXPECT_EQ(instr(texto, "b-"), 6);
    EXPECT_EQ(instr(texto, "z"), -1);
}

TEST(OperacionesCadena, Lee2ParametrosSplitsAtTheFirstComma) {
    struct Caso {
        const char* texto;
        const char* primero;
        const char* segundo;
    };
    // Blanks around the comma stay in "a , b" but are trimmed in " x,y,z ". Quotes are stripped,
    // and a lone quote leaves an empty second part.
    const Caso casos[] = {
        {"a,\"b\"", "a", "b"},   {"a , b", "a ", " b"}, {"  abc  ", "  abc  ", ""},
        {" x,y,z ", "x", "y,z"}, {"x,\"", "x", ""},
    };
    for (const Caso& caso : casos) {
        // Both outputs start as "antes" to show that the call overwrites them, and that it clears
        // the second when there is no comma.
        QString primero = QStringLiteral("antes");
        QString segundo = QStringLiteral("antes");
        TOperacionesCadena::Lee2Parametros(QString::fromLatin1(caso.texto), primero, segundo);
        EXPECT_EQ(primero, QString::fromLatin1(caso.primero)) << caso.texto;
        EXPECT_EQ(segundo, QString::fromLatin1(caso.segundo)) << caso.texto;
    }
}

TEST(OperacionesCadena, LeeValorReadsTheNumberBeforeTheFirstComma) {
    TOperacionesCadena operaciones;
    QByteArray linea("1.2500E+001,resto");
    EXPECT_DOUBLE_EQ(operaciones.LeeValor(linea), 12.5);
    // The rest comes back with a newline appended. Read again, a line with no number gives 0 and
    // is emptied.
    EXPECT_EQ(linea, QByteArray("resto\n"));
    EXPECT_DOUBLE_EQ(operaciones.LeeValor(linea), 0.0);
    EXPECT_EQ(linea, QByteArray());
    linea = "7";
    EXPECT_DOUBLE_EQ(operaciones.LeeValor(linea), 7.0);
    EXPECT_EQ(linea, QByteArray());
}

} // namespace
