/*
 * Exercises the LED panel widget's text editing with Qt Test: keys sent to its hidden key catcher,
 * the blink timer that starts and ends editing, clipboard copy and paste, the dimension window
 * opened when a line overflows, each font's glyphs for accented letters and punctuation, and mouse
 * toggling in graphic mode. Each test builds a TJanela and must pass mostrar before any key can
 * reach the catcher, then checks the typed text, the cursor and the beep counter. initTestCase
 * redirects beeps and the fonts file once, cleanupTestCase resets both, and init zeroes the beep
 * count before every test.
 */
#include <QClipboard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "panel/USom.h"
#include "panel/UWindows1252.h"
#include "panel/ui/UFlexLed.h"
#include "panel/ui/UFrmDimensaoTexto.h"
#include "panel/ui/URespostasMensagem.h"

using namespace Qt::StringLiterals;

// Typing on the panel widget through its real key catcher, the blink timer,
// the dimension window on a line that does not fit, and the mouse.
class TesteEdicaoFlexLed : public QObject {
    Q_OBJECT

    QTemporaryDir pasta;
    // Incremented by the beep hook set in initTestCase, so tests can count refused keys instead of
    // hearing them.
    int bipes = 0;

    // A shown, active window with one 8 x 40 panel in 5x5, its catcher focused.
    struct TJanela {
        QWidget janela;
        // Relies on janela being declared before painel: members initialize in declaration order,
        // so the parent already exists when Criar receives its address.
        TFlexLed *painel = TFlexLed::Criar(&janela);
        TJanela()
        {
            painel->DefinirNroLinhas(8);
            painel->DefinirNroColunas(40);
            painel->DefinirFonteUtilizada(TTipoFonte::tfVeltronix5x5);
            janela.resize(400, 100);
        }
        QWidget *captura() const { return painel->CapturaDeTeclas(); }
    };

    // Returns false if the window does not become active in time; the final focus check confirms
    // that AtivarEdicao handed focus to the catcher.
    static bool mostrar(TJanela &j)
    {
        j.janela.show();
        j.janela.activateWindow();
        if (!QTest::qWaitForWindowActive(&j.janela))
            return false;
        j.painel->AtivarEdicao();
        return j.captura()->hasFocus();
    }

    // Rebuilds the typed text from each stored byte, read as Latin-1, so comparisons work on plain
    // strings.
    static QString texto(const TPainelLed &p)
    {
        QString r;
        for (const auto &c : p.TextoDigitado())
            r.append(QLatin1Char(char(c->Caractere)));
        return r;
    }

private slots:
    void initTestCase()
    {
        // Points the font loader at a name inside a freshly created temporary folder;
        // cleanupTestCase resets it to empty.
        TFontesLed::DefinirArquivoDeFontes(pasta.filePath(QStringLiteral("FONTES12.INI")));
        TSom::DefinirBipe([this] { ++bipes; });
    }
    void init() { bipes = 0; }
    void cleanupTestCase()
    {
        TSom::DefinirBipe({});
        TFontesLed::DefinirArquivoDeFontes({});
    }

    void capturaEscondidaEPisca()
    {
        TJanela j;
        QWidget *c = j.captura();
        QVERIFY(c);
        QCOMPARE(c->parentWidget(), &j.janela);
        // The catcher sits just outside the window's top-left corner, so it can hold focus without
        // showing.
        QCOMPARE(c->geometry(), QRect(-10, -10, 10, 10));
        QVERIFY(mostrar(j));
        QVERIFY(c->isEnabled());
        QVERIFY(j.painel->TemporizadorPisca()->isActive());
        QCOMPARE(j.painel->TemporizadorPisca()->interval(), 200);
        // In another mode the first tick ends editing: catcher disabled, timer stopped.
        j.painel->DefinirModo(TModo::ModoGrafico);
        // The timer ticks every 200 ms and the mode change only takes effect on a tick, hence the
        // retrying wait instead of an immediate check.
        QTRY_VERIFY_WITH_TIMEOUT(!j.painel->TemporizadorPisca()->isActive(), 2000);
        QVERIFY(!c->isEnabled());
        QVERIFY(!j.painel->EdicaoAtiva());
        // Back in ModoTexto editing starts again.
        j.painel->DefinirModo(TModo::ModoTexto);
        QVERIFY(c->isEnabled());
        QVERIFY(c->hasFocus());
    }

