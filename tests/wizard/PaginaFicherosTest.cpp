#include "tests/wizard/AsistenteDePrueba.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTextDocument>
#include <QToolButton>
#include <utility>

namespace {

const QString kSinFichero = QStringLiteral("----------------------------");

int Llamadas(const testviewer::Model& modelo, const char* funcion) {
    int total = 0;
    for (const testviewer::Call& llamada : modelo.calls)
        total += llamada.function == funcion ? 1 : 0;
    return total;
}

QString Sitio(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The widget that the tab key moves to from `control`.
QWidget* SiguienteConTabulador(QWidget* control) {
    QWidget* siguiente = control->nextInFocusChain();
    while (!(siguiente->focusPolicy() & Qt::TabFocus))
        siguiente = siguiente->nextInFocusChain();
    return siguiente;
}

using PaginaFicheros = AsistenteDePrueba;

TEST_F(PaginaFicheros, TheControlsOfPagesZeroAndOneStandWhereTheUserExpectsThem) {
    TMensurix_Wizard_Formulario& a = Crea(false);
    struct Caso {
        QWidget* control;
        QRect sitio; // an empty size is not checked
    };
    const Caso casos[] = {
        {a.SeleccionFicheroBC3AdvFileNameEdit, {248, 128, 481, 21}},
        {a.FicheroIFCLabel, {248, 200, 0, 0}},
        {a.NombreFicheroFIELabel, {248, 240, 0, 0}},
        {a.RecargarButton, {128, 286, 121, 25}},
        {a.CapituloComboBox, {136, 56, 361, 0}},
        {a.SubCapituloComboBox, {136, 104, 361, 0}},
        {a.UnidadObraComboBox, {136, 152, 361, 0}},
        {a.IgnorarCapituloCheckBox, {536, 56, 0, 0}},
        {a.IgnorarSubCapituloCheckBox, {536, 106, 0, 0}},
        {a.IgnorarUnidadObraCheckBox, {536, 154, 0, 0}},
    };
    for (const Caso& caso : casos) {
        const QRect real = caso.control->geometry();
        const QSize medida(caso.sitio.width() > 0 ? real.width() : 0,
                           caso.sitio.height() > 0 ? real.height() : 0);
        EXPECT_EQ(Sitio(QRect(real.topLeft(), medida)), Sitio(caso.sitio))
            << caso.control->metaObject()->className();
    }
    EXPECT_EQ(a.SeleccionFicheroBC3AdvFileNameEdit->filter(), QStringLiteral("Archivos BC3|*.BC3"));
    EXPECT_EQ(a.SeleccionFicheroBC3AdvFileNameEdit->defaultExtension(), QStringLiteral("BC3"));
    EXPECT_TRUE(a.SacaFotoButton->isHidden());
    EXPECT_TRUE(a.NumeroElementosButton->isHidden());
    EXPECT_EQ(a.NumeroElementosButton->text(), QStringLiteral("NumeroElementosConCodigoMedicion"));
    EXPECT_TRUE(a.IgnorarUnidadObraCheckBox->isHidden());
    for (QComboBox* lista : {a.CapituloComboBox, a.SubCapituloComboBox, a.UnidadObraComboBox}) {
        EXPECT_FALSE(lista->isEditable());
        EXPECT_EQ(lista->maxVisibleItems(), 20);
    }
    // The tab order runs list, box, list, box, list, box.
    QList<QWidget*> orden{a.CapituloComboBox};
    for (int i = 0; i < 4; ++i)
        orden.append(SiguienteConTabulador(orden.last()));
    EXPECT_EQ(orden, (QList<QWidget*>{a.CapituloComboBox, a.IgnorarCapituloCheckBox, a.SubCapituloComboBox,
                                      a.IgnorarSubCapituloCheckBox, a.UnidadObraComboBox}));
}

TEST_F(PaginaFicheros, WithoutAModelNothingIsKnownAndSiguienteStays) {
    EscribePresupuesto();
    TMensurix_Wizard_Formulario& a = Crea(false);
    EXPECT_EQ(a.FicheroIFCLabel->text(), kSinFichero);
    EXPECT_EQ(a.NombreFicheroFIELabel->text(), kSinFichero);
    EXPECT_FALSE(a.RecargarButton->isEnabled());
    EXPECT_FALSE(a.PaginaDefinicionFicheros());
    Siguiente();
    EXPECT_EQ(Pagina(), 0);
    EXPECT_TRUE(a.SeleccionFicheroBC3AdvFileNameEdit->text().isEmpty());
    EXPECT_TRUE(mensajes.messagesShown.isEmpty());
}

TEST_F(PaginaFicheros, AWorkFileNamingAnExistingBudgetFillsTheBoxAndLetsSiguienteOn) {
    const QString presupuesto = EscribePresupuesto();
    EscribeTrabajo(presupuesto, 2);
    TMensurix_Wizard_Formulario& a = Crea();

    EXPECT_EQ(a.FicheroIFCLabel->text(), Modelo());
    EXPECT_EQ(a.NombreFicheroFIELabel->text(), Trabajo());
    EXPECT_EQ(a.SeleccionFicheroBC3AdvFileNameEdit->text(), presupuesto);
    EXPECT_TRUE(a.RecargarButton->isEnabled());
    EXPECT_EQ(Documento().TodosCasaCapitulo.DaTotal(), 2);
    EXPECT_EQ(Documento().NombresPropiedades.UnidadObra, QStringLiteral("Partida"));
    Siguiente();
    EXPECT_EQ(Pagina(), 1);
    EXPECT_TRUE(mensajes.messagesShown.isEmpty());
}

// Every edit of the box runs the check; a file that is not there stops "Siguiente" and
// "Recargar" but leaves the document's own budget file alone.
TEST_F(PaginaFicheros, TheBoxDecidesWhichBudgetFileIsUsed) {
    const QString presupuesto = EscribePresupuesto();
    const QString otro = EscribePresupuesto(QStringLiteral("otro.BC3"));
    EscribeTrabajo(presupuesto);
    TMensurix_Wizard_Formulario& a = Crea();

    const int antes = Llamadas(modelo, "get_loaded_ifc_files_count");
    const QString falta = Ruta(QStringLiteral("falta.bc3"));
    Teclea(falta);
    EXPECT_EQ(Llamadas(modelo, "get_loaded_ifc_files_count"), antes + falta.size());
    EXPECT_FALSE(a.RecargarButton->isEnabled());
    EXPECT_EQ(Documento().NombreFicheroBC3, presupuesto);
    Siguiente();
    EXPECT_EQ(Pagina(), 0);

    // A folder is no budget file.
    Teclea(carpeta.path());
    EXPECT_FALSE(a.RecargarButton->isEnabled());

    // A file chosen in the dialog becomes the document's budget file at once.
    mensajes.openFileAnswer = otro;
    a.SeleccionFicheroBC3AdvFileNameEdit->browseButton()->click();
    EXPECT_TRUE(a.RecargarButton->isEnabled());
    EXPECT_EQ(Documento().NombreFicheroBC3, otro);
    Siguiente();
    EXPECT_EQ(Pagina(), 1);
}

TEST_F(PaginaFicheros, AnotherModelWithoutAWorkFileKeepsTheRelationsForItsOwnWorkFile) {
    EscribeTrabajo(EscribePresupuesto(), 2);
    TMensurix_Wizard_Formulario& a = Crea();
    const QString otro = Ruta(QStringLiteral("nave.v2.ifc"));
    modelo.loadedFiles = {Modelo(), otro};
    a.PaginaDefinicionFicheros();
    EXPECT_EQ(a.FicheroIFCLabel->text(), otro);
    EXPECT_EQ(a.NombreFicheroFIELabel->text(), Ruta(QStringLiteral("nave.v2.FIE")));
    EXPECT_EQ(Documento().TodosCasaCapitulo.DaTotal(), 2);

    // With every model closed, the wizard stays with the last one.
    modelo.loadedFiles.clear();
    a.PaginaDefinicionFicheros();
    EXPECT_EQ(a.FicheroIFCLabel->text(), otro);
    ASSERT_TRUE(a.GrabaFicheroFIE());
    EXPECT_TRUE(QFileInfo(Ruta(QStringLiteral("nave.v2.FIE"))).isFile());
}

// A label on rich text showed "h<b>NEGRITA &amp; x.ifc" as "hNEGRITA & x.ifc" with a bold word: not the
// file the wizard reads and writes.
TEST_F(PaginaFicheros, ThePathLabelsShowTheNamesAsTheyAre) {
    TMensurix_Wizard_Formulario& a = Crea(false);
    const QString marcado = Ruta(QStringLiteral("h<b>NEGRITA &amp; x.ifc"));
    ASSERT_TRUE(Qt::mightBeRichText(marcado));
    modelo.loadedFiles = {marcado};
    a.PaginaDefinicionFicheros();
    const QString trabajo = Ruta(QStringLiteral("h<b>NEGRITA &amp; x.FIE"));
    const QList<std::pair<QLabel*, QString>> etiquetas{{a.FicheroIFCLabel, marcado},
                                                       {a.NombreFicheroFIELabel, trabajo}};
    for (const auto& [etiqueta, ruta] : etiquetas) {
        EXPECT_EQ(etiqueta->text(), ruta);
        EXPECT_EQ(etiqueta->textFormat(), Qt::PlainText) << ruta.toStdString();
    }
}

// A work file there but unreadable looked like none at all, and the next save replaced
// relations that no one had seen.
TEST_F(PaginaFicheros, AnUnreadableWorkFileIsSaidOnceAndNeverWrittenOver) {
    EscribePresupuesto();
    // Reading /proc/self/mem from its start fails with an I/O error, whoever runs the test.
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), Trabajo()));
    TMensurix_Wizard_Formulario& a = Crea();
    EXPECT_EQ(mensajes.messagesShown,
              QStringList{QStringLiteral("No se pudo leer el fichero de trabajo :") + Trabajo()});
    Teclea(Ruta(QStringLiteral("obra.bc3")));
    EXPECT_EQ(mensajes.messagesShown.size(), 1);

    EXPECT_FALSE(a.GrabaFicheroFIE());
    EXPECT_EQ(mensajes.messagesShown.last(),
              QStringLiteral("No se graba el fichero de trabajo porque no se pudo leer :") + Trabajo());
    EXPECT_EQ(QFileInfo(Trabajo()).symLinkTarget(), QStringLiteral("/proc/self/mem"));

    // Once it reads again, it is read and may be written.
    ASSERT_TRUE(QFile::remove(Trabajo()));
    EscribeTrabajo(Ruta(QStringLiteral("obra.bc3")), 1);
    a.PaginaDefinicionFicheros();
    EXPECT_EQ(Documento().TodosCasaCapitulo.DaTotal(), 1);
    EXPECT_TRUE(a.GrabaFicheroFIE());
    EXPECT_EQ(mensajes.messagesShown.size(), 2);
}

