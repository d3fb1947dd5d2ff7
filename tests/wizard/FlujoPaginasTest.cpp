#include "platform/Grid.h"
#include "platform/RadioGroup.h"
#include "tests/wizard/AsistenteDePrueba.h"
#include "wizard/ColumnasRejilla.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyCombination>
#include <QKeySequence>
#include <algorithm>
#include <fcntl.h>
#include <iterator>
#include <linux/fs.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// The texts of a grid's column, or whether its rows are shown, data rows in order.
QStringList Columna(const platform::Grid& rejilla, int columna) {
    QStringList textos;
    for (int fila = 1; fila < rejilla.rowCount(); ++fila)
        textos.append(rejilla.cell(columna, fila));
    return textos;
}

QList<bool> Mostradas(const platform::Grid& rejilla) {
    QList<bool> mostradas;
    for (int fila = 1; fila < rejilla.rowCount(); ++fila)
        mostradas.append(!rejilla.isRowHidden(fila));
    return mostradas;
}

const QString kE01 = QStringLiteral("01 | 01.01 | E01");
const QString kE02 = QStringLiteral("01 | 01.01 | E02");
const QString kE09 = QStringLiteral("01 | 01.01 | E09");

class FlujoPaginas : public AsistenteDePrueba {
protected:
    // A wizard whose work file names the budget and the model's code properties, on page 1.
    TMensurix_Wizard_Formulario& EnParametros(int relaciones = 0) {
        EscribeTrabajo(EscribePresupuesto(), relaciones);
        TMensurix_Wizard_Formulario& a = Crea();
        Siguiente();
        EXPECT_EQ(Pagina(), 1);
        return a;
    }
    // The viewer fails at its next call of `funcion`.
    void FallaEn(const char* funcion) {
        modelo.onCall = [funcion](const testviewer::Call& llamada) {
            if (llamada.function == funcion)
                throw std::runtime_error("el visor no responde");
        };
    }
};

TEST_F(FlujoPaginas, EnteringPageTwoBuildsTheRelationsFromTheBudgetAndTheModel) {
    TMensurix_Wizard_Formulario& a = EnParametros();
    Siguiente();
    ASSERT_EQ(Pagina(), 2);
    EXPECT_EQ(Relaciones(),
              (QStringList{QStringLiteral("01 | 01.01 | E01 / 01 | 01.01 | E01"),
                           QStringLiteral("01 | 01.01 | E02 / "), QStringLiteral(" / 01 | 01.01 | E09")}));
    EXPECT_DOUBLE_EQ(Documento().ImporteTotalBC3, 230);
    EXPECT_TRUE(a.Medicion->Nodos.DaTotal() > 0);
    EXPECT_EQ(Columna(*a.Rejilla_Casar, ColBC3), (QStringList{kE01, kE02, QString()}));
    EXPECT_EQ(Columna(*a.Rejilla_Casar, ColIFC), (QStringList{kE01, QString(), kE09}));

    // Relations already there are kept, and the total follows the budget file as it is now.
    QByteArray caro = kPresupuesto;
    caro.replace("E01|m3|Hormig\xf3n|100", "E01|m3|Hormig\xf3n|200");
    EscribeFichero(QStringLiteral("obra.bc3"), caro);
    modelo.object(11).propertySets[0].properties[2].text = QStringLiteral("E02");
    Anterior();
    Siguiente();
    EXPECT_EQ(Relaciones().size(), 3);
    EXPECT_DOUBLE_EQ(Documento().ImporteTotalBC3, 430);
}

TEST_F(FlujoPaginas, SiguienteAndAnteriorWalkThePages) {
    TMensurix_Wizard_Formulario& a = EnParametros(1);
    QList<int> paginas;
    QList<bool> siguiente;
    const auto anota = [&] {
        paginas.append(Pagina());
        siguiente.append(!a.SiguienteButton->isHidden());
    };
    for (int i = 0; i < 4; ++i) {
        Siguiente();
        anota();
    }
    for (int i = 0; i < 5; ++i) {
        Anterior();
        anota();
    }
    EXPECT_EQ(paginas, (QList<int>{2, 3, 4, 4, 3, 2, 1, 0, 0}));
    EXPECT_EQ(siguiente, (QList<bool>{true, true, false, false, true, true, true, true, true}));

    // The report pages go back to page 4, the traceability table skipping the chart.
    for (const auto& [desde, hasta] : {std::pair{6, 4}, std::pair{5, 4}}) {
        a.PrincipalPageControl->setCurrentIndex(desde);
        a.SiguienteButton->hide();
        Siguiente();
        EXPECT_EQ(Pagina(), desde);
        Anterior();
        EXPECT_EQ(Pagina(), hasta);
        EXPECT_TRUE(a.SiguienteButton->isHidden());
    }
}

