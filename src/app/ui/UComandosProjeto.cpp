// TComandosProjeto: the open project and the commands on its file: new,
// open, save, save as, close, back to the selection, adding a sign.
#include "app/ui/UComandosProjeto.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTableView>
#include <QTimer>
#include <QWidget>

#include "app/UProjetoArquivo.h"
#include "app/UTransferencia.h"
#include "app/ui/UDialogosProjeto.h"
#include "app/ui/UEjecaoPenDrive.h"
#include "app/ui/UFrmAdicionarPainel.h"
#include "app/ui/UFrmTipoOnibusVeltronix.h"
#include "app/ui/USincronizacao.h"
#include "data/ui/UFmeDestinos.h"
#include "editor/ui/UFmePainel.h"
#include "panel/UErro.h"
#include "panel/ui/UFlexLed.h"
#include "panel/ui/UMensagem.h"
#include "print/ui/URptListagemDestinosVeltronix.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int larguraNumero = 55; // the list's number column as designed

// Runs passos; limpeza runs after them whether they end normally or by an error.
template <typename F, typename G> void comLimpeza(F &&passos, G &&limpeza)
{
    // limpeza runs exactly once on either path, and the original exception is rethrown unchanged
    // after it.
    try {
        passos();
    } catch (...) {
        limpeza();
        throw;
    }
    limpeza();
}

// Offers Yes, No and Cancel, with Yes as the default.
int pergunta(const QString &texto)
{
    return TMensagem::Pergunta(texto, TTipoMensagem::mtConfirmation, TMensagem::mrYes, TMensagem::mbYesNoCancel);
}
}

// Terminar defaults to leaving the event loop with code 0. The recovery writer is bound to the
// file TRecuperacao::ArquivoDestaExecucao gives.
TComandosProjeto::TComandosProjeto(TSincronizacao &sincronizacao, TVisaoComandos &visao)
    : Terminar([] { QCoreApplication::exit(0); }), sincronizacao(sincronizacao), lista(sincronizacao.Lista()),
      visao(visao), recuperacao(std::make_unique<TGravadorRecuperacao>(TRecuperacao::ArquivoDestaExecucao()))
{
    // The designed width is set and then read back, so LarguraColunaNumero holds what the list
    // applied. DimensionaPaineis and abrirArquivo restore it after rebuilding the label columns.
    lista.DefinirLarguraColunaNumero(larguraNumero);
    LarguraColunaNumero = qint16(lista.LarguraColunaNumero());
    UnidadesRemoviveis = [] { return TPenDrive::UnidadesMontadas(); };
    EjecaoDisponivel = [] { return TEjecaoPenDrive::Disponivel(); };
    Ejetar = [](const TUnidadeRemovivel &unidade) { TEjecaoPenDrive::Ejetar(unidade); };
    // The listing gets the number column's header text and the window title without Qt's "[*]"
    // modified marker.
    ImprimirListagem = [this](bool frontal, bool lateral, bool traseiro, bool auxiliar) {
        const QString numero = lista.Dbg_DestinosExtras->model()->headerData(0, Qt::Horizontal).toString();
        ::ImprimirListagem(frontal, lateral, traseiro, auxiliar, lista.Dados(),
                           this->visao.AreaDeTrabalho()->window()->windowTitle().remove(u"[*]"_s), numero);
    };
    sincronizacao.NomeArquivo = [this] { return projeto ? projeto->NomeArquivo : QString(); };
    // Does nothing without a project. A zero timer defers the copy, so it is written after the
    // current event.
    sincronizacao.MarcarAlterado = [this] {
        if (!projeto)
            return;
        projeto->Alterado = true;
        // After every change of the tables, so that a crash loses nothing stored.
        QTimer::singleShot(0, this, [this] { GuardarRecuperacao(); });
    };
}

TComandosProjeto::~TComandosProjeto()
{
    // The project goes before the writer, whose destruction writes what is still waiting.
    projeto.reset();
    recuperacao.reset(); // writes what is still waiting
}

TFme_Painel *TComandosProjeto::Editor() const
{
    return projeto ? projeto->Fme_Painel : nullptr;
}

void TComandosProjeto::Executar(const std::function<void()> &comando)
{
    // Only TErro is caught. Any other exception skips the refresh and the keyboard return and
    // reaches the caller.
    try {
        comando();
    } catch (const TErro &erro) {
        TMensagem::Mensagem(erro.Mensagem, TTipoMensagem::mtError);
    }
    visao.AtualizaComandos();
    visao.DevolverTeclado();
}

