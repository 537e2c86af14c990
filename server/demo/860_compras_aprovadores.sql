-- Who works the head office's non-productive purchases besides the demo user: Ana Souza, his
-- superior, approves his requisitions and the quotations and purchase orders of Carla Dias, the
-- non-productive purchasing officer (her superior too); Carla takes the approved requisitions
-- to quotations and finalises the orders they generate. Both enter the head office; Carla's
-- windows are the quotation and the purchase order, and she finds the suppliers among all third
-- parties (behaviour 12); Ana's window is the purchase order, whose approval (behaviour 153) is
-- hers as well.
INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (1, 2, 'S'), (1, 4, 'S');

INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido)
SELECT 1, E.ID_Entidade, M.ID_Menu, 'S' FROM CA_Menu M, CA_Entidade E
WHERE (E.ID_Entidade = 4 AND M.Nome_Menu IN ('CO_Cotacao_Compra', 'CO_Cadastro_Pedido_Compra'))
   OR (E.ID_Entidade = 2 AND M.Nome_Menu = 'CO_Cadastro_Pedido_Compra');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 2, 153, 'S'), (1, 4, 12, 'S');
