// The invoice window's finalisation: the checks over the invoice's rows, in order (the first
// failing one ends it with its message and nothing sent), then the confirmation, the sales-order
// notes, the instalments, the minimum duplicate value and "finalizar_fa_nota_fiscal" with the
// titles to create, whose refusal is shown before the list is opened again on the invoice.

#include "client/invoicing/UfrmFA_Nota_Fiscal.h"

#include "client/invoicing/Saldo_SubProduto.h"
#include "client/shell/Consultas.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDomDocument>

#include <utility>

namespace {

// Companies whose lot balances live in another company's stock.
constexpr std::pair<int, int> kFin_Empresa_Saldo_Lote[] = {{95, 5}, {97, 3}, {98, 2}, {99, 1}};

// The lot-balance company of an item's company, as a select expression over the column.
QString finEmpresaSaldoLote(const QString &coluna)
{
    // Builds one branch per pair of the table above. For "I.ID_Empresa" the text is "Case When
    // I.ID_Empresa = 95 Then 5 When I.ID_Empresa = 97 Then 3 ... Else I.ID_Empresa End", so an
    // item of company 98 is looked up in the stock of company 2.
    QString caso = QStringLiteral("Case");
    for (const auto &[empresa, estoque] : kFin_Empresa_Saldo_Lote)
        caso += QStringLiteral(" When %1 = %2 Then %3").arg(coluna).arg(empresa).arg(estoque);
    // A company outside the table falls through to its own number, so the expression never yields
    // null for a filled column and can be compared directly with S.ID_Empresa.
    return caso + QStringLiteral(" Else %1 End").arg(coluna);
}

// A flag holds only when the trimmed text is exactly a capital "S"; a null pointer, an empty text
// or any other letter counts as no.
bool finSim(const vx::Field *f) { return f && f->asString().trimmed() == QLatin1String("S"); }

} // namespace

// The key of the open invoice as a condition without a table alias. It suits selects over one
// table; in a join of tables that both have ID_Serie the bare column names would be ambiguous,
// which is why Verificar_Finalizacao builds a second form under the alias I.
QString TfrmFA_Nota_Fiscal::Filtro_Nota_Finalizacao() const
{
    // The key is read from the invoice dataset on each call, so a text built earlier goes on
    // naming the invoice that was current then.
    return QStringLiteral("ID_Serie = %1    and ID_Nota_Fiscal = %2").arg(vx::sqlNumber(Campo_NF("ID_Serie")), vx::sqlNumber(Campo_NF("ID_Nota_Fiscal")));
}

// Returns the first value of the select as an integer. An empty answer or a text that is not a
// whole number becomes 0, so "no row" and "zero" look the same to the callers. Some of them use it
// to read an id or a limit and not a count.
int TfrmFA_Nota_Fiscal::Contar_Finalizacao(const QString &Sentenca_SQL) const
{
    return Select_Generico_Valor_SFA(Sentenca_SQL).trimmed().toInt();
}

