-- Payments after the due date and a funding request paid twice in September 2026. Ferragens Delta
-- has two registrations of one CNPJ (companies 1 and 2): its payable 00007701/01 (1.000,00, due
-- 01/09) was paid on 16/09 with 20,00 of interest and 10,00 of fine (6,00% a month), 00007702/01
-- of the second registration (600,00, due 05/09) on 16/09 with 6,00 of interest, and 00007703/01
-- on its due date. Request 90901's gloves were paid by a movement cancelled later; its helmets
-- by a movement that stands.
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, EMail, DDD_Comercial,
                         Telefone_Comercial, Endereco, Numero, Bairro, CEP, ID_Pais, Codigo_Estado, ID_Municipio, Cliente_de_Programacao,
                         ID_Segmento_Mercado, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento, Limite_de_Credito_Seguradora_Negado,
                         EMail_NFE, Titulos_Permanecem_em_Carteira)
VALUES (9596, 1, 'Ferragens Delta', 'Ferragens Delta Ltda', '33444555000181', 'J', 'vendas@delta.example', '11', '43330000',
        'Rua dos Parafusos', 90, 'Centro', '09710000', 55, 35, 3548708, 'N', 1, 'N', 'N', 'N', 'nfe@delta.example', 'N'),
       (9597, 2, 'Ferragens Delta', 'Ferragens Delta Ltda (Sul)', '33444555000181', 'J', 'sul@delta.example', '41', '33330000',
        'Rua dos Parafusos', 90, 'Centro', '09710000', 55, 35, 3548708, 'N', 1, 'N', 'N', 'N', 'nfe@delta.example', 'N');

INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo, FI_Parcela_Titulo,
                       Serie_Documento, Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo,
                       Juros_Valor, Juros_Saldo, Multa_Valor, Multa_Saldo, Abatimento_Valor, Numero_Bancario, ID_Empresa_Conta, ID_Conta,
                       Data_Inclusao, ID_Resp_Inclusao, Observacao_Titulo, Nao_Transferir_para_Banco)
VALUES (90901, 1, 5, 9596, NULL, '00007701', '01', '1', 7701, '2026-08-10 00:00:00', '2026-09-01 00:00:00', 3, 1000.00, 0,
        20.00, 0, 10.00, 0, 0, '', 1, 3, '2026-08-10 09:00:00', 1, 'Paga com atraso', 'N'),
       (90902, 1, 5, 9597, NULL, '00007702', '01', '1', 7702, '2026-08-12 00:00:00', '2026-09-05 00:00:00', 3, 600.00, 0,
        6.00, 0, 0, 0, 0, '', 1, 3, '2026-08-12 09:00:00', 1, 'Paga com atraso', 'N'),
       (90903, 1, 5, 9596, NULL, '00007703', '01', '1', 7703, '2026-08-15 00:00:00', '2026-09-10 00:00:00', 3, 400.00, 0,
        0, 0, 0, 0, 0, '', 1, 3, '2026-08-15 09:00:00', 1, 'Paga no vencimento', 'N');

INSERT INTO FI_Solicitacao_Verba (ID_Solicitacao_Verba, ID_Empresa, ID_Status_Solicitacao_Verba, Data_Inclusao, ID_Resp_Inclusao,
                                  Data_Assinatura, ID_Resp_Assinatura, Data_Previsao, Descr_Geral_SV, Valor_Total_Solicitado,
                                  Valor_Total_Aprovado, Valor_Total_Pago)
VALUES (90901, 1, 5, '2026-09-14 08:00:00', 1, '2026-09-15 09:00:00', 1, '2026-09-20 00:00:00', 'Compra de EPIs', 350.00, 350.00, 350.00);

INSERT INTO FI_Solicitacao_Verba_Item (ID_Empresa, ID_Solicitacao_Verba, ID_Solicitacao_Verba_Item, Descr_SV_Item, ID_Conta, Valor_Solicitado,
                                       Valor_Aprovado, Valor_Pago, ID_Status_Sol_Verba_Item)
VALUES (1, 90901, 1, 'Luvas', 4, 150.00, 150.00, 150.00, 1), (1, 90901, 2, 'Capacetes', 4, 200.00, 200.00, 200.00, 1);

INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, Data_Inclusao, ID_Resp_Inclusao, Observacao, ID_Status_Movimento,
                          Data_do_Movimento, Integrado_para_Contabilidade, ID_Movimento_Cancelamento)
VALUES (90901, 1, 4, '2026-09-16 10:00:00', 1, 'Pagamento Ferragens Delta', 2, '2026-09-16 00:00:00', 'N', NULL),
       (90902, 1, 4, '2026-09-10 10:00:00', 1, 'Pagamento no vencimento', 2, '2026-09-10 00:00:00', 'N', NULL),
       (90903, 1, 6, '2026-09-20 10:00:00', 1, 'Luvas', 2, '2026-09-20 00:00:00', 'N', 90904),
       (90904, 1, 5, '2026-09-21 10:00:00', 1, 'Cancelamento das luvas', 2, '2026-09-21 00:00:00', 'N', NULL),
       (90905, 1, 6, '2026-09-22 10:00:00', 1, 'Capacetes', 2, '2026-09-22 00:00:00', 'N', NULL);

INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito, Valor_Debito)
VALUES (90901, 1, 4, 1, 3, 0, 1636.00), (90902, 1, 4, 1, 3, 0, 400.00), (90903, 1, 17, 1, 4, 0, 150.00), (90905, 1, 17, 1, 4, 0, 200.00);

INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago, Juros_Valor_Pago, Multa_Valor_Pago,
                                      Abatimento_Valor)
VALUES (90901, 1, 90901, 1000.00, 20.00, 10.00, 0), (90901, 1, 90902, 600.00, 6.00, 0, 0), (90902, 1, 90903, 400.00, 0, 0, 0);

INSERT INTO FI_Movimento_Item_SV (ID_Movimento, ID_Movimento_Item, ID_Solicitacao_Verba, SV_Valor_Pago)
VALUES (90903, 1, 90901, 150.00), (90905, 1, 90901, 200.00);

INSERT INTO FI_Movimento_Item_SV_Item (ID_Movimento, ID_Movimento_Item, ID_Solicitacao_Verba, ID_Solicitacao_Verba_Item, SV_Item_Valor_Pago)
VALUES (90903, 1, 90901, 1, 150.00), (90905, 1, 90901, 2, 200.00);
