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

-- The cancelled exit 16920 to Usina Siderúrgica Norte (its book row is cancelled already): the
-- NF-e cancelled on its day at the customer's request, its item with the PIS and COFINS it would
-- have borne. Its number's predecessor was voided with the others before November.
INSERT INTO FA_Nota_Fiscal_Inutilizacao (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Resp_Inutilizacao, Data_Inclusao,
  ID_Status_NF_Inutilizacao, Motivo_Solicitacao_Inutilizacao, NFE_Data_Protocolo_Autoriz, NFE_Numero_Protocolo_Autoriz,
  NFE_Retorno_Codigo_Status, NFE_Retorno_Descr_Status) VALUES
  (1, 16919, 1, 1, '2026-10-20 09:00:00', 3, 'Numeração pulada na troca de sistema emissor', '2026-10-20 09:05:00', '135260000016919',
   '102', 'Inutilização de número homologado'),
  (1, 7701, 1, 1, '2026-10-20 09:00:00', 3, 'Numeração pulada na troca de sistema emissor', '2026-10-20 09:05:00', '135260000007701',
   '102', 'Inutilização de número homologado');

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Especie, ID_Condicao_Pagamento, ID_Status_Faturamento,
  Data_Emissao_NF_Fat, Data_Saida_NF_Fat, Nota_Fiscal_de_Entrada, ID_Responsavel_Frete, Qtde_Vol_Transportados, Peso_Total_Bruto_NF_Fat,
  Peso_Total_Liquido_NF_Fat, Valor_Total_Mercadoria_Fat, Valor_Total_Frete_NF_Fat, Valor_Total_Seguro_NF_Fat, Valor_Total_NF_Fat,
  Chave_Acesso_NFE, CFOPS_NF_Fat, ID_Resp_Cancelamento_NF, Data_Cancelamento_NF, Motivo_Cancelamento_NF) VALUES
  (1, 16920, 1, 3, 2, NULL, 5, '2026-11-19 10:00:00', '2026-11-19 11:00:00', 'N', 1, 1, 3.200, 3.200, 8000.00, 0, 0, 8400.00,
   '35261112345678000195550010000169201000169201', '6.101', 1, '2026-11-19 15:00:00', 'Cancelada a pedido do cliente');

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto_Item_Fat,
  Descricao_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat, Valor_Item_Fat, ICMS_Aliquota_Item_Fat, ICMS_Base_Item_Fat,
  ICMS_Valor_Item_Fat, IPI_Aliquota_Item_Fat, IPI_Base_Item_Fat, IPI_Valor_Item_Fat, PIS_Base_Item_Fat, PIS_Aliquota_Item_Fat,
  PIS_Valor_Item_Fat, COFINS_Base_Item_Fat, COFINS_Aliquota_Item_Fat, COFINS_Valor_Item_Fat, Codigo_PIS_COFINS_CST) VALUES
  (1, 16920, 1, 1, 2, 1, 'CHAPA SAE 1008 2,00 X 1200,00 X 3000,00', 'TON', 3.200, 8000.00, 12.00, 8000.00, 960.00, 5.00, 8000.00,
   400.00, 8000.00, 1.65, 132.00, 8000.00, 7.60, 608.00, '01');

-- The import 14810 of Acerías del Sur: the company's own entry invoice 1/7702 (model 01, as its
-- book row) with the import declaration of the book row's remark (its PIS and COFINS on import
-- are set in Livros_Fiscais_Contribuicoes_Demo.cpp).
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Especie, ID_Condicao_Pagamento, ID_Status_Faturamento,
  Data_Emissao_NF_Fat, Data_Saida_NF_Fat, Nota_Fiscal_de_Entrada, ID_Responsavel_Frete, Qtde_Vol_Transportados, Peso_Total_Bruto_NF_Fat,
  Peso_Total_Liquido_NF_Fat, Valor_Total_Mercadoria_Fat, Valor_Total_Frete_NF_Fat, Valor_Total_Seguro_NF_Fat, Valor_Total_NF_Fat,
  Chave_Acesso_NFE, CFOPS_NF_Fat) VALUES
  (1, 7702, 1, 16400, 1, NULL, 3, '2026-11-03 00:00:00', '2026-11-03 00:00:00', 'S', 1, 1, 5.000, 5.000, 18250.00, 0, 0, 18250.00,
   NULL, '3.101');

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto_Item_Fat,
  Descricao_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat, Valor_Item_Fat, ICMS_Aliquota_Item_Fat, ICMS_Base_Item_Fat,
  ICMS_Valor_Item_Fat, ICMS_Isentos_Item_Fat) VALUES
  (1, 7702, 1, 1, 3501, 4, 'BOBINA SAE 1008 1,50 X 1200,00', 'TON', 5.000, 18250.00, 0, 0, 0, 18250.00);

INSERT INTO FA_Nota_Fiscal_Dados_Importacao (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, DI_Numero, DI_Data_de_Registro,
  Desembaraco_Local, Desembaraco_ID_Pais, Desembaraco_Codigo_Estado, Desembaraco_Data, Codigo_do_Exportador, II_Base_Calculo,
  II_Despesas_Aduaneiras, II_Valor, II_IOF, DI_Via_Transporte_Internacional, DI_Valor_da_AFRMM, DI_Forma_de_Importacao,
  DI_Valor_do_Desconto_do_Item) VALUES
  (1, 7702, 1, '2612345678', '2026-10-29 00:00:00', 'Porto de Santos', 55, 35, '2026-10-31 00:00:00', 'ACERIA-BA-001', 18250.00, 0, 0, 0,
   1, 0, '1', 0);
