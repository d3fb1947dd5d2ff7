/*
 * Reads an IFC file, in STEP text form, into a Model. readIfcText first checks the header for a
 * supported schema, then parses the text under the "C" numeric locale. ModelBuilder walks the
 * project's decomposition and containment tree depth first into model.objects, recording parent
 * indexes, children and single-value property sets. Definitions never reached from the project are
 * added afterwards, each as the root of its own tree. addGeometry then uses the builder's map from
 * entity number to object index. Each failure, parser exceptions included, gives a ReadResult
 * without a model and with a message that starts with the file name.
 */
#include "host/ifc/IfcReader.h"

#include "host/ifc/IfcGeometry.h"
#include "platform/FileRead.h"

#include <QRegularExpression>
#include <clocale>
#include <exception>
#include <ifcpp/IFC4/include/IfcAreaMeasure.h>
#include <ifcpp/IFC4/include/IfcBoolean.h>
#include <ifcpp/IFC4/include/IfcBuilding.h>
#include <ifcpp/IFC4/include/IfcBuildingStorey.h>
#include <ifcpp/IFC4/include/IfcCountMeasure.h>
#include <ifcpp/IFC4/include/IfcElement.h>
#include <ifcpp/IFC4/include/IfcFeatureElementSubtraction.h>
#include <ifcpp/IFC4/include/IfcIdentifier.h>
#include <ifcpp/IFC4/include/IfcInteger.h>
#include <ifcpp/IFC4/include/IfcLabel.h>
#include <ifcpp/IFC4/include/IfcLengthMeasure.h>
#include <ifcpp/IFC4/include/IfcMassMeasure.h>
#include <ifcpp/IFC4/include/IfcNormalisedRatioMeasure.h>
#include <ifcpp/IFC4/include/IfcNumericMeasure.h>
#include <ifcpp/IFC4/include/IfcPlaneAngleMeasure.h>
#include <ifcpp/IFC4/include/IfcPositiveLengthMeasure.h>
#include <ifcpp/IFC4/include/IfcPositiveRatioMeasure.h>
#include <ifcpp/IFC4/include/IfcProject.h>
#include <ifcpp/IFC4/include/IfcPropertySet.h>
#include <ifcpp/IFC4/include/IfcPropertySetDefinitionSet.h>
#include <ifcpp/IFC4/include/IfcPropertySingleValue.h>
#include <ifcpp/IFC4/include/IfcRatioMeasure.h>
#include <ifcpp/IFC4/include/IfcReal.h>
#include <ifcpp/IFC4/include/IfcRelAggregates.h>
#include <ifcpp/IFC4/include/IfcRelContainedInSpatialStructure.h>
#include <ifcpp/IFC4/include/IfcRelDefinesByProperties.h>
#include <ifcpp/IFC4/include/IfcSite.h>
#include <ifcpp/IFC4/include/IfcSpace.h>
#include <ifcpp/IFC4/include/IfcSpatialStructureElement.h>
#include <ifcpp/IFC4/include/IfcText.h>
#include <ifcpp/IFC4/include/IfcVolumeMeasure.h>
#include <ifcpp/model/BuildingModel.h>
#include <ifcpp/reader/ReaderSTEP.h>
#include <string>
#include <unordered_map>

