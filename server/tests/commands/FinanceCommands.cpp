// The command table's rows of the finance area (module SFI): each row gives the fixture rows, the
// request, the exact reply and what the tables hold afterwards (server/tests/commands/CommandRows.h).
// A new command of the area adds its rows here.

#include "server/tests/commands/CommandRows.h"
#include "server/tests/commands/SharedFixtures.h"

namespace {

// Titles of company 1 for "update_fi_titulo": Ana (2) includes, alters and cancels titles, is a
// supervisor (99) and grants rebates (94); Bia (3) holds none of it. Accounts 1/2 and 1/3 are
// the wallet (groups 10, 11), 1/8 a bank (group 2). Title 10 is 00000123/01 of species 1
// (1.000,00, interest 10,00 of which 4,00 settled, due 05/04/2024); 11 was paid 400,00; 12 is
// liquidated; 13 lies at the bank; 14 is untouched; 15 belongs to an open movement.
#define FI_TITULOS                                                                                                           \
    "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (2, 'Ana', 'ana'), (3, 'Bia', 'bia');"  \
    "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES"           \
    " (1, 2, 26, 'S'), (1, 2, 27, 'S'), (1, 2, 86, 'S'), (1, 2, 94, 'S'), (1, 2, 99, 'S');"                                 \
    "INSERT INTO FI_Especie_Titulo (ID_Especie_Titulo, Descr_Especie_Titulo) VALUES (1, 'Duplicatas'), (5, 'A Pagar'),"     \
    " (6, 'Cheques Emitidos');"                                                                                              \
    "INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo) VALUES (2, 'Cobrança'), (10, 'Carteira CR'),"           \
    " (11, 'Carteira CP');"                                                                                                  \
    "INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo) VALUES (1, 2, 'Carteira CR', 10),"            \
    " (1, 3, 'Carteira CP', 11), (1, 8, 'Banco', 2);"                                                                        \
    "INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo,"  \
    " FI_Parcela_Titulo, Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo,"   \
    " Juros_Valor, Juros_Saldo, Multa_Valor, Multa_Saldo, Abatimento_Valor, Numero_Bancario, ID_Empresa_Conta, ID_Conta) VALUES" \
    " (10, 1, 1, 7, 7, '00000123', '01', 123, '2024-03-05 00:00:00', '2024-04-05 00:00:00', 1, 1000, 1000, 10, 6, 0, 0, 0, '', 1, 2)," \
    " (11, 1, 1, 7, 7, '00000124', '01', 124, '2024-03-05 00:00:00', '2024-04-05 00:00:00', 1, 1000, 600, 0, 0, 0, 0, 0, '', 1, 2),"  \
    " (12, 1, 1, 7, 7, '00000125', '01', 125, '2024-03-05 00:00:00', '2024-04-05 00:00:00', 3, 1000, 0, 0, 0, 0, 0, 0, '', 1, 2),"    \
    " (13, 1, 1, 7, 7, '00000126', '01', 126, '2024-03-05 00:00:00', '2024-04-05 00:00:00', 1, 500, 500, 0, 0, 0, 0, 0, 'B1', 1, 8)," \
    " (14, 1, 1, 7, 7, '00000127', '01', 127, '2024-03-05 00:00:00', '2024-04-05 00:00:00', 1, 500, 500, 0, 0, 0, 0, 0, '', 1, 2),"  \
    " (15, 1, 1, 7, 7, '00000128', '01', 128, '2024-03-05 00:00:00', '2024-04-05 00:00:00', 1, 500, 500, 0, 0, 0, 0, 0, '', 1, 2);" \
    "INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, ID_Status_Movimento) VALUES (70, 1, 4, 1);"       \
    "INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta)"         \
    " VALUES (70, 1, 4, 1, 2);"                                                                                              \
    "INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago) VALUES (70, 1, 15, 500);"
// Carla (4) holds only the finance supervisor's behaviour (99).
#define FI_SUPERVISORA                                                                                                       \
    "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (4, 'Carla', 'carla');"                \
    "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 4, 99, 'S');"
// The write-off request beside FI_TITULOS: the bank account 1/8 has the contra account 1/9;
// title 13 (00000126/01, at the bank) owes interest 5,00 and a fine 2,00; 17 is a payable of
// 300,00 at the bank.
#define SB_FX                                                                                                                \
    "INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo) VALUES (1, 9, 'Conta Corrente', 2);"          \
    "UPDATE FI_Conta SET ID_Conta_Credito = 9 WHERE ID_Empresa = 1 AND ID_Conta = 8;"                                        \
    "UPDATE FI_Titulo SET Juros_Valor = 5, Juros_Saldo = 5, Multa_Valor = 2, Multa_Saldo = 2 WHERE ID_Titulo = 13;"          \
    "INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, FI_Numero_Titulo, FI_Parcela_Titulo,"     \
    " Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo, Juros_Valor, Juros_Saldo," \
    " Multa_Valor, Multa_Saldo, ID_Empresa_Conta, ID_Conta) VALUES"                                                          \
    " (17, 1, 5, 7, '00000130', '01', 130, '2024-03-05 00:00:00', '2024-04-05 00:00:00', 1, 300, 300, 0, 0, 0, 0, 1, 8);"
// The responsible user (2) and the company (1) are fixed, and the title is the one thing a row
// chooses. The request carries no amount: the server must take what is open from the title itself.
// For 13 that is the balance of 500,00 plus 5,00 of interest and 2,00 of fine, so both lines of
// the movement must show 50700 cents. For the payable 17 it is 300,00, with the two sides
// exchanged: the bank account is credited and the contra account debited.
#define SB_PEDIDO(titulo)                                                                                                    \
    "<solicitacao_de_baixa_de_titulo><id_titulo>" titulo "</id_titulo><id_resp_baixa>2</id_resp_baixa><id_empresa>1</id_empresa>" \
    "</solicitacao_de_baixa_de_titulo>"
// The two refused titles show which check answers first. Title 14 is open but lies on the wallet
// account 1/2, and gets the text about the wallet. Title 12 lies on that same account and is
// liquidated as well, yet it is answered as not active, so the status is looked at before the
// account. The row of 14 also counts the movements: the single one left is the fixture's open
// movement 70, so the refusal created none.
#define SB_RECUSA(texto) "<solicitacao_de_baixa_de_titulo><mensagem_rejeicao>" texto "</mensagem_rejeicao></solicitacao_de_baixa_de_titulo>"
// The key of the new movement depends on the keys already handed out, so the reply is compared
// with "…", which accepts any text in its place. The rows therefore cannot use that key in their
// selects. They find the movement by its type instead: the request creates one of type 6, and the
// only movement in the fixtures beside it is 70, of type 4. The same request appears in three rows
// for title 13, since a row has room for one select.
#define SB_GERADO "<solicitacao_de_baixa_de_titulo><id_movimento_gerado>…</id_movimento_gerado></solicitacao_de_baixa_de_titulo>"
// Number, kind, account, credit and debit of the lines, the amounts as whole cents so that the
// expected text has no decimals. The filter on type 6 stands in for the unknown key and holds
// while the fixtures used with it have no treasury movement of their own. For title 13 the result
// is 1|4|8|0|50700 and 2|26|9|50700|0: the bank account 8 gives up 507,00 and its contra account 9
// receives it, so credits and debits are equal. The order by line number makes the result
// repeatable.
#define SB_LINHAS                                                                                                            \
    "SELECT I.ID_Movimento_Item, I.ID_Tipo_Movimento_Item, I.ID_Conta, CAST(I.Valor_Credito * 100 AS INTEGER),"             \
    " CAST(I.Valor_Debito * 100 AS INTEGER) FROM FI_Movimento_Item I JOIN FI_Movimento M ON M.ID_Movimento = I.ID_Movimento"  \
    " WHERE M.ID_Tipo_Movimento = 6 ORDER BY I.ID_Movimento_Item"
// The request has the title and the digits, with neither company nor user. The rows need SB_FX
// after FI_TITULOS, because 17, the payable, is in SB_FX. The digits go into the request as plain
// text, without dots or spaces. The accepted row sends the same constant that it later expects in
// Codigo_de_Barras_CPagar, so the server has to store the line as it came and not a converted form
// of it.
#define CB_PEDIDO(titulo, linha)                                                                                             \
    "<atribuir_fi_codigo_de_barras><id_titulo>" titulo "</id_titulo><codigo_de_barras>" linha "</codigo_de_barras></atribuir_fi_codigo_de_barras>"
// Two different reasons are tried one at a time. Title 13 gets a line of the right length but is a
// receivable, so the refusal speaks of the title. Title 17 is a payable but gets "123", so the
// refusal names the field and quotes the value. The second row then counts the titles with any bar
// code at all: 0 proves that the short text was not stored, and it works because neither fixture
// gives a title a bar code.
#define CB_RECUSA(texto) "<atribuir_fi_codigo_de_barras><mensagem_rejeicao>" texto "</mensagem_rejeicao></atribuir_fi_codigo_de_barras>"
// A line of 47 digits, the shorter of the two accepted lengths. It serves three times: as the
// value sent for the payable, as the value expected back from the table, and as a well-formed
// value for the receivable 13, so that this refusal can only come from the title's species. If a
// digit is added or dropped here, the length changes and the accepted row may turn into a refusal.
#define CB_LINHA "00190000090123456789012345678901234567890123456"
// The acceptance of the commands that have nothing to give back but "S". The argument is the
// element's name without brackets and is used twice, for the opening and the closing tag. Not
// every command answers this way: "remeter_fi_bordero" and "cancelar_fi_bordero" return the
// movement they made, while their loose-instruction counterparts, which make none, use this.
// Finalising a movement or changing a request's status is accepted with an empty reply. A new
// command's row has to follow what its command really sends.
#define FI_OK_DE(comando) "<" comando "><ok>S</ok></" comando ">"
// Accounts of company 1 for "retornarfi_conta": the cash box (group 1), two banks (group 2), a
// collection account (group 4), an expense account (group 8), and a bank of company 2.
#define FI_CONTAS_FX                                                                                                         \
    "INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo, Permite_Criacao_de_Bordero) VALUES (1, 'Carteira', 'N'),"   \
    " (2, 'Bancos', 'N'), (4, 'Cobrança', 'S'), (8, 'Despesas', 'N');"                                                       \
    "INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo) VALUES (1, 1, 'Caixa', 1), (1, 50, 'Banco Alfa', 2),"  \
    " (1, 51, 'Banco D''Ávila', 2), (1, 52, 'Banco Zeta', 2), (1, 53, 'Itaú Cobrança', 4), (1, 54, 'Tarifas', 8),"            \
    " (2, 50, 'Banco Outro', 2);"
// The window's inclusion of number/parcel (species 1, value 250,00, interest 3,50) by user, with
// the XML declaration it sends.
#define FI_INCLUSAO(especie, numero, usuario)                                                                                \
    "<?xml version=\"1.0\" encoding=\"ISO8859-1\" ?> \r<update_fi_titulo><id_movimento>0</id_movimento><id_titulo>0</id_titulo>" \
    "<id_empresa>1</id_empresa><id_tipo_movimento>1</id_tipo_movimento><id_status_titulo>1</id_status_titulo>"              \
    "<id_tipo_movimento_item>2</id_tipo_movimento_item><fi_numero_titulo>" numero "</fi_numero_titulo>"                      \
    "<fi_parcela_titulo>1</fi_parcela_titulo><data_inclusao>05/03/2024 10:15:00</data_inclusao>"                             \
    "<id_especie_titulo>" especie "</id_especie_titulo><id_empresa_conta>1</id_empresa_conta><id_conta>2</id_conta>"         \
    "<id_resp_inclusao>" usuario "</id_resp_inclusao><id_terceiro>7</id_terceiro><id_terceiro_cobranca>7</id_terceiro_cobranca>" \
    "<serie_documento>1</serie_documento><numero_documento>123</numero_documento><data_emissao>05/03/2024</data_emissao>"    \
    "<data_vencimento>05/04/2024</data_vencimento><observacao_titulo>Venda</observacao_titulo><numero_bancario></numero_bancario>" \
    "<id_troca>0</id_troca><titulo_valor>250</titulo_valor><titulo_saldo>999</titulo_saldo><juros_valor>3,5</juros_valor>"  \
    "<multa_valor>0</multa_valor><juros_saldo>0</juros_saldo><multa_saldo>0</multa_saldo><abatimento_valor>0</abatimento_valor>" \
    "<nao_transferir_para_banco>N</nao_transferir_para_banco><data_envio_cartorio>30/12/1899</data_envio_cartorio>"         \
    "<data_protesto>30/12/1899</data_protesto></update_fi_titulo>"
// The window's alteration of a title by user: its value, due date, interest and reason (the
// balances it sends are deliberately wrong: the server keeps its own).
#define FI_ALTERACAO(titulo, usuario, valor, vencimento, juros, motivo)                                                      \
    "<update_fi_titulo><id_movimento>0</id_movimento><id_titulo>" titulo "</id_titulo><id_empresa>1</id_empresa>"            \
    "<id_tipo_movimento>2</id_tipo_movimento><id_status_titulo>1</id_status_titulo><id_tipo_movimento_item>3</id_tipo_movimento_item>" \
    "<id_resp_alteracao>" usuario "</id_resp_alteracao><motivo_ultima_alteracao>" motivo "</motivo_ultima_alteracao>"        \
    "<id_especie_titulo>1</id_especie_titulo><id_empresa_conta>1</id_empresa_conta><id_conta>2</id_conta>"                   \
    "<id_resp_inclusao>" usuario "</id_resp_inclusao><id_terceiro>7</id_terceiro><id_terceiro_cobranca>7</id_terceiro_cobranca>" \
    "<serie_documento></serie_documento><numero_documento>123</numero_documento><data_emissao>05/03/2024</data_emissao>"    \
    "<data_vencimento>" vencimento "</data_vencimento><observacao_titulo>Revisto</observacao_titulo>"                        \
    "<numero_bancario></numero_bancario><id_troca>0</id_troca><titulo_valor>" valor "</titulo_valor>"                        \
    "<titulo_saldo>1</titulo_saldo><juros_valor>" juros "</juros_valor><multa_valor>0</multa_valor><juros_saldo>1</juros_saldo>" \
    "<multa_saldo>0</multa_saldo><abatimento_valor>0</abatimento_valor><nao_transferir_para_banco>N</nao_transferir_para_banco>" \
    "<data_envio_cartorio>30/12/1899</data_envio_cartorio><data_protesto>30/12/1899</data_protesto></update_fi_titulo>"
// The user goes in twice, as the one who cancels and as the one who included the title. The
// expected state of title 14 tells them apart: the cancelling user becomes 2, while the including
// user stays NULL, so the second is not stored. The title keeps its value of 500,00, its balance
// falls to 0, and its history grows from one copy to two. The account sent is 1/2 for all titles;
// title 13 is refused because of the account it is stored with, 1/8.
#define FI_CANCELAMENTO(titulo, usuario, motivo)                                                                             \
    "<update_fi_titulo><id_movimento>0</id_movimento><id_titulo>" titulo "</id_titulo><id_empresa>1</id_empresa>"            \
    "<id_tipo_movimento>5</id_tipo_movimento><id_status_titulo>1</id_status_titulo><id_tipo_movimento_item>5</id_tipo_movimento_item>" \
    "<id_resp_cancelamento>" usuario "</id_resp_cancelamento><motivo_cancelamento>" motivo "</motivo_cancelamento>"          \
    "<id_especie_titulo>1</id_especie_titulo><id_empresa_conta>1</id_empresa_conta><id_conta>2</id_conta>"                   \
    "<id_resp_inclusao>" usuario "</id_resp_inclusao></update_fi_titulo>"
// Inclusion, alteration, cancellation and the movement windows' variant share this acceptance. It
// does not return the new title's key, so the rows of an inclusion look the title up by number and
// parcel, in the form the server stores: the request sends 200 and 1, and the select asks for
// 00000200 and 01. A row that searched for the number as sent would find nothing.
#define FI_OK "<update_fi_titulo><ok>S</ok></update_fi_titulo>"
// Most of these refusals come from what the title already went through. Title 10 has interest of
// 10,00 with 6,00 still open, so 4,00 are settled: new interest of 12,00 leaves 8,00 open, but
// 3,00 is refused for being less than the settled part. The same 4,00 keep it from being
// cancelled, though its principal is untouched. The number 123 is refused as existing, since it is
// stored as 00000123. Where a state is read afterwards, the history count of 1 shows that nothing
// was written.
#define FI_RECUSA(texto) "<update_fi_titulo><mensagem_rejeicao>" texto "</mensagem_rejeicao></update_fi_titulo>"
// A title's status, balances (in cents), stamps and copies in its history (the fixture's insert
// made one), and the movements the command wrote for it.
#define FI_TITULO_ESTADO(where)                                                                                              \
    "SELECT T.ID_Status_Titulo, CAST(T.Titulo_Valor * 100 AS INTEGER), CAST(T.Titulo_Saldo * 100 AS INTEGER),"             \
    " CAST(T.Juros_Valor * 100 AS INTEGER), CAST(T.Juros_Saldo * 100 AS INTEGER), T.ID_Resp_Inclusao, T.ID_Resp_Alteracao,"  \
    " T.Motivo_Ultima_Alteracao, T.ID_Resp_Cancelamento, T.Motivo_Cancelamento,"                                             \
    " (SELECT COUNT(*) FROM SnapShot_FI_Titulo S WHERE S.ID_Titulo = T.ID_Titulo) FROM FI_Titulo T WHERE " where
// Starts at the title's link and goes up to its line and movement. The filter on status 2 keeps
// finalised movements, so the fixture's open 70 is left out. The argument is SQL text: a key, or a
// subquery in parentheses that yields one title. There is no order, so it suits titles with a
// single finalised movement. Lowering title 14 from 500,00 to 450,00 gives a debit of 5000 cents,
// a change of interest alone gives zeros, and an inclusion of 250,00 gives a credit of 25000.
#define FI_MOVIMENTOS(titulo)                                                                                                \
    "SELECT M.ID_Tipo_Movimento, M.ID_Status_Movimento, M.ID_Resp_Inclusao, I.ID_Tipo_Movimento_Item, I.ID_Conta,"          \
    " CAST(I.Valor_Credito * 100 AS INTEGER), CAST(I.Valor_Debito * 100 AS INTEGER), CAST(X.Titulo_Valor_Pago * 100 AS INTEGER)" \
    " FROM FI_Movimento_Item_Titulo X JOIN FI_Movimento_Item I ON I.ID_Movimento = X.ID_Movimento AND I.ID_Movimento_Item = X.ID_Movimento_Item" \
    " JOIN FI_Movimento M ON M.ID_Movimento = X.ID_Movimento WHERE M.ID_Status_Movimento = 2 AND X.ID_Titulo = " titulo

// Movements of company 1 beside FI_TITULOS: Ana (2) may cancel finalised movements (91). 71 is
// Ana's open write-off settling title 14 (500,00) against 500,00 cash; 72 is open and unbalanced
// (title 11 paid 500,00 against 400,00); 73 was finalised liquidating title 12; 74 and 75 were
// finalised paying 100,00 of title 10 each. Request 5 is approved: items 1 (300,00) and 2 (200,00).
#define FI_MOVIMENTOS_FX                                                                                                     \
    FI_TITULOS                                                                                                               \
    "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 2, 91, 'S');" \
    "INSERT INTO FI_Tipo_Movimento (ID_Tipo_Movimento, Descr_Tipo_Movimento) VALUES (4, 'Baixa Manual'), (6, 'Tesouraria');" \
    "INSERT INTO FI_Tipo_Movimento_Item (ID_Tipo_Movimento_Item, Descr_Tipo_Movimento_Item) VALUES (4, 'Baixa CR'), (13, 'Aviso'),"  \
    " (17, 'Verba'), (23, 'Dinheiro'), (29, 'Reativação');"                                                                 \
    "INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo) VALUES (1, 1, 'Caixa', 10);"                 \
    "INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, ID_Status_Movimento, ID_Resp_Inclusao) VALUES"  \
    " (71, 1, 4, 1, 2), (72, 1, 4, 1, 2), (73, 1, 4, 2, 2), (74, 1, 4, 2, 2), (75, 1, 4, 2, 2);"                            \
    "INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito," \
    " Valor_Debito) VALUES (71, 1, 4, 1, 2, 0, 500), (71, 2, 23, 1, 1, 500, 0), (72, 1, 4, 1, 2, 0, 500), (72, 2, 23, 1, 1, 400, 0)," \
    " (73, 1, 4, 1, 2, 0, 1000), (73, 2, 23, 1, 1, 1000, 0), (74, 1, 4, 1, 2, 0, 100), (74, 2, 23, 1, 1, 100, 0),"          \
    " (75, 1, 4, 1, 2, 0, 100), (75, 2, 23, 1, 1, 100, 0);"                                                                 \
    "INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago, Juros_Valor_Pago,"  \
    " Multa_Valor_Pago, Abatimento_Valor) VALUES (71, 1, 14, 500, 0, 0, 0), (72, 1, 11, 500, 0, 0, 0), (73, 1, 12, 1000, 0, 0, 0)," \
    " (74, 1, 10, 100, 0, 0, 0), (75, 1, 10, 100, 0, 0, 0);"                                                                 \
    "INSERT INTO FI_Solicitacao_Verba (ID_Solicitacao_Verba, ID_Empresa, ID_Status_Solicitacao_Verba, Valor_Total_Pago) VALUES (5, 1, 3, 0);" \
    "INSERT INTO FI_Solicitacao_Verba_Item (ID_Empresa, ID_Solicitacao_Verba, ID_Solicitacao_Verba_Item, Valor_Aprovado, Valor_Pago,"  \
    " ID_Status_Sol_Verba_Item) VALUES (1, 5, 1, 300, 0, 1), (1, 5, 2, 200, 0, 1);"
// One line of a movement command: its kind, account, side and amount, and what it carries.
#define MV_ITEM(kind, conta, lado, valor, nested)                                                                            \
    "<item><id_tipo_movimento_item>" kind "</id_tipo_movimento_item><id_empresa_conta>1</id_empresa_conta><id_conta>" conta  \
    "</id_conta><" lado ">" valor "</" lado ">" nested "</item>"
// The link of a line to its title, to be passed as the last argument of MV_ITEM. It carries the
// principal alone, without interest or fine. The sign says which way the title goes: 500 on title
// 13 settles it, so its balance falls to 0 and its status becomes 3. With -1000 on a line of kind
// 29 the liquidated title 12 is open again with 1.000,00. The line's own amount stays positive in
// both cases; the minus belongs to the link.
#define MV_TITULO(titulo, pago) "<titulo><id_titulo>" titulo "</id_titulo><titulo_valor_pago>" pago "</titulo_valor_pago></titulo>"
// "inserir_movimento_financeiro" of Ana: a new movement (id 0) or lines for one, finalised at once with "S".
#define MV_INSERIR(movimento, usuario, finalizar, itens)                                                                     \
    "<inserir_movimento_financeiro><id_movimento>" movimento "</id_movimento><data_do_movimento>05/03/2024</data_do_movimento>" \
    "<id_empresa>1</id_empresa><tipo_movimento>4</tipo_movimento><id_resp_inclusao>" usuario "</id_resp_inclusao>"         \
    "<observacao>Baixa</observacao><finalizar>" finalizar "</finalizar>" itens "</inserir_movimento_financeiro>"
// A single debit of 1.500,00 on the cash box, finalised at once. It has no second line to balance
// it and is still accepted, unlike movement 72, which is refused because its sides differ; the
// opening balance is thus treated apart by its type 1. The two rows that send it differ in one
// grant: without behaviour 118 no movement of type 1 may exist afterwards, with it the movement is
// in status 2 with 150000 cents. Both add type 1 and kind 25 to the fixture, which lacks them.
#define MV_SALDO_INICIAL                                                                                                     \
    "<inserir_movimento_financeiro><data_do_movimento>01/03/2024</data_do_movimento><id_empresa>1</id_empresa>"              \
    "<tipo_movimento>1</tipo_movimento><id_resp_inclusao>2</id_resp_inclusao><observacao>Inclusão Manual de Saldo Inicial</observacao>" \
    "<finalizar>S</finalizar><item><valor_debito>1500</valor_debito><id_tipo_movimento_item>25</id_tipo_movimento_item>"     \
    "<id_empresa_conta>1</id_empresa_conta><id_conta>1</id_conta></item></inserir_movimento_financeiro>"
// The movement commands answer a refusal in "mensagem_de_retorno", where the title, batch and
// cheque commands use "mensagem_rejeicao"; taking the wrong macro fails the row even with the
// right text. Their acceptances differ too: an insertion returns the movement's key, a reversal
// the key of the new movement in "id_movimento_cancelamento", and finalising, removing lines or
// changing what was paid return an empty reply. The command's name is an argument because five
// commands share this form.
#define MV_RETORNO(comando, texto) "<" comando "><mensagem_de_retorno>" texto "</mensagem_de_retorno></" comando ">"
// The reason is XML text, so a row must escape it itself: " A&amp;B " is expected in the table as
// A&B, unescaped and trimmed, and blanks alone count as no reason. The reversal is a new finalised
// movement with the sides exchanged: the debit of 1.000,00 of movement 73 returns as a credit,
// with -1.000,00 on the title's link. Order matters between 74 and 75, which both paid title 10:
// 74 is refused because 75 came later, while 75 can be reversed and adds its 100,00 back.
#define MV_CANCELAR(movimento, usuario, motivo)                                                                              \
    "<cancelar_movimento_financeiro><id_movimento>" movimento "</id_movimento><id_resp_cancelamento>" usuario                \
    "</id_resp_cancelamento><motivo_cancelamento>" motivo "</motivo_cancelamento></cancelar_movimento_financeiro>"
// Finalising requires equal sides: 71 has 500,00 on each, while 72 has 500,00 against 400,00 and
// leaves title 11 as it was. It also posts the balances by the movement's date. Movement 77, of
// 10/03, credits account 1 with 100,00 between two existing days, so the later day must move as
// well and the account ends at 180,00. Account 8 ends at 870,00: 1.000,00 less these 100,00 and
// less the 30,00 of movement 78, dated later and finalised already.
#define MV_FINALIZAR(movimento)                                                                                              \
    "<finalizar_movimento_financeiro><id_movimento>" movimento "</id_movimento><id_empresa>1</id_empresa></finalizar_movimento_financeiro>"
// Status and balance in cents, in two columns. The text ends in the title's key, so a row can
// append a UNION ALL to read the movement as well; the appended select has to give two columns
// too, which is why it adds a 0 beside the movement's status. For movement 71 the pair 3|0 and 2|0
// means: title 14 liquidated with nothing open, movement finalised. For the refused 72 it stays
// 1|60000 and 1|0.
#define MV_TITULO_ESTADO(titulo)                                                                                             \
    "SELECT ID_Status_Titulo, CAST(Titulo_Saldo * 100 AS INTEGER) FROM FI_Titulo WHERE ID_Titulo = " titulo

// "update_fi_movimento_item_titulo" of a title of the movement: principal, interest, fine paid.
#define MV_ALTERAR(movimento, titulo, pago, juros, multa)                                                                     \
    "<update_fi_movimento_item_titulo><id_movimento>" movimento "</id_movimento><id_movimento_item>1</id_movimento_item>"   \
    "<id_titulo>" titulo "</id_titulo><titulo_valor_pago>" pago "</titulo_valor_pago><juros_valor_pago>" juros              \
    "</juros_valor_pago><multa_valor_pago>" multa "</multa_valor_pago></update_fi_movimento_item_titulo>"
// Each line of a movement: its credit and debit in cents and what its title link was paid.
#define MV_LINHAS(movimento)                                                                                                 \
    "SELECT I.ID_Movimento_Item, CAST(I.Valor_Credito * 100 AS INTEGER), CAST(I.Valor_Debito * 100 AS INTEGER),"            \
    " CAST(X.Titulo_Valor_Pago * 100 AS INTEGER) FROM FI_Movimento_Item I LEFT JOIN FI_Movimento_Item_Titulo X"           \
    " ON X.ID_Movimento = I.ID_Movimento AND X.ID_Movimento_Item = I.ID_Movimento_Item WHERE I.ID_Movimento = " movimento  \
    " ORDER BY I.ID_Movimento_Item"
// Ana's open write-off 76 reactivates the liquidated title 12 (1.000,00 settled).
#define MV_REATIVACAO_FX                                                                                                     \
    "INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, ID_Status_Movimento, ID_Resp_Inclusao) VALUES (76, 1, 4, 1, 2);" \
    "INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito,"  \
    " Valor_Debito) VALUES (76, 1, 29, 1, 2, 1000, 0);"                                                                      \
    "INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago, Juros_Valor_Pago,"  \
    " Multa_Valor_Pago, Abatimento_Valor) VALUES (76, 1, 12, -1000, 0, 0, 0);"

// Titles brought into Ana's open write-off 71 beside FI_MOVIMENTOS_FX: the species and kinds of
// line that do it; the credit notice 16 (00000400/01, 100,00) came in on line 3.
#define MV_INCLUIDOS_FX                                                                                                      \
    FI_MOVIMENTOS_FX                                                                                                         \
    "INSERT INTO FI_Especie_Titulo (ID_Especie_Titulo, Descr_Especie_Titulo) VALUES (2, 'Cheques'), (3, 'Duplicatas de Terceiros')," \
    " (4, 'Avisos de Crédito'), (8, 'Avisos de Débito');"                                                                   \
    "INSERT INTO FI_Tipo_Movimento_Item (ID_Tipo_Movimento_Item, Descr_Tipo_Movimento_Item) VALUES (2, 'Terceiros'),"        \
    " (14, 'Aviso de Débito'), (20, 'Cheques Emitidos'), (22, 'Cheques Recebidos');"                                         \
    "INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, FI_Numero_Titulo, FI_Parcela_Titulo, Numero_Documento," \
    " Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo, ID_Empresa_Conta, ID_Conta) VALUES"       \
    " (16, 1, 4, 7, '00000400', '01', 400, '2024-03-05 00:00:00', '2024-03-05 00:00:00', 4, 100, 100, 1, 3);"              \
    "INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito," \
    " Valor_Debito) VALUES (71, 3, 13, 1, 3, 0, 100);"                                                                        \
    "INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago, Juros_Valor_Pago,"  \
    " Multa_Valor_Pago, Abatimento_Valor) VALUES (71, 3, 16, 100, 0, 0, 0);"
// The movement windows' "update_fi_titulo" (no declaration, the status twice): title number/01 of
// third party 7 worth 150,50 on a line of `kind` in movement 71, with the issued cheque's account.
#define MV_TITULO_INCLUIR(movimento, kind, especie, numero, conta, emissao, conta_cheque, status)                             \
    "<update_fi_titulo><id_movimento>" movimento "</id_movimento><id_empresa>1</id_empresa><id_tipo_movimento>4</id_tipo_movimento>" \
    "<fi_numero_titulo>" numero "</fi_numero_titulo><fi_parcela_titulo>01</fi_parcela_titulo>"                               \
    "<data_inclusao>05/03/2024 10:15:00</data_inclusao><id_especie_titulo>" especie "</id_especie_titulo>"                    \
    "<id_status_titulo>4</id_status_titulo><id_empresa_conta>1</id_empresa_conta><id_conta>" conta "</id_conta>"              \
    "<id_resp_inclusao>2</id_resp_inclusao><id_terceiro>7</id_terceiro><id_terceiro_cobranca>7</id_terceiro_cobranca>"        \
    "<serie_documento></serie_documento><numero_documento>" numero "</numero_documento><data_emissao>" emissao "</data_emissao>" \
    "<data_vencimento>05/04/2024</data_vencimento><observacao_titulo>Incluído</observacao_titulo>"                           \
    "<id_tipo_movimento_item>" kind "</id_tipo_movimento_item><titulo_valor>150,5</titulo_valor><titulo_saldo>150,5</titulo_saldo>" \
    "<id_empresa_conta_debito_credito>1</id_empresa_conta_debito_credito><id_conta_debito_credito>" conta_cheque              \
    "</id_conta_debito_credito><id_status_titulo>" status "</id_status_titulo></update_fi_titulo>"
// The title of that number: its status and species, its line (number, kind, account, credit and
// debit in cents), what its link holds and the issued cheque's account.
#define MV_INCLUIDO(numero)                                                                                                  \
    "SELECT T.ID_Status_Titulo, T.ID_Especie_Titulo, I.ID_Movimento_Item, I.ID_Tipo_Movimento_Item, I.ID_Conta,"           \
    " CAST(I.Valor_Credito * 100 AS INTEGER), CAST(I.Valor_Debito * 100 AS INTEGER), CAST(X.Titulo_Valor_Pago * 100 AS INTEGER)," \
    " T.ID_Conta_Debito_Credito FROM FI_Titulo T JOIN FI_Movimento_Item_Titulo X ON X.ID_Titulo = T.ID_Titulo"              \
    " JOIN FI_Movimento_Item I ON I.ID_Movimento = X.ID_Movimento AND I.ID_Movimento_Item = X.ID_Movimento_Item"            \
    " WHERE T.FI_Numero_Titulo = '" numero "'"

// The daily balances: the cash box (1) has rows for 05/03 and 15/03 (the finalised movement 78
// credited 30,00 on 15/03); the open treasury movement 77 of 10/03 credits it 100,00 against the
// bank (8), whose balance is 1.000,00 since 01/03. Expense account 54 (group 8).
#define FI_SALDOS_FX                                                                                                         \
    FI_MOVIMENTOS_FX                                                                                                         \
    "INSERT INTO FI_Tipo_Movimento_Item (ID_Tipo_Movimento_Item, Descr_Tipo_Movimento_Item) VALUES (25, 'Débito em Conta'),"   \
    " (27, 'Despesas Diversas');"                                                                                            \
    "INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo) VALUES (8, 'Despesas');"                                 \
    "INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo) VALUES (1, 54, 'Tarifas', 8);"                \
    "UPDATE FI_Conta SET Saldo_Atual = 1000 WHERE ID_Conta = 8;"                                                              \
    "INSERT INTO FI_Conta_Saldo (ID_Empresa, ID_Conta, Data, Saldo_Anterior, Saldo_na_Data) VALUES"                           \
    " (1, 1, '2024-03-05 00:00:00', 0, 50), (1, 1, '2024-03-15 00:00:00', 50, 80), (1, 8, '2024-03-01 00:00:00', 0, 1000);"  \
    "INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, ID_Status_Movimento, ID_Resp_Inclusao, Data_do_Movimento)" \
    " VALUES (77, 1, 6, 1, 2, '2024-03-10 00:00:00'), (78, 1, 6, 2, 2, '2024-03-15 00:00:00');"                              \
    "INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito," \
    " Valor_Debito) VALUES (77, 1, 23, 1, 1, 100, 0), (77, 2, 23, 1, 8, 0, 100), (78, 1, 23, 1, 1, 30, 0), (78, 2, 23, 1, 8, 0, 30);"
// The order by day is what makes the result readable as a chain: the previous balance of a day
// must equal the final balance of the day before it. After movement 77 account 1 shows 0 to 50,00
// on 05/03, 50,00 to 150,00 on 10/03 and 150,00 to 180,00 on 15/03, where the last row held 50,00
// to 80,00 before. A new day starts from the nearest earlier row: the expense of 20/03 takes
// account 8 from the 1.000,00 of 01/03 to 750,00.
#define FI_SALDOS_DA_CONTA(conta)                                                                                            \
    "SELECT Data, CAST(Saldo_Anterior * 100 AS INTEGER), CAST(Saldo_na_Data * 100 AS INTEGER) FROM FI_Conta_Saldo"          \
    " WHERE ID_Empresa = 1 AND ID_Conta = " conta " ORDER BY Data"
// An expense of 250,00 ("Tarifa") posted from the bank's statement: a finalised treasury movement.
#define FI_DESPESA_DIRETA                                                                                                    \
    "<inserir_movimento_financeiro><id_movimento>0</id_movimento><id_empresa>1</id_empresa><tipo_movimento>6</tipo_movimento>" \
    "<id_resp_inclusao>2</id_resp_inclusao><data_do_movimento>20/03/2024</data_do_movimento><observacao>Tarifa</observacao>"  \
    "<finalizar>S</finalizar><item><id_tipo_movimento_item>27</id_tipo_movimento_item><id_empresa_conta>1</id_empresa_conta>"  \
    "<id_conta>54</id_conta><valor_credito>250</valor_credito><detalhe><historico>Tarifa</historico>"                          \
    "<valor_do_credito>250</valor_do_credito><id_centro_custo>0</id_centro_custo></detalhe></item><item>"                      \
    "<id_tipo_movimento_item>25</id_tipo_movimento_item><id_empresa_conta>1</id_empresa_conta><id_conta>8</id_conta>"        \
    "<valor_debito>250</valor_debito><detalhe><historico>Tarifa</historico><valor_do_debito>250</valor_do_debito>"           \
    "<id_centro_custo>0</id_centro_custo></detalhe></item></inserir_movimento_financeiro>"

// Funding requests of company 1 (Ana 2, Bia 3): 20 open by Ana with an active item of 100,00
// and a cancelled one; 21 open with only a cancelled item; 22 finalised by Bia for Ana to sign
// (1.500,00 and 200,00 active, 80,00 cancelled); approved ones: 23 paid 100,00, 24 on the open
// movement 80, 25 unpaid.
#define FI_SV_FX                                                                                                             \
    "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (2, 'Ana', 'ana'), (3, 'Bia', 'bia');"  \
    "INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo) VALUES (8, 'Despesas');"                                 \
    "INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo) VALUES (1, 53, 'Despesas', 8);"               \
    "INSERT INTO FI_Status_Solicitacao_Verba_Item (ID_Status_Sol_Verba_Item, Descr_Status_Sol_Verba_Item) VALUES (1, 'Ativo'), (2, 'Cancelado');" \
    "INSERT INTO FI_Solicitacao_Verba (ID_Solicitacao_Verba, ID_Empresa, ID_Status_Solicitacao_Verba, ID_Resp_Inclusao, ID_Resp_Assinatura," \
    " Valor_Total_Solicitado, Valor_Total_Aprovado, Valor_Total_Pago) VALUES (20, 1, 1, 2, 3, 0, 0, 0), (21, 1, 1, 2, 3, 0, 0, 0),"  \
    " (22, 1, 2, 3, 2, 0, 0, 0), (23, 1, 3, 3, 2, 100, 100, 100), (24, 1, 3, 3, 2, 300, 300, 0), (25, 1, 3, 3, 2, 40, 40, 0);" \
    "INSERT INTO FI_Solicitacao_Verba_Item (ID_Empresa, ID_Solicitacao_Verba, ID_Solicitacao_Verba_Item, Descr_SV_Item, ID_Conta,"  \
    " Valor_Solicitado, Valor_Aprovado, Valor_Pago, ID_Status_Sol_Verba_Item) VALUES (1, 20, 1, 'Cadeiras', 53, 100, 0, 0, 1),"  \
    " (1, 20, 2, 'Mesas', 53, 50, 0, 0, 2), (1, 21, 1, 'Mesas', 53, 70, 0, 0, 2), (1, 22, 1, 'Cadeiras', 53, 1500, 0, 0, 1),"  \
    " (1, 22, 2, 'Mesas', 53, 200, 0, 0, 1), (1, 22, 3, 'Lousa', 53, 80, 0, 0, 2), (1, 23, 1, 'Hotel', 53, 100, 100, 100, 1)," \
    " (1, 24, 1, 'Hotel', 53, 300, 300, 0, 1), (1, 25, 1, 'Táxi', 53, 40, 40, 0, 1);"                                        \
    "INSERT INTO FI_Tipo_Movimento (ID_Tipo_Movimento, Descr_Tipo_Movimento) VALUES (6, 'Tesouraria');"                       \
    "INSERT INTO FI_Tipo_Movimento_Item (ID_Tipo_Movimento_Item, Descr_Tipo_Movimento_Item) VALUES (17, 'Verba');"          \
    "INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, ID_Status_Movimento, ID_Resp_Inclusao) VALUES (80, 1, 6, 1, 2);" \
    "INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito,"  \
    " Valor_Debito) VALUES (80, 1, 17, 1, 53, 300, 0);"                                                                     \
    "INSERT INTO FI_Movimento_Item_SV (ID_Movimento, ID_Movimento_Item, ID_Solicitacao_Verba, SV_Valor_Pago) VALUES (80, 1, 24, 300);"
// The new status decides what is done: 3 approves, 4 reproves and 1 returns the request. Approval
// starts from a finalised request (2), as 22 is; the open 20 is refused for both 3 and 4.
// Reproving and returning are open to finalised and approved ones. Finalising itself goes through
// another command, "finaliza_solicitacao_verba", with the same two fields. Neither request names a
// user, and an accepted change is answered with an empty reply, so the rows rely on SV_ESTADO.
#define SV_STATUS(id, status)                                                                                                \
    "<altera_status_solicitacao_verba><id_solicitacao>" id "</id_solicitacao><status_novo>" status "</status_novo></altera_status_solicitacao_verba>"
// The signature is read as 0 or 1, since its moment changes with every run. The totals are in
// cents, and requests 20 to 22 start with all of them at zero, so any other figure was computed by
// the command. Approving 22 gives 3|1|170000|170000|0: 1.500,00 and 200,00 count and the cancelled
// 80,00 does not. Returning the same request gives 1|0|170000|0|0, with the requested total but
// nothing approved. Requests 23 to 25 are approved in the fixture without a signature, hence their
// 0.
#define SV_ESTADO(id)                                                                                                        \
    "SELECT ID_Status_Solicitacao_Verba, CASE WHEN Data_Assinatura IS NULL THEN 0 ELSE 1 END, CAST(Valor_Total_Solicitado * 100 AS INTEGER),"  \
    " CAST(Valor_Total_Aprovado * 100 AS INTEGER), CAST(Valor_Total_Pago * 100 AS INTEGER) FROM FI_Solicitacao_Verba WHERE ID_Solicitacao_Verba = " id
// One text covers two situations, tried by two requests: 23 has 100,00 paid, while 24 has nothing
// paid but stands on the open movement 80. Request 25, also approved but with neither, is reproved
// without objection, which shows that approval alone is no obstacle. The refusals of
// "finaliza_solicitacao_verba" cannot use this macro: besides the other root element, they carry
// the text in "mensagem_erro".
#define SV_RECUSA(texto) "<altera_status_solicitacao_verba><mensagem_rejeicao>" texto "</mensagem_rejeicao></altera_status_solicitacao_verba>"
// The item is fixed at 1 and the user at 2, so a row picks the request and the reason. Items are
// numbered within their request, and each request of the fixture has an item 1. Cancelling it in
// the approved 25 must mark the item with status 2, user and reason, and bring the request's
// approved total from 40,00 to 0, as it was the only item. The finalised but not yet approved 22
// is refused, and so is a reason made of blanks.
#define SV_CANCELAR(id, motivo)                                                                                              \
    "<cancelar_item_solicitacao_de_verba><id_solicitacao_verba>" id "</id_solicitacao_verba><id_solicitacao_verba_item>1"        \
    "</id_solicitacao_verba_item><id_resp_cancelamento>2</id_resp_cancelamento><motivo_do_cancelamento>" motivo                   \
    "</motivo_do_cancelamento></cancelar_item_solicitacao_de_verba>"
// Separate from SV_RECUSA because the root element must be the command's own, though both commands
// belong to the funding requests. The row with the blank reason goes on to read the item's status:
// request 25 has one item, so a single 1 proves that it is still active. The accepted cancellation
// does not come with an "ok" but with an empty reply, like a change of status.
#define SV_CANCELAR_RECUSA(texto)                                                                                            \
    "<cancelar_item_solicitacao_de_verba><mensagem_rejeicao>" texto "</mensagem_rejeicao></cancelar_item_solicitacao_de_verba>"

// Remittance batches of company 1 for "inserir_fi_bordero_item": 7 awaits sending (species 1,
// its item 1 is title 31), 8 awaits sending and holds title 33, 9 was remitted, 10 is an empty
// batch of payables. Titles 30, 31 and 33 are receivables on the wallet account (group 1), 32 on a
// bank's (group 2); 34 and 35 are payables of Forjaria (7) and of 77.
#define BI_FX                                                                                                                \
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social) VALUES (77, 1, 'Usina');"                               \
    "INSERT INTO FI_Especie_Titulo (ID_Especie_Titulo, Descr_Especie_Titulo) VALUES (1, 'Duplicatas'), (5, 'A Pagar');"     \
    "INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo) VALUES (1, 'Carteira'), (2, 'Cobrança');"               \
    "INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo) VALUES (1, 1, 'Carteira', 1), (1, 8, 'Banco', 2);" \
    "INSERT INTO FI_Instrucao_Bancaria (ID_Instrucao_Bancaria, Descr_Instrucao_Bancaria) VALUES (1, 'Entrada de Títulos');" \
    "INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, FI_Numero_Titulo, FI_Parcela_Titulo,"     \
    " ID_Status_Titulo, Titulo_Valor, Titulo_Saldo, ID_Empresa_Conta, ID_Conta, Nao_Transferir_para_Banco) VALUES"          \
    " (30, 1, 1, 7, '00000123', '01', 1, 100, 100, 1, 1, 'N'), (31, 1, 1, 7, '00000124', '01', 1, 100, 100, 1, 1, 'N'),"    \
    " (32, 1, 1, 7, '00000125', '01', 1, 100, 100, 1, 8, 'N'), (33, 1, 1, 7, '00000126', '01', 1, 100, 100, 1, 1, 'N'),"    \
    " (34, 1, 5, 7, '00000127', '01', 1, 100, 100, 1, 1, 'N'), (35, 1, 5, 77, '00000128', '01', 1, 100, 100, 1, 1, 'N');"   \
    "INSERT INTO FI_Bordero (ID_Bordero, ID_Empresa, ID_Conta, ID_Status_Bordero, ID_Especie_Titulo) VALUES"               \
    " (7, 1, 8, 1, 1), (8, 1, 8, 1, 1), (9, 1, 8, 2, 1), (10, 1, 8, 1, 5);"                                                 \
    "INSERT INTO FI_Bordero_Item (ID_Bordero, ID_Bordero_Item, ID_Empresa, ID_Titulo, ID_Instrucao_Bancaria) VALUES"       \
    " (7, 1, 1, 31, 1), (8, 1, 1, 33, 1);"
