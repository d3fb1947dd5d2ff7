#pragma once

#include <QList>
#include <QRgb>
#include <QString>
#include <optional>

inline constexpr QRgb ColorAzul = qRgb(0, 0, 254);
inline constexpr QRgb ColorRojo = qRgb(254, 0, 0);
inline constexpr QRgb ColorVerde = qRgb(0, 254, 0);

// One slice: its name in the legend, and the annotation that carries its number.
struct TPorcionTarta {
    QString Leyenda;
    double Valor = 0;
    QRgb Color = 0;
    QString Anotacion;

    bool operator==(const TPorcionTarta&) const = default;
};

enum class TPosicionLeyenda { ArribaIzquierda, AbajoDerecha };

// Where the pie sits. A setting left out keeps what the chart gives a new pie.
struct TAjustesTarta {
    std::optional<int> Tamano; // the diameter in pixels, while the size is not automatic
    std::optional<bool> TamanoAutomatico;
    std::optional<int> AnguloInicio; // degrees, counter-clockwise from three o'clock
    std::optional<int> MargenIzquierdo;
    TPosicionLeyenda PosicionLeyenda = TPosicionLeyenda::ArribaIzquierda;

    bool operator==(const TAjustesTarta&) const = default;
};

// The value scale of a chart that counts: a pie draws none, yet the scale is part of what the
// chart says about its counts.
struct TValoresY {
    bool UnidadesAutomaticas = false;
    QString FormatoEtiquetas;
    double UnidadMayor = 0;
    double UnidadMenor = 0;
    bool RangoAutomatico = false;
    double MinimoY = 0;
    double MaximoY = 0;

    bool operator==(const TValoresY&) const = default;
};

// Everything one pie chart shows, worked out before anything is drawn. A chart without slices
// has nothing to show: it is drawn empty, with its title.
struct TDiagramaTarta {
    QString Titulo;
    QList<TPorcionTarta> Porciones;
    TAjustesTarta Ajustes;
    std::optional<TValoresY> ValoresY;

    bool operator==(const TDiagramaTarta&) const = default;
};
