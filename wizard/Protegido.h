#pragma once

// A slot that runs a handler of the wizard behind its error wall (EjecutaProtegido): the
// message of an error is shown, the wizard is left as it was before the handler, and nothing
// reaches the viewer.
template <typename Objeto, typename... Argumentos>
auto Protegido(Objeto* objeto, void (Objeto::*manejador)(Argumentos...)) {
    return [objeto, manejador](Argumentos... argumentos) {
        objeto->EjecutaProtegido([&] { (objeto->*manejador)(argumentos...); });
    };
}
