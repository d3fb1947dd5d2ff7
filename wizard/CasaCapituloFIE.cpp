// The relation blocks of the work file.
#include "budget/Numeros.h"
#include "budget/Textos.h"
#include "platform/CodePage.h"
#include "wizard/LineasFIE.h"
#include "wizard/TodosCasaCapitulo.h"

#include <QLatin1String>

namespace {

using Asignador = void (*)(TCasaCapitulo&, const QString&);

struct Campo {
    QLatin1String clave;
    Asignador asigna;
};

float Real(const QString& valor) {
    return TruncaAReal(DaReal(valor));
}

bool Bandera(const QString& valor) {
    return IntToBool(DaEntero(valor));
}

// What each key of a relation block sets; the photo's key is read apart.
const Campo campos[] = {
    {QLatin1String("CAPITULOBC3"),
     [](TCasaCapitulo& c, const QString& v) {
         c.CasaEstructuraCapitulosBC3.Capitulo = platform::toSystemCodePage(v);
     }},
    {QLatin1String("SUBCAPITULOBC3"),
     [](TCasaCapitulo& c, const QString& v) {
         c.CasaEstructuraCapitulosBC3.SubCapitulo = platform::toSystemCodePage(v);
     }},
    {QLatin1String("UNIDADOBRABC3"),
     [](TCasaCapitulo& c, const QString& v) {
         c.CasaEstructuraCapitulosBC3.UnidadObra = platform::toSystemCodePage(v);
     }},
    {QLatin1String("CAPITULOIFC"),
     [](TCasaCapitulo& c, const QString& v) {
         c.CasaEstructuraCapitulosIFC.Capitulo = platform::toSystemCodePage(v);
     }},
    {QLatin1String("SUBCAPITULOIFC"),
     [](TCasaCapitulo& c, const QString& v) {
         c.CasaEstructuraCapitulosIFC.SubCapitulo = platform::toSystemCodePage(v);
     }},
    {QLatin1String("UNIDADOBRAIFC"),
     [](TCasaCapitulo& c, const QString& v) {
         c.CasaEstructuraCapitulosIFC.UnidadObra = platform::toSystemCodePage(v);
     }},
    {QLatin1String("UNIDADES"), [](TCasaCapitulo& c, const QString& v) { c.Unidades = v; }},
    {QLatin1String("RESUMENBC3"), [](TCasaCapitulo& c, const QString& v) { c.ResumenBC3 = v; }},
    {QLatin1String("ANULADO"), [](TCasaCapitulo& c, const QString& v) { c.Anulado = Bandera(v); }},
    {QLatin1String("APROBADO"), [](TCasaCapitulo& c, const QString& v) { c.Aprobado = Bandera(v); }},
    {QLatin1String("OCULTO"), [](TCasaCapitulo& c, const QString& v) { c.Oculto = Bandera(v); }},
    {QLatin1String("NUMERO"), [](TCasaCapitulo& c, const QString& v) { c.Numero = DaEntero(v); }},
    {QLatin1String("ENTIDADESIFC"), [](TCasaCapitulo& c, const QString& v) { c.EntidadesIFC = DaEntero(v); }},
    {QLatin1String("TOTALITEMSSBC3"),
     [](TCasaCapitulo& c, const QString& v) { c.TotalItemsBC3 = DaEntero(v); }},
    {QLatin1String("MEDICIONBC3"), [](TCasaCapitulo& c, const QString& v) { c.MedicionBC3 = Real(v); }},
    {QLatin1String("MEDICIONIFC"), [](TCasaCapitulo& c, const QString& v) { c.MedicionIFC = Real(v); }},
    {QLatin1String("MEDICIONUSUARIO"),
     [](TCasaCapitulo& c, const QString& v) { c.MedicionUsuario = Real(v); }},
    {QLatin1String("PRECIOBC3"), [](TCasaCapitulo& c, const QString& v) { c.PrecioBC3 = Real(v); }},
    {QLatin1String("DENSIDAD"), [](TCasaCapitulo& c, const QString& v) { c.Densidad = Real(v); }},
};

bool Asigna(TCasaCapitulo& casa, const QString& clave, const QString& valor) {
    for (const Campo& campo : campos) {
        if (clave == campo.clave) {
            campo.asigna(casa, valor);
            return true;
        }
    }
    return false;
}

// The lines of one relation block, added only when their condition holds.
class TBloque final {
public:
    void Texto(const char* clave, const QString& valor) {
        lineas_.append(LineaFIE(QLatin1String(clave), valor));
    }
    void Codigo(const char* clave, const QByteArray& codigo) {
        Texto(clave, platform::fromSystemCodePage(codigo));
    }
    void Bandera(const char* clave, bool valor) {
        if (valor)
            Texto(clave, QStringLiteral("1"));
    }
    void Entero(const char* clave, int valor) {
        if (valor != 0)
            Texto(clave, EnteroFIE(valor));
    }
    void Real(const char* clave, float valor) {
        if (valor != 0)
            Texto(clave, NumeroFIE(valor, 3));
    }
    QString Junta() { return lineas_.join(QLatin1Char('\n')); }

private:
    QStringList lineas_{QStringLiteral("CASACAPITULO")};
};

} // namespace

