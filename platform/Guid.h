#pragma once

#include <QtGlobal>
#include <array>
#include <optional>

namespace platform {

// The fields of a GUID as Windows lays them out.
struct GuidFields {
    quint32 data1 = 0;
    quint16 data2 = 0;
    quint16 data3 = 0;
    std::array<quint8, 8> data4{};
};

// A new random GUID; nullopt when the generator failed (it gave the null GUID).
std::optional<GuidFields> newGuid();

} // namespace platform
