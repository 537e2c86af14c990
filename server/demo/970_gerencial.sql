-- The scheduled-supply customer dashboard on Forjaria Alfa (1): its active technical sheet
-- ALFA-9701 (raw-material code MP-97) and ALFA-9702 in status 5 (code MP-98). Coils it supplied,
-- the company's (3001): A097001 with 12,5 t in warehouse 4 (counts) and 3 t in warehouse 2 (does
-- not), A097003 of code MP-98 (does not); its own coil A097002 with 4 t without location. Order
-- 97001 (30 t ordered, 5 delivered, 1 eliminated from the schedule): 6 t of item 1 on production order
-- 97001 (its first process ended), 2 t in separation, expedition 97001 of A097011 (3,5 t,
-- reserved and confirmed, not invoiced) and expedition 97002 of A097012 (1,5 t, invoiced on
-- 97003). Invoices of ALFA-9701 since July. User 9, "Compras Forjaria Alfa", is tied to the
-- customer and sees only it. The second material, 9703, is at the end.
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa, Endereco_EMail_Externo, ID_Tipo_Perfil,
                         ID_Grupo_Entidade, ID_Entidade_Pai, ID_Empresa_Padrao_Entidade, ID_Terceiro_Entidade)
VALUES (9, 'Compras Forjaria Alfa', 'compras.alfa', 'S', 'compras@alfa.example', 2, 3, 2, 1, 1);

INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (1, 9, 'S');

INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido)
SELECT 1, 9, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'GER_Clientes_de_Programacao';

INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, Descricao_Material_FT,
                                          Cod_Materia_Prima_Cliente, ID_Status_FT_ClienteProduto, ID_Resp_Inclusao_FT, Data_Inclusao_FT)
VALUES (1, 1, 1, 'ALFA-9701', 'CHAPA SAE 1008 1,50 PARA FLANGE', 'MP-97', 1, 1, '2026-06-01 08:00:00'),
       (1, 1, 1, 'ALFA-9702', 'CHAPA SAE 1008 1,50 PARA ARRUELA', 'MP-98', 5, 1, '2026-06-01 08:00:00');

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote, Numero_Lote_Fornecedor,
                     Nota_Fiscal_Recebimento, Data_Emissao_NF_Recebimento, Espessura_Lote, Largura_Lote, Comprimento_Lote, Data_Entrada_Lote,
                     ID_Origem_Compra)
VALUES (1, 'A', 97001, 4, 'A097001 BOBINA SAE 1008 1,50 DA FORJARIA', 1, 3001, 'MP-97-001', 97001, '2026-10-05 00:00:00', 1.5, 1200, 0,
        '2026-10-06 08:00:00', 1),
       (1, 'A', 97002, 4, 'A097002 BOBINA SAE 1008 1,50 DO CLIENTE', 1, 1, 'MP-97-002', 97002, '2026-11-03 00:00:00', 1.5, 1200, 0,
        '2026-11-04 08:00:00', 1),
       (1, 'A', 97003, 4, 'A097003 BOBINA SAE 1008 1,50 ARRUELA', 1, 3001, 'MP-98-001', 97003, '2026-11-10 00:00:00', 1.5, 1200, 0,
        '2026-11-11 08:00:00', 1),
       (1, 'A', 97010, 1, 'A097010 CHAPA SAE 1008 1,50 EM PROCESSO', 1, 3001, NULL, NULL, NULL, 1.5, 1200, 3000, '2026-12-10 08:00:00', 1),
       (1, 'A', 97011, 1, 'A097011 CHAPA SAE 1008 1,50 FLANGE', 1, 3001, NULL, NULL, NULL, 1.5, 1200, 3000, '2026-12-08 08:00:00', 1),
       (1, 'A', 97012, 1, 'A097012 CHAPA SAE 1008 1,50 FLANGE', 1, 3001, NULL, NULL, NULL, 1.5, 1200, 3000, '2026-12-02 08:00:00', 1);

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote, ID_Localizacao)
VALUES (1, 'A', 97001, 4, 3001, 12.500, 3701), (1, 'A', 97001, 2, 3001, 3.000, 3704), (1, 'A', 97002, 1, 1, 4.000, NULL),
       (1, 'A', 97003, 4, 3001, 6.000, 3702), (1, 'A', 97011, 6, 3001, 3.500, 3703);

