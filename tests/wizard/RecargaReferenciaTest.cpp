/*
 * Checks that the page's single-pass reload gives each shown row exactly what a
 * relation-by-relation computation gives. A seeded random model is built once, and then, for each
 * of three settings of the ignored chapter and subchapter codes, fresh relations are built, shown
 * and reloaded. Each visible row's cell texts, stored floats and counts are matched against
 * Referencia, which does one model selection and one budget search per relation. Hidden rows must
 * still hold the -1 that CreaRelaciones puts in every figure.
 */
#include "budget/ListaPartidas.h"
#include "budget/Numeros.h"
#include "tests/wizard/MedicionesDePrueba.h"
#include "viewer/MedicionesModelo.h"
#include "wizard/CantidadesMedicion.h"

#include <bit>
#include <random>

namespace {

// A model of a few hundred elements whose codes, areas and volumes are drawn at random from
// small pools, so that groups overlap, letter case and blanks differ, levels go missing, a later
// property replaces an earlier one and some objects are listed twice; and relations drawn from
// the same pools with every unit, a few with an empty side.
class RecargaReferencia : public MedicionesDePrueba {
protected:
    // Each draw advances azar, so the order of calls fixes the whole model and all relations for a
    // given seed.
    template <typename T> const T& Elige(const QList<T>& opciones) {
        return opciones[std::uniform_int_distribution<qsizetype>(0, opciones.size() - 1)(azar)];
    }
    // Gives 0 to 9.999 in steps of 0.001: a draw of 1234 gives 1.234, and a draw of 0 gives an
    // element with no area or volume.
    double Cifra() { return std::uniform_int_distribution<int>(0, 9999)(azar) / 1000.0; }

    void CreaModelo() {
        const QList<testviewer::Text> capitulos{u"01", u"02", u"", std::nullopt};
        const QList<testviewer::Text> subCapitulos{u"01.01", u"02.01", u"01.01 ", std::nullopt};
        const QList<testviewer::Text> partidas{u"L1", u"L2", u"T7", u"l1", u"X1", u"", std::nullopt};
        // 400 elements, ids 1000 to 1399, all added as children of object 2.
        for (viewer::ObjectId id = 1000; id < 1400; ++id) {
            testviewer::Object& elemento =
                modelo.addChild(2, id, "IfcWall").element().withArea(Cifra()).withVolume(Cifra());
            elemento.withBounds({0, 0, 0, Cifra(), Cifra(), Cifra()});
            testviewer::PropertySet& codigos = elemento.addPropertySet(u"Codigos");
            codigos.text(u"Capitulo", Elige(capitulos)).text(u"Subcapitulo", Elige(subCapitulos));
            codigos.text(u"Partida", Elige(partidas)).text(u"Otra", u"x");
            // Ids divisible by 11 (1001, 1012, … 1397: 37 of them) carry a second Partida in a
            // later property set.
            if (id % 11 == 0)
                elemento.addPropertySet(u"Revision").text(u"Partida", Elige(partidas));
            // Ids divisible by 37 (1036 to 1369: 10 of them) appear twice in the object list.
            if (id % 37 == 0)
                modelo.listAgain(id);
        }
    }

    void CreaRelaciones() {
        const QStringList bc3{QStringLiteral("01 | 01.01 | L1"), QStringLiteral("01 | 01.01 | L2"),
                              QStringLiteral("01 | 01.01 | T7"), QStringLiteral("02 | 02.01 | L1"),
                              QStringLiteral("01 | 01.01 | X9"), QString()};
        const QStringList capitulos{QStringLiteral("01"), QStringLiteral("02"), QString()};
        const QStringList subCapitulos{QStringLiteral("01.01"), QStringLiteral("02.01"), QString()};
        const QStringList partidas{QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("T7"),
                                   QStringLiteral("l1"), QStringLiteral("X1"), QString()};
        const QStringList unidades{QStringLiteral("Ud"), QStringLiteral("m"),  QStringLiteral("m2"),
                                   QStringLiteral("m3"), QStringLiteral("Kg"), QString(),
                                   QStringLiteral("ud"), QStringLiteral("M2")};
        SinRelaciones();
        for (int i = 0; i < 80; ++i) {
            // i = 0, 13, … 78 gives 7 relations whose IFC side is empty.
            const QString ifc = i % 13 == 0 ? QString()
                                            : Elige(capitulos) + QStringLiteral(" | ") + Elige(subCapitulos) +
                                                  QStringLiteral(" | ") + Elige(partidas);
            TCasaCapitulo& casa = Relacion(Elige(bc3), ifc, Elige(unidades));
            // -1 in every figure marks values that no reload has written, so hidden rows can be
            // checked as untouched afterwards.
            casa.MedicionIFC = casa.MedicionBC3 = casa.PrecioBC3 = -1;
            casa.EntidadesIFC = casa.TotalItemsBC3 = -1;
        }
    }

