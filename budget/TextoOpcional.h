#pragma once

#include <QString>
#include <memory>
#include <utility>

// A text that most objects leave empty, in the room of one pointer: a QString takes three words
// even when empty, and a budget holds hundreds of thousands of nodes and lines. An empty text,
// whether set empty or null, reads as the null QString.
class TTextoOpcional final {
public:
    TTextoOpcional() = default;
    TTextoOpcional(const TTextoOpcional& otro) { *this = otro.Da(); }
    TTextoOpcional(TTextoOpcional&&) noexcept = default;
    TTextoOpcional& operator=(const TTextoOpcional& otro) { return *this = otro.Da(); }
    TTextoOpcional& operator=(TTextoOpcional&&) noexcept = default;

    TTextoOpcional& operator=(QString texto) {
        if (texto.isEmpty()) {
            Texto.reset();
        } else if (Texto) {
            *Texto = std::move(texto);
        } else {
            Texto = std::make_unique<QString>(std::move(texto));
        }
        return *this;
    }

    const QString& Da() const { return Texto ? *Texto : Vacio(); }
    operator const QString&() const { return Da(); }
    bool isEmpty() const { return !Texto; }
    void clear() { Texto.reset(); }

    friend bool operator==(const TTextoOpcional& a, const TTextoOpcional& b) { return a.Da() == b.Da(); }

private:
    static const QString& Vacio() {
        static const QString vacio;
        return vacio;
    }

    std::unique_ptr<QString> Texto; // null while the text is empty
};
