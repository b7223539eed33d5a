/*
 * Keeps the editor's panels and the destination list's tables in step. CarregaDestino copies a
 * number's stored rows into the panels. SalvaDestino writes the panels back under numeroDosPaineis
 * and moves the list to the next pending line. The insert and delete handlers shift
 * numeroDosPaineis so that it keeps naming the same destination. Change tracking compares a byte
 * form of every panel and rotating slot (EstadoDosPaineis) with the copy MarcarPaineisComoGravados
 * took, which loading and clearing both end with.
 */
#include "app/ui/USincronizacao.h"

#include <QScopeGuard>

#include "app/UDestinoPaineis.h"
#include "data/ui/UFmeDestinos.h"
#include "editor/UCfgRotativo.h"
#include "editor/ui/UFmePainel.h"
#include "editor/ui/UFmeRolagem.h"
#include "editor/ui/UFmeRotativo.h"
#include "panel/UErro.h"
#include "panel/ui/UFlexLed.h"

using namespace Qt::StringLiterals;

namespace {
// Rotating slots probed per position, numbered 1 to 8.
constexpr int qtdRotativos = 8;

// A content text as a panel of that size shows it and writes it back: two texts
// that light the same LEDs with the same characters compare equal.
QByteArray normalizado(const QByteArray &texto, int linhas, int colunas, TRolagem rolagem)
{
    // An empty text stays empty without building a scratch panel.
    if (texto.isEmpty())
        return {};
    // The scratch panel gets the real panel's lines, columns and scrolling before loading, so the
    // bytes it regenerates are those the real panel would write.
    TPainelLed rascunho;
    rascunho.DefinirNroLinhas(linhas);
    rascunho.DefinirNroColunas(colunas);
    rascunho.DefinirRolagem(rolagem);
    rascunho.CarregarConteudo(texto);
    return rascunho.GerarConteudo(linhas, colunas);
}
}

TSincronizacao::TSincronizacao(TFme_Destinos &lista, std::function<TFme_Painel *()> editor)
    : lista(lista), editor(std::move(editor))
{
}

int TSincronizacao::NumeroSelecionado() const
{
    // With no label rows the selection counts as number 1, the same default numeroDosPaineis
    // starts with.
    if (lista.SemRotulos())
        return 1;
    return lista.Dados().Cds_Rotulos.ComoInteiro(u"NRO_DESTINO"_s);
}

void TSincronizacao::CarregaDestino()
{
    TFme_Painel *e = editor();
    if (!e || lista.SemRotulos())
        return;
    // A pending edit in the list is dropped before its current number is read.
    lista.CancelarEdicao();
    const int numero = lista.SemDestinos() ? 1 : NumeroSelecionado();
    const TPainelLed *ativo = e->PainelAtivo();
    // The active position's Tag (1 without an active panel) is remembered so that the same
    // position is active again after the reset.
    const quint16 lembrado = quint16(ativo ? ativo->Tag : 1);
    e->AtualizarAoAtivar = false;
    {
        // The guard turns AtualizarAoAtivar back on when the block ends, even if ReiniciarEditor
        // throws, before the panels are loaded.
        const auto religar = qScopeGuard([e] { e->AtualizarAoAtivar = true; });
        e->ReiniciarEditor(true);
    }
    TDestinoPaineis::Carregar(lista.Dados().Cds_DestinosExtras, lista.ModoExtra, numero, paineis(),
                              *e->Fme_Rotativo);
    e->DefinirPainelAtivo(lembrado);
    // Shows slot 1 of the active position, falling back to the remembered tag when no panel became
    // active.
    e->Fme_Rotativo->ExibirRotativo(qint16(e->PainelAtivo() ? e->PainelAtivo()->Tag : lembrado), 1);
    if (TPainelLed *atual = e->PainelAtivo()) {
        // A scrolling text is read from its start; other text is continued at its end.
        if (atual->Rolagem() == TRolagem::tsNenhum) {
            atual->CursorParaFim();
        } else {
            atual->PosicionarCursor(1, 1);
            atual->DefinirPrimeiraColuna(1);
        }
        e->AtualizarFerramentas();
        atual->AtivarEdicao();
    }
    // The loaded content becomes the unedited state, and the selected number becomes the panels'
    // number.
    MarcarPaineisComoGravados();
}

void TSincronizacao::GravaPainel(TPainelLed *painel, bool novo)
{
    TFme_Painel *e = editor();
    if (e && painel)
        TDestinoPaineis::Gravar(lista.Dados(), *painel, *e->Fme_Rotativo, lista.ModoExtra, numeroDosPaineis,
                                TipoOnibusLido, novo);
}

