// The receiving reports: returned invoices received, invoices in transit, entries by carrier and
// invoice entries. Their refusals, the rows each select keeps and leaves out (on both databases),
// and the pages of each preview.

#include "client/production/tests/Previa_Relatorio.h"
#include "client/purchasing/URptDevolucoes_de_Notas_Fiscais_Filtros.h"
#include "client/purchasing/UfrmCO_Consumo_por_Materia_Prima.h"
#include "client/purchasing/UfrmCO_Controle_de_Pontualidade_de_Fornecedores.h"
#include "client/purchasing/UfrmCO_Controle_de_Transferencias_Pendentes.h"
#include "client/purchasing/UfrmCO_Materiais_Terceiros_NF_Recebidas.h"
#include "client/purchasing/UfrmCO_Procura_Entradas_por_Transportadora.h"
#include "client/purchasing/UfrmCO_Relatorio_Entrada_Nota_Fiscal.h"
#include "client/purchasing/UfrmNF_em_Transito_Entrada.h"
#include "client/shell/tests/Dia_de_Trabalho.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/dataset/Field.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/WindowRegistry.h"
#include "server/core/dialect/SqlDialect.h"
#include "tests/support/SchemaDatabases.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// The server's clock of the in-transit list.
const QDateTime kAgora_Receb(QDate(2024, 6, 30), QTime(12, 0));

// Company 1. Returns (operation 201, code "201") in March: receipt 9001 of Alfa returning sales
// invoice 1/5601 of Representações Sul, 9002 of Beta returning 1/5602 of Norte Vendas; 9003, a
// return still being entered. Purchases (operation 102): 9004 of Alfa by Transportes Rápido through
// gate entry 70 (recipient pays; 200,00 of returned goods; two titles and one of a collecting third
// party), 9005 of Beta by Andorinha through gate entry 71 (recipient pays, no titles), 9007 of Beta
// by Andorinha (issuer pays), 9006 by Transportes Rápido without gate entry. Lots of June: A101
// entered 29 days before the clock, A102 31 days, A103 of series OP, A104 whose invoice has receipt
// 9010 being entered, A105 received by 9011, A106 of subgroup 7, B107 of an operation that moves
// no stock.
const QString kReceb_Fixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Usuário Teste', 'teste');
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa) VALUES (1, 'Vandrelux Aços Planos Ltda', 'Vandrelux Matriz');
INSERT INTO PG_Pais (ID_Pais, Nome_Pais) VALUES (1, 'Brasil');
INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Nome_Estado) VALUES (1, 31, 'Minas Gerais');
INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio) VALUES (1, 31, 100, 'Contagem'), (1, 31, 101, 'Betim');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, ID_Pais, Codigo_Estado, ID_Municipio) VALUES
  (3001, 1, 'Alfa', 'Metalúrgica Alfa Ltda', 1, 31, 100), (3002, 1, 'Beta', 'Comercial Beta Ltda', 1, 31, 101);
INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante) VALUES (10, 1, 'Representações Sul'), (11, 1, 'Norte Vendas');
INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie, Identificador_Serie) VALUES (1, 1, 'Série Única', '2020-01-01 00:00:00', ' 1 ');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, Data_Emissao_NF_Fat, ID_Representante) VALUES
  (1, 5601, 1, 3001, '2024-02-10 00:00:00', 10), (1, 5602, 1, 3002, '2024-02-15 00:00:00', 11);
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,
  Entrada_Saida_Disponivel, ID_CE_Tipo_Movimento) VALUES
  (1, 201, '201', 'E', 'Devolução de Venda', 'S', 1), (1, 102, '102', 'E', 'Compra para Comercialização', 'S', 1),
  (1, 900, '949', 'E', 'Remessa sem Estoque', 'S', 0), (1, 500, '5101', 'S', 'Venda', 'S', 2);
INSERT INTO CO_Status_Recebimento (ID_Status_Recebimento, Descricao_Status_Recebimento) VALUES (1, 'Em Digitação'), (2, 'Finalizado');
INSERT INTO PG_Transportadora (ID_Transportadora, ID_Empresa, Nome_Razao_Transportadora) VALUES (50, 1, 'Transportes Rápido Ltda'), (51, 1, 'Andorinha Cargas Ltda');
INSERT INTO PG_Caminhao (ID_Caminhao, ID_Transportadora, ID_Empresa, Placa) VALUES (80, 50, 1, 'ABC1234'), (81, 51, 1, 'XYZ9876');
INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Caminhao, ID_Empresa, Data_Chegada) VALUES (70, 80, 1, '2024-03-12 07:30:00'), (71, 81, 1, NULL);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, ID_Status_Recebimento, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
  Data_Emissao_NF_Receb, Data_Entrada_NF_Receb, Data_Chegada_NF_Receb, Valor_Total_NF_Receb, Peso_Total_Receb, ICMS_Valor_Total_Receb,
  IPI_Valor_Total_Receb, Valor_Frete_Receb, Valor_Seguro_Receb, Custo_Frete_NF_Receb, ID_Responsavel_Frete, ID_Transportadora, ID_PT_Entrada_Saida) VALUES
  (9001, 1, 3001, 2, '1', 9101, '2024-03-04 00:00:00', '2024-03-05 10:00:00', '2024-03-05 00:00:00', 1000.00, 500.000, 180.00, 50.00, NULL, NULL, NULL, NULL, NULL, NULL),
  (9002, 1, 3002, 2, '1', 9102, '2024-03-18 00:00:00', '2024-03-20 09:00:00', '2024-03-19 00:00:00', 300.00, 120.500, 54.00, 15.00, NULL, NULL, NULL, NULL, NULL, NULL),
  (9003, 1, 3001, 1, '1', 9103, '2024-03-09 00:00:00', '2024-03-10 09:00:00', '2024-03-10 00:00:00', 80.00, 10.000, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL),
  (9004, 1, 3001, 2, '1', 4401, '2024-03-11 00:00:00', '2024-03-12 08:00:00', '2024-03-11 00:00:00', 1000.00, 2500.000, 0, 0, 80.00, 10.00, 60.00, 2, 50, 70),
  (9005, 1, 3002, 2, '2', 4402, '2024-03-13 00:00:00', '2024-03-14 08:00:00', '2024-03-14 00:00:00', 500.00, 800.000, 0, 0, 40.00, NULL, 25.00, 2, 51, 71),
  (9006, 1, 3002, 2, '2', 4403, '2024-03-15 00:00:00', '2024-03-16 08:00:00', '2024-03-16 00:00:00', 700.00, 100.000, 0, 0, 5.00, 0, 5.00, 2, 50, NULL),
  (9007, 1, 3002, 2, '2', 4404, '2024-03-16 00:00:00', '2024-03-17 08:00:00', '2024-03-17 00:00:00', 100.00, 50.000, 0, 0, 7.00, 0, 3.00, 1, 51, 71),
  (9010, 1, 3001, 1, '1', 7004, '2024-06-10 00:00:00', '2024-06-11 08:00:00', NULL, 10.00, 1, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL),
  (9011, 1, 3001, 2, '1', 7005, '2024-06-12 00:00:00', '2024-06-13 08:00:00', NULL, 10.00, 1, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida, Valor_Total_Recebido, ID_Serie_NF_Saida,
  ID_Nota_Fiscal_Saida, ID_Nota_Fiscal_Item_Saida, Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote) VALUES
  (9001, 1, 1, 201, 600.00, 1, 5601, 1, NULL, NULL), (9001, 2, 1, 201, 350.00, 1, 5601, 2, NULL, NULL),
  (9002, 1, 1, 201, 280.00, 1, 5602, 1, NULL, NULL), (9003, 1, 1, 201, 80.00, 1, 5601, 3, NULL, NULL),
  (9004, 1, 1, 102, 1000.00, NULL, NULL, NULL, NULL, NULL), (9005, 1, 1, 102, 500.00, NULL, NULL, NULL, NULL, NULL),
  (9006, 1, 1, 102, 700.00, NULL, NULL, NULL, NULL, NULL), (9007, 1, 1, 900, 100.00, NULL, NULL, NULL, NULL, NULL),
  (9010, 1, 1, 102, 10.00, NULL, NULL, NULL, 'A', 104), (9011, 1, 1, 102, 10.00, NULL, NULL, NULL, 'A', 105);
INSERT INTO CO_Recebimento_Retorno (ID_Recebimento, ID_Serie, ID_Nota_Fiscal, Valor_Mercadoria_Retorno) VALUES (9004, 1, 5601, 200.00);
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Terceiro, ID_Especie_Titulo, Data_Emissao, Data_Vencimento, FI_Numero_Titulo,
  FI_Parcela_Titulo, ID_Terceiro_Cobranca, Titulo_Valor) VALUES
  (1, 1, 3001, 5, '2024-03-11 00:00:00', '2024-04-25 00:00:00', '00009004', '2', NULL, 500.00),
  (2, 1, 3001, 5, '2024-03-11 00:00:00', '2024-04-11 00:00:00', '00009004', '1', NULL, 500.00),
  (3, 1, 3001, 5, '2024-03-11 00:00:00', '2024-04-01 00:00:00', '00009004', '1', 3002, 10.00),
  (4, 1, 3001, 5, '2024-03-11 00:00:00', '2024-03-20 00:00:00', 'NF-77', '1', NULL, 10.00);
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES (1, 1, 1), (2, 1, 7);
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Descricao_Produto) VALUES (1, 1, 1, 'BOBINA'), (2, 1, 2, 'SUCATA');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Operacao_Entrada, ID_Fornecedor, Serie_NF_Recebimento,
  Nota_Fiscal_Recebimento, Data_Emissao_NF_Recebimento, Data_Entrada_Lote, Quantidade_Lote, ID_Pedido_Compra, ID_Pedido_Compra_Item) VALUES
  (1, 'A', 101, 1, 'BOBINA A101', 102, 3001, '2', 7001, '2024-05-30 00:00:00', '2024-06-01 12:30:00', 12.5, 40, 1),
  (1, 'A', 102, 1, 'BOBINA A102', 102, 3001, '2', 7002, '2024-05-28 00:00:00', '2024-05-30 11:30:00', 3, NULL, NULL),
  (1, 'A', 103, 1, 'BOBINA A103', 102, 3001, 'OP', 7003, '2024-06-05 00:00:00', '2024-06-05 10:00:00', 3, NULL, NULL),
  (1, 'A', 104, 1, 'BOBINA A104', 102, 3001, '1', 7004, '2024-06-10 00:00:00', '2024-06-10 10:00:00', 4.25, NULL, NULL),
  (1, 'A', 105, 1, 'BOBINA A105', 102, 3001, '1', 7005, '2024-06-12 00:00:00', '2024-06-12 10:00:00', 2, NULL, NULL),
  (1, 'A', 106, 2, 'SUCATA A106', 102, 3001, '1', 7006, '2024-06-12 00:00:00', '2024-06-12 10:00:00', 2, NULL, NULL),
  (1, 'B', 107, 1, 'BOBINA B107', 900, 3001, '1', 7007, '2024-06-12 00:00:00', '2024-06-12 10:00:00', 2, NULL, NULL);
)");

// Company 1, supplier Gama (CFOP set "1.101" purchases, "1.124" processing), finalised receipts
// of March: 9021 and 9022 against order item 60/1 expected on 1 March, with lots, 10,5 and 4,25 t;
// 9023 without lot and 9024 without payment condition (order item 60/2); 9025 processing two
// steps of production order 700, the first expected on 8 March, the second without date; 9026
// still being entered.
const QString kPontualidade_Fixture = QStringLiteral(R"(
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES (3003, 1, 'Gama', 'Siderúrgica Gama SA');
INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa) VALUES (1, 1);
INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_Terceiro) VALUES (60, 1, 3003), (61, 1, 3003);
INSERT INTO PR_Ordem_Producao (ID_Ordem_Producao, ID_Empresa) VALUES (700, 1);
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Data_Previsao_Processo) VALUES
  (700, 1, 1, '2024-03-08 00:00:00'), (700, 2, 1, NULL);
INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Empresa, Data_Previsao_Entrega, ID_Ordem_Producao, ID_Ordem_Producao_Processo) VALUES
  (60, 1, 1, '2024-03-01 00:00:00', NULL, NULL), (60, 2, 1, '2024-02-20 00:00:00', NULL, NULL),
  (61, 1, 1, '2024-03-01 00:00:00', 700, 1), (61, 2, 1, '2024-03-01 00:00:00', 700, 2);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, ID_Status_Recebimento, Nota_Fiscal_Receb, Data_Emissao_NF_Receb,
  Data_Chegada_NF_Receb, CFOPS_NF_Receb, ID_Condicao_Pagamento) VALUES
  (9021, 1, 3003, 2, 8101, '2024-03-04 00:00:00', '2024-03-05 00:00:00', '1.101', 1),
  (9022, 1, 3003, 2, 8102, '2024-03-19 00:00:00', '2024-03-20 00:00:00', '1.101', 1),
  (9023, 1, 3003, 2, 8103, '2024-03-20 00:00:00', '2024-03-21 00:00:00', '1.101', 1),
  (9024, 1, 3003, 2, 8104, '2024-03-21 00:00:00', '2024-03-22 00:00:00', '1.101', NULL),
  (9025, 1, 3003, 2, 8105, '2024-03-24 00:00:00', '2024-03-25 00:00:00', '1.124', 1),
  (9026, 1, 3003, 1, 8106, '2024-03-09 00:00:00', '2024-03-10 00:00:00', '1.101', 1);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Pedido_Compra, ID_Pedido_Compra_Item, Quantidade_Recebida,
  Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote) VALUES
  (9021, 1, 1, 60, 1, 10.500, 'A', 201), (9022, 1, 1, 60, 1, 4.250, 'A', 202), (9023, 1, 1, 60, 2, 1.000, NULL, NULL),
  (9024, 1, 1, 60, 2, 2.000, 'A', 204), (9025, 1, 1, 61, 1, 3.000, NULL, NULL), (9025, 2, 1, 61, 2, 2.000, NULL, NULL),
  (9026, 1, 1, 60, 1, 7.000, 'A', 206);
)");

// Companies 1 and 2 of group 1, each a third party of the other (3012 is company 1, 3013 company
// 2). Invoices in status 3: 1/5701 (5.152) of company 1 to the branch, pending; 1/5702 (5.152)
// taken in by the branch's receipt 9031 from company 1's CNPJ; 1/5703 a sale (5.101); 1/5704 in
// status 2; 1/5705 (5.152) whose receipt 9032 is still being entered; 1/5706 (6.152) named as
// outgoing invoice by an item of receipt 9033; 1/5707 (5.557) received from Alfa, its recipient,
// by 9034; 2/5801 (5.152) of the branch to company 1, pending. The user may enter the branch.
const QString kTransferencias_Fixture = QStringLiteral(R"(
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'Grupo Vandrelux');
UPDATE PG_Empresa SET ID_Empresa_Grupo = 1, CNPJ_Empresa = '11111111000111' WHERE ID_Empresa = 1;
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa, ID_Empresa_Grupo, CNPJ_Empresa) VALUES
  (2, 'Vandrelux Aços Planos Ltda - Filial', 'Vandrelux Filial', 1, '22222222000122');
INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (2, 1, 'S');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF) VALUES
  (3012, 1, 'Vandrelux Matriz', 'Vandrelux Aços Planos Ltda', '11111111000111'),
  (3013, 1, 'Vandrelux Filial', 'Vandrelux Aços Planos Ltda - Filial', '22222222000122');
INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie, Identificador_Serie) VALUES (2, 2, 'Série Filial', '2020-01-01 00:00:00', '2');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, CFOPS_NF_Fat, ID_Status_Faturamento, Data_Emissao_NF_Fat, Data_Saida_NF_Fat) VALUES
  (1, 5701, 1, 3013, '5.152', 3, '2024-04-02 00:00:00', '2024-04-03 08:00:00'),
  (1, 5702, 1, 3013, '5.152', 3, '2024-04-05 00:00:00', '2024-04-05 09:00:00'),
  (1, 5703, 1, 3001, '5.101', 3, '2024-04-06 00:00:00', '2024-04-06 09:00:00'),
  (1, 5704, 1, 3013, '5.152', 2, '2024-04-07 00:00:00', '2024-04-07 09:00:00'),
  (1, 5705, 1, 3013, '5.152', 3, '2024-04-08 00:00:00', '2024-04-09 09:00:00'),
  (1, 5706, 1, 3001, '6.152', 3, '2024-04-10 00:00:00', '2024-04-10 09:00:00'),
  (1, 5707, 1, 3001, '5.557', 3, '2024-04-11 00:00:00', '2024-04-11 09:00:00'),
  (2, 5801, 2, 3012, '5.152', 3, '2024-04-04 00:00:00', '2024-04-04 10:00:00');
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, ID_Status_Recebimento, Nota_Fiscal_Receb, Data_Emissao_NF_Receb) VALUES
  (9031, 2, 3012, 2, 5702, '2024-04-05 00:00:00'), (9032, 2, 3012, 1, 5705, '2024-04-08 00:00:00'),
  (9033, 1, 3001, 2, 77, '2024-04-12 00:00:00'), (9034, 1, 3001, 2, 5707, '2024-04-11 00:00:00');
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Serie_NF_Saida, ID_Nota_Fiscal_Saida) VALUES (9033, 1, 1, 1, 5706);
)");

// Material of Alfa (3001) held for processing, received from Gama: receipt 9041 entered on 10 May
// with lot C301 (symbolic invoice 770, 1.000,00 of goods and 50,00 of IPI) and C302 (no symbolic
// invoice, no IPI); 9042 with Beta's lot C303; 9043 with C304 entered in June. The company's own
// third party is 3012 (the transfers' fixture).
const QString kTerceiros_Fixture = QStringLiteral(R"(
UPDATE PG_Empresa SET ID_Terceiro_Empresa_Atual = 3012 WHERE ID_Empresa = 1;
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote, ID_Fornecedor, Numero_Lote_Fornecedor,
  Volume_da_Usina_Mat_Terceiros) VALUES
  (1, 'C', 301, 1, 'BOBINA DE TERCEIRO C301', 3001, 3003, 'US-88121', 'V-12'),
  (1, 'C', 302, 1, 'BOBINA DE TERCEIRO C302', 3001, 3003, 'US-88122', NULL),
  (1, 'C', 303, 1, 'BOBINA DE TERCEIRO C303', 3002, 3003, 'US-88123', NULL),
  (1, 'C', 304, 1, 'BOBINA DE TERCEIRO C304', 3001, 3003, 'US-88124', NULL);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, ID_Status_Recebimento, Nota_Fiscal_Receb, Data_Emissao_NF_Receb,
  Data_Entrada_NF_Receb, CFOPS_NF_Receb) VALUES
  (9041, 1, 3003, 2, 6101, '2024-05-09 00:00:00', '2024-05-10 09:00:00', '1.901'),
  (9042, 1, 3003, 2, 6102, '2024-05-11 00:00:00', '2024-05-12 09:00:00', '1.901'),
  (9043, 1, 3003, 2, 6103, '2024-05-31 00:00:00', '2024-06-01 09:00:00', '1.901');
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, Quantidade_Recebida, Valor_Mercadoria_Receb_Item,
  IPI_Valor_Total_Receb_Item, Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote) VALUES
  (9041, 1, 1, 5.500, 1000.00, 50.00, 'C', 301), (9041, 2, 1, 2.000, 300.00, NULL, 'C', 302),
  (9042, 1, 1, 1.000, 100.00, 0, 'C', 303), (9043, 1, 1, 1.000, 100.00, 0, 'C', 304);
INSERT INTO CO_Recebimento_Item_NF_Simbolica (ID_Recebimento, ID_Recebimento_Item, Nota_Fiscal_Simbolica_Numero, Nota_Fiscal_Numero) VALUES
  (9041, 1, 1, 770);
)");

// Sales of company 1 in the data warehouse, of lots cut from raw-material coils P401 (1,50 mm,
// quality SAE 1008), P402 (2,65 mm, no initial quality) and P403 (1,20 mm): March 6001/1 and /2
// (V501, V502 of P401, group 1, 3,5 and 1,25 t), 6002/1 (V503 of P402, 2 t), 6004/1 (V505 of P403,
// group 3, 9 t); April 6003/1 (V504 of P403, group 2, 4 t). Left out: 6005 cancelled, 6006 a
// shipment, 6007 an entry invoice, 6008 of company 2.
const QString kConsumo_Fixture = QStringLiteral(R"(
INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES (1, 'Aço Carbono'), (2, 'Galvanizado'), (3, 'Inox'), (7, 'Sucata');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES (3, 2, 1), (4, 3, 1);
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Descricao_Produto) VALUES (3, 1, 3, 'CHAPA GALV'), (4, 1, 4, 'CHAPA INOX');
INSERT INTO CQ_Qualidade_Material (ID_Qualidade_Material, ID_Empresa, Descricao_Qualidade_Material) VALUES (50, 1, 'SAE 1008'), (51, 1, 'SAE 1020');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Espessura_Lote, Largura_Lote, ID_Qualid_Material,
  ID_Qualid_Mat_Inicial, Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote) VALUES
  (1, 'P', 401, 1, 'BOBINA P401', 1.5, 1200, 50, 50, NULL, NULL),
  (1, 'P', 402, 1, 'BOBINA P402', 2.65, 1000, 51, NULL, NULL, NULL),
  (1, 'P', 403, 1, 'BOBINA P403', 1.2, 1500, 50, 50, NULL, NULL),
  (1, 'V', 501, 1, 'TIRA V501', 1.5, 300, 50, 50, 'P', 401), (1, 'V', 502, 1, 'TIRA V502', 1.5, 300, 50, 50, 'P', 401),
  (1, 'V', 503, 1, 'TIRA V503', 2.65, 200, 51, NULL, 'P', 402), (1, 'V', 504, 3, 'CHAPA V504', 1.2, 1500, 50, 50, 'P', 403),
  (1, 'V', 505, 4, 'CHAPA V505', 1.2, 1500, 50, 50, 'P', 403);
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, Data_Emissao_NF_Fat) VALUES
  (1, 6001, 1, 3001, '2024-03-05 00:00:00'), (1, 6002, 1, 3001, '2024-03-31 00:00:00'), (1, 6003, 1, 3002, '2024-04-02 00:00:00'),
  (1, 6004, 1, 3002, '2024-03-10 00:00:00'), (1, 6005, 1, 3001, '2024-03-06 00:00:00'), (1, 6006, 1, 3001, '2024-03-07 00:00:00'),
  (1, 6007, 1, 3001, '2024-03-08 00:00:00'), (1, 6008, 2, 3001, '2024-03-08 00:00:00');
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, Serie_Lote_Item_Fat, ID_Lote_Item_Fat) VALUES
  (1, 6001, 1, 1, 'V', 501), (1, 6001, 2, 1, 'V', 502), (1, 6002, 1, 1, 'V', 503), (1, 6003, 1, 1, 'V', 504), (1, 6004, 1, 1, 'V', 505),
  (1, 6005, 1, 1, 'V', 501), (1, 6006, 1, 1, 'V', 502), (1, 6007, 1, 1, 'V', 502), (1, 6008, 1, 1, 'V', 502);
INSERT INTO Vandrelux_DW.DW_Faturamento (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, Data_Emissao_NF_Fat, Nome_Fantasia_Empresa,
  Quantidade_Item_Fat, Descr_Status_Faturamento, Tipo_de_Operacao, Nota_Fiscal_de_Entrada) VALUES
  (1, 6001, 1, '2024-03-05 00:00:00', 'Vandrelux Matriz', 3.5, 'Ativa', 'Venda', 'Não'),
  (1, 6001, 2, '2024-03-05 00:00:00', 'Vandrelux Matriz', 1.25, 'Ativa', 'Venda', 'Não'),
  (1, 6002, 1, '2024-03-31 18:00:00', 'Vandrelux Matriz', 2, 'Ativa', 'Venda de Produção', 'Não'),
  (1, 6003, 1, '2024-04-02 00:00:00', 'Vandrelux Matriz', 4, 'Ativa', 'Venda', 'Não'),
  (1, 6004, 1, '2024-03-10 00:00:00', 'Vandrelux Matriz', 9, 'Ativa', 'Venda', 'Não'),
  (1, 6005, 1, '2024-03-06 00:00:00', 'Vandrelux Matriz', 7, 'Cancelada', 'Venda', 'Não'),
  (1, 6006, 1, '2024-03-07 00:00:00', 'Vandrelux Matriz', 7, 'Ativa', 'Remessa', 'Não'),
  (1, 6007, 1, '2024-03-08 00:00:00', 'Vandrelux Matriz', 7, 'Ativa', 'Venda', 'Sim'),
  (1, 6008, 1, '2024-03-08 00:00:00', 'Vandrelux Filial', 7, 'Ativa', 'Venda', 'Não');
)");

