#pragma once

#include <QString>
#include <QStringView>

// The text without the characters of code 32 or less (blanks and control characters) at
// either end; nothing else is removed.
QString Recorta(QStringView texto);

// The key of a budget code: the code with every "#" removed.
QString DaClave(QStringView codigo);
