/*
 * Checks BC3 import end to end. Each case pairs a fixture file with an expected model and runs
 * ImportaBC3_B5D_Excel_Tovrin on a fresh TMedicion. It then compares the returned flag, the error
 * list and the recorded dialogs. After that, CompruebaPresupuesto flattens the model into
 * coefficients, concept lines, a drawn tree, measurement lines and the work-unit list. Several
 * files that differ only in encoding, line ends or declared character set share one expected
 * model, and some of them are written at run time into a temporary folder by Recodifica. Every
 * test runs once under a Spanish and once under an English default locale, set in SetUp and put
 * back to C in TearDown.
 */
#include "budget/CasaEstructuraCapitulos.h"
#include "budget/ListaPartidas.h"
#include "budget/Medicion.h"
#include "platform/CodePage.h"
#include "platform/RecordingMessageService.h"
#include "platform/StringList.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

// Fixtures are looked up in the bc3 folder of the directory named by the MENSURIX_FIXTURES
// environment variable.
QString Ruta(const char* fixture) {
    return QDir(qEnvironmentVariable("MENSURIX_FIXTURES"))
        .filePath(QStringLiteral("bc3/") + QLatin1String(fixture));
}

QString Numero(double valor) {
    // Twelve significant digits in 'g' form drop trailing zeros and tiny float noise, so a price
    // summed from 0.5 x 20 + 1.05 x 60 prints as 73 and matches the expected texts exactly.
    return QString::number(valor, 'g', 12);
}

// One line per node of the subtree, indented by depth: code, number, factor, own quantity,
// rolled-up quantity and price.
void DibujaArbol(TNodo* nodo, int nivel, QStringList& lineas) {
    // Each level adds two spaces, so a child's line starts two spaces further in than its
    // parent's; m and p are the rolled-up DaMedicion and DaPrecio, while f and c are the node's
    // own fields.
    lineas.append(QString(nivel * 2, QLatin1Char(' ')) + nodo->DaCodigo() + QStringLiteral(" n=") +
                  QString::number(nodo->Numero) + QStringLiteral(" f=") + Numero(nodo->Factor) +
                  QStringLiteral(" c=") + Numero(nodo->Cantidad) + QStringLiteral(" m=") +
                  Numero(nodo->DaMedicion()) + QStringLiteral(" p=") + Numero(nodo->DaPrecio()));
    // Children are drawn depth first in Hijos order, so each expected tree is a preorder walk that
    // also checks the order of siblings.
    for (TNodo* hijo : nodo->Hijos) {
        DibujaArbol(hijo, nivel + 1, lineas);
    }
}

// Concepts are taken by list position. Each line joins code, unit, summary, price, date, kind and
// text with bars, so an empty field shows as two bars in a row, like the empty unit in
// 01#||Cimentación.
QStringList DaConceptos(const TMedicion& medicion) {
    QStringList conceptos;
    for (int i = 0; i < medicion.Conceptos.DaTotal(); ++i) {
        const TConcepto* c = medicion.Conceptos.DaPorPosicion(i);
        conceptos.append(
            QStringList{c->Codigo, c->Unidad, c->Resumen, Numero(c->Precio), c->Fecha, c->Tipo, c->Texto.Da()}
                .join(QLatin1Char('|')));
    }
    return conceptos;
}

QStringList DaLineasMedicion(const TMedicion& medicion) {
    QStringList lineas;
    for (int i = 0; i < medicion.Nodos.DaTotal(); ++i) {
        const TNodo* nodo = medicion.Nodos.DaPorPosicion(i);
        // A node without measurement lines adds nothing; lines of several nodes come grouped by
        // node, in the node list's order.
        for (int j = 0; j < nodo->UnidadesMedicion.DaTotal(); ++j) {
            const TUnidadMedicion* l = nodo->UnidadesMedicion.DaPorPosicion(j);
            // The line kind prints as a plain integer; the measured fields go through Numero so
            // values such as 1.5 or 0.8 read back unchanged.
            lineas.append(QStringList{nodo->DaCodigo(), QString::number(l->Tipo), l->Comentario, l->IdBIM,
                                      Numero(l->Unidades), Numero(l->Longitud), Numero(l->Latitud),
                                      Numero(l->Altura)}
                              .join(QLatin1Char('|')));
        }
    }
    return lineas;
}

