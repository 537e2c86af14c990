// The command table's rows of the accounting area (module SCT): each row gives the fixture rows, the
// request, the exact reply and what the tables hold afterwards (server/tests/commands/CommandRows.h).
// A new command of the area adds its rows here.

#include "server/tests/commands/CommandRows.h"
#include "server/tests/commands/SharedFixtures.h"

namespace {

// For spreading account 31101 from company 1. Companies 2 and 4 lack it and must receive it, 4
// even though its group is NULL; company 3 has its own 'OUTRA', which must stay as it is. So the
// check expects VENDAS, VENDAS, OUTRA, VENDAS for companies 1 to 4. The copy takes the parent code
// '31' along, although the fixture gives 2 and 4 no account '31'. The refusal rows count the whole
// chart and expect 3, the number of accounts inserted here, so an account added to this fixture
// changes those counts as well.
const char *const kPlanoContaFixture =
    "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, ID_Empresa_Grupo) VALUES (1, 'Matriz', 9), (2, 'Filial', 9), "
    "(3, 'Coligada', 7), (4, 'Avulsa', NULL);"
    "INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil, "
    "Lancamento_ou_Totalizadora, ID_Plano_Conta_Grupo, ID_Conta_Totalizadora, ECD_COD_CTA_REF) VALUES "
    "(1, '31', 'RECEITA', 'C', 'T', 3, NULL, NULL), (1, '31101', 'VENDAS', 'C', 'L', 3, '31', '3.01.01'), "
    "(3, '31101', 'OUTRA', 'D', 'L', 4, NULL, NULL);";
// For updating account 31101 within the group. All four companies already hold it, so the command
// has to overwrite and not insert. Company 2 differs from company 1 in each column the check reads
// after the code (ANTIGA, D, T, 1, NULL, NULL against VENDAS, C, L, 3, '31', '3.01.01'), so a
// column forgotten in the update shows up. Company 3 is of group 7 and company 4 has a NULL group,
// which equals no group in SQL: both must keep their own values. The refusal rows expect these
// same four accounts unchanged.
const char *const kPlanoContaGrupoFixture =
    "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, ID_Empresa_Grupo) VALUES (1, 'Matriz', 9), (2, 'Filial', 9), "
    "(3, 'Coligada', 7), (4, 'Avulsa', NULL);"
    "INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil, "
    "Lancamento_ou_Totalizadora, ID_Plano_Conta_Grupo, ID_Conta_Totalizadora, ECD_COD_CTA_REF) VALUES "
    "(1, '31101', 'VENDAS', 'C', 'L', 3, '31', '3.01.01'), (2, '31101', 'ANTIGA', 'D', 'T', 1, NULL, NULL), "
    "(3, '31101', 'OUTRA', 'D', 'L', 4, NULL, NULL), (4, '31101', 'AVULSA', 'D', 'L', 4, NULL, NULL);";
// Serves both fixtures of the chart of accounts. It reads only account 31101, one row per company
// holding it, so a company that received the account appears as a further row and one that was
// overwritten shows the new values. The ORDER BY is needed because the expected text lists the
// companies in order and SQL promises none without it. In that text columns are parted by | and
// rows by ;, and a NULL reads ~: company 3's account without parent and reference is
// 3|31101|OUTRA|D|L|4|~|~.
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
// State of the entry after reopening or cancelling, in one row because the fixtures hold a single
// manual entry. The cancellation date is only tested for presence, as its value depends on the
// clock. The two subqueries count over the whole tables, with no link to M: posted entries, and
// lines still linked to one. A finalised entry reads 2|~|~|0|2|2; reopened it is 1|~|~|0|0|0, and
// cancelled 3|7|O'Neil|1|0|0. The last two numbers must fall to 0 together, or a line would keep
// the number of an entry that is gone.
const char *const kLanctoManualCancelCheck =
    "SELECT M.ID_Status_Lancamento_Manual, M.ID_Resp_Cancelamento, M.Motivo_Cancelamento, M.Data_Cancelamento IS NOT NULL, "
    "(SELECT COUNT(*) FROM CT_Lancamento), (SELECT COUNT(*) FROM CT_Lancamento_Manual_Item WHERE ID_Lancto_Contabil_Gerado IS NOT NULL) "
    "FROM CT_Lancamento_Manual M";
#define FINALIZAR_42 "<finalizar_lancamento_manual><id_lancamento_manual>42</id_lancamento_manual></finalizar_lancamento_manual>"
// The reason is joined in as a string literal, so it cannot be a variable, and it enters the XML
// as written: a < or & in it would have to be escaped by the caller. It brings its own single
// quotes. 'O''Neil' is expected in the table as O'Neil; two blanks between quotes count as no
// reason; the long run of digits has 101 characters, one above the limit of 100. After the last
// two the finalised entry must still read 2 with its two postings. User 7 of the fixture is the
// one expected in ID_Resp_Cancelamento.
#define CANCELAR_42(motivo)                                                                                                    \
    "<cancelar_lancamento_manual><id_lancamento_manual>42</id_lancamento_manual><id_resp_cancelamento>7</id_resp_cancelamento>" \
    "<motivo_cancelamento>" motivo "</motivo_cancelamento></cancelar_lancamento_manual>"
// Builds a refusal reply: the command's own element holding only mensagem_rejeicao. The name is
// given once and used for the opening and the closing tag, so the two cannot differ. Both
// arguments must be string literals, and quotes inside the text need a backslash, as in the
// refused company list "1, x" of the trial balance. The text is compared exactly, accents and
// punctuation included. Manual entries, monthly totals, year-end closing, trial balance and
// accounting integration all use it, which is why it is undefined only at the end of the table.
#define LM_RECUSA(comando, texto) "<" comando "><mensagem_rejeicao>" texto "</mensagem_rejeicao></" comando ">"


// Monthly totals of 02/2026: company 1's cash (debit) and suppliers (credit) with January's
// opening balances of 100,00 and January's debits of 50,00 and credits of 30,00 on each, their
// debit parent '1', revenue's February balance typed by hand and cash's February row of an
// earlier run; the branch's cash with a December entry and no balance rows.
#define TOTALIZACAO                                                                                                            \
    "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, ID_Empresa_Grupo) VALUES (1, 'Matriz', 9), (2, 'Filial', 9);"     \
    "INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2025, 'S'), (2026, 'S');"                                                  \
    "INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil,"           \
    " Lancamento_ou_Totalizadora, ID_Plano_Conta_Grupo, ID_Conta_Totalizadora) VALUES (1, '1', 'ATIVO', 'D', 'T', 1, NULL),"   \
    " (1, '11101', 'CAIXA', 'D', 'L', 1, '1'), (1, '21101', 'FORNECEDORES', 'C', 'L', 2, '1'),"                                \
    " (1, '31201', 'VENDAS', 'C', 'L', 3, NULL), (2, '11101', 'CAIXA', 'D', 'L', 1, NULL);"                                   \
    "INSERT INTO CT_Ano_Mes_Saldo (ID_Empresa, ID_Conta_Contabil, Ano, Mes, Saldo_Inicial, Informado_Manualmente) VALUES"    \
    " (1, '11101', 2026, 1, 100.00, 'N'), (1, '21101', 2026, 1, 100.00, 'N'), (1, '31201', 2026, 2, 55.00, 'S'),"             \
    " (1, '11101', 2026, 2, 999.00, 'N');"                                                                                   \
    "INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote, ID_Conta_Contabil, Valor_Debito, Valor_Credito) VALUES" \
    " (1, 1, 2026, 1, 3, '11101', 50.00, 0), (2, 1, 2026, 1, 3, '11101', 0, 30.00), (3, 1, 2026, 1, 3, '21101', 50.00, 0),"   \
    " (4, 1, 2026, 1, 3, '21101', 0, 30.00), (5, 2, 2025, 12, 3, '11101', 10.50, 0), (6, 1, 2026, 2, 3, '11101', 7.00, 0);"
// The first argument is a whole element and the other two are bare values: the company goes in as
// <id_empresa>1</id_empresa>, while year and month get their tags here. The rows ask for 02/2026,
// the month whose opening balances are to be built from January, so the fixture's February entry
// of 7,00 on cash must not enter the result. A closing entry in February refuses the run even when
// it belongs to company 2 and only company 1 is asked for, and so does a year marked 'N' in
// CT_Ano.
#define TOTALIZAR(empresa, ano, mes)                                                                                           \
    "<efetuar_totalizacao_mensal>" empresa "<ano>" ano "</ano><mes>" mes "</mes></efetuar_totalizacao_mensal>"
// Reads February of both companies, so a balance written for the branch by mistake would show as
// an extra row. Expected for company 1: cash 100 + 50 - 30 = 120 on the debit side, replacing the
// earlier 999; suppliers 100 - 50 + 30 = 80 on the credit side; the debit parent '1' takes 120 -
// 80 = 40, its credit child counting against it. Revenue keeps its 55 because it is marked S,
// typed by hand. After a refusal only the fixture's two February rows may appear, with 999 and 55.
const char *const kSaldosCheck =
    "SELECT ID_Empresa, ID_Conta_Contabil, Ano, Mes, Saldo_Inicial, Informado_Manualmente FROM CT_Ano_Mes_Saldo WHERE Ano = 2026 AND Mes = 2 "
    "ORDER BY ID_Empresa, ID_Conta_Contabil";
// Year-end closing of 12/2026 in the group of companies 1 and 2: company 1's revenue of 300,00
// and expense of 200,00 (a cash counterpart; numbers above those the
// postings take), the closing account 29999, profit 22101, loss
// 22102 in both charts and parameters.
#define ENCERRAMENTO                                                                                                           \
    "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, ID_Empresa_Grupo) VALUES (1, 'Matriz', 9), (2, 'Filial', 9);"     \
    "INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2026, 'S');"                                                               \
    "INSERT INTO PG_Centro_Custo (ID_Centro_Custo, ID_Empresa, Descricao_CC) VALUES (101, 1, 'GERAL'), (301, 2, 'FILIAL');"    \
    "INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil,"           \
    " Lancamento_ou_Totalizadora, ID_Plano_Conta_Grupo) VALUES (1, '11101', 'CAIXA', 'D', 'L', 1), (1, '22101', 'LUCROS', 'C', 'L', 2)," \
    " (1, '22102', 'PREJUIZOS', 'D', 'L', 2), (1, '29999', 'APURACAO', 'C', 'L', 2), (1, '31201', 'VENDAS', 'C', 'L', 3),"      \
    " (1, '42102', 'ENERGIA', 'D', 'L', 4), (2, '22101', 'LUCROS', 'C', 'L', 2), (2, '22102', 'PREJUIZOS', 'D', 'L', 2),"       \
    " (2, '29999', 'APURACAO', 'C', 'L', 2), (2, '3', 'RECEITAS', 'C', 'T', 3);"                                              \
    "INSERT INTO CT_Parametro (ID_Empresa, ID_Centro_Custo_Geral, ID_CContabil_Encerramento, ID_CContabil_Lucros_do_Exercicio,"  \
    " ID_CContabil_Prejuizos_do_Exercicio) VALUES (1, 101, '29999', '22101', '22102'), (2, 301, '29999', '22101', '22102');"   \
    "INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote, ID_Conta_Contabil, Valor_Debito, Valor_Credito) VALUES" \
    " (901, 1, 2026, 12, 2, '31201', 0, 300.00), (902, 1, 2026, 12, 2, '11101', 300.00, 0), (903, 1, 2026, 12, 3, '42102', 200.00, 0),"  \
    " (904, 1, 2026, 12, 3, '11101', 0, 200.00);"
// The argument is the name of the flag element, not its value: efetuar_encerramento closes and
// estornar_encerramento reverses, each sent as -1 with the other left out. Company, year and month
// are fixed to those of ENCERRAMENTO. The request names company 1, yet the work covers its group:
// a missing or totalling account in company 2's parameters refuses the closing for both, and the
// reversal removes entry 9 of company 1 and entry 10 of company 2. Entry 11 is a November closing
// and must survive a reversal of December.
#define ENCERRAR(flag)                                                                                                         \
    "<efetuar_ou_estornar_encerramento_contabil><id_empresa>1</id_empresa><ano>2026</ano><mes>12</mes><" flag ">-1</" flag ">" \
    "</efetuar_ou_estornar_encerramento_contabil>"
// Batch 7 holds the closing entries, while the fixture's own postings are in batches 2 and 3, so
// only what the command wrote is read, in the order of its line numbers. Revenue's credit of 300
// is zeroed by a debit of 300, and energy's debit of 200 by a credit of 200. The closing account
// takes the difference as a credit of 100, is emptied by a debit of 100, and profit receives that
// 100. Debits and credits both come to 400. The cost centre is the 101 of company 1's parameters,
// and company 2, without movement, gets no line.
const char *const kEncerramentoCheck =
    "SELECT ID_Empresa, ID_Conta_Contabil, ID_Centro_Custo, Ano, Mes, Data_do_Lancamento, Valor_Debito, Valor_Credito FROM CT_Lancamento "
    "WHERE ID_Lote = 7 ORDER BY Identificador_Lancto_Item";

// Trial balance of 11/2026: companies 1 and 2 of group 9, 3 of another. Company 1: cash with a
// November balance of 100,00, debits 30,00 on the 5th and credits 20,00 on the 15th; revenue with
// 40,00 (credit side), credits 50,00 on the 15th and a closing debit of 90,00 on the 30th;
// energy without a November balance, 25,00 in October and 5,00 on the 25th. Company 2: its cash
// (another name) with 10,00 and 7,00 on the 12th, suppliers only in its chart. Company 3's
// cash is another group's.
#define BALANCETE                                                                                                              \
    "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, ID_Empresa_Grupo) VALUES (1, 'Matriz', 9), (2, 'Filial', 9),"   \
    " (3, 'Coligada', 7);"                                                                                                   \
    "INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil,"           \
    " Lancamento_ou_Totalizadora, ID_Plano_Conta_Grupo, ID_Conta_Totalizadora) VALUES (1, '1', 'ATIVO', 'D', 'T', 1, NULL),"   \
    " (1, '11101', 'CAIXA', 'D', 'L', 1, '1'), (1, '31201', 'VENDAS', 'C', 'L', 3, NULL), (1, '42102', 'ENERGIA', 'D', 'L', 4, NULL)," \
    " (2, '11101', 'CAIXA FILIAL', 'D', 'L', 1, '1'), (2, '21101', 'FORNECEDORES', 'C', 'L', 2, NULL),"                      \
    " (3, '11101', 'CAIXA COLIGADA', 'D', 'L', 1, NULL);"                                                                    \
    "INSERT INTO CT_Ano_Mes_Saldo (ID_Empresa, ID_Conta_Contabil, Ano, Mes, Saldo_Inicial, Informado_Manualmente) VALUES"    \
    " (1, '11101', 2026, 11, 100.00, 'N'), (1, '31201', 2026, 11, 40.00, 'N'), (2, '11101', 2026, 11, 10.00, 'N'),"           \
    " (3, '11101', 2026, 11, 500.00, 'N');"                                                                                  \
    "INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote, Data_do_Lancamento, ID_Conta_Contabil, Valor_Debito,"  \
    " Valor_Credito) VALUES (1, 1, 2026, 11, 3, '2026-11-05 00:00:00', '11101', 30.00, 0),"                                \
    " (2, 1, 2026, 11, 3, '2026-11-15 10:00:00', '11101', 0, 20.00), (3, 1, 2026, 11, 2, '2026-11-15 10:00:00', '31201', 0, 50.00)," \
    " (4, 1, 2026, 11, 7, '2026-11-30 00:00:00', '31201', 90.00, 0), (5, 1, 2026, 10, 3, '2026-10-10 00:00:00', '42102', 25.00, 0)," \
    " (6, 1, 2026, 11, 3, '2026-11-25 00:00:00', '42102', 5.00, 0), (7, 2, 2026, 11, 3, '2026-11-12 00:00:00', '11101', 7.00, 0)," \
    " (8, 3, 2026, 11, 3, '2026-11-12 00:00:00', '11101', 1000.00, 0);"
// The period is passed as whole elements, either year and month or the two dates, and may be empty
// to test the refusal; the other arguments are bare values. The three switches are on with -1 and
// off with 0. An empty list of groups or accounts means no restriction. With groups "3, 4" and the
// last two switches on, revenue opens at 0 instead of 40 and its closing debit of 90 in batch 7
// disappears, leaving only the credit of 50. A wrong company list is refused, whereas an account
// text that matches nothing is simply ignored.
#define BALANCETE_PEDIDO(empresas, periodo, grupos, somente, zerado, contas, ignorar)                                          \
    "<processar_balancete_patrimonial><empresas_a_serem_filtradas>" empresas "</empresas_a_serem_filtradas>" periodo           \
    "<grupos_de_contas_selecionados>" grupos "</grupos_de_contas_selecionados><somente_contas_de_lancamento>" somente          \
    "</somente_contas_de_lancamento><contas_de_resultado_com_saldo_inicial_zerado>" zerado                                   \
    "</contas_de_resultado_com_saldo_inicial_zerado><contas_a_serem_filtradas>" contas "</contas_a_serem_filtradas>"          \
    "<ignorar_lanctos_de_encerramento_do_exercicio>" ignorar "</ignorar_lanctos_de_encerramento_do_exercicio>"               \
    "</processar_balancete_patrimonial>"
// The period given by month, ready for the periodo argument. Cash then opens with the stored
// November balances, 100 + 10 = 110 over companies 1 and 2, with debits of 30 + 7 = 37 and credits
// of 20. Energy has no November balance, so its opening is October's 25. The row with the dates
// 10/11 to 20/11 gives the contrast: the debit of 30 on the 5th moves into the opening, 110 + 30 =
// 140, and the debits drop to 7. The month must stay the one BALANCETE has its balances and
// entries in.
#define NOVEMBRO "<ano>2026</ano><mes>11</mes>"
// One account's line of the reply. The amounts are given as the reply writes them, with a decimal
// comma and two places, and an account without movement shows 0,00 three times. The opening is on
// the account's own side: revenue, type C, shows its credit balance as 40,00, while an opening
// against that side keeps a minus, as in -150,00. Debits and credits stay gross and are not set
// off, so revenue shows 90,00 and 50,00. Lines follow each other by account code with nothing
// between them; the stepped indentation in the rows has no meaning.
#define BAL(conta, descricao, tipo, lt, inicial, debitos, creditos)                                                            \
    "<dados_do_balancete><id_conta_contabil>" conta "</id_conta_contabil><descricao_conta_contabil>" descricao                \
    "</descricao_conta_contabil><tipo_de_conta_contabil>" tipo "</tipo_de_conta_contabil><lancamento_ou_totalizadora>" lt    \
    "</lancamento_ou_totalizadora><saldo_inicial>" inicial "</saldo_inicial><total_de_debitos>" debitos "</total_de_debitos>" \
    "<total_de_creditos>" creditos "</total_de_creditos></dados_do_balancete>"
// Wraps one or more BAL lines in the command's element. The lines must stand side by side without
// commas: those inside BAL's parentheses do not split the argument, but one between two lines
// would make a second argument and fail to compile. A trial balance in which no account matches,
// as with 99999, is expected as an empty reply and not as this element with nothing in it. Company
// 3's cash, 500 of opening and 1000 of debits, must never be in the sums, since no row asks for
// that company.
#define BALANCETE_RESPOSTA(linhas) "<processar_balancete_patrimonial>" linhas "</processar_balancete_patrimonial>"


// The monthly billing costs of May 2024 (company 1, group 9 with company 2; 3 available, of
// another group, without May). Company 1's May: 100 t produced, 80 sold, 20 packed, packing
// 1.000,00, other expenses 4.000,00, centres 30.000,00 + 20.000,00. Invoice 1/100 (31/05 15:00,
// freight cost 600,00 over 12 t): item 1, 10 t of lot A/1 (3.000,00 a tonne) for 50.000,00 on
// order 10 at 2 % commission, and item 2, 2 t of lot A/2 (made by production order 5, whose
// outside process 2 has purchase order 40 at 120,5 received as 70/1) on the processing-services
// order 11. 1/101 is cancelled, 1/102 of June. Company 2's May has no values at all (every
// divisor 0): its 1/103 keeps the lot's cost alone. The rows of an earlier run of 1/100 (an item
// 9 gone since, with its process row) and of June are there.
#define CU_FATURAMENTO                                                                                                         \
    "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, ID_Empresa_Grupo, Empresa_Disponivel) VALUES (1, 'Matriz', 9, 'S'),"   \
    " (2, 'Filial', 9, 'S'), (3, 'Outra', 7, 'S');"                                                                            \
    "INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie) VALUES (1, 1, '1', '2024-01-01');"       \
    "INSERT INTO CE_Lote_Serie (ID_Empresa, Serie_Lote) VALUES (1, 'A'), (2, 'A');"                                           \
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Custo_Unitario_Aquisicao) VALUES (1, 'A', 1, 3000), (1, 'A', 2, 2500.12345),"  \
    " (2, 'A', 3, 1800);"                                                                                                      \
    "INSERT INTO PG_Centro_Custo (ID_Centro_Custo, Descricao_CC) VALUES (201, 'CORTE'), (202, 'BENEFICIAMENTO');"            \
    "INSERT INTO CU_Mensal (ID_Empresa, Ano, Mes, Qtde_Total_Produzida, Qtde_Total_Vendida, Qtde_Total_Embalagem, Custo_Total_Embalagem," \
    " Custo_Total_Outras_Despesas) VALUES (1, 2024, 5, 100, 80, 20, 1000, 4000), (2, 2024, 5, 0, 0, 0, 0, 0);"               \
    "INSERT INTO CU_Mensal_Centro_Custo (ID_Empresa, Ano, Mes, ID_Centro_Custo, Qtde_Total_Produzida_CC, Custo_Total_Centro_Custo)"   \
    " VALUES (1, 2024, 5, 201, 60, 30000), (1, 2024, 5, 202, 40, 20000), (1, 2024, 4, 201, 10, 99999);"                       \
    "INSERT INTO VD_Tipo_Pedido (ID_Tipo_Pedido_Venda, Descricao_Tipo_Pedido_Venda, Tipo_Pedido_Venda_Disponivel) VALUES"     \
    " (1, 'Venda Normal', 'S'), (6, 'Serviços de Beneficiamento', 'S');"                                                      \
    "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Tipo_Pedido_Venda) VALUES (10, 1, 1), (11, 1, 6);"                \
    "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, Percentual_Comissao_Venda) VALUES"        \
    " (10, 1, 1, 2), (11, 1, 1, NULL);"                                                                                       \
    "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Status_Faturamento, Data_Emissao_NF_Fat, Custo_Frete_NF_Fat)" \
    " VALUES (1, 100, 1, 3, '2024-05-31 15:00:00', 600), (1, 101, 1, 5, '2024-05-10 10:00:00', 0),"                            \
    " (1, 102, 1, 3, '2024-06-01 08:00:00', 0), (1, 103, 2, 3, '2024-05-02 08:00:00', NULL);"                                 \
    "INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, Serie_Lote_Item_Fat, ID_Lote_Item_Fat," \
    " ID_Pedido_Venda, ID_Pedido_Venda_Item, Quantidade_Item_Fat, Valor_Item_Fat) VALUES"                                     \
    " (1, 100, 1, 1, 'A', 1, 10, 1, 10, 50000), (1, 100, 2, 1, 'A', 2, 11, 1, 2, 3000), (1, 101, 1, 1, 'A', 1, 10, 1, 1, 5000)," \
    " (1, 102, 1, 1, 'A', 1, 10, 1, 1, 5000), (1, 103, 1, 2, 'A', 3, NULL, NULL, 5, 9000);"                                   \
    "INSERT INTO PR_Ordem_Producao (ID_Ordem_Producao, ID_Empresa) VALUES (5, 1);"                                            \
    "INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Processo_Interno) VALUES"  \
    " (5, 1, 1, 'S'), (5, 2, 1, 'N');"                                                                                        \
    "INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao,"                \
    " ID_Ordem_Producao_Processo, ID_Ordem_Producao_Proc_Item, Serie_Lote_Filho, ID_Lote_Filho) VALUES (1, 1, 5, 1, 1, 'A', 2);" \
    "INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_Ordem_Producao, ID_OrdProd_Processo) VALUES (40, 1, 5, 2);"       \
    "INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, Preco_Pedido) VALUES (40, 1, 120.5);"               \
    "INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Pedido_Compra, ID_Pedido_Compra_Item) VALUES (70, 1, 40, 1);" \
    "INSERT INTO CU_Mensal_Faturamento (ID_Empresa, ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, Serie_Lote, ID_Lote,"       \
    " Data_Emissao_NF_Fat, Custo_Unit_Aquisicao) VALUES (1, 1, 100, 1, 'A', 1, '2024-05-31 15:00:00', 1),"                    \
    " (1, 1, 100, 9, 'A', 1, '2024-05-31 15:00:00', 1), (1, 1, 102, 1, 'A', 1, '2024-06-01 08:00:00', 1);"                    \
    "INSERT INTO CU_Mensal_Faturamento_Processo (ID_Empresa, ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, Custo_Unit_Processo)" \
    " VALUES (1, 1, 100, 9, 7);"

