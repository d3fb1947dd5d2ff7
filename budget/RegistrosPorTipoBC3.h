#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <vector>

namespace platform {
class CodePage;
}

// The records of a BC3 file by kind ("~K", "~C", "~D", "~T" and "~M", the kinds that are read), each
// kind's in file order, so that each record reader goes through its own records only. The records
// are places in the file, which is kept until the records left of it take less than half of it:
// they are copied out then, so that the file is not held whole while its budget grows most. Lines
// are joined into records as Compacta joins them; a record of another kind is only looked at to
// tell whether it begins with "~".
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
    // Calls haz(record) for every record of a kind read (u'K', u'C' ...), in file order. The text
    // given lasts until the next record is given.
    template <typename Accion> void Recorre(char16_t etiqueta, Accion&& haz) const {
        for (const TRegistro& registro : Tipos[Indice(etiqueta)]) {
            haz(DaTexto(registro));
        }
    }
    qsizetype DaTotal(char16_t etiqueta) const {
        return static_cast<qsizetype>(Tipos[Indice(etiqueta)].size());
    }
    // The record at a position (from 0) among those of its kind.
    QString DaRegistro(char16_t etiqueta, qsizetype posicion) const;
    // Frees the records of a kind: their reader is done with them.
    void Libera(char16_t etiqueta);

private:
    // Where a record lies in the file; the ends of its lines within are left out when it is read.
    struct TRegistro {
        qsizetype inicio;
        qsizetype fin;
        bool variasLineas; // there are line ends within
    };

    // The place among Tipos of a kind that is read.
    static std::size_t Indice(char16_t etiqueta);
    // The records of a tag letter; null for a kind that is not read.
    std::vector<TRegistro>* DaTipo(char16_t etiqueta);
    template <typename Fichero> void Corta(Fichero fichero);
    // The record before the first "~" line, whose kind is told once it is joined.
    void ClasificaPrimero(const TRegistro& registro);
    QStringView DaTexto(const TRegistro& registro) const;
    qsizetype DaLargoFichero() const { return Pagina ? Bytes.size() : Texto.size(); }
    void CopiaResto();

    QString Texto;                              // the file's text, or
    QByteArray Bytes;                           // its bytes,
    const platform::CodePage* Pagina = nullptr; // in this code page
    std::array<std::vector<TRegistro>, 5> Tipos;
    bool TodosEmpiezanPorTilde = true;
    mutable QString Descodificado; // the record last read, when it is not a view of Texto
};