// One LocalizaPartida query and the measurement expected of the node it finds.
struct TBusqueda {
    const char* casa;               // chapter | sub-chapter | work unit
    std::optional<double> medicion; // of the node found; none when nothing is found
};

// What importing one file must give: the import's return value, the model's contents, the
// searches, the error list the import fills and the messages the recording service sees.
struct TEsperado {
    bool resultado;
    std::vector<double> coeficientes; // CI, GG, BI, BAJA, IVA
    QStringList conceptos;            // in key order
    int nodos;
    QStringList arbol;          // from the root
    QStringList lineasMedicion; // in node order
    QStringList partidas;
    std::vector<TBusqueda> busquedas;
    QStringList errores;
    QStringList dialogos;
};

// Literals are decoded as UTF-8 so that accented texts compare equal with what the import decodes
// from each encoding.
QStringList Textos(std::initializer_list<const char*> textos) {
    QStringList lista;
    for (const char* texto : textos) {
        lista.append(QString::fromUtf8(texto));
    }
    return lista;
}

// The content shared by the fixtures that differ only in encoding and line ends.
const TEsperado& PresupuestoDePruebas() {
    // A function-local static is built once on first use and lives to program end, so TCaso can
    // keep a pointer to it. The prices add up as follows. E01 under 01.01# costs 0.5 x 20 + 1.05 x
    // 60 = 73, so 01.01# is 7.6 x 73 = 554.8. 01# adds 12 x 18.25 for 773.8. 02# is 1200 x 1.2 + 4
    // x 95.5 = 1822. The root is 773.8 + 1822 = 2595.8. E01's 7.6 is 2 x 1.5 x 1.5 x 0.8 + 1 x 2 x
    // 2 x 1, from its two measurement lines.
    static const TEsperado esperado{
        true,
        {3, 13, 6, 0, 21},
        Textos({"01#||Cimentación|0|010124|0|", "01.01#||Zapatas|0|010124|0|", "02#||Estructura|0|010124|0|",
                "E01|m3|Hormigón HA-25 en zapatas|95.5|010124|0|Hormigón para armar HA-25/B/20/IIa en "
                "cimentación, "
                "vertido con cubilote.",
                "E02|m2|Encofrado de madera|18.25|010124|0|", "E03|kg|Acero B 500 S|1.2|010124|0|",
                "MO01|h|Oficial 1ª|20|010124|1|", "MT01|m3|Hormigón HA-25/B/20|60|010124|3|",
                "OBRA##||Edificio de pruebas|0|010124|0|"}),
        10,
        Textos({"OBRA## n=9 f=0 c=0 m=0 p=2595.8", "  01# n=1 f=1 c=1 m=0 p=773.8",
                "    01.01# n=2 f=1 c=1 m=0 p=554.8", "      E01 n=4 f=1 c=10 m=7.6 p=73",
                "        MO01 n=7 f=1 c=0.5 m=0.5 p=20", "        MT01 n=8 f=1 c=1.05 m=1.05 p=60",
                "    E02 n=5 f=1 c=12 m=12 p=18.25", "  02# n=3 f=1 c=1 m=0 p=1822",
                "    E03 n=6 f=1 c=1 m=1200 p=1.2", "    E01 n=10 f=1 c=4 m=4 p=95.5"}),
        Textos(
            {"E01|0|Zapata Z1|2A7|2|1.5|1.5|0.8", "E01|0|Zapata Z2||1|2|2|1", "E03|0|Pilares||0|1200|0|0"}),
        Textos({"01 | 01.01 | E01 | m3 | Hormigón HA-25 en zapatas // Cimentación - Zapatas - Hormigón HA-25 "
                "en zapatas",
                "OBRA | 01 | E02 | m2 | Encofrado de madera // Edificio de pruebas - Cimentación - Encofrado "
                "de madera",
                "OBRA | 02 | E01 | m3 | Hormigón HA-25 en zapatas // Edificio de pruebas - Estructura - "
                "Hormigón "
                "HA-25 en zapatas",
                "OBRA | 02 | E03 | kg | Acero B 500 S // Edificio de pruebas - Estructura - Acero B 500 S"}),
        {{"01|01.01|E01", 7.6},
         {"OBRA|02|E01", 4},
         {"OBRA|01|E02", 12},
         {"01|01.01|e01", std::nullopt},
         {"OBRA|02|E02", std::nullopt},
         {"OBRA|01.01|E01", std::nullopt},
         {"|01#|E02", std::nullopt}},
        {},
        {},
    };
    return esperado;
}