// Keys that the reader does not know are no reason to keep the file: it was read.
TEST_F(PaginaFicheros, AWorkFileWithUnknownKeysIsReadAndMayBeWritten) {
    const QString presupuesto = EscribePresupuesto();
    EscribeFichero(QStringLiteral("edificio.FIE"),
                   "CABECERA\r\nNOMBREFICHEROBC3," + QFile::encodeName(presupuesto) +
                       "\r\nFIN\r\nCASACAPITULO\n   UNIDADOBRABC3,E01\n   NUEVA,1\nFIN\r\n");
    TMensurix_Wizard_Formulario& a = Crea();
    EXPECT_EQ(Relaciones(), QStringList{QStringLiteral("|  | E01 / ")});
    EXPECT_TRUE(a.GrabaFicheroFIE());
    EXPECT_TRUE(mensajes.messagesShown.isEmpty());
}

// The document as the work file would keep it, and its error list.
QStringList Describe(const TEstructuraCompletaCasaCapitulo& documento) {
    QStringList lineas;
    documento.ExportaLista(lineas);
    return lineas << documento.Errores;
}

QList<const TCasaCapitulo*> Objetos(const TTodosCasaCapitulo& casas) {
    QList<const TCasaCapitulo*> objetos;
    for (int i = 0; i < casas.DaTotal(); ++i)
        objetos.append(casas.DaCasaCapituloPosicion(i));
    return objetos;
}

