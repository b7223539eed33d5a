// TFrm_PrincipalVeltronix: the layout, the actions and keys, the list's
// events wired to the project commands, and what the commands show.
#include "app/ui/UFrmPrincipalVeltronix.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/UConfiguracoes.h"
#include "app/UVersao.h"
#include "app/ui/UExportarImagem.h"
#include "app/ui/UFrmTipoOnibusVeltronix.h"
#include "data/ui/UFmeDestinos.h"
#include "editor/ui/UFmePainel.h"
#include "panel/ui/UFlexLed.h"
#include "panel/ui/UFrmDimensaoTexto.h"
#include "panel/ui/UMensagem.h"

using namespace Qt::StringLiterals;

namespace {
// Starting height of the destinations list, used until the operator drags the splitter once.
constexpr int alturaLista = 202;
// Height of the bottom bar. Its buttons are centred vertically within it.
constexpr int alturaBotoes = 27;
constexpr int larguraProgresso = 325; // the progress label as designed
constexpr int intervaloInicial = 1000; // ms from the window's creation to the selection
constexpr int intervaloAviso = 15000;  // ms a notice stays in the status bar
}

// The synchronisation is built with a new destinations list and a getter for the current editor,
// and the commands take both the synchronisation and this window. Once the list is parented to the
// splitter, the window's widget tree deletes it.
TFrm_PrincipalVeltronix::TFrm_PrincipalVeltronix(QWidget *dono)
    : QMainWindow(dono), Sincronizacao(*new TFme_Destinos, [this] { return Editor(); }),
      Comandos(Sincronizacao, *this)
{
    // A plain pointer to the list the synchronisation was given, used everywhere the window
    // touches the list.
    Fme_Destinos = &Sincronizacao.Lista();
    setObjectName(u"Frm_PrincipalVeltronix"_s);
    auto *centro = new QWidget(this);
    setCentralWidget(centro);
    auto *coluna = new QVBoxLayout(centro);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);

    JvSyncSplitter1 = new QSplitter(Qt::Vertical, centro);
    JvSyncSplitter1->setObjectName(u"JvSyncSplitter1"_s);
    JvSyncSplitter1->setHandleWidth(5);
    // Neither pane can be dragged down to nothing.
    JvSyncSplitter1->setChildrenCollapsible(false);
    Pnl_AreaTrabalho = new QWidget(JvSyncSplitter1);
    Pnl_AreaTrabalho->setObjectName(u"Pnl_AreaTrabalho"_s);
    auto *area = new QVBoxLayout(Pnl_AreaTrabalho);
    area->setContentsMargins(0, 0, 0, 0);
    JvSyncSplitter1->addWidget(Pnl_AreaTrabalho);
    Fme_Destinos->setParent(JvSyncSplitter1);
    JvSyncSplitter1->addWidget(Fme_Destinos);
    JvSyncSplitter1->setStretchFactor(0, 1);
    // Extra window height goes to the work area, and the list keeps its own height.
    JvSyncSplitter1->setStretchFactor(1, 0);
    // The list keeps the height the operator dragged it to, from one run to the next.
    const int alturaLembrada = TConfiguracoes::Ler(u"Janela/AlturaLista"_s).toInt();
    // 600 only sets the starting proportion, because the splitter shares out the real height. A
    // remembered value of zero, or one never stored, falls back to 202.
    JvSyncSplitter1->setSizes({600, alturaLembrada > 0 ? alturaLembrada : alturaLista});
    connect(JvSyncSplitter1, &QSplitter::splitterMoved, this,
            [this] { TConfiguracoes::Gravar(u"Janela/AlturaLista"_s, JvSyncSplitter1->sizes().value(1)); });
    coluna->addWidget(JvSyncSplitter1, 1);

    // The status bar and the button bar sit below the splitter inside the central layout, rather
    // than in QMainWindow's own status bar slot.
    criarBarraDeStatus();
    coluna->addWidget(stBarraStatus);
    criarBarraDeBotoes(centro);
    coluna->addWidget(Pnl_Botoes);
    // The actions connect to the buttons just created, and criarHistorico puts its buttons in
    // Pnl_Botoes, so the button bar must exist first.
    criarAcoes();
    criarHistorico();
    instalarEventosDaLista();
    setWindowTitle(TMensagem::TituloAplicacao());

    // While panels are being edited, at most every 30 seconds.
    TmrRecuperacao = new QTimer(this);
    TmrRecuperacao->setObjectName(u"TmrRecuperacao"_s);
    TmrRecuperacao->setInterval(30000);
    // The timer runs for the window's whole life, and GuardarRecuperacao decides whether there is
    // anything to store.
    connect(TmrRecuperacao, &QTimer::timeout, this, [this] { Comandos.GuardarRecuperacao(); });
    TmrRecuperacao->start();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
    Timer1->setSingleShot(true);
    Timer1->setInterval(intervaloInicial);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    // A single shot fires one second after construction and runs Timer1Timer: either the recovery
    // offer or the selection.
    Timer1->start();
}