// Returns true only when execution reaches the last line. Most checks query the saved rows in the
// database, not the values on screen, so btnFinalizarClick must not call it while something is
// being edited. A new check belongs where its message should take precedence over those that
// follow it.
bool TfrmFA_Nota_Fiscal::Verificar_Finalizacao()
{
    const auto campo = [this](const char *nome) { return cdsFA_Nota_Fiscal.fieldByName(QString::fromLatin1(nome)); };
    const QString nf = Filtro_Nota_Finalizacao();
    // Two companies are kept apart here: the one stored on the invoice and the one the user is
    // working in. Operation ids, parameters and order filters below are looked up by one or the
    // other, so they are not interchangeable when the two differ.
    const int empresaNF = int(Campo_NF("ID_Empresa"));
    const int empresaAtual = frmMain->Empresa_Atual;
    const QString serie = vx::sqlNumber(Campo_NF("ID_Serie")), numero = vx::sqlNumber(Campo_NF("ID_Nota_Fiscal"));
    const QString cliente = vx::sqlNumber(Campo_NF("ID_Terceiro"));
    // The invoice's items under the alias I, for the checks that join them to other rows.
    const QString itensNF = QStringLiteral("I.ID_Serie = %1    and I.ID_Nota_Fiscal = %2").arg(serie, numero);
    // Complementary invoices and the tax substitution freight one may have no weight, no total and
    // no item values, so this flag lifts those three checks below.
    const bool complementar = finSim(campo("NF_Complementar_de_ICMS")) || finSim(campo("NF_Complementar_de_IPI"))
                              || finSim(campo("NF_Frete_Substituicao_Tributaria"));
    // Entry invoices skip the checks that concern selling or taking goods out of stock, such as
    // the blocked customer, the lot balance and the freight cost.
    const bool entrada = finSim(campo("Nota_Fiscal_de_Entrada"));
    const auto operacao = [](const char *cfop, const char *tipo, int empresa) {
        return Retornar_ID_Entrada_Saida_CFOP(QString::fromLatin1(cfop), QString::fromLatin1(tipo), empresa);
    };
    // "The item's operation": the current row of the items (the first after opening, or the
    // one the user selected).
    const auto itemAtual = [this](const char *nome) -> int {
        // Zero stands for no open items, no rows, a missing field and a null value alike, and the
        // tests below treat 0 as "none".
        if (!cdsFA_Nota_Fiscal_Item.active() || cdsFA_Nota_Fiscal_Item.isEmpty())
            return 0;
        const vx::Field *f = cdsFA_Nota_Fiscal_Item.fieldByName(QString::fromLatin1(nome));
        return f && !f->isNull() ? int(f->asInteger()) : 0;
    };
    // Not constant, because the freight check further down moves to the first item and reads the
    // operation again. Several comparisons first ask for a value above 0, so that an item without
    // an operation cannot match a lookup that also gave 0.
    int operacaoItem = itemAtual("ID_Entrada_Saida");
    // Shows the message and answers false, so a check can refuse in a single return statement. The
    // texts are accented literals, hence the reading as UTF-8.
    const auto recusar = [](const char *texto) {
        vx::information(QString::fromUtf8(texto));
        return false;
    };
    // The select function is a parameter because the checks go through different ones (SFA, SPR,
    // SVD, Geral). The sentence must return a count; an empty answer reads as 0, which means that
    // nothing was found.
    const auto existe = [](QString (*select)(const QString &), const QString &sentenca) { return select(sentenca).trimmed().toInt() > 0; };
    const int terceiroEmpresa = Retornar_Terceiro_Empresa_Atual();

    const vx::Decimal bruto = campo("Peso_Total_Bruto_NF_Fat")->asDecimal();
    // Packaging equal to the gross weight is refused too: with 1000 gross, 999 of packaging passes
    // and 1000 does not. A gross weight of zero skips this test and is left to the next one.
    if (bruto.sign() > 0 && campo("Peso_Total_Emb_NF_Fat")->asDecimal() >= bruto)
        return recusar("Peso Total Embalagem deve ser menor que o Peso Total Bruto!");
    // Catches zero and negative weights, but not on a complementary invoice. The order of the two
    // tests gives each case its own message.
    if (bruto.sign() <= 0 && !complementar)
        return recusar("Para finalização da nota fiscal é obrigatório o preenchimento do Peso Total Bruto!");
    // An invoice to the company itself is refused when it would go to its own address (a
    // transfer between its addresses or an entry under 604 is allowed).
    if (terceiroEmpresa > 0 && Campo_NF("ID_Terceiro") == terceiroEmpresa && operacaoItem != operacao("604", "E", empresaNF)
        && !finSim(campo("NF_Frete_Substituicao_Tributaria"))
        && existe(Select_Generico_Valor_SFA,
                  QStringLiteral("Select Count(*)  From PG_Empresa E, PG_Terceiro T  Where E.ID_Empresa = %1    and T.ID_Terceiro = %2    and "
                                 "LTrim(RTrim(IsNull(E.Endereco_Empresa, ''))) = LTrim(RTrim(IsNull(T.Endereco, '')))    and "
                                 "IsNull(E.Numero_Empresa, 0) = IsNull(T.Numero, 0)")
                      .arg(vx::sqlNumber(empresaNF), cliente)))
        return recusar("Não é permitida a emissão de uma nota fiscal para o próprio Emissor da mesma!!!. Verifique!!!");
    // Returning a fixed asset: the value declared is the asset's current value, and only an
    // asset still in the company (not depreciated, for 553) can go.
    const bool ativoSaida = !entrada && operacaoItem > 0
                            && (operacaoItem == operacao("553", "S", empresaNF) || operacaoItem == operacao("552", "S", empresaNF)
                                || operacaoItem == operacao("555", "S", empresaNF) || operacaoItem == operacao("554", "S", empresaNF));
    // The entry side takes part only under 552; it shares the value and write-off checks with the
    // outgoing operations, but not the depreciation one, which is tied to 553 outgoing.
    const bool ativoEntrada = entrada && operacaoItem > 0 && operacaoItem == operacao("552", "E", empresaNF);
    if (ativoSaida || ativoEntrada) {
        // A select left open after its last condition, so each check below adds its own with
        // "and". The asset is reached from the invoice item through its invoice request item; an
        // item without a request drops out of the join and is not examined.
        const QString ativos = QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Item I, FA_Solicitacao_NF_Item S, AF_Ativo_Fixo A  Where %1    and "
                                              "S.ID_Solicitacao_NF = I.ID_Solicitacao_NF    and S.ID_Solicitacao_NF_Item = I.ID_Solicitacao_NF_Item    and "
                                              "A.ID_Ativo_Fixo = S.ID_Ativo_Fixo")
                                   .arg(itensNF);
        // The current value is the sum of the asset's movements of types 1, 5, 10 and 8, with 0
        // when it has none. The comparison is exact: movements that add up to 1000.00 against an
        // item of 999.99 are refused.
        if (existe(Select_Generico_Valor_SFA,
                   ativos + QStringLiteral("    and IsNull(I.Valor_Item_Fat, 0) <> IsNull((Select Sum(M.Valor_do_Movimento)  From AF_Ativo_Fixo_Movimento M"
                                           "  Where M.ID_Ativo_Fixo = A.ID_Ativo_Fixo    and M.ID_AF_Tipo_Movimento in (1, 5, 10, 8)), 0)")))
            return recusar("Valor atual do Ativo diverge do valor declarado. Verifique!!!");
        // A filled write-off date on even one of the assets is enough to refuse the whole invoice.
        if (existe(Select_Generico_Valor_SFA, ativos + QStringLiteral("    and A.Data_da_Baixa is not null")))
            return recusar("Existe(m) Ativo(s) que não está(ão) mais na Empresa. Verifique!!!");
        // The depreciation test looks for the mere existence of a movement of type 2, whatever its
        // value, and applies to 553 alone.
        if (operacaoItem == operacao("553", "S", empresaNF)
            && existe(Select_Generico_Valor_SFA, ativos + QStringLiteral("    and Exists (Select 1  From AF_Ativo_Fixo_Movimento M  Where "
                                                                         "M.ID_Ativo_Fixo = A.ID_Ativo_Fixo    and M.ID_AF_Tipo_Movimento = 2)")))
            return recusar("Ativo já Depreciado. Não pode ser devolvido nessas condições!!!");
    }
    // The credit block matters only when the invoice carries a payment condition and is not an
    // entry. A blocked customer can therefore still be finalised on an invoice without a payment
    // condition.
    if (Campo_NF("ID_Condicao_Pagamento") > 0 && !entrada
        && Select_Generico_Valor_Geral(QStringLiteral("Select IsNull(Bloqueado_Venda, 'N')  From PG_Terceiro  Where ID_Terceiro = %1").arg(cliente)).trimmed()
               == QLatin1String("S"))
        return recusar("Cliente bloqueado para faturamento pelo Crédito. Favor verificar!");
    // Works on the whole invoice through its series and number, so the item selected in the grid
    // plays no part in it.
    if (Verificar_Produtos_Incompativeis_com_CFOP(0, 0, int(Campo_NF("ID_Serie")), int(Campo_NF("ID_Nota_Fiscal"))))
        return recusar("Nesta Nota Fiscal existem itens com Produtos que não podem ser aplicados à esta Natureza de Operação (CFOP). Favor verificar!!!");
    // By-products and scrap (product group 6), as the items carry them.
    const QString subprodutos = QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Item I, CE_Produto P, CE_Tipo_Produto T  Where %1    and "
                                               "P.ID_Produto = I.ID_Produto_Item_Fat    and T.ID_Tipo_Produto = P.ID_Tipo_Produto    and T.ID_Grupo_Produto = 6")
                                    .arg(itensNF);
    // Uses the open select as it stands: a single group 6 item is enough to refuse an invoice
    // under 118 or 122.
    if (operacaoItem > 0 && (operacaoItem == operacao("118", "S", empresaNF) || operacaoItem == operacao("122", "S", empresaNF))
        && existe(Select_Generico_Valor_Geral, subprodutos))
        return recusar("Pedido de Venda Triangular não pode conter Sucata!");
    // The same select narrowed to items that name a lot and whose operation has a stock movement
    // type. An operation with no movement type does not touch the stock, so a lot on it does no
    // harm.
    if (existe(Select_Generico_Valor_SFA, subprodutos + QStringLiteral("    and IsNull(I.ID_Lote_Item_Fat, 0) > 0    and Exists (Select 1  From "
                                                                        "PG_Entrada_Saida E  Where E.ID_Entrada_Saida = I.ID_Entrada_Saida    and "
                                                                        "IsNull(E.ID_CE_Tipo_Movimento, 0) > 0)"))) {
        // Outgoing 901 is the one operation that may go on with such lots, and the user is then
        // told so by the message below, without being asked. An item with no operation is refused.
        if (operacaoItem <= 0 || operacaoItem != operacao("901", "S", empresaNF))
            return recusar("Existem itens na NF que são SubProdutos e possuem lotes pré-determinados. Esta operação não poderá prosseguir, pois não "
                           "ocorrerá a baixa correta dos mesmos no Estoque!");
        vx::information(QStringLiteral("Existem itens na NF que são SubProdutos e possuem lotes pré-determinados. Esta operação somente prosseguirá "
                                       "pois trata-se de uma Remessa para Industrialização!!!"));
    }
    // Concerns orders of the current company that are billed by another one. Each order item on
    // the invoice needs the product it is billed as over there; a single null refuses the invoice.
    if (existe(Select_Generico_Valor_SFA,
               QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Item I, VD_Pedido P, VD_Pedido_Item L  Where %1    and "
                              "P.ID_Pedido_Venda = I.ID_Pedido_Venda    and P.ID_Empresa = %2    and P.ID_Empresa_Fat_Transferencia is not null    and "
                              "L.ID_Pedido_Venda = I.ID_Pedido_Venda    and L.ID_Pedido_Venda_Item = I.ID_Pedido_Venda_Item    and "
                              "L.ID_Produto_Fat_Transferencia is null")
                   .arg(itensNF, vx::sqlNumber(empresaAtual))))
        return recusar("Devem ser informados todos os Produtos de Faturamento Por nos Pedidos de Venda!");
    // The called check shows its own message, so nothing is added here. It receives the order of
    // the current item, or 0 when the item has none, which it accepts.
    if (!Verificar_Empresa_Faturamento_Pedido(itemAtual("ID_Pedido_Venda")))
        return false;
    // Only an invoice tied to a load needs the yard entry record; without a load the field may
    // stay null.
    if (!campo("ID_Carregamento")->isNull() && campo("ID_PT_Entrada_Saida")->isNull())
        return recusar("Informe a placa do caminhão antes de finalizar a nota fiscal!");
    // Items whose order is billed by piece need a positive piece count, and null counts as 0.
    // Items without an order drop out of the join.
    if (existe(Select_Generico_Valor_SFA,
               QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Item I, VD_Pedido_Item L  Where %1    and L.ID_Pedido_Venda = I.ID_Pedido_Venda    and "
                              "L.ID_Pedido_Venda_Item = I.ID_Pedido_Venda_Item    and L.Faturamento_por_Pecas = 'S'    and IsNull(I.Qtde_Pecas_Item_Fat, 0) <= 0")
                   .arg(itensNF)))
        return recusar("Existem itens sem quantidade de peças informada! Esta informação é obrigatória, pois os itens estão vinculados a Pedidos de "
                       "Venda que devem ser faturados por peça!");
    // A delivery is identified by order, item and delivery date together. Status 2 or 3 on the
    // delivery blocks the invoice, except for orders of type 10, which the next check exempts as
    // well.
    if (existe(Select_Generico_Valor_SPR,
               QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Item I, VD_Pedido_Item_Entrega E, VD_Pedido P  Where %1    and "
                              "E.ID_Pedido_Venda = I.ID_Pedido_Venda    and E.ID_Pedido_Venda_Item = I.ID_Pedido_Venda_Item    and "
                              "E.Data_Entrega_Item_PV = I.Data_Entrega_Item_PV    and E.ID_Status_PV_Item_Entrega in (2, 3)    and "
                              "P.ID_Pedido_Venda = I.ID_Pedido_Venda    and P.ID_Empresa = %2    and IsNull(P.ID_Tipo_Pedido_Venda, 0) <> 10")
                   .arg(itensNF, vx::sqlNumber(empresaAtual))))
        return recusar("Existe PV/Item/Entrega em status Liquidado ou Cancelado, que impede a finalização!");
    // Only status 9 lets an order through. A null status is read as 0 and therefore refused.
    if (existe(Select_Generico_Valor_SVD,
               QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Item I, VD_Pedido P  Where P.ID_Pedido_Venda = I.ID_Pedido_Venda    and P.ID_Empresa = %1"
                              "    and IsNull(P.ID_Status_Pedido_Venda, 0) <> 9    and IsNull(P.ID_Tipo_Pedido_Venda, 0) <> 10    and %2")
                   .arg(vx::sqlNumber(empresaAtual), itensNF)))
        return recusar("Existem Pedidos de Venda não Aprovados. Isto impede a finalização da Nota Fiscal!");
    // A processing return whose production order lost (part of) its destinations afterwards.
    if (existe(Select_Generico_Valor_SPR,
               QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Item I, FA_Carregamento_Item C, PR_Expedicao X  Where %1    and "
                              "C.ID_Carregamento = I.ID_Carregamento    and C.ID_Carregamento_Item = I.ID_Carregamento_Item    and "
                              "X.ID_Expedicao = C.ID_Expedicao    and X.ID_Pedido_Venda is null    and X.ID_Ordem_Producao is not null    and "
                              "IsNull((Select Sum(P.Quantidade_Proc_Item)  From PR_Ordem_Producao_Proc_Item P  Where P.ID_Ordem_Producao = X.ID_Ordem_Producao"
                              "    and P.ID_Ordem_Producao_Proc = X.ID_Ordem_Producao_Proc    and P.Data_Cancelamento is null), 0) <> "
                              "IsNull((Select Sum(D.Qtde_OP_Proc_Item_Destino)  From PR_Ordem_Producao_Proc_Item_Destino D  Where "
                              "D.ID_Ordem_Producao = X.ID_Ordem_Producao    and D.ID_Ordem_Producao_Processo = X.ID_Ordem_Producao_Proc    and "
                              "D.Data_Cancelamento is null), 0)")
                   .arg(itensNF)))
        return recusar("Destino da O.P. (PV/Item/Entrega) após o retorno de beneficiamento foi cancelado! Verificar a respectiva ordem de produção!");
    // A negative total is refused like a zero one; complementary invoices are let through here and
    // in the item check that follows.
    if (campo("Valor_Total_NF_Fat")->asDecimal().sign() <= 0 && !complementar)
        return recusar("Uma Nota Fiscal sem valor não pode ser finalizada!");
    // The total alone is not enough: items of 500 and 0 give a positive total of 500, yet the
    // second one is refused here.
    if (!complementar
        && Contar_Finalizacao(QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Item  Where %1    and IsNull(Valor_Item_Fat, 0) <= 0").arg(nf)) > 0)
        return recusar("Existem itens na Nota Fiscal que não possuem valor informado! Favor verificar...");
    // The rule works both ways. An operation that requires a payment condition must have one, and
    // an operation that does not must leave it empty; each side has its own exceptions.
    if (Verificar_Operacao_Exige_Condicao_Pagamento(empresaAtual, operacaoItem)) {
        // Entry invoices and ICMS complements may go without a payment condition even when the
        // operation asks for one.
        if (!entrada && Campo_NF("ID_Condicao_Pagamento") < 1 && !finSim(campo("NF_Complementar_de_ICMS")))
            return recusar("Para este tipo de operação é obrigatório a seleção de uma Condição de Pagamento!!!");
    } else if (Campo_NF("ID_Condicao_Pagamento") > 0 && !finSim(campo("NF_Complementar_de_IPI")) && operacaoItem != operacao("949", "S", empresaAtual)) {
        // Reached when a payment condition is filled in for an operation that does not take one,
        // unless the invoice is an IPI complement or the operation is outgoing 949.
        return recusar("Não é possível informar Condição de Pagamento para este tipo de Operação!!!");
    }
    // One operation is allowed for the whole invoice, which is what lets the current item speak
    // for the others. Count(Distinct) leaves nulls out, so items without an operation do not raise
    // the number.
    if (Contar_Finalizacao(QStringLiteral("Select Count(Distinct ID_Entrada_Saida)  From FA_Nota_Fiscal_Item  Where %1").arg(nf)) > 1)
        return recusar("Apenas um tipo de operação deve ser informado para os itens do faturamento!");
    // Industrialisation returns (124, 125) carry the value of the goods returned, unless
    // behaviour 142 lets the user go on without them.
    const QString operacoesRetorno =
        QStringLiteral("%1, %2").arg(vx::sqlNumber(operacao("124", "S", empresaNF)), vx::sqlNumber(operacao("125", "S", empresaNF)));
    // True when at least one item of the invoice is under 124 or 125, whichever row is selected.
    // It also switches on the return value and cutting order checks further down.
    const bool retorno =
        Contar_Finalizacao(QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Item  Where %1    and ID_Entrada_Saida in (%2)").arg(nf, operacoesRetorno)) > 0;
    // Kept in a variable because the return lines count again towards the line limit of the
    // invoice.
    const int linhasRetorno = Contar_Finalizacao(QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Retorno  Where %1").arg(nf));
    if (retorno && linhasRetorno == 0) {
        // Without the behaviour the missing return lines are a plain refusal; with it the user
        // decides, and any answer other than Yes ends the finalisation without a further message.
        if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Finalizar_NF_124_125_sem_902_925, false))
            return recusar("Para este tipo de operação de saída é necessário informar o valor da mercadoria de retorno!");
        if (vx::confirmCancel(QStringLiteral("Sua conta de usuário possui um Comportamento que permite a Finalização de Nota Fiscal 124/125 sem "
                                             "informar o respectivo 902/925\rDeseja prosseguir ?"))
            != vx::Answer::Yes)
            return false;
    }
    // Positions without a balance row are not counted: the server refuses a lot it cannot take.
    if (!entrada
        && Contar_Finalizacao(QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Item I, PG_Entrada_Saida E, CE_Lote_Saldo S  Where "
                                             "E.ID_Entrada_Saida = I.ID_Entrada_Saida    and IsNull(E.ID_CE_Tipo_Movimento, 0) > 0    and "
                                             "S.ID_Empresa = %1    and S.Serie_Lote = I.Serie_Lote_Item_Fat    and S.ID_Lote = I.ID_Lote_Item_Fat    and "
                                             "S.ID_Almoxarifado = I.ID_Almox_Item_Fat    and S.ID_Terceiro = I.ID_Terceiro_Item_Fat    and "
                                             "IsNull(S.Saldo_Atual_Lote, 0) <= 0    and %2")
                                  .arg(finEmpresaSaldoLote(QStringLiteral("I.ID_Empresa")), itensNF))
               > 0)
        return recusar("Existem Lotes na Nota Fiscal sem Saldo Disponível, favor verificar!!!");
    if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Incluir_Notas_Fiscais, false))
        return recusar("O usuário atual não tem permissão para Finalizar a Nota Fiscal.");
    // Statuses 1 and 7 are the two from which an invoice can be finalised. This also stops a
    // second finalisation of an invoice whose status has changed since the list was loaded, as far
    // as the status is read afresh.
    if (const int status = Retornar_Status_Faturamento(); status != 1 && status != 7)
        return recusar("Somente uma Nota Fiscal Não Finalizada pode ser Finalizada.");
    // Besides being mandatory, the carrier is needed by the freight check below, which looks up
    // its charging type.
    if (Campo_NF("ID_Transportadora") < 1)
        return recusar("Placa do Veículo não foi selecionada, finalização da Nota Fiscal não permitida!!!");
    // The carrier's freight cost must be computable when the company pays the freight, unless
    // the operation's freight goes under a transport operation of its own.
    if (Campo_NF("ID_Responsavel_Frete") == 1 && !entrada && campo("Custo_Frete_NF_Fat")->asDecimal().sign() <= 0) {
        // Moves to the first item and leaves the cursor there. Later reads of the current row,
        // such as the triangular order test after the command is sent, then see the first item and
        // not the one the user had selected.
        if (cdsFA_Nota_Fiscal_Item.active())
            cdsFA_Nota_Fiscal_Item.first();
        operacaoItem = itemAtual("ID_Entrada_Saida");
        // Reads an id through the counting helper: 0 means that the operation names no transport
        // operation or was not found.
        const int transporte = Contar_Finalizacao(QStringLiteral("Select IsNull(ID_Entrada_Saida_Transporte, 0)  From PG_Entrada_Saida  Where "
                                                                 "ID_Empresa = %1    and ID_Entrada_Saida = %2")
                                                      .arg(vx::sqlNumber(empresaAtual), vx::sqlNumber(operacaoItem)));
        // The freight counts as going under its own operation only if that is another one. For
        // operation 40, a transport operation of 0 or 40 leads to the carrier test, while 57 skips
        // it. The refusal then needs a carrier with charging type 1.
        if ((transporte <= 0 || transporte == operacaoItem)
            && Contar_Finalizacao(QStringLiteral("Select IsNull(ID_Tipo_Cobranca_Transporte, 0)  From PG_Transportadora  Where ID_Transportadora = %1")
                                      .arg(vx::sqlNumber(Campo_NF("ID_Transportadora"))))
                   == 1)
            return recusar("Nota Fiscal não pode ser finalizada, não foi possível Calcular o Custo do Frete para a transportadora selecionada!!!");
    }
    // The select returns the address only if it contains "@", so a missing address, a null one and
    // a text without "@" all come back empty and are refused. Companies without an active
    // electronic invoice are not asked for it.
    if (Verificar_Nota_Fiscal_Eletronica_Ativa(empresaAtual)
        && Select_Generico_Valor_SVD(QStringLiteral("Select EMail_NFE  From PG_Terceiro  Where ID_Terceiro = %1    and EMail_NFE like '%@%'").arg(cliente))
               .trimmed()
               .isEmpty())
        return recusar("É obrigatório o preenchimento do endereço de e-mail para envio da NF-e ao Cliente!");
    // Return lines share the limit with the items. With a limit of 65, 60 items and 5 return lines
    // pass, and one more line is refused. A company without a parameter row gets a limit of 0,
    // which refuses any invoice that has a line.
    const int itens = Contar_Finalizacao(QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Item  Where %1").arg(nf));
    const int limite =
        Contar_Finalizacao(QStringLiteral("Select IsNull(Qtde_Max_de_Linhas_por_NF, 0)  From FA_Parametro  Where ID_Empresa = %1").arg(vx::sqlNumber(empresaAtual)));
    // The text names 65 items whatever the configured limit: the form the users know.
    if (itens + linhasRetorno > limite)
        return recusar("Impossível Finalizar a NF, quantidade de Itens superior a 65 itens!!!");
    // Every return line needs a positive value, null counting as 0. An invoice let through earlier
    // with no return lines at all gives a count of 0 and passes here.
    if (retorno && Contar_Finalizacao(QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Retorno  Where %1    and IsNull(Valor_Mercadoria_Retorno, 0) <= 0").arg(nf)) > 0)
        return recusar("Impossível Finalizar a NF, todos os Valores de Mercadoria de Retorno devem ser informados!");
    // Customers whose technical sheet asks for it give the cutting order of the parent lots
    // they sent for processing.
    if (retorno
        && existe(Select_Generico_Valor_SFA,
                  QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Item I, CE_Lote L, VD_Ficha_Tecnica_Cliente F, CE_Lote K  Where %1    and "
                                 "L.ID_Empresa = I.ID_Empresa    and L.Serie_Lote = I.Serie_Lote_Item_Fat    and L.ID_Lote = I.ID_Lote_Item_Fat    and "
                                 "L.Proprietario_Lote <> %2    and F.ID_Terceiro = L.Proprietario_Lote    and F.Exigir_Ordem_Corte_Mat_Terceiros = 'S'    and "
                                 "K.ID_Empresa = L.ID_Empresa    and K.Serie_Lote = IsNull(L.Primeiro_Lote_Pai_Serie_Lote, L.Serie_Lote)    and "
                                 "K.ID_Lote = IsNull(L.Primeiro_Lote_Pai_ID_Lote, L.ID_Lote)    and "
                                 "LTrim(RTrim(IsNull(K.Ordem_de_Corte_Mat_Terceiros, ''))) = ''")
                      .arg(itensNF, vx::sqlNumber(terceiroEmpresa))))
        return recusar("Impossível Finalizar a NF. Para este Cliente é obrigatório o preenchimento da Ordem de Corte de Materiais de Terceiros nos "
                       "lotes Pai, recebidos para beneficiamento!!!");
    // The field can hold several codes, and only the start of its text is tested: a leading 3
    // marks the invoice as an import, which needs at least one row of import data.
    if (campo("CFOPS_NF_Fat")->asString().trimmed().startsWith(QLatin1Char('3'))
        && Contar_Finalizacao(QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Dados_Importacao  Where %1").arg(nf)) == 0)
        return recusar("Nota Fiscal de Importação obriga o preenchimento dos Dados de Importação. Verifique!");
    // This helper only answers yes or no, so the message is given here, unlike the next one, which
    // informs the user itself.
    if (!entrada && !Verificar_Material_Improdutivo_Finalizacao())
        return recusar("Material Improdutivo não possui saldo suficiente em estoque. Verifique!!!");
    if (!Verificar_Lotes_e_SubProdutos_Finalizacao(entrada))
        return false;
    // The product that counts is the one on the sales order item when there is an order, and the
    // invoiced product otherwise. A fiscal classification of null or 0 is treated as not defined.
    if (existe(Select_Generico_Valor_SFA,
               QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Item I, CE_Produto P  Where %1    and ((I.ID_Pedido_Venda is not null    and "
                              "P.ID_Produto = (Select L.ID_Produto  From VD_Pedido_Item L  Where L.ID_Pedido_Venda = I.ID_Pedido_Venda    and "
                              "L.ID_Pedido_Venda_Item = I.ID_Pedido_Venda_Item))    or (I.ID_Pedido_Venda is null    and "
                              "P.ID_Produto = I.ID_Produto_Item_Fat))    and IsNull(P.Codigo_Classif_Fiscal, 0) = 0")
                   .arg(itensNF)))
        return recusar("Alguns Itens da Nota Fiscal não possuem Classificação Fiscal definida. Verifique!!!");
    if (Verificar_Impostos_Incompletos())
        return recusar("Não foi possível detectar todas informações relativas à impostos, isso impede a emissão da NF");
    // The sale destination of every order and of the invoice request must still be open to
    // the third party.
    const QString hoje = vx::sqlDate(QDate::currentDate());
    // The ids of these entry operations, joined as the list of an SQL "in". They bring an invoice
    // request under the destination check even when it has no payment condition.
    const QString operacoesDestino = QStringList{vx::sqlNumber(operacao("201", "E", empresaNF)), vx::sqlNumber(operacao("203", "E", empresaNF)),
                                                 vx::sqlNumber(operacao("208", "E", empresaNF)), vx::sqlNumber(operacao("209", "E", empresaNF)),
                                                 vx::sqlNumber(operacao("503", "E", empresaNF)), vx::sqlNumber(operacao("553", "E", empresaNF))}
                                         .join(QStringLiteral(", "));
    // Two selects, the second run only if the first finds nothing: the orders behind the items,
    // then the request on the invoice header. A destination with no expiry date is open, and one
    // that expires today still counts as open because the comparison is "greater or equal".
    if (existe(Select_Generico_Valor_SFA,
               QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Item I, VD_Pedido P  Where %1    and P.ID_Pedido_Venda = I.ID_Pedido_Venda    and "
                              "Not Exists (Select 1  From PG_Destino_Venda_Terceiro D  Where D.ID_Empresa = P.ID_Empresa    and "
                              "D.ID_Destino_Venda = P.ID_Destino_Venda    and D.ID_Terceiro = P.ID_Terceiro    and "
                              "(D.Data_Expiracao is null    or D.Data_Expiracao >= %2))")
                   .arg(itensNF, hoje))
        || existe(Select_Generico_Valor_SFA,
                  QStringLiteral("Select Count(*)  From FA_Nota_Fiscal N, FA_Solicitacao_NF S  Where N.ID_Serie = %1    and N.ID_Nota_Fiscal = %2    and "
                                 "S.ID_Solicitacao_NF = N.ID_Solicitacao_NF    and (IsNull(S.ID_Condicao_Pagamento, 0) > 0    or "
                                 "S.ID_Entrada_Saida in (%3))    and Not Exists (Select 1  From PG_Destino_Venda_Terceiro D  Where "
                                 "D.ID_Empresa = S.ID_Empresa    and D.ID_Destino_Venda = S.ID_Destino_Venda    and D.ID_Terceiro = S.ID_Terceiro    and "
                                 "(D.Data_Expiracao is null    or D.Data_Expiracao >= %4))")
                      .arg(serie, numero, operacoesDestino, hoje)))
        return recusar("Existem ítens com Destino da Venda não disponíveis para este Fornecedor. Contatar Depto. Fiscal!");
    return true;
}

// The billing company of an order billed by another company must know its payment condition,
// its customer, its delivery party and its representative.
bool TfrmFA_Nota_Fiscal::Verificar_Empresa_Faturamento_Pedido(int ID_Pedido_Venda)
{
    // An item without an order has no other billing company to check against.
    if (ID_Pedido_Venda <= 0)
        return true;
    // The five values are read by position below: 0 payment condition, 1 billing company, 2
    // customer, 3 delivery party, 4 representative. Changing the order of the columns means
    // changing every index.
    const Vetor_Dinamico_Padrao pedido = Select_Generico_Linha_SVD(
        QStringLiteral("Select IsNull(ID_Condicao_Pagamento, 0), IsNull(ID_Empresa_Fat_Transferencia, 0), IsNull(ID_Terceiro, 0), "
                       "IsNull(ID_Terceiro_Entrega, 0), IsNull(ID_Representante, 0)  From VD_Pedido  Where ID_Pedido_Venda = %1")
            .arg(vx::sqlNumber(ID_Pedido_Venda)));
    // An order that is not found gives no complete row and is let through; there is nothing here
    // to compare.
    if (pedido.size() < 5)
        return true;
    const int condicao = pedido.at(0).trimmed().toInt(), empresaFat = pedido.at(1).trimmed().toInt();
    // Both must be filled in: an order without a payment condition or without another billing
    // company needs none of the matches below.
    if (condicao <= 0 || empresaFat <= 0)
        return true;
    const QString empresa = vx::sqlNumber(empresaFat);
    // The selects return an id and not a count, so an empty answer means that the record is
    // missing in the billing company.
    const auto falta = [](const QString &sentenca) { return Select_Generico_Valor_SVD(sentenca).trimmed().isEmpty(); };
    const auto recusar = [](const char *texto) {
        vx::information(QString::fromUtf8(texto));
        return false;
    };
    // The third party is searched in the billing company by its CNPJ or CPF, because the ID on the
    // order belongs to the record it was made with. Captures by reference are fine, as the lambda
    // is used only within this method.
    const auto terceiro = [&](const QString &id) {
        return QStringLiteral("Select Top 1 T.ID_Terceiro  From PG_Terceiro T  Where T.ID_Empresa = %1    and T.CNPJ_CPF = (Select O.CNPJ_CPF  From "
                              "PG_Terceiro O  Where O.ID_Terceiro = %2)")
            .arg(empresa, vx::sqlNumber(id.trimmed().toInt()));
    };
    // The payment condition has no document number to match by, so the select that finds its
    // equivalent comes from a separate function.
    if (falta(Montar_SQL_Condicao_Pagamento_Equivalente(condicao, empresaFat)))
        return recusar("Condição de Pagamento não cadastrada na empresa de Faturamento!");
    if (falta(terceiro(pedido.at(2))))
        return recusar("Terceiro não cadastrado na empresa de Faturamento!");
    // The delivery party is optional: 0 means that the order has none, and the search is skipped.
    if (pedido.at(3).trimmed().toInt() > 0 && falta(terceiro(pedido.at(3))))
        return recusar("Terceiro de entrega não cadastrado na empresa de Faturamento!");
    // The representative is also matched by document number and must be available in the billing
    // company. Unlike the delivery party it is not skipped when the order has none: the id 0 goes
    // into the select and is expected to find a match like any other.
    if (falta(QStringLiteral("Select Top 1 R.ID_Representante  From PG_Representante R  Where R.ID_Empresa = %1    and R.Disponivel = 'S'    and "
                             "R.CNPJ_CPF_Representante = (Select O.CNPJ_CPF_Representante  From PG_Representante O  Where O.ID_Representante = %2)")
                  .arg(empresa, vx::sqlNumber(pedido.at(4).trimmed().toInt()))))
        return recusar("Representante não cadastrado na empresa de Faturamento!");
    return true;
}

// Lots awaiting inspection (the inspection check tells the user itself) and by-products whose
// quantity exceeds their available balance.
bool TfrmFA_Nota_Fiscal::Verificar_Lotes_e_SubProdutos_Finalizacao(bool Entrada)
{
    // With no items open there is nothing to refuse, and the field lookups below need a row to
    // read from.
    if (!cdsFA_Nota_Fiscal_Item.active() || cdsFA_Nota_Fiscal_Item.isEmpty())
        return true;
    const auto item = [this](const char *nome) { return cdsFA_Nota_Fiscal_Item.fieldByName(QString::fromLatin1(nome)); };
    // Both loops move the cursor of the dataset that the window shows, and the caller reads its
    // current row as the item to judge by. Every exit after this point goes through the helper
    // below, which puts the cursor back.
    const vx::Bookmark atual = cdsFA_Nota_Fiscal_Item.bookmark();
    const auto voltar = [&](bool resultado) {
        cdsFA_Nota_Fiscal_Item.gotoBookmark(atual);
        return resultado;
    };
    // Runs for entries as well as outgoing invoices, and comes before the balances so that a lot
    // still under inspection is reported first. Items without a lot are passed over.
    for (cdsFA_Nota_Fiscal_Item.first(); !cdsFA_Nota_Fiscal_Item.eof(); cdsFA_Nota_Fiscal_Item.next())
        if (const int lote = int(item("ID_Lote_Item_Fat")->asInteger()); lote > 0)
            if (Verificar_Lote_Aguardando_Inspecao(item("Serie_Lote_Item_Fat")->asString().trimmed(), lote))
                return voltar(false);
    // An entry takes nothing out of the by-product balance, so the second loop is for outgoing
    // invoices only.
    if (Entrada)
        return voltar(true);
    const int empresa = frmMain->Empresa_Atual;
    // Looked up once before the loop, as the ids depend only on the company and not on the item.
    const int op124 = Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("124"), QStringLiteral("S"), empresa);
    const int op125 = Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("125"), QStringLiteral("S"), empresa);
    for (cdsFA_Nota_Fiscal_Item.first(); !cdsFA_Nota_Fiscal_Item.eof(); cdsFA_Nota_Fiscal_Item.next()) {
        const int produto = int(item("ID_Produto_Item_Fat")->asInteger());
        // Only group 6 products have their balance checked here; the rest are left to the other
        // checks.
        if (produto <= 0 || !Verificar_Produto_Grupo_6(produto))
            continue;
        const int operacaoItem = int(item("ID_Entrada_Saida")->asInteger());
        const bool retorno = operacaoItem > 0 && (operacaoItem == op124 || operacaoItem == op125);
        // The balance function gets the operation only for an industrialisation return and 0 for
        // the others. The result is rounded to three decimals, like the quantity it is compared
        // with, so digits beyond the third cannot cause a refusal: 10.0004 against 10.000 passes,
        // 10.001 does not.
        const vx::Decimal saldo = Retornar_Saldo_SubProduto(produto, retorno ? operacaoItem : 0, int(Campo_NF("ID_Terceiro")),
                                                            int(Campo_NF("ID_Carregamento")))
                                      .round(3);
        // Equality passes, so an item may take the whole of the balance. The message shows the
        // rounded balance, the same number that was compared.
        if (item("Quantidade_Item_Fat")->asDecimal().round(3) > saldo) {
            vx::information(QStringLiteral("A quantidade informada ultrapassa a quantidade atual disponível do SubProduto no Estoque: ")
                            + vx::floatToStr(saldo));
            return voltar(false);
        }
    }
    return voltar(true);
}

// Every stock-controlled non-productive item of an operation that moves stock needs its
// quantity in the product's balance (of its warehouse and owner when given).
bool TfrmFA_Nota_Fiscal::Verificar_Material_Improdutivo_Finalizacao()
{
    if (!cdsFA_Nota_Fiscal_Item.active() || cdsFA_Nota_Fiscal_Item.isEmpty())
        return true;
    const auto item = [this](const char *nome) { return cdsFA_Nota_Fiscal_Item.fieldByName(QString::fromLatin1(nome)); };
    // The cursor is restored once after the loop, which has no early return; a return added inside
    // it would leave the window on another item.
    const vx::Bookmark atual = cdsFA_Nota_Fiscal_Item.bookmark();
    bool suficiente = true;
    // The flag is part of the loop condition, so the first item without enough balance ends the
    // search.
    for (cdsFA_Nota_Fiscal_Item.first(); suficiente && !cdsFA_Nota_Fiscal_Item.eof(); cdsFA_Nota_Fiscal_Item.next()) {
        const int produto = int(item("ID_Produto_Item_Fat")->asInteger());
        // An item is examined only if its operation has a stock movement type, it has a product,
        // and that product is in group 7 and stock-controlled. The last two are called only after
        // the product is known to be above 0.
        if (Contar_Finalizacao(QStringLiteral("Select IsNull(ID_CE_Tipo_Movimento, 0)  From PG_Entrada_Saida  Where ID_Entrada_Saida = ")
                               + vx::sqlNumber(item("ID_Entrada_Saida")->asInteger()))
                <= 0
            || produto <= 0 || !Verificar_Produto_Grupo_7(produto) || !Verificar_Produto_Controla_Estoque(produto))
            continue;
        // Starts with company and product, and the next two conditions narrow it when the item
        // gives them. With 50 in one warehouse and 30 in another, a quantity of 70 passes if the
        // item names no warehouse and fails if it names the first.
        QString onde = QStringLiteral("ID_Empresa = %1    and ID_Produto = %2").arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(produto));
        if (const qint64 almox = item("ID_Almox_Item_Fat")->asInteger(); almox > 0)
            onde += QStringLiteral("    and ID_Almoxarifado = ") + vx::sqlNumber(almox);
        if (const qint64 terceiro = item("ID_Terceiro_Item_Fat")->asInteger(); terceiro > 0)
            onde += QStringLiteral("    and ID_Terceiro = ") + vx::sqlNumber(terceiro);
        // Sum over no rows gives null, which arrives as an empty text.
        const QString saldo = Select_Generico_Valor_SFA(QStringLiteral("Select Sum(Saldo_Atual_Produto)  From CE_Produto_Saldo  Where ") + onde).trimmed();
        // A product with no balance row is insufficient, whatever the quantity. This is stricter
        // than the lot check in Verificar_Finalizacao, where a position without a balance row is
        // not counted.
        suficiente = !saldo.isEmpty() && vx::strToDecimalDef(saldo) >= item("Quantidade_Item_Fat")->asDecimal();
    }
    cdsFA_Nota_Fiscal_Item.gotoBookmark(atual);
    return suficiente;
}

