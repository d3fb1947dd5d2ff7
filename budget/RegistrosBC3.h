#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Joins every line that does not begin with "~" to the record before it, with nothing between
// them, so that each record is one line; empty lines vanish. Text before the first "~" line
// forms a record of its own.
void Compacta(QStringList& lineas);

// The tag letter of a record: the character after the "~" that the record, trimmed, begins with
// ('C' for "~C|..."); 0 when it has none. A tag standing anywhere else in the record does not count.
char16_t DaEtiquetaBC3(QStringView registro);

// The record, trimmed, begins with "~".
bool EmpiezaRegistroBC3(QStringView registro);

// The text after the first "|" of the record (the empty text when it has none).
QStringView DaCamposTrasEtiqueta(QStringView registro);

// Compacta on both lists, then appends to the target every record of the source that the
// target does not hold yet, letter case aside.
void FusionaBC3(QStringList& destino, QStringList& origen);