// Company 1 is fixed, the two switches take S or N, and the dates go in as dd/mm/yyyy. The
// refusals mark the limits: the end must come after the start, so 01/05 to 01/05 is not enough;
// 15/05/2024 to 10/05/2025 is not one month, because the year counts too; an empty start is
// refused by name. The last day is covered to its end, since invoice 100 of 31/05 at 15:00 has to
// be priced in a run ending 31/05/2024, while invoice 102 of 01/06 at 08:00 is left as it was.
#define CU_PROCESSAR(filiais, empresas, inicial, final_)                                                                      \
    "<processar_custo_mensal_faturamento><id_empresa>1</id_empresa><todas_as_filiais>" filiais "</todas_as_filiais>"          \
    "<todas_as_empresas>" empresas "</todas_as_empresas><data_inicial>" inicial "</data_inicial><data_final>" final_         \
    "</data_final></processar_custo_mensal_faturamento>"
// The whole of May, leaving only the two switches to choose. N and N cover company 1 alone. S for
// the branches adds company 2, whose month has zeros everywhere: its item must come out with the
// lot's cost, 1800 x 10000 = 18000000, and 0 for the other costs instead of a failed division. S
// for all companies also reaches company 3, which has no May in CU_Mensal; that refuses the whole
// run, and even company 1's earlier rows must still be there with their old cost.
#define CU_MAIO(filiais, empresas) CU_PROCESSAR(filiais, empresas, "01/05/2024", "31/05/2024")
// The billing-cost rows: invoice, item, lot, type, tonnes in kg and the seven unit costs in
// ten-thousandths, in key order.
#define CU_CUSTOS                                                                                                              \
    "SELECT ID_Empresa, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, Serie_Lote, ID_Lote, Tipo_de_Operacao,"                          \
    " CAST(ROUND(Quantidade_Item_Fat * 1000) AS INTEGER), CAST(ROUND(Custo_Unit_Aquisicao * 10000) AS INTEGER),"                            \
    " CAST(ROUND(Custo_Unit_Processos_Externos * 10000) AS INTEGER), CAST(ROUND(Custo_Unit_Processos_Internos * 10000) AS INTEGER),"         \
    " CAST(ROUND(Custo_Unit_Embalagem * 10000) AS INTEGER), CAST(ROUND(Custo_Unit_Transporte * 10000) AS INTEGER),"                         \
    " CAST(ROUND(Custo_Unit_Outras_Despesas * 10000) AS INTEGER), CAST(ROUND(Custo_Unit_Comissao_Vendas * 10000) AS INTEGER)"               \
    " FROM CU_Mensal_Faturamento ORDER BY ID_Empresa, ID_Nota_Fiscal, ID_Nota_Fiscal_Item"
