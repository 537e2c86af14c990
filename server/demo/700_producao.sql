-- Production orders of the demo: the order statuses, the process statuses (machine load
-- planning reads 1 "Pendente" and 2 "Aguardando Execução"), three process types and a slitter
-- of company 1, the destination types, and, on stock lots of 300_saldos_estoque.sql and
-- 360_saldos_arvore.sql, an open order of the demo user with one process, an order the demo
-- user cancelled and a finalised order of Ana Souza. The demo user may include, alter and
-- delete orders (behaviour 170).
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (170, 'Ordem de Produção', 'Incluir, alterar e excluir ordens de produção e seus processos');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 170, 'S');

INSERT INTO PR_Status_Ordem_Producao (ID_Status_Ordem_Producao, Descr_Status_Ordem_Producao)
VALUES (1, 'Em Aberto'), (2, 'Finalizada'), (3, 'Concluída'), (4, 'Cancelada');

INSERT INTO PR_Status_Processo (ID_Status_Processo, Descricao_Status_Processo)
VALUES (1, 'Pendente'), (2, 'Aguardando Execução'), (3, 'Finalizado'), (4, 'Cancelado');

INSERT INTO PR_Tipo_Processo (ID_Tipo_Processo, ID_Empresa, Descricao_Resumida_Processo, Descricao_Processo)
VALUES (12301, 1, 'Corte Longitudinal', 'Corte longitudinal de bobinas (slitter)'),
       (12302, 1, 'Corte Transversal', 'Corte transversal de bobinas em chapas'),
       (12303, 1, 'Decapagem', 'Decapagem e oleamento (beneficiamento externo)');

INSERT INTO PR_Tipo_Destino (ID_Tipo_Destino, Descricao_Tipo_Destino)
VALUES (1, 'Pedido de Venda'), (2, 'Próximo Processo'), (3, 'Estoque');

INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Descricao_Recurso, Descricao_Resu_Recurso, Recurso_Disponivel, Producao_On_Line,
                        Perc_Maximo_Geracao_SubProduto, ID_Centro_Custo)
VALUES (12301, 1, 'Linha de Corte Longitudinal 1', 'Slitter 1', 'S', 'N', 2.50, 202);

INSERT INTO PR_Ordem_Producao (ID_Ordem_Producao, ID_Empresa, Serie_Lote_Inicial, ID_Lote_Inicial, ID_Almoxarifado_Inicial,
                               ID_Terceiro_Inicial, Qtde_Produto_Lote_Inicial, Codigo_Unidade, Data_Ordem_Producao,
                               ID_Resp_Ordem_Producao, ID_Status_Ordem_Producao, Motivo_Cancelamento, ID_Resp_Cancelamento,
                               Data_Cancelamento)
VALUES (12301, 1, 'A', 1001, 1, 3001, 12.450, 'TON', '2024-04-08 08:00:00', 1, 1, NULL, NULL, NULL),
       (12302, 1, 'A', 1002, 1, 3001, 11.980, 'TON', '2024-04-05 09:00:00', 1, 4, 'Pedido de venda cancelado pelo cliente', 1,
        '2024-04-06 10:30:00'),
       (12303, 1, 'B', 1234567, 1, 3001, 14.020, 'TON', '2024-04-03 14:00:00', 2, 2, NULL, NULL, NULL);

INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Processo_Interno, ID_Tipo_Processo,
                                        Serie_Lote_Pai, ID_Lote_Pai, ID_Almoxarifado_Pai, ID_Terceiro_Pai, Codigo_Unidade,
                                        Qtde_Processo_Prod_Lote_Pai, ID_Recurso, ID_Status_Processo, Prioridade_Producao_Processo)
VALUES (12301, 1, 1, 'S', 12301, 'A', 1001, 1, 3001, 'TON', 12.450, 12301, 1, 1),
       (12303, 1, 1, 'S', 12302, 'B', 1234567, 1, 3001, 'TON', 14.020, 12301, 2, 1);
