-- Finance: the codes of titles, accounts and movements, the accounts of each company (the
-- wallet's 1 to 7 and a bank account), and company 1's titles as the title register shows
-- them: open receivables of Forjaria Alfa (one overdue whose interest is partly paid), a
-- liquidated one, a payable of Usina Norte, one held at the bank and a cancelled one. The demo
-- user includes, alters and cancels titles and is a finance supervisor (99); Ana Souza is the
-- other supervisor, who gets the due-date notices.
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (26, 'Incluir Títulos', 'Incluir novos títulos no cadastro de títulos'),
       (27, 'Alterar Títulos', 'Alterar títulos no cadastro de títulos'),
       (86, 'Cancelar Títulos', 'Cancelar títulos no cadastro de títulos'),
       (92, 'Somente Contas a Pagar', 'Ver somente os títulos a pagar (sem as espécies a receber)'),
       (93, 'Somente Contas a Receber', 'Ver somente os títulos a receber (sem as espécies a pagar)'),
       (94, 'Abatimento de Títulos', 'Conceder abatimento em títulos'),
       (95, 'Solicitar Baixa de Títulos', 'Solicitar ao banco a baixa de títulos'),
       (99, 'Supervisor Financeiro', 'Alterar o valor nominal, reparcelar títulos e receber os avisos de vencimento');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 26, 'S'), (1, 1, 27, 'S'), (1, 1, 86, 'S'), (1, 1, 94, 'S'), (1, 1, 99, 'S'), (1, 2, 99, 'S');

INSERT INTO FI_Parametro (ID_Empresa, Verificacao_Impressao_Digital) VALUES (2, 'N');

INSERT INTO FI_Especie_Titulo (ID_Especie_Titulo, Descr_Especie_Titulo)
VALUES (1, 'Duplicatas a Receber'), (2, 'Cheques a Receber'), (3, 'Duplicatas de Terceiros'), (4, 'Avisos de Crédito'),
       (5, 'Títulos a Pagar'), (6, 'Cheques Emitidos'), (7, 'Adiantamentos'), (8, 'Avisos de Débito');

INSERT INTO FI_Status_Titulo (ID_Status_Titulo, Descr_Status_Titulo)
VALUES (1, 'Ativo'), (2, 'Cancelado'), (3, 'Liquidado'), (4, 'Incluído em Movimento');

INSERT INTO FI_Status_Movimento (ID_Status_Movimento, Descr_Status_Movimento)
VALUES (1, 'Não Finalizado'), (2, 'Finalizado'), (3, 'Cancelado');

INSERT INTO FI_Tipo_Movimento (ID_Tipo_Movimento, Descr_Tipo_Movimento)
VALUES (1, 'Inclusão de Títulos / Saldo Inicial'), (2, 'Alteração de Títulos'), (3, 'Transferência de Títulos'),
       (4, 'Baixa Manual de Títulos'), (5, 'Cancelamento de Títulos'), (6, 'Tesouraria'), (7, 'Baixa Eletrônica de Títulos');

INSERT INTO FI_Tipo_Movimento_Item (ID_Tipo_Movimento_Item, Descr_Resu_Tipo_Movimento_Item, Descr_Tipo_Movimento_Item)
VALUES (1, 'Integração', 'Títulos incluídos por integração'),
       (2, 'Inclusão', 'Títulos de terceiros / inclusão de títulos'),
       (3, 'Alteração', 'Alteração manual de títulos'),
       (4, 'Baixa CR', 'Baixa de títulos a receber'),
       (5, 'Cancelamento', 'Títulos cancelados'),
       (7, 'Remessa', 'Títulos remetidos'),
       (8, 'Retorno', 'Retorno bancário eletrônico de títulos'),
       (13, 'Incl. Aviso Créd.', 'Inclusão de avisos de crédito'),
       (14, 'Incl. Aviso Déb.', 'Inclusão de avisos de débito'),
       (15, 'Baixa Aviso Créd.', 'Baixa de avisos de crédito'),
       (16, 'Baixa Aviso Déb.', 'Baixa de avisos de débito'),
       (17, 'Solic. Verba', 'Solicitações de verba pagas'),
       (18, 'Cheq. Compensado', 'Cheques emitidos compensados'),
       (19, 'Cheq. Devolvido', 'Cheques devolvidos'),
       (20, 'Cheq. Emitido', 'Cheques emitidos'),
       (21, 'Cheq. Depositado', 'Cheques recebidos depositados'),
       (22, 'Cheq. Recebido', 'Cheques recebidos'),
       (23, 'Dinheiro Receb.', 'Dinheiro recebido'),
       (24, 'Dinheiro Pago', 'Dinheiro pago'),
       (25, 'Receitas Div.', 'Receitas diversas / débito em conta'),
       (26, 'Crédito Conta', 'Crédito em conta'),
       (27, 'Despesas Div.', 'Despesas diversas'),
       (28, 'Baixa CP', 'Baixa de títulos a pagar'),
       (29, 'Reativação', 'Reativação de títulos baixados contra cheques');

INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo, Permite_Criacao_de_Bordero)
VALUES (1, 'Carteira', 'N'), (2, 'Cobrança Simples', 'S'), (3, 'Cobrança Caucionada', 'S'), (4, 'Cobrança Descontada', 'S'),
       (5, 'Conta Corrente', 'S'), (6, 'Aplicações Financeiras', 'N'), (7, 'Caixa', 'N'), (8, 'Cheques', 'N'),
       (9, 'Transitórias', 'N'), (10, 'Carteira Contas a Receber', 'N'), (11, 'Carteira Contas a Pagar', 'N'),
       (12, 'Adiantamentos', 'N');

INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo, Numero_Registro_Banco, Agencia, Agencia_Dig,
                      Conta_Corrente, Conta_Corrente_Dig, Permite_Saldo_Negativo, Saldo_Atual)
VALUES (1, 1, 'Carteira Geral', 1, NULL, NULL, NULL, NULL, NULL, 'N', 0),
       (1, 2, 'Carteira - Contas a Receber', 10, NULL, NULL, NULL, NULL, NULL, 'N', 0),
       (1, 3, 'Carteira - Contas a Pagar', 11, NULL, NULL, NULL, NULL, NULL, 'N', 0),
       (1, 4, 'Caixa da Matriz', 7, NULL, NULL, NULL, NULL, NULL, 'N', 0),
       (1, 5, 'Cheques em Carteira', 8, NULL, NULL, NULL, NULL, NULL, 'N', 0),
       (1, 6, 'Conta Transitória', 9, NULL, NULL, NULL, NULL, NULL, 'S', 0),
       (1, 7, 'Adiantamentos a Fornecedores', 12, NULL, NULL, NULL, NULL, NULL, 'N', 0),
       (2, 1, 'Carteira Geral', 1, NULL, NULL, NULL, NULL, NULL, 'N', 0),
       (2, 2, 'Carteira - Contas a Receber', 10, NULL, NULL, NULL, NULL, NULL, 'N', 0),
       (2, 3, 'Carteira - Contas a Pagar', 11, NULL, NULL, NULL, NULL, NULL, 'N', 0),
       (2, 4, 'Caixa da Filial Sul', 7, NULL, NULL, NULL, NULL, NULL, 'N', 0),
       (2, 5, 'Cheques em Carteira', 8, NULL, NULL, NULL, NULL, NULL, 'N', 0),
       (2, 6, 'Conta Transitória', 9, NULL, NULL, NULL, NULL, NULL, 'S', 0),
       (2, 7, 'Adiantamentos a Fornecedores', 12, NULL, NULL, NULL, NULL, NULL, 'N', 0);

-- The accounts register: the demo user changes the accounts (118). Each company's bank accounts
-- have their float rule, their contra account and their accounting account among the chart's
-- posting accounts; company 1 also holds a discounted-collection account with its remittance
-- messages and an expense account, company 2 only accounts 1 to 10 (its next account is 50).
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (118, 'Cadastro de Contas', 'Incluir, alterar e excluir contas financeiras e incluir seu saldo inicial');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 1, 118, 'S');

INSERT INTO FI_Floating (ID_Empresa, ID_Floating, Descr_Floating, Qtde_de_Dias)
VALUES (1, 1, 'D+1', 1), (1, 2, 'D+2', 2), (2, 1, 'D+1', 1);

INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo, Numero_Registro_Banco, Agencia, Agencia_Dig,
                      Conta_Corrente, Conta_Corrente_Dig, Permite_Saldo_Negativo, Saldo_Atual, ID_Floating, ID_Conta_Credito,
                      ID_Conta_Contabil, Bordero_Mensagem_01, Bordero_Mensagem_02, Codigo_da_Empresa_no_Banco)
VALUES (1, 8, 'Banco do Brasil - Cobrança Simples', 2, 1, 3401, '5', '112233', '4', 'N', 0, 1, 50, '11201',
        'NÃO RECEBER APÓS O VENCIMENTO', NULL, '0034011122334'),
       (1, 50, 'Banco do Brasil c/c', 5, 1, 3401, '5', '998877', '1', 'N', 0, 1, 8, '11102', NULL, NULL, NULL),
       (1, 51, 'Itaú - Cobrança Descontada', 4, 341, 1520, NULL, '44557', '5', 'N', 0, 2, 52, '11201',
        'COBRAR JUROS DE MORA APÓS O VENCIMENTO', 'PROTESTAR APÓS 5 DIAS DO VENCIMENTO', '152044557'),
       (1, 52, 'Itaú c/c', 5, 341, 1520, NULL, '77880', '3', 'N', 0, 1, 51, '11102', NULL, NULL, NULL),
       (1, 53, 'Despesas com Material de Escritório', 8, NULL, NULL, NULL, NULL, NULL, 'N', 0, NULL, NULL, '42103',
        NULL, NULL, NULL),
       (2, 8, 'Itaú - Cobrança Simples', 2, 341, 1520, NULL, '44556', '7', 'N', 0, 1, 9, '11201',
        'NÃO RECEBER APÓS O VENCIMENTO', NULL, '152044556'),
       (2, 9, 'Itaú c/c', 5, 341, 1520, NULL, '77889', '0', 'N', 0, 1, 8, '11102', NULL, NULL, NULL),
       (2, 10, 'Despesas com Energia Elétrica', 8, NULL, NULL, NULL, NULL, NULL, 'N', 0, NULL, NULL, '42102',
        NULL, NULL, NULL);

