/*
 * Shows and edits the items of one sales order, with their delivery dates and lengths in read-only
 * grids beside them. The opener passes the order, item and page as window properties, which are
 * read before FormShow loads the rows. Each move to another item then runs
 * cdsVD_Pedido_ItemAfterScroll, which refills the unbound text boxes and the two grids. Insert,
 * change and delete ask the server for the order's status and responsible user first, and
 * Gravar_Item runs a long chain of checks before the base form saves. The members that remember
 * the status and product from the start of an edit link those button handlers to the checks of the
 * save.
 */
#include "client/sales/UfrmVD_Pedido_Venda_Item.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"

#include "platform/format/DecimalFormat.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

using FT = vx::FieldType;

// Behaviours the window asks.
constexpr int kItemPrecoOculto = 48;
// Lets btnAlterarClick go on when the order is in status 2 or 9; without this right both are
// refused. An order in status 1 does not need it, because there the responsible user is checked
// instead.
constexpr int kItemAlterarPVAprovado = 53;
// Holding this right is not enough to see the special price button: Aplicar_Regras_Exibicao also
// wants the order to be in status 9.
constexpr int kItemAlteracaoEspecialPreco = 56;
// Shows the button that changes the commission, and then only for an order that already has items.
// Seeing the commission itself is a separate right, the next one, so a user may hold either
// without the other.
constexpr int kItemAlterarComissao = 88;
constexpr int kItemVerComissao = 159;

// An order in this status can still be changed by a user with the right, but its save takes extra
// steps: Gravar_Item sets the levels to approve again, asks for a reason and sends a change record
// before the item.
constexpr int kItemPedidoAprovado = 9;

// The record in the table's order (grid, filter and required check follow it). Strings
// without a size hold 20 characters; decimals have 18 digits, or 6 where given.
const vx::FieldRow kCamposItem[] = {
    {"ID_Pedido_Venda", "Pedido", FT::Integer},
    {"ID_Pedido_Venda_Item", "Item", FT::Integer},
    {"ID_Empresa", "Empresa", FT::Integer, 0, 0, vx::Hidden},
    {"ID_Status_Pedido_Item", "Status", FT::Integer, 0, 0, vx::Hidden},
    {"ID_Produto", "Produto", FT::Integer},
    {"Codigo_Unidade_PV", "Unidade", FT::String, 3, 0, vx::Required},
    {"Codigo_Material_no_Cliente", "Cód. Material no Cliente", FT::String, 30},
    {"Pedido_Compra_Item_Cliente", "Item Ped. Compra Cliente", FT::Integer},
    {"Descricao_Material_PV", "Descrição do Material Vendido", FT::String, 80},
    {"Descr_Compl_Item_PV", "Complemento", FT::String, 40},
    {"ID_Qualidade_Material_PV", "Qualidade", FT::Integer},
    {"ID_Produto_Fat_Transferencia", "Produto Faturamento por", FT::Integer, 0, 0, vx::Hidden},
    {"Espessura_PV", "Espessura", FT::BCD, 18, 2},
    {"Largura_PV", "Largura", FT::BCD, 18, 2},
    {"Comprimento_PV", "Comprimento", FT::BCD, 18, 2},
    {"Base_PV", "Base", FT::BCD, 18, 2},
    {"Aba_PV", "Aba", FT::BCD, 18, 2},
    {"Abinha_PV", "Abinha", FT::BCD, 18, 2},
    {"Diametro_PV", "Diâmetro", FT::BCD, 18, 2},
    {"Espessura_Maximo_PV", "Espessura Máx.", FT::BCD, 18, 2, vx::Hidden},
    {"Espessura_Minimo_PV", "Espessura Mín.", FT::BCD, 18, 2, vx::Hidden},
    {"Largura_Maximo_PV", "Largura Máx.", FT::BCD, 18, 2, vx::Hidden},
    {"Largura_Minimo_PV", "Largura Mín.", FT::BCD, 18, 2, vx::Hidden},
    {"Comprimento_Maximo_PV", "Comprimento Máx.", FT::BCD, 18, 2, vx::Hidden},
    {"Comprimento_Minimo_PV", "Comprimento Mín.", FT::BCD, 18, 2, vx::Hidden},
    {"Base_Maximo_PV", "Base Máx.", FT::BCD, 18, 2, vx::Hidden},
    {"Base_Minimo_PV", "Base Mín.", FT::BCD, 18, 2, vx::Hidden},
    {"Aba_Maximo_PV", "Aba Máx.", FT::BCD, 18, 2, vx::Hidden},
    {"Aba_Minimo_PV", "Aba Mín.", FT::BCD, 18, 2, vx::Hidden},
    {"Abinha_Maximo_PV", "Abinha Máx.", FT::BCD, 18, 2, vx::Hidden},
    {"Abinha_Minimo_PV", "Abinha Mín.", FT::BCD, 18, 2, vx::Hidden},
    {"Diametro_Maximo_PV", "Diâmetro Máx.", FT::BCD, 18, 2, vx::Hidden},
    {"Diametro_Minimo_PV", "Diâmetro Mín.", FT::BCD, 18, 2, vx::Hidden},
    {"Ondulacao_PV", "Ondulação", FT::Integer, 0, 0, vx::Hidden},
    {"Rebarba_PV", "Rebarba", FT::BCD, 6, 2, vx::Hidden},
    {"Empeno_Lateral_PV", "Empeno Lateral", FT::BCD, 6, 2, vx::Hidden},
    {"Superficie_Item_PV", "Superfície", FT::String, 10, 0, vx::Hidden},
    {"Dureza_Item_PV", "Dureza", FT::String, 20, 0, vx::Hidden},
    {"Lim_Escoamento_PV", "Lim. Escoamento", FT::String, 20, 0, vx::Hidden},
    {"Lim_Resistencia_PV", "Lim. Resistência", FT::String, 20, 0, vx::Hidden},
    {"Perc_Alongamento_PV", "% Alongamento", FT::String, 20, 0, vx::Hidden},
    {"Embutimento_Item_PV", "Embutimento", FT::String, 20, 0, vx::Hidden},
    {"Perc_Carbono_PV", "C", FT::String, 20, 0, vx::Hidden},
    {"Perc_Manganes_PV", "Mn", FT::String, 20, 0, vx::Hidden},
    {"Perc_Silicio_PV", "Si", FT::String, 20, 0, vx::Hidden},
    {"Perc_Fosforo_PV", "P", FT::String, 20, 0, vx::Hidden},
    {"Perc_Enxofre_PV", "S", FT::String, 20, 0, vx::Hidden},
    {"Perc_Aluminio_PV", "Al", FT::String, 20, 0, vx::Hidden},
    {"Perc_Niobio_PV", "Nb", FT::String, 20, 0, vx::Hidden},
    {"Perc_Cobre_PV", "Cu", FT::String, 20, 0, vx::Hidden},
    {"Perc_Cromo_PV", "Cr", FT::String, 20, 0, vx::Hidden},
    {"Perc_Ferro_PV", "Fe", FT::String, 20, 0, vx::Hidden},
    {"Perc_Magnesio_PV", "Mg", FT::String, 20, 0, vx::Hidden},
    {"Perc_Zinco_PV", "Zn", FT::String, 20, 0, vx::Hidden},
    {"Perc_Boro_PV", "B", FT::String, 20, 0, vx::Hidden},
    {"Perc_Bismuto_PV", "Bi", FT::String, 20, 0, vx::Hidden},
    {"Perc_Chumbo_PV", "Pb", FT::String, 20, 0, vx::Hidden},
    {"Perc_Vanadio_PV", "V", FT::String, 20, 0, vx::Hidden},
    {"Perc_Niquel_PV", "Ni", FT::String, 20, 0, vx::Hidden},
    {"Perc_Galio_PV", "Ga", FT::String, 20, 0, vx::Hidden},
    {"Perc_Berilio_PV", "Be", FT::String, 20, 0, vx::Hidden},
    {"Perc_Titanio_PV", "Ti", FT::String, 20, 0, vx::Hidden},
    {"Perc_Zirconio_PV", "Zr", FT::String, 20, 0, vx::Hidden},
    {"Perc_Litio_PV", "Li", FT::String, 20, 0, vx::Hidden},
    {"Perc_Sodio_PV", "Na", FT::String, 20, 0, vx::Hidden},
    {"Perc_Calcio_PV", "Ca", FT::String, 20, 0, vx::Hidden},
    {"Perc_Estanho_PV", "Sn", FT::String, 20, 0, vx::Hidden},
    {"Cod_Tipo_Revestimento", "Revestimento", FT::String, 10, 0, vx::Hidden},
    {"Revest_Espessura_Camada_PV", "Espessura da Camada", FT::String, 20, 0, vx::Hidden},
    {"ID_Tipo_Acabamento", "Acabamento", FT::Integer, 0, 0, vx::Hidden},
    {"ID_Grau_Estampagem", "Grau de Estampagem", FT::Integer, 0, 0, vx::Hidden},
    {"ID_Embalagem", "Embalagem", FT::Integer, 0, 0, vx::Required | vx::Hidden},
    {"Diametro_Interno_Min_PV", "Diâm. Interno Mín.", FT::BCD, 18, 2, vx::Hidden},
    {"Diametro_Interno_Max_PV", "Diâm. Interno Máx.", FT::BCD, 18, 2, vx::Hidden},
    {"Diametro_Externo_Min_PV", "Diâm. Externo Mín.", FT::BCD, 18, 2, vx::Hidden},
    {"Diametro_Externo_Max_PV", "Diâm. Externo Máx.", FT::BCD, 18, 2, vx::Hidden},
    {"Peso_Maximo_Rolo_PV", "Peso Máximo do Rolo (TON)", FT::BCD, 18, 3, vx::Required | vx::Hidden},
    {"Peso_Minimo_Rolo_PV", "Peso Mínimo do Rolo (TON)", FT::BCD, 18, 3, vx::Hidden},
    {"Peso_Maximo_Palete_PV", "Peso Máximo do Palete (TON)", FT::BCD, 18, 3, vx::Required | vx::Hidden},
    {"Aplicacao_Final_PV", "Aplicação Final", FT::String, 100, 0, vx::Hidden},
    {"Processamento_Cliente_PV", "Processamento no Cliente", FT::String, 100, 0, vx::Hidden},
    {"Alternativas_PV", "Alternativas", FT::String, 100, 0, vx::Hidden},
    {"Observacao_PV", "Observação", FT::String, 400, 0, vx::Hidden},
    {"Observacao_Certificado", "Observação do Certificado", FT::String, 200, 0, vx::Hidden},
    {"Emitir_Certificado", "Emitir Certificado", FT::String, 1, 0, vx::Hidden},
    {"Qtde_Total_Pedida_Item_PV", "Quantidade", FT::BCD, 18, 3},
    {"Qtde_Total_Atendida_Item_PV", "Qtde. Atendida", FT::BCD, 18, 3},
    {"Qtde_Pecas_Item_PV", "Peças", FT::Integer},
    {"Faturamento_por_Pecas", "Fat. Peças", FT::String, 1},
    {"Valor_Unitario_Item_PV", "Valor Unitário", FT::Float},
    {"Valor_Total_PV", "Valor Total", FT::BCD, 18, 2},
    {"Valor_Atendido_Item_PV", "Valor Atendido", FT::BCD, 18, 2, vx::Hidden},
    {"Preco_Complementar_Item_PV", "Preço Compl. (Nordeste)", FT::BCD, 18, 2},
    {"Aliquota_ICMS_Item_PV", "% ICMS", FT::BCD, 6, 2},
    {"Aliquota_IPI_Item_PV", "% IPI", FT::BCD, 6, 2},
    {"Reducao_ICMS_Item_PV", "% Red. ICMS", FT::BCD, 6, 2},
    {"ICMS_Interest_Perc_FCP", "% FCP", FT::BCD, 6, 2, vx::Hidden},
    {"Percentual_Comissao_Venda", "% Comissão", FT::BCD, 6, 2, vx::Hidden},
    {"ID_Resp_Alt_Comissao_Venda", "Resp. Alteração Comissão", FT::Integer, 0, 0, vx::Hidden},
    {"Data_Alteracao_Comissao_Venda", "Data Alteração Comissão", FT::DateTime, 0, 0, vx::Hidden},
    {"Data_Cancelamento_Item_PV", "Data Cancelamento", FT::DateTime, 0, 0, vx::Hidden},
    {"ID_Resp_Cancelamento_Item_PV", "Resp. Cancelamento", FT::Integer, 0, 0, vx::Hidden},
    {"ID_Motivo_Cancel_Item_PV", "Motivo Cancelamento", FT::Integer, 0, 0, vx::Hidden},
    {"Saldo_Atual_Pend_Programacao", "Qtde. Pend. Program.", FT::BCD, 18, 3, vx::Hidden},
    {"Saldo_Atual_Disponivel_Estoque", "Qtd. Disp. Estoque", FT::BCD, 18, 3, vx::Hidden},
};

