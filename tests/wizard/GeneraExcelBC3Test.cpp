/*
 * Tests the report writer TGeneraExcelBC3. Each test builds a document of relations, has it
 * written as an .xlsm workbook, reads the workbook back as JSON through LeeLibros and checks
 * cells, formats, sheets, pictures, buttons and macros. The suite shares one temporary folder. It
 * holds the template, extracted in SetUp only while the file is missing, and every report written.
 * InformeCompleto writes the seven-relation document once and keeps the workbook, the template and
 * the main sheet in static members that all of its tests read. The remaining tests build their own
 * documents: empty, all annulled, an oversized picture, overlong summaries and a failing save,
 * plus direct calls to the picture and template functions.
 */
#include "wizard/GeneraExcelBC3.h"

#include "budget/Mensajes.h"
#include "platform/RecordingMessageService.h"
#include "platform/Resource.h"
#include "tests/support/QtPrinters.h"
#include "tests/wizard/DocumentoDePrueba.h"
#include "tests/wizard/LibroLeido.h"
#include "tests/workbook/OverlongTexts.h"
#include "wizard/EstructuraCompletaCasaCapitulo.h"
#include "wizard/TextoErrorLibro.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <limits>
#include <memory>

namespace {

using namespace Qt::StringLiterals;
using platform::GraphicClass;

// Written into A1, and the title the InformeCompleto tests expect there.
const QString Titulo = QStringLiteral("edificio.ifc");
// Row 2 as expected, columns A to M in order. No annul column appears among them.
const QStringList Cabeceras{QStringLiteral("BC3"),
                            QStringLiteral("IFC"),
                            QStringLiteral("Texto resumen"),
                            QStringLiteral("Unidades"),
                            QStringLiteral("Medición BC3"),
                            QStringLiteral("Medición IFC"),
                            QStringLiteral("Medición usuario"),
                            QStringLiteral("Densidad"),
                            QStringLiteral("Peso kg"),
                            QStringLiteral("Aprobado"),
                            QStringLiteral("Precio unitario"),
                            QStringLiteral("Unidades IFC"),
                            QStringLiteral("Imagen")};
// Columns A to M. Several checks read Columnas + 1 cells so that any stray value in column N fails
// them.
constexpr int Columnas = 13;
// EMUs per pixel at 96 dpi, used to turn a picture's pixel size into its drawing extent: 40 px
// gives 381000.
constexpr int PixelesEMU = 9525;

// Spells an expected number the same way TextoValor spells the values read back. A float argument
// is widened to double first, so Numero(0.1f) stands for the float's exact value rather than 0.1.
QString Numero(double valor) {
    return TextoValor(QJsonValue(valor));
}

// Sets both the picture's graphic class and the relation's Tipo, which default to a bitmap. The
// report tests vary the two together.
void PonFoto(TCasaCapitulo& casa, const QImage& imagen, GraphicClass clase = GraphicClass::Bitmap,
             int tipo = TImagen::Bitmap) {
    casa.Imagen.Picture.setGraphic(clase, imagen);
    casa.Imagen.Tipo = tipo;
}

// A solid RGB32 picture; only its size matters to the checks.
QImage Foto(int ancho, int alto) {
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    imagen.fill(QColor(30, 90, 160));
    return imagen;
}

// Seven relations in an order that puts every kind of row between photo rows:
//   row 3  E01, matched, approved, photo 40 x 30 (Hoja2); a summary with characters XML must
//          escape, a tab, a line break, a bell and a non-character
//          E02 annulled, with a photo: no row, no sheet
//   row 4  E03, budget only, a density that is not a number: no density, no weight
//   row 5  E09, model only, a bitmap photo with no pixels
//   row 6  E04, a photo of the PNG kind
//   row 7  E05, approved, photo 17 x 9 (Hoja3)
//   row 8  E06, an infinite model quantity: no quantity, no weight; photo 64 x 48 (Hoja4)
std::unique_ptr<TEstructuraCompletaCasaCapitulo> DocumentoCompleto() {
    auto completo = std::make_unique<TEstructuraCompletaCasaCapitulo>();
    TEstructuraCompletaCasaCapitulo& documento = *completo;
    TCasaCapitulo& e01 = AnadeCasa(documento, "01|01.01|E01", "01|01.01|E01");
    // Row 3 is expected to keep the <, &, quotes, tab and line feed, to write the carriage return
    // as _x000D_, and to drop the bell and U+FFFF.
    e01.ResumenBC3 = QStringLiteral("Hormigón <HA-25> & \"armado\"\tcon\r\nsalto\a\uFFFF");
    e01.Unidades = QStringLiteral("m3");
    e01.MedicionBC3 = 0.1f;
    e01.MedicionIFC = 12.3f;
    e01.MedicionUsuario = 11.75f;
    // With density 2.5 and model quantity 12.3, the expected weight is 2.5f * 12.3f, the product
    // of these two fields.
    e01.Densidad = 2.5f;
    e01.PrecioBC3 = 100.3f;
    e01.EntidadesIFC = 3;
    e01.Aprobado = true;
    PonFoto(e01, Foto(40, 30));

    TCasaCapitulo& e02 = AnadeCasa(documento, "01|01.01|E02", "01|01.01|E02");
    // Annulled, so the report gives it neither a row nor a sheet. Its photo takes no Hoja name,
    // which lets E05's photo become Hoja3.
    e02.Anulado = true;
    PonFoto(e02, Foto(20, 20));

    TCasaCapitulo& e03 = AnadeCasa(documento, "01|01.01|E03", "");
    e03.Unidades = QStringLiteral("m2");
    e03.MedicionBC3 = 123456.789f;
    e03.MedicionIFC = 7;
    // A NaN density leaves row 4 without density and without weight, while its other numbers still
    // appear.
    e03.Densidad = std::numeric_limits<float>::quiet_NaN();

    // A bitmap with no pixels: row 5 gets no link and no sheet.
    PonFoto(AnadeCasa(documento, "", "01|01.02|E09"), QImage());
    // A PNG-kind photo: row 6 is likewise expected without a link or a sheet.
    PonFoto(AnadeCasa(documento, "01|01.01|E04", ""), Foto(5, 5), GraphicClass::Png, TImagen::PNG);

    TCasaCapitulo& e05 = AnadeCasa(documento, "01|01.01|E05", "01|01.01|E05");
    e05.Aprobado = true;
    PonFoto(e05, Foto(17, 9));

    TCasaCapitulo& e06 = AnadeCasa(documento, "01|01.01|E06", "01|01.01|E06");
    // An infinite model quantity leaves both that cell and the weight of row 8 empty, while
    // density 2 still shows.
    e06.MedicionIFC = std::numeric_limits<float>::infinity();
    e06.Densidad = 2;
    PonFoto(e06, Foto(64, 48));
    return completo;
}

// Reports written into a folder of the suite's own, beside the template they are compared with.
// Nothing here asserts outside a test, where a failure would pass for a skipped test.
class Informe : public ::testing::Test {
protected:
    // The folder lives from before the first test of the suite to after the last, so the template
    // and the cached workbook persist across tests.
    static void SetUpTestSuite() { carpeta = new QTemporaryDir; }
    static void TearDownTestSuite() { delete carpeta; }
    void SetUp() override {
        // Only the first test to run extracts the template; later tests find the file already in
        // place.
        if (!QFile::exists(Plantilla())) {
            ASSERT_TRUE(TGeneraExcelBC3::ExtraePlantilla(QStringLiteral("PLANTILLA_EXCEL"), Plantilla()));
        }
    }

