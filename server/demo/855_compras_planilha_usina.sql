-- The steel mill's order spreadsheet and the open purchase-order portfolio. Order 17900 is an
-- approved order of material to Usina Norte (the configured mill), processed by Metalúrgica
-- Alfa: a sheet and a plate by the length (subgroup 1) and a coil by the width (subgroup 2),
-- each with the mill's order number. Order 17901 is company 2's open order, partly received.
-- The demo user prints the portfolio (behaviour 155); Bruno Lima sees only company 1's
-- cold-rolled products (group 1) in it.
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (155, 'Imprimir Carteira de Compras', 'Imprimir a carteira de pedidos de compra em aberto');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 155, 'S');

INSERT INTO CA_Entidade_Empresa_Grupo_Produto (ID_Empresa, ID_Entidade, ID_Grupo_Produto) VALUES (1, 3, 1);

INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Terceiro, ID_Terceiro_Entrega, Data_Incl_Pedido_Compra,
                       ID_Resp_Incl_Pedido_Compra, ID_Condicao_Pagamento, ID_Status_Pedido_Compra, ID_Responsavel_Aquisicao,
                       Data_Aprovacao_Aquisicao, Perc_Despesa_Financeira, ID_Tipo_Transporte, ID_Origem_Compra, CO_Pedido_Observacao,
                       Faixa_de_Peso, Endereco_para_Cobranca, Endereco_para_Beneficiamento, Valor_Total_ICMS, Valor_Total_IPI,
                       Valor_Total_Desconto, Valor_Total_Acrescimo, Valor_Total_Pedido_Compra)
VALUES (17900, 1, 1, 3, 3002, '2025-03-03 10:00:00', 1, 2, 3, 2, '2025-03-04 09:00:00', 0, 1, 1,
        'Material com certificado de qualidade.', '5 a 10 t', 'Avenida do Aço, 1500 - Distrito Industrial - 09832000',
        'Rua dos Ferreiros, 320 - Jardim Industrial - 09720000', 10512.00, 5840.00, 0, 0, 64240.00),
       (17901, 2, 1, 3, 3004, '2025-03-05 10:00:00', 1, NULL, 3, 2, '2025-03-06 09:00:00', 0, 1, 1, NULL,
        NULL, NULL, NULL, 4320.00, 2400.00, 0, 0, 26400.00);

INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Produto, Codigo_Unidade, Quantidade_Pedido, Preco_Pedido,
                            Data_Previsao_Entrega, Aliquota_IPI_CO_Pedido, Aliquota_ICMS_CO_Pedido, Perc_Desconto_Pedido,
                            Vlr_Desconto_Pedido, ID_CO_Status_Pedido_Item, Reducao_ICMS_CO_Pedido, Qtde_Recebida_Pedido,
                            Nr_Pedido_no_Fornecedor)
VALUES (17900, 1, 2, 'TON', 6.000, 4800.00, '2025-04-15 00:00:00', 10, 18, 0, 0, 1, 0, 0, 'UN-2025-201'),
       (17900, 2, 4, 'TON', 4.000, 4900.00, '2025-04-15 00:00:00', 10, 18, 0, 0, 1, 0, 0, 'UN-2025-202'),
       (17900, 3, 6, 'TON', 2.000, 5000.00, '2025-04-30 00:00:00', 10, 18, 0, 0, 1, 0, 0, 'UN-2025-203'),
       (17901, 1, 11, 'TON', 5.000, 4800.00, '2025-04-20 00:00:00', 10, 18, 0, 0, 1, 0, 2.000, NULL);
