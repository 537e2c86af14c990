// The receipt item window: the purchase-order line or contract receipt item a line serves (with
// the lots of external processing), the company-51 rule, the open balances of the order line
// and of the processing order, and the processing-billing line of a processing return.

#include "client/purchasing/UfrmCO_Recebimento_Item.h"
#include "client/purchasing/Linha_Escolhida.h"
#include "client/purchasing/Linha_Recebimento.h"

#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVariantMap>

using vx::Decimal;

namespace {

// Blank or non-numeric text gives 0, so callers can test ids with "greater than 0" and treat a
// missing query value as no match.
int rivInteiro(const QString &texto)
{
    return int(vx::strToIntDef(texto.trimmed(), 0));
}

} // namespace

// ---- Purchase-order line ----

void TfrmCO_Recebimento_Item::btnProcura_PedidoClick()
{
    // The entry type must be known before the search, because Vincular_Pedido_de_Compra passes
    // Entrada() to the search window. An absent product does not stop the user here: it switches
    // the search to unproductive materials instead.
    if (dblkpTipo_Entrada->displayValue().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Informe o Produto e o Tipo de Entrada!"));
        btnBuscar_Produto->setFocus();
    } else if (Editando()) {
        Vincular_Pedido_de_Compra();
    }
    // Called directly and on every path, the refusal included, because linking an order changes
    // the fields of the current row in place.
    cdsCO_Recebimento_ItemAfterScroll();
    // Ligar_Item_do_Pedido fills these two members when the order line returns a by-product; the
    // lot description then follows the product text.
    if (ID_Lote_Pai_Retornado > 0 && !Serie_Lote_Retornado.trimmed().isEmpty())
        edtDescr_Lote->setText(edtProduto->text());
    // An order line and a processing-billing line exclude each other. Linking an order drops the
    // billing link here, and btnProcura_Recebimento_CobrancaClick clears the order fields in the
    // opposite case.
    if (Editando() && Inteiro("ID_Pedido_Compra") > 0) {
        Campo("ID_Recebimento_Cobr_Benef")->clear();
        Campo("ID_Recebimento_Item_Cobr_Benef")->clear();
    }
}

