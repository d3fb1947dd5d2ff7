/*
 * Holds the relations as shared pointers so that copies of the list share them. The non-const
 * accessor copies a shared relation before handing it out for change; the const one never copies.
 */
#include "wizard/TodosCasaCapitulo.h"

TTodosCasaCapitulo& TTodosCasaCapitulo::operator=(const TTodosCasaCapitulo& otra) {
    // Copies the pointers only; both lists share each relation until one of them asks to change
    // it.
    casas_ = otra.casas_;
    return *this;
}

void TTodosCasaCapitulo::Nulo() {
    casas_.clear();
}

int TTodosCasaCapitulo::DaTotal() const {
    return static_cast<int>(casas_.size());
}

const TCasaCapitulo* TTodosCasaCapitulo::DaCasaCapituloPosicion(int posicion) const {
    if (posicion < 0 || posicion >= DaTotal())
        return nullptr;
    return casas_[static_cast<std::size_t>(posicion)].get();
}

TCasaCapitulo* TTodosCasaCapitulo::DaCasaCapituloPosicion(int posicion) {
    if (posicion < 0 || posicion >= DaTotal())
        return nullptr;
    std::shared_ptr<TCasaCapitulo>& casa = casas_[static_cast<std::size_t>(posicion)];
    // A count above 1 means another holder shares it: after an assignment both lists count 2, and
    // the first change request gives this list its own copy, leaving the other's count at 1.
    if (casa.use_count() > 1) {
        auto propia = std::make_shared<TCasaCapitulo>();
        *propia = *casa;
        casa = std::move(propia);
    }
    return casa.get();
}

TCasaCapitulo* TTodosCasaCapitulo::AnadeCasaCapitulo(const TCasaCapitulo* casa) {
    auto nueva = std::make_shared<TCasaCapitulo>();
    if (casa != nullptr)
        *nueva = *casa;
    casas_.push_back(std::move(nueva));
    return casas_.back().get();
}

void TTodosCasaCapitulo::AnadeCasaCapitulo(const TTodosCasaCapitulo& otra, int posicion) {
    // Unlike DaCasaCapituloPosicion, at() throws std::out_of_range on a bad position; the relation
    // is shared, not copied.
    casas_.push_back(otra.casas_.at(static_cast<std::size_t>(posicion)));
}

int TTodosCasaCapitulo::DaTotalIFCRelacionado() const {
    int total = 0;
    for (const auto& casa : casas_) {
        // Only approved relations that are not annulled add their model elements.
        if (casa->Aprobado && !casa->Anulado)
            total += casa->EntidadesIFC;
    }
    return total;
}
