#pragma once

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
    // whatever the page: each record is decoded as it is cut, and the records of other kinds are
    // not decoded at all.
    TRegistrosPorTipoBC3(QByteArrayView bytes, const platform::CodePage& pagina);

    // Every record, trimmed, begins with "~".
    bool EmpiezanPorTilde() const { return TodosEmpiezanPorTilde; }
    // Calls haz(record) for every record of a kind read (u'K', u'C' ...), in file order.
    template <typename Accion> void Recorre(char16_t etiqueta, Accion&& haz) const {
        const TTipo& tipo = Tipos[Indice(etiqueta)];
        qsizetype inicio = 0;
        for (const qsizetype fin : tipo.finales) {
            haz(QStringView(tipo.textos).sliced(inicio, fin - inicio));
            inicio = fin;
        }
    }
    qsizetype DaTotal(char16_t etiqueta) const { return Tipos[Indice(etiqueta)].finales.size(); }
    // The record at a position (from 0) among those of its kind.
    QStringView DaRegistro(char16_t etiqueta, qsizetype posicion) const;
    // Frees the records of a kind: their reader is done with them.
    void Libera(char16_t etiqueta);

private:
    struct TTipo {
        QString textos;                 // the records one after another
        std::vector<qsizetype> finales; // where each record ends in textos
    };

    // The place among Tipos of a kind that is read.
    static std::size_t Indice(char16_t etiqueta);
    // The kind of a tag letter; null for a kind that is not read.
    TTipo* DaTipo(char16_t etiqueta);
    // Joins a line to the record being cut, or starts a record with it; anade(texto, linea)
    // appends the line, decoded, to a text.
    template <typename Linea, typename Anade> void AnadeLinea(Linea linea, Anade anade);
    void TerminaRegistro();
    void Ajusta();

    std::array<TTipo, 5> Tipos;
    TTipo* Destino = nullptr; // of the record being cut; null for a kind that is not read
    bool EnPrimero = true;    // the record being cut is the text before the first "~" line
    QString Primero;          // that text, whose kind is known only once it is whole
    bool TodosEmpiezanPorTilde = true;
};
