-- The rights and workstation registers: the hierarchy levels the user groups sit on (the
-- departments the workstations register offers are the fixed assets', 990_ativo_fixo.sql).
INSERT INTO CA_Nivel_Hierarquico (ID_Nivel_Hierarquico, Descricao_Nivel_Hierarquico)
VALUES (1, 'Diretoria'), (2, 'Gerência'), (3, 'Operação');

