// Pages 0 and 1: the budget file, the model and work files, and the property-name choice.
#include "platform/FileNameEdit.h"
#include "platform/FileNames.h"
#include "platform/StringList.h"
#include "viewer/ConsultasArbol.h"
#include "viewer/ViewerFunctions.h"
#include "wizard/EstructuraCompletaCasaCapitulo.h"
#include "wizard/MensurixWizard.h"
#include "wizard/Protegido.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace {

const QString SinFichero = QStringLiteral("----------------------------");
// Wide enough for a long path to the right edge of the page.
constexpr int AnchoRuta = 833;

// Plain text: the path labels show the user's file names, where a label would read "<b>" or
// "&amp;" as markup and show another name than the file's.
QLabel* CreaEtiqueta(const QString& texto, QWidget* pagina, int izquierda, int arriba) {
    auto* etiqueta = new QLabel(texto, pagina);
    etiqueta->setTextFormat(Qt::PlainText);
    etiqueta->move(izquierda, arriba);
    return etiqueta;
}

QLabel* CreaEtiquetaRuta(QWidget* pagina, int arriba) {
    QLabel* etiqueta = CreaEtiqueta(SinFichero, pagina, 248, arriba);
    etiqueta->resize(AnchoRuta, etiqueta->sizeHint().height());
    return etiqueta;
}

// A drop-down list that takes only one of its items, 20 at once. The platform's style opens such a
// list as a menu as tall as the screen, whatever its count of items at once; a list that drops down
// below the box keeps that count.
QComboBox* CreaLista(QWidget* pagina, int arriba) {
    auto* lista = new QComboBox(pagina);
    lista->setEditable(false);
    lista->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    lista->setMaxVisibleItems(20);
    lista->setGeometry(136, arriba, 361, lista->sizeHint().height());
    return lista;
}

QCheckBox* CreaIgnorar(QWidget* pagina, int arriba) {
    auto* caja = new QCheckBox(QStringLiteral("Ignorar"), pagina);
    caja->move(536, arriba);
    return caja;
}

bool ExisteFichero(const QString& fichero) {
    return QFileInfo(fichero).isFile();
}

} // namespace

void TMensurix_Wizard_Formulario::CreaPaginaFicheros() {
    CreaEtiqueta(QStringLiteral("Fichero BC3"), TabSheet1, 128, 128);
    SeleccionFicheroBC3AdvFileNameEdit = new platform::FileNameEdit(TabSheet1);
    SeleccionFicheroBC3AdvFileNameEdit->setGeometry(248, 128, 481, 21);
    SeleccionFicheroBC3AdvFileNameEdit->setFilter(QStringLiteral("Archivos BC3|*.BC3"));
    SeleccionFicheroBC3AdvFileNameEdit->setDefaultExtension(QStringLiteral("BC3"));
    connect(SeleccionFicheroBC3AdvFileNameEdit, &platform::FileNameEdit::changed, this,
            Protegido(this, &TMensurix_Wizard_Formulario::SeleccionFicheroBC3AdvFileNameEditChange));

    CreaEtiqueta(QStringLiteral("Fichero IFC"), TabSheet1, 128, 200);
    FicheroIFCLabel = CreaEtiquetaRuta(TabSheet1, 200);
    CreaEtiqueta(QStringLiteral("Fichero trabajo"), TabSheet1, 128, 240);
    NombreFicheroFIELabel = CreaEtiquetaRuta(TabSheet1, 240);

    RecargarButton = new QPushButton(QStringLiteral("Recargar"), TabSheet1);
    RecargarButton->setGeometry(128, 286, 121, 25);
    RecargarButton->setEnabled(false);
    connect(RecargarButton, &QPushButton::clicked, this,
            Protegido(this, &TMensurix_Wizard_Formulario::RecargarButtonClick));

    SacaFotoButton = new QPushButton(QStringLiteral("Saca foto"), TabSheet1);
    SacaFotoButton->move(128, 344);
    NumeroElementosButton = new QPushButton(QStringLiteral("NumeroElementosConCodigoMedicion"), TabSheet1);
    NumeroElementosButton->move(264, 344);
}

void TMensurix_Wizard_Formulario::CreaPaginaParametros() {
    CreaEtiqueta(QStringLiteral("Capítulo"), TabSheet2, 40, 59);
    CapituloComboBox = CreaLista(TabSheet2, 56);
    IgnorarCapituloCheckBox = CreaIgnorar(TabSheet2, 56);
    CreaEtiqueta(QStringLiteral("Subcapítulo"), TabSheet2, 40, 107);
    SubCapituloComboBox = CreaLista(TabSheet2, 104);
    IgnorarSubCapituloCheckBox = CreaIgnorar(TabSheet2, 106);
    CreaEtiqueta(QStringLiteral("Unidad de obra"), TabSheet2, 40, 155);
    UnidadObraComboBox = CreaLista(TabSheet2, 152);
    IgnorarUnidadObraCheckBox = CreaIgnorar(TabSheet2, 154);
    // A work unit always needs its property: its box exists for the document's flag only.
    IgnorarUnidadObraCheckBox->hide();
    setTabOrder(CapituloComboBox, IgnorarCapituloCheckBox);
    setTabOrder(IgnorarCapituloCheckBox, SubCapituloComboBox);
    setTabOrder(SubCapituloComboBox, IgnorarSubCapituloCheckBox);
    setTabOrder(IgnorarSubCapituloCheckBox, UnidadObraComboBox);
    setTabOrder(UnidadObraComboBox, IgnorarUnidadObraCheckBox);
}

