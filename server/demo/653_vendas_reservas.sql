-- Lot reservations of a delivery. Order 10101 of the head office (customer Forjaria Alfa,
-- issued by the demo user, not finalised) sells strips in kilograms; its first item's delivery
-- of 15/12/2026 holds: lot A010101 (100 kg in raw material) with 95 reserved, so 5 stay free;
-- A010102 reserved and then deactivated; A010103 reserved and confirmed (ready); A010104 sent to
-- separation order 10101, still open; A010105 on separation order 10102, closed; A010106
-- reserved in the shipping warehouse. The second item's delivery holds A010110, tied to
-- expedition 10101 (status 1), whose reservation cannot be deactivated.
-- For new reservations: order 10102 is a processing service (type 6) for Forjaria Alfa, whose
-- own lot A010107 lies in customers' material; order 10103 goes to Usina Norte in Minas Gerais
-- with imported material (origin 3), which the imported lot A010108 serves and the national
-- ones do not; A010109 lies at processors (warehouse 2), where nothing is reserved; the scrap
-- lot S000001 is a by-product. The demo user holds the reservation right (38) and may delete
-- reservations (109).
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (38, 'Reservas de PV', 'Incluir e alterar reservas de lotes de entregas de pedidos de venda'),
       (109, 'Excluir Reservas de PV', 'Excluir reservas de lotes de pedidos de venda');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 38, 'S'), (1, 1, 109, 'S');

INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade, Data_Inclusao_Produto, Descricao_Produto,
                        Espessura, Largura, Comprimento, Base, Aba, Abinha, Diametro, ID_Qualidade_Material,
                        Permitir_Saldo_Negativo, Material_Decapado, Efetuar_Controle_de_Estoque, Produto_Disponivel,
                        ID_Resp_Inclusao_Alteracao, Codigo_Classif_Fiscal)
VALUES (10101, 1, 9702, 'KG', '2026-01-05 08:00:00', 'ROLO SAE 1008 0,60 X 50,00', 0.60, 50, 0, 0, 0, 0, 0, 1, 'N', 'N', 'S',
        'S', 1, 1);

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,
                       Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, ID_Resp_Aprovacao_Gerencia,
                       ID_Resp_Aprovacao_Diretoria, Perc_Comissao_Comprador_PV, ID_Tipo_Pedido_Venda, Liberado_para_Expedicao,
                       ID_Origem_Compra)
VALUES (10101, 1, 1, 1, 1, 1, '2026-11-20 09:00:00', 1, 6501, 1, 1, 'OC-5120', 'Tiras para estampagem', 1, 8, 7, 0.50, 1, 'N',
        1),
       (10102, 1, 1, 1, 1, 1, '2026-11-21 10:00:00', 1, 6501, 1, 1, 'OC-5121', 'Beneficiamento do material do cliente', 1, 8, 7, 0,
        6, 'N', 1),
       (10103, 1, 3, 3, 1, 1, '2026-11-22 11:00:00', 1, 6501, 2, 1, 'MG-5122', 'Material importado', 1, 8, 7, 0, 1, 'N', 3);

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Descricao_Material_PV,
                            Qtde_Total_Pedida_Item_PV, Codigo_Unidade_PV, Valor_Unitario_Item_PV, Valor_Total_PV,
                            Qtde_Total_Atendida_Item_PV, Aliquota_IPI_Item_PV, Aliquota_ICMS_Item_PV, Reducao_ICMS_Item_PV,
                            ID_Status_Pedido_Item, Faturamento_por_Pecas)
VALUES (10101, 1, 1, 10101, 'TIRA SAE 1008 0,60 X 50,00', 300.000, 'KG', 6.20, 1860.00, 0, 10, 18, 0, 1, 'N'),
       (10101, 2, 1, 10101, 'TIRA SAE 1008 0,60 X 50,00 - SEGUNDA ENTREGA', 80.000, 'KG', 6.20, 496.00, 0, 10, 18, 0, 1, 'N'),
       (10102, 1, 1, 10101, 'BENEFICIAMENTO DE TIRA 0,60 X 50,00', 120.000, 'KG', 0.80, 96.00, 0, 0, 0, 0, 1, 'N'),
       (10103, 1, 1, 10101, 'TIRA SAE 1008 0,60 X 50,00 IMPORTADA', 150.000, 'KG', 7.10, 1065.00, 0, 10, 12, 0, 1, 'N');

INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
                                    Quantidade_Atendida_Item_PV, ID_Status_PV_Item_Entrega)
VALUES (10101, 1, '2026-12-15 00:00:00', 300.000, 0, 1), (10101, 2, '2027-01-20 00:00:00', 80.000, 0, 1),
       (10102, 1, '2026-12-18 00:00:00', 120.000, 0, 1), (10103, 1, '2026-12-22 00:00:00', 150.000, 0, 1);

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote,
                     Espessura_Lote, Largura_Lote, Comprimento_Lote, Numero_Lote_Fornecedor, Data_Entrada_Lote, ID_Origem_Compra)