-- A remittance batch of the Banco do Brasil collection account still awaiting sending (status 1):
-- the account searches for a new batch leave that account out.
INSERT INTO FI_Bordero (ID_Bordero, ID_Empresa, ID_Conta, ID_Status_Bordero, Data_Inclusao)
VALUES (1, 1, 8, 1, '2026-12-01 10:00:00');

INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo, FI_Parcela_Titulo,
                       Serie_Documento, Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo,
                       Juros_Valor, Juros_Saldo, Multa_Valor, Multa_Saldo, Abatimento_Valor, Numero_Bancario, ID_Empresa_Conta, ID_Conta,
                       Data_Inclusao, ID_Resp_Inclusao, Observacao_Titulo, Nao_Transferir_para_Banco, Data_Cancelamento,
                       ID_Resp_Cancelamento, Motivo_Cancelamento)
VALUES (90001, 1, 1, 1, 1, '00009001', '01', '1', 9001, '2026-11-02 00:00:00', '2027-01-15 00:00:00', 1, 2500.00, 2500.00,
        0, 0, 0, 0, 0, '', 1, 2, '2026-11-02 09:30:00', 1, 'Venda de bobinas, primeira parcela', 'N', NULL, NULL, NULL),
       (90002, 1, 1, 1, 1, '00009001', '02', '1', 9001, '2026-11-02 00:00:00', '2026-12-02 00:00:00', 1, 2500.00, 2500.00,
        10.00, 6.00, 0, 0, 0, '', 1, 2, '2026-11-02 09:30:00', 1, 'Em atraso: juros parcialmente pagos', 'N', NULL, NULL, NULL),
       (90003, 1, 1, 1, 1, '00009002', '01', '1', 9002, '2026-10-05 00:00:00', '2026-11-05 00:00:00', 3, 1800.00, 0,
        0, 0, 0, 0, 0, '', 1, 2, '2026-10-05 14:00:00', 1, 'Liquidado no vencimento', 'N', NULL, NULL, NULL),
       (90004, 1, 5, 3, NULL, '00004410', '01', '1', 4410, '2026-12-01 00:00:00', '2027-01-05 00:00:00', 1, 15750.00, 15750.00,
        0, 0, 0, 0, 0, '', 1, 3, '2026-12-01 10:00:00', 1, 'Compra de bobinas a quente', 'N', NULL, NULL, NULL),
       (90005, 1, 1, 1, 1, '00009003', '01', '1', 9003, '2026-11-20 00:00:00', '2027-01-20 00:00:00', 1, 3200.00, 3200.00,
        0, 0, 0, 0, 0, '00000190031', 1, 8, '2026-11-20 11:15:00', 1, 'Em cobrança no Banco do Brasil', 'N', NULL, NULL, NULL),
       (90006, 1, 1, 1, 1, '00009004', '01', '1', 9004, '2026-11-25 00:00:00', '2026-12-25 00:00:00', 2, 900.00, 0,
        0, 0, 0, 0, 0, '', 1, 2, '2026-11-25 08:45:00', 1, 'Pedido desfeito', 'N', '2026-11-26 16:20:00', 1,
        'Cliente desistiu da compra');

-- The movements behind them: each title's inclusion, the payment of the overdue title's
-- interest, the liquidated title's write-off and the cancellation.
INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, Data_Inclusao, ID_Resp_Inclusao, ID_Status_Movimento,
                          Data_do_Movimento, Integrado_para_Contabilidade)
VALUES (90001, 1, 1, '2026-11-02 09:30:00', 1, 2, '2026-11-02 00:00:00', 'N'),
       (90002, 1, 1, '2026-10-05 14:00:00', 1, 2, '2026-10-05 00:00:00', 'N'),
       (90003, 1, 1, '2026-12-01 10:00:00', 1, 2, '2026-12-01 00:00:00', 'N'),
       (90004, 1, 1, '2026-11-20 11:15:00', 1, 2, '2026-11-20 00:00:00', 'N'),
       (90005, 1, 1, '2026-11-25 08:45:00', 1, 2, '2026-11-25 00:00:00', 'N'),
       (90006, 1, 4, '2026-11-05 15:00:00', 1, 2, '2026-11-05 00:00:00', 'N'),
       (90007, 1, 4, '2026-12-10 10:30:00', 1, 2, '2026-12-10 00:00:00', 'N'),
       (90008, 1, 5, '2026-11-26 16:20:00', 1, 2, '2026-11-26 00:00:00', 'N');

INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito, Valor_Debito)
VALUES (90001, 1, 2, 1, 2, 5000.00, 0), (90002, 1, 2, 1, 2, 1800.00, 0), (90003, 1, 2, 1, 3, 15750.00, 0),
       (90004, 1, 2, 1, 8, 3200.00, 0), (90005, 1, 2, 1, 2, 900.00, 0), (90006, 1, 4, 1, 2, 0, 1800.00),
       (90007, 1, 4, 1, 2, 0, 4.00), (90008, 1, 5, 1, 2, 0, 900.00);

INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago, Juros_Valor_Pago, Multa_Valor_Pago,
                                      Abatimento_Valor)
VALUES (90001, 1, 90001, 2500.00, 0, 0, 0), (90001, 1, 90002, 2500.00, 0, 0, 0), (90002, 1, 90003, 1800.00, 0, 0, 0),
       (90003, 1, 90004, 15750.00, 0, 0, 0), (90004, 1, 90005, 3200.00, 0, 0, 0), (90005, 1, 90006, 900.00, 0, 0, 0),
       (90006, 1, 90003, 1800.00, 0, 0, 0), (90007, 1, 90002, 0, 4.00, 0, 0), (90008, 1, 90006, 900.00, 0, 0, 0);