// Works in stages: search, check for cancelled destinations, copy the line through
// Ligar_Item_do_Pedido, then, for a processing return, find the outgoing invoice or undo the link.
// The row is not touched until the choice has been validated.
void TfrmCO_Recebimento_Item::Vincular_Pedido_de_Compra()
{
    // Either a selected id or some text in the product box counts as having a product. With
    // neither, the search is for unproductive materials and the unit price box is disabled.
    const bool comProduto = ID_Produto_Selecionado != 0 || !edtProduto->text().trimmed().isEmpty();
    const bool improdutivos = !comProduto;
    edtPreco_Unitario->setEnabled(comProduto);
    bool escolhido = false;
    QVariantMap linha;
    // The window is opened by name, so data crosses as dynamic properties: the first callback
    // hands in the criteria, the second copies the choice into locals. Both capture locals by
    // reference, so they must run before this function returns.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_CO_Pedido_Recebimento"), this,
        [&](QWidget &w) {
            w.setProperty("Terceiro", ID_Terceiro);
            w.setProperty("Procura_de_Servico", false);
            w.setProperty("Procura_de_Pedidos_Materiais_Improdutivos", improdutivos);
            w.setProperty("ID_Produto", ID_Produto_Selecionado);
            w.setProperty("ID_Entrada_Saida", Entrada());
            if (auto *rotulo = w.findChild<QLabel *>(QStringLiteral("lbRazao_Social")))
                rotulo->setText(Razao_Social_Fornecedor);
        },
        [&](QWidget &w) {
            escolhido = w.property("Item_Selecionado").toBool();
            linha = Ler_Linha_Escolhida(w, {"ID_Produto", "Descricao_Produto_Selecionado", "ID_SubProduto_Retornado", "ID_Pedido_Compra",
                                        "ID_Pedido_Compra_Item", "ID_CO_Tipo_Pedido", "Aliquota_ICMS_CO_Pedido", "Reducao_ICMS_CO_Pedido",
                                        "Aliquota_IPI_CO_Pedido", "Perc_Desconto_Pedido", "Vlr_Desconto_Pedido", "Preco_Pedido",
                                        "Quantidade_Pendente", "Codigo_Unidade", "Descricao_Item", "Serie_Lote_Filho", "ID_Lote_Filho",
                                        "Almoxarifado", "ID_Terceiro_Filho", "Serie_Lote_Pai", "ID_Lote_Pai", "ID_Almoxarifado_Pai"});
        });
    // Leaving without a choice, a choice without an order id, or a row no longer being edited ends
    // here with the record unchanged. Editando() is tested again because the search window ran
    // since the caller's test.
    const int pedido = Inteiro_Escolhido(linha, "ID_Pedido_Compra");
    if (!escolhido || pedido <= 0 || !Editando())
        return;
    const int pedidoItem = Inteiro_Escolhido(linha, "ID_Pedido_Compra_Item");
    const int tipo = Inteiro_Escolhido(linha, "ID_CO_Tipo_Pedido");
    // Only a search that started without a product takes the product from the chosen line;
    // otherwise the user's own selection stands until Ligar_Item_do_Pedido decides.
    if (improdutivos) {
        Campo("ID_Produto")->setAsInteger(Inteiro_Escolhido(linha, "ID_Produto"));
        edtProduto->setText(linha.value(QStringLiteral("Descricao_Produto_Selecionado")).toString());
    }
    // A production-order destination cancelled since (or whose sales delivery was) takes no return.
    const QString cancelados = Select_Generico_Valor_SCO(
        QStringLiteral("Select Count(*)  From CO_Pedido_Item A, PR_Ordem_Producao_Proc_Item_Destino D  Where A.ID_Pedido_Compra = %1"
                       "    and A.ID_Pedido_Compra_Item = %2    and D.ID_Ordem_Producao = A.ID_Ordem_Producao"
                       "    and D.ID_Ordem_Producao_Processo = A.ID_Ordem_Producao_Processo    and D.ID_Ordem_Producao_Proc_Item = A.ID_Ordem_Producao_Proc_Item"
                       "    and D.ID_OP_Proc_Item_Destino = A.ID_OP_Proc_Item_Destino    and D.ID_Tipo_Destino = 1"
                       "    and (D.ID_Resp_Cancelamento Is Not Null    or Exists (Select 1 From VD_Pedido_Item_Entrega E"
                       "  Where E.ID_Pedido_Venda = D.ID_Pedido_Venda    and E.ID_Pedido_Venda_Item = D.ID_Pedido_Venda_Item"
                       "    and E.Data_Entrega_Item_PV = D.Data_Entrega_Item_PV    and E.ID_Status_PV_Item_Entrega In (2, 3)))")
            .arg(vx::sqlNumber(pedido), vx::sqlNumber(pedidoItem)));
    // The count is compared as text, so anything but "0" refuses the line, an empty answer
    // included. One cancelled destination among several is enough: a count of 1 already takes this
    // branch.
    if (cancelados.trimmed() != QLatin1String("0")) {
        vx::information(QStringLiteral("Destino da O.P. (PV/Item/Entrega) após o retorno de beneficiamento foi cancelado! Verificar a respectiva "
                                       "Ordem de Produção!"));
        Campo("ID_Produto")->clear();
        dblkpTipo_Entrada->setFocus();
    } else {
        Ligar_Item_do_Pedido(linha, tipo);
    }
    // What follows concerns processing returns alone. For other entry types the order line is
    // already linked and the work ends here.
    if (!Verificar_CFOP_Retorno_Beneficiamento())
        return;
    // Order type 11 looks for the invoice that shipped the material, type 15 keeps the order
    // without looking for one, and any other type is unlinked again because a processing return
    // cannot be based on it.
    if (tipo == 11) {
        // The invoice line that shipped the process's parent lot.
        const Vetor_Dinamico_Padrao saida = Select_Generico_Linha_SFA(
            QStringLiteral("Select Top 1 I.ID_Serie, I.ID_Nota_Fiscal, I.ID_Nota_Fiscal_Item  From PR_Ordem_Producao_Processo P,"
                           " FA_Nota_Fiscal_Item I, FA_Nota_Fiscal N  Where P.ID_Pedido_Compra = %1    and I.ID_Ordem_Producao = P.ID_Ordem_Producao"
                           "    and I.ID_Ordem_Producao_Proc = P.ID_Ordem_Producao_Proc    and I.ID_Empresa = P.ID_Empresa"
                           "    and I.Serie_Lote_Item_Fat = P.Serie_Lote_Pai    and I.ID_Lote_Item_Fat = P.ID_Lote_Pai    and N.ID_Empresa = I.ID_Empresa"
                           "    and N.ID_Serie = I.ID_Serie    and N.ID_Nota_Fiscal = I.ID_Nota_Fiscal    and N.ID_Status_Faturamento = 3"
                           "  Order By I.ID_Serie, I.ID_Nota_Fiscal, I.ID_Nota_Fiscal_Item")
                .arg(vx::sqlNumber(Inteiro("ID_Pedido_Compra"))));
        // The values follow the select list: 0 is the series, 1 the invoice number, 2 the invoice
        // item. When several invoice lines match, the ascending order makes the lowest series,
        // number and item win. Without a match the three fields keep what they held.
        if (!saida.isEmpty() && rivInteiro(saida.value(1)) > 0) {
            Campo("ID_Serie_NF_Saida")->setAsInteger(rivInteiro(saida.value(0)));
            Campo("ID_Nota_Fiscal_Saida")->setAsInteger(rivInteiro(saida.value(1)));
            Campo("ID_Nota_Fiscal_Item_Saida")->setAsInteger(rivInteiro(saida.value(2)));
        }
    } else if (tipo != 15) {
        vx::information(QStringLiteral("Para este Tipo de Operação é necessário informar um Pedido de Compra de Beneficiamento Externo!!!"));
        // Ligar_Item_do_Pedido has already written the order fields by now, so refusing the type
        // means taking the link out again.
        for (const char *c : {"ID_Pedido_Compra", "ID_Pedido_Compra_Item", "ID_Serie_NF_Saida", "ID_Nota_Fiscal_Saida", "ID_Nota_Fiscal_Item_Saida"})
            Campo(c)->clear();
        dblkpTipo_Entrada->setFocus();
    }
}

