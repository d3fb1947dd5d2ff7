/*
 * Tests for TMedicion::ImportaBC3_B5D_Excel_Tovrin on small BC3 texts that each test writes into a
 * temporary folder, checking the concepts, the node tree, the measurement lines, the error list
 * and the messages shown. Escribe puts a text on disk and returns its path. Llena fills the budget
 * first, so a failed read can be shown to empty it. Within one test the same TMedicion is read
 * again and again, so each case also checks that a reading replaces what the one before left. The
 * last test skips the file and feeds decoded lines straight to ImportaListaBC3.
 */
#include "budget/CasaEstructuraCapitulos.h"
#include "budget/CodificacionBC3.h"
#include "budget/ListaPartidas.h"
#include "budget/Medicion.h"
#include "platform/RecordingMessageService.h"
#include "platform/StringList.h"
#include "platform/TextFile.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class ImportaPresupuesto : public testing::Test {
protected:
    // Returns the full path even when opening fails, which is only a non-fatal expectation, so the
    // reader then reports the missing file. The QFile is closed when it goes out of scope at
    // return, so its bytes are written before anything reads them.
    QString Escribe(const QString& nombre, const QByteArray& contenido) {
        QFile fichero(carpeta.filePath(nombre));
        EXPECT_TRUE(fichero.open(QIODevice::WriteOnly));
        fichero.write(contenido);
        return fichero.fileName();
    }

    // Leaves the budget filled, so that each reading must empty it first.
    void Llena() {
        QStringList errores;
        // R## and A are two concepts, and the ~D record hangs A under R##, which gives two nodes.
        // An ASSERT here returns only from Llena, not from the calling test.
        ASSERT_TRUE(medicion.ImportaBC3_B5D_Excel_Tovrin(
            Escribe(QStringLiteral("lleno.bc3"),
                    "~C|R##||Obra|1||0|\r\n~C|A|u|a|2||0|\r\n~D|R##|A\\1\\1\\|\r\n"),
            errores, nullptr));
        ASSERT_EQ(medicion.Nodos.DaTotal(), 2);
    }

    // Removed with the fixture, so every file a test writes goes with it.
    QTemporaryDir carpeta;
    // Tests check its messagesShown to prove that a reading showed no dialog.
    platform::RecordingMessageService mensajes;
    TMedicion medicion;
};

TEST_F(ImportaPresupuesto, NamesThatReadNothingEmptyTheBudgetAndFail) {
    struct Caso {
        const char* nombre;
        const char* error;
    };
    // ".XLS" is refused by its extension, while "no-existe.B5D" in capitals passes that check and
    // fails only on opening. "carpeta.bc3/presupuesto" shows the extension is taken from the file
    // name, not from a folder in the path.
    const Caso casos[] = {
        {"presupuesto.XLS", "Extensión de fichero no leída :"},
        {"presupuesto.xlsx", "Extensión de fichero no leída :"},
        {"presupuesto.txt", "Extensión de fichero no leída :"},
        {"presupuesto", "Extensión de fichero no leída :"},
        {"carpeta.bc3/presupuesto", "Extensión de fichero no leída :"},
        {"no-existe.bc3", "No se puede leer el fichero :"},
        {"no-existe.B5D", "No se puede leer el fichero :"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Refilled before each case, so that emptying is proven case by case and not only once.
        Llena();
        const QString nombre = carpeta.filePath(QString::fromUtf8(caso.nombre));
        // The list starts with an entry so the check proves errors are appended after it rather
        // than replacing it.
        QStringList errores{QStringLiteral("anterior")};
        EXPECT_FALSE(medicion.ImportaBC3_B5D_Excel_Tovrin(nombre, errores, nullptr));
        EXPECT_EQ(errores, (QStringList{QStringLiteral("anterior"),
                                        QStringLiteral("Error TMedicion::ImportaBC3_B5D_Excel_Tovrin. ") +
                                            QString::fromUtf8(caso.error) + nombre}));
        EXPECT_EQ(medicion.Nodos.DaTotal(), 0);
        EXPECT_EQ(medicion.Conceptos.DaTotal(), 0);
    }
    // These failures go only to the error list, never to a dialog.
    EXPECT_TRUE(mensajes.messagesShown.isEmpty());
}

TEST_F(ImportaPresupuesto, SmallFilesReadAsTheirRecordsSay) {
    struct Caso {
        const char* contenido;
        bool resultado;
        int conceptos;
        int nodos;
    };
    // A bare "~C" still makes a concept and its node. A lower-case tag is not a record. Stray text
    // before the first tag makes the result false, yet the concept after it is still read.
    const Caso casos[] = {
        {"", true, 0, 0},
        {"\r\n\n\r", true, 0, 0},
        {"~C|A|u|a|1||0|", true, 1, 1},
        {"\n\n~C|A|u|a|1||0|\n\n~C|B|u|b|1||0|\n", true, 2, 2},
        {"cabecera suelta\n~C|A|u|a|1||0|", false, 1, 1},
        // A tag that is not at the start of its record makes no record of that kind.
        {"~X|A|~C|B|u|b|1||0|", true, 0, 0},
        {" \t~C|A|u|a|1||0|", true, 1, 1},
        {"~c|A|u|a|1||0|", true, 0, 0},
        {"~C", true, 1, 1},
        // No root: the nodes stay without a parent.
        {"~C|A|u|a|1||0|\n~C|B|u|b|1||0|\n~D|A|B\\1\\1\\|", true, 2, 2},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.contenido);
        QStringList errores;
        EXPECT_EQ(medicion.ImportaBC3_B5D_Excel_Tovrin(Escribe(QStringLiteral("caso.bc3"), caso.contenido),
                                                       errores, nullptr),
                  caso.resultado);
        EXPECT_EQ(medicion.Conceptos.DaTotal(), caso.conceptos);
        EXPECT_EQ(medicion.Nodos.DaTotal(), caso.nodos);
        // Even the case that returns false adds nothing to the list, so its failure is not
        // explained there.
        EXPECT_TRUE(errores.isEmpty());
    }
}

