/*
 * Builds version texts from DORVIK_VERSAO_MAIOR and DORVIK_VERSAO_MENOR, either cut by parte or
 * plain, and holds the licence notice.
 */
#include "app/UVersao.h"

namespace {
QString parte(int n)
{
    // Keeps two characters from index 2 of n + 100: 7 gives "107", hence "7".
    return QString::number(n + 100).mid(2, 2);
}
}

QString TextoVersao(int maior, int menor)
{
    return parte(maior) + u'.' + parte(menor);
}

QString TextoVersao()
{
    return TextoVersao(DORVIK_VERSAO_MAIOR, DORVIK_VERSAO_MENOR);
}

QString VersaoDoPrograma()
{
    // Not cut by parte: minor 12 stays "12" here.
    return QStringLiteral("%1.%2").arg(DORVIK_VERSAO_MAIOR).arg(DORVIK_VERSAO_MENOR);
}

QString TextoLicenca()
{
    return QStringLiteral("Licença: GNU GPL versão 3 ou posterior (GPL-3.0-or-later), texto completo em LICENSE e em\n"
                          "<https://www.gnu.org/licenses/gpl-3.0.html>. Este programa é software livre: pode ser\n"
                          "redistribuído e modificado nos termos dessa licença. Não há garantia alguma.\n");
}