// For boxes that have no field behind them: their text is set in code, mostly from queries, so
// nothing typed there could reach the record. The edit is returned so the call can wrap the line
// that creates it.
QLineEdit *somenteLeituraItem(QLineEdit *edit, int largura)
{
    // Read only rather than disabled, so that the text can still be selected and copied. The width
    // is a minimum, which leaves the layout free to stretch the box.
    edit->setReadOnly(true);
    edit->setMinimumWidth(largura);
    return edit;
}

QToolButton *botaoBusca(vx::FormBuilder &linha, const QString &nome, const QString &dica)
{
    auto *b = linha.add<QToolButton>(nome, nullptr, dica);
    b->setText(QStringLiteral("..."));
    // Starts disabled because a search writes into the record, which must be in edit first.
    // Habilitar_Edicao_Item switches the button on later, so a new search button must also be
    // added to Controles_de_Edicao_ or it stays grey.
    b->setEnabled(false);
    return b;
}

} // namespace

// The order of the steps matters here: rights and lookup tables first, then the field
// declarations, then the pages that use both, and last the item dataset with its event handlers.
// The pages store pointers to their controls in members, which the handlers use from then on.
TfrmVD_Pedido_Venda_Item::TfrmVD_Pedido_Venda_Item(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmVD_Pedido_Venda_Item"));
    setWindowTitle(QStringLiteral("Itens do Pedido"));
    // Ctrl+I, Ctrl+A, Ctrl+C, Ctrl+D and Esc act only while their buttons are enabled.
    Atalhos_Somente_Habilitados = true;

    // Creation 1: the rights.
    Nao_Habilitado_Para_Visualizacao_dos_Precos = frmMain->Verificar_Comportamento_Entidade(kItemPrecoOculto, false);
    // The rights are asked once and kept in members for the life of the window. The two commission
    // rights are not kept: Aplicar_Regras_Exibicao asks for them again at each call.
    Habilitado_para_Alterar_Preco_Item = frmMain->Verificar_Comportamento_Entidade(kItemAlteracaoEspecialPreco, false);
    Possui_Permissao_para_Alteracao_de_PV_Aprovados = frmMain->Verificar_Comportamento_Entidade(kItemAlterarPVAprovado, false);

    // Creation 2: the lookups of the current company.
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    // The three lookup tables are opened before the pages are built, because the combo boxes made
    // there take these datasets as their lists. Each is limited to the company that is current
    // when the window is created.
    Abrir_Tabela(cdsCQ_Tipo_Revestimento, QStringLiteral("SVD"), QStringLiteral("dspPV_CQ_Tipo_Revestimento"),
                 QStringLiteral("Select Cod_Tipo_Revestimento  From CQ_Tipo_Revestimento  Where ID_Empresa = ") + empresa);
    Abrir_Tabela(cdsCQ_Tipo_Acabamento, QStringLiteral("SVD"), QStringLiteral("dspPV_CQ_Tipo_Acabamento"),
                 QStringLiteral("Select ID_Tipo_Acabamento, Descr_Tipo_Acabamento  From CQ_Tipo_Acabamento  Where ID_Empresa = ")
                     + empresa + QStringLiteral("  Order By ID_Tipo_Acabamento"));
    Abrir_Tabela(cdsPG_Unidade, QStringLiteral("SVD"), QStringLiteral("dspPV_PG_Unidade"),
                 QStringLiteral("Select Codigo_Unidade, Descricao_Unidade  From PG_Unidade  Where ID_Empresa = ") + empresa);
    // Sorts the units by description although the combo box shows only their code, so the codes in
    // the list follow the alphabet of the descriptions and not their own.
    cdsPG_Unidade.setIndexFieldNames(QStringLiteral("Descricao_Unidade"));

    // The pages: "Item do Pedido" first, the base's form page as "Continuação...", then the grid.
    auto continuacao = Formulario(cdsVD_Pedido_Item);
    // Must come before both page builders: they fetch their fields from Campos_, which is filled
    // here.
    Declarar_Campos();
    tbsItemPedido = vx::named(new QWidget, QStringLiteral("tbsItemPedido"));
    pcPadrao->insertTab(0, tbsItemPedido, QStringLiteral("Item do Pedido"));
    // Inserting the new page at position 0 moved the base's form page along, so its index is
    // looked up instead of being assumed.
    pcPadrao->setTabText(pcPadrao->indexOf(tbsFormulario), QStringLiteral("Continuação..."));
    // The window chooses the page itself; the grid page stays while editing.
    tbsFormulario->setProperty("Tag", 1);
    vx::FormBuilder pagina(tbsItemPedido);
    vx::FieldForm item(pagina.scrolled(QStringLiteral("scbItemPedido")), Ds_padrao);
    Criar_Pagina_Item(item);
    Criar_Pagina_Continuacao(continuacao);
    // The page to open on when the opener asks for none. Ler_Propriedades may replace it before
    // FormShow selects the page.
    Pagina_Padrao = tbsItemPedido;

    // ---- Toolbar: the base's first and filter buttons are hidden ----
    btnPrimeiro->setVisible(false);
    btnFiltrar->setVisible(false);
    // The cast is unchecked and relies on the base giving its toolbar a QHBoxLayout. If the base
    // ever changes that layout, this line must change with it.
    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnPedidos_Vinculados = bar.button(QStringLiteral("btnPedidos_Vinculados"), QStringLiteral("vinculados"),
                                       QStringLiteral("Pedidos Vinculados"), [this] { btnPedidos_VinculadosClick(); });
    btnAlteracao_Especial_Preco = bar.button(QStringLiteral("btnAlteracao_Especial_Preco"), QStringLiteral("preco_especial"),
                                             QStringLiteral("Alteração Especial de Preço"), [this] { btnAlteracao_Especial_PrecoClick(); });
    btnSaldos_em_Estoque = bar.button(QStringLiteral("btnSaldos_em_Estoque"), QStringLiteral("saldos"), QStringLiteral("Saldos em Estoque"),
                                      [this] { btnSaldos_em_EstoqueClick(); });
    btnAlterar_Percentual_Comissao = bar.button(QStringLiteral("btnAlterar_Percentual_Comissao"), QStringLiteral("comissao"),
                                                QStringLiteral("Alterar Percentual de Comissão"),
                                                [this] { btnAlterar_Percentual_ComissaoClick(); });
    btnVisualizar_Cotacao = bar.button(QStringLiteral("btnVisualizar_Cotacao"), QStringLiteral("cotacao"),
                                       QStringLiteral("Visualizar Cotação"), [this] { btnVisualizar_CotacaoClick(); });
    btnDados_Cancelamento = bar.button(QStringLiteral("btnDados_Cancelamento"), QStringLiteral("dados_cancelamento"),
                                       QStringLiteral("Dados do Cancelamento"), [this] { btnDados_CancelamentoClick(); });
    btnFicha_Tecnica_Produto = bar.button(QStringLiteral("btnFicha_Tecnica_Produto"), QStringLiteral("btnFicha_Tecnica_Produto"),
                                          QStringLiteral("Ficha Técnica do Produto"), [this] { btnFicha_Tecnica_ProdutoClick(); });
    bar.separator();
    // Cancellation and liquidation are done per delivery date.
    btnCancelar_Item = bar.button(QStringLiteral("btnCancelar_Item"), QStringLiteral("cancelar_item"), QStringLiteral("Cancelar Item"), [] {});
    btnLiquidar_Item = bar.button(QStringLiteral("btnLiquidar_Item"), QStringLiteral("liquidar_item"), QStringLiteral("Liquidar Item"), [] {});
    btnCancelar_Item->setEnabled(false);
    btnLiquidar_Item->setEnabled(false);

    // ---- Deliveries and lengths (their grids browse; editing is theirs) ----
    cdsVD_Pedido_Item_Entrega.bind(frmMain->Conexao(), QStringLiteral("SVD"), QStringLiteral("dspVD_Pedido_Item_Entrega"));
    cdsVD_Pedido_Item_Comprimento.bind(frmMain->Conexao(), QStringLiteral("SVD"), QStringLiteral("dspVD_Pedido_Item_Comprimento"));
    dsVD_Pedido_Item_Entrega.setDataSet(&cdsVD_Pedido_Item_Entrega);
    dsVD_Pedido_Item_Comprimento.setDataSet(&cdsVD_Pedido_Item_Comprimento);
    cdsVD_Pedido_Item_Entrega.afterScroll = [this](vx::ClientDataSet &) { cdsVD_Pedido_Item_EntregaAfterScroll(); };
    // A refusal of the server is shown with its own text.
    for (vx::ClientDataSet *ds : {&cdsVD_Pedido_Item_Entrega, &cdsVD_Pedido_Item_Comprimento})
        ds->onReconcileError = [](vx::ClientDataSet &, const vx::ReconcileError &e) { vx::information(e.message); };
    Criar_Quadro_Entregas();
    Criar_Quadro_Comprimentos();

    // Creation 3: the item dataset, empty until an order is shown.
    cdsVD_Pedido_Item.afterScroll = [this](vx::ClientDataSet &) { cdsVD_Pedido_ItemAfterScroll(); };
    cdsVD_Pedido_Item.afterInsert = [this](vx::ClientDataSet &) { cdsVD_Pedido_ItemAfterInsert(); };
    // Keeps the items in number order on the client. Gravar_Item depends on it: after an insert it
    // goes to the last row to land on the new item, which has the highest number.
    cdsVD_Pedido_Item.setIndexFieldNames(QStringLiteral("ID_Pedido_Venda_Item"));
    Tabela_Padrao().setColumnLabels({{"Descricao_Material_Vendido", "Descrição do Material Vendido"}});
    Abrir_Cadastro(QStringLiteral("SVD"), QStringLiteral("dspVD_Pedido_Item"),
                   QStringLiteral("Select *  From VD_Pedido_Item  Where ID_Pedido_Venda = 0"));
    // Set after the empty dataset has been opened, so that opening it does not run
    // Ds_padraoDataChange.
    Ds_padrao.onDataChange = [this](vx::Field *f) { Ds_padraoDataChange(f); };
    Criar_Gatilhos_do_Preco();
    Criar_Gatilhos_da_Especificacao();
}

