#pragma once

namespace platform {
class Grid;
}

// Every column at least 1 wide, so that the layout file tells a column kept out of sight from
// one the grid has never had.
void ModificaAnchuras(platform::Grid& rejilla);
// No border drag of the user's makes a column narrower than 30.
void AjustaAnchoMinimo(platform::Grid& rejilla);