-- The manual write-off: the demo user may cancel finalised movements (91). His open write-off
-- settles Forjaria Alfa's 00009005/01 (1.000,00) against 1.000,00 in cash, so "Finalizar" shows;
-- the liquidation of 00009002/01 was received in cash and may be cancelled.
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (91, 'Cancelar Movimento Finalizado', 'Cancelar um movimento financeiro já finalizado');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 1, 91, 'S');

INSERT INTO FI_Status_Solicitacao_Verba (ID_Status_Solicitacao_Verba, Descr_Status_Solicitacao_Verba)
VALUES (1, 'Aberta'), (2, 'Finalizada'), (3, 'Aprovada'), (4, 'Reprovada'), (5, 'Paga');

INSERT INTO FI_Status_Solicitacao_Verba_Item (ID_Status_Sol_Verba_Item, Descr_Status_Sol_Verba_Item) VALUES (1, 'Ativo'), (2, 'Cancelado');

INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo, FI_Parcela_Titulo,
                       Serie_Documento, Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo,
                       Juros_Valor, Juros_Saldo, Multa_Valor, Multa_Saldo, Abatimento_Valor, Numero_Bancario, ID_Empresa_Conta, ID_Conta,
                       Data_Inclusao, ID_Resp_Inclusao, Observacao_Titulo, Nao_Transferir_para_Banco)
VALUES (90007, 1, 1, 1, 1, '00009005', '01', '1', 9005, '2026-12-01 00:00:00', '2026-12-15 00:00:00', 1, 1000.00, 1000.00,
        0, 0, 0, 0, 0, '', 1, 2, '2026-12-01 09:00:00', 1, 'Venda de chapas', 'N');

INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, Data_Inclusao, ID_Resp_Inclusao, Observacao, ID_Status_Movimento,
                          Data_do_Movimento, Integrado_para_Contabilidade)
VALUES (90009, 1, 1, '2026-12-01 09:00:00', 1, NULL, 2, '2026-12-01 00:00:00', 'N'),
       (90010, 1, 4, '2026-12-15 11:00:00', 1, 'Recebimento em dinheiro da Forjaria Alfa', 1, '2026-12-15 00:00:00', 'N');

INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito, Valor_Debito)
VALUES (90006, 2, 23, 1, 4, 1800.00, 0), (90009, 1, 2, 1, 2, 1000.00, 0), (90010, 1, 4, 1, 2, 0, 1000.00), (90010, 2, 23, 1, 4, 1000.00, 0);

INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago, Juros_Valor_Pago, Multa_Valor_Pago,
                                      Abatimento_Valor)
VALUES (90009, 1, 90007, 1000.00, 0, 0, 0), (90010, 1, 90007, 1000.00, 0, 0, 0);

-- Titles to settle in a movement: open titles receivable (one with a fine of 2,50), a credit
-- notice, payables and a debit notice in the wallet of both companies; one of Forjaria Alfa lies
-- on Ana Souza's open write-off, so the demo user is not offered it. The finalised write-off
-- 90012 settled 00009020/01 against Forjaria Alfa's cheque 00009021/01, still open: a new
-- write-off of that cheque may reactivate the title.
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo, FI_Parcela_Titulo,
                       Serie_Documento, Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo,
                       Juros_Valor, Juros_Saldo, Multa_Valor, Multa_Saldo, Abatimento_Valor, Numero_Bancario, ID_Empresa_Conta, ID_Conta,
                       Data_Inclusao, ID_Resp_Inclusao, Observacao_Titulo, Nao_Transferir_para_Banco, ID_Movimento_Origem)
