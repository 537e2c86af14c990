/*
 * Asks for the filters of a profitability report, queries the monthly billing costs with them and
 * shows the result in a preview. One dialog class serves three variants, and variante_ decides
 * which controls exist, which select Sentenca builds and which report btnImprimirClick creates. On
 * printing, the controls are checked first, then Condicoes turns them into conditions that
 * Sentenca places in the select, and the fetched rows are handed to the report as a cloned cursor.
 * Controls made for one variant only must not be used in the others without a check.
 */
#include "client/management/UfrmCU_Lucratividade.h"

#include "client/management/Periodo_Empresas.h"
#include "client/management/UrptCU_Lucratividade.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/ListBoxes.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

// Builds the controls and fills the check lists from the server, so frmMain and its connection
// must exist before the window is created. The variant is fixed here and doesn't change during the
// window's life.
TfrmCU_Lucratividade::TfrmCU_Lucratividade(Variante variante, QWidget *owner) : QDialog(owner), variante_(variante)
{
    const bool cliente = variante == Variante::Cliente;
    switch (variante) {
    case Variante::Cliente:
        setObjectName(QStringLiteral("frmCU_Lucratividade_Cliente"));
        setWindowTitle(QStringLiteral("Lucratividade Cliente"));
        break;
    case Variante::Lote:
        setObjectName(QStringLiteral("frmCU_Lucratividade_Cliente_Lote"));
        setWindowTitle(QStringLiteral("Lucratividade por Cliente e Lote"));
        break;
    case Variante::Codigo_Material_Cliente:
        setObjectName(QStringLiteral("frmCU_Lucratividade_Cliente_Codigo_Material_Cliente"));
        setWindowTitle(QStringLiteral("Lucratividade por Cliente e Codigo Material do Cliente"));
        break;
    }
    vx::FormBuilder form(this);
    auto terceiro = form.group(QStringLiteral("gbTerceiro"), QStringLiteral("Terceiro")).row();
    edtTerceiro = terceiro.add(QStringLiteral("edtTerceiro"), new QLineEdit);
    edtTerceiro->setReadOnly(true);
    edtTerceiro->setMinimumWidth(320);
    terceiro.button(cliente ? QStringLiteral("Button1") : QStringLiteral("btnProcura_Terceiro"), QStringLiteral("..."),
                    [this] { btnProcura_TerceiroClick(); })
        ->setFixedWidth(32);
    terceiro.stretch();
    // Also sets the date and company members of this window, which Condicoes reads later. The row
    // comes back open so that the process box of the lot variant can stand beside the company
    // boxes, hence the stretch only after it.
    auto empresas = Criar_Periodo_Empresas(form, *this);
    if (variante == Variante::Lote)
        cbDetalhar_Processo = empresas.add(QStringLiteral("cbDetalhar_Processo"), new QCheckBox(QStringLiteral("Detalhar Processos")));
    empresas.stretch();
    auto listas = form.row();
    auto grupos = listas.group(QStringLiteral("gbGrupo_Produto_Tipo_Operacao"), QStringLiteral("Grupo Produto e Tipo de Operação"));
    cbVenda = grupos.add(QStringLiteral("cbVenda"), new QCheckBox(kOperacao_Venda));
    cbServicos_de_Beneficiamento = grupos.add(QStringLiteral("cbServicos_de_Beneficiamento"), new QCheckBox(kOperacao_Beneficiamento));
    // Both types start ticked, so Condicoes adds no condition on the operation type until the user
    // unticks one.
    for (QCheckBox *tipo : {cbVenda, cbServicos_de_Beneficiamento}) {
        tipo->setChecked(true);
        tipo->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed); // the box as wide as its caption
    }
    RxChkLBCE_Grupo_Produto = grupos.add(QStringLiteral("RxChkLBCE_Grupo_Produto"), new vx::ParallelListBox(1));
    RxChkLBCE_Grupo_Produto->setCheckable(true);
    // Only the customer variant has the list of representative groups. Elsewhere its pointer has
    // to be null, as btnImprimirClick tests it to know whether a choice is required.
    if (cliente) {
        auto representantes = listas.group(QStringLiteral("gbRepresentante_Grupo"), QStringLiteral("Grupo dos Representantes"));
        RxChkLBPG_Representante_Grupo = representantes.add(QStringLiteral("RxChkLBPG_Representante_Grupo"), new vx::ParallelListBox(1));
        RxChkLBPG_Representante_Grupo->setCheckable(true);
    }
    auto botoes = form.row();
    botoes.stretch();
    btnImprimir = botoes.button(QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"), [this] { btnImprimirClick(); });

    // Only bound here; the select depends on the filters, so it is built and opened at each print.
    cdsCU_Mensal_Faturamento.bind(frmMain->Conexao(), QStringLiteral("SCT"), QStringLiteral("dspCU_Mensal_Faturamento"));
    // The description must come first and the identifier second, the order in which
    // Preencher_Lista reads the columns. Group 7 is left out of the list, and since the report
    // keeps only ticked groups, its rows can't appear in any variant.
    Abrir_Tabela(cdsCE_Grupo_Produto, QStringLiteral("SCE"), QStringLiteral("dspCE_Grupo_Produto"),
                 QStringLiteral("Select Descricao_Grupo_Produto, ID_Grupo_Produto From CE_Grupo_Produto Where ID_Grupo_Produto <> 7 "
                                "Order By Descricao_Grupo_Produto"));
    Preencher_Lista(cdsCE_Grupo_Produto, RxChkLBCE_Grupo_Produto);
    if (cliente) {
        Abrir_Tabela(cdsPG_Representante_Grupo, QStringLiteral("Geral"), QStringLiteral("dspPG_Representante_Grupo"),
                     QStringLiteral("Select Descricao_Representante_Grupo, ID_Representante_Grupo From PG_Representante_Grupo "
                                    "Order By Descricao_Representante_Grupo"));
        Preencher_Lista(cdsPG_Representante_Grupo, RxChkLBPG_Representante_Grupo);
    }
}

