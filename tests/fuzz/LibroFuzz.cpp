// A workbook package as the report opens its template, then the package written back from it,
// which must open again.
#include "tests/fuzz/FuzzSupport.h"
#include "workbook/package/Workbook.h"

#include <cstdio>
#include <cstdlib>
#include <glib.h>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::installSilentMessages();
    // The zip library warns of every damaged archive on stderr; millions of warnings would bury
    // libFuzzer's own report.
    g_log_set_default_handler([](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    workbook::Workbook libro;
    if (libro.open(fuzz::bytes(data, size)) != workbook::Error::None)
        return 0;
    const QByteArray escrito = libro.packageBytes();
    workbook::Workbook releido;
    if (!escrito.isEmpty() && releido.open(escrito) != workbook::Error::None) {
        std::fputs("a package written from an opened one does not open\n", stderr);
        std::abort();
    }
    return 0;
}
