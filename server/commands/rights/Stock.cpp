// The rights rows of the Stock area: the rows of its module's commands and of its tables, read by
// the server's access control (server/access/RightsRows.h; the printed table is
// docs/rights/Stock.md).

#include "server/access/RightsRows.h"

namespace vx::server {

void rightsRows_Stock(AreaRights &rows)
{
    using namespace rights;
    // Who may write what.
    {
        // The commands that change nothing: any session may send them.
        const char *const ReadOnlyCommands[][2] = {
            {"SCE", "select_generico_sce"},
            {"SCE", "retornar_rastreamento"},
            {"SCE", "retornar_resp_mat_sem_certificado"},
            {"SCE", "retornar_saldos_em_estoque"},
            {"SCE", "comparar_estoque_atual_com_inventario_manual"},
            {"SCE", "verificar_nota_fiscal_ce_lote"},
            {"SCE", "verificar_nota_fiscal_co_recebimento"},
            {"SCE", "verificar_solicitacoes_movto_estoque_pendentes"},
        };
        std::vector<RightRule> &r = rows.writes;
        r = {
            // Product classification and products.
            table("CE_Grupo_Produto", "CE_Grupo_Produtos"),
            table("CE_SubGrupo_Produto", "CE_SubGrupos_Produtos"),
            table("CE_Tipo_Produto", "CE_Tipo_Produto"),
            table("CE_Produto", "CE_Produto"),
            // The stock module's code registers.
            table("CE_Localizacao", "CE_Localizacoes"),
            table("CE_Tipo_Movimento", "CE_Tipo_Movimento"),
            table("CE_Status_Pareto", "CE_Status_Pareto"),
            table("CE_Status_Pareto_Potencial", "CE_Status_Pareto_Potencial"),
            table("CE_Tipo_Documento", "CE_Documentos_Movimentacao"),
            table("CE_Tipo_Lote", "CE_Tipo_Lote"),
            table("CE_Lote_Serie", "CE_Lote_Serie"),
            table("CE_Tipo_Caracteristica_Lote", "CE_Tipo_Caracteristica_Lote"),
            table("CE_Tipo_Protetivo", "CE_Tipo_Protetivo"),
            table("CE_Conversao_Unidade", "CE_Expressoes"),
            // Electronic inventories: the register and the processing of its initial list.
            table("CE_Inventario", "CE_Inventario_Eletronico"),
            command("SCE", "processar_lista_inicial_ce_inventario", "CE_Inventario_Eletronico"),
            // The lot change is offered by the production receipt window and sent by the receipt
            // item window for a changed line.
            commandAny("SCE", "alterar_lote", {menu("PR_Ordem_Producao_Receb"), {latin("CO_Recebimento"), 66}}),
            // Settling the open inventory, from the windows its follow-up monitor opens.
            command("SCE", "update_ce_inventario_eletronico_item_nao_encontrado", "CE_Inventario_Eletronico_Acompanhamento"),
            command("SCE", "update_ce_inventario_eletronico_lancamento_manual_itens_encontrados",
                    "CE_Inventario_Eletronico_Acompanhamento"),
            command("SCE", "update_ce_inventario_eletronico_sobras_etiquetas_manuais", "CE_Inventario_Eletronico_Acompanhamento"),
            // Manual inventories: the register, and the counted lots keyed through their command.
            table("CE_Inventario_Manual", "CE_Inventario_Manual"),
            command("SCE", "inserir_ce_inventario_manual_item", "CE_Inventario_Manual_Item"),
            // Collector inventories: the interpretation of the captured records and the comparison
            // with the stock, from their control window.
            command("SCE", "interpretar_inventario_palm", "CE_Inventario"),
            command("SCE", "comparar_estoque_atual_com_inventario", "CE_Inventario"),
            // Lots are corrected only in the lot register (behaviour 54 or 61 there).
            table("CE_Lote", "CE_Lote_Cadastro"),
            // The initial receipt of supplier invoices creates, changes and removes its lots.
            command("SCE", "inserir_nota_fiscal_ce_lote", "CE_Lote_Receb_Inicial"),
            command("SCE", "alterar_item_ce_lote", "CE_Lote_Receb_Inicial"),
            command("SCE", "excluir_nota_fiscal_ce_lote", "CE_Lote_Receb_Inicial"),
            command("SCE", "update_ce_lote_recebimento_inicial", "CE_Lote_Receb_Inicial"),
            // Warehouse transfer requests, their finalisation and the register of their statuses.
            table("CE_Solicitacao_Transf_Almoxarifado", "CE_Solicitacao_Transf_Almoxarifado"),
            command("SCE", "finalizar_solicitacao_transf_almoxarifado", "CE_Solicitacao_Transf_Almoxarifado"),
            table("CE_Status_Solicitacao_Transf_Almoxarifado", "CE_Status_Solicitacao_Transf_Almoxarifado"),
        };
        // Stock balances are posted by the server's stock commands only.
        for (const char *saldo : {"CE_Lote_Saldo", "CE_Lote_Comprimento"})
            r.push_back(never(saldo));
        // Stock movements, product balances and lot snapshots are written by the server's
        // stock commands only; the movement history and the quality history just read them.
        for (const char *movimento : {"CE_Movimento_Produto", "CE_Movimento_Lote", "CE_Movimento_Lote_Compr", "CE_Produto_Saldo",
                                      "SnapShot_CE_Lote"})
            r.push_back(never(movimento));
        // An inventory's snapshot, readings, missing lots, surplus and collector records are
        // written by the server and its inventory commands only.
        for (const char *inventario : {"CE_Inventario_Saldo", "CE_Inventario_Item", "CE_Inventario_Item_Nao_Encontrado",
                                       "CE_Inventario_Sobras_Manuais", "CE_Inventario_Captura"})
            r.push_back(never(inventario));
        // The lots counted in a manual inventory are written by its command only.
        r.push_back(never("CE_Inventario_Manual_Item"));
        // Lot reservations: the reservation window opens only from the reserved-lots query
        // with behaviour 71; a deactivation goes in the name of the session's own user.
        r.push_back(tableAny("CE_Lote_Reserva", {behaviour(71)}));
        r.push_back(commandAny("SCE", "desativar_reserva_lote_representante", {behaviour(71)}));
        r.push_back(ownUser("SCE", "desativar_reserva_lote_representante", "id_resp_desativacao_reserva"));
        // Stock movement requests: a status change goes in the name of the session's own
        // user, the requester finalising or the approver approving or refusing (the handler
        // then checks him against the stored request).
        r.push_back(table("CE_Solicitacao_Movto_Estoque", "CE_Solic_Movto_Estoque"));
        r.push_back(command("SCE", "update_ce_solicitacao_movto_estoque", "CE_Solic_Movto_Estoque"));
        r.push_back(ownUser("SCE", "update_ce_solicitacao_movto_estoque", "id_resp_inclusao|id_resp_aprovacao"));
        r.push_back(never("CE_Status_Solicitacao_Movto_Estoque"));
        // Special lots, and the packaging requests, sent in the name of the session's own user.
        r.push_back(command("SCE", "criacao_lotes_especiais", "CE_Criacao_Lotes_Especiais"));
        r.push_back(command("SCE", "inserir_embalagem_de_materia_prima", "Incluir_Lote_Embalagem_Materia_Prima"));
        r.push_back(ownUser("SCE", "inserir_embalagem_de_materia_prima", "id_resp_entrada_lote"));
        r.push_back(command("SCE", "inserir_requisicao_de_baixa_de_materiais_de_embalagem", "Requisicao_Mat_de_Embalagem"));
        r.push_back(ownUser("SCE", "inserir_requisicao_de_baixa_de_materiais_de_embalagem", "id_resp_entrada_lote"));
        // The write-off of non-productive material by requisition: the movement history offers
        // it only with behaviour 112, and the requisition goes in the session's own user's name.
        r.push_back(commandAny("SCE", "criar_movimento_material_improdutivo", {behaviour(112)}));
        r.push_back(ownUser("SCE", "criar_movimento_material_improdutivo", "id_resp_req_consumo"));
        // The withdrawal of a given-up generated lot, by a separation planner, the production order's
        // window or the receipt item window (a returned parent's child lot its line did not keep).
        r.push_back(commandAny("SCE", "delete_ce_lote_producao",
                               {{latin("PR_Ordem_Separacao"), 23}, {latin("PR_Ordem_Producao"), 170}, {latin("CO_Recebimento"), 66}}));
        // The save of a separation item: the generated lot's balance and lot in the expedition
        // warehouse and the order's pending certificates for planners (23) and the warehouse (24);
        // the swap of an LCG plate (136), recording the session user as the one who deactivated
        // the old reservation.
        r.push_back(commandAny("SCE", "criar_registro_na_tabela_ce_lote_saldo", separationItem()));
        // The receipt item window makes the child lot of a returned parent (lot type 3).
        r.push_back(commandAny("SCE", "update_ce_lote_producao",
                               with(separationItem(), {{latin("PR_Ordem_Producao"), 170}, {latin("CO_Recebimento"), 66}})));
        // A production order's destination sends no user when it updates its lot; the handler
        // stamps the session's user on either form.
        r.push_back(ownUser("SCE", "update_ce_lote_producao", "id_resp_entrada_lote", 170));
        // The commands of the read-only list.
        for (const auto &[module, name] : ReadOnlyCommands)
            r.push_back(readOnly(module, name));
    }
    // Who may read the area's tables.
    {
        std::vector<ReadRule> &r = rows.reads;
        r = {
            // Products, their classification and the stock codes.
            anyone("CE_Grupo_Produto"),
            anyone("CE_SubGrupo_Produto"),
            anyone("CE_Tipo_Produto"),
            anyone("CE_Produto"),
            anyone("CE_Localizacao"),
            anyone("CE_Tipo_Movimento"),
            anyone("CE_Status_Pareto"),
            anyone("CE_Status_Pareto_Potencial"),
            anyone("CE_Tipo_Documento"),
            anyone("CE_Tipo_Lote"),
            anyone("CE_Lote_Serie"),
            anyone("CE_Tipo_Caracteristica_Lote"),
            anyone("CE_Tipo_Protetivo"),
            anyone("CE_Conversao_Unidade"),
            anyone("CE_Status_Solicitacao_Movto_Estoque"),
            anyone("CE_Status_Solicitacao_Transf_Almoxarifado"),
        };
        // The documents of the operations.
        for (const char *documento : {
                 "CE_Lote_Comprimento", "CE_Lote_Reserva", "CE_Movimento_Lote", "CE_Movimento_Lote_Compr",
                 "CE_Movimento_Produto", "CE_Produto_Saldo", "SnapShot_CE_Lote", "CE_Inventario",
                 "CE_Inventario_Saldo", "CE_Inventario_Item", "CE_Inventario_Item_Nao_Encontrado",
                 "CE_Inventario_Captura", "CE_Inventario_Manual", "CE_Inventario_Manual_Item",
                 "CE_Solicitacao_Movto_Estoque", "CE_Solicitacao_Transf_Almoxarifado",
                 "Vandrelux_DW.View_DW_Estoque_Atual"})
            r.push_back(readers(documento, operations()));
        // Lots and their balances: an invoice or receipt item takes its stock from the company
        // paired with the document's (whose ID_Empresa_51 names it), and the invoice finalisation
        // of the fiscal companies looks the balances up in the company whose stock they invoice.
        // The lots: the operations, and the accounting's inventory register (its snapshot's lots).
        r.push_back(paired(readers("CE_Lote", with(operations(), {menu("CT_Registro_Inventario")})), ReadRule::PairedWithSession));
        r.push_back(paired(readers("CE_Lote_Saldo", operations()), ReadRule::PairedWithSession | ReadRule::StockCompany));
        r.push_back(child("CE_Inventario_Sobras_Manuais", operations(), "CE_Inventario", {latin("ID_Inventario")}));
    }
}

} // namespace vx::server
