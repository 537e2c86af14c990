// The rights rows of the TaxBooks area: the rows of its module's commands and of its tables, read by
// the server's access control (server/access/RightsRows.h; the printed table is
// docs/rights/TaxBooks.md).

#include "server/access/RightsRows.h"

namespace vx::server {

void rightsRows_TaxBooks(AreaRights &rows)
{
    using namespace rights;
    // Who may write what.
    {
        // The commands that change nothing: any session may send them.
        const char *const ReadOnlyCommands[][2] = {
            {"SLF", "select_generico_slf"},
        };
        std::vector<RightRule> &r = rows.writes;
        r = {
            // The merchandise book: its window, and the integration run that rebuilds a period
            // of it. The book's apply keeps the extended mode's columns and statuses to
            // behaviour 100 and the dates to available accounting years (row check).
            table("LF_Mercadoria", "LF_Entrada_Saida_de_Mercadorias"),
            command("SLF", "processar_integracao_fiscal", "LF_Integracao"),
            // The statuses of the book's rows: their own register.
            table("LF_Status_Mercadoria", "LF_Status_Mercadoria"),
            // The assessment and item types: their own registers.
            table("LF_Tipo_Apuracao", "Tipo_de_Apuracao"),
            table("LF_Tipo_Apuracao_Item", "Tipo_de_Itens_de_Apuracao"),
            // The tax assessments and their items, one reference per item and an ICMS item's
            // adjustment code kept by the items' row check.
            table("LF_Apuracao", "Registros_de_Apuracao"),
            table("LF_Apuracao_Item", "Registros_de_Apuracao"),
            // The destination states' rows of a new rate-difference assessment.
            command("SLF", "inserir_registros_apuracao_difal_estados_destino", "Registros_de_Apuracao"),
            // The data warehouse's stock snapshots are filled outside the client.
            never("Vandrelux_DW.DW_Estoque"),
            // The GIA-SP declaration: its register and detail windows, the processing that
            // rebuilds a period's details and the file's stamp (the stamp column only the
            // command writes: row check).
            table("LF_GIA", "LF_GIA"),
            table("LF_GIA_Detalhe_CFOP", "LF_GIA"),
            table("LF_GIA_Detalhe_Interestadual", "LF_GIA"),
            table("LF_GIA_Detalhe_Zona_Franca", "LF_GIA"),
            table("LF_GIA_Ocorrencia", "LF_GIA"),
            table("LF_GIA_Ocorrencia_IE", "LF_GIA"),
            table("LF_GIA_Ocorrencia_IE_Substituto", "LF_GIA"),
            table("LF_GIA_Ocorrencia_IE_Substituido", "LF_GIA"),
            command("SLF", "processar_gia_eletronica", "LF_GIA"),
            command("SLF", "atualizar_data_e_hora_geracao_arquivo", "LF_GIA"),
            // The validation of the received NF-e asks the (stand-in) state services.
            command("SLF", "validar_nfes_recebidas", "LF_Validacao_NFEs_Recebidas"),
            // The CIAP register: its movement types, and the month's summary, movements,
            // documents and other credits of one window. A document's receipt is the row's
            // company's (row check).
            table("LF_CIAP_Tipo_Movto", "LF_CIAP_Tipo_Movto"),
            table("LF_CIAP", "LF_CIAP"),
            table("LF_CIAP_Movto", "LF_CIAP"),
            table("LF_CIAP_Movto_Item", "LF_CIAP"),
            table("LF_CIAP_Outros_Creditos", "LF_CIAP"),
            // The simplified e-CredAc: the period's parameters, its items (built by the
            // processing; only their credit figures and legal basis are corrected: row check)
            // and the legal bases per CFOP, kept by the server.
            table("LF_eCredAC_Simplificado", "UfrmLF_ECREDAC_Simplificado"),
            table("VW_LF_eCredAC_Simplificado_Item", "UfrmLF_ECREDAC_Simplificado"),
            command("SLF", "processar_ecredac_simplificado", "UfrmLF_ECREDAC_Simplificado"),
            never("LF_eCredAC_Enquadramento_CFOP"),
        };
        // The commands of the read-only list.
        for (const auto &[module, name] : ReadOnlyCommands)
            r.push_back(readOnly(module, name));
    }
    // Who may read the area's tables.
    {
        std::vector<ReadRule> &r = rows.reads;
        r = {
            // The book: the tax books menu, whose windows show it, and the PER/DCOMP file of the
            // accounting menu.
            readers("LF_Mercadoria", {area("Livros_Fiscais"), menu("CT_Perd_Comp")}),
            // Code tables.
            anyone("LF_Status_Mercadoria"),
            anyone("LF_Tipo_Apuracao"),
            anyone("LF_Tipo_Apuracao_Item"),
            // The assessments and the stock snapshots: the tax files of the same menu read them.
            readers("LF_Apuracao", {area("Livros_Fiscais")}),
            child("LF_Apuracao_Item", {area("Livros_Fiscais")}, "LF_Apuracao", {latin("ID_LF_Apuracao")}),
            readers("Vandrelux_DW.DW_Estoque", {area("Livros_Fiscais"), menu("CT_Registro_Inventario")}),
            // The CIAP movements: the EFD file of the same menu names the month's assets.
            readers("LF_CIAP_Movto", {area("Livros_Fiscais")}),
            // The GIA-SP declaration: its windows.
            readers("LF_GIA", {menu("LF_GIA")}),
            readers("LF_GIA_Detalhe_CFOP", {menu("LF_GIA")}),
            readers("LF_GIA_Detalhe_Interestadual", {menu("LF_GIA")}),
            readers("LF_GIA_Detalhe_Zona_Franca", {menu("LF_GIA")}),
            readers("LF_GIA_Ocorrencia", {menu("LF_GIA")}),
            readers("LF_GIA_Ocorrencia_IE", {menu("LF_GIA")}),
            readers("LF_GIA_Ocorrencia_IE_Substituto", {menu("LF_GIA")}),
            readers("LF_GIA_Ocorrencia_IE_Substituido", {menu("LF_GIA")}),
            // The rest of the CIAP register: the same menu's EFD file writes it as block G.
            anyone("LF_CIAP_Tipo_Movto"),
            readers("LF_CIAP", {area("Livros_Fiscais")}),
            readers("LF_CIAP_Movto_Item", {area("Livros_Fiscais")}),
            readers("LF_CIAP_Outros_Creditos", {area("Livros_Fiscais")}),
            // The simplified e-CredAc: its window.
            readers("LF_eCredAC_Simplificado", {menu("UfrmLF_ECREDAC_Simplificado")}),
            readers("VW_LF_eCredAC_Simplificado_Item", {menu("UfrmLF_ECREDAC_Simplificado")}),
            readers("LF_eCredAC_Enquadramento_CFOP", {menu("UfrmLF_ECREDAC_Simplificado")}),
        };
    }
}

} // namespace vx::server
