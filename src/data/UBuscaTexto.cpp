/*
 * Decomposes the text into base letters and combining marks, drops the non-spacing marks and
 * case-folds the rest, so "CLÍNICAS" and "clinicas" compare equal.
 */
#include "data/UBuscaTexto.h"

QString TBuscaTexto::Normalizado(const QString &texto)
{
    const QString decomposto = texto.normalized(QString::NormalizationForm_D);
    QString resultado;
    resultado.reserve(decomposto.size());
    for (const QChar c : decomposto)
        if (c.category() != QChar::Mark_NonSpacing)
            resultado.append(c);
    return resultado.toCaseFolded();
}

bool TBuscaTexto::Contem(const QString &texto, const QString &busca)
{
    return Normalizado(texto).contains(Normalizado(busca));
}
