// The command table's rows of the gate area (module SPT): each row gives the fixture rows, the
// request, the exact reply and what the tables hold afterwards (server/tests/commands/CommandRows.h).
// A new command of the area adds its rows here.

#include "server/tests/commands/CommandRows.h"
#include "server/tests/commands/SharedFixtures.h"

namespace {

// Drives the SPT commands for gate exit, approval, freight cost, divergences and entry time, and
// states what each must answer and leave stored. A row's texts run from fixture to request to
// reply, and most rows end with a query and its expected result, written with | between columns, ;
// between rows and ~ for NULL. The PT_, PTD_ and PTC_ macros build these texts by joining adjacent
// literals, so an SQL string argument brings its own quotes, as in "'N'". Most refused requests
// are followed by a query showing the tables unchanged. Freight figures are compared as whole
// hundredths, so 127841 stands for 1278,41.
const CommandRow GateRows[] = {
    {"SPT", "INSERT INTO PT_Entrada_Saida (ID_Empresa, ID_Status_PT_Entrada_Saida) VALUES (1, 3);"
            "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 2, 84, 'S');",
     "<verificar_pt_entrada_saida_pendentes><id_empresa>1</id_empresa><id_entidade>2</id_entidade></verificar_pt_entrada_saida_pendentes>",
     "<verificar_pt_entrada_saida_pendentes><pt_entrada_saida_pendentes>S</pt_entrada_saida_pendentes></verificar_pt_entrada_saida_pendentes>"},
    {"SPT", "", "<select_generico_spt><sentenca_sql>Select 1 as Um</sentenca_sql></select_generico_spt>",
     "<select_generico_spt><item><um>1</um></item></select_generico_spt>"},
    // The gatehouse: entries 9 (status 4, inside), 10 (awaiting approval), 11 (already out),
    // 12 (another company's). Truck 5 of carrier 2, type 3; company 1 in 55/35/3548708; the
    // issuer 7 in state 31 (ICMS on freight 12% into 35). Entry 9 brings 12,5 t of subgroup 2.
#define PT_FIXTURE(CAPACIDADE, EXTRAS)                                                                                          \
    "INSERT INTO PG_Empresa (ID_Empresa, ID_Pais, Codigo_Estado, ID_Municipio) VALUES (1, 55, 35, 3548708);"                     \
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, ID_Pais, Codigo_Estado) VALUES (7, 1, 'Usina', 55, 31);" \
    "INSERT INTO PG_Caminhao (ID_Caminhao, ID_Empresa, Placa, ID_Transportadora, ID_Tipo_Caminhao) VALUES (5, 1, 'ABC1234', 2, 3);" \
    "INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Empresa, ID_Caminhao, ID_Status_PT_Entrada_Saida, Data_Saida,"        \
    " Calculo_por_Capac_Tot_de_Carga, Capacidade_Total_de_Carga, Valor_Custos_Extras) VALUES"                                   \
    " (9, 1, 5, 4, NULL, " CAPACIDADE ", 20, " EXTRAS "), (10, 1, 5, 3, NULL, 'N', 0, 0),"                                       \
    " (11, 1, 5, 4, '2026-12-01 10:00:00', 'N', 0, 0), (12, 2, 5, 3, NULL, 'N', 0, 0);"                                          \
    "INSERT INTO PT_Entrada_Saida_Item (ID_PT_Entrada_Saida, Tipo_Entrada_Saida, ID_PT_Entrada_Saida_Item, ID_Empresa,"          \
    " ID_Terceiro, Numero_NF, Quantidade_NF, ID_SubGrupo_Produto) VALUES (9, 'E', 1, 1, 7, 100, 7.25, 2), (9, 'E', 2, 1, 7, 101, 5.25, 2);" \
    "INSERT INTO PG_ICMS_Est_Orig_Est_Dest (ID_Pais_Origem, Codigo_Estado_Origem, ID_Pais_Destino, Codigo_Estado_Destino,"       \
    " Aliquota_ICMS, Aliquota_ICMS_Frete) VALUES (55, 31, 55, 35, 12, 12);"
#define PT_FRETE(UNITARIO, VIAGEM)                                                                                               \
    "INSERT INTO PG_Transportadora_Valor_Frete (ID_Transportadora, ID_Tipo_Transporte, ID_Tipo_Operacao_Transporte,"              \
    " ID_SubGrupo_Produto, ID_Pais, Codigo_Estado, ID_Municipio, ID_Tipo_Caminhao, Custo_Unitario_por_Tonelada,"                  \
    " Custo_Total_por_Viagem) VALUES (2, 1, 2, 2, 55, 35, 3548708, 3, " UNITARIO ", " VIAGEM "), (2, 1, 2, 9, 55, 35, 3548708, 3, 500, 0);"
