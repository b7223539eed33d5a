#include <QHash>
#include <QScopeGuard>
#include <QSet>
#include <algorithm>
#include <vector>

#include "panel/UPainelLed.h"

// Alignment of the cursor line; a scrolling panel is never aligned. The LEDs
// no typed character lights (a figure, LEDs drawn by hand) move with the text
// on their rows, and no alignment or spacing ever darkens a lit LED.

namespace {
bool cobre(const TCfgChar &c, int primeira, int ultima)
{
    return c.Linha <= ultima && c.LinhaFinal() >= primeira;
}

// The figures among the drawn LEDs: the groups of LEDs that touch each other, corners included.
std::vector<std::vector<std::pair<int, int>>> figuras(const std::vector<std::pair<int, int>> &desenhadas)
{
    const auto chave = [](int l, int c) { return (quint64(quint32(l)) << 32) | quint32(c); };
    QSet<quint64> restantes;
    for (const auto &[l, c] : desenhadas)
        restantes.insert(chave(l, c));
    std::vector<std::vector<std::pair<int, int>>> r;
    for (const auto &[l, c] : desenhadas) {
        if (!restantes.remove(chave(l, c)))
            continue;
        std::vector<std::pair<int, int>> figura{{l, c}};
        for (size_t k = 0; k < figura.size(); ++k)
            for (int dl = -1; dl <= 1; ++dl)
                for (int dc = -1; dc <= 1; ++dc)
                    if (restantes.remove(chave(figura[k].first + dl, figura[k].second + dc)))
                        figura.push_back({figura[k].first + dl, figura[k].second + dc});
        r.push_back(std::move(figura));
    }
    return r;
}
}

std::vector<TPainelLed::TPonto> TPainelLed::acesasDesenhadas() const
{
    // What laying every glyph again lights, as RedesenharTexto lays them: the last one laid on a cell wins.
    QHash<quint64, bool> doTexto;
    QByteArray glifo;
    for (const auto &c : texto) {
        const int altura = AlturaDaFonte(c->Fonte);
        if (altura <= 0 || !LerGlifo(c->Fonte, c->Caractere, glifo))
            continue;
        int i = 1;
        int x = c->Coluna;
        for (char g : glifo) {
            doTexto.insert(chave(c->Linha + i - 1, x), g == '1');
            if (++i > altura) {
                i = 1;
                if (g != '2')
                    ++x;
            }
        }
    }
    std::vector<TPonto> r;
    for (const auto &led : leds)
        if (led->Acesa && !doTexto.value(chave(led->Linha, led->Coluna), false))
            r.push_back({led->Linha, led->Coluna});
    return r;
}

int TPainelLed::acesasNaGrade() const
{
    int n = 0;
    for (const auto &led : leds)
        n += led->Acesa && led->Linha >= 1 && led->Linha <= nroLinhas && led->Coluna >= 1
             && (rolagem != TRolagem::tsNenhum || led->Coluna <= nroColunas);
    return n;
}

void TPainelLed::semApagarLeds(const std::function<void()> &mudar)
{
    std::vector<TCfgChar> registros;
    for (const auto &c : texto)
        registros.push_back(*c);
    QSet<quint64> acesas;
    for (const auto &led : leds)
        if (led->Acesa)
            acesas.insert(chave(led->Linha, led->Coluna));
    const int acesasAntes = acesasNaGrade();
    const int coluna = colunaCursor;
    const int linhaDoCursor = linhaCursor;
    mudar();
    if (acesasNaGrade() >= acesasAntes)
        return;
    DesenharCursor(false);
    for (const auto &led : leds)
        led->DefinirAcesa(acesas.contains(chave(led->Linha, led->Coluna)));
    texto.clear();
    for (const TCfgChar &r : registros)
        texto.push_back(std::make_unique<TCfgChar>(r));
    colunaCursor = coluna;
    linhaCursor = linhaDoCursor;
    atualizarIndiceNoCursor();
    DesenharCursor(true);
    Pintar();
}

void TPainelLed::DefinirAlinhamento(TAlinhamento valor)
{
    alinhamento = valor;
    AplicarAlinhamento();
}

void TPainelLed::AplicarAlinhamento()
{
    if (rolagem != TRolagem::tsNenhum)
        return;
    // A line laid over characters of other lines (they may overlap, or cross
    // the division) could darken their LEDs: then the panel stays as it was.
    semApagarLeds([this] {
        const TParte parte = parteDoCursor();
        TBloco bloco = blocoDoCursor(parte);
        DesenharCursor(false);
        const auto fim = qScopeGuard([&] {
            RedesenharTexto();
            for (const auto &[l, c] : bloco.Desenhadas)
                Led(l, c, true)->DefinirAcesa(true);
            DesenharCursor(true);
        });
        if (bloco.Desenhadas.empty() && bloco.Caracteres.size() == bloco.Linha.size())
            alinharLinha(bloco, parte);
        else
            alinharBloco(bloco, parte);
    });
}

TPainelLed::TParte TPainelLed::parteDoCursor() const
{
    // Column D is the first column of the scrolling part, so the left part's characters start before it.
    TParte p;
    p.Divisao = divisaoNaColuna;
    p.Direita = p.Divisao > 0 && colunaCursor > p.Divisao;
    p.Primeira = p.Direita ? p.Divisao : 1;
    p.Ultima = p.Divisao > 0 && !p.Direita ? p.Divisao - 1 : nroColunas;
    return p;
}

