-- Invoice cancellation: three invoices of company 1 to Usinas Siderúrgicas de Minas Gerais
-- awaiting authorisation, which the first pass of the NF-e service authorises (the demo loader
-- dates them: 16200 and 16202 issued today by the demo user, 16201 yesterday by Bruno Lima).
-- 16200 has a 30/60/90 condition and its three titles (the financial department is notified of its
-- cancellation); 16202 has a correction letter awaiting approval, which stops its cancellation;
-- 16201 may be cancelled only by Ana Souza, the responsible for cancellations. Cancelled within
-- 24 hours of its authorisation, 16200 gets its cancellation event and its file in
-- nfe-xml/Eventos.

INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto, Descricao_Cond_Pagto,
                                   Cond_Pagto_Disponivel, Data_Pre_Fixada, Disponivel_para_Op_de_Compra,
                                   Disponivel_para_Op_de_Venda, Informar_Depto_Financeiro)
VALUES (16200, 1, '30/60/90 DIAS', 'Pagamento em 30, 60 e 90 dias', 'S', 'N', 'N', 'S', 'N');

INSERT INTO PG_Condicao_Pagamento_Item (ID_Condicao_Pagamento, ID_Condicao_Pagamento_Item, ID_Empresa,
                                        Qtde_Dias_Pagamento, Percentual_Pagamento)
VALUES (16200, 1, 1, 30, 33.33), (16200, 2, 1, 60, 33.33), (16200, 3, 1, 90, 33.34);

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, ID_Especie, Data_Inclusao_NF_Fat,
                            Data_Emissao_NF_Fat, ID_Resp_Emissao_NF, Data_Saida_NF_Fat, ID_Representante, ID_Responsavel_Frete,
                            Qtde_Vol_Transportados, Especie_Vol_Transportados, Marca_Vol_Transportados, Peso_Total_Bruto_NF_Fat,
                            Peso_Total_Liquido_NF_Fat, Valor_Total_Frete_NF_Fat, Valor_Total_Seguro_NF_Fat, Valor_Total_ZFranca_NF_Fat,
                            ICMS_Base_Fat, ICMS_Valor_Total_Fat, IPI_Base_Fat, IPI_Valor_Total_Fat, Valor_Total_Mercadoria_Fat,
                            Valor_Total_NF_Fat, Outras_Despesas_Acessorias, ID_Status_Faturamento, CFOPS_NF_Fat, Nota_Fiscal_de_Entrada,
                            NF_Complementar_de_ICMS, NF_Complementar_de_IPI, NF_Frete_Substituicao_Tributaria, NFE_Tipo_de_Emissao)
VALUES
  (1, 16200, 1, 3003, 16200, 2, '2026-12-18 08:00:00', '2026-12-18 00:00:00', 1, '2026-12-18 10:00:00', NULL, 1, 1, 'BOBINA',
   'VANDRELUX', 3.030, 3.000, 0, 0, 0, 4500.00, 540.00, 4500.00, 225.00, 4500.00, 4725.00, 0, 6, '6101', 'N', 'N', 'N', 'N', 1),
  (1, 16201, 1, 3003, 1, 2, '2026-12-17 08:00:00', '2026-12-17 00:00:00', 3, '2026-12-17 10:00:00', NULL, 1, 1, 'BOBINA',
   'VANDRELUX', 1.010, 1.000, 0, 0, 0, 1500.00, 180.00, 1500.00, 75.00, 1500.00, 1575.00, 0, 6, '6101', 'N', 'N', 'N', 'N', 1),
  (1, 16202, 1, 3003, 1, 2, '2026-12-18 09:00:00', '2026-12-18 00:00:00', 1, '2026-12-18 11:00:00', NULL, 1, 1, 'BOBINA',
   'VANDRELUX', 1.010, 1.000, 0, 0, 0, 1500.00, 180.00, 1500.00, 75.00, 1500.00, 1575.00, 0, 6, '6101', 'N', 'N', 'N', 'N', 1);

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto_Item_Fat,
                                 Descricao_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat, Preco_Unitario_Item_Fat, Valor_Item_Fat,
                                 IPI_Aliquota_Item_Fat, IPI_Base_Item_Fat, IPI_Valor_Item_Fat, ICMS_Aliquota_Item_Fat, ICMS_Reducao_Item_Fat,
                                 ICMS_Base_Item_Fat, ICMS_Valor_Item_Fat, Codigo_ICMS_CST, Codigo_IPI_CST, Codigo_Enquadramento_Legal_IPI,
                                 PIS_Aliquota_Item_Fat, COFINS_Aliquota_Item_Fat, Codigo_PIS_COFINS_CST)
VALUES
  (1, 16200, 1, 1, 2, 2702, 'BOBINA SAE 1008 0,60 X 1200,00', 'TON', 3.000, 1500.00000, 4500.00, 5.00, 4500.00, 225.00, 12.00, 0,
   4500.00, 540.00, '00', '50', 999, 1.65, 7.60, '01'),
  (1, 16201, 1, 1, 2, 2702, 'BOBINA SAE 1008 0,60 X 1200,00', 'TON', 1.000, 1500.00000, 1500.00, 5.00, 1500.00, 75.00, 12.00, 0,
   1500.00, 180.00, '00', '50', 999, 1.65, 7.60, '01'),
  (1, 16202, 1, 1, 2, 2702, 'BOBINA SAE 1008 0,60 X 1200,00', 'TON', 1.000, 1500.00000, 1500.00, 5.00, 1500.00, 75.00, 12.00, 0,
   1500.00, 180.00, '00', '50', 999, 1.65, 7.60, '01');

INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Terceiro, ID_Terceiro_Cobranca, ID_Especie_Titulo, ID_Status_Titulo, Numero_Documento,
                       FI_Numero_Titulo, FI_Parcela_Titulo, Data_Emissao, Data_Vencimento, Titulo_Valor, Titulo_Saldo) VALUES
  (16200, 1, 3003, 3003, 1, 1, 16200, '00016200', '01', '2026-12-18 00:00:00', '2027-01-17 00:00:00', 1575.00, 1575.00),
  (16201, 1, 3003, 3003, 1, 1, 16200, '00016200', '02', '2026-12-18 00:00:00', '2027-02-16 00:00:00', 1575.00, 1575.00),
  (16202, 1, 3003, 3003, 1, 1, 16200, '00016200', '03', '2026-12-18 00:00:00', '2027-03-18 00:00:00', 1575.00, 1575.00);

INSERT INTO FA_Nota_Fiscal_Carta_Correcao (ID_Serie, ID_Nota_Fiscal, ID_Carta_Correcao, Data_Inclusao, ID_Resp_Inclusao,
                                           ID_Status_Carta_Correcao, Descricao_Carta_Correcao, ID_Resp_Aprovacao)
VALUES (1, 16202, 1, '2026-12-18 12:00:00', 1, 4, 'Peso bruto dos volumes: onde se le 1.620 kg leia-se 1.602 kg', 1);
