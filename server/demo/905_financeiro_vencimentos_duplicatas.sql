-- The batch due-date change and the duplicate printing. Open wallet titles of both companies:
-- Forjaria Alfa (1) and its Campinas branch (2, same CNPJ root) in company 1, Campinas billed to
-- the head office; Forjaria Alfa's copy (8) and Sul Aços (10) in company 2. The users of behaviour
-- 99 (the demo user and Ana Souza) receive the change report. Duplicate 00009801 of Forjaria Alfa
-- (its own billing party, with its collection address) in three instalments, the second
-- liquidated; duplicates of third parties 00009802 of João Ferreira billed to Forjaria Alfa in two.
-- The demo user may print a liquidated duplicate as open (116).
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (116, 'Imprimir Duplicata Liquidada', 'Imprimir uma duplicata liquidada como se estivesse em aberto');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 1, 116, 'S');

INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo, FI_Parcela_Titulo,
                       Serie_Documento, Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo,
                       Juros_Valor, Juros_Saldo, Multa_Valor, Multa_Saldo, Abatimento_Valor, Numero_Bancario, ID_Empresa_Conta, ID_Conta,
                       Data_Inclusao, ID_Resp_Inclusao, Observacao_Titulo, Nao_Transferir_para_Banco)
VALUES (90801, 1, 1, 1, 1, '00009801', '01', '1', 9801, '2026-12-02 00:00:00', '2027-01-04 00:00:00', 1, 2000.00, 2000.00,
        0, 0, 0, 0, 0, '', 1, 2, '2026-12-02 09:00:00', 1, 'Pedido 4471', 'N'),
       (90802, 1, 1, 1, 1, '00009801', '02', '1', 9801, '2026-12-02 00:00:00', '2027-02-03 00:00:00', 3, 2000.00, 0,
        0, 0, 0, 0, 0, '', 1, 2, '2026-12-02 09:00:00', 1, 'Pedido 4471', 'N'),
       (90803, 1, 1, 1, 1, '00009801', '03', '1', 9801, '2026-12-02 00:00:00', '2027-03-05 00:00:00', 1, 2000.00, 1500.00,
        0, 0, 0, 0, 0, '', 1, 2, '2026-12-02 09:00:00', 1, 'Pedido 4471', 'N'),
       (90804, 1, 1, 2, 1, '00009803', '01', '1', 9803, '2026-12-05 00:00:00', '2027-01-05 00:00:00', 1, 850.40, 850.40,
        0, 0, 0, 0, 0, '', 1, 2, '2026-12-05 09:00:00', 1, '', 'N'),
       (90805, 1, 3, 5, 1, '00009802', '01', '1', 9802, '2026-12-07 00:00:00', '2027-01-07 00:00:00', 1, 600.00, 600.00,
        0, 0, 0, 0, 0, '', 1, 2, '2026-12-07 09:00:00', 1, '', 'N'),
       (90806, 1, 3, 5, 1, '00009802', '02', '1', 9802, '2026-12-07 00:00:00', '2027-02-07 00:00:00', 1, 600.00, 600.00,
        0, 0, 0, 0, 0, '', 1, 2, '2026-12-07 09:00:00', 1, '', 'N'),
       (90807, 2, 1, 8, 8, '00009804', '01', '1', 9804, '2026-12-03 00:00:00', '2027-01-04 00:00:00', 1, 1200.00, 1200.00,
        0, 0, 0, 0, 0, '', 2, 2, '2026-12-03 09:00:00', 1, '', 'N'),
       (90808, 2, 1, 10, 10, '00009805', '01', '1', 9805, '2026-12-03 00:00:00', '2027-01-04 00:00:00', 1, 940.00, 940.00,
        0, 0, 0, 0, 0, '', 2, 2, '2026-12-03 09:00:00', 1, '', 'N');