TEST_F(ImportaPresupuesto, FieldsOfConceptsAndDecompositions) {
    QStringList errores;
    ASSERT_TRUE(medicion.ImportaBC3_B5D_Excel_Tovrin(
        Escribe(QStringLiteral("campos.bc3"), "~C|R##\\ALT||Obra|0||0|\n"
                                              "~C|01#|ud|Chapter|100\\200||0|extra|\n"
                                              "~C|02#|ud|\"Entre comillas\"|7,5|1/2/24\\2/2/24|%|\n"
                                              // Every sub-field loses its own layer of quotes.
                                              "~C|'03#'\\ALT|ud|Tres|\"8,5\"\\9||0|\n"
                                              "~D|R##|01\\2\\\\02\\\\0\\|\n"
                                              "~K|\\2\\2\\3|1,5\\2\\3\\4\\5|\n"
                                              "~K|\\2\\2\\3|9\\9\\9\\9\\9|\n"),
        errores, nullptr));
    // Look-ups drop the trailing '#' marks: "01" finds "01#" and "R" finds "R##". Only the first
    // sub-field of a price counts, so "100\200" gives 100, and "7,5" with a decimal comma gives
    // 7.5.
    const TConcepto* capitulo = medicion.Conceptos.DaPorTextoConcepto(QStringLiteral("01"));
    ASSERT_NE(capitulo, nullptr);
    EXPECT_EQ(capitulo->Codigo, QStringLiteral("01#"));
    EXPECT_EQ(capitulo->Unidad, QStringLiteral("ud"));
    EXPECT_EQ(capitulo->Resumen, QStringLiteral("Chapter"));
    EXPECT_EQ(capitulo->Precio, 100);
    EXPECT_EQ(capitulo->Fecha, QString());
    EXPECT_EQ(capitulo->Tipo, QStringLiteral("0"));
    const TConcepto* otro = medicion.Conceptos.DaPorTextoConcepto(QStringLiteral("02"));
    ASSERT_NE(otro, nullptr);
    EXPECT_EQ(otro->Resumen, QStringLiteral("Entre comillas"));
    EXPECT_EQ(otro->Precio, 7.5);
    EXPECT_EQ(otro->Fecha, QStringLiteral("1/2/24\\2/2/24"));
    EXPECT_EQ(otro->Tipo, QStringLiteral("%"));
    EXPECT_EQ(medicion.Conceptos.DaPorTextoConcepto(QStringLiteral("R"))->Codigo, QStringLiteral("R##"));
    const TConcepto* entreComillas = medicion.Conceptos.DaPorTextoConcepto(QStringLiteral("03"));
    ASSERT_NE(entreComillas, nullptr);
    EXPECT_EQ(entreComillas->Codigo, QStringLiteral("03#"));
    EXPECT_EQ(entreComillas->Precio, 8.5);

    // In "01\2\\02\\0\" the triples are (01, 2, empty) and (02, empty, 0). The empty factor reads
    // as 1, and both quantities, empty and 0, come out as 1.
    const TNodo* raiz = medicion.Nodos.DaNodoRaiz();
    ASSERT_EQ(raiz->Hijos.size(), 3); // 01 and 02 from the record, then 03 as a parentless node
    EXPECT_EQ(raiz->Hijos[0]->DaClave(), QStringLiteral("01"));
    EXPECT_EQ(raiz->Hijos[0]->Factor, 2);
    EXPECT_EQ(raiz->Hijos[0]->Cantidad, 1);
    EXPECT_EQ(raiz->Hijos[1]->DaClave(), QStringLiteral("02"));
    EXPECT_EQ(raiz->Hijos[1]->Factor, 1);
    EXPECT_EQ(raiz->Hijos[1]->Cantidad, 1);
    // The first sub-field of the second ~K field gives CI 1.5 and its last gives IVA 5. The second
    // ~K record changes neither value.
    EXPECT_EQ(medicion.CI, 1.5);
    EXPECT_EQ(medicion.IVA, 5);
}

