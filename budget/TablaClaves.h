#pragma once

#include <QHashFunctions>
#include <QStringView>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

// Values by text, for the readers' look-ups by key, which run once or twice per record. Each key
// keeps its hash code beside it, and its text is read only when the codes agree: a table of Qt's
// keeps no codes, and reads the text of every key of the sought size that it meets on the way. The
// keys are views: their texts must outlive the table unchanged. Open addressing, at most half full.
// A table made on another thread than the one that made the budget's tables takes an allocator that
// gives its room back to the system (platform::PageAllocator) rather than to that thread's heap.
template <typename V, template <typename> class Asignador = std::allocator> class TTablaClaves final {
public:
    // Room for so many keys before it grows.
    explicit TTablaClaves(qsizetype previstas = 0) {
        std::size_t casillas = 16;
        while (casillas < 2 * static_cast<std::size_t>(previstas)) {
            casillas *= 2;
        }
        Casillas.resize(casillas);
    }

    qsizetype DaTotal() const { return Total; }

    // The value of the key, or null when the table lacks it.
    V* Busca(QStringView clave) {
        TCasilla& casilla = Casillas[DaLugar(clave, DaCodigo(clave))];
        return casilla.codigo ? &casilla.valor : nullptr;
    }
    const V* Busca(QStringView clave) const {
        const TCasilla& casilla = Casillas[DaLugar(clave, DaCodigo(clave))];
        return casilla.codigo ? &casilla.valor : nullptr;
    }
    // The value of the key, or porDefecto when the table lacks it.
    V DaValor(QStringView clave, V porDefecto = V()) const {
        const V* valor = Busca(clave);
        return valor ? *valor : std::move(porDefecto);
    }

    // The value of the key, which takes valor when the table lacks the key and keeps its own
    // otherwise. The reference holds until the next insertion.
    V& Anade(QStringView clave, V valor) {
        if (2 * (Total + 1) > static_cast<qsizetype>(Casillas.size())) {
            Crece();
        }
        const std::size_t codigo = DaCodigo(clave);
        TCasilla& casilla = Casillas[DaLugar(clave, codigo)];
        if (!casilla.codigo) {
            casilla = {clave, codigo, std::move(valor)};
            ++Total;
        }
        return casilla.valor;
    }
    // Gives the key the value, whether the table had the key or not.
    void Fija(QStringView clave, V valor) { Anade(clave, V()) = std::move(valor); }

private:
    struct TCasilla {
        QStringView clave;
        std::size_t codigo = 0; // 0 in an empty slot only
        V valor{};
    };

    static std::size_t DaCodigo(QStringView clave) {
        // The seed of Qt's own tables, so that no file can choose keys that fall together.
        const std::size_t codigo = qHash(clave, QHashSeed::globalSeed());
        return codigo ? codigo : 1;
    }

    // The key's slot, or the empty one where it would go.
    std::size_t DaLugar(QStringView clave, std::size_t codigo) const {
        const std::size_t mascara = Casillas.size() - 1;
        for (std::size_t i = codigo & mascara;; i = (i + 1) & mascara) {
            const TCasilla& casilla = Casillas[i];
            if (!casilla.codigo || (casilla.codigo == codigo && casilla.clave == clave)) {
                return i;
            }
        }
    }

    void Crece() {
        std::vector<TCasilla, Asignador<TCasilla>> anteriores(2 * Casillas.size());
        Casillas.swap(anteriores);
        for (TCasilla& casilla : anteriores) {
            if (casilla.codigo) {
                Casillas[DaLugar(casilla.clave, casilla.codigo)] = std::move(casilla);
            }
        }
    }

    std::vector<TCasilla, Asignador<TCasilla>> Casillas; // a power of two of them
    qsizetype Total = 0;
};
