/*
 * Renders a reference sheet of every font's glyphs, sample lines and the pictograms of each
 * height, and saves it as PNG. It also provides the LED-grid and label painters that other windows
 * reuse. lerFontes and lerPictogramas gather the grids to show. percorrer lays them out top to
 * bottom, wrapping rows at the sheet width. DesenharFolhaGlifos runs percorrer twice: first with
 * no painter to measure the height, then on an image of that height to paint. Because both passes
 * share one layout, the measured height always matches what is drawn. Label heights come from a
 * measurement taken once and cached in extensaoDosRotulos.
 */
#include "panel/UDesenhoFolhaGlifos.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "panel/UArquivoDisco.h"
#include "panel/UErro.h"
#include "panel/UFolhaGlifos.h"
#include "panel/UFontes.h"
#include "panel/UPictogramas.h"
#include "panel/UWindows1252.h"

namespace {
// Sizes in pixels.
constexpr int passoLed = 7;    // LED pitch
constexpr int margem = 16;
constexpr int vaoGlifos = 12;   // between glyphs of a row
constexpr int vaoLinhas = 10;   // between rows of glyphs
constexpr int vaoAmostras = 8;  // between sample lines
constexpr int vaoFontes = 28;   // between fonts
constexpr int pixelsDoRotulo = 13;
// The sheet is never narrower than this; DesenharFolhaGlifos widens it only to fit the longest
// sample line.
constexpr int larguraMinima = 1280;

// This is both the sheet's ground and the ground of every picture ImagemDaGrade returns.
const QColor fundo(0x10, 0x10, 0x10);
const QColor ledAceso(0xFF, 0xB0, 0x20);
// Dark LEDs are drawn too, in this dim colour, so the shape of the whole grid shows.
const QColor ledApagado(0x2C, 0x24, 0x1A);
const QColor corTexto(0xB0, 0xB0, 0xB0);
const QColor corTitulo(0xF0, 0xF0, 0xF0);

// Each font renders these lines as samples, and faltantes checks their characters against the
// font.
const QStringList amostras = {
    QStringLiteral("Terminal Centro 0123456789 Ação"),
    QStringLiteral("SÃO JOÃO ESTAÇÃO PRAÇA Conceição Ônibus Rodoviária"),
    QStringLiteral("GRAVATAÍ ITAÚ OLHO D'ÁGUA 1ª VARA Nº 2 PEÑAROL GÜEMES ¿Sí? 5°"),
};

// For codes up to 32 Caractere stays empty; Codigo is the code in decimal.
struct TGlifoNaFolha {
    QString Caractere;
    QString Codigo;
    TGradeLeds Grade;
};

struct TFonteNaFolha {
    QString Titulo;
    int Altura; // rows
    std::vector<TGlifoNaFolha> Glifos;
    std::vector<TGradeLeds> Amostras;
    QStringList Faltantes; // characters of the samples the font lacks, which the sign skips
};

// A character counts as missing when it has no Windows-1252 byte or the font has no glyph for that
// byte. Spaces are never listed, and each missing character is listed once, in order of first
// appearance.
QStringList faltantes(TTipoFonte fonte)
{
    QStringList lista;
    for (const QString &texto : amostras)
        for (const QChar ch : texto) {
            const std::optional<unsigned char> codigo = TWindows1252::ParaByte(ch);
            QByteArray glifo;
            const bool temGlifo = codigo && TFontesLed::LerGlifo(fonte, *codigo, glifo);
            if (ch != u' ' && !temGlifo && !lista.contains(QString(ch)))
                lista << QString(ch);
        }
    return lista;
}

QFont fonteDoRotulo()
{
    QFont fonte;
    fonte.setPixelSize(pixelsDoRotulo);
    return fonte;
}

// Pixels above and below the baseline that every character of the sheet
// needs: the accents of capitals rise above the font's ascent.
const std::pair<int, int> &extensaoDosRotulos()
{
    // The static lambda runs on the first call only. It measures every character from code 33 to
    // 255 in the label font.
    static const std::pair<int, int> extensao = [] {
        QString todos;
        for (int codigo = 33; codigo <= 255; ++codigo)
            todos += TWindows1252::ParaTexto(static_cast<unsigned char>(codigo));
        const QFontMetrics m(fonteDoRotulo());
        // The tight rectangle's top is negative above the baseline, so -top is the height the
        // tallest mark needs. Example: an ascent of 12 and a top of -14 give 14 + 1 = 15 pixels
        // above.
        const QRect justo = m.tightBoundingRect(todos);
        // One pixel more each way for antialiasing.
        return std::pair(std::max(m.ascent(), -justo.top()) + 1, std::max(m.descent(), justo.bottom() + 1) + 1);
    }();
    return extensao;
}

std::vector<TFonteNaFolha> lerFontes()
{
    std::vector<TFonteNaFolha> fontes;
    // Font types 1 to 12 are taken by casting the int.
    for (int f = 1; f <= 12; ++f) {
        const auto fonte = static_cast<TTipoFonte>(f);
        const int altura = TFontesLed::AlturaDaFonte(fonte);
        // The brace order follows the fields: the section name as title, the height, no glyphs and
        // no samples yet, then the missing characters.
        TFonteNaFolha atual{TFontesLed::SecaoDaFonte(fonte), altura, {}, {}, faltantes(fonte)};
        for (const QString &texto : amostras)
            atual.Amostras.push_back(GradeDoTexto(fonte, texto));
        for (int codigo = 1; codigo <= 255; ++codigo) {
            QByteArray glifo;
            // Codes without a glyph are skipped, so a font's rows hold only the glyphs its file
            // has.
            if (!TFontesLed::LerGlifo(fonte, static_cast<unsigned char>(codigo), glifo))
                continue;
            TGradeLeds grade(altura);
            AssentarGlifo(grade, 1, glifo, altura);
            // Codes up to 32 get no character label, only their code.
            const QString caractere = codigo > 32 ? TWindows1252::ParaTexto(static_cast<unsigned char>(codigo))
                                                  : QString();
            atual.Glifos.push_back({caractere, QString::number(codigo), grade});
        }
        fontes.push_back(std::move(atual));
    }
    return fontes;
}

void desenharGrade(QPainter &p, const TGradeLeds &grade, int x, int y)
{
    DesenharGrade(p, grade, QPoint(x, y), passoLed);
}

// The pictograms of one height, each with its name below.
struct TPictogramasNaFolha {
    QString Titulo;
    int Altura;
    std::vector<std::pair<QString, TGradeLeds>> Figuras;
};

// Each height in Pictogramas::Alturas yields one set holding every pictogram drawn at that height.
std::vector<TPictogramasNaFolha> lerPictogramas()
{
    std::vector<TPictogramasNaFolha> conjuntos;
    for (int altura : Pictogramas::Alturas) {
        TPictogramasNaFolha conjunto{QStringLiteral("Pictogramas de %1 linhas").arg(altura), altura, {}};
        for (TPictograma p : Pictogramas::Todos())
            conjunto.Figuras.emplace_back(Pictogramas::Nome(p), Pictogramas::Grade(p, altura));
        conjuntos.push_back(std::move(conjunto));
    }
    return conjuntos;
}

// Lays out (and, with a painter, paints) the sheet; returns its height.
int percorrer(const std::vector<TFonteNaFolha> &fontes, const std::vector<TPictogramasNaFolha> &pictogramas,
              int largura, QPainter *p)
{
    QFont fonteTitulo;
    fonteTitulo.setPixelSize(15);
    fonteTitulo.setBold(true);
    const QFont fonteRotulo = fonteDoRotulo();
    const QFontMetrics mTitulo(fonteTitulo);
    const QFontMetrics mRotulo(fonteRotulo);
    const int alturaRotulo = AlturaDoRotulo();

    // y runs down the whole sheet; the height returned is its final value plus the bottom margin.
    int y = margem;
    for (const TFonteNaFolha &fonte : fontes) {
        if (p) {
            p->setFont(fonteTitulo);
            p->setPen(corTitulo);
            p->drawText(margem, y + mTitulo.ascent(), fonte.Titulo);
        }
        y += mTitulo.height() + 6;
        const int alturaGrade = fonte.Altura * passoLed;
        // A glyph row stacks the character label, 2 pixels, the grid, 2 pixels, then the code
        // label. Example: 7 rows at a pitch of 7 and labels of 18 give 18 + 2 + 49 + 2 + 18 = 89.
        const int alturaLinha = alturaRotulo + 2 + alturaGrade + 2 + alturaRotulo;
        int x = margem;
        for (const TGlifoNaFolha &g : fonte.Glifos) {
            const int larguraGrade = g.Grade.Colunas() * passoLed;
            const int caixa = std::max({larguraGrade, mRotulo.horizontalAdvance(g.Codigo),
                                        mRotulo.horizontalAdvance(g.Caractere)});
            // The x > margem test keeps a box wider than the sheet at the start of a row, so no
            // empty row is left before it.
            if (x > margem && x + caixa > largura - margem) {
                x = margem;
                y += alturaLinha + vaoLinhas;
            }
            if (p) {
                DesenharRotulo(*p, x, y, caixa, g.Caractere);
                DesenharRotulo(*p, x, y + alturaRotulo + 2 + alturaGrade + 2, caixa, g.Codigo);
                // Centres the grid in its box: a box of 40 and a grid of 35 start the grid 2
                // pixels in.
                desenharGrade(*p, g.Grade, x + (caixa - larguraGrade) / 2, y + alturaRotulo + 2);
            }
            x += caixa + vaoGlifos;
        }
        // This passes the last glyph row. A font without glyphs gets no blank row.
        if (!fonte.Glifos.empty())
            y += alturaLinha + vaoLinhas;
        for (const TGradeLeds &amostra : fonte.Amostras) {
            if (p)
                desenharGrade(*p, amostra, margem, y);
            // Sample lines share the font's height, so each takes the same grid height as its
            // glyphs.
            y += alturaGrade + vaoAmostras;
        }
        if (!fonte.Faltantes.isEmpty()) {
            if (p)
                DesenharRotulo(*p, margem, y, -1,
                               QStringLiteral("Sem glifo nesta fonte, omitidos nas amostras: ")
                                   + fonte.Faltantes.join(u' '));
            y += alturaRotulo;
        }
        // The last sample already added vaoAmostras; this tops the gap up to vaoFontes (8 + 20 =
        // 28).
        y += vaoFontes - vaoAmostras;
    }
    for (const TPictogramasNaFolha &conjunto : pictogramas) {
        if (p) {
            p->setFont(fonteTitulo);
            p->setPen(corTitulo);
            p->drawText(margem, y + mTitulo.ascent(), conjunto.Titulo);
        }
        y += mTitulo.height() + 6;
        const int alturaGrade = conjunto.Altura * passoLed;
        // A pictogram row has no label above it: grid, 2 pixels, then the name.
        const int alturaLinha = alturaGrade + 2 + alturaRotulo;
        int x = margem;
        for (const auto &[nome, grade] : conjunto.Figuras) {
            const int larguraGrade = grade.Colunas() * passoLed;
            const int caixa = std::max(larguraGrade, mRotulo.horizontalAdvance(nome));
            if (x > margem && x + caixa > largura - margem) {
                x = margem;
                y += alturaLinha + vaoLinhas;
            }
            if (p) {
                desenharGrade(*p, grade, x + (caixa - larguraGrade) / 2, y);
                DesenharRotulo(*p, x, y + alturaGrade + 2, caixa, nome);
            }
            // Pictograms stand twice as far apart as glyphs.
            x += caixa + 2 * vaoGlifos;
        }
        y += alturaLinha + vaoFontes;
    }
    return y + margem;
}
}

