// The work file's line tokenizer on every line of the input, as the header and property-name
// readers call it, then the numbers that follow the key.
#include "tests/fuzz/FuzzSupport.h"
#include "wizard/OperacionesCadena.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::installSilentMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TOperacionesCadena operaciones;
    for (const QByteArray& linea : fuzz::bytes(data, size).split('\n')) {
        QByteArray resto = linea;
        operaciones.LeeCadena(resto);
        while (!resto.isEmpty())
            operaciones.LeeValor(resto);
    }
    return 0;
}
