#pragma once

#include "budget/CasaEstructuraCapitulos.h"
#include "wizard/Imagen.h"

#include <QString>
#include <QStringList>

// One relation between a budget work unit and a group of model elements.
class TCasaCapitulo final {
public:
    TCasaCapitulo() = default;
    TCasaCapitulo(const TCasaCapitulo&) = delete;
    // Copies every field; the photo is copied into this relation's own photo (picture and kind).
    TCasaCapitulo& operator=(const TCasaCapitulo& otra);

    // Empties codes and texts, zeroes numbers and clears flags; the photo stays.
    void Nulo();
    float DaPesoKg() const;
    // Zeroes the quantities, counts and density; price, texts, flags and photo stay.
    void BorraMediciones();
    // Appends the relation's block of the work file as one item.
    void Exporta(QStringList& lista) const;
    // That block.
    QString DaBloque() const;
    // That block, with the line end that follows it, appended to the work file's bytes, which
    // take DaLargoBloque() bytes at the most.
    void CodificaBloque(QByteArray& bytes) const;
    qsizetype DaLargoBloque() const;
    // Every field the same, and the same photo; the photo's stored text form aside, which every
    // reader makes anew from the picture.
    bool EsIgual(const TCasaCapitulo& otra) const;

    TCasaEstructuraCapitulos CasaEstructuraCapitulosBC3;
    TCasaEstructuraCapitulos CasaEstructuraCapitulosIFC;
    QString Unidades;
    float MedicionBC3 = 0;
    float MedicionIFC = 0;
    float MedicionUsuario = 0;
    bool Anulado = false;
    bool Oculto = false;
    bool Aprobado = false;
    int Numero = 0;
    int EntidadesIFC = 0;
    // No operation gives these a value and the work file does not keep them.
    float AreaIFC = 0;
    float VolumenIFC = 0;
    TImagen Imagen;
    int TotalItemsBC3 = 0;
    QString ResumenBC3;
    float PrecioBC3 = 0;
    float Densidad = 0;
};