// The order line's company, prices, taxes, discount and pending quantity, and the lot it returns.
void TfrmCO_Recebimento_Item::Ligar_Item_do_Pedido(const QVariantMap &Linha, int Tipo)
{
    // Verificar_Conflito_Empresa_51 reads this member later, so it has to be set whenever an order
    // line is linked.
    ID_CO_Tipo_Pedido_Atual = Tipo;
    // The order type decides which company owns the line: types of company 51 go to the company
    // that Retornar_ID_Empresa_51 gives for the current one, the others to the current company
    // itself.
    Campo("ID_Empresa")->setAsInteger(vx::compras::Tipo_Pedido_da_Empresa_51(Tipo) ? Retornar_ID_Empresa_51(frmMain->Empresa_Atual) : frmMain->Empresa_Atual);
    Campo("ID_Pedido_Compra")->setRequired(true);
    Campo("ID_Pedido_Compra")->setAsInteger(Inteiro_Escolhido(Linha, "ID_Pedido_Compra"));
    Campo("ID_Pedido_Compra_Item")->setAsInteger(Inteiro_Escolhido(Linha, "ID_Pedido_Compra_Item"));
    // Pairs of record column and property of the chosen line. The pending quantity feeds both the
    // net and the gross quantity, so a line with 40 pending starts with 40 in each.
    const std::pair<const char *, const char *> copiadas[] = {{"ICMS_Aliquota_Receb_Item", "Aliquota_ICMS_CO_Pedido"},
                                                              {"ICMS_Reducao_Receb_Item", "Reducao_ICMS_CO_Pedido"},
                                                              {"IPI_Aliquota_Receb_Item", "Aliquota_IPI_CO_Pedido"},
                                                              {"Desconto_Aliqu_Receb_Item", "Perc_Desconto_Pedido"},
                                                              {"Desconto_VlrTotal_Receb_Item", "Vlr_Desconto_Pedido"},
                                                              {"Preco_Unitario_Recebido", "Preco_Pedido"},
                                                              {"Quantidade_Recebida", "Quantidade_Pendente"},
                                                              {"Quantidade_Bruta_Recebida", "Quantidade_Pendente"}};
    for (const auto &[coluna, origem] : copiadas)
        Copiar_Decimal_Escolhido(Campo(coluna), Linha, origem);
    // Order and contract are alternatives, so the required mark moves along with the link. If it
    // stayed on the contract field, the row would demand a value that has just been cleared.
    // btnProcura_ContratoClick does the reverse.
    Campo("ID_Contrato_Item_Receb")->clear();
    Campo("ID_Contrato_Item_Receb")->setRequired(false);

    // These values select the case. A by-product id of 7 takes the scrap branch further down
    // whatever the child lot is; by-product 0 with child lot 8 takes the lot branch; with neither,
    // no lot and no product are written here.
    const int subProduto = Inteiro_Escolhido(Linha, "ID_SubProduto_Retornado");
    const int produtoDaLinha = Inteiro_Escolhido(Linha, "ID_Produto");
    if (subProduto < 1 && Inteiro_Escolhido(Linha, "ID_Lote_Filho") > 0) {
        if (Entrada_Eh("903", false)) {
            // Material back without being processed: the parent lot, where it was shipped from.
            const QString serie = Linha.value(QStringLiteral("Serie_Lote_Pai")).toString().trimmed();
            const int lote = Inteiro_Escolhido(Linha, "ID_Lote_Pai");
            int almox = Inteiro_Escolhido(Linha, "ID_Almoxarifado_Pai");
            int terceiro = Inteiro_Escolhido(Linha, "ID_Terceiro_Filho");
            // When the choice names no warehouse for the parent lot, the lowest-numbered one with
            // a positive balance is used, warehouse 2 left out. If balances exist in warehouses 2,
            // 5 and 9, the result is 5.
            if (almox < 1) {
                almox = rivInteiro(Select_Generico_Valor_SCE(
                    QStringLiteral("Select Min(ID_Almoxarifado)  From CE_Lote_Saldo  Where ID_Empresa = %1    and Serie_Lote = %2    and ID_Lote = %3"
                                   "    and ID_Almoxarifado <> 2    and Saldo_Atual_Lote > 0")
                        .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(serie), vx::sqlNumber(lote))));
                // The holder changes together with the warehouse: the balance was looked up in the
                // current company, so the lot is recorded as held by that company's own
                // third-party id.
                terceiro = Retornar_Terceiro_Empresa_Atual();
            }
            Campo("Controle_Lote_Serie_Lote")->setAsString(serie);
            Campo("Controle_Lote_ID_Lote")->setAsInteger(lote);
            Campo("Controle_Lote_ID_Almox")->setAsInteger(almox);
            Campo("Controle_Lote_ID_Terceiro")->setAsInteger(terceiro);
            // The product comes from the lot's own record and not from the order line, because
            // unprocessed material returns as what was shipped and not as what the order was to
            // produce.
            Campo("ID_Produto")->setAsInteger(rivInteiro(Select_Generico_Valor_SCE(
                QStringLiteral("Select ID_Produto  From CE_Lote  Where ID_Empresa = %1    and Serie_Lote = %2    and ID_Lote = %3")
                    .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(serie), vx::sqlNumber(lote)))));
            // Looks for the unit price at which this lot was invoiced to this supplier. The
            // descending order takes the highest series first and the highest invoice number
            // within it; invoices in status 1, 5 or 8 do not count.
            const QString preco = Select_Generico_Valor_SFA(
                QStringLiteral("Select Top 1 I.Preco_Unitario_Item_Fat  From FA_Nota_Fiscal_Item I, FA_Nota_Fiscal N  Where I.ID_Empresa = %1"
                               "    and I.Serie_Lote_Item_Fat = %2    and I.ID_Lote_Item_Fat = %3    and N.ID_Empresa = I.ID_Empresa"
                               "    and N.ID_Serie = I.ID_Serie    and N.ID_Nota_Fiscal = I.ID_Nota_Fiscal    and N.ID_Terceiro = %4"
                               "    and N.ID_Status_Faturamento Not In (1, 8, 5)  Order By I.ID_Serie Desc, I.ID_Nota_Fiscal Desc")
                    .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(serie), vx::sqlNumber(lote), vx::sqlNumber(ID_Terceiro)));
            // A price found here replaces the order price copied earlier; without one, the order
            // price remains.
            if (!preco.trimmed().isEmpty())
                Campo("Preco_Unitario_Recebido")->setAsDecimal(vx::strToDecimalDef(preco.trimmed()));
        } else {
            // Processed material enters as the child lot with the product of the order line, and
            // is held by the current company instead of the supplier.
            Campo("Controle_Lote_Serie_Lote")->setAsString(Linha.value(QStringLiteral("Serie_Lote_Filho")).toString().trimmed());
            Campo("Controle_Lote_ID_Lote")->setAsInteger(Inteiro_Escolhido(Linha, "ID_Lote_Filho"));
            Campo("Controle_Lote_ID_Almox")->setAsInteger(Inteiro_Escolhido(Linha, "Almoxarifado"));
            Campo("Controle_Lote_ID_Terceiro")->setAsInteger(Retornar_Terceiro_Empresa_Atual());
            Campo("ID_Produto")->setAsInteger(produtoDaLinha);
        }
    }
    if (subProduto >= 1) {
        // The scrap's own lot is created at the confirmation, a child of the parent lot.
        Campo("ID_Produto")->setAsInteger(subProduto);
        Campo("Controle_Lote_ID_Almox")->setAsInteger(Inteiro_Escolhido(Linha, "ID_Almoxarifado_Pai"));
        Campo("Controle_Lote_ID_Terceiro")->setAsInteger(Inteiro_Escolhido(Linha, "ID_Terceiro_Filho"));
        // The parent is kept in members and not in the Controle_Lote fields, since those describe
        // the line's own lot, which does not exist yet. btnProcura_PedidoClick reads both members
        // afterwards.
        ID_Lote_Pai_Retornado = Inteiro_Escolhido(Linha, "ID_Lote_Pai");
        Serie_Lote_Retornado = Linha.value(QStringLiteral("Serie_Lote_Pai")).toString();
    }
    // A blank unit in the choice leaves the unit already on the row.
    if (const QString unidade = Linha.value(QStringLiteral("Codigo_Unidade")).toString().trimmed(); !unidade.isEmpty())
        Campo("Codigo_Unidade")->setAsString(unidade);
    // A line with neither product nor by-product can be recognised only by its text, so the
    // order's description is carried over.
    if (produtoDaLinha <= 0 && subProduto < 1)
        Campo("Descricao_Compl_Item")->setAsString(Linha.value(QStringLiteral("Descricao_Item")).toString());
}

