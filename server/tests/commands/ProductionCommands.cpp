// The command table's rows of the production area (module SPR): each row gives the fixture rows, the
// request, the exact reply and what the tables hold afterwards (server/tests/commands/CommandRows.h).
// A new command of the area adds its rows here.

#include "server/tests/commands/CommandRows.h"
#include "server/tests/commands/SharedFixtures.h"

#include <string>

namespace {

// Lots of supplier invoices (two suppliers with invoice 4512 of series 1 on 05/01/2016, the
// same number a day later, one without series) and a cutting process with two destinations.
// A delivery of order 527 with an active reservation of lot A123 and an inactive one of A124.
const char *const LabelReserva =
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (1, 1, 'Forjaria Alfa');"
    "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, Pedido_Compra_Cliente) VALUES (527, 1, 1, 'OC-88');"
    "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, Codigo_Material_no_Cliente, Descricao_Material_PV) VALUES"
    " (527, 3, 'PECA-77', 'TIRA 0,60 X 50');"
    "INSERT INTO CE_Produto (ID_Produto, Codigo_Unidade) VALUES (10, 'KG');"
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Numero_Lote_Fornecedor) VALUES (1, 'A', 123, 10, 'US-1'),"
    " (1, 'A', 124, 10, NULL);"
    "INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote,"
    " ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa) VALUES"
    " (1, 527, 3, '2024-06-10 00:00:00', 'A', 123, 1, 300, 95.5, 'S'), (1, 527, 3, '2024-06-10 00:00:00', 'A', 124, 1, 300, 4, 'N');";
// The five lots share invoice number 4512 and part on one key each, so a search that drops a key
// picks up a wrong lot. Against lot 1, lot 2 has another supplier, lot 3 the next day, lot 4 a
// blank series and lot 5 another company. Asking for company 1, 05/01/2016, series 1 and third
// party 7 must give lot 1 alone; an empty series and no third party must give lot 4, whose series
// is stored as a space. The ampersand in lot 1's description shows the escaping in the reply, and
// its 12.5 comes back as 12,5.
const char *const LabelLots =
    "INSERT INTO CE_Produto (ID_Produto, Codigo_Unidade) VALUES (4, 'TON');"
    "INSERT INTO PG_Terceiro (ID_Terceiro, Nome_Fantasia) VALUES (9, 'Dono');"
    "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (2, 'Ana', 'ana');"
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Quantidade_Lote, ID_Fornecedor,"
    " Serie_NF_Recebimento, Nota_Fiscal_Recebimento, Data_Emissao_NF_Recebimento, Proprietario_Lote, ID_Resp_Entrada_Lote,"
    " Observacao_Lote, Numero_Lote_Fornecedor, Volume_da_Usina_Mat_Terceiros) VALUES"
    " (1, 'R', 1, 4, 'BOBINA & CIA', 12.5, 7, '1', 4512, '2016-01-05 00:00:00', 9, 2, 'Amassada', 'U-1', 'V-9'),"
    " (1, 'R', 2, 4, 'OUTRA', 3, 8, '1', 4512, '2016-01-05 00:00:00', 9, NULL, NULL, NULL, NULL),"
    " (1, 'R', 3, 4, 'DIA SEGUINTE', 3, 7, '1', 4512, '2016-01-06 00:00:00', 9, NULL, NULL, NULL, NULL),"
    " (1, 'R', 4, 4, 'SEM SERIE', 2, 7, ' ', 4512, '2016-01-05 00:00:00', NULL, NULL, NULL, NULL, NULL),"
    " (2, 'R', 5, 4, 'OUTRA EMPRESA', 2, 7, '1', 4512, '2016-01-05 00:00:00', NULL, NULL, NULL, NULL, NULL);";
// Receipt 5 of company 1: a line on lot R1 of LabelLots and a line without lot.
const std::string LabelRecebimento = std::string(LabelLots)
                                     + "INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa) VALUES (5, 1);"
                                       "INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, Controle_Lote_Serie_Lote,"
                                       " Controle_Lote_ID_Lote) VALUES (5, 1, 1, 'R', 1), (5, 2, 1, NULL, NULL);";
// Process 2 of order 50 must yield two labels, for destinations 1 and 2; the other three are there
// to be left out: 3 is cancelled (ID_Resp_Cancelamento 4), 4 belongs to process 3 and 5 to company
// 2. Destination 1 carries item 1 of sales order 42, so its text is "PV 000042/01 (Cliente)";
// destination 2 has no sales order and falls back to the company, "Estoque (Matriz)". Owner and
// mill volume come from the child lot: lot 11 gives Dono and an empty volume, lot 12 an empty
// owner and V-7.
const char *const LabelProcess =
    "INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa) VALUES (1, 'Matriz');"
    "INSERT INTO PG_Terceiro (ID_Terceiro, Nome_Fantasia) VALUES (9, 'Dono'), (10, 'Cliente');"
    "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro) VALUES (42, 1, 10);"
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Descricao_Lote, Proprietario_Lote, Volume_da_Usina_Mat_Terceiros) VALUES"
    " (1, 'R', 1, 'BOBINA', 9, NULL), (1, 'S', 11, 'CHAPA A', 9, NULL), (1, 'S', 12, 'CHAPA B', NULL, 'V-7');"
    "INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Status_Processo, Serie_Lote_Pai,"
    " ID_Lote_Pai) VALUES (50, 2, 2, 'R', 1), (50, 3, 1, 'S', 11);"
    "INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao,"
    " ID_Ordem_Producao_Processo, Serie_Lote_Filho, ID_Lote_Filho, ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Resp_Cancelamento)"
    " VALUES (1, 1, 50, 2, 'S', 11, 42, 1, NULL), (2, 1, 50, 2, 'S', 12, NULL, NULL, NULL), (3, 1, 50, 2, 'S', 13, NULL, NULL, 4),"
    " (4, 1, 50, 3, 'S', 14, NULL, NULL, NULL), (5, 2, 50, 2, 'S', 15, NULL, NULL, NULL);";
#define CONCLUIR_OS(ordem)                                                                                                  \
    "<concluir_pr_ordem_separacao><id_empresa>1</id_empresa><id_ordem_separacao>" ordem "</id_ordem_separacao>"             \
    "<id_resp_conclusao>5</id_resp_conclusao></concluir_pr_ordem_separacao>"
// The order is fixed at 8, so a row chooses its case through the fixture and not through the
// argument. SEPARACAO alone leaves the order not concluded; status 3 without stock in warehouse 6
// is refused by lot; CONCLUIDA with an expedition in status 1 goes through, and with one in status
// 2 is refused. A successful reversal turns 25.5 back into 30 on lot 100 and 4.5 into 0 on lot
// 200, whose balance row stays. A blank reason is answered with the reason message even though the
// order is not concluded either, so that check answers first.
#define ESTORNAR_OS(motivo)                                                                                                 \
    "<estornar_pr_ordem_separacao><id_empresa>1</id_empresa><id_ordem_separacao>8</id_ordem_separacao>"                     \
    "<id_resp_cancelamento>5</id_resp_cancelamento><motivo_cancelamento>" motivo "</motivo_cancelamento>"                   \
    "</estornar_pr_ordem_separacao>"
// Sorted by lot because the result is compared as one text, such as "100|3|25.5;200|6|4.5". It
// also serves the refusals: after a conclusion refused for lack of balance it gives "100|3|4"
// alone, which shows that lot 100 was not debited and that no balance row for lot 200 was left
// behind. A partly posted conclusion would show up here even if the reply were right.
#define SEPARACAO_SALDOS                                                                                                    \
    "SELECT ID_Lote, ID_Almoxarifado, Saldo_Atual_Lote FROM CE_Lote_Saldo ORDER BY ID_Lote"
// Order 40 of company 1: process 1 on lot A000040 with plan 1 (a sales delivery for customer
// 60 and the next process's lot B000042, plus a cancelled stock destination); process 2 runs
// lot B000042 at processor 60.
#define CARGA_FIXTURE                                                                                                  \
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES (60, 1, 'CLIENTE', 'Cliente Ltda');" \
    "INSERT INTO PG_Terceiro_Representante (ID_Terceiro, ID_Representante) VALUES (60, 9);"                            \
    "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro) VALUES (70, 1, 60);"                             \
    "INSERT INTO PR_Tipo_Processo (ID_Tipo_Processo, ID_Empresa, Descricao_Resumida_Processo, Descricao_Processo)"    \
    " VALUES (3, 1, 'SLT', 'Corte');"                                                                                  \
    "INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Descricao_Recurso, Descricao_Resu_Recurso) VALUES (4, 1, 'Slitter', 'SLT');" \
    "INSERT INTO PR_Status_Processo (ID_Status_Processo, Descricao_Status_Processo) VALUES (1, 'Pendente');"            \
    "INSERT INTO PR_Tipo_Destino (ID_Tipo_Destino, Descricao_Tipo_Destino) VALUES (2, 'Próximo Processo');"           \
    "INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, ID_Tipo_Processo,"  \
    " ID_Recurso, ID_Status_Processo, Serie_Lote_Pai, ID_Lote_Pai, Data_Previsao_Processo, ID_Terceiro_Processo) VALUES" \
    " (40, 1, 1, 3, 4, 1, 'A', 40, '2026-03-02 08:30:00', NULL), (40, 2, 1, 3, 4, 1, 'B', 42, NULL, 60);"            \
    "INSERT INTO PR_Ordem_Producao_Proc_Item (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Ordem_Producao_Proc_Item,"  \
    " ID_Empresa, Descricao_Plano_Corte, Quantidade_Proc_Item) VALUES (40, 1, 1, 1, 'CHAPA', 12.5);"                   \
    "INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao,"         \
    " ID_Ordem_Producao_Processo, ID_Ordem_Producao_Proc_Item, ID_Tipo_Destino, Serie_Lote_Filho, ID_Lote_Filho,"       \
    " ID_Pedido_Venda, Data_Entrega_Item_PV, Descricao_Destino, Qtde_OP_Proc_Item_Destino, ID_Resp_Cancelamento) VALUES" \
    " (1, 1, 40, 1, 1, 1, 'B', 41, 70, '2026-01-15', 'Pedido', 5.25, NULL),"                                          \
    " (2, 1, 40, 1, 1, 2, 'B', 42, NULL, NULL, NULL, 7, NULL), (3, 1, 40, 1, 1, 3, 'B', 43, NULL, NULL, 'Estoque', 1, 4);"
// Both arguments go in as text, so a row can also send a priority that is not a number: "abc" is
// refused as an invalid value. Order 40 and company 1 are fixed to match CARGA_FIXTURE. Priority 7
// on process 1 must leave process 2 without one, "1|7;2|~". Process 2 is refused once its row has
// been put in status 3, and process 9 is refused as "000040/09", the order padded to six digits
// and the process to two.
#define CARGA_PRIORIDADE(proc, prioridade)                                                                             \
    "<alterar_prioridade_ordem_producao_processo><id_ordem_producao>40</id_ordem_producao><id_ordem_producao_proc>" proc \
    "</id_ordem_producao_proc><id_empresa>1</id_empresa><prioridade>" prioridade                                      \
    "</prioridade></alterar_prioridade_ordem_producao_processo>"
// Order 5 has a row at each level below it (process, plan, destination, length 3000), so deleting
// it must empty all of them and leave the three other orders: "0|0|0|0|0|3". Finalising it moves
// process 1 to status 2 but leaves the cancelled process 2 at 1. The single process of order 7 is
// cancelled, which counts as having none. RECEB_FIXTURE starts with this text, and its
// destinations are numbered from 2 because 1 is taken here; a change to these rows therefore
// reaches the receipt rows too.
#define OP_FIXTURE                                                                                                                    \
    "INSERT INTO PR_Ordem_Producao (ID_Ordem_Producao, ID_Empresa, ID_Status_Ordem_Producao) VALUES (5, 1, 1), (6, 1, 2), (7, 1, 1),"  \
    " (8, 2, 1);"                                                                                                                      \
    "INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Status_Processo, ID_Resp_Cancelamento)"   \
    " VALUES (5, 1, 1, NULL), (5, 2, 1, 3), (6, 1, 2, NULL), (7, 1, 1, 3), (8, 1, 1, NULL);"                                          \
    "INSERT INTO PR_Ordem_Producao_Proc_Item (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Ordem_Producao_Proc_Item) VALUES (5, 1, 1);" \
    "INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Ordem_Producao, ID_Ordem_Producao_Processo,"         \
    " ID_Ordem_Producao_Proc_Item) VALUES (1, 5, 1, 1);"                                                                               \
    "INSERT INTO PR_Ordem_Producao_Proc_Item_Destino_Compr (ID_Ordem_Producao, ID_Ordem_Producao_Processo, ID_Ordem_Producao_Proc_Item," \
    " ID_OP_Proc_Item_Destino, Ordem_Prod_Proc_Item_Compr) VALUES (5, 1, 1, 1, 3000);"
// Order 8 is sent with company 1 though it belongs to company 2, and must be refused as not found
// in the company with its status still 1. The macro writes the company tag in each request, so the
// row that tests a missing company spells its request out. The two kinds of refusal use different
// tags: the checks on the order answer in mensagem_de_rejeicao, the missing company in
// mensagem_rejeicao.
#define FINALIZAR_OP(empresa, ordem)                                                                                                  \
    "<finalizar_pr_ordem_producao><id_empresa>" empresa "</id_empresa><id_ordem_producao>" ordem                                     \
    "</id_ordem_producao></finalizar_pr_ordem_producao>"
// Date and time travel in separate tags and are stored as one value: 14/03/2024 with 07:30:00
// becomes 2024-03-14 07:30:00. Start and finish are compared to the second, so a start at 08:00:01
// with a finish at 08:00:00 on the same day is refused. The finish of 01/01/2999 stands for a
// future date and keeps that row independent of the day the tests run. A time of blanks between
// colons makes the start invalid, and the message then quotes the date tag and not the time tag.
#define FINALIZAR_PROC(ordem, processo, di, hi, df, hf)                                                                            \
    "<finalizar_processo_ordem_de_producao><id_ordem_producao>" ordem "</id_ordem_producao><id_ordem_producao_proc>" processo         \
    "</id_ordem_producao_proc><data_de_inicio>" di "</data_de_inicio><hora_de_inicio>" hi "</hora_de_inicio><data_de_finalizacao>" df \
    "</data_de_finalizacao><hora_de_finalizacao>" hf "</hora_de_finalizacao></finalizar_processo_ordem_de_producao>"
// The request has no company tag, and its refusals come in mensagem_retorno. Each refusal has its
// own row: an order in status 2, a receipt, a purchase order on a plan, an expedition on a
// process, and an order that does not exist. The expedition is put on process 2 of order 5, which
// is cancelled, so even a cancelled process with an expedition holds the order. Where a refused
// row has a query, it counts the rows that must still be there.
#define EXCLUIR_OP(ordem) "<excluir_pr_ordem_producao><id_ordem_producao>" ordem "</id_ordem_producao></excluir_pr_ordem_producao>"
// Type 20 is the production event and type 100 is not. Event 3 starts at 11:00, after event 2 at
// 10:00, so taking the resource's latest event without looking at its type would write to the
// wrong row. Events 3 and 5 have no quantity either: an update that reached too far would add them
// to the expected "1|4;2|6.5;4|2.5". Two events, 1 and 4, start with a quantity, which is the
// count the refused zero must leave unchanged.
#define QTDE_PRODUZIDA_FIXTURE                                                                                              \
    "INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Producao_On_Line) VALUES (4, 1, 'S'), (5, 1, 'N'), (6, 1, 'S'), (7, 2, 'S');" \
    "INSERT INTO PR_Recurso_Evento (ID_Recurso_Evento, ID_Recurso, ID_Tipo_Evento, Data_Inicio_Evento, Quantidade_Produzida)"     \
    " VALUES (1, 4, 20, '2024-03-15 08:00:00', 4), (2, 4, 20, '2024-03-15 10:00:00', NULL), (3, 4, 100, '2024-03-15 11:00:00', NULL),"  \
    " (4, 5, 20, '2024-03-15 09:00:00', 2.5), (5, 7, 20, '2024-03-15 09:00:00', NULL);"
// The quantity uses a decimal comma, as the requests do elsewhere: "6,5" is stored as 6.5. It is
// passed as text so that rows can send the bad cases too: "0" is refused because the quantity must
// be greater than zero, and "seis" as an invalid value that names the tag. A quantity already on
// the latest production event is never overwritten: resource 5 keeps its 2.5 when 1 is sent. The
// request names no company, yet an unknown resource is refused as not found in the company.
#define QTDE_PRODUZIDA(recurso, quantidade)                                                                                 \
    "<atualizar_quantidade_produzida><id_recurso>" recurso "</id_recurso><quantidade_produzida>" quantidade                  \
    "</quantidade_produzida></atualizar_quantidade_produzida>"
// Type 40 is refused because it is marked unavailable; type 100 is available, yet an order's event
// may not use it, as shift types have their own command. The open set-up of 07:00 is the latest
// event of resource 4, so it sets the limit for new times: 06:59:59 is refused. For the
// inspection, process 1 spreads its quantity 10 over 2 + 1 = 3 live pallets as 3.333, 3.333 and
// 3.334, the last taking the remainder so that the sum stays 10. Process 2, without destinations,
// gets one item with all 7.
#define FAB_FIXTURE                                                                                                         \
    "INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa) VALUES (4, 1), (5, 1);"                                                   \
    "INSERT INTO PR_Tipo_Evento (ID_Tipo_Evento, Descricao_Tipo_Evento, Disponivel) VALUES (20, 'PRODUCAO', 'S'),"              \
    " (30, 'SETUP', 'S'), (40, 'QUEBRA', 'N'), (100, 'INICIO DE TURNO', 'S'), (200, 'FINAL DE TURNO', 'S');"                  \
    "INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, ID_Recurso,"               \
    " Qtde_Processo_Prod_Lote_Pai) VALUES (5, 1, 1, 4, 10), (5, 2, 1, 4, 7);"                                                 \
    "INSERT INTO PR_Recurso_Evento (ID_Recurso, ID_Tipo_Evento, Data_Inicio_Evento, Data_Final_Evento)"                        \
    " VALUES (4, 100, '2024-03-15 06:00:00', NULL), (4, 30, '2024-03-15 07:00:00', NULL),"                                    \
    " (5, 20, '2024-03-14 08:00:00', '2024-03-14 09:00:00');"                                                                 \
    "INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Ordem_Producao, ID_Ordem_Producao_Processo,"  \
    " Qtde_Estrados_Necessarios, ID_Resp_Cancelamento) VALUES (1, 5, 1, 2, NULL), (2, 5, 1, 3, 1), (3, 5, 1, 1, NULL);"
// Operator, record number and note are fixed, and the expected row repeats them: "1|1234|Bobina
// trocada". A new event ends the open set-up at its own start, so the one of 07:00 ends at 08:30,
// while the open shift of type 100 stays open. The production event starts with quantity 0. The
// event also gives its process a start if it has none: process 1 takes 08:30:00 and process 2
// stays empty. An hour of 25 is refused with the whole date and time quoted.
#define FAB_EVENTO_OP(recurso, tipo, data, ordem, processo)                                                                  \
    "<atualizar_eventos_de_ordem_de_producao><id_recurso>" recurso "</id_recurso><id_tipo_evento>" tipo "</id_tipo_evento>"   \
    "<data_inicio_evento>" data "</data_inicio_evento><observacao_evento>Bobina trocada</observacao_evento><id_operador>1"     \
    "</id_operador><id_ordem_producao>" ordem "</id_ordem_producao><id_ordem_producao_proc>" processo                        \
    "</id_ordem_producao_proc><numero_registro_operador>1234</numero_registro_operador><incluir>-1</incluir>"                \
    "</atualizar_eventos_de_ordem_de_producao>"
// The text is pasted into the reply as it stands, so it must be written as the server sends it;
// the backslashes before quotes belong to the C++ literal and are not part of the reply. Two of
// the texts part on one second: a set-up at 07:00:00 meets the existing set-up and is refused as a
// duplicate, while 06:59:59 is refused as earlier than the previous event. The row for 06:59:59
// also checks that two events are still open, so a refusal must not end the running one.
#define FAB_EVENTO_OP_RECUSA(texto)                                                                                           \
    "<atualizar_eventos_de_ordem_de_producao><mensagem_rejeicao>" texto "</mensagem_rejeicao></atualizar_eventos_de_ordem_de_producao>"
// An event of the resource without an order. It ends the open event even when the type is the
// same: a set-up at 09:00 ends the set-up of 07:00. The note is sent empty and must be stored as
// NULL, shown as "~", and the order and the quantity stay NULL as well; record number 77 is fixed
// because the expected row repeats it. Resource 9 is in no fixture row and is refused.
#define FAB_EVENTO_REC(recurso, tipo, data)                                                                                   \
    "<atualizar_evento_recurso><id_recurso>" recurso "</id_recurso><id_tipo_evento>" tipo "</id_tipo_evento><data_inicio_evento>" \
    data "</data_inicio_evento><observacao_evento></observacao_evento><id_operador>1</id_operador><numero_registro_operador>77"   \
    "</numero_registro_operador><incluir>-1</incluir></atualizar_evento_recurso>"
// An event is found by resource, type and exact start, to the second: the set-up of 07:00:00 is
// deleted, while 07:00:01 finds nothing. Being found is not enough. The event of resource 5 has an
// end and is refused as finished, and the shift start of resource 4 is refused for its type
// although it is still open. After the one deletion allowed, "4|100;5|20" must remain.
#define FAB_EXCLUIR(recurso, tipo, data)                                                                                      \
    "<excluir_evento_recurso><id_recurso>" recurso "</id_recurso><id_tipo_evento>" tipo "</id_tipo_evento><data_inicio_evento>"   \
    data "</data_inicio_evento></excluir_evento_recurso>"
