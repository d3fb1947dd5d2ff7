#pragma once

// The columns that the relation grid and the measurement grid share.
enum ColumnaRejilla : int {
    ColReferencia = 0, // the row's relation; no text
    ColBC3,
    ColIFC,
    ColResumen,
    ColUnidades,
    ColAnula,
    ColMedicionBC3,
    ColMedicionIFC,
    ColMedicionUsuario,
    ColDensidad,
    ColPesoKg,
    ColAprobado,
    ColPrecio,
    ColEntidadesIFC,
    ColMedir,
    ColFoto,
    ColLinea,
    ColFotoTexto,
    ColLibre,
    ColItemsBC3,
    TotalColumnas
};

// The report page's table.
constexpr int ColumnasInformes = 10;

// The layout of the shared columns that a grid takes.
enum class TModoRejilla : int {
    Casar = 0,
    Mediciones = 1,
};