TFrm_PrincipalVeltronix::~TFrm_PrincipalVeltronix()
{
    // The commands go before the widgets: no click may reach a history that is gone.
    qApp->removeEventFilter(this);
}

void TFrm_PrincipalVeltronix::criarBarraDeStatus()
{
    stBarraStatus = new QStatusBar(this);
    stBarraStatus->setObjectName(u"stBarraStatus"_s);
    stBarraStatus->setSizeGripEnabled(false);
    // Three panes: the screen label, the notices written by Avisar, and the version on the right.
    const int larguras[] = {80, 685, 100};
    const Qt::Alignment alinhamentos[] = {Qt::AlignCenter, Qt::AlignLeft | Qt::AlignVCenter,
                                          Qt::AlignRight | Qt::AlignVCenter};
    for (int i = 0; i < 3; ++i) {
        PainelStatus[i] = new QLabel(stBarraStatus);
        PainelStatus[i]->setFixedWidth(larguras[i]);
        PainelStatus[i]->setAlignment(alinhamentos[i]);
        PainelStatus[i]->setFrameShape(QFrame::Panel);
        PainelStatus[i]->setFrameShadow(QFrame::Sunken);
        stBarraStatus->addWidget(PainelStatus[i]);
    }
    PainelStatus[0]->setText(u"Tela: 2"_s);
    // Only the version pane may grow past its starting width when the window widens.
    PainelStatus[2]->setMinimumWidth(larguras[2]);
    PainelStatus[2]->setMaximumWidth(QWIDGETSIZE_MAX);
}

