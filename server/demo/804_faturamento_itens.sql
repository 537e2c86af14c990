-- Invoice items: a hand-typed open invoice (an item of the 101/102 pair and one of a type in no
-- pair), an open invoice generated from loading 15300 whose item has two lengths, an incoming
-- import invoice rejected by the tax authority with one import declaration, and an active one;
-- the resale operation that pairs with own production, and Argentina's states.

INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Nome_Estado, Sigla_Estado, Codigo_Estado_na_Uniao, Area_de_Livre_Comercio) VALUES
  (54, 1, 'Buenos Aires', 'BA', NULL, 'N'),
  (54, 5, 'Córdoba', 'CB', NULL, 'N');

INSERT INTO PG_Entrada_Saida (ID_Entrada_Saida, ID_Empresa, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,
  ID_Conta_Contabil_Debito, ID_Conta_Contabil_Credito, ID_Tipo_Tributacao_IPI, ID_IPI_CST_Grupo, Codigo_Enquadramento_Legal_IPI, Interest_ID_Tipo_Trib_IPI, Interest_ID_IPI_CST_Grupo, Interest_CEnquadr_Legal_IPI, ID_Tipo_Tributacao_ICMS, Codigo_ICMS_CST, Interest_Tipo_Trib_ICMS, Interest_Codigo_ICMS_CST, ID_PIS_COFINS_CST_Grupo, Interest_ID_PIS_COFINS_CST_Grupo, Entrada_Saida_Disponivel, Fornecedor_Proprietario, Descricao_Completa) VALUES
  (15301, 1, '102', 'S', 'Revenda de Mercadoria', '11201', '31201', 1, 2, 999, 1, 2, 999, 1, '00', 1, '00', 1, 1, 'S', 'N', 'Revenda de Mercadoria');

INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, ID_PT_Entrada_Saida, ID_Status_Carregamento, Data_Inclusao, ID_Resp_Inclusao,
                             Data_Conclusao, ID_Resp_Conclusao, Observacao_Carregamento, ID_Transportadora, ID_Tipo_Caminhao,
                             Valor_Custos_Extras, Calculo_por_Capac_Tot_de_Carga, ID_Tipo_Distribuicao, Fat_Antecipado_Autorizado)
VALUES (15300, 1, 15100, 4, '2026-12-16 07:45:00', 1, '2026-12-16 09:00:00', 1, 'Tiras cortadas para Forjaria Alfa', 1, 3,
        0, 'N', 1, 'N');

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, ID_Especie, Data_Inclusao_NF_Fat,
                            Data_Emissao_NF_Fat, ID_Resp_Emissao_NF, ID_Representante, ID_Responsavel_Frete, Qtde_Vol_Transportados,
                            Especie_Vol_Transportados, Peso_Total_Bruto_NF_Fat, Peso_Total_Liquido_NF_Fat, Valor_Total_Frete_NF_Fat,
                            Valor_Total_Seguro_NF_Fat, Valor_Total_ZFranca_NF_Fat, Valor_Total_Mercadoria_Fat, Valor_Total_NF_Fat,
                            Outras_Despesas_Acessorias, ID_Status_Faturamento, CFOPS_NF_Fat, Nota_Fiscal_de_Entrada, ID_Carregamento,
                            NF_Complementar_de_ICMS, NF_Complementar_de_IPI, NF_Frete_Substituicao_Tributaria, NFE_Tipo_de_Emissao)
