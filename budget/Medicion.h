#pragma once

#include "budget/Parametros.h"
#include "budget/Progreso.h"
#include "budget/TodosLosConceptos.h"
#include "budget/TodosLosNodos.h"

#include <QString>
#include <QStringList>

class TDescomposicionesBC3;
template <typename T> class TLecturaPorBloques;
class TRegistrosPorTipoBC3;

// One budget as read from one file: its concepts, its decomposition tree, the five percentages of
// the file, the date and signature texts and the group names. A budget is itself a field
// splitter: the readers split each record with the budget's own fields.
class TMedicion : public TParametros {
public:
    TMedicion();
    ~TMedicion();
    TMedicion(const TMedicion&) = delete;
    TMedicion& operator=(const TMedicion&) = delete;

    // Empties the budget and sets the default texts; the splitter's fields stay.
    void Nulo();
    // Appends a copy of the concept (an empty one for null) and gives it back.
    TConcepto* AnadeConcepto(const TConcepto* concepto);
    // Each concept's kind by the place of its nodes, and its use count (added to, never reset).
    void DefineTiposConcepto();
    // Hangs every parentless node under the root, except those that would close a loop.
    void PonHuerfanosRaiz();
    // Use counts from the tagged nodes that are not deleted.
    void MarcaConceptosHuerfanos();
    // What every reader runs once the file is in: concept kinds and use counts, then the
    // parentless nodes under the root, in this order.
    void CompletaImportacion();

    // Empties the budget and reads the file by its upper-cased extension: ".BC3" as FIEBDC-3,
    // ".B5D" as B5D, both decoded alike.
    // Whatever goes wrong is added to the error list and gives false; nothing is thrown.
    bool ImportaBC3_B5D_Excel_Tovrin(const QString& fichero, QStringList& errores, TProgreso* progreso);
    // Whether a reading that gave `resultado` left a budget to work with: one read with warnings
    // gives false but keeps its nodes; one that could not be read has none.
    bool HayPresupuesto(bool resultado) const { return resultado || Nodos.DaTotal() > 0; }
    // Reads the lines of a BC3 file; false when a record does not begin with "~", though every
    // record is read all the same.
    bool ImportaListaBC3(QStringList& lineas, QStringList& errores, TProgreso* progreso);
    // The same from the file's records, each kind freed once it is read.
    bool ImportaRegistrosBC3(TRegistrosPorTipoBC3& registros, QStringList& errores, TProgreso* progreso);
    // The record readers, one per record kind, in the order in which ImportaListaBC3 calls them;
    // the decompositions and the measurements are read ahead by TDescomposicionesBC3 and
    // TMedicionesBC3.
    void LeeCoeficientes(const TRegistrosPorTipoBC3& registros);
    void LeeConceptos(const TRegistrosPorTipoBC3& registros);
    void LeeNodos(TLecturaPorBloques<TDescomposicionesBC3>& descomposiciones, QStringList& errores,
                  TProgreso* progreso);
    void LeeTextos(const TRegistrosPorTipoBC3& registros);
    // Reads the lines of a B5D file, whose records link concepts and nodes by id. Always true; a
    // link that would close a loop in the tree is refused and listed.
    bool ImportaListaB5(const QStringList& lineas, QStringList& errores, TProgreso* progreso);

    // Tags every node that is not deleted. The writers write only tagged nodes and the concepts
    // they use, and no reader tags: whoever writes a budget says first what is to be written.
    void MarcaNodos();
    // The budget as B5D records, one item each: coefficients, texts, groups, then the concepts,
    // nodes and measurement lines of the tagged nodes, then the tree from the root. Nodes and
    // concepts without an id get one.
    void ExportaB5(QStringList& lista);
    QString ExportaCoeficientesB5() const;
    QString ExportaDatosPropiosB5() const;
    QString ExportaGruposPropiosB5() const;
    // The budget as BC3 records: header, coefficients, the concepts of the tagged nodes, the
    // tree's decompositions from the root (an empty item for each node without children), the
    // tagged nodes' measurements, long texts. Grouped measurements write one line per
    // combination of the grouping keys kept.
    void ExportaBC3(QStringList& lista, bool agrupado, bool conserva1, bool conserva2, bool conserva3);

    // Edits of the whole budget. Those that read the nodes' concepts pass over a node without one.

    // Frees the measurement lines of every node.
    void BorraTodasLasMediciones();
    // Reads another budget file and copies the subtree of each child of its root, in order,
    // under this budget's root (without a parent when there is none), reusing this budget's
    // concepts by code. A file without a root adds nothing; its reading errors are dropped.
    void FusionaMediciones(const QString& fichero, TProgreso* progreso);
    // Merges into each child of the root every later child whose concept has the same long text
    // (two empty ones are the same): their children move to its end and they are deleted.
    void FusionaCapitulosDuplicados();
    // The depth, from 0 to 9, at which most work units lie (the smaller on a tie); 0 without any.
    // It runs DefineTiposConcepto, so the use counts grow.
    qint32 DeterminaNivelPartidas();
    // Sorts the children of the root by code in code-unit order; a child without a concept keeps
    // its place, and children of equal codes their order.
    void Ordena();
    // Scales the price of every concept that a node uses, once each, by the target over the
    // total: the root's price times its quantity, read as 1 when 0, as a chapter enters its
    // parent. Gives the factor; 1, changing nothing, without a root or with a total of 0.
    double AjustaImporte(double objetivo);
    // Empties the other budget and copies this budget's tree into it from the root, giving the
    // copy of the root (null without a root). Into this budget itself it does nothing and gives
    // null: it would empty the tree it copies.
    TNodo* Clona(TMedicion& otro);
    // True when a concept other than the one to skip (by identity) has exactly this key.
    bool ExisteCodigo(const QString& clave, const TConcepto* omitido) const;
    // The first node, in list order, of this outline number (DaNumeracion) and this key.
    TNodo* LocalizaNodoPosicionCodigo(const QString& numeracion, const QString& clave) const;

    TTodosLosConceptos Conceptos;
    TTodosLosNodos Nodos{this};
    double CI = 0;   // indirect costs, percent
    double GG = 0;   // general expenses, percent
    double BI = 0;   // industrial profit, percent
    double BAJA = 0; // discount, percent
    double IVA = 0;  // value added tax, percent
    QString Fecha;
    QString LugarFecha;
    QString Propiedad;
    QString DireccionTecnica;
    QString Constructora;
    QString Firma1;
    QString Firma2;
    QString Firma3;
    QStringList Grupos;
};