    static QString Ruta(const QString& nombre) { return carpeta->filePath(nombre); }
    static QString Plantilla() { return Ruta(QStringLiteral("plantilla.xlsm")); }
    // Writes the report of the document, which shows nothing, and reads it back together with the
    // template.
    static QJsonArray EscribeYLee(const TEstructuraCompletaCasaCapitulo& documento, const QString& titulo,
                                  const QString& nombre) {
        // Genera runs while registro is alive. It must succeed and show nothing; a message here
        // would mean the writer reported a problem.
        const QString fichero = Ruta(nombre);
        const platform::RecordingMessageService registro;
        EXPECT_TRUE(TGeneraExcelBC3().Genera(fichero, titulo, documento));
        EXPECT_EQ(registro.messagesShown, QStringList());
        // The result holds two entries, the report first and then the template.
        return LeeLibros({fichero, Plantilla()});
    }

    static QTemporaryDir* carpeta;
    // Captures messages for tests that call Genera directly, as the failing-save test does.
    platform::RecordingMessageService mensajes;
};
QTemporaryDir* Informe::carpeta = nullptr;

// The report of DocumentoCompleto, written and read once for the tests that look at it.
class InformeCompleto : public Informe {
protected:
    void SetUp() override {
        // Stops before writing anything if the template could not be extracted.
        ASSERT_NO_FATAL_FAILURE(Informe::SetUp());
        // The workbook is written only while libro is still empty. If the read-back fails the size
        // check, libro stays empty and the next test tries again.
        if (libro.isEmpty()) {
            const QJsonArray leidos =
                EscribeYLee(*DocumentoCompleto(), Titulo, QStringLiteral("completo.xlsm"));
            ASSERT_EQ(leidos.size(), 2);
            libro = leidos[0].toObject();
            plantilla = leidos[1].toObject();
            principal = libro[u"sheet"][u"Principal"].toObject();
        }
    }
    // Looks a cell up by its A1 name. A missing cell gives an empty object, so its fields read as
    // empty or false.
    static QJsonObject Celda(const QString& nombre) { return principal[u"cells"][nombre].toObject(); }

