-- The cheques: Forjaria Alfa's received cheques open in the cheques accounts of both companies
-- (00098001/01 and /02 of the head office, 00098002/01 of the branch, which the head office
-- deposits too), one left with balance 0 and one already deposited in Itaú c/c by movement
-- 90801; Usina Norte's issued cheques, one open drawn on Banco do Brasil c/c and one
-- cleared on Itaú c/c by movement 90802.
-- The deposit accounts offered are the banks' (groups 2 and 5) and the cash boxes (7): no demo
-- account is of group 6, which the account groups register deletes as an unused group.
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo, FI_Parcela_Titulo,
                       Serie_Documento, Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo,
                       Juros_Valor, Juros_Saldo, Multa_Valor, Multa_Saldo, Abatimento_Valor, Numero_Bancario, ID_Empresa_Conta, ID_Conta,
                       ID_Empresa_Conta_Debito_Credito, ID_Conta_Debito_Credito, Data_Inclusao, ID_Resp_Inclusao, Observacao_Titulo,
                       Nao_Transferir_para_Banco)
VALUES (90851, 1, 2, 1, 1, '00098001', '01', '1', 98001, '2026-12-01 00:00:00', '2026-12-20 00:00:00', 1, 1200.00, 1200.00,
        0, 0, 0, 0, 0, '', 1, 5, NULL, NULL, '2026-12-01 10:00:00', 1, 'Cheque Banco Itaú nº 001201', 'N'),
       (90852, 1, 2, 1, 1, '00098001', '02', '1', 98001, '2026-12-01 00:00:00', '2027-01-20 00:00:00', 1, 800.00, 800.00,
        0, 0, 0, 0, 0, '', 1, 5, NULL, NULL, '2026-12-01 10:00:00', 1, 'Cheque Banco Itaú nº 001202', 'N'),
       (90853, 2, 2, 1, 1, '00098002', '01', '1', 98002, '2026-12-05 00:00:00', '2026-12-22 00:00:00', 1, 650.00, 650.00,
        0, 0, 0, 0, 0, '', 2, 5, NULL, NULL, '2026-12-05 10:00:00', 1, 'Cheque Banco do Brasil nº 004410', 'N'),
       (90854, 1, 2, 1, 1, '00098003', '01', '1', 98003, '2026-12-02 00:00:00', '2026-12-18 00:00:00', 1, 300.00, 0,
        0, 0, 0, 0, 0, '', 1, 5, NULL, NULL, '2026-12-02 10:00:00', 1, 'Saldo zerado', 'N'),
       (90855, 1, 2, 1, 1, '00098004', '01', '1', 98004, '2026-12-01 00:00:00', '2026-12-10 00:00:00', 3, 450.00, 0,
        0, 0, 0, 0, 0, '', 1, 5, 1, 52, '2026-12-01 10:00:00', 1, 'Cheque Banco Bradesco nº 000087', 'N'),
       (90856, 1, 6, 3, NULL, '00098005', '01', '1', 98005, '2026-12-10 00:00:00', '2026-12-28 00:00:00', 1, 2300.00, 2300.00,
        0, 0, 0, 0, 0, '', 1, 3, 1, 50, '2026-12-10 09:00:00', 1, 'Cheque nº 850011', 'N'),
       (90857, 1, 6, 3, NULL, '00098006', '01', '1', 98006, '2026-12-01 00:00:00', '2026-12-12 00:00:00', 3, 900.00, 0,
        0, 0, 0, 0, 0, '', 1, 3, 1, 52, '2026-12-01 09:00:00', 1, 'Cheque nº 230045', 'N');

INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, Data_Inclusao, ID_Resp_Inclusao, Observacao, ID_Status_Movimento,
                          Data_do_Movimento, Integrado_para_Contabilidade)
VALUES (90801, 1, 6, '2026-12-10 15:00:00', 1, 'Depósito de Cheques Recebidos', 2, '2026-12-10 00:00:00', 'N'),
       (90802, 1, 6, '2026-12-12 15:00:00', 1, 'Compensação de Cheques Emitidos', 2, '2026-12-12 00:00:00', 'N');

INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito, Valor_Debito)
VALUES (90801, 1, 21, 1, 5, 0, 450.00), (90801, 2, 21, 1, 52, 450.00, 0),
       (90802, 1, 18, 1, 3, 900.00, 0), (90802, 2, 18, 1, 52, 0, 900.00);

INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago, Juros_Valor_Pago, Multa_Valor_Pago,
                                      Abatimento_Valor)
VALUES (90801, 1, 90855, 450.00, 0, 0, 0), (90802, 1, 90857, 900.00, 0, 0, 0);
