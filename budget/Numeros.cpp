#include "budget/Numeros.h"

#include "platform/CodePage.h"
#include "platform/FloatFormat.h"
#include "platform/LocaleCache.h"

#include <QVarLengthArray>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

// Appending decimals to a pattern ends here even when the text still does not come close to
// the value (a value far below the smallest decimal written).
constexpr int MaximoCerosAnadidos = 30;

bool EsDigito(QChar c) {
    return c >= u'0' && c <= u'9';
}

// A number's characters as std::from_chars reads them.
using TCifras = QVarLengthArray<char, 32>;

// Without "\\"; "." and "," both the decimal separator, but when both occur, the one that is not
// is dropped as a thousands separator; the one kept becomes ".". False for a character beyond
// ASCII, which no number holds.
bool Limpia(QStringView texto, QChar separador, TCifras& limpio) {
    bool punto = false;
    bool coma = false;
    for (QChar c : texto) {
        punto = punto || c == u'.';
        coma = coma || c == u',';
    }
    const bool ambos = punto && coma;
    for (QChar c : texto) {
        if (c == u'.' || c == u',') {
            if (ambos && c != separador)
                continue;
            c = u'.';
        }
        if (c.unicode() > 0x7F)
            return false;
        if (c != u'\\')
            limpio.append(static_cast<char>(c.unicode()));
    }
    return true;
}

// Passes the digits from p on; gives how many.
qsizetype SaltaDigitos(const char*& p, const char* fin) {
    const char* inicio = p;
    while (p < fin && *p >= '0' && *p <= '9')
        ++p;
    return p - inicio;
}

// A number: blanks around it, an optional sign, digits with at most one decimal point (one digit
// at least), an optional exponent. None for any other text.
std::optional<double> LeeNumero(const char* inicio, const char* fin) {
    while (inicio < fin && *inicio == ' ')
        ++inicio;
    while (fin > inicio && fin[-1] == ' ')
        --fin;
    const char* p = inicio;
    if (p < fin && (*p == '+' || *p == '-'))
        ++p;
    qsizetype digitos = SaltaDigitos(p, fin);
    if (p < fin && *p == '.') {
        ++p;
        digitos += SaltaDigitos(p, fin);
    }
    if (digitos == 0)
        return std::nullopt;
    if (p < fin && (*p == 'E' || *p == 'e')) {
        if (++p < fin && (*p == '+' || *p == '-'))
            ++p;
        if (SaltaDigitos(p, fin) == 0)
            return std::nullopt;
    }
    if (p != fin)
        return std::nullopt;
    double valor = 0;
    const auto leido = std::from_chars(*inicio == '+' ? inicio + 1 : inicio, fin, valor); // it takes no "+"
    if (leido.ec != std::errc())
        return std::nullopt;
    return valor;
}

// The number as most files write it: an optional "-", then at most 15 digits, with at most one "."
// or "," among them as the decimal point; none for any other text. Its digits make a whole number
// and its decimals a power of ten, both exact in a double, and their quotient is rounded once: it is
// the number rounded to the nearest double, as std::from_chars rounds it.
std::optional<double> LeeComun(QStringView texto) {
    static constexpr double Potencias[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negativo = texto.startsWith(u'-');
    quint64 cifras = 0;
    int digitos = 0;
    int decimales = -1; // none before the point
    for (const QChar c : texto.sliced(negativo ? 1 : 0)) {
        if (EsDigito(c)) {
            cifras = cifras * 10 + (c.unicode() - u'0');
            ++digitos;
            decimales += decimales >= 0 ? 1 : 0;
        } else if ((c == u'.' || c == u',') && decimales < 0) {
            decimales = 0;
        } else {
            return std::nullopt;
        }
        if (digitos > 15) {
            return std::nullopt;
        }
    }
    if (digitos == 0) {
        return std::nullopt;
    }
    const double valor = static_cast<double>(cifras) / Potencias[std::max(decimales, 0)];
    return negativo ? -valor : valor;
}

std::optional<double> LeeConSeparador(QStringView texto, QChar separador) {
    if (const std::optional<double> comun = LeeComun(texto)) {
        return comun;
    }
    TCifras limpio;
    return Limpia(texto, separador, limpio) ? LeeNumero(limpio.cbegin(), limpio.cend()) : std::nullopt;
}

// Numbers in files are written the same in every locale.
const platform::NumberSeparators& SeparadoresFichero() {
    static const platform::NumberSeparators separadores{QStringLiteral("."), QStringLiteral(",")};
    return separadores;
}

// SmartDecimal with the given separators; the text is read back with the same ones.
QString FormaSmartDecimal(const QString& patron, float valor, const platform::NumberSeparators& separadores) {
    QString patronActual = patron;
    QString texto = platform::formatFloat(patronActual, valor, separadores);
    if (valor == 0)
        return texto;
    for (;;) {
        // The difference is taken absolute but the divisor keeps its sign: a negative value
        // always keeps the caller's pattern.
        const float leido = static_cast<float>(TLectorReales(separadores.decimalPoint).Lee(texto));
        const float error = std::fabs(leido - valor) / valor;
        if (!(static_cast<double>(error) > 0.005) || patronActual.size() > 5)
            return texto;
        if (!patronActual.contains(u'.'))
            patronActual += u'.';
        patronActual += u'#';
        texto = platform::formatFloat(patronActual, valor, separadores);
    }
}

// The forms of ConvierteANumeroFIE, from whatever precision the caller holds.
QString FormaNumeroFIE(double valor, qint32 decimales) {
    if (valor == 0)
        return QStringLiteral("0");
    QString patron;
    if (std::fabs(valor) > 1000.0)
        patron = QStringLiteral("0.") + QString(std::max(decimales, 0), u'#');
    else
        patron = decimales == 10 ? QStringLiteral("0.00000000E+000") : QStringLiteral("0.0000E+000");
    return platform::formatFloat(patron, valor, SeparadoresFichero());
}

// Cuts the value one decimal beyond the wanted ones, then rounds half up at the last wanted.
double Redondea(double valor, double escala, double unidad) {
    const double t = std::floor(valor * escala) * 0.1;
    const double r = std::floor(t);
    return t - r < 0.5 ? r * unidad : (r + 1.0) * unidad;
}

// A text with the locale's thousands separators read back: DaReal skips them only where they
// are "." or ",", and elsewhere the pattern would grow for nothing.
double LeeConMiles(const QString& texto) {
    const QString& miles = platform::numberSeparators().groupSeparator;
    if (miles.isEmpty())
        return DaReal(texto);
    QString sinMiles = texto;
    return DaReal(sinMiles.remove(miles));
}

} // namespace