void TfrmCU_Lucratividade::btnProcura_TerceiroClick()
{
    int escolhido = 0;
    QString nome;
    // The first callback sets up the search window and the second takes its result. Both results
    // land in locals captured by reference and are read right after the call, so open must not
    // return before the search has closed.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this,
        [](QWidget &j) {
            j.setProperty("Vetor_ID_Tipo_Terceiro", QVariantList{2, 3, 4, 1});
            j.setProperty("Obrigatorio_Filtro_Por_CNPJ", false);
        },
        [&](QWidget &j) {
            escolhido = j.property("ID_Terceiro_Selecionado").toInt();
            nome = j.property("Razao_Social_Terceiro_Selecionado").toString();
        });
    // A search closed without a choice clears the filter.
    ID_Terceiro_Filtro = escolhido > 0 ? escolhido : 0;
    // Name and identifier change together, so the box shows the customer the query filters by, and
    // an empty box means all customers.
    edtTerceiro->setText(escolhido > 0 ? nome : QString());
}

// Returns the conditions common to the three selects, each starting with " and ", so they must
// follow an existing condition such as "Where 1 = 1". They refer to the aliases N, TP, T and A,
// which Sentenca's joins must keep. Final_do_Dia counts the last date up to 23:59:59 instead of
// comparing with the bare date; Sentenca passes true.
QString TfrmCU_Lucratividade::Condicoes(bool Final_do_Dia) const
{
    QString c = QStringLiteral(" and N.Data_Emissao_NF_Fat >= ") + vx::sqlDate(edtData_Inicial->date())
                + QStringLiteral(" and N.Data_Emissao_NF_Fat <= ")
                + (Final_do_Dia ? vx::sqlPeriodEnd(edtData_Final->date()) : vx::sqlDate(edtData_Final->date()))
                + QStringLiteral(" and TP.ID_Grupo_Produto In (") + Marcados(RxChkLBCE_Grupo_Produto) + QStringLiteral(")");
    if (ID_Terceiro_Filtro > 0)
        c += QStringLiteral(" and T.ID_Terceiro = ") + vx::sqlNumber(ID_Terceiro_Filtro);
    // The current company is read when the select is built, not when the window opens. With "Todas
    // Filiais" the subselect takes the companies of its group: if company 3 belongs to group 1,
    // every company with ID_Empresa_Grupo 1 counts. "Todas Empresas" takes those marked available,
    // whatever their group.
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    if (cbTodas_Filiais->isChecked())
        c += QStringLiteral(" and A.ID_Empresa In (Select G.ID_Empresa From PG_Empresa G, PG_Empresa EA Where EA.ID_Empresa = ") + empresa
             + QStringLiteral(" and G.ID_Empresa_Grupo = EA.ID_Empresa_Grupo)");
    else if (cbTodas_Empresas->isChecked())
        c += QStringLiteral(" and A.ID_Empresa In (Select G.ID_Empresa From PG_Empresa G Where G.Empresa_Disponivel = 'S')");
    else
        c += QStringLiteral(" and A.ID_Empresa = ") + empresa;
    // The boxes exclude types rather than select them: an unticked box removes its own type, and a
    // type with no box, such as kOperacao_Troca, passes either way. The pattern has no wildcard,
    // so only the whole text matches; "Venda" doesn't remove the processing services, whose name
    // also starts with that word.
    if (!cbVenda->isChecked())
        c += QStringLiteral(" and A.Tipo_de_Operacao not like ") + vx::sqlText(kOperacao_Venda);
    if (!cbServicos_de_Beneficiamento->isChecked())
        c += QStringLiteral(" and A.Tipo_de_Operacao not like ") + vx::sqlText(kOperacao_Beneficiamento);
    return c;
}

