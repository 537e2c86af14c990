-- The customer Metalúrgica Gama (third party 11, CNPJ root 55667788) with its branch in the
-- southern company, the financial history of its root and the earlier values of its quantity
-- allowance (copies of its row, keys from 900001: the copies the demo's own inserts make take
-- the first keys). Its open titles depend on the day the demo is made (Terceiro_Historico.cpp).
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, Tipo_de_Pessoa, CNPJ_CPF, Inscricao_Estadual,
                         Endereco, Numero, Bairro, CEP, ID_Municipio, Codigo_Estado, ID_Pais, EMail, DDD_Comercial,
                         Telefone_Comercial, ID_Segmento_Mercado, Cliente_de_Programacao, Enviar_Informacao_Mat_Prontos,
                         EDI_Faturamento, Bloqueado_Venda, Bloqueado_Producao, Suspensao_IPI_Faturamento, Suspensao_IPI_Recebimento,
                         Isencao_ICMS_Recebimento, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento,
                         Ret_Beneficiamento_ICMS_Devido, Ret_Beneficiamento_em_Duas_NFs, Ret_Beneficiamento_Perc_Insumos,
                         Perc_Acresc_Quantidade, Limite_de_Credito, Limite_de_Credito_Seguradora, Limite_de_Credito_Diretoria,
                         Limite_de_Credito_Seguradora_Anterior, Limite_de_Credito_Seguradora_Negado, Percentual_Juros_para_Atraso,
                         Titulos_Permanecem_em_Carteira, Data_Ultima_Modificacao, ID_Resp_Ultima_Modificacao, EMail_NFE)
VALUES (4401, 2, 'Gama Sul', 'Metalúrgica Gama Indústria e Comércio Ltda', 'J', '55667788000267', '9087654321',
        'Rua Pedro Gusso', 1800, 'Cidade Industrial', '81310000', 4106902, 41, 55, 'compras.sul@gama.example;', '41',
        '33224455', 4, 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 0, 5.00, 80000.00, 60000.00, 90000.00, 50000.00,
        'N', 2.00, 'N', '2024-03-01 10:00:00', 1, 'nfe@gama.example');

INSERT INTO PG_Terceiro_Tipo (ID_Terceiro, ID_Tipo_Terceiro) VALUES (4401, 1);

INSERT INTO PG_Terceiro_Historico_Financeiro (ID_Terceiro_Historico_Financ, Raiz_do_CNPJ, Data_do_Historico,
                                              Valor_Total_Devido_na_Data, Observacao, Data_Inclusao, ID_Resp_Inclusao)
VALUES (1, '55667788', '2024-01-15 00:00:00', 48250.00, 'Duas duplicatas vencidas; contato com o financeiro do cliente.',
        '2024-01-15 09:40:00', 3),
       (2, '55667788', '2024-02-05 00:00:00', 31200.50, 'Cliente quitou uma duplicata e prometeu a outra para o dia 20.',
        '2024-02-05 15:10:00', 3),
       (3, '55667788', '2024-03-01 00:00:00', 12800.00, 'Promessa cumprida; restam títulos da filial sul em negociação.',
        '2024-03-01 11:25:00', 4);

INSERT INTO SnapShot_PG_Terceiro (ID_SnapShot_PG_Terceiro, Incl_SS_PG_Terceiro, ID_Terceiro, ID_Empresa, Nome_Fantasia,
                                  Razao_Social, Tipo_de_Pessoa, CNPJ_CPF, Perc_Acresc_Quantidade, Data_Modif_Acresc_Qtde,
                                  ID_Resp_Modif_Acresc_Qtde)
VALUES (900001, '2023-03-10 08:15:00', 11, 1, 'Metalúrgica Gama', 'Metalúrgica Gama Indústria e Comércio Ltda', 'J',
        '55667788000186', 2.00, '2023-03-10 08:00:00', 3),
       (900002, '2023-09-01 14:02:00', 11, 1, 'Metalúrgica Gama', 'Metalúrgica Gama Indústria e Comércio Ltda', 'J',
        '55667788000186', 3.50, '2023-09-01 14:00:00', 4),
       (900003, '2023-11-20 10:30:00', 11, 1, 'Metalúrgica Gama', 'Metalúrgica Gama Indústria e Comércio Ltda', 'J',
        '55667788000186', 3.50, '2023-09-01 14:00:00', 4),
       (900004, '2024-02-01 16:45:00', 11, 1, 'Metalúrgica Gama', 'Metalúrgica Gama Indústria e Comércio Ltda', 'J',
        '55667788000186', 5.00, '2024-02-01 16:40:00', 2);