VALUES
  (1, 15301, 1, 1, 15000, 2, '2026-12-17 08:00:00', '2026-12-17 00:00:00', 1, NULL, 1, 2, 'VOLUME', 3.750, 3.700, 0, 0, 0, 3450.00, 3450.00,
   0, 1, '5102/5124', 'N', NULL, 'N', 'N', 'N', 1),
  (1, 15302, 1, 1, 15000, 2, '2026-12-16 10:00:00', '2026-12-16 00:00:00', 1, NULL, 1, 1, 'VOLUME', 1.215, 1.200, 0, 0, 0, 1200.00, 1200.00,
   0, 1, '5101', 'N', 15300, 'N', 'N', 'N', 1),
  (1, 15303, 1, 3, 15000, 2, '2026-12-15 11:00:00', '2026-12-15 00:00:00', 1, NULL, 1, 1, 'VOLUME', 5.000, 5.000, 0, 0, 0, 4000.00, 4120.00,
   120.00, 7, '3102', 'S', NULL, 'N', 'N', 'N', 1),
  (1, 15304, 1, 1, 15000, 2, '2026-12-14 09:00:00', '2026-12-14 00:00:00', 1, NULL, 1, 1, 'VOLUME', 1.010, 1.000, 0, 0, 0, 1000.00, 1000.00,
   0, 2, '5101', 'N', NULL, 'N', 'N', 'N', 1);

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Empresa_do_Estoque, ID_Entrada_Saida,
                                 ID_Carregamento, ID_Carregamento_Item, ID_Produto_Item_Fat, Serie_Lote_Item_Fat, ID_Lote_Item_Fat,
                                 ID_Almox_Item_Fat, ID_Terceiro_Item_Fat, Descricao_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat,
                                 Quantidade_Bruta_Item_Fat, Qtde_Pecas_Item_Fat, Preco_Unitario_Item_Fat, Valor_Item_Fat,
                                 Outras_Desp_Acess_Item_Fat, IPI_Aliquota_Item_Fat, ICMS_Aliquota_Item_Fat, ICMS_Reducao_Item_Fat)
VALUES
  (1, 15301, 1, 1, 1, 15301, NULL, NULL, 1, 'A', 10903, 6, 3001, 'BOBINA LAMINADA A FRIO 2,00 X 1200', 'TON', 2.500, 2.530, NULL,
   900.00000, 2250.00, 0, 5.00, 18.00, 0),
  (1, 15301, 2, 1, 1, 5601, NULL, NULL, 1, NULL, NULL, NULL, NULL, 'INDUSTRIALIZAÇÃO DE CHAPAS', 'TON', 1.250, 1.270, NULL,
   960.00000, 1200.00, 0, 0, 12.00, 0),
  (1, 15302, 1, 1, 1, 13901, 15300, 1, 1, 'A', 10903, 6, 3001, 'TIRAS CORTADAS 2,00 X 300', 'PCS', 1.200, 1.215, 40,
   30.00000, 1200.00, 0, 5.00, 18.00, 0),
  (1, 15303, 1, 1, 1, 3502, NULL, NULL, 1, NULL, NULL, NULL, NULL, 'BOBINA IMPORTADA 2,00 X 1200', 'TON', 5.000, 5.000, NULL,
   800.00000, 4000.00, 120.00, 0, 18.00, 0),
  (1, 15304, 1, 1, 1, 13901, NULL, NULL, 1, 'A', 10903, 6, 3001, 'BOBINA LAMINADA A FRIO 2,00 X 1200', 'TON', 1.000, 1.010, NULL,
   1000.00000, 1000.00, 0, 0, 18.00, 0);

INSERT INTO FA_Nota_Fiscal_Item_Comprimento (ID_Empresa, ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, Comprimento_Nota_Fiscal_Item,
                                             Qtde_Compr_Nota_Fiscal_Item, Codigo_Unidade, Cod_Mat_Cliente_Compr_NF_Item, ID_Carregamento,
                                             ID_Carregamento_Item, Compr_Carregamento_Item)
VALUES (1, 1, 15302, 1, 2000.00, 25.000, 'PCS', 'FA-TIRA-2000', 15300, 1, 2000.00),
       (1, 1, 15302, 1, 3000.00, 15.000, 'PCS', 'FA-TIRA-3000', 15300, 1, 3000.00);

INSERT INTO FA_Nota_Fiscal_Dados_Importacao (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, DI_Numero, DI_Data_de_Registro,
                                             Desembaraco_Local, Desembaraco_ID_Pais, Desembaraco_Codigo_Estado, Desembaraco_Data,
                                             Codigo_do_Exportador, II_Base_Calculo, II_Despesas_Aduaneiras, II_Valor, II_IOF,
                                             DI_Via_Transporte_Internacional, DI_Valor_da_AFRMM, DI_Forma_de_Importacao,
                                             DI_CNPJ_Adquirente, DI_ID_Pais_Adquirente, DI_Codigo_Estado_Adquirente,
                                             DI_Valor_do_Desconto_do_Item, Numero_de_Drawback)
VALUES (1, 15303, 1, '2612345678', '2026-12-10 00:00:00', 'Porto de Santos', 55, 35, '2026-12-12 00:00:00', 'ACERIA-BA-001',
        4000.00, 150.00, 480.00, 12.00, 1, 100.00, '1', NULL, NULL, NULL, 0, NULL);
