// budget-dump FILE [--ajusta TOTAL]: reads a budget through the one reading entry point and prints
// what was read as one JSON object. With --ajusta, the budget is then scaled to the total with
// AjustaImporte, and the factor, the root's price after it and the new concept prices are added.

#include "budget/ListaPartidas.h"
#include "budget/Medicion.h"
#include "platform/MessageService.h"
#include "platform/StringList.h"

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
    QStringList arguments = QCoreApplication::arguments();
    std::optional<double> adjustTarget;
    if (!TakeAdjustTarget(arguments, adjustTarget) || arguments.size() != 2) {
        std::fputs("usage: budget-dump FILE [--ajusta TOTAL]\n", stderr);
        return 2;
    }
    CollectedMessages messages;
    platform::installMessageService(&messages);
    TMedicion budget;
    QJsonObject dump = Dump(arguments[1], budget, messages);
    if (adjustTarget) {
        dump[QStringLiteral("ajuste")] = Adjust(budget, *adjustTarget);
    }
    platform::installMessageService(nullptr);
    QTextStream(stdout) << QJsonDocument(dump).toJson(QJsonDocument::Indented);
    return 0;
}
