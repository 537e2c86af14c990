// The command table's rows of the invoicing area (module SFA): each row gives the fixture rows, the
// request, the exact reply and what the tables hold afterwards (server/tests/commands/CommandRows.h).
// A new command of the area adds its rows here.

#include "server/tests/commands/CommandRows.h"
#include "server/tests/commands/SharedFixtures.h"

namespace {

// Invoice 101 of company 1 (state 35) in status 1 to customer 500 (state 35; 501 is in state
// 31): item 1 is 2,5 t at 1.000,00 with ICMS 18 % and IPI 5 % under operation 1 (CFOP 101,
// state CSTs 00 / IPI group 1 / legal code 999, interstate CST 10 / legal code 998), item 2 is
// 3 pieces at 10,50 with ICMS 12 % reduced by 10 % under operation 2 (CFOP 124, no CSTs), item
// 3 under operation 1 again.
#define NOTA_FISCAL_TOTAIS(terceiro, status)                                                                                 \
    "INSERT INTO PG_Empresa (ID_Empresa, ID_Pais, Codigo_Estado, ID_Terceiro_Empresa_Atual) VALUES (1, 55, 35, 900);"       \
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, ID_Pais, Codigo_Estado) VALUES (900, 1, 55, 35), (500, 1, 55, 35),"  \
    " (501, 1, 55, 31);"                                                                                                     \
    "INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, Codigo_ICMS_CST,"   \
    " ID_Tipo_Tributacao_IPI, ID_IPI_CST_Grupo, Codigo_Enquadramento_Legal_IPI, ID_PIS_COFINS_CST_Grupo,"                    \
    " Interest_Codigo_ICMS_CST, Interest_ID_Tipo_Trib_IPI, Interest_ID_IPI_CST_Grupo, Interest_CEnquadr_Legal_IPI,"          \
    " Interest_ID_PIS_COFINS_CST_Grupo) VALUES (1, 1, '101', 'S', '00', 1, 1, 999, 1, '10', 1, 1, 998, 1),"                  \
    " (1, 2, '124', 'S', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);"                                       \
    "INSERT INTO PG_IPI_CST (Codigo_IPI_CST, ID_Tipo_Tributacao, ID_IPI_CST_Grupo) VALUES (52, 1, 1), (50, 1, 1);"           \
    "INSERT INTO PG_PIS_COFINS_CST (Codigo_PIS_COFINS_CST, ID_PIS_COFINS_CST_Grupo) VALUES ('02', 1), ('01', 1);"            \
    "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento,"                  \
    " Valor_Total_Frete_NF_Fat, Valor_Total_Seguro_NF_Fat, Outras_Despesas_Acessorias, Valor_Total_ZFranca_NF_Fat)"          \
    " VALUES (1, 101, 1, " terceiro ", " status ", 0, 0, 0, 0);"                                                             \
    "INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, Preco_Unitario_Item_Fat,"   \
    " Quantidade_Item_Fat, Qtde_Pecas_Item_Fat, ICMS_Aliquota_Item_Fat, ICMS_Reducao_Item_Fat, IPI_Aliquota_Item_Fat,"       \
    " ID_Entrada_Saida) VALUES (1, 101, 1, 1, 1000, 2.5, NULL, 18, 0, 5, 1), (1, 101, 2, 1, 10.5, 1.234, 3, 12, 10, 0, 2);"
// Reads a money column as a whole number of hundredths, so the expected text does not depend on
// how the database prints decimals. ROUND comes before the cast because engines differ on whether
// a cast truncates or rounds, and a product a hair under a whole number could otherwise lose a
// unit. It also hides anything below a cent: the second item's ICMS is 28,35 x 12 % = 3,402, which
// reads 340 whether 3,40 or 3,402 was stored. A null column stays null. The argument is pasted
// between literals, so it must be a string literal itself.
#define NF_CENTAVOS(coluna) "CAST(ROUND(" coluna " * 100) AS INTEGER)"
// One row per item, sorted because the expected text fixes the row order; there is no WHERE
// because the fixture holds invoice 101 only. Item 1 is 2,5 x 1000 = 2500,00, read as 250000, with
// 18 % ICMS (45000) and 5 % IPI (12500). Item 2 is priced on its 3 pieces, not on its quantity of
// 1,234: 3 x 10,50 = 31,50, and its ICMS base less 10 % is 28,35. The codes expected for item 1
// are 50 and 01, the lower of each group, although the fixture inserts 52 and 02 first. Item 2's
// operation has no codes, so its four stay null.
#define NF_ITENS_TOTAIS                                                                                                     \
    "SELECT ID_Nota_Fiscal_Item, " NF_CENTAVOS("Valor_Item_Fat") ", " NF_CENTAVOS("ICMS_Base_Item_Fat") ", "                 \
    NF_CENTAVOS("ICMS_Valor_Item_Fat") ", " NF_CENTAVOS("IPI_Valor_Item_Fat") ", Codigo_ICMS_CST, Codigo_IPI_CST,"          \
    " Codigo_Enquadramento_Legal_IPI, Codigo_PIS_COFINS_CST FROM FA_Nota_Fiscal_Item ORDER BY ID_Nota_Fiscal_Item"
// The header's figures must be the sums of the item figures in NF_ITENS_TOTAIS: merchandise 250000
// + 3150 = 253150, ICMS base 250000 + 2835 = 252835, ICMS 45000 + 340 = 45340, IPI 12500 + 0. The
// invoice total is merchandise plus IPI, 253150 + 12500 = 265650; ICMS is not added on top.
// Freight, insurance, other expenses and the ZFranca value are all 0 in the fixture, so this query
// does not show how they enter the total. It expects a single invoice in the table, having neither
// filter nor order.
#define NF_CABECALHO_TOTAIS                                                                                                 \
    "SELECT " NF_CENTAVOS("Valor_Total_Mercadoria_Fat") ", " NF_CENTAVOS("ICMS_Base_Fat") ", " NF_CENTAVOS("ICMS_Valor_Total_Fat") \
    ", " NF_CENTAVOS("IPI_Valor_Total_Fat") ", " NF_CENTAVOS("Valor_Total_NF_Fat") " FROM FA_Nota_Fiscal"
// Both arguments are pasted into the SQL as they are, so a species has to bring its own quotes
// ("'FARDO'") while "NULL" goes in bare. The three items are chosen for the packing weight: 2,53 -
// 2,5 = 0,030 and 1,215 - 1,2 = 0,015 give 0,045. The third item has a net quantity of 1 and no
// gross one; taking that null as zero would pull the sum down to -0,955. It still counts as a
// volume, which is why the rows expect 3 volumes and not 2.
#define NF_VOLUMES(status, especie)                                                                                          \
    "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Status_Faturamento, Especie_Vol_Transportados) VALUES"  \
    " (1, 101, 1, " status ", " especie ");"                                                                                     \
    "INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, Quantidade_Item_Fat, Quantidade_Bruta_Item_Fat)"  \
    " VALUES (1, 101, 1, 2.5, 2.53), (1, 101, 2, 1.2, 1.215), (1, 101, 3, 1, NULL);"
// The request identifies the invoice by series and number alone; unlike NF_COMANDO it sends no
// company. It is the same for all three rows that use it, so the differing outcomes come from the
// status given to NF_VOLUMES: 1 and 7 are accepted, 2 is refused. The series and number here have
// to stay equal to those NF_VOLUMES inserts, or each row would be testing a missing invoice
// instead.
#define NF_VOLUMES_CMD                                                                                                        \
    "<atualizar_especie_e_volumes_transportados_e_peso_total_embalagem_nf><id_serie>1</id_serie><id_nota_fiscal>101</id_nota_fiscal>" \
    "</atualizar_especie_e_volumes_transportados_e_peso_total_embalagem_nf>"
// The weight is scaled by 1000 and not by 100 as the money columns are, because the expected 0,045
// has three decimals and hundredths would lose the last one; it reads 45. The fixture never sets
// the volume count or the weight, so after a refusal both are still null, and so is the species
// when NF_VOLUMES was given "NULL": the row then expects "~|~|~". That proves the refused command
// wrote none of the three columns.
#define NF_VOLUMES_CHECK                                                                                                      \
    "SELECT Qtde_Vol_Transportados, Especie_Vol_Transportados, CAST(Peso_Total_Emb_NF_Fat * 1000 AS INTEGER) FROM FA_Nota_Fiscal"
// The command name is pasted into both the opening and the closing tag, so the two cannot drift
// apart; it must be a string literal. Company 1, series 1 and number 101 are the key
// NOTA_FISCAL_TOTAIS inserts, and with an empty fixture the same request tests the missing
// invoice. For the CFOP command the customer's state decides the first digit: customer 500, in the
// company's state 35, gives 5101/5124, and customer 501, in state 31, gives 6101/6124. A third
// item under operation 1 again adds no second 5101.
#define NF_COMANDO(nome) "<" nome "><id_empresa>1</id_empresa><id_serie>1</id_serie><id_nota_fiscal>101</id_nota_fiscal></" nome ">"
// The second argument fills two columns, the capacity flag and the capacity, as in "'N', 20"; the
// comma sits inside the literal, so the preprocessor still sees one argument. Both arguments shape
// loading 5 only; loading 6 is fixed in status 1 with expedition 17 on it. Each expedition serves
// a case: 12 and 15 can be loaded, 16 has no released quantity, 10 is in status 4. Item 5/2 is
// cancelled with 9 t that must not count. CITEM_FIXTURE is built on this text, so a number changed
// here moves the freight, block inclusion, cancellation and loading item rows together.
#define CARREG_FIXTURE(status, capacidade)                                                                                    \
    "INSERT INTO PG_Empresa (ID_Empresa, ID_Pais, Codigo_Estado) VALUES (1, 55, 35);"                                           \
    "INSERT INTO PG_Transportadora (ID_Transportadora, ID_Empresa, ID_Pais, Codigo_Estado) VALUES (4, 1, 55, 31);"              \
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, ID_Pais, Codigo_Estado, ID_Municipio) VALUES"             \
    " (500, 1, 'ACME', 55, 35, 3548708);"                                                                                       \
    "INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_SubGrupo_Produto) VALUES (8, 1);"                                        \
    "INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (7, 8);"                                                      \
    "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Tipo_Distribuicao) VALUES"      \
    " (90, 1, 500, 500, 1);"                                                                                                    \
    "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Codigo_Unidade_PV) VALUES"    \
    " (90, 1, 1, 7, 'TON');"                                                                                                    \
    "INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Status_Expedicao,"         \
    " Quantidade_Liberada, Quantidade_Bruta_Liberada) VALUES (10, 1, 90, 1, 4, 12.000, 12.500), (12, 1, 90, 1, 1, 2.000, 2.100)," \
    " (15, 1, 90, 1, 1, 3.000, 3.150), (16, 1, 90, 1, 1, 0, 0), (17, 1, 90, 1, 1, 1.000, 1.050);"                            \
    "INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, ID_Status_Carregamento, ID_Transportadora, ID_Tipo_Caminhao,"   \
    " ID_Tipo_Distribuicao, Calculo_por_Capac_Tot_de_Carga, Capacidade_Total_de_Carga, Valor_Custos_Extras) VALUES"            \
    " (5, 1, " status ", 4, 2, 1, " capacidade ", 0), (6, 1, 1, 4, 2, 1, 'N', 0, 0);"                                           \
    "INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Empresa, ID_Expedicao, Quantidade_Carregada,"  \
    " Codigo_Unidade, Quantidade_Bruta_Carregada, ID_Status_Carregamento_Item) VALUES (5, 1, 1, 10, 12.000, 'TON', 12.500, 1),"  \
    " (5, 2, 1, 12, 9, 'TON', 9, 2), (6, 1, 1, 17, 1.000, 'TON', 1.050, 1);"                                                     \
    "INSERT INTO PG_Transportadora_Valor_Frete (ID_Transportadora, ID_Tipo_Transporte, ID_Tipo_Operacao_Transporte,"          \
    " ID_SubGrupo_Produto, ID_Pais, Codigo_Estado, ID_Municipio, ID_Tipo_Caminhao, Custo_Unitario_por_Tonelada,"              \
    " Custo_Total_por_Viagem) VALUES (4, 1, 1, 1, 55, 35, 3548708, 2, 100.00, 0);"                                              \
    "INSERT INTO PG_ICMS_Est_Orig_Est_Dest (ID_Pais_Origem, Codigo_Estado_Origem, ID_Pais_Destino, Codigo_Estado_Destino,"     \
    " Aliquota_ICMS_Frete) VALUES (55, 31, 55, 35, 12);"
// Only the loading is named, so whatever the rate depends on has to be found in the tables. The
// fixture's price row is for carrier 4, subgroup 1, truck type 2 and municipality 3548708; the
// loading itself supplies the carrier and truck type, while its expedition leads through order 90
// to the product's subgroup and the customer's municipality. Breaking one link is enough to lose
// the rate: the row that changes the truck type to 3 expects zeros. The rows run it with loading 5
// in status 1 and in status 2, and both are accepted.
#define CARREG_FRETE "<atualizar_fa_carregamento_custo_frete><id_carregamento>5</id_carregamento></atualizar_fa_carregamento_custo_frete>"
// This reply does not tell whether a rate was found: the row whose truck type has no price expects
// the same "S" and four zeros in the loading. A row using it therefore needs CARREG_FRETE_LIDO as
// well, since the stored figures are what differs between the cases.
#define CARREG_FRETE_OK "<atualizar_fa_carregamento_custo_frete><ok>S</ok></atualizar_fa_carregamento_custo_frete>"
// Uses CARREG_CENT, which is defined only further down; that works because a macro's body is
// expanded where it is used, and the first use comes after both definitions. The filter is needed
// because the fixture also holds loading 6. On weight, 100,00 x 12,5 t = 1250,00 and 1250 / 0,88 =
// 1420,4545, read as 142045. On capacity, 100,00 x 20 t = 2000,00 and 2000 / 0,88 = 2272,727, read
// as 227273. Had the cancelled item's 9 t been counted, the first cost would be 2150,00.
#define CARREG_FRETE_LIDO                                                                                                      \
    "SELECT " CARREG_CENT("Custo_Unit_Frete_por_Tonelada") ", " CARREG_CENT("Aliquota_ICMS_Frete") ", "                         \
    CARREG_CENT("Custo_Total_Frete") ", " CARREG_CENT("Custo_Total_Frete_com_ICMS") " FROM FA_Carregamento WHERE ID_Carregamento = 5"
// The same expression as NF_CENTAVOS, but used here for rates, quantities and lengths as well as
// money, so the expected numbers need reading with care: 1200 is a rate of 12 %, 210 is 2,100 t
// and 600000 is a length of 6000. Quantities keep three decimals in the fixture while only two
// survive here, so 1,050 and 1,054 would both read 105. Other macros, CITEM_COMPR_LIDO among them,
// expand it at their point of use, so its #undef has to stay after the last row that uses any of
// them.
#define CARREG_CENT(coluna) "CAST(ROUND(" coluna " * 100) AS INTEGER)"
// The list travels as text in one element, with the expeditions separated by commas, and is aimed
// at loading 6. That loading already has item 1, so the first expedition added becomes item 2:
// "12, 15" gives item 2 for 12 and item 3 for 15. A successful inclusion answers with an empty
// reply. Expedition 12 is accepted although loading 5 lists it, because that item is cancelled;
// expedition 10 sits on an active item of loading 5 and is refused even once its own status is set
// to 1.
#define CARREG_BLOCO(lista)                                                                                                    \
    "<incluir_itens_no_carregamento_por_bloco><id_carregamento>6</id_carregamento><ordens_de_expedicao_selecionadas>" lista     \
    "</ordens_de_expedicao_selecionadas></incluir_itens_no_carregamento_por_bloco>"
// For refusals about the loading or an expedition, which this command puts in
// mensagem_de_rejeicao. A list that cannot be read, such as "12, x", is answered in
// mensagem_rejeicao instead, so that row writes its reply out and must not use this macro. A
// refusal covers the whole list: with "12, 16" expedition 12 alone would be acceptable, yet the
// row expects it not to be added because 16 has nothing released.
#define CARREG_BLOCO_RECUSA(texto)                                                                                             \
    "<incluir_itens_no_carregamento_por_bloco><mensagem_de_rejeicao>" texto                                                    \
    "</mensagem_de_rejeicao></incluir_itens_no_carregamento_por_bloco>"
