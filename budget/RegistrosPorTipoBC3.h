#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <vector>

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

    static std::size_t Indice(char16_t etiqueta);
    void AnadeLinea(QStringView linea);
    void TerminaRegistro();
    void Ajusta();

    std::array<TTipo, 5> Tipos;
    QString Registro; // the record being joined
    bool TodosEmpiezanPorTilde = true;
};
