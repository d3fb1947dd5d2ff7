/*
 * Byte-string helpers that take work-file lines apart. LeeCadena removes a key from the front of a
 * line and leaves the rest in the line. LeeValor removes a number the same way, and Lee2Parametros
 * splits a text at its first comma. limpia trims the blanks a value carries. c, delete_cadena,
 * insert and instr make small edits, and errort reports a failed edit. The key is kept in clave_
 * and returned by reference, so it holds only until the next LeeCadena call on the same object.
 */
#include "wizard/OperacionesCadena.h"

#include "budget/Mensajes.h"
#include "budget/Numeros.h"
#include "budget/Textos.h"
#include "platform/CodePage.h"

namespace {

// Lines of this length or more are announced to the user; they are still read whole.
constexpr int LongitudAvisada = 3000;
constexpr int EstiloInformacion = 64;

// The key loses what comes up to its first double quote, then what follows the next one, then
// what follows a newline.
void LimpiaClave(QByteArray& clave) {
    // Example: the key `"abc"def` becomes `abc"def` and then `abc`.
    const qsizetype comilla = clave.indexOf('"');
    if (comilla >= 0)
        clave.remove(0, comilla + 1);
    for (char corte : {'"', '\n'}) {
        const qsizetype posicion = clave.indexOf(corte);
        if (posicion >= 0)
            clave.truncate(posicion);
    }
}

} // namespace

// Tabs become blanks and the outer blanks are cut. Example: "a b \n" keeps its trailing blank,
// because the newline stops the trim, and then loses the newline, giving "a b ".
QByteArray& limpia(QByteArray& texto, int modo) {
    // Every step in one pass: a damaged or hostile work file may hold a line of megabytes.
    texto.replace('\t', ' ');
    const char* const caracteres = texto.constData();
    qsizetype fin = texto.size();
    while (fin > 0 && caracteres[fin - 1] == ' ')
        --fin;
    qsizetype inicio = 0;
    while (inicio < fin && caracteres[inicio] == ' ')
        ++inicio;
    texto.truncate(fin);
    texto.remove(0, inicio);
    // The newline is removed only when the first one is the last byte; a text with an earlier
    // newline keeps all of them.
    if (const qsizetype salto = texto.indexOf('\n'); salto >= 0 && salto == texto.size() - 1)
        texto.chop(1);
    if (modo == 1)
        texto.replace('"', '\'');
    return texto;
}

// Only the first match is replaced; with no match the text is unchanged.
void c(QByteArray& texto, const QByteArray& viejo, const QByteArray& nuevo) {
    const qsizetype posicion = texto.indexOf(viejo);
    if (posicion >= 0)
        texto.replace(posicion, viejo.size(), nuevo);
}

// Example: with a size of 5, position 3 and count 3, 6 > 5 is reported and nothing is removed.
void delete_cadena(QByteArray& texto, int posicion, int cuantos) {
    if (cuantos <= 0)
        return;
    if (posicion < 0) {
        errort(1, QStringLiteral("Puntero indefinido"), QStringLiteral("Delete_Cadena"));
        return;
    }
    // The sum is taken in qsizetype so it cannot overflow an int.
    if (static_cast<qsizetype>(posicion) + cuantos > texto.size()) {
        errort(2, QStringLiteral("Indice fuera de rango"), QStringLiteral("Delete_Cadena"));
        return;
    }
    texto.remove(posicion, cuantos);
}

// The code and both texts are ignored; every error shows the same message.
void errort(int, const QString&, const QString&) {
    ApplicationMessageBox(platform::toSystemCodePage(u"Error en la aplicación"), QByteArray(), 0);
}

int instr(const QByteArray& texto, const QByteArray& parte) {
    return static_cast<int>(texto.indexOf(parte));
}

// Position equal to the size appends the blanks; a position out of range does nothing.
void insert(QByteArray& texto, int posicion, int cuantos) {
    if (cuantos > 0 && posicion >= 0 && posicion <= texto.size())
        texto.insert(posicion, QByteArray(cuantos, ' '));
}

// Example: `  NOMBRE,valor ` gives the key "NOMBRE" and leaves "valor". `"a,b",x` gives the key
// "a,b" and leaves "x". "FIN" gets a comma added, so it gives the key "FIN" and leaves an empty
// line.
const QByteArray& TOperacionesCadena::LeeCadena(QByteArray& linea) {
    // A long line is only announced; it is still parsed whole.
    if (linea.size() >= LongitudAvisada)
        ApplicationMessageBox(QByteArrayLiteral("Cadena demasiado larga :") + linea, QByteArray(),
                              EstiloInformacion);
    QByteArray copia = linea;
    limpia(copia, 0);
    char separador = ',';
    if (copia.startsWith('"')) {
        copia.remove(0, 1);
        separador = '"';
    } else if (!copia.contains(',')) {
        copia.append(',');
    }
    const qsizetype posicion = copia.indexOf(separador);
    // If a quoted key has no closing quote, the whole trimmed text is both the key and the rest.
    if (posicion < 0) {
        clave_ = copia;
    } else {
        clave_ = copia.left(posicion);
        copia.remove(0, posicion + 1);
    }
    limpia(copia, 0);
    if (copia.startsWith(','))
        copia.remove(0, 1);
    LimpiaClave(clave_);
    linea = copia;
    return clave_;
}

// The added newline ends a value that has no comma. Example: "7" becomes "7\n", so fin is 1, the
// result is 7 and the line is left empty; "1.5,2\n" gives 1.5 and leaves "2\n".
double TOperacionesCadena::LeeValor(QByteArray& linea) {
    if (!linea.contains('\n'))
        linea.append('\n');
    const qsizetype coma = linea.indexOf(',');
    const qsizetype fin = coma >= 0 ? coma : linea.size() - 1;
    const double valor = DaReal(platform::fromSystemCodePage(linea.left(fin)));
    linea.remove(0, fin + 1);
    return valor;
}

void TOperacionesCadena::Lee2Parametros(const QString& texto, QString& primero, QString& segundo) {
    const QString recortado = Recorta(texto);
    const qsizetype coma = recortado.indexOf(QLatin1Char(','));
    if (coma < 0) {
        primero = texto;
        segundo.clear();
        return;
    }
    primero = recortado.left(coma);
    segundo = recortado.mid(coma + 1);
    // The first and last characters are dropped whatever the last one is: `"b c"` gives "b c".
    if (segundo.startsWith(QLatin1Char('"')))
        segundo = segundo.mid(1, segundo.size() - 2);
}
