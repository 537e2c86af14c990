// The rights rows of the Finance area: the rows of its module's commands and of its tables, read by
// the server's access control (server/access/RightsRows.h; the printed table is
// docs/rights/Finance.md).

#include "server/access/RightsRows.h"

#include "domain/Codes.h"

namespace vx::server {

void rightsRows_Finance(AreaRights &rows)
{
    using namespace rights;
    // Who may write what.
    {
        // The commands that change nothing: any session may send them.
        const char *const ReadOnlyCommands[][2] = {
            {"SFI", "select_generico_sfi"},
            {"SFI", "retornar_bancos"},
            {"SFI", "verifica_solicitacao_verba_pendente"},
            {"SFI", "retornarfi_conta"},
            {"SFI", "retornar_instrucao_bancaria"},
            {"SFI", "retornar_conteudo_do_layout"},
            {"SFI", "retornar_informacoes_financeiras_terceiro"},
        };
        std::vector<RightRule> &r = rows.writes;
        r = {
            // Financial titles: the register reads them and sends every inclusion, alteration
            // and cancellation as "update_fi_titulo", which asks its own behaviours (26, 27, 86);
            // the movement windows bring new titles into an open movement with it, the batch
            // due-date change alters due dates alone. The handler admits each variant only for
            // its own menus.
            never("FI_Titulo"),
            commandAny("SFI", "update_fi_titulo", {menu("FI_Titulo"), menu("Baixa_Manual_de_Titulos"), menu("Tesouraria_Movimentao"),
                                                   menu("FI_Alteracao_de_Vencimento_em_Lote")}),
            never("SnapShot_FI_Titulo"),
            // Movement lines and batch items: written by the server's commands only.
            never("FI_Movimento_Item"),
            never("FI_Movimento_Item_Titulo"),
            never("FI_Bordero_Item"),
            // Movements: the write-off and treasury windows write the open header through the
            // provider (its row check keeps status and cancellation to the server); the lines
            // and what they carry only through the movement commands.
            tableAny("FI_Movimento", {menu("Baixa_Manual_de_Titulos"), menu("Tesouraria_Movimentao")}),
            commandAny("SFI", "inserir_movimento_financeiro", {menu("Baixa_Manual_de_Titulos"), menu("Tesouraria_Movimentao"), menu("FI_Conta")}),
            commandAny("SFI", "excluir_movimento_financeiro", {menu("Baixa_Manual_de_Titulos"), menu("Tesouraria_Movimentao")}),
            commandAny("SFI", "finalizar_movimento_financeiro", {menu("Baixa_Manual_de_Titulos"), menu("Tesouraria_Movimentao")}),
            // Cancelling also needs behaviour 91, which the handler asks.
            commandAny("SFI", "cancelar_movimento_financeiro", {menu("Baixa_Manual_de_Titulos"), menu("Tesouraria_Movimentao")}),
            // What is paid of a title settled in an open movement.
            commandAny("SFI", "update_fi_movimento_item_titulo", {menu("Baixa_Manual_de_Titulos"), menu("Tesouraria_Movimentao")}),
            never("FI_Movimento_Item_SV"),
            never("FI_Movimento_Item_SV_Item"),
            never("FI_Movimento_Item_Detalhe"),
        };
        // The movement's codes: each written by its register, opened by its menu item.
        for (const char *codigos : {"FI_Status_Movimento", "FI_Tipo_Movimento", "FI_Tipo_Movimento_Item"})
            r.push_back(table(codigos, codigos));
        // The account groups and the accounts: each written by its register (the row checks keep
        // the wallet group and its accounts, and an account's group once stored); the balances
        // only by the server's movements.
        r.push_back(table("FI_Conta_Grupo", "FI_Grupo_de_Contas"));
        r.push_back(table("FI_Conta", "FI_Conta", 118));
        // The banks, their layouts and instructions: each written by its register. A layout's
        // items, and a stored layout's bank, species, direction or deletion (its row check), also
        // ask behaviour 103; the float rules are the session company's.
        for (const char *codigos : {"FI_Banco", "FI_Status_Bordero", "FI_Tipo_Layout", "FI_Especie_Banco_Layout", "FI_Layout_Conteudo",
                                    "FI_Status_Retorno_Bordero", "FI_Instrucao_Bancaria", "FI_Floating", "FI_Banco_Instrucao_Bancaria",
                                    "FI_Banco_Layout", "FI_Tipo_Instrucao_Bancaria"})
            r.push_back(table(codigos, codigos));
        r.push_back(table("FI_Banco_Layout_Item", "FI_Banco_Layout", domain::Comportamento::Identidade_do_Layout_Bancario));
        // The remittance windows advance the layouts' sequence number after writing a file.
        r.push_back(commandAny("SFI", "atualiza_numero_sequencial_da_remessa", {menu("FI_Bordero"), menu("FI_Bordero_Instrucao_Avulsa")}));
        // A remittance batch's titles: the batch window's; the handler keeps to the session's company.
        r.push_back(command("SFI", "inserir_fi_bordero_item", "FI_Bordero"));
        // The batch header: its window writes it (the row check keeps a new one awaiting sending
        // in the session's company and user, a change to messages, instructions and the credit
        // account while awaiting sending); remittance, cancellation (also behaviour 90, asked by
        // the handler too) and deletion go through the commands, each for the session's own user.
        r.push_back(table("FI_Bordero", "FI_Bordero"));
        r.push_back(command("SFI", "remeter_fi_bordero", "FI_Bordero"));
        r.push_back(ownUser("SFI", "remeter_fi_bordero", "id_resp_envio"));
        r.push_back(command("SFI", "cancelar_fi_bordero", "FI_Bordero", domain::Comportamento::Cancelar_Bordero));
        r.push_back(ownUser("SFI", "cancelar_fi_bordero", "id_resp_cancelamento"));
        r.push_back(command("SFI", "excluir_fi_bordero", "FI_Bordero"));
        // The bank returns: the return window's commands, each over its user's items (the handlers
        // keep to them); the items never through the provider.
        for (const char *comando : {"inserir_fi_bordero_retorno", "processar_fi_bordero_retorno", "excluir_fi_bordero_retorno"})
            r.push_back(command("SFI", comando, "FI_Bordero_Retorno"));
        r.push_back(ownUser("SFI", "processar_fi_bordero_retorno", "id_resp_processamento_do_retorno"));
        // The accounts' daily balances: kept by the server's posting of the movements.
        r.push_back(never("FI_Conta_Saldo"));
        // The title's species and statuses: each written by its register, opened by its menu item.
        r.push_back(table("FI_Especie_Titulo", "FI_Especie_do_Titulo"));
        r.push_back(table("FI_Status_Titulo", "FI_Status_Titulo"));
        // The write-off request of a title at the bank (95, asked by the window too) and a payable's
        // slip line: each checks its title in the handler.
        r.push_back(command("SFI", "solicitacao_de_baixa_de_titulo", "FI_Titulo", 95));
        r.push_back(command("SFI", "atribuir_fi_codigo_de_barras", "FI_Titulo"));
        // The loose batches' statuses: written by no window yet. The bank returns: only their
        // commands write them.
        r.push_back(unwritten("FI_Status_Bordero_Instr_Avulsa"));
        r.push_back(never("FI_Retorno_Bordero"));
        // The loose-instruction batches: their window writes the header (the row check keeps a new
        // one awaiting sending in the session's company and user, changes to a batch awaiting
        // sending, its status and the sending and cancellation to the commands, no deletion); the
        // titles, the sending, the cancellation (also behaviour 90, asked by the handler too) and
        // the deletion go through the commands, each for the session's own user.
        r.push_back(table("FI_Bordero_Instrucao_Avulsa", "FI_Bordero_Instrucao_Avulsa"));
        r.push_back(never("FI_Bordero_Instrucao_Avulsa_Item"));
        r.push_back(command("SFI", "atribuir_instrucao_avulsa_bordero", "FI_Bordero_Instrucao_Avulsa"));
        r.push_back(command("SFI", "remeter_fi_bordero_instrucao_avulsa", "FI_Bordero_Instrucao_Avulsa"));
        r.push_back(ownUser("SFI", "remeter_fi_bordero_instrucao_avulsa", "id_resp_envio"));
        r.push_back(command("SFI", "cancelar_fi_bordero_instrucao_avulsa", "FI_Bordero_Instrucao_Avulsa", domain::Comportamento::Cancelar_Bordero));
        r.push_back(ownUser("SFI", "cancelar_fi_bordero_instrucao_avulsa", "id_resp_cancelamento"));
        r.push_back(command("SFI", "excluir_fi_bordero_instrucao_avulsa", "FI_Bordero_Instrucao_Avulsa"));
        // The password dialogs ask about the user at the keyboard only: his password history,
        // its expiry and his fingerprint.
        r.push_back(ownUser("SFI", "verificar_impressao_digital_entidade", "id_entidade"));
        // Funding requests: the request window writes the header (its row check keeps it to its
        // author while open, and the status, signature and totals to the server); the workflow
        // goes through its commands, which check the session's user against the request (the
        // author finalises, the signer decides, behaviour 154 to approve and reprove).
        r.push_back(table("FI_Solicitacao_Verba", "FI_Solicitacao_Verba"));
        for (const char *comando : {"finaliza_solicitacao_verba", "altera_status_solicitacao_verba", "atualizar_totais_solicitacao_verba"})
            r.push_back(command("SFI", comando, "FI_Solicitacao_Verba"));
        r.push_back(table("FI_Status_Solicitacao_Verba", "FI_Status_Solicitacao_Verba"));
        // The items: written by the request's author while open (or, with behaviour 117, the cost
        // centre of a paid request's active item); cancelled one at a time with behaviour 89.
        r.push_back(table("FI_Solicitacao_Verba_Item", "FI_Solicitacao_Verba"));
        r.push_back(command("SFI", "cancelar_item_solicitacao_de_verba", "FI_Solicitacao_Verba", 89));
        // The finance parameters: written by their window; the minimum days of the remittance
        // batches also ask behaviour 122 (whose holders do not change the fingerprint switch: the
        // row check).
        r.push_back(table("FI_Parametro", "FI_Parametro"));
        r.push_back({RightRule::Target::Table, QString(), latin("FI_Parametro"), RightRule::Need::Grant,
                     {{latin("FI_Parametro"), domain::Comportamento::Dias_Minimos_para_Bordero}}, QString(), latin("Dias_Minimos_para_Bordero")});
        r.push_back(table("FI_Status_Solicitacao_Verba_Item", "FI_Status_Solicitacao_Verba_Item"));
        // The commands of the read-only list.
        for (const auto &[module, name] : ReadOnlyCommands)
            r.push_back(readOnly(module, name));
        // Cash flow: the entry types and the forecasts each written by its register (the
        // forecast's row check keeps its responsible user, type and date); the data-warehouse
        // rows are filled outside the client.
        r.push_back(table("FI_Fluxo_Caixa_Tipo_Lancto", "FI_Fluxo_Caixa_Tipo_Lancto"));
        r.push_back(table("FI_Fluxo_Caixa_Previsao", "FI_Fluxo_Caixa_Previsao"));
        r.push_back(never("Vandrelux_DW.DW_Fluxo_Caixa"));
        // The cheques: deposit, clearing and return, each its window's; the handlers post the
        // movement and stamp the session's user.
        r.push_back(command("SFI", "deposito_de_cheques_recebidos", "Deposito_de_Cheques_Recebidos"));
        r.push_back(command("SFI", "compensacao_cheques_emitidos", "CompensaodeChequesEmitidos"));
        r.push_back(command("SFI", "devolucao_de_cheques_recebidos_ou_emitidos", "Devolucao_de_Cheques_Recebidos_ou_Emitidos"));
    }
    // Rows of other companies by design.
    {
        std::vector<CrossCompanyRule> &r = rows.crossCompany;
        // The cheque windows list the cheques of the company group's companies.
        for (const char *comando : {"deposito_de_cheques_recebidos", "compensacao_cheques_emitidos", "devolucao_de_cheques_recebidos_ou_emitidos"})
            r.push_back(crossCommand("SFI", comando, false, "cheques of the group's companies, with the command's rights there"));
    }
    // Who may read the area's tables.
    {
        std::vector<ReadRule> &r = rows.reads;
        r = {
            // Companies, geography, taxation, the general registers and the parameters of each module.
            anyone("FI_Banco"),
            anyone("FI_Parametro"),
            // Receivable titles: the third party's financial history, the credit analysis, the
            // invoice (instalments, cancellation), finance, the goods receipt (its payable titles)
            // with the report of invoice entries (their first due dates), and the tax files (a
            // document's titles in the EFD file).
            readers("FI_Titulo", {area("PG_Terceiros"), area("FA"), area("VD"), area("FI"), {latin("CO_Recebimento"), 0, false},
                                  {latin("CO_Relatorio_Entrada_Notas_Fiscais"), 0, false}, area("Livros_Fiscais")}),
            readers("FI_Solicitacao_Verba", {area("FI")}),
            // The codes of titles, accounts and movements: the finance windows' lookups.
            anyone("FI_Especie_Titulo"),
            anyone("FI_Status_Titulo"),
            anyone("FI_Conta_Grupo"),
            readers("FI_Floating", {area("FI")}),
            anyone("FI_Tipo_Movimento"),
            anyone("FI_Tipo_Movimento_Item"),
            anyone("FI_Status_Movimento"),
            // Accounts, movements, batches and the titles' change history: finance.
            readers("FI_Conta", {area("FI")}),
            readers("FI_Movimento", {area("FI")}),
            readers("FI_Movimento_Item", {area("FI")}),
            readers("FI_Movimento_Item_Titulo", {area("FI")}),
            readers("FI_Bordero", {area("FI")}),
            readers("FI_Bordero_Item", {area("FI")}),
            readers("SnapShot_FI_Titulo", {area("FI")}),
            readers("FI_Bordero_Instrucao_Avulsa", {area("FI")}),
            readers("FI_Bordero_Instrucao_Avulsa_Item", {area("FI")}),
            readers("FI_Retorno_Bordero", {area("FI")}),
            readers("FI_Movimento_Item_SV", {area("FI")}),
            readers("FI_Movimento_Item_SV_Item", {area("FI")}),
            readers("FI_Movimento_Item_Detalhe", {area("FI")}),
            readers("FI_Solicitacao_Verba_Item", {area("FI")}),
            anyone("FI_Status_Solicitacao_Verba"),
            anyone("FI_Status_Solicitacao_Verba_Item"),
            // The bank layouts and instructions: the bank windows of finance.
            anyone("FI_Status_Bordero"),
            anyone("FI_Status_Bordero_Instr_Avulsa"),
            anyone("FI_Status_Retorno_Bordero"),
            anyone("FI_Tipo_Layout"),
            anyone("FI_Especie_Banco_Layout"),
            anyone("FI_Layout_Conteudo"),
            anyone("FI_Tipo_Instrucao_Bancaria"),
            anyone("FI_Instrucao_Bancaria"),
            readers("FI_Banco_Instrucao_Bancaria", {area("FI")}),
            readers("FI_Banco_Layout", {area("FI")}),
            readers("FI_Banco_Layout_Item", {area("FI")}),
            readers("FI_Conta_Saldo", {area("FI")}),
        };
        // Cash flow: the entry types and forecasts in finance, the data-warehouse rows by the
        // workbook's window.
        r.push_back(readers("FI_Fluxo_Caixa_Tipo_Lancto", {area("FI")}));
        r.push_back(readers("FI_Fluxo_Caixa_Previsao", {area("FI")}));
        r.push_back(readers("Vandrelux_DW.DW_Fluxo_Caixa", {menu("FI_Fluxo_Caixa")}));
    }
}

} // namespace vx::server