// ---- Contract receipt item ----

void TfrmCO_Recebimento_Item::btnProcura_ContratoClick()
{
    // Contract lines belong to the current company, so they are refused once the receipt holds
    // items of company 51. The test is skipped when the current company is itself the one
    // returned, or its own items would block every contract.
    const int empresa51 = Retornar_ID_Empresa_51(frmMain->Empresa_Atual);
    if (empresa51 != frmMain->Empresa_Atual && Existe_Item_da_Empresa(empresa51)) {
        vx::information(QStringLiteral("Não é possível selecionar um contrato quando já existe algum item referente a Empresa 51"));
        return;
    }
    // Processing returns stop here because they are tied to a purchase order, as
    // Vincular_Pedido_de_Compra enforces, and not to a contract.
    if (Verificar_CFOP_Retorno_Beneficiamento())
        return;
    if (dblkpTipo_Entrada->displayValue().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Selecione o Tipo de Entrada!"));
        btnBuscar_Produto->setFocus();
        return;
    }
    const QVariantMap linha = Escolher_Contrato_Recebimento(this, ID_Terceiro, Razao_Social_Fornecedor, false, ID_Produto_Selecionado,
                                                            {"ID_Contrato_Item_Recebimento", "ID_Produto", "Qtde_Contrato_ItemRec", "Preco_Unitario_Contrato_Item",
                                        "Aliquota_ICMS_Contrato_Item", "Reducao_ICMS_Contrato_Item", "Aliquota_IPI_Contrato_Item"});
    // A result without a positive contract receipt item id counts as no choice, and the row stays
    // as it was.
    const int item = Inteiro_Escolhido(linha, "ID_Contrato_Item_Recebimento");
    if (item <= 0 || !Editando())
        return;
    // Despite its name, this member receives the id of the contract receipt item, the same value
    // that goes into ID_Contrato_Item_Receb.
    ID_Contrato = item;
    Campo("ID_Empresa")->setAsInteger(frmMain->Empresa_Atual);
    Campo("ID_Contrato_Item_Receb")->setAsInteger(item);
    Campo("ID_Contrato_Item_Receb")->setRequired(true);
    const int produto = Inteiro_Escolhido(linha, "ID_Produto");
    // The row's product is overwritten only when the contract item names one; a null keeps the
    // product already selected.
    if (linha.value(QStringLiteral("ID_Produto")).isValid() && !linha.value(QStringLiteral("ID_Produto")).isNull())
        Campo("ID_Produto")->setAsInteger(produto);
    // As with an order line, one source quantity fills both columns: a contract item of 250 gives
    // 250 net and 250 gross.
    const std::pair<const char *, const char *> copiadas[] = {{"Quantidade_Recebida", "Qtde_Contrato_ItemRec"},
                                                              {"Quantidade_Bruta_Recebida", "Qtde_Contrato_ItemRec"},
                                                              {"Preco_Unitario_Recebido", "Preco_Unitario_Contrato_Item"},
                                                              {"ICMS_Aliquota_Receb_Item", "Aliquota_ICMS_Contrato_Item"},
                                                              {"ICMS_Reducao_Receb_Item", "Reducao_ICMS_Contrato_Item"},
                                                              {"IPI_Aliquota_Receb_Item", "Aliquota_IPI_Contrato_Item"}};
    for (const auto &[coluna, origem] : copiadas)
        Copiar_Decimal_Escolhido(Campo(coluna), linha, origem);
    // Mirror of the end of the link in Ligar_Item_do_Pedido: the order is emptied and no longer
    // required, so the contract item alone supports the line.
    Campo("ID_Pedido_Compra")->clear();
    Campo("ID_Pedido_Compra")->setRequired(false);
    Campo("ID_Pedido_Compra_Item")->clear();
    // The unit is read from the product register, since it is not among the values requested from
    // the contract search.
    Campo("Codigo_Unidade")->setAsString(Retornar_Unidade_do_Produto(produto));
}

