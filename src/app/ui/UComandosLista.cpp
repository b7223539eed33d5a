// TComandosProjeto: what works on the destination list and leaves the
// program: the kind shown, the edited destination, the pen drive transfer,
// importing a list, printing, and the list's label columns.
#include "app/ui/UComandosProjeto.h"

#include <QDialog>
#include <QPushButton>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QScopeGuard>
#include <QWidget>

#include "app/UImportacaoLista.h"
#include "app/UNomeArquivo.h"
#include "app/UTransferencia.h"
#include "app/ui/UDialogosProjeto.h"
#include "app/ui/UFrmImportarLista.h"
#include "app/ui/USincronizacao.h"
#include "data/ui/UFmeDestinos.h"
#include "editor/ui/UFmePainel.h"
#include "editor/ui/UFmeRolagem.h"
#include "output/UGeracaoArquivo.h"
#include "panel/UArquivoDisco.h"
#include "panel/UErro.h"
#include "panel/ui/UDialogos.h"
#include "panel/ui/UFlexLed.h"
#include "panel/ui/UMensagem.h"

using namespace Qt::StringLiterals;

namespace {
// The progress text shown and the tables' views held still while a command
// walks the tables; both come back when it ends, however it ends.
auto suspenderTabelas(TVisaoComandos &visao, TDtm_Destino &dados, const QString &progresso)
{
    // Shows the text, then holds both tables' views still. The returned guard undoes this in
    // reverse order, so the caller must keep it in a named variable for as long as the command
    // runs. visao and dados are captured by reference and must outlive the guard.
    visao.MostrarProgresso(progresso);
    dados.Cds_DestinosExtras.DesabilitarControles();
    dados.Cds_Rotulos.DesabilitarControles();
    return qScopeGuard([&visao, &dados] {
        visao.EsconderProgresso();
        dados.Cds_Rotulos.HabilitarControles();
        dados.Cds_DestinosExtras.HabilitarControles();
    });
}
}

// True without a project or when the panels hold nothing unsaved. Yes returns what SalvarEditado
// returns, so a failed store stops the caller. No drops the edit, and Cancel or any other answer
// gives false.
bool TComandosProjeto::ConfirmarDestinoEditado()
{
    if (!projeto || !sincronizacao.PaineisAlterados())
        return true;
    switch (TMensagem::Pergunta(u"Salvar o destino editado?"_s, TTipoMensagem::mtConfirmation, TMensagem::mrYes,
                                TMensagem::mbYesNoCancel)) {
    case TMensagem::mrYes:
        return sincronizacao.SalvarEditado();
    case TMensagem::mrNo:
        return true;
    default:
        return false;
    }
}

void TComandosProjeto::MostrarTipo(bool extra)
{
    // The simulator stops even when the operator then cancels.
    ParaSimulador();
    if (!ConfirmarDestinoEditado())
        return;
    // The whole switch runs inside SemPassos, so the operator's open step ends first and the
    // switch leaves no undo step of its own.
    SemPassos([&] {
        if (TFme_Painel *e = Editor()) {
            // Scrolling is switched off before the editor is reset, through the same handler the
            // button uses.
            if (e->Fme_Rolagem->Btn_Rolar->isChecked())
                e->Fme_Rolagem->Btn_NaoRolarClick();
            e->ReiniciarEditor(true);
            sincronizacao.LimpaPaineis();
            e->FocarPainelAtivo();
            e->AtualizarFerramentas();
        }
        if (extra)
            lista.Btn_TextoExtraClick();
        else
            lista.Btn_TextoDestinoClick();
        sincronizacao.ProntoParaNovo();
    });
}

void TComandosProjeto::ParaSimulador()
{
    // Does nothing without an editor or when the start button is unchecked. Otherwise it checks
    // the stop button and runs its click handler, as a click would.
    TFme_Painel *e = Editor();
    if (!e || !e->Btn_IniciaSimulador->isChecked())
        return;
    e->Btn_FinalizaSimulador->setChecked(true);
    e->Btn_FinalizaSimuladorClick();
}

int TComandosProjeto::PrepararColunas(int quantidade)
{
    // The width is worked out from the grid and number column before the old label columns are
    // removed.
    const int largura = LarguraDosRotulos(lista.LarguraGrade(), lista.LarguraColunaNumero(), quantidade);
    lista.RemoverColunasRotulos();
    return largura;
}

