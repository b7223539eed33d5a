/*
 * Records undo steps on a QUndoStack. Comecar opens a step holding a capture of the work before
 * it. fechar takes the capture after it and the table's change since fotoTabela, and empilhar
 * pushes the step as a TComando and trims the stack by count and bytes. Undo and redo call
 * aplicar, which puts back the table and the work under the aplicando flag, so nothing is recorded
 * while they run; a failure is kept in falha and raised by mover once the history has been
 * emptied. Neighbouring steps share their captures through shared pointers, which the byte
 * estimate takes into account.
 */
#include "app/UHistorico.h"

#include <QScopeGuard>
#include <QSignalBlocker>
#include <algorithm>

#include "data/UTabelaMemoria.h"
#include "panel/UErro.h"

using namespace Qt::StringLiterals;

// A step on the stack. Pushing runs redo(), which the first time finds the work done already.
class THistorico::TComando : public QUndoCommand {
public:
    // The step's name is the command text, which PassoADesfazer, PassoARefazer and the undo error
    // message read back.
    TComando(THistorico &historico, std::shared_ptr<const TPasso> passo)
        : QUndoCommand(NomeDoPasso(passo->Tipo)), historico(historico), passo(std::move(passo))
    {
    }
    void undo() override { historico.aplicar(*passo, true); }
    void redo() override
    {
        // std::exchange clears the flag on the first call, so every later redo really applies the
        // Depois capture.
        if (std::exchange(primeiro, false))
            return;
        historico.aplicar(*passo, false);
    }
    // The shared step lets aparar push the same steps again onto an emptied stack without copying
    // them.
    const std::shared_ptr<const TPasso> &Passo() const { return passo; }

private:
    THistorico &historico;
    std::shared_ptr<const TPasso> passo;
    bool primeiro = true;
};

THistorico::THistorico(TAlvoHistorico &alvo, QObject *pai) : QObject(pai), alvo(alvo)
{
    pausa.setSingleShot(true);
    pausa.setInterval(PausaDigitacao);
    connect(&pausa, &QTimer::timeout, this, [this] { Concluir(); });
    fotoTabela = TFotoTabela::De(alvo.TabelaDestinos());
}

THistorico::~THistorico() = default;

std::shared_ptr<const THistorico::TCaptura> THistorico::capturar()
{
    auto captura = std::make_shared<TCaptura>();
    // The new capture shares storage with the last one; its Bytes counts only the editor's
    // unshared bytes plus the stored panel bytes.
    captura->Estado = alvo.CapturarTrabalho(ultimo ? &ultimo->Estado : nullptr);
    captura->Bytes = captura->Estado.Editor.BytesProprios(ultimo ? &ultimo->Estado.Editor : nullptr)
                   + captura->Estado.PaineisGravados.size();
    ultimo = captura;
    return captura;
}

void THistorico::Comecar(TTipoPasso tipo)
{
    // Restoring the work during undo or redo can trigger actions that would otherwise open steps
    // of their own.
    if (aplicando)
        return;
    // A continuous kind of step repeated only restarts the pause timer, so the run keeps the Antes
    // capture from its first action.
    if (aberto && aberto->Tipo == tipo && PassoContinuo(tipo)) {
        pausa.start();
        return;
    }
    std::shared_ptr<const TCaptura> antes;
    if (aberto) {
        // The closed step's after capture becomes this step's before capture, so consecutive steps
        // share one capture.
        antes = fechar();
    } else {
        fechar(); // a change of the table made outside any step
        antes = capturar();
    }
    aberto = TAberto{tipo, std::move(antes)};
    if (PassoContinuo(tipo))
        pausa.start();
    emit Mudou();
}

void THistorico::Concluir()
{
    if (!aplicando)
        fechar();
}

