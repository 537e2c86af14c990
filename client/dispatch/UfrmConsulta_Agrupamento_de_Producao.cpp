/*
 * Looks up the balances of the production grouping for one product group and thickness range,
 * without changing them. The constructor builds the criteria and the grid; btnFiltrarClick turns
 * the criteria into SQL clauses behind the sentence shared with TfrmAgrupamento_de_Producao and
 * reloads the dataset behind the grid. Until the first filter that dataset is bound but not open,
 * so the sort and double-click handlers test that it is active. The chosen quality travels in
 * ID_de_Qualidade, not in a control. A double click opens the sales order once a query has
 * confirmed that the user may see it.
 */
#include "client/dispatch/UfrmConsulta_Agrupamento_de_Producao.h"

#include "client/dispatch/UfrmAgrupamento_de_Producao.h"
#include "client/dispatch/UfrmProcura_Agrupamento_de_Producao.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "domain/Codes.h"
#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/ListBoxes.h"
#include "platform/widgets/WindowRegistry.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

TfrmConsulta_Agrupamento_de_Producao::TfrmConsulta_Agrupamento_de_Producao(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmConsulta_Agrupamento_de_Producao"));
    setWindowTitle(QStringLiteral("Consulta Agrupamento Producao"));
    resize(1100, 620);
    Abrir_Tabela(cdsCE_Grupo_Produto, QStringLiteral("SCE"), QStringLiteral("dspCE_Grupo_Produto"),
                 QStringLiteral("Select ID_Grupo_Produto, Descricao_Grupo_Produto From CE_Grupo_Produto Order By Descricao_Grupo_Produto"));
    // Bound without a statement: the grid has its source at once, but no rows are fetched until
    // btnFiltrarClick supplies the SQL.
    cdsAgrupamento_de_Producao.bind(frmMain->Conexao(), QStringLiteral("SPR"), QStringLiteral("dspAgrupamento_de_Producao"));
    dsAgrupamento_de_Producao.setDataSet(&cdsAgrupamento_de_Producao);
    dsAgrupamento_de_Producao.setAutoEdit(false);

    vx::FormBuilder form(this);
    auto criterios = form.row();
    auto esquerda = criterios.group(QStringLiteral("gbCriterios"), QStringLiteral("Critérios"));
    auto grupo = esquerda.row();
    dblkpGrupo_Produto = grupo.field(QStringLiteral("Grupo do Produto"), QStringLiteral("dblkpGrupo_Produto"),
                                     vx::listLookup(cdsCE_Grupo_Produto, QStringLiteral("ID_Grupo_Produto"), QStringLiteral("Descricao_Grupo_Produto")));
    grupo.stretch();
    auto espessura = esquerda.row();
    edtEspessura_Inicial = espessura.field(QStringLiteral("Espessura"), QStringLiteral("edtEspessura_Inicial"), Medida_Agrupamento(QStringLiteral("####00.00")));
    edtEspessura_Final = espessura.field(QStringLiteral("até"), QStringLiteral("edtEspessura_Final"), Medida_Agrupamento(QStringLiteral("####00.00")));
    espessura.stretch();
    auto largura = esquerda.row();
    edtLargura_Inicial = largura.field(QStringLiteral("Largura"), QStringLiteral("edtLargura_Inicial"), Medida_Agrupamento(QStringLiteral("####0.00")));
    edtLargura_Final = largura.field(QStringLiteral("até"), QStringLiteral("edtLargura_Final"), Medida_Agrupamento(QStringLiteral("####0.00")));
    largura.stretch();
    auto qualidade = esquerda.row();
    edtQualidade = qualidade.field<QLineEdit>(QStringLiteral("Qualidade"), QStringLiteral("edtQualidade"));
    // The text is a description for the user; the filter reads ID_de_Qualidade, so typing here
    // would change nothing in the search.
    edtQualidade->setReadOnly(true);
    btnQualidade = qualidade.add(QStringLiteral("btnQualidade"), new QToolButton, QStringLiteral("Procurar Qualidade"));
    btnQualidade->setText(QStringLiteral("..."));
    vx::onClick(btnQualidade, [this] { btnQualidadeClick(); });
    qualidade.stretch();
    auto botoes = esquerda.row();
    botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });
    botoes.stretch();

    auto subgrupos = criterios.group(QStringLiteral("gbSubGrupo_Produto"), QStringLiteral("SubGrupos do Produto"));
    chkMarcar_Todos = subgrupos.add(QStringLiteral("chkMarcar_Todos"), new QCheckBox(QStringLiteral("Marcar/Desmarcar Todos")));
    chkMarcar_Todos->setChecked(true);
    // The box is checked before this connection is made, so the slot cannot run while
    // chklbSubGrupo_Produto is still null. Keep that order if the controls are moved.
    QObject::connect(chkMarcar_Todos, &QCheckBox::toggled, this, [this] {
        for (int i = 0; i < chklbSubGrupo_Produto->lineCount(); ++i)
            chklbSubGrupo_Produto->setChecked(i, chkMarcar_Todos->isChecked());
    });
    chklbSubGrupo_Produto = subgrupos.add(QStringLiteral("chklbSubGrupo_Produto"), new vx::ParallelListBox, QStringLiteral("SubGrupos do Produto"));
    chklbSubGrupo_Produto->setCheckable(true);
    Carregar_SubGrupos_Agrupamento(cdsCE_SubGrupo_Produto, *chklbSubGrupo_Produto);
    criterios.stretch();

    grdAgrupamento = form.add(QStringLiteral("grdAgrupamento"), new vx::DBGrid(&dsAgrupamento_de_Producao), QStringLiteral("Agrupamento de Produção"));
    grdAgrupamento->setReadOnly(true);
    grdAgrupamento->setConfirmDelete(false);
    grdAgrupamento->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdAgrupamento->setColumns(Colunas_Agrupamento({
        {"ID_Pedido_Venda", "P.V.", "000000"},
        {"ID_Pedido_Venda_Item", "Item", "00"},
        {"Descricao_Material_PV", "Descrição do Material Vendido", ""},
        {"Quantidade_Pendente", "Qtde.Pend.", "0.000"},
        {"Qtde_Pecas_Item_PV", "Qtde Peças", ""},
        {"Situacao_PV_Item_Entrega", "Situação", ""},
    }));
    grdAgrupamento->onTitleClick = [this](vx::Field *f) { grdAgrupamentoTitleClick(f); };
    grdAgrupamento->onDoubleClick = [this] { vx::guarded([this] { grdAgrupamentoDblClick(); }); };
}

