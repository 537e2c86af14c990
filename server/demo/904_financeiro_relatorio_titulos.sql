-- The titles report: titles of an invoice with its representative (Metalúrgica Alfa's 15003,
-- representative 1), of an exchange with Usina Norte, one sent to the notary and protested,
-- titles of both companies falling due in January, a title liquidated by the electronic
-- write-off 90706 (type 7; types 4 and 6 are in 900_financeiro.sql) and a paid funding request.
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo, FI_Parcela_Titulo,
                       Serie_Documento, Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo,
                       Juros_Valor, Juros_Saldo, Multa_Valor, Multa_Saldo, Abatimento_Valor, Numero_Bancario, ID_Empresa_Conta, ID_Conta,
                       Data_Inclusao, ID_Resp_Inclusao, Observacao_Titulo, Nao_Transferir_para_Banco, ID_Troca, Data_Envio_Cartorio,
                       Data_Protesto)
VALUES (90721, 1, 1, 3002, 3002, '00015003', '01', '1', 15003, '2026-12-10 00:00:00', '2027-01-10 00:00:00', 1, 1732.50, 1732.50,
        0, 0, 0, 0, 0, '', 1, 2, '2026-12-10 14:00:00', 1, 'Nota fiscal 15003', 'N', NULL, NULL, NULL),
       (90722, 1, 1, 3, 3, '00097220', '01', '1', 97220, '2026-12-04 00:00:00', '2026-12-24 00:00:00', 1, 2100.00, 2100.00,
        0, 0, 0, 0, 0, '', 1, 2, '2026-12-04 10:00:00', 1, 'Diferença da troca de bobinas', 'N', 1, NULL, NULL),
       (90723, 1, 1, 1, 1, '00097230', '01', '1', 97230, '2026-10-05 00:00:00', '2026-11-05 00:00:00', 1, 820.00, 820.00,
        24.60, 24.60, 16.40, 16.40, 0, '', 1, 2, '2026-10-05 10:00:00', 1, 'Enviado a cartório e protestado', 'N', NULL,
        '2026-11-20 00:00:00', '2026-11-25 00:00:00'),
       (90724, 2, 5, 9, NULL, '00097240', '01', '1', 97240, '2026-12-12 00:00:00', '2027-01-12 00:00:00', 1, 450.00, 450.00,
        0, 0, 0, 0, 0, '', 2, 3, '2026-12-12 10:00:00', 1, 'Frete de dezembro da filial', 'N', NULL, NULL, NULL),
       (90725, 2, 1, 10, 10, '00097250', '01', '1', 97250, '2026-12-14 00:00:00', '2027-01-14 00:00:00', 1, 980.00, 980.00,
        0, 0, 0, 0, 0, '', 2, 2, '2026-12-14 10:00:00', 1, 'Venda da filial a prazo', 'N', NULL, NULL, NULL),
       (90726, 1, 1, 1, 1, '00097260', '01', '1', 97260, '2026-11-02 00:00:00', '2026-12-02 00:00:00', 3, 610.00, 0,
        0, 0, 0, 0, 0, '', 1, 2, '2026-11-02 10:00:00', 1, 'Liquidado pelo retorno bancário', 'N', NULL, NULL, NULL);

INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, Data_Inclusao, ID_Resp_Inclusao, Observacao, ID_Status_Movimento,
                          Data_do_Movimento, Integrado_para_Contabilidade)
VALUES (90706, 1, 7, '2026-12-03 08:00:00', 1, 'Retorno bancário de 02/12', 2, '2026-12-02 00:00:00', 'N');

INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito, Valor_Debito)
VALUES (90706, 1, 8, 1, 2, 0, 610.00), (90706, 2, 8, 1, 8, 610.00, 0);

INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago, Juros_Valor_Pago, Multa_Valor_Pago,
                                      Abatimento_Valor)
VALUES (90706, 1, 90726, 610.00, 0, 0, 0);

INSERT INTO FI_Solicitacao_Verba (ID_Solicitacao_Verba, ID_Empresa, ID_Status_Solicitacao_Verba, Data_Inclusao, ID_Resp_Inclusao,
                                  Data_Assinatura, ID_Resp_Assinatura, Data_Previsao, Descr_Geral_SV, Observacao_SV, Valor_Total_Solicitado,
                                  Valor_Total_Aprovado, Valor_Total_Pago)
VALUES (90706, 1, 5, '2026-12-01 08:00:00', 3, '2026-12-02 09:00:00', 1, '2026-12-08 00:00:00', 'Curso de segurança', NULL, 180.00, 180.00,
        180.00);

INSERT INTO FI_Solicitacao_Verba_Item (ID_Empresa, ID_Solicitacao_Verba, ID_Solicitacao_Verba_Item, Descr_SV_Item, ID_Conta, ID_Centro_Custo,
                                       Valor_Solicitado, Valor_Aprovado, Valor_Pago, ID_Status_Sol_Verba_Item)
VALUES (1, 90706, 1, 'Inscrição', 55, 102, 180.00, 180.00, 180.00, 1);
