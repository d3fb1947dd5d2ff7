// Rolls up the root price of a large budget: 100,000 concepts, 200,000 nodes (root, chapters,
// sub-chapters, measured work units, and their decompositions with a percentage each and items
// shared between work units). Reports the time per node.
#include "budget/Concepto.h"
#include "budget/Medicion.h"

#include <benchmark/benchmark.h>

namespace {

// These are totals the builder fills up to, not counts of one level: the fixed tree takes 41,101
// nodes and 41,102 concepts, and items and decompositions make up the rest.
constexpr int kConceptos = 100000;
constexpr int kNodos = 200000;
constexpr int kCapitulos = 100;
constexpr int kSubcapitulosPorCapitulo = 10;
constexpr int kPartidasPorSubcapitulo = 40;
// 100 × 10 × 40 = 40,000 measured work units, each a leaf of the fixed tree until its
// decomposition is added.
constexpr int kPartidas = kCapitulos * kSubcapitulosPorCapitulo * kPartidasPorSubcapitulo;

TNodo* NuevoNodo(TMedicion& medicion, TConcepto* concepto, TNodo* padre, double cantidad) {
    TNodo* nodo = medicion.Nodos.AnadeNodo(nullptr, false);
    nodo->Concepto = concepto;
    nodo->Cantidad = cantidad;
    // Only the root has no parent; every other node is linked under the one given.
    if (padre) {
        padre->EnlazaHijo(nodo);
    }
    return nodo;
}

TConcepto* NuevoConcepto(TMedicion& medicion, const QString& codigo, double precio) {
    TConcepto* concepto = medicion.AnadeConcepto(nullptr);
    concepto->SetCodigo(codigo);
    concepto->Precio = precio;
    return concepto;
}

void MideLineas(TNodo* partida, int i) {
    TUnidadMedicion linea;
    linea.Unidades = 1 + i % 3;
    linea.Longitud = 2.5;
    partida->AnadeUnidadMedicion(linea);
    // The same line object is reused for the second line, so Unidades is reset and Latitud is set
    // only there; i = 5 gives 3 units on the first line and a Latitud of 1.5 on the second.
    linea.Unidades = 0;
    linea.Longitud = 1.25;
    linea.Latitud = 0.5 + i % 4;
    partida->AnadeUnidadMedicion(linea);
}

// Builds the budget and gives back its root.
TNodo* ConstruyePresupuesto(TMedicion& medicion) {
    TNodo* raiz = NuevoNodo(medicion, NuevoConcepto(medicion, QStringLiteral("OBRA##"), 0), nullptr, 0);
    std::vector<TNodo*> partidas;
    partidas.reserve(kPartidas);
    for (int c = 0; c < kCapitulos; ++c) {
        TNodo* capitulo =
            NuevoNodo(medicion, NuevoConcepto(medicion, QStringLiteral("%1#").arg(c), 0), raiz, 0);
        for (int s = 0; s < kSubcapitulosPorCapitulo; ++s) {
            TNodo* subcapitulo = NuevoNodo(
                medicion, NuevoConcepto(medicion, QStringLiteral("%1.%2#").arg(c).arg(s), 0), capitulo, 0);
            for (int e = 0; e < kPartidasPorSubcapitulo; ++e) {
                const int i = static_cast<int>(partidas.size());
                TNodo* partida = NuevoNodo(medicion, NuevoConcepto(medicion, QStringLiteral("E%1").arg(i), 0),
                                           subcapitulo, 1);
                MideLineas(partida, i);
                partidas.push_back(partida);
            }
        }
    }
    TConcepto* porcentaje = NuevoConcepto(medicion, QStringLiteral("%CI"), 0);
    porcentaje->Unidad = QStringLiteral("%");
    std::vector<TConcepto*> items;
    // Items fill the concepts up to 100,000, 58,898 of them; item n costs 1 + (n mod 97) × 0.37,
    // so n = 100 gives 2.11.
    while (medicion.Conceptos.DaTotal() < kConceptos) {
        const int n = static_cast<int>(items.size());
        items.push_back(NuevoConcepto(medicion, QStringLiteral("M%1").arg(n), 1 + n % 97 * 0.37));
    }
    // The first 40,000 passes give each work unit the percentage concept once; later passes cycle
    // over units and items, so j = 40,001 puts item 40,001 under unit 1, and items recur under
    // other units once j passes the item count.
    for (int j = 0; medicion.Nodos.DaTotal() < kNodos; ++j) {
        TNodo* partida = partidas[static_cast<std::size_t>(j % kPartidas)];
        if (j < kPartidas) {
            NuevoNodo(medicion, porcentaje, partida, 0.03);
        } else {
            NuevoNodo(medicion, items[static_cast<std::size_t>(j) % items.size()], partida, 0.5 + j % 5);
        }
    }
    return raiz;
}

void BM_PrecioRaiz(benchmark::State& state) {
    TMedicion medicion;
    // Built once outside the timed loop, so only DaPrecio is measured.
    TNodo* raiz = ConstruyePresupuesto(medicion);
    for (auto _ : state) {
        benchmark::DoNotOptimize(raiz->DaPrecio());
    }
    const double nodos = medicion.Nodos.DaTotal();
    state.counters["conceptos"] = medicion.Conceptos.DaTotal();
    state.counters["nodos"] = nodos;
    // An inverted invariant rate reports seconds per node: nodes × iterations over the time,
    // turned over.
    state.counters["tiempo_por_nodo"] = benchmark::Counter(
        nodos, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PrecioRaiz)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
