#pragma once

#include <QString>
#include <QStringConverter>
#include <QStringList>
#include <optional>

namespace platform {

// A settings file of "[section]" headings and "key=value" lines, as INI files are: sections and
// keys match without regard to letter case, values are whatever follows the first "=", blanks
// around keys and values dropped. Lines it does not set stay as they were, comments included.
class KeyValueFile final {
public:
    // Reads the file (a byte-order mark or the code page decides the encoding); a file that
    // does not exist, cannot be read or is no regular file gives an empty one.
    explicit KeyValueFile(QString path);

    QString value(const QString& section, const QString& key, const QString& fallback = QString()) const;
    // The fallback when the key is missing or its value is not a whole number.
    int intValue(const QString& section, const QString& key, int fallback) const;
    // Replaces the key's value where it stands, or adds the key at the end of its section,
    // adding the section at the end of the file when it is missing.
    void setValue(const QString& section, const QString& key, const QString& value);
    void setValue(const QString& section, const QString& key, int value);

    // Writes the whole file in the encoding it was read in (the code page when it was new),
    // each line followed by CR LF, so that other programs' sections come back as they were;
    // it is replaced only once everything is written. False when it could not be written.
    bool save() const;

private:
    // The line of the section's heading, or -1.
    qsizetype sectionLine(const QString& section) const;
    // The line of the key inside the section that starts after `heading`, or -1.
    qsizetype keyLine(qsizetype heading, const QString& key) const;

    QString path_;
    QStringList lines_;
    // The Unicode encoding of the file's byte-order mark; none for the code page.
    std::optional<QStringConverter::Encoding> unicode_;
};

} // namespace platform
