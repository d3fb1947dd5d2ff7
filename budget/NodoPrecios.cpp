// The roll-up of prices and quantities through the decomposition tree. Budgets written by other
// programs were priced with these exact steps (what enters with which quantity, where rounding
// happens), so they stay as they are.
#include "budget/Concepto.h"
#include "budget/Nodo.h"
#include "budget/Numeros.h"

#include <cmath>

namespace {

// Single precision is part of the rule for the executed count.
double ComoSimple(int realizadas) {
    // The count passes through float, so counts above 2^24 lose their low bits: 16777217 becomes
    // 16777216.
    return static_cast<double>(static_cast<float>(realizadas));
}

} // namespace

double TNodo::DaMedicionBase(bool certificada) const {
    double q = 0;
    // Only a work unit, its lines and their lines start from the stored Cantidad; other nodes
    // start at 0, and the certified reading never uses Cantidad.
    if (!certificada && (DaEsPartida() || EsUnitario() || EsUnitarioUnitario())) {
        q = Cantidad;
    }
    // Any measurement line replaces that start with the sum of the lines, each rounded to two
    // decimals first: 1.004 and 2.006 add as 1.00 + 2.01 = 3.01, then rounded to three.
    if (UnidadesMedicion.DaTotal() > 0) {
        q = 0;
        for (int i = 0; i < UnidadesMedicion.DaTotal(); ++i) {
            const TUnidadMedicion* linea = UnidadesMedicion.DaPorPosicion(i);
            q += Convierte_a_dos_decimales(certificada ? linea->DaMedicionParcialCertificada()
                                                       : linea->DaMedicionParcial());
        }
    }
    return Convierte_a_tres_decimales(q);
}

bool TNodo::SumaSusHijos() {
    // Only a node with children that is of a tree kind takes its price from them; any other node
    // keeps its concept's price.
    return !Hijos.isEmpty() && (DaEsRaiz() || DaEsPartida() || DaEsCapitulo() || EsUnitario());
}

double TNodo::DaPrecioBase(bool certificada) {
    return DaPrecioBaseHasta(certificada, 0);
}

double TNodo::DaPrecioBaseHasta(bool certificada, int profundidad) {
    if (profundidad > ProfundidadMaxima) {
        return 0;
    }
    // PrecioSinPorcentaje is a side result kept on the node: the concept's price here, replaced
    // below by the children's sum; a node with no concept and no summing keeps its earlier value.
    double p = DaPrecioConcepto();
    if (Concepto) {
        PrecioSinPorcentaje = p;
    }
    if (SumaSusHijos()) {
        double s = 0;
        for (TNodo* hijo : Hijos) {
            // Percentage children stay out of the base, so they never apply to one another.
            if (hijo->DaEsPorcentaje()) {
                continue;
            }
            double q = hijo->DaMedicionBase(certificada);
            if (q == 0 && !certificada && hijo->DaEsCapitulo()) {
                q = 1; // a chapter without lines enters its parent once
            }
            // Each child adds factor × its own rounded price × its quantity; factor 1, price 12.50
            // and quantity 4 add 50.
            s += hijo->DaFactor() * (hijo->DaPrecioBaseHasta(certificada, profundidad + 1) * q);
        }
        PrecioSinPorcentaje = s;
        double t = 0;
        for (const TNodo* hijo : Hijos) {
            if (hijo->DaEsPorcentaje()) {
                // A percentage child's quantity is a fraction of the base, always the uncertified
                // one: 0.05 on a base of 200 adds 10, giving 210.
                t += hijo->DaMedicionBase(false) * s;
            }
        }
        p = s + t;
    }
    // Magnitudes under 0.000001 are set to 0 before the two-decimal rounding.
    if (std::fabs(p) < 0.000001) {
        p = 0;
    }
    return Convierte_a_dos_decimales(p);
}

double TNodo::DaPrecioSinPorcentaje() {
    // The roll-up runs only to refresh PrecioSinPorcentaje; its result is dropped.
    DaPrecioBase(false);
    return PrecioSinPorcentaje;
}

double TNodo::DaMedicionBaseCertificada(bool ponderada) const {
    // Unweighted, a node with no lines falls back to Cantidad whatever its kind; weighted, such a
    // node gives 0.
    double q = ponderada ? 0 : Cantidad;
    if (UnidadesMedicion.DaTotal() > 0) {
        q = 0;
        for (int i = 0; i < UnidadesMedicion.DaTotal(); ++i) {
            const TUnidadMedicion* linea = UnidadesMedicion.DaPorPosicion(i);
            const int realizadas = linea->Ocasionales.Da().Certificacion.Realizadas;
            // Weighted, each line counts its certified partial times its executed count, and lines
            // with none are skipped. Unweighted, each line counts once. Unlike DaMedicionBase, the
            // sum is not rounded to three decimals.
            if (ponderada && realizadas == 0) {
                continue;
            }
            const double peso = ponderada ? ComoSimple(realizadas) : 1;
            q += Convierte_a_dos_decimales(linea->DaMedicionParcialCertificada()) * peso;
        }
    }
    return q;
}

double TNodo::DaMedicionRealizada() const {
    // Gives the same sum as DaMedicionBaseCertificada(true).
    double q = 0;
    for (int i = 0; i < UnidadesMedicion.DaTotal(); ++i) {
        const TUnidadMedicion* linea = UnidadesMedicion.DaPorPosicion(i);
        const int realizadas = linea->Ocasionales.Da().Certificacion.Realizadas;
        if (realizadas != 0) {
            q += Convierte_a_dos_decimales(linea->DaMedicionParcialCertificada()) * ComoSimple(realizadas);
        }
    }
    return q;
}

double TNodo::DaCantidadEnPartida() const {
    // Multiplies by each ancestor's quantity up to the first chapter, which is left out: a line of
    // 3 under a unit line of 2 under a work unit of 5 gives 30.
    double q = DaMedicionBase(false);
    int pasos = 0;
    for (TNodo* ancestro = Padre; ancestro && pasos < ProfundidadMaxima;
         ancestro = ancestro->Padre, ++pasos) {
        if (ancestro->DaEsCapitulo()) {
            break;
        }
        q *= ancestro->DaMedicionBase(false);
    }
    return q;
}