// Loads the rows of all the reports into one server, so each select must also leave out the rows
// meant for the others. The tests share the clock of 30/06/2024 and the handlers for modal
// windows.
class Recebimento_Relatorios : public RegistroTeste {
protected:
    Recebimento_Relatorios() : RegistroTeste(kReceb_Fixture)
    {
        // One menu permission for each of the eight report windows the tests open.
        session.server.grant({"URptDevolucoes_de_Notas_Fiscais_Filtros", "NF_Em_Transito_Entrada", "CO_Entradas_por_Transportadoras",
                              "CO_Relatorio_Entrada_Notas_Fiscais", "CO_Controle_Pontualidade_Fornecedores",
                              "CO_Controle_de_Transferencias_Pendentes", "CO_Materiais_Terceiros_NF_Recebidas", "CO_Consumo_por_Materia_Prima"});
        // The order matters, since later scripts name rows of earlier ones: the third parties'
        // material uses supplier 3003 from the punctuality script and company 3012 from the
        // transfers, and the consumption script adds lots of product 1 from the base fixture.
        session.server.exec(kPontualidade_Fixture);
        session.server.exec(kTransferencias_Fixture);
        session.server.exec(kTerceiros_Fixture);
        session.server.exec(kConsumo_Fixture);
        // The list of invoices in transit counts its days from the server's clock, so without a
        // fixed one the expected lots would change with the day the tests run.
        vx::sql::setClock([] { return kAgora_Receb; });
    }
    // The SQL clock lives outside this object. Left set, it would carry the fixed moment into the
    // tests that run after this one.
    ~Recebimento_Relatorios() override { vx::sql::setClock({}); }

    // Clicks the button and gives back the pages of the preview it opens. Tests that need to look
    // at the preview's own buttons handle it themselves.
    vx::report::PageModel previa(QWidget *janela, const char *botao) { return Previa_do_Clique(modals, janela, botao); }

    // Every page's texts of one item, in order.
    static QStringList textos(const vx::report::PageModel &modelo, const char *item)
    {
        // The result runs through the pages in order, so it also shows on how many of them an item
        // was printed: a grand total that gives a single text appeared once in the whole report.
        QStringList t;
        for (const auto &pagina : modelo.pages())
            t << pagina.texts(QString::fromLatin1(item));
        return t;
    }

    // Holds the same moment as the SQL clock set in the constructor, so both sides agree on the
    // current day.
    FixedClock relogio{kAgora_Receb};
    Modals modals;
};

// An invalid date leaves its field as it was and does not clear it. A second call on the same
// window therefore keeps the earlier bound, and passing {} means "do not touch this side" and not
// "open period".
void periodoReceb(vx::DBDateEdit *inicial, vx::DBDateEdit *final_, const QDate &de, const QDate &ate)
{
    if (de.isValid())
        inicial->setDate(de);
    if (ate.isValid())
        final_->setDate(ate);
}

} // namespace

// Opens the windows by class name through the registry, as the menu would, so a class missing from
// the registration shows up here. The handler just notes that the window appeared and rejects it.
TEST_F(Recebimento_Relatorios, TheMenuItemsOpenTheirWindows)
{
    for (const char *classe : {"TRptDevolucoes_de_Notas_Fiscais_Filtros", "TfrmNF_em_Transito_Entrada",
                               "TfrmCO_Procura_Entradas_por_Transportadora", "TfrmCO_Relatorio_Entrada_Nota_Fiscal",
                               "TfrmCO_Controle_de_Pontualidade_de_Fornecedores", "TfrmCO_Controle_de_Transferencias_Pendentes",
                               "TfrmCO_Materiais_Terceiros_NF_Recebidas", "TfrmCO_Consumo_por_Materia_Prima"}) {
        bool aberta = false;
        // The handler has to be in place before open(), because the window is shown and answered
        // within that call.
        modals.expect(QString::fromLatin1(classe), [&](QWidget &j) {
            aberta = true;
            reject(j);
        });
        vx::WindowRegistry::instance().open(QString::fromLatin1(classe), &session.main());
        modals.verify();
        // Reported per class, so a failure in the loop says which window did not appear.
        EXPECT_TRUE(aberta) << classe;
    }
}

// The first case gives no date on either side and the second a month without returns. Both end in
// a message and no preview.
TEST_F(Recebimento_Relatorios, Devolucoes_SemPeriodoOuSemLinhas_Avisa)
{
    struct Caso {
        QDate de, ate;
        const char *mensagem;
    };
    const Caso casos[] = {
        {{}, {}, "Obrigatório informar um período para a emissão!!!"},
        {QDate(2024, 4, 1), QDate(2024, 4, 30), "Não existem devoluções de notas fiscais no período !!!"},
    };
    for (const Caso &c : casos) {
        auto w = abrir<TRptDevolucoes_de_Notas_Fiscais_Filtros>();
        periodoReceb(w->dteInicial, w->dteFinal, c.de, c.ate);
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w.get(), "btnFiltrar");
        messages.verify();
        // A missing period also puts the cursor in the initial date. An empty result has no field
        // to correct, so the focus is not compared there.
        if (!c.de.isValid()) {
            EXPECT_EQ(QApplication::focusWidget(), w->dteInicial);
        }
    }
}

// The printed figures follow from receipts 9001 and 9002: the totals 1.000,00 + 300,00, the ICMS
// 180,00 + 54,00, the IPI 50,00 + 15,00 and the weights 500,000 + 120,500.
TEST_F(Recebimento_Relatorios, Devolucoes_DoPeriodo_ComAsNotasDeVendaDevolvidas)
{
    auto w = abrir<TRptDevolucoes_de_Notas_Fiscais_Filtros>();
    periodoReceb(w->dteInicial, w->dteFinal, QDate(2024, 3, 1), QDate(2024, 3, 31));
    const vx::report::PageModel modelo = previa(w.get(), "btnFiltrar");

    // The return still being entered and the purchases stay out.
    EXPECT_EQ(coluna(w->RptDevolucoes.cdsDevolucoes, "ID_Recebimento"), QStringList({"9001", "9002"}));
    // The representative is that of the returned sales invoice, reached through the receipt's
    // items: 5601 belongs to representative 10 and 5602 to 11.
    EXPECT_EQ(coluna(w->RptDevolucoes.cdsDevolucoes, "Representante"), QStringList({"Representações Sul", "Norte Vendas"}));
    ASSERT_EQ(modelo.pageCount(), 1);
    const auto &p = modelo.page(0);
    EXPECT_GT(p.size.width(), p.size.height()) << "landscape";
    EXPECT_EQ(p.text("lblEmpresa"), "Vandrelux Aços Planos Ltda");
    EXPECT_EQ(p.text("lblPeriodo"), "Período: 01/03/2024 até 31/03/2024");
    // Invoice numbers of the supplier are padded to eight digits, while the company's own below
    // show the series and six digits.
    EXPECT_EQ(p.texts("qrdbNota_Cliente"), QStringList({"00009101", "00009102"}));
    EXPECT_EQ(p.texts("qrdbFornecedor"), QStringList({"Alfa", "Beta"}));
    // The net value is the sum of the receipt's items and not its total: 600,00 + 350,00 for
    // receipt 9001, whose total is 1.000,00.
    EXPECT_EQ(p.texts("qrdbValor_Liquido"), QStringList({"950,00", "280,00"}));
    // One line per distinct sales invoice of each receipt.
    EXPECT_EQ(p.texts("qrdbNota_Interna"), QStringList({"1-005601", "1-005602"}));
    // Receipt 9001 has two items returning invoice 1/5601. They must give a single line here, or
    // the lists would have three entries.
    EXPECT_EQ(p.texts("qrdbData_Emissao_NF_Fat"), QStringList({"10/02/2024", "15/02/2024"}));
    EXPECT_EQ(p.texts("qrdbNome_Razao_Representante"), QStringList({"Representações Sul", "Norte Vendas"}));
    EXPECT_EQ(p.text("qrsTotal_Nota"), "1.300,00");
    EXPECT_EQ(p.text("qrsTotal_ICMS"), "234,00");
    EXPECT_EQ(p.text("qrsTotal_IPI"), "65,00");
    EXPECT_EQ(p.text("qrsTotal_Peso"), "620,500");
    // 950,00 + 280,00. This total is printed with three decimals, unlike the net value of the
    // lines.
    EXPECT_EQ(p.text("qrsTotal_Liquido"), "1.230,000");
    EXPECT_EQ(p.text("qrsTotal_Notas"), "2");
    EXPECT_EQ(p.text("qrlResponsavel"), "Responsável Impressão: Usuário Teste");
    EXPECT_TRUE(p.text("qrlPagina").contains(QStringLiteral("Página"))) << p.text("qrlPagina").toStdString();
}

// Covers a period open on one side, then the filters by representative and by supplier on one
// window, where each choice has to replace what the previous one left behind.
TEST_F(Recebimento_Relatorios, Devolucoes_PeriodoAbertoRepresentanteEFornecedor)
{
    struct Caso {
        QDate de, ate;
        const char *periodo;
    };
    // With one date missing the heading changes its wording to match, where a closed period prints
    // both dates.
    const Caso casos[] = {
        {QDate(2024, 3, 1), {}, "Extratos a partir de: 01/03/2024"},
        {{}, QDate(2024, 3, 31), "Extratos até: 31/03/2024"},
    };
    for (const Caso &c : casos) {
        auto w = abrir<TRptDevolucoes_de_Notas_Fiscais_Filtros>();
        periodoReceb(w->dteInicial, w->dteFinal, c.de, c.ate);
        EXPECT_EQ(previa(w.get(), "btnFiltrar").page(0).text("lblPeriodo"), QString::fromUtf8(c.periodo));
    }

    JanelaSubstituta representantes(QStringLiteral("TfrmProcura_Representante"));
    JanelaSubstituta terceiros(QStringLiteral("TfrmProcura_Terceiro_Grid"));
    auto w = abrir<TRptDevolucoes_de_Notas_Fiscais_Filtros>();
    periodoReceb(w->dteInicial, w->dteFinal, QDate(2024, 3, 1), QDate(2024, 3, 31));
    // The description comes back with a trailing space, and the field has to show it trimmed.
    modals.expect("TfrmProcura_Representante", [](QWidget &b) {
        b.setProperty("Representante_Selecionado", 11);
        b.setProperty("Descricao_Representante_Selecionado", QStringLiteral("Norte Vendas "));
        accept(b);
    });
    click(w.get(), "btn_Procura_Representante");
    modals.verify();
    EXPECT_EQ(w->edtRepresentante->text(), "Norte Vendas");
    previa(w.get(), "btnFiltrar");
    // Invoice 5602, returned by receipt 9002, is the one of representative 11; 9001 returns an
    // invoice of representative 10.
    EXPECT_EQ(coluna(w->RptDevolucoes.cdsDevolucoes, "ID_Recebimento"), QStringList({"9002"}));

    // Closing the search without a choice clears the representative. If 11 stayed, the supplier
    // filter below would find nothing, because Alfa's return belongs to representative 10.
    modals.expect("TfrmProcura_Representante", [](QWidget &b) { reject(b); });
    click(w.get(), "btn_Procura_Representante");
    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &b) {
        // The search must open on third party type 1. The handler gives back just the identifier,
        // so the name shown afterwards has to be looked up.
        EXPECT_EQ(b.property("ID_Tipo_Terceiro_Padrao").toInt(), 1);
        b.setProperty("ID_Terceiro_Selecionado", 3001);
        accept(b);
    });
    click(w.get(), "btnProcurar_Cliente");
    modals.verify();
    EXPECT_EQ(w->ID_Representante, 0);
    EXPECT_EQ(w->stxtCliente->text(), "Alfa");
    previa(w.get(), "btnFiltrar");
    EXPECT_EQ(coluna(w->RptDevolucoes.cdsDevolucoes, "ID_Recebimento"), QStringList({"9001"}));
}