// Runs the steps in a fixed order, from the checks to the command. The button is off from the
// confirmation onwards, and Vencimentos stays an empty document when the invoice has no payment
// condition.
void TfrmFA_Nota_Fiscal::btnFinalizarClick()
{
    // Leaves silently if the window or the dataset is being edited, because the checks query the
    // database and would not see unsaved values.
    if (Editando() || cdsFA_Nota_Fiscal.isEditing() || !cdsFA_Nota_Fiscal.active() || cdsFA_Nota_Fiscal.isEmpty())
        return;
    if (!Verificar_Finalizacao())
        return;
    if (!vx::confirm(QStringLiteral("Esta Nota Fiscal será Finalizada.\rConfirma a Operação?")))
        return;
    // Disabled while the notes, the instalment window and the command are under way, so that a
    // second click cannot start another finalisation.
    btnFinalizar->setEnabled(false);
    Mostrar_Observacoes_PV();
    // The outcome of the notes comes through this member and not through a return value, so it
    // must be read after the call above. When it is false the invoice is left as it was.
    if (!Finalizacao_da_NF_Liberada_Apos_Tela_de_Observacoes_dos_PVs) {
        btnFinalizar->setEnabled(true);
        return;
    }
    int solicitacaoRetorno = 0;
    // Comes before the instalments because it may create a request on the server and then update
    // the totals, which the instalment window needs. The request stays even if the user cancels
    // the instalments afterwards.
    if (!Gerar_Solicitacao_Retorno_Beneficiamento(solicitacaoRetorno))
        return;
    const qint64 condicao = Campo_NF("ID_Condicao_Pagamento");
    QDomDocument vencimentos;
    // Without a payment condition there are no instalments, no minimum value to check and no
    // titles in the command.
    if (condicao >= 1) {
        bool ok = false;
        const QDateTime emissao = cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("Data_Emissao_NF_Fat"))->asDateTime();
        // The total as the window shows it (two decimals), the value the titles must add up to.
        const QString total = vx::formatFloat(QStringLiteral("0.00"), cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("Valor_Total_NF_Fat"))->asDecimal());
        // The first function hands the input to the window through its properties, the second
        // takes the result from it. Both work on local variables by reference, and the code below
        // uses them at once, so the call has to return only after the second function has run.
        vx::WindowRegistry::instance().open(
            QStringLiteral("TfrmCadastro_de_Vencimentos"), this,
            [&](QWidget &w) {
                w.setProperty("Data_Emissao", emissao);
                // Converted back from the formatted text, so the window works with the same two
                // decimals that the user sees and not with digits hidden behind them.
                w.setProperty("Valor", vx::strToDecimalDef(total).toString(2));
                w.setProperty("ID_Condicao_Pagamento", int(condicao));
                w.setProperty("Permite_Alteracao_de_Valor", true);
                w.setProperty("Permitir_Vencimento_Com_Data_Inferior_A_Data_Emissao", false);
            },
            [&](QWidget &w) {
                // Whether the user accepted and the XML are read separately: the window can be
                // accepted with no instalments, which the code below tells apart from a cancel.
                ok = w.property("Vencimentos_OK").toBool();
                const QString texto = w.property("XML_Venctos").toString();
                if (!texto.isEmpty())
                    Carregar_XML(vencimentos, texto);
            });
        // A cancel ends quietly and gives the button back; the user knows what happened and gets
        // no message.
        if (!ok) {
            btnFinalizar->setEnabled(true);
            return;
        }
        // A null root covers both an empty answer from the window and a text from which no
        // document was loaded.
        if (vencimentos.documentElement().isNull()) {
            vx::information(QStringLiteral("A Finalização não poderá ser completada \rsem a digitação das Condições de Pagamento!!!"));
            btnFinalizar->setEnabled(true);
            return;
        }
        if (!Verificar_Duplicata_Minima(vencimentos)) {
            vx::information(QStringLiteral("Não é permitida a Finalização de uma Nota Fiscal com duplicatas abaixo do valor mínimo estipulado!"));
            return;
        }
    }
    // With no instalments the document is still empty here, and the command is then built without
    // the titles.
    const QString comando = Montar_Comando_Finalizacao(vencimentos);
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SFA, comando);
    // On a refusal the server's own text is shown. The messages about a created shipment request
    // belong to the accepted case only.
    if (!resposta.Aceito()) {
        vx::information(resposta.Recusa);
        btnFinalizar->setEnabled(true);
    } else if (Pedido_Triangular_Item_Atual()) {
        // Read with a new select, because the dataset in memory was loaded before the command and
        // cannot know a request created by it. The value 0 means that none was created, and
        // nothing is said.
        const int remessa = Contar_Finalizacao(QStringLiteral("Select IsNull(ID_Solicitacao_NF_Criada, 0)  From FA_Nota_Fiscal  Where ")
                                               + Filtro_Nota_Finalizacao());
        if (remessa > 0)
            vx::information(QStringLiteral("Criada Automaticamente Solicitação de Nota Fiscal %1 , referente a Remessa por Conta e Ordem.").arg(remessa));
    }
    // Outside the branches above on purpose of order: the return request was created before the
    // command was sent, so the user is told its number even when the finalisation was refused.
    if (solicitacaoRetorno > 0)
        vx::information(QStringLiteral("Foi gerada a Solicitacao Nº: %1 referente à Retorno de Beneficiamento").arg(solicitacaoRetorno));
    Reabrir_Notas_Fiscais(false);
}

