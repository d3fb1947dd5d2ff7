#pragma once

#include "budget/ClaveCodigos.h"

#include <QHash>

class TCasaEstructuraCapitulos;
class TMedicion;
class TNodo;

// The work units of a budget by their code triple, for the look-ups of many relations at once:
// each look-up answers as LocalizaPartida does (the first match in node-list order) without a
// scan of the list. Built from the budget as it stands; the budget must not change while the
// index is in use.
class TIndicePartidas final {
public:
    explicit TIndicePartidas(const TMedicion& medicion);

    TNodo* DaPartida(const TCasaEstructuraCapitulos& casa) const;

private:
    QHash<TClaveCodigos, TNodo*> Partidas;
};
