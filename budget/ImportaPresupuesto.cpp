#include "budget/CodificacionBC3.h"
#include "budget/Medicion.h"
#include "budget/Progreso.h"
#include "budget/RegistrosPorTipoBC3.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <exception>

namespace {

const QString Origen = QStringLiteral("Error TMedicion::ImportaBC3_B5D_Excel_Tovrin. ");

// The extension, dot included and upper-cased, of the name's last component; empty without one.
QString DaExtension(const QString& fichero) {
    const QString nombre = QFileInfo(fichero).fileName();
    const qsizetype punto = nombre.lastIndexOf(QLatin1Char('.'));
    return punto < 0 ? QString() : nombre.sliced(punto).toUpper();
}

// The file's text, BC3 and B5D alike; nothing when it cannot be read. The bytes are freed
// before the text is cut into lines, so that a large file is not held three times over.
std::optional<QString> LeeTexto(const QString& fichero) {
    QFile archivo(fichero);
    if (!archivo.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = archivo.readAll();
    if (archivo.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return DecodificaBC3(bytes);
}

// Each holds the text no longer than it takes to cut it: into records by kind for BC3, into lines
// for B5D.
bool LeeBC3(TMedicion& medicion, QString texto, QStringList& errores, TProgreso* progreso) {
    TRegistrosPorTipoBC3 registros(texto);
    texto = QString();
    return medicion.ImportaRegistrosBC3(registros, errores, progreso);
}

bool LeeB5(TMedicion& medicion, QString texto, QStringList& errores, TProgreso* progreso) {
    const QStringList lineas = platform::splitLines(texto);
    texto = QString();
    return medicion.ImportaListaB5(lineas, errores, progreso);
}

} // namespace

bool TMedicion::ImportaBC3_B5D_Excel_Tovrin(const QString& fichero, QStringList& errores,
                                            TProgreso* progreso) {
    Nulo();
    if (progreso) {
        progreso->MuestraProgreso();
    }
    bool resultado = false;
    // Whatever reading raises stays here: a half-read budget is emptied and the error is listed.
    const auto AnotaFallo = [&](const QString& detalle) {
        Nulo();
        errores.append(Origen + QStringLiteral("Error al leer el fichero :") + fichero + detalle);
        resultado = false;
    };
    try {
        const QString extension = DaExtension(fichero);
        const bool bc3 = extension == QLatin1String(".BC3");
        if (!bc3 && extension != QLatin1String(".B5D")) {
            errores.append(Origen + QStringLiteral("Extensión de fichero no leída :") + fichero);
        } else if (std::optional<QString> texto = LeeTexto(fichero)) {
            resultado = bc3 ? LeeBC3(*this, std::move(*texto), errores, progreso)
                            : LeeB5(*this, std::move(*texto), errores, progreso);
        } else {
            errores.append(Origen + QStringLiteral("No se puede leer el fichero :") + fichero);
        }
    } catch (const std::exception& error) {
        AnotaFallo(QStringLiteral(" (") + QString::fromLocal8Bit(error.what()) + QLatin1Char(')'));
    } catch (...) {
        AnotaFallo(QString());
    }
    if (progreso) {
        progreso->OcultaProgreso();
    }
    return resultado;
}