// Thirty days before the clock is 31/05/2024. Lot A101 entered on 01/06 and is listed; A102
// entered on 30/05 and is not. The remaining lots are recent enough and fall out for other
// reasons, except A104, whose receipt is still being entered.
TEST_F(Recebimento_Relatorios, Transito_LotesDosUltimos30DiasSemRecebimentoAtivo)
{
    auto w = abrir<TfrmNF_em_Transito_Entrada>();
    EXPECT_EQ(coluna(w->cdsCE_Lote, "Numero_de_Lote"), QStringList({"A000101", "A000104"}));
    EXPECT_EQ(coluna(w->cdsCE_Lote, "Status_do_Recebimento"), QStringList({"Não Efetuado", "Em Digitação"}));
    // The number shows the series and six digits, which is also what the sort by title further
    // down has to respect.
    EXPECT_EQ(coluna(w->cdsCE_Lote, "Numero_de_Nota_Fiscal"), QStringList({"2-007001", "1-007004"}));
    // Order 40, item 1 becomes 000040/01. A lot without an order gives an empty text and not a row
    // of zeros.
    EXPECT_EQ(coluna(w->cdsCE_Lote, "Pedido_de_Compra"), QStringList({"000040/01", ""}));
    // This window lists without letting the user add or filter, so those two buttons are hidden
    // while printing stays available.
    EXPECT_FALSE(w->btnIncluir->isVisible());
    EXPECT_FALSE(w->btnFiltrar->isVisible());
    EXPECT_TRUE(w->btnImprimir->isVisible());
    EXPECT_EQ(w->pcPadrao->currentWidget(), w->tbsTabela);

    // The invoice's title sorts by series, then number.
    w->DBGPadrao->onTitleClick(w->cdsCE_Lote.fieldByName(QStringLiteral("Numero_de_Nota_Fiscal")));
    EXPECT_EQ(coluna(w->cdsCE_Lote, "Numero_de_Lote"), QStringList({"A000104", "A000101"}));

    messages.expect(Confirmation, QStringLiteral("Confirma a Impressão das Notas Fiscais em Trâbnsito de Entrada?"), Answer::Yes);
    // Starts as true so that the false checked later can come only from the handler having looked
    // at the button.
    bool pdf = true;
    vx::report::PageModel modelo;
    // The preview is handled here and not through previa() because its buttons are checked too.
    // They have to be read while the window is open.
    modals.expect<vx::report::ReportPreview>("ReportPreview", [&](vx::report::ReportPreview &p) {
        // The pages are copied out before the preview is rejected, since they are compared after
        // it has closed.
        modelo = p.model();
        pdf = p.btnSalvarPDF->isVisible();
        EXPECT_TRUE(p.btnExportarPlanilha->isVisible());
        reject(p);
    });
    click(w.get(), "btnImprimir");
    modals.verify();
    messages.verify();
    EXPECT_FALSE(pdf) << "the spreadsheet export only";
    ASSERT_EQ(modelo.pageCount(), 1);
    const auto &p = modelo.page(0);
    EXPECT_LT(p.size.width(), p.size.height()) << "portrait";
    EXPECT_EQ(p.text("qrlTitulo"), "Notas Fiscais em Trânsito de Entrada");
    // The rows print in the order left by the title click and not in the order in which the select
    // first gave them.
    EXPECT_EQ(p.texts("qrdbNumero_de_Nota_Fiscal"), QStringList({"1-007004", "2-007001"})) << "the window's order";
    EXPECT_EQ(p.texts("qrdbNumero_de_Lote"), QStringList({"A000104", "A000101"}));
    EXPECT_EQ(p.texts("qrdbStatus_do_Recebimento"), QStringList({"Em Digitação", "Não Efetuado"}));
    // Quantities are printed with three decimals: 4.25 becomes 4,250 and 12.5 becomes 12,500.
    EXPECT_EQ(p.texts("qrdbQuantidade_Lote"), QStringList({"4,250", "12,500"}));
    EXPECT_EQ(p.text("qrlResponsavel"), "Responsável Impressão: Usuário Teste");

    // After a No there must be no preview, so no modal window is expected for this click.
    messages.expect(Confirmation, QStringLiteral("Confirma a Impressão das Notas Fiscais em Trâbnsito de Entrada?"), Answer::No);
    click(w.get(), "btnImprimir");
    messages.verify();
}

// Finalising receipt 9010 is the one change from the list above. A104 leaves it, which shows that
// a receipt being entered does not count as received.
TEST_F(Recebimento_Relatorios, Transito_ORecebimentoFinalizadoTiraOLote)
{
    session.server.exec(QStringLiteral("UPDATE CO_Recebimento SET ID_Status_Recebimento = 2 WHERE ID_Recebimento = 9010;"));
    auto w = abrir<TfrmNF_em_Transito_Entrada>();
    EXPECT_EQ(coluna(w->cdsCE_Lote, "Numero_de_Lote"), QStringList({"A000101"}));
}

// Without a criterion the window refuses before looking for rows. With a period that has none, the
// message is a different one.
TEST_F(Recebimento_Relatorios, Transportadora_SemCriterio_Avisa)
{
    auto w = abrir<TfrmCO_Procura_Entradas_por_Transportadora>();
    messages.expect(Information, QStringLiteral("Deve ser informado algum critério de seleção!"));
    click(w.get(), "btnFiltrar");
    messages.verify();
    periodoReceb(w->edtData_Entrada_Inicial, w->edtData_Entrada_Final, QDate(2024, 1, 1), QDate(2024, 1, 31));
    messages.expect(Information, QStringLiteral("Não existem informações a serem impressas com os parâmetros informados"));
    click(w.get(), "btnFiltrar");
    messages.verify();
}

// Of the receipts that carriers brought in March, 9006 has no gate entry and 9007 is paid by the
// issuer. The other two belong to different carriers and fill one page each.
TEST_F(Recebimento_Relatorios, Transportadora_SoODestinatario_CadaTransportadoraNumaPagina)
{
    auto w = abrir<TfrmCO_Procura_Entradas_por_Transportadora>();
    escolher(w->cmbResponsavel_Frete, QStringLiteral("Destinatário"));
    const vx::report::PageModel modelo = previa(w.get(), "btnFiltrar");

    // Every carrier; the receipt without gate entry and the one whose issuer pays stay out.
    EXPECT_EQ(coluna(w->cdsCO_Recebimento, "ID_Recebimento"), QStringList({"9005", "9004"}));
    ASSERT_EQ(modelo.pageCount(), 2);
    EXPECT_LT(modelo.page(0).size.width(), modelo.page(0).size.height()) << "portrait";
    EXPECT_EQ(modelo.page(0).text("qrlTitulo"), "Posição de Entradas por Transportador");
    EXPECT_EQ(modelo.page(0).text("qrlEmpresa"), "Vandrelux Aços Planos Ltda");
    // The pages follow the carriers' names: Andorinha with receipt 9005 comes before Transportes
    // Rápido with 9004, against the order of the receipt numbers.
    EXPECT_EQ(textos(modelo, "qrdbNome_Razao_Transportadora"), QStringList({"Andorinha Cargas Ltda", "Transportes Rápido Ltda"}));
    // The value adds the returned goods: 1.000,00 + 200,00.
    EXPECT_EQ(textos(modelo, "qrdbValor_Total_NF_Receb"), QStringList({"500,00", "1.200,00"}));
    EXPECT_EQ(textos(modelo, "qrdbResponsavel_Frete"), QStringList({"Destinatário", "Destinatário"}));
    // The city is that of the supplier: Beta is in Betim and Alfa in Contagem.
    EXPECT_EQ(textos(modelo, "qrdbNome_Municipio"), QStringList({"Betim", "Contagem"}));
    // Receipt 9005 has no insurance value at all in the fixture and still prints 0,00.
    EXPECT_EQ(textos(modelo, "qrdbValor_Seguro_Receb"), QStringList({"0,00", "10,00"}));
    EXPECT_EQ(textos(modelo, "qrlTotal_Transportadora"), QStringList({"Total Transportadora:", "Total Transportadora:"}));
    // Each carrier has a single receipt here, so its totals repeat the line above them.
    EXPECT_EQ(textos(modelo, "qrsTotal_Transportadora_Valor_Total_NF_Receb"), QStringList({"500,00", "1.200,00"}));
    EXPECT_EQ(textos(modelo, "qrsTotal_Transportadora_Valor_Frete_Receb"), QStringList({"40,00", "80,00"}));
    EXPECT_EQ(textos(modelo, "qrsTotal_Transportadora_Custo_Frete_NF_Receb"), QStringList({"25,00", "60,00"}));
    // One text over two pages: the grand total is printed once, after the last carrier.
    EXPECT_EQ(textos(modelo, "qrlTotal_Geral"), QStringList({"Total Geral:"}));
    // 500,00 + 1.200,00, so the returned goods of receipt 9004 are in the grand total as well.
    EXPECT_EQ(textos(modelo, "qrsTotal_Geral_Valor_Total_NF_Receb"), QStringList({"1.700,00"}));
    EXPECT_EQ(textos(modelo, "qrsTotal_Geral_Valor_Seguro_Receb"), QStringList({"10,00"}));
    EXPECT_EQ(modelo.page(1).text("qrlResponsavel"), "Emitido por: Usuário Teste");
}

// Filters first by carrier and then by city on the same window, clearing the carrier in between.
TEST_F(Recebimento_Relatorios, Transportadora_TransportadoraFornecedorELocalidade)
{
    JanelaSubstituta transportadoras(QStringLiteral("TfrmProcura_Transportadoras"));
    JanelaSubstituta municipios(QStringLiteral("TfrmProcura_Municipio"));
    auto w = abrir<TfrmCO_Procura_Entradas_por_Transportadora>();
    modals.expect("TfrmProcura_Transportadoras", [](QWidget &b) {
        b.setProperty("Transportadora_Selecionada", 51);
        b.setProperty("Razao_Social_Transportadora", QStringLiteral("Andorinha Cargas Ltda"));
        accept(b);
    });
    click(w.get(), "btnTransportadora");
    modals.verify();
    EXPECT_EQ(w->edtTransportadora->text(), "Andorinha Cargas Ltda");
    previa(w.get(), "btnFiltrar");
    // With no freight payer chosen, both of Andorinha's receipts appear, including 9007, which the
    // test for the recipient leaves out.
    EXPECT_EQ(coluna(w->cdsCO_Recebimento, "ID_Recebimento"), QStringList({"9005", "9007"}));
    EXPECT_EQ(coluna(w->cdsCO_Recebimento, "Responsavel_Frete"), QStringList({"Destinatário", "Emitente"}));

    // Accepting the search with carrier 0 clears the filter. If 51 stayed, the city filter would
    // find nothing, because Andorinha's receipts come from Beta in Betim.
    modals.expect("TfrmProcura_Transportadoras", [](QWidget &b) {
        b.setProperty("Transportadora_Selecionada", 0);
        accept(b);
    });
    click(w.get(), "btnTransportadora");
    // A city is identified by country, state and city number together. The handler passes just
    // these keys, so the three names shown afterwards have to be looked up.
    modals.expect("TfrmProcura_Municipio", [](QWidget &b) {
        b.setProperty("ID_Pais", 1);
        b.setProperty("Codigo_Estado", 31);
        b.setProperty("ID_Municipio", 100);
        accept(b);
    });
    click(w.get(), "btnLocalidade");
    modals.verify();
    EXPECT_EQ(w->ID_Transportadora, 0);
    EXPECT_EQ(w->edtMunicipio->text(), "Contagem");
    EXPECT_EQ(w->edtEstado->text(), "Minas Gerais");
    EXPECT_EQ(w->edtPais->text(), "Brasil");
    previa(w.get(), "btnFiltrar");
    // Receipts 9001 and 9003 are also from Alfa in Contagem, but they have no gate entry, which
    // leaves 9004.
    EXPECT_EQ(coluna(w->cdsCO_Recebimento, "ID_Recebimento"), QStringList({"9004"}));
}

