-- The delivery dates of a sales order item in each of their states. Order 10000 of Estamparia
-- Delta (not finalised, issued by the demo user, representative 1) sells 10 t of the
-- 1,50 x 85 strip over six dates: 10/01/2027 confirmed by the factory, 20/01/2027 awaiting
-- the seller's final confirmation, 05/02/2027 with 1 t of lot A010000 reserved, 05/10/2026
-- liquidated by the demo user (aqua in the grid) and 20/10/2026 by Gabriela Gerente (light
-- green), and 05/11/2026 cancelled (grey). The demo user confirms delivery dates (31).
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (31, 'Confirmar Datas de Entrega PV', 'Confirmar e cancelar a confirmação das datas de entrega de pedidos de venda');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 31, 'S');

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,
                       Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, ID_Resp_Aprovacao_Gerencia,
                       ID_Resp_Aprovacao_Diretoria, Perc_Comissao_Comprador_PV, ID_Tipo_Pedido_Venda, Liberado_para_Expedicao,
                       ID_Origem_Compra)
VALUES (10000, 1, 9701, 9701, 1, 1, '2026-09-01 09:00:00', 1, 6501, 1, 1, 'ED-2026-88', 'Tiras entregues em seis datas', 1, 8, 7, 0,
        1, 'N', 1);

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Status_Pedido_Item, ID_Produto, Codigo_Unidade_PV,
                            Descricao_Material_PV, ID_Qualidade_Material_PV, Espessura_PV, Largura_PV, Comprimento_PV, ID_Embalagem,
                            Peso_Maximo_Rolo_PV, Peso_Minimo_Rolo_PV, Peso_Maximo_Palete_PV, Emitir_Certificado,
                            Qtde_Total_Pedida_Item_PV, Qtde_Total_Atendida_Item_PV, Faturamento_por_Pecas, Valor_Unitario_Item_PV,
                            Valor_Total_PV, Aliquota_ICMS_Item_PV, Aliquota_IPI_Item_PV, Reducao_ICMS_Item_PV, Percentual_Comissao_Venda)
VALUES (10000, 1, 1, 1, 9702, 'TON', 'TIRA SAE 1008 1,50 x 85 x 2000', 1, 1.50, 85, 2000, 9704, 0.950, 0.500, 1.000, 'S', 10.000,
        3.500, 'N', 5250, 52500.00, 18, 5, 0, 1.50);

INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
                                    Quantidade_Atendida_Item_PV, Entrega_Confirmada, Data_Confirmacao, ID_Resp_Confirmacao,
                                    Aguardando_Confirmacao_Final, Data_Confirmacao_Final, ID_Status_PV_Item_Entrega,
                                    Situacao_PV_Item_Entrega, ID_Resp_Liquid_Cancelamento, Data_Liquidacao_Cancelamento,
                                    Data_Para_Entrega)
VALUES (10000, 1, '2027-01-10 00:00:00', 2.000, 0, 'S', '2026-12-01 14:30:00', 8, 'N', '2026-12-02 09:00:00', 1, NULL, NULL, NULL,
        '2027-01-08 00:00:00'),
       (10000, 1, '2027-01-20 00:00:00', 2.000, 0, 'N', '2026-12-03 10:00:00', 8, 'S', NULL, 1, 'Usina pediu nova data', NULL, NULL,
        '2027-01-20 00:00:00'),
       (10000, 1, '2027-02-05 00:00:00', 1.000, 0, 'N', NULL, NULL, 'N', NULL, 1, NULL, NULL, NULL, '2027-02-05 00:00:00'),
       (10000, 1, '2026-10-05 00:00:00', 2.000, 1.500, 'S', '2026-09-10 08:00:00', 8, 'N', '2026-09-11 08:00:00', 2,
        'Cliente aceitou o saldo', 1, '2026-10-07 16:00:00', '2026-10-05 00:00:00'),
       (10000, 1, '2026-10-20 00:00:00', 2.000, 2.000, 'S', '2026-09-10 08:00:00', 8, 'N', '2026-09-11 08:00:00', 2, NULL, 8,
        '2026-10-21 11:00:00', '2026-10-20 00:00:00'),
       (10000, 1, '2026-11-05 00:00:00', 1.000, 0, 'N', NULL, NULL, 'N', NULL, 3, 'Cancelada pelo cliente', 8, '2026-10-30 15:00:00',
        '2026-11-05 00:00:00');

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote, Espessura_Lote,
                     Largura_Lote, Comprimento_Lote, Numero_Lote_Fornecedor, Data_Entrada_Lote, ID_Origem_Compra)
VALUES (1, 'A', 10000, 9702, 'A010000 TIRA SAE 1008 1,50 X 85', 3003, 3001, 1.5, 85, 2000, 'US-10000', '2026-11-10 08:00:00', 1);

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)
VALUES (1, 'A', 10000, 3, 3001, 1.200);

INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote,
                                            ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa,
                                            Reserva_Confirm)
VALUES (1, 10000, 1, '2027-02-05 00:00:00', 'A', 10000, 3, 3001, 1.000, 'S', 'N');
