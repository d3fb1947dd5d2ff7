#include "budget/ListaPartidas.h"
#include "tests/support/ScopedFileSizeLimit.h"
#include "tests/wizard/MedicionesDePrueba.h"
#include "viewer/SeleccionEntidades.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalSpy>

namespace {

class PaginaMediciones : public MedicionesDePrueba {
protected:
    int Llamadas(const char* funcion) const {
        int llamadas = 0;
        for (const testviewer::Call& llamada : modelo.calls)
            llamadas += llamada.function == funcion;
        return llamadas;
    }
    // The calls of `funcion` that one selection makes, reading every object's properties once.
    int LlamadasDeUnaPasada(const char* funcion) {
        const QList<testviewer::Call> anteriores = modelo.calls;
        modelo.calls.clear();
        std::vector<viewer::ObjectId> ids;
        SeleccionaEntidades(kAsistente, Codigos(), TCasaEstructuraCapitulos(), ids);
        const int llamadas = Llamadas(funcion);
        modelo.calls = anteriores;
        return llamadas;
    }
};

struct CasoUnidad {
    const char* unidad;
    const char* partida;
    const char* texto; // "." for the locale's decimal separator
    float cantidad;
    int elementos;
};

// P1: 12 elements; P2: areas 4 and 6, volumes 1 and 2; P3: areas 1 and 3, volumes 2 and 4;
// P4: area 0, volume 6.
TEST_F(PaginaMediciones, TheUnitDecidesTheModelQuantityAndAnUnknownOneBeeps) {
    for (viewer::ObjectId id = 100; id < 112; ++id)
        Elemento(id, u"P1", 1, 1);
    Elemento(120, u"P2", 4, 1);
    Elemento(121, u"P2", 6, 2);
    Elemento(130, u"P3", 1, 2);
    Elemento(131, u"P3", 3, 4);
    Elemento(140, u"P4", 0, 6);
    const CasoUnidad casos[] = {
        {"Ud", "P1", "12", 12, 12}, {"m2", "P2", "5", 5, 2},    {"m3", "P2", "3", 3, 2},
        {"Kg", "P2", "3", 3, 2},    {"m", "P3", "1.5", 1.5, 2}, {"m", "P4", "0", 0, 1},
        {"", "P1", "0", 0, 12},     {"ud", "P1", "???", 0, 12}, {"m3", "P9", "0", 0, 0},
    };
    SinRelaciones();
    for (const CasoUnidad& caso : casos)
        Relacion(caso.partida, QString::fromUtf8(caso.unidad)).MedicionIFC = 99;
    Muestra();

    for (const char* nombre : {"es_ES", "en_US"}) {
        const ScopedLocale locale(nombre);
        mensajes.beeps = 0;
        Recarga();
        EXPECT_EQ(mensajes.beeps, 1);
        for (int i = 0; i < std::ssize(casos); ++i) {
            SCOPED_TRACE(testing::Message() << nombre << " " << casos[i].unidad << " " << casos[i].partida);
            EXPECT_EQ(Celda(ColMedicionIFC, i + 1),
                      withLocaleSeparators(QString::fromUtf8(casos[i].texto), u'.', u','));
            EXPECT_EQ(Celda(ColEntidadesIFC, i + 1), QString::number(casos[i].elementos));
            EXPECT_EQ(Casa(i).MedicionIFC, casos[i].cantidad);
            EXPECT_EQ(Casa(i).EntidadesIFC, casos[i].elementos);
        }
    }
}

TEST_F(PaginaMediciones, TheBudgetGivesEachRowItsQuantityUnitsAndPrice) {
    SinRelaciones();
    Relacion("L1").MedicionBC3 = 99;
    Relacion("L2");
    Relacion("T7");
    Relacion(QStringLiteral("02 | 02.01 | L1"), QStringLiteral("02 | 02.01 | L1"));
    TCasaCapitulo& falta = Relacion("L9");
    falta.MedicionBC3 = falta.PrecioBC3 = 5;
    falta.TotalItemsBC3 = 5;
    Relacion("G1");
    Muestra();
    Recarga();

    // Lines of 6 and 2 in 1 and 2 units; one line of 4 units; none, so the tree's 7 in one
    // unit; under 02.01 the tree's 5; a work unit the budget lacks; more units than 32 bits hold.
    EXPECT_EQ(RejillasDePrueba::Columna(Rejilla(), ColMedicionBC3),
              QStringLiteral("8 4 7 5  5000000000").split(u' '));
    EXPECT_EQ(RejillasDePrueba::Columna(Rejilla(), ColItemsBC3), QStringLiteral("3 4 1 1 0 0").split(u' '));
    EXPECT_EQ(RejillasDePrueba::Columna(Rejilla(), ColPrecio),
              QStringLiteral("10.5 2 3 10.5 0 1").split(u' '));
    const QList<QList<float>> esperados{{8, 3, 10.5F}, {4, 4, 2}, {7, 1, 3},
                                        {5, 1, 10.5F}, {0, 0, 0}, {5e9F, 0, 1}};
    for (int i = 0; i < esperados.size(); ++i) {
        EXPECT_EQ(
            (QList<float>{Casa(i).MedicionBC3, static_cast<float>(Casa(i).TotalItemsBC3), Casa(i).PrecioBC3}),
            esperados[i])
            << i;
    }

    // Counts read back are cut to whole numbers; texts that are none, or beyond 32 bits, give 0.
    Rejilla().setCell(ColEntidadesIFC, 1, QStringLiteral("7.9"));
    Rejilla().setCell(ColItemsBC3, 1, QStringLiteral("1e10"));
    Rejilla().setCell(ColEntidadesIFC, 2, QStringLiteral("muchos"));
    asistente->Pasa_Rejilla_Mediciones_TodosCasaCapitulo();
    EXPECT_EQ((QList<int>{Casa(0).EntidadesIFC, Casa(0).TotalItemsBC3, Casa(1).EntidadesIFC}),
              (QList<int>{7, 0, 0}));
}

// Rows the page hides keep their relations untouched, and each press starts afresh from the
// model and the budget file as they are then.
TEST_F(PaginaMediciones, HiddenRowsStayAsTheyAreAndEachPressReadsModelAndBudgetAgain) {
    Elemento(100, u"L1", 2, 3);
    SinRelaciones();
    TCasaCapitulo& oculta = Relacion(QString(), QStringLiteral("01 | 01.01 | L1"));
    oculta.MedicionIFC = oculta.MedicionBC3 = 9;
    oculta.EntidadesIFC = 9;
    Relacion("L1");
    Muestra();
    Recarga();
    EXPECT_EQ((QList<float>{oculta.MedicionIFC, oculta.MedicionBC3, static_cast<float>(oculta.EntidadesIFC)}),
              (QList<float>{9, 9, 9}));
    EXPECT_EQ(Celda(ColMedicionIFC, 1), QStringLiteral("9"));
    EXPECT_EQ(Celda(ColMedicionIFC, 2), QStringLiteral("3"));

    Elemento(101, u"L1", 2, 4);
    QByteArray otro = kPresupuestoMedido;
    otro.replace("|8|\\A\\1\\2\\3", "|8|\\A\\1\\2\\5");
    EscribeFichero(QStringLiteral("obra.bc3"), otro);
    Recarga();
    EXPECT_EQ(Celda(ColMedicionIFC, 2), QStringLiteral("7"));
    EXPECT_EQ(Celda(ColEntidadesIFC, 2), QStringLiteral("2"));
    EXPECT_EQ(Celda(ColMedicionBC3, 2), QStringLiteral("12"));
}

// However many rows, the model is read once: one list of its objects, the properties of each
// object once. The bar counts the pass up to 100 and goes; meanwhile the button is disabled.
TEST_F(PaginaMediciones, TheReloadReadsTheModelOnceAndShowsItsProgress) {
    for (viewer::ObjectId id = 100; id < 140; ++id)
        Elemento(id, id % 2 ? u"L1" : u"L2", 1, 1);
    SinRelaciones();
    for (int i = 0; i < 30; ++i)
        Relacion(i % 3 ? "L1" : "L2");
    Muestra();
    QProgressBar& barra = *asistente->TMSFNCProgressBar;
    QSignalSpy avance(&barra, &QProgressBar::valueChanged);
    bool enMarcha = false;
    modelo.onCall = [&](const testviewer::Call& llamada) {
        if (llamada.function == "get_volume" && !enMarcha)
            enMarcha =
                barra.isVisible() && !asistente->RecargarMedicionesButton->isEnabled() && asistente->Ocupado;
    };
    modelo.calls.clear();
    Recarga();

    EXPECT_EQ(Llamadas("get_all_objects"), 2);
    EXPECT_EQ(Llamadas("get_property_sets"), LlamadasDeUnaPasada("get_property_sets"));
    EXPECT_EQ(Llamadas("get_properties"), LlamadasDeUnaPasada("get_properties"));
    EXPECT_EQ(Llamadas("get_volume"), 40);
    EXPECT_TRUE(enMarcha);
    ASSERT_FALSE(avance.isEmpty());
    EXPECT_EQ(avance.last()[0].toInt(), 100);
    for (qsizetype i = 1; i < avance.size(); ++i)
        EXPECT_LT(avance[i - 1][0].toInt(), avance[i][0].toInt());
    EXPECT_FALSE(barra.isVisible());
    EXPECT_TRUE(asistente->RecargarMedicionesButton->isEnabled());
    EXPECT_FALSE(asistente->Ocupado);
    EXPECT_EQ(Celda(ColEntidadesIFC, 1), QStringLiteral("20"));
}

struct CasoSeleccion {
    const char* caso;
    bool semitransparencia;
    viewer::VisibleType otros;
};

// The viewer shows the row's elements over the others hidden or seen through; a reload asked
// for meanwhile does nothing.
TEST_F(PaginaMediciones, ChoosingARowShowsItsElementsInTheViewer) {
    Elemento(100, u"L1");
    Elemento(101, u"L2");
    Elemento(102, u"L1");
    SinRelaciones();
    Relacion("L2");
    Relacion("L1");
    Muestra();
    const CasoSeleccion casos[] = {{"hidden", false, viewer::Hidden},
                                   {"see-through", true, viewer::SeeThrough}};
    for (const CasoSeleccion& caso : casos) {
        SCOPED_TRACE(caso.caso);
        asistente->SemitransparenciaCheckBox->setChecked(caso.semitransparencia);
        griddriver::click(Rejilla(), ColResumen, 1);
        modelo.visibilityCalls.clear();
        modelo.invalidateCount = 0;
        modelo.onCall = [this](const testviewer::Call& llamada) {
            if (llamada.function == "invalidate")
                Recarga();
        };
        modelo.calls.clear();
        griddriver::click(Rejilla(), ColBC3, 2);
        modelo.onCall = nullptr;

        ASSERT_EQ(modelo.visibilityCalls.size(), 2);
        EXPECT_EQ(modelo.visibilityCalls[0].ids, modelo.allIds());
        EXPECT_EQ(modelo.visibilityCalls[0].state, caso.otros);
        EXPECT_EQ(modelo.visibilityCalls[1].ids, (QList<viewer::ObjectId>{100, 102}));
        EXPECT_EQ(modelo.visibilityCalls[1].state, viewer::Shown);
        EXPECT_EQ(modelo.invalidateCount, 1);
        EXPECT_EQ(Llamadas("get_volume"), 0) << "no reload inside the selection";
    }
}

// A click on a row while the reload runs leaves the viewer as it was.
TEST_F(PaginaMediciones, AClickDuringTheReloadChangesNothingInTheViewer) {
    Elemento(100, u"L1", 1, 1);
    SinRelaciones();
    Relacion("L1");
    Relacion("L2");
    Muestra();
    modelo.onCall = [this](const testviewer::Call& llamada) {
        if (llamada.function == "get_volume")
            griddriver::click(Rejilla(), ColBC3, 2);
    };
    Recarga();
    EXPECT_TRUE(modelo.visibilityCalls.isEmpty());
    EXPECT_EQ(Celda(ColMedicionIFC, 1), QStringLiteral("1"));
}

// A typed "M Usu" gives the weight with the density and reaches the relation at once; a typed
// density gives it with "M IFC", whatever "M Usu" holds, and waits for the read back. Rows hidden
// above change nothing of it. The next fill shows the relation's own weight again.
TEST_F(PaginaMediciones, TypingAQuantityOrADensityWritesTheWeightIntoItsRow) {
    SinRelaciones();
    Relacion(QString(), QStringLiteral("01 | 01.01 | X")).MedicionIFC = 100;
    TCasaCapitulo& usuario = Relacion("L1");
    usuario.Densidad = 7850;
    usuario.MedicionIFC = 0.5F;
    TCasaCapitulo& densidad = Relacion("L2");
    densidad.MedicionIFC = 2;
    densidad.MedicionUsuario = 3;
    Muestra();

    Escribe(ColMedicionUsuario, 2, QStringLiteral("2.5"));
    Escribe(ColDensidad, 3, QStringLiteral("7850"));
    EXPECT_EQ(RejillasDePrueba::Columna(Rejilla(), ColPesoKg),
              (QStringList{QStringLiteral("0"), QStringLiteral("19625.00"), QStringLiteral("15700.00")}));
    EXPECT_EQ(usuario.MedicionUsuario, 2.5F);
    EXPECT_EQ(densidad.Densidad, 0.0F);

    asistente->Pasa_Rejilla_Mediciones_TodosCasaCapitulo();
    Muestra();
    EXPECT_EQ(RejillasDePrueba::Columna(Rejilla(), ColPesoKg),
              (QStringList{QStringLiteral("0"), QStringLiteral("3925"), QStringLiteral("15700")}));
}

// The button first makes its row current, so the viewer shows the row's elements, then copies
// the measurement into "M Usu" alone: no weight, no user quantity until the read back. A
// measurement of 0 leaves "M Usu" as it is; neither a fill nor a reload counts as the user's edit.
TEST_F(PaginaMediciones, CopyingTheViewersMeasurementWritesOnlyMUsu) {
    Elemento(100, u"L2", 1, 1);
    SinRelaciones();
    Relacion("L1").Densidad = 2;
    TCasaCapitulo& casa = Relacion("L2");
    casa.Densidad = 3;
    casa.MedicionUsuario = 4;
    Muestra();
    Recarga();

    modelo.measure = 2;
    ASSERT_TRUE(griddriver::pressButton(Rejilla(), ColMedir, 2));
    EXPECT_EQ(Celda(ColMedicionUsuario, 2), QStringLiteral("2.0"));
    EXPECT_EQ(Celda(ColPesoKg, 2), QStringLiteral("0"));
    EXPECT_EQ(casa.MedicionUsuario, 4.0F);
    ASSERT_EQ(modelo.visibilityCalls.size(), 2);
    EXPECT_EQ(modelo.visibilityCalls[1].ids, QList<viewer::ObjectId>{100});

    modelo.measure = 0;
    ASSERT_TRUE(griddriver::pressButton(Rejilla(), ColMedir, 1));
    EXPECT_EQ(Celda(ColMedicionUsuario, 1), QStringLiteral("0"));
    asistente->Pasa_Rejilla_Mediciones_TodosCasaCapitulo();
    EXPECT_EQ(casa.MedicionUsuario, 2.0F);
    EXPECT_EQ(Casa(0).MedicionUsuario, 0.0F);
}

// With one row on show "Grabar" saves what was typed into it, "TRUE" in "Aprobado" as ticked,
// and fills the relation grid again.
TEST_F(PaginaMediciones, GrabarWritesTheOneShownRowToTheWorkFile) {
    SinRelaciones();
    Relacion(QStringLiteral("01 | 01.01 | L2"), QString());
    Relacion("L1");
    Muestra();
    Escribe(ColMedicionUsuario, 2, QStringLiteral("1.25"));
    Escribe(ColDensidad, 2, QStringLiteral("2400"));
    Rejilla().setCell(ColAprobado, 2, QStringLiteral("TRUE"));
    asistente->GrabarButton->click();

    EXPECT_TRUE(mensajes.messagesShown.isEmpty());
    TEstructuraCompletaCasaCapitulo guardado;
    ASSERT_EQ(guardado.LeeFicheroFIE(Trabajo()), TLecturaFIE::Leido);
    ASSERT_EQ(guardado.TodosCasaCapitulo.DaTotal(), 2);
    const TCasaCapitulo& fila = *guardado.TodosCasaCapitulo.DaCasaCapituloPosicion(1);
    EXPECT_EQ(fila.MedicionUsuario, 1.25F);
    EXPECT_EQ(fila.Densidad, 2400.0F);
    EXPECT_TRUE(fila.Aprobado);
    EXPECT_EQ(asistente->Rejilla_Casar->cell(ColDensidad, 2), QStringLiteral("2400"));
}

// A typed number enters the relation as single precision holds it; one beyond that range is 0 in
// its cell, the weight, the relation and the work file alike, never infinite.
TEST_F(PaginaMediciones, ATypedNumberBeyondSinglePrecisionIsZeroInRowRelationAndFile) {
    struct Caso {
        int columna;
        const char* tecleado;
        const char* celda;
        float medicionUsuario;
        float densidad;
    };
    const Caso casos[] = {
        {ColMedicionUsuario, "1e39", "0", 0, 0.5F},
        {ColMedicionUsuario, "-3.5e38", "0", 0, 0.5F},
        {ColMedicionUsuario, "3e38", "3e38", 3e38F, 0.5F},
        {ColDensidad, "1e39", "0", 5, 0},
        {ColDensidad, "2.5", "2.5", 5, 2.5F},
    };
    for (const Caso& caso : casos) {
        SinRelaciones();
        TCasaCapitulo& casa = Relacion("L1");
        casa.MedicionIFC = 4;
        casa.MedicionUsuario = 5;
        casa.Densidad = 0.5F;
        Muestra();
        Escribe(caso.columna, 1, QString::fromLatin1(caso.tecleado));
        EXPECT_EQ(Rejilla().cell(caso.columna, 1), QString::fromLatin1(caso.celda)) << caso.tecleado;
        EXPECT_FALSE(Rejilla().cell(ColPesoKg, 1).contains(u'N', Qt::CaseInsensitive)) << caso.tecleado;
        asistente->GrabarButton->click();

        TEstructuraCompletaCasaCapitulo guardado;
        ASSERT_EQ(guardado.LeeFicheroFIE(Trabajo()), TLecturaFIE::Leido);
        const TCasaCapitulo& leida = *guardado.TodosCasaCapitulo.DaCasaCapituloPosicion(0);
        EXPECT_EQ(leida.MedicionUsuario, caso.medicionUsuario) << caso.tecleado;
        EXPECT_EQ(leida.Densidad, caso.densidad) << caso.tecleado;
        QFile fichero(Trabajo());
        ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
        // The budget's path, in a folder of random name, may itself spell "inf" or "nan"; whatever
        // its encoding, its line is left out.
        for (const QByteArray& linea : fichero.readAll().toUpper().split('\n')) {
            if (!linea.startsWith("NOMBREFICHEROBC3,")) {
                EXPECT_FALSE(linea.contains("INF") || linea.contains("NAN"))
                    << caso.tecleado << linea.constData();
            }
        }
    }
}

// "Grabar" said nothing when the work file could not be written, and a small work file, one that
// the file's buffer holds whole, was cut short in silence.
TEST_F(PaginaMediciones, AGrabarThatCannotWriteSaysSoAndKeepsTheOldWorkFile) {
    struct Caso {
        const char* caso;
        bool foto;
        rlim_t limite;
    };
    const Caso casos[] = {{"small", false, 64}, {"with a photo", true, 16 * 1024}};
    QFile fichero(Trabajo());
    ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
    const QByteArray anterior = fichero.readAll();
    fichero.close();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caso);
        mensajes.messagesShown.clear();
        SinRelaciones();
        if (caso.foto)
            Relacion("L1").Imagen.Picture.setGraphic(
                platform::GraphicClass::Bitmap, RejillasDePrueba::Foto(qRgb(255, 0, 0)).scaled(300, 200));
        else
            Relacion("L1");
        Muestra();
        const QDir carpeta = QFileInfo(Trabajo()).dir();
        const QStringList antes = carpeta.entryList(QDir::Files | QDir::Hidden);
        {
            const ScopedFileSizeLimit limite(caso.limite);
            ASSERT_TRUE(limite.active());
            asistente->GrabarButton->click();
        }
        EXPECT_EQ(mensajes.messagesShown,
                  QStringList{QStringLiteral("No se pudo grabar el fichero de trabajo :") + Trabajo()});
        ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
        EXPECT_EQ(fichero.readAll(), anterior);
        fichero.close();
        EXPECT_EQ(carpeta.entryList(QDir::Files | QDir::Hidden), antes);
    }
}

