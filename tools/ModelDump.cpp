// model-dump MODEL.ifc [CHAPTER SUBCHAPTER WORKUNIT] [--elements]
//
// Loads a model as the stand-in viewer does and prints, as one JSON object, what the plug-in's
// model queries answer on it: the property names with a text value, the count of model elements
// and, given the names of the three properties that carry the codes, every code triple with its
// element count, summed area and summed volume as "Recargar mediciones" measures them. It tells
// which properties carry the codes before the wizard is opened. With --elements it adds the
// element list (ExtraeTodasLasEntidades) in its order.

#include "host/ifc/IfcReader.h"
#include "host/viewer/ViewerSession.h"
#include "tools/common/CommandLine.h"
#include "tools/common/StandardOutput.h"
#include "viewer/ConsultasArbol.h"
#include "viewer/ListaElementos.h"
#include "viewer/MedicionesGrupos.h"
#include "viewer/ViewerFunctions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <map>
#include <vector>

namespace {

viewer::PluginHandle const kPlugin = nullptr;

QJsonObject countsByType() {
    std::map<QString, int> counts;
    const host::ViewerSession& session = host::ViewerSession::instance();
    for (std::uint32_t i = 0; i < session.objectCount(); ++i)
        ++counts[QString::fromLatin1(session.object(session.objectId(i))->typeName)];
    QJsonObject types;
    for (const auto& [type, count] : counts)
        types.insert(type, count);
    return types;
}

QJsonArray textPropertyNames() {
    platform::StringList names;
    names.setSorted(true);
    names.setIgnoreDuplicates(true);
    ExtraeNombresPropiedades(kPlugin, names);
    return QJsonArray::fromStringList(names.lines());
}

// The sums are 32-bit floats: shown with the digits they hold.
double shown(float sum) {
    return QString::number(static_cast<double>(sum), 'g', 7).toDouble();
}

QJsonArray codeTriples(const QString& chapter, const QString& subChapter, const QString& workUnit) {
    TNombresPropiedades names;
    names.Capitulo = chapter;
    names.SubCapitulo = subChapter;
    names.UnidadObra = workUnit;
    platform::StringList lines;
    ExtraeInformacionCapitulos(kPlugin, names, lines);
    const QStringList& codes = lines.lines();
    std::vector<TMedicionIFC> measured(static_cast<std::size_t>(codes.size()));
    for (std::size_t i = 0; i < measured.size(); ++i)
        measured[i].CasaEstructura = codes[static_cast<qsizetype>(i)];
    // The query of "Recargar mediciones": one pass over the model, whatever the number of triples.
    ExtraeMedicionesGrupos(kPlugin, names, measured);
    QJsonArray triples;
    for (std::size_t i = 0; i < measured.size(); ++i) {
        triples.append(QJsonObject{{QStringLiteral("line"), codes[static_cast<qsizetype>(i)]},
                                   {QStringLiteral("elements"), measured[i].NumeroElementos},
                                   {QStringLiteral("area"), shown(measured[i].Area)},
                                   {QStringLiteral("volume"), shown(measured[i].Volumen)}});
    }
    return triples;
}

QJsonArray elementList() {
    TTodosLosElementos elements;
    ExtraeTodasLasEntidades(kPlugin, &elements);
    QJsonArray list;
    for (int i = 0; i < elements.DaTotal(); ++i) {
        const TElementoTreeGrid* e = elements.DaPorPosicion(i);
        list.append(
            QJsonObject{{QStringLiteral("id"), static_cast<qint64>(e->Id)},
                        {QStringLiteral("name"), e->Nombre},
                        {QStringLiteral("chapter"), e->NumeroCapitulo},
                        {QStringLiteral("chapterTitle"), e->TituloCapitulo},
                        {QStringLiteral("workUnit"), shown(e->NumeroPartida)},
                        {QStringLiteral("description"), e->Descripcion},
                        {QStringLiteral("units"), e->Unidades},
                        {QStringLiteral("cost"), shown(e->Coste)},
                        {QStringLiteral("interchangeCode"), e->CodigoIntercambio},
                        {QStringLiteral("guid"), e->GUID},
                        {QStringLiteral("dimensions"),
                         QJsonArray{shown(e->Dimension1), shown(e->Dimension2), shown(e->Dimension3)}},
                        {QStringLiteral("level"), e->Nivel}});
    }
    return list;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QCommandLineOption elementsOption(QStringLiteral("elements"));
    QCommandLineParser parser;
    parser.addOption(elementsOption);
    const bool parsed = tools::parseArguments(parser, QCoreApplication::arguments());
    const QStringList arguments = parser.positionalArguments();
    const bool elements = parser.isSet(elementsOption);
    if (!parsed || (arguments.size() != 1 && arguments.size() != 4)) {
        std::fputs("usage: model-dump MODEL.ifc [CHAPTER SUBCHAPTER WORKUNIT] [--elements]\n", stderr);
        return 2;
    }
    host::ReadResult read = host::readIfcFile(QFileInfo(arguments[0]).absoluteFilePath());
    if (!read.model) {
        std::fprintf(stderr, "%s\n", qPrintable(read.error));
        return 1;
    }
    const QString schema = QString::fromLatin1(read.model->schema);
    host::ViewerSession::instance().addModel(std::move(*read.model));
    viewer::load_viewer_functions();

    QJsonObject dump{
        {QStringLiteral("file"), arguments[0]},
        {QStringLiteral("schema"), schema},
        {QStringLiteral("objects"), static_cast<qint64>(viewer::get_all_objects(kPlugin, nullptr, 0))},
        {QStringLiteral("types"), countsByType()},
        {QStringLiteral("textProperties"), textPropertyNames()},
        {QStringLiteral("totalEntities"), DaTotalEntidadesIFC(kPlugin)}};
    if (arguments.size() == 4)
        dump.insert(QStringLiteral("triples"), codeTriples(arguments[1], arguments[2], arguments[3]));
    if (elements)
        dump.insert(QStringLiteral("elements"), elementList());
    std::fputs(QJsonDocument(dump).toJson(QJsonDocument::Indented).constData(), stdout);
    return tools::standardOutputWritten("model-dump") ? 0 : 1;
}