// A due date period by itself does not count as a criterion: the window asks for another one and
// puts the cursor in the initial entry date.
TEST_F(Recebimento_Relatorios, EntradaNF_SoVencimentoOuNada_Avisa)
{
    auto w = abrir<TfrmCO_Relatorio_Entrada_Nota_Fiscal>();
    // Operations 201, 102 and 900 are entries. Operation 500 is a sale and must not be offered.
    EXPECT_EQ(w->cdsPG_Entrada_Saida.recordCount(), 3) << "the company's available entry operations";
    periodoReceb(w->edtInicial_Vencimento, w->edtFinal_Vencimento, QDate(2024, 4, 1), QDate(2024, 4, 30));
    messages.expect(Information, QStringLiteral("Favor informar pelo menos 1 criterio de filtragem !!!"));
    click(w.get(), "btnFiltrar");
    messages.verify();
    EXPECT_EQ(QApplication::focusWidget(), w->edtInicial_Entrada);
    // The due dates typed above remain in the window; the entry period added here is enough for
    // the select to run, and it finds nothing in January.
    periodoReceb(w->edtInicial_Entrada, w->edtFinal_Entrada, QDate(2024, 1, 1), QDate(2024, 1, 31));
    messages.expect(Information, QStringLiteral("Não foram encontrados registros para impressão"));
    click(w.get(), "btnFiltrar");
    messages.verify();
    EXPECT_TRUE(w->isVisible()) << "the window stays open with its filters";
}

// Receipt 9004 has four titles near it. The own ones fall due on 25/04 and 11/04, so 11/04 is
// printed. The one due on 01/04 has a collecting third party, and the one due on 20/03 carries
// another number. Receipt 9005 has no title and prints an empty date.
TEST_F(Recebimento_Relatorios, EntradaNF_PrimeiroVencimentoEChegadaDaPortaria)
{
    auto w = abrir<TfrmCO_Relatorio_Entrada_Nota_Fiscal>();
    periodoReceb(w->edtInicial_Entrada, w->edtFinal_Entrada, QDate(2024, 3, 12), QDate(2024, 3, 14));
    const vx::report::PageModel modelo = previa(w.get(), "btnFiltrar");
    // After a successful preview this window closes, whereas after a message it stays open so that
    // the filters can be corrected.
    EXPECT_FALSE(w->isVisible()) << "the window closes after the preview";
    ASSERT_EQ(modelo.pageCount(), 1);
    const auto &p = modelo.page(0);
    EXPECT_GT(p.size.width(), p.size.height()) << "landscape";
    EXPECT_EQ(p.text("qrlEmpresa"), "Vandrelux Matriz");
    // Receipts 9004 and 9005 entered on 12/03 and 14/03, the two ends of the period. The second
    // entered at 08:00, so the final day counts beyond midnight.
    EXPECT_EQ(p.texts("qrdbNumero_do_AR"), QStringList({"9004", "9005"}));
    // The earliest due date of the receipt's own titles (not the collecting third party's).
    EXPECT_EQ(p.texts("qrdbData_Primeiro_Vencimento"), QStringList({"11/04/2024", ""}));
    // The arrival at the gate, else the receipt's own.
    EXPECT_EQ(p.texts("qrdbData_Chegada_NF_Receb"), QStringList({"12/03/2024", "14/03/2024"}));
    // The arrival compared above comes from gate entry 70 for the first receipt. Gate entry 71 has
    // no arrival time, so the second shows the date of the receipt itself.
    EXPECT_EQ(p.texts("qrdbFornecedor"), QStringList({"Metalúrgica Alfa Ltda", "Comercial Beta Ltda"}));
    EXPECT_EQ(p.texts("qrdbTipo_Operacao_Entrada"), QStringList({"Compra para Comercialização", "Compra para Comercialização"}));
    EXPECT_EQ(p.text("qrlTotais"), "Totais : ");
    EXPECT_EQ(p.text("qrsTotal_Peso_Total_Receb"), "3.300,000");
    // 1.000,00 + 500,00. The 200,00 of returned goods that the carrier report adds to receipt 9004
    // are not part of this total.
    EXPECT_EQ(p.text("qrsTotal_Valor_Total_NF_Receb"), "1.500,00");
    EXPECT_EQ(p.text("qrlResponsavel"), "Responsável Impressão: Usuário Teste");
}

// Combines four filters on one window, then uses the entry type alone on a second one.
TEST_F(Recebimento_Relatorios, EntradaNF_VencimentoFornecedorETipo)
{
    JanelaSubstituta terceiros(QStringLiteral("TfrmProcura_Terceiro_Grid"));
    auto w = abrir<TfrmCO_Relatorio_Entrada_Nota_Fiscal>();
    periodoReceb(w->edtInicial_Emissao, w->edtFinal_Emissao, QDate(2024, 3, 1), QDate(2024, 3, 31));
    periodoReceb(w->edtInicial_Vencimento, w->edtFinal_Vencimento, QDate(2024, 4, 1), QDate(2024, 4, 30));
    // The supplier search must open on third party type 2 and without forcing a filter by CNPJ.
    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &b) {
        EXPECT_EQ(b.property("ID_Tipo_Terceiro_Padrao").toInt(), 2);
        EXPECT_FALSE(b.property("Obrigatorio_Filtro_Por_CNPJ").toBool());
        b.setProperty("ID_Terceiro_Selecionado", 3001);
        b.setProperty("Razao_Social_Terceiro_Selecionado", QStringLiteral("Metalúrgica Alfa Ltda"));
        accept(b);
    });
    click(w.get(), "btnFornecedor");
    modals.verify();
    w->dblkpTipo_Entrada->setKeyValue(vx::Value(qint64(102)));
    previa(w.get(), "btnFiltrar");
    // Alfa's returns were also issued in March, but with operation 201. Receipt 9004 has operation
    // 102 and its first title due on 11/04, inside the due date period.
    EXPECT_EQ(coluna(w->cdsCO_Recebimento, "Numero_do_AR"), QStringList({"9004"}));

    // A new window is needed because the first one closes after its preview. The entry type is a
    // sufficient criterion by itself.
    auto v = abrir<TfrmCO_Relatorio_Entrada_Nota_Fiscal>();
    v->dblkpTipo_Entrada->setKeyValue(vx::Value(qint64(201)));
    previa(v.get(), "btnFiltrar");
    // Receipt 9003 has operation 201 as well, but it is still being entered and stays out.
    EXPECT_EQ(coluna(v->cdsCO_Recebimento, "Numero_do_AR"), QStringList({"9001", "9002"}));
}

// A missing initial date has its own message, while a missing final date is answered like a final
// date before the initial one. April is a valid period without receipts.
TEST_F(Recebimento_Relatorios, Pontualidade_DatasFaltandoOuSemLinhas_Avisa)
{
    struct Caso {
        QDate de, ate;
        const char *mensagem;
    };
    const Caso casos[] = {
        {{}, QDate(2024, 3, 31), "Você deve informar as Datas de Chegada (Inicial e Final)!!!"},
        {QDate(2024, 3, 1), {}, "A Data Final não pode ser menor do que a Data Inicial!!!"},
        {QDate(2024, 3, 2), QDate(2024, 3, 1), "A Data Final não pode ser menor do que a Data Inicial!!!"},
        {QDate(2024, 4, 1), QDate(2024, 4, 30), "Não existem registros a serem impressos com os parâmetros informados"},
    };
    for (const Caso &c : casos) {
        // Each case takes a new window, because periodoReceb() does not clear a date left by the
        // previous case.
        auto w = abrir<TfrmCO_Controle_de_Pontualidade_de_Fornecedores>();
        periodoReceb(w->edtData_de_Chegada_Inicial, w->edtData_de_Chegada_Final, c.de, c.ate);
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w.get(), "btnImprimir");
        messages.verify();
        EXPECT_TRUE(w->isVisible()) << c.mensagem;
    }
}

// Receipts 9021 and 9022 share the expected month and the arrival month, so the monthly view adds
// them: 10,500 + 4,250 = 14,750. The daily view splits them by their arrivals on 05/03 and 20/03.
TEST_F(Recebimento_Relatorios, Pontualidade_Compra_PorMesSomaEPorDiaSepara)
{
    auto w = abrir<TfrmCO_Controle_de_Pontualidade_de_Fornecedores>();
    periodoReceb(w->edtData_de_Chegada_Inicial, w->edtData_de_Chegada_Final, QDate(2024, 3, 1), QDate(2024, 3, 31));
    const vx::report::PageModel modelo = previa(w.get(), "btnImprimir");
    // Without lot, without payment condition and still being entered stay out.
    ASSERT_EQ(modelo.pageCount(), 1);
    const auto &p = modelo.page(0);
    EXPECT_GT(p.size.width(), p.size.height()) << "landscape";
    EXPECT_EQ(p.text("qrlTitulo"), "Controle de Pontualidade de Fornecedores: Compra");
    EXPECT_EQ(p.text("qrlEmpresa"), "Vandrelux Matriz");
    EXPECT_EQ(p.text("qrlPeriodo"), "Período: 01/03/2024 até 31/03/2024");
    EXPECT_EQ(p.texts("qrdbFornecedor"), QStringList({"Gama"}));
    EXPECT_EQ(p.texts("qrdbCFOPS_NF_Receb"), QStringList({"1.101"}));
    // By month, the expected and the arrival dates are reduced to year and month, and these are
    // what the quantities are grouped by.
    EXPECT_EQ(p.texts("qrdbPrevisao"), QStringList({"2024-03"}));
    EXPECT_EQ(p.texts("qrdbChegada"), QStringList({"2024-03"}));
    EXPECT_EQ(p.texts("qrdbQtde_Total_Recebida"), QStringList({"14,750"}));
    EXPECT_EQ(p.texts("qrdbUnidade"), QStringList({"TON"}));
    EXPECT_EQ(p.text("qrlResponsavel"), "Responsável Impressão: Usuário Teste");

    // The window stays open after the preview, so the same period is printed again with just the
    // daily view switched on.
    w->cbAnalise_Diaria->setChecked(true);
    const vx::report::PageModel diario = previa(w.get(), "btnImprimir");
    EXPECT_EQ(diario.page(0).texts("qrdbPrevisao"), QStringList({"2024-03-01", "2024-03-01"}));
    EXPECT_EQ(diario.page(0).texts("qrdbChegada"), QStringList({"2024-03-05", "2024-03-20"}));
    EXPECT_EQ(diario.page(0).texts("qrdbQtde_Total_Recebida"), QStringList({"10,500", "4,250"}));
}

// Both items of receipt 9025 arrived on 25/03. The first takes its expected date, 08/03, from step
// 1 of production order 700; step 2 has no date, so the arrival stands in for it. The date 01/03
// of the order items is not used.
TEST_F(Recebimento_Relatorios, Pontualidade_Beneficiamento_SemPrevisaoMostraAChegada)
{
    auto w = abrir<TfrmCO_Controle_de_Pontualidade_de_Fornecedores>();
    escolher(w->cbTipo_de_Operacao, QStringLiteral("Beneficiamento"));
    w->cbAnalise_Diaria->setChecked(true);
    // The final date is the very day of the arrival, so the period must include it.
    periodoReceb(w->edtData_de_Chegada_Inicial, w->edtData_de_Chegada_Final, QDate(2024, 3, 1), QDate(2024, 3, 25));
    const vx::report::PageModel modelo = previa(w.get(), "btnImprimir");
    const auto &p = modelo.page(0);
    EXPECT_EQ(p.text("qrlTitulo"), "Controle de Pontualidade de Fornecedores: Beneficiamento");
    EXPECT_EQ(p.texts("qrdbCFOPS_NF_Receb"), QStringList({"1.124", "1.124"}));
    EXPECT_EQ(p.texts("qrdbPrevisao"), QStringList({"2024-03-08", "2024-03-25"}));
    EXPECT_EQ(p.texts("qrdbChegada"), QStringList({"2024-03-25", "2024-03-25"}));
    // The processing items have no lot and are listed all the same, whereas purchases without a
    // lot are left out.
    EXPECT_EQ(p.texts("qrdbQtde_Total_Recebida"), QStringList({"3,000", "2,000"}));
}