#define PT_CUSTO "<atualizar_pt_entrada_saida_custo_frete><id_pt_entrada_saida>9</id_pt_entrada_saida></atualizar_pt_entrada_saida_custo_frete>"
#define PT_CUSTO_OK "<atualizar_pt_entrada_saida_custo_frete><ok>S</ok></atualizar_pt_entrada_saida_custo_frete>"
#define PT_CUSTO_CHECK                                                                                                           \
    "SELECT CAST(ROUND(Custo_Unit_Frete_por_Tonelada * 100) AS INTEGER), CAST(ROUND(Aliquota_ICMS_Frete * 100) AS INTEGER),"      \
    " CAST(ROUND(Custo_Total_Frete * 100) AS INTEGER), CAST(ROUND(Custo_Total_Frete_com_ICMS * 100) AS INTEGER) FROM PT_Entrada_Saida" \
    " WHERE ID_PT_Entrada_Saida = 9"
    {"SPT", PT_FIXTURE("'N'", "0"),
     "<efetuar_saida_pt_entrada_saida><id_pt_entrada_saida>9</id_pt_entrada_saida><id_resp_data_saida>3</id_resp_data_saida>"
     "<empresa_emite_nfe>-1</empresa_emite_nfe></efetuar_saida_pt_entrada_saida>",
     "<efetuar_saida_pt_entrada_saida><ok>S</ok></efetuar_saida_pt_entrada_saida>",
     "SELECT ID_Resp_Data_Saida, CASE WHEN Data_Saida IS NULL THEN 'N' ELSE 'S' END FROM PT_Entrada_Saida WHERE ID_PT_Entrada_Saida = 9",
     "3|S"},
    {"SPT", PT_FIXTURE("'N'", "0"),
     "<efetuar_saida_pt_entrada_saida><id_pt_entrada_saida>10</id_pt_entrada_saida><id_resp_data_saida>3</id_resp_data_saida>"
     "<empresa_emite_nfe>0</empresa_emite_nfe></efetuar_saida_pt_entrada_saida>",
     "<efetuar_saida_pt_entrada_saida><mensagem_rejeicao>Não é permitido informar a Data de Saída para registros que estejam "
     "Aguardando Aprovação!</mensagem_rejeicao></efetuar_saida_pt_entrada_saida>",
     "SELECT COUNT(*) FROM PT_Entrada_Saida WHERE Data_Saida IS NOT NULL", "1"},
    {"SPT", PT_FIXTURE("'N'", "0"),
     "<efetuar_saida_pt_entrada_saida><id_pt_entrada_saida>11</id_pt_entrada_saida><id_resp_data_saida>3</id_resp_data_saida>"
     "<empresa_emite_nfe>0</empresa_emite_nfe></efetuar_saida_pt_entrada_saida>",
     "<efetuar_saida_pt_entrada_saida><mensagem_rejeicao>A saída deste caminhão já foi registrada!</mensagem_rejeicao>"
     "</efetuar_saida_pt_entrada_saida>",
     "SELECT ID_Resp_Data_Saida FROM PT_Entrada_Saida WHERE ID_PT_Entrada_Saida = 11", "~"},
    {"SPT", PT_FIXTURE("'N'", "0"),
     "<aprovar_pt_entrada_saida><id_pt_entrada_saida>10</id_pt_entrada_saida><id_resp_aprovacao>4</id_resp_aprovacao></aprovar_pt_entrada_saida>",
     "<aprovar_pt_entrada_saida><ok>S</ok></aprovar_pt_entrada_saida>",
     "SELECT ID_Status_PT_Entrada_Saida, ID_Resp_Aprovacao, CASE WHEN Data_da_Aprovacao IS NULL THEN 'N' ELSE 'S' END"
     " FROM PT_Entrada_Saida WHERE ID_PT_Entrada_Saida = 10",
     "4|4|S"},
    {"SPT", PT_FIXTURE("'N'", "0"),
     "<aprovar_pt_entrada_saida><id_pt_entrada_saida>9</id_pt_entrada_saida><id_resp_aprovacao>4</id_resp_aprovacao></aprovar_pt_entrada_saida>",
     "<aprovar_pt_entrada_saida><mensagem_rejeicao>Somente Pesagens aguardando aprovação podem ser aprovadas!</mensagem_rejeicao>"
     "</aprovar_pt_entrada_saida>",
     "SELECT ID_Status_PT_Entrada_Saida FROM PT_Entrada_Saida WHERE ID_PT_Entrada_Saida = 9", "4"},
    {"SPT", PT_FIXTURE("'N'", "0"),
     "<aprovar_pt_entrada_saida><id_pt_entrada_saida>77</id_pt_entrada_saida><id_resp_aprovacao>4</id_resp_aprovacao></aprovar_pt_entrada_saida>",
     "<aprovar_pt_entrada_saida><mensagem_rejeicao>Entrada/Saída 77 não encontrada.</mensagem_rejeicao></aprovar_pt_entrada_saida>"},
    // Per tonne on the incoming total: 90 x 12,5 = 1125,00; with 12% ICMS 1125 / 0,88 = 1278,409 -> 1278,41.
    {"SPT", PT_FIXTURE("'N'", "0") PT_FRETE("90", "0"), PT_CUSTO, PT_CUSTO_OK, PT_CUSTO_CHECK, "9000|1200|112500|127841"},
    // On the full capacity (20 t) plus 35,55 of extra costs: 1835,55 / 0,88 = 2085,852 -> 2085,85.
    {"SPT", PT_FIXTURE("'S'", "35.55") PT_FRETE("90", "0"), PT_CUSTO, PT_CUSTO_OK, PT_CUSTO_CHECK, "9000|1200|183555|208585"},
    // The issuer's own rate wins over the carrier's.
    {"SPT",
     PT_FIXTURE("'N'", "0") PT_FRETE("90", "0")
     "INSERT INTO PG_Transportadora_Valor_Frete_Terceiro (ID_Transportadora, ID_Tipo_Transporte, ID_Tipo_Operacao_Transporte,"
     " ID_SubGrupo_Produto, ID_Pais, Codigo_Estado, ID_Municipio, ID_Tipo_Caminhao, ID_Terceiro, Custo_Unitario_por_Tonelada,"
     " ID_Resp_Inclusao_Alteracao, Data_Inclusao_Alteracao) VALUES (2, 1, 2, 2, 55, 35, 3548708, 3, 7, 80, 1, '2026-01-01 00:00:00');",
     PT_CUSTO, PT_CUSTO_OK, PT_CUSTO_CHECK, "8000|1200|100000|113636"},
    // A cost per trip.
    {"SPT", PT_FIXTURE("'N'", "0") PT_FRETE("0", "880"), PT_CUSTO, PT_CUSTO_OK, PT_CUSTO_CHECK, "0|1200|88000|100000"},
    // No row of the table: every figure 0.
    {"SPT", PT_FIXTURE("'N'", "10"), PT_CUSTO, PT_CUSTO_OK, PT_CUSTO_CHECK, "0|0|0|0"},
    // ---- Gate divergences: entry 9 left with its divergence cleared by user 5, entry 10 is inside.
