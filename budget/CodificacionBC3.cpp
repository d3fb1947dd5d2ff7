/*
 * Chooses how a budget file's bytes are to be decoded and then decodes them. DaCodificacionBC3
 * tries byte-order marks first, then a strict UTF-8 scan, then the character-set field of the
 * first "~V" record. DecodificaBC3 then uses a single-byte code page from DaPaginaCodigos, or
 * falls back to UTF-8 or to decoding by BOM. The helpers in the anonymous namespace work on raw
 * bytes only, so no text is decoded until the encoding is settled.
 */
#include "budget/CodificacionBC3.h"

#include "platform/CodePage.h"
#include "platform/TextFile.h"

namespace {

// SoloAscii means no byte at or above 0x80 was seen, which says nothing about the encoding, so
// only Utf8 overrides the header.
enum class TFormaUtf8 { SoloAscii, Utf8, NoValida };

// One pass over the bytes: strict UTF-8 (no overlong forms, no surrogates, nothing above
// U+10FFFF).
TFormaUtf8 DaFormaUtf8(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const fin = p + bytes.size();
    bool multibyte = false;
    while (p < fin) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        // The lead byte decides how many continuation bytes follow and the allowed range of the
        // first one; the later ones only need the 10xxxxxx form.
        int seguidos = 0;
        unsigned char minimo = 0x80;
        unsigned char maximo = 0xBF;
        // 0xC0 and 0xC1 would start overlong two-byte forms, so two-byte leads begin at 0xC2.
        if (c >= 0xC2 && c <= 0xDF) {
            seguidos = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            seguidos = 2;
            // After 0xE0 the second byte must be at least 0xA0, which rules out overlong forms;
            // after 0xED it must be at most 0x9F, which rules out the surrogates U+D800 to U+DFFF.
            minimo = c == 0xE0 ? 0xA0 : 0x80;
            maximo = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            seguidos = 3;
            // After 0xF0 the second byte must be at least 0x90 (no overlong form); after 0xF4 it
            // must be at most 0x8F, so nothing goes above U+10FFFF.
            minimo = c == 0xF0 ? 0x90 : 0x80;
            maximo = c == 0xF4 ? 0x8F : 0xBF;
        } else {
            return TFormaUtf8::NoValida;
        }
        // The test fin - p <= seguidos means fewer than seguidos + 1 bytes remain, so a sequence
        // cut off at the end is invalid; for example, a lone 0xC3 as the last byte gives fin - p =
        // 1 <= 1.
        if (fin - p <= seguidos || p[1] < minimo || p[1] > maximo) {
            return TFormaUtf8::NoValida;
        }
        for (int i = 2; i <= seguidos; ++i) {
            if ((p[i] & 0xC0) != 0x80) {
                return TFormaUtf8::NoValida;
            }
        }
        p += seguidos + 1;
        multibyte = true;
    }
    return multibyte ? TFormaUtf8::Utf8 : TFormaUtf8::SoloAscii;
}

bool EsBlanco(char c) {
    // Control characters and the space, bytes 0 to 32, all count as blanks.
    return static_cast<unsigned char>(c) <= 32;
}

QByteArrayView RecortaBytes(QByteArrayView texto) {
    while (!texto.isEmpty() && EsBlanco(texto.front())) {
        texto = texto.sliced(1);
    }
    while (!texto.isEmpty() && EsBlanco(texto.back())) {
        texto.chop(1);
    }
    return texto;
}

bool EsSaltoLinea(char c) {
    return c == '\r' || c == '\n';
}