// An invoice counts as taken when a finalised receipt either matches it by number and issuer, like
// 9031 for 5702, or names it in an item, like 9033 for 5706. Receipt 9032 is still being entered,
// so 5705 remains pending.
TEST_F(Recebimento_Relatorios, Transferencias_SoAsQueNenhumRecebimentoAtivoTomou)
{
    auto w = abrir<TfrmCO_Controle_de_Transferencias_Pendentes>();
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(coluna(w->cdsTransferencias_Pendentes, "Nota_Fiscal"), QStringList({"5701", "5705"}));
    EXPECT_EQ(coluna(w->cdsTransferencias_Pendentes, "Origem"), QStringList({"Vandrelux Matriz", "Vandrelux Matriz"}));
    EXPECT_EQ(coluna(w->cdsTransferencias_Pendentes, "Destino"), QStringList({"Vandrelux Filial", "Vandrelux Filial"}));
    // The field name carries an accent, and it has to be written exactly as the select gives it.
    EXPECT_EQ(w->cdsTransferencias_Pendentes.fieldByName(QStringLiteral("Data_da_Saída"))->asDateTime(), QDateTime(QDate(2024, 4, 3), QTime(8, 0)));

    // The receipt being entered is finalised: the invoice leaves the list on the next click.
    session.server.exec(QStringLiteral("UPDATE CO_Recebimento SET ID_Status_Recebimento = 2 WHERE ID_Recebimento = 9032;"));
    // Invoice 5701 left on 03/04 at 08:00. It is found with 03/04 on both sides, so the final date
    // covers the whole day.
    periodoReceb(w->edtSaida_Inicial, w->edtSaida_Final, QDate(2024, 4, 3), QDate(2024, 4, 3));
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(coluna(w->cdsTransferencias_Pendentes, "Nota_Fiscal"), QStringList({"5701"}));
    // Invoice 5701 was issued on 02/04, a day before this bound. The exit period typed above still
    // applies, and the two filters work together.
    periodoReceb(w->edtEmissao_Inicial, w->edtEmissao_Final, QDate(2024, 4, 3), {});
    click(w.get(), "btnFiltrar");
    EXPECT_TRUE(w->cdsTransferencias_Pendentes.isEmpty());
}

// With the branches included, the branch's own invoice 5801 joins the list. It stands between the
// other two because its dates lie between theirs.
TEST_F(Recebimento_Relatorios, Transferencias_TodasAsFiliais_ANotaAbreComASuaEmpresa)
{
    JanelaSubstituta nota(QStringLiteral("TfrmFA_Nota_Fiscal"));
    auto w = abrir<TfrmCO_Controle_de_Transferencias_Pendentes>();
    w->cbTodas_as_Filiais->setChecked(true);
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(coluna(w->cdsTransferencias_Pendentes, "Nota_Fiscal"), QStringList({"5701", "5801", "5705"}));
    EXPECT_EQ(coluna(w->cdsTransferencias_Pendentes, "Origem"), QStringList({"Vandrelux Matriz", "Vandrelux Filial", "Vandrelux Matriz"}));

    // The double click opens the current row, so the dataset is first moved to the branch's
    // invoice. Another row would belong to the current company and could not show the difference.
    w->cdsTransferencias_Pendentes.locate(QStringLiteral("Nota_Fiscal"), vx::Value(qint64(5801)));
    modals.expect("TfrmFA_Nota_Fiscal", [](QWidget &j) {
        EXPECT_EQ(j.property("ID_Empresa").toInt(), 2) << "the branch that issued it, not the current company";
        EXPECT_EQ(j.property("ID_Serie").toInt(), 2);
        EXPECT_EQ(j.property("ID_Nota_Fiscal").toInt(), 5801);
        reject(j);
    });
    // The slot is called directly, which spares the test from finding the row on the screen.
    w->dbgControle_de_Transferencias_PendentesDblClick();
    modals.verify();
}

// Without a group there are no other branches to reach, so the option has no effect: 5801 stays
// out and the company's own invoices are still listed.
TEST_F(Recebimento_Relatorios, Transferencias_TodasAsFiliaisSemGrupo_ListaAsDaEmpresa)
{
    session.server.exec(QStringLiteral("UPDATE PG_Empresa SET ID_Empresa_Grupo = NULL;"));
    auto w = abrir<TfrmCO_Controle_de_Transferencias_Pendentes>();
    w->cbTodas_as_Filiais->setChecked(true);
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(coluna(w->cdsTransferencias_Pendentes, "Nota_Fiscal"), QStringList({"5701", "5705"}));
}

// Goes through the refusals in the order the window checks them: the owner, the two dates, the
// confirmation, and last the empty result.
TEST_F(Recebimento_Relatorios, Terceiros_SemProprietarioSemDatasOuSemLinhas_Avisa)
{
    JanelaSubstituta terceiros(QStringLiteral("TfrmProcura_Terceiro_Grid"));
    auto w = abrir<TfrmCO_Materiais_Terceiros_NF_Recebidas>();
    periodoReceb(w->edtData_Inicial, w->edtData_Final, QDate(2024, 5, 1), QDate(2024, 5, 31));
    messages.expect(Information, QStringLiteral("Obrigatório selecionar o Cliente"));
    click(w.get(), "btnImprimir");
    messages.verify();

    // The name is given with a trailing space and has to appear trimmed. The type and CNPJ
    // settings are the ones the window must pass to the search.
    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &b) {
        EXPECT_EQ(b.property("ID_Tipo_Terceiro_Padrao").toInt(), 2);
        EXPECT_FALSE(b.property("Obrigatorio_Filtro_Por_CNPJ").toBool());
        b.setProperty("ID_Terceiro_Selecionado", 3002);
        b.setProperty("Razao_Social_Terceiro_Selecionado", QStringLiteral("Comercial Beta Ltda "));
        accept(b);
    });
    click(w.get(), "btnBuscar_Proprietario_Lote");
    modals.verify();
    EXPECT_EQ(w->ID_Proprietario_do_Lote, 3002);
    EXPECT_EQ(w->edtProprietario_Lote->text(), "Comercial Beta Ltda");

    // A second window starts without dates, which a call of periodoReceb() on the first one could
    // not bring back. The owner is set directly, so the missing final date is what stops it.
    auto v = abrir<TfrmCO_Materiais_Terceiros_NF_Recebidas>();
    v->ID_Proprietario_do_Lote = 3002;
    periodoReceb(v->edtData_Inicial, v->edtData_Final, QDate(2024, 5, 1), {});
    messages.expect(Information, QStringLiteral("Obrigatório informar a Data Inicial e Data Final"));
    click(v.get(), "btnImprimir");
    messages.verify();

    // Beta's lot came in May: in June there is nothing; a No stops before the select.
    periodoReceb(w->edtData_Inicial, w->edtData_Final, QDate(2024, 6, 1), QDate(2024, 6, 30));
    messages.expect(Confirmation, QStringLiteral("Confirma o processamento?"), Answer::Yes);
    messages.expect(Information, QStringLiteral("Não há recebimentos para o Terceiro neste período!!!"));
    click(w.get(), "btnImprimir");
    messages.verify();
    // The same click as above with a No: the message about the empty period must not come, because
    // the select is not run.
    messages.expect(Confirmation, QStringLiteral("Confirma o processamento?"), Answer::No);
    click(w.get(), "btnImprimir");
    messages.verify();
}

// Lists lots C301 and C302 of receipt 9041. C303 arrived in May too but belongs to Beta, and C304
// belongs to Alfa but entered in June.
TEST_F(Recebimento_Relatorios, Terceiros_OsLotesDoProprietarioRecebidosNoPeriodo)
{
    auto w = abrir<TfrmCO_Materiais_Terceiros_NF_Recebidas>();
    // The search is skipped here, so the identifier used by the select and the name printed in the
    // heading are both set by hand.
    w->ID_Proprietario_do_Lote = 3001;
    w->edtProprietario_Lote->setText(QStringLiteral("Metalúrgica Alfa Ltda"));
    // Receipt 9043 was issued on 31/05 and entered on 01/06, and its lot stays out: the rows are
    // matched by the entry date.
    periodoReceb(w->edtData_Inicial, w->edtData_Final, QDate(2024, 5, 1), QDate(2024, 5, 31));
    messages.expect(Confirmation, QStringLiteral("Confirma o processamento?"), Answer::Yes);
    const vx::report::PageModel modelo = previa(w.get(), "btnImprimir");
    messages.verify();
    ASSERT_EQ(modelo.pageCount(), 1);
    const auto &p = modelo.page(0);
    EXPECT_GT(p.size.width(), p.size.height()) << "landscape";
    EXPECT_EQ(p.text("qrlTitulo"), "Materiais de Terceiros - Notas Fiscais Recebidas (Materiais Detalhados)");
    EXPECT_EQ(p.text("qrlEmpresa"), "Vandrelux Matriz");
    EXPECT_EQ(p.text("qrlProprietario_Lote"), "Metalúrgica Alfa Ltda");
    EXPECT_EQ(p.text("qrlPeriodo_Emissao"), "Emissão das Notas Fiscais: 01/05/2024 até 31/05/2024");
    // Beta's lot and the lot entered in June stay out.
    EXPECT_EQ(p.texts("qrdbNumero_Lote"), QStringList({"C000301", "C000302"}));
    // A lot without a symbolic invoice keeps its line and prints an empty number.
    EXPECT_EQ(p.texts("qrdbNota_Fiscal_Simbolica_Numero"), QStringList({"770", ""}));
    // The value adds the IPI to the goods: 1.000,00 + 50,00 for C301. C302 has no IPI value, which
    // must count as zero and not empty the sum, so it prints 300,00.
    EXPECT_EQ(p.texts("qrdbValor_Mercadoria"), QStringList({"1.050,00", "300,00"}));
    EXPECT_EQ(p.texts("qrdbQuantidade_Recebida"), QStringList({"5,500", "2,000"}));
    EXPECT_EQ(p.texts("qrdbFornecedor"), QStringList({"Siderúrgica Gama SA", "Siderúrgica Gama SA"}));
    EXPECT_EQ(p.texts("qrdbNumero_Lote_Fornecedor"), QStringList({"US-88121", "US-88122"}));
    EXPECT_EQ(p.texts("qrdbVolume_da_Usina_Mat_Terceiros"), QStringList({"V-12", ""}));
    EXPECT_EQ(p.texts("qrdbData_Entrada"), QStringList({"10/05/2024", "10/05/2024"}));
    EXPECT_EQ(p.texts("qrdbCFOP"), QStringList({"1.901", "1.901"}));
    EXPECT_EQ(p.texts("qrdbID_Recebimento"), QStringList({"9041", "9041"}));
    EXPECT_TRUE(p.texts("qrsTotal_Valor_Mercadoria").isEmpty()) << "no totals";
    EXPECT_EQ(p.text("qrlResponsavel"), "Responsável Impressão: Usuário Teste");
}

// Follows the print button along with the messages: it stays off after a refused filter, goes on
// after a filter that ran, and goes off again when a filter field changes.
TEST_F(Recebimento_Relatorios, Consumo_SemDataInicialOuFinalAntes_Avisa)
{
    auto w = abrir<TfrmCO_Consumo_por_Materia_Prima>();
    messages.expect(Information, QStringLiteral("É Obrigatório Informar a Data Inicial!!!"));
    click(w.get(), "btnFiltrar");
    messages.verify();
    periodoReceb(w->edtData_Inicial, w->edtData_Final, QDate(2024, 3, 10), QDate(2024, 3, 9));
    messages.expect(Information, QStringLiteral("A Data Final deve ser Maior que a Inicial!!!"));
    click(w.get(), "btnFiltrar");
    messages.verify();
    // The refusals above ran no select, so there are no rows to print yet.
    EXPECT_FALSE(w->btnImprimir->isEnabled());
    // Equal dates are a one-day period.
    periodoReceb(w->edtData_Inicial, w->edtData_Final, QDate(2024, 3, 10), QDate(2024, 3, 10));
    click(w.get(), "btnFiltrar");
    // On 10/03 there is one valid sale, item 6004/1, cut from coil P403.
    EXPECT_EQ(coluna(w->cdsConsumo_por_Materia_Prima, "Descricao_Primeiro_Lote_Pai"), QStringList({"BOBINA P403"}));
    EXPECT_TRUE(w->btnImprimir->isEnabled());
    // Any change waits for the next filter before printing.
    w->edtEspessura_Inicial->setText(QStringLiteral("1,5"));
    EXPECT_FALSE(w->btnImprimir->isEnabled());
}

