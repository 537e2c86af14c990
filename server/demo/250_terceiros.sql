-- Customers, suppliers and a carrier of both companies with their relationship types and
-- representatives; company 2 names company 1 in its parameters (020_empresas.sql), so company 1
-- also finds company 2's third parties. One customer has a billing and a delivery address.
INSERT INTO PG_Representante (ID_Representante, ID_Empresa, ID_Representante_Grupo, Nome_Razao_Representante, Tipo_de_Pessoa,
                              CNPJ_CPF_Representante, EMail_Representante, Disponivel, ID_Empresa_Padrao, MP_Perc_Comissao,
                              PA_Perc_Comissao, Comissao_Sobre_Valor_Liquido, Comissao_com_DSR, ID_Representante_Origem)
VALUES (4, 2, 2, 'Sul Representações Comerciais Ltda', 'J', '11222333000181', 'contato@sulrepresentacoes.example', 'S', 2,
        2.00, 2.50, 'S', 'N', 2);

INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, Inscricao_Estadual,
                         Nr_Inscricao_SUFRAMA, EMail, DDD_Comercial, Telefone_Comercial, Endereco, Numero, Bairro, CEP, ID_Pais,
                         Codigo_Estado, ID_Municipio, Cliente_de_Programacao, ID_Terceiro_Entrega, ID_Segmento_Mercado, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento, Limite_de_Credito_Seguradora_Negado, EMail_NFE)
VALUES (1, 1, 'Forjaria Alfa', 'Forjaria Alfa Ltda', '45678912000155', 'J', '635012345110', NULL,
        'compras@alfa.example', '11', '43215500', 'Rua dos Metalúrgicos', 250, 'Jardim Industrial', '09720000', 55, 35, 3548708,
        'S', NULL, 1, 'N', 'N', 'N', 'nfe@alfa.example'),
       (2, 1, 'Alfa Campinas', 'Forjaria Alfa Ltda - Filial Campinas', '45678912000236', 'J', '244123456117', NULL,
        'campinas@alfa.example', '19', '32401100', 'Avenida John Boyd Dunlop', 3900, 'Jardim Ipaussurama', '13060000', 55, 35,
        3509502, 'N', 1, 1, 'N', 'N', 'N', 'nfe@alfa.example'),
       (3, 1, 'Usina Norte', 'Usina Siderúrgica Norte S.A.', '11444777000161', 'J', '0623456780012', NULL,
        'vendas@usinanorte.example', '31', '33905000', 'Avenida das Usinas', 1000, 'Cidade Industrial', '32210000', 55, 31,
        3118601, 'N', NULL, 1, 'N', 'N', 'N', 'nfe@usinanorte.example'),
       (4, 1, 'TransRápido', 'Transportes Rápido Ltda', '98765432000198', 'J', '112233445119', NULL, 'frota@transrapido.example',
        '11', '29091000', 'Rodovia Anchieta', 18, 'Rudge Ramos', '09600000', 55, 35, 3548708, 'N', NULL, 2, 'N', 'N', 'N', 'nfe@transrapido.example'),
       (5, 1, 'João Ferreira', 'João Ferreira da Silva', '39053344705', 'F', NULL, NULL, 'joao.ferreira@correio.example', '11',
        '55501234', 'Rua das Acácias', 45, 'Vila Mariana', '04101000', 55, 35, 3550308, 'N', NULL, 2, 'N', 'N', 'N', 'nfe@correio.example'),
       (6, 1, 'Chapas Amazônia', 'Chapas da Amazônia Indústria Ltda', '32165498000139', 'J', '041234567', '200123456',
        'contato@chapasamazonia.example', '92', '36151200', 'Avenida Buriti', 1850, 'Distrito Industrial', '69075000', 55, 13,
        1302603, 'N', NULL, 3, 'N', 'N', 'N', 'nfe@chapasamazonia.example'),
       (7, 1, 'Papelaria Beta', 'Papelaria e Suprimentos Beta Ltda', '74185296000107', 'J', '635998877113', NULL,
        'pedidos@papelariabeta.example', '11', '41256600', 'Rua Marechal Deodoro', 1200, 'Centro', '09710000', 55, 35, 3548708,
        'N', NULL, 2, 'N', 'N', 'N', 'nfe@papelariabeta.example'),
       (8, 2, 'Forjaria Alfa', 'Forjaria Alfa Ltda', '45678912000155', 'J', '635012345110', NULL, 'compras@alfa.example',
        '11', '43215500', 'Rua dos Metalúrgicos', 250, 'Jardim Industrial', '09720000', 55, 35, 3548708, 'S', NULL, 4, 'N', 'N', 'N', 'nfe@alfa.example'),
       (9, 2, 'TransRápido', 'Transportes Rápido Ltda', '98765432000198', 'J', '112233445119', NULL, 'frota@transrapido.example',
        '11', '29091000', 'Rodovia Anchieta', 18, 'Rudge Ramos', '09600000', 55, 35, 3548708, 'N', NULL, 4, 'N', 'N', 'N', 'nfe@transrapido.example'),
       (10, 2, 'Sul Aços', 'Comercial Sul de Aços Ltda', '98765432000279', 'J', '9087654321', NULL, 'compras@sulacos.example', '41',
        '30267700', 'Rua Pedro Gusso', 2600, 'Cidade Industrial', '81310000', 55, 41, 4106902, 'N', NULL, 4, 'N', 'N', 'N', 'nfe@sulacos.example');

