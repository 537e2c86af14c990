-- Purchase orders of company 1: the order types and statuses, the demo user as a buyer of
-- productive material (behaviour 16) who may link sales orders to finalised orders (19) and
-- whose superior, Ana Souza, approves his orders. His list shows order 16501 (being entered,
-- totals still to be computed), 16502 (Bruno Lima's, waiting for his approval), 16504 (an
-- outside-processing order nobody may change) and 16505 (made from quotation 16501); 16503 is
-- approved and partly received, found by its number. Usina Norte is the steel mill whose order
-- spreadsheet the window exports; its import origin expired, its direct import origin holds.
-- Order 16501 serves two approved sales orders.
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (16, 'Incluir Pedidos de Compra', 'Incluir pedidos de compra e alterar os de materiais produtivos de outros compradores'),
       (19, 'Vincular PV a PC Finalizado', 'Vincular pedidos de venda a pedidos de compra já finalizados');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 16, 'S'), (1, 1, 19, 'S');

INSERT INTO CO_Status_Pedido (ID_Status_Pedido_Compra, Descricao_Status_Pedido_Compra)
VALUES (1, 'Não Finalizado'), (2, 'Aguardando Aprovação'), (3, 'Aprovado'), (4, 'Reprovado'), (5, 'Liquidado'), (6, 'Cancelado');

INSERT INTO CO_Status_Pedido_Item (ID_CO_Status_Pedido_Item, Descr_CO_Status_Pedido_Item)
VALUES (1, 'Pendente'), (2, 'Liquidado'), (3, 'Reprovado'), (4, 'Cancelado');

INSERT INTO CO_Tipo_Pedido (ID_CO_Tipo_Pedido, ID_Empresa, Descricao_CO_Tipo_Pedido, CO_Tipo_Pedido_Disponivel)
VALUES (1, 1, 'MATERIAIS PRODUTIVOS', 'S'), (2, 1, 'TROCA', 'S'), (3, 1, 'MATERIAIS PRODUTIVOS - INDUSTRIALIZAÇÃO', 'S'),
       (4, 1, 'TROCA - INDUSTRIALIZAÇÃO', 'S'), (5, 1, 'CONTRATO DE FORNECIMENTO', 'S'), (6, 1, 'SERVIÇOS', 'S'),
       (7, 1, 'CONSIGNAÇÃO', 'N'), (8, 1, 'COMPLEMENTAR DE ICMS/IPI', 'S'), (9, 1, 'SERVIÇOS DE TERCEIROS', 'S'),
       (10, 1, 'CONTRATO DE SERVIÇOS', 'S'), (11, 1, 'BENEFICIAMENTO', 'S'), (12, 1, 'ATIVO IMOBILIZADO', 'S'),
       (13, 1, 'TROCA - CONTRATO', 'S'), (14, 1, 'TROCA - CONTRATO DE SERVIÇOS', 'S'),
       (15, 1, 'BENEFICIAMENTO EXTERNO DE IMPRODUTIVOS', 'S'), (16, 1, 'SERVIÇOS DE TRANSPORTE - COMPLEMENTAR', 'S'),
       (1, 2, 'MATERIAIS PRODUTIVOS', 'S');

INSERT INTO PG_Origem_Compra_Terceiro (ID_Terceiro, ID_Origem_Compra, Observacao_ou_Justificativa, Data_Expiracao,
                                       Data_Incl_Alteracao, ID_Resp_Incl_Alteracao, Origem_Padrao_do_Terceiro)
VALUES (3, 3, 'Bobinas importadas (autorização vencida)', '2024-01-31 00:00:00', '2023-02-01 10:00:00', 1, 'N'),
       (3, 2, 'Importação direta de bobinas', NULL, '2024-02-01 10:00:00', 1, 'N');

INSERT INTO CO_Cotacao (ID_Cotacao, ID_Empresa, Data_Inclusao_Cotacao, ID_Resp_Inclusao, Descricao_Geral_Cotacao, ID_Status_Cotacao,
                        Data_Aprovacao_Cotacao, ID_Resp_Aprovacao_Cotacao)
VALUES (16501, 1, '2025-03-03 09:00:00', 4, 'Discos de corte', 4, '2025-03-05 15:00:00', 2);

INSERT INTO CO_Cotacao_Item (ID_Cotacao, ID_Cotacao_Item, ID_Empresa, ID_Produto, Quantidade_Cotacao_Item, Data_Inclusao_Cotacao_Item,
                             ID_Status_Cotacao_Item)
VALUES (16501, 1, 1, 9, 200, '2025-03-03 09:00:00', 2);