// The outside processes behind item 2's cost. Lot A/2 leads to production order 5, whose process 2
// is not internal; purchase order 40 was made for it and received as 70/1 at 120,5, so the row is
// 1|100|2|70|1|1205000|0. Scaling by 10000 and casting to an integer keeps decimals and their
// trailing zeros out of the comparison. The row of the vanished item 9, cost 7 or 70000 here, must
// disappear in a run, although that item is no longer on the invoice, and must remain when the run
// is refused.
#define CU_PROCESSOS                                                                                                           \
    "SELECT ID_Empresa, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Recebimento, ID_Recebimento_Item,"                            \
    " CAST(ROUND(Custo_Unit_Processo * 10000) AS INTEGER), CAST(ROUND(Custo_Unit_Processo_Transporte * 10000) AS INTEGER)"                  \
    " FROM CU_Mensal_Faturamento_Processo ORDER BY ID_Empresa, ID_Nota_Fiscal, ID_Nota_Fiscal_Item"
// The refusal reply with the billing-cost command's name built in, so only the message is passed.
// The message has to match to the letter, such as 05/2024 with its leading zero and the number of
// the company lacking the month. Where a refused row also gives a query, it proves that nothing
// was deleted beforehand: items 1 and 9 of invoice 100 still show 10000, the cost of 1 from the
// earlier run, and the process row of item 9 still shows 70000. The checks therefore have to come
// before the month's rows are removed.
#define CU_RECUSA(texto)                                                                                                       \
    "<processar_custo_mensal_faturamento><mensagem_rejeicao>" texto "</mensagem_rejeicao></processar_custo_mensal_faturamento>"