void TFrm_PrincipalVeltronix::criarBarraDeBotoes(QWidget *centro)
{
    Pnl_Botoes = new QWidget(centro);
    Pnl_Botoes->setObjectName(u"Pnl_Botoes"_s);
    Pnl_Botoes->setFixedHeight(alturaBotoes);
    Lbl_Salvando = new QLabel(Pnl_Botoes);
    Lbl_Salvando->setObjectName(u"Lbl_Salvando"_s);
    // Pnl_Botoes has no layout, so every child in it is placed by hand with explicit coordinates.
    Lbl_Salvando->setGeometry(4, 0, larguraProgresso, alturaBotoes);
    QFont tahoma(u"Tahoma"_s);
    tahoma.setPixelSize(23);
    Lbl_Salvando->setFont(tahoma);
    QPalette agua = Lbl_Salvando->palette();
    agua.setColor(QPalette::WindowText, QColor(0, 255, 255));
    agua.setColor(QPalette::Window, QColor(0, 0, 0));
    Lbl_Salvando->setPalette(agua);
    Lbl_Salvando->setAutoFillBackground(true);
    // The label is disabled and hidden until MostrarProgresso or MostrarSimulador. Its visibility
    // is kept equal to its enabled state.
    Lbl_Salvando->setEnabled(false);
    Lbl_Salvando->setVisible(false);

    QFont arial(u"Arial"_s);
    arial.setPixelSize(12);
    arial.setBold(true);
    const auto botao = [&](const QString &nome, const QString &legenda) {
        auto *b = new QPushButton(legenda, Pnl_Botoes);
        b->setObjectName(nome);
        b->setFont(arial);
        // As designed, or as wide as the caption where the desktop's fonts need more.
        b->setFixedSize(std::max(125, b->sizeHint().width()), 25);
        b->setAutoDefault(false);
        b->setVisible(false);
        return b;
    };
    Btn_SalvarProjeto = botao(u"Btn_SalvarProjeto"_s, u"Salvar no HD"_s);
    // F8 clears the active panel: printing has the desktop's key, and says so.
    Btn_ImprimirProjeto = botao(u"Btn_ImprimirProjeto"_s, u"Imprimir Archivo (Ctrl+P)"_s);
    Btn_TransferirProjeto = botao(u"Btn_TransferirProjeto"_s, u"Salvar no PenDrive"_s);
    btn_VolaraSelecao = botao(u"btn_VolaraSelecao"_s, u"Volver a Selecion"_s);
    QPalette vermelho = btn_VolaraSelecao->palette();
    // Red is set for both the active and the inactive window state, which leaves the disabled look
    // to the style.
    vermelho.setColor(QPalette::Active, QPalette::ButtonText, Qt::red);
    vermelho.setColor(QPalette::Inactive, QPalette::ButtonText, Qt::red);
    btn_VolaraSelecao->setPalette(vermelho);
    // Before the first refresh only the print button shows, at its design place.
    Btn_ImprimirProjeto->move(340, 1);
    Btn_ImprimirProjeto->setVisible(true);
}

