#pragma once

// The test viewer: an in-memory viewer whose functions are exported, with C linkage and the
// viewer's names and types, from the executable that links this library (the library adds
// --export-dynamic to it). The plug-in's code in that executable finds them as it would find a real
// viewer's, so tests drive the plug-in against a model they build in code:
//
//   testviewer::Model& model = testviewer::reset();     // empty model, every function present
//   model.addRoot(1, "IfcProject", u"Proyecto");
//   model.addChild(1, 2, "IfcBuildingStorey", u"Planta 1");
//   model.addChild(2, 10, "IfcWall", u"Muro")
//       .element()                                       // kind 5
//       .withVolume(2.5)
//       .withArea(10)
//       .withBounds({0, 0, 0, 1, 2, 3})
//       .addPropertySet(u"Codigos")
//       .text(u"Capitulo", u"01")
//       .text(u"Partida", std::nullopt);                  // a property without a value
//   model.loadedFiles = {QStringLiteral("/models/a.ifc")};
//   testviewer::hideFunctions({"render_screenshot"});    // as a viewer that lacks it
//   ... run the code under test, then look at model.visibilityCalls, model.buttons, ...
//
// Texts that the viewer may give as null pointers are `Text`s (std::nullopt is the null); type
// names are QByteArrays, a null QByteArray giving a null pointer. The pointers handed to the
// plug-in stay valid until the text is changed or the model reset.

#include "viewer/ViewerApi.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <array>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>

namespace testviewer {

// A wide text that the viewer may give as a null pointer: Text(u"Muro"), Text(qstring), or the
// null: Text(std::nullopt) or Text(nullptr).
class Text {
public:
    Text() = default;
    Text(std::nullopt_t) {}
    Text(const char16_t* text) {
        if (text != nullptr)
            value_ = QString::fromUtf16(text);
    }
    Text(QString text) : value_(std::move(text)) {}

    bool isNull() const { return !value_.has_value(); }
    // The text, or the empty text for the null.
    QString toString() const { return value_.value_or(QString()); }
    // What the viewer hands out: null, or the zero-terminated UTF-16 text.
    const char16_t* pointer() const;

private:
    std::optional<QString> value_;
};

// One property of a set. Text properties (kind 0) give `text`, null when nullopt; any other kind
// gives `number`.
struct Property {
    Text name;
    std::int32_t kind = viewer::kTextValue;
    Text text;
    double number = 0;
};

class PropertySet {
public:
    Text name;
    std::deque<Property> properties;

    // Chainable: set.text(u"Capitulo", u"01").number(u"Peso", 7.5)
    PropertySet& text(Text propertyName, Text value);
    PropertySet& number(Text propertyName, double value, std::int32_t kind = 1);
};

class Object {
public:
    viewer::ObjectId id = 0;
    viewer::ObjectId parent = 0;
    std::int32_t kind = 0;
    Text name;
    QByteArray typeName; // the IFC entity type name; null gives a null pointer
    std::deque<PropertySet> propertySets;
    QList<viewer::ObjectId> children; // in the order they were added
    double volume = 0;
    double area = 0;
    viewer::Bounds bounds{};
    bool boundsFail = false; // get_bounds then returns false and writes nothing

    // Chainable setters.
    Object& element() { return withKind(viewer::kElementKind); }
    Object& withKind(std::int32_t value);
    Object& withVolume(double value);
    Object& withArea(double value);
    Object& withBounds(const viewer::Bounds& value);
    Object& withFailingBounds();
    // Adds a set and gives it back to fill: object.addPropertySet(u"Codigos").text(...)
    PropertySet& addPropertySet(Text setName);
};

struct VisibilityCall {
    QList<viewer::ObjectId> ids;
    viewer::VisibleType state;
};

struct Button {
    std::int32_t id = 0; // 1, 2, ... in creation order
    std::int32_t placement = 0;
    viewer::ClickHandler handler = nullptr;
    QString text;
    QString hint;
    QString imagePath;
    QImage image; // read from imagePath during set_button_image; null when it could not be read
};

// One call of any viewer function, in order, with the plug-in handle it was given.
struct Call {
    QByteArray function;
    viewer::PluginHandle plugin = nullptr;
};

// The texts of a draw_label call, copied.
struct DrawnLabel {
    viewer::ColorRGB color{};
    QString text;
    QString hint;
    std::int64_t style = 0;
};

class Model {
public:
    // The model tree. The root is what get_all_objects_id gives; get_all_objects lists every
    // object in the order added. Adding an id twice, or under an unknown parent, throws.
    Object& addRoot(viewer::ObjectId id, const QByteArray& typeName = {}, Text name = std::nullopt);
    Object& addChild(viewer::ObjectId parent, viewer::ObjectId id, const QByteArray& typeName = {},
                     Text name = std::nullopt);
    // The flat list names the object once more at its end, as a viewer may list one twice.
    void listAgain(viewer::ObjectId id); // throws when there is none
    Object& object(viewer::ObjectId id); // throws when there is none
    bool contains(viewer::ObjectId id) const;
    viewer::ObjectId root() const { return root_; }
    const QList<viewer::ObjectId>& allIds() const { return order_; }

    // Display state per object after the set_visible_many calls (Shown until one names it).
    viewer::VisibleType stateOf(viewer::ObjectId id) const;

    // The measuring tool, the model view, the screenshot.
    double measure = 0;
    viewer::ViewRect viewRect{};
    bool screenshotFails = false;
    // The colour that render_screenshot draws at picture column x, row y (row 0 at the top),
    // as red, green, blue.
    static std::array<std::uint8_t, 3> screenshotPixel(int x, int y);

    // The loaded model files, in the viewer's order; null entries are given as null pointers.
    QList<Text> loadedFiles;

    // What the plug-in did.
    QList<Call> calls;
    // Called at each call as it arrives, before the function answers: a test looks there at the
    // plug-in's state in the middle of what it does.
    std::function<void(const Call&)> onCall;
    QList<VisibilityCall> visibilityCalls;
    int invalidateCount = 0;
    QList<Button> buttons;
    QList<DrawnLabel> labels;

    // The button of that id, or null; click() calls its stored handler as the viewer would.
    Button* button(std::int32_t id);
    void click(std::int32_t id);

    // Used by the exported functions.
    void record(const char* function, viewer::PluginHandle plugin);
    void setStates(const QList<viewer::ObjectId>& ids, viewer::VisibleType state);
    std::int32_t addButton(std::int32_t placement, viewer::ClickHandler handler);

private:
    Object& add(viewer::ObjectId parent, viewer::ObjectId id, const QByteArray& typeName, Text name);

    std::map<viewer::ObjectId, Object> objects_;
    QList<viewer::ObjectId> order_;
    viewer::ObjectId root_ = 0;
    std::map<viewer::ObjectId, viewer::VisibleType> states_;
};

// The current model (an empty one until reset() is called).
Model& model();

// A new empty model, and the plug-in's function table pointing at every function of this viewer.
Model& reset();

// Loads the plug-in's function table as a viewer that lacks the named functions would leave it;
// the next reset() gives every function back.
void hideFunctions(std::initializer_list<const char*> names);
// As a viewer that exports none of the functions.
void hideAllFunctions();

} // namespace testviewer
