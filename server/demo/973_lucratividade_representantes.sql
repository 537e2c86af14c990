-- Billing costs of May 2026 for the profitability of sales per representative group. Carlos
-- Menezes (Representantes Internos) sells 2 t of coil A098601 in the head office (98601); Sul
-- Representações (Representantes Externos, registered in both companies with one CNPJ) sells
-- 1,5 t of A098602 there (98602) and 3 t of A098603 in the branch (98603); Paulo Andrade, of the
-- same group, 1 t of A098604 (98604). Carlos also bills a processing service (98605) and has a
-- sale on an invoice not yet issued (98606, status 2): neither counts in those reports.
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Data_Entrada_Lote, Custo_Unitario_Aquisicao)
VALUES (1, 'A', 98601, 4, 'A098601 BOBINA SAE 1008 2,00 X 1200,00', '2026-04-20 08:00:00', 3100.0000),
       (1, 'A', 98602, 4, 'A098602 BOBINA SAE 1008 2,00 X 1200,00', '2026-04-20 08:00:00', 3100.0000),
       (2, 'A', 98603, 4, 'A098603 BOBINA SAE 1008 2,00 X 1200,00', '2026-04-22 08:00:00', 3150.0000),
       (1, 'A', 98604, 4, 'A098604 BOBINA SAE 1008 2,00 X 1200,00', '2026-04-20 08:00:00', 3100.0000);

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Representante, ID_Condicao_Pagamento,
                            ID_Status_Faturamento, Data_Emissao_NF_Fat, ID_Especie, Data_Inclusao_NF_Fat, ID_Resp_Emissao_NF,
                            ID_Responsavel_Frete)
VALUES (1, 98601, 1, 1, 1, 1, 3, '2026-05-14 10:00:00', 2, '2026-05-14 09:30:00', 1, 1),
       (1, 98602, 1, 1, 2, 1, 3, '2026-05-15 10:00:00', 2, '2026-05-15 09:30:00', 1, 1),
       (2, 98603, 2, 8, 4, 1, 3, '2026-05-18 10:00:00', 2, '2026-05-18 09:30:00', 1, 1),
       (1, 98604, 1, 1, 3, 1, 3, '2026-05-19 10:00:00', 2, '2026-05-19 09:30:00', 1, 1),
       (1, 98605, 1, 1, 1, 1, 3, '2026-05-20 10:00:00', 2, '2026-05-20 09:30:00', 1, 1),
       (1, 98606, 1, 1, 1, 1, 2, '2026-05-21 10:00:00', 2, '2026-05-21 09:30:00', 1, 1);

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Produto_Item_Fat, Serie_Lote_Item_Fat,
                                 ID_Lote_Item_Fat, Descricao_Item_Fat, Quantidade_Item_Fat, Valor_Item_Fat, ICMS_Valor_Item_Fat)
VALUES (1, 98601, 1, 1, 4, 'A', 98601, 'BOBINA SAE 1008 2,00 X 1200,00', 2.000, 9000.00, 1080.00),
       (1, 98602, 1, 1, 4, 'A', 98602, 'BOBINA SAE 1008 2,00 X 1200,00', 1.500, 6300.00, 756.00),
       (2, 98603, 1, 2, 4, 'A', 98603, 'BOBINA SAE 1008 2,00 X 1200,00', 3.000, 12600.00, 1512.00),
       (1, 98604, 1, 1, 4, 'A', 98604, 'BOBINA SAE 1008 2,00 X 1200,00', 1.000, 4100.00, 492.00),
       (1, 98605, 1, 1, 4, 'A', 98601, 'DECAPAGEM BOBINA SAE 1008', 2.000, 600.00, 0),
       (1, 98606, 1, 1, 4, 'A', 98604, 'BOBINA SAE 1008 2,00 X 1200,00', 1.000, 4000.00, 480.00);

INSERT INTO CU_Mensal_Faturamento (ID_Empresa, ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, Serie_Lote, ID_Lote, Tipo_de_Operacao,
                                   Data_Emissao_NF_Fat, Quantidade_Item_Fat, Custo_Unit_Aquisicao, Custo_Unit_Processos_Externos,
                                   Custo_Unit_Processos_Internos, Custo_Unit_Embalagem, Custo_Unit_Transporte, Custo_Unit_Outras_Despesas,
                                   Custo_Unit_Comissao_Vendas)
VALUES (1, 1, 98601, 1, 'A', 98601, 'Venda', '2026-05-14 10:00:00', 2.000, 3100.0000, 0, 400.0000, 45.0000, 40.0000, 45.0000, 67.5000),
       (1, 1, 98602, 1, 'A', 98602, 'Venda', '2026-05-15 10:00:00', 1.500, 3100.0000, 0, 400.0000, 45.0000, 40.0000, 45.0000, 84.0000),
       (2, 2, 98603, 1, 'A', 98603, 'Venda', '2026-05-18 10:00:00', 3.000, 3150.0000, 0, 380.0000, 40.0000, 35.0000, 40.0000, 84.0000),
       (1, 1, 98604, 1, 'A', 98604, 'Venda', '2026-05-19 10:00:00', 1.000, 3100.0000, 0, 400.0000, 45.0000, 40.0000, 45.0000, 41.0000),
       (1, 1, 98605, 1, 'A', 98601, 'Venda de Serviços de Beneficiamento', '2026-05-20 10:00:00', 2.000, 0, 90.0000, 400.0000, 45.0000,
        40.0000, 45.0000, 4.5000),
       (1, 1, 98606, 1, 'A', 98604, 'Venda', '2026-05-21 10:00:00', 1.000, 3100.0000, 0, 400.0000, 45.0000, 40.0000, 45.0000, 40.0000);
