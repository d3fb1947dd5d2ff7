#pragma once

#include "workbook/SaveError.h"
#include "workbook/package/Error.h"

#include <QString>

// What the user is told when a workbook was not saved: the file, and why.
QString DaTextoErrorLibro(const QString& fichero, const workbook::SaveResult& resultado);
QString DaTextoErrorLibro(const QString& fichero, workbook::Error error);
