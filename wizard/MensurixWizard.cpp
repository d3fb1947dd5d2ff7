#include "wizard/MensurixWizard.h"

#include "platform/ErrorBoundary.h"
#include "platform/Grid.h"
#include "viewer/ViewerFunctions.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kBarHeight = 41;
constexpr int kTitlePixels = 15;
const char16_t kSpinner[] = u"|/-\\";

} // namespace

TMensurix_Wizard_Formulario::TMensurix_Wizard_Formulario(viewer::PluginHandle plugin, QWidget* owner)
    : QWidget(owner, Qt::Window), Pid(plugin) {
    setWindowTitle(QStringLiteral("Mensurix Wizard"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    CreaMarco();
    CreaPaginas();
    resize(1101, 630);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    FormCreate();
}

TMensurix_Wizard_Formulario::~TMensurix_Wizard_Formulario() {
    platform::runGuarded([this] { GrabaConfiguracion(); });
}

void TMensurix_Wizard_Formulario::CreaMarco() {
    PrincipalPageControl = new QTabWidget(this);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(kBarHeight);

    Panel13 = new QWidget(Panel1);
    Panel13->setFixedWidth(33);
    Beat = new QLabel(QStringLiteral("|"), Panel13);
    Beat->setAlignment(Qt::AlignCenter);
    auto* spinnerLayout = new QHBoxLayout(Panel13);
    spinnerLayout->setContentsMargins(0, 0, 0, 0);
    spinnerLayout->addWidget(Beat);

    Panel14 = new QWidget(Panel1);
    Panel14->setFixedWidth(765);
    TMSFNCProgressBar = new QProgressBar(Panel14);
    TMSFNCProgressBar->setRange(0, 100);
    TMSFNCProgressBar->setTextVisible(true);
    auto* progressLayout = new QHBoxLayout(Panel14);
    progressLayout->setContentsMargins(4, 8, 4, 8);
    progressLayout->addWidget(TMSFNCProgressBar);

    AnteriorButton = new QPushButton(QStringLiteral("Anterior"), Panel1);
    SiguienteButton = new QPushButton(QStringLiteral("Siguiente"), Panel1);
    AnteriorButton->setFixedSize(75, 25);
    SiguienteButton->setFixedSize(75, 25);
    VersionLabel = new QLabel(Panel1);

    auto* barLayout = new QHBoxLayout(Panel1);
    barLayout->setContentsMargins(0, 0, 8, 0);
    barLayout->addWidget(Panel13);
    barLayout->addWidget(Panel14);
    barLayout->addStretch();
    barLayout->addWidget(AnteriorButton);
    barLayout->addWidget(SiguienteButton);
    barLayout->addWidget(VersionLabel);

    auto* windowLayout = new QVBoxLayout(this);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->setSpacing(0);
    windowLayout->addWidget(PrincipalPageControl, 1);
    windowLayout->addWidget(Panel1);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TMensurix_Wizard_Formulario::Timer1Timer);
}

void TMensurix_Wizard_Formulario::CreaPaginas() {
    TabSheet1 = CreaPagina(QStringLiteral("Definición de fichero BC3"));
    TabSheet2 = CreaPagina(QStringLiteral("Definición de parámetros"));
    TabSheet3 = CreaPagina(QStringLiteral("Relación de capítulos"));
    TabSheet4 = CreaPagina(QStringLiteral("Mediciones"));
    TabSheet5 = CreaPagina(QStringLiteral("Informes ..."));
    GraficasTabSheet = CreaPagina(QStringLiteral("Gráficas ..."));
    RejillaTabSheet = CreaPagina(QString());
    CreaPaginaRelaciones();
    CreaPaginaMediciones();
    CreaRejillaInformes();
}

// A page with its title centred in a bar across the top (none when the title is empty). The
// page's contents go into its vertical layout below the title.
QWidget* TMensurix_Wizard_Formulario::CreaPagina(const QString& titulo) {
    auto* page = new QWidget(PrincipalPageControl);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!titulo.isEmpty()) {
        auto* title = new QLabel(titulo, page);
        QFont font = title->font();
        font.setPixelSize(kTitlePixels);
        title->setFont(font);
        title->setAlignment(Qt::AlignCenter);
        title->setFixedHeight(kBarHeight);
        layout->addWidget(title);
    }
    PrincipalPageControl->addTab(page, titulo);
    return page;
}

void TMensurix_Wizard_Formulario::FormCreate() {
    Ocupado = true;
    VersionLabel->setText(QStringLiteral("1.2"));
    CargaCabeceras(*Rejilla_Casar, TModoRejilla::Casar);
    CargaCabeceras(*Rejilla_Mediciones, TModoRejilla::Mediciones);
    CargaCabecerasMedidas();
    PaginaDefinicionFicheros();
    LeeConfiguracion();
    SetUpWizardPageControl(PrincipalPageControl);
    PrincipalPageControl->setCurrentIndex(0);
    OcultaControlesRejillas();
    TMSFNCProgressBar->hide();
    PasoGiro = 0;
    Timer1->start();
    Ocupado = false;
}

void TMensurix_Wizard_Formulario::AsignaPropietario(QWidget* window) {
    // Re-parenting hides a widget: leave an owner that is already ours alone.
    if (parentWidget() != window)
        setParent(window, windowFlags() | Qt::Window);
}

bool TMensurix_Wizard_Formulario::PaginaDefinicionFicheros() {
    NombreFicheroFIE.clear();
    const std::int32_t ficheros = viewer::get_loaded_ifc_files_count(Pid);
    for (std::int32_t i = 0; i < ficheros; ++i)
        NombreFicheroIFC = QString::fromUtf16(viewer::get_loaded_ifc_filename(Pid, i));
    // The work file and the budget file box come with page 0's controls; until then no budget
    // file is ever known.
    NombreFicheroBC3.clear();
    return false;
}

void TMensurix_Wizard_Formulario::Timer1Timer() {
    PasoGiro = (PasoGiro + 1) % 4;
    Beat->setText(QString(QChar(kSpinner[PasoGiro])));
}

void SetUpWizardPageControl(QTabWidget* pageControl) {
    pageControl->setDocumentMode(true);
    pageControl->tabBar()->hide();
    pageControl->setCurrentIndex(0);
}
