-- The demo's two companies of one group, with their parameters and the first invoice series.
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'Grupo Vandrelux');

INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa, Empresa_Disponivel, ID_Empresa_Grupo)
VALUES (1, 'Vandrelux Aços Planos Ltda', 'Vandrelux Matriz', 'S', 1),
       (2, 'Vandrelux Aços Planos Ltda - Filial Sul', 'Vandrelux Filial Sul', 'S', 1);

INSERT INTO PG_Parametro (ID_Empresa, Validar_Equipamento_e_Usuario) VALUES (1, 'N'), (2, 'N');

INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie, Identificador_Serie)
VALUES (1, 1, 'Série 1', '2016-01-01 00:00:00', '1');
