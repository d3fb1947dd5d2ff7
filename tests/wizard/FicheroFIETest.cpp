/*
 * Tests the work file (.FIE) as TEstructuraCompletaCasaCapitulo writes it with Exporta and reads
 * it with LeeEstructuraCompletaCasaCapituloFIE, LeeFicheroFIE or the list reader, which collect
 * their messages in Errores. A golden fixture from the MENSURIX_FIXTURES folder holds exactly the
 * document that LlenaDocumento builds. Tests compare written bytes with that fixture in every
 * locale, read it back in several encodings and line-end styles, and save it again unchanged. A
 * table of reading cases covers odd, damaged and cut input, and the last tests cover missing,
 * unreadable and half-written files, all in each test's own temporary folder.
 */
#include "platform/CodePage.h"
#include "platform/RecordingMessageService.h"
#include "platform/TextFile.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScopedFileSizeLimit.h"
#include "tests/support/ScopedLocale.h"
#include "wizard/EstructuraCompletaCasaCapitulo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>

namespace {

// The pattern depends only on the position, so the encoded picture is the same on every run and
// can match the fixture. For example, pixel (2,1) is (80,90,200).
QImage Foto(int ancho, int alto) {
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    for (int y = 0; y < alto; ++y) {
        for (int x = 0; x < ancho; ++x)
            imagen.setPixelColor(x, y, QColor((x * 40) % 256, (y * 90) % 256, 200));
    }
    return imagen;
}

// A document that uses every key of the work file.
void LlenaDocumento(TEstructuraCompletaCasaCapitulo& documento) {
    // The non-ASCII characters in the names and the summary make every write and read pass through
    // the code-page conversion.
    documento.NombreFicheroBC3 = QStringLiteral("C:\\obra\\presupuesto €.bc3");
    documento.ImporteTotalBC3 = 98765.25;
    documento.NombresPropiedades.Capitulo = QStringLiteral("Capítulo");
    documento.NombresPropiedades.SubCapitulo = QStringLiteral("SubCapitulo");
    // This value contains a comma, and the round-trip tests require it to come back whole.
    documento.NombresPropiedades.UnidadObra = QStringLiteral("Código, partida");
    documento.NombresPropiedades.IgnoraCapitulo = true;
    documento.NombresPropiedades.IgnoraUnidadObra = true;

    // The first relation sets every field, including all three flags, a negative user measurement
    // and a picture.
    TCasaCapitulo& completa = *documento.TodosCasaCapitulo.AnadeCasaCapitulo();
    completa.CasaEstructuraCapitulosBC3 = QStringLiteral("01 | 01.02 | P1");
    completa.CasaEstructuraCapitulosIFC = QStringLiteral("01 | 01.02 | P1-b");
    completa.ResumenBC3 = QStringLiteral("Muro, de carga cerámico");
    completa.Unidades = QStringLiteral("m2");
    completa.Anulado = completa.Aprobado = completa.Oculto = true;
    completa.PrecioBC3 = 1234.5F;
    completa.MedicionBC3 = 12.5F;
    completa.MedicionIFC = 0.5F;
    completa.MedicionUsuario = -2;
    completa.Numero = 3;
    completa.EntidadesIFC = 14;
    completa.Densidad = 2000;
    completa.TotalItemsBC3 = 6;
    completa.Imagen.Picture.setGraphic(platform::GraphicClass::Bitmap, Foto(4, 3));

    // The second relation has only a budget code, and the third has only a model code, set from a
    // display text with an empty middle code, plus Numero -1.
    documento.TodosCasaCapitulo.AnadeCasaCapitulo()->CasaEstructuraCapitulosBC3.UnidadObra = "P2";

    TCasaCapitulo& modelo = *documento.TodosCasaCapitulo.AnadeCasaCapitulo();
    modelo.CasaEstructuraCapitulosIFC = QStringLiteral("02 |  | Q9");
    modelo.Numero = -1;
}

// Every field the file carries is compared. Pictures are compared after conversion to RGB32, so a
// pixel format that differs after reading does not count as a difference.
void EsperaIguales(const TEstructuraCompletaCasaCapitulo& a, const TEstructuraCompletaCasaCapitulo& b) {
    EXPECT_EQ(a.NombreFicheroBC3, b.NombreFicheroBC3);
    EXPECT_EQ(a.ImporteTotalBC3, b.ImporteTotalBC3);
    const TNombresPropiedades& na = a.NombresPropiedades;
    const TNombresPropiedades& nb = b.NombresPropiedades;
    EXPECT_EQ(na.Capitulo, nb.Capitulo);
    EXPECT_EQ(na.SubCapitulo, nb.SubCapitulo);
    EXPECT_EQ(na.UnidadObra, nb.UnidadObra);
    EXPECT_EQ(na.IgnoraCapitulo, nb.IgnoraCapitulo);
    EXPECT_EQ(na.IgnoraSubCapitulo, nb.IgnoraSubCapitulo);
    EXPECT_EQ(na.IgnoraUnidadObra, nb.IgnoraUnidadObra);
    // The assert stops the test before the loop would index past the shorter relation list.
    ASSERT_EQ(a.TodosCasaCapitulo.DaTotal(), b.TodosCasaCapitulo.DaTotal());
    for (int i = 0; i < a.TodosCasaCapitulo.DaTotal(); ++i) {
        const TCasaCapitulo& x = *a.TodosCasaCapitulo.DaCasaCapituloPosicion(i);
        const TCasaCapitulo& y = *b.TodosCasaCapitulo.DaCasaCapituloPosicion(i);
        for (const auto& [cx, cy] :
             {std::pair{&x.CasaEstructuraCapitulosBC3, &y.CasaEstructuraCapitulosBC3},
              std::pair{&x.CasaEstructuraCapitulosIFC, &y.CasaEstructuraCapitulosIFC}}) {
            EXPECT_EQ(cx->Capitulo, cy->Capitulo) << i;
            EXPECT_EQ(cx->SubCapitulo, cy->SubCapitulo) << i;
            EXPECT_EQ(cx->UnidadObra, cy->UnidadObra) << i;
        }
        EXPECT_EQ(x.ResumenBC3, y.ResumenBC3) << i;
        EXPECT_EQ(x.Unidades, y.Unidades) << i;
        EXPECT_EQ(x.Anulado, y.Anulado) << i;
        EXPECT_EQ(x.Aprobado, y.Aprobado) << i;
        EXPECT_EQ(x.Oculto, y.Oculto) << i;
        EXPECT_EQ(x.PrecioBC3, y.PrecioBC3) << i;
        EXPECT_EQ(x.MedicionBC3, y.MedicionBC3) << i;
        EXPECT_EQ(x.MedicionIFC, y.MedicionIFC) << i;
        EXPECT_EQ(x.MedicionUsuario, y.MedicionUsuario) << i;
        EXPECT_EQ(x.Numero, y.Numero) << i;
        EXPECT_EQ(x.EntidadesIFC, y.EntidadesIFC) << i;
        EXPECT_EQ(x.Densidad, y.Densidad) << i;
        EXPECT_EQ(x.TotalItemsBC3, y.TotalItemsBC3) << i;
        EXPECT_EQ(x.Imagen.Picture.hasGraphic(), y.Imagen.Picture.hasGraphic()) << i;
        EXPECT_EQ(x.Imagen.Picture.image().convertToFormat(QImage::Format_RGB32),
                  y.Imagen.Picture.image().convertToFormat(QImage::Format_RGB32))
            << i;
    }
}

// An empty result stands for a missing fixture, and the tests that use it assert it is not empty,
// so an unset folder fails visibly.
QByteArray Fixture(const char* nombre) {
    QFile fichero(qEnvironmentVariable("MENSURIX_FIXTURES") + QStringLiteral("/fie/") +
                  QString::fromLatin1(nombre));
    return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray();
}

class FicheroFIE : public ::testing::Test {
protected:
    QString Ruta(const char* nombre) const { return carpeta.filePath(QString::fromLatin1(nombre)); }
    QByteArray Contenido(const QString& ruta) const {
        QFile fichero(ruta);
        return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray();
    }
    // Every call replaces the file named by default, so successive cases reuse one path without
    // old bytes left at its end.
    QString Escribe(const QByteArray& bytes, const char* nombre = "escrito.FIE") const {
        const QString ruta = Ruta(nombre);
        QFile fichero(ruta);
        EXPECT_TRUE(fichero.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fichero.write(bytes);
        return ruta;
    }

    QTemporaryDir carpeta;
    platform::RecordingMessageService mensajes;
};

// Written bytes never depend on the locale: a decimal comma or grouping from the locale would
// break the match with the fixture.
TEST_F(FicheroFIE, TheCompleteDocumentIsWrittenByteForByteInEveryLocale) {
    const QByteArray esperado = Fixture("completo.FIE");
    ASSERT_FALSE(esperado.isEmpty());
    for (const char* locale : localesUnderTest) {
        ScopedLocale fijo(locale);
        TEstructuraCompletaCasaCapitulo documento;
        LlenaDocumento(documento);
        ASSERT_TRUE(documento.Exporta(Ruta("completo.FIE")));
        EXPECT_EQ(Contenido(Ruta("completo.FIE")), esperado) << locale;
    }
}

TEST_F(FicheroFIE, TheCompleteDocumentReadsBackWhateverItsEncodingAndLineEnds) {
    TEstructuraCompletaCasaCapitulo esperado;
    LlenaDocumento(esperado);
    // Four variants of one document are built: CRLF as stored, LF with each "\r\n" made "\n", CR
    // with each of those "\n" made "\r", and UTF-8 with a byte-order mark converted from the
    // system code page.
    const QByteArray crlf = Fixture("completo.FIE");
    QByteArray lf = crlf;
    lf.replace("\r\n", "\n");
    QByteArray cr = lf;
    cr.replace('\n', '\r');
    const QByteArray utf8 = QByteArray("\xEF\xBB\xBF") + platform::fromSystemCodePage(crlf).toUtf8();
    for (const char* locale : localesUnderTest) {
        ScopedLocale fijo(locale);
        for (const QByteArray& bytes : {crlf, lf, cr, utf8}) {
            TEstructuraCompletaCasaCapitulo leido;
            // The old name "antes" must be replaced by the header's name, which EsperaIguales
            // checks.
            leido.NombreFicheroBC3 = QStringLiteral("antes");
            ASSERT_TRUE(leido.LeeEstructuraCompletaCasaCapituloFIE(Escribe(bytes))) << locale;
            ASSERT_EQ(leido.TodosCasaCapitulo.DaTotal(), 3) << locale;
            EsperaIguales(leido, esperado);
            EXPECT_TRUE(leido.Errores.isEmpty()) << leido.Errores.join(QLatin1Char('\n')).toStdString();
            // The first relation's picture must be typed as a bitmap after reading.
            EXPECT_EQ(leido.TodosCasaCapitulo.DaCasaCapituloPosicion(0)->Imagen.Tipo, TImagen::Bitmap);
        }
    }
    EXPECT_TRUE(mensajes.messagesShown.isEmpty());
}

// Numbers mean the same in every locale: a file read and saved again keeps its bytes, never the
// zeros of numbers that the locale could not read.
TEST_F(FicheroFIE, TheGoldenFileReadAndSavedKeepsItsBytesInEveryLocale) {
    // Reading the fixture and saving it over the same path must give the same bytes, so no number
    // is lost to a locale that reads it differently.
    const QByteArray esperado = Fixture("completo.FIE");
    ASSERT_FALSE(esperado.isEmpty());
    const QString ruta = Escribe(esperado);
    for (const char* locale : localesUnderTest) {
        ScopedLocale fijo(locale);
        TEstructuraCompletaCasaCapitulo documento;
        ASSERT_TRUE(documento.LeeEstructuraCompletaCasaCapituloFIE(ruta)) << locale;
        ASSERT_TRUE(documento.Exporta(ruta)) << locale;
        EXPECT_EQ(Contenido(ruta), esperado) << locale;
    }
}

// A photo that reads as no picture, whatever damaged it, goes back to the file as it came: the file
// read, copied as an undo copy is, and saved keeps its bytes.
TEST_F(FicheroFIE, APhotoThatIsNoPictureIsWrittenBackAsItWasRead) {
    const QByteArray completo = Fixture("completo.FIE");
    // Adding 7 skips "IMAGEN,". If the key were absent, indexOf gives -1 and inicio is 6, which
    // the assert below rejects.
    const qsizetype inicio = completo.indexOf("IMAGEN,") + 7;
    const qsizetype fin = completo.indexOf('\n', inicio);
    ASSERT_GT(inicio, 7);
    const QByteArray foto = completo.mid(inicio, fin - inicio);
    // Four damaged versions of the photo are made: the decoded bytes with their first two replaced
    // by "AA" and encoded again, the first half of the text, twelve characters from offset 8 set
    // to 'A', and plain text.
    QByteArray sinFirma = QByteArray::fromBase64(foto);
    sinFirma.replace(0, 2, "AA");
    QByteArray cambiada = foto;
    cambiada.replace(8, 12, "AAAAAAAAAAAA");
    const QByteArray danadas[] = {sinFirma.toBase64(), foto.left(foto.size() / 2), cambiada,
                                  "no es una imagen"};
    for (const QByteArray& danada : danadas) {
        QByteArray bytes = completo;
        bytes.replace(inicio, fin - inicio, danada);
        const QString ruta = Escribe(bytes);
        TEstructuraCompletaCasaCapitulo leido;
        // Each damaged photo reads with errors and exactly one message, and the relation keeps a
        // picture marked as unreadable.
        EXPECT_EQ(leido.LeeFicheroFIE(ruta), TLecturaFIE::ConErrores) << danada.left(12).toStdString();
        EXPECT_EQ(leido.Errores, QStringList{QStringLiteral("LeeCasaCapitulo :IMAGEN no es una imagen")});
        EXPECT_TRUE(leido.TodosCasaCapitulo.DaCasaCapituloPosicion(0)->Imagen.EsIlegible());
        TEstructuraCompletaCasaCapitulo copia;
        // The copy made by assignment must own its relations (the pointers differ) and still carry
        // the unreadable photo text, so that saving it writes the damaged bytes back unchanged.
        copia = leido;
        copia.NombreFicheroBC3 = leido.NombreFicheroBC3;
        const TCasaCapitulo* propia = copia.TodosCasaCapitulo.DaCasaCapituloPosicion(0);
        ASSERT_NE(propia, std::as_const(leido).TodosCasaCapitulo.DaCasaCapituloPosicion(0)) << "copied";
        ASSERT_TRUE(copia.Exporta(ruta));
        EXPECT_EQ(Contenido(ruta), bytes) << danada.left(12).toStdString();
    }
}

TEST_F(FicheroFIE, SmallDocumentsAreWrittenExactly) {
    TEstructuraCompletaCasaCapitulo documento;
    documento.NombreFicheroBC3 = QStringLiteral("pres.bc3");
    // The expected ".88" fits a single-precision total: the nearest float to 1234567.891 is
    // 1234567.875, and two decimals round that to 1234567.88.
    documento.ImporteTotalBC3 = 1234567.891;
    ASSERT_TRUE(documento.Exporta(Ruta("vacio.FIE")));
    // Header lines and block ends use CRLF, while the keys inside blocks are indented by three
    // spaces and end in a bare LF. Empty names are still written with their comma.
    const QByteArray cabecera =
        "CABECERA\r\nNOMBREFICHEROBC3,pres.bc3\r\nIMPORTETOTALBC3,1234567.88\r\nFIN\r\n"
        "CAPITULOS\n   CAPITULO,\n   SUBCAPITULO,\n   UNIDADOBRA,\n   IGNORACAPITULO,0\n"
        "   IGNORASUBCAPITULO,0\n   IGNORAUNIDADOBRA,0\nFIN\r\n";
    EXPECT_EQ(Contenido(Ruta("vacio.FIE")), cabecera);

    documento.TodosCasaCapitulo.AnadeCasaCapitulo()->CasaEstructuraCapitulosBC3.UnidadObra = "P1";
    TCasaCapitulo& saltos = *documento.TodosCasaCapitulo.AnadeCasaCapitulo();
    // Each line break in a value, whether "\r\n", "\r" or "\n", is written as one space, so "P\n2"
    // becomes "P 2".
    saltos.CasaEstructuraCapitulosBC3.UnidadObra = "P\n2";
    saltos.ResumenBC3 = QStringLiteral("Muro\r\nde carga\ralto\nfin");
    ASSERT_TRUE(documento.Exporta(Ruta("vacio.FIE")));
    EXPECT_EQ(Contenido(Ruta("vacio.FIE")),
              cabecera +
                  "CASACAPITULO\n   CAPITULOBC3,\n   SUBCAPITULOBC3,\n   UNIDADOBRABC3,P1\n   CAPITULOIFC,\n"
                  "   SUBCAPITULOIFC,\n   UNIDADOBRAIFC,\n   RESUMENBC3,\nFIN\r\n"
                  "CASACAPITULO\n   CAPITULOBC3,\n   SUBCAPITULOBC3,\n   UNIDADOBRABC3,P 2\n   CAPITULOIFC,\n"
                  "   SUBCAPITULOIFC,\n   UNIDADOBRAIFC,\n   RESUMENBC3,Muro de carga alto fin\nFIN\r\n");

    TEstructuraCompletaCasaCapitulo leido;
    ASSERT_TRUE(leido.LeeEstructuraCompletaCasaCapituloFIE(Ruta("vacio.FIE")));
    // The total reads back as the rounded value that was written, not the value first assigned.
    EXPECT_EQ(leido.ImporteTotalBC3, 1234567.88);
    ASSERT_EQ(leido.TodosCasaCapitulo.DaTotal(), 2);
    EXPECT_EQ(leido.TodosCasaCapitulo.DaCasaCapituloPosicion(1)->ResumenBC3,
              QStringLiteral("Muro de carga alto fin"));
}

// A compact account of a document, for the table of reading cases.
QString Resumen(const TEstructuraCompletaCasaCapitulo& documento) {
    // The summary joins, with ';', the name, the total, the three property names with their three
    // ignore flags, and then one bracket per relation. A bracket holds the two code texts, the
    // units, the summary, and n, o and f for Numero, Oculto and picture width. For example, a
    // document with nothing read from the file gives "antes;0;///000".
    const TNombresPropiedades& n = documento.NombresPropiedades;
    QStringList partes{documento.NombreFicheroBC3, QString::number(documento.ImporteTotalBC3),
                       n.Capitulo + QLatin1Char('/') + n.SubCapitulo + QLatin1Char('/') + n.UnidadObra +
                           QLatin1Char('/') + QString::number(n.IgnoraCapitulo) +
                           QString::number(n.IgnoraSubCapitulo) + QString::number(n.IgnoraUnidadObra)};
    for (int i = 0; i < documento.TodosCasaCapitulo.DaTotal(); ++i) {
        const TCasaCapitulo& casa = *documento.TodosCasaCapitulo.DaCasaCapituloPosicion(i);
        partes.append(QStringLiteral("[%1 || %2 %3 %4 n%5 o%6 f%7]")
                          .arg(casa.CasaEstructuraCapitulosBC3.ToString(),
                               casa.CasaEstructuraCapitulosIFC.ToString(), casa.Unidades, casa.ResumenBC3)
                          .arg(casa.Numero)
                          .arg(casa.Oculto)
                          .arg(casa.Imagen.Picture.image().width()));
    }
    return partes.join(QLatin1Char(';'));
}

TEST_F(FicheroFIE, ReadingCases) {
    // A real encoded 40x20 picture is used, so a relation with a good photo shows f40 in its
    // summary.
    const QString foto = [] {
        TImagen imagen;
        imagen.Picture.setGraphic(platform::GraphicClass::Bitmap, Foto(40, 20));
        return imagen.ConvierteBitmapTexto();
    }();
    ASSERT_GE(foto.size(), 3000);
    struct Caso {
        const char* nombre;
        QString texto;
        bool resultado;
        QStringList errores;
        QString resumen;
    };
    // The cases show that a failed block only returns false when it is a relation block, that a
    // dropped photo keeps reading going, and that photo messages follow the order of the blocks
    // even though photos are decoded later.
    const Caso casos[] = {
        {"an all-empty relation block is dropped",
         QStringLiteral(
             "CASACAPITULO\n   CAPITULOBC3,\n   SUBCAPITULOBC3,\n   UNIDADOBRABC3,\n   CAPITULOIFC,\n"
             "   SUBCAPITULOIFC,\n   UNIDADOBRAIFC,\n   RESUMENBC3,algo\nFIN"),
         true,
         {},
         QStringLiteral("antes;0;///000")},
        {"the misspelt name key is a name key; a header without a name line empties the name",
         QStringLiteral("CABECERA\nNOBREFICHEROBC3, C:\\a b.bc3 \nIMPORTETOTALBC3,1.5\nFIN\nCABECERA\nFIN"),
         true,
         {},
         QStringLiteral(";1.5;///000")},
        {"blanks around the comma: trimmed in relation blocks, part of the key in the others",
         QStringLiteral("CAPITULOS\nCAPITULO , Partida\n   UNIDADOBRA,Partida\n   IGNORASUBCAPITULO,7\nFIN\n"
                        "CASACAPITULO\n UNIDADOBRABC3 , P1 \n UNIDADES , m2\nFIN"),
         true,
         {QStringLiteral("LeeNombresPropiedadesFIE :CAPITULO ")},
         QStringLiteral("antes;0;//Partida/010;[|  | P1 ||  m2  n0 o0 f0]")},
        {"a line without a comma keeps the value of the last line with one, across blocks",
         QStringLiteral("CASACAPITULO\n   UNIDADOBRABC3,P1\n   NUMERO,1\n   OCULTO\nFIN\n"
                        "CASACAPITULO\n   UNIDADOBRAIFC\n   RESUMENBC3\nFIN"),
         true,
         {},
         QStringLiteral("antes;0;///000;[|  | P1 ||    n1 o1 f0];[ || |  | 1  1 n0 o0 f0]")},
        {"unknown keys: only relation blocks fail",
         QStringLiteral("CABECERA\nRARO,1\n,2\nFIN\nCASACAPITULO\n   UNIDADOBRABC3,P1\n   RARO,1\n,3\nFIN"),
         false,
         {QStringLiteral("LeeNombreFicheroBC3 :RARO"), QStringLiteral("LeeNombreFicheroBC3 :"),
          QStringLiteral("LeeCasaCapitulo :RARO"), QStringLiteral("LeeCasaCapitulo :")},
         QStringLiteral(";0;///000;[|  | P1 ||    n0 o0 f0]")},
        {"a block without FIN runs on into the next",
         QStringLiteral("CASACAPITULO\n   UNIDADOBRABC3,P1\nCASACAPITULO\n   UNIDADOBRABC3,P2\nFIN\n"
                        "CASACAPITULO\n   UNIDADOBRABC3,P3"),
         false,
         {QStringLiteral("LeeCasaCapitulo :CASACAPITULO")},
         QStringLiteral("antes;0;///000;[|  | P2 ||    n0 o0 f0];[|  | P3 ||    n0 o0 f0]")},
        {"a photo that is no picture is dropped and reading goes on",
         QStringLiteral("CASACAPITULO\n   UNIDADOBRABC3,P1\n   IMAGEN,bm8gZXMgdW5hIGltYWdlbg==\nFIN\n"
                        "CASACAPITULO\n   UNIDADOBRABC3,P2\n   IMAGEN,") +
             foto + QStringLiteral("\nFIN"),
         false,
         {QStringLiteral("LeeCasaCapitulo :IMAGEN no es una imagen")},
         QStringLiteral("antes;0;///000;[|  | P1 ||    n0 o0 f0];[|  | P2 ||    n0 o0 f40]")},
        {"photos are decoded after the blocks, but their messages stand in the order of the blocks",
         QStringLiteral("CASACAPITULO\n   UNIDADOBRABC3,P1\n   IMAGEN,bm8=\nFIN\n"
                        "CASACAPITULO\n   UNIDADOBRABC3,P2\n   RARO,1\n   IMAGEN,") +
             foto +
             QStringLiteral(
                 "\nFIN\nCASACAPITULO\n   UNIDADOBRABC3,P3\n   IMAGEN,bm8=\n   OTRO,2\nFIN\n"
                 "CASACAPITULO\n   IMAGEN,bm8=\nFIN\nCASACAPITULO\n   UNIDADOBRABC3,P4\n   IMAGEN,") +
             foto + QStringLiteral("\nFIN"),
         false,
         {QStringLiteral("LeeCasaCapitulo :IMAGEN no es una imagen"), QStringLiteral("LeeCasaCapitulo :RARO"),
          QStringLiteral("LeeCasaCapitulo :OTRO"),
          QStringLiteral("LeeCasaCapitulo :IMAGEN no es una imagen")},
         QStringLiteral("antes;0;///000;[|  | P1 ||    n0 o0 f0];[|  | P2 ||    n0 o0 f40];"
                        "[|  | P3 ||    n0 o0 f0];[|  | P4 ||    n0 o0 f40]")},
        {"a photo whose header claims a far wider picture than its bytes hold is dropped",
         QStringLiteral(
             "CASACAPITULO\n   UNIDADOBRABC3,P1\n   IMAGEN,Qk1aAAAAAAAAADYAAAAoAAAABAJAAAMAAAABABgAAAAAACQAA"
             "ADEDgAAxA4AAAAAAAAAAAAAyLQAyLQoyLRQyLR4yFoAyFooyFpQyFp4yAAAyAAoyABQyAB4\nFIN"),
         false,
         {QStringLiteral("LeeCasaCapitulo :IMAGEN no es una imagen")},
         QStringLiteral("antes;0;///000;[|  | P1 ||    n0 o0 f0]")},
    };
    // Each case starts from the name "antes" and one empty relation. The expected summaries show
    // that the relations that were read replace the old one, and that the name changes only when a
    // header is read.
    for (const Caso& caso : casos) {
        TEstructuraCompletaCasaCapitulo documento;
        documento.NombreFicheroBC3 = QStringLiteral("antes");
        documento.TodosCasaCapitulo.AnadeCasaCapitulo();
        // The text is stored in the system code page, as the program's own files are.
        EXPECT_EQ(
            documento.LeeEstructuraCompletaCasaCapituloFIE(Escribe(platform::toSystemCodePage(caso.texto))),
            caso.resultado)
            << caso.nombre;
        EXPECT_EQ(documento.Errores, caso.errores) << caso.nombre;
        EXPECT_EQ(Resumen(documento), caso.resumen) << caso.nombre;
    }
    EXPECT_TRUE(mensajes.messagesShown.isEmpty());
    // The case with a photo that is no picture is read again to check that its relation is left
    // with no picture type and no graphic.
    const TCasaCapitulo* conFoto = nullptr;
    TEstructuraCompletaCasaCapitulo documento;
    documento.LeeEstructuraCompletaCasaCapituloFIE(Escribe(platform::toSystemCodePage(casos[6].texto)));
    conFoto = documento.TodosCasaCapitulo.DaCasaCapituloPosicion(0);
    EXPECT_EQ(conFoto->Imagen.Tipo, TImagen::Ninguno);
    EXPECT_FALSE(conFoto->Imagen.Picture.hasGraphic());
}

// A damaged number beyond single precision would be written back as a text that no reading
// takes; it reads as 0 instead, so every later save writes the same file.
TEST_F(FicheroFIE, NumbersBeyondSinglePrecisionReadAsZero) {
    // 1E+300, 1.25E+101, -3.5E+38, 1E+400 and -1E+39 all lie beyond the float maximum of about
    // 3.4028E+38, so they read as 0, while 3.4E+38 is within range and kept.
    const QByteArray texto = "CABECERA\nIMPORTETOTALBC3,1E+300\nFIN\nCASACAPITULO\n   UNIDADOBRABC3,P1\n"
                             "   MEDICIONBC3,1.25E+101\n   MEDICIONIFC,-3.5E+38\n   MEDICIONUSUARIO,1E+400\n"
                             "   PRECIOBC3,3.4E+38\n   DENSIDAD,-1E+39\nFIN\n";
    TEstructuraCompletaCasaCapitulo documento;
    ASSERT_TRUE(documento.LeeEstructuraCompletaCasaCapituloFIE(Escribe(texto)));
    const TCasaCapitulo& casa = *documento.TodosCasaCapitulo.DaCasaCapituloPosicion(0);
    EXPECT_EQ(casa.MedicionBC3, 0);
    EXPECT_EQ(casa.MedicionIFC, 0);
    EXPECT_EQ(casa.MedicionUsuario, 0);
    EXPECT_EQ(casa.PrecioBC3, 3.4E+38F);
    EXPECT_EQ(casa.Densidad, 0);

    ASSERT_TRUE(documento.Exporta(Ruta("primera.FIE")));
    const QByteArray primera = Contenido(Ruta("primera.FIE"));
    // The total that was out of range is written as "0", and no infinity text appears anywhere in
    // the file.
    EXPECT_TRUE(primera.contains("IMPORTETOTALBC3,0\r\n")) << primera.constData();
    EXPECT_FALSE(primera.toUpper().contains("INF")) << primera.constData();
    TEstructuraCompletaCasaCapitulo releido;
    ASSERT_TRUE(releido.LeeEstructuraCompletaCasaCapituloFIE(Ruta("primera.FIE")));
    ASSERT_TRUE(releido.Exporta(Ruta("segunda.FIE")));
    // Reading the first save and saving it again gives the same bytes, so the file is stable from
    // then on.
    EXPECT_EQ(Contenido(Ruta("segunda.FIE")), primera);
}

// A work file cut anywhere still reads: blocks run to the end of the lines, a cut photo is
// dropped with an error, and nothing reads outside the text.
TEST_F(FicheroFIE, EveryPrefixOfAWorkFileReads) {
    const QByteArray completo = Fixture("completo.FIE");
    ASSERT_FALSE(completo.isEmpty());
    // Every length from empty to the whole fixture is decoded, split into lines and read. At most
    // three relations may appear, and the errors are not checked.
    for (qsizetype longitud = 0; longitud <= completo.size(); ++longitud) {
        const QStringList lineas = platform::splitLines(platform::decodeText(completo.left(longitud)));
        TEstructuraCompletaCasaCapitulo documento;
        QStringList errores;
        documento.LeeEstructuraCompletaCasaCapituloLista(lineas, errores);
        ASSERT_LE(documento.TodosCasaCapitulo.DaTotal(), 3) << longitud;
    }
}

// Errores is never cleared by a reading, so two readings of one bad file leave two messages.
TEST_F(FicheroFIE, ErrorsOfEveryReadingAccumulate) {
    const QString ruta = Escribe("CASACAPITULO\n   RARO,1\nFIN\n");
    TEstructuraCompletaCasaCapitulo documento;
    EXPECT_FALSE(documento.LeeEstructuraCompletaCasaCapituloFIE(ruta));
    EXPECT_FALSE(documento.LeeEstructuraCompletaCasaCapituloFIE(ruta));
    EXPECT_EQ(documento.Errores, QStringList(2, QStringLiteral("LeeCasaCapitulo :RARO")));
}

TEST_F(FicheroFIE, ALongHeaderLineIsAnnouncedAndReadWhole) {
    // A name of 3003 characters gives one shown message that starts with the long key line, yet it
    // is still read whole.
    const QString nombre = QStringLiteral("C:\\") + QString(3000, QLatin1Char('n'));
    TEstructuraCompletaCasaCapitulo documento;
    documento.NombreFicheroBC3 = nombre;
    ASSERT_TRUE(documento.Exporta(Ruta("largo.FIE")));
    TEstructuraCompletaCasaCapitulo leido;
    leido.LeeEstructuraCompletaCasaCapituloFIE(Ruta("largo.FIE"));
    EXPECT_EQ(leido.NombreFicheroBC3, nombre);
    ASSERT_EQ(mensajes.messagesShown.size(), 1);
    EXPECT_TRUE(mensajes.messagesShown[0].startsWith(
        QStringLiteral("Cadena demasiado larga :NOMBREFICHEROBC3,C:\\")));
}

// The wizard must tell a work file it may replace (none there) from one whose content it would
// lose (there, but unreadable), and both from one it has read.
TEST_F(FicheroFIE, TheReadingTellsAMissingFileFromAnUnreadableOne) {
    // Reading /proc/self/mem from its start fails with an I/O error, whoever runs the test.
    const QString ilegible = Ruta("ilegible.FIE");
    // The symbolic link gives a path that exists but cannot be read.
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), ilegible));
    struct Caso {
        QString fichero;
        TLecturaFIE lectura;
        bool cambia;
    };
    // An empty name, a missing path and a folder all count as no file. An I/O failure counts as
    // unreadable, and only the last two cases, which reach the file's content, replace the
    // relations.
    const Caso casos[] = {
        {QString(), TLecturaFIE::SinFichero, false},
        {Ruta("no.FIE"), TLecturaFIE::SinFichero, false},
        {carpeta.path(), TLecturaFIE::SinFichero, false},
        {ilegible, TLecturaFIE::Ilegible, false},
        {Escribe("CASACAPITULO\n   UNIDADOBRABC3,P1\n   RARO,1\nFIN\n", "raro.FIE"), TLecturaFIE::ConErrores,
         true},
        {Escribe("CASACAPITULO\n   UNIDADOBRABC3,P1\nFIN\n"), TLecturaFIE::Leido, true},
    };
    for (const Caso& caso : casos) {
        TEstructuraCompletaCasaCapitulo documento;
        documento.TodosCasaCapitulo.AnadeCasaCapitulo()->CasaEstructuraCapitulosBC3.UnidadObra = "ANTES";
        EXPECT_EQ(documento.LeeFicheroFIE(caso.fichero), caso.lectura) << caso.fichero.toStdString();
        // The boolean reader returns true only for a clean reading. Reading again replaces the
        // relations rather than adding to them, so there is still one relation.
        EXPECT_EQ(documento.LeeEstructuraCompletaCasaCapituloFIE(caso.fichero),
                  caso.lectura == TLecturaFIE::Leido)
            << caso.fichero.toStdString();
        ASSERT_EQ(documento.TodosCasaCapitulo.DaTotal(), 1);
        EXPECT_EQ(
            documento.TodosCasaCapitulo.DaCasaCapituloPosicion(0)->CasaEstructuraCapitulosBC3.UnidadObra,
            caso.cambia ? QByteArray("P1") : QByteArray("ANTES"))
            << caso.fichero.toStdString();
    }
}

