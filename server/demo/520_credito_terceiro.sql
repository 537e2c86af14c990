-- Credit information and the assignment lists of a third party: a destination that is no
-- longer offered (still assigned to Metalúrgica Gama), the origins of Aços Delta, the
-- bordereau bank of Gama's CNPJ root, two earlier states of Gama's blocks and its last
-- sales order.
INSERT INTO PG_Destino_Venda (ID_Empresa, ID_Destino_Venda, Descricao_Destino_Venda, Descricao_Calculo, Disponivel, ID_Tipo_Tributacao_IPI, ID_IPI_CST_Grupo, Codigo_Enquadramento_Legal_IPI, Interest_ID_Tipo_Trib_IPI, Interest_ID_IPI_CST_Grupo, Interest_CEnquadr_Legal_IPI, ID_Tipo_Tributacao_ICMS, Codigo_ICMS_CST, Interest_ID_Tipo_Trib_ICMS, Interest_Codigo_ICMS_CST, ID_PIS_COFINS_CST_Grupo, Interest_ID_PIS_COFINS_CST_Grupo)
VALUES (1, 4, 'Consumo Próprio (descontinuado)', 'Destino antigo, não oferecido a novos clientes', 'N', 1, 2, 999, 1, 2, 999, 1, '00', 1, '00', 1, 1),
       (1, 5, 'Zona Franca de Manaus', 'Cliente com inscrição no SUFRAMA: sem ICMS, desconto de 7 %', 'S', 2, 2, 301, 2, 2, 301, 2, '40', 2, '40', 2, 2);

INSERT INTO PG_Origem_Compra (ID_Origem_Compra, Descricao_Origem_Compra, Descricao_Calculo, Interest_Aliqu_ICMS_Fixo,
                              Interest_Reducao_ICMS_Fixo, ID_Tipo_Tributacao_IPI, ID_IPI_CST_Grupo, Interest_ID_Tipo_Trib_IPI, Interest_ID_IPI_CST_Grupo, ID_Tipo_Tributacao_ICMS, Codigo_ICMS_CST, Interest_ID_Tipo_Trib_ICMS, Interest_Codigo_ICMS_CST, ID_PIS_COFINS_CST_Grupo, Interest_ID_PIS_COFINS_CST_Grupo)
VALUES (2, 'Estrangeira - importação direta', 'ICMS interestadual de 4 % (importação direta)', 4.00, 0, 1, 1, 1, 1, 1, '00', 1, '00', 1, 1);

INSERT INTO PG_Destino_Venda_Terceiro (ID_Empresa, ID_Terceiro, ID_Destino_Venda, Observacao_ou_Justificativa, Data_Expiracao,
                                       Data_Incl_Alteracao, ID_Resp_Incl_Alteracao, Destino_Padrao_do_Terceiro)
VALUES (1, 11, 2, 'Filial em Minas Gerais', '2026-12-31 00:00:00', '2024-04-02 09:15:00', 1, 'N'),
       (1, 11, 4, 'Contrato antigo de consumo', NULL, '2023-06-10 11:00:00', 1, 'N');

INSERT INTO PG_Origem_Compra_Terceiro (ID_Terceiro, ID_Origem_Compra, Observacao_ou_Justificativa, Data_Expiracao,
                                       Data_Incl_Alteracao, ID_Resp_Incl_Alteracao, Origem_Padrao_do_Terceiro)
VALUES (12, 1, NULL, NULL, '2024-03-02 14:10:00', 1, 'S'),
       (12, 3, 'Bobinas importadas revendidas', NULL, '2024-05-20 08:30:00', 1, 'N');

INSERT INTO PG_Terceiro_Banco_Bordero (Raiz_do_CNPJ, Numero_Registro_Banco) VALUES ('55667788', 341);

INSERT INTO SnapShot_PG_Terceiro (ID_SnapShot_PG_Terceiro, Incl_SS_PG_Terceiro, ID_Terceiro, ID_Empresa, Nome_Fantasia,
                                  Razao_Social, Tipo_de_Pessoa, CNPJ_CPF, Bloqueado_Venda, Data_Bloqueio_Venda,
                                  Motivo_Bloqueio_Venda, ID_Resp_Bloqueio_Venda, Bloqueado_Producao, Data_Bloqueio_Producao,
                                  Motivo_Bloqueio_Producao, ID_Resp_Bloqueio_Producao)
VALUES (900101, '2024-01-15 09:05:00', 11, 1, 'Metalúrgica Gama', 'Metalúrgica Gama Indústria e Comércio Ltda', 'J',
        '55667788000186', 'S', '2024-01-15 09:00:00', 'Títulos vencidos há mais de 30 dias', 1, 'S', '2024-01-15 09:00:00',
        'Títulos vencidos há mais de 30 dias', 1),
       (900102, '2024-02-10 16:02:00', 11, 1, 'Metalúrgica Gama', 'Metalúrgica Gama Indústria e Comércio Ltda', 'J',
        '55667788000186', 'N', '2024-02-10 16:00:00', 'Pagamento regularizado', 1, 'N', '2024-02-10 16:00:00',
        'Pagamento regularizado', 1);

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, Data_Emissao_PV, Observacoes_PV) VALUES (5201, 1, 11, '2024-08-20 00:00:00', 'Conforme pedido de compra do cliente');