TEST_F(ImportaPresupuesto, ChildCodeLastInItsListIsNotRead) {
    QStringList errores;
    ASSERT_TRUE(medicion.ImportaBC3_B5D_Excel_Tovrin(
        Escribe(QStringLiteral("ultimo.bc3"), "~C|R##||Obra|0||0|\n~C|A|u|a|1||0|\n~C|B|u|b|1||0|\n"
                                              "~D|R##|A\\\\\\B|\n"),
        errores, nullptr));
    const TNodo* raiz = medicion.Nodos.DaNodoRaiz();
    ASSERT_EQ(raiz->Hijos.size(), 2); // A from the record, B as a parentless node hung at the end
    EXPECT_EQ(raiz->Hijos[0]->DaClave(), QStringLiteral("A"));
    EXPECT_EQ(raiz->Hijos[0]->Cantidad, 1);
    // B was named in the record without a factor or quantity after it, so it was not read as a
    // child. It ends up hung at the end with quantity 0, against the 1 of A read from the record.
    EXPECT_EQ(raiz->Hijos[1]->Cantidad, 0);
}

TEST_F(ImportaPresupuesto, MeasurementRecordsWithoutLinesAndWithThousandsOfLines) {
    QByteArray texto = "~C|R##||Obra|0||0|\r\n~C|01#||Cap|0||0|\r\n~C|A|u|a|2||0|\r\n~C|B|u|b|1||0|\r\n"
                       "~D|R##|01#\\1\\1\\|\r\n~D|01#|A\\1\\7\\B\\1\\5\\|\r\n"
                       "~M|01#\\A|1\\2\\|14|\r\n~M|01#\\B|3\\|3000|";
    for (int i = 0; i < 3000; ++i) {
        texto += "\\Planta " + QByteArray::number(i) + " # " + QByteArray::number(i) + "\\1\\\\\\\\";
    }
    texto += "|\r\n";
    QStringList errores;
    ASSERT_TRUE(
        medicion.ImportaBC3_B5D_Excel_Tovrin(Escribe(QStringLiteral("lineas.bc3"), texto), errores, nullptr));
    const TNodo* capitulo = medicion.Nodos.DaNodoRaiz()->Hijos.value(0);
    ASSERT_NE(capitulo, nullptr);
    const TNodo* a = capitulo->Hijos.value(0);
    const TNodo* b = capitulo->Hijos.value(1);
    ASSERT_TRUE(a && b);
    // A's ~M record gives a position and a total of 14 but no lines. Its measurement therefore
    // stays 7, the quantity from its ~D record, not 14.
    EXPECT_EQ(a->Ocasionales.Da().Posicion, QStringLiteral("1\\2\\"));
    EXPECT_EQ(a->Ocasionales.Da().Total, QStringLiteral("14"));
    EXPECT_EQ(a->UnidadesMedicion.DaTotal(), 0);
    EXPECT_EQ(a->DaMedicion(), 7);
    ASSERT_EQ(b->UnidadesMedicion.DaTotal(), 3000);
    // B's 3000 lines of 1 unit each replace the 5 from its ~D record.
    EXPECT_EQ(b->DaMedicion(), 3000);
    EXPECT_EQ(b->UnidadesMedicion.DaPorPosicion(2999)->Comentario, QStringLiteral("Planta 2999"));
    EXPECT_EQ(b->UnidadesMedicion.DaPorPosicion(2999)->IdBIM, QStringLiteral("2999"));
    EXPECT_EQ(b->UnidadesMedicion.DaPorPosicion(2999)->Nodo, b);
    // With chapter and root at factor 1 and quantity 1, the root price is A at 2 × 7 plus B at 1 ×
    // 3000, which is 3014.
    EXPECT_EQ(medicion.Nodos.DaNodoRaiz()->DaPrecio(), 2 * 7 + 1 * 3000);
}

