-- Loose instructions at Itaú (account 51): Forjaria Alfa's titles 00009760/01 and 00009761/01,
-- remitted in batch 90760 with the bank's numbers and no interest or fine. The demo user's loose
-- batch 90761 awaits sending with the first title (a write-off request, 27); 90762 was sent with
-- the second (a due-date change, 30), which a new loose batch may list again; 90763, sent with the
-- second for protest (33), was cancelled.
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo, FI_Parcela_Titulo,
                       Serie_Documento, Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo,
                       Juros_Valor, Juros_Saldo, Multa_Valor, Multa_Saldo, Abatimento_Valor, Numero_Bancario, ID_Empresa_Conta, ID_Conta,
                       Data_Inclusao, ID_Resp_Inclusao, Observacao_Titulo, Nao_Transferir_para_Banco)
VALUES (90760, 1, 1, 1, 1, '00009760', '01', '1', 9760, '2026-11-20 00:00:00', '2027-01-20 00:00:00', 1, 1250.00, 1250.00,
        0, 0, 0, 0, 0, '97600001', 1, 51, '2026-11-20 09:00:00', 1, 'Remetido ao Itaú', 'N'),
       (90761, 1, 1, 1, 1, '00009761', '01', '1', 9761, '2026-11-20 00:00:00', '2027-02-20 00:00:00', 1, 640.00, 640.00,
        0, 0, 0, 0, 0, '97610001', 1, 51, '2026-11-20 09:05:00', 1, 'Remetido ao Itaú', 'N');

INSERT INTO FI_Bordero (ID_Bordero, ID_Empresa, ID_Conta, ID_Status_Bordero, Data_Inclusao, Data_Envio, ID_Resp_Inclusao, ID_Especie_Titulo)
VALUES (90760, 1, 51, 2, '2026-11-21 09:00:00', '2026-11-21 10:00:00', 1, 1);

INSERT INTO FI_Bordero_Item (ID_Bordero, ID_Bordero_Item, ID_Empresa, ID_Titulo, ID_Instrucao_Bancaria)
VALUES (90760, 1, 1, 90760, 1), (90760, 2, 1, 90761, 1);

INSERT INTO FI_Bordero_Instrucao_Avulsa (ID_Bordero_Instrucao_Avulsa, ID_Empresa, ID_Conta, ID_Status_Bordero_Instr_Avulsa, Data_Inclusao,
                                         ID_Resp_Inclusao, Data_Envio, ID_Resp_Envio, ID_Especie_Titulo, ID_Resp_Cancelamento,
                                         Motivo_Cancelamento, Data_Cancelamento)
VALUES (90761, 1, 51, 1, '2026-12-17 09:00:00', 1, NULL, NULL, 1, NULL, NULL, NULL),
       (90762, 1, 51, 2, '2026-12-01 09:00:00', 1, '2026-12-01 10:00:00', 1, 1, NULL, NULL, NULL),
       (90763, 1, 51, 3, '2026-11-25 09:00:00', 1, '2026-11-25 10:00:00', 1, 1, 1, 'Protesto sustado pelo cliente',
        '2026-11-26 15:30:00');

INSERT INTO FI_Bordero_Instrucao_Avulsa_Item (ID_Bordero_Instrucao_Avulsa, ID_Bordero_Instrucao_Avulsa_Item, ID_Empresa, ID_Titulo,
                                              ID_Instrucao_Bancaria)
VALUES (90761, 1, 1, 90760, 27), (90762, 1, 1, 90761, 30), (90763, 1, 1, 90761, 33);
