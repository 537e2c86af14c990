-- Liquidation, cancellation, date for delivery and situation of delivery dates. Order 10700 of
-- Estamparia Delta (approved, issued by the demo user) sells 10 t of the 1,50 x 85 strip over
-- four dates: 10/12/2026 (1 of 3 t served) with 0,200 t of lot A010000 still reserved,
-- 15/12/2026 (0,5 of 2 t served) in open separation order 10700, 20/12/2026 (0,5 of 2 t
-- served) on expedition order 10700, loaded on loading 10700 (finalised, not invoiced), and
-- 28/12/2026 confirmed, nothing served yet. The demo user liquidates (59) and cancels (58)
-- dates, moves their date for delivery (75) and writes their situation (55).
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (55, 'Situação Entrega PV', 'Alterar a situação das datas de entrega de pedidos de venda'),
       (58, 'Cancelar Entrega PV', 'Cancelar datas de entrega de pedidos de venda'),
       (59, 'Liquidar Entrega PV', 'Liquidar datas de entrega de pedidos de venda'),
       (75, 'Data para Entrega PV', 'Alterar a data para entrega de pedidos de venda aprovados');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 55, 'S'), (1, 1, 58, 'S'), (1, 1, 59, 'S'), (1, 1, 75, 'S');

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,
                       Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, ID_Resp_Aprovacao_Gerencia,
                       ID_Resp_Aprovacao_Diretoria, Perc_Comissao_Comprador_PV, ID_Tipo_Pedido_Venda, Liberado_para_Expedicao,
                       ID_Origem_Compra)
VALUES (10700, 1, 9701, 9701, 1, 1, '2026-11-20 09:00:00', 1, 6501, 1, 1, 'ED-2026-107', 'Tiras em quatro entregas', 9, 8, 7, 0,
        1, 'S', 1);

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Status_Pedido_Item, ID_Produto, Codigo_Unidade_PV,
                            Descricao_Material_PV, ID_Qualidade_Material_PV, Espessura_PV, Largura_PV, Comprimento_PV, ID_Embalagem,
                            Peso_Maximo_Rolo_PV, Peso_Minimo_Rolo_PV, Peso_Maximo_Palete_PV, Emitir_Certificado,
                            Qtde_Total_Pedida_Item_PV, Qtde_Total_Atendida_Item_PV, Faturamento_por_Pecas, Valor_Unitario_Item_PV,
                            Valor_Total_PV, Aliquota_ICMS_Item_PV, Aliquota_IPI_Item_PV, Reducao_ICMS_Item_PV, Percentual_Comissao_Venda)
VALUES (10700, 1, 1, 1, 9702, 'TON', 'TIRA SAE 1008 1,50 x 85 x 2000', 1, 1.50, 85, 2000, 9704, 0.950, 0.500, 1.000, 'S', 10.000,
        2.000, 'N', 5250, 52500.00, 18, 5, 0, 1.50);

INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
                                    Quantidade_Atendida_Item_PV, Entrega_Confirmada, Data_Confirmacao, ID_Resp_Confirmacao,
                                    Aguardando_Confirmacao_Final, Data_Confirmacao_Final, ID_Status_PV_Item_Entrega, Data_Para_Entrega)
VALUES (10700, 1, '2026-12-10 00:00:00', 3.000, 1.000, 'S', '2026-11-21 10:00:00', 1, 'N', '2026-11-21 10:00:00', 1,
        '2026-12-10 00:00:00'),
       (10700, 1, '2026-12-15 00:00:00', 2.000, 0.500, 'S', '2026-11-21 10:00:00', 1, 'N', '2026-11-21 10:00:00', 1,
        '2026-12-15 00:00:00'),
       (10700, 1, '2026-12-20 00:00:00', 2.000, 0.500, 'S', '2026-11-21 10:00:00', 1, 'N', '2026-11-21 10:00:00', 1,
        '2026-12-20 00:00:00'),
       (10700, 1, '2026-12-28 00:00:00', 3.000, 0, 'S', '2026-11-21 10:00:00', 1, 'N', '2026-11-21 10:00:00', 1,
        '2026-12-28 00:00:00');

INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote,
                                            ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa,
                                            Reserva_Confirm)
VALUES (1, 10700, 1, '2026-12-10 00:00:00', 'A', 10000, 3, 3001, 0.200, 'S', 'N');

INSERT INTO PR_Ordem_Separacao (ID_Ordem_Separacao, ID_Empresa, ID_Pedido_Venda, ID_Status_Ordem_Separacao, Data_Inclusao_OS,
                                ID_Resp_Inclusao)
VALUES (10700, 1, 10700, 1, '2026-12-14 09:00:00', 1);

INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item,
                                     Data_Entrega_Item_PV, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Solicitada,
                                     ID_Status_OS_Item)
VALUES (10700, 1, 1, 10700, 1, '2026-12-15 00:00:00', 'A', 10000, 3, 3001, 0.200, 1);

INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote,
                          ID_Almoxarifado, ID_Terceiro, ID_Status_Expedicao, Quantidade_Liberada, Quantidade_Bruta_Liberada,
                          Data_Inclusao, ID_Resp_Inclusao, Ordem_de_Expedicao_Emitida, ID_Entrada_Saida, Data_para_Entrega)
VALUES (10700, 1, 10700, 1, '2026-12-20 00:00:00', 'A', 10000, 3, 3001, 2, 0.500, 0.510, '2026-12-17 08:00:00', 1, 'S', 1,
        '2026-12-20 00:00:00');

INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, ID_PT_Entrada_Saida, ID_Status_Carregamento, Data_Inclusao, ID_Resp_Inclusao,
                             Observacao_Carregamento, ID_Transportadora, ID_Tipo_Caminhao, Valor_Custos_Extras,
                             Calculo_por_Capac_Tot_de_Carga, ID_Tipo_Distribuicao, Fat_Antecipado_Autorizado)
VALUES (10700, 1, NULL, 2, '2026-12-17 10:00:00', 1, 'Carga para Estamparia Delta', 1, 3, 0, 'N', 1, 'N');

INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Empresa, ID_Expedicao, Quantidade_Carregada, Codigo_Unidade,
                                  Quantidade_Bruta_Carregada, ID_Status_Carregamento_Item)
VALUES (10700, 1, 1, 10700, 0.500, 'TON', 0.510, 1);
