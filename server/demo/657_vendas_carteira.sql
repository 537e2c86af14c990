-- The order portfolio and the active reservations of unfinished orders. Approved orders of
-- Forjaria Alfa (11001) and Usina Norte (11002) have open deliveries: 11001's first delivery
-- has 4 t reserved and confirmed and 3 t reserved but not confirmed, so 4 t are ready; its
-- first item was repriced twice (5,00 → 5,20 → 5,50: three kept versions, two of them at 5,00).
-- Usina Norte's reservation is not confirmed yet, and its second delivery was liquidated.
-- Orders 11003 (head office) and 11004 (branch) are not finalised and hold active
-- reservations, 11003 also a deactivated one; the demo user sees both companies in the
-- reservations report (behaviour 162).
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote,
                     Espessura_Lote, Largura_Lote, Comprimento_Lote, Numero_Lote_Fornecedor, Data_Entrada_Lote)
VALUES (1, 'A', 11001, 1, 'A011001 CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 3003, 3001, 1.5, 1200, 3000, 'US-95101', '2025-10-20 08:00:00'),
       (1, 'A', 11002, 1, 'A011002 CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 3003, 3001, 1.5, 1200, 3000, 'US-95102', '2025-10-20 08:00:00'),
       (1, 'A', 11003, 4, 'A011003 BOBINA SAE 1008 1,50 X 1200,00', 3003, 3001, 1.5, 1200, 0, 'US-95103', '2025-10-22 09:00:00'),
       (1, 'A', 11004, 3, 'A011004 CHAPA SAE 1020 2,00 X 1500,00 X 3000,00', 3003, 3001, 2, 1500, 3000, 'US-95104', '2025-10-22 09:00:00'),
       (1, 'A', 11005, 1, 'A011005 CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 3003, 3001, 1.5, 1200, 3000, 'US-95105', '2025-11-03 10:00:00'),
       (2, 'B', 11006, 11, 'B011006 CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 3003, 3004, 1.5, 1200, 3000, 'US-95106', '2025-11-04 10:00:00');

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)
VALUES (1, 'A', 11001, 3, 3001, 4.000), (1, 'A', 11002, 3, 3001, 3.000), (1, 'A', 11003, 3, 3001, 2.000),
       (1, 'A', 11004, 3, 3001, 3.000), (1, 'A', 11005, 3, 3001, 4.500), (2, 'B', 11006, 1, 3004, 5.000);

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,
                       Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, ID_Resp_Aprovacao_Gerencia,
                       Data_Aprovacao_Gerencia, ID_Resp_Aprovacao_Credito, Data_Aprovacao_Credito, ID_Resp_Aprovacao_Diretoria,
                       Data_Aprovacao_Diretoria, Perc_Comissao_Comprador_PV, ID_Tipo_Pedido_Venda, Liberado_para_Expedicao,
                       ID_Origem_Compra)
VALUES (11001, 1, 1, 1, 1, 1, '2025-11-03 09:00:00', 1, 2, 1, 1, 'OC-5120', 'Carteira de chapas', 9, 8, '2025-11-03 14:00:00',
        2, '2025-11-03 16:00:00', 7, '2025-11-04 09:00:00', 0, 1, 'N', 1),
       (11002, 1, 3, 3, 1, 1, '2025-11-12 10:30:00', 1, 2, 1, 1, 'UN-2211', 'Conforme pedido de compra do cliente', 9, 8, '2025-11-12 15:00:00', 2,
        '2025-11-13 09:00:00', 7, '2025-11-13 11:00:00', 0, 1, 'N', 1),
       (11003, 1, 1, 1, 1, 1, '2025-12-01 08:30:00', 1, 2, 1, 1, 'OC-5188', 'Aguardando finalização', 1, 8, NULL, NULL, NULL,
        7, NULL, 0, 1, 'N', 1),
       (11004, 2, 8, 8, 4, 1, '2025-12-02 11:00:00', 1, 2, 1, 1, 'OC-7001', 'Pedido da filial', 1, 8, NULL, NULL, NULL, 7,
        NULL, 0, 1, 'N', 1);

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Descricao_Material_PV,
                            Qtde_Total_Pedida_Item_PV, Codigo_Unidade_PV, Valor_Unitario_Item_PV, Valor_Total_PV,
                            Qtde_Total_Atendida_Item_PV, Aliquota_IPI_Item_PV, Aliquota_ICMS_Item_PV, Reducao_ICMS_Item_PV,
                            ID_Status_Pedido_Item, Faturamento_por_Pecas)
VALUES (11001, 1, 1, 1, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 10.000, 'TON', 5.5, 55.00, 0, 10, 18, 0, 1, 'N'),
       (11001, 2, 1, 4, 'BOBINA SAE 1008 1,50 X 1200,00', 6.000, 'TON', 4.8, 28.80, 2.000, 10, 18, 0, 1, 'N'),
       (11002, 1, 1, 3, 'CHAPA SAE 1020 2,00 X 1500,00 X 3000,00', 12.000, 'TON', 6.1, 73.20, 4.000, 10, 18, 0, 1, 'N'),
       (11003, 1, 1, 1, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 5.000, 'TON', 5.6, 28.00, 0, 10, 18, 0, 1, 'N'),
       (11004, 1, 2, 11, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 5.000, 'TON', 5.4, 27.00, 0, 10, 18, 0, 1, 'N');

INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
                                    Quantidade_Atendida_Item_PV, ID_Status_PV_Item_Entrega, Situacao_PV_Item_Entrega,
                                    Data_Para_Entrega)