// The titles are one text with keys separated by commas, and a space after the comma is allowed.
// They enter together or not at all: in "30, 32" the first is good and the second is not, and
// afterwards the batch must still hold just its old item. The new item is numbered after the last
// one of the batch, so title 30 becomes item 2 of batch 7. Batch 7 asked for under company 2 is
// refused, so the company is checked against the batch.
#define BI_PEDIDO(empresa, bordero, titulos)                                                                                 \
    "<inserir_fi_bordero_item><id_empresa>" empresa "</id_empresa><id_bordero>" bordero "</id_bordero><id_dos_titulos>" titulos \
    "</id_dos_titulos></inserir_fi_bordero_item>"
// A title is named by number and parcel, not by the key sent: 32 is answered as 00000125/01. A
// batch is named by its key. The titles break one rule each: 32 is on a bank's account, 33 waits
// in batch 8, 34 is a payable offered to a batch of receivables. Batch 10 is empty, so it has no
// third party yet; of "34, 35" the first sets it to 7 and the second, of 77, is refused, leaving
// the batch empty.
#define BI_RECUSA(texto) "<inserir_fi_bordero_item><mensagem_rejeicao>" texto "</mensagem_rejeicao></inserir_fi_bordero_item>"
// Reads the items of all batches, not just the one asked for, so a title put into the wrong batch
// would show as well. The untouched fixture gives 7|1|31|1|1 and 8|1|33|1|1; after title 30 is
// accepted, 7|2|30|1|1 stands between them. The last two columns are company and instruction, in
// that order. The request sends no instruction: the 1 in the new item is written by the server.
#define BI_ITENS "SELECT ID_Bordero, ID_Bordero_Item, ID_Titulo, ID_Empresa, ID_Instrucao_Bancaria FROM FI_Bordero_Item ORDER BY ID_Bordero, ID_Bordero_Item"