INSERT INTO CO_Cotacao_Item_Terceiro (ID_Cotacao, ID_Cotacao_Item, ID_Terceiro, ID_Empresa, Cotacao_Item_Aprovado, Data_Aprovacao_Item)
VALUES (16501, 1, 7, 1, 'S', '2025-03-05 15:00:00');

INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Terceiro, ID_Terceiro_Entrega, Data_Incl_Pedido_Compra,
                       ID_Resp_Incl_Pedido_Compra, ID_Transportadora, ID_Condicao_Pagamento, ID_Status_Pedido_Compra,
                       ID_Responsavel_Aquisicao, Data_Aprovacao_Aquisicao, Perc_Despesa_Financeira, ID_Tipo_Transporte,
                       ID_Origem_Compra, CO_Pedido_Observacao, Valor_Total_ICMS, Valor_Total_IPI, Valor_Total_Desconto,
                       Valor_Total_Acrescimo, Valor_Total_Pedido_Compra)
VALUES (16501, 1, 1, 3, 3001, '2025-03-10 08:30:00', 1, 1, 2, 1, 2, NULL, 1.500, 1, 1,
        'Todos os itens tem que conter certificado de análise.', 0, 0, 0, 0, 0),
       (16502, 1, 3, 3, 3001, '2025-03-11 10:00:00', 3, 2, 2, 2, 1, NULL, 0, 1, 1, NULL, 864.00, 480.00, 0, 0, 5280.00),
       (16503, 1, 1, 3, 3001, '2025-02-03 14:00:00', 1, 1, 2, 3, 2, '2025-02-04 09:12:00', 0, 1, 2, NULL,
        2592.00, 1440.00, 0, 0, 15840.00),
       (16504, 1, 11, 4, 3001, '2025-03-12 11:00:00', 1, NULL, NULL, 1, 2, NULL, 0, 3, 1, NULL, 0, 0, 0, 0, 0),
       (16505, 1, 15, 7, 3001, '2025-03-06 08:00:00', 1, NULL, 2, 1, 2, NULL, 0, 1, 1, NULL, 0, 0, 0, 0, 0);

INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Produto, Codigo_Unidade, Quantidade_Pedido, Preco_Pedido,
                            Data_Previsao_Entrega, Aliquota_IPI_CO_Pedido, Aliquota_ICMS_CO_Pedido, Perc_Desconto_Pedido,
                            Vlr_Desconto_Pedido, ID_CO_Status_Pedido_Item, Descr_Compl_Item_PedCompra, Reducao_ICMS_CO_Pedido,
                            Qtde_Recebida_Pedido, ID_Cotacao, ID_Cotacao_Item, Cod_Tipo_Revestimento, Nr_Pedido_no_Fornecedor)
VALUES (16501, 1, 4, 'TON', 10.000, 4800.00, '2025-04-10 00:00:00', 10, 18, 0, 0, 1, NULL, 0, 0, NULL, NULL, NULL, 'UN-2025-118'),
       (16501, 2, 5, 'TON', 5.000, 5100.00, '2025-04-10 00:00:00', 10, 18, 2, 510.00, 1, 'Laminado a quente', 0, 0, NULL, NULL, NULL, NULL),
       (16502, 1, 1, 'TON', 1.000, 4800.00, '2025-04-20 00:00:00', 10, 18, 0, 0, 1, NULL, 0, 0, NULL, NULL, NULL, NULL),
       (16503, 1, 4, 'TON', 3.000, 4800.00, '2025-02-28 00:00:00', 10, 18, 0, 0, 1, NULL, 0, 1.250, NULL, NULL, NULL, 'UN-2025-042'),
       (16504, 1, NULL, 'TON', 8.000, 0, '2025-03-30 00:00:00', 0, 0, 0, 0, 1, 'Decapagem de bobinas', 0, 0, NULL, NULL, NULL, NULL),
       (16505, 1, 9, 'UN', 200.000, 12.50, '2025-03-20 00:00:00', 0, 18, 0, 0, 1, NULL, 0, 0, 16501, 1, NULL, NULL);

INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
                            Data_Emissao_NF_Receb, Data_Entrada_NF_Receb, ID_Status_Recebimento, Valor_Total_NF_Receb)
VALUES (16501, 1, 3, 3, '1', 88120, '2025-02-20 00:00:00', '2025-02-21 10:15:00', 2, 6600.00);

INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Produto, ID_Pedido_Compra, ID_Pedido_Compra_Item,
                                 Quantidade_Recebida)
VALUES (16501, 1, 4, 16503, 1, 1.250);

-- Order 16501 serves two approved sales orders.
INSERT INTO CO_Relacionamento_PC_PV (ID_Pedido_Compra, ID_Pedido_Venda) VALUES (16501, 10310), (16501, 11002);