std::shared_ptr<const THistorico::TCaptura> THistorico::fechar()
{
    pausa.stop();
    TFotoTabela foto = TFotoTabela::De(alvo.TabelaDestinos());
    // The same rows under new bookmarks (the file saved and read again) are not a change.
    TDeltaTabela delta = foto.Linhas == fotoTabela.Linhas ? TDeltaTabela() : TDeltaTabela::Entre(fotoTabela, foto);
    fotoTabela = std::move(foto);
    // No open step and no table change: the last capture is still valid, so no new one is taken.
    if (!aberto && delta.Vazio())
        return ultimo;
    auto depois = capturar();
    // With no open step but a changed table, an Alteracao step is recorded whose before and after
    // captures are the same object.
    const TTipoPasso tipo = aberto ? aberto->Tipo : TTipoPasso::Alteracao;
    auto antes = aberto ? aberto->Antes : depois;
    aberto.reset();
    // A step that changed nothing is dropped, but Mudou still fires because the open step has
    // ended.
    if (delta.Vazio() && antes->Estado == depois->Estado) {
        emit Mudou();
        return depois;
    }
    auto passo = std::make_shared<TPasso>(TPasso{tipo, antes, depois, std::move(delta), 0, false});
    // Antes is counted only when it is not the Depois of the step below (already counted there)
    // and not Depois itself. For steps A to B, then B to C, the second step adds sizeof, its delta
    // and C.
    const bool antesJaContado = pilha.index() > 0 && passo->Antes == this->passo(pilha.index() - 1).Depois;
    passo->Bytes = qint64(sizeof(TPasso)) + passo->Tabela.Bytes() + passo->Depois->Bytes
                 + (antesJaContado || antes == depois ? 0 : passo->Antes->Bytes);
    empilhar(std::move(passo));
    return depois;
}

void THistorico::Absorver()
{
    if (!aberto && !aplicando)
        absorver();
}

void THistorico::absorver()
{
    TFotoTabela foto = TFotoTabela::De(alvo.TabelaDestinos());
    const bool mudou = foto.Linhas != fotoTabela.Linhas;
    TDeltaTabela delta = mudou ? TDeltaTabela::Entre(fotoTabela, foto) : TDeltaTabela();
    fotoTabela = std::move(foto);
    if (!mudou)
        return;
    // Antes and Depois are both the last capture, so undo and redo of this step change only the
    // table.
    auto passo = std::make_shared<TPasso>(TPasso{TTipoPasso::Alteracao, ultimo, ultimo, std::move(delta), 0, true});
    passo->Bytes = qint64(sizeof(TPasso)) + passo->Tabela.Bytes();
    empilhar(std::move(passo));
}

void THistorico::empilhar(std::shared_ptr<const TPasso> passo)
{
    pilha.push(new TComando(*this, std::move(passo)));
    aparar();
    emit Mudou();
}

const THistorico::TPasso &THistorico::passo(int indice) const
{
    return *static_cast<const TComando *>(pilha.command(indice))->Passo();
}

// Qt's stack drops old commands only by a count fixed while it is empty, so
// the steps kept are pushed again onto an emptied stack; the clean state goes
// with them, or is lost with the steps dropped.
void THistorico::aparar()
{
    const int n = pilha.count();
    bytes = 0;
    for (int i = 0; i < n; ++i)
        bytes += passo(i).Bytes;
    int k = 0;
    // Steps are dropped from the oldest while more than one remains and either limit is exceeded.
    // With 502 steps and a limit of 500, k becomes 2; the newest step is never dropped.
    while (n - k > 1 && (n - k > maximoPassos || bytes > limiteBytes))
        bytes -= passo(k++).Bytes;
    if (k == 0)
        return;
    std::vector<std::shared_ptr<const TPasso>> restantes;
    for (int i = k; i < n; ++i)
        restantes.push_back(static_cast<const TComando *>(pilha.command(i))->Passo());
    const int limpo = pilha.cleanIndex();
    // Each new TComando skips its first redo, so pushing the steps again does not reapply any
    // work.
    const QSignalBlocker bloqueio(&pilha);
    pilha.clear();
    // QUndoStack::clear leaves the empty stack clean. That is kept when limpo equals k; when the
    // clean state was among the dropped steps, it is made unreachable instead.
    if (limpo < k)
        pilha.resetClean();
    for (size_t j = 0; j < restantes.size(); ++j) {
        pilha.push(new TComando(*this, restantes[j]));
        // The old clean index limpo becomes limpo minus k. For example, with k 2 and limpo 5 it is
        // set after the third step is pushed again.
        if (limpo == k + int(j) + 1)
            pilha.setClean();
    }
}