// The check runs at every keystroke in the budget box, and a job's work file runs to hundreds of
// megabytes: one that has not changed is read once. Every check still leaves the document as a
// reading would, the user's edits since given way to the file, and adds the reading's messages.
TEST_F(PaginaFicheros, EveryCheckGivesTheDocumentWhatAReadingOfTheWorkFileGives) {
    const QString presupuesto = EscribePresupuesto();
    const QString otro = EscribePresupuesto(QStringLiteral("otro.bc3"));
    const QByteArray cuerpo = "CAPITULOS\n   UNIDADOBRA,Partida\nFIN\r\n"
                              "CASACAPITULO\n   UNIDADOBRABC3,E01\n   RARO,1\nFIN\r\n"
                              "CASACAPITULO\n   UNIDADOBRAIFC,E09\nFIN\r\n";
    struct Caso {
        const char* que;
        QByteArray fichero;
    };
    const Caso casos[] = {
        {"a work file that names its budget",
         "CABECERA\r\nNOMBREFICHEROBC3," + QFile::encodeName(presupuesto) + "\r\nFIN\r\n" + cuerpo},
        {"a work file without a header, which leaves the budget file name alone", cuerpo},
    };
    for (const Caso& caso : casos) {
        // The same keystrokes and edits, once with the file touched between checks and once without.
        QList<QStringList> descripciones;
        for (const bool cambia : {false, true}) {
            EscribeFichero(QStringLiteral("edificio.FIE"), caso.fichero);
            mensajes.messagesShown.clear();
            TMensurix_Wizard_Formulario& a = Crea();
            Teclea(otro);
            const QList<const TCasaCapitulo*> leidas = Objetos(Documento().TodosCasaCapitulo);
            for (const QString& caja : {presupuesto, Ruta(QStringLiteral("falta.bc3"))}) {
                // A re-pairing and an edit of the box that the next check undoes or redoes.
                a.EstructuraCompleta->TodosCasaCapitulo.DaCasaCapituloPosicion(1)
                    ->CasaEstructuraCapitulosIFC = QStringLiteral("01 | 01.01 | E01");
                a.EstructuraCompleta->TodosCasaCapitulo.AnadeCasaCapitulo();
                a.EstructuraCompleta->NombresPropiedades.Capitulo = QStringLiteral("Notas");
                if (cambia)
                    EscribeFichero(QStringLiteral("edificio.FIE"), caso.fichero);
                Teclea(caja);
            }
            EXPECT_EQ(Objetos(Documento().TodosCasaCapitulo) == leidas, !cambia) << caso.que;
            const QStringList& errores = Documento().Errores;
            ASSERT_FALSE(errores.isEmpty()) << caso.que;
            if (!cambia) {
                EXPECT_EQ(errores.front().constData(), errores.back().constData())
                    << caso.que << ": the messages of one reading, shared";
            }
            EXPECT_TRUE(mensajes.messagesShown.isEmpty()) << caso.que;
            descripciones.append(Describe(Documento()));
        }
        EXPECT_EQ(descripciones[0], descripciones[1]) << caso.que;
    }
}