void TComandosProjeto::DimensionaPaineis(int larguraRotulos)
{
    TFme_Painel *e = Editor();
    // One label column per chosen position, even without an editor. Panels are sized only where
    // the editor has that position. Example: larguraRotulos 150 gives position 1 a column of 350
    // and every other position 150.
    for (int p : Modelos.Posicoes()) {
        const TModeloSinal modelo = ModeloDoCodigo(Modelos.Modelo(p));
        if (TFlexLed *painel = e ? e->FlexLed(p) : nullptr) {
            painel->DefinirNroLinhas(modelo.Linhas);
            painel->DefinirNroColunas(modelo.Colunas);
            painel->DefinirFonteUtilizada(modelo.Fonte);
        }
        lista.AdicionarColunaRotulo(p, p == 1 ? larguraRotulos + 200 : larguraRotulos);
    }
    // The number column goes back to the width the constructor stored.
    lista.DefinirLarguraColunaNumero(LarguraColunaNumero);
}

void TComandosProjeto::TransferirProjeto()
{
    TFme_Painel *e = Editor();
    QList<TSinalEquipado> sinais;
    // Each fitted sign as position, rows and columns; without an editor the list stays empty.
    for (int p = 1; e && p <= TFme_Painel::QtdPosicoes; ++p)
        if (const TPainelLed *painel = e->Painel(p))
            sinais.append({p, painel->NroLinhas(), painel->NroColunas()});
    TDtm_Destino &dados = lista.Dados();
    // The walk switches the tables' kind behind the list and puts it and the
    // selected line back, whatever the answers: the list and the tools stay as they are.
    TTransferencia transferencia(dados, sinais);
    // The destinations are checked before the simulator stops and before a project is required.
    transferencia.VerificarDestinos();
    ParaSimulador();
    if (!projeto)
        return;
    // Any answer but Yes ends the command before anything is written.
    if (TMensagem::Pergunta(u"ATENCION:\rGrabar o Archivo no PenDrive?"_s, TTipoMensagem::mtConfirmation,
                            TMensagem::mrYes, TMensagem::mbYesNo)
        != TMensagem::mrYes)
        return;
    // The dialog offers the pen drives mounted now and starts on the one used last.
    const QList<TUnidadeRemovivel> unidades = UnidadesRemoviveis ? UnidadesRemoviveis() : QList<TUnidadeRemovivel>();
    QString nome;
    {
        // "Salvando..." while the file is chosen and written, gone before the answer shows.
        const auto retomar = suspenderTabelas(visao, dados, u"Salvando no PENDRIVE...aguarde."_s);
        TPedidoArquivo pedido;
        pedido.Salvar = true;
        pedido.Titulo = u"Salvar no PenDrive..."_s;
        pedido.Filtro = u"Arquivos PenDrive (*.art)|*.art|Todos os Arquivos (*.*)|*.*"_s;
        pedido.PerguntarSeExiste = false; // the builder asks, once
        pedido.Pasta = TPenDrive::PastaInicial(unidades, TPenDrive::LerUltimoDestino());
        for (const TUnidadeRemovivel &u : unidades)
            pedido.Atalhos << u.Pasta;
        // A blank name means the dialog was cancelled; returning runs the guard, so the tables and
        // progress come back.
        nome = NomeComExtensao(TDialogos::Perguntar(pedido), u".art"_s);
        if (nome.trimmed().isEmpty())
            return;
        TGeracaoArquivo geracao;
        // Defaults to No, so only an explicit Yes overwrites.
        geracao.ConfirmarSobrescrita = [](const QString &) {
            return TMensagem::Pergunta(
                       u"ATENÇÃO: O Arquivo selecionado já existe. Deseja sobrepor o arquivo existente?"_s,
                       TTipoMensagem::mtConfirmation, TMensagem::mrNo, TMensagem::mbYesNo)
                   == TMensagem::mrYes;
        };
        // On false, the destination is not remembered and no message shows.
        if (!transferencia.Gravar(geracao, nome))
            return;
    }
    // Remembered only after a successful write; the next dialog's starting folder reads it through
    // LerUltimoDestino.
    TPenDrive::GuardarUltimoDestino(TPenDrive::Destino(nome, unidades));
    // A file outside every mounted drive gets the plain message with its full path.
    const std::optional<TUnidadeRemovivel> unidade = TPenDrive::UnidadeDoArquivo(nome, unidades);
    if (!unidade) {
        TMensagem::Informacao(u"O Archivo foi salvo !\r\n%1"_s.arg(QDir::toNativeSeparators(nome)));
        return;
    }
    // The file and its folder reached the drive: it can be pulled out now.
    const QString texto =
        u"O Archivo foi salvo !\r\nArquivo %1 gravado no pen drive %2 (%3).\r\nPode remover o pen drive."_s.arg(
            QFileInfo(nome).fileName(), unidade->Nome(), QDir::toNativeSeparators(unidade->Pasta));
    // Ejecting is offered only when the hook is set and reports true.
    if (!(EjecaoDisponivel && EjecaoDisponivel())) {
        TMensagem::Informacao(texto);
        return;
    }
    // Index 1 is the "Ejetar" button; without an Ejetar hook that choice does nothing.
    if (TMensagem::Escolher(texto, TTipoMensagem::mtInformation, {u"OK"_s, u"Ejetar"_s}) == 1 && Ejetar)
        Ejetar(*unidade);
}

