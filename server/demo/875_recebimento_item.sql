-- The receipt item window's material: a disc of subgroup 8, whose lines take no limit of 40 on
-- a lot and whose informed merchandise value only purchases may carry.
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto,
                             Descricao_Resu_Tipo_Produto, Controle_por_Lote, Descr_Editavel_CadProduto,
                             Validacao_Dimensional_de_Largura, Controle_de_SkipLote) VALUES
  (87501, 1, 1, 8, 'Disco Laminado a Frio', 'DISCO', 'S', 'N', 'N', 'N');

INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade, Data_Inclusao_Produto, Descricao_Produto,
                        Espessura, Largura, Comprimento, Base, Aba, Abinha, Diametro, ID_Qualidade_Material,
                        Material_Decapado, Efetuar_Controle_de_Estoque, Produto_Disponivel, Codigo_Classif_Fiscal) VALUES
  (87501, 1, 87501, 'TON', '2016-03-01 09:30:00', 'DISCO SAE 1008 2,00 X 300,00', 2.00, 0, 0, 0, 0, 0, 300, 1, 'N', 'S', 'S', 5);