// The current item's sales order is a triangular one (type 6) delivered to another party
// than its customer.
bool TfrmFA_Nota_Fiscal::Pedido_Triangular_Item_Atual()
{
    // No current item means no order, hence not triangular.
    if (!cdsFA_Nota_Fiscal_Item.active() || cdsFA_Nota_Fiscal_Item.isEmpty())
        return false;
    const qint64 pedido = cdsFA_Nota_Fiscal_Item.fieldByName(QStringLiteral("ID_Pedido_Venda"))->asInteger();
    // All conditions are in the select, so an order that does not exist simply counts 0. The
    // delivery party is tested for null first and then for being someone other than the customer.
    return pedido > 0
           && Select_Generico_Valor_SVD(QStringLiteral("Select Count(*)  From VD_Pedido  Where ID_Pedido_Venda = %1    and ID_Tipo_Pedido_Venda = 6    and "
                                                       "ID_Terceiro_Entrega is not null    and ID_Terceiro <> ID_Terceiro_Entrega")
                                            .arg(vx::sqlNumber(pedido)))
                      .trimmed()
                      .toInt()
                  > 0;
}

// A customer who takes the processing return in two invoices gets its goods back through an
// invoice request of their own, created here (the server answers the same request on a
// repeat). Answers false when the finalisation ends; Numero is the request created.
bool TfrmFA_Nota_Fiscal::Gerar_Solicitacao_Retorno_Beneficiamento(int &Numero)
{
    // Set before any exit, so that the caller can rely on 0 meaning "no request created" whatever
    // the outcome.
    Numero = 0;
    // True with Numero at 0 is the ordinary case: either the customer does not ask for two
    // invoices or this invoice has no return. The second question is put only if the first answer
    // is "S".
    if (Select_Generico_Valor_SFA(QStringLiteral("Select IsNull(Ret_Beneficiamento_em_Duas_NFs, 'N')  From PG_Terceiro  Where ID_Terceiro = %1")
                                      .arg(vx::sqlNumber(Campo_NF("ID_Terceiro"))))
                .trimmed()
            != QLatin1String("S")
        || !Verificar_Nota_Fiscal_Possui_Retorno(QString::number(Campo_NF("ID_Serie")), int(Campo_NF("ID_Nota_Fiscal"))))
        return true;
    // In this combination the request cannot be created automatically, so the method stops before
    // anything is sent and tells the user in three messages what to do by hand.
    if (Pedido_Triangular_Item_Atual()) {
        vx::information(QStringLiteral("O Cliente atual exige que o Retorno de Beneficiamento seja efetuado em 2 NFs. Porém esta vinculado a um Pedido de "
                                       "Retorno de Beneficiamento Triangular!!!"));
        vx::information(QStringLiteral("Para este caso, o Sistema não conseguirá gerar automaticamente a Solicitação de Nota Fiscal de Retorno da "
                                       "Mercadoria!!!"));
        vx::information(QStringLiteral("Favor excluir o Retorno da Mercadoria da nota fiscal atual antes de prosseguir. A Solicitação de retorno da "
                                       "mercadoria deverá ser criada manualmente!!!"));
        return false;
    }
    vx::information(QStringLiteral("O Cliente atual exige que o Retorno de Beneficiamento seja efetuado em 2 NFs. Será Gerada uma Solicitação de Nota "
                                   "Fiscal com o CFOP de Retorno da Mercadoria!!!"));
    // The command carries only the key of the invoice; the contents of the request are left to the
    // server, which answers with its number.
    const Resposta_Comando resposta =
        Executar_Comando(Enviar_Comando_SFA, QStringLiteral("<inserir_solicitacao_de_nf_de_retorno_beneficiamento>")
                                                 + Elemento_Comando("id_serie", Campo_NF("ID_Serie"))
                                                 + Elemento_Comando("id_nota_fiscal", Campo_NF("ID_Nota_Fiscal"))
                                                 + QStringLiteral("</inserir_solicitacao_de_nf_de_retorno_beneficiamento>"));
    // A missing element gives an empty text and so 0, which means that a refused command can be
    // read the same way as an accepted one.
    Numero = resposta.Xml.documentElement()
                 .firstChildElement(QStringLiteral("numero_da_solicitacao_de_nf_de_retorno_beneficiamento_inserida"))
                 .text()
                 .trimmed()
                 .toInt();
    // Being accepted is not enough: without a positive number there is no request to point to, and
    // the finalisation stops. Numero goes back to 0 so that a number from a refused answer is
    // never announced.
    if (!resposta.Aceito() || Numero <= 0) {
        Numero = 0;
        vx::information(QStringLiteral("Ocorrido erro durante a geração da solicitação de Retorno de Beneficiamento automática. Não é possível "
                                       "finalizar a referida nota fiscal!!!"));
        return false;
    }
    // Both updates run before btnFinalizarClick reads the total for the instalment window; moving
    // them later would have the instalments entered against the earlier total.
    Atualizar_Totais_Nota_Fiscal();
    Atualizar_CFOPs_Nota_Fiscal();
    return true;
}

