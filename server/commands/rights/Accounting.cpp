// The rights rows of the Accounting area: the rows of its module's commands and of its tables, read by
// the server's access control (server/access/RightsRows.h; the printed table is
// docs/rights/Accounting.md).

#include "server/access/RightsRows.h"

namespace vx::server {

void rightsRows_Accounting(AreaRights &rows)
{
    using namespace rights;
    // Who may write what.
    {
        // The commands that change nothing: any session may send them.
        const char *const ReadOnlyCommands[][2] = {
            {"SCT", "select_generico_sct"},
            // The trial balance reads only companies the user reads (server/commands/Balancete_Patrimonial.cpp).
            {"SCT", "processar_balancete_patrimonial"},
        };
        std::vector<RightRule> &r = rows.writes;
        r = {
            // The chart of accounts: its window asks behaviour 125 before any change, and the
            // commands that spread an account follow a save there. The groups' own register.
            table("CT_Plano_Conta", "CT_Plano_Conta", 125),
            command("SCT", "incluir_conta_contabil_em_todas_empresas", "CT_Plano_Conta", 125),
            command("SCT", "atualizar_plano_de_contas_nas_empresas_do_grupo", "CT_Plano_Conta", 125),
            table("CT_Plano_Conta_Grupo", "CT_Plano_Conta_Grupo"),
            // The periods and the batch types, each its own register; the server keeps the
            // period rules on every row (server/commands/Contabilidade_Periodos.cpp).
            table("CT_Ano", "CT_Ano"),
            table("CT_Ano_Mes", "CT_Ano_Mes"),
            table("CT_Lote", "CT_Lote"),
            // Monthly balances: the account's balances from the chart, the period's from the
            // months register, each with behaviour 149.
            tableAny("CT_Ano_Mes_Saldo", {{"CT_Plano_Conta", 149}, {"CT_Ano_Mes", 149}}),
            // Entries are written by the server's commands only.
            never("CT_Lancamento"),
            // Manual entries: headers and lines from their window, the finalisation, reopening
            // and cancellation by its commands; the server keeps the entry's rules on each
            // (server/commands/Lancamento_Manual.cpp). The statuses are fixed.
            table("CT_Lancamento_Manual", "CT_Lancamento_Manual"),
            table("CT_Lancamento_Manual_Item", "CT_Lancamento_Manual"),
            command("SCT", "finalizar_lancamento_manual", "CT_Lancamento_Manual"),
            command("SCT", "alterar_lancamento_manual", "CT_Lancamento_Manual"),
            command("SCT", "cancelar_lancamento_manual", "CT_Lancamento_Manual"),
            never("CT_Status_Lancamento_Manual"),
            // The company's parameters from their window (one row per company, the session's);
            // the forms of taxation are fixed.
            table("CT_Parametro", "CT_Parametro"),
            never("CT_Forma_Tributacao"),
            // The monthly totals and the year-end closing, each from its window; the handlers
            // keep the period rules (server/commands/Totalizacao_Encerramento.cpp).
            command("SCT", "efetuar_totalizacao_mensal", "CT_Efetuar_Totalizacao_Mensal"),
            command("SCT", "efetuar_ou_estornar_encerramento_contabil", "CT_Encerramento"),
        };
        // Linked sales orders: the list window of the order window changes the links (the
        // handlers refuse an order no longer open to change); the cost estimate of the order
        // window and its approvals (the handler answers only behaviour 74 or the order's approvers).
        r.push_back(command("SCT", "retornar_cu_vd_pedido", "VD_Pedido_Venda"));
        // Fixed assets: the asset window's inclusion of a new asset and its movement window's
        // manual movements (server/commands/Ativo_Fixo.cpp).
        r.push_back(command("SCT", "inserir_movimento_inclusao_manual_ativo_fixo", "AF_Ativo_Fixo"));
        r.push_back(command("SCT", "incluir_movimento_manual_ativo_fixo", "AF_Ativo_Fixo"));
        r.push_back(command("SCT", "excluir_movimento_ativo_fixo", "AF_Ativo_Fixo"));
        // The month's depreciation processing, and a depreciation's new value (behaviour 150).
        r.push_back(command("SCT", "processar_depreciacao", "AF_Processar_Depreciacao"));
        r.push_back(command("SCT", "alterar_movimento_depreciacao_ativo_fixo", "AF_Ativo_Fixo", 150));
        // Monthly costs: the month and its cost centres from the register (the server keeps
        // them in available months, server/commands/Custos.cpp); the billing costs are the
        // processing's alone.
        r.push_back(table("CU_Mensal", "CU_Cadastro_Custos_Mensais"));
        r.push_back(table("CU_Mensal_Centro_Custo", "CU_Cadastro_Custos_Mensais"));
        r.push_back(never("CU_Mensal_Faturamento"));
        r.push_back(never("CU_Mensal_Faturamento_Processo"));
        r.push_back(command("SCT", "processar_custo_mensal_faturamento", "CU_Processar_Mensal_Faturamento"));
        // The accounting integration: the batch's entries of a period generated again
        // (server/commands/Integracao_Contabil.cpp).
        r.push_back(command("SCT", "processar_integracao_contabil", "CT_Integracao"));
        // The Inovar-Auto declarations and their operations, from the declaration window (the
        // server keeps the responsible and the operation's amounts, server/commands/Inovar_Auto.cpp).
        r.push_back(table("CT_Inovar_Auto", "CT_Inovar_Auto_Declaracao_de_Venda"));
        r.push_back(table("CT_Inovar_Auto_Operacao", "CT_Inovar_Auto_Declaracao_de_Venda"));
        // The commands of the read-only list.
        for (const auto &[module, name] : ReadOnlyCommands)
            r.push_back(readOnly(module, name));
    }
    // The rows of other companies written through the area's tables and commands.
    {
        std::vector<CrossCompanyRule> &r = rows.crossCompany;
        // The chart of accounts is spread from one company to the others.
        r.push_back(crossCommand("SCT", "incluir_conta_contabil_em_todas_empresas", false, "adds the account to every company holding the chart's rights there"));
        r.push_back(crossCommand("SCT", "atualizar_plano_de_contas_nas_empresas_do_grupo", false,
                                 "updates the account in the group's companies holding the chart's rights there"));
        // A manual entry's lines post to any company of the entry's group (the line check keeps them there).
        r.push_back(crossTable("CT_Lancamento_Manual_Item", true, "lines on the accounts of the group's companies"));
        // The totals and the closing cover the group's companies, each where the user holds the command.
        r.push_back(crossCommand("SCT", "efetuar_totalizacao_mensal", false, "totals the month of every company of the group"));
        r.push_back(crossCommand("SCT", "efetuar_ou_estornar_encerramento_contabil", false,
                                 "posts or removes the closing entries of every company of the group"));
        // Receipts and movements are integrated for every company of the group, each where the user holds the command.
        r.push_back(crossCommand("SCT", "processar_integracao_contabil", false,
                                 "replaces the period's receipt or movement entries of every company of the group"));
        // The billing costs are processed for the group's or every available company, each where the user holds the command.
        r.push_back(crossCommand("SCT", "processar_custo_mensal_faturamento", false,
                                 "replaces the month's billing costs of the group's or of every available company"));
    }
    // Who may read the area's tables.
    {
        std::vector<ReadRule> &r = rows.reads;
        r = {
            // Companies, geography, taxation, the general registers and the parameters of each module.
            anyone("CT_Parametro"),
            anyone("CT_Forma_Tributacao"),
            anyone("CT_Ano"),
            anyone("CT_Ano_Mes"),
            anyone("CT_Plano_Conta"),
            anyone("CT_Plano_Conta_Grupo"),
            anyone("CT_Lote"),
            // Monthly balances: the accounting menu.
            readers("CT_Ano_Mes_Saldo", {area("Contabilidade")}),
            // Accounting entries: the accounting menu, and the operations' and finance's checks of
            // closed periods (the fixed assets' depreciations among them).
            readers("CT_Lancamento", with(operations(), {area("Contabilidade"), area("FI"), area("AtivoFixo1")})),
            // Manual entries: their window.
            readers("CT_Lancamento_Manual", {menu("CT_Lancamento_Manual")}),
            readers("CT_Lancamento_Manual_Item", {menu("CT_Lancamento_Manual")}),
            anyone("CT_Status_Lancamento_Manual"),
        };
        // The Inovar-Auto declarations: their window and the XML file's.
        for (const char *inovar : {"CT_Inovar_Auto", "CT_Inovar_Auto_Operacao"})
            r.push_back(readers(inovar, {menu("CT_Inovar_Auto_Declaracao_de_Venda"), menu("CT_Inovar_Auto_Gerar_Arquivo_XML")}));
        // Monthly costs: the costs menu (the register, the processing and the reports).
        for (const char *custo : {"CU_Mensal", "CU_Mensal_Centro_Custo", "CU_Mensal_Faturamento", "CU_Mensal_Faturamento_Processo"})
            r.push_back(readers(custo, {area("Custos1")}));
    }
}

} // namespace vx::server
