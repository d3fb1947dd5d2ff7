#include "viewer/OfertaLista.h"

void TOfertaLista::Anade(const QString& texto) {
    if (unaVez_) {
        // If the set does not grow, the text was offered before, and the list is not asked again.
        const qsizetype antes = ofrecidos_.size();
        ofrecidos_.insert(texto);
        if (ofrecidos_.size() == antes)
            return;
    }
    lista_.add(texto);
}