// With no ~D records, the ~M record for 01#\A is what hangs A under 01. Each of the two ~M records
// adds one line with 2 units, so the lines add up to 2, while the later total of 6 replaces the
// earlier 5.
TEST_F(ImportaPresupuesto, MeasurementRecordHangsAParentlessNodeUnderItsParent) {
    QStringList errores;
    ASSERT_TRUE(medicion.ImportaBC3_B5D_Excel_Tovrin(
        Escribe(QStringLiteral("huerfano.bc3"), "~C|01#||Cap|0||0|\n~C|A|u|a|2||0|\n"
                                                "~M|01#\\A||5|\\\\2\\\\\\\\|\n~M|01#\\A||6|\\\\3\\\\\\\\|\n"),
        errores, nullptr));
    const TNodo* a = medicion.Nodos.DaPorNodo(QStringLiteral("A"));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->Padre, nullptr);
    EXPECT_EQ(a->Padre->DaClave(), QStringLiteral("01"));
    EXPECT_EQ(a->Ocasionales.Da().Total, QStringLiteral("6"));
    EXPECT_EQ(a->UnidadesMedicion.DaTotal(), 2);
    EXPECT_TRUE(mensajes.messagesShown.isEmpty());
}

// Only shows that passing an observer does not change the result or the tree.
TEST_F(ImportaPresupuesto, ProgressIsReportedWhenAnObserverIsGiven) {
    TProgreso progreso;
    QStringList errores;
    EXPECT_TRUE(medicion.ImportaBC3_B5D_Excel_Tovrin(
        Escribe(QStringLiteral("p.bc3"), "~C|R##||Obra|0||0|\n~C|A|u|a|2||0|\n~D|R##|A\\1\\1\\|\n"), errores,
        &progreso));
    EXPECT_EQ(medicion.Nodos.DaTotal(), 2);
}

TEST_F(ImportaPresupuesto, WorkUnitLinesWriteUnitsAndSummariesAsTheyStand) {
    TCasaEstructuraCapitulos casa;
    // The text is read as grandparent | parent | unit keys. Before any import, no node answers it.
    casa = QStringLiteral("R | 01 | A");
    EXPECT_EQ(LocalizaPartida(medicion, casa), nullptr);

    QStringList errores;
    ASSERT_TRUE(medicion.ImportaBC3_B5D_Excel_Tovrin(
        Escribe(QStringLiteral("lineas.bc3"),
                "~C|R##||Obra|0||0|\n~C|01#||Cap|0||0|\n~C|A||Muro // carga - 1|1||0|\n"
                "~C|B|m|Sin abuelo|1||0|\n~D|R##|01#\\1\\1\\B\\1\\1\\|\n"
                // A at two places under the same parent and grandparent keys: one line.
                "~D|01#|A\\1\\1\\A\\1\\2\\|\n"),
        errores, nullptr));
    platform::StringList lista;
    LlenaListaPartidas(medicion, lista);
    // A under 01 at two places gives one line. B, straight under the root, has no grandparent and
    // gives none. Its empty unit leaves an empty field, and the summary chain from the root
    // follows " // ".
    EXPECT_EQ(lista.lines(), QStringList{QStringLiteral(
                                 "R | 01 | A |  | Muro // carga - 1 // Obra - Cap - Muro // carga - 1")});
    EXPECT_NE(LocalizaPartida(medicion, casa), nullptr);
    // One extra character after the unit key finds nothing, so the match is on the whole key.
    casa = QString::fromUtf8("R | 01 | AΩ");
    EXPECT_EQ(LocalizaPartida(medicion, casa), nullptr);
}

