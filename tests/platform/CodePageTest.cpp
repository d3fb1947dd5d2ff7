#include "platform/CodePage.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePage, EveryByteSurvivesARoundTrip) {
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(static_cast<char>(byte));
    const QString text = platform::fromSystemCodePage(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(platform::toSystemCodePage(text), all);
}

TEST(CodePage, Windows1252Characters) {
    struct Case {
        char16_t character;
        unsigned char byte;
    };
    const Case cases[] = {
        {u'A', 0x41},      {u'\u20AC', 0x80}, {u'\u201A', 0x82}, {u'\u0192', 0x83}, {u'\u2026', 0x85},
        {u'\u0160', 0x8A}, {u'\u017D', 0x8E}, {u'\u2018', 0x91}, {u'\u201D', 0x94}, {u'\u2014', 0x97},
        {u'\u2122', 0x99}, {u'\u0153', 0x9C}, {u'\u0178', 0x9F}, {u'\u00A0', 0xA0}, {u'\u00BA', 0xBA},
        {u'\u00D1', 0xD1}, {u'\u00E1', 0xE1}, {u'\u00F1', 0xF1}, {u'\u00FF', 0xFF},
    };
    for (const Case& c : cases) {
        const QByteArray byte(1, static_cast<char>(c.byte));
        const QString character(QChar(c.character));
        EXPECT_EQ(platform::toSystemCodePage(character), byte) << int(c.byte);
        EXPECT_EQ(platform::fromSystemCodePage(byte), character) << int(c.byte);
    }
}

TEST(CodePage, UnmappableCharactersBecomeOneQuestionMarkEach) {
    struct Case {
        const char* utf8;
        const char* expected;
    };
    const Case cases[] = {
        {"\xCE\xA9", "?"}, // Greek capital omega
        {"a\xE4\xB8\xAD"
         "b",
         "a?b"},                     // a CJK ideograph
        {"\xF0\x9F\x98\x80!", "?!"}, // outside the basic plane: one "?" for the pair
        {"\xC5\x92uvre", "\x8C"
                         "uvre"}, // the ligature OE is in the code page
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::toSystemCodePage(QString::fromUtf8(c.utf8)), QByteArray(c.expected)) << c.utf8;
    // Halves of a pair standing alone, which no UTF-8 text can hold.
    EXPECT_EQ(platform::toSystemCodePage(u"a\xD83D"), QByteArray("a?"));
    EXPECT_EQ(platform::toSystemCodePage(u"\xDE00\xD83D"
                                         u"b"),
              QByteArray("??b"));
}

// Long texts are converted a run at a time, ASCII runs apart: a character of the upper half, or a
// pair of halves, must come out the same wherever it falls, across a run's end too.
TEST(CodePage, LongTextsConvertTheSameWhereverTheirOtherCharactersFall) {
    for (const qsizetype at : {0, 1, 7, 8, 254, 255, 256, 257, 511, 512, 1000}) {
        const QString before(at, u'a');
        const QString text = before + QString::fromUtf8("\xC3\xB1\xE2\x82\xAC") + QString(300, u'b');
        const QByteArray bytes = QByteArray(at, 'a') + "\xF1\x80" + QByteArray(300, 'b');
        EXPECT_EQ(platform::toSystemCodePage(text), bytes) << at;
        EXPECT_EQ(platform::fromSystemCodePage(bytes), text) << at;
        const QString pair = before + QString::fromUtf8("\xF0\x9F\x98\x80") + QString(300, u'b');
        EXPECT_EQ(platform::toSystemCodePage(pair), QByteArray(at, 'a') + '?' + QByteArray(300, 'b')) << at;
    }
}

TEST(CodePage, AppendsToWhatIsThere) {
    QByteArray bytes("x\r\n");
    platform::windows1252().appendEncoded(QString::fromUtf8("a\xC3\xB1\xE2\x82\xAC\xCE\xA9"), bytes);
    EXPECT_EQ(bytes, QByteArray("x\r\na\xF1\x80?"));
}

TEST(CodePage, AnotherTableGivesAnotherCodePage) {
    platform::CodePage::UpperHalf table{};
    table.fill(u'\u2591');
    table[0] = u'\u00C7'; // as in the MS-DOS code pages
    table[1] = u'\u00FC';
    const platform::CodePage dos(table);
    EXPECT_EQ(dos.decode("\x80\x81x"), QString::fromUtf8("\xC3\x87\xC3\xBCx"));
    EXPECT_EQ(dos.encode(QString::fromUtf8("\xC3\x87\xC3\xBC\xE2\x82\xAC")), QByteArray("\x80\x81?"));
}

TEST(CodePage, MsDosCodePagesHoldTheSpanishLetters) {
    struct Case {
        const platform::CodePage& codePage;
        const char* bytes;
    };
    // "Hormigón, Cimentación: Ñ ñ á é í ú ü ª º ¿ ¡" in each code page.
    const Case cases[] = {
        {platform::codePage850(),
         "Hormig\xA2n, Cimentaci\xA2n: \xA5 \xA4 \xA0 \x82 \xA1 \xA3 \x81 \xA6 \xA7 \xA8 \xAD"},
        {platform::codePage437(),
         "Hormig\xA2n, Cimentaci\xA2n: \xA5 \xA4 \xA0 \x82 \xA1 \xA3 \x81 \xA6 \xA7 \xA8 \xAD"},
    };
    const QString text = QString::fromUtf8("Hormigón, Cimentación: Ñ ñ á é í ú ü ª º ¿ ¡");
    for (const Case& c : cases) {
        EXPECT_EQ(c.codePage.decode(c.bytes), text);
        EXPECT_EQ(c.codePage.encode(text), QByteArray(c.bytes));
    }
    // Where the two differ: 850 has the accented capitals that 437 gives to box drawing.
    EXPECT_EQ(platform::codePage850().decode("\xB5\xD6\xE0\xE9"), QString::fromUtf8("ÁÍÓÚ"));
    EXPECT_EQ(platform::codePage437().decode("\xB5\xD6\xE0\xE9"), QString::fromUtf8("╡╓αΘ"));
    EXPECT_EQ(platform::codePage437().encode(QString::fromUtf8("Á")), QByteArray("?"));
}

TEST(CodePage, MsDosCodePagesKeepEveryByte) {
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(static_cast<char>(byte));
    for (const platform::CodePage* codePage : {&platform::codePage850(), &platform::codePage437()})
        EXPECT_EQ(codePage->encode(codePage->decode(all)), all);
}

} // namespace
