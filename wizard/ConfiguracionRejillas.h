#pragma once

#include <array>

namespace platform {
class Grid;
class KeyValueFile;
} // namespace platform

// Gives the grids of the relation, measurement and report pages, in that order, the column
// layouts that the grid layout file keeps for them.
void AplicaConfiguracion(const platform::KeyValueFile& ini, const std::array<platform::Grid*, 3>& rejillas);

// Every column at least 1 wide, so that the layout file tells a column kept out of sight from
// one the grid has never had.
void ModificaAnchuras(platform::Grid& rejilla);
// No border drag of the user's makes a column narrower than 30.
void AjustaAnchoMinimo(platform::Grid& rejilla);