void TSincronizacao::SalvaDestino()
{
    TFme_Painel *e = editor();
    if (!e)
        return;
    // Without a NomeArquivo callback the tables are opened with an empty name.
    lista.AbrirTabelas(NomeArquivo ? NomeArquivo() : QString());
    if (!e->PainelAtivo())
        throw TErro(u"ATENÇÃO:\rOcorreu um problema ao selecionar o primeiro itinerário."_s);
    // The text of the shown rotating slot is stored into its configuration first, so that Gravar
    // finds the current text.
    e->GravarRotativoAtual();
    // Worked out once, before the loop, so every panel is stored with the same answer whatever
    // rows the earlier panels add.
    const bool novo = !TDestinoPaineis::NumeroGuardado(lista.Dados().Cds_DestinosExtras, lista.ModoExtra,
                                                       numeroDosPaineis);
    for (int p = 1; p <= TFme_Painel::QtdPosicoes; ++p)
        if (TPainelLed *painel = e->Painel(p))
            GravaPainel(painel, novo);
    prepararProximo();
    if (MarcarAlterado)
        MarcarAlterado();
}

int TSincronizacao::primeiraPosicao() const
{
    TFme_Painel *e = editor();
    for (int p = 1; e && p <= TFme_Painel::QtdPosicoes; ++p)
        if (e->Painel(p))
            return p;
    return 0;
}

void TSincronizacao::prepararProximo()
{
    const int p = primeiraPosicao();
    if (p == 0)
        throw TErro(u"ATENÇÃO:\rOcorreu um problema ao selecionar o primeiro itinerário."_s);
    TDestinoPaineis::PrepararProximo(lista.Dados(), p, lista.ModoExtra, TipoOnibusLido);
}

void TSincronizacao::ProntoParaNovo()
{
    // The move to a pending line needs a fitted panel and table rows; otherwise only the unedited
    // state is taken.
    if (primeiraPosicao() != 0 && lista.Dados().TemLinhas())
        prepararProximo();
    MarcarPaineisComoGravados();
}

bool TSincronizacao::selecionar(int numero)
{
    TTabelaMemoria &rotulos = lista.Dados().Cds_Rotulos;
    // False when the label table is inactive or has no row for this mode and number; the list's
    // line is then left where it was.
    return rotulos.Ativa() && rotulos.Localizar(u"EXTRA;NRO_DESTINO"_s, {lista.ModoExtra, numero}, TVazio::ComoZero);
}

void TSincronizacao::SelecionarLinhaDosPaineis()
{
    selecionar(numeroDosPaineis);
}

TDestinoPaineis::TPaineis TSincronizacao::paineis() const
{
    // Value-initialised, so positions without a panel stay null; position p goes to index p - 1.
    TDestinoPaineis::TPaineis resultado{};
    if (TFme_Painel *e = editor())
        for (int p = 1; p <= TFme_Painel::QtdPosicoes; ++p)
            resultado[size_t(p - 1)] = e->Painel(p);
    return resultado;
}

void TSincronizacao::NovoDestinoNoFinal()
{
    if (!editor())
        return;
    prepararProximo();
    if (MarcarAlterado)
        MarcarAlterado();
}

void TSincronizacao::InsereDestinoAqui()
{
    TFme_Painel *e = editor();
    if (!e || !e->PainelAtivo())
        return;
    const int numero = NumeroSelecionado();
    // An insertion at or before the panels' number shifts it: with the panels on 5, inserting at 3
    // makes them 6, and inserting at 6 leaves them on 5.
    if (lista.Dados().InserirDestino(*e->PainelAtivo(), numero) && numeroDosPaineis >= numero)
        ++numeroDosPaineis;
    if (MarcarAlterado)
        MarcarAlterado();
}

void TSincronizacao::ExcluiDestino()
{
    if (!editor())
        return;
    const int numero = NumeroSelecionado();
    if (lista.Dados().TemLinhas() && lista.Dados().ExcluirRotuloAtual()) {
        // A removal before the panels' number moves it down: with 3 removed, panels on 5 become 4.
        if (numeroDosPaineis > numero) {
            --numeroDosPaineis;
        } else if (numeroDosPaineis == numero) {
            // What the panels show belongs to no number any more: it goes to
            // the next one (the list shows it), and is asked about before it is dropped.
            prepararProximo();
            numeroDosPaineis = NumeroSelecionado();
            // An empty estadoGravado differs from the state of any editor with a panel, since each
            // panel adds a "|P" header, so PaineisAlterados turns true. Empty panels keep their
            // state, so nothing is asked.
            if (!paineisVazios())
                estadoGravado.clear();
        }
    }
    if (MarcarAlterado)
        MarcarAlterado();
}

