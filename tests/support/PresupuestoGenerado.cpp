/*
 * Builds, in memory, a BC3 budget text for the tests that is the same on every run. It writes, in
 * order: the header and the concept tree of the root, chapters and sub-chapters; the basic prices;
 * each work unit's concept, decomposition, long text and measurement; the sub-chapters'
 * decompositions; and, when asked, the shared labour concept. One TAzar is passed through every
 * writer in that fixed order, so the bytes depend on the call order as well as on the arguments.
 * Adding, removing or moving a single draw changes every value drawn after it. The basic-price
 * codes that EscribePreciosBasicos returns are the children that the work units and the labour
 * concept decompose into.
 */
#include "tests/support/PresupuestoGenerado.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Work unit p belongs to sub-chapter p / 100. For example, unit 250 is in sub-chapter 2, whose
// code is C001.03.
constexpr int PartidasPorSubcapitulo = 100;
constexpr int SubcapitulosPorCapitulo = 10;
// The labour family's codes are numbered from 001, so this code cannot clash with any of them.
constexpr const char* ManoDeObraComun = "MO000";

// The basic prices, by family: code prefix, unit, type and summaries.
struct TFamilia {
    // Two letters that are followed by a three-digit number from 001 up to total.
    const char* prefijo;
    int total;
    const char16_t* unidad;
    const char16_t* tipo;
    // Summaries are used in turn, six at a time. The index must stay below 6, because
    // EscribePreciosBasicos takes i % 6.
    std::array<const char16_t*, 6> resumenes;
};

// Family order sets the indices in the returned code list: 0–179 are MT, 180–259 are MO and
// 260–299 are MQ. EscribeManoDeObraComun reads indices 180 and 181, so it depends on the MT count
// and on this order.
constexpr std::array<TFamilia, 3> Familias{{
    {"MT",
     180,
     u"ud",
     u"3",
     {u"Hormigón HA-25/B/20/IIa de central", u"Acero corrugado B 500 S en barras",
      u"Ladrillo cerámico hueco doble", u"Mortero de cemento M-7,5 en sacos",
      u"Baldosa de gres porcelánico rectificado", u"Pintura plástica para interiores, acabado satinado"}},
    {"MO",
     80,
     u"h",
     u"1",
     {u"Oficial 1ª construcción", u"Peón ordinario construcción", u"Oficial 1ª electricista",
      u"Ayudante fontanero", u"Oficial 1ª carpintero", u"Peón especializado en demoliciones"}},
    {"MQ",
     40,
     u"h",
     u"2",
     {u"Retroexcavadora hidráulica sobre neumáticos", u"Camión basculante de 20 t", u"Grúa autopropulsada",
      u"Hormigonera eléctrica de 200 l", u"Martillo neumático con compresor",
      u"Bandeja vibrante de guiado manual"}},
}};

// Indexed by azar.Hasta(8), so the size must stay 8.
constexpr std::array<const char16_t*, 8> ResumenesPartida{
    u"Hormigón armado en zapatas de cimentación", u"Fábrica de ladrillo cerámico a media asta",
    u"Solado de baldosa de gres porcelánico",     u"Enfoscado maestreado y fratasado con mortero",
    u"Carpintería exterior de aluminio lacado",   u"Instalación interior de fontanería",
    u"Pintura plástica lisa en paramentos",       u"Excavación en zanjas con medios mecánicos"};
// Indexed by azar.Hasta(5).
constexpr std::array<const char16_t*, 5> UnidadesPartida{u"m3", u"m2", u"m", u"ud", u"kg"};

// Indexed by azar.Hasta(6).
constexpr std::array<const char16_t*, 6> FrasesTexto{
    u"Ejecución según el proyecto y las indicaciones de la dirección facultativa, con medios auxiliares.",
    u"Incluso replanteo, nivelación, limpieza del tajo y retirada de escombros a vertedero autorizado.",
    u"Totalmente terminado, probado y en perfecto estado de funcionamiento según la normativa vigente.",
    u"Criterio de medición: la superficie o el volumen realmente ejecutado, sin descontar huecos menores.",
    u"Incluye la parte proporcional de piezas especiales, anclajes, sellados y protección del acabado.",
    u"Se comprobará la planeidad, el aplomado y la correcta ejecución de las juntas de dilatación."};

// Indexed by azar.Hasta(6) in LineasMedicion.
constexpr std::array<const char16_t*, 6> LugaresMedicion{u"Planta baja", u"Planta 1ª",     u"Sótano -1",
                                                         u"Ático",       u"Fachada norte", u"Zona común"};

