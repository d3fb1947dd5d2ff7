// "Informe Excel completo" pressed on the wizard, as the user does, over 320 and 1,280 approved
// relations with a small photo each: a photo sheet for every relation, with its button, its
// picture and the main sheet's link to it, then the package written to the file that the save
// dialog answered. The time should grow with the relations, no faster: 1,280 within six times
// 320.

#include "bench/EscenaAsistente.h"
#include "platform/RecordingMessageService.h"

#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

constexpr int kElementos = 200;

// One scene a size.
EscenasAsistente& escenas() {
    static EscenasAsistente todas(
        [](int relaciones) { return std::make_unique<EscenaAsistente>(relaciones, kElementos); });
    return todas;
}

// A small photo, a different one for each number.
QImage FotoPequena(int numero) {
    QImage foto(80, 60, QImage::Format_BGR888);
    foto.fill(QColor::fromHsv(numero * 37 % 360, 180, 220));
    QPainter(&foto).drawText(foto.rect(), Qt::AlignCenter, QString::number(numero));
    return foto;
}

// Every relation approved and with a photo, as the measurement page leaves them; the page-2 scene
// has read its relations from the work file, so they take their photos after.
void ApruebaConFotos(TEstructuraCompletaCasaCapitulo& documento) {
    TTodosCasaCapitulo& casas = documento.TodosCasaCapitulo;
    for (int posicion = 0; posicion < casas.DaTotal(); ++posicion) {
        TCasaCapitulo& casa = *casas.DaCasaCapituloPosicion(posicion);
        casa.Aprobado = true;
        if (casa.Imagen.Tipo != TImagen::Bitmap) {
            casa.Imagen.Picture.setGraphic(platform::GraphicClass::Bitmap, FotoPequena(posicion));
            casa.Imagen.Tipo = TImagen::Bitmap;
        }
    }
}

void BM_InformeExcelCompleto(benchmark::State& state) {
    const int relaciones = static_cast<int>(state.range(0));
    platform::RecordingMessageService mensajes;
    EscenaAsistente& escena = escenas().Da(relaciones);
    ApruebaConFotos(*escena.asistente->EstructuraCompleta);
    mensajes.saveFileAnswer = escena.carpeta.filePath(QStringLiteral("informe.xlsm"));
    for (auto _ : state)
        escena.asistente->InformeExcelcompletoButton->click();
    if (mensajes.openedFiles.size() != state.iterations() || !mensajes.messagesShown.isEmpty())
        state.SkipWithError("the report was not written");
    state.counters["hojas"] = relaciones + 1;
}

BENCHMARK(BM_InformeExcelCompleto)
    ->ArgName("relaciones")
    ->Arg(320)
    ->Arg(1280)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);

} // namespace

int main(int argc, char** argv) {
    return EjecutaBenchmarksAsistente(argc, argv, [] { escenas().Vacia(); });
}
