#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace workbook {

// The relationship types the workbook layer follows or makes.
namespace relationship {
inline constexpr char kWorksheet[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
inline constexpr char kStyles[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
inline constexpr char kSharedStrings[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings";
inline constexpr char kDrawing[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing";
inline constexpr char kVmlDrawing[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/vmlDrawing";
inline constexpr char kImage[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
inline constexpr char kOfficeDocument[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
} // namespace relationship

struct Relationship {
    QString id;
    QString type;
    QString target;
    QString targetMode; // "External" for a link outside the package, empty otherwise
};

// The relationships part of one source part (its .rels).
class Relationships final {
public:
    // False when the bytes are not a relationships part.
    bool read(const QByteArray& bytes);
    QByteArray bytes() const;

    const QList<Relationship>& all() const { return relationships_; }
    const Relationship* byId(const QString& id) const;
    const Relationship* firstOfType(const char* type) const;
    // Adds a relationship under an id not yet used, and gives that id.
    QString add(const char* type, const QString& target);

private:
    void append(const Relationship& relationship);

    QList<Relationship> relationships_;
    QHash<QString, qsizetype> positions_; // by id; an id given twice leads to its first relationship
};

// The path in the package of a relationship's target, seen from the part the relationships
// belong to.
QString targetPath(const QString& sourcePart, const QString& target);
// The path of the relationships part that belongs to a part.
QString relationshipsPath(const QString& part);
// A target that leads from one part to another, relative to the first one's folder.
QString relativeTarget(const QString& sourcePart, const QString& targetPart);

} // namespace workbook