INSERT INTO CE_Movimento_Lote (ID_Movimento_Lote, ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote)
VALUES (97001, 1, 'A', 97001, '2026-10-06 08:00:00'), (97002, 1, 'A', 97002, '2026-11-04 08:00:00'),
       (97003, 1, 'A', 97003, '2026-11-11 08:00:00');

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda, Data_Emissao_PV,
                       ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao, Pedido_Compra_Cliente,
                       ID_Status_Pedido_Venda, ID_Tipo_Pedido_Venda, Liberado_para_Expedicao, ID_Origem_Compra)
VALUES (97001, 1, 1, 1, 1, 1, '2026-07-01 09:00:00', 1, 6501, 1, 1, 'PROG-2026', 9, 1, 'S', 1),
       -- Metalúrgica Alfa's processing services of November, invoiced (the monthly costs at the end).
       (97002, 1, 3002, 3002, 1, 1, '2026-11-02 09:00:00', 1, 1, 1, 1, 'BENEF-1126', 10, 6, 'S', 1);

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Descricao_Material_PV, Codigo_Material_no_Cliente,
                            Qtde_Total_Pedida_Item_PV, Codigo_Unidade_PV, Valor_Unitario_Item_PV, Valor_Total_PV, Qtde_Total_Atendida_Item_PV,
                            Aliquota_IPI_Item_PV, Aliquota_ICMS_Item_PV, Reducao_ICMS_Item_PV, ID_Status_Pedido_Item, Faturamento_por_Pecas)
VALUES (97001, 1, 1, 1, 'CHAPA SAE 1008 1,50 PARA FLANGE', 'ALFA-9701', 30.000, 'TON', 5200.00, 156000.00, 5.000, 0, 18, 0, 1, 'N');

INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
                                    Quantidade_Atendida_Item_PV, ID_Status_PV_Item_Entrega, Qtde_Eliminada_da_Programacao)
VALUES (97001, 1, '2027-01-15 00:00:00', 30.000, 5.000, 1, 1.000);

INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote,
                                            ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm,
                                            Data_Conf_Reserva, ID_Resp_Conf_Reserva)
VALUES (1, 97001, 1, '2027-01-15 00:00:00', 'A', 97011, 6, 3001, 3.500, 'S', 'S', '2026-12-08 10:00:00', 1),
       (1, 97001, 1, '2027-01-15 00:00:00', 'A', 97012, 6, 3001, 1.500, 'S', 'S', '2026-12-02 10:00:00', 1);

INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote,
                          ID_Almoxarifado, ID_Terceiro, ID_Status_Expedicao, Quantidade_Liberada, Quantidade_Bruta_Liberada,
                          Qtde_Pecas_Liberada, Data_Inclusao, ID_Resp_Inclusao, Data_para_Entrega, Ordem_de_Expedicao_Emitida,
                          ID_Entrada_Saida)
VALUES (97001, 1, 97001, 1, '2027-01-15 00:00:00', 'A', 97011, 6, 3001, 1, 3.500, 3.550, 120, '2026-12-08 10:00:00', 1,
        '2027-01-14 00:00:00', 'N', 1),
       (97002, 1, 97001, 1, '2027-01-15 00:00:00', 'A', 97012, 6, 3001, 1, 1.500, 1.520, 50, '2026-12-02 10:00:00', 1,
        '2027-01-14 00:00:00', 'N', 1);

INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, Calculo_por_Capac_Tot_de_Carga, ID_Tipo_Distribuicao) VALUES (97001, 1, 'N', 1);

INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Expedicao) VALUES (97001, 1, 97002);

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, ID_Condicao_Pagamento,
                            ID_Representante, Data_Emissao_NF_Fat, ID_Especie, Data_Inclusao_NF_Fat, ID_Resp_Emissao_NF, ID_Responsavel_Frete)
VALUES (1, 97001, 1, 1, 3, 6501, 1, '2026-08-12 14:00:00', 2, '2026-08-12 14:00:00', 1, 1),
       (1, 97002, 1, 1, 3, 6501, 1, '2026-10-20 14:00:00', 2, '2026-10-20 14:00:00', 1, 1),
       (1, 97003, 1, 1, 3, 6501, 1, '2026-12-03 14:00:00', 2, '2026-12-03 14:00:00', 1, 1);

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Produto_Item_Fat, Serie_Lote_Item_Fat, ID_Lote_Item_Fat,
                                 ID_Pedido_Venda, ID_Pedido_Venda_Item, Descricao_Item_Fat, Quantidade_Item_Fat, Qtde_Pecas_Item_Fat,
                                 ID_Carregamento, ID_Carregamento_Item)
VALUES (1, 97001, 1, 1, 'A', 97011, 97001, 1, 'CHAPA SAE 1008 1,50 PARA FLANGE', 1.500, 50, NULL, NULL),
       (1, 97002, 1, 1, 'A', 97011, 97001, 1, 'CHAPA SAE 1008 1,50 PARA FLANGE', 2.000, 70, NULL, NULL),
       (1, 97003, 1, 1, 'A', 97012, 97001, 1, 'CHAPA SAE 1008 1,50 PARA FLANGE', 1.500, 50, 97001, 1);

INSERT INTO PR_Ordem_Separacao (ID_Ordem_Separacao, ID_Empresa, ID_Pedido_Venda, ID_Status_Ordem_Separacao, Data_Inclusao_OS, ID_Resp_Inclusao)
VALUES (97001, 1, 97001, 1, '2026-12-15 09:00:00', 1);

INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item,
                                     Data_Entrega_Item_PV, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Solicitada,
                                     ID_Status_OS_Item)
VALUES (97001, 1, 1, 97001, 1, '2027-01-15 00:00:00', 'A', 97011, 6, 3001, 2.000, 1);

INSERT INTO PR_Ordem_Producao (ID_Ordem_Producao, ID_Empresa, Serie_Lote_Inicial, ID_Lote_Inicial, ID_Almoxarifado_Inicial,
                               ID_Terceiro_Inicial, Qtde_Produto_Lote_Inicial, Codigo_Unidade, Data_Ordem_Producao, ID_Resp_Ordem_Producao,
                               ID_Status_Ordem_Producao)
VALUES (97001, 1, 'A', 97001, 4, 3001, 8.000, 'TON', '2026-12-09 08:00:00', 1, 1);

INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Processo_Interno, Serie_Lote_Pai, ID_Lote_Pai,
                                        ID_Almoxarifado_Pai, ID_Terceiro_Pai, Codigo_Unidade, Qtde_Processo_Prod_Lote_Pai, ID_Recurso,
                                        ID_Status_Processo, Prioridade_Producao_Processo)
VALUES (97001, 1, 1, 'S', 'A', 97001, 4, 3001, 'TON', 8.000, 12301, 3, 1),
       (97001, 2, 1, 'S', 'A', 97010, 3, 3001, 'TON', 8.000, 12301, 2, 1);

INSERT INTO PR_Ordem_Producao_Proc_Item (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Ordem_Producao_Proc_Item, ID_Empresa, ID_Produto_Filho,
                                         Descricao_Plano_Corte, Quantidade_Proc_Item, Codigo_Unidade, Qtde_Pecas_Proc_Item)
VALUES (97001, 2, 1, 1, 1, 'CHAPAS 1,50 X 1200 X 3000 PARA FLANGE', 8.000, 'TON', 270);

INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Processo,
                                                 ID_Ordem_Producao_Proc_Item, ID_Tipo_Destino, Qtde_OP_Proc_Item_Destino, ID_Pedido_Venda,
                                                 ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote_Filho, ID_Lote_Filho,
                                                 ID_Almoxarifado_Filho, ID_Terceiro_Filho, Descricao_Destino)
VALUES (97001, 1, 97001, 2, 1, 1, 6.000, 97001, 1, '2027-01-15 00:00:00', 'A', 97013, 3, 3001,
        'Forjaria Alfa (PV: 097001/01 - 15/01/2027)');

-- A second material of the customer, sheet 9703 (a code of digits alone, shorter than
-- ALFA-9701): item 97001/2 (6 t) with expedition 97003 of A097014 (1,2 t, reserved and
-- confirmed) ready, and 2 t of production order 97001's 8 t for it on A097015, so every tab of the dashboard
-- and its spreadsheet show more than one row.
INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, Descricao_Material_FT,
                                          Cod_Materia_Prima_Cliente, ID_Status_FT_ClienteProduto, ID_Resp_Inclusao_FT, Data_Inclusao_FT)
VALUES (1, 1, 1, '9703', 'CHAPA SAE 1008 1,50 PARA DISCO', 'MP-97', 1, 1, '2026-06-01 08:00:00');

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote, Numero_Lote_Fornecedor,
                     Nota_Fiscal_Recebimento, Data_Emissao_NF_Recebimento, Espessura_Lote, Largura_Lote, Comprimento_Lote, Data_Entrada_Lote,
                     ID_Origem_Compra)
VALUES (1, 'A', 97014, 1, 'A097014 CHAPA SAE 1008 1,50 DISCO', 1, 3001, NULL, NULL, NULL, 1.5, 1200, 3000, '2026-12-11 08:00:00', 1);

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote, ID_Localizacao)
VALUES (1, 'A', 97014, 6, 3001, 1.200, 3703);

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Descricao_Material_PV, Codigo_Material_no_Cliente,
                            Qtde_Total_Pedida_Item_PV, Codigo_Unidade_PV, Valor_Unitario_Item_PV, Valor_Total_PV, Qtde_Total_Atendida_Item_PV,
                            Aliquota_IPI_Item_PV, Aliquota_ICMS_Item_PV, Reducao_ICMS_Item_PV, ID_Status_Pedido_Item, Faturamento_por_Pecas)
VALUES (97001, 2, 1, 1, 'CHAPA SAE 1008 1,50 PARA DISCO', '9703', 6.000, 'TON', 5200.00, 31200.00, 0, 0, 18, 0, 1, 'N');

INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
                                    Quantidade_Atendida_Item_PV, ID_Status_PV_Item_Entrega, Qtde_Eliminada_da_Programacao)
VALUES (97001, 2, '2027-01-15 00:00:00', 6.000, 0, 1, 0);

INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote,
                                            ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm,
                                            Data_Conf_Reserva, ID_Resp_Conf_Reserva)
VALUES (1, 97001, 2, '2027-01-15 00:00:00', 'A', 97014, 6, 3001, 1.200, 'S', 'S', '2026-12-11 10:00:00', 1);

INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote,
                          ID_Almoxarifado, ID_Terceiro, ID_Status_Expedicao, Quantidade_Liberada, Quantidade_Bruta_Liberada,
                          Qtde_Pecas_Liberada, Data_Inclusao, ID_Resp_Inclusao, Data_para_Entrega, Ordem_de_Expedicao_Emitida,
                          ID_Entrada_Saida)
VALUES (97003, 1, 97001, 2, '2027-01-15 00:00:00', 'A', 97014, 6, 3001, 1, 1.200, 1.220, 40, '2026-12-11 10:00:00', 1,
        '2027-01-14 00:00:00', 'N', 1);

INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Processo,
                                                 ID_Ordem_Producao_Proc_Item, ID_Tipo_Destino, Qtde_OP_Proc_Item_Destino, ID_Pedido_Venda,
                                                 ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote_Filho, ID_Lote_Filho,
                                                 ID_Almoxarifado_Filho, ID_Terceiro_Filho, Descricao_Destino)
VALUES (97002, 1, 97001, 2, 1, 1, 2.000, 97001, 2, '2027-01-15 00:00:00', 'A', 97015, 3, 3001,
        'Forjaria Alfa (PV: 097001/02 - 15/01/2027)');

-- Monthly costs of the head office for October and November 2026, each with the cost centres
-- of production; December not yet entered.
INSERT INTO CU_Mensal (ID_Empresa, Ano, Mes, Qtde_Total_Produzida, Qtde_Total_Vendida, Qtde_Total_Embalagem, Custo_Total_Embalagem,
                       Custo_Total_Outras_Despesas)
VALUES (1, 2026, 10, 100.000, 90.000, 20.000, 1000.00, 4500.00), (1, 2026, 11, 120.000, 110.000, 25.000, 1250.00, 5500.00);
INSERT INTO CU_Mensal_Centro_Custo (ID_Empresa, Ano, Mes, ID_Centro_Custo, Qtde_Total_Produzida_CC, Custo_Total_Centro_Custo)
VALUES (1, 2026, 10, 201, 60.000, 30000.00), (1, 2026, 10, 202, 40.000, 20000.00), (1, 2026, 11, 201, 120.000, 57600.00);

-- November 2026 priced for the profitability reports: invoice 97004 of Metalúrgica Alfa (3002)
-- sells 3 t of coil A097021 (3.200,00 a tonne) and bills the processing of 4 t of A013604, the
-- customer's coil decaped outside under purchase order 13600, on the processing-services order
-- 97002 (1,5 % commission). The billing-cost rows below are those the processing of 11/2026 for
-- the head office alone writes, so the reports print at once.
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote, Numero_Lote_Fornecedor,
                     Nota_Fiscal_Recebimento, Data_Emissao_NF_Recebimento, Espessura_Lote, Largura_Lote, Comprimento_Lote, Data_Entrada_Lote,
                     ID_Origem_Compra, Custo_Unitario_Aquisicao)
VALUES (1, 'A', 97021, 4, 'A097021 BOBINA SAE 1008 2,00 X 1200,00', 1, 3001, 'US-97021', 97021, '2026-11-05 00:00:00', 2.0, 1200, 0,
        '2026-11-06 08:00:00', 1, 3200.0000);

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Descricao_Material_PV, Codigo_Material_no_Cliente,
                            Qtde_Total_Pedida_Item_PV, Codigo_Unidade_PV, Valor_Unitario_Item_PV, Valor_Total_PV, Qtde_Total_Atendida_Item_PV,
                            Aliquota_IPI_Item_PV, Aliquota_ICMS_Item_PV, Reducao_ICMS_Item_PV, ID_Status_Pedido_Item, Faturamento_por_Pecas,
                            Percentual_Comissao_Venda)
VALUES (97002, 1, 1, 4, 'DECAPAGEM BOBINA SAE 1008 1,50 X 1200', 'MA-DEC-150', 4.000, 'TON', 300.00, 1200.00, 4.000, 0, 0, 0, 3, 'N', 1.50);

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, ID_Condicao_Pagamento,
                            ID_Representante, Data_Emissao_NF_Fat, ID_Especie, Data_Inclusao_NF_Fat, ID_Resp_Emissao_NF, ID_Responsavel_Frete,
                            Custo_Frete_NF_Fat)