namespace host {

namespace {

// The IFC reader switches the C library's numeric locale while it parses; the host's own
// setting must survive it.
class NumericLocaleGuard final {
public:
    // The current setting is copied into a std::string before switching, because the text that
    // setlocale returns may be overwritten by the next call.
    NumericLocaleGuard() : saved_(std::setlocale(LC_NUMERIC, nullptr)) { std::setlocale(LC_NUMERIC, "C"); }
    // The guard lives inside readIfcText's try block, so the locale is restored on every way out,
    // including an exception, before the catch runs.
    ~NumericLocaleGuard() { std::setlocale(LC_NUMERIC, saved_.c_str()); }
    NumericLocaleGuard(const NumericLocaleGuard&) = delete;
    NumericLocaleGuard& operator=(const NumericLocaleGuard&) = delete;

private:
    std::string saved_;
};

QString textOf(const std::wstring& text) {
    return QString::fromStdWString(text);
}

template <typename Label> QString textOf(const std::shared_ptr<Label>& label) {
    // A null label gives an empty text.
    return label ? textOf(label->m_value) : QString();
}

// Writes number only when the value is of the Measure type; the result lets calls be chained with
// ||, so the first matching type wins.
template <typename Measure> bool readNumber(const std::shared_ptr<IfcValue>& value, double& number) {
    const auto typed = std::dynamic_pointer_cast<Measure>(value);
    if (typed)
        number = static_cast<double>(typed->m_value);
    return typed != nullptr;
}

template <typename Label>
bool readText(const std::shared_ptr<IfcValue>& value, std::optional<QString>& text) {
    const auto typed = std::dynamic_pointer_cast<Label>(value);
    if (typed)
        text = textOf(typed->m_value);
    return typed != nullptr;
}

// Text types are tried first and only fill property.text. kind is set to Number before the numeric
// types are tried. A null value leaves the property as it was.
void readValue(const std::shared_ptr<IfcValue>& value, ModelProperty& property) {
    if (!value || readText<IfcLabel>(value, property.text) || readText<IfcText>(value, property.text) ||
        readText<IfcIdentifier>(value, property.text))
        return;
    property.kind = ValueKind::Number;
    if (readNumber<IfcReal>(value, property.number) || readNumber<IfcInteger>(value, property.number) ||
        readNumber<IfcBoolean>(value, property.number) ||
        readNumber<IfcLengthMeasure>(value, property.number) ||
        readNumber<IfcPositiveLengthMeasure>(value, property.number) ||
        readNumber<IfcAreaMeasure>(value, property.number) ||
        readNumber<IfcVolumeMeasure>(value, property.number) ||
        readNumber<IfcCountMeasure>(value, property.number) ||
        readNumber<IfcMassMeasure>(value, property.number) ||
        readNumber<IfcRatioMeasure>(value, property.number) ||
        readNumber<IfcPositiveRatioMeasure>(value, property.number) ||
        readNumber<IfcNormalisedRatioMeasure>(value, property.number) ||
        readNumber<IfcPlaneAngleMeasure>(value, property.number) ||
        readNumber<IfcNumericMeasure>(value, property.number))
        return;
    // Any other value type: a number when its text reads as one, a text otherwise.
    const QString text = textOf(value->toString());
    bool isNumber = false;
    property.number = text.toDouble(&isNumber);
    if (!isNumber) {
        property.kind = ValueKind::Text;
        property.text = text;
    }
}

void addPropertySet(const std::shared_ptr<IfcPropertySetDefinition>& definition, ModelObject& object) {
    const auto set = std::dynamic_pointer_cast<IfcPropertySet>(definition);
    // Property definitions of any other kind are skipped.
    if (!set)
        return;
    // The set is added even when none of its properties is a single value, so it may stay empty.
    ModelPropertySet& added = object.propertySets.emplace_back();
    added.name = textOf(set->m_Name);
    for (const auto& property : set->m_HasProperties) {
        const auto single = std::dynamic_pointer_cast<IfcPropertySingleValue>(property);
        if (!single)
            continue;
        ModelProperty& value = added.properties.emplace_back();
        value.name = textOf(single->m_Name);
        readValue(single->m_NominalValue, value);
    }
}

void readPropertySets(const std::shared_ptr<IfcObjectDefinition>& definition, ModelObject& object) {
    const auto ifcObject = std::dynamic_pointer_cast<IfcObject>(definition);
    if (!ifcObject)
        return;
    // The inverse relations are held weakly; expired ones are skipped.
    for (const auto& weakRelation : ifcObject->m_IsDefinedBy_inverse) {
        const auto relation = weakRelation.lock();
        if (!relation || !relation->m_RelatingPropertyDefinition)
            continue;
        const auto& select = relation->m_RelatingPropertyDefinition;
        // One relation may point at a set of definitions, and each of them is added as its own
        // property set.
        if (const auto several = std::dynamic_pointer_cast<IfcPropertySetDefinitionSet>(select)) {
            for (const auto& definitionInSet : several->m_vec)
                addPropertySet(definitionInSet, object);
        } else {
            // A select that is neither kind casts to null, which addPropertySet ignores.
            addPropertySet(std::dynamic_pointer_cast<IfcPropertySetDefinition>(select), object);
        }
    }
}

template <typename T> bool is(const std::shared_ptr<IfcObjectDefinition>& definition) {
    return std::dynamic_pointer_cast<T>(definition) != nullptr;
}

// Openings are cut out of their walls; the viewer does not show them as objects.
bool isViewerObject(const std::shared_ptr<IfcObjectDefinition>& definition) {
    // A definition that fails this test is left out of the model, and its children are not walked
    // from it.
    return is<IfcProject>(definition) || is<IfcSpatialStructureElement>(definition) ||
           (is<IfcElement>(definition) && !is<IfcFeatureElementSubtraction>(definition));
}

// Tried in order, first match wins; a definition of none of these types is Other.
ObjectKind kindOf(const std::shared_ptr<IfcObjectDefinition>& definition) {
    if (is<IfcProject>(definition))
        return ObjectKind::Project;
    if (is<IfcSite>(definition))
        return ObjectKind::Site;
    if (is<IfcBuilding>(definition))
        return ObjectKind::Building;
    if (is<IfcBuildingStorey>(definition))
        return ObjectKind::Storey;
    if (is<IfcElement>(definition))
        return ObjectKind::Element;
    if (is<IfcSpace>(definition))
        return ObjectKind::Space;
    return ObjectKind::Other;
}

// The objects an object decomposes into, then the elements a spatial element contains.
std::vector<std::shared_ptr<IfcObjectDefinition>>
childrenOf(const std::shared_ptr<IfcObjectDefinition>& definition) {
    // A child reached through two relations appears twice; addTree adds it only once.
    std::vector<std::shared_ptr<IfcObjectDefinition>> children;
    for (const auto& weakRelation : definition->m_IsDecomposedBy_inverse) {
        if (const auto relation = weakRelation.lock())
            children.insert(children.end(), relation->m_RelatedObjects.begin(),
                            relation->m_RelatedObjects.end());
    }
    if (const auto spatial = std::dynamic_pointer_cast<IfcSpatialElement>(definition)) {
        for (const auto& weakRelation : spatial->m_ContainsElements_inverse) {
            if (const auto relation = weakRelation.lock())
                children.insert(children.end(), relation->m_RelatedElements.begin(),
                                relation->m_RelatedElements.end());
        }
    }
    return children;
}

class ModelBuilder final {
public:
    explicit ModelBuilder(Model& model) : model_(model) {}