void TfrmVD_Pedido_Venda_Item::Declarar_Campos()
{
    // Campos_ gives each declared field under its column name. The page builders look fields up by
    // that name, so a name they use must be spelled exactly as in kCamposItem. The function passed
    // last supplies the display format of the decimal fields.
    Campos_ = vx::declareFieldRows(cdsVD_Pedido_Item, kCamposItem, vx::groupedDecimalFormat);
    // The unit price is shown with five decimals and kept with six.
    Campos_.value(QStringLiteral("Valor_Unitario_Item_PV"))->setDisplayFormat(QStringLiteral("#,##0.00000"));
}

void TfrmVD_Pedido_Venda_Item::Criar_Pagina_Item(vx::FieldForm &form)
{
    // Takes the form as an argument because the editors go into different rows and groups, while
    // the field comes from Campos_. It returns the editor so the caller can keep it or make it
    // read only.
    const auto calc = [this](vx::FieldForm &f, const char *nome) {
        vx::DBCalcEdit *e = f.calc(Campos_.value(QString::fromLatin1(nome)));
        e->setDotAsComma(true); // the keypad's separator types the decimal comma
        return e;
    };

    // The order's observation, shown on request.
    auto obs = form.row();
    // Not bound to the item: the text belongs to the order and is read by FormShow when
    // Exibir_Observacao_PV is set. The caption is kept in its own member because label and box
    // have to be hidden and shown together.
    edtObservacao_PV = somenteLeituraItem(obs.layout().field<QLineEdit>(QStringLiteral("Observação do PV"), QStringLiteral("edtObservacao_PV")), 600);
    lblObservacao_PV = vx::captionLabel(edtObservacao_PV);
    lblObservacao_PV->setObjectName(QStringLiteral("lblObservacao_PV"));
    obs.stretch();
    lblObservacao_PV->setVisible(false);
    edtObservacao_PV->setVisible(false);

    auto l1 = form.row();
    // What the window or the server fills is shown, not typed.
    for (const auto &[nome, largura] : {std::pair{"ID_Pedido_Venda", 80}, {"ID_Pedido_Venda_Item", 50}}) {
        // Both numbers are the key of the row. cdsVD_Pedido_ItemAfterInsert fills them for a new
        // item, and typing over them would point the row at another order or item.
        vx::DBEdit *e = l1.edit(Campos_.value(QString::fromLatin1(nome)));
        e->setReadOnly(true);
        e->setFixedWidth(largura);
    }
    edtCliente = somenteLeituraItem(l1.layout().field<QLineEdit>(QStringLiteral("Cliente"), QStringLiteral("edtCliente")), 260);
    edtStatus_Item = somenteLeituraItem(l1.layout().field<QLineEdit>(QStringLiteral("Status"), QStringLiteral("edtStatus_Item")), 120);
    lblStatus_Item = vx::captionLabel(edtStatus_Item);
    lblStatus_Item->setObjectName(QStringLiteral("lblStatus_Item"));
    l1.stretch();

    auto l2 = form.row();
    l2.edit(Campos_.value(QStringLiteral("Codigo_Material_no_Cliente")));
    btnCodigo_Material_Cliente = botaoBusca(l2.layout(), QStringLiteral("btnCodigo_Material_Cliente"), QStringLiteral("Cód. Material no Cliente"));
    edtProduto = somenteLeituraItem(l2.layout().field<QLineEdit>(QStringLiteral("Produto"), QStringLiteral("edtProduto")), 300);
    btnProduto = botaoBusca(l2.layout(), QStringLiteral("btnProduto"), QStringLiteral("Produto"));
    l2.stretch();
    // Cannot be typed here, yet it is the text that Gravar_Item shows in large red letters and
    // asks the user to confirm before any check of the save runs.
    dbedtDescricao_Material_PV = form.edit(Campos_.value(QStringLiteral("Descricao_Material_PV")));
    dbedtDescricao_Material_PV->setReadOnly(true);

    // "Especificações": the seven dimensions, the quality and the complement.
    auto esp = form.group(QStringLiteral("gbEspecificacoes"), QStringLiteral("Especificações"));
    // The cast relies on form.group building its container as a QGroupBox; the same holds for the
    // other groups kept in members on this page.
    gbEspecificacoes = static_cast<QGroupBox *>(esp.layout().container());
    auto e1 = esp.row();
    for (const char *nome : {"Espessura_PV", "Largura_PV", "Comprimento_PV", "Base_PV", "Aba_PV", "Abinha_PV", "Diametro_PV"})
        calc(e1, nome);
    e1.stretch();
    auto e2 = esp.row();
    edtQualidade = somenteLeituraItem(e2.layout().field<QLineEdit>(QStringLiteral("Qualidade"), QStringLiteral("edtQualidade")), 220);
    btnQualidade = botaoBusca(e2.layout(), QStringLiteral("btnQualidade"), QStringLiteral("Qualidade"));
    e2.edit(Campos_.value(QStringLiteral("Descr_Compl_Item_PV")));
    e2.stretch();

    // "Detalhes do Item".
    auto det = form.group(QStringLiteral("gbDetalhes_Item"), QStringLiteral("Detalhes do Item"));
    gbDetalhes_Item = static_cast<QGroupBox *>(det.layout().container());
    auto d1 = det.row();
    calc(d1, "Qtde_Total_Pedida_Item_PV");
    d1.lookup(Campos_.value(QStringLiteral("Codigo_Unidade_PV")), cdsPG_Unidade, QStringLiteral("Codigo_Unidade"),
              QStringLiteral("Codigo_Unidade"));
    dbcalcValor_Unitario_Item_PV = calc(d1, "Valor_Unitario_Item_PV");
    dbcalcValor_Total_PV = calc(d1, "Valor_Total_PV");
    // The total follows from other fields, so it is not typed. Calcular_Valor_Total_Item is run
    // when an item is shown during an edit and again just before the save.
    dbcalcValor_Total_PV->setReadOnly(true);
    dbcalcQtde_Pecas_Item_PV = calc(d1, "Qtde_Pecas_Item_PV");
    d1.yesNo(Campos_.value(QStringLiteral("Faturamento_por_Pecas")));
    d1.stretch();
    auto d2 = det.row();
    dbcalcPreco_Complementar_Item_PV = calc(d2, "Preco_Complementar_Item_PV");
    for (const char *nome : {"Aliquota_ICMS_Item_PV", "Aliquota_IPI_Item_PV", "Reducao_ICMS_Item_PV"})
        calc(d2, nome)->setReadOnly(true);
    dbcalcPercentual_Comissao_Venda = calc(d2, "Percentual_Comissao_Venda");
    dbcalcICMS_Interest_Perc_FCP = calc(d2, "ICMS_Interest_Perc_FCP");
    d2.stretch();
    auto d3 = det.row();
    edtCotacao = somenteLeituraItem(d3.layout().field<QLineEdit>(QStringLiteral("Cotação"), QStringLiteral("edtCotacao")), 80);
    // Six characters limit the customer's item number to 999999, which fits an Integer field with
    // plenty of room.
    d3.edit(Campos_.value(QStringLiteral("Pedido_Compra_Item_Cliente")))->setMaxLength(6);
    edtProduto_Fat_Transferencia = somenteLeituraItem(
        d3.layout().field<QLineEdit>(QStringLiteral("Produto \"Faturamento por\""), QStringLiteral("edtProduto_Fat_Transferencia")), 260);
    lblProduto_Fat_Transferencia = vx::captionLabel(edtProduto_Fat_Transferencia);
    lblProduto_Fat_Transferencia->setObjectName(QStringLiteral("lblProduto_Fat_Transferencia"));
    btnProduto_Fat_Transferencia = botaoBusca(d3.layout(), QStringLiteral("btnProduto_Fat_Transferencia"), QStringLiteral("Produto Faturamento por"));
    d3.stretch();
    // Each editor is listed with its caption, so that hiding a group leaves no label standing
    // alone. Aplicar_Regras_Exibicao switches the price and commission lists by the user's rights,
    // and FormShow switches the poverty-fund list by what the operation asks.
    Campos_de_Preco_ = {dbcalcValor_Unitario_Item_PV, vx::captionLabel(dbcalcValor_Unitario_Item_PV), dbcalcValor_Total_PV,
                        vx::captionLabel(dbcalcValor_Total_PV)};
    Campos_de_Comissao_ = {dbcalcPercentual_Comissao_Venda, vx::captionLabel(dbcalcPercentual_Comissao_Venda)};
    Campos_de_FCP_ = {dbcalcICMS_Interest_Perc_FCP, vx::captionLabel(dbcalcICMS_Interest_Perc_FCP)};
    // Rates come from the pricing; the commission changes only through its button.
    dbcalcPercentual_Comissao_Venda->setReadOnly(true);

    // Balances, or the cancellation of a cancelled item.
    auto linhaSaldo = form.row();
    // Balances and cancellation share this row, and cdsVD_Pedido_ItemAfterScroll shows one and
    // hides the other for the current item. The cancellation box starts hidden, so the two do not
    // appear together before the first item is shown.
    auto saldos = linhaSaldo.group(QStringLiteral("gbSaldos"), QStringLiteral("Saldos (TON)"));
    gbSaldos = static_cast<QGroupBox *>(saldos.layout().container());
    auto s1 = saldos.row();
    for (const char *nome : {"Saldo_Atual_Pend_Programacao", "Saldo_Atual_Disponivel_Estoque"})
        s1.calc(Campos_.value(QString::fromLatin1(nome)))->setReadOnly(true);
    auto canc = linhaSaldo.layout().group(QStringLiteral("gbCancelamento"), QStringLiteral("Cancelamento"));
    gbCancelamento = static_cast<QGroupBox *>(canc.container());
    auto c1 = canc.row();
    edtData_Cancelamento = somenteLeituraItem(c1.field<QLineEdit>(QStringLiteral("Data"), QStringLiteral("edtData_Cancelamento")), 140);
    edtMotivo_Cancelamento = somenteLeituraItem(c1.field<QLineEdit>(QStringLiteral("Motivo"), QStringLiteral("edtMotivo_Cancelamento")), 220);
    edtResp_Cancelamento = somenteLeituraItem(c1.field<QLineEdit>(QStringLiteral("Responsável"), QStringLiteral("edtResp_Cancelamento")), 180);
    gbCancelamento->setVisible(false);
    linhaSaldo.stretch();

    // "Datas de Entrega" and "Comprimentos".
    auto linhaEntregas = form.row();
    auto entregas = linhaEntregas.layout().group(QStringLiteral("gbEntregas"), QStringLiteral("Datas de Entrega"));
    gbEntregas = static_cast<QGroupBox *>(entregas.container());
    vx::declareFields(cdsVD_Pedido_Item_Entrega,
                      {{"ID_Pedido_Venda", "Pedido", FT::Integer, 0, vx::Hidden},
                       {"ID_Pedido_Venda_Item", "Item", FT::Integer, 0, vx::Hidden},
                       {"Data_Entrega_Item_PV", "Data", FT::Date},
                       {"Quantidade_Pedida_Item_PV", "Qtde. Pedida", FT::BCD, 18},
                       {"Quantidade_Atendida_Item_PV", "Qtde. Atendida", FT::BCD, 18},
                       {"Data_Para_Entrega", "Data p/ Entrega", FT::Date}});
    // The declaration above carries a size but no scale for decimals, so the scale is set here.
    // Precision and display format must agree: both use three decimals, and a quantity of 12.5 is
    // shown as 12 and 500 thousandths.
    for (const char *nome : {"Quantidade_Pedida_Item_PV", "Quantidade_Atendida_Item_PV"}) {
        vx::Field *f = cdsVD_Pedido_Item_Entrega.fieldByName(QString::fromLatin1(nome));
        f->setPrecision(18, 3);
        f->setDisplayFormat(vx::groupedDecimalFormat(3));
    }
    dbgrEntregas = entregas.add<vx::DBGrid>(QStringLiteral("dbgrEntregas"), new vx::DBGrid(&dsVD_Pedido_Item_Entrega),
                                             QStringLiteral("Datas de Entrega"));
    dbgrEntregas->setReadOnly(true);
    dbgrEntregas->setMinimumHeight(110);
    auto comprimentos = linhaEntregas.layout().group(QStringLiteral("gbComprimentos"), QStringLiteral("Comprimentos"));
    gbComprimentos = static_cast<QGroupBox *>(comprimentos.container());
    vx::declareFields(cdsVD_Pedido_Item_Comprimento,
                      {{"ID_Pedido_Venda", "Pedido", FT::Integer, 0, vx::Hidden},
                       {"ID_Pedido_Venda_Item", "Item", FT::Integer, 0, vx::Hidden},
                       {"Data_Entrega_Item_PV", "Data", FT::Date, 0, vx::Hidden},
                       {"ID_Empresa", "Empresa", FT::Integer, 0, vx::Hidden},
                       {"Comprimento_Pedido_Item", "Compr.", FT::BCD, 18},
                       {"Qtde_Pedido_Item_Compr", "Qtde. Solic.", FT::BCD, 18},
                       {"Codigo_Unidade", "Unid.", FT::String, 3},
                       {"Cod_Mat_Clien_Ped_Item_Compr", "Cód. Mat. Cliente", FT::String, 30},
                       {"Qtde_Atendida_Item_Compr", "Qtde. Atend.", FT::BCD, 18}});
    // Lengths have two decimals and quantities three, so the scale travels with the name and is
    // used for both precision and format. Spelling out std::pair in the first entry gives the list
    // its type; the later entries can then be plain braces.
    for (const auto &[nome, escala] : {std::pair{"Comprimento_Pedido_Item", 2}, {"Qtde_Pedido_Item_Compr", 3}, {"Qtde_Atendida_Item_Compr", 3}}) {
        vx::Field *f = cdsVD_Pedido_Item_Comprimento.fieldByName(QString::fromLatin1(nome));
        f->setPrecision(18, escala);
        f->setDisplayFormat(vx::groupedDecimalFormat(escala));
    }
    dbgrComprimentos = comprimentos.add<vx::DBGrid>(QStringLiteral("dbgrComprimentos"), new vx::DBGrid(&dsVD_Pedido_Item_Comprimento),
                                                     QStringLiteral("Comprimentos"));
    dbgrComprimentos->setReadOnly(true);
    dbgrComprimentos->setMinimumHeight(110);
    form.stretch();

    // This assignment replaces the whole list, while Criar_Pagina_Continuacao appends to it. The
    // item page must therefore be built first; in the other order the packaging button and the two
    // lookups would drop out and no longer be enabled for editing.
    Controles_de_Edicao_ = {btnProduto, btnProduto_Fat_Transferencia, btnQualidade, btnCodigo_Material_Cliente};
    // Pairs each search button with the method it runs, so that one loop connects them. The method
    // pointer is copied into the lambda by name because a structured binding could not be captured
    // directly before C++20.
    for (auto [botao, acao] : std::initializer_list<std::pair<QToolButton *, void (TfrmVD_Pedido_Venda_Item::*)()>>{
             {btnProduto, &TfrmVD_Pedido_Venda_Item::btnProdutoClick},
             {btnProduto_Fat_Transferencia, &TfrmVD_Pedido_Venda_Item::btnProduto_Fat_TransferenciaClick},
             {btnQualidade, &TfrmVD_Pedido_Venda_Item::btnQualidadeClick},
             {btnCodigo_Material_Cliente, &TfrmVD_Pedido_Venda_Item::btnCodigo_Material_ClienteClick}})
        vx::onClick(botao, [this, acao = acao] { (this->*acao)(); });
}

