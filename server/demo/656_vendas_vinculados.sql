-- Linked orders and the cost estimate. ACME issues 10901 (not finalised, freight by the
-- company) and has the approved 10902 and 10903 with pending items and the approved 10904,
-- already served; 10901 is linked to 10903, so the picker offers 10902 and 10904. Beta Tubos
-- has only its unfinished 10905: linking shows that it has no approved order. Two lots are
-- reserved for 10901 (2 and 3 TON at R$ 500,00, bought at R$ 335,00), and the invoice of
-- 10904, billed with the freight by the company to the same town, spreads R$ 500,00 of freight
-- over 10 TON.
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, Inscricao_Estadual, Endereco,
                         Numero, Bairro, CEP, ID_Pais, Codigo_Estado, ID_Municipio, ID_Segmento_Mercado, Cliente_de_Programacao,
                         Bloqueado_Venda, Bloqueado_Producao, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento, Limite_de_Credito_Seguradora_Negado, EMail_NFE, DDD_Comercial, Telefone_Comercial)
VALUES (10900, 1, 'ACME', 'ACME Estruturas Metálicas Ltda', '10900123000132', 'J', '635109001118', 'Rua das Estruturas', 900,
        'Distrito Industrial', '09832000', 55, 35, 3548708, 1, 'N', 'N', 'N', 'N', 'N', 'N', 'nfe@acme.example', '11', '30403300'),
       (10905, 1, 'Beta Tubos', 'Beta Tubos e Perfis Ltda', '10905456000154', 'J', '635109051112', 'Avenida dos Tubos', 55,
        'Jardim Industrial', '09720000', 55, 35, 3548708, 1, 'N', 'N', 'N', 'N', 'N', 'N', 'nfe@betatubos.example', '11', '30403485');

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,
                       Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, ID_Resp_Aprovacao_Gerencia,
                       Data_Aprovacao_Gerencia, ID_Resp_Aprovacao_Credito, Data_Aprovacao_Credito, ID_Resp_Aprovacao_Diretoria,
                       Data_Aprovacao_Diretoria, Perc_Comissao_Comprador_PV, ID_Tipo_Pedido_Venda, Liberado_para_Expedicao,
                       ID_Origem_Compra)
VALUES (10901, 1, 10900, 10900, 1, 1, '2026-12-01 09:00:00', 1, 2, 1, 1, 'ACME-901', 'Complemento dos pedidos aprovados', 1, 8,
        NULL, NULL, NULL, 7, NULL, 0, 1, 'N', 1),
       (10902, 1, 10900, 10900, 1, 1, '2026-10-20 10:00:00', 1, 2, 1, 1, 'ACME-902', 'Conforme pedido de compra do cliente', 9, 8, '2026-10-21 08:00:00', 2,
        '2026-10-21 10:00:00', 7, '2026-10-21 11:00:00', 0, 1, 'S', 1),
       (10903, 1, 10900, 10900, 1, 1, '2026-11-03 14:00:00', 1, 2, 1, 1, 'ACME-903', 'Conforme pedido de compra do cliente', 9, 8, '2026-11-04 08:00:00', 2,
        '2026-11-04 10:00:00', 7, '2026-11-04 11:00:00', 0, 1, 'S', 1),
       (10904, 1, 10900, 10900, 1, 1, '2026-09-15 11:00:00', 1, 2, 1, 1, 'ACME-904', 'Conforme pedido de compra do cliente', 9, 8, '2026-09-16 08:00:00', 2,
        '2026-09-16 10:00:00', 7, '2026-09-16 11:00:00', 0, 1, 'S', 1),
       (10905, 1, 10905, 10905, 1, 1, '2026-12-02 15:00:00', 1, 2, 2, 1, NULL, 'Conforme pedido de compra do cliente', 1, 8, NULL, NULL, NULL, 7, NULL, 0, 1, 'N', 1);

-- The destination of the orders of ACME and Beta Tubos.
INSERT INTO PG_Destino_Venda_Terceiro (ID_Empresa, ID_Terceiro, ID_Destino_Venda, Data_Incl_Alteracao, ID_Resp_Incl_Alteracao,
                                       Destino_Padrao_do_Terceiro)
