// Which change needs which right, checked by the server in the session's company before the
// provider's apply or the command's handler runs. Each row mirrors what the client checks
// before it offers the action: the menu item that opens the window (the user sees the window
// only with that grant) and the behaviour a button asks for. Tables are matched whatever
// provider writes them, so a "dsp" + table provider cannot go around a mapped one.
//
// Every register that guards access adds its rows here (docs/rights.md).

#include "server/access/Rights.h"

namespace vx::server {

namespace {

QString latin(const char *text) { return QString::fromLatin1(text); }

Right menu(const char *name) { return {latin(name), 0}; }
Right behaviour(int id) { return {QString(), id}; }

RightRule table(const char *name, const char *menuName, int behaviourId = 0)
{
    return {RightRule::Target::Table, QString(), latin(name), RightRule::Need::Grant, {{latin(menuName), behaviourId}}, QString()};
}

// Several windows write the table: any one of their rights admits the change.
RightRule tableAny(const char *name, std::vector<Right> anyOf)
{
    return {RightRule::Target::Table, QString(), latin(name), RightRule::Need::Grant, std::move(anyOf), QString()};
}

RightRule never(const char *name)
{
    return {RightRule::Target::Table, QString(), latin(name), RightRule::Need::Never, {}, QString()};
}

RightRule command(const char *module, const char *name, const char *menuName, int behaviourId = 0)
{
    return {RightRule::Target::Command, latin(module), latin(name), RightRule::Need::Grant, {{latin(menuName), behaviourId}}, QString()};
}

RightRule commandAny(const char *module, const char *name, std::vector<Right> anyOf)
{
    return {RightRule::Target::Command, latin(module), latin(name), RightRule::Need::Grant, std::move(anyOf), QString()};
}

// The command names a user in `child`: only the session's own, unless the session holds the
// behaviour that lets a user act for another.
RightRule ownUser(const char *module, const char *name, const char *child, int behaviourId = 0)
{
    std::vector<Right> others;
    if (behaviourId)
        others.push_back(behaviour(behaviourId));
    return {RightRule::Target::Command, latin(module), latin(name), RightRule::Need::OwnUser, std::move(others), latin(child)};
}

RightRule unwritten(const char *name)
{
    return {RightRule::Target::Table, QString(), latin(name), RightRule::Need::Unwritten, {}, QString()};
}

RightRule anySession(const char *module, const char *name)
{
    return {RightRule::Target::Command, latin(module), latin(name), RightRule::Need::AnySession, {}, QString()};
}

// The commands that change nothing: lookups, trees, checks, the pending-approval polls and
// the generic selects (which take one read-only select). Any session may send them; the
// ones that name a user answer for the session's own (the command kit's actingUser).
const char *const ReadOnlyCommands[][2] = {
    {"Geral", "verificar_acesso"}, // before login; the access control admits it by itself
    {"Geral", "select_menu"},      // the session's own menu only (ServerAccess)
    {"Geral", "verificar_senha_entidade"}, // the session's own login only, slowed like the login (ServerAccess)
    {"Geral", "validar_comportamento_entidade"},
    {"Geral", "select_generico"},
    {"SFA", "retornar_proximo_numero_de_nota_fiscal"}, // the invoice series in force
    {"SCE", "select_generico_sce"},
    // A check of the shown order, asked whichever window opened the order window (the menu,
    // pending approvals, separation, stock, production).
    {"SVD", "verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada"},
    {"SCO", "select_generico_sco"},
    {"SCQ", "select_generico_scq"},
    {"SCT", "select_generico_sct"},
    {"SFA", "select_generico_sfa"},
    {"SFI", "select_generico_sfi"},
    {"SLF", "select_generico_slf"},
    {"SPR", "select_generico_spr"},
    {"SPT", "select_generico_spt"},
    {"SVD", "select_generico_svd"},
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
    {"SFI", "retornar_bancos"},
    {"SCE", "retornar_rastreamento"},
    {"SCE", "retornar_resp_mat_sem_certificado"},
    {"SCE", "retornar_saldos_em_estoque"},
    {"SCQ", "retornar_arvore_de_qualidades"},
    {"SCQ", "retornar_arvore_certificados"},
    {"SCE", "comparar_estoque_atual_com_inventario_manual"},
    {"SCE", "verificar_nota_fiscal_ce_lote"},
    {"SCE", "verificar_nota_fiscal_co_recebimento"},
    {"SCO", "retornar_solicitacao_cotacao"},
    {"SPR", "gerar_etiquetas"},
    {"Geral", "verificar_analises_de_credito_pendentes"},
    {"SCE", "verificar_solicitacoes_movto_estoque_pendentes"},
    {"SCO", "verificar_contratos_pendentes"},
    {"SCO", "verificar_cotacoes_pendentes"},
    {"SCO", "verificar_pedidos_compra_pendentes"},
    {"SCO", "verificar_requisicoes_pendentes"},
    {"SFA", "verifica_carta_de_correcao_pendente"},
    {"SFA", "verificar_solicitacoes_nf_pendentes"},
    {"SFI", "verifica_solicitacao_verba_pendente"},
    {"SPT", "verificar_pt_entrada_saida_pendentes"},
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
    // The child lots a production order plans for its next process, for the process window.
    {"SPR", "retornar_lotes_proximo_processo_op"},
    // The tolerances that apply to a lot, for the separation order sheet: the session's company only.
    {"SCQ", "retornar_tolerancia_materiais"},
    // The issued invoices and items a client's select finds, for the invoice search's tree.
    {"SFA", "retornar_arvore_nf_itens"},
    // An invoice's freight cost by the freight table, and a freight receipt's difference to the
    // current costs of its invoices, for the invoice window's confirmation.
    {"SFA", "calcular_fa_nota_fiscal_custo_frete"},
    {"SCO", "calcular_co_recebimento_diferenca_custo_frete_atual_e_recebido"},
    // The purchase order search's tree: its select passes the generic selects' check.
    {"SCO", "retornar_arvore_pedidos_itens"},
};

} // namespace

const std::vector<RightRule> &rightsTable()
{
    static const std::vector<RightRule> rules = [] {
        std::vector<RightRule> r = {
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
            // The chart of accounts: its window asks behaviour 125 before any change, and the
            // commands that spread an account follow a save there. The groups' own register.
            table("CT_Plano_Conta", "CT_Plano_Conta", 125),
            command("SCT", "incluir_conta_contabil_em_todas_empresas", "CT_Plano_Conta", 125),
            command("SCT", "atualizar_plano_de_contas_nas_empresas_do_grupo", "CT_Plano_Conta", 125),
            table("CT_Plano_Conta_Grupo", "CT_Plano_Conta_Grupo"),
            // Parameters: the company's in its register; the system's have no window, so only
            // the administrators change them (release digests and versions never: see below).
            table("PG_Parametro", "PG_Parametro"),
            table("CA_Parametro", "", AdministratorsBehaviour),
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
            table("CO_Parametro", "CO_Parametro"),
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
            // Electronic inventories: the register and the processing of its initial list.
            table("CE_Inventario", "CE_Inventario_Eletronico"),
            command("SCE", "processar_lista_inicial_ce_inventario", "CE_Inventario_Eletronico"),
            // The lot change is offered by the production receipt window.
            command("SCE", "alterar_lote", "PR_Ordem_Producao_Receb"),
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
            // Fiscal classifications with their product groups, sales destinations, purchase origins.
            table("PG_Classificacao_Fiscal", "PG_Tabela_Classificacao_Fiscal"),
            command("Geral", "update_pg_classificacao_fiscal_grupo_produto", "PG_Tabela_Classificacao_Fiscal"),
            table("PG_Destino_Venda", "PG_Cadastro_Destino_Vendas"),
            table("PG_Origem_Compra", "PG_Origem_Compra"),
            // Lots are corrected only in the lot register (behaviour 54 or 61 there).
            table("CE_Lote", "CE_Lote_Cadastro"),
            // The initial receipt of supplier invoices creates, changes and removes its lots.
            command("SCE", "inserir_nota_fiscal_ce_lote", "CE_Lote_Receb_Inicial"),
            command("SCE", "alterar_item_ce_lote", "CE_Lote_Receb_Inicial"),
            command("SCE", "excluir_nota_fiscal_ce_lote", "CE_Lote_Receb_Inicial"),
            command("SCE", "update_ce_lote_recebimento_inicial", "CE_Lote_Receb_Inicial"),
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
            // Warehouse transfer requests, their finalisation and the register of their statuses.
            table("CE_Solicitacao_Transf_Almoxarifado", "CE_Solicitacao_Transf_Almoxarifado"),
            command("SCE", "finalizar_solicitacao_transf_almoxarifado", "CE_Solicitacao_Transf_Almoxarifado"),
            table("CE_Status_Solicitacao_Transf_Almoxarifado", "CE_Status_Solicitacao_Transf_Almoxarifado"),
            // The financial history of a CNPJ root, from the third party register's page that
            // behaviour 169 shows.
            table("PG_Terceiro_Historico_Financeiro", "PG_Cadastro_Terceiros", 169),
            // Financial titles, in their register.
            table("FI_Titulo", "FI_Titulo"),
            // Freight tables with their values per third party; the per-ton cost update.
            table("PG_Transportadora_Valor_Frete", "PG_Transportadora_Valor_Frete"),
            table("PG_Transportadora_Valor_Frete_Terceiro", "PG_Transportadora_Valor_Frete"),
            command("Geral", "atualizar_custo_frete_por_transportadora", "PG_Atualizacao_Custo_Frete_por_Transportadora"),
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
            command("SPR", "atualizar_expedicao", "VD_Pedido_Venda"),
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
            // The quality module's registers: groups, subgroups and qualities, whose links change
            // through their command from either register; the code tables; tolerances, which
            // the register changes only with behaviour 81; skip-lot; inspections (the server
            // keeps concluded ones) and the company's parameters (never deleted).
            table("CQ_Qualidade_Material_Grupo", "CQ_Qualidade_Material_Grupo"),
            table("CQ_Qualidade_Material_SubGrupo", "CQ_Qualidade_Material_SubGrupo"),
            table("CQ_Qualidade_Material", "CQ_Qualidade_Material"),
            commandAny("SCQ", "update_cq_qualidade_material_subgrupo_material",
                       {menu("CQ_Qualidade_Material"), menu("CQ_Qualidade_Material_SubGrupo")}),
            table("CQ_Status_Inspecao", "CQ_Status_Inspecao"),
            table("CQ_Tipo_Inspecao", "CQ_Tipo_Inspecao"),
            table("CQ_Tipo_Resistencia", "CQ_Tipo_Resistencia"),
            table("CQ_Tipo_Tolerancia", "CQ_Tipo_Tolerancia"),
            table("CQ_Tipo_Revestimento", "CQ_Tipo_Revestimento"),
            table("CQ_Tipo_Acabamento", "CQ_Tipo_Acabamento"),
            table("CQ_Grau_Estampagem", "CQ_Grau_Estampagem"),
            table("CQ_Tolerancia", "CQ_Tolerancia", 81),
            table("CQ_SkipLote", "CQ_SkipLote"),
            table("CQ_Inspecao", "CQ_Inspecao"),
            table("CQ_Parametro", "CQ_Parametro"),
        };
        // The parameters window lets only the holders of behaviour 46 change the tolerance for
        // liquidating a delivery.
        r.push_back({RightRule::Target::Table, QString(), latin("VD_Parametro"), RightRule::Need::Grant, {{latin("VD_Parametro"), 46}},
                     QString(), latin("Perc_Tolerancia_Liquidacao_PV")});
        // The entries of an exchange are written by the documents that join it, never by a client.
        r.push_back(never("PG_Troca_Item"));
        // The CFOP prefixes are reference data no window edits.
        r.push_back(never("PG_Prefixo_CFOP"));
        // A holiday's companies change only through "update_pg_feriado_empresa".
        r.push_back(never("PG_Feriado_Empresa"));
        // The workstation log is written by the server from the workstations' events only.
        r.push_back(never("CA_Entidade_Equipamento_Log"));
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
        // Quality subgroups and qualities are linked only through their command.
        r.push_back(never("CQ_Qualidade_Material_SubGrupo_Material"));
        // A classification's product groups change only through their command.
        r.push_back(never("PG_Classificacao_Fiscal_Grupo_Produto"));
        // A change of an approved order is recorded in the name of the session's own user.
        r.push_back(ownUser("SVD", "gravar_alteracao_pedido_venda", "id_resp_alteracao_pv"));
        r.push_back(ownUser("SVD", "cancelar_vd_cotacao", "id_resp_cancelamento"));
        // An exchange is finalised in the name of the session's own user.
        r.push_back(ownUser("Geral", "finalizar_troca", "id_entidade"));
        // Lot reservations: the reservation window opens only from the reserved-lots query
        // with behaviour 71; a deactivation goes in the name of the session's own user.
        r.push_back(tableAny("CE_Lote_Reserva", {behaviour(71)}));
        r.push_back(commandAny("SCE", "desativar_reserva_lote_representante", {behaviour(71)}));
        r.push_back(ownUser("SCE", "desativar_reserva_lote_representante", "id_resp_desativacao_reserva"));
        // The freight cost update is stamped with the session's own user.
        r.push_back(ownUser("Geral", "atualizar_custo_frete_por_transportadora", "id_resp_inclusao_alteracao"));
        // Stock movement requests: a status change goes in the name of the session's own
        // user, the requester finalising or the approver approving or refusing (the handler
        // then checks him against the stored request).
        r.push_back(table("CE_Solicitacao_Movto_Estoque", "CE_Solic_Movto_Estoque"));
        r.push_back(command("SCE", "update_ce_solicitacao_movto_estoque", "CE_Solic_Movto_Estoque"));
        r.push_back(ownUser("SCE", "update_ce_solicitacao_movto_estoque", "id_resp_inclusao|id_resp_aprovacao"));
        r.push_back(never("CE_Status_Solicitacao_Movto_Estoque"));
        // A credit analysis decision goes in the name of the session's own user.
        r.push_back(ownUser("Geral", "aprov_repr_canc_analise_credito", "id_entidade"));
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
        // A user changes his own password; another's only an administrator.
        r.push_back(ownUser("Geral", "alterar_senha_entidade", "id_entidade", AdministratorsBehaviour));
        // The password dialogs ask about the user at the keyboard only: his password history,
        // its expiry and his fingerprint.
        r.push_back(ownUser("Geral", "verificar_historico_senha_entidade", "id_entidade"));
        r.push_back(ownUser("Geral", "verificar_senha_expirada", "id_entidade"));
        r.push_back(ownUser("Geral", "verificar_impressao_digital_entidade", "id_entidade"));
        r.push_back(ownUser("SFI", "verificar_impressao_digital_entidade", "id_entidade"));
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
        // A processing purchase order re-linked to its production process, from the
        // production order's windows.
        r.push_back(command("SPR", "alterar_pedido_compra_de_beneficiamento", "PR_Ordem_Producao"));
        // Quality certificates: the register includes, alters and deletes with behaviour 28
        // and releases with behaviour 10, in the name of the session's own user. The pending
        // entries change only through the commands; a deletion names its user, whose right
        // (28 for a certificate, the pending list's grant for pending entries only) the
        // handler checks in the company named.
        r.push_back(table("CQ_Certificado", "CQ_Certificado", 28));
        r.push_back(command("SCQ", "atualizar_certificados_pendentes", "CQ_Certificado", 28));
        r.push_back(command("SCQ", "liberacao_certificado_vandrelux", "CQ_Certificado", 10));
        r.push_back(ownUser("SCQ", "liberacao_certificado_vandrelux", "id_responsavel_liberacao"));
        r.push_back(ownUser("SCQ", "excluir_certificados_pendentes", "id_resp_exclusao"));
        // The steel mills' electronic certificates are written by their import window.
        r.push_back(table("CQ_Certificado_Receb_Eletr", "CQ_Receb_Eletr_COSIPA"));
        for (const char *somenteServidor : {"CQ_Status_Certificado", "CQ_Certificado_Pendente"})
            r.push_back(never(somenteServidor));
        // The earlier versions of the order items are kept by the server; the order portfolio
        // only reads them.
        r.push_back(never("SnapShot_VD_Pedido_Item"));
        // Linked sales orders: the list window of the order window changes the links (the
        // handlers refuse an order no longer open to change); the cost estimate of the order
        // window and its approvals (the handler answers only behaviour 74 or the order's approvers).
        r.push_back(command("SVD", "inserir_pedido_vinculado", "VD_Pedido_Venda"));
        r.push_back(command("SVD", "excluir_pedido_vinculado", "VD_Pedido_Venda"));
        r.push_back(command("SCT", "retornar_cu_vd_pedido", "VD_Pedido_Venda"));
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
        // Invoices: the invoice window recomputes the totals and the CFOP list of an invoice
        // still open to change with its change right (behaviour 52); the handlers refuse any
        // other status. The statuses, the NF-e events and the note texts are not written
        // through the apply.
        r.push_back(command("SFA", "atualizar_totais_fa_nota_fiscal", "FA_Nota_Fiscal", 52));
        r.push_back(command("SFA", "atualizar_cfops_fa_nota_fiscal", "FA_Nota_Fiscal", 52));
        r.push_back(never("FA_Nota_Fiscal_NFe_Evento"));
        // Purchase orders: the order window writes the header (the apply's row check asks 16 to
        // insert, the creator or 16 to change, and keeps status, approval and totals to the
        // server, server/commands/Pedido_Compra.cpp) and sends the totals and the deletion of an
        // order from a quotation; the return to the creator is for the order's approver, the
        // board responsible, its creator or a holder of 16, as the handler checks. The order
        // types and statuses have registers of their own (below).
        r.push_back(table("CO_Pedido", "CO_Cadastro_Pedido_Compra"));
        r.push_back(command("SCO", "atualizar_totais_co_pedido", "CO_Cadastro_Pedido_Compra"));
        r.push_back(command("SCO", "excluir_co_pedido_proveniente_de_cotacao", "CO_Cadastro_Pedido_Compra"));
        r.push_back(anySession("SCO", "devolver_pedido_ao_remetente"));
        // Its links to sales orders (the row check asks an approved sales order, and 19 past status 1).
        r.push_back(table("CO_Relacionamento_PC_PV", "CO_Cadastro_Pedido_Compra"));
        // Purchase requisitions: the requisition window writes requisitions and their items
        // under its menu grant (the row checks of server/commands/Requisicao_Compra.cpp keep
        // each row to its requisitioner or approver and the statuses to the server), and
        // finalises and cancels items under it; the approver's three actions come in his own
        // name (approvers arrive by the pending-approvals button, without the menu grant).
        r.push_back(table("CO_Requisicao", "CO_Requisicao"));
        r.push_back(table("CO_Requisicao_Item", "CO_Requisicao"));
        r.push_back(command("SCO", "finalizar_co_requisicao", "CO_Requisicao"));
        r.push_back(command("SCO", "cancelar_co_requisicao_item", "CO_Requisicao"));
        r.push_back(ownUser("SCO", "aprovar_co_requisicao", "id_resp_aprovacao"));
        r.push_back(ownUser("SCO", "reprovar_co_requisicao", "id_resp_reprovacao"));
        r.push_back(ownUser("SCO", "devolver_co_requisicao", "id_resp_devolucao"));
        r.push_back(unwritten("CO_Cotacao_Requisicao"));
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
        r.push_back({RightRule::Target::Command, latin("SPR"), latin("retornar_arvore_op_processos"), RightRule::Need::ReadOnly, {},
                     QString()});
        // Receiving: the receipt window writes the header and its lines with behaviour 66 under its
        // menu item, and sends the lines, CFOPs, totals and deletion of a receipt the same way. The
        // apply's row checks keep the status, the user's stamps and what changes outside status 1
        // (server/commands/CO_Recebimento.cpp). The statuses, returned goods and lengths are
        // written by no window yet.
        r.push_back(table("CO_Recebimento", "CO_Recebimento", 66));
        r.push_back(table("CO_Recebimento_Item", "CO_Recebimento", 66));
        for (const char *comando : {"inserir_co_recebimento_item", "inserir_co_recebimento_item_nf_complementar",
                                    "atualizar_cfops_co_recebimento", "atualizar_totais_co_recebimento", "excluir_co_recebimento"})
            r.push_back(command("SCO", comando, "CO_Recebimento", 66));
        for (const char *lido : {"CO_Status_Recebimento", "CO_Recebimento_Retorno", "CO_Recebimento_Item_Compr"})
            r.push_back(unwritten(lido));
        // Tables of subsystems whose windows do not write them yet (the landed windows only read
        // them, or the server's commands write them): no client writes them until the register
        // that comes to write one gives it its own row (which then decides alone).
        for (const char *lido : {
                 "VX_EMail_Saida", "Address", "MessageDetails", "Recipient", "SendLog", "SendLogRecipient", // the mail outbox
                 "CA_Departamento", "CA_Tipo_Perfil", "AF_Departamento", "AF_Ativo_Fixo_Movimento",
                 "CT_Parametro", "CT_Ano", "CT_Ano_Mes", "CT_Lancamento",
                 "CO_Recebimento_Item_NF_Simbolica", "CO_Contrato",
                 "CO_Cotacao", "CO_Pedido",
                 "CO_Pedido", "CO_Pedido_Item",
                 "VD_Pedido_Item_Entrega", "VD_Pedido_Item_Comprimento",
                 "VD_Ficha_Tec_Cliente_Produto",
                 "PR_Ordem_Producao", "PR_Ordem_Producao_Processo",
                 "PR_Ordem_Separacao",
                 "FA_Nota_Fiscal_Item",
                 "PT_Entrada_Saida", "PT_Entrada_Saida_Item",
                 "FI_Solicitacao_Verba", "FI_Parametro", "FI_Banco"})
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
        // The quantity a resource produced in its last operation: asked by the shop floor (on-line
        // and off-line) and by the process events of a production order; the handler writes only
        // a resource of the session's company, and never over a quantity already recorded.
        r.push_back(commandAny("SPR", "atualizar_quantidade_produzida",
                               {menu("Processo_Fabricacao"), menu("PR_Apontamento_Producao_Offline"), menu("PR_Ordem_Producao")}));
        // The customer technical sheet: opened from its menu item, the sales order header, the
        // third-party register and the invoice (both with behaviour 11) and the loading item. Its
        // cutting-order flag needs behaviour 151, its supplier-lot flag 158, except a new sheet's "N".
        {
            const std::vector<Right> fichaCliente = {menu("VD_Ficha_Tecnica_Cliente"), menu("VD_Pedido_Venda"),
                                                     {latin("PG_Cadastro_Terceiros"), 11}, {latin("FA_Nota_Fiscal"), 11},
                                                     menu("FA_Carregamento")};
            r.push_back(tableAny("VD_Ficha_Tecnica_Cliente", fichaCliente));
            for (const auto &[coluna, comportamento] : {std::pair{"Exigir_Ordem_Corte_Mat_Terceiros", 151},
                                                        std::pair{"Numero_Lote_Fornecedor_EtiqFinal", 158}})
                r.push_back({RightRule::Target::Table, QString(), latin("VD_Ficha_Tecnica_Cliente"), RightRule::Need::Grant,
                             {behaviour(comportamento)}, QString(), latin(coluna), latin("N")});
        }
        // The purchase order workflow: the buyer finalises from the order window; approving and
        // rejecting need behaviour 153, an approval in the session user's own name (the handlers
        // ask the order's approver, or for a rejection the board responsible). The extra
        // recipients of the board's approval mail have no register yet.
        r.push_back(command("SCO", "finalizar_co_pedido", "CO_Cadastro_Pedido_Compra"));
        r.push_back(command("SCO", "aprovar_co_pedido", "CO_Cadastro_Pedido_Compra", 153));
        r.push_back(ownUser("SCO", "aprovar_co_pedido", "id_responsavel_aquisicao"));
        r.push_back(command("SCO", "reprovar_co_pedido", "CO_Cadastro_Pedido_Compra", 153));
        r.push_back(unwritten("CO_Destinatario_Aprovacao_Pedido"));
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
            r.push_back(commandAny("SPR", subproduto, {menu("PR_Ordem_Producao"), menu("Processo_Fabricacao"),
                                                       menu("PR_Apontamento_Producao_Offline")}));
        r.push_back(ownUser("SPR", "inserir_subproduto_op", "id_responsavel"));
        // The production resources and their sub-registers: behaviour 62 of the register. The
        // on-line reporting of a resource needs behaviour 13300, except a new resource's "N".
        for (const char *recurso : {"PR_Recurso", "PR_Recurso_Espessura", "PR_Recurso_Calendario", "PR_Recurso_Tipo_Produto"})
            r.push_back(table(recurso, "PR_Recurso", 62));
        r.push_back({RightRule::Target::Table, QString(), latin("PR_Recurso"), RightRule::Need::Grant, {behaviour(13300)}, QString(),
                     latin("Producao_On_Line"), latin("N")});
        r.push_back(table("PR_Parametro", "PR_Parametro"));
        // Separation order items and their lengths: planners (23) include and change them, the
        // warehouse (24) separates them; the apply's row checks keep deletes to the order's
        // includer with 23 and the statuses to the commands (server/commands/
        // Ordem_Separacao_Item.cpp). The cancellation of an item (50) in the session user's name;
        // the withdrawal of a given-up generated lot by a planner.
        {
            const std::vector<Right> itemOS = {{latin("PR_Ordem_Separacao"), 23}, {latin("PR_Ordem_Separacao"), 24}};
            r.push_back(tableAny("PR_Ordem_Separacao_Item", itemOS));
            r.push_back(tableAny("PR_Ordem_Separacao_Item_Compr", itemOS));
            r.push_back(commandAny("SPR", "inserir_pr_ordem_separacao_item_compr", itemOS));
            r.push_back(commandAny("SPR", "excluir_pr_ordem_separacao_item_compr", itemOS));
            r.push_back(command("SPR", "cancelar_pr_ordem_separacao_item", "PR_Ordem_Separacao", 50));
            r.push_back(ownUser("SPR", "cancelar_pr_ordem_separacao_item", "id_resp_cancelamento"));
            r.push_back(commandAny("SCE", "delete_ce_lote_producao", {{latin("PR_Ordem_Separacao"), 23}, {latin("PR_Ordem_Producao"), 170}}));
        }
        // Invoice generation from the invoice window: the pending loadings and requests and the
        // two insertions, for holders of the invoice window with behaviour 2 (the handlers work
        // in the session's company and stamp the session's user as issuer).
        for (const auto &[modulo, comando] : {std::pair{"SVD", "retornar_itens_pv_nota_fiscal"}, std::pair{"SFA", "retornar_itens_fa_solicitacao_nf"},
                                              std::pair{"SFA", "inserir_nota_fiscal"}, std::pair{"SFA", "inserir_nota_fiscal_solnf"}})
            r.push_back(command(modulo, comando, "FA_Nota_Fiscal", 2));
        r.push_back(ownUser("SFA", "inserir_nota_fiscal", "id_resp_emissao_nf"));
        r.push_back(ownUser("SFA", "inserir_nota_fiscal_solnf", "id_resp_emissao_nf"));
        r.push_back(never("FA_Status_Solicitacao_NF"));
        // Cutting plans: the plans window includes, alters and deletes with behaviour 170; a plan
        // of a process under a processing purchase order also needs 49 or 168 (the apply's row
        // check in server/commands/Producao_Processo.cpp, which also renumbers a taken plan).
        r.push_back(table("PR_Ordem_Producao_Proc_Item", "PR_Ordem_Producao", 170));
        // The pending-expeditions list marks an order's floor sheet as issued with behaviour 87,
        // the right to print expedition orders.
        r.push_back(commandAny("SPR", "alterar_ordem_de_expedicao_emitida", {behaviour(87)}));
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
        // Purchase order items: the item window writes them under the order menu (the row check
        // of server/commands/Pedido_Compra_Item.cpp keeps the order's and the item's states and
        // the columns the server writes); liquidating or cancelling a pending item needs 18 or 37
        // and reopening a liquidated one 39 or 117, the handler asking the one of the order's type.
        {
            const char *menu = "CO_Cadastro_Pedido_Compra";
            r.push_back(table("CO_Pedido_Item", menu));
            for (const char *comando : {"liquidar_item_co_pedido", "cancelar_item_co_pedido"})
                r.push_back(commandAny("SCO", comando, {{latin(menu), 18}, {latin(menu), 37}}));
            r.push_back(commandAny("SCO", "alterar_co_pedido_item_liquidado", {{latin(menu), 39}, {latin(menu), 117}}));
        }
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
        // Invoice items, their lengths (deleted only) and their import data: the item window with
        // the invoice's change right (52); the apply's row checks keep them to invoices in status 1
        // or 7 (server/commands/Nota_Fiscal_Item.cpp). A deleted item's volumes and packing weight
        // are recomputed by the command.
        for (const char *item : {"FA_Nota_Fiscal_Item", "FA_Nota_Fiscal_Item_Comprimento", "FA_Nota_Fiscal_Dados_Importacao"})
            r.push_back(table(item, "FA_Nota_Fiscal", 52));
        r.push_back(command("SFA", "atualizar_especie_e_volumes_transportados_e_peso_total_embalagem_nf", "FA_Nota_Fiscal", 52));
        // Purchase quotations: the quotation window writes the header under its menu grant (the
        // apply's row check in server/commands/Cotacao_Compra.cpp keeps each quotation to its
        // creator and approver and the status and approval date to the server), finalises and
        // adds or removes suppliers under it. The approver's actions come in his own name, or
        // for the renegotiation and the order generation from any session, the handlers asking
        // for the quotation's approver (or creator). The statuses are reference data.
        r.push_back(table("CO_Cotacao", "CO_Cotacao_Compra"));
        r.push_back(command("SCO", "finalizar_co_cotacao", "CO_Cotacao_Compra"));
        r.push_back(command("SCO", "inserir_cotacao_item_terceiro", "CO_Cotacao_Compra"));
        r.push_back(command("SCO", "excluir_fornecedor_co_cotacao", "CO_Cotacao_Compra"));
        r.push_back(ownUser("SCO", "aprovar_co_cotacao", "id_resp_aprovacao"));
        r.push_back(ownUser("SCO", "reprovar_co_cotacao", "id_resp_reprovacao"));
        r.push_back(anySession("SCO", "renegociar_co_cotacao"));
        r.push_back(anySession("SCO", "gerar_pedido_de_compra_material_improdutivo"));
        r.push_back(unwritten("CO_Status_Cotacao_Item"));
        // The end and the moves of a delivery date from the order item window: liquidation (59)
        // and cancellation (58) in the session user's name (the handlers list what still hangs
        // on the date), the date for delivery of an approved order's confirmed date (75, in the
        // session user's name) and the situation text of a date (55).
        r.push_back(command("SVD", "liquidar_data_entrega", "VD_Pedido_Venda", 59));
        r.push_back(ownUser("SVD", "liquidar_data_entrega", "id_resp_liquidacao"));
        r.push_back(command("SVD", "cancelar_data_entrega", "VD_Pedido_Venda", 58));
        r.push_back(ownUser("SVD", "cancelar_data_entrega", "id_resp_cancelamento"));
        r.push_back(command("SPR", "alterar_data_para_entrega_em_ordem_de_expedicao", "VD_Pedido_Venda", 75));
        r.push_back(ownUser("SPR", "alterar_data_para_entrega_em_ordem_de_expedicao", "id_resp_modif_data_para_entrega"));
        // The situation of a date also from the list of deliveries without a confirmed date.
        r.push_back(commandAny("SPR", "posicionar_entrega_item_pv",
                               {{latin("VD_Pedido_Venda"), 55}, {latin("PR_Posicao_de_Pedidos_Entrega_Nao_Confirmada"), 55},
                                {latin("Agrupamento_de_Producao"), 55}}));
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
        {
            const std::vector<Right> itemOS = {{latin("PR_Ordem_Separacao"), 23}, {latin("PR_Ordem_Separacao"), 24}};
            r.push_back(commandAny("SCE", "criar_registro_na_tabela_ce_lote_saldo", itemOS));
            std::vector<Right> loteFilho = itemOS;
            loteFilho.push_back({latin("PR_Ordem_Producao"), 170});
            r.push_back(commandAny("SCE", "update_ce_lote_producao", loteFilho));
            // A production order's destination sends no user when it updates its lot; the handler
            // stamps the session's user on either form.
            r.push_back(ownUser("SCE", "update_ce_lote_producao", "id_resp_entrada_lote", 170));
            r.push_back(commandAny("SCQ", "criar_certificados_pendentes_os", itemOS));
            r.push_back(command("SPR", "efetuar_troca_lote_lcg_na_ordem_de_separacao", "PR_Ordem_Separacao", 136));
            r.push_back(ownUser("SPR", "efetuar_troca_lote_lcg_na_ordem_de_separacao", "id_responsavel_desativacao_reserva"));
        }
        // The invoice rows of a gate entry are written under the gate window's menu item (the
        // row check of server/commands/Portaria.cpp keeps linked rows); a divergence is cleared
        // or restored under the divergence query's item, in the session user's name.
        r.push_back(table("PT_Entrada_Saida_Item", "PT_Entrada_Saida"));
        r.push_back(command("SPT", "eliminar_divergencia_pt_entrada_saida", "PT_Entrada_Saida_Divergencias"));
        r.push_back(ownUser("SPT", "eliminar_divergencia_pt_entrada_saida", "id_resp_eliminacao_divergencia"));
        // The invoicing registers: the billing statuses and the company's invoicing parameters,
        // each under its menu item.
        r.push_back(table("FA_Status_Faturamento", "FA_Status_Nota_Fiscal"));
        r.push_back(table("FA_Parametro", "FA_Parametro"));
        // The gatehouse logs: the gate control records and their items, the visits and the
        // weighing cards, each under its menu item; the entry time of the trucks that entered
        // is written by the server's own statement under the gate control's item.
        r.push_back(table("PT_Controle_Portao", "PT_Controle_Portao"));
        r.push_back(table("PT_Controle_Portao_Item", "PT_Controle_Portao"));
        r.push_back(command("SPT", "atualizar_data_entrada_pt_entrada_saida", "PT_Controle_Portao"));
        r.push_back(table("PT_Visita", "PT_Visita"));
        r.push_back(table("PT_Cartao_Entrada_Saida", "PT_Cartao_ES"));
        // The confirmation of a production order's destination: the child lot (its
        // "update_ce_lote_producao" also needs 170 in the handler, so a separation planner cannot
        // make one) and withdrawal, the split into bale-sized destinations, the warehouse of
        // later processes, the lengths, the tolerances and the pending certificates, all with the
        // destinations window's behaviour 170.
        for (const auto &[modulo, comando] : {std::pair{"SPR", "criacao_automatica_de_destinos_ordem_de_producao"},
                                              std::pair{"SPR", "atualizar_almoxarifado_processos_filhos_op_processo"},
                                              std::pair{"SPR", "inserir_op_producao_proc_item_compr"},
                                              std::pair{"SPR", "atualizar_tolerancias_destinos_op"},
                                              std::pair{"SCQ", "criar_certificados_pendentes_op"}})
            r.push_back(command(modulo, comando, "PR_Ordem_Producao", 170));
        // Quotation items, the suppliers' prices and the requisition items they serve: the item
        // and price windows write under the quotation's menu grant (the row checks of
        // server/commands/Cotacao_Itens.cpp keep them to the quotation's creator, approver and
        // purchasing officer, and statuses, price rows and approvals to the server); items are
        // cancelled and deleted, and assignments added and removed, by command under it.
        r.push_back(table("CO_Cotacao_Item", "CO_Cotacao_Compra"));
        r.push_back(table("CO_Cotacao_Item_Terceiro", "CO_Cotacao_Compra"));
        for (const char *comando : {"excluir_cotacao_item_terceiro", "cancelar_co_cotacao_item", "inserir_co_cotacao_requisicao",
                                    "excluir_co_cotacao_requisicao"})
            r.push_back(command("SCO", comando, "CO_Cotacao_Compra"));
        // The shop floor's process work: the weights and counts of the destinations, the raw
        // material loaded, the finish at the machine and the cutting machine's return file, from
        // the machine load on-line or off-line (the handlers keep to the session's company).
        for (const char *comando : {"atualizar_dados_processo_de_fabricacao", "finalizar_pr_prod_ordem_producao_processo",
                                    "retorno_ordem_de_producao_e_processo"})
            r.push_back(commandAny("SPR", comando, {menu("Processo_Fabricacao"), menu("PR_Apontamento_Producao_Offline")}));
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
        r.push_back(unwritten("CO_Recebimento_Vinculo_Frete"));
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
        // Machine load: the priority of a process with behaviour 30; the items-and-destinations
        // and pending-processes trees change nothing.
        r.push_back(command("SPR", "alterar_prioridade_ordem_producao_processo", "Carga_de_Maquina", 30));
        for (const char *arvore : {"retornar_itens_destinos_processo_em_carga_maquina", "retornar_processos_pendentes_fabricacao"})
            r.push_back({RightRule::Target::Command, latin("SPR"), latin(arvore), RightRule::Need::ReadOnly, {}, QString()});
        // The items of an invoice request under the request's menu item; the apply's row check
        // (server/commands/Solicitacao_NF.cpp) keeps them to a request its user may change, never
        // a re-entry one, each fixed asset once per request. The fixed assets are read only.
        r.push_back(table("FA_Solicitacao_NF_Item", "FA_Solicitacao_NF"));
        r.push_back(unwritten("AF_Ativo_Fixo"));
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
        // Invoice prints: the printed status after a print, under the invoice window's menu item
        // (the handler asks behaviour 2 or 110 of the session's user and moves only 2 to 3); the
        // returned-goods packing list reads only.
        r.push_back(command("SFA", "alterar_status_fa_nota_fiscal", "FA_Nota_Fiscal"));
        r.push_back({RightRule::Target::Command, latin("SFA"), latin("retornar_romaneiro_de_retorno_de_mercadoria"), RightRule::Need::ReadOnly, {},
                     QString()});
        // The processing-return request of a finalisation: behaviour 2, as the finalisation
        // (server/commands/Finalizacao_Nota_Fiscal.cpp writes the request and its items).
        r.push_back(command("SFA", "inserir_solicitacao_de_nf_de_retorno_beneficiamento", "FA_Nota_Fiscal", 2));
        // The purchasing code registers, each under its menu item; a code in use is not deleted
        // (the schema's declared references).
        for (const char *cadastro : {"CO_Tipo_Pedido", "CO_Status_Pedido", "CO_Status_Pedido_Item", "CO_Status_Requisicao",
                                     "CO_Status_Requisicao_Item", "CO_Status_Cotacao"})
            r.push_back(table(cadastro, cadastro));
        // A pending requisition item made a quotation item, from the quotation window.
        r.push_back(command("SCO", "inserir_co_cotacao_item", "CO_Cotacao_Compra"));
        for (const auto &[module, name] : ReadOnlyCommands)
            r.push_back({RightRule::Target::Command, latin(module), latin(name), RightRule::Need::ReadOnly, {}, QString()});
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
        return r;
    }();
    return rules;
}

const std::vector<CrossCompanyRule> &crossCompanyRules()
{
    static const std::vector<CrossCompanyRule> rules = [] {
        using T = RightRule::Target;
        std::vector<CrossCompanyRule> r;
        const auto tabela = [&](const char *name, bool own, const char *reason) {
            r.push_back({T::Table, QString(), latin(name), own, latin(reason)});
        };
        const auto comando = [&](const char *module, const char *name, bool own, const char *reason) {
            r.push_back({T::Command, latin(module), latin(name), own, latin(reason)});
        };
        // The company register: each row is a company; the register keeps every one.
        tabela("PG_Empresa", true, "the company register keeps every company");
        // Who enters which company: the companies-users register lists every company, and a new
        // company gets its first users through it.
        tabela("CA_Entidade_Empresa", true, "the companies-users register grants entry into any company");
        // The users register assigns representatives, product groups and subgroups of every
        // company, and copies a user's menus and behaviours in the companies chosen.
        for (const char *vinculo : {"Representante", "Grupo_Produto", "SubGrupo_Produto"}) {
            const QByteArray nome = QByteArray("CA_Entidade_Empresa_") + vinculo;
            tabela(nome.constData(), false, "assignments of any company, with the register's rights there");
            comando("Geral", ("update_" + nome.toLower()).constData(), false, "assignments of any company, with the register's rights there");
        }
        comando("Geral", "copiar_direitos", false, "copies rights in the companies chosen, with the register's rights in each");
        // Holidays are one register for every company; each company's flag is set from it.
        comando("Geral", "update_pg_feriado_empresa", false, "sets a holiday's flag in any available company, with the register's right there");
        // A third party or representative saved in a branch is copied to the group's other
        // branches (the copy finds its record there by the CNPJ/CPF, or by its origin).
        comando("Geral", "atualizar_terceiro_nas_outras_filiais", true, "copies the session company's third party to the group's other branches");
        comando("Geral", "atualizar_representante_nas_outras_filiais", true,
                "copies the session company's representative to the group's other branches");
        // A credit analysis belongs to the CNPJ root: its final approval sets the limits and
        // lifts the blocks of the root's records in every company.
        comando("Geral", "aprov_repr_canc_analise_credito", true, "the final approval writes the limits of the CNPJ root's records in every company");
        // The chart of accounts is spread from one company to the others.
        comando("SCT", "incluir_conta_contabil_em_todas_empresas", false, "adds the account to every company holding the chart's rights there");
        comando("SCT", "atualizar_plano_de_contas_nas_empresas_do_grupo", false,
                "updates the account in the group's companies holding the chart's rights there");
        return r;
    }();
    return rules;
}

const std::vector<CompanyParent> &companyParents()
{
    static const std::vector<CompanyParent> parents = [] {
        const auto of = [](const char *table, QStringList columns, const char *parent) {
            return CompanyParent{latin(table), columns, latin(parent), columns};
        };
        const QStringList terceiro = {QStringLiteral("ID_Terceiro")}, transportadora = {QStringLiteral("ID_Transportadora")},
                          notaFiscal = {QStringLiteral("ID_Serie"), QStringLiteral("ID_Nota_Fiscal")},
                          recurso = {QStringLiteral("ID_Recurso")};
        return std::vector<CompanyParent>{
            of("PG_Terceiro_Cobranca", terceiro, "PG_Terceiro"),
            of("PG_Terceiro_Entrega", terceiro, "PG_Terceiro"),
            of("PG_Terceiro_Representante", terceiro, "PG_Terceiro"),
            of("VD_Ficha_Tec_Cliente_Custo_MP", terceiro, "PG_Terceiro"),
            of("PG_Transportadora_Valor_Frete", transportadora, "PG_Transportadora"),
            of("PG_Transportadora_Valor_Frete_Terceiro", transportadora, "PG_Transportadora"),
            of("FA_Nota_Fiscal_Texto", notaFiscal, "FA_Nota_Fiscal"),
            of("FA_Nota_Fiscal_Retorno", notaFiscal, "FA_Nota_Fiscal"),
            of("FA_Nota_Fiscal_Carta_Correcao", notaFiscal, "FA_Nota_Fiscal"),
            of("CQ_Qualidade_Material_SubGrupo", {QStringLiteral("ID_Qualidade_Material_Grupo")}, "CQ_Qualidade_Material_Grupo"),
            of("PR_Ordem_Producao_Processo_Inspecao", {QStringLiteral("ID_Ordem_Producao")}, "PR_Ordem_Producao"),
            of("PR_Ordem_Producao_Receb_Item", {QStringLiteral("ID_Ordem_Producao_Receb")}, "PR_Ordem_Producao_Receb"),
            of("PR_Recurso_Calendario", recurso, "PR_Recurso"),
            of("PR_Recurso_Evento", recurso, "PR_Recurso"),
            of("VD_Pedido_Item_Entrega", {QStringLiteral("ID_Pedido_Venda")}, "VD_Pedido"),
        };
    }();
    return parents;
}

const std::vector<ProtectedColumn> &protectedColumns()
{
    static const std::vector<ProtectedColumn> columns = {
        {QStringLiteral("CA_Parametro"), QStringLiteral("EXE_Cliente_SHA256")},
        {QStringLiteral("CA_Parametro"), QStringLiteral("EXE_Cliente_Versao_Atual")},
        {QStringLiteral("CA_Parametro"), QStringLiteral("EXE_Atualizador_SHA256")},
        {QStringLiteral("CA_Parametro"), QStringLiteral("EXE_Atualizador_Versao_Atual")},
    };
    return columns;
}

const std::vector<SecretColumnRule> &secretColumns()
{
    static const std::vector<SecretColumnRule> columns = {
        // The executables' FTP account: the updater's and the client's refresh reads.
        {QStringLiteral("CA_Parametro"), QStringLiteral("EXE_Cliente_FTP_Senha"),
         {QStringLiteral("Select EXE_Cliente_FTP_Endereco, EXE_Cliente_FTP_Usuario, EXE_Cliente_FTP_Senha, EXE_Cliente_FTP_Porta From CA_Parametro"),
          QStringLiteral("Select EXE_Cliente_FTP_Usuario, EXE_Cliente_FTP_Senha, EXE_Cliente_FTP_Endereco, EXE_Cliente_FTP_Porta From CA_Parametro")}},
        // The credit-analysis attachments' FTP account.
        {QStringLiteral("CA_Parametro"), QStringLiteral("Arquivos_Credito_FTP_Senha"),
         {QStringLiteral("Select Arquivos_Credito_FTP_Usuario, Arquivos_Credito_FTP_Senha, Arquivos_Credito_FTP_Endereco, "
                         "Arquivos_Credito_FTP_Porta From CA_Parametro")}},
        // The company's outgoing mail account: only the mail host reads it, never a client.
        {QStringLiteral("PG_Parametro"), QStringLiteral("SMTP_Password"), {}},
    };
    return columns;
}

const std::vector<RestrictedColumnRule> &restrictedColumns()
{
    static const std::vector<RestrictedColumnRule> columns = {
        // The credit analysis' note "Para Diretoria:", shown to credit analysts (166) and to
        // the readers of restricted data (167) only.
        {QStringLiteral("PG_Terceiro_Credito"), QStringLiteral("Obs_Restrita_Analise_Credito"), {166, 167}},
    };
    return columns;
}

} // namespace vx::server