// Builds the second page, which holds the technical details of the item: surface, mechanical
// properties, chemical composition, coating, packaging, tolerances and remarks. It fills the
// base's own form page and adds its controls to the edit list begun by Criar_Pagina_Item.
void TfrmVD_Pedido_Venda_Item::Criar_Pagina_Continuacao(vx::FieldForm &form)
{
    const auto calc = [this](vx::FieldForm &f, const char *nome) {
        vx::DBCalcEdit *e = f.calc(Campos_.value(QString::fromLatin1(nome)));
        e->setDotAsComma(true);
        return e;
    };
    // The counterpart of calc for text fields. The percentages of the chemical elements go through
    // it too, since kCamposItem declares them as strings of 20 characters and not as decimals.
    const auto edit = [this](vx::FieldForm &f, const char *nome) { return f.edit(Campos_.value(QString::fromLatin1(nome))); };

    auto textos = form.row();
    for (const char *nome : {"Aplicacao_Final_PV", "Processamento_Cliente_PV", "Alternativas_PV"})
        edit(textos, nome)->setMinimumWidth(220);
    textos.stretch();

    auto forma = form.group(QStringLiteral("gbForma_Superficie"), QStringLiteral("Forma e Superfície"));
    auto f1 = forma.row();
    calc(f1, "Ondulacao_PV");
    calc(f1, "Rebarba_PV");
    calc(f1, "Empeno_Lateral_PV");
    edit(f1, "Superficie_Item_PV");
    f1.stretch();

    auto mec = form.group(QStringLiteral("gbPropriedades_Mecanicas"), QStringLiteral("Propriedades Mecânicas"));
    auto m1 = mec.row();
    for (const char *nome : {"Dureza_Item_PV", "Lim_Escoamento_PV", "Lim_Resistencia_PV", "Perc_Alongamento_PV", "Embutimento_Item_PV"})
        edit(m1, nome)->setMaximumWidth(140);
    m1.stretch();

    auto quim = form.group(QStringLiteral("gbComposicao_Quimica"), QStringLiteral("Composição Química (%)"));
    auto q1 = quim.row();
    for (const char *nome : {"Perc_Carbono_PV", "Perc_Manganes_PV", "Perc_Silicio_PV", "Perc_Fosforo_PV", "Perc_Enxofre_PV",
                             "Perc_Aluminio_PV", "Perc_Niobio_PV", "Perc_Cobre_PV", "Perc_Cromo_PV"})
        edit(q1, nome)->setMaximumWidth(90);
    auto *mais = q1.layout().add<QToolButton>(QStringLiteral("btnMais_Elementos"), nullptr, QStringLiteral("Mais..."));
    mais->setText(QStringLiteral("Mais..."));
    q1.stretch();
    auto painel = quim.group(QStringLiteral("pnlMais_Elementos"), QStringLiteral("Mais Comp. Quím."));
    // Kept in a member so that the two buttons, the one that opens the panel and the one inside it
    // that closes it, can both reach it through Exibir_Mais_Elementos.
    pnlMais_Elementos = painel.layout().container();
    auto q2 = painel.row();
    auto q3 = painel.row();
    int n = 0;
    // Sixteen elements in two rows of eight. The counter is read before it grows, so 0 to 7 (iron
    // to nickel) go to the first row and 8 to 15 (gallium to tin) to the second. Inserting a name
    // shifts those after it.
    for (const char *nome : {"Perc_Ferro_PV", "Perc_Magnesio_PV", "Perc_Zinco_PV", "Perc_Boro_PV", "Perc_Bismuto_PV", "Perc_Chumbo_PV",
                             "Perc_Vanadio_PV", "Perc_Niquel_PV", "Perc_Galio_PV", "Perc_Berilio_PV", "Perc_Titanio_PV", "Perc_Zirconio_PV",
                             "Perc_Litio_PV", "Perc_Sodio_PV", "Perc_Calcio_PV", "Perc_Estanho_PV"})
        edit(n++ < 8 ? q2 : q3, nome)->setMaximumWidth(90);
    q2.stretch();
    q3.stretch();
    auto *fechar = painel.layout().button(QStringLiteral("btnFechar_Mais_Elementos"), QStringLiteral("Fechar"),
                                          [this] { Exibir_Mais_Elementos(false); });
    fechar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pnlMais_Elementos->setVisible(false);
    vx::onClick(mais, [this] { Exibir_Mais_Elementos(true); });

    auto rev = form.row();
    // The coating is stored and shown by the same code, while the finish below stores its number
    // and shows its description. That is why the two queries of the constructor fetch different
    // columns.
    dblkpCod_Tipo_Revestimento = rev.lookup(Campos_.value(QStringLiteral("Cod_Tipo_Revestimento")), cdsCQ_Tipo_Revestimento,
                                            QStringLiteral("Cod_Tipo_Revestimento"), QStringLiteral("Cod_Tipo_Revestimento"));
    edit(rev, "Revest_Espessura_Camada_PV");
    dblkpID_Tipo_Acabamento = rev.lookup(Campos_.value(QStringLiteral("ID_Tipo_Acabamento")), cdsCQ_Tipo_Acabamento,
                                         QStringLiteral("ID_Tipo_Acabamento"), QStringLiteral("Descr_Tipo_Acabamento"));
    rev.yesNo(Campos_.value(QStringLiteral("Emitir_Certificado")));
    rev.stretch();
    // Either may be emptied: its first entry stands for none.
    for (vx::DBLookupComboBox *lookup : {dblkpCod_Tipo_Revestimento, dblkpID_Tipo_Acabamento}) {
        lookup->setEmptyText(QStringLiteral("Nenhum"));
        // Disabled like the search buttons until an edit starts. Both lookups are added to
        // Controles_de_Edicao_ at the end of this method, and that list is what enables them.
        lookup->setEnabled(false);
    }

    auto emb = form.group(QStringLiteral("gbEmbalagem"), QStringLiteral("Embalagem"));
    auto b1 = emb.row();
    edtEmbalagem = somenteLeituraItem(b1.layout().field<QLineEdit>(QStringLiteral("Embalagem"), QStringLiteral("edtEmbalagem")), 220);
    btnEmbalagem = botaoBusca(b1.layout(), QStringLiteral("btnEmbalagem"), QStringLiteral("Embalagem"));
    vx::onClick(btnEmbalagem, [this] { btnEmbalagemClick(); });
    for (const char *nome : {"Peso_Maximo_Palete_PV", "Peso_Maximo_Rolo_PV", "Peso_Minimo_Rolo_PV"})
        calc(b1, nome);
    b1.stretch();
    auto b2 = emb.row();
    for (const char *nome : {"Diametro_Interno_Min_PV", "Diametro_Interno_Max_PV", "Diametro_Externo_Min_PV", "Diametro_Externo_Max_PV"})
        calc(b2, nome);
    b2.stretch();

    auto tol = form.group(QStringLiteral("gbTolerancias"), QStringLiteral("Tolerâncias"));
    auto t1 = tol.row();
    auto t2 = tol.row();
    int k = 0;
    // Fourteen limits in minimum and maximum pairs. The first eight, thickness to base, fill one
    // row and the other six the next. The break must fall on an even number, or a minimum would be
    // parted from its maximum.
    for (const char *nome : {"Espessura_Minimo_PV", "Espessura_Maximo_PV", "Largura_Minimo_PV", "Largura_Maximo_PV", "Comprimento_Minimo_PV",
                             "Comprimento_Maximo_PV", "Base_Minimo_PV", "Base_Maximo_PV", "Aba_Minimo_PV", "Aba_Maximo_PV",
                             "Abinha_Minimo_PV", "Abinha_Maximo_PV", "Diametro_Minimo_PV", "Diametro_Maximo_PV"})
        calc(k++ < 8 ? t1 : t2, nome);
    t1.stretch();
    t2.stretch();

    auto obs = form.row();
    edit(obs, "Observacao_PV")->setMinimumWidth(420);
    edit(obs, "Observacao_Certificado")->setMinimumWidth(300);
    obs.stretch();
    form.stretch();

    // Appends to the list that Criar_Pagina_Item assigned. Habilitar_Edicao_Item then treats the
    // controls of both pages alike.
    Controles_de_Edicao_ << btnEmbalagem << dblkpCod_Tipo_Revestimento << dblkpID_Tipo_Acabamento;
}

