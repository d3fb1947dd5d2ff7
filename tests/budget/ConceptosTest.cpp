/*
 * Tests TConcepto and its list TTodosLosConceptos. A concept keeps its code as given and a key,
 * CodigoSin, with every '#' removed; assignment carries the key along. Its long text reads back
 * any Unicode, and its id is assigned on the first read. The list is tested for lookups by
 * position, by code through the key (sorted and unsorted) and by id after OrdenaPuntero. It is
 * also tested for locale-aware sorting, duplicate keys and the next free code.
 */
#include "budget/Textos.h"
#include "budget/TodosLosConceptos.h"
#include "platform/TextCompare.h"
#include "tests/budget/PresupuestoDePrueba.h"
#include "tests/support/QtPrinters.h"

#include <QStringList>

namespace {

class Conceptos : public PruebaPresupuesto {
protected:
    // Anade(nullptr) gives a fresh concept in the list. SetCodigo is used, not a plain field
    // write, so that CodigoSin follows the code.
    TConcepto* Anade(const QString& codigo, const QString& resumen = {}) {
        TConcepto* concepto = lista.Anade(nullptr);
        concepto->SetCodigo(codigo);
        concepto->Resumen = resumen;
        return concepto;
    }
    TTodosLosConceptos lista;
};

// "##" leaves an empty key, and "OBRA##" shows that a run of signs at the end goes entirely.
TEST_F(Conceptos, SetCodigoKeepsTheCodeAndRemovesEverySignFromTheKey) {
    const struct {
        const char* codigo;
        const char* clave;
    } casos[] = {{"1.2#", "1.2"}, {"##", ""}, {"A#B#", "AB"}, {"OBRA##", "OBRA"}, {"E01", "E01"}};
    for (const auto& caso : casos) {
        TConcepto concepto;
        concepto.SetCodigo(QString::fromUtf8(caso.codigo));
        EXPECT_EQ(concepto.Codigo, QString::fromUtf8(caso.codigo));
        EXPECT_EQ(concepto.CodigoSin, QString::fromUtf8(caso.clave)) << caso.codigo;
    }
}

// The source has a code with a sign, an id and several plain fields, so one copy checks all of
// them at once.
TEST_F(Conceptos, AssignmentCopiesEveryFieldAndRecomputesTheKey) {
    TConcepto origen;
    origen.SetCodigo(QStringLiteral("P01#"));
    origen.SetPuntero(77);
    origen.Precio = 12.5;
    origen.Unidad = QStringLiteral("m2");
    origen.Tipo = QStringLiteral("%");
    origen.Usos = 3;
    TConcepto copia;
    copia = origen;
    EXPECT_EQ(copia.Codigo, QStringLiteral("P01#"));
    EXPECT_EQ(copia.CodigoSin, QStringLiteral("P01"));
    EXPECT_EQ(copia.GetPuntero(), 77);
    EXPECT_EQ(copia.Precio, 12.5);
    EXPECT_EQ(copia.Unidad, QStringLiteral("m2"));
    EXPECT_EQ(copia.Tipo, QStringLiteral("%"));
    EXPECT_EQ(copia.Usos, 3);
}

TEST_F(Conceptos, TheLongTextReadsBackAsItWasSetWhateverItsCharacters) {
    // Beyond Latin-1 (the euro sign, typographic quotes a word processor leaves) and beyond the
    // basic plane (a pair of surrogates), and a text longer than any room kept for encoding before.
    const QString casos[] = {QString(), QStringLiteral("Hormigón HA-25/B/20/IIa, año 2024"),
                             QStringLiteral("Precio en € según “la dirección facultativa”"),
                             QStringLiteral("Clave 𝄞 ñ"), QString(5000, QChar(u'é'))};
    for (const QString& caso : casos) {
        TConcepto concepto;
        concepto.Texto = caso;
        EXPECT_EQ(concepto.Texto.Da(), caso);
        EXPECT_EQ(concepto.Texto.isEmpty(), caso.isEmpty());
        TConcepto copia;
        copia = concepto;
        // The copy is compared through the Texto type's own equality, not through Da().
        EXPECT_TRUE(copia.Texto == concepto.Texto) << caso.left(40).toStdString();
    }
    TConcepto uno;
    TConcepto otro;
    uno.Texto = QStringLiteral("Muro");
    otro.Texto = QStringLiteral("Muros");
    // "Muro" is a prefix of "Muros", so an equality that stopped at the shorter length would
    // wrongly call them equal.
    EXPECT_FALSE(uno.Texto == otro.Texto);
}

// The first call assigns the id and the second must return it unchanged. The id must lie between 0
// and 0xFFFFFFFF.
TEST_F(Conceptos, GetPunteroAssignsAnIdOnceOnFirstReading) {
    TConcepto concepto;
    const qint64 id = concepto.GetPuntero();
    EXPECT_EQ(concepto.GetPuntero(), id);
    EXPECT_GE(id, 0);
    EXPECT_LE(id, qint64(0xFFFFFFFF));
}

// A single space joins code and summary, and only when both are present.
TEST_F(Conceptos, CodigoMasResumenLeavesNoBlankAtEitherEnd) {
    const struct {
        const char* codigo;
        const char* resumen;
        const char* esperado;
    } casos[] = {{"E01", "", "E01"}, {"", "Muro", "Muro"}, {"E01", "Muro", "E01 Muro"}};
    for (const auto& caso : casos) {
        TConcepto concepto;
        concepto.SetCodigo(QString::fromUtf8(caso.codigo));
        concepto.Resumen = QString::fromUtf8(caso.resumen);
        EXPECT_EQ(concepto.DaCodigoMasResumen(), QString::fromUtf8(caso.esperado));
    }
}

// Each lookup on an empty list must return null instead of reading past the list.
TEST_F(Conceptos, AnEmptyListFindsNothing) {
    EXPECT_EQ(lista.DaPorPosicion(0), nullptr);
    EXPECT_EQ(lista.DaPorTextoConcepto(QStringLiteral("E01")), nullptr);
    EXPECT_EQ(lista.DaPorPuntero(5), nullptr);
    EXPECT_EQ(lista.DaTotal(), 0);
}

// With one concept, position 0 is valid, while -1 and 1 fall outside and give null.
TEST_F(Conceptos, PositionsOutsideTheListGiveNone) {
    Anade(QStringLiteral("A"));
    EXPECT_NE(lista.DaPorPosicion(0), nullptr);
    EXPECT_EQ(lista.DaPorPosicion(-1), nullptr);
    EXPECT_EQ(lista.DaPorPosicion(1), nullptr);
}

// The codes include signs, pairs that differ only in case, and the empty code. Each lookup must
// return a concept whose key equals DaClave of the code searched.
TEST_F(Conceptos, LookUpByCodeIgnoresSignsInSortedAndUnsortedLists) {
    const QStringList codigos = {QStringLiteral("P01#"), QStringLiteral("b"),   QStringLiteral("A"),
                                 QStringLiteral("a"),    QStringLiteral("R##"), QStringLiteral("E01"),
                                 QStringLiteral("e01"),  QStringLiteral("")};
    for (const QString& codigo : codigos) {
        Anade(codigo);
    }
    // The same lookups run before and after Ordena, which covers both the unsorted search and the
    // sorted one. "P01" reaches "P01#" only through the key.
    for (const bool ordenar : {false, true}) {
        if (ordenar) {
            lista.Ordena();
        }
        for (const QString& codigo : codigos) {
            const TConcepto* hallado = lista.DaPorTextoConcepto(codigo);
            ASSERT_NE(hallado, nullptr) << codigo.toStdString();
            EXPECT_EQ(hallado->CodigoSin, DaClave(codigo));
        }
        EXPECT_EQ(lista.DaPorTextoConcepto(QStringLiteral("P01"))->Codigo, QStringLiteral("P01#"));
        EXPECT_EQ(lista.DaPorTextoConcepto(QStringLiteral("X")), nullptr);
    }
}

// "##" has the empty key, which must sort first. The remaining keys must be strictly increasing
// under platform::compareText, so "b" and "B#" must not compare equal.
TEST_F(Conceptos, SortFollowsTheKeyOrderWithTheEmptyKeyFirst) {
    for (const char* codigo : {"b", "B#", "a", "##", "A", "c"}) {
        Anade(QString::fromUtf8(codigo));
    }
    lista.Ordena();
    EXPECT_TRUE(lista.DaPorPosicion(0)->CodigoSin.isEmpty());
    for (int i = 1; i < lista.DaTotal(); ++i) {
        EXPECT_LT(
            platform::compareText(lista.DaPorPosicion(i - 1)->CodigoSin, lista.DaPorPosicion(i)->CodigoSin),
            0);
    }
}

// Spanish collation puts ñ after n, so "Año" follows "Anz". The US locale puts it before. Nulo
// empties the list on each pass so only these two concepts are sorted.
TEST_F(Conceptos, SortFollowsTheUsersLocale) {
    const struct {
        const char* locale;
        const char* orden;
    } casos[] = {{"es_ES", "Anz Año"}, {"en_US", "Año Anz"}};
    for (const auto& caso : casos) {
        ScopedLocale locale(caso.locale);
        lista.Nulo();
        Anade(QStringLiteral("Año"));
        Anade(QStringLiteral("Anz#"));
        lista.Ordena();
        EXPECT_EQ(lista.DaPorPosicion(0)->CodigoSin + QLatin1Char(' ') + lista.DaPorPosicion(1)->CodigoSin,
                  QString::fromUtf8(caso.orden))
            << caso.locale;
    }
}

// "E01" and "E01#" share the key "E01". Sorting keeps both, and a lookup by that key may return
// either one.
TEST_F(Conceptos, DuplicateKeysBothStayAndALookUpGivesOne) {
    TConcepto* primero = Anade(QStringLiteral("E01"), QStringLiteral("uno"));
    TConcepto* segundo = Anade(QStringLiteral("E01#"), QStringLiteral("dos"));
    lista.Ordena();
    EXPECT_EQ(lista.DaTotal(), 2);
    const TConcepto* hallado = lista.DaPorTextoConcepto(QStringLiteral("E01"));
    EXPECT_TRUE(hallado == primero || hallado == segundo);
}

// The ids are added out of order (30, 10, 20) and one concept gets none, so the test covers both
// the scan before sorting and the search after it.
TEST_F(Conceptos, LookUpByIdFindsEveryIdAfterSortingAndGivesIdsToThoseWithout) {
    const qint64 ids[] = {30, 10, 20};
    for (const qint64 id : ids) {
        Anade(QStringLiteral("X"))->SetPuntero(id);
    }
    TConcepto* sinId = Anade(QStringLiteral("Y"));
    EXPECT_EQ(lista.DaPorPuntero(20)->Puntero, 20); // found by the scan, unsorted
    lista.OrdenaPuntero();
    // OrdenaPuntero gives an id to Y, which had none. Every id then comes out strictly ascending.
    EXPECT_NE(sinId->Puntero, 0);
    for (int i = 1; i < lista.DaTotal(); ++i) {
        EXPECT_LT(lista.DaPorPosicion(i - 1)->Puntero, lista.DaPorPosicion(i)->Puntero);
    }
    for (const qint64 id : ids) {
        EXPECT_EQ(lista.DaPorPuntero(id)->Puntero, id);
    }
    EXPECT_EQ(lista.DaPorPuntero(sinId->Puntero), sinId);
}

// The first free number follows "C", padded to two digits. Once C01 to C99 are all taken, the next
// code grows to C100.
TEST_F(Conceptos, NuevoConceptoGivesTheFirstFreeCode) {
    EXPECT_EQ(lista.NuevoConcepto(), QStringLiteral("C01"));
    Anade(QStringLiteral("C01"));
    Anade(QStringLiteral("C02"));
    EXPECT_EQ(lista.NuevoConcepto(), QStringLiteral("C03"));
    for (int n = 3; n <= 99; ++n) {
        Anade(QStringLiteral("C%1").arg(n, 2, 10, QLatin1Char('0')));
    }
    EXPECT_EQ(lista.NuevoConcepto(), QStringLiteral("C100"));
}

// Anade with a model returns a new concept, not the model itself, with the fields copied and the
// key derived again.
TEST_F(Conceptos, AnadeCopiesTheGivenConcept) {
    TConcepto modelo;
    modelo.SetCodigo(QStringLiteral("M#"));
    modelo.Precio = 3;
    TConcepto* copia = lista.Anade(&modelo);
    EXPECT_NE(copia, &modelo);
    EXPECT_EQ(copia->CodigoSin, QStringLiteral("M"));
    EXPECT_EQ(copia->Precio, 3);
}

} // namespace
