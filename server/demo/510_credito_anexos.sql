-- A credit analysis of Metalúrgica Gama (root 55667788) in credit analysis (status 4), asked
-- for by Ana Souza, with two commercial references and three documents (one restricted, added
-- by Ana), and the behaviours of the credit analysis granted to the demo user in the first
-- company. The documents themselves are on the credit FTP account when the demo serves one.
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (165, 'Triagem de Análise de Crédito', 'Aprovar, reprovar e devolver análises de crédito em triagem'),
       (166, 'Análise de Crédito', 'Analisar solicitações de crédito, ver anexos restritos e informações comerciais'),
       (167, 'Dados Restritos de Crédito', 'Ler as observações restritas e os anexos restritos das análises de crédito');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 166, 'S'), (1, 1, 167, 'S');

INSERT INTO PG_Terceiro_Credito (ID_Terceiro_Credito, Raiz_do_CNPJ, ID_Status_Terceiro_Credito, ID_Resp_Inclusao, Data_Inclusao)
VALUES (5101, '55667788', 4, 2, '2024-03-04 09:15:00');

INSERT INTO PG_Terceiro_Credito_InfComercial (ID_Terceiro_Credito, ID_Terceiro_Credito_InfComercial, Data_da_Consulta, Empresa_Consulta,
                                              Telefone, Nome_do_Contato, Cliente_Desde, Ultima_Compra_Valor, Ultima_Compra_Data,
                                              Maior_Fatura, Maior_Acumulo, Limite, Conceito, Valor_a_Vencer, Observacoes_Comerciais,
                                              Maior_Fatura_Data, Pagamentos)
VALUES (5101, 1, '2024-03-04 10:20:00', 'Siderúrgica Atlântico S.A.', '1140028922', 'Márcia', '2015', 38500.00,
        '2024-02-20 00:00:00', 92000.00, 150000.00, 120000.00, 'Bom', 41000.00, 'Paga em dia; pediu prorrogação uma vez em 2023.',
        '2023-11-10 00:00:00', 'Pontual'),
       (5101, 2, '2024-03-04 11:05:00', 'Tubos Paraná Ltda', '4133224455', 'Rogério', '2019', 12750.00,
        '2024-01-30 00:00:00', 30000.00, 48000.00, 50000.00, 'Regular', 9800.00, 'Atrasos de até 10 dias no último semestre.',
        '2023-08-15 00:00:00', 'Atrasa');

INSERT INTO PG_Terceiro_Credito_Anexo (ID_Anexo, ID_Terceiro_Credito, ID_Tipo_Anexo_Credito, Nome_do_Arquivo_Anexo, ID_Resp_Inclusao_Anexo,
                                       Filial, Data_Inclusao_Anexo)
VALUES (5101, 5101, 2, 'Contrato Social_20240304091800.PDF', 2, NULL, '2024-03-04 09:18:00'),
       (5102, 5101, 3, 'Cartao CNPJ_Unid_0001_20240304092000.PDF', 2, 1, '2024-03-04 09:20:00'),
       (5103, 5101, 1, 'Parecer Restrito_20240304113000.PDF', 2, NULL, '2024-03-04 11:30:00');