void TComandosProjeto::FocarEditor()
{
    // Nothing happens without a project.
    if (TFme_Painel *e = Editor()) {
        e->FocarPainelAtivo();
        e->AtualizarFerramentas();
        e->OrganizarPaineis();
    }
}

// A project for the signs of the model state, its simulator shown in the progress label.
void TComandosProjeto::criarProjeto()
{
    // Assigning destroys any project still held; the sign flags come from Modelos as it stands.
    projeto = std::make_unique<TProjeto>(visao.AreaDeTrabalho(), Modelos.TemFrontal, Modelos.TemLateral,
                                         Modelos.TemTraseiro, Modelos.TemAuxiliar);
    projeto->Fme_Painel->AoAvisar = [this](const QString &aviso) { visao.Avisar(aviso); };
    projeto->AoAlterarSimulador = [this](bool ligado) { visao.MostrarSimulador(ligado); };
}

// The last steps of new and open, also after a failure: the list on the line
// the next destination goes to.
void TComandosProjeto::aposAbrir()
{
    // Runs with or without a project; without one, iniciarHistorico returns at once.
    if (TFme_Painel *e = Editor())
        e->AtualizarAoAtivar = true;
    visao.AtualizaComandos();
    FocarEditor();
    lista.MostrarDestinos();
    sincronizacao.ProntoParaNovo();
    iniciarHistorico();
}

void TComandosProjeto::NovoProjeto()
{
    visao.MostrarProgresso(u"Novo Archivo...aguarde."_s);
    const auto esconder = qScopeGuard([this] { visao.EsconderProgresso(); });
    // The column width is taken for the chosen positions before the old project closes.
    const int largura = PrepararColunas(int(Modelos.Posicoes().size()));
    bool parou = false;
    FecharProjeto(parou);
    // Cancelling the close leaves the open project in place.
    if (parou)
        return;
    projeto.reset();
    // aposAbrir runs even when creating the project or reopening the tables fails.
    comLimpeza(
        [&] {
            criarProjeto();
            DimensionaPaineis(largura);
            lista.ReabrirTabelas({});
            // The bus type chosen in the selection becomes the one the file will carry.
            sincronizacao.TipoOnibusLido = TipoOnibusParaArquivo(Modelos.TipoOnibus);
        },
        [this] { aposAbrir(); });
}

void TComandosProjeto::AbrirProjeto()
{
    // The open project is closed first; the selection dialog has set ArquivoEscolhido.
    bool parou = false;
    FecharProjeto(parou);
    if (parou)
        return;
    visao.MostrarProgresso(u"Abrindo Arquivo...aguarde."_s);
    const auto esconder = qScopeGuard([this] { visao.EsconderProgresso(); });
    comLimpeza(
        [&] {
            try {
                abrirArquivo(ArquivoEscolhido);
                // The folder is remembered only after the file opened.
                LembrarPastaDosProjetos(ArquivoEscolhido);
            } catch (...) {
                // Nothing half open: no project, an empty list.
                projeto.reset();
                lista.Dados().FecharTabelas();
                throw;
            }
        },
        [this] { aposAbrir(); });
}

