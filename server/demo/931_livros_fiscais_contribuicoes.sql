-- The EFD Contribuições file's energy bill, November 2026: Companhia Paulista de Energia's bill
-- 1126 (model 06) in its two items, off-peak consumption and contracted demand, each with its
-- PIS and COFINS (C501 and C505) and the energy purchase's own operation (the book row keeps its
-- nature, so the Sintegra file lists no goods item for the bill); the bill's totals are set in
-- Livros_Fiscais_Contribuicoes_Demo.cpp.
INSERT INTO PG_Entrada_Saida (ID_Entrada_Saida, ID_Empresa, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,
  Descricao_Completa, Entrada_Saida_Disponivel, Fornecedor_Proprietario, NF_de_Servicos, Exige_Pedido_de_Compra, Criar_Novo_Lote,
  ID_Conta_Contabil_Debito, ID_Conta_Contabil_Credito, ID_Tipo_Tributacao_IPI, ID_IPI_CST_Grupo, Codigo_Enquadramento_Legal_IPI,
  Interest_ID_Tipo_Trib_IPI, Interest_ID_IPI_CST_Grupo, Interest_CEnquadr_Legal_IPI, ID_Tipo_Tributacao_ICMS, Codigo_ICMS_CST,
  Interest_Tipo_Trib_ICMS, Interest_Codigo_ICMS_CST, ID_PIS_COFINS_CST_Grupo, Interest_ID_PIS_COFINS_CST_Grupo) VALUES
  (9331, 1, '253', 'E', 'Compra de Energia Elétrica', 'Compra de energia elétrica por estabelecimento industrial', 'S',
   'N', 'S', 'N', 'N', '11301', '21101', 3, 1, 999, 3, 1, 999, 3, '90', 3, '90', 4, 4);

INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida, Descricao_Compl_Item, Codigo_Unidade,
  Quantidade_Recebida, Valor_Mercadoria_Receb_Item, Valor_Frete_Receb_Item, Valor_Seguro_Receb_Item, ICMS_Aliquota_Receb_Item,
  ICMS_Base_Receb_Item, ICMS_Valor_Receb_Item, ICMS_Isentos_Receb_Item, ICMS_Outros_Receb_Item, PIS_Base_Receb_Item, PIS_Aliquota_Receb_Item,
  PIS_Valor_Receb_Item, COFINS_Base_Receb_Item, COFINS_Aliquota_Receb_Item, COFINS_Valor_Receb_Item, Codigo_ICMS_CST, Codigo_PIS_COFINS_CST) VALUES
  (1126, 1, 1, 9331, 'Energia elétrica - consumo fora de ponta', 'UN', 1, 1600.00, 0, 0, 18.00, 1600.00, 288.00, 0, 0, 1600.00, 1.65, 26.40,
   1600.00, 7.60, 121.60, '00', '50'),
  (1126, 2, 1, 9331, 'Energia elétrica - demanda contratada', 'UN', 1, 760.00, 0, 0, 18.00, 760.00, 136.80, 0, 0, 760.00, 1.65, 12.54,
   760.00, 7.60, 57.76, '00', '50');
