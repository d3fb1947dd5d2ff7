#pragma once

#include <QString>

// Which model properties carry the chapter, sub-chapter and work-unit codes, and which levels
// are ignored when model objects are grouped and matched.
class TNombresPropiedades {
public:
    TNombresPropiedades() { Nulo(); }

    QString Capitulo;
    QString SubCapitulo;
    QString UnidadObra;
    bool IgnoraCapitulo;
    bool IgnoraSubCapitulo;
    bool IgnoraUnidadObra;

    void Nulo();
};