VALUES (1, 97004, 1, 3002, 3, 1, 1, '2026-11-26 15:30:00', 2, '2026-11-26 15:30:00', 1, 1, 350.00);

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Produto_Item_Fat, Serie_Lote_Item_Fat,
                                 ID_Lote_Item_Fat, ID_Pedido_Venda, ID_Pedido_Venda_Item, Descricao_Item_Fat, Quantidade_Item_Fat,
                                 Valor_Item_Fat, ICMS_Valor_Item_Fat)
VALUES (1, 97004, 1, 1, 4, 'A', 97021, NULL, NULL, 'BOBINA SAE 1008 2,00 X 1200,00', 3.000, 15600.00, 2808.00),
       (1, 97004, 2, 1, 4, 'A', 13604, 97002, 1, 'DECAPAGEM BOBINA SAE 1008 1,50 X 1200', 4.000, 1200.00, 0);

-- The processing of 11/2026 (head office): 57.600,00 over 120 t internal, 1.250,00 over 25 t
-- packing, 5.500,00 over 110 t other expenses; 350,00 of freight over 97004's 7 t; 97004/2 takes
-- 1.200,00 x 1,5 % over 4 t of commission and purchase order 13600's 85,00 a tonne outside.
INSERT INTO CU_Mensal_Faturamento (ID_Empresa, ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, Serie_Lote, ID_Lote, Tipo_de_Operacao,
                                   Data_Emissao_NF_Fat, Quantidade_Item_Fat, Custo_Unit_Aquisicao, Custo_Unit_Processos_Externos,
                                   Custo_Unit_Processos_Internos, Custo_Unit_Embalagem, Custo_Unit_Transporte, Custo_Unit_Outras_Despesas,
                                   Custo_Unit_Comissao_Vendas)
VALUES (1, 1, 4951, 1, 'A', 4951, 'Venda', '2026-11-10 14:00:00', 2.350, 0, 0, 480.0000, 50.0000, 0, 50.0000, 0),
       (1, 1, 4951, 2, 'A', 4952, 'Venda', '2026-11-10 14:00:00', 6.100, 0, 0, 480.0000, 50.0000, 0, 50.0000, 0),
       (1, 1, 8781, 1, 'A', 8781, 'Venda', '2026-11-25 00:00:00', 2.500, 0, 0, 480.0000, 50.0000, 0, 50.0000, 0),
       (1, 1, 8781, 2, 'A', 8782, 'Venda', '2026-11-25 00:00:00', 3.000, 0, 0, 480.0000, 50.0000, 0, 50.0000, 0),
       (1, 1, 16961, 2, 'A', 16961, 'Venda', '2026-11-27 10:00:00', 4.100, 0, 0, 480.0000, 50.0000, 0, 50.0000, 0),
       (1, 1, 97004, 1, 'A', 97021, 'Venda', '2026-11-26 15:30:00', 3.000, 3200.0000, 0, 480.0000, 50.0000, 50.0000, 50.0000, 0),
       (1, 1, 97004, 2, 'A', 13604, 'Venda de Serviços de Beneficiamento', '2026-11-26 15:30:00', 4.000, 0, 85.0000, 480.0000, 50.0000,
        50.0000, 50.0000, 4.5000);
INSERT INTO CU_Mensal_Faturamento_Processo (ID_Empresa, ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Recurso, Custo_Unit_Processo,
                                            Custo_Unit_Processo_Transporte)
VALUES (1, 1, 97004, 2, 12400, 85.0000, 0);
-- For the lot report's process detail, 97004/2 also shows a production receipt (13700, cut on
-- Tesoura 1) and the remittance of the coil to Decapagem Ômega (invoice 1/13700, 15,00 a tonne
-- of freight), as an earlier processing kept them; processing the month again leaves only the
-- outside process above.
INSERT INTO CU_Mensal_Faturamento_Processo (ID_Empresa, ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Recurso, ID_Ordem_Producao_Receb,
                                            NF_Remessa_Serie, NF_Remessa_Numero, Custo_Unit_Processo, Custo_Unit_Processo_Transporte)
