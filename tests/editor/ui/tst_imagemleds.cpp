/*
 * Qt Test suite for turning a picture into a grid of sign LEDs and for reading picture files from
 * disk. Each `_data` slot fills a table whose columns its matching slot fetches with QFETCH. The
 * helpers render a grid as text, build a picture that is black on its left half, encode pictures
 * into bytes in memory, and write bytes into a temporary folder that initTestCase checks first.
 * The reading tests write a file, pass its path to LerImagem, and compare either the decoded size
 * and LEDs or the text of the TErro it throws.
 */
#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "editor/ui/ULeituraImagem.h"
#include "panel/UErro.h"
#include "panel/UImagemLeds.h"

using namespace Qt::StringLiterals;

// Registering the adjustment type lets it be a column type in the test tables and be fetched with
// QFETCH.
Q_DECLARE_METATYPE(TAjusteImagem)

// A picture turned into a sign's LEDs: its size in LEDs, the threshold, the
// inversion and transparency; and the files it is read from, whole and damaged.
namespace {
// Rows and columns are walked from 1 up to Linhas() and Colunas(). A 2 x 3 grid with only the
// top-left LED lit gives "#../...".
QString linhas(const TGradeLeds &g)
{
    QStringList texto;
    for (int l = 1; l <= g.Linhas(); ++l) {
        QString linha;
        for (int c = 1; c <= g.Colunas(); ++c)
            linha += g.Aceso(l, c) ? u'#' : u'.';
        texto << linha;
    }
    // Rows are joined with '/'. A grid with no rows gives an empty string.
    return texto.join(u'/');
}

// Black on the left half, white on the right.
QImage meioPreto(QSize tamanho)
{
    QImage imagem(tamanho, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    // The black width is width / 2 with integer division, so a 400-pixel picture has columns 0 to
    // 199 black. The temporary painter is destroyed at the end of this statement, so painting has
    // finished before the picture is returned.
    QPainter(&imagem).fillRect(0, 0, tamanho.width() / 2, tamanho.height(), Qt::black);
    return imagem;
}
}

// The temporary folder lives as long as the test object, and every file the tests write goes into
// it.
class TesteImagemLeds : public QObject {
    Q_OBJECT

    QTemporaryDir pasta;

    // Stops the whole run with qFatal if the file cannot be opened or fewer bytes are written than
    // given. Returns the full path for LerImagem.
    QString gravar(const QString &nome, const QByteArray &dados)
    {
        const QString caminho = pasta.filePath(nome);
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly) || f.write(dados) != dados.size())
            qFatal("cannot write the test file");
        return caminho;
    }
    // Encodes the picture into memory in the named Qt image format, so a test can write the same
    // pixels as PNG, JPEG or BMP.
    static QByteArray emFormato(const QImage &imagem, const char *formato)
    {
        QByteArray dados;
        QBuffer buffer(&dados);
        buffer.open(QIODevice::WriteOnly);
        if (!imagem.save(&buffer, formato))
            qFatal("cannot encode the test picture");
        return dados;
    }

