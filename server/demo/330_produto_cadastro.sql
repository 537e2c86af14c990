-- The fiscal classifications of the head office linked to the demo's product groups, the
-- Pareto statuses, and the behaviours of the product register granted to the demo user:
-- typing descriptions (69), products of the restricted groups (101) and changing the type
-- of a fixed-asset product (147).
INSERT INTO PG_Classificacao_Fiscal (Codigo_Classificacao_Fiscal, Classificacao_Fiscal, Descricao_Classif_Fiscal, ID_Empresa,
  Aliquota_IPI_Material, Interest_Aliqu_IPI, ICMS_Fixo, Interest_ICMS_Fixo, Aliquota_ICMS_Material, Interest_Aliqu_ICMS,
  Perc_Reducao_ICMS, Interest_Reducao_ICMS, Reduzir_Base_ICMS, Interest_Reduzir_Base_ICMS,
  ID_Tipo_Tributacao_IPI, ID_IPI_CST_Grupo, Codigo_Enquadramento_Legal_IPI, Interest_Tipo_Trib_IPI, Interest_ID_IPI_CST_Grupo,
  Interest_CEnquadr_Legal_IPI, ID_PIS_COFINS_CST_Grupo, Interest_ID_PIS_COFINS_CST_Grupo) VALUES
  (1, '7209.16.00', 'Laminados planos a frio', 1, 5.00, 5.00, 'N', 'N', 0, 0, 0, 0, 'N', 'N', 1, 2, 999, 1, 2, 999, 1, 1),
  (2, '7208.51.00', 'Laminados planos a quente', 1, 5.00, 5.00, 'N', 'N', 0, 0, 0, 0, 'N', 'N', 1, 2, 999, 1, 2, 999, 1, 1),
  (3, '7204.49.00', 'Desperdícios de ferro ou aço', 1, 0, 0, 'N', 'N', 0, 0, 0, 0, 'N', 'N', 2, 2, 301, 2, 2, 301, 2, 2),
  (4, '7209.16.00', 'Laminados planos a frio', 2, 5.00, 5.00, 'N', 'N', 0, 0, 0, 0, 'N', 'N', 1, 2, 999, 1, 2, 999, 1, 1),
  (6, '7606.12.90', 'Chapas e tiras de alumínio', 1, 5.00, 5.00, 'N', 'N', 0, 0, 0, 0, 'N', 'N', 1, 2, 999, 1, 2, 999, 1, 1);

INSERT INTO PG_Classificacao_Fiscal_Grupo_Produto (Codigo_Classificacao_Fiscal, ID_Grupo_Produto) VALUES
  (1, 1), (1, 4), (1, 9), (2, 2), (2, 3), (2, 10), (3, 4), (3, 6), (4, 1), (6, 12);

INSERT INTO CE_Status_Pareto (ID_Status_Pareto, Descricao_Status_Pareto) VALUES
  (1, 'A - Alto giro'), (2, 'B - Médio giro'), (3, 'C - Baixo giro');

INSERT INTO CE_Status_Pareto_Potencial (ID_Status_Pareto_Potencial, ID_Empresa, Descr_Status_Pareto_Pot) VALUES
  (1, 1, 'A - Potencial alto'), (2, 1, 'B - Potencial médio'), (3, 1, 'C - Potencial baixo');

INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento) VALUES
  (69, 'Editar Descrição do Produto', 'Digitar a descrição dos produtos de descrição editável'),
  (101, 'Produtos Restritos', 'Incluir e alterar produtos do grupo 9 e do subgrupo de serviços'),
  (147, 'Alterar Tipo Ativo Imobilizado', 'Alterar o tipo de produtos do ativo imobilizado ou aplicados a processos produtivos');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES
  (1, 1, 69, 'S'), (1, 1, 101, 'S'), (1, 1, 147, 'S');