// Wraps a refusal in the root tag of the deletion, so the rows differ in the sentence alone. For
// the finished event the row also counts the events and expects 3, the number FAB_FIXTURE inserts,
// to show that the refusal came before any deletion.
#define FAB_EXCLUIR_RECUSA(texto) "<excluir_evento_recurso><mensagem_rejeicao>" texto "</mensagem_rejeicao></excluir_evento_recurso>"
// The third argument takes whole tags and not a value, because a shift start (type 100) sends a
// start date alone and a shift end (type 200) sends start and end. The note has blanks around it
// on purpose and must be stored as "Troca". Ending the shift of resource 4 at 07:00 ends the shift
// and the set-up that began in that same second, and adds an event of type 200 whose start equals
// its end. An equal time is thus accepted, and 06:59:59 is refused.
#define FAB_TURNO(recurso, tipo, datas)                                                                                       \
    "<atualizar_evento_inicio_final_turno><id_recurso>" recurso "</id_recurso><id_tipo_evento>" tipo "</id_tipo_evento>" datas   \
    "<observacao_evento> Troca </observacao_evento><id_operador>1</id_operador><numero_registro_operador>55"                  \
    "</numero_registro_operador></atualizar_evento_inicio_final_turno>"
// The refusals cover both directions of the shift rule: a start is refused while a shift is open,
// as on resource 4, and an end is refused when none is open, as on resource 5. The other two are a
// time before the latest event and a type that is no shift type, 50, which is reported as an
// invalid id_tipo_evento.
#define FAB_TURNO_RECUSA(texto)                                                                                               \
    "<atualizar_evento_inicio_final_turno><mensagem_rejeicao>" texto "</mensagem_rejeicao></atualizar_evento_inicio_final_turno>"
// The request names only the process; the number of items and their quantities come from its live
// destinations and its quantity. The command fills an empty list and does not complete one: with
// item 4 already there, process 1 must still have item 4 alone and not the three it would
// otherwise get. A repeated call therefore adds nothing. Process 9 does not exist and is refused.
#define FAB_INSPECAO(ordem, processo)                                                                                         \
    "<inserir_pr_ordem_producao_processo_inspecao><id_ordem_producao>" ordem "</id_ordem_producao><id_ordem_producao_processo>"   \
    processo "</id_ordem_producao_processo></inserir_pr_ordem_producao_processo_inspecao>"
// Limited to resource 4, so the ended event of resource 5 stays out of the expected text. An open
// event shows "~" as its end. The query serves the shift end that goes through and the one refused
// at 06:59:59; after the refusal both the shift and the set-up must still show "~", so neither may
// be ended before the time has been checked.
#define FAB_EVENTOS_4 "SELECT ID_Tipo_Evento, Data_Inicio_Evento, Data_Final_Evento FROM PR_Recurso_Evento WHERE ID_Recurso = 4 ORDER BY Data_Inicio_Evento"
// Production receipts: order 5's process 1 consumed parent lot A/45 (owner 9, 12 t in warehouse
// 1 for third party 1); destination 2 plans lot A/101 (shop floor 4,5 / 4,6 t, 3 pieces, 1
// bale) into warehouse 2, destination 3 (cancelled) A/102, destination 4 A/103, which the
// finalised receipt 2 already holds. Receipt 1 (10 t fiscal) is open.
#define RECEB_FIXTURE                                                                                                          \
    OP_FIXTURE                                                                                                                 \
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Proprietario_Lote, ID_Produto) VALUES (1, 'A', 45, 9, 1),"          \
    " (1, 'A', 101, 1, 2), (1, 'A', 102, 1, 2), (1, 'A', 103, 1, 2), (1, 'A', 104, 9, 3);"                                     \
    "INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)"              \
    " VALUES (1, 'A', 45, 1, 1, 12);"                                                                                          \
    "INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Ordem_Producao, ID_Ordem_Producao_Processo,"  \
    " ID_Ordem_Producao_Proc_Item, Serie_Lote_Filho, ID_Lote_Filho, ID_Almoxarifado_Filho, ID_Terceiro_Filho,"                 \
    " Producao_Peso_Liquido, Producao_Peso_Bruto, Producao_Qtde_Pecas, Producao_Qtde_Fardos,"                                  \
    " ID_Resp_Cancelamento) VALUES (2, 5, 1, 1, 'A', 101, 2, 1, 4.5, 4.6, 3, 1, NULL),"                                        \
    " (3, 5, 1, 1, 'A', 102, 2, 1, NULL, NULL, NULL, NULL, 3), (4, 5, 1, 1, 'A', 103, 2, 1, NULL, NULL, NULL, NULL, NULL);"     \
    "INSERT INTO PR_Ordem_Producao_Receb (ID_Ordem_Producao_Receb, ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Proc,"      \
    " ID_Status_OP_Receb, Serie_Lote_Pai, ID_Lote_Pai, ID_Almoxarifado_Pai, ID_Terceiro_Pai, Qtde_Atual_Prod_Lote_Pai)"        \
    " VALUES (1, 1, 5, 1, 1, 'A', 45, 1, 1, 10), (2, 1, 5, 1, 2, 'A', 45, 1, 1, 0);"                                           \
    "INSERT INTO PR_Ordem_Producao_Receb_Item (ID_Ordem_Producao_Receb, ID_Ordem_Producao_Receb_Item, Serie_Lote_Filho,"        \
    " ID_Lote_Filho, ID_OP_Proc_Item_Destino) VALUES (2, 1, 'A', 103, 4);"
// Receipt 1 with its two items: lot A/101 of destination 2 (4 t) and by-product lot A/104 (6 t).
#define RECEB_ITENS                                                                                                            \
    "INSERT INTO PR_Ordem_Producao_Receb_Item (ID_Ordem_Producao_Receb, ID_Ordem_Producao_Receb_Item, Serie_Lote_Filho,"        \
    " ID_Lote_Filho, ID_OP_Proc_Item_Destino, Qtde_Receb_OP_RecItem) VALUES (1, 1, 'A', 101, 2, 4), (1, 2, 'A', 104, NULL, 6);"
// Receipt 1 finalised: its postings as the finalisation leaves them.
#define RECEB_FINALIZADO                                                                                                       \
    RECEB_FIXTURE RECEB_ITENS                                                                                                  \
    "UPDATE PR_Ordem_Producao_Receb SET ID_Status_OP_Receb = 2 WHERE ID_Ordem_Producao_Receb = 1;"                             \
    "UPDATE CE_Lote_Saldo SET Saldo_Atual_Lote = 2;"                                                                           \
    "INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)"              \
    " VALUES (1, 'A', 101, 2, 1, 4), (1, 'A', 104, 3, 9, 6);"                                                                  \
    "INSERT INTO CE_Movimento_Lote (ID_Empresa, Serie_Lote, ID_Lote, Serie_Doc_Movto_Lote, Num_Doc_Movto_Lote, Qtde_Movto_Lote)" \
    " VALUES (1, 'A', 45, 'RECOP', 1, -10), (1, 'A', 101, 'RECOP', 1, 4), (1, 'A', 104, 'RECOP', 1, 6);"
// The command name is given once and used for the opening and the closing tag. The receipt is
// fixed at 1, which RECEB_FIXTURE leaves open and RECEB_FINALIZADO finalised, so the fixture
// decides the case. The body may be empty: finalising without processo_concluido leaves the
// process in status 1 without a conclusion date, while -1 moves it to status 3 with one. Replies
// are written out in the rows because the refusal tag varies: cancelling answers in
// mensagem_retorno, the other commands here in mensagem_rejeicao.
#define RECEB_CMD(nome, corpo) "<" nome "><id_ordem_producao_receb>1</id_ordem_producao_receb>" corpo "</" nome ">"
// Compares weights and balances as whole thousandths, so that a value held in floating point does
// not make the expected text depend on its last digits: 4.5 becomes 4500 and 4.6 becomes 4600.
// ROUND comes before the cast so that a product a hair below the whole number, such as 4599.9999,
// still gives 4600. The argument is a quoted column name, and the result is a piece of SQL to be
// placed between other literals.
#define RECEB_MIL(coluna) "CAST(ROUND(" coluna " * 1000) AS INTEGER)"
// After finalising receipt 1 the three balances show the whole posting: parent lot 45 falls from
// 12 to 2 (2000 thousandths) by the 10 consumed, lot 101 enters with 4 in the warehouse and for
// the third party of its destination, and lot 104, which has no destination, enters with 6 in
// warehouse 3 for third party 9, the owner of the lot in the fixture. The row that finalises an
// already finalised receipt expects the same text, so a second posting of the amounts would be
// seen.
#define RECEB_SALDOS                                                                                                           \
    "SELECT ID_Lote, ID_Almoxarifado, ID_Terceiro, " RECEB_MIL("Saldo_Atual_Lote") " FROM CE_Lote_Saldo ORDER BY ID_Lote"
// Written without a closing semicolon so that it can stand alone as a row's query or in
// parentheses as a subquery beside other counts. The rows show 1 for an open receipt, 2 for a
// finalised and 3 for a cancelled one. A parent balance of 9.999 against the 10 to be consumed
// must leave the status at 1, with no new balance and no movement; a cancellation refused for a
// later movement or reservation must leave it at 2.
#define RECEB_STATUS "SELECT ID_Status_OP_Receb FROM PR_Ordem_Producao_Receb WHERE ID_Ordem_Producao_Receb = 1"
// Order 50 of company 1: process 1 without start, process 2 started on 01/03/2024.
#define ACOMP_FIXTURE                                                                                                      \
    "INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Data_Inicio_Processo)" \
    " VALUES (50, 1, 1, NULL), (50, 2, 1, '2024-03-01 07:00:00');"
// The answer is the same ok whether or not something was written, so the query has to tell the
// cases apart: process 1 takes 15/03/2024 08:30:00, while process 2 keeps its 2024-03-01 07:00:00.
// The row for process 2 also shows that process 1 stays empty, so the update must not spill over
// to the rest of the order. An impossible day such as 32/03/2024 is refused and leaves process 1
// without a start, and process 9 is refused as "000050/09".
#define ACOMP_INICIO(proc, inicio)                                                                                          \
    "<atualizar_data_inicio_processo_de_ordem_de_producao><id_ordem_producao>50</id_ordem_producao>"                     \
    "<id_ordem_producao_processo>" proc "</id_ordem_producao_processo><data_inicio_processo>" inicio                      \
    "</data_inicio_processo><id_empresa>1</id_empresa></atualizar_data_inicio_processo_de_ordem_de_producao>"

