/*
 * A fixed-size modal choice offered when a project is about to close: add another panel, close the
 * file, or cancel. Each button ends the dialog with its own result code through done().
 * EscolherOpcaoSelecao runs the dialog through the shared dialog runner and turns any other
 * result, such as closing through the window frame, into Cancelar.
 */
#include "app/ui/UFrmAdicionarPainel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "panel/ui/UDialogos.h"
#include "panel/ui/UMensagem.h"

using namespace Qt::StringLiterals;

namespace {
QFont tahoma(int pixels, bool negrito)
{
    QFont f(u"Tahoma"_s);
    f.setPixelSize(pixels);
    f.setBold(negrito);
    return f;
}
}

TFrm_AdicionarPainel::TFrm_AdicionarPainel(QWidget *dono)
    : QDialog(dono)
{
    setObjectName(u"Frm_AdicionarPainel"_s);
    // A window like the others: its frame moves it and closes it (as "Cancelar").
    setWindowTitle(TMensagem::TituloAplicacao());
    setFixedSize(443, 137);
    auto *externa = new QVBoxLayout(this);
    // With no margins, the sunken frame fills the whole fixed window.
    externa->setContentsMargins(0, 0, 0, 0);
    auto *moldura = new QFrame(this);
    moldura->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    externa->addWidget(moldura);
    auto *coluna = new QVBoxLayout(moldura);

    auto *titulo = new QLabel(u"Selecione a Opção:"_s, moldura);
    titulo->setFont(tahoma(20, true));
    coluna->addWidget(titulo);
    auto *texto = new QLabel(u"Você está prestes a fechar o arquivo ou ainda poderá adicionar um novo painel "
                             u"(itinerário) ao arquivo, para isso selecione uma das opções apresentadas:"_s,
                             moldura);
    texto->setFont(tahoma(16, false));
    texto->setWordWrap(true);
    // Stretch 1 gives all spare height to the wrapped text, which keeps the title at the top and
    // the buttons at the bottom.
    coluna->addWidget(texto, 1);

    auto *botoes = new QHBoxLayout;
    const auto botao = [&](const QString &nome, const QString &legenda, int escolha) {
        auto *b = new QPushButton(legenda, moldura);
        b->setObjectName(nome);
        // With auto-default off, focusing a button does not make it the one that Enter presses.
        b->setAutoDefault(false);
        // Each button captures its own result code, so the clicked button alone decides what the
        // dialog returns.
        connect(b, &QPushButton::clicked, this, [this, escolha] { done(escolha); });
        botoes->addWidget(b);
        return b;
    };
    Btn_AdicionarPainel = botao(u"Btn_AdicionarPainel"_s, u"Adicionar Painel"_s, AdicionarPainel);
    Btn_FecharArquivo = botao(u"Btn_FecharArquivo"_s, u"Fechar Arquivo"_s, FecharArquivo);
    Btn_Cancelar = botao(u"Btn_Cancelar"_s, u"Cancelar"_s, Cancelar);
    QPalette vermelho = Btn_Cancelar->palette();
    vermelho.setColor(QPalette::ButtonText, Qt::red);
    Btn_Cancelar->setPalette(vermelho);
    coluna->addLayout(botoes);
    // The dialog is centred on the available area of its own screen, not over the owner window.
    move(screen()->availableGeometry().center() - rect().center());
}

int EscolherOpcaoSelecao(QWidget *dono)
{
    TFrm_AdicionarPainel escolha(dono);
    const int resultado = TDialogos::Executar(escolha);
    // Only the two real choices pass through unchanged; every other code, including the one
    // produced by a frame close, becomes Cancelar.
    return resultado == TFrm_AdicionarPainel::AdicionarPainel || resultado == TFrm_AdicionarPainel::FecharArquivo
               ? resultado
               : TFrm_AdicionarPainel::Cancelar;
}
