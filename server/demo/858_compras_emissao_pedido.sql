-- Purchase orders to emit: Usina Norte (with e-mail) has order 17700, settled, whose coil came in
-- two lots with receipt 17700; lot A017700 brought the 1,250 t of order 16503 that receipt 16501
-- records, so the search shows 1,750 t of it still to come; the two lots came in through
-- receipts whose material was used since (no balance). Marcos Pereira, a person (CPF) without
-- e-mail, is the supplier of service order 17701 (approved), done at the company itself.
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, Inscricao_Estadual, EMail,
                         DDD_Comercial, Telefone_Comercial, Endereco, Numero, Bairro, CEP, ID_Pais, Codigo_Estado, ID_Municipio,
                         Cliente_de_Programacao, ID_Segmento_Mercado)
VALUES (17700, 1, 'Marcos Pereira', 'Marcos Pereira Manutenção Industrial', '28461739078', 'F', NULL, NULL, '11', '43327788',
        'Rua Jurubatuba', 512, 'Centro', '09725000', 55, 35, 3548708, 'N', 2);

INSERT INTO PG_Terceiro_Tipo (ID_Terceiro, ID_Tipo_Terceiro) VALUES (17700, 4);

INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Terceiro, ID_Terceiro_Entrega, Data_Incl_Pedido_Compra,
                       ID_Resp_Incl_Pedido_Compra, ID_Transportadora, ID_Condicao_Pagamento, ID_Status_Pedido_Compra,
                       ID_Responsavel_Aquisicao, Data_Aprovacao_Aquisicao, Perc_Despesa_Financeira, ID_Tipo_Transporte,
                       ID_Origem_Compra, CO_Pedido_Observacao, Valor_Total_ICMS, Valor_Total_IPI, Valor_Total_Desconto,
                       Valor_Total_Acrescimo, Valor_Total_Pedido_Compra)
VALUES (17700, 1, 1, 3, 3001, '2025-01-13 09:00:00', 1, 1, 2, 5, 2, '2025-01-14 10:30:00', 0, 1, 2,
        'Entregar com certificado de qualidade.', 1692.00, 940.00, 0, 0, 10340.00),
       (17701, 1, 6, 17700, 3001, '2025-03-14 08:00:00', 1, NULL, 2, 3, 2, '2025-03-14 16:00:00', 0, 1, 1,
        'Serviço no pátio, das 7h às 17h.', 0, 0, 0, 0, 3500.00);

INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Empresa, ID_Produto, Codigo_Unidade, Quantidade_Pedido,
                            Preco_Pedido, Data_Previsao_Entrega, Aliquota_IPI_CO_Pedido, Aliquota_ICMS_CO_Pedido, Perc_Desconto_Pedido,
                            Vlr_Desconto_Pedido, ID_CO_Status_Pedido_Item, Descr_Compl_Item_PedCompra, Reducao_ICMS_CO_Pedido,
                            Qtde_Recebida_Pedido, Valor_Recebido_Pedido, ID_Despesa, ID_Centro_Custo, Efetuar_Reserva_Automatica,
                            Nr_Pedido_no_Fornecedor)
VALUES (17700, 1, 1, 4, 'TON', 2.000, 4700.00, '2025-01-31', 10, 18, 0, 0, 2, NULL, 0, 2.000, 9400.00, NULL, 201, 'N',
        'UN-2025-007'),
       (17701, 1, 1, NULL, 'UN', 1.000, 3500.00, '2025-03-21', 0, 0, 0, 0, 1, 'Manutenção do redutor da ponte rolante', 0, 0, 0, 1,
        101, 'N', 'MP-031');

INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
                            Data_Emissao_NF_Receb, Data_Entrada_NF_Receb, ID_Status_Recebimento, Valor_Total_NF_Receb)
VALUES (17700, 1, 3, 3, '1', 87410, '2025-01-27', '2025-01-28 09:40:00', 2, 10340.00);

INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Produto, ID_Pedido_Compra, ID_Pedido_Compra_Item,
                                 Quantidade_Recebida)
VALUES (17700, 1, 4, 17700, 1, 2.000);

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote, Espessura_Lote, Largura_Lote,
                     Comprimento_Lote, Quantidade_Lote, ID_Pedido_Compra, ID_Pedido_Compra_Item, Data_Entrada_Lote)
VALUES (1, 'A', 17700, 4, 'A017700 BOBINA SAE 1008 1,50 X 1200,00', 3001, 1.50, 1200, 0, 1.250, 16503, 1, '2025-02-21 10:15:00'),
       (1, 'A', 17701, 4, 'A017701 BOBINA SAE 1008 1,50 X 1200,00', 3001, 1.50, 1200, 0, 1.150, 17700, 1, '2025-01-28 09:40:00'),
       (1, 'A', 17702, 4, 'A017702 BOBINA SAE 1008 1,50 X 1200,00', 3001, 1.50, 1200, 0, 0.850, 17700, 1, '2025-01-28 09:40:00');
