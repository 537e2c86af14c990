#pragma once
// Controls the purchasing windows lay out alike: a read-only box showing the name of what an id
// field holds, and the "..." button beside it that opens its search.

#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/format/Format.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/FieldWidth.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

inline QLineEdit *Caixa_de_Nome(vx::FormBuilder &linha, const QString &rotulo, const QString &nome, int largura)
{
    auto *e = linha.field<QLineEdit>(rotulo, nome);
    e->setReadOnly(true);
    e->setFixedWidth(largura);
    return e;
}

inline QToolButton *Botao_de_Procura(vx::FormBuilder &linha, const QString &nome, const QString &dica)
{
    auto *b = linha.add<QToolButton>(nome, nullptr, dica);
    b->setText(QStringLiteral("..."));
    return b;
}

// The product search restricted to non-productive material, with its grid: the product chosen,
// 0 when none.
inline qint64 Procurar_Produto_Improdutivo(QWidget *Dono)
{
    qint64 produto = 0;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmCE_Procura_Produto"), Dono,
        [](QWidget &janela) {
            janela.setProperty("Somente_Materiais_Improdutivos", true);
            janela.setProperty("Procura_Com_Grid", true);
        },
        [&](QWidget &janela) { produto = janela.property("ID_Produto_Selecionado").toLongLong(); });
    return produto;
}

// A register's row chosen in a search: its id (0 when nothing was chosen) and its description.
struct TEscolha_Compras {
    int ID = 0;
    QString Descricao;
};

// A search opened by name that leaves the chosen row's id and description in two properties.
inline TEscolha_Compras Procurar_Escolha_Compras(QWidget *Dono, const QString &Janela, const char *Propriedade_ID,
                                                 const char *Propriedade_Descricao)
{
    TEscolha_Compras escolha;
    vx::WindowRegistry::instance().open(Janela, Dono, {}, [&](QWidget &janela) {
        escolha.ID = janela.property(Propriedade_ID).toInt();
        escolha.Descricao = janela.property(Propriedade_Descricao).toString();
    });
    return escolha;
}

// The expense search of the purchasing item windows.
inline TEscolha_Compras Procurar_Despesa_Compras(QWidget *Dono)
{
    return Procurar_Escolha_Compras(Dono, QStringLiteral("TfrmProcura_Despesas"), "Despesa_Selecionada", "Descricao_Despesa");
}

// The cost-centre search of the purchasing item windows.
inline TEscolha_Compras Procurar_Centro_Custo_Compras(QWidget *Dono)
{
    return Procurar_Escolha_Compras(Dono, QStringLiteral("TfrmPG_Procura_Centro_Custo"), "ID_Centro_Custo_Selecionado",
                                    "Descricao_CC_Selecionado");
}

// The supplier search of the purchasing searches: the company's purchasing officer of
// non-productive material picks among suppliers of that material (type 4) alone, everybody
// else among types 2, 3 and 4 with 2 preselected. ID 0 when none was chosen.
struct TFornecedor_Escolhido {
    int ID = 0;
    QString Razao_Social;
};

inline TFornecedor_Escolhido Procurar_Fornecedor_Compras(QWidget *Dono)
{
    const int improdutivo = int(vx::strToIntDef(
        Select_Generico_Valor_SCO(QStringLiteral("Select ID_Resp_Compra_Improdutiva  From CO_Parametro  Where ID_Empresa = ")
                                  + vx::sqlNumber(frmMain->Empresa_Atual))
            .trimmed(),
        0));
    TFornecedor_Escolhido escolhido;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), Dono,
        [&](QWidget &j) {
            if (improdutivo > 0 && improdutivo == frmMain->Entidade_Atual) {
                j.setProperty("Vetor_ID_Tipo_Terceiro", QVariantList{4});
            } else {
                j.setProperty("Vetor_ID_Tipo_Terceiro", QVariantList{2, 3, 4});
                j.setProperty("ID_Tipo_Terceiro_Padrao", 2);
            }
        },
        [&](QWidget &j) {
            escolhido.ID = j.property("ID_Terceiro_Selecionado").toInt();
            escolhido.Razao_Social = j.property("Razao_Social_Terceiro_Selecionado").toString();
        });
    return escolhido;
}

// A group of two dates, "Inicial" and "Final" (edtInicial_<Sufixo>, edtFinal_<Sufixo>), of the
// purchasing searches' periods.
inline void Periodo_de_Datas(vx::FormBuilder &Form, const QString &Nome, const QString &Titulo, const QString &Sufixo,
                             vx::DBDateEdit *&Inicial, vx::DBDateEdit *&Final)
{
    auto linha = Form.group(Nome, Titulo).row();
    Inicial = linha.field(QStringLiteral("Inicial"), QStringLiteral("edtInicial_") + Sufixo, new vx::DBDateEdit);
    Final = linha.field(QStringLiteral("Final"), QStringLiteral("edtFinal_") + Sufixo, new vx::DBDateEdit);
    for (vx::DBDateEdit *d : {Inicial, Final})
        vx::fixWidthToDigits(d, 12);
    linha.stretch();
}

// The conditions of a period on a date column, each only when its date is given: from the
// start day, to the last second of the end day.
inline QString Condicoes_Periodo(const QString &Coluna, const vx::DBDateEdit *Inicial, const vx::DBDateEdit *Final)
{
    QString s;
    if (!Inicial->isEmpty())
        s += QStringLiteral(" and ") + Coluna + QStringLiteral(" >= ") + vx::sqlDate(Inicial->date());
    if (!Final->isEmpty())
        s += QStringLiteral(" and ") + Coluna + QStringLiteral(" <= ") + vx::sqlPeriodEnd(Final->date());
    return s;
}

// A whole-number criterion of the purchasing searches (format "#0", nine digits wide).
inline vx::DBCalcEdit *Caixa_de_Numero(vx::FormBuilder &Form, const QString &Rotulo, const QString &Nome)
{
    auto *e = Form.field(Rotulo, Nome, new vx::DBCalcEdit);
    e->setDisplayFormat(QStringLiteral("#0"));
    vx::fixWidthToDigits(e, 9);
    return e;
}

// The whole number typed in a number edit; 0 when empty.
inline qint64 Numero_Digitado(const vx::DBCalcEdit *Caixa)
{
    return Caixa->isEmpty() ? 0 : qint64(Caixa->value().toDouble());
}

// Shows or hides a control together with its caption label.
inline void Exibir_com_Rotulo(QWidget *Controle, bool Visivel)
{
    Controle->setVisible(Visivel);
    if (QLabel *rotulo = vx::captionLabel(Controle))
        rotulo->setVisible(Visivel);
}