void TFrm_PrincipalVeltronix::criarAcoes()
{
    const auto acao = [this](const QString &nome, const QString &legenda, const QKeySequence &tecla,
                             std::function<void()> efeito) {
        auto *a = new QAction(legenda, this);
        a->setObjectName(nome);
        if (!tecla.isEmpty()) {
            a->setShortcut(tecla);
            a->setShortcutContext(Qt::WindowShortcut);
            addAction(a);
        }
        connect(a, &QAction::triggered, this, [this, efeito] { executar(efeito); });
        return a;
    };
    Act_NovoProjeto = acao(u"Act_NovoProjeto"_s, u"Novo Arquivo (F3)"_s, {}, [this] { NovoProjeto(); });
    Act_AbrirProjeto = acao(u"Act_AbrirProjeto"_s, u"Abrir Projeto no HD"_s, {}, [this] { AbrirProjeto(); });
    Act_SalvarProjeto = acao(u"Act_SalvarProjeto"_s, u"Salvar Arquivo (F5)"_s, QKeySequence::Save, [this] {
        // SalvarProjeto reports a stop through this flag. A save from the key or the button has
        // nothing more to stop, so the flag is dropped.
        bool parou = false;
        SalvarProjeto(parou);
    });
    Act_FecharProjeto = acao(u"Act_FecharProjeto"_s, u"Fechar Arquivo (F6)"_s, {}, [this] {
        bool parou = false;
        FecharProjeto(parou);
    });
    Act_TransferirProjeto = acao(u"Act_TransferirProjeto"_s, u"Gravar no PenDrive (F7)"_s, {},
                                 [this] { TransferirProjeto(); });
    Act_SalvarComoProjeto = acao(u"Act_SalvarComoProjeto"_s, u"Salvar Como..."_s, {}, [this] { SalvarComoProjeto(); });
    Act_ImprimirProjeto = acao(u"Act_ImprimirProjeto"_s, u"Imprimir Arquivo (Ctrl+P)"_s,
                               QKeySequence(Qt::CTRL | Qt::Key_P), [this] { Imprimir(); });
    Act_VoltaraSelecao = acao(u"Act_VoltaraSelecao"_s, u"Voltar a Seleção"_s, {}, [this] { VoltarASelecao(); });
    // The code passed to Alinhar is 0 for left, 2 for centre and 1 for right, and it reaches
    // AlinharPainelAtivo unchanged.
    Act_AlinhaEsquerda = acao(u"Act_AlinhaEsquerda"_s, u"Alinha Esquerda"_s, Qt::Key_F5, [this] { Alinhar(0); });
    Act_AlinhaCentro = acao(u"Act_AlinhaCentro"_s, u"Alinha Centro"_s, Qt::Key_F6, [this] { Alinhar(2); });
    Act_AlinhaDireita = acao(u"Act_AlinhaDireita"_s, u"Alinha Direita"_s, Qt::Key_F7, [this] { Alinhar(1); });
    Act_LimpaTudo = acao(u"Act_LimpaTudo"_s, u"Limpar Tudo"_s, Qt::Key_F8, [this] { LimpaTudo(); });
    Act_QuadricularPainel = acao(u"Act_QuadricularPainel"_s, u"Quadricular Painel (F12)"_s, Qt::Key_F12,
                                 [this] { QuadricularPainel(); });
    Act_ProximoPainel = acao(u"Act_ProximoPainel"_s, u"Próximo Painel"_s, QKeySequence(Qt::CTRL | Qt::Key_Tab), [this] {
        // With no editor, the key does nothing.
        if (TFme_Painel *e = Editor())
            e->AtivarProximoPainel();
    });
    // Not a command: the keyboard stays in the list, where it was sent.
    Act_IrParaLista = new QAction(u"Lista de Destinos"_s, this);
    Act_IrParaLista->setObjectName(u"Act_IrParaLista"_s);
    Act_IrParaLista->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    Act_IrParaLista->setShortcutContext(Qt::WindowShortcut);
    addAction(Act_IrParaLista);
    connect(Act_IrParaLista, &QAction::triggered, this, [this] {
        // The key works only with a project open and the extras grid enabled; otherwise nothing
        // happens.
        if (Projeto() && Fme_Destinos->Dbg_DestinosExtras->isEnabled())
            Fme_Destinos->Dbg_DestinosExtras->setFocus(Qt::ShortcutFocusReason);
    });
    // These two are off until AtualizaComandos enables them along with an open project.
    Act_TransferirProjeto->setEnabled(false);
    Act_ImprimirProjeto->setEnabled(false);
    connect(Btn_SalvarProjeto, &QPushButton::clicked, Act_SalvarProjeto, &QAction::trigger);
    connect(Btn_ImprimirProjeto, &QPushButton::clicked, Act_ImprimirProjeto, &QAction::trigger);
    connect(Btn_TransferirProjeto, &QPushButton::clicked, Act_TransferirProjeto, &QAction::trigger);
    connect(btn_VolaraSelecao, &QPushButton::clicked, Act_VoltaraSelecao, &QAction::trigger);
    // Each button copies its action's enabled state now and on every later change, so enabling the
    // action is enough.
    const auto seguir = [](QAction *a, QPushButton *b) {
        b->setEnabled(a->isEnabled());
        connect(a, &QAction::enabledChanged, b, &QWidget::setEnabled);
    };
    seguir(Act_SalvarProjeto, Btn_SalvarProjeto);
    seguir(Act_ImprimirProjeto, Btn_ImprimirProjeto);
    seguir(Act_TransferirProjeto, Btn_TransferirProjeto);
    seguir(Act_VoltaraSelecao, btn_VolaraSelecao);
}

