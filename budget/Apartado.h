#pragma once

#include <functional>
#include <memory>
#include <utility>

// A value that most objects leave as it starts, kept on the heap apart from them in the room of
// one pointer, and only once it is changed; copied with its owner.
template <typename T> class TApartado final {
public:
    TApartado() = default;
    TApartado(const TApartado& otro) : Valor(otro.Valor ? std::make_unique<T>(*otro.Valor) : nullptr) {}
    TApartado(TApartado&&) noexcept = default;
    TApartado& operator=(const TApartado& otro) {
        if (this != &otro) {
            Valor = otro.Valor ? std::make_unique<T>(*otro.Valor) : nullptr;
        }
        return *this;
    }
    TApartado& operator=(TApartado&&) noexcept = default;

    // The value, T's initial one while none was set apart.
    const T& Da() const { return Valor ? *Valor : Inicial(); }
    // The value to change, set apart first when none was.
    T& Edita() {
        if (!Valor) {
            Valor = std::make_unique<T>();
        }
        return *Valor;
    }
    // Stores a value read or copied into one part of the value (a member, or a function giving
    // it), setting the value apart only when the part does not start so: most objects of a file
    // carry none, and setting them apart for nothing would take more room than it saves.
    template <typename Parte, typename V> void Fija(Parte parte, V&& valor) {
        if (Valor || valor != std::invoke(parte, Inicial())) {
            std::invoke(parte, Edita()) = std::forward<V>(valor);
        }
    }
    bool EstaApartado() const { return Valor != nullptr; }
    void Quita() { Valor.reset(); }

private:
    static const T& Inicial() {
        static const T inicial{};
        return inicial;
    }

    std::unique_ptr<T> Valor;
};