void TSincronizacao::LimpaPaineis()
{
    TFme_Painel *e = editor();
    if (!e)
        return;
    // Every sign starts as in a new project: no scrolling, one rotating
    // message; its size, division and colours stay.
    e->SemPassos([e] {
        e->Fme_Rotativo->ReiniciarRotativos();
        for (int p = 1; p <= TFme_Painel::QtdPosicoes; ++p)
            if (TPainelLed *painel = e->Painel(p)) {
                painel->Limpar();
                painel->DefinirRolagem(TRolagem::tsNenhum);
            }
    });
    // The cleared panels count as unedited, so leaving them asks nothing.
    MarcarPaineisComoGravados();
}

void TSincronizacao::InsereHorario()
{
    TFme_Painel *e = editor();
    if (e && e->PainelAtivo())
        e->PainelAtivo()->InserirRelogio();
}

void TSincronizacao::HabilitaFerramentas()
{
    TFme_Painel *e = editor();
    // In the extra mode the rotating and scrolling tools are left as they are.
    if (!e || lista.ModoExtra)
        return;
    e->Fme_Rotativo->HabilitarRotativo();
    e->Fme_Rolagem->HabilitarBotoesRolagem();
}

QByteArray TSincronizacao::EstadoDosPaineis() const
{
    TFme_Painel *e = editor();
    if (!e)
        return {};
    QByteArray estado;
    // Each fitted position adds a "|P" header with its size, colours, division, scrolling and
    // font, then one "|S" entry per counted slot with its index, exposure time and content.
    // Changing any of these changes the bytes.
    for (int p = 1; p <= TFme_Painel::QtdPosicoes; ++p) {
        TPainelLed *painel = e->Painel(p);
        if (!painel)
            continue;
        // The slot the panel currently shows; its text is taken live from the panel rather than
        // from the stored configuration.
        const quint16 atual = e->SlotDoPainel(*painel);
        const int linhas = painel->NroLinhas();
        const int colunas = painel->NroColunas();
        estado += u"|P%1 %2x%3 %4 %5 %6 %7 %8"_s.arg(p).arg(linhas).arg(colunas).arg(painel->CorLed())
                      .arg(painel->CorLedNaDivisao()).arg(painel->DivisaoNaColuna()).arg(int(painel->Rolagem()))
                      .arg(int(painel->FonteUtilizada()))
                      .toUtf8();
        for (int i = 1; i <= qtdRotativos; ++i) {
            bool achou = false;
            const TCfgRotativo *c = e->Fme_Rotativo->BuscarConfiguracao(qint16(p), quint16(i), false, achou);
            QByteArray texto;
            // The panel shows the current slot; what storing it would not make a message does not count.
            if (i == atual && !painel->EstaVazio() && !(c && c->Vazio && c->MostradoEm(*painel)))
                texto = painel->GerarConteudo(linhas, colunas);
            else if (c && !c->Vazio)
                texto = normalizado(c->TextoConteudo(), linhas, colunas, painel->Rolagem());
            else
                continue;
            // The exposure time is 0 when the slot has no configuration.
            estado += u"|S%1 %2 "_s.arg(i).arg(c ? c->TempoExposicao : 0).toUtf8() + texto;
        }
    }
    return estado;
}

bool TSincronizacao::PaineisAlterados() const
{
    // Without an editor this is false, whatever state was taken before.
    return editor() && EstadoDosPaineis() != estadoGravado;
}

void TSincronizacao::MarcarPaineisComoGravados()
{
    estadoGravado = EstadoDosPaineis();
    // From here on, "Salvar Destino" stores into the number selected now.
    numeroDosPaineis = NumeroSelecionado();
}

// True with no editor. Otherwise it is false as soon as any panel shows text or any of its slots
// holds a non-empty configuration.
bool TSincronizacao::paineisVazios() const
{
    TFme_Painel *e = editor();
    for (int p = 1; e && p <= TFme_Painel::QtdPosicoes; ++p) {
        TPainelLed *painel = e->Painel(p);
        if (!painel)
            continue;
        if (!painel->EstaVazio())
            return false;
        for (int i = 1; i <= qtdRotativos; ++i) {
            bool achou = false;
            const TCfgRotativo *c = e->Fme_Rotativo->BuscarConfiguracao(qint16(p), quint16(i), false, achou);
            if (c && !c->Vazio)
                return false;
        }
    }
    return true;
}

bool TSincronizacao::SalvarEditado()
{
    // The save moves the list to the next pending line, so the earlier selection is put back
    // afterwards. If that number is no longer found, the list stays where the save left it.
    const int selecionado = NumeroSelecionado();
    const bool salvou = lista.Act_SalvarDestinoExecute();
    selecionar(selecionado);
    return salvou;
}
