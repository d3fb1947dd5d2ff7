#pragma once

#include <QByteArray>
#include <QString>

// The code triple that places a budget work unit (its grandparent's, parent's and own code)
// or a group of model elements (the values of three chosen properties). The codes are 8-bit
// texts in the system code page and hold exactly what they were given.
class TCasaEstructuraCapitulos {
public:
    QByteArray Capitulo;
    QByteArray SubCapitulo;
    QByteArray UnidadObra;

    void Nulo();
    // True when the three codes joined make the empty text; nothing is trimmed.
    bool Vacio() const;
    // Splits the text at "|" into three trimmed codes; missing ones are empty, further ones
    // are dropped.
    TCasaEstructuraCapitulos& operator=(const QString& texto);
    // "A | B | C": the separators stand wherever something precedes them or a work-unit code
    // follows, so an empty level still shows its place.
    QString ToString() const;

    bool operator==(const TCasaEstructuraCapitulos&) const = default;
};
