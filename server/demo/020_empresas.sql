-- The demo's two companies of one group, with their addresses (200_empresas_geografia.sql), their
-- parameters and the first invoice series. Company 1 tells Carla Dias (050_pessoas.sql) about
-- material received without its quality certificate.
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'Grupo Vandrelux');

INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa, Empresa_Disponivel, ID_Empresa_Grupo,
  CNPJ_Empresa, Inscricao_Estadual_Empresa, Endereco_Empresa, Numero_Empresa, Complemento_Empresa, Bairro_Empresa,
  ID_Pais, Codigo_Estado, ID_Municipio, CEP_Empresa, Posto_Fiscal_da_Comarca, ID_Terceiro_Empresa_Atual)
VALUES (1, 'Vandrelux Aços Planos Ltda', 'Vandrelux Matriz', 'S', 1, '12345678000195', '110042490114',
        'Avenida das Indústrias', 1500, NULL, 'Distrito Industrial', 55, 35, 3548708, '09750000', 'PF-SBC', 3001),
       (2, 'Vandrelux Aços Planos Ltda - Filial Sul', 'Vandrelux Filial Sul', 'S', 1, '12345678000276', '9012345678',
        'Rodovia BR-277', 820, 'Galpão 3', 'Cidade Industrial', 55, 41, 4106902, '81450000', 'PF-CTBA', 3004);

INSERT INTO PG_Parametro (ID_Empresa, ID_Empresa_51, Validar_Equipamento_e_Usuario, SMTP_Host, SMTP_User, SMTP_Password, Integrar_Financeiro,
  Integrar_Contabilidade, Integrar_Livros_Fiscais, Controle_de_Pesagem_Eletronica, Nota_Fiscal_Eletronica,
  Emissao_de_NFe_em_Contingencia, NFe_Versao, ID_RespSist_Desenv, ID_RespSist_Suporte)
VALUES (1, NULL, 'N', 'smtp.vandrelux.example', 'erp@vandrelux.example', 'demo-smtp', 'S', 'S', 'S', 'N', 'S', 'N', '4.00', 3, 5),
       (2, 1, 'N', 'smtp.vandrelux.example', 'erp@vandrelux.example', 'demo-smtp', 'S', 'S', 'S', 'N', 'S', 'N', '4.00', NULL, NULL);

INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie, Identificador_Serie)
VALUES (1, 1, 'Série 1', '2016-01-01 00:00:00', '1');
