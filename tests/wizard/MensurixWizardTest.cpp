/*
 * Tests the wizard window against the test viewer model: how it is built, where page titles and
 * grids sit, what happens when the viewer throws during creation, the one-second spinner, and how
 * it is parented to the viewer's window. Each test calls testviewer::reset() before building the
 * wizard, because construction already calls the viewer and the checks read the model's recorded
 * calls and failure hook. Layout checks show the window and activate the page layout before
 * reading any geometry.
 */
#include "wizard/MensurixWizard.h"

#include "host/testviewer/TestViewer.h"
#include "platform/Grid.h"
#include "platform/RecordingMessageService.h"
#include "tests/support/QtPrinters.h"
#include "wizard/EstructuraCompletaCasaCapitulo.h"

#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// An arbitrary value cast to a handle; the tests only compare it with the handle recorded on the
// viewer's first call.
viewer::PluginHandle const kPlugin = reinterpret_cast<viewer::PluginHandle>(0xABC);

TEST(MensurixWizard, IsBuiltHiddenWithItsFrameAndSevenPagesWithoutTabs) {
    testviewer::Model& model = testviewer::reset();
    TMensurix_Wizard_Formulario wizard(kPlugin, nullptr);

    EXPECT_FALSE(wizard.isVisible());
    EXPECT_TRUE(wizard.isWindow());
    EXPECT_EQ(wizard.windowTitle(), QStringLiteral("Mensurix Wizard"));
    EXPECT_EQ(wizard.size(), QSize(1101, 630));
    EXPECT_EQ(wizard.Panel1->height(), 41);
    EXPECT_EQ(wizard.Beat->text(), QStringLiteral("|"));
    EXPECT_TRUE(wizard.TMSFNCProgressBar->isHidden());
    EXPECT_EQ(wizard.TMSFNCProgressBar->maximum(), 100);
    EXPECT_EQ(wizard.AnteriorButton->text(), QStringLiteral("Anterior"));
    EXPECT_EQ(wizard.SiguienteButton->text(), QStringLiteral("Siguiente"));
    EXPECT_EQ(wizard.SiguienteButton->size(), QSize(75, 25));
    EXPECT_EQ(wizard.VersionLabel->text(), QStringLiteral("1.2"));

    QStackedWidget* pages = wizard.PrincipalPageControl;
    ASSERT_EQ(pages->count(), 7);
    EXPECT_EQ(pages->currentIndex(), 0);
    // The pages sit in a QStackedWidget, and no child of the wizard is a tab bar.
    EXPECT_TRUE(wizard.findChildren<QTabBar*>().isEmpty());
    const QList<QWidget*> sheets{wizard.TabSheet1,      wizard.TabSheet2, wizard.TabSheet3,
                                 wizard.TabSheet4,      wizard.TabSheet5, wizard.GraficasTabSheet,
                                 wizard.RejillaTabSheet};
    for (int page = 0; page < sheets.size(); ++page)
        EXPECT_EQ(pages->widget(page), sheets[page]) << page;
    EXPECT_TRUE(wizard.TabSheet1->findChild<QLabel*>()->text() ==
                QStringLiteral("Definición de fichero BC3"));

    // Creation runs the page-0 check with the wizard's plug-in handle.
    ASSERT_FALSE(model.calls.isEmpty());
    // Index 0 is the first call made during construction, since reset() emptied the recorded list
    // just before.
    EXPECT_EQ(model.calls[0].function, QByteArray("get_loaded_ifc_files_count"));
    EXPECT_EQ(model.calls[0].plugin, kPlugin);
}

