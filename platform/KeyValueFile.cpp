/*
 * Reads an INI-style text file into lines when constructed, looks up and changes values on those
 * lines in place, and writes them back only on save. Sections are "[name]" lines and keys are
 * "key=value" lines up to the next heading; names match without regard to case, and the first
 * matching section and key win. A file that cannot be read starts empty. save writes Windows-1252
 * text with the unicode flag kept from the read.
 */
#include "platform/KeyValueFile.h"

#include "platform/TextFile.h"

#include <optional>

namespace platform {
namespace {

// Every character of code 32 or less goes, at both ends.
QStringView trimmed(QStringView text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    // For example, "  a=b \t" trims to "a=b".
    while (start < end && text[start].unicode() <= 32)
        ++start;
    while (end > start && text[end - 1].unicode() <= 32)
        --end;
    return text.sliced(start, end - start);
}

std::optional<QStringView> headingName(QStringView line) {
    const QStringView text = trimmed(line);
    if (text.size() < 2 || !text.startsWith(u'[') || !text.endsWith(u']'))
        return std::nullopt;
    // The name inside the brackets is trimmed, so "[ Main ]" gives "Main" and "[]" gives an empty
    // name.
    return trimmed(text.sliced(1, text.size() - 2));
}

bool sameName(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString keyLineText(const QString& key, const QString& value) {
    return key + u'=' + value;
}

} // namespace

KeyValueFile::KeyValueFile(QString path) : path_(std::move(path)) {
    if (std::optional<TextFileLines> read = readTextFile(path_)) {
        lines_ = std::move(read->lines);
        unicode_ = read->unicode;
    }
}

qsizetype KeyValueFile::sectionLine(const QString& section) const {
    for (qsizetype line = 0; line < lines_.size(); ++line) {
        const std::optional<QStringView> name = headingName(lines_[line]);
        if (name && sameName(*name, section))
            return line;
    }
    return -1;
}

qsizetype KeyValueFile::keyLine(qsizetype heading, const QString& key) const {
    // The search stops at the next heading, so a key is found only within its own section.
    for (qsizetype line = heading + 1; line < lines_.size() && !headingName(lines_[line]); ++line) {
        const QStringView text = lines_[line];
        const qsizetype equals = text.indexOf(u'=');
        // equals > 0 skips lines that begin with '='. The key is trimmed, so " Width = 5" matches
        // "width".
        if (equals > 0 && sameName(trimmed(text.first(equals)), key))
            return line;
    }
    return -1;
}

QString KeyValueFile::value(const QString& section, const QString& key, const QString& fallback) const {
    const qsizetype heading = sectionLine(section);
    const qsizetype line = heading < 0 ? -1 : keyLine(heading, key);
    if (line < 0)
        return fallback;
    const QStringView text = lines_[line];
    // Everything after the first '=' is the value, trimmed, so "a = b=c" gives "b=c".
    return trimmed(text.sliced(text.indexOf(u'=') + 1)).toString();
}

int KeyValueFile::intValue(const QString& section, const QString& key, int fallback) const {
    bool whole = false;
    // A missing key reads as empty and fails toInt, as does text like "12x"; both give the
    // fallback.
    const int number = value(section, key).toInt(&whole);
    return whole ? number : fallback;
}

void KeyValueFile::setValue(const QString& section, const QString& key, const QString& value) {
    qsizetype heading = sectionLine(section);
    if (heading < 0) {
        // A new section is appended at the end of the file, with no blank line before it.
        lines_.append(u'[' + section + u']');
        heading = lines_.size() - 1;
    }
    const qsizetype line = keyLine(heading, key);
    if (line >= 0) {
        // An existing line is rewritten whole as key=value, so its old spacing and the case of its
        // key are lost.
        lines_[line] = keyLineText(key, value);
        return;
    }
    // After the section's last line that is not blank, so blank lines stay between sections.
    qsizetype last = heading;
    for (qsizetype next = heading + 1; next < lines_.size() && !headingName(lines_[next]); ++next) {
        if (!trimmed(lines_[next]).isEmpty())
            last = next;
    }
    lines_.insert(last + 1, keyLineText(key, value));
}

void KeyValueFile::setValue(const QString& section, const QString& key, int value) {
    setValue(section, key, QString::number(value));
}

bool KeyValueFile::save() const {
    return replaceTextLines(path_, lines_, windows1252(), unicode_);
}

} // namespace platform
