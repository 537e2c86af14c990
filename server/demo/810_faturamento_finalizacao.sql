-- Invoice finalisation: invoice 15600 of company 1 to Metalúrgica Programada (NF-e e-mail set),
-- still open, ready to be finalised in the invoice window: condition 30/60, 2.625,00 issued
-- today's demo day, weights with packaging below the gross, carrier 1 and the item's tax codes.
-- Finalised, it goes to the NF-e service (status 6) with two titles of 1.312,50.
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, ID_Especie, Data_Inclusao_NF_Fat,
                            Data_Emissao_NF_Fat, ID_Resp_Emissao_NF, Data_Saida_NF_Fat, ID_Representante, ID_Responsavel_Frete,
                            Qtde_Vol_Transportados, Especie_Vol_Transportados, Marca_Vol_Transportados, Peso_Total_Bruto_NF_Fat,
                            Peso_Total_Liquido_NF_Fat, Peso_Total_Emb_NF_Fat, Valor_Total_Frete_NF_Fat, Valor_Total_Seguro_NF_Fat,
                            Valor_Total_ZFranca_NF_Fat, ICMS_Base_Fat, ICMS_Valor_Total_Fat, IPI_Base_Fat, IPI_Valor_Total_Fat,
                            Valor_Total_Mercadoria_Fat, Valor_Total_NF_Fat, Outras_Despesas_Acessorias, ID_Status_Faturamento, CFOPS_NF_Fat,
                            Nota_Fiscal_de_Entrada, NF_Complementar_de_ICMS, NF_Complementar_de_IPI, NF_Frete_Substituicao_Tributaria,
                            ID_Transportadora, NFE_Tipo_de_Emissao)
VALUES
  (1, 15600, 1, 10301, 15000, 2, '2026-12-18 08:00:00', '2026-12-18 00:00:00', 1, NULL, NULL, 2, 1, 'BOBINA', 'VANDRELUX', 1.770, 1.750,
   0.020, 0, 0, 0, 2500.00, 300.00, 2500.00, 125.00, 2500.00, 2625.00, 0, 1, '5101', 'N', 'N', 'N', 'N', 1, 1);

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto_Item_Fat,
                                 Descricao_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat, Preco_Unitario_Item_Fat, Valor_Item_Fat,
                                 IPI_Aliquota_Item_Fat, IPI_Base_Item_Fat, IPI_Valor_Item_Fat, ICMS_Aliquota_Item_Fat, ICMS_Reducao_Item_Fat,
                                 ICMS_Base_Item_Fat, ICMS_Valor_Item_Fat, Codigo_ICMS_CST, Codigo_IPI_CST, Codigo_Enquadramento_Legal_IPI,
                                 PIS_Aliquota_Item_Fat, COFINS_Aliquota_Item_Fat, Codigo_PIS_COFINS_CST)
VALUES
  (1, 15600, 1, 1, 1, 2702, 'BOBINA SAE 1008 0,60 X 1200,00', 'TON', 1.750, 1428.57143, 2500.00, 5.00, 2500.00, 125.00, 12.00, 0,
   2500.00, 300.00, '00', '50', 999, 1.65, 7.60, '01');
