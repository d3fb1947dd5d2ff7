// fie-dump FILE.FIE [--write OUT.FIE]
// Reads a work file and prints its relation document as one JSON object; with --write, writes
// the document back through the work file's writer. Shows no window: the messages that
// reading would show are listed under "dialogs".
#include "platform/CodePage.h"
#include "platform/RecordingMessageService.h"
#include "tools/common/CommandLine.h"
#include "tools/common/StandardOutput.h"
#include "wizard/EstructuraCompletaCasaCapitulo.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace {

// Builds the three code fields of one side, each key ending in the given suffix, so "BC3" yields
// CAPITULOBC3, SUBCAPITULOBC3 and UNIDADOBRABC3. Values go through the system code page into
// Unicode.
QJsonObject Codigos(const TCasaEstructuraCapitulos& codigos, const char* lado) {
    const QString sufijo = QString::fromLatin1(lado);
    return {{QStringLiteral("CAPITULO") + sufijo, platform::fromSystemCodePage(codigos.Capitulo)},
            {QStringLiteral("SUBCAPITULO") + sufijo, platform::fromSystemCodePage(codigos.SubCapitulo)},
            {QStringLiteral("UNIDADOBRA") + sufijo, platform::fromSystemCodePage(codigos.UnidadObra)}};
}

QJsonObject Casa(const TCasaCapitulo& casa) {
    QJsonObject objeto = Codigos(casa.CasaEstructuraCapitulosBC3, "BC3");
    const QJsonObject ifc = Codigos(casa.CasaEstructuraCapitulosIFC, "IFC");
    // The BC3 and IFC keys differ by their suffix, so copying the IFC fields in never overwrites a
    // BC3 one.
    for (auto campo = ifc.begin(); campo != ifc.end(); ++campo)
        objeto.insert(campo.key(), campo.value());
    // Only the picture's size and the readability flag are dumped, never its pixels, so two files
    // can be compared by shape alone.
    const QImage foto = casa.Imagen.Picture.image();
    const QJsonObject resto{
        {QStringLiteral("RESUMENBC3"), casa.ResumenBC3},
        {QStringLiteral("UNIDADES"), casa.Unidades},
        {QStringLiteral("ANULADO"), casa.Anulado},
        {QStringLiteral("APROBADO"), casa.Aprobado},
        {QStringLiteral("OCULTO"), casa.Oculto},
        {QStringLiteral("PRECIOBC3"), casa.PrecioBC3},
        {QStringLiteral("MEDICIONBC3"), casa.MedicionBC3},
        {QStringLiteral("MEDICIONIFC"), casa.MedicionIFC},
        {QStringLiteral("MEDICIONUSUARIO"), casa.MedicionUsuario},
        {QStringLiteral("NUMERO"), casa.Numero},
        {QStringLiteral("ENTIDADESIFC"), casa.EntidadesIFC},
        {QStringLiteral("DENSIDAD"), casa.Densidad},
        {QStringLiteral("TOTALITEMSSBC3"), casa.TotalItemsBC3},
        {QStringLiteral("IMAGEN"), QJsonObject{{QStringLiteral("tipo"), casa.Imagen.Tipo},
                                               {QStringLiteral("ancho"), foto.width()},
                                               {QStringLiteral("alto"), foto.height()},
                                               {QStringLiteral("ilegible"), casa.Imagen.EsIlegible()}}},
    };
    // None of these keys carries a BC3 or IFC suffix, so merging them keeps every code field.
    for (auto campo = resto.begin(); campo != resto.end(); ++campo)
        objeto.insert(campo.key(), campo.value());
    return objeto;
}

// leido is true only for a full read; other results that still let the file through are dumped
// with lectura false. Relations are listed by position, 0 up to DaTotal() minus one, in the order
// the collection keeps them.
QJsonObject Documento(const TEstructuraCompletaCasaCapitulo& documento, bool leido,
                      const QStringList& dialogos) {
    const TNombresPropiedades& nombres = documento.NombresPropiedades;
    QJsonArray casas;
    for (int i = 0; i < documento.TodosCasaCapitulo.DaTotal(); ++i)
        casas.append(Casa(*documento.TodosCasaCapitulo.DaCasaCapituloPosicion(i)));
    return {
        {QStringLiteral("lectura"), leido},
        {QStringLiteral("NOMBREFICHEROBC3"), documento.NombreFicheroBC3},
        {QStringLiteral("IMPORTETOTALBC3"), documento.ImporteTotalBC3},
        {QStringLiteral("CAPITULOS"),
         QJsonObject{{QStringLiteral("CAPITULO"), nombres.Capitulo},
                     {QStringLiteral("SUBCAPITULO"), nombres.SubCapitulo},
                     {QStringLiteral("UNIDADOBRA"), nombres.UnidadObra},
                     {QStringLiteral("IGNORACAPITULO"), nombres.IgnoraCapitulo},
                     {QStringLiteral("IGNORASUBCAPITULO"), nombres.IgnoraSubCapitulo},
                     {QStringLiteral("IGNORAUNIDADOBRA"), nombres.IgnoraUnidadObra}}},
        {QStringLiteral("CASACAPITULOS"), casas},
        {QStringLiteral("ERRORES"), QJsonArray::fromStringList(documento.Errores)},
        {QStringLiteral("dialogs"), QJsonArray::fromStringList(dialogos)},
    };
}

// Exit code 2 marks a wrong command line, apart from 1 for a file that could not be read, printed
// or written.
int Uso() {
    std::fprintf(stderr, "usage: fie-dump FILE.FIE [--write OUT.FIE]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication aplicacion(argc, argv);
    // Constructed before the file is read, so the messages that LeeFicheroFIE would show are
    // recorded and can be listed under "dialogs".
    platform::RecordingMessageService mensajes;
    const QCommandLineOption escritura(QStringLiteral("write"), QString(), QStringLiteral("OUT.FIE"));
    QCommandLineParser argumentos;
    argumentos.addOption(escritura);
    // Rejects unknown options, --write with no value or an empty one, and any count of file names
    // other than exactly one.
    if (!tools::parseArguments(argumentos, QCoreApplication::arguments()) ||
        argumentos.positionalArguments().size() != 1)
        return Uso();
    const QString fichero = argumentos.positionalArguments().front();

    // A file that is not there or cannot be read leaves the document empty: dumped, or written
    // back, it would pass for the file's.
    TEstructuraCompletaCasaCapitulo documento;
    const TLecturaFIE lectura = documento.LeeFicheroFIE(fichero);
    // Only these two results stop the tool; every other result is dumped, and may be written back.
    if (lectura == TLecturaFIE::SinFichero || lectura == TLecturaFIE::Ilegible) {
        std::fprintf(stderr, "fie-dump: cannot read %s\n", qPrintable(fichero));
        return 1;
    }
    // Built only after the read has finished, so messagesShown already holds every message the
    // read produced.
    const QByteArray json =
        QJsonDocument(Documento(documento, lectura == TLecturaFIE::Leido, mensajes.messagesShown))
            .toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
    // Standard output is checked before the write-back, but the write-back still runs when
    // printing failed; the exit code then reports the failed print.
    const bool impreso = tools::standardOutputWritten("fie-dump");
    // A failed export returns 1 at once, whether or not the JSON got out.
    if (argumentos.isSet(escritura) && !documento.Exporta(argumentos.value(escritura))) {
        std::fprintf(stderr, "fie-dump: could not write %s\n", qPrintable(argumentos.value(escritura)));
        return 1;
    }
    return impreso ? 0 : 1;
}
