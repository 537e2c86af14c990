-- The shop floor: event types (production, shift start and end, a stop recorded against an
-- order process and one of the resource alone whose start takes the clock's moment), a
-- change of knives on the on-line slitter 2 during its open shift (the demo user's resource,
-- set by Producao_Fabricacao_Demo.cpp), an off-line guillotine with two processes waiting
-- (its order dated by the loader within the last ten days), and inspections of process 12850/1.
INSERT INTO PR_Tipo_Evento (ID_Tipo_Evento, Descricao_Tipo_Evento, Disponivel, Lancto_Somente_por_OP, Permitir_Alterar_Data_Lancto)
VALUES (20, 'Produção', 'S', 'S', 'S'),
       (100, 'Início de Turno', 'S', 'N', 'S'),
       (200, 'Final de Turno', 'S', 'N', 'S'),
       (13001, 'Troca de Facas', 'S', 'S', 'S'),
       (13002, 'Falta de Energia', 'S', 'N', 'N');

INSERT INTO PR_Recurso_Evento (ID_Recurso_Evento, ID_Recurso, ID_Tipo_Evento, Data_Inicio_Evento, Data_Final_Evento, ID_Ordem_Producao,
                               ID_Ordem_Producao_Proc, ID_Operador, Numero_Registro_Operador, Observacao_Evento, Quantidade_Produzida)
VALUES (13000, 12850, 13001, '2024-04-10 08:50:00', '2024-04-10 09:00:00', 12850, 1, 1, 1001, 'Facas de 1200 mm', NULL);

INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Descricao_Recurso, Descricao_Resu_Recurso, Recurso_Disponivel, Producao_On_Line,
                        Qtde_Media_Producao_Diaria, ID_Centro_Custo, Perc_Maximo_Geracao_SubProduto)
VALUES (13000, 1, 'Guilhotina Mecânica 2', 'Guilhotina 2', 'S', 'N', 6.000, 201, 1.50);

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote,
                     Espessura_Lote, Largura_Lote, Comprimento_Lote, Numero_Lote_Fornecedor, Observacao_Lote, Data_Entrada_Lote)
VALUES (1, 'A', 13000, 17005, 'A013000 BOBINA SAE 1008 2,00 X 1200,00', 3003, 3001, 2.0, 1200, 0, 'US-99300', NULL, '2024-04-01 08:00:00');

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)
VALUES (1, 'A', 13000, 1, 3001, 13.000);

INSERT INTO PR_Ordem_Producao (ID_Ordem_Producao, ID_Empresa, Serie_Lote_Inicial, ID_Lote_Inicial, ID_Almoxarifado_Inicial,
                               ID_Terceiro_Inicial, Qtde_Produto_Lote_Inicial, Codigo_Unidade, Data_Ordem_Producao,
                               ID_Resp_Ordem_Producao, ID_Status_Ordem_Producao)
VALUES (13000, 1, 'A', 13000, 1, 3001, 13.000, 'TON', '2024-04-09 15:00:00', 1, 2);

INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Processo_Interno, ID_Tipo_Processo,
                                        Serie_Lote_Pai, ID_Lote_Pai, ID_Almoxarifado_Pai, ID_Terceiro_Pai, Codigo_Unidade,
                                        Qtde_Processo_Prod_Lote_Pai, ID_Recurso, ID_Status_Processo, Prioridade_Producao_Processo)
VALUES (13000, 1, 1, 'S', 12301, 'A', 13000, 1, 3001, 'TON', 8.000, 13000, 2, 1),
       (13000, 2, 1, 'S', 12301, 'A', 13000, 1, 3001, 'TON', 5.000, 13000, 2, 2);

INSERT INTO PR_Ordem_Producao_Processo_Inspecao (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Estrado_ou_Peca, Quantidade_Estrado_ou_Peca,
                                                 Inspecao01_Espessura, Inspecao01_Largura, Inspecao01_Diametro_Interno, Inspecao01_Laudo,
                                                 Inspecao01_Observacao, Inspecao02_Espessura, Inspecao02_Largura,
                                                 Inspecao02_Diametro_Interno, Inspecao02_Laudo, Inspecao02_Observacao)
VALUES (12850, 1, 1, 5.000, 1.50, 1199.50, 508, 'A', NULL, 1.49, 1199.80, 508, 'A', NULL),
       (12850, 1, 2, 5.000, 1.52, 1200.40, 508, 'A/C', 'Rebarba leve na borda', NULL, NULL, NULL, NULL, NULL);