    void addTree(const std::shared_ptr<IfcObjectDefinition>& root) {
        // An explicit stack instead of recursion, so a deep tree does not grow the call stack.
        // Each entry holds the definition and its parent's object index, -1 for a root.
        std::vector<std::pair<std::shared_ptr<IfcObjectDefinition>, int>> pending{{root, -1}};
        while (!pending.empty()) {
            auto [definition, parent] = pending.back();
            pending.pop_back();
            // The entity check keeps an object reached twice, or through a loop, from being added
            // again; the first parent to reach it keeps it.
            if (!definition || !isViewerObject(definition) || objectByEntity_.count(definition->m_entity_id))
                continue;
            const int index = add(definition, parent);
            auto children = childrenOf(definition);
            // Pushed in reverse so that they pop in childrenOf order. With children A and B, A and
            // its whole subtree enter model.objects before B.
            for (auto child = children.rbegin(); child != children.rend(); ++child)
                pending.emplace_back(*child, index);
        }
    }

    void addUnreached(const std::map<int, std::shared_ptr<BuildingEntity>>& entities) {
        // std::map runs in ascending entity number. Entities that are not object definitions cast
        // to null, and objects already added are skipped, so only unreached objects become new
        // roots.
        for (const auto& [number, entity] : entities)
            addTree(std::dynamic_pointer_cast<IfcObjectDefinition>(entity));
    }

