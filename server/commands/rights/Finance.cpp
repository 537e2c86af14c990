// The rights rows of the Finance area: the rows of its module's commands and of its tables, read by
// the server's access control (server/access/RightsRows.h; the printed table is
// docs/rights/Finance.md).

#include "server/access/RightsRows.h"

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
        };
        std::vector<RightRule> &r = rows.writes;
        r = {
            // Financial titles, in their register.
            table("FI_Titulo", "FI_Titulo"),
        };
        // The password dialogs ask about the user at the keyboard only: his password history,
        // its expiry and his fingerprint.
        r.push_back(ownUser("SFI", "verificar_impressao_digital_entidade", "id_entidade"));
        // Tables of subsystems whose windows do not write them yet (the landed windows only read
        // them, or the server's commands write them): no client writes them until the register
        // that comes to write one gives it its own row (which then decides alone).
        for (const char *lido : {"FI_Solicitacao_Verba", "FI_Parametro", "FI_Banco"})
            r.push_back(unwritten(lido));
        // The commands of the read-only list.
        for (const auto &[module, name] : ReadOnlyCommands)
            r.push_back(readOnly(module, name));
    }
    // Who may read the area's tables.
    {
        std::vector<ReadRule> &r = rows.reads;
        r = {
            // Companies, geography, taxation, the general registers and the parameters of each module.
            anyone("FI_Banco"),
            anyone("FI_Parametro"),
            // Receivable titles: the third party's financial history, the credit analysis, the
            // invoice (instalments, cancellation), finance and the goods receipt (its payable titles).
            readers("FI_Titulo", {area("PG_Terceiros"), area("FA"), area("VD"), area("FI"), {latin("CO_Recebimento"), 0, false}}),
            readers("FI_Solicitacao_Verba", {area("FI")}),
        };
    }
}

} // namespace vx::server