// Sales are added up by month and by the raw-material coil that the sold lot was first cut from.
// P403 appears twice because its lots were sold in March and in April.
TEST_F(Recebimento_Relatorios, Consumo_VendasAtivasPorMesELotePai)
{
    auto w = abrir<TfrmCO_Consumo_por_Materia_Prima>();
    // The final date is left empty, which is accepted and lets the April sale in.
    periodoReceb(w->edtData_Inicial, w->edtData_Final, QDate(2024, 3, 1), {});
    click(w.get(), "btnFiltrar");
    // Cancelled, shipment, entry and other company rows stay out; the coil without initial
    // quality still counts.
    EXPECT_EQ(coluna(w->cdsConsumo_por_Materia_Prima, "Ano_Mes"), QStringList({"2024-03", "2024-03", "2024-03", "2024-04"}));
    EXPECT_EQ(coluna(w->cdsConsumo_por_Materia_Prima, "Descricao_Primeiro_Lote_Pai"),
              QStringList({"BOBINA P401", "BOBINA P402", "BOBINA P403", "BOBINA P403"}));
    // P402 has no initial quality. It has to come with an empty text, since dropping the row would
    // lose the 2 tonnes sold from it.
    EXPECT_EQ(coluna(w->cdsConsumo_por_Materia_Prima, "Qualidade_Original"), QStringList({"SAE 1008", "", "SAE 1008", "SAE 1008"}));
    // The 4,75 of P401 is 3,5 + 1,25, from the two strips of invoice 6001. The dataset gives the
    // plain number, and the three decimals appear just in the printed report.
    EXPECT_EQ(coluna(w->cdsConsumo_por_Materia_Prima, "Total_Vendido"), QStringList({"4,75", "2", "9", "4"}));
    // The final day counts up to its last second.
    periodoReceb(w->edtData_Inicial, w->edtData_Final, QDate(2024, 3, 31), QDate(2024, 3, 31));
    click(w.get(), "btnFiltrar");
    // Invoice 6002 is recorded at 18:00 on 31/03. A final bound at midnight of that day would miss
    // it.
    EXPECT_EQ(coluna(w->cdsConsumo_por_Materia_Prima, "Descricao_Primeiro_Lote_Pai"), QStringList({"BOBINA P402"}));
}

// The user types the thickness with a comma, but the SQL needs a point; a comma there would split
// the number in two. The first half checks the text of the select, the second the rows found
// through the window.
TEST_F(Recebimento_Relatorios, Consumo_EspessuraComPontoDecimalEQualidade)
{
    JanelaSubstituta arvore(QStringLiteral("TfrmArvore_de_Qualidades"));
    // Calling Sentenca() with a filled filter checks the SQL without a window. The final date is
    // left unset, as the window does when its field is empty.
    TFiltro_Consumo f;
    f.ID_Empresa = 1;
    f.Inicial = QDate(2024, 3, 1);
    f.Espessura_Inicial = 1.5;
    f.Espessura_Final = 2;
    const QString sql = TfrmCO_Consumo_por_Materia_Prima::Sentenca(f);
    EXPECT_TRUE(sql.contains(QStringLiteral("F.Espessura_Lote >= 1.5"))) << sql.toStdString();
    EXPECT_TRUE(sql.contains(QStringLiteral("F.Espessura_Lote <= 2"))) << sql.toStdString();

    auto w = abrir<TfrmCO_Consumo_por_Materia_Prima>();
    periodoReceb(w->edtData_Inicial, w->edtData_Final, QDate(2024, 3, 1), {});
    w->edtEspessura_Inicial->setText(QStringLiteral("1,5"));
    w->edtEspessura_Final->setText(QStringLiteral("2"));
    click(w.get(), "btnFiltrar");
    // Between 1,5 and 2 there is just P401, exactly on the lower bound. P402 has 2,65 and P403 has
    // 1,20.
    EXPECT_EQ(coluna(w->cdsConsumo_por_Materia_Prima, "Descricao_Primeiro_Lote_Pai"), QStringList({"BOBINA P401"}));

    // The thickness has to go first: P402, the coil looked for next, is thicker than the upper
    // bound of 2.
    w->edtEspessura_Inicial->clear();
    w->edtEspessura_Final->clear();
    w->dblkpGrupo_Produto->setKeyValue(vx::Value(qint64(1)));
    // The tree of qualities must open on the chosen product group and allow a group or subgroup to
    // be picked as well. The answer has one identifier for each level, and the two left at 0 say
    // that a single quality was picked.
    modals.expect("TfrmArvore_de_Qualidades", [](QWidget &j) {
        EXPECT_EQ(j.property("ID_Grupo_Produto").toInt(), 1);
        EXPECT_FALSE(j.property("Nao_Permitir_Selecao_de_Grupo").toBool());
        EXPECT_TRUE(j.property("Permitir_Selecao_de_SubGrupo").toBool());
        j.setProperty("ID_Qualidade_Material_Grupo", 0);
        j.setProperty("ID_Qualidade_Material_SubGrupo", 0);
        j.setProperty("ID_Qualidade_Material", 51);
        j.setProperty("Descricao_Grupo_SubGrupo_ou_Qualidade", QStringLiteral("SAE 1020"));
        accept(j);
    });
    click(w.get(), "btnBuscarQualidade");
    modals.verify();
    EXPECT_EQ(w->ID_Qualidade_Selecionada, 51);
    click(w.get(), "btnFiltrar");
    // P402 and the strip cut from it have quality 51. The other coils and the lots cut from them
    // have 50.
    EXPECT_EQ(coluna(w->cdsConsumo_por_Materia_Prima, "Descricao_Primeiro_Lote_Pai"), QStringList({"BOBINA P402"}));
    // Another group clears the quality.
    w->dblkpGrupo_Produto->setKeyValue(vx::Value(qint64(2)));
    EXPECT_EQ(w->ID_Qualidade_Selecionada, 0);
}

// A user without rows in the restriction table sees the groups freely, and one with rows sees just
// those. The row for group 3 belongs to company 2 and must not open that group in company 1.
TEST_F(Recebimento_Relatorios, Consumo_UsuarioRestrito_SoOsSeusGrupos)
{
    {
        // This window is opened and closed before the restriction is inserted, so it shows the
        // free list for comparison.
        auto livre = abrir<TfrmCO_Consumo_por_Materia_Prima>();
        // Group 7 exists in the fixture but is not offered, even to a user without restrictions.
        EXPECT_EQ(coluna(livre->cdsCE_Grupo_Produto, "ID_Grupo_Produto"), QStringList({"1", "2", "3"}));
    }
    session.server.exec(QStringLiteral("INSERT INTO CA_Entidade_Empresa_Grupo_Produto (ID_Empresa, ID_Entidade, ID_Grupo_Produto) VALUES "
                                       "(1, 1, 1), (1, 1, 2), (2, 1, 3);"));
    auto w = abrir<TfrmCO_Consumo_por_Materia_Prima>();
    EXPECT_EQ(coluna(w->cdsCE_Grupo_Produto, "ID_Grupo_Produto"), QStringList({"1", "2"}));
    // The lots sold from P403 are of group 3 in March and group 2 in April, while the coil itself
    // is of group 1. The April row stays and the March one goes, so the restriction looks at the
    // product sold and not at the coil.
    periodoReceb(w->edtData_Inicial, w->edtData_Final, QDate(2024, 3, 1), {});
    click(w.get(), "btnFiltrar");
    // The group 3 sale of P403 in March stays out.
    EXPECT_EQ(coluna(w->cdsConsumo_por_Materia_Prima, "Ano_Mes"), QStringList({"2024-03", "2024-03", "2024-04"}));
    EXPECT_EQ(coluna(w->cdsConsumo_por_Materia_Prima, "Descricao_Primeiro_Lote_Pai"), QStringList({"BOBINA P401", "BOBINA P402", "BOBINA P403"}));
}

// Filtering is free, but printing needs behaviour 156. The button is enabled in both cases; the
// permission is checked on the click.
TEST_F(Recebimento_Relatorios, Consumo_ImprimirPedeOComportamento)
{
    auto w = abrir<TfrmCO_Consumo_por_Materia_Prima>();
    periodoReceb(w->edtData_Inicial, w->edtData_Final, QDate(2024, 3, 1), QDate(2024, 3, 31));
    click(w.get(), "btnFiltrar");
    ASSERT_TRUE(w->btnImprimir->isEnabled());
    messages.expect(Information, QStringLiteral("Você Não tem Acesso à esta Funcionalidade!!!"));
    click(w.get(), "btnImprimir");
    messages.verify();

    // Granted while the window is already open, and the next click accepts it, so the permission
    // is not remembered from when the window was created.
    session.server.exec(Comportamentos_Usuario({156}));
    const vx::report::PageModel modelo = previa(w.get(), "btnImprimir");
    ASSERT_EQ(modelo.pageCount(), 1);
    const auto &p = modelo.page(0);
    EXPECT_GT(p.size.width(), p.size.height()) << "landscape";
    EXPECT_EQ(p.text("qrlTitulo"), "Relatório de Consumo por Matéria Prima");
    EXPECT_EQ(p.text("qrlEmpresa"), "Vandrelux Matriz");
    EXPECT_EQ(p.texts("qrdbDescricao_Primeiro_Lote_Pai"), QStringList({"BOBINA P401", "BOBINA P402", "BOBINA P403"}));
    // The print uses two decimals for the thickness and three for the quantity, whatever the
    // dataset shows: 1.2 prints as 1,20 and 2 as 2,000.
    EXPECT_EQ(p.texts("qrdbEspessura_Lote"), QStringList({"1,50", "2,65", "1,20"}));
    EXPECT_EQ(p.texts("qrdbQualidade_Original"), QStringList({"SAE 1008", "", "SAE 1008"}));
    EXPECT_EQ(p.texts("qrdbTotal_Vendido"), QStringList({"4,750", "2,000", "9,000"}));
    EXPECT_EQ(p.text("qrlResponsavel"), "Responsável Impressão: Usuário Teste");
}