void TFrm_PrincipalVeltronix::instalarEventosDaLista()
{
    // The list's callbacks capture these references to members, which live as long as the window.
    TSincronizacao &s = Sincronizacao;
    TFme_Destinos &l = *Fme_Destinos;
    TComandosProjeto &c = Comandos;
    // Saving a destination is one step from storing the panels to clearing them.
    l.AoSalvarDestino = [this, &s] {
        if (TFme_Painel *e = Editor())
            e->ComecarPasso(TTipoPasso::SalvarDestino);
        // The number is read before SalvaDestino, so the notice in AposSalvarDestino names the
        // destination that was saved.
        numeroGravado = s.NumeroDosPaineis();
        s.SalvaDestino();
    };
    // The list goes to the pending line: the status bar says where the work went.
    l.AposSalvarDestino = [this, &s, &l] {
        // Clearing comes before ConcluirPasso, so it falls inside the step begun in
        // AoSalvarDestino.
        s.LimpaPaineis();
        if (TFme_Painel *e = Editor())
            e->ConcluirPasso();
        // For example, "Destino 12 gravado", or "Extra 12 gravado" in extra mode.
        Avisar((l.ModoExtra ? u"Extra %1 gravado"_s : u"Destino %1 gravado"_s).arg(numeroGravado));
        DevolverTeclado();
    };
    l.AoAvisar = [this](const QString &aviso) { Avisar(aviso); };
    // Each structural change is handed to c.Passo together with its step kind.
    l.AoInserirDestinoAqui = [&c, &s] { c.Passo(TTipoPasso::InserirDestinoAqui, [&s] { s.InsereDestinoAqui(); }); };
    l.AoInserirDestinoNoFinal = [&c, &s] { c.Passo(TTipoPasso::NovoDestinoNoFinal, [&s] { s.NovoDestinoNoFinal(); }); };
    l.AoMudarModo = [&s] { s.HabilitaFerramentas(); };
    // The later numbers move down: the status bar says what happened and how to take it back.
    l.AoRemoverDestino = [this, &c, &s, &l] {
        c.ParaSimulador();
        // Only a list that has rows and labels had something to remove; otherwise no notice is
        // shown.
        const bool havia = l.Dados().TemLinhas() && !l.SemRotulos();
        // The number is taken before the removal, so the notice names the number that was removed.
        const int numero = s.NumeroSelecionado();
        c.Passo(TTipoPasso::ExcluirDestino, [&s] { s.ExcluiDestino(); });
        if (havia)
            Avisar((l.ModoExtra ? u"Extra %1 removido; Ctrl+Z desfaz"_s : u"Destino %1 removido; Ctrl+Z desfaz"_s)
                       .arg(numero));
    };
    l.AoHorarioSaida = [&c, &s] {
        // The simulator is stopped before the time is inserted.
        c.ParaSimulador();
        c.Passo(TTipoPasso::Relogio, [&s] { s.InsereHorario(); });
    };
    l.AoImportarLista = [this] { ImportarLista(); };
    l.AoExportarImagem = [this, &l](int numero) {
        // An empty name means no image was written, and nothing is announced.
        const QString arquivo = ExportarImagemDoDestino(l.Dados(), numero);
        if (!arquivo.isEmpty())
            Avisar((l.ModoExtra ? u"Imagem do extra %1 salva em %2"_s : u"Imagem do destino %1 salva em %2"_s)
                       .arg(numero)
                       .arg(QDir::toNativeSeparators(arquivo)));
    };
    l.AoAbrirDestino = [this, &c, &s] {
        if (TFme_Painel *e = Editor())
            e->ConcluirPasso();
        // Loading is skipped when ConfirmarDestinoEditado returns false. DevolverTeclado runs in
        // either case.
        if (c.ConfirmarDestinoEditado())
            c.SemPassos([&s] { s.CarregaDestino(); });
        DevolverTeclado();
    };
    l.AoEscolherTipo = [this, &l](bool extra) {
        executar([this, extra] { Comandos.MostrarTipo(extra); });
        // The button of the kind shown stays checked, also when the switch stopped.
        (l.ModoExtra ? l.Btn_TextoExtra : l.Btn_TextoDestino)->setChecked(true);
    };
}

void TFrm_PrincipalVeltronix::DevolverTeclado()
{
    TFme_Painel *e = Editor();
    // The text-dimension window keeps the keyboard until it closes.
    if (!e || !isVisible() || TFrm_DimensaoTexto::Aberto())
        return;
    // The window is activated first, so that the panel's focus lands in an active window.
    activateWindow();
    e->FocarPainelAtivo();
}