const TEsperado& Rarezas() {
    static const TEsperado esperado{
        false,
        {0, 13, 6, 0, 21},
        Textos({"01#||Capítulo uno|0||0|", "01#||Capítulo uno|0||0|", "02#||Capítulo dos|0||0|",
                "P1|ud|Puerta|150||0|Puerta de paso. Ver también ~C", "p2|m|Rodapié|8.5||0|",
                "P2|m|Rodapié|8.5||0|Rodapié de maderamaciza.", "P3|u|Ventana|300||0|",
                "R##||Obra con rarezas|0||0|"}),
        9,
        // Of the two nodes of the chapter defined twice, the halving meets the second.
        Textos({"R## n=8 f=0 c=0 m=0 p=2428.5", "  01# n=2 f=1 c=1 m=0 p=478.5",
                "    P1 n=4 f=1 c=2 m=2 p=150", "    P2 n=6 f=1 c=20 m=20 p=8.5",
                "    p2 n=5 f=1 c=1 m=1 p=8.5", "  02# n=3 f=1 c=1 m=0 p=1950",
                "    P3 n=7 f=2 c=1 m=3 p=300", "    P1 n=9 f=1 c=1 m=1 p=150", "  01# n=1 f=0 c=0 m=0 p=0"}),
        Textos({"P3|0|Ventana A||3|0|0|0"}),
        Textos({"R | 01 | P1 | ud | Puerta // Obra con rarezas - Capítulo uno - Puerta",
                "R | 01 | p2 | m | Rodapié // Obra con rarezas - Capítulo uno - Rodapié",
                "R | 02 | P1 | ud | Puerta // Obra con rarezas - Capítulo dos - Puerta",
                "R | 02 | P3 | u | Ventana // Obra con rarezas - Capítulo dos - Ventana"}),
        {{"R|01|P1", 2},
         {"R|02|P1", 1},
         {"R|01|P2", 20},
         {"R|01|p2", 1},
         {"R|02|P3", 3},
         {"R|01|X99", std::nullopt}},
        Textos({"Error TMedicion::LeeNodos. Concepto no existente :X99",
                "Error TMedicion::LeeNodos. Nodo base no existente :ZZ#"}),
        Textos({"Error, el nodo debería existir :X99", "Nodo p1 - p2 no existente", "Medición no existente"}),
    };
    return esperado;
}

