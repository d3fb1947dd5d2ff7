#pragma once

// Reads an IFC file (IFC2X3 or IFC4, STEP text) into the viewer's model.

#include "host/ifc/Model.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace host {

struct ReadResult {
    std::optional<Model> model; // none when the file could not be read
    QString error;              // why, for the user
};

ReadResult readIfcFile(const QString& path);
// `path` only names the model; the content is `text`.
ReadResult readIfcText(const QByteArray& text, const QString& path);

} // namespace host
