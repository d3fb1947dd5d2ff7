#include "budget/RegistrosPorTipoBC3.h"

#include "budget/RegistrosBC3.h"
#include "platform/CodePage.h"
#include "platform/TextFile.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>
#include <map>

using namespace Qt::StringLiterals;

namespace {

using TPorTipo = std::map<char16_t, QStringList>;

const std::u16string_view Etiquetas = u"KCDTM";

TPorTipo Lee(const TRegistrosPorTipoBC3& registros) {
    TPorTipo porTipo;
    for (const char16_t etiqueta : Etiquetas) {
        QStringList& deTipo = porTipo[etiqueta];
        registros.Recorre(etiqueta, [&](QStringView registro) { deTipo.append(registro.toString()); });
    }
    return porTipo;
}

// What the lines of a text make as Compacta joins them, by kind.
TPorTipo Esperado(const QString& texto, bool& empiezanPorTilde) {
    QStringList lineas = platform::splitLines(texto);
    Compacta(lineas);
    TPorTipo porTipo;
    empiezanPorTilde = true;
    for (const QString& registro : lineas) {
        empiezanPorTilde = empiezanPorTilde && EmpiezaRegistroBC3(registro);
        if (Etiquetas.find(DaEtiquetaBC3(registro)) != std::u16string_view::npos) {
            porTipo[DaEtiquetaBC3(registro)].append(registro);
        }
    }
    for (const char16_t etiqueta : Etiquetas) {
        porTipo[etiqueta];
    }
    return porTipo;
}

// A file of some megabytes, whose kinds are copied in several pieces, on threads of their own.
QString Grande() {
    QString texto;
    for (int i = 0; i < 20000; ++i) {
        texto +=
            u"~C|P%1|m2|Partida número %1|%1|\r\n~T|P%1|Texto %2\r\nsegunda línea|\r\n~D|P%1|A\\1\\2\\|\r\n"_s
                .arg(i)
                .arg(QString(60, u'á'));
    }
    return texto;
}

// The same records from a text, its lines and its bytes in a code page, whatever the line ends, blank
// lines, continuations, text before the first record and size; and the records left after others are
// freed.
TEST(RegistrosPorTipoBC3, CutsAsCompactaJoinsTheLinesWhateverTheSource) {
    const QString casos[] = {
        u""_s,
        u"\r\n\n\r"_s,
        u"~V|x|\r\n~C|A|u|Aé|\r\n~D|A|B\\1\\1\\|\r\n~C|B|\r\n"_s,
        u"~T|A|primera\r\nsegunda|\r\n\r\n~M|A\\B|\r\\1\\\r\\2\\\r|\r~C|Z|"_s,
        u"\r\n\r\nsuelta\r\n~C|A|"_s,
        u"\n  ~C|A|\n~K|a|\n  ~C|B|\n~c|x|\n~|\n~C"_s,
        u"~K|1|\n~K|2|\n~X|\nlinea ~D|x|\n~D|P|H\\1\\2\\|\n~M|P\\H|||\\a\\1\\2\\3\\4\\|"_s,
        Grande(),
    };
    for (const QString& texto : casos) {
        SCOPED_TRACE(texto.left(200).toStdString());
        bool empiezanPorTilde = false;
        const TPorTipo esperado = Esperado(texto, empiezanPorTilde);
        TRegistrosPorTipoBC3 deTexto(texto);
        TRegistrosPorTipoBC3 deLineas(platform::splitLines(texto));
        TRegistrosPorTipoBC3 deBytes(platform::windows1252().encode(texto), platform::windows1252());
        for (TRegistrosPorTipoBC3* registros : {&deTexto, &deLineas, &deBytes}) {
            EXPECT_EQ(registros->EmpiezanPorTilde(), empiezanPorTilde);
            EXPECT_EQ(Lee(*registros), esperado);
            for (const char16_t etiqueta : std::u16string_view(u"KCDT")) {
                registros->Libera(etiqueta);
            }
            EXPECT_EQ(Lee(*registros)[u'M'], esperado.at(u'M'));
        }
    }
}

} // namespace