// ---- Showing ----

void TfrmVD_Pedido_Venda_Item::showEvent(QShowEvent *event)
{
    // Read before the base handles the event, so that the order, item and page the opener passed
    // are already in the members when the base starts its own show steps.
    Ler_Propriedades();
    TfrmPadraoCadastro::showEvent(event);
}

void TfrmVD_Pedido_Venda_Item::Ler_Propriedades()
{
    // The opener hands its values over as named properties of the window, in the same way
    // btnPedidos_VinculadosClick does for the window it opens. The names are a contract with the
    // callers: renaming one here without them loses the value silently.
    vx::takeProperty(this, "ID_Pedido_Venda", ID_Pedido_Venda);
    vx::takeProperty(this, "ID_Pedido_Venda_Item", ID_Pedido_Venda_Item);
    vx::takeProperty(this, "TIPO_PV", TIPO_PV);
    vx::takeProperty(this, "Exibir_Observacao_PV", Exibir_Observacao_PV);
    vx::takeProperty(this, "Criacao_de_PV_por_Cotacao", Criacao_de_PV_por_Cotacao);
    vx::takeProperty(this, "ID_Cotacao_Venda", ID_Cotacao_Venda);
    // The page is given by its object name, for example tbsItemPedido, and looked up among the
    // children of the page control. A name that is not found leaves Pagina_Padrao as it was, so
    // the window still opens on a real page.
    if (const QVariant v = vx::takeProperty(this, "Pagina_Padrao"); v.isValid())
        if (auto *pagina = pcPadrao->findChild<QWidget *>(v.toString()))
            Pagina_Padrao = pagina;
}

void TfrmVD_Pedido_Venda_Item::FormShow()
{
    // The base goes first; the numbered steps below then build on each other. The order's data
    // comes before its items, the items before the display rules, and the quotation last, because
    // it starts an insert on a window that must already be set up.
    TfrmPadraoCadastro::FormShow();
    // 2: the order's customer and billing company.
    const Vetor_Dinamico_Padrao pedido = Select_Generico_Linha_SVD(
        QStringLiteral("Select P.ID_Terceiro, T.Razao_Social, P.ID_Empresa_Fat_Transferencia  From VD_Pedido P, PG_Terceiro T"
                       "  Where P.ID_Pedido_Venda = %1    and T.ID_Terceiro = P.ID_Terceiro")
            .arg(vx::sqlNumber(ID_Pedido_Venda)));
    // A shorter reply means that no order with its customer was found, and the customer members
    // keep their former values. An empty billing company is skipped as well, which matters later:
    // Gravar_Item demands the invoicing product only when ID_Empresa_Fat_Transferencia is above
    // zero.
    if (pedido.size() >= 3) {
        ID_Terceiro = int(vx::strToIntDef(pedido[0].trimmed(), 0));
        edtCliente->setText(pedido[1].trimmed());
        if (!pedido[2].trimmed().isEmpty())
            ID_Empresa_Fat_Transferencia = int(vx::strToIntDef(pedido[2].trimmed(), 0));
    }
    // 3: the order's items, on the item asked for (the first when it is not there).
    Sentenca_SQL_Padrao = QStringLiteral("Select *  From VD_Pedido_Item  Where ID_Pedido_Venda = ") + vx::sqlNumber(ID_Pedido_Venda);
    // Sentenca_SQL_Padrao is kept beyond this method: after an insert, Gravar_Item reopens the
    // dataset with it to get back all the items of this order.
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsVD_Pedido_Item, Sentenca_SQL_Padrao);
    if (ID_Pedido_Venda_Item <= 0
        || !cdsVD_Pedido_Item.locate(QStringLiteral("ID_Pedido_Venda_Item"), vx::Value(qint64(ID_Pedido_Venda_Item))))
        cdsVD_Pedido_Item.first();
    // 4: the page asked for.
    pcPadrao->setCurrentWidget(Pagina_Padrao ? Pagina_Padrao : tbsItemPedido);
    // 5: the order's observation above the item.
    if (Exibir_Observacao_PV) {
        lblObservacao_PV->setVisible(true);
        edtObservacao_PV->setVisible(true);
        edtObservacao_PV->setText(Select_Generico_Valor_SVD(
            QStringLiteral("Select Observacoes_PV  From VD_Pedido  Where ID_Empresa = %1    and ID_Pedido_Venda = %2")
                .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Pedido_Venda))));
    }
    // These three calls need the dataset to be open and on its row. The rules test whether the
    // order has items, the scroll step reads the current item, and Navegar enables change and
    // delete only when there is a row.
    Aplicar_Regras_Exibicao();
    cdsVD_Pedido_ItemAfterScroll();
    Navegar(true);
    // 11: a new item prefilled from the quotation the order was made from.
    if (Criacao_de_PV_por_Cotacao) {
        // The insert may be refused, for instance when the order is no longer in status 1 or
        // belongs to another user. Editando() is therefore tested before any field is written;
        // without it the values would go to a record that is not in edit.
        btnIncluirClick();
        if (Editando()) {
            const Vetor_Dinamico_Padrao cotacao = Select_Generico_Linha_SVD(
                QStringLiteral("Select Cod_Tipo_Revestimento, Espessura_CT, ID_Qualidade_Material_CT, ID_Embalagem, Valor_Unitario_Item_CT"
                               "  From VD_Cotacao  Where ID_Cotacao_Venda = ")
                + vx::sqlNumber(ID_Cotacao_Venda));
            const char *destinos[] = {"Cod_Tipo_Revestimento", "Espessura_PV", "ID_Qualidade_Material_PV", "ID_Embalagem",
                                      "Valor_Unitario_Item_PV"};
            // Column and target field are matched by position, so the query and the list of
            // targets must be changed together. Position 1, for example, carries Espessura_CT to
            // Espessura_PV. Empty columns are skipped and leave their fields unset.
            for (int i = 0; i < cotacao.size() && i < 5; ++i)
                if (!cotacao[i].trimmed().isEmpty())
                    Campo(destinos[i])->setAsString(cotacao[i].trimmed());
            // The insert filled the descriptions while the quality and packaging numbers were
            // still empty, so they are loaded again now that the numbers have been written.
            Carregar_Descricoes_Item();
            // Tells Gravar_Item to link the item to its quotation once the save has succeeded.
            // Cancelling the insert does not create a link.
            Incluir_VD_Cotacao = true;
        }
    }
    // 12: the poverty-fund share when the operation asks for it.
    const bool fcp = Verificar_Exigencia_FCP();
    for (QWidget *w : Campos_de_FCP_)
        w->setVisible(fcp);
}

// The show steps that depend on the order and the user's rights (6 to 10).
void TfrmVD_Pedido_Venda_Item::Aplicar_Regras_Exibicao()
{
    // Run on showing, after a save and after a deletion, since the number of items and the order's
    // status may have changed by then. Without items there is nothing to attach deliveries or
    // lengths to, so both boxes are disabled.
    const bool itens = Existe_Pedido_com_Itens();
    gbEntregas->setEnabled(itens);
    gbComprimentos->setEnabled(itens);
    const bool precos = !Nao_Habilitado_Para_Visualizacao_dos_Precos;
    for (QWidget *w : Campos_de_Preco_)
        w->setVisible(precos);
    for (const char *nome : {"Valor_Unitario_Item_PV", "Valor_Total_PV"})
        Campo(nome)->setVisible(precos); // the grid page too
    // The right is tested first, so the query for the order's status is sent only for users who
    // could use the button.
    btnAlteracao_Especial_Preco->setVisible(Habilitado_para_Alterar_Preco_Item && Retornar_Status_do_PV() == kItemPedidoAprovado);
    // Required and enabled go together. For order type 3 the price must be filled and can be; for
    // the other types the editor is disabled, and a field still marked as required there could not
    // be filled and would block the save.
    Campo("Preco_Complementar_Item_PV")->setRequired(TIPO_PV == 3);
    dbcalcPreco_Complementar_Item_PV->setEnabled(TIPO_PV == 3);
    btnAlterar_Percentual_Comissao->setVisible(frmMain->Verificar_Comportamento_Entidade(kItemAlterarComissao, false) && itens);
    const bool comissao = frmMain->Verificar_Comportamento_Entidade(kItemVerComissao, false);
    for (QWidget *w : Campos_de_Comissao_)
        w->setVisible(comissao);
}

// ---- Moving between items ----

void TfrmVD_Pedido_Venda_Item::cdsVD_Pedido_ItemAfterScroll()
{
    // Besides being the dataset's scroll event, this is called directly after insert, save, cancel
    // and deletion to bring the screen back in line with the current row. It leaves at once while
    // the dataset is closed, as there is no row to read.
    if (!cdsVD_Pedido_Item.active())
        return;
    // The piece count is demanded only for an item that is invoiced by pieces. The flag belongs to
    // the field and not to the row, so it has to be set anew for each item shown.
    Campo("Qtde_Pecas_Item_PV")->setRequired(Campo("Faturamento_por_Pecas")->asString() == QLatin1String("S"));
    // The server is asked for a technical sheet only when the item has both a product and a
    // customer material code. If either is missing the answer is already no, and the query is
    // saved.
    Possui_FT_Produto = Inteiro_do_Campo("ID_Produto") > 0 && !Campo("Codigo_Material_no_Cliente")->asString().trimmed().isEmpty()
                        && Verificar_Existencia_FT_Produto();
    if (Existe_Pedido_com_Itens()) {
        Abrir_Entregas_do_Item();
        cdsVD_Pedido_Item_EntregaAfterScroll();
    }
    Carregar_Descricoes_Item();
    // The cancellation box of a cancelled item, in place of the balances and the status.
    const bool cancelado = !Campo("Data_Cancelamento_Item_PV")->isNull() && !Campo("ID_Motivo_Cancel_Item_PV")->isNull()
                           && !Campo("ID_Resp_Cancelamento_Item_PV")->isNull();
    gbCancelamento->setVisible(cancelado);
    gbSaldos->setVisible(!cancelado);
    lblStatus_Item->setVisible(!cancelado);
    edtStatus_Item->setVisible(!cancelado);
    if (cancelado) {
        edtData_Cancelamento->setText(Campo("Data_Cancelamento_Item_PV")->displayText());
        edtMotivo_Cancelamento->setText(Select_Generico_Valor_SVD(
            QStringLiteral("Select Descr_Motivo_Cancelamento  From VD_Motivo_Cancelamento  Where ID_Empresa = %1    and ID_Motivo_Cancelamento = %2")
                .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(Inteiro_do_Campo("ID_Motivo_Cancel_Item_PV"))))
                                            .trimmed());
        edtResp_Cancelamento->setText(Retornar_Descricao_Entidade(Inteiro_do_Campo("ID_Resp_Cancelamento_Item_PV")).trimmed());
    }
    // The total is worked out again only during an edit. Just moving through the items leaves the
    // stored total as the server sent it.
    if (Editando())
        Calcular_Valor_Total_Item();
}

