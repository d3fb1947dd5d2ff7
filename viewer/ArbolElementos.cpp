/*
 * Fills a tree widget from the element list in list order, starting a chapter item whenever the
 * chapter number differs from the previous element's and a work-unit item whenever the work-unit
 * number differs. Elements of one chapter or work unit that are not next to each other therefore
 * give repeated items. Each leaf keeps a pointer to its element, which DaElementoDeNodo reads
 * back.
 */
#include "viewer/ArbolElementos.h"

#include "platform/FloatFormat.h"

#include <QTreeWidget>

void PasaTreeview(const TTodosLosElementos* lista, QTreeWidget* vista) {
    vista->setUpdatesEnabled(false);
    vista->clear();
    QTreeWidgetItem* capitulo = nullptr;
    QTreeWidgetItem* partida = nullptr;
    for (int i = 0; i < lista->DaTotal(); ++i) {
        const TElementoTreeGrid* elemento = lista->DaPorPosicion(i);
        // At i 0 this reads position -1, but it is only compared once capitulo is set, and
        // capitulo is still null on the first element.
        const TElementoTreeGrid* anterior = lista->DaPorPosicion(i - 1);
        if (!capitulo || elemento->NumeroCapitulo != anterior->NumeroCapitulo) {
            capitulo = new QTreeWidgetItem(vista, {QString::number(elemento->NumeroCapitulo) +
                                                   QStringLiteral(" - ") + elemento->TituloCapitulo});
            // A new chapter resets partida, so its first element always gets a work-unit item,
            // even when the number matches the previous element's.
            partida = nullptr;
        }
        // A work-unit number that is not a number never equals the one before.
        if (!partida || !(elemento->NumeroPartida == anterior->NumeroPartida)) {
            partida = new QTreeWidgetItem(capitulo, {platform::formatFloat(u"0.00", elemento->NumeroPartida) +
                                                     QLatin1Char(' ') + elemento->CodigoIntercambio +
                                                     QLatin1Char(' ') + elemento->Descripcion});
        }
        auto* nodo = new QTreeWidgetItem(partida, {elemento->Nombre});
        nodo->setData(0, Qt::UserRole, QVariant::fromValue(elemento));
    }
    vista->setUpdatesEnabled(true);
}

const TElementoTreeGrid* DaElementoDeNodo(const QTreeWidgetItem* nodo) {
    return nodo->data(0, Qt::UserRole).value<const TElementoTreeGrid*>();
}
