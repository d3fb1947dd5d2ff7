#pragma once

#include "platform/PageAllocator.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <future>
#include <vector>

namespace platform {
class CodePage;
}

// The records of a BC3 file by kind ("~K", "~C", "~D", "~T" and "~M", the kinds that are read), each
// kind's in file order, so that each record reader goes through its own records only. Once cut, each
// kind's records are copied into a text of their own and the file is let go: each kind is freed as
// soon as it is read, whatever other kinds are being read meanwhile. Lines are joined into records as
// Compacta joins them; a record of another kind is only looked at to tell whether it begins with "~".
class TRegistrosPorTipoBC3 final {
public:
    // From the decoded text of a file.
    explicit TRegistrosPorTipoBC3(QString texto);
    // From the lines of a file, which hold no line ends.
    explicit TRegistrosPorTipoBC3(const QStringList& lineas);
    // From the bytes of a file in a single-byte code page, whose lines end in the same bytes
    // whatever the page. The records keep the bytes, half the room of their text, and each is
    // decoded when it is read.
    TRegistrosPorTipoBC3(QByteArray bytes, const platform::CodePage& pagina);

    // Every record, trimmed, begins with "~".
    bool EmpiezanPorTilde() const { return TodosEmpiezanPorTilde; }
    // How the file's readings apart from this thread are run: each on a thread of its own for a
    // large file; for a small one, which reads in less time than threads take to start, here, when
    // their result is asked for.
    std::launch DaLanzamiento() const { return Lanzamiento; }
    // Calls haz(record) for every record of a kind read (u'K', u'C' ...), in file order. The text
    // given lasts until the next record is given. Different kinds may be gone through, and freed,
    // on different threads at once.
    template <typename Accion> void Recorre(char16_t etiqueta, Accion&& haz) const {
        Recorre(etiqueta, 0, DaTotal(etiqueta), haz);
    }
    // The same for the records of a kind from a position (from 0) to another, that one left out.
    template <typename Accion>
    void Recorre(char16_t etiqueta, qsizetype desde, qsizetype hasta, Accion&& haz) const {
        const TTipo& tipo = Tipos[Indice(etiqueta)];
        QString espacio; // the record's text when it is not a view of the kind's text; its room stays
        for (qsizetype i = desde; i < hasta; ++i) {
            haz(DaTexto(tipo, tipo.registros[static_cast<std::size_t>(i)], espacio));
        }
    }
    qsizetype DaTotal(char16_t etiqueta) const {
        return static_cast<qsizetype>(Tipos[Indice(etiqueta)].registros.size());
    }
    // The characters, or bytes, that the records of a kind from a position (from 0) to another, that
    // one left out, take in the file: none reads longer.
    qsizetype DaLargo(char16_t etiqueta, qsizetype desde, qsizetype hasta) const;
    // The record at a position (from 0) among those of its kind.
    QString DaRegistro(char16_t etiqueta, qsizetype posicion) const;
    // Frees the records of a kind: their reader is done with them.
    void Libera(char16_t etiqueta);

private:
    // Where a record lies in the text it is kept in; the ends of its lines within are left out when
    // it is read.
    struct TRegistro {
        qsizetype inicio;
        qsizetype fin;
        bool variasLineas; // there are line ends within
    };
    // The records of a kind and the text, or the single-byte bytes, that holds them: in pages of its
    // own, which go back to the system when the kind is freed, by whichever thread read it.
    struct TTipo {
        std::vector<TRegistro> registros;
        platform::PageVector<char16_t> texto;
        platform::PageVector<char> bytes;
    };

    // The place among Tipos of a kind that is read.
    static std::size_t Indice(char16_t etiqueta);
    // The records of a tag letter; null for a kind that is not read.
    TTipo* DaTipo(char16_t etiqueta);
    template <typename Fichero> void Corta(Fichero fichero);
    // The record before the first "~" line, whose kind is told once it is joined.
    template <typename Fichero> void ClasificaPrimero(Fichero fichero, const TRegistro& registro);
    // Copies each kind's records into its own text.
    template <typename Fichero> void Separa(Fichero fichero);
    // The record's text: a view of the text it is kept in, or decoded or joined into espacio.
    QStringView DaTexto(QStringView texto, const TRegistro& registro, QString& espacio) const;
    QStringView DaTexto(QByteArrayView bytes, const TRegistro& registro, QString& espacio) const;
    QStringView DaTexto(const TTipo& tipo, const TRegistro& registro, QString& espacio) const;

    // From this many characters or bytes on, a file is read on several threads.
    static constexpr qsizetype LargoEnHilos = 256 * 1024;

    const platform::CodePage* Pagina = nullptr; // of the bytes, when the file is kept as bytes
    std::launch Lanzamiento = std::launch::deferred;
    std::array<TTipo, 5> Tipos;
    bool TodosEmpiezanPorTilde = true;
};
