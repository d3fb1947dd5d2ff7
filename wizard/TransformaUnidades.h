#pragma once

#include <QString>
#include <QStringList>

// The relation unit that a budget unit stands for: "Ud", "m", "m2", "m3", "Kg", or the empty text
// for any other. Letter case does not matter; blanks do.
QString TransformaUnidades(const QString& unidad);

// The units a relation may have, in the order the relation grid offers them.
const QStringList& UnidadesRelacion();