// 1/100 item 1: 3.000 a tonne, 50.000 / 100 t internal, 1.000 / 20 packing, 600 / 12 transport,
// 4.000 / 80 other, 50.000 x 2 % / 10 commission. Item 2: its lot's 2.500,1235 (half-up), the
// outside process's 120,5, no commission.
#define CU_ITENS_100                                                                                                           \
    "1|100|1|A|1|Venda|10000|30000000|0|5000000|500000|500000|500000|1000000;"                                               \
    "1|100|2|A|2|Venda de Serviços de Beneficiamento|2000|25001235|1205000|5000000|500000|500000|500000|0"
// June's row of invoice 102, left by an earlier run. Its cost of 1 reads 10000, and the ~ stand
// for the columns the fixture did not fill: type, quantity and the other six costs. It is expected
// after successful and refused runs alike, which shows that clearing May stops at the month's end;
// a run deleting all the rows of company 1 would lose it. It has no semicolon at either end, so
// each row adds its own, and it stands after invoice 100 and before company 2 because of the
// query's order.
#define CU_JUNHO "1|102|1|A|1|~|~|10000|~|~|~|~|~|~"

// Each row gives the module, the fixture, the request, the reply and, where the tables matter, a
// query with its expected result; rows that stop after the reply give no query. A change to a
// fixture is SQL written right behind its macro, which works because both are literals and the
// fixture ends in a semicolon; the two chart-of-accounts fixtures are pointers and cannot be
// extended like that. Several commands answer success with an empty reply, so there the query
// alone shows the work. Macros may be defined and undefined between rows, but each must last until
// its final use.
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
    // ---- Monthly totals: the previous balance and movement on the account's side, the parent from its
    // descendants, typed balances kept, an earlier run's replaced
    {"SCT", TOTALIZACAO, TOTALIZAR("<id_empresa>1</id_empresa>", "2026", "2"),
     "", kSaldosCheck,
     "1|1|2026|2|40|N;1|11101|2026|2|120|N;1|21101|2026|2|80|N;1|31201|2026|2|55|S"},
    {"SCT", TOTALIZACAO "INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote) VALUES (9, 2, 2026, 2, 7);",
     TOTALIZAR("<id_empresa>1</id_empresa>", "2026", "2"),
     LM_RECUSA("efetuar_totalizacao_mensal", "Existem Lançamentos de Encerramento no período solicitado! Totalização não pode ser realizada"),
     kSaldosCheck, "1|11101|2026|2|999|N;1|31201|2026|2|55|S"},
    {"SCT", TOTALIZACAO "UPDATE CT_Ano SET Disponivel = 'N' WHERE Ano = 2026;", TOTALIZAR("<id_empresa>1</id_empresa>", "2026", "2"),
     LM_RECUSA("efetuar_totalizacao_mensal", "Ano da Contabilidade não disponível"), kSaldosCheck,
     "1|11101|2026|2|999|N;1|31201|2026|2|55|S"},
    // ---- Year-end closing: revenue and expense zeroed against the closing account, its net to profit
    {"SCT", ENCERRAMENTO, ENCERRAR("efetuar_encerramento"),
     "", kEncerramentoCheck,
     "1|31201|101|2026|12|2026-12-31 00:00:00|300|0;1|42102|101|2026|12|2026-12-31 00:00:00|0|200;"
     "1|29999|101|2026|12|2026-12-31 00:00:00|0|100;1|29999|101|2026|12|2026-12-31 00:00:00|100|0;"
     "1|22101|101|2026|12|2026-12-31 00:00:00|0|100"},
    // An expense alone is a loss: debited to the loss account.
    {"SCT", ENCERRAMENTO "DELETE FROM CT_Lancamento WHERE ID_Conta_Contabil = '31201';", ENCERRAR("efetuar_encerramento"),
     "",
     "SELECT ID_Conta_Contabil, Valor_Debito, Valor_Credito FROM CT_Lancamento WHERE ID_Lote = 7 AND ID_Conta_Contabil <> '29999' "
     "ORDER BY Identificador_Lancto_Item",
     "42102|0|200;22102|200|0"},
    {"SCT", ENCERRAMENTO "INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote) VALUES (9, 2, 2026, 12, 7);",
     ENCERRAR("efetuar_encerramento"),
     LM_RECUSA("efetuar_ou_estornar_encerramento_contabil",
               "Existem Lançamentos de Encerramento no período solicitado! Encerramento não pode ser realizado"),
     "SELECT COUNT(*) FROM CT_Lancamento WHERE ID_Lote = 7", "1"},
    // The branch's parameters lack the loss account or name a totalling one: nothing is posted for either company.
    {"SCT", ENCERRAMENTO "UPDATE CT_Parametro SET ID_CContabil_Prejuizos_do_Exercicio = NULL WHERE ID_Empresa = 2;",
     ENCERRAR("efetuar_encerramento"),
     LM_RECUSA("efetuar_ou_estornar_encerramento_contabil",
               "Empresa 2: Conta Contábil de Prejuízos do Exercício não informada nos Parâmetros da Contabilidade."),
     "SELECT COUNT(*) FROM CT_Lancamento WHERE ID_Lote = 7", "0"},
    {"SCT", ENCERRAMENTO "UPDATE CT_Parametro SET ID_CContabil_Encerramento = '3' WHERE ID_Empresa = 2;", ENCERRAR("efetuar_encerramento"),
     LM_RECUSA("efetuar_ou_estornar_encerramento_contabil",
               "Empresa 2: Conta Contábil de Encerramento do Exercício (3) não é uma conta de lançamento."),
     "SELECT COUNT(*) FROM CT_Lancamento WHERE ID_Lote = 7", "0"},
    // The reversal removes the group's closing entries of the month; without them it is refused.
    {"SCT",
     ENCERRAMENTO "INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote, ID_Conta_Contabil, Valor_Debito, Valor_Credito)"
                  " VALUES (9, 1, 2026, 12, 7, '31201', 300.00, 0), (10, 2, 2026, 12, 7, '29999', 0, 0), (11, 1, 2026, 11, 7, '29999', 0, 0);",
     ENCERRAR("estornar_encerramento"),
     "",
     "SELECT ID_Lancamento FROM CT_Lancamento WHERE ID_Lote = 7", "11"},
    {"SCT", ENCERRAMENTO, ENCERRAR("estornar_encerramento"),
     LM_RECUSA("efetuar_ou_estornar_encerramento_contabil", "Não existem Lançamentos de Encerramento no período solicitado!"),
     "SELECT COUNT(*) FROM CT_Lancamento", "4"},
    // ---- Trial balance: the month alone; the parent sums its children of both companies; the
    // session company's name; the other company's own account at 0
    {"SCT", BALANCETE, BALANCETE_PEDIDO("1, 2", NOVEMBRO, "", "0", "0", "", "0"),
     BALANCETE_RESPOSTA(BAL("1", "ATIVO", "D", "T", "110,00", "37,00", "20,00") BAL("11101", "CAIXA", "D", "L", "110,00", "37,00", "20,00")
                            BAL("21101", "FORNECEDORES", "C", "L", "0,00", "0,00", "0,00")
                                BAL("31201", "VENDAS", "C", "L", "40,00", "90,00", "50,00")
                                    BAL("42102", "ENERGIA", "D", "L", "25,00", "5,00", "0,00"))},
    // 10/11 to 20/11: the opening takes the month's entries before the 10th.
    {"SCT", BALANCETE,
     BALANCETE_PEDIDO("1,2", "<data_inicial>10/11/2026</data_inicial><data_final>20/11/2026</data_final>", "", "0", "0", "", "0"),
     BALANCETE_RESPOSTA(BAL("1", "ATIVO", "D", "T", "140,00", "7,00", "20,00") BAL("11101", "CAIXA", "D", "L", "140,00", "7,00", "20,00")
                            BAL("21101", "FORNECEDORES", "C", "L", "0,00", "0,00", "0,00")
                                BAL("31201", "VENDAS", "C", "L", "40,00", "0,00", "50,00")
                                    BAL("42102", "ENERGIA", "D", "L", "25,00", "0,00", "0,00"))},
    // Groups 3 and 4, the closing left out, the result accounts opening at 0.
    {"SCT", BALANCETE, BALANCETE_PEDIDO("1", NOVEMBRO, "3, 4", "0", "-1", "", "-1"),
     BALANCETE_RESPOSTA(BAL("31201", "VENDAS", "C", "L", "0,00", "0,00", "50,00") BAL("42102", "ENERGIA", "D", "L", "0,00", "5,00", "0,00"))},
    // Chosen codes (bound, a quote among them), posting accounts only: the parent is left out.
    {"SCT", BALANCETE, BALANCETE_PEDIDO("1, 2", NOVEMBRO, "", "-1", "0", "1, 11101, 1' OR '1'='1", "0"),
     BALANCETE_RESPOSTA(BAL("11101", "CAIXA", "D", "L", "110,00", "37,00", "20,00"))},
    // A negative opening keeps its sign; the parent alone sums its child.
    {"SCT", BALANCETE "UPDATE CT_Ano_Mes_Saldo SET Saldo_Inicial = -150.00 WHERE ID_Empresa = 1 AND ID_Conta_Contabil = '11101';",
     BALANCETE_PEDIDO("1", NOVEMBRO, "", "0", "0", "1", "0"), BALANCETE_RESPOSTA(BAL("1", "ATIVO", "D", "T", "-150,00", "30,00", "20,00"))},
    // An unbalanced manual entry (batch 4, a debit alone) counts as posted: nothing evens it out.
    {"SCT",
     BALANCETE "INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote, Data_do_Lancamento, ID_Conta_Contabil,"
               " Valor_Debito, Valor_Credito) VALUES (9, 1, 2026, 11, 4, '2026-11-16 00:00:00', '11101', 100.00, 0);",
     BALANCETE_PEDIDO("1", NOVEMBRO, "", "0", "0", "11101", "0"), BALANCETE_RESPOSTA(BAL("11101", "CAIXA", "D", "L", "100,00", "130,00", "20,00"))},
    {"SCT", BALANCETE, BALANCETE_PEDIDO("1", NOVEMBRO, "", "0", "0", "99999", "0"), ""},
    {"SCT", BALANCETE, BALANCETE_PEDIDO("1, x", NOVEMBRO, "", "0", "0", "", "0"),
     LM_RECUSA("processar_balancete_patrimonial", "Valor inválido em \"empresas_a_serem_filtradas\": \"1, x\".")},
    {"SCT", BALANCETE, BALANCETE_PEDIDO("1", "", "", "0", "0", "", "0"),
     LM_RECUSA("processar_balancete_patrimonial", "Obrigatório informar um período ou Data de Emissão válidos")},
    {"SCT", BALANCETE, BALANCETE_PEDIDO("1", "<data_inicial>10/11/2026</data_inicial>", "", "0", "0", "", "0"),
     LM_RECUSA("processar_balancete_patrimonial", "Obrigatório informar uma Data Final quando informada uma Data Inicial!")},
    {"SCT", BALANCETE,
     BALANCETE_PEDIDO("1", "<data_inicial>10/11/2026</data_inicial><data_final>05/01/2027</data_final>", "", "0", "0", "", "0"),
     LM_RECUSA("processar_balancete_patrimonial", "A Data Inicial e a Final devem pertencer ao mesmo ANO!!!")},
    {"SCT", BALANCETE,
     BALANCETE_PEDIDO("1", "<data_inicial>20/11/2026</data_inicial><data_final>10/11/2026</data_final>", "", "0", "0", "", "0"),
     LM_RECUSA("processar_balancete_patrimonial", "A Data Inicial e a Final devem pertencer ao mesmo ANO!!!")},
