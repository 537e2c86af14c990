// The command table's rows of the stock area (module SCE): each row gives the fixture rows, the
// request, the exact reply and what the tables hold afterwards (server/tests/commands/CommandRows.h).
// A new command of the area adds its rows here.

#include "server/tests/commands/CommandRows.h"
#include "server/tests/commands/SharedFixtures.h"

namespace {

// Feeds a table-driven test of the stock commands: SQL fixtures and string macros are joined into
// the rows of StockRows, which the closing macro call hands on. A row names its module, fixture,
// request and expected reply; many add a query and its expected result, since a reply such as ok
// says nothing about the tables. In those results | parts columns, ; parts rows and ~ stands for
// NULL. Quantities travel with a decimal comma in requests and replies and appear with a point in
// query results, as 12,5 and 12.5. Rows share fixtures, so changing a fixture shifts the expected
// text of several rows.
const char *const RespMatSemCertificado =
    "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (4, 'Carla', ' carla ');"
    "INSERT INTO CQ_Parametro (ID_Empresa, ID_Resp_Mat_Sem_Certificado) VALUES (1, 4), (2, 99), (3, NULL);";
// Stock balances: company 1 (own third party 10) with lots A000123 (warehouses 1 and 3, one
// length, reserved in part, awaiting inspection), A000124 (a customer's, 0,001 left) and
// A000125 (reserved in full); company 2 (own third party 20) with lot B000007.
const char *const SaldosEstoque =
    "CREATE TABLE IF NOT EXISTS PG_Almoxarifado (ID_Almoxarifado INTEGER PRIMARY KEY, Nome_Almoxarifado VARCHAR(30));"
    "ALTER TABLE CE_Produto ADD COLUMNS (Material_Decapado CHAR(1));"
    "ALTER TABLE CE_Tipo_Produto ADD COLUMNS (Descricao_Tipo_Produto VARCHAR(50));"
    "INSERT INTO PG_Empresa (ID_Empresa, CNPJ_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, '111', 10), (2, '222', 20);"
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF) VALUES "
    "(10, 1, 'Vandrelux', 'Vandrelux Matriz', '111'), (11, 1, 'Usiminas', 'Usiminas SA', '333'), "
    "(12, 1, 'Cliente', 'Cliente Ltda', '444'), (20, 2, 'Filial', 'Filial Sul', '222');"
    "INSERT INTO PG_Almoxarifado (ID_Almoxarifado, Nome_Almoxarifado) VALUES (1, 'Matéria-Prima'), (3, 'Estoque');"
    "INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto) VALUES "
    "(5, 1, 1, 'Bobina'), (6, 1, 2, 'Chapa');"
    "INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto, Descricao_Produto, Codigo_Unidade, Material_Decapado) VALUES "
    "(100, 5, 'BOBINA 2,00 x 1200', 'TON', 'N'), (101, 6, 'CHAPA 3,00 x 1000', 'PC', 'S');"
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, ID_Qualid_Material, "
    "Espessura_Lote, Observacao_Lote) VALUES "
    "(1, 'A', 123, 100, 'A000123 BOBINA', 11, 4, 2, 'Borda batida'), (1, 'A', 124, 101, 'CHAPA', NULL, 4, 3, NULL), "
    "(1, 'A', 125, 100, 'A000125 BOBINA', 11, 4, 2, NULL), (2, 'B', 7, 100, 'B000007 BOBINA', 11, 4, 2, NULL);"
    "INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES "
    "(1, 'A', 123, 1, 10, 5.5), (1, 'A', 123, 3, 10, 2), (1, 'A', 124, 1, 12, 0.001), (1, 'A', 125, 3, 10, 1), "
    "(2, 'B', 7, 1, 20, 3);"
    "INSERT INTO CE_Lote_Comprimento (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Lote_Comprimento, "
    "Saldo_Atual_Lote_Compr, Cod_Unid_Lote_Compr) VALUES (1, 'A', 123, 1, 10, 3000, 5.5, 'TON');"
    "INSERT INTO CE_Movimento_Lote (ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote) VALUES "
    "(1, 'A', 123, '{days:-10}'), (1, 'A', 123, '{days:-2}');"
    "INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, "
    "ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa) VALUES (1, 1, 1, '2024-05-10', 'A', 123, 1, 10, 1.5, 'S'), "
    "(1, 1, 2, '2024-05-10', 'A', 123, 1, 10, 9, 'N'), (1, 1, 1, '2024-05-10', 'A', 125, 3, 10, 1, 'S');"
    "INSERT INTO CQ_Inspecao (ID_Empresa, Serie_Lote, ID_Lote, ID_Status_Inspecao) VALUES (1, 'A', 123, 1), (1, 'A', 124, 2);";
// The same with a lot of a seven-digit number, B1234567, of company 1 in warehouse 1.
const std::string SaldosLote7DigitosTexto = std::string(SaldosEstoque)
    + "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, ID_Qualid_Material) VALUES "
      "(1, 'B', 1234567, 100, 'B1234567 BOBINA', 11, 4);"
      "INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES "
      "(1, 'B', 1234567, 1, 10, 2);";
// Borrows the buffer of SaldosLote7DigitosTexto, so that string has to live as long as the program
// and stay unmodified, or the pointer dangles. Objects of one source file are initialised from top
// to bottom, which is why the text stands above the pointer and the pointer above StockRows, which
// reads it. The text is a std::string because SaldosEstoque is a pointer, and only literals can be
// joined by adjacency. The extra lot adds 2 of product 100 in warehouse 1, so the row that sums by
// product expects 5.5 + 2 = 7,5 there.
const char *const SaldosLote7Digitos = SaldosLote7DigitosTexto.c_str();
// Lot A000123 of company 1 (product 100, 2,00 x 1200 x 3000, with an observation) for the lot
// change; product 101 is of company 1, product 102 of company 2.
#define ALTERAR_LOTE_FIXTURE                                                                                                  \
    "INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Descricao_Produto) VALUES (100, 1, 'BOBINA'), (101, 1, 'CHAPA'), (102, 2, 'TIRA');" \
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Descr_Compl_Lote, Espessura_Lote, "              \
    "Largura_Lote, Comprimento_Lote, Observacao_Lote) VALUES (1, 'A', 123, 100, 'BOBINA', NULL, 2, 1200, 3000, 'Borda batida');"
// The pointer form serves rows that need the lot and nothing more; the macro form stays because
// ALTERAR_LOTE_RECEBIMENTO pastes further SQL onto it, which works with literals alone. No receipt
// names the lot in this fixture, so the requests that use it send id_produto; a request without a
// product is accepted only where a receipt line in status 1 names the lot, and status 2 is
// refused. Descr_Compl_Lote starts as NULL and Base_Lote is not given, so an untouched lot reads
// 100|BOBINA|~|2|1200|3000|~|Borda batida|N.
const char *const AlterarLote = ALTERAR_LOTE_FIXTURE;
// The same lot on line 1 of receipt 12, in that status.
#define ALTERAR_LOTE_RECEBIMENTO(status)                                                                                       \
    ALTERAR_LOTE_FIXTURE "INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Status_Recebimento) VALUES (12, 1, " status ");" \
    "INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote) "          \
    "VALUES (12, 1, 'A', 123);"
// Reads the whole lot table without a condition, so it relies on the fixture's single lot; a
// second lot there would add a row to each expected result. The change stamp is reduced to S or N
// because its moment differs from run to run. The query tells a changed lot from a refused change
// in two ways: the stamp goes from N to S, and Base_Lote goes from NULL, shown as ~, to the 0
// stored for a dimension that was left out. A thickness sent as 3,03 comes back as 3.03.
#define ALTERAR_LOTE_ESTADO \
    "SELECT ID_Produto, Descricao_Lote, Descr_Compl_Lote, Espessura_Lote, Largura_Lote, Comprimento_Lote, Base_Lote, " \
    "Observacao_Lote, CASE WHEN Data_Modif_Lote IS NULL THEN 'N' ELSE 'S' END FROM CE_Lote"
// Inventories of company 1: 3 registered, 4 started, 5 of company 2. Balances: A000001 (owner
// 45, type of group 1 / subgroup 2) in warehouses 1 and 3, A000002 (owner 46, group 1 /
// subgroup 3), A000003 (owner 45, zero), A000004 (owner 45, scrap group 6 / subgroup 9) and
// B000001 of company 2.
const char *const Inventarios =
    "INSERT INTO CE_Inventario (ID_Inventario, ID_Empresa, Descricao_do_Inventario, Data_Inicial) VALUES "
    "(3, 1, 'Anual', NULL), (4, 1, 'Semestral', '2024-01-10 08:00:00'), (5, 2, 'Filial', NULL);"
    "INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES (10, 1, 2), (11, 1, 3), (30, 6, 9);"
    "INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (1, 10), (2, 11), (3, 30);"
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Proprietario_Lote) VALUES "
    "(1, 'A', 1, 1, 45), (1, 'A', 2, 2, 46), (1, 'A', 3, 1, 45), (1, 'A', 4, 3, 45), (2, 'B', 1, 1, 45);"
    "INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES "
    "(1, 'A', 1, 1, 45, 2.5), (1, 'A', 1, 3, 45, 1), (1, 'A', 2, 3, 46, 4.125), (1, 'A', 3, 3, 45, 0), (1, 'A', 4, 3, 45, 0.8), "
    "(2, 'B', 1, 1, 45, 7);";
// Takes the elements inside the command's root, so a row shows just the inventory, the company and
// the restrictions it is about. The argument must be made of string literals, since it is joined
// to the tags by adjacency. Traced for owner 45, group 1 and subgroup 2: A000001 enters from
// warehouses 1 and 3, A000002 falls out by owner and subgroup, A000003 by its zero balance,
// A000004 by its group and B000001 by its company, which leaves two snapshot rows with 2.5 and 1.
#define INVENTARIO_PEDIDO(corpo) "<processar_lista_inicial_ce_inventario>" corpo "</processar_lista_inicial_ce_inventario>"
// Shows for the three inventories of the fixture whether a start date is set; the date itself is
// reduced to S or N because a start made by the command carries the moment of the run. Listing all
// of them also proves that the neighbours stay as they were: starting inventory 3 turns
// 3|N;4|S;5|N into 3|S;4|S;5|N, while a refused request for inventory 5, which belongs to company
// 2, leaves the first form. The ORDER BY is needed because rows are compared as one text.
#define INVENTARIO_ESTADO "SELECT ID_Inventario, CASE WHEN Data_Inicial IS NULL THEN 'N' ELSE 'S' END FROM CE_Inventario ORDER BY ID_Inventario"
// Lists the snapshot that starting an inventory takes. The warehouse is the last sort key because
// A000001 lies in warehouses 1 and 3, and without it those two rows could come in either order.
// The third party is shown but not sorted on, which suffices while the fixture has one owner per
// lot and warehouse. Without restrictions inventory 3 gets four rows, for A000001 twice, A000002
// and A000004; the zero balance of A000003 and the lot of company 2 give none.
#define INVENTARIO_SALDO "SELECT ID_Inventario, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Inventario FROM CE_Inventario_Saldo " \
                         "ORDER BY ID_Inventario, Serie_Lote, ID_Lote, ID_Almoxarifado"
// The open inventory 4 of company 1 and the closed inventory 6. Snapshot of 4: A000001 and
// A000002 (group 1), A000004 (scrap, group 6), B1234567 (confirmed missing) and A000009 in
// warehouse 7. A000002 was read by a collector and entered by hand; label 21 is surplus.
const char *const InventarioAjustes =
    "INSERT INTO CE_Inventario (ID_Inventario, ID_Empresa, Descricao_do_Inventario, Data_Inicial, Data_Final) VALUES "
    "(4, 1, 'Semestral', '2024-01-10 08:00:00', NULL), (6, 1, 'Anual', '2023-01-10 08:00:00', '2023-02-01 18:00:00');"
    "INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES (10, 1, 2), (30, 6, 9);"
    "INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (1, 10), (3, 30);"
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Proprietario_Lote) VALUES "
    "(1, 'A', 1, 1, 45), (1, 'A', 2, 1, 45), (1, 'A', 4, 3, 45), (1, 'B', 1234567, 1, 45), (1, 'A', 9, 1, 45);"
    "INSERT INTO CE_Inventario_Saldo (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Inventario) "
    "VALUES (4, 1, 'A', 1, 1, 45, 2.5), (4, 1, 'A', 2, 1, 45, 3), (4, 1, 'A', 4, 3, 45, 0.8), (4, 1, 'B', 1234567, 1, 45, 1), "
    "(4, 1, 'A', 9, 7, 45, 5), (6, 1, 'A', 1, 1, 45, 2.5);"
    "INSERT INTO CE_Inventario_Item (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote, Quantidade, Codigo_de_Barras, ID_Entidade) VALUES "
    "(4, 1, 'A', 2, 3, 'A000002', 1), (4, 1, 'A', 2, 3, 'Inclusão Manual - atrás da prensa', 1);"
    "INSERT INTO CE_Inventario_Item_Nao_Encontrado (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote, Justificativa) VALUES "
    "(4, 1, 'B', 1234567, 'Avaria');"
    "INSERT INTO CE_Inventario_Sobras_Manuais (ID_Inventario, Numero_Etiqueta_Manual, Numero_do_Lote, Quantidade_Encontrada) VALUES "
    "(4, 21, 'A003650', 8.4);";
// Builds the request that confirms a lot as missing or takes the confirmation back: inserir -1
// adds, 0 removes. Company 1 is fixed here, so a row varies the inventory, the lot and the reason.
// The lot number is sent padded, as 000001, and stored as the number 1. Adding needs a
// justification, and one of blanks is refused with its value shown as empty, so it is trimmed
// first; the removing request sends none. An escaped ampersand in the reason is stored as the
// plain character.
#define NAO_ENCONTRADO(corpo) "<update_ce_inventario_eletronico_item_nao_encontrado><id_empresa>1</id_empresa>" corpo \
                              "</update_ce_inventario_eletronico_item_nao_encontrado>"
// The reply has the request's root element but no company, hence a macro apart from
// NAO_ENCONTRADO. Its body is either the ok element or a mensagem_rejeicao. Two refusals must stay
// distinct: a lot already confirmed, such as B1234567, answers that it is already among the lots
// really not found, while A000002 (read), A000004 (scrap) and A000009 (warehouse 7) answer that
// they are not among the lots still missing. A closed inventory has a text of its own that names
// neither the lot nor the inventory.
#define NAO_ENCONTRADO_RESPOSTA(corpo) "<update_ce_inventario_eletronico_item_nao_encontrado>" corpo \
                                       "</update_ce_inventario_eletronico_item_nao_encontrado>"
// Shows the confirmed missing lots of all inventories, with the inventory number as a column so
// that a row stored under the wrong one would be seen. The fixture starts with B1234567, so a
// successful insert of A000001 gives two rows, with series A sorted first, and a refusal leaves
// the single original one. The justification is included because it proves that a refused second
// confirmation did not overwrite the first: Avaria stays although Outra was sent.
#define NAO_ENCONTRADOS "SELECT ID_Inventario, Serie_Lote, ID_Lote, Justificativa FROM CE_Inventario_Item_Nao_Encontrado " \
                        "ORDER BY Serie_Lote, ID_Lote"
// Builds the request that enters a lot found by hand or withdraws it, with the same -1 and 0 in
// inserir as for the missing lots. The justification ends up in the bar code column of the
// reading, so its prefix is what later tells a manual reading from a collector's. Traced on
// A000002, which has one of each: removal deletes the reading starting with Inclusão Manual and
// leaves the one whose code is A000002. A text without the prefix is therefore refused, as a
// reading stored with it could not be recognised again.
#define MANUAL(corpo) "<update_ce_inventario_eletronico_lancamento_manual_itens_encontrados><id_empresa>1</id_empresa>" corpo \
                      "</update_ce_inventario_eletronico_lancamento_manual_itens_encontrados>"
// Wraps the answer to a manual entry, again without the company that MANUAL puts into the request.
// The refusals differ from those of the missing-lot command: B1234567, confirmed missing, is
// answered here as not being among the lots still missing, with no separate text for lots already
// confirmed. Field errors quote the element name and the value as sent, for example quantidade
// with 2.5, because the point is not accepted as a decimal mark.
#define MANUAL_RESPOSTA(corpo) "<update_ce_inventario_eletronico_lancamento_manual_itens_encontrados>" corpo \
                               "</update_ce_inventario_eletronico_lancamento_manual_itens_encontrados>"
// Lists the readings of inventory 4. The bar code is the last sort key because A000002 has two
// readings of the same quantity, and only the code separates them: A000002 sorts before the text
// starting with Inclusão. The same column shows where a manual justification is stored, and
// ID_Entidade shows the user sent with the entry. After the scrap lot is entered the third row is
// A|4|0.8 with its text and user 5; after a removal the single row A|2|3|A000002|1 is left.
#define LEITURAS "SELECT Serie_Lote, ID_Lote, Quantidade, Codigo_de_Barras, ID_Entidade FROM CE_Inventario_Item " \
                 "WHERE ID_Inventario = 4 ORDER BY Serie_Lote, ID_Lote, Codigo_de_Barras"
// Serves the request and the reply alike, because this command carries no company element that
// would have to be fixed in the request; the inventory number alone gives the scope. Leaving
// inserir out means removal, so an entry has to send -1. Within an inventory the label number is
// the key: label 21 exists in the fixture and is refused for a second entry even with another lot
// number, and the removal names just the inventory and the label.
#define SOBRAS(corpo) "<update_ce_inventario_eletronico_sobras_etiquetas_manuais>" corpo \
                      "</update_ce_inventario_eletronico_sobras_etiquetas_manuais>"
// Shows the columns an entry can fill, so that values sent are seen in their own columns and
// values not given stay visibly NULL. The fixture's label 21 has no description, place, note or
// user and reads 4|21|A003650|~|8.4|~|~|~; the entered label 22 follows it with each of them
// filled and 12,5 stored as 12.5. Sorting by label alone is enough because no label occurs twice
// in the fixture.
#define SOBRAS_LISTA "SELECT ID_Inventario, Numero_Etiqueta_Manual, Numero_do_Lote, Descricao_do_Lote, Quantidade_Encontrada, " \
                     "Localizacao_Atual, Observacao, ID_Resp_Lancamento FROM CE_Inventario_Sobras_Manuais ORDER BY Numero_Etiqueta_Manual"
// Collector inventories: inventory 2 of company 1 with four captured records (the second
// unreadable, the fourth interpreted already) and inventory 5 of company 2 with one.
const char *const InventarioPalm =
    "INSERT INTO CE_Inventario (ID_Inventario, ID_Empresa, Descricao_do_Inventario) VALUES (2, 1, 'Palm'), (5, 2, 'Filial');"
    "INSERT INTO CE_Inventario_Captura (ID_Inventario, ID_Empresa, Sequencia, Registro, Interpretado) VALUES "
    "(2, 1, 1, 'A000001;2,5', 'N'), (2, 1, 2, 'A00000X;1', 'N'), (2, 1, 3, ' b1234567 ; 1,125', 'N'), (2, 1, 4, 'A000002;9', 'S'), "
    "(5, 2, 1, 'A000009;1', 'N');";
// Takes the inventory as text rather than as a number, so that a malformed id such as dois can be
// sent too. Traced for inventory 2: A000001;2,5 becomes lot 1 of series A with 2.5; the record
// with blanks around its parts becomes series B, lot 1234567, 1.125, with the series raised to a
// capital; A00000X;1 has no readable number and is ignored; the fourth record is marked S already
// and is skipped. The reply thus counts 2 interpreted and 1 ignored out of four records.
#define PALM_PEDIDO(inventario, empresa) "<interpretar_inventario_palm><id_inventario>" inventario "</id_inventario><id_empresa>" \
                                         empresa "</id_empresa></interpretar_inventario_palm>"
// (The records keep their ";" in the bar code column.)
#define PALM_LEITURAS "SELECT ID_Inventario, Serie_Lote, ID_Lote, Quantidade, Codigo_de_Barras FROM CE_Inventario_Item ORDER BY ID_Inventario_Item"
// Shows the mark of each captured record, the other company's included. After a run the readable
// records 1 and 3 turn to S, record 2 stays N because it could not be read, record 4 was S from
// the start, and record 1 of inventory 5 must remain N. A row holds one query, so the same request
// appears twice in the table, once with the readings and once with these marks. After a refusal
// the marks must be those of the fixture, which proves that nothing was consumed.
#define PALM_CAPTURAS "SELECT ID_Inventario, Sequencia, Interpretado FROM CE_Inventario_Captura ORDER BY ID_Inventario, Sequencia"
// The comparison: types 12 and 13 of group 1; lots A000001 (type 12, 2,5 at location 3 and 1
// at location 4), A000002 (type 12, 4,125 at 3), A000003 (type 13, 7 at 3), A000004 (type 12,
// zero at 3, read) and B000001 of company 2. Inventory 2 read A000001 twice and A000004.
const char *const InventarioComparacao =
    "INSERT INTO CE_Inventario (ID_Inventario, ID_Empresa, Descricao_do_Inventario) VALUES (2, 1, 'Palm'), (5, 2, 'Filial');"
    "INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto) VALUES (12, 1), (13, 1);"
    "INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (1, 12), (2, 13);"
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote) VALUES (1, 'A', 1, 1, 'ZINCADO'), "
    "(1, 'A', 2, 1, 'A000002 BOBINA & CIA'), (1, 'A', 3, 2, 'CHAPA'), (1, 'A', 4, 1, 'TIRA'), (2, 'B', 1, 1, 'FILIAL');"
    "INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Localizacao, Saldo_Atual_Lote) VALUES "
    "(1, 'A', 1, 1, 45, 3, 2.5), (1, 'A', 1, 3, 45, 4, 1), (1, 'A', 2, 3, 45, 3, 4.125), (1, 'A', 3, 3, 45, 3, 7), "
    "(1, 'A', 4, 3, 45, 3, 0), (2, 'B', 1, 1, 45, 3, 9);"
    "INSERT INTO CE_Inventario_Item (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote, Quantidade, Codigo_de_Barras) VALUES "
    "(2, 1, 'A', 1, 2.5, 'A000001;2,5'), (2, 1, 'A', 1, 0.5, 'A000001;0,5'), (2, 1, 'A', 4, 1.5, 'A000004;1,5'), "
    "(5, 2, 'B', 1, 9, 'B000001;9');";
