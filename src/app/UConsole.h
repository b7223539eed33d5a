#pragma once

// The programs' text on a console. Nothing to do on Linux, whose terminals
// take the UTF-8 the programs write.

// The window program's text (--version). On Windows it is built as a window
// program, with no console of its own: what it prints goes to the console of
// whoever started it, when there is one.
void UsarConsoleDeQuemChamou();

// While it lives, a Windows console shows the UTF-8 that dorvik-cli writes
// ("ATENÇÃO"): the console's code page is set to UTF-8 and given back at the end.
class TConsoleUtf8 {
public:
    TConsoleUtf8();
    ~TConsoleUtf8();
    TConsoleUtf8(const TConsoleUtf8 &) = delete;
    TConsoleUtf8 &operator=(const TConsoleUtf8 &) = delete;

private:
    unsigned anterior = 0; // the code page before, 0 when there was no console
};