// The first record that starts with "~V", joined over its continuation lines as records are;
// the empty text when there is none.
QByteArray DaCabeceraV(QByteArrayView bytes) {
    qsizetype inicio = 0;
    // The test is made only at the start of a line, so a "~V" inside a line is never taken for the
    // header.
    while (!bytes.sliced(inicio).startsWith("~V")) {
        qsizetype salto = inicio;
        while (salto < bytes.size() && !EsSaltoLinea(bytes[salto])) {
            ++salto;
        }
        // A run of CR and LF counts as one break, so blank lines are skipped as well.
        while (salto < bytes.size() && EsSaltoLinea(bytes[salto])) {
            ++salto;
        }
        // Reaching the end without finding another line means there is no header, and the result
        // is empty.
        if (salto >= bytes.size()) {
            return {};
        }
        inicio = salto;
    }
    QByteArray cabecera;
    for (qsizetype i = inicio; i < bytes.size(); ++i) {
        if (EsSaltoLinea(bytes[i])) {
            // A line break followed by "~" ends the record; any other break is a continuation and
            // is dropped, so the lines are joined with nothing between them.
            if (i + 1 < bytes.size() && bytes[i + 1] == '~') {
                break;
            }
            continue;
        }
        cabecera.append(bytes[i]);
    }
    return cabecera;
}

// Field 6 of the header (the tag being field 1) names the character set.
TCodificacionBC3 DaCodificacionCabecera(const QByteArray& cabecera) {
    const QList<QByteArray> campos = cabecera.split('|');
    // With fewer than six fields the view stays empty and falls through to code page 850. Example:
    // "~V|a|b|c|d|ANSI" splits into six fields, and campos[5] is "ANSI".
    const QByteArrayView juego = campos.size() > 5 ? RecortaBytes(campos[5]) : QByteArrayView();
    // "ANSI" matches in any letter case, while "437" must match exactly; anything else, including
    // "850", gives 850.
    if (juego.compare("ANSI", Qt::CaseInsensitive) == 0) {
        return TCodificacionBC3::Ansi;
    }
    if (juego == "437") {
        return TCodificacionBC3::Oem437;
    }
    return TCodificacionBC3::Oem850;
}

} // namespace

TCodificacionBC3 DaCodificacionBC3(QByteArrayView bytes) {
    // BOMs are tested before the scan; the UTF-16 ones begin with bytes that are not valid UTF-8
    // leads, so the scan alone would only call them NoValida.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        return TCodificacionBC3::Utf8;
    }
    if (bytes.startsWith("\xFF\xFE")) {
        return TCodificacionBC3::Utf16LE;
    }
    if (bytes.startsWith("\xFE\xFF")) {
        return TCodificacionBC3::Utf16BE;
    }
    const TFormaUtf8 forma = DaFormaUtf8(bytes);
    if (forma == TFormaUtf8::Utf8) {
        return TCodificacionBC3::Utf8;
    }
    const QByteArray cabecera = DaCabeceraV(bytes);
    if (cabecera.isEmpty()) {
        return TCodificacionBC3::Ansi;
    }
    return DaCodificacionCabecera(cabecera);
}

QString DecodificaBC3(QByteArrayView bytes) {
    return DecodificaBC3(bytes, DaCodificacionBC3(bytes));
}

QString DecodificaBC3(QByteArrayView bytes, TCodificacionBC3 codificacion) {
    // Single-byte encodings decode straight through their page; UTF-8 and UTF-16 get null here and
    // go on to the cases below.
    if (const platform::CodePage* pagina = DaPaginaCodigos(codificacion)) {
        return pagina->decode(bytes); // no BOM, or the encoding would be another
    }
    // UTF-8 found by the scan has no BOM and is decoded as it is; UTF-8 with a BOM is left to
    // decodeText.
    if (codificacion == TCodificacionBC3::Utf8 && !bytes.startsWith("\xEF\xBB\xBF")) {
        return QString::fromUtf8(bytes);
    }
    return platform::decodeText(bytes); // by its BOM
}

const platform::CodePage* DaPaginaCodigos(TCodificacionBC3 codificacion) {
    switch (codificacion) {
    case TCodificacionBC3::Ansi:
        return &platform::windows1252();
    case TCodificacionBC3::Oem850:
        return &platform::codePage850();
    case TCodificacionBC3::Oem437:
        return &platform::codePage437();
    case TCodificacionBC3::Utf8:
    case TCodificacionBC3::Utf16LE:
    case TCodificacionBC3::Utf16BE:
        return nullptr;
    }
    // This line is reached only by a value outside the enumerators, such as one produced by a
    // cast.
    return nullptr;
}
