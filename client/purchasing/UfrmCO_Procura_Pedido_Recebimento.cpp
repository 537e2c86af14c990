/*
 * Lists what a supplier's purchase orders still have to deliver and returns the row the user
 * takes. The first show copies the caller's properties into the fields, and
 * Carregar_Itens_Pendentes builds a select from them. A row is taken by double click, or by the
 * pop-up action that first asks for a scrap product and checks its limit; both set
 * Item_Selecionado and accept. The dialog ends in done, which turns the row and the flags into
 * properties for the caller.
 */
#include "client/purchasing/UfrmCO_Procura_Pedido_Recebimento.h"

#include "client/purchasing/Linha_Escolhida.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/stock/Inventario_Eletronico.h"

#include "platform/format/Decimal.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace {

// Behaviour code that lets a pending quantity above the process's scrap limit through in
// IncluirSaldoemSubproduto1Click.
constexpr int kPR_Sucata_Acima_do_Limite = 64;

} // namespace

TfrmProcura_CO_Pedido_Recebimento::TfrmProcura_CO_Pedido_Recebimento(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProcura_CO_Pedido_Recebimento"));
    setWindowTitle(QStringLiteral("Itens Pendentes em Pedido de Compra"));
    using FT = vx::FieldType;
    // The hidden fields are not meant for the screen: they travel with the chosen row to the
    // caller, and the pop-up action reads the production order and process from them. The grid
    // shows the columns listed further down, so a new field must be added there too if users are
    // to see it.
    vx::declareFields(cdsCO_Pedido_Item, {{"Descricao_Item", "Descrição", FT::String},
                                          {"ID_Pedido_Compra", "Pedido", FT::Integer},
                                          {"ID_Pedido_Compra_Item", "Item", FT::Integer},
                                          {"ID_Produto", "Produto", FT::Integer, 0, vx::Hidden},
                                          {"Aliquota_IPI_CO_Pedido", "% IPI", FT::BCD, 18, vx::Hidden},
                                          {"Aliquota_ICMS_CO_Pedido", "% ICMS", FT::BCD, 18, vx::Hidden},
                                          {"Vlr_Desconto_Pedido", "Vlr. Desconto", FT::BCD, 18, vx::Hidden},
                                          {"Perc_Desconto_Pedido", "% Desconto", FT::BCD, 18, vx::Hidden},
                                          {"Preco_Pedido", "Vlr. Unitário", FT::BCD, 18},
                                          {"ID_CO_Tipo_Pedido", "Tipo", FT::Integer, 0, vx::Hidden},
                                          {"Codigo_Unidade", "Unid", FT::String, 3},
                                          {"Quantidade_Pendente", "Qtde Pendente", FT::BCD, 18},
                                          {"Serie_Lote_Filho", "Série Filho", FT::String, 1, vx::Hidden},
                                          {"ID_Lote_Filho", "Lote Filho", FT::Integer, 0, vx::Hidden},
                                          {"Almoxarifado", "Almoxarifado", FT::Integer},
                                          {"ID_Terceiro_Filho", "Terceiro Filho", FT::Integer, 0, vx::Hidden},
                                          {"Serie_Lote_Pai", "Série Pai", FT::String, 1, vx::Hidden},
                                          {"ID_Lote_Pai", "Lote Pai", FT::Integer, 0, vx::Hidden},
                                          {"ID_Almoxarifado_Pai", "Almoxarifado Pai", FT::Integer, 0, vx::Hidden},
                                          {"Numero_Lote_Pai", "Lote Pai", FT::String, 7},
                                          {"Numero_Lote_Filho", "Lote Filho", FT::String, 7},
                                          {"ID_Ordem_Producao", "OP", FT::Integer, 0, vx::Hidden},
                                          {"ID_Ordem_Producao_Processo", "Processo", FT::Integer, 0, vx::Hidden},
                                          {"Reducao_ICMS_CO_Pedido", "Red. ICMS", FT::BCD, 18}});
    // The order item's columns as the table keeps them.
    const std::tuple<const char *, int, int> casas[] = {{"Aliquota_IPI_CO_Pedido", 6, 2}, {"Aliquota_ICMS_CO_Pedido", 6, 2},
                                                        {"Vlr_Desconto_Pedido", 18, 2},   {"Perc_Desconto_Pedido", 7, 3},
                                                        {"Preco_Pedido", 18, 6},          {"Quantidade_Pendente", 18, 3},
                                                        {"Reducao_ICMS_CO_Pedido", 6, 2}};
    for (const auto &[nome, precisao, escala] : casas)
        cdsCO_Pedido_Item.fieldByName(QString::fromLatin1(nome))->setPrecision(precisao, escala);
    cdsCO_Pedido_Item.fieldByName(QStringLiteral("Quantidade_Pendente"))->setDisplayFormat(QStringLiteral("###0.000"));
    cdsCO_Pedido_Item.fieldByName(QStringLiteral("Preco_Pedido"))->setDisplayFormat(QStringLiteral("#####0.00"));
    cdsCO_Pedido_Item.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Pedido_Item"));
    dsCO_Pedido_Item.setDataSet(&cdsCO_Pedido_Item);

    vx::FormBuilder form(this);
    lbRazao_Social = form.add<QLabel>(QStringLiteral("lbRazao_Social"), nullptr, QString());
    QFont negrito = lbRazao_Social->font();
    negrito.setBold(true);
    lbRazao_Social->setFont(negrito);
    dbgPedidos_de_Compra_Pendentes = form.add<vx::DBGrid>(QStringLiteral("dbgPedidos_de_Compra_Pendentes"), new vx::DBGrid(&dsCO_Pedido_Item),
                                                          QStringLiteral("Itens pendentes"));
    dbgPedidos_de_Compra_Pendentes->setReadOnly(true);
    dbgPedidos_de_Compra_Pendentes->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgPedidos_de_Compra_Pendentes->setMinimumHeight(220);
    dbgPedidos_de_Compra_Pendentes->setColumns({{.fieldName = QStringLiteral("ID_Pedido_Compra")},
                                                {.fieldName = QStringLiteral("ID_Pedido_Compra_Item")},
                                                {.fieldName = QStringLiteral("Descricao_Item")},
                                                {.fieldName = QStringLiteral("Quantidade_Pendente")},
                                                {.fieldName = QStringLiteral("Codigo_Unidade")},
                                                {.fieldName = QStringLiteral("Preco_Pedido")},
                                                {.fieldName = QStringLiteral("Almoxarifado")},
                                                {.fieldName = QStringLiteral("Numero_Lote_Pai")},
                                                {.fieldName = QStringLiteral("Numero_Lote_Filho")},
                                                {.fieldName = QStringLiteral("Reducao_ICMS_CO_Pedido")}});
    dbgPedidos_de_Compra_Pendentes->onDoubleClick = [this] { dbgPedidos_de_Compra_PendentesDblClick(); };

    PopupMenu1 = vx::named(new QMenu(this), QStringLiteral("PopupMenu1"));
    IncluirSaldoemSubproduto1 = PopupMenu1->addAction(QStringLiteral("Incluir Saldo em Subproduto"));
    IncluirSaldoemSubproduto1->setObjectName(QStringLiteral("IncluirSaldoemSubproduto1"));
    QObject::connect(IncluirSaldoemSubproduto1, &QAction::triggered, this, [this] { vx::guarded([this] { IncluirSaldoemSubproduto1Click(); }); });
    // Qt emits customContextMenuRequested only under this policy. For a scroll area such as a grid
    // the position comes in viewport coordinates, which is why it is mapped through the viewport
    // before the menu pops up.
    dbgPedidos_de_Compra_Pendentes->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(dbgPedidos_de_Compra_Pendentes, &QWidget::customContextMenuRequested, this,
                     [this](const QPoint &p) { PopupMenu1->popup(dbgPedidos_de_Compra_Pendentes->viewport()->mapToGlobal(p)); });
}