VALUES (90020, 1, 1, 1, 1, '00009010', '01', '1', 9010, '2026-11-10 00:00:00', '2026-12-10 00:00:00', 1, 100.00, 100.00,
        0, 0, 2.50, 2.50, 0, '', 1, 1, '2026-11-10 09:00:00', 1, 'Venda de sucata, com multa por atraso', 'N', NULL),
       (90021, 1, 4, 1, NULL, '00009011', '01', '1', 9011, '2026-12-05 00:00:00', '2026-12-05 00:00:00', 1, 250.00, 250.00,
        0, 0, 0, 0, 0, '', 1, 2, '2026-12-05 10:00:00', 1, 'Aviso de crédito do banco', 'N', NULL),
       (90022, 1, 5, 3, NULL, '00004420', '01', '1', 4420, '2026-12-02 00:00:00', '2026-12-22 00:00:00', 1, 4200.00, 4200.00,
        0, 0, 0, 0, 0, '', 1, 1, '2026-12-02 10:00:00', 1, 'Compra de tiras', 'N', NULL),
       (90023, 1, 8, 1, 1, '00009012', '01', '1', 9012, '2026-12-06 00:00:00', '2026-12-06 00:00:00', 1, 80.00, 80.00,
        0, 0, 0, 0, 0, '', 1, 2, '2026-12-06 10:00:00', 1, 'Aviso de débito de tarifas', 'N', NULL),
       (90024, 2, 1, 1, 1, '00009013', '01', '1', 9013, '2026-11-15 00:00:00', '2026-12-15 00:00:00', 1, 1500.00, 1500.00,
        0, 0, 0, 0, 0, '', 2, 2, '2026-11-15 10:00:00', 1, 'Venda da filial', 'N', NULL),
       (90025, 2, 5, 3, NULL, '00004421', '01', '1', 4421, '2026-11-16 00:00:00', '2026-12-16 00:00:00', 1, 700.00, 700.00,
        0, 0, 0, 0, 0, '', 2, 1, '2026-11-16 10:00:00', 1, 'Compra da filial', 'N', NULL),
       (90026, 1, 1, 1, 1, '00009014', '01', '1', 9014, '2026-11-18 00:00:00', '2026-12-18 00:00:00', 1, 450.00, 450.00,
        0, 0, 0, 0, 0, '', 1, 2, '2026-11-18 10:00:00', 1, 'Em baixa por Ana Souza', 'N', NULL),
       (90027, 1, 1, 1, 1, '00009020', '01', '1', 9020, '2026-11-01 00:00:00', '2026-11-30 00:00:00', 3, 1000.00, 0,
        0, 0, 0, 0, 0, '', 1, 2, '2026-11-01 10:00:00', 1, 'Pago com cheque', 'N', NULL),
       (90028, 1, 2, 1, 1, '00009021', '01', '1', 9021, '2026-11-30 00:00:00', '2026-12-30 00:00:00', 1, 1000.00, 1000.00,
        0, 0, 0, 0, 0, '', 1, 2, '2026-11-30 10:00:00', 1, 'Cheque recebido da Forjaria Alfa', 'N', 90012);

INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, Data_Inclusao, ID_Resp_Inclusao, Observacao, ID_Status_Movimento,
                          Data_do_Movimento, Integrado_para_Contabilidade)
VALUES (90011, 1, 4, '2026-12-16 09:00:00', 2, 'Baixa de Ana Souza', 1, '2026-12-16 00:00:00', 'N'),
       (90012, 1, 4, '2026-11-30 10:00:00', 1, 'Recebimento em cheque da Forjaria Alfa', 2, '2026-11-30 00:00:00', 'N');

INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito, Valor_Debito)
VALUES (90011, 1, 4, 1, 2, 0, 450.00), (90012, 1, 4, 1, 2, 0, 1000.00), (90012, 2, 22, 1, 2, 1000.00, 0);

INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago, Juros_Valor_Pago, Multa_Valor_Pago,
                                      Abatimento_Valor)
VALUES (90011, 1, 90026, 450.00, 0, 0, 0), (90012, 1, 90027, 1000.00, 0, 0, 0), (90012, 2, 90028, 1000.00, 0, 0, 0);

-- Titles brought into a movement: the demo user's open write-off 90013 settles Forjaria Alfa's
-- 00009030/01 (600,00) against its cheque 00009031/01, included in the movement (status 4 until
-- it is finalised), so "Cheques à Receber" lists it and "Finalizar" shows.
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo, FI_Parcela_Titulo,
                       Serie_Documento, Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo,
                       Juros_Valor, Juros_Saldo, Multa_Valor, Multa_Saldo, Abatimento_Valor, Numero_Bancario, ID_Empresa_Conta, ID_Conta,
                       Data_Inclusao, ID_Resp_Inclusao, Observacao_Titulo, Nao_Transferir_para_Banco)
VALUES (90029, 1, 1, 1, 1, '00009030', '01', '1', 9030, '2026-11-20 00:00:00', '2026-12-20 00:00:00', 1, 600.00, 600.00,
        0, 0, 0, 0, 0, '', 1, 2, '2026-11-20 10:00:00', 1, 'Venda de retalhos', 'N'),
       (90030, 1, 2, 1, 1, '00009031', '01', '', 9031, '2026-12-17 00:00:00', '2027-01-17 00:00:00', 4, 600.00, 600.00,
        0, 0, 0, 0, 0, '', 1, 2, '2026-12-17 09:10:00', 1, 'Cheque da Forjaria Alfa', 'N');

INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, Data_Inclusao, ID_Resp_Inclusao, Observacao, ID_Status_Movimento,
                          Data_do_Movimento, Integrado_para_Contabilidade)
VALUES (90013, 1, 4, '2026-12-17 09:00:00', 1, 'Recebimento em cheque da Forjaria Alfa', 1, '2026-12-17 00:00:00', 'N');

INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito, Valor_Debito)
VALUES (90013, 1, 4, 1, 2, 0, 600.00), (90013, 2, 22, 1, 2, 600.00, 0);

INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago, Juros_Valor_Pago, Multa_Valor_Pago,
                                      Abatimento_Valor)
VALUES (90013, 1, 90029, 600.00, 0, 0, 0), (90013, 2, 90030, 600.00, 0, 0, 0);

-- The movement report and consults: the finalised treasury movement 90014 wrote off
-- 00009040/01, remitted 00009041/01 to the Banco do Brasil, included the credit notice
-- 00009042/01, paid both items of funding request 90001 and paid two sundry expenses (one
-- without cost centre, which the report leaves out); 90015 moved cash only; 90016 has no lines.
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo, FI_Parcela_Titulo,
                       Serie_Documento, Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo,
                       Juros_Valor, Juros_Saldo, Multa_Valor, Multa_Saldo, Abatimento_Valor, Numero_Bancario, ID_Empresa_Conta, ID_Conta,
                       Data_Inclusao, ID_Resp_Inclusao, Observacao_Titulo, Nao_Transferir_para_Banco)
