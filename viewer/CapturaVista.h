#pragma once

#include "viewer/ViewerApi.h"

#include <QImage>

// Has the viewer draw its model view and puts the picture into `bitmap`, 24 bits per pixel, at
// the view's size. Gives whether the viewer drew it; when not, the bitmap stays as it was. A view
// without pixels, or one too big to capture, is not asked for.
bool CopiaPantallaBitmap(viewer::PluginHandle plugin, QImage& bitmap);