void TfrmProcura_CO_Pedido_Recebimento::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (Mostrado_)
        return;
    Mostrado_ = true;
    vx::takeProperty(this, "Terceiro", Terceiro);
    vx::takeProperty(this, "ID_Produto", ID_Produto);
    vx::takeProperty(this, "ID_Entrada_Saida", ID_Entrada_Saida);
    vx::takeProperty(this, "Procura_de_Servico", Procura_de_Servico);
    vx::takeProperty(this, "Procura_de_Pedidos_Materiais_Improdutivos", Procura_de_Pedidos_Materiais_Improdutivos);
    // The outputs are cleared before the list loads, so a dialog closed without a choice reports
    // none.
    Item_Selecionado = false;
    ID_SubProduto_Retornado = 0;
    vx::guarded([this] { Carregar_Itens_Pendentes(); });
}

void TfrmProcura_CO_Pedido_Recebimento::Carregar_Itens_Pendentes()
{
    // The entry type counts as processing when it is the company's own type for one of these five
    // CFOP codes. The test id > 0 matters: without it a code with no entry type, looked up as 0,
    // would match an ID_Entrada_Saida that the caller left at 0.
    bool beneficiamento = false;
    for (const char *cfop : {"124", "125", "902", "925", "903"}) {
        const int id = Retornar_ID_Entrada_Saida_CFOP(QString::fromLatin1(cfop), QStringLiteral("E"), frmMain->Empresa_Atual);
        if (id > 0 && id == ID_Entrada_Saida)
            beneficiamento = true;
    }
    // Returning here leaves the data set unopened. The click handlers and done test active()
    // first, so the empty dialog can still be used and closed.
    if (beneficiamento && ID_Produto == 0) {
        vx::information(QStringLiteral("Para este Tipo de Entrada é obrigatório informar o Produto"));
        return;
    }
    Mensagem_Aguarde aguarde;
    // Pending is the ordered quantity less what receipts took, leaving out those in status 3. With
    // 100 ordered, 60 received in status 1 and 30 in status 3, 40 are pending. A null status is
    // read as 1 and so counts; an item with no receipt subtracts 0 instead of making the result
    // null.
    const QString pendente = QStringLiteral(
        "(A.Quantidade_Pedido - IsNull((Select Sum(R.Quantidade_Recebida) From CO_Recebimento_Item R, CO_Recebimento S"
        "  Where R.ID_Pedido_Compra = A.ID_Pedido_Compra    and R.ID_Pedido_Compra_Item = A.ID_Pedido_Compra_Item"
        "    and S.ID_Recebimento = R.ID_Recebimento    and IsNull(S.ID_Status_Recebimento, 1) <> 3), 0))");
    // Each arg call binds to the literal just before it, as a member call comes ahead of the plus
    // sign; so %1 is the company in one piece and the supplier in the next. The expression in
    // pendente goes in twice, as a column and in the Where, because SQL Server does not let a
    // Where use a column's alias. An item without a product shows its own typed description.
    QString sql =
        QStringLiteral("Select Case When A.ID_Produto Is Null Then A.Descr_Compl_Item_PedCompra Else P.Descricao_Produto End as Descricao_Item,"
                       " A.ID_Pedido_Compra, A.ID_Pedido_Compra_Item, A.ID_Produto, A.Aliquota_IPI_CO_Pedido, A.Aliquota_ICMS_CO_Pedido,"
                       " A.Vlr_Desconto_Pedido, A.Perc_Desconto_Pedido, A.Preco_Pedido, B.ID_CO_Tipo_Pedido, A.Codigo_Unidade, ")
        + pendente
        + QStringLiteral(" as Quantidade_Pendente, C.Serie_Lote_Filho, C.ID_Lote_Filho, C.ID_Almoxarifado_Filho as Almoxarifado, C.ID_Terceiro_Filho,"
                         " D.Serie_Lote_Pai, D.ID_Lote_Pai,"
                         " (Select Top 1 I.ID_Almox_Item_Fat From FA_Nota_Fiscal_Item I, FA_Nota_Fiscal N  Where I.ID_Empresa = %1"
                         "    and I.Serie_Lote_Item_Fat = D.Serie_Lote_Pai    and I.ID_Lote_Item_Fat = D.ID_Lote_Pai    and N.ID_Empresa = I.ID_Empresa"
                         "    and N.ID_Serie = I.ID_Serie    and N.ID_Nota_Fiscal = I.ID_Nota_Fiscal    and N.ID_Status_Faturamento Not In (1, 8, 5)"
                         "    and Substring(N.CFOPS_NF_Fat, 3, 3) = '901'  Order By N.ID_Serie, N.ID_Nota_Fiscal Desc) as ID_Almoxarifado_Pai, ")
              .arg(vx::sqlNumber(frmMain->Empresa_Atual))
        + Inventario_Eletronico::Numero_de_Lote(QStringLiteral("D.Serie_Lote_Pai"), QStringLiteral("D.ID_Lote_Pai")) + QStringLiteral(" as Numero_Lote_Pai, ")
        + Inventario_Eletronico::Numero_de_Lote(QStringLiteral("C.Serie_Lote_Filho"), QStringLiteral("C.ID_Lote_Filho"))
        + QStringLiteral(" as Numero_Lote_Filho, A.ID_Ordem_Producao, A.ID_Ordem_Producao_Processo, A.Reducao_ICMS_CO_Pedido"
                         "  From CO_Pedido_Item A"
                         "  Inner Join CO_Pedido B On B.ID_Pedido_Compra = A.ID_Pedido_Compra"
                         "  Left Join CE_Produto P On P.ID_Produto = A.ID_Produto"
                         "  Left Join PR_Ordem_Producao_Proc_Item_Destino C On C.ID_Ordem_Producao = A.ID_Ordem_Producao"
                         "    and C.ID_Ordem_Producao_Processo = A.ID_Ordem_Producao_Processo    and C.ID_Ordem_Producao_Proc_Item = A.ID_Ordem_Producao_Proc_Item"
                         "    and C.ID_OP_Proc_Item_Destino = A.ID_OP_Proc_Item_Destino"
                         "  Left Join PR_Ordem_Producao_Processo D On D.ID_Ordem_Producao = A.ID_Ordem_Producao"
                         "    and D.ID_Ordem_Producao_Proc = A.ID_Ordem_Producao_Processo"
                         "  Where B.ID_Terceiro = %1    and B.ID_Status_Pedido_Compra = 3    and A.ID_CO_Status_Pedido_Item = 1    and ")
              .arg(vx::sqlNumber(Terceiro))
        + pendente + QStringLiteral(" > 0");
    // Three exclusive searches: a service search wants items without a product, a search for
    // unproductive materials goes by order type and accepts items with or without a product, and
    // the normal one requires a product. Procura_de_Servico wins when both flags are set.
    if (Procura_de_Servico)
        sql += QStringLiteral("    and A.ID_Produto Is Null");
    else if (Procura_de_Pedidos_Materiais_Improdutivos)
        sql += QStringLiteral("    and B.ID_CO_Tipo_Pedido In (5, 10, 13, 14, 12)");
    else
        sql += QStringLiteral("    and A.ID_Produto Is Not Null");
    if (ID_Produto > 0)
        sql += QStringLiteral("    and A.ID_Produto = ") + vx::sqlNumber(ID_Produto);
    // Items tied to a production order are offered only for a processing entry, and even then not
    // when the product belongs to subgroup 8. For other entries the first test settles it and the
    // subgroup is not looked up.
    if (!beneficiamento || (ID_Produto > 0 && Retornar_SubGrupo_Produto(ID_Produto) == 8))
        sql += QStringLiteral("    and A.ID_Ordem_Producao Is Null");
    // The final 1 sorts by the first selected column, Descricao_Item, so the select list must keep
    // the description first.
    Sentenca_SQL_Padrao = sql + QStringLiteral("  Order By A.ID_Pedido_Compra, A.ID_Pedido_Compra_Item, 1");
    Reabrir_Tabela(cdsCO_Pedido_Item, Sentenca_SQL_Padrao);
}

