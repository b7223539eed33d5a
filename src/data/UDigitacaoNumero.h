#pragma once

#include <QString>

// Digits typed one after another in the destination list make one number:
// a digit that comes within a second of the one before it is appended, one
// that comes later starts a new number. A number never has more digits than
// the largest the list holds (65535); a sixth digit starts a new number too.
class TDigitacaoNumero {
public:
    static constexpr qint64 Intervalo = 1000; // ms

    // The number the digits make with this one (0 to 9), typed at the given
    // instant (ms, from any fixed start).
    int Digitar(int digito, qint64 instante);

private:
    QString digitos;
    qint64 ultimo = 0;
};
