#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>

// Display texts follow the separators of QLocale(); the number texts of files are the same in
// every locale. Digits are always "0" to "9".

// A decimal whole number with an optional sign; 0 for any other text, the empty text and a
// number outside the 32-bit range.
qint32 DaEntero(const QString& texto);

// A number in any locale: every "\" is dropped; one "." or one "," is the decimal separator;
// when both occur, the one that is not the locale's is dropped as a thousands separator. A
// locale whose decimal separator is neither reads as a "." locale, its own separator as a ".".
// Blanks around it, a sign and an exponent are allowed; an empty or bad text gives 0.
double DaReal(const QString& texto);
// What DaReal reads, when the whole text is a number; none where DaReal gives 0 for a text that
// is not one.
std::optional<double> LeeReal(const QString& texto);

// DaReal with the locale's decimal separator read once, for a run of numbers in which the locale
// cannot change, such as the reading of a file: reading the locale costs more than reading a
// short number.
class TLectorReales final {
public:
    // With QLocale()'s decimal separator, or the one given.
    TLectorReales();
    explicit TLectorReales(const QString& decimal);
    double Lee(QStringView texto) const;
    // The number, or none when the text is not one (as LeeReal).
    std::optional<double> Interpreta(QStringView texto) const;

private:
    QString Decimal;
    QChar Separador; // the decimal separator when it is "," or "."
};

// A parsed number cut towards zero to a whole number; 0 when it is not a number or lies
// outside the range of the result.
qint32 TruncaAEntero(double valor);
qint64 TruncaAEntero64(double valor);
// The value as a single-precision number, such as the work file keeps; 0 when it lies outside
// that range or is not a number, as TruncaAEntero does, so that what is written reads back.
float TruncaAReal(double valor);

// The value with the pattern (such as "0.###"), whose decimals grow (up to a pattern of six
// characters) while the text read back is more than 0.5 % away from the value.
QString SmartDecimal(const QString& patron, float valor);
// The same for a file: "." whatever the locale.
QString SmartDecimalFichero(const QString& patron, float valor);

// The number text of the work file and budget files, the same in every locale: "0" for 0; a
// magnitude over 1000 with up to the given decimals; any other value in exponent form with
// five significant digits ("1.2500E+001"; nine when ten decimals are asked for).
QByteArray ConvierteANumeroFIE(float valor, qint32 decimales);
// The numbers of the budget files: the forms above with 3 decimals, from the double itself, so
// that a price above 131,072 keeps its cents.
QString ConvierteANumeroPresupuesto(double valor);

// The value with thousands separators and at least two of the given decimals, more while the
// text read back is more than 1 % away from the value; the locale's separators stay.
QString ConvierteANumeroFIEConSeparadorMiles(double valor, qint32 decimales);

// "0" gives the empty text; any other text is given back as it is.
QString CeroNulo(const QString& texto);

qint32 BoolToInt(bool valor);
bool IntToBool(qint32 valor);

// Rounding of the budget's quantities and prices: the value is cut (towards minus infinity)
// one decimal beyond, then rounded half up at the second (third) decimal.
double Convierte_a_dos_decimales(double valor);
double Convierte_a_tres_decimales(double valor);
