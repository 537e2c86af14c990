// The command table's rows of the fixed assets (module SCT): each row gives the fixture rows, the
// request, the exact reply and what the tables hold afterwards (server/tests/commands/CommandRows.h).
// A new command of the fixed assets adds its rows here.

#include "server/tests/commands/CommandRows.h"

namespace {

// Assets of company 1 (group 9 with company 2): 10 and 11 carry plate 0000123 (11 the newer,
// without movements), 12 has an inclusion of 1.000,00, an entry of 200,00, an exit of 100,00 and
// a depreciation of 50,00 (balance 1.050,00, first movement on 10/05/2024), 13 is written off,
// 14 came with receipt 70, 15 left by invoice 1/900; 20 belongs to company 3. The movements take
// their keys in the order written (1 to 11), as the commands' own do after them.
#define AF_ATIVOS                                                                                                             \
    "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, ID_Empresa_Grupo) VALUES (1, 'Matriz', 9), (2, 'Filial', 9),"  \
    " (3, 'Outra', 7);"                                                                                                       \
    "INSERT INTO AF_Ativo_Fixo (ID_Ativo_Fixo, Identificador, ID_Empresa, Data_da_Baixa) VALUES (10, '0000123', 1, NULL),"    \
    " (11, '0000123', 1, NULL), (12, '0000012', 1, NULL), (13, '0000013', 1, '2024-06-30 00:00:00'), (14, '0000014', 1, NULL)," \
    " (15, '0000015', 1, NULL), (20, '0000020', 3, NULL);"                                                                    \
    "INSERT INTO AF_Ativo_Fixo_Movimento (ID_Ativo_Fixo, Data_do_Movimento, ID_AF_Tipo_Movimento,"          \
    " Valor_do_Movimento, ID_Recebimento, ID_Recebimento_Item, ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item) VALUES"         \
    " (10, '2024-01-02 00:00:00', 1, 300, NULL, NULL, NULL, NULL, NULL),"                                                  \
    " (12, '2024-05-10 00:00:00', 1, 1000, NULL, NULL, NULL, NULL, NULL),"                                                 \
    " (12, '2024-05-20 00:00:00', 8, 200, NULL, NULL, NULL, NULL, NULL),"                                                  \
    " (12, '2024-05-21 00:00:00', 9, 100, NULL, NULL, NULL, NULL, NULL),"                                                  \
    " (12, '2024-05-31 00:00:00', 2, 50, NULL, NULL, NULL, NULL, NULL),"                                                   \
    " (13, '2024-01-02 00:00:00', 1, 10, NULL, NULL, NULL, NULL, NULL),"                                                   \
    " (13, '2024-06-30 00:00:00', 9, 10, NULL, NULL, NULL, NULL, NULL),"                                                   \
    " (14, '2024-02-01 00:00:00', 1, 500, 70, 1, NULL, NULL, NULL),"                                                       \
    " (15, '2024-02-01 00:00:00', 1, 500, NULL, NULL, NULL, NULL, NULL),"                                                  \
    " (15, '2024-03-01 00:00:00', 6, 500, NULL, NULL, 1, 900, 1),"                                                        \
    " (20, '2024-02-01 00:00:00', 1, 500, NULL, NULL, NULL, NULL, NULL);"

// The movements of one asset: key, type, day and value in cents, in key order.
#define AF_MOVIMENTOS(ativo)                                                                                   \
    "SELECT ID_AF_Movimento, ID_AF_Tipo_Movimento, Data_do_Movimento, CAST(Valor_do_Movimento * 100 AS INTEGER)" \
    " FROM AF_Ativo_Fixo_Movimento WHERE ID_Ativo_Fixo = " #ativo " ORDER BY ID_AF_Movimento"

// The arguments are string literals that the compiler joins with the tags, so a variable cannot be
// passed and nothing is escaped. The day is day/month/year and the value takes a decimal comma:
// 10/05/2024 with 1500,5 must be stored as 2024-05-10 and 150050 cents. The asset is found by
// plate and company, not by key: plate 0000123 is on both 10 and 11, and the row expects the new
// movement on 11, with key 12 after the fixture's eleven.
#define AF_INCLUSAO(placa, empresa, data, valor)                                                                           \
    "<inserir_movimento_inclusao_manual_ativo_fixo><identificador>" placa "</identificador><id_empresa>" empresa           \
    "</id_empresa><data_aquisicao>" data "</data_aquisicao><valor_aquisicao>" valor "</valor_aquisicao>"                   \
    "</inserir_movimento_inclusao_manual_ativo_fixo>"
// A refusal comes back under the request's own root element, and its text is compared to the
// letter, accents and quotes included. The rows that use it also read the movements again, because
// a refused inclusion must leave the table as it was: 12 keeps its four movements, 20 its single
// one and 11 still has none, which an empty expected text stands for.
#define AF_INCLUSAO_RECUSA(texto)                                                                                         \
    "<inserir_movimento_inclusao_manual_ativo_fixo><mensagem_rejeicao>" texto "</mensagem_rejeicao>"                      \
    "</inserir_movimento_inclusao_manual_ativo_fixo>"

// The type is passed as a whole element, not as a value, so that a row can leave it out with an
// empty string and get the "Informe o Tipo do Movimento" refusal. The day has no such freedom,
// which is why the row without a date writes its request in full. Two limits are tried on both
// sides: the day of the first movement (10/05/2024 passes, 09/05/2024 does not) and the balance of
// 1.050,00 for an exit (1050 passes, 1050,01 does not).
#define AF_MANUAL(ativo, data, valor, tipo)                                                                                 \
    "<incluir_movimento_manual_ativo_fixo><id_ativo_fixo>" ativo "</id_ativo_fixo><data_movimento>" data                    \
    "</data_movimento><valor_movimento>" valor "</valor_movimento>" tipo "</incluir_movimento_manual_ativo_fixo>"
// The acceptance carries no key, so the rows prove the insertion through AF_MOVIMENTOS: the new
// movement must show up with key 12. The accepted exit of 1.050,00 is dated 10/05/2024, when asset
// 12 had just its inclusion of 1.000,00, so the balance it is measured against includes the
// movements of later days.
#define AF_MANUAL_OK "<incluir_movimento_manual_ativo_fixo><ok>S</ok></incluir_movimento_manual_ativo_fixo>"
// Each refused request breaks one rule, so its text tells which check answered. A type left out
// and a type that is not accepted differ: the first asks for the type, while 2 (depreciation) is
// answered with the field's name and the value sent. A value of 0 gets "Informe um valor válido"
// here, whereas the inclusion of a new asset answers 0 with the field's name.
#define AF_MANUAL_RECUSA(texto)                                                                                            \
    "<incluir_movimento_manual_ativo_fixo><mensagem_rejeicao>" texto "</mensagem_rejeicao></incluir_movimento_manual_ativo_fixo>"

// The request names the movement alone, and the asset follows from it. The keys come from the
// order of the rows in AF_ATIVOS: 3 is the entry of 200,00 on asset 12, 7 the exit of 13, 8 the
// inclusion of 14 by receipt, 10 the exit of 15 by invoice. A movement put in the middle of that
// fixture shifts them all, so new ones belong at its end. Deleting does not renumber: after 3
// goes, asset 12 holds 2, 4 and 5.
#define AF_EXCLUSAO(movimento) "<excluir_movimento_ativo_fixo><id_af_movimento>" movimento "</id_af_movimento></excluir_movimento_ativo_fixo>"
// Movements 8 and 10 get the same text for different reasons: 8 carries a receipt and its item, 10
// a series, invoice and item. Movement 7 has neither and is refused because its asset 13 has a
// write-off date. The row of the unknown movement 77 leaves the select and its rows at their
// defaults, as there is no asset whose movements could be read.
#define AF_EXCLUSAO_RECUSA(texto)                                                                                          \
    "<excluir_movimento_ativo_fixo><mensagem_rejeicao>" texto "</mensagem_rejeicao></excluir_movimento_ativo_fixo>"

// What AF_MOVIMENTOS(12) gives on an untouched AF_ATIVOS: key, type, day and cents. It adds up to
// the 1.050,00 that limits an exit: 100000 + 20000 - 10000 - 5000 = 105000. The refused rows of
// asset 12 share it, so a change to that asset's fixture rows must be made here too. The accepted
// rows spell the text out again with their new movement at the end, since a pointer cannot be
// joined to a literal as two literals can.
const char *const kMovimentos12 = "2|1|2024-05-10 00:00:00|100000;3|8|2024-05-20 00:00:00|20000;4|9|2024-05-21 00:00:00|10000;5|2|2024-05-31 00:00:00|5000";

// The depreciation of April 2024 (company 1, group 9 with company 2): March holds a closing entry
// of company 2, May is not available. 30 is worth 12.000,00 at the group's 10 % a year (an April
// depreciation of 0,77 to be replaced, an entry of 0,50 in April, depreciations in March and May),
// 31 takes its own 1 % a month, 32 comes in May, 33 has 3,00 left, 34 was written off by a manual
// exit, 35 belongs to company 3, 36 was written off in March after its last depreciation.
#define AF_DEPRECIACAO                                                                                                        \
    "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, ID_Empresa_Grupo) VALUES (1, 'Matriz', 9), (2, 'Filial', 9),"  \
    " (3, 'Outra', 7);"                                                                                                       \
    "INSERT INTO CT_Ano_Mes (Ano, Mes, Disponivel) VALUES (2024, 3, 'S'), (2024, 4, 'S'), (2024, 5, 'N');"                    \
    "INSERT INTO CT_Lote (ID_Lote, Descricao_Lote) VALUES (7, 'Encerramento');"                                               \
    "INSERT INTO CT_Lancamento (ID_Empresa, Ano, Mes, ID_Lote) VALUES (2, 2024, 3, 7);"                                       \
    "INSERT INTO AF_Unidade_Depreciacao (ID_Unidade_Depreciacao, Descricao_Unidade_Depreciacao) VALUES (1, 'Anual'),"        \
    " (2, 'Mensal');"                                                                                                         \
    "INSERT INTO AF_Grupo (ID_Grupo_Ativo_Fixo, Descricao_Grupo_Ativo_Fixo, Percentual_Depreciacao, ID_Unidade_Depreciacao)"   \
    " VALUES (1, 'Máquinas', 10, 1);"                                                                                         \
    "INSERT INTO AF_SubGrupo (ID_SubGrupo_Ativo_Fixo, ID_Grupo_Ativo_Fixo, Descricao_SubGrupo_Ativo_Fixo,"                    \
    " ID_CContabil_Depreciacao, ID_CContabil_Fundo_Depreciacao) VALUES (1, 1, 'Prensas', '42102', '12101');"                 \
    "INSERT INTO AF_Ativo_Fixo (ID_Ativo_Fixo, Identificador, ID_Empresa, Data_Aquisicao, Valor_Aquisicao, Data_da_Baixa,"    \
    " ID_SubGrupo_Ativo_Fixo, Perc_Depreciacao_Especifica, ID_Unidade_Depreciacao) VALUES"                                    \
    " (30, '0000030', 1, '2024-01-10 00:00:00', 12000, NULL, 1, NULL, NULL),"                                                \
    " (31, '0000031', 1, '2024-04-30 00:00:00', 1000, NULL, 1, 1, 2),"                                                       \
    " (32, '0000032', 1, '2024-05-02 00:00:00', 1000, NULL, 1, NULL, NULL),"                                                 \
    " (33, '0000033', 1, '2024-01-10 00:00:00', 500, NULL, 1, NULL, NULL),"                                                  \
    " (34, '0000034', 1, '2024-01-10 00:00:00', 100, '2024-03-31 00:00:00', 1, NULL, NULL),"                                 \
    " (35, '0000035', 3, '2024-01-10 00:00:00', 1000, NULL, 1, NULL, NULL),"                                                 \
    " (36, '0000036', 1, '2024-01-10 00:00:00', 100, '2024-03-31 00:00:00', 1, NULL, NULL);"                                 \
    "INSERT INTO AF_Ativo_Fixo_Movimento (ID_Ativo_Fixo, Data_do_Movimento, ID_AF_Tipo_Movimento, Valor_do_Movimento) VALUES" \
    " (30, '2024-01-10 00:00:00', 1, 12000), (30, '2024-04-30 00:00:00', 2, 0.77), (31, '2024-04-30 00:00:00', 1, 1000),"    \
    " (32, '2024-05-02 00:00:00', 1, 1000), (33, '2024-01-10 00:00:00', 1, 500), (33, '2024-03-31 00:00:00', 2, 497),"       \
    " (34, '2024-01-10 00:00:00', 1, 100), (34, '2024-03-31 00:00:00', 9, 100), (35, '2024-01-10 00:00:00', 1, 1000),"       \
    " (30, '2024-04-10 00:00:00', 8, 0.5), (30, '2024-05-31 00:00:00', 2, 100), (30, '2024-03-31 00:00:00', 2, 100),"        \
    " (36, '2024-01-10 00:00:00', 1, 100), (36, '2024-03-31 00:00:00', 2, 100);"

// The depreciations from April on: asset, day and value in cents.
#define AF_DEPRECIACOES                                                                                                     \
    "SELECT ID_Ativo_Fixo, Data_do_Movimento, CAST(Valor_do_Movimento * 100 AS INTEGER) FROM AF_Ativo_Fixo_Movimento"      \
    " WHERE ID_AF_Tipo_Movimento = 2 AND Data_do_Movimento >= '2024-04-01 00:00:00' ORDER BY ID_Ativo_Fixo, Data_do_Movimento"
// Asset 0 stands for all the assets of the company. For April that gives 100,00 on 30 (12.000,00 x
// 10 % / 12, in place of the 0,77), 10,00 on 31 (1 % of 1.000,00) and 3,00 on 33, whose 500,00 x
// 10 % / 12 = 4,17 is more than it has left. 32 gets nothing, as it comes in May. With an asset
// given, just that one is processed. An accepted run answers with an empty reply, so the tables
// are the proof.
#define AF_PROCESSAR(mes, ativo)                                                                                            \
    "<processar_depreciacao><id_empresa>1</id_empresa><ano>2024</ano><mes>" mes "</mes><id_ativo_fixo>" ativo               \
    "</id_ativo_fixo></processar_depreciacao>"
// March is refused for company 1 although the closing entry is of company 2: the two share group
// 9. May, present but not available, and month 13, which has no period row, get the same text.
// Assets 34 (written off by an exit) and 35 (of another company) are both answered as not
// existing. 36 is written off too, but its last movement is a depreciation: the run accepts it and
// changes nothing.
#define AF_PROCESSAR_RECUSA(texto) "<processar_depreciacao><mensagem_rejeicao>" texto "</mensagem_rejeicao></processar_depreciacao>"
// The movement is named by its key, given by the order of the rows in AF_DEPRECIACAO: 2 is the
// April depreciation of 0,77, 10 the entry of 0,50, 11 and 12 the May and March depreciations of
// asset 30, 14 the one of asset 36. The limit for movement 2 leaves its own old value out:
// 12.000,00 + 0,50 - 100,00 - 100,00 = 11.800,50, so 11800,5 passes and 11800,51 is refused.
#define AF_ALTERAR(movimento, valor)                                                                                        \
    "<alterar_movimento_depreciacao_ativo_fixo><id_af_movimento>" movimento "</id_af_movimento><novo_valor>" valor          \
    "</novo_valor></alterar_movimento_depreciacao_ativo_fixo>"
// Movement 14 shows an order of checks: it lies in March like 12, where there is a closing entry,
// yet the expected text is that of the written-off asset, so that check answers first. Movement 11
// fails on its month, 10 on its type. A new value that cannot be read is quoted back with its
// field; an empty one is treated the same way and not taken as zero.
#define AF_ALTERAR_RECUSA(texto)                                                                                            \
    "<alterar_movimento_depreciacao_ativo_fixo><mensagem_rejeicao>" texto "</mensagem_rejeicao>"                            \
    "</alterar_movimento_depreciacao_ativo_fixo>"

// What AF_DEPRECIACOES gives before any command: the 0,77 and the 100,00 of asset 30. The March
// depreciations of 30, 33 and 36 are in the fixture but fall before the select's first day. The
// refused rows compare with it, and so does the accepted run of asset 36, where nothing may
// change.
const char *const kDepreciacoesAntes = "30|2024-04-30 00:00:00|77;30|2024-05-31 00:00:00|10000";

// A row's keys hold because its fixture fills the tables from the start; no row builds on what an
// earlier one left. The test names count a command's rows in this order, so a row put in the
// middle renames those after it. The last two members may be left out and then take their empty
// defaults from CommandRow. It must stay a real array: the registration below takes its length
// with std::size, which does not accept a pointer.
const CommandRow AssetRows[] = {
    // ---- Inclusion of a new asset: the newest of the plate, while it has no movement
    {"SCT", AF_ATIVOS, AF_INCLUSAO("0000123", "1", "10/05/2024", "1500,5"),
     "<inserir_movimento_inclusao_manual_ativo_fixo><ok>S</ok></inserir_movimento_inclusao_manual_ativo_fixo>", AF_MOVIMENTOS(11),
     "12|1|2024-05-10 00:00:00|150050"},
    {"SCT", AF_ATIVOS, AF_INCLUSAO("0000012", "1", "10/05/2024", "1000"),
     AF_INCLUSAO_RECUSA("O Ativo Fixo 0000012 já possui movimentos."), AF_MOVIMENTOS(12), kMovimentos12},
    {"SCT", AF_ATIVOS, AF_INCLUSAO("0000020", "1", "10/05/2024", "1000"),
     AF_INCLUSAO_RECUSA("Ativo Fixo de Identificador (Placa) 0000020 não encontrado nesta empresa."), AF_MOVIMENTOS(20),
     "11|1|2024-02-01 00:00:00|50000"},
    {"SCT", AF_ATIVOS, AF_INCLUSAO("0000123", "1", "31/02/2024", "1000"),
     AF_INCLUSAO_RECUSA("Valor inválido em \"data_aquisicao\": \"31/02/2024\"."), AF_MOVIMENTOS(11), ""},
    {"SCT", AF_ATIVOS, AF_INCLUSAO("0000123", "1", "10/05/2024", "0"),
     AF_INCLUSAO_RECUSA("Valor inválido em \"valor_aquisicao\": \"0\"."), AF_MOVIMENTOS(11), ""},

    // ---- Manual movements: the window's checks again
    {"SCT", AF_ATIVOS, AF_MANUAL("12", "10/05/2024", "1050", "<tipo_movimento>9</tipo_movimento>"), AF_MANUAL_OK, AF_MOVIMENTOS(12),
     "2|1|2024-05-10 00:00:00|100000;3|8|2024-05-20 00:00:00|20000;4|9|2024-05-21 00:00:00|10000;5|2|2024-05-31 00:00:00|5000;12|9|2024-05-10 00:00:00|105000"},
    {"SCT", AF_ATIVOS, AF_MANUAL("12", "01/06/2024", "200,5", "<tipo_movimento>8</tipo_movimento>"), AF_MANUAL_OK,
     AF_MOVIMENTOS(12), "2|1|2024-05-10 00:00:00|100000;3|8|2024-05-20 00:00:00|20000;4|9|2024-05-21 00:00:00|10000;5|2|2024-05-31 00:00:00|5000;12|8|2024-06-01 00:00:00|20050"},
    {"SCT", AF_ATIVOS, AF_MANUAL("12", "10/05/2024", "1050,01", "<tipo_movimento>9</tipo_movimento>"),
     AF_MANUAL_RECUSA("Valor do movimento de baixa ultrapassa o valor atual do Bem. Movimento não permitido!!!"), AF_MOVIMENTOS(12),
     kMovimentos12},
    {"SCT", AF_ATIVOS, AF_MANUAL("12", "09/05/2024", "10", "<tipo_movimento>8</tipo_movimento>"),
     AF_MANUAL_RECUSA("Data do Movimento informada não permitida. Verifique"), AF_MOVIMENTOS(12), kMovimentos12},
    {"SCT", AF_ATIVOS, AF_MANUAL("13", "01/07/2024", "5", "<tipo_movimento>8</tipo_movimento>"),
     AF_MANUAL_RECUSA("Impossível incluir movimento para este ativo. Ativo já baixado!!!"), AF_MOVIMENTOS(13),
     "6|1|2024-01-02 00:00:00|1000;7|9|2024-06-30 00:00:00|1000"},
    {"SCT", AF_ATIVOS, AF_MANUAL("12", "01/06/2024", "10", ""), AF_MANUAL_RECUSA("Informe o Tipo do Movimento"), AF_MOVIMENTOS(12),
     kMovimentos12},
    {"SCT", AF_ATIVOS, AF_MANUAL("12", "01/06/2024", "10", "<tipo_movimento>2</tipo_movimento>"),
     AF_MANUAL_RECUSA("Valor inválido em \"tipo_movimento\": \"2\"."), AF_MOVIMENTOS(12), kMovimentos12},
    {"SCT", AF_ATIVOS, AF_MANUAL("12", "01/06/2024", "0", "<tipo_movimento>8</tipo_movimento>"),
     AF_MANUAL_RECUSA("Informe um valor válido"), AF_MOVIMENTOS(12), kMovimentos12},
    {"SCT", AF_ATIVOS,
     "<incluir_movimento_manual_ativo_fixo><id_ativo_fixo>12</id_ativo_fixo><valor_movimento>10</valor_movimento>"
     "<tipo_movimento>8</tipo_movimento></incluir_movimento_manual_ativo_fixo>",
     AF_MANUAL_RECUSA("Informe uma data válida"), AF_MOVIMENTOS(12), kMovimentos12},
    {"SCT", AF_ATIVOS, AF_MANUAL("99", "01/06/2024", "10", "<tipo_movimento>8</tipo_movimento>"),
     AF_MANUAL_RECUSA("Ativo Fixo 99 não encontrado nesta empresa."), AF_MOVIMENTOS(99), ""},

    // ---- Deleting a movement: only a manual one, of an asset not written off
    {"SCT", AF_ATIVOS, AF_EXCLUSAO("3"), "<excluir_movimento_ativo_fixo><ok>S</ok></excluir_movimento_ativo_fixo>", AF_MOVIMENTOS(12),
     "2|1|2024-05-10 00:00:00|100000;4|9|2024-05-21 00:00:00|10000;5|2|2024-05-31 00:00:00|5000"},
    {"SCT", AF_ATIVOS, AF_EXCLUSAO("8"),
     AF_EXCLUSAO_RECUSA("Apenas Ativos Fixos incluídos manualmente podem ter os seus movimentos excluídos"), AF_MOVIMENTOS(14),
     "8|1|2024-02-01 00:00:00|50000"},
    {"SCT", AF_ATIVOS, AF_EXCLUSAO("10"),
     AF_EXCLUSAO_RECUSA("Apenas Ativos Fixos incluídos manualmente podem ter os seus movimentos excluídos"), AF_MOVIMENTOS(15),
     "9|1|2024-02-01 00:00:00|50000;10|6|2024-03-01 00:00:00|50000"},
    {"SCT", AF_ATIVOS, AF_EXCLUSAO("7"), AF_EXCLUSAO_RECUSA("Impossível excluir movimento para este ativo. Ativo já baixado!!!"),
     AF_MOVIMENTOS(13), "6|1|2024-01-02 00:00:00|1000;7|9|2024-06-30 00:00:00|1000"},
    {"SCT", AF_ATIVOS, AF_EXCLUSAO("77"), AF_EXCLUSAO_RECUSA("Movimento 77 não encontrado nesta empresa.")},

    // ---- Depreciation processing: the month's depreciations replaced, each capped at the balance
    {"SCT", AF_DEPRECIACAO, AF_PROCESSAR("4", "0"), "", AF_DEPRECIACOES,
     "30|2024-04-30 00:00:00|10000;30|2024-05-31 00:00:00|10000;31|2024-04-30 00:00:00|1000;33|2024-04-30 00:00:00|300"},
    {"SCT", AF_DEPRECIACAO, AF_PROCESSAR("4", "30"), "", AF_DEPRECIACOES,
     "30|2024-04-30 00:00:00|10000;30|2024-05-31 00:00:00|10000"},
    {"SCT", AF_DEPRECIACAO, AF_PROCESSAR("4", "36"), "", AF_DEPRECIACOES, kDepreciacoesAntes},
    {"SCT", AF_DEPRECIACAO, AF_PROCESSAR("4", "34"), AF_PROCESSAR_RECUSA("Ativo Fixo informado é inexistente nesta empresa. Verifique!!!"),
     AF_DEPRECIACOES, kDepreciacoesAntes},
    {"SCT", AF_DEPRECIACAO, AF_PROCESSAR("4", "35"), AF_PROCESSAR_RECUSA("Ativo Fixo informado é inexistente nesta empresa. Verifique!!!"),
     AF_DEPRECIACOES, kDepreciacoesAntes},
    {"SCT", AF_DEPRECIACAO, AF_PROCESSAR("3", "0"),
     AF_PROCESSAR_RECUSA("Existem Lançamentos de Encerramento no período solicitado! Operação não pode ser realizada"), AF_DEPRECIACOES,
     kDepreciacoesAntes},
    {"SCT", AF_DEPRECIACAO, AF_PROCESSAR("5", "0"), AF_PROCESSAR_RECUSA("Obrigatório informar o período a ser processado"),
     AF_DEPRECIACOES, kDepreciacoesAntes},
    {"SCT", AF_DEPRECIACAO, AF_PROCESSAR("13", "0"), AF_PROCESSAR_RECUSA("Obrigatório informar o período a ser processado")},

    // ---- A depreciation's new value: an open month without closing entries, never below nothing
    {"SCT", AF_DEPRECIACAO, AF_ALTERAR("2", "152,37"),
     "<alterar_movimento_depreciacao_ativo_fixo><ok>S</ok></alterar_movimento_depreciacao_ativo_fixo>", AF_DEPRECIACOES,
     "30|2024-04-30 00:00:00|15237;30|2024-05-31 00:00:00|10000"},
    {"SCT", AF_DEPRECIACAO, AF_ALTERAR("2", "11800,5"),
     "<alterar_movimento_depreciacao_ativo_fixo><ok>S</ok></alterar_movimento_depreciacao_ativo_fixo>", AF_DEPRECIACOES,
     "30|2024-04-30 00:00:00|1180050;30|2024-05-31 00:00:00|10000"},
    {"SCT", AF_DEPRECIACAO, AF_ALTERAR("2", "11800,51"),
     AF_ALTERAR_RECUSA("Valor do movimento de baixa ultrapassa o valor atual do Bem. Movimento não permitido!!!"), AF_DEPRECIACOES,
     kDepreciacoesAntes},
    {"SCT", AF_DEPRECIACAO, AF_ALTERAR("10", "1"), AF_ALTERAR_RECUSA("Impossível alterar este valor. Movimento não é de Depreciação!!!")},
    {"SCT", AF_DEPRECIACAO, AF_ALTERAR("11", "1"),
     AF_ALTERAR_RECUSA("Não é possível alterar Depreciação, pois o Ano/Mês Contábil não esta disponível"), AF_DEPRECIACOES,
     kDepreciacoesAntes},
    {"SCT", AF_DEPRECIACAO, AF_ALTERAR("12", "1"),
     AF_ALTERAR_RECUSA("Existem Lançamentos de Encerramento no período solicitado! Operação não pode ser realizada")},
    {"SCT", AF_DEPRECIACAO, AF_ALTERAR("14", "1"), AF_ALTERAR_RECUSA("Impossível incluir movimento para este ativo. Ativo já baixado!!!")},
    {"SCT", AF_DEPRECIACAO, AF_ALTERAR("2", "1,2,3"), AF_ALTERAR_RECUSA("Valor inválido em \"novo_valor\": \"1,2,3\"."), AF_DEPRECIACOES,
     kDepreciacoesAntes},
    {"SCT", AF_DEPRECIACAO, AF_ALTERAR("2", ""), AF_ALTERAR_RECUSA("Valor inválido em \"novo_valor\": \"\".")},
    {"SCT", AF_DEPRECIACAO, AF_ALTERAR("99", "1"), AF_ALTERAR_RECUSA("Movimento 99 não encontrado nesta empresa.")},
};

#undef AF_ALTERAR_RECUSA
#undef AF_ALTERAR
#undef AF_PROCESSAR_RECUSA
#undef AF_PROCESSAR
#undef AF_DEPRECIACOES
#undef AF_DEPRECIACAO

#undef AF_EXCLUSAO_RECUSA
#undef AF_EXCLUSAO
#undef AF_MANUAL_RECUSA
#undef AF_MANUAL_OK
#undef AF_MANUAL
#undef AF_INCLUSAO_RECUSA
#undef AF_INCLUSAO
#undef AF_MOVIMENTOS
#undef AF_ATIVOS

} // namespace

// Defines a static bool whose initializer calls addCommandRows, so the rows are registered while
// the program starts and nobody has to call anything. This works when this file's object is linked
// into the test program. The array's name becomes the area's name, "AssetRows". The array stands
// above in the same file and is therefore initialized first. The macro brings its own semicolon.
VX_COMMAND_ROWS(AssetRows)
