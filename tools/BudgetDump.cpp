// budget-dump [--nodes] FILE: reads a budget through the one reading entry point and prints what
// was read as one JSON object; with --nodes, then one line per node of the node list, in list order,
// each a JSON array: [number, concept code, parent's number or null, factor, quantity, price]. The
// node lines let a budget read by another program be compared node by node.

#include "budget/ListaPartidas.h"
#include "budget/Medicion.h"
#include "platform/MessageService.h"
#include "platform/StringList.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <cstdio>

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
    QString askSaveFileName(const platform::FileDialogRequest&) override { return {}; }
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

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool nodes = arguments.removeAll(QStringLiteral("--nodes")) > 0;
    if (arguments.size() != 1) {
        std::fputs("usage: budget-dump [--nodes] FILE\n", stderr);
        return 2;
    }
    CollectedMessages messages;
    platform::installMessageService(&messages);
    TMedicion budget;
    const QJsonObject dump = Dump(arguments[0], budget, messages);
    platform::installMessageService(nullptr);
    QTextStream out(stdout);
    out << QJsonDocument(dump).toJson(QJsonDocument::Indented);
    if (nodes) {
        PrintNodes(budget, out);
    }
    return 0;
}