VALUES (90031, 1, 1, 1, 1, '00009040', '01', '1', 9040, '2026-11-05 00:00:00', '2026-12-05 00:00:00', 3, 300.00, 0,
        0, 0, 0, 0, 0, '', 1, 2, '2026-11-05 10:00:00', 1, 'Venda de tiras', 'N'),
       (90032, 1, 1, 1, 1, '00009041', '01', '1', 9041, '2026-11-06 00:00:00', '2027-01-06 00:00:00', 1, 500.00, 500.00,
        0, 0, 0, 0, 0, '00000190041', 1, 8, '2026-11-06 10:00:00', 1, 'Remetido ao Banco do Brasil', 'N'),
       (90033, 1, 4, 1, NULL, '00009042', '01', '1', 9042, '2026-12-08 00:00:00', '2026-12-08 00:00:00', 1, 120.00, 120.00,
        0, 0, 0, 0, 0, '', 1, 3, '2026-12-08 09:00:00', 1, 'Aviso de crédito de rendimentos', 'N');

INSERT INTO FI_Solicitacao_Verba (ID_Solicitacao_Verba, ID_Empresa, ID_Status_Solicitacao_Verba, Data_Inclusao, ID_Resp_Inclusao,
                                  Data_Assinatura, ID_Resp_Assinatura, Data_Previsao, Descr_Geral_SV, Valor_Total_Solicitado,
                                  Valor_Total_Aprovado, Valor_Total_Pago)
VALUES (90001, 1, 5, '2026-12-01 08:00:00', 1, '2026-12-02 09:00:00', 1, '2026-12-08 00:00:00', 'Viagem à Usina Norte', 900.00, 800.00, 800.00);

INSERT INTO FI_Solicitacao_Verba_Item (ID_Empresa, ID_Solicitacao_Verba, ID_Solicitacao_Verba_Item, Descr_SV_Item, ID_Conta, Valor_Solicitado,
                                       Valor_Aprovado, Valor_Pago, ID_Status_Sol_Verba_Item)
VALUES (1, 90001, 1, 'Passagens', 4, 600.00, 500.00, 500.00, 1), (1, 90001, 2, 'Hospedagem', 4, 300.00, 300.00, 300.00, 1);

INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, Data_Inclusao, ID_Resp_Inclusao, Observacao, ID_Status_Movimento,
                          Data_do_Movimento, Integrado_para_Contabilidade)
VALUES (90014, 1, 6, '2026-12-08 14:00:00', 1, 'Tesouraria do dia', 2, '2026-12-08 00:00:00', 'N'),
       (90015, 1, 6, '2026-12-09 10:00:00', 1, 'Caixa do dia', 2, '2026-12-09 00:00:00', 'S'),
       (90016, 1, 6, '2026-12-10 10:00:00', 1, 'Sem lançamentos', 2, '2026-12-10 00:00:00', 'N');

INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito, Valor_Debito)
VALUES (90014, 1, 4, 1, 2, 300.00, 0), (90014, 2, 7, 1, 8, 0, 500.00), (90014, 3, 13, 1, 3, 0, 120.00), (90014, 4, 17, 1, 4, 800.00, 0),
       (90014, 5, 24, 1, 4, 0, 480.00), (90015, 1, 23, 1, 4, 250.00, 0), (90015, 2, 23, 1, 1, 0, 250.00);

INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago, Juros_Valor_Pago, Multa_Valor_Pago,
                                      Abatimento_Valor)
VALUES (90014, 1, 90031, 300.00, 0, 0, 0), (90014, 2, 90032, 500.00, 0, 0, 0), (90014, 3, 90033, 120.00, 0, 0, 0);

INSERT INTO FI_Movimento_Item_SV (ID_Movimento, ID_Movimento_Item, ID_Solicitacao_Verba, SV_Valor_Pago) VALUES (90014, 4, 90001, 800.00);

INSERT INTO FI_Movimento_Item_SV_Item (ID_Movimento, ID_Movimento_Item, ID_Solicitacao_Verba, ID_Solicitacao_Verba_Item, SV_Item_Valor_Pago)
VALUES (90014, 4, 90001, 1, 500.00), (90014, 4, 90001, 2, 300.00);

INSERT INTO FI_Movimento_Item_Detalhe (ID_Movimento, ID_Movimento_Item, ID_Detalhe, Historico, Valor_do_Credito, Valor_do_Debito, ID_Centro_Custo)
VALUES (90014, 5, 1, 'Manutenção da ponte rolante', 0, 300.00, 102), (90014, 5, 2, 'Tarifas diversas', 0, 180.00, NULL);


-- The account statement: the demo user posts expenses and charges (120) and exports the
-- statement (123). The Banco do Brasil current account (50) moved over November and December:
-- a movement without remark (its history is the line type's) and one whose remark holds ";".
-- Company 1 also holds the Banco do Brasil discounted collection (54, group 4, contra account
-- 50), on which the demo user's open treasury movement 90024 credits 300,00: a "Crédito em Conta
-- Corrente" there goes only to 50. The expenses go to 55 (group 8). FI_Conta_Saldo is computed by
-- the demo loader.
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (120, 'Despesas e Taxas', 'Lançar despesas e taxas a partir do extrato de uma conta'),
       (123, 'Exportar Extrato', 'Exportar o extrato de uma conta em arquivo CSV');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 1, 120, 'S'), (1, 1, 123, 'S');

INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo, Numero_Registro_Banco, Agencia, Agencia_Dig,
                      Conta_Corrente, Conta_Corrente_Dig, Permite_Saldo_Negativo, Saldo_Atual, ID_Floating, ID_Conta_Credito,
                      ID_Conta_Contabil, Bordero_Mensagem_01, Bordero_Mensagem_02, Codigo_da_Empresa_no_Banco)
VALUES (1, 54, 'Banco do Brasil - Cobrança Descontada', 4, 1, 3401, '5', '112234', '2', 'N', 0, 1, 50, '11201', NULL, NULL,
        '0034011122342'),
       (1, 55, 'Tarifas e Despesas Bancárias', 8, NULL, NULL, NULL, NULL, NULL, 'N', 0, NULL, NULL, '42103', NULL, NULL, NULL);

INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, Data_Inclusao, ID_Resp_Inclusao, Observacao, ID_Status_Movimento,
                          Data_do_Movimento, Integrado_para_Contabilidade)
VALUES (90020, 1, 6, '2026-11-10 09:00:00', 1, 'Transferência do caixa', 2, '2026-11-10 00:00:00', 'N'),
       (90021, 1, 6, '2026-11-25 10:00:00', 1, '', 2, '2026-11-25 00:00:00', 'N'),
       (90022, 1, 6, '2026-12-05 11:00:00', 1, 'Tarifa; pacote de serviços', 2, '2026-12-05 00:00:00', 'N'),
       (90023, 1, 6, '2026-12-12 15:00:00', 1, 'Depósito de cliente', 2, '2026-12-12 00:00:00', 'N'),
       (90024, 1, 6, '2026-12-18 08:30:00', 1, 'Tesouraria em aberto', 1, '2026-12-18 00:00:00', 'N');

INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito, Valor_Debito)
VALUES (90020, 1, 26, 1, 50, 5000.00, 0), (90020, 2, 24, 1, 4, 0, 5000.00),
       (90021, 1, 25, 1, 50, 0, 350.00), (90021, 2, 27, 1, 55, 350.00, 0),
       (90022, 1, 25, 1, 50, 0, 45.50), (90022, 2, 27, 1, 55, 45.50, 0),
       (90023, 1, 26, 1, 50, 1200.00, 0), (90023, 2, 23, 1, 4, 0, 1200.00),
       (90024, 1, 26, 1, 54, 300.00, 0);

INSERT INTO FI_Movimento_Item_Detalhe (ID_Movimento, ID_Movimento_Item, ID_Detalhe, Historico, Valor_do_Credito, Valor_do_Debito, ID_Centro_Custo)
VALUES (90021, 2, 1, 'Material de escritório', 350.00, 0, 102), (90022, 2, 1, 'Tarifa; pacote de serviços', 45.50, 0, 102);

-- The funding requests' workflow: the demo user searches every request of the company (25) and
-- approves and reproves them (154). Company 1: 90002 open, written by the demo user (his
-- superior Ana Souza signs it); 90003 finalised by Bruno Lima, for the demo user to sign; 90004
-- approved and partly paid by the finalised treasury movement 90025; 90005 reproved. Fábio
-- Diretor has no superior: his requests are his own to sign.
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (25, 'Pesquisar Solicitações de Verba', 'Pesquisar todas as solicitações de verba da empresa'),
       (154, 'Aprovar Solicitações de Verba', 'Aprovar e reprovar solicitações de verba');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 1, 25, 'S'), (1, 1, 154, 'S');

INSERT INTO FI_Solicitacao_Verba (ID_Solicitacao_Verba, ID_Empresa, ID_Status_Solicitacao_Verba, Data_Inclusao, ID_Resp_Inclusao,
                                  Data_Assinatura, ID_Resp_Assinatura, Data_Previsao, Descr_Geral_SV, Observacao_SV, Valor_Total_Solicitado,
                                  Valor_Total_Aprovado, Valor_Total_Pago)
VALUES (90002, 1, 1, '2026-12-14 09:00:00', 1, NULL, 2, '2026-12-28 00:00:00', 'Material para treinamento', 'Turma de janeiro', 300.00, 0, 0),
       (90003, 1, 2, '2026-12-15 10:00:00', 3, NULL, 1, '2026-12-29 00:00:00', 'Visita a cliente', NULL, 350.00, 0, 0),
       (90004, 1, 3, '2026-12-10 08:00:00', 3, '2026-12-11 09:00:00', 1, '2026-12-16 00:00:00', 'Auditoria na Filial Sul', NULL, 500.00, 500.00,
        250.00),
       (90005, 1, 4, '2026-12-09 08:00:00', 1, NULL, 2, '2026-12-20 00:00:00', 'Feira comercial', NULL, 2000.00, 0, 0);

INSERT INTO FI_Solicitacao_Verba_Item (ID_Empresa, ID_Solicitacao_Verba, ID_Solicitacao_Verba_Item, Descr_SV_Item, ID_Conta, ID_Centro_Custo,
                                       Valor_Solicitado, Valor_Aprovado, Valor_Pago, ID_Status_Sol_Verba_Item)
