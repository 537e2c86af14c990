-- Electronic inventories of company 1: inventory 1, closed at the end of 2023, and inventory 2,
-- in progress since 25/03/2024. Inventory 2's snapshot holds twenty balances: lots of the stock
-- (300_saldos_estoque.sql) and lots A003701 to A003710 below, among them a scrap lot (S000001),
-- a lot of warehouse 7 (I000001) and a zero balance (A003710). Its readings find part of the
-- lots (A001001 twice, A003705 entered by hand), read lot A003711 that moved before the start
-- (a surplus) and lot A003712 that first moved after it (no surplus); A003706 is confirmed
-- missing, a coil with a hand-written label is recorded as surplus, and the rest is still
-- missing. The demo user may close inventories (behaviour 157).

INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (157, 'Encerrar Inventário Eletrônico', 'Encerrar um inventário eletrônico em andamento');
INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 157, 'S');

INSERT INTO CE_Localizacao (ID_Localizacao, ID_Empresa, Descricao_Localizacao)
VALUES (3701, 1, 'RUA A - BOX 01'), (3702, 1, 'RUA A - BOX 02'), (3703, 1, 'RUA B - BOX 01'), (3704, 1, 'PÁTIO EXTERNO');

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote,
                     Espessura_Lote, Largura_Lote, Comprimento_Lote, Custo_Unitario_Aquisicao, Data_Entrada_Lote)
