#pragma once

#include "budget/Apartado.h"
#include "budget/TodasLasUnidadesMedicion.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

class TConcepto;
class TMedicion;
class TParametros;
class TTodosLosConceptos;
class TTodosLosNodos;

// The texts of a node that few nodes have: the position and total of its measurement record, and
// a note.
struct TOcasionalesNodo {
    QString Posicion;
    QString Total;
    QString Nota;
};

// One place of a concept in the decomposition tree. Parent, children and concept are links, never
// owned; the measurement lines are the node's own.
class TNodo final {
public:
    // No walk of the tree goes deeper than this: a second guard, behind the refusal of cycles,
    // that keeps every walk finite whatever links a caller made.
    static constexpr int ProfundidadMaxima = 1000;

    TNodo();
    ~TNodo();
    TNodo(const TNodo&) = delete;
    // Copies the id, parent link, tag, concept, texts, factor, quantity, kind cache, number and
    // B5D values; not the list, the children, the lines or the deleted flag.
    TNodo& operator=(const TNodo& otro);
    void Nulo();

    qint64 GetPuntero();
    void SetPuntero(qint64 puntero) { Puntero = puntero; }

    // What a node reads as from its concept; a node without a concept has an empty code, key,
    // unit, summary and long text, the id 0 and the price 0.
    const QString& DaCodigo() const;
    const QString& DaClave() const;
    const QString& DaUnidad() const;
    const QString& DaResumen() const;
    QString DaTexto() const;
    qint64 DaPunteroConcepto() const;
    double DaPrecioConcepto() const;

    // Tree tests, by the "#" signs of the codes of the node and of its parent.
    bool DaEsRaiz() const;
    bool DaEsCapitulo(); // may fill the kind cache
    bool DaEsPartida() const;
    bool EsUnitario() const;
    bool EsUnitarioUnitario() const;
    bool DaEsPorcentaje() const;
    // Tagged and not deleted: the budget writers write the node.
    bool DaEsEscrito() const { return !Borrado && Marca != 0; }
    QString DaTipoNodo();

    // Makes the node a child of this one, taking it out of its former parent's children: the one
    // way in which a child is hung in the tree. A node that is this one or one of its ancestors
    // is refused (the tree would close a loop) and stays where it was, without a parent when it
    // had none; so is any node when this one already lies ProfundidadMaxima levels deep.
    bool EnlazaHijo(TNodo* hijo);
    // EnlazaHijo, giving the child back, or null when it was refused.
    TNodo* AnadeHijo(TNodo* hijo);
    // Takes the node out of the children; its parent link is left as it was.
    bool QuitaHijo(TNodo* hijo);
    bool EsHijo(const TNodo* hijo) const;
    // True when the node is this one or one of its ancestors, or the ancestry is too deep to tell.
    bool EsAscendienteOPropio(const TNodo* nodo) const;

    TUnidadMedicion* AnadeUnidadMedicion(const TUnidadMedicion& linea);
    bool BorraUnidadMedicion(const TUnidadMedicion* linea);
    bool BorraUnidadMedicion(int indice);

    int DaNivel() const;
    // The outline number: "3.2" for the second child of the third child of the root.
    QString DaNumeracion() const;
    int DaPosicionListaArbol() const;
    TMedicion* DaMedicionPadre() const;

    // Roll-up of prices and quantities through the tree, computed on every call.
    double DaMedicionBase(bool certificada) const;
    double DaMedicion() const { return DaMedicionBase(false); }
    double DaPrecioBase(bool certificada);
    double DaPrecio() { return DaPrecioBase(false); }
    double DaImporte() { return DaPrecioBase(false); }
    double DaImporteRealizado() { return DaPrecioBase(true); }
    double DaPrecioSinPorcentaje();
    double DaFactor() const { return Factor != 0 ? Factor : 1; }
    double DaMedicionBaseCertificada(bool ponderada) const;
    double DaMedicionRealizada() const;
    double DaCantidadEnPartida() const;

    // Visits this node, then each child's subtree in the order of the children, down to
    // ProfundidadMaxima levels.
    void RecorreSubarbol(const std::function<void(TNodo&)>& visita);

    // The node's records in the budget files (see TMedicion::ExportaBC3 and ExportaB5). A node
    // without a concept has no code: the BC3 records leave it out, the B5D ones give it the
    // concept id 0.
    QString ExportaDependenciasBC3();
    void ExportaPadreHijosBC3(QStringList& lista);
    QString ExportaMedicionesBC3() const;
    QString ExportaMedicionesAgrupadasBC3(bool conserva1, bool conserva2, bool conserva3) const;
    QString ExportaNodoB5();
    QString ExportaMedicionesB5();
    void ExportaPadreHijosB5(QStringList& lista);
    // Sets the node's fields from a split "D" record; the concept is the one of its id in the
    // list (none for the id 0 or an id that no concept has).
    void Asigna(const TParametros& registro, const TTodosLosConceptos& conceptos);

    TTodosLosNodos* ListaNodos = nullptr;
    TNodo* Padre = nullptr;
    TConcepto* Concepto = nullptr;
    QList<TNodo*> Hijos;
    TTodasLasUnidadesMedicion UnidadesMedicion;
    double Cantidad = 0; // the yield with which the node enters its parent
    double PrecioSinPorcentaje = 0;
    double Factor = 0;
    qint64 Puntero = 0;
    qint64 Marca = 0;
    // Only the nodes with measurement lines have a position and a total, and few a note: they
    // take one pointer's room together while none is set.
    TApartado<TOcasionalesNodo> Ocasionales;
    int Numero = 0;
    int TipoNodo = 0; // kind cache: 0 not determined, 1 chapter, 2 work unit
    bool Borrado = false;
    bool Bandera1 = false;
    bool Bandera2 = false;

private:
    void RecorreSubarbolHasta(const std::function<void(TNodo&)>& visita, int profundidad);
    bool CodigoTieneSigno() const;
    bool CodigoTieneDobleSigno() const;
    bool SumaSusHijos();
    double DaPrecioBaseHasta(bool certificada, int profundidad);
};