void TFrm_PrincipalVeltronix::Avisar(const QString &aviso)
{
    QLabel *rotulo = PainelStatus[1];
    rotulo->setText(aviso);
    rotulo->setToolTip(aviso);
    // The timer belongs to the label and clears only its own text. For example, with notice A at 0
    // s and B at 10 s, A's timer at 15 s finds B and leaves it, and B clears at 25 s.
    QTimer::singleShot(intervaloAviso, rotulo, [rotulo, aviso] {
        if (rotulo->text() == aviso) {
            rotulo->clear();
            rotulo->setToolTip({});
        }
    });
}

void TFrm_PrincipalVeltronix::AtualizaComandos()
{
    // Once this is set, posicionarBotoes starts moving the buttons.
    atualizado = true;
    Act_NovoProjeto->setEnabled(true);
    Act_AbrirProjeto->setEnabled(true);
    const bool aberto = Projeto() != nullptr;
    for (QAction *a : {Act_SalvarProjeto, Act_FecharProjeto, Act_TransferirProjeto, Act_SalvarComoProjeto,
                       Act_ImprimirProjeto, Act_AlinhaEsquerda, Act_AlinhaCentro, Act_AlinhaDireita})
        a->setEnabled(aberto);
    // Without a project the list's buttons would do nothing: they are off.
    if (aberto)
        Fme_Destinos->HabilitarControles();
    else
        Fme_Destinos->DesabilitarControles();

    QString titulo = TMensagem::TituloAplicacao();
    // The title gets " [ path ]" for a project whose file exists, " [ NOVO ]" for an open project
    // with a blank or missing name, and a trailing space when none is open.
    if (aberto && Act_SalvarProjeto->isEnabled() && QFileInfo::exists(Projeto()->NomeArquivo)
        && !Projeto()->NomeArquivo.trimmed().isEmpty())
        titulo += u" [ "_s + Projeto()->NomeArquivo + u" ]"_s;
    else if (aberto && Act_SalvarProjeto->isEnabled())
        titulo += u" [ NOVO ]"_s;
    else
        titulo += u' ';
    // "[*]" shows as "*" while the project has changes not in its file.
    setWindowTitle(aberto ? titulo + u"[*]"_s : titulo);
    setWindowModified(aberto && Projeto()->Alterado);
    // The trailing spaces keep the version text off the pane's right edge.
    PainelStatus[2]->setText(u"Versão: "_s + TextoVersao() + u"     "_s);
    // The first call shows the bar's buttons; later calls only set them visible again.
    for (QWidget *b : std::initializer_list<QWidget *>{Btn_SalvarProjeto, Btn_ImprimirProjeto, Btn_TransferirProjeto,
                                                        btn_VolaraSelecao, Btn_Desfazer, Btn_Refazer})
        b->setVisible(true);
    AtualizarHistorico();
    posicionarBotoes();
}

// From the right edge: back to selection, transfer, print, save, then redo and undo.
void TFrm_PrincipalVeltronix::posicionarBotoes()
{
    if (!atualizado)
        return;
    // A 25-pixel button in the 27-pixel bar gets y = 1.
    const int y = (alturaBotoes - btn_VolaraSelecao->height()) / 2;
    // For example, with a width of 1000 and 125-pixel buttons, the x positions are 835, 708, 581
    // and 454, and redo follows 6 pixels further left.
    btn_VolaraSelecao->move(width() - btn_VolaraSelecao->width() - 40, y);
    Btn_TransferirProjeto->move(btn_VolaraSelecao->x() - Btn_TransferirProjeto->width() - 2, y);
    Btn_ImprimirProjeto->move(Btn_TransferirProjeto->x() - Btn_ImprimirProjeto->width() - 2, y);
    Btn_SalvarProjeto->move(Btn_ImprimirProjeto->x() - Btn_SalvarProjeto->width() - 2, y);
    Btn_Refazer->move(Btn_SalvarProjeto->x() - Btn_Refazer->width() - 6, (alturaBotoes - Btn_Refazer->height()) / 2);
    Btn_Desfazer->move(Btn_Refazer->x() - Btn_Desfazer->width() - 2, Btn_Refazer->y());
}