qint32 DaEntero(const QString& texto) {
    const qsizetype inicio = texto.startsWith(u'+') || texto.startsWith(u'-') ? 1 : 0;
    if (inicio == texto.size())
        return 0;
    for (qsizetype i = inicio; i < texto.size(); ++i)
        if (!EsDigito(texto[i]))
            return 0;
    bool correcto = false;
    const qint32 valor = texto.toInt(&correcto, 10);
    return correcto ? valor : 0;
}

double DaReal(const QString& texto) {
    return LeeReal(texto).value_or(0);
}

std::optional<double> LeeReal(const QString& texto) {
    return TLectorReales().Interpreta(texto);
}

TLectorReales::TLectorReales() : TLectorReales(platform::numberSeparators().decimalPoint) {}

TLectorReales::TLectorReales(const QString& decimal)
    : Decimal(decimal), Separador(decimal == u"," || decimal == u"." ? decimal.front() : QChar()) {}

double TLectorReales::Lee(QStringView texto) const {
    return Interpreta(texto).value_or(0);
}

// A decimal separator that is neither "," nor "." reads numbers as a "." locale does, so that the
// work file means the same everywhere; that separator itself, in the texts shown, is a "." too.
std::optional<double> TLectorReales::Interpreta(QStringView texto) const {
    if (!Separador.isNull()) {
        return LeeConSeparador(texto, Separador);
    }
    QString comoPunto = texto.toString();
    if (!Decimal.isEmpty()) {
        comoPunto.replace(Decimal, QStringLiteral("."));
    }
    return LeeConSeparador(comoPunto, u'.');
}

qint32 TruncaAEntero(double valor) {
    if (!(valor > -2147483649.0 && valor < 2147483648.0))
        return 0;
    return static_cast<qint32>(valor);
}

qint64 TruncaAEntero64(double valor) {
    if (!(valor >= -9223372036854775808.0 && valor < 9223372036854775808.0))
        return 0;
    return static_cast<qint64>(valor);
}

float TruncaAReal(double valor) {
    if (!(std::fabs(valor) <= std::numeric_limits<float>::max()))
        return 0;
    return static_cast<float>(valor);
}

QString SmartDecimal(const QString& patron, float valor) {
    return FormaSmartDecimal(patron, valor, platform::numberSeparators());
}

QString SmartDecimalFichero(const QString& patron, float valor) {
    return FormaSmartDecimal(patron, valor, SeparadoresFichero());
}

QByteArray ConvierteANumeroFIE(float valor, qint32 decimales) {
    return platform::toSystemCodePage(FormaNumeroFIE(valor, decimales));
}

QString ConvierteANumeroPresupuesto(double valor) {
    return FormaNumeroFIE(valor, 3);
}

QString ConvierteANumeroFIEConSeparadorMiles(double valor, qint32 decimales) {
    QString patron = QStringLiteral("#,##0");
    if (decimales > 0) {
        patron += u'.';
        for (qint32 i = 0; i < decimales; ++i)
            patron += i < 2 ? u'0' : u'#';
    }
    if (valor == 0)
        return QStringLiteral("0.00");
    QString texto = platform::formatFloat(patron, valor);
    for (int vuelta = 0; vuelta < MaximoCerosAnadidos; ++vuelta) {
        const float error = std::fabs(static_cast<float>((valor - LeeConMiles(texto)) / valor));
        if (!(static_cast<double>(error) > 0.01))
            break;
        patron += u'0';
        const QString siguiente = platform::formatFloat(patron, valor);
        if (siguiente == texto)
            break;
        texto = siguiente;
    }
    return texto;
}

QString CeroNulo(const QString& texto) {
    return texto == u"0" ? QString() : texto;
}

qint32 BoolToInt(bool valor) {
    return valor ? 1 : 0;
}

bool IntToBool(qint32 valor) {
    return valor != 0;
}

double Convierte_a_dos_decimales(double valor) {
    return Redondea(valor, 1000.0, 0.01);
}

double Convierte_a_tres_decimales(double valor) {
    return Redondea(valor, 10000.0, 0.001);
}
