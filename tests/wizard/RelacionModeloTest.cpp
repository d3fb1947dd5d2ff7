/*
 * Checks how budget-to-model relations copy, reset and sit in a list: a single relation
 * (TCasaCapitulo), the list that owns them (TTodosCasaCapitulo), and the document that holds the
 * list with its budget data (TEstructuraCompletaCasaCapitulo). A shared filler gives every field a
 * non-default value, so each test can see which fields an assignment or Nulo carried over, cleared
 * or left alone. The tests also fix which fields stay with the receiving object: a photo's text,
 * and a document's budget file name and error list.
 */
#include "tests/support/QtPrinters.h"
#include "wizard/EstructuraCompletaCasaCapitulo.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

// Two pixels high and one colour, so two calls with the same width compare equal pixel for pixel;
// that is how the tests check that a photo was carried over.
QImage Foto(int ancho) {
    QImage imagen(ancho, 2, QImage::Format_RGB32);
    imagen.fill(Qt::darkCyan);
    return imagen;
}

// Both sides get the same three-level code with the given work unit last, so relations filled with
// different units can be told apart inside a list.
void LlenaCasa(TCasaCapitulo& casa, const char* partida) {
    casa.CasaEstructuraCapitulosBC3 = QStringLiteral("01 | 02 | ") + QString::fromLatin1(partida);
    casa.CasaEstructuraCapitulosIFC = QStringLiteral("01 | 02 | ") + QString::fromLatin1(partida);
    casa.Unidades = QStringLiteral("m2");
    casa.ResumenBC3 = QStringLiteral("Muro");
    casa.MedicionBC3 = 1.5F;
    casa.MedicionIFC = 4;
    casa.MedicionUsuario = 3;
    casa.Anulado = casa.Oculto = casa.Aprobado = true;
    casa.Numero = 7;
    casa.EntidadesIFC = 12;
    casa.TotalItemsBC3 = 2;
    casa.PrecioBC3 = 9.5F;
    casa.Densidad = 2.5F;
    casa.Imagen.Picture.setGraphic(platform::GraphicClass::Bitmap, Foto(3));
    casa.Imagen.Tipo = TImagen::Bitmap;
}

TEST(RelacionModelo, AssignmentCopiesEveryFieldAndThePhotoButNotItsText) {
    TCasaCapitulo origen;
    LlenaCasa(origen, "P1");
    origen.Imagen.Texto = QStringLiteral("texto del origen");
    TCasaCapitulo destino;
    destino.Imagen.Texto = QStringLiteral("texto propio");
    // The photo comes over but its text does not, so the destination keeps "texto propio".
    destino = origen;
    EXPECT_EQ(destino.CasaEstructuraCapitulosBC3.ToString(), QStringLiteral("01 | 02 | P1"));
    EXPECT_EQ(destino.CasaEstructuraCapitulosIFC.ToString(), QStringLiteral("01 | 02 | P1"));
    EXPECT_EQ(destino.Unidades, QStringLiteral("m2"));
    EXPECT_EQ(destino.ResumenBC3, QStringLiteral("Muro"));
    EXPECT_EQ(destino.MedicionBC3, 1.5F);
    EXPECT_EQ(destino.MedicionUsuario, 3.0F);
    EXPECT_TRUE(destino.Anulado && destino.Oculto && destino.Aprobado);
    EXPECT_EQ(destino.Numero, 7);
    EXPECT_EQ(destino.EntidadesIFC, 12);
    EXPECT_EQ(destino.TotalItemsBC3, 2);
    EXPECT_EQ(destino.PrecioBC3, 9.5F);
    EXPECT_EQ(destino.Imagen.Picture.image(), Foto(3));
    EXPECT_EQ(destino.Imagen.Texto, QStringLiteral("texto propio"));
    // With density 2.5 and model quantity 4 the weight is 10; the user quantity 3 would give 7.5
    // and the budget quantity 1.5 would give 3.75.
    EXPECT_EQ(destino.DaPesoKg(), 10.0F) << "density times model quantity, whatever the user quantity";
}

TEST(RelacionModelo, NuloKeepsThePhotoAndAnEmptyRelationRemovesIt) {
    TCasaCapitulo casa;
    LlenaCasa(casa, "P1");
    // Nulo resets codes, quantities, flags, counters and price but leaves the photo; only
    // assigning a fresh relation drops the photo and sets its type back to Ninguno.
    casa.Nulo();
    EXPECT_TRUE(casa.CasaEstructuraCapitulosBC3.Vacio());
    EXPECT_TRUE(casa.Unidades.isEmpty());
    EXPECT_EQ(casa.MedicionIFC, 0.0F);
    EXPECT_FALSE(casa.Anulado || casa.Oculto || casa.Aprobado);
    EXPECT_EQ(casa.Numero, 0);
    EXPECT_EQ(casa.PrecioBC3, 0.0F);
    EXPECT_TRUE(casa.Imagen.Picture.hasGraphic());

    casa = TCasaCapitulo();
    EXPECT_FALSE(casa.Imagen.Picture.hasGraphic());
    EXPECT_EQ(casa.Imagen.Tipo, TImagen::Ninguno);
}

