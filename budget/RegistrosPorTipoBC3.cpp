#include "budget/RegistrosPorTipoBC3.h"

#include "budget/RegistrosBC3.h"
#include "platform/CodePage.h"

#include <QByteArrayView>
#include <cstring>
#include <future>
#include <thread>
#include <type_traits>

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

TRegistrosPorTipoBC3::TRegistrosPorTipoBC3(QString texto) {
    Corta(QStringView(texto));
}

TRegistrosPorTipoBC3::TRegistrosPorTipoBC3(const QStringList& lineas)
    : TRegistrosPorTipoBC3(lineas.join(QLatin1Char('\n'))) {}

TRegistrosPorTipoBC3::TRegistrosPorTipoBC3(QByteArray bytes, const platform::CodePage& pagina)
    : Pagina(&pagina) {
    Corta(QByteArrayView(bytes));
}

QString TRegistrosPorTipoBC3::DaRegistro(char16_t etiqueta, qsizetype posicion) const {
    const TTipo& tipo = Tipos[Indice(etiqueta)];
    QString espacio;
    return DaTexto(tipo, tipo.registros[static_cast<std::size_t>(posicion)], espacio).toString();
}

qsizetype TRegistrosPorTipoBC3::DaLargo(char16_t etiqueta, qsizetype desde, qsizetype hasta) const {
    if (desde >= hasta) {
        return 0;
    }
    // A kind's records lie one after another in its text.
    const std::vector<TRegistro>& registros = Tipos[Indice(etiqueta)].registros;
    return registros[static_cast<std::size_t>(hasta - 1)].fin -
           registros[static_cast<std::size_t>(desde)].inicio;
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
// before the first such line is a record too. A record ends with its last line that is not empty.
template <typename Fichero> void TRegistrosPorTipoBC3::Corta(Fichero fichero) {
    TRegistro registro{0, 0, false};
    TTipo* tipo = nullptr; // of the record being cut; null for a kind not read
    bool primero = true;
    const auto termina = [&] {
        if (primero && registro.fin > registro.inicio) {
            ClasificaPrimero(fichero, registro);
        } else if (tipo) {
            tipo->registros.push_back(registro);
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
    Lanzamiento = fichero.size() >= LargoEnHilos ? std::launch::async : std::launch::deferred;
    Separa(fichero);
}

template <typename Fichero>
void TRegistrosPorTipoBC3::ClasificaPrimero(Fichero fichero, const TRegistro& registro) {
    QString espacio;
    const QString texto = DaTexto(fichero, registro, espacio).toString();
    TodosEmpiezanPorTilde = EmpiezaRegistroBC3(texto);
    if (TTipo* tipo = DaTipo(DaEtiquetaBC3(texto))) {
        tipo->registros.push_back(registro);
    }
}

// Each kind's records, as they are, into a text of its own, sized here. A large file's records are
// copied at once, in pieces of about a processor's share of the file, each on a thread of its own:
// the largest kind, which may be half the file, takes no longer to copy than the others.
template <typename Fichero> void TRegistrosPorTipoBC3::Separa(Fichero fichero) {
    const qsizetype largoPieza =
        std::max<qsizetype>(1, fichero.size() / std::max(1U, std::thread::hardware_concurrency()));
    std::vector<std::future<void>> copias;
    for (TTipo& tipo : Tipos) {
        auto& destino = [&tipo]() -> auto& {
            if constexpr (std::is_same_v<Fichero, QStringView>) {
                return tipo.texto;
            } else {
                return tipo.bytes;
            }
        }
        ();
        tipo.registros.shrink_to_fit();
        qsizetype largo = 0;
        for (const TRegistro& registro : tipo.registros) {
            largo += registro.fin - registro.inicio;
        }
        destino.resize(static_cast<std::size_t>(largo));
        qsizetype lugar = 0; // where the piece's first record goes
        for (std::size_t desde = 0; desde < tipo.registros.size();) {
            std::size_t hasta = desde;
            qsizetype pieza = 0;
            for (; hasta < tipo.registros.size() && pieza < largoPieza; ++hasta) {
                pieza += tipo.registros[hasta].fin - tipo.registros[hasta].inicio;
            }
            copias.push_back(std::async(Lanzamiento, [&tipo, &destino, fichero, desde, hasta, lugar] {
                qsizetype inicio = lugar;
                for (std::size_t i = desde; i < hasta; ++i) {
                    TRegistro& registro = tipo.registros[i];
                    const auto copiado = fichero.sliced(registro.inicio, registro.fin - registro.inicio);
                    std::memcpy(destino.data() + inicio, copiado.data(),
                                static_cast<std::size_t>(copiado.size()) * sizeof(destino[0]));
                    registro = {inicio, inicio + copiado.size(), registro.variasLineas};
                    inicio += copiado.size();
                }
            }));
            lugar += pieza;
            desde = hasta;
        }
    }
    for (std::future<void>& copia : copias) {
        copia.get();
    }
}

QStringView TRegistrosPorTipoBC3::DaTexto(const TTipo& tipo, const TRegistro& registro,
                                          QString& espacio) const {
    return Pagina ? DaTexto(QByteArrayView(tipo.bytes.data(), static_cast<qsizetype>(tipo.bytes.size())),
                            registro, espacio)
                  : DaTexto(QStringView(tipo.texto.data(), static_cast<qsizetype>(tipo.texto.size())),
                            registro, espacio);
}

QStringView TRegistrosPorTipoBC3::DaTexto(QByteArrayView bytes, const TRegistro& registro,
                                          QString& espacio) const {
    espacio.truncate(0); // keeps its room
    const QByteArrayView registroBytes = bytes.sliced(registro.inicio, registro.fin - registro.inicio);
    if (!registro.variasLineas) {
        Pagina->appendDecoded(registroBytes, espacio);
        return espacio;
    }
    PorLineas(registroBytes, [&](qsizetype inicio, qsizetype fin) {
        Pagina->appendDecoded(registroBytes.sliced(inicio, fin - inicio), espacio);
    });
    return espacio;
}

QStringView TRegistrosPorTipoBC3::DaTexto(QStringView texto, const TRegistro& registro,
                                          QString& espacio) const {
    const QStringView registroTexto = texto.sliced(registro.inicio, registro.fin - registro.inicio);
    if (!registro.variasLineas) {
        return registroTexto;
    }
    espacio.truncate(0); // keeps its room
    PorLineas(registroTexto, [&](qsizetype inicio, qsizetype fin) {
        espacio.append(registroTexto.sliced(inicio, fin - inicio));
    });
    return espacio;
}
