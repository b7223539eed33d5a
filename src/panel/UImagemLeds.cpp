/*
 * Converts a picture into a TGradeLeds of lit and dark LEDs. TamanhoEmLeds picks how many LEDs the
 * picture takes. LimiarDaImagem proposes a grey threshold from the picture's histogram.
 * ImagemParaLeds scales the picture to a given size and lights LEDs by the threshold and inversion
 * in TOpcoesImagem.
 */
#include "panel/UImagemLeds.h"

#include <array>

#include <algorithm>
#include <cmath>

QSize TamanhoEmLeds(QSize imagem, int linhas, int colunas, TAjusteImagem ajuste, bool limitarColunas)
{
    if (imagem.isEmpty() || linhas < 1 || colunas < 1)
        return {};
    if (ajuste == TAjusteImagem::PainelInteiro)
        return {colunas, linhas};
    const double proporcao = double(imagem.width()) / imagem.height();
    // Example: a 200x100 picture on 16 rows has a ratio of 2 and takes 32 columns. With
    // limitarColunas and only 24 columns, it becomes 24 wide and round(24 / 2) = 12 high.
    int largura = std::max(1, int(std::lround(linhas * proporcao)));
    int altura = linhas;
    if (limitarColunas && largura > colunas) {
        largura = colunas;
        // The clamp keeps the height between 1 and linhas, however extreme the ratio.
        altura = std::clamp(int(std::lround(colunas / proporcao)), 1, linhas);
    }
    return {largura, altura};
}

int LimiarDaImagem(const QImage &imagem)
{
    if (imagem.isNull())
        return TOpcoesImagem().Limiar;
    // A large picture is looked at through a smaller copy: the proportions of the greys are what count.
    QImage amostra = imagem.convertToFormat(QImage::Format_ARGB32);
    // The histogram is built from at most 512x512 pixels, keeping the aspect ratio.
    if (amostra.width() > 512 || amostra.height() > 512)
        amostra = amostra.scaled(512, 512, Qt::KeepAspectRatio, Qt::FastTransformation);
    std::array<qint64, 256> histograma{};
    qint64 total = 0;
    for (int y = 0; y < amostra.height(); ++y)
        for (int x = 0; x < amostra.width(); ++x)
            if (const QRgb ponto = amostra.pixel(x, y); qAlpha(ponto) >= 128) {
                ++histograma[size_t(qGray(ponto))];
                ++total;
            }
    double somaTotal = 0;
    for (int g = 0; g < 256; ++g)
        somaTotal += double(g) * double(histograma[size_t(g)]);
    // Ink is the greys below the threshold: the class of the greys up to t against the rest.
    double melhor = -1;
    int limiar = TOpcoesImagem().Limiar;
    qint64 abaixo = 0;
    double somaAbaixo = 0;
    // The class below holds greys 0..t, and the threshold t + 1 makes those greys ink. The product
    // abaixo x acima x difference squared is the between-class variance up to a constant factor.
    // Example: half the pixels at 0 and half at 255 score the same for every t. Because the
    // comparison is strict, the first t wins, giving a threshold of 1.
    for (int t = 0; t < 255; ++t) {
        abaixo += histograma[size_t(t)];
        somaAbaixo += double(t) * double(histograma[size_t(t)]);
        const qint64 acima = total - abaixo;
        // A split with an empty side is skipped, so a picture of one grey keeps the default
        // threshold.
        if (abaixo == 0 || acima == 0)
            continue;
        const double diferenca = somaAbaixo / double(abaixo) - (somaTotal - somaAbaixo) / double(acima);
        const double variancia = double(abaixo) * double(acima) * diferenca * diferenca;
        if (variancia > melhor) {
            melhor = variancia;
            limiar = t + 1;
        }
    }
    return limiar;
}

TGradeLeds ImagemParaLeds(const QImage &imagem, QSize tamanho, const TOpcoesImagem &opcoes)
{
    TGradeLeds grade(tamanho.height());
    // A null picture or an empty size returns a grid with every LED dark.
    if (imagem.isNull() || tamanho.isEmpty())
        return grade;
    // Qt's smooth scaling averages every pixel an LED covers when it shrinks;
    // premultiplied, a transparent pixel adds no colour to the average.
    const QImage leds = imagem.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                            .scaled(tamanho, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_ARGB32);
    for (int l = 0; l < tamanho.height(); ++l)
        for (int c = 0; c < tamanho.width(); ++c) {
            const QRgb ponto = leds.pixel(c, l);
            const bool opaco = qAlpha(ponto) >= 128;
            const bool escuro = qGray(ponto) < opcoes.Limiar;
            // An LED is lit when its pixel is opaque enough and "dark" differs from Inverter. With
            // Inverter set, it is lit when the grey is at or above the threshold.
            grade.Definir(l + 1, c + 1, opaco && escuro != opcoes.Inverter);
        }
    return grade;
}