void TFrm_PrincipalVeltronix::resizeEvent(QResizeEvent *evento)
{
    QMainWindow::resizeEvent(evento);
    // This keeps the right-anchored buttons at the edge after every resize.
    posicionarBotoes();
}

void TFrm_PrincipalVeltronix::MostrarProgresso(const QString &texto)
{
    Lbl_Salvando->setText(texto);
    // As designed, or as wide as the text needs.
    Lbl_Salvando->resize(std::max(larguraProgresso, Lbl_Salvando->sizeHint().width()), Lbl_Salvando->height());
    Lbl_Salvando->setEnabled(true);
    Lbl_Salvando->setVisible(Lbl_Salvando->isEnabled());
    // Before the work that follows keeps the event loop waiting.
    Lbl_Salvando->repaint();
}

void TFrm_PrincipalVeltronix::EsconderProgresso()
{
    Lbl_Salvando->setEnabled(false);
    Lbl_Salvando->setVisible(Lbl_Salvando->isEnabled());
}

void TFrm_PrincipalVeltronix::MostrarSimulador(bool ligado)
{
    // This shares the progress label: the simulator notice replaces any progress text, and
    // switching it off hides the label whatever it held.
    Lbl_Salvando->setText(u"Modo Simulador Ligado."_s);
    Lbl_Salvando->setEnabled(ligado);
    Lbl_Salvando->setVisible(ligado);
    Lbl_Salvando->repaint();
}

int TFrm_PrincipalVeltronix::SelecionaModelos()
{
    // The startup timer is stopped so that it cannot fire again later.
    Timer1->stop();
    // This calls the free function of the same name with the commands' models and chosen file.
    return ::SelecionaModelos(Comandos.Modelos, Comandos.ArquivoEscolhido, this);
}

void TFrm_PrincipalVeltronix::Timer1Timer()
{
    Timer1->stop();
    // When OferecerRecuperacao returns true, the selection is skipped.
    if (Comandos.OferecerRecuperacao())
        return;
    Comandos.Selecionar();
}

void TFrm_PrincipalVeltronix::AbrirNaPartida(const QString &arquivo)
{
    Timer1->stop();
    // The name is placed in the commands before the open action fires.
    Comandos.ArquivoEscolhido = arquivo;
    Act_AbrirProjeto->trigger();
    // If nothing was opened, the usual startup runs at once instead of waiting for the timer.
    if (!Projeto())
        Timer1Timer();
}

// The alignment keys click the font tool's button when it is enabled and not down.
void TFrm_PrincipalVeltronix::Alinhar(int botao)
{
    if (TFme_Painel *e = Editor())
        e->AlinharPainelAtivo(botao);
}

void TFrm_PrincipalVeltronix::LimpaTudo()
{
    if (TFme_Painel *e = Editor())
        e->LimparTudo();
}

void TFrm_PrincipalVeltronix::QuadricularPainel()
{
    TFme_Painel *e = Editor();
    if (!e)
        return;
    // Positions run from 1 to QtdPosicoes. Empty positions are skipped, and each ruler toggles on
    // its own, so mixed states stay mixed.
    for (int p = 1; p <= TFme_Painel::QtdPosicoes; ++p)
        if (TPainelLed *painel = e->Painel(p))
            painel->DefinirRegua(!painel->Regua());
}

void TFrm_PrincipalVeltronix::closeEvent(QCloseEvent *evento)
{
    // A refused close keeps the window open, with its commands refreshed.
    if (!Comandos.PodeTerminar()) {
        AtualizaComandos();
        evento->ignore();
        return;
    }
    // The timer is stopped so the startup work cannot fire during the shutdown.
    Timer1->stop();
    // A normal end: the work is saved or was discarded on purpose.
    Comandos.EncerrarRecuperacao();
    evento->accept();
}