// Restricted to loading 6, the target of CARREG_BLOCO, and sorted so that the numbering of new
// items shows. The line "1|17|100|TON|105|1" is the fixture's own item; after a refusal it must be
// the only one left. A new item carries the expedition's released net and gross quantities and the
// unit of the order item: expedition 12 with 2,000 and 2,100 reads "2|12|200|TON|210|1", the last
// 1 being the active status.
#define CARREG_ITENS                                                                                                           \
    "SELECT ID_Carregamento_Item, ID_Expedicao, " CARREG_CENT("Quantidade_Carregada") ", Codigo_Unidade, "                       \
    CARREG_CENT("Quantidade_Bruta_Carregada") ", ID_Status_Carregamento_Item FROM FA_Carregamento_Item WHERE ID_Carregamento = 6" \
    " ORDER BY ID_Carregamento_Item"
// Always asks for loading 5 in the name of user 3; the loading's status comes from CARREG_FIXTURE,
// where the rows expect 3 to be accepted and 2 refused. The date is sent as day/month/year. A
// reason of one space is refused like a missing one, so that row uses status 3 to make sure the
// status is not what stops it. The reason is pasted straight into the XML, so a text with an
// ampersand or an angle bracket would have to be passed already escaped.
#define CARREG_CANCELAR(motivo, data)                                                                                          \
    "<cancelar_fa_carregamento><id_carregamento>5</id_carregamento><motivo_cancelamento>" motivo "</motivo_cancelamento>"      \
    "<id_resp_cancelamento>3</id_resp_cancelamento><data_cancelamento>" data "</data_cancelamento></cancelar_fa_carregamento>"
// Keeps the first ten characters of the date as text, the year-month-day part, so a time printed
// after it cannot affect the comparison: the 15/01/2024 of the request is expected as 2024-01-15.
// A null date stays null through both the cast and SUBSTR, so an untouched loading reads "2|~|~|~"
// with its former status in front. CITEM_CANCELADO does the same for items but keeps sixteen
// characters, because there the request carries a time that has to be checked to the minute.
#define CARREG_CANCELADO                                                                                                       \
    "SELECT ID_Status_Carregamento, Motivo_Cancelamento, ID_Resp_Cancelamento, SUBSTR(CAST(Data_Cancelamento AS VARCHAR(20)), 1, 10)" \
    " FROM FA_Carregamento WHERE ID_Carregamento = 5"

// A row is the area, the fixture SQL, the request and the reply, then optionally a query and its
// expected result; without those two only the reply is compared. In a result "|" separates
// columns, ";" separates rows and "~" is a null; in a reply "…" marks a stretch the row leaves
// open. Extra SQL is joined to a fixture by writing a literal right after the macro with no comma:
// a comma there would push the SQL into the request's place. Macros defined between rows must come
// before their first use, and the #undef list below has to name them too.
const CommandRow InvoicingRows[] = {
    {"SFA", "INSERT INTO FA_Solicitacao_NF (ID_Empresa, ID_Status_Solicitacao_NF, ID_Resp_Aprov_SolNF) VALUES (1, 3, 2);",
     "<verificar_solicitacoes_nf_pendentes><id_empresa>1</id_empresa><id_entidade>2</id_entidade></verificar_solicitacoes_nf_pendentes>",
     "<verificar_solicitacoes_nf_pendentes><solicitacoes_nf_pendentes>S</solicitacoes_nf_pendentes></verificar_solicitacoes_nf_pendentes>"},
    {"SFA", "INSERT INTO FA_Nota_Fiscal_Carta_Correcao (ID_Serie, ID_Nota_Fiscal, ID_Carta_Correcao, ID_Resp_Aprovacao, ID_Status_Carta_Correcao) "
            "VALUES (1, 1, 1, 2, 1), (1, 1, 2, 2, 1), (1, 1, 3, 2, 2);",
     "<verifica_carta_de_correcao_pendente><id_entidade>2</id_entidade><id_status_carta_correcao>1</id_status_carta_correcao>"
     "</verifica_carta_de_correcao_pendente>",
     "<verifica_carta_de_correcao_pendente><resultado_pesquisa>2</resultado_pesquisa></verifica_carta_de_correcao_pendente>"},
    {"SFA", "", "<select_generico_sfa><sentenca_sql>Select 1 as Um</sentenca_sql></select_generico_sfa>",
     "<select_generico_sfa><item><um>1</um></item></select_generico_sfa>"},
    // ---- Invoice totals and CFOPs: values, taxes and codes by item; the header's sums; the
    // interstate set; the refusal outside statuses 1 and 7.
    {"SFA", NOTA_FISCAL_TOTAIS("500", "1"), NF_COMANDO("atualizar_totais_fa_nota_fiscal"),
     "<atualizar_totais_fa_nota_fiscal><ok>S</ok></atualizar_totais_fa_nota_fiscal>", NF_ITENS_TOTAIS,
     "1|250000|250000|45000|12500|00|50|999|01;2|3150|2835|340|0|~|~|~|~"},
    {"SFA", NOTA_FISCAL_TOTAIS("500", "7"), NF_COMANDO("atualizar_totais_fa_nota_fiscal"),
     "<atualizar_totais_fa_nota_fiscal><ok>S</ok></atualizar_totais_fa_nota_fiscal>", NF_CABECALHO_TOTAIS,
     "253150|252835|45340|12500|265650"},
    {"SFA", NOTA_FISCAL_TOTAIS("501", "1"), NF_COMANDO("atualizar_totais_fa_nota_fiscal"),
     "<atualizar_totais_fa_nota_fiscal><ok>S</ok></atualizar_totais_fa_nota_fiscal>",
     "SELECT Codigo_ICMS_CST, Codigo_IPI_CST, Codigo_Enquadramento_Legal_IPI FROM FA_Nota_Fiscal_Item WHERE ID_Nota_Fiscal_Item = 1",
     "10|50|998"},
    {"SFA", NOTA_FISCAL_TOTAIS("500", "2"), NF_COMANDO("atualizar_totais_fa_nota_fiscal"),
     "<atualizar_totais_fa_nota_fiscal><mensagem_rejeicao>A Nota Fiscal 101 não está em status que permita alteração."
     "</mensagem_rejeicao></atualizar_totais_fa_nota_fiscal>",
     "SELECT COUNT(*) FROM FA_Nota_Fiscal_Item WHERE Valor_Item_Fat IS NOT NULL", "0"},
    {"SFA", "", NF_COMANDO("atualizar_totais_fa_nota_fiscal"),
     "<atualizar_totais_fa_nota_fiscal><mensagem_rejeicao>Nota Fiscal 101 não cadastrada.</mensagem_rejeicao>"
     "</atualizar_totais_fa_nota_fiscal>"},
    {"SFA", NOTA_FISCAL_TOTAIS("500", "1") "INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Entrada_Saida)"
                                           " VALUES (1, 101, 3, 1);",
     NF_COMANDO("atualizar_cfops_fa_nota_fiscal"), "<atualizar_cfops_fa_nota_fiscal><ok>S</ok></atualizar_cfops_fa_nota_fiscal>",
     "SELECT CFOPS_NF_Fat FROM FA_Nota_Fiscal", "5101/5124"},
    {"SFA", NOTA_FISCAL_TOTAIS("501", "7"), NF_COMANDO("atualizar_cfops_fa_nota_fiscal"),
     "<atualizar_cfops_fa_nota_fiscal><ok>S</ok></atualizar_cfops_fa_nota_fiscal>", "SELECT CFOPS_NF_Fat FROM FA_Nota_Fiscal",
     "6101/6124"},
    {"SFA", NOTA_FISCAL_TOTAIS("500", "5"), NF_COMANDO("atualizar_cfops_fa_nota_fiscal"),
     "<atualizar_cfops_fa_nota_fiscal><mensagem_rejeicao>A Nota Fiscal 101 não está em status que permita alteração."
     "</mensagem_rejeicao></atualizar_cfops_fa_nota_fiscal>",
     "SELECT CFOPS_NF_Fat FROM FA_Nota_Fiscal", "~"},
#define GNF_INSERIR(tipo, carregamento, extra)                                                                                     \
    "<inserir_nota_fiscal><id_empresa>1</id_empresa><id_cliente>500</id_cliente><id_cliente_pv>500</id_cliente_pv>"               \
    "<id_cliente_entrega>500</id_cliente_entrega><id_condicao_pagamento>9</id_condicao_pagamento><id_tipo_pedido_venda>" tipo      \
    "</id_tipo_pedido_venda><id_responsavel_frete>1</id_responsavel_frete><id_tipo_distribuicao>0</id_tipo_distribuicao>"          \
    "<id_troca>0</id_troca><id_resp_emissao_nf>1</id_resp_emissao_nf><id_carregamento>" carregamento "</id_carregamento>"          \
    "<id_representante>3</id_representante><id_pt_entrada_saida>8</id_pt_entrada_saida><id_transportadora>0</id_transportadora>"  \
    "<id_entrada_saida>1</id_entrada_saida>" extra "</inserir_nota_fiscal>"
#define GNF_SOLICITACAO                                                                                                            \
    GNF_FIXTURE("1", "1")                                                                                                          \
    "INSERT INTO FA_Solicitacao_NF (ID_Solicitacao_NF, ID_Empresa, ID_Terceiro, ID_Entrada_Saida, ID_Status_Solicitacao_NF,"      \
    " Data_Emissao_Solicitada, ID_Responsavel_Frete, NF_de_Entrada, Dados_Adicionais, Valor_Frete_SolNF) VALUES"                   \
    " (57, 1, 500, 1, 4, '2026-12-18 00:00:00', 1, 'N', 'Remessa para industrialização.', 100),"                                   \
    " (58, 1, 501, 1, 2, '2026-12-19 00:00:00', 1, 'N', NULL, NULL), (59, 2, 501, 1, 4, '2026-12-19 00:00:00', 1, 'N', NULL, NULL);" \
    "INSERT INTO FA_Solicitacao_NF_Item (ID_Solicitacao_NF, ID_Solicitacao_NF_Item, ID_Produto, Serie_Lote, ID_Lote, ID_Almoxarifado," \
    " ID_Terceiro, Descricao_Item_SolNF, Codigo_Unidade, Quantidade_Item_SolNF, Preco_Unitario_Item_SolNF, Aliquota_ICMS_SolNF)"   \
    " VALUES (57, 4, 1, 'A', 7, 6, 3001, 'BOBINA', 'TON', 1.5, 1000, 12), (57, 5, 1, NULL, NULL, NULL, NULL, 'FRETE', 'UN', 1, 10, 0),"  \
    " (58, 1, 1, 'A', 8, 6, 3001, 'CHAPA', 'TON', 1, 1000, 12), (59, 1, 1, 'A', 8, 6, 3001, 'CHAPA', 'TON', 1, 1000, 12);"
    {"SFA", GNF_FIXTURE("1", "1"), GNF_INSERIR("1", "5", ""),
     "<inserir_nota_fiscal><insercao_efetuada>True</insercao_efetuada><notas_geradas>101, 102</notas_geradas></inserir_nota_fiscal>",
     "SELECT I.ID_Nota_Fiscal, I.ID_Nota_Fiscal_Item, I.ID_Carregamento_Item, I.Serie_Lote_Item_Fat, I.ID_Lote_Item_Fat, N.ID_Empresa,"
     " N.ID_Terceiro, N.ID_Status_Faturamento, N.ID_Especie, N.ID_Resp_Emissao_NF, N.ID_Representante, N.ID_Carregamento, N.CFOPS_NF_Fat,"
     " CAST(N.Valor_Total_Mercadoria_Fat * 100 AS INTEGER), L.ID_Status_Carregamento FROM FA_Nota_Fiscal_Item I"
     " JOIN FA_Nota_Fiscal N ON N.ID_Serie = I.ID_Serie AND N.ID_Nota_Fiscal = I.ID_Nota_Fiscal"
     " JOIN FA_Carregamento L ON L.ID_Carregamento = N.ID_Carregamento ORDER BY I.ID_Nota_Fiscal, I.ID_Nota_Fiscal_Item",
     "101|1|1|A|7|1|500|1|1|1|3|5|5101|550000|3;101|2|2|A|8|1|500|1|1|1|3|5|5101|550000|3;102|1|3|A|9|1|500|1|1|1|3|5|5101|100000|3"},
    {"SFA", GNF_FIXTURE("1", "2"), GNF_INSERIR("1", "5", "<id_nota_fiscal_sugerida>102</id_nota_fiscal_sugerida>"),
     "<inserir_nota_fiscal><insercao_efetuada>True</insercao_efetuada><notas_geradas>102, 103</notas_geradas></inserir_nota_fiscal>",
     "SELECT ID_Status_Carregamento FROM FA_Carregamento ORDER BY ID_Carregamento", "4;2"},
    {"SFA", GNF_FIXTURE("1", "1"), GNF_INSERIR("1", "5", "<id_nota_fiscal_sugerida>103</id_nota_fiscal_sugerida>"),
     "<inserir_nota_fiscal><insercao_efetuada>False</insercao_efetuada></inserir_nota_fiscal>",
     "SELECT COUNT(*) FROM FA_Nota_Fiscal", "1"},
    {"SFA", GNF_FIXTURE("1", "1"), GNF_INSERIR("1", "5", "<id_nota_fiscal_sugerida>100</id_nota_fiscal_sugerida>"),
     "<inserir_nota_fiscal><insercao_efetuada>False</insercao_efetuada></inserir_nota_fiscal>",
     "SELECT COUNT(*) FROM FA_Nota_Fiscal_Item", "0"},
    {"SFA", GNF_FIXTURE("4", "1"), GNF_INSERIR("4", "5", ""),
     "<inserir_nota_fiscal><insercao_efetuada>True</insercao_efetuada><notas_geradas>1, 2</notas_geradas></inserir_nota_fiscal>",
     "SELECT ID_Serie, ID_Nota_Fiscal, ID_Empresa FROM FA_Nota_Fiscal WHERE ID_Nota_Fiscal <> 100 ORDER BY ID_Nota_Fiscal", "2|1|2;2|2|2"},
    {"SFA", GNF_FIXTURE("1", "1"), GNF_INSERIR("1", "6", ""),
     "<inserir_nota_fiscal><mensagem_rejeicao>O Carregamento 6 não está pendente de faturamento.</mensagem_rejeicao></inserir_nota_fiscal>",
     "SELECT COUNT(*) FROM FA_Nota_Fiscal", "1"},
    {"SFA", GNF_SOLICITACAO, "<retornar_itens_fa_solicitacao_nf><id_empresa>1</id_empresa></retornar_itens_fa_solicitacao_nf>",
     "<retornar_itens_fa_solicitacao_nf><solicitacao><id_solicitacao_nf>57</id_solicitacao_nf><data_emissao_solicitada>18/12/2026"
     "</data_emissao_solicitada><cliente>ACME LTDA</cliente><item><id_solicitacao_nf_item>4</id_solicitacao_nf_item><serie_lote>A"
     "</serie_lote><id_lote>7</id_lote><id_almoxarifado>6</id_almoxarifado><id_terceiro>3001</id_terceiro><quantidade_item_solnf>1,5"
     "</quantidade_item_solnf><descr_solicitacao_nf_item>BOBINA</descr_solicitacao_nf_item></item><item><id_solicitacao_nf_item>5"
     "</id_solicitacao_nf_item><serie_lote></serie_lote><id_lote>0</id_lote>…</item></solicitacao></retornar_itens_fa_solicitacao_nf>"},
    {"SFA", GNF_SOLICITACAO,
     "<inserir_nota_fiscal_solnf><id_empresa>1</id_empresa><id_solicitacao_nf>57</id_solicitacao_nf><id_resp_emissao_nf>1"
     "</id_resp_emissao_nf></inserir_nota_fiscal_solnf>",
     "<inserir_nota_fiscal_solnf><insercao_efetuada>True</insercao_efetuada><notas_geradas>101</notas_geradas></inserir_nota_fiscal_solnf>",
     "SELECT S.ID_Status_Solicitacao_NF, S.ID_Serie_NF_Gerada, S.ID_Nota_Fiscal_NF_Gerada, N.ID_Solicitacao_NF, N.ID_Terceiro,"
     " N.ID_Status_Faturamento, T.Texto_NF_Faturamento, CAST(N.Valor_Total_NF_Fat * 100 AS INTEGER),"
     " (SELECT COUNT(*) FROM FA_Nota_Fiscal_Item I WHERE I.ID_Nota_Fiscal = 101 AND I.ID_Solicitacao_NF = 57)"
     " FROM FA_Solicitacao_NF S JOIN FA_Nota_Fiscal N ON N.ID_Nota_Fiscal = 101"
     " LEFT JOIN FA_Nota_Fiscal_Texto T ON T.ID_Nota_Fiscal = 101 WHERE S.ID_Solicitacao_NF = 57",
     "5|1|101|57|500|1|Remessa para industrialização.|161000|2"},
    {"SFA", GNF_SOLICITACAO,
     "<inserir_nota_fiscal_solnf><id_empresa>1</id_empresa><id_solicitacao_nf>58</id_solicitacao_nf><id_resp_emissao_nf>1"
     "</id_resp_emissao_nf></inserir_nota_fiscal_solnf>",
     "<inserir_nota_fiscal_solnf><mensagem_rejeicao>A Solicitação de Nota Fiscal 58 não está aprovada.</mensagem_rejeicao>"
     "</inserir_nota_fiscal_solnf>",
     "SELECT ID_Status_Solicitacao_NF FROM FA_Solicitacao_NF WHERE ID_Solicitacao_NF = 58", "2"},
    {"SFA",
     "INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie) VALUES (1, 1, 'Antiga', '2020-01-01'),"
     " (2, 1, 'Atual', '2024-01-01'), (3, 1, 'Futura', '{days:30}'), (4, 2, 'Outra', '2025-01-01');"
     "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa) VALUES (1, 900, 1), (2, 41, 1), (2, 40, 1), (4, 700, 2);",
     "<retornar_proximo_numero_de_nota_fiscal><id_empresa>1</id_empresa></retornar_proximo_numero_de_nota_fiscal>",
     "<retornar_proximo_numero_de_nota_fiscal><id_serie>2</id_serie><id_nota_fiscal>42</id_nota_fiscal></retornar_proximo_numero_de_nota_fiscal>"},
    {"SFA", "",
     "<retornar_proximo_numero_de_nota_fiscal><id_empresa>1</id_empresa></retornar_proximo_numero_de_nota_fiscal>",
     "<retornar_proximo_numero_de_nota_fiscal><id_serie>0</id_serie><id_nota_fiscal>1</id_nota_fiscal></retornar_proximo_numero_de_nota_fiscal>"},
    // ---- Volumes and packing weight of an invoice: one volume per item, the species kept or
    // "VOLUME", gross less net of the items with a gross weight; the refusal outside 1 and 7.
    {"SFA", NF_VOLUMES("1", "NULL"), NF_VOLUMES_CMD, "<atualizar_especie_e_volumes_transportados_e_peso_total_embalagem_nf><ok>S</ok>"
     "</atualizar_especie_e_volumes_transportados_e_peso_total_embalagem_nf>", NF_VOLUMES_CHECK, "3|VOLUME|45"},
    {"SFA", NF_VOLUMES("7", "'FARDO'"), NF_VOLUMES_CMD, "<atualizar_especie_e_volumes_transportados_e_peso_total_embalagem_nf><ok>S</ok>"
     "</atualizar_especie_e_volumes_transportados_e_peso_total_embalagem_nf>", NF_VOLUMES_CHECK, "3|FARDO|45"},
    {"SFA", NF_VOLUMES("2", "NULL"), NF_VOLUMES_CMD, "<atualizar_especie_e_volumes_transportados_e_peso_total_embalagem_nf><mensagem_rejeicao>"
     "A Nota Fiscal 101 não está em status que permita alteração.</mensagem_rejeicao>"
     "</atualizar_especie_e_volumes_transportados_e_peso_total_embalagem_nf>", NF_VOLUMES_CHECK, "~|~|~"},
#define ARVORE_NF                                                                                                          \
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social) VALUES (500, 1, 'ACME');"                             \
    "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, Data_Emissao_NF_Fat, ID_Status_Faturamento)"\
    " VALUES (1, 101, 1, 500, '2024-01-15 09:30:00', 2), (1, 102, 1, 500, '2024-01-20 00:00:00', 3);"                      \
    "INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, Serie_Lote_Item_Fat,"      \
    " ID_Lote_Item_Fat, Quantidade_Item_Fat, Preco_Unitario_Item_Fat, Descricao_Item_Fat) VALUES"                          \
    " (1, 101, 1, 1, 'A', 123, 2.5, 1000, 'BOBINA'), (1, 101, 2, 1, NULL, NULL, 1.234, 10.5, 'CHAPA & CIA'),"              \
    " (1, 102, 1, 1, 'B', 7, 3, 900, 'TIRA');"
    // The invoice search's tree: one invoice per series and number in the order of the rows,
    // each with its items; no row, an empty reply; anything but one select is refused.
    {"SFA", ARVORE_NF,
     "<retornar_arvore_nf_itens><sentenca_sql>Select A.ID_Nota_Fiscal, A.ID_Serie, A.Data_Emissao_NF_Fat, B.Razao_Social,"
     " A.ID_Empresa, C.ID_Nota_Fiscal_Item, C.Preco_Unitario_Item_Fat, C.Quantidade_Item_Fat, C.Serie_Lote_Item_Fat,"
     " C.ID_Lote_Item_Fat, C.Descricao_Item_Fat as Descricao_Item From FA_Nota_Fiscal A, PG_Terceiro B, FA_Nota_Fiscal_Item C"
     " Where B.ID_Terceiro = A.ID_Terceiro and C.ID_Serie = A.ID_Serie and C.ID_Nota_Fiscal = A.ID_Nota_Fiscal"
     " Order By A.ID_Nota_Fiscal Desc, C.ID_Nota_Fiscal_Item</sentenca_sql></retornar_arvore_nf_itens>",
     "<retornar_arvore_nf_itens><nota_fiscal><id_nota_fiscal>102</id_nota_fiscal><id_serie>1</id_serie>"
     "<data_emissao_nf_fat>20/01/2024</data_emissao_nf_fat><razao_social>ACME</razao_social><id_empresa>1</id_empresa>"
     "<item><preco_unitario_item_fat>900</preco_unitario_item_fat><quantidade_item_fat>3</quantidade_item_fat>"
     "<serie_lote_item_fat>B</serie_lote_item_fat><id_lote_item_fat>7</id_lote_item_fat><descricao_item>TIRA</descricao_item>"
     "<id_nota_fiscal_item>1</id_nota_fiscal_item></item></nota_fiscal><nota_fiscal><id_nota_fiscal>101</id_nota_fiscal>"
     "<id_serie>1</id_serie><data_emissao_nf_fat>15/01/2024 09:30:00</data_emissao_nf_fat><razao_social>ACME</razao_social>"
     "<id_empresa>1</id_empresa><item><preco_unitario_item_fat>1000</preco_unitario_item_fat>"
     "<quantidade_item_fat>2,5</quantidade_item_fat><serie_lote_item_fat>A</serie_lote_item_fat>"
     "<id_lote_item_fat>123</id_lote_item_fat><descricao_item>BOBINA</descricao_item><id_nota_fiscal_item>1</id_nota_fiscal_item>"
     "</item><item><preco_unitario_item_fat>10,5</preco_unitario_item_fat><quantidade_item_fat>1,234</quantidade_item_fat>"
     "<serie_lote_item_fat></serie_lote_item_fat><id_lote_item_fat></id_lote_item_fat><descricao_item>CHAPA &amp; CIA</descricao_item>"
     "<id_nota_fiscal_item>2</id_nota_fiscal_item></item></nota_fiscal></retornar_arvore_nf_itens>"},
    {"SFA", ARVORE_NF,
     "<retornar_arvore_nf_itens><sentenca_sql>Select A.ID_Nota_Fiscal, A.ID_Serie From FA_Nota_Fiscal A"
     " Where A.ID_Nota_Fiscal = 999</sentenca_sql></retornar_arvore_nf_itens>",
     ""},
    {"SFA", ARVORE_NF,
     "<retornar_arvore_nf_itens><sentenca_sql>Select ID_Nota_Fiscal, ID_Serie From FA_Nota_Fiscal; Delete From FA_Nota_Fiscal"
     "</sentenca_sql></retornar_arvore_nf_itens>",
     "<retornar_arvore_nf_itens><mensagem_rejeicao>Seleção de notas fiscais recusada: …</mensagem_rejeicao></retornar_arvore_nf_itens>",
     "SELECT COUNT(*) FROM FA_Nota_Fiscal", "2"},