VALUES (1, 'A', 10101, 10101, 'A010101 TIRA SAE 1008 0,60 X 50,00', 3003, 3001, 0.6, 50, 0, 'US-10101', '2026-11-02 08:00:00', 1),
       (1, 'A', 10102, 10101, 'A010102 TIRA SAE 1008 0,60 X 50,00', 3003, 3001, 0.6, 50, 0, 'US-10102', '2026-11-02 08:00:00', 1),
       (1, 'A', 10103, 10101, 'A010103 TIRA SAE 1008 0,60 X 50,00', 3003, 3001, 0.6, 50, 0, 'US-10103', '2026-11-03 08:00:00', 1),
       (1, 'A', 10104, 10101, 'A010104 TIRA SAE 1008 0,60 X 50,00', 3003, 3001, 0.6, 50, 0, 'US-10104', '2026-11-03 08:00:00', 1),
       (1, 'A', 10105, 10101, 'A010105 TIRA SAE 1008 0,60 X 50,00', 3003, 3001, 0.6, 50, 0, NULL, '2026-11-04 08:00:00', 1),
       (1, 'A', 10106, 10101, 'A010106 TIRA SAE 1008 0,60 X 50,00', 3003, 3001, 0.6, 50, 0, NULL, '2026-11-04 08:00:00', 1),
       (1, 'A', 10107, 10101, 'A010107 TIRA SAE 1008 0,60 X 50,00 DO CLIENTE', 3003, 1, 0.6, 50, 0, NULL, '2026-11-05 08:00:00', 1),
       (1, 'A', 10108, 10101, 'A010108 TIRA SAE 1008 0,60 X 50,00 IMPORTADA', 3003, 3001, 0.6, 50, 0, 'IMP-10108', '2026-11-05 08:00:00', 3),
       (1, 'A', 10109, 10101, 'A010109 TIRA SAE 1008 0,60 X 50,00', 3003, 3001, 0.6, 50, 0, NULL, '2026-11-06 08:00:00', 1),
       (1, 'A', 10110, 10101, 'A010110 TIRA SAE 1008 0,60 X 50,00', 3003, 3001, 0.6, 50, 0, NULL, '2026-11-06 08:00:00', 1);

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)
VALUES (1, 'A', 10101, 1, 3001, 100.000), (1, 'A', 10102, 3, 3001, 60.000), (1, 'A', 10103, 1, 3001, 40.000),
       (1, 'A', 10104, 3, 3001, 50.000), (1, 'A', 10105, 3, 3001, 45.000), (1, 'A', 10106, 6, 3001, 20.000),
       (1, 'A', 10107, 10, 1, 70.000), (1, 'A', 10108, 1, 3001, 90.000), (1, 'A', 10109, 2, 3001, 35.000),
       (1, 'A', 10110, 3, 3001, 30.000);

INSERT INTO CE_Movimento_Lote (ID_Movimento_Lote, ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote)
VALUES (10101, 1, 'A', 10101, '2026-11-02 08:00:00'), (10102, 1, 'A', 10102, '2026-11-02 08:00:00'),
       (10103, 1, 'A', 10103, '2026-11-03 08:00:00'), (10104, 1, 'A', 10104, '2026-11-03 08:00:00'),
       (10105, 1, 'A', 10105, '2026-11-04 08:00:00'), (10106, 1, 'A', 10106, '2026-11-04 08:00:00'),
       (10107, 1, 'A', 10107, '2026-11-05 08:00:00'), (10108, 1, 'A', 10108, '2026-11-05 08:00:00'),
       (10109, 1, 'A', 10109, '2026-11-06 08:00:00'), (10110, 1, 'A', 10110, '2026-11-06 08:00:00');

INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote,
                                            ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa,
                                            Reserva_Confirm, Data_Conf_Reserva, ID_Resp_Conf_Reserva, Data_Desativacao_Reserva,
                                            ID_Resp_Desativacao_Reserva)
VALUES (1, 10101, 1, '2026-12-15 00:00:00', 'A', 10101, 1, 3001, 95.000, 'S', 'N', NULL, NULL, NULL, NULL),
       (1, 10101, 1, '2026-12-15 00:00:00', 'A', 10102, 3, 3001, 30.000, 'N', 'N', NULL, NULL, '2026-11-25 14:20:00', 1),
       (1, 10101, 1, '2026-12-15 00:00:00', 'A', 10103, 1, 3001, 40.000, 'S', 'S', '2026-11-28 10:00:00', 1, NULL, NULL),
       (1, 10101, 1, '2026-12-15 00:00:00', 'A', 10104, 3, 3001, 50.000, 'S', 'N', NULL, NULL, NULL, NULL),
       (1, 10101, 1, '2026-12-15 00:00:00', 'A', 10105, 3, 3001, 45.000, 'S', 'N', NULL, NULL, NULL, NULL),
       (1, 10101, 1, '2026-12-15 00:00:00', 'A', 10106, 6, 3001, 20.000, 'S', 'N', NULL, NULL, NULL, NULL),
       (1, 10101, 2, '2027-01-20 00:00:00', 'A', 10110, 3, 3001, 30.000, 'S', 'N', NULL, NULL, NULL, NULL);

INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote,
                          ID_Almoxarifado, ID_Terceiro, ID_Status_Expedicao, Quantidade_Liberada, Data_Inclusao, ID_Resp_Inclusao, Quantidade_Bruta_Liberada, ID_Entrada_Saida)
VALUES (10101, 1, 10101, 2, '2027-01-20 00:00:00', 'A', 10110, 3, 3001, 1, 30.000, '2026-12-02 08:00:00', 1, 30.300, 1);

INSERT INTO PR_Ordem_Separacao (ID_Ordem_Separacao, ID_Empresa, ID_Status_Ordem_Separacao, Data_Inclusao_OS)
VALUES (10101, 1, 1, '2026-12-01 08:00:00'), (10102, 1, 3, '2026-11-30 08:00:00');

INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item,
                                     Data_Entrega_Item_PV, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Status_OS_Item,
                                     Quantidade_Solicitada)
VALUES (10101, 1, 1, 10101, 1, '2026-12-15 00:00:00', 'A', 10104, 3, 3001, 1, 50.000),
       (10102, 1, 1, 10101, 1, '2026-12-15 00:00:00', 'A', 10105, 3, 3001, 1, 45.000);
