-- Purchase requisitions of company 1. The demo user (1) has 17301 being entered (Ana Souza,
-- his superior, proposed as approver) and requisition 1 waiting for his own approval; Bruno
-- Lima's 17302 waits for the demo user's approval; 17303 and 17304 are approved and wait for
-- the non-productive purchasing officer, Carla Dias (4), who takes their items to quotations.
INSERT INTO CO_Status_Requisicao (ID_Status_Requisicao, Descricao_Status_Requisicao)
VALUES (1, 'Em Digitação'), (2, 'Aguardando Aprovação'), (3, 'Aprovada'), (4, 'Reprovada');

INSERT INTO CO_Status_Requisicao_Item (ID_Status_Requisicao_Item, Descricao_Status_Requisicao_Item)
VALUES (1, 'Ativo'), (2, 'Cancelado');

INSERT INTO CO_Requisicao (ID_Requisicao, ID_Empresa, Data_Inclusao, ID_Resp_Requisicao, ID_Resp_Aprovacao_Requisicao,
                           ID_Status_Requisicao, Data_Aprovacao_Requisicao, Descricao_Geral_Requisicao)
VALUES (17301, 1, '2025-03-10 08:30:00', 1, 2, 1, NULL, 'Discos de corte para a tesoura'),
       (17302, 1, '2025-03-07 14:00:00', 3, 1, 2, NULL, 'Manutenção do ar-condicionado da expedição'),
       (17303, 1, '2025-03-03 09:15:00', 3, 2, 3, '2025-03-04 10:00:00', 'Papel e toner da contabilidade'),
       (17304, 1, '2025-03-04 11:20:00', 5, 2, 3, '2025-03-05 16:40:00', 'Discos de corte e calibração da balança');

INSERT INTO CO_Requisicao_Item (ID_Requisicao, ID_Requisicao_Item, ID_Empresa, ID_Centro_Custo, ID_Produto, Prazo_Requisicao_Item,
                                Quantidade_Necessaria, Observacao_Aplicacao_Item, Descricao_Requisicao_Item, ID_Status_Requisicao_Item)
VALUES (1, 1, 1, 102, 8, '2025-03-20 00:00:00', 20.000, 'Impressão de boletos', NULL, 1),
       (1, 2, 1, 102, NULL, '2025-03-25 00:00:00', 1.000, 'Impressora do faturamento', 'CONSERTO DE IMPRESSORA LASER', 1),
       (17301, 1, 1, 201, 9, '2025-03-31 00:00:00', 50.000, 'Tesoura de corte transversal', NULL, 1),
       (17302, 1, 1, 202, NULL, '2025-03-28 00:00:00', 1.000, 'Sala da expedição', 'MANUTENÇÃO PREVENTIVA DE AR-CONDICIONADO', 1),
       (17302, 2, 1, 202, 8, '2025-03-28 00:00:00', 5.000, 'Relatórios da expedição', NULL, 1),
       (17303, 1, 1, 101, 8, '2025-03-14 00:00:00', 30.000, 'Balancetes', NULL, 1),
       (17303, 2, 1, 101, NULL, '2025-03-14 00:00:00', 2.000, 'Impressora da contabilidade', 'TONER PARA IMPRESSORA LASER', 2),
       (17304, 1, 1, 201, 9, '2025-03-21 00:00:00', 100.000, 'Tesoura e slitter', NULL, 1),
       (17304, 2, 1, 202, NULL, '2025-03-21 00:00:00', 1.000, 'Balança do slitter', 'CALIBRAÇÃO DE BALANÇA RODOVIÁRIA', 1);