#undef BALANCETE
#undef BALANCETE_PEDIDO
#undef NOVEMBRO
#undef BAL
#undef BALANCETE_RESPOSTA

    // ---- The monthly billing costs: the month's invoices priced again, the earlier rows replaced
    {"SCT", CU_FATURAMENTO, CU_MAIO("N", "N"), "", CU_CUSTOS, CU_ITENS_100 ";" CU_JUNHO},
    {"SCT", CU_FATURAMENTO, CU_MAIO("N", "N"), "", CU_PROCESSOS, "1|100|2|70|1|1205000|0"},
    {"SCT", CU_FATURAMENTO, CU_MAIO("S", "N"), "", CU_CUSTOS,
     CU_ITENS_100 ";" CU_JUNHO ";2|103|1|A|3|Venda|5000|18000000|0|0|0|0|0|0"},
    // A covered company without its month refuses the run, and nothing changes.
    {"SCT", CU_FATURAMENTO, CU_MAIO("N", "S"), CU_RECUSA("Custos Mensais de 05/2024 não cadastrados para a empresa 3."), CU_CUSTOS,
     "1|100|1|A|1|~|~|10000|~|~|~|~|~|~;1|100|9|A|1|~|~|10000|~|~|~|~|~|~;" CU_JUNHO},
    {"SCT", CU_FATURAMENTO, CU_PROCESSAR("N", "N", "01/05/2024", "01/05/2024"),
     CU_RECUSA("A Data Final deve ser Maior do que a Data Inicial"), CU_PROCESSOS, "1|100|9|~|~|70000|~"},
    {"SCT", CU_FATURAMENTO, CU_PROCESSAR("N", "N", "15/05/2024", "10/05/2025"),
     CU_RECUSA("O Processamento Deve ser Realizado Dentro de um Único Mês")},
    {"SCT", CU_FATURAMENTO, CU_PROCESSAR("N", "N", "", "31/05/2024"), CU_RECUSA("Obrigatório informar a Data Inicial")},