// xorshift32 from a fixed seed: the same sequence on every machine.
class TAzar {
public:
    // Each call advances the state once and gives a value from 0 to n − 1. n must be positive,
    // because the modulo divides by it.
    int Hasta(int n) {
        Estado ^= Estado << 13;
        Estado ^= Estado >> 17;
        Estado ^= Estado << 5;
        return static_cast<int>(Estado % static_cast<quint32>(n));
    }

private:
    // A state of zero would stay zero on every later shift, so the seed is nonzero.
    quint32 Estado = 2463534242u;
};

QString Numero(int numero, int cifras) {
    // Pads with leading zeros; for example, Numero(7, 3) gives "007". A longer number is not cut:
    // Numero(1234, 3) gives "1234".
    return QString::number(numero).rightJustified(cifras, QLatin1Char('0'));
}

QString Decimal(double valor, int decimales) {
    // QString::number does not follow the default locale, so the decimal point is '.' under any
    // locale a test sets.
    return QString::number(valor, 'f', decimales);
}

QString Capitulo(int capitulo) {
    // For example, Capitulo(1) gives "C001".
    return QLatin1Char('C') + Numero(capitulo, 3);
}

QString Subcapitulo(int subcapitulo) {
    // Sub-chapters are numbered from 0 across the whole budget. For example, sub-chapter 12 is in
    // chapter 12 / 10 + 1 = 2 at position 12 % 10 + 1 = 3, which gives "C002.03".
    return Capitulo(subcapitulo / SubcapitulosPorCapitulo + 1) + QLatin1Char('.') +
           Numero(subcapitulo % SubcapitulosPorCapitulo + 1, 2);
}

QString Partida(int partida) {
    // The index is 0-based and the code is 1-based: Partida(0) gives "P000001".
    return QLatin1Char('P') + Numero(partida + 1, 6);
}

// The records go in CP1252; every character used here is in Latin-1, where both agree.
void Escribe(QByteArray& destino, const QString& registro) {
    // toLatin1 turns any character outside Latin-1 into '?', so every text written here must stay
    // within Latin-1.
    destino += registro.toLatin1();
    destino += "\r\n";
}

// Joins the fields of a ~C record with '|'. The final empty string adds the record's closing '|'.
// An empty QStringView leaves the unit field empty.
QString RegistroConcepto(const QString& codigo, QStringView unidad, QStringView resumen,
                         const QString& precio, QStringView tipo) {
    return QStringList{u"~C"_s, codigo,      unidad.toString(), resumen.toString(),
                       precio,  u"010124"_s, tipo.toString(),   QString()}
        .join(QLatin1Char('|'));
}

void EscribeCabecera(QByteArray& texto, int subcapitulos) {
    Escribe(texto, u"~V|Mensurix|FIEBDC-3/2016|Generador de pruebas||ANSI|"_s);
    Escribe(texto, u"~K|\\2\\2\\3\\2\\2\\2\\2\\EUR\\|3\\13\\6\\0\\21|"_s);
    Escribe(texto, RegistroConcepto(u"OBRA##"_s, {}, u"Edificio de viviendas generado para medir la lectura",
                                    u"0"_s, u"0"));
    // Rounds up: 25 sub-chapters need 3 chapters. With no sub-chapters, no chapter is written, and
    // the root's ~D lists no children.
    const int capitulos = (subcapitulos + SubcapitulosPorCapitulo - 1) / SubcapitulosPorCapitulo;
    QString raiz = u"~D|OBRA##|"_s;
    for (int c = 0; c < capitulos; ++c) {
        Escribe(texto,
                RegistroConcepto(Capitulo(c + 1) + QLatin1Char('#'), {},
                                 u"Capítulo de obra número "_s + QString::number(c + 1), u"0"_s, u"0"));
        // Each child is written as code, factor and yield, each followed by '\'.
        raiz += Capitulo(c + 1) + u"#\\1\\1\\"_s;
        QString capitulo = u"~D|"_s + Capitulo(c + 1) + u"#|"_s;
        // Chapter c covers sub-chapters 10c up to min(total, 10c + 10) − 1. The last chapter can
        // be partial: with 25 sub-chapters, chapter 3 holds 20 to 24.
        for (int s = c * SubcapitulosPorCapitulo;
             s < std::min(subcapitulos, (c + 1) * SubcapitulosPorCapitulo); ++s) {
            Escribe(texto, RegistroConcepto(Subcapitulo(s) + QLatin1Char('#'), {},
                                            u"Subcapítulo de albañilería y revestimientos"_s, u"0"_s, u"0"));
            capitulo += Subcapitulo(s) + u"#\\1\\1\\"_s;
        }
        Escribe(texto, capitulo + QLatin1Char('|'));
    }
    // The root's decomposition comes after all the chapter records, once raiz has collected every
    // chapter.
    Escribe(texto, raiz + QLatin1Char('|'));
}

