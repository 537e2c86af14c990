-- Fixed assets. Registers: yearly and monthly depreciation units, two groups with their rates,
-- subgroups on the chart's accounts, departments of both companies on their cost centres, and
-- the movement types 1 to 11. Assets of company 1: 0000101 (a press included by hand at
-- 1.500,50, depreciated twice), 16400 / 0000164 (came with receipt 5601), 0000103 (written
-- off: its value consumed by depreciations and an exit) and 0000104 (sent to the branch: its
-- exit by transfer and its write-off), which company 2 holds active under the same plate.
-- With their CIAP credit and the depreciations of January to March 2024: 0000106 (12.000,00 at
-- the group's 10 % a year, since 2023), 0000107 (product 4, the first item of invoice request
-- 16400: entries of 1.200,00 its picker offers), 0000108 (acquired in April) and the branch's
-- 0000109.
INSERT INTO AF_Unidade_Depreciacao (ID_Unidade_Depreciacao, Descricao_Unidade_Depreciacao)
VALUES (1, 'Anual'), (2, 'Mensal');

INSERT INTO AF_Grupo (ID_Grupo_Ativo_Fixo, Descricao_Grupo_Ativo_Fixo, Percentual_Depreciacao, ID_Unidade_Depreciacao)
VALUES (1, 'Máquinas e Equipamentos', 10.00, 1), (2, 'Equipamentos de Informática', 20.00, 1);

INSERT INTO AF_SubGrupo (ID_SubGrupo_Ativo_Fixo, ID_Grupo_Ativo_Fixo, Descricao_SubGrupo_Ativo_Fixo, ID_CContabil_Depreciacao,
                         ID_CContabil_Fundo_Depreciacao)
VALUES (1, 1, 'Prensas e Guilhotinas', '42102', '12101'), (2, 1, 'Ferramentas', '42102', '12101'),
       (3, 2, 'Computadores', '42103', '12101');

INSERT INTO AF_Departamento (ID_Departamento, ID_Empresa, ID_Centro_Custo, Descricao_Departamento)
VALUES (1, 1, 101, 'Administrativo'), (2, 1, 102, 'Tecnologia da Informação'), (3, 1, 201, 'Expedição'),
       (4, 2, 301, 'Produção da Filial');

INSERT INTO AF_Tipo_Movimento (ID_AF_Tipo_Movimento, Descr_AF_Tipo_Movimento)
VALUES (1, 'Inclusão'), (2, 'Depreciação'), (3, 'Baixa por Venda'), (4, 'Baixa por Perda'), (5, 'Entrada por Transferência'),
       (6, 'Saída por Transferência'), (7, 'Reservado'), (8, 'Entrada Manual'), (9, 'Saída Manual'), (10, 'Reavaliação'),
       (11, 'Baixa por Sucata');

INSERT INTO AF_Ativo_Fixo (ID_Ativo_Fixo, Identificador, ID_Empresa, ID_Produto, ID_Departamento, Data_Aquisicao, Valor_Aquisicao,
                           Propriedade_Atual, Observacao, Data_da_Baixa, ID_SubGrupo_Ativo_Fixo, Perc_Depreciacao_Especifica,
                           ID_Unidade_Depreciacao, CIAP_Total_ICMS_a_Recuperar)
VALUES (101, '0000101', 1, 6101, 3, '2024-05-10 00:00:00', 1500.50, 'Vandrelux Matriz', 'Prensa da expedição', NULL, 1, NULL, NULL, 0),
       (16400, '0000164', 1, 1, 1, '2026-11-26 00:00:00', 2400.00, 'Vandrelux Matriz', 'AR: 005601', NULL, 2, 5.00, 2, 288.00),
       (103, '0000103', 1, 6101, 2, '2020-01-15 00:00:00', 900.00, 'Vandrelux Matriz', 'Computador retirado de uso',
        '2025-01-31 00:00:00', 3, NULL, NULL, 0),
       (104, '0000104', 1, 6101, 3, '2023-03-01 00:00:00', 700.00, 'Vandrelux Matriz', 'Enviada à Filial Sul',
        '2025-06-30 00:00:00', 2, NULL, NULL, 0),
       (105, '0000104', 2, 12101, 4, '2025-06-30 00:00:00', 700.00, 'Vandrelux Filial Sul', 'Recebida da Matriz', NULL, 2,
        NULL, NULL, 0),
       (106, '0000106', 1, 6101, 3, '2023-10-02 00:00:00', 12000.00, 'Vandrelux Matriz', 'Prensa excêntrica 60 t', NULL, 1, NULL,
        NULL, 1440.00),
       (107, '0000107', 1, 4, 1, '2024-01-15 00:00:00', 1000.00, 'Vandrelux Matriz', 'Bobina de amostras do mostruário', NULL, 2,
        NULL, NULL, 120.00),
       (108, '0000108', 1, 6101, 2, '2024-04-10 00:00:00', 3600.00, 'Vandrelux Matriz', 'Servidor de arquivos', NULL, 3, NULL, NULL,
        432.00),
       (109, '0000109', 2, 12101, 4, '2024-02-05 00:00:00', 2400.00, 'Vandrelux Filial Sul', 'Computador da produção', NULL, 3,
        NULL, NULL, 288.00);