// A file that changed since the check read it is read anew.
TEST_F(PaginaFicheros, AWorkFileThatChangedIsReadAnew) {
    const QString presupuesto = EscribePresupuesto();
    EscribeTrabajo(presupuesto, 2);
    TMensurix_Wizard_Formulario& a = Crea();
    EXPECT_EQ(Documento().TodosCasaCapitulo.DaTotal(), 2);
    EscribeTrabajo(presupuesto, 3);
    a.PaginaDefinicionFicheros();
    EXPECT_EQ(Documento().TodosCasaCapitulo.DaTotal(), 3);
    ASSERT_TRUE(QFile::remove(Trabajo()));
    a.PaginaDefinicionFicheros();
    EXPECT_EQ(Documento().TodosCasaCapitulo.DaTotal(), 3) << "no work file: the document stays";
    EscribeTrabajo(presupuesto, 1);
    a.PaginaDefinicionFicheros();
    EXPECT_EQ(Documento().TodosCasaCapitulo.DaTotal(), 1);
}

// A photo of the work file that reads as no picture was dropped without a word, and the next save
// erased it. It is kept and written back as it came, and the user is told once which relations'
// photos could not be read.
TEST_F(PaginaFicheros, APhotoThatIsNoPictureIsToldOnceAndWrittenBackAsItCame) {
    const QString presupuesto = EscribePresupuesto();
    TEstructuraCompletaCasaCapitulo documento;
    documento.NombreFicheroBC3 = presupuesto;
    documento.NombresPropiedades = Codigos();
    const QString danadas[] = {QStringLiteral("QUFaAAAAAAAA"), QStringLiteral("bm8gZXMgdW5hIGltYWdlbg==")};
    for (const char* codigo : {"E01", "E09"}) {
        TCasaCapitulo& casa = *documento.TodosCasaCapitulo.AnadeCasaCapitulo();
        casa.CasaEstructuraCapitulosBC3 = QStringLiteral("01 | 01.01 | ") + QLatin1String(codigo);
        casa.CasaEstructuraCapitulosIFC = casa.CasaEstructuraCapitulosBC3;
    }
    documento.TodosCasaCapitulo.DaCasaCapituloPosicion(0)->Imagen.LeeTextoFoto(danadas[0]);
    documento.TodosCasaCapitulo.DaCasaCapituloPosicion(1)->Imagen.LeeTextoFoto(danadas[1]);
    documento.TodosCasaCapitulo.DaCasaCapituloPosicion(1)->Numero = 7;
    ASSERT_TRUE(documento.Exporta(Trabajo()));
    const auto fotos = [this] {
        QFile fichero(Trabajo());
        EXPECT_TRUE(fichero.open(QIODevice::ReadOnly));
        QByteArrayList lineas;
        for (const QByteArray& linea : fichero.readAll().split('\n')) {
            if (linea.startsWith("   IMAGEN,"))
                lineas.append(linea);
        }
        return lineas;
    };
    const QByteArrayList escritas = fotos();
    ASSERT_EQ(escritas.size(), 2);

    TMensurix_Wizard_Formulario& a = Crea();
    const QStringList aviso{
        QStringLiteral("No se pudieron leer las fotos de las relaciones de las lineas 1 y 7; "
                       "quedan sin cambios en el fichero de trabajo :") +
        Trabajo()};
    EXPECT_EQ(mensajes.messagesShown, aviso);
    Teclea(presupuesto);
    a.PaginaDefinicionFicheros();
    EXPECT_EQ(mensajes.messagesShown, aviso) << "told once";

    // Through pages 2 and 3 and their grids, then "Grabar".
    Siguiente();
    Siguiente();
    Siguiente();
    ASSERT_EQ(Pagina(), 3);
    a.GrabarButton->click();
    EXPECT_EQ(fotos(), escritas);
    a.PaginaDefinicionFicheros();
    EXPECT_EQ(mensajes.messagesShown, aviso) << "the file saved still holds them: not told again";
}