void TfrmVD_Pedido_Venda_Item::cdsVD_Pedido_ItemAfterInsert()
{
    // Fills the key and the starting values as soon as the dataset opens a new row. The order
    // number comes from the window and the item number from the server, so the user types neither.
    Campo("ID_Empresa")->setAsInteger(frmMain->Empresa_Atual);
    Campo("ID_Pedido_Venda")->setAsInteger(ID_Pedido_Venda);
    Campo("ID_Pedido_Venda_Item")->setAsInteger(Retornar_Proximo_Numero_Item());
    // Status 1 is the active state: btnAlterarClick accepts only such items, and the stock query
    // counts only such items as open demand.
    Campo("ID_Status_Pedido_Item")->setAsInteger(1);
    // Starting with N leaves the piece count optional until the user chooses invoicing by pieces.
    Campo("Faturamento_por_Pecas")->setAsString(QStringLiteral("N"));
    Campo("Emitir_Certificado")->setAsString(QStringLiteral("S"));
}

// ---- Insert, change, delete, cancel ----

bool TfrmVD_Pedido_Venda_Item::Algo_em_Edicao() const
{
    // Covers the item itself and the two tables below it. Insert, change and delete all refuse
    // while this is true, so that only one of the three is being edited at a time.
    return Editando() || Entregas_ou_Comprimentos_em_Edicao();
}

void TfrmVD_Pedido_Venda_Item::btnIncluirClick()
{
    // The refusal that needs no query comes first, then the two that ask the server. Status and
    // responsible user are read fresh, because another user may have moved the order on since this
    // window was opened.
    if (Algo_em_Edicao()) {
        vx::information(QStringLiteral("Somente pode ser incluído um item de PV se nada na tela estiver em edição!"));
        return;
    }
    if (Retornar_Status_do_PV() != 1) {
        vx::information(QStringLiteral("Somente é permitida a inclusão de novos itens em Pedidos de Venda Não Finalizados"));
        return;
    }
    if (Retornar_Responsavel_Emissao_PV() != frmMain->Entidade_Atual) {
        vx::information(QStringLiteral("Somente o responsável pela inclusão pode incluir novos itens no Pedido de Venda!"));
        return;
    }
    // Remembered for the save, which reads the status again and stops if it has changed. The check
    // above has just shown that it is 1. The former product is cleared, since a new item has none.
    ID_Status_da_Capa_do_PV_na_Alteracao = 1;
    ID_Produto_Antes_da_Edicao = vx::Value();
    TfrmPadraoCadastro::btnIncluirClick();
    ID_Tipo_Produto = 0;
    Habilitar_Edicao_Item(true);
    pcPadrao->setCurrentWidget(tbsItemPedido);
    btnProduto->setFocus();
    // Called once more after the insert has started, so that descriptions, boxes and required
    // flags belong to the new row and not to the item shown before it.
    cdsVD_Pedido_ItemAfterScroll();
}

void TfrmVD_Pedido_Venda_Item::btnAlterarClick()
{
    if (!cdsVD_Pedido_Item.active() || cdsVD_Pedido_Item.isEmpty())
        return;
    if (Algo_em_Edicao()) {
        vx::information(QStringLiteral("Uma Item de PV somente pode ser modificado se não existir nada em edição!"));
        return;
    }
    // The status is kept in a member because the switch, the responsible check and later the save
    // all use it. Reading it only once here means that the save compares against the value that
    // admitted this change.
    ID_Status_da_Capa_do_PV_na_Alteracao = Retornar_Status_do_PV();
    // Status 1 passes, 2 and 9 pass only with the right, and 5 to 8 and 10 are refused with a
    // message of their own. Anything else falls to the default and is refused too, including the 0
    // that Retornar_Status_do_PV gives when there is no order.
    switch (ID_Status_da_Capa_do_PV_na_Alteracao) {
    case 1:
        break;
    case 2:
    case kItemPedidoAprovado:
        if (!Possui_Permissao_para_Alteracao_de_PV_Aprovados) {
            vx::information(QStringLiteral("Usuário não possui acesso para alterar Pedidos de Venda já Aprovados ou Aguardando Aprovação da Gerência!"));
            return;
        }
        break;
    case 5:
    case 6:
    case 7:
    case 8:
    case 10:
        vx::information(QStringLiteral("Pedido de Venda em status que impede alteração!"));
        return;
    default:
        vx::information(QStringLiteral("Somente é permitida a alteração de Pedidos de Venda que estejam Não Finalizados, Aprovados ou "
                                       "Aguardando Aprovação da Gerência!"));
        return;
    }
    // Ownership counts only while the order is in status 1. In status 2 or 9 the right checked
    // above decides, so a user who holds it may change an order issued by someone else.
    if (ID_Status_da_Capa_do_PV_na_Alteracao == 1 && Retornar_Responsavel_Emissao_PV() != frmMain->Entidade_Atual) {
        vx::information(QStringLiteral("Somente o responsável pela inclusão pode alterar itens em PV Não Finalizados!"));
        return;
    }
    // Asked of the server and not read from the open row, which may be older than a cancellation
    // made elsewhere.
    if (Retornar_Status_do_Item() != 1) {
        vx::information(QStringLiteral("Somente itens ativos de PV podem ser modificados!"));
        return;
    }
    // Taken before the edit starts. Gravar_Item compares the product with it and refuses to
    // exchange one that has active reservations.
    ID_Produto_Antes_da_Edicao = Campo("ID_Produto")->value();
    TfrmPadraoCadastro::btnAlterarClick();
    // The description and the specifications are stored when the edit has just begun and nothing
    // has been typed, so they still hold the values from before the change.
    sDescricao_Anterior = Campo("Descricao_Material_PV")->asString();
    Guardar_Especificacoes_Atuais();
    Habilitar_Edicao_Item(true);
    // Focus moves only when the item page is in front. A user who starts the change from the
    // second page stays there.
    if (pcPadrao->currentWidget() == tbsItemPedido)
        btnProduto->setFocus();
    if (!Campo("Codigo_Material_no_Cliente")->asString().trimmed().isEmpty())
        Bloquear_Preco_Cliente_Programacao();
}

void TfrmVD_Pedido_Venda_Item::btnExcluirClick()
{
    // The checks match those of the insert: nothing in edit, order in status 1, and the current
    // user responsible for it. They come before the questions, so that nobody confirms a deletion
    // that is then refused.
    if (Algo_em_Edicao()) {
        vx::information(QStringLiteral("O Item do PV somente pode ser excluído se não estiver em edição!"));
        return;
    }
    if (!cdsVD_Pedido_Item.active() || cdsVD_Pedido_Item.isEmpty())
        return TfrmPadraoCadastro::btnExcluirClick(); // the base's "nothing to delete"
    if (Retornar_Status_do_PV() != 1) {
        vx::information(QStringLiteral("Somente é permitida a exclusão de itens em Pedidos de Venda Não Finalizados"));
        return;
    }
    if (Retornar_Responsavel_Emissao_PV() != frmMain->Entidade_Atual) {
        vx::information(QStringLiteral("Somente o responsável pela inclusão pode excluir itens no Pedido de Venda!"));
        return;
    }
    const QString pedido = vx::sqlNumber(ID_Pedido_Venda);
    const QString item = vx::sqlNumber(Inteiro_do_Campo("ID_Pedido_Venda_Item"));
    // Counted on the server, because the grids may hold older rows or only some of them. If
    // lengths are found, the second count is not sent.
    const bool possuiEntregas =
        Inteiro_do_Servidor(QStringLiteral("Select Count(*)  From VD_Pedido_Item_Comprimento  Where ID_Pedido_Venda = %1    and ID_Pedido_Venda_Item = %2")
                                .arg(pedido, item))
            > 0
        || Inteiro_do_Servidor(QStringLiteral("Select Count(*)  From VD_Pedido_Item_Entrega  Where ID_Pedido_Venda = %1    and ID_Pedido_Venda_Item = %2")
                                   .arg(pedido, item))
               > 0;
    if (possuiEntregas) {
        if (!vx::confirm(QStringLiteral("Confirma a exclusão dos Comprimentos e das Datas de Entrega?")))
            return;
        // Both questions come before anything is deleted: a "Não" to the item's question
        // keeps its lengths and delivery dates.
        if (!vx::confirm(Pergunta_Exclusao))
            return;
        if (!Excluir_Entregas_e_Comprimentos())
            return;
        // Clearing the question keeps the base from asking a second time. It is put back straight
        // after the call; otherwise the next item, one without deliveries perhaps, would be
        // deleted with no question at all.
        const QString pergunta = Pergunta_Exclusao;
        Pergunta_Exclusao.clear(); // already answered
        TfrmPadraoCadastro::btnExcluirClick();
        Pergunta_Exclusao = pergunta;
    } else {
        TfrmPadraoCadastro::btnExcluirClick();
    }
    // Only after a successful deletion, when the current row is a different one or there is none
    // left. Buttons, boxes and descriptions then still belong to the deleted item and have to be
    // worked out again.
    if (Atualizacao_OK) {
        Navegar(true);
        Aplicar_Regras_Exibicao();
        cdsVD_Pedido_ItemAfterScroll();
    }
}

// Deletes every length of the item and sends them, then every delivery date; false (with the
// server's refusal shown) when either is refused.
bool TfrmVD_Pedido_Venda_Item::Excluir_Entregas_e_Comprimentos()
{
    const QString pedido = vx::sqlNumber(ID_Pedido_Venda);
    const QString item = vx::sqlNumber(Inteiro_do_Campo("ID_Pedido_Venda_Item"));
    // Lengths come before delivery dates because each length row carries the delivery date it
    // belongs to. Turning the order round would try to remove a date while lengths still refer to
    // it.
    const std::pair<vx::ClientDataSet *, QString> tabelas[] = {
        {&cdsVD_Pedido_Item_Comprimento,
         QStringLiteral("Select *  From VD_Pedido_Item_Comprimento  Where ID_Pedido_Venda = %1    and ID_Pedido_Venda_Item = %2").arg(pedido, item)},
        {&cdsVD_Pedido_Item_Entrega,
         QStringLiteral("Select *  From VD_Pedido_Item_Entrega  Where ID_Pedido_Venda = %1    and ID_Pedido_Venda_Item = %2").arg(pedido, item)}};
    for (const auto &[tabela, sentenca] : tabelas) {
        tabela->disableControls();
        // Reopened with a query for the whole item, so the loop reaches all its rows and not just
        // those the grid happened to show. The controls are switched off meanwhile, so the grids
        // do not redraw for each row.
        Reabrir_Tabela(*tabela, sentenca);
        while (!tabela->isEmpty())
            tabela->deleteRecord();
        // The deletions so far exist only in memory; this sends them. Zero is the number of errors
        // tolerated, so the first refusal stops the update, and a result above zero means that
        // rows were refused.
        const bool recusado = tabela->applyUpdates(0) > 0;
        tabela->enableControls();
        if (recusado) {
            // Drops the deletions that are still pending, so the rows reappear and are not sent
            // again by a later update. The grids are then filled again for the current item.
            tabela->cancelUpdates();
            cdsVD_Pedido_ItemAfterScroll();
            return false;
        }
    }
    return true;
}

void TfrmVD_Pedido_Venda_Item::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    // Must be cleared before Habilitar_Edicao_Item(false), which returns early while the last save
    // counts as failed. In the other order, cancelling after a refused save would leave the search
    // buttons enabled outside an edit.
    Ultima_Gravacao_Falhou = false;
    cdsVD_Pedido_ItemAfterScroll();
    Habilitar_Edicao_Item(false);
    // Leaves the unit price editor enabled for the next edit, as Gravar_Item also does after a
    // successful save.
    dbcalcValor_Unitario_Item_PV->setEnabled(true);
}

// ---- Save ----