// Builds the whole select of the variant from shared joins, the shared conditions and its own
// columns. The shared joins are inner ones, so a cost row without its invoice item, customer,
// company, lot or product type is missing from all three reports.
QString TfrmCU_Lucratividade::Sentenca() const
{
    // The cost row A, its invoice N and item I, the customer T, the company E, the lot L with its
    // product P and product type TP.
    const QString origem =
        QStringLiteral(" From CU_Mensal_Faturamento A Inner Join FA_Nota_Fiscal N On N.ID_Serie = A.ID_Serie and N.ID_Nota_Fiscal = A.ID_Nota_Fiscal"
                       " Inner Join FA_Nota_Fiscal_Item I On I.ID_Serie = A.ID_Serie and I.ID_Nota_Fiscal = A.ID_Nota_Fiscal"
                       " and I.ID_Nota_Fiscal_Item = A.ID_Nota_Fiscal_Item"
                       " Inner Join PG_Terceiro T On T.ID_Terceiro = N.ID_Terceiro Inner Join PG_Empresa E On E.ID_Empresa = A.ID_Empresa"
                       " Inner Join CE_Lote L On L.ID_Empresa = A.ID_Empresa and L.Serie_Lote = A.Serie_Lote and L.ID_Lote = A.ID_Lote"
                       " Inner Join CE_Produto P On P.ID_Produto = L.ID_Produto Inner Join CE_Tipo_Produto TP On TP.ID_Tipo_Produto = P.ID_Tipo_Produto");
    // The seven costs times the quantity and the net sale, summed under the unit-cost names.
    const QString somas = QStringLiteral(
        ", Sum(IsNull(A.Custo_Unit_Aquisicao, 0) * IsNull(A.Quantidade_Item_Fat, 0)) as Custo_Unit_Aquisicao"
        ", Sum(IsNull(A.Custo_Unit_Processos_Externos, 0) * IsNull(A.Quantidade_Item_Fat, 0)) as Custo_Unit_Processos_Externos"
        ", Sum(IsNull(A.Custo_Unit_Processos_Internos, 0) * IsNull(A.Quantidade_Item_Fat, 0)) as Custo_Unit_Processos_Internos"
        ", Sum(IsNull(A.Custo_Unit_Embalagem, 0) * IsNull(A.Quantidade_Item_Fat, 0)) as Custo_Unit_Embalagem"
        ", Sum(IsNull(A.Custo_Unit_Transporte, 0) * IsNull(A.Quantidade_Item_Fat, 0)) as Custo_Unit_Transporte"
        ", Sum(IsNull(A.Custo_Unit_Comissao_Vendas, 0) * IsNull(A.Quantidade_Item_Fat, 0)) as Custo_Unit_Comissao_Vendas"
        ", Sum(IsNull(A.Custo_Unit_Outras_Despesas, 0) * IsNull(A.Quantidade_Item_Fat, 0)) as Custo_Unit_Outras_Despesas"
        ", Sum(IsNull(I.Valor_Item_Fat, 0) - IsNull(I.ICMS_Valor_Item_Fat, 0)) as Valor_Unit_Liquido_Venda");
    // The cost columns have the same names in every select but not the same meaning. The two
    // grouped selects return totals: 100 pieces at 2.50 and 50 at 3.00 give 400 in
    // Custo_Unit_Aquisicao. The lot select returns the cost of one piece. A report has to know
    // which kind it receives before it multiplies by the quantity.
    switch (variante_) {
    // The inner join to the representative leaves out invoices that have none, and the group
    // filter needs it to reach ID_Representante_Grupo.
    case Variante::Cliente:
        // The whole last day counts, as in the other two reports.
        return QStringLiteral("Select A.Tipo_de_Operacao, A.ID_Empresa, E.Nome_Fantasia_Empresa, T.Nome_Fantasia, T.ID_Terceiro, "
                              "Sum(IsNull(A.Quantidade_Item_Fat, 0)) as Quantidade_Item_Fat")
               + somas + origem
               + QStringLiteral(" Inner Join PG_Representante R On R.ID_Representante = N.ID_Representante Where 1 = 1")
               + Condicoes(true) + QStringLiteral(" and R.ID_Representante_Grupo In (") + Marcados(RxChkLBPG_Representante_Grupo)
               + QStringLiteral(") Group By A.Tipo_de_Operacao, A.ID_Empresa, E.Nome_Fantasia_Empresa, T.Nome_Fantasia, T.ID_Terceiro"
                                " Order By A.Tipo_de_Operacao, A.ID_Empresa, E.Nome_Fantasia_Empresa, T.Nome_Fantasia, T.ID_Terceiro");
    // The order item is left joined, so an invoice item without one still counts. Its null code
    // and description become '', which puts such items of the same customer, company and operation
    // type in one group. The IsNull expressions are repeated in Group By because the server
    // requires selected columns to be grouped in the same form.
    case Variante::Codigo_Material_Cliente:
        return QStringLiteral("Select A.ID_Empresa, A.Tipo_de_Operacao, E.Nome_Fantasia_Empresa, T.Nome_Fantasia, T.ID_Terceiro, "
                              "IsNull(PV.Codigo_Material_no_Cliente, '') as Codigo_Material_no_Cliente, "
                              "IsNull(PV.Descricao_Material_PV, '') as Descricao_Material_PV, "
                              "Sum(IsNull(A.Quantidade_Item_Fat, 0)) as Quantidade_Item_Fat")
               + somas + origem
               + QStringLiteral(" Left Join VD_Pedido_Item PV On PV.ID_Pedido_Venda = I.ID_Pedido_Venda and PV.ID_Pedido_Venda_Item = "
                                "I.ID_Pedido_Venda_Item Where 1 = 1")
               + Condicoes(true)
               + QStringLiteral(" Group By A.ID_Empresa, A.Tipo_de_Operacao, E.Nome_Fantasia_Empresa, T.Nome_Fantasia, T.ID_Terceiro, "
                                "IsNull(PV.Codigo_Material_no_Cliente, ''), IsNull(PV.Descricao_Material_PV, '')"
                                " Order By A.ID_Empresa, A.Tipo_de_Operacao, E.Nome_Fantasia_Empresa, T.Nome_Fantasia, T.ID_Terceiro, "
                                "IsNull(PV.Codigo_Material_no_Cliente, ''), IsNull(PV.Descricao_Material_PV, '')");
    // Leaves the switch for the return after it, which also gives the function a result on every
    // path.
    case Variante::Lote:
        break;
    }
    // One row per cost row, without sums. Numbers are padded with zeros for display: invoice 1234,
    // item 3 gives "001234/03", and lot 52 of series A gives "A000052". The net sale is divided by
    // the quantity to match the unit costs: (1000 - 180) / 100 gives 8.20. NullIf turns a zero
    // quantity into null, so the result is 0 instead of a division error. IL is the lot named on
    // the invoice item, joined apart from the cost row's lot L and left joined so that a missing
    // one only blanks the description.
    return QStringLiteral("Select Right('000000' + Cast(A.ID_Nota_Fiscal as varchar(10)), 6) + '/' + "
                          "Right('00' + Cast(A.ID_Nota_Fiscal_Item as varchar(10)), 2) as Nota_Fiscal, "
                          "RTrim(IsNull(I.Serie_Lote_Item_Fat, '')) + Right('000000' + Cast(I.ID_Lote_Item_Fat as varchar(10)), 6) as Numero_do_Lote, "
                          "A.ID_Empresa, E.Nome_Fantasia_Empresa, A.ID_Serie, A.ID_Nota_Fiscal, A.ID_Nota_Fiscal_Item, A.Tipo_de_Operacao, "
                          "IsNull(A.Custo_Unit_Aquisicao, 0) as Custo_Unit_Aquisicao, "
                          "IsNull(A.Custo_Unit_Processos_Externos, 0) as Custo_Unit_Processos_Externos, "
                          "IsNull(A.Custo_Unit_Processos_Internos, 0) as Custo_Unit_Processos_Internos, "
                          "IsNull(A.Custo_Unit_Embalagem, 0) as Custo_Unit_Embalagem, IsNull(A.Custo_Unit_Transporte, 0) as Custo_Unit_Transporte, "
                          "IsNull(A.Custo_Unit_Comissao_Vendas, 0) as Custo_Unit_Comissao_Vendas, "
                          "IsNull(A.Custo_Unit_Outras_Despesas, 0) as Custo_Unit_Outras_Despesas")
           + QStringLiteral(", IsNull(A.Quantidade_Item_Fat, 0) as Quantidade_Item_Fat, T.ID_Terceiro, T.Nome_Fantasia, "
                            "I.Serie_Lote_Item_Fat as Serie_Lote, I.ID_Lote_Item_Fat as ID_Lote, IL.Descricao_Lote, "
                            "IsNull((IsNull(I.Valor_Item_Fat, 0) - IsNull(I.ICMS_Valor_Item_Fat, 0)) / NullIf(A.Quantidade_Item_Fat, 0), 0) "
                            "as Valor_Unit_Liquido_Venda")
           + origem
           + QStringLiteral(" Left Join CE_Lote IL On IL.ID_Empresa = A.ID_Empresa and IL.Serie_Lote = I.Serie_Lote_Item_Fat and IL.ID_Lote = "
                            "I.ID_Lote_Item_Fat Where 1 = 1")
           + Condicoes(true)
           + QStringLiteral(" Order By A.ID_Empresa, T.Nome_Fantasia, T.ID_Terceiro, I.Serie_Lote_Item_Fat, I.ID_Lote_Item_Fat");
}

