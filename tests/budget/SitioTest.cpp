#include "budget/Sitio.h"

#include <QList>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Fills a container a record at a time, each record asking room for its own items first, as a
// parent's children and a node's lines are filled; gives how many times the items moved.
template <typename Contenedor> int DaMudanzas(int registros, int porRegistro) {
    Contenedor contenedor;
    int mudanzas = 0;
    for (int registro = 0; registro < registros; ++registro) {
        const auto* antes = contenedor.data();
        HazSitio(contenedor, static_cast<std::size_t>(porRegistro));
        mudanzas += !contenedor.empty() && contenedor.data() != antes ? 1 : 0;
        const auto* conSitio = contenedor.data();
        for (int i = 0; i < porRegistro; ++i) {
            contenedor.push_back(i);
        }
        EXPECT_EQ(contenedor.data(), conSitio) << "the items asked for did not fit in the room made";
    }
    return mudanzas;
}

TEST(Sitio, RoomAskedForRecordAfterRecordGrowsAsAppendingDoes) {
    // 100,000 records of a few items each: an exact reservation per record would move them at almost
    // every record.
    for (const int porRegistro : {1, 3}) {
        EXPECT_LE(DaMudanzas<std::vector<int>>(100'000, porRegistro), 20) << porRegistro;
        EXPECT_LE(DaMudanzas<QList<int>>(100'000, porRegistro), 20) << porRegistro;
    }
}

TEST(Sitio, TheFirstRoomIsWhatIsAskedFor) {
    std::vector<int> vector;
    HazSitio(vector, 7);
    EXPECT_EQ(vector.capacity(), 7U);
    QList<int> lista;
    HazSitio(lista, 7);
    EXPECT_EQ(lista.capacity(), 7);
}

} // namespace
