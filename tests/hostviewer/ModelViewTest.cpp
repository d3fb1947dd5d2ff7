// The central view: what the user draws with the measuring tool reaches the plug-in's
// get_measure, and the view's size is the view rectangle.

#include "host/viewer/ModelView.h"

#include "host/ifc/IfcReader.h"
#include "host/viewer/ViewerSession.h"
#include "tests/hostviewer/ExampleFiles.h"
#include "viewer/ViewerFunctions.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

using host::ViewerSession;

void click(QWidget& widget, QEvent::Type type, QPoint at) {
    QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

class ModelViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        viewer::load_viewer_functions();
        ViewerSession::instance().clearModels();
        host::ReadResult result = host::readIfcFile(examplePath("edificio.ifc"));
        ASSERT_TRUE(result.model.has_value()) << result.error.toStdString();
        ViewerSession::instance().addModel(std::move(*result.model));
        ViewerSession::instance().setProjection(host::Projection::Plan);
    }
    void TearDown() override {
        ViewerSession::instance().clearModels();
        ViewerSession::instance().setProjection(host::Projection::Axonometric);
    }
};

TEST_F(ModelViewTest, MeasuresTheLineDrawnInPlan) {
    host::ModelView view;
    view.resize(400, 300);
    view.show();
    viewer::ViewRect rect{};
    viewer::get_view_rect(nullptr, &rect);
    EXPECT_EQ(rect.right, 399);
    EXPECT_EQ(rect.bottom, 299);

    double reported = -1;
    QObject::connect(&view, &host::ModelView::measured, [&](double metres) { reported = metres; });
    click(view, QEvent::MouseButtonPress, {50, 150}); // not measuring yet: ignored
    click(view, QEvent::MouseButtonRelease, {250, 150});
    EXPECT_EQ(reported, -1);

    view.setMeasuring(true);
    click(view, QEvent::MouseButtonPress, {50, 150});
    click(view, QEvent::MouseButtonRelease, {250, 150});
    // In plan the example spans 10.4 m (the roof) by 8.2 m (porch beams to the roof's far edge);
    // its height, less a 16-pixel margin at each side, fixes the scale: 268 pixels for 8.2 m.
    const double expected = 200 * 8.2 / 268;
    EXPECT_NEAR(reported, expected, 1e-9);
    viewer::MeasureRecord measure{};
    viewer::get_measure(nullptr, &measure);
    EXPECT_NEAR(measure.value, expected, 1e-9);
}

} // namespace
