// The rights rows of the Invoicing area: the rows of its module's commands and of its tables, read by
// the server's access control (server/access/RightsRows.h; the printed table is
// docs/rights/Invoicing.md).

#include "server/access/RightsRows.h"

namespace vx::server {

void rightsRows_Invoicing(AreaRights &rows)
{
    using namespace rights;
    // Who may write what.
    {
        // The commands that change nothing: any session may send them.
        const char *const ReadOnlyCommands[][2] = {
            {"SFA", "retornar_proximo_numero_de_nota_fiscal"}, // the invoice series in force
            {"SFA", "select_generico_sfa"},
            {"SFA", "verifica_carta_de_correcao_pendente"},
            {"SFA", "verificar_solicitacoes_nf_pendentes"},
            // The issued invoices and items a client's select finds, for the invoice search's tree.
            {"SFA", "retornar_arvore_nf_itens"},
            // An invoice's freight cost by the freight table, and a freight receipt's difference to the
            // current costs of its invoices, for the invoice window's confirmation.
            {"SFA", "calcular_fa_nota_fiscal_custo_frete"},
        };
        std::vector<RightRule> &r = rows.writes;
        // Invoices: the invoice window recomputes the totals and the CFOP list of an invoice
        // still open to change with its change right (behaviour 52); the handlers refuse any
        // other status. The statuses, the NF-e events and the note texts are not written
        // through the apply.
        r.push_back(command("SFA", "atualizar_totais_fa_nota_fiscal", "FA_Nota_Fiscal", 52));
        r.push_back(command("SFA", "atualizar_cfops_fa_nota_fiscal", "FA_Nota_Fiscal", 52));
        r.push_back(never("FA_Nota_Fiscal_NFe_Evento"));
        // Tables of subsystems whose windows do not write them yet (the landed windows only read
        // them, or the server's commands write them): no client writes them until the register
        // that comes to write one gives it its own row (which then decides alone).
        for (const char *lido : {"FA_Nota_Fiscal_Item"})
            r.push_back(unwritten(lido));
        // Invoice generation from the invoice window: the pending loadings and requests and the
        // two insertions, for holders of the invoice window with behaviour 2 (the handlers work
        // in the session's company and stamp the session's user as issuer).
        for (const char *comando : {"retornar_itens_fa_solicitacao_nf", "inserir_nota_fiscal", "inserir_nota_fiscal_solnf"})
            r.push_back(command("SFA", comando, "FA_Nota_Fiscal", 2));
        r.push_back(ownUser("SFA", "inserir_nota_fiscal", "id_resp_emissao_nf"));
        r.push_back(ownUser("SFA", "inserir_nota_fiscal_solnf", "id_resp_emissao_nf"));
        r.push_back(never("FA_Status_Solicitacao_NF"));
        // Invoice items, their lengths (deleted only) and their import data: the item window with
        // the invoice's change right (52); the apply's row checks keep them to invoices in status 1
        // or 7 (server/commands/Nota_Fiscal_Item.cpp). A deleted item's volumes and packing weight
        // are recomputed by the command.
        for (const char *item : {"FA_Nota_Fiscal_Item", "FA_Nota_Fiscal_Item_Comprimento", "FA_Nota_Fiscal_Dados_Importacao"})
            r.push_back(table(item, "FA_Nota_Fiscal", 52));
        r.push_back(command("SFA", "atualizar_especie_e_volumes_transportados_e_peso_total_embalagem_nf", "FA_Nota_Fiscal", 52));
        // The invoicing registers: the billing statuses and the company's invoicing parameters,
        // each under its menu item.
        r.push_back(table("FA_Status_Faturamento", "FA_Status_Nota_Fiscal"));
        r.push_back(table("FA_Parametro", "FA_Parametro"));
        // NF-e number voiding: the requests by their window's menu item (the row check of
        // server/commands/NFe_Servico.cpp keeps status and NF-e columns to the server and changes
        // to recorded requests), their finalisation under the same item; the statuses are
        // reference data.
        r.push_back(table("FA_Nota_Fiscal_Inutilizacao", "FA_Inutilizacao_NFe"));
        r.push_back(command("SFA", "alterar_status_nf_inutilizacao", "FA_Inutilizacao_NFe"));
        r.push_back(never("FA_Status_Nota_Fiscal_Inutilizacao"));
        // Invoice requests: the request window writes the header under its menu item (the row
        // check of server/commands/Solicitacao_NF.cpp keeps each request to its requester while
        // open and to the tax department, behaviour 173, once finalised, and the statuses,
        // approvals and freight figures to the server) and asks the freight figures after a save.
        r.push_back(table("FA_Solicitacao_NF", "FA_Solicitacao_NF"));
        r.push_back(command("SFA", "atualizar_fa_solicitacao_nf_custo_frete", "FA_Solicitacao_NF"));
        // The returned goods of a return invoice, with the invoice's change right (52); the
        // apply's row check keeps them to invoices not issued and to receipt items of the
        // invoice's customer (server/commands/Faturamento_Edicao.cpp).
        r.push_back(table("FA_Nota_Fiscal_Retorno", "FA_Nota_Fiscal", 52));
        // The standard invoice texts under their register's menu item.
        r.push_back(table("FA_Texto_Padrao", "FA_Texto_Padrao"));
        // The deletion of an unfinalised invoice: the invoice's change right (52); the handler
        // asks for the session user as the invoice's issuer.
        r.push_back(command("SFA", "excluir_fa_nota_fiscal", "FA_Nota_Fiscal", 52));
        // The invoice header and its note as the invoice window edits them, with its change right
        // (52); the apply's row checks keep status, issuer, behaviours 78/79/111/137 and the
        // freight-cost limits (server/commands/Faturamento_Edicao.cpp). The freight receipts'
        // links to invoices are read only.
        r.push_back(table("FA_Nota_Fiscal", "FA_Nota_Fiscal", 52));
        r.push_back(table("FA_Nota_Fiscal_Texto", "FA_Nota_Fiscal", 52));
        // The finalisation of an invoice: the invoice window's menu item and behaviour 2; the
        // handler asks for behaviour 2 of the session's user again and writes the titles, the
        // stock leaving and the status itself (server/commands/Finalizacao_Nota_Fiscal.cpp).
        r.push_back(command("SFA", "finalizar_fa_nota_fiscal", "FA_Nota_Fiscal", 2));
        // Truck loadings: the header under its menu item (the apply's row check of
        // server/commands/Carregamento.cpp asks behaviour 41 to insert, keeps changes to statuses 1
        // and 2 and the status, freight, conclusion, cancellation and authorisation columns to the
        // server); the freight figures and the block inclusion from the same window; the
        // cancellation with behaviour 43, in the session user's name. The statuses are reference data.
        r.push_back(table("FA_Carregamento", "FA_Carregamento"));
        r.push_back(command("SFA", "atualizar_fa_carregamento_custo_frete", "FA_Carregamento"));
        r.push_back(command("SFA", "incluir_itens_no_carregamento_por_bloco", "FA_Carregamento"));
        r.push_back(commandAny("SFA", "cancelar_fa_carregamento", {behaviour(43)}));
        r.push_back(ownUser("SFA", "cancelar_fa_carregamento", "id_resp_cancelamento"));
        r.push_back(table("FA_Status_Carregamento", "FA_Status_Carregamento"));
        r.push_back(never("FA_Status_Carregamento_Item"));
        // The items of an invoice request under the request's menu item; the apply's row check
        // (server/commands/Solicitacao_NF.cpp) keeps them to a request its user may change, never
        // a re-entry one, each fixed asset once per request. The fixed assets are read only.
        r.push_back(table("FA_Solicitacao_NF_Item", "FA_Solicitacao_NF"));
        // Invoice prints: the printed status after a print, under the invoice window's menu item
        // (the handler asks behaviour 2 or 110 of the session's user and moves only 2 to 3); the
        // returned-goods packing list reads only.
        r.push_back(command("SFA", "alterar_status_fa_nota_fiscal", "FA_Nota_Fiscal"));
        r.push_back({RightRule::Target::Command, latin("SFA"), latin("retornar_romaneiro_de_retorno_de_mercadoria"), RightRule::Need::ReadOnly, {}, QString()});
        // The processing-return request of a finalisation: behaviour 2, as the finalisation
        // (server/commands/Finalizacao_Nota_Fiscal.cpp writes the request and its items).
        r.push_back(command("SFA", "inserir_solicitacao_de_nf_de_retorno_beneficiamento", "FA_Nota_Fiscal", 2));
        // The commands of the read-only list.
        for (const auto &[module, name] : ReadOnlyCommands)
            r.push_back(readOnly(module, name));
        // Loading items and their lengths under the loading's menu item (the apply's row checks of
        // server/commands/Carregamento.cpp keep items to loadings at 1 or 2, changes to 1, status and
        // cancellation to the server, and lengths to their code and quantity); the lengths, the
        // status back to 1, the linked-order check and the finalisation from the same window; the
        // item cancellation with behaviour 43 and the conclusion with 40, each naming the session's
        // user; the advance-billing authorisation with 175 (a revocation names nobody: the handler
        // records the session's user when it grants).
        r.push_back(table("FA_Carregamento_Item", "FA_Carregamento"));
        r.push_back(table("FA_Carregamento_Item_Compr", "FA_Carregamento"));
        for (const char *comando : {"inserir_fa_carregamento_item_compr", "excluir_fa_carregamento_item_compr", "update_status_fa_carregamento",
                                    "verificar_pedidos_vinculados_carregamento", "finalizar_carregamento"})
            r.push_back(command("SFA", comando, "FA_Carregamento"));
        r.push_back(commandAny("SFA", "cancelar_fa_carregamento_item", {behaviour(43)}));
        r.push_back(ownUser("SFA", "cancelar_fa_carregamento_item", "id_resp_cancelamento"));
        r.push_back(commandAny("SFA", "concluir_carregamento", {behaviour(40)}));
        r.push_back(ownUser("SFA", "concluir_carregamento", "id_resp_conclusao"));
        r.push_back(commandAny("SFA", "permitir_ou_bloquear_carregamento_faturamento_antecipado", {behaviour(175)}));
        // The pre-printed invoice form: the instalments read under the invoice window's menu
        // (customers' titles); the form's header texts are installation data no window writes.
        r.push_back(command("SFA", "retornar_vencimentos", "FA_Nota_Fiscal"));
        r.push_back(unwritten("FA_Linha_Cabecalho_Filial"));
        // NF-e correction letters: the register and its status command (row check and handler in
        // server/commands/NFe_Carta_Correcao.cpp); the statuses are reference data.
        r.push_back(table("FA_Nota_Fiscal_Carta_Correcao", "FA_Nota_Fiscal_Carta_Correcao"));
        r.push_back(command("SFA", "alterar_status_fa_carta_correcao", "FA_Nota_Fiscal_Carta_Correcao"));
        r.push_back(never("FA_Status_Carta_Correcao"));
        // The invoice request's travel: status changes and approvals from the request window (the
        // approver named is the session's user; the handler checks 173 and the manager), the
        // cancellation with behaviour 42, the re-entry request for the session's user.
        for (const char *comando : {"alterar_status_solicitacao_nf", "aprov_repr_solicitacao_nf", "inserir_solicitacao_de_nf_de_reentrada"})
            r.push_back(command("SFA", comando, "FA_Solicitacao_NF"));
        r.push_back(ownUser("SFA", "aprov_repr_solicitacao_nf", "id_entidade"));
        r.push_back(ownUser("SFA", "inserir_solicitacao_de_nf_de_reentrada", "id_entidade"));
        r.push_back(commandAny("SFA", "cancelar_fa_solicitacao_nf", {behaviour(42)}));
        // Cancelling and annulling an active invoice: its change right (52), in the session
        // user's name; the handler asks for the company's cancellation responsible or the issuer
        // on the issue day (server/commands/Cancelamento_Nota_Fiscal.cpp).
        for (const char *comando : {"cancelar_fa_nota_fiscal", "anular_fa_nota_fiscal"}) {
            r.push_back(command("SFA", comando, "FA_Nota_Fiscal", 52));
            r.push_back(ownUser("SFA", comando, "id_resp_cancelamento_nf"));
        }
    }
    // Who may read the area's tables.
    {
        std::vector<ReadRule> &r = rows.reads;
        r = {
            // The codes of purchasing, production, invoicing, sales and the gate.
            anyone("FA_Parametro"),
            anyone("FA_Texto_Padrao"),
            anyone("FA_Linha_Cabecalho_Filial"),
            anyone("FA_Status_Faturamento"),
            anyone("FA_Status_Solicitacao_NF"),
            anyone("FA_Status_Carregamento"),
            anyone("FA_Status_Carregamento_Item"),
            anyone("FA_Status_Nota_Fiscal_Inutilizacao"),
            anyone("FA_Status_Carta_Correcao"),
        };
        // The documents of the operations.
        for (const char *documento : {
                 "FA_Solicitacao_NF", "FA_Solicitacao_NF_Item", "FA_Carregamento", "FA_Carregamento_Item",
                 "FA_Carregamento_Item_Compr", "FA_Nota_Fiscal_Item_Comprimento", "FA_Nota_Fiscal_Inutilizacao"})
            r.push_back(readers(documento, operations()));
        // Invoices and what hangs on them. The invoice window, the invoice search and the numbering
        // check of a new invoice also read the invoices of the session company's partner (its
        // PG_Parametro.ID_Empresa_51): the partner's invoices are billed from here. The accounting
        // entries window reads the company of an entry's invoice before it opens it.
        // The fixed assets show the invoice an asset left by; the credit-limit lists and the
        // business-volume declarations of finance read the customers' purchases, the bank
        // remittance files the NF-e key of a title, the titles report the representative of the
        // invoice a title came from.
        r.push_back(paired(readers("FA_Nota_Fiscal", with(operations(), {menu("Lancamentos_Contabeis"), area("AtivoFixo1"), area("FI"), area("FI_DVN"),
                                                                          menu("FI_Relatorio_Limites_de_Credito"),
                                                                          menu("Relatorio_de_Titulos_Contas_a_Pagar"),
                                                                          menu("Relatorio_de_Titulos_Contas_a_Receber")})),
                           ReadRule::SessionPair));
        // The commissions report prints the product families of the invoice a title came from.
        r.push_back(paired(readers("FA_Nota_Fiscal_Item", with(operations(), {menu("FI_Relatorio_de_Titulos_Contas_a_Receber_Comissoes")})),
                           ReadRule::SessionPair));
        for (const char *daNota : {"FA_Nota_Fiscal_Texto", "FA_Nota_Fiscal_NFe_Evento", "FA_Nota_Fiscal_Retorno", "FA_Nota_Fiscal_Carta_Correcao",
                                   "FA_Nota_Fiscal_Dados_Importacao"})
            r.push_back(paired(child(daNota, operations(), "FA_Nota_Fiscal", {latin("ID_Serie"), latin("ID_Nota_Fiscal")}),
                               ReadRule::SessionPair));
    }
}

} // namespace vx::server
