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
