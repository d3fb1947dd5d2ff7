/*
 * Keeps the one current Model and the plug-in's viewer-function table that points at this viewer's
 * exports. The model lives behind a function-local static pointer, which reset() replaces with a
 * new empty model. reset(), hideFunctions() and hideAllFunctions() each reload the table through a
 * lookup that answers null for hidden names. The Model keeps its objects in a map keyed by id and,
 * separately, the order in which they were listed. It keeps button handlers and a record of every
 * call the plug-in makes, in order. Objects, property sets and properties are filled through
 * chainable setters that return the same item.
 */
#include "host/testviewer/TestViewer.h"

#include "viewer/ViewerFunctions.h"

#include <QSet>
#include <memory>
#include <stdexcept>

namespace testviewer {
namespace {

// Held through a pointer so that reset() can swap in a new model. References from model() taken
// before a reset refer to the model that was replaced.
std::unique_ptr<Model>& current() {
    static std::unique_ptr<Model> model = std::make_unique<Model>();
    return model;
}

QSet<QByteArray>& hiddenNames() {
    static QSet<QByteArray> names;
    return names;
}

bool allHidden = false;

// A hidden name answers null, so the table entry is left as it would be for a viewer that lacks
// that function. Any other name is looked up in the main executable.
void* findUnlessHidden(const char* name) {
    if (allHidden || hiddenNames().contains(QByteArray(name)))
        return nullptr;
    return viewer::find_in_main_executable(name);
}

// The hidden names and the all-hidden flag are read by findUnlessHidden while
// fill_viewer_functions runs, so both must be set before it.
void loadTable(std::initializer_list<const char*> hidden, bool hideAll) {
    viewer::load_viewer_functions();
    hiddenNames().clear();
    for (const char* name : hidden)
        hiddenNames().insert(QByteArray(name));
    // Overwritten on every load, so hideFunctions() after hideAllFunctions() hides only the named
    // functions.
    allHidden = hideAll;
    viewer::fill_viewer_functions(&findUnlessHidden);
}

} // namespace

const char16_t* Text::pointer() const {
    // Points into the QString's own buffer, so it stays valid only while this Text keeps that
    // value.
    return value_ ? reinterpret_cast<const char16_t*>(value_->utf16()) : nullptr;
}

PropertySet& PropertySet::text(Text propertyName, Text value) {
    properties.push_back(Property{std::move(propertyName), viewer::kTextValue, std::move(value), 0});
    return *this;
}

PropertySet& PropertySet::number(Text propertyName, double value, std::int32_t kind) {
    // A number property keeps a null text. The default kind 1 marks it as a number.
    properties.push_back(Property{std::move(propertyName), kind, Text(), value});
    return *this;
}

Object& Object::withKind(std::int32_t value) {
    kind = value;
    return *this;
}

Object& Object::withVolume(double value) {
    volume = value;
    return *this;
}

Object& Object::withArea(double value) {
    area = value;
    return *this;
}

Object& Object::withBounds(const viewer::Bounds& value) {
    bounds = value;
    // Clears an earlier withFailingBounds(), so whichever of the two is called last decides.
    boundsFail = false;
    return *this;
}

Object& Object::withFailingBounds() {
    boundsFail = true;
    return *this;
}

PropertySet& Object::addPropertySet(Text setName) {
    propertySets.push_back(PropertySet{std::move(setName), {}});
    return propertySets.back();
}

Object& Model::addRoot(viewer::ObjectId id, const QByteArray& typeName, Text name) {
    Object& added = add(0, id, typeName, std::move(name));
    // A second addRoot does not throw unless the id repeats, but root() then gives only the last
    // root.
    root_ = id;
    return added;
}

Object& Model::addChild(viewer::ObjectId parent, viewer::ObjectId id, const QByteArray& typeName, Text name) {
    // The parent is checked before anything is added, so a failed call leaves the model unchanged.
    if (!contains(parent))
        throw std::invalid_argument("testviewer: unknown parent");
    Object& added = add(parent, id, typeName, std::move(name));
    objects_.at(parent).children.append(id);
    return added;
}

Object& Model::add(viewer::ObjectId parent, viewer::ObjectId id, const QByteArray& typeName, Text name) {
    if (contains(id))
        throw std::invalid_argument("testviewer: object id added twice");
    // operator[] creates the entry here; contains() was checked just before, so no object is
    // overwritten.
    Object& added = objects_[id];
    added.id = id;
    added.parent = parent;
    added.typeName = typeName;
    added.name = std::move(name);
    // The flat listing follows the order of addition, and listAgain() appends repeats to it.
    order_.append(id);
    return added;
}

void Model::listAgain(viewer::ObjectId id) {
    if (!contains(id))
        throw std::invalid_argument("testviewer: unknown object");
    order_.append(id);
}

Object& Model::object(viewer::ObjectId id) {
    return objects_.at(id);
}

bool Model::contains(viewer::ObjectId id) const {
    return objects_.count(id) != 0;
}

viewer::VisibleType Model::stateOf(viewer::ObjectId id) const {
    const auto found = states_.find(id);
    return found == states_.end() ? viewer::Shown : found->second;
}

std::array<std::uint8_t, 3> Model::screenshotPixel(int x, int y) {
    // Cast to bytes, so values wrap modulo 256: column 2, row 1 gives red 2, green 1, blue 2*7+1*3
    // = 17.
    return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
            static_cast<std::uint8_t>(x * 7 + y * 3)};
}

Button* Model::button(std::int32_t id) {
    // Ids are 1-based creation order, so button 1 is buttons[0]. Zero, a negative id or one past
    // the count gives null.
    return id >= 1 && id <= buttons.size() ? &buttons[id - 1] : nullptr;
}

void Model::click(std::int32_t id) {
    Button* pressed = button(id);
    if (pressed == nullptr || pressed->handler == nullptr)
        throw std::invalid_argument("testviewer: no such button");
    pressed->handler();
}

void Model::record(const char* function, viewer::PluginHandle plugin) {
    calls.append(Call{QByteArray(function), plugin});
    // The call is appended first, so the callback sees it as calls.last() and the model as the
    // plug-in left it so far.
    if (onCall)
        onCall(calls.last());
}

void Model::setStates(const QList<viewer::ObjectId>& ids, viewer::VisibleType state) {
    // Every call is kept in visibilityCalls, while states_ keeps only the last state given to each
    // id.
    visibilityCalls.append(VisibilityCall{ids, state});
    for (viewer::ObjectId id : ids)
        states_[id] = state;
}

std::int32_t Model::addButton(std::int32_t placement, viewer::ClickHandler handler) {
    Button created;
    // The count plus one, so the ids run 1, 2, 3 in creation order, matching button().
    created.id = static_cast<std::int32_t>(buttons.size()) + 1;
    created.placement = placement;
    created.handler = handler;
    buttons.append(created);
    return created.id;
}

Model& model() {
    return *current();
}

Model& reset() {
    current() = std::make_unique<Model>();
    loadTable({}, false);
    return model();
}

void hideFunctions(std::initializer_list<const char*> names) {
    loadTable(names, false);
}

void hideAllFunctions() {
    loadTable({}, true);
}

} // namespace testviewer
