-- Stock movement requests of the demo: the four statuses, the counterpart accounts the head
-- office suggests for stock entries and losses, behaviour 144 (approver of every kind of
-- product) granted to the demo user and to Ana Souza, a write-off of lot A004801 that Ana Souza (whose parent
-- is the demo user) finalised and that waits for the demo user's approval, and a new entry
-- into lot A004803 of the demo user's own, to be approved by Ana Souza.
INSERT INTO CE_Status_Solicitacao_Movto_Estoque (ID_Status_Solic_Movto_Estoque, Descricao_Status)
VALUES (1, 'Nova'), (2, 'Aguardando Aprovação'), (3, 'Aprovada'), (4, 'Reprovada');

INSERT INTO CT_Parametro (ID_Empresa, ID_CContabil_Estoque_Sobras, ID_CContabil_Estoque_Perdas)
SELECT 1, '11303', '41102'
WHERE NOT EXISTS (SELECT 1 FROM CT_Parametro WHERE ID_Empresa = 1);

INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (144, 'Aprovar Movto. Estoque', 'Aprovar Solicitações de Movimento de Estoque de qualquer tipo de Produto');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 144, 'S'), (1, 2, 144, 'S');


INSERT INTO CE_Solicitacao_Movto_Estoque (ID_Solicitacao_Movto_Estoque, ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado,
  ID_Terceiro, ID_Tipo_Movimento, Justificativa_do_Movimento, Data_Inclusao, ID_Resp_Inclusao, ID_Resp_Aprovacao,
  ID_Status_Solic_Movto_Estoque, Quantidade_do_Movimento, Custo_Unitario_do_Lote, ID_Centro_Custo, ID_CContabil_Contra_Partida)
VALUES (5701, 1, 'A', 4801, 3, 3001, 37, 'Chapa amassada na movimentação da ponte rolante', '2024-04-15 10:20:00', 2, 1, 2,
        0.250, 4850.25, 201, '41102'),
       (5702, 1, 'A', 4803, 1, 3001, 36, 'Diferença encontrada na pesagem da bobina', '2024-04-16 08:40:00', 1, 2, 1,
        0.080, 4295.50, 201, '11303');
