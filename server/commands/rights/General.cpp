// The rights rows of the General area: the rows of its module's commands and of its tables, read by
// the server's access control (server/access/RightsRows.h; the printed table is
// docs/rights/General.md).

#include "server/access/RightsRows.h"

namespace vx::server {

void rightsRows_General(AreaRights &rows)
{
    using namespace rights;
    // Who may write what.
    {
        // The commands that change nothing: any session may send them.
        const char *const ReadOnlyCommands[][2] = {
            {"Geral", "verificar_acesso"},         // before login; the access control admits it by itself
            {"Geral", "select_menu"},              // the session's own menu only (ServerAccess)
            {"Geral", "verificar_senha_entidade"}, // the session's own login only, slowed like the login (ServerAccess)
            {"Geral", "validar_comportamento_entidade"},
            {"Geral", "select_generico"},
            {"Geral", "retornar_aliquotas"},
            {"Geral", "retornar_arvore_entidades"},
            {"Geral", "retornar_arvore_icms_cst"},
            {"Geral", "retornar_arvore_ipi_cst_grupo"},
            {"Geral", "retornar_centro_custo"},
            {"Geral", "retornar_condicao_pagamento"},
            {"Geral", "retornar_despesas"},
            {"Geral", "retornar_representante"},
            {"Geral", "retornar_transportadoras"},
            {"Geral", "retornar_troca"},
            {"Geral", "retornar_xml_perfil_entidades"},
            {"Geral", "verificar_analises_de_credito_pendentes"},
        };
        std::vector<RightRule> &r = rows.writes;
        r = {
            // Users register and what it opens.
            table("CA_Entidade", "PG_Cadastro_Entidades"),
            table("CA_Entidade_Empresa_Representante", "PG_Cadastro_Entidades"),
            table("CA_Entidade_Empresa_Grupo_Produto", "PG_Cadastro_Entidades"),
            table("CA_Entidade_Empresa_SubGrupo_Produto", "PG_Cadastro_Entidades"),
            command("Geral", "update_ca_entidade_empresa_representante", "PG_Cadastro_Entidades"),
            command("Geral", "update_ca_entidade_empresa_grupo_produto", "PG_Cadastro_Entidades"),
            command("Geral", "update_ca_entidade_empresa_subgrupo_produto", "PG_Cadastro_Entidades"),
            // "Copiar Menus e Comportamentos" is shown only with behaviour 36.
            command("Geral", "copiar_direitos", "PG_Cadastro_Entidades", 36),
            // Rights registers and grants.
            table("CA_Grupo_Entidade", "PG_Cadastro_Grupos_Entidades"),
            table("CA_Nivel_Hierarquico", "CA_Nivel_Hierarquico"),
            table("CA_Comportamento", "PG_Cadastro_Comportamentos"),
            table("CA_Menu", "PG_Cadastro_Menus"),
            table("CA_Entidade_Empresa", "CA_Entidade_Empresa"),
            table("CA_Entidade_Comportamento", "PG_Cadastro_Entidades_Comportamentos"),
            table("CA_Modulo_Menu_Entidade", "PG_Cadastro_Menus_Entidades"),
            // Workstations.
            table("CA_Equipamento", "CA_Equipamento"),
            table("CA_Entidade_Equipamento", "CA_Entidade_Equipamento"),
            // Cost centres, expenses, warehouses, units and packing.
            table("PG_Centro_Custo_Grupo", "PG_Centro_Custo_Grupo"),
            table("PG_Centro_Custo", "PG_Cadastro_Centros_Custo"),
            table("PG_Despesa", "PG_Despesa"),
            table("PG_Tipo_Almoxarifado", "PG_Cadastro_Tipos_Almoxarifado"),
            table("PG_Almoxarifado", "PG_Cadastro_Almoxarifados"),
            table("PG_Unidade", "PG_Cadastro_Unidades_Medida"),
            table("PG_Embalagem", "PG_Cadastro_Tipos_Embalagem"),
            // Parameters: the company's in its register; the system's have no window, so only
            // the administrators change them (release digests and versions never: see below).
            table("PG_Parametro", "PG_Parametro"),
            table("CA_Parametro", "", AdministratorsBehaviour),
            // Payment conditions and their instalments, in the conditions register.
            table("PG_Condicao_Pagamento", "PG_Cadastro_Condicoes_Pagamento"),
            table("PG_Condicao_Pagamento_Item", "PG_Cadastro_Condicoes_Pagamento"),
            // Companies, geography and holidays.
            table("PG_Empresa", "PG_Cadastro_Empresas"),
            table("PG_Empresa_Grupo", "PG_Cadastro_Grupos_Empresas"),
            table("PG_Pais", "PG_Cadastro_Paises"),
            table("PG_Estado", "PG_Cadastro_Estados"),
            table("PG_Municipio", "PG_Cadastro_Municipios"),
            table("PG_Feriado", "PG_Feriado"),
            command("Geral", "update_pg_feriado_empresa", "PG_Feriado"),
            // Representatives, buyers, segments and the credit analysis' registers.
            table("PG_Representante", "PG_Cadastro_Representantes"),
            table("PG_Representante_Grupo", "PG_Cadastro_Grupos_Representantes"),
            table("PG_Comprador_Grupo", "PG_Cadastro_Grupos_Compradores"),
            table("PG_Comprador", "PG_Cadastro_Compradores"),
            table("PG_Segmento_Mercado", "PG_Segmento_Mercado"),
            table("PG_Status_Terceiro_Credito", "PG_Status_Terceiro_Credito"),
            table("PG_Tipo_Anexo_Credito", "PG_Tipo_Anexo_Credito"),
            table("PG_Tipo_Terceiro", "PG_Cadastro_Tipos_Terceiro"),
            // The links of a third party, from its register: the commissions only with
            // behaviour 143, the removal of a type only with behaviour 45; the register adds
            // types and representatives after an insert whatever the user's behaviours.
            table("PG_Terceiro_Representante", "PG_Cadastro_Terceiros", 143),
            command("Geral", "inserir_pg_terceiro_tipo", "PG_Cadastro_Terceiros"),
            command("Geral", "excluir_pg_terceiro_tipo", "PG_Cadastro_Terceiros", 45),
            command("Geral", "update_pg_terceiro_representante", "PG_Cadastro_Terceiros"),
            // The third parties themselves, and the default sales destination the register
            // gives a new customer.
            table("PG_Terceiro", "PG_Cadastro_Terceiros"),
            table("PG_Destino_Venda_Terceiro", "PG_Cadastro_Terceiros"),
            command("Geral", "inserir_pg_destino_venda_terceiro", "PG_Cadastro_Terceiros"),
            // The assignment lists of a third party, from its register: destinations and origins
            // with behaviour 4, the bordereau banks of its CNPJ root with behaviour 176; their
            // tables change only through these commands.
            command("Geral", "update_pg_destino_venda_terceiro", "PG_Cadastro_Terceiros", 4),
            command("Geral", "update_pg_origem_compra_terceiro", "PG_Cadastro_Terceiros", 4),
            command("Geral", "update_pg_terceiro_banco_bordero", "PG_Cadastro_Terceiros", 176),
            // The billing and delivery addresses of a third party, from its register; the
            // purchasing parameters from their own.
            table("PG_Terceiro_Cobranca", "PG_Cadastro_Terceiros"),
            table("PG_Terceiro_Entrega", "PG_Cadastro_Terceiros"),
            // Credit analyses, opened from the third party register: the commercial references,
            // the attachment rows (the command refuses frozen analyses) and the consultations.
            table("PG_Terceiro_Credito_InfComercial", "PG_Cadastro_Terceiros"),
            command("Geral", "update_pg_terceiro_credito_anexo", "PG_Cadastro_Terceiros"),
            command("Geral", "update_pg_terceiro_credito_consulta", "PG_Cadastro_Terceiros"),
            // The credit analyses themselves (the apply's row check keeps the status and the
            // decisions to the server) and their status changes and decisions, whose rights by
            // stage the commands check against the stored analysis.
            table("PG_Terceiro_Credito", "PG_Cadastro_Terceiros"),
            command("Geral", "alterar_status_analise_credito", "PG_Cadastro_Terceiros"),
            command("Geral", "aprov_repr_canc_analise_credito", "PG_Cadastro_Terceiros"),
            // Taxation registers.
            table("PG_Tipo_Tributacao", "PG_Tipo_Tributacao"),
            table("PG_IPI_CST_Grupo", "PG_IPI_CST_Grupo"),
            table("PG_IPI_CST", "PG_IPI_CST"),
            table("PG_IPI_Enquadramento_Legal", "PG_IPI_Enquadramento_Legal"),
            table("PG_ICMS_CST", "PG_ICMS_CST"),
            table("PG_PIS_COFINS_CST_Grupo", "PG_PIS_COFINS_CST_Grupo"),
            table("PG_PIS_COFINS_CST", "PG_PIS_COFINS_CST"),
            table("PG_Situacao_Tributaria", "PG_Situacao_Tributaria"),
            table("PG_ICMS_Est_Orig_Est_Dest", "PG_Cadastro_ICMS"),
            // Fiscal classifications with their product groups, sales destinations, purchase origins.
            table("PG_Classificacao_Fiscal", "PG_Tabela_Classificacao_Fiscal"),
            command("Geral", "update_pg_classificacao_fiscal_grupo_produto", "PG_Tabela_Classificacao_Fiscal"),
            table("PG_Destino_Venda", "PG_Cadastro_Destino_Vendas"),
            table("PG_Origem_Compra", "PG_Origem_Compra"),
            // Entry/exit types: include, alter and delete ask for behaviour 171; their CFOP
            // prefixes are kept in a window of the same register.
            table("PG_Entrada_Saida", "PG_Cadastro_Tipos_Entrada_Saida", 171),
            table("PG_Entrada_Saida_Prefixo_CFOP", "PG_Cadastro_Tipos_Entrada_Saida"),
            // Species and invoice series.
            table("PG_Especie", "PG_Cadastro_Especies"),
            table("PG_Serie", "PG_Cadastro_Series_NF"),
            // Exchange operations, their cost tables and statuses; the finalisation from the
            // exchange window.
            table("PG_Troca", "PG_Controle_Trocas"),
            command("Geral", "finalizar_troca", "PG_Controle_Trocas"),
            table("PG_Troca_Tabela_Custo", "PG_Tabelas_Custo"),
            table("PG_Status_Troca", "PG_Cadastro_Tipos_Status_Trocas"),
            // Carriers, trucks and the registers of transport.
            table("PG_Transportadora", "PG_Cadastro_Transportadoras"),
            table("PG_Caminhao", "PG_Caminhao"),
            table("PG_Tipo_Caminhao", "PG_Tipo_Caminhao"),
            table("PG_Tipo_Transporte", "PG_Tipo_Transporte"),
            table("PG_Tipo_Operacao_Transporte", "PG_Tipo_Operacao_Transporte"),
            table("PG_Tipo_Cobranca_Transporte", "PG_Tipo_Cobranca_Transporte"),
            table("PG_Responsavel_Frete", "PG_Cadastro_Responsaveis_Frete"),
            table("PG_Horario_Entrega", "PG_Cadastro_Entrega"),
            table("PG_Tipo_Descarga", "PG_Cadastro_Tipos_Descarga"),
            table("PG_Tipo_Distribuicao", "PG_Cadastro_Tipos_Distribuicao"),
            // The financial history of a CNPJ root, from the third party register's page that
            // behaviour 169 shows.
            table("PG_Terceiro_Historico_Financeiro", "PG_Cadastro_Terceiros", 169),
            // Freight tables with their values per third party; the per-ton cost update.
            table("PG_Transportadora_Valor_Frete", "PG_Transportadora_Valor_Frete"),
            table("PG_Transportadora_Valor_Frete_Terceiro", "PG_Transportadora_Valor_Frete"),
            command("Geral", "atualizar_custo_frete_por_transportadora", "PG_Atualizacao_Custo_Frete_por_Transportadora"),
            // Customers' EDI schedules, stored by the RND reader of either customer's
            // interpretation window; their tables change only through these commands.
            commandAny("Geral", "update_edi_programacao", {menu("Interpretacao_Arquivos_Zavov"), menu("Interpretacao_Arquivos_Doruziva")}),
            commandAny("Geral", "update_edi_programacao_item",
                       {menu("Interpretacao_Arquivos_Zavov"), menu("Interpretacao_Arquivos_Doruziva")}),
            commandAny("Geral", "update_edi_programacao_observacao",
                       {menu("Interpretacao_Arquivos_Zavov"), menu("Interpretacao_Arquivos_Doruziva")}),
            never("EDI_Programacao"),
            never("EDI_Programacao_Item"),
            never("EDI_Programacao_Observacao"),
            // Customers' EDI ship notices, stored the same way.
            commandAny("Geral", "update_edi_aviso_embarque", {menu("Interpretacao_Arquivos_Zavov"), menu("Interpretacao_Arquivos_Doruziva")}),
            commandAny("Geral", "update_edi_aviso_embarque_item",
                       {menu("Interpretacao_Arquivos_Zavov"), menu("Interpretacao_Arquivos_Doruziva")}),
            commandAny("Geral", "update_edi_aviso_embarque_vencimento",
                       {menu("Interpretacao_Arquivos_Zavov"), menu("Interpretacao_Arquivos_Doruziva")}),
            commandAny("Geral", "update_edi_aviso_embarque_observacao",
                       {menu("Interpretacao_Arquivos_Zavov"), menu("Interpretacao_Arquivos_Doruziva")}),
            never("EDI_Aviso_Embarque"),
            never("EDI_Aviso_Embarque_Item"),
            never("EDI_Aviso_Embarque_Vencimento"),
            never("EDI_Aviso_Embarque_Observacao"),
            // Customers' EDI daily schedules are written to the server outside the client.
            never("EDI_Programacao_Diaria"),
            never("EDI_Programacao_Diaria_Item"),
            never("EDI_Programacao_Diaria_Observacao"),
        };
        // The entries of an exchange are written by the documents that join it, never by a client.
        r.push_back(never("PG_Troca_Item"));
        // The CFOP prefixes are reference data no window edits.
        r.push_back(never("PG_Prefixo_CFOP"));
        // A holiday's companies change only through "update_pg_feriado_empresa".
        r.push_back(never("PG_Feriado_Empresa"));
        // The workstation log is written by the server from the workstations' events only.
        r.push_back(never("CA_Entidade_Equipamento_Log"));
        // The types of a third party are written only by their commands.
        r.push_back(never("PG_Terceiro_Tipo"));
        // The purchase origins and bordereau banks assigned to third parties change only
        // through their commands.
        for (const char *lista : {"PG_Origem_Compra_Terceiro", "PG_Terceiro_Banco_Bordero"})
            r.push_back(never(lista));
        // The attachment rows of a credit analysis change only through their command.
        r.push_back(never("PG_Terceiro_Credito_Anexo"));
        // The earlier versions of the third parties are copied by the server on every change.
        r.push_back(never("SnapShot_PG_Terceiro"));
        // A classification's product groups change only through their command.
        r.push_back(never("PG_Classificacao_Fiscal_Grupo_Produto"));
        // An exchange is finalised in the name of the session's own user.
        r.push_back(ownUser("Geral", "finalizar_troca", "id_entidade"));
        // The freight cost update is stamped with the session's own user.
        r.push_back(ownUser("Geral", "atualizar_custo_frete_por_transportadora", "id_resp_inclusao_alteracao"));
        // A credit analysis decision goes in the name of the session's own user.
        r.push_back(ownUser("Geral", "aprov_repr_canc_analise_credito", "id_entidade"));
        // A user changes his own password; another's only an administrator.
        r.push_back(ownUser("Geral", "alterar_senha_entidade", "id_entidade", AdministratorsBehaviour));
        // The password dialogs ask about the user at the keyboard only: his password history,
        // its expiry and his fingerprint.
        r.push_back(ownUser("Geral", "verificar_historico_senha_entidade", "id_entidade"));
        r.push_back(ownUser("Geral", "verificar_senha_expirada", "id_entidade"));
        r.push_back(ownUser("Geral", "verificar_impressao_digital_entidade", "id_entidade"));
        // What every workstation reports: its events, in its own user's name, and its data.
        r.push_back(ownUser("Geral", "gravar_log_equipamento", "id_entidade"));
        r.push_back(anySession("Geral", "atualizar_dados_equipamento"));
        // Mail to users and to outside addresses, sent by many windows; always in the name of
        // the session's user (the handler stamps him).
        r.push_back(anySession("Geral", "email_sender"));
        r.push_back(anySession("Geral", "email_sender_externo"));
        // The third party register (and the windows it opens) copies a third party to the other
        // branches and stamps its last change with the session's user; the representatives'
        // register copies a representative.
        r.push_back(command("Geral", "atualizar_terceiro_nas_outras_filiais", "PG_Cadastro_Terceiros"));
        r.push_back(command("Geral", "atualizar_responsavel_ultima_alteracao_terceiro", "PG_Cadastro_Terceiros"));
        r.push_back(command("Geral", "atualizar_representante_nas_outras_filiais", "PG_Cadastro_Representantes"));
        // Tables of subsystems whose windows do not write them yet (the landed windows only read
        // them, or the server's commands write them): no client writes them until the register
        // that comes to write one gives it its own row (which then decides alone).
        for (const char *lido : {
                 "VX_EMail_Saida", "Address", "MessageDetails", "Recipient", "SendLog", "SendLogRecipient",
                 "CA_Departamento", "CA_Tipo_Perfil"})
            r.push_back(unwritten(lido));
        // Fixed assets: each register its menu item; the asset register's rows obey the rules
        // of server/commands/Ativo_Fixo.cpp, and movements are written by its commands only.
        r.push_back(table("AF_Departamento", "AF_Departamento"));
        r.push_back(table("AF_Unidade_Depreciacao", "AF_Unidade_Depreciacao"));
        r.push_back(table("AF_Grupo", "AF_Grupos_Ativo_Fixo"));
        r.push_back(table("AF_SubGrupo", "AF_SubGrupo_Ativo_Fixo"));
        r.push_back(table("AF_Tipo_Movimento", "AF_Tipo_Movimento"));
        r.push_back(table("AF_Ativo_Fixo", "AF_Ativo_Fixo"));
        r.push_back(never("AF_Ativo_Fixo_Movimento"));
        // IT service requests: the request from its register or from the pending list that opens
        // it, each register its menu item; the requests' rows obey server/commands/Chamados_Tecnicos.cpp.
        r.push_back(tableAny("IT_Solicitacao", {menu("IT_Solicitacao"), menu("IT_Solicitacao_Lista_Chamados_Pendentes")}));
        r.push_back(table("IT_Tipo_Solicitacao", "IT_Tipo_Solicitacao"));
        r.push_back(table("IT_Tipo_Solicitacao_Item", "IT_Tipo_Solicitacao_Item"));
        // The commands of the read-only list.
        for (const auto &[module, name] : ReadOnlyCommands)
            r.push_back(readOnly(module, name));
    }
    // The rows of other companies written through the area's tables and commands.
    {
        std::vector<CrossCompanyRule> &r = rows.crossCompany;
        // The company register: each row is a company; the register keeps every one.
        r.push_back(crossTable("PG_Empresa", true, "the company register keeps every company"));
        // Who enters which company: the companies-users register lists every company, and a new
        // company gets its first users through it.
        r.push_back(crossTable("CA_Entidade_Empresa", true, "the companies-users register grants entry into any company"));
        // The users register assigns representatives, product groups and subgroups of every
        // company, and copies a user's menus and behaviours in the companies chosen.
        for (const char *vinculo : {"Representante", "Grupo_Produto", "SubGrupo_Produto"}) {
            const QByteArray nome = QByteArray("CA_Entidade_Empresa_") + vinculo;
            r.push_back(crossTable(nome.constData(), false, "assignments of any company, with the register's rights there"));
            r.push_back(crossCommand("Geral", ("update_" + nome.toLower()).constData(), false, "assignments of any company, with the register's rights there"));
        }
        r.push_back(crossCommand("Geral", "copiar_direitos", false, "copies rights in the companies chosen, with the register's rights in each"));
        // Holidays are one register for every company; each company's flag is set from it.
        r.push_back(crossCommand("Geral", "update_pg_feriado_empresa", false, "sets a holiday's flag in any available company, with the register's right there"));
        // A third party or representative saved in a branch is copied to the group's other
        // branches (the copy finds its record there by the CNPJ/CPF, or by its origin).
        r.push_back(crossCommand("Geral", "atualizar_terceiro_nas_outras_filiais", true, "copies the session company's third party to the group's other branches"));
        r.push_back(crossCommand("Geral", "atualizar_representante_nas_outras_filiais", true,
                                 "copies the session company's representative to the group's other branches"));
        // A credit analysis belongs to the CNPJ root: its final approval sets the limits and
        // lifts the blocks of the root's records in every company.
        r.push_back(crossCommand("Geral", "aprov_repr_canc_analise_credito", true, "the final approval writes the limits of the CNPJ root's records in every company"));
    }
    // Who may read the area's tables.
    {
        const char *const creditOwn = "ID_Resp_Inclusao = :usuario Or ID_Resp_Aprov_Gerencia = :usuario Or ID_Resp_Aprov_Triagem = :usuario "
                                      "Or ID_Resp_Analise_Credito = :usuario Or ID_Resp_Aprov_Final = :usuario Or (ID_Status_Terceiro_Credito = 8 "
                                      "And Exists (Select 1 From FI_Parametro F Where F.ID_Resp_Aprov_Final_AC = :usuario))";
        const char *const AdministratorsAddresses = "Select Distinct E.Endereco_EMail_Externo From CA_Entidade E, CA_Entidade_Comportamento C Where "
                                                    "C.ID_Entidade = E.ID_Entidade and C.ID_Comportamento = 177 and E.Entidade_Ativa = 'S'";
        std::vector<ReadRule> &r = rows.reads;
        r = {
            // Users and their rights. Every session reads its own rows (the login reads them);
            // the administrators' addresses the login writes to when a workstation is refused.
            whole(own("CA_Entidade", everyArea(), "ID_Entidade = :usuario"), AdministratorsAddresses),
            whole(own("CA_Entidade_Comportamento", with(operations(), {area("PG_Controle_Acesso"), area("FI")}), "ID_Entidade = :usuario"),
                  AdministratorsAddresses),
            own("CA_Modulo_Menu_Entidade", with(accessMenus(), {area("CE")}), "ID_Entidade = :usuario"),
            // Which users enter which company: the pickers of users of a company in every area.
            own("CA_Entidade_Empresa", everyArea(), "ID_Entidade = :usuario"),
            own("CA_Entidade_Empresa_Representante", with(operations(), {area("PG_Controle_Acesso")}), "ID_Entidade = :usuario"),
            own("CA_Entidade_Empresa_Grupo_Produto", with(operations(), {area("PG_Controle_Acesso")}), "ID_Entidade = :usuario"),
            own("CA_Entidade_Empresa_SubGrupo_Produto", with(operations(), {area("PG_Controle_Acesso")}), "ID_Entidade = :usuario"),
            // Workstations: the login reads the session user's grants and the workstation's own row.
            own("CA_Entidade_Equipamento", accessMenus(), "ID_Entidade = :usuario"),
            own("CA_Entidade_Equipamento_Log", accessMenus(), "ID_Entidade = :usuario"),
            anyone("CA_Equipamento"),
            anyone("CA_Comportamento"),
            anyone("CA_Menu"),
            anyone("CA_Grupo_Entidade"),
            anyone("CA_Nivel_Hierarquico"),
            anyone("CA_Departamento"),
            anyone("CA_Tipo_Perfil"),
            anyone("AF_Departamento"),
            anyone("AF_Unidade_Depreciacao"),
            anyone("AF_Grupo"),
            anyone("AF_SubGrupo"),
            anyone("AF_Tipo_Movimento"),
            // The system's parameters: the version checks read them before any login; their
            // secret columns are masked (below).
            anyone("CA_Parametro"),
            // Companies, geography, taxation, the general registers and the parameters of each module.
            anyone("PG_Empresa"),
            anyone("PG_Empresa_Grupo"),
            anyone("PG_Pais"),
            anyone("PG_Estado"),
            anyone("PG_Municipio"),
            anyone("PG_Feriado"),
            anyone("PG_Feriado_Empresa"),
            anyone("PG_Parametro"),
            anyone("PG_Tipo_Tributacao"),
            anyone("PG_IPI_CST_Grupo"),
            anyone("PG_IPI_CST"),
            anyone("PG_IPI_Enquadramento_Legal"),
            anyone("PG_ICMS_CST"),
            anyone("PG_PIS_COFINS_CST_Grupo"),
            anyone("PG_PIS_COFINS_CST"),
            anyone("PG_Situacao_Tributaria"),
            anyone("PG_ICMS_Est_Orig_Est_Dest"),
            anyone("PG_Classificacao_Fiscal"),
            anyone("PG_Classificacao_Fiscal_Grupo_Produto"),
            anyone("PG_Prefixo_CFOP"),
            anyone("PG_Entrada_Saida"),
            anyone("PG_Entrada_Saida_Prefixo_CFOP"),
            anyone("PG_Especie"),
            anyone("PG_Serie"),
            anyone("PG_Destino_Venda"),
            anyone("PG_Origem_Compra"),
            anyone("PG_Centro_Custo_Grupo"),
            anyone("PG_Centro_Custo"),
            anyone("PG_Despesa"),
            anyone("PG_Tipo_Almoxarifado"),
            anyone("PG_Almoxarifado"),
            anyone("PG_Unidade"),
            anyone("PG_Embalagem"),
            anyone("PG_Condicao_Pagamento"),
            anyone("PG_Condicao_Pagamento_Item"),
            anyone("PG_Representante"),
            anyone("PG_Representante_Grupo"),
            anyone("PG_Comprador_Grupo"),
            anyone("PG_Comprador"),
            anyone("PG_Segmento_Mercado"),
            anyone("PG_Status_Terceiro_Credito"),
            anyone("PG_Tipo_Anexo_Credito"),
            anyone("PG_Tipo_Terceiro"),
            anyone("PG_Status_Troca"),
            anyone("PG_Transportadora"),
            anyone("PG_Caminhao"),
            anyone("PG_Tipo_Caminhao"),
            anyone("PG_Tipo_Transporte"),
            anyone("PG_Tipo_Operacao_Transporte"),
            anyone("PG_Tipo_Cobranca_Transporte"),
            anyone("PG_Responsavel_Frete"),
            anyone("PG_Horario_Entrega"),
            anyone("PG_Tipo_Descarga"),
            anyone("PG_Tipo_Distribuicao"),
            // Third parties (their credit limits among them) and what hangs on them. The searches
            // of third parties and of sales contacts also list those of the companies paired with
            // the session's company (their PG_Parametro.ID_Empresa_51 names it). The tax books
            // name the third party of each document, the accounting entries that of each entry;
            // the EDI prints, the party of each CNPJ; the ECD and the FCONT, the company's own name; the
            // Inovar-Auto declarations, the customer of each operation; the PER/DCOMP file, each issuer's CNPJ;
            // the analytic ledgers, the customer or supplier of each entry.
            paired(readers("PG_Terceiro", with(operations(), {area("PG_Controle_Acesso"), area("PG_Cadastros_Gerais"), area("FI"), behaviour(165), behaviour(166),
                                                              area("Livros_Fiscais"), menu("Lancamentos_Contabeis"), area("AtivoFixo1"), area("EDI"),
                                                              menu("CT_Escrituracao_Contabil_Digital"), menu("CT_Escrituracao_Contabil_Digital_FCONT"),
                                                              menu("CT_Inovar_Auto_Declaracao_de_Venda"), menu("CT_Inovar_Auto_Gerar_Arquivo_XML"),
                                                              menu("CT_Perd_Comp"), menu("Razao_Analitico"),
                                                              menu("Razao_Analitico_por_Cliente_Fornecedor")})),
                   ReadRule::PairedWithSession),
            // Finance: the payer's billing address in the bank remittance files, the town of a
            // customer's billing address in the titles report.
            child("PG_Terceiro_Cobranca", with(operations(), {area("FI"), menu("Relatorio_de_Titulos_Contas_a_Pagar"),
                                                              menu("Relatorio_de_Titulos_Contas_a_Receber")}),
                  "PG_Terceiro", {latin("ID_Terceiro")}),
            child("PG_Terceiro_Entrega", operations(), "PG_Terceiro", {latin("ID_Terceiro")}),
            child("PG_Terceiro_Tipo", operations(), "PG_Terceiro", {latin("ID_Terceiro")}),
            child("PG_Terceiro_Representante", with(operations(), {area("PG_Cadastros_Gerais")}), "PG_Terceiro", {latin("ID_Terceiro")}),
            child("PG_Origem_Compra_Terceiro", operations(), "PG_Terceiro", {latin("ID_Terceiro")}),
            readers("PG_Destino_Venda_Terceiro", operations()),
            // Credit analyses belong to a CNPJ root, shared by the customer's records in every
            // company. Those who take part in an analysis read it from the pending approvals.
            own("PG_Terceiro_Credito", credit(), creditOwn),
            readers("PG_Terceiro_Credito_Anexo", credit()),
            readers("PG_Terceiro_Credito_InfComercial", credit()),
            readers("PG_Terceiro_Historico_Financeiro", credit()),
            readers("SnapShot_PG_Terceiro", credit()),
            readers("PG_Terceiro_Banco_Bordero", credit()),
            // Costs: freight tables, exchange cost tables, the quotation's pricing and the
            // raw-material costs of the technical sheet.
            readers("PG_Transportadora_Valor_Frete", {area("ransporte1"), area("PG_Terceiros")}),
            readers("PG_Transportadora_Valor_Frete_Terceiro", {area("ransporte1"), area("PG_Terceiros")}),
            readers("PG_Troca_Tabela_Custo", {area("PG_Ctrl_Trocas")}),
            readers("PG_Troca", with(operations(), {area("FI")})),
            child("PG_Troca_Item", operations(), "PG_Troca", {latin("ID_Troca")}),
            // Fixed assets: their register, the invoices and requests that carry one, and the
            // goods receipt, whose finalisation refuses an asset already in the company's group.
            readers("AF_Ativo_Fixo", {area("AtivoFixo1"), area("FA"), menu("CO_Recebimento")}),
            child("AF_Ativo_Fixo_Movimento", {area("AtivoFixo1"), area("FA")}, "AF_Ativo_Fixo", {latin("ID_Ativo_Fixo")}),
            // IT service requests: any item of their menu (the pending list shows every user's).
            readers("IT_Solicitacao", {area("IT_Chamados_Tecnicos")}),
            readers("IT_Tipo_Solicitacao", {area("IT_Chamados_Tecnicos")}),
            readers("IT_Tipo_Solicitacao_Item", {area("IT_Chamados_Tecnicos")}),
            // The mail outbox: the e-mail manager and the third-party register's addresses. The
            // outgoing mails themselves only the server reads.
            readers("Address", {menu("GerenciadordeEMails"), area("PG_Terceiros")}),
            readers("MessageDetails", {menu("GerenciadordeEMails")}),
            readers("Recipient", {menu("GerenciadordeEMails")}),
            readers("SendLog", {menu("GerenciadordeEMails")}),
            readers("SendLogRecipient", {menu("GerenciadordeEMails")}),
            noReader("VX_EMail_Saida"),
            // Customers' EDI schedules: the items of the EDI menu (the reader numbers the
            // observations from them; the lists show them).
            readers("EDI_Programacao", {area("EDI")}),
            readers("EDI_Programacao_Item", {area("EDI")}),
            readers("EDI_Programacao_Observacao", {area("EDI")}),
            // Customers' EDI ship notices, the same way.
            readers("EDI_Aviso_Embarque", {area("EDI")}),
            readers("EDI_Aviso_Embarque_Item", {area("EDI")}),
            readers("EDI_Aviso_Embarque_Vencimento", {area("EDI")}),
            readers("EDI_Aviso_Embarque_Observacao", {area("EDI")}),
            // Customers' EDI daily schedules: the EDI menu's list and print.
            readers("EDI_Programacao_Diaria", {area("EDI")}),
            readers("EDI_Programacao_Diaria_Item", {area("EDI")}),
            readers("EDI_Programacao_Diaria_Observacao", {area("EDI")}),
        };
    }
}

} // namespace vx::server
