// The relation blocks of the work file.
#include "budget/Numeros.h"
#include "budget/Textos.h"
#include "platform/CodePage.h"
#include "platform/Pieces.h"
#include "wizard/LineasFIE.h"
#include "wizard/TodosCasaCapitulo.h"

#include <QLatin1String>
#include <algorithm>
#include <vector>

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

// A line's value, taken from the line when it is asked for: a photo's runs to megabytes, and is
// taken on the thread that decodes it.
struct TValorFIE {
    QString Linea;
    qsizetype Desde = 0;

    QStringView Vista() const { return RecortaVista(QStringView(Linea).mid(Desde)); }
    QString Da() const { return Vista().toString(); }
};

// A photo of the work file, decoded once every block is read, with the place in the error list
// where its message goes should it read as no picture: where its block was read among the others.
struct TFotoFIE {
    TCasaCapitulo* Casa;
    TValorFIE Valor;
    qsizetype Error;
    bool Leida = false;
};

// A photo of the view takes milliseconds to decode and a job holds hundreds: they are decoded at
// once, each into its own relation.
void DecodificaFotos(std::vector<TFotoFIE>& fotos) {
    const auto total = static_cast<qsizetype>(fotos.size());
    platform::runInPieces(total, total > 1 ? std::launch::async : std::launch::deferred,
                          [&fotos](qsizetype desde, qsizetype hasta) {
                              for (qsizetype i = desde; i < hasta; ++i) {
                                  TFotoFIE& foto = fotos[static_cast<std::size_t>(i)];
                                  foto.Leida = foto.Casa->Imagen.LeeTextoFoto(foto.Valor.Da());
                              }
                          });
}

// Puts the message of each photo that read as no picture where its block was read among the
// others, in one pass over the messages from the first such place on.
void AnadeErroresFotos(QStringList& errores, const std::vector<TFotoFIE>& fotos) {
    const auto primera = std::find_if(fotos.begin(), fotos.end(), [](const TFotoFIE& f) { return !f.Leida; });
    if (primera == fotos.end())
        return;
    const QString mensaje = QStringLiteral("LeeCasaCapitulo :IMAGEN no es una imagen");
    const qsizetype desde = primera->Error;
    const QStringList despues = errores.mid(desde);
    errores.resize(desde);
    qsizetype copiados = desde;
    for (auto foto = primera; foto != fotos.end(); ++foto) {
        if (foto->Leida)
            continue;
        errores.append(despues.mid(copiados - desde, foto->Error - copiados));
        copiados = foto->Error;
        errores.append(mensaje);
    }
    errores.append(despues.mid(copiados - desde));
}

// The lines of one relation block, added only when their condition holds. The block is joined
// once at its end, at its whole size: a photo's line alone runs to megabytes.
class TBloque final {
public:
    void Texto(const char* clave, const QString& valor) { lineas_.append({clave, ValorFIE(valor)}); }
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
    QString Junta() const {
        const QLatin1StringView margen("\n   ");
        const QLatin1StringView fin("\nFIN");
        qsizetype largo = apertura.size() + fin.size();
        for (const auto& [clave, valor] : lineas_)
            largo += margen.size() + qstrlen(clave) + 1 + valor.size();
        QString bloque;
        bloque.reserve(largo);
        bloque += apertura;
        for (const auto& [clave, valor] : lineas_) {
            bloque += margen;
            bloque += QLatin1StringView(clave);
            bloque += QLatin1Char(',');
            bloque += valor;
        }
        bloque += fin;
        return bloque;
    }

private:
    static constexpr QLatin1StringView apertura{"CASACAPITULO"};
    QList<std::pair<const char*, QString>> lineas_;
};

} // namespace

void TCasaCapitulo::Exporta(QStringList& lista) const {
    lista.append(DaBloque());
}

QString TCasaCapitulo::DaBloque() const {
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
    const QString foto = Imagen.DaTextoBitmap().Texto;
    if (!foto.isEmpty())
        bloque.Texto("IMAGEN", foto);
    return bloque.Junta();
}

void TTodosCasaCapitulo::Exporta(QStringList& lista) const {
    for (const auto& casa : casas_)
        casa->Exporta(lista);
}

bool TTodosCasaCapitulo::LeeCasaCapituloFIE(const QStringList& lineas, QStringList& errores) {
    bool correcto = true;
    // A line without a comma keeps the value of the last line that had one, in any block.
    TValorFIE valor;
    auto casa = std::make_unique<TCasaCapitulo>();
    TValorFIE foto;
    const auto error = [&](const QString& texto) {
        errores.append(QStringLiteral("LeeCasaCapitulo :") + texto);
        correcto = false;
    };
    const auto lee = [&](const QString& linea) {
        const qsizetype coma = linea.indexOf(QLatin1Char(','));
        const QString clave = Recorta(coma >= 0 ? QStringView(linea).left(coma) : QStringView(linea));
        if (coma >= 0)
            valor = {linea, coma + 1};
        if (clave == QLatin1String("FIN"))
            return true;
        if (clave == QLatin1String("IMAGEN"))
            foto = valor;
        else if (!Asigna(*casa, clave, valor.Da()))
            error(clave);
        return false;
    };
    std::vector<TFotoFIE> fotos;
    const auto cierra = [&] {
        if (!casa->CasaEstructuraCapitulosBC3.Vacio() || !casa->CasaEstructuraCapitulosIFC.Vacio()) {
            if (!foto.Vista().isEmpty())
                fotos.push_back({casa.get(), foto, errores.size()});
            casas_.push_back(std::move(casa));
        }
        casa = std::make_unique<TCasaCapitulo>();
        foto = {};
    };
    LeeBloques(lineas, QStringLiteral("CASACAPITULO"), lee, cierra);
    DecodificaFotos(fotos);
    AnadeErroresFotos(errores, fotos);
    return correcto && std::all_of(fotos.begin(), fotos.end(), [](const TFotoFIE& f) { return f.Leida; });
}