    // What the page shows and keeps for a relation, one text per field, floats by their bits.
    static QStringList Fila(const platform::Grid& rejilla, int fila, const TCasaCapitulo& casa) {
        QStringList textos;
        for (const int columna : {ColMedicionIFC, ColEntidadesIFC, ColMedicionBC3, ColItemsBC3, ColPrecio})
            textos.append(rejilla.cell(columna, fila));
        for (const float cifra : {casa.MedicionIFC, casa.MedicionBC3, casa.PrecioBC3})
            textos.append(QString::number(std::bit_cast<quint32>(cifra), 16));
        textos << QString::number(casa.EntidadesIFC) << QString::number(casa.TotalItemsBC3);
        return textos;
    }

    // The same worked out relation by relation: a selection of the model per relation and a
    // search of the budget per relation.
    QStringList Referencia(const TCasaCapitulo& casa) const {
        TMedicionIFC medicion;
        medicion.CasaEstructura = casa.CasaEstructuraCapitulosIFC;
        // Selects the model's elements by this relation's own IFC key, separately from the page's
        // single pass.
        ExtraeMediciones(kAsistente, Documento().NombresPropiedades, medicion);
        const TCantidadModelo modelo = DaCantidadModelo(casa.Unidades, medicion);
        const TCantidadPresupuesto presupuesto =
            DaCantidadPresupuesto(LocalizaPartida(*asistente->Medicion, casa.CasaEstructuraCapitulosBC3));
        const QString patron = QStringLiteral("0.##");
        QStringList textos{modelo.Texto, QString::number(medicion.NumeroElementos), presupuesto.Texto,
                           SmartDecimal(patron, static_cast<float>(presupuesto.Unidades)),
                           SmartDecimal(patron, presupuesto.Precio)};
        for (const float cifra : {modelo.Cantidad, presupuesto.Medicion, presupuesto.Precio})
            textos.append(QString::number(std::bit_cast<quint32>(cifra), 16));
        textos << QString::number(medicion.NumeroElementos) << QString::number(presupuesto.Unidades);
        return textos;
    }

    // A fixed seed makes every run draw the same model and relations, so a failure can be
    // reproduced.
    std::mt19937 azar{20240611};
};

TEST_F(RecargaReferencia, EveryShownRowIsWhatTheRelationByRelationReloadGives) {
    CreaModelo();
    for (const auto& [ignoraCapitulo, ignoraSubCapitulo] :
         {std::pair{false, false}, {true, false}, {true, true}}) {
        SCOPED_TRACE(testing::Message() << "ignored: " << ignoraCapitulo << ignoraSubCapitulo);
        asistente->EstructuraCompleta->NombresPropiedades.IgnoraCapitulo = ignoraCapitulo;
        asistente->EstructuraCompleta->NombresPropiedades.IgnoraSubCapitulo = ignoraSubCapitulo;
        CreaRelaciones();
        Muestra();
        mensajes.beeps = 0;
        Recarga();

        int medidas = 0;
        int desconocidas = 0;
        // Row 0 is the header, so grid row n shows relation n - 1.
        for (int fila = 1; fila < Rejilla().rowCount(); ++fila) {
            const TCasaCapitulo& casa = Casa(fila - 1);
            SCOPED_TRACE(testing::Message() << "row " << fila << ": "
                                            << casa.CasaEstructuraCapitulosIFC.ToString().toStdString());
            if (Rejilla().isRowHidden(fila)) {
                // mid(5) drops the five cell texts, leaving the three float bit patterns and the
                // two counts, all still at -1.
                EXPECT_EQ(Fila(Rejilla(), fila, casa).mid(5),
                          QStringLiteral("bf800000 bf800000 bf800000 -1 -1").split(u' '));
                continue;
            }
            const QStringList referencia = Referencia(casa);
            EXPECT_EQ(Fila(Rejilla(), fila, casa), referencia);
            medidas += casa.EntidadesIFC > 0;
            desconocidas += referencia[0] == u"???";
        }
        EXPECT_EQ(mensajes.beeps, desconocidas);
        // Guards against pools that match no elements, which would let every comparison pass with
        // empty groups.
        EXPECT_GT(medidas, 10) << "the pools give groups with elements";
    }
}

} // namespace
