-- The approval of purchase orders in company 1: the demo user approves (behaviour 153) the
-- orders waiting for him (16502, Bruno Lima's); Ana Souza is the purchasing board responsible
-- (250_terceiros.sql) and Carla Dias also receives the board's approval mail. Order 17101 is
-- the demo user's, complete and ready to be finalised.
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (153, 'Aprovar Pedidos de Compra', 'Aprovar e reprovar pedidos de compra');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 153, 'S');

INSERT INTO CO_Destinatario_Aprovacao_Pedido (ID_Empresa, ID_Entidade) VALUES (1, 4);

INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Terceiro, ID_Terceiro_Entrega, Data_Incl_Pedido_Compra,
                       ID_Resp_Incl_Pedido_Compra, ID_Transportadora, ID_Condicao_Pagamento, ID_Status_Pedido_Compra,
                       ID_Responsavel_Aquisicao, Data_Aprovacao_Aquisicao, Perc_Despesa_Financeira, ID_Tipo_Transporte,
                       ID_Origem_Compra, CO_Pedido_Observacao, Valor_Total_ICMS, Valor_Total_IPI, Valor_Total_Desconto,
                       Valor_Total_Acrescimo, Valor_Total_Pedido_Compra)
VALUES (17101, 1, 1, 3, 3001, '2025-03-13 09:00:00', 1, 1, 2, 1, 2, NULL, 0, 1, 1,
        'Todos os itens tem que conter certificado de análise.', 1728.00, 960.00, 0, 0, 10560.00);

INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Produto, Codigo_Unidade, Quantidade_Pedido, Preco_Pedido,
                            Data_Previsao_Entrega, Aliquota_IPI_CO_Pedido, Aliquota_ICMS_CO_Pedido, Perc_Desconto_Pedido,
                            Vlr_Desconto_Pedido, ID_CO_Status_Pedido_Item, Reducao_ICMS_CO_Pedido, Qtde_Recebida_Pedido,
                            ID_Centro_Custo)
VALUES (17101, 1, 1, 'TON', 2.000, 4800.00, '2025-04-15 00:00:00', 10, 18, 0, 0, 1, 0, 0, 201);
