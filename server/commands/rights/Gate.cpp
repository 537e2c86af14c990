// The rights rows of the Gate area: the rows of its module's commands and of its tables, read by
// the server's access control (server/access/RightsRows.h; the printed table is
// docs/rights/Gate.md).

#include "server/access/RightsRows.h"

namespace vx::server {

void rightsRows_Gate(AreaRights &rows)
{
    using namespace rights;
    // Who may write what.
    {
        // The commands that change nothing: any session may send them.
        const char *const ReadOnlyCommands[][2] = {
            {"SPT", "select_generico_spt"},
            {"SPT", "verificar_pt_entrada_saida_pendentes"},
        };
        std::vector<RightRule> &r = rows.writes;
        // Tables of subsystems whose windows do not write them yet (the landed windows only read
        // them, or the server's commands write them): no client writes them until the register
        // that comes to write one gives it its own row (which then decides alone).
        for (const char *lido : {"PT_Entrada_Saida", "PT_Entrada_Saida_Item"})
            r.push_back(unwritten(lido));
        // The gate entry window: its saves and its exit and freight commands under its menu
        // item, the exit in the session user's name; the approval of a weighing divergence with
        // behaviour 84 (approvers come by the pending-approvals button) in the user's own name.
        // The statuses are reference data.
        r.push_back(table("PT_Entrada_Saida", "PT_Entrada_Saida"));
        r.push_back(command("SPT", "efetuar_saida_pt_entrada_saida", "PT_Entrada_Saida"));
        r.push_back(ownUser("SPT", "efetuar_saida_pt_entrada_saida", "id_resp_data_saida"));
        r.push_back(command("SPT", "atualizar_pt_entrada_saida_custo_frete", "PT_Entrada_Saida"));
        r.push_back(commandAny("SPT", "aprovar_pt_entrada_saida", {behaviour(84)}));
        r.push_back(ownUser("SPT", "aprovar_pt_entrada_saida", "id_resp_aprovacao"));
        r.push_back(never("PT_Status_Entrada_Saida"));
        // The invoice rows of a gate entry are written under the gate window's menu item (the
        // row check of server/commands/Portaria.cpp keeps linked rows); a divergence is cleared
        // or restored under the divergence query's item, in the session user's name.
        r.push_back(table("PT_Entrada_Saida_Item", "PT_Entrada_Saida"));
        r.push_back(command("SPT", "eliminar_divergencia_pt_entrada_saida", "PT_Entrada_Saida_Divergencias"));
        r.push_back(ownUser("SPT", "eliminar_divergencia_pt_entrada_saida", "id_resp_eliminacao_divergencia"));
        // The gatehouse logs: the gate control records and their items, the visits and the
        // weighing cards, each under its menu item; the entry time of the trucks that entered
        // is written by the server's own statement under the gate control's item.
        r.push_back(table("PT_Controle_Portao", "PT_Controle_Portao"));
        r.push_back(table("PT_Controle_Portao_Item", "PT_Controle_Portao"));
        r.push_back(command("SPT", "atualizar_data_entrada_pt_entrada_saida", "PT_Controle_Portao"));
        r.push_back(table("PT_Visita", "PT_Visita"));
        r.push_back(table("PT_Cartao_Entrada_Saida", "PT_Cartao_ES"));
        // The commands of the read-only list.
        for (const auto &[module, name] : ReadOnlyCommands)
            r.push_back(readOnly(module, name));
    }
    // Who may read the area's tables.
    {
        std::vector<ReadRule> &r = rows.reads;
        r = {
            // The codes of purchasing, production, invoicing, sales and the gate.
            anyone("PT_Status_Entrada_Saida"),
        };
        // The documents of the operations.
        for (const char *documento : {"PT_Entrada_Saida", "PT_Entrada_Saida_Item"})
            r.push_back(readers(documento, operations()));
        // Gate records, visits and weighing cards: the gate, and the invoice's gate record.
        // The gate window's new record takes the highest key of every company plus one.
        r.push_back(whole(readers("PT_Controle_Portao", {area("PT"), area("FA")}), "Select Max(ID_Controle_Portao) From PT_Controle_Portao"));
        r.push_back(child("PT_Controle_Portao_Item", {area("PT"), area("FA")}, "PT_Controle_Portao", {latin("ID_Controle_Portao")}));
        r.push_back(readers("PT_Visita", {area("PT")}));
        r.push_back(readers("PT_Cartao_Entrada_Saida", {area("PT")}));
    }
}

} // namespace vx::server
