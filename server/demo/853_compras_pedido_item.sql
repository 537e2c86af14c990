-- Purchase order items: the buyer (the demo user) liquidates and cancels items of productive
-- (18) and other (37) orders and changes liquidated ones (39, 117). Order 17201, being entered,
-- holds a galvanized sheet with its coating and protective; 17202 complements the ICMS/IPI of
-- a coil and 17203 a freight service, one item each; 17204, approved, has a coil partly
-- received (liquidate it), one not received (cancel it) and one liquidated.
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (18, 'Liquidar Item PC Produtivo', 'Cancelar ou liquidar itens de pedidos de compra de materiais produtivos'),
       (37, 'Liquidar Item PC Improdutivo', 'Cancelar ou liquidar itens de pedidos de compra de materiais improdutivos'),
       (39, 'Alterar Item PC Liquidado', 'Alterar itens liquidados de pedidos de compra de materiais produtivos'),
       (117, 'Alterar Despesa ou C. Custo', 'Alterar a conta de despesa ou o centro de custo de itens de pedidos de compra');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 18, 'S'), (1, 1, 37, 'S'), (1, 1, 39, 'S'), (1, 1, 117, 'S');

INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Terceiro, ID_Terceiro_Entrega, Data_Incl_Pedido_Compra,
                       ID_Resp_Incl_Pedido_Compra, ID_Transportadora, ID_Condicao_Pagamento, ID_Status_Pedido_Compra,
                       ID_Responsavel_Aquisicao, Data_Aprovacao_Aquisicao, Perc_Despesa_Financeira, ID_Tipo_Transporte,
                       ID_Origem_Compra, CO_Pedido_Observacao, Valor_Total_ICMS, Valor_Total_IPI, Valor_Total_Desconto,
                       Valor_Total_Acrescimo, Valor_Total_Pedido_Compra, Vlr_Tot_ICMS_Complementar, Vlr_Tot_IPI_Complementar)
VALUES (17201, 1, 1, 3501, 3001, '2025-03-13 09:00:00', 1, 1, 2, 1, 2, NULL, 0, 1, 1, NULL, 1639.44, 910.80, 0, 0, 10018.80, NULL, NULL),
       (17202, 1, 8, 3, 3001, '2025-03-13 09:30:00', 1, NULL, NULL, 1, 2, NULL, 0, 1, 1, 'Complemento de ICMS da NF 88120', 120.00, 0, 0, 0,
        120.00, 120.00, 0),
       (17203, 1, 16, 3, 3001, '2025-03-13 10:00:00', 1, NULL, NULL, 1, 2, NULL, 0, 1, 1, 'Complemento do frete de fevereiro', 0, 35.00, 0,
        0, 35.00, 0, 35.00),
       (17204, 1, 1, 3, 3001, '2025-02-10 08:00:00', 1, 1, 2, 3, 2, '2025-02-11 09:00:00', 0, 1, 1, NULL, 3121.20, 1734.00, 0, 0,
        19074.00, NULL, NULL);

INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Empresa, ID_Produto, Codigo_Unidade, Quantidade_Pedido,
                            Preco_Pedido, Data_Previsao_Entrega, Aliquota_IPI_CO_Pedido, Aliquota_ICMS_CO_Pedido, Perc_Desconto_Pedido,
                            Vlr_Desconto_Pedido, ID_CO_Status_Pedido_Item, Descr_Compl_Item_PedCompra, Reducao_ICMS_CO_Pedido,
                            Qtde_Recebida_Pedido, Valor_Recebido_Pedido, Cod_Tipo_Revestimento, ID_Tipo_Protetivo, ID_Despesa,
                            ID_Centro_Custo, Efetuar_Reserva_Automatica, Nr_Pedido_no_Fornecedor, Destino_da_Compra)
VALUES (17201, 1, 1, 3501, 'TON', 1.800, 5060.00, '2025-04-15 00:00:00', 10, 18, 0, 0, 1, NULL, 0, 0, 0, 'Z275', 3501, NULL, 201, 'N',
        'US-7731', 'Telhas da linha de perfilação'),
       (17202, 1, 1, 4, 'TON', NULL, NULL, NULL, 0, 0, 0, 0, 1, 'Complemento de ICMS', 0, 0, 0, NULL, NULL, NULL, 201, 'N', NULL, NULL),
       (17203, 1, 1, NULL, NULL, NULL, NULL, NULL, 0, 0, 0, 0, 1, 'Complemento de frete', 0, 0, 0, NULL, NULL, 1, 101, 'N', NULL, NULL),
       (17204, 1, 1, 4, 'TON', 2.000, 4800.00, '2025-03-05 00:00:00', 10, 18, 0, 0, 1, NULL, 0, 1.200, 5760.00, NULL, NULL, NULL, 201, 'N',
        'UN-2025-051', NULL),
       (17204, 2, 1, 5, 'TON', 1.000, 5100.00, '2025-03-20 00:00:00', 10, 18, 0, 0, 1, NULL, 0, 0, 0, NULL, NULL, NULL, 201, 'N', NULL, NULL),
       (17204, 3, 1, 1, 'TON', 0.500, 5280.00, '2025-02-25 00:00:00', 10, 18, 0, 0, 2, NULL, 0, 0.500, 2640.00, NULL, NULL, NULL, 201, 'N', NULL,
        NULL);
