#include "budget/Identificadores.h"
#include "budget/LineaB5.h"
#include "budget/Medicion.h"
#include "budget/Parametros.h"
#include "platform/RecordingMessageService.h"
#include "platform/TextFile.h"
#include "tests/budget/DescripcionPresupuesto.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScopedLocale.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QString Ruta(const char* fixture) {
    return QDir(qEnvironmentVariable("MENSURIX_FIXTURES"))
        .filePath(QStringLiteral("b5d/") + QLatin1String(fixture));
}

QStringList Textos(std::initializer_list<const char*> textos) {
    QStringList lista;
    for (const char* texto : textos) {
        lista.append(QString::fromUtf8(texto));
    }
    return lista;
}

using descripcion::Numero;

// With its id, in list order.
QStringList DaConceptos(const TMedicion& medicion) {
    QStringList conceptos;
    for (int i = 0; i < medicion.Conceptos.DaTotal(); ++i) {
        const TConcepto* c = medicion.Conceptos.DaPorPosicion(i);
        conceptos.append(QString::number(c->Puntero) + QLatin1Char('|') + descripcion::Concepto(*c));
    }
    return conceptos;
}

QStringList DaNodos(const TMedicion& medicion) {
    QStringList nodos;
    for (int i = 0; i < medicion.Nodos.DaTotal(); ++i) {
        const TNodo* n = medicion.Nodos.DaPorPosicion(i);
        const TOcasionalesNodo& o = n->Ocasionales.Da();
        nodos.append(QStringList{QString::number(n->Puntero), QString::number(n->DaPunteroConcepto()),
                                 o.Posicion, o.Total, Numero(n->Factor), Numero(n->Cantidad),
                                 QString::number(n->Bandera1), QString::number(n->Bandera2), o.Nota,
                                 QString::number(n->Numero), QString::number(n->Marca)}
                         .join(QLatin1Char('|')));
    }
    return nodos;
}

QStringList DaArbolPunteros(const TMedicion& medicion) {
    QStringList lineas;
    medicion.Nodos.DaNodoRaiz()->RecorreSubarbol([&lineas](TNodo& nodo) {
        lineas.append(QString(nodo.DaNivel() * 2, QLatin1Char(' ')) + QString::number(nodo.Puntero));
    });
    return lineas;
}

// Every field of every line, in the order of the line's own fields (not the file's).
QStringList DaLineas(const TMedicion& medicion) {
    QStringList lineas;
    for (int i = 0; i < medicion.Nodos.DaTotal(); ++i) {
        TNodo* n = medicion.Nodos.DaPorPosicion(i);
        for (int j = 0; j < n->UnidadesMedicion.DaTotal(); ++j) {
            const TUnidadMedicion* l = n->UnidadesMedicion.DaPorPosicion(j);
            EXPECT_EQ(l->Nodo, n);
            const TOcasionalesMedicion& o = l->Ocasionales.Da();
            const TCertificacion& c = o.Certificacion;
            lineas.append(QStringList{
                QString::number(n->Puntero), l->Comentario, o.Texto, QString::number(l->Tipo),
                Numero(l->Unidades), Numero(l->Longitud), Numero(l->Latitud), Numero(l->Altura),
                o.TextoAuxiliar, o.Agrupacion1, o.Agrupacion2, o.Agrupacion3, l->IdBIM, o.Etiqueta,
                QString::number(c.Realizadas), Numero(c.UnidadesCertificadas), Numero(c.LongitudCertificada),
                Numero(c.LatitudCertificada), Numero(c.AlturaCertificada)}
                              .join(QLatin1Char('|')));
        }
    }
    return lineas;
}