void TfrmVD_Pedido_Venda_Item::btnconfirmarClick()
{
    // Cleared first because most refusals in Gravar_Item come before the base's save runs.
    // Otherwise the result of an earlier save could be taken for the result of this one.
    Atualizacao_OK = false;
    if (!Gravar_Item()) {
        // Set only when the item is still in edit after the refusal. Habilitar_Edicao_Item then
        // ignores requests to switch editing off, so the user can correct the values and try
        // again.
        Ultima_Gravacao_Falhou = Editando();
        return;
    }
}

// The save sequence; false when a step refuses (the item stays in edit).
bool TfrmVD_Pedido_Venda_Item::Gravar_Item()
{
    // 1: the value being typed is posted.
    if (!Gravar_Controle_Atual())
        return false;
    // Moves the focus on, so that the editor used last loses it and whatever depends on leaving
    // that editor happens before the checks read the fields.
    focusNextChild();
    // 2: the description sold, read before anything else.
    const QString descricao = Campo("Descricao_Material_PV")->asString();
    vx::MessageStyle estilo;
    estilo.textColour = Qt::red;
    estilo.pointSize = 14;
    // Eleven pixels per character, for at least 41 characters: a short description gives 11 * 41 =
    // 451 pixels, and one with the full 80 characters gives 880.
    estilo.width = 11 * std::max<int>(int(descricao.size()), 41);
    estilo.centredOnScreen = true;
    // The preset answer is No, so pressing Enter without reading does not save. Refusing here
    // leaves the item in edit and nothing has been sent.
    if (!vx::confirmStyled(QStringLiteral("Confirma a Descrição do Material Vendido?\r") + descricao, estilo, vx::Answer::No))
        return false;
    // Read once for the steps below. It is 0 when no product has been chosen, and the stock, piece
    // count and product dimension checks then do not apply.
    const int produto = Inteiro_do_Campo("ID_Produto");
    // 3: a product with active reservations stays.
    if (Campo("ID_Produto")->value() != ID_Produto_Antes_da_Edicao && cdsVD_Pedido_Item.state() != vx::DataSetState::Insert
        && Retornar_Quantidade_Reservada_da_Entrega() > vx::Decimal()) {
        vx::information(QStringLiteral("Alteração não Permitida. Produto com Reserva Ativa!"));
        return false;
    }
    // 4: the technical sheet of a programming customer.
    if (!Campo("Codigo_Material_no_Cliente")->asString().trimmed().isEmpty() && !Verificar_Ficha_Tecnica_Cliente_Programacao())
        return false;
    // 5: the product the billing company invoices.
    if (ID_Empresa_Fat_Transferencia > 0 && Inteiro_do_Campo("ID_Produto_Fat_Transferencia") < 1) {
        vx::information(QStringLiteral("O Produto de \"Faturamento por\" deve ser obrigatoriamente preenchido!"));
        return false;
    }
    // 6: rolls and pallets within the customer's bundle limit (0 without a technical sheet).
    const vx::Decimal limite = Retornar_Peso_Maximo_Fardo_Cliente().round(2);
    // The fields keep three decimals but are compared at two. With a limit of 5.00 a roll of 5.004
    // rounds to 5.00 and passes, while 5.006 becomes 5.01 and is refused. An empty weight counts
    // as zero.
    if (Decimal_do_Campo("Peso_Maximo_Rolo_PV").round(2) > limite) {
        vx::information(QStringLiteral("Peso Máximo do Rolo Ultrapassa o Limite Permitido da Ficha Técnica do Cliente"));
        return false;
    }
    if (Decimal_do_Campo("Peso_Maximo_Palete_PV").round(2) > limite) {
        vx::information(QStringLiteral("Peso Máximo do Palete Ultrapassa o Limite Permitido da Ficha Técnica do Cliente"));
        return false;
    }
    // 7: the stock of a group 6 product.
    if (produto > 0 && Verificar_Produto_Grupo_6(produto)) {
        const vx::Decimal quantidade = Decimal_do_Campo("Qtde_Total_Pedida_Item_PV");
        if (quantidade <= vx::Decimal()) {
            vx::information(QStringLiteral("Informe a Quantidade!"));
            return false;
        }
        // Only what is still to be delivered needs stock: with 10 ordered and 4 delivered, 6 is
        // compared. The available balance already leaves this item's own demand out, so it is not
        // counted twice.
        const vx::Decimal aberta = quantidade - Decimal_do_Campo("Qtde_Total_Atendida_Item_PV");
        const vx::Decimal disponivel = Retornar_Saldo_Disponivel_Produto(produto);
        const QString textoDisponivel = vx::formatFloat(QStringLiteral("0.000"), disponivel);
        // A shortage does not forbid the sale; it asks, and a yes lets the save go on. When the
        // stock is enough, the balance is only shown.
        if (aberta > disponivel) {
            if (!vx::confirm(QStringLiteral("Quantidade do pedido: ") + vx::formatFloat(QStringLiteral("0.000"), aberta)
                             + QStringLiteral(" excede saldo em estoque que é de: ") + textoDisponivel
                             + QStringLiteral("! Confirma mesmo assim?")))
                return false;
        } else {
            vx::information(QStringLiteral("Saldo em estoque deste produto é de: ") + textoDisponivel + QStringLiteral("."));
        }
    }
    // 8: the checks of the product's dimensions, quantity, price and packaging.
    if (!Validar_Medidas_Conforme_Produto())
        return false;
    const int subgrupo = produto > 0 ? Retornar_SubGrupo_Produto(produto) : 0;
    // 9: a coil (no length, no diameters, not subgroup 2) needs both roll weights.
    const bool diametros = Decimal_do_Campo("Diametro_Interno_Min_PV") > vx::Decimal()
                           || Decimal_do_Campo("Diametro_Interno_Max_PV") > vx::Decimal()
                           || Decimal_do_Campo("Diametro_Externo_Min_PV") > vx::Decimal()
                           || Decimal_do_Campo("Diametro_Externo_Max_PV") > vx::Decimal();
    const bool rolo = Decimal_do_Campo("Comprimento_PV") <= vx::Decimal() && !diametros && subgrupo != 2;
    // Only marks the fields as required; nothing is refused on this line. Peso_Maximo_Rolo_PV is
    // declared as required in kCamposItem, so a false lifts that for items that are not coils.
    // Both flags are set at each attempt, as the product or the length may have changed since the
    // last one.
    Campo("Peso_Minimo_Rolo_PV")->setRequired(rolo);
    Campo("Peso_Maximo_Rolo_PV")->setRequired(rolo);
    // 10: the notice that the dimensions or properties of an approved order's item changed.
    if (!Verificar_Alteracao_de_Especificacoes()) {
        vx::information(QStringLiteral("Impossível enviar e-mail aos responsáveis sobre o fato de o Material Vendido ter sido alterado! "
                                       "Tente novamente mais tarde!"));
        return false;
    }
    // 11: the pieces entered against the theoretical count.
    const int pecas = Inteiro_do_Campo("Qtde_Pecas_Item_PV");
    // Limited to subgroups 1 and 3 with a count entered. An empty count reads as 0 and skips the
    // comparison, so pieces stay optional here.
    if ((subgrupo == 1 || subgrupo == 3) && pecas > 0) {
        const vx::Decimal peso = Calcular_Peso_Teorico_Peca(Retornar_Grupo_Produto(produto), Decimal_do_Campo("Espessura_PV"),
                                                            Decimal_do_Campo("Largura_PV"), Decimal_do_Campo("Comprimento_PV"));
        // A piece without weight (a dimension missing) has no theoretical count.
        if (peso > vx::Decimal()) {
            // The factor 1000 brings the quantity to the unit of the piece weight. For a quantity
            // of 2.5 and a piece weight of 20 this gives 2500 / 20 = 125 pieces. A count from 124
            // to 126 is accepted as it is; 127 differs by more than one and asks for confirmation.
            const vx::Decimal teorico = (Decimal_do_Campo("Qtde_Total_Pedida_Item_PV") * vx::Decimal(1000)).divide(peso, 6);
            if ((teorico - vx::Decimal(pecas)).abs() > vx::Decimal(1)
                && !vx::confirm(QStringLiteral("Número de peças informado (%1) difere do número de peças teórico (%2)! Confirma mesmo assim?")
                                    .arg(pecas)
                                    .arg(teorico.round(0).toInt64())))
                return false;
        }
    }
    // 12: the dimensions the product's type admits.
    if (produto > 0) {
        // The answer is a text: empty when the dimensions are accepted, otherwise the message to
        // show. No dimension is left out of the call; those without a value are passed as zero.
        const QString medidas = Validar_Medidas_do_Produto(
            produto, 0, Decimal_do_Campo("Espessura_PV"), Decimal_do_Campo("Largura_PV"), Decimal_do_Campo("Comprimento_PV"),
            Decimal_do_Campo("Base_PV"), Decimal_do_Campo("Aba_PV"), Decimal_do_Campo("Abinha_PV"), Decimal_do_Campo("Diametro_PV"));
        if (!medidas.isEmpty()) {
            vx::information(medidas);
            return false;
        }
    }
    // 13: the poverty-fund share, even zero, where the operation asks for it.
    if (Verificar_Exigencia_FCP() && Campo("ICMS_Interest_Perc_FCP")->isNull()) {
        vx::information(QStringLiteral("Favor Informar o Percentual do Fundo de Combate a Pobreza, mesmo que seja Zero"));
        return false;
    }
    // 14: nobody moved the order meanwhile.
    const int status = Retornar_Status_do_PV();
    // The status was stored when the insert or change began. If it was 1 then and has since become
    // 9, the item would be saved under rules that no longer apply, so the save stops. The value
    // just read also decides the steps for approved orders below.
    if (ID_Status_da_Capa_do_PV_na_Alteracao >= 1 && status != ID_Status_da_Capa_do_PV_na_Alteracao) {
        vx::information(QStringLiteral("Status do PV foi alterado por outro usuário durante sua edição, favor fechar PV/Item!"));
        return false;
    }
    // 15, 16: an approved order's change: the levels to approve again, the total, the reason.
    if (status == kItemPedidoAprovado)
        Definir_Reaprovacoes_Necessarias();
    // Runs for orders in any status that get this far. It comes before the reason is asked for and
    // before the commission, so both steps find the total that will be saved.
    Calcular_Valor_Total_Item();
    if (status == kItemPedidoAprovado && !Solicitar_Motivo_Alteracao_PV())
        return false;
    // 17: the standard commission unless someone set it by hand.
    if (Campo("ID_Resp_Alt_Comissao_Venda")->isNull()) {
        const vx::Decimal comissao = Calcular_Percentual_Comissao_Padrao();
        // Writes only when the field is empty or differs, so an item that already has the standard
        // commission is not marked as changed. An empty field is tested separately, since
        // Decimal_do_Campo would make it equal to a standard commission of zero.
        if (Campo("Percentual_Comissao_Venda")->isNull() || Decimal_do_Campo("Percentual_Comissao_Venda") != comissao)
            Campo("Percentual_Comissao_Venda")->setAsDecimal(comissao);
    }
    // 18: the change record of an approved order goes first: the server writes it with the
    // item's apply, and refuses the apply without it.
    if (status == kItemPedidoAprovado && !Enviar_Alteracao_Pedido_Venda())
        return false;
    // Must be read before the base saves, because a successful save ends the insert state and the
    // test would come out false.
    const bool insercao = cdsVD_Pedido_Item.state() == vx::DataSetState::Insert;
    TfrmPadraoCadastro::btnconfirmarClick();
    if (!Atualizacao_OK)
        return false;
    // Cleared before the next line, for the same reason as in btnCancelarClick: after an earlier
    // failed attempt the flag would keep the edit controls enabled even though this save
    // succeeded.
    Ultima_Gravacao_Falhou = false;
    Habilitar_Edicao_Item(false);
    // Reads the row back as the server stored it. The items are sorted by number and a new one
    // gets the highest number, so the last row is the item just inserted.
    if (insercao) {
        Reabrir_Tabela(cdsVD_Pedido_Item, Sentenca_SQL_Padrao);
        cdsVD_Pedido_Item.last();
    }
    Aplicar_Regras_Exibicao();
    cdsVD_Pedido_ItemAfterScroll();
    dbcalcValor_Unitario_Item_PV->setEnabled(true);
    // Done after the save because the item must exist on the server before a quotation can be
    // linked to it. Setting the quotation number to zero makes this happen once, even though
    // Incluir_VD_Cotacao stays true for later saves in this window.
    if (Incluir_VD_Cotacao && ID_Cotacao_Venda > 0) {
        Vincular_Item_a_Cotacao();
        ID_Cotacao_Venda = 0;
    }
    return true;
}