void TMensurix_Wizard_Formulario::SeleccionFicheroBC3AdvFileNameEditChange() {
    PaginaDefinicionFicheros();
}

bool TMensurix_Wizard_Formulario::PaginaDefinicionFicheros() {
    NombreFicheroFIE.clear();
    const std::int32_t ficheros = viewer::get_loaded_ifc_files_count(Pid);
    for (std::int32_t i = 0; i < ficheros; ++i)
        NombreFicheroIFC = QString::fromUtf16(viewer::get_loaded_ifc_filename(Pid, i));
    if (!NombreFicheroIFC.isEmpty()) {
        FicheroIFCLabel->setText(NombreFicheroIFC);
        const QString trabajo = platform::changeFileExtension(NombreFicheroIFC, QStringLiteral(".FIE"));
        LeeFicheroTrabajo(trabajo);
        NombreFicheroFIE = trabajo;
        NombreFicheroFIELabel->setText(trabajo);
    }
    const bool encontrado = DaFicheroBC3();
    RecargarButton->setEnabled(encontrado);
    return encontrado;
}

// The budget file: the box's when it names one, otherwise the work file's, which the box then
// shows. False when the file named does not exist.
bool TMensurix_Wizard_Formulario::DaFicheroBC3() {
    const QString caja = SeleccionFicheroBC3AdvFileNameEdit->text();
    const QString fichero = caja.isEmpty() ? EstructuraCompleta->NombreFicheroBC3 : caja;
    if (!ExisteFichero(fichero)) {
        NombreFicheroBC3.clear();
        return false;
    }
    NombreFicheroBC3 = fichero;
    if (caja.isEmpty())
        SeleccionFicheroBC3AdvFileNameEdit->setText(fichero);
    else
        EstructuraCompleta->NombreFicheroBC3 = fichero;
    return true;
}

void TMensurix_Wizard_Formulario::PreparaCapituloSubcapitulo() {
    platform::StringList nombres;
    nombres.setSorted(true);
    nombres.setIgnoreDuplicates(true);
    ExtraeNombresPropiedades(Pid, nombres);
    for (QComboBox* lista : {CapituloComboBox, SubCapituloComboBox, UnidadObraComboBox}) {
        lista->clear();
        lista->addItems(nombres.lines());
    }
    // The lists hold the string list's items in its order, so its search gives their positions.
    const TNombresPropiedades& elegidos = EstructuraCompleta->NombresPropiedades;
    const auto selecciona = [&](QComboBox* lista, const QString& nombre, bool ignorada) {
        lista->setCurrentIndex(ignorada ? -1 : static_cast<int>(nombres.indexOf(nombre)));
    };
    selecciona(CapituloComboBox, elegidos.Capitulo, elegidos.IgnoraCapitulo);
    selecciona(SubCapituloComboBox, elegidos.SubCapitulo, elegidos.IgnoraSubCapitulo);
    selecciona(UnidadObraComboBox, elegidos.UnidadObra, elegidos.IgnoraUnidadObra);
    IgnorarCapituloCheckBox->setChecked(elegidos.IgnoraCapitulo);
    IgnorarSubCapituloCheckBox->setChecked(elegidos.IgnoraSubCapitulo);
    IgnorarUnidadObraCheckBox->setChecked(elegidos.IgnoraUnidadObra);
}

bool TMensurix_Wizard_Formulario::PaginaDefinicionCapitulos() {
    TNombresPropiedades& elegidos = EstructuraCompleta->NombresPropiedades;
    elegidos.Capitulo = CapituloComboBox->currentText();
    elegidos.SubCapitulo = SubCapituloComboBox->currentText();
    elegidos.UnidadObra = UnidadObraComboBox->currentText();
    elegidos.IgnoraCapitulo = IgnorarCapituloCheckBox->isChecked();
    elegidos.IgnoraSubCapitulo = IgnorarSubCapituloCheckBox->isChecked();
    elegidos.IgnoraUnidadObra = IgnorarUnidadObraCheckBox->isChecked();
    return (!elegidos.Capitulo.isEmpty() || elegidos.IgnoraCapitulo) &&
           (!elegidos.SubCapitulo.isEmpty() || elegidos.IgnoraSubCapitulo) && !elegidos.UnidadObra.isEmpty();
}
