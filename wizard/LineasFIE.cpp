/*
 * Builds the lines that the work file's blocks are written with, and reads such blocks back.
 * Writers build each line with LineaFIE, which passes the value through ValorFIE so that the value
 * cannot break the line. Readers call LeeBloques with a per-line callback, or
 * LeeBloquesTokenizados, which splits each line into a key and a value, stops at "FIN" and records
 * unknown keys in the error list.
 */
#include "wizard/LineasFIE.h"

#include "budget/Numeros.h"
#include "platform/CodePage.h"
#include "wizard/OperacionesCadena.h"

QString ValorFIE(const QString& valor) {
    if (!valor.contains(QLatin1Char('\r')) && !valor.contains(QLatin1Char('\n')))
        return valor;
    QString limpio = valor;
    // "\r\n" goes first so that a two-character break becomes one blank: "a\r\nb" gives "a b", not
    // "a  b".
    limpio.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    limpio.replace(QLatin1Char('\r'), QLatin1Char(' '));
    limpio.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return limpio;
}

QString LineaFIE(const QString& clave, const QString& valor) {
    return QStringLiteral("   ") + clave + QLatin1Char(',') + ValorFIE(valor);
}

QString NumeroFIE(float valor, int decimales) {
    return QString::fromLatin1(ConvierteANumeroFIE(valor, decimales));
}

QString EnteroFIE(int valor) {
    return QString::number(valor);
}

void LeeBloques(const QStringList& lineas, const QString& palabra,
                const std::function<bool(const QString&)>& lee, const std::function<void()>& cierra) {
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        if (lineas[i] != palabra)
            continue;
        // Moves past the keyword line, so the block's first line is the one after it.
        ++i;
        // When lee accepts the closing line, i stays on it and the for loop's ++i steps past it,
        // so that line is never checked as a keyword. If the lines run out inside a block, i
        // equals the size and cierra still runs.
        while (i < lineas.size() && !lee(lineas[i]))
            ++i;
        cierra();
    }
}

bool LeeBloquesTokenizados(const QStringList& lineas, const QString& palabra, const QString& prefijo,
                           QStringList& errores,
                           const std::function<bool(const QString&, const QString&)>& asigna,
                           const std::function<void()>& cierra) {
    bool desconocida = false;
    TOperacionesCadena operaciones;
    const auto lee = [&](const QString& linea) {
        // The tokenizer works on bytes in the system code page and leaves the value in resto once
        // the key is taken off.
        QByteArray resto = platform::toSystemCodePage(linea);
        const QString clave = platform::fromSystemCodePage(operaciones.LeeCadena(resto));
        if (clave == QLatin1String("FIN"))
            return true;
        // Once a key is unknown, desconocida stays true, and reading carries on with the next
        // line.
        if (!asigna(clave, platform::fromSystemCodePage(resto))) {
            errores.append(prefijo + clave);
            desconocida = true;
        }
        return false;
    };
    LeeBloques(lineas, palabra, lee, cierra);
    return desconocida;
}
