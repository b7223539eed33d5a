/*
 * Builds and runs the start-up selection dialog. It has a grey bar with the two open buttons, a
 * red title, a band of four combo boxes (one per sign position) and a grey bar with OK. The dialog
 * ends with one of four results: OK once at least one model is chosen, Abrir after a project file
 * was picked, PenDrive straight from its button, or any other close. SelecionaModelos seeds the
 * combos from the stored state, runs the dialog, writes the choices back whatever the result, and
 * hands back the file name the open button left.
 */
#include "app/ui/UFrmTipoOnibusVeltronix.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/UVersao.h"
#include "app/ui/UDialogosProjeto.h"
#include "panel/ui/UDialogos.h"
#include "panel/ui/UMensagem.h"

using namespace Qt::StringLiterals;

namespace {
// First item of every combo, at index 0; Itens reports it as 0, which Btn_OKClick reads as no
// model for that position.
const QString nenhum = u"S e l e c i o n e"_s;

// autoFillBackground is needed for a plain QWidget to paint the Window colour set in its palette;
// the fixed height keeps the bar out of the layout's stretching.
QWidget *faixa(QWidget *dono, const QColor &cor, int altura)
{
    auto *f = new QWidget(dono);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, cor);
    f->setPalette(p);
    f->setAutoFillBackground(true);
    f->setFixedHeight(altura);
    return f;
}

QFont fonteArial(int pixels, bool italico)
{
    QFont f(u"Arial"_s);
    f.setPixelSize(pixels);
    f.setBold(true);
    f.setItalic(italico);
    return f;
}
}

TFrm_TipoOnibusVeltronix::TFrm_TipoOnibusVeltronix(QWidget *dono)
    : QDialog(dono)
{
    setObjectName(u"Frm_TipoOnibusVeltronix"_s);
    setWindowTitle(TMensagem::TituloAplicacao() + u' ' + TextoVersao());
    setFixedSize(595, 209);
    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);

    const QColor cinza(128, 128, 128);
    QWidget *topo = faixa(this, cinza, 33);
    auto *linhaTopo = new QHBoxLayout(topo);
    linhaTopo->setContentsMargins(6, 4, 6, 4);
    Btn_AbrirArquivo = new QPushButton(u"Abrir Archivo"_s, topo);
    Btn_AbrirArquivo->setObjectName(u"Btn_AbrirArquivo"_s);
    // With autoDefault off, a focused button in this QDialog does not become the default one that
    // Enter presses.
    Btn_AbrirArquivo->setAutoDefault(false);
    linhaTopo->addWidget(Btn_AbrirArquivo);
    Btn_AbrirPenDrive = new QPushButton(u"Abrir Archivo do PenDrive..."_s, topo);
    Btn_AbrirPenDrive->setObjectName(u"Btn_AbrirPenDrive"_s);
    Btn_AbrirPenDrive->setAutoDefault(false);
    linhaTopo->addWidget(Btn_AbrirPenDrive);
    linhaTopo->addStretch();
    coluna->addWidget(topo);

    QWidget *cabecalho = faixa(this, Qt::white, 40);
    auto *linhaCabecalho = new QHBoxLayout(cabecalho);
    linhaCabecalho->setContentsMargins(6, 2, 6, 2);
    auto *titulo = new QLabel(u"Configure os letreiros de itinerário do ônibus"_s, cabecalho);
    titulo->setObjectName(u"Lbl_Titulo"_s);
    titulo->setFont(fonteArial(21, true));
    QPalette vermelho = titulo->palette();
    vermelho.setColor(QPalette::WindowText, Qt::red);
    titulo->setPalette(vermelho);
    linhaCabecalho->addWidget(titulo, 0, Qt::AlignCenter);
    coluna->addWidget(cabecalho);

    auto *banda = new QWidget(this);
    auto *grade = new QGridLayout(banda);
    grade->setContentsMargins(6, 6, 6, 6);
    // Builds column indice: its caption on grid row 0 and its combo on row 1. The combo lists the
    // blank item first, so model k sits at index k (in the front box "Modelo 13 X 96" is index 3).
    const auto caixa = [&](int indice, const QString &legenda, const QString &nome, const QStringList &itens) {
        auto *rotulo = new QLabel(legenda, banda);
        rotulo->setFont(fonteArial(19, false));
        rotulo->setAlignment(Qt::AlignCenter);
        auto *c = new QComboBox(banda);
        c->setObjectName(nome);
        c->setEditable(false);
        c->setFixedWidth(140);
        c->addItems(QStringList{nenhum} + itens);
        c->setCurrentIndex(0);
        grade->addWidget(rotulo, 0, indice, Qt::AlignCenter);
        grade->addWidget(c, 1, indice, Qt::AlignCenter);
        return c;
    };
    // The 11 x 112 front sign's item was once thirteen blanks, which showed as
    // an empty line: it is named like the others (same index, same model).
    Cb_ModeloFrontal = caixa(0, u"FRONTAL"_s, u"Cb_ModeloFrontal"_s,
                             {u"Modelo 8 X 80"_s, u"Modelo 11 X 112"_s, u"Modelo 13 X 96"_s});
    Cb_ModeloLateral = caixa(1, u"LATERAL"_s, u"Cb_ModeloLateral"_s, {u"Modelo 8 X 80"_s});
    // Two rear models, reported as indices 1 and 2.
    Cb_ModeloTraseiro = caixa(2, u"TRASEIRO"_s, u"Cb_ModeloTraseiro"_s, {u"Modelo 8 X 40"_s, u"Modelo 13 X 32"_s});
    Cb_ModeloAuxiliar = caixa(3, u"AUXILIAR"_s, u"Cb_ModeloAuxiliar"_s, {u"Modelo 8 X 80"_s});
    // Stretch factor 1 gives the band all spare height: the three bars are fixed at 33, 40 and 33
    // pixels, so in the fixed 209-pixel dialog the band gets 103.
    coluna->addWidget(banda, 1);

    QWidget *base = faixa(this, cinza, 33);
    auto *linhaBase = new QHBoxLayout(base);
    linhaBase->setContentsMargins(6, 4, 6, 4);
    linhaBase->addStretch();
    Btn_OK = new QPushButton(u"OK"_s, base);
    Btn_OK->setObjectName(u"Btn_OK"_s);
    Btn_OK->setAutoDefault(false);
    linhaBase->addWidget(Btn_OK);
    coluna->addWidget(base);

    // Centres the dialog on the available area of its screen; rect() already has its final size
    // because the size was fixed above.
    move(screen()->availableGeometry().center() - rect().center());
    connect(Btn_OK, &QPushButton::clicked, this, [this] { Btn_OKClick(); });
    connect(Btn_AbrirArquivo, &QPushButton::clicked, this, [this] { Btn_AbrirArquivoClick(); });
    // The pen-drive button closes at once, without OK's check; SelecionaModelos still reads and
    // stores the combos.
    connect(Btn_AbrirPenDrive, &QPushButton::clicked, this, [this] { done(ResultadoPenDrive); });
}

