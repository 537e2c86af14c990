-- Expedition orders of scrap. Sales order 13901 (Forjaria Alfa, approved and released for
-- expedition) and 13902 (approved, not released) sell pressed scrap (product 9701, group 6).
-- The company's own scrap lot A013901 (cut from coil A013903) has 5 t ready in warehouse 6,
-- 3 t of them on expedition order 13901 (ready, reserved and confirmed for 13901's delivery),
-- and 4 t in finished product; the customer's scrap A013902 (from its coil A013904, received
-- for processing under CFOP 901) has 6 t in customers' material. Order 13902 was cancelled.
-- The demo user creates (60), cancels (47), sends to credit (13) and prints (87) orders.
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (47, 'Cancelar O.E.', 'Cancelar Ordens de Expedição'),
       (60, 'Ordens de Expedição', 'Incluir e alterar Ordens de Expedição'),
       (87, 'Imprimir O.E.', 'Imprimir etiquetas de Ordens de Expedição');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 13, 'S'), (1, 1, 47, 'S'), (1, 1, 60, 'S'), (1, 1, 87, 'S');

INSERT INTO PR_Status_Expedicao (ID_Status_Expedicao, Descr_Status_Expedicao)
VALUES (1, 'Pronta para Expedição'), (2, 'Expedida'), (3, 'Cancelada'), (4, 'Aguardando Liberação de Crédito');

INSERT INTO PG_Entrada_Saida (ID_Entrada_Saida, ID_Empresa, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,
  ID_Conta_Contabil_Debito, ID_Conta_Contabil_Credito, ID_Tipo_Tributacao_IPI, ID_IPI_CST_Grupo, Codigo_Enquadramento_Legal_IPI, Interest_ID_Tipo_Trib_IPI, Interest_ID_IPI_CST_Grupo, Interest_CEnquadr_Legal_IPI, ID_Tipo_Tributacao_ICMS, Codigo_ICMS_CST, Interest_Tipo_Trib_ICMS, Interest_Codigo_ICMS_CST, ID_PIS_COFINS_CST_Grupo, Interest_ID_PIS_COFINS_CST_Grupo, Entrada_Saida_Disponivel, Fornecedor_Proprietario, Descricao_Completa) VALUES
  (13901, 1, '5101', 'S', 'Venda de Sucata', '11201', '31201', 1, 2, 999, 1, 2, 999, 1, '00', 1, '00', 1, 1, 'S', 'N', 'Venda de Sucata'),
  (13902, 1, '122', 'S', 'Venda de Sucata Entregue por Conta e Ordem', '11201', '31201', 1, 2, 999, 1, 2, 999, 1, '00', 1, '00', 1, 1, 'S', 'N', 'Venda de Sucata Entregue por Conta e Ordem');

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,
                       Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, ID_Resp_Aprovacao_Gerencia,
                       ID_Resp_Aprovacao_Diretoria, Perc_Comissao_Comprador_PV, ID_Tipo_Pedido_Venda, Liberado_para_Expedicao,
                       ID_Origem_Compra)
VALUES (13901, 1, 1, 1, 1, 1, '2026-12-01 09:00:00', 1, 6501, 1, 1, 'OC-5390', 'Sucata prensada', 9, 8, 7, 0, 1, 'S', 1),
       (13902, 1, 1, 1, 1, 1, '2026-12-02 09:00:00', 1, 6501, 1, 1, 'OC-5391', 'Sucata prensada, aguardando crédito', 9, 8, 7, 0, 1,
        'N', 1);

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Descricao_Material_PV,
                            Qtde_Total_Pedida_Item_PV, Codigo_Unidade_PV, Valor_Unitario_Item_PV, Valor_Total_PV,
                            Qtde_Total_Atendida_Item_PV, Aliquota_IPI_Item_PV, Aliquota_ICMS_Item_PV, Reducao_ICMS_Item_PV,
                            ID_Status_Pedido_Item, Faturamento_por_Pecas)
VALUES (13901, 1, 1, 9701, 'SUCATA INDUSTRIAL PRENSADA', 20.000, 'TON', 900.00, 18000.00, 0, 0, 18, 0, 1, 'N'),
       (13902, 1, 1, 9701, 'SUCATA INDUSTRIAL PRENSADA', 10.000, 'TON', 900.00, 9000.00, 0, 0, 18, 0, 1, 'N');

INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
                                    Quantidade_Atendida_Item_PV, ID_Status_PV_Item_Entrega)
VALUES (13901, 1, '2027-01-12 00:00:00', 20.000, 0, 1), (13902, 1, '2027-01-19 00:00:00', 10.000, 0, 1);

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote,
                     Espessura_Lote, Largura_Lote, Comprimento_Lote, Data_Entrada_Lote, ID_Origem_Compra,
                     Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote, ID_Operacao_Entrada)
VALUES (1, 'A', 13903, 2702, 'A013903 BOBINA SAE 1008 0,60', 3003, 3001, 0.6, 1200, 0, '2026-11-02 08:00:00', 1, NULL, NULL, 3501),
       (1, 'A', 13904, 2702, 'A013904 BOBINA SAE 1008 0,60 DO CLIENTE', 1, 1, 0.6, 1200, 0, '2026-11-03 08:00:00', 1, NULL, NULL,
        3504),
       (1, 'A', 13901, 9701, 'A013901 SUCATA INDUSTRIAL PRENSADA', 3003, 3001, 0, 0, 0, '2026-11-20 08:00:00', 1, 'A', 13903, NULL),
       (1, 'A', 13902, 9701, 'A013902 SUCATA PRENSADA DO CLIENTE', 1, 1, 0, 0, 0, '2026-11-21 08:00:00', 1, 'A', 13904, NULL);

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)
VALUES (1, 'A', 13901, 6, 3001, 5.000), (1, 'A', 13901, 3, 3001, 4.000), (1, 'A', 13902, 10, 1, 6.000);

INSERT INTO CE_Movimento_Lote (ID_Movimento_Lote, ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote)
VALUES (13901, 1, 'A', 13901, '2026-11-20 08:00:00'), (13902, 1, 'A', 13902, '2026-11-21 08:00:00');

INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote,
                                            ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa,
                                            Reserva_Confirm, Data_Conf_Reserva, ID_Resp_Conf_Reserva)
VALUES (1, 13901, 1, '2027-01-12 00:00:00', 'A', 13901, 6, 3001, 3.000, 'S', 'S', '2026-12-05 10:00:00', 1);

INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote,
                          ID_Almoxarifado, ID_Terceiro, ID_Status_Expedicao, Quantidade_Liberada, Quantidade_Bruta_Liberada,
                          Qtde_Fardos_Liberada, Data_Inclusao, ID_Resp_Inclusao, Data_para_Entrega, ID_Entrada_Saida,
                          Ordem_de_Expedicao_Emitida, Observacao_Expedicao, Data_Cancelamento, ID_Resp_Cancelamento,
                          Motivo_Cancelamento)
VALUES (13901, 1, 13901, 1, '2027-01-12 00:00:00', 'A', 13901, 6, 3001, 1, 3.000, 3.050, 2, '2026-12-05 10:00:00', 1,
        '2027-01-11 00:00:00', 13901, 'N', 'Carregar com a caçamba', NULL, NULL, NULL),
       (13902, 1, 13901, 1, '2027-01-12 00:00:00', NULL, 0, NULL, NULL, 3, 1.000, 1.000, NULL, '2026-12-03 10:00:00', 1,
        '2027-01-11 00:00:00', 13901, 'N', NULL, '2026-12-04 09:00:00', 1, 'Quantidade digitada errada');