// ---- Reads ------------------------------------------------------------------------------
// Who may read each table, and which of its rows (docs/rights.md, "Reads"). Code and lookup
// tables are read by every session; the business tables by the holders of the menus whose
// windows show them, each menu held through any of its items, since the windows of one menu
// open one another and show the documents of the others (an order its invoices, lots and
// production). A business table with a company keeps its rows to the companies the user may
// enter; the cross-company reads the windows make are named on their tables.

namespace vx::server {

namespace {

Right area(const char *submenu) { return {latin(submenu), 0, true}; }

ReadRule anyone(const char *name) { return {latin(name), RightRule::Need::AnySession, {}, {}, {}, {}, 0, {}}; }

ReadRule readers(const char *name, std::vector<Right> anyOf) { return {latin(name), RightRule::Need::Grant, std::move(anyOf), {}, {}, {}, 0, {}}; }

// Rows belonging to the company of their row in `parent`, found by `key`.
ReadRule child(const char *name, std::vector<Right> anyOf, const char *parent, QStringList key)
{
    ReadRule r = readers(name, std::move(anyOf));
    r.companyTable = latin(parent);
    r.companyKey = std::move(key);
    return r;
}

// Rows of other companies the table's windows show in the session's company.
ReadRule paired(ReadRule rule, int partners)
{
    rule.partners = partners;
    return rule;
}

// The readers read the rows of their companies; every session the rows `ownRows` names it in
// (`:usuario` stands for the session's user).
ReadRule own(const char *name, std::vector<Right> anyOf, const char *ownRows)
{
    ReadRule r = readers(name, std::move(anyOf));
    r.need = RightRule::Need::OwnUser;
    r.ownRows = QString::fromUtf8(ownRows);
    return r;
}

} // namespace

const std::vector<ReadRule> &readRules()
{
    static const std::vector<ReadRule> rules = [] {
        // The company's operations: stock, purchasing, production, quality, invoicing, sales,
        // the gate, and the third parties, exchanges, transport and management windows.
        const std::vector<Right> operations = {area("CE"), area("CO"), area("PR"), area("CQ"), area("FA"), area("VD"), area("PT"),
                                               area("PG_Terceiros"), area("PG_Ctrl_Trocas"), area("ransporte1"), area("Gerencial1")};
        auto with = [](std::vector<Right> base, std::initializer_list<Right> more) {
            base.insert(base.end(), more.begin(), more.end());
            return base;
        };
        // Every menu of the main menu: the names of users show in every area.
        const std::vector<Right> everyArea = {area("PG"), area("CE"), area("CO"), area("PR"), area("CQ"), area("FA"), area("VD"),
                                              area("PT"), area("FI"), area("Livros_Fiscais"), area("Contabilidade"), area("Custos1"),
                                              area("AtivoFixo1")};
        const std::vector<Right> access = {area("PG_Controle_Acesso")};
        // Credit: the third-party register and its analyses, the sales order's credit approval,
        // finance, and the analysts and approvers of the stages (165 triage, 166 analysis, 167
        // the readers of restricted notes).
        const std::vector<Right> credit = {area("PG_Terceiros"), area("VD"), area("FI"), behaviour(165), behaviour(166), behaviour(167)};
        const char *const creditOwn = "ID_Resp_Inclusao = :usuario Or ID_Resp_Aprov_Gerencia = :usuario Or ID_Resp_Aprov_Triagem = :usuario "
                                        "Or ID_Resp_Analise_Credito = :usuario Or ID_Resp_Aprov_Final = :usuario Or (ID_Status_Terceiro_Credito = 8 "
                                        "And Exists (Select 1 From FI_Parametro F Where F.ID_Resp_Aprov_Final_AC = :usuario))";
        std::vector<ReadRule> r = {
            // Users and their rights. Every session reads its own rows (the login reads them);
            // the administrators' addresses the login writes to when a workstation is refused.
            own("CA_Entidade", everyArea, "ID_Entidade = :usuario"),
            own("CA_Entidade_Comportamento", with(operations, {area("PG_Controle_Acesso")}), "ID_Entidade = :usuario"),
            own("CA_Modulo_Menu_Entidade", with(access, {area("CE")}), "ID_Entidade = :usuario"),
            // Which users enter which company: the pickers of users of a company in every area.
            own("CA_Entidade_Empresa", everyArea, "ID_Entidade = :usuario"),
            own("CA_Entidade_Empresa_Representante", with(operations, {area("PG_Controle_Acesso")}), "ID_Entidade = :usuario"),
            own("CA_Entidade_Empresa_Grupo_Produto", with(operations, {area("PG_Controle_Acesso")}), "ID_Entidade = :usuario"),
            own("CA_Entidade_Empresa_SubGrupo_Produto", with(operations, {area("PG_Controle_Acesso")}), "ID_Entidade = :usuario"),
            // Workstations: the login reads the session user's grants and the workstation's own row.
            own("CA_Entidade_Equipamento", access, "ID_Entidade = :usuario"),
            own("CA_Entidade_Equipamento_Log", access, "ID_Entidade = :usuario"),
            anyone("CA_Equipamento"),
            anyone("CA_Comportamento"), anyone("CA_Menu"), anyone("CA_Grupo_Entidade"), anyone("CA_Nivel_Hierarquico"),
            anyone("CA_Departamento"), anyone("CA_Tipo_Perfil"), anyone("AF_Departamento"),
            // The system's parameters: the version checks read them before any login; their
            // secret columns are masked (below).
            anyone("CA_Parametro"),
            // Companies, geography, taxation, the general registers and the parameters of each module.
            anyone("PG_Empresa"), anyone("PG_Empresa_Grupo"), anyone("PG_Pais"), anyone("PG_Estado"), anyone("PG_Municipio"),
            anyone("PG_Feriado"), anyone("PG_Feriado_Empresa"), anyone("PG_Parametro"),
            anyone("PG_Tipo_Tributacao"), anyone("PG_IPI_CST_Grupo"), anyone("PG_IPI_CST"), anyone("PG_IPI_Enquadramento_Legal"),
            anyone("PG_ICMS_CST"), anyone("PG_PIS_COFINS_CST_Grupo"), anyone("PG_PIS_COFINS_CST"), anyone("PG_Situacao_Tributaria"),
            anyone("PG_ICMS_Est_Orig_Est_Dest"), anyone("PG_Classificacao_Fiscal"), anyone("PG_Classificacao_Fiscal_Grupo_Produto"),
            anyone("PG_Prefixo_CFOP"), anyone("PG_Entrada_Saida"), anyone("PG_Entrada_Saida_Prefixo_CFOP"), anyone("PG_Especie"),
            anyone("PG_Serie"), anyone("PG_Destino_Venda"), anyone("PG_Origem_Compra"),
            anyone("PG_Centro_Custo_Grupo"), anyone("PG_Centro_Custo"), anyone("PG_Despesa"), anyone("PG_Tipo_Almoxarifado"),
            anyone("PG_Almoxarifado"), anyone("PG_Unidade"), anyone("PG_Embalagem"), anyone("PG_Condicao_Pagamento"),
            anyone("PG_Condicao_Pagamento_Item"),
            anyone("PG_Representante"), anyone("PG_Representante_Grupo"), anyone("PG_Comprador_Grupo"), anyone("PG_Comprador"),
            anyone("PG_Segmento_Mercado"), anyone("PG_Status_Terceiro_Credito"), anyone("PG_Tipo_Anexo_Credito"),
            anyone("PG_Tipo_Terceiro"), anyone("PG_Status_Troca"),
            anyone("PG_Transportadora"), anyone("PG_Caminhao"), anyone("PG_Tipo_Caminhao"), anyone("PG_Tipo_Transporte"),
            anyone("PG_Tipo_Operacao_Transporte"), anyone("PG_Tipo_Cobranca_Transporte"), anyone("PG_Responsavel_Frete"),
            anyone("PG_Horario_Entrega"), anyone("PG_Tipo_Descarga"), anyone("PG_Tipo_Distribuicao"),
            anyone("FI_Banco"), anyone("FI_Parametro"), anyone("CT_Parametro"), anyone("CT_Ano"), anyone("CT_Ano_Mes"),
            anyone("CT_Plano_Conta"), anyone("CT_Plano_Conta_Grupo"),
            // Products, their classification and the stock codes.
            anyone("CE_Grupo_Produto"), anyone("CE_SubGrupo_Produto"), anyone("CE_Tipo_Produto"), anyone("CE_Produto"),
            anyone("CE_Localizacao"), anyone("CE_Tipo_Movimento"), anyone("CE_Status_Pareto"), anyone("CE_Status_Pareto_Potencial"),
            anyone("CE_Tipo_Documento"), anyone("CE_Tipo_Lote"), anyone("CE_Lote_Serie"), anyone("CE_Tipo_Caracteristica_Lote"),
            anyone("CE_Tipo_Protetivo"), anyone("CE_Conversao_Unidade"), anyone("CE_Status_Solicitacao_Movto_Estoque"),
            anyone("CE_Status_Solicitacao_Transf_Almoxarifado"),
            // Qualities, tolerances and the quality codes.
            anyone("CQ_Qualidade_Material_Grupo"), anyone("CQ_Qualidade_Material_SubGrupo"), anyone("CQ_Qualidade_Material_SubGrupo_Material"),
            anyone("CQ_Qualidade_Material"), anyone("CQ_Tipo_Resistencia"), anyone("CQ_Status_Inspecao"), anyone("CQ_Tipo_Inspecao"),
            anyone("CQ_Tipo_Tolerancia"), anyone("CQ_Tipo_Revestimento"), anyone("CQ_Tipo_Acabamento"), anyone("CQ_Grau_Estampagem"),
            anyone("CQ_Tolerancia"), anyone("CQ_SkipLote"), anyone("CQ_Parametro"), anyone("CQ_Status_Certificado"),
            // The codes of purchasing, production, invoicing, sales and the gate.
            anyone("CO_Parametro"), anyone("CO_Tipo_Pedido"), anyone("CO_Status_Pedido"), anyone("CO_Status_Pedido_Item"),
            anyone("CO_Status_Requisicao"), anyone("CO_Status_Requisicao_Item"), anyone("CO_Status_Cotacao"), anyone("CO_Status_Cotacao_Item"),
            anyone("CO_Status_Recebimento"),
            anyone("PR_Parametro"), anyone("PR_Recurso"), anyone("PR_Recurso_Calendario"), anyone("PR_Recurso_Espessura"),
            anyone("PR_Recurso_Tipo_Produto"), anyone("PR_Sensor"), anyone("PR_Status_Ordem_Producao"), anyone("PR_Status_Processo"),
            anyone("PR_Tipo_Processo"), anyone("PR_Tipo_Destino"), anyone("PR_Tipo_Evento"), anyone("PR_Status_Ordem_Producao_Receb"),
            anyone("PR_Status_Ordem_Separacao"), anyone("PR_Status_Ordem_Separacao_Item"), anyone("PR_Status_Expedicao"),
            anyone("FA_Parametro"), anyone("FA_Texto_Padrao"), anyone("FA_Linha_Cabecalho_Filial"), anyone("FA_Status_Faturamento"),
            anyone("FA_Status_Solicitacao_NF"), anyone("FA_Status_Carregamento"), anyone("FA_Status_Carregamento_Item"),
            anyone("FA_Status_Nota_Fiscal_Inutilizacao"), anyone("FA_Status_Carta_Correcao"),
            anyone("VD_Parametro"), anyone("VD_Tipo_Pedido"), anyone("VD_Status_Pedido"), anyone("VD_Status_Pedido_Item"),
            anyone("VD_Status_Pedido_Item_Entrega"), anyone("VD_Motivo_Cancelamento"), anyone("VD_Status_Cotacao"),
            anyone("VD_Status_Contato"), anyone("VD_Status_Ficha_Tec_Cliente_Produto"), anyone("PT_Status_Entrada_Saida"),

            // Third parties (their credit limits among them) and what hangs on them. The searches
            // of third parties and of sales contacts also list those of the companies paired with
            // the session's company (their PG_Parametro.ID_Empresa_51 names it).
            paired(readers("PG_Terceiro", with(operations, {area("PG_Controle_Acesso"), area("PG_Cadastros_Gerais"), behaviour(165), behaviour(166)})),
                   ReadRule::PairedWithSession),
            child("PG_Terceiro_Cobranca", operations, "PG_Terceiro", {latin("ID_Terceiro")}),
            child("PG_Terceiro_Entrega", operations, "PG_Terceiro", {latin("ID_Terceiro")}),
            child("PG_Terceiro_Tipo", operations, "PG_Terceiro", {latin("ID_Terceiro")}),
            child("PG_Terceiro_Representante", with(operations, {area("PG_Cadastros_Gerais")}), "PG_Terceiro", {latin("ID_Terceiro")}),
            child("PG_Origem_Compra_Terceiro", operations, "PG_Terceiro", {latin("ID_Terceiro")}),
            readers("PG_Destino_Venda_Terceiro", operations),
            // Credit analyses belong to a CNPJ root, shared by the customer's records in every
            // company. Those who take part in an analysis read it from the pending approvals.
            own("PG_Terceiro_Credito", credit, creditOwn),
            readers("PG_Terceiro_Credito_Anexo", credit), readers("PG_Terceiro_Credito_InfComercial", credit),
            readers("PG_Terceiro_Historico_Financeiro", credit), readers("SnapShot_PG_Terceiro", credit),
            readers("PG_Terceiro_Banco_Bordero", credit),
            // Receivable titles: the third party's financial history, the credit analysis, the
            // invoice (instalments, cancellation) and finance.
            readers("FI_Titulo", {area("PG_Terceiros"), area("FA"), area("VD"), area("FI")}),
            readers("FI_Solicitacao_Verba", {area("FI")}),
            // Costs: freight tables, exchange cost tables, the quotation's pricing and the
            // raw-material costs of the technical sheet.
            readers("PG_Transportadora_Valor_Frete", {area("ransporte1"), area("PG_Terceiros")}),
            readers("PG_Transportadora_Valor_Frete_Terceiro", {area("ransporte1"), area("PG_Terceiros")}),
            readers("PG_Troca_Tabela_Custo", {area("PG_Ctrl_Trocas")}),
            readers("PG_Troca", operations), child("PG_Troca_Item", operations, "PG_Troca", {latin("ID_Troca")}),
            child("VD_Ficha_Tec_Cliente_Custo_MP", {area("VD"), area("FA"), area("Gerencial1")}, "PG_Terceiro", {latin("ID_Terceiro")}),
            // Accounting entries: the accounting menu, and the operations' checks of closed periods.
            readers("CT_Lancamento", with(operations, {area("Contabilidade")})),
            // Fixed assets: their register, and the invoices and requests that carry one.
            readers("AF_Ativo_Fixo", {area("AtivoFixo1"), area("FA")}),
            child("AF_Ativo_Fixo_Movimento", {area("AtivoFixo1"), area("FA")}, "AF_Ativo_Fixo", {latin("ID_Ativo_Fixo")}),
            // The mail outbox: the e-mail manager and the third-party register's addresses. The
            // outgoing mails themselves only the server reads.
            readers("Address", {menu("GerenciadordeEMails"), area("PG_Terceiros")}),
            readers("MessageDetails", {menu("GerenciadordeEMails")}), readers("Recipient", {menu("GerenciadordeEMails")}),
            readers("SendLog", {menu("GerenciadordeEMails")}), readers("SendLogRecipient", {menu("GerenciadordeEMails")}),
            {latin("VX_EMail_Saida"), RightRule::Need::Never, {}, {}, {}, {}, 0, {}},
        };
        // The documents of the operations.
        for (const char *documento : {
                 // stock
                 "CE_Lote_Comprimento", "CE_Lote_Reserva", "CE_Movimento_Lote", "CE_Movimento_Lote_Compr",
                 "CE_Movimento_Produto", "CE_Produto_Saldo", "SnapShot_CE_Lote", "CE_Inventario", "CE_Inventario_Saldo",
                 "CE_Inventario_Item", "CE_Inventario_Item_Nao_Encontrado", "CE_Inventario_Captura", "CE_Inventario_Manual",
                 "CE_Inventario_Manual_Item", "CE_Solicitacao_Movto_Estoque", "CE_Solicitacao_Transf_Almoxarifado",
                 "Vandrelux_DW.View_DW_Estoque_Atual",
                 // purchasing
                 "CO_Requisicao", "CO_Requisicao_Item", "CO_Cotacao", "CO_Cotacao_Item", "CO_Cotacao_Item_Terceiro",
                 "CO_Cotacao_Requisicao", "CO_Pedido", "CO_Pedido_Item", "CO_Contrato",
                 "CO_Destinatario_Aprovacao_Pedido",
                 // quality
                 "CQ_Inspecao", "CQ_Certificado", "CQ_Certificado_Pendente", "CQ_Certificado_Receb_Eletr",
                 // production, separation and expedition
                 "PR_Ordem_Producao", "PR_Ordem_Producao_Processo", "PR_Ordem_Producao_Proc_Item", "PR_Ordem_Producao_Proc_Item_Destino",
                 "PR_Ordem_Producao_Proc_Item_Destino_Compr", "PR_Ordem_Producao_Receb", "PR_Ordem_Producao_RecItem_Compr",
                 "PR_Ordem_Separacao", "PR_Ordem_Separacao_Item", "PR_Ordem_Separacao_Item_Compr", "PR_Expedicao", "PR_Sensor_Leitura",
                 // invoicing
                 "FA_Solicitacao_NF", "FA_Solicitacao_NF_Item", "FA_Carregamento", "FA_Carregamento_Item", "FA_Carregamento_Item_Compr",
                 "FA_Nota_Fiscal_Item_Comprimento", "FA_Nota_Fiscal_Inutilizacao",
                 // sales
                 "VD_Cotacao", "VD_Pedido", "VD_Pedido_Item", "VD_Pedido_Item_Comprimento", "VD_Pedido_Item_Entrega_Reserva",
                 "SnapShot_VD_Pedido_Item", "SnapShot_VD_Pedido_Item_Entrega", "VD_Ficha_Tecnica_Cliente", "VD_Ficha_Tec_Cliente_Produto",
                 // the gate
                 "PT_Entrada_Saida", "PT_Entrada_Saida_Item"})
            r.push_back(readers(documento, operations));
        r.push_back(paired(readers("VD_Contato", operations), ReadRule::PairedWithSession));
        // Lots and their balances: an invoice or receipt item takes its stock from the company
        // paired with the document's (whose ID_Empresa_51 names it), and the invoice finalisation
        // of the fiscal companies looks the balances up in the company whose stock they invoice.
        r.push_back(paired(readers("CE_Lote", operations), ReadRule::PairedWithSession));
        r.push_back(paired(readers("CE_Lote_Saldo", operations), ReadRule::PairedWithSession | ReadRule::StockCompany));
        r.push_back(child("CE_Inventario_Sobras_Manuais", operations, "CE_Inventario", {latin("ID_Inventario")}));
        // Goods receipts: the receipt search also finds those of the session company's partner,
        // where the lines of some purchase orders are booked.
        r.push_back(paired(readers("CO_Recebimento", operations), ReadRule::SessionPair));
        r.push_back(paired(readers("CO_Recebimento_Item", operations), ReadRule::SessionPair));
        r.push_back(paired(child("CO_Recebimento_Item_NF_Simbolica", operations, "CO_Recebimento", {latin("ID_Recebimento")}),
                           ReadRule::SessionPair));
        r.push_back(paired(child("CO_Recebimento_Vinculo_Frete", operations, "CO_Recebimento", {latin("ID_Recebimento")}),
                           ReadRule::SessionPair));
        // Receiving: the goods returned and the lengths of a receipt go with it.
        for (const char *filho : {"CO_Recebimento_Retorno", "CO_Recebimento_Item_Compr"})
            r.push_back(paired(child(filho, operations, "CO_Recebimento", {latin("ID_Recebimento")}), ReadRule::SessionPair));
        r.push_back(child("CO_Relacionamento_PC_PV", operations, "CO_Pedido", {latin("ID_Pedido_Compra")}));
        r.push_back(child("PR_Ordem_Producao_Processo_Inspecao", operations, "PR_Ordem_Producao_Processo",
                          {latin("ID_Ordem_Producao"), latin("ID_Ordem_Producao_Proc")}));
        r.push_back(child("PR_Ordem_Producao_Receb_Item", operations, "PR_Ordem_Producao_Receb", {latin("ID_Ordem_Producao_Receb")}));
        r.push_back(child("VW_PR_Ordem_Producao_Receb_Item", operations, "PR_Ordem_Producao_Receb", {latin("ID_Ordem_Producao_Receb")}));
        r.push_back(child("PR_Recurso_Evento", operations, "PR_Recurso", {latin("ID_Recurso")}));
        r.push_back(child("VD_Pedido_Item_Entrega", operations, "VD_Pedido", {latin("ID_Pedido_Venda")}));
        r.push_back(child("VD_Pedido_Vinculado", operations, "VD_Pedido", {latin("ID_Pedido_Venda")}));
        // Gate records, visits and weighing cards: the gate, and the invoice's gate record.
        r.push_back(readers("PT_Controle_Portao", {area("PT"), area("FA")}));
        r.push_back(child("PT_Controle_Portao_Item", {area("PT"), area("FA")}, "PT_Controle_Portao", {latin("ID_Controle_Portao")}));
        r.push_back(readers("PT_Visita", {area("PT")}));
        r.push_back(readers("PT_Cartao_Entrada_Saida", {area("PT")}));
        // The quotation's pricing tables: the sales menu (the quotation and its registers).
        for (const char *preco : {"VD_Cotacao_Parametro", "VD_Cotacao_Lucratividade_Comissao", "VD_Cotacao_Tipo_Frete", "VD_Cotacao_Extras_Qualidade",
                                  "VD_Cotacao_Extras_Espessura_Largura", "VD_Cotacao_Espessura_Padrao", "VD_Cotacao_Largura_Padrao",
                                  "VD_Cotacao_Dimensao_Fora_Padrao", "VD_Cotacao_Custo_Fabricacao", "VD_Cotacao_Extras_Revestimento"})
            r.push_back(readers(preco, {area("VD")}));
        // Invoices and what hangs on them. The invoice window, the invoice search and the numbering
        // check of a new invoice also read the invoices of the session company's partner (its
        // PG_Parametro.ID_Empresa_51): the partner's invoices are billed from here.
        r.push_back(paired(readers("FA_Nota_Fiscal", operations), ReadRule::SessionPair));
        r.push_back(paired(readers("FA_Nota_Fiscal_Item", operations), ReadRule::SessionPair));
        for (const char *daNota : {"FA_Nota_Fiscal_Texto", "FA_Nota_Fiscal_NFe_Evento", "FA_Nota_Fiscal_Retorno", "FA_Nota_Fiscal_Carta_Correcao",
                                   "FA_Nota_Fiscal_Dados_Importacao"})
            r.push_back(paired(child(daNota, operations, "FA_Nota_Fiscal", {latin("ID_Serie"), latin("ID_Nota_Fiscal")}),
                               ReadRule::SessionPair));
        for (ReadRule &rule : r) {
            // The gate window's new record takes the highest key of every company plus one.
            if (rule.table == QLatin1String("PT_Controle_Portao"))
                rule.wholeReads << latin("Select Max(ID_Controle_Portao) From PT_Controle_Portao");
            // The technical sheet register refuses a second sheet of a customer, whichever company keeps it.
            if (rule.table == QLatin1String("VD_Ficha_Tecnica_Cliente"))
                rule.wholeReads << latin("Select Count(*) From VD_Ficha_Tecnica_Cliente Where ID_Terceiro = #");
            // The login writes to the administrators when it refuses a workstation.
            if (rule.table == QLatin1String("CA_Entidade") || rule.table == QLatin1String("CA_Entidade_Comportamento"))
                rule.wholeReads << latin("Select Distinct E.Endereco_EMail_Externo From CA_Entidade E, CA_Entidade_Comportamento C Where "
                                         "C.ID_Entidade = E.ID_Entidade and C.ID_Comportamento = 177 and E.Entidade_Ativa = 'S'");
        }
        return r;
    }();
    return rules;
}

} // namespace vx::server