TEST_F(PaginaFicheros, TheMessageNamesAtMostTwentyLinesOfPhotosThatCouldNotBeRead) {
    EscribePresupuesto();
    TEstructuraCompletaCasaCapitulo documento;
    for (int i = 0; i < 23; ++i) {
        TCasaCapitulo& casa = *documento.TodosCasaCapitulo.AnadeCasaCapitulo();
        casa.CasaEstructuraCapitulosBC3.UnidadObra = "P" + QByteArray::number(i);
        if (i != 1)
            casa.Imagen.LeeTextoFoto(QStringLiteral("bm8="));
    }
    ASSERT_TRUE(documento.Exporta(Trabajo()));
    Crea();
    ASSERT_EQ(mensajes.messagesShown.size(), 1);
    EXPECT_EQ(
        mensajes.messagesShown[0],
        QStringLiteral("No se pudieron leer las fotos de las relaciones de las lineas 1, 3, 4, 5, 6, 7, "
                       "8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21 y otras 2; quedan sin "
                       "cambios en el fichero de trabajo :") +
            Trabajo());
}

using PaginaParametros = AsistenteDePrueba;

QStringList Elementos(const QComboBox* lista) {
    QStringList elementos;
    for (int i = 0; i < lista->count(); ++i)
        elementos.append(lista->itemText(i));
    return elementos;
}

