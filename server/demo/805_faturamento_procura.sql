-- The invoice search and the sales-order notes: an open invoice of ACME billing two approved
-- sales orders whose notes the invoice shows before it is finalised, and an issued invoice of
-- Beta Tubos with the customer's material code and purchase order of its order, so that the
-- search finds it by either.

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,
                       Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, ID_Resp_Aprovacao_Gerencia,
                       Data_Aprovacao_Gerencia, ID_Resp_Aprovacao_Credito, Data_Aprovacao_Credito, ID_Resp_Aprovacao_Diretoria,
                       Data_Aprovacao_Diretoria, Perc_Comissao_Comprador_PV, ID_Tipo_Pedido_Venda, Liberado_para_Expedicao,
                       ID_Origem_Compra)
VALUES (15401, 1, 10900, 10900, 1, 1, '2026-12-05 09:00:00', 1, 2, 1, 1, 'ACME-15401', 'Entregar somente pela manhã.', 9, 8,
        '2026-12-05 10:00:00', 2, '2026-12-05 11:00:00', 7, '2026-12-05 12:00:00', 0, 1, 'S', 1),
       (15402, 1, 10900, 10900, 1, 1, '2026-12-06 09:00:00', 1, 2, 1, 1, 'ACME-15402', 'Embalar em pallets de madeira tratada.', 9, 8,
        '2026-12-06 10:00:00', 2, '2026-12-06 11:00:00', 7, '2026-12-06 12:00:00', 0, 1, 'S', 1),
       (15403, 1, 10905, 10905, 1, 1, '2026-12-01 09:00:00', 1, 2, 1, 1, 'OC-BETA-77', 'Conforme pedido de compra do cliente', 9, 8,
        '2026-12-01 10:00:00', 2, '2026-12-01 11:00:00', 7, '2026-12-01 12:00:00', 0, 1, 'S', 1);

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Descricao_Material_PV,
                            Qtde_Total_Pedida_Item_PV, Codigo_Unidade_PV, Valor_Unitario_Item_PV, Valor_Total_PV,
                            Qtde_Total_Atendida_Item_PV, Aliquota_IPI_Item_PV, Aliquota_ICMS_Item_PV, Reducao_ICMS_Item_PV,
                            ID_Status_Pedido_Item, Faturamento_por_Pecas, Codigo_Material_no_Cliente)
VALUES (15401, 1, 1, 1, 'CHAPA 2,00 x 1200 x 3000', 2.000, 'TON', 1000, 2000.00, 0, 5, 18, 0, 1, 'N', NULL),
       (15402, 1, 1, 1, 'BOBINA 2,00 x 1200', 1.000, 'TON', 1000, 1000.00, 0, 5, 18, 0, 1, 'N', NULL),
       (15403, 1, 1, 1, 'TIRA 2,00 x 150', 1.500, 'TON', 1100, 1650.00, 1.500, 5, 18, 0, 3, 'N', 'BT-TIRA-150');

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, ID_Especie, Data_Inclusao_NF_Fat,
                            Data_Emissao_NF_Fat, ID_Resp_Emissao_NF, ID_Representante, ID_Responsavel_Frete, Qtde_Vol_Transportados,
                            Especie_Vol_Transportados, Peso_Total_Bruto_NF_Fat, Peso_Total_Liquido_NF_Fat, Valor_Total_Frete_NF_Fat,
                            Valor_Total_Seguro_NF_Fat, Valor_Total_ZFranca_NF_Fat, Valor_Total_Mercadoria_Fat, Valor_Total_NF_Fat,
                            Outras_Despesas_Acessorias, ID_Status_Faturamento, CFOPS_NF_Fat, Nota_Fiscal_de_Entrada, ID_Carregamento,
                            NF_Complementar_de_ICMS, NF_Complementar_de_IPI, NF_Frete_Substituicao_Tributaria, NFE_Tipo_de_Emissao)
VALUES
  (1, 15401, 1, 10900, 15000, 2, '2026-12-17 09:00:00', '2026-12-17 00:00:00', 1, NULL, 1, 2, 'VOLUME', 3.020, 3.000, 0, 0, 0, 3000.00,
   3000.00, 0, 1, '5101', 'N', NULL, 'N', 'N', 'N', 1),
  (1, 15402, 1, 10905, 15000, 2, '2026-12-11 09:00:00', '2026-12-11 00:00:00', 1, NULL, 1, 1, 'VOLUME', 1.510, 1.500, 0, 0, 0, 1650.00,
   1650.00, 0, 2, '5101', 'N', NULL, 'N', 'N', 'N', 1);

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Empresa_do_Estoque, ID_Entrada_Saida,
                                 ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Produto_Item_Fat, Serie_Lote_Item_Fat, ID_Lote_Item_Fat,
                                 ID_Almox_Item_Fat, ID_Terceiro_Item_Fat, Descricao_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat,
                                 Quantidade_Bruta_Item_Fat, Qtde_Pecas_Item_Fat, Preco_Unitario_Item_Fat, Valor_Item_Fat,
                                 Outras_Desp_Acess_Item_Fat, IPI_Aliquota_Item_Fat, ICMS_Aliquota_Item_Fat, ICMS_Reducao_Item_Fat)
VALUES
  (1, 15401, 1, 1, 1, 1, 15401, 1, 1, 'A', 10903, 6, 3001, 'CHAPA 2,00 X 1200 X 3000', 'TON', 2.000, 2.010, NULL,
   1000.00000, 2000.00, 0, 5.00, 18.00, 0),
  (1, 15401, 2, 1, 1, 1, 15402, 1, 1, 'A', 10903, 6, 3001, 'BOBINA 2,00 X 1200', 'TON', 1.000, 1.010, NULL,
   1000.00000, 1000.00, 0, 5.00, 18.00, 0),
  (1, 15402, 1, 1, 1, 1, 15403, 1, 1, 'A', 10903, 6, 3001, 'TIRA 2,00 X 150', 'TON', 1.500, 1.510, NULL,
   1100.00000, 1650.00, 0, 5.00, 18.00, 0);
