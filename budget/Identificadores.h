#pragma once

#include "platform/Guid.h"

#include <QString>
#include <QtGlobal>

// A new numeric id for a concept or node, from 0 to 4,294,967,295; 0 (which callers take as
// "none yet") when no GUID could be made, after a message.
qint64 Genera_GUID();

// The id of a GUID: its first three fields added in unsigned 32-bit arithmetic (wrapping).
qint64 DaIdDeGUID(const platform::GuidFields& guid);

// An id written in a file: a decimal whole number is read exactly, in 64 bits; any other number
// text is cut towards zero; anything else, and a number outside the 64-bit range, is 0.
qint64 LeePuntero(const QString& texto);