// Cheques of company 1 beside FI_TITULOS: received 1234/03 (20, 300,00) and 1234/12 (21,
// 200,00) open in the cheques account 5, 1234/05 (22) open with balance 0, issued 4321/01 (23,
// 500,00) open on account 3 drawn on the current account 50, and received 1234/07 (24, 150,00)
// deposited in 50.
#define CH_FX                                                                                                                \
    FI_TITULOS                                                                                                               \
    "INSERT INTO FI_Especie_Titulo (ID_Especie_Titulo, Descr_Especie_Titulo) VALUES (2, 'Cheques a Receber');"               \
    "INSERT INTO FI_Tipo_Movimento (ID_Tipo_Movimento, Descr_Tipo_Movimento) VALUES (6, 'Tesouraria');"                     \
    "INSERT INTO FI_Tipo_Movimento_Item (ID_Tipo_Movimento_Item, Descr_Tipo_Movimento_Item) VALUES (18, 'Compensado'),"      \
    " (19, 'Devolvido'), (21, 'Depositado');"                                                                                \
    "INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo) VALUES (5, 'Conta Corrente'), (8, 'Cheques');"          \
    "INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo) VALUES (1, 5, 'Cheques', 8), (1, 50, 'Banco c/c', 5);" \
    "INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, FI_Numero_Titulo, FI_Parcela_Titulo,"    \
    " Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo, Juros_Saldo, Multa_Saldo, ID_Empresa_Conta," \
    " ID_Conta, ID_Empresa_Conta_Debito_Credito, ID_Conta_Debito_Credito, Observacao_Titulo) VALUES"                        \
    " (20, 1, 2, 7, '1234', '03', '2024-03-01 00:00:00', '2024-03-10 00:00:00', 1, 300, 300, 0, 0, 1, 5, NULL, NULL, NULL)," \
    " (21, 1, 2, 7, '1234', '12', '2024-03-01 00:00:00', '2024-03-10 00:00:00', 1, 200, 200, 0, 0, 1, 5, NULL, NULL, NULL)," \
    " (22, 1, 2, 7, '1234', '05', '2024-03-01 00:00:00', '2024-03-10 00:00:00', 1, 100, 0, 0, 0, 1, 5, NULL, NULL, NULL),"   \
    " (23, 1, 6, 7, '4321', '01', '2024-03-01 00:00:00', '2024-03-10 00:00:00', 1, 500, 500, 0, 0, 1, 3, 1, 50, NULL),"     \
    " (24, 1, 2, 7, '1234', '07', '2024-03-01 00:00:00', '2024-03-10 00:00:00', 3, 150, 0, 0, 0, 1, 5, 1, 50, 'Cheque de Beta');"
// One "titulo" of a cheque command: the cheque, the date 05/03/2024 and Ana (2); `mais` the
// command's other children.
#define CH_TITULO(titulo, mais)                                                                                              \
    "<titulo><id_titulo>" titulo "</id_titulo><data_movimento>05/03/2024</data_movimento><id_resp_inclusao>2</id_resp_inclusao>" \
    mais "</titulo>"
// The account goes inside each cheque, as the second argument of CH_TITULO, not once for the
// command. The number decides the result: 50 is in group 5 and is accepted, 2 is a wallet account
// in group 10 and is answered as if no account had been chosen. Clearing an issued cheque passes
// an empty string in its place, because cheque 23 already holds the account it is drawn on, 50.
#define CH_CONTA(conta) "<id_empresa_conta_debito_credito>1</id_empresa_conta_debito_credito><id_conta_debito_credito>" conta "</id_conta_debito_credito>"
// Cheques are written side by side without commas, since adjacent literals join into one list;
// with an empty string the command arrives without cheques and is refused. The movement has one
// debit per cheque on account 5 and a single credit on 50 for the sum: 300,00 + 200,00 = 500,00.
// One bad cheque stops the whole deposit: 20 sent along with 22, which has no balance, stays open
// and the accounts stay at 0. The same cheque twice is refused as well.
#define CH_DEPOSITO(titulos) "<deposito_de_cheques_recebidos>" titulos "</deposito_de_cheques_recebidos>"
// The opposite of a deposit in its effect on the current account: the issued cheque 23 leaves
// account 3 by a credit of 500,00, and account 50, on which it is drawn, is debited with the same
// amount. The accounts go from 0 to 500,00 and to -500,00, and the cheque gets status 3 with
// nothing open. The cheque's link is on the first line, the one of its own account. Cheque 20 is
// refused because it is a received one.
#define CH_COMPENSACAO(titulos) "<compensacao_cheques_emitidos>" titulos "</compensacao_cheques_emitidos>"
// Takes one cheque, where the other two commands take a list. The observation is added to what the
// cheque already has, with a space between: "Cheque de Beta" becomes "Cheque de Beta Sem fundos".
// The deposit is undone: account 50 is debited and account 5 credited with 150,00, the link holds
// -150,00, and cheque 24 is open again for its value. It still keeps 50 as its debit/credit
// account. A cheque that is open was not deposited, so it has nothing to return.
#define CH_DEVOLUCAO(titulo, observacao)                                                                                     \
    "<devolucao_de_cheques_recebidos_ou_emitidos>" CH_TITULO(titulo, "<observacao_da_devolucao>" observacao "</observacao_da_devolucao>") \
    "</devolucao_de_cheques_recebidos_ou_emitidos>"
// The wording of the texts follows the kind of failure: "O Título" when the item is not a cheque
// of the expected kind, "O Cheque" when it is one but its state or selection is wrong. Both are
// followed by number and parcel, such as 1234/05, not by the key sent. The command's name is an
// argument used for both tags, since deposit, clearing and return share this form. Where a state
// is read after a refusal, the three account balances must still be 0.
#define CH_RECUSA(comando, texto) "<" comando "><mensagem_rejeicao>" texto "</mensagem_rejeicao></" comando ">"
// The cheques' status, balance and debit/credit account with the balances of the accounts 3, 5 and 50, by number.
#define CH_ESTADO(titulos)                                                                                                   \
    "SELECT ID_Titulo, ID_Status_Titulo, CAST(Titulo_Saldo * 100 AS INTEGER), ID_Conta_Debito_Credito FROM FI_Titulo"       \
    " WHERE ID_Titulo IN (" titulos ") UNION ALL SELECT ID_Conta, 0, CAST(COALESCE(Saldo_Atual, 0) * 100 AS INTEGER), 0"    \
    " FROM FI_Conta WHERE ID_Empresa = 1 AND ID_Conta IN (3, 5, 50) ORDER BY 1"
// The lines of the posted movement: type, status, user, kind, account, credit, debit, title.
#define CH_LINHAS                                                                                                            \
    "SELECT M.ID_Tipo_Movimento, M.ID_Status_Movimento, M.ID_Resp_Inclusao, I.ID_Tipo_Movimento_Item, I.ID_Conta,"          \
    " CAST(I.Valor_Credito * 100 AS INTEGER), CAST(I.Valor_Debito * 100 AS INTEGER), X.ID_Titulo, CAST(X.Titulo_Valor_Pago * 100 AS INTEGER)" \
    " FROM FI_Movimento M JOIN FI_Movimento_Item I ON I.ID_Movimento = M.ID_Movimento LEFT JOIN FI_Movimento_Item_Titulo X" \
    " ON X.ID_Movimento = I.ID_Movimento AND X.ID_Movimento_Item = I.ID_Movimento_Item WHERE M.ID_Tipo_Movimento = 6 ORDER BY I.ID_Movimento_Item"

// Remittance batches of company 1 for "remeter_fi_bordero", "cancelar_fi_bordero" and
// "excluir_fi_bordero": Ana (2) cancels remitted batches (90), Bia (3) does not. 20 awaits sending
// with titles 40 and 41 on the wallet account 1/1 (balances 100,00 and 250,50); 21 awaits sending
// with the liquidated 42; 22 was remitted by movement 90 and its title 43 (300,00) lies on the
// bank's account 1/8; 23 was remitted too, but its title 44 went back to the wallet.
#define BR_FX                                                                                                                \
    "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (2, 'Ana', 'ana'), (3, 'Bia', 'bia');"  \
    "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 2, 90, 'S');" \
    "INSERT INTO FI_Especie_Titulo (ID_Especie_Titulo, Descr_Especie_Titulo) VALUES (1, 'Duplicatas');"                     \
    "INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo) VALUES (1, 'Carteira'), (2, 'Cobrança');"               \
    "INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo) VALUES (1, 1, 'Carteira', 1), (1, 8, 'Banco', 2);" \
    "INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, FI_Numero_Titulo, FI_Parcela_Titulo,"     \
    " ID_Status_Titulo, Titulo_Valor, Titulo_Saldo, ID_Empresa_Conta, ID_Conta) VALUES"                                     \
    " (40, 1, 1, 7, '00000140', '01', 1, 100, 100, 1, 1), (41, 1, 1, 7, '00000141', '01', 1, 300, 250.5, 1, 1),"            \
    " (42, 1, 1, 7, '00000142', '01', 3, 100, 0, 1, 1), (43, 1, 1, 7, '00000143', '01', 1, 300, 300, 1, 8),"                \
    " (44, 1, 1, 7, '00000144', '01', 1, 100, 100, 1, 1);"                                                                   \
    "INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, ID_Status_Movimento) VALUES (90, 1, 3, 2);"       \
    "INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito,"\
    " Valor_Debito) VALUES (90, 1, 7, 1, 8, 300, 0), (90, 2, 7, 1, 1, 0, 300);"                                              \
    "INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago) VALUES (90, 2, 43, 300);" \
    "INSERT INTO FI_Bordero (ID_Bordero, ID_Empresa, ID_Conta, ID_Status_Bordero, ID_Especie_Titulo, ID_Movimento_Gerado) VALUES" \
    " (20, 1, 8, 1, 1, NULL), (21, 1, 8, 1, 1, NULL), (22, 1, 8, 2, 1, 90), (23, 1, 8, 2, 1, NULL);"                         \
    "INSERT INTO FI_Bordero_Item (ID_Bordero, ID_Bordero_Item, ID_Empresa, ID_Titulo, ID_Empresa_Conta_Anterior, ID_Conta_Anterior) VALUES" \
    " (20, 1, 1, 40, NULL, NULL), (20, 2, 1, 41, NULL, NULL), (21, 1, 1, 42, NULL, NULL), (22, 1, 1, 43, 1, 1), (23, 1, 1, 44, 1, 1);"
#define BR_REMETER(bordero, usuario)                                                                                         \
    "<remeter_fi_bordero><id_bordero>" bordero "</id_bordero><id_resp_envio>" usuario "</id_resp_envio></remeter_fi_bordero>"
