// Every command the server answers, alone (no client), on SQLite and on PostgreSQL: each row
// gives the fixture rows, the request, the exact reply and what the tables hold afterwards.
// A new command adds its rows here, or in a file of its area (server/tests/CommandRows.h);
// CommandTableCoverage.EveryServedCommandHasARow fails until it does.
//
// In fixtures and expected rows: {hash:X} is the stored hash of password X, {digest:X} its
// workstation-log digest, {days:N} the date-time N days from now. In an expected reply, "…"
// stands for any text (session tokens). Expected rows: '|' between values, ';' between rows,
// "~" for NULL.

#include "server/access/Rights.h"
#include "server/access/Sessions.h"
#include "server/commands/Commands.h"
#include "server/commands/Equipamento.h"
#include "server/core/Access.h"
#include "server/core/Password.h"
#include "server/core/Schema.h"
#include "server/core/ServerCore.h"
#include "server/tests/Backends.h"
#include "server/tests/CommandRows.h"
#include "tests/support/SchemaDatabases.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace vx;
using namespace vx::server;

std::vector<vx::test::CommandRow> &vx::test::moreCommandRows()
{
    static std::vector<vx::test::CommandRow> rows;
    return rows;
}

namespace {

using vx::test::CommandRow;

// Quality groups of company 1 (1 "Aços & Ligas" of product group 1 in second place, 2
// "Zincados" of product group 4 first) and of company 2 (12); subgroups 3 "Laminados" (order 2)
// and 4 "Trefilados" (order 1) of group 1, 5 of group 12; qualities 7 SAE 1008, 10 DC04 and the
// unavailable 9 of company 1, 8 of company 2; 9 sits in subgroup 3, 7 and 10 in subgroup 4.
const char *const QualidadesSubgrupos =
    "INSERT INTO CQ_Qualidade_Material_Grupo (ID_Qualidade_Material_Grupo, ID_Empresa, Descr_Qualidade_Mat_Grupo, ID_Grupo_Produto,"
    " Ordem_no_Grupo_Produto) VALUES (1, 1, 'Aços & Ligas', 1, 2), (2, 1, 'Zincados', 4, 1), (12, 2, 'Filial', 1, 1);"
    "INSERT INTO CQ_Qualidade_Material_SubGrupo (ID_Qualidade_Material_SubGrupo, Descr_Qualid_Mat_SubGrupo, ID_Qualidade_Material_Grupo,"
    " Ordem_no_Grupo_Qualidade) VALUES (3, 'Laminados', 1, 2), (4, 'Trefilados', 1, 1), (5, 'Da Filial', 12, 1);"
    "INSERT INTO CQ_Qualidade_Material (ID_Qualidade_Material, ID_Empresa, Descricao_Qualidade_Material, Qualidade_Disponivel) VALUES"
    " (7, 1, 'SAE 1008', 'S'), (8, 2, 'SAE 1008', 'S'), (9, 1, 'SAE 1010', 'N'), (10, 1, 'DC04', 'S');"
    "INSERT INTO CQ_Qualidade_Material_SubGrupo_Material (ID_Qualidade_Material_SubGrupo, ID_Qualidade_Material) VALUES"
    " (3, 9), (4, 7), (4, 10);";
#define QUALIDADE_LINKS                                                                                                     \
    "SELECT ID_Qualidade_Material_SubGrupo, ID_Qualidade_Material FROM CQ_Qualidade_Material_SubGrupo_Material"            \
    " WHERE ID_Qualidade_Material IN (7, 9) ORDER BY ID_Qualidade_Material_SubGrupo, ID_Qualidade_Material"
// Orders 527 and 528 of ACME (company 1) and 529 of company 2; 527 has a cancelled item 1 and
// a pending item 3 with a pending and a served delivery.
#define ARVORE_PEDIDOS                                                                                                      \
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social) VALUES (500, 1, 'ACME');"                             \
    "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, Data_Emissao_PV) VALUES (527, 1, 500,"                \
    " '2016-02-01 10:30:00'), (528, 1, 500, '2016-02-03 00:00:00'), (529, 2, 500, '2016-02-03 00:00:00');"                 \
    "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, Descricao_Material_PV, Qtde_Total_Pedida_Item_PV,"   \
    " Codigo_Unidade_PV, Valor_Unitario_Item_PV, ID_Status_Pedido_Item) VALUES (527, 3, 'CHAPA & CIA', 10.5, 'TON', 1234.5, 1),"\
    " (527, 1, 'BOBINA', 2, 'TON', 1000, 2);"                                                                              \
    "INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV,"                      \
    " Quantidade_Pedida_Item_PV, Quantidade_Atendida_Item_PV) VALUES (527, 3, '2016-02-10', 5, 5), (527, 3, '2016-02-05', 5.5, 0);"
const char *const RespMatSemCertificado =
    "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (4, 'Carla', ' carla ');"
    "INSERT INTO CQ_Parametro (ID_Empresa, ID_Resp_Mat_Sem_Certificado) VALUES (1, 4), (2, 99), (3, NULL);";
const char *const Users = "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Senha_Entidade, "
                          "Senha_Impressao_Digital) VALUES (2, 'Ana', 'ana', '{hash:SEGREDO}', '{hash:DEDO}'), (3, 'Bia', 'bia', NULL, NULL);";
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
// Levels 1 to 3 with users on each; user 5 is inactive and user 6 has no group.
const char *const Hierarchy =
    "INSERT INTO CA_Nivel_Hierarquico (ID_Nivel_Hierarquico, Descricao_Nivel_Hierarquico) VALUES (1, 'Diretoria'), (2, 'Gerência'), (3, 'Operação');"
    "INSERT INTO CA_Grupo_Entidade (ID_Grupo_Entidade, Descricao_Grupo_Entidade, ID_Nivel_Hierarquico) VALUES (10, 'Dir', 1), (20, 'Ger', 2), (30, 'Op', 3);"
    "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa, ID_Grupo_Entidade) VALUES "
    "(1, 'Zeca', 'zeca', 'S', 10), (7, 'Fábio', 'fabio', 'S', 10), (2, 'Ana', 'ana', 'S', 20), (4, 'Caio', 'caio', 'S', 30), "
    "(3, 'Bia', 'bia', 'S', 30), (5, 'Dora', 'dora', 'N', 30), (6, 'Edu', 'edu', 'S', NULL);";
// Company 1: group 12 with an available centre, a wide id and an unavailable one; group 3
// without centres. Company 2 has its own group.
const char *const CostCentres =
    "INSERT INTO PG_Centro_Custo_Grupo (ID_Centro_Custo_Grupo, ID_Empresa, Descr_Centro_Custo_Grupo) VALUES (12, 1, 'PRODUCAO'), "
    "(3, 1, 'ADM'), (20, 2, 'FILIAL');"
    "INSERT INTO PG_Centro_Custo (ID_Centro_Custo, ID_Empresa, ID_Centro_Custo_Grupo, Descricao_CC, Centro_de_Custo_Disponivel) VALUES "
    "(1000001, 1, 12, 'DOBRA', 'S'), (345, 1, 12, 'CORTE', 'S'), (346, 1, 12, 'ANTIGO', 'N'), (400, 2, 20, 'FILIAL', 'S');";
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

const char *const Group = "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, ID_Empresa_Grupo) VALUES (1, 'Aço Sul', 9), "
                          "(2, 'Aço Norte', 9), (3, 'Avulsa', NULL);";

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
const char *const SaldosLote7Digitos = SaldosLote7DigitosTexto.c_str();
// Lot A000123 of company 1 (product 100, 2,00 x 1200 x 3000, with an observation) for the lot
// change; product 101 is of company 1, product 102 of company 2.
const char *const AlterarLote =
    "INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Descricao_Produto) VALUES (100, 1, 'BOBINA'), (101, 1, 'CHAPA'), (102, 2, 'TIRA');"
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Descr_Compl_Lote, Espessura_Lote, "
    "Largura_Lote, Comprimento_Lote, Observacao_Lote) VALUES (1, 'A', 123, 100, 'BOBINA', NULL, 2, 1200, 3000, 'Borda batida');";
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
#define INVENTARIO_PEDIDO(corpo) "<processar_lista_inicial_ce_inventario>" corpo "</processar_lista_inicial_ce_inventario>"
#define INVENTARIO_ESTADO "SELECT ID_Inventario, CASE WHEN Data_Inicial IS NULL THEN 'N' ELSE 'S' END FROM CE_Inventario ORDER BY ID_Inventario"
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
#define NAO_ENCONTRADO(corpo) "<update_ce_inventario_eletronico_item_nao_encontrado><id_empresa>1</id_empresa>" corpo \
                              "</update_ce_inventario_eletronico_item_nao_encontrado>"
#define NAO_ENCONTRADO_RESPOSTA(corpo) "<update_ce_inventario_eletronico_item_nao_encontrado>" corpo \
                                       "</update_ce_inventario_eletronico_item_nao_encontrado>"
#define NAO_ENCONTRADOS "SELECT ID_Inventario, Serie_Lote, ID_Lote, Justificativa FROM CE_Inventario_Item_Nao_Encontrado " \
                        "ORDER BY Serie_Lote, ID_Lote"
#define MANUAL(corpo) "<update_ce_inventario_eletronico_lancamento_manual_itens_encontrados><id_empresa>1</id_empresa>" corpo \
                      "</update_ce_inventario_eletronico_lancamento_manual_itens_encontrados>"
#define MANUAL_RESPOSTA(corpo) "<update_ce_inventario_eletronico_lancamento_manual_itens_encontrados>" corpo \
                               "</update_ce_inventario_eletronico_lancamento_manual_itens_encontrados>"
#define LEITURAS "SELECT Serie_Lote, ID_Lote, Quantidade, Codigo_de_Barras, ID_Entidade FROM CE_Inventario_Item " \
                 "WHERE ID_Inventario = 4 ORDER BY Serie_Lote, ID_Lote, Codigo_de_Barras"
#define SOBRAS(corpo) "<update_ce_inventario_eletronico_sobras_etiquetas_manuais>" corpo \
                      "</update_ce_inventario_eletronico_sobras_etiquetas_manuais>"
#define SOBRAS_LISTA "SELECT ID_Inventario, Numero_Etiqueta_Manual, Numero_do_Lote, Descricao_do_Lote, Quantidade_Encontrada, " \
                     "Localizacao_Atual, Observacao, ID_Resp_Lancamento FROM CE_Inventario_Sobras_Manuais ORDER BY Numero_Etiqueta_Manual"

// Collector inventories: inventory 2 of company 1 with four captured records (the second
// unreadable, the fourth interpreted already) and inventory 5 of company 2 with one.
const char *const InventarioPalm =
    "INSERT INTO CE_Inventario (ID_Inventario, ID_Empresa, Descricao_do_Inventario) VALUES (2, 1, 'Palm'), (5, 2, 'Filial');"
    "INSERT INTO CE_Inventario_Captura (ID_Inventario, ID_Empresa, Sequencia, Registro, Interpretado) VALUES "
    "(2, 1, 1, 'A000001;2,5', 'N'), (2, 1, 2, 'A00000X;1', 'N'), (2, 1, 3, ' b1234567 ; 1,125', 'N'), (2, 1, 4, 'A000002;9', 'S'), "
    "(5, 2, 1, 'A000009;1', 'N');";
#define PALM_PEDIDO(inventario, empresa) "<interpretar_inventario_palm><id_inventario>" inventario "</id_inventario><id_empresa>" \
                                         empresa "</id_empresa></interpretar_inventario_palm>"
// (The records keep their ";" in the bar code column.)
#define PALM_LEITURAS "SELECT ID_Inventario, Serie_Lote, ID_Lote, Quantidade, Codigo_de_Barras FROM CE_Inventario_Item ORDER BY ID_Inventario_Item"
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
#define COMPARAR(corpo) "<comparar_estoque_atual_com_inventario>" corpo "</comparar_estoque_atual_com_inventario>"
#define LOTE_COMPARADO(lote, descricao, estoque, inventario) \
    "<lote><id_lote>" lote "</id_lote><serie_lote>A</serie_lote><descricao_lote>" descricao "</descricao_lote>" \
    "<quantidade_estoque>" estoque "</quantidade_estoque><quantidade_inventario>" inventario "</quantidade_inventario></lote>"

#define SALDOS_PEDIDO(corpo) "<retornar_saldos_em_estoque><id_empresa>1</id_empresa>" corpo "</retornar_saldos_em_estoque>"
// Holiday 01/05/2016 applying in company 1; company 2 available without a row, company 3 not
// available; another holiday on 07/09/2016.
const char *const Holiday = "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Empresa_Disponivel) VALUES (1, 'Aço Sul', 'S'), "
                            "(2, 'Aço Norte', 'S'), (3, 'Inativa', 'N');"
                            "INSERT INTO PG_Feriado (Feriado_Data, Feriado_Descricao, Feriado_Aplicado_no_Financeiro) VALUES "
                            "('2016-05-01 00:00:00', 'Dia do Trabalho', 'S'), ('2016-09-07 00:00:00', 'Independência', 'N');"
                            "INSERT INTO PG_Feriado_Empresa (ID_Empresa, Feriado_Data, Feriado_Aplicado_na_Empresa) VALUES "
                            "(1, '2016-05-01 00:00:00', 'S');";
// Taxation: two taxation types, IPI groups and ICMS codes for the trees.
const char *const Arvores = "INSERT INTO PG_Tipo_Tributacao (ID_Tipo_Tributacao, Descricao_Tipo_Tributacao) VALUES (5, 'Diferido'), (1, 'Tributado');"
                            "INSERT INTO PG_IPI_CST_Grupo (ID_Tipo_Tributacao, ID_IPI_CST_Grupo, Descricao_IPI_CST_Grupo) VALUES "
                            "(1, 2, 'Saída tributada'), (1, 1, 'Entrada com crédito');"
                            "INSERT INTO PG_ICMS_CST (ID_Tipo_Tributacao, Codigo_ICMS_CST, Descricao_ICMS_CST) VALUES (1, '5', 'Antiga'), (1, '00', 'Integral');";
// Rates: company 1 and supplier 10 in SP (55/35), customer 20 in MG (55/31); entry/exit type 1
// taxes IPI interstate only; product 7 of classification 3 (IPI 5 % interstate); SP->MG 12 %.
#define VX_ALIQUOTAS                                                                                                              \
    "INSERT INTO PG_Empresa (ID_Empresa, ID_Pais, Codigo_Estado) VALUES (1, 55, 35);"                                            \
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, ID_Pais, Codigo_Estado) VALUES (10, 1, 55, 35), (20, 1, 55, 31);"         \
    "INSERT INTO PG_Entrada_Saida (ID_Entrada_Saida, ID_Empresa, ID_Tipo_Tributacao_IPI, Interest_ID_Tipo_Trib_IPI) VALUES (1, 1, 2, 1);" \
    "INSERT INTO CE_Produto (ID_Produto, Codigo_Classif_Fiscal) VALUES (7, 3);"                                                  \
    "INSERT INTO PG_ICMS_Est_Orig_Est_Dest (ID_Pais_Origem, Codigo_Estado_Origem, ID_Pais_Destino, Codigo_Estado_Destino, "      \
    "ID_Tipo_Tributacao_ICMS, Aliquota_ICMS, Perc_Reducao_ICMS) VALUES (55, 35, 55, 31, 1, 12, 0), (55, 35, 55, 35, 1, 18, 33.33);"
const char *const Aliquotas = VX_ALIQUOTAS
    "INSERT INTO PG_Classificacao_Fiscal (Codigo_Classificacao_Fiscal, ID_Empresa, Aliquota_IPI_Material, Interest_Aliqu_IPI, "
    "ICMS_Fixo, Interest_ICMS_Fixo) VALUES (3, 1, 10, 5, 'N', 'N');";
const char *const Aliquotas_ICMS_Fixo = VX_ALIQUOTAS
    "INSERT INTO PG_Classificacao_Fiscal (Codigo_Classificacao_Fiscal, ID_Empresa, Aliquota_IPI_Material, Interest_Aliqu_IPI, "
    "ICMS_Fixo, Interest_ICMS_Fixo, Interest_Tipo_Trib_ICMS, Interest_Aliqu_ICMS, Interest_Reducao_ICMS, Interest_Reduzir_Base_ICMS) "
    "VALUES (3, 1, 10, 5, 'N', 'S', 1, 18, 10, 'S');"
    "INSERT INTO PG_Origem_Compra (ID_Origem_Compra, Interest_Aliqu_ICMS_Fixo, Interest_Reducao_ICMS_Fixo, Interest_ID_Tipo_Trib_IPI) "
    "VALUES (4, 4, 0, 3);";
#undef VX_ALIQUOTAS

// Fiscal classifications 7 (company 1) and 8, product groups 1 and 2; group 1 assigned to 7.
const char *const Classificacao = "INSERT INTO PG_Classificacao_Fiscal (Codigo_Classificacao_Fiscal, ID_Empresa, Classificacao_Fiscal) "
                                  "VALUES (7, 1, '7208.51.00'), (8, 1, '7209.16.00');"
                                  "INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES (1, 'Frio'), (2, 'Quente');"
                                  "INSERT INTO PG_Classificacao_Fiscal_Grupo_Produto (Codigo_Classificacao_Fiscal, ID_Grupo_Produto) VALUES (7, 1);";

// Two open exchanges of third party 10 (one with an entry), one finalised, one of another third party.
const char *const Trocas = "INSERT INTO PG_Troca (ID_Troca, ID_Empresa, Data_Inclusao_Troca, ID_Resp_Inclusao, ID_Terceiro, "
                           "Descricao_Resu_Troca, Descricao_Troca, Data_Inicio_Troca, ID_Troca_Tabela_Custo, ID_Status_Troca) VALUES "
                           "(1, 1, '2025-01-02 08:00:00', 1, 10, 'Bobinas', 'Troca de bobinas', '2025-01-02 00:00:00', 1, 1), "
                           "(2, 1, '2025-01-03 08:00:00', 1, 10, 'Chapas', 'Troca de chapas', '2025-01-03 00:00:00', 1, 1), "
                           "(3, 1, '2025-01-04 08:00:00', 1, 10, 'Tubos', 'Troca de tubos', '2025-01-04 00:00:00', 1, 2), "
                           "(4, 1, '2025-01-05 08:00:00', 1, 11, 'Perfis', 'Troca de perfis', '2025-01-05 00:00:00', 1, 1); "
                           "INSERT INTO PG_Troca_Item (ID_Troca, Tipo_Lancamento_Troca, Serie_Nota_Fiscal_Troca, "
                           "Numero_Nota_Fiscal_Troca, Valor_Lancamento_Troca) VALUES (1, 'S', '1', 500, 1000.00), "
                           "(3, 'S', '1', 501, 10.00);";
const char *const FinalizarTroca1 =
    "<finalizar_troca><id_troca>1</id_troca><id_entidade>7</id_entidade><data_finalizacao_troca>01/03/2024 10:00:00"
    "</data_finalizacao_troca><observacao_finalizacao>E-Mail enviado em 01/03/2024 10:00:00 para ana</observacao_finalizacao>"
    "<email_texto>Texto</email_texto><email_enviado_para>ana</email_enviado_para><email_com_copia>bia</email_com_copia>"
    "<email_copia_oculta></email_copia_oculta><email_assunto>Finalização</email_assunto><id_status_troca>2</id_status_troca>"
    "</finalizar_troca>";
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
#define VX_FIM_INSERIR_LOTE "<data_emissao_nf_recebimento>05/01/2016</data_emissao_nf_recebimento></inserir_nota_fiscal_ce_lote>"
#define VX_ALTERAR_LOTE(chave, quantidade)                                                                                  \
    "<alterar_item_ce_lote><id_empresa>1</id_empresa><id_operacao_entrada>11</id_operacao_entrada>" chave                     \
    "<id_produto>4</id_produto><quantidade_lote>" quantidade "</quantidade_lote><numero_lote_fornecedor>U-2</numero_lote_fornecedor>" \
    "<certif_qualid_acompanha>S</certif_qualid_acompanha><espessura_lote>2,5</espessura_lote><largura_lote>0</largura_lote>"  \
    "<comprimento_lote>0</comprimento_lote><base_lote>0</base_lote><aba_lote>0</aba_lote><abinha_lote>0</abinha_lote>"        \
    "<diametro_lote>0</diametro_lote><descricao_lote>CHAPA</descricao_lote><descr_compl_lote/><observacao_lote/>"             \
    "<id_pedido_compra>0</id_pedido_compra><id_pedido_compra_item>0</id_pedido_compra_item>"                                   \
    "<id_proprietario_do_lote>9</id_proprietario_do_lote><volume_da_usina_mat_terceiros>V-1</volume_da_usina_mat_terceiros>"  \
    "<cod_tipo_revestimento/></alterar_item_ce_lote>"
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
#define VX_DESATIVAR_RESERVA(reserva, usuario)                                                                                 \
    "<desativar_reserva_lote_representante><id_lote_reserva>" reserva "</id_lote_reserva><id_resp_desativacao_reserva>" usuario \
    "</id_resp_desativacao_reserva></desativar_reserva_lote_representante>"
#define VX_RESERVA_RECUSADA(texto)                                                                                             \
    "<desativar_reserva_lote_representante><mensagem_rejeicao>" texto "</mensagem_rejeicao></desativar_reserva_lote_representante>"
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
#define VX_FINALIZAR_TRANSF(id)                                                                                          \
    "<finalizar_solicitacao_transf_almoxarifado><id_solicitacao_transf_almox>" id                                       \
    "</id_solicitacao_transf_almox></finalizar_solicitacao_transf_almoxarifado>"
#define VX_FINALIZAR_TRANSF_RECUSA(texto)                                                                                \
    "<finalizar_solicitacao_transf_almoxarifado><mensagem_rejeicao>" texto                                              \
    "</mensagem_rejeicao></finalizar_solicitacao_transf_almoxarifado>"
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
#define VX_LOTE_ESPECIAL(serie, lote, custo)                                                                                 \
    "<criacao_lotes_especiais><id_empresa>1</id_empresa><serie_lote>" serie "</serie_lote><id_lote>" lote "</id_lote>"     \
    "<custo_unitario_aquisicao>" custo "</custo_unitario_aquisicao></criacao_lotes_especiais>"
#define VX_LOTE_ESPECIAL_RECUSA(texto) "<criacao_lotes_especiais><mensagem_rejeicao>" texto "</mensagem_rejeicao></criacao_lotes_especiais>"
#define VX_LOTE_ESPECIAL_LOTES "SELECT COUNT(*) FROM CE_Lote"
#define VX_EMBALAGEM(produto, resp, quantidade, preco)                                                                       \
    "<inserir_embalagem_de_materia_prima><id_empresa>1</id_empresa><quantidade_lote>" quantidade "</quantidade_lote>"       \
    "<id_produto>" produto "</id_produto><id_resp_entrada_lote>" resp "</id_resp_entrada_lote><preco_unitario>" preco       \
    "</preco_unitario><descricao_lote>PALETE DE MADEIRA</descricao_lote></inserir_embalagem_de_materia_prima>"
#define VX_EMBALAGEM_RECUSA(texto)                                                                                            \
    "<inserir_embalagem_de_materia_prima><mensagem_rejeicao>" texto "</mensagem_rejeicao></inserir_embalagem_de_materia_prima>"
#define VX_BAIXA_EMBALAGEM(produto, resp, quantidade)                                                                        \
    "<inserir_requisicao_de_baixa_de_materiais_de_embalagem><id_empresa>1</id_empresa><quantidade_lote>" quantidade        \
    "</quantidade_lote><id_produto>" produto "</id_produto><id_resp_entrada_lote>" resp "</id_resp_entrada_lote>"           \
    "<descricao_lote>FITA DE ARQUEAR</descricao_lote></inserir_requisicao_de_baixa_de_materiais_de_embalagem>"
#define VX_BAIXA_EMBALAGEM_RECUSA(texto)                                                                                      \
    "<inserir_requisicao_de_baixa_de_materiais_de_embalagem><mensagem_rejeicao>" texto                                     \
    "</mensagem_rejeicao></inserir_requisicao_de_baixa_de_materiais_de_embalagem>"
#define VX_SOLICITACOES                                                                                                        \
    "SELECT ID_Empresa, ID_Resp_Inclusao, ID_Resp_Aprovacao, ID_Status_Solic_Movto_Estoque, Serie_Lote, ID_Lote, ID_Almoxarifado, " \
    "ID_Terceiro, ID_Tipo_Movimento, Quantidade_Do_Movimento, Custo_Unitario_do_Lote, ID_Produto_SubProduto, "                   \
    "CASE WHEN Data_Inclusao IS NULL THEN 'N' ELSE 'S' END FROM CE_Solicitacao_Movto_Estoque"
#define VX_SOLIC_MOVTO(id, resp, quem, status)                                                                           \
    "<update_ce_solicitacao_movto_estoque><id_solicitacao_movto_estoque>" id "</id_solicitacao_movto_estoque><" resp ">" \
    quem "</" resp "><id_status_solicitado>" status "</id_status_solicitado></update_ce_solicitacao_movto_estoque>"
#define VX_SOLIC_MOVTO_OK "<update_ce_solicitacao_movto_estoque><ok>S</ok></update_ce_solicitacao_movto_estoque>"
#define VX_SOLIC_MOVTO_RECUSA(texto)                                                                                     \
    "<update_ce_solicitacao_movto_estoque><mensagem_rejeicao>" texto "</mensagem_rejeicao></update_ce_solicitacao_movto_estoque>"
#define VX_SOLIC_MOVTO_ESTADO                                                                                            \
    "SELECT S.ID_Status_Solic_Movto_Estoque, CASE WHEN S.Data_Aprovacao IS NULL THEN 'N' ELSE 'S' END, "                \
    "(SELECT COUNT(*) FROM CE_Movimento_Lote), (SELECT Saldo_Atual_Lote FROM CE_Lote_Saldo WHERE ID_Lote = 20) "         \
    "FROM CE_Solicitacao_Movto_Estoque S WHERE S.ID_Solicitacao_Movto_Estoque = "
// Non-productive product 50 of company 1 in warehouse 7: 10 units worth 250 held by third
// party 9, 4 worth 100 held by 8; product 51 has no balance there.
const char *const MaterialImprodutivo =
    "INSERT INTO CE_Produto_Saldo (ID_Empresa, ID_Almoxarifado, ID_Terceiro, ID_Produto, Saldo_Atual_Produto, Valor_Atual_Produto) VALUES"
    " (1, 7, 9, 50, 10, 250), (1, 7, 8, 50, 4, 100);";
#define VX_BAIXA_IMPROD(tipo, produto, qtde, historico)                                                                              \
    "<criar_movimento_material_improdutivo><id_empresa>1</id_empresa><id_tipo_movimento>" tipo "</id_tipo_movimento>"               \
    "<id_produto>" produto "</id_produto><id_almoxarifado>7</id_almoxarifado><id_terceiro>9</id_terceiro>"                         \
    "<data_movimento_produto>05/01/2016 10:30:00</data_movimento_produto><qtde_movimento_produto>" qtde "</qtde_movimento_produto>" \
    "<id_tipo_documento>5</id_tipo_documento><historico_movto_produto>" historico "</historico_movto_produto>"                      \
    "<id_resp_req_consumo>3</id_resp_req_consumo></criar_movimento_material_improdutivo>"
#define VX_BAIXA_IMPROD_OK "<criar_movimento_material_improdutivo><ok>S</ok></criar_movimento_material_improdutivo>"
#define VX_BAIXA_IMPROD_RECUSA(texto)                                                                                      \
    "<criar_movimento_material_improdutivo><mensagem_rejeicao>" texto "</mensagem_rejeicao></criar_movimento_material_improdutivo>"
#define VX_BAIXA_IMPROD_ESTADO                                                                                              \
    "SELECT ID_Terceiro, Saldo_Atual_Produto, Valor_Atual_Produto, (SELECT COUNT(*) FROM CE_Movimento_Produto) FROM CE_Produto_Saldo " \
    "ORDER BY ID_Terceiro"
// A coil A100 cut into B101 and A102 (listed A102 first: series then number), B101 cut again
// into B1234567; A7 alone; A102 of company 2 is another lot.
#define RASTREAMENTO_FAMILIA \
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Descricao_Lote, Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote) VALUES " \
    "(1, 'A', 100, 'BOBINA & MAE', NULL, NULL), (1, 'B', 101, 'TIRA 1', 'A', 100), (1, 'A', 102, 'TIRA 2', 'A', 100), " \
    "(1, 'B', 1234567, NULL, 'B', 101), (1, 'A', 7, 'AVULSO', NULL, NULL), (2, 'A', 102, 'OUTRA EMPRESA', 'A', 100);"

// Freight rows of carrier 3 (truck types 1 and 2, one without a per-ton cost) and carrier 4.
const char *const FreteCustos =
    "INSERT INTO PG_Transportadora_Valor_Frete (ID_Transportadora, ID_Tipo_Transporte, ID_Tipo_Operacao_Transporte, ID_SubGrupo_Produto,"
    " ID_Pais, Codigo_Estado, ID_Municipio, ID_Tipo_Caminhao, Custo_Unitario_por_Tonelada, Custo_Total_por_Viagem,"
    " ID_Resp_Inclusao_Alteracao, Data_Inclusao_Alteracao) VALUES"
    " (3, 1, 1, 2, 55, 35, 1, 1, 12.50, NULL, 1, '2016-01-05 00:00:00'),"
    " (3, 1, 1, 2, 55, 35, 1, 2, 12.50, NULL, 1, '2016-01-05 00:00:00'),"
    " (3, 1, 1, 2, 55, 35, 2, 2, 12.5, NULL, 1, '2016-01-05 00:00:00'),"
    " (3, 1, 1, 2, 55, 35, 3, 2, 13.00, NULL, 1, '2016-01-05 00:00:00'),"
    " (3, 1, 1, 2, 55, 35, 4, 2, NULL, 150.00, 1, '2016-01-05 00:00:00'),"
    " (4, 1, 1, 2, 55, 35, 1, 2, 12.50, NULL, 1, '2016-01-05 00:00:00');";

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
#define INVENTARIO_MANUAL_ITEM(inventario, serie, lote, quantidade) \
    "<inserir_ce_inventario_manual_item><id_inventario_manual>" inventario "</id_inventario_manual><id_empresa>1</id_empresa>" \
    "<id_entidade>5</id_entidade><serie_lote>" serie "</serie_lote><id_lote>" lote "</id_lote><quantidade_inventariada>" quantidade \
    "</quantidade_inventariada><descricao_localizacao>RUA 3</descricao_localizacao></inserir_ce_inventario_manual_item>"
#define INVENTARIO_MANUAL_RECUSA(texto) \
    "<inserir_ce_inventario_manual_item><mensagem_rejeicao>" texto "</mensagem_rejeicao></inserir_ce_inventario_manual_item>"
#define INVENTARIO_MANUAL_ITENS "SELECT ID_Inventario_Manual, Serie_Lote, ID_Lote, Quantidade_Inventariada, Descricao_Localizacao, " \
    "ID_Entidade FROM CE_Inventario_Manual_Item ORDER BY ID_Inventario_Manual, Serie_Lote, ID_Lote"
#define INVENTARIO_MANUAL_COMPARAR(corpo) \
    "<comparar_estoque_atual_com_inventario_manual>" corpo "</comparar_estoque_atual_com_inventario_manual>"

// The compared lots of inventory 4 and 5 as the comparison answers them.
#define INVENTARIO_MANUAL_A000123 \
    "<lote><serie_lote>A</serie_lote><id_lote>123</id_lote><quantidade_estoque>1234,5</quantidade_estoque>" \
    "<quantidade_inventario>0</quantidade_inventario><descricao_lote>BOBINA 2,00</descricao_lote>" \
    "<nome_almoxarifado>Matéria-Prima</nome_almoxarifado><proprietario_do_lote>Própria</proprietario_do_lote>" \
    "<fornecedor_lote>Usiminas</fornecedor_lote><descricao_localizacao>RUA 3</descricao_localizacao></lote>"
#define INVENTARIO_MANUAL_A000124 \
    "<lote><serie_lote>A</serie_lote><id_lote>124</id_lote><quantidade_estoque>2</quantidade_estoque>" \
    "<quantidade_inventario>1,5</quantidade_inventario><descricao_lote>CHAPA 3,00</descricao_lote>" \
    "<nome_almoxarifado>Matéria-Prima</nome_almoxarifado><proprietario_do_lote>Própria</proprietario_do_lote>" \
    "<descricao_localizacao>RUA 4</descricao_localizacao></lote>"
#define INVENTARIO_MANUAL_B1234567 \
    "<lote><serie_lote>B</serie_lote><id_lote>1234567</id_lote><quantidade_estoque>5</quantidade_estoque>" \
    "<quantidade_inventario>0</quantidade_inventario><descricao_lote>TUBO</descricao_lote>" \
    "<nome_almoxarifado>Matéria-Prima</nome_almoxarifado><fornecedor_lote>Usiminas</fornecedor_lote>" \
    "<descricao_localizacao>RUA 3</descricao_localizacao></lote>"
// Credit analyses of root 11222333 at status 4 (5), 8 (6) and 9 (7), and of another root (8);
// analysis 5 holds a restricted file (type 1) and a social contract, the closed one a file.
const char *const CreditoAnexos =
    "INSERT INTO PG_Tipo_Anexo_Credito (ID_Tipo_Anexo_Credito, Descricao_Tipo_Anexo_Credito, Exigir_Filial_do_CNPJ) VALUES"
    " (1, 'Parecer', 'N'), (2, 'Contrato Social', 'S');"
    "INSERT INTO PG_Terceiro_Credito (ID_Terceiro_Credito, Raiz_do_CNPJ, ID_Status_Terceiro_Credito) VALUES"
    " (5, '11222333', 4), (6, '11222333', 8), (7, '11222333', 9), (8, '99888777', 4);"
    "INSERT INTO PG_Terceiro_Credito_Anexo (ID_Terceiro_Credito, ID_Tipo_Anexo_Credito, Nome_do_Arquivo_Anexo, ID_Resp_Inclusao_Anexo) VALUES"
    " (5, 1, 'Parecer_20160101000000.PDF', 2), (5, 2, 'Contrato Social_20160101000000.PDF', 2), (7, 2, 'Antigo.PDF', 2);";

// Credit analyses of root 12345678 at each stage: 1 ready to finalize, 2 in triage, 3 at
// management (approver 11), 4 in credit analysis with its new limits, 5 awaiting the final
// approval (new limits, unblock for sales only), 6 in credit analysis without new limits,
// 7 being filled with a limit of 0,50 and no approver. User 7 holds the triage behaviour in
// company 2 only, user 9 holds it refused, user 8 holds the credit analysis behaviour and
// user 10 is the final approver. The root has two records (two companies), blocked for sales
// in the first; another root's record is left alone.
const char *const AnalisesCredito =
    "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES"
    " (2, 7, 165, 'S'), (1, 9, 165, 'N'), (1, 8, 166, 'S');"
    "INSERT INTO FI_Parametro (ID_Empresa, ID_Resp_Aprov_Final_AC) VALUES (1, 10);"
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, CNPJ_CPF, Limite_de_Credito, Limite_de_Credito_Seguradora,"
    " Limite_de_Credito_Diretoria, Limite_de_Credito_Seguradora_Anterior, Limite_de_Credito_Seguradora_Negado, Bloqueado_Venda,"
    " Bloqueado_Producao) VALUES (20, 1, '12345678000190', 100, 50, 200, 10, 'N', 'S', 'S'),"
    " (21, 2, '12345678000270', 100, 60, 200, 10, 'N', 'N', 'S'), (22, 1, '99999999000100', 1, 2, 3, 4, 'N', 'S', 'S');"
    "INSERT INTO PG_Terceiro_Credito (ID_Terceiro_Credito, Raiz_do_CNPJ, ID_Status_Terceiro_Credito, ID_Resp_Inclusao,"
    " Tipo_de_Analise_Credito, Limite_Solicitado, ID_Resp_Aprov_Gerencia, Novo_Limite, Novo_Limite_Seguradora,"
    " Novo_Limite_Seguradora_Negado, Novo_Limite_Diretoria, Desbloquear_Cliente_Venda, Desbloquear_Cliente_Producao) VALUES"
    " (1, '12345678', 1, 3, 'Revisão', 1000, 11, NULL, NULL, NULL, NULL, NULL, NULL),"
    " (2, '12345678', 2, 3, 'Revisão', 1000, 11, NULL, NULL, NULL, NULL, NULL, NULL),"
    " (3, '12345678', 3, 3, 'Revisão', 1000, 11, NULL, NULL, NULL, NULL, NULL, NULL),"
    " (4, '12345678', 4, 3, 'Revisão', 1000, 11, 500, 300, 'N', 700, 'S', 'S'),"
    " (5, '12345678', 8, 3, 'Revisão', 1000, 11, 5000.50, 3000, 'S', 7000, 'S', 'N'),"
    " (6, '12345678', 4, 3, 'Revisão', 1000, 11, 500, NULL, 'N', 700, 'N', 'N'),"
    " (7, '12345678', 1, 3, 'Cliente Novo', 0.5, NULL, NULL, NULL, NULL, NULL, NULL, NULL);";

#define ANALISE_STATUS(analise, status)                                                                            \
    "<alterar_status_analise_credito><id_terceiro_credito>" analise "</id_terceiro_credito><id_status_terceiro_credito>" status \
    "</id_status_terceiro_credito></alterar_status_analise_credito>"
#define ANALISE_STATUS_RECUSA(texto) \
    "<alterar_status_analise_credito><mensagem_rejeicao>" texto "</mensagem_rejeicao></alterar_status_analise_credito>"
#define ANALISE_DECISAO(analise, nivel, acao, entidade)                                                                  \
    "<aprov_repr_canc_analise_credito><id_terceiro_credito>" analise "</id_terceiro_credito><nivel_hierarquico>" nivel \
    "</nivel_hierarquico><aprov_repr_canc>" acao "</aprov_repr_canc><id_entidade>" entidade                             \
    "</id_entidade></aprov_repr_canc_analise_credito>"
#define ANALISE_DECISAO_OK "<aprov_repr_canc_analise_credito><ok>S</ok></aprov_repr_canc_analise_credito>"
#define ANALISE_DECISAO_RECUSA(texto) \
    "<aprov_repr_canc_analise_credito><mensagem_rejeicao>" texto "</mensagem_rejeicao></aprov_repr_canc_analise_credito>"
#define ANALISE_SEM_DIREITO ANALISE_DECISAO_RECUSA("Usuário sem permissão para esta decisão da Análise de Crédito!")
#define ANALISE_STATUS_IMPEDE "O Status atual da Análise de Crédito não permite esta operação!"
// The analysis' status and its four stamps (user or date present: "u"/"d", absent: "-").
#define ANALISE_CHECK(analise)                                                                                                 \
    "SELECT ID_Status_Terceiro_Credito, COALESCE(ID_Resp_Aprov_Triagem, 0), CASE WHEN Data_Aprov_Triagem IS NULL THEN '-' ELSE 'd' END, " \
    "CASE WHEN Data_Aprov_Gerencia IS NULL THEN '-' ELSE 'd' END, COALESCE(ID_Resp_Analise_Credito, 0), "                     \
    "CASE WHEN Data_Conclusao_Analise_Credito IS NULL THEN '-' ELSE 'd' END, COALESCE(ID_Resp_Aprov_Final, 0), "                \
    "CASE WHEN Data_Aprovacao_Final IS NULL THEN '-' ELSE 'd' END FROM PG_Terceiro_Credito WHERE ID_Terceiro_Credito = " analise
#define ANALISE_LIMITES                                                                                                      \
    "SELECT ID_Terceiro, Limite_de_Credito, Limite_de_Credito_Seguradora, Limite_de_Credito_Diretoria, "                     \
    "Limite_de_Credito_Seguradora_Anterior, Limite_de_Credito_Seguradora_Negado, Bloqueado_Venda, Bloqueado_Producao, "       \
    "COALESCE(Motivo_Bloqueio_Venda, '-'), COALESCE(ID_Resp_Bloqueio_Venda, 0), "                                            \
    "CASE WHEN Data_Bloqueio_Venda IS NULL THEN '-' ELSE 'd' END FROM PG_Terceiro ORDER BY ID_Terceiro"

// Sales orders awaiting their decisions: 601 not finalised, 602 at management, 603 at credit
// after management, 604 approved, 605 a transfer at management, 606 of a type not available.
// User 8 approves management, 7 the board; 9 holds behaviour 163; the parameters name 12 for
// the board and 13 for supplies, and customer 500 is a scheduled-supply customer.
#define PV_APROVACAO                                                                                                          \
    "INSERT INTO VD_Tipo_Pedido (ID_Tipo_Pedido_Venda, Descricao_Tipo_Pedido_Venda, Tipo_Pedido_Venda_Disponivel) VALUES"       \
    " (1, 'Venda', 'S'), (4, 'Entrega', 'N'), (8, 'Transferência', 'S');"                                                      \
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Cliente_de_Programacao) VALUES (500, 1, 'ACME', 'S');"      \
    "INSERT INTO VD_Parametro (ID_Empresa, ID_Responsavel_Diretoria, ID_Responsavel_Suprimentos) VALUES (1, 12, 13);"           \
    "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 9, 163, 'S');" \
    "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Status_Pedido_Venda, ID_Responsavel_Emissao_PV,"         \
    " ID_Resp_Aprovacao_Gerencia, ID_Resp_Aprovacao_Diretoria, ID_Tipo_Pedido_Venda, Data_Aprovacao_Gerencia,"                   \
    " Data_Aprovacao_Credito, Data_Aprovacao_Diretoria) VALUES"                                                                 \
    " (601, 1, 500, 1, 3, 8, 7, 1, '2024-01-02 10:00:00', NULL, NULL), (602, 1, 500, 2, 3, 8, 7, 1, NULL, NULL, NULL),"         \
    " (603, 1, 500, 3, 3, 8, 7, 1, '2024-01-02 10:00:00', NULL, NULL),"                                                          \
    " (604, 1, 500, 9, 3, 8, 7, 1, '2024-01-02 10:00:00', '2024-01-03 10:00:00', '2024-01-04 10:00:00'),"                        \
    " (605, 1, 500, 2, 3, 8, 7, 8, NULL, NULL, NULL), (606, 1, 500, 1, 3, 8, 7, 4, NULL, NULL, NULL);"                           \
    "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, Qtde_Total_Atendida_Item_PV) VALUES (604, 1, 0);"
#define PV_FINALIZAR(pedido, status)                                                                                         \
    "<alterar_status_pedido_venda><id_pedido_venda>" pedido "</id_pedido_venda><id_status_pedido_venda>" status              \
    "</id_status_pedido_venda></alterar_status_pedido_venda>"
#define PV_DECISAO(pedido, status, nivel, acao, entidade)                                                                    \
    "<aprov_repr_canc_pedido_venda><id_pedido_venda>" pedido "</id_pedido_venda><id_status_pedido_venda>" status             \
    "</id_status_pedido_venda><nivel_hierarquico>" nivel "</nivel_hierarquico><aprov_repr_canc>" acao "</aprov_repr_canc>"   \
    "<id_entidade>" entidade "</id_entidade><data_operacao>05/03/2024 14:30:00</data_operacao></aprov_repr_canc_pedido_venda>"
#define PV_DEVOLVER(pedido, entidade, motivo)                                                                          \
    "<aprov_repr_canc_pedido_venda><id_pedido_venda>" pedido "</id_pedido_venda><aprov_repr_canc>D</aprov_repr_canc><id_entidade>" \
    entidade "</id_entidade><data_operacao>05/03/2024</data_operacao><motivo_da_devolucao>" motivo                                \
    "</motivo_da_devolucao></aprov_repr_canc_pedido_venda>"
#define PV_RETORNO(texto) \
    "<aprov_repr_canc_pedido_venda><mensagem_de_retorno>" texto "</mensagem_de_retorno></aprov_repr_canc_pedido_venda>"
#define PV_LIBERAR(pedido, qual)                                                                                             \
    "<permitir_ou_bloquear_valor_min_dupl_liberado><id_pedido_venda>" pedido "</id_pedido_venda><valor_min_dupl_liberado_" qual \
    ">S</valor_min_dupl_liberado_" qual "></permitir_ou_bloquear_valor_min_dupl_liberado>"
// The order's status and whether its three approval dates are set ("d") or not ("-").
#define PV_STATUS(pedido)                                                                                                    \
    "SELECT ID_Status_Pedido_Venda, CASE WHEN Data_Aprovacao_Gerencia IS NULL THEN '-' ELSE 'd' END, "                        \
    "CASE WHEN Data_Aprovacao_Credito IS NULL THEN '-' ELSE 'd' END, "                                                        \
    "CASE WHEN Data_Aprovacao_Diretoria IS NULL THEN '-' ELSE 'd' END FROM VD_Pedido WHERE ID_Pedido_Venda = " pedido

#define CERTIFICADOS                                                                                                       \
    "INSERT INTO CQ_Certificado (ID_Certificado, ID_Empresa, Serie_Lote, ID_Lote, ID_Pedido_Venda, ID_Pedido_Venda_Item,"     \
    " ID_Status_Certificado, ID_Responsavel_Liberacao) VALUES (15, 1, 'A', 124, 527, 3, 1, NULL), (16, 1, 'A', 125, 527, 3, 2, 1),"  \
    " (20, 1, 'A', 123, 0, 0, 2, 1), (21, 1, 'A', 123, 527, 3, 2, 1);"                                                          \
    "INSERT INTO CQ_Certificado_Pendente (ID_Empresa, Serie_Lote, ID_Lote, ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Certificado)" \
    " VALUES (1, 'A', 123, 527, 3, 21), (1, 'A', 123, 528, 1, NULL);"                                                          \
    "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 3, 28, 'S');" \
    "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido)"                                  \
    " SELECT 1, 3, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'Certificados_Pendentes_de_Cadastro';"
#define EXCLUIR_CERTIFICADO(certificado, somente, responsavel)                                                                \
    "<excluir_certificados_pendentes><id_empresa>1</id_empresa><serie_lote>A</serie_lote><id_lote>123</id_lote>"              \
    "<id_pedido_venda>527</id_pedido_venda><id_pedido_venda_item>3</id_pedido_venda_item><id_certificado>" certificado          \
    "</id_certificado>" somente "<id_resp_exclusao>" responsavel "</id_resp_exclusao></excluir_certificados_pendentes>"

// Quotation pricing of company 1: group 1 (types 10 and 11) with every register, group 4
// (type 12) with its parameters and the Z275 coating only, group 6 (type 30) without parameters.
#define COTACAO_CALCULO                                                                                                        \
    "INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES"                  \
    " (10, 1, 1, 1), (12, 1, 4, 1), (30, 1, 6, 9);"                                                                            \
    "INSERT INTO VD_Cotacao_Parametro (ID_Empresa, ID_Grupo_Produto, Preco_Base_de_Venda, Custo_Frete_Compra,"                 \
    " Perc_Extra_Decapagem, Taxa_Financeira_Compra, Taxa_Financeira_Venda, Perc_PIS_Cofins_CPMF_Compra) VALUES"               \
    " (1, 1, 5200, 85, 4.5, 1.8, 2.1, 9.65), (1, 4, 6100, 90, 0, 1.8, 2.1, 9.65);"                                             \
    "INSERT INTO VD_Cotacao_Lucratividade_Comissao (ID_Empresa, ID_Grupo_Produto, Perc_Lucratividade_Inicial,"                 \
    " Perc_Lucratividade_Final, Perc_de_Comissao) VALUES (1, 1, 10, 14.99, 1.5), (1, 1, 15, 30, 2);"                           \
    "INSERT INTO VD_Cotacao_Extras_Qualidade (ID_Empresa, ID_Grupo_Produto, ID_Qualidade_Material, Percentual_Extra_Qualidade)" \
    " VALUES (1, 1, 1, 2.5);"                                                                                                  \
    "INSERT INTO VD_Cotacao_Extras_Espessura_Largura (ID_Empresa, ID_Grupo_Produto, Espessura_Inicial, Espessura_Final,"       \
    " Largura_Inicial, Largura_Final, Perc_Extra_Espessura_Largura) VALUES (1, 1, 1.5, 2.5, 1000, 1300, 3),"                  \
    " (1, 1, 2.51, 4, 1000, 1300, 6);"                                                                                         \
    "INSERT INTO VD_Cotacao_Espessura_Padrao (ID_Empresa, ID_Grupo_Produto, Espessura) VALUES (1, 1, 2), (1, 1, 3);"           \
    "INSERT INTO VD_Cotacao_Largura_Padrao (ID_Empresa, ID_Grupo_Produto, Largura) VALUES (1, 1, 1200);"                       \
    "INSERT INTO VD_Cotacao_Dimensao_Fora_Padrao (ID_Empresa, ID_Grupo_Produto, Perc_Extra_Espessura, Perc_Extra_Largura)"     \
    " VALUES (1, 1, 1.5, 2);"                                                                                                  \
    "INSERT INTO VD_Cotacao_Custo_Fabricacao (ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Perc_Extra_Custo_Fabricacao)" \
    " VALUES (1, 1, 1, 4);"                                                                                                    \
    "INSERT INTO VD_Cotacao_Extras_Revestimento (ID_Empresa, Cod_Tipo_Revestimento, Espessura_Inicial, Espessura_Final,"       \
    " Perc_Extra_Revestimento) VALUES (1, 'Z275', 0.4, 3, 5);"                                                                 \
    "INSERT INTO PG_Condicao_Pagamento_Item (ID_Condicao_Pagamento, ID_Condicao_Pagamento_Item, Qtde_Dias_Pagamento,"          \
    " Percentual_Pagamento) VALUES (4, 1, 30, 50), (4, 2, 60, 50);"
#define CALCULO_COTACAO(espessura, largura, tipo, revestimento, qualidade, frete, decapado, condicao, icms, lucratividade)       \
    "<retornar_calculo_item_vd_cotacao><id_empresa>1</id_empresa><espessura>" espessura "</espessura><largura>" largura         \
    "</largura><id_tipo_produto>" tipo "</id_tipo_produto><cod_tipo_revestimento>" revestimento "</cod_tipo_revestimento>"      \
    "<id_qualidade_material>" qualidade "</id_qualidade_material><custo_cotacao_venda_tipo_frete>" frete                          \
    "</custo_cotacao_venda_tipo_frete><id_embalagem>2</id_embalagem><id_cotacao_venda_tipo_frete>1</id_cotacao_venda_tipo_frete>" \
    "<material_decapado>" decapado "</material_decapado><id_condicao_pagamento>" condicao "</id_condicao_pagamento>"             \
    "<aliquota_icms>" icms "</aliquota_icms><percentual_lucratividade>" lucratividade                                            \
    "</percentual_lucratividade></retornar_calculo_item_vd_cotacao>"

// Quotation 41 open and 42 cancelled, of company 1; reason 3 is company 1's, reason 4 company 2's.
#define COTACAO_CANCELAMENTO                                                                                                   \
    "INSERT INTO VD_Motivo_Cancelamento (ID_Empresa, ID_Motivo_Cancelamento, Descr_Motivo_Cancelamento) VALUES (1, 3, 'Preço'),"\
    " (2, 4, 'Outro');"                                                                                                        \
    "INSERT INTO VD_Cotacao (ID_Cotacao_Venda, ID_Empresa, ID_Status_Cotacao_Venda) VALUES (41, 1, 1), (42, 1, 2);"
#define CANCELAR_COTACAO(cotacao, motivo, justificativa)                                                                       \
    "<cancelar_vd_cotacao><id_cotacao_venda>" cotacao "</id_cotacao_venda><id_motivo_cancelamento>" motivo                    \
    "</id_motivo_cancelamento><justificativa_cancelamento>" justificativa "</justificativa_cancelamento><id_resp_cancelamento>5" \
    "</id_resp_cancelamento></cancelar_vd_cotacao>"

// Customer 500 free and 501 blocked for sales; order type 1 available, 2 not; the approvers of company 1.
#define PEDIDO_DA_COTACAO                                                                                                      \
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Bloqueado_Venda) VALUES (500, 1, 'ACME', 'N'),"           \
    " (501, 1, 'Bloqueada', 'S');"                                                                                             \
    "INSERT INTO VD_Tipo_Pedido (ID_Tipo_Pedido_Venda, Descricao_Tipo_Pedido_Venda, Tipo_Pedido_Venda_Disponivel) VALUES"      \
    " (1, 'Venda', 'S'), (2, 'Antigo', 'N');"                                                                                  \
    "INSERT INTO VD_Parametro (ID_Empresa, ID_Responsavel_Gerencia, ID_Responsavel_Diretoria) VALUES (1, 2, 3);"
#define CRIAR_PEDIDO(tipo, cliente, faturamento)                                                                               \
    "<criar_pedido_de_venda><id_empresa>1</id_empresa><id_tipo_pedido_venda>" tipo "</id_tipo_pedido_venda><id_terceiro>"     \
    cliente "</id_terceiro><id_terceiro_entrega>" cliente "</id_terceiro_entrega><id_representante>7</id_representante>"       \
    "<id_destino_venda>1</id_destino_venda><id_responsavel_emissao_pv>5</id_responsavel_emissao_pv><id_condicao_pagamento>4"   \
    "</id_condicao_pagamento><id_responsavel_frete>2</id_responsavel_frete><id_tipo_distribuicao>1</id_tipo_distribuicao>"     \
    "<pedido_compra_cliente> OC-77 </pedido_compra_cliente><id_empresa_fat_transferencia>" faturamento                         \
    "</id_empresa_fat_transferencia></criar_pedido_de_venda>"

// Order 527 (not finalised, issued by user 2) with the active item 1 and the cancelled item 2;
// the approved order 528 with item 3 invoiced by quantity (4 t, 3 pieces) and item 4 by
// pieces (3); the quotation 41 not yet linked.
#define ITEM_PRECO \
    "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Status_Pedido_Venda, ID_Responsavel_Emissao_PV) VALUES (527, 1, 1, 2), " \
    "(528, 1, 9, 2);" \
    "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Status_Pedido_Item, Qtde_Total_Pedida_Item_PV, " \
    "Qtde_Pecas_Item_PV, Faturamento_por_Pecas, Valor_Unitario_Item_PV, Valor_Total_PV, Percentual_Comissao_Venda) VALUES " \
    "(527, 1, 1, 1, 10, NULL, 'N', 2.5, 25, 1.5), (527, 2, 1, 2, 10, NULL, 'N', 2.5, 25, 1.5), (528, 3, 1, 1, 4, 3, 'N', 10, 40, 0), " \
    "(528, 4, 1, 1, 4, 3, 'S', 10, 30, 0);" \
    "INSERT INTO VD_Cotacao (ID_Cotacao_Venda, ID_Empresa) VALUES (41, 1);"
#define COMISSAO_ITEM(pedido, item, percentual) \
    "<alterar_percentual_comissao_vd_pedido_item><id_pedido_venda>" pedido "</id_pedido_venda><id_pedido_venda_item>" item \
    "</id_pedido_venda_item><percentual_comissao_venda>" percentual "</percentual_comissao_venda><id_resp_alt_comissao_venda>5" \
    "</id_resp_alt_comissao_venda></alterar_percentual_comissao_vd_pedido_item>"
#define ALTERAR_PRECO_ITEM(pedido, item, anterior, novo) \
    "<inserir_pedido_item_alteracao_preco><id_pedido_venda>" pedido "</id_pedido_venda><id_pedido_venda_item>" item \
    "</id_pedido_venda_item><id_resp_alteracao_preco>5</id_resp_alteracao_preco><preco_unitario_anterior>" anterior \
    "</preco_unitario_anterior><preco_unitario_novo>" novo "</preco_unitario_novo></inserir_pedido_item_alteracao_preco>"
// Order 527 (issued by user 2) with item 3 dated 01/03/2016, awaiting the final confirmation,
// with a length on that date.
#define ENTREGA_PEDIDO                                                                                                     \
    "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Responsavel_Emissao_PV, ID_Status_Pedido_Venda) VALUES (527, 1, 2, 1);" \
    "INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,"   \
    " Entrega_Confirmada, Aguardando_Confirmacao_Final, ID_Status_PV_Item_Entrega, Data_Para_Entrega) VALUES"                    \
    " (527, 3, '2016-03-01 00:00:00', 5, 'N', 'S', 1, '2016-02-28 00:00:00');"                                                  \
    "INSERT INTO VD_Pedido_Item_Comprimento (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Comprimento_Pedido_Item)" \
    " VALUES (527, 3, '2016-03-01 00:00:00', 1000);"
#define ENTREGA_RESERVA(confirmada)                                                                                        \
    "INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote," \
    " ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm) VALUES"                     \
    " (1, 527, 3, '2016-03-01 00:00:00', 'A', 1, 1, 300, 2, 'S', '" confirmada "');"
#define ENTREGA_31 "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 2, 31, 'S');"
#define ENTREGA_CONFIRMACAO_FINAL(nova)                                                                                    \
    "<update_vd_pedido_item_entrega><id_empresa>1</id_empresa><id_pedido_venda>527</id_pedido_venda>"                      \
    "<id_pedido_venda_item>3</id_pedido_venda_item><data_entrega_item_pv>01/03/2016</data_entrega_item_pv>"               \
    "<nova_data_de_entrega>" nova "</nova_data_de_entrega><entrega_confirmada>S</entrega_confirmada>"                     \
    "<aguardando_confirmacao_final>N</aguardando_confirmacao_final><data_confirmacao_final>10/01/2016 09:00:00"             \
    "</data_confirmacao_final></update_vd_pedido_item_entrega>"
#define ENTREGA_CONFIRMACAO_FABRICA                                                                                        \
    "<update_vd_pedido_item_entrega><id_empresa>1</id_empresa><id_pedido_venda>527</id_pedido_venda>"                      \
    "<id_pedido_venda_item>3</id_pedido_venda_item><data_entrega_item_pv>01/03/2016</data_entrega_item_pv>"               \
    "<nova_data_de_entrega>01/03/2016</nova_data_de_entrega><entrega_confirmada>S</entrega_confirmada>"                   \
    "<aguardando_confirmacao_final>S</aguardando_confirmacao_final><data_confirmacao_final></data_confirmacao_final>"      \
    "<data_confirmacao>09/01/2016 17:00:00</data_confirmacao><id_resp_confirmacao>2</id_resp_confirmacao>"                 \
    "</update_vd_pedido_item_entrega>"
#define ENTREGA_CANCELAR_CONFIRMACAO                                                                                       \
    "<cancelar_confirmacao_da_data_entrega><id_pedido_venda>527</id_pedido_venda><id_pedido_venda_item>3</id_pedido_venda_item>" \
    "<data_entrega_item_pv>01/03/2016</data_entrega_item_pv><data_confirmacao>10/01/2016 09:00:00</data_confirmacao>"        \
    "<id_resp_confirmacao>2</id_resp_confirmacao></cancelar_confirmacao_da_data_entrega>"
// Separation orders of company 1 (own third party 7): 7 open with an active item of A000100
// (30 in warehouse 3, 4,5 of it reserved for order 20's delivery 2016-01-06), 8 finalised and
// separated (4,5 into A000200), 9 open without items; order 20 is released for expedition and
// CFOP "101" is exit operation 3.
#define SEPARACAO                                                                                                           \
    "INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 7);"                                        \
    "INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida) VALUES (1, 3, '101', 'S');" \
    "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, Liberado_para_Expedicao) VALUES (20, 1, 'S');"                   \
    "INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Data_Para_Entrega)"  \
    " VALUES (20, 1, '2016-01-06', '2016-01-05');"                                                                          \
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Proprietario_Lote) VALUES (1, 'A', 100, 7), (1, 'A', 200, 7);"    \
    "INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)"          \
    " VALUES (1, 'A', 100, 3, 7, 30);"                                                                                      \
    "INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV,"  \
    " Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm)"          \
    " VALUES (1, 20, 1, '2016-01-06', 'A', 100, 3, 7, 4.5, 'S', 'N');"                                                      \
    "INSERT INTO PR_Ordem_Separacao (ID_Ordem_Separacao, ID_Empresa, ID_Pedido_Venda, ID_Status_Ordem_Separacao,"          \
    " ID_Resp_Inclusao) VALUES (7, 1, 20, 1, 1), (8, 1, 20, 2, 1), (9, 1, 20, 1, 1);"                                       \
    "INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Empresa, ID_Pedido_Venda,"       \
    " ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Separada," \
    " Quantidade_Bruta_Separada, Qtde_Fardos_Separada, Serie_Lote_Filho, ID_Lote_Filho, ID_Status_OS_Item) VALUES"         \
    " (7, 1, 1, 20, 1, '2016-01-06', 'A', 100, 3, 7, NULL, NULL, NULL, 'A', 200, 1),"                                       \
    " (8, 1, 1, 20, 1, '2016-01-06', 'A', 100, 3, 7, 4.5, 4.6, 2, 'A', 200, 1);"
#define CONCLUIR_OS(ordem)                                                                                                  \
    "<concluir_pr_ordem_separacao><id_empresa>1</id_empresa><id_ordem_separacao>" ordem "</id_ordem_separacao>"             \
    "<id_resp_conclusao>5</id_resp_conclusao></concluir_pr_ordem_separacao>"
#define ESTORNAR_OS(motivo)                                                                                                 \
    "<estornar_pr_ordem_separacao><id_empresa>1</id_empresa><id_ordem_separacao>8</id_ordem_separacao>"                     \
    "<id_resp_cancelamento>5</id_resp_cancelamento><motivo_cancelamento>" motivo "</motivo_cancelamento>"                   \
    "</estornar_pr_ordem_separacao>"
// Order 8 concluded: 4,5 of A000100 in A000200 in warehouse 6, its reservation there, confirmed.
#define CONCLUIDA                                                                                                           \
    "UPDATE PR_Ordem_Separacao SET ID_Status_Ordem_Separacao = 3 WHERE ID_Ordem_Separacao = 8;"                              \
    "UPDATE CE_Lote_Saldo SET Saldo_Atual_Lote = 25.5 WHERE ID_Lote = 100;"                                                 \
    "INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)"          \
    " VALUES (1, 'A', 200, 6, 7, 4.5);"                                                                                     \
    "UPDATE VD_Pedido_Item_Entrega_Reserva SET ID_Lote = 200, ID_Almoxarifado = 6, Reserva_Confirm = 'S';"
#define SEPARACAO_SALDOS                                                                                                    \
    "SELECT ID_Lote, ID_Almoxarifado, Saldo_Atual_Lote FROM CE_Lote_Saldo ORDER BY ID_Lote"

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
#define NF_CENTAVOS(coluna) "CAST(ROUND(" coluna " * 100) AS INTEGER)"
#define NF_ITENS_TOTAIS                                                                                                     \
    "SELECT ID_Nota_Fiscal_Item, " NF_CENTAVOS("Valor_Item_Fat") ", " NF_CENTAVOS("ICMS_Base_Item_Fat") ", "                 \
    NF_CENTAVOS("ICMS_Valor_Item_Fat") ", " NF_CENTAVOS("IPI_Valor_Item_Fat") ", Codigo_ICMS_CST, Codigo_IPI_CST,"          \
    " Codigo_Enquadramento_Legal_IPI, Codigo_PIS_COFINS_CST FROM FA_Nota_Fiscal_Item ORDER BY ID_Nota_Fiscal_Item"
#define NF_CABECALHO_TOTAIS                                                                                                 \
    "SELECT " NF_CENTAVOS("Valor_Total_Mercadoria_Fat") ", " NF_CENTAVOS("ICMS_Base_Fat") ", " NF_CENTAVOS("ICMS_Valor_Total_Fat") \
    ", " NF_CENTAVOS("IPI_Valor_Total_Fat") ", " NF_CENTAVOS("Valor_Total_NF_Fat") " FROM FA_Nota_Fiscal"
#define NF_VOLUMES(status, especie)                                                                                          \
    "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Status_Faturamento, Especie_Vol_Transportados) VALUES"  \
    " (1, 101, 1, " status ", " especie ");"                                                                                     \
    "INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, Quantidade_Item_Fat, Quantidade_Bruta_Item_Fat)"  \
    " VALUES (1, 101, 1, 2.5, 2.53), (1, 101, 2, 1.2, 1.215), (1, 101, 3, 1, NULL);"
#define NF_VOLUMES_CMD                                                                                                        \
    "<atualizar_especie_e_volumes_transportados_e_peso_total_embalagem_nf><id_serie>1</id_serie><id_nota_fiscal>101</id_nota_fiscal>" \
    "</atualizar_especie_e_volumes_transportados_e_peso_total_embalagem_nf>"
#define NF_VOLUMES_CHECK                                                                                                      \
    "SELECT Qtde_Vol_Transportados, Especie_Vol_Transportados, CAST(Peso_Total_Emb_NF_Fat * 1000 AS INTEGER) FROM FA_Nota_Fiscal"
#define NF_COMANDO(nome) "<" nome "><id_empresa>1</id_empresa><id_serie>1</id_serie><id_nota_fiscal>101</id_nota_fiscal></" nome ">"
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
#define CARGA_PRIORIDADE(proc, prioridade)                                                                             \
    "<alterar_prioridade_ordem_producao_processo><id_ordem_producao>40</id_ordem_producao><id_ordem_producao_proc>" proc \
    "</id_ordem_producao_proc><id_empresa>1</id_empresa><prioridade>" prioridade                                      \
    "</prioridade></alterar_prioridade_ordem_producao_processo>"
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
#define FINALIZAR_OP(empresa, ordem)                                                                                                  \
    "<finalizar_pr_ordem_producao><id_empresa>" empresa "</id_empresa><id_ordem_producao>" ordem                                     \
    "</id_ordem_producao></finalizar_pr_ordem_producao>"
#define FINALIZAR_PROC(ordem, processo, di, hi, df, hf)                                                                            \
    "<finalizar_processo_ordem_de_producao><id_ordem_producao>" ordem "</id_ordem_producao><id_ordem_producao_proc>" processo         \
    "</id_ordem_producao_proc><data_de_inicio>" di "</data_de_inicio><hora_de_inicio>" hi "</hora_de_inicio><data_de_finalizacao>" df \
    "</data_de_finalizacao><hora_de_finalizacao>" hf "</hora_de_finalizacao></finalizar_processo_ordem_de_producao>"
#define EXCLUIR_OP(ordem) "<excluir_pr_ordem_producao><id_ordem_producao>" ordem "</id_ordem_producao></excluir_pr_ordem_producao>"

#define QTDE_PRODUZIDA_FIXTURE                                                                                              \
    "INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Producao_On_Line) VALUES (4, 1, 'S'), (5, 1, 'N'), (6, 1, 'S'), (7, 2, 'S');" \
    "INSERT INTO PR_Recurso_Evento (ID_Recurso_Evento, ID_Recurso, ID_Tipo_Evento, Data_Inicio_Evento, Quantidade_Produzida)"     \
    " VALUES (1, 4, 20, '2024-03-15 08:00:00', 4), (2, 4, 20, '2024-03-15 10:00:00', NULL), (3, 4, 100, '2024-03-15 11:00:00', NULL),"  \
    " (4, 5, 20, '2024-03-15 09:00:00', 2.5), (5, 7, 20, '2024-03-15 09:00:00', NULL);"
#define QTDE_PRODUZIDA(recurso, quantidade)                                                                                 \
    "<atualizar_quantidade_produzida><id_recurso>" recurso "</id_recurso><quantidade_produzida>" quantidade                  \
    "</quantidade_produzida></atualizar_quantidade_produzida>"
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
#define FAB_EVENTO_OP(recurso, tipo, data, ordem, processo)                                                                  \
    "<atualizar_eventos_de_ordem_de_producao><id_recurso>" recurso "</id_recurso><id_tipo_evento>" tipo "</id_tipo_evento>"   \
    "<data_inicio_evento>" data "</data_inicio_evento><observacao_evento>Bobina trocada</observacao_evento><id_operador>1"     \
    "</id_operador><id_ordem_producao>" ordem "</id_ordem_producao><id_ordem_producao_proc>" processo                        \
    "</id_ordem_producao_proc><numero_registro_operador>1234</numero_registro_operador><incluir>-1</incluir>"                \
    "</atualizar_eventos_de_ordem_de_producao>"
#define FAB_EVENTO_OP_RECUSA(texto)                                                                                           \
    "<atualizar_eventos_de_ordem_de_producao><mensagem_rejeicao>" texto "</mensagem_rejeicao></atualizar_eventos_de_ordem_de_producao>"
#define FAB_EVENTO_REC(recurso, tipo, data)                                                                                   \
    "<atualizar_evento_recurso><id_recurso>" recurso "</id_recurso><id_tipo_evento>" tipo "</id_tipo_evento><data_inicio_evento>" \
    data "</data_inicio_evento><observacao_evento></observacao_evento><id_operador>1</id_operador><numero_registro_operador>77"   \
    "</numero_registro_operador><incluir>-1</incluir></atualizar_evento_recurso>"
#define FAB_EXCLUIR(recurso, tipo, data)                                                                                      \
    "<excluir_evento_recurso><id_recurso>" recurso "</id_recurso><id_tipo_evento>" tipo "</id_tipo_evento><data_inicio_evento>"   \
    data "</data_inicio_evento></excluir_evento_recurso>"
#define FAB_EXCLUIR_RECUSA(texto) "<excluir_evento_recurso><mensagem_rejeicao>" texto "</mensagem_rejeicao></excluir_evento_recurso>"
#define FAB_TURNO(recurso, tipo, datas)                                                                                       \
    "<atualizar_evento_inicio_final_turno><id_recurso>" recurso "</id_recurso><id_tipo_evento>" tipo "</id_tipo_evento>" datas   \
    "<observacao_evento> Troca </observacao_evento><id_operador>1</id_operador><numero_registro_operador>55"                  \
    "</numero_registro_operador></atualizar_evento_inicio_final_turno>"
#define FAB_TURNO_RECUSA(texto)                                                                                               \
    "<atualizar_evento_inicio_final_turno><mensagem_rejeicao>" texto "</mensagem_rejeicao></atualizar_evento_inicio_final_turno>"
#define FAB_INSPECAO(ordem, processo)                                                                                         \
    "<inserir_pr_ordem_producao_processo_inspecao><id_ordem_producao>" ordem "</id_ordem_producao><id_ordem_producao_processo>"   \
    processo "</id_ordem_producao_processo></inserir_pr_ordem_producao_processo_inspecao>"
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
#define RECEB_CMD(nome, corpo) "<" nome "><id_ordem_producao_receb>1</id_ordem_producao_receb>" corpo "</" nome ">"
#define RECEB_MIL(coluna) "CAST(ROUND(" coluna " * 1000) AS INTEGER)"
#define RECEB_SALDOS                                                                                                           \
    "SELECT ID_Lote, ID_Almoxarifado, ID_Terceiro, " RECEB_MIL("Saldo_Atual_Lote") " FROM CE_Lote_Saldo ORDER BY ID_Lote"
#define RECEB_STATUS "SELECT ID_Status_OP_Receb FROM PR_Ordem_Producao_Receb WHERE ID_Ordem_Producao_Receb = 1"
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
#define CARREG_FRETE "<atualizar_fa_carregamento_custo_frete><id_carregamento>5</id_carregamento></atualizar_fa_carregamento_custo_frete>"
#define CARREG_FRETE_OK "<atualizar_fa_carregamento_custo_frete><ok>S</ok></atualizar_fa_carregamento_custo_frete>"
#define CARREG_FRETE_LIDO                                                                                                      \
    "SELECT " CARREG_CENT("Custo_Unit_Frete_por_Tonelada") ", " CARREG_CENT("Aliquota_ICMS_Frete") ", "                         \
    CARREG_CENT("Custo_Total_Frete") ", " CARREG_CENT("Custo_Total_Frete_com_ICMS") " FROM FA_Carregamento WHERE ID_Carregamento = 5"
#define CARREG_CENT(coluna) "CAST(ROUND(" coluna " * 100) AS INTEGER)"
#define CARREG_BLOCO(lista)                                                                                                    \
    "<incluir_itens_no_carregamento_por_bloco><id_carregamento>6</id_carregamento><ordens_de_expedicao_selecionadas>" lista     \
    "</ordens_de_expedicao_selecionadas></incluir_itens_no_carregamento_por_bloco>"
#define CARREG_BLOCO_RECUSA(texto)                                                                                             \
    "<incluir_itens_no_carregamento_por_bloco><mensagem_de_rejeicao>" texto                                                    \
    "</mensagem_de_rejeicao></incluir_itens_no_carregamento_por_bloco>"
#define CARREG_ITENS                                                                                                           \
    "SELECT ID_Carregamento_Item, ID_Expedicao, " CARREG_CENT("Quantidade_Carregada") ", Codigo_Unidade, "                       \
    CARREG_CENT("Quantidade_Bruta_Carregada") ", ID_Status_Carregamento_Item FROM FA_Carregamento_Item WHERE ID_Carregamento = 6" \
    " ORDER BY ID_Carregamento_Item"
#define CARREG_CANCELAR(motivo, data)                                                                                          \
    "<cancelar_fa_carregamento><id_carregamento>5</id_carregamento><motivo_cancelamento>" motivo "</motivo_cancelamento>"      \
    "<id_resp_cancelamento>3</id_resp_cancelamento><data_cancelamento>" data "</data_cancelamento></cancelar_fa_carregamento>"
#define CARREG_CANCELADO                                                                                                       \
    "SELECT ID_Status_Carregamento, Motivo_Cancelamento, ID_Resp_Cancelamento, SUBSTR(CAST(Data_Cancelamento AS VARCHAR(20)), 1, 10)" \
    " FROM FA_Carregamento WHERE ID_Carregamento = 5"
// Order 50 of company 1: process 1 without start, process 2 started on 01/03/2024.
#define ACOMP_FIXTURE                                                                                                      \
    "INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Data_Inicio_Processo)" \
    " VALUES (50, 1, 1, NULL), (50, 2, 1, '2024-03-01 07:00:00');"
#define ACOMP_INICIO(proc, inicio)                                                                                          \
    "<atualizar_data_inicio_processo_de_ordem_de_producao><id_ordem_producao>50</id_ordem_producao>"                     \
    "<id_ordem_producao_processo>" proc "</id_ordem_producao_processo><data_inicio_processo>" inicio                      \
    "</data_inicio_processo><id_empresa>1</id_empresa></atualizar_data_inicio_processo_de_ordem_de_producao>"

const CommandRow Rows[] = {
    // ---- Geral: access and users
    {"Geral", "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 2, 30, 'S'), (1, 2, 31, 'N');",
     "<validar_comportamento_entidade><id_empresa>1</id_empresa><id_entidade>2</id_entidade><id_comportamento>30</id_comportamento></validar_comportamento_entidade>",
     "<validar_comportamento_entidade><validar_ok>S</validar_ok></validar_comportamento_entidade>"},
    {"Geral", "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 2, 31, 'N');",
     "<validar_comportamento_entidade><id_empresa>1</id_empresa><id_entidade>2</id_entidade><id_comportamento>31</id_comportamento></validar_comportamento_entidade>",
     "<validar_comportamento_entidade><validar_ok>N</validar_ok></validar_comportamento_entidade>"},
    {"Geral", "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Senha_Entidade) VALUES (2, 'Ana', 'ana', '{hash:SEGREDO}');"
              "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa) VALUES (1, 'Aço & Cia');"
              "INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (1, 2, 'S');",
     "<verificar_acesso><login> ANA </login><senha>segredo</senha></verificar_acesso>",
     "<verificar_acesso><id_entidade>2</id_entidade><descricao_entidade>Ana</descricao_entidade><login_entidade>ana</login_entidade>"
     "<senha_entidade>…</senha_entidade><empresa><id_empresa>1</id_empresa><razao_social_empresa>Aço &amp; Cia</razao_social_empresa>"
     "</empresa></verificar_acesso>",
     "SELECT ID_Entidade, Acesso_Valido FROM VX_Sessao_Entidade", "2|S"},
    {"Geral", Users, "<verificar_acesso><login>ana</login><senha>errada</senha></verificar_acesso>", "",
     "SELECT COUNT(*) FROM VX_Sessao_Entidade", "0"},
    {"Geral", "INSERT INTO CA_Menu (ID_Menu, Nome_Menu, Descricao_Menu) VALUES (9001, 'mnuA', 'A'), (9002, 'mnuB', 'B');"
              "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) VALUES (1, 2, 9001, 'S'), (1, 2, 9002, 'N');"
              "INSERT INTO CA_Entidade_Empresa_Representante (ID_Empresa, ID_Entidade, ID_Representante) VALUES (1, 2, 7);",
     "<select_menu><empresa>1</empresa><entidade>2</entidade></select_menu>",
     "<select_menu><representante><id_representante>7</id_representante></representante><nome_do_menu_no_bd>mnuA</nome_do_menu_no_bd></select_menu>"},
    {"Geral", "", "<select_menu><empresa>1</empresa><entidade>x</entidade></select_menu>", ""},
    {"Geral", Users, "<alterar_senha_entidade><id_entidade>3</id_entidade><senha_entidade>nova</senha_entidade></alterar_senha_entidade>",
     "<alterar_senha_entidade><senha_entidade>…</senha_entidade></alterar_senha_entidade>",
     "SELECT (SELECT COUNT(*) FROM VX_Sessao_Entidade WHERE ID_Entidade = 3 AND Acesso_Valido = 'S'), "
     "(SELECT COUNT(*) FROM CA_Entidade WHERE Senha_Entidade IS NOT NULL)", "1|2"},
    {"Geral", Users, "<alterar_senha_entidade><id_entidade>9</id_entidade><senha_entidade>nova</senha_entidade></alterar_senha_entidade>",
     "<alterar_senha_entidade><mensagem_rejeicao>Usuário 9 não encontrado.</mensagem_rejeicao></alterar_senha_entidade>",
     "SELECT COUNT(*) FROM VX_Sessao_Entidade", "0"},
    {"Geral", Users, "<alterar_senha_entidade><id_entidade>2</id_entidade><senha_entidade> </senha_entidade></alterar_senha_entidade>",
     "<alterar_senha_entidade><mensagem_rejeicao>A nova senha não pode ser vazia.</mensagem_rejeicao></alterar_senha_entidade>"},
    {"Geral", "", "<alterar_senha_entidade><id_entidade>x</id_entidade><senha_entidade>a</senha_entidade></alterar_senha_entidade>",
     "<alterar_senha_entidade><mensagem_rejeicao>Usuário inválido: \"x\".</mensagem_rejeicao></alterar_senha_entidade>"},
    {"Geral", Users, "<verificar_senha_entidade><login>ana</login><senha> Segredo </senha></verificar_senha_entidade>",
     "<verificar_senha_entidade><senha_confere>S</senha_confere></verificar_senha_entidade>"},
    {"Geral", Users, "<verificar_senha_entidade><login>ana</login><senha>outra</senha></verificar_senha_entidade>",
     "<verificar_senha_entidade><senha_confere>N</senha_confere></verificar_senha_entidade>"},
    {"Geral", "INSERT INTO CA_Entidade_Equipamento_Log (ID_Entidade, Data_Hora_Evento, Senha_Entidade) VALUES (2, '{days:-5}', '{digest:VELHA}');",
     "<verificar_historico_senha_entidade><id_entidade>2</id_entidade><senha>velha</senha></verificar_historico_senha_entidade>",
     "<verificar_historico_senha_entidade><senha_utilizada>S</senha_utilizada></verificar_historico_senha_entidade>"},
    {"Geral", "INSERT INTO CA_Entidade_Equipamento_Log (ID_Entidade, Data_Hora_Evento, Senha_Entidade) VALUES (2, '{days:-100}', '{digest:VELHA}');",
     "<verificar_historico_senha_entidade><id_entidade>2</id_entidade><senha>velha</senha></verificar_historico_senha_entidade>",
     "<verificar_historico_senha_entidade><senha_utilizada>N</senha_utilizada></verificar_historico_senha_entidade>"},
    {"Geral", "INSERT INTO CA_Entidade_Equipamento_Log (ID_Entidade, Data_Hora_Evento, Senha_Entidade) VALUES (2, '{days:-3}', '{digest:A}'), "
              "(2, '{days:-2}', '{digest:B}');",
     "<verificar_senha_expirada><id_entidade>2</id_entidade></verificar_senha_expirada>",
     "<verificar_senha_expirada><senha_expirada>N</senha_expirada></verificar_senha_expirada>"},
    {"Geral", "INSERT INTO CA_Entidade_Equipamento_Log (ID_Entidade, Data_Hora_Evento, Senha_Entidade) VALUES (2, '{days:-3}', '{digest:A}'), "
              "(2, '{days:-40}', '{digest:B}');",
     "<verificar_senha_expirada><id_entidade>2</id_entidade></verificar_senha_expirada>",
     "<verificar_senha_expirada><senha_expirada>S</senha_expirada></verificar_senha_expirada>"},
    {"Geral", Users, "<verificar_impressao_digital_entidade><id_entidade>2</id_entidade><senha>dedo</senha></verificar_impressao_digital_entidade>",
     "<verificar_impressao_digital_entidade><validacao_ok>S</validacao_ok></verificar_impressao_digital_entidade>"},
    {"SFI", Users, "<verificar_impressao_digital_entidade><id_entidade>3</id_entidade><senha>dedo</senha></verificar_impressao_digital_entidade>",
     "<verificar_impressao_digital_entidade><validacao_ok>N</validacao_ok></verificar_impressao_digital_entidade>"},

    // ---- Geral: workstations
    {"Geral", "", "<gravar_log_equipamento><id_equipamento>PC-01</id_equipamento><id_entidade>2</id_entidade>"
                  "<descricao_evento>Login</descricao_evento><senha_entidade>abc</senha_entidade></gravar_log_equipamento>",
     "<gravar_log_equipamento><id_log>1</id_log></gravar_log_equipamento>",
     "SELECT ID_Equipamento, ID_Entidade, Descricao_Evento, Senha_Entidade FROM CA_Entidade_Equipamento_Log", "PC-01|2|Login|{digest:ABC}"},
    {"Geral", "", "<gravar_log_equipamento><id_equipamento>PC-01</id_equipamento><id_entidade>x</id_entidade></gravar_log_equipamento>",
     "<gravar_log_equipamento><mensagem_rejeicao>Usuário inválido: \"x\".</mensagem_rejeicao></gravar_log_equipamento>",
     "SELECT COUNT(*) FROM CA_Entidade_Equipamento_Log", "0"},
    {"Geral", "", "<atualizar_dados_equipamento><id_equipamento>PC-01</id_equipamento><hostname>h1</hostname></atualizar_dados_equipamento>",
     "<atualizar_dados_equipamento><id_equipamento>PC-01</id_equipamento></atualizar_dados_equipamento>",
     "SELECT ID_Equipamento, Descricao_Equipamento, Disponivel, Hostname, Processador FROM CA_Equipamento", "PC-01|PC-01|N|h1|"},
    {"Geral", "INSERT INTO CA_Equipamento (ID_Equipamento, Descricao_Equipamento, Disponivel, Hostname) VALUES ('PC-01', 'Balcão', 'S', 'velho');",
     "<atualizar_dados_equipamento><id_equipamento>PC-01</id_equipamento><hostname>h1</hostname></atualizar_dados_equipamento>",
     "<atualizar_dados_equipamento><id_equipamento>PC-01</id_equipamento></atualizar_dados_equipamento>",
     "SELECT ID_Equipamento, Descricao_Equipamento, Disponivel, Hostname FROM CA_Equipamento", "PC-01|Balcão|S|h1"},
    {"Geral", "", "<atualizar_dados_equipamento><id_equipamento> </id_equipamento></atualizar_dados_equipamento>",
     "<atualizar_dados_equipamento><mensagem_rejeicao>Equipamento não informado.</mensagem_rejeicao></atualizar_dados_equipamento>"},

    // ---- Geral: users register
    {"Geral", "INSERT INTO CA_Entidade (ID_Entidade, Login_Entidade) VALUES (2, 'ana'), (3, 'bia');"
              "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) VALUES (1, 2, 5, 'S'), (1, 3, 5, 'N'), "
              "(1, 2, 6, 'N'), (2, 2, 7, 'S');"
              "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 2, 40, 'S');",
     "<copiar_direitos><id_entidade_origem>2</id_entidade_origem><id_entidade_destino>3</id_entidade_destino>"
     "<id_das_empresas_selecionadas>1</id_das_empresas_selecionadas></copiar_direitos>",
     "<copiar_direitos><ok>S</ok></copiar_direitos>",
     "SELECT 'C', ID_Comportamento, Acesso_Permitido FROM CA_Entidade_Comportamento WHERE ID_Entidade = 3 UNION ALL "
     "SELECT 'M', ID_Menu, Acesso_Permitido FROM CA_Modulo_Menu_Entidade WHERE ID_Entidade = 3 ORDER BY 1, 2", "C|40|S;M|5|S;M|6|N"},
    {"Geral", "", "<copiar_direitos><id_entidade_origem>2</id_entidade_origem><id_entidade_destino>3</id_entidade_destino>"
                  "<id_das_empresas_selecionadas></id_das_empresas_selecionadas></copiar_direitos>",
     "<copiar_direitos><mensagem_rejeicao>Nenhuma empresa selecionada!</mensagem_rejeicao></copiar_direitos>"},
    {"Geral", "", "<copiar_direitos><id_entidade_origem>2</id_entidade_origem><id_entidade_destino>3</id_entidade_destino>"
                  "<id_das_empresas_selecionadas>1,x</id_das_empresas_selecionadas></copiar_direitos>",
     "<copiar_direitos><mensagem_rejeicao>Valor inválido em \"id_das_empresas_selecionadas\": \"1,x\".</mensagem_rejeicao></copiar_direitos>"},
    {"Geral", "INSERT INTO CA_Entidade (ID_Entidade, Login_Entidade) VALUES (3, 'bia');",
     "<copiar_direitos><id_entidade_origem>2</id_entidade_origem><id_entidade_destino>3</id_entidade_destino>"
     "<id_das_empresas_selecionadas>1</id_das_empresas_selecionadas></copiar_direitos>",
     "<copiar_direitos><mensagem_rejeicao>Usuário de origem 2 não cadastrado.</mensagem_rejeicao></copiar_direitos>"},
    {"Geral", "INSERT INTO CA_Departamento (ID_Departamento, Descricao_Departamento) VALUES (1, 'Vendas'), (2, 'Compras');"
              "INSERT INTO CA_Tipo_Perfil (ID_Tipo_Perfil, ID_Departamento, Descricao_Tipo_Perfil) VALUES (10, 1, 'Vendedor'), "
              "(11, 2, 'Comprador'), (12, 1, 'Gerente');",
     "<retornar_xml_perfil_entidades/>",
     "<retornar_xml_perfil_entidades><departamento><id_departamento>2</id_departamento><descricao_departamento>Compras</descricao_departamento>"
     "<perfil><id_tipo_perfil>11</id_tipo_perfil><descricao_tipo_perfil>Comprador</descricao_tipo_perfil></perfil></departamento>"
     "<departamento><id_departamento>1</id_departamento><descricao_departamento>Vendas</descricao_departamento>"
     "<perfil><id_tipo_perfil>12</id_tipo_perfil><descricao_tipo_perfil>Gerente</descricao_tipo_perfil></perfil>"
     "<perfil><id_tipo_perfil>10</id_tipo_perfil><descricao_tipo_perfil>Vendedor</descricao_tipo_perfil></perfil></departamento>"
     "</retornar_xml_perfil_entidades>"},
    {"Geral", Users, "<update_ca_entidade_empresa_representante><id_entidade>2</id_entidade><inserir>-1</inserir><id_empresa>1</id_empresa>"
                     "<id_representante>7</id_representante></update_ca_entidade_empresa_representante>",
     "<update_ca_entidade_empresa_representante><ok>S</ok></update_ca_entidade_empresa_representante>",
     "SELECT ID_Empresa, ID_Entidade, ID_Representante FROM CA_Entidade_Empresa_Representante", "1|2|7"},
    {"Geral", "INSERT INTO CA_Entidade_Empresa_Representante (ID_Empresa, ID_Entidade, ID_Representante) VALUES (1, 2, 7), (1, 2, 8);",
     "<update_ca_entidade_empresa_representante><id_entidade>2</id_entidade><inserir>0</inserir><id_empresa>1</id_empresa>"
     "<id_representante>7</id_representante></update_ca_entidade_empresa_representante>",
     "<update_ca_entidade_empresa_representante><ok>S</ok></update_ca_entidade_empresa_representante>",
     "SELECT ID_Representante FROM CA_Entidade_Empresa_Representante", "8"},
    {"Geral", "", "<update_ca_entidade_empresa_representante><id_entidade>2</id_entidade><inserir>1</inserir><id_empresa>1</id_empresa>"
                  "<id_representante>7</id_representante></update_ca_entidade_empresa_representante>",
     "<update_ca_entidade_empresa_representante><mensagem_rejeicao>Valor inválido em \"inserir\": \"1\".</mensagem_rejeicao>"
     "</update_ca_entidade_empresa_representante>"},
    {"Geral", Users, "<update_ca_entidade_empresa_grupo_produto><id_entidade>2</id_entidade><inserir>-1</inserir><id_empresa>1</id_empresa>"
                     "<id_grupo_produto>4</id_grupo_produto></update_ca_entidade_empresa_grupo_produto>",
     "<update_ca_entidade_empresa_grupo_produto><ok>S</ok></update_ca_entidade_empresa_grupo_produto>",
     "SELECT ID_Empresa, ID_Entidade, ID_Grupo_Produto FROM CA_Entidade_Empresa_Grupo_Produto", "1|2|4"},
    {"Geral", "", "<update_ca_entidade_empresa_subgrupo_produto><id_entidade>9</id_entidade><inserir>-1</inserir><id_empresa>1</id_empresa>"
                  "<id_subgrupo_produto>4</id_subgrupo_produto></update_ca_entidade_empresa_subgrupo_produto>",
     "<update_ca_entidade_empresa_subgrupo_produto><mensagem_rejeicao>Usuário 9 não cadastrado.</mensagem_rejeicao>"
     "</update_ca_entidade_empresa_subgrupo_produto>",
     "SELECT COUNT(*) FROM CA_Entidade_Empresa_SubGrupo_Produto", "0"},
    {"Geral", Users, "<update_ca_entidade_empresa_subgrupo_produto><id_entidade>2</id_entidade><inserir>-1</inserir><id_empresa>1</id_empresa>"
                     "<id_subgrupo_produto>4</id_subgrupo_produto></update_ca_entidade_empresa_subgrupo_produto>",
     "<update_ca_entidade_empresa_subgrupo_produto><ok>S</ok></update_ca_entidade_empresa_subgrupo_produto>",
     "SELECT ID_Empresa, ID_Entidade, ID_SubGrupo_Produto FROM CA_Entidade_Empresa_SubGrupo_Produto", "1|2|4"},

    // ---- Geral: e-mail
    {"Geral", "", "<email_sender><toadress_list>ana; bia</toadress_list><subject>Oi</subject><body_text>Corpo</body_text>"
                  "<id_empresa>1</id_empresa><envio_de_email_forcado>-1</envio_de_email_forcado></email_sender>",
     "<email_sender><id_email>1</id_email></email_sender>",
     "SELECT Comando, ID_Empresa, Para, Assunto, Envio_Forcado, Formato_HTML FROM VX_EMail_Saida", "email_sender|1|ana; bia|Oi|S|N"},
    {"Geral", "", "<email_sender><subject>Oi</subject></email_sender>",
     "<email_sender><mensagem_rejeicao>A mensagem não tem destinatário.</mensagem_rejeicao></email_sender>",
     "SELECT COUNT(*) FROM VX_EMail_Saida", "0"},
    {"Geral", "", "<email_sender_externo><to_adress>x@y.com</to_adress><assunto>Nota</assunto><formato_html>S</formato_html>"
                  "<anexo_encriptado>SGVs\r\nbG8=</anexo_encriptado><nome_anexo_encriptado>C:\\tmp\\a.txt</nome_anexo_encriptado>"
                  "<id_entidade>2</id_entidade></email_sender_externo>",
     "<email_sender_externo><id_email>1</id_email></email_sender_externo>",
     "SELECT Para, Assunto, Nome_Anexo, Formato_HTML, ID_Entidade FROM VX_EMail_Saida", "x@y.com|Nota|a.txt|S|2"},
    {"Geral", "", "<email_sender_externo><to_adress>x@y.com</to_adress><anexo_encriptado>não é base64</anexo_encriptado></email_sender_externo>",
     "<email_sender_externo><mensagem_rejeicao>O anexo da mensagem não é um texto Base64 válido.</mensagem_rejeicao></email_sender_externo>",
     "SELECT COUNT(*) FROM VX_EMail_Saida", "0"},

    // ---- Geral: copies to the other branches
    {"Geral", "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, ID_Empresa_Grupo) VALUES (1, 'Aço Sul', 9), (2, 'Aço Norte', 9), (3, 'Avulsa', NULL);"
              "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF, EMail) VALUES (10, 1, 'Cliente A', '123', 'a@x'), "
              "(20, 2, 'Antigo', '123', NULL);",
     "<atualizar_terceiro_nas_outras_filiais><id_terceiro>10</id_terceiro></atualizar_terceiro_nas_outras_filiais>",
     "<atualizar_terceiro_nas_outras_filiais><ok>S</ok></atualizar_terceiro_nas_outras_filiais>",
     "SELECT ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF, EMail FROM PG_Terceiro ORDER BY ID_Terceiro", "10|1|Cliente A|123|a@x;20|2|Cliente A|123|a@x"},
    {"Geral", "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, ID_Empresa_Grupo) VALUES (1, 'Aço Sul', 9), (2, 'Aço Norte', 9), (3, 'Avulsa', NULL);"
              "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF) VALUES (10, 1, 'Cliente A', '123');",
     "<atualizar_terceiro_nas_outras_filiais><id_terceiro>10</id_terceiro></atualizar_terceiro_nas_outras_filiais>",
     "<atualizar_terceiro_nas_outras_filiais><ok>S</ok></atualizar_terceiro_nas_outras_filiais>",
     "SELECT ID_Empresa, Razao_Social, CNPJ_CPF FROM PG_Terceiro ORDER BY ID_Empresa", "1|Cliente A|123;2|Cliente A|123"},
    {"Geral", "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, ID_Empresa_Grupo) VALUES (1, 'Aço Sul', 9), (2, 'Aço Norte', 9), (3, 'Avulsa', NULL);"
              "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social) VALUES (10, 1, 'Cliente A');",
     "<atualizar_terceiro_nas_outras_filiais><id_terceiro>10</id_terceiro></atualizar_terceiro_nas_outras_filiais>",
     "<atualizar_terceiro_nas_outras_filiais><mensagem_rejeicao>Terceiro 10 sem CNPJ/CPF não pode ser copiado para as outras filiais."
     "</mensagem_rejeicao></atualizar_terceiro_nas_outras_filiais>",
     "SELECT COUNT(*) FROM PG_Terceiro", "1"},
    {"Geral", "", "<atualizar_terceiro_nas_outras_filiais><id_terceiro>99</id_terceiro></atualizar_terceiro_nas_outras_filiais>",
     "<atualizar_terceiro_nas_outras_filiais><mensagem_rejeicao>Terceiro 99 não encontrado.</mensagem_rejeicao></atualizar_terceiro_nas_outras_filiais>"},
    {"Geral", "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, ID_Empresa_Grupo) VALUES (1, 'Aço Sul', 9), (2, 'Aço Norte', 9), (3, 'Avulsa', NULL);"
              "INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante, Disponivel) VALUES (10, 1, 'Rep', 'S'), "
              "(20, 3, 'Outro', 'S');",
     "<atualizar_representante_nas_outras_filiais><id_representante>10</id_representante></atualizar_representante_nas_outras_filiais>",
     "<atualizar_representante_nas_outras_filiais><ok>S</ok></atualizar_representante_nas_outras_filiais>",
     "SELECT ID_Empresa, Nome_Razao_Representante, Disponivel, ID_Representante_Origem FROM PG_Representante ORDER BY ID_Empresa",
     "1|Rep|S|~;2|Rep|S|10;3|Outro|S|~"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social) VALUES (10, 1, 'Cliente A');",
     "<atualizar_responsavel_ultima_alteracao_terceiro><id_terceiro>10</id_terceiro><id_resp_ultima_modificacao>5</id_resp_ultima_modificacao>"
     "</atualizar_responsavel_ultima_alteracao_terceiro>",
     "<atualizar_responsavel_ultima_alteracao_terceiro><ok>S</ok></atualizar_responsavel_ultima_alteracao_terceiro>",
     "SELECT ID_Resp_Ultima_Modificacao, COUNT(Data_Ultima_Modificacao) FROM PG_Terceiro GROUP BY ID_Resp_Ultima_Modificacao", "5|1"},
    {"Geral", "", "<atualizar_responsavel_ultima_alteracao_terceiro><id_terceiro>10</id_terceiro></atualizar_responsavel_ultima_alteracao_terceiro>",
     "<atualizar_responsavel_ultima_alteracao_terceiro><mensagem_rejeicao>Valor inválido em \"id_resp_ultima_modificacao\": \"\"."
     "</mensagem_rejeicao></atualizar_responsavel_ultima_alteracao_terceiro>"},

    // ---- Representatives and the links of a third party
    {"Geral", "INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante, Disponivel) VALUES "
              "(3, 1, 'ACME', 'S'), (7, 1, 'Beta', 'S'), (9, 1, 'ACME', 'S'), (12, 1, 'Zeta', 'S'), (13, 1, 'Alfa', 'N'), (14, 2, 'Outra', 'S');",
     "<retornar_representante><id_empresa>1</id_empresa></retornar_representante>",
     "<retornar_representante><representante><id_representante>3</id_representante><nome_razao_representante>ACME</nome_razao_representante>"
     "</representante><representante><id_representante>9</id_representante><nome_razao_representante>ACME</nome_razao_representante>"
     "</representante><representante><id_representante>7</id_representante><nome_razao_representante>Beta</nome_razao_representante>"
     "</representante><representante><id_representante>12</id_representante><nome_razao_representante>Zeta</nome_razao_representante>"
     "</representante></retornar_representante>"},
    {"Geral", "INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante, Disponivel) VALUES "
              "(3, 1, 'ACME', 'S'), (7, 1, 'Beta', 'S'), (12, 1, 'Zeta', 'N'), (13, 2, 'Outra', 'S');",
     "<retornar_representante><id_empresa>1</id_empresa><id_dos_representantes_vinculados_a_entidade_atual>7, 12, 13"
     "</id_dos_representantes_vinculados_a_entidade_atual></retornar_representante>",
     "<retornar_representante><representante><id_representante>7</id_representante><nome_razao_representante>Beta</nome_razao_representante>"
     "</representante></retornar_representante>"},
    {"Geral", "", "<retornar_representante><id_empresa>1</id_empresa><id_dos_representantes_vinculados_a_entidade_atual>7) or (1=1"
                  "</id_dos_representantes_vinculados_a_entidade_atual></retornar_representante>",
     "<retornar_representante><mensagem_rejeicao>Valor inválido em \"id_dos_representantes_vinculados_a_entidade_atual\": \"7) or (1=1\"."
     "</mensagem_rejeicao></retornar_representante>"},
    {"Geral", "", "<retornar_representante><id_empresa>1</id_empresa></retornar_representante>", "<retornar_representante/>"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (10, 1, 'ACME');"
              "INSERT INTO PG_Tipo_Terceiro (ID_Tipo_Terceiro, Descricao_Tipo_Terceiro) VALUES (1, 'Cliente'), (2, 'Fornecedor');"
              "INSERT INTO PG_Terceiro_Tipo (ID_Terceiro, ID_Tipo_Terceiro) VALUES (10, 1);",
     "<inserir_pg_terceiro_tipo><id_terceiro>10</id_terceiro><id_tipo_terceiro>2</id_tipo_terceiro></inserir_pg_terceiro_tipo>",
     "<inserir_pg_terceiro_tipo><ok>S</ok></inserir_pg_terceiro_tipo>",
     "SELECT ID_Terceiro, ID_Tipo_Terceiro FROM PG_Terceiro_Tipo ORDER BY ID_Tipo_Terceiro", "10|1;10|2"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (10, 1, 'ACME');"
              "INSERT INTO PG_Tipo_Terceiro (ID_Tipo_Terceiro, Descricao_Tipo_Terceiro) VALUES (1, 'Cliente');"
              "INSERT INTO PG_Terceiro_Tipo (ID_Terceiro, ID_Tipo_Terceiro) VALUES (10, 1);",
     "<inserir_pg_terceiro_tipo><id_terceiro>10</id_terceiro><id_tipo_terceiro>1</id_tipo_terceiro></inserir_pg_terceiro_tipo>",
     "<inserir_pg_terceiro_tipo><ok>S</ok></inserir_pg_terceiro_tipo>",
     "SELECT ID_Terceiro, ID_Tipo_Terceiro FROM PG_Terceiro_Tipo", "10|1"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (10, 1, 'ACME');",
     "<inserir_pg_terceiro_tipo><id_terceiro>10</id_terceiro><id_tipo_terceiro>5</id_tipo_terceiro></inserir_pg_terceiro_tipo>",
     "<inserir_pg_terceiro_tipo><mensagem_rejeicao>Tipo de terceiro 5 não encontrado.</mensagem_rejeicao></inserir_pg_terceiro_tipo>",
     "SELECT COUNT(*) FROM PG_Terceiro_Tipo", "0"},
    {"Geral", "", "<inserir_pg_terceiro_tipo><id_terceiro>10</id_terceiro><id_tipo_terceiro>1</id_tipo_terceiro></inserir_pg_terceiro_tipo>",
     "<inserir_pg_terceiro_tipo><mensagem_rejeicao>Terceiro 10 não encontrado.</mensagem_rejeicao></inserir_pg_terceiro_tipo>"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (10, 1, 'ACME'), (11, 1, 'Beta');"
              "INSERT INTO PG_Terceiro_Tipo (ID_Terceiro, ID_Tipo_Terceiro) VALUES (10, 1), (10, 2), (11, 1);",
     "<excluir_pg_terceiro_tipo><id_terceiro>10</id_terceiro><id_tipo_terceiro>1</id_tipo_terceiro></excluir_pg_terceiro_tipo>",
     "<excluir_pg_terceiro_tipo><ok>S</ok></excluir_pg_terceiro_tipo>",
     "SELECT ID_Terceiro, ID_Tipo_Terceiro FROM PG_Terceiro_Tipo ORDER BY ID_Terceiro, ID_Tipo_Terceiro", "10|2;11|1"},
    {"Geral", "", "<excluir_pg_terceiro_tipo><id_terceiro>10</id_terceiro><id_tipo_terceiro>x</id_tipo_terceiro></excluir_pg_terceiro_tipo>",
     "<excluir_pg_terceiro_tipo><mensagem_rejeicao>Valor inválido em \"id_tipo_terceiro\": \"x\".</mensagem_rejeicao></excluir_pg_terceiro_tipo>"},
    {"Geral", "", "<excluir_pg_terceiro_tipo><id_terceiro>10</id_terceiro><id_tipo_terceiro>1</id_tipo_terceiro></excluir_pg_terceiro_tipo>",
     "<excluir_pg_terceiro_tipo><mensagem_rejeicao>Terceiro 10 não encontrado.</mensagem_rejeicao></excluir_pg_terceiro_tipo>"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (10, 1, 'ACME');"
              "INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante, Disponivel, MP_Perc_Comissao, "
              "PA_Perc_Comissao) VALUES (7, 1, 'Beta', 'S', 1.5, 2.25);",
     "<update_pg_terceiro_representante><id_empresa>1</id_empresa><id_terceiro>10</id_terceiro><id_representante>7</id_representante>"
     "<inserir>-1</inserir></update_pg_terceiro_representante>",
     "<update_pg_terceiro_representante><ok>S</ok></update_pg_terceiro_representante>",
     "SELECT ID_Terceiro, ID_Representante, MP_Perc_Comissao_Representante, MP_Perc_Comissao_Comprador, PA_Perc_Comissao_Representante, "
     "PA_Perc_Comissao_Comprador FROM PG_Terceiro_Representante", "10|7|1.5|0|2.25|0"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (10, 1, 'ACME');"
              "INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante, Disponivel) VALUES (7, 1, 'Beta', 'S');",
     "<update_pg_terceiro_representante><id_terceiro>10</id_terceiro><id_representante>7</id_representante>"
     "<inserir>-1</inserir></update_pg_terceiro_representante>",
     "<update_pg_terceiro_representante><ok>S</ok></update_pg_terceiro_representante>",
     "SELECT ID_Terceiro, ID_Representante, MP_Perc_Comissao_Representante, PA_Perc_Comissao_Comprador FROM PG_Terceiro_Representante",
     "10|7|0|0"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (10, 1, 'ACME');"
              "INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante, Disponivel) VALUES (7, 1, 'Beta', 'S'), "
              "(8, 1, 'Gama', 'S');"
              "INSERT INTO PG_Terceiro_Representante (ID_Terceiro, ID_Representante, MP_Perc_Comissao_Representante) VALUES (10, 7, 3), (10, 8, 4);",
     "<update_pg_terceiro_representante><id_empresa>1</id_empresa><id_terceiro>10</id_terceiro><id_representante>7</id_representante>"
     "<inserir>0</inserir></update_pg_terceiro_representante>",
     "<update_pg_terceiro_representante><ok>S</ok></update_pg_terceiro_representante>",
     "SELECT ID_Terceiro, ID_Representante FROM PG_Terceiro_Representante", "10|8"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (10, 1, 'ACME');",
     "<update_pg_terceiro_representante><id_empresa>1</id_empresa><id_terceiro>10</id_terceiro><id_representante>7</id_representante>"
     "<inserir>-1</inserir></update_pg_terceiro_representante>",
     "<update_pg_terceiro_representante><mensagem_rejeicao>Representante 7 não encontrado.</mensagem_rejeicao></update_pg_terceiro_representante>",
     "SELECT COUNT(*) FROM PG_Terceiro_Representante", "0"},
    {"Geral", "", "<update_pg_terceiro_representante><id_terceiro>10</id_terceiro><id_representante>7</id_representante>"
                  "<inserir>-1</inserir></update_pg_terceiro_representante>",
     "<update_pg_terceiro_representante><mensagem_rejeicao>Terceiro 10 não encontrado.</mensagem_rejeicao></update_pg_terceiro_representante>"},
    {"Geral", "", "<update_pg_terceiro_representante><id_terceiro>10</id_terceiro><id_representante>7</id_representante>"
                  "<inserir>S</inserir></update_pg_terceiro_representante>",
     "<update_pg_terceiro_representante><mensagem_rejeicao>Valor inválido em \"inserir\": \"S\".</mensagem_rejeicao></update_pg_terceiro_representante>"},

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
    {"SCO", "INSERT INTO CO_Cotacao (ID_Cotacao, ID_Empresa, ID_Resp_Inclusao, Descricao_Geral_Cotacao, ID_Status_Cotacao) VALUES "
            "(1, 1, 2, 'Chapas', 1), (2, 1, 2, 'Fechada', 2), (3, 1, 2, 'Outra', NULL);"
            "INSERT INTO CE_Produto (ID_Produto, Descricao_Produto, Codigo_Unidade) VALUES (5, 'Chapa de aço', 'KG');"
            "INSERT INTO CO_Cotacao_Item (ID_Cotacao, ID_Cotacao_Item, ID_Produto, Descricao_Cotacao_Item, Quantidade_Cotacao_Item, "
            "ID_Status_Cotacao_Item) VALUES (1, 1, 5, NULL, 10.5, NULL), (1, 2, NULL, 'Parafuso', 3, 1), (1, 3, NULL, 'Cancelado', 1, 2);"
            "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, EMail) VALUES (10, 1, 'Forn B', 'b@x '), (11, 1, 'Forn A', NULL);"
            "INSERT INTO CO_Cotacao_Item_Terceiro (ID_Cotacao, ID_Cotacao_Item, ID_Terceiro) VALUES (1, 1, 10), (1, 2, 11), (1, 1, 11);",
     "<retornar_solicitacao_cotacao><id_empresa>1</id_empresa><id_resp_inclusao>2</id_resp_inclusao><id_cotacao>1</id_cotacao>"
     "</retornar_solicitacao_cotacao>",
     "<retornar_solicitacao_cotacao><cotacao><id_cotacao>1</id_cotacao><descricao_geral_cotacao>Chapas</descricao_geral_cotacao>"
     "<item><quantidade_cotacao_item>10,5</quantidade_cotacao_item><id_cotacao_item>1</id_cotacao_item>"
     "<descricao_produto>Chapa de aço</descricao_produto><codigo_unidade>KG</codigo_unidade></item>"
     "<item><quantidade_cotacao_item>3</quantidade_cotacao_item><id_cotacao_item>2</id_cotacao_item>"
     "<descricao_produto>Parafuso</descricao_produto><codigo_unidade></codigo_unidade></item>"
     "<fornecedor><razao_social>Forn A</razao_social><email></email></fornecedor>"
     "<fornecedor><razao_social>Forn B</razao_social><email>b@x</email></fornecedor></cotacao></retornar_solicitacao_cotacao>"},
    {"SCO", "INSERT INTO CO_Cotacao (ID_Cotacao, ID_Empresa, ID_Resp_Inclusao, Descricao_Geral_Cotacao, ID_Status_Cotacao) VALUES "
            "(1, 1, 2, 'Chapas', 1), (2, 1, 2, 'Fechada', 2), (3, 1, 2, 'Outra', NULL);",
     "<retornar_solicitacao_cotacao><id_empresa>1</id_empresa><id_resp_inclusao>2</id_resp_inclusao></retornar_solicitacao_cotacao>",
     "<retornar_solicitacao_cotacao><cotacao><id_cotacao>1</id_cotacao><descricao_geral_cotacao>Chapas</descricao_geral_cotacao></cotacao>"
     "<cotacao><id_cotacao>3</id_cotacao><descricao_geral_cotacao>Outra</descricao_geral_cotacao></cotacao></retornar_solicitacao_cotacao>"},
    {"SCO", "", "<retornar_solicitacao_cotacao><id_empresa>1</id_empresa><id_resp_inclusao>2</id_resp_inclusao><id_cotacao>x</id_cotacao>"
                "</retornar_solicitacao_cotacao>",
     "<retornar_solicitacao_cotacao><mensagem_rejeicao>Valor inválido em \"id_cotacao\": \"x\".</mensagem_rejeicao></retornar_solicitacao_cotacao>"},
    {"SCO", "", "<retornar_solicitacao_cotacao><id_empresa>1</id_empresa><id_resp_inclusao>2</id_resp_inclusao></retornar_solicitacao_cotacao>", ""},

    // ---- Pending-approval polls (user 2, company 1)
    {"SCO", "INSERT INTO CO_Requisicao (ID_Empresa, ID_Resp_Aprovacao_Requisicao, ID_Status_Requisicao) VALUES (1, 2, 2);",
     "<verificar_requisicoes_pendentes><id_empresa>1</id_empresa><id_entidade>2</id_entidade></verificar_requisicoes_pendentes>",
     "<verificar_requisicoes_pendentes><requisicoes_pendentes>S</requisicoes_pendentes></verificar_requisicoes_pendentes>"},
    {"SCO", "", "<verificar_requisicoes_pendentes><id_empresa>x</id_empresa><id_entidade>2</id_entidade></verificar_requisicoes_pendentes>",
     "<verificar_requisicoes_pendentes><mensagem_rejeicao>Valor inválido em \"id_empresa\": \"x\".</mensagem_rejeicao></verificar_requisicoes_pendentes>"},
    {"SCO", "INSERT INTO CO_Cotacao (ID_Empresa, ID_Resp_Aprovacao_Cotacao, ID_Status_Cotacao) VALUES (1, 2, 2);",
     "<verificar_cotacoes_pendentes><id_empresa>1</id_empresa><id_entidade>2</id_entidade></verificar_cotacoes_pendentes>",
     "<verificar_cotacoes_pendentes><cotacoes_pendentes>S</cotacoes_pendentes></verificar_cotacoes_pendentes>"},
    {"SCO", "INSERT INTO CO_Pedido (ID_Empresa, ID_Responsavel_Aquisicao, ID_Status_Pedido_Compra) VALUES (1, 2, 1);",
     "<verificar_pedidos_compra_pendentes><id_empresa>1</id_empresa><id_entidade>2</id_entidade></verificar_pedidos_compra_pendentes>",
     "<verificar_pedidos_compra_pendentes><pedidos_compra_pendentes>N</pedidos_compra_pendentes></verificar_pedidos_compra_pendentes>"},
    {"SCO", "INSERT INTO CO_Contrato (ID_Empresa, ID_Resp_Aprovacao_Contrato, ID_Status_Contrato) VALUES (1, 2, 2);",
     "<verificar_contratos_pendentes><id_empresa>1</id_empresa><id_entidade>2</id_entidade></verificar_contratos_pendentes>",
     "<verificar_contratos_pendentes><contratos_pendentes>S</contratos_pendentes></verificar_contratos_pendentes>"},
    {"SVD", "INSERT INTO VD_Pedido (ID_Empresa, ID_Status_Pedido_Venda) VALUES (4, 3);"
            "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 2, 163, 'S');",
     "<verificar_pedidos_venda_pendentes><id_entidade>2</id_entidade></verificar_pedidos_venda_pendentes>",
     "<verificar_pedidos_venda_pendentes><pedidos_venda_pendentes>S</pedidos_venda_pendentes></verificar_pedidos_venda_pendentes>"},
    {"SVD", "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, Perc_Comissao_Comprador_PV) VALUES (527, 1, 0.5);",
     "<alterar_percentual_comissao_comprador_vd_pedido><id_pedido_venda>527</id_pedido_venda><percentual_comissao_venda>1,25"
     "</percentual_comissao_venda></alterar_percentual_comissao_comprador_vd_pedido>",
     "", "SELECT ID_Pedido_Venda, Perc_Comissao_Comprador_PV FROM VD_Pedido", "527|1.25"},
    {"SVD", "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, Perc_Comissao_Comprador_PV) VALUES (527, 1, 0.5);",
     "<alterar_percentual_comissao_comprador_vd_pedido><id_pedido_venda>527</id_pedido_venda><percentual_comissao_venda>100,5"
     "</percentual_comissao_venda></alterar_percentual_comissao_comprador_vd_pedido>",
     "<alterar_percentual_comissao_comprador_vd_pedido><mensagem_rejeicao>O Percentual de Comissão do Comprador deve estar entre 0 e "
     "100!</mensagem_rejeicao></alterar_percentual_comissao_comprador_vd_pedido>",
     "SELECT ID_Pedido_Venda, Perc_Comissao_Comprador_PV FROM VD_Pedido", "527|0.5"},
    {"SVD", "",
     "<alterar_percentual_comissao_comprador_vd_pedido><id_pedido_venda>528</id_pedido_venda><percentual_comissao_venda>1"
     "</percentual_comissao_venda></alterar_percentual_comissao_comprador_vd_pedido>",
     "<alterar_percentual_comissao_comprador_vd_pedido><mensagem_rejeicao>Pedido de Venda 528 não encontrado nesta empresa.</mensagem_rejeicao>"
     "</alterar_percentual_comissao_comprador_vd_pedido>"},
    {"SVD", "",
     "<alterar_percentual_comissao_comprador_vd_pedido><id_pedido_venda>527</id_pedido_venda><percentual_comissao_venda>x"
     "</percentual_comissao_venda></alterar_percentual_comissao_comprador_vd_pedido>",
     "<alterar_percentual_comissao_comprador_vd_pedido><mensagem_rejeicao>Valor inválido em \"percentual_comissao_venda\": \"x\"."
     "</mensagem_rejeicao></alterar_percentual_comissao_comprador_vd_pedido>"},
    // The header editing's commands: the technical sheet of a customer in the company, the
    // change record of an approved order (held, nothing written by itself), the transfer rates
    // without a billing company, the expedition of an existing order.
    {"SVD", "INSERT INTO VD_Ficha_Tecnica_Cliente (ID_Empresa, ID_Terceiro) VALUES (1, 3);",
     "<verificar_existencia_ft_cliente><id_terceiro>3</id_terceiro><id_empresa>1</id_empresa></verificar_existencia_ft_cliente>",
     "<verificar_existencia_ft_cliente><existe_ficha_tecnica>S</existe_ficha_tecnica></verificar_existencia_ft_cliente>"},
    {"SVD", "INSERT INTO VD_Ficha_Tecnica_Cliente (ID_Empresa, ID_Terceiro) VALUES (2, 3);",
     "<verificar_existencia_ft_cliente><id_terceiro>3</id_terceiro><id_empresa>1</id_empresa></verificar_existencia_ft_cliente>",
     "<verificar_existencia_ft_cliente><existe_ficha_tecnica>N</existe_ficha_tecnica></verificar_existencia_ft_cliente>"},
    {"SVD", "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Status_Pedido_Venda) VALUES (527, 1, 9);",
     "<gravar_alteracao_pedido_venda><id_pedido_venda>527</id_pedido_venda><id_resp_alteracao_pv>2</id_resp_alteracao_pv>"
     "<data_alteracao_pv>01/06/2024 10:00:00</data_alteracao_pv><motivo_alteracao_pv>Prazo</motivo_alteracao_pv>"
     "<sera_necessario_refazer_aprovacao_do_nivel_gerencia>-1</sera_necessario_refazer_aprovacao_do_nivel_gerencia>"
     "</gravar_alteracao_pedido_venda>",
     "", "SELECT ID_Status_Pedido_Venda, Motivo_Alteracao_PV FROM VD_Pedido", "9|~"},
    {"SVD", "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Status_Pedido_Venda) VALUES (527, 1, 9);",
     "<gravar_alteracao_pedido_venda><id_pedido_venda>527</id_pedido_venda><id_resp_alteracao_pv>2</id_resp_alteracao_pv>"
     "<motivo_alteracao_pv>  </motivo_alteracao_pv></gravar_alteracao_pedido_venda>",
     "<gravar_alteracao_pedido_venda><mensagem_rejeicao>É obrigatório informar um motivo para a Alteração de um PV Aprovado!"
     "</mensagem_rejeicao></gravar_alteracao_pedido_venda>"},
    {"SVD", "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Status_Pedido_Venda) VALUES (527, 1, 1);",
     "<gravar_alteracao_pedido_venda><id_pedido_venda>527</id_pedido_venda><id_resp_alteracao_pv>2</id_resp_alteracao_pv>"
     "<motivo_alteracao_pv>Prazo</motivo_alteracao_pv></gravar_alteracao_pedido_venda>",
     "<gravar_alteracao_pedido_venda><mensagem_rejeicao>Somente a alteração de um Pedido de Venda Aprovado tem seu motivo registrado."
     "</mensagem_rejeicao></gravar_alteracao_pedido_venda>"},
    {"SVD", "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro) VALUES (527, 1, 3);"
            "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Status_Pedido_Item, Aliquota_ICMS_Item_PV) VALUES "
            "(527, 1, 1, 18);",
     "<alterar_aliquotas_transferencia><id_pedido_venda>527</id_pedido_venda></alterar_aliquotas_transferencia>", "",
     "SELECT ID_Pedido_Venda_Item, Aliquota_ICMS_Item_PV FROM VD_Pedido_Item", "1|18"},
    {"SVD", "",
     "<alterar_aliquotas_transferencia><id_pedido_venda>529</id_pedido_venda></alterar_aliquotas_transferencia>",
     "<alterar_aliquotas_transferencia><mensagem_rejeicao>Pedido de Venda 529 não encontrado nesta empresa.</mensagem_rejeicao>"
     "</alterar_aliquotas_transferencia>"},
    {"SPR", "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa) VALUES (527, 1);",
     "<atualizar_expedicao><id_empresa>1</id_empresa><id_pedido_venda>527</id_pedido_venda></atualizar_expedicao>", ""},
    {"SPR", "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa) VALUES (527, 2);",
     "<atualizar_expedicao><id_empresa>1</id_empresa><id_pedido_venda>527</id_pedido_venda></atualizar_expedicao>",
     "<atualizar_expedicao><mensagem_rejeicao>Pedido de Venda 527 não encontrado.</mensagem_rejeicao></atualizar_expedicao>"},
    // Order 527 of company 1: item 1 pending below its quotation's price, item 2 served below
    // it, item 3 pending above it; order 528 of company 2 alike.
    {"SVD", "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa) VALUES (527, 1), (528, 2);"
            "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Status_Pedido_Item, Valor_Unitario_Item_PV) VALUES "
            "(527, 1, 1, 9.5), (527, 2, 3, 9.5), (527, 3, 1, 12), (528, 1, 1, 9.5);"
            "INSERT INTO VD_Cotacao (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Valor_Unitario_Item_CT) VALUES "
            "(1, 527, 1, 10), (1, 527, 2, 10), (1, 527, 3, 10), (1, 528, 1, 10);",
     "<verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada><id_empresa>1</id_empresa><id_pedido_venda>527"
     "</id_pedido_venda></verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada>",
     "<verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada><existem_itens>S</existem_itens>"
     "</verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada>"},
    {"SVD", "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa) VALUES (527, 1), (528, 2);"
            "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Status_Pedido_Item, Valor_Unitario_Item_PV) VALUES "
            "(527, 2, 3, 9.5), (527, 3, 1, 12), (528, 1, 1, 9.5);"
            "INSERT INTO VD_Cotacao (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Valor_Unitario_Item_CT) VALUES "
            "(1, 527, 2, 10), (1, 527, 3, 10), (1, 528, 1, 10);",
     "<verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada><id_empresa>1</id_empresa><id_pedido_venda>528"
     "</id_pedido_venda></verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada>",
     "<verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada><existem_itens>N</existem_itens>"
     "</verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada>"},
    {"SVD", "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa) VALUES (527, 1);"
            "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Status_Pedido_Item, Valor_Unitario_Item_PV) VALUES "
            "(527, 2, 3, 9.5), (527, 3, 1, 12);"
            "INSERT INTO VD_Cotacao (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Valor_Unitario_Item_CT) VALUES "
            "(1, 527, 2, 10), (1, 527, 3, 10);",
     "<verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada><id_empresa>1</id_empresa><id_pedido_venda>527"
     "</id_pedido_venda></verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada>",
     "<verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada><existem_itens>N</existem_itens>"
     "</verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada>"},
    {"SVD", "",
     "<verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada><id_empresa>1</id_empresa><id_pedido_venda>5x"
     "</id_pedido_venda></verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada>",
     "<verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada><mensagem_rejeicao>Valor inválido em \"id_pedido_venda\": "
     "\"5x\".</mensagem_rejeicao></verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada>"},
    {"SVD", "INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, ID_Status_FT_ClienteProduto, "
            "ID_Resp_Aprovacao_Diretoria_FT) VALUES (1, 1, 1, 'X', 3, 2);",
     "<verificar_ficha_tecnica_produto_pendente><id_empresa>1</id_empresa><id_entidade>2</id_entidade></verificar_ficha_tecnica_produto_pendente>",
     "<verificar_ficha_tecnica_produto_pendente><fichas_tecnicas_pendentes>S</fichas_tecnicas_pendentes></verificar_ficha_tecnica_produto_pendente>"},
    {"SVD", "INSERT INTO VD_Contato (ID_Empresa, ID_Resp_Inclusao, ID_Status_Contato, Data_Para_Futuro_Retorno) VALUES (1, 2, 3, '{days:-1}'), "
            "(1, 2, 3, '{days:2}');",
     "<verificar_contatos_retorno_futuro><id_entidade>2</id_entidade><id_empresa>1</id_empresa></verificar_contatos_retorno_futuro>",
     "<verificar_contatos_retorno_futuro><contatos_para_retornar_hoje>S</contatos_para_retornar_hoje></verificar_contatos_retorno_futuro>"},
    {"SVD", "INSERT INTO VD_Contato (ID_Empresa, ID_Resp_Inclusao, ID_Status_Contato, Data_Para_Futuro_Retorno) VALUES (1, 2, 3, '{days:2}');",
     "<verificar_contatos_retorno_futuro><id_entidade>2</id_entidade><id_empresa>1</id_empresa></verificar_contatos_retorno_futuro>",
     "<verificar_contatos_retorno_futuro><contatos_para_retornar_hoje>N</contatos_para_retornar_hoje></verificar_contatos_retorno_futuro>"},
    {"SFA", "INSERT INTO FA_Solicitacao_NF (ID_Empresa, ID_Status_Solicitacao_NF, ID_Resp_Aprov_SolNF) VALUES (1, 3, 2);",
     "<verificar_solicitacoes_nf_pendentes><id_empresa>1</id_empresa><id_entidade>2</id_entidade></verificar_solicitacoes_nf_pendentes>",
     "<verificar_solicitacoes_nf_pendentes><solicitacoes_nf_pendentes>S</solicitacoes_nf_pendentes></verificar_solicitacoes_nf_pendentes>"},
    {"SFA", "INSERT INTO FA_Nota_Fiscal_Carta_Correcao (ID_Serie, ID_Nota_Fiscal, ID_Carta_Correcao, ID_Resp_Aprovacao, ID_Status_Carta_Correcao) "
            "VALUES (1, 1, 1, 2, 1), (1, 1, 2, 2, 1), (1, 1, 3, 2, 2);",
     "<verifica_carta_de_correcao_pendente><id_entidade>2</id_entidade><id_status_carta_correcao>1</id_status_carta_correcao>"
     "</verifica_carta_de_correcao_pendente>",
     "<verifica_carta_de_correcao_pendente><resultado_pesquisa>2</resultado_pesquisa></verifica_carta_de_correcao_pendente>"},
    {"SFI", "INSERT INTO FI_Solicitacao_Verba (ID_Empresa, ID_Resp_Assinatura, ID_Status_Solicitacao_Verba) VALUES (1, 2, 4), (1, 2, 4), (2, 2, 4);",
     "<verifica_solicitacao_verba_pendente><id_empresa>1</id_empresa><id_entidade>2</id_entidade>"
     "<id_status_solicitacao_verba>4</id_status_solicitacao_verba></verifica_solicitacao_verba_pendente>",
     "<verifica_solicitacao_verba_pendente><resultado_pesquisa>2</resultado_pesquisa></verifica_solicitacao_verba_pendente>"},
    {"SCE", "INSERT INTO CE_Solicitacao_Movto_Estoque (ID_Empresa, ID_Resp_Aprovacao, ID_Status_Solic_Movto_Estoque) VALUES (2, 2, 2);",
     "<verificar_solicitacoes_movto_estoque_pendentes><id_empresa>1</id_empresa><id_entidade>2</id_entidade>"
     "</verificar_solicitacoes_movto_estoque_pendentes>",
     "<verificar_solicitacoes_movto_estoque_pendentes><solicitacoes_pendentes>N</solicitacoes_pendentes></verificar_solicitacoes_movto_estoque_pendentes>"},
    {"SPT", "INSERT INTO PT_Entrada_Saida (ID_Empresa, ID_Status_PT_Entrada_Saida) VALUES (1, 3);"
            "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 2, 84, 'S');",
     "<verificar_pt_entrada_saida_pendentes><id_empresa>1</id_empresa><id_entidade>2</id_entidade></verificar_pt_entrada_saida_pendentes>",
     "<verificar_pt_entrada_saida_pendentes><pt_entrada_saida_pendentes>S</pt_entrada_saida_pendentes></verificar_pt_entrada_saida_pendentes>"},
    {"Geral", "INSERT INTO PG_Terceiro_Credito (ID_Status_Terceiro_Credito, ID_Resp_Aprov_Gerencia) VALUES (3, 2);",
     "<verificar_analises_de_credito_pendentes><id_entidade>2</id_entidade></verificar_analises_de_credito_pendentes>",
     "<verificar_analises_de_credito_pendentes><analises_de_credito_pendentes>S</analises_de_credito_pendentes>"
     "</verificar_analises_de_credito_pendentes>"},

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

    // ---- Generic selects, on every module
    {"Geral", "INSERT INTO CA_Departamento (ID_Departamento, Descricao_Departamento) VALUES (1, 'Vendas & Cia');",
     "<select_generico><sentenca_sql>Select ID_Departamento, Descricao_Departamento From CA_Departamento</sentenca_sql></select_generico>",
     "<select_generico><item><id_departamento>1</id_departamento><descricao_departamento>Vendas &amp; Cia</descricao_departamento></item>"
     "</select_generico>"},
    {"Geral", "", "<select_generico><sentenca_sql>Select * From CA_Departamento</sentenca_sql></select_generico>", ""},
    {"SCE", "", "<select_generico_sce><sentenca_sql>Select Count(*) From CA_Departamento</sentenca_sql></select_generico_sce>",
     "<select_generico_sce><item><coluna1>0</coluna1></item></select_generico_sce>"},
    {"SCO", "", "<select_generico_sco><sentenca_sql>Select 1 as Um</sentenca_sql></select_generico_sco>",
     "<select_generico_sco><item><um>1</um></item></select_generico_sco>"},
    {"SCQ", "", "<select_generico_scq><sentenca_sql>Select 1 as Um</sentenca_sql></select_generico_scq>",
     "<select_generico_scq><item><um>1</um></item></select_generico_scq>"},
    {"SCT", "", "<select_generico_sct><sentenca_sql>Select 1 as Um</sentenca_sql></select_generico_sct>",
     "<select_generico_sct><item><um>1</um></item></select_generico_sct>"},
    {"SFA", "", "<select_generico_sfa><sentenca_sql>Select 1 as Um</sentenca_sql></select_generico_sfa>",
     "<select_generico_sfa><item><um>1</um></item></select_generico_sfa>"},
    {"SFI", "", "<select_generico_sfi><sentenca_sql>Select 1 as Um</sentenca_sql></select_generico_sfi>",
     "<select_generico_sfi><item><um>1</um></item></select_generico_sfi>"},
    {"SLF", "", "<select_generico_slf><sentenca_sql>Select 1 as Um</sentenca_sql></select_generico_slf>",
     "<select_generico_slf><item><um>1</um></item></select_generico_slf>"},
    {"SPR", "", "<select_generico_spr><sentenca_sql>Select 1 as Um</sentenca_sql></select_generico_spr>",
     "<select_generico_spr><item><um>1</um></item></select_generico_spr>"},
    {"SPT", "", "<select_generico_spt><sentenca_sql>Select 1 as Um</sentenca_sql></select_generico_spt>",
     "<select_generico_spt><item><um>1</um></item></select_generico_spt>"},
    {"SVD", "", "<select_generico_svd><sentenca_sql>Select 1 as Um</sentenca_sql></select_generico_svd>",
     "<select_generico_svd><item><um>1</um></item></select_generico_svd>"},
    // ---- Geral / SFI: the general registers' pickers
    {"Geral", Hierarchy, "<retornar_arvore_entidades><id_entidade>1</id_entidade><id_grupo_entidade>3</id_grupo_entidade></retornar_arvore_entidades>",
     "<retornar_arvore_entidades><nivel><descricao>Diretoria</descricao><item><id_entidade>7</id_entidade><nome_entidade>Fábio</nome_entidade></item></nivel>"
     "<nivel><descricao>Gerência</descricao><item><id_entidade>2</id_entidade><nome_entidade>Ana</nome_entidade></item></nivel>"
     "<nivel><descricao>Operação</descricao><item><id_entidade>3</id_entidade><nome_entidade>Bia</nome_entidade></item>"
     "<item><id_entidade>4</id_entidade><nome_entidade>Caio</nome_entidade></item></nivel></retornar_arvore_entidades>"},
    {"Geral", Hierarchy, "<retornar_arvore_entidades><id_entidade>2</id_entidade><id_grupo_entidade>2</id_grupo_entidade></retornar_arvore_entidades>",
     "<retornar_arvore_entidades><nivel><descricao>Diretoria</descricao><item><id_entidade>7</id_entidade><nome_entidade>Fábio</nome_entidade></item>"
     "<item><id_entidade>1</id_entidade><nome_entidade>Zeca</nome_entidade></item></nivel>"
     "<nivel><descricao>Gerência</descricao></nivel></retornar_arvore_entidades>"},
    {"Geral", Hierarchy, "<retornar_arvore_entidades><id_entidade>1</id_entidade><id_grupo_entidade>0</id_grupo_entidade></retornar_arvore_entidades>", ""},
    {"Geral", "", "<retornar_arvore_entidades><id_entidade>1</id_entidade></retornar_arvore_entidades>",
     "<retornar_arvore_entidades><mensagem_rejeicao>Valor inválido em \"id_grupo_entidade\": \"\".</mensagem_rejeicao></retornar_arvore_entidades>"},
    {"Geral", CostCentres, "<retornar_centro_custo><id_empresa>1</id_empresa></retornar_centro_custo>",
     "<retornar_centro_custo><grupo_centro_custo><id_centro_custo_grupo>3</id_centro_custo_grupo><descr_centro_custo_grupo>ADM</descr_centro_custo_grupo>"
     "</grupo_centro_custo><grupo_centro_custo><id_centro_custo_grupo>12</id_centro_custo_grupo><descr_centro_custo_grupo>PRODUCAO</descr_centro_custo_grupo>"
     "<centro_custo><id_centro_custo>345</id_centro_custo><descricao_cc>CORTE</descricao_cc></centro_custo>"
     "<centro_custo><id_centro_custo>1000001</id_centro_custo><descricao_cc>DOBRA</descricao_cc></centro_custo>"
     "</grupo_centro_custo></retornar_centro_custo>"},
    {"Geral", CostCentres, "<retornar_centro_custo><id_empresa>5</id_empresa></retornar_centro_custo>", ""},
    {"Geral", "INSERT INTO PG_Despesa (ID_Despesa, ID_Empresa, Descricao_Despesa) VALUES (1, 1, 'Fretes'), (2, 1, 'Aluguel'), (3, 2, 'Energia');",
     "<retornar_despesas><id_empresa>1</id_empresa></retornar_despesas>",
     "<retornar_despesas><despesa><id_despesa>2</id_despesa><descricao_despesa>Aluguel</descricao_despesa></despesa>"
     "<despesa><id_despesa>1</id_despesa><descricao_despesa>Fretes</descricao_despesa></despesa></retornar_despesas>"},
    {"Geral", "", "<retornar_despesas><id_empresa>1</id_empresa></retornar_despesas>", ""},
    {"SFI", "INSERT INTO FI_Banco (Numero_Registro_Banco, Nome_Fantasia_Banco, Disponivel) VALUES (341, 'Itaú', 'S'), "
            "(1, 'Banco do Brasil', 'S'), (33, 'Santander', 'N');",
     "<retornar_bancos/>",
     "<retornar_bancos><banco><numero_registro_banco>1</numero_registro_banco><nome_fantasia_banco>Banco do Brasil</nome_fantasia_banco></banco>"
     "<banco><numero_registro_banco>341</numero_registro_banco><nome_fantasia_banco>Itaú</nome_fantasia_banco></banco></retornar_bancos>"},
    {"SFI", "", "<retornar_bancos/>", ""},
    // ---- SCE: stock balances
    {"SCE", SaldosEstoque,
     SALDOS_PEDIDO("<id_entidade>1</id_entidade><saldo_atual_maior_que>0,001</saldo_atual_maior_que>"
                   "<saldo_atual_menor_que>9999,999</saldo_atual_menor_que><serie_lote>A</serie_lote><id_lote>123</id_lote>"),
     "<retornar_saldos_em_estoque><almoxarifado><id_almoxarifado>1</id_almoxarifado><nome_almoxarifado>Matéria-Prima"
     "</nome_almoxarifado><unidade_almoxarifado>TON</unidade_almoxarifado><saldo_almoxarifado>5,5</saldo_almoxarifad"
     "o><qtde_reservada_almoxarifado>1,5</qtde_reservada_almoxarifado><terceiro><id_terceiro>10</id_terceiro><razao_"
     "social_terceiro>Vandrelux Matriz</razao_social_terceiro><saldo_terceiro>5,5</saldo_terceiro><qtde_reservada_te"
     "rceiro>1,5</qtde_reservada_terceiro><produto><id_produto>100</id_produto><descricao_produto>BOBINA 2,00 x 1200"
     "</descricao_produto><unidade_produto>TON</unidade_produto><saldo_produto>5,5</saldo_produto><qtde_reservada_pr"
     "oduto>1,5</qtde_reservada_produto><lote><serie_lote>A</serie_lote><id_lote>123</id_lote><saldo_lote>5,5</saldo"
     "_lote><qtde_reservada_lote>1,5</qtde_reservada_lote><id_qualid_material>4</id_qualid_material><dias_no_estoque"
     ">10</dias_no_estoque><descricao_lote>A000123 BOBINA</descricao_lote><material_de_terceiro>N</material_de_terce"
     "iro><fornecedor>Usi</fornecedor><inspecao_pendente>1</inspecao_pendente><comprimento><lote_comprimento>3000</l"
     "ote_comprimento><unidade_comprimento>TON</unidade_comprimento><saldo_comprimento>5,5</saldo_comprimento></comp"
     "rimento></lote></produto></terceiro></almoxarifado><almoxarifado><id_almoxarifado>3</id_almoxarifado><nome_alm"
     "oxarifado>Estoque</nome_almoxarifado><unidade_almoxarifado>TON</unidade_almoxarifado><saldo_almoxarifado>2</sa"
     "ldo_almoxarifado><qtde_reservada_almoxarifado>0</qtde_reservada_almoxarifado><terceiro><id_terceiro>10</id_ter"
     "ceiro><razao_social_terceiro>Vandrelux Matriz</razao_social_terceiro><saldo_terceiro>2</saldo_terceiro><qtde_r"
     "eservada_terceiro>0</qtde_reservada_terceiro><produto><id_produto>100</id_produto><descricao_produto>BOBINA 2,"
     "00 x 1200</descricao_produto><unidade_produto>TON</unidade_produto><saldo_produto>2</saldo_produto><qtde_reser"
     "vada_produto>0</qtde_reservada_produto><lote><serie_lote>A</serie_lote><id_lote>123</id_lote><saldo_lote>2</sa"
     "ldo_lote><qtde_reservada_lote>0</qtde_reservada_lote><id_qualid_material>4</id_qualid_material><dias_no_estoqu"
     "e>10</dias_no_estoque><descricao_lote>A000123 BOBINA</descricao_lote><material_de_terceiro>N</material_de_terc"
     "eiro><fornecedor>Usi</fornecedor><inspecao_pendente>1</inspecao_pendente></lote></produto></terceiro></almoxar"
     "ifado></retornar_saldos_em_estoque>"},
    {"SCE", SaldosEstoque,
     SALDOS_PEDIDO("<filtrar_todas_empresas>0</filtrar_todas_empresas><id_entidade>1</id_entidade>"
                   "<id_grupo_produto_filtrado>1</id_grupo_produto_filtrado><saldo_atual_maior_que>0,001</saldo_atual_maior_que><saldo_atual_menor_que>999999,999</saldo_atual_menor_que><tipo_de_processo>0</tipo_de_processo>"
                   "<id_lista_almoxarifados>1, 3</id_lista_almoxarifados><id_grupo_produto>1</id_grupo_produto>"
                   "<somente_materiais_sem_reserva>0</somente_materiais_sem_reserva>"),
     "<retornar_saldos_em_estoque><almoxarifado><id_almoxarifado>1</id_almoxarifado><nome_almoxarifado>Matéria-Prima"
     "</nome_almoxarifado><unidade_almoxarifado></unidade_almoxarifado><saldo_almoxarifado>5,501</saldo_almoxarifado"
     "><qtde_reservada_almoxarifado>1,5</qtde_reservada_almoxarifado><terceiro><id_terceiro>10</id_terceiro><razao_s"
     "ocial_terceiro>Vandrelux Matriz</razao_social_terceiro><saldo_terceiro>5,5</saldo_terceiro><qtde_reservada_ter"
     "ceiro>1,5</qtde_reservada_terceiro><produto><id_produto>100</id_produto><descricao_produto>BOBINA 2,00 x 1200<"
     "/descricao_produto><unidade_produto>TON</unidade_produto><saldo_produto>5,5</saldo_produto><qtde_reservada_pro"
     "duto>1,5</qtde_reservada_produto><lote><serie_lote>A</serie_lote><id_lote>123</id_lote><saldo_lote>5,5</saldo_"
     "lote><qtde_reservada_lote>1,5</qtde_reservada_lote><id_qualid_material>4</id_qualid_material><dias_no_estoque>"
     "10</dias_no_estoque><descricao_lote>A000123 BOBINA</descricao_lote><material_de_terceiro>N</material_de_tercei"
     "ro><fornecedor>Usi</fornecedor><inspecao_pendente>1</inspecao_pendente><comprimento><lote_comprimento>3000</lo"
     "te_comprimento><unidade_comprimento>TON</unidade_comprimento><saldo_comprimento>5,5</saldo_comprimento></compr"
     "imento></lote></produto></terceiro><terceiro><id_terceiro>12</id_terceiro><razao_social_terceiro>Cliente Ltda<"
     "/razao_social_terceiro><saldo_terceiro>0,001</saldo_terceiro><qtde_reservada_terceiro>0</qtde_reservada_tercei"
     "ro><produto><id_produto>101</id_produto><descricao_produto>CHAPA 3,00 x 1000</descricao_produto><unidade_produ"
     "to>PC</unidade_produto><saldo_produto>0,001</saldo_produto><qtde_reservada_produto>0</qtde_reservada_produto><"
     "lote><serie_lote>A</serie_lote><id_lote>124</id_lote><saldo_lote>0,001</saldo_lote><qtde_reservada_lote>0</qtd"
     "e_reservada_lote><id_qualid_material>4</id_qualid_material><dias_no_estoque>0</dias_no_estoque><descricao_lote"
     ">A000124 CHAPA</descricao_lote><material_de_terceiro>S</material_de_terceiro><fornecedor></fornecedor></lote><"
     "/produto></terceiro></almoxarifado><almoxarifado><id_almoxarifado>3</id_almoxarifado><nome_almoxarifado>Estoqu"
     "e</nome_almoxarifado><unidade_almoxarifado>TON</unidade_almoxarifado><saldo_almoxarifado>3</saldo_almoxarifado"
     "><qtde_reservada_almoxarifado>1</qtde_reservada_almoxarifado><terceiro><id_terceiro>10</id_terceiro><razao_soc"
     "ial_terceiro>Vandrelux Matriz</razao_social_terceiro><saldo_terceiro>3</saldo_terceiro><qtde_reservada_terceir"
     "o>1</qtde_reservada_terceiro><produto><id_produto>100</id_produto><descricao_produto>BOBINA 2,00 x 1200</descr"
     "icao_produto><unidade_produto>TON</unidade_produto><saldo_produto>3</saldo_produto><qtde_reservada_produto>1</"
     "qtde_reservada_produto><lote><serie_lote>A</serie_lote><id_lote>123</id_lote><saldo_lote>2</saldo_lote><qtde_r"
     "eservada_lote>0</qtde_reservada_lote><id_qualid_material>4</id_qualid_material><dias_no_estoque>10</dias_no_es"
     "toque><descricao_lote>A000123 BOBINA</descricao_lote><material_de_terceiro>N</material_de_terceiro><fornecedor"
     ">Usi</fornecedor><inspecao_pendente>1</inspecao_pendente></lote><lote><serie_lote>A</serie_lote><id_lote>125</"
     "id_lote><saldo_lote>1</saldo_lote><qtde_reservada_lote>1</qtde_reservada_lote><id_qualid_material>4</id_qualid"
     "_material><dias_no_estoque>0</dias_no_estoque><descricao_lote>A000125 BOBINA</descricao_lote><material_de_terc"
     "eiro>N</material_de_terceiro><fornecedor>Usi</fornecedor></lote></produto></terceiro></almoxarifado></retornar"
     "_saldos_em_estoque>"},
    {"SCE", SaldosEstoque,
     SALDOS_PEDIDO("<filtrar_todas_empresas>0</filtrar_todas_empresas><saldo_atual_maior_que>0,001</saldo_atual_maior_que><saldo_atual_menor_que>999999,999</saldo_atual_menor_que><id_lista_almoxarifados>3</id_lista_almoxarifados>"
                   "<somente_materiais_sem_reserva>-1</somente_materiais_sem_reserva>"),
     "<retornar_saldos_em_estoque><almoxarifado><id_almoxarifado>3</id_almoxarifado><nome_almoxarifado>Estoque</nome"
     "_almoxarifado><unidade_almoxarifado>TON</unidade_almoxarifado><saldo_almoxarifado>2</saldo_almoxarifado><qtde_"
     "reservada_almoxarifado>0</qtde_reservada_almoxarifado><terceiro><id_terceiro>10</id_terceiro><razao_social_ter"
     "ceiro>Vandrelux Matriz</razao_social_terceiro><saldo_terceiro>2</saldo_terceiro><qtde_reservada_terceiro>0</qt"
     "de_reservada_terceiro><produto><id_produto>100</id_produto><descricao_produto>BOBINA 2,00 x 1200</descricao_pr"
     "oduto><unidade_produto>TON</unidade_produto><saldo_produto>2</saldo_produto><qtde_reservada_produto>0</qtde_re"
     "servada_produto><lote><serie_lote>A</serie_lote><id_lote>123</id_lote><saldo_lote>2</saldo_lote><qtde_reservad"
     "a_lote>0</qtde_reservada_lote><id_qualid_material>4</id_qualid_material><dias_no_estoque>10</dias_no_estoque><"
     "descricao_lote>A000123 BOBINA</descricao_lote><material_de_terceiro>N</material_de_terceiro><fornecedor>Usi</f"
     "ornecedor><inspecao_pendente>1</inspecao_pendente></lote></produto></terceiro></almoxarifado></retornar_saldos"
     "_em_estoque>"},
    {"SCE", SaldosEstoque,
     SALDOS_PEDIDO("<filtrar_todas_empresas>-1</filtrar_todas_empresas><saldo_atual_maior_que>0,001</saldo_atual_maior_que><saldo_atual_menor_que>999999,999</saldo_atual_menor_que><id_lista_almoxarifados>1</id_lista_almoxarifados>"
                   "<serie_lote>B</serie_lote><somente_materiais_sem_reserva>0</somente_materiais_sem_reserva>"),
     "<retornar_saldos_em_estoque><almoxarifado><id_almoxarifado>1</id_almoxarifado><nome_almoxarifado>Matéria-Prima"
     "</nome_almoxarifado><unidade_almoxarifado>TON</unidade_almoxarifado><saldo_almoxarifado>3</saldo_almoxarifado>"
     "<qtde_reservada_almoxarifado>0</qtde_reservada_almoxarifado><terceiro><id_terceiro>20</id_terceiro><razao_soci"
     "al_terceiro>Filial Sul</razao_social_terceiro><saldo_terceiro>3</saldo_terceiro><qtde_reservada_terceiro>0</qt"
     "de_reservada_terceiro><produto><id_produto>100</id_produto><descricao_produto>BOBINA 2,00 x 1200</descricao_pr"
     "oduto><unidade_produto>TON</unidade_produto><saldo_produto>3</saldo_produto><qtde_reservada_produto>0</qtde_re"
     "servada_produto><lote><serie_lote>B</serie_lote><id_lote>7</id_lote><saldo_lote>3</saldo_lote><qtde_reservada_"
     "lote>0</qtde_reservada_lote><id_qualid_material>4</id_qualid_material><dias_no_estoque>0</dias_no_estoque><des"
     "cricao_lote>B000007 BOBINA</descricao_lote><material_de_terceiro>N</material_de_terceiro><fornecedor>Usi</forn"
     "ecedor></lote></produto></terceiro></almoxarifado></retornar_saldos_em_estoque>"},
    {"SCE", SaldosEstoque,
     SALDOS_PEDIDO("<filtrar_todas_empresas>0</filtrar_todas_empresas><saldo_atual_maior_que>0,001</saldo_atual_maior_que><saldo_atual_menor_que>999999,999</saldo_atual_menor_que><sentencao_sql_produtos_filtrados>Select CE_Produto.ID_Produto  "
                   "From CE_Produto, CE_Tipo_Produto  Where CE_Tipo_Produto.ID_Tipo_Produto = CE_Produto.ID_Tipo_Produto  and "
                   "CE_Tipo_Produto.ID_Grupo_Produto = 1 and CE_Produto.Descricao_Produto like '%chapa%'</sentencao_sql_produtos_filtrados>"
                   "<id_lista_almoxarifados>1, 3</id_lista_almoxarifados>"),
     "<retornar_saldos_em_estoque><almoxarifado><id_almoxarifado>1</id_almoxarifado><nome_almoxarifado>Matéria-Prima"
     "</nome_almoxarifado><unidade_almoxarifado>PC</unidade_almoxarifado><saldo_almoxarifado>0,001</saldo_almoxarifa"
     "do><qtde_reservada_almoxarifado>0</qtde_reservada_almoxarifado><terceiro><id_terceiro>12</id_terceiro><razao_s"
     "ocial_terceiro>Cliente Ltda</razao_social_terceiro><saldo_terceiro>0,001</saldo_terceiro><qtde_reservada_terce"
     "iro>0</qtde_reservada_terceiro><produto><id_produto>101</id_produto><descricao_produto>CHAPA 3,00 x 1000</desc"
     "ricao_produto><unidade_produto>PC</unidade_produto><saldo_produto>0,001</saldo_produto><qtde_reservada_produto"
     ">0</qtde_reservada_produto><lote><serie_lote>A</serie_lote><id_lote>124</id_lote><saldo_lote>0,001</saldo_lote"
     "><qtde_reservada_lote>0</qtde_reservada_lote><id_qualid_material>4</id_qualid_material><dias_no_estoque>0</dia"
     "s_no_estoque><descricao_lote>A000124 CHAPA</descricao_lote><material_de_terceiro>S</material_de_terceiro><forn"
     "ecedor></fornecedor></lote></produto></terceiro></almoxarifado></retornar_saldos_em_estoque>"},
    {"SCE", SaldosEstoque,
     SALDOS_PEDIDO("<saldo_atual_maior_que>0,001</saldo_atual_maior_que><saldo_atual_menor_que>999999,999</saldo_atual_menor_que><sentencao_sql_produtos_filtrados>Select 1; Delete From CE_Produto</sentencao_sql_produtos_filtrados>"),
     "<retornar_saldos_em_estoque><mensagem_rejeicao>Seleção de produtos recusada: Apenas um comando SELECT é aceito"
     "; o texto contém mais de um comando.</mensagem_rejeicao></retornar_saldos_em_estoque>", "SELECT COUNT(*) FROM CE_Produto", "2"},
    {"SCE", SaldosEstoque,
     SALDOS_PEDIDO("<saldo_atual_maior_que>0,001</saldo_atual_maior_que><saldo_atual_menor_que>999999,999</saldo_atual_menor_que><espessura_inicial>2,5</espessura_inicial><espessura_final>3</espessura_final><decapado>S</decapado>"
                   "<descricao_lote>chap</descricao_lote>"),
     "<retornar_saldos_em_estoque><almoxarifado><id_almoxarifado>1</id_almoxarifado><nome_almoxarifado>Matéria-Prima"
     "</nome_almoxarifado><unidade_almoxarifado>PC</unidade_almoxarifado><saldo_almoxarifado>0,001</saldo_almoxarifa"
     "do><qtde_reservada_almoxarifado>0</qtde_reservada_almoxarifado><terceiro><id_terceiro>12</id_terceiro><razao_s"
     "ocial_terceiro>Cliente Ltda</razao_social_terceiro><saldo_terceiro>0,001</saldo_terceiro><qtde_reservada_terce"
     "iro>0</qtde_reservada_terceiro><produto><id_produto>101</id_produto><descricao_produto>CHAPA 3,00 x 1000</desc"
     "ricao_produto><unidade_produto>PC</unidade_produto><saldo_produto>0,001</saldo_produto><qtde_reservada_produto"
     ">0</qtde_reservada_produto><lote><serie_lote>A</serie_lote><id_lote>124</id_lote><saldo_lote>0,001</saldo_lote"
     "><qtde_reservada_lote>0</qtde_reservada_lote><id_qualid_material>4</id_qualid_material><dias_no_estoque>0</dia"
     "s_no_estoque><descricao_lote>A000124 CHAPA</descricao_lote><material_de_terceiro>S</material_de_terceiro><forn"
     "ecedor></fornecedor></lote></produto></terceiro></almoxarifado></retornar_saldos_em_estoque>"},
    {"SCE", SaldosEstoque,
     SALDOS_PEDIDO("<saldo_atual_maior_que>0,001</saldo_atual_maior_que><saldo_atual_menor_que>999999,999</saldo_atual_menor_que><observacao_lote>BATIDA</observacao_lote><id_terceiro_fornecedor_lote>11</id_terceiro_fornecedor_lote>"
                   "<dias_minimos_de_permanencia>10</dias_minimos_de_permanencia><id_almoxarifado>1</id_almoxarifado>"),
     "<retornar_saldos_em_estoque><almoxarifado><id_almoxarifado>1</id_almoxarifado><nome_almoxarifado>Matéria-Prima"
     "</nome_almoxarifado><unidade_almoxarifado>TON</unidade_almoxarifado><saldo_almoxarifado>5,5</saldo_almoxarifad"
     "o><qtde_reservada_almoxarifado>1,5</qtde_reservada_almoxarifado><terceiro><id_terceiro>10</id_terceiro><razao_"
     "social_terceiro>Vandrelux Matriz</razao_social_terceiro><saldo_terceiro>5,5</saldo_terceiro><qtde_reservada_te"
     "rceiro>1,5</qtde_reservada_terceiro><produto><id_produto>100</id_produto><descricao_produto>BOBINA 2,00 x 1200"
     "</descricao_produto><unidade_produto>TON</unidade_produto><saldo_produto>5,5</saldo_produto><qtde_reservada_pr"
     "oduto>1,5</qtde_reservada_produto><lote><serie_lote>A</serie_lote><id_lote>123</id_lote><saldo_lote>5,5</saldo"
     "_lote><qtde_reservada_lote>1,5</qtde_reservada_lote><id_qualid_material>4</id_qualid_material><dias_no_estoque"
     ">10</dias_no_estoque><descricao_lote>A000123 BOBINA</descricao_lote><material_de_terceiro>N</material_de_terce"
     "iro><fornecedor>Usi</fornecedor><inspecao_pendente>1</inspecao_pendente><comprimento><lote_comprimento>3000</l"
     "ote_comprimento><unidade_comprimento>TON</unidade_comprimento><saldo_comprimento>5,5</saldo_comprimento></comp"
     "rimento></lote></produto></terceiro></almoxarifado></retornar_saldos_em_estoque>"},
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
    // ---- Geral: payment conditions
    {"Geral", "INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto, Cond_Pagto_Disponivel,"
              " Disponivel_para_Op_de_Compra, Disponivel_para_Op_de_Venda) VALUES"
              " (1, 1, '30 DIAS', 'S', 'S', 'N'), (2, 1, 'À VISTA', 'S', 'S', 'S'), (3, 1, 'ANTIGA', 'N', 'S', 'S'),"
              " (4, 2, 'DA FILIAL', 'S', 'S', 'S'), (5, 1, '28 DIAS & FINANCEIRO', 'S', 'N', 'S');",
     "<retornar_condicao_pagamento><id_empresa>1</id_empresa><operacao_de_venda>S</operacao_de_venda></retornar_condicao_pagamento>",
     "<retornar_condicao_pagamento><condicao_pagamento><id_condicao_pagamento>5</id_condicao_pagamento>"
     "<descricao_resu_cond_pagto>28 DIAS &amp; FINANCEIRO</descricao_resu_cond_pagto></condicao_pagamento>"
     "<condicao_pagamento><id_condicao_pagamento>2</id_condicao_pagamento><descricao_resu_cond_pagto>À VISTA</descricao_resu_cond_pagto>"
     "</condicao_pagamento></retornar_condicao_pagamento>"},
    {"Geral", "INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto, Cond_Pagto_Disponivel,"
              " Disponivel_para_Op_de_Compra, Disponivel_para_Op_de_Venda) VALUES"
              " (1, 1, '30 DIAS', 'S', 'S', 'N'), (2, 1, 'À VISTA', 'S', 'N', 'S'), (3, 1, 'ANTIGA', 'N', 'S', 'S');",
     "<retornar_condicao_pagamento><id_empresa>1</id_empresa><operacao_de_compra>S</operacao_de_compra></retornar_condicao_pagamento>",
     "<retornar_condicao_pagamento><condicao_pagamento><id_condicao_pagamento>1</id_condicao_pagamento>"
     "<descricao_resu_cond_pagto>30 DIAS</descricao_resu_cond_pagto></condicao_pagamento></retornar_condicao_pagamento>"},
    {"Geral", "INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto, Cond_Pagto_Disponivel,"
              " Disponivel_para_Op_de_Compra, Disponivel_para_Op_de_Venda) VALUES (1, 1, '30 DIAS', 'S', 'N', 'N');",
     "<retornar_condicao_pagamento><id_empresa>1</id_empresa></retornar_condicao_pagamento>",
     "<retornar_condicao_pagamento><condicao_pagamento><id_condicao_pagamento>1</id_condicao_pagamento>"
     "<descricao_resu_cond_pagto>30 DIAS</descricao_resu_cond_pagto></condicao_pagamento></retornar_condicao_pagamento>"},
    {"Geral", "", "<retornar_condicao_pagamento><id_empresa>7</id_empresa></retornar_condicao_pagamento>",
     "<retornar_condicao_pagamento/>"},
    {"Geral", "", "<retornar_condicao_pagamento><id_empresa>um</id_empresa></retornar_condicao_pagamento>",
     "<retornar_condicao_pagamento><mensagem_rejeicao>Valor inválido em \"id_empresa\": \"um\".</mensagem_rejeicao></retornar_condicao_pagamento>"},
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
    {"SPR", "", "<gerar_etiquetas><id_empresa>1</id_empresa><id_recebimento>5</id_recebimento></gerar_etiquetas>",
     "<gerar_etiquetas><mensagem_rejeicao>A geração de etiquetas de Recebimento não está disponível neste servidor.</mensagem_rejeicao>"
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
    // ---- Geral: holidays and the companies they apply in
    {"Geral", Holiday,
     "<update_pg_feriado_empresa><inserir>0</inserir><feriado_data>01/05/2016</feriado_data><id_empresa>1</id_empresa></update_pg_feriado_empresa>",
     "<update_pg_feriado_empresa><ok>S</ok></update_pg_feriado_empresa>",
     "SELECT ID_Empresa, Feriado_Aplicado_na_Empresa FROM PG_Feriado_Empresa ORDER BY ID_Empresa", "1|N"},
    {"Geral", Holiday,
     "<update_pg_feriado_empresa><inserir>-1</inserir><feriado_data>01/05/2016</feriado_data><id_empresa>2</id_empresa></update_pg_feriado_empresa>",
     "<update_pg_feriado_empresa><ok>S</ok></update_pg_feriado_empresa>",
     "SELECT ID_Empresa, Feriado_Aplicado_na_Empresa FROM PG_Feriado_Empresa ORDER BY ID_Empresa", "1|S;2|S"},
    {"Geral", Holiday, // a new holiday: every available company without a row gets one
     "<update_pg_feriado_empresa><inserir>-1</inserir><feriado_data>01/05/2016</feriado_data></update_pg_feriado_empresa>",
     "<update_pg_feriado_empresa><ok>S</ok></update_pg_feriado_empresa>",
     "SELECT ID_Empresa, Feriado_Aplicado_na_Empresa FROM PG_Feriado_Empresa ORDER BY ID_Empresa", "1|S;2|S"},
    {"Geral", Holiday, // removed with its company rows; the other holiday stays
     "<update_pg_feriado_empresa><inserir>False</inserir><feriado_data>01/05/2016</feriado_data></update_pg_feriado_empresa>",
     "<update_pg_feriado_empresa><ok>S</ok></update_pg_feriado_empresa>",
     "SELECT (SELECT COUNT(*) FROM PG_Feriado), (SELECT COUNT(*) FROM PG_Feriado_Empresa)", "1|0"},
    {"Geral", Holiday,
     "<update_pg_feriado_empresa><inserir>-1</inserir><feriado_data>02/05/2016</feriado_data><id_empresa>1</id_empresa></update_pg_feriado_empresa>",
     "<update_pg_feriado_empresa><mensagem_rejeicao>Feriado 02/05/2016 não cadastrado.</mensagem_rejeicao></update_pg_feriado_empresa>",
     "SELECT COUNT(*) FROM PG_Feriado_Empresa", "1"},
    {"Geral", Holiday,
     "<update_pg_feriado_empresa><inserir>-1</inserir><feriado_data>01/05/2016</feriado_data><id_empresa>7</id_empresa></update_pg_feriado_empresa>",
     "<update_pg_feriado_empresa><mensagem_rejeicao>Empresa 7 não cadastrada.</mensagem_rejeicao></update_pg_feriado_empresa>",
     "SELECT COUNT(*) FROM PG_Feriado_Empresa", "1"},
    {"Geral", Holiday,
     "<update_pg_feriado_empresa><inserir>-1</inserir><feriado_data>31/02/2016</feriado_data></update_pg_feriado_empresa>",
     "<update_pg_feriado_empresa><mensagem_rejeicao>Valor inválido em \"feriado_data\": \"31/02/2016\".</mensagem_rejeicao></update_pg_feriado_empresa>"},
    {"Geral", Holiday, "<update_pg_feriado_empresa><inserir>-1</inserir></update_pg_feriado_empresa>",
     "<update_pg_feriado_empresa><mensagem_rejeicao>Valor inválido em \"feriado_data\": \"\".</mensagem_rejeicao></update_pg_feriado_empresa>"},
    {"Geral", Holiday,
     "<update_pg_feriado_empresa><inserir>talvez</inserir><feriado_data>01/05/2016</feriado_data></update_pg_feriado_empresa>",
     "<update_pg_feriado_empresa><mensagem_rejeicao>Valor inválido em \"inserir\": \"talvez\".</mensagem_rejeicao></update_pg_feriado_empresa>"},
    // ---- Geral: taxation trees and rates
    {"Geral", Arvores, "<retornar_arvore_ipi_cst_grupo></retornar_arvore_ipi_cst_grupo>",
     "<retornar_arvore_ipi_cst_grupo><tipo_tributacao><id_tipo_tributacao>1</id_tipo_tributacao><descricao_tipo_tributacao>Tributado"
     "</descricao_tipo_tributacao><ipi_cst_grupo><id_ipi_cst_grupo>1</id_ipi_cst_grupo><descricao_ipi_cst_grupo>Entrada com crédito"
     "</descricao_ipi_cst_grupo></ipi_cst_grupo><ipi_cst_grupo><id_ipi_cst_grupo>2</id_ipi_cst_grupo><descricao_ipi_cst_grupo>Saída tributada"
     "</descricao_ipi_cst_grupo></ipi_cst_grupo></tipo_tributacao><tipo_tributacao><id_tipo_tributacao>5</id_tipo_tributacao>"
     "<descricao_tipo_tributacao>Diferido</descricao_tipo_tributacao></tipo_tributacao></retornar_arvore_ipi_cst_grupo>"},
    {"Geral", Arvores, "<retornar_arvore_icms_cst></retornar_arvore_icms_cst>",
     "<retornar_arvore_icms_cst><tipo_tributacao><id_tipo_tributacao>1</id_tipo_tributacao><descricao_tipo_tributacao>Tributado"
     "</descricao_tipo_tributacao><icms_cst><codigo_icms_cst>00</codigo_icms_cst><descricao_icms_cst>Integral</descricao_icms_cst></icms_cst>"
     "<icms_cst><codigo_icms_cst>5</codigo_icms_cst><descricao_icms_cst>Antiga</descricao_icms_cst></icms_cst></tipo_tributacao>"
     "<tipo_tributacao><id_tipo_tributacao>5</id_tipo_tributacao><descricao_tipo_tributacao>Diferido</descricao_tipo_tributacao>"
     "</tipo_tributacao></retornar_arvore_icms_cst>"},
    {"Geral", "", "<retornar_arvore_icms_cst></retornar_arvore_icms_cst>", "<retornar_arvore_icms_cst/>"},
    // SP -> MG on an entry/exit type taxing IPI interstate: the classification's interstate IPI
    // rate and the SP->MG row; the children's order does not matter.
    {"Geral", Aliquotas,
     "<retornar_aliquotas><id_empresa>1</id_empresa><id_produto>7</id_produto><terceiro_origem>10</terceiro_origem>"
     "<terceiro_destino>20</terceiro_destino><id_entrada_saida>1</id_entrada_saida></retornar_aliquotas>",
     "<retornar_aliquotas><aliquota_icms>12</aliquota_icms><perc_reducao_icms>0</perc_reducao_icms><aliquota_ipi>5</aliquota_ipi>"
     "<id_tipo_tributacao_icms>1</id_tipo_tributacao_icms><id_tipo_tributacao_ipi>1</id_tipo_tributacao_ipi>"
     "<reduzir_base_icms></reduzir_base_icms></retornar_aliquotas>"},
    {"Geral", Aliquotas,
     "<retornar_aliquotas><id_empresa>1</id_empresa><id_entrada_saida>1</id_entrada_saida><terceiro_destino>20</terceiro_destino>"
     "<id_produto>7</id_produto><terceiro_origem>10</terceiro_origem></retornar_aliquotas>",
     "<retornar_aliquotas><aliquota_icms>12</aliquota_icms><perc_reducao_icms>0</perc_reducao_icms><aliquota_ipi>5</aliquota_ipi>"
     "<id_tipo_tributacao_icms>1</id_tipo_tributacao_icms><id_tipo_tributacao_ipi>1</id_tipo_tributacao_ipi>"
     "<reduzir_base_icms></reduzir_base_icms></retornar_aliquotas>"},
    // The classification's interstate "ICMS Fixo": its type, rate, reduction and flag.
    {"Geral", Aliquotas_ICMS_Fixo,
     "<retornar_aliquotas><id_empresa>1</id_empresa><id_produto>7</id_produto><terceiro_origem>10</terceiro_origem>"
     "<terceiro_destino>20</terceiro_destino><id_entrada_saida>1</id_entrada_saida></retornar_aliquotas>",
     "<retornar_aliquotas><aliquota_icms>18</aliquota_icms><perc_reducao_icms>10</perc_reducao_icms><aliquota_ipi>5</aliquota_ipi>"
     "<id_tipo_tributacao_icms>1</id_tipo_tributacao_icms><id_tipo_tributacao_ipi>1</id_tipo_tributacao_ipi>"
     "<reduzir_base_icms>S</reduzir_base_icms></retornar_aliquotas>"},
    // No product: IPI 0. Both sides the company's (inside SP): the state set (IPI type 2) and
    // the SP->SP row, whose reduction sets "Reduzir Base".
    {"Geral", Aliquotas,
     "<retornar_aliquotas><id_empresa>1</id_empresa><id_entrada_saida>1</id_entrada_saida></retornar_aliquotas>",
     "<retornar_aliquotas><aliquota_icms>18</aliquota_icms><perc_reducao_icms>33,33</perc_reducao_icms><aliquota_ipi>0</aliquota_ipi>"
     "<id_tipo_tributacao_icms>1</id_tipo_tributacao_icms><id_tipo_tributacao_ipi>2</id_tipo_tributacao_ipi>"
     "<reduzir_base_icms>S</reduzir_base_icms></retornar_aliquotas>"},
    // An interstate purchase: the purchase origin's block (IPI type 3: no rate) and its fixed
    // interstate rate over the classification's.
    {"Geral", Aliquotas_ICMS_Fixo,
     "<retornar_aliquotas><id_empresa>1</id_empresa><terceiro_origem>20</terceiro_origem><id_produto>7</id_produto>"
     "<id_origem_compra>4</id_origem_compra></retornar_aliquotas>",
     "<retornar_aliquotas><aliquota_icms>4</aliquota_icms><perc_reducao_icms>0</perc_reducao_icms><aliquota_ipi>0</aliquota_ipi>"
     "<id_tipo_tributacao_icms>1</id_tipo_tributacao_icms><id_tipo_tributacao_ipi>3</id_tipo_tributacao_ipi>"
     "<reduzir_base_icms></reduzir_base_icms></retornar_aliquotas>"},
    // Nothing known: zeros and empty types, every child present.
    {"Geral", "", "<retornar_aliquotas><id_empresa>x</id_empresa><id_produto>0</id_produto></retornar_aliquotas>",
     "<retornar_aliquotas><aliquota_icms>0</aliquota_icms><perc_reducao_icms>0</perc_reducao_icms><aliquota_ipi>0</aliquota_ipi>"
     "<id_tipo_tributacao_icms></id_tipo_tributacao_icms><id_tipo_tributacao_ipi></id_tipo_tributacao_ipi>"
     "<reduzir_base_icms></reduzir_base_icms></retornar_aliquotas>"},
    // ---- Geral: the product groups of a fiscal classification
    {"Geral", Classificacao,
     "<update_pg_classificacao_fiscal_grupo_produto><codigo_classificacao_fiscal>7</codigo_classificacao_fiscal>"
     "<id_grupo_produto>2</id_grupo_produto><inserir>-1</inserir></update_pg_classificacao_fiscal_grupo_produto>",
     "<update_pg_classificacao_fiscal_grupo_produto><ok>S</ok></update_pg_classificacao_fiscal_grupo_produto>",
     "SELECT Codigo_Classificacao_Fiscal, ID_Grupo_Produto FROM PG_Classificacao_Fiscal_Grupo_Produto "
     "ORDER BY Codigo_Classificacao_Fiscal, ID_Grupo_Produto", "7|1;7|2"},
    {"Geral", Classificacao, // already assigned: nothing more
     "<update_pg_classificacao_fiscal_grupo_produto><codigo_classificacao_fiscal>7</codigo_classificacao_fiscal>"
     "<id_grupo_produto>1</id_grupo_produto><inserir>-1</inserir></update_pg_classificacao_fiscal_grupo_produto>",
     "<update_pg_classificacao_fiscal_grupo_produto><ok>S</ok></update_pg_classificacao_fiscal_grupo_produto>",
     "SELECT Codigo_Classificacao_Fiscal, ID_Grupo_Produto FROM PG_Classificacao_Fiscal_Grupo_Produto", "7|1"},
    {"Geral", Classificacao, // removed; the same group of another classification would stay
     "<update_pg_classificacao_fiscal_grupo_produto><codigo_classificacao_fiscal>7</codigo_classificacao_fiscal>"
     "<id_grupo_produto>1</id_grupo_produto><inserir>0</inserir></update_pg_classificacao_fiscal_grupo_produto>",
     "<update_pg_classificacao_fiscal_grupo_produto><ok>S</ok></update_pg_classificacao_fiscal_grupo_produto>",
     "SELECT COUNT(*) FROM PG_Classificacao_Fiscal_Grupo_Produto", "0"},
    {"Geral", Classificacao, // removing a pair that is not there changes nothing
     "<update_pg_classificacao_fiscal_grupo_produto><codigo_classificacao_fiscal>8</codigo_classificacao_fiscal>"
     "<id_grupo_produto>1</id_grupo_produto><inserir>0</inserir></update_pg_classificacao_fiscal_grupo_produto>",
     "<update_pg_classificacao_fiscal_grupo_produto><ok>S</ok></update_pg_classificacao_fiscal_grupo_produto>",
     "SELECT Codigo_Classificacao_Fiscal, ID_Grupo_Produto FROM PG_Classificacao_Fiscal_Grupo_Produto", "7|1"},
    {"Geral", Classificacao,
     "<update_pg_classificacao_fiscal_grupo_produto><codigo_classificacao_fiscal>9</codigo_classificacao_fiscal>"
     "<id_grupo_produto>2</id_grupo_produto><inserir>-1</inserir></update_pg_classificacao_fiscal_grupo_produto>",
     "<update_pg_classificacao_fiscal_grupo_produto><mensagem_rejeicao>Classificação Fiscal 9 não cadastrada.</mensagem_rejeicao>"
     "</update_pg_classificacao_fiscal_grupo_produto>",
     "SELECT COUNT(*) FROM PG_Classificacao_Fiscal_Grupo_Produto", "1"},
    {"Geral", Classificacao,
     "<update_pg_classificacao_fiscal_grupo_produto><codigo_classificacao_fiscal>8</codigo_classificacao_fiscal>"
     "<id_grupo_produto>5</id_grupo_produto><inserir>-1</inserir></update_pg_classificacao_fiscal_grupo_produto>",
     "<update_pg_classificacao_fiscal_grupo_produto><mensagem_rejeicao>Grupo de Produto 5 não cadastrado.</mensagem_rejeicao>"
     "</update_pg_classificacao_fiscal_grupo_produto>",
     "SELECT COUNT(*) FROM PG_Classificacao_Fiscal_Grupo_Produto", "1"},
    {"Geral", Classificacao,
     "<update_pg_classificacao_fiscal_grupo_produto><codigo_classificacao_fiscal>7</codigo_classificacao_fiscal>"
     "<id_grupo_produto>2</id_grupo_produto><inserir>sim</inserir></update_pg_classificacao_fiscal_grupo_produto>",
     "<update_pg_classificacao_fiscal_grupo_produto><mensagem_rejeicao>Valor inválido em \"inserir\": \"sim\".</mensagem_rejeicao>"
     "</update_pg_classificacao_fiscal_grupo_produto>",
     "SELECT COUNT(*) FROM PG_Classificacao_Fiscal_Grupo_Produto", "1"},
    {"Geral", Classificacao,
     "<update_pg_classificacao_fiscal_grupo_produto><id_grupo_produto>2</id_grupo_produto><inserir>-1</inserir>"
     "</update_pg_classificacao_fiscal_grupo_produto>",
     "<update_pg_classificacao_fiscal_grupo_produto><mensagem_rejeicao>Valor inválido em \"codigo_classificacao_fiscal\": \"\".</mensagem_rejeicao>"
     "</update_pg_classificacao_fiscal_grupo_produto>"},
    // Exchanges: the picker's list, and the finalisation with its e-mail.
    {"Geral", Trocas,
     "<retornar_troca><id_empresa>1</id_empresa><id_terceiro>10</id_terceiro><id_status_troca>1</id_status_troca></retornar_troca>",
     "<retornar_troca><troca><id_troca>1</id_troca><descricao_resu_troca>Bobinas</descricao_resu_troca></troca>"
     "<troca><id_troca>2</id_troca><descricao_resu_troca>Chapas</descricao_resu_troca></troca></retornar_troca>"},
    {"Geral", Trocas,
     "<retornar_troca><id_empresa>2</id_empresa><id_terceiro>10</id_terceiro><id_status_troca>1</id_status_troca></retornar_troca>",
     ""},
    {"Geral", Trocas, "<retornar_troca><id_empresa>1</id_empresa><id_terceiro></id_terceiro><id_status_troca>1</id_status_troca></retornar_troca>",
     "<retornar_troca><mensagem_rejeicao>Valor inválido em \"id_terceiro\": \"\".</mensagem_rejeicao></retornar_troca>"},
    {"Geral", Trocas, FinalizarTroca1, "<finalizar_troca><validar_ok>S</validar_ok></finalizar_troca>",
     "SELECT T.ID_Troca, T.ID_Status_Troca, T.Data_Finalizacao_Troca, T.ID_Resp_Finalizacao, T.EMail_Enviado_para, "
     "T.Observacao_Finalizacao, E.Comando, E.ID_Empresa, E.Para, E.Copia, E.Assunto, E.Corpo "
     "FROM PG_Troca T, VX_EMail_Saida E WHERE T.ID_Troca = 1",
     "1|2|2024-03-01 10:00:00|7|ana|E-Mail enviado em 01/03/2024 10:00:00 para ana|finalizar_troca|1|ana|bia|Finalização|Texto"},
    {"Geral", Trocas,
     "<finalizar_troca><id_troca>2</id_troca><id_entidade>7</id_entidade><data_finalizacao_troca>01/03/2024 10:00:00"
     "</data_finalizacao_troca><email_enviado_para>ana</email_enviado_para><id_status_troca>2</id_status_troca></finalizar_troca>",
     "<finalizar_troca><validar_ok>N</validar_ok><mensagem_rejeicao>Não foram registradas Notas Fiscais para a Troca 2."
     "</mensagem_rejeicao></finalizar_troca>",
     "SELECT ID_Status_Troca, (SELECT COUNT(*) FROM VX_EMail_Saida) FROM PG_Troca WHERE ID_Troca = 2", "1|0"},
    {"Geral", Trocas,
     "<finalizar_troca><id_troca>3</id_troca><id_entidade>7</id_entidade><data_finalizacao_troca>01/03/2024 10:00:00"
     "</data_finalizacao_troca><email_enviado_para>ana</email_enviado_para><id_status_troca>2</id_status_troca></finalizar_troca>",
     "<finalizar_troca><validar_ok>N</validar_ok><mensagem_rejeicao>A Troca 3 não está Aberta.</mensagem_rejeicao></finalizar_troca>",
     "SELECT COUNT(*) FROM VX_EMail_Saida", "0"},
    {"Geral", Trocas,
     "<finalizar_troca><id_troca>9</id_troca><id_entidade>7</id_entidade><data_finalizacao_troca>01/03/2024 10:00:00"
     "</data_finalizacao_troca><email_enviado_para>ana</email_enviado_para><id_status_troca>2</id_status_troca></finalizar_troca>",
     "<finalizar_troca><validar_ok>N</validar_ok><mensagem_rejeicao>Troca 9 não cadastrada.</mensagem_rejeicao></finalizar_troca>"},
    {"Geral", Trocas,
     "<finalizar_troca><id_troca>1</id_troca><id_entidade>7</id_entidade><data_finalizacao_troca>01/03/2024 10:00:00"
     "</data_finalizacao_troca><id_status_troca>2</id_status_troca></finalizar_troca>",
     "<finalizar_troca><validar_ok>N</validar_ok><mensagem_rejeicao>A mensagem não tem destinatário.</mensagem_rejeicao></finalizar_troca>",
     "SELECT ID_Status_Troca FROM PG_Troca WHERE ID_Troca = 1", "1"},
    {"Geral", Trocas,
     "<finalizar_troca><id_troca>1</id_troca><id_entidade>7</id_entidade><data_finalizacao_troca>amanhã</data_finalizacao_troca>"
     "<email_enviado_para>ana</email_enviado_para></finalizar_troca>",
     "<finalizar_troca><mensagem_rejeicao>Valor inválido em \"data_finalizacao_troca\": \"amanhã\".</mensagem_rejeicao></finalizar_troca>",
     "SELECT ID_Status_Troca FROM PG_Troca WHERE ID_Troca = 1", "1"},
    // A new customer's sales destination: the default while it has none in the company.
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (10, 1, 'ACME');"
              "INSERT INTO PG_Destino_Venda (ID_Empresa, ID_Destino_Venda, Descricao_Destino_Venda) VALUES (1, 1, 'Industrialização');",
     "<inserir_pg_destino_venda_terceiro><id_empresa>1</id_empresa><id_terceiro>10</id_terceiro><id_destino_venda>1</id_destino_venda>"
     "</inserir_pg_destino_venda_terceiro>",
     "<inserir_pg_destino_venda_terceiro><ok>S</ok></inserir_pg_destino_venda_terceiro>",
     "SELECT ID_Empresa, ID_Terceiro, ID_Destino_Venda, Destino_Padrao_do_Terceiro, "
     "CASE WHEN Data_Incl_Alteracao IS NULL THEN 'N' ELSE 'S' END FROM PG_Destino_Venda_Terceiro", "1|10|1|S|S"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (10, 1, 'ACME');"
              "INSERT INTO PG_Destino_Venda (ID_Empresa, ID_Destino_Venda, Descricao_Destino_Venda) VALUES (1, 1, 'Industrialização'),"
              " (1, 2, 'Consumo');"
              "INSERT INTO PG_Destino_Venda_Terceiro (ID_Empresa, ID_Terceiro, ID_Destino_Venda, Destino_Padrao_do_Terceiro) VALUES (1, 10, 2, 'S');",
     "<inserir_pg_destino_venda_terceiro><id_empresa>1</id_empresa><id_terceiro>10</id_terceiro><id_destino_venda>1</id_destino_venda>"
     "</inserir_pg_destino_venda_terceiro>",
     "<inserir_pg_destino_venda_terceiro><ok>S</ok></inserir_pg_destino_venda_terceiro>",
     "SELECT ID_Destino_Venda, Destino_Padrao_do_Terceiro FROM PG_Destino_Venda_Terceiro ORDER BY ID_Destino_Venda", "1|N;2|S"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (10, 1, 'ACME');"
              "INSERT INTO PG_Destino_Venda (ID_Empresa, ID_Destino_Venda, Descricao_Destino_Venda) VALUES (1, 1, 'Industrialização');"
              "INSERT INTO PG_Destino_Venda_Terceiro (ID_Empresa, ID_Terceiro, ID_Destino_Venda, Destino_Padrao_do_Terceiro, "
              "Observacao_ou_Justificativa) VALUES (1, 10, 1, 'N', 'Antigo');",
     "<inserir_pg_destino_venda_terceiro><id_empresa>1</id_empresa><id_terceiro>10</id_terceiro><id_destino_venda>1</id_destino_venda>"
     "</inserir_pg_destino_venda_terceiro>",
     "<inserir_pg_destino_venda_terceiro><ok>S</ok></inserir_pg_destino_venda_terceiro>",
     "SELECT ID_Destino_Venda, Destino_Padrao_do_Terceiro, Observacao_ou_Justificativa FROM PG_Destino_Venda_Terceiro", "1|N|Antigo"},
    {"Geral", "INSERT INTO PG_Destino_Venda (ID_Empresa, ID_Destino_Venda, Descricao_Destino_Venda) VALUES (1, 1, 'Industrialização');",
     "<inserir_pg_destino_venda_terceiro><id_empresa>1</id_empresa><id_terceiro>10</id_terceiro><id_destino_venda>1</id_destino_venda>"
     "</inserir_pg_destino_venda_terceiro>",
     "<inserir_pg_destino_venda_terceiro><mensagem_rejeicao>Terceiro 10 não encontrado.</mensagem_rejeicao></inserir_pg_destino_venda_terceiro>",
     "SELECT COUNT(*) FROM PG_Destino_Venda_Terceiro", "0"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (10, 1, 'ACME');"
              "INSERT INTO PG_Destino_Venda (ID_Empresa, ID_Destino_Venda, Descricao_Destino_Venda) VALUES (2, 1, 'Outra empresa');",
     "<inserir_pg_destino_venda_terceiro><id_empresa>1</id_empresa><id_terceiro>10</id_terceiro><id_destino_venda>1</id_destino_venda>"
     "</inserir_pg_destino_venda_terceiro>",
     "<inserir_pg_destino_venda_terceiro><mensagem_rejeicao>Destino de venda 1 não encontrado.</mensagem_rejeicao>"
     "</inserir_pg_destino_venda_terceiro>",
     "SELECT COUNT(*) FROM PG_Destino_Venda_Terceiro", "0"},
    {"Geral", "",
     "<inserir_pg_destino_venda_terceiro><id_empresa>1</id_empresa><id_terceiro>dez</id_terceiro><id_destino_venda>1</id_destino_venda>"
     "</inserir_pg_destino_venda_terceiro>",
     "<inserir_pg_destino_venda_terceiro><mensagem_rejeicao>Valor inválido em \"id_terceiro\": \"dez\".</mensagem_rejeicao>"
     "</inserir_pg_destino_venda_terceiro>"},

    // ---- Geral: the assignment lists of a third party
    // A destination added with the zero date: no expiry, the server's time, the given fields.
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (10, 1, 'ACME');"
              "INSERT INTO PG_Destino_Venda (ID_Empresa, ID_Destino_Venda, Descricao_Destino_Venda) VALUES (1, 3, 'Revenda');",
     "<update_pg_destino_venda_terceiro><id_empresa>1</id_empresa><id_destino_venda>3</id_destino_venda><id_terceiro>10</id_terceiro>"
     "<observacao_ou_justificativa>Cliente novo</observacao_ou_justificativa><data_expiracao>30/12/1899</data_expiracao>"
     "<id_resp_incl_alteracao>1</id_resp_incl_alteracao><destino_padrao_do_terceiro>N</destino_padrao_do_terceiro><inserir>True</inserir>"
     "</update_pg_destino_venda_terceiro>",
     "<update_pg_destino_venda_terceiro><ok>S</ok></update_pg_destino_venda_terceiro>",
     "SELECT ID_Empresa, ID_Terceiro, ID_Destino_Venda, Observacao_ou_Justificativa, Data_Expiracao, ID_Resp_Incl_Alteracao, "
     "Destino_Padrao_do_Terceiro, CASE WHEN Data_Incl_Alteracao IS NULL THEN 'N' ELSE 'S' END FROM PG_Destino_Venda_Terceiro",
     "1|10|3|Cliente novo|~|1|N|S"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (10, 1, 'ACME');"
              "INSERT INTO PG_Destino_Venda (ID_Empresa, ID_Destino_Venda, Descricao_Destino_Venda) VALUES (1, 3, 'Revenda');",
     "<update_pg_destino_venda_terceiro><id_empresa>1</id_empresa><id_destino_venda>3</id_destino_venda><id_terceiro>10</id_terceiro>"
     "<observacao_ou_justificativa></observacao_ou_justificativa><data_expiracao>31/05/2025</data_expiracao>"
     "<id_resp_incl_alteracao>2</id_resp_incl_alteracao><destino_padrao_do_terceiro>S</destino_padrao_do_terceiro><inserir>True</inserir>"
     "</update_pg_destino_venda_terceiro>",
     "<update_pg_destino_venda_terceiro><ok>S</ok></update_pg_destino_venda_terceiro>",
     "SELECT SUBSTR(CAST(Data_Expiracao AS VARCHAR(20)), 1, 10), Destino_Padrao_do_Terceiro FROM PG_Destino_Venda_Terceiro",
     "2025-05-31|S"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (10, 1, 'ACME');"
              "INSERT INTO PG_Destino_Venda (ID_Empresa, ID_Destino_Venda, Descricao_Destino_Venda) VALUES (1, 1, 'Consumo'), (1, 3, 'Revenda');"
              "INSERT INTO PG_Destino_Venda_Terceiro (ID_Empresa, ID_Terceiro, ID_Destino_Venda, Destino_Padrao_do_Terceiro) VALUES (1, 10, 1, 'S');",
     "<update_pg_destino_venda_terceiro><id_empresa>1</id_empresa><id_destino_venda>3</id_destino_venda><id_terceiro>10</id_terceiro>"
     "<observacao_ou_justificativa/><data_expiracao>30/12/1899</data_expiracao><id_resp_incl_alteracao>1</id_resp_incl_alteracao>"
     "<destino_padrao_do_terceiro>S</destino_padrao_do_terceiro><inserir>True</inserir></update_pg_destino_venda_terceiro>",
     "<update_pg_destino_venda_terceiro><mensagem_rejeicao>Já existe um Destino Venda Padrão Setado para este Cliente</mensagem_rejeicao>"
     "</update_pg_destino_venda_terceiro>",
     "SELECT ID_Destino_Venda FROM PG_Destino_Venda_Terceiro", "1"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (10, 1, 'ACME');"
              "INSERT INTO PG_Destino_Venda (ID_Empresa, ID_Destino_Venda, Descricao_Destino_Venda) VALUES (2, 3, 'Outra empresa');",
     "<update_pg_destino_venda_terceiro><id_empresa>1</id_empresa><id_destino_venda>3</id_destino_venda><id_terceiro>10</id_terceiro>"
     "<observacao_ou_justificativa/><data_expiracao>30/12/1899</data_expiracao><id_resp_incl_alteracao>1</id_resp_incl_alteracao>"
     "<destino_padrao_do_terceiro>N</destino_padrao_do_terceiro><inserir>True</inserir></update_pg_destino_venda_terceiro>",
     "<update_pg_destino_venda_terceiro><mensagem_rejeicao>Destino de venda 3 não encontrado.</mensagem_rejeicao>"
     "</update_pg_destino_venda_terceiro>",
     "SELECT COUNT(*) FROM PG_Destino_Venda_Terceiro", "0"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (10, 1, 'ACME');"
              "INSERT INTO PG_Destino_Venda (ID_Empresa, ID_Destino_Venda, Descricao_Destino_Venda) VALUES (1, 3, 'Revenda');",
     "<update_pg_destino_venda_terceiro><id_empresa>1</id_empresa><id_destino_venda>3</id_destino_venda><id_terceiro>10</id_terceiro>"
     "<observacao_ou_justificativa/><data_expiracao>31/02/2025</data_expiracao><id_resp_incl_alteracao>1</id_resp_incl_alteracao>"
     "<destino_padrao_do_terceiro>N</destino_padrao_do_terceiro><inserir>True</inserir></update_pg_destino_venda_terceiro>",
     "<update_pg_destino_venda_terceiro><mensagem_rejeicao>Valor inválido em \"data_expiracao\": \"31/02/2025\".</mensagem_rejeicao>"
     "</update_pg_destino_venda_terceiro>",
     "SELECT COUNT(*) FROM PG_Destino_Venda_Terceiro", "0"},
    {"Geral", "INSERT INTO PG_Destino_Venda_Terceiro (ID_Empresa, ID_Terceiro, ID_Destino_Venda, Destino_Padrao_do_Terceiro) VALUES "
              "(1, 10, 3, 'S'), (2, 10, 3, 'S'), (1, 10, 4, 'N');",
     "<update_pg_destino_venda_terceiro><id_empresa>1</id_empresa><id_destino_venda>3</id_destino_venda><id_terceiro>10</id_terceiro>"
     "<inserir>False</inserir></update_pg_destino_venda_terceiro>",
     "<update_pg_destino_venda_terceiro><ok>S</ok></update_pg_destino_venda_terceiro>",
     "SELECT ID_Empresa, ID_Destino_Venda FROM PG_Destino_Venda_Terceiro ORDER BY ID_Empresa, ID_Destino_Venda", "1|4;2|3"},
    {"Geral", "",
     "<update_pg_destino_venda_terceiro><id_empresa>1</id_empresa><id_destino_venda>3</id_destino_venda><id_terceiro>10</id_terceiro>"
     "<inserir>Talvez</inserir></update_pg_destino_venda_terceiro>",
     "<update_pg_destino_venda_terceiro><mensagem_rejeicao>Valor inválido em \"inserir\": \"Talvez\".</mensagem_rejeicao>"
     "</update_pg_destino_venda_terceiro>"},
    // Origins: no company; one default per supplier.
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (20, 1, 'Usina');"
              "INSERT INTO PG_Origem_Compra (ID_Origem_Compra, Descricao_Origem_Compra) VALUES (3, 'Importação');",
     "<update_pg_origem_compra_terceiro><id_origem_compra>3</id_origem_compra><id_terceiro>20</id_terceiro>"
     "<observacao_ou_justificativa>Aço importado</observacao_ou_justificativa><data_expiracao>30/12/1899</data_expiracao>"
     "<id_resp_incl_alteracao>1</id_resp_incl_alteracao><origem_padrao_do_terceiro>S</origem_padrao_do_terceiro><inserir>True</inserir>"
     "</update_pg_origem_compra_terceiro>",
     "<update_pg_origem_compra_terceiro><ok>S</ok></update_pg_origem_compra_terceiro>",
     "SELECT ID_Terceiro, ID_Origem_Compra, Observacao_ou_Justificativa, Data_Expiracao, ID_Resp_Incl_Alteracao, Origem_Padrao_do_Terceiro, "
     "CASE WHEN Data_Incl_Alteracao IS NULL THEN 'N' ELSE 'S' END FROM PG_Origem_Compra_Terceiro",
     "20|3|Aço importado|~|1|S|S"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (20, 1, 'Usina');"
              "INSERT INTO PG_Origem_Compra (ID_Origem_Compra, Descricao_Origem_Compra) VALUES (1, 'Nacional'), (3, 'Importação');"
              "INSERT INTO PG_Origem_Compra_Terceiro (ID_Terceiro, ID_Origem_Compra, Origem_Padrao_do_Terceiro) VALUES (20, 1, 'S');",
     "<update_pg_origem_compra_terceiro><id_origem_compra>3</id_origem_compra><id_terceiro>20</id_terceiro>"
     "<observacao_ou_justificativa/><data_expiracao>30/12/1899</data_expiracao>"
     "<id_resp_incl_alteracao>1</id_resp_incl_alteracao><origem_padrao_do_terceiro>S</origem_padrao_do_terceiro><inserir>True</inserir>"
     "</update_pg_origem_compra_terceiro>",
     "<update_pg_origem_compra_terceiro><mensagem_rejeicao>Já existe uma Origem Compra Padrão Setada para este Fornecedor"
     "</mensagem_rejeicao></update_pg_origem_compra_terceiro>",
     "SELECT ID_Origem_Compra FROM PG_Origem_Compra_Terceiro", "1"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (20, 1, 'Usina');",
     "<update_pg_origem_compra_terceiro><id_origem_compra>9</id_origem_compra><id_terceiro>20</id_terceiro>"
     "<observacao_ou_justificativa/><data_expiracao>30/12/1899</data_expiracao>"
     "<id_resp_incl_alteracao>1</id_resp_incl_alteracao><origem_padrao_do_terceiro>N</origem_padrao_do_terceiro><inserir>True</inserir>"
     "</update_pg_origem_compra_terceiro>",
     "<update_pg_origem_compra_terceiro><mensagem_rejeicao>Origem de compra 9 não encontrada.</mensagem_rejeicao>"
     "</update_pg_origem_compra_terceiro>"},
    {"Geral", "INSERT INTO PG_Origem_Compra_Terceiro (ID_Terceiro, ID_Origem_Compra, Origem_Padrao_do_Terceiro) VALUES (20, 1, 'S'), (20, 3, 'N');",
     "<update_pg_origem_compra_terceiro><id_origem_compra>1</id_origem_compra><id_terceiro>20</id_terceiro><inserir>False</inserir>"
     "</update_pg_origem_compra_terceiro>",
     "<update_pg_origem_compra_terceiro><ok>S</ok></update_pg_origem_compra_terceiro>",
     "SELECT ID_Origem_Compra FROM PG_Origem_Compra_Terceiro", "3"},
    // Bordereau banks of a CNPJ root.
    {"Geral", "INSERT INTO FI_Banco (Numero_Registro_Banco, Razao_Social_Banco) VALUES (341, 'Itaú');",
     "<update_pg_terceiro_banco_bordero><raiz_do_cnpj>11222333</raiz_do_cnpj><numero_registro_banco>341</numero_registro_banco>"
     "<inserir>True</inserir></update_pg_terceiro_banco_bordero>",
     "<update_pg_terceiro_banco_bordero><ok>S</ok></update_pg_terceiro_banco_bordero>",
     "SELECT Raiz_do_CNPJ, Numero_Registro_Banco FROM PG_Terceiro_Banco_Bordero", "11222333|341"},
    {"Geral", "INSERT INTO FI_Banco (Numero_Registro_Banco, Razao_Social_Banco) VALUES (341, 'Itaú');"
              "INSERT INTO PG_Terceiro_Banco_Bordero (Raiz_do_CNPJ, Numero_Registro_Banco) VALUES ('11222333', 341);",
     "<update_pg_terceiro_banco_bordero><raiz_do_cnpj>11222333</raiz_do_cnpj><numero_registro_banco>341</numero_registro_banco>"
     "<inserir>True</inserir></update_pg_terceiro_banco_bordero>",
     "<update_pg_terceiro_banco_bordero><ok>S</ok></update_pg_terceiro_banco_bordero>",
     "SELECT COUNT(*) FROM PG_Terceiro_Banco_Bordero", "1"},
    {"Geral", "INSERT INTO PG_Terceiro_Banco_Bordero (Raiz_do_CNPJ, Numero_Registro_Banco) VALUES ('11222333', 341), ('11222333', 1), "
              "('99888777', 341);",
     "<update_pg_terceiro_banco_bordero><raiz_do_cnpj>11222333</raiz_do_cnpj><numero_registro_banco>341</numero_registro_banco>"
     "<inserir>False</inserir></update_pg_terceiro_banco_bordero>",
     "<update_pg_terceiro_banco_bordero><ok>S</ok></update_pg_terceiro_banco_bordero>",
     "SELECT Raiz_do_CNPJ, Numero_Registro_Banco FROM PG_Terceiro_Banco_Bordero ORDER BY Raiz_do_CNPJ, Numero_Registro_Banco",
     "11222333|1;99888777|341"},
    {"Geral", "",
     "<update_pg_terceiro_banco_bordero><raiz_do_cnpj>11222333</raiz_do_cnpj><numero_registro_banco>999</numero_registro_banco>"
     "<inserir>True</inserir></update_pg_terceiro_banco_bordero>",
     "<update_pg_terceiro_banco_bordero><mensagem_rejeicao>Banco 999 não cadastrado.</mensagem_rejeicao></update_pg_terceiro_banco_bordero>",
     "SELECT COUNT(*) FROM PG_Terceiro_Banco_Bordero", "0"},
    {"Geral", "",
     "<update_pg_terceiro_banco_bordero><raiz_do_cnpj>112223330001</raiz_do_cnpj><numero_registro_banco>341</numero_registro_banco>"
     "<inserir>True</inserir></update_pg_terceiro_banco_bordero>",
     "<update_pg_terceiro_banco_bordero><mensagem_rejeicao>Valor inválido em \"raiz_do_cnpj\": \"112223330001\".</mensagem_rejeicao>"
     "</update_pg_terceiro_banco_bordero>"},

    // ---- Carriers
    {"Geral", "INSERT INTO PG_Transportadora (ID_Transportadora, ID_Empresa, Nome_Razao_Transportadora, CNPJ_CPF_Transportadora, "
              "Transportadora_Disponivel) VALUES (8, 1, 'RAPIDO SUL', '11222333000181', 'S'), (4, 1, 'RAPIDO SUL', '04599754000160', 'S'), "
              "(5, 1, 'Expresso & Cia', '52998224725', 'S'), (6, 1, 'Antiga', '60123456000170', 'N'), (7, 2, 'Da Filial', '33445566000186', 'S');",
     "<retornar_transportadoras><id_empresa>1</id_empresa></retornar_transportadoras>",
     "<retornar_transportadoras><transportadora><id_transportadora>5</id_transportadora>"
     "<nome_razao_transportadora>Expresso &amp; Cia</nome_razao_transportadora><cnpj_cpf_transportadora>52998224725</cnpj_cpf_transportadora>"
     "</transportadora><transportadora><id_transportadora>4</id_transportadora><nome_razao_transportadora>RAPIDO SUL</nome_razao_transportadora>"
     "<cnpj_cpf_transportadora>04599754000160</cnpj_cpf_transportadora></transportadora><transportadora><id_transportadora>8</id_transportadora>"
     "<nome_razao_transportadora>RAPIDO SUL</nome_razao_transportadora><cnpj_cpf_transportadora>11222333000181</cnpj_cpf_transportadora>"
     "</transportadora></retornar_transportadoras>"},
    {"Geral", "", "<retornar_transportadoras><id_empresa>1</id_empresa></retornar_transportadoras>", "<retornar_transportadoras/>"},
    {"Geral", "", "<retornar_transportadoras><id_empresa>1 or 1=1</id_empresa></retornar_transportadoras>",
     "<retornar_transportadoras><mensagem_rejeicao>Valor inválido em \"id_empresa\": \"1 or 1=1\".</mensagem_rejeicao></retornar_transportadoras>"},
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

    // Freight cost update: only the rows of the carrier and truck type at the current cost change.
    {"Geral", FreteCustos,
     "<atualizar_custo_frete_por_transportadora><id_transportadora>3</id_transportadora><id_tipo_caminhao>2</id_tipo_caminhao>"
     "<custo_unitario_por_tonelada_atual>12,5</custo_unitario_por_tonelada_atual><custo_unitario_por_tonelada_novo>14</custo_unitario_por_tonelada_novo>"
     "<id_resp_inclusao_alteracao>7</id_resp_inclusao_alteracao></atualizar_custo_frete_por_transportadora>",
     "<atualizar_custo_frete_por_transportadora><linhas_alteradas>2</linhas_alteradas></atualizar_custo_frete_por_transportadora>",
     "SELECT ID_Transportadora, ID_Tipo_Caminhao, ID_Municipio, Custo_Unitario_por_Tonelada, ID_Resp_Inclusao_Alteracao, "
     "CASE WHEN Data_Inclusao_Alteracao > '2020-01-01 00:00:00' THEN 'agora' ELSE 'antes' END FROM PG_Transportadora_Valor_Frete "
     "ORDER BY ID_Transportadora, ID_Tipo_Caminhao, ID_Municipio",
     "3|1|1|12.5|1|antes;3|2|1|14|7|agora;3|2|2|14|7|agora;3|2|3|13|1|antes;3|2|4|~|1|antes;4|2|1|12.5|1|antes"},
    {"Geral", FreteCustos,
     "<atualizar_custo_frete_por_transportadora><id_transportadora>3</id_transportadora><id_tipo_caminhao>2</id_tipo_caminhao>"
     "<custo_unitario_por_tonelada_atual>99,9</custo_unitario_por_tonelada_atual><custo_unitario_por_tonelada_novo>14</custo_unitario_por_tonelada_novo>"
     "<id_resp_inclusao_alteracao>7</id_resp_inclusao_alteracao></atualizar_custo_frete_por_transportadora>",
     "<atualizar_custo_frete_por_transportadora><linhas_alteradas>0</linhas_alteradas></atualizar_custo_frete_por_transportadora>",
     "SELECT COUNT(*) FROM PG_Transportadora_Valor_Frete WHERE ID_Resp_Inclusao_Alteracao = 7", "0"},
    {"Geral", FreteCustos,
     "<atualizar_custo_frete_por_transportadora><id_transportadora>3</id_transportadora><id_tipo_caminhao>2</id_tipo_caminhao>"
     "<custo_unitario_por_tonelada_atual>1.234,50</custo_unitario_por_tonelada_atual><custo_unitario_por_tonelada_novo>14</custo_unitario_por_tonelada_novo>"
     "<id_resp_inclusao_alteracao>7</id_resp_inclusao_alteracao></atualizar_custo_frete_por_transportadora>",
     "<atualizar_custo_frete_por_transportadora><mensagem_rejeicao>Valor inválido em \"custo_unitario_por_tonelada_atual\": \"1.234,50\"."
     "</mensagem_rejeicao></atualizar_custo_frete_por_transportadora>",
     "SELECT COUNT(*) FROM PG_Transportadora_Valor_Frete WHERE ID_Resp_Inclusao_Alteracao = 7", "0"},
    {"Geral", FreteCustos,
     "<atualizar_custo_frete_por_transportadora><id_transportadora>3</id_transportadora><id_tipo_caminhao>2</id_tipo_caminhao>"
     "<custo_unitario_por_tonelada_atual>12,5</custo_unitario_por_tonelada_atual><custo_unitario_por_tonelada_novo>14,005</custo_unitario_por_tonelada_novo>"
     "<id_resp_inclusao_alteracao>7</id_resp_inclusao_alteracao></atualizar_custo_frete_por_transportadora>",
     "<atualizar_custo_frete_por_transportadora><mensagem_rejeicao>Valor inválido em \"custo_unitario_por_tonelada_novo\": \"14,005\"."
     "</mensagem_rejeicao></atualizar_custo_frete_por_transportadora>"},
    {"Geral", FreteCustos,
     "<atualizar_custo_frete_por_transportadora><id_transportadora>3</id_transportadora><id_tipo_caminhao>2</id_tipo_caminhao>"
     "<custo_unitario_por_tonelada_atual>12,5</custo_unitario_por_tonelada_atual><custo_unitario_por_tonelada_novo>0</custo_unitario_por_tonelada_novo>"
     "<id_resp_inclusao_alteracao>7</id_resp_inclusao_alteracao></atualizar_custo_frete_por_transportadora>",
     "<atualizar_custo_frete_por_transportadora><mensagem_rejeicao>Valor inválido em \"custo_unitario_por_tonelada_novo\": \"0\"."
     "</mensagem_rejeicao></atualizar_custo_frete_por_transportadora>"},
    {"Geral", FreteCustos,
     "<atualizar_custo_frete_por_transportadora><id_transportadora>3</id_transportadora><id_tipo_caminhao></id_tipo_caminhao>"
     "<custo_unitario_por_tonelada_atual>12,5</custo_unitario_por_tonelada_atual><custo_unitario_por_tonelada_novo>14</custo_unitario_por_tonelada_novo>"
     "<id_resp_inclusao_alteracao>7</id_resp_inclusao_alteracao></atualizar_custo_frete_por_transportadora>",
     "<atualizar_custo_frete_por_transportadora><mensagem_rejeicao>Valor inválido em \"id_tipo_caminhao\": \"\"."
     "</mensagem_rejeicao></atualizar_custo_frete_por_transportadora>"},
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
    // Credit analysis attachments: added and removed by analysis, type and name; frozen at
    // status 8 and when closed; a name is registered once per CNPJ root.
    {"Geral", CreditoAnexos,
     "<update_pg_terceiro_credito_anexo><id_terceiro_credito>5</id_terceiro_credito><id_tipo_anexo_credito>2</id_tipo_anexo_credito>"
     "<nome_do_arquivo>Contrato Social_Unid_0002_20160305140709.PDF</nome_do_arquivo><filial>0002</filial>"
     "<id_resp_inclusao_anexo>7</id_resp_inclusao_anexo><inserir>True</inserir></update_pg_terceiro_credito_anexo>",
     "<update_pg_terceiro_credito_anexo><ok>S</ok></update_pg_terceiro_credito_anexo>",
     "SELECT ID_Terceiro_Credito, ID_Tipo_Anexo_Credito, Nome_do_Arquivo_Anexo, ID_Resp_Inclusao_Anexo, Filial, "
     "CASE WHEN Data_Inclusao_Anexo IS NULL THEN 'sem' ELSE 'com' END FROM PG_Terceiro_Credito_Anexo WHERE ID_Anexo > 3",
     "5|2|Contrato Social_Unid_0002_20160305140709.PDF|7|2|com"},
    {"Geral", CreditoAnexos,
     "<update_pg_terceiro_credito_anexo><id_terceiro_credito>8</id_terceiro_credito><id_tipo_anexo_credito>1</id_tipo_anexo_credito>"
     "<nome_do_arquivo>Parecer_20160101000000.PDF</nome_do_arquivo><filial></filial>"
     "<id_resp_inclusao_anexo>7</id_resp_inclusao_anexo><inserir>True</inserir></update_pg_terceiro_credito_anexo>",
     "<update_pg_terceiro_credito_anexo><ok>S</ok></update_pg_terceiro_credito_anexo>",
     "SELECT ID_Terceiro_Credito, Nome_do_Arquivo_Anexo, Filial FROM PG_Terceiro_Credito_Anexo WHERE ID_Anexo > 3",
     "8|Parecer_20160101000000.PDF|~"},
    {"Geral", CreditoAnexos,
     "<update_pg_terceiro_credito_anexo><id_terceiro_credito>5</id_terceiro_credito><id_tipo_anexo_credito>1</id_tipo_anexo_credito>"
     "<nome_do_arquivo>Parecer_20160101000000.PDF</nome_do_arquivo><filial></filial>"
     "<id_resp_inclusao_anexo>7</id_resp_inclusao_anexo><inserir>True</inserir></update_pg_terceiro_credito_anexo>",
     "<update_pg_terceiro_credito_anexo><mensagem_rejeicao>Já existe um anexo com o nome Parecer_20160101000000.PDF para esta raiz de CNPJ."
     "</mensagem_rejeicao></update_pg_terceiro_credito_anexo>",
     "SELECT COUNT(*) FROM PG_Terceiro_Credito_Anexo", "3"},
    {"Geral", CreditoAnexos,
     "<update_pg_terceiro_credito_anexo><id_terceiro_credito>6</id_terceiro_credito><id_tipo_anexo_credito>2</id_tipo_anexo_credito>"
     "<nome_do_arquivo>Novo.PDF</nome_do_arquivo><filial></filial><id_resp_inclusao_anexo>7</id_resp_inclusao_anexo>"
     "<inserir>True</inserir></update_pg_terceiro_credito_anexo>",
     "<update_pg_terceiro_credito_anexo><mensagem_rejeicao>Edição de Anexos não Permitida para o Status Atual!</mensagem_rejeicao>"
     "</update_pg_terceiro_credito_anexo>",
     "SELECT COUNT(*) FROM PG_Terceiro_Credito_Anexo", "3"},
    {"Geral", CreditoAnexos,
     "<update_pg_terceiro_credito_anexo><id_terceiro_credito>7</id_terceiro_credito><id_tipo_anexo_credito>2</id_tipo_anexo_credito>"
     "<nome_do_arquivo>Antigo.PDF</nome_do_arquivo><inserir>False</inserir></update_pg_terceiro_credito_anexo>",
     "<update_pg_terceiro_credito_anexo><mensagem_rejeicao>Edição de Anexos não Permitida para o Status Atual!</mensagem_rejeicao>"
     "</update_pg_terceiro_credito_anexo>",
     "SELECT COUNT(*) FROM PG_Terceiro_Credito_Anexo WHERE ID_Terceiro_Credito = 7", "1"},
    {"Geral", CreditoAnexos,
     "<update_pg_terceiro_credito_anexo><id_terceiro_credito>5</id_terceiro_credito><id_tipo_anexo_credito>1</id_tipo_anexo_credito>"
     "<nome_do_arquivo>Parecer_20160101000000.PDF</nome_do_arquivo><inserir>False</inserir></update_pg_terceiro_credito_anexo>",
     "<update_pg_terceiro_credito_anexo><ok>S</ok></update_pg_terceiro_credito_anexo>",
     "SELECT ID_Anexo FROM PG_Terceiro_Credito_Anexo ORDER BY ID_Anexo", "2;3"},
    {"Geral", CreditoAnexos,
     "<update_pg_terceiro_credito_anexo><id_terceiro_credito>5</id_terceiro_credito><id_tipo_anexo_credito>2</id_tipo_anexo_credito>"
     "<nome_do_arquivo>Parecer_20160101000000.PDF</nome_do_arquivo><inserir>False</inserir></update_pg_terceiro_credito_anexo>",
     "<update_pg_terceiro_credito_anexo><ok>S</ok></update_pg_terceiro_credito_anexo>",
     "SELECT ID_Anexo FROM PG_Terceiro_Credito_Anexo ORDER BY ID_Anexo", "1;2;3"},
    {"Geral", CreditoAnexos,
     "<update_pg_terceiro_credito_anexo><id_terceiro_credito>99</id_terceiro_credito><id_tipo_anexo_credito>2</id_tipo_anexo_credito>"
     "<nome_do_arquivo>X.PDF</nome_do_arquivo><inserir>True</inserir></update_pg_terceiro_credito_anexo>",
     "<update_pg_terceiro_credito_anexo><mensagem_rejeicao>Análise de Crédito 99 não encontrada.</mensagem_rejeicao>"
     "</update_pg_terceiro_credito_anexo>"},
    {"Geral", CreditoAnexos,
     "<update_pg_terceiro_credito_anexo><id_terceiro_credito>5</id_terceiro_credito><id_tipo_anexo_credito>2</id_tipo_anexo_credito>"
     "<nome_do_arquivo>X.PDF</nome_do_arquivo><inserir>Sim</inserir></update_pg_terceiro_credito_anexo>",
     "<update_pg_terceiro_credito_anexo><mensagem_rejeicao>Valor inválido em \"inserir\": \"Sim\".</mensagem_rejeicao>"
     "</update_pg_terceiro_credito_anexo>"},

    // Credit consultation: the third party's pair changes; the former pair stays in the copies.
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, Nome_Fantasia, Credito_Data_Consulta, Credito_Observacao_Consulta) "
              "VALUES (10, 'Cliente', '2016-01-04 09:00:00', 'Consulta antiga');",
     "<update_pg_terceiro_credito_consulta><credito_data_consulta>05/03/2016 14:07:09</credito_data_consulta>"
     "<credito_observacao_consulta>Serasa sem restrições</credito_observacao_consulta><id_terceiro>10</id_terceiro>"
     "</update_pg_terceiro_credito_consulta>",
     "<update_pg_terceiro_credito_consulta><ok>S</ok></update_pg_terceiro_credito_consulta>",
     "SELECT Credito_Data_Consulta, Credito_Observacao_Consulta FROM SnapShot_PG_Terceiro WHERE ID_Terceiro = 10 "
     "ORDER BY ID_SnapShot_PG_Terceiro",
     "2016-01-04 09:00:00|Consulta antiga;2016-03-05 14:07:09|Serasa sem restrições"},
    {"Geral", "",
     "<update_pg_terceiro_credito_consulta><credito_data_consulta>05/03/2016 14:07:09</credito_data_consulta>"
     "<credito_observacao_consulta>Nota</credito_observacao_consulta><id_terceiro>77</id_terceiro></update_pg_terceiro_credito_consulta>",
     "<update_pg_terceiro_credito_consulta><mensagem_rejeicao>Terceiro 77 não encontrado.</mensagem_rejeicao>"
     "</update_pg_terceiro_credito_consulta>"},
    {"Geral", "",
     "<update_pg_terceiro_credito_consulta><credito_data_consulta>ontem</credito_data_consulta>"
     "<credito_observacao_consulta>Nota</credito_observacao_consulta><id_terceiro>10</id_terceiro></update_pg_terceiro_credito_consulta>",
     "<update_pg_terceiro_credito_consulta><mensagem_rejeicao>Valor inválido em \"credito_data_consulta\": \"ontem\"."
     "</mensagem_rejeicao></update_pg_terceiro_credito_consulta>"},
    // Credit analyses: a request being filled is finalized into triage or into the credit
    // analysis, and nothing else; a request without its limit or, for triage, its approver is
    // refused.
    {"Geral", AnalisesCredito, ANALISE_STATUS("1", "2"), "<alterar_status_analise_credito><ok>S</ok></alterar_status_analise_credito>",
     "SELECT ID_Status_Terceiro_Credito FROM PG_Terceiro_Credito WHERE ID_Terceiro_Credito = 1", "2"},
    {"Geral", AnalisesCredito, ANALISE_STATUS("1", "4"), "<alterar_status_analise_credito><ok>S</ok></alterar_status_analise_credito>",
     "SELECT ID_Status_Terceiro_Credito FROM PG_Terceiro_Credito WHERE ID_Terceiro_Credito = 1", "4"},
    {"Geral", AnalisesCredito, ANALISE_STATUS("2", "4"), ANALISE_STATUS_RECUSA(ANALISE_STATUS_IMPEDE),
     "SELECT ID_Status_Terceiro_Credito FROM PG_Terceiro_Credito WHERE ID_Terceiro_Credito = 2", "2"},
    {"Geral", AnalisesCredito, ANALISE_STATUS("1", "3"), ANALISE_STATUS_RECUSA(ANALISE_STATUS_IMPEDE),
     "SELECT ID_Status_Terceiro_Credito FROM PG_Terceiro_Credito WHERE ID_Terceiro_Credito = 1", "1"},
    {"Geral", AnalisesCredito, ANALISE_STATUS("1", "9"), ANALISE_STATUS_RECUSA(ANALISE_STATUS_IMPEDE),
     "SELECT ID_Status_Terceiro_Credito FROM PG_Terceiro_Credito WHERE ID_Terceiro_Credito = 1", "1"},
    {"Geral", AnalisesCredito, ANALISE_STATUS("7", "4"), ANALISE_STATUS_RECUSA("Favor Informar o Limite Solicitado!"),
     "SELECT ID_Status_Terceiro_Credito FROM PG_Terceiro_Credito WHERE ID_Terceiro_Credito = 7", "1"},
    {"Geral",
     "INSERT INTO PG_Terceiro_Credito (ID_Terceiro_Credito, Raiz_do_CNPJ, ID_Status_Terceiro_Credito, Tipo_de_Analise_Credito,"
     " Limite_Solicitado) VALUES (7, '12345678', 1, 'Revisão', 0.51);",
     ANALISE_STATUS("7", "2"), ANALISE_STATUS_RECUSA("Favor Informar o Responsável pela Aprovação no Nível Gerencial!"),
     "SELECT ID_Status_Terceiro_Credito FROM PG_Terceiro_Credito WHERE ID_Terceiro_Credito = 7", "1"},
    {"Geral",
     "INSERT INTO PG_Terceiro_Credito (ID_Terceiro_Credito, Raiz_do_CNPJ, ID_Status_Terceiro_Credito, Tipo_de_Analise_Credito,"
     " Limite_Solicitado) VALUES (7, '12345678', 1, 'Revisão', 0.51);",
     ANALISE_STATUS("7", "4"), "<alterar_status_analise_credito><ok>S</ok></alterar_status_analise_credito>",
     "SELECT ID_Status_Terceiro_Credito FROM PG_Terceiro_Credito WHERE ID_Terceiro_Credito = 7", "4"},
    {"Geral", AnalisesCredito, ANALISE_STATUS("99", "2"), ANALISE_STATUS_RECUSA("Análise de Crédito 99 não encontrada.")},
    // Decisions, one row per transition: the level's stage and right, the new status and the
    // level's stamps (triage user 7 holds 165 in another company only).
    {"Geral", AnalisesCredito, ANALISE_DECISAO("2", "T", "A", "7"), ANALISE_DECISAO_OK, ANALISE_CHECK("2"), "3|7|d|-|0|-|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("2", "t", "r", "7"), ANALISE_DECISAO_OK, ANALISE_CHECK("2"), "6|7|d|-|0|-|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("2", "T", "D", "7"), ANALISE_DECISAO_OK, ANALISE_CHECK("2"), "1|7|d|-|0|-|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("3", "G", "A", "11"), ANALISE_DECISAO_OK, ANALISE_CHECK("3"), "4|0|-|d|0|-|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("3", "G", "R", "11"), ANALISE_DECISAO_OK, ANALISE_CHECK("3"), "6|0|-|d|0|-|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("3", "G", "D", "11"), ANALISE_DECISAO_OK, ANALISE_CHECK("3"), "1|0|-|d|0|-|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("4", "A", "D", "8"), ANALISE_DECISAO_OK, ANALISE_CHECK("4"), "1|0|-|-|8|d|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("4", "C", "A", "8"), ANALISE_DECISAO_OK, ANALISE_CHECK("4"), "8|0|-|-|8|d|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("5", "D", "R", "10"), ANALISE_DECISAO_OK, ANALISE_CHECK("5"), "7|0|-|-|0|-|10|d"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("5", "D", "D", "10"), ANALISE_DECISAO_OK, ANALISE_CHECK("5"), "4|0|-|-|0|-|10|d"},
    // The final approval: every record of the root takes the new limits (the former insurer
    // limit kept) and, where blocked, the sales unblock; production stays blocked.
    {"Geral", AnalisesCredito, ANALISE_DECISAO("5", "D", "A", "10"), ANALISE_DECISAO_OK, ANALISE_LIMITES,
     "20|5000.5|3000|7000|50|S|N|S|Desbloqueado pela Análise de Crédito N° 5|10|d;"
     "21|5000.5|3000|7000|60|S|N|S|-|0|-;"
     "22|1|2|3|4|N|S|S|-|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("5", "D", "A", "10"), ANALISE_DECISAO_OK, ANALISE_CHECK("5"), "9|0|-|-|0|-|10|d"},
    // Refused, and nothing changes: a level that is not the analysis' stage, a user without the
    // level's right, a conclusion without the new limits, a decision that does not exist.
    {"Geral", AnalisesCredito, ANALISE_DECISAO("3", "T", "A", "7"), ANALISE_DECISAO_RECUSA(ANALISE_STATUS_IMPEDE), ANALISE_CHECK("3"),
     "3|0|-|-|0|-|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("2", "T", "A", "9"), ANALISE_SEM_DIREITO, ANALISE_CHECK("2"), "2|0|-|-|0|-|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("2", "T", "A", "8"), ANALISE_SEM_DIREITO, ANALISE_CHECK("2"), "2|0|-|-|0|-|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("3", "G", "A", "7"), ANALISE_SEM_DIREITO, ANALISE_CHECK("3"), "3|0|-|-|0|-|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("4", "C", "A", "7"), ANALISE_SEM_DIREITO, ANALISE_CHECK("4"), "4|0|-|-|0|-|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("4", "D", "A", "10"), ANALISE_DECISAO_RECUSA(ANALISE_STATUS_IMPEDE), ANALISE_CHECK("4"),
     "4|0|-|-|0|-|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("5", "D", "A", "8"), ANALISE_SEM_DIREITO, ANALISE_LIMITES,
     "20|100|50|200|10|N|S|S|-|0|-;21|100|60|200|10|N|N|S|-|0|-;22|1|2|3|4|N|S|S|-|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("6", "C", "A", "8"),
     ANALISE_DECISAO_RECUSA("Favor Preencher Todas as Informações Referentes aos Novos Limites"), ANALISE_CHECK("6"), "4|0|-|-|0|-|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("4", "A", "A", "8"),
     ANALISE_DECISAO_RECUSA("Decisão inválida para a Análise de Crédito: nível \"A\", ação \"A\"."), ANALISE_CHECK("4"),
     "4|0|-|-|0|-|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("99", "T", "A", "7"), ANALISE_DECISAO_RECUSA("Análise de Crédito 99 não encontrada.")},
    // Links between quality subgroups and qualities, children read by name (either register's order).
    {"SCQ", QualidadesSubgrupos,
     "<update_cq_qualidade_material_subgrupo_material><id_qualidade_material>7</id_qualidade_material><id_qualidade_material_subgrupo>3"
     "</id_qualidade_material_subgrupo><inserir>-1</inserir></update_cq_qualidade_material_subgrupo_material>",
     "<update_cq_qualidade_material_subgrupo_material><ok>S</ok></update_cq_qualidade_material_subgrupo_material>",
     QUALIDADE_LINKS, "3|7;3|9;4|7"},
    {"SCQ", QualidadesSubgrupos,
     "<update_cq_qualidade_material_subgrupo_material><id_qualidade_material_subgrupo>4</id_qualidade_material_subgrupo>"
     "<id_qualidade_material>7</id_qualidade_material><inserir>-1</inserir></update_cq_qualidade_material_subgrupo_material>",
     "<update_cq_qualidade_material_subgrupo_material><ok>S</ok></update_cq_qualidade_material_subgrupo_material>",
     QUALIDADE_LINKS, "3|9;4|7"},
    {"SCQ", QualidadesSubgrupos,
     "<update_cq_qualidade_material_subgrupo_material><id_qualidade_material_subgrupo>3</id_qualidade_material_subgrupo>"
     "<id_qualidade_material>9</id_qualidade_material><inserir>0</inserir></update_cq_qualidade_material_subgrupo_material>",
     "<update_cq_qualidade_material_subgrupo_material><ok>S</ok></update_cq_qualidade_material_subgrupo_material>",
     QUALIDADE_LINKS, "4|7"},
    {"SCQ", QualidadesSubgrupos,
     "<update_cq_qualidade_material_subgrupo_material><id_qualidade_material>70</id_qualidade_material><id_qualidade_material_subgrupo>3"
     "</id_qualidade_material_subgrupo><inserir>-1</inserir></update_cq_qualidade_material_subgrupo_material>",
     "<update_cq_qualidade_material_subgrupo_material><mensagem_rejeicao>Qualidade 70 não cadastrada.</mensagem_rejeicao>"
     "</update_cq_qualidade_material_subgrupo_material>",
     QUALIDADE_LINKS, "3|9;4|7"},
    {"SCQ", QualidadesSubgrupos,
     "<update_cq_qualidade_material_subgrupo_material><id_qualidade_material>7</id_qualidade_material><id_qualidade_material_subgrupo>30"
     "</id_qualidade_material_subgrupo><inserir>-1</inserir></update_cq_qualidade_material_subgrupo_material>",
     "<update_cq_qualidade_material_subgrupo_material><mensagem_rejeicao>SubGrupo de Qualidades 30 não cadastrado.</mensagem_rejeicao>"
     "</update_cq_qualidade_material_subgrupo_material>"},
    {"SCQ", QualidadesSubgrupos,
     "<update_cq_qualidade_material_subgrupo_material><id_qualidade_material>8</id_qualidade_material><id_qualidade_material_subgrupo>3"
     "</id_qualidade_material_subgrupo><inserir>-1</inserir></update_cq_qualidade_material_subgrupo_material>",
     "<update_cq_qualidade_material_subgrupo_material><mensagem_rejeicao>A Qualidade 8 e o SubGrupo de Qualidades 3 não são da mesma "
     "empresa.</mensagem_rejeicao></update_cq_qualidade_material_subgrupo_material>",
     QUALIDADE_LINKS, "3|9;4|7"},
    {"SCQ", QualidadesSubgrupos,
     "<update_cq_qualidade_material_subgrupo_material><id_qualidade_material>7</id_qualidade_material><id_qualidade_material_subgrupo>3"
     "</id_qualidade_material_subgrupo><inserir>S</inserir></update_cq_qualidade_material_subgrupo_material>",
     "<update_cq_qualidade_material_subgrupo_material><mensagem_rejeicao>Valor inválido em \"inserir\": \"S\".</mensagem_rejeicao>"
     "</update_cq_qualidade_material_subgrupo_material>",
     QUALIDADE_LINKS, "3|9;4|7"},
    // The quality tree: groups by their order in the product group, subgroups by their order in
    // the group, available qualities by description; one product group only; none: empty.
    {"SCQ", QualidadesSubgrupos,
     "<retornar_arvore_de_qualidades><id_empresa>1</id_empresa><id_grupo_produto>0</id_grupo_produto></retornar_arvore_de_qualidades>",
     "<retornar_arvore_de_qualidades>"
     "<grupo><id_qualidade_material_grupo>2</id_qualidade_material_grupo><descr_qualidade_mat_grupo>Zincados</descr_qualidade_mat_grupo>"
     "</grupo>"
     "<grupo><id_qualidade_material_grupo>1</id_qualidade_material_grupo><descr_qualidade_mat_grupo>Aços &amp; Ligas"
     "</descr_qualidade_mat_grupo>"
     "<subgrupo><id_qualidade_material_subgrupo>4</id_qualidade_material_subgrupo><descr_qualid_mat_subgrupo>Trefilados"
     "</descr_qualid_mat_subgrupo><qualidade><id_qualidade_material>10</id_qualidade_material><descricao_qualidade_material>DC04"
     "</descricao_qualidade_material></qualidade><qualidade><id_qualidade_material>7</id_qualidade_material>"
     "<descricao_qualidade_material>SAE 1008</descricao_qualidade_material></qualidade></subgrupo>"
     "<subgrupo><id_qualidade_material_subgrupo>3</id_qualidade_material_subgrupo><descr_qualid_mat_subgrupo>Laminados"
     "</descr_qualid_mat_subgrupo></subgrupo>"
     "</grupo></retornar_arvore_de_qualidades>"},
    {"SCQ", QualidadesSubgrupos,
     "<retornar_arvore_de_qualidades><id_empresa>1</id_empresa><id_grupo_produto>4</id_grupo_produto></retornar_arvore_de_qualidades>",
     "<retornar_arvore_de_qualidades><grupo><id_qualidade_material_grupo>2</id_qualidade_material_grupo><descr_qualidade_mat_grupo>"
     "Zincados</descr_qualidade_mat_grupo></grupo></retornar_arvore_de_qualidades>"},
    {"SCQ", QualidadesSubgrupos,
     "<retornar_arvore_de_qualidades><id_empresa>3</id_empresa><id_grupo_produto>0</id_grupo_produto></retornar_arvore_de_qualidades>", ""},
    {"SCQ", QualidadesSubgrupos,
     "<retornar_arvore_de_qualidades><id_empresa>x</id_empresa><id_grupo_produto>0</id_grupo_produto></retornar_arvore_de_qualidades>",
     "<retornar_arvore_de_qualidades><mensagem_rejeicao>Valor inválido em \"id_empresa\": \"x\".</mensagem_rejeicao>"
     "</retornar_arvore_de_qualidades>"},
    // ---- Quality certificates ----
    // Certificate 15 awaits release; 16 is released; 20 is lot A123's standard certificate and
    // 21 its certificate for order 527 item 3, which a pending entry names; user 3 holds
    // behaviour 28 in company 1 and the pending list's grant, user 4 neither.
    {"SCQ", CERTIFICADOS, "<liberacao_certificado_vandrelux><id_certificado>15</id_certificado><id_responsavel_liberacao>3</id_responsavel_liberacao>"
                          "<data_liberacao_certificado>05/01/2016 14:30:00</data_liberacao_certificado></liberacao_certificado_vandrelux>",
     "<liberacao_certificado_vandrelux><ok>S</ok></liberacao_certificado_vandrelux>",
     "SELECT ID_Status_Certificado, ID_Responsavel_Liberacao, Data_Liberacao_Certificado FROM CQ_Certificado WHERE ID_Certificado = 15",
     "2|3|2016-01-05 14:30:00"},
    // The separator some workstations sent after the year is read too.
    {"SCQ", CERTIFICADOS, "<liberacao_certificado_vandrelux><id_certificado>15</id_certificado><id_responsavel_liberacao>3</id_responsavel_liberacao>"
                          "<data_liberacao_certificado>05/01/2016/ 14:30:00</data_liberacao_certificado></liberacao_certificado_vandrelux>",
     "<liberacao_certificado_vandrelux><ok>S</ok></liberacao_certificado_vandrelux>",
     "SELECT ID_Status_Certificado, Data_Liberacao_Certificado FROM CQ_Certificado WHERE ID_Certificado = 15", "2|2016-01-05 14:30:00"},
    {"SCQ", CERTIFICADOS, "<liberacao_certificado_vandrelux><id_certificado>16</id_certificado><id_responsavel_liberacao>3</id_responsavel_liberacao>"
                          "<data_liberacao_certificado>05/01/2016 14:30:00</data_liberacao_certificado></liberacao_certificado_vandrelux>",
     "<liberacao_certificado_vandrelux><mensagem_rejeicao>Este Certificado ja foi Liberado!</mensagem_rejeicao></liberacao_certificado_vandrelux>",
     "SELECT ID_Responsavel_Liberacao FROM CQ_Certificado WHERE ID_Certificado = 16", "1"},
    {"SCQ", CERTIFICADOS, "<liberacao_certificado_vandrelux><id_certificado>99</id_certificado><id_responsavel_liberacao>3</id_responsavel_liberacao>"
                          "<data_liberacao_certificado>05/01/2016 14:30:00</data_liberacao_certificado></liberacao_certificado_vandrelux>",
     "<liberacao_certificado_vandrelux><mensagem_rejeicao>Certificado 99 não cadastrado.</mensagem_rejeicao></liberacao_certificado_vandrelux>"},
    {"SCQ", CERTIFICADOS, "<liberacao_certificado_vandrelux><id_certificado>15</id_certificado><id_responsavel_liberacao>3</id_responsavel_liberacao>"
                          "<data_liberacao_certificado>31/02/2016</data_liberacao_certificado></liberacao_certificado_vandrelux>",
     "<liberacao_certificado_vandrelux><mensagem_rejeicao>Valor inválido em \"data_liberacao_certificado\": \"31/02/2016\"."
     "</mensagem_rejeicao></liberacao_certificado_vandrelux>",
     "SELECT ID_Status_Certificado FROM CQ_Certificado WHERE ID_Certificado = 15", "1"},
    {"SCQ", CERTIFICADOS, EXCLUIR_CERTIFICADO("21", "", "3"), "<excluir_certificados_pendentes><ok>S</ok></excluir_certificados_pendentes>",
     "SELECT (SELECT COUNT(*) FROM CQ_Certificado WHERE ID_Certificado = 21), ID_Certificado FROM CQ_Certificado_Pendente", "0|~;0|~"},
    {"SCQ", CERTIFICADOS, EXCLUIR_CERTIFICADO("20", "", "3"),
     "<excluir_certificados_pendentes><mensagem_rejeicao>Certificado Padrão não pode ser excluído</mensagem_rejeicao></excluir_certificados_pendentes>",
     "SELECT COUNT(*) FROM CQ_Certificado WHERE ID_Certificado = 20", "1"},
    {"SCQ", CERTIFICADOS, EXCLUIR_CERTIFICADO("21", "", "4"),
     "<excluir_certificados_pendentes><mensagem_rejeicao>Você não tem Habilitação para acessar este Recurso do Sistema!</mensagem_rejeicao>"
     "</excluir_certificados_pendentes>",
     "SELECT COUNT(*) FROM CQ_Certificado WHERE ID_Certificado = 21", "1"},
    {"SCQ", CERTIFICADOS, EXCLUIR_CERTIFICADO("99", "", "3"),
     "<excluir_certificados_pendentes><mensagem_rejeicao>Certificado 99 não cadastrado.</mensagem_rejeicao></excluir_certificados_pendentes>"},
    {"SCQ", CERTIFICADOS, EXCLUIR_CERTIFICADO("21", "<somente_certicado_pendente>S</somente_certicado_pendente>", "3"),
     "<excluir_certificados_pendentes><ok>S</ok></excluir_certificados_pendentes>",
     "SELECT (SELECT COUNT(*) FROM CQ_Certificado WHERE ID_Certificado = 21), (SELECT COUNT(*) FROM CQ_Certificado_Pendente)", "1|1"},
    {"SCQ", CERTIFICADOS, EXCLUIR_CERTIFICADO("21", "<somente_certicado_pendente>S</somente_certicado_pendente>", "4"),
     "<excluir_certificados_pendentes><mensagem_rejeicao>Você não tem Habilitação para acessar este Recurso do Sistema!</mensagem_rejeicao>"
     "</excluir_certificados_pendentes>",
     "SELECT COUNT(*) FROM CQ_Certificado_Pendente", "2"},
    {"SCQ", CERTIFICADOS "UPDATE CQ_Certificado_Pendente SET ID_Certificado = NULL;",
     "<atualizar_certificados_pendentes><id_empresa>1</id_empresa><serie_lote>A</serie_lote><id_lote>123</id_lote>"
     "<id_pedido_venda>527</id_pedido_venda><id_pedido_venda_item>3</id_pedido_venda_item></atualizar_certificados_pendentes>",
     "<atualizar_certificados_pendentes><ok>S</ok></atualizar_certificados_pendentes>",
     "SELECT ID_Pedido_Venda, ID_Certificado FROM CQ_Certificado_Pendente ORDER BY ID_Pedido_Venda", "527|21;528|~"},
    {"SCQ", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Tipo_de_Pessoa, CNPJ_CPF) VALUES (500, 1, 'ACME LTDA', 'J',"
            " '12345678000195'), (501, 1, 'Ana Souza', 'F', '12345678909');"
            "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro) VALUES (527, 1, 500), (528, 1, 501);"
            "INSERT INTO CQ_Certificado (ID_Certificado, ID_Empresa, Serie_Lote, ID_Lote, ID_Pedido_Venda, ID_Pedido_Venda_Item,"
            " Dimensoes_Certif, Serie_NF_Saida, Numero_NF_Saida) VALUES (16, 1, 'A', 123, 528, 1, '1,50 X 1000', 1, 124),"
            " (15, 1, 'A', 123, 527, 3, '2,00 X 1200', 1, 123), (17, 1, 'A', 123, 0, 0, NULL, NULL, NULL),"
            " (18, 1, 'A', 123, 527, 3, '2,00 X 1200', NULL, NULL), (19, 2, 'A', 123, 527, 3, 'X', 1, 9);",
     "<retornar_arvore_certificados><id_empresa>1</id_empresa><id_lote>123</id_lote><serie_lote>A</serie_lote></retornar_arvore_certificados>",
     "<retornar_arvore_certificados><certificados><id_certificado>15</id_certificado><dimensoes_certif>2,00 X 1200</dimensoes_certif>"
     "<id_pedido_venda>527</id_pedido_venda><id_pedido_venda_item>3</id_pedido_venda_item><serie_nf_saida>1</serie_nf_saida>"
     "<numero_nf_saida>123</numero_nf_saida><razao_social>ACME LTDA</razao_social><tipo_de_pessoa>J</tipo_de_pessoa>"
     "<cnpj_cpf>12345678000195</cnpj_cpf></certificados><certificados><id_certificado>16</id_certificado>"
     "<dimensoes_certif>1,50 X 1000</dimensoes_certif><id_pedido_venda>528</id_pedido_venda><id_pedido_venda_item>1</id_pedido_venda_item>"
     "<serie_nf_saida>1</serie_nf_saida><numero_nf_saida>124</numero_nf_saida><razao_social>Ana Souza</razao_social>"
     "<tipo_de_pessoa>F</tipo_de_pessoa><cnpj_cpf>12345678909</cnpj_cpf></certificados></retornar_arvore_certificados>"},
    {"SCQ", "", "<retornar_arvore_certificados><id_empresa>1</id_empresa><id_lote>999</id_lote><serie_lote>A</serie_lote></retornar_arvore_certificados>",
     ""},
    {"SCQ", CERTIFICADOS "UPDATE CQ_Certificado_Pendente SET ID_Certificado = NULL;",
     "<atualizar_certificados_pendentes><id_empresa>1</id_empresa><serie_lote>A</serie_lote><id_lote>123</id_lote>"
     "<id_pedido_venda>0</id_pedido_venda><id_pedido_venda_item>0</id_pedido_venda_item></atualizar_certificados_pendentes>",
     "<atualizar_certificados_pendentes><ok>S</ok></atualizar_certificados_pendentes>",
     "SELECT COUNT(*) FROM CQ_Certificado_Pendente WHERE ID_Certificado IS NULL", "2"},
// Linked sales orders: ACME (500) has 527 (status 1) linked to 529, the approved 528 and 529,
// the approved 530 of another company and 531 reproved; 532 is Beta's (501), approved.
#define VINCULADOS                                                                                                           \
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (500, 1, 'ACME'), (501, 1, 'Beta');"             \
    "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Status_Pedido_Venda, Data_Emissao_PV) VALUES"        \
    " (527, 1, 500, 1, '2016-01-20 10:00:00'), (528, 1, 500, 9, '2016-02-01 09:30:00'), (529, 1, 500, 9, '2016-02-03 00:00:00'),"\
    " (530, 2, 500, 9, '2016-02-04 00:00:00'), (531, 1, 500, 6, '2016-02-05 00:00:00'), (532, 1, 501, 9, '2016-02-06 00:00:00');" \
    "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, Descricao_Material_PV, Qtde_Total_Pedida_Item_PV,"      \
    " Qtde_Total_Atendida_Item_PV, Codigo_Unidade_PV, Valor_Unitario_Item_PV, ID_Status_Pedido_Item) VALUES"                   \
    " (528, 1, 'CHAPA 2,00', 1500, 265.5, 'TON', 5.5, 1), (528, 2, 'BOBINA 3,00', 4, 4, 'TON', 4100, 1),"                      \
    " (528, 3, 'TIRA 1,50', 2, 0, 'TON', 4800, 2), (528, 4, 'DISCO 3,00', 2.25, NULL, 'PCS', NULL, 1);"                         \
    "INSERT INTO VD_Pedido_Vinculado (ID_Pedido_Venda, ID_Pedido_Venda_Vinculo) VALUES (527, 529);"
    {"SVD", VINCULADOS, "<retornar_pedidos_vinculados><id_pedido_venda>527</id_pedido_venda></retornar_pedidos_vinculados>",
     "<retornar_pedidos_vinculados><item><id_pedido_venda>529</id_pedido_venda><data_emissao_pv>03/02/2016</data_emissao_pv>"
     "<nome_fantasia>ACME</nome_fantasia></item></retornar_pedidos_vinculados>"},
    {"SVD", VINCULADOS, "<retornar_pedidos_vinculados><id_pedido_venda>528</id_pedido_venda></retornar_pedidos_vinculados>",
     "<retornar_pedidos_vinculados/>"},
    {"SVD", VINCULADOS,
     "<retornar_arvore_pedidos_vinculados><id_terceiro>500</id_terceiro><id_status_pedido_venda>9</id_status_pedido_venda>"
     "<id_pedido_venda>527</id_pedido_venda><id_empresa>1</id_empresa></retornar_arvore_pedidos_vinculados>",
     "<retornar_arvore_pedidos_vinculados><pedido_vinculado><descricao_pedido>528 - 01/02/2016</descricao_pedido>"
     "<id_pedido_venda>528</id_pedido_venda><item><descricao_material_pv>CHAPA 2,00</descricao_material_pv>"
     "<qtde_pendente>1234,500</qtde_pendente><codigo_unidade_pv>TON</codigo_unidade_pv>"
     "<valor_unitario_item_pv>5,500</valor_unitario_item_pv></item><item><descricao_material_pv>DISCO 3,00</descricao_material_pv>"
     "<qtde_pendente>2,250</qtde_pendente><codigo_unidade_pv>PCS</codigo_unidade_pv>"
     "<valor_unitario_item_pv>0,000</valor_unitario_item_pv></item></pedido_vinculado></retornar_arvore_pedidos_vinculados>"},
    {"SVD", VINCULADOS,
     "<retornar_arvore_pedidos_vinculados><id_terceiro>501</id_terceiro><id_status_pedido_venda>9</id_status_pedido_venda>"
     "<id_pedido_venda>532</id_pedido_venda><id_empresa>1</id_empresa></retornar_arvore_pedidos_vinculados>",
     "<retornar_arvore_pedidos_vinculados/>"},
    {"SVD", VINCULADOS,
     "<inserir_pedido_vinculado><id_pedido_venda>527</id_pedido_venda><id_pedido_venda_vinculo>528</id_pedido_venda_vinculo>"
     "</inserir_pedido_vinculado>",
     "<inserir_pedido_vinculado><ok>S</ok></inserir_pedido_vinculado>",
     "SELECT ID_Pedido_Venda, ID_Pedido_Venda_Vinculo FROM VD_Pedido_Vinculado ORDER BY 2", "527|528;527|529"},
    {"SVD", VINCULADOS,
     "<inserir_pedido_vinculado><id_pedido_venda>527</id_pedido_venda><id_pedido_venda_vinculo>529</id_pedido_venda_vinculo>"
     "</inserir_pedido_vinculado>",
     "<inserir_pedido_vinculado><mensagem_rejeicao>O Pedido de Venda 529 já está vinculado.</mensagem_rejeicao></inserir_pedido_vinculado>",
     "SELECT COUNT(*) FROM VD_Pedido_Vinculado", "1"},
    {"SVD", VINCULADOS,
     "<inserir_pedido_vinculado><id_pedido_venda>527</id_pedido_venda><id_pedido_venda_vinculo>527</id_pedido_venda_vinculo>"
     "</inserir_pedido_vinculado>",
     "<inserir_pedido_vinculado><mensagem_rejeicao>Um Pedido de Venda não pode ser vinculado a ele mesmo.</mensagem_rejeicao>"
     "</inserir_pedido_vinculado>"},
    {"SVD", VINCULADOS,
     "<inserir_pedido_vinculado><id_pedido_venda>527</id_pedido_venda><id_pedido_venda_vinculo>530</id_pedido_venda_vinculo>"
     "</inserir_pedido_vinculado>",
     "<inserir_pedido_vinculado><mensagem_rejeicao>O Pedido de Venda 530 não é um pedido aprovado do mesmo cliente.</mensagem_rejeicao>"
     "</inserir_pedido_vinculado>",
     "SELECT COUNT(*) FROM VD_Pedido_Vinculado", "1"},
    {"SVD", VINCULADOS,
     "<inserir_pedido_vinculado><id_pedido_venda>527</id_pedido_venda><id_pedido_venda_vinculo>532</id_pedido_venda_vinculo>"
     "</inserir_pedido_vinculado>",
     "<inserir_pedido_vinculado><mensagem_rejeicao>O Pedido de Venda 532 não é um pedido aprovado do mesmo cliente.</mensagem_rejeicao>"
     "</inserir_pedido_vinculado>"},
    {"SVD", VINCULADOS,
     "<inserir_pedido_vinculado><id_pedido_venda>531</id_pedido_venda><id_pedido_venda_vinculo>528</id_pedido_venda_vinculo>"
     "</inserir_pedido_vinculado>",
     "<inserir_pedido_vinculado><mensagem_rejeicao>Os vínculos do Pedido de Venda 531 não podem ser alterados no status atual."
     "</mensagem_rejeicao></inserir_pedido_vinculado>",
     "SELECT COUNT(*) FROM VD_Pedido_Vinculado", "1"},
    {"SVD", VINCULADOS,
     "<inserir_pedido_vinculado><id_pedido_venda>529</id_pedido_venda><id_pedido_venda_vinculo>528</id_pedido_venda_vinculo>"
     "</inserir_pedido_vinculado>",
     "<inserir_pedido_vinculado><mensagem_rejeicao>Os vínculos do Pedido de Venda 529 não podem ser alterados no status atual."
     "</mensagem_rejeicao></inserir_pedido_vinculado>"},
    {"SVD", VINCULADOS,
     "<inserir_pedido_vinculado><id_pedido_venda>999</id_pedido_venda><id_pedido_venda_vinculo>528</id_pedido_venda_vinculo>"
     "</inserir_pedido_vinculado>",
     "<inserir_pedido_vinculado><mensagem_rejeicao>Pedido de Venda 999 não encontrado nesta empresa.</mensagem_rejeicao></inserir_pedido_vinculado>"},
    {"SVD", VINCULADOS,
     "<excluir_pedido_vinculado><id_pedido_venda>527</id_pedido_venda><id_pedido_venda_vinculo>529</id_pedido_venda_vinculo>"
     "</excluir_pedido_vinculado>",
     "<excluir_pedido_vinculado><ok>S</ok></excluir_pedido_vinculado>",
     "SELECT COUNT(*) FROM VD_Pedido_Vinculado", "0"},
    {"SVD", VINCULADOS,
     "<excluir_pedido_vinculado><id_pedido_venda>527</id_pedido_venda><id_pedido_venda_vinculo>528</id_pedido_venda_vinculo>"
     "</excluir_pedido_vinculado>",
     "<excluir_pedido_vinculado><mensagem_rejeicao>O Pedido de Venda 528 não está vinculado.</mensagem_rejeicao></excluir_pedido_vinculado>",
     "SELECT COUNT(*) FROM VD_Pedido_Vinculado", "1"},
    {"SVD", VINCULADOS "UPDATE VD_Pedido SET ID_Status_Pedido_Venda = 10 WHERE ID_Pedido_Venda = 527;",
     "<excluir_pedido_vinculado><id_pedido_venda>527</id_pedido_venda><id_pedido_venda_vinculo>529</id_pedido_venda_vinculo>"
     "</excluir_pedido_vinculado>",
     "<excluir_pedido_vinculado><mensagem_rejeicao>Os vínculos do Pedido de Venda 527 não podem ser alterados no status atual."
     "</mensagem_rejeicao></excluir_pedido_vinculado>",
     "SELECT COUNT(*) FROM VD_Pedido_Vinculado", "1"},
#undef VINCULADOS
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
    // The item window's sheet check: approved (status 4) sheets of the customer, company,
    // product and trimmed code only.
#define FICHA_PRODUTO                                                                                                                     \
    "INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, ID_Status_FT_ClienteProduto) " \
    "VALUES (1, 12, 45, 'X1', 4), (1, 12, 46, 'X1', 3), (2, 12, 47, 'X1', 4);"
    {"SVD", FICHA_PRODUTO,
     "<verificar_existencia_ft_cliente_produto><id_terceiro>12</id_terceiro><id_empresa>1</id_empresa><id_produto>45</id_produto>"
     "<codigo_material_cliente>X1</codigo_material_cliente></verificar_existencia_ft_cliente_produto>",
     "<verificar_existencia_ft_cliente_produto><existe_ficha_tecnica>S</existe_ficha_tecnica></verificar_existencia_ft_cliente_produto>"},
    {"SVD", FICHA_PRODUTO,
     "<verificar_existencia_ft_cliente_produto><id_terceiro>12</id_terceiro><id_empresa>1</id_empresa><id_produto>46</id_produto>"
     "<codigo_material_cliente>X1</codigo_material_cliente></verificar_existencia_ft_cliente_produto>",
     "<verificar_existencia_ft_cliente_produto><existe_ficha_tecnica>N</existe_ficha_tecnica></verificar_existencia_ft_cliente_produto>"},
    {"SVD", FICHA_PRODUTO,
     "<verificar_existencia_ft_cliente_produto><id_terceiro>12</id_terceiro><id_empresa>1</id_empresa><id_produto>47</id_produto>"
     "<codigo_material_cliente>X1</codigo_material_cliente></verificar_existencia_ft_cliente_produto>",
     "<verificar_existencia_ft_cliente_produto><existe_ficha_tecnica>N</existe_ficha_tecnica></verificar_existencia_ft_cliente_produto>"},
#undef FICHA_PRODUTO
    // The sales order's finalisation, decisions and minimum duplicate releases.
    {"SVD", PV_APROVACAO, PV_FINALIZAR("601", "2"), "", PV_STATUS("601"), "2|-|-|-"},
    {"SVD", PV_APROVACAO, PV_FINALIZAR("606", "4"), "", PV_STATUS("606"), "4|-|-|-"},
    {"SVD", PV_APROVACAO, PV_FINALIZAR("601", "4"),
     "<alterar_status_pedido_venda><mensagem_rejeicao>O Pedido de Venda finalizado passa ao Status 2.</mensagem_rejeicao>"
     "</alterar_status_pedido_venda>", PV_STATUS("601"), "1|d|-|-"},
    {"SVD", PV_APROVACAO, PV_FINALIZAR("602", "2"),
     "<alterar_status_pedido_venda><mensagem_rejeicao>Somente um Pedido de Venda Não Finalizado pode ser finalizado!"
     "</mensagem_rejeicao></alterar_status_pedido_venda>", PV_STATUS("602"), "2|-|-|-"},
    {"SVD", PV_APROVACAO, PV_DECISAO("602", "3", "G", "A", "8"), "", PV_STATUS("602"), "3|d|-|-"},
    {"SVD", PV_APROVACAO, PV_DECISAO("602", "3", "G", "A", "9"),
     PV_RETORNO("Usuário sem permissão para esta decisão neste nível de aprovação do Pedido de Venda!"), PV_STATUS("602"), "2|-|-|-"},
    {"SVD", PV_APROVACAO, PV_DECISAO("602", "4", "G", "A", "8"), PV_RETORNO("Esta decisão leva o Pedido de Venda ao Status 3."),
     PV_STATUS("602"), "2|-|-|-"},
    {"SVD", PV_APROVACAO, PV_DECISAO("605", "4", "G", "A", "8"), "", PV_STATUS("605"), "4|d|-|-"},
    {"SVD", PV_APROVACAO, PV_DECISAO("602", "6", "G", "R", "8"), "", PV_STATUS("602"), "6|d|-|-"},
    {"SVD", PV_APROVACAO, PV_DECISAO("603", "4", "C", "A", "9"), "",
     "SELECT ID_Status_Pedido_Venda, ID_Resp_Aprovacao_Credito FROM VD_Pedido WHERE ID_Pedido_Venda = 603", "4|9"},
    {"SVD", PV_APROVACAO, PV_DECISAO("602", "4", "C", "A", "9"), PV_RETORNO("Status atual do Pedido de Venda não permite esta operação!"),
     PV_STATUS("602"), "2|-|-|-"},
    {"SVD", PV_APROVACAO, PV_DECISAO("603", "4", "C", "A", "8"),
     PV_RETORNO("Usuário sem permissão para esta decisão neste nível de aprovação do Pedido de Venda!"), PV_STATUS("603"), "3|d|-|-"},
    // The board approves after credit, except the types that need no credit approval.
    {"SVD", PV_APROVACAO, PV_DECISAO("602", "9", "D", "A", "13"), PV_RETORNO("Pedido de Venda Aguarda Aprovação do Crédito!!!"),
     PV_STATUS("602"), "2|-|-|-"},
    {"SVD", PV_APROVACAO "UPDATE VD_Pedido SET ID_Status_Pedido_Venda = 4, Data_Aprovacao_Credito = '2024-01-03 10:00:00' "
                         "WHERE ID_Pedido_Venda = 603;",
     PV_DECISAO("603", "9", "D", "A", "13"), "", PV_STATUS("603"), "9|d|d|d"},
    {"SVD", PV_APROVACAO, PV_DECISAO("605", "9", "D", "A", "12"), "", PV_STATUS("605"), "9|-|-|d"},
    {"SVD", PV_APROVACAO, PV_DECISAO("603", "8", "D", "R", "7"), "", PV_STATUS("603"), "8|d|-|d"},
    {"SVD", PV_APROVACAO, PV_DECISAO("604", "8", "D", "R", "7"), "", PV_STATUS("604"), "8|d|d|d"},
    {"SVD", PV_APROVACAO "UPDATE VD_Pedido_Item SET Qtde_Total_Atendida_Item_PV = 2 WHERE ID_Pedido_Venda = 604;",
     PV_DECISAO("604", "8", "D", "R", "7"), PV_RETORNO("Status atual do Pedido de Venda não permite esta operação!"), PV_STATUS("604"),
     "9|d|d|d"},
    {"SVD", PV_APROVACAO, PV_DECISAO("602", "9", "X", "A", "7"),
     "<aprov_repr_canc_pedido_venda><mensagem_rejeicao>Valor inválido em \"nivel_hierarquico\": \"X\".</mensagem_rejeicao>"
     "</aprov_repr_canc_pedido_venda>", PV_STATUS("602"), "2|-|-|-"},
    {"SVD", PV_APROVACAO, PV_DECISAO("999", "9", "D", "A", "7"), PV_RETORNO("Pedido de Venda 999 não encontrado nesta empresa.")},
    {"SVD", PV_APROVACAO, PV_LIBERAR("601", "pv"), "",
     "SELECT COALESCE(Valor_Min_Dupl_Liberado_PV, '-'), COALESCE(Valor_Min_Dupl_Liberado_Fat, '-') FROM VD_Pedido WHERE ID_Pedido_Venda = 601",
     "S|-"},
    {"SVD", PV_APROVACAO, PV_LIBERAR("602", "pv"),
     "<permitir_ou_bloquear_valor_min_dupl_liberado><mensagem_rejeicao>Pedido de Venda em Status que impede alteração da Liberação do "
     "Valor Minimo da Duplicata</mensagem_rejeicao></permitir_ou_bloquear_valor_min_dupl_liberado>"},
    {"SVD", PV_APROVACAO "UPDATE VD_Pedido SET ID_Status_Pedido_Venda = 6 WHERE ID_Pedido_Venda = 604;", PV_LIBERAR("604", "fat"),
     "<permitir_ou_bloquear_valor_min_dupl_liberado><mensagem_rejeicao>Pedido de Venda em Status que impede alteração da Liberação do "
     "Valor Minimo da Duplicata</mensagem_rejeicao></permitir_ou_bloquear_valor_min_dupl_liberado>",
     "SELECT COALESCE(Valor_Min_Dupl_Liberado_Fat, '-') FROM VD_Pedido WHERE ID_Pedido_Venda = 604", "-"},
    {"SVD", PV_APROVACAO, PV_LIBERAR("604", "fat"), "",
     "SELECT COALESCE(Valor_Min_Dupl_Liberado_Fat, '-') FROM VD_Pedido WHERE ID_Pedido_Venda = 604", "S"},
    {"SVD", PV_APROVACAO, PV_DEVOLVER("602", "8", "  Rever o preço  "), "",
     "SELECT ID_Status_Pedido_Venda, ID_Resp_Devolucao_PV, Motivo_Devolucao_PV, CASE WHEN Data_Devolucao_PV IS NULL THEN '-' ELSE 'd' END "
     "FROM VD_Pedido WHERE ID_Pedido_Venda = 602", "1|8|Rever o preço|d"},
    {"SVD", PV_APROVACAO, PV_DEVOLVER("604", "7", "Cliente pediu nova data"), "", PV_STATUS("604"), "1|-|-|-"},
    {"SVD", PV_APROVACAO, PV_DEVOLVER("601", "8", "x"), PV_RETORNO("Status não permite a renegociação deste Pedido de Venda!"),
     PV_STATUS("601"), "1|d|-|-"},
    {"SVD", PV_APROVACAO, PV_DEVOLVER("604", "5", "x"), PV_RETORNO("Usuário sem permissão para devolver este Pedido de Venda!"),
     PV_STATUS("604"), "9|d|d|d"},
    {"SVD", PV_APROVACAO "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                         "VALUES (1, 5, 98, 'S');",
     PV_DEVOLVER("604", "5", "x"), "", PV_STATUS("604"), "1|-|-|-"},
    {"SVD", PV_APROVACAO "INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Pedido_Venda) "
                         "VALUES (1, 1, 604);",
     PV_DEVOLVER("604", "7", "x"),
     PV_RETORNO("Um Pedido de Venda já vinculado a alguma Ordem de Separação ou Produção não pode ser devolvido!"), PV_STATUS("604"),
     "9|d|d|d"},
    {"SVD", PV_APROVACAO "INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Pedido_Venda) VALUES (1, 604);",
     PV_DEVOLVER("604", "7", "x"),
     PV_RETORNO("Um Pedido de Venda já vinculado a alguma Ordem de Separação ou Produção não pode ser devolvido!"), PV_STATUS("604"),
     "9|d|d|d"},
    // ---- The sales order search's tree: the orders of the client's select in its order, each
    // with its items by number and, asked for, their deliveries by date.
    {"SVD", ARVORE_PEDIDOS,
     "<retornar_arvore_pedidos_itens_entregas><listar_entrega_na_arvore>-1</listar_entrega_na_arvore><sentenca_sql>Select"
     " A.ID_Pedido_Venda From VD_Pedido A Where A.ID_Empresa = 1 and A.Data_Emissao_PV &gt;= '20160101' Order By A.ID_Pedido_Venda Desc"
     "</sentenca_sql></retornar_arvore_pedidos_itens_entregas>",
     "<retornar_arvore_pedidos_itens_entregas><pedido><id_pedido_venda>528</id_pedido_venda><data_emissao_pv>03/02/2016"
     "</data_emissao_pv><razao_social>ACME</razao_social></pedido><pedido><id_pedido_venda>527</id_pedido_venda>"
     "<data_emissao_pv>01/02/2016</data_emissao_pv><razao_social>ACME</razao_social><item><id_pedido_venda_item>1"
     "</id_pedido_venda_item><valor_unitario_item_pv>1000</valor_unitario_item_pv><qtde_total_pedida_item_pv>2"
     "</qtde_total_pedida_item_pv><descricao_material_pv>BOBINA</descricao_material_pv><codigo_unidade_pv>TON</codigo_unidade_pv>"
     "<id_status_pedido_item>2</id_status_pedido_item></item><item><id_pedido_venda_item>3</id_pedido_venda_item>"
     "<valor_unitario_item_pv>1234,5</valor_unitario_item_pv><qtde_total_pedida_item_pv>10,5</qtde_total_pedida_item_pv>"
     "<descricao_material_pv>CHAPA &amp; CIA</descricao_material_pv><codigo_unidade_pv>TON</codigo_unidade_pv>"
     "<id_status_pedido_item>1</id_status_pedido_item><entrega><data_entrega_item_pv>05/02/2016</data_entrega_item_pv>"
     "<quantidade_pedida_item_pv>5,5</quantidade_pedida_item_pv><quantidade_atendida_item_pv>0</quantidade_atendida_item_pv>"
     "</entrega><entrega><data_entrega_item_pv>10/02/2016</data_entrega_item_pv><quantidade_pedida_item_pv>5"
     "</quantidade_pedida_item_pv><quantidade_atendida_item_pv>5</quantidade_atendida_item_pv></entrega></item></pedido>"
     "</retornar_arvore_pedidos_itens_entregas>"},
    {"SVD", ARVORE_PEDIDOS,
     "<retornar_arvore_pedidos_itens_entregas><listar_entrega_na_arvore>0</listar_entrega_na_arvore><sentenca_sql>Select"
     " A.ID_Pedido_Venda, B.Razao_Social From VD_Pedido A Inner Join PG_Terceiro B on B.ID_Terceiro = A.ID_Terceiro"
     " Where A.ID_Pedido_Venda = 527</sentenca_sql></retornar_arvore_pedidos_itens_entregas>",
     "<retornar_arvore_pedidos_itens_entregas><pedido><id_pedido_venda>527</id_pedido_venda>"
     "<data_emissao_pv>01/02/2016</data_emissao_pv><razao_social>ACME</razao_social><item><id_pedido_venda_item>1"
     "</id_pedido_venda_item><valor_unitario_item_pv>1000</valor_unitario_item_pv><qtde_total_pedida_item_pv>2"
     "</qtde_total_pedida_item_pv><descricao_material_pv>BOBINA</descricao_material_pv><codigo_unidade_pv>TON</codigo_unidade_pv>"
     "<id_status_pedido_item>2</id_status_pedido_item></item><item><id_pedido_venda_item>3</id_pedido_venda_item>"
     "<valor_unitario_item_pv>1234,5</valor_unitario_item_pv><qtde_total_pedida_item_pv>10,5</qtde_total_pedida_item_pv>"
     "<descricao_material_pv>CHAPA &amp; CIA</descricao_material_pv><codigo_unidade_pv>TON</codigo_unidade_pv>"
     "<id_status_pedido_item>1</id_status_pedido_item></item></pedido></retornar_arvore_pedidos_itens_entregas>"},
    {"SVD", ARVORE_PEDIDOS,
     "<retornar_arvore_pedidos_itens_entregas><listar_entrega_na_arvore>-1</listar_entrega_na_arvore><sentenca_sql>Select"
     " ID_Pedido_Venda From VD_Pedido Where ID_Pedido_Venda = 999</sentenca_sql></retornar_arvore_pedidos_itens_entregas>",
     ""},
    {"SVD", ARVORE_PEDIDOS,
     "<retornar_arvore_pedidos_itens_entregas><listar_entrega_na_arvore>-1</listar_entrega_na_arvore><sentenca_sql>Select"
     " ID_Pedido_Venda From VD_Pedido; Delete From VD_Pedido</sentenca_sql></retornar_arvore_pedidos_itens_entregas>",
     "<retornar_arvore_pedidos_itens_entregas><mensagem_rejeicao>Seleção de pedidos recusada: …</mensagem_rejeicao>"
     "</retornar_arvore_pedidos_itens_entregas>",
     "SELECT COUNT(*) FROM VD_Pedido", "3"},
    {"SVD", ARVORE_PEDIDOS,
     "<retornar_arvore_pedidos_itens_entregas><listar_entrega_na_arvore>-1</listar_entrega_na_arvore><sentenca_sql>Select"
     " ID_Terceiro From VD_Pedido</sentenca_sql></retornar_arvore_pedidos_itens_entregas>",
     "<retornar_arvore_pedidos_itens_entregas><mensagem_rejeicao>A sentença de seleção dos Pedidos de Venda deve trazer a coluna"
     " ID_Pedido_Venda.</mensagem_rejeicao></retornar_arvore_pedidos_itens_entregas>"},
    // ---- The order confirmation's record: approved orders of the company named only.
    {"SVD", "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Status_Pedido_Venda) VALUES (527, 1, 9), (528, 1, 1), (529, 2, 9);",
     "<update_vd_pedido_data_emissao_confirmacao><id_pedido_venda>527</id_pedido_venda><id_empresa>1</id_empresa>"
     "<id_resp_emissao_confirmacao_pv>5</id_resp_emissao_confirmacao_pv></update_vd_pedido_data_emissao_confirmacao>",
     "",
     "SELECT ID_Pedido_Venda, ID_Resp_Emissao_Confirmacao_PV, CASE WHEN Data_Emissao_Confirmacao_PV IS NULL THEN 'N' ELSE 'S' END"
     " FROM VD_Pedido ORDER BY ID_Pedido_Venda",
     "527|5|S;528|~|N;529|~|N"},
    {"SVD", "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Status_Pedido_Venda) VALUES (527, 1, 9), (528, 1, 1), (529, 2, 9);",
     "<update_vd_pedido_data_emissao_confirmacao><id_pedido_venda>528</id_pedido_venda><id_empresa>1</id_empresa>"
     "<id_resp_emissao_confirmacao_pv>5</id_resp_emissao_confirmacao_pv></update_vd_pedido_data_emissao_confirmacao>",
     "<update_vd_pedido_data_emissao_confirmacao><mensagem_rejeicao>Pedido de Venda 528 não está aprovado nesta empresa."
     "</mensagem_rejeicao></update_vd_pedido_data_emissao_confirmacao>",
     "SELECT COUNT(*) FROM VD_Pedido WHERE Data_Emissao_Confirmacao_PV IS NOT NULL", "0"},
    {"SVD", "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Status_Pedido_Venda) VALUES (527, 1, 9), (528, 1, 1), (529, 2, 9);",
     "<update_vd_pedido_data_emissao_confirmacao><id_pedido_venda>529</id_pedido_venda><id_empresa>1</id_empresa>"
     "<id_resp_emissao_confirmacao_pv>5</id_resp_emissao_confirmacao_pv></update_vd_pedido_data_emissao_confirmacao>",
     "<update_vd_pedido_data_emissao_confirmacao><mensagem_rejeicao>Pedido de Venda 529 não está aprovado nesta empresa."
     "</mensagem_rejeicao></update_vd_pedido_data_emissao_confirmacao>",
     "SELECT COUNT(*) FROM VD_Pedido WHERE Data_Emissao_Confirmacao_PV IS NOT NULL", "0"},
    // Sales contacts: the status moves and their refusals.
#define CONTATOS "INSERT INTO VD_Contato (ID_Contato, ID_Empresa, ID_Status_Contato, Data_Para_Futuro_Retorno) VALUES " \
                 "(11, 1, 1, NULL), (12, 1, 2, NULL), (13, 1, 3, '2024-05-10 00:00:00'), (14, 1, 4, NULL);"
#define STATUS_CONTATO(id, status, data) \
    "<update_vd_status_contato><id_contato>" id "</id_contato><id_status_contato>" status "</id_status_contato>" data \
    "</update_vd_status_contato>"
#define CHECK_CONTATO(id) \
    "SELECT ID_Status_Contato, CASE WHEN Data_Para_Futuro_Retorno IS NULL THEN 'sem data' WHEN Data_Para_Futuro_Retorno = " \
    "'2024-05-11 14:30:00' THEN '11/05 14:30' WHEN Data_Para_Futuro_Retorno = '2024-05-11 00:00:00' THEN '11/05' ELSE 'outra' END " \
    "FROM VD_Contato WHERE ID_Contato = " id
    {"SVD", CONTATOS, STATUS_CONTATO("11", "3", "<data_para_futuro_retorno>11/05/2024 14:30:00</data_para_futuro_retorno>"),
     "<update_vd_status_contato><ok>S</ok></update_vd_status_contato>", CHECK_CONTATO("11"), "3|11/05 14:30"},
    {"SVD", CONTATOS, STATUS_CONTATO("13", "3", "<data_para_futuro_retorno>11/05/2024</data_para_futuro_retorno>"),
     "<update_vd_status_contato><ok>S</ok></update_vd_status_contato>", CHECK_CONTATO("13"), "3|11/05"},
    {"SVD", CONTATOS, STATUS_CONTATO("13", "4", ""), "<update_vd_status_contato><ok>S</ok></update_vd_status_contato>",
     CHECK_CONTATO("13"), "4|outra"},
    {"SVD", CONTATOS, STATUS_CONTATO("11", "4", ""), "<update_vd_status_contato><ok>S</ok></update_vd_status_contato>",
     CHECK_CONTATO("11"), "4|sem data"},
    {"SVD", CONTATOS, STATUS_CONTATO("14", "2", ""), "<update_vd_status_contato><ok>S</ok></update_vd_status_contato>",
     CHECK_CONTATO("14"), "2|sem data"},
    {"SVD", CONTATOS, STATUS_CONTATO("12", "4", ""),
     "<update_vd_status_contato><mensagem_rejeicao>Status que Impede Alteração!!!</mensagem_rejeicao></update_vd_status_contato>",
     CHECK_CONTATO("12"), "2|sem data"},
    {"SVD", CONTATOS, STATUS_CONTATO("14", "3", "<data_para_futuro_retorno>11/05/2024</data_para_futuro_retorno>"),
     "<update_vd_status_contato><mensagem_rejeicao>Status que Impede Alteração!!!</mensagem_rejeicao></update_vd_status_contato>",
     CHECK_CONTATO("14"), "4|sem data"},
    {"SVD", CONTATOS, STATUS_CONTATO("11", "3", ""),
     "<update_vd_status_contato><mensagem_rejeicao>Informe a Data para Retornar o Contato.</mensagem_rejeicao></update_vd_status_contato>",
     CHECK_CONTATO("11"), "1|sem data"},
    {"SVD", CONTATOS, STATUS_CONTATO("11", "1", ""),
     "<update_vd_status_contato><mensagem_rejeicao>Status de Contato 1 não pode ser informado.</mensagem_rejeicao></update_vd_status_contato>",
     CHECK_CONTATO("11"), "1|sem data"},
    {"SVD", CONTATOS, STATUS_CONTATO("99", "4", ""),
     "<update_vd_status_contato><mensagem_rejeicao>Contato 99 não encontrado nesta empresa.</mensagem_rejeicao></update_vd_status_contato>"},
    {"SVD", CONTATOS, STATUS_CONTATO("11", "3", "<data_para_futuro_retorno>31/02/2024</data_para_futuro_retorno>"),
     "<update_vd_status_contato><mensagem_rejeicao>Valor inválido em \"data_para_futuro_retorno\": \"31/02/2024\".</mensagem_rejeicao>"
     "</update_vd_status_contato>",
     CHECK_CONTATO("11"), "1|sem data"},
#undef CONTATOS
#undef STATUS_CONTATO
#undef CHECK_CONTATO
    // ---- Quotation pricing: a pickled item of standard dimensions, a coated group-4 item of a
    // quality without extra, an out-of-standard thickness, a group without parameters.
    {"SVD", COTACAO_CALCULO, CALCULO_COTACAO("2", "1200", "10", "", "1", "35", "S", "4", "18", "12"),
     "<retornar_calculo_item_vd_cotacao><preco_base_de_venda>5200</preco_base_de_venda><perc_extra_espessura_largura>3"
     "</perc_extra_espessura_largura><perc_extra_espessura>0</perc_extra_espessura><perc_extra_largura>0</perc_extra_largura>"
     "<perc_extra_decapagem>4,5</perc_extra_decapagem><perc_extra_qualidade>2,5</perc_extra_qualidade><perc_extra_revestimento>0"
     "</perc_extra_revestimento><taxa_financeira_usina>1,8</taxa_financeira_usina><valor_icms>1162,79</valor_icms>"
     "<valor_frete_compra>85</valor_frete_compra><pis_cofins_cpmf>9,65</pis_cofins_cpmf><valor_de_custo>6459,94</valor_de_custo>"
     "<perc_custo_fabricacao>4</perc_custo_fabricacao><custo_embalagem>0</custo_embalagem><prazo_de_pagamento>45</prazo_de_pagamento>"
     "<taxa_financeira_venda>2,1</taxa_financeira_venda><valor_custo_unitario>6964,97</valor_custo_unitario><valor_unitario_venda>"
     "7800,77</valor_unitario_venda><percentual_de_comissao>1,5</percentual_de_comissao><custo_frete_para_entrega>35"
     "</custo_frete_para_entrega></retornar_calculo_item_vd_cotacao>"},
    {"SVD", COTACAO_CALCULO, CALCULO_COTACAO("0,5", "1200", "12", "Z275", "3", "0", "N", "0", "12", "15"),
     "<retornar_calculo_item_vd_cotacao><preco_base_de_venda>6100</preco_base_de_venda><perc_extra_espessura_largura>0"
     "</perc_extra_espessura_largura><perc_extra_espessura>0</perc_extra_espessura><perc_extra_largura>0</perc_extra_largura>"
     "<perc_extra_decapagem>0</perc_extra_decapagem><perc_extra_qualidade></perc_extra_qualidade><perc_extra_revestimento>5</perc_extra_revestimento>"
     "<taxa_financeira_usina>1,8</taxa_financeira_usina><valor_icms>867,4</valor_icms><valor_frete_compra>90</valor_frete_compra>"
     "<pis_cofins_cpmf>9,65</pis_cofins_cpmf><valor_de_custo>7228,37</valor_de_custo><perc_custo_fabricacao>0</perc_custo_fabricacao>"
     "<custo_embalagem>0</custo_embalagem><prazo_de_pagamento>0</prazo_de_pagamento><taxa_financeira_venda>2,1</taxa_financeira_venda>"
     "<valor_custo_unitario>7228,37</valor_custo_unitario><valor_unitario_venda>8312,63</valor_unitario_venda>"
     "<percentual_de_comissao>0</percentual_de_comissao><custo_frete_para_entrega>0</custo_frete_para_entrega>"
     "</retornar_calculo_item_vd_cotacao>"},
    {"SVD", COTACAO_CALCULO, CALCULO_COTACAO("2,25", "1200", "10", "", "1", "0", "N", "0", "18", "40"),
     "<retornar_calculo_item_vd_cotacao><preco_base_de_venda>5200</preco_base_de_venda><perc_extra_espessura_largura>3"
     "</perc_extra_espessura_largura><perc_extra_espessura>1,5</perc_extra_espessura><perc_extra_largura>0</perc_extra_largura>"
     "<perc_extra_decapagem>0</perc_extra_decapagem><perc_extra_qualidade>2,5</perc_extra_qualidade><perc_extra_revestimento>0"
     "</perc_extra_revestimento><taxa_financeira_usina>1,8</taxa_financeira_usina><valor_icms>1131,49</valor_icms>"
     "<valor_frete_compra>85</valor_frete_compra><pis_cofins_cpmf>9,65</pis_cofins_cpmf><valor_de_custo>6286,08</valor_de_custo>"
     "<perc_custo_fabricacao>4</perc_custo_fabricacao><custo_embalagem>0</custo_embalagem><prazo_de_pagamento>0</prazo_de_pagamento>"
     "<taxa_financeira_venda>2,1</taxa_financeira_venda><valor_custo_unitario>6537,52</valor_custo_unitario><valor_unitario_venda>"
     "9152,53</valor_unitario_venda><percentual_de_comissao>0</percentual_de_comissao><custo_frete_para_entrega>0"
     "</custo_frete_para_entrega></retornar_calculo_item_vd_cotacao>"},
    {"SVD", COTACAO_CALCULO, CALCULO_COTACAO("2", "1200", "30", "", "1", "0", "N", "0", "18", "12"),
     "<retornar_calculo_item_vd_cotacao><mensagem_rejeicao>Parâmetros de Cotação não cadastrados para o Grupo do Produto!"
     "</mensagem_rejeicao></retornar_calculo_item_vd_cotacao>"},
    {"SVD", COTACAO_CALCULO, CALCULO_COTACAO("2.5", "1200", "10", "", "1", "0", "N", "0", "18", "12"),
     "<retornar_calculo_item_vd_cotacao><mensagem_rejeicao>Valor inválido em \"espessura\": \"2.5\".</mensagem_rejeicao>"
     "</retornar_calculo_item_vd_cotacao>"},
    // ---- Quotation cancellation: an open quotation with a reason of its company and a justification.
    {"SVD", COTACAO_CANCELAMENTO, CANCELAR_COTACAO("41", "3", " Preço alto "),
     "<cancelar_vd_cotacao><ok>S</ok></cancelar_vd_cotacao>",
     "SELECT ID_Cotacao_Venda, ID_Status_Cotacao_Venda, ID_Motivo_Cancelamento, Justificativa_Cancelamento, ID_Resp_Cancelamento,"
     " CASE WHEN Data_Cancelamento IS NULL THEN 'N' ELSE 'S' END FROM VD_Cotacao ORDER BY ID_Cotacao_Venda",
     "41|2|3|Preço alto|5|S;42|2|~|~|~|N"},
    {"SVD", COTACAO_CANCELAMENTO, CANCELAR_COTACAO("42", "3", "Preço alto"),
     "<cancelar_vd_cotacao><mensagem_rejeicao>Cotação 42 não está em aberto nesta empresa.</mensagem_rejeicao></cancelar_vd_cotacao>",
     "SELECT ID_Cotacao_Venda, ID_Status_Cotacao_Venda, ID_Motivo_Cancelamento FROM VD_Cotacao ORDER BY ID_Cotacao_Venda", "41|1|~;42|2|~"},
    {"SVD", COTACAO_CANCELAMENTO, CANCELAR_COTACAO("41", "3", "   "),
     "<cancelar_vd_cotacao><mensagem_rejeicao>Deve ser informado o motivo e justificativa!</mensagem_rejeicao></cancelar_vd_cotacao>",
     "SELECT ID_Status_Cotacao_Venda FROM VD_Cotacao WHERE ID_Cotacao_Venda = 41", "1"},
    {"SVD", COTACAO_CANCELAMENTO, CANCELAR_COTACAO("41", "4", "Preço alto"),
     "<cancelar_vd_cotacao><mensagem_rejeicao>Motivo de cancelamento 4 não cadastrado nesta empresa.</mensagem_rejeicao>"
     "</cancelar_vd_cotacao>",
     "SELECT ID_Status_Cotacao_Venda FROM VD_Cotacao WHERE ID_Cotacao_Venda = 41", "1"},
    // ---- Sales order from a quotation: the header with the defaults of a new order; the refusals.
    {"SVD", PEDIDO_DA_COTACAO, CRIAR_PEDIDO("1", "500", "0"),
     "<criar_pedido_de_venda><id_pedido_venda>1</id_pedido_venda></criar_pedido_de_venda>",
     "SELECT ID_Empresa, ID_Tipo_Pedido_Venda, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,"
     " ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao, Pedido_Compra_Cliente,"
     " ID_Empresa_Fat_Transferencia, ID_Status_Pedido_Venda, ID_Origem_Compra, ID_Resp_Aprovacao_Gerencia, ID_Resp_Aprovacao_Diretoria,"
     " Liberado_para_Expedicao, CASE WHEN Data_Emissao_PV IS NULL THEN 'N' ELSE 'S' END FROM VD_Pedido",
     "1|1|500|500|7|1|5|4|2|1|OC-77|0|1|1|2|3|S|S"},
    {"SVD", PEDIDO_DA_COTACAO, CRIAR_PEDIDO("1", "501", "0"),
     "<criar_pedido_de_venda><mensagem_rejeicao>Cliente bloqueado para vendas!</mensagem_rejeicao></criar_pedido_de_venda>",
     "SELECT COUNT(*) FROM VD_Pedido", "0"},
    {"SVD", PEDIDO_DA_COTACAO, CRIAR_PEDIDO("1", "999", "0"),
     "<criar_pedido_de_venda><mensagem_rejeicao>Cliente 999 não cadastrado.</mensagem_rejeicao></criar_pedido_de_venda>",
     "SELECT COUNT(*) FROM VD_Pedido", "0"},
    {"SVD", PEDIDO_DA_COTACAO, CRIAR_PEDIDO("2", "500", "0"),
     "<criar_pedido_de_venda><mensagem_rejeicao>Tipo de Pedido de Venda 2 não disponível!</mensagem_rejeicao></criar_pedido_de_venda>",
     "SELECT COUNT(*) FROM VD_Pedido", "0"},
    // ---- Quotations without profitability: the contact takes the customer of its quotation;
    // a quotation records the order item it became.
#define CONTATO_CLIENTE                                                                                                        \
    "INSERT INTO VD_Contato (ID_Contato, ID_Empresa, ID_Terceiro, Razao_Social_do_Cliente, Telefone_do_Cliente) VALUES "      \
    "(121, 1, NULL, 'ACME', '1133334444'), (122, 2, NULL, 'Outra', '4133001100');"
#define ALTERAR_CLIENTE(contato, terceiro, razao, telefone)                                                                    \
    "<alterar_cliente_do_contato><id_contato>" contato "</id_contato><id_terceiro>" terceiro "</id_terceiro>"                  \
    "<razao_social_do_cliente>" razao "</razao_social_do_cliente><municipio_do_cliente>Diadema</municipio_do_cliente>"         \
    "<estado_do_cliente>SP</estado_do_cliente><telefone_do_cliente>" telefone "</telefone_do_cliente>"                         \
    "<contato_no_cliente>Márcio</contato_no_cliente></alterar_cliente_do_contato>"
#define CHECK_CONTATO_CLIENTE                                                                                                  \
    "SELECT ID_Contato, ID_Terceiro, Razao_Social_do_Cliente, Municipio_do_Cliente, Estado_do_Cliente, Telefone_do_Cliente,"  \
    " Contato_no_Cliente FROM VD_Contato ORDER BY ID_Contato"
    {"SVD", CONTATO_CLIENTE, ALTERAR_CLIENTE("121", "0", " ACME Ltda ", "1144445555"),
     "<alterar_cliente_do_contato><ok>S</ok></alterar_cliente_do_contato>", CHECK_CONTATO_CLIENTE,
     "121|~|ACME Ltda|Diadema|SP|1144445555|Márcio;122|~|Outra|~|~|4133001100|~"},
    {"SVD", CONTATO_CLIENTE, ALTERAR_CLIENTE("121", "40", "", ""),
     "<alterar_cliente_do_contato><ok>S</ok></alterar_cliente_do_contato>", CHECK_CONTATO_CLIENTE,
     "121|40|~|Diadema|SP|~|Márcio;122|~|Outra|~|~|4133001100|~"},
    {"SVD", CONTATO_CLIENTE, ALTERAR_CLIENTE("99", "0", "ACME", "1"),
     "<alterar_cliente_do_contato><mensagem_rejeicao>Contato 99 não encontrado nesta empresa.</mensagem_rejeicao></alterar_cliente_do_contato>"},
    {"SVD", CONTATO_CLIENTE, ALTERAR_CLIENTE("121", "x", "ACME", "1"),
     "<alterar_cliente_do_contato><mensagem_rejeicao>Valor inválido em \"id_terceiro\": \"x\".</mensagem_rejeicao>"
     "</alterar_cliente_do_contato>",
     CHECK_CONTATO_CLIENTE, "121|~|ACME|~|~|1133334444|~;122|~|Outra|~|~|4133001100|~"},
#undef CONTATO_CLIENTE
#undef ALTERAR_CLIENTE
#undef CHECK_CONTATO_CLIENTE
// Quotation 61 open and 62 cancelled of company 1, 63 open of company 2; item 1 of order 700 (of company 2).
// Without a session the quotation's own company counts; the session's company is checked by the client tests.
#define COTACAO_VINCULO                                                                                                        \
    "INSERT INTO VD_Cotacao (ID_Cotacao_Venda, ID_Empresa, ID_Status_Cotacao_Venda) VALUES (61, 1, 1), (62, 1, 2), (63, 2, 1);" \
    "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa) VALUES (700, 1, 2);"
#define VINCULAR_COTACAO(pedido, item, cotacao)                                                                                \
    "<vincular_vd_pedido_item_a_vd_cotacao><id_pedido_venda>" pedido "</id_pedido_venda><id_pedido_venda_item>" item          \
    "</id_pedido_venda_item><id_cotacao_venda>" cotacao "</id_cotacao_venda></vincular_vd_pedido_item_a_vd_cotacao>"
#define CHECK_VINCULO                                                                                                          \
    "SELECT ID_Cotacao_Venda, ID_Status_Cotacao_Venda, ID_Pedido_Venda, ID_Pedido_Venda_Item FROM VD_Cotacao ORDER BY ID_Cotacao_Venda"
    {"SVD", COTACAO_VINCULO, VINCULAR_COTACAO("700", "1", "61"),
     "<vincular_vd_pedido_item_a_vd_cotacao><ok>S</ok></vincular_vd_pedido_item_a_vd_cotacao>", CHECK_VINCULO,
     "61|3|700|1;62|2|~|~;63|1|~|~"},
    {"SVD", COTACAO_VINCULO, VINCULAR_COTACAO("700", "1", "62"),
     "<vincular_vd_pedido_item_a_vd_cotacao><mensagem_rejeicao>Cotação 62 não está em aberto nesta empresa.</mensagem_rejeicao>"
     "</vincular_vd_pedido_item_a_vd_cotacao>",
     CHECK_VINCULO, "61|1|~|~;62|2|~|~;63|1|~|~"},
    {"SVD", COTACAO_VINCULO, VINCULAR_COTACAO("700", "2", "61"),
     "<vincular_vd_pedido_item_a_vd_cotacao><mensagem_rejeicao>Item 2 do Pedido de Venda 700 não encontrado.</mensagem_rejeicao>"
     "</vincular_vd_pedido_item_a_vd_cotacao>",
     CHECK_VINCULO, "61|1|~|~;62|2|~|~;63|1|~|~"},
    // A contact's quotation: the quotation moves on, its contact stays as it was.
    {"SVD",
     "INSERT INTO VD_Contato (ID_Contato, ID_Empresa, ID_Status_Contato) VALUES (121, 1, 2);"
     "INSERT INTO VD_Cotacao (ID_Cotacao_Venda, ID_Empresa, ID_Contato, ID_Terceiro, ID_Status_Cotacao_Venda) VALUES (64, 1, 121, 40, 1);"
     "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa) VALUES (701, 2, 1);",
     VINCULAR_COTACAO("701", "2", "64"), "<vincular_vd_pedido_item_a_vd_cotacao><ok>S</ok></vincular_vd_pedido_item_a_vd_cotacao>",
     "SELECT C.ID_Status_Cotacao_Venda, C.ID_Pedido_Venda, C.ID_Pedido_Venda_Item, C.ID_Contato, T.ID_Status_Contato FROM VD_Cotacao C, "
     "VD_Contato T WHERE T.ID_Contato = C.ID_Contato",
     "3|701|2|121|2"},
#undef COTACAO_VINCULO
#undef VINCULAR_COTACAO
#undef CHECK_VINCULO
    // ---- Sales order items: the manual commission of an active item, the link to a quotation
    // of an unfinished order, the special price change of an approved order (the item kept
    // as it was).
    {"SVD", ITEM_PRECO, COMISSAO_ITEM("527", "1", "4,75"), "",
     "SELECT Percentual_Comissao_Venda, ID_Resp_Alt_Comissao_Venda, CASE WHEN Data_Alteracao_Comissao_Venda IS NULL THEN 'N' ELSE 'S' END"
     " FROM VD_Pedido_Item WHERE ID_Pedido_Venda = 527 AND ID_Pedido_Venda_Item = 1",
     "4.75|5|S"},
    {"SVD", ITEM_PRECO, COMISSAO_ITEM("527", "1", "100,5"),
     "<alterar_percentual_comissao_vd_pedido_item><mensagem_rejeicao>O Percentual de Comissão deve estar entre 0 e 100!"
     "</mensagem_rejeicao></alterar_percentual_comissao_vd_pedido_item>",
     "SELECT Percentual_Comissao_Venda FROM VD_Pedido_Item WHERE ID_Pedido_Venda = 527 AND ID_Pedido_Venda_Item = 1", "1.5"},
    {"SVD", ITEM_PRECO, COMISSAO_ITEM("527", "2", "1"),
     "<alterar_percentual_comissao_vd_pedido_item><mensagem_rejeicao>Somente itens ativos de PV podem ter o Percentual de Comissão "
     "alterado!</mensagem_rejeicao></alterar_percentual_comissao_vd_pedido_item>",
     "SELECT COUNT(*) FROM SnapShot_VD_Pedido_Item", "0"},
    {"SVD", ITEM_PRECO, COMISSAO_ITEM("527", "9", "1"),
     "<alterar_percentual_comissao_vd_pedido_item><mensagem_rejeicao>Item 9 do Pedido de Venda 527 não encontrado nesta empresa.</mensagem_rejeicao>"
     "</alterar_percentual_comissao_vd_pedido_item>"},
    {"SVD", ITEM_PRECO, ALTERAR_PRECO_ITEM("528", "3", "10", "12,5"), "",
     "SELECT I.Valor_Unitario_Item_PV, I.Valor_Total_PV, S.Valor_Unitario_Item_PV, S.Valor_Total_PV, S.Qtde_Pecas_Item_PV,"
     " CASE WHEN S.Incl_SS_VD_Pedido_Item IS NULL THEN 'N' ELSE 'S' END FROM VD_Pedido_Item I, SnapShot_VD_Pedido_Item S"
     " WHERE I.ID_Pedido_Venda = 528 AND I.ID_Pedido_Venda_Item = 3 AND S.ID_Pedido_Venda = 528 AND S.ID_Pedido_Venda_Item = 3",
     "12.5|50|10|40|3|S"},
    {"SVD", ITEM_PRECO, ALTERAR_PRECO_ITEM("528", "4", "10", "12,5"), "",
     "SELECT Valor_Unitario_Item_PV, Valor_Total_PV FROM VD_Pedido_Item WHERE ID_Pedido_Venda = 528 AND ID_Pedido_Venda_Item = 4",
     "12.5|37.5"},
    {"SVD", ITEM_PRECO, ALTERAR_PRECO_ITEM("527", "1", "2,5", "3"),
     "<inserir_pedido_item_alteracao_preco><mensagem_rejeicao>A Alteração Especial de Preço é feita somente em Pedidos de Venda "
     "Aprovados!</mensagem_rejeicao></inserir_pedido_item_alteracao_preco>",
     "SELECT Valor_Unitario_Item_PV FROM VD_Pedido_Item WHERE ID_Pedido_Venda = 527 AND ID_Pedido_Venda_Item = 1", "2.5"},
    {"SVD", ITEM_PRECO, ALTERAR_PRECO_ITEM("528", "3", "10", "0"),
     "<inserir_pedido_item_alteracao_preco><mensagem_rejeicao>O Valor Unitário deve ser Informado!</mensagem_rejeicao>"
     "</inserir_pedido_item_alteracao_preco>",
     "SELECT COUNT(*) FROM SnapShot_VD_Pedido_Item", "0"},
    // Delivery dates: the seller's final confirmation moving the date (its lengths and date for
    // delivery follow), refused while the old date holds a reservation; the factory's
    // confirmation and its cancellation with behaviour 31 (user 2 holds it in ENTREGA_31).
    {"SVD", ENTREGA_PEDIDO, ENTREGA_CONFIRMACAO_FINAL("01/04/2016"), "",
     "SELECT E.Entrega_Confirmada, E.Aguardando_Confirmacao_Final, (SELECT COUNT(*) FROM VD_Pedido_Item_Comprimento C"
     " WHERE C.Data_Entrega_Item_PV = E.Data_Entrega_Item_PV), CASE WHEN E.Data_Para_Entrega = E.Data_Entrega_Item_PV THEN 1 ELSE 0 END"
     " FROM VD_Pedido_Item_Entrega E WHERE E.Data_Entrega_Item_PV = '2016-04-01 00:00:00'",
     "S|N|1|1"},
    {"SVD", ENTREGA_PEDIDO ENTREGA_RESERVA("N"), ENTREGA_CONFIRMACAO_FINAL("01/04/2016"),
     "<update_vd_pedido_item_entrega><mensagem_rejeicao>A Data de Entrega possui Reservas de Lotes e não pode ser modificada!"
     "</mensagem_rejeicao></update_vd_pedido_item_entrega>",
     "SELECT Entrega_Confirmada FROM VD_Pedido_Item_Entrega WHERE Data_Entrega_Item_PV = '2016-03-01 00:00:00'", "N"},
    {"SVD", ENTREGA_PEDIDO, ENTREGA_CONFIRMACAO_FABRICA,
     "<update_vd_pedido_item_entrega><mensagem_rejeicao>Alteração de datas de entrega não permitida para o usuário atual."
     "</mensagem_rejeicao></update_vd_pedido_item_entrega>",
     "SELECT Entrega_Confirmada FROM VD_Pedido_Item_Entrega", "N"},
    {"SVD", ENTREGA_PEDIDO ENTREGA_31, ENTREGA_CONFIRMACAO_FABRICA, "",
     "SELECT Entrega_Confirmada, Aguardando_Confirmacao_Final, ID_Resp_Confirmacao FROM VD_Pedido_Item_Entrega", "S|S|2"},
    {"SVD", ENTREGA_PEDIDO ENTREGA_31 "UPDATE VD_Pedido_Item_Entrega SET Entrega_Confirmada = 'S';", ENTREGA_CANCELAR_CONFIRMACAO, "",
     "SELECT Entrega_Confirmada, Aguardando_Confirmacao_Final, ID_Resp_Confirmacao FROM VD_Pedido_Item_Entrega", "N|N|2"},
    {"SVD", ENTREGA_PEDIDO ENTREGA_31, ENTREGA_CANCELAR_CONFIRMACAO,
     "<cancelar_confirmacao_da_data_entrega><mensagem_rejeicao>Data não está confirmada!</mensagem_rejeicao>"
     "</cancelar_confirmacao_da_data_entrega>"},
    {"SVD", ENTREGA_PEDIDO ENTREGA_31 ENTREGA_RESERVA("S") "UPDATE VD_Pedido_Item_Entrega SET Entrega_Confirmada = 'S';",
     ENTREGA_CANCELAR_CONFIRMACAO,
     "<cancelar_confirmacao_da_data_entrega><mensagem_rejeicao>A Data de Entrega possui Reservas confirmadas: a Confirmação não pode "
     "ser cancelada!</mensagem_rejeicao></cancelar_confirmacao_da_data_entrega>",
     "SELECT Entrega_Confirmada FROM VD_Pedido_Item_Entrega", "S"},
    // ---- Customer product technical sheets: each status move, by the right and the wrong user.
#define FT_FICHA(status, datas)                                                                                            \
    "INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente,"              \
    " ID_Status_FT_ClienteProduto, ID_Resp_Aprovacao_Gerencia_FT, ID_Resp_Aprovacao_Diretoria_FT, Data_Aprovacao_Gerencia_FT," \
    " Data_Aprovacao_Diretoria_FT) VALUES (1, 5, 7, 'X1   ', " status ", 2, 3, " datas ");"
#define FT_SEM_DATAS "NULL, NULL"
#define FT_MOVER(entidade, pedido)                                                                                         \
    "<update_vd_ft_cliente_produto><id_empresa>1</id_empresa><id_entidade>" entidade "</id_entidade><id_terceiro>5</id_terceiro>" \
    "<id_produto>7</id_produto><codigo_material_cliente>X1</codigo_material_cliente>" pedido "</update_vd_ft_cliente_produto>"
#define FT_STATUS(n) "<id_status_ft_clienteproduto>" n "</id_status_ft_clienteproduto>"
#define FT_DESFAZER "<desfazer_aprovacao>-1</desfazer_aprovacao>"
#define FT_OK "<update_vd_ft_cliente_produto><ok>S</ok></update_vd_ft_cliente_produto>"
#define FT_RECUSA(status)                                                                                                  \
    "<update_vd_ft_cliente_produto><mensagem_rejeicao>Ficha Técnica no status " status ": operação não permitida para este usuário."\
    "</mensagem_rejeicao></update_vd_ft_cliente_produto>"
#define FT_CONFERE                                                                                                         \
    "SELECT ID_Status_FT_ClienteProduto, CASE WHEN Data_Aprovacao_Gerencia_FT IS NULL THEN 'N' ELSE 'S' END,"           \
    " CASE WHEN Data_Aprovacao_Diretoria_FT IS NULL THEN 'N' ELSE 'S' END FROM VD_Ficha_Tec_Cliente_Produto"
    {"SVD", FT_FICHA("1", FT_SEM_DATAS), FT_MOVER("9", FT_STATUS("1")), FT_OK, FT_CONFERE, "2|N|N"},
    {"SVD", FT_FICHA("2", FT_SEM_DATAS), FT_MOVER("2", FT_STATUS("2")), FT_OK, FT_CONFERE, "3|S|N"},
    {"SVD", FT_FICHA("2", FT_SEM_DATAS), FT_MOVER("3", FT_STATUS("2")), FT_RECUSA("2"), FT_CONFERE, "2|N|N"},
    {"SVD", FT_FICHA("3", FT_SEM_DATAS), FT_MOVER("3", FT_STATUS("3")), FT_OK, FT_CONFERE, "4|N|S"},
    {"SVD", FT_FICHA("3", FT_SEM_DATAS), FT_MOVER("2", FT_STATUS("3")), FT_RECUSA("3"), FT_CONFERE, "3|N|N"},
    {"SVD", FT_FICHA("2", FT_SEM_DATAS), FT_MOVER("2", FT_STATUS("5")), FT_OK, FT_CONFERE, "5|N|N"},
    {"SVD", FT_FICHA("3", FT_SEM_DATAS), FT_MOVER("3", FT_STATUS("6")), FT_OK, FT_CONFERE, "6|N|N"},
    {"SVD", FT_FICHA("4", FT_SEM_DATAS), FT_MOVER("3", FT_STATUS("6")), FT_OK, FT_CONFERE, "6|N|N"},
    {"SVD", FT_FICHA("4", FT_SEM_DATAS), FT_MOVER("2", FT_STATUS("6")), FT_RECUSA("4"), FT_CONFERE, "4|N|N"},
    {"SVD", FT_FICHA("1", FT_SEM_DATAS), FT_MOVER("2", FT_STATUS("2")), FT_RECUSA("1"), FT_CONFERE, "1|N|N"},
    {"SVD", FT_FICHA("2", FT_SEM_DATAS), FT_MOVER("2", FT_DESFAZER), FT_OK, FT_CONFERE, "1|N|N"},
    {"SVD", FT_FICHA("3", "'2024-01-01 00:00:00', NULL"), FT_MOVER("3", FT_DESFAZER), FT_OK, FT_CONFERE, "1|N|N"},
    {"SVD", FT_FICHA("3", "'2024-01-01 00:00:00', NULL"), FT_MOVER("2", FT_DESFAZER), FT_RECUSA("3"), FT_CONFERE, "3|S|N"},
    {"SVD", FT_FICHA("4", "'2024-01-01 00:00:00', '2024-01-02 00:00:00'"), FT_MOVER("9", FT_DESFAZER), FT_OK, FT_CONFERE, "1|N|N"},
    {"SVD", FT_FICHA("5", FT_SEM_DATAS), FT_MOVER("9", FT_DESFAZER), FT_OK, FT_CONFERE, "1|N|N"},
    {"SVD", FT_FICHA("1", FT_SEM_DATAS), FT_MOVER("9", FT_DESFAZER), FT_RECUSA("1"), FT_CONFERE, "1|N|N"},
    {"SVD", FT_FICHA("1", FT_SEM_DATAS),
     "<update_vd_ft_cliente_produto><id_empresa>1</id_empresa><id_entidade>9</id_entidade><id_terceiro>5</id_terceiro>"
     "<id_produto>8</id_produto><codigo_material_cliente>X1</codigo_material_cliente>" FT_STATUS("1") "</update_vd_ft_cliente_produto>",
     "<update_vd_ft_cliente_produto><mensagem_rejeicao>Ficha Técnica não cadastrada.</mensagem_rejeicao></update_vd_ft_cliente_produto>",
     FT_CONFERE, "1|N|N"},
    {"SVD", FT_FICHA("4", FT_SEM_DATAS),
     "<gravar_alteracao_ficha_tec_cliente_produto><id_empresa>1</id_empresa><id_terceiro>5</id_terceiro><id_produto>7</id_produto>"
     "<codigo_material_cliente>X1</codigo_material_cliente><motivo_alteracao_ft>Preço alterado de R$ 5,12345 para R$ 5,5 - Reajuste"
     "</motivo_alteracao_ft></gravar_alteracao_ficha_tec_cliente_produto>",
     "<gravar_alteracao_ficha_tec_cliente_produto><ok>S</ok></gravar_alteracao_ficha_tec_cliente_produto>",
     "SELECT Motivo_Alteracao_FT FROM VD_Ficha_Tec_Cliente_Produto", "Preço alterado de R$ 5,12345 para R$ 5,5 - Reajuste"},
    {"SVD", FT_FICHA("4", FT_SEM_DATAS),
     "<gravar_alteracao_ficha_tec_cliente_produto><id_empresa>2</id_empresa><id_terceiro>5</id_terceiro><id_produto>7</id_produto>"
     "<codigo_material_cliente>X1</codigo_material_cliente><motivo_alteracao_ft>Reajuste</motivo_alteracao_ft>"
     "</gravar_alteracao_ficha_tec_cliente_produto>",
     "<gravar_alteracao_ficha_tec_cliente_produto><mensagem_rejeicao>Ficha Técnica não cadastrada.</mensagem_rejeicao>"
     "</gravar_alteracao_ficha_tec_cliente_produto>",
     "SELECT Motivo_Alteracao_FT FROM VD_Ficha_Tec_Cliente_Produto", "~"},
#undef FT_FICHA
#undef FT_SEM_DATAS
#undef FT_MOVER
#undef FT_STATUS
#undef FT_DESFAZER
#undef FT_OK
#undef FT_RECUSA
#undef FT_CONFERE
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
    // Order 20's item 1: the delivery of 06/01 (12 ordered, 2 served, 4,5 reserved and confirmed
    // at A000200) and one of 08/01 served whole; item 2 is cancelled.
    {"SVD", SEPARACAO CONCLUIDA
     "UPDATE VD_Pedido_Item_Entrega SET Quantidade_Pedida_Item_PV = 12, Quantidade_Atendida_Item_PV = 2, ID_Status_PV_Item_Entrega = 1;"
     "INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,"
     " Quantidade_Atendida_Item_PV, ID_Status_PV_Item_Entrega) VALUES (20, 1, '2016-01-08', 5, 5, 1), (20, 2, '2016-01-06', 5, 0, 1);"
     "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, Descricao_Material_PV, ID_Status_Pedido_Item) VALUES"
     " (20, 1, 'TIRA 0,60 X 50', 1), (20, 2, 'CHAPA', 2);",
     "<retornar_itens_pv_ordem_separacao><id_empresa>1</id_empresa><id_pedido>20</id_pedido></retornar_itens_pv_ordem_separacao>",
     "<retornar_itens_pv_ordem_separacao><item><id_pedido_venda_item>1</id_pedido_venda_item><descr_pedido_venda_item>01 - TIRA 0,60 X 50"
     "</descr_pedido_venda_item><entrega><data_entrega>06/01/2016</data_entrega><qtde_pendente_pv_item_entrega>5,500"
     "</qtde_pendente_pv_item_entrega><descricao_entrega>06/01/2016 - Pendente: 5,500</descricao_entrega></entrega></item>"
     "</retornar_itens_pv_ordem_separacao>"},
    {"SVD", SEPARACAO,
     "<retornar_itens_pv_ordem_separacao><id_empresa>1</id_empresa><id_pedido>21</id_pedido></retornar_itens_pv_ordem_separacao>", ""},
    {"SPR", SEPARACAO, ESTORNAR_OS(" "),
     "<estornar_pr_ordem_separacao><mensagem_rejeicao>Deve ser informado o motivo do cancelamento!</mensagem_rejeicao>"
     "</estornar_pr_ordem_separacao>"},
// ---- Purchase orders: totals, deletion of the orders of a quotation, return to the creator.
// Order 12 (type 1) with a pending item 10 x 5,00 (discount 5,00, IPI 10 %, ICMS 18 %) and a
// rejected one that does not count; order 13 of type 8 with its complementary totals.
#define PC_TOTAIS(tipo, despesa)                                                                                           \
    "INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Status_Pedido_Compra, Perc_Despesa_Financeira,"   \
    " Vlr_Tot_ICMS_Complementar, Vlr_Tot_IPI_Complementar) VALUES (12, 1, " tipo ", 1, " despesa ", 30.00, 12.00);"              \
    "INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, Quantidade_Pedido, Preco_Pedido, Vlr_Desconto_Pedido,"   \
    " Aliquota_IPI_CO_Pedido, Aliquota_ICMS_CO_Pedido, Reducao_ICMS_CO_Pedido, ID_CO_Status_Pedido_Item) VALUES"                 \
    " (12, 1, 10, 5.00, 5.00, 10, 18, 0, 1), (12, 2, 100, 100, 0, 10, 18, 0, 3), (12, 3, 3, 3.333333, 0, 0, 12, 33.33, 2);"
#define PC_CMD(comando, pedido) "<" comando "><id_pedido_compra>" pedido "</id_pedido_compra></" comando ">"
#define PC_TOTAIS_SELECT                                                                                                   \
    "SELECT Valor_Total_Desconto, Valor_Total_IPI, Valor_Total_ICMS, Valor_Total_Acrescimo, Valor_Total_Pedido_Compra FROM CO_Pedido"
    {"SCO", PC_TOTAIS("1", "0"), PC_CMD("atualizar_totais_co_pedido", "12"),
     "<atualizar_totais_co_pedido><ok>S</ok></atualizar_totais_co_pedido>", PC_TOTAIS_SELECT, "5|4.5|8.9|0|59.5"},
    {"SCO", PC_TOTAIS("1", "2.5"), PC_CMD("atualizar_totais_co_pedido", "12"),
     "<atualizar_totais_co_pedido><ok>S</ok></atualizar_totais_co_pedido>", PC_TOTAIS_SELECT, "5|4.5|8.9|1.38|60.88"},
    {"SCO", PC_TOTAIS("8", "0"), PC_CMD("atualizar_totais_co_pedido", "12"),
     "<atualizar_totais_co_pedido><ok>S</ok></atualizar_totais_co_pedido>", PC_TOTAIS_SELECT, "5|12|30|0|42"},
    {"SCO", "", PC_CMD("atualizar_totais_co_pedido", "99"),
     "<atualizar_totais_co_pedido><mensagem_rejeicao>Pedido de Compra 99 não encontrado nesta empresa.</mensagem_rejeicao></atualizar_totais_co_pedido>"},
// Quotation 7 approved, generating orders 12 and 14 (order 14 from its item 2); order 15 of
// another quotation stays; orders 14 and 15 serve a sales order each.
#define PC_COTACAO(status14, recebido)                                                                                     \
    "INSERT INTO CO_Cotacao (ID_Cotacao, ID_Empresa, ID_Status_Cotacao, Data_Aprovacao_Cotacao, ID_Resp_Aprovacao_Cotacao) VALUES" \
    " (7, 1, 3, '2024-05-02 10:00:00', 5), (8, 1, 3, '2024-05-02 10:00:00', 5);"                                                  \
    "INSERT INTO CO_Cotacao_Item_Terceiro (ID_Cotacao, ID_Cotacao_Item, ID_Terceiro, ID_Empresa, Cotacao_Item_Aprovado,"           \
    " Data_Aprovacao_Item) VALUES (7, 1, 40, 1, 'S', '2024-05-02 10:00:00'), (7, 2, 41, 1, 'S', '2024-05-02 10:00:00'),"          \
    " (8, 1, 40, 1, 'S', '2024-05-02 10:00:00');"                                                                              \
    "INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Status_Pedido_Compra) VALUES (12, 1, 3, 1),"       \
    " (14, 1, 3, " status14 "), (15, 1, 3, 1);"                                                                                 \
    "INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Cotacao, ID_Cotacao_Item, Qtde_Recebida_Pedido,"      \
    " ID_CO_Status_Pedido_Item) VALUES (12, 1, 0, 0, 0, 1), (12, 2, 7, 1, 0, 1), (14, 1, 7, 2, " recebido ", 1), (15, 1, 8, 1, 0, 1);" \
    "INSERT INTO CO_Relacionamento_PC_PV (ID_Pedido_Compra, ID_Pedido_Venda) VALUES (14, 501), (15, 502);"
#define PC_COTACAO_SELECT                                                                                                  \
    "SELECT 'P' || CAST(ID_Pedido_Compra AS VARCHAR(10)) FROM CO_Pedido UNION ALL SELECT 'I' || CAST(ID_Pedido_Compra AS VARCHAR(10))" \
    " FROM CO_Pedido_Item UNION ALL SELECT 'C' || CAST(ID_Status_Cotacao AS VARCHAR(10)) || COALESCE(CAST(ID_Resp_Aprovacao_Cotacao AS VARCHAR(10)), '~')" \
    " FROM CO_Cotacao UNION ALL SELECT 'T' || Cotacao_Item_Aprovado || CASE WHEN Data_Aprovacao_Item IS NULL THEN '~' ELSE 'D' END" \
    " FROM CO_Cotacao_Item_Terceiro UNION ALL SELECT 'L' || CAST(ID_Pedido_Compra AS VARCHAR(10)) FROM CO_Relacionamento_PC_PV"       \
    " ORDER BY 1"
    {"SCO", PC_COTACAO("1", "0"), PC_CMD("excluir_co_pedido_proveniente_de_cotacao", "12"),
     "<excluir_co_pedido_proveniente_de_cotacao><ok>S</ok></excluir_co_pedido_proveniente_de_cotacao>", PC_COTACAO_SELECT,
     "C1~;C35;I15;L15;P15;TN~;TN~;TSD"},
    {"SCO", PC_COTACAO("1", "2.5"), PC_CMD("excluir_co_pedido_proveniente_de_cotacao", "12"),
     "<excluir_co_pedido_proveniente_de_cotacao><mensagem_rejeicao>Exclusão não permitida, existem itens do Pedido de Compra que já "
     "foram recebidos</mensagem_rejeicao></excluir_co_pedido_proveniente_de_cotacao>",
     "SELECT COUNT(*) FROM CO_Pedido", "3"},
    {"SCO", PC_COTACAO("4", "0"), PC_CMD("excluir_co_pedido_proveniente_de_cotacao", "12"),
     "<excluir_co_pedido_proveniente_de_cotacao><mensagem_rejeicao>Status do Pedido de Compra não permite a sua exclusão"
     "</mensagem_rejeicao></excluir_co_pedido_proveniente_de_cotacao>",
     "SELECT COUNT(*) FROM CO_Pedido_Item", "4"},
    {"SCO", "INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Status_Pedido_Compra) VALUES (12, 1, 3, 1);",
     PC_CMD("excluir_co_pedido_proveniente_de_cotacao", "12"),
     "<excluir_co_pedido_proveniente_de_cotacao><mensagem_rejeicao>O Pedido de Compra 12 não provém de uma cotação.</mensagem_rejeicao>"
     "</excluir_co_pedido_proveniente_de_cotacao>",
     "SELECT COUNT(*) FROM CO_Pedido", "1"},
// Orders 12 (approved), 13 (waiting) and 14 (not finalised).
#define PC_DEVOLVER                                                                                                        \
    "INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Status_Pedido_Compra, Data_Aprovacao_Aquisicao)"    \
    " VALUES (12, 1, 1, 3, '2024-05-02 10:00:00'), (13, 1, 1, 2, NULL), (14, 1, 1, 1, NULL);"
    {"SCO", PC_DEVOLVER, PC_CMD("devolver_pedido_ao_remetente", "12"),
     "<devolver_pedido_ao_remetente><ok>S</ok></devolver_pedido_ao_remetente>",
     "SELECT ID_Pedido_Compra, ID_Status_Pedido_Compra, CASE WHEN Data_Aprovacao_Aquisicao IS NULL THEN 'N' ELSE 'S' END FROM CO_Pedido"
     " ORDER BY 1", "12|1|N;13|2|N;14|1|N"},
    {"SCO", PC_DEVOLVER, PC_CMD("devolver_pedido_ao_remetente", "13"),
     "<devolver_pedido_ao_remetente><ok>S</ok></devolver_pedido_ao_remetente>",
     "SELECT ID_Status_Pedido_Compra FROM CO_Pedido WHERE ID_Pedido_Compra = 13", "1"},
    {"SCO", PC_DEVOLVER, PC_CMD("devolver_pedido_ao_remetente", "14"),
     "<devolver_pedido_ao_remetente><mensagem_rejeicao>Pedido de Compra em status que não permite a devolução ao remetente!"
     "</mensagem_rejeicao></devolver_pedido_ao_remetente>",
     "SELECT ID_Status_Pedido_Compra FROM CO_Pedido WHERE ID_Pedido_Compra = 14", "1"},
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
    // ---- Purchase requisitions: 12 being entered by 5 (approver 2) with an active item, 13
    // waiting for 2 without items, 14 approved by 2 with an active and a cancelled item, one of
    // them in quotation 7 (status RQ_COTACAO).
#define REQUISICOES(status_cotacao)                                                                                        \
    "INSERT INTO CO_Requisicao (ID_Requisicao, ID_Empresa, ID_Resp_Requisicao, ID_Resp_Aprovacao_Requisicao, ID_Status_Requisicao,"  \
    " Data_Aprovacao_Requisicao) VALUES (12, 1, 5, 2, 1, NULL), (13, 1, 5, 2, 2, NULL), (14, 1, 5, 2, 3, '2025-03-01 10:00:00');"  \
    "INSERT INTO CO_Requisicao_Item (ID_Requisicao, ID_Requisicao_Item, ID_Empresa, ID_Status_Requisicao_Item) VALUES"          \
    " (12, 1, 1, 1), (14, 1, 1, 1), (14, 2, 1, 2);"                                                                        \
    "INSERT INTO CO_Cotacao (ID_Cotacao, ID_Empresa, ID_Status_Cotacao) VALUES (7, 1, " status_cotacao ");"                  \
    "INSERT INTO CO_Cotacao_Requisicao (ID_Empresa, ID_Cotacao, ID_Cotacao_Item, ID_Requisicao, ID_Requisicao_Item)"         \
    " VALUES (1, 7, 1, 14, 1);"
#define RQ_CMD(comando, requisicao, filho, usuario)                                                                         \
    "<" comando "><id_requisicao>" requisicao "</id_requisicao><" filho ">" usuario "</" filho "></" comando ">"
#define RQ_STATUS "SELECT ID_Requisicao, ID_Status_Requisicao, CASE WHEN Data_Aprovacao_Requisicao IS NULL THEN 'N' ELSE 'S' END" \
    " FROM CO_Requisicao ORDER BY 1"
    {"SCO", REQUISICOES("5"), "<finalizar_co_requisicao><id_requisicao>12</id_requisicao></finalizar_co_requisicao>",
     "<finalizar_co_requisicao><ok>S</ok></finalizar_co_requisicao>", RQ_STATUS, "12|2|N;13|2|N;14|3|S"},
    {"SCO", REQUISICOES("5"), "<finalizar_co_requisicao><id_requisicao>13</id_requisicao></finalizar_co_requisicao>",
     "<finalizar_co_requisicao><mensagem_rejeicao>Requisição em status que impede sua finalização!</mensagem_rejeicao>"
     "</finalizar_co_requisicao>"},
    {"SCO", REQUISICOES("5"), RQ_CMD("aprovar_co_requisicao", "13", "id_resp_aprovacao", "2"),
     "<aprovar_co_requisicao><ok>S</ok></aprovar_co_requisicao>", RQ_STATUS, "12|1|N;13|3|S;14|3|S"},
    {"SCO", REQUISICOES("5"), RQ_CMD("aprovar_co_requisicao", "13", "id_resp_aprovacao", "5"),
     "<aprovar_co_requisicao><mensagem_rejeicao>Somente o responsável pela aprovação pode aprovar, reprovar ou devolver a Requisição!"
     "</mensagem_rejeicao></aprovar_co_requisicao>",
     RQ_STATUS, "12|1|N;13|2|N;14|3|S"},
    {"SCO", REQUISICOES("5"), RQ_CMD("aprovar_co_requisicao", "12", "id_resp_aprovacao", "2"),
     "<aprovar_co_requisicao><mensagem_rejeicao>Requisição em status que impede sua aprovação!</mensagem_rejeicao>"
     "</aprovar_co_requisicao>"},
    {"SCO", REQUISICOES("5"), RQ_CMD("reprovar_co_requisicao", "14", "id_resp_reprovacao", "2"),
     "<reprovar_co_requisicao><ok>S</ok></reprovar_co_requisicao>", RQ_STATUS, "12|1|N;13|2|N;14|4|N"},
    {"SCO", REQUISICOES("1"), RQ_CMD("reprovar_co_requisicao", "14", "id_resp_reprovacao", "2"),
     "<reprovar_co_requisicao><mensagem_rejeicao>Existem itens desta Requisição em cotação! Operação não permitida."
     "</mensagem_rejeicao></reprovar_co_requisicao>",
     RQ_STATUS, "12|1|N;13|2|N;14|3|S"},
    {"SCO", REQUISICOES("5"), RQ_CMD("devolver_co_requisicao", "13", "id_resp_devolucao", "2"),
     "<devolver_co_requisicao><ok>S</ok></devolver_co_requisicao>", RQ_STATUS, "12|1|N;13|1|N;14|3|S"},
    {"SCO", REQUISICOES("5"), RQ_CMD("devolver_co_requisicao", "12", "id_resp_devolucao", "2"),
     "<devolver_co_requisicao><mensagem_rejeicao>Requisição em status que impede esta operação!</mensagem_rejeicao>"
     "</devolver_co_requisicao>"},
    {"SCO", REQUISICOES("5"),
     "<cancelar_co_requisicao_item><id_requisicao>14</id_requisicao><id_requisicao_item>1</id_requisicao_item></cancelar_co_requisicao_item>",
     "<cancelar_co_requisicao_item><ok>S</ok></cancelar_co_requisicao_item>",
     "SELECT ID_Requisicao, ID_Requisicao_Item, ID_Status_Requisicao_Item FROM CO_Requisicao_Item ORDER BY 1, 2", "12|1|1;14|1|2;14|2|2"},
    {"SCO", REQUISICOES("5"),
     "<cancelar_co_requisicao_item><id_requisicao>14</id_requisicao><id_requisicao_item>2</id_requisicao_item></cancelar_co_requisicao_item>",
     "<cancelar_co_requisicao_item><mensagem_rejeicao>Somente itens ativos podem ser cancelados!</mensagem_rejeicao>"
     "</cancelar_co_requisicao_item>"},
    {"SCO", REQUISICOES("5"),
     "<cancelar_co_requisicao_item><id_requisicao>12</id_requisicao><id_requisicao_item>1</id_requisicao_item></cancelar_co_requisicao_item>",
     "<cancelar_co_requisicao_item><mensagem_rejeicao>Somente itens de Requisições aprovadas podem ser cancelados!</mensagem_rejeicao>"
     "</cancelar_co_requisicao_item>"},
    // ---- Purchase order approval: finalise (status 1 with items), approve (its approver, status
    // 2), reject (status 2, or 3 with nothing received; pending items rejected with it).
#define APC_FIXTURE                                                                                                        \
    "INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Status_Pedido_Compra, ID_Resp_Incl_Pedido_Compra,"  \
    " ID_Responsavel_Aquisicao) VALUES (12, 1, 1, 1, 5, 2), (13, 1, 1, 2, 5, 2), (14, 1, 1, 1, 5, 2), (15, 1, 11, 2, 5, 2),"         \
    " (16, 1, 1, 3, 5, 2);"                                                                                                   \
    "INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_CO_Status_Pedido_Item, Qtde_Recebida_Pedido) VALUES"      \
    " (12, 1, 1, 0), (13, 1, 1, 0), (13, 2, 2, 0), (15, 1, 1, 0), (16, 1, 1, 1);"
#define APC_APROVAR(pedido, aprovador)                                                                                     \
    "<aprovar_co_pedido><id_pedido_compra>" pedido "</id_pedido_compra><id_responsavel_aquisicao>" aprovador                 \
    "</id_responsavel_aquisicao></aprovar_co_pedido>"
    {"SCO", APC_FIXTURE, PC_CMD("finalizar_co_pedido", "12"), "",
     "SELECT ID_Status_Pedido_Compra FROM CO_Pedido WHERE ID_Pedido_Compra = 12", "2"},
    {"SCO", APC_FIXTURE, PC_CMD("finalizar_co_pedido", "14"),
     "<finalizar_co_pedido><mensagem>Pedido de Compra sem itens não pode ser finalizado!</mensagem></finalizar_co_pedido>",
     "SELECT ID_Status_Pedido_Compra FROM CO_Pedido WHERE ID_Pedido_Compra = 14", "1"},
    {"SCO", APC_FIXTURE, PC_CMD("finalizar_co_pedido", "13"),
     "<finalizar_co_pedido><mensagem>Somente Pedidos de Compra Não Finalizados podem ser finalizados!</mensagem></finalizar_co_pedido>"},
    {"SCO", APC_FIXTURE, APC_APROVAR("13", "2"), "<aprovar_co_pedido><ok>S</ok></aprovar_co_pedido>",
     "SELECT ID_Status_Pedido_Compra, CASE WHEN Data_Aprovacao_Aquisicao IS NULL THEN 'N' ELSE 'S' END FROM CO_Pedido"
     " WHERE ID_Pedido_Compra = 13", "3|S"},
    {"SCO", APC_FIXTURE, APC_APROVAR("13", "5"),
     "<aprovar_co_pedido><mensagem_rejeicao>Somente o Responsável pela Aquisição pode aprovar este Pedido de Compra!"
     "</mensagem_rejeicao></aprovar_co_pedido>",
     "SELECT ID_Status_Pedido_Compra FROM CO_Pedido WHERE ID_Pedido_Compra = 13", "2"},
    {"SCO", APC_FIXTURE, APC_APROVAR("12", "2"),
     "<aprovar_co_pedido><mensagem_rejeicao>Somente Pedidos de Compra Aguardando Aprovação podem ser aprovados!"
     "</mensagem_rejeicao></aprovar_co_pedido>"},
    {"SCO", APC_FIXTURE, PC_CMD("reprovar_co_pedido", "13"), "<reprovar_co_pedido><ok>S</ok></reprovar_co_pedido>",
     "SELECT P.ID_Status_Pedido_Compra, I.ID_CO_Status_Pedido_Item FROM CO_Pedido P, CO_Pedido_Item I"
     " WHERE I.ID_Pedido_Compra = P.ID_Pedido_Compra AND P.ID_Pedido_Compra = 13 ORDER BY I.ID_Pedido_Compra_Item", "4|3;4|2"},
    {"SCO", APC_FIXTURE, PC_CMD("reprovar_co_pedido", "15"),
     "<reprovar_co_pedido><mensagem_rejeicao>Tipo de Pedido de Compra não permite Reprovação</mensagem_rejeicao></reprovar_co_pedido>"},
    {"SCO", APC_FIXTURE, PC_CMD("reprovar_co_pedido", "16"),
     "<reprovar_co_pedido><mensagem_rejeicao>Pedido de Compra em status que não permite a reprovação!</mensagem_rejeicao>"
     "</reprovar_co_pedido>",
     "SELECT ID_Status_Pedido_Compra FROM CO_Pedido WHERE ID_Pedido_Compra = 16", "3"},
// ---- Expedition orders: cancellation (the lot back from warehouse 6 by the label rule), the
// credit hand-over and the scrap deliveries still to expedite. Order 5 holds 2,5 of the own lot
// A000300 (product type of subgroup 2) in warehouse 6 with its confirmed reservation; order 6
// 2 of the customer's A000301; 7 is expedited; 9 is in warehouse 5; 10 is in a live loading;
// 11 waits for the credit release.
#define EXPEDICAO                                                                                                           \
    "INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 7);"                                        \
    "INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES (60, 1, 6, 2);" \
    "INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (600, 60);"                                                \
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Proprietario_Lote, ID_Produto) VALUES (1, 'A', 300, 7, 600),"    \
    " (1, 'A', 301, 9, 600);"                                                                                               \
    "INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES"   \
    " (1, 'A', 300, 6, 7, 3), (1, 'A', 301, 6, 9, 2);"                                                                      \
    "INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV,"  \
    " Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm)"          \
    " VALUES (1, 30, 1, '2016-01-06 00:00:00', 'A', 300, 6, 7, 2.5, 'S', 'S');"                                             \
    "INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV,"     \
    " Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Status_Expedicao, Quantidade_Liberada) VALUES"                  \
    " (5, 1, 30, 1, '2016-01-06', 'A', 300, 6, 7, 1, 2.5), (6, 1, 30, 1, '2016-01-06', 'A', 301, 6, 9, 1, 2),"              \
    " (7, 1, 30, 1, '2016-01-06', 'A', 300, 6, 7, 2, 1), (9, 1, 30, 1, '2016-01-06', 'A', 302, 5, 7, 1, 1),"               \
    " (10, 1, 30, 1, '2016-01-06', NULL, 0, NULL, NULL, 1, 1), (11, 1, 30, 1, '2016-01-06', NULL, 0, NULL, NULL, 4, 1);"    \
    "INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, ID_Status_Carregamento) VALUES (1, 1, 2);"                 \
    "INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Expedicao, ID_Status_Carregamento_Item)"  \
    " VALUES (1, 1, 10, 1);"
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
    {"SVD", EXPEDICAO
     "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (8, 1, 'Beta');"
     "INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES (61, 1, 1, 1);"
     "INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (601, 61);"
     "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Status_Pedido_Venda) VALUES (30, 1, 8, 9), (31, 1, 8, 1);"
     "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Produto, Descricao_Material_PV, ID_Status_Pedido_Item) VALUES"
     " (30, 1, 600, 'SUCATA', 1), (30, 2, 601, 'CHAPA', 1), (31, 1, 600, 'SUCATA', 1);"
     "INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,"
     " Quantidade_Atendida_Item_PV, ID_Status_PV_Item_Entrega) VALUES (30, 1, '2016-01-06', 10, 1, 1), (30, 1, '2016-01-08', 2, 0, 1),"
     " (30, 2, '2016-01-06', 5, 0, 1), (31, 1, '2016-01-06', 5, 0, 1);"
     "UPDATE PR_Expedicao SET Data_Entrega_Item_PV = '2016-01-08', Quantidade_Liberada = 2 WHERE ID_Expedicao = 6;",
     "<retornar_itens_pv_ordem_expedicao><id_empresa>1</id_empresa></retornar_itens_pv_ordem_expedicao>",
     "<retornar_itens_pv_ordem_expedicao><pedido><id_pedido_venda>30</id_pedido_venda><cliente>Beta</cliente><item>"
     "<id_pedido_venda_item>1</id_pedido_venda_item><descr_pedido_venda_item>01 - SUCATA</descr_pedido_venda_item><entrega>"
     "<data_entrega>06/01/2016</data_entrega><qtde_pendente_pv_item_entrega>2,500</qtde_pendente_pv_item_entrega>"
     "<serie_lote>A</serie_lote><id_lote>300</id_lote><id_almoxarifado>6</id_almoxarifado><id_terceiro>7</id_terceiro>"
     "<descricao_entrega>06/01/2016 - Pendente: 2,500</descricao_entrega></entrega></item></pedido></retornar_itens_pv_ordem_expedicao>"},
    {"SVD", "", "<retornar_itens_pv_ordem_expedicao><id_empresa>1</id_empresa></retornar_itens_pv_ordem_expedicao>", ""},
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
// ---- Separation order items: the lengths of a new item, their removal, the cancellation of an
// item and the withdrawal of a generated lot. Order 30 is finalised (its item generated B000088,
// empty, with its creation movement), 31 open (generated = parent A000300), 32 concluded;
// the delivery of 01/02/2016 asks 3000 mm (6 pieces), 2500 mm (4, 1 served) and 2000 mm (served).
#define OS_ITEM                                                                                                             \
    "INSERT INTO PR_Ordem_Separacao (ID_Ordem_Separacao, ID_Empresa, ID_Pedido_Venda, ID_Status_Ordem_Separacao,"          \
    " ID_Resp_Inclusao) VALUES (30, 1, 40, 2, 1), (31, 1, 40, 1, 1), (32, 1, 40, 3, 1);"                                    \
    "INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Empresa, ID_Pedido_Venda,"       \
    " ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Serie_Lote_Filho,"    \
    " ID_Lote_Filho, ID_Status_OS_Item) VALUES (30, 1, 1, 40, 1, '2016-02-01', 'A', 300, 3, 7, 'B', 88, 1),"              \
    " (31, 1, 1, 40, 1, '2016-02-01', 'A', 300, 3, 7, 'A', 300, 1), (32, 1, 1, 40, 1, '2016-02-01', 'A', 300, 3, 7, 'A', 300, 1);" \
    "INSERT INTO VD_Pedido_Item_Comprimento (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, ID_Empresa,"     \
    " Comprimento_Pedido_Item, Qtde_Pedido_Item_Compr, Qtde_Atendida_Item_Compr, Cod_Mat_Clien_Ped_Item_Compr) VALUES"     \
    " (40, 1, '2016-02-01', 1, 3000, 6, 0, 'X-3000'), (40, 1, '2016-02-01', 1, 2500, 4, 1, NULL),"                        \
    " (40, 1, '2016-02-01', 1, 2000, 2, 2, 'X-2000'), (40, 1, '2016-02-02', 1, 1000, 9, 0, NULL);"                        \
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote) VALUES (1, 'A', 300), (1, 'B', 88), (1, 'B', 89);"              \
    "INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES"    \
    " (1, 'A', 300, 3, 7, 30), (1, 'B', 88, 6, 7, 0), (1, 'B', 89, 6, 7, 2);"                                             \
    "INSERT INTO CE_Movimento_Lote (ID_Empresa, Serie_Lote, ID_Lote, Qtde_Movto_Lote) VALUES (1, 'B', 88, 0);"
#define OS_ITEM_COMPR(comando, ordem)                                                                                       \
    "<" comando "><id_empresa>1</id_empresa><id_ordem_separacao>" ordem "</id_ordem_separacao>"                             \
    "<id_ordem_separacao_item>1</id_ordem_separacao_item></" comando ">"
#define CANCELAR_ITEM_OS(ordem, motivo)                                                                                     \
    "<cancelar_pr_ordem_separacao_item><id_empresa>1</id_empresa><id_ordem_separacao>" ordem "</id_ordem_separacao>"        \
    "<id_ordem_separacao_item>1</id_ordem_separacao_item><id_resp_cancelamento>5</id_resp_cancelamento>"                    \
    "<motivo_cancelamento>" motivo "</motivo_cancelamento><serie_lote>B</serie_lote><id_lote>88</id_lote>"                  \
    "<id_pedido_venda>40</id_pedido_venda><id_pedido_venda_item>1</id_pedido_venda_item></cancelar_pr_ordem_separacao_item>"
#define DELETE_LOTE_PRODUCAO(serie, lote)                                                                                   \
    "<delete_ce_lote_producao><id_empresa>1</id_empresa><serie_lote_filho>" serie "</serie_lote_filho><id_lote_filho>" lote \
    "</id_lote_filho><id_tipo_destino>1</id_tipo_destino></delete_ce_lote_producao>"
#define LOTE_B88 "SELECT (SELECT COUNT(*) FROM CE_Lote WHERE ID_Lote = 88), (SELECT COUNT(*) FROM CE_Lote_Saldo WHERE ID_Lote = 88)," \
    " (SELECT COUNT(*) FROM CE_Movimento_Lote WHERE ID_Lote = 88)"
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
    // ---- Invoice generation: loading 5 (concluded, plate ABC1D23) with items 1-3 of order 10
    // (customer 500, representative 3) and item 4 of order 11 (customer 501); loading 6 only
    // finalised; invoice 100 already in series 1; two lines per invoice at most.
#define GNF_FIXTURE(tipo, item4)                                                                                                    \
    "INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie) VALUES (1, 1, 'Série 1', '2016-01-01'),"      \
    " (2, 2, 'Série 2', '2016-01-01');"                                                                                            \
    "INSERT INTO PG_Parametro (ID_Empresa, ID_Empresa_51) VALUES (1, 2);"                                                          \
    "INSERT INTO FA_Parametro (ID_Empresa, Qtde_Max_de_Linhas_por_NF) VALUES (1, 2);"                                              \
    "INSERT INTO PG_Empresa (ID_Empresa, ID_Pais, Codigo_Estado, ID_Terceiro_Empresa_Atual) VALUES (1, 55, 35, 900);"              \
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, ID_Pais, Codigo_Estado) VALUES (900, 1, 'VANDRELUX', 55, 35)," \
    " (500, 1, 'ACME LTDA', 55, 35), (501, 1, 'BETA SA', 55, 31);"                                                                \
    "INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida) VALUES (1, 1, '101', 'S');" \
    "INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto) VALUES (9, 1, '30/60 DIAS');" \
    "INSERT INTO PG_Responsavel_Frete (ID_Responsavel_Frete, Descricao_Responsavel_Frete) VALUES (1, 'Emitente');"                 \
    "INSERT INTO VD_Tipo_Pedido (ID_Tipo_Pedido_Venda, Descricao_Tipo_Pedido_Venda, Tipo_Pedido_Venda_Disponivel) VALUES"          \
    " (1, 'Venda', 'S'), (4, 'Venda Triangular', 'S');"                                                                            \
    "INSERT INTO PG_Caminhao (ID_Caminhao, Placa, Descricao_Geral) VALUES (3, 'ABC1D23', 'Truck');"                                \
    "INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Caminhao) VALUES (8, 3);"                                               \
    "INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, ID_Status_Carregamento, ID_PT_Entrada_Saida) VALUES (5, 1, 3, 8),"  \
    " (6, 1, 2, NULL);"                                                                                                            \
    "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, ID_Tipo_Pedido_Venda,"                \
    " ID_Responsavel_Frete, ID_Representante) VALUES (10, 1, 500, 9, " tipo ", 1, 3), (11, 1, 501, 9, 1, 1, NULL);"                \
    "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Produto, Codigo_Unidade_PV, Descricao_Material_PV,"     \
    " Valor_Unitario_Item_PV, Aliquota_ICMS_Item_PV, Aliquota_IPI_Item_PV, Faturamento_por_Pecas) VALUES"                          \
    " (10, 1, 1, 'TON', 'BOBINA', 1000, 18, 5, 'N'), (10, 2, 1, 'TON', 'CHAPA', 2000, 18, 0, 'N'), (11, 1, 1, 'TON', 'BOBINA', 1000, 12, 0, 'N');" \
    "INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote,"  \
    " ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Entrada_Saida) VALUES (1, 1, 10, 1, '2026-12-20', 'A', 7, 6, 3001, 1),"           \
    " (2, 1, 10, 2, '2026-12-20', 'A', 8, 6, 3001, 1), (3, 1, 10, 1, '2026-12-20', 'A', 9, 6, 3001, 1),"                           \
    " (4, 1, 11, 1, '2026-12-21', 'B', 10, 6, 3001, 1), (5, 1, 10, 1, '2026-12-20', 'A', 11, 6, 3001, 1);"                         \
    "INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Empresa, ID_Expedicao, Quantidade_Carregada,"     \
    " Quantidade_Bruta_Carregada, Codigo_Unidade, ID_Status_Carregamento_Item) VALUES (5, 1, 1, 1, 2.5, 2.6, 'TON', 1),"          \
    " (5, 2, 1, 2, 1.5, 1.55, 'TON', 1), (5, 3, 1, 3, 1, 1.1, 'TON', 1), (5, 4, 1, 4, 3, 3.1, 'TON', " item4 "),"                \
    " (6, 1, 1, 5, 1, 1, 'TON', 1);"                                                                                               \
    "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Status_Faturamento) VALUES (1, 100, 1, 2);"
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
    {"SVD", GNF_FIXTURE("1", "1"), "<retornar_itens_pv_nota_fiscal><id_empresa>1</id_empresa><id_entidade>1</id_entidade></retornar_itens_pv_nota_fiscal>",
     "<retornar_itens_pv_nota_fiscal><carregamento><id_carregamento>5</id_carregamento><placa>ABC1D23</placa><descricao_geral>Truck"
     "</descricao_geral><grupo_carregamento><id_cliente>500</id_cliente><id_cliente_entrega>500</id_cliente_entrega>"
     "<id_condicao_pagamento>9</id_condicao_pagamento><id_tipo_pedido_venda>1</id_tipo_pedido_venda><id_responsavel_frete>1"
     "</id_responsavel_frete><id_tipo_distribuicao>0</id_tipo_distribuicao><id_troca>0</id_troca><id_representante>3</id_representante>"
     "<id_pt_entrada_saida>8</id_pt_entrada_saida><id_transportadora></id_transportadora><id_cliente_pv>500</id_cliente_pv><id_entrada_saida>1"
     "</id_entrada_saida><cliente>ACME LTDA</cliente><descricao_responsavel_frete>Emitente</descricao_responsavel_frete>"
     "<descricao_resu_cond_pagto>30/60 DIAS</descricao_resu_cond_pagto><descricao_tipo_pedido_venda>Venda</descricao_tipo_pedido_venda>"
     "<descricao_tipo_distribuicao></descricao_tipo_distribuicao><descricao_resu_troca></descricao_resu_troca><carregamento_item><id_pedido_venda>10</id_pedido_venda>"
     "<id_pedido_venda_item>1</id_pedido_venda_item><data_entrega>20/12/2026</data_entrega><quantidade_carregada>2,5"
     "</quantidade_carregada><serie_lote>A</serie_lote><id_lote>7</id_lote><id_almoxarifado>6</id_almoxarifado><id_terceiro>3001"
     "</id_terceiro><descr_carregamento_item>PV 000010/01 - Lote A000007 - BOBINA - 2,5 TON</descr_carregamento_item>"
     "</carregamento_item><carregamento_item>…<id_lote>8</id_lote>…</carregamento_item><carregamento_item>…<id_lote>9</id_lote>…"
     "</carregamento_item></grupo_carregamento><grupo_carregamento><id_cliente>501</id_cliente>…<id_representante></id_representante>…<cliente>BETA SA"
     "</cliente>…<id_lote>10</id_lote>…</grupo_carregamento></carregamento></retornar_itens_pv_nota_fiscal>"},
    {"SVD", GNF_FIXTURE("1", "1"), "<retornar_itens_pv_nota_fiscal><id_empresa>2</id_empresa><id_entidade>1</id_entidade></retornar_itens_pv_nota_fiscal>", ""},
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
    {"SFA",
     "INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie) VALUES (1, 1, 'Antiga', '2020-01-01'),"
     " (2, 1, 'Atual', '2024-01-01'), (3, 1, 'Futura', '{days:30}'), (4, 2, 'Outra', '2025-01-01');"
     "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa) VALUES (1, 900, 1), (2, 41, 1), (2, 40, 1), (4, 700, 2);",
     "<retornar_proximo_numero_de_nota_fiscal><id_empresa>1</id_empresa></retornar_proximo_numero_de_nota_fiscal>",
     "<retornar_proximo_numero_de_nota_fiscal><id_serie>2</id_serie><id_nota_fiscal>42</id_nota_fiscal></retornar_proximo_numero_de_nota_fiscal>"},
    {"SFA", "",
     "<retornar_proximo_numero_de_nota_fiscal><id_empresa>1</id_empresa></retornar_proximo_numero_de_nota_fiscal>",
     "<retornar_proximo_numero_de_nota_fiscal><id_serie>0</id_serie><id_nota_fiscal>1</id_nota_fiscal></retornar_proximo_numero_de_nota_fiscal>"},
    // ---- Purchase order items: liquidate (approved order, pending item with something received;
    // the order liquidated once nothing is pending), cancel (nothing received; the order cancelled
    // when nothing was liquidated, else liquidated) and reopen a liquidated item.
#define PCI_FIXTURE                                                                                                        \
    "INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Status_Pedido_Compra) VALUES"                  \
    " (20, 1, 1, 3), (21, 1, 6, 5), (22, 1, 1, 3), (23, 1, 9, 3), (24, 1, 1, 3);"                                           \
    "INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_CO_Status_Pedido_Item, Qtde_Recebida_Pedido) VALUES"      \
    " (20, 1, 1, 2), (20, 2, 1, 0), (20, 3, 2, 5), (21, 1, 2, 3), (22, 1, 1, 2), (22, 2, 4, 0), (23, 1, 1, 0), (23, 2, 3, 0),"     \
    " (24, 1, 1, NULL), (24, 2, 2, 1);"
#define PCI_CMD(comando, pedido, item)                                                                                     \
    "<" comando "><id_pedido_compra>" pedido "</id_pedido_compra><id_pedido_compra_item>" item "</id_pedido_compra_item></" comando ">"
#define PCI_ESTADO(pedido)                                                                                                 \
    "SELECT P.ID_Status_Pedido_Compra, I.ID_CO_Status_Pedido_Item FROM CO_Pedido P, CO_Pedido_Item I"                         \
    " WHERE I.ID_Pedido_Compra = P.ID_Pedido_Compra AND P.ID_Pedido_Compra = " pedido " ORDER BY I.ID_Pedido_Compra_Item"
    {"SCO", PCI_FIXTURE, PCI_CMD("liquidar_item_co_pedido", "20", "1"), "<liquidar_item_co_pedido><ok>S</ok></liquidar_item_co_pedido>",
     PCI_ESTADO("20"), "3|2;3|1;3|2"},
    {"SCO", PCI_FIXTURE, PCI_CMD("liquidar_item_co_pedido", "22", "1"), "<liquidar_item_co_pedido><ok>S</ok></liquidar_item_co_pedido>",
     PCI_ESTADO("22"), "5|2;5|4"},
    {"SCO", PCI_FIXTURE, PCI_CMD("liquidar_item_co_pedido", "20", "2"),
     "<liquidar_item_co_pedido><mensagem_rejeicao>Somente podem ser liquidados itens de pedidos que possuem quantidade recebida!"
     "</mensagem_rejeicao></liquidar_item_co_pedido>",
     PCI_ESTADO("20"), "3|1;3|1;3|2"},
    {"SCO", PCI_FIXTURE, PCI_CMD("liquidar_item_co_pedido", "20", "3"),
     "<liquidar_item_co_pedido><mensagem_rejeicao>Status do Item não permite a sua liquidação</mensagem_rejeicao></liquidar_item_co_pedido>"},
    {"SCO", PCI_FIXTURE, PCI_CMD("liquidar_item_co_pedido", "21", "1"),
     "<liquidar_item_co_pedido><mensagem_rejeicao>Somente itens de Pedidos de Compra Aprovados podem ser liquidados ou cancelados!"
     "</mensagem_rejeicao></liquidar_item_co_pedido>"},
    {"SCO", PCI_FIXTURE, PCI_CMD("liquidar_item_co_pedido", "20", "9"),
     "<liquidar_item_co_pedido><mensagem_rejeicao>Item 9 do Pedido de Compra 20 não encontrado.</mensagem_rejeicao></liquidar_item_co_pedido>"},
    {"SCO", PCI_FIXTURE, PCI_CMD("cancelar_item_co_pedido", "20", "2"), "<cancelar_item_co_pedido><ok>S</ok></cancelar_item_co_pedido>",
     PCI_ESTADO("20"), "3|1;3|4;3|2"},
    {"SCO", PCI_FIXTURE, PCI_CMD("cancelar_item_co_pedido", "23", "1"), "<cancelar_item_co_pedido><ok>S</ok></cancelar_item_co_pedido>",
     PCI_ESTADO("23"), "6|4;6|3"},
    {"SCO", PCI_FIXTURE, PCI_CMD("cancelar_item_co_pedido", "24", "1"), "<cancelar_item_co_pedido><ok>S</ok></cancelar_item_co_pedido>",
     PCI_ESTADO("24"), "5|4;5|2"},
    {"SCO", PCI_FIXTURE, PCI_CMD("cancelar_item_co_pedido", "20", "1"),
     "<cancelar_item_co_pedido><mensagem_rejeicao>Somente podem ser cancelados itens de pedidos que NÃO possuem quantidade recebida!"
     "</mensagem_rejeicao></cancelar_item_co_pedido>",
     PCI_ESTADO("20"), "3|1;3|1;3|2"},
    {"SCO", PCI_FIXTURE, PCI_CMD("cancelar_item_co_pedido", "22", "2"),
     "<cancelar_item_co_pedido><mensagem_rejeicao>Status do Item impede o seu cancelamento</mensagem_rejeicao></cancelar_item_co_pedido>"},
    {"SCO", PCI_FIXTURE, PCI_CMD("alterar_co_pedido_item_liquidado", "21", "1"),
     "<alterar_co_pedido_item_liquidado><ok>S</ok></alterar_co_pedido_item_liquidado>", PCI_ESTADO("21"), "3|1"},
    {"SCO", PCI_FIXTURE, PCI_CMD("alterar_co_pedido_item_liquidado", "20", "3"),
     "<alterar_co_pedido_item_liquidado><ok>S</ok></alterar_co_pedido_item_liquidado>", PCI_ESTADO("20"), "3|1;3|1;3|1"},
    {"SCO", PCI_FIXTURE, PCI_CMD("alterar_co_pedido_item_liquidado", "20", "1"),
     "<alterar_co_pedido_item_liquidado><mensagem_rejeicao>O Item do Pedido de Compra não está liquidado!</mensagem_rejeicao>"
     "</alterar_co_pedido_item_liquidado>"},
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
    // ---- Volumes and packing weight of an invoice: one volume per item, the species kept or
    // "VOLUME", gross less net of the items with a gross weight; the refusal outside 1 and 7.
    {"SFA", NF_VOLUMES("1", "NULL"), NF_VOLUMES_CMD, "<atualizar_especie_e_volumes_transportados_e_peso_total_embalagem_nf><ok>S</ok>"
     "</atualizar_especie_e_volumes_transportados_e_peso_total_embalagem_nf>", NF_VOLUMES_CHECK, "3|VOLUME|45"},
    {"SFA", NF_VOLUMES("7", "'FARDO'"), NF_VOLUMES_CMD, "<atualizar_especie_e_volumes_transportados_e_peso_total_embalagem_nf><ok>S</ok>"
     "</atualizar_especie_e_volumes_transportados_e_peso_total_embalagem_nf>", NF_VOLUMES_CHECK, "3|FARDO|45"},
    {"SFA", NF_VOLUMES("2", "NULL"), NF_VOLUMES_CMD, "<atualizar_especie_e_volumes_transportados_e_peso_total_embalagem_nf><mensagem_rejeicao>"
     "A Nota Fiscal 101 não está em status que permita alteração.</mensagem_rejeicao>"
     "</atualizar_especie_e_volumes_transportados_e_peso_total_embalagem_nf>", NF_VOLUMES_CHECK, "~|~|~"},
#define CQ_FIXTURE(status, extra)                                                                                          \
    "INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 3001);"                                      \
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (77, 1, 'BETA'), (78, 1, 'GAMA'), (79, 1, 'DELTA');" \
    "INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Descricao_Produto, Codigo_Unidade) VALUES (8, 1, 'PARAFUSO', 'UN');"       \
    "INSERT INTO CO_Cotacao (ID_Cotacao, ID_Empresa, ID_Resp_Inclusao, ID_Resp_Aprovacao_Cotacao, ID_Status_Cotacao) VALUES"  \
    " (7, 1, 5, 2, " status "), (8, 1, 5, 2, 1), (9, 1, 5, 2, 1);"                                                           \
    "INSERT INTO CO_Cotacao_Item (ID_Cotacao, ID_Cotacao_Item, ID_Empresa, ID_Produto, Descricao_Cotacao_Item,"               \
    " Quantidade_Cotacao_Item, ID_Status_Cotacao_Item) VALUES (7, 1, 1, 8, NULL, 10, 1), (7, 2, 1, NULL, 'LUVA', 2, 1),"        \
    " (7, 3, 1, NULL, 'BOTA', 1, 2), (8, 1, 1, 8, NULL, 1, 2), (9, 1, 1, 8, NULL, 1, 1);"                                     \
    "INSERT INTO CO_Cotacao_Item_Terceiro (ID_Cotacao, ID_Cotacao_Item, ID_Terceiro, ID_Empresa, Preco_Unitario_Cotacao,"     \
    " Aliquota_IPI_Cotacao, Aliquota_ICMS_Cotacao, Reducao_ICMS_Cotacao, ID_Condicao_Pagamento, Prazo_de_Entrega,"           \
    " Cotacao_Item_Aprovado) VALUES (7, 1, 77, 1, 1.50, 5, 18, 0, 2, '2025-04-01 00:00:00', 'N'),"                            \
    " (7, 2, 77, 1, 30.00, 0, 12, 0, 2, '2025-04-02 00:00:00', 'N'), (7, 1, 78, 1, 1.40, 0, 18, 0, 3, NULL, 'N'),"           \
    " (7, 2, 78, 1, NULL, NULL, NULL, NULL, 3, NULL, 'N'), (9, 1, 77, 1, 0, 0, 0, 0, 2, NULL, 'N');"                        \
    "INSERT INTO CO_Requisicao_Item (ID_Requisicao, ID_Requisicao_Item, ID_Empresa, ID_Centro_Custo) VALUES"                 \
    " (40, 1, 1, 301), (41, 1, 1, 302);"                                                                                     \
    "INSERT INTO CO_Cotacao_Requisicao (ID_Empresa, ID_Cotacao, ID_Cotacao_Item, ID_Requisicao, ID_Requisicao_Item)"         \
    " VALUES (1, 7, 1, 41, 1), (1, 7, 1, 40, 1);" extra
#define CQ_APROVAR(item, terceiro, usuario)                                                                                 \
    "<aprovar_co_cotacao><id_cotacao>7</id_cotacao>" item "<id_terceiro>" terceiro "</id_terceiro><id_empresa>1</id_empresa>" \
    "<id_resp_aprovacao>" usuario "</id_resp_aprovacao></aprovar_co_cotacao>"
#define CQ_STATUS "SELECT ID_Status_Cotacao, CASE WHEN Data_Aprovacao_Cotacao IS NULL THEN 'N' ELSE 'S' END FROM CO_Cotacao WHERE ID_Cotacao = 7"
#define CQ_APROVADOS                                                                                                        \
    "SELECT C.ID_Status_Cotacao, CASE WHEN C.Data_Aprovacao_Cotacao IS NULL THEN 'N' ELSE 'S' END, T.ID_Cotacao_Item, T.ID_Terceiro," \
    " CASE WHEN T.Data_Aprovacao_Item IS NULL THEN 'N' ELSE 'S' END FROM CO_Cotacao C LEFT JOIN CO_Cotacao_Item_Terceiro T"      \
    " ON T.ID_Cotacao = C.ID_Cotacao AND T.Cotacao_Item_Aprovado = 'S' WHERE C.ID_Cotacao = 7 ORDER BY 3, 4"
#define CQ_APROVADO_78 " UPDATE CO_Cotacao_Item_Terceiro SET Cotacao_Item_Aprovado = 'S' WHERE ID_Cotacao = 7 AND ID_Cotacao_Item = 1 AND ID_Terceiro = 78;"
#define CQ_APROVADO_77 " UPDATE CO_Cotacao_Item_Terceiro SET Cotacao_Item_Aprovado = 'S' WHERE ID_Cotacao = 7 AND ID_Terceiro = 77;"
    {"SCO", CQ_FIXTURE("1", ""), "<finalizar_co_cotacao><id_cotacao>7</id_cotacao></finalizar_co_cotacao>",
     "<finalizar_co_cotacao><ok>S</ok></finalizar_co_cotacao>", CQ_STATUS, "2|N"},
    {"SCO", CQ_FIXTURE("1", ""), "<finalizar_co_cotacao><id_cotacao>8</id_cotacao></finalizar_co_cotacao>",
     "<finalizar_co_cotacao><mensagem_rejeicao>Impossível finalizar cotação! Não existem Itens Ativos!</mensagem_rejeicao></finalizar_co_cotacao>"},
    {"SCO", CQ_FIXTURE("1", ""), "<finalizar_co_cotacao><id_cotacao>9</id_cotacao></finalizar_co_cotacao>",
     "<finalizar_co_cotacao><mensagem_rejeicao>Impossível finalizar cotação! Existe itens que não foram cotados por nenhum fornecedor!"
     "</mensagem_rejeicao></finalizar_co_cotacao>",
     "SELECT ID_Status_Cotacao FROM CO_Cotacao WHERE ID_Cotacao = 9", "1"},
    {"SCO", CQ_FIXTURE("2", ""), "<finalizar_co_cotacao><id_cotacao>7</id_cotacao></finalizar_co_cotacao>",
     "<finalizar_co_cotacao><mensagem_rejeicao>Cotação em status que impede sua finalização!</mensagem_rejeicao></finalizar_co_cotacao>"},
    {"SCO", CQ_FIXTURE("2", ""), CQ_APROVAR("", "77", "2"),
     "<aprovar_co_cotacao><cotacao_finalizada>S</cotacao_finalizada></aprovar_co_cotacao>",
     CQ_APROVADOS, "3|S|1|77|S;3|S|2|77|S"},
    {"SCO", CQ_FIXTURE("2", ""), CQ_APROVAR("", "78", "2"),
     "<aprovar_co_cotacao><item_sem_preco_unitario>S</item_sem_preco_unitario></aprovar_co_cotacao>", CQ_APROVADOS, "2|N|~|~|N"},
    {"SCO", CQ_FIXTURE("2", CQ_APROVADO_78), CQ_APROVAR("", "77", "2"),
     "<aprovar_co_cotacao><item_ja_aprovado>S</item_ja_aprovado></aprovar_co_cotacao>", CQ_APROVADOS, "2|N|1|78|N"},
    {"SCO", CQ_FIXTURE("2", ""), CQ_APROVAR("", "77", "5"),
     "<aprovar_co_cotacao><mensagem_rejeicao>Somente o responsável pela aprovação pode aprovar, reprovar ou renegociar a Cotação!"
     "</mensagem_rejeicao></aprovar_co_cotacao>"},
    {"SCO", CQ_FIXTURE("1", ""), CQ_APROVAR("", "77", "2"),
     "<aprovar_co_cotacao><mensagem_rejeicao>Cotação em status que impede sua aprovação!</mensagem_rejeicao></aprovar_co_cotacao>"},
    {"SCO", CQ_FIXTURE("2", ""), CQ_APROVAR("<id_cotacao_item>1</id_cotacao_item>", "78", "2"),
     "<aprovar_co_cotacao><cotacao_finalizada>N</cotacao_finalizada></aprovar_co_cotacao>", CQ_APROVADOS, "2|N|1|78|S"},
    {"SCO", CQ_FIXTURE("2", CQ_APROVADO_78), CQ_APROVAR("<id_cotacao_item>2</id_cotacao_item>", "77", "2"),
     "<aprovar_co_cotacao><cotacao_finalizada>S</cotacao_finalizada></aprovar_co_cotacao>", CQ_APROVADOS, "3|S|1|78|N;3|S|2|77|S"},
    {"SCO", CQ_FIXTURE("2", CQ_APROVADO_78), CQ_APROVAR("<id_cotacao_item>1</id_cotacao_item>", "77", "2"),
     "<aprovar_co_cotacao><item_ja_aprovado>S</item_ja_aprovado></aprovar_co_cotacao>"},
    {"SCO", CQ_FIXTURE("2", ""), CQ_APROVAR("<id_cotacao_item>3</id_cotacao_item>", "77", "2"),
     "<aprovar_co_cotacao><mensagem_rejeicao>Impossível aprovar um item cancelado!</mensagem_rejeicao></aprovar_co_cotacao>"},
    {"SCO", CQ_FIXTURE("3", CQ_APROVADO_77),
     "<reprovar_co_cotacao><id_cotacao>7</id_cotacao><id_resp_reprovacao>2</id_resp_reprovacao></reprovar_co_cotacao>",
     "<reprovar_co_cotacao><ok>S</ok></reprovar_co_cotacao>", CQ_APROVADOS, "5|N|~|~|N"},
    {"SCO", CQ_FIXTURE("1", ""),
     "<reprovar_co_cotacao><id_cotacao>7</id_cotacao><id_resp_reprovacao>2</id_resp_reprovacao></reprovar_co_cotacao>",
     "<reprovar_co_cotacao><mensagem_rejeicao>Cotação em status que impede esta operação!</mensagem_rejeicao></reprovar_co_cotacao>"},
    {"SCO", CQ_FIXTURE("2", CQ_APROVADO_78), "<renegociar_co_cotacao><id_cotacao>7</id_cotacao></renegociar_co_cotacao>",
     "<renegociar_co_cotacao><ok>S</ok></renegociar_co_cotacao>", CQ_APROVADOS, "1|N|~|~|N"},
    {"SCO", CQ_FIXTURE("3", ""), "<renegociar_co_cotacao><id_cotacao>7</id_cotacao></renegociar_co_cotacao>",
     "<renegociar_co_cotacao><mensagem_rejeicao>Cotação em status que impede esta operação!</mensagem_rejeicao></renegociar_co_cotacao>"},
    {"SCO", CQ_FIXTURE("3", CQ_APROVADO_77),
     "<gerar_pedido_de_compra_material_improdutivo><id_cotacao>7</id_cotacao> <id_resp_incl_pedido_compra>5"
     "</id_resp_incl_pedido_compra></gerar_pedido_de_compra_material_improdutivo>",
     "<gerar_pedido_de_compra_material_improdutivo><insercao_efetuada>S</insercao_efetuada></gerar_pedido_de_compra_material_improdutivo>",
     "SELECT P.ID_CO_Tipo_Pedido, P.ID_Terceiro, P.ID_Terceiro_Entrega, P.ID_Resp_Incl_Pedido_Compra, P.ID_Responsavel_Aquisicao,"
     " P.ID_Condicao_Pagamento, P.ID_Status_Pedido_Compra, I.ID_Pedido_Compra_Item, COALESCE(I.ID_Produto, 0),"
     " COALESCE(I.Descr_Compl_Item_PedCompra, '-'), COALESCE(I.Codigo_Unidade, '-'), CAST(I.Quantidade_Pedido AS INTEGER),"
     " CAST(I.Preco_Pedido * 100 AS INTEGER), CAST(I.Aliquota_ICMS_CO_Pedido AS INTEGER), I.ID_Cotacao_Item,"
     " COALESCE(I.ID_Centro_Custo, 0), I.ID_CO_Status_Pedido_Item, (SELECT ID_Status_Cotacao FROM CO_Cotacao WHERE ID_Cotacao = 7)"
     " FROM CO_Pedido P JOIN CO_Pedido_Item I ON I.ID_Pedido_Compra = P.ID_Pedido_Compra WHERE I.ID_Cotacao = 7 ORDER BY 1",
     "5|77|3001|5|2|2|1|1|8|-|UN|10|150|18|1|301|1|4;6|77|3001|5|2|2|1|1|0|LUVA|-|2|3000|12|2|0|1|4"},
    {"SCO", CQ_FIXTURE("3", CQ_APROVADO_77),
     "<gerar_pedido_de_compra_material_improdutivo><id_cotacao>7</id_cotacao> <id_resp_incl_pedido_compra>2"
     "</id_resp_incl_pedido_compra></gerar_pedido_de_compra_material_improdutivo>",
     "<gerar_pedido_de_compra_material_improdutivo><mensagem_rejeicao>O Pedido de Compra é incluído em nome do responsável pela Cotação."
     "</mensagem_rejeicao></gerar_pedido_de_compra_material_improdutivo>",
     "SELECT COUNT(*) FROM CO_Pedido", "0"},
    {"SCO", CQ_FIXTURE("2", CQ_APROVADO_77),
     "<gerar_pedido_de_compra_material_improdutivo><id_cotacao>7</id_cotacao> <id_resp_incl_pedido_compra>5"
     "</id_resp_incl_pedido_compra></gerar_pedido_de_compra_material_improdutivo>",
     "<gerar_pedido_de_compra_material_improdutivo><mensagem_rejeicao>Cotação em status que impede a geração do Pedido de Compra!"
     "</mensagem_rejeicao></gerar_pedido_de_compra_material_improdutivo>"},
    {"SCO", CQ_FIXTURE("1", ""),
     "<inserir_cotacao_item_terceiro><id_cotacao>7</id_cotacao><id_terceiro>79</id_terceiro><id_empresa>1</id_empresa>"
     "</inserir_cotacao_item_terceiro>",
     "<inserir_cotacao_item_terceiro><ok>S</ok></inserir_cotacao_item_terceiro>",
     "SELECT ID_Cotacao_Item, ID_Empresa, Cotacao_Item_Aprovado FROM CO_Cotacao_Item_Terceiro WHERE ID_Terceiro = 79 ORDER BY 1",
     "1|1|N;2|1|N;3|1|N"},
    {"SCO", CQ_FIXTURE("1", ""),
     "<inserir_cotacao_item_terceiro><id_cotacao>7</id_cotacao><id_terceiro>77</id_terceiro><id_empresa>1</id_empresa>"
     "</inserir_cotacao_item_terceiro>",
     "<inserir_cotacao_item_terceiro><mensagem_rejeicao>Fornecedor já incluído nesta Cotação!</mensagem_rejeicao>"
     "</inserir_cotacao_item_terceiro>"},
    {"SCO", CQ_FIXTURE("1", ""),
     "<inserir_cotacao_item_terceiro><id_empresa>1</id_empresa><id_cotacao>7</id_cotacao><id_cotacao_item>3</id_cotacao_item>"
     "</inserir_cotacao_item_terceiro>",
     "<inserir_cotacao_item_terceiro><ok>S</ok></inserir_cotacao_item_terceiro>",
     "SELECT ID_Terceiro, Cotacao_Item_Aprovado FROM CO_Cotacao_Item_Terceiro WHERE ID_Cotacao_Item = 3 ORDER BY 1", "77|N;78|N"},
    {"SCO", CQ_FIXTURE("1", ""),
     "<excluir_fornecedor_co_cotacao><id_cotacao>7</id_cotacao><id_terceiro>78</id_terceiro></excluir_fornecedor_co_cotacao>",
     "<excluir_fornecedor_co_cotacao><ok>S</ok></excluir_fornecedor_co_cotacao>",
     "SELECT DISTINCT ID_Terceiro FROM CO_Cotacao_Item_Terceiro WHERE ID_Cotacao = 7", "77"},
    {"SCO", CQ_FIXTURE("2", ""),
     "<excluir_fornecedor_co_cotacao><id_cotacao>7</id_cotacao><id_terceiro>78</id_terceiro></excluir_fornecedor_co_cotacao>",
     "<excluir_fornecedor_co_cotacao><mensagem_rejeicao>Cotação em status que impossibilita inclusão de novos itens!</mensagem_rejeicao>"
     "</excluir_fornecedor_co_cotacao>",
     "SELECT COUNT(*) FROM CO_Cotacao_Item_Terceiro WHERE ID_Terceiro = 78", "2"},
    // ---- The end and the moves of a delivery date. Order 527 (approved, company 1), item 3:
    // 05/02/2016 served 2 of 5 and confirmed, with an active reservation of A000123 and an
    // inactive one of A000124; 01/03/2016 not served. User 2 liquidates (59), cancels (58),
    // moves the date for delivery (75) and writes the situation (55).
#define LIQ_PEDIDO                                                                                                         \
    "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Responsavel_Emissao_PV, ID_Status_Pedido_Venda) VALUES (527, 1, 2, 9);" \
    "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Status_Pedido_Item) VALUES (527, 3, 1, 1);" \
    "INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,"   \
    " Quantidade_Atendida_Item_PV, Entrega_Confirmada, ID_Status_PV_Item_Entrega, Data_Para_Entrega) VALUES"                    \
    " (527, 3, '2016-02-05 00:00:00', 5, 2, 'S', 1, '2016-02-05 00:00:00'), (527, 3, '2016-03-01 00:00:00', 5, NULL, 'N', 1, NULL);" \
    "INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote," \
    " ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm) VALUES"                     \
    " (1, 527, 3, '2016-02-05 00:00:00', 'A', 123, 6, 300, 1, 'S', 'S'), (1, 527, 3, '2016-02-05 00:00:00', 'A', 124, 6, 300, 1, 'N', 'N');" \
    "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES"                  \
    " (1, 2, 55, 'S'), (1, 2, 58, 'S'), (1, 2, 59, 'S'), (1, 2, 75, 'S');"
// The date of 05/02/2016 also in open separation order 7 and on expedition order 5, expedited
// on loading 8 (status 2, not invoiced).
#define LIQ_CARREGAMENTO                                                                                                   \
    "INSERT INTO PR_Ordem_Separacao (ID_Ordem_Separacao, ID_Empresa, ID_Pedido_Venda, ID_Status_Ordem_Separacao) VALUES (7, 1, 527, 1);" \
    "INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item," \
    " Data_Entrega_Item_PV, ID_Status_OS_Item) VALUES (7, 1, 1, 527, 3, '2016-02-05 00:00:00', 1);"                         \
    "INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, ID_Status_Expedicao," \
    " Data_para_Entrega) VALUES (5, 1, 527, 3, '2016-02-05 00:00:00', 2, '2016-02-05 00:00:00');"                               \
    "INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, ID_Status_Carregamento) VALUES (8, 1, 2);"                        \
    "INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Empresa, ID_Expedicao, ID_Status_Carregamento_Item)" \
    " VALUES (8, 1, 1, 5, 1);"
#define LIQ_CMD(comando, data, resp, extra)                                                                                \
    "<" comando "><id_empresa_atual>1</id_empresa_atual><id_pedido_venda>527</id_pedido_venda>"                            \
    "<id_pedido_venda_item>3</id_pedido_venda_item><data_entrega_item_pv>" data "</data_entrega_item_pv>"                  \
    "<" resp ">2</" resp ">" extra "</" comando ">"
#define LIQ_LIQUIDAR(data, extra) LIQ_CMD("liquidar_data_entrega", data, "id_resp_liquidacao", extra)
#define LIQ_CANCELAR(data, extra) LIQ_CMD("cancelar_data_entrega", data, "id_resp_cancelamento", extra)
#define LIQ_IGNORAR "<ignorar_pendencias_pv>S</ignorar_pendencias_pv>"
#define LIQ_RECUSA(comando, texto) "<" comando "><mensagem_rejeicao>" texto "</mensagem_rejeicao></" comando ">"
#define LIQ_ENTREGAS                                                                                                       \
    "SELECT ID_Status_PV_Item_Entrega, ID_Resp_Liquid_Cancelamento, CASE WHEN Data_Liquidacao_Cancelamento IS NULL THEN 0 ELSE 1 END" \
    " FROM VD_Pedido_Item_Entrega ORDER BY Data_Entrega_Item_PV"
#define LIQ_ITEM                                                                                                           \
    "SELECT I.ID_Status_Pedido_Item, I.ID_Resp_Cancelamento_Item_PV, CASE WHEN I.Data_Cancelamento_Item_PV IS NULL THEN 0 ELSE 1 END," \
    " (SELECT COUNT(*) FROM VD_Pedido_Item_Entrega_Reserva R WHERE R.Reserva_Ativa = 'S') FROM VD_Pedido_Item I"
#define LIQ_DATA_PARA(data, nova)                                                                                          \
    "<alterar_data_para_entrega_em_ordem_de_expedicao><id_pedido_venda>527</id_pedido_venda><id_pedido_venda_item>3</id_pedido_venda_item>" \
    "<data_entrega_item_pv>" data "</data_entrega_item_pv><data_para_entrega>" nova "</data_para_entrega>"                 \
    "<id_resp_modif_data_para_entrega>2</id_resp_modif_data_para_entrega></alterar_data_para_entrega_em_ordem_de_expedicao>"
#define LIQ_DATA_PARA_RECUSA(texto) LIQ_RECUSA("alterar_data_para_entrega_em_ordem_de_expedicao", texto)
#define LIQ_POSICIONAR(data, posicao)                                                                                      \
    "<posicionar_entrega_item_pv><id_pedido_venda>527</id_pedido_venda><id_pedido_venda_item>3</id_pedido_venda_item>"     \
    "<data_entrega_item_pv>" data "</data_entrega_item_pv><posicao>" posicao "</posicao></posicionar_entrega_item_pv>"
    // Pending items: the reservation alone may be overridden ("S"); a loading blocks ("N").
    {"SVD", LIQ_PEDIDO, LIQ_LIQUIDAR("05/02/2016", ""),
     "<liquidar_data_entrega><mensagem_rejeicao>Reserva ativa do Lote A000123 no Almoxarifado 6</mensagem_rejeicao>"
     "<pendencias_pv_devem_ser_ignoradas>S</pendencias_pv_devem_ser_ignoradas></liquidar_data_entrega>",
     LIQ_ENTREGAS, "1|~|0;1|~|0"},
    {"SVD", LIQ_PEDIDO LIQ_CARREGAMENTO, LIQ_LIQUIDAR("05/02/2016", LIQ_IGNORAR),
     "<liquidar_data_entrega><mensagem_rejeicao>Reserva ativa do Lote A000123 no Almoxarifado 6&#13;Item 1 da Ordem de Separação 7 "
     "não concluída&#13;Ordem de Expedição 5 no Carregamento 8</mensagem_rejeicao>"
     "<pendencias_pv_devem_ser_ignoradas>N</pendencias_pv_devem_ser_ignoradas></liquidar_data_entrega>",
     LIQ_ITEM, "1|~|0|1"},
    // Overridden: the date ends, its reservations are deactivated; the item stays while a date is active.
    {"SVD", LIQ_PEDIDO, LIQ_LIQUIDAR("05/02/2016", LIQ_IGNORAR), "", LIQ_ENTREGAS, "2|2|1;1|~|0"},
    {"SVD", LIQ_PEDIDO, LIQ_LIQUIDAR("05/02/2016", LIQ_IGNORAR), "",
     "SELECT ID_Lote, Reserva_Ativa, ID_Resp_Desativacao_Reserva, CASE WHEN Data_Desativacao_Reserva IS NULL THEN 0 ELSE 1 END"
     " FROM VD_Pedido_Item_Entrega_Reserva ORDER BY ID_Lote",
     "123|N|2|1;124|N|~|0"},
    // The last active date ends the item: served when a date was liquidated, else cancelled.
    {"SVD", LIQ_PEDIDO "UPDATE VD_Pedido_Item_Entrega SET ID_Status_PV_Item_Entrega = 2 WHERE Quantidade_Atendida_Item_PV = 2;",
     LIQ_CANCELAR("01/03/2016", ""), "", LIQ_ITEM, "3|2|1|1"},
    {"SVD", LIQ_PEDIDO "UPDATE VD_Pedido_Item_Entrega SET ID_Status_PV_Item_Entrega = 3 WHERE Quantidade_Atendida_Item_PV = 2;",
     LIQ_CANCELAR("01/03/2016", ""), "", LIQ_ENTREGAS, "3|~|0;3|2|1"},
    {"SVD", LIQ_PEDIDO "UPDATE VD_Pedido_Item_Entrega SET ID_Status_PV_Item_Entrega = 3 WHERE Quantidade_Atendida_Item_PV = 2;",
     LIQ_CANCELAR("01/03/2016", ""), "", LIQ_ITEM, "2|2|1|1"},
    // Refusals.
    {"SVD", LIQ_PEDIDO, LIQ_LIQUIDAR("01/03/2016", ""),
     LIQ_RECUSA("liquidar_data_entrega",
                "Impossível liquidar uma Data de Entrega que não foi parcialmente atendida! A mesma deve ser Cancelada!"),
     LIQ_ENTREGAS, "1|~|0;1|~|0"},
    {"SVD", LIQ_PEDIDO "UPDATE VD_Pedido_Item_Entrega SET Quantidade_Atendida_Item_PV = 0.001;", LIQ_CANCELAR("01/03/2016", ""),
     LIQ_RECUSA("cancelar_data_entrega", "Impossível cancelar esta data de entrega! Existe quantidade já atendida!")},
    {"SVD", LIQ_PEDIDO "DELETE FROM CA_Entidade_Comportamento WHERE ID_Comportamento = 59;", LIQ_LIQUIDAR("05/02/2016", ""),
     LIQ_RECUSA("liquidar_data_entrega", "Usuário não tem permissão para liquidar um Item de um Pedido de Venda")},
    {"SVD", LIQ_PEDIDO "DELETE FROM CA_Entidade_Comportamento WHERE ID_Comportamento = 58;", LIQ_CANCELAR("01/03/2016", ""),
     LIQ_RECUSA("cancelar_data_entrega", "Usuário não tem permissão para cancelar um Item de um Pedido de Venda")},
    {"SVD", LIQ_PEDIDO "UPDATE VD_Pedido_Item_Entrega SET ID_Status_PV_Item_Entrega = 2;", LIQ_LIQUIDAR("05/02/2016", ""),
     LIQ_RECUSA("liquidar_data_entrega", "Data de entrega já liquidada!")},
    {"SVD", LIQ_PEDIDO "UPDATE VD_Pedido_Item_Entrega SET ID_Status_PV_Item_Entrega = 3;", LIQ_CANCELAR("01/03/2016", ""),
     LIQ_RECUSA("cancelar_data_entrega", "Data de entrega já cancelada!")},
    {"SVD", LIQ_PEDIDO, LIQ_LIQUIDAR("06/02/2016", ""),
     LIQ_RECUSA("liquidar_data_entrega", "Data de Entrega 06/02/2016 não encontrada no Item 3 do Pedido de Venda 527.")},
    {"SVD", LIQ_PEDIDO, LIQ_LIQUIDAR("31/02/2016", ""),
     LIQ_RECUSA("liquidar_data_entrega", "Valor inválido em \"data_entrega_item_pv\": \"31/02/2016\".")},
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
    // ---- The save of a separation item and the LCG plate swap.
#define SC_FIXTURE                                                                                                              \
    "INSERT INTO CE_Lote_Serie (ID_Empresa, Serie_Lote) VALUES (1, 'B');"                                                        \
    "INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto) VALUES (1, 1, 1), (2, 1, 10);"                  \
    "INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto) VALUES (10, 1, 1), (20, 1, 2);"                            \
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, ID_Qualid_Material, Espessura_Lote, Descricao_Lote) VALUES" \
    " (1, 'A', 123, 10, 7, 2.5, 'TIRA'), (1, 'B', 87, 10, 7, 2.5, 'TIRA'), (1, 'C', 200, 20, 7, 25, 'CHAPA'),"                  \
    " (1, 'C', 201, 20, 7, 25, 'CHAPA'), (1, 'A', 300, 10, 7, 2.5, 'TIRA');"                                                     \
    "INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES"        \
    " (1, 'A', 123, 3, 12, 30), (1, 'C', 200, 3, 12, 10), (1, 'C', 201, 3, 12, 10.4), (1, 'A', 300, 3, 12, 10.4);"              \
    "INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV,"      \
    " Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm) VALUES"       \
    " (1, 60, 3, '2016-03-01', 'C', 200, 3, 12, 10, 'S', 'N');"                                                                 \
    "INSERT INTO PR_Ordem_Separacao (ID_Ordem_Separacao, ID_Empresa, ID_Pedido_Venda, ID_Status_Ordem_Separacao) VALUES"       \
    " (50, 1, 60, 2), (52, 1, 60, 1);"                                                                                          \
    "INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Empresa, ID_Pedido_Venda,"           \
    " ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Solicitada,"    \
    " Serie_Lote_Filho, ID_Lote_Filho, ID_Almoxarifado_Filho, ID_Terceiro_Filho, ID_Status_OS_Item) VALUES"                    \
    " (50, 1, 1, 60, 3, '2016-03-01', 'C', 200, 3, 12, 10, 'C', 200, 6, 12, 1),"                                                 \
    " (50, 2, 1, 60, 1, '2016-03-01', 'A', 123, 3, 12, 5, 'B', 87, 6, 12, 1),"                                                   \
    " (50, 3, 1, 60, 1, '2016-03-01', 'A', 123, 3, 12, 5, 'B', 87, 6, 12, 2),"                                                   \
    " (52, 1, 1, 60, 3, '2016-03-01', 'C', 200, 3, 12, 10, 'C', 200, 6, 12, 1);"
#define SC_LOTE(filho)                                                                                                          \
    "<update_ce_lote_producao><id_empresa>1</id_empresa><serie_lote_pai>A</serie_lote_pai><id_lote_pai>123</id_lote_pai>"      \
    "<quantidade_lote>2,5</quantidade_lote><id_tipo_destino>1</id_tipo_destino><serie_nf_recebimento>OS</serie_nf_recebimento>" \
    "<nota_fiscal_recebimento>50</nota_fiscal_recebimento><id_resp_entrada_lote>1</id_resp_entrada_lote>"                       \
    "<id_terceiro_lote_pai>12</id_terceiro_lote_pai><id_almoxarifado_lote_pai>3</id_almoxarifado_lote_pai>" filho               \
    "</update_ce_lote_producao>"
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
    {"SCQ", SC_FIXTURE, "<criar_certificados_pendentes_os><id_ordem_separacao>50</id_ordem_separacao></criar_certificados_pendentes_os>", "",
     "SELECT Serie_Lote || ID_Lote || '/' || ID_Pedido_Venda_Item FROM CQ_Certificado_Pendente ORDER BY ID_Lote", "B87/1;C200/3"},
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
    // ---- SCQ: tolerances of a lot. Lots of company 1: B000088 (group 1, subgroup 1; 2 x 1200 x
    // 3000), B000090 (the same product, 2 x 800 x 3000), B000089 (subgroup 5, no rule). Thickness
    // has two rules (the first by id applies); width restricts thickness to 1 to 3.
#define TOL_FIXTURE                                                                                                         \
    "INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES (30, 1, 1), (31, 1, 5);"  \
    "INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (300, 30), (301, 31);"                                      \
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Espessura_Lote, Largura_Lote, Comprimento_Lote) VALUES" \
    " (1, 'B', 88, 300, 2, 1200, 3000), (1, 'B', 90, 300, 2, 800, 3000), (1, 'B', 89, 301, 2, 1200, 3000);"                \
    "INSERT INTO CQ_Tolerancia (ID_Tolerancia, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, ID_Tipo_Resistencia,"    \
    " ID_Tipo_Tolerancia, Tolerancia_Maxima, Tolerancia_Minima, Vlr_Inicial_Tipo_Tolerancia, Vlr_Final_Tipo_Tolerancia,"  \
    " ID_Tipo_Restricao_1, Valor_Inicial_Restricao_1, Valor_Final_Restricao_1) VALUES"                                    \
    " (1, 1, 1, 1, 1, 1, 0.05, 0.05, 0.40, 2.50, NULL, NULL, NULL), (2, 1, 1, 1, 1, 1, 0.10, 0.10, 0.40, 3.00, NULL, NULL, NULL)," \
    " (3, 1, 1, 1, 1, 2, 5, 5, 1000, 1500, 1, 1.00, 3.00), (4, 1, 1, 1, 1, 3, 10, 10, 2000, 6000, NULL, NULL, NULL),"       \
    " (5, 2, 1, 1, 1, 1, 0.20, 0.20, 0.40, 3.00, NULL, NULL, NULL);"
#define TOL_CMD(empresa, serie, lote)                                                                                        \
    "<retornar_tolerancia_materiais><id_empresa>" empresa "</id_empresa><serie_lote>" serie "</serie_lote><id_lote>" lote    \
    "</id_lote></retornar_tolerancia_materiais>"
    {"SCQ", TOL_FIXTURE, TOL_CMD("1", "B", "88"),
     "<retornar_tolerancia_materiais><espessura_minimo>0,05</espessura_minimo><espessura_maximo>0,05</espessura_maximo>"
     "<largura_minimo>5</largura_minimo><largura_maximo>5</largura_maximo><comprimento_minimo>10</comprimento_minimo>"
     "<comprimento_maximo>10</comprimento_maximo></retornar_tolerancia_materiais>"},
    {"SCQ", TOL_FIXTURE, TOL_CMD("1", "B", "90"),
     "<retornar_tolerancia_materiais><espessura_minimo>0,05</espessura_minimo><espessura_maximo>0,05</espessura_maximo>"
     "<comprimento_minimo>10</comprimento_minimo><comprimento_maximo>10</comprimento_maximo></retornar_tolerancia_materiais>"},
    {"SCQ", TOL_FIXTURE, TOL_CMD("1", "B", "89"), ""},
    {"SCQ", TOL_FIXTURE, TOL_CMD("1", "B", "91"), ""},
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
    // ---- The confirmation of a production order's destination: order 123 (company 1) cuts parent lot
    // A45 (owner 3001, first parent A40) on resource 4; destination 1 (delivery 60/1, lot B5),
    // 2 (next process, lot B7, the parent of process 2, whose destination 3 serves 61/2 with B8),
    // 4 (stock, 2,5 t in 5 pieces, lot B9) and 5 (cancelled, B10). B6 is another parent's child.
#define CDC_FIXTURE                                                                                                             \
    "INSERT INTO CE_Lote_Serie (ID_Empresa, Serie_Lote) VALUES (1, 'B');"                                                        \
    "INSERT INTO CE_Produto (ID_Produto, ID_Empresa) VALUES (10, 1);"                                                            \
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Proprietario_Lote, Primeiro_Lote_Pai_Serie_Lote,"        \
    " Primeiro_Lote_Pai_ID_Lote, Serie_Lote_Pai, ID_Lote_Pai, Quantidade_Lote) VALUES (1, 'A', 45, 10, 3001, 'A', 40, NULL, NULL, 30)," \
    " (1, 'B', 5, 10, 3001, 'A', 40, 'A', 45, 2), (1, 'B', 6, 10, 3001, 'C', 1, 'C', 1, 2), (1, 'B', 7, 10, 3001, 'A', 40, 'A', 45, 1)," \
    " (1, 'B', 8, 10, 3001, 'A', 40, 'B', 7, 1), (1, 'B', 9, 10, 3001, 'A', 40, 'A', 45, 2.5), (1, 'B', 10, 10, 3001, 'A', 40, 'A', 45, 1);" \
    "INSERT INTO PR_Ordem_Producao (ID_Ordem_Producao, ID_Empresa, ID_Status_Ordem_Producao) VALUES (123, 1, 2);"               \
    "INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Normal_Tol_Larg_Min, Normal_Tol_Larg_Max, Normal_Tol_Compr_Min,"          \
    " Normal_Tol_Compr_Max) VALUES (4, 1, 1, 2, 5, 10);"                                                                        \
    "INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Serie_Lote_Pai, ID_Lote_Pai," \
    " ID_Almoxarifado_Pai, ID_Recurso) VALUES (123, 1, 1, 'A', 45, 3, 4), (123, 2, 1, 'B', 7, 3, 4);"                           \
    "INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao,"                  \
    " ID_Ordem_Producao_Processo, ID_Ordem_Producao_Proc_Item, ID_Tipo_Destino, Serie_Lote_Filho, ID_Lote_Filho, ID_Pedido_Venda," \
    " ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Qtde_OP_Proc_Item_Destino, Qtde_Pecas_OP_ProcItem_Destino, ID_Resp_Cancelamento)" \
    " VALUES (1, 1, 123, 1, 1, 1, 'B', 5, 60, 1, '2024-03-15', 2, 4, NULL), (2, 1, 123, 1, 1, 2, 'B', 7, NULL, NULL, NULL, 1, 1, NULL)," \
    " (3, 1, 123, 2, 1, 1, 'B', 8, 61, 2, '2024-03-20', 1, 1, NULL), (4, 1, 123, 1, 1, 3, 'B', 9, NULL, NULL, NULL, 2.5, 5, NULL)," \
    " (5, 1, 123, 1, 1, 1, 'B', 10, 60, 1, '2024-03-15', 1, 1, 1);"                                                              \
    "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, Espessura_Minimo_PV, Espessura_Maximo_PV,"              \
    " Largura_Minimo_PV, Largura_Maximo_PV, Comprimento_Minimo_PV, Comprimento_Maximo_PV) VALUES"                               \
    " (60, 1, 1.9, 2.1, 505, 515, 2950, 3050), (61, 2, 2.9, 3.1, 995, 1005, 0, 0);"                                             \
    "INSERT INTO VD_Pedido_Item_Comprimento (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, ID_Empresa,"          \
    " Comprimento_Pedido_Item, Qtde_Pedido_Item_Compr, Codigo_Unidade, Cod_Mat_Clien_Ped_Item_Compr) VALUES"                    \
    " (60, 1, '2024-03-15 00:00:00', 1, 3000, 1.5, 'TON', 'ACM-77'), (60, 1, '2024-03-15 00:00:00', 1, 2000, 1, 'TON', NULL),"  \
    " (60, 1, '2024-04-15 00:00:00', 1, 1000, 1, 'TON', NULL);"                                                                 \
    "INSERT INTO CQ_Certificado_Pendente (ID_Empresa, Serie_Lote, ID_Lote, ID_Pedido_Venda, ID_Pedido_Venda_Item)"             \
    " VALUES (1, 'B', 8, 61, 2);"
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
    {"SCQ", CDC_FIXTURE, "<criar_certificados_pendentes_op><id_ordem_producao>123</id_ordem_producao></criar_certificados_pendentes_op>", "",
     "SELECT Serie_Lote || ID_Lote || '/' || ID_Pedido_Venda || '/' || ID_Pedido_Venda_Item FROM CQ_Certificado_Pendente ORDER BY ID_Lote",
     "B5/60/1;B8/61/2"},
    {"SCQ", CDC_FIXTURE, "<criar_certificados_pendentes_op><id_ordem_producao>999</id_ordem_producao></criar_certificados_pendentes_op>",
     "<criar_certificados_pendentes_op><mensagem_rejeicao>Ordem de Produção 999 não cadastrada.</mensagem_rejeicao></criar_certificados_pendentes_op>"},
    {"SPR", CDC_FIXTURE, "<atualizar_tolerancias_destinos_op><id_ordem_producao>123</id_ordem_producao></atualizar_tolerancias_destinos_op>", "",
     "SELECT ID_OP_Proc_Item_Destino, Tolerancia_para_Produto_Final, Tolerancia_Espessura_Min, Tolerancia_Espessura_Max,"
     " Tolerancia_Largura_Min, Tolerancia_Largura_Max, Tolerancia_Comprimento_Min, Tolerancia_Comprimento_Max, Proximo_Processo_ID_PV,"
     " Proximo_Processo_ID_PV_Item FROM PR_Ordem_Producao_Proc_Item_Destino WHERE ID_OP_Proc_Item_Destino IN (1, 2, 4, 5) ORDER BY 1",
     "1|S|1.9|2.1|505|515|2950|3050|~|~;2|N|~|~|1|2|5|10|61|2;4|N|~|~|1|2|5|10|~|~;5|~|~|~|~|~|~|~|~|~"},
    // ---- Quotation items and requisition assignments. Quotation 7 (status given; creator 5,
    // approver 2): item 1 of 10 of product 8, item 2 a service, item 3 of 4 of product 8 and item 4
    // of product 8 cancelled, both suppliers' price rows on item 1, requisition 12/2 assigned to
    // item 1. Approved requisition 12: item 2 of product 8 needing 6, item 3 needing 10 with 8 in
    // quotation 8, item 4 a service; requisition 13 (waiting) item 1 of product 8.
#define CI_FIXTURE(status)                                                                                                  \
    "INSERT INTO CO_Cotacao (ID_Cotacao, ID_Empresa, ID_Resp_Inclusao, ID_Resp_Aprovacao_Cotacao, ID_Status_Cotacao) VALUES"  \
    " (7, 1, 5, 2, " status "), (8, 1, 5, 2, 1);"                                                                           \
    "INSERT INTO CO_Cotacao_Item (ID_Cotacao, ID_Cotacao_Item, ID_Empresa, ID_Produto, Descricao_Cotacao_Item,"               \
    " Quantidade_Cotacao_Item, ID_Status_Cotacao_Item) VALUES (7, 1, 1, 8, NULL, 10, 1), (7, 2, 1, NULL, 'LUVA', 2, 1),"        \
    " (7, 3, 1, 8, NULL, 4, 1), (7, 4, 1, 8, NULL, 3, 2), (8, 1, 1, 8, NULL, 8, 1);"                                          \
    "INSERT INTO CO_Cotacao_Item_Terceiro (ID_Cotacao, ID_Cotacao_Item, ID_Terceiro, ID_Empresa, Cotacao_Item_Aprovado) VALUES" \
    " (7, 1, 77, 1, 'N'), (7, 1, 78, 1, 'N'), (7, 2, 77, 1, 'N');"                                                         \
    "INSERT INTO CO_Requisicao (ID_Requisicao, ID_Empresa, ID_Status_Requisicao) VALUES (12, 1, 3), (13, 1, 2);"             \
    "INSERT INTO CO_Requisicao_Item (ID_Requisicao, ID_Requisicao_Item, ID_Empresa, ID_Produto, Quantidade_Necessaria,"        \
    " Descricao_Requisicao_Item, ID_Status_Requisicao_Item) VALUES (12, 2, 1, 8, 6, NULL, 1), (12, 3, 1, 8, 10, NULL, 1),"    \
    " (12, 4, 1, NULL, 1, 'LUVA', 1), (12, 5, 1, 8, 6, NULL, 1), (13, 1, 1, 8, 6, NULL, 1);"                                   \
    "INSERT INTO CO_Cotacao_Requisicao (ID_Empresa, ID_Cotacao, ID_Cotacao_Item, ID_Requisicao, ID_Requisicao_Item,"          \
    " Qtde_Cotacao_Requisicao) VALUES (1, 7, 1, 12, 5, 1), (1, 8, 1, 12, 3, 8);"
#define CI_ATRIBUIR(item, requisicao, requisicaoItem, qtde)                                                                \
    "<inserir_co_cotacao_requisicao><id_empresa>1</id_empresa><id_cotacao>7</id_cotacao><id_cotacao_item>" item             \
    "</id_cotacao_item><id_requisicao>" requisicao "</id_requisicao><id_requisicao_item>" requisicaoItem                   \
    "</id_requisicao_item><qtde_cotacao_requisicao>" qtde "</qtde_cotacao_requisicao></inserir_co_cotacao_requisicao>"
#define CI_RECUSA(texto) "<inserir_co_cotacao_requisicao><mensagem_rejeicao>" texto "</mensagem_rejeicao></inserir_co_cotacao_requisicao>"
#define CI_ATRIBUIDAS                                                                                                       \
    "SELECT ID_Cotacao, ID_Cotacao_Item, ID_Requisicao, ID_Requisicao_Item, CAST(Qtde_Cotacao_Requisicao * 1000 AS INTEGER)"   \
    " FROM CO_Cotacao_Requisicao ORDER BY 1, 2, 3, 4"
    {"SCO", CI_FIXTURE("1"),
     "<excluir_cotacao_item_terceiro><id_cotacao>7</id_cotacao><id_cotacao_item>1</id_cotacao_item><id_empresa>1</id_empresa>"
     "</excluir_cotacao_item_terceiro>",
     "<excluir_cotacao_item_terceiro><ok>S</ok></excluir_cotacao_item_terceiro>",
     "SELECT (SELECT COUNT(*) FROM CO_Cotacao_Item WHERE ID_Cotacao = 7), (SELECT COUNT(*) FROM CO_Cotacao_Item_Terceiro"
     " WHERE ID_Cotacao = 7), (SELECT COUNT(*) FROM CO_Cotacao_Requisicao WHERE ID_Cotacao = 7)", "3|1|0"},
    {"SCO", CI_FIXTURE("2"),
     "<excluir_cotacao_item_terceiro><id_cotacao>7</id_cotacao><id_cotacao_item>1</id_cotacao_item><id_empresa>1</id_empresa>"
     "</excluir_cotacao_item_terceiro>",
     "<excluir_cotacao_item_terceiro><mensagem_rejeicao>Cotação em Status que não permite exclusão de itens</mensagem_rejeicao>"
     "</excluir_cotacao_item_terceiro>",
     "SELECT COUNT(*) FROM CO_Cotacao_Item_Terceiro WHERE ID_Cotacao = 7", "3"},
    {"SCO", CI_FIXTURE("1"), "<cancelar_co_cotacao_item><id_cotacao>7</id_cotacao><id_cotacao_item>1</id_cotacao_item></cancelar_co_cotacao_item>",
     "<cancelar_co_cotacao_item><ok>S</ok></cancelar_co_cotacao_item>",
     "SELECT ID_Cotacao_Item, ID_Status_Cotacao_Item FROM CO_Cotacao_Item WHERE ID_Cotacao = 7 ORDER BY 1", "1|2;2|1;3|1;4|2"},
    {"SCO", CI_FIXTURE("2"), "<cancelar_co_cotacao_item><id_cotacao>7</id_cotacao><id_cotacao_item>1</id_cotacao_item></cancelar_co_cotacao_item>",
     "<cancelar_co_cotacao_item><mensagem_rejeicao>Cotação em status que não permite o cancelamento de itens</mensagem_rejeicao>"
     "</cancelar_co_cotacao_item>",
     "SELECT ID_Status_Cotacao_Item FROM CO_Cotacao_Item WHERE ID_Cotacao = 7 AND ID_Cotacao_Item = 1", "1"},
    {"SCO", CI_FIXTURE("1"), "<cancelar_co_cotacao_item><id_cotacao>7</id_cotacao><id_cotacao_item>4</id_cotacao_item></cancelar_co_cotacao_item>",
     "<cancelar_co_cotacao_item><mensagem_rejeicao>Impossível cancelar um item já cancelado</mensagem_rejeicao></cancelar_co_cotacao_item>"},
    // Assignments: within the item's quantity less its assignments (10 - 1 = 9 on item 1, 4 on
    // item 3) and the requisition item's needed quantity, whatever other quotations took.
    {"SCO", CI_FIXTURE("3"), CI_ATRIBUIR("1", "12", "2", "6"), "<inserir_co_cotacao_requisicao><ok>S</ok></inserir_co_cotacao_requisicao>",
     CI_ATRIBUIDAS, "7|1|12|2|6000;7|1|12|5|1000;8|1|12|3|8000"},
    {"SCO", CI_FIXTURE("1"), CI_ATRIBUIR("1", "12", "3", "5"), "<inserir_co_cotacao_requisicao><ok>S</ok></inserir_co_cotacao_requisicao>",
     CI_ATRIBUIDAS, "7|1|12|3|5000;7|1|12|5|1000;8|1|12|3|8000"},
    {"SCO", CI_FIXTURE("1"), CI_ATRIBUIR("3", "12", "3", "3,5"), "<inserir_co_cotacao_requisicao><ok>S</ok></inserir_co_cotacao_requisicao>",
     "SELECT CAST(Qtde_Cotacao_Requisicao * 1000 AS INTEGER) FROM CO_Cotacao_Requisicao WHERE ID_Cotacao_Item = 3", "3500"},
    {"SCO", CI_FIXTURE("1"), CI_ATRIBUIR("3", "12", "3", "4,5"), CI_RECUSA("Impossível atribuir essa quantidade!"), CI_ATRIBUIDAS,
     "7|1|12|5|1000;8|1|12|3|8000"},
    {"SCO", CI_FIXTURE("1"), CI_ATRIBUIR("1", "12", "3", "11"), CI_RECUSA("Impossível atribuir essa quantidade!")},
    {"SCO", CI_FIXTURE("1"), CI_ATRIBUIR("1", "12", "2", "0"), CI_RECUSA("Impossível atribuir essa quantidade!")},
    {"SCO", CI_FIXTURE("1"), CI_ATRIBUIR("1", "12", "2", "7"), CI_RECUSA("Impossível atribuir essa quantidade!")},
    {"SCO", CI_FIXTURE("1"), CI_ATRIBUIR("1", "12", "2", "1.500"), CI_RECUSA("Valor inválido em \"qtde_cotacao_requisicao\": \"1.500\"."),
     CI_ATRIBUIDAS, "7|1|12|5|1000;8|1|12|3|8000"},
    {"SCO", CI_FIXTURE("4"), CI_ATRIBUIR("1", "12", "2", "6"), CI_RECUSA("Status da Cotação não permite alterações")},
    {"SCO", CI_FIXTURE("1"), CI_ATRIBUIR("4", "12", "2", "1"), CI_RECUSA("Impossível atribuir requisições a um item cancelado!")},
    {"SCO", CI_FIXTURE("1"), CI_ATRIBUIR("1", "13", "1", "1"), CI_RECUSA("Item de requisição não disponível para esta Cotação!")},
    {"SCO", CI_FIXTURE("1"), CI_ATRIBUIR("2", "12", "4", "1"), CI_RECUSA("Item de requisição não disponível para esta Cotação!")},
    {"SCO", CI_FIXTURE("1"), CI_ATRIBUIR("1", "12", "5", "1"), CI_RECUSA("Item de requisição já atribuído a este item da Cotação!")},
    {"SCO", CI_FIXTURE("3"),
     "<excluir_co_cotacao_requisicao><id_empresa>1</id_empresa><id_cotacao>7</id_cotacao><id_cotacao_item>1</id_cotacao_item>"
     "<id_requisicao>12</id_requisicao><id_requisicao_item>5</id_requisicao_item></excluir_co_cotacao_requisicao>",
     "<excluir_co_cotacao_requisicao><ok>S</ok></excluir_co_cotacao_requisicao>", CI_ATRIBUIDAS, "8|1|12|3|8000"},
    {"SCO", CI_FIXTURE("5"),
     "<excluir_co_cotacao_requisicao><id_empresa>1</id_empresa><id_cotacao>7</id_cotacao><id_cotacao_item>1</id_cotacao_item>"
     "<id_requisicao>12</id_requisicao><id_requisicao_item>5</id_requisicao_item></excluir_co_cotacao_requisicao>",
     "<excluir_co_cotacao_requisicao><mensagem_rejeicao>Status da Cotação não permite exclusões</mensagem_rejeicao>"
     "</excluir_co_cotacao_requisicao>",
     CI_ATRIBUIDAS, "7|1|12|5|1000;8|1|12|3|8000"},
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
    // A freight receipt of 300,00 for invoices whose freight costs are now 200,00 and 150,00.
    {"SCO",
     "INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, Valor_Total_NF_Receb) VALUES (30, 1, 300.00);"
     "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, Custo_Frete_NF_Fat) VALUES (1, 101, 1, 200.00),"
     " (1, 102, 1, 150.00), (1, 103, 1, 999.00);"
     "INSERT INTO CO_Recebimento_Vinculo_Frete (ID_Recebimento, ID_Serie, ID_Nota_Fiscal) VALUES (30, 1, 101), (30, 1, 102);",
     "<calcular_co_recebimento_diferenca_custo_frete_atual_e_recebido><id_recebimento>30</id_recebimento>"
     "</calcular_co_recebimento_diferenca_custo_frete_atual_e_recebido>",
     "<calcular_co_recebimento_diferenca_custo_frete_atual_e_recebido><diferenca_custo_frete>-50,00</diferenca_custo_frete>"
     "</calcular_co_recebimento_diferenca_custo_frete_atual_e_recebido>"},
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
    // The purchase order search's tree: the rows grouped by order in their order, an item per
    // row; no row, an empty reply; anything but one select is refused.
#define ARVORE_PC                                                                                                          \
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social) VALUES (500, 1, 'ACME');"                             \
    "INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_Terceiro, ID_Status_Pedido_Compra, Data_Aprovacao_Aquisicao)" \
    " VALUES (123, 1, 500, 3, '2024-03-05 14:20:00'), (124, 1, 500, 5, '2024-03-06 08:00:00');"                            \
    "INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, Quantidade_Pedido, Preco_Pedido,"               \
    " Descr_Compl_Item_PedCompra) VALUES (123, 1, 1234.5, 5, NULL), (123, 2, 10, 2.25, 'CORTE & DOBRA'), (124, 1, 3, 1, NULL);"
#define ARVORE_PC_SQL(onde)                                                                                                \
    "<retornar_arvore_pedidos_itens><sentenca_sql>Select A.ID_Pedido_Compra, A.Data_Aprovacao_Aquisicao, B.Razao_Social,"  \
    " C.ID_Pedido_Compra_Item, C.Quantidade_Pedido, C.Preco_Pedido, C.Descr_Compl_Item_PedCompra"                         \
    " From CO_Pedido A, PG_Terceiro B, CO_Pedido_Item C Where B.ID_Terceiro = A.ID_Terceiro"                               \
    " and C.ID_Pedido_Compra = A.ID_Pedido_Compra" onde " Order By A.ID_Pedido_Compra, C.ID_Pedido_Compra_Item"           \
    "</sentenca_sql></retornar_arvore_pedidos_itens>"
    {"SCO", ARVORE_PC, ARVORE_PC_SQL(""),
     "<retornar_arvore_pedidos_itens><pedido><id_pedido_compra>123</id_pedido_compra>"
     "<data_aprovacao_aquisicao>05/03/2024 14:20:00</data_aprovacao_aquisicao><razao_social>ACME</razao_social>"
     "<item><id_pedido_compra_item>1</id_pedido_compra_item><id_pedido_compra>123</id_pedido_compra>"
     "<quantidade_pedido>1234,5</quantidade_pedido><preco_pedido>5</preco_pedido>"
     "<descr_compl_item_pedcompra></descr_compl_item_pedcompra><descricao_produto></descricao_produto>"
     "<codigo_unidade></codigo_unidade></item><item><id_pedido_compra_item>2</id_pedido_compra_item>"
     "<id_pedido_compra>123</id_pedido_compra><quantidade_pedido>10</quantidade_pedido><preco_pedido>2,25</preco_pedido>"
     "<descr_compl_item_pedcompra>CORTE &amp; DOBRA</descr_compl_item_pedcompra><descricao_produto></descricao_produto>"
     "<codigo_unidade></codigo_unidade></item></pedido><pedido><id_pedido_compra>124</id_pedido_compra>"
     "<data_aprovacao_aquisicao>06/03/2024 08:00:00</data_aprovacao_aquisicao><razao_social>ACME</razao_social>"
     "<item><id_pedido_compra_item>1</id_pedido_compra_item><id_pedido_compra>124</id_pedido_compra>"
     "<quantidade_pedido>3</quantidade_pedido><preco_pedido>1</preco_pedido>"
     "<descr_compl_item_pedcompra></descr_compl_item_pedcompra><descricao_produto></descricao_produto>"
     "<codigo_unidade></codigo_unidade></item></pedido></retornar_arvore_pedidos_itens>"},
    {"SCO", ARVORE_PC, ARVORE_PC_SQL(" and A.ID_Pedido_Compra = 999"), ""},
    {"SCO", ARVORE_PC,
     "<retornar_arvore_pedidos_itens><sentenca_sql>Select ID_Pedido_Compra From CO_Pedido; Delete From CO_Pedido"
     "</sentenca_sql></retornar_arvore_pedidos_itens>",
     "<retornar_arvore_pedidos_itens><mensagem_rejeicao>Seleção de pedidos de compra recusada: …</mensagem_rejeicao>"
     "</retornar_arvore_pedidos_itens>",
     "SELECT COUNT(*) FROM CO_Pedido", "2"},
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
    // A pending requisition item becomes quotation 7's item 5 (assigned, one price row per
    // supplier): within what it still needs (12/3: 10 less the 8 of live quotation 8, all 10 once
    // quotation 8 is reproved), of the kind of the quotation's active items (products).
#define CI_INCLUIR(requisicao, requisicaoItem, qtde)                                                                        \
    "<inserir_co_cotacao_item><id_cotacao>7</id_cotacao><id_empresa>1</id_empresa><id_produto>8</id_produto>"                 \
    "<quantidade_cotacao_item>" qtde "</quantidade_cotacao_item><id_requisicao>" requisicao "</id_requisicao>"               \
    "<id_requisicao_item>" requisicaoItem "</id_requisicao_item></inserir_co_cotacao_item>"
#define CI_INCLUIDO                                                                                                         \
    "SELECT I.ID_Cotacao_Item, I.ID_Produto, CAST(I.Quantidade_Cotacao_Item * 1000 AS INTEGER), I.ID_Status_Cotacao_Item,"    \
    " (SELECT COUNT(*) FROM CO_Cotacao_Item_Terceiro T WHERE T.ID_Cotacao = 7 AND T.ID_Cotacao_Item = I.ID_Cotacao_Item),"   \
    " (SELECT CAST(Q.Qtde_Cotacao_Requisicao * 1000 AS INTEGER) FROM CO_Cotacao_Requisicao Q WHERE Q.ID_Cotacao = 7"         \
    " AND Q.ID_Cotacao_Item = I.ID_Cotacao_Item) FROM CO_Cotacao_Item I WHERE I.ID_Cotacao = 7 AND I.ID_Cotacao_Item > 4"
#define CI_INCLUSAO_RECUSA(texto) "<inserir_co_cotacao_item><mensagem_rejeicao>" texto "</mensagem_rejeicao></inserir_co_cotacao_item>"
    {"SCO", CI_FIXTURE("1"), CI_INCLUIR("12", "2", "6"), "<inserir_co_cotacao_item><ok>S</ok></inserir_co_cotacao_item>", CI_INCLUIDO,
     "5|8|6000|1|2|6000"},
    {"SCO", CI_FIXTURE("1"), CI_INCLUIR("12", "3", "2,5"), CI_INCLUSAO_RECUSA("Impossível atribuir essa quantidade!"), CI_INCLUIDO, ""},
    {"SCO", CI_FIXTURE("1") "UPDATE CO_Cotacao SET ID_Status_Cotacao = 5 WHERE ID_Cotacao = 8;", CI_INCLUIR("12", "3", "10"),
     "<inserir_co_cotacao_item><ok>S</ok></inserir_co_cotacao_item>", CI_INCLUIDO, "5|8|10000|1|2|10000"},
    {"SCO", CI_FIXTURE("2"), CI_INCLUIR("12", "2", "6"),
     CI_INCLUSAO_RECUSA("Cotação em Status que impede a inclusão de novos itens de Requisição!"), CI_INCLUIDO, ""},
    {"SCO", CI_FIXTURE("1"), CI_INCLUIR("12", "4", "1"),
     CI_INCLUSAO_RECUSA("A Cotação possui itens de produto: inclua somente itens com produto!"), CI_INCLUIDO, ""},
    {"SCO", CI_FIXTURE("1"), CI_INCLUIR("13", "1", "1"), CI_INCLUSAO_RECUSA("Item de requisição não disponível para esta Cotação!")},
    {"SCO", CI_FIXTURE("1"), CI_INCLUIR("12", "2", "1.500"),
     CI_INCLUSAO_RECUSA("Valor inválido em \"quantidade_cotacao_item\": \"1.500\"."), CI_INCLUIDO, ""},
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
    " (SELECT COUNT(*) FROM FI_Titulo T WHERE T.ID_Status_Titulo = 3 AND T.Titulo_Saldo = 0),"                                 \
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
#undef AGRUP_FIXTURE
#undef AGRUP_INSERIR
#undef AGRUP_ELIMINAR
#undef AGRUP_RECUSA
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
#undef ACOMP_FIXTURE
#undef ACOMP_INICIO
#undef IMPR_NF_FIXTURE
#undef IMPR_NF
#undef IMPR_NF_ESTADO
#undef ROMANEIO_RET_FIXTURE
#undef ROMANEIO_RET
#undef ROMANEIO_RET_ITEM
#undef ROMANEIO_RET_SIMB
#undef ROMANEIO_RET_SEM_SIMB
#undef CI_INCLUIR
#undef CI_INCLUIDO
#undef CI_INCLUSAO_RECUSA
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
#undef CARGA_FIXTURE
#undef CARGA_PRIORIDADE
#undef ARVORE_PC
#undef RET_BENEF_FIXTURE
#undef RET_BENEF
#undef RET_BENEF_RESPOSTA
#undef RET_BENEF_CRIADA
#undef RET_BENEF_EXISTENTE
#undef FIN_NF_TRIANGULAR
#undef ARVORE_PC_SQL
#undef CDC_FIXTURE
#undef CDC_LOTE
#undef CDC_INSERCAO
#undef CDC_AUTO
#undef CDC_DESTINOS
#undef CI_FIXTURE
#undef CI_ATRIBUIR
#undef CI_RECUSA
#undef CI_ATRIBUIDAS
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
#undef SC_FIXTURE
#undef SC_LOTE
#undef SC_TROCA
#undef SC_ITEM_51
#undef PTD_FIXTURE
#undef PTD_CMD
#undef PTD_ESTADO
#undef TOL_FIXTURE
#undef TOL_CMD
#undef PTC_FIXTURE
#undef PTC_CMD
#undef PTC_ESTADO
#undef ARVORE_NF
#undef PT_FIXTURE
#undef PT_FRETE
#undef PT_CUSTO
#undef PT_CUSTO_OK
#undef PT_CUSTO_CHECK
#undef PCI_FIXTURE
#undef PCI_CMD
#undef PCI_ESTADO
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
#undef NF_VOLUMES
#undef NF_VOLUMES_CMD
#undef NF_VOLUMES_CHECK
#undef REQUISICOES
#undef RQ_CMD
#undef RQ_STATUS
#undef APC_FIXTURE
#undef CQ_FIXTURE
#undef CQ_APROVAR
#undef CQ_STATUS
#undef CQ_APROVADOS
#undef CQ_APROVADO_78
#undef CQ_APROVADO_77
#undef APC_APROVAR
#undef EXPEDICAO
#undef CANCELAR_OE
#undef RECUSA_OE
#undef PROC_FIXTURE
#undef PROC_CHAVE
#undef OS_ITEM
#undef OS_ITEM_COMPR
#undef CANCELAR_ITEM_OS
#undef DELETE_LOTE_PRODUCAO
#undef LOTE_B88
#undef GNF_FIXTURE
#undef GNF_INSERIR
#undef GNF_SOLICITACAO
#undef QTDE_PRODUZIDA_FIXTURE
#undef QTDE_PRODUZIDA
#undef SEPARACAO
#undef CONCLUIR_OS
#undef ESTORNAR_OS
#undef SEPARACAO_SALDOS
#undef CONCLUIDA
#undef NOTA_FISCAL_TOTAIS
#undef NF_CENTAVOS
#undef NF_ITENS_TOTAIS
#undef NF_CABECALHO_TOTAIS
#undef NF_COMANDO
#undef PEDIDO_DA_COTACAO
#undef CRIAR_PEDIDO
#undef COTACAO_CANCELAMENTO
#undef CANCELAR_COTACAO
#undef COTACAO_CALCULO
#undef CALCULO_COTACAO
#undef QUALIDADE_LINKS
#undef ANALISE_STATUS
#undef ANALISE_STATUS_RECUSA
#undef ANALISE_DECISAO
#undef ANALISE_DECISAO_OK
#undef ANALISE_DECISAO_RECUSA
#undef ANALISE_SEM_DIREITO
#undef ANALISE_STATUS_IMPEDE
#undef ANALISE_CHECK
#undef ANALISE_LIMITES
#undef PV_APROVACAO
#undef PV_FINALIZAR
#undef PV_DECISAO
#undef PV_RETORNO
#undef PV_DEVOLVER
#undef PV_LIBERAR
#undef PV_STATUS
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
#undef LIQ_PEDIDO
#undef LIQ_CARREGAMENTO
#undef LIQ_CMD
#undef LIQ_LIQUIDAR
#undef LIQ_CANCELAR
#undef LIQ_IGNORAR
#undef LIQ_RECUSA
#undef LIQ_ENTREGAS
#undef LIQ_ITEM
#undef LIQ_DATA_PARA
#undef LIQ_DATA_PARA_RECUSA
#undef LIQ_POSICIONAR

// The table's rows and those the other files add, in one numbering.
std::size_t rowCount()
{
    return std::size(Rows) + vx::test::moreCommandRows().size();
}

const CommandRow &rowAt(std::size_t i)
{
    return i < std::size(Rows) ? Rows[i] : vx::test::moreCommandRows()[i - std::size(Rows)];
}

QString commandOf(const CommandRow &row)
{
    const QString request = QString::fromUtf8(row.request);
    const qsizetype end = request.indexOf(QRegularExpression(QStringLiteral("[ />]")), 1);
    return QString::fromUtf8(row.module) + QLatin1Char('/') + request.mid(1, end - 1);
}

// {hash:X}, {digest:X} and {days:N} in their values.
QString resolved(const QString &text, Database &db)
{
    static const QRegularExpression token(QStringLiteral("\\{(hash|digest|days):([^}]*)\\}"));
    QString out;
    qsizetype at = 0;
    for (auto it = token.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(at, m.capturedStart() - at);
        const QString kind = m.captured(1), arg = m.captured(2);
        static QHash<QString, QString> hashes; // slow by design: one per password for the whole table
        if (kind == QLatin1String("hash"))
            out += hashes.contains(arg) ? hashes[arg] : (hashes[arg] = hashPassword(arg));
        else if (kind == QLatin1String("digest"))
            out += passwordLogDigest(db, arg);
        else
            out += QDateTime::currentDateTime().addDays(arg.toInt()).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        at = m.capturedEnd();
    }
    return out + text.mid(at);
}

QString rowsText(const OpenResult &r)
{
    QStringList rows;
    for (const Row &row : r.rows) {
        QStringList values;
        for (const Value &v : row)
            values << (v.isNull() ? QStringLiteral("~") : v.toString());
        rows << values.join(QLatin1Char('|'));
    }
    return rows.join(QLatin1Char(';'));
}

// One test per row and backend, so that rows spread over the program's shards.
using CommandTableCase = std::tuple<sql::Backend, size_t>;

class CommandTable : public ::testing::TestWithParam<CommandTableCase> {
protected:
    void SetUp() override
    {
        static QTemporaryDir mail;
        qputenv("VANDRELUX_MAIL_DIR", mail.path().toUtf8());
    }
    void TearDown() override { qunsetenv("VANDRELUX_MAIL_DIR"); }

    // A served core on a database in the schema's state (built once per backend and process:
    // a copy of the SQLite schema image, or the PostgreSQL work database brought back to its
    // template); null when PostgreSQL is unavailable.
    std::unique_ptr<ServerCore> freshCore()
    {
        std::unique_ptr<Database> db;
        if (std::get<0>(GetParam()) == sql::Backend::SQLite) {
            db = vx::test::openSchemaSqlite();
        } else {
            vx::test::PgEnvironment &pg = vx::test::pgEnvironment();
            if (!pg.cluster.isRunning())
                return nullptr;
            db = pg.schemaDatabase();
        }
        auto core = std::make_unique<ServerCore>(std::move(db));
        registerAllCommands(*core);
        return core;
    }
};

// A fresh core as `name`; the test ends (skipped, or failed under VX_REQUIRE_POSTGRES) without PostgreSQL.
#define VX_FRESH_CORE(name)                                                                                  \
    std::unique_ptr<ServerCore> name = freshCore();                                                          \
    if (!name) {                                                                                             \
        if (vx::test::PgCluster::required())                                                                 \
            FAIL() << "PostgreSQL indisponível: " << vx::test::pgEnvironment().reason.toStdString();         \
        GTEST_SKIP() << "PostgreSQL indisponível: " << vx::test::pgEnvironment().reason.toStdString();       \
    }

std::string commandTableCaseName(const ::testing::TestParamInfo<CommandTableCase> &info)
{
    return vx::test::backendName({std::get<0>(info.param), info.index}) + "_" + std::to_string(std::get<1>(info.param));
}

} // namespace

TEST_P(CommandTable, RowAnswersItsReplyAndLeavesItsRows)
{
    const CommandRow &row = rowAt(std::get<1>(GetParam()));
    SCOPED_TRACE(row.request);
    VX_FRESH_CORE(core);
    try {
        if (*row.fixture)
            core->applyDdl(resolved(QString::fromUtf8(row.fixture), core->database()));
        const QString reply = core->executeMethod(QStringLiteral("Executar_%1_COM").arg(QString::fromUtf8(row.module)),
                                                  QString::fromUtf8(row.request));
        QStringList pieces = QString::fromUtf8(row.reply).split(QStringLiteral("…"));
        for (QString &p : pieces)
            p = QRegularExpression::escape(p);
        EXPECT_TRUE(QRegularExpression(QRegularExpression::anchoredPattern(pieces.join(QStringLiteral(".*")))).match(reply).hasMatch())
            << "reply:    " << reply.toStdString() << "\nexpected: " << row.reply;
        if (*row.check) {
            EXPECT_EQ(rowsText(core->database().query(QString::fromUtf8(row.check))),
                      resolved(QString::fromUtf8(row.rows), core->database()));
        }
    } catch (const std::exception &e) {
        ADD_FAILURE() << e.what();
    }
}

TEST(CommandTableCoverage, EveryServedCommandHasARow)
{
    std::set<QString> covered;
    for (std::size_t i = 0; i < rowCount(); ++i)
        covered.insert(commandOf(rowAt(i)));
    ServerCore core(openSqlite(QStringLiteral(":memory:")));
    registerAllCommands(core);
    for (const QString &name : core.commands().names())
        EXPECT_TRUE(covered.count(name)) << "no row of the command table for " << name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Rows, CommandTable,
                         ::testing::Combine(::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL),
                                            ::testing::Range(size_t(0), rowCount())),
                         commandTableCaseName);

namespace {

// The company of the user who sends the rows again: one no fixture uses, so that every row a
// fixture holds is another company's.
constexpr qint64 OutraEmpresa = 57;

// A command whose rows belong to other companies by design and that writes them with the
// rights of the session's own company (its own test shows its rule).
bool crossCompanyByDesign(const QString &moduleCommand)
{
    for (const CrossCompanyRule &rule : crossCompanyRules())
        if (rule.target == RightRule::Target::Command && rule.ownRightsSuffice && rule.module + QLatin1Char('/') + rule.name == moduleCommand)
            return true;
    return false;
}

bool readOnlyCommand(const QString &moduleCommand)
{
    for (const RightRule &rule : rightsTable())
        if (rule.target == RightRule::Target::Command && rule.need == RightRule::Need::ReadOnly
            && rule.module + QLatin1Char('/') + rule.name == moduleCommand)
            return true;
    return false;
}

// The user a request names (the first "id_entidade" or "id_resp…" child holding a number), 0 when none.
qint64 namedUser(const QString &request)
{
    static const QRegularExpression child(QStringLiteral("<(id_entidade|id_resp[a-z_]*|id_responsavel[a-z_]*)>\\s*(\\d+)\\s*<"));
    const QRegularExpressionMatch m = child.match(request);
    return m.hasMatch() ? m.captured(2).toLongLong() : 0;
}

// The tables whose rows belong to no company: the users and their sessions, the workstations
// and their log, the server's own keys, and the credit analyses and collection banks of a CNPJ
// root, which the root's records in every company share.
bool companyless(const QString &table)
{
    static const QStringList tables = {"VX_Sessao_Entidade", "CA_Entidade", "CA_Equipamento", "CA_Entidade_Equipamento_Log",
                                       "VX_Configuracao_Servidor", "PG_Terceiro_Credito", "PG_Terceiro_Credito_Anexo",
                                       "PG_Terceiro_Banco_Bordero"};
    return tables.contains(table, Qt::CaseInsensitive);
}

// What every table holds outside one company: per table, its rows as sorted texts (the rows of
// a table with ID_Empresa of that company left out). Only tables with rows are read in full;
// the others are counted, in one select per hundred tables.
class Contents {
public:
    Contents(Database &db, qint64 empresa) : db_(db)
    {
        for (const QString &table : schemaTables()) {
            if (companyless(table))
                continue;
            Table t{table, QString(), 0, {}};
            for (const TableColumn &c : db.tableColumns(table))
                if (c.name.compare(QLatin1String("ID_Empresa"), Qt::CaseInsensitive) == 0)
                    t.where = QStringLiteral(" WHERE ID_Empresa IS NULL OR ID_Empresa <> %1").arg(empresa);
            tables_.push_back(t);
        }
    }

    void read()
    {
        for (size_t from = 0; from < tables_.size(); from += 100) {
            QStringList counts;
            for (size_t i = from; i < std::min(tables_.size(), from + 100); ++i)
                counts << QStringLiteral("SELECT %1, COUNT(*) FROM %2%3").arg(i).arg(tables_[i].name, tables_[i].where);
            for (const Row &r : db_.query(counts.join(QStringLiteral(" UNION ALL "))).rows)
                tables_[size_t(r[0].toInt())].count = r[1].toInt();
        }
        for (Table &t : tables_) {
            t.rows.clear();
            if (t.count == 0)
                continue;
            for (const Row &row : db_.query(QStringLiteral("SELECT * FROM %1%2").arg(t.name, t.where)).rows) {
                QStringList values;
                for (const Value &v : row)
                    values << (v.isNull() ? QStringLiteral("~") : v.toString());
                t.rows << values.join(QLatin1Char('|'));
            }
            t.rows.sort();
        }
    }

    // The tables whose rows differ from the other's, each with what it held and holds.
    QStringList differences(const Contents &before) const
    {
        QStringList out;
        for (size_t i = 0; i < tables_.size(); ++i)
            if (tables_[i].count != before.tables_[i].count || tables_[i].rows != before.tables_[i].rows)
                out << QStringLiteral("%1: [%2] -> [%3]")
                           .arg(tables_[i].name, before.tables_[i].rows.join(QStringLiteral("; ")), tables_[i].rows.join(QStringLiteral("; ")));
        return out;
    }

private:
    struct Table {
        QString name;
        QString where;
        qint64 count;
        QStringList rows;
    };
    Database &db_;
    std::vector<Table> tables_;
};

class CommandTableOtherCompany : public CommandTable {};

} // namespace

// Each changing command's rows sent again by a user whose session is in another company, with
// every menu item and behaviour there: the user the request names (his rights elsewhere taken
// away), or a user of that company only. Nothing outside his company changes.
TEST_P(CommandTableOtherCompany, ChangesNothingOfAnotherCompany)
{
    const CommandRow &row = rowAt(std::get<1>(GetParam()));
    const QString moduleCommand = commandOf(row);
    if (readOnlyCommand(moduleCommand))
        GTEST_SKIP() << "changes nothing";
    if (crossCompanyByDesign(moduleCommand))
        GTEST_SKIP() << "writes other companies' rows by design";
    SCOPED_TRACE(row.request);
    VX_FRESH_CORE(core);
    try {
        Database &db = core->database();
        if (*row.fixture)
            core->applyDdl(resolved(QString::fromUtf8(row.fixture), db));
        const QString request = QString::fromUtf8(row.request);
        qint64 usuario = namedUser(request);
        if (!usuario || db.query(QStringLiteral("SELECT COUNT(*) FROM CA_Entidade WHERE ID_Entidade = ?"), {}, {Value(usuario)}).rows[0][0].toInt() == 0) {
            if (!usuario)
                usuario = 9901;
            db.execute(QStringLiteral("INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) "
                                      "VALUES (?, 'Outra', ?, 'S')"),
                       {Value(usuario), Value(QStringLiteral("outra%1").arg(usuario))});
        }
        for (const char *grants : {"CA_Entidade_Empresa", "CA_Entidade_Comportamento", "CA_Modulo_Menu_Entidade"})
            db.execute(QStringLiteral("DELETE FROM %1 WHERE ID_Entidade = ?").arg(QLatin1String(grants)), {Value(usuario)});
        const Value empresa(OutraEmpresa), entidade(usuario);
        db.execute(QStringLiteral("INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (?, ?, 'S')"),
                   {empresa, entidade});
        db.execute(QStringLiteral("INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
                                  "SELECT ?, ?, ID_Menu, 'S' FROM CA_Menu"),
                   {empresa, entidade});
        db.execute(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                                  "WITH RECURSIVE N (C) AS (SELECT 1 UNION ALL SELECT C + 1 FROM N WHERE C < 300) SELECT ?, ?, C, 'S' FROM N"),
                   {empresa, entidade});
        const QString credential = sessions::open(db, usuario, OutraEmpresa, Value(), databaseNow(db));

        Contents before(db, OutraEmpresa);
        before.read();
        QString reply;
        try {
            reply = core->executeMethod(Caller{credential, QStringLiteral("em-processo")},
                                        QStringLiteral("Executar_%1_COM").arg(QString::fromUtf8(row.module)), request);
        } catch (const Forbidden &) {
            reply = QStringLiteral("(403)");
        }
        Contents after(db, OutraEmpresa);
        after.read();
        const QStringList changed = after.differences(before);
        EXPECT_TRUE(changed.isEmpty()) << moduleCommand.toStdString() << " as user " << usuario << " of company " << OutraEmpresa
                                       << " answered " << reply.toStdString() << "\n  " << changed.join(QStringLiteral("\n  ")).toStdString();
    } catch (const std::exception &e) {
        ADD_FAILURE() << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, CommandTableOtherCompany,
                         ::testing::Combine(::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL),
                                            ::testing::Range(size_t(0), rowCount())),
                         commandTableCaseName);
