#include "budget/RegistrosPorTipoBC3.h"

#include "budget/RegistrosBC3.h"
#include "platform/CodePage.h"

#include <QByteArrayView>

namespace {

constexpr std::u16string_view Etiquetas = u"KCDTM";

qsizetype Busca(QStringView texto, char caracter, qsizetype desde) {
    return texto.indexOf(QLatin1Char(caracter), desde);
}

qsizetype Busca(QByteArrayView bytes, char caracter, qsizetype desde) {
    return bytes.indexOf(caracter, desde);
}

// Calls haz(inicio, fin) for every line of a text or of single-byte bytes, with the place of its
// characters. A CR LF reads as two line ends, the second ending an empty line.
template <typename Texto, typename Accion> void PorLineas(Texto texto, Accion&& haz) {
    qsizetype lf = -1; // the next LF, or the end; kept, so that a text of CR alone is searched once
    for (qsizetype inicio = 0; inicio < texto.size();) {
        if (lf < inicio) {
            lf = Busca(texto, '\n', inicio);
            lf = lf < 0 ? texto.size() : lf;
        }
        const qsizetype cr = Busca(texto.first(lf), '\r', inicio);
        const qsizetype fin = cr < 0 ? lf : cr;
        haz(inicio, fin);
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

} // namespace

TRegistrosPorTipoBC3::TRegistrosPorTipoBC3(QString texto) : Texto(std::move(texto)) {
    Corta(QStringView(Texto));
}

TRegistrosPorTipoBC3::TRegistrosPorTipoBC3(const QStringList& lineas)
    : TRegistrosPorTipoBC3(lineas.join(QLatin1Char('\n'))) {}

TRegistrosPorTipoBC3::TRegistrosPorTipoBC3(QByteArray bytes, const platform::CodePage& pagina)
    : Bytes(std::move(bytes)), Pagina(&pagina) {
    Corta(QByteArrayView(Bytes));
}

QString TRegistrosPorTipoBC3::DaRegistro(char16_t etiqueta, qsizetype posicion) const {
    return DaTexto(Tipos[Indice(etiqueta)][static_cast<std::size_t>(posicion)]).toString();
}

void TRegistrosPorTipoBC3::Libera(char16_t etiqueta) {
    std::vector<TRegistro>().swap(Tipos[Indice(etiqueta)]);
    qsizetype resto = 0;
    for (const std::vector<TRegistro>& registros : Tipos) {
        for (const TRegistro& registro : registros) {
            resto += registro.fin - registro.inicio;
        }
    }
    if (resto * 2 < DaLargoFichero()) {
        CopiaResto();
    }
}

std::size_t TRegistrosPorTipoBC3::Indice(char16_t etiqueta) {
    const std::size_t indice = Etiquetas.find(etiqueta);
    Q_ASSERT(indice != std::u16string_view::npos);
    return indice;
}

std::vector<TRegistrosPorTipoBC3::TRegistro>* TRegistrosPorTipoBC3::DaTipo(char16_t etiqueta) {
    const std::size_t indice = Etiquetas.find(etiqueta);
    return indice == std::u16string_view::npos ? nullptr : &Tipos[indice];
}

// A line that begins with "~" begins a record, whose kind its second character tells; the text
// before the first such line is a record too. A record ends with its last line that is not empty.
template <typename Fichero> void TRegistrosPorTipoBC3::Corta(Fichero fichero) {
    TRegistro registro{0, 0, false};
    std::vector<TRegistro>* tipo = nullptr; // of the record being cut; null for a kind not read
    bool primero = true;
    const auto termina = [&] {
        if (primero && registro.fin > registro.inicio) {
            ClasificaPrimero(registro);
        } else if (tipo) {
            tipo->push_back(registro);
        }
    };
    PorLineas(fichero, [&](qsizetype inicio, qsizetype fin) {
        if (fin > inicio && fichero[inicio] == u'~') {
            termina();
            primero = false;
            registro = {inicio, fin, false};
            tipo = fin - inicio < 2 ? nullptr : DaTipo(DaCaracter(fichero[inicio + 1]));
        } else if (fin > inicio) {
            registro.variasLineas = registro.variasLineas || inicio > registro.inicio;
            registro.fin = fin;
        }
    });
    termina();
    for (std::vector<TRegistro>& registros : Tipos) {
        registros.shrink_to_fit();
    }
}

void TRegistrosPorTipoBC3::ClasificaPrimero(const TRegistro& registro) {
    const QString texto = DaTexto(registro).toString();
    TodosEmpiezanPorTilde = EmpiezaRegistroBC3(texto);
    if (std::vector<TRegistro>* tipo = DaTipo(DaEtiquetaBC3(texto))) {
        tipo->push_back(registro);
    }
}

QStringView TRegistrosPorTipoBC3::DaTexto(const TRegistro& registro) const {
    Descodificado.truncate(0); // keeps its room
    const qsizetype largo = registro.fin - registro.inicio;
    if (Pagina) {
        const QByteArrayView bytes = QByteArrayView(Bytes).sliced(registro.inicio, largo);
        if (!registro.variasLineas) {
            Pagina->appendDecoded(bytes, Descodificado);
            return Descodificado;
        }
        PorLineas(bytes, [&](qsizetype inicio, qsizetype fin) {
            Pagina->appendDecoded(bytes.sliced(inicio, fin - inicio), Descodificado);
        });
        return Descodificado;
    }
    const QStringView texto = QStringView(Texto).sliced(registro.inicio, largo);
    if (!registro.variasLineas) {
        return texto;
    }
    PorLineas(texto, [&](qsizetype inicio, qsizetype fin) {
        Descodificado.append(texto.sliced(inicio, fin - inicio));
    });
    return Descodificado;
}

// The records left go, as they are, into a file of their own, which takes the place of the file.
void TRegistrosPorTipoBC3::CopiaResto() {
    QString texto;
    QByteArray bytes;
    for (std::vector<TRegistro>& registros : Tipos) {
        for (TRegistro& registro : registros) {
            const qsizetype inicio = Pagina ? bytes.size() : texto.size();
            const qsizetype largo = registro.fin - registro.inicio;
            if (Pagina) {
                bytes.append(QByteArrayView(Bytes).sliced(registro.inicio, largo));
            } else {
                texto.append(QStringView(Texto).sliced(registro.inicio, largo));
            }
            registro = {inicio, inicio + largo, registro.variasLineas};
        }
    }
    bytes.squeeze();
    texto.squeeze();
    Bytes = std::move(bytes);
    Texto = std::move(texto);
}