// A row holds module, fixture SQL, request and expected reply, then optionally a query and its
// expected result; rows without the last two check the reply alone. Results are one text: "|"
// between columns, ";" between rows, "~" for NULL. A fixture macro can be followed directly by
// more SQL, as in OP_FIXTURE "UPDATE ...", because adjacent literals join; the constants
// LabelLots, LabelProcess and LabelReserva cannot be extended that way. LabelRecebimento is passed
// by c_str(), so it must be defined above this table and live as long as it does.
const CommandRow ProductionRows[] = {
    {"SPR", "INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa) VALUES (7, 1);"
            "INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc) VALUES (3, 4);",
     "<alterar_pedido_compra_de_beneficiamento><id_pedido_compra>7</id_pedido_compra><id_ordem_producao>3</id_ordem_producao>"
     "<id_ordem_producao_processo>4</id_ordem_producao_processo></alterar_pedido_compra_de_beneficiamento>",
     "", "SELECT P.ID_Ordem_Producao, P.ID_OrdProd_Processo, O.ID_Pedido_Compra FROM CO_Pedido P, PR_Ordem_Producao_Processo O", "3|4|7"},
    {"SPR", "INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa) VALUES (7, 1);",
     "<alterar_pedido_compra_de_beneficiamento><id_pedido_compra>7</id_pedido_compra><id_ordem_producao>3</id_ordem_producao>"
     "<id_ordem_producao_processo>4</id_ordem_producao_processo></alterar_pedido_compra_de_beneficiamento>",
     "<alterar_pedido_compra_de_beneficiamento><mensagem_rejeicao>Processo 4 da ordem de produção 3 não encontrado.</mensagem_rejeicao>"
     "</alterar_pedido_compra_de_beneficiamento>",
     "SELECT COUNT(ID_Ordem_Producao) FROM CO_Pedido", "0"},
    {"SPR", "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa) VALUES (527, 1);",
     "<atualizar_expedicao><id_empresa>1</id_empresa><id_pedido_venda>527</id_pedido_venda></atualizar_expedicao>", ""},
    {"SPR", "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa) VALUES (527, 2);",
     "<atualizar_expedicao><id_empresa>1</id_empresa><id_pedido_venda>527</id_pedido_venda></atualizar_expedicao>",
     "<atualizar_expedicao><mensagem_rejeicao>Pedido de Venda 527 não encontrado.</mensagem_rejeicao></atualizar_expedicao>"},
    {"SPR", "", "<select_generico_spr><sentenca_sql>Select 1 as Um</sentenca_sql></select_generico_spr>",
     "<select_generico_spr><item><um>1</um></item></select_generico_spr>"},
    // ---- SPR: labels
    {"SPR", LabelLots,
     "<gerar_etiquetas><id_empresa>1</id_empresa><data_emissao_nf_recebimento>05/01/2016</data_emissao_nf_recebimento>"
     "<serie_nf_recebimento>1</serie_nf_recebimento><nota_fiscal_recebimento>4512</nota_fiscal_recebimento><id_terceiro>7</id_terceiro>"
     "</gerar_etiquetas>",
     "<gerar_etiquetas><etiqueta><tipo_etiqueta>teProcesso</tipo_etiqueta><serie_lote>R</serie_lote><id_lote>1</id_lote>"
     "<numero_de_fardos>1</numero_de_fardos><peso_liquido>12,5</peso_liquido><codigo_unidade>TON</codigo_unidade>"
     "<descricao_material>BOBINA &amp; CIA</descricao_material><observacao_lote>Amassada</observacao_lote>"
     "<descricao_entidade_responsavel>Ana</descricao_entidade_responsavel><numero_lote_fornecedor>U-1</numero_lote_fornecedor>"
     "<proprietario_lote>Dono</proprietario_lote><volume_da_usina_mat_terceiros>V-9</volume_da_usina_mat_terceiros></etiqueta>"
     "</gerar_etiquetas>"},
    {"SPR", LabelLots,
     "<gerar_etiquetas><id_empresa>1</id_empresa><data_emissao_nf_recebimento>05/01/2016</data_emissao_nf_recebimento>"
     "<serie_nf_recebimento></serie_nf_recebimento><nota_fiscal_recebimento>4512</nota_fiscal_recebimento></gerar_etiquetas>",
     "<gerar_etiquetas><etiqueta><tipo_etiqueta>teProcesso</tipo_etiqueta><serie_lote>R</serie_lote><id_lote>4</id_lote>"
     "<numero_de_fardos>1</numero_de_fardos><peso_liquido>2</peso_liquido><codigo_unidade>TON</codigo_unidade>"
     "<descricao_material>SEM SERIE</descricao_material><observacao_lote></observacao_lote><descricao_entidade_responsavel></descricao_entidade_responsavel>"
     "<numero_lote_fornecedor></numero_lote_fornecedor><proprietario_lote></proprietario_lote><volume_da_usina_mat_terceiros></volume_da_usina_mat_terceiros></etiqueta></gerar_etiquetas>"},
    {"SPR", LabelLots,
     "<gerar_etiquetas><id_empresa>1</id_empresa><serie_lote>R</serie_lote><id_lote>2</id_lote><id_almoxarifado>3</id_almoxarifado>"
     "<id_terceiro>1</id_terceiro><saldo_lote>1,75</saldo_lote></gerar_etiquetas>",
     "<gerar_etiquetas><etiqueta><tipo_etiqueta>teProcesso</tipo_etiqueta><serie_lote>R</serie_lote><id_lote>2</id_lote>"
     "<numero_de_fardos>1</numero_de_fardos><peso_liquido>1,75</peso_liquido><codigo_unidade>TON</codigo_unidade>"
     "<descricao_material>OUTRA</descricao_material><observacao_lote></observacao_lote><descricao_entidade_responsavel></descricao_entidade_responsavel>"
     "<numero_lote_fornecedor></numero_lote_fornecedor><proprietario_lote>Dono</proprietario_lote><volume_da_usina_mat_terceiros></volume_da_usina_mat_terceiros></etiqueta>"
     "</gerar_etiquetas>"},
    {"SPR", LabelLots,
     "<gerar_etiquetas><id_empresa>1</id_empresa><serie_lote>Z</serie_lote><id_lote>2</id_lote><id_almoxarifado>3</id_almoxarifado>"
     "<id_terceiro>1</id_terceiro><saldo_lote>1,75</saldo_lote></gerar_etiquetas>",
     "<gerar_etiquetas><mensagem_rejeicao>Lote Z000002 não encontrado.</mensagem_rejeicao></gerar_etiquetas>"},
    {"SPR", LabelProcess,
     "<gerar_etiquetas><id_empresa>1</id_empresa><id_ordem_producao>50</id_ordem_producao>"
     "<id_ordem_producao_processo>2</id_ordem_producao_processo></gerar_etiquetas>",
     "<gerar_etiquetas><etiqueta><tipo_etiqueta>teOrdem_de_Producao</tipo_etiqueta><numero_de_etiquetas>1</numero_de_etiquetas>"
     "<id_ordem_producao>50</id_ordem_producao><id_ordem_producao_processo>2</id_ordem_producao_processo>"
     "<serie_lote_filho>S</serie_lote_filho><id_lote_filho>11</id_lote_filho><descricao_lote_filho>CHAPA A</descricao_lote_filho>"
     "<serie_lote_pai>R</serie_lote_pai><id_lote_pai>1</id_lote_pai><descricao_lote_pai>BOBINA</descricao_lote_pai>"
     "<descricao_destino>PV 000042/01 (Cliente)</descricao_destino><nome_fantasia>Cliente</nome_fantasia>"
     "<proprietario_lote>Dono</proprietario_lote><volume_da_usina_mat_terceiros></volume_da_usina_mat_terceiros></etiqueta>"
     "<etiqueta><tipo_etiqueta>teOrdem_de_Producao</tipo_etiqueta><numero_de_etiquetas>1</numero_de_etiquetas>"
     "<id_ordem_producao>50</id_ordem_producao><id_ordem_producao_processo>2</id_ordem_producao_processo>"
     "<serie_lote_filho>S</serie_lote_filho><id_lote_filho>12</id_lote_filho><descricao_lote_filho>CHAPA B</descricao_lote_filho>"
     "<serie_lote_pai>R</serie_lote_pai><id_lote_pai>1</id_lote_pai><descricao_lote_pai>BOBINA</descricao_lote_pai>"
     "<descricao_destino>Estoque (Matriz)</descricao_destino><nome_fantasia>Matriz</nome_fantasia>"
     "<proprietario_lote></proprietario_lote><volume_da_usina_mat_terceiros>V-7</volume_da_usina_mat_terceiros></etiqueta></gerar_etiquetas>"},
    {"SPR", LabelProcess,
     "<gerar_etiquetas><id_empresa>1</id_empresa><id_ordem_producao>50</id_ordem_producao>"
     "<id_ordem_producao_processo>2</id_ordem_producao_processo><serie_lote>S</serie_lote><id_lote>12</id_lote>"
     "<qtde_de_etiquetas_necessarias>3</qtde_de_etiquetas_necessarias></gerar_etiquetas>",
     "<gerar_etiquetas><etiqueta><tipo_etiqueta>teOrdem_de_Producao</tipo_etiqueta><numero_de_etiquetas>3</numero_de_etiquetas>"
     "<id_ordem_producao>50</id_ordem_producao><id_ordem_producao_processo>2</id_ordem_producao_processo>"
     "<serie_lote_filho>S</serie_lote_filho><id_lote_filho>12</id_lote_filho><descricao_lote_filho>CHAPA B</descricao_lote_filho>"
     "<serie_lote_pai>R</serie_lote_pai><id_lote_pai>1</id_lote_pai><descricao_lote_pai>BOBINA</descricao_lote_pai>"
     "<descricao_destino>Estoque (Matriz)</descricao_destino><nome_fantasia>Matriz</nome_fantasia>"
     "<proprietario_lote></proprietario_lote><volume_da_usina_mat_terceiros>V-7</volume_da_usina_mat_terceiros></etiqueta></gerar_etiquetas>"},
    {"SPR", "INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Sigla_Estado) VALUES (1058, 35, 'SP');"
            "INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio) VALUES (1058, 35, 3550308, 'São Paulo');"
            "INSERT INTO PG_Terceiro (ID_Terceiro, Razao_Social, Endereco, Numero, Complemento, Bairro, CEP, ID_Pais, Codigo_Estado,"
            " ID_Municipio) VALUES (5, 'Metalúrgica Paulista Ltda', 'Rua das Indústrias', 1250, 'Galpão 3', 'Mooca', '03105000', 1058, 35, 3550308);",
     "<gerar_etiquetas><id_empresa>1</id_empresa><id_terceiro_enderecamento>5</id_terceiro_enderecamento></gerar_etiquetas>",
     "<gerar_etiquetas><etiqueta><tipo_etiqueta>teEnderecamento</tipo_etiqueta><razao_social>Metalúrgica Paulista Ltda</razao_social>"
     "<endereco>Rua das Indústrias</endereco><numero>1250</numero><complemento>Galpão 3</complemento><bairro>Mooca</bairro>"
     "<cep>03105000</cep><uf>SP</uf><nome_municipio>São Paulo</nome_municipio><departamento></departamento></etiqueta></gerar_etiquetas>"},
    {"SPR", "", "<gerar_etiquetas><id_empresa>1</id_empresa><id_terceiro_enderecamento>5</id_terceiro_enderecamento></gerar_etiquetas>",
     "<gerar_etiquetas><mensagem_rejeicao>Terceiro 5 não encontrado.</mensagem_rejeicao></gerar_etiquetas>"},
    // A receipt: the lots of its lines (lot 4, of the same invoice, is on no line of receipt 5).
    {"SPR", LabelRecebimento.c_str(),
     "<gerar_etiquetas><id_empresa>1</id_empresa><id_recebimento>5</id_recebimento></gerar_etiquetas>",
     "<gerar_etiquetas><etiqueta><tipo_etiqueta>teProcesso</tipo_etiqueta><serie_lote>R</serie_lote><id_lote>1</id_lote>"
     "<numero_de_fardos>1</numero_de_fardos><peso_liquido>12,5</peso_liquido><codigo_unidade>TON</codigo_unidade>"
     "<descricao_material>BOBINA &amp; CIA</descricao_material><observacao_lote>Amassada</observacao_lote>"
     "<descricao_entidade_responsavel>Ana</descricao_entidade_responsavel><numero_lote_fornecedor>U-1</numero_lote_fornecedor>"
     "<proprietario_lote>Dono</proprietario_lote><volume_da_usina_mat_terceiros>V-9</volume_da_usina_mat_terceiros></etiqueta>"
     "</gerar_etiquetas>"},
    {"SPR", "", "<gerar_etiquetas><id_empresa>1</id_empresa></gerar_etiquetas>",
     "<gerar_etiquetas><mensagem_rejeicao>Nenhum documento informado para a geração de etiquetas.</mensagem_rejeicao></gerar_etiquetas>"},
    // Group 6: the customer label of an active reservation of a delivery.
    {"SPR", LabelReserva,
     "<gerar_etiquetas><id_empresa>1</id_empresa><id_pedido_venda>527</id_pedido_venda><id_pedido_venda_item>3</id_pedido_venda_item>"
     "<data_entrega_item_pv>10/06/2024</data_entrega_item_pv><serie_lote>A</serie_lote><id_lote>123</id_lote>"
     "<id_almoxarifado>1</id_almoxarifado><id_terceiro>300</id_terceiro></gerar_etiquetas>",
     "<gerar_etiquetas><etiqueta><tipo_etiqueta>teCliente</tipo_etiqueta><nome_cliente>Forjaria Alfa</nome_cliente>"
     "<cod_material_cliente>PECA-77</cod_material_cliente><pedido_compra_cliente>OC-88</pedido_compra_cliente>"
     "<codigo_embalagem></codigo_embalagem><descricao_material>TIRA 0,60 X 50</descricao_material><id_pedido_venda>527</id_pedido_venda>"
     "<id_pedido_venda_item>3</id_pedido_venda_item><data_entrega_item_pv>10/06/2024</data_entrega_item_pv><serie_lote>A</serie_lote>"
     "<id_lote>123</id_lote><peso_liquido>95,5</peso_liquido><peso_bruto>95,5</peso_bruto><codigo_unidade>KG</codigo_unidade>"
     "<numero_de_fardos>1</numero_de_fardos><numero_lote_fornecedor>US-1</numero_lote_fornecedor></etiqueta></gerar_etiquetas>"},
    {"SPR", LabelReserva,
     "<gerar_etiquetas><id_empresa>1</id_empresa><id_pedido_venda>527</id_pedido_venda><id_pedido_venda_item>3</id_pedido_venda_item>"
     "<data_entrega_item_pv>10/06/2024</data_entrega_item_pv><serie_lote>A</serie_lote><id_lote>124</id_lote>"
     "<id_almoxarifado>1</id_almoxarifado><id_terceiro>300</id_terceiro></gerar_etiquetas>",
     "<gerar_etiquetas><mensagem_rejeicao>Não existe reserva ativa para impressão da etiqueta de cliente!</mensagem_rejeicao></gerar_etiquetas>"},
    {"SPR", LabelReserva,
     "<gerar_etiquetas><id_empresa>1</id_empresa><id_pedido_venda>527</id_pedido_venda><id_pedido_venda_item>3</id_pedido_venda_item>"
     "<data_entrega_item_pv>31/02/2024</data_entrega_item_pv><serie_lote>A</serie_lote><id_lote>123</id_lote>"
     "<id_almoxarifado>1</id_almoxarifado><id_terceiro>300</id_terceiro></gerar_etiquetas>",
     "<gerar_etiquetas><mensagem_rejeicao>Valor inválido em \"data_entrega_item_pv\": \"31/02/2024\".</mensagem_rejeicao></gerar_etiquetas>"},
    // ---- Separation orders: hand-over to the warehouse and back, conclusion, reversal.
    {"SPR", SEPARACAO,
     "<finalizar_pr_ordem_separacao><id_ordem_separacao>7</id_ordem_separacao><id_status_ordem_separacao>2</id_status_ordem_separacao>"
     "</finalizar_pr_ordem_separacao>",
     "<finalizar_pr_ordem_separacao><ok>S</ok></finalizar_pr_ordem_separacao>",
     "SELECT ID_Status_Ordem_Separacao FROM PR_Ordem_Separacao WHERE ID_Ordem_Separacao = 7", "2"},
    {"SPR", SEPARACAO,
     "<finalizar_pr_ordem_separacao><id_ordem_separacao>9</id_ordem_separacao><id_status_ordem_separacao>2</id_status_ordem_separacao>"
     "</finalizar_pr_ordem_separacao>",
     "<finalizar_pr_ordem_separacao><mensagem_rejeicao>Esta Ordem de Separação não tem Itens.&#13;Não pode ser Finalizada."
     "</mensagem_rejeicao></finalizar_pr_ordem_separacao>",
     "SELECT ID_Status_Ordem_Separacao FROM PR_Ordem_Separacao WHERE ID_Ordem_Separacao = 9", "1"},
    {"SPR", SEPARACAO,
     "<finalizar_pr_ordem_separacao><id_ordem_separacao>8</id_ordem_separacao><id_status_ordem_separacao>2</id_status_ordem_separacao>"
     "</finalizar_pr_ordem_separacao>",
     "<finalizar_pr_ordem_separacao><mensagem_rejeicao>O.S. em status que impede a finalização!</mensagem_rejeicao>"
     "</finalizar_pr_ordem_separacao>"},
    {"SPR", SEPARACAO,
     "<finalizar_pr_ordem_separacao><id_ordem_separacao>8</id_ordem_separacao><id_status_ordem_separacao>1</id_status_ordem_separacao>"
     "</finalizar_pr_ordem_separacao>",
     "<finalizar_pr_ordem_separacao><ok>S</ok></finalizar_pr_ordem_separacao>",
     "SELECT ID_Status_Ordem_Separacao FROM PR_Ordem_Separacao WHERE ID_Ordem_Separacao = 8", "1"},
    {"SPR", SEPARACAO,
     "<finalizar_pr_ordem_separacao><id_ordem_separacao>7</id_ordem_separacao><id_status_ordem_separacao>1</id_status_ordem_separacao>"
     "</finalizar_pr_ordem_separacao>",
     "<finalizar_pr_ordem_separacao><mensagem_rejeicao>O.S. em status que impede o retorno para Não Finalizada!</mensagem_rejeicao>"
     "</finalizar_pr_ordem_separacao>"},
    {"SPR", SEPARACAO,
     "<finalizar_pr_ordem_separacao><id_ordem_separacao>7</id_ordem_separacao><id_status_ordem_separacao>3</id_status_ordem_separacao>"
     "</finalizar_pr_ordem_separacao>",
     "<finalizar_pr_ordem_separacao><mensagem_rejeicao>Valor inválido em \"id_status_ordem_separacao\": \"3\".</mensagem_rejeicao>"
     "</finalizar_pr_ordem_separacao>"},
    {"SPR", SEPARACAO, CONCLUIR_OS("8"), "", SEPARACAO_SALDOS, "100|3|25.5;200|6|4.5"},
    {"SPR", SEPARACAO, CONCLUIR_OS("8"), "",
     "SELECT S.ID_Status_Ordem_Separacao, S.ID_Resp_Conclusao, R.ID_Lote, R.ID_Almoxarifado, R.Quantidade_Reservada_PV, R.Reserva_Confirm,"
     " R.ID_Resp_Conf_Reserva, X.ID_Lote, X.ID_Almoxarifado, X.ID_Status_Expedicao, X.Quantidade_Liberada, X.Quantidade_Bruta_Liberada,"
     " X.Qtde_Fardos_Liberada, X.ID_Entrada_Saida, X.Ordem_de_Expedicao_Emitida, X.Data_para_Entrega"
     " FROM PR_Ordem_Separacao S, VD_Pedido_Item_Entrega_Reserva R, PR_Expedicao X WHERE S.ID_Ordem_Separacao = 8",
     "3|5|200|6|4.5|S|5|200|6|1|4.5|4.6|2|3|N|2016-01-05"},
    {"SPR", SEPARACAO, CONCLUIR_OS("8"), "",
     "SELECT ID_Lote, ID_Almoxarifado, Qtde_Movto_Lote, ID_Tipo_Documento, Num_Doc_Movto_Lote FROM CE_Movimento_Lote ORDER BY ID_Lote",
     "100|3|-4.5|4|8;200|6|4.5|4|8"},
    {"SPR", SEPARACAO "UPDATE CE_Lote_Saldo SET Saldo_Atual_Lote = 4 WHERE ID_Lote = 100;", CONCLUIR_OS("8"),
     "<concluir_pr_ordem_separacao><mensagem_de_rejeicao>O saldo do Lote A000100 não cobre a Quantidade Separada do item 1."
     "</mensagem_de_rejeicao></concluir_pr_ordem_separacao>",
     SEPARACAO_SALDOS, "100|3|4"},
    {"SPR", SEPARACAO, CONCLUIR_OS("7"),
     "<concluir_pr_ordem_separacao><mensagem_de_rejeicao>O.S. em status que impede a Conclusão!</mensagem_de_rejeicao>"
     "</concluir_pr_ordem_separacao>",
     "SELECT COUNT(*) FROM PR_Expedicao", "0"},
    {"SPR", SEPARACAO "UPDATE PR_Ordem_Separacao SET ID_Status_Ordem_Separacao = 3 WHERE ID_Ordem_Separacao = 8;", ESTORNAR_OS("Atraso"),
     "<estornar_pr_ordem_separacao><mensagem_rejeicao>O Lote A000200 não tem mais a Quantidade Separada no Almoxarifado de Material Pronto."
     "</mensagem_rejeicao></estornar_pr_ordem_separacao>",
     "SELECT ID_Status_Ordem_Separacao FROM PR_Ordem_Separacao WHERE ID_Ordem_Separacao = 8", "3"},
    {"SPR", SEPARACAO CONCLUIDA "INSERT INTO PR_Expedicao (ID_Expedicao, ID_Status_Expedicao, ID_Ordem_Separacao) VALUES (1, 1, 8);",
     ESTORNAR_OS("Atraso"), "",
     "SELECT S.ID_Status_Ordem_Separacao, S.Motivo_Cancelamento, S.ID_Resp_Cancelamento, X.ID_Status_Expedicao, X.Motivo_Cancelamento"
     " FROM PR_Ordem_Separacao S, PR_Expedicao X WHERE S.ID_Ordem_Separacao = 8",
     "4|Atraso|5|3|Atraso"},
    {"SPR", SEPARACAO CONCLUIDA "INSERT INTO PR_Expedicao (ID_Expedicao, ID_Status_Expedicao, ID_Ordem_Separacao) VALUES (1, 1, 8);",
     ESTORNAR_OS("Atraso"), "", SEPARACAO_SALDOS, "100|3|30;200|6|0"},
    {"SPR", SEPARACAO CONCLUIDA "INSERT INTO PR_Expedicao (ID_Expedicao, ID_Status_Expedicao, ID_Ordem_Separacao) VALUES (1, 2, 8);",
     ESTORNAR_OS("Atraso"),
     "<estornar_pr_ordem_separacao><mensagem_rejeicao>Existe Ordem de Expedição desta O.S. já Expedida. A O.S. não pode ser Cancelada!"
     "</mensagem_rejeicao></estornar_pr_ordem_separacao>",
     SEPARACAO_SALDOS, "100|3|25.5;200|6|4.5"},
    {"SPR", SEPARACAO, ESTORNAR_OS("Atraso"),
     "<estornar_pr_ordem_separacao><mensagem_rejeicao>Somente Ordens de Separação Concluídas podem ser Canceladas!</mensagem_rejeicao>"
     "</estornar_pr_ordem_separacao>"},
    {"SPR", SEPARACAO,
     "<gerar_etiquetas><id_empresa>1</id_empresa><id_ordem_separacao>7</id_ordem_separacao></gerar_etiquetas>",
     "<gerar_etiquetas><mensagem_rejeicao>A Ordem de Separação 7 não tem lotes separados.</mensagem_rejeicao></gerar_etiquetas>"},
    {"SPR", SEPARACAO,
     "<gerar_etiquetas><id_empresa>1</id_empresa><id_ordem_separacao>8</id_ordem_separacao></gerar_etiquetas>",
     "<gerar_etiquetas><etiqueta><tipo_etiqueta>teProcesso</tipo_etiqueta><serie_lote>A</serie_lote><id_lote>200</id_lote>"
     "<numero_de_fardos>1</numero_de_fardos><peso_liquido>4,5</peso_liquido><codigo_unidade></codigo_unidade>"
     "<descricao_material></descricao_material><observacao_lote></observacao_lote><descricao_entidade_responsavel>"
     "</descricao_entidade_responsavel><numero_lote_fornecedor></numero_lote_fornecedor><proprietario_lote></proprietario_lote>"
     "<volume_da_usina_mat_terceiros></volume_da_usina_mat_terceiros></etiqueta></gerar_etiquetas>"},
    {"SPR", SEPARACAO, ESTORNAR_OS(" "),
     "<estornar_pr_ordem_separacao><mensagem_rejeicao>Deve ser informado o motivo do cancelamento!</mensagem_rejeicao>"
     "</estornar_pr_ordem_separacao>"},
    // Production orders: order 5 open with processes 1 (pending) and 2 (cancelled), order 6
    // finalised, order 7 open without a live process, order 8 of company 2.
    {"SPR", OP_FIXTURE, FINALIZAR_OP("1", "5"), "",
     "SELECT ID_Ordem_Producao, ID_Status_Ordem_Producao FROM PR_Ordem_Producao ORDER BY 1", "5|2;6|2;7|1;8|1"},
    {"SPR", OP_FIXTURE, FINALIZAR_OP("1", "5"), "",
     "SELECT ID_Ordem_Producao_Proc, ID_Status_Processo FROM PR_Ordem_Producao_Processo WHERE ID_Ordem_Producao = 5 ORDER BY 1",
     "1|2;2|1"},
    {"SPR", OP_FIXTURE, FINALIZAR_OP("1", "6"),
     "<finalizar_pr_ordem_producao><mensagem_de_rejeicao>A Ordem de Produção 6 não está em aberto.</mensagem_de_rejeicao>"
     "</finalizar_pr_ordem_producao>"},
    {"SPR", OP_FIXTURE, FINALIZAR_OP("1", "7"),
     "<finalizar_pr_ordem_producao><mensagem_de_rejeicao>A Ordem de Produção 7 não possui processos cadastrados."
     "</mensagem_de_rejeicao></finalizar_pr_ordem_producao>",
     "SELECT ID_Status_Ordem_Producao FROM PR_Ordem_Producao WHERE ID_Ordem_Producao = 7", "1"},
    {"SPR", OP_FIXTURE, FINALIZAR_OP("1", "8"),
     "<finalizar_pr_ordem_producao><mensagem_de_rejeicao>Ordem de Produção 8 não encontrada nesta empresa.</mensagem_de_rejeicao>"
     "</finalizar_pr_ordem_producao>",
     "SELECT ID_Status_Ordem_Producao FROM PR_Ordem_Producao WHERE ID_Ordem_Producao = 8", "1"},
    {"SPR", OP_FIXTURE, "<finalizar_pr_ordem_producao><id_ordem_producao>5</id_ordem_producao></finalizar_pr_ordem_producao>",
     "<finalizar_pr_ordem_producao><mensagem_rejeicao>Valor inválido em \"id_empresa\": \"\".</mensagem_rejeicao>"
     "</finalizar_pr_ordem_producao>"},
    {"SPR", OP_FIXTURE, EXCLUIR_OP("5"), "",
     "SELECT (SELECT COUNT(*) FROM PR_Ordem_Producao WHERE ID_Ordem_Producao = 5), (SELECT COUNT(*) FROM PR_Ordem_Producao_Processo"
     " WHERE ID_Ordem_Producao = 5), (SELECT COUNT(*) FROM PR_Ordem_Producao_Proc_Item), (SELECT COUNT(*) FROM"
     " PR_Ordem_Producao_Proc_Item_Destino), (SELECT COUNT(*) FROM PR_Ordem_Producao_Proc_Item_Destino_Compr),"
     " (SELECT COUNT(*) FROM PR_Ordem_Producao)",
     "0|0|0|0|0|3"},
    {"SPR", OP_FIXTURE, EXCLUIR_OP("6"),
     "<excluir_pr_ordem_producao><mensagem_retorno>Exclusão não permitida! Verifique o status!</mensagem_retorno>"
     "</excluir_pr_ordem_producao>",
     "SELECT COUNT(*) FROM PR_Ordem_Producao", "4"},
    {"SPR", OP_FIXTURE "INSERT INTO PR_Ordem_Producao_Receb (ID_Ordem_Producao_Receb, ID_Ordem_Producao, ID_Ordem_Producao_Proc,"
                       " ID_Status_OP_Receb) VALUES (1, 5, 1, 1);",
     EXCLUIR_OP("5"),
     "<excluir_pr_ordem_producao><mensagem_retorno>Exclusão não permitida! A Ordem de Produção possui recebimento.</mensagem_retorno>"
     "</excluir_pr_ordem_producao>",
     "SELECT (SELECT COUNT(*) FROM PR_Ordem_Producao_Processo), (SELECT COUNT(*) FROM PR_Ordem_Producao_Proc_Item_Destino_Compr)",
     "5|1"},
    {"SPR", OP_FIXTURE "UPDATE PR_Ordem_Producao_Proc_Item SET ID_Pedido_Compra = 9;", EXCLUIR_OP("5"),
     "<excluir_pr_ordem_producao><mensagem_retorno>Exclusão não permitida! A Ordem de Produção possui pedido de compra de"
     " beneficiamento.</mensagem_retorno></excluir_pr_ordem_producao>",
     "SELECT COUNT(*) FROM PR_Ordem_Producao_Proc_Item", "1"},
    {"SPR", OP_FIXTURE "UPDATE PR_Ordem_Producao_Processo SET ID_Expedicao = 4 WHERE ID_Ordem_Producao_Proc = 2;", EXCLUIR_OP("5"),
     "<excluir_pr_ordem_producao><mensagem_retorno>Exclusão não permitida! A Ordem de Produção possui expedição.</mensagem_retorno>"
     "</excluir_pr_ordem_producao>",
     "SELECT COUNT(*) FROM PR_Ordem_Producao WHERE ID_Ordem_Producao = 5", "1"},
    // The process tree: order 5's process 1 and order 6's process 1 wait for execution (status
    // 2); 5/1 has no finish date, 6/1 is internal and finished, of finalised order 6; order 8
    // is of company 2.
    {"SPR", OP_FIXTURE "UPDATE PR_Ordem_Producao_Processo SET ID_Status_Processo = 2, ID_Tipo_Processo = 3, ID_Recurso = 4,"
                       " Serie_Lote_Pai = 'A', ID_Lote_Pai = 45, Processo_Interno = 'S' WHERE ID_Ordem_Producao IN (5, 6, 8)"
                       " AND ID_Ordem_Producao_Proc = 1;"
                       "UPDATE PR_Ordem_Producao_Processo SET ID_Lote_Pai = 1234567, Data_Finalizacao_Processo = '2024-03-15 08:00:00'"
                       " WHERE ID_Ordem_Producao = 6;"
                       "INSERT INTO PR_Tipo_Processo (ID_Tipo_Processo, ID_Empresa, Descricao_Resumida_Processo, Descricao_Processo)"
                       " VALUES (3, 1, 'SLITTER', 'Corte');"
                       "INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Descricao_Resu_Recurso) VALUES (4, 1, 'SLITTER 1');",
     "<retornar_arvore_op_processos><id_empresa>1</id_empresa><listar_processos_sem_data_de_finalizacao>-1"
     "</listar_processos_sem_data_de_finalizacao></retornar_arvore_op_processos>",
     "<retornar_arvore_op_processos><ordem_producao><id_ordem_producao>5</id_ordem_producao><processo>"
     "<id_ordem_producao_proc>1</id_ordem_producao_proc><descricao_resumida_processo>SLITTER</descricao_resumida_processo>"
     "<descricao_resu_recurso>SLITTER 1</descricao_resu_recurso><numero_de_lote_pai>A000045</numero_de_lote_pai></processo>"
     "</ordem_producao></retornar_arvore_op_processos>"},
    {"SPR", OP_FIXTURE "UPDATE PR_Ordem_Producao_Processo SET ID_Status_Processo = 2, Serie_Lote_Pai = 'B', ID_Lote_Pai = 1234567,"
                       " Processo_Interno = 'S' WHERE ID_Ordem_Producao_Proc = 1;",
     "<retornar_arvore_op_processos><id_empresa>1</id_empresa><listar_processos_sem_data_de_finalizacao>0"
     "</listar_processos_sem_data_de_finalizacao></retornar_arvore_op_processos>",
     "<retornar_arvore_op_processos><ordem_producao><id_ordem_producao>6</id_ordem_producao><processo>"
     "<id_ordem_producao_proc>1</id_ordem_producao_proc><descricao_resumida_processo></descricao_resumida_processo>"
     "<descricao_resu_recurso></descricao_resu_recurso>"
     "<numero_de_lote_pai>B1234567</numero_de_lote_pai></processo></ordem_producao></retornar_arvore_op_processos>"},
    {"SPR", OP_FIXTURE, FINALIZAR_PROC("5", "1", "14/03/2024", "07:30:00", "15/03/2024", "08:00:00"), "",
     "SELECT Data_Inicio_Processo, Data_Finalizacao_Processo FROM PR_Ordem_Producao_Processo WHERE ID_Ordem_Producao = 5"
     " AND ID_Ordem_Producao_Proc = 1",
     "2024-03-14 07:30:00|2024-03-15 08:00:00"},
    {"SPR", OP_FIXTURE, FINALIZAR_PROC("5", "1", "15/03/2024", "08:00:01", "15/03/2024", "08:00:00"),
     "<finalizar_processo_ordem_de_producao><mensagem_rejeicao>A Data/Hora de Finalização não pode ser anterior à Data/Hora de Início!"
     "</mensagem_rejeicao></finalizar_processo_ordem_de_producao>",
     "SELECT COUNT(*) FROM PR_Ordem_Producao_Processo WHERE Data_Finalizacao_Processo IS NOT NULL", "0"},
    {"SPR", OP_FIXTURE, FINALIZAR_PROC("5", "1", "15/03/2024", "08:00:00", "01/01/2999", "08:00:00"),
     "<finalizar_processo_ordem_de_producao><mensagem_rejeicao>A Data de Finalização não pode ser maior que a Data Atual!"
     "</mensagem_rejeicao></finalizar_processo_ordem_de_producao>"},
    {"SPR", OP_FIXTURE, FINALIZAR_PROC("5", "9", "15/03/2024", "08:00:00", "15/03/2024", "09:00:00"),
     "<finalizar_processo_ordem_de_producao><mensagem_rejeicao>Processo 9 da ordem de produção 5 não encontrado."
     "</mensagem_rejeicao></finalizar_processo_ordem_de_producao>"},
    {"SPR", OP_FIXTURE, FINALIZAR_PROC("5", "1", "15/03/2024", "  :  :  ", "15/03/2024", "09:00:00"),
     "<finalizar_processo_ordem_de_producao><mensagem_rejeicao>Valor inválido em \"data_de_inicio\": \"15/03/2024\"."
     "</mensagem_rejeicao></finalizar_processo_ordem_de_producao>"},
    {"SPR", OP_FIXTURE, EXCLUIR_OP("99"),
     "<excluir_pr_ordem_producao><mensagem_retorno>Ordem de Produção 99 não encontrada nesta empresa.</mensagem_retorno>"
     "</excluir_pr_ordem_producao>"},
    // The quantity of a resource's last operation: resource 4's latest production event (2, of
    // 10:00) has none, its earlier one (1) has 4; the later start of shift (3) is not production.
    // Resource 5's latest production event has 2.5 already; resource 6 has no event; resource 7
    // is of company 2.
    {"SPR", QTDE_PRODUZIDA_FIXTURE, QTDE_PRODUZIDA("4", "6,5"), "",
     "SELECT ID_Recurso_Evento, Quantidade_Produzida FROM PR_Recurso_Evento WHERE Quantidade_Produzida IS NOT NULL"
     " ORDER BY ID_Recurso_Evento",
     "1|4;2|6.5;4|2.5"},
    {"SPR", QTDE_PRODUZIDA_FIXTURE, QTDE_PRODUZIDA("4", "0"),
     "<atualizar_quantidade_produzida><mensagem_rejeicao>A Quantidade Produzida deve ser maior que zero!</mensagem_rejeicao>"
     "</atualizar_quantidade_produzida>",
     "SELECT COUNT(*) FROM PR_Recurso_Evento WHERE Quantidade_Produzida IS NOT NULL", "2"},
    {"SPR", QTDE_PRODUZIDA_FIXTURE, QTDE_PRODUZIDA("5", "1"),
     "<atualizar_quantidade_produzida><mensagem_rejeicao>A Quantidade Produzida do último evento de produção do Recurso 5 já foi"
     " lançada.</mensagem_rejeicao></atualizar_quantidade_produzida>",
     "SELECT Quantidade_Produzida FROM PR_Recurso_Evento WHERE ID_Recurso_Evento = 4", "2.5"},
    {"SPR", QTDE_PRODUZIDA_FIXTURE, QTDE_PRODUZIDA("6", "1"),
     "<atualizar_quantidade_produzida><mensagem_rejeicao>O Recurso 6 não possui evento de produção.</mensagem_rejeicao>"
     "</atualizar_quantidade_produzida>"},
    {"SPR", QTDE_PRODUZIDA_FIXTURE, QTDE_PRODUZIDA("99", "1"),
     "<atualizar_quantidade_produzida><mensagem_rejeicao>Recurso 99 não encontrado nesta empresa.</mensagem_rejeicao>"
     "</atualizar_quantidade_produzida>"},
    {"SPR", QTDE_PRODUZIDA_FIXTURE, QTDE_PRODUZIDA("4", "seis"),
     "<atualizar_quantidade_produzida><mensagem_rejeicao>Valor inválido em \"quantidade_produzida\": \"seis\"."
     "</mensagem_rejeicao></atualizar_quantidade_produzida>"},
#define CANCELAR_OE(ordem, motivo)                                                                                          \
    "<cancelar_pr_expedicao><id_expedicao>" ordem "</id_expedicao><id_resp_cancelamento>3</id_resp_cancelamento>"           \
    "<motivo_cancelamento>" motivo "</motivo_cancelamento></cancelar_pr_expedicao>"
#define RECUSA_OE(texto) "<cancelar_pr_expedicao><mensagem_rejeicao>" texto "</mensagem_rejeicao></cancelar_pr_expedicao>"
    {"SPR", EXPEDICAO, CANCELAR_OE("5", "Avaria"), "",
     "SELECT ID_Almoxarifado, Saldo_Atual_Lote FROM CE_Lote_Saldo WHERE ID_Lote = 300 ORDER BY ID_Almoxarifado", "1|2.5;6|0.5"},
    {"SPR", EXPEDICAO, CANCELAR_OE("5", "Avaria"), "",
     "SELECT ID_Status_Expedicao || '/' || ID_Resp_Cancelamento || '/' || Motivo_Cancelamento FROM PR_Expedicao WHERE ID_Expedicao = 5",
     "3/3/Avaria"},
    {"SPR", EXPEDICAO, CANCELAR_OE("5", "Avaria"), "",
     "SELECT ID_Almoxarifado, Reserva_Confirm, Quantidade_Reservada_PV FROM VD_Pedido_Item_Entrega_Reserva", "1|N|2.5"},
    {"SPR", EXPEDICAO, CANCELAR_OE("5", "Avaria"), "",
     "SELECT ID_Almoxarifado, Qtde_Movto_Lote, ID_Tipo_Documento, Num_Doc_Movto_Lote FROM CE_Movimento_Lote ORDER BY ID_Almoxarifado",
     "1|2.5|8|5;6|-2.5|8|5"},
    {"SPR", EXPEDICAO, CANCELAR_OE("6", "Avaria"), "",
     "SELECT ID_Almoxarifado, Saldo_Atual_Lote FROM CE_Lote_Saldo WHERE ID_Lote = 301 ORDER BY ID_Almoxarifado", "6|0;10|2"},
    {"SPR", EXPEDICAO, CANCELAR_OE("10", "Avaria"),
     RECUSA_OE("Impossível realizar esta operação! Ordem de Expedição em carregamento não finalizado!")},
    {"SPR", EXPEDICAO, CANCELAR_OE("9", "Avaria"), RECUSA_OE("Expedição de material neste almoxarifado não pode ser cancelado!")},
    {"SPR", EXPEDICAO, CANCELAR_OE("7", "Avaria"), RECUSA_OE("Ordem de Expedição em status que impede o cancelamento!")},
    {"SPR", EXPEDICAO, CANCELAR_OE("8", "Avaria"), RECUSA_OE("Ordem de Expedição 8 não cadastrada.")},
    {"SPR", EXPEDICAO, CANCELAR_OE("5", " "), RECUSA_OE("Deve ser informado o motivo do cancelamento!")},
    {"SPR", EXPEDICAO "UPDATE CE_Lote_Saldo SET Saldo_Atual_Lote = 1 WHERE ID_Lote = 300;", CANCELAR_OE("5", "Avaria"),
     RECUSA_OE("O Lote A000300 não tem mais a Quantidade Liberada no Almoxarifado de Material Pronto."),
     "SELECT ID_Status_Expedicao FROM PR_Expedicao WHERE ID_Expedicao = 5", "1"},
    {"SPR", EXPEDICAO, "<liberar_expedicao><id_expedicao>5</id_expedicao></liberar_expedicao>", "",
     "SELECT ID_Status_Expedicao FROM PR_Expedicao WHERE ID_Expedicao = 5", "4"},
    {"SPR", EXPEDICAO, "<liberar_expedicao><id_expedicao>11</id_expedicao></liberar_expedicao>", "",
     "SELECT ID_Status_Expedicao FROM PR_Expedicao WHERE ID_Expedicao = 11", "1"},
    {"SPR", EXPEDICAO, "<liberar_expedicao><id_expedicao>7</id_expedicao></liberar_expedicao>",
     "<liberar_expedicao><mensagem_rejeicao>Ordem de Expedição em status que impede a liberação!</mensagem_rejeicao></liberar_expedicao>"},
    {"SPR", EXPEDICAO, "<liberar_expedicao><id_expedicao>10</id_expedicao></liberar_expedicao>",
     "<liberar_expedicao><mensagem_rejeicao>A Ordem de Expedição pertence a um Carregamento ainda não faturado, desta forma, é "
     "impossível encaminhá-la ao Depto. de Crédito!</mensagem_rejeicao></liberar_expedicao>"},
// Order 40 of company 1: process 1 external (status 2, processor 900, condition 5, parent lot
// A100 of warehouse 1), process 2 internal (status 1) on the child lot B501 that plan 1 of
// process 1 sends to the next process, process 3 concluded. Plans of process 1: 1 (product 10),
// 2 cancelled, 3 a scrap of product type 7; destinations 1 (B501, next process of type 5),
// 2 (B502, next process of type 6, unused) and 3 (cancelled).
#define PROC_FIXTURE                                                                                                     \
    "INSERT INTO PR_Ordem_Producao (ID_Ordem_Producao, ID_Empresa, ID_Status_Ordem_Producao) VALUES (40, 1, 1);"          \
    "INSERT INTO PR_Tipo_Processo (ID_Tipo_Processo, ID_Empresa, Descricao_Resumida_Processo, Descricao_Processo) VALUES"  \
    " (5, 1, 'SLIT', 'Slitter'), (6, 1, 'BLANK', 'Blanqueadeira');"                                                      \
    "INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto, Codigo_Unidade) VALUES (10, 1, 'TON'), (12, 7, 'KG');"          \
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Descricao_Lote) VALUES (1, 'B', 502, 'TIRA 0,60 X 50');"        \
    "INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Processo_Interno,"     \
    " ID_Terceiro_Processo, ID_Condicao_Pagamento, Serie_Lote_Pai, ID_Lote_Pai, ID_Almoxarifado_Pai, ID_Terceiro_Pai,"     \
    " Qtde_Processo_Prod_Lote_Pai, Qtde_Bruta_Lote_Pai, Qtde_Pecas_Lote_Pai, Qtde_Fardos_Lote_Pai, ID_Status_Processo,"    \
    " Data_Finalizacao_Processo) VALUES (40, 1, 1, 'N', 900, 5, 'A', 100, 1, 3001, 6.5, 6.6, 2, 1, 2, '2024-05-02 10:00:00'),"  \
    " (40, 2, 1, 'S', NULL, NULL, 'B', 501, 3, 3001, 2, NULL, NULL, NULL, 1, NULL),"                                      \
    " (40, 3, 1, 'S', NULL, NULL, 'A', 100, 1, 3001, 1, NULL, NULL, NULL, 3, NULL);"                                      \
    "INSERT INTO PR_Ordem_Producao_Proc_Item (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Ordem_Producao_Proc_Item,"    \
    " ID_Produto_Filho, Descricao_Plano_Corte, Quantidade_Proc_Item, Codigo_Unidade, Preco_Unit_Proc_Item,"                \
    " ID_Resp_Cancelamento) VALUES (40, 1, 1, 10, 'TIRAS', 3.5, 'TON', 120.5, NULL), (40, 1, 2, 10, 'VELHO', 1, 'TON', 1, 3)," \
    " (40, 1, 3, 12, 'SUCATA', 0, 'KG', NULL, NULL), (40, 2, 1, 10, 'BLANKS', 2, 'TON', NULL, NULL);"                     \
    "INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao,"            \
    " ID_Ordem_Producao_Processo, ID_Ordem_Producao_Proc_Item, ID_Tipo_Destino, Serie_Lote_Filho, ID_Lote_Filho,"          \
    " ID_Almoxarifado_Filho, ID_Terceiro_Filho, ID_Tipo_Processo, Qtde_OP_Proc_Item_Destino, ID_Resp_Cancelamento) VALUES" \
    " (1, 1, 40, 1, 1, 2, 'B', 501, 2, 3001, 5, 2, NULL), (2, 1, 40, 1, 1, 2, 'B', 502, 2, 3001, 6, 1.25, NULL),"         \
    " (3, 1, 40, 1, 1, 2, 'B', 503, 2, 3001, 6, 1, 3), (4, 1, 40, 1, 3, 3, 'B', 504, 3, 3001, NULL, 0.2, NULL);"
