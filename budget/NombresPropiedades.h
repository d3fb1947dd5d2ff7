#pragma once

#include <QString>
#include <QStringList>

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

    // The choice's block of the work file. Defined in wizard/ with the rest of the work file, so
    // only code that links the wizard may call them.

    // Appends the block as one item.
    void Exporta(QStringList& lista) const;
    // Reads every property-name block; each block sets the whole choice. True when a key was unknown.
    bool LeeNombresPropiedadesFIE(const QStringList& lineas, QStringList& errores);
};
