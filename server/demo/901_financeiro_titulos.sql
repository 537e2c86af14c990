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

-- The title register's actions: Metalúrgica Gama charges 3 % a month of late interest, so the
-- interest of its overdue 00009109/01 can be computed; the payable 00004411/01 of Usina Norte
-- carries its bank slip's typed line (100,00 due 24/03/2027), and 00004412/01 waits for one
-- (the same amount and due date).

INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo, FI_Parcela_Titulo,
                       Serie_Documento, Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo,
                       Juros_Valor, Juros_Saldo, Multa_Valor, Multa_Saldo, Abatimento_Valor, Numero_Bancario, ID_Empresa_Conta, ID_Conta,
                       Data_Inclusao, ID_Resp_Inclusao, Observacao_Titulo, Nao_Transferir_para_Banco, Codigo_de_Barras_CPagar)
VALUES (90109, 1, 1, 11, 11, '00009109', '01', '1', 9109, '2026-10-20 00:00:00', '2026-11-20 00:00:00', 1, 1000.00, 1000.00,
        0, 0, 0, 0, 0, '', 1, 2, '2026-10-20 10:00:00', 1, 'Em atraso: juros a calcular', 'N', NULL),
       (90116, 1, 5, 3, NULL, '00004411', '01', '1', 4411, '2026-12-01 00:00:00', '2027-03-24 00:00:00', 1, 100.00, 100.00,
        0, 0, 0, 0, 0, '', 1, 3, '2026-12-01 10:00:00', 1, 'Frete com boleto', 'N', '00190000099012345678390123456783117600000010000'),
       (90117, 1, 5, 3, NULL, '00004412', '01', '1', 4412, '2026-12-01 00:00:00', '2027-03-24 00:00:00', 1, 100.00, 100.00,
        0, 0, 0, 0, 0, '', 1, 3, '2026-12-01 10:00:00', 1, 'Frete aguardando o boleto', 'N', NULL);

-- The histories of Forjaria Alfa's 00009120/01 (2.000,00 at the Banco do Brasil): included,
-- 500,00 written off, 300,00 settled by the bank's return (type 7), and on Ana Souza's open
-- write-off; two copies saved on its changes; remitted in batch 90120 (batch 90121 is still
-- being made), a loose instruction sent and the bank's return processed.
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo, FI_Parcela_Titulo,
                       Serie_Documento, Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo,
                       Juros_Valor, Juros_Saldo, Multa_Valor, Multa_Saldo, Abatimento_Valor, Numero_Bancario, ID_Empresa_Conta, ID_Conta,
                       Data_Inclusao, ID_Resp_Inclusao, Observacao_Titulo, Nao_Transferir_para_Banco)
VALUES (90120, 1, 1, 1, 1, '00009120', '01', '1', 9120, '2026-10-01 00:00:00', '2027-01-30 00:00:00', 1, 2000.00, 1200.00,
        0, 0, 0, 0, 0, '00000191201', 1, 8, '2026-10-01 09:00:00', 1, 'Em cobrança no Banco do Brasil', 'N');

INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, Data_Inclusao, ID_Resp_Inclusao, Observacao, ID_Status_Movimento,
                          Data_do_Movimento, Integrado_para_Contabilidade)
VALUES (90120, 1, 1, '2026-10-01 09:00:00', 1, NULL, 2, '2026-10-01 00:00:00', 'N'),
       (90121, 1, 4, '2026-11-10 15:00:00', 1, 'Baixa parcial', 2, '2026-11-10 00:00:00', 'N'),
       (90122, 1, 7, '2026-12-02 08:00:00', 1, 'Retorno do Banco do Brasil', 2, '2026-12-02 00:00:00', 'N'),
       (90123, 1, 4, '2026-12-15 11:00:00', 2, 'Baixa em conferência', 1, '2026-12-15 00:00:00', 'N');

INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito, Valor_Debito)
VALUES (90120, 1, 2, 1, 8, 2000.00, 0), (90121, 1, 4, 1, 8, 0, 500.00), (90121, 2, 23, 1, 1, 500.00, 0),
       (90122, 1, 4, 1, 8, 0, 300.00), (90122, 2, 26, 1, 8, 300.00, 0), (90123, 1, 4, 1, 8, 0, 200.00);

INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago, Juros_Valor_Pago, Multa_Valor_Pago,
                                      Abatimento_Valor)
VALUES (90120, 1, 90120, 2000.00, 0, 0, 0), (90121, 1, 90120, 500.00, 0, 0, 0), (90122, 1, 90120, 300.00, 0, 0, 0),
       (90123, 1, 90120, 200.00, 0, 0, 0);

INSERT INTO SnapShot_FI_Titulo (Incl_SS_FI_Titulo, ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, FI_Numero_Titulo, FI_Parcela_Titulo,
                                Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo, Juros_Valor, Juros_Saldo, Multa_Valor,
                                Multa_Saldo, Abatimento_Valor, Numero_Bancario, ID_Empresa_Conta, ID_Conta, Observacao_Titulo,
                                Data_Alteracao, ID_Resp_Alteracao, Motivo_Ultima_Alteracao)
VALUES ('2026-10-01 09:00:00', 90120, 1, 1, 1, '00009120', '01', '2026-12-30 00:00:00', 1, 2000.00, 2000.00, 0, 0, 0, 0, 0, '', 1, 2,
        'Venda de chapas', NULL, NULL, NULL),
       ('2026-10-05 14:30:00', 90120, 1, 1, 1, '00009120', '01', '2027-01-30 00:00:00', 1, 2000.00, 2000.00, 0, 0, 0, 0, 0, '', 1, 2,
        'Venda de chapas', '2026-10-05 14:30:00', 1, 'Prorrogado a pedido do cliente');

INSERT INTO FI_Instrucao_Bancaria (ID_Instrucao_Bancaria, Descr_Instrucao_Bancaria)
VALUES (901, 'Entrada de Título'), (902, 'Pedido de Baixa'), (906, 'Alteração de Vencimento'), (909, 'Confirmação de Entrada');

INSERT INTO FI_Bordero (ID_Bordero, ID_Empresa, ID_Conta, ID_Status_Bordero, Data_Inclusao, Data_Envio)
VALUES (90120, 1, 8, 2, '2026-10-06 09:00:00', '2026-10-06 10:00:00'), (90121, 1, 8, 1, '2026-12-18 09:00:00', NULL);

INSERT INTO FI_Bordero_Item (ID_Bordero, ID_Bordero_Item, ID_Empresa, ID_Titulo, ID_Instrucao_Bancaria)
VALUES (90120, 1, 1, 90120, 901), (90121, 1, 1, 90120, 902);

INSERT INTO FI_Bordero_Instrucao_Avulsa (ID_Bordero_Instrucao_Avulsa, ID_Empresa, ID_Conta, ID_Status_Bordero_Instr_Avulsa, Data_Inclusao, Data_Envio)
VALUES (90120, 1, 8, 2, '2026-11-02 09:00:00', '2026-11-02 10:00:00');

INSERT INTO FI_Bordero_Instrucao_Avulsa_Item (ID_Bordero_Instrucao_Avulsa, ID_Bordero_Instrucao_Avulsa_Item, ID_Titulo, ID_Instrucao_Bancaria)
VALUES (90120, 1, 90120, 906);

INSERT INTO FI_Retorno_Bordero (ID_Retorno_Bordero, ID_Empresa, ID_Titulo, ID_Instrucao_Bancaria, ID_Status_Retorno_Bordero, Data_Gravacao)
VALUES (90120, 1, 90120, 909, 2, '2026-10-08 07:00:00');
