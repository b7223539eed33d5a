/*
 * Restarts the digit string after a pause over Intervalo, or before a sixth digit, then reads it
 * as an int.
 */
#include "data/UDigitacaoNumero.h"

int TDigitacaoNumero::Digitar(int digito, qint64 instante)
{
    if (digitos.isEmpty() || instante - ultimo > Intervalo || digitos.size() >= 5)
        digitos.clear();
    ultimo = instante;
    digitos.append(QChar(u'0' + digito));
    return digitos.toInt();
}
