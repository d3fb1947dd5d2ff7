#include "wizard/MensurixWizard.h"

#include "host/testviewer/TestViewer.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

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

    QTabWidget* pages = wizard.PrincipalPageControl;
    ASSERT_EQ(pages->count(), 7);
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_TRUE(pages->tabBar()->isHidden());
    const QList<QWidget*> sheets{wizard.TabSheet1,      wizard.TabSheet2, wizard.TabSheet3,
                                 wizard.TabSheet4,      wizard.TabSheet5, wizard.GraficasTabSheet,
                                 wizard.RejillaTabSheet};
    for (int page = 0; page < sheets.size(); ++page)
        EXPECT_EQ(pages->widget(page), sheets[page]) << page;
    EXPECT_TRUE(wizard.TabSheet1->findChild<QLabel*>()->text() ==
                QStringLiteral("Definición de fichero BC3"));

    // Creation runs the page-0 check with the wizard's plug-in handle.
    ASSERT_FALSE(model.calls.isEmpty());
    EXPECT_EQ(model.calls[0].function, QByteArray("get_loaded_ifc_files_count"));
    EXPECT_EQ(model.calls[0].plugin, kPlugin);
}

TEST(MensurixWizard, TheSpinnerTurnsOnceASecond) {
    testviewer::reset();
    TMensurix_Wizard_Formulario wizard(kPlugin, nullptr);
    EXPECT_TRUE(wizard.Timer1->isActive());
    EXPECT_EQ(wizard.Timer1->interval(), 1000);

    QStringList shown;
    for (int tick = 0; tick < 4; ++tick) {
        QMetaObject::invokeMethod(wizard.Timer1, "timeout");
        shown.append(wizard.Beat->text());
    }
    EXPECT_EQ(shown, (QStringList{QStringLiteral("/"), QStringLiteral("-"), QStringLiteral("\\"),
                                  QStringLiteral("|")}));
}

TEST(MensurixWizard, StaysATopLevelWindowOwnedByTheViewersWindow) {
    testviewer::reset();
    QWidget viewerWindow;
    TMensurix_Wizard_Formulario* wizard = new TMensurix_Wizard_Formulario(kPlugin, nullptr);
    wizard->AsignaPropietario(&viewerWindow);
    EXPECT_EQ(wizard->parentWidget(), &viewerWindow);
    EXPECT_TRUE(wizard->isWindow());
    wizard->show();
    wizard->AsignaPropietario(&viewerWindow);
    EXPECT_TRUE(wizard->isVisible());
}

} // namespace
