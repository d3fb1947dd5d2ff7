#pragma once

#include <QByteArrayView>
#include <QString>

namespace platform {
class CodePage;
}

// The encodings in which budget files arrive.
enum class TCodificacionBC3 { Utf8, Utf16LE, Utf16BE, Ansi, Oem850, Oem437 };

// How a budget file's bytes are to be read. A BOM decides. Without one, bytes that form valid
// UTF-8 with at least one multi-byte sequence are UTF-8 whatever the header says (some programs
// write UTF-8 and declare "ANSI"); otherwise the character-set field of the "~V" header: "850",
// "437" or "ANSI", code page 850 when the field is empty or unknown (the format's default).
// A file without a "~V" header is in the system code page.
TCodificacionBC3 DaCodificacionBC3(QByteArrayView bytes);

// The whole text of a budget file, its BOM dropped.
QString DecodificaBC3(QByteArrayView bytes);
// The same in an encoding told already.
QString DecodificaBC3(QByteArrayView bytes, TCodificacionBC3 codificacion);

// The single-byte code page of an encoding; null for UTF-8 and UTF-16.
const platform::CodePage* DaPaginaCodigos(TCodificacionBC3 codificacion);
