#include "budget/CodificacionBC3.h"
#include "budget/LeeFichero.h"
#include "budget/Medicion.h"
#include "budget/Progreso.h"
#include "budget/RegistrosPorTipoBC3.h"
#include "platform/TextFile.h"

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

// A file in a single-byte code page keeps its bytes, each record decoded when it is read; another
// is decoded first.
TRegistrosPorTipoBC3 CortaRegistrosBC3(QByteArray bytes) {
    const TCodificacionBC3 codificacion = DaCodificacionBC3(bytes);
    if (const platform::CodePage* pagina = DaPaginaCodigos(codificacion)) {
        return TRegistrosPorTipoBC3(std::move(bytes), *pagina);
    }
    QString texto = DecodificaBC3(bytes, codificacion);
    bytes = QByteArray();
    return TRegistrosPorTipoBC3(std::move(texto));
}

// A BC3 file is held by its records, which let it go as they are read.
bool LeeBC3(TMedicion& medicion, QByteArray bytes, QStringList& errores, TProgreso* progreso) {
    TRegistrosPorTipoBC3 registros = CortaRegistrosBC3(std::move(bytes));
    return medicion.ImportaRegistrosBC3(registros, errores, progreso);
}

// A B5D file is held no longer than it takes to cut it into lines.
bool LeeB5(TMedicion& medicion, QByteArray bytes, QStringList& errores, TProgreso* progreso) {
    QString texto = DecodificaBC3(bytes);
    bytes = QByteArray();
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
        } else if (std::optional<QByteArray> bytes = LeeFichero(fichero)) {
            resultado = bc3 ? LeeBC3(*this, std::move(*bytes), errores, progreso)
                            : LeeB5(*this, std::move(*bytes), errores, progreso);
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
