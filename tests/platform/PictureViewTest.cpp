#include "platform/PictureView.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct CasoEscala {
    const char* caso;
    QSize imagen;
    QSize control;
    QRect dibujo;
};

// The picture touches two opposite edges and is centred between the other two, shrunk or
// enlarged, and is kept at its own size.
TEST(PictureView, ShowsThePictureWholeAsLargeAsItsProportionsAllow) {
    const CasoEscala casos[] = {
        {"a wide picture in a tall control", {40, 20}, {100, 200}, {0, 75, 100, 50}},
        {"a tall picture in a wide control", {20, 40}, {200, 100}, {75, 0, 50, 100}},
        {"shrunk", {1000, 500}, {100, 100}, {0, 25, 100, 50}},
        {"the same proportions", {3, 2}, {300, 200}, {0, 0, 300, 200}},
    };
    for (const CasoEscala& caso : casos) {
        SCOPED_TRACE(caso.caso);
        platform::PictureView vista;
        vista.resize(caso.control);
        QImage imagen(caso.imagen, QImage::Format_RGB32);
        imagen.fill(Qt::red);
        vista.setImage(imagen);
        EXPECT_EQ(vista.pictureRect(), caso.dibujo);
        EXPECT_EQ(vista.image().size(), caso.imagen);
        EXPECT_EQ(vista.grab().toImage().pixelColor(caso.dibujo.center()), QColor(Qt::red));
    }
    platform::PictureView vacia;
    vacia.resize(50, 50);
    EXPECT_TRUE(vacia.pictureRect().isEmpty());
}

} // namespace
