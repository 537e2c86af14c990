-- Sales order approvals: orders of the head office waiting at each level for the demo user
-- (who issues, approves management and board and answers for credit) and for Gabriela
-- Gerente (8). 10301 is not finalised yet; 10302, a processing order (type 6), waits for
-- management; 10303 waits for credit after management, for Metal Programada, a
-- scheduled-supply customer whose credit analysis left a note; 10304 waits for the board
-- after management and credit; 10305, a transfer (type 8), and 10306, a processing return
-- (type 11), wait for management and the board; 10307 is invoiced by the branch; 10308 is
-- approved and nothing of it was served. The demo user also holds behaviour 106 (minimum
-- duplicate releases).
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (106, 'Liberar Valor Mínimo Dupl.', 'Liberar o valor mínimo de duplicata de pedidos de venda');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 106, 'S');

INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, Inscricao_Estadual, Endereco,
                         Numero, Bairro, CEP, ID_Pais, Codigo_Estado, ID_Municipio, ID_Segmento_Mercado, Cliente_de_Programacao,
                         Bloqueado_Venda, Bloqueado_Producao, EMail_NFE, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento, Limite_de_Credito_Seguradora_Negado, DDD_Comercial, Telefone_Comercial)
VALUES (10301, 1, 'Metal Programada', 'Metalúrgica Programada Ltda', '72345678000117', 'J', '635000222223',
        'Avenida das Prensas', 1500, 'Distrito Industrial', '09760100', 55, 35, 3548708, 1, 'S', 'N', 'N',
        'nfe@metalurgicaprogramada.example', 'N', 'N', 'N', '11', '30381137');

INSERT INTO PG_Terceiro_Credito (ID_Terceiro_Credito, Raiz_do_CNPJ, ID_Status_Terceiro_Credito, ID_Resp_Inclusao, Data_Inclusao,
                                 Obs_Restrita_Analise_Credito)
VALUES (10301, '72345678', 4, 1, '2024-02-10 09:00:00', 'Limite revisto em fevereiro; pagamentos em dia.'),
       (10302, '72345678', 4, 1, '2023-08-01 09:00:00', 'Primeira análise: cliente novo.');

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,
                       Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, ID_Resp_Aprovacao_Gerencia,
                       Data_Aprovacao_Gerencia, ID_Resp_Aprovacao_Credito, Data_Aprovacao_Credito, ID_Resp_Aprovacao_Diretoria,
                       Data_Aprovacao_Diretoria, Perc_Comissao_Comprador_PV, ID_Tipo_Pedido_Venda, Liberado_para_Expedicao,
                       ID_Origem_Compra, ID_Empresa_Fat_Transferencia, Valor_Min_Dupl_Liberado_PV, Valor_Min_Dupl_Liberado_Fat)
