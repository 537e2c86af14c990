-- The sales report: approved (9) and invoiced (10) orders of the head office with competence in
-- January 2026, of Carlos Menezes (representative 1, Ana Souza's own), Sul Representações (2)
-- and Paulo Andrade (3), for four customers and products of the cold-rolled, heavy-plate and
-- galvanised groups (sheet and coil subgroups). 11102 has its competence at 31/01 18:00 and an
-- item invoiced by pieces with two deliveries (each line is worth its four pieces); 11106 is
-- not finalised and is never listed. Bruno Lima issued them all, so none waits for the demo
-- user's approval.
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,
                       Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, ID_Resp_Aprovacao_Gerencia,
                       Data_Aprovacao_Gerencia, ID_Resp_Aprovacao_Credito, Data_Aprovacao_Credito, ID_Resp_Aprovacao_Diretoria,
                       Data_Aprovacao_Diretoria, Perc_Comissao_Comprador_PV, ID_Tipo_Pedido_Venda, Liberado_para_Expedicao,
                       ID_Origem_Compra, Data_Competencia_PV)
VALUES (11101, 1, 1, 1, 1, 1, '2026-01-08 09:00:00', 3, 6501, 1, 1, 'OC-5101', 'Entregas parceladas', 9, 8,
        '2026-01-08 11:00:00', 2, '2026-01-08 14:00:00', 7, '2026-01-08 16:00:00', 0.50, 1, 'S', 1, '2026-01-08 10:00:00'),
       (11102, 1, 2, 2, 1, 1, '2026-01-30 15:00:00', 3, 2, 1, 1, 'OC-5102', 'Chapas cortadas por peça', 10, 8,
        '2026-01-31 09:00:00', 2, '2026-01-31 10:00:00', 7, '2026-01-31 11:00:00', 0, 1, 'S', 1, '2026-01-31 18:00:00'),
       (11103, 1, 6, 6, 2, 5, '2026-01-14 10:00:00', 3, 2, 2, 3, 'ZFM-120', 'Zona Franca de Manaus', 9, 8,
        '2026-01-14 15:00:00', 2, '2026-01-15 08:00:00', 7, '2026-01-15 09:00:00', 0, 1, 'S', 1, '2026-01-15 09:00:00'),
       (11104, 1, 1, 1, 2, 1, '2026-01-21 08:30:00', 3, 6501, 1, 1, 'OC-5104', 'Conforme pedido de compra do cliente', 9, 8, '2026-01-21 10:00:00', 2,
        '2026-01-21 11:00:00', 7, '2026-01-22 08:00:00', 0.50, 1, 'S', 1, '2026-01-22 08:00:00'),
       (11105, 1, 6, 6, 3, 5, '2026-01-05 14:00:00', 3, 2, 2, 3, 'ZFM-118', 'Conforme pedido de compra do cliente', 10, 8, '2026-01-05 15:00:00', 2,
        '2026-01-05 16:00:00', 7, '2026-01-05 17:00:00', 0, 1, 'S', 1, '2026-01-05 17:00:00'),
       (11106, 1, 1, 1, 1, 1, '2026-01-25 09:00:00', 3, 6501, 1, 1, 'OC-5106', 'Em digitação', 1, 8, NULL, NULL, NULL, 7,
        NULL, 0.50, 1, 'N', 1, '2026-01-25 09:00:00');

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Descricao_Material_PV,
                            Qtde_Total_Pedida_Item_PV, Codigo_Unidade_PV, Valor_Unitario_Item_PV, Valor_Total_PV,
                            Qtde_Total_Atendida_Item_PV, Aliquota_IPI_Item_PV, Aliquota_ICMS_Item_PV, Reducao_ICMS_Item_PV,
                            ICMS_Interest_Perc_FCP, ID_Status_Pedido_Item, Faturamento_por_Pecas, Qtde_Pecas_Item_PV)
VALUES (11101, 1, 1, 1, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 5.000, 'TON', 5200.12345, 26000.62, 0, 10, 18, 0, NULL, 1, 'N',
        NULL),
       (11101, 2, 1, 4, 'BOBINA SAE 1008 1,50 X 1200,00', 3.000, 'TON', 4900, 14700.00, 0, 10, 18, 0, NULL, 1, 'N', NULL),
       (11102, 1, 1, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00', 1.800, 'TON', 850, 3400.00, 1.800, 5, 18, 0, NULL, 3, 'S', 4),
       (11103, 1, 1, 3501, 'CHAPA GALV SAE 1008 0,95 X 1200,00 X 3000,00', 2.000, 'TON', 6100, 12200.00, 0, 10, 7, 0, NULL, 1, 'N',
        NULL),
       (11104, 1, 1, 4, 'BOBINA SAE 1008 1,50 X 1200,00', 4.000, 'TON', 4950.5, 19802.00, 0, 10, 18, 0, NULL, 1, 'N', NULL),
       (11105, 1, 1, 1, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 1.500, 'TON', 5300, 7950.00, 1.500, 10, 7, 0, NULL, 3, 'N', NULL),
       (11106, 1, 1, 1, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 2.000, 'TON', 5250, 10500.00, 0, 10, 18, 0, NULL, 1, 'N', NULL);

INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
                                    Quantidade_Atendida_Item_PV, ID_Status_PV_Item_Entrega)
VALUES (11101, 1, '2026-01-20 00:00:00', 2.500, 0, 1), (11101, 1, '2026-02-05 00:00:00', 2.500, 0, 1), (11101, 2, '2026-02-10 00:00:00', 3.000, 0, 1),
       (11102, 1, '2026-02-03 00:00:00', 0.900, 0.900, 2), (11102, 1, '2026-02-17 00:00:00', 0.900, 0.900, 2),
       (11103, 1, '2026-01-28 00:00:00', 2.000, 0, 1),
       (11104, 1, '2026-02-10 00:00:00', 2.000, 0, 1), (11104, 1, '2026-02-24 00:00:00', 2.000, 0, 1),
       (11105, 1, '2026-01-12 00:00:00', 1.500, 1.500, 2),
       (11106, 1, '2026-02-02 00:00:00', 2.000, 0, 1);
