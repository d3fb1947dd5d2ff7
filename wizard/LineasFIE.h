#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Pieces shared by the writers and readers of the work file's blocks.

// The value as the work file keeps it: a line break would end the line, so each becomes a blank.
QString ValorFIE(const QString& valor);
// A line inside a block: three blanks, the key, a comma and the value.
QString LineaFIE(const QString& clave, const QString& valor);
// A number of the work file.
QString NumeroFIE(float valor, int decimales);
// A whole number or a flag ("0" or "1").
QString EnteroFIE(int valor);

// Reads every block that a line equal to the keyword opens: lee gets the block's lines one by
// one and says when a line ends the block; cierra runs after each block, also when the lines
// end inside it. Scanning goes on after the block.
void LeeBloques(const QStringList& lineas, const QString& palabra,
                const std::function<bool(const QString&)>& lee, const std::function<void()>& cierra);

// Reads every block that a line equal to the keyword opens and whose lines the line tokenizer
// takes apart: asigna gets each key and value up to "FIN" and says whether it knows the key;
// an unknown one adds the prefix and the key to the errors. cierra runs after each block.
// True when a key was unknown.
bool LeeBloquesTokenizados(const QStringList& lineas, const QString& palabra, const QString& prefijo,
                           QStringList& errores,
                           const std::function<bool(const QString&, const QString&)>& asigna,
                           const std::function<void()>& cierra);