// Checks the filters in turn, stopping at the first one missing, so that the server is asked only
// with a complete set; then fetches the rows and previews the report.
void TfrmCU_Lucratividade::btnImprimirClick()
{
    if (!Datas_Informadas(edtData_Inicial, edtData_Final))
        return;
    if (!cbVenda->isChecked() && !cbServicos_de_Beneficiamento->isChecked()) {
        vx::information(QStringLiteral("Obrigatório informar pelo menos um Tipo de Operação"));
        return;
    }
    // An empty choice would leave the In list of Condicoes without a group to match.
    if (RxChkLBCE_Grupo_Produto->checkedHidden().isEmpty()) {
        vx::information(QStringLiteral("É necessário escolher pelo menos um Grupo de Produto!"));
        return;
    }
    // The pointer is tested first because the list exists only in the customer variant.
    if (RxChkLBPG_Representante_Grupo && RxChkLBPG_Representante_Grupo->checkedHidden().isEmpty()) {
        vx::information(QStringLiteral("É necessário escolher pelo menos um Grupo de Representantes!"));
        return;
    }
    {
        // The waiting message lives only inside this block, so it is gone before the empty-result
        // message or the preview appears.
        Mensagem_Aguarde aguarde;
        Reabrir_Tabela(cdsCU_Mensal_Faturamento, Sentenca());
    }
    if (cdsCU_Mensal_Faturamento.isEmpty()) {
        vx::information(QStringLiteral("Não existem registros a serem impressos com os parâmetros selecionados"));
        return;
    }
    // The report belongs to this handler and is destroyed when it ends, so nothing may use it
    // after Visualizar returns. It is held by its base type, as the steps after the switch are the
    // same for every variant.
    std::unique_ptr<TrptCU_Lucratividade> relatorio;
    switch (variante_) {
    case Variante::Cliente:
        relatorio = std::make_unique<TrptCU_Lucratividade_Cliente>(this);
        break;
    case Variante::Lote: {
        auto lote = std::make_unique<TrptCU_Lucratividade_Cliente_Lote>(this);
        // Set through the derived pointer, before the move leaves lote empty. The box exists only
        // in this variant, so it may be read only in this case.
        lote->Detalhar_Impressao_Processo = cbDetalhar_Processo->isChecked();
        relatorio = std::move(lote);
        break;
    }
    case Variante::Codigo_Material_Cliente:
        relatorio = std::make_unique<TrptCU_Lucratividade_Cliente_Codigo_Material_Cliente>(this);
        break;
    }
    // The report walks its own cursor over the rows already fetched, so the select isn't run a
    // second time. Rows and period have to be in place before Visualizar.
    relatorio->cdsCUrpt_Mensal_Faturamento.cloneCursor(cdsCU_Mensal_Faturamento, true, false);
    relatorio->Periodo = QStringLiteral("Período: ") + edtData_Inicial->date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" até ")
                         + edtData_Final->date().toString(QStringLiteral("dd/MM/yyyy"));
    relatorio->Visualizar();
}

// Must run before one of these windows is opened by name. The texts are the keys of the window
// registry, so changing one means changing every caller that opens the window by it.
void registerWindows_UfrmCU_Lucratividade()
{
    vx::registerWindow<TfrmCU_Lucratividade_Cliente>(QStringLiteral("TfrmCU_Lucratividade_Cliente"));
    vx::registerWindow<TfrmCU_Lucratividade_Cliente_Lote>(QStringLiteral("TfrmCU_Lucratividade_Cliente_Lote"));
    vx::registerWindow<TfrmCU_Lucratividade_Cliente_Codigo_Material_Cliente>(
        QStringLiteral("TfrmCU_Lucratividade_Cliente_Codigo_Material_Cliente"));
}