#define PROC_CHAVE "<id_ordem_producao>40</id_ordem_producao><id_ordem_producao_processo>1</id_ordem_producao_processo>"
    {"SPR", PROC_FIXTURE,
     "<update_pr_ordem_producao_processo>" PROC_CHAVE "<incluir_expedicao>-1</incluir_expedicao></update_pr_ordem_producao_processo>", "",
     "SELECT P.ID_Terceiro, P.ID_Condicao_Pagamento, P.ID_Ordem_Producao, P.ID_OrdProd_Processo, O.ID_Pedido_Compra, E.Serie_Lote,"
     " E.ID_Lote, E.ID_Almoxarifado, E.ID_Terceiro, E.ID_Status_Expedicao, CAST(E.Quantidade_Liberada * 1000 AS INTEGER),"
     " E.ID_Ordem_Producao, E.ID_Ordem_Producao_Proc FROM PR_Ordem_Producao_Processo O JOIN CO_Pedido P ON P.ID_Pedido_Compra ="
     " O.ID_Pedido_Compra JOIN PR_Expedicao E ON E.ID_Expedicao = O.ID_Expedicao WHERE O.ID_Ordem_Producao_Proc = 1",
     "900|5|40|1|1|A|100|1|3001|1|6500|40|1"},
    {"SPR", PROC_FIXTURE,
     "<update_pr_ordem_producao_processo>" PROC_CHAVE "<incluir_expedicao>-1</incluir_expedicao></update_pr_ordem_producao_processo>", "",
     "SELECT I.ID_Pedido_Compra_Item, I.ID_OrdProd_Proc_Item, I.ID_Produto, CAST(I.Quantidade_Pedido * 1000 AS INTEGER),"
     " CAST(I.Preco_Pedido * 10 AS INTEGER), P.ID_Pedido_Compra FROM CO_Pedido_Item I JOIN PR_Ordem_Producao_Proc_Item P"
     " ON P.ID_Ordem_Producao = I.ID_Ordem_Producao AND P.ID_Ordem_Producao_Proc = I.ID_OrdProd_Processo"
     " AND P.ID_Ordem_Producao_Proc_Item = I.ID_OrdProd_Proc_Item ORDER BY 1",
     "1|1|10|3500|1205|1;2|3|12|0|0|1"},
    // Already sent out under an order and a live expedition: nothing new.
    {"SPR", PROC_FIXTURE "INSERT INTO PR_Expedicao (ID_Expedicao, ID_Status_Expedicao) VALUES (8, 2);"
            "UPDATE PR_Ordem_Producao_Processo SET ID_Pedido_Compra = 77, ID_Expedicao = 8 WHERE ID_Ordem_Producao_Proc = 1;",
     "<update_pr_ordem_producao_processo>" PROC_CHAVE "<incluir_expedicao>-1</incluir_expedicao></update_pr_ordem_producao_processo>", "",
     "SELECT (SELECT COUNT(*) FROM CO_Pedido), (SELECT COUNT(*) FROM PR_Expedicao)", "0|1"},
    // Back to no expedition: a waiting one goes, one under way stays.
    {"SPR", PROC_FIXTURE "INSERT INTO PR_Expedicao (ID_Expedicao, ID_Status_Expedicao) VALUES (8, 1), (9, 2);"
            "UPDATE PR_Ordem_Producao_Processo SET ID_Expedicao = 8 WHERE ID_Ordem_Producao_Proc = 1;"
            "UPDATE PR_Ordem_Producao_Processo SET ID_Expedicao = 9 WHERE ID_Ordem_Producao_Proc = 2;",
     "<update_pr_ordem_producao_processo>" PROC_CHAVE "<incluir_expedicao>0</incluir_expedicao></update_pr_ordem_producao_processo>", "",
     "SELECT ID_Ordem_Producao_Proc, COALESCE(ID_Expedicao, 0), (SELECT COUNT(*) FROM PR_Expedicao) FROM PR_Ordem_Producao_Processo"
     " WHERE ID_Ordem_Producao_Proc < 3 ORDER BY 1",
     "1|0|1;2|9|1"},
    {"SPR", PROC_FIXTURE,
     "<update_pr_ordem_producao_processo><id_ordem_producao>40</id_ordem_producao><id_ordem_producao_processo>9"
     "</id_ordem_producao_processo><incluir_expedicao>-1</incluir_expedicao></update_pr_ordem_producao_processo>",
     "<update_pr_ordem_producao_processo><mensagem_rejeicao>Processo 9 da ordem de produção 40 não encontrado.</mensagem_rejeicao>"
     "</update_pr_ordem_producao_processo>"},
    // Cancelling a process: it and its live plans and destinations take the reason; what was
    // cancelled before keeps its own.
    {"SPR", PROC_FIXTURE,
     "<cancelar_ordem_de_producao>" PROC_CHAVE "<id_resp_cancelamento>4</id_resp_cancelamento>"
     "<motivo_cancelamento> Cliente desistiu </motivo_cancelamento></cancelar_ordem_de_producao>", "",
     "SELECT 'P', ID_Status_Processo, ID_Resp_Cancelamento, Motivo_Cancelamento, CASE WHEN Data_Cancelamento IS NULL THEN 0 ELSE 1 END"
     " FROM PR_Ordem_Producao_Processo WHERE ID_Ordem_Producao_Proc = 1 UNION ALL SELECT 'I', ID_Ordem_Producao_Proc_Item,"
     " ID_Resp_Cancelamento, COALESCE(Motivo_Cancelamento, '~'), 0 FROM PR_Ordem_Producao_Proc_Item WHERE ID_Ordem_Producao_Proc = 1"
     " UNION ALL SELECT 'D', ID_OP_Proc_Item_Destino, ID_Resp_Cancelamento, COALESCE(Motivo_Cancelamento, '~'), 0"
     " FROM PR_Ordem_Producao_Proc_Item_Destino ORDER BY 1, 2",
     "D|1|4|Cliente desistiu|0;D|2|4|Cliente desistiu|0;D|3|3|~|0;D|4|4|Cliente desistiu|0;I|1|4|Cliente desistiu|0;"
     "I|2|3|~|0;I|3|4|Cliente desistiu|0;P|4|4|Cliente desistiu|1"},
    // A destination alone.
    {"SPR", PROC_FIXTURE,
     "<cancelar_ordem_de_producao>" PROC_CHAVE "<id_ordem_producao_proc_item>1</id_ordem_producao_proc_item>"
     "<id_op_proc_item_destino>2</id_op_proc_item_destino><id_resp_cancelamento>4</id_resp_cancelamento>"
     "<motivo_cancelamento>Sobra</motivo_cancelamento></cancelar_ordem_de_producao>", "",
     "SELECT ID_OP_Proc_Item_Destino FROM PR_Ordem_Producao_Proc_Item_Destino WHERE ID_Resp_Cancelamento = 4 UNION ALL"
     " SELECT 100 + COUNT(*) FROM PR_Ordem_Producao_Proc_Item WHERE ID_Resp_Cancelamento = 4 UNION ALL"
     " SELECT 200 + ID_Status_Processo FROM PR_Ordem_Producao_Processo WHERE ID_Ordem_Producao_Proc = 1",
     "2;100;202"},
    {"SPR", PROC_FIXTURE "INSERT INTO PR_Ordem_Producao_Receb (ID_Ordem_Producao_Receb, ID_Ordem_Producao, ID_Ordem_Producao_Proc,"
            " ID_Status_OP_Receb) VALUES (1, 40, 1, 1);",
     "<cancelar_ordem_de_producao>" PROC_CHAVE "<id_resp_cancelamento>4</id_resp_cancelamento>"
     "<motivo_cancelamento>Erro</motivo_cancelamento></cancelar_ordem_de_producao>",
     "<cancelar_ordem_de_producao><mensagem_rejeicao>Cancelamento não permitido! Existe Recebimento de Produção vinculado."
     "</mensagem_rejeicao></cancelar_ordem_de_producao>",
     "SELECT COUNT(*) FROM PR_Ordem_Producao_Proc_Item_Destino WHERE ID_Resp_Cancelamento IS NOT NULL", "1"},
    {"SPR", PROC_FIXTURE "UPDATE PR_Ordem_Producao_Processo SET ID_Pedido_Compra = 77 WHERE ID_Ordem_Producao_Proc = 1;"
            "INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Pedido_Compra) VALUES (1, 1, 77);",
     "<cancelar_ordem_de_producao>" PROC_CHAVE "<id_resp_cancelamento>4</id_resp_cancelamento>"
     "<motivo_cancelamento>Erro</motivo_cancelamento></cancelar_ordem_de_producao>",
     "<cancelar_ordem_de_producao><mensagem_rejeicao>Cancelamento não permitido! Existe Recebimento do Pedido de Compra de"
     " Beneficiamento.</mensagem_rejeicao></cancelar_ordem_de_producao>"},
    {"SPR", PROC_FIXTURE,
     "<cancelar_ordem_de_producao>" PROC_CHAVE "<id_resp_cancelamento>4</id_resp_cancelamento>"
     "<motivo_cancelamento>  </motivo_cancelamento></cancelar_ordem_de_producao>",
     "<cancelar_ordem_de_producao><mensagem_rejeicao>Deve ser Informado o Motivo do Cancelamento!</mensagem_rejeicao>"
     "</cancelar_ordem_de_producao>"},
    // The processing purchase order: its payment condition, a plan's price, and its items built anew.
    {"SPR", PROC_FIXTURE "INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_Condicao_Pagamento) VALUES (77, 1, 5);",
     "<alterar_pedido_compra_de_beneficiamento><id_pedido_compra>77</id_pedido_compra><id_condicao_pagamento>6"
     "</id_condicao_pagamento></alterar_pedido_compra_de_beneficiamento>", "",
     "SELECT ID_Condicao_Pagamento FROM CO_Pedido", "6"},
    {"SPR", PROC_FIXTURE "INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Ordem_Producao, ID_OrdProd_Processo,"
            " ID_OrdProd_Proc_Item, Preco_Pedido) VALUES (77, 1, 40, 1, 1, 120.5);",
     "<alterar_pedido_compra_de_beneficiamento>" PROC_CHAVE "<id_ordem_producao_processo_item>1</id_ordem_producao_processo_item>"
     "<preco_pedido>130,25</preco_pedido></alterar_pedido_compra_de_beneficiamento>", "",
     "SELECT CAST(P.Preco_Unit_Proc_Item * 100 AS INTEGER), CAST(I.Preco_Pedido * 100 AS INTEGER) FROM PR_Ordem_Producao_Proc_Item P,"
     " CO_Pedido_Item I WHERE P.ID_Ordem_Producao_Proc = 1 AND P.ID_Ordem_Producao_Proc_Item = 1", "13025|13025"},
    {"SPR", PROC_FIXTURE "INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa) VALUES (77, 1);"
            "INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_OrdProd_Proc_Item) VALUES (77, 1, 2), (77, 2, 9);",
     "<alterar_pedido_compra_de_beneficiamento><id_pedido_compra>77</id_pedido_compra>" PROC_CHAVE
     "</alterar_pedido_compra_de_beneficiamento>", "",
     "SELECT I.ID_Pedido_Compra_Item, I.ID_OrdProd_Proc_Item, P.ID_Ordem_Producao, P.ID_OrdProd_Processo FROM CO_Pedido_Item I, CO_Pedido P"
     " ORDER BY 1", "1|1|40|1;2|3|40|1"},
    // By-product plans: a number taken meanwhile gives way to the next free one; clearing a type
    // takes its plans with their destinations.
    {"SPR", PROC_FIXTURE,
     "<inserir_subproduto_op><id_ordem_producao>40</id_ordem_producao><id_ordem_producao_proc>1</id_ordem_producao_proc>"
     "<id_ordem_producao_proc_item>3</id_ordem_producao_proc_item><id_empresa>1</id_empresa><id_produto>12</id_produto>"
     "<descr_subproduto>SUCATA DE AÇO</descr_subproduto><id_responsavel>4</id_responsavel></inserir_subproduto_op>", "",
     "SELECT ID_Ordem_Producao_Proc_Item, ID_Empresa, ID_Produto_Filho, Descricao_Plano_Corte, CAST(Quantidade_Proc_Item AS INTEGER),"
     " Codigo_Unidade FROM PR_Ordem_Producao_Proc_Item WHERE ID_Ordem_Producao_Proc = 1 AND ID_Ordem_Producao_Proc_Item > 3",
     "4|1|12|SUCATA DE AÇO|0|KG"},
    {"SPR", PROC_FIXTURE,
     "<excluir_subproduto_op><id_ordem_producao>40</id_ordem_producao><id_ordem_producao_proc>1</id_ordem_producao_proc>"
     "<id_empresa>1</id_empresa><id_tipo_produto>7</id_tipo_produto></excluir_subproduto_op>", "",
     "SELECT ID_Ordem_Producao_Proc * 10 + ID_Ordem_Producao_Proc_Item FROM PR_Ordem_Producao_Proc_Item UNION ALL"
     " SELECT 100 + ID_OP_Proc_Item_Destino FROM PR_Ordem_Producao_Proc_Item_Destino ORDER BY 1", "11;12;21;101;102;103"},
    {"SPR", PROC_FIXTURE,
     "<estornar_data_finalizacao_ordem_producao><id_ordem_producao>40</id_ordem_producao><id_ordem_producao_proc>1"
     "</id_ordem_producao_proc></estornar_data_finalizacao_ordem_producao>", "",
     "SELECT COUNT(Data_Finalizacao_Processo) FROM PR_Ordem_Producao_Processo", "0"},
    // Deleting a process takes its plans, destinations and expedition; a loading or a receipt holds it.
    {"SPR", PROC_FIXTURE "INSERT INTO PR_Expedicao (ID_Expedicao, ID_Status_Expedicao, ID_Ordem_Producao, ID_Ordem_Producao_Proc)"
            " VALUES (8, 1, 40, 1), (9, 1, 40, 2);"
            "UPDATE PR_Ordem_Producao_Processo SET ID_Expedicao = 8 WHERE ID_Ordem_Producao_Proc = 1;",
     "<excluir_pr_expedicao_de_processo_op>" PROC_CHAVE "<id_expedicao>8</id_expedicao></excluir_pr_expedicao_de_processo_op>", "",
     "SELECT (SELECT COUNT(*) FROM PR_Ordem_Producao_Processo), (SELECT COUNT(*) FROM PR_Ordem_Producao_Proc_Item),"
     " (SELECT COUNT(*) FROM PR_Ordem_Producao_Proc_Item_Destino), (SELECT MIN(ID_Expedicao) FROM PR_Expedicao)", "2|1|0|9"},
    {"SPR", PROC_FIXTURE "INSERT INTO PR_Expedicao (ID_Expedicao, ID_Status_Expedicao, ID_Ordem_Producao, ID_Ordem_Producao_Proc)"
            " VALUES (8, 1, 40, 1);"
            "INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Expedicao, ID_Status_Carregamento_Item)"
            " VALUES (1, 1, 8, 1);",
     "<excluir_pr_expedicao_de_processo_op>" PROC_CHAVE "<id_expedicao>0</id_expedicao></excluir_pr_expedicao_de_processo_op>",
     "<excluir_pr_expedicao_de_processo_op><mensagem_de_rejeicao>Exclusão não permitida! Expedição do Processo em Ordem de"
     " Carregamento!</mensagem_de_rejeicao></excluir_pr_expedicao_de_processo_op>",
     "SELECT COUNT(*) FROM PR_Ordem_Producao_Processo", "3"},
    {"SPR", PROC_FIXTURE "INSERT INTO PR_Ordem_Producao_Receb (ID_Ordem_Producao_Receb, ID_Ordem_Producao, ID_Ordem_Producao_Proc,"
            " ID_Status_OP_Receb) VALUES (1, 40, 1, 3);",
     "<excluir_pr_expedicao_de_processo_op>" PROC_CHAVE "<id_expedicao>0</id_expedicao></excluir_pr_expedicao_de_processo_op>",
     "<excluir_pr_expedicao_de_processo_op><mensagem_de_rejeicao>Exclusão não permitida! Processo vinculado a Recebimento!!!"
     "</mensagem_de_rejeicao></excluir_pr_expedicao_de_processo_op>"},
    // Lots for the next process: B501 is already process 2's parent, B503 cancelled, B504 goes to stock.
    {"SPR", PROC_FIXTURE,
     "<retornar_lotes_proximo_processo_op><id_empresa>1</id_empresa><id_ordem_producao>40</id_ordem_producao>"
     "<id_tipo_processo_selecionado>0</id_tipo_processo_selecionado></retornar_lotes_proximo_processo_op>",
     "<retornar_lotes_proximo_processo_op><lote><serie_lote>B</serie_lote><id_lote>502</id_lote><id_almoxarifado>2</id_almoxarifado>"
     "<id_terceiro>3001</id_terceiro><id_proximo_processo>6</id_proximo_processo><quantidade_prevista>1,250</quantidade_prevista>"
     "<unidade_lote>TON</unidade_lote><descr_proximo_processo>Blanqueadeira</descr_proximo_processo>"
     "<descricao_lote>TIRA 0,60 X 50</descricao_lote></lote></retornar_lotes_proximo_processo_op>"},
    {"SPR", PROC_FIXTURE,
     "<retornar_lotes_proximo_processo_op><id_empresa>1</id_empresa><id_ordem_producao>40</id_ordem_producao>"
     "<id_tipo_processo_selecionado>5</id_tipo_processo_selecionado></retornar_lotes_proximo_processo_op>", ""},
