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

RightRule table(const char *name, const char *menu, int behaviour = 0)
{
    return {RightRule::Target::Table, QString(), QString::fromLatin1(name), RightRule::Need::Grant,
            QString::fromLatin1(menu), behaviour, QString()};
}

RightRule command(const char *module, const char *name, const char *menu, int behaviour = 0)
{
    return {RightRule::Target::Command, QString::fromLatin1(module), QString::fromLatin1(name), RightRule::Need::Grant,
            QString::fromLatin1(menu), behaviour, QString()};
}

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
            table("VD_Pedido", "VD_Pedido_Venda"),
            table("VD_Pedido_Item", "VD_Pedido_Venda"),
            // A read-only check of the shown order, asked whichever window opened the order
            // window (the menu, pending approvals, separation, stock, production): any session.
            command("SVD", "verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada", ""),
            // "Alterar Percentual de Comissão" is shown only with behaviour 160.
            command("SVD", "alterar_percentual_comissao_comprador_vd_pedido", "VD_Pedido_Venda", 160),
            // The header editing of the order window: the technical-sheet check of a customer,
            // the record of a change of an approved order (in the session's own name, below)
            // and what follows a save. Who writes a header in which status is the apply's row
            // check (server/commands/Vendas.cpp).
            command("SVD", "verificar_existencia_ft_cliente", "VD_Pedido_Venda"),
            command("SVD", "gravar_alteracao_pedido_venda", "VD_Pedido_Venda"),
            command("SVD", "alterar_aliquotas_transferencia", "VD_Pedido_Venda"),
            command("SPR", "atualizar_expedicao", "VD_Pedido_Venda"),
            table("VD_Cotacao", "VD_Cotacao"),
            table("VD_Contato", "VD_Contato"),
        };
        // The parameters window lets only the holders of behaviour 46 change the tolerance for
        // liquidating a delivery.
        r.push_back({RightRule::Target::Table, QString(), QStringLiteral("VD_Parametro"), RightRule::Need::Grant,
                     QStringLiteral("VD_Parametro"), 46, QString(), QStringLiteral("Perc_Tolerancia_Liquidacao_PV")});
        // The entries of an exchange are written by the documents that join it, never by a client.
        r.push_back({RightRule::Target::Table, QString(), QStringLiteral("PG_Troca_Item"), RightRule::Need::Never, QString(), 0,
                     QString()});
        // The CFOP prefixes are reference data no window edits.
        r.push_back({RightRule::Target::Table, QString(), QStringLiteral("PG_Prefixo_CFOP"), RightRule::Need::Never, QString(), 0,
                     QString()});
        // A holiday's companies change only through "update_pg_feriado_empresa".
        r.push_back({RightRule::Target::Table, QString(), QStringLiteral("PG_Feriado_Empresa"),
                     RightRule::Need::Never, QString(), 0, QString()});
        // The workstation log is written by the server from the workstations' events only.
        r.push_back({RightRule::Target::Table, QString(), QStringLiteral("CA_Entidade_Equipamento_Log"),
                     RightRule::Need::Never, QString(), 0, QString()});
        // Stock balances are posted by the server's stock commands only.
        for (const char *saldo : {"CE_Lote_Saldo", "CE_Lote_Comprimento"})
            r.push_back({RightRule::Target::Table, QString(), QString::fromLatin1(saldo), RightRule::Need::Never, QString(), 0, QString()});
        // Stock movements, product balances and lot snapshots are written by the server's
        // stock commands only; the movement history and the quality history just read them.
        for (const char *movimento : {"CE_Movimento_Produto", "CE_Movimento_Lote", "CE_Movimento_Lote_Compr", "CE_Produto_Saldo",
                                      "SnapShot_CE_Lote"})
            r.push_back({RightRule::Target::Table, QString(), QString::fromLatin1(movimento), RightRule::Need::Never, QString(), 0,
                         QString()});
        // An inventory's snapshot, readings, missing lots, surplus and collector records are
        // written by the server and its inventory commands only.
        for (const char *inventario : {"CE_Inventario_Saldo", "CE_Inventario_Item", "CE_Inventario_Item_Nao_Encontrado",
                                       "CE_Inventario_Sobras_Manuais", "CE_Inventario_Captura"})
            r.push_back({RightRule::Target::Table, QString(), QString::fromLatin1(inventario), RightRule::Need::Never, QString(), 0,
                         QString()});
        // The lots counted in a manual inventory are written by its command only.
        r.push_back({RightRule::Target::Table, QString(), QStringLiteral("CE_Inventario_Manual_Item"), RightRule::Need::Never, QString(),
                     0, QString()});
        // The types of a third party are written only by their commands.
        r.push_back({RightRule::Target::Table, QString(), QStringLiteral("PG_Terceiro_Tipo"), RightRule::Need::Never, QString(), 0,
                     QString()});
        // The purchase origins and bordereau banks assigned to third parties change only
        // through their commands.
        for (const char *lista : {"PG_Origem_Compra_Terceiro", "PG_Terceiro_Banco_Bordero"})
            r.push_back({RightRule::Target::Table, QString(), QString::fromLatin1(lista), RightRule::Need::Never, QString(), 0,
                         QString()});
        // The attachment rows of a credit analysis change only through their command.
        r.push_back({RightRule::Target::Table, QString(), QStringLiteral("PG_Terceiro_Credito_Anexo"), RightRule::Need::Never, QString(), 0,
                     QString()});
        // The earlier versions of the third parties are copied by the server on every change.
        r.push_back({RightRule::Target::Table, QString(), QStringLiteral("SnapShot_PG_Terceiro"), RightRule::Need::Never, QString(), 0,
                     QString()});
        // A classification's product groups change only through their command.
        r.push_back({RightRule::Target::Table, QString(), QStringLiteral("PG_Classificacao_Fiscal_Grupo_Produto"),
                     RightRule::Need::Never, QString(), 0, QString()});
        // A change of an approved order is recorded in the name of the session's own user.
        r.push_back({RightRule::Target::Command, QStringLiteral("SVD"), QStringLiteral("gravar_alteracao_pedido_venda"),
                     RightRule::Need::OwnUser, QString(), 0, QStringLiteral("id_resp_alteracao_pv")});
        // An exchange is finalised in the name of the session's own user.
        r.push_back({RightRule::Target::Command, QStringLiteral("Geral"), QStringLiteral("finalizar_troca"),
                     RightRule::Need::OwnUser, QString(), 0, QStringLiteral("id_entidade")});
        // Lot reservations: the reservation window opens only from the reserved-lots query
        // with behaviour 71; a deactivation goes in the name of the session's own user.
        r.push_back({RightRule::Target::Table, QString(), QStringLiteral("CE_Lote_Reserva"), RightRule::Need::Grant, QString(), 71,
                     QString()});
        r.push_back({RightRule::Target::Command, QStringLiteral("SCE"), QStringLiteral("desativar_reserva_lote_representante"),
                     RightRule::Need::Grant, QString(), 71, QString()});
        r.push_back({RightRule::Target::Command, QStringLiteral("SCE"), QStringLiteral("desativar_reserva_lote_representante"),
                     RightRule::Need::OwnUser, QString(), 0, QStringLiteral("id_resp_desativacao_reserva")});
        // The freight cost update is stamped with the session's own user.
        r.push_back({RightRule::Target::Command, QStringLiteral("Geral"), QStringLiteral("atualizar_custo_frete_por_transportadora"),
                     RightRule::Need::OwnUser, QString(), 0, QStringLiteral("id_resp_inclusao_alteracao")});
        // Stock movement requests: a status change goes in the name of the session's own
        // user, the requester finalising or the approver approving or refusing (the handler
        // then checks him against the stored request).
        r.push_back({RightRule::Target::Table, QString(), QStringLiteral("CE_Solicitacao_Movto_Estoque"), RightRule::Need::Grant,
                     QStringLiteral("CE_Solic_Movto_Estoque"), 0, QString()});
        r.push_back({RightRule::Target::Command, QStringLiteral("SCE"), QStringLiteral("update_ce_solicitacao_movto_estoque"),
                     RightRule::Need::Grant, QStringLiteral("CE_Solic_Movto_Estoque"), 0, QString()});
        r.push_back({RightRule::Target::Command, QStringLiteral("SCE"), QStringLiteral("update_ce_solicitacao_movto_estoque"),
                     RightRule::Need::OwnUser, QString(), 0, QStringLiteral("id_resp_inclusao|id_resp_aprovacao")});
        r.push_back({RightRule::Target::Table, QString(), QStringLiteral("CE_Status_Solicitacao_Movto_Estoque"), RightRule::Need::Never,
                     QString(), 0, QString()});
        // A credit analysis decision goes in the name of the session's own user.
        r.push_back({RightRule::Target::Command, QStringLiteral("Geral"), QStringLiteral("aprov_repr_canc_analise_credito"),
                     RightRule::Need::OwnUser, QString(), 0, QStringLiteral("id_entidade")});
        // Special lots, and the packaging requests, sent in the name of the session's own user.
        r.push_back(command("SCE", "criacao_lotes_especiais", "CE_Criacao_Lotes_Especiais"));
        r.push_back(command("SCE", "inserir_embalagem_de_materia_prima", "Incluir_Lote_Embalagem_Materia_Prima"));
        r.push_back({RightRule::Target::Command, QStringLiteral("SCE"), QStringLiteral("inserir_embalagem_de_materia_prima"),
                     RightRule::Need::OwnUser, QString(), 0, QStringLiteral("id_resp_entrada_lote")});
        r.push_back(command("SCE", "inserir_requisicao_de_baixa_de_materiais_de_embalagem", "Requisicao_Mat_de_Embalagem"));
        r.push_back({RightRule::Target::Command, QStringLiteral("SCE"), QStringLiteral("inserir_requisicao_de_baixa_de_materiais_de_embalagem"),
                     RightRule::Need::OwnUser, QString(), 0, QStringLiteral("id_resp_entrada_lote")});
        // The write-off of non-productive material by requisition: the movement history offers
        // it only with behaviour 112, and the requisition goes in the session's own user's name.
        r.push_back({RightRule::Target::Command, QStringLiteral("SCE"), QStringLiteral("criar_movimento_material_improdutivo"),
                     RightRule::Need::Grant, QString(), 112, QString()});
        r.push_back({RightRule::Target::Command, QStringLiteral("SCE"), QStringLiteral("criar_movimento_material_improdutivo"),
                     RightRule::Need::OwnUser, QString(), 0, QStringLiteral("id_resp_req_consumo")});
        // A user changes his own password; another's only an administrator.
        r.push_back({RightRule::Target::Command, QStringLiteral("Geral"), QStringLiteral("alterar_senha_entidade"),
                     RightRule::Need::OwnUser, QString(), AdministratorsBehaviour, QStringLiteral("id_entidade")});
        return r;
    }();
    return rules;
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

} // namespace vx::server