TPainelLed::TBloco TPainelLed::blocoDoCursor(const TParte &parte) const
{
    TBloco bloco;
    // The cursor line: its characters' rows (the cursor's row on a line without any).
    int primeira = linhaCursor;
    int ultima = linhaCursor;
    for (const auto &c : texto)
        if (c->Linha <= linhaCursor && linhaCursor <= c->LinhaFinal() && parte.Contem(c->Coluna)) {
            primeira = std::min(primeira, c->Linha);
            ultima = std::max(ultima, c->LinhaFinal());
            bloco.Linha.push_back(c.get());
        }
    bloco.Caracteres = bloco.Linha;

    // Widened by every figure and every character that reaches into its rows, until none does.
    std::vector<TPonto> naParte;
    for (const TPonto &p : acesasDesenhadas())
        if (parte.Contem(p.second))
            naParte.push_back(p);
    auto soltas = figuras(naParte);
    for (bool cresceu = true; cresceu;) {
        cresceu = false;
        for (auto f = soltas.begin(); f != soltas.end();) {
            const auto [topo, base] = std::minmax_element(f->begin(), f->end());
            if (topo->first > ultima || base->first < primeira) {
                ++f;
                continue;
            }
            primeira = std::min(primeira, topo->first);
            ultima = std::max(ultima, base->first);
            bloco.Desenhadas.insert(bloco.Desenhadas.end(), f->begin(), f->end());
            f = soltas.erase(f);
            cresceu = true;
        }
        for (const auto &c : texto)
            if (parte.Contem(c->Coluna) && cobre(*c, primeira, ultima)
                && std::find(bloco.Caracteres.begin(), bloco.Caracteres.end(), c.get()) == bloco.Caracteres.end()) {
                bloco.Caracteres.push_back(c.get());
                primeira = std::min(primeira, c->Linha);
                ultima = std::max(ultima, c->LinhaFinal());
                cresceu = true;
            }
    }
    // A character of the left part may reach past the division: the right part's line starts after it.
    bloco.PrimeiraLivre = parte.Primeira;
    for (const auto &c : texto)
        if (!parte.Contem(c->Coluna) && cobre(*c, primeira, ultima) && c->Coluna < bloco.PrimeiraLivre
            && c->ColunaFinal() > bloco.PrimeiraLivre)
            bloco.PrimeiraLivre = c->ColunaFinal();
    return bloco;
}

// Text alone: its characters laid side by side from the aligned start.
void TPainelLed::alinharLinha(const TBloco &bloco, const TParte &parte)
{
    int soma = 0;
    for (const TCfgChar *c : bloco.Linha)
        soma += c->Largura;
    int inicio = inicioAlinhado(soma, parte, bloco.PrimeiraLivre);
    for (TCfgChar *c : bloco.Linha) {
        ApagarCaractere(*c);
        c->Coluna = inicio;
        inicio = c->ColunaFinal();
    }
    colunaCursor = inicio;
}

// Text with figures: the block moves whole, as far as the part lets it.
void TPainelLed::alinharBloco(TBloco &bloco, const TParte &parte)
{
    int esquerda = parte.Ultima + 1;
    int direita = 0;     // the block's last column, a blank one after its last LED
    int ultimaAcesa = 0; // the rightmost column anything of it takes
    for (const TCfgChar *c : bloco.Caracteres) {
        esquerda = std::min(esquerda, c->Coluna);
        direita = std::max(direita, c->ColunaFinal() - 1);
        ultimaAcesa = std::max(ultimaAcesa, c->ColunaFinal() - 1);
    }
    for (const auto &[l, c] : bloco.Desenhadas) {
        esquerda = std::min(esquerda, c);
        direita = std::max(direita, std::min(c + 1, parte.Ultima));
        ultimaAcesa = std::max(ultimaAcesa, c);
    }
    const int menor = bloco.PrimeiraLivre - esquerda;
    const int desvio = std::clamp(inicioAlinhado(direita - esquerda + 1, parte, bloco.PrimeiraLivre) - esquerda, menor,
                                  std::max(parte.Ultima - ultimaAcesa, menor));
    for (const auto &[l, c] : bloco.Desenhadas)
        Led(l, c, true)->DefinirAcesa(false);
    for (TCfgChar *c : bloco.Caracteres) {
        ApagarCaractere(*c);
        c->Coluna += desvio;
    }
    for (auto &[l, c] : bloco.Desenhadas)
        c += desvio;
    colunaCursor = direita + desvio + 1;
    NormalizarCursor();
}

// Where a line of that many columns starts in the cursor's part, by the panel's
// alignment; never before primeiraLivre, the part's first free column.
int TPainelLed::inicioAlinhado(int soma, const TParte &parte, int primeiraLivre) const
{
    const int n = nroColunas;
    const int d = parte.Divisao;
    int inicio = primeiraLivre;
    switch (alinhamento) {
    case TAlinhamento::taCenter:
        inicio = d <= 0 ? (n - soma) / 2 + 1 : parte.Direita ? d + (n - d - soma) / 2 + 1 : (d - soma) / 2 + 1;
        break;
    case TAlinhamento::taLeftJustify: break;
    case TAlinhamento::taRightJustify:
        // The last column of the part stays free: the panel's last column, or
        // the column just before the division for the left part.
        inicio = d > 0 && !parte.Direita ? d - 1 - soma : n - soma;
        break;
    }
    // A line that fills its part is never pushed out of it.
    return std::max(inicio, primeiraLivre);
}
