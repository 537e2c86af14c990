-- The open titles at the end of 30/11/2026 for the financial/accounting report: receivables of
-- Siderúrgica Gama (9586, and its branch 9587 in company 2) and of Marta Lima (9585, a person), payables of
-- both companies, on wallet and bank accounts; around the month's end a title settled on 01/12,
-- one included on 01/12, an open movement of 02/12, a payable raised from 800,00 to 1.000,00 on
-- 03/12 and a rebate granted on 05/12.
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, EMail, DDD_Comercial,
                         Telefone_Comercial, Endereco, Numero, Bairro, CEP, ID_Pais, Codigo_Estado, ID_Municipio, Cliente_de_Programacao,
                         ID_Segmento_Mercado, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento, Limite_de_Credito_Seguradora_Negado,
                         EMail_NFE, Titulos_Permanecem_em_Carteira)
VALUES (9585, 1, 'Marta Lima', 'Marta Lima', '52998224725', 'F', 'marta@correio.example', '11', '99887766', 'Rua das Acácias', 12,
        'Centro', '09710000', 55, 35, 3548708, 'N', 1, 'N', 'N', 'N', 'marta@correio.example', 'N'),
       (9586, 1, 'Siderúrgica Gama', 'Siderúrgica Gama Ltda', '77666555000100', 'J', 'compras@gama.example', '11', '41002200',
        'Avenida dos Fornos', 300, 'Distrito Industrial', '09720200', 55, 35, 3548708, 'N', 1, 'N', 'N', 'N', 'nfe@gama.example', 'N'),
       (9587, 2, 'Gama Sul', 'Siderúrgica Gama Ltda - Filial Sul', '77666555000282', 'J', 'sul@gama.example', '41', '33002200',
        'Rua do Laminador', 45, 'Cidade Industrial', '81450100', 55, 35, 3548708, 'N', 1, 'N', 'N', 'N', 'nfe.sul@gama.example', 'N');

INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo, FI_Parcela_Titulo,
                       Serie_Documento, Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo,
                       Juros_Valor, Juros_Saldo, Multa_Valor, Multa_Saldo, Abatimento_Valor, Numero_Bancario, ID_Empresa_Conta, ID_Conta,
                       Data_Inclusao, ID_Resp_Inclusao, Observacao_Titulo, Nao_Transferir_para_Banco)
VALUES (90621, 1, 1, 9586, 9587, '00096021', '01', '1', 96021, '2026-11-10 00:00:00', '2026-11-30 00:00:00', 3, 1500.00, 0,
        0, 0, 0, 0, 0, '', 1, 2, '2026-11-10 09:00:00', 1, 'Liquidado no dia seguinte ao fim do mês', 'N'),
       (90622, 1, 1, 9586, NULL, '00096022', '01', '1', 96022, '2026-11-30 00:00:00', '2026-12-30 00:00:00', 1, 700.00, 700.00,
        0, 0, 0, 0, 0, '', 1, 2, '2026-12-01 08:30:00', 1, 'Incluído depois do fim do mês', 'N'),
       (90623, 2, 1, 9587, NULL, '00096023', '01', '1', 96023, '2026-11-05 00:00:00', '2026-12-05 00:00:00', 1, 900.00, 900.00,
        0, 0, 0, 0, 0, '', 2, 2, '2026-11-05 09:00:00', 1, 'Em aberto, com movimento não finalizado depois do fim do mês', 'N'),
       (90624, 1, 5, 9586, NULL, '00096024', '01', '1', 96024, '2026-11-12 00:00:00', '2026-12-12 00:00:00', 1, 1000.00, 1000.00,
        0, 0, 0, 0, 0, '', 1, 2, '2026-11-12 09:00:00', 1, 'Valor alterado de 800,00 para 1.000,00 em 03/12', 'N'),
       (90625, 1, 1, 9586, NULL, '00096025', '01', '1', 96025, '2026-11-01 00:00:00', '2026-11-25 00:00:00', 3, 600.00, 0,
        0, 0, 0, 0, 100.00, '', 1, 2, '2026-11-01 09:00:00', 1, 'Liquidado com abatimento em 05/12', 'N'),
       (90626, 2, 6, 9587, NULL, '00096026', '01', '1', 96026, '2026-11-20 00:00:00', '2026-12-20 00:00:00', 1, 450.00, 450.00,
        0, 0, 0, 0, 0, '', 2, 2, '2026-11-20 09:00:00', 1, 'Cheque emitido da filial', 'N'),
       (90627, 1, 1, 9585, NULL, '00096027', '01', '1', 96027, '2026-11-15 00:00:00', '2026-12-15 00:00:00', 1, 320.00, 320.00,
        4.80, 4.80, 6.40, 6.40, 0, '', 1, 2, '2026-11-15 09:00:00', 1, 'Pessoa física', 'N');

INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, Data_Inclusao, ID_Resp_Inclusao, Observacao, ID_Status_Movimento,
                          Data_do_Movimento, Integrado_para_Contabilidade)
VALUES (90611, 1, 4, '2026-12-01 10:00:00', 1, 'Baixa depois do fim do mês', 2, '2026-12-01 00:00:00', 'N'),
       (90612, 2, 4, '2026-12-02 10:00:00', 1, 'Baixa ainda não finalizada', 1, '2026-12-02 00:00:00', 'N'),
       (90613, 1, 2, '2026-12-03 10:00:00', 1, 'Alteração de valor do título', 2, '2026-12-03 00:00:00', 'N'),
       (90614, 1, 4, '2026-12-05 10:00:00', 1, 'Baixa com abatimento', 2, '2026-12-05 00:00:00', 'N');

INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito, Valor_Debito)
VALUES (90611, 1, 4, 1, 2, 0, 1500.00), (90611, 2, 23, 1, 2, 1500.00, 0), (90612, 1, 4, 2, 2, 0, 900.00),
       (90613, 1, 3, 1, 2, 200.00, 0), (90613, 2, 3, 1, 2, 0, 200.00), (90614, 1, 4, 1, 2, 0, 500.00), (90614, 2, 23, 1, 2, 500.00, 0);

INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago, Juros_Valor_Pago, Multa_Valor_Pago,
                                      Abatimento_Valor)
VALUES (90611, 1, 90621, 1500.00, 0, 0, 0), (90612, 1, 90623, 900.00, 0, 0, 0), (90613, 1, 90624, 0, 0, 0, 0),
       (90614, 1, 90625, 500.00, 0, 0, 100.00);
