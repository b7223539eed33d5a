/*
 * A dialog that previews a picture as the LEDs of a sign before it is imported. The fit (the
 * sign's height with proportions kept, or the whole sign), the brightness threshold and the invert
 * box feed Opcoes. Each change reruns mostrar, which converts the picture into resultado and draws
 * it over the sign's room at passo pixels per LED.
 */
#include "editor/ui/UFrmImportarImagem.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

#include "panel/UDesenhoFolhaGlifos.h"
#include "panel/ui/UDialogos.h"
#include "panel/ui/UMensagem.h"

using namespace Qt::StringLiterals;

namespace {
// Example: 900 pixels over 96 columns gives 9 pixels per LED.
constexpr int larguraDaPrevia = 900; // pixels the sign's room takes in the preview
constexpr int larguraMaxima = 1200;   // and a picture wider than the room, at most
}

// passo is 900 divided by the columns, kept within 3..12. For 96 columns, 900/96 = 9. For 400
// columns, 2 becomes 3. For 0 columns, the divisor becomes 1 and 900 becomes 12.
TFrm_ImportarImagem::TFrm_ImportarImagem(const QImage &imagem, int linhas, int colunas, bool limitarColunas,
                                         QWidget *dono)
    : QDialog(dono), imagem(imagem), linhas(linhas), colunas(colunas), limitarColunas(limitarColunas),
      passo(std::clamp(larguraDaPrevia / std::max(colunas, 1), 3, 12))
{
    setObjectName(u"Frm_ImportarImagem"_s);
    setWindowTitle(TMensagem::TituloAplicacao() + u" - Importar Imagem"_s);
    auto *coluna = new QVBoxLayout(this);

    Lbl_Previa = new QLabel(this);
    Lbl_Previa->setObjectName(u"Lbl_Previa"_s);
    Lbl_Previa->setAlignment(Qt::AlignCenter);
    // Large enough for the whole room at passo pixels per LED, plus 2. For example, 96 columns at
    // 9 give 866 pixels.
    Lbl_Previa->setMinimumSize(colunas * passo + 2, linhas * passo + 2);
    coluna->addWidget(Lbl_Previa, 1);
    Lbl_Tamanho = new QLabel(this);
    Lbl_Tamanho->setObjectName(u"Lbl_Tamanho"_s);
    coluna->addWidget(Lbl_Tamanho);

    auto *tamanho = new QGroupBox(u"Tamanho"_s, this);
    tamanho->setObjectName(u"Grp_Tamanho"_s);
    auto *linhaTamanho = new QHBoxLayout(tamanho);
    Rbt_AlturaPainel = new QRadioButton(u"Altura do painel (mantém as proporções)"_s, tamanho);
    Rbt_AlturaPainel->setObjectName(u"Rbt_AlturaPainel"_s);
    Rbt_AlturaPainel->setChecked(true);
    Rbt_PainelInteiro = new QRadioButton(u"Painel inteiro"_s, tamanho);
    Rbt_PainelInteiro->setObjectName(u"Rbt_PainelInteiro"_s);
    linhaTamanho->addWidget(Rbt_AlturaPainel);
    linhaTamanho->addWidget(Rbt_PainelInteiro);
    linhaTamanho->addStretch();
    coluna->addWidget(tamanho);

    auto *linhaLimiar = new QHBoxLayout;
    auto *rotulo = new QLabel(u"Limiar"_s, this);
    rotulo->setObjectName(u"Lbl_TituloLimiar"_s);
    Sld_Limiar = new QSlider(Qt::Horizontal, this);
    Sld_Limiar->setObjectName(u"Sld_Limiar"_s);
    Sld_Limiar->setRange(1, 255);
    // The slider starts at the threshold LimiarDaImagem computes for this picture, within 1..255.
    Sld_Limiar->setValue(LimiarDaImagem(imagem));
    Sld_Limiar->setPageStep(16);
    Lbl_Limiar = new QLabel(u"255"_s, this);
    Lbl_Limiar->setObjectName(u"Lbl_Limiar"_s);
    // Sized for the widest value, "255", so the row does not shift as the number changes.
    Lbl_Limiar->setMinimumWidth(Lbl_Limiar->sizeHint().width());
    Chk_Inverter = new QCheckBox(u"Inverter"_s, this);
    Chk_Inverter->setObjectName(u"Chk_Inverter"_s);
    linhaLimiar->addWidget(rotulo);
    linhaLimiar->addWidget(Sld_Limiar, 1);
    linhaLimiar->addWidget(Lbl_Limiar);
    linhaLimiar->addSpacing(12);
    linhaLimiar->addWidget(Chk_Inverter);
    coluna->addLayout(linhaLimiar);

    const TBotoesDialogo botoes = BotoesDoDialogo(*this, u"Importar"_s, u"Btn_Importar"_s);
    Btn_Importar = botoes.Confirmar;
    Btn_Cancelar = botoes.Cancelar;
    coluna->addLayout(botoes.Linha);

    // The two fit buttons are exclusive, so switching either one toggles this one, and this single
    // connection covers both.
    connect(Rbt_AlturaPainel, &QRadioButton::toggled, this, [this] { mostrar(); });
    connect(Sld_Limiar, &QSlider::valueChanged, this, [this] { mostrar(); });
    connect(Chk_Inverter, &QCheckBox::toggled, this, [this] { mostrar(); });
    // The first preview is built before the dialog is shown.
    mostrar();
}

TOpcoesImagem TFrm_ImportarImagem::Opcoes() const
{
    TOpcoesImagem opcoes;
    // PainelInteiro only when that button is ticked; otherwise AlturaDoPainel.
    opcoes.Ajuste = Rbt_PainelInteiro->isChecked() ? TAjusteImagem::PainelInteiro : TAjusteImagem::AlturaDoPainel;
    opcoes.Limiar = Sld_Limiar->value();
    opcoes.Inverter = Chk_Inverter->isChecked();
    return opcoes;
}

// The room from the cursor as dark LEDs, the picture's LEDs over it from its top left.
void TFrm_ImportarImagem::mostrar()
{
    const TOpcoesImagem opcoes = Opcoes();
    const QSize tamanho = TamanhoEmLeds(imagem.size(), linhas, colunas, opcoes.Ajuste, limitarColunas);
    resultado = ImagemParaLeds(imagem, tamanho, opcoes);
    Lbl_Limiar->setText(QString::number(opcoes.Limiar));
    Lbl_Tamanho->setText(u"%1 colunas x %2 linhas de LEDs"_s.arg(tamanho.width()).arg(tamanho.height()));
    TGradeLeds sinal(linhas);
    // Spans max(colunas, picture width) columns. With a 96-column sign and a 150-LED-wide picture,
    // 150 columns are drawn; with a 40-wide picture, 96.
    for (int c = 1; c <= std::max(colunas, tamanho.width()); ++c)
        for (int l = 1; l <= linhas; ++l)
            sinal.Definir(l, c, resultado.Aceso(l, c));
    // A picture much wider than a sign that scrolls is shown narrower, whole.
    const QImage previa = ImagemDaGrade(sinal, passo);
    // For example, 600 columns at the minimum passo of 3 make an 1800-pixel image, which is scaled
    // down to 1200.
    Lbl_Previa->setPixmap(QPixmap::fromImage(previa.width() > larguraMaxima
                                                 ? previa.scaledToWidth(larguraMaxima, Qt::SmoothTransformation)
                                                 : previa));
}