void TfrmProcura_CO_Pedido_Recebimento::dbgPedidos_de_Compra_PendentesDblClick()
{
    if (!cdsCO_Pedido_Item.active() || cdsCO_Pedido_Item.isEmpty())
        return;
    Item_Selecionado = true;
    accept();
}

// Chooses the current row as the return of a scrap product. TfrmPR_Sucatas supplies the product,
// then the row's pending quantity is held against the share of the parent lot that the process may
// turn into by-product. The dialog closes as chosen only when that check passes; otherwise it
// stays open.
void TfrmProcura_CO_Pedido_Recebimento::IncluirSaldoemSubproduto1Click()
{
    if (!cdsCO_Pedido_Item.active() || cdsCO_Pedido_Item.isEmpty())
        return;
    bool acionado = false;
    QVariantList escolhidas;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPR_Sucatas"), this, {}, [&](QWidget &w) {
        acionado = w.property("Retorno_Acionado").toBool();
        escolhidas = w.property("Sucatas_Selecionadas").toList();
    });
    // Only the first of the selected scraps is used, even when the window returns several.
    if (acionado && !escolhidas.isEmpty())
        ID_SubProduto_Retornado = escolhidas.first().toMap().value(QStringLiteral("ID_Produto")).toInt();
    if (ID_SubProduto_Retornado == 0)
        return;
    // Items outside production orders have null order and process numbers; they go to the limit
    // functions as 0.
    const auto inteiro = [this](const char *nome) {
        const vx::Field *f = cdsCO_Pedido_Item.fieldByName(QString::fromLatin1(nome));
        return f->isNull() ? 0 : int(f->asInteger());
    };
    const int ordem = inteiro("ID_Ordem_Producao");
    const int processo = inteiro("ID_Ordem_Producao_Processo");
    // The limit is a percentage of the parent lot's quantity in the process. With 5 percent of a
    // lot of 2000 it is 100: a pending quantity of 100 passes, since the comparison below is
    // strict, and 120 needs the behaviour or an exempt subgroup.
    const vx::Decimal limite =
        Retornar_Perc_Maximo_Geracao_SubProduto(ordem, processo) / vx::Decimal(100) * Retornar_Quantidade_Processo_Lote_Pai(ordem, processo);
    // The user's behaviour is looked up only once the limit is exceeded. Without it, a scrap
    // product of subgroup 9 or 10 is still accepted, and any other is refused with the dialog left
    // open.
    if (cdsCO_Pedido_Item.fieldByName(QStringLiteral("Quantidade_Pendente"))->asDecimal() > limite
        && !frmMain->Verificar_Comportamento_Entidade(kPR_Sucata_Acima_do_Limite, false)) {
        const int subgrupo = Retornar_SubGrupo_Produto(ID_SubProduto_Retornado);
        if (subgrupo != 9 && subgrupo != 10) {
            vx::information(QStringLiteral("Peso das sucatas não pode exceder ao percentual máximo especificado"));
            return;
        }
    }
    Item_Selecionado = true;
    accept();
}