// ---- Closing ----

void TfrmVD_Pedido_Venda_Item::FormClose(bool &Fechar)
{
    // The window stays open while the delivery quantities fail their check, and the base's closing
    // steps are not run then. An order without items has nothing to compare and closes normally.
    if (Existe_Pedido_com_Itens() && !Verificar_Total_das_Entregas()) {
        Fechar = false;
        return;
    }
    TfrmPadraoCadastro::FormClose(Fechar);
}

// ---- Toolbar ----

void TfrmVD_Pedido_Venda_Item::Navegar(bool Yesno)
{
    // The base sets its buttons first and the lines below adjust them, so the order cannot be
    // swapped. With Yesno false, as during an edit, delete and change keep what the base gave
    // them. Otherwise delete needs a row and an order in status 1, with the status query sent
    // last.
    TfrmPadraoCadastro::Navegar(Yesno);
    btnPedidos_Vinculados->setEnabled(Yesno);
    // Looking at stock does not touch the record, so this button stays available during an edit as
    // well, when the user may need it to choose a quantity.
    btnSaldos_em_Estoque->setEnabled(true);
    if (!Yesno || !cdsVD_Pedido_Item.active())
        return;
    // Items are removed only while the order is not finalised (an insert says why it refuses).
    btnExcluir->setEnabled(!cdsVD_Pedido_Item.isEmpty() && ID_Pedido_Venda > 0 && Retornar_Status_do_PV() == 1);
    btnAlterar->setEnabled(!cdsVD_Pedido_Item.isEmpty());
}

void TfrmVD_Pedido_Venda_Item::btnPedidos_VinculadosClick()
{
    // Tested here as well as through the button's enabled state, so the window does not open
    // without a row or in the middle of an edit.
    if (!cdsVD_Pedido_Item.active() || cdsVD_Pedido_Item.isEmpty() || Editando())
        return;
    const QString cliente = edtCliente->text();
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Pedido_Venda_Vinculados"), this, [&](QWidget &janela) {
        janela.setProperty("ReadOnly", true);
        janela.setProperty("FID_Terceiro", ID_Terceiro);
        janela.setProperty("editID_Pedido_Venda", QString::number(ID_Pedido_Venda));
        janela.setProperty("edtTerceiro_Vinculados", cliente);
    });
}

void TfrmVD_Pedido_Venda_Item::btnSaldos_em_EstoqueClick()
{
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmSaldos_em_Estoque"), this,
                                        [](QWidget &janela) { janela.setProperty("Retorno_de_Lote", false); });
}

// ---- Operations ----

// One whole number the sales module answers (Padrao when the reply is empty or not a number).
int TfrmVD_Pedido_Venda_Item::Inteiro_do_Servidor(const QString &Sentenca, int Padrao)
{
    return int(vx::strToIntDef(Select_Generico_Valor_SVD(Sentenca).trimmed(), Padrao));
}

// A column of the order as the server has it now.
int TfrmVD_Pedido_Venda_Item::Coluna_do_Pedido(const char *Coluna)
{
    // The column name goes into the sentence as it stands, so callers pass fixed names from the
    // code. The value is not kept between calls: each call is a query, which is what lets the save
    // notice a status changed by someone else.
    return Inteiro_do_Servidor(QStringLiteral("Select %1  From VD_Pedido  Where ID_Pedido_Venda = %2")
                                   .arg(QLatin1String(Coluna), vx::sqlNumber(ID_Pedido_Venda)));
}

int TfrmVD_Pedido_Venda_Item::Retornar_Status_do_PV()
{
    // Without an order no query is sent. The 0 is not accepted by the insert, change and delete
    // handlers, so all three refuse.
    return ID_Pedido_Venda <= 0 ? 0 : Coluna_do_Pedido("ID_Status_Pedido_Venda");
}

int TfrmVD_Pedido_Venda_Item::Retornar_Status_do_Item()
{
    const int item = Inteiro_do_Campo("ID_Pedido_Venda_Item");
    // An insert that has no number yet, or an order without items, reads as 0 here and is not
    // looked up.
    if (item <= 0)
        return 0;
    return Inteiro_do_Servidor(
        QStringLiteral("Select ID_Status_Pedido_Item  From VD_Pedido_Item  Where ID_Pedido_Venda = %1    and ID_Pedido_Venda_Item = %2")
            .arg(vx::sqlNumber(ID_Pedido_Venda), vx::sqlNumber(item)));
}

int TfrmVD_Pedido_Venda_Item::Retornar_Responsavel_Emissao_PV()
{
    return Coluna_do_Pedido("ID_Responsavel_Emissao_PV");
}

int TfrmVD_Pedido_Venda_Item::Retornar_Proximo_Numero_Item()
{
    // One more than the highest number on the server: items 1, 2 and 5 give 6, so gaps are not
    // filled. For an order without items IsNull turns the missing maximum into 0 and the result is
    // 1, which is also the answer when the reply cannot be read.
    return Inteiro_do_Servidor(
        QStringLiteral("Select IsNull(Max(ID_Pedido_Venda_Item), 0) + 1  From VD_Pedido_Item  Where ID_Pedido_Venda = ")
            + vx::sqlNumber(ID_Pedido_Venda),
        1);
}

int TfrmVD_Pedido_Venda_Item::Retornar_Tipo_do_PV()
{
    return Coluna_do_Pedido("ID_Tipo_Pedido_Venda");
}

void TfrmVD_Pedido_Venda_Item::Habilitar_Edicao_Item(bool Editando)
{
    // The parameter Editando hides the base method of the same name inside this function; it says
    // what is wanted, not the state of the dataset. Switching off is ignored after a failed save,
    // because the item is still in edit and its controls are needed.
    if (!Editando && Ultima_Gravacao_Falhou)
        return;
    for (QWidget *w : Controles_de_Edicao_)
        w->setEnabled(Editando);
    // Deliveries and lengths are the mirror image of the item's controls: usable only while the
    // item is not in edit and there is an item to attach them to. This keeps the two kinds of
    // editing apart.
    gbEntregas->setEnabled(!Editando && Existe_Pedido_com_Itens());
    gbComprimentos->setEnabled(!Editando && Existe_Pedido_com_Itens());
}

vx::Decimal TfrmVD_Pedido_Venda_Item::Retornar_Saldo_Disponivel_Produto(int ID_Produto)
{
    // Decides whose lots count. For order type 6 the stock must belong to the order's customer;
    // otherwise it must belong to the current company, which is itself identified as a third party
    // in the lots.
    const int proprietario = TIPO_PV == 6 ? ID_Terceiro : Retornar_Terceiro_Empresa_Atual();
    const QString produto = vx::sqlNumber(ID_Produto);
    // Positive lot balances minus what other active items still have to receive. Lots of 10 and 5,
    // with another item that has 8 ordered and 3 delivered, give 15 - 5 = 10. The current item is
    // left out because Gravar_Item compares its open quantity with this result. Warehouse 2 does
    // not count, and the result can be negative.
    const QString sentenca =
        QStringLiteral("Select IsNull((Select Sum(S.Saldo_Atual_Lote)  From CE_Lote_Saldo S, CE_Lote L"
                       "  Where L.ID_Empresa = S.ID_Empresa    and L.Serie_Lote = S.Serie_Lote    and L.ID_Lote = S.ID_Lote"
                       "    and S.ID_Empresa = %1    and L.ID_Produto = %2    and S.Saldo_Atual_Lote > 0    and S.ID_Almoxarifado <> 2"
                       "    and L.Proprietario_Lote = %3), 0)"
                       " - IsNull((Select Sum(IsNull(I.Qtde_Total_Pedida_Item_PV, 0) - IsNull(I.Qtde_Total_Atendida_Item_PV, 0))"
                       "  From VD_Pedido_Item I  Where I.ID_Produto = %2    and I.ID_Status_Pedido_Item = 1"
                       "    and Not (I.ID_Pedido_Venda = %4 and I.ID_Pedido_Venda_Item = %5)), 0)")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), produto, vx::sqlNumber(proprietario), vx::sqlNumber(ID_Pedido_Venda),
                 vx::sqlNumber(Inteiro_do_Campo("ID_Pedido_Venda_Item")));
    return vx::strToDecimalDef(Select_Generico_Valor_SVD(sentenca).trimmed());
}

vx::Decimal TfrmVD_Pedido_Venda_Item::Retornar_Peso_Maximo_Fardo_Cliente()
{
    // The limit belongs to the customer within the current company; the product plays no part in
    // it. A sheet whose weight is empty gives 0, the same as a customer without a sheet.
    return vx::strToDecimalDef(
        Select_Generico_Valor_SVD(QStringLiteral("Select IsNull(Peso_Maximo_Fardo_FT, 0)  From VD_Ficha_Tecnica_Cliente  Where ID_Empresa = %1    and ID_Terceiro = %2")
                                      .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Terceiro)))
            .trimmed());
}

// ---- Small helpers ----

vx::Field *TfrmVD_Pedido_Venda_Item::Campo(const char *Nome) const
{
    // Looks the field up by name at each call. The names are those of kCamposItem, and the
    // compiler does not check them, so a renamed column has to be searched for in the texts as
    // well.
    return cdsVD_Pedido_Item.fieldByName(QString::fromLatin1(Nome));
}

vx::Decimal TfrmVD_Pedido_Venda_Item::Decimal_do_Campo(const char *Nome) const
{
    // An empty field counts as zero, which lets the checks compare without testing for null: an
    // empty length, for example, makes an item a coil candidate just as a length of 0 does. Where
    // empty and zero differ, as with the poverty-fund share, the caller tests isNull itself.
    const vx::Field *f = Campo(Nome);
    return f->isNull() ? vx::Decimal() : f->asDecimal();
}

int TfrmVD_Pedido_Venda_Item::Inteiro_do_Campo(const char *Nome) const
{
    // Empty becomes 0, which the callers read as nothing chosen: product, reason and item numbers
    // are tested as greater than zero or less than one.
    const vx::Field *f = Campo(Nome);
    return f->isNull() ? 0 : int(f->asInteger());
}

bool TfrmVD_Pedido_Venda_Item::Existe_Pedido_com_Itens() const
{
    // Answers from the rows already loaded, without a query, so it is cheap enough to be called at
    // each scroll and each change of the edit state.
    return cdsVD_Pedido_Item.active() && !cdsVD_Pedido_Item.isEmpty() && ID_Pedido_Venda > 0;
}

void registerWindows_UfrmVD_Pedido_Venda_Item()
{
    // Enters the window under its name as text, so that other windows can open it through
    // WindowRegistry without including this class, as this one does with the linked orders and the
    // stock balances.
    vx::registerWindow<TfrmVD_Pedido_Venda_Item>(QStringLiteral("TfrmVD_Pedido_Venda_Item"));
}
