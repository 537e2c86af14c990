-- Profitability by customer and product in May 2026: Forjaria Alfa (1) buys 2 t in 10 pieces
-- at 300,00 a piece (98501, a sale), has an exchange invoice (98502), a processing service on an
-- order of type 6 (98503) and a lot sold without an order (98506, "Nota Fiscal", in no figure);
-- its registration of company 2 (8, same CNPJ) buys there (98505); scrap without lot of
-- subgroups 9 and 10 (98504). The sale's material FA-CH150 has the replacement cost of its sheet.
-- On 20/05 it returns 0,5 t of 98501 on CFOP 201 and 0,2 t on CFOP 101, no return of sold goods
-- (receipt 98501).
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Representante, ID_Tipo_Pedido_Venda, Data_Emissao_PV)
VALUES (98501, 1, 1, 1, 1, '2026-05-02 08:00:00'), (98506, 1, 1, 1, 6, '2026-05-02 08:00:00');

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Descricao_Material_PV, Codigo_Material_no_Cliente)
VALUES (98501, 1, 1, 1, 'CHAPA SAE 1008 1,50', 'FA-CH150'), (98506, 1, 1, 1, 'CORTE DE BOBINA DO CLIENTE', 'FA-CH150');

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Representante, ID_Condicao_Pagamento,
                            ID_Status_Faturamento, Data_Emissao_NF_Fat, ID_Troca, Valor_Total_Mercadoria_Fat, Valor_Total_NF_Fat,
                            ID_Especie, Data_Inclusao_NF_Fat, ID_Resp_Emissao_NF, ID_Responsavel_Frete)
VALUES (1, 98501, 1, 1, 1, 1, 3, '2026-05-05 09:00:00', NULL, 3000, 3000, 2, '2026-05-05 08:30:00', 1, 1),
       (1, 98502, 1, 1, 1, 1, 3, '2026-05-06 09:00:00', 1, 1000, 1000, 2, '2026-05-06 08:30:00', 1, 1),
       (1, 98503, 1, 1, 1, 1, 3, '2026-05-07 09:00:00', NULL, 500, 500, 2, '2026-05-07 08:30:00', 1, 1),
       (1, 98504, 1, 1, 1, 1, 3, '2026-05-08 09:00:00', NULL, 90, 90, 2, '2026-05-08 08:30:00', 1, 1),
       (1, 98505, 2, 8, 1, 1, 3, '2026-05-11 09:00:00', NULL, 800, 800, 2, '2026-05-11 08:30:00', 1, 1),
       (1, 98506, 1, 1, 1, 1, 3, '2026-05-12 09:00:00', NULL, 2000, 2000, 2, '2026-05-12 08:30:00', 1, 1);

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item,
                                 ID_Produto_Item_Fat, Serie_Lote_Item_Fat, ID_Lote_Item_Fat, Descricao_Item_Fat, Quantidade_Item_Fat,
                                 Qtde_Pecas_Item_Fat, Preco_Unitario_Item_Fat, Valor_Item_Fat, ICMS_Aliquota_Item_Fat, ICMS_Valor_Item_Fat)
VALUES (1, 98501, 1, 1, 98501, 1, 1, NULL, NULL, 'CHAPA SAE 1008 1,50 PARA FLANGE', 2, 10, 300, 3000, 12, 360),
       (1, 98502, 1, 1, 98501, 1, 1, NULL, NULL, 'CHAPA SAE 1008 1,50 PARA FLANGE', 1, 0, 1000, 1000, 12, 120),
       (1, 98503, 1, 1, 98506, 1, 1, NULL, NULL, 'CORTE DE BOBINA DO CLIENTE', 5, 0, 100, 500, 0, 0),
       (1, 98504, 1, 1, NULL, NULL, 7, NULL, NULL, 'CAVACO', 1, 0, 50, 50, 0, 0),
       (1, 98504, 2, 1, NULL, NULL, 13200, NULL, NULL, 'SUCATA', 1, 0, 40, 40, 0, 0),
       (1, 98505, 1, 2, NULL, NULL, 1, NULL, NULL, 'CHAPA SAE 1008 1,50', 1, 0, 800, 800, 12, 96),
       (1, 98506, 1, 1, NULL, NULL, 1, 'A', 97001, 'BOBINA SAE 1008 1,50', 1, 0, 2000, 2000, 12, 240);

INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, ID_Status_Recebimento, Data_Emissao_NF_Receb,
                            Data_Entrada_NF_Receb)
VALUES (98501, 1, 1, 1, 2, '2026-05-19 00:00:00', '2026-05-20 10:00:00');

INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Produto, ID_Entrada_Saida, ID_Serie_NF_Saida,
                                 ID_Nota_Fiscal_Saida, ID_Nota_Fiscal_Item_Saida, Quantidade_Recebida, Valor_Mercadoria_Receb_Item,
                                 Valor_Total_Recebido)
VALUES (98501, 1, 1, 1, 16500, 1, 98501, 1, 0.5, 750, 660), (98501, 2, 1, 1, 3501, 1, 98501, 1, 0.2, 300, 264);