private slots:
    // Runs before every other slot. Without a valid folder, gravar would have nowhere to write.
    void initTestCase() { QVERIFY(pasta.isValid()); }

    void tamanho_data()
    {
        QTest::addColumn<QSize>("imagem");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<int>("colunas");
        QTest::addColumn<TAjusteImagem>("ajuste");
        QTest::addColumn<bool>("limitar");
        QTest::addColumn<QSize>("leds");
        const auto altura = TAjusteImagem::AlturaDoPainel;
        // Fitting the panel height: 13 rows high and 13 * 200 / 100 = 26 columns wide.
        QTest::newRow("2:1 em 13 linhas") << QSize(200, 100) << 13 << 40 << altura << true << QSize(26, 13);
        // The width is 13 * 100 / 200 = 6.5, which rounds to 7.
        QTest::newRow("1:2 arredonda") << QSize(100, 200) << 13 << 40 << altura << true << QSize(7, 13);
        // The width would be 130, above the 40 columns. Limited, the width becomes 40 and the
        // height 40 * 100 / 1000 = 4.
        QTest::newRow("larga, limitada") << QSize(1000, 100) << 13 << 40 << altura << true << QSize(40, 4);
        // Without the limit, the picture keeps 130 columns and is left to scroll.
        QTest::newRow("larga, rolando") << QSize(1000, 100) << 13 << 40 << altura << false << QSize(130, 13);
        // The width of 8 * 1 / 100 is below one, yet the picture still gets one column.
        QTest::newRow("fina: uma coluna") << QSize(1, 100) << 8 << 40 << altura << true << QSize(1, 8);
        // The height of 40 * 10 / 10000 is below one, yet the picture still gets one row.
        QTest::newRow("muito larga: uma linha") << QSize(10000, 10) << 8 << 40 << altura << true << QSize(40, 1);
        // Filling the whole panel takes its 32 x 11 size whatever the picture's proportions.
        QTest::newRow("painel inteiro") << QSize(100, 200) << 11 << 32 << TAjusteImagem::PainelInteiro << true
                                        << QSize(32, 11);
        // A picture with no width, or a panel with no rows, gives an invalid QSize.
        QTest::newRow("imagem vazia") << QSize(0, 10) << 8 << 40 << altura << true << QSize();
        QTest::newRow("sem linhas") << QSize(10, 10) << 0 << 40 << altura << true << QSize();
    }
    void tamanho()
    {
        QFETCH(QSize, imagem);
        QFETCH(int, linhas);
        QFETCH(int, colunas);
        QFETCH(TAjusteImagem, ajuste);
        QFETCH(bool, limitar);
        QFETCH(QSize, leds);
        QCOMPARE(TamanhoEmLeds(imagem, linhas, colunas, ajuste, limitar), leds);
    }

    void limiar_data()
    {
        QTest::addColumn<int>("limiar");
        QTest::addColumn<bool>("inverter");
        QTest::addColumn<QString>("leds");
        // Greys 0, 100, 200, 255, then black fully transparent.
        QTest::newRow("128") << 128 << false << u"##..."_s;
        QTest::newRow("101") << 101 << false << u"##..."_s;
        QTest::newRow("100") << 100 << false << u"#...."_s;
        QTest::newRow("201") << 201 << false << u"###.."_s;
        // Inverted at 128, only the greys 200 and 255 light.
        QTest::newRow("128 invertido") << 128 << true << u"..##."_s;
        QTest::newRow("100 invertido") << 100 << true << u".###."_s;
        // At 1, only grey 0 lies below the threshold.
        QTest::newRow("1") << 1 << false << u"#...."_s;
        // Inverted at 255, only grey 255 is at or above the threshold.
        QTest::newRow("255 invertido") << 255 << true << u"...#."_s;
    }
    // A grey below the threshold lights its LED, or at and above it with
    // Inverter; transparent stays dark either way.
    void limiar()
    {
        QFETCH(int, limiar);
        QFETCH(bool, inverter);
        QFETCH(QString, leds);
        // ARGB32 is needed so the fifth pixel can carry alpha 0.
        QImage imagem(5, 1, QImage::Format_ARGB32);
        const int cinzas[] = {0, 100, 200, 255};
        for (int x = 0; x < 4; ++x)
            imagem.setPixel(x, 0, qRgb(cinzas[x], cinzas[x], cinzas[x]));
        imagem.setPixel(4, 0, qRgba(0, 0, 0, 0));
        QCOMPARE(linhas(ImagemParaLeds(imagem, QSize(5, 1), {TAjusteImagem::AlturaDoPainel, limiar, inverter})), leds);
    }

    // The threshold a picture starts with splits its ink from its background:
    // it lies between the two greys of lettering (above the ink, at most the
    // background), transparent pixels count for nothing, one grey keeps 128.
    void limiarDaImagem_data()
    {
        QTest::addColumn<int>("tinta");
        QTest::addColumn<int>("fundo");
        QTest::addColumn<bool>("transparente"); // a transparent black border around, not background
        QTest::newRow("preto no branco") << 0 << 255 << false;
        QTest::newRow("cinza claro no branco") << 150 << 240 << false;
        QTest::newRow("preto no cinza escuro") << 20 << 100 << false;
        QTest::newRow("contraste fraco") << 170 << 200 << false;
        QTest::newRow("borda transparente") << 160 << 240 << true;
    }
    void limiarDaImagem()
    {
        QFETCH(int, tinta);
        QFETCH(int, fundo);
        QFETCH(bool, transparente);
        QImage imagem(200, 60, QImage::Format_ARGB32);
        // In the transparent case the 10-pixel border is transparent black. If that border counted
        // as dark pixels, it would drag the threshold below the ink.
        imagem.fill(transparente ? qRgba(0, 0, 0, 0) : qRgb(fundo, fundo, fundo));
        QPainter p(&imagem);
        p.fillRect(10, 10, 180, 40, QColor(fundo, fundo, fundo));
        p.setPen(QColor(tinta, tinta, tinta));
        QFont letra;
        letra.setPixelSize(30);
        letra.setBold(true);
        p.setFont(letra);
        p.drawText(QRect(10, 10, 180, 40), Qt::AlignCenter, u"CENTRO"_s);
        p.end();
        const int limiar = LimiarDaImagem(imagem);
        // On failure the message shows the computed threshold.
        QVERIFY2(limiar > tinta && limiar <= fundo, qPrintable(QString::number(limiar)));
        // A null picture gives the same 128 as a single grey.
        QCOMPARE(LimiarDaImagem(QImage()), 128);
        QImage liso(10, 10, QImage::Format_RGB32);
        liso.fill(QColor(90, 90, 90));
        QCOMPARE(LimiarDaImagem(liso), 128);
    }

    // Shrinking averages the pixels each LED covers.
    void escala()
    {
        // The 400 x 100 picture shrinks to 8 x 2, so each LED covers 50 x 50 pixels. The left four
        // columns cover only black and light with the default adjustment; inverting at 128 swaps
        // the halves.
        QCOMPARE(linhas(ImagemParaLeds(meioPreto(QSize(400, 100)), QSize(8, 2), {})), u"####..../####...."_s);
        QCOMPARE(linhas(ImagemParaLeds(meioPreto(QSize(400, 100)), QSize(8, 2), {TAjusteImagem::AlturaDoPainel, 128, true})),
                 u"....####/....####"_s);
    }

    // An LED covering mostly opaque ink lights up; transparent pixels add no
    // colour to the average (three black pixels and a transparent white one
    // average to black, not grey), and mostly transparent is dark.
    void transparencia()
    {
        QImage imagem(4, 2, QImage::Format_ARGB32);
        imagem.fill(qRgba(255, 255, 255, 0));
        for (int x : {0, 1})
            imagem.setPixel(x, 0, qRgb(0, 0, 0));
        imagem.setPixel(0, 1, qRgb(0, 0, 0));
        imagem.setPixel(3, 1, qRgb(0, 0, 0));
        // Each LED covers 2 x 2 pixels. The left LED has three opaque black pixels and one
        // transparent white one, so it averages to black and lights at threshold 50. The right LED
        // has one opaque pixel among three transparent ones and stays dark.
        QCOMPARE(linhas(ImagemParaLeds(imagem, QSize(2, 1), {TAjusteImagem::AlturaDoPainel, 50, false})), u"#."_s);
    }

    void formatos_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("dados");
        QTest::addColumn<QSize>("tamanho");
        const QImage imagem = meioPreto(QSize(40, 20));
        QTest::newRow("png") << u"logo.png"_s << emFormato(imagem, "PNG") << QSize(40, 20);
        QTest::newRow("jpeg") << u"logo.jpg"_s << emFormato(imagem, "JPEG") << QSize(40, 20);
        QTest::newRow("bmp") << u"logo.bmp"_s << emFormato(imagem, "BMP") << QSize(40, 20);
        // PNG bytes under a .jpg name must still decode, so the content decides the format, not
        // the extension.
        QTest::newRow("png com nome de jpeg") << u"engano.jpg"_s << emFormato(imagem, "PNG") << QSize(40, 20);
        // Drawn 512 pixels on its longer side, the rest transparent.
        QTest::newRow("svg") << u"logo.svg"_s
                             << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">"
                                           "<rect x=\"0\" y=\"0\" width=\"20\" height=\"20\" fill=\"black\"/></svg>")
                             << QSize(512, 256);
        // An SVG with no extension and a viewBox instead of width and height is still recognised
        // and drawn at 512 x 256, keeping its 2:1 proportion.
        QTest::newRow("svg sem extensao") << u"logo"_s
                                          << QByteArray("<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                                        "viewBox=\"0 0 40 20\"><rect width=\"20\" height=\"20\"/></svg>")
                                          << QSize(512, 256);
    }
    // Each kind read whole: black on the left half lights the left LEDs.
    void formatos()
    {
        QFETCH(QString, nome);
        QFETCH(QByteArray, dados);
        QFETCH(QSize, tamanho);
        const QImage imagem = LerImagem(gravar(nome, dados));
        QCOMPARE(imagem.size(), tamanho);
        // At 4 x 2 LEDs, the two left columns cover the black half.
        QCOMPARE(linhas(ImagemParaLeds(imagem, QSize(4, 2), {})), u"##../##.."_s);
    }

    // The SVG's background is transparent: inverted, only what is drawn in white would light.
    void svgTransparente()
    {
        // The white rectangle covers the left half. Inverted at 128, white (255) is at or above
        // the threshold and lights, while the transparent right half stays dark.
        const QImage imagem = LerImagem(gravar(u"fundo.svg"_s,
                                              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">"
                                              "<rect x=\"0\" y=\"0\" width=\"20\" height=\"20\" fill=\"white\"/></svg>"));
        QCOMPARE(linhas(ImagemParaLeds(imagem, QSize(4, 2), {TAjusteImagem::AlturaDoPainel, 128, true})),
                 u"##../##.."_s);
    }

    void danificado_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("dados");
        QTest::addColumn<QString>("mensagem");
        const QByteArray png = emFormato(meioPreto(QSize(40, 20)), "PNG");
        // %1 is filled with the written path in danificado. \r\n breaks the line after the
        // heading.
        const QString naoLe = u"ATENÇÃO:\r\nO arquivo \"%1\" não é uma imagem PNG, JPEG, BMP ou SVG que se possa ler: "
                              u"está danificado ou é de outro tipo."_s;
        // Only the first half of a valid PNG's bytes.
        QTest::newRow("png cortado") << u"cortado.png"_s << png.left(png.size() / 2) << naoLe;
        QTest::newRow("lixo") << u"lixo.png"_s << QByteArray("isto nao e uma imagem\x01\x02\x03", 24) << naoLe;
        QTest::newRow("svg quebrado") << u"quebrado.svg"_s << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect")
                                      << naoLe;
        // Well-formed SVG with no size gives nothing to draw and is refused like damaged data.
        QTest::newRow("svg sem tamanho") << u"vazio.svg"_s << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"/>")
                                         << naoLe;
        // An empty file gets its own message, not the damaged-file one.
        QTest::newRow("vazio") << u"vazio.png"_s << QByteArray() << u"ATENÇÃO:\r\nO arquivo \"%1\" está vazio."_s;
    }
    // A file that is not a whole picture is refused with the operator's message.
    void danificado()
    {
        QFETCH(QString, nome);
        QFETCH(QByteArray, dados);
        QFETCH(QString, mensagem);
        const QString caminho = gravar(nome, dados);
        // Reaching QFAIL means the file was accepted. Only a TErro is caught, and its text is
        // compared after the path is substituted.
        try {
            LerImagem(caminho);
            QFAIL("read");
        } catch (const TErro &erro) {
            QCOMPARE(erro.Mensagem, mensagem.arg(caminho));
        }
    }

    void inexistente()
    {
        // This name is never written, so the folder exists but the file does not.
        const QString caminho = pasta.filePath(u"nao existe.png"_s);
        try {
            LerImagem(caminho);
            QFAIL("read");
        } catch (const TErro &erro) {
            QCOMPARE(erro.Mensagem, u"ATENÇÃO:\r\nNão foi possível ler o arquivo \"%1\"."_s.arg(caminho));
        }
    }
};

// QTEST_MAIN builds the application object that painting text with fonts needs, then runs the
// private slots in order.
QTEST_MAIN(TesteImagemLeds)
#include "tst_imagemleds.moc"
