#pragma once

#include "platform/StringList.h"

#include <QSet>
#include <QString>

// Adds texts to a list on behalf of a query that may offer the same text many times. A list that
// keeps each text once (sorted, ignoring duplicates) cannot change when a text it was already
// offered comes again, so each exact text reaches it once: hashing costs far less than the
// locale comparisons of the list's own search. Any other list gets every text.
class TOfertaLista final {
public:
    explicit TOfertaLista(platform::StringList& lista)
        : lista_(lista), unaVez_(lista.sorted() && lista.ignoresDuplicates()) {}

    void Anade(const QString& texto);

private:
    platform::StringList& lista_;
    const bool unaVez_;
    QSet<QString> ofrecidos_;
};