class LecturaB5 : public testing::TestWithParam<const char*> {
protected:
    ScopedLocale locale{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Locales, LecturaB5, testing::Values("es_ES", "en_US", "ar_EG"),
                         [](const auto& info) { return std::string(info.param); });

// Comments, "//" inside fields, ids that a double cannot tell apart, a concept id that finds
// nothing, records before the node they name, "M" records of every width, and "P" records that
// re-parent, keep a parent (0) and try to close loops.
TEST_P(LecturaB5, TheHandMadeFileGivesItsModel) {
    platform::RecordingMessageService mensajes;
    TMedicion medicion;
    QStringList errores;
    EXPECT_TRUE(medicion.ImportaBC3_B5D_Excel_Tovrin(Ruta("rarezas-crlf.b5d"), errores, nullptr));
    EXPECT_EQ(errores, Textos({"Error TMedicion::ImportaListaB5. Descomposición circular :13\\12",
                               "Error TMedicion::ImportaListaB5. Descomposición circular :10\\10"}));
    EXPECT_TRUE(mensajes.messagesShown.isEmpty());

    EXPECT_EQ(descripcion::Coeficientes(medicion), Textos({"3", "13.5", "6", "0", "21"}));
    EXPECT_EQ(
        (QStringList{medicion.Fecha, medicion.LugarFecha, medicion.Propiedad, medicion.Firma1,
                     medicion.DireccionTecnica, medicion.Firma2, medicion.Constructora, medicion.Firma3}),
        Textos({"01/02/2024", "En Sevilla a 1 de febrero de 2024", "La Propiedad", "Fdo.: Ana",
                "La dirección técnica", "Fdo.: Luis", "La constructora", "Fdo.: Eva"}));
    EXPECT_EQ(medicion.Grupos, Textos({"Grupo uno", "", "Grupo dos"}));
    // In id order.
    EXPECT_EQ(DaConceptos(medicion),
              Textos({"-5|E03|m|Rodapié|12.5|||", "2|01#||Capítulo único|0|||",
                      "3|E01|m2|Muro|25.5|010224|0|Fábrica de ladrillo", "4|E02|ud|Puerta|0|||",
                      "9007199254740992|R2|u|Vecino de la raíz en coma flotante|1|||",
                      "9007199254740993|R##||Obra B5D|0|010224|0|Texto de la obra"}));
    // In id order since the first "P" record; numbered in the order of their "D" records; the
    // concept id 99 finds no concept.
    EXPECT_EQ(DaNodos(medicion), Textos({"10|9007199254740993|||0|0|0|0||1|0", "11|2|||1|1|0|0||2|0",
                                         "12|3|1\\2\\|10|2|10|1|0|Nota del muro|3|0", "13|4|||1|3|0|1||4|0",
                                         "14|-5|||1|4|0|0||5|0", "15|0|||1|1|0|0|Sin concepto|6|0",
                                         "16|9007199254740992|||1|1|0|0||7|0"}));
    EXPECT_EQ(DaArbolPunteros(medicion),
              Textos({"10", "  15", "  11", "    12", "      14", "      13", "    16"}));
    EXPECT_EQ(DaLineas(medicion),
              Textos({// Every field in its place.
                      "12|Planta baja|texto|1|2|3|4|5|aux|ag1|ag2|ag3|5A7|etiqueta|7|8|9|10|11",
                      // Twenty fields a line: the last two of the first line are skipped.
                      "13|Hoja 1||0|1|0|0|0|||||||0|0|0|0|0", "13|Hoja 2||0|2|0|0|0|||||||0|0|0|0|0",
                      // Narrow lines read their own fields only, the last one too, and nothing
                      // of the line before.
                      "15|uno||0|0|0|0|0|||||||0|0|0|0|0", "15|dos||0|0|0|0|0|||||||0|0|0|0|0",
                      "15|tres||0|0|0|0|0|||||||0|0|0|0|0", "16|a|b|2|0|0|0|0|||||||0|0|0|0|0",
                      "16|5|e|3|0|0|0|0|||||||0|0|0|0|0"}));
    EXPECT_EQ(medicion.Nodos.DaNodoRaiz()->Concepto->Usos, 1);
}

// Every prefix of the file, cut anywhere (inside an id, a width, a field), reads without a fault
// and leaves a tree whose links agree.
TEST_P(LecturaB5, EveryPrefixOfTheFileReads) {
    QFile fichero(Ruta("rarezas-crlf.b5d"));
    ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
    const QByteArray bytes = fichero.readAll();
    TMedicion medicion;
    for (qsizetype largo = 0; largo <= bytes.size(); ++largo) {
        QStringList errores;
        medicion.ImportaListaB5(platform::splitLines(platform::decodeText(bytes.first(largo))), errores,
                                nullptr);
        for (int i = 0; i < medicion.Nodos.DaTotal(); ++i) {
            const TNodo* nodo = medicion.Nodos.DaPorPosicion(i);
            ASSERT_TRUE(!nodo->Padre || nodo->Padre->EsHijo(nodo)) << largo;
        }
        if (TNodo* raiz = medicion.Nodos.DaNodoRaiz()) {
            raiz->DaPrecio();
        }
    }
}

// Most lines of a file carry none of the rarely set values, and a line that set them apart for
// nothing would take more room than it saves: one field given at a time, the rest empty.
TEST(LeeLineaB5, SetsTheRarelySetValuesApartOnlyWhenOneIsGiven) {
    struct Caso {
        int campo; // from 1, in the order of the file
        const char* valor;
        bool apartados;
    };
    const Caso casos[] = {
        {1, "Planta", false}, {3, "1", false},    {4, "2", false},   {10, "5A7", false}, {2, " ", false},
        {13, "0", false},     {15, "0,0", false}, {18, "-0", false}, {2, "texto", true}, {8, "aux", true},
        {9, "ag2", true},     {11, "ag3", true},  {12, "et", true},  {14, "ag1", true},  {13, "7", true},
        {15, "8", true},      {16, "9", true},    {17, "10", true},  {18, "0.5", true},
    };
    for (const Caso& caso : casos) {
        QStringList campos(CamposLineaB5);
        campos[caso.campo - 1] = QString::fromUtf8(caso.valor);
        TParametros registro;
        registro.Asigna(campos.join(QLatin1Char('|')), QLatin1Char('|'));
        EXPECT_EQ(LeeLineaB5(registro, 1, CamposLineaB5).Ocasionales.EstaApartado(), caso.apartados)
            << caso.campo << " " << caso.valor;
    }
}

// As the lines, most nodes have no position, total or note: the ten fields of a "D" record, one
// given at a time.
TEST(AsignaNodoB5, SetsThePositionTotalAndNoteApartOnlyWhenOneIsGiven) {
    struct Caso {
        int campo;
        const char* valor;
        bool apartados;
    };
    const Caso casos[] = {
        {2, "12", false},    {6, "2", false}, {7, "3", false},    {4, "", false},
        {4, "1\\2\\", true}, {5, "10", true}, {10, "Nota", true},
    };
    const TTodosLosConceptos conceptos;
    for (const Caso& caso : casos) {
        QStringList campos(10);
        campos[0] = QStringLiteral("D");
        campos[caso.campo - 1] = QString::fromUtf8(caso.valor);
        TParametros registro;
        registro.Asigna(campos.join(QLatin1Char('|')), QLatin1Char('|'));
        TNodo nodo;
        nodo.Asigna(registro, conceptos);
        EXPECT_EQ(nodo.Ocasionales.EstaApartado(), caso.apartados) << caso.campo << " " << caso.valor;
    }
}

TEST(LeePuntero, WholeNumbersReadExactlyOtherNumbersAreCut) {
    struct Caso {
        const char* texto;
        qint64 puntero;
    };
    const Caso casos[] = {
        {"9007199254740993", 9007199254740993},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"+42", 42},
        {"12.9", 12},
        {"-12,9", -12},
        {"1.5E+003", 1500},
        {"9223372036854775808", 0},
        {"1e30", 0},
        {"", 0},
        {"abc", 0},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(LeePuntero(QString::fromLatin1(caso.texto)), caso.puntero) << caso.texto;
    }
}

} // namespace
