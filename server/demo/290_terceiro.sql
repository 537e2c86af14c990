-- The third-party register: the behaviours its buttons ask for, granted to the demo user in
-- company 1 (not 139, which would refuse the address labels), and two third parties with
-- every field the register keeps.
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (3, 'Informações Gerenciais Terceiro', 'Permite alterar as informações gerenciais de um terceiro'),
       (4, 'Informações Fiscais Terceiro', 'Permite alterar as informações de IPI e ICMS e os destinos e origens de um terceiro'),
       (5, 'Endereços do Terceiro', 'Permite alterar os endereços de cobrança e de entrega de um terceiro'),
       (6, 'Alterar Terceiro', 'Permite alterar um terceiro'),
       (7, 'Excluir Terceiro', 'Permite excluir um terceiro'),
       (8, 'Incluir Terceiro', 'Permite incluir um terceiro'),
       (11, 'Ficha Técnica do Cliente', 'Permite acessar a ficha técnica do cliente'),
       (105, 'Info. Financeira Terceiro', 'Permite visualizar a posição financeira de contas a receber do terceiro'),
       (108, 'Cliente de Programação', 'Permite alterar se o terceiro é cliente de programação'),
       (169, 'Histórico Financeiro', 'Permite visualizar o histórico financeiro do terceiro'),
       (176, 'Banco Bordero', 'Permite atribuir os bancos de borderô do terceiro');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 3, 'S'), (1, 1, 4, 'S'), (1, 1, 5, 'S'), (1, 1, 6, 'S'), (1, 1, 7, 'S'), (1, 1, 8, 'S'), (1, 1, 11, 'S'),
       (1, 1, 105, 'S'), (1, 1, 108, 'S'), (1, 1, 169, 'S'), (1, 1, 176, 'S');

INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, Tipo_de_Pessoa, CNPJ_CPF, Inscricao_Estadual,
                         Inscricao_Municipal, Nr_Inscricao_SUFRAMA, Endereco, Numero, Complemento, Bairro, CEP, ID_Municipio,
                         Codigo_Estado, ID_Pais, ID_Terceiro_Entrega, EMail, EMail_NFE, Home_Page, DDD_Comercial, Telefone_Comercial,
                         DDD_Residencial, Telefone_Residencial, DDD_Celular, Telefone_Celular, DDD_Fax, Telefone_Fax,
                         Nome_Contato1, Telefone_Contato1, Obs_Contato1, Nome_Contato2, Telefone_Contato2, Obs_Contato2,
                         Nome_Contato3, Telefone_Contato3, Obs_Contato3, Observacoes_Gerais, ID_Segmento_Mercado,
                         Cliente_de_Programacao, Enviar_Informacao_Mat_Prontos, EDI_Faturamento, EDI_Codigo_Fabrica_Destino,
                         Qualidade_Certificacoes, Qualidade_Versoes, Bloqueado_Venda, Bloqueado_Producao,
                         Suspensao_IPI_Faturamento, Suspensao_IPI_Recebimento, Isencao_ICMS_Recebimento,
                         Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento, Ret_Beneficiamento_ICMS_Devido,
                         Ret_Beneficiamento_em_Duas_NFs, Ret_Beneficiamento_Perc_Insumos, Perc_Acresc_Quantidade,
                         Limite_de_Credito, Limite_de_Credito_Seguradora, Limite_de_Credito_Diretoria,
                         Limite_de_Credito_Seguradora_Anterior, Limite_de_Credito_Seguradora_Negado, Percentual_Juros_para_Atraso,
                         Titulos_Permanecem_em_Carteira, Observacao_de_Credito, Data_Ultima_Modificacao, ID_Resp_Ultima_Modificacao)
VALUES (11, 1, 'Metalúrgica Gama', 'Metalúrgica Gama Indústria e Comércio Ltda', 'J', '55667788000186', '635112233114',
        '4455667', NULL, 'Avenida Industrial', 780, 'Galpão 3', 'Centro', '09110000', 3548708, 35, 55, NULL,
        'compras@gama.example;', 'nfe@gama.example;fiscal@gama.example;', 'www.gama.example', '11', '44332211', NULL, NULL,
        '11', '98877665', '11', '44332212', 'Paulo Gomes', '11944332211', 'Comprador de aço plano', 'Lúcia Reis',
        '11944332212', 'Qualidade', NULL, NULL, NULL, 'Recebe somente em dias úteis', 1, 'S', 'S', 'S', 'GAMA01',
        'ISO 9001', '2026', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 0, 5.00, 150000.00, 120000.00, 200000.00, 100000.00,
        'N', 3.00, 'N', 'Cliente desde 2015', '2024-03-01 10:00:00', 1),
       (12, 1, 'Aços Delta', 'Aços Delta Distribuidora S.A.', 'J', '33445566000186', '244556677118', NULL, NULL,
        'Rua das Bobinas', 55, NULL, 'Jardim Ipaussurama', '13060100', 3509502, 35, 55, 11, 'vendas@delta.example;',
        'nfe@delta.example;', NULL, '19', '32105500', NULL, NULL, NULL, NULL, NULL, NULL, 'Marta Lopes', '19932105500',
        NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 2, 'N', 'S', 'N', NULL, NULL, NULL, 'N', 'N', 'N', 'N', 'N', 'N', 'N',
        'N', 'N', 0, 0, 0, 0, 0, 0, 'N', 0, 'N', NULL, '2024-03-02 14:00:00', 1);

INSERT INTO PG_Terceiro_Tipo (ID_Terceiro, ID_Tipo_Terceiro) VALUES (11, 1), (12, 2);

INSERT INTO PG_Destino_Venda_Terceiro (ID_Empresa, ID_Terceiro, ID_Destino_Venda, Data_Incl_Alteracao, ID_Resp_Incl_Alteracao,
                                       Destino_Padrao_do_Terceiro)
VALUES (1, 11, 1, '2024-03-01 10:00:00', 1, 'S');