VALUES (1, 10900, 1, '2024-01-15 10:00:00', 1, 'S'), (1, 10905, 1, '2024-01-15 10:00:00', 1, 'S');

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Descricao_Material_PV,
                            Qtde_Total_Pedida_Item_PV, Codigo_Unidade_PV, Valor_Unitario_Item_PV, Valor_Total_PV,
                            Qtde_Total_Atendida_Item_PV, Aliquota_IPI_Item_PV, Aliquota_ICMS_Item_PV, Reducao_ICMS_Item_PV,
                            ID_Status_Pedido_Item, Faturamento_por_Pecas)
VALUES (10901, 1, 1, 1, 'CHAPA 2,00 x 1200 x 3000', 8.000, 'TON', 500, 4000.00, 0, 10, 18, 0, 1, 'N'),
       (10902, 1, 1, 1, 'CHAPA 2,00', 1500.000, 'TON', 5.5, 8250.00, 265.500, 10, 18, 0, 1, 'N'),
       (10903, 1, 1, 1, 'BOBINA 3,00 x 1500', 12.000, 'TON', 4100, 49200.00, 2.000, 10, 18, 0, 1, 'N'),
       (10904, 1, 1, 1, 'CHAPA 1,50 x 1200 x 3000', 10.000, 'TON', 4300, 43000.00, 10.000, 10, 18, 0, 3, 'N'),
       (10905, 1, 1, 1, 'TIRA 2,00 x 150', 3.000, 'TON', 4700, 14100.00, 0, 10, 18, 0, 1, 'N');

INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
                                    Quantidade_Atendida_Item_PV)
VALUES (10901, 1, '2026-12-20 00:00:00', 8.000, 0);

INSERT INTO VD_Pedido_Vinculado (ID_Pedido_Venda, ID_Pedido_Venda_Vinculo) VALUES (10901, 10903);

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote, Espessura_Lote,
                     Largura_Lote, Comprimento_Lote, Quantidade_Lote, Custo_Unitario_Aquisicao, Data_Entrada_Lote)
VALUES (1, 'A', 10901, 17004, 'A010901 CHAPA SAE 1008 2,00 X 1200,00 X 3000,00', 3003, 3001, 2, 1200, 3000, 2.000, 335.0000,
        '2026-11-20 08:00:00'),
       (1, 'A', 10902, 17004, 'A010902 CHAPA SAE 1008 2,00 X 1200,00 X 3000,00', 3003, 3001, 2, 1200, 3000, 3.000, 335.0000,
        '2026-11-20 08:00:00'),
       (1, 'A', 10903, 1, 'A010903 CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 3003, 3001, 1.5, 1200, 3000, 10.000, 3600.0000,
        '2026-09-01 08:00:00');

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)
VALUES (1, 'A', 10901, 6, 3001, 2.000), (1, 'A', 10902, 6, 3001, 3.000);

INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV,
                                            Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV,
                                            Reserva_Ativa, Reserva_Confirm)
VALUES (1, 10901, 1, '2026-12-20 00:00:00', 'A', 10901, 6, 3001, 2.000, 'S', 'S'),
       (1, 10901, 1, '2026-12-20 00:00:00', 'A', 10902, 6, 3001, 3.000, 'S', 'S');

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, Data_Emissao_NF_Fat,
                            ID_Responsavel_Frete, Custo_Frete_NF_Fat, Peso_Total_Bruto_NF_Fat, ID_Especie, Data_Inclusao_NF_Fat, ID_Resp_Emissao_NF)
VALUES (1, 10904, 1, 10900, 3, '2026-10-02 14:00:00', 1, 500.00, 10.000, 2, '2026-10-02 14:00:00', 1);

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Produto_Item_Fat, Serie_Lote_Item_Fat,
                                 ID_Lote_Item_Fat, Quantidade_Item_Fat, ID_Pedido_Venda, ID_Pedido_Venda_Item)
VALUES (1, 10904, 1, 1, 1, 'A', 10903, 10.000, 10904, 1);
