#pragma once

#include "viewer/Elementos.h"

class QTreeWidget;
class QTreeWidgetItem;

// Replaces the view's items by the elements as a tree of three levels: a chapter item
// ("3 - Estructura") for each run of one chapter number, under it a work-unit item
// ("1,50 E01 Muro", the number with the locale's decimal separator) for each run of one
// work-unit number, and under that an item of the element's name that carries the element.
// The list must outlive the items.
void PasaTreeview(const TTodosLosElementos* lista, QTreeWidget* vista);

// The element that an element item carries; null for a chapter or work-unit item.
const TElementoTreeGrid* DaElementoDeNodo(const QTreeWidgetItem* nodo);
