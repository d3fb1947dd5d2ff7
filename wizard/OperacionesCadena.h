#pragma once

#include <QByteArray>
#include <QString>

// Takes the lines of the work file's header and property-name blocks apart into a key and a
// value. The texts are 8-bit texts in the system code page, of any length.
class TOperacionesCadena final {
public:
    // Cuts the key off the line and leaves the rest in it. The key is the first
    // comma-separated field, or the text between double quotes when the line opens with one;
    // it stays valid until the next reading on this object.
    const QByteArray& LeeCadena(QByteArray& linea);
    // The number before the first comma of the line; the line keeps what follows the comma.
    double LeeValor(QByteArray& linea);
    // Splits a text at its first comma; a second part between double quotes loses them.
    static void Lee2Parametros(const QString& texto, QString& primero, QString& segundo);

private:
    QByteArray clave_;
};

// Helpers on 8-bit texts, changed in place; positions count from 0.

// Tabs become blanks; blanks go from both ends, then a newline that ends the text. Mode 1 also
// turns double quotes into single quotes.
QByteArray& limpia(QByteArray& texto, int modo);
// Replaces the first occurrence of viejo by nuevo.
void c(QByteArray& texto, const QByteArray& viejo, const QByteArray& nuevo);
// Removes cuantos characters from posicion; a range outside the text is an application error.
void delete_cadena(QByteArray& texto, int posicion, int cuantos);
// Shows "Error en la aplicación"; the code, message and place are for the reader of the code.
void errort(int codigo, const QString& mensaje, const QString& lugar);
// Position of the first occurrence of parte, or -1.
int instr(const QByteArray& texto, const QByteArray& parte);
// Inserts cuantos blanks at posicion.
void insert(QByteArray& texto, int posicion, int cuantos);
