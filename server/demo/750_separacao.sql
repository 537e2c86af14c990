-- Separation orders of the demo user, who plans (23), concludes (24) and reverses (50) them.
-- 13801 is open with one item (lot A013801 for order 10103's delivery of 22/12/2026);
-- 13802 is finalised and separated (12,5 kg of A013806 into the generated lot A013802 for
-- order 10101's second item), ready to be concluded; 13803 is concluded (A013803 gave 25 kg
-- to A013804 in the ready-material warehouse, with its confirmed reservation and expedition
-- order 13801); 13804 was reversed; 13805 is open on order 10103's delivery of 10/02/2027,
-- which is in status 2, so it cannot be finalised.
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (23, 'Ordens de Separação', 'Incluir, alterar, excluir e finalizar Ordens de Separação'),
       (24, 'Concluir O.S.', 'Separar itens e concluir Ordens de Separação'),
       (50, 'Cancelar O.S.', 'Cancelar Ordens de Separação concluídas');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 23, 'S'), (1, 1, 24, 'S'), (1, 1, 50, 'S');

INSERT INTO PR_Status_Ordem_Separacao (ID_Status_Ordem_Separacao, Descr_Status_Ordem_Separacao)
VALUES (1, 'Não Finalizada'), (2, 'Finalizada'), (3, 'Concluída'), (4, 'Cancelada');

INSERT INTO PR_Status_Ordem_Separacao_Item (ID_Status_OS_Item, Descr_Status_OS_Item)
VALUES (1, 'Ativo'), (2, 'Cancelado');

INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
                                    Quantidade_Atendida_Item_PV, ID_Status_PV_Item_Entrega)
VALUES (10103, 1, '2027-02-10 00:00:00', 50.000, 0, 2);

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote,
                     Espessura_Lote, Largura_Lote, Comprimento_Lote, Numero_Lote_Fornecedor, Data_Entrada_Lote, ID_Origem_Compra)
VALUES (1, 'A', 13801, 10101, 'A013801 TIRA SAE 1008 0,60 X 50,00', 3003, 3001, 0.6, 50, 0, NULL, '2026-11-10 08:00:00', 1),
       (1, 'A', 13802, 10101, 'A013802 TIRA SAE 1008 0,60 X 50,00', 3003, 3001, 0.6, 50, 0, NULL, '2026-12-03 08:00:00', 1),
       (1, 'A', 13803, 10101, 'A013803 TIRA SAE 1008 0,60 X 50,00', 3003, 3001, 0.6, 50, 0, NULL, '2026-11-10 08:00:00', 1),
       (1, 'A', 13804, 10101, 'A013804 TIRA SAE 1008 0,60 X 50,00', 3003, 3001, 0.6, 50, 0, NULL, '2026-12-01 08:00:00', 1),
       (1, 'A', 13805, 10101, 'A013805 TIRA SAE 1008 0,60 X 50,00', 3003, 3001, 0.6, 50, 0, NULL, '2026-11-10 08:00:00', 1),
       (1, 'A', 13806, 10101, 'A013806 TIRA SAE 1008 0,60 X 50,00', 3003, 3001, 0.6, 50, 0, NULL, '2026-11-10 08:00:00', 1);

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)
VALUES (1, 'A', 13801, 3, 3001, 40.000), (1, 'A', 13803, 3, 3001, 10.000), (1, 'A', 13804, 6, 3001, 25.000),
       (1, 'A', 13805, 3, 3001, 40.000), (1, 'A', 13806, 3, 3001, 30.000);

INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote,
                                            ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa,
                                            Reserva_Confirm, Data_Conf_Reserva, ID_Resp_Conf_Reserva)
VALUES (1, 10103, 1, '2026-12-22 00:00:00', 'A', 13801, 3, 3001, 20.000, 'S', 'N', NULL, NULL),
       (1, 10101, 2, '2027-01-20 00:00:00', 'A', 13806, 3, 3001, 12.500, 'S', 'N', NULL, NULL),
       (1, 10101, 1, '2026-12-15 00:00:00', 'A', 13804, 6, 3001, 25.000, 'S', 'S', '2026-12-05 15:00:00', 1);

INSERT INTO PR_Ordem_Separacao (ID_Ordem_Separacao, ID_Empresa, ID_Pedido_Venda, ID_Status_Ordem_Separacao, Data_Inclusao_OS,
                                ID_Resp_Inclusao, Data_Conclusao_OS, ID_Resp_Conclusao, Motivo_Cancelamento, ID_Resp_Cancelamento,
                                Data_Cancelamento)
VALUES (13801, 1, 10103, 1, '2026-12-04 09:00:00', 1, NULL, NULL, NULL, NULL, NULL),
       (13802, 1, 10101, 2, '2026-12-03 09:00:00', 1, NULL, NULL, NULL, NULL, NULL),
       (13803, 1, 10101, 3, '2026-12-01 09:00:00', 1, '2026-12-05 15:00:00', 1, NULL, NULL, NULL),
       (13804, 1, 10102, 4, '2026-11-28 09:00:00', 1, '2026-11-29 10:00:00', 1, 'Pedido alterado pelo cliente', 1,
        '2026-11-30 11:00:00'),
       (13805, 1, 10103, 1, '2026-12-06 09:00:00', 1, NULL, NULL, NULL, NULL, NULL);

INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item,
                                     Data_Entrega_Item_PV, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Solicitada,
                                     Qtde_Pecas_Solicitada, Quantidade_Separada, Qtde_Pecas_Separada, Quantidade_Bruta_Separada,
                                     Qtde_Fardos_Separada, Serie_Lote_Filho, ID_Lote_Filho, ID_Almoxarifado_Filho, ID_Terceiro_Filho,
                                     ID_Status_OS_Item)
VALUES (13801, 1, 1, 10103, 1, '2026-12-22 00:00:00', 'A', 13801, 3, 3001, 20.000, NULL, NULL, NULL, NULL, NULL, 'A', 13801, 6, 3001, 1),
       (13802, 1, 1, 10101, 2, '2027-01-20 00:00:00', 'A', 13806, 3, 3001, 12.500, NULL, 12.500, NULL, 12.600, 1, 'A', 13802, 6, 3001, 1),
       (13803, 1, 1, 10101, 1, '2026-12-15 00:00:00', 'A', 13803, 3, 3001, 25.000, NULL, 25.000, NULL, 25.000, 1, 'A', 13804, 6, 3001, 1),
       (13804, 1, 1, 10102, 1, '2026-12-18 00:00:00', 'A', 13805, 3, 3001, 30.000, NULL, 30.000, NULL, 30.000, 1, 'A', 13805, 6, 3001, 1),
       (13805, 1, 1, 10103, 1, '2027-02-10 00:00:00', 'A', 13801, 3, 3001, 10.000, NULL, NULL, NULL, NULL, NULL, 'A', 13801, 6, 3001, 1);

INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote,
                          ID_Almoxarifado, ID_Terceiro, ID_Status_Expedicao, Quantidade_Liberada, Quantidade_Bruta_Liberada,
                          Qtde_Fardos_Liberada, Data_Inclusao, ID_Resp_Inclusao, Ordem_de_Expedicao_Emitida, ID_Ordem_Separacao,
                          ID_Ordem_Separacao_Item, ID_Entrada_Saida)
VALUES (13801, 1, 10101, 1, '2026-12-15 00:00:00', 'A', 13804, 6, 3001, 4, 25.000, 25.000, 1, '2026-12-05 15:00:00', 1, 'N', 13803, 1, 1);
