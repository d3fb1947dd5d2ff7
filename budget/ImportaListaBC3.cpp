#include "budget/Campos.h"
#include "budget/ConceptosBC3.h"
#include "budget/DescomposicionesBC3.h"
#include "budget/LecturaPorBloques.h"
#include "budget/Medicion.h"
#include "budget/MedicionesBC3.h"
#include "budget/Numeros.h"
#include "budget/Piezas.h"
#include "budget/Progreso.h"
#include "budget/RegistrosBC3.h"
#include "budget/RegistrosPorTipoBC3.h"
#include "budget/TablaClaves.h"
#include "budget/Textos.h"
#include "budget/TextosRepetidos.h"
#include "platform/PageAllocator.h"
#include "platform/Pieces.h"

#include <array>
#include <future>
#include <optional>

namespace {

// Decomposition records read ahead at a time: some tens of kilobytes. Two blocks stand at the
// reading's busiest moment, and blocks of twice as many records read no faster.
constexpr qsizetype RegistrosPorBloque = 1024;

void Informa(TProgreso* progreso, int porcentaje) {
    if (progreso) {
        progreso->SetProgreso(porcentaje);
    }
}

} // namespace

bool TMedicion::ImportaListaBC3(QStringList& lineas, QStringList& errores, TProgreso* progreso) {
    Compacta(lineas); // the caller's lines are left joined into records, as they have always been
    TRegistrosPorTipoBC3 registros(lineas);
    return ImportaRegistrosBC3(registros, errores, progreso);
}

bool TMedicion::ImportaRegistrosBC3(TRegistrosPorTipoBC3& registros, QStringList& errores,
                                    TProgreso* progreso) {
    if (progreso) {
        progreso->MuestraProgreso();
    }
    const bool resultado = registros.EmpiezanPorTilde();
    Informa(progreso, 20);
    Nulo();
    // In a large file, reading what needs no budget starts at once on other threads: the
    // decompositions, a block at a time, and the measurements, while the concepts are read on this
    // thread; then the long texts, which touch nothing but the concepts' own, while the tree is made
    // here.
    std::optional<TLecturaPorBloques<TDescomposicionesBC3>> descomposiciones(std::in_place, registros, u'D',
                                                                             RegistrosPorBloque);
    auto mediciones = std::async(registros.DaLanzamiento(), [&registros] {
        TMedicionesBC3 leidas(registros);
        registros.Libera(u'M');
        return leidas;
    });
    LeeCoeficientes(registros);
    LeeConceptos(registros);
    registros.Libera(u'K');
    registros.Libera(u'C');
    Informa(progreso, 30);
    Conceptos.Ordena();
    auto textos = std::async(registros.DaLanzamiento(), [this, &registros] {
        LeeTextos(registros);
        registros.Libera(u'T');
    });
    LeeNodos(*descomposiciones, errores, progreso);
    descomposiciones.reset(); // the blocks' room goes back before the lines are hung
    textos.get();
    Informa(progreso, 50);
    mediciones.get().Cuelga(*this, errores);
    Informa(progreso, 60);
    CompletaImportacion();
    if (progreso) {
        progreso->OcultaProgreso();
    }
    return resultado;
}

void TMedicion::LeeCoeficientes(const TRegistrosPorTipoBC3& registros) {
    if (registros.DaTotal(u'K') == 0) {
        return; // and of several, only the first counts
    }
    TCampos campos;
    const QString registro = registros.DaRegistro(u'K', 0);
    campos.Asigna(registro, u'|');
    TCampos coeficientes;
    coeficientes.Asigna(campos.Cadena(3), u'\\');
    const TLectorReales reales;
    CI = coeficientes.Valor(1, reales);
    GG = coeficientes.Valor(2, reales);
    BI = coeficientes.Valor(3, reales);
    BAJA = coeficientes.Valor(4, reales);
    IVA = coeficientes.Valor(5, reales);
}

void TMedicion::LeeConceptos(const TRegistrosPorTipoBC3& registros) {
    // A large file's records are read in as many pieces as there are processors, each on a thread of
    // its own; the concepts are made here, in file order.
    auto leidas = platform::startInPieces(registros.DaTotal(u'C'), registros.DaLanzamiento(),
                                          [&registros](qsizetype desde, qsizetype hasta) {
                                              TConceptosBC3 leidos;
                                              leidos.Lee(registros, desde, hasta);
                                              return leidos;
                                          });
    TTextosRepetidos repetidos;
    for (std::future<TConceptosBC3>& leida : leidas) {
        leida.get().Recorre([&](const std::array<QStringView, TConceptosBC3::Textos>& textos, double precio) {
            TConcepto* concepto = AnadeConcepto(nullptr);
            concepto->SetCodigo(textos[TConceptosBC3::Codigo].toString());
            concepto->Unidad = repetidos.Da(textos[TConceptosBC3::Unidad]);
            concepto->Resumen = textos[TConceptosBC3::Resumen].toString();
            concepto->Precio = precio;
            concepto->Fecha = repetidos.Da(textos[TConceptosBC3::Fecha]);
            concepto->Tipo = repetidos.Da(textos[TConceptosBC3::Tipo]);
        });
    }
}

void TMedicion::LeeTextos(const TRegistrosPorTipoBC3& registros) {
    // The concept of a key in constant time, so that codes without a concept cost no scan: the
    // first of the list, where the list's own search may give any concept of the key. Made on a
    // thread of its own in a large file.
    TTablaClaves<TConcepto*, platform::PageAllocator> porClave(Conceptos.DaTotal());
    for (int i = 0; i < Conceptos.DaTotal(); ++i) {
        TConcepto* concepto = Conceptos.DaPorPosicion(i);
        porClave.Anade(concepto->CodigoSin, concepto);
    }
    TCampos campos;
    QString espacio;
    registros.Recorre(u'T', [&](QStringView registro) {
        campos.Asigna(DaCamposTrasEtiqueta(registro), u'|');
        if (TConcepto* concepto = porClave.DaValor(DaClaveVista(campos.Cadena(1), espacio))) {
            concepto->Texto = campos.Cadena(2);
        }
    });
}