// Goes through the cases that are exempt from the minimum first and reads the minimum only if none
// applies. False means that at least one instalment is below it; the message is given by the
// caller.
bool TfrmFA_Nota_Fiscal::Verificar_Duplicata_Minima(const QDomDocument &Vencimentos)
{
    const QString nf = Filtro_Nota_Finalizacao();
    // Despite its name, this counts the items whose order is not released from the minimum, null
    // being read as "N". Zero means that every order involved is released, or that there are no
    // orders at all.
    const int liberados = Select_Generico_Valor_SVD(
                              QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Item I, VD_Pedido P  Where P.ID_Pedido_Venda = I.ID_Pedido_Venda    and "
                                             "IsNull(P.Valor_Min_Dupl_Liberado_Fat, 'N') <> 'S'    and I.ID_Serie = %1    and I.ID_Nota_Fiscal = %2")
                                  .arg(vx::sqlNumber(Campo_NF("ID_Serie")), vx::sqlNumber(Campo_NF("ID_Nota_Fiscal"))))
                              .trimmed()
                              .toInt();
    if (liberados == 0)
        return true;
    // A single item that comes from an invoice request and has no sales order exempts the whole
    // invoice.
    if (Contar_Finalizacao(QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Item  Where %1    and ID_Solicitacao_NF is not null    and "
                                          "ID_Solicitacao_NF_Item is not null    and ID_Pedido_Venda is null")
                               .arg(nf))
        > 0)
        return true;
    const int empresaNF = int(Campo_NF("ID_Empresa"));
    // The first item is taken by its number in the database, so this does not depend on the row
    // selected in the window. Industrialisation under 124 or 125 is exempt from the minimum.
    const int primeira = Contar_Finalizacao(
        QStringLiteral("Select Top 1 ID_Entrada_Saida  From FA_Nota_Fiscal_Item  Where %1  Order By ID_Nota_Fiscal_Item").arg(nf));
    if (primeira > 0
        && (primeira == Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("124"), QStringLiteral("S"), empresaNF)
            || primeira == Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("125"), QStringLiteral("S"), empresaNF)))
        return true;
    const vx::Decimal minimo = vx::strToDecimalDef(Select_Generico_Valor_SVD(
        QStringLiteral("Select IsNull(Valor_Minimo_Duplicata_PV, 0)  From VD_Parametro  Where ID_Empresa = %1").arg(vx::sqlNumber(empresaNF))));
    // The value is taken by position, as the second child of each instalment, the first being the
    // date. With a minimum of 100, an instalment of 100.00 passes and one of 99.99 refuses the
    // finalisation.
    for (QDomElement e = Vencimentos.documentElement().firstChildElement(QStringLiteral("vencimento_valor")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("vencimento_valor")))
        if (vx::strToDecimalDef(e.firstChildElement().nextSiblingElement().text()) < minimo)
            return false;
    return true;
}

