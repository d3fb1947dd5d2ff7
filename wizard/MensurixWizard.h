#pragma once

#include "viewer/ViewerApi.h"

#include <QString>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTimer;

// The wizard window: seven pages over a bottom bar with the spinner, the progress bar, "Anterior",
// "Siguiente" and the version. The controls keep the names the pages and the plug-in refer to.
class TMensurix_Wizard_Formulario final : public QWidget {
    Q_OBJECT

public:
    // Built hidden; `plugin` goes first to every viewer call the wizard makes.
    explicit TMensurix_Wizard_Formulario(viewer::PluginHandle plugin, QWidget* owner = nullptr);
    ~TMensurix_Wizard_Formulario() override;

    // Gives the wizard to `window` as its owner. The wizard stays a top-level window of its own,
    // never a child drawn inside the owner.
    void AsignaPropietario(QWidget* window);

    // The page-0 check: true when a budget file is known.
    bool PaginaDefinicionFicheros();

    // The bottom bar.
    QWidget* Panel1;
    QWidget* Panel13;
    QLabel* Beat;
    QWidget* Panel14;
    QProgressBar* TMSFNCProgressBar;
    QPushButton* AnteriorButton;
    QPushButton* SiguienteButton;
    QLabel* VersionLabel;

    // The pages, in order.
    QTabWidget* PrincipalPageControl;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    QWidget* TabSheet4;
    QWidget* TabSheet5;
    QWidget* GraficasTabSheet;
    QWidget* RejillaTabSheet;

    QTimer* Timer1;

private:
    void CreaMarco();
    void CreaPaginas();
    QWidget* CreaPagina(const QString& titulo);
    void FormCreate();
    void Timer1Timer();

    viewer::PluginHandle Pid = nullptr;
    QString NombreFicheroFIE;
    QString NombreFicheroBC3;
    QString NombreFicheroIFC;
    int PasoGiro = 0;
    bool Ocupado = false;
};

// Hides the tabs of a page control, leaving its first page active: only the wizard's own
// buttons change pages.
void SetUpWizardPageControl(QTabWidget* pageControl);