#define PTD_FIXTURE                                                                                                         \
    "INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Empresa, ID_Status_PT_Entrada_Saida, Data_Saida, Divergencia_Eliminada," \
    " Data_Eliminacao_Divergencia, ID_Resp_Eliminacao_Divergencia) VALUES (9, 1, 4, '2026-12-01 10:00:00', 'N', NULL, NULL),"      \
    " (10, 1, 2, NULL, 'N', NULL, NULL), (11, 1, 4, '2026-12-01 10:00:00', 'S', '2026-12-02 08:00:00', 5);"
#define PTD_CMD(entrada, sim)                                                                                               \
    "<eliminar_divergencia_pt_entrada_saida><id_pt_entrada_saida>" entrada "</id_pt_entrada_saida><id_resp_eliminacao_divergencia>3" \
    "</id_resp_eliminacao_divergencia><divergencia_eliminada>" sim "</divergencia_eliminada></eliminar_divergencia_pt_entrada_saida>"
#define PTD_ESTADO(entrada)                                                                                                 \
    "SELECT Divergencia_Eliminada, ID_Resp_Eliminacao_Divergencia, CASE WHEN Data_Eliminacao_Divergencia IS NULL THEN 'N' ELSE 'S' END" \
    " FROM PT_Entrada_Saida WHERE ID_PT_Entrada_Saida = " entrada
    {"SPT", PTD_FIXTURE, PTD_CMD("9", "S"), "<eliminar_divergencia_pt_entrada_saida><ok>S</ok></eliminar_divergencia_pt_entrada_saida>",
     PTD_ESTADO("9"), "S|3|S"},
    {"SPT", PTD_FIXTURE, PTD_CMD("11", "N"), "<eliminar_divergencia_pt_entrada_saida><ok>S</ok></eliminar_divergencia_pt_entrada_saida>",
     PTD_ESTADO("11"), "N|~|N"},
    {"SPT", PTD_FIXTURE, PTD_CMD("10", "S"),
     "<eliminar_divergencia_pt_entrada_saida><mensagem_rejeicao>Somente entradas com a saída registrada têm divergência a eliminar!"
     "</mensagem_rejeicao></eliminar_divergencia_pt_entrada_saida>",
     PTD_ESTADO("10"), "N|~|N"},
    {"SPT", PTD_FIXTURE, PTD_CMD("9", "X"),
     "<eliminar_divergencia_pt_entrada_saida><mensagem_rejeicao>Valor inválido em \"divergencia_eliminada\": \"X\"."
     "</mensagem_rejeicao></eliminar_divergencia_pt_entrada_saida>",
     PTD_ESTADO("9"), "N|~|N"},
    // ---- Gate control: the entry time of the trucks that entered. Trucks 1 (ABC1234) and 2 of
    // company 1, truck 3 of company 2 with the same plate; entry 11 already has its entry time.