// The plug-in unloaded while a typed quantity was still in its editor: the editor handed its text
// over to a wizard whose document was already freed, and the viewer went down with it.
TEST_F(PaginaMediciones, AnEditorLeftOpenWhenTheWizardGoesBreaksNothing) {
    SinRelaciones();
    Relacion("L1");
    Muestra();
    griddriver::doubleClick(Rejilla(), ColMedicionUsuario, 1);
    auto* editor = Rejilla().cellArea()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("5"));

    asistente.reset();

    EXPECT_TRUE(mensajes.messagesShown.isEmpty());
}

// An error in either half, or in a selection, is shown and ends it; the page is then as usable
// as before: not busy, the button enabled, the bar gone, the grid drawing and reporting again.
TEST_F(PaginaMediciones, AnErrorEndsTheReloadOrTheSelectionAndThePageStaysUsable) {
    Elemento(100, u"L1", 1, 1);
    SinRelaciones();
    Relacion("L1").MedicionBC3 = 6;
    Relacion("L2");
    Muestra();
    const auto usable = [this] {
        EXPECT_FALSE(asistente->Ocupado);
        EXPECT_TRUE(asistente->RecargarMedicionesButton->isEnabled());
        EXPECT_FALSE(asistente->TMSFNCProgressBar->isVisible());
        EXPECT_TRUE(Rejilla().cellArea()->updatesEnabled());
    };

    FallaEn("get_volume");
    Recarga();
    EXPECT_EQ(mensajes.messagesShown, QStringList{QStringLiteral("el visor no responde")});
    usable();

    FallaEn("set_visible_many");
    griddriver::click(Rejilla(), ColBC3, 2);
    EXPECT_EQ(mensajes.messagesShown.size(), 2);
    usable();

    modelo.onCall = nullptr;
    QFile::remove(Ruta(QStringLiteral("obra.bc3")));
    Recarga();
    EXPECT_EQ(mensajes.messagesShown.last(), QStringLiteral("No se pudo leer el fichero de presupuesto :") +
                                                 Ruta(QStringLiteral("obra.bc3")));
    EXPECT_EQ(Celda(ColMedicionIFC, 1), QStringLiteral("1")) << "the model half was done";
    EXPECT_EQ(Celda(ColMedicionBC3, 1), QStringLiteral("6")) << "the budget figures stay";
    usable();

    modelo.visibilityCalls.clear();
    griddriver::click(Rejilla(), ColBC3, 1);
    EXPECT_EQ(modelo.visibilityCalls.size(), 2);
}

TEST_F(PaginaMediciones, TheLinesPanelShowsANodesMeasurementLines) {
    Recarga();
    TCasaEstructuraCapitulos casa;
    casa = QStringLiteral("01 | 01.01 | L1");
    const TNodo* l1 = LocalizaPartida(*asistente->Medicion, casa);
    ASSERT_NE(l1, nullptr);
    asistente->PasaMedicionesRejilla(*l1);
    const platform::Grid& medidas = *asistente->MedidasGrid;
    ASSERT_EQ(medidas.rowCount(), 3);
    QStringList lineas;
    for (int fila = 1; fila < 3; ++fila) {
        QStringList celdas;
        for (int columna = 1; columna < 7; ++columna)
            celdas.append(medidas.cell(columna, fila));
        lineas.append(celdas.join(u'/'));
    }
    EXPECT_EQ(lineas,
              (QStringList{QStringLiteral("A/1.00/2.00/3.00//6.00"), QStringLiteral("B/2.00/1.00///2.00")}));
    EXPECT_EQ(medidas.cell(1, 0), QStringLiteral("Comentario"));
}

} // namespace