VALUES (10301, 1, 1, 1, 1, 1, '2024-06-03 09:00:00', 1, 6501, 1, 1, 'OC-5101', 'Finalizar após conferência', 1, 1, NULL, NULL,
        NULL, 1, NULL, 0.50, 1, 'N', 1, NULL, 'N', 'N'),
       (10302, 1, 1, 1, 1, 1, '2024-06-03 10:00:00', 3, 6501, 1, 1, 'OC-5102', 'Beneficiamento de bobinas', 2, 1, NULL, NULL,
        NULL, 1, NULL, 0.50, 6, 'N', 1, NULL, 'N', 'N'),
       (10303, 1, 10301, 10301, 1, 1, '2024-06-04 08:30:00', 3, 6501, 1, 1, 'PRG-0604', 'Programação de junho', 3, 8,
        '2024-06-04 15:00:00', NULL, NULL, 1, NULL, 0.50, 1, 'N', 1, NULL, 'N', 'N'),
       (10304, 1, 1, 1, 1, 1, '2024-06-05 11:00:00', 3, 6501, 1, 1, 'OC-5104', 'Aguardando a diretoria', 4, 8,
        '2024-06-05 14:00:00', 1, '2024-06-05 16:00:00', 1, NULL, 0.50, 1, 'N', 1, NULL, 'N', 'N'),
       (10305, 1, 1, 1, 1, 1, '2024-06-06 09:30:00', 3, NULL, 1, 1, NULL, 'Transferência para a filial', 2, 1, NULL, NULL,
        NULL, 1, NULL, NULL, 8, 'N', 1, NULL, 'N', 'N'),
       (10306, 1, 1, 1, 1, 1, '2024-06-06 10:30:00', 3, NULL, 1, 1, NULL, 'Retorno de beneficiamento', 2, 8, NULL, NULL,
        NULL, 1, NULL, NULL, 11, 'N', 1, NULL, 'N', 'N'),
       (10307, 1, 1, 1, 1, 1, '2024-06-07 08:00:00', 1, 6501, 1, 1, 'OC-5107', 'Faturar pela filial', 1, 1, NULL, NULL,
        NULL, 1, NULL, 0.50, 1, 'N', 1, 2, 'N', 'N'),
       (10308, 1, 1, 1, 1, 1, '2024-05-28 09:00:00', 3, 6501, 1, 1, 'OC-5108', 'Aprovado, aguardando produção', 9, 8,
        '2024-05-28 14:00:00', 1, '2024-05-28 16:00:00', 1, '2024-05-29 09:00:00', 0.50, 1, 'N', 1, NULL, 'N', 'N');

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Descricao_Material_PV,
                            Qtde_Total_Pedida_Item_PV, Codigo_Unidade_PV, Valor_Unitario_Item_PV, Valor_Total_PV,
                            Qtde_Total_Atendida_Item_PV, Aliquota_IPI_Item_PV, Aliquota_ICMS_Item_PV, Reducao_ICMS_Item_PV,
                            ICMS_Interest_Perc_FCP, ID_Status_Pedido_Item, Faturamento_por_Pecas, Qtde_Pecas_Item_PV,
                            ID_Produto_Fat_Transferencia)
VALUES (10301, 1, 1, 1, 'BOBINA LAMINADA A FRIO 1,50 x 1200', 2.000, 'TON', 4500, 9000.00, 0, 10, 18, 0, NULL, 1, 'N', NULL, NULL),
       (10302, 1, 1, 1, 'BENEFICIAMENTO BOBINA 2,00 x 1200', 10.000, 'TON', 350, 3500.00, 0, 0, 18, 0, NULL, 1, 'N', NULL, NULL),
       (10303, 1, 1, 2, 'CHAPA GROSSA 6,30 x 1500 x 6000', 6.000, 'TON', 4200, 25200.00, 0, 5, 18, 0, NULL, 1, 'N', NULL, NULL),
       (10303, 2, 1, 7, 'DISCO 3,00 x 500', 1.000, 'TON', 55, 1100.00, 0, 10, 18, 0, NULL, 1, 'S', 20, NULL),
       (10304, 1, 1, 1, 'BOBINA LAMINADA A QUENTE 3,00 x 1200', 4.000, 'TON', 3900, 15600.00, 0, 10, 18, 0, NULL, 1, 'N', NULL,
        NULL),
       (10305, 1, 1, 2, 'CHAPA GROSSA 4,75 x 1200 x 3000', 3.000, 'TON', 4000, 12000.00, 0, 0, 12, 0, NULL, 1, 'N', NULL, NULL),
       (10306, 1, 1, 1, 'RETORNO BOBINA 1,20 x 1000', 5.000, 'TON', 3000, 15000.00, 0, 0, 18, 0, NULL, 1, 'N', NULL, NULL),
       (10307, 1, 1, 1, 'BOBINA LAMINADA A FRIO 0,90 x 1000', 1.500, 'TON', 4600, 6900.00, 0, 10, 18, 0, NULL, 1, 'N', NULL, 1),
       (10308, 1, 1, 2, 'CHAPA FINA 0,75 x 1000 x 2000', 2.000, 'TON', 5000, 10000.00, 0, 10, 18, 0, NULL, 1, 'N', NULL, NULL);

-- The deliveries of the order at credit: what the credit approver sees still to be invoiced.
INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
                                    Quantidade_Atendida_Item_PV, ID_Status_PV_Item_Entrega)
