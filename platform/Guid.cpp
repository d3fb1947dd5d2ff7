/*
 * Makes a random GUID with QUuid and copies its fields into GuidFields; the null UUID is reported
 * as nullopt.
 */
#include "platform/Guid.h"

#include <QUuid>
#include <algorithm>
#include <iterator>

namespace platform {

std::optional<GuidFields> newGuid() {
    const QUuid uuid = QUuid::createUuid();
    if (uuid.isNull())
        return std::nullopt;
    GuidFields fields;
    fields.data1 = uuid.data1;
    fields.data2 = uuid.data2;
    fields.data3 = uuid.data3;
    std::copy(std::begin(uuid.data4), std::end(uuid.data4), fields.data4.begin());
    return fields;
}

} // namespace platform
