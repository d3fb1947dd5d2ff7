#include "budget/RegistrosPorTipoBC3.h"

#include "budget/RegistrosBC3.h"
#include "platform/CodePage.h"

namespace {

constexpr std::u16string_view Etiquetas = u"KCDTM";

qsizetype Busca(QStringView texto, char caracter, qsizetype desde) {
    return texto.indexOf(QLatin1Char(caracter), desde);
}

qsizetype Busca(QByteArrayView bytes, char caracter, qsizetype desde) {
    return bytes.indexOf(caracter, desde);
}

// Calls haz(line) for every line of a text or of single-byte bytes. A CR LF reads as two line
// ends, the second ending an empty line, which joins nothing.
template <typename Texto, typename Accion> void PorLineas(Texto texto, Accion&& haz) {
    qsizetype lf = -1; // the next LF, or the end; kept, so that a text of CR alone is searched once
    for (qsizetype inicio = 0; inicio < texto.size();) {
        if (lf < inicio) {
            lf = Busca(texto, '\n', inicio);
            lf = lf < 0 ? texto.size() : lf;
        }
        const qsizetype cr = Busca(texto.first(lf), '\r', inicio);
        const qsizetype fin = cr < 0 ? lf : cr;
        haz(texto.sliced(inicio, fin - inicio));
        inicio = fin + 1;
    }
}

char16_t DaCaracter(QChar c) {
    return c.unicode();
}

// A byte beyond ASCII stands for no tag letter, whatever the page decodes it to.
char16_t DaCaracter(char byte) {
    return static_cast<unsigned char>(byte);
}

void Anade(QStringView linea, QString& textos, QByteArray&) {
    textos.append(linea);
}

void Anade(QByteArrayView linea, QString&, QByteArray& bytes) {
    bytes.append(linea);
}

qsizetype DaLargo(const QString& textos, const QByteArray& bytes) {
    return textos.size() + bytes.size(); // one of them is empty
}

} // namespace

TRegistrosPorTipoBC3::TRegistrosPorTipoBC3(QStringView texto) {
    PorLineas(texto, [this](QStringView linea) { AnadeLinea(linea); });
    Ajusta();
}

TRegistrosPorTipoBC3::TRegistrosPorTipoBC3(const QStringList& lineas) {
    for (const QString& linea : lineas) {
        AnadeLinea(QStringView(linea));
    }
    Ajusta();
}

TRegistrosPorTipoBC3::TRegistrosPorTipoBC3(QByteArrayView bytes, const platform::CodePage& pagina)
    : Pagina(&pagina) {
    PorLineas(bytes, [this](QByteArrayView linea) { AnadeLinea(linea); });
    Ajusta();
}

QString TRegistrosPorTipoBC3::DaRegistro(char16_t etiqueta, qsizetype posicion) const {
    const TTipo& tipo = Tipos[Indice(etiqueta)];
    const std::size_t i = static_cast<std::size_t>(posicion);
    return DaTexto(tipo, i == 0 ? 0 : tipo.finales[i - 1], tipo.finales[i]).toString();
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

QStringView TRegistrosPorTipoBC3::DaTexto(const TTipo& tipo, qsizetype inicio, qsizetype fin) const {
    if (!Pagina) {
        return QStringView(tipo.textos).sliced(inicio, fin - inicio);
    }
    Descodificado.truncate(0); // keeps its room
    Pagina->appendDecoded(QByteArrayView(tipo.bytes).sliced(inicio, fin - inicio), Descodificado);
    return Descodificado;
}

// A line that begins with "~" begins a record, whose kind its second character tells; the text
// before the first such line is a record too, whose kind is told once it is whole.
template <typename Linea> void TRegistrosPorTipoBC3::AnadeLinea(Linea linea) {
    if (!linea.isEmpty() && linea.front() == u'~') {
        TerminaRegistro();
        EnPrimero = false;
        Destino = linea.size() < 2 ? nullptr : DaTipo(DaCaracter(linea[1]));
    }
    if (EnPrimero) {
        Anade(linea, Primero.textos, Primero.bytes);
    } else if (Destino) {
        Anade(linea, Destino->textos, Destino->bytes);
    }
}

void TRegistrosPorTipoBC3::TerminaRegistro() {
    if (EnPrimero && DaLargo(Primero.textos, Primero.bytes) > 0) {
        const QString texto = Pagina ? Pagina->decode(Primero.bytes) : Primero.textos;
        TodosEmpiezanPorTilde = EmpiezaRegistroBC3(texto);
        Destino = DaTipo(DaEtiquetaBC3(texto));
        if (Destino) {
            Destino->textos.append(Primero.textos);
            Destino->bytes.append(Primero.bytes);
        }
        Primero = TTipo();
    }
    if (Destino) {
        Destino->finales.push_back(DaLargo(Destino->textos, Destino->bytes));
        Destino = nullptr;
    }
}

// What is left over after the texts grew by doubling goes back.
void TRegistrosPorTipoBC3::Ajusta() {
    TerminaRegistro();
    for (TTipo& tipo : Tipos) {
        tipo.textos.squeeze();
        tipo.bytes.squeeze();
        tipo.finales.shrink_to_fit();
    }
}