TEST_F(FicheroFIE, AnEmptyNameOrAMissingFolderWritesNothing) {
    TEstructuraCompletaCasaCapitulo documento;
    // An empty name counts as success and creates nothing, while a path inside a missing folder
    // fails.
    EXPECT_TRUE(documento.Exporta(QString()));
    EXPECT_TRUE(QDir(carpeta.path()).isEmpty());
    EXPECT_FALSE(documento.Exporta(Ruta("falta/dentro.FIE")));
}

// A write that fails half-way (here the file size limit) leaves the previous work file whole.
TEST_F(FicheroFIE, AFailedWriteKeepsThePreviousFile) {
    TEstructuraCompletaCasaCapitulo documento;
    LlenaDocumento(documento);
    const QString ruta = Ruta("trabajo.FIE");
    ASSERT_TRUE(documento.Exporta(ruta));
    const QByteArray anterior = Contenido(ruta);

    // The larger picture pushes the file past the 64 KiB limit, so the write fails part-way
    // through.
    documento.TodosCasaCapitulo.DaCasaCapituloPosicion(1)->Imagen.Picture.setGraphic(
        platform::GraphicClass::Bitmap, Foto(300, 200));
    bool escrito = true;
    {
        // The limit applies only inside this scope, so the later reads are not affected.
        const ScopedFileSizeLimit limite(64 * 1024);
        ASSERT_TRUE(limite.active());
        escrito = documento.Exporta(ruta);
    }

    EXPECT_FALSE(escrito);
    EXPECT_EQ(Contenido(ruta), anterior);
    // After the failed write the folder holds only the work file, with nothing else left beside
    // it.
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files), QStringList{QStringLiteral("trabajo.FIE")});
}

} // namespace
