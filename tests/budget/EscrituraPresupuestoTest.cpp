// The BC3 and B5D writers, record for record, on one budget built by hand.
#include "budget/Concepto.h"
#include "tests/budget/PresupuestoDePrueba.h"
#include "tests/budget/RelojFijo.h"

#include <QDateTime>

namespace {

QStringList Textos(std::initializer_list<const char*> textos) {
    QStringList lista;
    for (const char* texto : textos) {
        lista.append(QString::fromUtf8(texto));
    }
    return lista;
}

TUnidadMedicion Linea(const char* comentario, double unidades, double longitud = 0) {
    TUnidadMedicion linea;
    linea.Comentario = QString::fromUtf8(comentario);
    linea.Unidades = unidades;
    linea.Longitud = longitud;
    return linea;
}

// A root, a chapter, a work unit with measurement lines, an item with a factor, a node without
// a concept (with a line and a child), a work unit of zero quantity whose price has cents above
// 131,072, a deleted node; every node tagged but the child of the node without a concept.
class Escritura : public PruebaPresupuesto {
protected:
    Escritura() {
        m.CI = 13.5;
        m.IVA = 21;
        m.Fecha = QStringLiteral("05/03/2024");
        m.LugarFecha = QStringLiteral("En Madrid a 5 de marzo de 2024");
        m.Grupos = Textos({" Uno ", "", "Dos"});
        raiz = Nodo("R##", 0, nullptr, "Obra");
        capitulo = Nodo("01#", 0, raiz, "Capítulo");
        partida = Nodo("E01", 10, capitulo, "Muro", "m2");
        partida->Concepto->Fecha = QStringLiteral("010124");
        partida->Concepto->Tipo = QStringLiteral("0");
        partida->Concepto->Texto = QStringLiteral("Muro de carga");
        partida->Ocasionales.Edita() = {.Posicion = QStringLiteral("1\\2\\"),
                                        .Total = QStringLiteral("11"),
                                        .Nota = QStringLiteral("Nota Ω")};
        TUnidadMedicion planta = Linea("Planta baja", 2, 3.5);
        planta.IdBIM = QStringLiteral("5A7");
        planta.Tipo = 1;
        TOcasionalesMedicion& ocasionales = planta.Ocasionales.Edita();
        ocasionales.Texto = QStringLiteral("t");
        ocasionales.Agrupacion1 = QStringLiteral("a1");
        ocasionales.Agrupacion2 = QStringLiteral("a2");
        ocasionales.Agrupacion3 = QStringLiteral("a3");
        ocasionales.Etiqueta = QStringLiteral("et");
        TCertificacion& certificada = ocasionales.Certificacion;
        certificada.Realizadas = 3;
        certificada.UnidadesCertificadas = 2;
        certificada.LongitudCertificada = 3.5;
        partida->AnadeUnidadMedicion(planta);
        TUnidadMedicion sinId = Linea("Sin id", 0, 4);
        sinId.Ocasionales.Edita().TextoAuxiliar = QStringLiteral("aux");
        partida->AnadeUnidadMedicion(sinId);
        TNodo* oficial = Nodo("MO01", 20, partida, "Oficial", "h");
        oficial->Cantidad = 0.5;
        oficial->Factor = 2;
        sinConcepto = m.Nodos.AnadeNodo(nullptr, false);
        partida->EnlazaHijo(sinConcepto);
        sinConcepto->AnadeUnidadMedicion(Linea("Sin concepto", 1));
        TNodo* auxiliar = Nodo("X1", 3, sinConcepto, "Auxiliar", "u");
        auxiliar->AnadeUnidadMedicion(Linea("Auxiliar", 2));
        TNodo* puerta = Nodo("E02", 150000.01, capitulo, "Puerta", "ud");
        puerta->Bandera2 = true;
        Nodo("BORR", 1, nullptr, "Borrado")->Borrado = true;
        for (int i = 0; i < m.Conceptos.DaTotal(); ++i) {
            m.Conceptos.DaPorPosicion(i)->SetPuntero(i + 1);
        }
        for (int i = 0; i < m.Nodos.DaTotal(); ++i) {
            m.Nodos.DaPorPosicion(i)->SetPuntero(101 + i);
        }
        m.MarcaNodos();
        auxiliar->Marca = 0;
    }

    TNodo* Nodo(const char* codigo, double precio, TNodo* padre, const char* resumen,
                const char* unidad = "") {
        TNodo* nodo = p.Nodo(QString::fromUtf8(codigo), precio, padre);
        nodo->Concepto->Resumen = QString::fromUtf8(resumen);
        nodo->Concepto->Unidad = QString::fromUtf8(unidad);
        return nodo;
    }