void TfrmConsulta_Agrupamento_de_Producao::btnQualidadeClick()
{
    // The earlier choice is dropped before the picker opens, so leaving it without choosing also
    // removes the quality from the next filter.
    ID_de_Qualidade = 0;
    edtQualidade->clear();
    QString descricao;
    if (Procurar_Qualidade_Agrupamento(ID_de_Qualidade, descricao))
        edtQualidade->setText(descricao);
}

void TfrmConsulta_Agrupamento_de_Producao::btnFiltrarClick()
{
    // Both compulsory criteria are tested before the dataset is closed, so a refused filter leaves
    // the previous list in the grid.
    const vx::Value grupo = dblkpGrupo_Produto->keyValue();
    if (grupo.isNull()) {
        vx::information(QStringLiteral("Favor Informar o Grupo do Produto!"));
        return;
    }
    // An empty clause means the range is not complete. For the thickness that stops the search;
    // for the width below the empty text simply adds no condition.
    const QString espessura = Clausula_Faixa_Agrupamento(QStringLiteral("P.Espessura"), *edtEspessura_Inicial, *edtEspessura_Final);
    if (espessura.isEmpty()) {
        vx::information(QStringLiteral("Favor Informar a Espessura Inicial e Final!"));
        return;
    }
    // The shared sentence ends at its filter clauses, so each part can be appended as another "
    // and ..." condition: group 4 adds " and TP.ID_Grupo_Produto = 4". No order clause is added;
    // sorting is left to the column titles.
    QString sql = Sentenca_Agrupamento_de_Producao(frmMain->Empresa_Atual) + espessura
                  + Clausula_Faixa_Agrupamento(QStringLiteral("P.Largura"), *edtLargura_Inicial, *edtLargura_Final)
                  + QStringLiteral(" and TP.ID_Grupo_Produto = ") + vx::sqlNumber(grupo.toInt())
                  + Clausula_SubGrupos_Agrupamento(*chklbSubGrupo_Produto);
    // Zero stands for no quality chosen and leaves the qualities unrestricted.
    if (ID_de_Qualidade > 0)
        sql += QStringLiteral(" and P.ID_Qualidade_Material = ") + vx::sqlNumber(ID_de_Qualidade);
    cdsAgrupamento_de_Producao.close();
    Abrir_Tabela(cdsAgrupamento_de_Producao, QStringLiteral("SPR"), QStringLiteral("dspAgrupamento_de_Producao"), sql);
    cdsAgrupamento_de_Producao.fieldByName(QStringLiteral("Quantidade_Pendente"))->setDisplayFormat(QStringLiteral("0.000"));
}

