#pragma once

#include "wizard/DiagramaTarta.h"

#include <cstdint>

class TEstructuraCompletaCasaCapitulo;

// The report charts of a relation document, as it is in memory. A relation is matched when both
// of its code texts are non-empty. Annulled relations never count, except where `todos` says
// otherwise. Percentages show one decimal, amounts two, in the user's locale.

// The share of budget items that lie in matched relations.
TDiagramaTarta NumeroElementosConCodigoMedicion(const TEstructuraCompletaCasaCapitulo& documento);

enum class TModoMatcheados : std::int32_t {
    SobreIFC = 1,
    SobreBC3 = 2,
};
// The share of matched elements, measured against the model's or the budget's side.
TDiagramaTarta GeneraMatcheados(TModoMatcheados modo, const TEstructuraCompletaCasaCapitulo& documento);

// How many relations are budget-only, model-only and matched.
TDiagramaTarta GeneraHistograma(bool todos, const TEstructuraCompletaCasaCapitulo& documento);

// The model elements of matched relations against the model's element count. The share stays
// between 0 and 100 %: a model of no elements has none matched.
TDiagramaTarta GeneraMatcheados_vs_TotalIFC(std::int32_t total,
                                            const TEstructuraCompletaCasaCapitulo& documento);

// Matched relations approved and not, and with `todos` the relations that are not matched.
TDiagramaTarta NumerodeunidadesdeObraMatcheadas(const TEstructuraCompletaCasaCapitulo& documento, bool todos);

// The amount of the approved matched relations against the budget total; a matched share over
// 100 % is shown as it is. Without a budget total there is nothing to show.
TDiagramaTarta ImporteMatcheado_vs_Total(const TEstructuraCompletaCasaCapitulo& documento);