#define INUT_FIXTURE                                                                                                           \
    "INSERT INTO FA_Nota_Fiscal_Inutilizacao (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Status_NF_Inutilizacao,"                \
    " Motivo_Solicitacao_Inutilizacao) VALUES (1, 150, 1, 1, 'Numeração pulada na emissão'), (1, 151, 1, 2, 'Numeração pulada'),"  \
    " (1, 101, 1, 1, 'Número em uso por engano');"                                                                                \
    "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Status_Faturamento) VALUES (1, 101, 1, 2);"
#define INUT_CMD(numero, status)                                                                                               \
    "<alterar_status_nf_inutilizacao><id_serie>1</id_serie><id_nota_fiscal>" numero "</id_nota_fiscal>"                        \
    "<id_status_nf_inutilizacao>" status "</id_status_nf_inutilizacao></alterar_status_nf_inutilizacao>"
#define INUT_STATUS "SELECT ID_Nota_Fiscal, ID_Status_NF_Inutilizacao FROM FA_Nota_Fiscal_Inutilizacao ORDER BY ID_Nota_Fiscal"
    // NF-e number voiding: a recorded request is finalised; a finalised one, a number an invoice
    // has, another status or an unknown request are refused and nothing changes.
    {"SFA", INUT_FIXTURE, INUT_CMD("150", "2"), "<alterar_status_nf_inutilizacao><ok>S</ok></alterar_status_nf_inutilizacao>",
     INUT_STATUS, "101|1;150|2;151|2"},
    {"SFA", INUT_FIXTURE, INUT_CMD("151", "2"),
     "<alterar_status_nf_inutilizacao><mensagem_rejeicao>Status Atual não permite a Inutilização</mensagem_rejeicao></alterar_status_nf_inutilizacao>",
     INUT_STATUS, "101|1;150|1;151|2"},
    {"SFA", INUT_FIXTURE, INUT_CMD("101", "2"),
     "<alterar_status_nf_inutilizacao><mensagem_rejeicao>Impossível Inutilizar a NF-e, pois a mesma consta na tabela de Notas Fiscais. "
     "Verifique!</mensagem_rejeicao></alterar_status_nf_inutilizacao>",
     INUT_STATUS, "101|1;150|1;151|2"},
    {"SFA", INUT_FIXTURE, INUT_CMD("150", "3"),
     "<alterar_status_nf_inutilizacao><mensagem_rejeicao>Status de Inutilização inválido: 3.</mensagem_rejeicao></alterar_status_nf_inutilizacao>",
     INUT_STATUS, "101|1;150|1;151|2"},
    {"SFA", INUT_FIXTURE, INUT_CMD("999", "2"),
     "<alterar_status_nf_inutilizacao><mensagem_rejeicao>Inutilização da NF-e 999 não cadastrada.</mensagem_rejeicao></alterar_status_nf_inutilizacao>"},
    {"SFA", "", INUT_CMD("x", "2"),
     "<alterar_status_nf_inutilizacao><mensagem_rejeicao>Valor inválido em \"id_nota_fiscal\": \"x\".</mensagem_rejeicao></alterar_status_nf_inutilizacao>"},
    // Invoice request freight: request 57 of company 1 (55/35) for customer 500 in 55/31/3106200,
    // carrier 2 with truck type 3, 12,5 t gross, 20 t capacity; its first item is of subgroup 2.
    // Request 58 is company 2's. ICMS on freight from 35 into 31 is 12%.
#define SNF_FIXTURE(CAPACIDADE, EXTRAS)                                                                                         \
    "INSERT INTO PG_Empresa (ID_Empresa, ID_Pais, Codigo_Estado) VALUES (1, 55, 35), (2, 55, 35);"                               \
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, ID_Pais, Codigo_Estado, ID_Municipio) VALUES"                \
    " (500, 1, 'ACME', 55, 31, 3106200);"                                                                                        \
    "INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_SubGrupo_Produto) VALUES (4, 2);"                                          \
    "INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (1, 4);"                                                         \
    "INSERT INTO FA_Solicitacao_NF (ID_Solicitacao_NF, ID_Empresa, ID_Terceiro, ID_Transportadora, ID_Tipo_Caminhao,"            \
    " Calculo_por_Capac_Tot_de_Carga, Capacidade_Total_de_Carga, Peso_Bruto_SolNF, Transporte_Custos_Adicionais) VALUES"         \
    " (57, 1, 500, 2, 3, " CAPACIDADE ", 20, 12.5, " EXTRAS "), (58, 2, 500, 2, 3, 'N', 0, 1, 0);"                             \
    "INSERT INTO FA_Solicitacao_NF_Item (ID_Solicitacao_NF, ID_Solicitacao_NF_Item, ID_Empresa, ID_Produto) VALUES (57, 1, 1, 1);" \
    "INSERT INTO PG_ICMS_Est_Orig_Est_Dest (ID_Pais_Origem, Codigo_Estado_Origem, ID_Pais_Destino, Codigo_Estado_Destino,"       \
    " Aliquota_ICMS, Aliquota_ICMS_Frete) VALUES (55, 35, 55, 31, 12, 12);"
#define SNF_FRETE                                                                                                                \
    "INSERT INTO PG_Transportadora_Valor_Frete (ID_Transportadora, ID_Tipo_Transporte, ID_Tipo_Operacao_Transporte,"              \
    " ID_SubGrupo_Produto, ID_Pais, Codigo_Estado, ID_Municipio, ID_Tipo_Caminhao, Custo_Unitario_por_Tonelada,"                  \
    " Custo_Total_por_Viagem) VALUES (2, 1, 2, 2, 55, 31, 3106200, 3, 90, 0), (2, 1, 2, 9, 55, 31, 3106200, 3, 500, 0);"
#define SNF_CUSTO(ID)                                                                                                            \
    "<atualizar_fa_solicitacao_nf_custo_frete><id_empresa>1</id_empresa><id_solicitacao_nf>" ID                                 \
    "</id_solicitacao_nf></atualizar_fa_solicitacao_nf_custo_frete>"
#define SNF_CUSTO_OK "<atualizar_fa_solicitacao_nf_custo_frete><ok>S</ok></atualizar_fa_solicitacao_nf_custo_frete>"
#define SNF_CUSTO_CHECK                                                                                                          \
    "SELECT CAST(ROUND(Custo_Unit_Frete_por_Tonelada * 100) AS INTEGER), CAST(ROUND(Aliquota_ICMS_Frete * 100) AS INTEGER),"      \
    " CAST(ROUND(Custo_Frete_SolNF * 100) AS INTEGER), CAST(ROUND(Custo_Frete_com_ICMS_SolNF * 100) AS INTEGER)"                 \
    " FROM FA_Solicitacao_NF WHERE ID_Solicitacao_NF = 57"
    // Per tonne on the gross weight: 90 x 12,5 = 1125,00; with 12% ICMS 1125 / 0,88 = 1278,409 -> 1278,41.
    {"SFA", SNF_FIXTURE("'N'", "0") SNF_FRETE, SNF_CUSTO("57"), SNF_CUSTO_OK, SNF_CUSTO_CHECK, "9000|1200|112500|127841"},
    // On the full capacity (20 t) plus 35,55 of additional costs: 1835,55 / 0,88 = 2085,852 -> 2085,85.
    {"SFA", SNF_FIXTURE("'S'", "35.55") SNF_FRETE, SNF_CUSTO("57"), SNF_CUSTO_OK, SNF_CUSTO_CHECK, "9000|1200|183555|208585"},
    // Without a row in the carrier's table every figure is 0.
    {"SFA", SNF_FIXTURE("'N'", "0"), SNF_CUSTO("57"), SNF_CUSTO_OK, SNF_CUSTO_CHECK, "0|0|0|0"},
    {"SFA", SNF_FIXTURE("'N'", "0") SNF_FRETE, SNF_CUSTO("58"),
     "<atualizar_fa_solicitacao_nf_custo_frete><mensagem_rejeicao>Solicitação de Nota Fiscal 58 não encontrada.</mensagem_rejeicao>"
     "</atualizar_fa_solicitacao_nf_custo_frete>",
     "SELECT COUNT(*) FROM FA_Solicitacao_NF WHERE Custo_Frete_SolNF IS NOT NULL", "0"},
    {"SFA", "", "<atualizar_fa_solicitacao_nf_custo_frete><id_empresa>1</id_empresa><id_solicitacao_nf>x</id_solicitacao_nf>"
     "</atualizar_fa_solicitacao_nf_custo_frete>",
     "<atualizar_fa_solicitacao_nf_custo_frete><mensagem_rejeicao>…</mensagem_rejeicao></atualizar_fa_solicitacao_nf_custo_frete>"},
