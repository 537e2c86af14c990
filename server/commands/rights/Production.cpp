// The rights rows of the Production area: the rows of its module's commands and of its tables, read by
// the server's access control (server/access/RightsRows.h; the printed table is
// docs/rights/Production.md).

#include "server/access/RightsRows.h"

namespace vx::server {

void rightsRows_Production(AreaRights &rows)
{
    using namespace rights;
    // Who may write what.
    {
        // The commands that change nothing: any session may send them.
        const char *const ReadOnlyCommands[][2] = {
            {"SPR", "select_generico_spr"},
            {"SPR", "gerar_etiquetas"},
            // The child lots a production order plans for its next process, for the process window.
            {"SPR", "retornar_lotes_proximo_processo_op"},
        };
        std::vector<RightRule> &r = rows.writes;
        r = {
            // The expedition of an order follows the order window's changes.
            command("SPR", "atualizar_expedicao", "VD_Pedido_Venda"),
        };
        // A processing purchase order re-linked to its production process, from the
        // production order's windows.
        r.push_back(command("SPR", "alterar_pedido_compra_de_beneficiamento", "PR_Ordem_Producao"));
        // Separation orders: the header by its window's planners (behaviour 23; the apply's row
        // check keeps changes and deletes to the includer, server/commands/Separacao.cpp); the
        // hand-over to the warehouse by a planner ("2") or, back to open ("1"), by a planner or
        // the warehouse (the handler asks 23 for "2"); the conclusion (24) and its reversal (50)
        // in the name of the session's user. The status registers by their menu items.
        r.push_back(table("PR_Ordem_Separacao", "PR_Ordem_Separacao", 23));
        r.push_back(commandAny("SPR", "finalizar_pr_ordem_separacao",
                               {{latin("PR_Ordem_Separacao"), 23}, {latin("PR_Ordem_Separacao"), 24}}));
        r.push_back(command("SPR", "concluir_pr_ordem_separacao", "PR_Ordem_Separacao", 24));
        r.push_back(ownUser("SPR", "concluir_pr_ordem_separacao", "id_resp_conclusao"));
        r.push_back(command("SPR", "estornar_pr_ordem_separacao", "PR_Ordem_Separacao", 50));
        r.push_back(ownUser("SPR", "estornar_pr_ordem_separacao", "id_resp_cancelamento"));
        r.push_back(table("PR_Status_Ordem_Separacao", "PR_Status_Ordem_Separacao"));
        r.push_back(table("PR_Status_Ordem_Separacao_Item", "PR_Status_Ordem_Separacao_Item"));
        // Production orders: the order window includes, alters and deletes with behaviour 170
        // and finalises under its grant; the production code registers under their own.
        r.push_back(table("PR_Ordem_Producao", "PR_Ordem_Producao", 170));
        r.push_back(command("SPR", "excluir_pr_ordem_producao", "PR_Ordem_Producao", 170));
        r.push_back(command("SPR", "finalizar_pr_ordem_producao", "PR_Ordem_Producao"));
        for (const char *cadastro : {"PR_Status_Ordem_Producao", "PR_Status_Processo", "PR_Tipo_Processo", "PR_Tipo_Destino"})
            r.push_back(table(cadastro, cadastro));
        // The start and finish of a process, from the office finishing window.
        r.push_back(command("SPR", "finalizar_processo_ordem_de_producao", "PR_Finalizar_Processo_Ordem_de_Producao"));
        // The process picker's tree changes nothing.
        r.push_back({RightRule::Target::Command, latin("SPR"), latin("retornar_arvore_op_processos"), RightRule::Need::ReadOnly, {}, QString()});
        // Tables of subsystems whose windows do not write them yet (the landed windows only read
        // them, or the server's commands write them): no client writes them until the register
        // that comes to write one gives it its own row (which then decides alone).
        for (const char *lido : {"PR_Ordem_Producao", "PR_Ordem_Producao_Processo", "PR_Ordem_Separacao"})
            r.push_back(unwritten(lido));
        // The quantity a resource produced in its last operation: asked by the shop floor (on-line
        // and off-line) and by the process events of a production order; the handler writes only
        // a resource of the session's company, and never over a quantity already recorded.
        r.push_back(commandAny("SPR", "atualizar_quantidade_produzida",
                               {menu("Processo_Fabricacao"), menu("PR_Apontamento_Producao_Offline"), menu("PR_Ordem_Producao")}));
        // Expedition orders: the order window includes and changes them with behaviour 60 (the
        // apply's row check keeps the status, the includer and the conclusion and cancellation
        // columns to the server, server/commands/Ordem_Expedicao.cpp); cancels with 47 in the
        // session user's name; hands a ready order to credit with 13, and the credit-release list
        // takes one back (the handler asks which by the order's status). The status register by
        // its menu item.
        r.push_back(table("PR_Expedicao", "PR_Expedicao", 60));
        r.push_back(command("SPR", "cancelar_pr_expedicao", "PR_Expedicao", 47));
        r.push_back(ownUser("SPR", "cancelar_pr_expedicao", "id_resp_cancelamento"));
        r.push_back(commandAny("SPR", "liberar_expedicao",
                               {{latin("PR_Expedicao"), 13}, menu("PR_Expedicao_Aguardando_Liberacao_Credito")}));
        r.push_back(table("PR_Status_Expedicao", "PR_Status_Expedicao"));
        // Production order processes: the process window includes, alters and deletes with
        // behaviour 170; 148 alone changes only the resource of a concluded process (the apply's
        // row check in server/commands/Producao_Processo.cpp holds both). Cancelling needs 82 (49
        // or 168 cancel a plan of a process under a processing order, as the handler checks) and
        // reversing a finish date 146, in the session user's name; the by-product plans change
        // from the process window and from the shop floor.
        r.push_back(tableAny("PR_Ordem_Producao_Processo", {{latin("PR_Ordem_Producao"), 170}, {latin("PR_Ordem_Producao"), 148}}));
        r.push_back(command("SPR", "update_pr_ordem_producao_processo", "PR_Ordem_Producao", 170));
        r.push_back(command("SPR", "excluir_pr_expedicao_de_processo_op", "PR_Ordem_Producao", 170));
        r.push_back(commandAny("SPR", "cancelar_ordem_de_producao",
                               {{latin("PR_Ordem_Producao"), 82}, {latin("PR_Ordem_Producao"), 49}, {latin("PR_Ordem_Producao"), 168}}));
        r.push_back(ownUser("SPR", "cancelar_ordem_de_producao", "id_resp_cancelamento"));
        r.push_back(command("SPR", "estornar_data_finalizacao_ordem_producao", "PR_Ordem_Producao", 146));
        for (const char *subproduto : {"inserir_subproduto_op", "excluir_subproduto_op"})
            r.push_back(commandAny("SPR", subproduto, {menu("PR_Ordem_Producao"), menu("Processo_Fabricacao"), menu("PR_Apontamento_Producao_Offline")}));
        r.push_back(ownUser("SPR", "inserir_subproduto_op", "id_responsavel"));
        // The production resources and their sub-registers: behaviour 62 of the register. The
        // on-line reporting of a resource needs behaviour 13300, except a new resource's "N".
        for (const char *recurso : {"PR_Recurso", "PR_Recurso_Espessura", "PR_Recurso_Calendario", "PR_Recurso_Tipo_Produto"})
            r.push_back(table(recurso, "PR_Recurso", 62));
        r.push_back({RightRule::Target::Table, QString(), latin("PR_Recurso"), RightRule::Need::Grant, {behaviour(13300)}, QString(), latin("Producao_On_Line"), latin("N")});
        r.push_back(table("PR_Parametro", "PR_Parametro"));
        // Separation order items and their lengths: planners (23) include and change them, the
        // warehouse (24) separates them; the apply's row checks keep deletes to the order's
        // includer with 23 and the statuses to the commands (server/commands/
        // Ordem_Separacao_Item.cpp). The cancellation of an item (50) in the session user's name;
        // the withdrawal of a given-up generated lot by a planner.
        r.push_back(tableAny("PR_Ordem_Separacao_Item", separationItem()));
        r.push_back(tableAny("PR_Ordem_Separacao_Item_Compr", separationItem()));
        r.push_back(commandAny("SPR", "inserir_pr_ordem_separacao_item_compr", separationItem()));
        r.push_back(commandAny("SPR", "excluir_pr_ordem_separacao_item_compr", separationItem()));
        r.push_back(command("SPR", "cancelar_pr_ordem_separacao_item", "PR_Ordem_Separacao", 50));
        r.push_back(ownUser("SPR", "cancelar_pr_ordem_separacao_item", "id_resp_cancelamento"));
        // Cutting plans: the plans window includes, alters and deletes with behaviour 170; a plan
        // of a process under a processing purchase order also needs 49 or 168 (the apply's row
        // check in server/commands/Producao_Processo.cpp, which also renumbers a taken plan).
        r.push_back(table("PR_Ordem_Producao_Proc_Item", "PR_Ordem_Producao", 170));
        // The pending-expeditions list marks an order's floor sheet as issued with behaviour 87,
        // the right to print expedition orders.
        r.push_back(commandAny("SPR", "alterar_ordem_de_expedicao_emitida", {behaviour(87)}));
        // The shop floor's events, stops and shifts: the machine load on-line and off-line; the
        // handlers stamp the session's user as operator. The inspection items are also opened
        // by the process window (behaviour 170).
        {
            const std::vector<Right> chaoDeFabrica = {menu("Processo_Fabricacao"), menu("PR_Apontamento_Producao_Offline")};
            for (const char *comando : {"atualizar_eventos_de_ordem_de_producao", "atualizar_evento_recurso", "excluir_evento_recurso",
                                        "atualizar_evento_inicio_final_turno"})
                r.push_back(commandAny("SPR", comando, chaoDeFabrica));
            for (const char *comando : {"atualizar_eventos_de_ordem_de_producao", "atualizar_evento_recurso",
                                        "atualizar_evento_inicio_final_turno"})
                r.push_back(ownUser("SPR", comando, "id_operador"));
            std::vector<Right> inspecao = chaoDeFabrica;
            inspecao.push_back({latin("PR_Ordem_Producao"), 170});
            r.push_back(commandAny("SPR", "inserir_pr_ordem_producao_processo_inspecao", inspecao));
            r.push_back(tableAny("PR_Ordem_Producao_Processo_Inspecao", inspecao));
        }
        // The end and the moves of a delivery date from the order item window: liquidation (59)
        // and cancellation (58) in the session user's name (the handlers list what still hangs
        // on the date), the date for delivery of an approved order's confirmed date (75, in the
        // session user's name) and the situation text of a date (55).
        r.push_back(command("SPR", "alterar_data_para_entrega_em_ordem_de_expedicao", "VD_Pedido_Venda", 75));
        r.push_back(ownUser("SPR", "alterar_data_para_entrega_em_ordem_de_expedicao", "id_resp_modif_data_para_entrega"));
        // The situation of a date also from the list of deliveries without a confirmed date.
        r.push_back(commandAny("SPR", "posicionar_entrega_item_pv",
                               {{latin("VD_Pedido_Venda"), 55}, {latin("PR_Posicao_de_Pedidos_Entrega_Nao_Confirmada"), 55}, {latin("Agrupamento_de_Producao"), 55}}));
        // Cutting-plan destinations and their lengths: the destinations window writes them and
        // deletes a destination with behaviour 170; under a processing purchase order also 49 or
        // 168 (the row checks and the handler of server/commands/Producao_Destino.cpp).
        r.push_back(table("PR_Ordem_Producao_Proc_Item_Destino", "PR_Ordem_Producao", 170));
        r.push_back(table("PR_Ordem_Producao_Proc_Item_Destino_Compr", "PR_Ordem_Producao", 170));
        r.push_back(command("SPR", "excluir_op_proc_item_destino", "PR_Ordem_Producao", 170));
        // Production order receipts: the header, its items and their lengths are written under
        // the receipt menu (the row checks of server/commands/Producao_Recebimento.cpp keep them
        // to open receipts); cancelling a finalised one also needs behaviour 22.
        {
            const char *menu = "PR_Ordem_Producao_Receb";
            for (const char *tabela : {"PR_Ordem_Producao_Receb", "PR_Ordem_Producao_Receb_Item", "PR_Ordem_Producao_RecItem_Compr"})
                r.push_back(table(tabela, menu));
            r.push_back(never("PR_Status_Ordem_Producao_Receb"));
            for (const char *comando : {"inserir_op_producao_receb_itens", "finalizar_pr_ordem_producao_receb",
                                        "excluir_pr_ordem_producao_receb_item", "inserir_subproduto_op_receb",
                                        "excluir_subproduto_op_receb"})
                r.push_back(command("SPR", comando, menu));
            r.push_back(command("SPR", "cancelar_pr_ordem_producao_receb", menu, 22));
        }
        // The save of a separation item: the generated lot's balance and lot in the expedition
        // warehouse and the order's pending certificates for planners (23) and the warehouse (24);
        // the swap of an LCG plate (136), recording the session user as the one who deactivated
        // the old reservation.
        r.push_back(command("SPR", "efetuar_troca_lote_lcg_na_ordem_de_separacao", "PR_Ordem_Separacao", 136));
        r.push_back(ownUser("SPR", "efetuar_troca_lote_lcg_na_ordem_de_separacao", "id_responsavel_desativacao_reserva"));
        // The confirmation of a production order's destination: the child lot (its
        // "update_ce_lote_producao" also needs 170 in the handler, so a separation planner cannot
        // make one) and withdrawal, the split into bale-sized destinations, the warehouse of
        // later processes, the lengths, the tolerances and the pending certificates, all with the
        // destinations window's behaviour 170.
        for (const char *comando : {"criacao_automatica_de_destinos_ordem_de_producao", "atualizar_almoxarifado_processos_filhos_op_processo",
                                    "inserir_op_producao_proc_item_compr", "atualizar_tolerancias_destinos_op"})
            r.push_back(command("SPR", comando, "PR_Ordem_Producao", 170));
        // The shop floor's process work: the weights and counts of the destinations, the raw
        // material loaded, the finish at the machine and the cutting machine's return file, from
        // the machine load on-line or off-line (the handlers keep to the session's company).
        for (const char *comando : {"atualizar_dados_processo_de_fabricacao", "finalizar_pr_prod_ordem_producao_processo",
                                    "retorno_ordem_de_producao_e_processo"})
            r.push_back(commandAny("SPR", comando, {menu("Processo_Fabricacao"), menu("PR_Apontamento_Producao_Offline")}));
        // Machine load: the priority of a process with behaviour 30; the items-and-destinations
        // and pending-processes trees change nothing.
        r.push_back(command("SPR", "alterar_prioridade_ordem_producao_processo", "Carga_de_Maquina", 30));
        for (const char *arvore : {"retornar_itens_destinos_processo_em_carga_maquina", "retornar_processos_pendentes_fabricacao"})
            r.push_back({RightRule::Target::Command, latin("SPR"), latin(arvore), RightRule::Need::ReadOnly, {}, QString()});
        // The production grouping: a delivery's separation order with behaviour 23, in the
        // session user's name; writing a balance off the programme under the window's grant.
        r.push_back(command("SPR", "inserir_pr_ordem_separacao", "Agrupamento_de_Producao", 23));
        r.push_back(ownUser("SPR", "inserir_pr_ordem_separacao", "id_resp_inclusao"));
        r.push_back(command("SPR", "eliminar_saldo_da_programacao", "Agrupamento_de_Producao"));
        // The production follow-up: the event types' and sensors' registers under their menu
        // items; the event adjustment writes the resources' events and gives a process without
        // start the start of its first adjusted event. Only the sensor service writes readings.
        r.push_back(table("PR_Tipo_Evento", "PR_Tipo_Evento"));
        r.push_back(table("PR_Sensor", "PR_Sensor"));
        r.push_back(never("PR_Sensor_Leitura"));
        r.push_back(table("PR_Recurso_Evento", "PR_Ajuste_Evento_Producao"));
        r.push_back(command("SPR", "atualizar_data_inicio_processo_de_ordem_de_producao", "PR_Ajuste_Evento_Producao"));
        // The commands of the read-only list.
        for (const auto &[module, name] : ReadOnlyCommands)
            r.push_back(readOnly(module, name));
    }
    // Who may read the area's tables.
    {
        std::vector<ReadRule> &r = rows.reads;
        r = {
            // The codes of purchasing, production, invoicing, sales and the gate.
            anyone("PR_Parametro"),
            anyone("PR_Recurso"),
            anyone("PR_Recurso_Calendario"),
            anyone("PR_Recurso_Espessura"),
            anyone("PR_Recurso_Tipo_Produto"),
            anyone("PR_Sensor"),
            anyone("PR_Status_Ordem_Producao"),
            anyone("PR_Status_Processo"),
            anyone("PR_Tipo_Processo"),
            anyone("PR_Tipo_Destino"),
            anyone("PR_Tipo_Evento"),
            anyone("PR_Status_Ordem_Producao_Receb"),
            anyone("PR_Status_Ordem_Separacao"),
            anyone("PR_Status_Ordem_Separacao_Item"),
            anyone("PR_Status_Expedicao"),
        };
        // The documents of the operations.
        for (const char *documento : {
                 "PR_Ordem_Producao", "PR_Ordem_Producao_Processo", "PR_Ordem_Producao_Proc_Item",
                 "PR_Ordem_Producao_Proc_Item_Destino", "PR_Ordem_Producao_Proc_Item_Destino_Compr",
                 "PR_Ordem_Producao_Receb", "PR_Ordem_Producao_RecItem_Compr", "PR_Ordem_Separacao",
                 "PR_Ordem_Separacao_Item", "PR_Ordem_Separacao_Item_Compr", "PR_Expedicao", "PR_Sensor_Leitura"})
            r.push_back(readers(documento, operations()));
        // Goods receipts: the receipt search also finds those of the session company's partner,
        // where the lines of some purchase orders are booked.
        r.push_back(child("PR_Ordem_Producao_Processo_Inspecao", operations(), "PR_Ordem_Producao_Processo",
                          {latin("ID_Ordem_Producao"), latin("ID_Ordem_Producao_Proc")}));
        r.push_back(child("PR_Ordem_Producao_Receb_Item", operations(), "PR_Ordem_Producao_Receb", {latin("ID_Ordem_Producao_Receb")}));
        r.push_back(child("VW_PR_Ordem_Producao_Receb_Item", operations(), "PR_Ordem_Producao_Receb", {latin("ID_Ordem_Producao_Receb")}));
        r.push_back(child("PR_Recurso_Evento", operations(), "PR_Recurso", {latin("ID_Recurso")}));
    }
}

} // namespace vx::server
