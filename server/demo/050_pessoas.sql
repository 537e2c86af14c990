-- The people finder and the e-mail manager: departments and profiles, user groups, and a
-- small hierarchy of users under the demo user (id 1).
INSERT INTO CA_Departamento (ID_Departamento, Descricao_Departamento)
VALUES (1, 'Comercial'), (2, 'Financeiro'), (3, 'Produção'), (4, 'Qualidade');

INSERT INTO CA_Tipo_Perfil (ID_Tipo_Perfil, Descricao_Tipo_Perfil, ID_Departamento)
VALUES (1, 'Gerente Comercial', 1), (2, 'Vendedor', 1), (3, 'Analista Financeiro', 2),
       (4, 'Inspetor de Qualidade', 4), (37, 'Operador de Máquina', 3);

INSERT INTO CA_Grupo_Entidade (ID_Grupo_Entidade, Descricao_Grupo_Entidade, ID_Nivel_Hierarquico)
VALUES (1, 'Diretoria', 1), (2, 'Gerência', 2), (3, 'Equipe', 3);

INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa, Endereco_EMail_Externo,
                         ID_Tipo_Perfil, ID_Grupo_Entidade, ID_Entidade_Pai, ID_Empresa_Padrao_Entidade)
VALUES (2, 'Ana Souza', 'ana.souza', 'S', 'ana.souza@vandrelux.example', 2, 2, 1, 1),
       (3, 'Bruno Lima', 'bruno.lima', 'S', 'bruno_lima@vandrelux.example', 2, 3, 2, 1),
       (4, 'Carla Dias', 'carla.dias', 'S', 'carla.dias@vandrelux.example', 3, 3, 2, 1),
       (5, 'Diego Ávila', 'diego.avila', 'S', 'diego.avila@vandrelux.example', 4, 3, 3, 1),
       (6, 'Edu Operador', 'edu.operador', 'S', 'edu.operador@vandrelux.example', 37, 3, 3, 1);