// Invoice 101 of company 1 issued by the session's user in status 1 from loading 7 (status 4)
// and request 9 (status 5), with an item, its length, its note and a returned-goods row.
#define EXCLUIR_NF_FIXTURE(status, emissor, tipo)                                                                              \
    "INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, ID_Status_Carregamento) VALUES (7, 1, 4);"                      \
    "INSERT INTO FA_Solicitacao_NF (ID_Solicitacao_NF, ID_Empresa, ID_Status_Solicitacao_NF) VALUES (9, 1, 5);"              \
    "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Status_Faturamento, ID_Resp_Emissao_NF,"             \
    " NFE_Tipo_de_Emissao, ID_Carregamento, ID_Solicitacao_NF) VALUES (1, 101, 1, " status ", " emissor ", " tipo ", 7, 9),"    \
    " (1, 102, 1, 1, 1, 1, NULL, NULL);"                                                                                        \
    "INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa) VALUES (1, 101, 1, 1),"      \
    " (1, 102, 1, 1);"                                                                                                          \
    "INSERT INTO FA_Nota_Fiscal_Item_Comprimento (ID_Empresa, ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item,"                 \
    " Comprimento_Nota_Fiscal_Item) VALUES (1, 1, 101, 1, 2000);"                                                              \
    "INSERT INTO FA_Nota_Fiscal_Texto (ID_Serie, ID_Nota_Fiscal, Texto_NF_Faturamento) VALUES (1, 101, 'Pedido 1');"          \
    "INSERT INTO FA_Nota_Fiscal_Retorno (ID_Nota_Fiscal_Retorno, ID_Serie, ID_Nota_Fiscal, ID_Recebimento, ID_Recebimento_Item," \
    " Valor_Mercadoria_Retorno) VALUES (1, 1, 101, 10, 1, 50);"
#define EXCLUIR_NF                                                                                                             \
    "<excluir_fa_nota_fiscal><id_empresa>1</id_empresa><id_serie>1</id_serie><id_nota_fiscal>101</id_nota_fiscal>"            \
    "<processo_anulacao>0</processo_anulacao></excluir_fa_nota_fiscal>"
#define EXCLUIR_NF_ESTADO                                                                                                      \
    "SELECT (SELECT COUNT(*) FROM FA_Nota_Fiscal) + (SELECT COUNT(*) FROM FA_Nota_Fiscal_Item)"                                \
    " + (SELECT COUNT(*) FROM FA_Nota_Fiscal_Item_Comprimento) + (SELECT COUNT(*) FROM FA_Nota_Fiscal_Texto)"                  \
    " + (SELECT COUNT(*) FROM FA_Nota_Fiscal_Retorno),"                                                                         \
    " (SELECT ID_Status_Carregamento FROM FA_Carregamento), (SELECT ID_Status_Solicitacao_NF FROM FA_Solicitacao_NF)"
    // The deletion of an unfinalised invoice by its issuer: everything that hangs on it goes,
    // its loading and request are open again; the refusals leave everything.
    {"SFA", EXCLUIR_NF_FIXTURE("1", "1", "1"), EXCLUIR_NF,
     "<excluir_fa_nota_fiscal><exclusao_efetuada>True</exclusao_efetuada></excluir_fa_nota_fiscal>", EXCLUIR_NF_ESTADO, "2|3|4"},
    {"SFA", EXCLUIR_NF_FIXTURE("7", "1", "1"), EXCLUIR_NF,
     "<excluir_fa_nota_fiscal><exclusao_efetuada>True</exclusao_efetuada></excluir_fa_nota_fiscal>", EXCLUIR_NF_ESTADO, "2|3|4"},
    {"SFA", EXCLUIR_NF_FIXTURE("2", "1", "1"), EXCLUIR_NF,
     "<excluir_fa_nota_fiscal><mensagem_rejeicao>Somente uma Nota Fiscal Não Finalizada pode ser Excluída!</mensagem_rejeicao>"
     "</excluir_fa_nota_fiscal>",
     EXCLUIR_NF_ESTADO, "7|4|5"},
    {"SFA", EXCLUIR_NF_FIXTURE("7", "1", "5"), EXCLUIR_NF,
     "<excluir_fa_nota_fiscal><mensagem_rejeicao>NF-e emitida em Processo de Contingência. Exclusão não permitida</mensagem_rejeicao>"
     "</excluir_fa_nota_fiscal>",
     EXCLUIR_NF_ESTADO, "7|4|5"},
    {"SFA", "", EXCLUIR_NF,
     "<excluir_fa_nota_fiscal><mensagem_rejeicao>Nota Fiscal não cadastrada.</mensagem_rejeicao></excluir_fa_nota_fiscal>"},
// Invoice 101 of customer 500 (municipality 55/35/3548708) carried by carrier 4 in gate entry
// 20, whose truck is of type 2, at 4 t gross.
#define FRETE_NF_FIXTURE(tonelada, viagem)                                                                                     \
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, ID_Pais, Codigo_Estado, ID_Municipio) VALUES"             \
    " (500, 1, 'ACME', 55, 35, 3548708);"                                                                                       \
    "INSERT INTO PG_Caminhao (ID_Caminhao, ID_Transportadora, ID_Tipo_Caminhao) VALUES (1, 4, 2);"                            \
    "INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Caminhao) VALUES (20, 1);"                                         \
    "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_PT_Entrada_Saida, ID_Transportadora,"   \
    " Peso_Total_Bruto_NF_Fat) VALUES (1, 101, 1, 500, 20, 4, 4.000);"                                                         \
    "INSERT INTO PG_Transportadora_Valor_Frete (ID_Transportadora, ID_Tipo_Transporte, ID_Tipo_Operacao_Transporte,"          \
    " ID_SubGrupo_Produto, ID_Pais, Codigo_Estado, ID_Municipio, ID_Tipo_Caminhao, Custo_Unitario_por_Tonelada,"              \
    " Custo_Total_por_Viagem) VALUES (4, 1, 1, 1, 55, 35, 3548708, 2, " tonelada ", " viagem "),"                              \
    " (4, 1, 1, 1, 55, 35, 3548708, 3, 99, 999);"
#define FRETE_NF "<calcular_fa_nota_fiscal_custo_frete><id_serie>1</id_serie><id_nota_fiscal>101</id_nota_fiscal><id_empresa>1</id_empresa></calcular_fa_nota_fiscal_custo_frete>"
#define FRETE_NF_RESPOSTA(valor)                                                                                               \
    "<calcular_fa_nota_fiscal_custo_frete><calcular_fa_nota_fiscal_custo_frete>" valor                                         \
    "</calcular_fa_nota_fiscal_custo_frete></calcular_fa_nota_fiscal_custo_frete>"
    // An invoice's freight cost: the table's rate per tonne times the gross weight, else the
    // cost per trip; 0 without a row for the truck type and the customer's municipality.
    {"SFA", FRETE_NF_FIXTURE("25.00", "900.00"), FRETE_NF, FRETE_NF_RESPOSTA("100,00")},
    {"SFA", FRETE_NF_FIXTURE("0", "350.00"), FRETE_NF, FRETE_NF_RESPOSTA("350,00")},
    {"SFA", FRETE_NF_FIXTURE("25.00", "900.00") "UPDATE PG_Caminhao SET ID_Tipo_Caminhao = 5;", FRETE_NF, FRETE_NF_RESPOSTA("0,00")},
// Invoice 101 of company 1 (an NF-e company) for customer 500, 2.625,00 issued 15/01/2024 in
// status FIN_STATUS, an item of lot A/10 (5 t of 12 t) under an operation that moves stock, and
// invoice 102 of company 3 (no NF-e) with a lot-less product item (2 of 10).
#define FIN_NF_FIXTURE(status)                                                                                                 \
    "INSERT INTO PG_Parametro (ID_Empresa, Nota_Fiscal_Eletronica) VALUES (1, 'S'), (3, 'N');"                              \
    "INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, ID_CE_Tipo_Movimento)"   \
    " VALUES (1, 1, '101', 'S', 40), (3, 2, '101', 'S', 40);"                                                                   \
    "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, ID_Resp_Emissao_NF,"  \
    " Valor_Total_NF_Fat, Data_Emissao_NF_Fat) VALUES (1, 101, 1, 500, " status ", 1, 2625, '2024-01-15 00:00:00'),"           \
    " (1, 102, 3, 500, 1, 1, 100, '2024-01-15 00:00:00');"                                                                      \
    "INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida,"             \
    " ID_Produto_Item_Fat, Serie_Lote_Item_Fat, ID_Lote_Item_Fat, ID_Almox_Item_Fat, ID_Terceiro_Item_Fat, Quantidade_Item_Fat)" \
    " VALUES (1, 101, 1, 1, 1, 4, 'A', 10, 1, 1, 5), (1, 102, 1, 3, 2, 9, NULL, NULL, 1, 1, 2);"                              \
    "INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES"        \
    " (1, 'A', 10, 1, 1, 12);"                                                                                                  \
    "INSERT INTO CE_Produto (ID_Produto, Efetuar_Controle_de_Estoque) VALUES (4, 'S'), (9, 'S');"                              \
    "INSERT INTO CE_Produto_Saldo (ID_Empresa, ID_Almoxarifado, ID_Terceiro, ID_Produto, Saldo_Atual_Produto) VALUES"          \
    " (3, 1, 1, 9, 10);"
#define FIN_NF(empresa, numero, titulos)                                                                                       \
    "<finalizar_fa_nota_fiscal><id_empresa_faturamento>" empresa "</id_empresa_faturamento><id_empresa_atual>" empresa        \
    "</id_empresa_atual><id_serie>1</id_serie><id_nota_fiscal>" numero "</id_nota_fiscal><id_resp_emissao_nf>1"                 \
    "</id_resp_emissao_nf>" titulos "</finalizar_fa_nota_fiscal>"
#define FIN_NF_TITULOS(segunda)                                                                                                \
    "<gerar_titulos_contas_a_receber><id_serie>1</id_serie><id_nota_fiscal>101</id_nota_fiscal><id_empresa_atual>1"            \
    "</id_empresa_atual><vencimento_valor><data_vencimento>14/02/2024</data_vencimento><valor>1312,50</valor></vencimento_valor>" \
    "<vencimento_valor><data_vencimento>15/03/2024</data_vencimento><valor>" segunda "</valor></vencimento_valor>"            \
    "</gerar_titulos_contas_a_receber>"
#define FIN_NF_ESTADO                                                                                                          \
    "SELECT (SELECT ID_Status_Faturamento FROM FA_Nota_Fiscal WHERE ID_Nota_Fiscal = 101),"                                    \
    " (SELECT ID_Status_Faturamento FROM FA_Nota_Fiscal WHERE ID_Nota_Fiscal = 102), (SELECT Saldo_Atual_Lote FROM CE_Lote_Saldo)," \
    " (SELECT COUNT(*) FROM CE_Movimento_Lote WHERE ID_Empresa = 1 AND Serie_Lote = 'A' AND ID_Lote = 10 AND Qtde_Movto_Lote = -5"  \
    " AND ID_Tipo_Documento = 2 AND Serie_Doc_Movto_Lote = '1' AND Num_Doc_Movto_Lote = 101 AND ID_Tipo_Movimento = 40),"       \
    " (SELECT Saldo_Atual_Produto FROM CE_Produto_Saldo), (SELECT COUNT(*) FROM CE_Movimento_Produto WHERE ID_Empresa = 3"       \
    " AND ID_Produto = 9 AND Qtde_Movimento_Produto = -2 AND Numero_Doc_Movto_Produto = 102), (SELECT COUNT(*) FROM FI_Titulo)"
#define FIN_NF_TITULOS_GRAVADOS                                                                                                \
    "SELECT ID_Empresa, ID_Terceiro, ID_Terceiro_Cobranca, ID_Especie_Titulo, Numero_Documento, FI_Numero_Titulo, FI_Parcela_Titulo," \
    " CASE WHEN Data_Vencimento = '2024-02-14' THEN 'F' WHEN Data_Vencimento = '2024-03-15' THEN 'M' END, Titulo_Valor,"     \
    " Titulo_Saldo FROM FI_Titulo ORDER BY FI_Parcela_Titulo"
    // The finalisation: an NF-e invoice goes to 6 with its two titles and its lot leaving; an
    // invoice of a company without NF-e goes to 2 with its product balance down; a finalised
    // invoice and instalments off the total by a cent are refused and leave everything.
    {"SFA", FIN_NF_FIXTURE("1"), FIN_NF("1", "101", FIN_NF_TITULOS("1312,50")),
     "<finalizar_fa_nota_fiscal><ok>S</ok></finalizar_fa_nota_fiscal>", FIN_NF_ESTADO, "6|1|7|1|10|0|2"},
    {"SFA", FIN_NF_FIXTURE("1"), FIN_NF("1", "101", FIN_NF_TITULOS("1312,50")),
     "<finalizar_fa_nota_fiscal><ok>S</ok></finalizar_fa_nota_fiscal>", FIN_NF_TITULOS_GRAVADOS,
     "1|500|500|1|101|00000101|01|F|1312.5|1312.5;1|500|500|1|101|00000101|02|M|1312.5|1312.5"},
    {"SFA", FIN_NF_FIXTURE("7"), FIN_NF("3", "102", ""),
     "<finalizar_fa_nota_fiscal><ok>S</ok></finalizar_fa_nota_fiscal>", FIN_NF_ESTADO, "7|2|12|0|8|1|0"},
    {"SFA", FIN_NF_FIXTURE("2"), FIN_NF("1", "101", FIN_NF_TITULOS("1312,50")),
     "<finalizar_fa_nota_fiscal><mensagem_rejeicao>Somente uma Nota Fiscal Não Finalizada pode ser Finalizada.</mensagem_rejeicao>"
     "</finalizar_fa_nota_fiscal>",
     FIN_NF_ESTADO, "2|1|12|0|10|0|0"},
    {"SFA", FIN_NF_FIXTURE("1"), FIN_NF("1", "101", FIN_NF_TITULOS("1312,49")),
     "<finalizar_fa_nota_fiscal><mensagem_rejeicao>A soma das parcelas difere do valor total da Nota Fiscal!</mensagem_rejeicao>"
     "</finalizar_fa_nota_fiscal>",
     FIN_NF_ESTADO, "1|1|12|0|10|0|0"},
    // A loading's freight: 100,00 per tonne on the active items' 12,5 gross tonnes (the cancelled
    // item left out), or on the truck's 20 t when computed on its capacity; ICMS 12 % from the
    // carrier's state to the company's, "por dentro"; zeros without a table row for the truck type.
    {"SFA", CARREG_FIXTURE("1", "'N', 20"), CARREG_FRETE, CARREG_FRETE_OK, CARREG_FRETE_LIDO, "10000|1200|125000|142045"},
    {"SFA", CARREG_FIXTURE("2", "'S', 20"), CARREG_FRETE, CARREG_FRETE_OK, CARREG_FRETE_LIDO, "10000|1200|200000|227273"},
    {"SFA", CARREG_FIXTURE("1", "'N', 20") "UPDATE FA_Carregamento SET ID_Tipo_Caminhao = 3;", CARREG_FRETE, CARREG_FRETE_OK,
     CARREG_FRETE_LIDO, "0|0|0|0"},
    // Block inclusion: released expeditions become active items with their released quantities
    // and the order item's unit; any refusal adds nothing and names the expedition.
    {"SFA", CARREG_FIXTURE("1", "'N', 0"), CARREG_BLOCO("12, 15"), "", CARREG_ITENS,
     "1|17|100|TON|105|1;2|12|200|TON|210|1;3|15|300|TON|315|1"},
    {"SFA", CARREG_FIXTURE("1", "'N', 0"), CARREG_BLOCO("12, 16"),
     CARREG_BLOCO_RECUSA("Ordem de Expedição 16 não está liberada para carregamento."), CARREG_ITENS, "1|17|100|TON|105|1"},
    {"SFA", CARREG_FIXTURE("1", "'N', 0"), CARREG_BLOCO("12, 10"),
     CARREG_BLOCO_RECUSA("Ordem de Expedição 10 não está liberada para carregamento."), CARREG_ITENS, "1|17|100|TON|105|1"},
    {"SFA", CARREG_FIXTURE("1", "'N', 0") "UPDATE PR_Expedicao SET ID_Status_Expedicao = 1 WHERE ID_Expedicao = 10;",
     CARREG_BLOCO("10"), CARREG_BLOCO_RECUSA("Ordem de Expedição 10 já está no Carregamento 5."), CARREG_ITENS, "1|17|100|TON|105|1"},
    {"SFA", CARREG_FIXTURE("1", "'N', 0") "UPDATE VD_Pedido SET ID_Tipo_Distribuicao = 2;", CARREG_BLOCO("12"),
     CARREG_BLOCO_RECUSA("Ordem de Expedição 12 possui Tipo de Distribuição diferente do Carregamento."), CARREG_ITENS,
     "1|17|100|TON|105|1"},
    {"SFA", CARREG_FIXTURE("1", "'N', 0") "UPDATE FA_Carregamento SET ID_Status_Carregamento = 2 WHERE ID_Carregamento = 6;",
     CARREG_BLOCO("12"), CARREG_BLOCO_RECUSA("Carregamento em status que impede a inclusão de Itens por Bloco!!!"), CARREG_ITENS,
     "1|17|100|TON|105|1"},
    {"SFA", CARREG_FIXTURE("1", "'N', 0"), CARREG_BLOCO("12, x"),
     "<incluir_itens_no_carregamento_por_bloco><mensagem_rejeicao>Valor inválido em \"ordens_de_expedicao_selecionadas\": \"12, x\".</mensagem_rejeicao></incluir_itens_no_carregamento_por_bloco>"},
    // Cancellation: a concluded loading only, with the reason, the user and the date given.
    {"SFA", CARREG_FIXTURE("3", "'N', 0"), CARREG_CANCELAR("Caminhão quebrou", "15/01/2024"), "", CARREG_CANCELADO,
     "5|Caminhão quebrou|3|2024-01-15"},
    {"SFA", CARREG_FIXTURE("2", "'N', 0"), CARREG_CANCELAR("Caminhão quebrou", "15/01/2024"),
     "<cancelar_fa_carregamento><mensagem_rejeicao>Somente Carregamentos concluídos podem ser cancelados!</mensagem_rejeicao></cancelar_fa_carregamento>",
     CARREG_CANCELADO, "2|~|~|~"},
    {"SFA", CARREG_FIXTURE("3", "'N', 0"), CARREG_CANCELAR(" ", "15/01/2024"),
     "<cancelar_fa_carregamento><mensagem_rejeicao>Deve ser informado o motivo do cancelamento!</mensagem_rejeicao></cancelar_fa_carregamento>",
     CARREG_CANCELADO, "3|~|~|~"},
    // Loading items: lengths from the order item's pending lengths (else the lot's in stock at
    // the expedition's warehouse), removed before an item is deleted; item cancellation; the
    // status back to 1; the linked orders' pending deliveries; finalisation, conclusion and the
    // advance-billing authorisation.