// Combo indices in the order frontal, lateral, traseiro, auxiliar; 0 means no model for that
// position.
TItensSelecao TFrm_TipoOnibusVeltronix::Itens() const
{
    return {Cb_ModeloFrontal->currentIndex(), Cb_ModeloLateral->currentIndex(), Cb_ModeloTraseiro->currentIndex(),
            Cb_ModeloAuxiliar->currentIndex()};
}

void TFrm_TipoOnibusVeltronix::DefinirItens(const TItensSelecao &itens)
{
    Cb_ModeloFrontal->setCurrentIndex(itens.Frontal);
    Cb_ModeloLateral->setCurrentIndex(itens.Lateral);
    Cb_ModeloTraseiro->setCurrentIndex(itens.Traseiro);
    Cb_ModeloAuxiliar->setCurrentIndex(itens.Auxiliar);
}

void TFrm_TipoOnibusVeltronix::Btn_OKClick()
{
    const TItensSelecao i = Itens();
    // Refuses only when all four are 0 and keeps the dialog open; for example, a rear model alone
    // at index 2 passes.
    if (i.Frontal == 0 && i.Lateral == 0 && i.Traseiro == 0 && i.Auxiliar == 0) {
        TMensagem::Mensagem(u"ATENÇÃO:\r\nSelecione ao menos um modelo de itinerário para continuar."_s,
                            TTipoMensagem::mtError);
        return;
    }
    done(ResultadoOk);
}

void TFrm_TipoOnibusVeltronix::Btn_AbrirArquivoClick()
{
    QString nome;
    // The flag is named for cancelling: on cancel the dialog stays open, and ArquivoEscolhido
    // takes whatever the open dialog left in nome either way.
    const bool cancelado = DialogoAbrirProjeto(nome);
    ArquivoEscolhido = nome;
    if (!cancelado)
        done(ResultadoAbrir);
}

int SelecionaModelos(TEstadoModelos &estado, QString &arquivoEscolhido, QWidget *dono)
{
    TFrm_TipoOnibusVeltronix selecao(dono);
    selecao.DefinirItens(ItensDoEstado(estado));
    const int resultado = TDialogos::Executar(selecao);
    // The choices are written back even when the dialog was closed or a file was chosen, so the
    // next call shows them again.
    GravarItens(estado, selecao.Itens());
    arquivoEscolhido = selecao.ArquivoEscolhido;
    // Only the three known results are passed through; any other result is reported as
    // ResultadoFechado.
    return resultado == TFrm_TipoOnibusVeltronix::ResultadoOk || resultado == TFrm_TipoOnibusVeltronix::ResultadoAbrir
                   || resultado == TFrm_TipoOnibusVeltronix::ResultadoPenDrive
               ? resultado
               : TFrm_TipoOnibusVeltronix::ResultadoFechado;
}
