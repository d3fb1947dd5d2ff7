#pragma once

#include "viewer/ViewerApi.h"

#include <QByteArray>
#include <QString>

// The text values of the object's properties of that set and name, as the viewer's property
// filter finds them, joined without separator; the empty text when there are none. An empty set
// or property name matches every name.
QString ExtraeInformacion(viewer::PluginHandle plugin, viewer::ObjectId id, const QString& conjunto,
                          const QString& propiedad);

// ExtraeInformacion in the set "other" of a name in the system code page.
QString ExtraeOtherInformacion(viewer::PluginHandle plugin, viewer::ObjectId id, const QByteArray& propiedad);
