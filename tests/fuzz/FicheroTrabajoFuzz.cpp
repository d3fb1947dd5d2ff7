// A work file as the wizard reads it beside the model (header, property names, relations with
// their photos), then written back. What was written must read back to the same document: the
// next save of a file the user never touched writes the same lines again.
#include "platform/CodePage.h"
#include "platform/TextFile.h"
#include "tests/fuzz/FuzzSupport.h"
#include "wizard/EstructuraCompletaCasaCapitulo.h"

#include <cstdio>
#include <cstdlib>

namespace {

QStringList LeeYEscribe(const QStringList& lineas) {
    TEstructuraCompletaCasaCapitulo documento;
    documento.LeeEstructuraCompletaCasaCapituloLista(lineas, documento.Errores);
    QStringList escritas;
    documento.ExportaLista(escritas);
    return escritas;
}

// The written items (one may hold several lines) as the work file's writer puts them in a file
// and its reader takes them back.
QStringList PorFichero(const QStringList& lineas) {
    QByteArray bytes;
    for (const QString& linea : lineas)
        bytes += platform::toSystemCodePage(linea) + "\r\n";
    return platform::splitLines(platform::decodeText(bytes));
}

// A value that starts with blanks or a comma (after ",," or a quoted key) is written as it is
// and read back without them: a loss that the tokenizer's format accepts, which the comparison
// overlooks.
QStringList SinArranqueDelValor(QStringList lineas) {
    for (QString& linea : lineas) {
        const qsizetype coma = linea.indexOf(u',');
        if (coma < 0)
            continue;
        qsizetype fin = coma + 1;
        while (fin < linea.size() && (linea[fin] == u' ' || linea[fin] == u','))
            ++fin;
        linea.remove(coma + 1, fin - coma - 1);
    }
    return lineas;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::installSilentMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QStringList leidas =
        PorFichero(LeeYEscribe(platform::splitLines(platform::decodeText(fuzz::bytes(data, size)))));
    if (SinArranqueDelValor(PorFichero(LeeYEscribe(leidas))) != SinArranqueDelValor(leidas)) {
        std::fputs("the work file written does not read back to the same document\n", stderr);
        std::abort();
    }
    return 0;
}
