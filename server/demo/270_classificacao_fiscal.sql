-- The galvanised fiscal classification of the head office, with its own state ICMS (the
-- others, with their rates, come with the product register's demo), the product group it may
-- be used for and products that use the classifications; the sales destinations of the head
-- office and the purchase origins (3 and 5 are imported material, 4 % interstate). The demo
-- user may change the ICMS and PIS/COFINS settings of the classifications (behaviour 172).

INSERT INTO PG_Classificacao_Fiscal (Codigo_Classificacao_Fiscal, ID_Empresa, Classificacao_Fiscal, Descricao_Classif_Fiscal,
  Aliquota_IPI_Material, Interest_Aliqu_IPI, ICMS_Fixo, Interest_ICMS_Fixo, Aliquota_ICMS_Material, Interest_Aliqu_ICMS,
  Perc_Reducao_ICMS, Interest_Reducao_ICMS, Reduzir_Base_ICMS, Interest_Reduzir_Base_ICMS,
  ID_Tipo_Tributacao_IPI, ID_IPI_CST_Grupo, Codigo_Enquadramento_Legal_IPI, Interest_Tipo_Trib_IPI, Interest_ID_IPI_CST_Grupo,
  Interest_CEnquadr_Legal_IPI, ID_Tipo_Tributacao_ICMS, Codigo_ICMS_CST, Interest_Tipo_Trib_ICMS, Interest_Codigo_ICMS_CST,
  ID_PIS_COFINS_CST_Grupo, Interest_ID_PIS_COFINS_CST_Grupo) VALUES
  (5, 1, '7210.49.10', 'Laminados planos galvanizados', 5.00, 5.00, 'S', 'N', 18.00, 0, 33.33, 0, 'S', 'N',
   1, 2, 999, 1, 2, 999, 1, '20', NULL, NULL, 1, 1);

INSERT INTO PG_Classificacao_Fiscal_Grupo_Produto (Codigo_Classificacao_Fiscal, ID_Grupo_Produto) VALUES
  (5, 4);

INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade, Data_Inclusao_Produto, Descricao_Produto,
                        Espessura, Largura, Comprimento, Base, Aba, Abinha, Diametro, ID_Qualidade_Material,
                        Permitir_Saldo_Negativo, Material_Decapado, Efetuar_Controle_de_Estoque, Produto_Disponivel,
                        ID_Resp_Inclusao_Alteracao, Codigo_Classif_Fiscal) VALUES
  (2701, 1, 20, 'TON', '2016-04-01 08:00:00', 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00', 9.50, 1500, 6000, 0, 0, 0, 0, 2, 'N', 'N', 'S', 'S', 1, 2),
  (2702, 1, 11, 'TON', '2016-04-01 08:05:00', 'BOBINA SAE 1008 0,60 X 1200,00', 0.60, 1200, 0, 0, 0, 0, 0, 1, 'N', 'N', 'S', 'S', 1, 1),
  (2703, 1, 10, 'TON', '2015-04-01 08:10:00', 'CHAPA SAE 1008 0,75 X 1000,00 X 2000,00', 0.75, 1000, 2000, 0, 0, 0, 0, 1, 'N', 'N', 'S', 'N', 1, 1);

INSERT INTO PG_Destino_Venda (ID_Empresa, ID_Destino_Venda, Descricao_Destino_Venda, Descricao_Calculo, Codigo_Classif_Fiscal, Disponivel,
  ID_Tipo_Tributacao_IPI, ID_IPI_CST_Grupo, Codigo_Enquadramento_Legal_IPI, Interest_ID_Tipo_Trib_IPI, Interest_ID_IPI_CST_Grupo,
  Interest_CEnquadr_Legal_IPI, ID_Tipo_Tributacao_ICMS, Codigo_ICMS_CST, Interest_ID_Tipo_Trib_ICMS, Interest_Codigo_ICMS_CST,
  ID_PIS_COFINS_CST_Grupo, Interest_ID_PIS_COFINS_CST_Grupo) VALUES
  (1, 1, 'Industrialização', 'IPI e ICMS da classificação fiscal; ICMS interno do estado ou da tabela entre estados', NULL, 'S',
   1, 2, 999, 1, 2, 999, 1, '00', 1, '00', 1, 1),
  (1, 2, 'Consumidor Final Não Contribuinte', 'Venda interestadual: ICMS do estado do cliente sobre valor e IPI, e o FCP', NULL, 'S',
   1, 2, 999, 1, 2, 999, 1, '00', 1, '00', 1, 1),
  (1, 3, 'Exportação', 'Sem IPI, ICMS, PIS e COFINS: imunidade na exportação', NULL, 'S',
   2, 2, 301, 2, 2, 301, 2, '40', 2, '40', 2, 2),
  (2, 1, 'Industrialização', 'IPI e ICMS da classificação fiscal; ICMS interno do estado ou da tabela entre estados', NULL, 'S',
   1, 2, 999, 1, 2, 999, 1, '00', 1, '00', 1, 1);

INSERT INTO PG_Origem_Compra (ID_Origem_Compra, Descricao_Origem_Compra, Descricao_Calculo, Interest_Aliqu_ICMS_Fixo,
  Interest_Reducao_ICMS_Fixo, ID_Tipo_Tributacao_IPI, ID_IPI_CST_Grupo, Codigo_Enquadramento_Legal_IPI, Interest_ID_Tipo_Trib_IPI,
  Interest_ID_IPI_CST_Grupo, Interest_CEnquadr_Legal_IPI, ID_Tipo_Tributacao_ICMS, Codigo_ICMS_CST, Interest_ID_Tipo_Trib_ICMS,
  Interest_Codigo_ICMS_CST, ID_PIS_COFINS_CST_Grupo, Interest_ID_PIS_COFINS_CST_Grupo) VALUES
  (1, 'Nacional', 'ICMS da tabela entre estados', 0, 0, 1, 1, NULL, 1, 1, NULL, 1, '00', 1, '00', 1, 1),
  (3, 'Estrangeira - adquirida no mercado interno', 'ICMS interestadual de 4 % (material importado)', 4.00, 0,
   1, 1, NULL, 1, 1, NULL, 1, '00', 1, '00', 1, 1),
  (5, 'Nacional com conteúdo de importação acima de 40%', 'ICMS interestadual de 4 % (conteúdo importado)', 4.00, 0,
   1, 1, NULL, 1, 1, NULL, 1, '00', 1, '00', 1, 1);

INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (172, 'Alterar ICMS da Classificação Fiscal', 'Alterar o ICMS e o PIS/COFINS das classificações fiscais');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 172, 'S');
