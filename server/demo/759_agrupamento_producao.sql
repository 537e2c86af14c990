-- Production grouping. Order 14201 of Caldeiraria Ômega: a cold-rolled sheet due 12/01/2027
-- (20 t, 8 t of it covered by a confirmed reservation on lot A014201), a heavy plate due
-- 20/01/2027 (15 t, 5 t reserved on lot A014202 but not yet ready) and a coil due 05/02/2027
-- whose date is not confirmed. Order 14202 of Forjaria Alfa (a programme customer): a pickled
-- sheet due 18/01/2027 ordered in two lengths. Order 14203 of Forjaria Alfa: a sheet whose whole
-- delivery is covered by a confirmed reservation, so the grouping leaves it out. Behaviours
-- 23, 38 and 55 come with the separation orders, the reservations and the delivery dates.
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,
                       Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, ID_Resp_Aprovacao_Gerencia,
                       ID_Resp_Aprovacao_Diretoria, Data_Aprovacao_Diretoria, Perc_Comissao_Comprador_PV, ID_Tipo_Pedido_Venda,
                       Liberado_para_Expedicao, ID_Origem_Compra)
VALUES (14201, 1, 6501, 6501, 1, 1, '2026-12-03 09:00:00', 1, 6501, 1, 1, 'OC-14201', 'Programação de chapas', 9, 8, 7,
        '2026-12-04 11:00:00', 0, 1, 'N', 1),
       (14202, 1, 1, 1, 1, 1, '2026-12-03 10:00:00', 1, 6501, 1, 1, 'OC-14202', 'Programação em comprimentos', 9, 8, 7,
        '2026-12-04 11:30:00', 0, 1, 'N', 1),
       (14203, 1, 1, 1, 1, 1, '2026-12-03 11:00:00', 1, 6501, 1, 1, 'OC-14203', 'Chapas já reservadas', 9, 8, 7,
        '2026-12-04 12:00:00', 0, 1, 'N', 1);

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Descricao_Material_PV,
                            Qtde_Total_Pedida_Item_PV, Codigo_Unidade_PV, Valor_Unitario_Item_PV, Valor_Total_PV,
                            Qtde_Total_Atendida_Item_PV, Aliquota_IPI_Item_PV, Aliquota_ICMS_Item_PV, Reducao_ICMS_Item_PV,
                            ID_Status_Pedido_Item, Faturamento_por_Pecas, Qtde_Pecas_Item_PV, Codigo_Material_no_Cliente,
                            Espessura_PV, Largura_PV, Comprimento_PV, ID_Qualidade_Material_PV)
VALUES (14201, 1, 1, 1, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 20.000, 'TON', 5400.00, 108000.00, 0, 10, 18, 0, 1, 'N', 470,
        'OM-1501', 1.50, 1200, 3000, 1),
       (14201, 2, 1, 6, 'CHAPA SAE 1020 6,35 X 1500,00 X 6000,00', 15.000, 'TON', 5900.00, 88500.00, 0, 10, 18, 0, 1, 'N', 33,
        'OM-6351', 6.35, 1500, 6000, 2),
       (14201, 3, 1, 4, 'BOBINA SAE 1008 1,50 X 1200,00', 10.000, 'TON', 5100.00, 51000.00, 0, 10, 18, 0, 1, 'N', 1,
        'OM-1502', 1.50, 1200, 0, 1),
       (14202, 1, 1, 2, 'CHAPA SAE 1008 2,00 X 1200,00 DECAPADO E OLEADO', 6.000, 'TON', 5600.00, 33600.00, 0, 10, 18, 0, 1, 'N',
        65, 'FA-2012', 2.00, 1200, 0, 1),
       (14203, 1, 1, 3, 'CHAPA SAE 1020 2,00 X 1500,00 X 3000,00', 9.000, 'TON', 5500.00, 49500.00, 0, 10, 18, 0, 1, 'N', 125,
        'FA-2015', 2.00, 1500, 3000, 2);

INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
                                    Quantidade_Atendida_Item_PV, Entrega_Confirmada, ID_Status_PV_Item_Entrega,
                                    Situacao_PV_Item_Entrega, Data_Para_Entrega)
VALUES (14201, 1, '2027-01-12 00:00:00', 20.000, 0, 'S', 1, 'Aguardando corte', '2027-01-12 00:00:00'),
       (14201, 2, '2027-01-20 00:00:00', 15.000, 0, 'S', 1, NULL, '2027-01-20 00:00:00'),
       (14201, 3, '2027-02-05 00:00:00', 10.000, 0, 'N', 1, NULL, '2027-02-05 00:00:00'),
       (14202, 1, '2027-01-18 00:00:00', 6.000, 0, 'S', 1, NULL, '2027-01-18 00:00:00'),
       (14203, 1, '2027-01-25 00:00:00', 9.000, 0, 'S', 1, NULL, '2027-01-25 00:00:00');

INSERT INTO VD_Pedido_Item_Comprimento (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, ID_Empresa,
                                        Comprimento_Pedido_Item, Qtde_Pedido_Item_Compr, Codigo_Unidade, Qtde_Atendida_Item_Compr,
                                        Cod_Mat_Clien_Ped_Item_Compr)
VALUES (14202, 1, '2027-01-18 00:00:00', 1, 2000.00, 25, 'MM', 0, 'FA-2012-20'),
       (14202, 1, '2027-01-18 00:00:00', 1, 3000.00, 40, 'MM', 0, 'FA-2012-30');

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote,
                     Espessura_Lote, Largura_Lote, Comprimento_Lote, Numero_Lote_Fornecedor, Data_Entrada_Lote, ID_Origem_Compra)
VALUES (1, 'A', 14201, 1, 'A014201 CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 3003, 3001, 1.5, 1200, 3000, 'US-14201',
        '2026-11-25 08:00:00', 1),
       (1, 'A', 14202, 6, 'A014202 CHAPA SAE 1020 6,35 X 1500,00 X 6000,00', 3003, 3001, 6.35, 1500, 6000, 'US-14202',
        '2026-11-25 08:00:00', 1),
       (1, 'A', 14203, 3, 'A014203 CHAPA SAE 1020 2,00 X 1500,00 X 3000,00', 3003, 3001, 2.0, 1500, 3000, 'US-14203',
        '2026-11-25 08:00:00', 1);

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)
VALUES (1, 'A', 14201, 6, 3001, 8.000), (1, 'A', 14202, 3, 3001, 12.000), (1, 'A', 14203, 6, 3001, 9.000);

INSERT INTO CE_Movimento_Lote (ID_Movimento_Lote, ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote)
VALUES (14201, 1, 'A', 14201, '2026-11-25 08:00:00'), (14202, 1, 'A', 14202, '2026-11-25 08:00:00'),
       (14203, 1, 'A', 14203, '2026-11-25 08:00:00');

INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote,
                                            ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa,
                                            Reserva_Confirm, Data_Conf_Reserva, ID_Resp_Conf_Reserva)
VALUES (1, 14201, 1, '2027-01-12 00:00:00', 'A', 14201, 6, 3001, 8.000, 'S', 'S', '2026-12-10 10:00:00', 1),
       (1, 14201, 2, '2027-01-20 00:00:00', 'A', 14202, 3, 3001, 5.000, 'S', 'N', NULL, NULL),
       (1, 14203, 1, '2027-01-25 00:00:00', 'A', 14203, 6, 3001, 9.000, 'S', 'S', '2026-12-10 11:00:00', 1);
