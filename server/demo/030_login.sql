-- The demo user may enter both companies and sees the menu items granted in each: every item
-- of the catalogue (which comes with the schema) in the head office, all but the products and
-- the sales registers and parameters in the branch. The workstation the demo runs on is added
-- by the loader (its host name).
INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (1, 1, 'S'), (2, 1, 'S');

INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido)
SELECT 1, 1, ID_Menu, 'S' FROM CA_Menu;

INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido)
SELECT 2, 1, ID_Menu, 'S' FROM CA_Menu
WHERE Nome_Menu NOT IN ('CE_Produto', 'VD_Tipo_Pedido', 'VD_Status_Pedido', 'VD_Motivo_Cancelamento', 'VD_Parametro');