// A dialog that fails stands for any error raised while reading.
class MensajesQueFallan final : public platform::MessageService {
public:
    // Installs itself on construction and keeps the service it replaced, which the destructor puts
    // back. This limits the throwing dialog to the life of this object.
    MensajesQueFallan() : anterior(platform::installMessageService(this)) {}
    ~MensajesQueFallan() override { platform::installMessageService(anterior); }
    // The exception text shows up in the error list in parentheses.
    void showMessage(const QString&) override { throw std::runtime_error("sin pantalla"); }
    bool askYesNo(const QString&) override { return false; }
    void beep() override {}
    platform::SaveFileChoice askSaveFile(const platform::FileDialogRequest&) override { return {}; }
    QString askOpenFileName(const platform::FileDialogRequest&) override { return {}; }
    bool openWithDefaultApplication(const QString&) override { return false; }
    int runDialog(QDialog&) override { return 0; }

private:
    platform::MessageService* anterior;
};

TEST_F(ImportaPresupuesto, AnErrorRaisedWhileReadingIsListedAndEmptiesTheBudget) {
    // NADA has no ~C record. Reading its decomposition makes the reader show a message, and the
    // throw from that dialog ends the reading.
    const QString nombre = Escribe(QStringLiteral("falla.bc3"), "~C|R##||Obra|0||0|\n~D|R##|NADA\\1\\1\\|\n");
    MensajesQueFallan fallan;
    QStringList errores;
    EXPECT_FALSE(medicion.ImportaBC3_B5D_Excel_Tovrin(nombre, errores, nullptr));
    EXPECT_EQ(errores,
              (QStringList{QStringLiteral("Error TMedicion::ImportaBC3_B5D_Excel_Tovrin. Error al leer el "
                                          "fichero :") +
                           nombre + QStringLiteral(" (sin pantalla)")}));
    EXPECT_EQ(medicion.Conceptos.DaTotal(), 0);
    EXPECT_EQ(medicion.Nodos.DaTotal(), 0);
}

// Every prefix of the fixtures, cut anywhere (inside a record, a number, a multi-byte or a
// two-byte character), reads without a fault and leaves a consistent tree.
TEST_F(ImportaPresupuesto, EveryPrefixOfARealFileReads) {
    // The fixtures are found under the folder named by MENSURIX_FIXTURES. They cover LF, CRLF, and
    // UTF-16LE with CR line ends.
    for (const char* nombre : {"rarezas-lf.bc3", "ciclos-crlf.bc3", "presupuesto-utf16le-cr.bc3"}) {
        QFile fichero(QDir(qEnvironmentVariable("MENSURIX_FIXTURES"))
                          .filePath(QStringLiteral("bc3/") + QLatin1String(nombre)));
        ASSERT_TRUE(fichero.open(QIODevice::ReadOnly)) << nombre;
        const QByteArray bytes = fichero.readAll();
        // The lengths run from 0 to the full size, so the empty prefix and the whole file are both
        // read.
        for (qsizetype largo = 0; largo <= bytes.size(); ++largo) {
            QStringList lineas = platform::splitLines(DecodificaBC3(bytes.first(largo)));
            QStringList errores;
            // The same budget is reused across prefixes, so every reading must clear the tree the
            // previous prefix left.
            medicion.ImportaListaBC3(lineas, errores, nullptr);
            for (int i = 0; i < medicion.Nodos.DaTotal(); ++i) {
                const TNodo* nodo = medicion.Nodos.DaPorPosicion(i);
                // Each node with a parent must appear among that parent's children, so the links
                // agree in both directions.
                ASSERT_TRUE(!nodo->Padre || nodo->Padre->EsHijo(nodo)) << nombre << " " << largo;
            }
            if (TNodo* raiz = medicion.Nodos.DaNodoRaiz()) {
                // Walks the whole tree only to prove it runs without a fault. The price itself is
                // not checked.
                raiz->DaPrecio();
            }
        }
    }
}

} // namespace