#undef CU_JUNHO
#undef CU_ITENS_100
#undef CU_RECUSA
#undef CU_PROCESSOS
#undef CU_CUSTOS
#undef CU_MAIO
#undef CU_PROCESSAR
#undef CU_FATURAMENTO
#undef TOTALIZACAO
#undef TOTALIZAR
#undef ENCERRAMENTO
    // ---- Accounting integration: the batch's entries of the period replaced by those of its documents
#define INTEGRACAO                                                                                                               \
    "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, ID_Empresa_Grupo) VALUES (1, 'Matriz', 9), (2, 'Filial', 9);"     \
    "INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2012, 'S'), (2013, 'S'), (2026, 'S');"                                         \
    "INSERT INTO CT_Lote (ID_Lote, Descricao_Lote) VALUES (1, 'RECEBIMENTOS'), (2, 'NOTAS FISCAIS'), (3, 'FINANCEIRO'),"          \
    " (4, 'MANUAL'), (5, 'FOLHA'), (6, 'DEPRECIACAO'), (7, 'ENCERRAMENTO');"                                                     \
    "INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil,"              \
    " Lancamento_ou_Totalizadora) VALUES (1, '4', 'DESPESAS', 'D', 'T'), (1, '42103', 'SALARIOS', 'D', 'L'),"                   \
    " (1, '21301', 'SALARIOS A PAGAR', 'C', 'L'), (1, '11201', 'CLIENTES', 'D', 'L'), (1, '31201', 'VENDAS', 'C', 'L');"        \
    "INSERT INTO PG_Centro_Custo (ID_Centro_Custo, ID_Empresa, Descricao_CC) VALUES (101, 1, 'GERAL');"                          \
    "INSERT INTO CT_Parametro (ID_Empresa, ID_Centro_Custo_Geral) VALUES (1, 101);"                                             \
    "INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, ID_Conta_Contabil_Debito,"                \
    " ID_Conta_Contabil_Credito) VALUES (1, 1, '5101', '11201', '31201'), (1, 2, '5102', '11201', NULL);"                        \
    "INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie) VALUES (1, 1, '1', '2024-01-01');"          \
    "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, Data_Emissao_NF_Fat)" \
    " VALUES (1, 123, 1, NULL, 3, '2026-11-20 10:00:00'), (1, 124, 1, NULL, 5, '2026-11-21 10:00:00');"                         \
    "INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, Valor_Item_Fat)" \
    " VALUES (1, 123, 1, 1, 1, 1500.00), (1, 124, 1, 1, 2, 900.00);"                                                            \
    "INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote, Data_do_Lancamento, ID_Conta_Contabil, Valor_Debito," \
    " Valor_Credito) VALUES (900, 1, 2026, 11, 5, '2026-11-05 00:00:00', '42103', 10, 0), (901, 1, 2026, 11, 2, '2026-11-05 00:00:00',"\
    " '11201', 7, 0), (902, 1, 2026, 10, 5, '2026-10-31 00:00:00', '42103', 3, 0);"