// ---- Processing billing ----

void TfrmCO_Recebimento_Item::btnProcura_Recebimento_CobrancaClick()
{
    // Here the product is mandatory, unlike in the order search, because the billing lines are
    // looked up by product, company and supplier.
    if (dblkpTipo_Entrada->displayValue().trimmed().isEmpty() || Inteiro("ID_Produto") <= 0) {
        vx::information(QStringLiteral("Informe o Produto e o Tipo de Entrada!"));
        btnBuscar_Produto->setFocus();
    } else {
        bool escolhido = false;
        int recebimento = 0;
        int item = 0;
        vx::WindowRegistry::instance().open(
            QStringLiteral("TfrmProcura_CO_Recebimento_Item_Cobranca_Beneficiamento_Grid"), this,
            [&](QWidget &w) {
                w.setProperty("ID_Empresa_Selecionada", frmMain->Empresa_Atual);
                w.setProperty("ID_Produto_Selecionado", Inteiro("ID_Produto"));
                w.setProperty("ID_Terceiro_Selecionado", ID_Terceiro);
            },
            [&](QWidget &w) {
                escolhido = w.property("Item_Selecionado").toBool();
                recebimento = w.property("ID_Recebimento").toInt();
                item = w.property("ID_Recebimento_Item").toInt();
            });
        // Both parts of the key must be present, since a receipt id without its item does not
        // identify a billing line. Editando() is checked after the window has closed, just before
        // the first write.
        if (escolhido && recebimento > 0 && item > 0 && Editando()) {
            Campo("ID_Recebimento_Cobr_Benef")->setAsInteger(recebimento);
            Campo("ID_Recebimento_Item_Cobr_Benef")->setAsInteger(item);
            // The billing line becomes what the receipt item refers to, so the links to an
            // outgoing invoice, an order and a contract item are removed.
            for (const char *c : {"ID_Nota_Fiscal_Saida", "ID_Nota_Fiscal_Item_Saida", "ID_Pedido_Compra", "ID_Pedido_Compra_Item", "ID_Contrato_Item_Receb"})
                Campo(c)->clear();
        }
    }
    cdsCO_Recebimento_ItemAfterScroll();
}

