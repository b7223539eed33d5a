#include <QHash>
#include <QScopeGuard>
#include <QSet>
#include <algorithm>
#include <vector>

#include "panel/UPainelLed.h"

// Alignment of the cursor line and letter spacing; a scrolling panel is never
// aligned. The LEDs no typed character lights (a figure, LEDs drawn by hand)
// move with the text beside them, so neither command ever darkens a lit LED.

namespace {
bool cobre(const TCfgChar &c, int primeira, int ultima)
{
    return c.Linha <= ultima && c.LinhaFinal() >= primeira;
}

// Letter spacing changes the gaps between characters; a drawn LED keeps its
// place in the text: it moves with the character after it on its row (after
// the last one, with that one's end). antes: the characters before the change,
// in the same order; the LEDs are lit at their new places.
void acompanharTexto(TPainelLed &painel, const std::vector<TCfgChar> &antes,
                     std::vector<std::pair<int, int>> desenhadas)
{
    const auto &texto = painel.TextoDigitado();
    for (auto &[l, c] : desenhadas) {
        const TCfgChar *seguinte = nullptr;
        const TCfgChar *anterior = nullptr;
        size_t iSeguinte = 0;
        size_t iAnterior = 0;
        for (size_t k = 0; k < antes.size() && k < texto.size(); ++k) {
            const TCfgChar &r = antes[k];
            if (!cobre(r, l, l))
                continue;
            if (r.Coluna >= c && (!seguinte || r.Coluna < seguinte->Coluna)) {
                seguinte = &r;
                iSeguinte = k;
            } else if (r.Coluna < c && (!anterior || r.Coluna > anterior->Coluna)) {
                anterior = &r;
                iAnterior = k;
            }
        }
        if (seguinte)
            c += texto[iSeguinte]->Coluna - seguinte->Coluna;
        else if (anterior)
            c += texto[iAnterior]->ColunaFinal() - anterior->ColunaFinal();
        if (c >= 1)
            painel.Led(l, c, true)->DefinirAcesa(true);
    }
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
    espacar([this] {
        DesenharCursor(false);
        std::vector<TPonto> desenhadas; // moved with the block, lit again after the glyphs
        const auto fim = qScopeGuard([&] {
            RedesenharTexto();
            for (const auto &[l, c] : desenhadas)
                Led(l, c, true)->DefinirAcesa(true);
            DesenharCursor(true);
        });
        const int n = nroColunas;
        const int d = divisaoNaColuna;
        // The part of the panel the cursor is in. Column D is the first column of
        // the scrolling part, so the left part's characters start before it.
        const bool dividido = d > 0;
        const bool parteDireita = dividido && colunaCursor > d;
        const int primeiraDaParte = parteDireita ? d : 1;
        const int ultimaDaParte = dividido && !parteDireita ? d - 1 : n;
        const auto naParte = [&](int coluna) { return dividido ? (parteDireita ? coluna >= d : coluna < d) : true; };
        // The cursor line: its characters' rows (the cursor's row on a line without any).
        std::vector<TCfgChar *> linha;
        int primeira = linhaCursor;
        int ultima = linhaCursor;
        for (const auto &c : texto) {
            if (!(c->Linha <= linhaCursor && linhaCursor <= c->LinhaFinal()) || !naParte(c->Coluna))
                continue;
            primeira = std::min(primeira, c->Linha);
            ultima = std::max(ultima, c->LinhaFinal());
            linha.push_back(c.get());
        }

        // The block: the line's rows widened by every figure (drawn LEDs touching
        // each other) and every character that reaches into them, until none does.
        std::vector<TPonto> soltas;
        for (const TPonto &p : acesasDesenhadas())
            if (naParte(p.second))
                soltas.push_back(p);
        QSet<quint64> restantes;
        for (const auto &[l, c] : soltas)
            restantes.insert(chave(l, c));
        std::vector<std::vector<TPonto>> figuras;
        for (const auto &[l, c] : soltas) {
            if (!restantes.remove(chave(l, c)))
                continue;
            std::vector<TPonto> figura{{l, c}};
            for (size_t k = 0; k < figura.size(); ++k)
                for (int dl = -1; dl <= 1; ++dl)
                    for (int dc = -1; dc <= 1; ++dc)
                        if (restantes.remove(chave(figura[k].first + dl, figura[k].second + dc)))
                            figura.push_back({figura[k].first + dl, figura[k].second + dc});
            figuras.push_back(std::move(figura));
        }
        std::vector<bool> figuraNoBloco(figuras.size(), false);
        std::vector<TCfgChar *> bloco = linha;
        for (bool cresceu = true; cresceu;) {
            cresceu = false;
            for (size_t f = 0; f < figuras.size(); ++f) {
                if (figuraNoBloco[f])
                    continue;
                int topo = nroLinhas + 1;
                int base = 0;
                for (const auto &[l, c] : figuras[f]) {
                    topo = std::min(topo, l);
                    base = std::max(base, l);
                }
                if (topo > ultima || base < primeira)
                    continue;
                figuraNoBloco[f] = true;
                primeira = std::min(primeira, topo);
                ultima = std::max(ultima, base);
                cresceu = true;
            }
            for (const auto &c : texto)
                if (naParte(c->Coluna) && cobre(*c, primeira, ultima)
                    && std::find(bloco.begin(), bloco.end(), c.get()) == bloco.end()) {
                    bloco.push_back(c.get());
                    primeira = std::min(primeira, c->Linha);
                    ultima = std::max(ultima, c->LinhaFinal());
                    cresceu = true;
                }
        }
        for (size_t f = 0; f < figuras.size(); ++f)
            if (figuraNoBloco[f])
                desenhadas.insert(desenhadas.end(), figuras[f].begin(), figuras[f].end());
        // A character of the left part may reach past the division: the right part's line starts after it.
        int primeiraLivre = primeiraDaParte;
        for (const auto &c : texto)
            if (!naParte(c->Coluna) && cobre(*c, primeira, ultima) && c->Coluna < primeiraLivre
                && c->ColunaFinal() > primeiraLivre)
                primeiraLivre = c->ColunaFinal();

        if (desenhadas.empty() && bloco.size() == linha.size()) {
            // Text alone: its characters laid side by side from the aligned start.
            int soma = 0;
            for (const TCfgChar *c : linha)
                soma += c->Largura;
            int inicio = inicioAlinhado(soma, primeiraLivre);
            for (TCfgChar *c : linha) {
                ApagarCaractere(*c);
                c->Coluna = inicio;
                inicio = c->ColunaFinal();
            }
            colunaCursor = inicio;
            return;
        }

        // Text with figures: the block moves whole, as far as the part lets it.
        int esquerda = ultimaDaParte + 1;
        int direita = 0;       // the block's last column, a blank one after its last LED
        int ultimaAcesa = 0;   // the rightmost column anything of it takes
        for (const TCfgChar *c : bloco) {
            esquerda = std::min(esquerda, c->Coluna);
            direita = std::max(direita, c->ColunaFinal() - 1);
            ultimaAcesa = std::max(ultimaAcesa, c->ColunaFinal() - 1);
        }
        for (const auto &[l, c] : desenhadas) {
            esquerda = std::min(esquerda, c);
            direita = std::max(direita, std::min(c + 1, ultimaDaParte));
            ultimaAcesa = std::max(ultimaAcesa, c);
        }
        const int desvio = std::clamp(inicioAlinhado(direita - esquerda + 1, primeiraLivre) - esquerda,
                                      primeiraLivre - esquerda, std::max(ultimaDaParte - ultimaAcesa, primeiraLivre - esquerda));
        for (const auto &[l, c] : desenhadas)
            Led(l, c, true)->DefinirAcesa(false);
        for (TCfgChar *c : bloco) {
            ApagarCaractere(*c);
            c->Coluna += desvio;
        }
        for (auto &[l, c] : desenhadas)
            c += desvio;
        colunaCursor = direita + desvio + 1;
        NormalizarCursor();
    });
}

void TPainelLed::espacar(const std::function<void()> &mudar)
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


// Where a line of that many columns starts in the cursor's part, by the panel's
// alignment; never before primeiraDaParte, its first free column.
int TPainelLed::inicioAlinhado(int soma, int primeiraDaParte) const
{
    const int n = nroColunas;
    const int d = divisaoNaColuna;
    const bool dividido = d > 0;
    const bool parteDireita = dividido && colunaCursor > d;
    int inicio = primeiraDaParte;
    switch (alinhamento) {
    case TAlinhamento::taCenter:
        inicio = !dividido ? (n - soma) / 2 + 1 : parteDireita ? d + (n - d - soma) / 2 + 1 : (d - soma) / 2 + 1;
        break;
    case TAlinhamento::taLeftJustify: break;
    case TAlinhamento::taRightJustify:
        // The last column of the part stays free: the panel's last column, or
        // the column just before the division for the left part.
        inicio = dividido && !parteDireita ? d - 1 - soma : n - soma;
        break;
    }
    // A line that fills its part is never pushed out of it.
    return std::max(inicio, primeiraDaParte);
}

int TPainelLed::acesasNaGrade() const
{
    int n = 0;
    for (const auto &led : leds)
        n += led->Acesa && led->Linha >= 1 && led->Linha <= nroLinhas && led->Coluna >= 1
             && (rolagem != TRolagem::tsNenhum || led->Coluna <= nroColunas);
    return n;
}

void TPainelLed::AumentarEspacamento(int primeira, int ultima)
{
    // One blank column after every character of the range but the last.
    espacar([&] {
        std::vector<TCfgChar> antes;
        for (const auto &c : texto)
            antes.push_back(*c);
        const std::vector<TPonto> desenhadas = acesasDesenhadas();
        for (const auto &[l, c] : desenhadas)
            Led(l, c, true)->DefinirAcesa(false);
        bool apagou = false;
        const auto fim = qScopeGuard([&] {
            if (apagou)
                RedesenharTexto();
            acompanharTexto(*this, antes, desenhadas);
            DefinirAlinhamento(alinhamento);
            CursorParaFim();
        });
        int desvio = 1;
        for (size_t k = 0; k < texto.size(); ++k) {
            TCfgChar &c = *texto[k];
            if (c.Coluna < primeira || c.ColunaFinal() > ultima)
                continue;
            if (UltimaColunaAcesa(true) >= nroColunas - 3)
                continue;
            ApagarCaractere(c);
            apagou = true;
            if (k > 0)
                c.Coluna += desvio;
            if (k + 1 < texto.size())
                ++c.Largura;
            if (k > 0)
                ++desvio;
        }
    });
}

void TPainelLed::DiminuirEspacamento(int primeira, int ultima)
{
    // One blank column less after every character, never narrower than its
    // glyph; each character moves left by the columns removed before it.
    espacar([&] {
        std::vector<TCfgChar> antes;
        for (const auto &c : texto)
            antes.push_back(*c);
        const std::vector<TPonto> desenhadas = acesasDesenhadas();
        for (const auto &[l, c] : desenhadas)
            Led(l, c, true)->DefinirAcesa(false);
        bool apagou = false;
        const auto fim = qScopeGuard([&] {
            if (apagou)
                RedesenharTexto();
            acompanharTexto(*this, antes, desenhadas);
            DefinirAlinhamento(alinhamento);
            CursorParaFim();
        });
        int removidas = 0;
        QByteArray glifo;
        for (size_t k = 0; k < texto.size(); ++k) {
            TCfgChar &c = *texto[k];
            if (c.Coluna < primeira || c.ColunaFinal() > ultima)
                continue;
            ApagarCaractere(c);
            apagou = true;
            LerGlifo(c.Fonte, c.Caractere, glifo);
            const int g = UltimaColunaDoGlifo(c.Fonte, glifo, AlturaDaFonte(c.Fonte));
            if (k > 0)
                c.Coluna -= removidas;
            if (c.Largura - 1 > g) {
                --c.Largura;
                ++removidas;
            }
        }
    });
}
