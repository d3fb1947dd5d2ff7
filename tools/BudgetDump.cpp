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
// on stderr and makes the exit status 1. With --ajusta TOTAL, the budget is first scaled to the
// total with AjustaImporte, and the factor, the root's price after it and the new concept prices are
// added.

#include "budget/ListaPartidas.h"
#include "budget/Medicion.h"
#include "platform/MessageService.h"
#include "platform/StringList.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <algorithm>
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

QJsonObject Dump(const QString& file, TMedicion& budget, const CollectedMessages& messages) {
    QStringList errors;
    const bool result = budget.ImportaBC3_B5D_Excel_Tovrin(file, errors, nullptr);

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

// Takes the writing options out of the arguments; false when an output name is missing.
bool TakeWriteOptions(QStringList& arguments, WriteOptions& options) {
    options.mark = arguments.removeAll(QStringLiteral("--mark")) > 0;
    for (auto [option, target] : {std::pair{QStringLiteral("--write-bc3"), &options.bc3},
                                  std::pair{QStringLiteral("--write-b5d"), &options.b5d}}) {
        const qsizetype at = arguments.indexOf(option);
        if (at < 0) {
            continue;
        }
        if (at + 1 >= arguments.size()) {
            return false;
        }
        *target = arguments.takeAt(at + 1);
        arguments.removeAt(at);
    }
    return true;
}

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

// Takes "--ajusta TOTAL" out of the arguments; the total, or none when the option is not there.
// False when the option is there without a number.
bool TakeAdjustTarget(QStringList& arguments, std::optional<double>& target) {
    const qsizetype at = arguments.indexOf(QStringLiteral("--ajusta"));
    if (at < 0) {
        return true;
    }
    bool number = false;
    const double value = arguments.value(at + 1).toDouble(&number);
    arguments.remove(at, std::min<qsizetype>(2, arguments.size() - at));
    target = value;
    return number;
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

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool nodes = arguments.removeAll(QStringLiteral("--nodes")) > 0;
    const bool concepts = arguments.removeAll(QStringLiteral("--concepts")) > 0;
    const bool lines = arguments.removeAll(QStringLiteral("--lines")) > 0;
    WriteOptions writeOptions;
    std::optional<double> adjustTarget;
    if (!TakeWriteOptions(arguments, writeOptions) || !TakeAdjustTarget(arguments, adjustTarget) ||
        arguments.size() != 1) {
        std::fputs("usage: budget-dump [--nodes] [--concepts] [--lines] [--mark] [--write-bc3 OUT] "
                   "[--write-b5d OUT] [--ajusta TOTAL] FILE\n",
                   stderr);
        return 2;
    }
    CollectedMessages messages;
    platform::installMessageService(&messages);
    TMedicion budget;
    QJsonObject dump = Dump(arguments[0], budget, messages);
    if (adjustTarget) {
        dump[QStringLiteral("ajuste")] = Adjust(budget, *adjustTarget);
    }
    platform::installMessageService(nullptr);
    QTextStream out(stdout);
    out << QJsonDocument(dump).toJson(QJsonDocument::Indented);
    if (nodes) {
        PrintNodes(budget, out);
    }
    if (concepts) {
        PrintConcepts(budget, out);
    }
    if (lines) {
        PrintMeasurementLines(budget, out);
    }
    out.flush();
    return Write(budget, writeOptions) ? 0 : 1;
}
