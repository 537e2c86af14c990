-- A small chart of accounts, the same in both demo companies (the spreading commands keep
-- them alike): totalling accounts for the groups and their first subdivisions, posting
-- accounts beneath them, each with its totalling account and its code in the referenced chart.
-- The demo expenses, entry/exit types, stock parameters and stock movement requests point at
-- posting accounts.
-- Behaviour 125 (changes to the chart) granted to the demo user in both companies.
INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil,
  Lancamento_ou_Totalizadora, ID_Plano_Conta_Grupo, ID_Conta_Totalizadora, ECD_COD_CTA_REF) VALUES
  (1, '1', 'ATIVO', 'D', 'T', 1, NULL, NULL),
  (1, '11', 'ATIVO CIRCULANTE', 'D', 'T', 1, '1', NULL),
  (1, '11101', 'CAIXA GERAL', 'D', 'L', 1, '11', '1.01.01.01.00'),
  (1, '11102', 'BANCO DO BRASIL C/C', 'D', 'L', 1, '11', '1.01.01.02.00'),
  (1, '11103', 'BANCO BRADESCO C/C', 'D', 'L', 1, '11', '1.01.01.02.00'),
  (1, '11201', 'CLIENTES NACIONAIS', 'D', 'L', 1, '11', '1.01.02.01.01'),
  (1, '11301', 'ESTOQUE DE MATÉRIAS-PRIMAS', 'D', 'L', 1, '11', '1.01.03.01.01'),
  (1, '11302', 'ESTOQUE DE PRODUTOS ACABADOS', 'D', 'L', 1, '11', '1.01.03.01.02'),
  (1, '11303', 'SOBRAS DE ESTOQUE', 'D', 'L', 1, '11', '1.01.03.01.02'),
  (1, '11401', 'ICMS A RECUPERAR', 'D', 'L', 1, '11', '1.01.02.05.01'),
  (1, '11402', 'IPI A RECUPERAR', 'D', 'L', 1, '11', '1.01.02.05.02'),
  (1, '11501', 'FILIAIS - CONTA CORRENTE', 'D', 'L', 1, '11', '1.01.05.01.01'),
  (1, '12', 'ATIVO NÃO CIRCULANTE', 'D', 'T', 1, '1', NULL),
  (1, '12101', 'MÁQUINAS E EQUIPAMENTOS', 'D', 'L', 1, '12', '1.02.03.01.02'),
  (1, '2', 'PASSIVO', 'C', 'T', 2, NULL, NULL),
  (1, '21', 'PASSIVO CIRCULANTE', 'C', 'T', 2, '2', NULL),
  (1, '21101', 'FORNECEDORES NACIONAIS', 'C', 'L', 2, '21', '2.01.01.02.01'),
  (1, '21201', 'ICMS A RECOLHER', 'C', 'L', 2, '21', '2.01.01.09.01'),
  (1, '21202', 'IPI A RECOLHER', 'C', 'L', 2, '21', '2.01.01.09.02'),
  (1, '21203', 'PIS A RECOLHER', 'C', 'L', 2, '21', '2.01.01.09.03'),
  (1, '21204', 'COFINS A RECOLHER', 'C', 'L', 2, '21', '2.01.01.09.03'),
  (1, '21301', 'MATRIZ - CONTA CORRENTE', 'C', 'L', 2, '21', '2.01.05.01.01'),
  (1, '22', 'PATRIMÔNIO LÍQUIDO', 'C', 'T', 2, '2', NULL),
  (1, '22101', 'LUCROS OU PREJUÍZOS ACUMULADOS', 'C', 'L', 2, '22', '2.03.04.01.01'),
  (1, '3', 'RECEITAS', 'C', 'T', 3, NULL, NULL),
  (1, '31', 'RECEITA OPERACIONAL', 'C', 'T', 3, '3', NULL),
  (1, '31201', 'VENDA DE PRODUTOS', 'C', 'L', 3, '31', '3.01.01.01.01.01'),
  (1, '31202', 'PRESTAÇÃO DE SERVIÇOS', 'C', 'L', 3, '31', '3.01.01.01.01.02'),
  (1, '4', 'DESPESAS', 'D', 'T', 4, NULL, NULL),
  (1, '41', 'CUSTOS', 'D', 'T', 4, '4', NULL),
  (1, '41101', 'CUSTO DAS MERCADORIAS VENDIDAS', 'D', 'L', 4, '41', '3.02.01.01.01.01'),
  (1, '41102', 'PERDAS DE ESTOQUE', 'D', 'L', 4, '41', '3.02.01.01.01.03'),
  (1, '42', 'DESPESAS OPERACIONAIS', 'D', 'T', 4, '4', NULL),
  (1, '42101', 'FRETES SOBRE VENDAS', 'D', 'L', 4, '42', '3.01.01.05.01.01'),
  (1, '42102', 'ENERGIA ELÉTRICA', 'D', 'L', 4, '42', '3.01.01.07.01.09'),
  (1, '42103', 'MATERIAL DE ESCRITÓRIO', 'D', 'L', 4, '42', '3.01.01.07.01.11'),
  (1, '5', 'TRANSITÓRIAS', 'D', 'T', 5, NULL, NULL),
  (1, '51', 'MATERIAIS DE TERCEIROS', 'D', 'T', 5, '5', NULL),
  (1, '51101', 'MATERIAIS DE TERCEIROS EM NOSSO PODER', 'D', 'L', 5, '51', '1.01.03.01.05'),
  (1, '51102', 'TERCEIROS - MATERIAIS A DEVOLVER', 'C', 'L', 5, '51', '2.01.01.99.01');

INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil,
  Lancamento_ou_Totalizadora, ID_Plano_Conta_Grupo, ID_Conta_Totalizadora, ECD_COD_CTA_REF)
SELECT 2, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil, Lancamento_ou_Totalizadora,
  ID_Plano_Conta_Grupo, ID_Conta_Totalizadora, ECD_COD_CTA_REF
FROM CT_Plano_Conta WHERE ID_Empresa = 1;

INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (125, 'Plano de Contas', 'Incluir, alterar e excluir contas do plano de contas');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 125, 'S'), (2, 1, 125, 'S');

-- The accounting periods: 2025 and 2026 available with all their months; 12/2025 was closed
-- after the year-end closing (batch 7) of both companies. The loader adds this year and the
-- next when absent (Feriados_Demo.cpp).
INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2025, 'S'), (2026, 'S');

INSERT INTO CT_Ano_Mes (Ano, Mes, Disponivel) VALUES
  (2025, 1, 'S'), (2025, 2, 'S'), (2025, 3, 'S'), (2025, 4, 'S'), (2025, 5, 'S'), (2025, 6, 'S'), (2025, 7, 'S'), (2025, 8, 'S'), (2025, 9, 'S'), (2025, 10, 'S'), (2025, 11, 'S'), (2025, 12, 'N'),
  (2026, 1, 'S'), (2026, 2, 'S'), (2026, 3, 'S'), (2026, 4, 'S'), (2026, 5, 'S'), (2026, 6, 'S'), (2026, 7, 'S'), (2026, 8, 'S'), (2026, 9, 'S'), (2026, 10, 'S'), (2026, 11, 'S'), (2026, 12, 'S');

INSERT INTO CT_Lote (ID_Lote, Descricao_Lote) VALUES
  (1, 'Recebimentos'), (2, 'Notas Fiscais'), (3, 'Movimentos Financeiros'), (4, 'Lançamentos Manuais'),
  (5, 'Folha de Pagamento'), (6, 'Depreciação'), (7, 'Encerramento');