VALUES (1, 'A', 3701, 1, 'A003701 CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 3003, 3001, 1.5, 1200, 3000, 5150.0000, '2023-10-02 08:00:00'),
       (1, 'A', 3702, 1, 'A003702 CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 3003, 3001, 1.5, 1200, 3000, 5150.0000, '2023-10-02 08:00:00'),
       (1, 'A', 3703, 4, 'A003703 BOBINA SAE 1008 1,50 X 1200,00', 3003, 3001, 1.5, 1200, 0, 4800.0000, '2023-11-06 09:00:00'),
       (1, 'A', 3704, 4, 'A003704 BOBINA SAE 1008 1,50 X 1200,00', 3003, 3001, 1.5, 1200, 0, 4800.0000, '2023-11-06 09:00:00'),
       (1, 'A', 3705, 6, 'A003705 CHAPA SAE 1020 6,35 X 1500,00 X 6000,00', 3003, 3001, 6.35, 1500, 6000, 5600.0000, '2024-01-15 10:00:00'),
       (1, 'A', 3706, 6, 'A003706 CHAPA SAE 1020 6,35 X 1500,00 X 6000,00', 3003, 3001, 6.35, 1500, 6000, 5600.0000, '2024-01-15 10:00:00'),
       (1, 'A', 3707, 1, 'A003707 CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 3003, 3002, 1.5, 1200, 3000, NULL, '2024-02-01 08:00:00'),
       (1, 'A', 3708, 4, 'A003708 BOBINA SAE 1008 1,50 X 1200,00', 3003, 3001, 1.5, 1200, 0, 4950.0000, '2024-02-12 14:00:00'),
       (1, 'A', 3709, 4, 'A003709 BOBINA SAE 1008 1,50 X 1200,00', 3003, 3001, 1.5, 1200, 0, 4950.0000, '2024-02-12 14:00:00'),
       (1, 'A', 3710, 1, 'A003710 CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 3003, 3001, 1.5, 1200, 3000, 5150.0000, '2023-09-04 08:00:00'),
       (1, 'A', 3711, 1, 'A003711 CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 3003, 3001, 1.5, 1200, 3000, 5150.0000, '2023-11-10 08:00:00'),
       (1, 'A', 3712, 4, 'A003712 BOBINA SAE 1008 1,50 X 1200,00', 3003, 3001, 1.5, 1200, 0, 4990.0000, '2024-03-26 15:00:00');

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Localizacao, Saldo_Atual_Lote)
VALUES (1, 'A', 3701, 3, 3001, 3701, 3.200), (1, 'A', 3702, 3, 3001, 3701, 3.150), (1, 'A', 3703, 1, 3001, 3702, 10.450),
       (1, 'A', 3704, 1, 3001, 3702, 10.600), (1, 'A', 3705, 3, 3001, 3703, 2.800), (1, 'A', 3706, 3, 3001, 3703, 2.750),
       (1, 'A', 3707, 10, 3002, 3704, 3.000), (1, 'A', 3708, 1, 3001, 3702, 11.200), (1, 'A', 3709, 1, 3001, NULL, 11.350),
       (1, 'A', 3710, 3, 3001, 3701, 0), (1, 'A', 3711, 3, 3001, 3703, 2.900), (1, 'A', 3712, 1, 3001, 3702, 12.100);

INSERT INTO CE_Movimento_Lote (ID_Movimento_Lote, ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote)
VALUES (3701, 1, 'A', 3701, '2023-10-02 08:00:00'), (3702, 1, 'A', 3702, '2023-10-02 08:00:00'),
       (3703, 1, 'A', 3703, '2023-11-06 09:00:00'), (3704, 1, 'A', 3704, '2023-11-06 09:00:00'),
       (3705, 1, 'A', 3705, '2024-01-15 10:00:00'), (3706, 1, 'A', 3706, '2024-01-15 10:00:00'),
       (3707, 1, 'A', 3707, '2024-02-01 08:00:00'), (3708, 1, 'A', 3708, '2024-02-12 14:00:00'),
       (3709, 1, 'A', 3709, '2024-02-12 14:00:00'), (3710, 1, 'A', 3710, '2023-09-04 08:00:00'),
       (3711, 1, 'A', 3711, '2023-11-10 08:00:00'), (3712, 1, 'A', 3712, '2024-03-26 15:00:00');

INSERT INTO CE_Inventario (ID_Inventario, ID_Empresa, Descricao_do_Inventario, Data_Inicial, Data_Final, ID_Proprietario_Lote,
                           ID_Grupo_Produto, ID_SubGrupo_Produto)
VALUES (1, 1, 'Inventário Anual 2023', '2023-12-28 07:00:00', '2023-12-30 18:00:00', NULL, NULL, NULL),
       (2, 1, 'Inventário Semestral 2024', '2024-03-25 07:00:00', NULL, NULL, NULL, NULL);

INSERT INTO CE_Inventario_Saldo (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Inventario)
VALUES (1, 1, 'A', 3701, 3, 3001, 3.200), (1, 1, 'A', 3702, 3, 3001, 3.150), (1, 1, 'A', 3703, 1, 3001, 10.450),
       (1, 1, 'A', 3704, 1, 3001, 10.600), (1, 1, 'A', 3710, 3, 3001, 1.050), (1, 1, 'A', 3711, 3, 3001, 2.900),
       (2, 1, 'A', 1001, 1, 3001, 12.450), (2, 1, 'A', 1002, 1, 3001, 11.980), (2, 1, 'A', 1003, 3, 3001, 4.250),
       (2, 1, 'A', 1004, 3, 3001, 4.310), (2, 1, 'A', 1005, 3, 3001, 2.100), (2, 1, 'A', 1006, 10, 3002, 9.870),
       (2, 1, 'A', 1007, 6, 3001, 1.500), (2, 1, 'A', 1008, 10, 3002, 10.120), (2, 1, 'S', 1, 3, 3001, 0.850),
       (2, 1, 'I', 1, 7, 3001, 120), (2, 1, 'A', 3701, 3, 3001, 3.200), (2, 1, 'A', 3702, 3, 3001, 3.150),
       (2, 1, 'A', 3703, 1, 3001, 10.450), (2, 1, 'A', 3704, 1, 3001, 10.600), (2, 1, 'A', 3705, 3, 3001, 2.800),
       (2, 1, 'A', 3706, 3, 3001, 2.750), (2, 1, 'A', 3707, 10, 3002, 3.000), (2, 1, 'A', 3708, 1, 3001, 11.200),
       (2, 1, 'A', 3709, 1, 3001, 11.350), (2, 1, 'A', 3710, 3, 3001, 0);

INSERT INTO CE_Inventario_Item (ID_Inventario_Item, ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote, Quantidade, Codigo_de_Barras,
                                ID_Entidade)
VALUES (3701, 1, 1, 'A', 3701, 3.200, 'A003701', 1), (3702, 1, 1, 'A', 3702, 3.150, 'A003702', 1),
       (3703, 1, 1, 'A', 3703, 10.450, 'A003703', 1), (3704, 1, 1, 'A', 3711, 2.900, 'A003711', 1),
       (3705, 2, 1, 'A', 1001, 12.450, 'A001001', 1), (3706, 2, 1, 'A', 1001, 12.450, 'A001001', 1),
       (3707, 2, 1, 'A', 1002, 11.980, 'A001002', 1), (3708, 2, 1, 'A', 1003, 4.250, 'A001003', 1),
       (3709, 2, 1, 'A', 1006, 9.870, 'A001006', 1), (3710, 2, 1, 'A', 3701, 3.200, 'A003701', 1),
       (3711, 2, 1, 'A', 3702, 3.150, 'A003702', 1), (3712, 2, 1, 'A', 3703, 10.450, 'A003703', 1),
       (3713, 2, 1, 'A', 3704, 10.600, 'A003704', 1),
       (3714, 2, 1, 'A', 3705, 2.800, 'Inclusão Manual - Lote localizado atrás da prensa', 1),
       (3715, 2, 1, 'A', 3711, 2.900, 'A003711', 1), (3716, 2, 1, 'A', 3712, 12.100, 'A003712', 1);

INSERT INTO CE_Inventario_Item_Nao_Encontrado (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote, Justificativa)
VALUES (1, 1, 'A', 3704, 'Consumido na produção sem apontamento'),
       (2, 1, 'A', 3706, 'Chapa sucateada após avaria no transporte');

INSERT INTO CE_Inventario_Sobras_Manuais (ID_Inventario, Numero_Etiqueta_Manual, Numero_do_Lote, Descricao_do_Lote,
                                          Quantidade_Encontrada, Localizacao_Atual, Observacao, ID_Resp_Lancamento)
VALUES (1, 11, 'A003599', 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 1.200, 'RUA A', 'Sem etiqueta de fábrica', 1),
       (2, 21, 'A003650', 'BOBINA SAE 1008 1,50 X 1200,00', 8.400, 'PÁTIO', 'Etiqueta rasgada, número escrito à mão', 1);
