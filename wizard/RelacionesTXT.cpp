// Building the relations from the budget's and the model's code lines.
#include "budget/Parametros.h"
#include "budget/Textos.h"
#include "platform/CodePage.h"
#include "wizard/TodosCasaCapitulo.h"

#include <QHash>

namespace {

// A relation whose budget side holds the fields of one line: the codes, the unit and the
// summary, read from the text before the first "//".
std::unique_ptr<TCasaCapitulo> CasaDeLinea(const QString& linea, TParametros& campos) {
    const qsizetype corte = linea.indexOf(QStringLiteral("//"));
    campos.Asigna(corte >= 0 ? QStringView(linea).left(corte) : QStringView(linea), QLatin1Char('|'));
    auto casa = std::make_unique<TCasaCapitulo>();
    casa->CasaEstructuraCapitulosBC3.Capitulo = platform::toSystemCodePage(campos.Cadena(1));
    casa->CasaEstructuraCapitulosBC3.SubCapitulo = platform::toSystemCodePage(campos.Cadena(2));
    casa->CasaEstructuraCapitulosBC3.UnidadObra = platform::toSystemCodePage(campos.Cadena(3));
    casa->Unidades = campos.Cadena(4);
    casa->ResumenBC3 = campos.Cadena(5);
    return casa;
}

// The budget codes as the search compares them: an ignored level compares equal to any code.
// Each code is preceded by its length, so no two triples share a key.
QByteArray ClaveBusqueda(const TCasaEstructuraCapitulos& codigos, const TNombresPropiedades& nombres) {
    QByteArray clave;
    for (const QByteArray* codigo :
         {nombres.IgnoraCapitulo ? nullptr : &codigos.Capitulo,
          nombres.IgnoraSubCapitulo ? nullptr : &codigos.SubCapitulo, &codigos.UnidadObra}) {
        const QByteArray parte = codigo != nullptr ? *codigo : QByteArray();
        clave += QByteArray::number(parte.size()) + ':' + parte;
    }
    return clave;
}

} // namespace

int TTodosCasaCapitulo::ImportaTXT(const QStringList& lineasBC3, const QStringList& lineasIFC,
                                   const TNombresPropiedades& nombres) {
    Nulo();
    if (nombres.UnidadObra.isEmpty())
        return 0;
    // The first relation of the list for each search key: the one the search from the start
    // finds, since budget codes do not change and relations are only appended.
    QHash<QByteArray, TCasaCapitulo*> primeras;
    const auto anade = [&](std::unique_ptr<TCasaCapitulo> casa) {
        const QByteArray clave = ClaveBusqueda(casa->CasaEstructuraCapitulosBC3, nombres);
        if (!primeras.contains(clave))
            primeras.insert(clave, casa.get());
        casas_.push_back(std::move(casa));
        return casas_.back().get();
    };
    TParametros campos;
    for (const QString& linea : lineasBC3)
        anade(CasaDeLinea(linea, campos));
    int encontradas = 0;
    for (const QString& linea : lineasIFC) {
        const auto trabajo = CasaDeLinea(linea, campos);
        TCasaCapitulo* casa = primeras.value(ClaveBusqueda(trabajo->CasaEstructuraCapitulosBC3, nombres));
        if (casa != nullptr)
            ++encontradas;
        else
            casa = anade(std::make_unique<TCasaCapitulo>());
        casa->CasaEstructuraCapitulosIFC = trabajo->CasaEstructuraCapitulosBC3;
    }
    return encontradas;
}

TCasaCapitulo* TTodosCasaCapitulo::DaExisteRelacionIFC_BC3(const TCasaCapitulo& casa,
                                                           const TNombresPropiedades& nombres) {
    const TCasaEstructuraCapitulos& buscada = casa.CasaEstructuraCapitulosBC3;
    for (int posicion = 0; posicion < DaTotal(); ++posicion) {
        const TCasaEstructuraCapitulos& codigos =
            casas_[static_cast<std::size_t>(posicion)]->CasaEstructuraCapitulosBC3;
        if ((nombres.IgnoraCapitulo || codigos.Capitulo == buscada.Capitulo) &&
            (nombres.IgnoraSubCapitulo || codigos.SubCapitulo == buscada.SubCapitulo) &&
            codigos.UnidadObra == buscada.UnidadObra)
            return DaCasaCapituloPosicion(posicion);
    }
    return nullptr;
}

bool CompruebaLaxa(const QString& a, const QString& b, bool laxa) {
    if (!laxa)
        return false;
    const QString primera = QuitaSimbolos(a);
    const QString segunda = QuitaSimbolos(b);
    if (primera.isEmpty() || segunda.isEmpty())
        return false;
    return primera.startsWith(segunda) || segunda.startsWith(primera);
}

QString QuitaSimbolos(const QString& texto) {
    return Recorta(texto).toUpper().remove(QLatin1Char(' '));
}