void TComandosProjeto::abrirArquivo(const QString &arquivo)
{
    TDtm_Destino &dados = lista.Dados();
    // Tables are closed first, so a missing file leaves none open.
    dados.FecharTabelas();
    if (!QFileInfo(arquivo).isFile())
        throw TErro(u"ATENÇÃO:\rArquivo não encontrado: %1"_s.arg(arquivo));
    lista.ReabrirTabelas(arquivo);
    TTabelaMemoria &t = dados.Cds_DestinosExtras;
    // The bus type is read only when the file has rows; an empty file keeps the previous
    // TipoOnibusLido.
    if (dados.TemLinhas())
        sincronizacao.TipoOnibusLido = t.ComoInteiro(u"TIPOONIBUS"_s);
    // A zero result leaves Modelos.TipoOnibus as chosen.
    if (const quint8 tipo = TipoOnibusDoArquivo(sincronizacao.TipoOnibusLido))
        Modelos.TipoOnibus = tipo;
    // Every row of both kinds says which signs are fitted and how big they
    // are, whatever kind the list shows.
    QList<TSinalEquipado> tamanhos{{1, 8, 80}, {2, 8, 80}, {3, 8, 80}, {4, 8, 80}};
    bool *presentes[] = {&Modelos.TemFrontal, &Modelos.TemLateral, &Modelos.TemTraseiro, &Modelos.TemAuxiliar};
    // Flags are only set to true here, so positions already marked stay marked. Each sign's
    // Painel, 1 to 4, indexes both arrays.
    for (const TSinalEquipado &sinal : SinaisDoOnibus(t, sincronizacao.TipoOnibusLido)) {
        *presentes[sinal.Painel - 1] = true;
        tamanhos[sinal.Painel - 1] = sinal;
    }
    // The list shows destinations before the project and its columns are built from the updated
    // flags.
    lista.MostrarDestinos();
    criarProjeto();
    const int largura = PrepararColunas(int(Modelos.Posicoes().size()));
    for (int p : Modelos.Posicoes()) {
        const TSinalEquipado &tamanho = tamanhos[p - 1];
        TFlexLed *painel = projeto->Fme_Painel->FlexLed(p);
        painel->DefinirNroLinhas(tamanho.Linhas);
        painel->DefinirNroColunas(tamanho.Colunas);
        painel->DefinirFonteUtilizada(FonteAoAbrir(p, tamanho.Linhas, tamanho.Colunas, Modelos.TipoOnibus));
        lista.AdicionarColunaRotulo(p, p == 1 ? largura + 200 : largura);
    }
    lista.DefinirLarguraColunaNumero(LarguraColunaNumero);
    // The name is stored last, only when every earlier step succeeded.
    projeto->NomeArquivo = arquivo;
}

void TComandosProjeto::SalvarProjeto(bool &parou)
{
    // Starts as stopped, and only a successful write clears it. No project, nothing to save, a
    // cancelled name or a failed write all report stopped.
    parou = true;
    ParaSimulador();
    if (!projeto)
        return;
    if (!projeto->Alterado) {
        // With nothing to write, the operator is told and parou stays true.
        TMensagem::Informacao(u"O Arquivo sem alterações, não é necessário salvar."_s);
        return;
    }
    visao.MostrarProgresso(u"Salvando no HD...aguarde."_s);
    comLimpeza(
        [&] {
            if (projeto->NomeArquivo.trimmed().isEmpty()) {
                QString nome;
                const bool cancelado = DialogoSalvarProjeto(nome, false, projeto->NomeProposto);
                // The chosen name is stored even when the dialog was cancelled.
                projeto->NomeArquivo = nome;
                if (cancelado)
                    return;
            }
            // A failed save raises its error and keeps the project marked as changed.
            THistorico *h = Historico();
            // The operator's open undo step ends first, so it counts in the state being written.
            if (h)
                h->Concluir();
            const bool salvou = lista.Dados().SalvarArquivo(projeto->NomeArquivo);
            // A failed write keeps the project changed; a successful one clears the mark.
            projeto->Alterado = !salvou;
            if (salvou) {
                LembrarPastaDosProjetos(projeto->NomeArquivo);
                if (h)
                    h->MarcarSalvo();
                parou = false;
                // Once the file is written, the recovery copy is removed.
                recuperacao->Remover();
                // Shows the current kind again from the tables read back.
                lista.DefinirModo(lista.ModoExtra);
                // The tables were read back: the list goes to the panels' line again.
                sincronizacao.SelecionarLinhaDosPaineis();
                visao.EsconderProgresso(); // "Salvando..." is over before the answer shows
                TMensagem::Informacao(u"O Archivo foi salvo com sucesso!"_s);
            }
        },
        [&] {
            visao.AtualizaComandos();
            FocarEditor();
            visao.EsconderProgresso();
        });
}

void TComandosProjeto::SalvarComoProjeto()
{
    if (!projeto)
        return;
    comLimpeza(
        [&] {
            QString nome;
            const bool cancelado = DialogoSalvarProjeto(nome, true);
            // As in SalvarProjeto, the name is replaced even on cancel. Unlike it, this leaves
            // Alterado, the history's saved mark and the recovery copy as they were.
            projeto->NomeArquivo = nome;
            if (cancelado)
                return;
            if (THistorico *h = Historico())
                h->Concluir();
            if (lista.Dados().SalvarArquivo(nome))
                LembrarPastaDosProjetos(nome);
            sincronizacao.SelecionarLinhaDosPaineis();
        },
        [&] {
            visao.AtualizaComandos();
            FocarEditor();
        });
}

