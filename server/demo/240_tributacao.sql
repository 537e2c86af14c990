-- Taxation: types, IPI groups, codes and legal frameworks, ICMS and PIS/COFINS codes, tax
-- situations, and the ICMS rates between the demo states (Brazil 55; SP 35, MG 31, PR 41, SC 42,
-- RS 43, AM 13, by their IBGE codes).

INSERT INTO PG_Tipo_Tributacao (ID_Tipo_Tributacao, Descricao_Tipo_Tributacao) VALUES
  (1, 'Tributado'), (2, 'Isento'), (3, 'Outras'), (4, 'Suspenso'), (5, 'Diferido');

INSERT INTO PG_IPI_CST_Grupo (ID_Tipo_Tributacao, ID_IPI_CST_Grupo, Descricao_IPI_CST_Grupo) VALUES
  (1, 1, 'Entrada com recuperação de crédito'), (1, 2, 'Saída tributada'),
  (2, 1, 'Entrada isenta'), (2, 2, 'Saída isenta'),
  (3, 1, 'Outras entradas'), (3, 2, 'Outras saídas'),
  (4, 1, 'Entrada com suspensão'), (4, 2, 'Saída com suspensão');

INSERT INTO PG_IPI_CST (Codigo_IPI_CST, ID_Tipo_Tributacao, ID_IPI_CST_Grupo, Entrada_ou_Saida, Descricao_IPI_CST) VALUES
  (0, 1, 1, 'E', 'Entrada com recuperação de crédito'),
  (2, 2, 1, 'E', 'Entrada isenta'),
  (5, 4, 1, 'E', 'Entrada com suspensão'),
  (49, 3, 1, 'E', 'Outras entradas'),
  (50, 1, 2, 'S', 'Saída tributada'),
  (52, 2, 2, 'S', 'Saída isenta'),
  (55, 4, 2, 'S', 'Saída com suspensão'),
  (99, 3, 2, 'S', 'Outras saídas');

INSERT INTO PG_IPI_Enquadramento_Legal (Codigo_Enquadramento_Legal_IPI, ID_Tipo_Tributacao, ID_IPI_CST_Grupo, Descr_Enquadramento_Legal_IPI) VALUES
  (999, 1, 2, 'Tributação normal IPI; outros'),
  (301, 2, 2, 'Produtos industrializados por instituições de educação ou de assistência social'),
  (101, 4, 2, 'Produtos com suspensão destinados à exportação por empresa comercial exportadora');

INSERT INTO PG_ICMS_CST (ID_Tipo_Tributacao, Codigo_ICMS_CST, Descricao_ICMS_CST, Grupo_NFe) VALUES
  (1, '00', 'Tributada integralmente', 'ICMS00'),
  (1, '20', 'Com redução de base de cálculo', 'ICMS20'),
  (2, '40', 'Isenta', 'ICMS40'),
  (3, '90', 'Outras', 'ICMS90'),
  (4, '50', 'Suspensão', 'ICMS40'),
  (5, '51', 'Diferimento', 'ICMS51');

INSERT INTO PG_PIS_COFINS_CST_Grupo (ID_PIS_COFINS_CST_Grupo, Descr_PIS_COFINS_CST_Grupo, ID_Tipo_Tributacao) VALUES
  (1, 'Operação tributável', 1), (2, 'Operação isenta', 2), (3, 'Operação com suspensão', 4), (4, 'Outras operações', 3);

INSERT INTO PG_PIS_COFINS_CST (Codigo_PIS_COFINS_CST, ID_PIS_COFINS_CST_Grupo, Entrada_ou_Saida, Descricao_PIS_COFINS_CST) VALUES
  ('01', 1, 'S', 'Operação tributável com alíquota básica'),
  ('07', 2, 'S', 'Operação isenta da contribuição'),
  ('09', 3, 'S', 'Operação com suspensão da contribuição'),
  ('49', 4, 'S', 'Outras operações de saída'),
  ('50', 1, 'E', 'Operação com direito a crédito'),
  ('71', 2, 'E', 'Operação de aquisição com isenção'),
  ('72', 3, 'E', 'Operação de aquisição com suspensão'),
  ('98', 4, 'E', 'Outras operações de entrada');

INSERT INTO PG_Situacao_Tributaria (ID_Situacao_Tributaria, Descricao_Situacao_Tributaria) VALUES
  (1, 'Tributada integralmente'), (2, 'Tributada com redução de base'), (3, 'Isenta'),
  (4, 'Não tributada'), (5, 'Suspensa'), (6, 'Diferida');

INSERT INTO PG_ICMS_Est_Orig_Est_Dest (ID_Pais_Origem, Codigo_Estado_Origem, ID_Pais_Destino, Codigo_Estado_Destino,
  ID_Tipo_Tributacao_ICMS, Aliquota_ICMS, Perc_Reducao_ICMS, Aliquota_ICMS_Frete) VALUES
  (55, 35, 55, 35, 1, 18, 0, 18),
  (55, 35, 55, 41, 1, 12, 0, 12),
  (55, 35, 55, 42, 1, 12, 0, 12),
  (55, 35, 55, 43, 1, 12, 0, 12),
  (55, 35, 55, 31, 1, 12, 0, 12),
  (55, 35, 55, 13, 1, 7, 0, 7),
  (55, 41, 55, 35, 1, 12, 0, 12),
  (55, 41, 55, 41, 1, 19, 0, 19),
  (55, 41, 55, 42, 1, 12, 0, 12),
  (55, 41, 55, 43, 1, 12, 0, 12),
  (55, 41, 55, 31, 1, 12, 0, 12),
  (55, 41, 55, 13, 1, 7, 0, 7),
  (55, 42, 55, 35, 1, 12, 0, 12),
  (55, 42, 55, 41, 1, 12, 0, 12),
  (55, 42, 55, 42, 1, 17, 0, 17),
  (55, 42, 55, 43, 1, 12, 0, 12),
  (55, 42, 55, 31, 1, 12, 0, 12),
  (55, 42, 55, 13, 1, 7, 0, 7),
  (55, 43, 55, 35, 1, 12, 0, 12),
  (55, 43, 55, 41, 1, 12, 0, 12),
  (55, 43, 55, 42, 1, 12, 0, 12),
  (55, 43, 55, 43, 1, 17, 0, 17),
  (55, 43, 55, 31, 1, 12, 0, 12),
  (55, 43, 55, 13, 1, 7, 0, 7),
  (55, 31, 55, 35, 1, 12, 0, 12),
  (55, 31, 55, 41, 1, 12, 0, 12),
  (55, 31, 55, 42, 1, 12, 0, 12),
  (55, 31, 55, 43, 1, 12, 0, 12),
  (55, 31, 55, 31, 1, 18, 0, 18),
  (55, 31, 55, 13, 1, 7, 0, 7),
  (55, 13, 55, 35, 1, 12, 0, 12),
  (55, 13, 55, 41, 1, 12, 0, 12),
  (55, 13, 55, 42, 1, 12, 0, 12),
  (55, 13, 55, 43, 1, 12, 0, 12),
  (55, 13, 55, 31, 1, 12, 0, 12),
  (55, 13, 55, 13, 1, 20, 0, 20);