INSERT INTO AF_Ativo_Fixo_Movimento (ID_AF_Movimento, ID_Ativo_Fixo, Data_do_Movimento, ID_AF_Tipo_Movimento, Valor_do_Movimento,
                                     ID_Recebimento, ID_Recebimento_Item, ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item)
VALUES (1, 101, '2024-05-10 00:00:00', 1, 1500.50, NULL, NULL, NULL, NULL, NULL),
       (2, 101, '2024-06-30 00:00:00', 2, 12.50, NULL, NULL, NULL, NULL, NULL),
       (3, 101, '2024-07-31 00:00:00', 2, 12.50, NULL, NULL, NULL, NULL, NULL),
       (4, 16400, '2026-11-26 00:00:00', 1, 2400.00, 5601, 1, NULL, NULL, NULL),
       (5, 103, '2020-01-15 00:00:00', 1, 900.00, NULL, NULL, NULL, NULL, NULL),
       (6, 103, '2024-12-31 00:00:00', 2, 850.00, NULL, NULL, NULL, NULL, NULL),
       (7, 103, '2025-01-31 00:00:00', 9, 50.00, NULL, NULL, NULL, NULL, NULL),
       (8, 104, '2023-03-01 00:00:00', 1, 700.00, NULL, NULL, NULL, NULL, NULL),
       (9, 104, '2025-06-30 00:00:00', 6, 700.00, NULL, NULL, NULL, NULL, NULL),
       (10, 105, '2025-06-30 00:00:00', 5, 700.00, NULL, NULL, NULL, NULL, NULL),
       (11, 106, '2023-10-02 00:00:00', 1, 12000.00, NULL, NULL, NULL, NULL, NULL),
       (12, 106, '2024-01-31 00:00:00', 2, 100.00, NULL, NULL, NULL, NULL, NULL),
       (13, 106, '2024-02-29 00:00:00', 2, 100.00, NULL, NULL, NULL, NULL, NULL),
       (14, 106, '2024-03-31 00:00:00', 2, 100.00, NULL, NULL, NULL, NULL, NULL),
       (15, 107, '2024-01-15 00:00:00', 1, 1000.00, NULL, NULL, NULL, NULL, NULL),
       (16, 107, '2024-01-31 00:00:00', 2, 8.33, NULL, NULL, NULL, NULL, NULL),
       (17, 107, '2024-02-10 00:00:00', 8, 200.00, NULL, NULL, NULL, NULL, NULL),
       (18, 107, '2024-02-29 00:00:00', 2, 8.33, NULL, NULL, NULL, NULL, NULL),
       (19, 107, '2024-03-31 00:00:00', 2, 8.33, NULL, NULL, NULL, NULL, NULL),
       (20, 108, '2024-04-10 00:00:00', 1, 3600.00, NULL, NULL, NULL, NULL, NULL),
       (21, 109, '2024-02-05 00:00:00', 1, 2400.00, NULL, NULL, NULL, NULL, NULL),
       (22, 109, '2024-02-29 00:00:00', 2, 40.00, NULL, NULL, NULL, NULL, NULL),
       (23, 109, '2024-03-31 00:00:00', 2, 40.00, NULL, NULL, NULL, NULL, NULL);

-- Writing off an asset and changing a depreciation's value are behaviours the demo user holds.
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (150, 'Alterar Depreciação', 'Alterar o valor de uma depreciação de Ativo Fixo'),
       (152, 'Data da Baixa do Ativo', 'Preencher ou retirar a Data da Baixa de um Ativo Fixo');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 150, 'S'), (1, 1, 152, 'S'), (2, 1, 150, 'S'), (2, 1, 152, 'S');

