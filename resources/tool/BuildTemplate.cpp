// build-template PARTS MACROS VBAPROJECT TEMPLATE
//
// Builds the workbook template at build time: the macro project from the module sources in
// MACROS (one standard module per .bas file, named by it, UTF-8) and from the code names that the
// XML parts in PARTS give the workbook and its sheets; then the template package from those parts
// and the project. Writes the project to VBAPROJECT and the package to TEMPLATE, the same bytes
// from the same sources.
#include "platform/FileReplace.h"
#include "workbook/container/ZipFile.h"
#include "workbook/vba/MacroProjectFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <cstdio>
#include <pugixml.hpp>

namespace {

using workbook::ContainerEntry;
using workbook::vba::MacroProject;
using workbook::vba::Module;

const char* const kProjectId = "{5E1F7A62-3C4B-4D2E-9A7F-1B6C8D0E2F34}";
const QByteArray kContentTypes = "[Content_Types].xml";

bool readFile(const QString& path, QByteArray& data) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    data = file.readAll();
    return true;
}

bool writeFile(const QString& path, const QByteArray& data) {
    return !data.isEmpty() && platform::replaceFile(path, data) == platform::FileWriteError::None;
}

// Every file under the folder by its path there, sorted, the content types first as packages
// usually have them.
QList<ContainerEntry> readParts(const QString& folder) {
    QStringList paths;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        paths.append(QDir(folder).relativeFilePath(files.next()));
    paths.sort();
    QList<ContainerEntry> parts;
    for (const QString& path : paths) {
        ContainerEntry part{path.toUtf8(), {}};
        if (!readFile(QDir(folder).filePath(path), part.data))
            return {};
        parts.insert(part.path == kContentTypes ? 0 : parts.size(), part);
    }
    return parts;
}

QString codeName(const QByteArray& xml, const char* propertiesElement) {
    pugi::xml_document document;
    document.load_buffer(xml.constData(), xml.size());
    return QString::fromUtf8(
        document.document_element().child(propertiesElement).attribute("codeName").as_string());
}

// The document modules come first, as the application lists them: the workbook's, then the
// sheets' in the order of their parts.
QList<Module> documentModules(const QList<ContainerEntry>& parts) {
    QList<Module> modules;
    for (const ContainerEntry& part : parts) {
        if (part.path == "xl/workbook.xml")
            modules.prepend({codeName(part.data, "workbookPr"), Module::Kind::Workbook, QString()});
        else if (part.path.startsWith("xl/worksheets/") && part.path.endsWith(".xml"))
            modules.append({codeName(part.data, "sheetPr"), Module::Kind::Sheet, QString()});
    }
    return modules;
}

bool addStandardModules(const QString& folder, QList<Module>& modules) {
    for (const QFileInfo& source :
         QDir(folder).entryInfoList({QStringLiteral("*.bas")}, QDir::Files, QDir::Name)) {
        QByteArray code;
        if (!readFile(source.filePath(), code))
            return false;
        modules.append({source.completeBaseName(), Module::Kind::Standard, QString::fromUtf8(code)});
    }
    return true;
}

int fail(const char* what, const QString& path) {
    std::fprintf(stderr, "build-template: %s %s\n", what, qUtf8Printable(path));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: build-template PARTS MACROS VBAPROJECT TEMPLATE\n");
        return 2;
    }
    const QString parts = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString macros = QString::fromLocal8Bit(argv[2]);
    QList<ContainerEntry> package = readParts(parts);
    if (package.isEmpty())
        return fail("cannot read the parts in", parts);
    MacroProject project{QStringLiteral("VBAProject"), kProjectId, documentModules(package)};
    if (!addStandardModules(macros, project.modules))
        return fail("cannot read the modules in", macros);
    const QByteArray macroProject = workbook::vba::macroProjectFile(project);
    if (!writeFile(QString::fromLocal8Bit(argv[3]), macroProject))
        return fail("cannot write", QString::fromLocal8Bit(argv[3]));
    package.append({"xl/vbaProject.bin", macroProject});
    if (!writeFile(QString::fromLocal8Bit(argv[4]), workbook::zipFile(package)))
        return fail("cannot write", QString::fromLocal8Bit(argv[4]));
    return 0;
}