// The import returns true although each circular decomposition is listed as an error. P1's node
// price is its child P2's 20 rather than P1's own 10, so C1# is 1 x 5 + 3 x 20 = 65, which the
// root repeats.
const TEsperado& Ciclos() {
    static const TEsperado esperado{
        true,
        {0, 0, 0, 0, 0},
        Textos({"C1#||Capítulo 1|0||0|", "P1|u|Partida uno|10||0|", "P2|u|Partida dos|20||0|",
                "R##||Raíz|0||0|", "X1|u|Auxiliar|5||0|"}),
        5,
        Textos({"R## n=4 f=0 c=0 m=0 p=65", "  C1# n=1 f=0 c=0 m=0 p=65", "    X1 n=5 f=1 c=1 m=1 p=5",
                "    P1 n=2 f=1 c=3 m=3 p=20", "      P2 n=3 f=1 c=1 m=1 p=20"}),
        {},
        Textos({"R | C1 | P1 | u | Partida uno // Raíz - Capítulo 1 - Partida uno",
                "R | C1 | X1 | u | Auxiliar // Raíz - Capítulo 1 - Auxiliar"}),
        {{"R|C1|P1", 3}, {"C1|P1|P2", std::nullopt}},
        Textos({"Error TMedicion::LeeNodos. Descomposición circular :P1\\P1",
                "Error TMedicion::LeeNodos. Descomposición circular :P2\\P1",
                "Error TMedicion::LeeNodos. Descomposición circular :X1\\C1#",
                "Error TMedicion::LeeUnidadesMedicion. Descomposición circular :X1\\C1#"}),
        {},
    };
    return esperado;
}

// Writes the UTF-8 fixture's text again in another encoding, with another character-set field.
QString Recodifica(const QTemporaryDir& carpeta, const char* nombre, const QString& juego,
                   const std::function<QByteArray(const QString&)>& codifica) {
    // Every generated file starts from this UTF-8 fixture with its byte order mark.
    QFile original(Ruta("presupuesto-utf8-bom-lf.bc3"));
    // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in functions
    // that return void.
    EXPECT_TRUE(original.open(QIODevice::ReadOnly));
    // sliced(3) drops the three mark bytes, so the mark is not decoded into the text and then
    // encoded again.
    QString texto = QString::fromUtf8(original.readAll().sliced(3));
    // Only a character-set field reading exactly ANSI is rewritten; the rest of the text stays as
    // in the fixture.
    texto.replace(QStringLiteral("|ANSI|"), QLatin1Char('|') + juego + QLatin1Char('|'));
    QFile copia(carpeta.filePath(QLatin1String(nombre)));
    EXPECT_TRUE(copia.open(QIODevice::WriteOnly));
    // The copy is flushed and closed when copia is destroyed, before anyone reads the path this
    // returns.
    copia.write(codifica(texto));
    return copia.fileName();
}

struct TCaso {
    QString fichero;
    const TEsperado* esperado;
};

// The generated files live inside carpeta, so the returned paths stay usable only while the caller
// keeps that folder.
std::vector<TCaso> Casos(const QTemporaryDir& carpeta) {
    std::vector<TCaso> casos{
        {Ruta("presupuesto-cp1252-crlf.bc3"), &PresupuestoDePruebas()},
        {Ruta("presupuesto-utf8-bom-lf.bc3"), &PresupuestoDePruebas()},
        {Ruta("presupuesto-utf16le-cr.bc3"), &PresupuestoDePruebas()},
        {Ruta("presupuesto-cp850-sin-juego.bc3"), &PresupuestoDePruebas()},
        {Ruta("rarezas-lf.bc3"), &Rarezas()},
        {Ruta("ciclos-crlf.bc3"), &Ciclos()},
    };
    // Utf-8 without a BOM that declares "ANSI", as some programs write it.
    casos.push_back({Recodifica(carpeta, "utf8-declara-ansi.bc3", QStringLiteral("ANSI"),
                                [](const QString& t) { return t.toUtf8(); }),
                     &PresupuestoDePruebas()});
    // UTF-16 big-endian is written by hand: the FE FF mark, then each UTF-16 code unit high byte
    // first. The .BC3 and .Bc3 names make the import accept upper and mixed-case extensions too.
    casos.push_back({Recodifica(carpeta, "utf16be.BC3", QStringLiteral("ANSI"),
                                [](const QString& t) {
                                    QByteArray bytes("\xFE\xFF", 2);
                                    for (QChar c : t) {
                                        bytes.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
                                    }
                                    return bytes;
                                }),
                     &PresupuestoDePruebas()});
    // These two files name their code page by number in the character-set field in place of ANSI,
    // and must still give the shared model.
    casos.push_back({Recodifica(carpeta, "cp437.Bc3", QStringLiteral("437"),
                                [](const QString& t) { return platform::codePage437().encode(t); }),
                     &PresupuestoDePruebas()});
    casos.push_back({Recodifica(carpeta, "cp850-declarado.bc3", QStringLiteral("850"),
                                [](const QString& t) { return platform::codePage850().encode(t); }),
                     &PresupuestoDePruebas()});
    return casos;
}

