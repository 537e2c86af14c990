-- What the receipt search, the fiscal-versus-real weight report and the cuts without destination
-- show in March 2024: four finalised receipts of slitting orders 13200 to 13203. Receipt 13200
-- weighed 9.8 t real against 10 t fiscal, 13201 10.3 t, 13202 exactly 10 t and 13203 has no real
-- weight. The child lots received into the company's stock: plates without sales order (A013201,
-- A013221), plates for stock reserved to sales order 12900 (A013222), plates received without a
-- cutting plan (A013223), blank scrap (subgroup 7, A013224) and the company's own scrap
-- (subgroup 10, A013225); A013211 went to sales order 12900. Plates A013221 are counted in
-- lengths.
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto,
                             Descricao_Resu_Tipo_Produto, Controle_por_Lote, Controle_de_SkipLote, Descr_Editavel_CadProduto)
VALUES (13200, 1, 6, 10, 'Sucata Própria', 'SUCATA', 'N', 'N', 'N');

INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade, Descricao_Produto, Produto_Disponivel, Codigo_Classif_Fiscal)
VALUES (13200, 1, 13200, 'TON', 'SUCATA PRÓPRIA DE APARAS SAE 1008', 'S', 3),
       (13201, 1, 12400, 'TON', 'SUCATA DE PONTAS DE BLANK SAE 1008', 'S', 3);

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote, Espessura_Lote, Largura_Lote,
                     Comprimento_Lote, Observacao_Lote, Data_Entrada_Lote)
VALUES (1, 'A', 13200, 4, 'A013200 BOBINA SAE 1008 1,50 X 1200,00', 3001, 1.50, 1200, 0, NULL, '2024-02-20 08:00:00'),
       (1, 'A', 13210, 4, 'A013210 BOBINA SAE 1008 1,50 X 1200,00', 3001, 1.50, 1200, 0, NULL, '2024-02-20 08:00:00'),
       (1, 'A', 13220, 4, 'A013220 BOBINA SAE 1008 1,50 X 1200,00', 3001, 1.50, 1200, 0, NULL, '2024-02-20 08:00:00'),
       (1, 'A', 13230, 4, 'A013230 BOBINA SAE 1008 1,50 X 1200,00', 3001, 1.50, 1200, 0, NULL, '2024-02-20 08:00:00'),
       (1, 'A', 13201, 1, 'A013201 CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 3001, 1.50, 1200, 3000, NULL, '2024-03-05 10:00:00'),
       (1, 'A', 13211, 1, 'A013211 CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 3001, 1.50, 1200, 3000, NULL, '2024-03-12 10:00:00'),
       (1, 'A', 13221, 17006, 'A013221 CHAPA SAE 1008 1,50 X 1200,00 X 2000,00', 3001, 1.50, 1200, 2000, 'Estoque para pronta entrega',
        '2024-03-19 10:00:00'),
       (1, 'A', 13222, 17007, 'A013222 CHAPA SAE 1008 1,50 X 1200,00 X 2500,00', 3001, 1.50, 1200, 2500, NULL, '2024-03-19 10:00:00'),
       (1, 'A', 13223, 17008, 'A013223 CHAPA SAE 1008 1,50 X 1200,00 X 1000,00', 3001, 1.50, 1200, 1000, NULL, '2024-03-19 10:00:00'),
       (1, 'A', 13224, 13201, 'A013224 SUCATA DE PONTAS DE BLANK SAE 1008', 3001, 0, 0, 0, NULL, '2024-03-19 10:00:00'),
       (1, 'A', 13225, 13200, 'A013225 SUCATA PRÓPRIA DE APARAS SAE 1008', 3001, 0, 0, 0, NULL, '2024-03-19 10:00:00');

-- Stock plates and scrap in the by-products' warehouse, the order's plates in raw material.
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)
VALUES (1, 'A', 13201, 3, 3001, 9.800), (1, 'A', 13211, 1, 3001, 10.300), (1, 'A', 13221, 3, 3001, 4.000),
       (1, 'A', 13222, 3, 3001, 3.000), (1, 'A', 13223, 3, 3001, 2.000), (1, 'A', 13224, 3, 3001, 0.300),
       (1, 'A', 13225, 3, 3001, 0.200);

INSERT INTO PR_Ordem_Producao (ID_Ordem_Producao, ID_Empresa, Serie_Lote_Inicial, ID_Lote_Inicial, ID_Almoxarifado_Inicial,
                               ID_Terceiro_Inicial, Qtde_Produto_Lote_Inicial, Codigo_Unidade, Data_Ordem_Producao,
                               ID_Resp_Ordem_Producao, ID_Status_Ordem_Producao)
VALUES (13200, 1, 'A', 13200, 1, 3001, 10.000, 'TON', '2024-03-01 09:00:00', 1, 2),
       (13201, 1, 'A', 13210, 1, 3001, 10.000, 'TON', '2024-03-08 09:00:00', 1, 2),
       (13202, 1, 'A', 13220, 1, 3001, 10.000, 'TON', '2024-03-15 09:00:00', 1, 2),
       (13203, 1, 'A', 13230, 1, 3001, 10.000, 'TON', '2024-03-22 09:00:00', 1, 2);

INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Processo_Interno, ID_Tipo_Processo,
                                        Serie_Lote_Pai, ID_Lote_Pai, ID_Almoxarifado_Pai, ID_Terceiro_Pai, Codigo_Unidade,
                                        Qtde_Processo_Prod_Lote_Pai, Producao_Qtde_Inicial_Lote_Pai, ID_Recurso, ID_Status_Processo,
                                        Prioridade_Producao_Processo, Data_Inicio_Processo, Data_Finalizacao_Processo)
