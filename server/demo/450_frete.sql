-- Freight tables of the demo company: Rápido Sul (1) charges per ton, with the costs it agreed
-- with Forjaria Alfa (1) and the steel mill (3) on two of its hauls; Expresso Paulista (2)
-- charges per trip. Last month's receipts and loadings for the consolidated freight report are
-- dated from the day the demo is made (Frete_Demo.cpp).
INSERT INTO PG_Transportadora_Valor_Frete (ID_Transportadora, ID_Tipo_Transporte, ID_Tipo_Operacao_Transporte, ID_SubGrupo_Produto,
                                           ID_Pais, Codigo_Estado, ID_Municipio, ID_Tipo_Caminhao, Custo_Unitario_por_Tonelada,
                                           Custo_Total_por_Viagem, ID_Resp_Inclusao_Alteracao, Data_Inclusao_Alteracao) VALUES
  (1, 1, 1, 1, 55, 35, 3550308, 3, 85.00, 0, 1, '2025-01-06 09:00:00'),
  (1, 1, 1, 2, 55, 35, 3550308, 3, 85.00, 0, 1, '2025-01-06 09:00:00'),
  (1, 1, 1, 1, 55, 41, 4106902, 3, 142.50, 0, 1, '2025-01-06 09:05:00'),
  (1, 1, 1, 2, 55, 41, 4106902, 4, 120.00, 0, 1, '2025-01-06 09:05:00'),
  (1, 1, 2, 2, 55, 31, 3118601, 3, 160.00, 0, 1, '2025-01-06 09:10:00'),
  (2, 2, 1, 1, 55, 35, 3509502, 2, 0, 1850.00, 1, '2025-02-03 14:30:00'),
  (2, 2, 1, 7, 55, 35, 3548708, 1, 0, 950.00, 1, '2025-02-03 14:30:00');

INSERT INTO PG_Transportadora_Valor_Frete_Terceiro (ID_Transportadora, ID_Tipo_Transporte, ID_Tipo_Operacao_Transporte,
                                                    ID_SubGrupo_Produto, ID_Pais, Codigo_Estado, ID_Municipio, ID_Tipo_Caminhao,
                                                    ID_Terceiro, Custo_Unitario_por_Tonelada, ID_Resp_Inclusao_Alteracao,
                                                    Data_Inclusao_Alteracao) VALUES
  (1, 1, 1, 1, 55, 35, 3550308, 3, 1, 78.00, 1, '2025-01-08 10:00:00'),
  (1, 1, 2, 2, 55, 31, 3118601, 3, 3, 150.00, 1, '2025-01-08 10:15:00');