// ---- Rules and balances ----

bool TfrmCO_Recebimento_Item::Existe_Item_da_Empresa(int Empresa)
{
    return Recebimento_Tem_Item_da_Empresa(ID_Recebimento, Empresa);
}

// The type of the order chosen last in the window decides; a receipt does not mix the company
// of those orders with another.
bool TfrmCO_Recebimento_Item::Verificar_Conflito_Empresa_51()
{
    // Order types outside company 51 never conflict and are answered without looking at the
    // receipt's items.
    if (!vx::compras::Tipo_Pedido_da_Empresa_51(ID_CO_Tipo_Pedido_Atual))
        return false;
    const int empresa51 = Retornar_ID_Empresa_51(frmMain->Empresa_Atual);
    return Existe_Item_da_Empresa(frmMain->Empresa_Atual) || (empresa51 != frmMain->Empresa_Atual && Existe_Item_da_Empresa(empresa51));
}

// Ordered less received, with nulls taken as 0: 100 ordered and 35 received leave 65, and a line
// received beyond its order gives a negative balance. Unlike Retornar_Saldo_Ordem_Beneficiamento,
// it returns a value on every path.
std::optional<Decimal> TfrmCO_Recebimento_Item::Retornar_Saldo_Item_Pedido_Compra()
{
    const Vetor_Dinamico_Padrao l = Select_Generico_Linha_SCO(
        QStringLiteral("Select IsNull(Quantidade_Pedido, 0) - IsNull(Qtde_Recebida_Pedido, 0)  From CO_Pedido_Item  Where ID_Pedido_Compra = %1"
                       "    and ID_Pedido_Compra_Item = %2")
            .arg(vx::sqlNumber(Inteiro("ID_Pedido_Compra")), vx::sqlNumber(Inteiro("ID_Pedido_Compra_Item"))));
    return vx::strToDecimalDef(l.value(0).trimmed());
}

