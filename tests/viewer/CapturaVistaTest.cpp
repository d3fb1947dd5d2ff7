/*
 * Tests CopiaPantallaBitmap and DaMedida against the test viewer's model. Each test resets the
 * model, sets the view rectangle, the measure or a render failure, and sometimes hides viewer
 * functions. It then checks the bitmap's size, depth and bytes. It also checks that a refused view
 * leaves the caller's image as it was, and counts how many render calls reached the viewer.
 */
#include "viewer/CapturaVista.h"

#include "tests/viewer/ModeloConsultas.h"
#include "viewer/MedicionesModelo.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// A count of 0 shows that CopiaPantallaBitmap stopped before asking the viewer for a picture.
int DaLlamadasRender(const testviewer::Model& modelo) {
    int llamadas = 0;
    for (const testviewer::Call& llamada : modelo.calls)
        llamadas += llamada.function == "render_screenshot" ? 1 : 0;
    return llamadas;
}

// Compares every pixel with the colour that the model's screenshotPixel gives for it, both as raw
// bytes and through QImage::pixel.
void EsperaPixelesDeLaVista(const QImage& bitmap, int ancho, int alto) {
    ASSERT_EQ(bitmap.width(), ancho);
    ASSERT_EQ(bitmap.height(), alto);
    EXPECT_EQ(bitmap.depth(), 24);
    for (int y = 0; y < alto; ++y) {
        for (int x = 0; x < ancho; ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << ", " << y);
            const auto [rojo, verde, azul] = testviewer::Model::screenshotPixel(x, y);
            // The viewer's bytes, unchanged: blue, green, red.
            const uchar* pixel = bitmap.constScanLine(y) + x * 3;
            EXPECT_EQ(pixel[0], azul);
            EXPECT_EQ(pixel[1], verde);
            EXPECT_EQ(pixel[2], rojo);
            EXPECT_EQ(bitmap.pixel(x, y), qRgb(rojo, verde, azul));
        }
    }
}

TEST(CopiaPantallaBitmap, CopiesTheViewBottomRowLast) {
    // Edges are inclusive: {10, 20, 14, 22} is 5 by 3 pixels, and the second view is a single
    // pixel at negative coordinates.
    for (const viewer::ViewRect vista : {viewer::ViewRect{10, 20, 14, 22}, viewer::ViewRect{-3, 7, -3, 7}}) {
        testviewer::Model& modelo = testviewer::reset();
        modelo.viewRect = vista;
        QImage bitmap;
        EXPECT_TRUE(CopiaPantallaBitmap(kPlugin, bitmap));
        EsperaPixelesDeLaVista(bitmap, vista.right - vista.left + 1, vista.bottom - vista.top + 1);
    }
}

struct CasoRechazo {
    const char* caso;
    viewer::ViewRect vista;
    bool pideImagen;
};

TEST(CopiaPantallaBitmap, LeavesTheBitmapWhenThereIsNoPicture) {
    // In "over 256 MB", 16384 by 5462 pixels at three bytes each come to 268,468,224 bytes, just
    // over 268,435,456.
    const CasoRechazo casos[] = {
        {"no columns", {10, 20, 9, 22}, false},
        {"no rows", {10, 20, 14, 19}, false},
        {"reversed", {14, 22, 10, 20}, false},
        {"edges that overflow 32 bits", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, false},
        {"over 256 MB", {0, 0, 16383, 5461}, false},
        {"the viewer cannot render", {0, 0, 4, 2}, true},
    };
    for (const CasoRechazo& caso : casos) {
        SCOPED_TRACE(caso.caso);
        testviewer::Model& modelo = testviewer::reset();
        modelo.viewRect = caso.vista;
        // Every case sets the render to fail. Only the last case, whose view is valid, gets as far
        // as the viewer, which is why it expects one render call.
        modelo.screenshotFails = true;
        // A filled image is used so that any write, even a resize, shows up in the comparison with
        // antes.
        QImage bitmap(2, 2, QImage::Format_RGB32);
        bitmap.fill(Qt::red);
        const QImage antes = bitmap;

        EXPECT_FALSE(CopiaPantallaBitmap(kPlugin, bitmap));
        EXPECT_EQ(bitmap, antes);
        EXPECT_EQ(DaLlamadasRender(modelo), caso.pideImagen ? 1 : 0);
    }
}

TEST(CopiaPantallaBitmap, AViewerWithoutTheViewGivesNoPicture) {
    testviewer::Model& modelo = testviewer::reset();
    modelo.viewRect = {0, 0, 4, 2};
    // Without the view rectangle, no picture is asked for and the null bitmap stays null.
    testviewer::hideFunctions({"get_view_rect"});
    QImage bitmap;
    EXPECT_FALSE(CopiaPantallaBitmap(kPlugin, bitmap));
    EXPECT_TRUE(bitmap.isNull());
    EXPECT_EQ(DaLlamadasRender(modelo), 0);

    testviewer::hideFunctions({"render_screenshot"});
    EXPECT_FALSE(CopiaPantallaBitmap(kPlugin, bitmap));
    EXPECT_TRUE(bitmap.isNull());
}

TEST(DaMedida, GivesTheMeasuringToolsValueAsAFloat) {
    testviewer::Model& modelo = testviewer::reset();
    modelo.measure = 0.1;
    // The exact comparison requires the double 0.1 to come back as the float nearest to it. With
    // get_measure hidden, the result is 0.
    EXPECT_EQ(DaMedida(kPlugin), 0.1f);
    testviewer::hideFunctions({"get_measure"});
    EXPECT_EQ(DaMedida(kPlugin), 0.0f);
}

} // namespace
