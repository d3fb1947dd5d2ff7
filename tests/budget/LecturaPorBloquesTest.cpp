#include "budget/LecturaPorBloques.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A block that keeps the texts of its records, and refuses the records of a "~X" kind.
struct TBloqueTextos {
    void Lee(const TRegistrosPorTipoBC3& registros, char16_t etiqueta, qsizetype desde, qsizetype hasta) {
        textos.clear();
        preparaciones = 0;
        registros.Recorre(etiqueta, desde, hasta, [this](QStringView registro) {
            if (registro.startsWith(u"~D|X")) {
                throw std::runtime_error("refused");
            }
            textos.append(registro.toString());
        });
    }
    QStringList textos;
    int preparaciones = 0;
};

// Records of a small file, read on the thread that asks for them, or of a large one, whose blocks
// are read on threads of their own: each record then carries a long field.
TRegistrosPorTipoBC3 Registros(int total, int refusado, bool grande) {
    const QString relleno(grande ? 64 * 1024 : 0, u'x');
    QString texto;
    for (int i = 0; i < total; ++i) {
        texto += (i == refusado ? u"~D|X%1|%2|\n"_s : u"~D|P%1|%2|\n"_s).arg(i).arg(relleno);
    }
    return TRegistrosPorTipoBC3(texto);
}

// The blocks come in order and whole, whatever the block's size against the records', the last is
// followed by none, and the records are freed once read.
TEST(LecturaPorBloques, GivesEveryRecordOnceInOrder) {
    struct TCaso {
        int total;
        int porBloque;
        bool grande;
    };
    for (const TCaso& caso : {TCaso{0, 3, false},
                              {1, 3, false},
                              {9, 3, false},
                              {10, 3, false},
                              {10, 100, false},
                              {9, 3, true},
                              {10, 3, true}}) {
        const auto [total, porBloque, grande] = caso;
        SCOPED_TRACE(testing::Message()
                     << total << " records, " << porBloque << " a block, large " << grande);
        TRegistrosPorTipoBC3 registros = Registros(total, -1, grande);
        EXPECT_EQ(registros.DaLanzamiento(), grande ? std::launch::async : std::launch::deferred);
        QStringList esperados;
        registros.Recorre(u'D',
                          [&esperados](QStringView registro) { esperados.append(registro.toString()); });
        TLecturaPorBloques<TBloqueTextos> bloques(registros, u'D', porBloque);
        QStringList leidos;
        int vistos = 0;
        while (const TBloqueTextos* bloque = bloques.Siguiente()) {
            EXPECT_LE(bloque->textos.size(), porBloque);
            leidos += bloque->textos;
            ++vistos;
        }
        EXPECT_EQ(vistos, (total + porBloque - 1) / porBloque);
        EXPECT_FALSE(bloques.Siguiente());
        EXPECT_EQ(leidos, esperados);
        EXPECT_EQ(registros.DaTotal(u'D'), 0);
    }
}

// Once asked for, every block is prepared once before it is given, the one being read then too,
// whether blocks are read on threads of their own or when asked for; once the preparations end, a
// block being read then on a thread of its own is the last one prepared.
TEST(LecturaPorBloques, PreparesEachBlockGivenBetweenTheAskingAndTheEnd) {
    for (const bool grande : {false, true}) {
        SCOPED_TRACE(grande);
        TRegistrosPorTipoBC3 registros = Registros(12, -1, grande);
        TLecturaPorBloques<TBloqueTextos> bloques(registros, u'D', 2);
        std::vector<int> preparaciones;
        const auto siguiente = [&] { preparaciones.push_back(bloques.Siguiente()->preparaciones); };
        siguiente();
        bloques.Prepara([](TBloqueTextos& bloque) { ++bloque.preparaciones; });
        siguiente();
        siguiente();
        siguiente();
        bloques.Prepara({});
        siguiente();
        siguiente();
        EXPECT_EQ(preparaciones, (std::vector<int>{0, 1, 1, 1, grande ? 1 : 0, 0}));
    }
}

// What reading a block throws reaches the caller that asks for that block, after the blocks before it.
TEST(LecturaPorBloques, ThrowsWhereTheBlockThatFailedIsAskedFor) {
    for (const bool grande : {false, true}) {
        SCOPED_TRACE(grande);
        TRegistrosPorTipoBC3 registros = Registros(10, 4, grande);
        TLecturaPorBloques<TBloqueTextos> bloques(registros, u'D', 3);
        EXPECT_TRUE(bloques.Siguiente());
        EXPECT_THROW(bloques.Siguiente(), std::runtime_error);
    }
}

} // namespace