TEST_F(FlujoPaginas, RecargarStartsOverOnlyWhenTheUserSaysYes) {
    TMensurix_Wizard_Formulario& a = EnParametros(2);
    a.PilaDeshacer.push_back(std::make_unique<TEstructuraCompletaCasaCapitulo>());

    mensajes.yesNoAnswer = false;
    a.RecargarButton->click();
    EXPECT_EQ(mensajes.questionsAsked,
              QStringList{QStringLiteral("Seguro que quiere recargar todo. Se perderán todos los datos")});
    EXPECT_TRUE(QFileInfo(Trabajo()).isFile());
    EXPECT_EQ(Relaciones().size(), 2);
    EXPECT_TRUE(mensajes.messagesShown.isEmpty());

    mensajes.yesNoAnswer = true;
    a.RecargarButton->click();
    EXPECT_FALSE(QFileInfo::exists(Trabajo()));
    EXPECT_TRUE(Relaciones().isEmpty());
    EXPECT_TRUE(Documento().NombresPropiedades.UnidadObra.isEmpty());
    EXPECT_EQ(Documento().NombreFicheroBC3, Ruta(QStringLiteral("obra.bc3")));
    EXPECT_TRUE(a.Medicion->Nodos.DaTotal() > 0);
    EXPECT_EQ(a.PilaDeshacer.size(), 1U);
    EXPECT_EQ(mensajes.messagesShown, QStringList{QStringLiteral("Datos borrados")});

    // The relations come back once page 1 is passed with a choice.
    Siguiente();
    a.CapituloComboBox->setCurrentIndex(0);
    a.SubCapituloComboBox->setCurrentIndex(3);
    a.UnidadObraComboBox->setCurrentIndex(2);
    Siguiente();
    EXPECT_EQ(Relaciones().size(), 3);
}

