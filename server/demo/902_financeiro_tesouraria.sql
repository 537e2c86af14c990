-- The treasury and the finance parameters. Behaviour 113 keeps Ana Souza (2) to debit notices
-- and debits in account in the treasury; the demo user changes the minimum days of remittance
-- batches (122). The parameters themselves (company 2 asking the fingerprint, the notices of
-- both companies going to Bruno Lima) and the demo user's credential: Tesouraria_Demo.cpp.
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (113, 'Tesouraria: Avisos de Débito', 'Tesouraria: somente inclusão de aviso de débito e débito em conta'),
       (122, 'Dias Mínimos para Borderô', 'Alterar os dias mínimos para borderô');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 2, 113, 'S'), (1, 1, 122, 'S');

-- The demo user's treasury movements: 90701 is open and pays Usina Norte's 00097010/01
-- (1.500,00) with 1.000,00 in cash and a 500,00 debit in account, so "&Finalizar" shows; 90702
-- is finalised (a sundry expense paid in cash); 90703 was cancelled by its reversal 90704.
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo, FI_Parcela_Titulo,
                       Serie_Documento, Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo,
                       Juros_Valor, Juros_Saldo, Multa_Valor, Multa_Saldo, Abatimento_Valor, Numero_Bancario, ID_Empresa_Conta, ID_Conta,
                       Data_Inclusao, ID_Resp_Inclusao, Observacao_Titulo, Nao_Transferir_para_Banco)
VALUES (90780, 1, 5, 3, NULL, '00097010', '01', '1', 97010, '2026-12-01 00:00:00', '2026-12-21 00:00:00', 1, 1500.00, 1500.00,
        0, 0, 0, 0, 0, '', 1, 3, '2026-12-01 10:00:00', 1, 'Compra de bobinas', 'N');

INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, Data_Inclusao, ID_Resp_Inclusao, Observacao, ID_Status_Movimento,
                          Data_do_Movimento, Integrado_para_Contabilidade, ID_Resp_Cancelamento, Data_Cancelamento, Motivo_Cancelamento,
                          ID_Movimento_Cancelamento)
VALUES (90701, 1, 6, '2026-12-18 09:00:00', 1, 'Pagamento da Usina Norte', 1, '2026-12-18 00:00:00', 'N', NULL, NULL, NULL, NULL),
       (90702, 1, 6, '2026-12-14 09:00:00', 1, 'Despesas de cartório', 2, '2026-12-14 00:00:00', 'N', NULL, NULL, NULL, NULL),
       (90703, 1, 6, '2026-12-12 09:00:00', 1, 'Despesa lançada em dobro', 2, '2026-12-12 00:00:00', 'N', 1, '2026-12-12 15:00:00',
        'Lançamento em duplicidade', 90704),
       (90704, 1, 6, '2026-12-12 15:00:00', 1, 'Cancelamento do Movimento 90703', 2, '2026-12-12 00:00:00', 'N', NULL, NULL, NULL, NULL);

INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito, Valor_Debito)
VALUES (90701, 1, 28, 1, 3, 0, 1500.00), (90701, 2, 24, 1, 4, 1000.00, 0), (90701, 3, 25, 1, 6, 500.00, 0),
       (90702, 1, 27, 1, 6, 0, 120.00), (90702, 2, 24, 1, 4, 120.00, 0),
       (90703, 1, 27, 1, 6, 0, 80.00), (90703, 2, 24, 1, 4, 80.00, 0),
       (90704, 1, 27, 1, 6, 80.00, 0), (90704, 2, 24, 1, 4, 0, 80.00);

INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago, Juros_Valor_Pago, Multa_Valor_Pago,
                                      Abatimento_Valor)
VALUES (90701, 1, 90780, 1500.00, 0, 0, 0);
