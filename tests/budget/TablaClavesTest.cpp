#include "budget/TablaClaves.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Enough keys to grow the table several times, with texts that share their beginnings and sizes, so
// that slots are looked through past keys of the same size; each key's value is its place.
TEST(TablaClaves, EveryKeyKeepsItsValueThroughTheGrowth) {
    QStringList claves;
    for (int i = 0; i < 3000; ++i) {
        claves.append(QStringLiteral("E%1").arg(i, 6, 10, QLatin1Char('0')));
    }
    TTablaClaves<int> tabla;
    for (int i = 0; i < claves.size(); ++i) {
        EXPECT_EQ(tabla.Anade(claves[i], i), i);
        EXPECT_EQ(tabla.Anade(claves[i], -1), i) << "a second one keeps the first value";
    }
    ASSERT_EQ(tabla.DaTotal(), claves.size());
    for (int i = 0; i < claves.size(); ++i) {
        // Sought through a text of its own, not the key's.
        const QString copia = QString(claves[i].constData(), claves[i].size());
        ASSERT_EQ(tabla.DaValor(copia, -1), i) << copia.toStdString();
    }
    for (const QString& ausente : {QStringLiteral("E"), QStringLiteral("E00000"), QStringLiteral("E0000000"),
                                   QStringLiteral("e000001"), QString()}) {
        EXPECT_EQ(tabla.Busca(ausente), nullptr) << ausente.toStdString();
    }
    tabla.Fija(claves[7], 70);
    EXPECT_EQ(tabla.DaValor(claves[7]), 70);
    EXPECT_EQ(tabla.DaTotal(), claves.size());
}

// A null text and an empty one are the same key, as they are equal texts.
TEST(TablaClaves, NullAndEmptyTextsAreOneKey) {
    TTablaClaves<QString> tabla;
    tabla.Anade(QStringView(), QStringLiteral("vacía"));
    EXPECT_EQ(tabla.DaValor(QStringView(u"")), QStringLiteral("vacía"));
    EXPECT_EQ(tabla.DaValor(QStringLiteral("x"), QStringLiteral("ninguna")), QStringLiteral("ninguna"));
    EXPECT_EQ(tabla.DaTotal(), 1);
}

} // namespace
