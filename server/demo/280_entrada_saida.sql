-- Entry/exit types of company 1 (sale, interstate sale, sales return, purchase, transfer out
-- and in) with their CFOPs, tax situation blocks, CFOP prefixes and accounts (of the chart in
-- 640_contabilidade.sql); the stock movement and lot types they name; the species of fiscal
-- documents; a series of company 2.

INSERT INTO CE_Tipo_Movimento (ID_Tipo_Movimento, Descricao_Tipo_Movimento, Descricao_Resu_Tipo_Movto) VALUES
  (1, 'Entrada por compra', 'ENT COMPRA'),
  (2, 'Saída por venda', 'SAI VENDA'),
  (3, 'Entrada por devolução de venda', 'ENT DEVOLUCAO'),
  (4, 'Saída por transferência', 'SAI TRANSF'),
  (5, 'Entrada por transferência', 'ENT TRANSF');

INSERT INTO CE_Tipo_Lote (ID_Tipo_Lote, Descricao_Tipo_Lote) VALUES
  (1, 'Matéria-prima'), (2, 'Produto acabado'), (3, 'Devolução');

INSERT INTO PG_Prefixo_CFOP (ID_Prefixo_CFOP, Descricao_Prefixo_CFOP) VALUES
  (1, 'Entradas do estado'), (2, 'Entradas de outros estados'), (3, 'Entradas do exterior'),
  (5, 'Saídas para o estado'), (6, 'Saídas para outros estados'), (7, 'Saídas para o exterior');

INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Tipo_Entrada_Saida, Descricao_Entrada_Saida, Entrada_Saida_Disponivel,
  ID_CE_Tipo_Movimento, Fornecedor_Proprietario, ID_Tipo_Lote_de_Entrada, Identificador_CFOP, Descricao_Completa, Descricao_Nat_Oper_NF,
  Permite_Solicitacao_NF, Exige_Pedido_de_Compra, NF_de_Servicos, Criar_Novo_Lote, Recebimento_Inicial, Exige_Condicao_de_Pagamento,
  Permitir_Material_Produtivo, Permitir_Material_Nao_Produtivo,
  ID_Tipo_Tributacao_IPI, ID_IPI_CST_Grupo, Codigo_Enquadramento_Legal_IPI, Interest_ID_Tipo_Trib_IPI, Interest_ID_IPI_CST_Grupo,
  Interest_CEnquadr_Legal_IPI, ID_Tipo_Tributacao_ICMS, Codigo_ICMS_CST, Interest_Tipo_Trib_ICMS, Interest_Codigo_ICMS_CST,
  ID_PIS_COFINS_CST_Grupo, ID_Conta_Contabil_Debito, ID_Conta_Contabil_Credito, Interest_ID_PIS_COFINS_CST_Grupo) VALUES
  (1, 1, 'S', 'Venda de produção', 'S', 2, 'N', NULL, '101', 'Venda de produção do estabelecimento dentro do estado',
   'Venda de produção', 'S', 'N', 'N', 'N', 'N', 'S', 'S', 'N', 1, 2, 999, 1, 2, 999, 1, '00', 1, '00', 1, '11201', '31201', 1),
  (1, 2, 'S', 'Venda interestadual', 'S', 2, 'N', NULL, '6101', 'Venda de produção do estabelecimento para outro estado',
   'Venda de produção', 'S', 'N', 'N', 'N', 'N', 'S', 'S', 'N', 1, 2, 999, 1, 2, 999, 1, '00', 1, '00', 1, '11201', '31201', 1),
  (1, 3, 'E', 'Devolução de venda', 'S', 3, 'N', 3, '1201', 'Devolução de venda de produção do estabelecimento',
   'Devolução de venda', 'N', 'N', 'N', 'S', 'N', 'N', 'S', 'N', 1, 1, 999, 1, 1, 999, 1, '00', 1, '00', 1, '11302', '31201', 1),
  (1, 4, 'E', 'Compra para industrialização', 'S', 1, 'N', 1, '1101', 'Compra para industrialização dentro do estado',
   'Compra para industrialização', 'N', 'S', 'N', 'S', 'N', 'S', 'S', 'N', 1, 1, 999, 1, 1, 999, 1, '00', 1, '00', 1, '11301', '21101', 1),
  (1, 5, 'S', 'Transferência de produção', 'S', 4, 'N', NULL, '5151', 'Transferência de produção do estabelecimento',
   'Transferência de produção', 'S', 'N', 'N', 'N', 'N', 'N', 'S', 'S', 3, 2, 999, 3, 2, 999, 3, '90', 3, '90', 4, '11501', '21301', 4),
  (1, 6, 'E', 'Transferência para industrialização', 'S', 5, 'N', 1, '1151', 'Transferência recebida para industrialização',
   'Transferência para industrialização', 'N', 'N', 'N', 'S', 'N', 'N', 'S', 'S', 3, 1, 999, 3, 1, 999, 3, '90', 3, '90', 4, '11301', '21301', 4);

INSERT INTO PG_Entrada_Saida_Prefixo_CFOP (ID_Empresa, ID_Entrada_Saida, ID_Prefixo_CFOP, ID_Situacao_Tributaria) VALUES
  (1, 1, 5, 1), (1, 1, 6, 1), (1, 2, 6, 1), (1, 3, 1, 1), (1, 3, 2, 1), (1, 4, 1, 1), (1, 4, 2, 1), (1, 5, 5, 4), (1, 6, 1, 4);

INSERT INTO PG_Especie (ID_Especie, Descricao_Resu_Especie, Descricao_Especie) VALUES
  (1, 'NF', 'Nota Fiscal'), (2, 'NFe', 'Nota Fiscal Eletrônica'), (3, 'CT', 'Conhecimento de Transporte');

INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie, Identificador_Serie)
VALUES (2, 2, 'Série 1 da filial', '2016-01-01 00:00:00', '1');

INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (171, 'Tipos de Entrada/Saída', 'Incluir, alterar e excluir tipos de entrada/saída');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 171, 'S');