#define OS_ITEM_COMPR(comando, ordem)                                                                                       \
    "<" comando "><id_empresa>1</id_empresa><id_ordem_separacao>" ordem "</id_ordem_separacao>"                             \
    "<id_ordem_separacao_item>1</id_ordem_separacao_item></" comando ">"
#define CANCELAR_ITEM_OS(ordem, motivo)                                                                                     \
    "<cancelar_pr_ordem_separacao_item><id_empresa>1</id_empresa><id_ordem_separacao>" ordem "</id_ordem_separacao>"        \
    "<id_ordem_separacao_item>1</id_ordem_separacao_item><id_resp_cancelamento>5</id_resp_cancelamento>"                    \
    "<motivo_cancelamento>" motivo "</motivo_cancelamento><serie_lote>B</serie_lote><id_lote>88</id_lote>"                  \
    "<id_pedido_venda>40</id_pedido_venda><id_pedido_venda_item>1</id_pedido_venda_item></cancelar_pr_ordem_separacao_item>"
    {"SPR", OS_ITEM, OS_ITEM_COMPR("inserir_pr_ordem_separacao_item_compr", "31"), "",
     "SELECT ID_Ordem_Separacao_Item_Compr, Qtde_Pecas_Solicitada, Qtde_Pecas_Separada, Codigo_Material_Cliente, ID_Empresa"
     " FROM PR_Ordem_Separacao_Item_Compr ORDER BY ID_Ordem_Separacao_Item_Compr",
     "2500|3|~|~|1;3000|6|~|X-3000|1"},
    {"SPR", OS_ITEM "INSERT INTO PR_Ordem_Separacao_Item_Compr (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Ordem_Separacao_Item_Compr,"
     " Qtde_Pecas_Solicitada) VALUES (31, 1, 3000, 2);",
     OS_ITEM_COMPR("inserir_pr_ordem_separacao_item_compr", "31"), "",
     "SELECT ID_Ordem_Separacao_Item_Compr, Qtde_Pecas_Solicitada FROM PR_Ordem_Separacao_Item_Compr ORDER BY ID_Ordem_Separacao_Item_Compr",
     "2500|3;3000|2"},
    {"SPR", OS_ITEM, OS_ITEM_COMPR("inserir_pr_ordem_separacao_item_compr", "32"),
     "<inserir_pr_ordem_separacao_item_compr><mensagem_rejeicao>Ordem de separação em status que impede a inclusão dos itens!"
     "</mensagem_rejeicao></inserir_pr_ordem_separacao_item_compr>",
     "SELECT COUNT(*) FROM PR_Ordem_Separacao_Item_Compr", "0"},
    {"SPR", OS_ITEM "UPDATE PR_Ordem_Separacao_Item SET Data_Entrega_Item_PV = '2016-02-03' WHERE ID_Ordem_Separacao = 31;",
     OS_ITEM_COMPR("inserir_pr_ordem_separacao_item_compr", "31"), "", "SELECT COUNT(*) FROM PR_Ordem_Separacao_Item_Compr", "0"},
    {"SPR", OS_ITEM "INSERT INTO PR_Ordem_Separacao_Item_Compr (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Ordem_Separacao_Item_Compr,"
     " Qtde_Pecas_Solicitada) VALUES (31, 1, 3000, 2), (31, 1, 2500, 1), (30, 1, 3000, 6);",
     OS_ITEM_COMPR("excluir_pr_ordem_separacao_item_compr", "31"), "",
     "SELECT ID_Ordem_Separacao, ID_Ordem_Separacao_Item_Compr FROM PR_Ordem_Separacao_Item_Compr", "30|3000"},
    {"SPR", OS_ITEM, OS_ITEM_COMPR("excluir_pr_ordem_separacao_item_compr", "30"),
     "<excluir_pr_ordem_separacao_item_compr><mensagem_rejeicao>Ordem de separação em status que impede a exclusão dos itens!"
     "</mensagem_rejeicao></excluir_pr_ordem_separacao_item_compr>"},
    {"SPR", OS_ITEM, CANCELAR_ITEM_OS("30", " Avaria "), "",
     "SELECT ID_Status_OS_Item, Motivo_Cancelamento, ID_Resp_Cancelamento, (SELECT COUNT(*) FROM CE_Lote WHERE ID_Lote = 88),"
     " (SELECT COUNT(*) FROM CE_Movimento_Lote WHERE ID_Lote = 88) FROM PR_Ordem_Separacao_Item WHERE ID_Ordem_Separacao = 30",
     "2|Avaria|5|0|0"},
    {"SPR", OS_ITEM "UPDATE PR_Ordem_Separacao_Item SET ID_Lote_Filho = 89 WHERE ID_Ordem_Separacao = 30;", CANCELAR_ITEM_OS("30", "Avaria"), "",
     "SELECT I.ID_Status_OS_Item, (SELECT COUNT(*) FROM CE_Lote WHERE ID_Lote = 89) FROM PR_Ordem_Separacao_Item I WHERE I.ID_Ordem_Separacao = 30",
     "2|1"},
    {"SPR", OS_ITEM "UPDATE PR_Ordem_Separacao SET ID_Status_Ordem_Separacao = 2 WHERE ID_Ordem_Separacao = 31;", CANCELAR_ITEM_OS("31", "Avaria"), "",
     "SELECT ID_Status_OS_Item, (SELECT COUNT(*) FROM CE_Lote WHERE ID_Lote = 300) FROM PR_Ordem_Separacao_Item WHERE ID_Ordem_Separacao = 31",
     "2|1"},
    {"SPR", OS_ITEM, CANCELAR_ITEM_OS("31", "Avaria"),
     "<cancelar_pr_ordem_separacao_item><mensagem_rejeicao>Somente itens ativos de Ordens de Separação Finalizadas podem ser cancelados!"
     "</mensagem_rejeicao></cancelar_pr_ordem_separacao_item>",
     "SELECT ID_Status_OS_Item FROM PR_Ordem_Separacao_Item WHERE ID_Ordem_Separacao = 31", "1"},
    {"SPR", OS_ITEM "UPDATE PR_Ordem_Separacao_Item SET ID_Status_OS_Item = 2 WHERE ID_Ordem_Separacao = 30;", CANCELAR_ITEM_OS("30", "Avaria"),
     "<cancelar_pr_ordem_separacao_item><mensagem_rejeicao>Somente itens ativos de Ordens de Separação Finalizadas podem ser cancelados!"
     "</mensagem_rejeicao></cancelar_pr_ordem_separacao_item>"},
    {"SPR", OS_ITEM, CANCELAR_ITEM_OS("30", "  "),
     "<cancelar_pr_ordem_separacao_item><mensagem_rejeicao>Deve ser informado o motivo do cancelamento!</mensagem_rejeicao>"
     "</cancelar_pr_ordem_separacao_item>",
     LOTE_B88, "1|1|1"},
    // The plans window: the price of a plan that is not there is refused and nothing changes.
    {"SPR", PROC_FIXTURE,
     "<alterar_pedido_compra_de_beneficiamento>" PROC_CHAVE "<id_ordem_producao_processo_item>9</id_ordem_producao_processo_item>"
     "<preco_pedido>12,75</preco_pedido></alterar_pedido_compra_de_beneficiamento>",
     "<alterar_pedido_compra_de_beneficiamento><mensagem_rejeicao>Plano de corte 9 do processo 1 da ordem de produção 40 não encontrado."
     "</mensagem_rejeicao></alterar_pedido_compra_de_beneficiamento>",
     "SELECT COUNT(*) FROM PR_Ordem_Producao_Proc_Item WHERE Preco_Unit_Proc_Item = 12.75", "0"},
    // A plan under a processing order: a receipt of another plan's item does not hold it; one
    // of its own item does.
    {"SPR", PROC_FIXTURE "UPDATE PR_Ordem_Producao_Processo SET ID_Pedido_Compra = 77 WHERE ID_Ordem_Producao_Proc = 1;"
            "INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Ordem_Producao, ID_OrdProd_Processo,"
            " ID_OrdProd_Proc_Item) VALUES (77, 1, 40, 1, 1), (77, 2, 40, 1, 3);"
            "INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Pedido_Compra, ID_Pedido_Compra_Item)"
            " VALUES (1, 1, 77, 2);",
     "<cancelar_ordem_de_producao>" PROC_CHAVE "<id_ordem_producao_proc_item>1</id_ordem_producao_proc_item>"
     "<id_resp_cancelamento>4</id_resp_cancelamento><motivo_cancelamento>Sobra</motivo_cancelamento></cancelar_ordem_de_producao>", "",
     "SELECT ID_Ordem_Producao_Proc_Item FROM PR_Ordem_Producao_Proc_Item WHERE ID_Resp_Cancelamento = 4", "1"},
    {"SPR", PROC_FIXTURE "UPDATE PR_Ordem_Producao_Processo SET ID_Pedido_Compra = 77 WHERE ID_Ordem_Producao_Proc = 1;"
            "INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Ordem_Producao, ID_OrdProd_Processo,"
            " ID_OrdProd_Proc_Item) VALUES (77, 1, 40, 1, 1);"
            "INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Pedido_Compra, ID_Pedido_Compra_Item)"
            " VALUES (1, 1, 77, 1);",
     "<cancelar_ordem_de_producao>" PROC_CHAVE "<id_ordem_producao_proc_item>1</id_ordem_producao_proc_item>"
     "<id_resp_cancelamento>4</id_resp_cancelamento><motivo_cancelamento>Sobra</motivo_cancelamento></cancelar_ordem_de_producao>",
     "<cancelar_ordem_de_producao><mensagem_rejeicao>Cancelamento não permitido! Existe Recebimento do Pedido de Compra de"
     " Beneficiamento.</mensagem_rejeicao></cancelar_ordem_de_producao>",
     "SELECT COUNT(*) FROM PR_Ordem_Producao_Proc_Item WHERE ID_Resp_Cancelamento = 4", "0"},
    {"SPR", EXPEDICAO,
     "<alterar_ordem_de_expedicao_emitida><id_expedicao>5</id_expedicao><ordem_de_expedicao_emitida>S</ordem_de_expedicao_emitida>"
     "</alterar_ordem_de_expedicao_emitida>",
     "", "SELECT ID_Expedicao, Ordem_de_Expedicao_Emitida FROM PR_Expedicao WHERE ID_Expedicao IN (5, 6) ORDER BY 1", "5|S;6|~"},
    {"SPR", EXPEDICAO,
     "<alterar_ordem_de_expedicao_emitida><id_expedicao>8</id_expedicao><ordem_de_expedicao_emitida>S</ordem_de_expedicao_emitida>"
     "</alterar_ordem_de_expedicao_emitida>",
     "<alterar_ordem_de_expedicao_emitida><mensagem_rejeicao>Ordem de Expedição 8 não cadastrada.</mensagem_rejeicao>"
     "</alterar_ordem_de_expedicao_emitida>"},
    {"SPR", EXPEDICAO,
     "<alterar_ordem_de_expedicao_emitida><id_expedicao>5</id_expedicao><ordem_de_expedicao_emitida>X</ordem_de_expedicao_emitida>"
     "</alterar_ordem_de_expedicao_emitida>",
     "<alterar_ordem_de_expedicao_emitida><mensagem_rejeicao>Valor inválido em \"ordem_de_expedicao_emitida\": \"X\"."
     "</mensagem_rejeicao></alterar_ordem_de_expedicao_emitida>",
     "SELECT Ordem_de_Expedicao_Emitida FROM PR_Expedicao WHERE ID_Expedicao = 5", "~"},
    // The shop floor's events: resource 4 has an open shift (06:00) and an open set-up (07:00);
    // resource 5 an ended production event. Type 40 is unavailable.
    {"SPR", FAB_FIXTURE, FAB_EVENTO_OP("4", "20", "15/03/2024 08:30:00", "5", "1"), "",
     "SELECT ID_Tipo_Evento, Data_Inicio_Evento, Data_Final_Evento, ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Operador,"
     " Numero_Registro_Operador, Observacao_Evento, Quantidade_Produzida FROM PR_Recurso_Evento WHERE ID_Recurso = 4 ORDER BY Data_Inicio_Evento",
     "100|2024-03-15 06:00:00|~|~|~|~|~|~|~;30|2024-03-15 07:00:00|2024-03-15 08:30:00|~|~|~|~|~|~;"
     "20|2024-03-15 08:30:00|~|5|1|1|1234|Bobina trocada|0"},
    {"SPR", FAB_FIXTURE, FAB_EVENTO_OP("4", "30", "15/03/2024 08:30:00", "5", "1"), "",
     "SELECT ID_Ordem_Producao_Proc, Data_Inicio_Processo FROM PR_Ordem_Producao_Processo ORDER BY ID_Ordem_Producao_Proc",
     "1|2024-03-15 08:30:00;2|~"},
    {"SPR", FAB_FIXTURE, FAB_EVENTO_OP("4", "40", "15/03/2024 08:30:00", "5", "1"),
     FAB_EVENTO_OP_RECUSA("Tipo de Evento 40 não cadastrado ou indisponível."), "SELECT COUNT(*) FROM PR_Recurso_Evento", "3"},
    {"SPR", FAB_FIXTURE, FAB_EVENTO_OP("4", "100", "15/03/2024 08:30:00", "5", "1"),
     FAB_EVENTO_OP_RECUSA("Tipo de Evento 100 não cadastrado ou indisponível.")},
    {"SPR", FAB_FIXTURE, FAB_EVENTO_OP("4", "20", "15/03/2024 06:59:59", "5", "1"),
     FAB_EVENTO_OP_RECUSA("Data/Hora informadas não podem ser inferiores a Data/Hora do Evento anterior"),
     "SELECT COUNT(*) FROM PR_Recurso_Evento WHERE Data_Final_Evento IS NULL", "2"},
    {"SPR", FAB_FIXTURE, FAB_EVENTO_OP("4", "30", "15/03/2024 07:00:00", "5", "1"),
     FAB_EVENTO_OP_RECUSA("Já existe um Evento deste tipo com a mesma Data/Hora de Início no Recurso.")},
    {"SPR", FAB_FIXTURE, FAB_EVENTO_OP("4", "20", "15/03/2024 08:30:00", "5", "9"),
     FAB_EVENTO_OP_RECUSA("Processo 9 da ordem de produção 5 não encontrado.")},
    {"SPR", FAB_FIXTURE, FAB_EVENTO_OP("4", "20", "15/03/2024 25:00:00", "5", "1"),
     FAB_EVENTO_OP_RECUSA("Valor inválido em \"data_inicio_evento\": \"15/03/2024 25:00:00\".")},
    {"SPR", FAB_FIXTURE, FAB_EVENTO_REC("4", "30", "15/03/2024 09:00:00"), "",
     "SELECT ID_Tipo_Evento, Data_Inicio_Evento, Data_Final_Evento, ID_Ordem_Producao, Numero_Registro_Operador, Observacao_Evento,"
     " Quantidade_Produzida FROM PR_Recurso_Evento WHERE ID_Recurso = 4 AND Data_Inicio_Evento > '2024-03-15 06:00:00' ORDER BY Data_Inicio_Evento",
     "30|2024-03-15 07:00:00|2024-03-15 09:00:00|~|~|~|~;30|2024-03-15 09:00:00|~|~|77|~|~"},
    {"SPR", FAB_FIXTURE, FAB_EVENTO_REC("9", "30", "15/03/2024 09:00:00"),
     "<atualizar_evento_recurso><mensagem_rejeicao>Recurso 9 não encontrado nesta empresa.</mensagem_rejeicao></atualizar_evento_recurso>"},
    {"SPR", FAB_FIXTURE, FAB_EXCLUIR("4", "30", "15/03/2024 07:00:00"), "", "SELECT ID_Recurso, ID_Tipo_Evento FROM PR_Recurso_Evento ORDER BY 1, 2", "4|100;5|20"},
    {"SPR", FAB_FIXTURE, FAB_EXCLUIR("5", "20", "14/03/2024 08:00:00"),
     FAB_EXCLUIR_RECUSA("Exclusão de Evento não permitida, o mesmo encontra-se finalizado!"), "SELECT COUNT(*) FROM PR_Recurso_Evento", "3"},
    {"SPR", FAB_FIXTURE, FAB_EXCLUIR("4", "100", "15/03/2024 06:00:00"), FAB_EXCLUIR_RECUSA("Não é possível excluir este tipo de Evento!")},
    {"SPR", FAB_FIXTURE, FAB_EXCLUIR("4", "30", "15/03/2024 07:00:01"), FAB_EXCLUIR_RECUSA("Evento não encontrado no Recurso 4.")},
    // Shifts: resource 4's is open, resource 5 has none.
    {"SPR", FAB_FIXTURE, FAB_TURNO("4", "100", "<data_inicio_evento>15/03/2024 08:00:00</data_inicio_evento>"),
     FAB_TURNO_RECUSA("Existe um Evento de Início de Turno em aberto. Finalize o Turno antes de iniciar um novo!!!")},
    {"SPR", FAB_FIXTURE, FAB_TURNO("5", "100", "<data_inicio_evento>15/03/2024 06:00:00</data_inicio_evento>"), "",
     "SELECT ID_Tipo_Evento, Data_Inicio_Evento, Data_Final_Evento, ID_Operador, Numero_Registro_Operador, Observacao_Evento"
     " FROM PR_Recurso_Evento WHERE ID_Recurso = 5 ORDER BY Data_Inicio_Evento",
     "20|2024-03-14 08:00:00|2024-03-14 09:00:00|~|~|~;100|2024-03-15 06:00:00|~|1|55|Troca"},
    {"SPR", FAB_FIXTURE,
     FAB_TURNO("5", "200", "<data_inicio_evento>15/03/2024 06:00:00</data_inicio_evento><data_final_evento>15/03/2024 06:00:00</data_final_evento>"),
     FAB_TURNO_RECUSA("Não é possível finalizar o turno, pois não existe turno em aberto")},
    {"SPR", FAB_FIXTURE,
     FAB_TURNO("4", "200", "<data_inicio_evento>15/03/2024 07:00:00</data_inicio_evento><data_final_evento>15/03/2024 07:00:00</data_final_evento>"),
     "", FAB_EVENTOS_4,
     "100|2024-03-15 06:00:00|2024-03-15 07:00:00;30|2024-03-15 07:00:00|2024-03-15 07:00:00;200|2024-03-15 07:00:00|2024-03-15 07:00:00"},
    {"SPR", FAB_FIXTURE,
     FAB_TURNO("4", "200", "<data_inicio_evento>15/03/2024 06:59:59</data_inicio_evento><data_final_evento>15/03/2024 06:59:59</data_final_evento>"),
     FAB_TURNO_RECUSA("Data/Hora informadas não podem ser inferiores a Data/Hora do Evento anterior"), FAB_EVENTOS_4,
     "100|2024-03-15 06:00:00|~;30|2024-03-15 07:00:00|~"},
    {"SPR", FAB_FIXTURE, FAB_TURNO("4", "50", "<data_inicio_evento>15/03/2024 08:00:00</data_inicio_evento>"),
     FAB_TURNO_RECUSA("Valor inválido em \"id_tipo_evento\": \"50\".")},
    // Inspection items: process 5/1 plans 3 pallets in its live destinations (the cancelled one's 3
    // do not count); 5/2 has no destination; items already there are kept.
    {"SPR", FAB_FIXTURE, FAB_INSPECAO("5", "1"), "",
     "SELECT ID_Estrado_ou_Peca, Quantidade_Estrado_ou_Peca FROM PR_Ordem_Producao_Processo_Inspecao WHERE ID_Ordem_Producao_Proc = 1"
     " ORDER BY ID_Estrado_ou_Peca",
     "1|3.333;2|3.333;3|3.334"},
    {"SPR", FAB_FIXTURE, FAB_INSPECAO("5", "2"), "",
     "SELECT ID_Ordem_Producao_Proc, ID_Estrado_ou_Peca, Quantidade_Estrado_ou_Peca FROM PR_Ordem_Producao_Processo_Inspecao", "2|1|7"},
    {"SPR", FAB_FIXTURE "INSERT INTO PR_Ordem_Producao_Processo_Inspecao (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Estrado_ou_Peca)"
                        " VALUES (5, 1, 4);",
     FAB_INSPECAO("5", "1"), "", "SELECT ID_Estrado_ou_Peca FROM PR_Ordem_Producao_Processo_Inspecao", "4"},
    {"SPR", FAB_FIXTURE, FAB_INSPECAO("5", "9"),
     "<inserir_pr_ordem_producao_processo_inspecao><mensagem_rejeicao>Processo 9 da ordem de produção 5 não encontrado."
     "</mensagem_rejeicao></inserir_pr_ordem_producao_processo_inspecao>"},