void THistorico::aplicar(const TPasso &p, bool desfazer)
{
    aplicando = true;
    // The guard clears the flag even when restoring throws.
    const auto fim = qScopeGuard([this] { aplicando = false; });
    try {
        if (!p.Tabela.Vazio()) {
            const auto linhas = alvo.TabelaDestinos().TodasAsLinhas();
            alvo.RestaurarDestinos(desfazer ? p.Tabela.Desfazer(linhas) : p.Tabela.Refazer(linhas));
        }
        // Silent steps leave the work and the last capture as they are.
        if (!p.Silencioso) {
            const auto &captura = desfazer ? p.Antes : p.Depois;
            alvo.RestaurarTrabalho(captura->Estado);
            ultimo = captura;
        }
        // The new snapshot keeps the next fechar from seeing the restore as a change of its own.
        fotoTabela = TFotoTabela::De(alvo.TabelaDestinos());
    } catch (const TErro &erro) {
        // The message is only kept; mover checks it after each move of the stack.
        falha = erro.Mensagem;
    }
}

void THistorico::mover(bool desfazer)
{
    // An open run is closed and pushed first, so undo takes it back.
    Concluir();
    // Silent steps go with the operator's step below them (undo) or before them (redo).
    const int alvoIndice = desfazer ? passoADesfazer() : pilha.index() + 1;
    if (desfazer ? alvoIndice < 0 : !pilha.canRedo())
        return;
    // The name is read before moving, because the stack's texts shift afterwards.
    const QString nome = desfazer ? pilha.text(alvoIndice) : pilha.redoText();
    if (desfazer) {
        while (!falha && pilha.index() > alvoIndice)
            pilha.undo();
    } else {
        pilha.redo();
        while (!falha && pilha.canRedo() && passo(pilha.index()).Silencioso)
            pilha.redo();
    }
    if (falha) {
        const QString motivo = *std::exchange(falha, std::nullopt);
        // After a failure the stack and the work may no longer match, so the history is emptied
        // and the project marked as altered.
        Reiniciar(true);
        throw TErro(u"Não foi possível %1 \"%2\": %3\rO histórico de alterações foi esvaziado."_s.arg(
            desfazer ? u"desfazer"_s : u"refazer"_s, nome, motivo));
    }
    emit Mudou();
}

void THistorico::Desfazer()
{
    mover(true);
}

void THistorico::Refazer()
{
    mover(false);
}

int THistorico::passoADesfazer() const
{
    int i = pilha.index() - 1;
    while (i >= 0 && passo(i).Silencioso)
        --i;
    return i;
}

bool THistorico::PodeDesfazer() const
{
    // An open step counts as undoable, because Desfazer closes and pushes it first.
    return aberto || passoADesfazer() >= 0;
}

bool THistorico::PodeRefazer() const
{
    // Closing an open step would push it and discard the redo tail, so redo is off while a step is
    // open.
    return !aberto && pilha.canRedo();
}

QString THistorico::PassoADesfazer() const
{
    if (aberto)
        return NomeDoPasso(aberto->Tipo);
    const int i = passoADesfazer();
    return i >= 0 ? pilha.text(i) : QString();
}

QString THistorico::PassoARefazer() const
{
    return PodeRefazer() ? pilha.redoText() : QString();
}

void THistorico::Reiniciar(bool alterado)
{
    pausa.stop();
    aberto.reset();
    {
        const QSignalBlocker bloqueio(&pilha);
        pilha.clear();
    }
    bytes = 0;
    // Reiniciar calls with true when the reset work already differs from the file, and MarcarSalvo
    // clears it.
    alteradoNoSalvo = alterado;
    ultimo.reset();
    fotoTabela = TFotoTabela::De(alvo.TabelaDestinos());
    emit Mudou();
}

void THistorico::MarcarSalvo()
{
    aberto.reset();
    pausa.stop();
    // The rows as the file gave them back (their order, their values' types)
    // may differ from the ones the steps left: the steps before reach them through a silent step.
    absorver();
    pilha.setClean();
    alteradoNoSalvo = false;
    emit Mudou();
}

bool THistorico::Alterado() const
{
    const int limpo = pilha.cleanIndex();
    // cleanIndex is -1 once aparar or Reiniciar made the saved state unreachable.
    if (limpo < 0)
        return true;
    const int atual = pilha.index();
    // Only operator steps that changed the table count between the current and clean indexes;
    // steps that changed only the work do not. With clean index 3 and current index 5, steps 3 and
    // 4 are checked.
    for (int i = std::min(atual, limpo); i < std::max(atual, limpo); ++i)
        if (!passo(i).Silencioso && !passo(i).Tabela.Vazio())
            return true;
    return alteradoNoSalvo;
}

void THistorico::DefinirLimites(int passos, qint64 limite)
{
    // The new limits take effect at the next push.
    maximoPassos = passos;
    limiteBytes = limite;
}