void DesenharGrade(QPainter &p, const TGradeLeds &grade, QPoint origem, int passo, const QColor &aceso)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The diameter is the pitch less 2, which leaves a gap between LEDs (pitch 7 gives 5-pixel
    // LEDs 2 pixels apart). It never goes below 1, for pitches of 2 or less.
    const int diametro = std::max(passo - 2, 1);
    for (int c = 1; c <= grade.Colunas(); ++c)
        for (int l = 1; l <= grade.Linhas(); ++l) {
            // An invalid colour falls back to the sheet's amber ledAceso.
            p.setBrush(grade.Aceso(l, c) ? (aceso.isValid() ? aceso : ledAceso) : ledApagado);
            p.drawEllipse(origem.x() + (c - 1) * passo, origem.y() + (l - 1) * passo, diametro, diametro);
        }
    // Restoring the saved state leaves the caller's pen, brush and render hints as they were.
    p.restore();
}

QImage ImagemDaGrade(const TGradeLeds &grade, int passo, const QColor &aceso)
{
    // Each side is at least 1 pixel, so an empty grid still gives a valid image.
    QImage imagem(std::max(grade.Colunas() * passo, 1), std::max(grade.Linhas() * passo, 1), QImage::Format_RGB32);
    imagem.fill(fundo);
    QPainter p(&imagem);
    // Starting at (1, 1) keeps the last LED inside the picture. With 3 columns at pitch 6 the
    // width is 18, and the last LED spans 13 to 17.
    DesenharGrade(p, grade, QPoint(1, 1), passo, aceso);
    return imagem;
}