TEST(RelacionModelo, ListPositionsAndAdditions) {
    TTodosCasaCapitulo lista;
    // With no argument the list adds a blank relation and returns it.
    EXPECT_EQ(lista.AnadeCasaCapitulo()->Imagen.Tipo, TImagen::Ninguno);
    TCasaCapitulo casa;
    LlenaCasa(casa, "P2");
    // Given a relation, the list stores its own copy, so the returned pointer is not the caller's
    // object.
    TCasaCapitulo* anadida = lista.AnadeCasaCapitulo(&casa);
    EXPECT_NE(anadida, &casa);
    EXPECT_EQ(lista.DaTotal(), 2);
    EXPECT_EQ(lista.DaCasaCapituloPosicion(1), anadida);
    // Valid positions run from 0 to DaTotal() - 1; anything outside them gives a null pointer.
    EXPECT_EQ(lista.DaCasaCapituloPosicion(-1), nullptr);
    EXPECT_EQ(lista.DaCasaCapituloPosicion(lista.DaTotal()), nullptr);
    // The filled relation has 12 entities but the filler annuls it, so the sum is 0; un-annulling
    // it raises the sum to 12.
    EXPECT_EQ(lista.DaTotalIFCRelacionado(), 0) << "annulled relations do not count";
    anadida->Anulado = false;
    EXPECT_EQ(lista.DaTotalIFCRelacionado(), 12);
}

// A copy shares its relations until one side changes one: what either changes, the other never sees.
TEST(RelacionModelo, ListCopiesAreDeepAndSelfAssignmentChangesNothing) {
    TTodosCasaCapitulo origen;
    for (const char* partida : {"P1", "P2", "P3"})
        LlenaCasa(*origen.AnadeCasaCapitulo(), partida);
    TTodosCasaCapitulo copia;
    copia.AnadeCasaCapitulo();
    // The copy's one blank relation is replaced by copies of the source's three.
    copia = origen;
    copia.DaCasaCapituloPosicion(1)->Numero = 99;
    EXPECT_EQ(std::as_const(origen).DaCasaCapituloPosicion(1)->Numero, 7);
    TTodosCasaCapitulo otra;
    // Copies only the source's relation at position 2 into the empty list, so it lands at position
    // 0 there.
    otra.AnadeCasaCapitulo(origen, 2);
    otra.DaCasaCapituloPosicion(0)->Densidad = 0;
    EXPECT_EQ(std::as_const(origen).DaCasaCapituloPosicion(2)->Densidad, 2.5F);
    // Clearing the source's photo and then resetting the source must leave the copy's codes and
    // photos as they were.
    origen.DaCasaCapituloPosicion(0)->Imagen.Picture.clear();
    origen.Nulo();
    ASSERT_EQ(copia.DaTotal(), 3);
    EXPECT_EQ(copia.DaCasaCapituloPosicion(2)->CasaEstructuraCapitulosBC3.UnidadObra, QByteArray("P3"));
    EXPECT_EQ(copia.DaCasaCapituloPosicion(0)->Imagen.Picture.image(), Foto(3));

    const TTodosCasaCapitulo& misma = copia;
    copia = misma;
    ASSERT_EQ(copia.DaTotal(), 3);
    EXPECT_EQ(copia.DaCasaCapituloPosicion(0)->CasaEstructuraCapitulosBC3.UnidadObra, QByteArray("P1"));
    EXPECT_TRUE(copia.DaCasaCapituloPosicion(0)->Imagen.Picture.hasGraphic());
}

TEST(RelacionModelo, ADocumentKeepsItsOwnBudgetFileNameAndErrors) {
    TEstructuraCompletaCasaCapitulo origen;
    origen.NombreFicheroBC3 = QStringLiteral("/obra/otro.bc3");
    origen.ImporteTotalBC3 = 1234.5;
    origen.NombresPropiedades.UnidadObra = QStringLiteral("Partida");
    origen.NombresPropiedades.IgnoraUnidadObra = true;
    origen.Errores.append(QStringLiteral("del origen"));
    LlenaCasa(*origen.TodosCasaCapitulo.AnadeCasaCapitulo(), "P1");

    TEstructuraCompletaCasaCapitulo destino;
    destino.NombreFicheroBC3 = QStringLiteral("/obra/pres.bc3");
    destino.Errores.append(QStringLiteral("propio"));
    // Amount, property names and relations come over; the file name and the errors stay those of
    // the destination.
    destino = origen;
    EXPECT_EQ(destino.NombreFicheroBC3, QStringLiteral("/obra/pres.bc3"));
    EXPECT_EQ(destino.Errores, QStringList{QStringLiteral("propio")});
    EXPECT_EQ(destino.ImporteTotalBC3, 1234.5);
    EXPECT_EQ(destino.NombresPropiedades.UnidadObra, QStringLiteral("Partida"));
    EXPECT_TRUE(destino.NombresPropiedades.IgnoraUnidadObra);
    EXPECT_EQ(destino.TodosCasaCapitulo.DaTotal(), 1);

    const TEstructuraCompletaCasaCapitulo& mismo = destino;
    destino = mismo;
    EXPECT_EQ(destino.TodosCasaCapitulo.DaTotal(), 1);

    // Nulo empties amount, names and relations but, as assignment does, leaves the file name and
    // errors alone.
    destino.Nulo();
    EXPECT_EQ(destino.ImporteTotalBC3, 0.0);
    EXPECT_EQ(destino.TodosCasaCapitulo.DaTotal(), 0);
    EXPECT_TRUE(destino.NombresPropiedades.UnidadObra.isEmpty());
    EXPECT_FALSE(destino.NombresPropiedades.IgnoraUnidadObra);
    EXPECT_EQ(destino.NombreFicheroBC3, QStringLiteral("/obra/pres.bc3"));
    EXPECT_EQ(destino.Errores, QStringList{QStringLiteral("propio")});
}

} // namespace
