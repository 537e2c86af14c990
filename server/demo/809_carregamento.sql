-- Truck loadings of the demo user: 15900 being loaded (two items), 15901 finalised, 15902
-- concluded on gate entry 15100, 15903 cancelled; expeditions 15904 and 15905 released and on
-- no loading, for the block inclusion. The loading behaviours for the demo user.
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento) VALUES
  (40, 'Concluir Carregamentos', 'Ver todos os carregamentos finalizados e concluí-los'),
  (41, 'Incluir Carregamentos', 'Incluir carregamentos de caminhões'),
  (43, 'Cancelar Carregamentos', 'Cancelar carregamentos concluídos e itens de carregamento'),
  (130, 'Lucratividade do Carregamento', 'Verificar a lucratividade de um carregamento'),
  (134, 'Imprimir Carregamentos Concluídos', 'Imprimir carregamentos concluídos e faturados');
INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES
  (1, 1, 40, 'S'), (1, 1, 41, 'S'), (1, 1, 43, 'S'), (1, 1, 130, 'S'), (1, 1, 134, 'S');

INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote,
                          ID_Almoxarifado, ID_Terceiro, ID_Status_Expedicao, Quantidade_Liberada, Quantidade_Bruta_Liberada,
                          Data_Inclusao, ID_Resp_Inclusao, Ordem_de_Expedicao_Emitida, ID_Entrada_Saida)
VALUES (15900, 1, 15100, 1, '2026-12-18 00:00:00', 'A', 10903, 6, 3001, 1, 1.000, 1.010, '2026-12-16 16:00:00', 1, 'S', 1),
       (15901, 1, 15100, 2, '2026-12-18 00:00:00', 'A', 10903, 6, 3001, 1, 0.800, 0.810, '2026-12-16 16:05:00', 1, 'S', 1),
       (15902, 1, 15100, 1, '2026-12-18 00:00:00', 'A', 10903, 6, 3001, 1, 0.500, 0.505, '2026-12-16 16:10:00', 1, 'S', 1),
       (15903, 1, 15100, 2, '2026-12-18 00:00:00', 'A', 10903, 6, 3001, 1, 0.400, 0.404, '2026-12-16 16:15:00', 1, 'S', 1),
       (15904, 1, 15100, 1, '2026-12-18 00:00:00', 'A', 10903, 6, 3001, 1, 0.300, 0.303, '2026-12-16 16:20:00', 1, 'S', 1),
       (15905, 1, 15100, 2, '2026-12-18 00:00:00', 'A', 10903, 6, 3001, 1, 0.200, 0.202, '2026-12-16 16:25:00', 1, 'S', 1);

INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, ID_PT_Entrada_Saida, ID_Status_Carregamento, Data_Inclusao, ID_Resp_Inclusao,
                             Data_Conclusao, ID_Resp_Conclusao, Observacao_Carregamento, ID_Transportadora, ID_Tipo_Caminhao,
                             Valor_Custos_Extras, Calculo_por_Capac_Tot_de_Carga, Capacidade_Total_de_Carga, ID_Tipo_Distribuicao,
                             Fat_Antecipado_Autorizado, Motivo_Cancelamento, ID_Resp_Cancelamento, Data_Cancelamento)
VALUES (15900, 1, NULL, 1, '2026-12-17 10:00:00', 1, NULL, NULL, 'Forjaria Alfa, bobinas', 1, 3, 0, 'N', 0, 1, 'N', NULL, NULL, NULL),
       (15901, 1, NULL, 2, '2026-12-17 10:30:00', 1, NULL, NULL, 'Forjaria Alfa, chapas', 1, 3, 0, 'N', 0, 1, 'N', NULL, NULL, NULL),
       (15902, 1, 15100, 3, '2026-12-17 07:40:00', 1, '2026-12-17 09:30:00', 1, NULL, 1, 3, 0, 'N', 0, 1, 'N', NULL, NULL, NULL),
       (15903, 1, NULL, 5, '2026-12-16 08:00:00', 1, '2026-12-16 09:00:00', 1, NULL, 1, 3, 0, 'N', 0, 1, 'N', 'Caminhão quebrou', 1,
        '2026-12-16 11:00:00');

INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Empresa, ID_Expedicao, Quantidade_Carregada, Codigo_Unidade,
                                  Quantidade_Bruta_Carregada, ID_Status_Carregamento_Item)
VALUES (15900, 1, 1, 15900, 1.000, 'TON', 1.010, 1),
       (15900, 2, 1, 15901, 0.800, 'TON', 0.810, 1),
       (15901, 1, 1, 15902, 0.500, 'TON', 0.505, 1),
       (15902, 1, 1, 15903, 0.400, 'TON', 0.404, 1);