#define LIQ_DATA_PARA(data, nova)                                                                                          \
    "<alterar_data_para_entrega_em_ordem_de_expedicao><id_pedido_venda>527</id_pedido_venda><id_pedido_venda_item>3</id_pedido_venda_item>" \
    "<data_entrega_item_pv>" data "</data_entrega_item_pv><data_para_entrega>" nova "</data_para_entrega>"                 \
    "<id_resp_modif_data_para_entrega>2</id_resp_modif_data_para_entrega></alterar_data_para_entrega_em_ordem_de_expedicao>"
#define LIQ_DATA_PARA_RECUSA(texto) LIQ_RECUSA("alterar_data_para_entrega_em_ordem_de_expedicao", texto)
#define LIQ_POSICIONAR(data, posicao)                                                                                      \
    "<posicionar_entrega_item_pv><id_pedido_venda>527</id_pedido_venda><id_pedido_venda_item>3</id_pedido_venda_item>"     \
    "<data_entrega_item_pv>" data "</data_entrega_item_pv><posicao>" posicao "</posicao></posicionar_entrega_item_pv>"
    // The date for delivery: moved with its stamps (the earlier version kept) and on the
    // expedition orders not expedited; refused unconfirmed, on a loading, not approved, without 75.
    {"SPR", LIQ_PEDIDO "INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV,"
     " ID_Status_Expedicao) VALUES (6, 1, 527, 3, '2016-02-05 00:00:00', 1);",
     LIQ_DATA_PARA("05/02/2016", "01/01/2099"), "",
     "SELECT CASE WHEN E.Data_Para_Entrega = '2099-01-01 00:00:00' THEN 1 ELSE 0 END, E.ID_Resp_Modif_Data_Para_Entrega,"
     " CASE WHEN E.Data_Modif_Data_Para_Entrega IS NULL THEN 0 ELSE 1 END,"
     " (SELECT COUNT(*) FROM SnapShot_VD_Pedido_Item_Entrega S WHERE S.Data_Para_Entrega = '2016-02-05 00:00:00'),"
     " (SELECT COUNT(*) FROM PR_Expedicao X WHERE X.Data_para_Entrega = '2099-01-01 00:00:00')"
     " FROM VD_Pedido_Item_Entrega E WHERE E.Data_Entrega_Item_PV = '2016-02-05 00:00:00'",
     "1|2|1|1|1"},
    {"SPR", LIQ_PEDIDO, LIQ_DATA_PARA("01/03/2016", "01/01/2099"), LIQ_DATA_PARA_RECUSA("Data de Entrega não está confirmada!")},
    {"SPR", LIQ_PEDIDO LIQ_CARREGAMENTO, LIQ_DATA_PARA("05/02/2016", "01/01/2099"),
     LIQ_DATA_PARA_RECUSA("Existe ordem de expedição em carregamento que impede a alteração da Data para Entrega!"),
     "SELECT CASE WHEN Data_Para_Entrega = '2016-02-05 00:00:00' THEN 1 ELSE 0 END FROM VD_Pedido_Item_Entrega"
     " WHERE Data_Entrega_Item_PV = '2016-02-05 00:00:00'",
     "1"},
    {"SPR", LIQ_PEDIDO "UPDATE VD_Pedido SET ID_Status_Pedido_Venda = 1;", LIQ_DATA_PARA("05/02/2016", "01/01/2099"),
     LIQ_DATA_PARA_RECUSA("Pedido de vendas em status que impede alteração da data para entrega!")},
    {"SPR", LIQ_PEDIDO "DELETE FROM CA_Entidade_Comportamento WHERE ID_Comportamento = 75;", LIQ_DATA_PARA("05/02/2016", "01/01/2099"),
     LIQ_DATA_PARA_RECUSA("Usuário não tem permissão para alterar Data para Entrega!")},
    // The situation, trimmed, on the date of a date-time text; at most 50 characters.
    {"SPR", LIQ_PEDIDO, LIQ_POSICIONAR("05/02/2016 14:30:00", "  Aguardando usina  "), "",
     "SELECT Situacao_PV_Item_Entrega FROM VD_Pedido_Item_Entrega ORDER BY Data_Entrega_Item_PV", "Aguardando usina;~"},
    {"SPR", LIQ_PEDIDO, LIQ_POSICIONAR("05/02/2016", "123456789012345678901234567890123456789012345678901"),
     LIQ_RECUSA("posicionar_entrega_item_pv",
                "Valor inválido em \"posicao\": \"123456789012345678901234567890123456789012345678901\".")},
// Plan 1 of process 1 of order 5 (company 1): destination 1 with a length and child lot A77
// that never held stock; destination 2 with lot A78 holding 5 t.
#define DESTINO_OP_FIXTURE                                                                                                   \
    "INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao,"              \
    " ID_Ordem_Producao_Processo, ID_Ordem_Producao_Proc_Item, Serie_Lote_Filho, ID_Lote_Filho) VALUES (1, 1, 5, 1, 1, 'A', 77),"  \
    " (2, 1, 5, 1, 1, 'A', 78);"                                                                                              \
    "INSERT INTO PR_Ordem_Producao_Proc_Item_Destino_Compr (ID_Ordem_Producao, ID_Ordem_Producao_Processo, ID_Ordem_Producao_Proc_Item," \
    " ID_OP_Proc_Item_Destino, Ordem_Prod_Proc_Item_Compr) VALUES (5, 1, 1, 1, 3000);"                                        \
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote) VALUES (1, 'A', 77), (1, 'A', 78);"                                 \
    "INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)"             \
    " VALUES (1, 'A', 78, 3, 1, 5);"
#define EXCLUIR_DESTINO_OP(destino)                                                                                          \
    "<excluir_op_proc_item_destino><id_ordem_producao>5</id_ordem_producao><id_ordem_producao_processo>1"                  \
    "</id_ordem_producao_processo><id_ordem_producao_proc_item>1</id_ordem_producao_proc_item><id_op_proc_item_destino>"    \
    destino "</id_op_proc_item_destino></excluir_op_proc_item_destino>"
#define DESTINO_OP_ESTADO                                                                                                    \
    "SELECT (SELECT COUNT(*) FROM PR_Ordem_Producao_Proc_Item_Destino), (SELECT COUNT(*) FROM"                              \
    " PR_Ordem_Producao_Proc_Item_Destino_Compr), (SELECT COUNT(*) FROM CE_Lote)"
    {"SPR", DESTINO_OP_FIXTURE, EXCLUIR_DESTINO_OP("1"), "", DESTINO_OP_ESTADO, "1|0|1"},
    {"SPR", DESTINO_OP_FIXTURE, EXCLUIR_DESTINO_OP("2"), "", DESTINO_OP_ESTADO, "1|1|2"},
    {"SPR", DESTINO_OP_FIXTURE "INSERT INTO PR_Ordem_Producao_Receb (ID_Ordem_Producao_Receb, ID_Ordem_Producao, ID_Ordem_Producao_Proc,"
                               " ID_Status_OP_Receb) VALUES (1, 5, 1, 1);"
                               "INSERT INTO PR_Ordem_Producao_Receb_Item (ID_Ordem_Producao_Receb, ID_Ordem_Producao_Receb_Item,"
                               " ID_Ordem_Producao_Proc_Item, ID_OP_Proc_Item_Destino) VALUES (1, 1, 1, 1);",
     EXCLUIR_DESTINO_OP("1"),
     "<excluir_op_proc_item_destino><mensagem_rejeicao>Exclusão não permitida! Processo vinculado a Recebimento!!!</mensagem_rejeicao>"
     "</excluir_op_proc_item_destino>",
     DESTINO_OP_ESTADO, "2|1|2"},
    {"SPR", DESTINO_OP_FIXTURE, EXCLUIR_DESTINO_OP("9"),
     "<excluir_op_proc_item_destino><mensagem_rejeicao>Destino 9 do plano 1 do processo 1 da ordem de produção 5 não encontrado."
     "</mensagem_rejeicao></excluir_op_proc_item_destino>"},
    // ---- SPR: production receipts
    {"SPR", RECEB_FIXTURE,
     "<inserir_op_producao_receb_itens><id_ordem_producao>5</id_ordem_producao><id_ordem_producao_processo>1"
     "</id_ordem_producao_processo><id_ordem_producao_receb>1</id_ordem_producao_receb><id_resp_producao_receb>2"
     "</id_resp_producao_receb></inserir_op_producao_receb_itens>",
     "",
     "SELECT ID_Ordem_Producao_Receb_Item, ID_Lote_Filho, ID_OP_Proc_Item_Destino, " RECEB_MIL("Qtde_Receb_OP_RecItem") ", "
     RECEB_MIL("Qtde_Bruta_Receb_OP_RecItem") ", Qtde_Pecas_Receb_OP_RecItem, Qtde_Fardos_OP_RecItem, Aguardar_Inspecao_Fornecedor"
     " FROM PR_Ordem_Producao_Receb_Item WHERE ID_Ordem_Producao_Receb = 1",
     "1|101|2|4500|4600|3|1|N"},
    {"SPR", RECEB_FIXTURE,
     "<inserir_op_producao_receb_itens><id_ordem_producao>5</id_ordem_producao><id_ordem_producao_processo>1"
     "</id_ordem_producao_processo><id_ordem_producao_receb>2</id_ordem_producao_receb><id_resp_producao_receb>2"
     "</id_resp_producao_receb></inserir_op_producao_receb_itens>",
     "<inserir_op_producao_receb_itens><mensagem_rejeicao>Recebimento em status que impossibilita a alteração!</mensagem_rejeicao>"
     "</inserir_op_producao_receb_itens>",
     "SELECT COUNT(*) FROM PR_Ordem_Producao_Receb_Item", "1"},
    {"SPR", RECEB_FIXTURE RECEB_ITENS, RECEB_CMD("finalizar_pr_ordem_producao_receb", "<processo_concluido>-1</processo_concluido>"), "",
     RECEB_SALDOS, "45|1|1|2000;101|2|1|4000;104|3|9|6000"},
    {"SPR", RECEB_FIXTURE RECEB_ITENS, RECEB_CMD("finalizar_pr_ordem_producao_receb", "<processo_concluido>-1</processo_concluido>"), "",
     "SELECT R.ID_Status_OP_Receb, P.ID_Status_Processo, CASE WHEN P.Data_Conclusao_Processo IS NULL THEN 'N' ELSE 'S' END,"
     " (SELECT COUNT(*) FROM CE_Movimento_Lote WHERE Serie_Doc_Movto_Lote = 'RECOP' AND Num_Doc_Movto_Lote = 1)"
     " FROM PR_Ordem_Producao_Receb R JOIN PR_Ordem_Producao_Processo P ON P.ID_Ordem_Producao = R.ID_Ordem_Producao"
     " AND P.ID_Ordem_Producao_Proc = R.ID_Ordem_Producao_Proc WHERE R.ID_Ordem_Producao_Receb = 1",
     "2|3|S|3"},
    {"SPR", RECEB_FIXTURE RECEB_ITENS, RECEB_CMD("finalizar_pr_ordem_producao_receb", ""), "",
     "SELECT ID_Status_Processo, CASE WHEN Data_Conclusao_Processo IS NULL THEN 'N' ELSE 'S' END FROM PR_Ordem_Producao_Processo"
     " WHERE ID_Ordem_Producao = 5 AND ID_Ordem_Producao_Proc = 1",
     "1|N"},
    {"SPR", RECEB_FIXTURE RECEB_ITENS "UPDATE CE_Lote_Saldo SET Saldo_Atual_Lote = 9.999;",
     RECEB_CMD("finalizar_pr_ordem_producao_receb", ""),
     "<finalizar_pr_ordem_producao_receb><mensagem_rejeicao>Saldo do Lote Pai insuficiente para finalizar o recebimento!"
     "</mensagem_rejeicao></finalizar_pr_ordem_producao_receb>",
     "SELECT (" RECEB_STATUS "), (SELECT COUNT(*) FROM CE_Lote_Saldo), (SELECT COUNT(*) FROM CE_Movimento_Lote)", "1|1|0"},
    {"SPR", RECEB_FINALIZADO, RECEB_CMD("finalizar_pr_ordem_producao_receb", ""),
     "<finalizar_pr_ordem_producao_receb><mensagem_rejeicao>Recebimento em status que impossibilita a finalização!"
     "</mensagem_rejeicao></finalizar_pr_ordem_producao_receb>",
     RECEB_SALDOS, "45|1|1|2000;101|2|1|4000;104|3|9|6000"},
    {"SPR", RECEB_FINALIZADO,
     RECEB_CMD("cancelar_pr_ordem_producao_receb", "<id_responsavel_desativacao_reserva>2</id_responsavel_desativacao_reserva>"), "",
     "SELECT (SELECT " RECEB_MIL("Saldo_Atual_Lote") " FROM CE_Lote_Saldo WHERE ID_Lote = 45), (SELECT " RECEB_MIL("Saldo_Atual_Lote")
     " FROM CE_Lote_Saldo WHERE ID_Lote = 101), (SELECT " RECEB_MIL("Saldo_Atual_Lote") " FROM CE_Lote_Saldo WHERE ID_Lote = 104),"
     " (" RECEB_STATUS "), (SELECT COUNT(*) FROM CE_Movimento_Lote)",
     "12000|0|0|3|0"},
    {"SPR", RECEB_FINALIZADO "INSERT INTO CE_Movimento_Lote (ID_Empresa, Serie_Lote, ID_Lote, Qtde_Movto_Lote) VALUES (1, 'A', 104, -1);",
     RECEB_CMD("cancelar_pr_ordem_producao_receb", "<id_responsavel_desativacao_reserva>2</id_responsavel_desativacao_reserva>"),
     "<cancelar_pr_ordem_producao_receb><mensagem_retorno>O Lote A000104 já foi movimentado após o recebimento. Cancelamento não"
     " permitido!</mensagem_retorno></cancelar_pr_ordem_producao_receb>",
     "SELECT (" RECEB_STATUS "), (SELECT " RECEB_MIL("Saldo_Atual_Lote") " FROM CE_Lote_Saldo WHERE ID_Lote = 45)", "2|2000"},
    {"SPR", RECEB_FINALIZADO "INSERT INTO CE_Lote_Reserva (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Resp_Inclusao, Reserva_Ativa)"
                             " VALUES (1, 'A', 101, 2, 4, 'S');",
     RECEB_CMD("cancelar_pr_ordem_producao_receb", "<id_responsavel_desativacao_reserva>2</id_responsavel_desativacao_reserva>"),
     "<cancelar_pr_ordem_producao_receb><mensagem_retorno>O Lote A000101 já foi reservado após o recebimento. Cancelamento não"
     " permitido!</mensagem_retorno></cancelar_pr_ordem_producao_receb>",
     RECEB_STATUS, "2"},
    {"SPR", RECEB_FIXTURE,
     RECEB_CMD("cancelar_pr_ordem_producao_receb", "<id_responsavel_desativacao_reserva>2</id_responsavel_desativacao_reserva>"),
     "<cancelar_pr_ordem_producao_receb><mensagem_retorno>Recebimento em status que impede o cancelamento!</mensagem_retorno>"
     "</cancelar_pr_ordem_producao_receb>",
     RECEB_STATUS, "1"},
    {"SPR", RECEB_FIXTURE RECEB_ITENS "INSERT INTO PR_Ordem_Producao_RecItem_Compr (ID_Ordem_Producao_Receb, ID_Ordem_Producao_Receb_Item,"
                                      " Ordem_Producao_RecItem_Compr, Qtde_Receb_OP_RecItem_Compr) VALUES (1, 1, 3000, 2);",
     RECEB_CMD("excluir_pr_ordem_producao_receb_item", ""), "",
     "SELECT (SELECT COUNT(*) FROM PR_Ordem_Producao_Receb), (SELECT COUNT(*) FROM PR_Ordem_Producao_Receb_Item),"
     " (SELECT COUNT(*) FROM PR_Ordem_Producao_RecItem_Compr)",
     "1|1|0"},
    {"SPR", RECEB_FINALIZADO, RECEB_CMD("excluir_pr_ordem_producao_receb_item", ""),
     "<excluir_pr_ordem_producao_receb_item><mensagem_rejeicao>Recebimento em status que impossibilita a exclusão!"
     "</mensagem_rejeicao></excluir_pr_ordem_producao_receb_item>",
     "SELECT COUNT(*) FROM PR_Ordem_Producao_Receb_Item", "3"},
    {"SPR", RECEB_FIXTURE "INSERT INTO CE_Lote_Serie (ID_Empresa, Serie_Lote) VALUES (1, 'A');"
                          "INSERT INTO CE_Produto (ID_Produto) VALUES (60);",
     RECEB_CMD("inserir_subproduto_op_receb", "<id_empresa>1</id_empresa><id_ordem_producao>5</id_ordem_producao>"
                                              "<id_ordem_producao_processo>1</id_ordem_producao_processo><id_produto>60</id_produto>"
                                              "<descr_subproduto>SUCATA DE AÇO</descr_subproduto><id_responsavel>2</id_responsavel>"),
     "",
     "SELECT I.ID_Ordem_Producao_Receb_Item, I.Serie_Lote_Filho, I.ID_Lote_Filho, COALESCE(I.ID_OP_Proc_Item_Destino, 0),"
     " I.Aguardar_Inspecao_Fornecedor, L.ID_Produto, L.Descricao_Lote, L.Proprietario_Lote, L.ID_Resp_Entrada_Lote"
     " FROM PR_Ordem_Producao_Receb_Item I JOIN CE_Lote L ON L.ID_Empresa = 1 AND L.Serie_Lote = I.Serie_Lote_Filho"
     " AND L.ID_Lote = I.ID_Lote_Filho WHERE I.ID_Ordem_Producao_Receb = 1",
     "1|A|105|0|N|60|SUCATA DE AÇO|9|2"},
    {"SPR", RECEB_FIXTURE "INSERT INTO CE_Produto (ID_Produto) VALUES (60);",
     RECEB_CMD("inserir_subproduto_op_receb", "<id_empresa>1</id_empresa><id_ordem_producao>5</id_ordem_producao>"
                                              "<id_ordem_producao_processo>1</id_ordem_producao_processo><id_produto>60</id_produto>"
                                              "<descr_subproduto>SUCATA</descr_subproduto><id_responsavel>2</id_responsavel>"),
     "<inserir_subproduto_op_receb><mensagem_rejeicao>Não existe Série de Lote em vigor para a empresa.</mensagem_rejeicao>"
     "</inserir_subproduto_op_receb>",
     "SELECT COUNT(*) FROM CE_Lote", "5"},
    {"SPR", RECEB_FIXTURE RECEB_ITENS,
     RECEB_CMD("excluir_subproduto_op_receb", "<id_ordem_producao_receb_item>2</id_ordem_producao_receb_item><id_empresa>1</id_empresa>"),
     "",
     "SELECT (SELECT COUNT(*) FROM PR_Ordem_Producao_Receb_Item WHERE ID_Ordem_Producao_Receb = 1),"
     " (SELECT COUNT(*) FROM CE_Lote WHERE ID_Lote = 104)",
     "1|0"},
    {"SPR", RECEB_FIXTURE RECEB_ITENS,
     RECEB_CMD("excluir_subproduto_op_receb", "<id_ordem_producao_receb_item>1</id_ordem_producao_receb_item><id_empresa>1</id_empresa>"),
     "",
     "SELECT (SELECT COUNT(*) FROM PR_Ordem_Producao_Receb_Item WHERE ID_Ordem_Producao_Receb = 1),"
     " (SELECT COUNT(*) FROM CE_Lote WHERE ID_Lote = 101)",
     "1|1"},
    {"SPR", RECEB_FIXTURE RECEB_ITENS
     "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (60, 1, 'Forjaria Beta');"
     "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, Pedido_Compra_Cliente) VALUES (50, 1, 60, 'OC-9');"
     "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, Codigo_Material_no_Cliente, Descricao_Material_PV)"
     " VALUES (50, 1, 'PC-1', 'CHAPA 1,50');"
     "UPDATE PR_Ordem_Producao_Proc_Item_Destino SET ID_Pedido_Venda = 50, ID_Pedido_Venda_Item = 1 WHERE ID_OP_Proc_Item_Destino = 2;"
     "UPDATE PR_Ordem_Producao_Receb_Item SET Qtde_Bruta_Receb_OP_RecItem = 4.1, Qtde_Fardos_OP_RecItem = 2"
     " WHERE ID_Ordem_Producao_Receb_Item = 1;",
     "<gerar_etiquetas><id_empresa>1</id_empresa><id_ordem_producao_receb>1</id_ordem_producao_receb></gerar_etiquetas>",
     "<gerar_etiquetas><etiqueta><tipo_etiqueta>teCliente</tipo_etiqueta><nome_cliente>Forjaria Beta</nome_cliente>"
     "<cod_material_cliente>PC-1</cod_material_cliente><pedido_compra_cliente>OC-9</pedido_compra_cliente>"
     "<codigo_embalagem></codigo_embalagem><descricao_material>CHAPA 1,50</descricao_material><id_pedido_venda>50</id_pedido_venda>"
     "<id_pedido_venda_item>1</id_pedido_venda_item><data_entrega_item_pv></data_entrega_item_pv><serie_lote>A</serie_lote>"
     "<id_lote>101</id_lote><peso_liquido>4</peso_liquido><peso_bruto>4,1</peso_bruto><codigo_unidade></codigo_unidade>"
     "<numero_de_fardos>2</numero_de_fardos></etiqueta><etiqueta><tipo_etiqueta>teProcesso</tipo_etiqueta><serie_lote>A</serie_lote>"
     "<id_lote>104</id_lote><numero_de_fardos>1</numero_de_fardos><peso_liquido>6</peso_liquido><codigo_unidade></codigo_unidade>"
     "<descricao_material></descricao_material><observacao_lote></observacao_lote><descricao_entidade_responsavel>"
     "</descricao_entidade_responsavel><numero_lote_fornecedor></numero_lote_fornecedor><proprietario_lote></proprietario_lote>"
     "<volume_da_usina_mat_terceiros></volume_da_usina_mat_terceiros></etiqueta></gerar_etiquetas>"},
    {"SPR", RECEB_FIXTURE, "<gerar_etiquetas><id_empresa>1</id_empresa><id_ordem_producao_receb>1</id_ordem_producao_receb></gerar_etiquetas>",
     "<gerar_etiquetas><mensagem_rejeicao>O Recebimento de Ordem de Produção 1 não tem itens.</mensagem_rejeicao></gerar_etiquetas>"},
