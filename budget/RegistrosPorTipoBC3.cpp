#include "budget/RegistrosPorTipoBC3.h"

#include "budget/RegistrosBC3.h"

namespace {

constexpr std::u16string_view Etiquetas = u"KCDTM";

bool EsFinLinea(QChar c) {
    return c == u'\r' || c == u'\n';
}

} // namespace

TRegistrosPorTipoBC3::TRegistrosPorTipoBC3(QStringView texto) {
    // A CR LF reads as two line ends, the second ending an empty line, which joins nothing.
    for (qsizetype inicio = 0; inicio < texto.size();) {
        qsizetype fin = inicio;
        while (fin < texto.size() && !EsFinLinea(texto[fin])) {
            ++fin;
        }
        AnadeLinea(texto.sliced(inicio, fin - inicio));
        inicio = fin + 1;
    }
    TerminaRegistro();
    Ajusta();
}

TRegistrosPorTipoBC3::TRegistrosPorTipoBC3(const QStringList& lineas) {
    for (const QString& linea : lineas) {
        AnadeLinea(linea);
    }
    TerminaRegistro();
    Ajusta();
}

QStringView TRegistrosPorTipoBC3::DaRegistro(char16_t etiqueta, qsizetype posicion) const {
    const TTipo& tipo = Tipos[Indice(etiqueta)];
    const qsizetype inicio = posicion == 0 ? 0 : tipo.finales[static_cast<std::size_t>(posicion) - 1];
    return QStringView(tipo.textos).sliced(inicio, tipo.finales[static_cast<std::size_t>(posicion)] - inicio);
}

void TRegistrosPorTipoBC3::Libera(char16_t etiqueta) {
    Tipos[Indice(etiqueta)] = TTipo();
}

std::size_t TRegistrosPorTipoBC3::Indice(char16_t etiqueta) {
    const std::size_t indice = Etiquetas.find(etiqueta);
    Q_ASSERT(indice != std::u16string_view::npos);
    return indice;
}

void TRegistrosPorTipoBC3::AnadeLinea(QStringView linea) {
    if (linea.startsWith(u'~')) {
        TerminaRegistro();
    }
    Registro.append(linea);
}

void TRegistrosPorTipoBC3::TerminaRegistro() {
    if (Registro.isEmpty()) {
        return;
    }
    if (!EmpiezaRegistroBC3(Registro)) {
        TodosEmpiezanPorTilde = false;
    }
    const char16_t etiqueta = DaEtiquetaBC3(Registro);
    if (etiqueta != 0 && Etiquetas.find(etiqueta) != std::u16string_view::npos) {
        TTipo& tipo = Tipos[Indice(etiqueta)];
        tipo.textos.append(Registro);
        tipo.finales.push_back(tipo.textos.size());
    }
    Registro.truncate(0); // keeps its room for the next record
}

// What is left over after the texts grew by doubling goes back.
void TRegistrosPorTipoBC3::Ajusta() {
    Registro.clear();
    for (TTipo& tipo : Tipos) {
        tipo.textos.squeeze();
        tipo.finales.shrink_to_fit();
    }
}