VALUES (11001, 1, '2025-12-10 00:00:00', 10.000, 0, 1, 'Em produção', '2025-12-08 00:00:00'),
       (11001, 2, '2025-12-20 00:00:00', 6.000, 2.000, 1, 'Entrega parcial', '2025-12-18 00:00:00'),
       (11002, 1, '2025-12-15 00:00:00', 8.000, 0, 1, 'Aguardando confirmação', '2025-12-12 00:00:00'),
       (11002, 1, '2025-11-30 00:00:00', 4.000, 4.000, 2, 'Liquidada', '2025-11-28 00:00:00'),
       (11003, 1, '2026-01-20 00:00:00', 5.000, 0, 1, NULL, '2026-01-16 00:00:00'),
       (11004, 1, '2026-01-22 00:00:00', 5.000, 0, 1, NULL, '2026-01-19 00:00:00');

INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV,
                                            Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV,
                                            Reserva_Ativa, Reserva_Confirm)
VALUES (1, 11001, 1, '2025-12-10 00:00:00', 'A', 11001, 3, 3001, 4.000, 'S', 'S'),
       (1, 11001, 1, '2025-12-10 00:00:00', 'A', 11002, 3, 3001, 3.000, 'S', 'N'),
       (1, 11001, 2, '2025-12-20 00:00:00', 'A', 11003, 3, 3001, 2.000, 'S', 'S'),
       (1, 11002, 1, '2025-12-15 00:00:00', 'A', 11004, 3, 3001, 3.000, 'S', 'N'),
       (1, 11003, 1, '2026-01-20 00:00:00', 'A', 11005, 3, 3001, 2.500, 'S', 'N'),
       (1, 11003, 1, '2026-01-20 00:00:00', 'A', 11004, 3, 3001, 1.000, 'N', 'N'),
       (2, 11004, 1, '2026-01-22 00:00:00', 'B', 11006, 1, 3004, 5.000, 'S', 'S');

INSERT INTO SnapShot_VD_Pedido_Item (ID_SnapShot_VD_Pedido_Item, ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa,
                                     Descricao_Material_PV, ID_Status_Pedido_Item, Qtde_Total_Pedida_Item_PV,
                                     Qtde_Total_Atendida_Item_PV, Valor_Unitario_Item_PV, Valor_Total_PV, Incl_SS_VD_Pedido_Item)
VALUES (11001, 11001, 1, 1, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 1, 10.000, 0, 5, 50.00, '2025-11-03 09:05:00'),
       (11002, 11001, 1, 1, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 1, 10.000, 0, 5, 50.00, '2025-11-05 14:20:00'),
       (11003, 11001, 1, 1, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 1, 10.000, 0, 5.2, 52.00, '2025-11-10 11:00:00'),
       (11004, 11001, 2, 1, 'BOBINA SAE 1008 1,50 X 1200,00', 1, 6.000, 0, 4.8, 28.80, '2025-11-03 09:05:00');

INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (162, 'Reservas PV Todas Empresas', 'Ver as reservas ativas de pedidos não finalizados de todas as empresas');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 162, 'S');
