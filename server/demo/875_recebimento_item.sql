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

-- The entry types of the classes a receipt line's entry type belongs to (returns, processing
-- returns, a fixed asset transferred within the group, other entries) and the exit types the
-- returns pair with.
INSERT INTO PG_Entrada_Saida (ID_Entrada_Saida, ID_Empresa, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,
                              Exige_Pedido_de_Compra, Criar_Novo_Lote, Recebimento_Inicial, ID_Conta_Contabil_Debito,
                              ID_Conta_Contabil_Credito, ID_Tipo_Tributacao_IPI, ID_IPI_CST_Grupo, Codigo_Enquadramento_Legal_IPI, Interest_ID_Tipo_Trib_IPI, Interest_ID_IPI_CST_Grupo, Interest_CEnquadr_Legal_IPI, ID_Tipo_Tributacao_ICMS, Codigo_ICMS_CST, Interest_Tipo_Trib_ICMS, Interest_Codigo_ICMS_CST, ID_PIS_COFINS_CST_Grupo, Interest_ID_PIS_COFINS_CST_Grupo, Entrada_Saida_Disponivel, Fornecedor_Proprietario, Descricao_Completa, NF_de_Servicos) VALUES
  (87502, 1, '203', 'E', 'Devolução de Venda para Zona Franca', 'N', 'N', 'N', '11301', '21101', 1, 1, 999, 1, 1, 999, 1, '00', 1, '00', 1, 1, 'S', 'N', 'Devolução de venda de produção para a Zona Franca de Manaus', 'N'),
  (87503, 1, '125', 'E', 'Industrialização Efetuada por Outra Empresa', 'N', 'N', 'N', '51101', '51102', 3, 1, 999, 3, 1, 999, 3, '90', 3, '90', 4, 4, 'S', 'N', 'Industrialização efetuada por outra empresa quando a mercadoria não transitou', 'N'),
  (87504, 1, '552', 'E', 'Transferência de Ativo Imobilizado', 'N', 'N', 'N', '11301', '21301', 3, 1, 999, 3, 1, 999, 3, '90', 3, '90', 4, 4, 'S', 'N', 'Transferência de bem do ativo imobilizado', 'N'),
  (87505, 1, '903', 'E', 'Retorno de Remessa para Industrialização', 'N', 'N', 'N', '51101', '51102', 4, 1, 999, 4, 1, 999, 4, '50', 4, '50', 3, 3, 'S', 'S', 'Retorno de mercadoria remetida para industrialização e não aplicada', 'N'),
  (87506, 1, '949', 'E', 'Outras Entradas', 'N', 'N', 'N', '11301', '21101', 3, 1, 999, 3, 1, 999, 3, '90', 3, '90', 4, 4, 'S', 'N', 'Outra entrada de mercadoria não especificada', 'N'),
  (87507, 1, '109', 'S', 'Venda para Zona Franca', 'N', 'N', 'N', '11301', '21101', 1, 1, 999, 1, 1, 999, 1, '00', 1, '00', 1, 1, 'S', 'N', 'Venda de produção para a Zona Franca de Manaus', 'N'),
  (87508, 1, '116', 'S', 'Venda Originada de Encomenda Futura', 'N', 'N', 'N', '11301', '21101', 1, 1, 999, 1, 1, 999, 1, '00', 1, '00', 1, 1, 'S', 'N', 'Venda de produção originada de encomenda para entrega futura', 'N');
