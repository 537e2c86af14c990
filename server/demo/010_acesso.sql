-- The demo's system parameters and its user (id 1), who holds every behaviour in the demo
-- company and whose superior is Ana Souza (050_pessoas.sql). The loader fills in the executables'
-- version and the user's password hash. The e-mail manager hides no user's mail (the columns'
-- defaults name users the demo does not have).
INSERT INTO CA_Parametro (ID_Parametro, EXE_Cliente_FTP_Endereco, EXE_Cliente_FTP_Porta, ID_Entidade_Gerenc_EMail_Restrita,
                          ID_Entidade_Oculta_Gerenc_EMail)
VALUES (1, '127.0.0.1', '21', NULL, NULL);

INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa, Endereco_EMail_Externo,
                         ID_Grupo_Entidade, ID_Tipo_Perfil, ID_Empresa_Padrao_Entidade, ID_Entidade_Pai)
VALUES (1, 'Usuário de Demonstração', 'demo', 'S', 'demo@vandrelux.example', 1, 1, 1, 2);

INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (1, 'Administrador do Sistema', 'Administrador do Sistema');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 1, 'S');