void TfrmProcura_CO_Pedido_Recebimento::done(int result)
{
    // Runs for acceptance and for rejection alike, so the properties exist however the dialog
    // ends. The row is read only if one was chosen and is still there.
    const bool escolhido = Item_Selecionado && cdsCO_Pedido_Item.active() && !cdsCO_Pedido_Item.isEmpty();
    if (escolhido) {
        Descricao_Produto_Selecionado = cdsCO_Pedido_Item.fieldByName(QStringLiteral("Descricao_Item"))->asString().trimmed();
        // An item without a product has a null here, passed on as 0. When nothing was chosen,
        // ID_Produto keeps the value the caller sent, so the caller has to look at
        // Item_Selecionado before using it.
        const vx::Field *produto = cdsCO_Pedido_Item.fieldByName(QStringLiteral("ID_Produto"));
        ID_Produto = produto->isNull() ? 0 : int(produto->asInteger());
        Deixar_Linha_Escolhida(*this, cdsCO_Pedido_Item);
    }
    setProperty("Item_Selecionado", escolhido);
    // Set after the row's columns, one of which is ID_Produto as well, so that the plain integer
    // is what remains.
    setProperty("ID_Produto", ID_Produto);
    setProperty("Descricao_Produto_Selecionado", Descricao_Produto_Selecionado);
    setProperty("ID_SubProduto_Retornado", ID_SubProduto_Retornado);
    QDialog::done(result);
}

void registerWindows_UfrmCO_Procura_Pedido_Recebimento()
{
    vx::registerWindow<TfrmProcura_CO_Pedido_Recebimento>(QStringLiteral("TfrmProcura_CO_Pedido_Recebimento"));
}
