/*
 * Two helpers for the viewer interface: hex text of a byte buffer, and a child list bounded by the
 * vector's size.
 */
#include "viewer/AyudasElementos.h"

#include "viewer/ViewerFunctions.h"

#include <algorithm>
#include <limits>

// fromRawData wraps the bytes without copying; toHex builds a new array, so the result does not
// depend on the buffer afterwards.
QByteArray to_hex(const std::uint8_t* bytes, std::uint32_t largo) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(largo))
        .toHex()
        .toUpper();
}

std::uint32_t fill_childs(viewer::PluginHandle plugin, viewer::ObjectId id,
                          std::vector<viewer::ObjectId>& hijos) {
    const auto capacidad = static_cast<std::uint32_t>(
        std::min<std::size_t>(hijos.size(), std::numeric_limits<std::uint32_t>::max()));
    return std::min(viewer::get_childs(plugin, id, hijos.data(), capacidad), capacidad);
}
