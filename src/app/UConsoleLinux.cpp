/*
 * Empty Linux versions of the console hooks, since terminals already take UTF-8.
 */
#include "app/UConsole.h"

void UsarConsoleDeQuemChamou()
{
}

TConsoleUtf8::TConsoleUtf8() = default;

TConsoleUtf8::~TConsoleUtf8() = default;