VALUES (1, 1, 97004, 2, 12401, 13700, NULL, NULL, 40.0000, 0),
       (1, 1, 97004, 2, 12400, NULL, '1', 13700, 0, 15.0000);

-- The billing data-warehouse pivot: March and April 2016 over both companies, three families,
-- two CFOPs and operation types; the customer "D'Ávila Ferragens" has a quote in its name.
INSERT INTO Vandrelux_DW.DW_Faturamento (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, Data_Emissao_NF_Fat, Nome_Fantasia_Empresa,
                                         Quantidade_Item_Fat, Descr_Status_Faturamento, Tipo_de_Operacao, Nota_Fiscal_de_Entrada,
                                         Cliente_de_Programacao, Descricao_Tipo_Produto, Descricao_Representante_Grupo,
                                         Prazo_Medio_para_Pagto, Segmento_de_Mercado, Descricao_SubGrupo_Produto, CFOPS_NF_Fat,
                                         Descricao_Grupo_Produto, Nome_Fantasia_Terceiro, Estado_Municipio, Valor_Item_Fat,
                                         ICMS_Valor_Item_Fat, IPI_Valor_Item_Fat, Custo_Item_Fat, Margem_Obtida) VALUES
  (1, 16001, 1, '2016-03-02 09:00:00', 'Vandrelux Matriz', 2.5, 'Ativa', 'Venda', 'Não', 'Sim', 'CHAPA LAMINADA A FRIO', 'Grupo Sul', 28,
   'Autopeças', 'Chapas', '5.101', 'Aço Carbono', 'Forjaria Alfa', 'SP - São Bernardo do Campo', 12500.00, 2250.00, 625.00, 10000.00, 20.00),
  (1, 16002, 1, '2016-03-15 14:30:00', 'Vandrelux Matriz', 1.2, 'Ativa', 'Venda', 'Não', 'Não', 'BOBINA GALVANIZADA', 'Grupo Sul', 30,
   'Construção Civil', 'Bobinas', '5.101', 'Galvanizado', 'D''Ávila Ferragens', 'SP - Santo André', 7800.00, 1404.00, 390.00, 6500.00, 16.67),
  (1, 16003, 1, '2016-03-31 18:45:00', 'Vandrelux Matriz', 0.8, 'Ativa', 'Remessa para Industrialização', 'Não', 'Não', 'CHAPA INOX 304',
   'Grupo Norte', 45, 'Linha Branca', 'Chapas', '5.901', 'Inox', 'Forjaria Alfa', 'SP - São Bernardo do Campo', 14400.00, 0.00, 0.00,
   12000.00, 0.00),
  (1, 20001, 1, '2016-03-21 10:00:00', 'Vandrelux Filial Sul', 3.0, 'Ativa', 'Venda', 'Não', 'Sim', 'CHAPA LAMINADA A FRIO', 'Grupo Norte', 28,
   'Autopeças', 'Chapas', '6.101', 'Aço Carbono', 'Metalúrgica Beta', 'MG - Contagem', 15000.00, 1800.00, 750.00, 12300.00, 18.00),
  (1, 16010, 1, '2016-04-05 08:15:00', 'Vandrelux Matriz', 1.5, 'Ativa', 'Venda', 'Não', 'Não', 'BOBINA GALVANIZADA', 'Grupo Sul', 30,
   'Construção Civil', 'Bobinas', '5.101', 'Galvanizado', 'D''Ávila Ferragens', 'SP - Santo André', 9750.00, 1755.00, 487.50, 8100.00, 16.92),
  (1, 20010, 1, '2016-04-20 16:00:00', 'Vandrelux Filial Sul', 2.0, 'Ativa', 'Remessa para Industrialização', 'Não', 'Sim', 'CHAPA INOX 304',
   'Grupo Norte', 45, 'Linha Branca', 'Chapas', '6.901', 'Inox', 'Metalúrgica Beta', 'MG - Contagem', 36000.00, 0.00, 0.00, 30000.00, 0.00);
