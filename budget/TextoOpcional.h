#pragma once

#include "budget/Apartado.h"

#include <QString>
#include <utility>

// A text that most objects leave empty, in the room of one pointer: a QString takes three words
// even when empty, and a budget holds hundreds of thousands of nodes and lines. An empty text,
// whether set empty or null, reads as the null QString.
class TTextoOpcional final {
public:
    TTextoOpcional& operator=(QString texto) {
        if (texto.isEmpty()) {
            Texto.Quita();
        } else {
            Texto.Edita() = std::move(texto);
        }
        return *this;
    }

    const QString& Da() const { return Texto.Da(); }
    operator const QString&() const { return Da(); }
    bool isEmpty() const { return !Texto.EstaApartado(); }
    void clear() { Texto.Quita(); }

    friend bool operator==(const TTextoOpcional& a, const TTextoOpcional& b) { return a.Da() == b.Da(); }

private:
    TApartado<QString> Texto;
};
