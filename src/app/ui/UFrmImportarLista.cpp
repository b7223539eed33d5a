/*
 * Previews an import of a destination list before anything changes. The dialog keeps a reference
 * to the import object. Whenever either box is toggled, it asks that object to plan the list again
 * and rebuilds the table, summary and buttons from the object's refusals and plans. Accepting only
 * closes the dialog, so the plan left in the import object is the one built for the boxes as last
 * shown.
 */
#include "app/ui/UFrmImportarLista.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "panel/ui/UMensagem.h"

using namespace Qt::StringLiterals;

TFrm_ImportarLista::TFrm_ImportarLista(TImportacaoLista &importacao, TListaDestinos lista, QWidget *dono)
    : QDialog(dono), importacao(importacao), lista(std::move(lista))
{
    setObjectName(u"Frm_ImportarLista"_s);
    setWindowTitle(TMensagem::TituloAplicacao() + u" - Importar Lista de Destinos"_s);
    resize(760, 420);
    auto *coluna = new QVBoxLayout(this);
    Lbl_Resumo = new QLabel(this);
    Lbl_Resumo->setObjectName(u"Lbl_Resumo"_s);
    coluna->addWidget(Lbl_Resumo);
    Tbl_Linhas = new QTableWidget(0, 5, this);
    Tbl_Linhas->setObjectName(u"Tbl_Linhas"_s);
    Tbl_Linhas->setHorizontalHeaderLabels({u"Linha"_s, u"Número"_s, u"Ação"_s, u"Motivo"_s, u"Textos"_s});
    Tbl_Linhas->horizontalHeader()->setStretchLastSection(true);
    Tbl_Linhas->verticalHeader()->hide();
    Tbl_Linhas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    coluna->addWidget(Tbl_Linhas, 1);
    Chk_Substituir = new QCheckBox(u"Substituir os números que o projeto já tem"_s, this);
    Chk_Substituir->setObjectName(u"Chk_Substituir"_s);
    coluna->addWidget(Chk_Substituir);
    Chk_SoRecusadas = new QCheckBox(u"Só recusadas"_s, this);
    Chk_SoRecusadas->setObjectName(u"Chk_SoRecusadas"_s);
    coluna->addWidget(Chk_SoRecusadas);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    Btn_Importar = new QPushButton(u"Importar"_s, this);
    Btn_Importar->setObjectName(u"Btn_Importar"_s);
    Btn_Cancelar = new QPushButton(u"Cancelar"_s, this);
    Btn_Cancelar->setObjectName(u"Btn_Cancelar"_s);
    botoes->addWidget(Btn_Importar);
    botoes->addWidget(Btn_Cancelar);
    coluna->addLayout(botoes);
    connect(Chk_Substituir, &QCheckBox::toggled, this, [this] { mostrar(); });
    connect(Chk_SoRecusadas, &QCheckBox::toggled, this, [this] { mostrar(); });
    connect(Btn_Importar, &QPushButton::clicked, this, &QDialog::accept);
    connect(Btn_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // The first plan is built here, before the dialog is shown, with both boxes unticked, so
    // Substituir starts off.
    mostrar();
}

void TFrm_ImportarLista::mostrar()
{
    // Every call plans the whole list again with the current replace choice. Everything shown
    // afterwards comes only from the result of this call.
    importacao.Preparar(lista, Chk_Substituir->isChecked());
    // A row count of zero drops every previous row and its items before the new rows go in.
    Tbl_Linhas->setRowCount(0);
    struct TEntrada {
        int Linha;
        QString Numero;
        QString Acao;
        QString Textos;
        QString Motivo;
        bool Recusada;
    };
    QList<TEntrada> entradas;
    for (const auto &r : importacao.Recusas())
        entradas.append({r.Linha, r.Numero, u"Recusada"_s, r.Textos, r.Motivo, true});
    // With "Só recusadas" ticked, the plans are left out entirely, so the table holds only
    // refusals.
    if (!Chk_SoRecusadas->isChecked())
        for (const auto &p : importacao.Planos())
            entradas.append({p.Linha, QString::number(p.Numero) + (p.Extra ? u" (extra)"_s : QString()),
                             p.Substitui ? u"Substitui"_s : u"Cria"_s, p.Resumo, QString(), false});
    // The refused rows first, each kind in the order of the file.
    std::stable_sort(entradas.begin(), entradas.end(), [](const TEntrada &a, const TEntrada &b) {
        return a.Recusada != b.Recusada ? a.Recusada : a.Linha < b.Linha;
    });
    for (const TEntrada &e : std::as_const(entradas)) {
        const int r = Tbl_Linhas->rowCount();
        Tbl_Linhas->insertRow(r);
        // The order follows the header (Linha, Número, Ação, Motivo, Textos), which differs from
        // the order of the struct's fields, so the mapping is made here.
        const QStringList campos{QString::number(e.Linha), e.Numero, e.Acao, e.Motivo, e.Textos};
        for (int c = 0; c < campos.size(); ++c) {
            auto *item = new QTableWidgetItem(campos.at(c));
            if (e.Recusada)
                item->setForeground(Qt::red);
            Tbl_Linhas->setItem(r, c, item);
        }
    }
    // Any refusal switches the summary to the refusal count, because nothing is imported while one
    // remains.
    Lbl_Resumo->setText(importacao.Recusas().isEmpty()
                            ? u"%1 linhas serão importadas."_s.arg(importacao.Planos().size())
                            : u"%1 linhas recusadas: corrija a lista; nada será importado."_s.arg(
                                  importacao.Recusas().size()));
    // The box stays enabled while it is ticked, so an operator can still untick it after a new
    // plan has no refusals left.
    Chk_SoRecusadas->setEnabled(!importacao.Recusas().isEmpty() || Chk_SoRecusadas->isChecked());
    Tbl_Linhas->resizeColumnsToContents();
    // Importar needs both no refusals and at least one plan, so an empty list can never be
    // accepted.
    Btn_Importar->setEnabled(importacao.Recusas().isEmpty() && !importacao.Planos().isEmpty());
}
