-- The stand-in NF-e service: two invoices of company 1 awaiting authorisation, which the first
-- pass after the demo starts answers — 15700 to Usinas Siderúrgicas de Minas Gerais is
-- authorised, 15701 to Usina Siderúrgica Norte (on the authority's list of irregular tax ids
-- below) is denied — and two number voidings of series 1: 15750 recorded, to be finalised in
-- the window, and 15751 finalised, which the first pass homologates.

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, ID_Especie, Data_Inclusao_NF_Fat,
                            Data_Emissao_NF_Fat, ID_Resp_Emissao_NF, Data_Saida_NF_Fat, ID_Representante, ID_Responsavel_Frete,
                            Qtde_Vol_Transportados, Especie_Vol_Transportados, Marca_Vol_Transportados, Peso_Total_Bruto_NF_Fat,
                            Peso_Total_Liquido_NF_Fat, Valor_Total_Frete_NF_Fat, Valor_Total_Seguro_NF_Fat, Valor_Total_ZFranca_NF_Fat,
                            ICMS_Base_Fat, ICMS_Valor_Total_Fat, IPI_Base_Fat, IPI_Valor_Total_Fat, Valor_Total_Mercadoria_Fat,
                            Valor_Total_NF_Fat, Outras_Despesas_Acessorias, ID_Status_Faturamento, CFOPS_NF_Fat, Nota_Fiscal_de_Entrada,
                            NF_Complementar_de_ICMS, NF_Complementar_de_IPI, NF_Frete_Substituicao_Tributaria, NFE_Tipo_de_Emissao)
VALUES
  (1, 15700, 1, 3003, 15000, 2, '2026-12-17 08:00:00', '2026-12-17 00:00:00', 1, '2026-12-17 10:00:00', NULL, 1, 1, 'BOBINA',
   'VANDRELUX', 2.020, 2.000, 0, 0, 0, 3000.00, 360.00, 3000.00, 150.00, 3000.00, 3150.00, 0, 6, '6101', 'N', 'N', 'N', 'N', 1),
  (1, 15701, 1, 3, 1, 2, '2026-12-17 09:00:00', '2026-12-17 00:00:00', 1, NULL, NULL, 1, 1, 'BOBINA', 'VANDRELUX', 1.010, 1.000,
   0, 0, 0, 1500.00, 180.00, 1500.00, 75.00, 1500.00, 1575.00, 0, 6, '6101', 'N', 'N', 'N', 'N', 1);

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto_Item_Fat,
                                 Descricao_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat, Preco_Unitario_Item_Fat, Valor_Item_Fat,
                                 IPI_Aliquota_Item_Fat, IPI_Base_Item_Fat, IPI_Valor_Item_Fat, ICMS_Aliquota_Item_Fat, ICMS_Reducao_Item_Fat,
                                 ICMS_Base_Item_Fat, ICMS_Valor_Item_Fat, Codigo_ICMS_CST, Codigo_IPI_CST, Codigo_Enquadramento_Legal_IPI,
                                 PIS_Aliquota_Item_Fat, COFINS_Aliquota_Item_Fat, Codigo_PIS_COFINS_CST)
VALUES
  (1, 15700, 1, 1, 2, 2702, 'BOBINA SAE 1008 0,60 X 1200,00', 'TON', 2.000, 1500.00000, 3000.00, 5.00, 3000.00, 150.00, 12.00, 0,
   3000.00, 360.00, '00', '50', 999, 1.65, 7.60, '01'),
  (1, 15701, 1, 1, 2, 2702, 'BOBINA SAE 1008 0,60 X 1200,00', 'TON', 1.000, 1500.00000, 1500.00, 5.00, 1500.00, 75.00, 12.00, 0,
   1500.00, 180.00, '00', '50', 999, 1.65, 7.60, '01');

INSERT INTO FA_Nota_Fiscal_Texto (ID_Serie, ID_Nota_Fiscal, Texto_NF_Faturamento) VALUES
  (1, 15700, 'Pedido de compra do cliente: OC-15700. Entrega em Ipatinga/MG.');

INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Terceiro, ID_Terceiro_Cobranca, ID_Especie_Titulo, ID_Status_Titulo, Numero_Documento,
                       FI_Numero_Titulo, FI_Parcela_Titulo, Data_Emissao, Data_Vencimento, Titulo_Valor, Titulo_Saldo) VALUES
  (15700, 1, 3003, 3003, 1, 1, 15700, '00015700', '1', '2026-12-17 00:00:00', '2027-01-16 00:00:00', 1575.00, 1575.00),
  (15701, 1, 3003, 3003, 1, 1, 15700, '00015700', '2', '2026-12-17 00:00:00', '2027-02-15 00:00:00', 1575.00, 1575.00);

INSERT INTO VX_NFe_Irregular (CNPJ_CPF, Motivo) VALUES ('11444777000161', 'Inscrição estadual suspensa (demonstração)');

INSERT INTO FA_Nota_Fiscal_Inutilizacao (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Resp_Inutilizacao, Data_Inclusao,
                                         ID_Status_NF_Inutilizacao, Motivo_Solicitacao_Inutilizacao) VALUES
  (1, 15750, 1, 1, '2026-12-17 11:00:00', 1, 'Numeração pulada por falha na emissão'),
  (1, 15751, 1, 1, '2026-12-17 11:05:00', 2, 'Formulário inutilizado na impressora');