// ASSERT failures here return from this helper only; the calling test goes on with its next case.
void CompruebaPresupuesto(TMedicion& medicion, const TEsperado& esperado) {
    const std::vector<double> coeficientes{medicion.CI, medicion.GG, medicion.BI, medicion.BAJA,
                                           medicion.IVA};
    EXPECT_EQ(coeficientes, esperado.coeficientes);
    EXPECT_EQ(DaConceptos(medicion), esperado.conceptos);
    EXPECT_EQ(medicion.Nodos.DaTotal(), esperado.nodos);
    QStringList arbol;
    TNodo* raiz = medicion.Nodos.DaNodoRaiz();
    // Without a root there is no tree to draw, so the remaining checks of this model are skipped.
    ASSERT_NE(raiz, nullptr);
    DibujaArbol(raiz, 0, arbol);
    EXPECT_EQ(arbol, esperado.arbol);
    EXPECT_EQ(DaLineasMedicion(medicion), esperado.lineasMedicion);
    platform::StringList partidas;
    LlenaListaPartidas(medicion, partidas);
    EXPECT_EQ(partidas.lines(), esperado.partidas);
    for (const TBusqueda& busqueda : esperado.busquedas) {
        TCasaEstructuraCapitulos casa;
        // The search text is assigned whole; the work-unit code it holds is read back from
        // UnidadObra below.
        casa = QString::fromUtf8(busqueda.casa);
        const TNodo* nodo = LocalizaPartida(medicion, casa);
        SCOPED_TRACE(busqueda.casa);
        // Found and expected must agree, and a disagreement ends the remaining searches of this
        // case; the lowercase e01 search shows that codes are matched with their case.
        ASSERT_EQ(nodo != nullptr, busqueda.medicion.has_value());
        if (nodo) {
            // The node found must carry the searched work unit, whose code UnidadObra holds in the
            // system code page.
            EXPECT_EQ(nodo->DaClave(), platform::fromSystemCodePage(casa.UnidadObra));
            EXPECT_DOUBLE_EQ(nodo->DaMedicion(), *busqueda.medicion);
        }
    }
}

// Parameterised by language, so every file is parsed both under Spanish, whose decimal separator
// is a comma, and English, whose separator is a point.
class LecturaBC3 : public testing::TestWithParam<QLocale::Language> {
protected:
    void SetUp() override {
        QLocale::setDefault(
            QLocale(GetParam(), GetParam() == QLocale::Spanish ? QLocale::Spain : QLocale::UnitedStates));
    }
    // Putting back the C locale keeps the chosen language from leaking into later tests.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_P(LecturaBC3, EveryFixtureGivesItsModel) {
    const QTemporaryDir carpeta;
    // One temporary folder serves every case of a run and is removed when the test ends.
    for (const TCaso& caso : Casos(carpeta)) {
        SCOPED_TRACE(caso.fichero.toStdString());
        // A fresh recording service for each file, so messagesShown holds only that import's
        // dialogs.
        platform::RecordingMessageService mensajes;
        TMedicion medicion;
        QStringList errores;
        EXPECT_EQ(medicion.ImportaBC3_B5D_Excel_Tovrin(caso.fichero, errores, nullptr),
                  caso.esperado->resultado);
        // Errors are compared as a whole list, so their order counts as well.
        EXPECT_EQ(errores, caso.esperado->errores);
        EXPECT_EQ(mensajes.messagesShown, caso.esperado->dialogos);
        CompruebaPresupuesto(medicion, *caso.esperado);
    }
}

