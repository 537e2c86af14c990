-- Finance titles beyond the register's first rows: the demo user opens a title from the
-- customer's financial position (67). Forjaria Alfa holds titles in both companies (its
-- registration 8 in company 2 shares its CNPJ; Alfa Campinas, 2, shares the CNPJ's root): to
-- fall due, overdue with interest and fine, liquidated with interest and fine paid, and credit
-- notices issued before and after 01/01/2013, one of them used up. Title 00001234 has its
-- active parcels 01 to 05, untouched in the wallet, so parcel 01 can be re-parcelled.
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (67, 'Abrir Título da Posição', 'Abrir o título no cadastro de títulos a partir da posição financeira do terceiro');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 1, 67, 'S');

INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo, FI_Parcela_Titulo,
                       Serie_Documento, Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo,
                       Juros_Valor, Juros_Saldo, Multa_Valor, Multa_Saldo, Abatimento_Valor, Numero_Bancario, ID_Empresa_Conta, ID_Conta,
                       Data_Inclusao, ID_Resp_Inclusao, Observacao_Titulo, Nao_Transferir_para_Banco)
VALUES (90101, 1, 1, 1, 1, '00009101', '01', '1', 9101, '2026-12-01 00:00:00', '2027-02-10 00:00:00', 1, 1200.00, 1200.00,
        0, 0, 0, 0, 0, '', 1, 2, '2026-12-01 09:00:00', 1, 'A vencer na matriz', 'N'),
       (90102, 2, 1, 8, 8, '00009102', '01', '1', 9102, '2026-12-01 00:00:00', '2027-02-15 00:00:00', 1, 850.00, 850.00,
        0, 0, 0, 0, 0, '', 2, 2, '2026-12-01 09:05:00', 1, 'A vencer na filial', 'N'),
       (90103, 1, 1, 2, 2, '00009103', '01', '1', 9103, '2026-10-01 00:00:00', '2026-11-01 00:00:00', 1, 640.00, 640.00,
        19.20, 19.20, 12.80, 12.80, 0, '', 1, 2, '2026-10-01 10:00:00', 1, 'Em atraso em Campinas, com juros e multa', 'N'),
       (90104, 2, 1, 8, 8, '00009104', '01', '1', 9104, '2026-10-10 00:00:00', '2026-11-10 00:00:00', 1, 500.00, 0,
        15.00, 0, 10.00, 10.00, 0, '', 2, 2, '2026-10-10 10:00:00', 1, 'Em atraso: só a multa em aberto', 'N'),
       (90105, 1, 1, 1, 1, '00009105', '01', '1', 9105, '2026-09-01 00:00:00', '2026-10-01 00:00:00', 3, 980.00, 0,
        9.80, 0, 19.60, 0, 0, '', 1, 2, '2026-09-01 10:00:00', 1, 'Liquidado com juros e multa', 'N'),
       (90106, 1, 4, 1, NULL, '00009106', '01', '1', 9106, '2012-11-20 00:00:00', '2012-11-20 00:00:00', 1, 75.00, 75.00,
        0, 0, 0, 0, 0, '', 1, 3, '2012-11-20 10:00:00', 1, 'Aviso de crédito antigo', 'N'),
       (90107, 1, 4, 1, NULL, '00009107', '01', '1', 9107, '2013-03-04 00:00:00', '2013-03-04 00:00:00', 1, 130.00, 130.00,
        0, 0, 0, 0, 0, '', 1, 3, '2013-03-04 10:00:00', 1, 'Aviso de crédito em aberto', 'N'),
       (90108, 1, 4, 1, NULL, '00009108', '01', '1', 9108, '2015-06-01 00:00:00', '2015-06-01 00:00:00', 1, 60.00, 0,
        0, 0, 0, 0, 0, '', 1, 3, '2015-06-01 10:00:00', 1, 'Aviso de crédito já utilizado', 'N'),
       (90111, 1, 1, 1, 1, '00001234', '01', '1', 1234, '2026-12-10 00:00:00', '2027-01-10 00:00:00', 1, 1000.00, 1000.00,
        0, 0, 0, 0, 0, '', 1, 2, '2026-12-10 09:00:00', 1, 'Venda parcelada', 'N'),
       (90112, 1, 1, 1, 1, '00001234', '02', '1', 1234, '2026-12-10 00:00:00', '2027-02-10 00:00:00', 1, 1000.00, 1000.00,
        0, 0, 0, 0, 0, '', 1, 2, '2026-12-10 09:00:00', 1, 'Venda parcelada', 'N'),
       (90113, 1, 1, 1, 1, '00001234', '03', '1', 1234, '2026-12-10 00:00:00', '2027-03-10 00:00:00', 1, 1000.00, 1000.00,
        0, 0, 0, 0, 0, '', 1, 2, '2026-12-10 09:00:00', 1, 'Venda parcelada', 'N'),
       (90114, 1, 1, 1, 1, '00001234', '04', '1', 1234, '2026-12-10 00:00:00', '2027-04-10 00:00:00', 1, 1000.00, 1000.00,
        0, 0, 0, 0, 0, '', 1, 2, '2026-12-10 09:00:00', 1, 'Venda parcelada', 'N'),
       (90115, 1, 1, 1, 1, '00001234', '05', '1', 1234, '2026-12-10 00:00:00', '2027-05-10 00:00:00', 1, 1000.00, 1000.00,
        0, 0, 0, 0, 0, '', 1, 2, '2026-12-10 09:00:00', 1, 'Venda parcelada', 'N');
