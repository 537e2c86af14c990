-- The production follow-up panel: on-line slitter 3 (13410) runs process 13410/1 (waiting for
-- execution, status 2) with an open production event of today's shift (written with the day's
-- moments by Producao_Acompanhamento_Demo.cpp); on-line profiler 1 (13411) has no open event
-- and no sensor; press 1 (13412) is not on-line but has a sensor. Sensor 13410 (position 1)
-- watches the slitter and 13411 (position 2) the press, both stopped when their character is
-- "0"; the server's demo sensors write "10" every minute (slitter running, press stopped).
-- Process forecasts for the machine load chart: slitter 3 has processes forecast on three days.
INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Descricao_Recurso, Descricao_Resu_Recurso, Recurso_Disponivel, Producao_On_Line,
                        Qtde_Media_Producao_Diaria, ID_Centro_Custo, Perc_Maximo_Geracao_SubProduto)
VALUES (13410, 1, 'Linha de Corte Longitudinal 3', 'Slitter 3', 'S', 'S', 8.000, 201, 2.50),
       (13411, 1, 'Perfiladeira de Tiras 1', 'Perfiladeira 1', 'S', 'S', 5.000, 201, 1.50),
       (13412, 1, 'Prensa Excêntrica 1', 'Prensa 1', 'S', 'N', 3.000, 201, 1.00);

INSERT INTO PR_Sensor (ID_Sensor, ID_Empresa, Descricao_Sensor, ID_Recurso, Identificador_do_Sensor, Recurso_Parado_Status_Sensor,
                       Recurso_Parado_Tempo_Sensor)
VALUES (13410, 1, 'Indutivo do desbobinador - Slitter 3', 13410, 1, 0, 300),
       (13411, 1, 'Fim de curso do martelo - Prensa 1', 13412, 2, 0, 300);

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote, Espessura_Lote, Largura_Lote)
VALUES (1, 'A', 13410, 17015, 'A013410 BOBINA SAE 1008 1,20 X 1250,00', 3001, 1.2, 1250),
       (1, 'A', 13411, 17016, 'A013411 BOBINA SAE 1008 3,00 X 1000,00', 3001, 3.0, 1000),
       (1, 'A', 13412, 17017, 'A013412 BOBINA SAE 1008 2,65 X 1200,00', 3001, 2.65, 1200),
       (1, 'A', 13413, 17018, 'A013413 TIRA SAE 1008 1,20 X 120,00', 3001, 1.2, 120);

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Localizacao, Saldo_Atual_Lote)
VALUES (1, 'A', 13410, 1, 3001, 3701, 9.500), (1, 'A', 13411, 1, 3001, 3702, 7.000), (1, 'A', 13412, 1, 3001, 3702, 6.200);

INSERT INTO PR_Ordem_Producao (ID_Ordem_Producao, ID_Empresa, Serie_Lote_Inicial, ID_Lote_Inicial, ID_Almoxarifado_Inicial,
                               ID_Terceiro_Inicial, Qtde_Produto_Lote_Inicial, Codigo_Unidade, Data_Ordem_Producao,
                               ID_Resp_Ordem_Producao, ID_Status_Ordem_Producao)
VALUES (13410, 1, 'A', 13410, 1, 3001, 9.500, 'TON', '2024-06-17 08:00:00', 1, 2),
       (13411, 1, 'A', 13411, 1, 3001, 7.000, 'TON', '2024-06-17 09:00:00', 1, 1),
       (13412, 1, 'A', 13412, 1, 3001, 6.200, 'TON', '2024-06-17 10:00:00', 1, 1);

INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Processo_Interno, ID_Tipo_Processo,
                                        Serie_Lote_Pai, ID_Lote_Pai, ID_Almoxarifado_Pai, ID_Terceiro_Pai, Codigo_Unidade,
                                        Qtde_Processo_Prod_Lote_Pai, ID_Recurso, ID_Status_Processo, Prioridade_Producao_Processo,
                                        Data_Previsao_Processo)
VALUES (13410, 1, 1, 'S', 12301, 'A', 13410, 1, 3001, 'TON', 9.500, 13410, 2, 3, '2024-06-18 00:00:00'),
       (13411, 1, 1, 'S', 12301, 'A', 13411, 1, 3001, 'TON', 7.000, 13410, 1, 2, '2024-06-19 00:00:00'),
       (13412, 1, 1, 'S', 12301, 'A', 13412, 1, 3001, 'TON', 6.200, 13410, 1, 1, '2024-06-20 00:00:00');

INSERT INTO PR_Ordem_Producao_Proc_Item (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Ordem_Producao_Proc_Item, ID_Empresa,
                                         ID_Produto_Filho, Descricao_Plano_Corte, Quantidade_Proc_Item, Codigo_Unidade)
VALUES (13410, 1, 1, 1, 17018, 'TIRAS 1,20 X 120', 9.500, 'TON');

INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao,
                                                 ID_Ordem_Producao_Processo, ID_Ordem_Producao_Proc_Item, ID_Tipo_Destino,
                                                 Serie_Lote_Filho, ID_Lote_Filho, ID_Pedido_Venda, ID_Pedido_Venda_Item,
                                                 Data_Entrega_Item_PV, Qtde_OP_Proc_Item_Destino, ID_Almoxarifado_Filho,
                                                 ID_Terceiro_Filho, Descricao_Destino)
VALUES (13410, 1, 13410, 1, 1, 3, 'A', 13413, NULL, NULL, NULL, 9.500, 1, 3001, 'Estoque: tiras 1,20 X 120');