VALUES (1, 90002, 1, 'Apostilas', 55, 102, 300.00, 0, 0, 1),
       (1, 90003, 1, 'Combustível', 55, 102, 200.00, 0, 0, 1), (1, 90003, 2, 'Alimentação', 55, 102, 150.00, 0, 0, 1),
       (1, 90004, 1, 'Hospedagem', 55, 102, 400.00, 400.00, 250.00, 1), (1, 90004, 2, 'Transporte', 55, 102, 100.00, 100.00, 0, 1),
       (1, 90005, 1, 'Estande', 55, 102, 2000.00, 0, 0, 1);

INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, Data_Inclusao, ID_Resp_Inclusao, Observacao, ID_Status_Movimento,
                          Data_do_Movimento, Integrado_para_Contabilidade)
VALUES (90025, 1, 6, '2026-12-15 16:00:00', 1, 'Adiantamento da auditoria', 2, '2026-12-15 00:00:00', 'N');

INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito, Valor_Debito)
VALUES (90025, 1, 17, 1, 4, 250.00, 0), (90025, 2, 24, 1, 1, 0, 250.00);

INSERT INTO FI_Movimento_Item_SV (ID_Movimento, ID_Movimento_Item, ID_Solicitacao_Verba, SV_Valor_Pago) VALUES (90025, 1, 90004, 250.00);

INSERT INTO FI_Movimento_Item_SV_Item (ID_Movimento, ID_Movimento_Item, ID_Solicitacao_Verba, ID_Solicitacao_Verba_Item, SV_Item_Valor_Pago)
VALUES (90025, 1, 90004, 1, 250.00);

-- Funding request items: the demo user cancels items of approved requests (89) and changes the
-- cost centre of a paid request's items (117). Accounts 14 and 15 take travel and office
-- expenses. 90006, approved for Bruno Lima and unpaid, waits to be paid into the demo user's open
-- write-off movement 90620: a deposit to the Bradesco, an item cancelled, one active. 90007 is
-- paid in full. Behaviour 117, which the demo user holds, comes with the purchasing demo.
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (89, 'Cancelar Itens de Solicitações de Verba', 'Cancelar itens de solicitações de verba aprovadas');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 1, 89, 'S');

INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo, Permite_Saldo_Negativo, Saldo_Atual)
VALUES (1, 14, 'Despesas com Viagens', 9, 'S', 0), (1, 15, 'Despesas Administrativas', 9, 'S', 0);

INSERT INTO FI_Solicitacao_Verba (ID_Solicitacao_Verba, ID_Empresa, ID_Status_Solicitacao_Verba, Data_Inclusao, ID_Resp_Inclusao,
                                  Data_Assinatura, ID_Resp_Assinatura, Data_Previsao, Descr_Geral_SV, Observacao_SV, Valor_Total_Solicitado,
                                  Valor_Total_Aprovado, Valor_Total_Pago)
VALUES (90006, 1, 3, '2026-12-16 08:30:00', 3, '2026-12-16 14:00:00', 1, '2026-12-30 00:00:00', 'Visita técnica a Campinas', NULL, 700.00,
        700.00, 0),
       (90007, 1, 5, '2026-12-01 08:30:00', 3, '2026-12-01 11:00:00', 1, '2026-12-05 00:00:00', 'Material de escritório', NULL, 120.00,
        120.00, 120.00);

INSERT INTO FI_Solicitacao_Verba_Item (ID_Empresa, ID_Solicitacao_Verba, ID_Solicitacao_Verba_Item, Descr_SV_Item, ID_Conta, ID_Centro_Custo,
                                       Valor_Solicitado, Valor_Aprovado, Valor_Pago, Deposito_NRegistro_Banco, Deposito_Agencia,
                                       Deposito_Agencia_Nome, Deposito_Numero_Conta, Deposito_Dig_Conta, Deposito_Nome_Correntista,
                                       ID_Status_Sol_Verba_Item, ID_Resp_Cancelamento, Data_do_Cancelamento, Motivo_do_Cancelamento)
VALUES (1, 90006, 1, 'Hospedagem', 14, 102, 450.00, 450.00, 0, 237, 1234, 'Campinas Centro', '556677', '8', 'Bruno Lima', 1, NULL, NULL, NULL),
       (1, 90006, 2, 'Locação de veículo', 14, 102, 180.00, 180.00, 0, NULL, NULL, NULL, NULL, NULL, NULL, 2, 1, '2026-12-17 09:00:00',
        'Carro da empresa disponível'),
       (1, 90006, 3, 'Alimentação', 55, 102, 250.00, 250.00, 0, NULL, NULL, NULL, NULL, NULL, NULL, 1, NULL, NULL, NULL),
       (1, 90007, 1, 'Papel e toner', 15, 101, 120.00, 120.00, 120.00, NULL, NULL, NULL, NULL, NULL, NULL, 1, NULL, NULL, NULL);

INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, Data_Inclusao, ID_Resp_Inclusao, Observacao, ID_Status_Movimento,
                          Data_do_Movimento, Integrado_para_Contabilidade)
VALUES (90620, 1, 4, '2026-12-18 10:00:00', 1, 'Pagamentos de verbas', 1, '2026-12-18 00:00:00', 'N');
