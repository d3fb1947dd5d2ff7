#pragma once

#include <QString>
#include <QStringView>

// The text without the characters of code 32 or less (blanks and control characters) at
// either end; nothing else is removed.
QString Recorta(QStringView texto);
// The same, as a view into the text.
QStringView RecortaVista(QStringView texto);

// The key of a budget code: the code with every "#" removed.
QString DaClave(QStringView codigo);
// The same without making a text when the code has no "#": the code itself, else the key written
// into espacio, which must outlive the view.
QStringView DaClaveVista(QStringView codigo, QString& espacio);
