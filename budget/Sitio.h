#pragma once

#include <algorithm>
#include <cstddef>

// Room in a vector or list for so many more items, so that appending them takes no more. Room is
// taken as appending takes it, at least doubled, so that a container filled a record at a time, each
// record asking for its own items, is not copied at every record.
template <typename Contenedor> void HazSitio(Contenedor& contenedor, std::size_t mas) {
    const auto necesario = contenedor.size() + static_cast<decltype(contenedor.size())>(mas);
    if (necesario > contenedor.capacity()) {
        contenedor.reserve(std::max(necesario, 2 * contenedor.capacity()));
    }
}