    static inline QJsonObject libro;
    static inline QJsonObject plantilla;
    static inline QJsonObject principal;
};

TEST_F(InformeCompleto, SheetsInOrderWithThePrincipalOneActive) {
    EXPECT_EQ(libro[u"sheets"].toVariant().toStringList(),
              (QStringList{QStringLiteral("Principal"), QStringLiteral("Hoja2"), QStringLiteral("Hoja3"),
                           QStringLiteral("Hoja4")}));
    EXPECT_EQ(libro[u"active"].toString(), QStringLiteral("Principal"));
}

TEST_F(InformeCompleto, TitleAndHeadersWithoutTheAnnulColumn) {
    EXPECT_EQ(Celda(QStringLiteral("A1"))[u"value"].toString(), Titulo);
    EXPECT_TRUE(Celda(QStringLiteral("A1"))[u"bold"].toBool());
    // The title spans all 13 columns.
    EXPECT_EQ(principal[u"merged"].toVariant().toStringList(), QStringList{QStringLiteral("A1:M1")});
    // The empty extra cell shows that the header row ends at column M.
    EXPECT_EQ(ValoresFila(principal, 2, Columnas + 1), Cabeceras + QStringList{QString()});
}

// One row per relation that is not annulled, from row 3 on, the numbers exactly the relations'
// floats and every number that is not finite an empty cell.
TEST_F(InformeCompleto, RowsOfTheRelationsThatAreNotAnnulled) {
    const QString si = QStringLiteral("SI");
    const QString imagen = QStringLiteral("Imagen");
    const QList<QStringList> filas{
        {QStringLiteral("01 | 01.01 | E01"), QStringLiteral("01 | 01.01 | E01"),
         QStringLiteral("Hormigón <HA-25> & \"armado\"\tcon_x000D_\nsalto"), QStringLiteral("m3"),
         Numero(0.1f), Numero(12.3f), Numero(11.75f), Numero(2.5f), Numero(2.5f * 12.3f), si, Numero(100.3f),
         Numero(3), imagen},
        {QStringLiteral("01 | 01.01 | E03"), QString(), QString(), QStringLiteral("m2"), Numero(123456.789f),
         Numero(7), Numero(0), QString(), QString(), QString(), Numero(0), Numero(0), QString()},
        {QString(), QStringLiteral("01 | 01.02 | E09"), QString(), QString(), Numero(0), Numero(0), Numero(0),
         Numero(0), Numero(0), QString(), Numero(0), Numero(0), QString()},
        {QStringLiteral("01 | 01.01 | E04"), QString(), QString(), QString(), Numero(0), Numero(0), Numero(0),
         Numero(0), Numero(0), QString(), Numero(0), Numero(0), QString()},
        {QStringLiteral("01 | 01.01 | E05"), QStringLiteral("01 | 01.01 | E05"), QString(), QString(),
         Numero(0), Numero(0), Numero(0), Numero(0), Numero(0), si, Numero(0), Numero(0), imagen},
        {QStringLiteral("01 | 01.01 | E06"), QStringLiteral("01 | 01.01 | E06"), QString(), QString(),
         Numero(0), QString(), Numero(0), Numero(2), QString(), QString(), Numero(0), Numero(0), imagen},
    };
    // Rows start at 3, directly under the headers, one per relation in document order with E02
    // left out.
    for (int i = 0; i < filas.size(); ++i)
        EXPECT_EQ(ValoresFila(principal, i + 3, Columnas + 1), filas[i] + QStringList{QString()})
            << "row " << i + 3;
    // Row 9 is empty, so exactly six data rows were written.
    EXPECT_EQ(ValoresFila(principal, 9, Columnas), QStringList(Columnas, QString()));
}

TEST_F(InformeCompleto, LinksLeadToA1OfTheirPhotoSheets) {
    // Only rows 3, 7 and 8 link, the rows whose photos are non-empty bitmaps. Their sheets are
    // numbered in that same order.
    const QJsonObject enlaces{{QStringLiteral("M3"), QStringLiteral("'Hoja2'!A1")},
                              {QStringLiteral("M7"), QStringLiteral("'Hoja3'!A1")},
                              {QStringLiteral("M8"), QStringLiteral("'Hoja4'!A1")}};
    EXPECT_EQ(principal[u"links"].toObject(), enlaces);
    EXPECT_EQ(Celda(QStringLiteral("M3"))[u"style"].toString(), QStringLiteral("Hyperlink"));
}

// Row 3 keeps the template's formats, moved left past the deleted column; every later row takes
// them, the link cell's included, and the row's height.
TEST_F(InformeCompleto, RowsTakeTheFormatsAndHeightOfTheFirstOne) {
    // Iterating a QByteArray covers its eight letters but not the terminator, so J and A are
    // checked apart on the next lines.
    for (const char letra : QByteArrayLiteral("DEFGHIKL"))
        EXPECT_EQ(Celda(QLatin1Char(letra) + QStringLiteral("3"))[u"numberFormat"].toString(),
                  QStringLiteral("#,##0.00"))
            << letra;
    EXPECT_EQ(Celda(QStringLiteral("J3"))[u"horizontal"].toString(), QStringLiteral("center"));
    EXPECT_EQ(Celda(QStringLiteral("A3"))[u"numberFormat"].toString(), QStringLiteral("General"));
    QJsonObject alturas;
    // Rows 4 to 8 each take row 3's style ids. The heights map must contain exactly these rows at
    // 15, so no other row is given a height.
    for (int fila = 4; fila <= 8; ++fila) {
        alturas.insert(QString::number(fila), 15);
        for (int columna = 0; columna < Columnas; ++columna) {
            // Column letters A to M for indexes 0 to 12.
            const QString letra = QChar(u'A' + columna);
            EXPECT_EQ(Celda(letra + QString::number(fila))[u"styleId"],
                      Celda(letra + QStringLiteral("3"))[u"styleId"])
                << letra.toStdString() << fila;
        }
    }
    EXPECT_EQ(principal[u"heights"].toObject(), alturas);
}

TEST_F(InformeCompleto, ColumnWidthsMovedLeftWithTheirColumns) {
    // The expected map has no entry for D.
    const QJsonObject anchos{{u"A"_s, 14},          {u"B"_s, 24},          {u"C"_s, 48.28515625},
                             {u"E"_s, 13.85546875}, {u"F"_s, 15.28515625}, {u"G"_s, 18.28515625},
                             {u"H"_s, 14.42578125}, {u"I"_s, 15.140625},   {u"J"_s, 14},
                             {u"K"_s, 18.7109375},  {u"L"_s, 18.140625},   {u"M"_s, 22.28515625}};
    EXPECT_EQ(principal[u"widths"].toObject(), anchos);
}

// Each photo sheet: the picture as a PNG at its size, at C2, not moving with the cells, and the
// button back to the main sheet.
TEST_F(InformeCompleto, PhotoSheetsHoldThePictureAndTheButtonBack) {
    const struct {
        const char16_t* hoja;
        int ancho;
        int alto;
    } casos[] = {{u"Hoja2", 40, 30}, {u"Hoja3", 17, 9}, {u"Hoja4", 64, 48}};
    for (const auto& caso : casos) {
        const QString nombre = QString::fromUtf16(caso.hoja);
        const QJsonObject hoja = libro[u"sheet"][nombre].toObject();
        const QJsonObject imagen{{u"name"_s, u"Picture 1"_s},
                                 {u"editAs"_s, u"absolute"_s},
                                 {u"from"_s, QJsonArray{2, 0, 1, 0}},
                                 {u"extent"_s, QJsonArray{caso.ancho * PixelesEMU, caso.alto * PixelesEMU}},
                                 {u"format"_s, u"PNG"_s},
                                 {u"size"_s, QJsonArray{caso.ancho, caso.alto}}};
        EXPECT_EQ(hoja[u"pictures"].toArray(), QJsonArray{imagen}) << nombre.toStdString();
        EXPECT_EQ(hoja[u"openpyxlImages"].toInt(), 1);
        // Each button is named after the digits that follow "Hoja", so Hoja2 gives "Button 2".
        const QJsonObject boton{{u"name"_s, u"Button "_s + nombre.mid(4)},
                                {u"kind"_s, u"Button"_s},
                                {u"caption"_s, u"Volver"_s},
                                {u"macro"_s, u"[0]!Volver"_s},
                                {u"anchor"_s, u"0, 2, 0, 1, 1, 38, 1, 13"_s}};
        EXPECT_EQ(hoja[u"buttons"].toArray(), QJsonArray{boton}) << nombre.toStdString();
    }
}

TEST_F(InformeCompleto, MacroProjectIsTheTemplatesOwn) {
    // The macro project must match the template's byte for byte, and the return macro the buttons
    // call must be present.
    EXPECT_EQ(libro[u"vbaProject"], plantilla[u"vbaProject"]);
    EXPECT_TRUE(libro[u"modules"][u"Module1"].toString().contains(QStringLiteral("Sub Volver()")));
}

// LibreOffice, headless with a profile of its own, converts the report; the module and the
// buttons bound to it come through.
TEST_F(InformeCompleto, LibreOfficeConvertsItKeepingTheMacroAndTheButtons) {
    // An empty string means the conversion succeeded; otherwise the string gives the reason.
    const QString fallo = test_support::convertWithLibreOffice({Ruta(QStringLiteral("completo.xlsm"))},
                                                               QStringLiteral("ods"), carpeta->path());
    ASSERT_TRUE(fallo.isEmpty()) << fallo.toStdString();
    // The script prints nothing when the converted file passes its checks on the three photo
    // sheets.
    const QString comprobacion = test_support::runPython(
        {QStringLiteral(MENSURIX_TESTS "/workbook/ods_test.py"), Ruta(QStringLiteral("completo.ods")),
         QStringLiteral("Hoja2"), QStringLiteral("Hoja3"), QStringLiteral("Hoja4")});
    EXPECT_TRUE(comprobacion.isEmpty()) << comprobacion.toStdString();
}

// Documents that give no data row: the main sheet alone, its title (an empty one keeps A1's
// format) and headers.
TEST_F(Informe, NoRowsWithoutRelationsOrWhenAllAreAnnulled) {
    TEstructuraCompletaCasaCapitulo anuladas;
    // Photos on annulled relations must still produce no photo sheets.
    for (const char* codigo : {"E01", "E02"}) {
        TCasaCapitulo& casa = AnadeCasa(anuladas, codigo, "");
        casa.Anulado = true;
        PonFoto(casa, Foto(8, 8));
    }
    const TEstructuraCompletaCasaCapitulo vacio;
    const struct {
        const char* caso;
        const TEstructuraCompletaCasaCapitulo* documento;
        QString titulo;
    } casos[] = {{"sin relaciones", &vacio, Titulo}, {"todas anuladas", &anuladas, {}}};
    for (const auto& caso : casos) {
        const QJsonObject libro =
            EscribeYLee(*caso.documento, caso.titulo, QStringLiteral("vacio.xlsm"))[0].toObject();
        const QJsonObject principal = libro[u"sheet"][u"Principal"].toObject();
        EXPECT_EQ(libro[u"sheets"].toVariant().toStringList(), QStringList{QStringLiteral("Principal")})
            << caso.caso;
        const QJsonObject a1 = principal[u"cells"][u"A1"].toObject();
        EXPECT_EQ(TextoValor(a1[u"value"]), caso.titulo) << caso.caso;
        EXPECT_TRUE(a1[u"bold"].toBool()) << caso.caso;
        EXPECT_EQ(ValoresFila(principal, 2, Columnas), Cabeceras) << caso.caso;
        // No data row at all: row 3 is empty across every column.
        EXPECT_EQ(ValoresFila(principal, 3, Columnas), QStringList(Columnas, QString())) << caso.caso;
        EXPECT_TRUE(principal[u"links"].toObject().isEmpty()) << caso.caso;
    }
}

// A photo too large for the picture reader: its sheet keeps the button and gets no picture, its
// row no link, and the rows and photos after it come as usual.
TEST_F(Informe, APictureThatCannotGoInLeavesTheRestOfTheReport) {
    TEstructuraCompletaCasaCapitulo documento;
    // Too large for the picture reader. Its sheet Hoja2 must still exist, keeping the numbering,
    // so the next photo goes to Hoja3 and is linked from M4.
    QImage enorme(32768, 8193, QImage::Format_Mono);
    enorme.fill(1);
    PonFoto(AnadeCasa(documento, "01|01|E01", ""), enorme);
    PonFoto(AnadeCasa(documento, "01|01|E02", ""), Foto(10, 10));
    AnadeCasa(documento, "01|01|E03", "");

    const QJsonObject libro = EscribeYLee(documento, Titulo, QStringLiteral("fallida.xlsm"))[0].toObject();
    EXPECT_EQ(libro[u"sheets"].toVariant().toStringList(),
              (QStringList{QStringLiteral("Principal"), QStringLiteral("Hoja2"), QStringLiteral("Hoja3")}));
    const QJsonObject hoja2 = libro[u"sheet"][u"Hoja2"].toObject();
    EXPECT_TRUE(hoja2[u"pictures"].toArray().isEmpty());
    EXPECT_EQ(hoja2[u"buttons"][0][u"name"].toString(), QStringLiteral("Button 2"));
    EXPECT_EQ(libro[u"sheet"][u"Hoja3"][u"pictures"].toArray().size(), 1);
    const QJsonObject principal = libro[u"sheet"][u"Principal"].toObject();
    EXPECT_EQ(principal[u"links"].toObject(),
              (QJsonObject{{QStringLiteral("M4"), QStringLiteral("'Hoja3'!A1")}}));
    QStringList codigos;
    // The first column of rows 3 to 5 shows every relation still written in order after the failed
    // picture.
    for (int fila = 3; fila <= 5; ++fila)
        codigos.append(ValoresFila(principal, fila, 1));
    EXPECT_EQ(codigos, (QStringList{QStringLiteral("01 | 01 | E01"), QStringLiteral("01 | 01 | E02"),
                                    QStringLiteral("01 | 01 | E03")}));
}

// A summary longer than a cell holds is cut to fit, so that the report opens as written and not
// as a damaged file.
TEST_F(Informe, SummariesLongerThanACellHoldsAreCutToFit) {
    const QList<workbook_tests::OverlongText> casos = workbook_tests::overlongTexts();
    TEstructuraCompletaCasaCapitulo documento;
    for (const workbook_tests::OverlongText& caso : casos)
        AnadeCasa(documento, caso.name, "").ResumenBC3 = caso.text;

    const QJsonObject principal =
        EscribeYLee(documento, Titulo, QStringLiteral("largo.xlsm"))[0][u"sheet"][u"Principal"].toObject();
    // Column C, index 2, of each row must hold the cut text given by the case's kept value.
    for (int i = 0; i < casos.size(); ++i)
        EXPECT_EQ(ValoresFila(principal, i + 3, 3)[2], casos[i].kept) << casos[i].name;
}

TEST_F(Informe, ASaveThatFailsShowsWhyAndWritesNothing) {
    // The folders on this path do not exist, so the save cannot succeed.
    const QString fichero = Ruta(QStringLiteral("no/existe/informe.xlsm"));
    EXPECT_FALSE(TGeneraExcelBC3().Genera(fichero, Titulo, *DocumentoCompleto()));
    // Exactly one message, naming the file and the not-writable error.
    EXPECT_EQ(mensajes.messagesShown,
              QStringList{DaTextoErrorLibro(fichero, workbook::Error::FileNotWritable)});
    EXPECT_FALSE(QFile::exists(fichero));
}

TEST_F(Informe, ThePictureOfTheTemporaryFolder) {
    // CreaImagen reads the picture from this temporary file. The test first shows that it fails
    // while the file is missing.
    const QString png = NombreTemporal(QStringLiteral("a.png"));
    TGeneraExcelBC3 informe;
    ASSERT_TRUE(informe.CreateFileW());
    EXPECT_FALSE(informe.CreaImagen(1)) << "no picture file yet";
    ASSERT_TRUE(Foto(12, 7).save(png));
    EXPECT_FALSE(informe.CreaImagen(2)) << "no sheet 2";
    EXPECT_TRUE(informe.CreaImagen(1));
    // Removed again, so the missing-file check holds the next time this test runs.
    QFile::remove(png);
    const QString fichero = Ruta(QStringLiteral("imagen.xlsm"));
    // The picture placed on sheet 1 comes back from the saved Principal sheet at its pixel size.
    ASSERT_TRUE(informe.Graba(fichero));
    const QJsonArray imagenes = LeeLibro(fichero)[u"sheet"][u"Principal"][u"pictures"].toArray();
    ASSERT_EQ(imagenes.size(), 1);
    EXPECT_EQ(imagenes[0][u"size"].toArray(), (QJsonArray{12, 7}));
}

TEST(ExtraePlantilla, WritesTheCompiledInBytesOrNothing) {
    const QTemporaryDir carpeta;
    const QString fichero = carpeta.filePath(QStringLiteral("plantilla.xlsm"));
    ASSERT_TRUE(QFile(fichero).open(QIODevice::WriteOnly));
    // An unknown resource returns false and leaves an existing destination file untouched, still
    // with size 0.
    EXPECT_FALSE(TGeneraExcelBC3::ExtraePlantilla(QStringLiteral("NO_EXISTE"), fichero));
    EXPECT_EQ(QFile(fichero).size(), 0) << "the earlier file stays as it was";
    // It also creates no file where none existed.
    EXPECT_FALSE(
        TGeneraExcelBC3::ExtraePlantilla(QStringLiteral("NO_EXISTE"), carpeta.filePath(QStringLiteral("b"))));
    EXPECT_FALSE(QFile::exists(carpeta.filePath(QStringLiteral("b"))));

    ASSERT_TRUE(TGeneraExcelBC3::ExtraePlantilla(QStringLiteral("PLANTILLA_EXCEL"), fichero));
    QFile escrito(fichero);
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
    // A known resource is written byte for byte as the compiled-in data.
    EXPECT_EQ(escrito.readAll(), platform::resourceData(QStringLiteral("PLANTILLA_EXCEL")));
    // A destination inside missing folders returns false.
    EXPECT_FALSE(TGeneraExcelBC3::ExtraePlantilla(QStringLiteral("PLANTILLA_EXCEL"),
                                                  carpeta.filePath(QStringLiteral("no/existe.xlsm"))));
}

} // namespace