#define SC_TROCA(ordem, serie, lote, saldo)                                                                                          \
    "<efetuar_troca_lote_lcg_na_ordem_de_separacao><id_ordem_separacao>" ordem "</id_ordem_separacao>"                          \
    "<id_ordem_separacao_item>1</id_ordem_separacao_item><id_empresa_novo_lote>1</id_empresa_novo_lote>"                        \
    "<serie_lote_novo_lote>" serie "</serie_lote_novo_lote><id_lote_novo_lote>" lote "</id_lote_novo_lote>"                     \
    "<id_almoxarifado_novo_lote>3</id_almoxarifado_novo_lote>"                                                                  \
    "<id_terceiro_novo_lote>12</id_terceiro_novo_lote><saldo_lote_novo_lote>" saldo "</saldo_lote_novo_lote>"                  \
    "<id_responsavel_desativacao_reserva>1</id_responsavel_desativacao_reserva></efetuar_troca_lote_lcg_na_ordem_de_separacao>"
#define SC_ITEM_51                                                                                                              \
    "SELECT I.Serie_Lote, I.ID_Lote, I.ID_Lote_Filho, I.ID_Almoxarifado_Filho, I.Quantidade_Solicitada, R.Reserva_Ativa,"       \
    " COALESCE(R.ID_Resp_Desativacao_Reserva, 0), COUNT(N.ID_Lote), MAX(N.Quantidade_Reservada_PV)"                           \
    " FROM PR_Ordem_Separacao_Item I JOIN VD_Pedido_Item_Entrega_Reserva R ON R.ID_Lote = 200"                                \
    " LEFT JOIN VD_Pedido_Item_Entrega_Reserva N ON N.ID_Lote = 201 AND N.Reserva_Ativa = 'S'"                                \
    " WHERE I.ID_Ordem_Separacao = 50 AND I.ID_Ordem_Separacao_Item = 1"                                                        \
    " GROUP BY I.Serie_Lote, I.ID_Lote, I.ID_Lote_Filho, I.ID_Almoxarifado_Filho, I.Quantidade_Solicitada, R.Reserva_Ativa,"   \
    " R.ID_Resp_Desativacao_Reserva"
    {"SPR", SC_FIXTURE, SC_TROCA("50", "C", "201", "10,4"), "", SC_ITEM_51, "C|201|201|6|10.4|N|1|1|10.4"},
    {"SPR", SC_FIXTURE, SC_TROCA("52", "C", "201", "10,4"),
     "<efetuar_troca_lote_lcg_na_ordem_de_separacao><mensagem_rejeicao>Só é permitida a modificação em ordens de separação que estejam "
     "Aguardando Execução!!!</mensagem_rejeicao></efetuar_troca_lote_lcg_na_ordem_de_separacao>"},
    {"SPR", SC_FIXTURE, SC_TROCA("50", "A", "300", "10,4"),
     "<efetuar_troca_lote_lcg_na_ordem_de_separacao><mensagem_rejeicao>Produto selecionado não é LCG</mensagem_rejeicao>"
     "</efetuar_troca_lote_lcg_na_ordem_de_separacao>",
     SC_ITEM_51, "C|200|200|6|10|S|0|0|~"},
    {"SPR", SC_FIXTURE, SC_TROCA("50", "C", "201", "9"),
     "<efetuar_troca_lote_lcg_na_ordem_de_separacao><mensagem_rejeicao>Quantidade do lote selecionado não permitida</mensagem_rejeicao>"
     "</efetuar_troca_lote_lcg_na_ordem_de_separacao>",
     SC_ITEM_51, "C|200|200|6|10|S|0|0|~"},
#define CDC_AUTO(destino, peso)                                                                                                 \
    "<criacao_automatica_de_destinos_ordem_de_producao><id_empresa>1</id_empresa><quantidade_lote>2,5</quantidade_lote>"       \
    "<peso_max_op_proc_item_destino>" peso "</peso_max_op_proc_item_destino><qtde_pecas_op_procitem_destino>5"                 \
    "</qtde_pecas_op_procitem_destino><dest_id_ordem_producao>123</dest_id_ordem_producao><dest_id_ordem_producao_processo>1"   \
    "</dest_id_ordem_producao_processo><dest_id_ordem_producao_proc_item>1</dest_id_ordem_producao_proc_item>"                  \
    "<dest_id_op_proc_item_destino>" destino "</dest_id_op_proc_item_destino></criacao_automatica_de_destinos_ordem_de_producao>"
#define CDC_DESTINOS                                                                                                            \
    "SELECT D.ID_OP_Proc_Item_Destino, D.ID_Tipo_Destino, D.Qtde_OP_Proc_Item_Destino, D.Qtde_Pecas_OP_ProcItem_Destino,"        \
    " D.Serie_Lote_Filho, D.ID_Lote_Filho, L.Quantidade_Lote FROM PR_Ordem_Producao_Proc_Item_Destino D LEFT JOIN CE_Lote L"     \
    " ON L.ID_Empresa = D.ID_Empresa AND L.Serie_Lote = D.Serie_Lote_Filho AND L.ID_Lote = D.ID_Lote_Filho"                    \
    " WHERE D.ID_Tipo_Destino = 3 ORDER BY D.ID_OP_Proc_Item_Destino"
    {"SPR", CDC_FIXTURE, CDC_AUTO("4", "1"), "", CDC_DESTINOS, "4|3|1|2|B|9|1;6|3|1|2|B|11|1;7|3|0.5|1|B|12|0.5"},
    {"SPR", CDC_FIXTURE, CDC_AUTO("4", "0,1"),
     "<criacao_automatica_de_destinos_ordem_de_producao><mensagem_rejeicao>Não é permitida a Criação Automática de mais de 20 destinos"
     "</mensagem_rejeicao></criacao_automatica_de_destinos_ordem_de_producao>",
     CDC_DESTINOS, "4|3|2.5|5|B|9|2.5"},
    {"SPR", CDC_FIXTURE, CDC_AUTO("4", "0,125"), "", "SELECT COUNT(*), SUM(Qtde_OP_Proc_Item_Destino), SUM(Qtde_Pecas_OP_ProcItem_Destino),"
     " COUNT(DISTINCT ID_Lote_Filho) FROM PR_Ordem_Producao_Proc_Item_Destino WHERE ID_Tipo_Destino = 3", "20|2.5|5|20"},
    {"SPR", CDC_FIXTURE, CDC_AUTO("2", "0,5"),
     "<criacao_automatica_de_destinos_ordem_de_producao><mensagem_rejeicao>Destinos para o Próximo Processo não são divididos."
     "</mensagem_rejeicao></criacao_automatica_de_destinos_ordem_de_producao>",
     "SELECT COUNT(*) FROM PR_Ordem_Producao_Proc_Item_Destino", "5"},
    {"SPR", CDC_FIXTURE,
     "<atualizar_almoxarifado_processos_filhos_op_processo><id_ordem_producao>123</id_ordem_producao><id_empresa>1</id_empresa>"
     "<serie_lote>B</serie_lote><id_lote>7</id_lote><id_almoxarifado_novo>10</id_almoxarifado_novo>"
     "</atualizar_almoxarifado_processos_filhos_op_processo>",
     "", "SELECT ID_Ordem_Producao_Proc, ID_Almoxarifado_Pai FROM PR_Ordem_Producao_Processo ORDER BY 1", "1|3;2|10"},
    {"SPR", CDC_FIXTURE,
     "<inserir_op_producao_proc_item_compr><id_ordem_producao>123</id_ordem_producao><id_ordem_producao_processo>1"
     "</id_ordem_producao_processo><id_ordem_producao_proc_item>1</id_ordem_producao_proc_item><id_op_proc_item_destino>1"
     "</id_op_proc_item_destino><id_pedido_venda>60</id_pedido_venda><id_pedido_venda_item>1</id_pedido_venda_item>"
     "<data_entrega_item_pv>15/03/2024</data_entrega_item_pv></inserir_op_producao_proc_item_compr>",
     "", "SELECT ID_OP_Proc_Item_Destino, Ordem_Prod_Proc_Item_Compr, ID_Empresa, Qtde_Proc_Item_Compr, Codigo_Unidade, Codigo_Material_Cliente"
     " FROM PR_Ordem_Producao_Proc_Item_Destino_Compr ORDER BY 2", "1|2000|1|1|TON|~;1|3000|1|1.5|TON|ACM-77"},
    {"SPR", CDC_FIXTURE "INSERT INTO PR_Ordem_Producao_Proc_Item_Destino_Compr (ID_Ordem_Producao, ID_Ordem_Producao_Processo,"
     " ID_Ordem_Producao_Proc_Item, ID_OP_Proc_Item_Destino, Ordem_Prod_Proc_Item_Compr) VALUES (123, 1, 1, 1, 2500);",
     "<inserir_op_producao_proc_item_compr><id_ordem_producao>123</id_ordem_producao><id_ordem_producao_processo>1"
     "</id_ordem_producao_processo><id_ordem_producao_proc_item>1</id_ordem_producao_proc_item><id_op_proc_item_destino>1"
     "</id_op_proc_item_destino><id_pedido_venda>60</id_pedido_venda><id_pedido_venda_item>1</id_pedido_venda_item>"
     "<data_entrega_item_pv>15/03/2024</data_entrega_item_pv></inserir_op_producao_proc_item_compr>",
     "", "SELECT Ordem_Prod_Proc_Item_Compr FROM PR_Ordem_Producao_Proc_Item_Destino_Compr", "2500"},
    {"SPR", CDC_FIXTURE, "<atualizar_tolerancias_destinos_op><id_ordem_producao>123</id_ordem_producao></atualizar_tolerancias_destinos_op>", "",
     "SELECT ID_OP_Proc_Item_Destino, Tolerancia_para_Produto_Final, Tolerancia_Espessura_Min, Tolerancia_Espessura_Max,"
     " Tolerancia_Largura_Min, Tolerancia_Largura_Max, Tolerancia_Comprimento_Min, Tolerancia_Comprimento_Max, Proximo_Processo_ID_PV,"
     " Proximo_Processo_ID_PV_Item FROM PR_Ordem_Producao_Proc_Item_Destino WHERE ID_OP_Proc_Item_Destino IN (1, 2, 4, 5) ORDER BY 1",
     "1|S|1.9|2.1|505|515|2950|3050|~|~;2|N|~|~|1|2|5|10|61|2;4|N|~|~|1|2|5|10|~|~;5|~|~|~|~|~|~|~|~|~"},
    // ---- The shop floor's process work: process 5/1 of company 1 started at 08:00 on resource 4
    // (open shift and an open setup); 5/2 never started; 6/1 is company 2's (the client tests
    // refuse it to a session of company 1). Destination 10 plans
    // lot A/101 on plan 1, destination 11 (cancelled) lot A/102 on plan 2.
#define CHAO_FIXTURE                                                                                                           \
    "INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, ID_Recurso,"               \
    " Data_Inicio_Processo) VALUES (5, 1, 1, 4, '2024-03-15 08:00:00'), (5, 2, 1, 4, NULL), (6, 1, 2, 4, '2024-03-15 08:00:00');" \
    "INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Ordem_Producao, ID_Ordem_Producao_Processo,"  \
    " ID_Ordem_Producao_Proc_Item, Serie_Lote_Filho, ID_Lote_Filho, ID_Resp_Cancelamento) VALUES (10, 5, 1, 1, 'A', 101, NULL),"   \
    " (11, 5, 1, 2, 'A', 102, 1);"                                                                                             \
    "INSERT INTO PR_Recurso_Evento (ID_Recurso, ID_Tipo_Evento, Data_Inicio_Evento, Data_Final_Evento) VALUES"                 \
    " (4, 100, '2024-03-15 06:00:00', NULL), (4, 30, '2024-03-15 08:00:00', NULL), (5, 30, '2024-03-15 08:00:00', NULL);"
#define CHAO_DADOS(ordem, item, destino, valores)                                                                              \
    "<atualizar_dados_processo_de_fabricacao><id_ordem_producao>" ordem "</id_ordem_producao><id_ordem_producao_processo>1"     \
    "</id_ordem_producao_processo><id_ordem_producao_proc_item>" item "</id_ordem_producao_proc_item><id_op_proc_item_destino>" \
    destino "</id_op_proc_item_destino>" valores "</atualizar_dados_processo_de_fabricacao>"
#define CHAO_PESOS(liquido, bruto)                                                                                             \
    "<producao_peso_liquido>" liquido "</producao_peso_liquido><producao_peso_bruto>" bruto "</producao_peso_bruto>"            \
    "<producao_qtde_fardos>2</producao_qtde_fardos><producao_qtde_pecas>3</producao_qtde_pecas>"
#define CHAO_DADOS_RECUSA(texto)                                                                                               \
    "<atualizar_dados_processo_de_fabricacao><mensagem_rejeicao>" texto "</mensagem_rejeicao></atualizar_dados_processo_de_fabricacao>"
#define CHAO_DESTINOS "SELECT ID_OP_Proc_Item_Destino, Producao_Peso_Liquido, Producao_Peso_Bruto, Producao_Qtde_Fardos," \
    " Producao_Qtde_Pecas FROM PR_Ordem_Producao_Proc_Item_Destino ORDER BY ID_OP_Proc_Item_Destino"
#define CHAO_FINALIZAR(processo, data)                                                                                         \
    "<finalizar_pr_prod_ordem_producao_processo><id_ordem_producao>5</id_ordem_producao><id_ordem_producao_proc>" processo      \
    "</id_ordem_producao_proc><data_hora_finalizacao>" data "</data_hora_finalizacao></finalizar_pr_prod_ordem_producao_processo>"
#define CHAO_FINALIZAR_RECUSA(texto)                                                                                           \
    "<finalizar_pr_prod_ordem_producao_processo><mensagem_rejeicao>" texto "</mensagem_rejeicao>"                               \
    "</finalizar_pr_prod_ordem_producao_processo>"
#define CHAO_RETORNO(planos)                                                                                                   \
    "<retorno_ordem_de_producao_e_processo><ordem_de_producao>5</ordem_de_producao><ordem_de_producao_processo>1"               \
    "</ordem_de_producao_processo>" planos "</retorno_ordem_de_producao_e_processo>"
#define CHAO_PLANO(item, lote, liquido, bruto)                                                                                 \
    "<plano_de_corte><item>" item "</item><lote_gerado>" lote "</lote_gerado><peso_liquido>" liquido "</peso_liquido>"         \
    "<peso_bruto>" bruto "</peso_bruto><quantidade_de_fardos>1</quantidade_de_fardos><quantidade_de_pecas>4"                   \
    "</quantidade_de_pecas></plano_de_corte>"