int AlturaDoRotulo()
{
    return extensaoDosRotulos().first + extensaoDosRotulos().second;
}

void DesenharRotulo(QPainter &p, int x, int y, int largura, const QString &texto)
{
    const QFont fonte = fonteDoRotulo();
    const int avanco = QFontMetrics(fonte).horizontalAdvance(texto);
    p.setFont(fonte);
    p.setPen(corTexto);
    // At the baseline, unclipped: the label's height already holds every mark.
    p.drawText(largura < 0 ? x : x + (largura - avanco) / 2, y + extensaoDosRotulos().first, texto);
}

QImage DesenharFolhaGlifos()
{
    const std::vector<TFonteNaFolha> fontes = lerFontes();
    const std::vector<TPictogramasNaFolha> pictogramas = lerPictogramas();
    // Glyph and pictogram rows wrap, so only the sample lines, which do not wrap, can widen the
    // sheet.
    int largura = larguraMinima;
    for (const TFonteNaFolha &f : fontes)
        for (const TGradeLeds &amostra : f.Amostras)
            largura = std::max(largura, amostra.Colunas() * passoLed + 2 * margem);

    // First pass: with no painter, percorrer only measures the height the sheet needs.
    QImage folha(largura, percorrer(fontes, pictogramas, largura, nullptr), QImage::Format_RGB32);
    folha.fill(fundo);
    QPainter p(&folha);
    p.setRenderHint(QPainter::Antialiasing);
    // Second pass, with the same arguments, so it lays out exactly what was measured.
    percorrer(fontes, pictogramas, largura, &p);
    return folha;
}

QImage GravarFolhaGlifos(const QString &caminho)
{
    const QImage folha = DesenharFolhaGlifos();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The PNG is encoded in memory first, so a failed encoding throws before anything is written
    // to disk.
    if (!folha.save(&buffer, "PNG"))
        throw TErro(QStringLiteral("ATENÇÃO:\r\nNão foi possível montar a imagem PNG da folha de glifos."));
    TArquivoDisco::GravarAtomico(caminho, png);
    return folha;
}
