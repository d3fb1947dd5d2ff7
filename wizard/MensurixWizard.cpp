#include "wizard/MensurixWizard.h"

#include "budget/Medicion.h"
#include "platform/ErrorBoundary.h"
#include "platform/Grid.h"
#include "platform/WindowPlacement.h"
#include "wizard/EstructuraCompletaCasaCapitulo.h"
#include "wizard/Imagen.h"
#include "wizard/Protegido.h"

#include <QAbstractButton>
#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kBarHeight = 41;
constexpr int kTitlePixels = 15;
const char16_t kSpinner[] = u"|/-\\";

} // namespace

// A window of a dialog's kind: an X11 window manager learns which window owns it (WM_TRANSIENT_FOR),
// and so keeps it above that one, only for such a window. Qt gives a plain window its owner's
// window as its transient parent all the same, but tells the window manager nothing of it.
TMensurix_Wizard_Formulario::TMensurix_Wizard_Formulario(viewer::PluginHandle plugin, QWidget* owner)
    : QWidget(owner, Qt::Dialog), Pid(plugin) {
    setWindowTitle(QStringLiteral("Mensurix Wizard"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    CreaMarco();
    CreaPaginas();
    resize(1101, 630);
    FormCreate();
}

TMensurix_Wizard_Formulario::~TMensurix_Wizard_Formulario() {
    FormDestroy();
}

void TMensurix_Wizard_Formulario::CreaMarco() {
    PrincipalPageControl = new QStackedWidget(this);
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
    // Drawn as plain boxes: the reload repaints the bar at every step, and the platform style
    // draws its chunk line by line through a thread pool, twenty times as slow.
    TMSFNCProgressBar->setStyleSheet(
        QStringLiteral("QProgressBar { border: 1px solid palette(mid); background: palette(base); "
                       "text-align: center; } QProgressBar::chunk { background: palette(highlight); }"));
    auto* progressLayout = new QHBoxLayout(Panel14);
    progressLayout->setContentsMargins(4, 8, 4, 8);
    progressLayout->addWidget(TMSFNCProgressBar);

    AnteriorButton = new QPushButton(QStringLiteral("Anterior"), Panel1);
    SiguienteButton = new QPushButton(QStringLiteral("Siguiente"), Panel1);
    AnteriorButton->setFixedSize(75, 25);
    SiguienteButton->setFixedSize(75, 25);
    connect(AnteriorButton, &QPushButton::clicked, this,
            Protegido(this, &TMensurix_Wizard_Formulario::RetrocedePagina));
    connect(SiguienteButton, &QPushButton::clicked, this,
            Protegido(this, &TMensurix_Wizard_Formulario::AvanzaPagina));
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
    CreaPaginaFicheros();
    CreaPaginaParametros();
    CreaPaginaRelaciones();
    CreaPaginaMediciones();
    CreaPaginaInformes();
    CreaPaginaGraficas();
    CreaRejillaInformes();
}

// A page with its title centred in a bar across the top (none when the title is empty). The
// page's contents go into its vertical layout below the title; what is to fill the page goes
// in with a stretch factor, which leaves the closing stretch nothing. Without that stretch a
// page of placed controls would float its title to the middle.
QWidget* TMensurix_Wizard_Formulario::CreaPagina(const QString& titulo) {
    auto* page = new QWidget(PrincipalPageControl);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (!titulo.isEmpty()) {
        auto* title = new QLabel(titulo, page);
        QFont font = title->font();
        font.setPixelSize(kTitlePixels);
        title->setFont(font);
        title->setAlignment(Qt::AlignCenter);
        title->setFixedHeight(kBarHeight);
        layout->addWidget(title);
    }
    layout->addStretch();
    PrincipalPageControl->addWidget(page);
    return page;
}

// Each step runs even when an earlier one failed: the wizard must come up whatever the viewer
// or the files hold.
void TMensurix_Wizard_Formulario::FormCreate() {
    Ocupado = true;
    VersionLabel->setText(QStringLiteral("1.2"));
    EstructuraCompleta = std::make_unique<TEstructuraCompletaCasaCapitulo>();
    Medicion = std::make_unique<TMedicion>();
    ImagenTemporal = std::make_unique<TImagen>();
    const std::function<void()> pasos[] = {
        [this] {
            CargaCabeceras(*Rejilla_Casar, TModoRejilla::Casar);
            CargaCabeceras(*Rejilla_Mediciones, TModoRejilla::Mediciones);
        },
        [this] { CargaCabecerasMedidas(); },
        [this] { PrincipalActionListUpdate(UndoAction); },
        [this] { PaginaDefinicionFicheros(); },
        [this] { LeeConfiguracion(); },
        [this] {
            SetUpWizardPageControl(PrincipalPageControl);
            PrincipalPageControl->setCurrentIndex(0);
        },
    };
    for (const std::function<void()>& paso : pasos)
        platform::runGuarded(paso);
    OcultaControlesSinUso();
    PasoGiro = 0;
    Timer1->start();
    Ocupado = false;
}

// The measurement-lines panel, the developer's buttons and those of features kept out of the
// wizard stay out of sight; the progress bar shows only while measurements reload.
void TMensurix_Wizard_Formulario::OcultaControlesSinUso() {
    for (QWidget* control : std::initializer_list<QWidget*>{
             PanelMedidas, SacaFotoButton, NumeroElementosButton, ImportaTXTButton, ImportaButtonButton,
             ExportaButton, TMSFNCProgressBar})
        control->hide();
}

void TMensurix_Wizard_Formulario::FormDestroy() {
    Timer1->stop();
    platform::runGuarded([this] { GrabaConfiguracion(); });
    // No handler runs once the wizard goes: a cell editor still open hands its text over while
    // the window's controls are deleted, when the document and the wizard itself are gone.
    for (QObject* control : findChildren<QObject*>())
        control->disconnect(this);
    Medicion.reset();
    EstructuraCompleta.reset();
    PilaDeshacer.clear();
    ImagenTemporal.reset();
}

void TMensurix_Wizard_Formulario::AsignaPropietario(QWidget* window) {
    // Re-parenting hides a widget: leave an owner that is already ours alone.
    if (parentWidget() != window)
        setParent(window, windowFlags());
}

// Placed as it shows rather than when it is built: only then is its owner's screen known. A show
// that the window system sends, as a minimized wizard is restored, is no opening and moves nothing.
void TMensurix_Wizard_Formulario::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        platform::placeOnScreen(*this, !Colocado);
        Colocado = true;
    }
    QWidget::showEvent(event);
}