#define PTC_FIXTURE                                                                                                         \
    "INSERT INTO PG_Caminhao (ID_Caminhao, ID_Empresa, Placa) VALUES (1, 1, 'ABC1234'), (2, 1, 'XYZ9876'), (3, 2, 'ABC1234');" \
    "INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Empresa, ID_Caminhao, Data_Entrada) VALUES (10, 1, 1, NULL),"   \
    " (11, 1, 1, '2016-01-04 08:00:00'), (12, 2, 3, NULL), (13, 1, 2, NULL);"
#define PTC_CMD(placa, data)                                                                                                \
    "<atualizar_data_entrada_pt_entrada_saida><id_empresa>1</id_empresa><placa_do_veiculo>" placa "</placa_do_veiculo>"   \
    "<data_entrada>" data "</data_entrada></atualizar_data_entrada_pt_entrada_saida>"
#define PTC_ESTADO                                                                                                          \
    "SELECT ID_PT_Entrada_Saida, CASE WHEN Data_Entrada IS NULL THEN '-' WHEN Data_Entrada = '2016-01-05 14:30:00' THEN 'nova'" \
    " WHEN Data_Entrada = '2016-01-04 08:00:00' THEN 'antiga' ELSE 'outra' END FROM PT_Entrada_Saida ORDER BY ID_PT_Entrada_Saida"
    {"SPT", PTC_FIXTURE, PTC_CMD("ABC1234", "05/01/2016 14:30:00"),
     "<atualizar_data_entrada_pt_entrada_saida><ok>S</ok></atualizar_data_entrada_pt_entrada_saida>", PTC_ESTADO,
     "10|nova;11|antiga;12|-;13|-"},
    {"SPT", PTC_FIXTURE, PTC_CMD("ABC1234'; DELETE FROM PT_Entrada_Saida; --", "05/01/2016 14:30:00"),
     "<atualizar_data_entrada_pt_entrada_saida><mensagem_rejeicao>Valor inválido em \"placa_do_veiculo\": \"ABC1234'; DELETE FROM "
     "PT_Entrada_Saida; --\".</mensagem_rejeicao></atualizar_data_entrada_pt_entrada_saida>",
     PTC_ESTADO, "10|-;11|antiga;12|-;13|-"},
    {"SPT", PTC_FIXTURE, PTC_CMD("DEF5678", "05/01/2016 14:30:00"),
     "<atualizar_data_entrada_pt_entrada_saida><ok>S</ok></atualizar_data_entrada_pt_entrada_saida>", PTC_ESTADO,
     "10|-;11|antiga;12|-;13|-"},
    {"SPT", PTC_FIXTURE, PTC_CMD("XYZ9876", "31/02/2016"),
     "<atualizar_data_entrada_pt_entrada_saida><mensagem_rejeicao>Valor inválido em \"data_entrada\": \"31/02/2016\"."
     "</mensagem_rejeicao></atualizar_data_entrada_pt_entrada_saida>",
     PTC_ESTADO, "10|-;11|antiga;12|-;13|-"},
};
#undef PTD_FIXTURE
#undef PTD_CMD
#undef PTD_ESTADO
#undef PTC_FIXTURE
#undef PTC_CMD
#undef PTC_ESTADO
#undef PT_FIXTURE
#undef PT_FRETE
#undef PT_CUSTO
#undef PT_CUSTO_OK
#undef PT_CUSTO_CHECK

} // namespace

// GateRows sits in an unnamed namespace, so its name is visible in this source file alone and the
// macro has to be used here, after the array is complete. The helper macros are already undefined
// at this point, which does no harm: their text was expanded into the rows when the array was
// read. A row added to the array needs no change on this line.
VX_COMMAND_ROWS(GateRows)
