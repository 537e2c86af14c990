-- Separation items of the demo user. Sales order 14001 asks 3000 mm and 2500 mm strips for
-- 10/03/2027; separation order 14001 is finalised with one item on lot A014001 (20 kg of its
-- 30 kg reserved, unconfirmed) for the generated lot A014002 (empty, in the ready-material
-- warehouse), 6 and 4 pieces asked per length: ready to be separated. Sales order 14002 has a
-- delivery of 24/03/2027 with an active, unconfirmed reservation of 15 kg of A014003 and
-- separation order 14002, open and still without items: "Incluir" picks that delivery and lot.
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,
                       Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, ID_Resp_Aprovacao_Gerencia,
                       ID_Resp_Aprovacao_Diretoria, Perc_Comissao_Comprador_PV, ID_Tipo_Pedido_Venda, Liberado_para_Expedicao,
                       ID_Origem_Compra)
VALUES (14001, 1, 1, 1, 1, 1, '2026-12-01 09:00:00', 1, 6501, 1, 1, 'OC-5140', 'Tiras cortadas em comprimentos', 1, 8, 7, 0, 1, 'S', 1),
       (14002, 1, 1, 1, 1, 1, '2026-12-02 09:00:00', 1, 6501, 1, 1, 'OC-5141', 'Tiras para estampagem', 1, 8, 7, 0, 1, 'S', 1);

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Descricao_Material_PV,
                            Qtde_Total_Pedida_Item_PV, Codigo_Unidade_PV, Valor_Unitario_Item_PV, Valor_Total_PV,
                            Qtde_Total_Atendida_Item_PV, Aliquota_IPI_Item_PV, Aliquota_ICMS_Item_PV, Reducao_ICMS_Item_PV,
                            ID_Status_Pedido_Item, Faturamento_por_Pecas, Qtde_Pecas_Item_PV)
VALUES (14001, 1, 1, 10101, 'TIRA SAE 1008 0,60 X 50,00 EM COMPRIMENTOS', 20.000, 'KG', 6.20, 124.00, 0, 10, 18, 0, 1, 'N', 10),
       (14002, 1, 1, 10101, 'TIRA SAE 1008 0,60 X 50,00 - 2000 MM', 15.000, 'KG', 6.20, 93.00, 0, 10, 18, 0, 1, 'N', 5);

INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
                                    Quantidade_Atendida_Item_PV, ID_Status_PV_Item_Entrega)
VALUES (14001, 1, '2027-03-10 00:00:00', 20.000, 0, 1), (14002, 1, '2027-03-24 00:00:00', 15.000, 0, 1);

INSERT INTO VD_Pedido_Item_Comprimento (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, ID_Empresa, Comprimento_Pedido_Item,
                                        Qtde_Pedido_Item_Compr, Codigo_Unidade, Qtde_Atendida_Item_Compr, Cod_Mat_Clien_Ped_Item_Compr)
VALUES (14001, 1, '2027-03-10 00:00:00', 1, 3000, 6, 'PCS', 0, 'TR-050-3000'),
       (14001, 1, '2027-03-10 00:00:00', 1, 2500, 4, 'PCS', 0, 'TR-050-2500'),
       (14002, 1, '2027-03-24 00:00:00', 1, 2000, 5, 'PCS', 0, 'TR-050-2000');

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote,
                     Espessura_Lote, Largura_Lote, Comprimento_Lote, Numero_Lote_Fornecedor, Data_Entrada_Lote, ID_Origem_Compra)
VALUES (1, 'A', 14001, 10101, 'A014001 TIRA SAE 1008 0,60 X 50,00', 3003, 3001, 0.6, 50, 0, NULL, '2026-11-12 08:00:00', 1),
       (1, 'A', 14002, 10101, 'A014002 TIRA SAE 1008 0,60 X 50,00', 3003, 3001, 0.6, 50, 0, 'A014001', '2026-12-02 08:00:00', 1),
       (1, 'A', 14003, 10101, 'A014003 TIRA SAE 1008 0,60 X 50,00', 3003, 3001, 0.6, 50, 0, NULL, '2026-11-12 08:00:00', 1);

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)
VALUES (1, 'A', 14001, 3, 3001, 30.000), (1, 'A', 14002, 6, 3001, 0), (1, 'A', 14003, 3, 3001, 25.000);

INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote,
                                            ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa,
                                            Reserva_Confirm, Data_Conf_Reserva, ID_Resp_Conf_Reserva)
VALUES (1, 14001, 1, '2027-03-10 00:00:00', 'A', 14001, 3, 3001, 20.000, 'S', 'N', NULL, NULL),
       (1, 14002, 1, '2027-03-24 00:00:00', 'A', 14003, 3, 3001, 15.000, 'S', 'N', NULL, NULL);

INSERT INTO PR_Ordem_Separacao (ID_Ordem_Separacao, ID_Empresa, ID_Pedido_Venda, ID_Status_Ordem_Separacao, Data_Inclusao_OS,
                                ID_Resp_Inclusao)
VALUES (14001, 1, 14001, 2, '2026-12-02 09:00:00', 1), (14002, 1, 14002, 1, '2026-12-03 09:00:00', 1);

INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item,
                                     Data_Entrega_Item_PV, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Solicitada,
                                     Qtde_Pecas_Solicitada, Serie_Lote_Filho, ID_Lote_Filho, ID_Almoxarifado_Filho, ID_Terceiro_Filho,
                                     ID_Status_OS_Item)
VALUES (14001, 1, 1, 14001, 1, '2027-03-10 00:00:00', 'A', 14001, 3, 3001, 20.000, 10, 'A', 14002, 6, 3001, 1);

INSERT INTO PR_Ordem_Separacao_Item_Compr (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Ordem_Separacao_Item_Compr, ID_Empresa,
                                           Qtde_Pecas_Solicitada, Qtde_Pecas_Separada, Codigo_Material_Cliente)
VALUES (14001, 1, 3000, 1, 6, NULL, 'TR-050-3000'), (14001, 1, 2500, 1, 4, NULL, 'TR-050-2500');