void TfrmConsulta_Agrupamento_de_Producao::grdAgrupamentoTitleClick(vx::Field *Campo)
{
    // Sorts the rows already loaded by the clicked column, without a new query, and goes back to
    // the first one. Calculated fields, a missing field and a list not yet filtered are passed
    // over.
    if (!Campo || Campo->isCalculated() || !cdsAgrupamento_de_Producao.active())
        return;
    cdsAgrupamento_de_Producao.setIndexFieldNames(Campo->fieldName());
    cdsAgrupamento_de_Producao.first();
}

void TfrmConsulta_Agrupamento_de_Producao::grdAgrupamentoDblClick()
{
    if (!cdsAgrupamento_de_Producao.active() || cdsAgrupamento_de_Producao.isEmpty())
        return;
    const int pedido = int(cdsAgrupamento_de_Producao.fieldByName(QStringLiteral("ID_Pedido_Venda"))->asInteger());
    QString restricao;
    if (frmMain->ID_Representante_Atual > 0) {
        restricao = QStringLiteral(" and ID_Representante = ") + vx::sqlNumber(frmMain->ID_Representante_Atual);
    } else if (const QString vinculados = frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.trimmed(); !vinculados.isEmpty()) {
        // A linked list that does not parse as numbers ends the double click here. Going on
        // without the clause would open orders of every representative.
        const std::optional<QString> lista = vx::sqlNumberList(vinculados);
        if (!lista || lista->isEmpty())
            return;
        restricao = QStringLiteral(" and ID_Representante in (") + *lista + QStringLiteral(")");
    } else if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Todos_os_Representantes, false)) {
        return;
    }
    // The order number comes back only if the order also meets the restriction; an empty reply
    // means the window is not opened, and no message is shown.
    if (Select_Generico_Valor_SPR(QStringLiteral("Select ID_Pedido_Venda From VD_Pedido Where ID_Pedido_Venda = ") + vx::sqlNumber(pedido)
                                  + restricao)
            .trimmed()
            .isEmpty())
        return;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Pedido_Venda"), this,
                                        [&](QWidget &janela) { janela.setProperty("ID_Pedido_Venda_Inicial", pedido); });
}

void registerWindows_UfrmConsulta_Agrupamento_de_Producao()
{
    vx::registerWindow<TfrmConsulta_Agrupamento_de_Producao>(QStringLiteral("TfrmConsulta_Agrupamento_de_Producao"));
}
