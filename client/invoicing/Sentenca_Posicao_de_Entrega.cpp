/*
 * Builds the SQL text of the delivery position and runs nothing itself. The select goes over the
 * open deliveries under the alias A, joins the order item as C and the order as D, and finds the
 * held quantities through sub-selects that Da_Entrega_Posicao ties to the current row of A. The
 * select ends inside its Where, so a caller can append further " and " conditions before adding
 * the separate order clause.
 */
#include "client/invoicing/Sentenca_Posicao_de_Entrega.h"

#include "platform/format/SqlValue.h"

QString Da_Entrega_Posicao(const QString &Alias)
{
    // One arg call fills all three places of %1, so SI gives SI.ID_Pedido_Venda =
    // A.ID_Pedido_Venda and likewise for the other two keys. Leaving out the date would add up the
    // quantities of the item's other deliveries as well.
    return QStringLiteral("%1.ID_Pedido_Venda = A.ID_Pedido_Venda and %1.ID_Pedido_Venda_Item = A.ID_Pedido_Venda_Item"
                          " and %1.Data_Entrega_Item_PV = A.Data_Entrega_Item_PV")
        .arg(Alias);
}

QString Sentenca_Posicao_de_Entrega(int Empresa)
{
    // The fragment begins at the table list and ends inside its Where, so each use puts its own
    // Select ... From in front and its own status condition behind. Destinations with an
    // ID_Resp_Cancelamento are left out here for all these uses.
    const QString destino = QStringLiteral("PR_Ordem_Producao_Proc_Item_Destino OD, PR_Ordem_Producao_Processo OP"
                                           " Where OP.ID_Ordem_Producao = OD.ID_Ordem_Producao"
                                           " and OP.ID_Ordem_Producao_Proc = OD.ID_Ordem_Producao_Processo and %1"
                                           " and OD.ID_Resp_Cancelamento Is Null")
                                .arg(Da_Entrega_Posicao(QStringLiteral("OD")));
    // Same shape as the production fragment. The item's status is fixed here, while the status of
    // the separation order differs from use to use and is added there.
    const QString separacao = QStringLiteral("PR_Ordem_Separacao_Item SI, PR_Ordem_Separacao SO"
                                             " Where SO.ID_Ordem_Separacao = SI.ID_Ordem_Separacao and %1 and SI.ID_Status_OS_Item = 1")
                                  .arg(Da_Entrega_Posicao(QStringLiteral("SI")));
    // %1 and %2 are the two fragments, %3 to %5 the delivery link for X, OD and R, and %6 the
    // company. The production order with its resource needs %4 and explicit joins, because its
    // Left Join keeps orders without a resource. Pieces are the item's count less three sums: 100
    // with 30 in production, 20 separated and 10 in expedition leaves 40. The Min look-ups give
    // the lowest order number, or 0 when there is none. Order 1234, item 5 is shown as 1234/05.
    return QStringLiteral(
               "Select C.ID_Pedido_Venda, C.ID_Pedido_Venda_Item,"
               " Convert(varchar, C.ID_Pedido_Venda) + '/' + Right('00' + Convert(varchar, C.ID_Pedido_Venda_Item), 2) as PV_Numero_Item,"
               " D.ID_Terceiro, D.ID_Terceiro_Entrega, C.Descricao_Material_PV, B.Nome_Fantasia, A.Data_Entrega_Item_PV,"
               " Cast(IsNull(A.Quantidade_Pedida_Item_PV, 0) - IsNull(A.Quantidade_Atendida_Item_PV, 0) as Decimal(18,3))"
               " as Qtde_Pendente_Entrega,"
               " D.Pedido_Compra_Cliente, C.Codigo_Material_no_Cliente,"
               " IsNull(C.Qtde_Pecas_Item_PV"
               " - IsNull((Select Sum(OD.Qtde_Pecas_OP_ProcItem_Destino) From %1 and IsNull(OP.ID_Status_Processo, 0) Not In (3, 4)), 0)"
               " - IsNull((Select Sum(SI.Qtde_Pecas_Separada) From %2 and IsNull(SO.ID_Status_Ordem_Separacao, 0) Not In (3, 4)), 0)"
               " - IsNull((Select Sum(X.Qtde_Pecas_Liberada) From PR_Expedicao X Where %3 and X.ID_Status_Expedicao In (1, 4, 2)"
               " and X.ID_Empresa = D.ID_Empresa), 0), 0) as Qtde_Pecas_Item_PV,"
               " A.Situacao_PV_Item_Entrega,"
               " IsNull((Select Min(SI.ID_Ordem_Separacao) From %2 and SO.ID_Status_Ordem_Separacao = 2), 0) as ID_Ordem_Separacao,"
               " IsNull((Select Min(OD.ID_Ordem_Producao) From %1 and OP.ID_Status_Processo = 2"
               " and OP.Data_Finalizacao_Processo Is Not Null), 0) as ID_Ordem_Producao_Em_Fechamento,"
               " (Select Top 1 Convert(varchar, OD.ID_Ordem_Producao) + ' - '"
               " + Replace(Replace(IsNull(RC.Descricao_Resu_Recurso, ''), 'Corte Externo', 'C.E.'), 'CORTE EXTERNO', 'C.E.')"
               " From PR_Ordem_Producao_Proc_Item_Destino OD"
               " Inner Join PR_Ordem_Producao_Processo OP On OP.ID_Ordem_Producao = OD.ID_Ordem_Producao"
               " and OP.ID_Ordem_Producao_Proc = OD.ID_Ordem_Producao_Processo"
               " Left Join PR_Recurso RC On RC.ID_Recurso = OP.ID_Recurso"
               " Where %4 and OD.ID_Resp_Cancelamento Is Null and OP.ID_Status_Processo In (1, 2)"
               " and OP.Data_Finalizacao_Processo Is Null Order By OD.ID_Ordem_Producao) as ID_Ordem_Producao_e_Recurso,"
               " A.Data_para_Entrega, C.Valor_Unitario_Item_PV,"
               " Cast(IsNull((Select Sum(R.Quantidade_Reservada_PV) From VD_Pedido_Item_Entrega_Reserva R Where %5"
               " and R.Reserva_Ativa = 'S' and R.Reserva_Confirm = 'S'), 0) as Decimal(18,3)) as Quantidade_Pronta,"
               " F.Descricao_Tipo_Distribuicao, G.Descricao_Resu_Cond_Pagto, I.Nome_Razao_Representante,"
               " Cast(IsNull((Select Sum(SI.Quantidade_Solicitada) From %2 and SO.ID_Status_Ordem_Separacao = 2), 0)"
               " + IsNull((Select Sum(OD.Qtde_OP_Proc_Item_Destino) From %1 and OP.ID_Status_Processo In (1, 2)), 0)"
               " as Decimal(18,3)) as Quantidade_em_Processo"
               " From VD_Pedido_Item_Entrega A"
               " Inner Join VD_Pedido_Item C On C.ID_Pedido_Venda = A.ID_Pedido_Venda and C.ID_Pedido_Venda_Item = A.ID_Pedido_Venda_Item"
               " Inner Join VD_Pedido D On D.ID_Pedido_Venda = C.ID_Pedido_Venda"
               " Inner Join PG_Terceiro B On B.ID_Terceiro = D.ID_Terceiro"
               " Inner Join CE_Produto J On J.ID_Produto = C.ID_Produto"
               " Inner Join CE_Tipo_Produto H On H.ID_Tipo_Produto = J.ID_Tipo_Produto"
               " Left Join PG_Tipo_Distribuicao F On F.ID_Tipo_Distribuicao = D.ID_Tipo_Distribuicao"
               " Left Join PG_Condicao_Pagamento G On G.ID_Condicao_Pagamento = D.ID_Condicao_Pagamento"
               " Left Join PG_Representante I On I.ID_Representante = D.ID_Representante"
               " Where D.ID_Empresa = %6 and D.ID_Status_Pedido_Venda = 9 and C.ID_Status_Pedido_Item = 1"
               " and A.ID_Status_PV_Item_Entrega = 1")
        .arg(destino, separacao, Da_Entrega_Posicao(QStringLiteral("X")), Da_Entrega_Posicao(QStringLiteral("OD")), Da_Entrega_Posicao(QStringLiteral("R")),
             vx::sqlNumber(Empresa));
}

QString Ordem_Posicao_de_Entrega()
{
    // The leading space lets the clause be appended directly. It uses the aliases A, B and C of
    // the select above, so a change of alias there must be made here too.
    return QStringLiteral(" Order By B.Nome_Fantasia, A.Data_Entrega_Item_PV, C.Descricao_Material_PV, C.ID_Pedido_Venda,"
                          " C.ID_Pedido_Venda_Item");
}

