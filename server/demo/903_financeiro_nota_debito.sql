-- The debit note: company 1's own record (3001) bills from its collection office (address,
-- telephone and fax; its e-mail and the parameters' fixed text: Nota_de_Debito_Demo.cpp).
-- João Ferreira (5) owes 00097110/01 (300,00 with 15,00 interest and a 6,00 fine, never written
-- off) and 00097111/01, whose interest was partly settled by the cancellation movement 90705
-- with no principal paid, so the note shows no payment date for it.
INSERT INTO PG_Terceiro_Cobranca (ID_Terceiro, Endereco_Cobranca, Numero_Cobranca, Complemento_Cobranca, Bairro_Cobranca,
                                  CEP_Cobranca, ID_Municipio_Cobranca, Codigo_Estado_Cobranca, ID_Pais_Cobranca,
                                  DDD_Comercial_Cobranca, Telefone_Comercial_Cobranca, DDD_Fax_Cobranca, Telefone_Fax_Cobranca,
                                  Nome_Contato_Cobranca, Telefone_Contato_Cobranca, Obs_Contato_Cobranca, Data_Inclusao_Alteracao)
VALUES (3001, 'Avenida das Indústrias', 1500, 'Bloco B', 'Distrito Industrial', '09750000', 3548708, 35, 55, '11', '43901500', '11',
        '43901599', 'Depto. Financeiro', '43901510', 'Cobrança da matriz', '2026-01-05 09:00:00');

INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo, FI_Parcela_Titulo,
                       Serie_Documento, Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo,
                       Juros_Valor, Juros_Saldo, Multa_Valor, Multa_Saldo, Abatimento_Valor, Numero_Bancario, ID_Empresa_Conta, ID_Conta,
                       Data_Inclusao, ID_Resp_Inclusao, Observacao_Titulo, Nao_Transferir_para_Banco)
VALUES (90711, 1, 1, 5, 5, '00097110', '01', '1', 97110, '2026-11-03 00:00:00', '2026-12-03 00:00:00', 1, 300.00, 300.00,
        15.00, 15.00, 6.00, 6.00, 0, '', 1, 2, '2026-11-03 10:00:00', 1, 'Venda de retalhos a prazo', 'N'),
       (90712, 1, 1, 5, 5, '00097111', '01', '1', 97111, '2026-11-05 00:00:00', '2026-12-05 00:00:00', 1, 200.00, 200.00,
        4.00, 2.00, 0, 0, 0, '', 1, 2, '2026-11-05 10:00:00', 1, 'Juros parcialmente cancelados', 'N');

INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, Data_Inclusao, ID_Resp_Inclusao, Observacao, ID_Status_Movimento,
                          Data_do_Movimento, Integrado_para_Contabilidade)
VALUES (90705, 1, 5, '2026-12-10 10:00:00', 1, 'Cancelamento de juros de João Ferreira', 2, '2026-12-10 00:00:00', 'N');

INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito, Valor_Debito)
VALUES (90705, 1, 5, 1, 2, 2.00, 0);

INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago, Juros_Valor_Pago, Multa_Valor_Pago,
                                      Abatimento_Valor)
VALUES (90705, 1, 90712, 0, 2.00, 0, 0);