// Builds the command text from the invoice's key, both companies and the user, and nests the
// titles in it when there are instalments. It only reads, so it can be called again without effect
// on the invoice.
QString TfrmFA_Nota_Fiscal::Montar_Comando_Finalizacao(const QDomDocument &Vencimentos) const
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("finalizar_fa_nota_fiscal"));
    // The company that bills and the one the user works in are sent separately, as they can
    // differ.
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa_faturamento"), QString::number(Campo_NF("ID_Empresa")));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa_atual"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_serie"), QString::number(Campo_NF("ID_Serie")));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_nota_fiscal"), QString::number(Campo_NF("ID_Nota_Fiscal")));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_resp_emissao_nf"), QString::number(frmMain->Entidade_Atual));
    // Both conditions are needed: instalments without a payment condition are left out, and so is
    // a payment condition without instalments.
    if (Campo_NF("ID_Condicao_Pagamento") > 0 && !Vencimentos.documentElement().isNull()) {
        // The titles are a command of their own with a root and the invoice's key, built as a
        // separate document and then placed inside the main one.
        QDomDocument titulos;
        Criar_Raiz_XML(titulos, QStringLiteral("gerar_titulos_contas_a_receber"));
        Adicionar_Elemento_XML(titulos, QStringLiteral("id_serie"), QString::number(Campo_NF("ID_Serie")));
        Adicionar_Elemento_XML(titulos, QStringLiteral("id_nota_fiscal"), QString::number(Campo_NF("ID_Nota_Fiscal")));
        Adicionar_Elemento_XML(titulos, QStringLiteral("id_empresa_atual"), QString::number(frmMain->Empresa_Atual));
        // Each instalment goes as the instalment window wrote it: its two texts unchanged.
        for (QDomElement e = Vencimentos.documentElement().firstChildElement(QStringLiteral("vencimento_valor")); !e.isNull();
             e = e.nextSiblingElement(QStringLiteral("vencimento_valor"))) {
            QDomElement parcela = titulos.createElement(QStringLiteral("vencimento_valor"));
            // The children are taken by position, date first and value second, as in
            // Verificar_Duplicata_Minima. The instalment XML must keep that order, whatever its
            // element names are.
            const QDomElement data = e.firstChildElement(), valor = data.nextSiblingElement();
            // Gives the two texts the names that the command uses. They are copied without
            // conversion, so no rounding or date format can change them on the way.
            for (const auto &[nome, origem] : {std::pair{QStringLiteral("data_vencimento"), data}, std::pair{QStringLiteral("valor"), valor}}) {
                QDomElement filho = titulos.createElement(nome);
                filho.appendChild(titulos.createTextNode(origem.text()));
                parcela.appendChild(filho);
            }
            titulos.documentElement().appendChild(parcela);
        }
        // Attached only once every instalment is in place, so the main command receives the
        // complete titles.
        Anexar_Documento_XML(comando, titulos);
    }
    return Texto_Comando_XML(comando);
}