VALUES (13200, 1, 1, 'S', 12301, 'A', 13200, 1, 3001, 'TON', 10.000, 10.000, 12301, 3, 1, '2024-03-05 07:00:00', '2024-03-05 09:30:00'),
       (13201, 1, 1, 'S', 12301, 'A', 13210, 1, 3001, 'TON', 10.000, 10.000, 12301, 3, 1, '2024-03-12 07:00:00', '2024-03-12 09:30:00'),
       (13202, 1, 1, 'S', 12301, 'A', 13220, 1, 3001, 'TON', 10.000, 10.000, 12301, 3, 1, '2024-03-19 07:00:00', '2024-03-19 09:30:00'),
       (13203, 1, 1, 'S', 12301, 'A', 13230, 1, 3001, 'TON', 10.000, 10.000, 12301, 3, 1, '2024-03-26 07:00:00', '2024-03-26 09:30:00');

INSERT INTO PR_Ordem_Producao_Proc_Item (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Ordem_Producao_Proc_Item, ID_Empresa,
                                         ID_Produto_Filho, Descricao_Plano_Corte, Quantidade_Proc_Item, Codigo_Unidade,
                                         Qtde_Pecas_Proc_Item)
VALUES (13200, 1, 1, 1, 1, 'CHAPAS 1,50 X 1200 X 3000', 10.000, 'TON', 40),
       (13201, 1, 1, 1, 1, 'CHAPAS 1,50 X 1200 X 3000', 10.000, 'TON', 40),
       (13202, 1, 1, 1, 1, 'CHAPAS 1,50 X 1200 X 2000', 4.000, 'TON', 20),
       (13202, 1, 2, 1, 1, 'CHAPAS 1,50 X 1200 X 2500', 3.000, 'TON', 12);

INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Processo,
                                                 ID_Ordem_Producao_Proc_Item, ID_Tipo_Destino, Serie_Lote_Filho, ID_Lote_Filho,
                                                 ID_Pedido_Venda, ID_Pedido_Venda_Item, Qtde_OP_Proc_Item_Destino,
                                                 Qtde_Pecas_OP_ProcItem_Destino, ID_Almoxarifado_Filho, ID_Terceiro_Filho,
                                                 Descricao_Destino)
VALUES (13200, 1, 13200, 1, 1, 3, 'A', 13201, NULL, NULL, 10.000, 40, 3, 3001, 'Produção para Estoque'),
       (13210, 1, 13201, 1, 1, 1, 'A', 13211, 12900, 1, 10.000, 40, 1, 3001, 'Pedido de Venda: 12900/1'),
       (13220, 1, 13202, 1, 1, 3, 'A', 13221, NULL, NULL, 4.000, 20, 3, 3001, 'Produção para Estoque'),
       (13221, 1, 13202, 1, 2, 3, 'A', 13222, 12900, 1, 3.000, 12, 3, 3001, 'Produção para Estoque');

INSERT INTO PR_Ordem_Producao_Receb (ID_Ordem_Producao_Receb, ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Proc, Serie_Lote_Pai,
                                     ID_Lote_Pai, ID_Almoxarifado_Pai, ID_Terceiro_Pai, Qtde_Atual_Prod_Lote_Pai,
                                     Qtde_Real_Prod_Lote_Pai, Data_Producao_Receb, ID_Resp_Producao_Receb, ID_Status_OP_Receb)
VALUES (13200, 1, 13200, 1, 'A', 13200, 1, 3001, 10.000, 9.800, '2024-03-05 10:00:00', 1, 2),
       (13201, 1, 13201, 1, 'A', 13210, 1, 3001, 10.000, 10.300, '2024-03-12 10:00:00', 1, 2),
       (13202, 1, 13202, 1, 'A', 13220, 1, 3001, 10.000, 10.000, '2024-03-19 10:00:00', 1, 2),
       (13203, 1, 13203, 1, 'A', 13230, 1, 3001, 10.000, NULL, '2024-03-26 10:00:00', 1, 2);

INSERT INTO PR_Ordem_Producao_Receb_Item (ID_Ordem_Producao_Receb, ID_Ordem_Producao_Receb_Item, Serie_Lote_Filho, ID_Lote_Filho,
                                          ID_Ordem_Producao_Proc_Item, ID_OP_Proc_Item_Destino, Qtde_Receb_OP_RecItem,
                                          Qtde_Bruta_Receb_OP_RecItem, Qtde_Pecas_Receb_OP_RecItem, Qtde_Fardos_OP_RecItem,
                                          Aguardar_Inspecao_Fornecedor)
VALUES (13200, 1, 'A', 13201, 1, 13200, 9.800, 9.860, 40, 4, 'N'),
       (13201, 1, 'A', 13211, 1, 13210, 10.300, 10.360, 40, 4, 'N'),
       (13202, 1, 'A', 13221, 1, 13220, 4.000, 4.030, 20, 2, 'S'),
       (13202, 2, 'A', 13222, 2, 13221, 3.000, 3.020, 12, 1, 'N'),
       (13202, 3, 'A', 13223, NULL, NULL, 2.000, 2.010, 10, 1, 'N'),
       (13202, 4, 'A', 13224, NULL, NULL, 0.300, 0.300, 0, 0, 'N'),
       (13202, 5, 'A', 13225, NULL, NULL, 0.200, 0.200, 0, 0, 'N');

INSERT INTO PR_Ordem_Producao_RecItem_Compr (ID_Ordem_Producao_Receb, ID_Ordem_Producao_Receb_Item, Ordem_Producao_RecItem_Compr,
                                             ID_Empresa, Qtde_Receb_OP_RecItem_Compr, Codigo_Unidade)
VALUES (13202, 1, 2000.00, 1, 18, 'PCS'), (13202, 1, 1950.00, 1, 2, 'PCS');
