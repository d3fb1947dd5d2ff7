#pragma once

#include <QString>

// The short label of a concept type number: "MO", "MQ", "MA", "RE", "RE+", "SC", "IN" for 1 to
// 7; for 0 "SIN" when the text is exactly "0", "Aux" when it is exactly "%"; "+" for anything
// else.
QString DaTipo(const QString& numero);

// The type number, in decimal, of a label (exact, letter case included); the empty text when no
// number from 0 to 7 has it, as for "Aux" and "+".
QString BuscaTipo(const QString& etiqueta);
