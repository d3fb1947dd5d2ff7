#pragma once

#include "viewer/ViewerApi.h"

#include <QByteArray>
#include <cstdint>
#include <vector>

// The bytes as upper-case hexadecimal, two characters a byte: 0 and 255 give "00FF".
QByteArray to_hex(const std::uint8_t* bytes, std::uint32_t largo);

// Fills the array with the children of the object, the array's size being the capacity, and
// gives how many it holds: the viewer's count, but never more than the array can hold, since a
// viewer may count children that it had no room to write.
std::uint32_t fill_childs(viewer::PluginHandle plugin, viewer::ObjectId id,
                          std::vector<viewer::ObjectId>& hijos);
