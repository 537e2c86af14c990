-- Machine load of the demo: on order 13400 the cut-to-length line has process 1 waiting with
-- its start and finish ("Em Fechamento"), whose child lot A013401 feeds pending process 2,
-- which makes lot A013402 for the delivery of sales order 9701 (so process 1 shows that
-- delivery through its next process); on order 13401 the guillotine has a waiting process.
-- The parent lots lie in the raw-material warehouse at box A-01. Customer 9701 is linked to
-- representative 1. The demo user changes priorities (behaviour 30) and prints and exports
-- the load (127).
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (30, 'Prioridade de Processo', 'Alterar a prioridade de processos de ordens de produção na carga de máquinas'),
       (127, 'Relatório Carga Máquinas', 'Imprimir e exportar o relatório de carga de máquinas');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 30, 'S'), (1, 1, 127, 'S');

INSERT INTO PG_Terceiro_Representante (ID_Terceiro, ID_Representante, MP_Perc_Comissao_Representante, MP_Perc_Comissao_Comprador,
                                       PA_Perc_Comissao_Representante, PA_Perc_Comissao_Comprador)
VALUES (9701, 1, 1.50, NULL, 2.00, NULL);

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote, Espessura_Lote, Largura_Lote)
VALUES (1, 'A', 13400, 4, 'A013400 BOBINA SAE 1008 1,50 X 1200,00', 3001, 1.5, 1200),
       (1, 'A', 13401, 4, 'A013401 BOBINA SAE 1008 1,50 X 1200,00 APARADA', 3001, 1.5, 1200),
       (1, 'A', 13402, 17013, 'A013402 TIRA SAE 1008 1,50 X 80,00', 3001, 1.5, 80),
       (1, 'A', 13403, 17014, 'A013403 BOBINA SAE 1008 2,00 X 1000,00', 3001, 2.0, 1000);

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Localizacao, Saldo_Atual_Lote)
VALUES (1, 'A', 13400, 1, 3001, 3701, 8.000), (1, 'A', 13401, 1, 3001, 3701, 6.000), (1, 'A', 13403, 1, 3001, 3702, 4.500);

INSERT INTO PR_Ordem_Producao (ID_Ordem_Producao, ID_Empresa, Serie_Lote_Inicial, ID_Lote_Inicial, ID_Almoxarifado_Inicial,
                               ID_Terceiro_Inicial, Qtde_Produto_Lote_Inicial, Codigo_Unidade, Data_Ordem_Producao,
                               ID_Resp_Ordem_Producao, ID_Status_Ordem_Producao)
VALUES (13400, 1, 'A', 13400, 1, 3001, 8.000, 'TON', '2024-06-10 08:00:00', 1, 1),
       (13401, 1, 'A', 13403, 1, 3001, 4.500, 'TON', '2024-06-11 08:00:00', 1, 1);

INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Processo_Interno, ID_Tipo_Processo,
                                        Serie_Lote_Pai, ID_Lote_Pai, ID_Almoxarifado_Pai, ID_Terceiro_Pai, Codigo_Unidade,
                                        Qtde_Processo_Prod_Lote_Pai, ID_Recurso, ID_Status_Processo, Prioridade_Producao_Processo,
                                        Data_Inicio_Processo, Data_Finalizacao_Processo, Data_Previsao_Processo)
VALUES (13400, 1, 1, 'S', 12302, 'A', 13400, 1, 3001, 'TON', 8.000, 13302, 2, 2, '2024-06-12 07:30:00', '2024-06-12 11:45:00',
        '2024-06-12 00:00:00'),
       (13400, 2, 1, 'S', 12301, 'A', 13401, 1, 3001, 'TON', 6.000, 13302, 1, 1, NULL, NULL, '2024-06-14 00:00:00'),
       (13401, 1, 1, 'S', 12302, 'A', 13403, 1, 3001, 'TON', 4.500, 13301, 2, 5, NULL, NULL, '2024-06-13 00:00:00');

INSERT INTO PR_Ordem_Producao_Proc_Item (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Ordem_Producao_Proc_Item, ID_Empresa,
                                         ID_Produto_Filho, Descricao_Plano_Corte, Quantidade_Proc_Item, Codigo_Unidade)
VALUES (13400, 1, 1, 1, 4, 'BOBINA APARADA 1,50 X 1200', 6.000, 'TON'),
       (13400, 2, 1, 1, 17013, 'TIRAS 1,50 X 80', 6.000, 'TON'),
       (13401, 1, 1, 1, 9703, 'CHAPAS 2,00 X 1000 X 2000', 4.500, 'TON');

INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao,
                                                 ID_Ordem_Producao_Processo, ID_Ordem_Producao_Proc_Item, ID_Tipo_Destino,
                                                 Serie_Lote_Filho, ID_Lote_Filho, ID_Pedido_Venda, ID_Pedido_Venda_Item,
                                                 Data_Entrega_Item_PV, Qtde_OP_Proc_Item_Destino, ID_Almoxarifado_Filho,
                                                 ID_Terceiro_Filho, Descricao_Destino)
VALUES (13400, 1, 13400, 1, 1, 2, 'A', 13401, NULL, NULL, NULL, 6.000, 1, 3001, 'Próximo Processo: Corte Longitudinal'),
       (13401, 1, 13400, 2, 1, 1, 'A', 13402, 9701, 1, '2024-07-01 00:00:00', 6.000, 6, 3001, 'Pedido 9701: Estamparia Delta');
