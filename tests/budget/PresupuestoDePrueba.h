#pragma once

#include "budget/Medicion.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScopedLocale.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// A budget built by hand, node by node, for the model's tests.
class TPresupuestoDePrueba {
public:
    // A node of a new concept (or of the concept already holding that code), hung under the
    // parent when one is given.
    TNodo* Nodo(const QString& codigo, double precio = 0, TNodo* padre = nullptr, double cantidad = 0,
                double factor = 0) {
        TConcepto* concepto = Medicion.Conceptos.DaPorTextoConcepto(codigo);
        if (!concepto || concepto->Codigo != codigo) {
            concepto = Medicion.AnadeConcepto(nullptr);
            concepto->SetCodigo(codigo);
            concepto->Precio = precio;
        }
        TNodo* nodo = Medicion.Nodos.AnadeNodo(nullptr, false);
        nodo->Concepto = concepto;
        nodo->Cantidad = cantidad;
        nodo->Factor = factor;
        if (padre) {
            EXPECT_TRUE(padre->EnlazaHijo(nodo));
        }
        return nodo;
    }

    // A measurement line of units and dimensions on a node.
    static void Linea(TNodo* nodo, double unidades, double longitud = 0, double latitud = 0,
                      double altura = 0) {
        TUnidadMedicion linea;
        linea.Unidades = unidades;
        linea.Longitud = longitud;
        linea.Latitud = latitud;
        linea.Altura = altura;
        nodo->AnadeUnidadMedicion(linea);
    }

    // The codes of the subtree, each node's children in parentheses: "R##(01#(E01,E02),02#)".
    static QString Esquema(const TNodo* nodo) {
        QStringList hijos;
        for (const TNodo* hijo : nodo->Hijos) {
            hijos.append(Esquema(hijo));
        }
        return nodo->DaCodigo() + (hijos.isEmpty()
                                       ? QString()
                                       : QLatin1Char('(') + hijos.join(QLatin1Char(',')) + QLatin1Char(')'));
    }

    TMedicion Medicion;
};

// Pins the locale, since the order of keys follows it.
class PruebaPresupuesto : public ::testing::Test {
private:
    ScopedLocale locale_{"es_ES"};
};