// Every basic price's code, family by family.
std::vector<QString> EscribePreciosBasicos(QByteArray& texto, TAzar& azar) {
    std::vector<QString> codigos;
    for (const TFamilia& familia : Familias) {
        for (int i = 0; i < familia.total; ++i) {
            // For example, MT001 to MT180, then MO001 to MO080, then MQ001 to MQ040.
            const QString codigo = QLatin1String(familia.prefijo) + Numero(i + 1, 3);
            // i = 7 gives the second summary with ", tipo 2"; i = 0 to 5 give "tipo 1".
            const QString resumen = QString::fromUtf16(familia.resumenes[static_cast<std::size_t>(i) % 6]) +
                                    u", tipo "_s + QString::number(i / 6 + 1);
            Escribe(texto, RegistroConcepto(codigo, familia.unidad, resumen,
                                            Decimal(1 + azar.Hasta(20000) / 100.0, 2), familia.tipo));
            codigos.push_back(codigo);
        }
    }
    return codigos;
}

QString TextoLargo(TAzar& azar) {
    QString texto;
    // frases is drawn once, before the loop, and gives 2 to 4 sentences. Each sentence is drawn on
    // its own, so a sentence can repeat.
    for (int i = 0, frases = 2 + azar.Hasta(3); i < frases; ++i) {
        texto += QString::fromUtf16(FrasesTexto[static_cast<std::size_t>(azar.Hasta(6))]) + QLatin1Char(' ');
    }
    // Removes the space left after the last sentence.
    return texto.trimmed();
}

// A few distinct basic prices, each with its yield.
QString Descomposicion(const std::vector<QString>& basicos, TAzar& azar) {
    std::vector<int> elegidos;
    // Picks 3 to 6 different indices. A repeated index is drawn again without counting, so the
    // number of draws varies. basicos needs at least 6 codes for the loop to end.
    for (int i = 0, total = 3 + azar.Hasta(4); i < total;) {
        const int elegido = azar.Hasta(static_cast<int>(basicos.size()));
        if (std::find(elegidos.begin(), elegidos.end(), elegido) == elegidos.end()) {
            elegidos.push_back(elegido);
            ++i;
        }
    }
    QString hijos;
    for (const int elegido : elegidos) {
        hijos += basicos[static_cast<std::size_t>(elegido)] + u"\\1\\"_s +
                 Decimal((1 + azar.Hasta(3000)) / 1000.0, 3) + QLatin1Char('\\');
    }
    return hijos;
}

// Measurement lines of six sub-fields each, every one ended by "\\": an empty type, a place with the
// model element's id after "#", units, and dimensions of which the height is often left empty. And
// the total of their partials.
std::pair<QString, double> LineasMedicion(int partida, TAzar& azar) {
    QString lineas;
    double total = 0;
    // Writes 2 to 6 lines.
    for (int l = 0, cuantas = 2 + azar.Hasta(5); l < cuantas; ++l) {
        const int unidades = 1 + azar.Hasta(4);
        const double longitud = (100 + azar.Hasta(900)) / 100.0;
        const double latitud = (20 + azar.Hasta(300)) / 100.0;
        const bool conAltura = azar.Hasta(3) == 0;
        // Units run from 1 to 4, length from 1.00 to 9.99 and width from 0.20 to 3.19. About one
        // line in three gets a height from 0.30 to 3.29. Otherwise the height is 1 in the product
        // and its field is left empty.
        const double altura = conAltura ? (30 + azar.Hasta(300)) / 100.0 : 1;
        // The partial is units × length × width × height. For example, 2 units of 3.00 by 0.50
        // with no height add 3.00.
        total += unidades * longitud * latitud * altura;
        const QString lugar = QString::fromUtf16(LugaresMedicion[static_cast<std::size_t>(azar.Hasta(6))]) +
                              u" eje "_s + QString::number(l + 1) + u" # "_s +
                              QString::number(0x10000 + partida * 8 + l, 16).toUpper();
        // Joining seven strings with '\' gives six separators. The result is the empty type and
        // then five values, each ended by '\'. Lines are appended one after another with nothing
        // between them.
        lineas += QStringList{QString(),
                              lugar,
                              QString::number(unidades),
                              Decimal(longitud, 2),
                              Decimal(latitud, 2),
                              conAltura ? Decimal(altura, 2) : QString(),
                              QString()}
                      .join(QLatin1Char('\\'));
    }
    return {lineas, total};
}