-- Entries of both companies, each document balanced: 11/2025, 12/2025 with the closing of the
-- year into the accumulated result, 10/2026 and 11/2026. The branch's are the head office's at
-- half their values, on its own cost centre.
INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote, Identificador_Lancto, Identificador_Lancto_Item,
  Data_de_Emissao, Data_do_Lancamento, ID_Conta_Contabil, ID_Centro_Custo, Valor_Debito, Valor_Credito, Historico_do_Lancamento) VALUES
  (1, 1, 2025, 11, 2, 1001, 1, '2025-11-10 00:00:00', '2025-11-10 00:00:00', '11201', 101, 11000.00, 0.00, 'NF 16010 - VENDA DE PRODUTOS'),
  (2, 1, 2025, 11, 2, 1001, 2, '2025-11-10 00:00:00', '2025-11-10 00:00:00', '31201', 101, 0.00, 9000.00, 'NF 16010 - VENDA DE PRODUTOS'),
  (3, 1, 2025, 11, 2, 1001, 3, '2025-11-10 00:00:00', '2025-11-10 00:00:00', '21201', 101, 0.00, 1080.00, 'NF 16010 - VENDA DE PRODUTOS'),
  (4, 1, 2025, 11, 2, 1001, 4, '2025-11-10 00:00:00', '2025-11-10 00:00:00', '21202', 101, 0.00, 920.00, 'NF 16010 - VENDA DE PRODUTOS'),
  (5, 1, 2025, 11, 2, 1002, 1, '2025-11-10 00:00:00', '2025-11-10 00:00:00', '41101', 101, 4000.00, 0.00, 'NF 16010 - BAIXA DO ESTOQUE VENDIDO'),
  (6, 1, 2025, 11, 2, 1002, 2, '2025-11-10 00:00:00', '2025-11-10 00:00:00', '11302', 101, 0.00, 4000.00, 'NF 16010 - BAIXA DO ESTOQUE VENDIDO'),
  (7, 1, 2025, 11, 1, 1003, 1, '2025-11-12 00:00:00', '2025-11-12 00:00:00', '11301', 101, 5000.00, 0.00, 'AR 9101 - COMPRA DE MATÉRIA-PRIMA'),
  (8, 1, 2025, 11, 1, 1003, 2, '2025-11-12 00:00:00', '2025-11-12 00:00:00', '11401', 101, 600.00, 0.00, 'AR 9101 - COMPRA DE MATÉRIA-PRIMA'),
  (9, 1, 2025, 11, 1, 1003, 3, '2025-11-12 00:00:00', '2025-11-12 00:00:00', '21101', 101, 0.00, 5600.00, 'AR 9101 - COMPRA DE MATÉRIA-PRIMA'),
  (10, 1, 2025, 11, 3, 1004, 1, '2025-11-25 00:00:00', '2025-11-25 00:00:00', '11102', 101, 8000.00, 0.00, 'RECEBIMENTO DE CLIENTES - NF 16010'),
  (11, 1, 2025, 11, 3, 1004, 2, '2025-11-25 00:00:00', '2025-11-25 00:00:00', '11201', 101, 0.00, 8000.00, 'RECEBIMENTO DE CLIENTES - NF 16010'),
  (12, 1, 2025, 12, 2, 1005, 1, '2025-12-05 00:00:00', '2025-12-05 00:00:00', '11201', 101, 6600.00, 0.00, 'NF 16050 - VENDA DE PRODUTOS'),
  (13, 1, 2025, 12, 2, 1005, 2, '2025-12-05 00:00:00', '2025-12-05 00:00:00', '31201', 101, 0.00, 6000.00, 'NF 16050 - VENDA DE PRODUTOS'),
  (14, 1, 2025, 12, 2, 1005, 3, '2025-12-05 00:00:00', '2025-12-05 00:00:00', '21201', 101, 0.00, 600.00, 'NF 16050 - VENDA DE PRODUTOS'),
  (15, 1, 2025, 12, 3, 1006, 1, '2025-12-15 00:00:00', '2025-12-15 00:00:00', '21101', 101, 5600.00, 0.00, 'PAGAMENTO A FORNECEDORES - AR 9101'),
  (16, 1, 2025, 12, 3, 1006, 2, '2025-12-15 00:00:00', '2025-12-15 00:00:00', '11102', 101, 0.00, 5600.00, 'PAGAMENTO A FORNECEDORES - AR 9101'),
  (17, 1, 2025, 12, 3, 1007, 1, '2025-12-20 00:00:00', '2025-12-20 00:00:00', '42102', 101, 1000.00, 0.00, 'CONTA DE ENERGIA ELÉTRICA'),
  (18, 1, 2025, 12, 3, 1007, 2, '2025-12-20 00:00:00', '2025-12-20 00:00:00', '11102', 101, 0.00, 1000.00, 'CONTA DE ENERGIA ELÉTRICA'),
  (19, 1, 2025, 12, 7, 1008, 1, '2025-12-31 00:00:00', '2025-12-31 00:00:00', '31201', 101, 15000.00, 0.00, 'ENCERRAMENTO DO EXERCÍCIO 2025 - APURAÇÃO DO RESULTADO'),
  (20, 1, 2025, 12, 7, 1008, 2, '2025-12-31 00:00:00', '2025-12-31 00:00:00', '41101', 101, 0.00, 4000.00, 'ENCERRAMENTO DO EXERCÍCIO 2025 - APURAÇÃO DO RESULTADO'),
  (21, 1, 2025, 12, 7, 1008, 3, '2025-12-31 00:00:00', '2025-12-31 00:00:00', '42102', 101, 0.00, 1000.00, 'ENCERRAMENTO DO EXERCÍCIO 2025 - APURAÇÃO DO RESULTADO'),
  (22, 1, 2025, 12, 7, 1008, 4, '2025-12-31 00:00:00', '2025-12-31 00:00:00', '22101', 101, 0.00, 10000.00, 'ENCERRAMENTO DO EXERCÍCIO 2025 - APURAÇÃO DO RESULTADO'),
  (23, 1, 2026, 10, 2, 1009, 1, '2026-10-08 00:00:00', '2026-10-08 00:00:00', '11201', 101, 22000.00, 0.00, 'NF 16120 - VENDA DE PRODUTOS'),
  (24, 1, 2026, 10, 2, 1009, 2, '2026-10-08 00:00:00', '2026-10-08 00:00:00', '31201', 101, 0.00, 18000.00, 'NF 16120 - VENDA DE PRODUTOS'),
  (25, 1, 2026, 10, 2, 1009, 3, '2026-10-08 00:00:00', '2026-10-08 00:00:00', '21201', 101, 0.00, 2160.00, 'NF 16120 - VENDA DE PRODUTOS'),
  (26, 1, 2026, 10, 2, 1009, 4, '2026-10-08 00:00:00', '2026-10-08 00:00:00', '21202', 101, 0.00, 1840.00, 'NF 16120 - VENDA DE PRODUTOS'),
  (27, 1, 2026, 10, 2, 1010, 1, '2026-10-08 00:00:00', '2026-10-08 00:00:00', '41101', 101, 9000.00, 0.00, 'NF 16120 - BAIXA DO ESTOQUE VENDIDO'),
  (28, 1, 2026, 10, 2, 1010, 2, '2026-10-08 00:00:00', '2026-10-08 00:00:00', '11302', 101, 0.00, 9000.00, 'NF 16120 - BAIXA DO ESTOQUE VENDIDO'),
  (29, 1, 2026, 10, 1, 1011, 1, '2026-10-14 00:00:00', '2026-10-14 00:00:00', '11301', 101, 12000.00, 0.00, 'AR 9150 - COMPRA DE MATÉRIA-PRIMA'),
  (30, 1, 2026, 10, 1, 1011, 2, '2026-10-14 00:00:00', '2026-10-14 00:00:00', '11401', 101, 1440.00, 0.00, 'AR 9150 - COMPRA DE MATÉRIA-PRIMA'),
  (31, 1, 2026, 10, 1, 1011, 3, '2026-10-14 00:00:00', '2026-10-14 00:00:00', '21101', 101, 0.00, 13440.00, 'AR 9150 - COMPRA DE MATÉRIA-PRIMA'),
  (32, 1, 2026, 10, 3, 1012, 1, '2026-10-20 00:00:00', '2026-10-20 00:00:00', '11102', 101, 15000.00, 0.00, 'RECEBIMENTO DE CLIENTES - NF 16120'),
  (33, 1, 2026, 10, 3, 1012, 2, '2026-10-20 00:00:00', '2026-10-20 00:00:00', '11201', 101, 0.00, 15000.00, 'RECEBIMENTO DE CLIENTES - NF 16120'),
  (34, 1, 2026, 10, 3, 1013, 1, '2026-10-28 00:00:00', '2026-10-28 00:00:00', '42101', 101, 750.00, 0.00, 'FRETE SOBRE VENDAS'),
  (35, 1, 2026, 10, 3, 1013, 2, '2026-10-28 00:00:00', '2026-10-28 00:00:00', '11101', 101, 0.00, 750.00, 'FRETE SOBRE VENDAS'),
  (36, 1, 2026, 10, 4, 1014, 1, '2026-10-31 00:00:00', '2026-10-31 00:00:00', '21201', 101, 1440.00, 0.00, 'TRANSFERÊNCIA DE ICMS A RECUPERAR'),
  (37, 1, 2026, 10, 4, 1014, 2, '2026-10-31 00:00:00', '2026-10-31 00:00:00', '11401', 101, 0.00, 1440.00, 'TRANSFERÊNCIA DE ICMS A RECUPERAR'),
  (38, 1, 2026, 11, 2, 1015, 1, '2026-11-06 00:00:00', '2026-11-06 00:00:00', '11201', 101, 11000.00, 0.00, 'NF 16180 - VENDA DE PRODUTOS'),
  (39, 1, 2026, 11, 2, 1015, 2, '2026-11-06 00:00:00', '2026-11-06 00:00:00', '31201', 101, 0.00, 9000.00, 'NF 16180 - VENDA DE PRODUTOS'),
  (40, 1, 2026, 11, 2, 1015, 3, '2026-11-06 00:00:00', '2026-11-06 00:00:00', '21201', 101, 0.00, 1080.00, 'NF 16180 - VENDA DE PRODUTOS'),
  (41, 1, 2026, 11, 2, 1015, 4, '2026-11-06 00:00:00', '2026-11-06 00:00:00', '21202', 101, 0.00, 920.00, 'NF 16180 - VENDA DE PRODUTOS'),
  (42, 1, 2026, 11, 3, 1016, 1, '2026-11-18 00:00:00', '2026-11-18 00:00:00', '21101', 101, 13440.00, 0.00, 'PAGAMENTO A FORNECEDORES - AR 9150'),
  (43, 1, 2026, 11, 3, 1016, 2, '2026-11-18 00:00:00', '2026-11-18 00:00:00', '11103', 101, 0.00, 13440.00, 'PAGAMENTO A FORNECEDORES - AR 9150'),
  (44, 1, 2026, 11, 6, 1017, 1, '2026-11-30 00:00:00', '2026-11-30 00:00:00', '41102', 101, 500.00, 0.00, 'DEPRECIAÇÃO DE MÁQUINAS E EQUIPAMENTOS'),
  (45, 1, 2026, 11, 6, 1017, 2, '2026-11-30 00:00:00', '2026-11-30 00:00:00', '12101', 101, 0.00, 500.00, 'DEPRECIAÇÃO DE MÁQUINAS E EQUIPAMENTOS');

INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote, Identificador_Lancto, Identificador_Lancto_Item,
  Data_de_Emissao, Data_do_Lancamento, ID_Conta_Contabil, ID_Centro_Custo, Valor_Debito, Valor_Credito, Historico_do_Lancamento)
SELECT ID_Lancamento + 45, 2, Ano, Mes, ID_Lote, Identificador_Lancto + 1000, Identificador_Lancto_Item, Data_de_Emissao,
  Data_do_Lancamento, ID_Conta_Contabil, 301, Valor_Debito / 2.0, Valor_Credito / 2.0, Historico_do_Lancamento
FROM CT_Lancamento WHERE ID_Empresa = 1;

-- The totalisation's opening balances ("N") of every account in 10/2026 and 11/2026, on each
-- account's own side: 11/2026's is 10/2026's plus October's movement; the branch's at half the
-- head office's, as its entries. One balance of the head office typed by hand, in 9/2026 before the
-- totalisation began; December has none, so its journal waits for the monthly totals.
INSERT INTO CT_Ano_Mes_Saldo (ID_Empresa, ID_Conta_Contabil, Ano, Mes, Saldo_Inicial, Informado_Manualmente) VALUES
  (1, '1', 2026, 10, 12600.00, 'N'),
  (1, '1', 2026, 11, 36850.00, 'N'),
  (1, '11', 2026, 10, 12600.00, 'N'),
  (1, '11', 2026, 11, 36850.00, 'N'),
  (1, '11101', 2026, 10, 0.00, 'N'),
  (1, '11101', 2026, 11, -750.00, 'N'),
  (1, '11102', 2026, 10, 1400.00, 'N'),
  (1, '11102', 2026, 11, 16400.00, 'N'),
  (1, '11103', 2026, 10, 0.00, 'N'),
  (1, '11103', 2026, 11, 0.00, 'N'),
  (1, '11201', 2026, 10, 9600.00, 'N'),
  (1, '11201', 2026, 11, 16600.00, 'N'),
  (1, '11301', 2026, 10, 5000.00, 'N'),
  (1, '11301', 2026, 11, 17000.00, 'N'),
  (1, '11302', 2026, 10, -4000.00, 'N'),
  (1, '11302', 2026, 11, -13000.00, 'N'),
  (1, '11303', 2026, 10, 0.00, 'N'),
  (1, '11303', 2026, 11, 0.00, 'N'),
  (1, '11401', 2026, 10, 600.00, 'N'),
  (1, '11401', 2026, 11, 600.00, 'N'),
  (1, '11402', 2026, 10, 0.00, 'N'),
  (1, '11402', 2026, 11, 0.00, 'N'),
  (1, '11501', 2026, 10, 0.00, 'N'),
  (1, '11501', 2026, 11, 0.00, 'N'),
  (1, '12', 2026, 10, 0.00, 'N'),
  (1, '12', 2026, 11, 0.00, 'N'),
  (1, '12101', 2026, 10, 0.00, 'N'),
  (1, '12101', 2026, 11, 0.00, 'N'),
  (1, '2', 2026, 10, 12600.00, 'N'),
  (1, '2', 2026, 11, 28600.00, 'N'),
  (1, '21', 2026, 10, 2600.00, 'N'),
  (1, '21', 2026, 11, 18600.00, 'N'),
  (1, '21101', 2026, 10, 0.00, 'N'),
  (1, '21101', 2026, 11, 13440.00, 'N'),
  (1, '21201', 2026, 10, 1680.00, 'N'),
  (1, '21201', 2026, 11, 2400.00, 'N'),
  (1, '21202', 2026, 10, 920.00, 'N'),
  (1, '21202', 2026, 11, 2760.00, 'N'),
  (1, '21203', 2026, 10, 0.00, 'N'),
  (1, '21203', 2026, 11, 0.00, 'N'),
  (1, '21204', 2026, 10, 0.00, 'N'),
  (1, '21204', 2026, 11, 0.00, 'N'),
  (1, '21301', 2026, 10, 0.00, 'N'),
  (1, '21301', 2026, 11, 0.00, 'N'),
  (1, '22', 2026, 10, 10000.00, 'N'),
  (1, '22', 2026, 11, 10000.00, 'N'),
  (1, '22101', 2026, 10, 10000.00, 'N'),
  (1, '22101', 2026, 11, 10000.00, 'N'),
  (1, '3', 2026, 10, 0.00, 'N'),
  (1, '3', 2026, 11, 18000.00, 'N'),
  (1, '31', 2026, 10, 0.00, 'N'),
  (1, '31', 2026, 11, 18000.00, 'N'),
  (1, '31201', 2026, 10, 0.00, 'N'),
  (1, '31201', 2026, 11, 18000.00, 'N'),
  (1, '31202', 2026, 10, 0.00, 'N'),
  (1, '31202', 2026, 11, 0.00, 'N'),
  (1, '4', 2026, 10, 0.00, 'N'),
  (1, '4', 2026, 11, 9750.00, 'N'),
  (1, '41', 2026, 10, 0.00, 'N'),
  (1, '41', 2026, 11, 9000.00, 'N'),
  (1, '41101', 2026, 10, 0.00, 'N'),
  (1, '41101', 2026, 11, 9000.00, 'N'),
  (1, '41102', 2026, 10, 0.00, 'N'),
  (1, '41102', 2026, 11, 0.00, 'N'),
  (1, '42', 2026, 10, 0.00, 'N'),
  (1, '42', 2026, 11, 750.00, 'N'),
  (1, '42101', 2026, 10, 0.00, 'N'),
  (1, '42101', 2026, 11, 750.00, 'N'),
  (1, '42102', 2026, 10, 0.00, 'N'),
  (1, '42102', 2026, 11, 0.00, 'N'),
  (1, '42103', 2026, 10, 0.00, 'N'),
  (1, '42103', 2026, 11, 0.00, 'N'),
  (1, '5', 2026, 10, 0.00, 'N'),
  (1, '5', 2026, 11, 0.00, 'N'),
  (1, '51', 2026, 10, 0.00, 'N'),
  (1, '51', 2026, 11, 0.00, 'N'),
  (1, '51101', 2026, 10, 0.00, 'N'),
  (1, '51101', 2026, 11, 0.00, 'N'),
  (1, '51102', 2026, 10, 0.00, 'N'),
  (1, '51102', 2026, 11, 0.00, 'N'),
  (1, '11101', 2026, 9, 2500.00, 'S');

INSERT INTO CT_Ano_Mes_Saldo (ID_Empresa, ID_Conta_Contabil, Ano, Mes, Saldo_Inicial, Informado_Manualmente)
SELECT 2, ID_Conta_Contabil, Ano, Mes, Saldo_Inicial / 2.0, Informado_Manualmente
FROM CT_Ano_Mes_Saldo WHERE ID_Empresa = 1 AND Informado_Manualmente = 'N';

-- Behaviour 149 (changes to the monthly balances) granted to the demo user in both companies.
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (149, 'Saldos Contábeis', 'Incluir, alterar e excluir saldos mensais das contas contábeis');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 149, 'S'), (2, 1, 149, 'S');
