-- Pending loadings for the picker of the loading window: 16100 being loaded for delivery
-- ("Entrega") with items of two customers (Forjaria Alfa's order 15100 and Alfa Campinas' order
-- 15101), and 16101 finalised for pick-up ("Retira"), whose second item is lot A/16100, entered
-- without acquisition cost (its profitability margin shows empty); lot A/10903 was bought at
-- 3.600,00. Forjaria Alfa's order 16100 names its material by the customer's code FA-CH150,
-- whose technical sheet gives the raw material MP-FA-150 a replacement cost of 3.450,00.
INSERT INTO PG_Tipo_Distribuicao (ID_Tipo_Distribuicao, Descricao_Tipo_Distribuicao)
VALUES (16100, 'Entrega'), (16101, 'Retira');

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote, Espessura_Lote,
                     Largura_Lote, Comprimento_Lote, Quantidade_Lote, Custo_Unitario_Aquisicao, Data_Entrada_Lote)
VALUES (1, 'A', 16100, 1, 'A016100 CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 3003, 3001, 1.5, 1200, 3000, 0.250, 0.0000,
        '2026-12-10 08:00:00');

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)
VALUES (1, 'A', 16100, 6, 3001, 0.250);

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, Data_Emissao_PV,
                       ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, ID_Tipo_Pedido_Venda)
VALUES (16100, 1, 1, 1, NULL, '2026-12-05 10:00:00', 1, 15000, 1, 1, 'OC-4502', 'Conforme pedido de compra do cliente', 9, 1);

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Status_Pedido_Item, ID_Produto, Codigo_Unidade_PV,
                            Descricao_Material_PV, Qtde_Total_Pedida_Item_PV, Faturamento_por_Pecas, Valor_Unitario_Item_PV,
                            Aliquota_ICMS_Item_PV, Aliquota_IPI_Item_PV, Reducao_ICMS_Item_PV, Codigo_Material_no_Cliente)
VALUES (16100, 1, 1, 1, 1, 'TON', 'CHAPA CORTADA 1,50 X 1200 X 3000', 1.000, 'N', 4400.00, 18.00, 5.00, 0, 'FA-CH150');

INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, ID_Status_FT_ClienteProduto,
                                          Cod_Materia_Prima_Cliente, Descricao_Material_FT, Espessura_FT, Largura_FT, Comprimento_FT, Base_FT, Aba_FT, Abinha_FT, Diametro_FT, ID_Qualidade_Material_FT, Espessura_Maximo_FT, Espessura_Minimo_FT, Largura_Maximo_FT, Largura_Minimo_FT, Comprimento_Maximo_FT, Comprimento_Minimo_FT, ID_Embalagem, Peso_Maximo_Palete_FT) VALUES
  (1, 1, 1, 'FA-CH150', 4, 'MP-FA-150', 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 1.5, 1200, 3000, 0, 0, 0, 0, 1, 0.05, 0.05, 1, 1, 5, 5, 9701, 2);

INSERT INTO VD_Ficha_Tec_Cliente_Custo_MP (ID_Terceiro, Cod_Materia_Prima_Cliente, ID_Produto, Custo_Unitario_Reposicao_MP,
                                           ID_Resp_Incl_Alteracao, Data_Incl_Alteracao)
VALUES (1, 'MP-FA-150', 1, 3450.00, 1, '2026-12-05 11:00:00');

INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote,
                          ID_Almoxarifado, ID_Terceiro, ID_Status_Expedicao, Quantidade_Liberada, Quantidade_Bruta_Liberada,
                          Data_Inclusao, ID_Resp_Inclusao, Ordem_de_Expedicao_Emitida, ID_Entrada_Saida)
VALUES (16100, 1, 15100, 1, '2026-12-21 00:00:00', 'A', 10903, 6, 3001, 1, 0.600, 0.606, '2026-12-17 14:00:00', 1, 'S', 1),
       (16101, 1, 15101, 1, '2026-12-21 00:00:00', 'A', 10903, 6, 3001, 1, 0.450, 0.455, '2026-12-17 14:05:00', 1, 'S', 1),
       (16102, 1, 15100, 2, '2026-12-22 00:00:00', 'A', 10903, 6, 3001, 1, 0.350, 0.354, '2026-12-17 14:10:00', 1, 'S', 1),
       (16103, 1, 15101, 1, '2026-12-22 00:00:00', 'A', 16100, 6, 3001, 1, 0.250, 0.253, '2026-12-17 14:15:00', 1, 'S', 1),
       (16104, 1, 16100, 1, '2026-12-21 00:00:00', 'A', 10903, 6, 3001, 1, 0.300, 0.303, '2026-12-17 14:20:00', 1, 'S', 1);

INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, ID_PT_Entrada_Saida, ID_Status_Carregamento, Data_Inclusao, ID_Resp_Inclusao,
                             Observacao_Carregamento, ID_Transportadora, ID_Tipo_Caminhao, Valor_Custos_Extras,
                             Calculo_por_Capac_Tot_de_Carga, Capacidade_Total_de_Carga, ID_Tipo_Distribuicao, Fat_Antecipado_Autorizado)
VALUES (16100, 1, NULL, 1, '2026-12-18 08:00:00', 1, 'Entrega conjunta Forjaria Alfa e Alfa Campinas', 1, 3, 0, 'N', 0, 16100, 'N'),
       (16101, 1, NULL, 2, '2026-12-18 08:30:00', 1, 'Cliente retira na doca 2', 1, 3, 0, 'N', 0, 16101, 'N');

INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Empresa, ID_Expedicao, Quantidade_Carregada, Codigo_Unidade,
                                  Quantidade_Bruta_Carregada, ID_Status_Carregamento_Item)
VALUES (16100, 1, 1, 16100, 0.600, 'TON', 0.606, 1),
       (16100, 2, 1, 16101, 0.450, 'TON', 0.455, 1),
       (16100, 3, 1, 16104, 0.300, 'TON', 0.303, 1),
       (16101, 1, 1, 16102, 0.350, 'TON', 0.354, 1),
       (16101, 2, 1, 16103, 0.250, 'TON', 0.253, 1);
