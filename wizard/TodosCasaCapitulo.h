#pragma once

#include "budget/NombresPropiedades.h"
#include "wizard/CasaCapitulo.h"

#include <QStringList>
#include <memory>
#include <vector>

// The owning, ordered list of relations; positions count from 0.
//
// The undo keeps whole copies of the relation document, one a re-pairing, and a real job holds
// tens of thousands of relations: a copy shares the relations with the list it was made from,
// and a relation is copied only when one of the lists sharing it is about to change it. A
// relation given by the list to be changed must not be kept across a copy of the list.
class TTodosCasaCapitulo final {
public:
    TTodosCasaCapitulo() = default;
    TTodosCasaCapitulo(const TTodosCasaCapitulo&) = delete;
    // Replaces every relation by a copy of each of the other's, in its order.
    TTodosCasaCapitulo& operator=(const TTodosCasaCapitulo& otra);

    void Nulo();
    int DaTotal() const;
    // The relation at the position, or none; the list keeps it.
    const TCasaCapitulo* DaCasaCapituloPosicion(int posicion) const;
    // The same, to be changed: made this list's own first when another list shares it.
    TCasaCapitulo* DaCasaCapituloPosicion(int posicion);
    // Appends a new relation, a copy of the given one or an empty one, and gives it back.
    TCasaCapitulo* AnadeCasaCapitulo(const TCasaCapitulo* casa = nullptr);
    // Appends a copy of the other list's relation at that position.
    void AnadeCasaCapitulo(const TTodosCasaCapitulo& otra, int posicion);
    // The model elements of the approved relations that are not annulled.
    int DaTotalIFCRelacionado() const;

    // Appends a relation for every relation block of the work file's lines. False when a line
    // held a key it does not know or a photo that is no picture; each such line adds an error.
    bool LeeCasaCapituloFIE(const QStringList& lineas, QStringList& errores);
    // Appends every relation's block.
    void Exporta(QStringList& lista) const;

    // Builds the relations from the budget's and the model's code lines, in place of the ones
    // held: one per budget line, each model line on the first one whose budget codes match,
    // or on a model-only relation of its own. Gives the number of model lines that matched.
    int ImportaTXT(const QStringList& lineasBC3, const QStringList& lineasIFC,
                   const TNombresPropiedades& nombres);
    // The first relation whose budget codes match the given relation's, or none.
    TCasaCapitulo* DaExisteRelacionIFC_BC3(const TCasaCapitulo& casa, const TNombresPropiedades& nombres);

private:
    std::vector<std::shared_ptr<TCasaCapitulo>> casas_;
};

// True when, without blanks and letter case, one text begins the other; false when not lax.
bool CompruebaLaxa(const QString& a, const QString& b, bool laxa);
// The text trimmed, upper-cased and without blanks.
QString QuitaSimbolos(const QString& texto);