// The selects as the windows build them, run by the server on each database.
TEST(Recebimento_Relatorios_Selects, AsMesmasLinhasNosDoisBancos)
{
    // The two zeros at the end leave the representative and the supplier open, so both returns of
    // March are expected.
    const QString devolucoes = TRptDevolucoes_de_Notas_Fiscais_Filtros::Sentenca(1, {201, 0}, QDate(2024, 3, 1), QDate(2024, 3, 31), 0, 0);
    const QString itens = TRptDevolucoes_de_Notas_Fiscais::Sentenca_Itens(9001);
    const QString transito = TfrmNF_em_Transito_Entrada::Sentenca(1);
    const QString transportadoras = TfrmCO_Procura_Entradas_por_Transportadora::Sentenca(1);
    // The window adds its criteria to the end of the select, and this condition does the same to
    // keep the result to two receipts.
    const QString entradas = TfrmCO_Relatorio_Entrada_Nota_Fiscal::Sentenca(1) + QStringLiteral(" and A.ID_Recebimento In (9004, 9005)");
    // The two flags choose processing and the daily view. This select takes purchases by month;
    // the one for processing below sets both to true.
    const QString compra = TfrmCO_Controle_de_Pontualidade_de_Fornecedores::Sentenca(1, false, false, QDate(2024, 3, 1), QDate(2024, 3, 31));
    // The order is added here so that the rows can be compared in a fixed sequence: by invoice
    // number 5801 comes last, while the window shows it second.
    const QString transferencias = TfrmCO_Controle_de_Transferencias_Pendentes::Sentenca(1, true) + QStringLiteral(" Order By A.ID_Nota_Fiscal");
    const QString terceiros = TfrmCO_Materiais_Terceiros_NF_Recebidas::Sentenca(1, 3001, QDate(2024, 5, 1), QDate(2024, 5, 31));
    const QString beneficiamento = TfrmCO_Controle_de_Pontualidade_de_Fornecedores::Sentenca(1, true, true, QDate(2024, 3, 1), QDate(2024, 3, 31));
    TFiltro_Consumo filtro;
    filtro.ID_Empresa = 1;
    filtro.Inicial = QDate(2024, 3, 1);
    filtro.Final = QDate(2024, 3, 31);
    // The coils are 1000 to 1500 wide and the strips sold from them 200 or 300, so a minimum of
    // 1000 would leave out P401 and P402 if it were compared with the lot sold.
    filtro.Largura_Inicial = 1000;
    // Applies the user's group restriction. The rows inserted below allow groups 1 and 3, so the 9
    // tonnes sold from P403 are kept in this test.
    filtro.ID_Entidade_Restrita = 1;
    const QString consumo = TfrmCO_Consumo_por_Materia_Prima::Sentenca(filtro);
    // This test has no fixture object, so it sets the SQL clock itself and has to reset it at the
    // end.
    vx::sql::setClock([] { return kAgora_Receb; });
    // One body with one set of expected rows runs on each database, so a difference between the
    // two dialects shows as a failed comparison.
    onEachBackend([&](vx::server::ServerCore &core) {
        // The scripts go in the same order as in the window tests, because the later ones use rows
        // of the earlier ones.
        core.database().script(kReceb_Fixture);
        core.database().script(kPontualidade_Fixture);
        core.database().script(kTransferencias_Fixture);
        core.database().script(kTerceiros_Fixture);
        core.database().script(kConsumo_Fixture);
        core.database().script(QStringLiteral("INSERT INTO CA_Entidade_Empresa_Grupo_Produto (ID_Empresa, ID_Entidade, ID_Grupo_Produto) VALUES "
                                              "(1, 1, 1), (1, 1, 3);"));
        // PostgreSQL gets the moment as a setting of its session too. It has to be the same as the
        // clock set above, or the lots in transit would differ between the databases.
        if (core.database().backend() == vx::sql::Backend::PostgreSQL)
            core.database().script(QStringLiteral("SET vx.now = '2024-06-30 12:00:00'"));
        // Each row comes as one text with the requested fields joined by a bar. Quantities and
        // values have three decimals here whatever the report prints.
        EXPECT_EQ(Linhas_do_Select(core, devolucoes, {"ID_Recebimento", "Nota_Cliente", "Valor_Liquido", "Representante", "Fornecedor"}),
                  QStringList({"9001|00009101|950,000|Representações Sul|Alfa", "9002|00009102|280,000|Norte Vendas|Beta"}));
        // The two items of receipt 9001 return the same invoice, so the select for the items has
        // to give it once.
        EXPECT_EQ(Linhas_do_Select(core, itens, {"Nota_Interna", "Nome_Razao_Representante"}), QStringList({"1-005601|Representações Sul"}));
        EXPECT_EQ(Linhas_do_Select(core, transito, {"Numero_de_Lote", "Status_do_Recebimento", "Pedido_de_Compra"}),
                  QStringList({"A000101|Não Efetuado|000040/01", "A000104|Em Digitação|"}));
        // No filter for the payer is added, so receipt 9007 appears next to the two that the
        // recipient pays. Receipt 9006 is absent for lack of a gate entry.
        EXPECT_EQ(Linhas_do_Select(core, transportadoras, {"ID_Recebimento", "Valor_Total_NF_Receb", "Responsavel_Frete", "Nome_Municipio"}),
                  QStringList({"9004|1200,000|Destinatário|Contagem", "9005|500,000|Destinatário|Betim", "9007|100,000|Emitente|Betim"}));
        // The empty field between the bars is the due date of receipt 9005, which has no titles.
        // Its arrival is that of the receipt, as gate entry 71 has none.
        EXPECT_EQ(Linhas_do_Select(core, entradas, {"Numero_do_AR", "Data_Primeiro_Vencimento", "Data_Chegada_NF_Receb"}),
                  QStringList({"9004|2024-04-11 00:00:00|2024-03-12 07:30:00", "9005||2024-03-14 00:00:00"}));
        EXPECT_EQ(Linhas_do_Select(core, compra, {"Fornecedor", "CFOPS_NF_Receb", "Previsao", "Chegada", "Qtde_Total_Recebida"}),
                  QStringList({"Gama|1.101|2024-03|2024-03|14,750"}));
        // The second row has no expected date of its own and shows the arrival in both fields, the
        // same substitution that the report prints.
        EXPECT_EQ(Linhas_do_Select(core, beneficiamento, {"Previsao", "Chegada", "Qtde_Total_Recebida"}),
                  QStringList({"2024-03-08|2024-03-25|3,000", "2024-03-25|2024-03-25|2,000"}));
        EXPECT_EQ(Linhas_do_Select(core, transferencias, {"ID_Empresa", "Nota_Fiscal", "Origem", "Data_Emissão"}),
                  QStringList({"1|5701|Vandrelux Matriz|2024-04-02 00:00:00", "1|5705|Vandrelux Matriz|2024-04-08 00:00:00",
                               "2|5801|Vandrelux Filial|2024-04-04 00:00:00"}));
        // The empty symbolic invoice and the missing IPI of lot C302 must come out alike on both
        // databases: an empty text, and a value of 300,000.
        EXPECT_EQ(Linhas_do_Select(core, terceiros, {"Numero_Lote", "Nota_Fiscal_Simbolica_Numero", "Valor_Mercadoria", "Fornecedor"}),
                  QStringList({"C000301|770|1050,000|Siderúrgica Gama SA", "C000302||300,000|Siderúrgica Gama SA"}));
        // P402 is exactly 1000 wide and is present, so the minimum width is inclusive. Its quality
        // is the empty field.
        EXPECT_EQ(Linhas_do_Select(core, consumo, {"Ano_Mes", "Descricao_Primeiro_Lote_Pai", "Espessura_Lote", "Qualidade_Original", "Total_Vendido"}),
                  QStringList({"2024-03|BOBINA P401|1,500|SAE 1008|4,750", "2024-03|BOBINA P402|2,650||2,000", "2024-03|BOBINA P403|1,200|SAE 1008|9,000"}));
    });
    vx::sql::setClock({});
}

// The demo gives each report rows to show.
class Recebimento_Relatorios_Demo : public Dia_de_Trabalho {
protected:
    Recebimento_Relatorios_Demo() : Dia_de_Trabalho(QTime(10, 0)) {}
};

// The expected figures belong to the demo's rows, so a change to those rows has to be followed
// here. One window of each report is opened in the same session.
TEST_F(Recebimento_Relatorios_Demo, EachReportShowsTheDemosReceipts)
{
    auto devolucoes = std::make_unique<TRptDevolucoes_de_Notas_Fiscais_Filtros>(&session.main());
    showWindow(devolucoes.get());
    periodoReceb(devolucoes->dteInicial, devolucoes->dteFinal, QDate(2026, 11, 1), QDate(2026, 11, 30));
    const vx::report::PageModel notas = Previa_do_Clique(modals, devolucoes.get(), "btnFiltrar");
    EXPECT_EQ(coluna(devolucoes->RptDevolucoes.cdsDevolucoes, "Representante"),
              QStringList({"Carlos Menezes", "Sul Representações Comerciais Ltda"}));
    EXPECT_EQ(notas.page(0).texts("qrdbNota_Interna"), QStringList({"1-004951", "1-004952"}));

    auto transito = std::make_unique<TfrmNF_em_Transito_Entrada>(&session.main());
    showWindow(transito.get());
    EXPECT_EQ(coluna(transito->cdsCE_Lote, "Numero_de_Lote"), QStringList({"A008772", "A008771"}));
    EXPECT_EQ(coluna(transito->cdsCE_Lote, "Status_do_Recebimento"), QStringList({"Em Digitação", "Não Efetuado"}));

    auto transportadoras = std::make_unique<TfrmCO_Procura_Entradas_por_Transportadora>(&session.main());
    showWindow(transportadoras.get());
    periodoReceb(transportadoras->edtData_Entrada_Inicial, transportadoras->edtData_Entrada_Final, QDate(2026, 11, 1), QDate(2026, 11, 30));
    const vx::report::PageModel carretos = Previa_do_Clique(modals, transportadoras.get(), "btnFiltrar");
    EXPECT_EQ(carretos.pageCount(), 2) << "a page per carrier";
    // The value is looked for among the rows and not compared with the whole list, so the demo may
    // gain other receipts without breaking this check.
    EXPECT_TRUE(coluna(transportadoras->cdsCO_Recebimento, "Valor_Total_NF_Receb").contains(QStringLiteral("3450")));

    auto entradas = std::make_unique<TfrmCO_Relatorio_Entrada_Nota_Fiscal>(&session.main());
    showWindow(entradas.get());
    // A single day on both sides, so the printed due date can be tied to the receipt entered on
    // that day.
    periodoReceb(entradas->edtInicial_Entrada, entradas->edtFinal_Entrada, QDate(2026, 11, 17), QDate(2026, 11, 17));
    const vx::report::PageModel entrada = Previa_do_Clique(modals, entradas.get(), "btnFiltrar");
    EXPECT_EQ(entrada.page(0).texts("qrdbData_Primeiro_Vencimento"), QStringList({"16/12/2026"}));

    auto pontualidade = std::make_unique<TfrmCO_Controle_de_Pontualidade_de_Fornecedores>(&session.main());
    showWindow(pontualidade.get());
    periodoReceb(pontualidade->edtData_de_Chegada_Inicial, pontualidade->edtData_de_Chegada_Final, QDate(2026, 10, 1), QDate(2026, 11, 30));
    const vx::report::PageModel compras = Previa_do_Clique(modals, pontualidade.get(), "btnImprimir");
    // The monthly view is the default, hence a line for October and one for November with their
    // quantities added up.
    EXPECT_EQ(compras.page(0).texts("qrdbChegada"), QStringList({"2026-10", "2026-11"}));
    EXPECT_EQ(compras.page(0).texts("qrdbQtde_Total_Recebida"), QStringList({"12,000", "11,500"}));
    // The punctuality window is still open after its first preview. Just the type of operation
    // changes, and the period typed before applies to the second report.
    escolher(pontualidade->cbTipo_de_Operacao, QStringLiteral("Beneficiamento"));
    const vx::report::PageModel servicos = Previa_do_Clique(modals, pontualidade.get(), "btnImprimir");
    EXPECT_EQ(servicos.page(0).texts("qrdbQtde_Total_Recebida"), QStringList({"12,450"}));

    auto transferencias = std::make_unique<TfrmCO_Controle_de_Transferencias_Pendentes>(&session.main());
    showWindow(transferencias.get());
    transferencias->cbTodas_as_Filiais->setChecked(true);
    periodoReceb(transferencias->edtEmissao_Inicial, transferencias->edtEmissao_Final, QDate(2026, 11, 1), QDate(2026, 11, 30));
    click(transferencias.get(), "btnFiltrar");
    // The list may hold other pending transfers. The test asks that 8775 is among them and that
    // 8776, already received, is not.
    const QStringList notas_filial = coluna(transferencias->cdsTransferencias_Pendentes, "Nota_Fiscal");
    EXPECT_TRUE(notas_filial.contains(QStringLiteral("8775"))) << notas_filial.join(u',').toStdString();
    EXPECT_FALSE(notas_filial.contains(QStringLiteral("8776"))) << "taken in by receipt 8778";

    auto terceiros = std::make_unique<TfrmCO_Materiais_Terceiros_NF_Recebidas>(&session.main());
    showWindow(terceiros.get());
    terceiros->ID_Proprietario_do_Lote = 3002;
    periodoReceb(terceiros->edtData_Inicial, terceiros->edtData_Final, QDate(2026, 11, 1), QDate(2026, 11, 30));
    // This report asks before it runs, so the answer must be ready before the click that opens the
    // preview.
    messages.expect(Confirmation, QStringLiteral("Confirma o processamento?"), Answer::Yes);
    const vx::report::PageModel recebidos = Previa_do_Clique(modals, terceiros.get(), "btnImprimir");
    messages.verify();
    EXPECT_EQ(recebidos.page(0).texts("qrdbNumero_Lote"), QStringList({"A008779"}));
    EXPECT_EQ(recebidos.page(0).texts("qrdbNota_Fiscal_Simbolica_Numero"), QStringList({"98779"}));
    EXPECT_EQ(recebidos.page(0).texts("qrdbValor_Mercadoria"), QStringList({"39.360,00"}));

    auto consumo = std::make_unique<TfrmCO_Consumo_por_Materia_Prima>(&session.main());
    showWindow(consumo.get());
    periodoReceb(consumo->edtData_Inicial, consumo->edtData_Final, QDate(2026, 11, 1), QDate(2026, 12, 31));
    // The filter has to run first, because the print button is disabled until there is a result.
    click(consumo.get(), "btnFiltrar");
    // No behaviour is granted in this test, so the demo's user must already hold the one that
    // printing asks for.
    const vx::report::PageModel vendas = Previa_do_Clique(modals, consumo.get(), "btnImprimir");
    EXPECT_EQ(vendas.page(0).texts("qrdbAno_Mes"), QStringList({"2026-11", "2026-11", "2026-12"}));
    // The first line has no initial quality and is printed with an empty text, as coil P402 is in
    // the fixture above.
    EXPECT_EQ(vendas.page(0).texts("qrdbQualidade_Original"), QStringList({"", "SAE 1008", "SAE 1008"}));
    EXPECT_EQ(vendas.page(0).texts("qrdbTotal_Vendido"), QStringList({"2,500", "3,000", "1,200"}));
}
