-- The two EDI customers of the main menu, each a programming customer of the head office whose
-- CNPJ root the installation's EDI settings name (scripts/demo writes them): Zavov (root
-- 73418529) and Doruziva (root 45289631). Their sample schedule files are in scripts/edi/.
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, Inscricao_Estadual, Endereco,
                         Numero, Bairro, CEP, ID_Pais, Codigo_Estado, ID_Municipio, ID_Segmento_Mercado, Cliente_de_Programacao,
                         Bloqueado_Venda, Bloqueado_Producao, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento, Limite_de_Credito_Seguradora_Negado, EMail_NFE, DDD_Comercial, Telefone_Comercial)
VALUES (9801, 1, 'Zavov', 'Zavov Autopeças Ltda', '73418529000101', 'J', '635000333334', 'Avenida das Montadoras', 2100,
        'Distrito Industrial', '09790000', 55, 35, 3548708, 1, 'S', 'N', 'N', 'N', 'N', 'N', 'nfe@zavov.example', '11', '30351200'),
       (9802, 1, 'Doruziva', 'Doruziva Sistemas Automotivos S.A.', '45289631000100', 'J', '635000444445', 'Rua dos Sistemas', 880,
        'Jardim Industrial', '09780000', 55, 35, 3548708, 1, 'S', 'N', 'N', 'N', 'N', 'N', 'nfe@doruziva.example', '11', '30352300');

INSERT INTO PG_Terceiro_Tipo (ID_Terceiro, ID_Tipo_Terceiro) VALUES (9801, 1), (9802, 1);

INSERT INTO PG_Destino_Venda_Terceiro (ID_Empresa, ID_Terceiro, ID_Destino_Venda, Data_Incl_Alteracao, ID_Resp_Incl_Alteracao,
                                       Destino_Padrao_do_Terceiro)
VALUES (1, 9801, 1, '2024-01-15 10:00:00', 1, 'S'), (1, 9802, 1, '2024-01-15 10:00:00', 1, 'S');
