#include "wizard/TodosCasaCapitulo.h"

TTodosCasaCapitulo& TTodosCasaCapitulo::operator=(const TTodosCasaCapitulo& otra) {
    if (this == &otra)
        return *this;
    Nulo();
    casas_.reserve(otra.casas_.size());
    for (const auto& casa : otra.casas_)
        AnadeCasaCapitulo(casa.get());
    return *this;
}

void TTodosCasaCapitulo::Nulo() {
    casas_.clear();
}

int TTodosCasaCapitulo::DaTotal() const {
    return static_cast<int>(casas_.size());
}

TCasaCapitulo* TTodosCasaCapitulo::DaCasaCapituloPosicion(int posicion) const {
    if (posicion < 0 || posicion >= DaTotal())
        return nullptr;
    return casas_[static_cast<std::size_t>(posicion)].get();
}

TCasaCapitulo* TTodosCasaCapitulo::AnadeCasaCapitulo(const TCasaCapitulo* casa) {
    auto nueva = std::make_unique<TCasaCapitulo>();
    if (casa != nullptr)
        *nueva = *casa;
    casas_.push_back(std::move(nueva));
    return casas_.back().get();
}

int TTodosCasaCapitulo::DaTotalIFCRelacionado() const {
    int total = 0;
    for (const auto& casa : casas_) {
        if (casa->Aprobado && !casa->Anulado)
            total += casa->EntidadesIFC;
    }
    return total;
}