TEST_F(PaginaParametros, TheListsOfferEachTextPropertyOnceAndSelectTheDocumentsChoice) {
    const QString presupuesto = EscribePresupuesto();
    TEstructuraCompletaCasaCapitulo documento;
    documento.NombreFicheroBC3 = presupuesto;
    documento.NombresPropiedades.Capitulo = QStringLiteral("capitulo");  // found whatever its case
    documento.NombresPropiedades.SubCapitulo = QStringLiteral("Falta");  // the model lacks it
    documento.NombresPropiedades.UnidadObra = QStringLiteral("Partida"); // there, but ignored
    documento.NombresPropiedades.IgnoraUnidadObra = true;
    ASSERT_TRUE(documento.Exporta(Trabajo()));
    TMensurix_Wizard_Formulario& a = Crea();
    Siguiente();
    ASSERT_EQ(Pagina(), 1);

    // "Notas" and "NOTAS" differ in letter case only; the number "Peso" is no text.
    for (QComboBox* lista : {a.CapituloComboBox, a.SubCapituloComboBox, a.UnidadObraComboBox}) {
        const QStringList elementos = Elementos(lista);
        ASSERT_EQ(elementos.size(), 4);
        EXPECT_EQ(elementos[0], QStringLiteral("Capitulo"));
        EXPECT_EQ(elementos[1].compare(QStringLiteral("notas"), Qt::CaseInsensitive), 0);
        EXPECT_EQ(elementos.mid(2), (QStringList{QStringLiteral("Partida"), QStringLiteral("Subcapitulo")}));
    }
    EXPECT_EQ(a.CapituloComboBox->currentIndex(), 0);
    EXPECT_EQ(a.SubCapituloComboBox->currentIndex(), -1);
    EXPECT_EQ(a.UnidadObraComboBox->currentIndex(), -1);
    EXPECT_FALSE(a.IgnorarCapituloCheckBox->isChecked());
    EXPECT_FALSE(a.IgnorarSubCapituloCheckBox->isChecked());
    EXPECT_TRUE(a.IgnorarUnidadObraCheckBox->isChecked());

    // Coming back replaces the items rather than adding to them.
    Anterior();
    Siguiente();
    EXPECT_EQ(a.CapituloComboBox->count(), 4);
}