bool TComandosProjeto::salvarAntes(const QString &texto)
{
    // The edited destination is settled before the project; Cancel there stops at once.
    if (!ConfirmarDestinoEditado())
        return false;
    if (!projeto || !projeto->Alterado)
        return true;
    // Cancel stops and No goes on without saving. Yes saves, and a save that stopped stops the
    // caller too.
    const int resposta = pergunta(texto);
    if (resposta == TMensagem::mrCancel)
        return false;
    if (resposta != TMensagem::mrYes)
        return true;
    bool parou = false;
    SalvarProjeto(parou);
    return !parou;
}

void TComandosProjeto::FecharProjeto(bool &parou)
{
    // No project means nothing to close and not stopped.
    parou = false;
    if (!projeto)
        return;
    // The refresh runs on every path past this point, including a cancel.
    const auto atualizar = qScopeGuard([this] { visao.AtualizaComandos(); });
    if (!salvarAntes(u"Atenção:\rDeseja Salvar o Arquivo Aberto?"_s)) {
        parou = true;
        return;
    }
    // The project is destroyed only after saving was settled, and its recovery copy is removed
    // with it.
    projeto.reset();
    recuperacao->Remover();
}

void TComandosProjeto::VoltarASelecao()
{
    // The refresh and focus run at the very end, after Selecionar too.
    const auto fim = qScopeGuard([this] {
        visao.AtualizaComandos();
        FocarEditor();
    });
    if (projeto) {
        // The choice first: only closing the file asks about saving.
        switch (EscolherOpcaoSelecao(visao.AreaDeTrabalho()->window())) {
        case TFrm_AdicionarPainel::FecharArquivo:
            // Cancelling the save keeps the project open and skips the selection.
            if (!salvarAntes(u"Atencion:\rDeseja Salvar o Archivo Abierto?"_s))
                return;
            // Model codes are cleared for a fresh selection.
            Modelos.ModeloFrontal = Modelos.ModeloLateral = Modelos.ModeloTraseiro = Modelos.ModeloAuxiliar = 0;
            break;
        case TFrm_AdicionarPainel::AdicionarPainel:
            AdicionaPainel();
            return;
        // Any other answer leaves the project as it was.
        default:
            return;
        }
        // Tables close before the project goes, so the list is left empty.
        lista.Dados().FecharTabelas();
        projeto.reset();
        visao.AtualizaComandos();
    }
    // Reached directly when no project is open.
    Selecionar();
}

void TComandosProjeto::AdicionaPainel()
{
    visao.MostrarProgresso(u"Adicionando Painel ao Archivo...aguarde."_s);
    const auto esconder = qScopeGuard([this] { visao.EsconderProgresso(); });
    // Any result but OK leaves the signs as they were.
    if (visao.SelecionaModelos() != TFrm_TipoOnibusVeltronix::ResultadoOk)
        return;
    // Assumes an open project: e is used without a check.
    TFme_Painel *e = Editor();
    const int largura = PrepararColunas(int(Modelos.Posicoes().size()));
    e->CriarPaineis(Modelos.TemFrontal, Modelos.TemLateral, Modelos.TemTraseiro, Modelos.TemAuxiliar);
    DimensionaPaineis(largura);
    e->AtualizarAoAtivar = true;
    visao.AtualizaComandos();
    FocarEditor();
    sincronizacao.MarcarPaineisComoGravados();
    // The history restarts over the enlarged project, so earlier steps can no longer be undone.
    iniciarHistorico();
}

void TComandosProjeto::Selecionar()
{
    // Repeats while no project is open, so a failed or cancelled command shows the selection
    // again.
    for (;;) {
        switch (visao.SelecionaModelos()) {
        case TFrm_TipoOnibusVeltronix::ResultadoOk:
            Executar([this] { NovoProjeto(); });
            break;
        case TFrm_TipoOnibusVeltronix::ResultadoAbrir:
            Executar([this] { AbrirProjeto(); });
            break;
        case TFrm_TipoOnibusVeltronix::ResultadoPenDrive:
            Executar([this] { AbrirArquivoPenDrive(); });
            break;
        // Any other result ends the program through Terminar.
        default:
            Terminar();
            return;
        }
        if (projeto)
            return;
    }
}

bool TComandosProjeto::PodeTerminar()
{
    // A TErro from saving is shown, and answering false keeps the program running.
    try {
        return salvarAntes(u"Atenção:\rSalvar o Archivo Abierto?"_s);
    } catch (const TErro &erro) {
        TMensagem::Mensagem(erro.Mensagem, TTipoMensagem::mtError);
        return false;
    }
}