// A remitted batch can be cancelled by a user with behaviour 90 while its titles are still on the
// bank's account. Batch 23 fails on the last point, as title 44 is back on the wallet. The reason
// is trimmed, must not be blank and may have up to 100 characters. The new movement exchanges the
// sides of movement 90, so 300,00 leave account 8 and return to 1. Batch and movement 90 must both
// name the same cancelling movement.
#define BR_CANCELAR(bordero, usuario, motivo)                                                                                \
    "<cancelar_fi_bordero><id_bordero>" bordero "</id_bordero><id_resp_cancelamento>" usuario "</id_resp_cancelamento>"      \
    "<motivo_cancelamento>" motivo "</motivo_cancelamento></cancelar_fi_bordero>"
// The item is passed as a whole element, so an empty string means the batch itself. With item 1
// given, batch 20 keeps its other item under its old number, 2, with title 41. Without an item the
// batch goes together with all its items; the row adds the two counts and expects 0, so a leftover
// on either side would show. A batch that was remitted is refused, and its item must still be
// there. The request names no user.
#define BR_EXCLUIR(bordero, item) "<excluir_fi_bordero><id_bordero>" bordero "</id_bordero>" item "</excluir_fi_bordero>"
// Remitting is all or nothing, which two refusals prove in different ways. Batch 21 holds a
// liquidated title, and the number of movements stays at the fixture's one. In the other, an
// UPDATE after the fixture puts title 41 on the bank's account beforehand; then title 40, good by
// itself, must still be on account 1. The texts tell the two cases apart and name the title by
// number and parcel. Cancellation and deletion use the same form with their own command names.
#define BR_RECUSA(comando, texto) "<" comando "><mensagem_rejeicao>" texto "</mensagem_rejeicao></" comando ">"
// The key in the reply cannot be foreseen, so "…" accepts any. Both the remittance and the
// cancellation return it in "id_movimento", unlike the reversal of a movement, which uses
// "id_movimento_cancelamento". The rows reach the new movement by other ways: as the one that is
// not 90, or through the batch, which keeps its key in ID_Movimento_Gerado or
// ID_Movimento_Cancelamento. For that reason a fixture that adds another movement would also need
// a change in BR_LINHAS.
#define BR_MOVIMENTO(comando) "<" comando "><id_movimento>…</id_movimento></" comando ">"
// The lines of the movement a command created (the fixture has only 90).
#define BR_LINHAS                                                                                                            \
    "SELECT I.ID_Movimento_Item, I.ID_Tipo_Movimento_Item, I.ID_Conta, CAST(I.Valor_Credito * 100 AS INTEGER),"             \
    " CAST(I.Valor_Debito * 100 AS INTEGER), M.ID_Tipo_Movimento, M.ID_Status_Movimento FROM FI_Movimento_Item I"           \
    " JOIN FI_Movimento M ON M.ID_Movimento = I.ID_Movimento WHERE M.ID_Movimento <> 90" \
    " ORDER BY I.ID_Movimento_Item"

// Loose-instruction batches of company 1 on account 8 (bank 341, which has codes for the entry
// instruction 1 and the loose 27, not for the loose 28): 3 awaits sending (item 1 is title 40,
// instruction 27), 4 was sent (title 41), 5 was cancelled, 6 awaits sending without titles.
// Titles 40 to 45 sit on account 8 and were remitted in batch 9, except 42 (on account 9), 45
// (in no remitted batch); 43 has interest, 44 no bank number. Ana (2) cancels batches (90), Bia (3)
// does not.
#define IA_FX                                                                                                                \
    "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (2, 'Ana', 'ana'), (3, 'Bia', 'bia');"  \
    "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 2, 90, 'S');" \
    "INSERT INTO FI_Banco (Numero_Registro_Banco, Nome_Fantasia_Banco) VALUES (341, 'Itaú');"                                \
    "INSERT INTO FI_Especie_Titulo (ID_Especie_Titulo, Descr_Especie_Titulo) VALUES (1, 'Duplicatas');"                      \
    "INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo) VALUES (2, 'Cobrança');"                                 \
    "INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo, Numero_Registro_Banco) VALUES"                 \
    " (1, 8, 'Banco', 2, 341), (1, 9, 'Outro Banco', 2, 341);"                                                               \
    "INSERT INTO FI_Tipo_Instrucao_Bancaria (ID_Tipo_Instrucao_Bancaria, Descr_Tipo_Instrucao_Bancaria) VALUES (1, 'Remessa');" \
    "INSERT INTO FI_Instrucao_Bancaria (ID_Instrucao_Bancaria, ID_Tipo_Instrucao_Bancaria, Descr_Instrucao_Bancaria) VALUES"  \
    " (1, 1, 'Entrada de Títulos'), (27, 1, 'Pedido de Baixa'), (28, 1, 'Concessão de Abatimento');"                       \
    "INSERT INTO FI_Banco_Instrucao_Bancaria (ID_Instrucao_Bancaria, Numero_Registro_Banco, Codigo_Instrucao_no_Banco) VALUES" \
    " (1, 341, '01'), (27, 341, '02');"                                                                                      \
    "INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, FI_Numero_Titulo, FI_Parcela_Titulo,"     \
    " ID_Status_Titulo, Titulo_Valor, Titulo_Saldo, Juros_Valor, Multa_Valor, Numero_Bancario, ID_Empresa_Conta, ID_Conta,"  \
    " Nao_Transferir_para_Banco) VALUES"                                                                                     \
    " (40, 1, 1, 7, '00000140', '01', 1, 100, 100, 0, 0, 'N40', 1, 8, 'N'), (41, 1, 1, 7, '00000141', '01', 1, 100, 100, 0, 0, 'N41', 1, 8, 'N')," \
    " (42, 1, 1, 7, '00000142', '01', 1, 100, 100, 0, 0, 'N42', 1, 9, 'N'), (43, 1, 1, 7, '00000143', '01', 1, 100, 100, 5, 0, 'N43', 1, 8, 'N')," \
    " (44, 1, 1, 7, '00000144', '01', 1, 100, 100, 0, 0, ' ', 1, 8, 'N'), (45, 1, 1, 7, '00000145', '01', 1, 100, 100, 0, 0, 'N45', 1, 8, 'N');" \
    "INSERT INTO FI_Bordero (ID_Bordero, ID_Empresa, ID_Conta, ID_Status_Bordero, ID_Especie_Titulo) VALUES (9, 1, 8, 2, 1);" \
    "INSERT INTO FI_Bordero_Item (ID_Bordero, ID_Bordero_Item, ID_Empresa, ID_Titulo, ID_Instrucao_Bancaria) VALUES"       \
    " (9, 1, 1, 40, 1), (9, 2, 1, 41, 1), (9, 3, 1, 42, 1), (9, 4, 1, 43, 1), (9, 5, 1, 44, 1);"                            \
    "INSERT INTO FI_Bordero_Instrucao_Avulsa (ID_Bordero_Instrucao_Avulsa, ID_Empresa, ID_Conta, ID_Status_Bordero_Instr_Avulsa,"  \
    " ID_Especie_Titulo, ID_Resp_Inclusao) VALUES (3, 1, 8, 1, 1, 2), (4, 1, 8, 2, 1, 2), (5, 1, 8, 3, 1, 2), (6, 1, 8, 1, 1, 2);" \
    "INSERT INTO FI_Bordero_Instrucao_Avulsa_Item (ID_Bordero_Instrucao_Avulsa, ID_Bordero_Instrucao_Avulsa_Item, ID_Empresa,"      \
    " ID_Titulo, ID_Instrucao_Bancaria) VALUES (3, 1, 1, 40, 27), (4, 1, 1, 41, 27);"
// A title may be in several loose-instruction batches, but once in each: 41 is in batch 4, already
// sent, and still enters batch 3 as item 2, while 40 is refused there because it is item 1. The
// title must be on the batch's account, without interest or fine, with a bank number and with a
// past remittance. The instruction must be a loose one for which the account's bank has a code: 28
// has none and 1 is the entry instruction, and both get the same text.
#define IA_ATRIBUIR(lote, titulo, instrucao)                                                                                 \
    "<atribuir_instrucao_avulsa_bordero><id_bordero_instrucao_avulsa>" lote "</id_bordero_instrucao_avulsa><id_empresa>1"    \
    "</id_empresa><id_titulo>" titulo "</id_titulo><id_instrucao_bancaria>" instrucao "</id_instrucao_bancaria></atribuir_instrucao_avulsa_bordero>"
// Titles 42 to 45 break one condition each, so the text tells which check answered: 42 is on
// account 9, 43 has 5,00 of interest, 44 has a single space as its bank number, which counts as
// none, and 45 is missing from the remitted batch 9. The titles are named by number and parcel,
// the instructions by key. Assigning, sending, cancelling and deleting share this form, hence the
// command's name as an argument.
#define IA_RECUSA(comando, texto) "<" comando "><mensagem_rejeicao>" texto "</mensagem_rejeicao></" comando ">"
// Reads the items of all the batches, so a wrong batch would be noticed. The fixture gives
// 3|1|40|27|1 and 4|1|41|27|1, and a refused assignment must leave exactly that. Here the
// instruction comes before the company, while BI_ITENS has them the other way round, so expected
// texts cannot be carried from one to the other. Deleting item 1 of batch 3 leaves the line of
// batch 4 alone, though batch 3 itself still exists.
#define IA_ITENS                                                                                                             \
    "SELECT ID_Bordero_Instrucao_Avulsa, ID_Bordero_Instrucao_Avulsa_Item, ID_Titulo, ID_Instrucao_Bancaria, ID_Empresa"    \
    " FROM FI_Bordero_Instrucao_Avulsa_Item ORDER BY ID_Bordero_Instrucao_Avulsa, ID_Bordero_Instrucao_Avulsa_Item"
// Sending marks the batch and moves no value. Batch 3 goes to status 2 with user 2 and a sending
// date, and the count of movements must remain 0, the number the fixture has. The reply is
// therefore an "ok" and not a movement's key, as it is for an ordinary batch. Batch 6 waits too
// but has no titles and is refused without any mark. Batch 4 was sent before, and a second sending
// is refused.
#define IA_REMETER(lote, resp)                                                                                               \
    "<remeter_fi_bordero_instrucao_avulsa><id_bordero_instrucao_avulsa>" lote "</id_bordero_instrucao_avulsa><id_resp_envio>" \
    resp "</id_resp_envio></remeter_fi_bordero_instrucao_avulsa>"
// Batch 4 is the one that can be cancelled, because it was sent; 3 still waits and is refused. The
// user needs behaviour 90, which Ana has and Bia lacks. The reason is trimmed, so "  Erro no envio
// " is stored without its outer blanks, and it may not be blank or longer than 100 characters. The
// titles must still be on the batch's account: a row moves title 41 to account 9 first and expects
// a refusal. Since sending moved nothing, there is no transfer to reverse.
#define IA_CANCELAR(lote, resp, motivo)                                                                                      \
    "<cancelar_fi_bordero_instrucao_avulsa><id_bordero_instrucao_avulsa>" lote "</id_bordero_instrucao_avulsa>"              \
    "<id_resp_cancelamento>" resp "</id_resp_cancelamento><motivo_cancelamento>" motivo                                     \
    "</motivo_cancelamento></cancelar_fi_bordero_instrucao_avulsa>"
// As with the ordinary batches, the item is a whole element and an empty string stands for the
// batch. The element has its own name, id_bordero_instrucao_avulsa_item. Removing item 1 of batch
// 3 empties it, while removing the batch leaves 4, 5 and 6 in the table. Item 9 does not exist and
// is named together with its batch in the refusal. Batch 4 was sent and can no longer be deleted.
#define IA_EXCLUIR(lote, item)                                                                                               \
    "<excluir_fi_bordero_instrucao_avulsa><id_bordero_instrucao_avulsa>" lote "</id_bordero_instrucao_avulsa>" item         \
    "</excluir_fi_bordero_instrucao_avulsa>"
// Seven columns tell the batch's whole course: status, who sent it and whether a date was set, the
// movement, who cancelled it, why, and whether that was dated. Dates are read as 0 or 1, since
// they change with each run. After sending, batch 3 gives 2|2|1|~|~|~|0. After cancelling, batch 4
// gives 3|~|0|~|2|Erro no envio|1: its sending user and date are empty in the fixture and stay so.
// The movement is NULL in both, as no value moves.
#define IA_ESTADO(lote)                                                                                                      \
    "SELECT ID_Status_Bordero_Instr_Avulsa, ID_Resp_Envio, CASE WHEN Data_Envio IS NULL THEN 0 ELSE 1 END, ID_Movimento_Gerado," \
    " ID_Resp_Cancelamento, Motivo_Cancelamento, CASE WHEN Data_Cancelamento IS NULL THEN 0 ELSE 1 END"                    \
    " FROM FI_Bordero_Instrucao_Avulsa WHERE ID_Bordero_Instrucao_Avulsa = " lote

// Bank returns beside FI_TITULOS: bank 341 maps occurrence 06 to the liquidation (4), 02 to the
// entry confirmed (2) and 09 to the write-off (3). Ana (2) read item 31 (liquidation of title 13,
// 00000126/01, on the bank account 1/8: 500,00 less 10,00 of discount, 2,50 of late charge),
// 32 (liquidation of title 12, already liquidated), 33 (entry confirmed of title 14) and 34 (write-off
// of title 13, still on the account); 35 is Bia's.
#define RB_FX                                                                                                                \
    "INSERT INTO FI_Banco (Numero_Registro_Banco, Nome_Fantasia_Banco) VALUES (341, 'Itaú');"                                \
    "INSERT INTO FI_Tipo_Instrucao_Bancaria (ID_Tipo_Instrucao_Bancaria, Descr_Tipo_Instrucao_Bancaria) VALUES (1, 'Remessa'), (2, 'Retorno');" \
    "INSERT INTO FI_Instrucao_Bancaria (ID_Instrucao_Bancaria, ID_Tipo_Instrucao_Bancaria, Descr_Instrucao_Bancaria) VALUES"  \
    " (1, 1, 'Entrada de Títulos'), (2, 2, 'Entrada Confirmada'), (3, 2, 'Baixa'), (4, 2, 'Liquidação');"                    \
    "INSERT INTO FI_Banco_Instrucao_Bancaria (ID_Instrucao_Bancaria, Numero_Registro_Banco, Codigo_Instrucao_no_Banco) VALUES" \
    " (1, 341, '06'), (2, 341, '02'), (3, 341, '09'), (4, 341, '06');"                                                       \
    "INSERT INTO FI_Retorno_Bordero (ID_Retorno_Bordero, ID_Empresa, ID_Titulo, ID_Instrucao_Bancaria, ID_Status_Retorno_Bordero,"  \
    " ID_Resp_Retorno, Numero_do_Titulo, ID_Empresa_Conta, ID_Conta, Numero_Bancario, Valor_do_Titulo, Valor_do_Desconto,"  \
    " Valor_do_Abatimento, Juros_Cobrado, Mora_Pago) VALUES"                                                                 \
    " (31, 1, 13, 4, 1, 2, '0000012601', 1, 8, '', 500, 10, 0, 0, 2.5), (32, 1, 12, 4, 1, 2, '0000012501', 1, 2, '', 1000, 0, 0, 0, 0)," \
    " (33, 1, 14, 2, 1, 2, '0000012701', 1, 2, '77701', 500, 0, 0, 0, 0), (34, 1, 13, 3, 1, 2, '0000012601', 1, 8, '', 500, 0, 0, 0, 0)," \
    " (35, 1, 14, 2, 1, 3, '0000012701', 1, 2, '77702', 500, 0, 0, 0, 0);"
// One return line of title 10 (00000123/01) from file F, occurrence O, paid P.
#define RB_LINHA(f, o, p)                                                                                                    \
    "<item><nome_arquivo>" f "</nome_arquivo><id_banco_layout>5</id_banco_layout><id_empresa_conta>00001</id_empresa_conta>" \
    "<id_conta>00002</id_conta><id_titulo>000000000000010</id_titulo><codigo_da_ocorrencia>" o "</codigo_da_ocorrencia>"     \
    "<numero_titulo>0000012301</numero_titulo><data_de_credito>161226</data_de_credito><data_de_pagamento>15122026</data_de_pagamento>" \
    "<numero_bancario>00012345</numero_bancario><data_de_vencimento>000000</data_de_vencimento>"                              \
    "<valor_do_titulo>0000000123456</valor_do_titulo><valor_pago>" p "</valor_pago><mora_pago>0000000000250</mora_pago>"     \
    "<tarifa_de_cobranca>0000000000000</tarifa_de_cobranca><sacador_avalista></sacador_avalista>"                            \
    "<id_status_retorno_bordero>1</id_status_retorno_bordero><numero_registro_banco>341</numero_registro_banco>"            \
    "<id_resp_retorno>2</id_resp_retorno></item>"
// The texts arrive as the bank writes them: 0000000123456 is 1.234,56, 161226 is 16/12/2026 and
// 000000 is no date. Occurrence 06 belongs to both instructions 1 and 4, and 4 must be chosen, as
// it is of the return kind; 77 has no match and is stored with a NULL instruction. Of four lines
// three are stored: the second repeats the first under another file name, so the name does not
// make a line new. An unreadable amount refuses the request.
#define RB_INSERIR(itens) "<inserir_fi_bordero_retorno>" itens "</inserir_fi_bordero_retorno>"
// Each item succeeds or fails by itself: 31 and 33 are processed although 32 is not. Item 31 shows
// the arithmetic: 500,00 less 10,00 of discount settles 490,00 of the title, the 2,50 of late
// charge goes to interest, and account 8 is credited with 492,50. Title 13 then has 10,00 open and
// keeps status 1. With discount and charge set to 0 the same item liquidates it, and a second one,
// 36, finds it no longer open.
#define RB_PROCESSAR(itens)                                                                                                  \
    "<processar_fi_bordero_retorno><id_resp_processamento_do_retorno>2</id_resp_processamento_do_retorno>" itens           \
    "</processar_fi_bordero_retorno>"
// Serves both the processing and the deletion of return items. The keys 31 to 35 are written in
// RB_FX, and one row adds 36 by itself. Deletion treats the items one by one and skips what it may
// not remove without refusing the request: of 33, 34 and 32 it deletes two and still answers "ok",
// because 34 is the write-off of title 13, which is open and on the bank's account.
#define RB_ITEM(id) "<item><id_retorno_bordero>" id "</id_retorno_bordero></item>"
// Both elements are in the reply even when one is empty: 31 alone gives its key and no message,
// and 34 without a remitted batch gives a message and no keys. The keys are joined by a comma and
// a space, in "31, 33". The message names the title by number and parcel with the reason after a
// colon. Item 35, which is another user's, appears in neither element, so a key that was sent can
// be missing from both.
#define RB_PROCESSADOS(ids, mensagem)                                                                                        \
    "<processar_fi_bordero_retorno><id_dos_retornos_de_bordero_processados>" ids "</id_dos_retornos_de_bordero_processados>" \
    "<mensagem_titulos_nao_processados>" mensagem "</mensagem_titulos_nao_processados></processar_fi_bordero_retorno>"
// Title 13 went to the bank account 1/8 from the wallet 1/2 in the remitted batch 9.
#define RB_REMETIDO                                                                                                          \
    "INSERT INTO FI_Bordero (ID_Bordero, ID_Empresa, ID_Conta, ID_Status_Bordero, ID_Especie_Titulo) VALUES (9, 1, 8, 2, 1);"  \
    "INSERT INTO FI_Bordero_Item (ID_Bordero, ID_Bordero_Item, ID_Empresa, ID_Titulo, ID_Empresa_Conta_Anterior, ID_Conta_Anterior)" \
    " VALUES (9, 1, 1, 13, 1, 2);"

