-- The shop floor's produced quantity: the on-line slitter 2 works process 1 of the finalised
-- order 12850 (status 2, process waiting for execution, started and not finished) on the lot
-- A012850. Its latest production event (type 20, started 09:00) has no quantity yet, so the
-- quantity dialog opens for it; the earlier one recorded 4.000 of the process's 10.000.
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote,
                     Espessura_Lote, Largura_Lote, Comprimento_Lote, Numero_Lote_Fornecedor, Observacao_Lote, Data_Entrada_Lote)
VALUES (1, 'A', 12850, 4, 'A012850 BOBINA SAE 1008 1,50 X 1200,00', 3003, 3001, 1.5, 1200, 0, 'US-99850', NULL, '2024-04-01 08:00:00');

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)
VALUES (1, 'A', 12850, 1, 3001, 10.000);

INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Descricao_Recurso, Descricao_Resu_Recurso, Recurso_Disponivel, Producao_On_Line,
                        Perc_Maximo_Geracao_SubProduto, ID_Centro_Custo)
VALUES (12850, 1, 'Linha de Corte Longitudinal 2', 'Slitter 2', 'S', 'S', 2.50, 202);

INSERT INTO PR_Ordem_Producao (ID_Ordem_Producao, ID_Empresa, Serie_Lote_Inicial, ID_Lote_Inicial, ID_Almoxarifado_Inicial,
                               ID_Terceiro_Inicial, Qtde_Produto_Lote_Inicial, Codigo_Unidade, Data_Ordem_Producao,
                               ID_Resp_Ordem_Producao, ID_Status_Ordem_Producao)
VALUES (12850, 1, 'A', 12850, 1, 3001, 10.000, 'TON', '2024-04-09 15:00:00', 1, 2);

INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Processo_Interno, ID_Tipo_Processo,
                                        Serie_Lote_Pai, ID_Lote_Pai, ID_Almoxarifado_Pai, ID_Terceiro_Pai, Codigo_Unidade,
                                        Qtde_Processo_Prod_Lote_Pai, ID_Recurso, ID_Status_Processo, Data_Inicio_Processo,
                                        Prioridade_Producao_Processo)
VALUES (12850, 1, 1, 'S', 12301, 'A', 12850, 1, 3001, 'TON', 10.000, 12850, 2, '2024-04-10 06:10:00', 1);

INSERT INTO PR_Recurso_Evento (ID_Recurso_Evento, ID_Recurso, ID_Tipo_Evento, Data_Inicio_Evento, Data_Final_Evento, ID_Ordem_Producao,
                               ID_Ordem_Producao_Proc, ID_Operador, Numero_Registro_Operador, Observacao_Evento, Quantidade_Produzida)
VALUES (12850, 12850, 100, '2024-04-10 06:00:00', NULL, NULL, NULL, 1, 1001, NULL, NULL),
       (12851, 12850, 20, '2024-04-10 06:10:00', '2024-04-10 08:50:00', 12850, 1, 1, 1001, NULL, 4.000),
       (12852, 12850, 20, '2024-04-10 09:00:00', '2024-04-10 11:30:00', 12850, 1, 1, 1001, 'Segunda passada', NULL);