    void digitarEEditarPelasTeclas()
    {
        TJanela j;
        QVERIFY(mostrar(j));
        QWidget *c = j.captura();
        int eventos = 0;
        j.painel->AoAlterarPropriedade = [&](TPainelLed *) { ++eventos; };
        QTest::keyClicks(c, QStringLiteral("ABC"));
        QCOMPARE(texto(*j.painel), QStringLiteral("ABC"));
        QTest::keyClick(c, Qt::Key_Home);
        QTest::keyClick(c, Qt::Key_Right);
        // Home puts the cursor at column 1 and Right skips one 5-column character, giving 1 + 5 =
        // 6.
        QCOMPARE(j.painel->ColunaCursor(), 6);
        QTest::keyClicks(c, QStringLiteral("X"));
        QCOMPARE(texto(*j.painel), QStringLiteral("AXBC"));
        QTest::keyClick(c, Qt::Key_Delete);
        QCOMPARE(texto(*j.painel), QStringLiteral("AXC"));
        QTest::keyClick(c, Qt::Key_End);
        QTest::keyClick(c, Qt::Key_Backspace);
        QCOMPARE(texto(*j.painel), QStringLiteral("AX"));
        QTest::keyClick(c, Qt::Key_Home);
        QTest::keyClick(c, Qt::Key_Backspace);
        QCOMPARE(texto(*j.painel), QStringLiteral("X"));
        QCOMPARE(j.painel->TextoDigitado().front()->Coluna, 1);
        // Only the cursor moves listed here are expected to fire AoAlterarPropriedade; typing,
        // Delete, End and Backspace are expected not to.
        QCOMPARE(eventos, 3); // Home, Right, Home
        // Modifiers do not change an editing key: Left at column 1 beeps.
        QTest::keyClick(c, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(eventos, 4);
        QCOMPARE(bipes, 1);
        QCOMPARE(j.painel->ColunaCursor(), 1);
        // Down from a character jumps a line, which an 8-row panel cannot hold.
        QTest::keyClick(c, Qt::Key_Down);
        QCOMPARE(bipes, 2);
        // The refused move leaves the cursor on row 1.
        QCOMPARE(j.painel->LinhaCursor(), 1);
    }

    void copiarEColarPelasTeclas()
    {
        TJanela j;
        QVERIFY(mostrar(j));
        QWidget *c = j.captura();
        QTest::keyClicks(c, QStringLiteral("AB"));
        QTest::keyClick(c, Qt::Key_C, Qt::ControlModifier);
        // Ctrl+C is expected to copy the whole typed text, and Ctrl+V then inserts it at the
        // cursor, which is at the end.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("AB"));
        QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(texto(*j.painel), QStringLiteral("ABAB"));
        QGuiApplication::clipboard()->setText(QStringLiteral("中文"));
        QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(texto(*j.painel), QStringLiteral("ABAB"));
        // Both characters are refused, the text stays unchanged and each refusal beeps once.
        QCOMPARE(bipes, 2); // one for each character refused
        // A non-ASCII character arrives as text and is stored as its Windows-1252 byte.
        QByteArray glifo;
        // The check runs only when the 5x5 font has a glyph for that byte; otherwise it is
        // skipped.
        if (TFontesLed::LerGlifo(TTipoFonte::tfVeltronix5x5, static_cast<unsigned char>(0xC7), glifo)) {
            QTest::sendKeyEvent(QTest::Click, c, Qt::Key_unknown, QStringLiteral("Ç"), Qt::NoModifier);
            QCOMPARE(j.painel->TextoDigitado().back()->Caractere, static_cast<unsigned char>(0xC7));
        }
    }

    void linhaQueNaoCabeAbreADimensao()
    {
        TJanela j;
        QVERIFY(mostrar(j));
        QWidget *c = j.captura();
        // 8 x 5 = 40 columns fit (the last column may be lit); the 9th does not.
        QTest::keyClicks(c, QStringLiteral("AAAAAAAAA"));
        QCOMPARE(int(j.painel->TextoDigitado().size()), 8);
        // The ninth character is refused with one beep and the dimension window opens instead.
        QCOMPARE(bipes, 1);
        TFrm_DimensaoTexto *janela = TFrm_DimensaoTexto::Aberto();
        QVERIFY(janela);
        QVERIFY(janela->isVisible());
        QCOMPARE(janela->Painel(), j.painel);
        QCOMPARE(j.painel->Modo(), TModo::ModoMarcacao);
        QCOMPARE(j.painel->InicioMarcacao, j.painel->Led(1, 1, false));
        // The marked area covers rows 1 to 5 (the font height) and reaches column 41 = 8 × 5 + 1,
        // where the refused ninth character would start.
        QCOMPARE(j.painel->FimMarcacao, j.painel->Led(5, 41, false));
        QTest::keyClick(janela, Qt::Key_Escape);
        QVERIFY(!TFrm_DimensaoTexto::Aberto());
        // Escape is expected to close the window, clear the marking and return the panel to text
        // editing.
        QCOMPARE(j.painel->Modo(), TModo::ModoTexto);
        QVERIFY(!j.painel->InicioMarcacao);
        QVERIFY(!j.painel->FimMarcacao);
        QVERIFY(j.painel->EdicaoAtiva());
    }

    // The letters of Portuguese and Spanish and the signs' punctuation, typed
    // through the catcher in every font, each lay their built-in glyph.
    void digitarLetrasEPontuacao_data()
    {
        QTest::addColumn<int>("fonte");
        // Fonts are numbered 1 to 12, and each data row is named after its font so a failure shows
        // which font.
        for (int f = 1; f <= 12; ++f)
            QTest::addRow("%s", qPrintable(TFontesLed::NomeDaFonte(TTipoFonte(f)))) << f;
    }
    void digitarLetrasEPontuacao()
    {
        QFETCH(int, fonte);
        const TTipoFonte f = TTipoFonte(fonte);
        const int altura = TFontesLed::AlturaDaFonte(f);
        TJanela j;
        // Setting the rows to the font height makes each glyph column fill the panel's full
        // height.
        j.painel->DefinirNroLinhas(altura);
        j.painel->DefinirFonteUtilizada(f);
        QVERIFY(mostrar(j));
        const QString caracteres = u"ÀÁÂÃÄÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜàáâãäçèéêëìíîïñòóôõöùúûü¡¿Ww',?&\";%#ªº°"_s;
        for (const QChar ch : caracteres) {
            j.painel->Limpar();
            // As a keyboard with dead keys delivers it: the letter's key and its text.
            const int tecla = ch.toUpper().unicode() <= 0xff ? ch.toUpper().unicode() : int(Qt::Key_unknown);
            QTest::sendKeyEvent(QTest::Click, j.captura(), Qt::Key(tecla), QString(ch), Qt::NoModifier);
            const unsigned char codigo = TWindows1252::ParaByte(ch).value();
            const QString onde = QString(ch) + u" in "_s + TFontesLed::NomeDaFonte(f);
            QVERIFY2(j.painel->TextoDigitado().size() == 1, qPrintable(onde + u": not typed"_s));
            QCOMPARE(j.painel->TextoDigitado().front()->Caractere, codigo);
            QByteArray glifo;
            QVERIFY(TFontesLed::LerGlifo(f, codigo, glifo));
            for (int i = 0; i < glifo.size(); ++i) {
                // Glyph bits run column by column with altura bits per column: with altura 5, bit
                // 7 maps to row 3, column 2. A missing LED counts as unlit.
                const TLed *led = j.painel->Led(1 + i % altura, 1 + i / altura, false);
                QVERIFY2((led && led->Acesa) == (glifo.at(i) == '1'),
                         qPrintable(onde + u": cell %1"_s.arg(i)));
            }
        }
        // No beep across every font and character means none was refused.
        QCOMPARE(bipes, 0);
    }

    void mouseNoModoGrafico()
    {
        TJanela j;
        QVERIFY(mostrar(j));
        j.painel->DefinirModo(TModo::ModoGrafico);
        // With 8-pixel cells, x = 20 falls in column 3's span 16 to 23, and y = 4 falls in row 1.
        const QPoint celula(2 * 8 + 4, 4); // row 1, column 3
        QTest::mouseClick(j.painel, Qt::LeftButton, {}, celula);
        QVERIFY(j.painel->Led(1, 3, false)->Acesa);
        QTest::mouseClick(j.painel, Qt::LeftButton, {}, celula);
        QVERIFY(!j.painel->Led(1, 3, false)->Acesa);
        QList<QPoint> pedidos;
        j.painel->AoClicarMouseOpcoes = [&](TPainelLed *, int x, int y) { pedidos.append(QPoint(x, y)); };
        QTest::mouseClick(j.painel, Qt::RightButton, {}, celula);
        QCOMPARE(pedidos, QList<QPoint>{celula});
        // A right click only reports its position to AoClicarMouseOpcoes and leaves the LED unlit.
        QVERIFY(!j.painel->Led(1, 3, false)->Acesa);
    }
};

QTEST_MAIN(TesteEdicaoFlexLed)
#include "tst_edicaoflexled.moc"
