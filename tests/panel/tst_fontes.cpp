/*
 * Tests how TFontesLed finds, reads and completes the LED font file, and how it falls back to the
 * built-in glyph tables from GlifosPadrao. Before every test, init makes a fresh temporary folder
 * and points the font file into it; cleanup points it back to the default. The helpers write and
 * read the raw bytes of that file, so each test sets up exact contents, calls LerGlifo or
 * CriarFontesPadrao, and then checks both the returned glyphs and the bytes left on disk.
 * Timestamps are read and forced so the tests can tell whether the file was written and whether an
 * edit is noticed.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "panel/UArquivoIni.h"
#include "panel/UErro.h"
#include "panel/UFontes.h"
#include "panel/UGlifosPadrao.h"

using namespace Qt::StringLiterals;

// Lets TTipoFonte be a QTest data column, through addColumn<TTipoFonte> and QFETCH.
Q_DECLARE_METATYPE(TTipoFonte)

// The font operations over a font file of each test's own.
class TesteFontes : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> pasta;
    // The file the helpers read and write; init sets it to the font file's path, but
    // arquivoSoLeitura and arquivoNaoGravavel point it somewhere else.
    QString arquivo;

    // A failed open records the failure and returns from this helper only, so the calling test
    // keeps running.
    void gravar(const QByteArray &conteudo)
    {
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
    }
    // Yields an empty array when the file cannot be opened, for example after it is deleted or
    // when the path is a folder.
    QByteArray conteudo() const
    {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Drops LerGlifo's found flag, so a missing glyph shows up as whatever LerGlifo left in the
    // empty array.
    static QByteArray glifo(TTipoFonte fonte, const QString &codigo)
    {
        QByteArray g;
        TFontesLed::LerGlifo(fonte, codigo, g);
        return g;
    }
    // Compared before and after CriarFontesPadrao to show whether it wrote the file at all.
    static QDateTime modificado(const QString &caminho)
    {
        QFileInfo info(caminho);
        return info.lastModified();
    }
    // Every built-in glyph reads back unchanged, from the file or from the tables.
    static void todosOsPadroesLidos()
    {
        // Casts the font numbers 1 through 12 directly to TTipoFonte and walks every table entry.
        for (int f = 1; f <= 12; ++f)
            for (const TGlifoPadrao &g : GlifosPadrao(TTipoFonte(f)))
                QCOMPARE(glifo(TTipoFonte(f), QString::number(g.Codigo)), g.Glifo);
    }

private slots:
    // Replacing the pointer destroys the previous QTemporaryDir, which removes its folder; only
    // the path is set here, and no file is created.
    void init()
    {
        pasta = std::make_unique<QTemporaryDir>();
        arquivo = pasta->filePath(u"FONTES12.INI"_s);
        TFontesLed::DefinirArquivoDeFontes(arquivo);
    }
    // Without this reset, later code would keep using a path inside the folder that was just
    // removed.
    void cleanup() { TFontesLed::DefinirArquivoDeFontes({}); }

    void arquivoAoLadoDoPrograma()
    {
        // An empty path falls back to FONTES12.INI in the executable's folder.
        TFontesLed::DefinirArquivoDeFontes({});
        QCOMPARE(TFontesLed::ArquivoDeFontes(), QDir(QCoreApplication::applicationDirPath()).filePath(u"FONTES12.INI"_s));
    }

    void fonteDoTexto_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("numero");
        // Each row is named after its quoted text and must map to no font: a leading space, a
        // leading zero, empty text, 0, 13 (out of range), a trailing space and a non-digit all
        // count.
        for (const char *t : {" 1", "01", "", "0", "13", "1 ", "x"})
            QTest::addRow("\"%s\"", t) << QString::fromLatin1(t) << 0;
        QTest::newRow("1") << u"1"_s << 1;
        QTest::newRow("12") << u"12"_s << 12;
    }
    void fonteDoTexto()
    {
        QFETCH(QString, texto);
        QFETCH(int, numero);
        const TTipoFonte fonte = TFontesLed::FonteDoTexto(texto);
        QCOMPARE(int(fonte), numero);
        QCOMPARE(TFontesLed::NumeroDaFonte(fonte), numero);
        // A valid number round-trips to the same text; any rejected text gives an empty string
        // back.
        QCOMPARE(TFontesLed::TextoDaFonte(fonte), numero ? texto : QString());
    }

    void ultimaColunaDoGlifo_data()
    {
        QTest::addColumn<TTipoFonte>("fonte");
        QTest::addColumn<QByteArray>("glifo");
        QTest::addColumn<int>("altura");
        QTest::addColumn<int>("ultima");
        // The expected results match a column count of size divided by height, indexed from 0. For
        // example, 13/5 gives 2 columns, so the last is 1; 64/8 gives 8, so 7; 7/8 gives 0, so -1.
        // No font and height 0 are their own cases.
        QTest::newRow("5x5 space, 13 characters") << TTipoFonte::tfVeltronix5x5 << QByteArray(13, '0') << 5 << 1;
        QTest::newRow("8x7 zero") << TTipoFonte::tfVeltronix8x7 << QByteArray(64, '1') << 8 << 7;
        QTest::newRow("empty") << TTipoFonte::tfVeltronix8x7 << QByteArray() << 8 << -1;
        QTest::newRow("shorter than a column") << TTipoFonte::tfVeltronix8x7 << QByteArray(7, '1') << 8 << -1;
        QTest::newRow("no font") << TTipoFonte::tfNenhum << QByteArray(16, '1') << 8 << 0;
        QTest::newRow("height 0") << TTipoFonte::tfVeltronix8x7 << QByteArray(16, '1') << 0 << -1;
    }
    void ultimaColunaDoGlifo()
    {
        QFETCH(TTipoFonte, fonte);
        QFETCH(QByteArray, glifo);
        QFETCH(int, altura);
        QFETCH(int, ultima);
        QCOMPARE(TFontesLed::UltimaColunaDoGlifo(fonte, glifo, altura), ultima);
    }

    void glifoCentralizado_data()
    {
        QTest::addColumn<TTipoFonte>("fonte");
        QTest::addColumn<QByteArray>("glifo");
        QTest::addColumn<bool>("centralizar");
        QTest::addColumn<bool>("resultado");
        QTest::addColumn<QByteArray>("esperado");
        QTest::addColumn<int>("colunas");
        // At height 8 the colon has 16 characters, so 2 columns, and the zero has 64, so 8
        // columns. Centred in 7 columns, the colon gets 3 blank columns before it and 2 after: 3 +
        // 2 + 2 = 7. The zero is already wider, so it stays as it is and reports 8.
        const QByteArray doisPontos = "0000101000000000";
        const QByteArray zero = "0111111011111111100000011000000110000001111111110111111000000000";
        const QByteArray branca(8, '0');
        QTest::newRow("8x7 colon") << TTipoFonte::tfVeltronix8x7 << doisPontos << true << true
                                   << branca + branca + branca + doisPontos + branca + branca << 7;
        QTest::newRow("8x7 colon, not centred") << TTipoFonte::tfVeltronix8x7 << doisPontos << false << true
                                                << doisPontos << 2;
        QTest::newRow("8x7 zero, wider") << TTipoFonte::tfVeltronix8x7 << zero << true << true << zero << 8;
        QTest::newRow("8x7 empty") << TTipoFonte::tfVeltronix8x7 << QByteArray() << true << true
                                   << branca.repeated(7) << 7;
        QTest::newRow("no font") << TTipoFonte::tfNenhum << doisPontos << true << false << doisPontos << 0;
    }
    void glifoCentralizado()
    {
        QFETCH(TTipoFonte, fonte);
        QFETCH(QByteArray, glifo);
        QFETCH(bool, centralizar);
        QFETCH(bool, resultado);
        QFETCH(QByteArray, esperado);
        QFETCH(int, colunas);
        // The -1 start shows whether GlifoCentralizado assigned the column count at all.
        int obtidas = -1;
        QCOMPARE(TFontesLed::GlifoCentralizado(fonte, glifo, 8, centralizar, obtidas), resultado);
        QCOMPARE(glifo, esperado);
        QCOMPARE(obtidas, colunas);
    }

    void lerGlifo_data()
    {
        QTest::addColumn<QByteArray>("arquivo");
        QTest::addColumn<TTipoFonte>("fonte");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QByteArray>("glifo");
        QTest::addColumn<bool>("achado");
        // The section header differs in case from "Veltronix 8x7", so section names are matched
        // without regard to case. The values test untrimmed, empty and whitespace-only text.
        const QByteArray fontes = "[veltronix 8X7]\r\n65= 0110 \r\n66=\r\n67=  \t\r\n[Veltronix 5x5]\r\n231=11\r\n";
        const auto f8x7 = TTipoFonte::tfVeltronix8x7;
        // The rows expect the following: the value is returned untrimmed; an empty or blank value
        // counts as not found but is still copied out; a key missing from a file that exists is
        // not filled from the built-ins; and "065" does not match key 65.
        QTest::newRow("as read, untrimmed") << fontes << f8x7 << u"65"_s << QByteArray(" 0110 ") << true;
        QTest::newRow("accented") << fontes << TTipoFonte::tfVeltronix5x5 << u"231"_s << QByteArray("11") << true;
        QTest::newRow("empty value") << fontes << f8x7 << u"66"_s << QByteArray() << false;
        QTest::newRow("blank value") << fontes << f8x7 << u"67"_s << QByteArray("  \t") << false;
        QTest::newRow("missing key, no built-in stands in") << fontes << f8x7 << u"48"_s << QByteArray() << false;
        QTest::newRow("missing section") << fontes << TTipoFonte::tfVeltronix13x9 << u"65"_s << QByteArray() << false;
        QTest::newRow("leading zero") << fontes << f8x7 << u"065"_s << QByteArray() << false;
        QTest::newRow("no font") << fontes << TTipoFonte::tfNenhum << u"65"_s << QByteArray() << false;
    }
    void lerGlifo()
    {
        QFETCH(QByteArray, arquivo);
        QFETCH(TTipoFonte, fonte);
        QFETCH(QString, codigo);
        QFETCH(QByteArray, glifo);
        QFETCH(bool, achado);
        gravar(arquivo);
        // Starting with "stale" proves that LerGlifo overwrites its output even when it finds
        // nothing.
        QByteArray lido = "stale";
        QCOMPARE(TFontesLed::LerGlifo(fonte, codigo, lido), achado);
        QCOMPARE(lido, glifo);
    }

    // A hand edit shows at the next lookup, also when it keeps the file's size.
    void edicaoValeNaProximaLeitura()
    {
        gravar("[Veltronix 8x7]\r\n65=0001\r\n");
        QCOMPARE(glifo(TTipoFonte::tfVeltronix8x7, u"65"_s), QByteArray("0001"));
        // This value is longer than the first one, so the file's size changes too.
        gravar("[Veltronix 8x7]\r\n65=000111\r\n");
        QCOMPARE(glifo(TTipoFonte::tfVeltronix8x7, u"65"_s), QByteArray("000111"));

        const QDateTime antes = modificado(arquivo);
        // This value has the same length as the last one, so the size is unchanged. Moving the
        // time 2 seconds past the previous write keeps the timestamps different even if both
        // writes fall in the same second.
        gravar("[Veltronix 8x7]\r\n65=111000\r\n");
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(antes.addSecs(2), QFileDevice::FileModificationTime));
        f.close();
        QCOMPARE(glifo(TTipoFonte::tfVeltronix8x7, u"65"_s), QByteArray("111000"));

        // Deleted: the built-ins stand in until the file is back.
        QVERIFY(QFile::remove(arquivo));
        // With no file, every built-in glyph is served.
        todosOsPadroesLidos();
        gravar("[Veltronix 8x7]\r\n65=01\r\n");
        QCOMPARE(glifo(TTipoFonte::tfVeltronix8x7, u"65"_s), QByteArray("01"));
    }

    void criarFontesPadrao()
    {
        // The file does not exist yet, so this writes every built-in glyph under the section name
        // given by SecaoDaFonte.
        TFontesLed::CriarFontesPadrao();
        const QByteArray completo = conteudo();
        TArquivoIni ini;
        ini.DefinirConteudo(completo);
        for (int f = 1; f <= 12; ++f)
            for (const TGlifoPadrao &g : GlifosPadrao(TTipoFonte(f)))
                QCOMPARE(ini.Valor(TFontesLed::SecaoDaFonte(TTipoFonte(f)), QString::number(g.Codigo)), g.Glifo);
        todosOsPadroesLidos();

        // Nothing missing: the file is not written at all.
        const QDateTime antigo = QDateTime::currentDateTime().addDays(-1);
        {
            // The block closes the file before CriarFontesPadrao runs; a timestamp one day old
            // would change if the file were written again.
            QFile f(arquivo);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(antigo, QFileDevice::FileModificationTime));
        }
        TFontesLed::CriarFontesPadrao();
        QCOMPARE(modificado(arquivo), antigo);

        // Deleted: the next pass writes it again, whole.
        QVERIFY(QFile::remove(arquivo));
        // Writing the file again after deletion must give exactly the same bytes.
        TFontesLed::CriarFontesPadrao();
        QCOMPARE(conteudo(), completo);
    }

    // A font file written by the version before the letters of Portuguese and
    // Spanish were complete, with one glyph corrected by hand: the next start
    // adds the new letters and keeps every line it had, in its place.
    void arquivoAntigoCompletado()
    {
        QFile antigo(QFINDTESTDATA("dados/FONTES12_antigo.INI"));
        QVERIFY(antigo.open(QIODevice::ReadOnly));
        QByteArray antes = antigo.readAll();
        // The hand correction: 13 characters repeated twice, plus 13 zeros, for 39 characters in
        // all.
        const QByteArray corrigido = "65=" + QByteArray("1111111111100").repeated(2) + QByteArray(13, '0');
        const qsizetype a = antes.indexOf("[Veltronix 13x7]\r\n");
        // The +2 skips the CRLF, so the replaced span runs from "65=" up to the next CRLF.
        const qsizetype linhaA = antes.indexOf("\r\n65=", a) + 2;
        antes.replace(linhaA, antes.indexOf("\r\n", linhaA) - linhaA, corrigido);
        gravar(antes);

        TFontesLed::CriarFontesPadrao();
        const QByteArray depois = conteudo();
        // The new letters are not written before the old first section.
        QVERIFY(depois.startsWith("[Veltronix 5x5]\r\n"));
        qsizetype de = 0;
        // split keeps each '\r' and mid(1) skips the first line. Prefixing '\n' anchors each match
        // to the start of a line, and searching on from the last match makes the lines keep their
        // order.
        for (const QByteArray &linha : antes.split('\n').mid(1)) {
            de = depois.indexOf('\n' + linha, de);
            QVERIFY2(de >= 0, linha.constData());
        }
        TArquivoIni lido;
        lido.DefinirConteudo(depois);
        TArquivoIni velho;
        velho.DefinirConteudo(antes);
        for (int f = 1; f <= 12; ++f) {
            const QString secao = TFontesLed::SecaoDaFonte(TTipoFonte(f));
            for (const TGlifoPadrao &g : GlifosPadrao(TTipoFonte(f))) {
                const QString chave = QString::number(g.Codigo);
                // Every built-in key holds the old value where the old file had one, and the
                // built-in glyph where it had none.
                QCOMPARE(lido.Valor(secao, chave).value_or(QByteArray()), velho.Valor(secao, chave).value_or(g.Glifo));
            }
        }
        QCOMPARE(glifo(TTipoFonte::tfVeltronix13x7, u"65"_s), corrigido.mid(3));
        QVERIFY(!glifo(TTipoFonte::tfVeltronix13x7, u"205"_s).isEmpty()); // Í, which it lacked
    }

    // Empty or damaged values are the operator's: never repaired, and the
    // lines around them stay as they were.
    void valoresDanificadosMantidos()
    {
        const auto fonte = TTipoFonte::tfVeltronix8x7;
        const auto &padrao = GlifosPadrao(fonte);
        // The test needs two table codes, one for an empty value and one for a damaged value.
        if (padrao.size() < 2)
            QSKIP("the 8x7 table needs two glyphs");
        const QString primeiro = QString::number(padrao.at(0).Codigo);
        const QString segundo = QString::number(padrao.at(1).Codigo);
        const QByteArray antes = "; my fonts\r\n[Veltronix 8x7]\r\n" + primeiro.toLatin1() + "=\r\n"
            + segundo.toLatin1() + "=x2y\r\n";
        gravar(antes);
        TFontesLed::CriarFontesPadrao();
        // The original bytes stay untouched at the front; the missing glyphs can only come after
        // them.
        QVERIFY(conteudo().startsWith(antes));
        QByteArray g;
        // An empty value reads as not found and leaves the output empty; "x2y" comes back as it
        // is, with no check of its characters.
        QVERIFY(!TFontesLed::LerGlifo(fonte, primeiro, g));
        QVERIFY(g.isEmpty());
        QVERIFY(TFontesLed::LerGlifo(fonte, segundo, g));
        QCOMPARE(g, QByteArray("x2y"));
        // Every key the file lacked now reads as its built-in glyph.
        for (size_t i = 2; i < padrao.size(); ++i)
            QCOMPARE(glifo(fonte, QString::number(padrao.at(i).Codigo)), padrao.at(i).Glifo);
    }

    // Lines ending in CR alone are lines: the file is completed once, not given a second copy.
    void finsDeLinhaSoCr()
    {
        const QByteArray antes = "[Veltronix 8x7]\r65=111000\r48=1\r";
        gravar(antes);
        TFontesLed::CriarFontesPadrao();
        const QByteArray completo = conteudo();
        QVERIFY(completo.startsWith("[Veltronix 8x7]\r65=111000\r48=1\r"));
        QCOMPARE(completo.count("[Veltronix 8x7]"), 1);
        // The count is one CR per section header plus one per built-in glyph, so the existing 65
        // and 48 lines were not added a second time, and every added line also ends in CR alone.
        qsizetype linhas = 12; // a section line per font, a line per glyph: none twice
        for (int f = 1; f <= 12; ++f)
            linhas += qsizetype(GlifosPadrao(TTipoFonte(f)).size());
        QCOMPARE(completo.count('\r'), linhas);
        QVERIFY(!completo.contains('\n'));
        QCOMPARE(glifo(TTipoFonte::tfVeltronix8x7, u"65"_s), QByteArray("111000"));
        QCOMPARE(glifo(TTipoFonte::tfVeltronix8x7, u"48"_s), QByteArray("1"));
        // A second pass finds nothing missing and leaves the bytes unchanged.
        TFontesLed::CriarFontesPadrao();
        QCOMPARE(conteudo(), completo);
    }

    // A glyph wider than any sign the controller file holds is damaged: it reads as missing.
    void glifoLargoDemais_data()
    {
        QTest::addColumn<int>("colunas");
        QTest::addColumn<bool>("lido");
        // At height 8, 255 columns is 2040 characters and is accepted; 256 columns is 2048
        // characters and is rejected.
        QTest::newRow("255 columns") << 255 << true;
        QTest::newRow("256 columns") << 256 << false;
        QTest::newRow("1 MB") << (1 << 20) << false;
    }
    void glifoLargoDemais()
    {
        QFETCH(int, colunas);
        QFETCH(bool, lido);
        // The product is computed in qsizetype.
        const QByteArray largo(qsizetype(colunas) * 8, '1');
        gravar("[Veltronix 8x7]\r\n65=" + largo + "\r\n");
        QByteArray g;
        QCOMPARE(TFontesLed::LerGlifo(TTipoFonte::tfVeltronix8x7, u"65"_s, g), lido);
        QCOMPARE(g, lido ? largo : QByteArray());
    }

    // A readable file that cannot be completed: lookups get the built-in glyph
    // of every key it lacks, and keep the keys it has, until the file changes.
    void arquivoSoLeitura()
    {
        // No temporary file can be made beside a name this long, not even by root.
        arquivo = pasta->filePath(QString(250, u'f'));
        TFontesLed::DefinirArquivoDeFontes(arquivo);
        // Writing the file itself succeeds here; only completing it is expected to fail.
        gravar("[Veltronix 8x7]\r\n65=111000\r\n");
        try {
            TFontesLed::CriarFontesPadrao();
            QFAIL("no error");
        } catch (const TErro &e) {
            // The error names the path with the platform's native separators.
            QCOMPARE(e.Mensagem, u"Unable to write to "_s + QDir::toNativeSeparators(arquivo));
        }
        // The failed completion leaves the file's bytes as they were.
        QCOMPARE(conteudo(), QByteArray("[Veltronix 8x7]\r\n65=111000\r\n"));
        // Keys the file has come from the file; every other key comes from the built-ins. Only
        // code 65 of 8x7 is skipped in the loop below, since its value is the file's.
        QCOMPARE(glifo(TTipoFonte::tfVeltronix8x7, u"65"_s), QByteArray("111000"));
        for (int f = 1; f <= 12; ++f)
            for (const TGlifoPadrao &g : GlifosPadrao(TTipoFonte(f)))
                if (!(f == int(TTipoFonte::tfVeltronix8x7) && g.Codigo == 65))
                    QCOMPARE(glifo(TTipoFonte(f), QString::number(g.Codigo)), g.Glifo);
    }

    // Made unwritable in ways root cannot get around either.
    void arquivoNaoGravavel_data()
    {
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("the path is a directory")
            << u"FONTES12.INI"_s << u"ATENÇÃO:\r\n\"%1\" não é um arquivo comum: é uma pasta."_s;
        QTest::newRow("the parent is a file") << u"arquivo/FONTES12.INI"_s << u"Unable to write to %1"_s;
    }
    void arquivoNaoGravavel()
    {
        QFETCH(QString, caminho);
        QFETCH(QString, mensagem);
        // A folder named FONTES12.INI is made, and arquivo is moved to a plain file holding "x".
        // The font path then either is that folder or sits under that plain file.
        QVERIFY(QDir(pasta->path()).mkdir(u"FONTES12.INI"_s));
        arquivo = pasta->filePath(u"arquivo"_s);
        gravar("x");
        const QString completo = pasta->filePath(caminho);
        TFontesLed::DefinirArquivoDeFontes(completo);
        try {
            TFontesLed::CriarFontesPadrao();
            QFAIL("no error");
        } catch (const TErro &e) {
            // %1 receives the native form of the font path under test.
            QCOMPARE(e.Mensagem, mensagem.arg(QDir::toNativeSeparators(completo)));
        }
        // The glyphs are still there, from the built-in tables.
        todosOsPadroesLidos();
    }
};

// Runs the tests under a QCoreApplication with no GUI, which applicationDirPath needs.
QTEST_GUILESS_MAIN(TesteFontes)
#include "tst_fontes.moc"
