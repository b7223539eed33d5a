#include <QScopeGuard>
#include <vector>

#include "panel/UPainelLed.h"

// Letter spacing: the blank columns after each character, then the cursor
// line aligned again. A drawn LED keeps its place in the text: it moves with
// the character after it on its row (after the last one, with that one's end).

namespace {
// Lights the drawn LEDs where the characters moved them. antes: the characters
// before the change, in the order of painel's list.
void acompanharTexto(TPainelLed &painel, const std::vector<TCfgChar> &antes,
                     std::vector<std::pair<int, int>> desenhadas)
{
    const auto &texto = painel.TextoDigitado();
    for (auto &[l, c] : desenhadas) {
        size_t seguinte = antes.size();
        size_t anterior = antes.size();
        for (size_t k = 0; k < antes.size() && k < texto.size(); ++k) {
            const TCfgChar &r = antes[k];
            if (r.Linha > l || r.LinhaFinal() < l)
                continue;
            if (r.Coluna >= c && (seguinte == antes.size() || r.Coluna < antes[seguinte].Coluna))
                seguinte = k;
            else if (r.Coluna < c && (anterior == antes.size() || r.Coluna > antes[anterior].Coluna))
                anterior = k;
        }
        if (seguinte < antes.size())
            c += texto[seguinte]->Coluna - antes[seguinte].Coluna;
        else if (anterior < antes.size())
            c += texto[anterior]->ColunaFinal() - antes[anterior].ColunaFinal();
        if (c >= 1)
            painel.Led(l, c, true)->DefinirAcesa(true);
    }
}
}

void TPainelLed::espacarComFiguras(const std::function<bool()> &mudar)
{
    semApagarLeds([&] {
        std::vector<TCfgChar> antes;
        for (const auto &c : texto)
            antes.push_back(*c);
        const std::vector<TPonto> desenhadas = acesasDesenhadas();
        for (const auto &[l, c] : desenhadas)
            Led(l, c, true)->DefinirAcesa(false);
        if (mudar())
            RedesenharTexto();
        acompanharTexto(*this, antes, desenhadas);
        DefinirAlinhamento(alinhamento);
        CursorParaFim();
    });
}

void TPainelLed::AumentarEspacamento(int primeira, int ultima)
{
    // One blank column after every character of the range but the last.
    espacarComFiguras([&] {
        bool apagou = false;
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
        return apagou;
    });
}

void TPainelLed::DiminuirEspacamento(int primeira, int ultima)
{
    // One blank column less after every character, never narrower than its
    // glyph; each character moves left by the columns removed before it.
    espacarComFiguras([&] {
        bool apagou = false;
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
        return apagou;
    });
}
