#pragma once

#include <QByteArray>

// A large BC3 budget made in code, as a budget program writes one, so that the reading benchmark
// and the tests read the very same file: CP1252 texts with accents, chapters and sub-chapters, work
// units each decomposed into a few of a few hundred shared basic prices (so that most places of a
// basic price are copies found and inserted by the decomposition pass), long texts and measurement
// lines with model element ids. The decompositions of the sub-chapters come last, as some programs
// write them. The same arguments give the same bytes on every machine.
//
// With manoDeObraComun every work unit also holds one labour concept that is decomposed only at the
// very end of the file: each of its places after the first is a further node.
QByteArray GeneraPresupuestoBC3(int partidas, bool manoDeObraComun);
