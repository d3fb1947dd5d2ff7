#pragma once

#include "platform/ErrorBoundary.h"

// A slot that runs a handler of the object behind the error wall: the message of an error is
// shown, and nothing reaches the viewer.
template <typename Objeto, typename... Argumentos>
auto Protegido(Objeto* objeto, void (Objeto::*manejador)(Argumentos...)) {
    return [objeto, manejador](Argumentos... argumentos) {
        platform::runGuarded([&] { (objeto->*manejador)(argumentos...); });
    };
}
