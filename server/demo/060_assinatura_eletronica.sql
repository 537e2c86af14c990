-- The pending approvals: the demo user (id 1) finds in company 1 a purchase requisition to
-- approve, a correction letter to approve and a sales contact to call back (Contatos_Demo.cpp),
-- so three buttons and the notification icon show after the login.
INSERT INTO CO_Requisicao (ID_Requisicao, ID_Empresa, Data_Inclusao, ID_Resp_Requisicao, ID_Resp_Aprovacao_Requisicao,
                           ID_Status_Requisicao, Descricao_Geral_Requisicao)
VALUES (1, 1, '2024-03-01 09:30:00', 1, 1, 2, 'Material de escritório do faturamento');

INSERT INTO FA_Nota_Fiscal_Carta_Correcao (ID_Serie, ID_Nota_Fiscal, ID_Carta_Correcao, Data_Inclusao, ID_Resp_Inclusao,
                                           ID_Status_Carta_Correcao, ID_Resp_Aprovacao)
VALUES (1, 1, 1, '2024-03-01 10:00:00', 1, 4, 1);