#define CITEM_FIXTURE(status)                                                                                                  \
    CARREG_FIXTURE(status, "'N', 0")                                                                                           \
    "UPDATE PR_Expedicao SET Data_Entrega_Item_PV = '2024-03-05' WHERE ID_Expedicao IN (10, 17);"                              \
    "UPDATE PR_Expedicao SET Serie_Lote = 'A', ID_Lote = 7, ID_Almoxarifado = 6, ID_Terceiro = 0 WHERE ID_Expedicao = 10;"     \
    "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro) VALUES (91, 1, 500), (92, 1, 500);"                      \
    "INSERT INTO VD_Pedido_Item_Comprimento (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, ID_Empresa,"         \
    " Comprimento_Pedido_Item, Qtde_Pedido_Item_Compr, Codigo_Unidade, Qtde_Atendida_Item_Compr, Cod_Mat_Clien_Ped_Item_Compr)" \
    " VALUES (90, 1, '2024-03-05', 1, 6000, 10, 'PC', 4, 'ACM-6'), (90, 1, '2024-03-05', 1, 3000, 5, 'PC', 5, NULL),"            \
    " (92, 1, '2024-03-05', 1, 1000, 5, 'PC', 0, NULL);"                                                                        \
    "INSERT INTO CE_Lote_Comprimento (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Lote_Comprimento,"       \
    " Saldo_Atual_Lote_Compr, Cod_Unid_Lote_Compr) VALUES (1, 'A', 7, 6, 0, 4500, 8, 'PC'), (1, 'A', 7, 6, 0, 2000, 0, 'PC'),"  \
    " (1, 'A', 7, 1, 0, 5000, 3, 'PC');"                                                                                        \
    "INSERT INTO VD_Pedido_Vinculado (ID_Pedido_Venda, ID_Pedido_Venda_Vinculo) VALUES (90, 91), (90, 92);"                   \
    "INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV," \
    " Quantidade_Atendida_Item_PV, ID_Status_PV_Item_Entrega) VALUES (91, 1, '2024-03-05', 2.000, 0.500, 1),"                   \
    " (91, 1, '2024-04-01', 1.000, 0, 1), (91, 2, '2024-03-01', 1.000, 0, 2), (92, 1, '2024-03-05', 5.000, 0, 1);"            \
    "INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV,"         \
    " ID_Status_Expedicao, Quantidade_Liberada) VALUES (30, 1, 92, 1, '2024-03-05', 1, 5.000);"                                 \
    "INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, ID_Status_Carregamento) VALUES (8, 1, 1);"                     \
    "INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Empresa, ID_Expedicao, Quantidade_Carregada,"  \
    " Codigo_Unidade, ID_Status_Carregamento_Item) VALUES (8, 1, 1, 30, 5.000, 'TON', 1);"
#define CITEM_COMPR(comando, carregamento, item, extra)                                                                        \
    "<" comando "><id_empresa>1</id_empresa><id_carregamento>" carregamento "</id_carregamento><id_carregamento_item>" item    \
    "</id_carregamento_item>" extra "</" comando ">"
#define CITEM_COMPR_LIDO                                                                                                       \
    "SELECT ID_Carregamento, ID_Carregamento_Item, " CARREG_CENT("Compr_Carregamento_Item") ", " CARREG_CENT("Quantidade_Carregada") \
    ", Codigo_Unidade, Codigo_Material_Cliente FROM FA_Carregamento_Item_Compr ORDER BY 1, 2, 3"
#define CITEM_CANCELAR(item, motivo)                                                                                           \
    "<cancelar_fa_carregamento_item><id_carregamento>5</id_carregamento><id_carregamento_item>" item "</id_carregamento_item>"  \
    "<motivo_cancelamento>" motivo "</motivo_cancelamento><id_resp_cancelamento>3</id_resp_cancelamento>"                      \
    "<data_cancelamento>15/01/2024 10:20:30</data_cancelamento></cancelar_fa_carregamento_item>"
#define CITEM_CANCELADO                                                                                                        \
    "SELECT ID_Carregamento_Item, ID_Status_Carregamento_Item, Motivo_Cancelamento, ID_Resp_Cancelamento,"                     \
    " SUBSTR(CAST(Data_Cancelamento AS VARCHAR(20)), 1, 16) FROM FA_Carregamento_Item WHERE ID_Carregamento = 5 ORDER BY 1"
#define CITEM_RECUSA(comando, texto) "<" comando "><mensagem_rejeicao>" texto "</mensagem_rejeicao></" comando ">"
#define CITEM_STATUS(carregamento, status)                                                                                     \
    "<update_status_fa_carregamento><id_carregamento>" carregamento "</id_carregamento><id_status_carregamento>" status         \
    "</id_status_carregamento></update_status_fa_carregamento>"
#define CITEM_ESTADO                                                                                                           \
    "SELECT ID_Carregamento, ID_Status_Carregamento, ID_Resp_Conclusao, CASE WHEN Data_Conclusao IS NULL THEN 0 ELSE 1 END,"   \
    " Fat_Antecipado_Autorizado, ID_Resp_Autoriz_Fat_Antecipado, CASE WHEN Data_Autoriz_Fat_Antecipado IS NULL THEN 0 ELSE 1 END" \
    " FROM FA_Carregamento WHERE ID_Carregamento IN (5, 6) ORDER BY 1"
#define CITEM_VINCULADOS "<verificar_pedidos_vinculados_carregamento><id_carregamento>5</id_carregamento></verificar_pedidos_vinculados_carregamento>"
#define CITEM_FINALIZAR(carregamento) "<finalizar_carregamento><id_carregamento>" carregamento "</id_carregamento></finalizar_carregamento>"
#define CITEM_CONCLUIR "<concluir_carregamento><id_carregamento>5</id_carregamento><id_resp_conclusao>3</id_resp_conclusao></concluir_carregamento>"
#define CITEM_ENTRADA(data)                                                                                                    \
    "INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Caminhao, Data_Entrada) VALUES (40, 1, " data ");"                  \
    "UPDATE FA_Carregamento SET ID_PT_Entrada_Saida = 40 WHERE ID_Carregamento = 5;"
#define CITEM_AUTORIZAR(valor, extra)                                                                                          \
    "<permitir_ou_bloquear_carregamento_faturamento_antecipado><id_carregamento>5</id_carregamento><fat_antecipado_autorizado>" \
    valor "</fat_antecipado_autorizado>" extra "</permitir_ou_bloquear_carregamento_faturamento_antecipado>"
    {"SFA", CITEM_FIXTURE("1"), CITEM_COMPR("inserir_fa_carregamento_item_compr", "6", "1", "<id_expedicao>17</id_expedicao>"),
     "<inserir_fa_carregamento_item_compr><ok>S</ok></inserir_fa_carregamento_item_compr>", CITEM_COMPR_LIDO, "6|1|600000|600|PC|ACM-6"},
    {"SFA", CITEM_FIXTURE("2") "DELETE FROM VD_Pedido_Item_Comprimento WHERE ID_Pedido_Venda = 90;",
     CITEM_COMPR("inserir_fa_carregamento_item_compr", "5", "1", "<id_expedicao>10</id_expedicao>"),
     "<inserir_fa_carregamento_item_compr><ok>S</ok></inserir_fa_carregamento_item_compr>", CITEM_COMPR_LIDO, "5|1|450000|800|PC|~"},
    {"SFA", CITEM_FIXTURE("3"), CITEM_COMPR("inserir_fa_carregamento_item_compr", "5", "1", "<id_expedicao>10</id_expedicao>"),
     CITEM_RECUSA("inserir_fa_carregamento_item_compr", "Inclusão não permitida!"), CITEM_COMPR_LIDO, ""},
    {"SFA", CITEM_FIXTURE("1"), CITEM_COMPR("inserir_fa_carregamento_item_compr", "6", "1", "<id_expedicao>10</id_expedicao>"),
     CITEM_RECUSA("inserir_fa_carregamento_item_compr", "Valor inválido em \"id_expedicao\": \"10\"."), CITEM_COMPR_LIDO, ""},
    {"SFA", CITEM_FIXTURE("1") "INSERT INTO FA_Carregamento_Item_Compr (ID_Carregamento, ID_Carregamento_Item, ID_Empresa,"
     " Compr_Carregamento_Item, Quantidade_Carregada, Codigo_Unidade) VALUES (5, 1, 1, 4500, 8, 'PC'), (6, 1, 1, 6000, 6, 'PC');",
     CITEM_COMPR("excluir_fa_carregamento_item_compr", "5", "1", ""),
     "<excluir_fa_carregamento_item_compr><ok>S</ok></excluir_fa_carregamento_item_compr>", CITEM_COMPR_LIDO, "6|1|600000|600|PC|~"},
    {"SFA", CITEM_FIXTURE("2") "INSERT INTO FA_Carregamento_Item_Compr (ID_Carregamento, ID_Carregamento_Item, ID_Empresa,"
     " Compr_Carregamento_Item, Quantidade_Carregada, Codigo_Unidade) VALUES (5, 1, 1, 4500, 8, 'PC');",
     CITEM_COMPR("excluir_fa_carregamento_item_compr", "5", "1", ""),
     CITEM_RECUSA("excluir_fa_carregamento_item_compr", "Exclusão não permitida!"), CITEM_COMPR_LIDO, "5|1|450000|800|PC|~"},
    // The block inclusion writes each new item's lengths as the item command does.
    {"SFA", CITEM_FIXTURE("1") "UPDATE PR_Expedicao SET Serie_Lote = 'A', ID_Lote = 7, ID_Almoxarifado = 6, ID_Terceiro = 0 WHERE ID_Expedicao = 12;",
     CARREG_BLOCO("12, 15"), "", CITEM_COMPR_LIDO, "6|2|450000|800|PC|~"},
    {"SFA", CITEM_FIXTURE("1") "UPDATE PR_Expedicao SET Data_Entrega_Item_PV = '2024-03-05' WHERE ID_Expedicao = 15;",
     CARREG_BLOCO("15"), "", CITEM_COMPR_LIDO, "6|2|600000|600|PC|ACM-6"},
    {"SFA", CITEM_FIXTURE("2"), CITEM_CANCELAR("1", " Avaria "), "", CITEM_CANCELADO, "1|2|Avaria|3|2024-01-15 10:20;2|2|~|~|~"},
    {"SFA", CITEM_FIXTURE("1"), CITEM_CANCELAR("1", "Avaria"),
     CITEM_RECUSA("cancelar_fa_carregamento_item", "Carregamento em Status que não permite o cancelamento de Itens!"), CITEM_CANCELADO,
     "1|1|~|~|~;2|2|~|~|~"},
    {"SFA", CITEM_FIXTURE("4"), CITEM_CANCELAR("1", "Avaria"), CITEM_RECUSA("cancelar_fa_carregamento_item", "O Item já foi faturado!"),
     CITEM_CANCELADO, "1|1|~|~|~;2|2|~|~|~"},
    {"SFA", CITEM_FIXTURE("3"), CITEM_CANCELAR("2", "Avaria"),
     CITEM_RECUSA("cancelar_fa_carregamento_item", "O Item de Carregamento já está cancelado!"), CITEM_CANCELADO, "1|1|~|~|~;2|2|~|~|~"},
    {"SFA", CITEM_FIXTURE("3"), CITEM_CANCELAR("1", " "),
     CITEM_RECUSA("cancelar_fa_carregamento_item", "Deve ser informado o motivo do cancelamento!"), CITEM_CANCELADO, "1|1|~|~|~;2|2|~|~|~"},
    {"SFA", CITEM_FIXTURE("2"), CITEM_STATUS("5", "1"), "<update_status_fa_carregamento><ok>S</ok></update_status_fa_carregamento>",
     CITEM_ESTADO, "5|1|~|0|~|~|0;6|1|~|0|~|~|0"},
    {"SFA", CITEM_FIXTURE("3"), CITEM_STATUS("5", "1"),
     CITEM_RECUSA("update_status_fa_carregamento", "Carregamento em Status que impede alterações!"), CITEM_ESTADO, "5|3|~|0|~|~|0;6|1|~|0|~|~|0"},
    {"SFA", CITEM_FIXTURE("1"), CITEM_STATUS("5", "2"),
     CITEM_RECUSA("update_status_fa_carregamento", "Valor inválido em \"id_status_carregamento\": \"2\"."), CITEM_ESTADO,
     "5|1|~|0|~|~|0;6|1|~|0|~|~|0"},
    // Linked orders: 91's delivery of 05/03 is pending; the later one, the liquidated one and 92's
    // (on loading 8) are not.
    {"SFA", CITEM_FIXTURE("1"), CITEM_VINCULADOS,
     "<verificar_pedidos_vinculados_carregamento><item><id_pedido_venda>91</id_pedido_venda><id_pedido_venda_item>1</id_pedido_venda_item>"
     "<data_entrega_item_pv>05/03/2024</data_entrega_item_pv><quantidade_pendente>1,500</quantidade_pendente></item>"
     "</verificar_pedidos_vinculados_carregamento>"},
    {"SFA", CITEM_FIXTURE("1") "DELETE FROM VD_Pedido_Vinculado WHERE ID_Pedido_Venda_Vinculo = 91;", CITEM_VINCULADOS, ""},
    {"SFA", CITEM_FIXTURE("1") "UPDATE FA_Carregamento SET ID_Status_Carregamento = 5 WHERE ID_Carregamento = 8;"
     "DELETE FROM VD_Pedido_Vinculado WHERE ID_Pedido_Venda_Vinculo = 91;", CITEM_VINCULADOS,
     "<verificar_pedidos_vinculados_carregamento><item><id_pedido_venda>92</id_pedido_venda>…<quantidade_pendente>5,000</quantidade_pendente>"
     "</item></verificar_pedidos_vinculados_carregamento>"},
    {"SFA", CITEM_FIXTURE("1"), CITEM_FINALIZAR("6"), "", CITEM_ESTADO, "5|1|~|0|~|~|0;6|2|~|0|~|~|0"},
    {"SFA", CITEM_FIXTURE("2"), CITEM_FINALIZAR("5"),
     CITEM_RECUSA("finalizar_carregamento", "Carregamento em Status que não permite a Finalização!!!"), CITEM_ESTADO, "5|2|~|0|~|~|0;6|1|~|0|~|~|0"},
    {"SFA", CITEM_FIXTURE("1") "UPDATE FA_Carregamento_Item SET ID_Status_Carregamento_Item = 2 WHERE ID_Carregamento = 6;", CITEM_FINALIZAR("6"),
     CITEM_RECUSA("finalizar_carregamento", "Antes de Finalizar o carregamento é necessário incluir os itens."), CITEM_ESTADO,
     "5|1|~|0|~|~|0;6|1|~|0|~|~|0"},
    {"SFA", CITEM_FIXTURE("2") CITEM_ENTRADA("'2024-01-15 08:00:00'"), CITEM_CONCLUIR,
     "<concluir_carregamento><ok>S</ok></concluir_carregamento>", CITEM_ESTADO, "5|3|3|1|~|~|0;6|1|~|0|~|~|0"},
    {"SFA", CITEM_FIXTURE("2") CITEM_ENTRADA("NULL"), CITEM_CONCLUIR,
     CITEM_RECUSA("concluir_carregamento", "A Data de Entrada do caminhão deve ser informada pela Portaria para que o carregamento possa ser concluído."),
     CITEM_ESTADO, "5|2|~|0|~|~|0;6|1|~|0|~|~|0"},
    {"SFA", CITEM_FIXTURE("2"), CITEM_CONCLUIR,
     CITEM_RECUSA("concluir_carregamento", "Para concluir o carregamento é necessário informar a placa do caminhão."), CITEM_ESTADO,
     "5|2|~|0|~|~|0;6|1|~|0|~|~|0"},
    {"SFA", CITEM_FIXTURE("1") CITEM_ENTRADA("'2024-01-15 08:00:00'"), CITEM_CONCLUIR,
     CITEM_RECUSA("concluir_carregamento", "Esse Carregamento não pode ser concluído."), CITEM_ESTADO, "5|1|~|0|~|~|0;6|1|~|0|~|~|0"},
    {"SFA", CITEM_FIXTURE("2"), CITEM_AUTORIZAR("S", "<id_resp_autoriz_fat_antecipado>3</id_resp_autoriz_fat_antecipado>"),
     "<permitir_ou_bloquear_carregamento_faturamento_antecipado><ok>S</ok></permitir_ou_bloquear_carregamento_faturamento_antecipado>",
     CITEM_ESTADO, "5|2|~|0|S|3|1;6|1|~|0|~|~|0"},
    {"SFA", CITEM_FIXTURE("2") "UPDATE FA_Carregamento SET Fat_Antecipado_Autorizado = 'S', ID_Resp_Autoriz_Fat_Antecipado = 3,"
     " Data_Autoriz_Fat_Antecipado = '2024-01-15 08:00:00' WHERE ID_Carregamento = 5;", CITEM_AUTORIZAR("N", ""),
     "<permitir_ou_bloquear_carregamento_faturamento_antecipado><ok>S</ok></permitir_ou_bloquear_carregamento_faturamento_antecipado>",
     CITEM_ESTADO, "5|2|~|0|N|~|0;6|1|~|0|~|~|0"},
    {"SFA", CITEM_FIXTURE("1"), CITEM_AUTORIZAR("S", "<id_resp_autoriz_fat_antecipado>3</id_resp_autoriz_fat_antecipado>"),
     CITEM_RECUSA("permitir_ou_bloquear_carregamento_faturamento_antecipado",
                  "Carregamento em Status que impede alteração da Liberação de Carregamento para conclusão sem conferência eletrônica / "
                  "Faturamento Antecipado"),
     CITEM_ESTADO, "5|1|~|0|~|~|0;6|1|~|0|~|~|0"},
    // The printed status: 2 becomes 3, 3 stays, the rest is refused and left as it was.