// Wraps the request as well as the reply, since both use the same root. Calls of LOTE_COMPARADO
// may be passed in side by side: commas inside their parentheses do not split the argument, and
// their literals join into one text. A comparison that finds no lots is not written with this
// macro but as a self-closing element, because the reply is compared as exact text and an opening
// and closing pair would not match it.
#define COMPARAR(corpo) "<comparar_estoque_atual_com_inventario>" corpo "</comparar_estoque_atual_com_inventario>"
// One compared lot of series A, with both quantities as text using the decimal comma. The stock is
// the sum of the balances in the scope and the inventory the sum of the readings: for type 12,
// A000001 has 2.5 + 1 = 3,5 against 2.5 + 0.5 = 3. By location the stock is split but the readings
// are not, so location 3 gives 2,5 against 3 and location 4 gives 1 against 3. The description
// begins with the lot code once: the stored A000002 BOBINA & CIA becomes A000002 - BOBINA &amp;
// CIA.
#define LOTE_COMPARADO(lote, descricao, estoque, inventario) \
    "<lote><id_lote>" lote "</id_lote><serie_lote>A</serie_lote><descricao_lote>" descricao "</descricao_lote>" \
    "<quantidade_estoque>" estoque "</quantidade_estoque><quantidade_inventario>" inventario "</quantidade_inventario></lote>"
// Fixes company 1; the row with a malformed company has to write its request out. Both balance
// limits are sent each time, and the lower one is inclusive: with 0,001 the lot that has exactly
// 0.001 left is still listed. A filtrar_todas_empresas of -1 brings in the lot of company 2, and a
// somente_materiais_sem_reserva of -1 drops A000125, which is reserved in full. Inactive
// reservations do not count: A000123 has 1.5 active and 9 inactive and shows 1,5. The age in days
// runs from the oldest movement, so 10 rather than 2.
#define SALDOS_PEDIDO(corpo) "<retornar_saldos_em_estoque><id_empresa>1</id_empresa>" corpo "</retornar_saldos_em_estoque>"
// The initial receipt: company 1 owns third party 100; series A in force (Z ended); lot A 7
// entered by invoice 55 of supplier 7 and moved only by its entry; lot A 8 moved again; lot B 3
// booked onto invoice 55 through a purchase-order item.
const char *const ReceiptLots =
    "INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 100);"
    "INSERT INTO CE_Produto (ID_Produto, Codigo_Unidade) VALUES (4, 'TON');"
    "INSERT INTO PG_Entrada_Saida (ID_Entrada_Saida, ID_Empresa, Criar_Novo_Lote) VALUES (11, 1, 'S'), (16, 1, 'N');"
    "INSERT INTO CE_Lote_Serie (ID_Empresa, Serie_Lote, Data_Inicio_Util_Serie, Data_Final_Util_Serie) VALUES"
    " (1, 'Z', '2010-01-01 00:00:00', '2011-12-31 23:59:59'), (1, 'A', '2012-01-01 00:00:00', NULL);"
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, ID_Produto_Inicial, Quantidade_Lote, ID_Fornecedor,"
    " Serie_NF_Recebimento, Nota_Fiscal_Recebimento, ID_Operacao_Entrada, ID_PT_Entrada_Saida, ID_Pedido_Compra,"
    " ID_Pedido_Compra_Item, Proprietario_Lote) VALUES"
    " (1, 'A', 7, 4, 4, 2, 7, '1', 55, 11, 3, NULL, NULL, 100), (1, 'A', 8, 4, 4, 2, 7, '1', 55, 11, 3, NULL, NULL, 100),"
    " (1, 'B', 3, 4, 4, 5, 7, '1', 55, 16, 3, 900, 1, 100);"
    "INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES"
    " (1, 'A', 7, 1, 100, 2), (1, 'A', 8, 3, 100, 2);"
    "INSERT INTO CE_Movimento_Lote (ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote) VALUES"
    " (1, 'A', 7, '{days:-1}'), (1, 'A', 8, '{days:-2}'), (1, 'A', 8, '{days:-1}');";
// Opens the invoice-line request and leaves it open: VX_FIM_INSERIR_LOTE has to follow, with the
// owner and any optional elements as literals between them. The argument sits in the middle and
// carries the quantity, so that it can be left malformed or zero. Invoice 56 is fixed and differs
// from the fixture's 55, which makes a newly written invoice visible on an existing lot. Without a
// lot in the request a new one is created: the highest number of series A is 8, so it becomes
// A000009, in warehouse 1 when the owner is the company's own third party.
#define VX_INSERIR_LOTE(meio)                                                                                               \
    "<inserir_nota_fiscal_ce_lote><id_empresa>1</id_empresa><tipo_operacao_entrada_saida>11</tipo_operacao_entrada_saida>"    \
    "<id_produto_inicial>4</id_produto_inicial><id_qualid_material>5</id_qualid_material>"                                    \
    "<certif_qualid_acompanha>N</certif_qualid_acompanha><id_fornecedor>7</id_fornecedor>"                                    \
    "<serie_nf_recebimento>1</serie_nf_recebimento><nota_fiscal_recebimento>56</nota_fiscal_recebimento>"                     \
    "<numero_lote_fornecedor>U-1</numero_lote_fornecedor>" meio "<id_resp_entrada_lote>1</id_resp_entrada_lote>"              \
    "<espessura_lote>2</espessura_lote><largura_lote>1200</largura_lote><comprimento_lote>0</comprimento_lote>"               \
    "<base_lote>0</base_lote><aba_lote>0</aba_lote><abinha_lote>0</abinha_lote><diametro_lote>0</diametro_lote>"              \
    "<descricao_lote>BOBINA</descricao_lote><descr_compl_lote></descr_compl_lote><observacao_lote></observacao_lote>"         \
    "<cod_tipo_revestimento></cod_tipo_revestimento><id_pt_entrada_saida>3</id_pt_entrada_saida>"
// Closes the element opened by VX_INSERIR_LOTE, so the two must be used as a pair or the request
// is not well formed. The issue date is in day, month, year order, and 05/01/2016 is expected in
// the table as 2016-01-05 00:00:00. What stands between the halves decides the case: a series and
// number book the invoice onto that lot, and the lot count stays at 3; if that lot does not exist
// the line is refused rather than created under the number sent.
#define VX_FIM_INSERIR_LOTE "<data_emissao_nf_recebimento>05/01/2016</data_emissao_nf_recebimento></inserir_nota_fiscal_ce_lote>"
// The key is passed as two whole elements, so a row can send a malformed series such as AB; the
// rest of the line is fixed. Owner 9 is not the company's own third party 100, so for A000007 the
// balance moves from warehouse 1 to 10 and to third party 9. The quantity 3,25 has to appear as
// 3.25 in the lot, in its balance and in its entry movement, as the three must agree. A purchase
// order sent as 0 reads back as NULL. A000008 has a second movement and is refused.
#define VX_ALTERAR_LOTE(chave, quantidade)                                                                                  \
    "<alterar_item_ce_lote><id_empresa>1</id_empresa><id_operacao_entrada>11</id_operacao_entrada>" chave                     \
    "<id_produto>4</id_produto><quantidade_lote>" quantidade "</quantidade_lote><numero_lote_fornecedor>U-2</numero_lote_fornecedor>" \
    "<certif_qualid_acompanha>S</certif_qualid_acompanha><espessura_lote>2,5</espessura_lote><largura_lote>0</largura_lote>"  \
    "<comprimento_lote>0</comprimento_lote><base_lote>0</base_lote><aba_lote>0</aba_lote><abinha_lote>0</abinha_lote>"        \
    "<diametro_lote>0</diametro_lote><descricao_lote>CHAPA</descricao_lote><descr_compl_lote/><observacao_lote/>"             \
    "<id_pedido_compra>0</id_pedido_compra><id_pedido_compra_item>0</id_pedido_compra_item>"                                   \
    "<id_proprietario_do_lote>9</id_proprietario_do_lote><volume_da_usina_mat_terceiros>V-1</volume_da_usina_mat_terceiros>"  \
    "<cod_tipo_revestimento/></alterar_item_ce_lote>"
// The command name is an argument, used for the opening and the closing tag, because two commands
// take the same company and lot key but do different things. One deletes the lot together with its
// balance and its single entry movement, leaving 2 of 3 lots. The other keeps the lot and its
// quantity of 5 and sets the invoice, operation and purchase-order columns to NULL; it also
// compares the supplier and invoice sent with those stored, so supplier 8 is refused for a lot of
// supplier 7, and it accepts only S in excluir_do_recebimento.
#define VX_EXCLUIR_LOTE(comando, resto) "<" comando "><id_empresa>1</id_empresa>" resto "</" comando ">"
// Reservations of company 1: 7 of representative 5 and 8 without one, both active; 9 of
// representative 5 deactivated. User 3 holds behaviour 12 only, user 10 also 77; user 4 is
// linked to representative 5, user 6 to representative 6 alone; user 11 has neither.
#define VX_RESERVAS                                                                                                          \
    "INSERT INTO CE_Lote_Reserva (ID_Lote_Reserva, ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Representante,"     \
    " ID_Resp_Inclusao, Reserva_Ativa, Data_e_Hora_Desativacao, ID_Resp_Desativacao_Reserva, Qtde_Reservada) VALUES"         \
    " (7, 1, 'A', 123, 3, 5, 1, 'S', NULL, NULL, 2.5), (8, 1, 'A', 123, 3, NULL, 1, 'S', NULL, NULL, 1),"                     \
    " (9, 1, 'A', 124, 1, 5, 1, 'N', '2024-04-09 16:40:00', 1, 3);"                                                          \
    "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES"               \
    " (1, 3, 12, 'S'), (1, 10, 12, 'S'), (1, 10, 77, 'S'), (2, 11, 12, 'S');"                                                \
    "INSERT INTO CA_Entidade_Empresa_Representante (ID_Empresa, ID_Entidade, ID_Representante) VALUES (1, 4, 5), (1, 6, 6);"
// The request names just the reservation and the user; the right follows from the fixture.
// Reservation 7 has a representative: user 3 may end it through behaviour 12 and user 4 through
// the link to representative 5, while user 6 is linked to another one. Reservation 8 has no
// representative, so a link cannot help user 4, and behaviour 12 must be joined by 77, which user
// 10 has and user 3 lacks. The behaviour of user 11 is recorded for company 2 and does not count
// in company 1.
#define VX_DESATIVAR_RESERVA(reserva, usuario)                                                                                 \
    "<desativar_reserva_lote_representante><id_lote_reserva>" reserva "</id_lote_reserva><id_resp_desativacao_reserva>" usuario \
    "</id_resp_desativacao_reserva></desativar_reserva_lote_representante>"
// Two permission texts look alike and mark different points of the check. The one beginning with
// Você goes to users with neither the behaviour nor a fitting link, such as user 6 on reservation
// 7 or user 4 on reservation 8. The one beginning with Usuário goes to user 3 on reservation 8,
// who has behaviour 12 but not the 77 needed when there is no representative. Quotation marks
// inside a message are expected as they are, not as entities.
#define VX_RESERVA_RECUSADA(texto)                                                                                             \
    "<desativar_reserva_lote_representante><mensagem_rejeicao>" texto "</mensagem_rejeicao></desativar_reserva_lote_representante>"
// Selects by the deactivation moment and shows the flag and the user, so the three must have been
// written together: a reservation whose flag changed without a moment would be missing from the
// list. Reservation 9 was ended in the fixture and is listed in each result, which also proves
// that a repeated request does not replace its user 1 by user 3. After a refusal 9|N|1 stands
// alone; after user 10 ends reservation 8 the result is 8|N|10;9|N|1.
#define VX_RESERVAS_DESATIVADAS                                                                                                \
    "SELECT ID_Lote_Reserva, Reserva_Ativa, ID_Resp_Desativacao_Reserva FROM CE_Lote_Reserva WHERE Data_e_Hora_Desativacao IS NOT NULL" \
    " ORDER BY ID_Lote_Reserva"
// Transfer requests of company 1 for third party 7: 4 (lot A000010, warehouse 3 to 8, nothing
// there yet), 5 (A000011, 1 to 4, where a balance and a length of it already lie), 6 concluded,
// 7 whose balance changed since, 8 with a reservation and 9 to a warehouse of another class.
const char *const TransfAlmox =
    "INSERT INTO CE_Solicitacao_Transf_Almoxarifado (ID_Solicitacao_Transf_Almox, ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, "
    "ID_Terceiro, Quantidade_da_Transferencia, Custo_Unitario_do_Lote, Justificativa_da_Transferencia, ID_Almoxarifado_Destino, "
    "Data_Inclusao, ID_Resp_Inclusao, ID_Status_Solic_Transf_Almox) VALUES"
    " (4, 1, 'A', 10, 3, 7, 5.25, 100.5, 'Sobra', 8, '2024-04-10 09:00:00', 1, 1),"
    " (5, 1, 'A', 11, 1, 7, 2, 0, 'Reserva', 4, '2024-04-10 09:00:00', 1, 1),"
    " (6, 1, 'A', 12, 3, 7, 1, 0, 'Feita', 9, '2024-04-10 09:00:00', 1, 2),"
    " (7, 1, 'A', 13, 3, 7, 4, 0, 'Mudou', 9, '2024-04-10 09:00:00', 1, 1),"
    " (8, 1, 'A', 14, 3, 7, 2, 0, 'Reservado', 9, '2024-04-10 09:00:00', 1, 1),"
    " (9, 1, 'A', 10, 3, 7, 5.25, 0, 'Outra classe', 1, '2024-04-10 09:00:00', 1, 1);"
    "INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Localizacao, Saldo_Atual_Lote) VALUES"
    " (1, 'A', 10, 3, 7, 12, 5.25), (1, 'A', 11, 1, 7, NULL, 2), (1, 'A', 11, 4, 7, NULL, 1.5), (1, 'A', 13, 3, 7, NULL, 3.9),"
    " (1, 'A', 14, 3, 7, NULL, 2);"
    "INSERT INTO CE_Lote_Comprimento (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Lote_Comprimento, "
    "Saldo_Atual_Lote_Compr, Valor_Atual_Lote_Compr) VALUES"
    " (1, 'A', 11, 1, 7, 3000, 1.2, 10), (1, 'A', 11, 1, 7, 2500, 0.8, NULL), (1, 'A', 11, 4, 7, 3000, 1.5, 5.5);"
    "INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, "
    "ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa) VALUES (1, 1, 1, '2024-05-10', 'A', 14, 3, 7, 0.5, 'S'),"
    " (1, 1, 1, '2024-05-10', 'A', 10, 3, 7, 5, 'N');";
// Takes the id as text so that something other than a plain number can be sent and refused.
// Request 4 finds nothing in warehouse 8: the balance row goes over and two movements are written,
// -5.25 in warehouse 3 and 5.25 in warehouse 8, with document number 4. Request 5 meets existing
// rows: the balance becomes 1.5 + 2 = 3.5, the length 3000 becomes 1.5 + 1.2 = 2.7 with the value
// 5.5 + 10 = 15.5, and the length 2500, new there, moves with 0.8 and its NULL value.
#define VX_FINALIZAR_TRANSF(id)                                                                                          \
    "<finalizar_solicitacao_transf_almoxarifado><id_solicitacao_transf_almox>" id                                       \
    "</id_solicitacao_transf_almox></finalizar_solicitacao_transf_almoxarifado>"
// The refusals guard conditions that can change between making a request and finishing it. Request
// 7 was made for 4 but the origin now holds 3.9, so the quantity is no longer the one asked for.
// Request 8 has 0.5 actively reserved; the inactive reservation of 5 on A000010 does not stop
// request 4. Request 9 is refused for its pair of warehouses, although lot and quantity are those
// of request 4. Lot numbers in the texts are padded to six digits, as in A000013.
#define VX_FINALIZAR_TRANSF_RECUSA(texto)                                                                                \
    "<finalizar_solicitacao_transf_almoxarifado><mensagem_rejeicao>" texto                                              \
    "</mensagem_rejeicao></finalizar_solicitacao_transf_almoxarifado>"
// Ends in an open comparison, so a row must append the request number as a literal. The four
// columns are the request, its status, the count of all movements and the count of balance rows at
// the origin: 7|1|0|1 means still new, nothing posted and the balance still in place. Request 6
// gives 6|2|0|0 because its lot has no balance in the fixture. The inner count matches on lot
// number and warehouse alone, which is enough while lot numbers are unique among the fixture's
// balances.
#define VX_TRANSF_ESTADO                                                                                                 \
    "SELECT S.ID_Solicitacao_Transf_Almox, S.ID_Status_Solic_Transf_Almox, (SELECT COUNT(*) FROM CE_Movimento_Lote), "   \
    "(SELECT COUNT(*) FROM CE_Lote_Saldo WHERE ID_Lote = S.ID_Lote AND ID_Almoxarifado = S.ID_Almoxarifado) "           \
    "FROM CE_Solicitacao_Transf_Almoxarifado S WHERE S.ID_Solicitacao_Transf_Almox = "
// Stock movement requests of company 1, requester 3, approver 5: 10 new (write-off of 2 of
// A000020), 11 finalised (write-off of the whole 2,5 of A000020), 12 finalised (0,001 more), 13
// finalised entry of 4 into A000021 (no balance there yet), 14 finalised write-off of 5 of
// sub-product 900 (A000030 older with 3 in warehouse 3, A000031 with 4 in warehouse 8, A000032
// in the process warehouse and a lot of company 2 left out), 15 approved, 16 an entry of a
// sub-product.
const char *const SolicMovto =
    "INSERT INTO CE_Solicitacao_Movto_Estoque (ID_Solicitacao_Movto_Estoque, ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, "
    "ID_Terceiro, ID_Tipo_Movimento, Justificativa_do_Movimento, Data_Inclusao, ID_Resp_Inclusao, ID_Resp_Aprovacao, "
    "ID_Status_Solic_Movto_Estoque, Quantidade_do_Movimento, Custo_Unitario_do_Lote, ID_Produto_SubProduto) VALUES"
    " (10, 1, 'A', 20, 3, 7, 37, 'Perda', '2024-04-10 09:00:00', 3, 5, 1, 2, 10, NULL),"
    " (11, 1, 'A', 20, 3, 7, 37, 'Perda', '2024-04-10 09:00:00', 3, 5, 2, 2.5, 10, NULL),"
    " (12, 1, 'A', 20, 3, 7, 37, 'Perda', '2024-04-10 09:00:00', 3, 5, 2, 2.501, 10, NULL),"
    " (13, 1, 'A', 21, 1, 7, 36, 'Sobra', '2024-04-10 09:00:00', 3, 5, 2, 4, 3, NULL),"
    " (14, 1, NULL, NULL, NULL, NULL, 37, 'Sucata', '2024-04-10 09:00:00', 3, 5, 2, 5, 1.5, 900),"
    " (15, 1, 'A', 20, 3, 7, 37, 'Feita', '2024-04-10 09:00:00', 3, 5, 3, 1, 10, NULL),"
    " (16, 1, NULL, NULL, NULL, NULL, 36, 'Entrada', '2024-04-10 09:00:00', 3, 5, 2, 1, 1, 900);"
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Data_Entrada_Lote) VALUES"
    " (1, 'A', 20, 1, '2024-01-01 08:00:00'), (1, 'A', 21, 1, '2024-01-01 08:00:00'), (1, 'A', 30, 900, '2024-01-02 08:00:00'),"
    " (1, 'A', 31, 900, '2024-01-03 08:00:00'), (1, 'A', 32, 900, '2024-01-01 08:00:00'), (2, 'A', 30, 900, '2023-01-01 08:00:00');"
    "INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES"
    " (1, 'A', 20, 3, 7, 2.5), (1, 'A', 31, 8, 7, 4), (1, 'A', 30, 3, 7, 3), (1, 'A', 32, 2, 7, 10), (2, 'A', 30, 3, 7, 100);";
// Company 1 (its own third party 7; 8 has its CNPJ too) with series A in force: lot A000123
// of third party 99 (product 5, quality 2), A000010 of 7 and A000011 of 8. User 3's direct
// superior is 5; user 4 has none. Product 60 is packaging raw material (subgroup 11), 61
// packaging material (subgroup 10); 62 is of company 2.
const char *const LotesEspeciais =
    "INSERT INTO PG_Empresa (ID_Empresa, CNPJ_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, '12345678000195', 7), (2, '999', NULL);"
    "INSERT INTO PG_Terceiro (ID_Terceiro, CNPJ_CPF) VALUES (7, '12345678000195'), (8, '12345678000195'), (99, '11111111000111');"
    "INSERT INTO CE_Lote_Serie (ID_Empresa, Serie_Lote, Data_Inicio_Util_Serie, Data_Final_Util_Serie) VALUES"
    " (1, 'R', '2010-01-01 00:00:00', '2011-12-31 23:59:59'), (1, 'A', '2015-01-01 00:00:00', NULL);"
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, ID_Qualid_Material, Espessura_Lote, Largura_Lote,"
    " Comprimento_Lote, Descricao_Lote, Descr_Compl_Lote, Proprietario_Lote, Custo_Unitario_Aquisicao) VALUES"
    " (1, 'A', 123, 5, 2, 1.5, 1200, 3000, 'CHAPA & CIA', 'OLEADA', 99, 9), (1, 'A', 10, 5, 2, 1, 1, 1, 'PROPRIA', NULL, 7, 9),"
    " (1, 'A', 11, 5, 2, 1, 1, 1, 'MESMO CNPJ', NULL, 8, 9);"
    "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, ID_Entidade_Pai) VALUES"
    " (3, 'Bruno', 'bruno', 5), (4, 'Caio', 'caio', NULL), (5, 'Ana', 'ana', NULL);"
    "INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES (60, 7, 11), (61, 7, 10);"
    "INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, ID_Qualidade_Material) VALUES"
    " (60, 1, 60, 3), (61, 1, 61, NULL), (62, 2, 60, NULL);";
