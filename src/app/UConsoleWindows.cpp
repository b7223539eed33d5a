/*
 * Windows console hooks: a window program whose output goes nowhere attaches to the console of the
 * process that started it, and TConsoleUtf8 keeps the console's code page at UTF-8 while it lives.
 */
#include "app/UConsole.h"

#include <cstdio>
#include <windows.h>

void UsarConsoleDeQuemChamou()
{
    // Output already going somewhere (a pipe, a file) stays there.
    const HANDLE saida = ::GetStdHandle(STD_OUTPUT_HANDLE);
    if (saida != nullptr && saida != INVALID_HANDLE_VALUE)
        return;
    if (::AttachConsole(ATTACH_PARENT_PROCESS))
        std::freopen("CONOUT$", "w", stdout);
}

TConsoleUtf8::TConsoleUtf8()
    : anterior(::GetConsoleOutputCP())
{
    if (anterior != 0)
        ::SetConsoleOutputCP(CP_UTF8);
}

TConsoleUtf8::~TConsoleUtf8()
{
    if (anterior != 0)
        ::SetConsoleOutputCP(anterior);
}
