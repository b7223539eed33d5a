/*
 * The panel editor frame: a widget that joins the TEditorPaineis logic to its tools and LED
 * panels. A header strip holds the model, size, colour, scrolling, font, simulator, graphics and
 * figure tools; a footer strip holds the rotating-slot tool; a scroll area holds the caption and
 * panel of each sign position. The constructor builds the strips, menu and timers, then
 * CriarPaineis makes the requested positions, binds the tools' events and resets the editor. Each
 * tool event wraps its change in Passo so one operator action is one undo step, while the
 * simulator's timed changes run inside SemPassos. Size changes go through definirDimensoes and
 * then OrganizarPaineis, which lays the panels out again.
 */
#include "editor/ui/UFmePainel.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "editor/ui/UBotoesLigaDesliga.h"
#include "editor/ui/UFmeCoresLED.h"
#include "editor/ui/UFrmImportarImagem.h"
#include "editor/ui/UFrmPictogramas.h"
#include "editor/ui/UFmeGraficos.h"
#include "editor/ui/UFmeRolagem.h"
#include "editor/ui/UFmeRotativo.h"
#include "editor/ui/ULeituraImagem.h"
#include "panel/UCorNaTela.h"
#include "panel/UErro.h"
#include "panel/ui/UDialogos.h"
#include "panel/ui/UFlexLed.h"
#include "panel/ui/UFmeFontes.h"
#include "panel/ui/UFrmDimensaoTexto.h"
#include "panel/ui/UMensagem.h"

using namespace Qt::StringLiterals;

namespace {
// The header's least height; criarCabecalho raises it when the tools' size hint needs more.
constexpr int alturaCabecalho = 89;
// The footer's least height, raised the same way by the rotating tool's size hint in the
// constructor.
constexpr int alturaRodape = 53;
// The LED size each new panel gets in criarPosicao.
constexpr int tamanhoLed = 7;
constexpr int intervaloInicial = 500; // ms, the simulator timer at creation

// Captions of positions 1..4 in order, indexed by position minus one; each caption's text also
// becomes its panel's Nome.
const char16_t *const nomesPosicoes[] = {u"Frontal", u"Lateral", u"Traseiro", u"Auxiliar"};

// One half of the up/down arrow pair beside a size box, at a fixed 16x11 size.
QToolButton *seta(QWidget *dono, const QString &nome, Qt::ArrowType direcao)
{
    auto *b = new QToolButton(dono);
    b->setObjectName(nome);
    b->setArrowType(direcao);
    b->setFixedSize(16, 11);
    return b;
}

QGroupBox *grupo(QWidget *dono, const QString &nome, const QString &titulo)
{
    auto *g = new QGroupBox(titulo, dono);
    g->setObjectName(nome);
    return g;
}

// The box starts with "0000" only so its fixed width can be measured: four bold digits plus 12 px.
// The validator keeps it within minimo..maximo, so empty or out-of-range text is not acceptable
// input, which eventFilter checks on focus-out.
QLineEdit *caixaDeTamanho(QWidget *dono, const QString &nome, int minimo, int maximo)
{
    auto *r = new QLineEdit(u"0000"_s, dono);
    r->setObjectName(nome);
    QFont negrito = r->font();
    negrito.setBold(true);
    r->setFont(negrito);
    r->setValidator(new QIntValidator(minimo, maximo, r));
    r->setAlignment(Qt::AlignCenter);
    r->setFixedWidth(QFontMetrics(negrito).horizontalAdvance(u"0000"_s) + 12);
    return r;
}
}

