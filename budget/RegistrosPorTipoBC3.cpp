#include "budget/RegistrosPorTipoBC3.h"

#include "budget/RegistrosBC3.h"
#include "platform/CodePage.h"

namespace {

constexpr std::u16string_view Etiquetas = u"KCDTM";

// Calls haz(line) for every line of a text or of single-byte bytes. A CR LF reads as two line
// ends, the second ending an empty line, which joins nothing.
template <typename Texto, typename Accion> void PorLineas(Texto texto, Accion&& haz) {
    for (qsizetype inicio = 0; inicio < texto.size();) {
        qsizetype fin = inicio;
        while (fin < texto.size() && texto[fin] != u'\r' && texto[fin] != u'\n') {
            ++fin;
        }
        haz(texto.sliced(inicio, fin - inicio));
        inicio = fin + 1;
    }
}

void AnadeTexto(QString& texto, QStringView linea) {
    texto.append(linea);
}

char16_t DaCaracter(QChar c) {
    return c.unicode();
}

// A byte beyond ASCII stands for no tag letter, whatever the page decodes it to.
char16_t DaCaracter(char byte) {
    return static_cast<unsigned char>(byte);
}

} // namespace

TRegistrosPorTipoBC3::TRegistrosPorTipoBC3(QStringView texto) {
    PorLineas(texto, [this](QStringView linea) { AnadeLinea(linea, AnadeTexto); });
    Ajusta();
}

TRegistrosPorTipoBC3::TRegistrosPorTipoBC3(const QStringList& lineas) {
    for (const QString& linea : lineas) {
        AnadeLinea(QStringView(linea), AnadeTexto);
    }
    Ajusta();
}

TRegistrosPorTipoBC3::TRegistrosPorTipoBC3(QByteArrayView bytes, const platform::CodePage& pagina) {
    const auto descodifica = [&pagina](QString& texto, QByteArrayView linea) {
        pagina.appendDecoded(linea, texto);
    };
    PorLineas(bytes, [&](QByteArrayView linea) { AnadeLinea(linea, descodifica); });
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

TRegistrosPorTipoBC3::TTipo* TRegistrosPorTipoBC3::DaTipo(char16_t etiqueta) {
    const std::size_t indice = Etiquetas.find(etiqueta);
    return indice == std::u16string_view::npos ? nullptr : &Tipos[indice];
}

// A line that begins with "~" begins a record, whose kind its second character tells; the text
// before the first such line is a record too, whose kind is told once it is whole.
template <typename Linea, typename Anade> void TRegistrosPorTipoBC3::AnadeLinea(Linea linea, Anade anade) {
    if (!linea.isEmpty() && linea.front() == u'~') {
        TerminaRegistro();
        EnPrimero = false;
        Destino = linea.size() < 2 ? nullptr : DaTipo(DaCaracter(linea[1]));
    }
    if (EnPrimero) {
        anade(Primero, linea);
    } else if (Destino) {
        anade(Destino->textos, linea);
    }
}

void TRegistrosPorTipoBC3::TerminaRegistro() {
    if (EnPrimero && !Primero.isEmpty()) {
        TodosEmpiezanPorTilde = EmpiezaRegistroBC3(Primero);
        Destino = DaTipo(DaEtiquetaBC3(Primero));
        if (Destino) {
            Destino->textos.append(Primero);
        }
        Primero.clear();
    }
    if (Destino) {
        Destino->finales.push_back(Destino->textos.size());
        Destino = nullptr;
    }
}

// What is left over after the texts grew by doubling goes back.
void TRegistrosPorTipoBC3::Ajusta() {
    TerminaRegistro();
    for (TTipo& tipo : Tipos) {
        tipo.textos.squeeze();
        tipo.finales.shrink_to_fit();
    }
}