    const std::unordered_map<int, int>& objectByEntity() const { return objectByEntity_; }

private:
    int add(const std::shared_ptr<IfcObjectDefinition>& definition, int parent) {
        // The index is the new object's position. `object` must be filled before model_.objects
        // grows again, since a reference into the vector would then no longer be valid.
        const int index = static_cast<int>(model_.objects.size());
        ModelObject& object = model_.objects.emplace_back();
        object.entity = definition->m_entity_id;
        object.name = textOf(definition->m_Name);
        object.typeName = definition->className();
        object.kind = kindOf(definition);
        object.parent = parent;
        readPropertySets(definition, object);
        // Roots carry -1 and have no entry to update.
        if (parent >= 0)
            model_.objects[static_cast<std::size_t>(parent)].children.push_back(index);
        objectByEntity_.emplace(definition->m_entity_id, index);
        return index;
    }

    Model& model_;
    std::unordered_map<int, int> objectByEntity_;
};

QString fileNameOf(const QString& path) {
    // The last '/'-separated part: "/data/house.ifc" gives "house.ifc".
    return path.section(QLatin1Char('/'), -1);
}

ReadResult failure(const QString& path, const QString& why) {
    // No model, and a message such as "house.ifc: why".
    return {std::nullopt, QStringLiteral("%1: %2").arg(fileNameOf(path), why)};
}

// The schema named in the header, or an empty text when the text is no STEP file.
QByteArray schemaOf(const QByteArray& text) {
    // Leading and trailing whitespace is ignored before the STEP header check.
    if (!text.trimmed().startsWith("ISO-10303-21;"))
        return {};
    static const QRegularExpression schema(QStringLiteral("FILE_SCHEMA\\s*\\(\\s*\\(\\s*'([^']*)'"));
    // Only the first 64 KiB, read as Latin-1, are searched. A STEP file whose header names no
    // schema gives "?", which is not empty, so the schema check below rejects it as unsupported
    // rather than as no IFC file.
    const QRegularExpressionMatch match = schema.match(QString::fromLatin1(text.left(64 * 1024)));
    // The schema is trimmed and upper-cased: 'ifc2x3 ' gives "IFC2X3".
    return match.hasMatch() ? match.captured(1).trimmed().toUpper().toLatin1() : QByteArray("?");
}

} // namespace

ReadResult readIfcText(const QByteArray& text, const QString& path) {
    const QByteArray schema = schemaOf(text);
    if (schema.isEmpty())
        return failure(path, QStringLiteral("not an IFC file (it does not start as a STEP file)"));
    // Exactly IFC2X3, or anything starting with IFC4, is accepted.
    if (schema != "IFC2X3" && !schema.startsWith("IFC4"))
        return failure(path, QStringLiteral("the IFC schema %1 is not supported (only IFC2X3 and IFC4)")
                                 .arg(QString::fromLatin1(schema)));
    try {
        NumericLocaleGuard locale;
        auto source = std::make_shared<BuildingModel>();
        std::string content = text.toStdString();
        ReaderSTEP reader;
        reader.loadModelFromString(content, source);
        const auto project = source->getIfcProject();
        // A file with no project is rejected even if it holds other objects.
        if (!project)
            return failure(path, QStringLiteral("the file holds no IFC project that could be read"));
        Model model;
        model.path = path;
        model.schema = schema;
        ModelBuilder builder(model);
        // The project tree goes first so that its objects get their parents from it; only then are
        // the leftovers added as roots.
        builder.addTree(project);
        builder.addUnreached(source->getMapIfcEntities());
        // Geometry comes last, because it needs the builder's finished map from entity number to
        // object index.
        addGeometry(source, builder.objectByEntity(), model);
        return {std::move(model), {}};
    } catch (const std::exception& error) {
        // By the time this runs, the guard has already restored the locale.
        return failure(path,
                       QStringLiteral("the IFC reader failed: %1").arg(QString::fromLocal8Bit(error.what())));
    } catch (...) {
        return failure(path, QStringLiteral("the IFC reader failed"));
    }
}

ReadResult readIfcFile(const QString& path) {
    const platform::FileBytes read = platform::readRegularFile(path);
    // Without bytes, the failure carries the reading error's text.
    if (!read.bytes)
        return failure(path, QStringLiteral("cannot be read (%1)").arg(read.error));
    return readIfcText(*read.bytes, path);
}

} // namespace host
