#pragma once

#include <QColor>

#include "panel/UTipos.h"

// A colour as the program stores it (0x00BBGGRR) as the screen shows it.
inline QColor CorNaTela(TCor c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}