#define IMPR_NF_FIXTURE(status)                                                                                                \
    "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Status_Faturamento) VALUES (1, 101, 1, " status ");"
#define IMPR_NF(empresa, status)                                                                                               \
    "<alterar_status_fa_nota_fiscal><id_empresa>" empresa "</id_empresa><id_serie>1</id_serie><id_nota_fiscal>101</id_nota_fiscal>" \
    "<id_status_faturamento>" status "</id_status_faturamento></alterar_status_fa_nota_fiscal>"
#define IMPR_NF_ESTADO "SELECT ID_Status_Faturamento FROM FA_Nota_Fiscal"
    {"SFA", IMPR_NF_FIXTURE("2"), IMPR_NF("1", "3"), "<alterar_status_fa_nota_fiscal><ok>S</ok></alterar_status_fa_nota_fiscal>",
     IMPR_NF_ESTADO, "3"},
    {"SFA", IMPR_NF_FIXTURE("3"), IMPR_NF("1", "3"), "<alterar_status_fa_nota_fiscal><ok>S</ok></alterar_status_fa_nota_fiscal>",
     IMPR_NF_ESTADO, "3"},
    {"SFA", IMPR_NF_FIXTURE("6"), IMPR_NF("1", "3"),
     "<alterar_status_fa_nota_fiscal><mensagem_rejeicao>Status atual da Nota Fiscal não permite a impressão!</mensagem_rejeicao>"
     "</alterar_status_fa_nota_fiscal>",
     IMPR_NF_ESTADO, "6"},
    {"SFA", IMPR_NF_FIXTURE("2"), IMPR_NF("1", "5"),
     "<alterar_status_fa_nota_fiscal><mensagem_rejeicao>Status de faturamento 5 não pode ser informado na impressão.</mensagem_rejeicao>"
     "</alterar_status_fa_nota_fiscal>",
     IMPR_NF_ESTADO, "2"},
    {"SFA", IMPR_NF_FIXTURE("2"), IMPR_NF("2", "3"),
     "<alterar_status_fa_nota_fiscal><mensagem_rejeicao>Nota Fiscal não cadastrada.</mensagem_rejeicao></alterar_status_fa_nota_fiscal>",
     IMPR_NF_ESTADO, "2"},
    // The returned-goods packing list of invoice 124: child lots C88 and C89 of parent R501
    // (receipt 45/1, symbolic invoices 78 and 77, return value 100,00 shared 1 : 2), C90 of R502
    // (receipt 46/1 without symbolic invoice or return row); X5 came in on no receipt and the
    // fifth item has no lot.
#define ROMANEIO_RET_FIXTURE                                                                                                   \
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social) VALUES (500, 1, 'ACME'), (600, 1, 'USINA SA'),"             \
    " (700, 1, 'DONO LTDA');"                                                                                                   \
    "INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto) VALUES (9, 1, '30 DIAS');"  \
    "INSERT INTO PG_Responsavel_Frete (ID_Responsavel_Frete, Descricao_Responsavel_Frete) VALUES (1, 'Emitente');"               \
    "INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida)" \
    " VALUES (1, 20, '901', 'E', 'Entrada para industrialização');"                                                             \
    "INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,"           \
    " Data_Emissao_NF_Receb) VALUES (45, 1, 600, 'U', 8812, '2026-11-03'), (46, 1, 600, NULL, 8813, '2026-11-04');"            \
    "INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote,"     \
    " ID_Entrada_Saida) VALUES (45, 1, 'R', 501, 20), (46, 1, 'R', 502, 20);"                                                   \
    "INSERT INTO CO_Recebimento_Item_NF_Simbolica (ID_Recebimento, ID_Recebimento_Item, Nota_Fiscal_Simbolica_Numero,"          \
    " Nota_Fiscal_Serie, Data_de_Emissao) VALUES (45, 1, 78, '1', '2026-11-06 00:00:00'), (45, 1, 77, '1', '2026-11-05 00:00:00');" \
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Descricao_Lote, Proprietario_Lote, Primeiro_Lote_Pai_Serie_Lote,"     \
    " Primeiro_Lote_Pai_ID_Lote) VALUES (1, 'R', 501, 'BOBINA DO CLIENTE', 700, NULL, NULL), (1, 'R', 502, 'BOBINA 2', 700,"    \
    " NULL, NULL), (1, 'C', 88, 'TIRA 100', 700, 'R', 501), (1, 'C', 89, 'TIRA 200', 700, 'R', 501),"                            \
    " (1, 'C', 90, 'TIRA 300', 700, 'R', 502), (1, 'X', 5, 'AVULSO', NULL, NULL, NULL);"                                        \
    "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, Pedido_Compra_Cliente) VALUES (700, 1, 'PC-555');"                     \
    "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, Codigo_Material_no_Cliente) VALUES"          \
    " (700, 1, 1, 'CLI-77');"                                                                                                   \
    "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, ID_Responsavel_Frete," \
    " Valor_Total_NF_Fat, ID_Status_Faturamento) VALUES (1, 124, 1, 500, 9, 1, 5250.5, 2), (1, 125, 1, 500, 9, 1, 10, 2);"       \
    "INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, Serie_Lote_Item_Fat,"           \
    " ID_Lote_Item_Fat, Descricao_Item_Fat, Quantidade_Item_Fat, Valor_Item_Fat, ID_Pedido_Venda, ID_Pedido_Venda_Item) VALUES"  \
    " (1, 124, 1, 1, 'C', 88, 'TIRA', 1, 100, 700, 1), (1, 124, 2, 1, 'C', 89, 'TIRA', 2, 200, NULL, NULL),"                    \
    " (1, 124, 3, 1, 'C', 90, 'TIRA', 1.5, 150, NULL, NULL), (1, 124, 4, 1, 'X', 5, 'AVULSO', 1, 10, NULL, NULL),"             \
    " (1, 124, 5, 1, NULL, NULL, 'SERVICO', 1, 5, NULL, NULL), (1, 125, 1, 1, 'X', 5, 'AVULSO', 1, 10, NULL, NULL);"           \
    "INSERT INTO FA_Nota_Fiscal_Retorno (ID_Nota_Fiscal_Retorno, ID_Serie, ID_Nota_Fiscal, ID_Recebimento, ID_Recebimento_Item," \
    " Valor_Mercadoria_Retorno) VALUES (1, 1, 124, 45, 1, 100);"
#define ROMANEIO_RET(numero)                                                                                                   \
    "<retornar_romaneiro_de_retorno_de_mercadoria><id_serie>1</id_serie><id_nota_fiscal>" numero "</id_nota_fiscal>"           \
    "</retornar_romaneiro_de_retorno_de_mercadoria>"
#define ROMANEIO_RET_ITEM(ar, serie, nf, emissao, simb, pai, descrPai, qtde, retornado, filho, descrFilho, valor, pc, cod)      \
    "<item><razao_social_do_fornecedor>USINA SA</razao_social_do_fornecedor><aviso_de_recebimento>" ar "</aviso_de_recebimento>" \
    "<aviso_de_recebimento_item>1</aviso_de_recebimento_item><serie_nota_fiscal_de_entrada>" serie                              \
    "</serie_nota_fiscal_de_entrada><numero_nota_fiscal_de_entrada>" nf "</numero_nota_fiscal_de_entrada>"                     \
    "<data_emissao_nota_fiscal_de_entrada>" emissao "</data_emissao_nota_fiscal_de_entrada>"                                   \
    "<tipo_de_operacao_de_entrada>Entrada para industrialização</tipo_de_operacao_de_entrada>"                                  \
    "<razao_social_do_proprietario>DONO LTDA</razao_social_do_proprietario>" simb "<numero_do_lote_pai>" pai                     \
    "</numero_do_lote_pai><descricao_do_lote_pai>" descrPai "</descricao_do_lote_pai><quantidade_de_mercadoria_retornado>" qtde \
    "</quantidade_de_mercadoria_retornado><valor_de_mercadoria_retornado>" retornado "</valor_de_mercadoria_retornado>"          \
    "<numero_do_lote_filho>" filho "</numero_do_lote_filho><descricao_do_lote_filho>" descrFilho "</descricao_do_lote_filho>"   \
    "<quantidade_do_item_da_nota_fiscal>" qtde "</quantidade_do_item_da_nota_fiscal><valor_do_item_da_nota_fiscal>" valor       \
    "</valor_do_item_da_nota_fiscal><pedido_de_compra_do_cliente>" pc "</pedido_de_compra_do_cliente>"                        \
    "<codigo_material_do_cliente>" cod "</codigo_material_do_cliente></item>"
#define ROMANEIO_RET_SIMB                                                                                                      \
    "<serie_nota_fiscal_simbolica>1</serie_nota_fiscal_simbolica><numero_nota_fiscal_simbolica>77</numero_nota_fiscal_simbolica>" \
    "<data_emissao_nota_fiscal_simbolica>05/11/2026</data_emissao_nota_fiscal_simbolica>"
#define ROMANEIO_RET_SEM_SIMB                                                                                                  \
    "<serie_nota_fiscal_simbolica></serie_nota_fiscal_simbolica><numero_nota_fiscal_simbolica>0</numero_nota_fiscal_simbolica>" \
    "<data_emissao_nota_fiscal_simbolica></data_emissao_nota_fiscal_simbolica>"
    {"SFA", ROMANEIO_RET_FIXTURE, ROMANEIO_RET("124"),
     "<retornar_romaneiro_de_retorno_de_mercadoria><id_serie>1</id_serie><id_nota_fiscal>124</id_nota_fiscal>"
     "<razao_social_do_cliente>ACME</razao_social_do_cliente><condicao_de_pagamento>30 DIAS</condicao_de_pagamento>"
     "<responsabilidade_do_frete>Emitente</responsabilidade_do_frete><valor_total_da_nf>5250,5</valor_total_da_nf>"
     ROMANEIO_RET_ITEM("45", "U", "8812", "03/11/2026", ROMANEIO_RET_SIMB, "R000501", "BOBINA DO CLIENTE", "1", "33,33", "C000088",
                       "TIRA 100", "100", "PC-555", "CLI-77")
     ROMANEIO_RET_ITEM("45", "U", "8812", "03/11/2026", ROMANEIO_RET_SIMB, "R000501", "BOBINA DO CLIENTE", "2", "66,67", "C000089",
                       "TIRA 200", "200", "", "")
     ROMANEIO_RET_ITEM("46", "", "8813", "04/11/2026", ROMANEIO_RET_SEM_SIMB, "R000502", "BOBINA 2", "1,5", "0", "C000090",
                       "TIRA 300", "150", "", "")
     "</retornar_romaneiro_de_retorno_de_mercadoria>"},
    {"SFA", ROMANEIO_RET_FIXTURE, ROMANEIO_RET("125"), ""},
    {"SFA", ROMANEIO_RET_FIXTURE, ROMANEIO_RET("999"), ""},
// Invoice 101 (open, company 1) of ACME under operation OP with two returned-goods rows: 500,00
// of receipt line 10/1 (2 t of 900,00 + 100,00 IPI) and 150,00 of 10/2 (3 t of 300,00).
#define RET_BENEF_FIXTURE(op)                                                                                                  \
    "INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida) VALUES"               \
    " (1, 3, '124', 'S'), (1, 4, '125', 'S'), (1, 8, '902', 'S'), (1, 9, '925', 'S');"                                         \
    "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento) VALUES (1, 101, 1, 500, 1);" \
    "INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida) VALUES"     \
    " (1, 101, 1, 1, " op ");"                                                                                                  \
    "INSERT INTO CE_Produto (ID_Produto, Descricao_Produto) VALUES (4, 'BOBINA SAE 1008');"                                    \
    "INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Produto, Controle_Lote_Serie_Lote,"              \
    " Controle_Lote_ID_Lote, Codigo_Unidade, Quantidade_Recebida, Valor_Mercadoria_Receb_Item, IPI_Valor_Total_Receb_Item) VALUES"        \
    " (10, 1, 4, 'C', 5, 'TON', 2, 900, 100), (10, 2, 4, 'C', 6, 'TON', 3, 300, 0);"                                          \
    "INSERT INTO FA_Nota_Fiscal_Retorno (ID_Nota_Fiscal_Retorno, ID_Serie, ID_Nota_Fiscal, ID_Recebimento, ID_Recebimento_Item," \
    " Valor_Mercadoria_Retorno) VALUES (1, 1, 101, 10, 1, 500), (2, 1, 101, 10, 2, 150);"