// A row reads the tables with one select, so a command with several effects repeats its fixture
// and request in consecutive rows. Fixtures are joined by writing them side by side, in an order
// that counts: SB_FX updates title 13, which FI_TITULOS must have inserted before. Each ends in a
// semicolon so that the next can follow. Between the fields the comma is vital: without it two
// neighbouring literals become one, and the compiler accepts that while the later fields move up.
const CommandRow FinanceRows[] = {
    {"SFI", Users, "<verificar_impressao_digital_entidade><id_entidade>3</id_entidade><senha>dedo</senha></verificar_impressao_digital_entidade>",
     "<verificar_impressao_digital_entidade><validacao_ok>N</validacao_ok></verificar_impressao_digital_entidade>"},
    {"SFI", "INSERT INTO FI_Solicitacao_Verba (ID_Empresa, ID_Resp_Assinatura, ID_Status_Solicitacao_Verba) VALUES (1, 2, 4), (1, 2, 4), (2, 2, 4);",
     "<verifica_solicitacao_verba_pendente><id_empresa>1</id_empresa><id_entidade>2</id_entidade>"
     "<id_status_solicitacao_verba>4</id_status_solicitacao_verba></verifica_solicitacao_verba_pendente>",
     "<verifica_solicitacao_verba_pendente><resultado_pesquisa>2</resultado_pesquisa></verifica_solicitacao_verba_pendente>"},
    {"SFI", "", "<select_generico_sfi><sentenca_sql>Select 1 as Um</sentenca_sql></select_generico_sfi>",
     "<select_generico_sfi><item><um>1</um></item></select_generico_sfi>"},
    {"SFI", "INSERT INTO FI_Banco (Numero_Registro_Banco, Nome_Fantasia_Banco, Disponivel) VALUES (341, 'Itaú', 'S'), "
            "(1, 'Banco do Brasil', 'S'), (33, 'Santander', 'N');",
     "<retornar_bancos/>",
     "<retornar_bancos><banco><numero_registro_banco>1</numero_registro_banco><nome_fantasia_banco>Banco do Brasil</nome_fantasia_banco></banco>"
     "<banco><numero_registro_banco>341</numero_registro_banco><nome_fantasia_banco>Itaú</nome_fantasia_banco></banco></retornar_bancos>"},
    {"SFI", "", "<retornar_bancos/>", ""},
    // ---- "retornarfi_conta": the accounts of the client's select grouped in row order, the
    // contra-account candidates of an account (groups 2 to 7 of its company, itself left out),
    // and nothing without rows.
    {"SFI", FI_CONTAS_FX,
     "<retornarfi_conta><id_empresa>1</id_empresa><id_conta>0</id_conta><sentenca_sql>Select A.ID_Conta, A.Descr_Conta, B.Descr_Conta_Grupo,"
     " A.ID_Conta_Grupo From FI_Conta A Inner Join FI_Conta_Grupo B On B.ID_Conta_Grupo = A.ID_Conta_Grupo Where A.ID_Empresa = 1"
     " and A.Descr_Conta Like '%D''Ávila%' Or A.ID_Conta_Grupo = 1 Order By A.ID_Conta_Grupo, A.Descr_Conta</sentenca_sql></retornarfi_conta>",
     "<retornarfi_conta><grupo><descr_conta_grupo>Carteira</descr_conta_grupo><conta><id_conta>1</id_conta><descr_conta>Caixa</descr_conta></conta>"
     "</grupo><grupo><descr_conta_grupo>Bancos</descr_conta_grupo><conta><id_conta>51</id_conta><descr_conta>Banco D'Ávila</descr_conta></conta>"
     "</grupo></retornarfi_conta>"},
    {"SFI", FI_CONTAS_FX, "<retornarfi_conta><id_empresa>1</id_empresa><id_conta>50</id_conta><sentenca_sql></sentenca_sql></retornarfi_conta>",
     "<retornarfi_conta><grupo><descr_conta_grupo>Bancos</descr_conta_grupo><conta><id_conta>51</id_conta><descr_conta>Banco D'Ávila</descr_conta></conta>"
     "<conta><id_conta>52</id_conta><descr_conta>Banco Zeta</descr_conta></conta></grupo><grupo><descr_conta_grupo>Cobrança</descr_conta_grupo>"
     "<conta><id_conta>53</id_conta><descr_conta>Itaú Cobrança</descr_conta></conta></grupo></retornarfi_conta>"},
    {"SFI", FI_CONTAS_FX,
     "<retornarfi_conta><id_empresa>1</id_empresa><id_conta>0</id_conta><sentenca_sql>Select A.ID_Conta, A.Descr_Conta, B.Descr_Conta_Grupo"
     " From FI_Conta A Inner Join FI_Conta_Grupo B On B.ID_Conta_Grupo = A.ID_Conta_Grupo Where A.ID_Conta = 999</sentenca_sql></retornarfi_conta>",
     ""},
    // ---- "update_fi_titulo": inclusion with the window's declaration, its refusals (a title
    // that exists, species 6, no behaviour 26), alterations that keep the settled interest and a
    // payment posted since the read, the liquidated-title rule, and cancellation.
    {"SFI", FI_TITULOS, FI_INCLUSAO("1", "200", "2"), FI_OK,
     FI_TITULO_ESTADO("T.FI_Numero_Titulo = '00000200'") " AND T.FI_Parcela_Titulo = '01'", "1|25000|25000|350|350|2|~|~|~|~|1"},
    {"SFI", FI_TITULOS, FI_INCLUSAO("1", "200", "2"), FI_OK,
     FI_MOVIMENTOS("(SELECT ID_Titulo FROM FI_Titulo WHERE FI_Numero_Titulo = '00000200')"), "1|2|2|2|2|25000|0|25000"},
    {"SFI", FI_TITULOS, FI_INCLUSAO("1", "123", "2"), FI_RECUSA("Título já existe!"),
     "SELECT COUNT(*) FROM FI_Titulo", "6"},
    {"SFI", FI_TITULOS, FI_INCLUSAO("6", "300", "2"), FI_RECUSA("Não é permitida a inclusão desta Espécie de Título manualmente!")},
    {"SFI", FI_TITULOS, FI_INCLUSAO("1", "300", "3"), FI_RECUSA("Usuário sem Permissão para Incluir novos Títulos!!!"),
     "SELECT COUNT(*) FROM FI_Movimento", "1"},
    {"SFI", FI_TITULOS, FI_INCLUSAO("1", "12A", "2"), FI_RECUSA("Valor inválido em \"fi_numero_titulo\": \"12A\".")},
    {"SFI", FI_TITULOS, FI_ALTERACAO("10", "2", "1000", "05/04/2024", "12", "Juros revistos"), FI_OK,
     FI_TITULO_ESTADO("T.ID_Titulo = 10"), "1|100000|100000|1200|800|~|2|Juros revistos|~|~|2"},
    {"SFI", FI_TITULOS, FI_ALTERACAO("10", "2", "1000", "05/04/2024", "12", "Juros revistos"), FI_OK, FI_MOVIMENTOS("10"),
     "2|2|2|3|2|0|0|0"},
    {"SFI", FI_TITULOS, FI_ALTERACAO("10", "2", "1000", "05/04/2024", "3", "Juros revistos"),
     FI_RECUSA("Valor de Juros não pode ser menor do que o valor já liquidado anteriormente!"), FI_TITULO_ESTADO("T.ID_Titulo = 10"),
     "1|100000|100000|1000|600|~|~|~|~|~|1"},
    {"SFI", FI_TITULOS, FI_ALTERACAO("14", "2", "450", "05/04/2024", "0", "Desconto comercial"), FI_OK, FI_MOVIMENTOS("14"),
     "2|2|2|3|2|0|5000|5000"},
    {"SFI", FI_TITULOS, FI_ALTERACAO("11", "2", "1000", "10/05/2024", "0", "Prorrogado"), FI_OK,
     "SELECT CAST(Titulo_Saldo * 100 AS INTEGER), Data_Vencimento FROM FI_Titulo WHERE ID_Titulo = 11", "60000|2024-05-10"},
    {"SFI", FI_TITULOS, FI_ALTERACAO("11", "2", "1200", "05/04/2024", "0", "Novo valor"),
     FI_RECUSA("O Valor Nominal deste Título não pode ser alterado!")},
    {"SFI", FI_TITULOS, FI_ALTERACAO("12", "2", "1000", "10/05/2024", "0", "Prorrogado"),
     FI_RECUSA("Somente é permitido alterar os campos de Observação, Juros e Multa em Títulos Liquidados!")},
    {"SFI", FI_TITULOS, FI_ALTERACAO("12", "2", "1000", "05/04/2024", "0", "Observação"), FI_OK,
     "SELECT ID_Status_Titulo, Observacao_Titulo FROM FI_Titulo WHERE ID_Titulo = 12", "3|Revisto"},
    {"SFI", FI_TITULOS, FI_ALTERACAO("10", "2", "1000", "05/04/2024", "12", " "), FI_RECUSA("Deve ser informado o motivo da alteração!")},
    {"SFI", FI_TITULOS, FI_ALTERACAO("10", "3", "1000", "05/04/2024", "12", "Juros"), FI_RECUSA("Usuário sem Permissão para Alterar Títulos!!!")},
    {"SFI", FI_TITULOS, FI_ALTERACAO("15", "2", "500", "10/05/2024", "0", "Prorrogado"),
     FI_RECUSA("Título não pode ser alterado, pois pertence a um Movimento Não Finalizado!")},
    {"SFI", FI_TITULOS, FI_ALTERACAO("99", "2", "500", "10/05/2024", "0", "Prorrogado"), FI_RECUSA("Título não encontrado nesta empresa.")},
    {"SFI", FI_TITULOS, FI_CANCELAMENTO("14", "2", "Pedido desfeito"), FI_OK, FI_TITULO_ESTADO("T.ID_Titulo = 14"),
     "2|50000|0|0|0|~|~|~|2|Pedido desfeito|2"},
    {"SFI", FI_TITULOS, FI_CANCELAMENTO("14", "2", "Pedido desfeito"), FI_OK, FI_MOVIMENTOS("14"), "5|2|2|5|2|0|50000|50000"},
    {"SFI", FI_TITULOS, FI_CANCELAMENTO("14", "3", "Pedido desfeito"), FI_RECUSA("O usuário atual não tem permissão para Cancelar o Título")},
    {"SFI", FI_TITULOS, FI_CANCELAMENTO("13", "2", "Pedido desfeito"), FI_RECUSA("Título não está em carteira, cancelamento não permitido")},
    {"SFI", FI_TITULOS, FI_CANCELAMENTO("10", "2", "Pedido desfeito"),
     FI_RECUSA("Para que um título seja cancelado é necessário que este não tenha nenhum tipo de operação de baixa!")},
    {"SFI", FI_TITULOS, FI_CANCELAMENTO("15", "2", "Pedido desfeito"),
     FI_RECUSA("Título não pode ser Cancelado, pois pertence a um Movimento Não Finalizado!")},
    {"SFI", FI_TITULOS, FI_CANCELAMENTO("14", "2", ""), FI_RECUSA("Deve ser informado o motivo do cancelamento!"),
     FI_TITULO_ESTADO("T.ID_Titulo = 14"), "1|50000|50000|0|0|~|~|~|~|~|1"},
    {"SFI", FI_TITULOS, "<update_fi_titulo><id_movimento>0</id_movimento><id_empresa>1</id_empresa><id_tipo_movimento>4</id_tipo_movimento></update_fi_titulo>",
     FI_RECUSA("Valor inválido em \"id_tipo_movimento\": \"4\".")},
    {"SFI", FI_TITULOS, "<update_fi_titulo><id_movimento>70</id_movimento><id_empresa>1</id_empresa><id_tipo_movimento>1</id_tipo_movimento>"
     "<id_resp_inclusao>2</id_resp_inclusao></update_fi_titulo>",
     FI_RECUSA("Valor inválido em \"id_tipo_movimento\": \"1\".")},
    // ---- The re-parcelling: a supervisor (99) without 26 and 27, Carla (4), alters the title
    // into its first instalment and includes the next.
    {"SFI", FI_TITULOS FI_SUPERVISORA, FI_ALTERACAO("14", "4", "250", "05/04/2024", "0", "Reparcelamento do Título 00000127/01"), FI_OK,
     FI_TITULO_ESTADO("T.ID_Titulo = 14"), "1|25000|25000|0|0|~|4|Reparcelamento do Título 00000127/01|~|~|2"},
    {"SFI", FI_TITULOS FI_SUPERVISORA
     "UPDATE FI_Titulo SET Nao_Transferir_para_Banco = 'S', Data_Envio_Cartorio = '2024-03-20', Data_Protesto = '2024-03-25' WHERE ID_Titulo = 14;",
     "<update_fi_titulo><id_movimento>0</id_movimento><id_titulo>14</id_titulo><id_empresa>1</id_empresa><id_tipo_movimento>2</id_tipo_movimento>"
     "<id_tipo_movimento_item>3</id_tipo_movimento_item><id_resp_alteracao>4</id_resp_alteracao><motivo_ultima_alteracao>Reparcelamento"
     "</motivo_ultima_alteracao><data_vencimento>05/04/2024</data_vencimento><titulo_valor>250</titulo_valor></update_fi_titulo>",
     FI_OK, "SELECT Nao_Transferir_para_Banco, Data_Envio_Cartorio, Data_Protesto FROM FI_Titulo WHERE ID_Titulo = 14",
     "S|2024-03-20|2024-03-25"},
    {"SFI", FI_TITULOS FI_SUPERVISORA, FI_INCLUSAO("1", "129", "4"), FI_OK,
     "SELECT ID_Resp_Inclusao, ID_Status_Titulo FROM FI_Titulo WHERE FI_Numero_Titulo = '00000129'", "4|1"},
    // ---- The movement variant: the title in status 4 with its line (a debit for 13 and 20, a
    // credit for 22, 14 and 2) and link, the issued cheque's account; its refusals write nothing.
    {"SFI", MV_INCLUIDOS_FX, MV_TITULO_INCLUIR("71", "13", "4", "00000300", "3", "05/03/2024", "0", "4"), FI_OK, MV_INCLUIDO("00000300"),
     "4|4|4|13|3|0|15050|15050|~"},
    {"SFI", MV_INCLUIDOS_FX, MV_TITULO_INCLUIR("71", "22", "2", "00000301", "2", "05/03/2024", "0", "4"), FI_OK, MV_INCLUIDO("00000301"),
     "4|2|4|22|2|15050|0|15050|~"},
    {"SFI", MV_INCLUIDOS_FX, MV_TITULO_INCLUIR("71", "20", "6", "00000302", "3", "05/03/2024", "8", "4"), FI_OK, MV_INCLUIDO("00000302"),
     "4|6|4|20|3|0|15050|15050|8"},
    {"SFI", MV_INCLUIDOS_FX, MV_TITULO_INCLUIR("71", "20", "6", "00000302", "3", "05/03/2024", "1", "4"),
     FI_RECUSA("Obrigatório Informar os Dados da Conta do Cheque Emitido"), "SELECT COUNT(*) FROM FI_Titulo", "7"},
    {"SFI", MV_INCLUIDOS_FX, MV_TITULO_INCLUIR("73", "13", "4", "00000300", "3", "05/03/2024", "0", "4"),
     FI_RECUSA("Movimento já Finalizado, Alterações não Permitidas"), "SELECT COUNT(*) FROM FI_Movimento_Item WHERE ID_Movimento = 73", "2"},
    {"SFI", MV_INCLUIDOS_FX, MV_TITULO_INCLUIR("71", "13", "4", "400", "3", "05/03/2024", "0", "4"),
     FI_RECUSA("Título já Existente no Financeiro!"), "SELECT COUNT(*) FROM FI_Movimento_Item WHERE ID_Movimento = 71", "3"},
    {"SFI", MV_INCLUIDOS_FX, MV_TITULO_INCLUIR("71", "13", "1", "00000300", "3", "05/03/2024", "0", "4"),
     FI_RECUSA("Valor inválido em \"id_especie_titulo\": \"1\".")},
    {"SFI", MV_INCLUIDOS_FX, MV_TITULO_INCLUIR("71", "13", "4", "00000300", "3", "05/03/2024", "0", "1"),
     FI_RECUSA("Valor inválido em \"id_status_titulo\": \"1\".")},
    {"SFI", MV_INCLUIDOS_FX, MV_TITULO_INCLUIR("71", "13", "4", "00000300", "3", "05/03/2099", "0", "4"),
     FI_RECUSA("A Data de Emissão não pode ser posterior a data atual!!!"), "SELECT COUNT(*) FROM FI_Titulo", "7"},
    // Taking the line out takes the title it brought in; finalising turns it into an open title.
    {"SFI", MV_INCLUIDOS_FX,
     "<excluir_movimento_financeiro><id_movimento>71</id_movimento><item><id_movimento_item>3</id_movimento_item>"
     "<titulo><id_titulo>16</id_titulo></titulo></item></excluir_movimento_financeiro>",
     "", "SELECT COUNT(*) FROM FI_Titulo WHERE ID_Titulo = 16 UNION ALL SELECT COUNT(*) FROM FI_Movimento_Item WHERE ID_Movimento = 71", "0;2"},
    // ---- The movement commands: a new write-off movement and lines for an open one, their
    // refusals, removing lines, posting (balances, statuses, funding requests, reactivation) and
    // the reversal of a finalised movement.
    // An account's opening balance (a finalised type-1 movement) only with behaviour 118.
    {"SFI", FI_MOVIMENTOS_FX "INSERT INTO FI_Tipo_Movimento (ID_Tipo_Movimento, Descr_Tipo_Movimento) VALUES (1, 'Saldo Inicial');"
                      "INSERT INTO FI_Tipo_Movimento_Item (ID_Tipo_Movimento_Item, Descr_Tipo_Movimento_Item) VALUES (25, 'Débito');",
     MV_SALDO_INICIAL, MV_RETORNO("inserir_movimento_financeiro", "Usuário sem permissão para efetuar modificações no Cadastro de Contas"),
     "SELECT COUNT(*) FROM FI_Movimento WHERE ID_Tipo_Movimento = 1", "0"},
    {"SFI",
     FI_MOVIMENTOS_FX "INSERT INTO FI_Tipo_Movimento (ID_Tipo_Movimento, Descr_Tipo_Movimento) VALUES (1, 'Saldo Inicial');"
                      "INSERT INTO FI_Tipo_Movimento_Item (ID_Tipo_Movimento_Item, Descr_Tipo_Movimento_Item) VALUES (25, 'Débito');"
                      "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 2, 118, 'S');",
     MV_SALDO_INICIAL, "<inserir_movimento_financeiro><id_movimento>…</id_movimento></inserir_movimento_financeiro>",
     "SELECT ID_Status_Movimento, CAST(I.Valor_Debito * 100 AS INTEGER) FROM FI_Movimento M JOIN FI_Movimento_Item I ON I.ID_Movimento = M.ID_Movimento"
     " WHERE M.ID_Tipo_Movimento = 1", "2|150000"},
    {"SFI", FI_MOVIMENTOS_FX, MV_INSERIR("0", "2", "N", MV_ITEM("4", "2", "valor_debito", "500", MV_TITULO("13", "500"))),
     "<inserir_movimento_financeiro><id_movimento>…</id_movimento></inserir_movimento_financeiro>",
     "SELECT M.ID_Status_Movimento, M.ID_Tipo_Movimento, M.ID_Resp_Inclusao, M.Integrado_para_Contabilidade, M.Data_do_Movimento,"
     " I.ID_Movimento_Item, CAST(I.Valor_Debito * 100 AS INTEGER), X.ID_Titulo, CAST(X.Titulo_Valor_Pago * 100 AS INTEGER)"
     " FROM FI_Movimento M JOIN FI_Movimento_Item I ON I.ID_Movimento = M.ID_Movimento JOIN FI_Movimento_Item_Titulo X"
     " ON X.ID_Movimento = I.ID_Movimento AND X.ID_Movimento_Item = I.ID_Movimento_Item WHERE M.Observacao = 'Baixa'",
     "1|4|2|N|2024-03-05|1|50000|13|50000"},
    {"SFI", FI_MOVIMENTOS_FX, MV_INSERIR("71", "2", "N", MV_ITEM("23", "1", "valor_credito", "10,5", "")),
     "<inserir_movimento_financeiro><id_movimento>71</id_movimento></inserir_movimento_financeiro>",
     "SELECT ID_Movimento_Item, ID_Tipo_Movimento_Item, CAST(Valor_Credito * 100 AS INTEGER) FROM FI_Movimento_Item WHERE ID_Movimento = 71"
     " ORDER BY ID_Movimento_Item", "1|4|0;2|23|50000;3|23|1050"},
    {"SFI", FI_MOVIMENTOS_FX, MV_INSERIR("0", "2", "N", MV_ITEM("4", "2", "valor_debito", "500", MV_TITULO("15", "500"))),
     MV_RETORNO("inserir_movimento_financeiro", "O Título 15 já pertence a outro Movimento Não Finalizado!"), "SELECT COUNT(*) FROM FI_Movimento", "6"},
    {"SFI", FI_MOVIMENTOS_FX, MV_INSERIR("0", "2", "N", MV_ITEM("4", "2", "valor_debito", "500", MV_TITULO("12", "500"))),
     MV_RETORNO("inserir_movimento_financeiro", "O Título 12 não está em aberto!")},
    {"SFI", FI_MOVIMENTOS_FX, MV_INSERIR("71", "2", "N", MV_ITEM("23", "1", "valor_credito", "0", "")),
     MV_RETORNO("inserir_movimento_financeiro", "O valor do lançamento deve ser maior que zero!"),
     "SELECT COUNT(*) FROM FI_Movimento_Item WHERE ID_Movimento = 71", "2"},
    {"SFI", FI_MOVIMENTOS_FX, MV_INSERIR("73", "2", "N", MV_ITEM("23", "1", "valor_credito", "5", "")),
     MV_RETORNO("inserir_movimento_financeiro", "Somente é permitido alterar Movimentos Não Finalizados!")},
    {"SFI", FI_MOVIMENTOS_FX, MV_INSERIR("0", "2", "N", MV_ITEM("23", "9", "valor_credito", "5", "")),
     MV_RETORNO("inserir_movimento_financeiro", "Conta 9 não cadastrada nesta empresa.")},
    {"SFI", FI_MOVIMENTOS_FX,
     MV_INSERIR("0", "2", "S", MV_ITEM("4", "2", "valor_debito", "500", MV_TITULO("13", "500")) MV_ITEM("23", "1", "valor_credito", "500", "")),
     "<inserir_movimento_financeiro><id_movimento>…</id_movimento></inserir_movimento_financeiro>",
     MV_TITULO_ESTADO("13") " UNION ALL SELECT ID_Status_Movimento, 0 FROM FI_Movimento WHERE Observacao = 'Baixa'", "3|0;2|0"},
    {"SFI", FI_MOVIMENTOS_FX,
     MV_INSERIR("0", "2", "S",
                MV_ITEM("4", "2", "valor_debito", "500", MV_TITULO("10", "500"))
                    MV_ITEM("17", "1", "valor_credito", "500",
                            "<solicitacao_verba><id_solicitacao_verba>5</id_solicitacao_verba><sv_valor_pago>500</sv_valor_pago>"
                            "<sv_item><id_solicitacao_verba>5</id_solicitacao_verba><id_solicitacao_verba_item>1</id_solicitacao_verba_item>"
                            "<sv_item_valor_pago>300</sv_item_valor_pago></sv_item><sv_item><id_solicitacao_verba>5</id_solicitacao_verba>"
                            "<id_solicitacao_verba_item>2</id_solicitacao_verba_item><sv_item_valor_pago>200</sv_item_valor_pago></sv_item>"
                            "</solicitacao_verba>")),
     "<inserir_movimento_financeiro><id_movimento>…</id_movimento></inserir_movimento_financeiro>",
     "SELECT ID_Status_Solicitacao_Verba, CAST(Valor_Total_Pago * 100 AS INTEGER) FROM FI_Solicitacao_Verba WHERE ID_Solicitacao_Verba = 5"
     " UNION ALL SELECT ID_Solicitacao_Verba_Item, CAST(Valor_Pago * 100 AS INTEGER) FROM FI_Solicitacao_Verba_Item",
     "5|50000;1|30000;2|20000"},
    {"SFI", FI_MOVIMENTOS_FX,
     MV_INSERIR("0", "2", "S", MV_ITEM("29", "2", "valor_credito", "1000", MV_TITULO("12", "-1000")) MV_ITEM("4", "2", "valor_debito", "1000", "")),
     "<inserir_movimento_financeiro><id_movimento>…</id_movimento></inserir_movimento_financeiro>", MV_TITULO_ESTADO("12"), "1|100000"},
    {"SFI", FI_MOVIMENTOS_FX,
     MV_INSERIR("0", "2", "S", MV_ITEM("4", "2", "valor_debito", "700", MV_TITULO("14", "700")) MV_ITEM("23", "1", "valor_credito", "700", "")),
     MV_RETORNO("inserir_movimento_financeiro", "O Título 14 já pertence a outro Movimento Não Finalizado!")},
    {"SFI", FI_MOVIMENTOS_FX,
     "<excluir_movimento_financeiro><id_movimento>71</id_movimento><item><id_movimento_item>1</id_movimento_item>"
     "<titulo><id_titulo>14</id_titulo></titulo></item></excluir_movimento_financeiro>",
     "", "SELECT ID_Movimento_Item, (SELECT COUNT(*) FROM FI_Movimento_Item_Titulo WHERE ID_Movimento = 71) FROM FI_Movimento_Item WHERE ID_Movimento = 71",
     "2|0"},
    {"SFI", FI_MOVIMENTOS_FX,
     "<excluir_movimento_financeiro><id_movimento>73</id_movimento><item><id_movimento_item>1</id_movimento_item></item></excluir_movimento_financeiro>",
     MV_RETORNO("excluir_movimento_financeiro", "Somente é permitido alterar Movimentos Não Finalizados!"),
     "SELECT COUNT(*) FROM FI_Movimento_Item WHERE ID_Movimento = 73", "2"},
    {"SFI", FI_MOVIMENTOS_FX, MV_FINALIZAR("71"), "",
     MV_TITULO_ESTADO("14") " UNION ALL SELECT ID_Status_Movimento, 0 FROM FI_Movimento WHERE ID_Movimento = 71", "3|0;2|0"},
    {"SFI", FI_MOVIMENTOS_FX, MV_FINALIZAR("72"),
     MV_RETORNO("finalizar_movimento_financeiro", "O Movimento não pode ser finalizado: o Total Lançado e o Total Recebido não conferem!"),
     MV_TITULO_ESTADO("11") " UNION ALL SELECT ID_Status_Movimento, 0 FROM FI_Movimento WHERE ID_Movimento = 72", "1|60000;1|0"},
    {"SFI", FI_MOVIMENTOS_FX, MV_FINALIZAR("73"),
     MV_RETORNO("finalizar_movimento_financeiro", "Somente é permitido finalizar Movimentos Não Finalizados!")},
    {"SFI", FI_MOVIMENTOS_FX, MV_CANCELAR("73", "2", " A&amp;B "),
     "<cancelar_movimento_financeiro><id_movimento_cancelamento>…</id_movimento_cancelamento></cancelar_movimento_financeiro>",
     MV_TITULO_ESTADO("12") " UNION ALL SELECT ID_Resp_Cancelamento, CASE WHEN ID_Movimento_Cancelamento > 0 THEN 1 ELSE 0 END FROM FI_Movimento"
     " WHERE ID_Movimento = 73 AND Motivo_Cancelamento = 'A&B'", "1|100000;2|1"},
    {"SFI", FI_MOVIMENTOS_FX, MV_CANCELAR("73", "2", "Erro"),
     "<cancelar_movimento_financeiro><id_movimento_cancelamento>…</id_movimento_cancelamento></cancelar_movimento_financeiro>",
     "SELECT M.ID_Tipo_Movimento, M.ID_Status_Movimento, I.ID_Tipo_Movimento_Item, CAST(I.Valor_Credito * 100 AS INTEGER),"
     " CAST(I.Valor_Debito * 100 AS INTEGER), CAST(X.Titulo_Valor_Pago * 100 AS INTEGER) FROM FI_Movimento M JOIN FI_Movimento_Item I"
     " ON I.ID_Movimento = M.ID_Movimento LEFT JOIN FI_Movimento_Item_Titulo X ON X.ID_Movimento = I.ID_Movimento"
     " AND X.ID_Movimento_Item = I.ID_Movimento_Item WHERE M.ID_Movimento = (SELECT ID_Movimento_Cancelamento FROM FI_Movimento"
     " WHERE ID_Movimento = 73) ORDER BY I.ID_Movimento_Item", "4|2|4|100000|0|-100000;4|2|23|0|100000|~"},
    {"SFI", FI_MOVIMENTOS_FX, MV_CANCELAR("73", "3", "Erro"),
     MV_RETORNO("cancelar_movimento_financeiro", "Você não tem Permissão para Cancelar um Movimento já Finalizado"), MV_TITULO_ESTADO("12"), "3|0"},
    {"SFI", FI_MOVIMENTOS_FX, MV_CANCELAR("73", "2", "  "),
     MV_RETORNO("cancelar_movimento_financeiro", "Deve ser Informado o Motivo do Cancelamento do Movimento!")},
    {"SFI", FI_MOVIMENTOS_FX, MV_CANCELAR("71", "2", "Erro"),
     MV_RETORNO("cancelar_movimento_financeiro", "Somente é permitido cancelar Movimentos Finalizados que não foram cancelados!")},
    {"SFI", FI_MOVIMENTOS_FX, MV_CANCELAR("74", "2", "Erro"),
     MV_RETORNO("cancelar_movimento_financeiro", "Não é possível cancelar este Movimento: seus Títulos foram movimentados posteriormente!"),
     "SELECT COUNT(*) FROM FI_Movimento", "6"},
    {"SFI", FI_MOVIMENTOS_FX, MV_CANCELAR("75", "2", "Erro"),
     "<cancelar_movimento_financeiro><id_movimento_cancelamento>…</id_movimento_cancelamento></cancelar_movimento_financeiro>",
     "SELECT CAST(Titulo_Saldo * 100 AS INTEGER) FROM FI_Titulo WHERE ID_Titulo = 10", "110000"},
    // ---- What is paid of a title settled in an open movement: its lines and link take the new
    // values within the title's balances; a reactivation moves only towards zero from the negated
    // amounts settled.
    {"SFI", FI_MOVIMENTOS_FX, MV_ALTERAR("71", "14", "300,5", "0", "0"), "", MV_LINHAS("71"), "1|0|30050|30050;2|50000|0|~"},
    {"SFI", FI_MOVIMENTOS_FX, MV_ALTERAR("71", "14", "500,01", "0", "0"),
     MV_RETORNO("update_fi_movimento_item_titulo", "O Valor Pago não pode ser maior do que o Saldo Atual do Título!"), MV_LINHAS("71"),
     "1|0|50000|50000;2|50000|0|~"},
    {"SFI", FI_MOVIMENTOS_FX, MV_ALTERAR("71", "14", "100", "0", "0,01"),
     MV_RETORNO("update_fi_movimento_item_titulo", "O Valor de Multa Pago não pode ser maior do que o Saldo Atual de Multa do Título!")},
    {"SFI", FI_MOVIMENTOS_FX, MV_ALTERAR("73", "12", "100", "0", "0"),
     MV_RETORNO("update_fi_movimento_item_titulo", "Somente é permitido alterar Movimentos Não Finalizados!")},
    {"SFI", FI_MOVIMENTOS_FX, MV_ALTERAR("71", "10", "100", "0", "0"),
     MV_RETORNO("update_fi_movimento_item_titulo", "O Título 10 não pertence ao Movimento 71!")},
    {"SFI", FI_MOVIMENTOS_FX MV_REATIVACAO_FX, MV_ALTERAR("76", "12", "-1000,01", "0", "0"),
     MV_RETORNO("update_fi_movimento_item_titulo",
                "O Valor Pago não pode ser menor do que o valor baixado no Título quando da entrada dos Cheques à Receber!"),
     MV_LINHAS("76"), "1|100000|0|-100000"},
    {"SFI", FI_MOVIMENTOS_FX MV_REATIVACAO_FX, MV_ALTERAR("76", "12", "-400", "0", "0"), "", MV_LINHAS("76"), "1|40000|0|-40000"},
    // ---- "retornar_instrucao_bancaria": the kinds holding instructions, each with its
    // instructions, both by description; a kind without instructions is left out.
    {"SFI",
     "INSERT INTO FI_Tipo_Instrucao_Bancaria (ID_Tipo_Instrucao_Bancaria, Descr_Tipo_Instrucao_Bancaria) VALUES (1, 'Remessa'),"
     " (2, 'Retorno'), (3, 'Avulsa');"
     "INSERT INTO FI_Instrucao_Bancaria (ID_Instrucao_Bancaria, ID_Tipo_Instrucao_Bancaria, Descr_Instrucao_Bancaria) VALUES"
     " (1, 1, 'Entrada de Títulos'), (3, 2, 'Baixa'), (2, 2, 'Entrada Confirmada'), (27, 1, 'Alteração de Vencimento');",
     "<retornar_instrucao_bancaria/>",
     "<retornar_instrucao_bancaria><tipo_instrucao><descr_tipo_instrucao>Remessa</descr_tipo_instrucao>"
     "<instrucao><id_instrucao_bancaria>27</id_instrucao_bancaria><descr_instrucao_bancaria>Alteração de Vencimento</descr_instrucao_bancaria></instrucao>"
     "<instrucao><id_instrucao_bancaria>1</id_instrucao_bancaria><descr_instrucao_bancaria>Entrada de Títulos</descr_instrucao_bancaria></instrucao>"
     "</tipo_instrucao><tipo_instrucao><descr_tipo_instrucao>Retorno</descr_tipo_instrucao>"
     "<instrucao><id_instrucao_bancaria>3</id_instrucao_bancaria><descr_instrucao_bancaria>Baixa</descr_instrucao_bancaria></instrucao>"
     "<instrucao><id_instrucao_bancaria>2</id_instrucao_bancaria><descr_instrucao_bancaria>Entrada Confirmada</descr_instrucao_bancaria></instrucao>"
     "</tipo_instrucao></retornar_instrucao_bancaria>"},
    {"SFI", "INSERT INTO FI_Tipo_Instrucao_Bancaria (ID_Tipo_Instrucao_Bancaria, Descr_Tipo_Instrucao_Bancaria) VALUES (1, 'Remessa');",
     "<retornar_instrucao_bancaria/>", ""},
    // ---- "retornar_conteudo_do_layout": the content codes by code.
    {"SFI",
     "INSERT INTO FI_Layout_Conteudo (ID_Layout_Conteudo, Descr_Layout_Conteudo) VALUES (30, 'Uso da Empresa'), (0, 'Texto Fixo'),"
     " (6, 'Valor do Título');",
     "<retornar_conteudo_do_layout/>",
     "<retornar_conteudo_do_layout><conteudo><id_layout_conteudo>0</id_layout_conteudo><descr_layout_conteudo>Texto Fixo</descr_layout_conteudo></conteudo>"
     "<conteudo><id_layout_conteudo>6</id_layout_conteudo><descr_layout_conteudo>Valor do Título</descr_layout_conteudo></conteudo>"
     "<conteudo><id_layout_conteudo>30</id_layout_conteudo><descr_layout_conteudo>Uso da Empresa</descr_layout_conteudo></conteudo>"
     "</retornar_conteudo_do_layout>"},
    {"SFI", "", "<retornar_conteudo_do_layout/>", ""},
    // ---- "atualiza_numero_sequencial_da_remessa": the bank's remittance layouts of the species
    // take the number (not its return layout nor another species); none: refused.
    {"SFI",
     "INSERT INTO FI_Banco (Numero_Registro_Banco, Razao_Social_Banco) VALUES (341, 'Itaú');"
     "INSERT INTO FI_Especie_Banco_Layout (ID_Especie_Banco_Layout, Descr_Especie_Banco_Layout) VALUES (1, 'Cobrança'), (5, 'Pagamentos');"
     "INSERT INTO FI_Banco_Layout (ID_Banco_Layout, Numero_Registro_Banco, ID_Especie_Banco_Layout, Remessa_ou_Retorno, Numero_Sequencial_da_Remessa)"
     " VALUES (1, 341, 5, 'REM', 15), (2, 341, 5, 'RET', NULL), (3, 341, 1, 'REM', 7);",
     "<atualiza_numero_sequencial_da_remessa><id_especie_banco_layout>5</id_especie_banco_layout><numero_registro_banco>341</numero_registro_banco>"
     "<novo_numero_sequencial_da_remessa>16</novo_numero_sequencial_da_remessa></atualiza_numero_sequencial_da_remessa>",
     "<atualiza_numero_sequencial_da_remessa><ok>S</ok></atualiza_numero_sequencial_da_remessa>",
     "SELECT ID_Banco_Layout, Numero_Sequencial_da_Remessa FROM FI_Banco_Layout ORDER BY ID_Banco_Layout", "1|16;2|~;3|7"},
    {"SFI", "",
     "<atualiza_numero_sequencial_da_remessa><id_especie_banco_layout>6</id_especie_banco_layout><numero_registro_banco>237</numero_registro_banco>"
     "<novo_numero_sequencial_da_remessa>2</novo_numero_sequencial_da_remessa></atualiza_numero_sequencial_da_remessa>",
     "<atualiza_numero_sequencial_da_remessa><mensagem_rejeicao>Não existe Layout de Remessa do Banco 237 para a Espécie 6!</mensagem_rejeicao>"
     "</atualiza_numero_sequencial_da_remessa>"},

    // ---- The accounts' daily balances: finalising a movement dated between two balance rows
    // adds its date's row and carries the later rows and the account's balance; an expense
    // posted from a statement (a finalised treasury movement) needs behaviour 120.
    {"SFI", FI_SALDOS_FX, MV_FINALIZAR("77"), "", FI_SALDOS_DA_CONTA("1"), "2024-03-05|0|5000;2024-03-10|5000|15000;2024-03-15|15000|18000"},
    {"SFI", FI_SALDOS_FX, MV_FINALIZAR("77"), "",
     "SELECT CAST(Saldo_Atual * 100 AS INTEGER) FROM FI_Conta WHERE ID_Empresa = 1 AND ID_Conta IN (1, 8) ORDER BY ID_Conta", "18000;87000"},
    {"SFI", FI_SALDOS_FX, FI_DESPESA_DIRETA,
     MV_RETORNO("inserir_movimento_financeiro", "Usuário não tem permissão para efetuar Lançamento de Despesas e Taxas"),
     "SELECT COUNT(*) FROM FI_Movimento WHERE Observacao = 'Tarifa'", "0"},
    {"SFI", FI_SALDOS_FX "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 2, 120, 'S');",
     FI_DESPESA_DIRETA, "<inserir_movimento_financeiro><id_movimento>…</id_movimento></inserir_movimento_financeiro>",
     "SELECT M.ID_Status_Movimento, M.ID_Tipo_Movimento, CAST(K.Saldo_Atual * 100 AS INTEGER) FROM FI_Movimento M, FI_Conta K"
     " WHERE M.Observacao = 'Tarifa' AND K.ID_Empresa = 1 AND K.ID_Conta = 8", "2|6|75000"},
    {"SFI", FI_SALDOS_FX "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 2, 120, 'S');",
     FI_DESPESA_DIRETA, "<inserir_movimento_financeiro><id_movimento>…</id_movimento></inserir_movimento_financeiro>", FI_SALDOS_DA_CONTA("8"),
     "2024-03-01|0|100000;2024-03-20|100000|75000"},
    // ---- The funding requests' workflow: finalising needs an active item; approving signs the
    // request and approves each active item at its requested value; a paid approved request, or
    // one on an open movement, is neither reproved nor returned; the totals follow the active items.
    {"SFI", FI_SV_FX, "<finaliza_solicitacao_verba><id_solicitacao>20</id_solicitacao><status_novo>2</status_novo></finaliza_solicitacao_verba>", "",
     SV_ESTADO("20"), "2|0|10000|0|0"},
    {"SFI", FI_SV_FX, "<finaliza_solicitacao_verba><id_solicitacao>21</id_solicitacao><status_novo>2</status_novo></finaliza_solicitacao_verba>",
     "<finaliza_solicitacao_verba><mensagem_erro>Solicitação de Verba sem itens para finalizar!</mensagem_erro></finaliza_solicitacao_verba>",
     SV_ESTADO("21"), "1|0|0|0|0"},
    {"SFI", FI_SV_FX, "<finaliza_solicitacao_verba><id_solicitacao>22</id_solicitacao><status_novo>2</status_novo></finaliza_solicitacao_verba>",
     "<finaliza_solicitacao_verba><mensagem_erro>Solicitação de Verba sem itens para finalizar!</mensagem_erro></finaliza_solicitacao_verba>"},
    {"SFI", FI_SV_FX, SV_STATUS("22", "3"), "", SV_ESTADO("22"), "3|1|170000|170000|0"},
    {"SFI", FI_SV_FX, SV_STATUS("22", "3"), "",
     "SELECT ID_Solicitacao_Verba_Item, CAST(Valor_Aprovado * 100 AS INTEGER) FROM FI_Solicitacao_Verba_Item WHERE ID_Solicitacao_Verba = 22"
     " ORDER BY ID_Solicitacao_Verba_Item", "1|150000;2|20000;3|0"},
    {"SFI", FI_SV_FX, SV_STATUS("20", "3"), SV_RECUSA("Somente Solicitações de Verba Finalizadas podem ser Aprovadas!"), SV_ESTADO("20"), "1|0|0|0|0"},
    {"SFI", FI_SV_FX, SV_STATUS("23", "4"),
     SV_RECUSA("A Solicitação de Verba já possui pagamentos ou está em um Movimento não finalizado e não pode ser Reprovada ou Devolvida!"),
     SV_ESTADO("23"), "3|0|10000|10000|10000"},
    {"SFI", FI_SV_FX, SV_STATUS("24", "1"),
     SV_RECUSA("A Solicitação de Verba já possui pagamentos ou está em um Movimento não finalizado e não pode ser Reprovada ou Devolvida!"),
     SV_ESTADO("24"), "3|0|30000|30000|0"},
    {"SFI", FI_SV_FX, SV_STATUS("25", "4"), "", SV_ESTADO("25"), "4|0|4000|4000|0"},
    {"SFI", FI_SV_FX, SV_STATUS("22", "1"), "", SV_ESTADO("22"), "1|0|170000|0|0"},
    {"SFI", FI_SV_FX, SV_STATUS("20", "4"),
     SV_RECUSA("Somente Solicitações de Verba Finalizadas ou Aprovadas podem ser Reprovadas ou Devolvidas!")},
    {"SFI", FI_SV_FX, "<atualizar_totais_solicitacao_verba><id_solicitacao_verba>22</id_solicitacao_verba></atualizar_totais_solicitacao_verba>", "",
     SV_ESTADO("22"), "2|0|170000|0|0"},
    {"SFI", FI_SV_FX, "<atualizar_totais_solicitacao_verba><id_solicitacao_verba>99</id_solicitacao_verba></atualizar_totais_solicitacao_verba>",
     "<atualizar_totais_solicitacao_verba><mensagem_rejeicao>Solicitação de Verba 99 não encontrada nesta empresa.</mensagem_rejeicao>"
     "</atualizar_totais_solicitacao_verba>"},
    // An approved request's active item cancelled with its reason and responsible; the totals follow.
    {"SFI", FI_SV_FX, SV_CANCELAR("25", "Duplicado"), "",
     "SELECT I.ID_Status_Sol_Verba_Item, I.ID_Resp_Cancelamento, I.Motivo_do_Cancelamento, CAST(S.Valor_Total_Aprovado * 100 AS INTEGER)"
     " FROM FI_Solicitacao_Verba_Item I JOIN FI_Solicitacao_Verba S ON S.ID_Solicitacao_Verba = I.ID_Solicitacao_Verba WHERE I.ID_Solicitacao_Verba = 25",
     "2|2|Duplicado|0"},
    {"SFI", FI_SV_FX, SV_CANCELAR("22", "Duplicado"),
     SV_CANCELAR_RECUSA("Somente pode ser cancelado um item de uma Solicitação de Verba que esteja aprovada!")},
    {"SFI", FI_SV_FX, SV_CANCELAR("25", " "), SV_CANCELAR_RECUSA("Deve ser informado o motivo do cancelamento!"),
     "SELECT ID_Status_Sol_Verba_Item FROM FI_Solicitacao_Verba_Item WHERE ID_Solicitacao_Verba = 25", "1"},

    // ---- "solicitacao_de_baixa_de_titulo": a finalised treasury movement settles what is open of
    // a title at the bank against the account's contra account; the title is liquidated.
    {"SFI", FI_TITULOS SB_FX, SB_PEDIDO("13"), SB_GERADO,
     "SELECT ID_Status_Titulo, CAST(Titulo_Saldo * 100 AS INTEGER), CAST(Juros_Saldo * 100 AS INTEGER), CAST(Multa_Saldo * 100 AS INTEGER)"
     " FROM FI_Titulo WHERE ID_Titulo = 13", "3|0|0|0"},
    {"SFI", FI_TITULOS SB_FX, SB_PEDIDO("13"), SB_GERADO, SB_LINHAS, "1|4|8|0|50700;2|26|9|50700|0"},
    {"SFI", FI_TITULOS SB_FX, SB_PEDIDO("13"), SB_GERADO,
     "SELECT M.ID_Status_Movimento, M.ID_Resp_Inclusao, M.Observacao, X.ID_Titulo, CAST(X.Titulo_Valor_Pago * 100 AS INTEGER),"
     " CAST(X.Juros_Valor_Pago * 100 AS INTEGER), CAST(X.Multa_Valor_Pago * 100 AS INTEGER) FROM FI_Movimento M"
     " JOIN FI_Movimento_Item_Titulo X ON X.ID_Movimento = M.ID_Movimento WHERE M.ID_Tipo_Movimento = 6",
     "2|2|Solicitação de Baixa do Título 00000126/01|13|50000|500|200"},
    {"SFI", FI_TITULOS SB_FX, SB_PEDIDO("17"), SB_GERADO, SB_LINHAS, "1|28|8|30000|0;2|25|9|0|30000"},
    {"SFI", FI_TITULOS SB_FX, SB_PEDIDO("14"), SB_RECUSA("Título está em Carteira, a Baixa não pode ser Solicitada!"),
     "SELECT COUNT(*) FROM FI_Movimento", "1"},
    {"SFI", FI_TITULOS SB_FX, SB_PEDIDO("12"), SB_RECUSA("Somente Títulos Ativos podem ter a Baixa Solicitada!")},
    // ---- "atribuir_fi_codigo_de_barras": an active payable's line of 47 or 48 digits.
    {"SFI", FI_TITULOS SB_FX, CB_PEDIDO("17", CB_LINHA), FI_OK_DE("atribuir_fi_codigo_de_barras"),
     "SELECT Codigo_de_Barras_CPagar FROM FI_Titulo WHERE ID_Titulo = 17", CB_LINHA},
    {"SFI", FI_TITULOS SB_FX, CB_PEDIDO("13", CB_LINHA), CB_RECUSA("Código de Barras só pode ser atribuido para Títulos a Pagar!")},
    {"SFI", FI_TITULOS SB_FX, CB_PEDIDO("17", "123"), CB_RECUSA("Valor inválido em \"codigo_de_barras\": \"123\"."),
     "SELECT COUNT(*) FROM FI_Titulo WHERE Codigo_de_Barras_CPagar IS NOT NULL", "0"},
    // ---- "inserir_fi_bordero_item": all the titles or none; the first refused is named.
    {"SFI", BI_FX, BI_PEDIDO("1", "7", "30"), FI_OK_DE("inserir_fi_bordero_item"), BI_ITENS, "7|1|31|1|1;7|2|30|1|1;8|1|33|1|1"},
    {"SFI", BI_FX, BI_PEDIDO("1", "7", "30, 32"), BI_RECUSA("Título 00000125/01 não está em uma conta de carteira."), BI_ITENS,
     "7|1|31|1|1;8|1|33|1|1"},
    {"SFI", BI_FX, BI_PEDIDO("1", "7", "33"), BI_RECUSA("Título 00000126/01 já está em um borderô aguardando remessa.")},
    {"SFI", BI_FX, BI_PEDIDO("1", "7", "34"), BI_RECUSA("Título 00000127/01 não é da espécie do borderô.")},
    {"SFI", BI_FX, BI_PEDIDO("1", "9", "30"), BI_RECUSA("Borderô 9 não está aguardando remessa nesta empresa.")},
    {"SFI", BI_FX, BI_PEDIDO("1", "10", "34, 35"), BI_RECUSA("Título 00000128/01 é de outro terceiro que o do borderô de títulos a pagar."),
     "SELECT COUNT(*) FROM FI_Bordero_Item WHERE ID_Bordero = 10", "0"},
    {"SFI", BI_FX, BI_PEDIDO("1", "10", "34"), FI_OK_DE("inserir_fi_bordero_item"), "SELECT ID_Titulo FROM FI_Bordero_Item WHERE ID_Bordero = 10", "34"},
    {"SFI", BI_FX, BI_PEDIDO("2", "7", "30"), BI_RECUSA("Borderô 7 não está aguardando remessa nesta empresa.")},

    // ---- "remeter_fi_bordero": the titles go to the batch's account by a finalised transfer of
    // their balances, each item keeping the account it left; a title not open refuses it all.
    {"SFI", BR_FX, BR_REMETER("20", "2"), BR_MOVIMENTO("remeter_fi_bordero"),
     "SELECT ID_Titulo, ID_Empresa_Conta, ID_Conta, CAST(Titulo_Saldo * 100 AS INTEGER) FROM FI_Titulo WHERE ID_Titulo IN (40, 41) ORDER BY ID_Titulo",
     "40|1|8|10000;41|1|8|25050"},
    {"SFI", BR_FX, BR_REMETER("20", "2"), BR_MOVIMENTO("remeter_fi_bordero"), BR_LINHAS, "1|7|8|35050|0|3|2;2|7|1|0|35050|3|2"},
    {"SFI", BR_FX, BR_REMETER("20", "2"), BR_MOVIMENTO("remeter_fi_bordero"),
     "SELECT I.ID_Titulo, I.ID_Empresa_Conta_Anterior, I.ID_Conta_Anterior, X.ID_Movimento_Item, CAST(X.Titulo_Valor_Pago * 100 AS INTEGER)"
     " FROM FI_Bordero_Item I JOIN FI_Movimento_Item_Titulo X ON X.ID_Titulo = I.ID_Titulo AND X.ID_Movimento <> 90"
     " WHERE I.ID_Bordero = 20 ORDER BY I.ID_Titulo",
     "40|1|1|2|10000;41|1|1|2|25050"},
    {"SFI", BR_FX, BR_REMETER("20", "2"), BR_MOVIMENTO("remeter_fi_bordero"),
     "SELECT B.ID_Status_Bordero, B.ID_Resp_Envio, CASE WHEN B.Data_Envio IS NULL THEN 0 ELSE 1 END, M.ID_Tipo_Movimento FROM FI_Bordero B"
     " JOIN FI_Movimento M ON M.ID_Movimento = B.ID_Movimento_Gerado WHERE B.ID_Bordero = 20",
     "2|2|1|3"},
    {"SFI", BR_FX, BR_REMETER("21", "2"), BR_RECUSA("remeter_fi_bordero", "O Título 00000142/01 não pode ser Remetido: não está em aberto."),
     "SELECT COUNT(*) FROM FI_Movimento", "1"},
    {"SFI", BR_FX "UPDATE FI_Titulo SET ID_Conta = 8 WHERE ID_Titulo = 41;", BR_REMETER("20", "2"),
     BR_RECUSA("remeter_fi_bordero", "O Título 00000141/01 não pode ser Remetido: não está mais em uma conta de carteira."),
     "SELECT ID_Conta FROM FI_Titulo WHERE ID_Titulo = 40", "1"},
    {"SFI", BR_FX, BR_REMETER("22", "2"), BR_RECUSA("remeter_fi_bordero", "Não é permitida a emissão de Borderôs que não estejam aguardando envio!")},
    // ---- "cancelar_fi_bordero": the reverse transfer puts each title back where it came from.
    {"SFI", BR_FX, BR_CANCELAR("22", "2", " Devolvido pelo banco "), BR_MOVIMENTO("cancelar_fi_bordero"), BR_LINHAS,
     "1|7|8|0|30000|3|2;2|7|1|30000|0|3|2"},
    {"SFI", BR_FX, BR_CANCELAR("22", "2", " Devolvido pelo banco "), BR_MOVIMENTO("cancelar_fi_bordero"),
     "SELECT B.ID_Status_Bordero, B.ID_Resp_Cancelamento, B.Motivo_Cancelamento, CASE WHEN B.Data_Cancelamento IS NULL THEN 0 ELSE 1 END,"
     " T.ID_Empresa_Conta, T.ID_Conta, CAST(T.Titulo_Saldo * 100 AS INTEGER), CASE WHEN M.ID_Movimento_Cancelamento = B.ID_Movimento_Cancelamento"
     " THEN 1 ELSE 0 END FROM FI_Bordero B JOIN FI_Titulo T ON T.ID_Titulo = 43 JOIN FI_Movimento M ON M.ID_Movimento = 90 WHERE B.ID_Bordero = 22",
     "3|2|Devolvido pelo banco|1|1|1|30000|1"},
    {"SFI", BR_FX, BR_CANCELAR("20", "2", "x"), BR_RECUSA("cancelar_fi_bordero", "Borderô em status que impede seu cancelamento!")},
    {"SFI", BR_FX, BR_CANCELAR("22", "3", "x"), BR_RECUSA("cancelar_fi_bordero", "Usuário não tem permissão para o cancelamento de Borderô"),
     "SELECT ID_Status_Bordero FROM FI_Bordero WHERE ID_Bordero = 22", "2"},
    {"SFI", BR_FX, BR_CANCELAR("23", "2", "x"),
     BR_RECUSA("cancelar_fi_bordero", "Existe um ou mais títulos pertencentes a este Borderô que não estão mais em poder do Banco!")},
    {"SFI", BR_FX, BR_CANCELAR("22", "2", "   "), BR_RECUSA("cancelar_fi_bordero", "Deve ser informado o motivo do cancelamento!"),
     "SELECT COUNT(*) FROM FI_Movimento", "1"},
    {"SFI", BR_FX,
     BR_CANCELAR("22", "2", "12345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901"),
     BR_RECUSA("cancelar_fi_bordero", "O motivo do cancelamento deve ter no máximo 100 caracteres!")},
    // ---- "excluir_fi_bordero": one item, or the batch with all of them, while awaiting sending.
    {"SFI", BR_FX, BR_EXCLUIR("20", "<id_bordero_item>1</id_bordero_item>"), FI_OK_DE("excluir_fi_bordero"),
     "SELECT ID_Bordero_Item, ID_Titulo FROM FI_Bordero_Item WHERE ID_Bordero = 20", "2|41"},
    {"SFI", BR_FX, BR_EXCLUIR("20", ""), FI_OK_DE("excluir_fi_bordero"),
     "SELECT (SELECT COUNT(*) FROM FI_Bordero WHERE ID_Bordero = 20) + (SELECT COUNT(*) FROM FI_Bordero_Item WHERE ID_Bordero = 20)", "0"},
    {"SFI", BR_FX, BR_EXCLUIR("20", "<id_bordero_item>7</id_bordero_item>"), BR_RECUSA("excluir_fi_bordero", "Item 7 não encontrado no Borderô 20.")},
    {"SFI", BR_FX, BR_EXCLUIR("22", ""), BR_RECUSA("excluir_fi_bordero", "Borderô em status que impede sua exclusão!"),
     "SELECT COUNT(*) FROM FI_Bordero_Item WHERE ID_Bordero = 22", "1"},

    // ---- The loose-instruction batches: a title on the batch's account after a remittance, with
    // one of the bank's loose instructions; sending and cancelling move no value.
    {"SFI", IA_FX, IA_ATRIBUIR("3", "41", "27"), FI_OK_DE("atribuir_instrucao_avulsa_bordero"), IA_ITENS, "3|1|40|27|1;3|2|41|27|1;4|1|41|27|1"},
    {"SFI", IA_FX, IA_ATRIBUIR("3", "40", "27"), IA_RECUSA("atribuir_instrucao_avulsa_bordero", "Título 00000140/01 já está neste borderô.")},
    {"SFI", IA_FX, IA_ATRIBUIR("3", "42", "27"), IA_RECUSA("atribuir_instrucao_avulsa_bordero", "Título 00000142/01 não está na conta do borderô.")},
    {"SFI", IA_FX, IA_ATRIBUIR("3", "43", "27"), IA_RECUSA("atribuir_instrucao_avulsa_bordero", "Título 00000143/01 tem juros ou multa.")},
    {"SFI", IA_FX, IA_ATRIBUIR("3", "44", "27"), IA_RECUSA("atribuir_instrucao_avulsa_bordero", "Título 00000144/01 não tem número bancário.")},
    {"SFI", IA_FX, IA_ATRIBUIR("3", "45", "27"), IA_RECUSA("atribuir_instrucao_avulsa_bordero", "Título 00000145/01 não foi remetido em um borderô."),
     IA_ITENS, "3|1|40|27|1;4|1|41|27|1"},
    {"SFI", IA_FX, IA_ATRIBUIR("3", "41", "28"),
     IA_RECUSA("atribuir_instrucao_avulsa_bordero", "Instrução 28 não é uma instrução avulsa do banco da conta do borderô.")},
    {"SFI", IA_FX, IA_ATRIBUIR("3", "41", "1"),
     IA_RECUSA("atribuir_instrucao_avulsa_bordero", "Instrução 1 não é uma instrução avulsa do banco da conta do borderô.")},
    {"SFI", IA_FX, IA_ATRIBUIR("4", "40", "27"), IA_RECUSA("atribuir_instrucao_avulsa_bordero", "Borderô em status que impede a inclusão de novos títulos!")},
    {"SFI", IA_FX, IA_REMETER("3", "2"), FI_OK_DE("remeter_fi_bordero_instrucao_avulsa"), IA_ESTADO("3"), "2|2|1|~|~|~|0"},
    {"SFI", IA_FX, IA_REMETER("3", "2"), FI_OK_DE("remeter_fi_bordero_instrucao_avulsa"), "SELECT COUNT(*) FROM FI_Movimento", "0"},
    {"SFI", IA_FX, IA_REMETER("6", "2"), IA_RECUSA("remeter_fi_bordero_instrucao_avulsa", "Borderô de Instrução Avulsa 6 não tem títulos."), IA_ESTADO("6"),
     "1|~|0|~|~|~|0"},
    {"SFI", IA_FX, IA_REMETER("4", "2"),
     IA_RECUSA("remeter_fi_bordero_instrucao_avulsa", "Não é permitida a emissão de Borderôs que não estejam aguardando envio!")},
    {"SFI", IA_FX, IA_CANCELAR("4", "2", "  Erro no envio  "), FI_OK_DE("cancelar_fi_bordero_instrucao_avulsa"), IA_ESTADO("4"), "3|~|0|~|2|Erro no envio|1"},
    {"SFI", IA_FX, IA_CANCELAR("4", "3", "Erro"), IA_RECUSA("cancelar_fi_bordero_instrucao_avulsa", "Usuário não tem permissão para o cancelamento de Borderô"),
     IA_ESTADO("4"), "2|~|0|~|~|~|0"},
    {"SFI", IA_FX, IA_CANCELAR("3", "2", "Erro"), IA_RECUSA("cancelar_fi_bordero_instrucao_avulsa", "Borderô em status que impede seu cancelamento!")},
    {"SFI", IA_FX, IA_CANCELAR("4", "2", "  "), IA_RECUSA("cancelar_fi_bordero_instrucao_avulsa", "Deve ser informado o motivo do cancelamento!")},
    {"SFI", IA_FX,
     IA_CANCELAR("4", "2", "12345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901"),
     IA_RECUSA("cancelar_fi_bordero_instrucao_avulsa", "O motivo do cancelamento deve ter no máximo 100 caracteres!"), IA_ESTADO("4"),
     "2|~|0|~|~|~|0"},
    {"SFI", IA_FX "UPDATE FI_Titulo SET ID_Conta = 9 WHERE ID_Titulo = 41;", IA_CANCELAR("4", "2", "Erro"),
     IA_RECUSA("cancelar_fi_bordero_instrucao_avulsa", "Existe um ou mais títulos pertencentes a este Borderô que não estão mais em poder do Banco!")},
    {"SFI", IA_FX, IA_EXCLUIR("3", "<id_bordero_instrucao_avulsa_item>1</id_bordero_instrucao_avulsa_item>"), FI_OK_DE("excluir_fi_bordero_instrucao_avulsa"),
     IA_ITENS, "4|1|41|27|1"},
    {"SFI", IA_FX, IA_EXCLUIR("3", ""), FI_OK_DE("excluir_fi_bordero_instrucao_avulsa"),
     "SELECT ID_Bordero_Instrucao_Avulsa FROM FI_Bordero_Instrucao_Avulsa ORDER BY 1", "4;5;6"},
    {"SFI", IA_FX, IA_EXCLUIR("4", ""), IA_RECUSA("excluir_fi_bordero_instrucao_avulsa", "Borderô de Instrução Avulsa em Status que Impede sua Exclusão!")},
    {"SFI", IA_FX, IA_EXCLUIR("3", "<id_bordero_instrucao_avulsa_item>9</id_bordero_instrucao_avulsa_item>"),
     IA_RECUSA("excluir_fi_bordero_instrucao_avulsa", "Item 9 não encontrado no Borderô de Instrução Avulsa 3.")},

    // ---- "inserir_fi_bordero_retorno": the bank's raw texts converted, the occurrence mapped to its
    // return instruction; a line stored already is not stored again.
    {"SFI", FI_TITULOS RB_FX, RB_INSERIR(RB_LINHA("RET001.RET", "06", "0000000123456")), FI_OK_DE("inserir_fi_bordero_retorno"),
     "SELECT ID_Titulo, ID_Empresa, ID_Instrucao_Bancaria, ID_Status_Retorno_Bordero, ID_Resp_Retorno, Nome_Arquivo, ID_Empresa_Conta, ID_Conta,"
     " Numero_do_Titulo, Numero_Bancario, CAST(Valor_do_Titulo * 100 AS INTEGER), CAST(Valor_Pago * 100 AS INTEGER),"
     " CAST(Mora_Pago * 100 AS INTEGER), CAST(Tarifa_de_Cobranca * 100 AS INTEGER), Data_de_Vencimento"
     " FROM FI_Retorno_Bordero WHERE Nome_Arquivo IS NOT NULL",
     "10|1|4|1|2|RET001.RET|1|2|0000012301|00012345|123456|123456|250|0|~"},
    {"SFI", FI_TITULOS RB_FX, RB_INSERIR(RB_LINHA("RET001.RET", "06", "0000000123456")), FI_OK_DE("inserir_fi_bordero_retorno"),
     "SELECT Data_de_Pagamento, Data_de_Credito FROM FI_Retorno_Bordero WHERE Nome_Arquivo IS NOT NULL", "2026-12-15 00:00:00|2026-12-16 00:00:00"},
    {"SFI", FI_TITULOS RB_FX,
     RB_INSERIR(RB_LINHA("RET001.RET", "06", "0000000123456") RB_LINHA("RET002.RET", "06", "0000000123456")
                    RB_LINHA("RET002.RET", "02", "0000000000000") RB_LINHA("RET002.RET", "77", "0000000000000")),
     FI_OK_DE("inserir_fi_bordero_retorno"),
     "SELECT Codigo_da_Ocorrencia, ID_Instrucao_Bancaria, Nome_Arquivo FROM FI_Retorno_Bordero WHERE Nome_Arquivo IS NOT NULL ORDER BY ID_Retorno_Bordero",
     "06|4|RET001.RET;02|2|RET002.RET;77|~|RET002.RET"},
    {"SFI", FI_TITULOS RB_FX, RB_INSERIR(RB_LINHA("RET001.RET", "06", "00000001234X6")),
     "<inserir_fi_bordero_retorno><mensagem_rejeicao>Valor inválido em \"valor_pago\": \"00000001234X6\".</mensagem_rejeicao></inserir_fi_bordero_retorno>",
     "SELECT COUNT(*) FROM FI_Retorno_Bordero", "5"},
    // A segment Z line completes the pending item of its payable with the authentication.
    {"SFI", FI_TITULOS RB_FX,
     RB_INSERIR("<item><autenticacao_eletronica_cpagar>AUT123</autenticacao_eletronica_cpagar><id_titulo>13</id_titulo>"
                "<id_resp_retorno>2</id_resp_retorno></item>"),
     FI_OK_DE("inserir_fi_bordero_retorno"),
     "SELECT ID_Retorno_Bordero FROM FI_Retorno_Bordero WHERE Autenticacao_Eletronica_CPagar = 'AUT123'", "34"},
    // ---- "processar_fi_bordero_retorno": the liquidation settles the open title in the run's
    // electronic write-off; a title not open stays, named; the entry confirmed gives the bank number.
    {"SFI", FI_TITULOS RB_FX, RB_PROCESSAR(RB_ITEM("31") RB_ITEM("32") RB_ITEM("33") RB_ITEM("35")),
     RB_PROCESSADOS("31, 33", "Título 00000125/01: título não está em aberto."),
     "SELECT ID_Retorno_Bordero, ID_Status_Retorno_Bordero, ID_Resp_Processamento_do_Retorno FROM FI_Retorno_Bordero ORDER BY ID_Retorno_Bordero",
     "31|2|2;32|1|~;33|2|2;34|1|~;35|1|~"},
    {"SFI", FI_TITULOS RB_FX, RB_PROCESSAR(RB_ITEM("31")), RB_PROCESSADOS("31", ""),
     "SELECT T.ID_Status_Titulo, CAST(T.Titulo_Saldo * 100 AS INTEGER), M.ID_Tipo_Movimento, M.ID_Status_Movimento, I.ID_Tipo_Movimento_Item,"
     " I.ID_Conta, CAST(I.Valor_Credito * 100 AS INTEGER), CAST(X.Titulo_Valor_Pago * 100 AS INTEGER), CAST(X.Juros_Valor_Pago * 100 AS INTEGER)"
     " FROM FI_Titulo T JOIN FI_Movimento_Item_Titulo X ON X.ID_Titulo = T.ID_Titulo JOIN FI_Movimento_Item I ON I.ID_Movimento = X.ID_Movimento"
     " AND I.ID_Movimento_Item = X.ID_Movimento_Item JOIN FI_Movimento M ON M.ID_Movimento = I.ID_Movimento WHERE T.ID_Titulo = 13",
     "1|1000|7|2|8|8|49250|49000|250"},
    {"SFI", FI_TITULOS RB_FX, RB_PROCESSAR(RB_ITEM("33")), RB_PROCESSADOS("33", ""),
     "SELECT Numero_Bancario FROM FI_Titulo WHERE ID_Titulo = 14", "77701"},
    // A liquidation read twice settles the title once.
    {"SFI", FI_TITULOS RB_FX "UPDATE FI_Retorno_Bordero SET Valor_do_Desconto = 0, Mora_Pago = 0 WHERE ID_Retorno_Bordero = 31;"
     "INSERT INTO FI_Retorno_Bordero (ID_Retorno_Bordero, ID_Empresa, ID_Titulo, ID_Instrucao_Bancaria, ID_Status_Retorno_Bordero,"
     " ID_Resp_Retorno, Numero_do_Titulo, ID_Empresa_Conta, ID_Conta, Valor_do_Titulo) VALUES (36, 1, 13, 4, 1, 2, '0000012601', 1, 8, 500);",
     RB_PROCESSAR(RB_ITEM("31") RB_ITEM("36")), RB_PROCESSADOS("31", "Título 00000126/01: título não está em aberto."),
     "SELECT ID_Status_Titulo, CAST(Titulo_Saldo * 100 AS INTEGER) FROM FI_Titulo WHERE ID_Titulo = 13", "3|0"},
    // The write-off puts the title back on the account it left for the remitted batch by the
    // reverse transfer of its balance, which stays; without such a batch it stays, named.
    {"SFI", FI_TITULOS RB_FX RB_REMETIDO, RB_PROCESSAR(RB_ITEM("34")), RB_PROCESSADOS("34", ""),
     "SELECT T.ID_Empresa_Conta, T.ID_Conta, T.ID_Status_Titulo, CAST(T.Titulo_Saldo * 100 AS INTEGER), R.ID_Status_Retorno_Bordero,"
     " R.ID_Resp_Processamento_do_Retorno FROM FI_Titulo T JOIN FI_Retorno_Bordero R ON R.ID_Retorno_Bordero = 34 WHERE T.ID_Titulo = 13",
     "1|2|1|50000|2|2"},
    {"SFI", FI_TITULOS RB_FX RB_REMETIDO, RB_PROCESSAR(RB_ITEM("34")), RB_PROCESSADOS("34", ""),
     "SELECT I.ID_Movimento_Item, I.ID_Conta, CAST(I.Valor_Credito * 100 AS INTEGER), CAST(I.Valor_Debito * 100 AS INTEGER), M.ID_Tipo_Movimento,"
     " M.ID_Status_Movimento, X.ID_Titulo FROM FI_Movimento_Item I JOIN FI_Movimento M ON M.ID_Movimento = I.ID_Movimento"
     " LEFT JOIN FI_Movimento_Item_Titulo X ON X.ID_Movimento = I.ID_Movimento AND X.ID_Movimento_Item = I.ID_Movimento_Item"
     " WHERE M.ID_Movimento <> 70 ORDER BY I.ID_Movimento_Item",
     "1|8|0|50000|3|2|~;2|2|50000|0|3|2|13"},
    {"SFI", FI_TITULOS RB_FX, RB_PROCESSAR(RB_ITEM("34")), RB_PROCESSADOS("", "Título 00000126/01: título não foi remetido em um borderô."),
     "SELECT T.ID_Empresa_Conta, T.ID_Conta, R.ID_Status_Retorno_Bordero FROM FI_Titulo T JOIN FI_Retorno_Bordero R ON R.ID_Retorno_Bordero = 34"
     " WHERE T.ID_Titulo = 13",
     "1|8|1"},
    {"SFI", FI_TITULOS RB_FX RB_REMETIDO "UPDATE FI_Bordero SET ID_Status_Bordero = 3 WHERE ID_Bordero = 9;", RB_PROCESSAR(RB_ITEM("34")),
     RB_PROCESSADOS("", "Título 00000126/01: título não foi remetido em um borderô."), "SELECT ID_Conta FROM FI_Titulo WHERE ID_Titulo = 13", "8"},
    // ---- "excluir_fi_bordero_retorno": a write-off of an open title still on the account stays,
    // and so does another user's item.
    {"SFI", FI_TITULOS RB_FX, "<excluir_fi_bordero_retorno>" RB_ITEM("33") RB_ITEM("34") RB_ITEM("32") "</excluir_fi_bordero_retorno>",
     FI_OK_DE("excluir_fi_bordero_retorno"), "SELECT ID_Retorno_Bordero FROM FI_Retorno_Bordero ORDER BY ID_Retorno_Bordero", "31;34;35"},

    // ---- "retornar_informacoes_financeiras_terceiro" (server/tests/PosicaoFinanceiraTests.cpp
    // reads the demo's customer): an unknown third party is refused; the twelve months of one
    // without liquidated titles are an empty list.
    {"SFI", "",
     "<retornar_informacoes_financeiras_terceiro><id_terceiro>3010</id_terceiro><id_empresa>1</id_empresa><todas_as_filiais>0</todas_as_filiais>"
     "<todas_as_empresas>-1</todas_as_empresas><posicao_do_contas_a_receber>-1</posicao_do_contas_a_receber><detalhar_juros_e_multas>-1"
     "</detalhar_juros_e_multas><trazer_todas_filiais_terceiro_selecionado>-1</trazer_todas_filiais_terceiro_selecionado>"
     "</retornar_informacoes_financeiras_terceiro>",
     "<retornar_informacoes_financeiras_terceiro><mensagem_rejeicao>Terceiro 3010 não encontrado.</mensagem_rejeicao>"
     "</retornar_informacoes_financeiras_terceiro>"},
    {"SFI", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, CNPJ_CPF, Tipo_de_Pessoa) VALUES (3010, 1, 'Beta', '44555666000181', 'J');",
     "<retornar_informacoes_financeiras_terceiro><id_terceiro>3010</id_terceiro><id_empresa>1</id_empresa><todas_as_filiais>0</todas_as_filiais>"
     "<todas_as_empresas>-1</todas_as_empresas><posicao_do_contas_a_receber>-1</posicao_do_contas_a_receber><detalhar_juros_e_multas>-1"
     "</detalhar_juros_e_multas><trazer_todas_filiais_terceiro_selecionado>-1</trazer_todas_filiais_terceiro_selecionado>"
     "<somente_posicao_de_pagamento_ultimos_12_meses_contas_a_receber>-1</somente_posicao_de_pagamento_ultimos_12_meses_contas_a_receber>"
     "</retornar_informacoes_financeiras_terceiro>",
     "<retornar_informacoes_financeiras_terceiro><posicao_pagamento_ultimos_12_meses_contas_a_receber/></retornar_informacoes_financeiras_terceiro>"},

    // ---- The cheques: a deposit of two received cheques liquidates them in account 50, whose
    // balance grows by their sum; the cheques account gives them up. A cheque with balance 0,
    // an issued one, an account outside groups 2, 5, 6, 7 and no cheque at all are refused.
    {"SFI", CH_FX, CH_DEPOSITO(CH_TITULO("20", CH_CONTA("50")) CH_TITULO("21", CH_CONTA("50"))), FI_OK_DE("deposito_de_cheques_recebidos"),
     CH_ESTADO("20, 21"), "3|0|0|0;5|0|-50000|0;20|3|0|50;21|3|0|50;50|0|50000|0"},
    {"SFI", CH_FX, CH_DEPOSITO(CH_TITULO("20", CH_CONTA("50")) CH_TITULO("21", CH_CONTA("50"))), FI_OK_DE("deposito_de_cheques_recebidos"),
     CH_LINHAS, "6|2|2|21|5|0|30000|20|30000;6|2|2|21|5|0|20000|21|20000;6|2|2|21|50|50000|0|~|~"},
    {"SFI", CH_FX, CH_DEPOSITO(CH_TITULO("20", CH_CONTA("50")) CH_TITULO("22", CH_CONTA("50"))),
     CH_RECUSA("deposito_de_cheques_recebidos", "O Cheque 1234/05 não está em aberto!"), CH_ESTADO("20, 22"), "3|0|0|0;5|0|0|0;20|1|30000|~;22|1|0|~;50|0|0|0"},
    {"SFI", CH_FX, CH_DEPOSITO(CH_TITULO("23", CH_CONTA("50"))), CH_RECUSA("deposito_de_cheques_recebidos", "O Título 4321/01 não é um Cheque Recebido!")},
    {"SFI", CH_FX, CH_DEPOSITO(CH_TITULO("20", CH_CONTA("2"))),
     CH_RECUSA("deposito_de_cheques_recebidos", "Deve ser selecionada a Conta onde será efetuado o Depósito dos Cheques!")},
    {"SFI", CH_FX, CH_DEPOSITO(CH_TITULO("20", CH_CONTA("50")) CH_TITULO("20", CH_CONTA("50"))),
     CH_RECUSA("deposito_de_cheques_recebidos", "O Cheque 1234/03 foi selecionado mais de uma vez!"), "SELECT COUNT(*) FROM FI_Movimento", "1"},
    {"SFI", CH_FX, CH_DEPOSITO(""), CH_RECUSA("deposito_de_cheques_recebidos", "Nenhum cheque selecionado.")},
    // Clearing: the issued cheque is liquidated, credited on its account 3 and debited on 50.
    {"SFI", CH_FX, CH_COMPENSACAO(CH_TITULO("23", "")), FI_OK_DE("compensacao_cheques_emitidos"), CH_ESTADO("23"),
     "3|0|50000|0;5|0|0|0;23|3|0|50;50|0|-50000|0"},
    {"SFI", CH_FX, CH_COMPENSACAO(CH_TITULO("23", "")), FI_OK_DE("compensacao_cheques_emitidos"), CH_LINHAS,
     "6|2|2|18|3|50000|0|23|50000;6|2|2|18|50|0|50000|~|~"},
    {"SFI", CH_FX, CH_COMPENSACAO(CH_TITULO("20", "")), CH_RECUSA("compensacao_cheques_emitidos", "O Título 1234/03 não é um Cheque Emitido!")},
    // Return: the deposited cheque is open again for its value, account 50 debited back, the
    // observation added to the cheque's; one of blanks, or an open cheque, is refused.
    {"SFI", CH_FX, CH_DEVOLUCAO("24", "Sem fundos"), FI_OK_DE("devolucao_de_cheques_recebidos_ou_emitidos"),
     CH_ESTADO("24"), "3|0|0|0;5|0|15000|0;24|1|15000|50;50|0|-15000|0"},
    {"SFI", CH_FX, CH_DEVOLUCAO("24", "Sem fundos"), FI_OK_DE("devolucao_de_cheques_recebidos_ou_emitidos"),
     "SELECT Observacao_Titulo FROM FI_Titulo WHERE ID_Titulo = 24", "Cheque de Beta Sem fundos"},
    {"SFI", CH_FX, CH_DEVOLUCAO("24", "Sem fundos"), FI_OK_DE("devolucao_de_cheques_recebidos_ou_emitidos"), CH_LINHAS,
     "6|2|2|19|50|0|15000|~|~;6|2|2|19|5|15000|0|24|-15000"},
    {"SFI", CH_FX, CH_DEVOLUCAO("24", "   "),
     CH_RECUSA("devolucao_de_cheques_recebidos_ou_emitidos",
               "É obrigatória a existência de uma observação para que seja efetuada a devolução do cheque selecionado!")},
    {"SFI", CH_FX, CH_DEVOLUCAO("20", "Sem fundos"),
     CH_RECUSA("devolucao_de_cheques_recebidos_ou_emitidos", "O Cheque 1234/03 não foi depositado nem compensado!"), CH_ESTADO("20"),
     "3|0|0|0;5|0|0|0;20|1|30000|~;50|0|0|0"},
};

} // namespace

// Hands the array and its length to the test table while the program starts. The variable it
// defines, vxCommandRows_FinanceRows, is there for its initializer alone, and [[maybe_unused]]
// keeps the compiler from warning about it. The array lies in the unnamed namespace closed just
// above, whose names can still be used in this file. Rows added to the array are covered without
// any change here, as the length is taken from it. The fixture macros stay defined to the end of
// this file.
VX_COMMAND_ROWS(FinanceRows)