// Keeps a file from being deleted while it lives: as root by its immutable attribute, otherwise
// by a folder without write permission.
class ProteccionBorrado {
public:
    ProteccionBorrado(const QString& fichero, const QString& carpeta) : carpeta_(carpeta) {
        if (::geteuid() != 0) {
            activa_ = QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::ExeOwner);
            return;
        }
        descriptor_ = ::open(QFile::encodeName(fichero).constData(), O_RDONLY);
        if (descriptor_ < 0 || ::ioctl(descriptor_, FS_IOC_GETFLAGS, &atributos_) != 0)
            return;
        int inmutable = atributos_ | FS_IMMUTABLE_FL;
        activa_ = ::ioctl(descriptor_, FS_IOC_SETFLAGS, &inmutable) == 0;
    }
    ~ProteccionBorrado() {
        if (descriptor_ >= 0) {
            if (activa_)
                ::ioctl(descriptor_, FS_IOC_SETFLAGS, &atributos_);
            ::close(descriptor_);
        } else if (activa_) {
            QFile::setPermissions(carpeta_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
    ProteccionBorrado(const ProteccionBorrado&) = delete;
    ProteccionBorrado& operator=(const ProteccionBorrado&) = delete;

    bool activa() const { return activa_; }

private:
    QString carpeta_;
    int descriptor_ = -1;
    int atributos_ = 0;
    bool activa_ = false;
};

// Where the work file could not be deleted, "Recargar" said "Datos borrados" all the same, and
// the next check brought the old relations back.
TEST_F(FlujoPaginas, RecargarThatCannotDeleteTheWorkFileSaysSoAndKeepsTheDocument) {
    TMensurix_Wizard_Formulario& a = EnParametros(2);
    {
        ProteccionBorrado proteccion(Trabajo(), carpeta.path());
        if (!proteccion.activa())
            GTEST_SKIP() << "the work file cannot be kept from deletion here";
        a.RecargarButton->click();
    }
    EXPECT_TRUE(QFileInfo(Trabajo()).isFile());
    EXPECT_EQ(mensajes.messagesShown,
              QStringList{QStringLiteral("No se pudo borrar el fichero de trabajo :") + Trabajo()});
    EXPECT_EQ(Relaciones().size(), 2);
    EXPECT_EQ(Documento().NombresPropiedades.UnidadObra, QStringLiteral("Partida"));
}

// No error of the viewer or of the files reaches the viewer through a handler: it is shown,
// and the wizard stays on its page with its buttons as they were.
TEST_F(FlujoPaginas, AFailingHandlerIsShownAndLeavesTheWizardAsItWas) {
    TMensurix_Wizard_Formulario& a = EnParametros();
    a.AnteriorButton->setEnabled(false);
    FallaEn("get_all_objects_id");
    Siguiente();
    EXPECT_EQ(mensajes.messagesShown, QStringList{QStringLiteral("el visor no responde")});
    EXPECT_EQ(Pagina(), 1);
    EXPECT_FALSE(a.AnteriorButton->isEnabled());
    EXPECT_TRUE(a.SiguienteButton->isEnabled());
    EXPECT_TRUE(a.RecargarButton->isEnabled());
    EXPECT_FALSE(a.Ocupado);

    // "Recargar" and the budget file box as well.
    a.RecargarButton->click();
    FallaEn("get_loaded_ifc_files_count");
    Teclea(QStringLiteral("x"));
    EXPECT_EQ(mensajes.messagesShown.size(), 3);
    EXPECT_TRUE(a.RecargarButton->isEnabled());

    modelo.onCall = nullptr;
    Siguiente();
    EXPECT_EQ(Pagina(), 2);
}

// Whichever way a page is left, what was typed into its grid reaches the document; and a grid
// is filled again only where its page is entered through the document.
TEST_F(FlujoPaginas, TheGridsAreReadBackOnEveryWayOutOfTheirPages) {
    TMensurix_Wizard_Formulario& a = EnParametros();
    a.CapitulosRadioGroup->setItemIndex(1); // "Coincidentes"
    Siguiente();
    platform::Grid& casar = *a.Rejilla_Casar;
    platform::Grid& mediciones = *a.Rejilla_Mediciones;
    EXPECT_EQ(Mostradas(casar), (QList<bool>{true, false, false}));

    // Going back to the property names keeps the unit typed for E02.
    casar.setCell(ColUnidades, 2, QStringLiteral("m3"));
    Anterior();
    EXPECT_EQ(Documento().TodosCasaCapitulo.DaCasaCapituloPosicion(1)->Unidades, QStringLiteral("m3"));
    Siguiente();
    EXPECT_EQ(casar.cell(ColUnidades, 2), QStringLiteral("m3"));

    // Page 3 lists the relations that are not annulled, showing those with both sides.
    casar.setChecked(ColAnula, 2, true);
    Siguiente();
    ASSERT_EQ(Pagina(), 3);
    EXPECT_TRUE(Documento().TodosCasaCapitulo.DaCasaCapituloPosicion(1)->Anulado);
    EXPECT_EQ(Columna(mediciones, ColIFC), (QStringList{kE01, kE09}));
    EXPECT_EQ(Mostradas(mediciones), (QList<bool>{true, false}));

    // Back to page 2: the measurement grid is read back, the relation grid filled and filtered.
    mediciones.setCell(ColMedicionUsuario, 1, QStringLiteral("7"));
    Anterior();
    EXPECT_FLOAT_EQ(Documento().TodosCasaCapitulo.DaCasaCapituloPosicion(0)->MedicionUsuario, 7);
    EXPECT_EQ(Mostradas(casar), (QList<bool>{true, false, false}));

    // On to page 4: read back, the relation grid filled without the filter, "Siguiente" gone.
    Siguiente();
    mediciones.setCell(ColMedicionUsuario, 1, QStringLiteral("9"));
    Siguiente();
    ASSERT_EQ(Pagina(), 4);
    EXPECT_FLOAT_EQ(Documento().TodosCasaCapitulo.DaCasaCapituloPosicion(0)->MedicionUsuario, 9);
    EXPECT_EQ(Mostradas(casar), (QList<bool>{true, true, true}));
    EXPECT_TRUE(a.SiguienteButton->isHidden());

    // Back from page 4 the measurement grid is shown as it was left.
    a.EstructuraCompleta->TodosCasaCapitulo.DaCasaCapituloPosicion(0)->MedicionUsuario = 1;
    Anterior();
    EXPECT_EQ(mediciones.cell(ColMedicionUsuario, 1), QStringLiteral("9"));
    EXPECT_FALSE(a.SiguienteButton->isHidden());
}

// The plug-in's button runs the page-0 check, which reads the work file again: what page 2's
// grid held unsaved gives way to it.
TEST_F(FlujoPaginas, TheWorkFileReplacesUnsavedEditsWhenThePagesAreWalkedAgain) {
    TMensurix_Wizard_Formulario& a = EnParametros(2);
    Siguiente();
    a.Rejilla_Casar->setCell(ColUnidades, 1, QStringLiteral("m2"));
    a.PrincipalPageControl->setCurrentIndex(0);
    a.PaginaDefinicionFicheros();
    Siguiente();
    Siguiente();
    EXPECT_EQ(a.Rejilla_Casar->cell(ColUnidades, 1), QString());
}

// Every cell of a grid, whether its box is ticked and whether its row is hidden, row by row.
QStringList Contenido(const platform::Grid& rejilla) {
    QStringList filas;
    for (int fila = 0; fila < rejilla.rowCount(); ++fila) {
        QStringList celdas{rejilla.isRowHidden(fila) ? QStringLiteral("oculta") : QStringLiteral("vista")};
        for (int columna = 0; columna < rejilla.columnCount(); ++columna)
            celdas.append(rejilla.cell(columna, fila) +
                          (rejilla.checked(columna, fila) ? QStringLiteral("[x]") : QString()));
        filas.append(celdas.join(u'|'));
    }
    return filas;
}

// The keys that switch the pages of a tabbed container in whatever widget of it has the focus. A
// page reached that way skips its checks and preparers, and the next "Siguiente" reads an empty
// grid back into the document.
TEST_F(FlujoPaginas, NoKeyChangesThePageOrWhatThePagesHold) {
    TEstructuraCompletaCasaCapitulo documento;
    documento.NombreFicheroBC3 = EscribePresupuesto();
    documento.NombresPropiedades = Codigos();
    for (const auto& [bc3, ifc] :
         {std::pair{kE01, kE01}, std::pair{kE02, QString()}, std::pair{QString(), kE09}}) {
        TCasaCapitulo& casa = *documento.TodosCasaCapitulo.AnadeCasaCapitulo();
        casa.CasaEstructuraCapitulosBC3 = bc3;
        casa.CasaEstructuraCapitulosIFC = ifc;
    }
    ASSERT_TRUE(documento.Exporta(Trabajo()));

    using Control = QWidget* (*)(TMensurix_Wizard_Formulario&);
    const Control controles[] = {
        [](TMensurix_Wizard_Formulario& a) -> QWidget* {
            return a.SeleccionFicheroBC3AdvFileNameEdit->lineEdit();
        },
        [](TMensurix_Wizard_Formulario& a) -> QWidget* { return a.IgnorarCapituloCheckBox; },
        [](TMensurix_Wizard_Formulario& a) { return a.Rejilla_Casar->cellArea(); },
        [](TMensurix_Wizard_Formulario& a) { return a.Rejilla_Mediciones->cellArea(); },
        [](TMensurix_Wizard_Formulario& a) -> QWidget* { return a.TodosCheckBox; },
        [](TMensurix_Wizard_Formulario& a) -> QWidget* { return a.SalvarImagenButton; },
        [](TMensurix_Wizard_Formulario& a) { return a.RejillaInformes->cellArea(); },
    };
    const QKeyCombination teclas[] = {
        Qt::CTRL | Qt::Key_Tab,
        Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab,
        Qt::CTRL | Qt::SHIFT | Qt::Key_Tab,
        Qt::CTRL | Qt::Key_PageUp,
        Qt::CTRL | Qt::Key_PageDown,
    };
    const auto estado = [this](const TMensurix_Wizard_Formulario& a) {
        return QStringList{QStringLiteral("página %1, Siguiente %2")
                               .arg(Pagina())
                               .arg(a.SiguienteButton->isVisible())} +
               Contenido(*a.Rejilla_Casar) + Contenido(*a.Rejilla_Mediciones) + Relaciones();
    };
    for (int pagina = 0; pagina < std::ssize(controles); ++pagina) {
        for (const QKeyCombination tecla : teclas) {
            SCOPED_TRACE(QStringLiteral("página %1, tecla %2")
                             .arg(pagina)
                             .arg(QKeySequence(tecla).toString())
                             .toStdString());
            TMensurix_Wizard_Formulario& a = Crea();
            a.show();
            for (int paso = 0; paso < std::min(pagina, 4); ++paso)
                Siguiente();
            if (pagina == 5)
                a.RelacionButton->click();
            if (pagina == 6)
                a.PorcentajeTrazabilidadButton->click();
            ASSERT_EQ(Pagina(), pagina);
            const QStringList antes = estado(a);

            controles[pagina](a)->setFocus();
            QTest::keyClick(a.focusWidget(), tecla.key(), tecla.keyboardModifiers());
            EXPECT_EQ(estado(a), antes);
        }
    }
}

TEST_F(FlujoPaginas, TheUndoActionIsEnabledExactlyWhileThereIsSomethingToUndo) {
    TMensurix_Wizard_Formulario& a = EnParametros();
    EXPECT_FALSE(a.UndoAction->isEnabled());
    EXPECT_TRUE(a.UndoAction->shortcut().isEmpty());
    Siguiente();
    a.AlmacenaTemporal();
    EXPECT_TRUE(a.UndoAction->isEnabled());

    // "Recargar" leaves page 2 without relations and keeps the undo copy, which brings them back.
    Anterior();
    Anterior();
    a.RecargarButton->click();
    EXPECT_EQ(a.Rejilla_Casar->rowCount(), 1);
    EXPECT_TRUE(a.UndoAction->isEnabled());
    a.UndoAction->trigger();
    EXPECT_EQ(Relaciones().size(), 3);
    EXPECT_EQ(Columna(*a.Rejilla_Casar, ColBC3), (QStringList{kE01, kE02, QString()}));
    EXPECT_FALSE(a.UndoAction->isEnabled());
}

} // namespace