// The work unit U stands in three chapters and is decomposed only after them. After the sort the
// nodes are C1 C2 C3 M R U, numbered 1 to 6 (positions 0 to 5).
// - Under C1#: the search for U looks at positions 2 and 4, then meets node 6 at 5.
// - Under C2#: it meets node 6 again, which has a parent now, so the place gets a copy, node 7. Its
//   gap: at 2 (C3, M) and at 4 (R, then U at 5) it goes after 4: ... R5 U7 U6.
// - Under C3#: of seven nodes the search looks at 3, then meets node 7 at 5: a copy, node 8. Its
//   gap: at 3 (M, R) and at 5 (U7, U6) it goes after 5: ... R5 U7 U8 U6.
// - U's own record: of eight nodes the search looks at 3, then meets node 7 at 5, the place under
//   C2#, which takes M with yield 2: its price is 2 x 30 = 60, and the other two places keep U's
//   own 100. The root: 1 x 100 + 2 x 60 + 3 x 100 = 520 (560 had the first place taken M).
TEST_P(LecturaBC3, ADecompositionAfterItsPlacesGoesToTheNodeTheSearchMeets) {
    platform::RecordingMessageService mensajes;
    TMedicion medicion;
    QStringList errores;
    ASSERT_TRUE(
        medicion.ImportaBC3_B5D_Excel_Tovrin(Ruta("descomposicion-tardia-crlf.bc3"), errores, nullptr));
    EXPECT_TRUE(errores.isEmpty());
    EXPECT_TRUE(mensajes.messagesShown.isEmpty());
    QStringList nodos; // number, code, parent's number
    for (int i = 0; i < medicion.Nodos.DaTotal(); ++i) {
        const TNodo* nodo = medicion.Nodos.DaPorPosicion(i);
        nodos.append(QString::number(nodo->Numero) + QLatin1Char(' ') + nodo->DaCodigo() + QLatin1Char(' ') +
                     (nodo->Padre ? QString::number(nodo->Padre->Numero) : QStringLiteral("-")));
    }
    // The list order differs from the numbering: the copies 7 and 8 stand before node 6.
    EXPECT_EQ(nodos,
              Textos({"1 C1# 5", "2 C2# 5", "3 C3# 5", "4 M 7", "5 R## -", "7 U 2", "8 U 3", "6 U 1"}));
    const TNodo* conHijos = medicion.Nodos.DaPorPosicion(5);
    ASSERT_EQ(conHijos->Hijos.size(), 1);
    EXPECT_EQ(conHijos->Hijos[0]->Numero, 4);
    EXPECT_EQ(medicion.Nodos.DaNodoRaiz()->DaPrecio(), 520);
}

// The list already holds a line, so matching the expected lines exactly shows that
// GeneraListaBC3_L1 clears the list before filling it.
TEST_P(LecturaBC3, WorkUnitListReadsTheFileIntoTheBudget) {
    platform::RecordingMessageService mensajes;
    TMedicion medicion;
    platform::StringList lista;
    lista.add(QStringLiteral("línea anterior"));
    GeneraListaBC3_L1(Ruta("presupuesto-cp1252-crlf.bc3"), medicion, lista);
    EXPECT_EQ(lista.lines(), PresupuestoDePruebas().partidas);
    // Besides its lines, the list is left sorted and set to ignore duplicates.
    EXPECT_TRUE(lista.sorted());
    EXPECT_TRUE(lista.ignoresDuplicates());
    EXPECT_EQ(medicion.Nodos.DaTotal(), PresupuestoDePruebas().nodos);

    // Reading a file that does not exist empties both the list and the budget loaded by the
    // previous call.
    GeneraListaBC3_L1(Ruta("no-existe.bc3"), medicion, lista);
    EXPECT_EQ(lista.count(), 0);
    EXPECT_EQ(medicion.Nodos.DaTotal(), 0);
}

// Every TEST_P above runs twice, once per language.
INSTANTIATE_TEST_SUITE_P(Locales, LecturaBC3, testing::Values(QLocale::Spanish, QLocale::English));

} // namespace