// Asks for a lot of the company to be made from someone else's. Traced for A000123 with a cost of
// 12,5: the highest number of series A is 123, so the new lot is A000124; product, quality,
// dimensions and both descriptions are copied; the cost is the 12.5 sent and not the 9 of the
// origin; the owner becomes third party 7, the company's own; and A 123 is recorded as the first
// parent. Series R ended in 2011, so it is not chosen.
#define VX_LOTE_ESPECIAL(serie, lote, custo)                                                                                 \
    "<criacao_lotes_especiais><id_empresa>1</id_empresa><serie_lote>" serie "</serie_lote><id_lote>" lote "</id_lote>"     \
    "<custo_unitario_aquisicao>" custo "</custo_unitario_aquisicao></criacao_lotes_especiais>"
// Lots A000010 and A000011 get the same refusal by different routes: the first belongs to the
// third party recorded for the company, the second to another record with the same CNPJ, so
// comparing the third-party number alone would let it through. The cost also has two refusals: 0
// is a readable number and is answered as not informed, while 1,2,3 cannot be read and is answered
// as an invalid value of its element.
#define VX_LOTE_ESPECIAL_RECUSA(texto) "<criacao_lotes_especiais><mensagem_rejeicao>" texto "</mensagem_rejeicao></criacao_lotes_especiais>"
// Counts the lots to show that a refusal created none: LotesEspeciais has three, so 3 is expected.
// The count depends on that fixture, and a lot added there changes the expected value of each row
// that uses it. The refusals of the packaging entry use it too, because that command also creates
// a lot, and a lot left behind by a request that failed later, such as one with a price of 0,
// would show as 4.
#define VX_LOTE_ESPECIAL_LOTES "SELECT COUNT(*) FROM CE_Lote"
// The arguments come in the order product, responsible, quantity, price, while the request sends
// the quantity first. An accepted request writes two things: a lot in the series in force, here
// A000124 with the quality 3 of product 60 and owner 7, and an entry request for it with type 36
// and status 2. No balance row is written; the quantity 2.5 and the price 4.25 wait in the
// request. Its approver is the superior of user 3, which is user 5.
#define VX_EMBALAGEM(produto, resp, quantidade, preco)                                                                       \
    "<inserir_embalagem_de_materia_prima><id_empresa>1</id_empresa><quantidade_lote>" quantidade "</quantidade_lote>"       \
    "<id_produto>" produto "</id_produto><id_resp_entrada_lote>" resp "</id_resp_entrada_lote><preco_unitario>" preco       \
    "</preco_unitario><descricao_lote>PALETE DE MADEIRA</descricao_lote></inserir_embalagem_de_materia_prima>"
// Each refused case changes one thing against the accepted one. Product 61 has the right group but
// subgroup 10, which belongs to the write-off command. Product 62 has the right type but is of
// company 2, so it is answered as not registered here rather than as the wrong kind of material.
// User 4 has no superior, so nobody could approve the request. A price of 0 is refused because the
// price becomes the unit cost of the lot and of the request.
#define VX_EMBALAGEM_RECUSA(texto)                                                                                            \
    "<inserir_embalagem_de_materia_prima><mensagem_rejeicao>" texto "</mensagem_rejeicao></inserir_embalagem_de_materia_prima>"
// Asks for packaging material to be written off by product, with no lot, warehouse or price. The
// stored request has those columns as NULL and the product in ID_Produto_SubProduto, with type 37
// and status 2, for approval by the superior of the user sent. The quantity is stored positive, as
// 1.5, although it is to leave the stock: the direction lies in the type, and the sign appears
// only in the movement written when a request is approved.
#define VX_BAIXA_EMBALAGEM(produto, resp, quantidade)                                                                        \
    "<inserir_requisicao_de_baixa_de_materiais_de_embalagem><id_empresa>1</id_empresa><quantidade_lote>" quantidade        \
    "</quantidade_lote><id_produto>" produto "</id_produto><id_resp_entrada_lote>" resp "</id_resp_entrada_lote>"           \
    "<descricao_lote>FITA DE ARQUEAR</descricao_lote></inserir_requisicao_de_baixa_de_materiais_de_embalagem>"
// Mirrors the entry's subgroup rule: product 60, of subgroup 11, is accepted there and refused
// here, while 61, of subgroup 10, is the reverse, and the message text is the same in both
// commands. A quantity of 0 is a readable number but is refused as not greater than zero. The rows
// with this reply look at the request table, since this command creates no lot whose count could
// show a leftover.
#define VX_BAIXA_EMBALAGEM_RECUSA(texto)                                                                                      \
    "<inserir_requisicao_de_baixa_de_materiais_de_embalagem><mensagem_rejeicao>" texto                                     \
    "</mensagem_rejeicao></inserir_requisicao_de_baixa_de_materiais_de_embalagem>"
// Reads the request table without a condition; LotesEspeciais inserts no requests, so whatever is
// listed was written by the command under test. The first four columns are company, requester,
// approver and status, so 1|3|5|2 means made by user 3 and waiting for user 5. The rest tells the
// two kinds apart: the entry has A|124|1|7|36 and a cost with a NULL sub-product, while the
// write-off has NULL in the lot columns and cost and ends with product 61. The inclusion moment is
// reduced to S or N.
#define VX_SOLICITACOES                                                                                                        \
    "SELECT ID_Empresa, ID_Resp_Inclusao, ID_Resp_Aprovacao, ID_Status_Solic_Movto_Estoque, Serie_Lote, ID_Lote, ID_Almoxarifado, " \
    "ID_Terceiro, ID_Tipo_Movimento, Quantidade_Do_Movimento, Custo_Unitario_do_Lote, ID_Produto_SubProduto, "                   \
    "CASE WHEN Data_Inclusao IS NULL THEN 'N' ELSE 'S' END FROM CE_Solicitacao_Movto_Estoque"
// The second argument is an element name, used for both tags, and it decides the role in which the
// user acts: id_resp_inclusao for the requester, id_resp_aprovacao for the approver. The rows show
// the steps allowed: the requester takes status 1 to 2, and the approver takes 2 to 3, which posts
// the movement, or to 4, which does not. Steps cannot be repeated or skipped: finalising request
// 11, already at 2, is refused, and so is refusing request 15, already at 3.
#define VX_SOLIC_MOVTO(id, resp, quem, status)                                                                           \
    "<update_ce_solicitacao_movto_estoque><id_solicitacao_movto_estoque>" id "</id_solicitacao_movto_estoque><" resp ">" \
    quem "</" resp "><id_status_solicitado>" status "</id_status_solicitado></update_ce_solicitacao_movto_estoque>"
// The reply is the same for finalising, approving and refusing, so it does not prove what was
// done; a row that expects it also needs a query. Request 14 shows why: asked for status 3 it
// writes two movements, asked for status 4 it writes none, and both answer ok. For the sub-product
// write-off of 5 the older lot A000030 gives its whole 3 and A000031 the remaining 2 of its 4,
// while the still older A000032 is passed over because it lies in warehouse 2.
#define VX_SOLIC_MOVTO_OK "<update_ce_solicitacao_movto_estoque><ok>S</ok></update_ce_solicitacao_movto_estoque>"
// The balance refusal is tested at its edge: A000020 holds 2.5, so request 11 for 2.5 is posted
// and request 12 for 2.501 is not. The wrong user gets a text that depends on the role, one for
// finalising and one for approving or refusing. An entry of a sub-product is refused because
// without a lot there is no position to add to, unlike a write-off, which can search for lots. A
// status of 1 is refused as one that cannot be asked for.
#define VX_SOLIC_MOVTO_RECUSA(texto)                                                                                     \
    "<update_ce_solicitacao_movto_estoque><mensagem_rejeicao>" texto "</mensagem_rejeicao></update_ce_solicitacao_movto_estoque>"
// Ends in an open comparison, so the request number is appended by the row. It shows the status,
// whether a decision moment is set, the count of all movements and the balance of lot 20:
// approving request 11 gives 3|S|1|0, a refusal by the command 2|N|0|2.5. The moment is set for a
// decision against the request as well, hence 4|S|0|2.5. The inner select must find one row, so
// lot 20 may have one balance row in the fixture. Request 15 shows N because the fixture gives it
// no moment.
#define VX_SOLIC_MOVTO_ESTADO                                                                                            \
    "SELECT S.ID_Status_Solic_Movto_Estoque, CASE WHEN S.Data_Aprovacao IS NULL THEN 'N' ELSE 'S' END, "                \
    "(SELECT COUNT(*) FROM CE_Movimento_Lote), (SELECT Saldo_Atual_Lote FROM CE_Lote_Saldo WHERE ID_Lote = 20) "         \
    "FROM CE_Solicitacao_Movto_Estoque S WHERE S.ID_Solicitacao_Movto_Estoque = "
// Non-productive product 50 of company 1 in warehouse 7: 10 units worth 250 held by third
// party 9, 4 worth 100 held by 8; product 51 has no balance there.
const char *const MaterialImprodutivo =
    "INSERT INTO CE_Produto_Saldo (ID_Empresa, ID_Almoxarifado, ID_Terceiro, ID_Produto, Saldo_Atual_Produto, Valor_Atual_Produto) VALUES"
    " (1, 7, 9, 50, 10, 250), (1, 7, 8, 50, 4, 100);";
// Warehouse 7 and third party 9 are fixed, so owner 8 of the same product serves as the neighbour
// that must not change. The value leaves in proportion to the quantity: 1,5 out of 10 units worth
// 250 takes 250 × 1.5 / 10 = 37.5 and leaves 8.5 units worth 212.5. The movement stores both as
// negative, -1.5 and -37.5. The date, sent as day, month and year with the time, is stored as
// 2016-01-05 10:30:00, so it is the date sent and not the moment of the run.
#define VX_BAIXA_IMPROD(tipo, produto, qtde, historico)                                                                              \
    "<criar_movimento_material_improdutivo><id_empresa>1</id_empresa><id_tipo_movimento>" tipo "</id_tipo_movimento>"               \
    "<id_produto>" produto "</id_produto><id_almoxarifado>7</id_almoxarifado><id_terceiro>9</id_terceiro>"                         \
    "<data_movimento_produto>05/01/2016 10:30:00</data_movimento_produto><qtde_movimento_produto>" qtde "</qtde_movimento_produto>" \
    "<id_tipo_documento>5</id_tipo_documento><historico_movto_produto>" historico "</historico_movto_produto>"                      \
    "<id_resp_req_consumo>3</id_resp_req_consumo></criar_movimento_material_improdutivo>"
// Says that the requisition was accepted but not what it took, so the rows using it check the
// balance or the movement. Taking all 10 units is allowed and takes the whole value of 250 too;
// the balance row stays in the table with 0 and 0 instead of being deleted, and the state query
// therefore still lists owner 9.
#define VX_BAIXA_IMPROD_OK "<criar_movimento_material_improdutivo><ok>S</ok></criar_movimento_material_improdutivo>"
// A product without any balance row, such as 51, gets the same text as one whose balance is too
// small, such as 10,001 against 10. Quantities are refused earlier as invalid values when they use
// a decimal point or are 0, and the message quotes them as sent. A reason made of blanks counts as
// not given. Movement type 2 is refused with its number, while the rows with type 21 go through.
#define VX_BAIXA_IMPROD_RECUSA(texto)                                                                                      \
    "<criar_movimento_material_improdutivo><mensagem_rejeicao>" texto "</mensagem_rejeicao></criar_movimento_material_improdutivo>"
// Lists both owners of the product, with the count of all movements repeated on each line, so the
// expected texts end with the same number twice. After taking 1,5 the result is
// 8|4|100|1;9|8.5|212.5|1: owner 8 keeps 4 units worth 100, which proves that the owner is part of
// the balance key. After a refusal it is 8|4|100|0;9|10|250|0. The product is not shown, as the
// fixture has balances of product 50 alone.
#define VX_BAIXA_IMPROD_ESTADO                                                                                              \
    "SELECT ID_Terceiro, Saldo_Atual_Produto, Valor_Atual_Produto, (SELECT COUNT(*) FROM CE_Movimento_Produto) FROM CE_Produto_Saldo " \
    "ORDER BY ID_Terceiro"
// A coil A100 cut into B101 and A102 (listed A102 first: series then number), B101 cut again
// into B1234567; A7 alone; A102 of company 2 is another lot.
#define RASTREAMENTO_FAMILIA \
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Descricao_Lote, Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote) VALUES " \
    "(1, 'A', 100, 'BOBINA & MAE', NULL, NULL), (1, 'B', 101, 'TIRA 1', 'A', 100), (1, 'A', 102, 'TIRA 2', 'A', 100), " \
    "(1, 'B', 1234567, NULL, 'B', 101), (1, 'A', 7, 'AVULSO', NULL, NULL), (2, 'A', 102, 'OUTRA EMPRESA', 'A', 100);"
// Manual inventories of company 1: 4 and 5 open, 6 closed; 7 is open in company 2. Lots of
// company 1: A000123 (type 12: group 1, subgroup 2) at location 3, A000124 (type 12) at
// location 4 and counted in 4 with the text "rua 3 ", B1234567 (type 20: group 2) at location 3,
// A000200 (type 12) without balance, counted in 4 without a location text.
const char *const InventarioManual =
    "INSERT INTO CE_Inventario_Manual (ID_Inventario_Manual, ID_Empresa, Descricao_do_Inventario, Data_Inicial, Data_Final) VALUES "
    "(4, 1, 'Galpão', '2024-03-20 07:00:00', NULL), (5, 1, 'Pátio', '2024-03-21 07:00:00', NULL), "
    "(6, 1, 'Anual', '2023-12-01 07:00:00', '2023-12-02 18:00:00'), (7, 2, 'Filial', '2024-03-20 07:00:00', NULL);"
    "INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES (12, 1, 2), (20, 2, 3);"
    "INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (1, 12), (2, 20);"
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, CNPJ_CPF) VALUES (10, 1, 'Própria', '111'), (11, 1, 'Usiminas', '333');"
    "INSERT INTO PG_Almoxarifado (ID_Almoxarifado, Nome_Almoxarifado) VALUES (1, 'Matéria-Prima');"
    "INSERT INTO CE_Localizacao (ID_Localizacao, Descricao_Localizacao) VALUES (3, 'RUA 3'), (4, 'RUA 4');"
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote, ID_Fornecedor) VALUES "
    "(1, 'A', 123, 1, 'BOBINA 2,00', 10, 11), (1, 'A', 124, 1, 'CHAPA 3,00', 10, NULL), (1, 'B', 1234567, 2, 'TUBO', NULL, 11), "
    "(1, 'A', 200, 1, 'BOBINA SEM SALDO', 10, 11), (2, 'A', 999, 1, 'OUTRA EMPRESA', 10, 11);"
    "INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Localizacao, Saldo_Atual_Lote) VALUES "
    "(1, 'A', 123, 1, 10, 3, 1234.5), (1, 'A', 124, 1, 10, 4, 2), (1, 'B', 1234567, 1, 10, 3, 5), (2, 'A', 999, 1, 10, 3, 7);"
    "INSERT INTO CE_Inventario_Manual_Item (ID_Inventario_Manual, ID_Empresa, Serie_Lote, ID_Lote, Quantidade_Inventariada, "
    "Descricao_Localizacao, ID_Entidade, Data_Lancamento) VALUES "
    "(4, 1, 'A', 124, 1.5, 'rua 3 ', 5, '2024-03-20 09:00:00'), (4, 1, 'A', 200, 0.8, '', 5, '2024-03-20 09:10:00');";
// The user 5 and the place RUA 3 are fixed; the key and the quantity vary. The lot number may be
// padded and the series in small letters: 000123 is stored as 123 and b as B. The quantity need
// not agree with the stock, so 12,5 is accepted for a lot with a balance of 1234.5; finding such
// differences is the work of the comparison. It must be positive, and 1,2345 is refused for its
// form. A series is one letter, so W1 is refused.
#define INVENTARIO_MANUAL_ITEM(inventario, serie, lote, quantidade) \
    "<inserir_ce_inventario_manual_item><id_inventario_manual>" inventario "</id_inventario_manual><id_empresa>1</id_empresa>" \
    "<id_entidade>5</id_entidade><serie_lote>" serie "</serie_lote><id_lote>" lote "</id_lote><quantidade_inventariada>" quantidade \
    "</quantidade_inventariada><descricao_localizacao>RUA 3</descricao_localizacao></inserir_ce_inventario_manual_item>"
// Inventory 6, which is closed, and inventory 7, which is open but of company 2, get the same
// text, because the check is for an inventory open in this company. Lot A000999 exists in company
// 2 alone and is answered as not found, so lots of other companies are not revealed as such.
// A000124 is already counted in inventory 4, and the second count is refused instead of being
// added to the first or replacing its 1.5.
#define INVENTARIO_MANUAL_RECUSA(texto) \
    "<inserir_ce_inventario_manual_item><mensagem_rejeicao>" texto "</mensagem_rejeicao></inserir_ce_inventario_manual_item>"
// Shows the counted lots of all manual inventories. The fixture has two, so the accepted count of
// A000123 appears before them by lot number and a refused one leaves just those two. The location
// text is selected because it is stored as typed: rua 3 with its small letters and closing blank
// must come back unchanged, although the comparison matches it to RUA 3. The moment of entry is
// left out here, as it differs from run to run.
#define INVENTARIO_MANUAL_ITENS "SELECT ID_Inventario_Manual, Serie_Lote, ID_Lote, Quantidade_Inventariada, Descricao_Localizacao, " \
    "ID_Entidade FROM CE_Inventario_Manual_Item ORDER BY ID_Inventario_Manual, Serie_Lote, ID_Lote"
// Wraps request and reply. Either a location or a group has to be sent, and the location wins:
// location 3 with group 2 still lists A000123 and A000124 of group 1. A000124 has its balance at
// location 4 but was counted with the text rua 3, which matches RUA 3 without regard to capitals
// or the closing blank. A comparison without lots answers a self-closing element, which has to be
// written out in the row, since this macro yields an opening and a closing tag.
#define INVENTARIO_MANUAL_COMPARAR(corpo) \
    "<comparar_estoque_atual_com_inventario_manual>" corpo "</comparar_estoque_atual_com_inventario_manual>"
// The compared lots of inventory 4 and 5 as the comparison answers them.
#define INVENTARIO_MANUAL_A000123 \
    "<lote><serie_lote>A</serie_lote><id_lote>123</id_lote><quantidade_estoque>1234,5</quantidade_estoque>" \
    "<quantidade_inventario>0</quantidade_inventario><descricao_lote>BOBINA 2,00</descricao_lote>" \
    "<nome_almoxarifado>Matéria-Prima</nome_almoxarifado><proprietario_do_lote>Própria</proprietario_do_lote>" \
    "<fornecedor_lote>Usiminas</fornecedor_lote><descricao_localizacao>RUA 3</descricao_localizacao></lote>"
// The lot has no supplier in the fixture, and the reply leaves the fornecedor_lote element out
// instead of sending it empty. The place shown is RUA 4, that of the balance, although the lot is
// listed for location 3 because of the text given when it was counted. The stock of 2 against 1,5
// counted is the one real difference in quantity among the lots of inventory 4 with both a balance
// and a count. The same text serves the comparison by location and by group.
#define INVENTARIO_MANUAL_A000124 \
    "<lote><serie_lote>A</serie_lote><id_lote>124</id_lote><quantidade_estoque>2</quantidade_estoque>" \
    "<quantidade_inventario>1,5</quantidade_inventario><descricao_lote>CHAPA 3,00</descricao_lote>" \
    "<nome_almoxarifado>Matéria-Prima</nome_almoxarifado><proprietario_do_lote>Própria</proprietario_do_lote>" \
    "<descricao_localizacao>RUA 4</descricao_localizacao></lote>"
// The lot has no owner in the fixture, so proprietario_do_lote is left out, although its balance
// is held under third party 10: the owner comes from the lot and not from the balance. It was
// counted in neither inventory 4 nor 5, so the quantity is 0 in both and one text serves the
// location comparison of the first and the group comparison of the second. The seven-digit number
// is written whole.
#define INVENTARIO_MANUAL_B1234567 \
    "<lote><serie_lote>B</serie_lote><id_lote>1234567</id_lote><quantidade_estoque>5</quantidade_estoque>" \
    "<quantidade_inventario>0</quantidade_inventario><descricao_lote>TUBO</descricao_lote>" \
    "<nome_almoxarifado>Matéria-Prima</nome_almoxarifado><fornecedor_lote>Usiminas</fornecedor_lote>" \
    "<descricao_localizacao>RUA 3</descricao_localizacao></lote>"

