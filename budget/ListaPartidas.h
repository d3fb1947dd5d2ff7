#pragma once

#include <QString>

class TCasaEstructuraCapitulos;
class TMedicion;
class TNodo;
namespace platform {
class StringList;
}

// Reads the budget file into the budget (whatever the reading reports) and replaces the list's
// content by the budget's work-unit lines (see LlenaListaPartidas).
void GeneraListaBC3_L1(const QString& fichero, TMedicion& medicion, platform::StringList& lista);

// One line per work unit that has a grandparent in the tree, in the form
//   grandparent key | parent key | key | unit | summary // grandparent summary - parent summary - summary
// The list becomes sorted and ignores duplicates, so it orders and compares as the user's
// locale does without regard to letter case, and of two lines that differ only in letter case
// it keeps the first one met in the node list's order.
void LlenaListaPartidas(const TMedicion& medicion, platform::StringList& lista);

// The first work unit, in node-list order, whose own key, parent's key and grandparent's key
// equal the triple's work-unit, sub-chapter and chapter codes exactly; null when none.
TNodo* LocalizaPartida(const TMedicion& medicion, const TCasaEstructuraCapitulos& casa);
