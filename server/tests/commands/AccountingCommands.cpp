// The command table's rows of the accounting area (module SCT): each row gives the fixture rows, the
// request, the exact reply and what the tables hold afterwards (server/tests/commands/CommandRows.h).
// A new command of the area adds its rows here.

#include "server/tests/commands/CommandRows.h"
#include "server/tests/commands/SharedFixtures.h"

namespace {

const char *const kPlanoContaFixture =
    "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, ID_Empresa_Grupo) VALUES (1, 'Matriz', 9), (2, 'Filial', 9), "
    "(3, 'Coligada', 7), (4, 'Avulsa', NULL);"
    "INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil, "
    "Lancamento_ou_Totalizadora, ID_Plano_Conta_Grupo, ID_Conta_Totalizadora, ECD_COD_CTA_REF) VALUES "
    "(1, '31', 'RECEITA', 'C', 'T', 3, NULL, NULL), (1, '31101', 'VENDAS', 'C', 'L', 3, '31', '3.01.01'), "
    "(3, '31101', 'OUTRA', 'D', 'L', 4, NULL, NULL);";
const char *const kPlanoContaGrupoFixture =
    "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, ID_Empresa_Grupo) VALUES (1, 'Matriz', 9), (2, 'Filial', 9), "
    "(3, 'Coligada', 7), (4, 'Avulsa', NULL);"
    "INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil, "
    "Lancamento_ou_Totalizadora, ID_Plano_Conta_Grupo, ID_Conta_Totalizadora, ECD_COD_CTA_REF) VALUES "
    "(1, '31101', 'VENDAS', 'C', 'L', 3, '31', '3.01.01'), (2, '31101', 'ANTIGA', 'D', 'T', 1, NULL, NULL), "
    "(3, '31101', 'OUTRA', 'D', 'L', 4, NULL, NULL), (4, '31101', 'AVULSA', 'D', 'L', 4, NULL, NULL);";
const char *const kPlanoContaCheck =
    "SELECT ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil, Lancamento_ou_Totalizadora, "
    "ID_Plano_Conta_Grupo, ID_Conta_Totalizadora, ECD_COD_CTA_REF FROM CT_Plano_Conta WHERE ID_Conta_Contabil = '31101' "
    "ORDER BY ID_Empresa";

// Manual entry 42 of company 1 in 11/2026, included by user 7: a debit and a credit of 100,00
// (the credit's value and the entry's status given); the branch 2 is of the same group.
#define LANCTO_MANUAL(status, credito)                                                                                         \
    "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, ID_Empresa_Grupo) VALUES (1, 'Matriz', 9), (2, 'Filial', 9);"     \
    "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (7, 'Contador', 'contador');"             \
    "INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2026, 'S');"                                                               \
    "INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil,"           \
    " Lancamento_ou_Totalizadora) VALUES (1, '4', 'DESPESAS', 'D', 'T'), (1, '42102', 'ENERGIA', 'D', 'L'),"                  \
    " (1, '11102', 'BANCO', 'D', 'L');"                                                                                      \
    "INSERT INTO PG_Centro_Custo (ID_Centro_Custo, ID_Empresa, Descricao_CC) VALUES (101, 1, 'CONTABILIDADE');"             \
    "INSERT INTO CT_Lancamento_Manual (ID_Lancamento_Manual, ID_Empresa, Ano, Mes, Data_do_Lancamento_Manual,"               \
    " ID_Status_Lancamento_Manual, ID_Resp_Inclusao) VALUES (42, 1, 2026, 11, '2026-11-16 00:00:00', " status ", 7);"         \
    "INSERT INTO CT_Lancamento_Manual_Item (ID_Lancamento_Manual, ID_Lancamento_Manual_Item, ID_Empresa, ID_Conta_Contabil,"  \
    " ID_Centro_Custo, Historico_do_Lancamento_Manual, Valor_do_Debito, Valor_do_Credito) VALUES"                     \
    " (42, 1, 1, '42102', 101, 'ENERGIA DE NOVEMBRO', 100.00, NULL), (42, 2, 1, '11102', 101, 'ENERGIA DE NOVEMBRO', NULL, " credito ");"
// The same finalised: its lines posted as entries 501 and 502.
#define LANCTO_FINALIZADO                                                                                                      \
    LANCTO_MANUAL("2", "100.00")                                                                                               \
    "INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote, Identificador_Lancto, Identificador_Lancto_Item,"  \
    " ID_Conta_Contabil, ID_Centro_Custo, Valor_Debito, Valor_Credito) VALUES (501, 1, 2026, 11, 4, 42, 1, '42102', 101, 100.00, 0),"  \
    " (502, 1, 2026, 11, 4, 42, 2, '11102', 101, 0, 100.00);"                                                                 \
    "UPDATE CT_Lancamento_Manual_Item SET ID_Lancto_Contabil_Gerado = 500 + ID_Lancamento_Manual_Item;"
// What a finalisation left: the entry's status, then each posted entry with its line's link.
const char *const kLanctoManualCheck =
    "SELECT M.ID_Status_Lancamento_Manual, L.ID_Empresa, L.Ano, L.Mes, L.ID_Lote, L.Identificador_Lancto, L.Identificador_Lancto_Item, "
    "L.Data_do_Lancamento, L.ID_Conta_Contabil, L.ID_Centro_Custo, L.Valor_Debito, L.Valor_Credito, L.Historico_do_Lancamento "
    "FROM CT_Lancamento_Manual M LEFT JOIN CT_Lancamento_Manual_Item I ON I.ID_Lancamento_Manual = M.ID_Lancamento_Manual "
    "LEFT JOIN CT_Lancamento L ON L.ID_Lancamento = I.ID_Lancto_Contabil_Gerado ORDER BY I.ID_Lancamento_Manual_Item";
const char *const kLanctoManualCancelCheck =
    "SELECT M.ID_Status_Lancamento_Manual, M.ID_Resp_Cancelamento, M.Motivo_Cancelamento, M.Data_Cancelamento IS NOT NULL, "
    "(SELECT COUNT(*) FROM CT_Lancamento), (SELECT COUNT(*) FROM CT_Lancamento_Manual_Item WHERE ID_Lancto_Contabil_Gerado IS NOT NULL) "
    "FROM CT_Lancamento_Manual M";
#define FINALIZAR_42 "<finalizar_lancamento_manual><id_lancamento_manual>42</id_lancamento_manual></finalizar_lancamento_manual>"
#define CANCELAR_42(motivo)                                                                                                    \
    "<cancelar_lancamento_manual><id_lancamento_manual>42</id_lancamento_manual><id_resp_cancelamento>7</id_resp_cancelamento>" \
    "<motivo_cancelamento>" motivo "</motivo_cancelamento></cancelar_lancamento_manual>"
#define LM_RECUSA(comando, texto) "<" comando "><mensagem_rejeicao>" texto "</mensagem_rejeicao></" comando ">"

const CommandRow AccountingRows[] = {
    // ---- Manual entries: finalising posts one entry per line; reopening and cancelling remove them
    {"SCT", LANCTO_MANUAL("1", "100.00"), FINALIZAR_42,
     "<finalizar_lancamento_manual><ok>S</ok></finalizar_lancamento_manual>", kLanctoManualCheck,
     "2|1|2026|11|4|42|1|2026-11-16 00:00:00|42102|101|100|0|ENERGIA DE NOVEMBRO;"
     "2|1|2026|11|4|42|2|2026-11-16 00:00:00|11102|101|0|100|ENERGIA DE NOVEMBRO"},
    // Unbalanced: refused unless the responsible holds 132; with it, posted as it is.
    {"SCT", LANCTO_MANUAL("1", "90.00"), FINALIZAR_42,
     LM_RECUSA("finalizar_lancamento_manual", "Impossível Finalizar o Lançamento, verifique valores de Débito e Crédito"),
     kLanctoManualCheck, "1|~|~|~|~|~|~|~|~|~|~|~|~;1|~|~|~|~|~|~|~|~|~|~|~|~"},
    {"SCT",
     LANCTO_MANUAL("1", "90.00") "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)"
                                 " VALUES (1, 7, 132, 'S');",
     FINALIZAR_42, "<finalizar_lancamento_manual><ok>S</ok></finalizar_lancamento_manual>",
     "SELECT SUM(Valor_Debito), SUM(Valor_Credito) FROM CT_Lancamento WHERE ID_Lote = 4", "100|90"},
    {"SCT", LANCTO_FINALIZADO, FINALIZAR_42,
     LM_RECUSA("finalizar_lancamento_manual", "Status do Lançamento não permite a sua finalização, Verifique"),
     "SELECT COUNT(*) FROM CT_Lancamento", "2"},
    {"SCT", LANCTO_MANUAL("1", "100.00") "DELETE FROM CT_Lancamento_Manual_Item;", FINALIZAR_42,
     LM_RECUSA("finalizar_lancamento_manual", "Lançamento Manual 42 não possui itens de Débito ou Crédito."),
     "SELECT COUNT(*) FROM CT_Lancamento", "0"},
    // A closing entry of the period in the branch of the group, a year no longer available.
    {"SCT",
     LANCTO_MANUAL("1", "100.00") "INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote) VALUES (9, 2, 2026, 11, 7);",
     FINALIZAR_42,
     LM_RECUSA("finalizar_lancamento_manual", "Existem Lançamentos de Encerramento no período solicitado! Operação não pode ser realizada"),
     "SELECT COUNT(*) FROM CT_Lancamento", "1"},
    {"SCT", LANCTO_MANUAL("1", "100.00") "UPDATE CT_Ano SET Disponivel = 'N';", FINALIZAR_42,
     LM_RECUSA("finalizar_lancamento_manual", "Ano da Contabilidade não disponível"), "SELECT COUNT(*) FROM CT_Lancamento", "0"},
    // A line on a totalling account or a cost centre that is gone: refused by its number.
    {"SCT", LANCTO_MANUAL("1", "100.00") "UPDATE CT_Lancamento_Manual_Item SET ID_Conta_Contabil = '4' WHERE ID_Lancamento_Manual_Item = 2;",
     FINALIZAR_42, LM_RECUSA("finalizar_lancamento_manual", "Item 2: Conta Contábil 4 não é uma conta de lançamento da empresa 1."),
     kLanctoManualCheck, "1|~|~|~|~|~|~|~|~|~|~|~|~;1|~|~|~|~|~|~|~|~|~|~|~|~"},
    {"SCT", LANCTO_MANUAL("1", "100.00") "DELETE FROM PG_Centro_Custo;", FINALIZAR_42,
     LM_RECUSA("finalizar_lancamento_manual", "Item 1: Centro de Custo 101 não cadastrado."), "SELECT COUNT(*) FROM CT_Lancamento", "0"},
    {"SCT", LANCTO_FINALIZADO, "<alterar_lancamento_manual><id_lancamento_manual>42</id_lancamento_manual></alterar_lancamento_manual>",
     "<alterar_lancamento_manual><ok>S</ok></alterar_lancamento_manual>", kLanctoManualCancelCheck, "1|~|~|0|0|0"},
    {"SCT", LANCTO_MANUAL("1", "100.00"),
     "<alterar_lancamento_manual><id_lancamento_manual>42</id_lancamento_manual></alterar_lancamento_manual>",
     LM_RECUSA("alterar_lancamento_manual", "Status do Lançamento não permite a sua alteração, Verifique")},
    // The reason arrives quoted, inner quotes doubled; it is stored as typed.
    {"SCT", LANCTO_FINALIZADO, CANCELAR_42("'O''Neil'"), "<cancelar_lancamento_manual><ok>S</ok></cancelar_lancamento_manual>",
     kLanctoManualCancelCheck, "3|7|O'Neil|1|0|0"},
    {"SCT", LANCTO_FINALIZADO, CANCELAR_42("'  '"),
     LM_RECUSA("cancelar_lancamento_manual", "Obrigatório informar o Motivo do Cancelamento"), kLanctoManualCancelCheck, "2|~|~|0|2|2"},
    {"SCT", LANCTO_FINALIZADO,
     CANCELAR_42("'12345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901'"),
     LM_RECUSA("cancelar_lancamento_manual", "O Motivo do Cancelamento deve ter no máximo 100 caracteres."), kLanctoManualCancelCheck,
     "2|~|~|0|2|2"},
    {"SCT", LANCTO_MANUAL("1", "100.00"), CANCELAR_42("'Erro'"),
     LM_RECUSA("cancelar_lancamento_manual", "Status do Lançamento não permite o seu cancelamento, Verifique"), kLanctoManualCancelCheck,
     "1|~|~|0|0|0"},
    // ---- Chart of accounts: spreading an account to the other companies
    {"SCT", kPlanoContaFixture,
     "<incluir_conta_contabil_em_todas_empresas><id_empresa>1</id_empresa><id_conta_contabil>31101</id_conta_contabil>"
     "</incluir_conta_contabil_em_todas_empresas>",
     "<incluir_conta_contabil_em_todas_empresas><ok>S</ok></incluir_conta_contabil_em_todas_empresas>", kPlanoContaCheck,
     "1|31101|VENDAS|C|L|3|31|3.01.01;2|31101|VENDAS|C|L|3|31|3.01.01;3|31101|OUTRA|D|L|4|~|~;4|31101|VENDAS|C|L|3|31|3.01.01"},
    {"SCT", kPlanoContaFixture,
     "<incluir_conta_contabil_em_todas_empresas><id_empresa>1</id_empresa><id_conta_contabil>31102</id_conta_contabil>"
     "</incluir_conta_contabil_em_todas_empresas>",
     "<incluir_conta_contabil_em_todas_empresas><mensagem_rejeicao>Conta Contábil 31102 não cadastrada na empresa 1."
     "</mensagem_rejeicao></incluir_conta_contabil_em_todas_empresas>",
     "SELECT COUNT(*) FROM CT_Plano_Conta", "3"},
    {"SCT", kPlanoContaFixture,
     "<incluir_conta_contabil_em_todas_empresas><id_empresa>1</id_empresa><id_conta_contabil>031101</id_conta_contabil>"
     "</incluir_conta_contabil_em_todas_empresas>",
     "<incluir_conta_contabil_em_todas_empresas><mensagem_rejeicao>Valor inválido em \"id_conta_contabil\": \"031101\"."
     "</mensagem_rejeicao></incluir_conta_contabil_em_todas_empresas>",
     "SELECT COUNT(*) FROM CT_Plano_Conta", "3"},
    {"SCT", kPlanoContaFixture,
     "<incluir_conta_contabil_em_todas_empresas><id_empresa>1</id_empresa><id_conta_contabil>3.1101</id_conta_contabil>"
     "</incluir_conta_contabil_em_todas_empresas>",
     "<incluir_conta_contabil_em_todas_empresas><mensagem_rejeicao>Valor inválido em \"id_conta_contabil\": \"3.1101\"."
     "</mensagem_rejeicao></incluir_conta_contabil_em_todas_empresas>",
     "SELECT COUNT(*) FROM CT_Plano_Conta", "3"},
    {"SCT", kPlanoContaGrupoFixture,
     "<atualizar_plano_de_contas_nas_empresas_do_grupo><id_empresa>1</id_empresa><id_conta_contabil>31101</id_conta_contabil>"
     "</atualizar_plano_de_contas_nas_empresas_do_grupo>",
     "<atualizar_plano_de_contas_nas_empresas_do_grupo><ok>S</ok></atualizar_plano_de_contas_nas_empresas_do_grupo>",
     kPlanoContaCheck,
     "1|31101|VENDAS|C|L|3|31|3.01.01;2|31101|VENDAS|C|L|3|31|3.01.01;3|31101|OUTRA|D|L|4|~|~;4|31101|AVULSA|D|L|4|~|~"},
    {"SCT", kPlanoContaGrupoFixture,
     "<atualizar_plano_de_contas_nas_empresas_do_grupo><id_empresa>2</id_empresa><id_conta_contabil>31109</id_conta_contabil>"
     "</atualizar_plano_de_contas_nas_empresas_do_grupo>",
     "<atualizar_plano_de_contas_nas_empresas_do_grupo><mensagem_rejeicao>Conta Contábil 31109 não cadastrada na empresa 2."
     "</mensagem_rejeicao></atualizar_plano_de_contas_nas_empresas_do_grupo>",
     kPlanoContaCheck,
     "1|31101|VENDAS|C|L|3|31|3.01.01;2|31101|ANTIGA|D|T|1|~|~;3|31101|OUTRA|D|L|4|~|~;4|31101|AVULSA|D|L|4|~|~"},
    {"SCT", kPlanoContaGrupoFixture,
     "<atualizar_plano_de_contas_nas_empresas_do_grupo><id_empresa>1</id_empresa><id_conta_contabil></id_conta_contabil>"
     "</atualizar_plano_de_contas_nas_empresas_do_grupo>",
     "<atualizar_plano_de_contas_nas_empresas_do_grupo><mensagem_rejeicao>Valor inválido em \"id_conta_contabil\": \"\"."
     "</mensagem_rejeicao></atualizar_plano_de_contas_nas_empresas_do_grupo>",
     kPlanoContaCheck,
     "1|31101|VENDAS|C|L|3|31|3.01.01;2|31101|ANTIGA|D|T|1|~|~;3|31101|OUTRA|D|L|4|~|~;4|31101|AVULSA|D|L|4|~|~"},
    {"SCT", "", "<select_generico_sct><sentenca_sql>Select 1 as Um</sentenca_sql></select_generico_sct>",
     "<select_generico_sct><item><um>1</um></item></select_generico_sct>"},
    // The entries window reads the company of an entry's receipt and invoice (none when gone).
    {"SCT", "INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa) VALUES (8702, 2);",
     "<select_generico_sct><sentenca_sql>Select ID_Empresa  From CO_Recebimento  Where ID_Recebimento = 8702</sentenca_sql></select_generico_sct>",
     "<select_generico_sct><item><id_empresa>2</id_empresa></item></select_generico_sct>"},
    {"SCT", "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa) VALUES (1, 15003, 1);",
     "<select_generico_sct><sentenca_sql>Select ID_Empresa  From FA_Nota_Fiscal  Where ID_Serie = 1   and ID_Nota_Fiscal = 15004"
     "</sentenca_sql></select_generico_sct>",
     ""},
// Cost estimate: two active reservations of 527's item 3 (price 500, lots bought at 335), an
// inactive one, and a lot without sale price nor cost on item 4.
#define CUSTO_PV                                                                                                             \
    "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Status_Pedido_Venda) VALUES (527, 1, 1);"                         \
    "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, Valor_Unitario_Item_PV) VALUES (527, 3, 500), (527, 4, NULL);" \
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Descricao_Lote, Custo_Unitario_Aquisicao) VALUES"                   \
    " (1, 'A', 123, 'CHAPA 2,00 X 1200', 335), (1, 'A', 124, 'CHAPA 2,00 X 1200', 335), (1, 'B', 1234567, 'BOBINA', NULL);"   \
    "INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV,"     \
    " Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa) VALUES"                       \
    " (1, 527, 3, '2016-03-10', 'A', 123, 1, 1, 2, 'S'), (1, 527, 3, '2016-03-10', 'A', 124, 1, 1, 3, 'S'),"                  \
    " (1, 527, 3, '2016-03-10', 'A', 124, 2, 1, 7, 'N'), (1, 527, 4, '2016-04-01', 'B', 1234567, 1, 1, 1.5, 'S');"
    {"SCT", CUSTO_PV, "<retornar_cu_vd_pedido><id_pedido_venda>527</id_pedido_venda></retornar_cu_vd_pedido>",
     "<retornar_cu_vd_pedido><custo_lote_item><id_pedido_venda>527</id_pedido_venda><id_pedido_venda_item>3</id_pedido_venda_item>"
     "<data_entrega_item_pv>10/03/2016</data_entrega_item_pv><lote>A000123</lote><descricao_lote>CHAPA 2,00 X 1200</descricao_lote>"
     "<quantidade>2,000</quantidade><valor_venda>1000,00</valor_venda><valor_aquisicao>670,00</valor_aquisicao>"
     "<valor_processos_externos>0,00</valor_processos_externos><valor_processos_transporte>0,00</valor_processos_transporte>"
     "<margem_percentual>33,00</margem_percentual><margem_valor>330,00</margem_valor></custo_lote_item>"
     "<custo_lote_item><id_pedido_venda>527</id_pedido_venda><id_pedido_venda_item>3</id_pedido_venda_item>"
     "<data_entrega_item_pv>10/03/2016</data_entrega_item_pv><lote>A000124</lote><descricao_lote>CHAPA 2,00 X 1200</descricao_lote>"
     "<quantidade>3,000</quantidade><valor_venda>1500,00</valor_venda><valor_aquisicao>1005,00</valor_aquisicao>"
     "<valor_processos_externos>0,00</valor_processos_externos><valor_processos_transporte>0,00</valor_processos_transporte>"
     "<margem_percentual>33,00</margem_percentual><margem_valor>495,00</margem_valor></custo_lote_item>"
     "<custo_lote_item><id_pedido_venda>527</id_pedido_venda><id_pedido_venda_item>4</id_pedido_venda_item>"
     "<data_entrega_item_pv>01/04/2016</data_entrega_item_pv><lote>B1234567</lote><descricao_lote>BOBINA</descricao_lote>"
     "<quantidade>1,500</quantidade><valor_venda>0,00</valor_venda><valor_aquisicao>0,00</valor_aquisicao>"
     "<valor_processos_externos>0,00</valor_processos_externos><valor_processos_transporte>0,00</valor_processos_transporte>"
     "<margem_percentual>0,00</margem_percentual><margem_valor>0,00</margem_valor></custo_lote_item></retornar_cu_vd_pedido>"},
    {"SCT", CUSTO_PV, "<retornar_cu_vd_pedido><id_pedido_venda>528</id_pedido_venda></retornar_cu_vd_pedido>",
     "<retornar_cu_vd_pedido><mensagem_rejeicao>Pedido de Venda 528 não encontrado.</mensagem_rejeicao></retornar_cu_vd_pedido>"},
#undef CUSTO_PV
#undef LANCTO_MANUAL
#undef LANCTO_FINALIZADO
#undef FINALIZAR_42
#undef CANCELAR_42
#undef LM_RECUSA
};

} // namespace

VX_COMMAND_ROWS(AccountingRows)