-- 1 customer, 2 supplier, 3 carrier, 4 supplier of non-productive material.
INSERT INTO PG_Terceiro_Tipo (ID_Terceiro, ID_Tipo_Terceiro)
VALUES (1, 1), (2, 1), (3, 2), (4, 3), (5, 1), (6, 1), (7, 4), (8, 1), (9, 3), (10, 1), (10, 2);

INSERT INTO PG_Terceiro_Representante (ID_Terceiro, ID_Representante, MP_Perc_Comissao_Representante, MP_Perc_Comissao_Comprador,
                                       PA_Perc_Comissao_Representante, PA_Perc_Comissao_Comprador)
VALUES (1, 1, 1.50, 0.50, 2.00, 0.50), (2, 1, 1.50, 0.50, 2.00, 0.50), (2, 2, 1.00, NULL, 1.00, NULL),
       (5, 1, 1.00, NULL, 1.50, NULL), (6, 2, 2.00, NULL, 2.50, NULL), (8, 4, 2.00, NULL, 2.50, NULL),
       (10, 4, 2.00, NULL, 2.50, NULL);

INSERT INTO PG_Terceiro_Cobranca (ID_Terceiro, Endereco_Cobranca, Numero_Cobranca, Complemento_Cobranca, Bairro_Cobranca,
                                  CEP_Cobranca, ID_Municipio_Cobranca, Codigo_Estado_Cobranca, ID_Pais_Cobranca,
                                  DDD_Comercial_Cobranca, Telefone_Comercial_Cobranca, DDD_Fax_Cobranca, Telefone_Fax_Cobranca,
                                  Nome_Contato_Cobranca, Telefone_Contato_Cobranca, Obs_Contato_Cobranca, Data_Inclusao_Alteracao)
VALUES (1, 'Avenida Paulista', 1842, 'Conjunto 155', 'Bela Vista', '01310200', 3550308, 35, 55, '11', '31458800', '11',
        '31458801', 'Renata Prado', '11987654321', 'Cobrança centralizada no escritório', '2024-01-15 09:30:00');

INSERT INTO PG_Terceiro_Entrega (ID_Terceiro, Endereco_Entrega, Numero_Entrega, Complemento_Entrega, Bairro_Entrega, CEP_Entrega,
                                 ID_Municipio_Entrega, Codigo_Estado_Entrega, ID_Pais_Entrega, Nome_Contato_Entrega,
                                 Telefone_Contato_Entrega, Obs_Contato_Entrega, Data_Inclusao_Alteracao)
VALUES (1, 'Estrada dos Alvarengas', 4100, 'Portão 2', 'Alvarenga', '09850000', 3548708, 35, 55, 'Sérgio Moura',
        '11976543210', 'Recebimento das 7h às 16h', '2024-01-15 09:35:00');

-- Carla Dias answers for the non-productive purchases of both companies; company 1 exports the
-- order spreadsheet of the steel mill Usina Norte; Ana Souza is its purchasing board responsible.
INSERT INTO CO_Parametro (ID_Empresa, ID_Resp_Compra_Improdutiva, Raiz_CNPJ_Usina_Planilha_Pedido, ID_Responsavel_Diretoria)
VALUES (1, 4, '11444777', 2), (2, 4, NULL, NULL);

-- Ana Souza sells as representative 1 in company 1; the demo user filters third parties in
-- company 2 as well.
INSERT INTO CA_Entidade_Empresa_Representante (ID_Empresa, ID_Entidade, ID_Representante) VALUES (1, 2, 1);

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (2, 1, 12, 'S');