    TPresupuestoDePrueba p;
    TMedicion& m = p.Medicion;
    TNodo* raiz = nullptr;
    TNodo* capitulo = nullptr;
    TNodo* partida = nullptr;
    TNodo* sinConcepto = nullptr;
    RelojFijo reloj{QDateTime(QDate(2024, 3, 5), QTime(23, 59))};
};

const QStringList& RegistrosBC3() {
    static const QStringList registros = Textos({
        R"(~V|Zentoria|FIEBDC-3/2007\05032024|B5D|\|ANSI|)",
        R"(~K||13.5\0\0\0\21\|2\2\\3\3\\2\2\2\2\2\2\2\2\EUR\|)",
        "~C|R##||Obra|0|||",
        "~C|01#||Capítulo|0|||",
        "~C|E01|m2|Muro|1.0000E+001|010124|0|",
        "~C|MO01|h|Oficial|2.0000E+001|||",
        "~C|E02|ud|Puerta|150000.01|||",
        // A chapter of zero quantity enters its parent once: written 1, so that other readers
        // total it too; a work unit of zero quantity keeps 0. The child without a concept has no
        // code and is left out.
        R"(~D|R##|01#\\1.0000E+000\|)",
        R"(~D|01#|E01\\1.1000E+001\E02\\0\|)",
        R"(~D|E01|MO01\2.0000E+000\5.0000E-001\|)",
        "",
        "",
        "",
        "",
        // The model element id after a "#" of the comment, where the reader takes it from.
        R"(~M|01#\E01|1\2\|11|\Planta baja#5A7\2.0000E+000\3.5000E+000\\\\Sin id\\4.0000E+000\\\aux)",
        "~T|E01|Muro de carga|",
    });
    return registros;
}

TEST_F(Escritura, BC3RecordsAreTheSameInEveryLocale) {
    for (const char* nombre : localesUnderTest) {
        ScopedLocale locale(nombre);
        QStringList lista{QStringLiteral("anterior")};
        m.ExportaBC3(lista, false, false, false, false);
        EXPECT_EQ(lista, RegistrosBC3()) << nombre;
    }
}

TEST_F(Escritura, BC3WithoutTaggedNodesHoldsHeaderCoefficientsAndDecompositions) {
    for (int i = 0; i < m.Nodos.DaTotal(); ++i) {
        m.Nodos.DaPorPosicion(i)->Marca = 0;
    }
    QStringList lista;
    m.ExportaBC3(lista, false, false, false, false);
    QStringList esperada = RegistrosBC3();
    esperada.removeIf([](const QString& registro) {
        return registro.startsWith(u"~C") || registro.startsWith(u"~M") || registro.startsWith(u"~T");
    });
    EXPECT_EQ(lista, esperada);

    raiz->Concepto->SetCodigo(QStringLiteral("R#")); // no root: no decomposition either
    m.ExportaBC3(lista, false, false, false, false);
    EXPECT_EQ(lista, esperada.first(2));
}

TEST_F(Escritura, BC3GroupedMeasurementsWriteOneLinePerGroup) {
    struct Caso {
        bool conserva1, conserva2, conserva3;
        const char* lineas;
    };
    const Caso casos[] = {
        // One group: the first line's comment and label, the sum of the partials.
        {false, false, false, R"(\Planta baja - et\1.1000E+001\1.0000E+000\1.0000E+000\1.0000E+000\)"},
        // Two groups: their kept keys alone, each group with its first line's auxiliary text.
        {true, false, true,
         R"(\ a1 a3\7.0000E+000\1.0000E+000\1.0000E+000\1.0000E+000\\\4.0000E+000\1.0000E+000\1.0000E+000\1.0000E+000\aux)"},
    };
    for (const Caso& caso : casos) {
        QStringList lista;
        m.ExportaBC3(lista, true, caso.conserva1, caso.conserva2, caso.conserva3);
        EXPECT_EQ(lista.value(14), QStringLiteral(R"(~M|01#\E01|1\2\|11|)") + QString::fromUtf8(caso.lineas));
    }
}

TEST_F(Escritura, B5DRecords) {
    ScopedLocale locale("ar_EG");
    QStringList lista{QStringLiteral("anterior")};
    m.ExportaB5(lista);
    EXPECT_EQ(lista,
              Textos({
                  "K|13.5|0|0|0|21|",
                  "H|05/03/2024|En Madrid a 5 de marzo de 2024|La Propiedad|Fdo.:|La dirección "
                  "técnica|Fdo.:|La constructora|Fdo.:",
                  "G|Uno|Dos",
                  "C|1|R##||Obra|0|||",
                  "C|2|01#||Capítulo|0|||",
                  "C|3|E01|m2|Muro|1.0000E+001|010124|0|Muro de carga",
                  "C|4|MO01|h|Oficial|2.0000E+001|||",
                  "C|6|E02|ud|Puerta|150000.01|||",
                  // A factor of 0 is written 1; the quantity is the rolled-up one; the
                  // note passes through the system code page; no concept is the id 0.
                  "D|101|1|||1.0000E+000|0|0|0|",
                  "D|102|2|||1.0000E+000|0|0|0|",
                  R"(D|103|3|1\2\|11|1.0000E+000|1.1000E+001|0|0|Nota ?)",
                  "D|104|4|||2.0000E+000|5.0000E-001|0|0|",
                  "D|105|0|||1.0000E+000|1.0000E+000|0|0|",
                  "D|107|6|||1.0000E+000|0|0|1|",
                  // The eighteen fields in the format's order.
                  "M|103|18|Planta baja|t|1|2.0000E+000|3.5000E+000|0|0||a2|5A7|a3|et|3|a1|2.0000E+000|"
                  "3.5000E+000|0|0|Sin id||0|0|4.0000E+000|0|0|aux|||||0||0|0|0|0",
                  "M|105|18|Sin concepto||0|1.0000E+000|0|0|0||||||0||0|0|0|0",
                  // The whole tree, the untagged node too.
                  "P|101|0|102",
                  "P|102|101|103|107",
                  "P|103|102|104|105",
                  "P|104|103",
                  "P|105|103|106",
                  "P|106|105",
                  "P|107|102",
              }));
    m.Grupos.clear();
    EXPECT_EQ(m.ExportaGruposPropiosB5(), QStringLiteral("G"));
}

// A work unit still naming the root as its parent, though the chapter lists it: the written
// tree, and the budget after it, have the chapter as its parent.
TEST_F(Escritura, B5DTreeRecordsGiveEachChildTheNodeThatListsIt) {
    partida->Padre = raiz;
    QStringList lista;
    m.ExportaB5(lista);
    EXPECT_EQ(partida->Padre, capitulo);
    EXPECT_TRUE(lista.contains(QStringLiteral("P|103|102|104|105"))) << lista.join(u'\n').toStdString();
}

} // namespace
