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

const CommandRow AccountingRows[] = {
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
};

} // namespace

VX_COMMAND_ROWS(AccountingRows)