#define INTEGRAR(lote, de, ate, folha)                                                                                          \
    "<processar_integracao_contabil><id_empresa>1</id_empresa><id_lote>" lote "</id_lote><data_para_integracao_inicial>" de       \
    "</data_para_integracao_inicial><data_para_integracao_final>" ate "</data_para_integracao_final>" folha                    \
    "</processar_integracao_contabil>"
#define FOLHA(data, credito, debito, valor)                                                                                     \
    "<folha><id_empresa>0001</id_empresa><data_folha>" data "</data_folha><codigo_clc>0101</codigo_clc><tipo>D</tipo>"          \
    "<conta_credito>" credito "</conta_credito><conta_debito>" debito "</conta_debito><valor>" valor "</valor>"                  \
    "<descricao_clc>SALARIOS</descricao_clc></folha>"
    // The payroll: the period's earlier batch-5 entry replaced, October's kept, each line posted balanced.
    {"SCT", INTEGRACAO,
     INTEGRAR("5", "01/11/2026", "30/11/2026", FOLHA("301126", "21301", "42103", "12500,00") FOLHA("301126", "21301", "42103", "0,50")),
     "",
     "SELECT ID_Lote, Ano, Mes, Identificador_Lancto, Data_do_Lancamento, ID_Conta_Contabil, ID_Centro_Custo, Valor_Debito, Valor_Credito,"
     " Historico_do_Lancamento FROM CT_Lancamento WHERE ID_Lote = 5 ORDER BY Data_do_Lancamento, ID_Lancamento",
     "5|2026|10|~|2026-10-31 00:00:00|42103|~|3|0|~;"
     "5|2026|11|1|2026-11-30 00:00:00|42103|101|12500|0|SALARIOS;5|2026|11|1|2026-11-30 00:00:00|21301|101|0|12500|SALARIOS;"
     "5|2026|11|2|2026-11-30 00:00:00|42103|101|0.5|0|SALARIOS;5|2026|11|2|2026-11-30 00:00:00|21301|101|0|0.5|SALARIOS"},
    // A line of another company, or out of the period, refuses the file with its number; nothing changes.
    {"SCT", INTEGRACAO,
     INTEGRAR("5", "01/11/2026", "30/11/2026", FOLHA("301126", "21301", "42103", "100,00") FOLHA("011226", "21301", "42103", "100,00")),
     LM_RECUSA("processar_integracao_contabil", "Arquivo informado não pertence a empresa atual ou período do arquivo inválido (linha 2)"),
     "SELECT ID_Lancamento FROM CT_Lancamento WHERE ID_Lote = 5 ORDER BY ID_Lancamento", "900;902"},
    {"SCT", INTEGRACAO, INTEGRAR("5", "01/11/2026", "30/11/2026", FOLHA("301126", "21301", "4", "100,00")),
     LM_RECUSA("processar_integracao_contabil",
               "Folha de Pagamento linha 1: conta contábil 4 não é uma conta de lançamento da empresa 1."),
     "SELECT COUNT(*) FROM CT_Lancamento WHERE ID_Lote = 5", "2"},
    // Invoices: the issued one posted on its operation's accounts, the cancelled one left out.
    {"SCT", INTEGRACAO, INTEGRAR("2", "01/11/2026", "30/11/2026", ""),
     "",
     "SELECT Documento_Serie, Documento_Numero, Documento_Item, Identificador_Lancto, ID_Conta_Contabil, Valor_Debito, Valor_Credito"
     " FROM CT_Lancamento WHERE ID_Lote = 2 ORDER BY ID_Lancamento",
     "1|123|1|123|11201|1500|0;1|123|1|123|31201|0|1500"},
    // An operation without a credit account names the invoice; the batch's earlier entries stay.
    {"SCT", INTEGRACAO "UPDATE FA_Nota_Fiscal SET ID_Status_Faturamento = 3 WHERE ID_Nota_Fiscal = 124;",
     INTEGRAR("2", "01/11/2026", "30/11/2026", ""),
     LM_RECUSA("processar_integracao_contabil", "Nota Fiscal 124 série 1: operação sem conta contábil de crédito."),
     "SELECT ID_Lancamento FROM CT_Lancamento WHERE ID_Lote = 2", "901"},
    // The batches the integration does not generate, the depreciation before 2013, the period's checks.
    {"SCT", INTEGRACAO, INTEGRAR("4", "01/11/2026", "30/11/2026", ""),
     LM_RECUSA("processar_integracao_contabil", "O Lote 4 não é gerado pela Integração Contábil."),
     "SELECT COUNT(*) FROM CT_Lancamento", "3"},
    {"SCT", INTEGRACAO, INTEGRAR("6", "15/12/2012", "15/01/2013", ""),
     LM_RECUSA("processar_integracao_contabil",
               "Não é possível integrar movimentos de Depreciação para a Contabilidade anteriores de 01/01/2013 !!!"),
     "SELECT COUNT(*) FROM CT_Lancamento", "3"},
    {"SCT", INTEGRACAO "INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote) VALUES (9, 2, 2026, 11, 7);",
     INTEGRAR("2", "01/11/2026", "30/11/2026", ""),
     LM_RECUSA("processar_integracao_contabil",
               "Existem Lançamentos de Encerramento no período solicitado! Operação não pode ser realizada"),
     "SELECT COUNT(*) FROM CT_Lancamento WHERE ID_Lote = 2", "1"},
    {"SCT", INTEGRACAO, INTEGRAR("2", "01/11/2025", "30/11/2026", ""),
     LM_RECUSA("processar_integracao_contabil", "Ano da Contabilidade não disponível"), "SELECT COUNT(*) FROM CT_Lancamento", "3"},
#undef INTEGRACAO
#undef INTEGRAR
#undef FOLHA
#undef ENCERRAR
#undef LANCTO_MANUAL
#undef LANCTO_FINALIZADO
#undef FINALIZAR_42
#undef CANCELAR_42
#undef LM_RECUSA
};

} // namespace

// Stands after the array and in the same source file, because the array is in an unnamed namespace
// and cannot be named from elsewhere. Only the array is passed, with no count of rows to keep in
// step. The rows' macros are already undefined here, which does no harm: they were expanded where
// the rows were written.
VX_COMMAND_ROWS(AccountingRows)