#define CHAO_RETORNO_RECUSA(texto)                                                                                             \
    "<retorno_ordem_de_producao_e_processo><mensagem_rejeicao>" texto "</mensagem_rejeicao></retorno_ordem_de_producao_e_processo>"
    {"SPR", CHAO_FIXTURE, CHAO_DADOS("5", "1", "10", CHAO_PESOS("1,5", "1,5")), "", CHAO_DESTINOS, "10|1.5|1.5|2|3;11|~|~|~|~"},
    {"SPR", CHAO_FIXTURE, CHAO_DADOS("5", "1", "10", CHAO_PESOS("10", "5")),
     CHAO_DADOS_RECUSA("Peso Bruto não pode ser menor que o Peso Líquido!"), CHAO_DESTINOS, "10|~|~|~|~;11|~|~|~|~"},
    {"SPR", CHAO_FIXTURE, CHAO_DADOS("5", "2", "11", CHAO_PESOS("1", "1")),
     CHAO_DADOS_RECUSA("Destino 11 do plano de corte 2 não encontrado no processo."), CHAO_DESTINOS, "10|~|~|~|~;11|~|~|~|~"},
    {"SPR", CHAO_FIXTURE, CHAO_DADOS("5", "1", "10", CHAO_PESOS("1,2345", "2")),
     CHAO_DADOS_RECUSA("Valor inválido em \"producao_peso_liquido\": \"1,2345\".")},
    {"SPR", CHAO_FIXTURE, CHAO_DADOS("7", "0", "0", "<producao_qtde_inicial_lote_pai>12,5</producao_qtde_inicial_lote_pai>"),
     CHAO_DADOS_RECUSA("Processo 1 da ordem de produção 7 não encontrado."),
     "SELECT COUNT(*) FROM PR_Ordem_Producao_Processo WHERE Producao_Qtde_Inicial_Lote_Pai IS NOT NULL", "0"},
    {"SPR", CHAO_FIXTURE, CHAO_DADOS("5", "0", "0", "<producao_qtde_inicial_lote_pai>12,5</producao_qtde_inicial_lote_pai>"), "",
     "SELECT ID_Ordem_Producao_Proc, Producao_Qtde_Inicial_Lote_Pai FROM PR_Ordem_Producao_Processo WHERE ID_Ordem_Producao = 5"
     " ORDER BY ID_Ordem_Producao_Proc", "1|12.5;2|~"},
    {"SPR", CHAO_FIXTURE, CHAO_DADOS("5", "0", "0", "<producao_qtde_inicial_lote_pai>0</producao_qtde_inicial_lote_pai>"),
     CHAO_DADOS_RECUSA("Valor inválido em \"producao_qtde_inicial_lote_pai\": \"0\".")},
    {"SPR", CHAO_FIXTURE, CHAO_FINALIZAR("1", "15/03/2024 17:45:00"), "",
     "SELECT A.Data_Finalizacao_Processo, (SELECT COUNT(*) FROM PR_Recurso_Evento E WHERE E.Data_Final_Evento IS NULL)"
     " FROM PR_Ordem_Producao_Processo A WHERE A.ID_Ordem_Producao = 5 AND A.ID_Ordem_Producao_Proc = 1", "2024-03-15 17:45:00|2"},
    {"SPR", CHAO_FIXTURE, CHAO_FINALIZAR("1", "15/03/2024 17:45:00"), "",
     "SELECT ID_Recurso, ID_Tipo_Evento, Data_Final_Evento FROM PR_Recurso_Evento ORDER BY ID_Recurso, ID_Tipo_Evento",
     "4|30|2024-03-15 17:45:00;4|100|~;5|30|~"},
    {"SPR", CHAO_FIXTURE, CHAO_FINALIZAR("2", "15/03/2024 17:45:00"),
     CHAO_FINALIZAR_RECUSA("Não é possível finalizar uma Ordem de Produção sem que a Data de Início do processo tenha sido setada!!!"),
     "SELECT COUNT(*) FROM PR_Ordem_Producao_Processo WHERE Data_Finalizacao_Processo IS NOT NULL", "0"},
    {"SPR", CHAO_FIXTURE, CHAO_FINALIZAR("1", "15/03/2024 07:59:59"),
     CHAO_FINALIZAR_RECUSA("A Data/Hora de Finalização não pode ser anterior à Data/Hora de Início!"),
     "SELECT COUNT(*) FROM PR_Recurso_Evento WHERE Data_Final_Evento IS NOT NULL", "0"},
    {"SPR", CHAO_FIXTURE, CHAO_FINALIZAR("1", "16/03/2024"), "",
     "SELECT Data_Finalizacao_Processo FROM PR_Ordem_Producao_Processo WHERE Data_Finalizacao_Processo IS NOT NULL",
     "2024-03-16 00:00:00"},
    {"SPR", CHAO_FIXTURE, CHAO_FINALIZAR("1", "32/03/2024 10:00:00"),
     CHAO_FINALIZAR_RECUSA("Valor inválido em \"data_hora_finalizacao\": \"32/03/2024 10:00:00\".")},
    {"SPR", CHAO_FIXTURE, CHAO_RETORNO(CHAO_PLANO("1", "A000101", "2,5", "2,56")), "", CHAO_DESTINOS,
     "10|2.5|2.56|1|4;11|~|~|~|~"},
    {"SPR", CHAO_FIXTURE, CHAO_RETORNO(CHAO_PLANO("1", "A000101", "2,5", "2,56") CHAO_PLANO("2", "A000102", "1", "1")),
     CHAO_RETORNO_RECUSA("Lote A000102 do plano de corte 2 não é destino do processo."), CHAO_DESTINOS,
     "10|~|~|~|~;11|~|~|~|~"},
    {"SPR", CHAO_FIXTURE, CHAO_RETORNO(CHAO_PLANO("1", "A000101", "3", "2,9")),
     CHAO_RETORNO_RECUSA("Peso Bruto não pode ser menor que o Peso Líquido!")},
    {"SPR", CHAO_FIXTURE, CHAO_RETORNO(CHAO_PLANO("1", "../101", "3", "3")),
     CHAO_RETORNO_RECUSA("Valor inválido em \"lote_gerado\": \"../101\".")},
    {"SPR", CHAO_FIXTURE, CHAO_RETORNO(""), CHAO_RETORNO_RECUSA("Arquivo de retorno sem plano de corte.")},
    // Machine load: a process's plans and destinations (the customer hidden from a representative
    // not linked to it), the chain of pending processes and the priority of a process.
    {"SPR", CARGA_FIXTURE,
     "<retornar_itens_destinos_processo_em_carga_maquina><id_ordem_producao>40</id_ordem_producao><id_ordem_producao_processo>1"
     "</id_ordem_producao_processo><id_empresa>1</id_empresa><id_representante_atual>0</id_representante_atual>"
     "</retornar_itens_destinos_processo_em_carga_maquina>",
     "<retornar_itens_destinos_processo_em_carga_maquina><item><descricao_plano_corte>CHAPA</descricao_plano_corte>"
     "<quantidade_proc_item>12,5</quantidade_proc_item><destino><lote_filho>B000041</lote_filho><descricao_do_destino>Pedido"
     "</descricao_do_destino><data_entrega_item_pv>15/01/2026</data_entrega_item_pv><id_tipo_destino>1</id_tipo_destino>"
     "<terceiro>CLIENTE</terceiro><qtde_op_proc_item_destino>5,25</qtde_op_proc_item_destino></destino><destino>"
     "<lote_filho>B000042</lote_filho><descricao_do_destino>Próximo Processo</descricao_do_destino><data_entrega_item_pv></data_entrega_item_pv>"
     "<id_tipo_destino>2</id_tipo_destino><qtde_op_proc_item_destino>7</qtde_op_proc_item_destino></destino></item>"
     "</retornar_itens_destinos_processo_em_carga_maquina>"},
    {"SPR", CARGA_FIXTURE,
     "<retornar_itens_destinos_processo_em_carga_maquina><id_ordem_producao>40</id_ordem_producao><id_ordem_producao_processo>1"
     "</id_ordem_producao_processo><id_empresa>1</id_empresa><id_dos_representantes_vinculados_a_entidade_atual>5, 8"
     "</id_dos_representantes_vinculados_a_entidade_atual><id_representante_atual>0</id_representante_atual>"
     "</retornar_itens_destinos_processo_em_carga_maquina>",
     "<retornar_itens_destinos_processo_em_carga_maquina><item><descricao_plano_corte>CHAPA</descricao_plano_corte>"
     "<quantidade_proc_item>12,5</quantidade_proc_item><destino><lote_filho>B000041</lote_filho><descricao_do_destino>Pedido"
     "</descricao_do_destino><data_entrega_item_pv>15/01/2026</data_entrega_item_pv><id_tipo_destino>1</id_tipo_destino>"
     "<qtde_op_proc_item_destino>5,25</qtde_op_proc_item_destino></destino><destino>"
     "<lote_filho>B000042</lote_filho><descricao_do_destino>Próximo Processo</descricao_do_destino><data_entrega_item_pv></data_entrega_item_pv>"
     "<id_tipo_destino>2</id_tipo_destino><qtde_op_proc_item_destino>7</qtde_op_proc_item_destino></destino></item>"
     "</retornar_itens_destinos_processo_em_carga_maquina>"},
    {"SPR", CARGA_FIXTURE,
     "<retornar_processos_pendentes_fabricacao><id_ordem_producao>40</id_ordem_producao><id_empresa>1</id_empresa>"
     "<serie_lote_filho>A</serie_lote_filho><id_lote_filho>40</id_lote_filho></retornar_processos_pendentes_fabricacao>",
     "<retornar_processos_pendentes_fabricacao><processo><op_e_processo>000040/01</op_e_processo><descricao_processo>Corte"
     "</descricao_processo><descricao_recurso>Slitter</descricao_recurso><descricao_status_processo>Pendente"
     "</descricao_status_processo><numero_do_lote>A000040</numero_do_lote><data_previsao_processo>02/03/2026 08:30:00"
     "</data_previsao_processo><qtde_op_proc_item_destino>0</qtde_op_proc_item_destino><terceiro_processo></terceiro_processo><processo>"
     "<op_e_processo>000040/02</op_e_processo><descricao_processo>Corte</descricao_processo><descricao_recurso>Slitter"
     "</descricao_recurso><descricao_status_processo>Pendente</descricao_status_processo><numero_do_lote>B000042"
     "</numero_do_lote><data_previsao_processo></data_previsao_processo><qtde_op_proc_item_destino>7</qtde_op_proc_item_destino>"
     "<terceiro_processo>CLIENTE</terceiro_processo></processo></processo></retornar_processos_pendentes_fabricacao>"},
    {"SPR", CARGA_FIXTURE,
     "<retornar_processos_pendentes_fabricacao><id_ordem_producao>40</id_ordem_producao><id_empresa>2</id_empresa>"
     "<serie_lote_filho>A</serie_lote_filho><id_lote_filho>40</id_lote_filho></retornar_processos_pendentes_fabricacao>",
     ""},
    {"SPR", CARGA_FIXTURE, CARGA_PRIORIDADE("1", "7"), "",
     "SELECT ID_Ordem_Producao_Proc, Prioridade_Producao_Processo FROM PR_Ordem_Producao_Processo ORDER BY 1", "1|7;2|~"},
    {"SPR", CARGA_FIXTURE "UPDATE PR_Ordem_Producao_Processo SET ID_Status_Processo = 3 WHERE ID_Ordem_Producao_Proc = 2;",
     CARGA_PRIORIDADE("2", "7"),
     "<alterar_prioridade_ordem_producao_processo><mensagem_rejeicao>Processo 000040/02 em produção ou finalizado: a prioridade "
     "não pode ser alterada.</mensagem_rejeicao></alterar_prioridade_ordem_producao_processo>",
     "SELECT COUNT(*) FROM PR_Ordem_Producao_Processo WHERE Prioridade_Producao_Processo IS NOT NULL", "0"},
    {"SPR", CARGA_FIXTURE, CARGA_PRIORIDADE("9", "7"),
     "<alterar_prioridade_ordem_producao_processo><mensagem_rejeicao>Processo 000040/09 não encontrado.</mensagem_rejeicao>"
     "</alterar_prioridade_ordem_producao_processo>"},
    {"SPR", CARGA_FIXTURE, CARGA_PRIORIDADE("1", "abc"),
     "<alterar_prioridade_ordem_producao_processo><mensagem_rejeicao>Valor inválido em \"prioridade\": \"abc\"."
     "</mensagem_rejeicao></alterar_prioridade_ordem_producao_processo>"},
    // ---- The production grouping: a delivery's separation order and the balance written off.
#define AGRUP_FIXTURE                                                                                                       \
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Bloqueado_Producao) VALUES (500, 1, 'ACME', 'N'),"   \
    " (501, 1, 'Beta', 'S');"                                                                                               \
    "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Status_Pedido_Venda) VALUES (123, 1, 500, 9),"    \
    " (124, 1, 501, 9), (126, 1, 500, 9), (127, 2, 500, 9);"                                                               \
    "INSERT INTO PR_Ordem_Separacao (ID_Ordem_Separacao, ID_Empresa, ID_Pedido_Venda, ID_Status_Ordem_Separacao) VALUES"   \
    " (44, 1, 126, 2), (45, 1, 126, 1), (46, 1, 123, 3);"                                                                  \
    "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Status_Pedido_Item) VALUES (123, 1, 1), (127, 1, 1);" \
    "INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV,"                     \
    " Quantidade_Pedida_Item_PV, Quantidade_Atendida_Item_PV, ID_Status_PV_Item_Entrega, Qtde_Eliminada_da_Programacao)"   \
    " VALUES (123, 1, '2016-01-05 00:00:00', 20, 2, 1, 0.5), (127, 1, '2016-01-05 00:00:00', 20, 0, 1, NULL);"                               \
    "INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Status_Processo) VALUES"        \
    " (9, 1, 1), (9, 2, 3);"                                                                                               \
    "INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Ordem_Producao, ID_Ordem_Producao_Processo," \
    " ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Qtde_OP_Proc_Item_Destino, ID_Resp_Cancelamento) VALUES" \
    " (1, 9, 1, 123, 1, '2016-01-05 00:00:00', 3, NULL), (2, 9, 1, 123, 1, '2016-01-05 00:00:00', 4, 7), (3, 9, 2, 123, 1, '2016-01-05 00:00:00', 5, NULL);" \
    "INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Pedido_Venda, ID_Pedido_Venda_Item," \
    " Data_Entrega_Item_PV, Quantidade_Solicitada, ID_Status_OS_Item) VALUES (45, 1, 123, 1, '2016-01-05 00:00:00', 2, 1),"          \
    " (45, 2, 123, 1, '2016-01-05 00:00:00', 6, 2), (46, 1, 123, 1, '2016-01-05 00:00:00', 7, 1);"                                          \
    "INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV,"  \
    " Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm) VALUES"  \
    " (1, 123, 1, '2016-01-05 00:00:00', 'A', 1, 3, 7, 1, 'S', 'S'), (1, 123, 1, '2016-01-05 00:00:00', 'A', 2, 3, 7, 8, 'S', 'N');"
#define AGRUP_INSERIR(pedido)                                                                                               \
    "<inserir_pr_ordem_separacao><id_pedido_venda>" pedido "</id_pedido_venda><id_resp_inclusao>3</id_resp_inclusao>"      \
    "<id_empresa>1</id_empresa></inserir_pr_ordem_separacao>"
#define AGRUP_ELIMINAR(pedido, qtde)                                                                                        \
    "<eliminar_saldo_da_programacao><id_pedido_venda>" pedido "</id_pedido_venda><id_pedido_venda_item>1</id_pedido_venda_item>" \
    "<data_entrega_item_pv>05/01/2016</data_entrega_item_pv><qtde_eliminada_da_programacao>" qtde                          \
    "</qtde_eliminada_da_programacao></eliminar_saldo_da_programacao>"
#define AGRUP_RECUSA(comando, texto) "<" comando "><mensagem_rejeicao>" texto "</mensagem_rejeicao></" comando ">"
    {"SPR", AGRUP_FIXTURE, AGRUP_INSERIR("123"),
     "<inserir_pr_ordem_separacao><id_os_retornada>…</id_os_retornada></inserir_pr_ordem_separacao>",
     "SELECT ID_Empresa, ID_Pedido_Venda, ID_Status_Ordem_Separacao, ID_Resp_Inclusao,"
     " CASE WHEN Data_Inclusao_OS IS NULL THEN 'sem data' ELSE 'com data' END FROM PR_Ordem_Separacao WHERE ID_Pedido_Venda = 123"
     " ORDER BY ID_Status_Ordem_Separacao",
     "1|123|1|3|com data;1|123|3|~|sem data"},
    {"SPR", AGRUP_FIXTURE, AGRUP_INSERIR("126"),
     "<inserir_pr_ordem_separacao><id_os_retornada>45</id_os_retornada></inserir_pr_ordem_separacao>",
     "SELECT COUNT(*) FROM PR_Ordem_Separacao WHERE ID_Pedido_Venda = 126", "2"},
    {"SPR", AGRUP_FIXTURE, AGRUP_INSERIR("124"),
     AGRUP_RECUSA("inserir_pr_ordem_separacao",
                  "Cliente bloqueado para produção! Não é permitida a inclusão de Ordem de Separação."),
     "SELECT COUNT(*) FROM PR_Ordem_Separacao WHERE ID_Pedido_Venda = 124", "0"},
    {"SPR", AGRUP_FIXTURE, AGRUP_INSERIR("127"),
     AGRUP_RECUSA("inserir_pr_ordem_separacao", "Pedido de Venda 127 não encontrado."),
     "SELECT COUNT(*) FROM PR_Ordem_Separacao WHERE ID_Pedido_Venda = 127", "0"},
    // Balance 11,5: 20 ordered - 2 served - 3 planned (a cancelled destination and one of a
    // process in status 3 do not count) - 2 requested by the open order's active item - 1
    // confirmed reservation - 0,5 already eliminated.
    {"SPR", AGRUP_FIXTURE, AGRUP_ELIMINAR("123", "11,5"), "",
     "SELECT Qtde_Eliminada_da_Programacao FROM VD_Pedido_Item_Entrega WHERE ID_Pedido_Venda = 123", "12"},
    {"SPR", AGRUP_FIXTURE, AGRUP_ELIMINAR("123", "11,501"),
     AGRUP_RECUSA("eliminar_saldo_da_programacao", "Quantidade a eliminar maior que o Saldo de Programação da entrega!"),
     "SELECT Qtde_Eliminada_da_Programacao FROM VD_Pedido_Item_Entrega WHERE ID_Pedido_Venda = 123", "0.5"},
    {"SPR", AGRUP_FIXTURE, AGRUP_ELIMINAR("123", "0"),
     AGRUP_RECUSA("eliminar_saldo_da_programacao", "A quantidade a eliminar da programação deve ser maior que zero!")},
    {"SPR", AGRUP_FIXTURE, AGRUP_ELIMINAR("127", "12,5"), "",
     "SELECT Qtde_Eliminada_da_Programacao FROM VD_Pedido_Item_Entrega WHERE ID_Pedido_Venda = 127", "12.5"},
    {"SPR", AGRUP_FIXTURE, AGRUP_ELIMINAR("128", "1"),
     AGRUP_RECUSA("eliminar_saldo_da_programacao", "Entrega do Pedido de Venda 128/1 não encontrada.")},
    // The start a process receives from an adjusted event: only a process of the company
    // without start takes it; an unknown process is refused.
    {"SPR", ACOMP_FIXTURE, ACOMP_INICIO("1", "15/03/2024 08:30:00"), "<atualizar_data_inicio_processo_de_ordem_de_producao><ok>S</ok>"
     "</atualizar_data_inicio_processo_de_ordem_de_producao>",
     "SELECT ID_Ordem_Producao_Proc, Data_Inicio_Processo FROM PR_Ordem_Producao_Processo ORDER BY 1", "1|2024-03-15 08:30:00;2|2024-03-01 07:00:00"},
    {"SPR", ACOMP_FIXTURE, ACOMP_INICIO("2", "15/03/2024"), "<atualizar_data_inicio_processo_de_ordem_de_producao><ok>S</ok>"
     "</atualizar_data_inicio_processo_de_ordem_de_producao>",
     "SELECT ID_Ordem_Producao_Proc, Data_Inicio_Processo FROM PR_Ordem_Producao_Processo ORDER BY 1", "1|~;2|2024-03-01 07:00:00"},
    {"SPR", ACOMP_FIXTURE, ACOMP_INICIO("9", "15/03/2024"),
     "<atualizar_data_inicio_processo_de_ordem_de_producao><mensagem_rejeicao>Processo 000050/09 não encontrado.</mensagem_rejeicao>"
     "</atualizar_data_inicio_processo_de_ordem_de_producao>"},
    {"SPR", ACOMP_FIXTURE, ACOMP_INICIO("1", "32/03/2024"),
     "<atualizar_data_inicio_processo_de_ordem_de_producao><mensagem_rejeicao>Valor inválido em \"data_inicio_processo\": "
     "\"32/03/2024\".</mensagem_rejeicao></atualizar_data_inicio_processo_de_ordem_de_producao>",
     "SELECT COUNT(*) FROM PR_Ordem_Producao_Processo WHERE Data_Inicio_Processo IS NULL", "1"},
};
#undef AGRUP_FIXTURE
#undef AGRUP_INSERIR
#undef AGRUP_ELIMINAR
#undef AGRUP_RECUSA
#undef ACOMP_FIXTURE
#undef ACOMP_INICIO
#undef CARGA_FIXTURE
#undef CARGA_PRIORIDADE
#undef CDC_AUTO
#undef CDC_DESTINOS
#undef CHAO_FIXTURE
#undef CHAO_DADOS
#undef CHAO_PESOS
#undef CHAO_DADOS_RECUSA
#undef CHAO_DESTINOS
#undef CHAO_FINALIZAR
#undef CHAO_FINALIZAR_RECUSA
#undef CHAO_RETORNO
#undef CHAO_PLANO
#undef CHAO_RETORNO_RECUSA
#undef DESTINO_OP_FIXTURE
#undef EXCLUIR_DESTINO_OP
#undef DESTINO_OP_ESTADO
#undef RECEB_FIXTURE
#undef RECEB_ITENS
#undef RECEB_FINALIZADO
#undef RECEB_CMD
#undef RECEB_MIL
#undef RECEB_SALDOS
#undef RECEB_STATUS
#undef SC_TROCA
#undef SC_ITEM_51
#undef FAB_FIXTURE
#undef FAB_EVENTO_OP
#undef FAB_EVENTO_OP_RECUSA
#undef FAB_EVENTO_REC
#undef FAB_EXCLUIR
#undef FAB_EXCLUIR_RECUSA
#undef FAB_TURNO
#undef FAB_TURNO_RECUSA
#undef FAB_INSPECAO
#undef FAB_EVENTOS_4
#undef CANCELAR_OE
#undef RECUSA_OE
#undef PROC_FIXTURE
#undef PROC_CHAVE
#undef OS_ITEM_COMPR
#undef CANCELAR_ITEM_OS
#undef QTDE_PRODUZIDA_FIXTURE
#undef QTDE_PRODUZIDA
#undef CONCLUIR_OS
#undef ESTORNAR_OS
#undef SEPARACAO_SALDOS
#undef LIQ_DATA_PARA
#undef LIQ_DATA_PARA_RECUSA
#undef LIQ_POSICIONAR

} // namespace

// Hands the table to the macro of CommandRows.h; nothing else in this file uses ProductionRows, so
// without this line its rows would go unused. The table has internal linkage through the unnamed
// namespace, so this has to stay in the same file and after the definition. The #undef lines above
// do no harm to the rows, since their macros were already expanded where the table is written.
VX_COMMAND_ROWS(ProductionRows)
