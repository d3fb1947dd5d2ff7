/*
 * Tests locale-aware text comparison and the StringList that sorts with it. Each parameterised
 * test runs under es_ES and then under en_US, through a ScopedLocale the fixture holds for the
 * whole test. compareText, compareTextIgnoringCase and both TextOrder kinds must agree and return
 * exactly -1, 0 or 1. StringList is checked sorted, where duplicates are dropped without regard to
 * case, and unsorted, where order and duplicates are kept.
 */
#include "platform/TextCompare.h"

#include "platform/StringList.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScopedLocale.h"

#include <gtest/gtest.h>

namespace {

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

class TextCompare : public ::testing::TestWithParam<const char*> {
protected:
    // A member, so the locale is set before the test body runs and restored when the fixture is
    // destroyed.
    ScopedLocale locale{GetParam()};
};

TEST_P(TextCompare, FollowsTheLocaleNotTheCodeUnits) {
    struct Case {
        const char* a;
        const char* b;
    };
    // Each a comes before its b in the locale, though not always by code units.
    const Case cases[] = {
        {"", "a"},
        {"a", "B"},
        {"\xC3\xA1"
         "baco",
         "abeja"},
        {"\xC3\x91u", "zeta"},
        {"A1", "a2"},
        {"01", "1"},
    };
    const platform::TextOrder sensitive(Qt::CaseSensitive);
    const platform::TextOrder insensitive(Qt::CaseInsensitive);
    for (const Case& c : cases) {
        EXPECT_EQ(platform::compareText(u8(c.a), u8(c.b)), -1) << c.a << " " << c.b;
        EXPECT_EQ(platform::compareText(u8(c.b), u8(c.a)), 1) << c.a << " " << c.b;
        EXPECT_EQ(platform::compareTextIgnoringCase(u8(c.a), u8(c.b)), -1) << c.a << " " << c.b;
        EXPECT_EQ(sensitive.compare(u8(c.a), u8(c.b)), -1) << c.a << " " << c.b;
        EXPECT_TRUE(insensitive.before(u8(c.a), u8(c.b))) << c.a << " " << c.b;
    }
}

TEST_P(TextCompare, CaseSensitiveOrderIsTotalAndCaseInsensitiveEqualityIsOnlyCase) {
    struct Case {
        const char* a;
        const char* b;
        bool equalIgnoringCase;
    };
    const Case cases[] = {
        {"abc", "ABC", true},
        {"\xC3\xB1"
         "and\xC3\xBA",
         "\xC3\x91"
         "AND\xC3\x9A",
         true},
        {"e", "\xC3\xA9", false},
        {"a", "a\x01", false}, // a control character the collation may pass over
        {"a b", "ab", false},
    };
    const platform::TextOrder sensitiveOrder(Qt::CaseSensitive);
    const platform::TextOrder insensitiveOrder(Qt::CaseInsensitive);
    for (const Case& c : cases) {
        const int sensitive = platform::compareText(u8(c.a), u8(c.b));
        // The case-sensitive result is never 0 for two different texts, even ones that differ only
        // in case, a space or a control character, and swapping the arguments negates it.
        EXPECT_NE(sensitive, 0) << c.a;
        EXPECT_EQ(platform::compareText(u8(c.b), u8(c.a)), -sensitive) << c.a;
        // Texts count as equal ignoring case only when case is their sole difference. An accent
        // difference keeps them apart.
        EXPECT_EQ(platform::compareTextIgnoringCase(u8(c.a), u8(c.b)) == 0, c.equalIgnoringCase) << c.a;
        EXPECT_EQ(platform::compareText(u8(c.a), u8(c.a)), 0) << c.a;
        EXPECT_EQ(sensitiveOrder.compare(u8(c.a), u8(c.b)), sensitive) << c.a;
        EXPECT_EQ(insensitiveOrder.compare(u8(c.a), u8(c.b)),
                  platform::compareTextIgnoringCase(u8(c.a), u8(c.b)))
            << c.a;
    }
}

TEST_P(TextCompare, SortedListKeepsTheFirstOfTextsDifferingOnlyInCase) {
    platform::StringList list;
    list.setSorted(true);
    list.setIgnoreDuplicates(true);
    // With sorting on and duplicates ignored, a text that equals a present one apart from case is
    // not added, so the first spelling stays: "Alfa" rather than "ALFA" or "alfa", and "beta"
    // rather than "Beta".
    for (const char* text : {"beta", "Alfa", "ALFA", "\xC3\xA1rbol", "gamma", "alfa", "\xC3\x81RBOL", "Beta"})
        list.add(u8(text));
    EXPECT_EQ(list.lines(), (QStringList{u8("Alfa"), u8("\xC3\xA1rbol"), u8("beta"), u8("gamma")}));
    // Adding a duplicate returns the index of the entry already there, 3 for "gamma".
    EXPECT_EQ(list.add(u8("GAMMA")), 3);
    EXPECT_EQ(list.indexOf(u8("BETA")), 2);
    EXPECT_EQ(list.indexOf(u8("delta")), -1);
    qsizetype index = -1;
    // A missing text makes find return false and set index to its sorted place: "b" sorts after
    // the entry at 1 and before "beta", so 2.
    EXPECT_FALSE(list.find(u8("b"), index));
    EXPECT_EQ(index, 2);
}

INSTANTIATE_TEST_SUITE_P(Locales, TextCompare, ::testing::Values("es_ES", "en_US"));

// The locale is read again at every comparison, and by every new TextOrder: in Spanish "ñ" is a
// letter after "n", elsewhere an "n" with an accent.
TEST(TextCompareLocale, FollowsTheDefaultLocaleWhenItChanges) {
    const QString anio = u8("A\xC3\xB1o");
    const QString anz = u8("Anz");
    // The locale changes on each pass, and the last pass returns to es_ES, so each result must
    // follow the locale set at that moment.
    for (const auto& [name, order] : {std::pair{"es_ES", 1}, std::pair{"en_US", -1}, std::pair{"es_ES", 1}}) {
        ScopedLocale locale(name);
        EXPECT_EQ(platform::compareText(anio, anz), order) << name;
        EXPECT_EQ(platform::compareTextIgnoringCase(anio, anz), order) << name;
        EXPECT_EQ(platform::TextOrder(Qt::CaseSensitive).compare(anio, anz), order) << name;
        EXPECT_EQ(platform::TextOrder(Qt::CaseInsensitive).compare(anio, anz), order) << name;
    }
}

TEST(StringList, UnsortedKeepsOrderAndDuplicatesAndSortsWhenAsked) {
    platform::StringList list;
    list.setIgnoreDuplicates(true);
    for (const char* text : {"b", "a", "B", "a"})
        list.add(u8(text));
    EXPECT_EQ(list.lines(), (QStringList{u8("b"), u8("a"), u8("B"), u8("a")}));
    // indexOf ignores case: "A" finds "a" at 1.
    EXPECT_EQ(list.indexOf(u8("A")), 1);

    // Out-of-range indexes change nothing: set(9), removeAt(-1) and removeAt(4) are ignored, and
    // removeAt(3) drops the trailing "a".
    list.set(0, u8("c"));
    list.set(9, u8("x"));
    list.removeAt(-1);
    list.removeAt(4);
    list.removeAt(3);
    EXPECT_EQ(list.lines(), (QStringList{u8("c"), u8("a"), u8("B")}));
    // An out-of-range at gives an empty string.
    EXPECT_EQ(list.at(3), QString());
    EXPECT_EQ(list.at(-1), QString());

    // Turning sorting on sorts the existing lines, here without regard to case.
    list.setSorted(true);
    EXPECT_EQ(list.lines(), (QStringList{u8("a"), u8("B"), u8("c")}));
    list.set(0, u8("z")); // would break the order
    EXPECT_EQ(list.at(0), u8("a"));
}

} // namespace
