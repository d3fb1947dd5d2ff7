/*
 * Builds the model's element list. A walk over the object tree keeps the objects of the element
 * kind, loads each one's properties into a single reused cache, and fills an element from them by
 * set and name lookups. A field whose property is missing keeps its default, except the level,
 * which starts as "Sin nivel". The name comes from the object's tree name rather than from a
 * property, and the list is sorted once, after the walk.
 */
#include "viewer/ListaElementos.h"

#include "budget/Numeros.h"
#include "budget/Parametros.h"
#include "budget/Textos.h"
#include "viewer/PropiedadesObjeto.h"
#include "viewer/RecorridoArbol.h"

namespace {

const QString Otros = QStringLiteral("Other");

// The chapter text "03-Estructura" gives the number 3 and the title "Estructura"; a text
// without "-" gives the number 0 and leaves the title.
void LeeCapitulo(const TTodasLasPropiedades& propiedades, TElementoTreeGrid& elemento) {
    const TPropiedad* capitulo = propiedades.DaPropiedad(Otros, PropiedadesElemento::Capitulo);
    if (!capitulo || capitulo->Texto.isEmpty()) {
        return;
    }
    const qsizetype guion = capitulo->Texto.indexOf(QLatin1Char('-'));
    // Only the text before the first dash is read as the number, so "03-Estructura-Muros" gives 3
    // and the title "Estructura-Muros", trimmed by Recorta.
    elemento.NumeroCapitulo = guion < 0 ? 0 : DaEntero(capitulo->Texto.left(guion));
    if (guion >= 0) {
        elemento.TituloCapitulo = Recorta(QStringView(capitulo->Texto).sliced(guion + 1));
    }
}

// Each field takes the text or the number of its property, when the object has it.
void LeeTexto(const TTodasLasPropiedades& propiedades, const QString& conjunto, const QString& nombre,
              QString& campo) {
    if (const TPropiedad* propiedad = propiedades.DaPropiedad(conjunto, nombre)) {
        campo = propiedad->Texto;
    }
}

void LeeValor(const TTodasLasPropiedades& propiedades, const QString& conjunto, const QString& nombre,
              float& campo) {
    if (const TPropiedad* propiedad = propiedades.DaPropiedad(conjunto, nombre)) {
        campo = static_cast<float>(propiedad->DaValor());
    }
}

// The measurement parameters name up to three properties of the set "Dimensions".
void LeeDimensiones(const TTodasLasPropiedades& propiedades, TElementoTreeGrid& elemento) {
    const TPropiedad* parametros = propiedades.DaPropiedad(Otros, PropiedadesElemento::ParametrosMedicion);
    if (!parametros) {
        return;
    }
    elemento.ParametrosMedicion = parametros->Texto;
    TParametros campos;
    // TParametros splits the text on "-", and its fields are read from 1. "Length-Width-Height"
    // fills Dimension1 from the property Length, Dimension2 from Width and Dimension3 from Height,
    // all in the set "Dimensions". An empty field leaves its dimension at 0.
    campos.Asigna(elemento.ParametrosMedicion, QLatin1Char('-'));
    float* const dimensiones[] = {&elemento.Dimension1, &elemento.Dimension2, &elemento.Dimension3};
    for (qint32 n = 1; n <= 3; ++n) {
        if (!campos.Cadena(n).isEmpty()) {
            LeeValor(propiedades, QStringLiteral("Dimensions"), campos.Cadena(n), *dimensiones[n - 1]);
        }
    }
}

TElementoTreeGrid DaElemento(const TTodasLasPropiedades& propiedades) {
    TElementoTreeGrid elemento;
    LeeCapitulo(propiedades, elemento);
    elemento.Nivel = QStringLiteral("Sin nivel");
    // The default is set before the lookup, so an object without a Constraints/Level property
    // still shows a level.
    LeeTexto(propiedades, QStringLiteral("Constraints"), QStringLiteral("Level"), elemento.Nivel);
    LeeTexto(propiedades, Otros, PropiedadesElemento::Descripcion, elemento.Descripcion);
    LeeTexto(propiedades, Otros, PropiedadesElemento::Unidades, elemento.Unidades);
    LeeValor(propiedades, Otros, PropiedadesElemento::Partida, elemento.NumeroPartida);
    LeeValor(propiedades, Otros, PropiedadesElemento::Coste, elemento.Coste);
    LeeTexto(propiedades, Otros, PropiedadesElemento::CodigoIntercambio, elemento.CodigoIntercambio);
    // With an empty set name, DaPropiedad matches a GUID property in any set.
    LeeTexto(propiedades, QString(), QStringLiteral("GUID"), elemento.GUID);
    LeeDimensiones(propiedades, elemento);
    return elemento;
}

} // namespace

QString DaNombreElemento(const QString& nombre) {
    const qsizetype primero = nombre.indexOf(QLatin1Char(':'));
    if (primero < 0) {
        return nombre;
    }
    // Everything after the first ":" is searched for a second one. "a:b" gives "b", and
    // "IfcWall:Basic Wall:12345" leaves "Basic Wall:12345", which is cut to "Basic Wall".
    const QString resto = nombre.mid(primero + 1);
    const qsizetype segundo = resto.indexOf(QLatin1Char(':'));
    return segundo < 0 ? resto : resto.left(segundo);
}

void ExtraeTodasLasEntidades(viewer::PluginHandle plugin, TTodosLosElementos* lista) {
    // The list is emptied first because the walk only appends to it.
    lista->Nulo();
    TTodasLasPropiedades propiedades;
    RecorreObjetosModelo(plugin, [&](const TObjetoRecorrido& objeto) {
        if (objeto.clase != viewer::kElementKind) {
            return;
        }
        // The cache is shared by every object, and ExtraeInfo empties it before each fill, so no
        // property of one element carries over to the next.
        ExtraeInfo(plugin, viewer::TreeItem{objeto.id, 0, 0}, &propiedades);
        TElementoTreeGrid elemento = DaElemento(propiedades);
        elemento.Nombre = DaNombreElemento(objeto.nombre);
        elemento.Id = objeto.id;
        lista->Anade(&elemento);
    });
    lista->Ordena();
}
