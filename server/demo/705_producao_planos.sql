-- Cutting plans of the demo processes: process 1 of order 12303 slits lot B1234567 into
-- strips and plans its scrap; process 1 of order 12850 slits its coil; on order 12301 the
-- strips plan of process 1 sends a second child lot (A012500) to the next process, which
-- the external process 2 may take as its parent lot. Behaviour 64 (exceed the scrap limit)
-- is catalogued but not granted to the demo user.
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (64, 'Exceder Limite de Sucata', 'Gravar planos de sucata acima do percentual máximo do processo');

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote, Espessura_Lote, Largura_Lote)
VALUES (1, 'A', 12500, 12501, 'A012500 BOBINA SAE 1008 1,50 X 600,00', 3001, 1.5, 600);

INSERT INTO PR_Ordem_Producao_Proc_Item (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Ordem_Producao_Proc_Item, ID_Empresa,
                                         ID_Produto_Filho, Descricao_Plano_Corte, Quantidade_Proc_Item, Codigo_Unidade,
                                         Qtde_Pecas_Proc_Item, Cuidados_Proc_Item, Observacao_Proc_Item)
VALUES (12303, 1, 1, 1, 12500, 'TIRAS 1,50 X 300', 13.800, 'TON', 4, 'Rebarba máxima 0,1 mm', 'Embalar em fardos'),
       (12303, 1, 2, 1, 12400, 'SUCATA DE BLANK SAE 1008', 0.220, 'KG', 0, NULL, NULL),
       (12850, 1, 1, 1, 12501, 'TIRAS 1,50 X 600', 9.800, 'TON', 2, 'Não riscar', NULL),
       (12850, 1, 2, 1, 12400, 'SUCATA DE BLANK SAE 1008', 0.200, 'KG', 0, NULL, NULL);

INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao,
                                                 ID_Ordem_Producao_Processo, ID_Ordem_Producao_Proc_Item, ID_Tipo_Destino,
                                                 Serie_Lote_Filho, ID_Lote_Filho, Qtde_OP_Proc_Item_Destino, ID_Tipo_Processo,
                                                 ID_Almoxarifado_Filho, ID_Terceiro_Filho, Descricao_Destino)
VALUES (12500, 1, 12301, 1, 1, 2, 'A', 12500, 6.000, 12303, 1, 3001, 'Próximo Processo: Decapagem');