#define RET_BENEF "<inserir_solicitacao_de_nf_de_retorno_beneficiamento><id_serie>1</id_serie><id_nota_fiscal>101</id_nota_fiscal></inserir_solicitacao_de_nf_de_retorno_beneficiamento>"
#define RET_BENEF_RESPOSTA(numero)                                                                                             \
    "<inserir_solicitacao_de_nf_de_retorno_beneficiamento><numero_da_solicitacao_de_nf_de_retorno_beneficiamento_inserida>" numero \
    "</numero_da_solicitacao_de_nf_de_retorno_beneficiamento_inserida></inserir_solicitacao_de_nf_de_retorno_beneficiamento>"
#define RET_BENEF_CRIADA                                                                                                       \
    "SELECT S.ID_Solicitacao_NF, S.ID_Empresa, S.ID_Terceiro, S.ID_Entrada_Saida, S.ID_Status_Solicitacao_NF,"                \
    " S.NF_Referenciada_ID_Nota_Fiscal, I.ID_Solicitacao_NF_Item, I.ID_Produto, I.Serie_Lote, I.ID_Lote, I.Codigo_Unidade,"    \
    " I.Quantidade_Item_SolNF, I.Preco_Unitario_Item_SolNF, I.ID_Recebimento_Item, I.Descricao_Item_SolNF FROM FA_Solicitacao_NF S" \
    " JOIN FA_Solicitacao_NF_Item I ON I.ID_Solicitacao_NF = S.ID_Solicitacao_NF ORDER BY I.ID_Solicitacao_NF_Item"
#define RET_BENEF_EXISTENTE                                                                                                    \
    "INSERT INTO FA_Solicitacao_NF (ID_Solicitacao_NF, ID_Empresa, ID_Entrada_Saida, ID_Status_Solicitacao_NF, NF_Referenciada_ID_Serie," \
    " NF_Referenciada_ID_Nota_Fiscal) VALUES (58, 1, 8, 4, 1, 101);"
    // The processing return in a request of its own: each returned-goods row as Q = R × received
    // quantity / received total with its value R (902 for a 124 invoice, 925 for a 125 one);
    // a repeat answers the active request; without rows "0". Deleting the invoice cancels it.
    {"SFA", RET_BENEF_FIXTURE("3"), RET_BENEF, RET_BENEF_RESPOSTA("1"), RET_BENEF_CRIADA,
     "1|1|500|8|4|101|1|4|C|5|TON|1|500|1|BOBINA SAE 1008;1|1|500|8|4|101|2|4|C|6|TON|1.5|100|2|BOBINA SAE 1008"},
    {"SFA", RET_BENEF_FIXTURE("4"), RET_BENEF, RET_BENEF_RESPOSTA("1"), "SELECT ID_Entrada_Saida FROM FA_Solicitacao_NF", "9"},
    {"SFA", RET_BENEF_FIXTURE("3") RET_BENEF_EXISTENTE, RET_BENEF, RET_BENEF_RESPOSTA("58"), "SELECT COUNT(*) FROM FA_Solicitacao_NF_Item", "0"},
    {"SFA", RET_BENEF_FIXTURE("3") "DELETE FROM FA_Nota_Fiscal_Retorno;", RET_BENEF, RET_BENEF_RESPOSTA("0"),
     "SELECT COUNT(*) FROM FA_Solicitacao_NF", "0"},
    {"SFA", RET_BENEF_FIXTURE("3") "UPDATE CO_Recebimento_Item SET Quantidade_Recebida = 0 WHERE ID_Recebimento_Item = 2;", RET_BENEF,
     RET_BENEF_RESPOSTA("0"), "SELECT COUNT(*) FROM FA_Solicitacao_NF", "0"},
    {"SFA", RET_BENEF_FIXTURE("3") RET_BENEF_EXISTENTE,
     "<excluir_fa_nota_fiscal><id_empresa>1</id_empresa><id_serie>1</id_serie><id_nota_fiscal>101</id_nota_fiscal>"
     "<processo_anulacao>0</processo_anulacao></excluir_fa_nota_fiscal>",
     "<excluir_fa_nota_fiscal><exclusao_efetuada>True</exclusao_efetuada></excluir_fa_nota_fiscal>",
     "SELECT ID_Status_Solicitacao_NF FROM FA_Solicitacao_NF", "6"},
// Invoice 101's item belongs to order 123 of ACME delivered to customer 501 (a sale on behalf
// of a third party).
#define FIN_NF_TRIANGULAR                                                                                                      \
    "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Tipo_Pedido_Venda) VALUES"      \
    " (123, 1, 500, 501, 6);"                                                                                                   \
    "UPDATE FA_Nota_Fiscal_Item SET ID_Pedido_Venda = 123, ID_Pedido_Venda_Item = 1, Descricao_Item_Fat = 'BOBINA'"           \
    " WHERE ID_Nota_Fiscal = 101;"
    // Its finalisation creates the approved 923 remittance to the delivery party with the
    // invoice's items; without a 923 operation the finalisation is refused and leaves everything.
    {"SFA", FIN_NF_FIXTURE("1") FIN_NF_TRIANGULAR
     "INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida) VALUES (1, 9, '923', 'S');",
     FIN_NF("1", "101", FIN_NF_TITULOS("1312,50")), "<finalizar_fa_nota_fiscal><ok>S</ok></finalizar_fa_nota_fiscal>",
     "SELECT N.ID_Solicitacao_NF_Criada, S.ID_Status_Solicitacao_NF, S.ID_Entrada_Saida, S.ID_Terceiro, S.NF_Referenciada_ID_Nota_Fiscal,"
     " I.ID_Produto, I.Serie_Lote, I.ID_Lote, I.Quantidade_Item_SolNF, I.ID_Pedido_Venda, I.Descricao_Item_SolNF FROM FA_Nota_Fiscal N"
     " JOIN FA_Solicitacao_NF S ON S.ID_Solicitacao_NF = N.ID_Solicitacao_NF_Criada JOIN FA_Solicitacao_NF_Item I"
     " ON I.ID_Solicitacao_NF = S.ID_Solicitacao_NF",
     "1|4|9|501|101|4|A|10|5|123|BOBINA"},
    {"SFA", FIN_NF_FIXTURE("1") FIN_NF_TRIANGULAR, FIN_NF("1", "101", FIN_NF_TITULOS("1312,50")),
     "<finalizar_fa_nota_fiscal><mensagem_rejeicao>Operação de saída 923 (Remessa por Conta e Ordem) não cadastrada na empresa da Nota "
     "Fiscal!</mensagem_rejeicao></finalizar_fa_nota_fiscal>",
     FIN_NF_ESTADO, "1|1|12|0|10|0|0"},
// Invoice 130 of ACME (company 1) with two duplicates out of date order, a title of another
// customer and one of another kind under the same number.
#define VENC_FIXTURE                                                                                                           \
    "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento) VALUES (1, 130, 1, 500, 2);" \
    "INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Terceiro, ID_Especie_Titulo, Numero_Documento, FI_Numero_Titulo,"       \
    " FI_Parcela_Titulo, Data_Vencimento, Titulo_Valor) VALUES (1, 1, 500, 1, 130, '00000130', '02', '2027-02-08', 1250.5),"   \
    " (2, 1, 500, 1, 130, '00000130', '01', '2027-01-09', 100), (3, 1, 501, 1, 130, '00000130', '01', '2027-01-09', 7),"        \
    " (4, 1, 500, 2, 130, 'X130', '01', '2027-01-01', 9);"
#define VENC(serie, numero)                                                                                                    \
    "<retornar_vencimentos><id_empresa>1</id_empresa><id_terceiro>500</id_terceiro><id_serie_fiscal>" serie                    \
    "</id_serie_fiscal><id_nota_fiscal>" numero "</id_nota_fiscal></retornar_vencimentos>"
    {"SFA", VENC_FIXTURE, VENC("1", "130"),
     "<retornar_vencimentos><titulo_vencimentos>00000130/01</titulo_vencimentos><datas_vencimentos>09/01/2027</datas_vencimentos>"
     "<valores_vencimentos>100.00</valores_vencimentos><titulo_vencimentos>00000130/02</titulo_vencimentos>"
     "<datas_vencimentos>08/02/2027</datas_vencimentos><valores_vencimentos>1250.50</valores_vencimentos></retornar_vencimentos>"},
    {"SFA", VENC_FIXTURE, VENC("2", "130"), ""},
    {"SFA", VENC_FIXTURE "DELETE FROM FI_Titulo WHERE Numero_Documento = 130;", VENC("1", "130"), ""},
// Letter 1 of invoice 101 (company 1) in the given status, written by user 3, approver user 7.
#define CCE_FIXTURE(status)                                                                                                    \
    "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Status_Faturamento) VALUES (1, 101, 1, 2);"         \
    "INSERT INTO FA_Nota_Fiscal_Carta_Correcao (ID_Serie, ID_Nota_Fiscal, ID_Carta_Correcao, ID_Resp_Inclusao,"              \
    " ID_Status_Carta_Correcao, ID_Resp_Aprovacao) VALUES (1, 101, 1, 3, " status ", 7);"
#define CCE_CMD(status)                                                                                                        \
    "<alterar_status_fa_carta_correcao><id_serie>1</id_serie><id_nota_fiscal>101</id_nota_fiscal>"                            \
    "<id_carta_correcao>1</id_carta_correcao><id_status_carta_correcao>" status "</id_status_carta_correcao>"                  \
    "</alterar_status_fa_carta_correcao>"
#define CCE_OK "<alterar_status_fa_carta_correcao><ok>S</ok></alterar_status_fa_carta_correcao>"
#define CCE_ESTADO "SELECT ID_Status_Carta_Correcao FROM FA_Nota_Fiscal_Carta_Correcao"
    // The correction letter's ways: finalised, approved, rejected, returned; anything else and a
    // missing letter are refused and change nothing (who sends it is checked with a session in
    // NFeServicoTests).
    {"SFA", CCE_FIXTURE("1"), CCE_CMD("4"), CCE_OK, CCE_ESTADO, "4"},
    {"SFA", CCE_FIXTURE("4"), CCE_CMD("2"), CCE_OK, CCE_ESTADO, "2"},
    {"SFA", CCE_FIXTURE("4"), CCE_CMD("5"), CCE_OK, CCE_ESTADO, "5"},
    {"SFA", CCE_FIXTURE("4"), CCE_CMD("1"), CCE_OK, CCE_ESTADO, "1"},
    {"SFA", CCE_FIXTURE("1"), CCE_CMD("2"),
     "<alterar_status_fa_carta_correcao><mensagem_rejeicao>Status da Carta de Correção não permite a alteração para o status 2."
     "</mensagem_rejeicao></alterar_status_fa_carta_correcao>",
     CCE_ESTADO, "1"},
    {"SFA", CCE_FIXTURE("2"), CCE_CMD("3"),
     "<alterar_status_fa_carta_correcao><mensagem_rejeicao>Status da Carta de Correção não permite a alteração para o status 3."
     "</mensagem_rejeicao></alterar_status_fa_carta_correcao>",
     CCE_ESTADO, "2"},
    {"SFA", "", CCE_CMD("4"),
     "<alterar_status_fa_carta_correcao><mensagem_rejeicao>Carta de Correção 1 da NF-e 101 não cadastrada.</mensagem_rejeicao>"
     "</alterar_status_fa_carta_correcao>"},
// Request 57 of company 1 by user 2 (group 2) for manager 5, operation 10 (151 S) with item
// lot-less, in the given status and with the given destination; user 3 (group 4) holds 173.
#define SWF_FIXTURE(status, destino)                                                                                            \
    "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, ID_Grupo_Entidade) VALUES (2, 'Ana', 'ana', 2),"  \
    " (3, 'Bia', 'bia', 4), (4, 'Caio', 'caio', 4), (5, 'Davi', 'davi', 1);"                                                   \
    "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 3, 173, 'S');" \
    "INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida) VALUES (1, 10, '151', 'S');" \
    "INSERT INTO FA_Solicitacao_NF (ID_Solicitacao_NF, ID_Empresa, ID_Status_Solicitacao_NF, ID_Responsavel_SolNF, ID_Resp_Aprov_SolNF," \
    " ID_Entrada_Saida, ID_Destino_Venda, NF_de_Entrada, NF_Complementar_de_ICMS, NF_Complementar_de_IPI,"                     \
    " NF_Frete_Substituicao_Tributaria) VALUES (57, 1, " status ", 2, 5, 10, " destino ", 'N', 'N', 'N', 'N');"
#define SWF_APROV(nivel, acao, entidade)                                                                                        \
    "<aprov_repr_solicitacao_nf><id_solicitacao_nf>57</id_solicitacao_nf><tipo_de_aprov_reprov>" nivel "</tipo_de_aprov_reprov>"  \
    "<aprov_repr>" acao "</aprov_repr><id_entidade>" entidade "</id_entidade></aprov_repr_solicitacao_nf>"
#define SWF_STATUS(status)                                                                                                      \
    "<alterar_status_solicitacao_nf><id_solicitacao_nf>57</id_solicitacao_nf><id_status_solicitacao_nf>" status               \
    "</id_status_solicitacao_nf></alterar_status_solicitacao_nf>"
#define SWF_ESTADO                                                                                                              \
    "SELECT ID_Status_Solicitacao_NF, COALESCE(ID_Resp_AprovSolNF_DeptoFisc, 0),"                                              \
    " CASE WHEN Data_AprovSolNF_DeptoFisc IS NULL THEN 'N' ELSE 'S' END,"                                                       \
    " CASE WHEN Data_Aprovacao_SolNF IS NULL THEN 'N' ELSE 'S' END FROM FA_Solicitacao_NF"
