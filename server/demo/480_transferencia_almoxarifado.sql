-- Warehouse transfer requests of the demo: the two statuses, the warehouses of the transfer
-- classes the earlier files do not have (4 reserved raw material, 8 leftovers, 9 future sale),
-- a lot alone in warehouse 3 (free to be requested to 8 or 9), a lot split between
-- warehouses 1 and 4 (refused) and a lot in warehouse 1 with an open request to warehouse 4.
INSERT INTO CE_Status_Solicitacao_Transf_Almoxarifado (ID_Status_Solic_Transf_Almox, Descricao_Status)
VALUES (1, 'Aberta'), (2, 'Concluída');

INSERT INTO PG_Almoxarifado (ID_Almoxarifado, ID_Tipo_Almoxarifado, Nome_Almoxarifado, Descricao_Geral, ID_Centro_Custo)
SELECT 4, 1, 'Matéria-Prima Reservada', 'Bobinas reservadas para clientes', 201
WHERE NOT EXISTS (SELECT 1 FROM PG_Almoxarifado WHERE ID_Almoxarifado = 4);

INSERT INTO PG_Almoxarifado (ID_Almoxarifado, ID_Tipo_Almoxarifado, Nome_Almoxarifado, Descricao_Geral, ID_Centro_Custo)
SELECT 8, 2, 'Sobras', 'Sobras de corte', 201
WHERE NOT EXISTS (SELECT 1 FROM PG_Almoxarifado WHERE ID_Almoxarifado = 8);

INSERT INTO PG_Almoxarifado (ID_Almoxarifado, ID_Tipo_Almoxarifado, Nome_Almoxarifado, Descricao_Geral, ID_Centro_Custo)
SELECT 9, 2, 'Venda Futura', 'Material vendido para entrega futura', 201
WHERE NOT EXISTS (SELECT 1 FROM PG_Almoxarifado WHERE ID_Almoxarifado = 9);

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote,
                     Espessura_Lote, Largura_Lote, Comprimento_Lote, Custo_Unitario_Aquisicao, Data_Entrada_Lote)
VALUES (1, 'A', 4801, 1, 'A004801 CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 3003, 3001, 1.5, 1200, 3000, 4850.2500,
        '2024-04-01 08:00:00'),
       (1, 'A', 4802, 4, 'A004802 BOBINA SAE 1008 1,50 X 1200,00', 3003, 3001, 1.5, 1200, 0, 4310.0000, '2024-04-01 08:00:00'),
       (1, 'A', 4803, 4, 'A004803 BOBINA SAE 1008 1,50 X 1200,00', 3003, 3001, 1.5, 1200, 0, 4295.5000, '2024-04-02 08:00:00');

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)
VALUES (1, 'A', 4801, 3, 3001, 3.640), (1, 'A', 4802, 1, 3001, 8.000), (1, 'A', 4802, 4, 3001, 4.120),
       (1, 'A', 4803, 1, 3001, 12.730);

INSERT INTO CE_Movimento_Lote (ID_Movimento_Lote, ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote, ID_Almoxarifado, ID_Terceiro,
                               Qtde_Movto_Lote)
VALUES (4801, 1, 'A', 4801, '2024-04-01 08:00:00', 3, 3001, 3.640),
       (4802, 1, 'A', 4802, '2024-04-01 08:00:00', 1, 3001, 12.120),
       (4803, 1, 'A', 4803, '2024-04-02 08:00:00', 1, 3001, 12.730);

INSERT INTO CE_Solicitacao_Transf_Almoxarifado (ID_Solicitacao_Transf_Almox, ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado,
                                                ID_Terceiro, Quantidade_da_Transferencia, Custo_Unitario_do_Lote,
                                                Justificativa_da_Transferencia, ID_Almoxarifado_Destino, Data_Inclusao,
                                                ID_Resp_Inclusao, ID_Status_Solic_Transf_Almox)
VALUES (1, 1, 'A', 4803, 1, 3001, 12.730, 4295.50, 'Bobina reservada para o pedido de um cliente', 4, '2024-04-10 09:00:00', 1, 1);
