#pragma once

#include "budget/Reloj.h"

// Fixes the budget's clock for the life of the object, then gives the system clock back.
class RelojFijo {
public:
    explicit RelojFijo(const QDateTime& ahora) { FijaAhora(ahora); }
    ~RelojFijo() { FijaAhora(QDateTime()); }
    RelojFijo(const RelojFijo&) = delete;
    RelojFijo& operator=(const RelojFijo&) = delete;
};
