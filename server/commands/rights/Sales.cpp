// The rights rows of the Sales area: the rows of its module's commands and of its tables, read by
// the server's access control (server/access/RightsRows.h; the printed table is
// docs/rights/Sales.md).

#include "server/access/RightsRows.h"

namespace vx::server {

void rightsRows_Sales(AreaRights &rows)
{
    using namespace rights;
    // Who may write what.
    {
        // The commands that change nothing: any session may send them.
        const char *const ReadOnlyCommands[][2] = {
            // A check of the shown order, asked whichever window opened the order window (the menu,
            // pending approvals, separation, stock, production).
            {"SVD", "verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada"},
            {"SVD", "select_generico_svd"},
            {"SVD", "verificar_contatos_retorno_futuro"},
            {"SVD", "verificar_ficha_tecnica_produto_pendente"},
            {"SVD", "verificar_pedidos_venda_pendentes"},
            // The links of a sales order and the customer's approved orders to link.
            {"SVD", "retornar_pedidos_vinculados"},
            {"SVD", "retornar_arvore_pedidos_vinculados"},
            // The sales order search's tree: its select passes the generic selects' check.
            {"SVD", "retornar_arvore_pedidos_itens_entregas"},
            // The quotation's pricing from the registers: a calculation, nothing stored.
            {"SVD", "retornar_calculo_item_vd_cotacao"},
            // The open deliveries of a sales order, for a separation item's delivery picker.
            {"SVD", "retornar_itens_pv_ordem_separacao"},
            // The scrap deliveries still to expedite, for the expedition order's delivery picker.
            {"SVD", "retornar_itens_pv_ordem_expedicao"},
        };
        std::vector<RightRule> &r = rows.writes;
        r = {
            // Sales registers and parameters; the order header and items in the order window,
            // which opens the item window; quotations and contacts in their windows.
            table("VD_Tipo_Pedido", "VD_Tipo_Pedido"),
            table("VD_Status_Pedido", "VD_Status_Pedido"),
            table("VD_Motivo_Cancelamento", "VD_Motivo_Cancelamento"),
            table("VD_Parametro", "VD_Parametro"),
            // The quotation pricing registers, each under its menu item of the same name.
            table("VD_Cotacao_Parametro", "VD_Cotacao_Parametro"),
            table("VD_Cotacao_Lucratividade_Comissao", "VD_Cotacao_Lucratividade_Comissao"),
            table("VD_Status_Cotacao", "VD_Status_Cotacao"),
            table("VD_Cotacao_Tipo_Frete", "VD_Cotacao_Tipo_Frete"),
            table("VD_Cotacao_Extras_Qualidade", "VD_Cotacao_Extras_Qualidade"),
            table("VD_Cotacao_Extras_Espessura_Largura", "VD_Cotacao_Extras_Espessura_Largura"),
            table("VD_Cotacao_Espessura_Padrao", "VD_Cotacao_Espessura_Padrao"),
            table("VD_Cotacao_Largura_Padrao", "VD_Cotacao_Largura_Padrao"),
            table("VD_Cotacao_Dimensao_Fora_Padrao", "VD_Cotacao_Dimensao_Fora_Padrao"),
            table("VD_Cotacao_Custo_Fabricacao", "VD_Cotacao_Custo_Fabricacao"),
            table("VD_Cotacao_Extras_Revestimento", "VD_Cotacao_Extras_Revestimento"),
            table("VD_Pedido", "VD_Pedido_Venda"),
            table("VD_Pedido_Item", "VD_Pedido_Venda"),
            // "Alterar Percentual de Comissão" is shown only with behaviour 160.
            command("SVD", "alterar_percentual_comissao_comprador_vd_pedido", "VD_Pedido_Venda", 160),
            // The header editing of the order window: the technical-sheet check of a customer,
            // the record of a change of an approved order (in the session's own name, below)
            // and what follows a save. Who writes a header in which status is the apply's row
            // check (server/commands/Vendas.cpp).
            command("SVD", "verificar_existencia_ft_cliente", "VD_Pedido_Venda"),
            command("SVD", "gravar_alteracao_pedido_venda", "VD_Pedido_Venda"),
            command("SVD", "alterar_aliquotas_transferencia", "VD_Pedido_Venda"),
            // The quotation windows' cancellation (the quotations of a contact too), stamped with
            // the session's user.
            commandAny("SVD", "cancelar_vd_cotacao", {menu("VD_Cotacao"), menu("VD_Contato"), menu("VD_Analise_Cotacao")}),
            // The order made from a quotation; behaviours 76 (unavailable order types) and 80
            // (billing company) are asked by the command itself.
            command("SVD", "criar_pedido_de_venda", "VD_Cotacao"),
            // Quotations are written by their window and, made without profitability, from the
            // contacts and the quotation analysis; a quotation that is no longer open (status 1) is neither changed nor
            // deleted (row check in server/commands/Cotacao_Venda.cpp).
            tableAny("VD_Cotacao", {menu("VD_Cotacao"), menu("VD_Contato"), menu("VD_Analise_Cotacao")}),
            table("VD_Contato", "VD_Contato"),
            // The item window: the deliveries and lengths of an item, removed with it, by the
            // order's rules (row checks in server/commands/Vendas_Entregas.cpp and
            // Vendas_Comprimentos.cpp); the item statuses are
            // reference data of the programs.
            table("VD_Pedido_Item_Entrega", "VD_Pedido_Venda"),
            table("VD_Pedido_Item_Comprimento", "VD_Pedido_Venda"),
            never("VD_Status_Pedido_Item"),
            // The item's product: whether the customer has an approved sheet of the product and code.
            command("SVD", "verificar_existencia_ft_cliente_produto", "VD_Pedido_Venda"),
        };
        // The parameters window lets only the holders of behaviour 46 change the tolerance for
        // liquidating a delivery.
        r.push_back({RightRule::Target::Table, QString(), latin("VD_Parametro"), RightRule::Need::Grant, {{latin("VD_Parametro"), 46}}, QString(), latin("Perc_Tolerancia_Liquidacao_PV")});
        // A change of an approved order is recorded in the name of the session's own user.
        r.push_back(ownUser("SVD", "gravar_alteracao_pedido_venda", "id_resp_alteracao_pv"));
        r.push_back(ownUser("SVD", "cancelar_vd_cotacao", "id_resp_cancelamento"));
        // The earlier versions of the order items are kept by the server; the order portfolio
        // only reads them.
        r.push_back(never("SnapShot_VD_Pedido_Item"));
        // Linked sales orders: the list window of the order window changes the links (the
        // handlers refuse an order no longer open to change); the cost estimate of the order
        // window and its approvals (the handler answers only behaviour 74 or the order's approvers).
        r.push_back(command("SVD", "inserir_pedido_vinculado", "VD_Pedido_Venda"));
        r.push_back(command("SVD", "excluir_pedido_vinculado", "VD_Pedido_Venda"));
        r.push_back(never("VD_Pedido_Vinculado"));
        // Lot reservations of sales order deliveries: the reservation window, opened from the
        // reservation grid of the order item window (its grant) and of the separation and
        // expedition windows (behaviour 38). The apply's row check then asks behaviour 38 or
        // the issuer of a status-1 order, 109 to delete past status 1, and keeps the lot's
        // active reservations within its balance (server/commands/Vendas_Reservas.cpp).
        r.push_back(tableAny("VD_Pedido_Item_Entrega_Reserva", {menu("VD_Pedido_Venda"), behaviour(38)}));
        // The sales order's finalisation and decisions from the order window, each in the name
        // of the session's own user (the handlers check the status and the user's level); the
        // minimum duplicate releases with behaviour 106.
        r.push_back(command("SVD", "alterar_status_pedido_venda", "VD_Pedido_Venda"));
        r.push_back(command("SVD", "aprov_repr_canc_pedido_venda", "VD_Pedido_Venda"));
        r.push_back(ownUser("SVD", "aprov_repr_canc_pedido_venda", "id_entidade"));
        r.push_back(command("SVD", "permitir_ou_bloquear_valor_min_dupl_liberado", "VD_Pedido_Venda", 106));
        // The order confirmation records its issue in the name of the session's own user.
        r.push_back(command("SVD", "update_vd_pedido_data_emissao_confirmacao", "VD_Confirmacao_Pedido"));
        r.push_back(ownUser("SVD", "update_vd_pedido_data_emissao_confirmacao", "id_resp_emissao_confirmacao_pv"));
        // Sales contacts: the contacts window (and the quotations it opens) moves a contact's
        // status; the apply's row check keeps the rest (server/commands/Contato_Venda.cpp). The
        // contact statuses are reference data.
        r.push_back(command("SVD", "update_vd_status_contato", "VD_Contato"));
        r.push_back(never("VD_Status_Contato"));
        // Quotations without profitability: the customer data a saved quotation gives its
        // contact, and the order item a quotation became ("Gerou PV" of the quotations, and the
        // order item window's link of an item made from a quotation).
        r.push_back(command("SVD", "alterar_cliente_do_contato", "VD_Contato"));
        r.push_back(commandAny("SVD", "vincular_vd_pedido_item_a_vd_cotacao", {menu("VD_Contato"), menu("VD_Analise_Cotacao"), menu("VD_Pedido_Venda")}));
        // Customer product technical sheets: written by the sheet window, opened from the customer
        // technical sheet and the sales order item; the apply's row check keeps the status, the
        // approval dates, the change reason and the PPAP release (server/commands/
        // Ficha_Tecnica_Produto.cpp); the status moves check the sheet's approvers.
        r.push_back(tableAny("VD_Ficha_Tec_Cliente_Produto", {menu("VD_Ficha_Tecnica_Cliente"), menu("VD_Pedido_Venda")}));
        r.push_back(commandAny("SVD", "gravar_alteracao_ficha_tec_cliente_produto",
                               {menu("VD_Ficha_Tecnica_Cliente"), menu("VD_Pedido_Venda")}));
        r.push_back(commandAny("SVD", "update_vd_ft_cliente_produto", {menu("VD_Ficha_Tecnica_Cliente"), menu("VD_Pedido_Venda")}));
        r.push_back(table("VD_Status_Ficha_Tec_Cliente_Produto", "VD_Status_Ficha_Tec_Cliente_Produto"));
        // The raw-material replacement costs of programming customers; the row check asks a sheet
        // of the customer carrying the code outside the reproved statuses.
        r.push_back(table("VD_Ficha_Tec_Cliente_Custo_MP", "VD_Ficha_Tec_Cliente_Custo_MP"));
        // Tables of subsystems whose windows do not write them yet (the landed windows only read
        // them, or the server's commands write them): no client writes them until the register
        // that comes to write one gives it its own row (which then decides alone).
        for (const char *lido : {"VD_Pedido_Item_Entrega", "VD_Pedido_Item_Comprimento", "VD_Ficha_Tec_Cliente_Produto"})
            r.push_back(unwritten(lido));
        // The money side of the order item window: the manual commission (behaviour 88) and the
        // special price change of approved orders (behaviour 56), each in the session user's
        // name, and the link of a new item to its quotation (the handler asks for the order's
        // issuer). The earlier versions of delivery dates are kept by the server; the delivery
        // statuses are reference data.
        r.push_back(command("SVD", "alterar_percentual_comissao_vd_pedido_item", "VD_Pedido_Venda", 88));
        r.push_back(ownUser("SVD", "alterar_percentual_comissao_vd_pedido_item", "id_resp_alt_comissao_venda"));
        r.push_back(command("SVD", "inserir_pedido_item_alteracao_preco", "VD_Pedido_Venda", 56));
        r.push_back(ownUser("SVD", "inserir_pedido_item_alteracao_preco", "id_resp_alteracao_preco"));
        r.push_back(never("SnapShot_VD_Pedido_Item_Entrega"));
        r.push_back(never("VD_Status_Pedido_Item_Entrega"));
        // The delivery dates of the item window: the seller's final confirmation of a date (the
        // handler asks the order's issuer or a user of its representative) and the factory's
        // confirmation with its responsible, and the cancellation of a confirmation (the handler
        // asks behaviour 31 for both; stamped with the session's user). Who writes a delivery row
        // in which status is the apply's row check (server/commands/Vendas_Entregas.cpp).
        r.push_back(commandAny("SVD", "update_vd_pedido_item_entrega", {menu("VD_Pedido_Venda"), behaviour(31)}));
        r.push_back(commandAny("SVD", "cancelar_confirmacao_da_data_entrega", {behaviour(31)}));
        // The customer technical sheet: opened from its menu item, the sales order header, the
        // third-party register and the invoice (both with behaviour 11) and the loading item. Its
        // cutting-order flag needs behaviour 151, its supplier-lot flag 158, except a new sheet's "N".
        {
            const std::vector<Right> fichaCliente = {menu("VD_Ficha_Tecnica_Cliente"), menu("VD_Pedido_Venda"), {latin("PG_Cadastro_Terceiros"), 11}, {latin("FA_Nota_Fiscal"), 11}, menu("FA_Carregamento")};
            r.push_back(tableAny("VD_Ficha_Tecnica_Cliente", fichaCliente));
            for (const auto &[coluna, comportamento] : {std::pair{"Exigir_Ordem_Corte_Mat_Terceiros", 151},
                                                        std::pair{"Numero_Lote_Fornecedor_EtiqFinal", 158}})
                r.push_back({RightRule::Target::Table, QString(), latin("VD_Ficha_Tecnica_Cliente"), RightRule::Need::Grant, {behaviour(comportamento)}, QString(), latin(coluna), latin("N")});
        }
        // Invoice generation from the invoice window: the pending loadings and requests and the
        // two insertions, for holders of the invoice window with behaviour 2 (the handlers work
        // in the session's company and stamp the session's user as issuer).
        r.push_back(command("SVD", "retornar_itens_pv_nota_fiscal", "FA_Nota_Fiscal", 2));
        // The end and the moves of a delivery date from the order item window: liquidation (59)
        // and cancellation (58) in the session user's name (the handlers list what still hangs
        // on the date), the date for delivery of an approved order's confirmed date (75, in the
        // session user's name) and the situation text of a date (55).
        r.push_back(command("SVD", "liquidar_data_entrega", "VD_Pedido_Venda", 59));
        r.push_back(ownUser("SVD", "liquidar_data_entrega", "id_resp_liquidacao"));
        r.push_back(command("SVD", "cancelar_data_entrega", "VD_Pedido_Venda", 58));
        r.push_back(ownUser("SVD", "cancelar_data_entrega", "id_resp_cancelamento"));
        // The commands of the read-only list.
        for (const auto &[module, name] : ReadOnlyCommands)
            r.push_back(readOnly(module, name));
    }
    // Who may read the area's tables.
    {
        std::vector<ReadRule> &r = rows.reads;
        r = {
            // The codes of purchasing, production, invoicing, sales and the gate.
            anyone("VD_Parametro"),
            anyone("VD_Tipo_Pedido"),
            anyone("VD_Status_Pedido"),
            anyone("VD_Status_Pedido_Item"),
            anyone("VD_Status_Pedido_Item_Entrega"),
            anyone("VD_Motivo_Cancelamento"),
            anyone("VD_Status_Cotacao"),
            anyone("VD_Status_Contato"),
            anyone("VD_Status_Ficha_Tec_Cliente_Produto"),
            // Costs: freight tables, exchange cost tables, the quotation's pricing and the
            // raw-material costs of the technical sheet.
            child("VD_Ficha_Tec_Cliente_Custo_MP", {area("VD"), area("FA"), area("Gerencial1")}, "PG_Terceiro", {latin("ID_Terceiro")}),
        };
        // The documents of the operations.
        for (const char *documento : {
                 "VD_Cotacao", "VD_Pedido_Item", "VD_Pedido_Item_Comprimento",
                 "VD_Pedido_Item_Entrega_Reserva", "SnapShot_VD_Pedido_Item", "SnapShot_VD_Pedido_Item_Entrega",
                 "VD_Ficha_Tec_Cliente_Produto"})
            r.push_back(readers(documento, operations()));
        // Sales orders: also the credit-limit lists of finance (whether a customer has an open order).
        r.push_back(readers("VD_Pedido", with(operations(), {area("FI_DVN"), menu("FI_Relatorio_Limites_de_Credito")})));
        // The technical sheet register refuses a second sheet of a customer, whichever company keeps it.
        r.push_back(whole(readers("VD_Ficha_Tecnica_Cliente", operations()), "Select Count(*) From VD_Ficha_Tecnica_Cliente Where ID_Terceiro = #"));
        r.push_back(paired(readers("VD_Contato", operations()), ReadRule::PairedWithSession));
        // Goods receipts: the receipt search also finds those of the session company's partner,
        // where the lines of some purchase orders are booked.
        r.push_back(child("VD_Pedido_Item_Entrega", operations(), "VD_Pedido", {latin("ID_Pedido_Venda")}));
        r.push_back(child("VD_Pedido_Vinculado", operations(), "VD_Pedido", {latin("ID_Pedido_Venda")}));
        // The quotation's pricing tables: the sales menu (the quotation and its registers).
        for (const char *preco : {"VD_Cotacao_Parametro", "VD_Cotacao_Lucratividade_Comissao", "VD_Cotacao_Tipo_Frete", "VD_Cotacao_Extras_Qualidade",
                                  "VD_Cotacao_Extras_Espessura_Largura", "VD_Cotacao_Espessura_Padrao", "VD_Cotacao_Largura_Padrao",
                                  "VD_Cotacao_Dimensao_Fora_Padrao", "VD_Cotacao_Custo_Fabricacao", "VD_Cotacao_Extras_Revestimento"})
            r.push_back(readers(preco, {area("VD")}));
    }
}

} // namespace vx::server