// The platform's style opened these lists as a menu as tall as the screen: 47 of a real model's 416
// property names at once, whatever count the list was given.
TEST_F(PaginaParametros, TheListsShowTwentyItemsAtOnce) {
    testviewer::PropertySet& muchas = modelo.addChild(2, 13, "IfcColumn").element().addPropertySet(u"Muchas");
    for (int i = 0; i < 60; ++i)
        muchas.text(QStringLiteral("Propiedad %1").arg(i, 2, 10, QLatin1Char('0')), u"x");
    EscribeTrabajo(EscribePresupuesto());
    TMensurix_Wizard_Formulario& a = Crea();
    a.show();
    Siguiente();
    ASSERT_EQ(Pagina(), 1);
    for (QComboBox* lista : {a.CapituloComboBox, a.SubCapituloComboBox, a.UnidadObraComboBox}) {
        ASSERT_EQ(lista->count(), 64);
        lista->showPopup();
        const QAbstractItemView* vista = lista->view();
        ASSERT_TRUE(vista->isVisible());
        // The rows the popup shows whole, and those it shows at all.
        const QRect area = vista->viewport()->rect();
        int enteras = 0;
        int vistas = 0;
        for (int fila = 0; fila < lista->count(); ++fila) {
            const QRect sitio = vista->visualRect(lista->model()->index(fila, 0));
            enteras += area.contains(sitio) ? 1 : 0;
            vistas += area.intersects(sitio) ? 1 : 0;
        }
        EXPECT_EQ(enteras, 20) << lista->currentText().toStdString();
        EXPECT_EQ(vistas, 20) << lista->currentText().toStdString();
        lista->hidePopup();
    }
}

TEST_F(PaginaParametros, SiguienteNeedsAWorkUnitPropertyAndForTheOtherLevelsAPropertyOrIgnorar) {
    struct Caso {
        const char* nombre;
        int capitulo, subCapitulo, unidadObra; // item positions, -1 for none
        bool ignoraCapitulo, ignoraSubCapitulo, ignoraUnidadObra;
        bool avanza;
    };
    const Caso casos[] = {
        {"every level chosen", 0, 3, 2, false, false, false, true},
        {"no chapter", -1, 3, 2, false, false, false, false},
        {"no chapter, ignored", -1, 3, 2, true, false, false, true},
        {"no sub-chapter", 0, -1, 2, false, false, false, false},
        {"no sub-chapter, ignored", 0, -1, 2, false, true, false, true},
        {"no work unit", 0, 3, -1, false, false, false, false},
        {"no work unit, ignored", 0, 3, -1, false, false, true, false},
        {"chosen and ignored", 0, 3, 2, true, true, false, true},
    };
    EscribeTrabajo(EscribePresupuesto());
    TMensurix_Wizard_Formulario& a = Crea();
    for (const Caso& caso : casos) {
        a.PrincipalPageControl->setCurrentIndex(1);
        a.PreparaCapituloSubcapitulo();
        a.CapituloComboBox->setCurrentIndex(caso.capitulo);
        a.SubCapituloComboBox->setCurrentIndex(caso.subCapitulo);
        a.UnidadObraComboBox->setCurrentIndex(caso.unidadObra);
        a.IgnorarCapituloCheckBox->setChecked(caso.ignoraCapitulo);
        a.IgnorarSubCapituloCheckBox->setChecked(caso.ignoraSubCapitulo);
        a.IgnorarUnidadObraCheckBox->setChecked(caso.ignoraUnidadObra);
        Siguiente();
        EXPECT_EQ(Pagina(), caso.avanza ? 2 : 1) << caso.nombre;

        const TNombresPropiedades& elegidos = Documento().NombresPropiedades;
        EXPECT_EQ(elegidos.Capitulo,
                  caso.capitulo < 0 ? QString() : a.CapituloComboBox->itemText(caso.capitulo))
            << caso.nombre;
        EXPECT_EQ(elegidos.SubCapitulo, caso.subCapitulo < 0 ? QString() : QStringLiteral("Subcapitulo"))
            << caso.nombre;
        EXPECT_EQ(elegidos.UnidadObra, caso.unidadObra < 0 ? QString() : QStringLiteral("Partida"))
            << caso.nombre;
        EXPECT_EQ(elegidos.IgnoraCapitulo, caso.ignoraCapitulo) << caso.nombre;
        EXPECT_EQ(elegidos.IgnoraSubCapitulo, caso.ignoraSubCapitulo) << caso.nombre;
        EXPECT_EQ(elegidos.IgnoraUnidadObra, caso.ignoraUnidadObra) << caso.nombre;
    }
}

} // namespace
