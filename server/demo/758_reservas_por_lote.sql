-- Sales orders by reserved lot. Lot A014601 (strip of the head office) has 80 kg in raw
-- material (warehouse 3) with two active reservations, 20 kg for order 14601 of Forjaria Alfa
-- (representative 1), confirmed, and 15 kg for order 14602 of a customer of representative 2,
-- and an inactive one of 10 kg for order 14601's second delivery; its ready part, 12 kg in the
-- shipping warehouse 6, is reserved for order 14601 (customer label). Lot A014602 lies at
-- processors (warehouse 2), where reservations are not changed. Behaviours 12 and 38 come with
-- the customers and the reservations of the delivery window.
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,
                       Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, ID_Resp_Aprovacao_Gerencia,
                       ID_Resp_Aprovacao_Diretoria, Perc_Comissao_Comprador_PV, ID_Tipo_Pedido_Venda, Liberado_para_Expedicao,
                       ID_Origem_Compra)
VALUES (14601, 1, 1, 1, 1, 1, '2026-12-01 09:00:00', 1, 6501, 1, 1, 'OC-14601', 'Tiras reservadas por lote', 9, 8, 7, 0, 1, 'N', 1),
       (14602, 1, 6, 6, 2, 1, '2026-12-02 10:00:00', 1, 6501, 1, 1, 'OC-14602', 'Tiras reservadas por lote', 9, 8, 7, 0, 1, 'N', 1);

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Descricao_Material_PV,
                            Qtde_Total_Pedida_Item_PV, Codigo_Unidade_PV, Valor_Unitario_Item_PV, Valor_Total_PV,
                            Qtde_Total_Atendida_Item_PV, Aliquota_IPI_Item_PV, Aliquota_ICMS_Item_PV, Reducao_ICMS_Item_PV,
                            ID_Status_Pedido_Item, Faturamento_por_Pecas)
VALUES (14601, 1, 1, 10101, 'TIRA SAE 1008 0,60 X 50,00', 50.000, 'KG', 6.20, 310.00, 0, 10, 18, 0, 1, 'N'),
       (14602, 1, 1, 10101, 'TIRA SAE 1008 0,60 X 50,00', 15.000, 'KG', 6.20, 93.00, 0, 10, 18, 0, 1, 'N');

INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
                                    Quantidade_Atendida_Item_PV, ID_Status_PV_Item_Entrega)
VALUES (14601, 1, '2027-01-10 00:00:00', 32.000, 0, 1), (14601, 1, '2027-02-10 00:00:00', 18.000, 0, 1),
       (14602, 1, '2027-01-15 00:00:00', 15.000, 0, 1);

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote,
                     Espessura_Lote, Largura_Lote, Comprimento_Lote, Numero_Lote_Fornecedor, Data_Entrada_Lote, ID_Origem_Compra)
VALUES (1, 'A', 14601, 10101, 'A014601 TIRA SAE 1008 0,60 X 50,00', 3003, 3001, 0.6, 50, 0, 'US-14601', '2026-11-20 08:00:00', 1),
       (1, 'A', 14602, 10101, 'A014602 TIRA SAE 1008 0,60 X 50,00', 3003, 3001, 0.6, 50, 0, 'US-14602', '2026-11-20 08:00:00', 1);

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)
VALUES (1, 'A', 14601, 3, 3001, 80.000), (1, 'A', 14601, 6, 3001, 12.000), (1, 'A', 14602, 2, 3001, 25.000);

INSERT INTO CE_Movimento_Lote (ID_Movimento_Lote, ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote)
VALUES (14601, 1, 'A', 14601, '2026-11-20 08:00:00'), (14602, 1, 'A', 14602, '2026-11-20 08:00:00');

INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote,
                                            ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa,
                                            Reserva_Confirm, Data_Conf_Reserva, ID_Resp_Conf_Reserva, Data_Desativacao_Reserva,
                                            ID_Resp_Desativacao_Reserva)
VALUES (1, 14601, 1, '2027-01-10 00:00:00', 'A', 14601, 3, 3001, 20.000, 'S', 'S', '2026-12-05 10:00:00', 1, NULL, NULL),
       (1, 14602, 1, '2027-01-15 00:00:00', 'A', 14601, 3, 3001, 15.000, 'S', 'N', NULL, NULL, NULL, NULL),
       (1, 14601, 1, '2027-02-10 00:00:00', 'A', 14601, 3, 3001, 10.000, 'N', 'N', NULL, NULL, '2026-12-06 15:30:00', 1),
       (1, 14601, 1, '2027-01-10 00:00:00', 'A', 14601, 6, 3001, 12.000, 'S', 'S', '2026-12-07 09:00:00', 1, NULL, NULL),
       (1, 14602, 1, '2027-01-15 00:00:00', 'A', 14602, 2, 3001, 5.000, 'S', 'N', NULL, NULL, NULL, NULL);