// The first four fields are module, fixture, request and reply; the last two, a query and its
// result, may be left out, and then the row checks the reply alone. An ellipsis stands where the
// entry date follows from a movement dated relative to today. In the balance replies a warehouse
// unit is blank when units mix: TON and PC in warehouse 1 give 5,501 without a unit. Preprocessor
// lines may stand inside the initialiser, so some request macros sit beside their rows. OS_ITEM is
// followed by literals, so it has to be a macro of literals, not a pointer.
const CommandRow StockRows[] = {
    // ---- Supplier invoices, purchase orders, quotations
    {"SCE", "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Fornecedor, Serie_NF_Recebimento, Nota_Fiscal_Recebimento, "
            "Data_Emissao_NF_Recebimento) VALUES (1, 'A', 1, 5, 'U', 100, '2016-03-10 00:00:00');",
     "<verificar_nota_fiscal_ce_lote><id_terceiro>5</id_terceiro><id_empresa>1</id_empresa><numero_nota_fiscal>100</numero_nota_fiscal>"
     "<serie_nota_fiscal>u</serie_nota_fiscal><data_emissao_nf_recebimento>10/03/2016</data_emissao_nf_recebimento></verificar_nota_fiscal_ce_lote>",
     "<verificar_nota_fiscal_ce_lote><nota_fiscal_existente>S</nota_fiscal_existente></verificar_nota_fiscal_ce_lote>"},
    {"SCE", "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Fornecedor, Serie_NF_Recebimento, Nota_Fiscal_Recebimento, "
            "Data_Emissao_NF_Recebimento) VALUES (1, 'A', 1, 5, 'U', 100, '2016-03-10 00:00:00');",
     "<verificar_nota_fiscal_ce_lote><id_terceiro>5</id_terceiro><id_empresa>1</id_empresa><numero_nota_fiscal>100</numero_nota_fiscal>"
     "<serie_nota_fiscal>U</serie_nota_fiscal><data_emissao_nf_recebimento>11/03/2016</data_emissao_nf_recebimento></verificar_nota_fiscal_ce_lote>",
     "<verificar_nota_fiscal_ce_lote><nota_fiscal_existente>N</nota_fiscal_existente></verificar_nota_fiscal_ce_lote>"},
    {"SCE", "", "<verificar_nota_fiscal_ce_lote><id_terceiro>5</id_terceiro><id_empresa>1</id_empresa><numero_nota_fiscal>100</numero_nota_fiscal>"
                "<data_emissao_nf_recebimento>31/02/2016</data_emissao_nf_recebimento></verificar_nota_fiscal_ce_lote>",
     "<verificar_nota_fiscal_ce_lote><mensagem_rejeicao>Valor inválido em \"data_emissao_nf_recebimento\": \"31/02/2016\"."
     "</mensagem_rejeicao></verificar_nota_fiscal_ce_lote>"},
    {"SCE", "INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb) VALUES (1, 1, 5, NULL, 200);",
     "<verificar_nota_fiscal_co_recebimento><id_terceiro>5</id_terceiro><id_empresa>1</id_empresa><numero_nota_fiscal>200</numero_nota_fiscal>"
     "<serie_nota_fiscal></serie_nota_fiscal></verificar_nota_fiscal_co_recebimento>",
     "<verificar_nota_fiscal_co_recebimento><nota_fiscal_existente>S</nota_fiscal_existente></verificar_nota_fiscal_co_recebimento>"},
    {"SCE", "", "<verificar_nota_fiscal_co_recebimento><id_empresa>1</id_empresa></verificar_nota_fiscal_co_recebimento>",
     "<verificar_nota_fiscal_co_recebimento><mensagem_rejeicao>Valor inválido em \"id_terceiro\": \"\".</mensagem_rejeicao>"
     "</verificar_nota_fiscal_co_recebimento>"},
    {"SCE", "INSERT INTO CE_Solicitacao_Movto_Estoque (ID_Empresa, ID_Resp_Aprovacao, ID_Status_Solic_Movto_Estoque) VALUES (2, 2, 2);",
     "<verificar_solicitacoes_movto_estoque_pendentes><id_empresa>1</id_empresa><id_entidade>2</id_entidade>"
     "</verificar_solicitacoes_movto_estoque_pendentes>",
     "<verificar_solicitacoes_movto_estoque_pendentes><solicitacoes_pendentes>N</solicitacoes_pendentes></verificar_solicitacoes_movto_estoque_pendentes>"},
    {"SCE", "", "<select_generico_sce><sentenca_sql>Select Count(*) From CA_Departamento</sentenca_sql></select_generico_sce>",
     "<select_generico_sce><item><coluna1>0</coluna1></item></select_generico_sce>"},
    // ---- SCE: stock balances
    {"SCE", SaldosEstoque,
     SALDOS_PEDIDO("<id_entidade>1</id_entidade><saldo_atual_maior_que>0,001</saldo_atual_maior_que>"
                   "<saldo_atual_menor_que>9999,999</saldo_atual_menor_que><serie_lote>A</serie_lote><id_lote>123</id_lote>"),
     "<retornar_saldos_em_estoque><almoxarifado><id_almoxarifado>1</id_almoxarifado><nome_almoxarifado>Matéria-Prima"
     "</nome_almoxarifado><terceiro><id_terceiro>10</id_terceiro><razao_social_terceiro>Vandrelux Matriz</razao_soci"
     "al_terceiro><produto><id_produto>100</id_produto><descricao_produto>BOBINA 2,00 x 1200</descricao_produto><uni"
     "dade_produto>TON</unidade_produto><saldo_produto>5,5</saldo_produto><qtde_reservada_produto>1,5</qtde_reservad"
     "a_produto><lote><serie_lote>A</serie_lote><id_lote>123</id_lote><saldo_lote>5,5</saldo_lote><qtde_reservada_lo"
     "te>1,5</qtde_reservada_lote><id_qualid_material>4</id_qualid_material><dias_no_estoque>10</dias_no_estoque><de"
     "scricao_lote>A000123 BOBINA</descricao_lote><material_de_terceiro>N</material_de_terceiro><fornecedor>Usi</for"
     "necedor><inspecao_pendente>1</inspecao_pendente><comprimento><lote_comprimento>3000</lote_comprimento><unidade"
     "_comprimento>TON</unidade_comprimento><saldo_comprimento>5,5</saldo_comprimento></comprimento></lote></produto"
     "><saldo_terceiro>5,5</saldo_terceiro><qtde_reservada_terceiro>1,5</qtde_reservada_terceiro></terceiro><unidade"
     "_almoxarifado>TON</unidade_almoxarifado><saldo_almoxarifado>5,5</saldo_almoxarifado><qtde_reservada_almoxarifa"
     "do>1,5</qtde_reservada_almoxarifado></almoxarifado><almoxarifado><id_almoxarifado>3</id_almoxarifado><nome_alm"
     "oxarifado>Estoque</nome_almoxarifado><terceiro><id_terceiro>10</id_terceiro><razao_social_terceiro>Vandrelux M"
     "atriz</razao_social_terceiro><produto><id_produto>100</id_produto><descricao_produto>BOBINA 2,00 x 1200</descr"
     "icao_produto><unidade_produto>TON</unidade_produto><saldo_produto>2</saldo_produto><qtde_reservada_produto>0</"
     "qtde_reservada_produto><lote><serie_lote>A</serie_lote><id_lote>123</id_lote><saldo_lote>2</saldo_lote><qtde_r"
     "eservada_lote>0</qtde_reservada_lote><id_qualid_material>4</id_qualid_material><dias_no_estoque>10</dias_no_es"
     "toque><descricao_lote>A000123 BOBINA</descricao_lote><material_de_terceiro>N</material_de_terceiro><fornecedor"
     ">Usi</fornecedor><inspecao_pendente>1</inspecao_pendente></lote></produto><saldo_terceiro>2</saldo_terceiro><q"
     "tde_reservada_terceiro>0</qtde_reservada_terceiro></terceiro><unidade_almoxarifado>TON</unidade_almoxarifado><"
     "saldo_almoxarifado>2</saldo_almoxarifado><qtde_reservada_almoxarifado>0</qtde_reservada_almoxarifado></almoxar"
     "ifado></retornar_saldos_em_estoque>"},
    {"SCE", SaldosEstoque,
     SALDOS_PEDIDO("<filtrar_todas_empresas>0</filtrar_todas_empresas><id_entidade>1</id_entidade>"
                   "<id_grupo_produto_filtrado>1</id_grupo_produto_filtrado><saldo_atual_maior_que>0,001</saldo_atual_maior_que><saldo_atual_menor_que>999999,999</saldo_atual_menor_que><tipo_de_processo>0</tipo_de_processo>"
                   "<id_lista_almoxarifados>1, 3</id_lista_almoxarifados><id_grupo_produto>1</id_grupo_produto>"
                   "<somente_materiais_sem_reserva>0</somente_materiais_sem_reserva>"),
     "<retornar_saldos_em_estoque><almoxarifado><id_almoxarifado>1</id_almoxarifado><nome_almoxarifado>Matéria-Prima"
     "</nome_almoxarifado><terceiro><id_terceiro>10</id_terceiro><razao_social_terceiro>Vandrelux Matriz</razao_soci"
     "al_terceiro><produto><id_produto>100</id_produto><descricao_produto>BOBINA 2,00 x 1200</descricao_produto><uni"
     "dade_produto>TON</unidade_produto><saldo_produto>5,5</saldo_produto><qtde_reservada_produto>1,5</qtde_reservad"
     "a_produto><lote><serie_lote>A</serie_lote><id_lote>123</id_lote><saldo_lote>5,5</saldo_lote><qtde_reservada_lo"
     "te>1,5</qtde_reservada_lote><id_qualid_material>4</id_qualid_material><dias_no_estoque>10</dias_no_estoque><de"
     "scricao_lote>A000123 BOBINA</descricao_lote><material_de_terceiro>N</material_de_terceiro><fornecedor>Usi</for"
     "necedor><inspecao_pendente>1</inspecao_pendente><comprimento><lote_comprimento>3000</lote_comprimento><unidade"
     "_comprimento>TON</unidade_comprimento><saldo_comprimento>5,5</saldo_comprimento></comprimento></lote></produto"
     "><saldo_terceiro>5,5</saldo_terceiro><qtde_reservada_terceiro>1,5</qtde_reservada_terceiro></terceiro><terceir"
     "o><id_terceiro>12</id_terceiro><razao_social_terceiro>Cliente Ltda</razao_social_terceiro><produto><id_produto"
     ">101</id_produto><descricao_produto>CHAPA 3,00 x 1000</descricao_produto><unidade_produto>PC</unidade_produto>"
     "<saldo_produto>0,001</saldo_produto><qtde_reservada_produto>0</qtde_reservada_produto><lote><serie_lote>A</ser"
     "ie_lote><id_lote>124</id_lote><saldo_lote>0,001</saldo_lote><qtde_reservada_lote>0</qtde_reservada_lote><id_qu"
     "alid_material>4</id_qualid_material><dias_no_estoque>0</dias_no_estoque><descricao_lote>A000124 CHAPA</descric"
     "ao_lote><material_de_terceiro>S</material_de_terceiro><fornecedor></fornecedor></lote></produto><saldo_terceir"
     "o>0,001</saldo_terceiro><qtde_reservada_terceiro>0</qtde_reservada_terceiro></terceiro><unidade_almoxarifado><"
     "/unidade_almoxarifado><saldo_almoxarifado>5,501</saldo_almoxarifado><qtde_reservada_almoxarifado>1,5</qtde_res"
     "ervada_almoxarifado></almoxarifado><almoxarifado><id_almoxarifado>3</id_almoxarifado><nome_almoxarifado>Estoqu"
     "e</nome_almoxarifado><terceiro><id_terceiro>10</id_terceiro><razao_social_terceiro>Vandrelux Matriz</razao_soc"
     "ial_terceiro><produto><id_produto>100</id_produto><descricao_produto>BOBINA 2,00 x 1200</descricao_produto><un"
     "idade_produto>TON</unidade_produto><saldo_produto>3</saldo_produto><qtde_reservada_produto>1</qtde_reservada_p"
     "roduto><lote><serie_lote>A</serie_lote><id_lote>123</id_lote><saldo_lote>2</saldo_lote><qtde_reservada_lote>0<"
     "/qtde_reservada_lote><id_qualid_material>4</id_qualid_material><dias_no_estoque>10</dias_no_estoque><descricao"
     "_lote>A000123 BOBINA</descricao_lote><material_de_terceiro>N</material_de_terceiro><fornecedor>Usi</fornecedor"
     "><inspecao_pendente>1</inspecao_pendente></lote><lote><serie_lote>A</serie_lote><id_lote>125</id_lote><saldo_l"
     "ote>1</saldo_lote><qtde_reservada_lote>1</qtde_reservada_lote><id_qualid_material>4</id_qualid_material><dias_"
     "no_estoque>0</dias_no_estoque><descricao_lote>A000125 BOBINA</descricao_lote><material_de_terceiro>N</material"
     "_de_terceiro><fornecedor>Usi</fornecedor></lote></produto><saldo_terceiro>3</saldo_terceiro><qtde_reservada_te"
     "rceiro>1</qtde_reservada_terceiro></terceiro><unidade_almoxarifado>TON</unidade_almoxarifado><saldo_almoxarifa"
     "do>3</saldo_almoxarifado><qtde_reservada_almoxarifado>1</qtde_reservada_almoxarifado></almoxarifado></retornar"
     "_saldos_em_estoque>"},
    {"SCE", SaldosEstoque,
     SALDOS_PEDIDO("<filtrar_todas_empresas>0</filtrar_todas_empresas><saldo_atual_maior_que>0,001</saldo_atual_maior_que><saldo_atual_menor_que>999999,999</saldo_atual_menor_que><id_lista_almoxarifados>3</id_lista_almoxarifados>"
                   "<somente_materiais_sem_reserva>-1</somente_materiais_sem_reserva>"),
     "<retornar_saldos_em_estoque><almoxarifado><id_almoxarifado>3</id_almoxarifado><nome_almoxarifado>Estoque</nome"
     "_almoxarifado><terceiro><id_terceiro>10</id_terceiro><razao_social_terceiro>Vandrelux Matriz</razao_social_ter"
     "ceiro><produto><id_produto>100</id_produto><descricao_produto>BOBINA 2,00 x 1200</descricao_produto><unidade_p"
     "roduto>TON</unidade_produto><saldo_produto>2</saldo_produto><qtde_reservada_produto>0</qtde_reservada_produto>"
     "<lote><serie_lote>A</serie_lote><id_lote>123</id_lote><saldo_lote>2</saldo_lote><qtde_reservada_lote>0</qtde_r"
     "eservada_lote><id_qualid_material>4</id_qualid_material><dias_no_estoque>10</dias_no_estoque><descricao_lote>A"
     "000123 BOBINA</descricao_lote><material_de_terceiro>N</material_de_terceiro><fornecedor>Usi</fornecedor><inspe"
     "cao_pendente>1</inspecao_pendente></lote></produto><saldo_terceiro>2</saldo_terceiro><qtde_reservada_terceiro>"
     "0</qtde_reservada_terceiro></terceiro><unidade_almoxarifado>TON</unidade_almoxarifado><saldo_almoxarifado>2</s"
     "aldo_almoxarifado><qtde_reservada_almoxarifado>0</qtde_reservada_almoxarifado></almoxarifado></retornar_saldos"
     "_em_estoque>"},
    {"SCE", SaldosEstoque,
     SALDOS_PEDIDO("<filtrar_todas_empresas>-1</filtrar_todas_empresas><saldo_atual_maior_que>0,001</saldo_atual_maior_que><saldo_atual_menor_que>999999,999</saldo_atual_menor_que><id_lista_almoxarifados>1</id_lista_almoxarifados>"
                   "<serie_lote>B</serie_lote><somente_materiais_sem_reserva>0</somente_materiais_sem_reserva>"),
     "<retornar_saldos_em_estoque><almoxarifado><id_almoxarifado>1</id_almoxarifado><nome_almoxarifado>Matéria-Prima"
     "</nome_almoxarifado><terceiro><id_terceiro>20</id_terceiro><razao_social_terceiro>Filial Sul</razao_social_ter"
     "ceiro><produto><id_produto>100</id_produto><descricao_produto>BOBINA 2,00 x 1200</descricao_produto><unidade_p"
     "roduto>TON</unidade_produto><saldo_produto>3</saldo_produto><qtde_reservada_produto>0</qtde_reservada_produto>"
     "<lote><serie_lote>B</serie_lote><id_lote>7</id_lote><saldo_lote>3</saldo_lote><qtde_reservada_lote>0</qtde_res"
     "ervada_lote><id_qualid_material>4</id_qualid_material><dias_no_estoque>0</dias_no_estoque><descricao_lote>B000"
     "007 BOBINA</descricao_lote><material_de_terceiro>N</material_de_terceiro><fornecedor>Usi</fornecedor></lote></"
     "produto><saldo_terceiro>3</saldo_terceiro><qtde_reservada_terceiro>0</qtde_reservada_terceiro></terceiro><unid"
     "ade_almoxarifado>TON</unidade_almoxarifado><saldo_almoxarifado>3</saldo_almoxarifado><qtde_reservada_almoxarif"
     "ado>0</qtde_reservada_almoxarifado></almoxarifado></retornar_saldos_em_estoque>"},
    {"SCE", SaldosEstoque,
     SALDOS_PEDIDO("<filtrar_todas_empresas>0</filtrar_todas_empresas><saldo_atual_maior_que>0,001</saldo_atual_maior_que><saldo_atual_menor_que>999999,999</saldo_atual_menor_que><sentencao_sql_produtos_filtrados>Select CE_Produto.ID_Produto  "
                   "From CE_Produto, CE_Tipo_Produto  Where CE_Tipo_Produto.ID_Tipo_Produto = CE_Produto.ID_Tipo_Produto  and "
                   "CE_Tipo_Produto.ID_Grupo_Produto = 1 and CE_Produto.Descricao_Produto like '%chapa%'</sentencao_sql_produtos_filtrados>"
                   "<id_lista_almoxarifados>1, 3</id_lista_almoxarifados>"),
     "<retornar_saldos_em_estoque><almoxarifado><id_almoxarifado>1</id_almoxarifado><nome_almoxarifado>Matéria-Prima"
     "</nome_almoxarifado><terceiro><id_terceiro>12</id_terceiro><razao_social_terceiro>Cliente Ltda</razao_social_t"
     "erceiro><produto><id_produto>101</id_produto><descricao_produto>CHAPA 3,00 x 1000</descricao_produto><unidade_"
     "produto>PC</unidade_produto><saldo_produto>0,001</saldo_produto><qtde_reservada_produto>0</qtde_reservada_prod"
     "uto><lote><serie_lote>A</serie_lote><id_lote>124</id_lote><saldo_lote>0,001</saldo_lote><qtde_reservada_lote>0"
     "</qtde_reservada_lote><id_qualid_material>4</id_qualid_material><dias_no_estoque>0</dias_no_estoque><descricao"
     "_lote>A000124 CHAPA</descricao_lote><material_de_terceiro>S</material_de_terceiro><fornecedor></fornecedor></l"
     "ote></produto><saldo_terceiro>0,001</saldo_terceiro><qtde_reservada_terceiro>0</qtde_reservada_terceiro></terc"
     "eiro><unidade_almoxarifado>PC</unidade_almoxarifado><saldo_almoxarifado>0,001</saldo_almoxarifado><qtde_reserv"
     "ada_almoxarifado>0</qtde_reservada_almoxarifado></almoxarifado></retornar_saldos_em_estoque>"},
    {"SCE", SaldosEstoque,
     SALDOS_PEDIDO("<saldo_atual_maior_que>0,001</saldo_atual_maior_que><saldo_atual_menor_que>999999,999</saldo_atual_menor_que><sentencao_sql_produtos_filtrados>Select 1; Delete From CE_Produto</sentencao_sql_produtos_filtrados>"),
     "<retornar_saldos_em_estoque><mensagem_rejeicao>Seleção de produtos recusada: Apenas um comando SELECT é aceito"
     "; o texto contém mais de um comando.</mensagem_rejeicao></retornar_saldos_em_estoque>", "SELECT COUNT(*) FROM CE_Produto", "2"},
    {"SCE", SaldosEstoque,
     SALDOS_PEDIDO("<saldo_atual_maior_que>0,001</saldo_atual_maior_que><saldo_atual_menor_que>999999,999</saldo_atual_menor_que><espessura_inicial>2,5</espessura_inicial><espessura_final>3</espessura_final><decapado>S</decapado>"
                   "<descricao_lote>chap</descricao_lote>"),
     "<retornar_saldos_em_estoque><almoxarifado><id_almoxarifado>1</id_almoxarifado><nome_almoxarifado>Matéria-Prima"
     "</nome_almoxarifado><terceiro><id_terceiro>12</id_terceiro><razao_social_terceiro>Cliente Ltda</razao_social_t"
     "erceiro><produto><id_produto>101</id_produto><descricao_produto>CHAPA 3,00 x 1000</descricao_produto><unidade_"
     "produto>PC</unidade_produto><saldo_produto>0,001</saldo_produto><qtde_reservada_produto>0</qtde_reservada_prod"
     "uto><lote><serie_lote>A</serie_lote><id_lote>124</id_lote><saldo_lote>0,001</saldo_lote><qtde_reservada_lote>0"
     "</qtde_reservada_lote><id_qualid_material>4</id_qualid_material><dias_no_estoque>0</dias_no_estoque><descricao"
     "_lote>A000124 CHAPA</descricao_lote><material_de_terceiro>S</material_de_terceiro><fornecedor></fornecedor></l"
     "ote></produto><saldo_terceiro>0,001</saldo_terceiro><qtde_reservada_terceiro>0</qtde_reservada_terceiro></terc"
     "eiro><unidade_almoxarifado>PC</unidade_almoxarifado><saldo_almoxarifado>0,001</saldo_almoxarifado><qtde_reserv"
     "ada_almoxarifado>0</qtde_reservada_almoxarifado></almoxarifado></retornar_saldos_em_estoque>"},
    {"SCE", SaldosEstoque,
     SALDOS_PEDIDO("<saldo_atual_maior_que>0,001</saldo_atual_maior_que><saldo_atual_menor_que>999999,999</saldo_atual_menor_que><observacao_lote>BATIDA</observacao_lote><id_terceiro_fornecedor_lote>11</id_terceiro_fornecedor_lote>"
                   "<dias_minimos_de_permanencia>10</dias_minimos_de_permanencia><id_almoxarifado>1</id_almoxarifado>"),
     "<retornar_saldos_em_estoque><almoxarifado><id_almoxarifado>1</id_almoxarifado><nome_almoxarifado>Matéria-Prima"
     "</nome_almoxarifado><terceiro><id_terceiro>10</id_terceiro><razao_social_terceiro>Vandrelux Matriz</razao_soci"
     "al_terceiro><produto><id_produto>100</id_produto><descricao_produto>BOBINA 2,00 x 1200</descricao_produto><uni"
     "dade_produto>TON</unidade_produto><saldo_produto>5,5</saldo_produto><qtde_reservada_produto>1,5</qtde_reservad"
     "a_produto><lote><serie_lote>A</serie_lote><id_lote>123</id_lote><saldo_lote>5,5</saldo_lote><qtde_reservada_lo"
     "te>1,5</qtde_reservada_lote><id_qualid_material>4</id_qualid_material><dias_no_estoque>10</dias_no_estoque><de"
     "scricao_lote>A000123 BOBINA</descricao_lote><material_de_terceiro>N</material_de_terceiro><fornecedor>Usi</for"
     "necedor><inspecao_pendente>1</inspecao_pendente><comprimento><lote_comprimento>3000</lote_comprimento><unidade"
     "_comprimento>TON</unidade_comprimento><saldo_comprimento>5,5</saldo_comprimento></comprimento></lote></produto"
     "><saldo_terceiro>5,5</saldo_terceiro><qtde_reservada_terceiro>1,5</qtde_reservada_terceiro></terceiro><unidade"
     "_almoxarifado>TON</unidade_almoxarifado><saldo_almoxarifado>5,5</saldo_almoxarifado><qtde_reservada_almoxarifa"
     "do>1,5</qtde_reservada_almoxarifado></almoxarifado></retornar_saldos_em_estoque>"},
    {"SCE", SaldosEstoque, SALDOS_PEDIDO("<saldo_atual_maior_que>0,001</saldo_atual_maior_que><saldo_atual_menor_que>999999,999</saldo_atual_menor_que><serie_lote>A</serie_lote><id_lote>999</id_lote>"), ""},
    {"SCE", SaldosEstoque,
     SALDOS_PEDIDO("<saldo_atual_maior_que>0,001</saldo_atual_maior_que><saldo_atual_menor_que>999999,999</saldo_atual_menor_que><id_lista_almoxarifados>1, 3</id_lista_almoxarifados><retorno_para_impressao>S</retorno_para_impressao>"
                   "<lista_de_lotes_selecionados>A000123,A000125</lista_de_lotes_selecionados>"),
     "<retornar_saldos_em_estoque><lote><descricao_lote>A000123 BOBINA</descricao_lote><data_entrada_lote>…</data_en"
     "trada_lote><dias_no_estoque>10</dias_no_estoque><quantidade_lote>5,5</quantidade_lote><quantidade_reservada>1,"
     "5</quantidade_reservada><descricao_tipo_produto>Bobina</descricao_tipo_produto><nome_almoxarifado>Matéria-Prim"
     "a</nome_almoxarifado><fornecedor>Usi</fornecedor><lote_reserva>R</lote_reserva><descricao_localizacao></descri"
     "cao_localizacao><observacao_lote>Borda batida</observacao_lote><numero_lote_fornecedor></numero_lote_fornecedo"
     "r></lote><lote><descricao_lote>A000123 BOBINA</descricao_lote><data_entrada_lote>…</data_entrada_lote><dias_no"
     "_estoque>10</dias_no_estoque><quantidade_lote>2</quantidade_lote><quantidade_reservada>0</quantidade_reservada"
     "><descricao_tipo_produto>Bobina</descricao_tipo_produto><nome_almoxarifado>Estoque</nome_almoxarifado><fornece"
     "dor>Usi</fornecedor><lote_reserva></lote_reserva><descricao_localizacao></descricao_localizacao><observacao_lo"
     "te>Borda batida</observacao_lote><numero_lote_fornecedor></numero_lote_fornecedor></lote><lote><descricao_lote"
     ">A000125 BOBINA</descricao_lote><data_entrada_lote></data_entrada_lote><dias_no_estoque>0</dias_no_estoque><qu"
     "antidade_lote>1</quantidade_lote><quantidade_reservada>1</quantidade_reservada><descricao_tipo_produto>Bobina<"
     "/descricao_tipo_produto><nome_almoxarifado>Estoque</nome_almoxarifado><fornecedor>Usi</fornecedor><lote_reserv"
     "a>R</lote_reserva><descricao_localizacao></descricao_localizacao><observacao_lote></observacao_lote><numero_lo"
     "te_fornecedor></numero_lote_fornecedor></lote></retornar_saldos_em_estoque>"},
    // Only the ticked lots (a seven-digit number whole), by type, without the company's own name.
    {"SCE", SaldosLote7Digitos,
     SALDOS_PEDIDO("<saldo_atual_maior_que>0,001</saldo_atual_maior_que><saldo_atual_menor_que>999999,999</saldo_atual_menor_que><retorno_para_impressao>S</retorno_para_impressao>"
                   "<lista_de_lotes_selecionados>A000124,B1234567</lista_de_lotes_selecionados>"),
     "<retornar_saldos_em_estoque><lote><descricao_lote>B1234567 BOBINA</descricao_lote><data_entrada_lote></data_en"
     "trada_lote><dias_no_estoque>0</dias_no_estoque><quantidade_lote>2</quantidade_lote><quantidade_reservada>0</qu"
     "antidade_reservada><descricao_tipo_produto>Bobina</descricao_tipo_produto><nome_almoxarifado>Matéria-Prima</no"
     "me_almoxarifado><fornecedor>Usi</fornecedor><lote_reserva></lote_reserva><descricao_localizacao></descricao_lo"
     "calizacao><observacao_lote></observacao_lote><numero_lote_fornecedor></numero_lote_fornecedor></lote><lote><de"
     "scricao_lote>A000124 CHAPA</descricao_lote><data_entrada_lote></data_entrada_lote><dias_no_estoque>0</dias_no_"
     "estoque><quantidade_lote>0,001</quantidade_lote><quantidade_reservada>0</quantidade_reservada><descricao_tipo_"
     "produto>Chapa</descricao_tipo_produto><nome_terceiro>Cliente Ltda</nome_terceiro><nome_almoxarifado>Matéria-Pr"
     "ima</nome_almoxarifado><fornecedor></fornecedor><lote_reserva></lote_reserva><descricao_localizacao></descrica"
     "o_localizacao><observacao_lote></observacao_lote><numero_lote_fornecedor></numero_lote_fornecedor></lote></ret"
     "ornar_saldos_em_estoque>"},
    // The non-productive query: one product per product, warehouse and owner.
    {"SCE", SaldosLote7Digitos,
     SALDOS_PEDIDO("<filtrar_todas_empresas>0</filtrar_todas_empresas><id_grupo_produto_filtrado>7</id_grupo_produto_filtrado>"
                   "<saldo_atual_maior_que>0,001</saldo_atual_maior_que><saldo_atual_menor_que>999999,999</saldo_atual_menor_que><id_lista_almoxarifados>1</id_lista_almoxarifados><retorno_para_impressao>S</retorno_para_impressao>"),
     "<retornar_saldos_em_estoque><produto><descricao_produto>BOBINA 2,00 x 1200</descricao_produto><saldo_atual_pro"
     "duto>7,5</saldo_atual_produto><quantidade_reservada>1,5</quantidade_reservada><nome_almoxarifado>Matéria-Prima"
     "</nome_almoxarifado></produto><produto><descricao_produto>CHAPA 3,00 x 1000</descricao_produto><saldo_atual_pr"
     "oduto>0,001</saldo_atual_produto><quantidade_reservada>0</quantidade_reservada><nome_almoxarifado>Matéria-Prim"
     "a</nome_almoxarifado><nome_terceiro>Cliente Ltda</nome_terceiro></produto></retornar_saldos_em_estoque>"},
    {"SCE", "", "<retornar_saldos_em_estoque><id_empresa>x</id_empresa></retornar_saldos_em_estoque>",
     "<retornar_saldos_em_estoque><mensagem_rejeicao>Valor inválido em \"id_empresa\": \"x\".</mensagem_rejeicao></retornar_saldos_em_estoque>"},
    // ---- SCE: lot change
    // Dimensions left out are stored as 0, the observation only when sent, the change stamped.
    {"SCE", AlterarLote,
     "<alterar_lote><id_empresa>1</id_empresa><serie_lote>A</serie_lote><id_lote>123</id_lote>"
     "<descricao_lote>CHAPA 3,03 X 1200 Z275</descricao_lote><descr_compl_lote>X</descr_compl_lote><id_produto>101</id_produto>"
     "<espessura_lote>3,03</espessura_lote><comprimento_lote>2500</comprimento_lote></alterar_lote>",
     "<alterar_lote><ok>S</ok></alterar_lote>", ALTERAR_LOTE_ESTADO, "101|CHAPA 3,03 X 1200 Z275|X|3.03|0|2500|0|Borda batida|S"},
    {"SCE", AlterarLote,
     "<alterar_lote><id_empresa>1</id_empresa><serie_lote>A</serie_lote><id_lote>123</id_lote><descricao_lote>BOBINA</descricao_lote>"
     "<descr_compl_lote></descr_compl_lote><id_produto>100</id_produto><largura_lote>1203.5</largura_lote>"
     "<observacao_lote>Riscada</observacao_lote></alterar_lote>",
     "<alterar_lote><ok>S</ok></alterar_lote>", ALTERAR_LOTE_ESTADO, "100|BOBINA||0|1203.5|0|0|Riscada|S"},
    // A goods receipt's line sends no product: the lot keeps its product, and only a lot a line
    // of a receipt still being entered names is changed.
    {"SCE",
     ALTERAR_LOTE_RECEBIMENTO("1"),
     "<alterar_lote><id_empresa>1</id_empresa><serie_lote>A</serie_lote><id_lote>123</id_lote><descricao_lote>CHAPA Z275</descricao_lote>"
     "<descr_compl_lote>ESP</descr_compl_lote><observacao_lote></observacao_lote><largura_lote>1,5</largura_lote></alterar_lote>",
     "<alterar_lote><ok>S</ok></alterar_lote>", ALTERAR_LOTE_ESTADO, "100|CHAPA Z275|ESP|0|1.5|0|0||S"},
    {"SCE",
     ALTERAR_LOTE_RECEBIMENTO("2"),
     "<alterar_lote><id_empresa>1</id_empresa><serie_lote>A</serie_lote><id_lote>123</id_lote><descricao_lote>CHAPA Z275</descricao_lote>"
     "<descr_compl_lote>ESP</descr_compl_lote></alterar_lote>",
     "<alterar_lote><mensagem_rejeicao>Lote A000123 não pertence a um recebimento em digitação.</mensagem_rejeicao></alterar_lote>",
     ALTERAR_LOTE_ESTADO, "100|BOBINA|~|2|1200|3000|~|Borda batida|N"},
    // An unknown lot, a product of another company or a malformed dimension: refused, nothing changed.
    {"SCE", AlterarLote,
     "<alterar_lote><id_empresa>1</id_empresa><serie_lote>A</serie_lote><id_lote>124</id_lote><descricao_lote>B</descricao_lote>"
     "<descr_compl_lote></descr_compl_lote><id_produto>100</id_produto></alterar_lote>",
     "<alterar_lote><mensagem_rejeicao>Lote A000124 não cadastrado nesta empresa.</mensagem_rejeicao></alterar_lote>",
     ALTERAR_LOTE_ESTADO, "100|BOBINA|~|2|1200|3000|~|Borda batida|N"},
    {"SCE", AlterarLote,
     "<alterar_lote><id_empresa>1</id_empresa><serie_lote>A</serie_lote><id_lote>123</id_lote><descricao_lote>B</descricao_lote>"
     "<descr_compl_lote></descr_compl_lote><id_produto>102</id_produto></alterar_lote>",
     "<alterar_lote><mensagem_rejeicao>Produto 102 não cadastrado.</mensagem_rejeicao></alterar_lote>",
     ALTERAR_LOTE_ESTADO, "100|BOBINA|~|2|1200|3000|~|Borda batida|N"},
    {"SCE", AlterarLote,
     "<alterar_lote><id_empresa>1</id_empresa><serie_lote>A</serie_lote><id_lote>123</id_lote><descricao_lote>B</descricao_lote>"
     "<descr_compl_lote></descr_compl_lote><id_produto>100</id_produto><espessura_lote>3x</espessura_lote></alterar_lote>",
     "<alterar_lote><mensagem_rejeicao>Valor inválido em \"espessura_lote\": \"3x\".</mensagem_rejeicao></alterar_lote>"},
    // ---- SCE: electronic inventories
    // Every positive balance of the company, and the start stamped.
    {"SCE", Inventarios, INVENTARIO_PEDIDO("<id_inventario>3</id_inventario><id_empresa>1</id_empresa>"),
     "<processar_lista_inicial_ce_inventario><ok>S</ok></processar_lista_inicial_ce_inventario>",
     INVENTARIO_SALDO "", "3|A|1|1|45|2.5;3|A|1|3|45|1;3|A|2|3|46|4.125;3|A|4|3|45|0.8"},
    {"SCE", Inventarios, INVENTARIO_PEDIDO("<id_inventario>3</id_inventario><id_empresa>1</id_empresa>"),
     "<processar_lista_inicial_ce_inventario><ok>S</ok></processar_lista_inicial_ce_inventario>", INVENTARIO_ESTADO, "3|S;4|S;5|N"},
    // Restricted by owner, group and subgroup; zeros mean no restriction.
    {"SCE", Inventarios,
     INVENTARIO_PEDIDO("<id_inventario>3</id_inventario><id_empresa>1</id_empresa><id_proprietario_lote>45</id_proprietario_lote>"
                       "<id_grupo_produto>1</id_grupo_produto><id_subgrupo_produto>2</id_subgrupo_produto>"),
     "<processar_lista_inicial_ce_inventario><ok>S</ok></processar_lista_inicial_ce_inventario>", INVENTARIO_SALDO, "3|A|1|1|45|2.5;3|A|1|3|45|1"},
    {"SCE", Inventarios,
     INVENTARIO_PEDIDO("<id_inventario>3</id_inventario><id_empresa>1</id_empresa><id_proprietario_lote>0</id_proprietario_lote>"
                       "<id_grupo_produto>1</id_grupo_produto>"),
     "<processar_lista_inicial_ce_inventario><ok>S</ok></processar_lista_inicial_ce_inventario>", INVENTARIO_SALDO,
     "3|A|1|1|45|2.5;3|A|1|3|45|1;3|A|2|3|46|4.125"},
    // Already started, of another company, unknown or malformed: refused, nothing taken.
    {"SCE", Inventarios, INVENTARIO_PEDIDO("<id_inventario>4</id_inventario><id_empresa>1</id_empresa>"),
     "<processar_lista_inicial_ce_inventario><mensagem_rejeicao>Inventário já Iniciado. Processamento Não Permitido!!</mensagem_rejeicao>"
     "</processar_lista_inicial_ce_inventario>",
     "SELECT COUNT(*) FROM CE_Inventario_Saldo", "0"},
    {"SCE", Inventarios, INVENTARIO_PEDIDO("<id_inventario>5</id_inventario><id_empresa>1</id_empresa>"),
     "<processar_lista_inicial_ce_inventario><mensagem_rejeicao>Inventário 5 não cadastrado nesta empresa.</mensagem_rejeicao>"
     "</processar_lista_inicial_ce_inventario>",
     INVENTARIO_ESTADO, "3|N;4|S;5|N"},
    {"SCE", "", INVENTARIO_PEDIDO("<id_inventario>3</id_inventario><id_empresa>1</id_empresa><id_grupo_produto>x</id_grupo_produto>"),
     "<processar_lista_inicial_ce_inventario><mensagem_rejeicao>Valor inválido em \"id_grupo_produto\": \"x\".</mensagem_rejeicao>"
     "</processar_lista_inicial_ce_inventario>"},
    // Lots confirmed missing: a still-missing lot goes in with its justification; one already
    // confirmed, read, scrap or of warehouse 7 is refused; the closed inventory is refused;
    // removing takes the lot back.
    {"SCE", InventarioAjustes,
     NAO_ENCONTRADO("<id_inventario>4</id_inventario><serie_lote>A</serie_lote><id_lote>000001</id_lote>"
                    "<quantidade_nao_encontrada>2,5</quantidade_nao_encontrada><justificativa>Avaria &amp; perda</justificativa>"
                    "<id_resp_lancamento>5</id_resp_lancamento><inserir>-1</inserir>"),
     NAO_ENCONTRADO_RESPOSTA("<ok>S</ok>"), NAO_ENCONTRADOS, "4|A|1|Avaria & perda;4|B|1234567|Avaria"},
    {"SCE", InventarioAjustes,
     NAO_ENCONTRADO("<id_inventario>4</id_inventario><serie_lote>B</serie_lote><id_lote>1234567</id_lote>"
                    "<justificativa>Outra</justificativa><inserir>-1</inserir>"),
     NAO_ENCONTRADO_RESPOSTA("<mensagem_rejeicao>Lote B1234567 já Consta nos Ítens Realmente Não Encontrados.</mensagem_rejeicao>"),
     NAO_ENCONTRADOS, "4|B|1234567|Avaria"},
    {"SCE", InventarioAjustes,
     NAO_ENCONTRADO("<id_inventario>4</id_inventario><serie_lote>A</serie_lote><id_lote>000002</id_lote>"
                    "<justificativa>Lido</justificativa><inserir>-1</inserir>"),
     NAO_ENCONTRADO_RESPOSTA("<mensagem_rejeicao>Lote A000002 não Consta nos Lotes Ainda Não Encontrados.</mensagem_rejeicao>")},
    {"SCE", InventarioAjustes,
     NAO_ENCONTRADO("<id_inventario>4</id_inventario><serie_lote>A</serie_lote><id_lote>000004</id_lote>"
                    "<justificativa>Sucata</justificativa><inserir>-1</inserir>"),
     NAO_ENCONTRADO_RESPOSTA("<mensagem_rejeicao>Lote A000004 não Consta nos Lotes Ainda Não Encontrados.</mensagem_rejeicao>")},
    {"SCE", InventarioAjustes,
     NAO_ENCONTRADO("<id_inventario>4</id_inventario><serie_lote>A</serie_lote><id_lote>000009</id_lote>"
                    "<justificativa>Improdutivo</justificativa><inserir>-1</inserir>"),
     NAO_ENCONTRADO_RESPOSTA("<mensagem_rejeicao>Lote A000009 não Consta nos Lotes Ainda Não Encontrados.</mensagem_rejeicao>")},
    {"SCE", InventarioAjustes,
     NAO_ENCONTRADO("<id_inventario>6</id_inventario><serie_lote>A</serie_lote><id_lote>000001</id_lote>"
                    "<justificativa>Fechado</justificativa><inserir>-1</inserir>"),
     NAO_ENCONTRADO_RESPOSTA("<mensagem_rejeicao>Não Há Nenhum Inventário em Andamento Nesta Unidade!!!</mensagem_rejeicao>"),
     "SELECT COUNT(*) FROM CE_Inventario_Item_Nao_Encontrado", "1"},
    {"SCE", InventarioAjustes,
     NAO_ENCONTRADO("<id_inventario>4</id_inventario><serie_lote>A</serie_lote><id_lote>000001</id_lote>"
                    "<justificativa>   </justificativa><inserir>-1</inserir>"),
     NAO_ENCONTRADO_RESPOSTA("<mensagem_rejeicao>Valor inválido em \"justificativa\": \"\".</mensagem_rejeicao>")},
    {"SCE", InventarioAjustes,
     NAO_ENCONTRADO("<id_inventario>4</id_inventario><serie_lote>B</serie_lote><id_lote>1234567</id_lote><inserir>0</inserir>"),
     NAO_ENCONTRADO_RESPOSTA("<ok>S</ok>"), "SELECT COUNT(*) FROM CE_Inventario_Item_Nao_Encontrado", "0"},
    // Lots found by hand: a scrap lot not read is stored as a reading; a lot read or confirmed
    // missing is refused, and so is a text without the manual prefix or a quantity that is not
    // a Brazilian number; removing deletes the manual readings only.
    {"SCE", InventarioAjustes,
     MANUAL("<id_inventario>4</id_inventario><serie_lote>A</serie_lote><id_lote>000004</id_lote><quantidade>0,8</quantidade>"
            "<id_entidade>5</id_entidade><justificativa>Inclusão Manual - no pátio</justificativa><inserir>-1</inserir>"),
     MANUAL_RESPOSTA("<ok>S</ok>"), LEITURAS,
     "A|2|3|A000002|1;A|2|3|Inclusão Manual - atrás da prensa|1;A|4|0.8|Inclusão Manual - no pátio|5"},
    {"SCE", InventarioAjustes,
     MANUAL("<id_inventario>4</id_inventario><serie_lote>B</serie_lote><id_lote>1234567</id_lote><quantidade>1</quantidade>"
            "<id_entidade>5</id_entidade><justificativa>Inclusão Manual - achado</justificativa><inserir>-1</inserir>"),
     MANUAL_RESPOSTA("<mensagem_rejeicao>Lote B1234567 não Consta nos Lotes Ainda Não Encontrados.</mensagem_rejeicao>")},
    {"SCE", InventarioAjustes,
     MANUAL("<id_inventario>4</id_inventario><serie_lote>A</serie_lote><id_lote>000001</id_lote><quantidade>2,5</quantidade>"
            "<id_entidade>5</id_entidade><justificativa>achado</justificativa><inserir>-1</inserir>"),
     MANUAL_RESPOSTA("<mensagem_rejeicao>Valor inválido em \"justificativa\": \"achado\".</mensagem_rejeicao>")},
    {"SCE", InventarioAjustes,
     MANUAL("<id_inventario>4</id_inventario><serie_lote>A</serie_lote><id_lote>000001</id_lote><quantidade>2.5</quantidade>"
            "<id_entidade>5</id_entidade><justificativa>Inclusão Manual - achado</justificativa><inserir>-1</inserir>"),
     MANUAL_RESPOSTA("<mensagem_rejeicao>Valor inválido em \"quantidade\": \"2.5\".</mensagem_rejeicao>")},
    {"SCE", InventarioAjustes,
     MANUAL("<id_inventario>4</id_inventario><serie_lote>A</serie_lote><id_lote>000002</id_lote><inserir>0</inserir>"),
     MANUAL_RESPOSTA("<ok>S</ok>"), LEITURAS, "A|2|3|A000002|1"},
    // Surplus with hand-written labels: recorded once per label; removed without "inserir".
    {"SCE", InventarioAjustes,
     SOBRAS("<id_inventario>4</id_inventario><numero_etiqueta_manual>22</numero_etiqueta_manual><numero_do_lote>A000123</numero_do_lote>"
            "<descricao_do_lote>BOBINA</descricao_do_lote><quantidade_encontrada>12,5</quantidade_encontrada>"
            "<id_resp_lancamento>5</id_resp_lancamento><localizacao_atual>RUA A</localizacao_atual><observacao>Sem etiqueta</observacao>"
            "<inserir>-1</inserir>"),
     SOBRAS("<ok>S</ok>"), SOBRAS_LISTA, "4|21|A003650|~|8.4|~|~|~;4|22|A000123|BOBINA|12.5|RUA A|Sem etiqueta|5"},
    {"SCE", InventarioAjustes,
     SOBRAS("<id_inventario>4</id_inventario><numero_etiqueta_manual>21</numero_etiqueta_manual><numero_do_lote>A000123</numero_do_lote>"
            "<descricao_do_lote>BOBINA</descricao_do_lote><quantidade_encontrada>1</quantidade_encontrada>"
            "<id_resp_lancamento>5</id_resp_lancamento><inserir>-1</inserir>"),
     SOBRAS("<mensagem_rejeicao>Etiqueta Já Lançada Neste Inventário</mensagem_rejeicao>")},
    {"SCE", InventarioAjustes,
     SOBRAS("<id_inventario>4</id_inventario><numero_etiqueta_manual>23</numero_etiqueta_manual><numero_do_lote>A000123</numero_do_lote>"
            "<descricao_do_lote>BOBINA</descricao_do_lote><quantidade_encontrada>doze</quantidade_encontrada>"
            "<id_resp_lancamento>5</id_resp_lancamento><inserir>-1</inserir>"),
     SOBRAS("<mensagem_rejeicao>Valor inválido em \"quantidade_encontrada\": \"doze\".</mensagem_rejeicao>"),
     "SELECT COUNT(*) FROM CE_Inventario_Sobras_Manuais", "1"},
    {"SCE", InventarioAjustes,
     SOBRAS("<id_inventario>6</id_inventario><numero_etiqueta_manual>23</numero_etiqueta_manual><numero_do_lote>A000123</numero_do_lote>"
            "<descricao_do_lote>BOBINA</descricao_do_lote><quantidade_encontrada>1</quantidade_encontrada>"
            "<id_resp_lancamento>5</id_resp_lancamento><inserir>-1</inserir>"),
     SOBRAS("<mensagem_rejeicao>Não Há Nenhum Inventário em Andamento Nesta Unidade!!!</mensagem_rejeicao>")},
    {"SCE", InventarioAjustes, SOBRAS("<id_inventario>4</id_inventario><numero_etiqueta_manual>21</numero_etiqueta_manual>"),
     SOBRAS("<ok>S</ok>"), "SELECT COUNT(*) FROM CE_Inventario_Sobras_Manuais", "0"},
    // ---- SCE: collector inventories
    // Each readable record not yet interpreted becomes a reading and is marked; the unreadable
    // one stays as it was; both are counted.
    {"SCE", InventarioPalm, PALM_PEDIDO("2", "1"),
     "<interpretar_inventario_palm><registros_interpretados>2</registros_interpretados><registros_ignorados>1</registros_ignorados>"
     "</interpretar_inventario_palm>",
     PALM_LEITURAS, "2|A|1|2.5|A000001;2,5;2|B|1234567|1.125|b1234567 ; 1,125"},
    {"SCE", InventarioPalm, PALM_PEDIDO("2", "1"),
     "<interpretar_inventario_palm><registros_interpretados>2</registros_interpretados><registros_ignorados>1</registros_ignorados>"
     "</interpretar_inventario_palm>",
     PALM_CAPTURAS, "2|1|S;2|2|N;2|3|S;2|4|S;5|1|N"},
    // An inventory of another company or a malformed id: refused, nothing read.
    {"SCE", InventarioPalm, PALM_PEDIDO("5", "1"),
     "<interpretar_inventario_palm><mensagem_rejeicao>Inventário 5 não cadastrado nesta empresa.</mensagem_rejeicao>"
     "</interpretar_inventario_palm>",
     PALM_CAPTURAS, "2|1|N;2|2|N;2|3|N;2|4|S;5|1|N"},
    {"SCE", InventarioPalm, PALM_PEDIDO("dois", "1"),
     "<interpretar_inventario_palm><mensagem_rejeicao>Valor inválido em \"id_inventario\": \"dois\".</mensagem_rejeicao>"
     "</interpretar_inventario_palm>",
     "SELECT COUNT(*) FROM CE_Inventario_Item", "0"},
    // The comparison by group and type: lots of type 12 with a balance or read (A000004, read
    // without a balance, with stock 0); A000003 of type 13 is left out.
    {"SCE", InventarioComparacao,
     COMPARAR("<id_inventario>2</id_inventario><id_grupo_produto>1</id_grupo_produto><id_tipo_produto>12</id_tipo_produto>"
              "<id_empresa>1</id_empresa>"),
     COMPARAR(LOTE_COMPARADO("1", "A000001 - ZINCADO", "3,5", "3") LOTE_COMPARADO("2", "A000002 - BOBINA &amp; CIA", "4,125", "0")
                  LOTE_COMPARADO("4", "A000004 - TIRA", "0", "1,5"))},
    // By location: the balances there; a lot read belongs to it by a balance row there.
    {"SCE", InventarioComparacao,
     COMPARAR("<id_inventario>2</id_inventario><id_localizacao>3</id_localizacao><id_empresa>1</id_empresa>"),
     COMPARAR(LOTE_COMPARADO("1", "A000001 - ZINCADO", "2,5", "3") LOTE_COMPARADO("2", "A000002 - BOBINA &amp; CIA", "4,125", "0")
                  LOTE_COMPARADO("3", "A000003 - CHAPA", "7", "0") LOTE_COMPARADO("4", "A000004 - TIRA", "0", "1,5"))},
    {"SCE", InventarioComparacao,
     COMPARAR("<id_inventario>2</id_inventario><id_localizacao>4</id_localizacao><id_empresa>1</id_empresa>"),
     COMPARAR(LOTE_COMPARADO("1", "A000001 - ZINCADO", "1", "3"))},
    // Nothing in the scope: an empty list; another company's inventory: refused.
    {"SCE", InventarioComparacao,
     COMPARAR("<id_inventario>2</id_inventario><id_grupo_produto>1</id_grupo_produto><id_tipo_produto>99</id_tipo_produto>"
              "<id_empresa>1</id_empresa>"),
     "<comparar_estoque_atual_com_inventario/>"},
    {"SCE", InventarioComparacao, COMPARAR("<id_inventario>5</id_inventario><id_localizacao>3</id_localizacao><id_empresa>1</id_empresa>"),
     COMPARAR("<mensagem_rejeicao>Inventário 5 não cadastrado nesta empresa.</mensagem_rejeicao>")},
    // ---- SCE: lots of the initial receipt
    {"SCE", ReceiptLots,
     VX_INSERIR_LOTE("<quantidade_lote>1,5</quantidade_lote>") "<id_proprietario_do_lote>100</id_proprietario_do_lote>"
     "<volume_da_usina_mat_terceiros></volume_da_usina_mat_terceiros>" VX_FIM_INSERIR_LOTE,
     "",
     "SELECT L.Serie_Lote, L.ID_Lote, L.ID_Produto, L.ID_Produto_Inicial, L.ID_Qualid_Material, L.Quantidade_Lote, L.Certif_Qualid_Acompanha, "
     "L.Serie_NF_Recebimento, L.Nota_Fiscal_Recebimento, L.Data_Emissao_NF_Recebimento, L.ID_PT_Entrada_Saida, L.ID_Pedido_Compra, "
     "L.Proprietario_Lote, L.Cod_Tipo_Revestimento, CASE WHEN L.Data_Entrada_Lote IS NULL THEN 'N' ELSE 'S' END, "
     "S.ID_Almoxarifado, S.ID_Terceiro, S.Saldo_Atual_Lote, M.ID_Almoxarifado, M.Qtde_Movto_Lote, M.Num_Doc_Movto_Lote "
     "FROM CE_Lote L, CE_Lote_Saldo S, CE_Movimento_Lote M WHERE L.ID_Lote = 9 AND S.ID_Empresa = L.ID_Empresa "
     "AND S.Serie_Lote = L.Serie_Lote AND S.ID_Lote = L.ID_Lote AND M.ID_Empresa = L.ID_Empresa AND M.Serie_Lote = L.Serie_Lote "
     "AND M.ID_Lote = L.ID_Lote",
     "A|9|4|4|5|1.5|N|1|56|2016-01-05 00:00:00|3|~|100|~|S|1|100|1.5|1|1.5|56"},
    // Another owner's material goes to warehouse 10, under its owner.
    {"SCE", ReceiptLots,
     VX_INSERIR_LOTE("<quantidade_lote>3</quantidade_lote>") "<id_tipo_protetivo>2</id_tipo_protetivo><id_proprietario_do_lote>9</id_proprietario_do_lote>"
     "<volume_da_usina_mat_terceiros>V-9</volume_da_usina_mat_terceiros><id_pedido_compra>900</id_pedido_compra>"
     "<id_pedido_compra_item>2</id_pedido_compra_item>" VX_FIM_INSERIR_LOTE,
     "",
     "SELECT L.ID_Lote, L.ID_Tipo_Protetivo, L.Volume_da_Usina_Mat_Terceiros, L.ID_Pedido_Compra, L.ID_Pedido_Compra_Item, "
     "S.ID_Almoxarifado, S.ID_Terceiro FROM CE_Lote L, CE_Lote_Saldo S WHERE L.ID_Lote = 9 AND S.Serie_Lote = L.Serie_Lote "
     "AND S.ID_Lote = L.ID_Lote",
     "9|2|V-9|900|2|10|9"},
    // A line booked onto an existing lot writes the invoice onto it and creates nothing.
    {"SCE", ReceiptLots,
     VX_INSERIR_LOTE("<quantidade_lote>5</quantidade_lote>") "<id_proprietario_do_lote>100</id_proprietario_do_lote>"
     "<volume_da_usina_mat_terceiros></volume_da_usina_mat_terceiros><serie_lote>A</serie_lote><id_lote>8</id_lote>"
     "<id_pedido_compra>900</id_pedido_compra><id_pedido_compra_item>1</id_pedido_compra_item>" VX_FIM_INSERIR_LOTE,
     "",
     "SELECT ID_Lote, Nota_Fiscal_Recebimento, ID_Pedido_Compra, Numero_Lote_Fornecedor, (SELECT COUNT(*) FROM CE_Lote) FROM CE_Lote "
     "WHERE Serie_Lote = 'A' AND ID_Lote = 8",
     "8|56|900|U-1|3"},
    {"SCE", ReceiptLots,
     VX_INSERIR_LOTE("<quantidade_lote>5</quantidade_lote>") "<id_proprietario_do_lote>100</id_proprietario_do_lote>"
     "<serie_lote>A</serie_lote><id_lote>99</id_lote>" VX_FIM_INSERIR_LOTE,
     "<inserir_nota_fiscal_ce_lote><mensagem_rejeicao>Lote A000099 não encontrado.</mensagem_rejeicao></inserir_nota_fiscal_ce_lote>"},
    {"SCE", ReceiptLots,
     VX_INSERIR_LOTE("<quantidade_lote>0</quantidade_lote>") "<id_proprietario_do_lote>100</id_proprietario_do_lote>" VX_FIM_INSERIR_LOTE,
     "<inserir_nota_fiscal_ce_lote><mensagem_rejeicao>A quantidade do lote deve ser maior que zero.</mensagem_rejeicao></inserir_nota_fiscal_ce_lote>",
     "SELECT COUNT(*) FROM CE_Lote", "3"},
    {"SCE", ReceiptLots,
     VX_INSERIR_LOTE("<quantidade_lote>um</quantidade_lote>") "<id_proprietario_do_lote>100</id_proprietario_do_lote>" VX_FIM_INSERIR_LOTE,
     "<inserir_nota_fiscal_ce_lote><mensagem_rejeicao>Valor inválido em \"quantidade_lote\": \"um\".</mensagem_rejeicao></inserir_nota_fiscal_ce_lote>"},
    {"SCE", "INSERT INTO PG_Entrada_Saida (ID_Entrada_Saida, ID_Empresa) VALUES (11, 1);",
     VX_INSERIR_LOTE("<quantidade_lote>1</quantidade_lote>") "<id_proprietario_do_lote>100</id_proprietario_do_lote>" VX_FIM_INSERIR_LOTE,
     "<inserir_nota_fiscal_ce_lote><mensagem_rejeicao>Produto 4 não cadastrado.</mensagem_rejeicao></inserir_nota_fiscal_ce_lote>"},
    {"SCE", "INSERT INTO CE_Produto (ID_Produto) VALUES (4);",
     VX_INSERIR_LOTE("<quantidade_lote>1</quantidade_lote>") "<id_proprietario_do_lote>100</id_proprietario_do_lote>" VX_FIM_INSERIR_LOTE,
     "<inserir_nota_fiscal_ce_lote><mensagem_rejeicao>Operação de entrada 11 não cadastrada.</mensagem_rejeicao></inserir_nota_fiscal_ce_lote>"},
    // No series in force today: nothing is created.
    {"SCE", "INSERT INTO CE_Produto (ID_Produto) VALUES (4); INSERT INTO PG_Entrada_Saida (ID_Entrada_Saida, ID_Empresa) VALUES (11, 1);"
            "INSERT INTO CE_Lote_Serie (ID_Empresa, Serie_Lote, Data_Inicio_Util_Serie, Data_Final_Util_Serie) VALUES"
            " (1, 'Z', '2010-01-01 00:00:00', '2011-12-31 23:59:59'), (2, 'A', NULL, NULL);",
     VX_INSERIR_LOTE("<quantidade_lote>1</quantidade_lote>") "<id_proprietario_do_lote>100</id_proprietario_do_lote>" VX_FIM_INSERIR_LOTE,
     "<inserir_nota_fiscal_ce_lote><mensagem_rejeicao>Não existe Série de Lote em vigor para a empresa.</mensagem_rejeicao></inserir_nota_fiscal_ce_lote>",
     "SELECT COUNT(*) FROM CE_Lote", "0"},
    // Changing an unmoved lot: the lot, its balance (another owner: warehouse 10) and its entry.
    {"SCE", ReceiptLots, VX_ALTERAR_LOTE("<serie_lote>A</serie_lote><id_lote>7</id_lote>", "3,25"),
     "<alterar_item_ce_lote><ok>S</ok></alterar_item_ce_lote>",
     "SELECT L.Quantidade_Lote, L.Numero_Lote_Fornecedor, L.Certif_Qualid_Acompanha, L.Espessura_Lote, L.ID_Pedido_Compra, L.Proprietario_Lote, "
     "L.Volume_da_Usina_Mat_Terceiros, S.ID_Almoxarifado, S.ID_Terceiro, S.Saldo_Atual_Lote, M.Qtde_Movto_Lote FROM CE_Lote L, CE_Lote_Saldo S, "
     "CE_Movimento_Lote M WHERE L.ID_Lote = 7 AND S.ID_Lote = 7 AND M.ID_Lote = 7",
     "3.25|U-2|S|2.5|~|9|V-1|10|9|3.25|3.25"},
    {"SCE", ReceiptLots, VX_ALTERAR_LOTE("<serie_lote>A</serie_lote><id_lote>8</id_lote>", "3"),
     "<alterar_item_ce_lote><mensagem_rejeicao>O Lote A000008 já foi movimentado e não pode ser alterado.</mensagem_rejeicao></alterar_item_ce_lote>",
     "SELECT Quantidade_Lote FROM CE_Lote WHERE ID_Lote = 8", "2"},
    {"SCE", ReceiptLots, VX_ALTERAR_LOTE("<serie_lote>A</serie_lote><id_lote>7</id_lote>", "0"),
     "<alterar_item_ce_lote><mensagem_rejeicao>A quantidade do lote deve ser maior que zero.</mensagem_rejeicao></alterar_item_ce_lote>"},
    {"SCE", ReceiptLots, VX_ALTERAR_LOTE("<serie_lote>AB</serie_lote><id_lote>7</id_lote>", "1"),
     "<alterar_item_ce_lote><mensagem_rejeicao>Valor inválido em \"serie_lote\": \"AB\".</mensagem_rejeicao></alterar_item_ce_lote>"},
    // Deleting: only a lot moved by nothing but its entry, with its balance and movements.
    {"SCE", ReceiptLots, VX_EXCLUIR_LOTE("excluir_nota_fiscal_ce_lote", "<serie_lote>A</serie_lote><id_lote>7</id_lote>"),
     "<excluir_nota_fiscal_ce_lote><ok>S</ok></excluir_nota_fiscal_ce_lote>",
     "SELECT (SELECT COUNT(*) FROM CE_Lote WHERE ID_Lote = 7), (SELECT COUNT(*) FROM CE_Lote_Saldo WHERE ID_Lote = 7), "
     "(SELECT COUNT(*) FROM CE_Movimento_Lote WHERE ID_Lote = 7), (SELECT COUNT(*) FROM CE_Lote)", "0|0|0|2"},
    {"SCE", ReceiptLots, VX_EXCLUIR_LOTE("excluir_nota_fiscal_ce_lote", "<serie_lote>A</serie_lote><id_lote>8</id_lote>"),
     "<excluir_nota_fiscal_ce_lote><mensagem_rejeicao>O Lote A000008 já foi movimentado e não pode ser excluído.</mensagem_rejeicao></excluir_nota_fiscal_ce_lote>",
     "SELECT COUNT(*) FROM CE_Movimento_Lote WHERE ID_Lote = 8", "2"},
    {"SCE", ReceiptLots, VX_EXCLUIR_LOTE("excluir_nota_fiscal_ce_lote", "<serie_lote>C</serie_lote><id_lote>1234567</id_lote>"),
     "<excluir_nota_fiscal_ce_lote><mensagem_rejeicao>Lote C1234567 não encontrado.</mensagem_rejeicao></excluir_nota_fiscal_ce_lote>"},
    // Taking the invoice off a booked lot.
    {"SCE", ReceiptLots,
     VX_EXCLUIR_LOTE("update_ce_lote_recebimento_inicial",
                     "<serie_lote>B</serie_lote><id_lote>3</id_lote><id_fornecedor>7</id_fornecedor><serie_nf_recebimento>1</serie_nf_recebimento>"
                     "<nota_fiscal_recebimento>55</nota_fiscal_recebimento><data_emissao_nf_recebimento>05/01/2016</data_emissao_nf_recebimento>"
                     "<id_operacao_entrada>16</id_operacao_entrada><id_pedido_compra>900</id_pedido_compra><id_pedido_compra_item>1</id_pedido_compra_item>"
                     "<excluir_do_recebimento>S</excluir_do_recebimento>"),
     "<update_ce_lote_recebimento_inicial><ok>S</ok></update_ce_lote_recebimento_inicial>",
     "SELECT ID_Lote, Serie_NF_Recebimento, Nota_Fiscal_Recebimento, ID_PT_Entrada_Saida, ID_Pedido_Compra, ID_Pedido_Compra_Item, Quantidade_Lote "
     "FROM CE_Lote WHERE Serie_Lote = 'B'",
     "3|~|~|~|~|~|5"},
    {"SCE", ReceiptLots,
     VX_EXCLUIR_LOTE("update_ce_lote_recebimento_inicial",
                     "<serie_lote>B</serie_lote><id_lote>3</id_lote><id_fornecedor>8</id_fornecedor><nota_fiscal_recebimento>55</nota_fiscal_recebimento>"
                     "<excluir_do_recebimento>S</excluir_do_recebimento>"),
     "<update_ce_lote_recebimento_inicial><mensagem_rejeicao>O Lote B000003 não pertence a este Recebimento.</mensagem_rejeicao></update_ce_lote_recebimento_inicial>",
     "SELECT Nota_Fiscal_Recebimento FROM CE_Lote WHERE Serie_Lote = 'B'", "55"},
    {"SCE", ReceiptLots,
     VX_EXCLUIR_LOTE("update_ce_lote_recebimento_inicial",
                     "<serie_lote>B</serie_lote><id_lote>3</id_lote><id_fornecedor>7</id_fornecedor><nota_fiscal_recebimento>55</nota_fiscal_recebimento>"
                     "<excluir_do_recebimento>N</excluir_do_recebimento>"),
     "<update_ce_lote_recebimento_inicial><mensagem_rejeicao>Valor inválido em \"excluir_do_recebimento\": \"N\".</mensagem_rejeicao></update_ce_lote_recebimento_inicial>"},
    // The person told about material received without certificate: company 1 names user 4,
    // company 2 a user who does not exist, company 3 nobody, company 4 has no parameters.
    {"SCE", RespMatSemCertificado, "<retornar_resp_mat_sem_certificado><id_empresa>1</id_empresa></retornar_resp_mat_sem_certificado>",
     "<retornar_resp_mat_sem_certificado><login_entidade>carla</login_entidade></retornar_resp_mat_sem_certificado>"},
    {"SCE", RespMatSemCertificado, "<retornar_resp_mat_sem_certificado><id_empresa>2</id_empresa></retornar_resp_mat_sem_certificado>", ""},
    {"SCE", RespMatSemCertificado, "<retornar_resp_mat_sem_certificado><id_empresa>3</id_empresa></retornar_resp_mat_sem_certificado>", ""},
    {"SCE", RespMatSemCertificado, "<retornar_resp_mat_sem_certificado><id_empresa>4</id_empresa></retornar_resp_mat_sem_certificado>", ""},
    {"SCE", RespMatSemCertificado, "<retornar_resp_mat_sem_certificado><id_empresa>x</id_empresa></retornar_resp_mat_sem_certificado>",
     "<retornar_resp_mat_sem_certificado><mensagem_rejeicao>Valor inválido em \"id_empresa\": \"x\".</mensagem_rejeicao></retornar_resp_mat_sem_certificado>"},
    // ---- Lot reservations
    {"SCE", VX_RESERVAS, VX_DESATIVAR_RESERVA("7", "3"), "<desativar_reserva_lote_representante><ok>S</ok></desativar_reserva_lote_representante>",
     VX_RESERVAS_DESATIVADAS, "7|N|3;9|N|1"},
    {"SCE", VX_RESERVAS, VX_DESATIVAR_RESERVA("7", "4"), "<desativar_reserva_lote_representante><ok>S</ok></desativar_reserva_lote_representante>",
     VX_RESERVAS_DESATIVADAS, "7|N|4;9|N|1"},
    {"SCE", VX_RESERVAS, VX_DESATIVAR_RESERVA("8", "10"), "<desativar_reserva_lote_representante><ok>S</ok></desativar_reserva_lote_representante>",
     VX_RESERVAS_DESATIVADAS, "8|N|10;9|N|1"},
    {"SCE", VX_RESERVAS, VX_DESATIVAR_RESERVA("9", "3"), VX_RESERVA_RECUSADA("A Reserva deste Lote já se encontra Desativada!"),
     VX_RESERVAS_DESATIVADAS, "9|N|1"},
    {"SCE", VX_RESERVAS, VX_DESATIVAR_RESERVA("99", "3"), VX_RESERVA_RECUSADA("Reserva 99 não encontrada nesta empresa.")},
    {"SCE", VX_RESERVAS, VX_DESATIVAR_RESERVA("7", "6"), VX_RESERVA_RECUSADA("Você não tem permissão para desativar esta reserva!"),
     VX_RESERVAS_DESATIVADAS, "9|N|1"},
    {"SCE", VX_RESERVAS, VX_DESATIVAR_RESERVA("8", "4"), VX_RESERVA_RECUSADA("Você não tem permissão para desativar esta reserva!"),
     VX_RESERVAS_DESATIVADAS, "9|N|1"},
    {"SCE", VX_RESERVAS, VX_DESATIVAR_RESERVA("7", "11"), VX_RESERVA_RECUSADA("Você não tem permissão para desativar esta reserva!"),
     VX_RESERVAS_DESATIVADAS, "9|N|1"},
    {"SCE", VX_RESERVAS, VX_DESATIVAR_RESERVA("8", "3"), VX_RESERVA_RECUSADA("Usuário sem permissão para Desativar esta Reserva!"),
     VX_RESERVAS_DESATIVADAS, "9|N|1"},
    {"SCE", VX_RESERVAS, VX_DESATIVAR_RESERVA("sete", "3"), VX_RESERVA_RECUSADA("Valor inválido em \"id_lote_reserva\": \"sete\".")},
    // ---- SCE: warehouse transfer requests
    // The balance row moves whole (location included) to an empty destination; the exit and
    // the entry are recorded under the request's number; the request is concluded.
    {"SCE", TransfAlmox, VX_FINALIZAR_TRANSF("4"),
     "<finalizar_solicitacao_transf_almoxarifado><ok>S</ok></finalizar_solicitacao_transf_almoxarifado>",
     "SELECT ID_Almoxarifado, ID_Localizacao, Saldo_Atual_Lote FROM CE_Lote_Saldo WHERE ID_Lote = 10", "8|12|5.25"},
    {"SCE", TransfAlmox, VX_FINALIZAR_TRANSF("4"),
     "<finalizar_solicitacao_transf_almoxarifado><ok>S</ok></finalizar_solicitacao_transf_almoxarifado>",
     "SELECT Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Qtde_Movto_Lote, Num_Doc_Movto_Lote, "
     "CASE WHEN Data_Movto_Lote IS NULL THEN 'N' ELSE 'S' END FROM CE_Movimento_Lote ORDER BY ID_Movimento_Lote",
     "A|10|3|7|-5.25|4|S;A|10|8|7|5.25|4|S"},
    {"SCE", TransfAlmox, VX_FINALIZAR_TRANSF("4"),
     "<finalizar_solicitacao_transf_almoxarifado><ok>S</ok></finalizar_solicitacao_transf_almoxarifado>",
     "SELECT ID_Solicitacao_Transf_Almox, ID_Status_Solic_Transf_Almox FROM CE_Solicitacao_Transf_Almoxarifado ORDER BY 1",
     "4|2;5|1;6|2;7|1;8|1;9|1"},
    // A balance already in the destination takes the quantity, and so does a length already there.
    {"SCE", TransfAlmox, VX_FINALIZAR_TRANSF("5"),
     "<finalizar_solicitacao_transf_almoxarifado><ok>S</ok></finalizar_solicitacao_transf_almoxarifado>",
     "SELECT ID_Almoxarifado, Saldo_Atual_Lote FROM CE_Lote_Saldo WHERE ID_Lote = 11", "4|3.5"},
    {"SCE", TransfAlmox, VX_FINALIZAR_TRANSF("5"),
     "<finalizar_solicitacao_transf_almoxarifado><ok>S</ok></finalizar_solicitacao_transf_almoxarifado>",
     "SELECT ID_Almoxarifado, Lote_Comprimento, Saldo_Atual_Lote_Compr, Valor_Atual_Lote_Compr FROM CE_Lote_Comprimento "
     "ORDER BY Lote_Comprimento", "4|2500|0.8|~;4|3000|2.7|15.5"},
    // Refused, nothing changed: concluded, unknown, balance changed, reserved, another class, malformed.
    {"SCE", TransfAlmox, VX_FINALIZAR_TRANSF("6"),
     VX_FINALIZAR_TRANSF_RECUSA("A Solicitação de Transferência 6 já foi concluída."), VX_TRANSF_ESTADO "6", "6|2|0|0"},
    {"SCE", TransfAlmox, VX_FINALIZAR_TRANSF("99"),
     VX_FINALIZAR_TRANSF_RECUSA("Solicitação de Transferência 99 não cadastrada nesta empresa."), "SELECT COUNT(*) FROM CE_Movimento_Lote", "0"},
    {"SCE", TransfAlmox, VX_FINALIZAR_TRANSF("7"),
     VX_FINALIZAR_TRANSF_RECUSA("O Saldo do Lote A000013 no Almoxarifado de Origem não é mais o da Solicitação de Transferência 7."),
     VX_TRANSF_ESTADO "7", "7|1|0|1"},
    {"SCE", TransfAlmox, VX_FINALIZAR_TRANSF("8"),
     VX_FINALIZAR_TRANSF_RECUSA("O Lote A000014 possui Reservas e não pode ser transferido."), VX_TRANSF_ESTADO "8", "8|1|0|1"},
    {"SCE", TransfAlmox, VX_FINALIZAR_TRANSF("9"),
     VX_FINALIZAR_TRANSF_RECUSA("Transferência do Almoxarifado 3 para o Almoxarifado 1 não permitida."), VX_TRANSF_ESTADO "9", "9|1|0|1"},
    {"SCE", TransfAlmox, VX_FINALIZAR_TRANSF("4 or 1=1"),
     VX_FINALIZAR_TRANSF_RECUSA("Valor inválido em \"id_solicitacao_transf_almox\": \"4 or 1=1\"."), VX_TRANSF_ESTADO "4", "4|1|0|1"},

    // ---- SCE: special lots and packaging requests
    // A third party's lot gives a new lot of the company in the series in force, next number.
    {"SCE", LotesEspeciais, VX_LOTE_ESPECIAL("A", "123", "12,5"),
     "<criacao_lotes_especiais><lote_criado>A000124</lote_criado></criacao_lotes_especiais>",
     "SELECT ID_Produto, ID_Qualid_Material, Espessura_Lote, Largura_Lote, Comprimento_Lote, Descricao_Lote, Descr_Compl_Lote, "
     "Custo_Unitario_Aquisicao, Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote, Proprietario_Lote, "
     "CASE WHEN Data_Entrada_Lote IS NULL THEN 'N' ELSE 'S' END FROM CE_Lote WHERE ID_Lote = 124",
     "5|2|1.5|1200|3000|CHAPA & CIA|OLEADA|12.5|A|123|7|S"},
    // Unknown, the company's own (by its record or by its CNPJ), a cost of 0 or malformed: refused.
    {"SCE", LotesEspeciais, VX_LOTE_ESPECIAL("A", "99", "12,5"),
     VX_LOTE_ESPECIAL_RECUSA("Lote de Origem A000099 não cadastrado nesta empresa."), VX_LOTE_ESPECIAL_LOTES, "3"},
    {"SCE", LotesEspeciais, VX_LOTE_ESPECIAL("A", "10", "12,5"),
     VX_LOTE_ESPECIAL_RECUSA("Não é possível selecionar um Lote de Origem que pertença a empresa atual"), VX_LOTE_ESPECIAL_LOTES, "3"},
    {"SCE", LotesEspeciais, VX_LOTE_ESPECIAL("A", "11", "12,5"),
     VX_LOTE_ESPECIAL_RECUSA("Não é possível selecionar um Lote de Origem que pertença a empresa atual"), VX_LOTE_ESPECIAL_LOTES, "3"},
    {"SCE", LotesEspeciais, VX_LOTE_ESPECIAL("A", "123", "0"),
     VX_LOTE_ESPECIAL_RECUSA("Obrigatório informar o Custo Unitário de Aquisição"), VX_LOTE_ESPECIAL_LOTES, "3"},
    {"SCE", LotesEspeciais, VX_LOTE_ESPECIAL("A", "123", "1,2,3"),
     VX_LOTE_ESPECIAL_RECUSA("Valor inválido em \"custo_unitario_aquisicao\": \"1,2,3\"."), VX_LOTE_ESPECIAL_LOTES, "3"},
    // A packaging raw-material lot without balance and its finalised entry request to the superior.
    {"SCE", LotesEspeciais, VX_EMBALAGEM("60", "3", "2,5", "4,25"),
     "<inserir_embalagem_de_materia_prima><serie_lote>A</serie_lote><id_lote>124</id_lote></inserir_embalagem_de_materia_prima>",
     "SELECT L.ID_Produto, L.ID_Qualid_Material, L.Descricao_Lote, L.Quantidade_Lote, L.ID_Resp_Entrada_Lote, L.Proprietario_Lote, "
     "L.Custo_Unitario_Aquisicao, (SELECT COUNT(*) FROM CE_Lote_Saldo) FROM CE_Lote L WHERE L.ID_Lote = 124",
     "60|3|PALETE DE MADEIRA|2.5|3|7|4.25|0"},
    {"SCE", LotesEspeciais, VX_EMBALAGEM("60", "3", "2,5", "4,25"),
     "<inserir_embalagem_de_materia_prima><serie_lote>A</serie_lote><id_lote>124</id_lote></inserir_embalagem_de_materia_prima>",
     VX_SOLICITACOES, "1|3|5|2|A|124|1|7|36|2.5|4.25|~|S"},
    // A product of another subgroup or company, no superior, or no price: refused, nothing written.
    {"SCE", LotesEspeciais, VX_EMBALAGEM("61", "3", "2,5", "4,25"),
     VX_EMBALAGEM_RECUSA("O Produto 61 não é um material de embalagem permitido nesta operação."), VX_LOTE_ESPECIAL_LOTES, "3"},
    {"SCE", LotesEspeciais, VX_EMBALAGEM("62", "3", "2,5", "4,25"),
     VX_EMBALAGEM_RECUSA("Produto 62 não cadastrado nesta empresa."), VX_LOTE_ESPECIAL_LOTES, "3"},
    {"SCE", LotesEspeciais, VX_EMBALAGEM("60", "4", "2,5", "4,25"),
     VX_EMBALAGEM_RECUSA("Não existe superior direto cadastrado para o responsável 4."), VX_SOLICITACOES, ""},
    {"SCE", LotesEspeciais, VX_EMBALAGEM("60", "3", "2,5", "0"),
     VX_EMBALAGEM_RECUSA("O preço unitário deve ser maior que zero."), VX_LOTE_ESPECIAL_LOTES, "3"},
    // The packaging write-off: a finalised request of the product, for the superior.
    {"SCE", LotesEspeciais, VX_BAIXA_EMBALAGEM("61", "3", "1,5"),
     "<inserir_requisicao_de_baixa_de_materiais_de_embalagem><ok>S</ok></inserir_requisicao_de_baixa_de_materiais_de_embalagem>",
     VX_SOLICITACOES, "1|3|5|2|~|~|~|~|37|1.5|~|61|S"},
    {"SCE", LotesEspeciais, VX_BAIXA_EMBALAGEM("60", "3", "1,5"),
     VX_BAIXA_EMBALAGEM_RECUSA("O Produto 60 não é um material de embalagem permitido nesta operação."), VX_SOLICITACOES, ""},
    {"SCE", LotesEspeciais, VX_BAIXA_EMBALAGEM("61", "3", "0"),
     VX_BAIXA_EMBALAGEM_RECUSA("A quantidade deve ser maior que zero."), VX_SOLICITACOES, ""},

    // ---- SCE: stock movement requests
    // The requester finalises a new request; another user may not.
    {"SCE", SolicMovto, VX_SOLIC_MOVTO("10", "id_resp_inclusao", "3", "2"), VX_SOLIC_MOVTO_OK, VX_SOLIC_MOVTO_ESTADO "10",
     "2|N|0|2.5"},
    {"SCE", SolicMovto, VX_SOLIC_MOVTO("10", "id_resp_inclusao", "4", "2"),
     VX_SOLIC_MOVTO_RECUSA("Somente o responsável pela inclusão pode finalizar a solicitação."), VX_SOLIC_MOVTO_ESTADO "10",
     "1|N|0|2.5"},
    {"SCE", SolicMovto, VX_SOLIC_MOVTO("11", "id_resp_inclusao", "3", "2"),
     VX_SOLIC_MOVTO_RECUSA("Somente uma solicitação nova pode ser finalizada."), VX_SOLIC_MOVTO_ESTADO "11", "2|N|0|2.5"},
    // Approving a write-off of exactly the balance posts it; 0,001 more is refused.
    {"SCE", SolicMovto, VX_SOLIC_MOVTO("11", "id_resp_aprovacao", "5", "3"), VX_SOLIC_MOVTO_OK, VX_SOLIC_MOVTO_ESTADO "11",
     "3|S|1|0"},
    {"SCE", SolicMovto, VX_SOLIC_MOVTO("11", "id_resp_aprovacao", "5", "3"), VX_SOLIC_MOVTO_OK,
     "SELECT Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Tipo_Movimento, Qtde_Movto_Lote, Valor_Movto_Lote, "
     "Num_Doc_Movto_Lote FROM CE_Movimento_Lote", "A|20|3|7|37|-2.5|25|11"},
    {"SCE", SolicMovto, VX_SOLIC_MOVTO("11", "id_resp_aprovacao", "3", "3"),
     VX_SOLIC_MOVTO_RECUSA("Somente o responsável pela aprovação pode aprovar ou reprovar a solicitação."),
     VX_SOLIC_MOVTO_ESTADO "11", "2|N|0|2.5"},
    {"SCE", SolicMovto, VX_SOLIC_MOVTO("12", "id_resp_aprovacao", "5", "3"),
     VX_SOLIC_MOVTO_RECUSA("Não existe saldo suficiente do Lote para que seja efetuada a baixa!"), VX_SOLIC_MOVTO_ESTADO "12",
     "2|N|0|2.5"},
    // An entry creates the lot position's balance.
    {"SCE", SolicMovto, VX_SOLIC_MOVTO("13", "id_resp_aprovacao", "5", "3"), VX_SOLIC_MOVTO_OK,
     "SELECT M.ID_Lote, M.ID_Almoxarifado, M.ID_Tipo_Movimento, M.Qtde_Movto_Lote, M.Valor_Movto_Lote, S.Saldo_Atual_Lote "
     "FROM CE_Movimento_Lote M JOIN CE_Lote_Saldo S ON S.ID_Lote = M.ID_Lote", "21|1|36|4|12|4"},
    // A sub-product is taken from the company's oldest lots outside the process warehouse.
    {"SCE", SolicMovto, VX_SOLIC_MOVTO("14", "id_resp_aprovacao", "5", "3"), VX_SOLIC_MOVTO_OK,
     "SELECT ID_Empresa, ID_Lote, ID_Almoxarifado, Saldo_Atual_Lote FROM CE_Lote_Saldo WHERE ID_Lote >= 30 ORDER BY 1, 2",
     "1|30|3|0;1|31|8|2;1|32|2|10;2|30|3|100"},
    {"SCE", SolicMovto, VX_SOLIC_MOVTO("14", "id_resp_aprovacao", "5", "3"), VX_SOLIC_MOVTO_OK,
     "SELECT ID_Lote, Qtde_Movto_Lote, ID_Tipo_Movimento FROM CE_Movimento_Lote ORDER BY ID_Movimento_Lote", "30|-3|37;31|-2|37"},
    // Refusing stores the status and its moment and posts nothing.
    {"SCE", SolicMovto, VX_SOLIC_MOVTO("14", "id_resp_aprovacao", "5", "4"), VX_SOLIC_MOVTO_OK, VX_SOLIC_MOVTO_ESTADO "14",
     "4|S|0|2.5"},
    {"SCE", SolicMovto, VX_SOLIC_MOVTO("15", "id_resp_aprovacao", "5", "4"),
     VX_SOLIC_MOVTO_RECUSA("Somente uma solicitação finalizada pode ser aprovada ou reprovada."), VX_SOLIC_MOVTO_ESTADO "15",
     "3|N|0|2.5"},
    {"SCE", SolicMovto, VX_SOLIC_MOVTO("16", "id_resp_aprovacao", "5", "3"),
     VX_SOLIC_MOVTO_RECUSA("Não é permitido a criação de movimentos de entrada para SubProdutos, deve ser especificado um Lote!"),
     VX_SOLIC_MOVTO_ESTADO "16", "2|N|0|2.5"},
    {"SCE", SolicMovto, VX_SOLIC_MOVTO("11", "id_resp_aprovacao", "5", "1"), VX_SOLIC_MOVTO_RECUSA("Status 1 não pode ser solicitado."),
     VX_SOLIC_MOVTO_ESTADO "11", "2|N|0|2.5"},
    {"SCE", SolicMovto, VX_SOLIC_MOVTO("11 or 1=1", "id_resp_aprovacao", "5", "3"),
     VX_SOLIC_MOVTO_RECUSA("Valor inválido em \"id_solicitacao_movto_estoque\": \"11 or 1=1\"."), VX_SOLIC_MOVTO_ESTADO "11",
     "2|N|0|2.5"},

    // ---- SCE: write-off of non-productive material by requisition
    // The balance of the product, warehouse and owner goes down, with its share of the value; the
    // movement keeps the ten elements, the quantity as an exit.
    {"SCE", MaterialImprodutivo, VX_BAIXA_IMPROD("21", "50", "1,5", "Papel da recepção"), VX_BAIXA_IMPROD_OK, VX_BAIXA_IMPROD_ESTADO,
     "8|4|100|1;9|8.5|212.5|1"},
    {"SCE", MaterialImprodutivo, VX_BAIXA_IMPROD("21", "50", "1,5", "Papel da recepção"), VX_BAIXA_IMPROD_OK,
     "SELECT ID_Empresa, ID_Almoxarifado, ID_Terceiro, ID_Produto, ID_Tipo_Movimento, ID_Tipo_Documento, Data_Movimento_Produto, "
     "Qtde_Movimento_Produto, Valor_Movimento_Produto, Historico_Movto_Produto, ID_Resp_Req_Consumo FROM CE_Movimento_Produto",
     "1|7|9|50|21|5|2016-01-05 10:30:00|-1.5|-37.5|Papel da recepção|3"},
    // The whole balance may go, with all its value; a thousandth more is refused and changes nothing.
    {"SCE", MaterialImprodutivo, VX_BAIXA_IMPROD("21", "50", "10", "Consumo"), VX_BAIXA_IMPROD_OK, VX_BAIXA_IMPROD_ESTADO,
     "8|4|100|1;9|0|0|1"},
    {"SCE", MaterialImprodutivo, VX_BAIXA_IMPROD("21", "50", "10,001", "Consumo"),
     VX_BAIXA_IMPROD_RECUSA("Não existe saldo suficiente do Produto para que seja efetuada a baixa!"), VX_BAIXA_IMPROD_ESTADO,
     "8|4|100|0;9|10|250|0"},
    {"SCE", MaterialImprodutivo, VX_BAIXA_IMPROD("21", "51", "1", "Consumo"),
     VX_BAIXA_IMPROD_RECUSA("Não existe saldo suficiente do Produto para que seja efetuada a baixa!"), VX_BAIXA_IMPROD_ESTADO,
     "8|4|100|0;9|10|250|0"},
    // Malformed or non-positive quantities, a reason of blanks and another movement type.
    {"SCE", MaterialImprodutivo, VX_BAIXA_IMPROD("21", "50", "1.5", "Consumo"),
     VX_BAIXA_IMPROD_RECUSA("Valor inválido em \"qtde_movimento_produto\": \"1.5\"."), VX_BAIXA_IMPROD_ESTADO, "8|4|100|0;9|10|250|0"},
    {"SCE", MaterialImprodutivo, VX_BAIXA_IMPROD("21", "50", "0", "Consumo"),
     VX_BAIXA_IMPROD_RECUSA("Valor inválido em \"qtde_movimento_produto\": \"0\"."), VX_BAIXA_IMPROD_ESTADO, "8|4|100|0;9|10|250|0"},
    {"SCE", MaterialImprodutivo, VX_BAIXA_IMPROD("21", "50", "1", "   "),
     VX_BAIXA_IMPROD_RECUSA("É necessário informar o Motivo da Requisição!"), VX_BAIXA_IMPROD_ESTADO, "8|4|100|0;9|10|250|0"},
    {"SCE", MaterialImprodutivo, VX_BAIXA_IMPROD("2", "50", "1", "Consumo"),
     VX_BAIXA_IMPROD_RECUSA("Tipo de Movimento 2 não permitido."), VX_BAIXA_IMPROD_ESTADO, "8|4|100|0;9|10|250|0"},

    // ---- SCE: lot genealogy
    // Asked for a grandchild: the family from its top, children in series and number order, a
    // seven-digit lot written whole; the other company's lot and an unrelated lot stay out.
    {"SCE", RASTREAMENTO_FAMILIA,
     "<retornar_rastreamento><id_empresa>1</id_empresa><serie_lote> B </serie_lote><id_lote>1234567</id_lote></retornar_rastreamento>",
     "<retornar_rastreamento><lote><descricao_lote>A000100 - BOBINA &amp; MAE</descricao_lote><serie_lote>A</serie_lote><id_lote>100</id_lote>"
     "<lote><descricao_lote>A000102 - TIRA 2</descricao_lote><serie_lote>A</serie_lote><id_lote>102</id_lote></lote>"
     "<lote><descricao_lote>B000101 - TIRA 1</descricao_lote><serie_lote>B</serie_lote><id_lote>101</id_lote>"
     "<lote><descricao_lote>B1234567 - </descricao_lote><serie_lote>B</serie_lote><id_lote>1234567</id_lote></lote></lote>"
     "</lote></retornar_rastreamento>"},
    // A lot without parent or children is a family of its own.
    {"SCE", RASTREAMENTO_FAMILIA,
     "<retornar_rastreamento><id_empresa>1</id_empresa><serie_lote>A</serie_lote><id_lote>7</id_lote></retornar_rastreamento>",
     "<retornar_rastreamento><lote><descricao_lote>A000007 - AVULSO</descricao_lote><serie_lote>A</serie_lote><id_lote>7</id_lote></lote>"
     "</retornar_rastreamento>"},
    // Parents that loop stop the climb; each lot is written once.
    {"SCE", "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Descricao_Lote, Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote) "
            "VALUES (1, 'C', 1, 'UM', 'C', 2), (1, 'C', 2, 'DOIS', 'C', 1);",
     "<retornar_rastreamento><id_empresa>1</id_empresa><serie_lote>C</serie_lote><id_lote>1</id_lote></retornar_rastreamento>",
     "<retornar_rastreamento><lote><descricao_lote>C000002 - DOIS</descricao_lote><serie_lote>C</serie_lote><id_lote>2</id_lote>"
     "<lote><descricao_lote>C000001 - UM</descricao_lote><serie_lote>C</serie_lote><id_lote>1</id_lote></lote></lote></retornar_rastreamento>"},
    // A parent that is not registered leaves the lot at the top; an unknown lot (or one of
    // another company) answers nothing.
    {"SCE", "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Descricao_Lote, Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote) "
            "VALUES (1, 'D', 5, 'ORFAO', 'D', 4);",
     "<retornar_rastreamento><id_empresa>1</id_empresa><serie_lote>D</serie_lote><id_lote>5</id_lote></retornar_rastreamento>",
     "<retornar_rastreamento><lote><descricao_lote>D000005 - ORFAO</descricao_lote><serie_lote>D</serie_lote><id_lote>5</id_lote></lote>"
     "</retornar_rastreamento>"},
    {"SCE", RASTREAMENTO_FAMILIA,
     "<retornar_rastreamento><id_empresa>1</id_empresa><serie_lote>A</serie_lote><id_lote>999</id_lote></retornar_rastreamento>", ""},
    {"SCE", RASTREAMENTO_FAMILIA,
     "<retornar_rastreamento><id_empresa>2</id_empresa><serie_lote>B</serie_lote><id_lote>101</id_lote></retornar_rastreamento>", ""},
    {"SCE", "", "<retornar_rastreamento><id_empresa>1</id_empresa><serie_lote>A</serie_lote><id_lote>1 or 1=1</id_lote></retornar_rastreamento>",
     "<retornar_rastreamento><mensagem_rejeicao>Valor inválido em \"id_lote\": \"1 or 1=1\".</mensagem_rejeicao></retornar_rastreamento>"},
    // ---- SCE: manual inventories
    // A counted lot is stored with the user and the moment; the reply is empty.
    {"SCE", InventarioManual, INVENTARIO_MANUAL_ITEM("4", "A", "000123", "12,5"), "", INVENTARIO_MANUAL_ITENS,
     "4|A|123|12.5|RUA 3|5;4|A|124|1.5|rua 3 |5;4|A|200|0.8||5"},
    {"SCE", InventarioManual, INVENTARIO_MANUAL_ITEM("5", "b", "1234567", "3"), "",
     "SELECT ID_Inventario_Manual, Serie_Lote, ID_Lote, Quantidade_Inventariada FROM CE_Inventario_Manual_Item "
     "WHERE ID_Inventario_Manual = 5 AND Data_Lancamento IS NOT NULL", "5|B|1234567|3"},
    // A closed inventory, an inventory of another company, a lot already counted, an unknown
    // lot (also one of another company) and a quantity that is not positive are refused.
    {"SCE", InventarioManual, INVENTARIO_MANUAL_ITEM("6", "A", "000123", "12,5"),
     INVENTARIO_MANUAL_RECUSA("Inventário Manual 6 não está aberto nesta empresa."), "SELECT COUNT(*) FROM CE_Inventario_Manual_Item", "2"},
    {"SCE", InventarioManual, INVENTARIO_MANUAL_ITEM("7", "A", "000123", "12,5"),
     INVENTARIO_MANUAL_RECUSA("Inventário Manual 7 não está aberto nesta empresa."), "SELECT COUNT(*) FROM CE_Inventario_Manual_Item", "2"},
    {"SCE", InventarioManual, INVENTARIO_MANUAL_ITEM("4", "A", "000124", "2"),
     INVENTARIO_MANUAL_RECUSA("Lote A000124 já foi informado anteriormente."), INVENTARIO_MANUAL_ITENS,
     "4|A|124|1.5|rua 3 |5;4|A|200|0.8||5"},
    {"SCE", InventarioManual, INVENTARIO_MANUAL_ITEM("4", "A", "000999", "2"), INVENTARIO_MANUAL_RECUSA("Lote A000999 não localizado."),
     "SELECT COUNT(*) FROM CE_Inventario_Manual_Item", "2"},
    {"SCE", InventarioManual, INVENTARIO_MANUAL_ITEM("4", "A", "000123", "0"),
     INVENTARIO_MANUAL_RECUSA("Valor inválido em \"quantidade_inventariada\": \"0\"."), "SELECT COUNT(*) FROM CE_Inventario_Manual_Item", "2"},
    {"SCE", InventarioManual, INVENTARIO_MANUAL_ITEM("4", "A", "000123", "-1"),
     INVENTARIO_MANUAL_RECUSA("Valor inválido em \"quantidade_inventariada\": \"-1\".")},
    {"SCE", InventarioManual, INVENTARIO_MANUAL_ITEM("4", "A", "000123", "1,2345"),
     INVENTARIO_MANUAL_RECUSA("Valor inválido em \"quantidade_inventariada\": \"1,2345\".")},
    {"SCE", InventarioManual, INVENTARIO_MANUAL_ITEM("4", "W1", "000123", "1"),
     INVENTARIO_MANUAL_RECUSA("Valor inválido em \"serie_lote\": \"W1\".")},
    // By location: the lots with a balance there and the lots counted with its description,
    // whatever the group sent with it.
    {"SCE", InventarioManual,
     INVENTARIO_MANUAL_COMPARAR("<id_inventario>4</id_inventario><id_localizacao>3</id_localizacao><id_grupo_produto>2</id_grupo_produto>"
                                "<id_empresa>1</id_empresa>"),
     INVENTARIO_MANUAL_COMPARAR(
         INVENTARIO_MANUAL_A000123
         INVENTARIO_MANUAL_A000124
         INVENTARIO_MANUAL_B1234567)},
    // By group (subgroup and type when given): a counted lot without balance comes too.
    {"SCE", InventarioManual,
     INVENTARIO_MANUAL_COMPARAR("<id_inventario>4</id_inventario><id_grupo_produto>1</id_grupo_produto><id_subgrupo_produto>2"
                                "</id_subgrupo_produto><id_tipo_produto>12</id_tipo_produto><id_empresa>1</id_empresa>"),
     INVENTARIO_MANUAL_COMPARAR(
         INVENTARIO_MANUAL_A000123
         INVENTARIO_MANUAL_A000124
         "<lote><serie_lote>A</serie_lote><id_lote>200</id_lote><quantidade_estoque>0</quantidade_estoque>"
         "<quantidade_inventario>0,8</quantidade_inventario><descricao_lote>BOBINA SEM SALDO</descricao_lote>"
         "<proprietario_do_lote>Própria</proprietario_do_lote><fornecedor_lote>Usiminas</fornecedor_lote></lote>")},
    {"SCE", InventarioManual,
     INVENTARIO_MANUAL_COMPARAR("<id_inventario>5</id_inventario><id_grupo_produto>2</id_grupo_produto><id_empresa>1</id_empresa>"),
     INVENTARIO_MANUAL_COMPARAR(
         INVENTARIO_MANUAL_B1234567)},
    {"SCE", InventarioManual,
     INVENTARIO_MANUAL_COMPARAR("<id_inventario>4</id_inventario><id_grupo_produto>1</id_grupo_produto><id_subgrupo_produto>9"
                                "</id_subgrupo_produto><id_empresa>1</id_empresa>"),
     "<comparar_estoque_atual_com_inventario_manual/>"},
    // Neither location nor group, an inventory of another company, a malformed key.
    {"SCE", InventarioManual, INVENTARIO_MANUAL_COMPARAR("<id_inventario>4</id_inventario><id_empresa>1</id_empresa>"),
     INVENTARIO_MANUAL_COMPARAR("<mensagem_rejeicao>Obrigatório selecionar o grupo do produto !</mensagem_rejeicao>")},
    {"SCE", InventarioManual,
     INVENTARIO_MANUAL_COMPARAR("<id_inventario>7</id_inventario><id_grupo_produto>1</id_grupo_produto><id_empresa>1</id_empresa>"),
     INVENTARIO_MANUAL_COMPARAR("<mensagem_rejeicao>Inventário Manual 7 não cadastrado nesta empresa.</mensagem_rejeicao>")},
    {"SCE", InventarioManual,
     INVENTARIO_MANUAL_COMPARAR("<id_inventario>4</id_inventario><id_localizacao>x</id_localizacao><id_empresa>1</id_empresa>"),
     INVENTARIO_MANUAL_COMPARAR("<mensagem_rejeicao>Valor inválido em \"id_localizacao\": \"x\".</mensagem_rejeicao>")},
#define DELETE_LOTE_PRODUCAO(serie, lote)                                                                                   \
    "<delete_ce_lote_producao><id_empresa>1</id_empresa><serie_lote_filho>" serie "</serie_lote_filho><id_lote_filho>" lote \
    "</id_lote_filho><id_tipo_destino>1</id_tipo_destino></delete_ce_lote_producao>"
    {"SCE", OS_ITEM "UPDATE PR_Ordem_Separacao_Item SET Serie_Lote_Filho = 'A', ID_Lote_Filho = 300;", DELETE_LOTE_PRODUCAO("B", "88"), "",
     LOTE_B88, "0|0|0"},
    {"SCE", OS_ITEM, DELETE_LOTE_PRODUCAO("B", "88"),
     "<delete_ce_lote_producao><mensagem_rejeicao>O Lote B000088 está em um item ativo de Ordem de Separação e não pode ser excluído."
     "</mensagem_rejeicao></delete_ce_lote_producao>",
     LOTE_B88, "1|1|1"},
    {"SCE", OS_ITEM, DELETE_LOTE_PRODUCAO("B", "89"),
     "<delete_ce_lote_producao><mensagem_rejeicao>O Lote B000089 tem saldo em estoque e não pode ser excluído.</mensagem_rejeicao>"
     "</delete_ce_lote_producao>"},
    {"SCE", OS_ITEM "UPDATE PR_Ordem_Separacao_Item SET ID_Status_OS_Item = 2; UPDATE CE_Movimento_Lote SET Qtde_Movto_Lote = 1.5;",
     DELETE_LOTE_PRODUCAO("B", "88"),
     "<delete_ce_lote_producao><mensagem_rejeicao>O Lote B000088 tem movimentações de estoque e não pode ser excluído.</mensagem_rejeicao>"
     "</delete_ce_lote_producao>",
     LOTE_B88, "1|1|1"},
    {"SCE", OS_ITEM, DELETE_LOTE_PRODUCAO("B", "77"),
     "<delete_ce_lote_producao><mensagem_rejeicao>Lote B000077 não cadastrado.</mensagem_rejeicao></delete_ce_lote_producao>"},
    {"SCE", OS_ITEM, DELETE_LOTE_PRODUCAO("B", "oitenta"),
     "<delete_ce_lote_producao><mensagem_rejeicao>Valor inválido em \"id_lote_filho\": \"oitenta\".</mensagem_rejeicao>"
     "</delete_ce_lote_producao>"},
#define SC_LOTE(filho)                                                                                                          \
    "<update_ce_lote_producao><id_empresa>1</id_empresa><serie_lote_pai>A</serie_lote_pai><id_lote_pai>123</id_lote_pai>"      \
    "<quantidade_lote>2,5</quantidade_lote><id_tipo_destino>1</id_tipo_destino><serie_nf_recebimento>OS</serie_nf_recebimento>" \
    "<nota_fiscal_recebimento>50</nota_fiscal_recebimento><id_resp_entrada_lote>1</id_resp_entrada_lote>"                       \
    "<id_terceiro_lote_pai>12</id_terceiro_lote_pai><id_almoxarifado_lote_pai>3</id_almoxarifado_lote_pai>" filho               \
    "</update_ce_lote_producao>"
    {"SCE", SC_FIXTURE,
     "<criar_registro_na_tabela_ce_lote_saldo><id_empresa>1</id_empresa><serie_lote>A</serie_lote><id_lote>123</id_lote>"
     "<id_terceiro>12</id_terceiro><id_almoxarifado>6</id_almoxarifado></criar_registro_na_tabela_ce_lote_saldo>",
     "", "SELECT ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote FROM CE_Lote_Saldo WHERE ID_Lote = 123 ORDER BY ID_Almoxarifado",
     "3|12|30;6|12|0"},
    {"SCE", SC_FIXTURE, SC_LOTE(""),
     "<update_ce_lote_producao><serie_lote_filho>B</serie_lote_filho><id_lote_filho>88</id_lote_filho></update_ce_lote_producao>",
     "SELECT L.ID_Produto, L.ID_Qualid_Material, L.Espessura_Lote, L.Quantidade_Lote, L.Numero_Lote_Fornecedor, L.Serie_NF_Recebimento,"
     " L.Nota_Fiscal_Recebimento, L.Primeiro_Lote_Pai_Serie_Lote || L.Primeiro_Lote_Pai_ID_Lote, S.ID_Almoxarifado, S.ID_Terceiro,"
     " S.Saldo_Atual_Lote FROM CE_Lote L, CE_Lote_Saldo S WHERE L.ID_Lote = 88 AND S.ID_Lote = 88",
     "10|7|2.5|2.5|A000123|OS|50|A123|6|12|0"},
    {"SCE", SC_FIXTURE, SC_LOTE("<serie_lote_filho>B</serie_lote_filho><id_lote_filho>87</id_lote_filho>"),
     "<update_ce_lote_producao><serie_lote_filho>B</serie_lote_filho><id_lote_filho>87</id_lote_filho></update_ce_lote_producao>",
     "SELECT COUNT(*), MAX(Quantidade_Lote) FROM CE_Lote WHERE Serie_Lote = 'B'", "1|2.5"},
#define CDC_LOTE(pai, produto, filho)                                                                                           \
    "<update_ce_lote_producao><id_empresa>1</id_empresa><serie_lote_pai>A</serie_lote_pai><id_lote_pai>" pai "</id_lote_pai>"  \
    "<id_produto_inicial>" produto "</id_produto_inicial><id_qualid_material>7</id_qualid_material><id_fornecedor>4100"         \
    "</id_fornecedor><numero_lote_fornecedor>A000045</numero_lote_fornecedor><quantidade_lote>2,5</quantidade_lote>"            \
    "<id_tipo_lote>3</id_tipo_lote><descricao_lote>CHAPA 2,00 X 510 X 3000</descricao_lote><espessura_lote>2</espessura_lote>"  \
    "<largura_lote>510</largura_lote><comprimento_lote>3000</comprimento_lote><base_lote>0</base_lote><aba_lote>0</aba_lote>"   \
    "<abinha_lote>0</abinha_lote><diametro_lote>0</diametro_lote><id_tipo_destino>3</id_tipo_destino>" filho                    \
    "<id_almoxarifado_lote_filho>10</id_almoxarifado_lote_filho></update_ce_lote_producao>"
#define CDC_INSERCAO                                                                                                            \
    "<certif_qualid_acompanha>N</certif_qualid_acompanha><serie_nf_recebimento>OP</serie_nf_recebimento>"                       \
    "<nota_fiscal_recebimento>123</nota_fiscal_recebimento><id_resp_entrada_lote>7</id_resp_entrada_lote>"
    {"SCE", CDC_FIXTURE, CDC_LOTE("45", "10", CDC_INSERCAO),
     "<update_ce_lote_producao><serie_lote_filho>B</serie_lote_filho><id_lote_filho>11</id_lote_filho></update_ce_lote_producao>",
     "SELECT ID_Produto, ID_Produto_Inicial, ID_Qualid_Material, ID_Fornecedor, Numero_Lote_Fornecedor, Quantidade_Lote, ID_Tipo_Lote,"
     " Descricao_Lote, Largura_Lote, Comprimento_Lote, Serie_Lote_Pai, ID_Lote_Pai, Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote,"
     " Proprietario_Lote, Certif_Qualid_Acompanha, Serie_NF_Recebimento, Nota_Fiscal_Recebimento, ID_Resp_Entrada_Lote,"
     " (SELECT COUNT(*) FROM CE_Lote_Saldo) FROM CE_Lote WHERE Serie_Lote = 'B' AND ID_Lote = 11",
     "10|10|7|4100|A000045|2.5|3|CHAPA 2,00 X 510 X 3000|510|3000|A|45|A|40|3001|N|OP|123|7|0"},
    {"SCE", CDC_FIXTURE, CDC_LOTE("45", "10", "<serie_lote_filho>B</serie_lote_filho><id_lote_filho>5</id_lote_filho>"),
     "<update_ce_lote_producao><serie_lote_filho>B</serie_lote_filho><id_lote_filho>5</id_lote_filho></update_ce_lote_producao>",
     "SELECT COUNT(*), MAX(Quantidade_Lote), MAX(Largura_Lote) FROM CE_Lote WHERE Serie_Lote = 'B' AND ID_Lote IN (5, 11)", "1|2.5|510"},
    {"SCE", CDC_FIXTURE, CDC_LOTE("45", "10", "<serie_lote_filho>B</serie_lote_filho><id_lote_filho>6</id_lote_filho>"),
     "<update_ce_lote_producao><mensagem_rejeicao>O Lote B000006 não é filho do Lote A000045.</mensagem_rejeicao></update_ce_lote_producao>",
     "SELECT Quantidade_Lote FROM CE_Lote WHERE Serie_Lote = 'B' AND ID_Lote = 6", "2"},
    {"SCE", CDC_FIXTURE, CDC_LOTE("99", "10", CDC_INSERCAO),
     "<update_ce_lote_producao><mensagem_rejeicao>Lote A000099 não cadastrado.</mensagem_rejeicao></update_ce_lote_producao>",
     "SELECT COUNT(*) FROM CE_Lote", "7"},
    {"SCE", CDC_FIXTURE, CDC_LOTE("45", "99", CDC_INSERCAO),
     "<update_ce_lote_producao><mensagem_rejeicao>Produto 99 não cadastrado.</mensagem_rejeicao></update_ce_lote_producao>",
     "SELECT COUNT(*) FROM CE_Lote", "7"},
};
#undef CDC_LOTE
#undef CDC_INSERCAO
#undef SC_LOTE
#undef DELETE_LOTE_PRODUCAO
#undef INVENTARIO_MANUAL_ITEM
#undef INVENTARIO_MANUAL_RECUSA
#undef INVENTARIO_MANUAL_ITENS
#undef INVENTARIO_MANUAL_COMPARAR
#undef INVENTARIO_MANUAL_A000123
#undef INVENTARIO_MANUAL_A000124
#undef INVENTARIO_MANUAL_B1234567
#undef VX_FINALIZAR_TRANSF
#undef VX_FINALIZAR_TRANSF_RECUSA
#undef VX_TRANSF_ESTADO
#undef VX_INSERIR_LOTE
#undef RASTREAMENTO_FAMILIA
#undef VX_FIM_INSERIR_LOTE
#undef VX_ALTERAR_LOTE
#undef VX_EXCLUIR_LOTE

} // namespace

// StockRows lies in an unnamed namespace and can be named in this source file alone, so it has to
// be handed over here, below its definition; a row takes part by being in the array and needs no
// other entry. The call has no semicolon of its own. The macros removed above were already
// expanded where the rows and fixtures use them, so the removal does not affect the table, but a
// row or fixture written below those lines could no longer use them.
VX_COMMAND_ROWS(StockRows)