TEST(MensurixWizard, EveryTitleStandsCentredInABarAcrossTheTopOfItsPage) {
    testviewer::reset();
    TMensurix_Wizard_Formulario wizard(kPlugin, nullptr);
    wizard.show();
    const QStringList titles{QStringLiteral("Definición de fichero BC3"),
                             QStringLiteral("Definición de parámetros"),
                             QStringLiteral("Relación de capítulos"),
                             QStringLiteral("Mediciones"),
                             QStringLiteral("Informes ..."),
                             QStringLiteral("Gráficas ...")};
    for (int page = 0; page < titles.size(); ++page) {
        wizard.PrincipalPageControl->setCurrentIndex(page);
        QWidget* sheet = wizard.PrincipalPageControl->widget(page);
        // Forces the layout to place its children now, so the geometry read below is final rather
        // than waiting for the next event loop pass.
        sheet->layout()->activate();
        const QLabel* title = nullptr;
        // Keeps the last label whose text matches the page's title; every other label on the page
        // is passed over.
        for (const QLabel* label : sheet->findChildren<QLabel*>())
            title = label->text() == titles[page] ? label : title;
        ASSERT_NE(title, nullptr) << page;
        // Page 2's tool bar, with the undo button, stands above its title.
        const int top = page == 2 ? 41 : 0;
        EXPECT_EQ(title->geometry(), QRect(0, top, sheet->width(), 41)) << page;
        EXPECT_EQ(title->font().pixelSize(), 15) << page;
        EXPECT_EQ(title->alignment(), Qt::AlignCenter) << page;
    }
    EXPECT_EQ(wizard.ToolBar1->geometry(), QRect(0, 0, wizard.TabSheet3->width(), 41));
    EXPECT_TRUE(wizard.RejillaTabSheet->findChildren<QLabel*>().isEmpty());
    // The grids fill their pages from right under the title to the bottom bar, if any.
    const auto top = [](const QWidget* control, const QWidget* page) {
        return control->mapTo(page, QPoint()).y();
    };
    // 82 is page 2's tool bar (41) plus its title bar (41), the point where the grid begins.
    EXPECT_EQ(top(wizard.Rejilla_Casar, wizard.TabSheet3), 82);
    EXPECT_EQ(top(wizard.PanelCasar, wizard.TabSheet3) + wizard.PanelCasar->height(),
              wizard.TabSheet3->height());
    // Page 3 has no tool bar, so its grid starts right under the 41-pixel title.
    EXPECT_EQ(top(wizard.Rejilla_Mediciones, wizard.TabSheet4), 41);
    EXPECT_EQ(top(wizard.PanelMediciones, wizard.TabSheet4) + wizard.PanelMediciones->height(),
              wizard.TabSheet4->height());
    EXPECT_EQ(wizard.RejillaInformes->geometry(), wizard.RejillaTabSheet->rect());
}

// Whatever fails while the wizard is created is shown, and the wizard is built all the same.
TEST(MensurixWizard, CreationFinishesWhenTheViewerFails) {
    testviewer::Model& model = testviewer::reset();
    platform::RecordingMessageService messages;
    model.loadedFiles = {QStringLiteral("/obras/edificio.ifc")};
    model.onCall = [](const testviewer::Call& call) {
        // Only this one viewer function throws, and the hook is cleared right after construction
        // so later calls in the test reach the model normally.
        if (call.function == "get_loaded_ifc_files_count")
            throw std::runtime_error("el visor no responde");
    };
    TMensurix_Wizard_Formulario wizard(kPlugin, nullptr);
    model.onCall = nullptr;

    // The exception's text is the only message shown, and the wizard still ends idle on page 0.
    EXPECT_EQ(messages.messagesShown, QStringList{QStringLiteral("el visor no responde")});
    EXPECT_FALSE(wizard.Ocupado);
    EXPECT_EQ(wizard.PrincipalPageControl->currentIndex(), 0);
    EXPECT_TRUE(wizard.TMSFNCProgressBar->isHidden());
    EXPECT_TRUE(wizard.SacaFotoButton->isHidden());
    EXPECT_TRUE(wizard.Timer1->isActive());
    EXPECT_TRUE(wizard.PanelMedidas->isHidden());
    EXPECT_TRUE(wizard.ExportaButton->isHidden());
    ASSERT_NE(wizard.EstructuraCompleta, nullptr);
    EXPECT_FALSE(wizard.PaginaDefinicionFicheros());
}

TEST(MensurixWizard, TheSpinnerTurnsOnceASecond) {
    testviewer::reset();
    TMensurix_Wizard_Formulario wizard(kPlugin, nullptr);
    EXPECT_TRUE(wizard.Timer1->isActive());
    EXPECT_EQ(wizard.Timer1->interval(), 1000);

    QStringList shown;
    for (int tick = 0; tick < 4; ++tick) {
        // Emitting the timer's signal directly steps the spinner without waiting a second; four
        // ticks run the whole cycle and end on "|", the text it starts with.
        QMetaObject::invokeMethod(wizard.Timer1, "timeout");
        shown.append(wizard.Beat->text());
    }
    EXPECT_EQ(shown, (QStringList{QStringLiteral("/"), QStringLiteral("-"), QStringLiteral("\\"),
                                  QStringLiteral("|")}));
}

TEST(MensurixWizard, StaysATopLevelWindowOwnedByTheViewersWindow) {
    testviewer::reset();
    QWidget viewerWindow;
    // Created with new and never deleted: once AsignaPropietario makes viewerWindow its parent, Qt
    // deletes it together with that window at the end of the test.
    TMensurix_Wizard_Formulario* wizard = new TMensurix_Wizard_Formulario(kPlugin, nullptr);
    wizard->AsignaPropietario(&viewerWindow);
    EXPECT_EQ(wizard->parentWidget(), &viewerWindow);
    EXPECT_TRUE(wizard->isWindow());
    wizard->show();
    // In Qt, giving a widget a new parent hides it, so this checks that a second call on a shown
    // wizard leaves it visible.
    wizard->AsignaPropietario(&viewerWindow);
    EXPECT_TRUE(wizard->isVisible());
}

} // namespace
