// A budget file's bytes through what reading a budget file does once it has them: decoding (a
// BOM, bare UTF-8, the "~V" character set or none), lines, the format's reader; then what the
// wizard asks of every budget it read: the root's price, rolled up from the whole tree, and the
// work-unit list. Built once per format: MENSURIX_FUZZ_B5D picks the B5D reader.
#include "budget/CodificacionBC3.h"
#include "budget/ListaPartidas.h"
#include "budget/Medicion.h"
#include "platform/StringList.h"
#include "platform/TextFile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::installSilentMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QStringList lineas = platform::splitLines(DecodificaBC3(fuzz::bytes(data, size)));
    TMedicion medicion;
    QStringList errores;
#ifdef MENSURIX_FUZZ_B5D
    medicion.ImportaListaB5(lineas, errores, nullptr);
#else
    medicion.ImportaListaBC3(lineas, errores, nullptr);
#endif
    // A failed reading still leaves a budget that the wizard lists.
    if (TNodo* raiz = medicion.Nodos.DaNodoRaiz())
        raiz->DaPrecio();
    platform::StringList partidas;
    LlenaListaPartidas(medicion, partidas);
    return 0;
}
