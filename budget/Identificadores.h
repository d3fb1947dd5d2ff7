#pragma once

#include "platform/Guid.h"

#include <QtGlobal>

// A new numeric id for a concept or node, from 0 to 4,294,967,295; 0 (which callers take as
// "none yet") when no GUID could be made, after a message.
qint64 Genera_GUID();

// The id of a GUID: its first three fields added in unsigned 32-bit arithmetic (wrapping).
qint64 DaIdDeGUID(const platform::GuidFields& guid);