// The rotating tool is created with the frame as its Qt parent, so the frame deletes it;
// TEditorPaineis keeps it as its rotativos reference.
TFme_Painel::TFme_Painel(QWidget *dono, bool frontal, bool lateral, bool traseiro, bool auxiliar)
    : QWidget(dono), TEditorPaineis(*new TFme_Rotativo(this))
{
    setObjectName(u"Fme_Painel"_s);
    // The same object as rotativos, downcast so its widget members can be reached.
    Fme_Rotativo = static_cast<TFme_Rotativo *>(&rotativos);
    Fme_Fontes = new TFme_Fontes(this);
    Fme_CoresLED = new TFme_CoresLED(this);
    Fme_Rolagem = new TFme_Rolagem(this);
    Fme_Graficos = new TFme_Graficos(this);

    auto *disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->setSpacing(0);
    Pnl_Cabecalho = criarCabecalho();
    disposicao->addWidget(Pnl_Cabecalho);

    Pnl_Rodape = new QWidget(this);
    Pnl_Rodape->setObjectName(u"Pnl_Rodape"_s);
    Pnl_Rodape->setAutoFillBackground(true);
    // The tool sits in no layout: eventFilter centres it in the footer each time the footer is
    // resized.
    Fme_Rotativo->setParent(Pnl_Rodape);
    Fme_Rotativo->adjustSize();
    // The strips keep their heights unless the tools need more with the desktop's fonts.
    Pnl_Rodape->setFixedHeight(std::max(alturaRodape, Fme_Rotativo->sizeHint().height()));
    Pnl_Rodape->installEventFilter(this);
    disposicao->addWidget(Pnl_Rodape);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(u"ScrollBox1"_s);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    // The panel area has no layout; OrganizarPaineis moves each caption and panel and sets the
    // area's size itself.
    areaPaineis = new QWidget;
    areaPaineis->setObjectName(u"AreaPaineis"_s);
    areaPaineis->setAutoFillBackground(true);
    ScrollBox1->setWidget(areaPaineis);
    disposicao->addWidget(ScrollBox1, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(u"PopupMenu1"_s);
    // Adds a menu entry that shows a key and runs the given command when chosen.
    const auto item = [this](const QString &texto, Qt::Key tecla, std::function<void()> comando) {
        QAction *a = PopupMenu1->addAction(texto);
        // The keys belong to the main window's commands, which run the same; the menu only shows them.
        a->setShortcut(QKeySequence(tecla));
        a->setShortcutContext(Qt::WidgetShortcut);
        connect(a, &QAction::triggered, this, [comando = std::move(comando)] { comando(); });
    };
    // Alignment codes 0 left, 2 centre, 1 right; AlinharPainelAtivo turns each code into the
    // matching button of the font tool.
    item(u"Alinha Esquerda"_s, Qt::Key_F5, [this] { AlinharPainelAtivo(0); });
    item(u"Alinha Centro"_s, Qt::Key_F6, [this] { AlinharPainelAtivo(2); });
    item(u"Alinha Direita"_s, Qt::Key_F7, [this] { AlinharPainelAtivo(1); });
    PopupMenu1->addSeparator()->setEnabled(false);
    item(u"Limpar Tudo"_s, Qt::Key_F8, [this] { LimparTudo(); });
    PopupMenu1->addSeparator()->setEnabled(false);
    // Adds a menu entry with an object name and no key, bound straight to a member function.
    const auto figura = [this](const QString &texto, const QString &nome, void (TFme_Painel::*comando)()) {
        QAction *a = PopupMenu1->addAction(texto);
        a->setObjectName(nome);
        connect(a, &QAction::triggered, this, comando);
    };
    figura(u"Inserir Pictograma..."_s, u"Act_InserirPictograma"_s, &TFme_Painel::InserirPictograma);
    figura(u"Importar Imagem..."_s, u"Act_ImportarImagem"_s, &TFme_Painel::ImportarImagem);

    // The interval set here is replaced on each start, because programarSimulador passes the
    // interval that the last rotating step returned.
    Tmr_Simulador = new QTimer(this);
    Tmr_Simulador->setObjectName(u"Tmr_Simulador"_s);
    Tmr_Simulador->setInterval(intervaloInicial);
    connect(Tmr_Simulador, &QTimer::timeout, this, [this] { Tmr_SimuladorTimer(); });
    // This timer gets its interval only when started, at IntervaloRolagem, in
    // DefinirModoSimulador.
    Tmr_Rolagem = new QTimer(this);
    Tmr_Rolagem->setObjectName(u"Tmr_Rolagem"_s);
    connect(Tmr_Rolagem, &QTimer::timeout, this, [this] { Tmr_RolagemTimer(); });

    // Must follow the creation of both strips and the scroll area, whose palettes it sets.
    escolherCores();
    // A click on a tool leaves the keyboard with the panel being edited; the
    // size boxes take it, for the number typed there.
    for (QWidget *faixa : {Pnl_Cabecalho, Pnl_Rodape})
        for (QWidget *controle : faixa->findChildren<QWidget *>())
            if (controle->focusPolicy() != Qt::NoFocus && controle != Lbl_LINHAS1 && controle != Lbl_COLUNAS1)
                controle->setFocusPolicy(Qt::NoFocus);
    // Comes after the tools are built, because ligarFerramentas binds their events and
    // ReiniciarEditor resets them.
    CriarPaineis(frontal, lateral, traseiro, auxiliar);
    if (dono && dono->layout())
        dono->layout()->addWidget(this);
    // Made inside a window already on screen, the frame shows at once (not at the next event).
    if (dono && dono->isVisible())
        show();
}

// Stopping the timers first keeps any timeout from stepping panels that are being deleted.
// liberarPosicao removes each panel from TEditorPaineis before deleting it, so Painel() does not
// hand out a deleted panel.
TFme_Painel::~TFme_Painel()
{
    Tmr_Simulador->stop();
    Tmr_Rolagem->stop();
    for (int posicao = 1; posicao <= QtdPosicoes; ++posicao)
        liberarPosicao(posicao);
}

QWidget *TFme_Painel::criarCabecalho()
{
    auto *cabecalho = new QWidget(this);
    cabecalho->setObjectName(u"Pnl_Cabecalho"_s);
    cabecalho->setAutoFillBackground(true);
    cabecalho->installEventFilter(this);
    Panel1 = new QWidget(cabecalho);
    Panel1->setObjectName(u"Panel1"_s);
    auto *linha = new QHBoxLayout(Panel1);
    linha->setContentsMargins(0, 2, 0, 2);
    linha->setSpacing(4);

    // Stacks the Modelo and size groups one above the other in the first column of the header.
    auto *coluna = new QVBoxLayout;
    coluna->setSpacing(0);
    QGroupBox *modelo = grupo(Panel1, u"Grp_Modelo"_s, u"Modelo"_s);
    auto *linhaModelo = new QHBoxLayout(modelo);
    linhaModelo->setContentsMargins(4, 0, 4, 2);
    Cbo_Modelo = new QComboBox(modelo);
    Cbo_Modelo->setObjectName(u"Cbo_Modelo"_s);
    Cbo_Modelo->setEditable(false);
    // Only the operator's choices reach Cbo_ModeloChange: definirDimensoes and ReiniciarEditor
    // block the combo's signals while they set it.
    connect(Cbo_Modelo, &QComboBox::currentIndexChanged, this, [this] { Cbo_ModeloChange(); });
    linhaModelo->addWidget(Cbo_Modelo);
    coluna->addWidget(modelo);

    QGroupBox *tamanho = grupo(Panel1, u"Grp_Tamanho"_s, u"Linhas/Columnas"_s);
    auto *linhaTamanho = new QHBoxLayout(tamanho);
    linhaTamanho->setContentsMargins(4, 0, 4, 2);
    linhaTamanho->setSpacing(4);
    // Builds an arrow pair and a size box from one name prefix. For "Sbt_LINHA" the buttons are
    // named "Sbt_LINHATop" and "Sbt_LINHABottom", and nome.mid(4) drops the four-character prefix,
    // so the box is named "Lbl_LINHAS1".
    const auto spin = [&](const QString &nome, QToolButton *&acima, QToolButton *&abaixo, QLineEdit *&rotulo,
                          int minimo, int maximo) {
        auto *setas = new QVBoxLayout;
        setas->setSpacing(0);
        acima = seta(tamanho, nome + u"Top"_s, Qt::UpArrow);
        abaixo = seta(tamanho, nome + u"Bottom"_s, Qt::DownArrow);
        setas->addWidget(acima);
        setas->addWidget(abaixo);
        linhaTamanho->addLayout(setas);
        rotulo = caixaDeTamanho(tamanho, u"Lbl_%1S1"_s.arg(nome.mid(4)), minimo, maximo);
        linhaTamanho->addWidget(rotulo);
        // A finished typing applies the size; the filter restores the box when focus leaves it
        // holding no valid size.
        connect(rotulo, &QLineEdit::editingFinished, this, [this] { tamanhoDigitado(); });
        rotulo->installEventFilter(this);
    };
    spin(u"Sbt_LINHA"_s, Sbt_LINHASTop, Sbt_LINHASBottom, Lbl_LINHAS1, MinimoLinhas, MaximoLinhas);
    spin(u"Sbt_COLUNA"_s, Sbt_COLUNASTop, Sbt_COLUNASBottom, Lbl_COLUNAS1, MinimoColunas, MaximoColunas);
    connect(Sbt_LINHASTop, &QToolButton::clicked, this, [this] { Sbt_LINHASTopClick(); });
    connect(Sbt_LINHASBottom, &QToolButton::clicked, this, [this] { Sbt_LINHASBottomClick(); });
    connect(Sbt_COLUNASTop, &QToolButton::clicked, this, [this] { Sbt_COLUNASTopClick(); });
    connect(Sbt_COLUNASBottom, &QToolButton::clicked, this, [this] { Sbt_COLUNASBottomClick(); });
    coluna->addWidget(tamanho);
    linha->addLayout(coluna);

    Fme_CoresLED->setParent(Panel1);
    linha->addWidget(Fme_CoresLED);
    Fme_Rolagem->setParent(Panel1);
    linha->addWidget(Fme_Rolagem);
    Fme_Fontes->setParent(Panel1);
    Fme_Fontes->Gbx_Graficos->setTitle(u"Fuente/Texto"_s); // as the editor embeds it
    linha->addWidget(Fme_Fontes);

    QGroupBox *simulador = grupo(Panel1, u"Grp_Simulador"_s, u"Simulador"_s);
    auto *linhaSimulador = new QVBoxLayout(simulador);
    linhaSimulador->setContentsMargins(4, 2, 4, 2);
    // The helper returns the on and off buttons together with the layout that holds them.
    const TBotoesLigaDesliga botoes = CriarBotoesLigaDesliga(simulador, u"Btn_IniciaSimulador"_s,
                                                              u"Btn_FinalizaSimulador"_s, u"Liga Simulador"_s,
                                                              u"Desliga Simulador"_s);
    Btn_IniciaSimulador = botoes.Liga;
    Btn_FinalizaSimulador = botoes.Desliga;
    linhaSimulador->addLayout(botoes.Disposicao);
    connect(Btn_IniciaSimulador, &QPushButton::clicked, this, [this] { Btn_IniciaSimuladorClick(); });
    connect(Btn_FinalizaSimulador, &QPushButton::clicked, this, [this] { Btn_FinalizaSimuladorClick(); });
    linha->addWidget(simulador);

    Fme_Graficos->setParent(Panel1);
    linha->addWidget(Fme_Graficos);

    QGroupBox *figuras = grupo(Panel1, u"Grp_Figuras"_s, u"Figuras"_s);
    auto *linhaFiguras = new QVBoxLayout(figuras);
    linhaFiguras->setContentsMargins(4, 2, 4, 2);
    linhaFiguras->setSpacing(2);
    Btn_Pictograma = new QPushButton(u"Pictograma..."_s, figuras);
    Btn_Pictograma->setObjectName(u"Btn_Pictograma"_s);
    Btn_Imagem = new QPushButton(u"Imagem..."_s, figuras);
    Btn_Imagem->setObjectName(u"Btn_Imagem"_s);
    Btn_Pictograma->setAutoDefault(false);
    Btn_Imagem->setAutoDefault(false);
    linhaFiguras->addWidget(Btn_Pictograma);
    linhaFiguras->addWidget(Btn_Imagem);
    connect(Btn_Pictograma, &QPushButton::clicked, this, [this] { InserirPictograma(); });
    connect(Btn_Imagem, &QPushButton::clicked, this, [this] { ImportarImagem(); });
    linha->addWidget(figuras);
    // Panel1 is not in a layout either: it gets its natural size here and is centred in the header
    // by eventFilter.
    Panel1->adjustSize();
    cabecalho->setFixedHeight(std::max(alturaCabecalho, Panel1->sizeHint().height()));
    return cabecalho;
}

// Chosen once from the executable's own file name.
void TFme_Painel::escolherCores()
{
    // The file name picks one of two colour sets. Classic strips take the palette's button colour;
    // otherwise the strips are green. The panel area gets the colour of the same set.
    const bool classico = QFileInfo(QCoreApplication::applicationFilePath()).fileName() == u"Veltronix10.exe"_s;
    QPalette faixas = Pnl_Cabecalho->palette();
    faixas.setColor(QPalette::Window, classico ? palette().color(QPalette::Button) : QColor(0, 128, 0));
    Pnl_Cabecalho->setPalette(faixas);
    Pnl_Rodape->setPalette(faixas);
    QPalette area = areaPaineis->palette();
    area.setColor(QPalette::Window, classico ? QColor(221, 218, 185) : QColor(166, 202, 240));
    areaPaineis->setPalette(area);
    ScrollBox1->viewport()->setPalette(area);
    // The viewport is filled too, so the area's colour also shows around the panels when the
    // viewport is larger than the area.
    ScrollBox1->viewport()->setAutoFillBackground(true);
}

// Each position is freed before it may be created again, so a second call rebuilds every panel
// from nothing. ReiniciarEditor(true) then clears the panels and resets the tools.
void TFme_Painel::CriarPaineis(bool frontal, bool lateral, bool traseiro, bool auxiliar)
{
    const bool pedidos[] = {frontal, lateral, traseiro, auxiliar};
    for (int posicao = 1; posicao <= QtdPosicoes; ++posicao) {
        liberarPosicao(posicao);
        if (pedidos[posicao - 1])
            criarPosicao(posicao);
    }
    ligarFerramentas();
    ReiniciarEditor(true);
}

void TFme_Painel::criarPosicao(int posicao)
{
    // The caption and panel need show(): a child added to a parent already on screen stays hidden
    // until it is shown.
    auto *legenda = new QLabel(QString::fromUtf16(nomesPosicoes[posicao - 1]), areaPaineis);
    legenda->setObjectName(u"Lbl_Painel%1"_s.arg(posicao));
    legenda->adjustSize();
    legenda->show();
    TFlexLed *painel = TFlexLed::Criar(areaPaineis);
    painel->setObjectName(u"Painel%1"_s.arg(posicao));
    // Tag is the position number; other methods use it to go from a panel back to its position, as
    // in FlexLed(Tag) and the rotating tool's calls.
    painel->Tag = posicao;
    painel->DefinirTamanhoLed(tamanhoLed);
    // The panel takes the caption's enabled state, which comes from the panel area.
    painel->setEnabled(legenda->isEnabled());
    painel->show();
    painel->OnRecebeFoco = [this](TPainelLed *p) {
        // While PainelAtivado runs for this panel, ativando holds it, so the focus event the
        // activation itself raises does not activate the panel again.
        if (p == ativando) // the panel's own focus event is off while it is being activated
            return;
        PainelAtivado(p);
        // A click gives the keyboard back to the panel it made active.
        if (PainelAtivo() == p)
            editarSoOAtivo();
    };
    // A property change made on a panel activates it, so the tools show its settings.
    painel->AoAlterarPropriedade = [this](TPainelLed *p) { PainelAtivado(p); };
    painel->AoClicarMouseOpcoes = [this](TPainelLed *p, int x, int y) { AbrirMenuOpcoes(p, x, y); };
    // Each edit is announced before it happens, so EdicaoNoPainel can open or close an undo step
    // around it.
    painel->AntesDaEdicao = [this](TPainelLed *, TEdicao edicao) { EdicaoNoPainel(edicao); };
    painel->Nome = legenda->text();
    // A panel's refusal, with its reason, is passed to AoAvisar when that handler is set.
    painel->AoRecusar = [this](TPainelLed *, const QString &motivo) {
        if (AoAvisar)
            AoAvisar(motivo);
    };
    legendas[size_t(posicao - 1)] = legenda;
    flex[size_t(posicao - 1)] = painel;
    DefinirPainel(posicao, painel);
}

// Unregisters the panel first and then deletes the panel and its caption; for a position that was
// never created both pointers are null, and deleting null does nothing.
void TFme_Painel::liberarPosicao(int posicao)
{
    DefinirPainel(posicao, nullptr);
    delete flex[size_t(posicao - 1)].data();
    delete legendas[size_t(posicao - 1)].data();
}

// Each handler works on the active panel, does nothing without one, and wraps its change in Passo
// with its own step type.
void TFme_Painel::ligarFerramentas()
{
    Fme_Fontes->AoAlterarFonte = [this](TFme_Fontes *f) {
        if (TPainelLed *ativo = PainelAtivo())
            Passo(TTipoPasso::Fonte, [&] {
                ativo->DesativarEdicao();
                ativo->DefinirFonteUtilizada(f->Fonte());
                ativo->AtivarEdicao();
            });
    };
    Fme_Fontes->AoAlinhar = [this](TAlinhamento alinhamento) {
        if (TPainelLed *ativo = PainelAtivo())
            Passo(TTipoPasso::Alinhamento, [&] { ativo->DefinirAlinhamento(alinhamento); });
    };
    // A positive value widens the spacing over columns 1 to the last column and a negative one
    // narrows it; 0 returns before any step is opened.
    Fme_Fontes->AoEspacar = [this](int passo) {
        TPainelLed *ativo = PainelAtivo();
        if (!ativo || passo == 0)
            return;
        Passo(TTipoPasso::Espacamento, [&] {
            if (passo > 0)
                ativo->AumentarEspacamento(1, ativo->UltimaColuna());
            else
                ativo->DiminuirEspacamento(1, ativo->UltimaColuna());
        });
    };
    Fme_Fontes->AoFormatarTexto = [this](TFme_Fontes *) {
        if (TFlexLed *ativo = FlexAtivo())
            AbrirDimensaoTexto(ativo);
    };
    // The graphics mode goes to every present panel, not only the active one. The pen thickness is
    // copied only when graphics mode is switched on.
    Fme_Graficos->AoAlterar = [this](TFme_Graficos *g) {
        for (int posicao = 1; posicao <= QtdPosicoes; ++posicao)
            if (TPainelLed *painel = Painel(posicao)) {
                painel->DefinirModo(g->Habilitado ? TModo::ModoGrafico : TModo::ModoTexto);
                if (g->Habilitado)
                    painel->EspessuraLapis = g->Espessura;
            }
        editarSoOAtivo();
    };
    Fme_Rolagem->AoAlterar = [this](TFme_Rolagem *r) {
        TPainelLed *ativo = PainelAtivo();
        if (!ativo)
            return;
        // The step type follows the new state, so switching scrolling on and switching it off are
        // recorded as different steps.
        Passo(r->Rolar ? TTipoPasso::RolagemLigada : TTipoPasso::RolagemDesligada,
              [&] { alterarRolagem(*ativo, r->Rolar); });
    };
    Fme_CoresLED->AoAlterar = [this](TFme_CoresLED *c) {
        TPainelLed *ativo = PainelAtivo();
        if (!ativo)
            return;
        // This guard is destroyed after Passo's own guard has ended the step, so focus and the
        // tools' refresh come once the step is closed, even when the change throws.
        const auto focar = qScopeGuard([this] { FocarPainelAtivo(); });
        Passo(TTipoPasso::Cores, [&] {
            ativo->DefinirCores(c->CorEsquerda(), c->CorDireita(), Cores::Preto);
            ativo->DefinirDivisaoNaColuna(c->Divisao);
        });
    };
    // The rotating tool's events are bound last, after the other tools.
    LigarRotativos();
}

// Scrolling on leaves the slots alone; off clears the panel and discards every rotating message.
void TFme_Painel::alterarRolagem(TPainelLed &ativo, bool rolar)
{
    if (rolar) {
        Fme_Rotativo->DesabilitarRotativo();
        ativo.DefinirRolagem(TRolagem::tsEsquerda);
        Fme_Fontes->HabilitarBotoes(false);
    } else {
        Fme_Rotativo->HabilitarRotativo();
        ativo.DefinirRolagem(TRolagem::tsNenhum);
        ativo.Limpar();
        Fme_Rotativo->ReiniciarRotativos();
        Fme_Fontes->HabilitarBotoes(true);
    }
}

// Collects the sizes of the present positions and lets Organizar place them. The area's width is
// the rightmost edge plus 10: a panel whose right edge is at 300 gives an area 310 wide.
void TFme_Painel::OrganizarPaineis()
{
    std::array<std::optional<TPeca>, QtdPosicoes> pecas;
    for (int i = 0; i < QtdPosicoes; ++i)
        if (flex[size_t(i)])
            pecas[size_t(i)] = TPeca{legendas[size_t(i)]->size(), flex[size_t(i)]->size()};
    const TDisposicao d = Organizar(pecas);
    int largura = 0;
    for (int i = 0; i < QtdPosicoes; ++i) {
        if (!d.Lugares[size_t(i)])
            continue;
        legendas[size_t(i)]->move(d.Lugares[size_t(i)]->Legenda);
        flex[size_t(i)]->move(d.Lugares[size_t(i)]->Painel);
        largura = std::max({largura, flex[size_t(i)]->geometry().right(), legendas[size_t(i)]->geometry().right()});
    }
    areaPaineis->resize(largura + 10, d.Altura);
    // The minimum height is cleared first so the frame can shrink to the panels' height when it
    // has no layout around it.
    setMinimumHeight(0);
    // In the main window's work area its layout gives the frame the whole area
    // (the panels scroll when it is smaller); alone, the frame takes the panels' height.
    if (!parentWidget() || !parentWidget()->layout())
        resize(width(), d.Altura + Pnl_Cabecalho->height() + Pnl_Rodape->height());
}

TFlexLed *TFme_Painel::FlexLed(int posicao) const
{
    return posicao >= 1 && posicao <= QtdPosicoes ? flex[size_t(posicao - 1)].data() : nullptr;
}

// Visits the positions after the active one, wrapping around. With position 4 active, (4+1-1)%4+1
// gives 1, then 2, 3 and 4; with none active the order starts at 1. Missing and disabled panels
// are skipped, and the first remaining one is activated as a click would. If only the active panel
// qualifies, it is activated again.
void TFme_Painel::AtivarProximoPainel()
{
    const TPainelLed *ativo = PainelAtivo();
    const int atual = ativo ? ativo->Tag : 0;
    for (int passo = 1; passo <= QtdPosicoes; ++passo) {
        TFlexLed *proximo = FlexLed((atual + passo - 1) % QtdPosicoes + 1);
        if (proximo && proximo->isEnabled()) {
            proximo->OnRecebeFoco(proximo);
            return;
        }
    }
}

TFlexLed *TFme_Painel::FlexAtivo()
{
    const TPainelLed *ativo = PainelAtivo();
    return ativo ? FlexLed(ativo->Tag) : nullptr;
}

QLabel *TFme_Painel::Legenda(int posicao) const
{
    return posicao >= 1 && posicao <= QtdPosicoes ? legendas[size_t(posicao - 1)].data() : nullptr;
}

// The rotating message shown stays the one the operator chose: activating a
// panel of another position shows that position's time of the same slot.
void TFme_Painel::PainelAtivado(TPainelLed *painel)
{
    // ativando is set for the whole call and restored by the guard, which also records the
    // position in UltimoPainel, even when a call throws.
    TPainelLed *const anterior = std::exchange(ativando, painel);
    const QString posicao = QString::number(painel->Tag);
    const auto restaurar = qScopeGuard([&] {
        ativando = anterior;
        Fme_Rotativo->UltimoPainel = posicao;
    });
    if (AtualizarAoAtivar)
        exibirNasFerramentas(*painel);
    // The rotating tool is asked to show another position only when the position changes; it keeps
    // its current slot.
    if (posicao != Fme_Rotativo->UltimoPainel)
        Fme_Rotativo->ExibirSemCriar(qint16(painel->Tag), Fme_Rotativo->RotativoAtual);
}

// With aplicar false, definirDimensoes only shows the panel's size in the boxes and the combo and
// does not resize the panel.
void TFme_Painel::exibirNasFerramentas(TPainelLed &painel)
{
    definirDimensoes(painel.Tag, painel.NroLinhas(), painel.NroColunas(), false);
    const bool rola = painel.Rolagem() != TRolagem::tsNenhum;
    Fme_Rolagem->ExibirRolagem(rola);
    if (rola)
        Fme_Rotativo->DesabilitarRotativo();
    else
        Fme_Rotativo->HabilitarRotativo();
    Fme_Fontes->HabilitarBotoes(!rola);
    Fme_CoresLED->ExibirPainel(painel);
    Fme_Fontes->MostrarFonte(painel.FonteUtilizada());
    Fme_Graficos->ExibirModoGrafico(painel.Modo() == TModo::ModoGrafico);
    NumeroPainelAtivo = quint16(painel.Tag);
    // Once a panel is shown in the tools, slot changes store the panels again.
    Fme_Rotativo->GravarAoTrocar = true;
}

void TFme_Painel::AtualizarFerramentas()
{
    if (TPainelLed *ativo = PainelAtivo())
        exibirNasFerramentas(*ativo);
}

void TFme_Painel::FocarPainelAtivo()
{
    if (!PainelAtivo())
        return;
    editarSoOAtivo();
    AtualizarFerramentas();
}

// Only one cursor blinks: every other panel leaves keyboard editing.
void TFme_Painel::editarSoOAtivo()
{
    // The active panel is read once, before the loop, so the loop's comparisons and the final
    // AtivarEdicao all refer to the same panel.
    TPainelLed *ativo = PainelAtivo();
    for (int posicao = 1; posicao <= QtdPosicoes; ++posicao)
        if (TPainelLed *painel = Painel(posicao); painel && painel != ativo)
            painel->DesativarEdicao();
    if (ativo)
        ativo->AtivarEdicao();
}

// The combo's signals are blocked for the whole call, so setting its index here never reaches
// Cbo_ModeloChange. A position outside 2..4 falls back to position 1.
void TFme_Painel::definirDimensoes(int posicao, int linhas, int colunas, bool aplicar)
{
    const QSignalBlocker bloqueio(Cbo_Modelo);
    if (aplicar) {
        if (TPainelLed *painel = Painel(posicao >= 2 && posicao <= 4 ? posicao : 1)) {
            painel->DefinirNroLinhas(linhas);
            painel->DefinirNroColunas(colunas);
        }
    }
    Lbl_COLUNAS1->setText(QString::number(colunas));
    Lbl_LINHAS1->setText(QString::number(linhas));
    // A new font is set only when the size is applied and FonteDasLinhas gives one for that many
    // rows.
    if (aplicar)
        if (const auto fonte = FonteDasLinhas(linhas))
            Fme_Fontes->DefinirFonte(*fonte);
    // For a size with no model the index is -1 and the combo shows its placeholder instead; 7 rows
    // by 120 columns shows "7x120".
    Cbo_Modelo->setCurrentIndex(IndiceDoModelo(linhas, colunas));
    // A size that is no model (a sign rebuilt from a pen drive file) shows as such.
    Cbo_Modelo->setPlaceholderText(u"%1x%2"_s.arg(linhas).arg(colunas));
}

// Index -1 comes from a cleared combo and is ignored. The combo stays disabled while the size is
// applied; the guard enables it again and returns focus, even when applying fails.
void TFme_Painel::Cbo_ModeloChange()
{
    const int indice = Cbo_Modelo->currentIndex();
    const TPainelLed *ativo = PainelAtivo();
    if (!ativo || indice < 0)
        return;
    Cbo_Modelo->setEnabled(false);
    const auto religar = qScopeGuard([this] {
        Cbo_Modelo->setEnabled(true);
        FocarPainelAtivo();
    });
    const TModelo &modelo = Modelos()[size_t(indice)];
    Passo(TTipoPasso::Tamanho, [&] { definirDimensoes(ativo->Tag, modelo.Linhas, modelo.Colunas, true); });
    OrganizarPaineis();
}

// The new size is clamped to what a sign may be, so 16 rows plus one stays 16, but the step is
// still recorded.
void TFme_Painel::passoDeTamanho(int linhas, int colunas)
{
    const TPainelLed *ativo = PainelAtivo();
    if (!ativo)
        return;
    Passo(TTipoPasso::Tamanho, [&] {
        definirDimensoes(ativo->Tag, std::clamp(ativo->NroLinhas() + linhas, MinimoLinhas, MaximoLinhas),
                         std::clamp(ativo->NroColunas() + colunas, MinimoColunas, MaximoColunas), true);
    });
    OrganizarPaineis();
}

// editingFinished fires only for acceptable input, so both values are within the validators'
// ranges. A step is recorded only when the size really changed.
void TFme_Painel::tamanhoDigitado()
{
    const TPainelLed *ativo = PainelAtivo();
    if (!ativo)
        return;
    const int linhas = Lbl_LINHAS1->text().toInt();
    const int colunas = Lbl_COLUNAS1->text().toInt();
    if (linhas != ativo->NroLinhas() || colunas != ativo->NroColunas()) {
        Passo(TTipoPasso::Tamanho, [&] { definirDimensoes(ativo->Tag, linhas, colunas, true); });
        OrganizarPaineis();
    }
    // Focus goes back to the panel only when a box still holds it, as after Enter; when focus
    // already left for something else, it stays there.
    if (Lbl_LINHAS1->hasFocus() || Lbl_COLUNAS1->hasFocus())
        FocarPainelAtivo();
}

void TFme_Painel::Sbt_LINHASTopClick()
{
    passoDeTamanho(1, 0);
}

void TFme_Painel::Sbt_LINHASBottomClick()
{
    passoDeTamanho(-1, 0);
}

void TFme_Painel::Sbt_COLUNASTopClick()
{
    passoDeTamanho(0, 1);
}

void TFme_Painel::Sbt_COLUNASBottomClick()
{
    passoDeTamanho(0, -1);
}

// The model list is rebuilt with signals blocked and nothing selected. A full reset also resets
// the scrolling, graphics and colour tools and clears every panel; either way the slots are reset
// and every panel returns to text mode.
void TFme_Painel::ReiniciarEditor(bool completo)
{
    {
        const QSignalBlocker bloqueio(Cbo_Modelo);
        Cbo_Modelo->clear();
        for (const TModelo &modelo : Modelos())
            Cbo_Modelo->addItem(modelo.Legenda);
        Cbo_Modelo->setCurrentIndex(-1);
    }
    Fme_Rotativo->ReiniciarRotativos();
    if (completo) {
        Fme_Rolagem->DefinirRolagem(false);
        Fme_Graficos->ReiniciarGraficos();
        Fme_CoresLED->ReiniciarCores();
        for (int posicao = 1; posicao <= QtdPosicoes; ++posicao)
            if (TPainelLed *painel = Painel(posicao))
                painel->Limpar();
    }
    for (int posicao = 1; posicao <= QtdPosicoes; ++posicao)
        if (TPainelLed *painel = Painel(posicao))
            painel->DefinirModo(TModo::ModoTexto);
    editarSoOAtivo();
}

// The view's side of a slot click is the rotating tool's own click handler.
void TFme_Painel::ClicarRotativo(quint16 rotativo)
{
    Fme_Rotativo->Rbt_RotativoClick(rotativo);
}

// The font tool's button is clicked so the alignment passes through AoAlinhar as a step. A
// disabled button, as on a scrolling panel, or one already pressed is left alone.
void TFme_Painel::AlinharPainelAtivo(int botao)
{
    if (!PainelAtivo())
        return;
    QToolButton *b = botao == 0   ? Fme_Fontes->Btn_AlinhaEsquerda
                     : botao == 2 ? Fme_Fontes->Btn_AlinhaCentro
                                  : Fme_Fontes->Btn_AlinhaDireita;
    if (b->isEnabled() && !b->isDown())
        b->click();
}

void TFme_Painel::LimparTudo()
{
    TPainelLed *ativo = PainelAtivo();
    if (!ativo)
        return;
    // In one step: the active position's configuration of the current slot is removed and the
    // panel is cleared.
    Passo(TTipoPasso::LimparTudo, [&] {
        Fme_Rotativo->ExcluirConfiguracao(qint16(ativo->Tag), Fme_Rotativo->RotativoAtual);
        ativo->Limpar();
    });
}

// Figures are refused while the simulator runs.
TPainelLed *TFme_Painel::painelParaFigura()
{
    return simuladorLigado ? nullptr : PainelAtivo();
}

void TFme_Painel::InserirPictograma()
{
    TPainelLed *ativo = painelParaFigura();
    if (!ativo)
        return;
    // The guard returns the keyboard to the panel on every way out, including after a cancelled
    // dialog.
    const auto focar = qScopeGuard([this] { FocarPainelAtivo(); });
    const int altura = Pictogramas::AlturaPara(ativo->LinhasDoCursor());
    if (altura == 0) { // said as the insertion says it, before any window
        ativo->InserirPictograma(Pictogramas::Todos().front());
        return;
    }
    TFrm_Pictogramas escolha(altura, window(), CorNaTela(ativo->CorLed()));
    if (TDialogos::Executar(escolha) != QDialog::Accepted)
        return;
    // The choice is copied out of the dialog before the step that inserts it.
    const TPictograma escolhido = escolha.Escolhido();
    Passo(TTipoPasso::Pictograma, [&] { ativo->InserirPictograma(escolhido); });
}

void TFme_Painel::ImportarImagem()
{
    TPainelLed *ativo = painelParaFigura();
    if (!ativo)
        return;
    const auto focar = qScopeGuard([this] { FocarPainelAtivo(); });
    const int linhas = ativo->LinhasDoCursor();
    const bool rola = ativo->Rolagem() != TRolagem::tsNenhum;
    // The room from the cursor: a sign that scrolls has its whole face after it.
    const int colunas = rola ? ativo->NroColunas() : ativo->NroColunas() - std::max(ativo->ColunaCursor(), 1) + 1;
    if (linhas == 0 || colunas <= 0) { // refused with the reason, before any window
        // A one-LED figure is inserted only so the panel refuses it and gives its own reason.
        TGradeLeds ponto(1);
        ponto.Definir(1, 1, true);
        ativo->InserirFigura(ponto, ativo->LinhaCursor(), u"A imagem"_s);
        return;
    }
    try {
        TPedidoArquivo pedido;
        pedido.Titulo = u"Importar Imagem..."_s;
        pedido.Filtro = u"Imagens (*.png *.jpg *.jpeg *.bmp *.svg *.svgz)|*.png *.jpg *.jpeg *.bmp *.svg *.svgz|"
                        u"Todos os Arquivos (*.*)|*.*"_s;
        const QString arquivo = TDialogos::Perguntar(pedido);
        if (arquivo.isEmpty())
            return;
        const QImage imagem = LerImagem(arquivo);
        TFrm_ImportarImagem previa(imagem, linhas, colunas, !rola, window());
        if (TDialogos::Executar(previa) != QDialog::Accepted)
            return;
        const TGradeLeds leds = previa.Resultado();
        // The figure is centred on the rows from the cursor: cursor row 1, 16 rows and an image 8
        // rows high give a top row of 1 + 4 = 5.
        const int topo = std::max(ativo->LinhaCursor(), 1) + (linhas - leds.Linhas()) / 2;
        Passo(TTipoPasso::Imagem, [&] { ativo->InserirFigura(leds, topo, u"A imagem"_s); });
    } catch (const TErro &erro) {
        TMensagem::Mensagem(erro.Mensagem, TTipoMensagem::mtError);
    }
}

// x and y are relative to the panel; the menu is not offered in simulator mode or for a panel with
// no position.
void TFme_Painel::AbrirMenuOpcoes(TPainelLed *painel, int x, int y)
{
    TFlexLed *widget = painel ? FlexLed(painel->Tag) : nullptr;
    if (widget && painel->Modo() != TModo::ModoSimulador)
        PopupMenu1->popup(widget->mapToGlobal(QPoint(x, y)));
}

// Timer interval 0 means no further step: the message stays until the simulator is switched off.
void TFme_Painel::programarSimulador(int intervalo)
{
    if (simuladorLigado && intervalo > 0)
        Tmr_Simulador->start(intervalo);
    else
        Tmr_Simulador->stop();
}

// simuladorLigado is set before programarSimulador, which checks it. The scroll timer runs only
// when some present panel scrolls.
void TFme_Painel::DefinirModoSimulador(bool ligado)
{
    simuladorLigado = ligado;
    programarSimulador(TEditorPaineis::DefinirModoSimulador(ligado));
    bool rola = false;
    for (int posicao = 1; posicao <= QtdPosicoes; ++posicao)
        if (const TPainelLed *painel = Painel(posicao))
            rola = rola || painel->Rolagem() != TRolagem::tsNenhum;
    if (ligado && rola)
        Tmr_Rolagem->start(IntervaloRolagem);
    else
        Tmr_Rolagem->stop();
}

// The timer is stopped while the step runs. The guard restarts it with the step's interval; if the
// step throws, the interval is still 0, so the timer stays stopped. The step records no undo step.
void TFme_Painel::Tmr_SimuladorTimer()
{
    Tmr_Simulador->stop();
    int intervalo = 0;
    const auto retomar = qScopeGuard([&] { programarSimulador(intervalo); });
    SemPassos([&] { intervalo = PassoDeRotativo(); });
}

// The scroll timer keeps its fixed interval; the value the step returns is not used here.
void TFme_Painel::Tmr_RolagemTimer()
{
    PassoDeRolagem();
}

// The handler hears of the change first, then any step the operator left open is closed before the
// program changes the panels.
void TFme_Painel::Btn_IniciaSimuladorClick()
{
    if (AoAlterarSimulador)
        AoAlterarSimulador(this);
    ConcluirPasso();
    SemPassos([this] {
        LigarSimulador();
        DefinirModoSimulador(true);
    });
}

// Clearing simuladorLigado first makes programarSimulador(0) stop the rotating timer. The handler
// hears of the change only after the panels are restored.
void TFme_Painel::Btn_FinalizaSimuladorClick()
{
    simuladorLigado = false;
    Tmr_Rolagem->stop();
    SemPassos([this] { DesligarSimulador(); });
    programarSimulador(0);
    if (AoAlterarSimulador)
        AoAlterarSimulador(this);
}

// Horizontally centred, filling the strip's height.
void TFme_Painel::centrar(QWidget *fundo, QWidget *conteudo)
{
    // A strip 1000 wide with content 800 wide puts the content at x = 100; a narrower strip gives
    // a negative x and cuts the content on both sides.
    conteudo->setGeometry((fundo->width() - conteudo->width()) / 2, 0, conteudo->width(), fundo->height());
}

// The filter never consumes an event: it only reacts and then passes the event on to the base
// handler.
bool TFme_Painel::eventFilter(QObject *objeto, QEvent *evento)
{
    // A box left with what is no size (empty, or beyond what a sign can be) shows the sign's size again.
    if (evento->type() == QEvent::FocusOut && (objeto == Lbl_LINHAS1 || objeto == Lbl_COLUNAS1))
        if (const TPainelLed *ativo = PainelAtivo(); ativo && !static_cast<QLineEdit *>(objeto)->hasAcceptableInput())
            definirDimensoes(ativo->Tag, ativo->NroLinhas(), ativo->NroColunas(), false);
    if (evento->type() == QEvent::Resize) {
        if (objeto == Pnl_Cabecalho)
            centrar(Pnl_Cabecalho, Panel1);
        else if (objeto == Pnl_Rodape)
            centrar(Pnl_Rodape, Fme_Rotativo);
    }
    return QWidget::eventFilter(objeto, evento);
}
