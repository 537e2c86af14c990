-- The demo user's remittance batches on Itaú's collection account 51, beside the file batches:
-- 92311 awaits sending with Forjaria Alfa's 00092311/01 and 00092312/01, still on the wallet
-- account 1; 92312 was remitted by the transfer 92311 (00092313/01 now at the bank); 92313 was
-- remitted by 92312 and cancelled by its reverse 92313, its title back on the wallet; 92315 awaits
-- its first titles, so its header may still be changed. The demo user may cancel remitted
-- batches (90).
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (90, 'Cancelar Borderô', 'Cancelar um borderô já remetido');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 1, 90, 'S');

INSERT INTO FI_Status_Bordero (ID_Status_Bordero, Descr_Status_Bordero) VALUES (3, 'Cancelado');

INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo, FI_Parcela_Titulo,
                       Serie_Documento, Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo,
                       Juros_Valor, Juros_Saldo, Multa_Valor, Multa_Saldo, Abatimento_Valor, Numero_Bancario, ID_Empresa_Conta, ID_Conta,
                       Data_Inclusao, ID_Resp_Inclusao, Observacao_Titulo, Nao_Transferir_para_Banco)
VALUES (92311, 1, 1, 1, 1, '00092311', '01', '1', 92311, '2026-12-15 00:00:00', '2027-02-15 00:00:00', 1, 1200.00, 1200.00,
        0, 0, 0, 0, 0, '', 1, 1, '2026-12-15 09:00:00', 1, 'Borderô aguardando remessa', 'N'),
       (92312, 1, 1, 1, 1, '00092312', '01', '1', 92312, '2026-12-15 00:00:00', '2027-03-15 00:00:00', 1, 850.00, 850.00,
        0, 0, 0, 0, 0, '', 1, 1, '2026-12-15 09:05:00', 1, 'Borderô aguardando remessa', 'N'),
       (92313, 1, 1, 1, 1, '00092313', '01', '1', 92313, '2026-12-10 00:00:00', '2027-01-29 00:00:00', 1, 640.00, 640.00,
        0, 0, 0, 0, 0, '', 1, 51, '2026-12-10 09:00:00', 1, 'Remetido ao Itaú', 'N'),
       (92314, 1, 1, 1, 1, '00092314', '01', '1', 92314, '2026-12-10 00:00:00', '2027-01-22 00:00:00', 1, 410.00, 410.00,
        0, 0, 0, 0, 0, '', 1, 1, '2026-12-10 09:05:00', 1, 'Remessa cancelada', 'N');

INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, Data_Inclusao, ID_Resp_Inclusao, Observacao, ID_Status_Movimento,
                          Data_do_Movimento, Integrado_para_Contabilidade, ID_Resp_Cancelamento, Data_Cancelamento, Motivo_Cancelamento,
                          ID_Movimento_Cancelamento)
VALUES (92311, 1, 3, '2026-12-11 10:00:00', 1, 'Remessa do Borderô 92312', 2, '2026-12-11 00:00:00', 'N', NULL, NULL, NULL, NULL),
       (92312, 1, 3, '2026-12-11 10:30:00', 1, 'Remessa do Borderô 92313', 2, '2026-12-11 00:00:00', 'N', 1, '2026-12-12 16:00:00',
        'Títulos devolvidos para renegociação', 92313),
       (92313, 1, 3, '2026-12-12 16:00:00', 1, 'Cancelamento do Borderô 92313', 2, '2026-12-12 00:00:00', 'N', NULL, NULL, NULL, NULL);

INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito, Valor_Debito)
VALUES (92311, 1, 7, 1, 51, 640.00, 0), (92311, 2, 7, 1, 1, 0, 640.00),
       (92312, 1, 7, 1, 51, 410.00, 0), (92312, 2, 7, 1, 1, 0, 410.00),
       (92313, 1, 7, 1, 51, 0, 410.00), (92313, 2, 7, 1, 1, 410.00, 0);

INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago)
VALUES (92311, 2, 92313, 640.00), (92312, 2, 92314, 410.00), (92313, 2, 92314, 410.00);

INSERT INTO FI_Bordero (ID_Bordero, ID_Empresa, ID_Conta, ID_Status_Bordero, Data_Inclusao, ID_Resp_Inclusao, ID_Especie_Titulo,
                        ID_Especie_Banco_Layout, Bordero_Mensagem_01, Data_Envio, ID_Resp_Envio, ID_Movimento_Gerado, Data_Cancelamento,
                        ID_Resp_Cancelamento, Motivo_Cancelamento, ID_Movimento_Cancelamento)
VALUES (92311, 1, 51, 1, '2026-12-18 10:00:00', 1, 1, 1, 'COBRAR JUROS DE MORA APÓS O VENCIMENTO', NULL, NULL, NULL, NULL, NULL, NULL, NULL),
       (92312, 1, 51, 2, '2026-12-11 09:30:00', 1, 1, 1, 'COBRAR JUROS DE MORA APÓS O VENCIMENTO', '2026-12-11 10:00:00', 1, 92311,
        NULL, NULL, NULL, NULL),
       (92313, 1, 51, 3, '2026-12-11 09:45:00', 1, 1, 1, NULL, '2026-12-11 10:30:00', 1, 92312, '2026-12-12 16:00:00', 1,
        'Títulos devolvidos para renegociação', 92313),
       (92315, 1, 51, 1, '2026-12-19 09:00:00', 1, 1, 1, 'COBRAR JUROS DE MORA APÓS O VENCIMENTO', NULL, NULL, NULL, NULL, NULL, NULL, NULL);

INSERT INTO FI_Bordero_Item (ID_Bordero, ID_Bordero_Item, ID_Empresa, ID_Titulo, ID_Instrucao_Bancaria, ID_Empresa_Conta_Anterior, ID_Conta_Anterior)
VALUES (92311, 1, 1, 92311, 1, NULL, NULL), (92311, 2, 1, 92312, 1, NULL, NULL), (92312, 1, 1, 92313, 1, 1, 1),
       (92313, 1, 1, 92314, 1, 1, 1);
