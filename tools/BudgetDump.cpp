// budget-dump [--nodes] [--concepts] [--lines] [--mark] [--write-bc3 OUT] [--write-b5d OUT]
// [--ajusta TOTAL] FILE: reads a budget through the one reading entry point and prints what was read
// as one JSON object; then, as asked, one JSON array a line: with --nodes every node of the node
// list, in list order, [number, concept code, parent's number or null, factor, quantity, price];
// with --concepts every concept, in list order, [code, unit, summary, price, date, type, long text,
// kind, uses]; with --lines every measurement line, node by node in list order, [node's number,
// type, comment, model element id, units, length, width, height]. The node lines let a budget read
// by another program be compared node by node, and all three together tell whether two readings
// made the same budget. Then, as asked, tags every node for the writers, and writes the budget with
// the BC3 and B5D writers, saved in the system code page; a file that could not be written is named
// on stderr and makes the exit status 1, as does standard output that could not be written. With --ajusta
// TOTAL, the budget is first scaled to the total with AjustaImporte, and the factor, the root's price after
// it and the new concept prices are added. A budget that cannot be read is named on stderr with the reader's
// errors, and makes the exit status 1 with nothing printed or written; options that are not the usage's make
// it 2.

#include "budget/ListaPartidas.h"
#include "budget/Medicion.h"
#include "platform/MessageService.h"
#include "platform/StringList.h"
#include "platform/TextFile.h"
#include "tools/common/CommandLine.h"
#include "tools/common/StandardOutput.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <cstdio>
#include <optional>

namespace {

// No window here: the dialogs that reading would show are collected and printed.
class CollectedMessages final : public platform::MessageService {
public:
    void showMessage(const QString& text) override { shown.append(text); }
    bool askYesNo(const QString& text) override {
        shown.append(text);
        return false;
    }
    void beep() override {}
    platform::SaveFileChoice askSaveFile(const platform::FileDialogRequest&) override { return {}; }
    QString askOpenFileName(const platform::FileDialogRequest&) override { return {}; }
    bool openWithDefaultApplication(const QString&) override { return false; }
    int runDialog(QDialog&) override { return 0; }