#define SWF_OK(cmd) "<" cmd "><ok>S</ok></" cmd ">"
#define SWF_RECUSA(cmd, texto) "<" cmd "><mensagem_rejeicao>" texto "</mensagem_rejeicao></" cmd ">"
    // Status changes: the requester finalises, the tax department returns; others refused.
    {"SFA", SWF_FIXTURE("1", "0"), SWF_STATUS("2"), SWF_OK("alterar_status_solicitacao_nf"), SWF_ESTADO, "2|0|N|N"},
    {"SFA", SWF_FIXTURE("4", "0"), SWF_STATUS("1"), SWF_OK("alterar_status_solicitacao_nf"), SWF_ESTADO, "1|0|N|N"},
    {"SFA", SWF_FIXTURE("5", "0"), SWF_STATUS("1"),
     SWF_RECUSA("alterar_status_solicitacao_nf", "A Solicitação de Nota Fiscal 57 não pode passar do status 5 para o status 1."), SWF_ESTADO,
     "5|0|N|N"},
    {"SFA", SWF_FIXTURE("1", "0"), SWF_STATUS("4"),
     SWF_RECUSA("alterar_status_solicitacao_nf", "A Solicitação de Nota Fiscal 57 não pode passar do status 1 para o status 4."), SWF_ESTADO,
     "1|0|N|N"},
    {"SFA", "", SWF_STATUS("2"), SWF_RECUSA("alterar_status_solicitacao_nf", "Solicitação de Nota Fiscal 57 não encontrada nesta empresa.")},
    // Tax approval: 173 (user 3) or the simplified rule (user 2 of group 2) approve or reject;
    // user 4 (group 4, no 173), a destination, or the manager's level on a finalised request
    // are refused and change nothing.
    {"SFA", SWF_FIXTURE("2", "0"), SWF_APROV("F", "A", "3"), SWF_OK("aprov_repr_solicitacao_nf"), SWF_ESTADO, "3|3|S|N"},
    {"SFA", SWF_FIXTURE("2", "0"), SWF_APROV("F", "R", "2"), SWF_OK("aprov_repr_solicitacao_nf"), SWF_ESTADO, "7|2|S|N"},
    {"SFA", SWF_FIXTURE("2", "0"), SWF_APROV("F", "A", "4"),
     SWF_RECUSA("aprov_repr_solicitacao_nf", "O usuário logado atualmente não tem os direitos necessários para fazer a aprovação Fiscal."),
     SWF_ESTADO, "2|0|N|N"},
    {"SFA", SWF_FIXTURE("2", "1"), SWF_APROV("F", "A", "2"),
     SWF_RECUSA("aprov_repr_solicitacao_nf", "O usuário logado atualmente não tem os direitos necessários para fazer a aprovação Fiscal."),
     SWF_ESTADO, "2|0|N|N"},
    {"SFA", SWF_FIXTURE("2", "0"), SWF_APROV("G", "A", "5"),
     SWF_RECUSA("aprov_repr_solicitacao_nf", "Somente Solicitações aguardando a Gerência podem ser aprovadas ou reprovadas pela Gerência!"),
     SWF_ESTADO, "2|0|N|N"},
    // Manager approval: only the request's manager (5).
    {"SFA", SWF_FIXTURE("3", "0"), SWF_APROV("G", "A", "5"), SWF_OK("aprov_repr_solicitacao_nf"), SWF_ESTADO, "4|0|N|S"},
    {"SFA", SWF_FIXTURE("3", "0"), SWF_APROV("G", "R", "5"), SWF_OK("aprov_repr_solicitacao_nf"), SWF_ESTADO, "7|0|N|S"},
    {"SFA", SWF_FIXTURE("3", "0"), SWF_APROV("G", "A", "3"),
     SWF_RECUSA("aprov_repr_solicitacao_nf", "O usuário logado atualmente não é o superior definido para fazer a aprovação."), SWF_ESTADO,
     "3|0|N|N"},
    // Cancellation: an approved request; an invoiced one once its invoice is cancelled.
    {"SFA", SWF_FIXTURE("4", "0"), "<cancelar_fa_solicitacao_nf><id_solicitacao_nf>57</id_solicitacao_nf></cancelar_fa_solicitacao_nf>", "",
     SWF_ESTADO, "6|0|N|N"},
    {"SFA", SWF_FIXTURE("5", "0") "UPDATE FA_Solicitacao_NF SET ID_Serie_NF_Gerada = 1, ID_Nota_Fiscal_NF_Gerada = 101;"
     "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Status_Faturamento) VALUES (1, 101, 1, 3);",
     "<cancelar_fa_solicitacao_nf><id_solicitacao_nf>57</id_solicitacao_nf></cancelar_fa_solicitacao_nf>",
     SWF_RECUSA("cancelar_fa_solicitacao_nf", "Solicitação já faturada: cancele antes a Nota Fiscal 1-000101."), SWF_ESTADO, "5|0|N|N"},
    {"SFA", SWF_FIXTURE("5", "0") "UPDATE FA_Solicitacao_NF SET ID_Serie_NF_Gerada = 1, ID_Nota_Fiscal_NF_Gerada = 101;"
     "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Status_Faturamento) VALUES (1, 101, 1, 5);",
     "<cancelar_fa_solicitacao_nf><id_solicitacao_nf>57</id_solicitacao_nf></cancelar_fa_solicitacao_nf>", "", SWF_ESTADO, "6|0|N|N"},
    {"SFA", SWF_FIXTURE("2", "0"), "<cancelar_fa_solicitacao_nf><id_solicitacao_nf>57</id_solicitacao_nf></cancelar_fa_solicitacao_nf>",
     SWF_RECUSA("cancelar_fa_solicitacao_nf", "Somente Solicitações Aprovadas ou Faturadas podem ser canceladas!"), SWF_ESTADO, "2|0|N|N"},
// Invoice 1-101 of customer 500 under 124 S (operation 12) with one lot item; 201 E is 20.
#define SWF_REENTRADA_FIXTURE(operacao)                                                                                         \
    "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, ID_Entidade_Pai) VALUES (2, 'Ana', 'ana', 5);"  \
    "INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida) VALUES"               \
    " (1, 12, '124', 'S'), (1, 13, '101', 'S'), (1, 20, '201', 'E');"                                                           \
    "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro) VALUES (1, 101, 1, 500);"                 \
    "INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida,"            \
    " ID_Produto_Item_Fat, Serie_Lote_Item_Fat, ID_Lote_Item_Fat, Descricao_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat,"    \
    " Preco_Unitario_Item_Fat) VALUES (1, 101, 1, 1, " operacao ", 4, 'A', 10, 'BOBINA', 'KG', 5, 2.5);"
#define SWF_REENTRADA                                                                                                           \
    "<inserir_solicitacao_de_nf_de_reentrada><id_empresa>1</id_empresa><id_entidade>2</id_entidade>"                            \
    "<nf_reentrada_id_serie>1</nf_reentrada_id_serie><nf_reentrada_id_nota_fiscal>101</nf_reentrada_id_nota_fiscal>"           \
    "</inserir_solicitacao_de_nf_de_reentrada>"
    // The re-entry request: open, of user 2 for his parent 5, entry 201 E of customer 500 with
    // the invoice's item; a second one, or one from a 101 invoice, is refused.
    {"SFA", SWF_REENTRADA_FIXTURE("12"), SWF_REENTRADA,
     "<inserir_solicitacao_de_nf_de_reentrada><numero_da_solicitacao_de_nf_de_reentrada_inserida>1</numero_da_solicitacao_de_nf_de_reentrada_inserida>"
     "</inserir_solicitacao_de_nf_de_reentrada>",
     "SELECT S.ID_Status_Solicitacao_NF, S.ID_Responsavel_SolNF, S.ID_Resp_Aprov_SolNF, S.NF_de_Entrada, S.ID_Entrada_Saida, S.ID_Terceiro,"
     " S.NF_Reentrada_ID_Serie, S.NF_Reentrada_ID_Nota_Fiscal, I.ID_Produto, I.Serie_Lote, I.ID_Lote, I.Quantidade_Item_SolNF"
     " FROM FA_Solicitacao_NF S JOIN FA_Solicitacao_NF_Item I ON I.ID_Solicitacao_NF = S.ID_Solicitacao_NF",
     "1|2|5|S|20|500|1|101|4|A|10|5"},
    {"SFA", SWF_REENTRADA_FIXTURE("12")
     "INSERT INTO FA_Solicitacao_NF (ID_Solicitacao_NF, ID_Empresa, ID_Status_Solicitacao_NF, NF_Reentrada_ID_Serie,"
     " NF_Reentrada_ID_Nota_Fiscal) VALUES (40, 1, 2, 1, 101);",
     SWF_REENTRADA,
     SWF_RECUSA("inserir_solicitacao_de_nf_de_reentrada",
                "NF de Reentrada já emitida, ou em processo de emissão, para a nota fiscal selecionada. Favor verificar!!!"),
     "SELECT COUNT(*) FROM FA_Solicitacao_NF", "1"},
    {"SFA", SWF_REENTRADA_FIXTURE("13"), SWF_REENTRADA,
     SWF_RECUSA("inserir_solicitacao_de_nf_de_reentrada", "A NF selecionada não é uma Industrialização Efetuada para outra Empresa, portanto, "
                                                          "não é possível emitir NF de Reentrada para a mesma!!!"),
     "SELECT COUNT(*) FROM FA_Solicitacao_NF", "0"},
// Active invoice 101 of company 1 (status 2, issued by user 1) with two open titles and the
// exit movement of 2.5 of lot A10 its finalisation made; the company issues NF-e when nfe is "S".
#define CANC_NF_FIXTURE(nfe)                                                                                                   \
    "INSERT INTO PG_Parametro (ID_Empresa, Nota_Fiscal_Eletronica) VALUES (1, '" nfe "');"                                   \
    "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, ID_Resp_Emissao_NF,"\
    " Data_Emissao_NF_Fat) VALUES (1, 101, 1, 7, 2, 1, '2024-01-15 00:00:00');"                                                \
    "INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Terceiro, ID_Especie_Titulo, ID_Status_Titulo, Numero_Documento,"      \
    " FI_Numero_Titulo, FI_Parcela_Titulo, Titulo_Valor, Titulo_Saldo) VALUES (1, 1, 7, 1, 1, 101, '00000101', '01', 50, 50),"   \
    " (2, 1, 7, 1, 1, 101, '00000101', '02', 50, 50), (3, 1, 7, 1, 1, 102, '00000102', '01', 9, 9);"                           \
    "INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES"      \
    " (1, 'A', 10, 1, 0, 1.5);"                                                                                                 \
    "INSERT INTO CE_Movimento_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Tipo_Documento,"        \
    " Serie_Doc_Movto_Lote, Num_Doc_Movto_Lote, Qtde_Movto_Lote, ID_Tipo_Movimento) VALUES (1, 'A', 10, 1, 0, 2, '1', 101, -2.5, 4);"
#define CANC_NF(comando, motivo)                                                                                               \
    "<" comando "><id_empresa_faturamento>1</id_empresa_faturamento><id_empresa_atual>1</id_empresa_atual><id_serie>1</id_serie>"  \
    "<id_nota_fiscal>101</id_nota_fiscal><id_resp_cancelamento_nf>3</id_resp_cancelamento_nf><motivo_cancelamento_nf>" motivo   \
    "</motivo_cancelamento_nf></" comando ">"
#define CANC_NF_ESTADO                                                                                                         \
    "SELECT N.ID_Status_Faturamento, N.Motivo_Cancelamento_NF, N.ID_Resp_Cancelamento_NF, N.ID_Status_Antes_Cancelamento,"     \
    " (SELECT COUNT(*) FROM FI_Titulo T WHERE T.ID_Status_Titulo = 2 AND T.Titulo_Saldo = 0),"                                 \
    " (SELECT Saldo_Atual_Lote FROM CE_Lote_Saldo), (SELECT COUNT(*) FROM CE_Movimento_Lote WHERE Qtde_Movto_Lote = 2.5)"       \
    " FROM FA_Nota_Fiscal N"
    // Without NF-e a cancellation or an annulment cancels at once: status 5, the invoice's two
    // titles cancelled, the lot's 2.5 back by a reverse movement.
    {"SFA", CANC_NF_FIXTURE("N"), CANC_NF("cancelar_fa_nota_fiscal", " Cliente desistiu da compra "),
     "<cancelar_fa_nota_fiscal><mensagem_rejeicao></mensagem_rejeicao><cancelamento_efetuado>True</cancelamento_efetuado>"
     "</cancelar_fa_nota_fiscal>",
     CANC_NF_ESTADO, "5|Cliente desistiu da compra|3|2|2|4|1"},
    {"SFA", CANC_NF_FIXTURE("N"), CANC_NF("anular_fa_nota_fiscal", "Cliente desistiu da compra"),
     "<anular_fa_nota_fiscal><anulacao_efetuada>True</anulacao_efetuada></anular_fa_nota_fiscal>", CANC_NF_ESTADO,
     "5|Cliente desistiu da compra|3|2|2|4|1"},
    // With NF-e a cancellation is a request (10) for the NF-e service; titles and stock wait.
    {"SFA", CANC_NF_FIXTURE("S"), CANC_NF("cancelar_fa_nota_fiscal", "Cliente desistiu da compra"),
     "<cancelar_fa_nota_fiscal><mensagem_rejeicao></mensagem_rejeicao><cancelamento_efetuado>True</cancelamento_efetuado>"
     "</cancelar_fa_nota_fiscal>",
     CANC_NF_ESTADO, "10|Cliente desistiu da compra|3|2|0|1.5|0"},
    {"SFA", CANC_NF_FIXTURE("S"), CANC_NF("anular_fa_nota_fiscal", "Cliente desistiu da compra"),
     "<anular_fa_nota_fiscal><mensagem_rejeicao>Empresa que possui processamento de NF Eletrônica, não permite a Anulação de Notas "
     "Fiscais!</mensagem_rejeicao></anular_fa_nota_fiscal>",
     CANC_NF_ESTADO, "2|~|~|~|0|1.5|0"},
    // A correction letter awaiting approval, or a blank reason, leaves the invoice active.
    {"SFA", CANC_NF_FIXTURE("S") "INSERT INTO FA_Nota_Fiscal_Carta_Correcao (ID_Serie, ID_Nota_Fiscal, ID_Carta_Correcao,"
     " ID_Status_Carta_Correcao) VALUES (1, 101, 1, 4);",
     CANC_NF("cancelar_fa_nota_fiscal", "Cliente desistiu da compra"),
     "<cancelar_fa_nota_fiscal><mensagem_rejeicao>Impossível Cancelar, pois existe Carta de Correção Pendente de Processamento ou "
     "Aprovação. Verifique!!!</mensagem_rejeicao></cancelar_fa_nota_fiscal>",
     CANC_NF_ESTADO, "2|~|~|~|0|1.5|0"},
    {"SFA", CANC_NF_FIXTURE("N"), CANC_NF("cancelar_fa_nota_fiscal", "   "),
     "<cancelar_fa_nota_fiscal><mensagem_rejeicao>É obrigatório informar o motivo do Cancelamento / Anulação da Nota Fiscal!"
     "</mensagem_rejeicao></cancelar_fa_nota_fiscal>",
     CANC_NF_ESTADO, "2|~|~|~|0|1.5|0"},
    {"SFA", CANC_NF_FIXTURE("N") "UPDATE FA_Nota_Fiscal SET ID_Status_Faturamento = 5;",
     CANC_NF("anular_fa_nota_fiscal", "Cliente desistiu da compra"),
     "<anular_fa_nota_fiscal><mensagem_rejeicao>Nota Fiscal em Status que impede o Cancelamento</mensagem_rejeicao></anular_fa_nota_fiscal>",
     CANC_NF_ESTADO, "5|~|~|~|0|1.5|0"},
};
#undef VENC_FIXTURE
#undef VENC
#undef CCE_FIXTURE
#undef CCE_CMD
#undef CCE_OK
#undef CCE_ESTADO
#undef SWF_FIXTURE
#undef SWF_APROV
#undef SWF_STATUS
#undef SWF_ESTADO
#undef SWF_OK
#undef SWF_RECUSA
#undef SWF_REENTRADA_FIXTURE
#undef SWF_REENTRADA
#undef CANC_NF_FIXTURE
#undef CANC_NF
#undef CANC_NF_ESTADO
#undef CITEM_FIXTURE
#undef CITEM_COMPR
#undef CITEM_COMPR_LIDO
#undef CITEM_CANCELAR
#undef CITEM_CANCELADO
#undef CITEM_RECUSA
#undef CITEM_STATUS
#undef CITEM_ESTADO
#undef CITEM_VINCULADOS
#undef CITEM_FINALIZAR
#undef CITEM_CONCLUIR
#undef CITEM_ENTRADA
#undef CITEM_AUTORIZAR
#undef IMPR_NF_FIXTURE
#undef IMPR_NF
#undef IMPR_NF_ESTADO
#undef ROMANEIO_RET_FIXTURE
#undef ROMANEIO_RET
#undef ROMANEIO_RET_ITEM
#undef ROMANEIO_RET_SIMB
#undef ROMANEIO_RET_SEM_SIMB
#undef CARREG_FIXTURE
#undef CARREG_FRETE
#undef CARREG_FRETE_OK
#undef CARREG_FRETE_LIDO
#undef CARREG_CENT
#undef CARREG_BLOCO
#undef CARREG_BLOCO_RECUSA
#undef CARREG_ITENS
#undef CARREG_CANCELAR
#undef CARREG_CANCELADO
#undef RET_BENEF_FIXTURE
#undef RET_BENEF
#undef RET_BENEF_RESPOSTA
#undef RET_BENEF_CRIADA
#undef RET_BENEF_EXISTENTE
#undef FIN_NF_TRIANGULAR
#undef INUT_FIXTURE
#undef INUT_CMD
#undef INUT_STATUS
#undef SNF_FIXTURE
#undef SNF_FRETE
#undef SNF_CUSTO
#undef SNF_CUSTO_OK
#undef SNF_CUSTO_CHECK
#undef EXCLUIR_NF_FIXTURE
#undef EXCLUIR_NF
#undef EXCLUIR_NF_ESTADO
#undef FRETE_NF_FIXTURE
#undef FRETE_NF
#undef FRETE_NF_RESPOSTA
#undef ARVORE_NF
#undef NF_VOLUMES
#undef NF_VOLUMES_CMD
#undef NF_VOLUMES_CHECK
#undef GNF_INSERIR
#undef GNF_SOLICITACAO
#undef NOTA_FISCAL_TOTAIS
#undef NF_CENTAVOS
#undef NF_ITENS_TOTAIS
#undef NF_CABECALHO_TOTAIS
#undef NF_COMANDO

} // namespace

// The array lives in the unnamed namespace and so cannot be referred to from another source file;
// it has to be handed over here, after its definition. This is its only use in the file, and
// without it the rows would compile and nothing would pick them up. It takes the array by name, so
// adding a row above needs no change to this line.
VX_COMMAND_ROWS(InvoicingRows)