void TCasaCapitulo::Exporta(QStringList& lista) {
    TBloque bloque;
    bloque.Codigo("CAPITULOBC3", CasaEstructuraCapitulosBC3.Capitulo);
    bloque.Codigo("SUBCAPITULOBC3", CasaEstructuraCapitulosBC3.SubCapitulo);
    bloque.Codigo("UNIDADOBRABC3", CasaEstructuraCapitulosBC3.UnidadObra);
    bloque.Codigo("CAPITULOIFC", CasaEstructuraCapitulosIFC.Capitulo);
    bloque.Codigo("SUBCAPITULOIFC", CasaEstructuraCapitulosIFC.SubCapitulo);
    bloque.Codigo("UNIDADOBRAIFC", CasaEstructuraCapitulosIFC.UnidadObra);
    bloque.Texto("RESUMENBC3", ResumenBC3);
    if (!Unidades.isEmpty())
        bloque.Texto("UNIDADES", Unidades);
    bloque.Bandera("ANULADO", Anulado);
    bloque.Bandera("APROBADO", Aprobado);
    bloque.Real("PRECIOBC3", PrecioBC3);
    bloque.Real("MEDICIONBC3", MedicionBC3);
    bloque.Real("MEDICIONIFC", MedicionIFC);
    bloque.Real("MEDICIONUSUARIO", MedicionUsuario);
    bloque.Bandera("OCULTO", Oculto);
    bloque.Entero("NUMERO", Numero);
    bloque.Entero("ENTIDADESIFC", EntidadesIFC);
    bloque.Real("DENSIDAD", Densidad);
    bloque.Entero("TOTALITEMSSBC3", TotalItemsBC3);
    const QString foto = Imagen.ConvierteBitmapTexto();
    if (!foto.isEmpty())
        bloque.Texto("IMAGEN", foto);
    lista.append(bloque.Junta() + QStringLiteral("\nFIN"));
}

void TTodosCasaCapitulo::Exporta(QStringList& lista) {
    for (const auto& casa : casas_)
        casa->Exporta(lista);
}

bool TTodosCasaCapitulo::LeeCasaCapituloFIE(const QStringList& lineas, QStringList& errores) {
    bool correcto = true;
    // A line without a comma keeps the value of the last line that had one, in any block.
    QString valor;
    auto casa = std::make_unique<TCasaCapitulo>();
    QString foto;
    const auto error = [&](const QString& texto) {
        errores.append(QStringLiteral("LeeCasaCapitulo :") + texto);
        correcto = false;
    };
    const auto lee = [&](const QString& linea) {
        const qsizetype coma = linea.indexOf(QLatin1Char(','));
        const QString clave = Recorta(coma >= 0 ? linea.left(coma) : linea);
        if (coma >= 0)
            valor = Recorta(linea.mid(coma + 1));
        if (clave == QLatin1String("FIN"))
            return true;
        if (clave == QLatin1String("IMAGEN"))
            foto = valor;
        else if (!Asigna(*casa, clave, valor))
            error(clave);
        return false;
    };
    const auto cierra = [&] {
        if (!casa->CasaEstructuraCapitulosBC3.Vacio() || !casa->CasaEstructuraCapitulosIFC.Vacio()) {
            if (!foto.isEmpty() && !casa->Imagen.ConvierteTextoBitmap(TImagen::Bitmap, foto)) {
                casa->Imagen.Picture.clear();
                casa->Imagen.Tipo = TImagen::Ninguno;
                error(QStringLiteral("IMAGEN no es una imagen"));
            }
            casas_.push_back(std::move(casa));
        }
        casa = std::make_unique<TCasaCapitulo>();
        foto.clear();
    };
    LeeBloques(lineas, QStringLiteral("CASACAPITULO"), lee, cierra);
    return correcto;
}