    QStringList shown;
};

int CountMeasurementLines(const TMedicion& budget) {
    int lines = 0;
    for (int i = 0; i < budget.Nodos.DaTotal(); ++i) {
        lines += budget.Nodos.DaPorPosicion(i)->UnidadesMedicion.DaTotal();
    }
    return lines;
}

QJsonObject Dump(const QString& file, bool result, const QStringList& errors, TMedicion& budget,
                 const CollectedMessages& messages) {
    QJsonObject dump;
    dump[QStringLiteral("file")] = file;
    dump[QStringLiteral("result")] = result;
    dump[QStringLiteral("concepts")] = budget.Conceptos.DaTotal();
    dump[QStringLiteral("nodes")] = budget.Nodos.DaTotal();
    dump[QStringLiteral("measurementLines")] = CountMeasurementLines(budget);
    if (TNodo* root = budget.Nodos.DaNodoRaiz()) {
        dump[QStringLiteral("root")] = QJsonObject{{QStringLiteral("code"), root->DaCodigo()},
                                                   {QStringLiteral("price"), root->DaPrecio()}};
    } else {
        dump[QStringLiteral("root")] = QJsonValue::Null;
    }
    dump[QStringLiteral("coefficients")] = QJsonObject{{QStringLiteral("CI"), budget.CI},
                                                       {QStringLiteral("GG"), budget.GG},
                                                       {QStringLiteral("BI"), budget.BI},
                                                       {QStringLiteral("BAJA"), budget.BAJA},
                                                       {QStringLiteral("IVA"), budget.IVA}};
    dump[QStringLiteral("errors")] = QJsonArray::fromStringList(errors);
    dump[QStringLiteral("dialogs")] = QJsonArray::fromStringList(messages.shown);

    platform::StringList workUnits;
    LlenaListaPartidas(budget, workUnits);
    dump[QStringLiteral("workUnits")] = QJsonArray::fromStringList(workUnits.lines());
    return dump;
}

void PrintNodes(const TMedicion& budget, QTextStream& out) {
    for (int i = 0; i < budget.Nodos.DaTotal(); ++i) {
        TNodo* node = budget.Nodos.DaPorPosicion(i);
        const QJsonArray line{node->Numero,
                              node->DaCodigo(),
                              node->Padre ? QJsonValue(node->Padre->Numero) : QJsonValue(QJsonValue::Null),
                              node->Factor,
                              node->Cantidad,
                              node->DaPrecio()};
        out << QJsonDocument(line).toJson(QJsonDocument::Compact) << '\n';
    }
}

void PrintConcepts(const TMedicion& budget, QTextStream& out) {
    for (int i = 0; i < budget.Conceptos.DaTotal(); ++i) {
        const TConcepto* concepto = budget.Conceptos.DaPorPosicion(i);
        const QJsonArray line{concepto->Codigo,     concepto->Unidad,       concepto->Resumen,
                              concepto->Precio,     concepto->Fecha,        concepto->Tipo,
                              concepto->Texto.Da(), concepto->TipoConcepto, concepto->Usos};
        out << QJsonDocument(line).toJson(QJsonDocument::Compact) << '\n';
    }
}

void PrintMeasurementLines(const TMedicion& budget, QTextStream& out) {
    for (int i = 0; i < budget.Nodos.DaTotal(); ++i) {
        const TNodo* node = budget.Nodos.DaPorPosicion(i);
        for (int j = 0; j < node->UnidadesMedicion.DaTotal(); ++j) {
            const TUnidadMedicion* l = node->UnidadesMedicion.DaPorPosicion(j);
            const QJsonArray line{node->Numero, l->Tipo,     l->Comentario, l->IdBIM,
                                  l->Unidades,  l->Longitud, l->Latitud,    l->Altura};
            out << QJsonDocument(line).toJson(QJsonDocument::Compact) << '\n';
        }
    }
}

struct WriteOptions {
    bool mark = false;
    QString bc3;
    QString b5d;
};

bool Save(const QString& file, const QStringList& records) {
    if (platform::writeTextLines(file, records)) {
        return true;
    }
    std::fprintf(stderr, "budget-dump: cannot write %s\n", qPrintable(file));
    return false;
}

bool Write(TMedicion& budget, const WriteOptions& options) {
    if (options.mark) {
        budget.MarcaNodos();
    }
    bool written = true;
    QStringList records;
    if (!options.bc3.isEmpty()) {
        budget.ExportaBC3(records, false, false, false, false);
        written = Save(options.bc3, records) && written;
    }
    if (!options.b5d.isEmpty()) {
        budget.ExportaB5(records);
        written = Save(options.b5d, records) && written;
    }
    return written;
}

QJsonObject Adjust(TMedicion& budget, double target) {
    const double factor = budget.AjustaImporte(target);
    QJsonObject prices;
    for (int i = 0; i < budget.Conceptos.DaTotal(); ++i) {
        const TConcepto* item = budget.Conceptos.DaPorPosicion(i);
        prices.insert(item->Codigo, item->Precio);
    }
    TNodo* root = budget.Nodos.DaNodoRaiz();
    return QJsonObject{{QStringLiteral("target"), target},
                       {QStringLiteral("factor"), factor},
                       {QStringLiteral("rootPrice"), root ? QJsonValue(root->DaPrecio()) : QJsonValue()},
                       {QStringLiteral("prices"), prices}};
}

struct Options {
    bool nodes = false;
    bool concepts = false;
    bool lines = false;
    WriteOptions write;
    std::optional<double> adjustTarget;
    QString file;
};

// The options as given; none when they are not what the usage shows, so that a misspelt option
// is never taken for the file.
std::optional<Options> ReadOptions(const QStringList& arguments) {
    const QCommandLineOption nodes(QStringLiteral("nodes"));
    const QCommandLineOption concepts(QStringLiteral("concepts"));
    const QCommandLineOption lines(QStringLiteral("lines"));
    const QCommandLineOption mark(QStringLiteral("mark"));
    const QCommandLineOption bc3(QStringLiteral("write-bc3"), QString(), QStringLiteral("OUT"));
    const QCommandLineOption b5d(QStringLiteral("write-b5d"), QString(), QStringLiteral("OUT"));
    const QCommandLineOption adjust(QStringLiteral("ajusta"), QString(), QStringLiteral("TOTAL"));
    QCommandLineParser parser;
    parser.addOptions({nodes, concepts, lines, mark, bc3, b5d, adjust});
    if (!tools::parseArguments(parser, arguments) || parser.positionalArguments().size() != 1) {
        return std::nullopt;
    }
    Options options{parser.isSet(nodes), parser.isSet(concepts),
                    parser.isSet(lines), {parser.isSet(mark), parser.value(bc3), parser.value(b5d)},
                    std::nullopt,        parser.positionalArguments().front()};
    if (parser.isSet(adjust)) {
        bool number = false;
        options.adjustTarget = parser.value(adjust).toDouble(&number);
        if (!number) {
            return std::nullopt;
        }
    }
    return options;
}

// A budget that reads with warnings still has its nodes and is dumped; one that gave nothing,
// or no file to read, is not: dumped, it would print, and write, an empty budget as if it were
// the file's.
bool Read(const QString& file, TMedicion& budget, bool& result, QStringList& errors) {
    const QFileInfo info(file);
    if (info.isFile() && info.isReadable()) {
        result = budget.ImportaBC3_B5D_Excel_Tovrin(file, errors, nullptr);
        if (budget.HayPresupuesto(result)) {
            return true;
        }
    }
    std::fprintf(stderr, "budget-dump: cannot read %s\n", qPrintable(file));
    for (const QString& error : errors) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const std::optional<Options> options = ReadOptions(QCoreApplication::arguments());
    if (!options) {
        std::fputs("usage: budget-dump [--nodes] [--concepts] [--lines] [--mark] [--write-bc3 OUT] "
                   "[--write-b5d OUT] [--ajusta TOTAL] FILE\n",
                   stderr);
        return 2;
    }
    CollectedMessages messages;
    platform::installMessageService(&messages);
    TMedicion budget;
    bool result = false;
    QStringList errors;
    if (!Read(options->file, budget, result, errors)) {
        platform::installMessageService(nullptr);
        return 1;
    }
    QJsonObject dump = Dump(options->file, result, errors, budget, messages);
    if (options->adjustTarget) {
        dump[QStringLiteral("ajuste")] = Adjust(budget, *options->adjustTarget);
    }
    platform::installMessageService(nullptr);
    QTextStream out(stdout);
    out << QJsonDocument(dump).toJson(QJsonDocument::Indented);
    if (options->nodes) {
        PrintNodes(budget, out);
    }
    if (options->concepts) {
        PrintConcepts(budget, out);
    }
    if (options->lines) {
        PrintMeasurementLines(budget, out);
    }
    out.flush();
    const bool printed = tools::standardOutputWritten("budget-dump");
    return Write(budget, options->write) && printed ? 0 : 1;
}