// The parent-lot quantity of the process the order serves, less what the other lines of that
// order received on receipts not cancelled; nothing to check when the order serves no process.
std::optional<Decimal> TfrmCO_Recebimento_Item::Retornar_Saldo_Ordem_Beneficiamento()
{
    const int pedido = Inteiro("ID_Pedido_Compra");
    // The line being edited is left out by its receipt and item pair, so changing its quantity is
    // not counted against itself. With a parent lot of 500, another line of 200 and one of 100 on
    // a receipt in status 3, the balance is 300.
    const Vetor_Dinamico_Padrao l = Select_Generico_Linha_SCO(
        QStringLiteral("Select IsNull(P.Qtde_Processo_Prod_Lote_Pai, 0) - IsNull((Select Sum(I.Quantidade_Recebida) From CO_Recebimento_Item I,"
                       " CO_Recebimento R  Where I.ID_Pedido_Compra = P.ID_Pedido_Compra    and R.ID_Recebimento = I.ID_Recebimento"
                       "    and IsNull(R.ID_Status_Recebimento, 1) <> 3    and (I.ID_Recebimento <> %2    or I.ID_Recebimento_Item <> %3)), 0)"
                       "  From PR_Ordem_Producao_Processo P  Where P.ID_Pedido_Compra = %1")
            .arg(vx::sqlNumber(pedido), vx::sqlNumber(ID_Recebimento), vx::sqlNumber(Inteiro("ID_Recebimento_Item"))));
    // An empty result means there is no balance to check, which differs from a balance of 0, where
    // nothing more may be received. Callers must keep the two apart.
    if (pedido <= 0 || l.isEmpty() || l.value(0).trimmed().isEmpty())
        return std::nullopt;
    return vx::strToDecimalDef(l.value(0).trimmed());
}

// Falls back to PCS when the product has no unit or is not found, so the caller gets a usable unit
// in either case.
QString TfrmCO_Recebimento_Item::Retornar_Unidade_do_Produto(int Produto)
{
    const QString unidade =
        Select_Generico_Valor_Geral(QStringLiteral("Select Codigo_Unidade  From CE_Produto  Where ID_Produto = ") + vx::sqlNumber(Produto)).trimmed();
    return unidade.isEmpty() ? QStringLiteral("PCS") : unidade;
}

// ---- Symbolic invoices ----

// Only a line on E-924 of a finalised receipt has symbolic invoices.
void TfrmCO_Recebimento_Item::btn_Nota_Fiscal_SimbolicaClick()
{
    const int item = Inteiro("ID_Recebimento_Item");
    if (ID_Recebimento <= 0 || item <= 0 || !Entrada_Eh("924", false))
        return;
    // The status is read from the server at the moment of the click, so the decision does not
    // depend on what the window loaded earlier. Any status but 2, or an unreadable one, ends
    // without opening anything.
    if (rivInteiro(Select_Generico_Valor_SCO(QStringLiteral("Select ID_Status_Recebimento  From CO_Recebimento  Where ID_Recebimento = ")
                                             + vx::sqlNumber(ID_Recebimento)))
        != 2)
        return;
    const int recebimento = ID_Recebimento;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCO_Recebimento_Item_NF_Simbolica"), this, [&](QWidget &w) {
        w.setProperty("ID_Recebimento", recebimento);
        w.setProperty("ID_Recebimento_Item", item);
    });
}
