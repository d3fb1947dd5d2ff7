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
    // A photo's text, Base64 or as it was read from its line, holds no line break to look for.
    void Foto(const char* clave, const QString& valor) { lineas_.append({clave, valor}); }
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
    // The block's length, without its line end.
    qsizetype Largo() const {
        qsizetype largo = apertura.size() + fin.size();
        for (const auto& [clave, valor] : lineas_)
            largo += margen.size() + qstrlen(clave) + 1 + valor.size();
        return largo;
    }
    QString Junta() const {
        QString bloque;
        bloque.reserve(Largo());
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
    // The block as the work file holds it, line end included, straight into its bytes: a text of
    // the whole block would be one more copy of its photo. At most Largo() and 2 bytes: a
    // character outside the basic plane takes two units and becomes one byte.
    void Codifica(QByteArray& bytes) const {
        const platform::CodePage& pagina = platform::windows1252();
        bytes += apertura;
        for (const auto& [clave, valor] : lineas_) {
            bytes += margen;
            bytes += clave;
            bytes += ',';
            pagina.appendEncoded(valor, bytes);
        }
        bytes += fin;
        bytes += "\r\n";
    }

private:
    static constexpr QLatin1StringView apertura{"CASACAPITULO"};
    static constexpr QLatin1StringView margen{"\n   "};
    static constexpr QLatin1StringView fin{"\nFIN"};
    QList<std::pair<const char*, QString>> lineas_;
};

// The lines of a relation's block, each only when its condition holds.
TBloque DaLineasBloque(const TCasaCapitulo& casa) {
    TBloque bloque;
    bloque.Codigo("CAPITULOBC3", casa.CasaEstructuraCapitulosBC3.Capitulo);
    bloque.Codigo("SUBCAPITULOBC3", casa.CasaEstructuraCapitulosBC3.SubCapitulo);
    bloque.Codigo("UNIDADOBRABC3", casa.CasaEstructuraCapitulosBC3.UnidadObra);
    bloque.Codigo("CAPITULOIFC", casa.CasaEstructuraCapitulosIFC.Capitulo);
    bloque.Codigo("SUBCAPITULOIFC", casa.CasaEstructuraCapitulosIFC.SubCapitulo);
    bloque.Codigo("UNIDADOBRAIFC", casa.CasaEstructuraCapitulosIFC.UnidadObra);
    bloque.Texto("RESUMENBC3", casa.ResumenBC3);
    if (!casa.Unidades.isEmpty())
        bloque.Texto("UNIDADES", casa.Unidades);
    bloque.Bandera("ANULADO", casa.Anulado);
    bloque.Bandera("APROBADO", casa.Aprobado);
    bloque.Real("PRECIOBC3", casa.PrecioBC3);
    bloque.Real("MEDICIONBC3", casa.MedicionBC3);
    bloque.Real("MEDICIONIFC", casa.MedicionIFC);
    bloque.Real("MEDICIONUSUARIO", casa.MedicionUsuario);
    bloque.Bandera("OCULTO", casa.Oculto);
    bloque.Entero("NUMERO", casa.Numero);
    bloque.Entero("ENTIDADESIFC", casa.EntidadesIFC);
    bloque.Real("DENSIDAD", casa.Densidad);
    bloque.Entero("TOTALITEMSSBC3", casa.TotalItemsBC3);
    const QString foto = casa.Imagen.DaTextoBitmap().Texto;
    if (!foto.isEmpty())
        bloque.Foto("IMAGEN", foto);
    return bloque;
}

} // namespace

void TCasaCapitulo::Exporta(QStringList& lista) const {
    lista.append(DaBloque());
}

QString TCasaCapitulo::DaBloque() const {
    return DaLineasBloque(*this).Junta();
}

qsizetype TCasaCapitulo::DaLargoBloque() const {
    return DaLineasBloque(*this).Largo() + 2;
}

void TCasaCapitulo::CodificaBloque(QByteArray& bytes) const {
    DaLineasBloque(*this).Codifica(bytes);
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