VALUES (10303, 1, '2024-06-20 00:00:00', 6.000, 0, 1), (10303, 2, '2024-06-20 00:00:00', 1.000, 0, 1);

-- Approval e-mails and returns. The demo user and Bruno Lima have outside addresses, Fábio
-- Diretor and Gabriela Gerente internal mail only. The finance department's list names Ana
-- Souza and a login no user has. 10309 sells to a final consumer in Minas Gerais
-- (destination 2, interstate) with deliveries in 2016, 2017 and 2019 and no competence date:
-- its board approval sends the tax provision. 10310 is approved and its lot A3901 is already
-- in a separation order, so it cannot be returned.
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,
                       Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, ID_Resp_Aprovacao_Gerencia,
                       Data_Aprovacao_Gerencia, ID_Resp_Aprovacao_Credito, Data_Aprovacao_Credito, ID_Resp_Aprovacao_Diretoria,
                       Data_Aprovacao_Diretoria, Perc_Comissao_Comprador_PV, ID_Tipo_Pedido_Venda, Liberado_para_Expedicao,
                       ID_Origem_Compra, ID_Empresa_Fat_Transferencia, Valor_Min_Dupl_Liberado_PV, Valor_Min_Dupl_Liberado_Fat)
VALUES (10309, 1, 3, 3, 1, 2, '2016-02-15 10:00:00', 3, 6501, 1, 1, 'MG-2016-07', 'Consumidor final: provisionar impostos', 4, 8,
        '2016-02-16 09:00:00', 1, '2016-02-16 11:00:00', 1, NULL, 0.50, 1, 'N', 1, NULL, 'N', 'N'),
       (10310, 1, 1, 1, 1, 1, '2024-05-20 09:00:00', 3, 6501, 1, 1, 'OC-5110', 'Em separação', 9, 8, '2024-05-20 14:00:00', 1,
        '2024-05-20 16:00:00', 1, '2024-05-21 09:00:00', 0.50, 1, 'N', 1, NULL, 'N', 'N');

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Descricao_Material_PV,
                            Qtde_Total_Pedida_Item_PV, Codigo_Unidade_PV, Valor_Unitario_Item_PV, Valor_Total_PV,
                            Qtde_Total_Atendida_Item_PV, Aliquota_IPI_Item_PV, Aliquota_ICMS_Item_PV, Reducao_ICMS_Item_PV,
                            ICMS_Interest_Perc_FCP, ID_Status_Pedido_Item, Faturamento_por_Pecas, Qtde_Pecas_Item_PV,
                            ID_Produto_Fat_Transferencia)
VALUES (10309, 1, 1, 1, 'BOBINA LAMINADA A FRIO 0,90 x 1000', 3.000, 'TON', 1000, 3000.00, 0, 10, 12, 0, 2, 1, 'N', NULL, NULL),
       (10310, 1, 1, 1, 'CHAPA SAE 1008 1,50 x 1200 x 3000', 4.000, 'TON', 4500, 18000.00, 0, 10, 18, 0, NULL, 1, 'N', NULL, NULL);

INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
                                    Quantidade_Atendida_Item_PV, ID_Status_PV_Item_Entrega, Data_Para_Entrega)
VALUES (10309, 1, '2016-03-10 00:00:00', 1.000, 0, 1, '2016-03-10 00:00:00'), (10309, 1, '2017-03-10 00:00:00', 1.000, 0, 1, '2017-03-10 00:00:00'),
       (10309, 1, '2019-03-10 00:00:00', 1.000, 0, 1, '2019-03-10 00:00:00'), (10310, 1, '2024-06-10 00:00:00', 4.000, 0, 1, '2024-06-10 00:00:00');

INSERT INTO PR_Ordem_Separacao (ID_Ordem_Separacao, ID_Empresa, ID_Status_Ordem_Separacao, Data_Inclusao_OS)
VALUES (10301, 1, 1, '2024-06-01 08:00:00');

INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item,
                                     Data_Entrega_Item_PV, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Status_OS_Item,
                                     Quantidade_Solicitada)
VALUES (10301, 1, 1, 10310, 1, '2024-06-10 00:00:00', 'A', 3901, 6, 3001, 1, 4.000);