void EscribePartida(QByteArray& texto, int partida, const std::vector<QString>& basicos, bool manoDeObraComun,
                    TAzar& azar) {
    const QString codigo = Partida(partida);
    // Draws come in a fixed order: summary, unit, price, decomposition, long text, then
    // measurement.
    const QString resumen = QString::fromUtf16(ResumenesPartida[static_cast<std::size_t>(azar.Hasta(8))]) +
                            u", número "_s + QString::number(partida + 1);
    Escribe(texto, RegistroConcepto(codigo, UnidadesPartida[static_cast<std::size_t>(azar.Hasta(5))], resumen,
                                    Decimal(azar.Hasta(50000) / 100.0, 2), u"0"));
    QString hijos = Descomposicion(basicos, azar);
    if (manoDeObraComun) {
        // The yield comes from the unit number, not from a draw. It ranges from 0.1 to 0.9; for
        // example, unit 10 gives 0.2. Because of this, the flag leaves every drawn value in the
        // file unchanged.
        hijos += QLatin1String(ManoDeObraComun) + u"\\1\\0."_s + QString::number(partida % 9 + 1) +
                 QLatin1Char('\\');
    }
    Escribe(texto, u"~D|"_s + codigo + QLatin1Char('|') + hijos + QLatin1Char('|'));
    Escribe(texto, u"~T|"_s + codigo + QLatin1Char('|') + TextoLargo(azar) + QLatin1Char('|'));
    const auto [lineas, total] = LineasMedicion(partida, azar);
    // The measurement points to its work unit through the sub-chapter path "C…#\P…". It carries
    // the total of the partials with two decimals, followed by the lines.
    Escribe(texto, u"~M|"_s + Subcapitulo(partida / PartidasPorSubcapitulo) + u"#\\"_s + codigo +
                       u"|1\\1\\1\\|"_s + Decimal(total, 2) + QLatin1Char('|') + lineas + QLatin1Char('|'));
}

// Written after every work unit, so a reader meets each sub-chapter's children before it meets
// their parent.
void EscribeDescomposicionesSubcapitulos(QByteArray& texto, int partidas, int subcapitulos, TAzar& azar) {
    for (int s = 0; s < subcapitulos; ++s) {
        QString hijos;
        for (int p = s * PartidasPorSubcapitulo; p < std::min(partidas, (s + 1) * PartidasPorSubcapitulo);
             ++p) {
            hijos +=
                Partida(p) + u"\\1\\"_s + Decimal((100 + azar.Hasta(100000)) / 100.0, 2) + QLatin1Char('\\');
        }
        Escribe(texto, u"~D|"_s + Subcapitulo(s) + u"#|"_s + hijos + QLatin1Char('|'));
    }
}

// The labour concept and, after everything else, its decomposition.
void EscribeManoDeObraComun(QByteArray& texto, const std::vector<QString>& basicos) {
    Escribe(texto, RegistroConcepto(QLatin1String(ManoDeObraComun), u"h", u"Cuadrilla de oficial 1ª y peón"_s,
                                    u"31.40"_s, u"1"));
    // Indices 180 and 181 are MO001 and MO002, the first two labour prices after the 180 MT ones.
    // This decomposition is written last, after every work unit that uses MO000.
    Escribe(texto, u"~D|"_s + QLatin1String(ManoDeObraComun) + QLatin1Char('|') + basicos[180] +
                       u"\\1\\1\\"_s + basicos[181] + u"\\1\\0.5\\|"_s);
}

} // namespace

QByteArray GeneraPresupuestoBC3(int partidas, bool manoDeObraComun) {
    // Rounds up: 250 units give 3 sub-chapters. With 0 units, the output holds only the header,
    // the root and the 300 basic prices.
    const int subcapitulos = (partidas + PartidasPorSubcapitulo - 1) / PartidasPorSubcapitulo;
    // A fresh generator on each call makes the same arguments give the same bytes.
    TAzar azar;
    QByteArray texto;
    EscribeCabecera(texto, subcapitulos);
    // The basic prices go before any work unit, and their codes are what Descomposicion picks
    // from.
    const std::vector<QString> basicos = EscribePreciosBasicos(texto, azar);
    for (int p = 0; p < partidas; ++p) {
        EscribePartida(texto, p, basicos, manoDeObraComun, azar);
    }
    EscribeDescomposicionesSubcapitulos(texto, partidas, subcapitulos, azar);
    if (manoDeObraComun) {
        EscribeManoDeObraComun(texto, basicos);
    }
    return texto;
}
