-- The rights and workstation registers: the hierarchy levels the user groups sit on, and
-- departments of the demo company for the workstations register.
INSERT INTO CA_Nivel_Hierarquico (ID_Nivel_Hierarquico, Descricao_Nivel_Hierarquico)
VALUES (1, 'Diretoria'), (2, 'Gerência'), (3, 'Operação');

INSERT INTO AF_Departamento (ID_Departamento, ID_Empresa, Descricao_Departamento)
VALUES (1, 1, 'Administrativo'), (2, 1, 'Tecnologia da Informação'), (3, 1, 'Expedição');