-- The depreciation periods: the years 2012 to 2024 open (the processing offers those after
-- 2012), every month of 2024, March with the closing entries of the branch.
INSERT INTO CT_Ano (Ano, Disponivel) VALUES
  (2012, 'S'), (2013, 'S'), (2014, 'S'), (2015, 'S'), (2016, 'S'), (2017, 'S'), (2018, 'S'), (2019, 'S'), (2020, 'S'), (2021, 'S'),
  (2022, 'S'), (2023, 'S'), (2024, 'S');
INSERT INTO CT_Ano_Mes (Ano, Mes, Disponivel) VALUES
  (2012, 12, 'S'),
  (2024, 1, 'S'), (2024, 2, 'S'), (2024, 3, 'S'), (2024, 4, 'S'), (2024, 5, 'S'), (2024, 6, 'S'), (2024, 7, 'S'), (2024, 8, 'S'),
  (2024, 9, 'S'), (2024, 10, 'S'), (2024, 11, 'S'), (2024, 12, 'S');
INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote, Identificador_Lancto, Identificador_Lancto_Item,
  Data_de_Emissao, Data_do_Lancamento, ID_Conta_Contabil, ID_Centro_Custo, Valor_Debito, Valor_Credito, Historico_do_Lancamento) VALUES
  (9001, 2, 2024, 3, 7, 9001, 1, '2024-03-31 00:00:00', '2024-03-31 00:00:00', '31201', 301, 100.00, 0.00, 'ENCERRAMENTO DE MARÇO 2024'),
  (9002, 2, 2024, 3, 7, 9001, 2, '2024-03-31 00:00:00', '2024-03-31 00:00:00', '41101', 301, 0.00, 100.00, 'ENCERRAMENTO DE MARÇO 2024');

-- IT service requests: company 1's parameters name Bruno Lima the development responsible (he,
-- and Diego Ávila and Edu Operador under him, are the IT staff) and Diego Ávila the support
-- responsible (020_empresas.sql). Types "Suporte" and "Desenvolvimento" with two categories each;
-- Carla Dias has a pending and an answered request, Ana Souza and the demo user a pending one each.
INSERT INTO IT_Tipo_Solicitacao (ID_IT_Tipo_Solicitacao, Descr_IT_Tipo_Solicitacao)
VALUES (1, 'Suporte'), (2, 'Desenvolvimento');

INSERT INTO IT_Tipo_Solicitacao_Item (ID_IT_Tipo_Solicitacao, ID_IT_Tipo_Solicitacao_Item, Descr_IT_Tipo_Solicitacao_Item)
VALUES (1, 1, 'Impressora'), (1, 2, 'Rede e Acesso'), (2, 1, 'Novo Relatório'), (2, 2, 'Correção de Sistema');

INSERT INTO IT_Solicitacao (ID_IT_Solicitacao, ID_IT_Tipo_Solicitacao, ID_IT_Tipo_Solicitacao_Item, ID_Resp_Solicitacao,
                            Data_Solicitacao, Descr_Problema_ou_Necessidade, Prioridade_para_Atendimento,
                            Previsao_para_Atendimento, ID_Resp_Solucao, Data_Solucao, Descricao_Solucao)
VALUES (1, 1, 1, 4, '2024-05-02 08:30:00', 'A impressora do financeiro não imprime os boletos.', 4, '2024-05-03 00:00:00', 5,
        '2024-05-03 10:15:00', 'Driver da impressora reinstalado.'),
       (2, 1, 2, 4, '2024-05-06 14:00:00', 'Sem acesso à pasta compartilhada do financeiro.', 3, '2024-05-08 00:00:00', 5, NULL, NULL),
       (3, 2, 1, 2, '2024-05-07 09:00:00', 'Relatório de vendas por representante e mês.', NULL, NULL, NULL, NULL, NULL),
       (4, 1, 1, 1, '2024-05-08 11:20:00', 'Instalar a impressora de etiquetas na expedição.', NULL, NULL, NULL, NULL, NULL);

-- Ana, Bruno, Carla, Diego and Edu raise and answer the requests in company 1.
INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido)
SELECT 1, E.ID_Entidade, M.ID_Menu, 'S' FROM CA_Menu M, CA_Entidade E
WHERE M.Nome_Menu IN ('IT_Solicitacao', 'IT_Solicitacao_Lista_Chamados_Pendentes') AND E.ID_Entidade IN (2, 3, 4, 5, 6);
