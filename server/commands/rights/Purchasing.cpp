// The rights rows of the Purchasing area: the rows of its module's commands and of its tables, read by
// the server's access control (server/access/RightsRows.h; the printed table is
// docs/rights/Purchasing.md).

#include "server/access/RightsRows.h"

namespace vx::server {

void rightsRows_Purchasing(AreaRights &rows)
{
    using namespace rights;
    // Who may write what.
    {
        // The commands that change nothing: any session may send them.
        const char *const ReadOnlyCommands[][2] = {
            {"SCO", "select_generico_sco"},
            {"SCO", "retornar_solicitacao_cotacao"},
            {"SCO", "verificar_contratos_pendentes"},
            {"SCO", "verificar_cotacoes_pendentes"},
            {"SCO", "verificar_pedidos_compra_pendentes"},
            {"SCO", "verificar_requisicoes_pendentes"},
            {"SCO", "calcular_co_recebimento_diferenca_custo_frete_atual_e_recebido"},
            {"SCO", "calcular_co_recebimento_custo_frete"}, // a receipt's freight by its carrier's table
            {"SCO", "retornar_historico_contrato_item"}, // a contract item's earlier versions
            // The purchase order search's tree: its select passes the generic selects' check.
            {"SCO", "retornar_arvore_pedidos_itens"},
            // A receipt's divergences from its purchase orders, asked before its finalisation.
            {"SCO", "verificar_divergencias_pedido_recebimento"},
            // The supplier invoices awaiting receipt: its select passes the generic selects' check.
            {"SCO", "retornar_nf_recebimento_inicial"},
        };
        std::vector<RightRule> &r = rows.writes;
        r = {
            // The purchasing parameters, in their own register.
            table("CO_Parametro", "CO_Parametro"),
        };
        // Purchase orders: the order window writes the header (the apply's row check asks 16 to
        // insert, the creator or 16 to change, and keeps status, approval and totals to the
        // server, server/commands/Pedido_Compra.cpp) and sends the totals and the deletion of an
        // order from a quotation; the return to the creator is for the order's approver, the
        // board responsible, its creator or a holder of 16, as the handler checks. The order
        // types and statuses have registers of their own (below).
        r.push_back(table("CO_Pedido", "CO_Cadastro_Pedido_Compra"));
        r.push_back(command("SCO", "atualizar_totais_co_pedido", "CO_Cadastro_Pedido_Compra"));
        r.push_back(command("SCO", "excluir_co_pedido_proveniente_de_cotacao", "CO_Cadastro_Pedido_Compra"));
        r.push_back(anySession("SCO", "devolver_pedido_ao_remetente"));
        // Its links to sales orders (the row check asks an approved sales order, and 19 past status 1).
        r.push_back(table("CO_Relacionamento_PC_PV", "CO_Cadastro_Pedido_Compra"));
        // Purchase requisitions: the requisition window writes requisitions and their items
        // under its menu grant (the row checks of server/commands/Requisicao_Compra.cpp keep
        // each row to its requisitioner or approver and the statuses to the server), and
        // finalises and cancels items under it; the approver's three actions come in his own
        // name (approvers arrive by the pending-approvals button, without the menu grant).
        r.push_back(table("CO_Requisicao", "CO_Requisicao"));
        r.push_back(table("CO_Requisicao_Item", "CO_Requisicao"));
        r.push_back(command("SCO", "finalizar_co_requisicao", "CO_Requisicao"));
        r.push_back(command("SCO", "cancelar_co_requisicao_item", "CO_Requisicao"));
        r.push_back(ownUser("SCO", "aprovar_co_requisicao", "id_resp_aprovacao"));
        r.push_back(ownUser("SCO", "reprovar_co_requisicao", "id_resp_reprovacao"));
        r.push_back(ownUser("SCO", "devolver_co_requisicao", "id_resp_devolucao"));
        r.push_back(unwritten("CO_Cotacao_Requisicao"));
        // Goods receipts: the receipt window writes the header and its lines with behaviour 66
        // under its menu item, and sends the lines, CFOPs, totals and deletion of a receipt the
        // same way. The apply's row checks keep the status, the user's stamps and what changes
        // outside status 1 (server/commands/CO_Recebimento.cpp). The statuses and returned goods
        // are written by no window yet.
        r.push_back(table("CO_Recebimento", "CO_Recebimento", 66));
        r.push_back(table("CO_Recebimento_Item", "CO_Recebimento", 66));
        for (const char *comando : {"inserir_co_recebimento_item", "inserir_co_recebimento_item_nf_complementar",
                                    "atualizar_cfops_co_recebimento", "atualizar_totais_co_recebimento", "excluir_co_recebimento",
                                    "atualizar_empresa_recebimento", "inserir_co_recebimento_item_compr"})
            r.push_back(command("SCO", comando, "CO_Recebimento", 66));
        // The lengths window of a line writes them while the receipt is in status 1.
        r.push_back(table("CO_Recebimento_Item_Compr", "CO_Recebimento", 66));
        // The symbolic invoices of a finalised line on E-924, with behaviour 126 (the row check
        // keeps them to such lines).
        r.push_back(table("CO_Recebimento_Item_NF_Simbolica", "CO_Recebimento", 126));
        // The receipt statuses, from their register's menu item.
        r.push_back(table("CO_Status_Recebimento", "CO_Status_Recebimento"));
        // The goods returned from processing, from the receipt window's return button (the row
        // check keeps them to a receipt being entered).
        r.push_back(table("CO_Recebimento_Retorno", "CO_Recebimento", 66));
        // The finalisation, with 66 under the same menu item, in the name of the session's user
        // who is entering the receipt (the handler asks it); it alone writes the receipt's stock,
        // its order items' received totals, its contract deliveries and its payable titles.
        r.push_back(command("SCO", "finalizar_co_recebimento", "CO_Recebimento", 66));
        // The links of a freight bill to the invoices and receipts it carried, from the receipt
        // window with 66 (the row check keeps them to a freight bill in status 1, one document each).
        r.push_back(table("CO_Recebimento_Vinculo_Frete", "CO_Recebimento", 66));
        // The decisions on a receipt left divergent from its orders, from their own menu item (the
        // handlers ask status 4); the divergence texts are the finalisation's alone.
        r.push_back(command("SCO", "liberar_recebimento_divergente", "CO_Recebimento_Divergencia"));
        r.push_back(command("SCO", "efetuar_devolucao_recebimento_em_divergencia", "CO_Recebimento_Divergencia"));
        r.push_back(never("CO_Recebimento_Divergencia"));
        // A finalised receipt cancelled from the receipt window: the handler asks 21, or 66 on the
        // receipt's entry day, and repeats the window's other checks.
        r.push_back(command("SCO", "cancelar_co_recebimento", "CO_Recebimento"));
        // The fixed assets of a finalised receipt of asset entry types, with 114; the handler
        // writes the assets and their inclusion movements, which no client writes.
        r.push_back(command("SCT", "criar_ativo_fixo_a_partir_do_recebimento", "CO_Recebimento", 114));
        // Tables of subsystems whose windows do not write them yet (the landed windows only read
        // them, or the server's commands write them): no client writes them until the register
        // that comes to write one gives it its own row (which then decides alone).
        for (const char *lido : {
                 "CO_Cotacao", "CO_Pedido", "CO_Pedido", "CO_Pedido_Item"})
            r.push_back(unwritten(lido));
        // The purchase order workflow: the buyer finalises from the order window; approving and
        // rejecting need behaviour 153, an approval in the session user's own name (the handlers
        // ask the order's approver, or for a rejection the board responsible). The extra
        // recipients of the board's approval mail have no register yet.
        r.push_back(command("SCO", "finalizar_co_pedido", "CO_Cadastro_Pedido_Compra"));
        r.push_back(command("SCO", "aprovar_co_pedido", "CO_Cadastro_Pedido_Compra", 153));
        r.push_back(ownUser("SCO", "aprovar_co_pedido", "id_responsavel_aquisicao"));
        r.push_back(command("SCO", "reprovar_co_pedido", "CO_Cadastro_Pedido_Compra", 153));
        r.push_back(unwritten("CO_Destinatario_Aprovacao_Pedido"));
        // Purchase order items: the item window writes them under the order menu (the row check
        // of server/commands/Pedido_Compra_Item.cpp keeps the order's and the item's states and
        // the columns the server writes); liquidating or cancelling a pending item needs 18 or 37
        // and reopening a liquidated one 39 or 117, the handler asking the one of the order's type.
        {
            const char *menu = "CO_Cadastro_Pedido_Compra";
            r.push_back(table("CO_Pedido_Item", menu));
            for (const char *comando : {"liquidar_item_co_pedido", "cancelar_item_co_pedido"})
                r.push_back(commandAny("SCO", comando, {{latin(menu), 18}, {latin(menu), 37}}));
            r.push_back(commandAny("SCO", "alterar_co_pedido_item_liquidado", {{latin(menu), 39}, {latin(menu), 117}}));
        }
        // Purchase quotations: the quotation window writes the header under its menu grant (the
        // apply's row check in server/commands/Cotacao_Compra.cpp keeps each quotation to its
        // creator and approver and the status and approval date to the server), finalises and
        // adds or removes suppliers under it. The approver's actions come in his own name, or
        // for the renegotiation and the order generation from any session, the handlers asking
        // for the quotation's approver (or creator). The statuses are reference data.
        r.push_back(table("CO_Cotacao", "CO_Cotacao_Compra"));
        r.push_back(command("SCO", "finalizar_co_cotacao", "CO_Cotacao_Compra"));
        r.push_back(command("SCO", "inserir_cotacao_item_terceiro", "CO_Cotacao_Compra"));
        r.push_back(command("SCO", "excluir_fornecedor_co_cotacao", "CO_Cotacao_Compra"));
        r.push_back(ownUser("SCO", "aprovar_co_cotacao", "id_resp_aprovacao"));
        r.push_back(ownUser("SCO", "reprovar_co_cotacao", "id_resp_reprovacao"));
        r.push_back(anySession("SCO", "renegociar_co_cotacao"));
        r.push_back(anySession("SCO", "gerar_pedido_de_compra_material_improdutivo"));
        r.push_back(unwritten("CO_Status_Cotacao_Item"));
        // Quotation items, the suppliers' prices and the requisition items they serve: the item
        // and price windows write under the quotation's menu grant (the row checks of
        // server/commands/Cotacao_Itens.cpp keep them to the quotation's creator, approver and
        // purchasing officer, and statuses, price rows and approvals to the server); items are
        // cancelled and deleted, and assignments added and removed, by command under it.
        r.push_back(table("CO_Cotacao_Item", "CO_Cotacao_Compra"));
        r.push_back(table("CO_Cotacao_Item_Terceiro", "CO_Cotacao_Compra"));
        for (const char *comando : {"excluir_cotacao_item_terceiro", "cancelar_co_cotacao_item", "inserir_co_cotacao_requisicao",
                                    "excluir_co_cotacao_requisicao"})
            r.push_back(command("SCO", comando, "CO_Cotacao_Compra"));
        // The invoice header and its note as the invoice window edits them, with its change right
        // (52); the apply's row checks keep status, issuer, behaviours 78/79/111/137 and the
        // freight-cost limits (server/commands/Faturamento_Edicao.cpp). The freight receipts'
        // links to invoices are read only there.
        // The supplier NF-e data comes from the service that reads the XML files, never from a
        // client.
        r.push_back(never("CO_Recebimento_NF_Eletronica"));
        r.push_back(never("CO_Recebimento_NF_Eletronica_Item"));
        // The purchasing code registers, each under its menu item; a code in use is not deleted
        // (the schema's declared references).
        for (const char *cadastro : {"CO_Tipo_Pedido", "CO_Status_Pedido", "CO_Status_Pedido_Item", "CO_Status_Requisicao",
                                     "CO_Status_Requisicao_Item", "CO_Status_Cotacao"})
            r.push_back(table(cadastro, cadastro));
        // A pending requisition item made a quotation item, from the quotation window.
        r.push_back(command("SCO", "inserir_co_cotacao_item", "CO_Cotacao_Compra"));
        // Purchase contracts: the contract window writes the header under its menu item (the
        // apply's row check in server/commands/CO_Contrato.cpp keeps the creator, the statuses and
        // one active contract per supplier); the workflow commands go under it too, the handlers
        // asking for the creator or the approver, and the cancellation needs 17. The receipts
        // scheduled under a contract are the finalisation's (above).
        r.push_back(table("CO_Contrato", "CO_Contrato"));
        for (const char *comando : {"finalizar_co_contrato", "aprovar_co_contrato", "reprovar_co_contrato", "devolver_co_contrato"})
            r.push_back(command("SCO", comando, "CO_Contrato"));
        r.push_back(command("SCO", "cancelar_co_contrato", "CO_Contrato", 17));
        for (const char *cadastro : {"CO_Status_Contrato", "CO_Status_Contrato_Item_Receb"})
            r.push_back(table(cadastro, cadastro));
        // Receipts of contract items: scheduled from the contract's receipt list under its menu
        // item (the row check keeps the scheduler, the statuses and what changes after the
        // approval); the approver's two commands under it too, the handlers asking that the
        // session's user is the receipt's approver.
        r.push_back(table("CO_Contrato_Item_Recebimento", "CO_Contrato"));
        for (const char *comando : {"aprovar_co_contrato_item_recebimento", "reprovar_co_contrato_item_recebimento"})
            r.push_back(command("SCO", comando, "CO_Contrato"));
        // Contract items: the item window writes them under the contract's menu item (the row check
        // keeps the contract's status, behaviour 117 and the items already received), and stamps
        // the contract's modification and sends an active contract back under it; the earlier
        // versions are the server's.
        r.push_back(table("CO_Contrato_Item", "CO_Contrato"));
        for (const char *comando : {"atualizar_responsavel_modificacao_contrato", "alterar_contrato_para_nao_finalizado"})
            r.push_back(command("SCO", comando, "CO_Contrato"));
        r.push_back(never("SnapShot_CO_Contrato_Item"));
        // The commands of the read-only list.
        for (const auto &[module, name] : ReadOnlyCommands)
            r.push_back(readOnly(module, name));
    }
    // Who may read the area's tables.
    {
        std::vector<ReadRule> &r = rows.reads;
        r = {
            // The codes of purchasing, production, invoicing, sales and the gate.
            anyone("CO_Parametro"),
            anyone("CO_Tipo_Pedido"),
            anyone("CO_Status_Pedido"),
            anyone("CO_Status_Pedido_Item"),
            anyone("CO_Status_Requisicao"),
            anyone("CO_Status_Requisicao_Item"),
            anyone("CO_Status_Cotacao"),
            anyone("CO_Status_Cotacao_Item"),
            anyone("CO_Status_Recebimento"),
        };
        // The documents of the operations.
        for (const char *documento : {
                 "CO_Requisicao", "CO_Requisicao_Item", "CO_Cotacao", "CO_Cotacao_Item", "CO_Cotacao_Item_Terceiro",
                 "CO_Cotacao_Requisicao", "CO_Pedido", "CO_Pedido_Item", "CO_Contrato",
                 "CO_Destinatario_Aprovacao_Pedido", "CO_Contrato_Item_Recebimento"})
            r.push_back(readers(documento, operations()));
        // Goods receipts: the receipt search also finds those of the session company's partner,
        // where the lines of some purchase orders are booked. The accounting entries window reads
        // the company of an entry's receipt before it opens it.
        // The fixed assets show the receipt an asset came with.
        r.push_back(paired(readers("CO_Recebimento", with(operations(), {menu("Lancamentos_Contabeis"), area("AtivoFixo1")})), ReadRule::SessionPair));
        r.push_back(paired(readers("CO_Recebimento_Item", operations()), ReadRule::SessionPair));
        r.push_back(paired(child("CO_Recebimento_Item_NF_Simbolica", operations(), "CO_Recebimento", {latin("ID_Recebimento")}),
                           ReadRule::SessionPair));
        r.push_back(paired(child("CO_Recebimento_Vinculo_Frete", operations(), "CO_Recebimento", {latin("ID_Recebimento")}),
                           ReadRule::SessionPair));
        r.push_back(paired(child("CO_Recebimento_Divergencia", operations(), "CO_Recebimento", {latin("ID_Recebimento")}),
                           ReadRule::SessionPair));
        // The goods returned and the lengths of a receipt go with it.
        for (const char *filho : {"CO_Recebimento_Retorno", "CO_Recebimento_Item_Compr"})
            r.push_back(paired(child(filho, operations(), "CO_Recebimento", {latin("ID_Recebimento")}), ReadRule::SessionPair));
        // The supplier NF-e data a receipt is checked against.
        r.push_back(readers("CO_Recebimento_NF_Eletronica", operations()));
        r.push_back(readers("CO_Recebimento_NF_Eletronica_Item", operations()));
        r.push_back(child("CO_Relacionamento_PC_PV", operations(), "CO_Pedido", {latin("ID_Pedido_Compra")}));
        // Purchase contracts: their status codes, their items and the items' earlier versions.
        for (const char *codigo : {"CO_Status_Contrato", "CO_Status_Contrato_Item_Receb"})
            r.push_back(anyone(codigo));
        for (const char *documento : {"CO_Contrato_Item", "SnapShot_CO_Contrato_Item"})
            r.push_back(readers(documento, operations()));
        // The data-warehouse billing rows the raw-material consumption report and the billing
        // pivot of the data-warehouse menu read.
        std::vector<Right> faturamento = operations();
        faturamento.push_back(area("DataWarehouse"));
        r.push_back(readers("Vandrelux_DW.DW_Faturamento", std::move(faturamento)));
    }
}

} // namespace vx::server