void TComandosProjeto::ImportarLista()
{
    TFme_Painel *e = Editor();
    if (!e)
        return;
    TPedidoArquivo pedido;
    pedido.Titulo = u"Importar Lista de Destinos..."_s;
    pedido.Filtro = u"Lista de Destinos (*.csv)|*.csv|Todos os Arquivos (*.*)|*.*"_s;
    pedido.Pasta = PastaDosProjetos();
    const QString arquivo = TDialogos::Perguntar(pedido);
    if (arquivo.isEmpty())
        return;
    // The readable check and the open both raise TErro before the list is touched.
    TArquivoDisco::ExigirLeitura(arquivo);
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw TErro(u"ATENÇÃO:\r\nNão foi possível ler o arquivo \"%1\"."_s.arg(arquivo));
    // The whole file is read at once and parsed before the window opens.
    const TListaDestinos listaLida = LerLista(f.readAll());
    QList<TSinalEquipado> sinais;
    for (int p = 1; p <= TFme_Painel::QtdPosicoes; ++p)
        if (const TPainelLed *painel = e->Painel(p))
            sinais.append({p, painel->NroLinhas(), painel->NroColunas()});
    TDtm_Destino &dados = lista.Dados();
    // An editor implies an open project, so projeto->NomeArquivo is reachable here.
    if (!dados.Cds_DestinosExtras.Ativa())
        lista.AbrirTabelas(projeto->NomeArquivo);
    TImportacaoLista importacao(dados, sinais, sincronizacao.TipoOnibusLido);
    TFrm_ImportarLista janela(importacao, listaLida, visao.AreaDeTrabalho()->window());
    // Any result but Accepted returns with the tables as they were.
    if (TDialogos::Executar(janela) != QDialog::Accepted)
        return;
    // The import and the list's refresh form one undo step of kind ImportarLista.
    Passo(TTipoPasso::ImportarLista, [&] {
        importacao.Importar();
        if (lista.ModoExtra)
            lista.MostrarExtras();
        else
            lista.MostrarDestinos();
        // Panels not edited may show a destination the list has replaced, or
        // be ready for a number it now holds: they start afresh on the next one.
        if (sincronizacao.PaineisAlterados()) {
            sincronizacao.SelecionarLinhaDosPaineis();
        } else {
            sincronizacao.LimpaPaineis();
            sincronizacao.ProntoParaNovo();
        }
    });
    projeto->Alterado = true;
    GuardarRecuperacao();
}

void TComandosProjeto::Imprimir()
{
    ParaSimulador();
    // The guard keeps the views still until the function returns, after the listing.
    const auto retomar = suspenderTabelas(visao, lista.Dados(), u"Imprimindo Archivo...aguarde."_s);
    TFme_Painel *e = Editor();
    // Each panel pointer converts to bool: true when that position's sign is fitted.
    if (ImprimirListagem && e)
        ImprimirListagem(e->Painel(1), e->Painel(2), e->Painel(3), e->Painel(4));
}