void TMensurix_Wizard_Formulario::EjecutaProtegido(const std::function<void()>& manejador) {
    const bool ocupado = Ocupado;
    const int pagina = PrincipalPageControl->currentIndex();
    const bool siguiente = !SiguienteButton->isHidden();
    QList<std::pair<QPointer<QAbstractButton>, bool>> botones;
    for (QAbstractButton* boton : findChildren<QAbstractButton*>())
        botones.append({boton, boton->isEnabled()});
    if (platform::runGuarded(manejador))
        return;
    Ocupado = ocupado;
    PrincipalPageControl->setCurrentIndex(pagina);
    SiguienteButton->setVisible(siguiente);
    for (const auto& [boton, habilitado] : botones) {
        if (boton)
            boton->setEnabled(habilitado);
    }
}

void TMensurix_Wizard_Formulario::Timer1Timer() {
    PasoGiro = (PasoGiro + 1) % 4;
    Beat->setText(QString(QChar(kSpinner[PasoGiro])));
}

void TMensurix_Wizard_Formulario::PrincipalActionListUpdate(QAction* accion) {
    if (accion == UndoAction)
        accion->setEnabled(!PilaDeshacer.empty());
}

void SetUpWizardPageControl(QStackedWidget* pageControl) {
    pageControl->setCurrentIndex(0);
}
