#pragma once

// Holds the wizard's busy flag set for the life of the object, however the work ends, so that
// an error never leaves the page refusing every reload and selection after it.
class TOcupado final {
public:
    explicit TOcupado(bool& ocupado) : Ocupado(ocupado) { Ocupado = true; }
    ~TOcupado() { Ocupado = false; }
    TOcupado(const TOcupado&) = delete;
    TOcupado& operator=(const TOcupado&) = delete;

private:
    bool& Ocupado;
};
