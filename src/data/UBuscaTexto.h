#pragma once

#include <QString>

// Finding a word or phrase in the labels as an operator types it: case and
// accents do not count ("clinicas" finds "CLÍNICAS", "sao joao" finds "São João").
namespace TBuscaTexto {
// The text as a search compares it: accents taken off, case folded.
QString Normalizado(const QString &texto);
// True when texto holds busca (an empty busca is held by every text).
bool Contem(const QString &texto, const QString &busca);
}
