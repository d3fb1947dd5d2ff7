/*
 * Copies an object's properties from the viewer into an owned list. Set and property names are
 * upper-cased as they are loaded, so lookups upper-case their arguments the same way and then
 * compare them exactly.
 */
#include "viewer/PropiedadesObjeto.h"

#include "budget/Numeros.h"
#include "viewer/RecorridoPropiedades.h"

#include <QLocale>
#include <memory>

double TPropiedad::DaValor() const {
    return Clase == viewer::kTextValue ? DaReal(Texto) : Valor;
}

TPropiedad* TTodasLasPropiedades::AnadePropiedad(const TPropiedad* propiedad) {
    return Agrega(std::make_unique<TPropiedad>(*propiedad));
}

TPropiedad* TTodasLasPropiedades::DaPropiedad(const QString& conjunto, const QString& nombre) const {
    const QLocale locale;
    const QString conjuntoMayusculas = locale.toUpper(conjunto);
    const QString nombreMayusculas = locale.toUpper(nombre);
    return BuscaPrimero([&](const TPropiedad* propiedad) {
        // Because an empty set matches every set, the first property of that name in the viewer's
        // order wins.
        return (conjunto.isEmpty() || propiedad->Conjunto == conjuntoMayusculas) &&
               propiedad->Nombre == nombreMayusculas;
    });
}

void ExtraeInfo(viewer::PluginHandle plugin, const viewer::TreeItem& item,
                TTodasLasPropiedades* propiedades) {
    propiedades->Nulo();
    const QLocale locale;
    TPropiedad actual;
    RecorreConjuntosPropiedades(
        plugin, item.id, [&](const viewer::PropertySet& conjunto, std::span<const viewer::Property> lista) {
            // Only the names carry over from the previous record; the kind, text and value are set
            // again for every property.
            if (conjunto.name)
                actual.Conjunto = locale.toUpper(QString::fromUtf16(conjunto.name));
            for (const viewer::Property& propiedad : lista) {
                if (propiedad.name)
                    actual.Nombre = locale.toUpper(QString::fromUtf16(propiedad.name));
                actual.Clase = propiedad.value_kind;
                const bool esTexto = propiedad.value_kind == viewer::kTextValue;
                actual.Texto = esTexto ? QString::fromUtf16(propiedad.value.text) : QString();
                // The value is read as a number only for kinds other than text.
                actual.Valor = esTexto ? 0 : propiedad.value.number;
                propiedades->AnadePropiedad(&actual);
            }
        });
}
