-- Stock reports: invoices of two customers with their lots (through the loadings, the
-- expeditions and the sales orders) for the material consumption per customer, and the
-- data-warehouse view of the current stock of both companies for the managerial list, with
-- an owner whose name holds an apostrophe. The view's names with blanks and accents are
-- written quoted in lower case, as both databases keep them.
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (115, 'Imprimir Consumo de Material', 'Imprimir o relatório de consumo de material por cliente');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 115, 'S'), (2, 1, 115, 'S');

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote, ID_Qualid_Material,
                     Espessura_Lote, Largura_Lote, Comprimento_Lote, Data_Entrada_Lote)
VALUES (1, 'A', 4951, 1, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 3001, 1, 1.5, 1200, 3000, '2026-10-05 09:00:00'),
       (1, 'A', 4952, 4, 'BOBINA SAE 1008 1,50 X 1200,00', 3001, 1, 1.5, 1200, 0, '2026-10-06 10:00:00'),
       (1, 'A', 4953, 2, 'CHAPA SAE 1008 2,00 X 1200,00 X 3000,00 DECAPADO E OLEADO', 3001, 2, 2, 1200, 3000, '2026-10-07 11:00:00');

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, Observacoes_PV) VALUES (4951, 1, 3002, 'Conforme pedido de compra do cliente'), (4952, 1, 3403, 'Conforme pedido de compra do cliente');

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Produto)
VALUES (4951, 1, 1), (4951, 2, 4), (4952, 1, 2);

INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Serie_Lote, ID_Lote, ID_Terceiro, Data_Inclusao, ID_Resp_Inclusao, Quantidade_Liberada, Quantidade_Bruta_Liberada, ID_Entrada_Saida, ID_Status_Expedicao, ID_Almoxarifado)
VALUES (4951, 1, 4951, 1, 'A', 4951, 3002, '2026-10-20 08:00:00', 1, 4.250, 4.292, 1, 2, 6), (4952, 1, 4951, 2, 'A', 4952, 3002, '2026-10-20 08:05:00', 1, 11.980, 12.100, 1, 2, 6), (4953, 1, 4952, 1, 'A', 4953, 3403, '2026-10-20 08:10:00', 1, 3.000, 3.030, 1, 2, 6);

INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, Calculo_por_Capac_Tot_de_Carga, ID_Tipo_Distribuicao) VALUES (4951, 1, 'N', 1);

INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Expedicao)
VALUES (4951, 1, 4951), (4951, 2, 4952), (4951, 3, 4953);

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, ID_Condicao_Pagamento,
                            ID_Representante, Data_Emissao_NF_Fat, ID_Especie, Data_Inclusao_NF_Fat, ID_Resp_Emissao_NF, ID_Responsavel_Frete)
VALUES (1, 4951, 1, 3002, 3, 1, 1, '2026-11-10 14:00:00', 2, '2026-11-10 14:00:00', 1, 1), (1, 4952, 1, 3403, 2, 1, 2, '2026-11-18 09:30:00', 2, '2026-11-18 09:30:00', 1, 1);

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Produto_Item_Fat, Serie_Lote_Item_Fat, ID_Lote_Item_Fat,
                                 ID_Carregamento, ID_Carregamento_Item, Quantidade_Item_Fat)
VALUES (1, 4951, 1, 1, 'A', 4951, 4951, 1, 2.350), (1, 4951, 2, 4, 'A', 4952, 4951, 2, 6.100),
       (1, 4952, 1, 2, 'A', 4953, 4951, 3, 1.875);

INSERT INTO Vandrelux_DW.View_DW_Estoque_Atual (Empresa, ID_Empresa, "proprietário", "família", ID_Grupo_Produto, Numero_do_Lote_Pai,
                                                    "descrição primeiro lote pai", Lote, "descrição", DP, "saldo atual", "qtde reservada",
                                                    "valor atual", "custo unitário", Almoxarifado, "observação gerencial")
VALUES ('Vandrelux Matriz', 1, 'Vandrelux', 'Chapa Laminada a Frio', 1, 'A003701', 'BOBINA SAE 1008 1,50 X 1200,00', 'A003707',
        'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 45, 6.200, 1.500, 32240.00, 5200.0000, 'Estoque', 'Girar antes do fim do mês'),
       ('Vandrelux Matriz', 1, 'Vandrelux', 'Bobina Laminada a Frio', 1, 'A003703', 'BOBINA SAE 1008 1,50 X 1200,00', 'A003703',
        'BOBINA SAE 1008 1,50 X 1200,00', 12, 8.350, NULL, 40915.00, 4900.0000, 'Matéria-Prima', NULL),
       ('Vandrelux Matriz', 1, 'D''Ávila Metais', 'Chapa Laminada a Frio', 1, 'A004001', 'BOBINA SAE 1020 3,00 X 1500,00', 'A004001',
        'CHAPA SAE 1020 3,00 X 1500,00 X 3000,00', 95, 3.000, 0, NULL, NULL, 'Material de Terceiros', 'Aguardando retirada'),
       ('Vandrelux Filial Sul', 2, 'Vandrelux Sul', 'Chapa Grossa', 3, 'B000120', 'CHAPA GROSSA 6,35 X 1500,00', 'B000121',
        'CHAPA SAE 1020 6,35 X 1500,00 X 6000,00', 30, 4.800, 2.000, 26880.00, 5600.0000, 'Estoque', NULL);
