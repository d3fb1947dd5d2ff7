#pragma once

#include <QHash>
#include <QString>

class TCasaEstructuraCapitulos;

// A code triple as the look-ups compare it: three UTF-16 texts, equal only when each equals the
// other's exactly, letter case and blanks included; a missing text equals the empty one.
struct TClaveCodigos {
    QString Capitulo;
    QString SubCapitulo;
    QString UnidadObra;

    // The triple's codes converted from the system code page.
    static TClaveCodigos De(const TCasaEstructuraCapitulos& casa);

    bool operator==(const TClaveCodigos&) const = default;
    friend size_t qHash(const TClaveCodigos& clave, size_t semilla) {
        return qHashMulti(semilla, clave.Capitulo, clave.SubCapitulo, clave.UnidadObra);
    }
};
