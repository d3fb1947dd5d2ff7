#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <vector>

namespace platform {
class CodePage;
}

// The records of a BC3 file by kind ("~K", "~C", "~D", "~T" and "~M", the kinds that are read), each
// kind's in file order: each record reader goes through its own records only, and the texts of a
// kind can be freed as soon as they are read, so that a large file is not held whole while its
// budget grows. Lines are joined into records as Compacta joins them; a record of another kind is
// only looked at to tell whether it begins with "~".
class TRegistrosPorTipoBC3 final {
public:
    // From the decoded text of a file.
    explicit TRegistrosPorTipoBC3(QStringView texto);
    // From the lines of a file.
    explicit TRegistrosPorTipoBC3(const QStringList& lineas);
    // From the bytes of a file in a single-byte code page, whose lines end in the same bytes
    // whatever the page. The records keep their bytes, half the room of their text, and each is
    // decoded when it is read.
    TRegistrosPorTipoBC3(QByteArrayView bytes, const platform::CodePage& pagina);

    // Every record, trimmed, begins with "~".
    bool EmpiezanPorTilde() const { return TodosEmpiezanPorTilde; }
    // Calls haz(record) for every record of a kind read (u'K', u'C' ...), in file order. The text
    // given lasts until the next record is given.
    template <typename Accion> void Recorre(char16_t etiqueta, Accion&& haz) const {
        const TTipo& tipo = Tipos[Indice(etiqueta)];
        qsizetype inicio = 0;
        for (const qsizetype fin : tipo.finales) {
            haz(DaTexto(tipo, inicio, fin));
            inicio = fin;
        }
    }
    qsizetype DaTotal(char16_t etiqueta) const { return Tipos[Indice(etiqueta)].finales.size(); }
    // The record at a position (from 0) among those of its kind.
    QString DaRegistro(char16_t etiqueta, qsizetype posicion) const;
    // Frees the records of a kind: their reader is done with them.
    void Libera(char16_t etiqueta);

private:
    // Records one after another, as text or, from a code page, as bytes: one of the two is empty.
    struct TTipo {
        QString textos;
        QByteArray bytes;
        std::vector<qsizetype> finales; // where each record ends
    };

    // The place among Tipos of a kind that is read.
    static std::size_t Indice(char16_t etiqueta);
    // The kind of a tag letter; null for a kind that is not read.
    TTipo* DaTipo(char16_t etiqueta);
    QStringView DaTexto(const TTipo& tipo, qsizetype inicio, qsizetype fin) const;
    // Joins a line to the record being cut, or starts a record with it.
    template <typename Linea> void AnadeLinea(Linea linea);
    void TerminaRegistro();
    void Ajusta();

    const platform::CodePage* Pagina = nullptr; // of records kept as bytes
    std::array<TTipo, 5> Tipos;
    TTipo* Destino = nullptr; // of the record being cut; null for a kind that is not read
    bool EnPrimero = true;    // the record being cut is the text before the first "~" line
    TTipo Primero;            // that text, whose kind is known only once it is whole
    bool TodosEmpiezanPorTilde = true;
    mutable QString Descodificado; // the record last decoded
};
