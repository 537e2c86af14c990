-- The production reports and the positions of material with third parties.
-- Slitter 3 works two shifts (15 and 16 April 2024) on the first process of order 13700 (coil
-- A013700, 20 t): three productions, a power cut and a change of knives; the process is
-- concluded on the 16th. Order 13701's first process (a sheet lot) is concluded in May, so the
-- monthly production shows April and May.
-- Held by third parties: the coil A013702 is at the processor Decapagem Ômega (warehouse 2)
-- for the open external process 13702/1, sent on remittance invoice 13700 (CFOP 901); ten
-- cutting discs went to Metalúrgica Alfa for repair on invoice 13701 (CFOP 915, no lot) and
-- four came back in the finalised receipt 13700.
-- Held here: Metalúrgica Alfa's coil A013703 (entry invoice 45123, CFOP 901 entry) was cut by
-- order 13703 into the strips A013704 and A013705 for its sales order 13700, A013706 for stock
-- and the scrap A013707, all received in the finalised production receipt 13700.
INSERT INTO PG_Especie (ID_Especie, Descricao_Resu_Especie, Descricao_Especie) VALUES
  (55, 'NF-e', 'NF-e modelo 55');

INSERT INTO PG_Entrada_Saida (ID_Entrada_Saida, ID_Empresa, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,
                              ID_Conta_Contabil_Debito, ID_Conta_Contabil_Credito, ID_Tipo_Tributacao_IPI, ID_IPI_CST_Grupo, Codigo_Enquadramento_Legal_IPI, Interest_ID_Tipo_Trib_IPI, Interest_ID_IPI_CST_Grupo, Interest_CEnquadr_Legal_IPI, ID_Tipo_Tributacao_ICMS, Codigo_ICMS_CST, Interest_Tipo_Trib_ICMS, Interest_Codigo_ICMS_CST, ID_PIS_COFINS_CST_Grupo, Interest_ID_PIS_COFINS_CST_Grupo, Entrada_Saida_Disponivel, Fornecedor_Proprietario, Descricao_Completa) VALUES
  (13701, 1, '901', 'S', 'Remessa para Industrialização por Encomenda', '51101', '51102', 4, 2, 999, 4, 2, 999, 4, '50', 4, '50', 3, 3, 'S', 'N', 'Remessa para Industrialização por Encomenda'),
  (13702, 1, '915', 'S', 'Remessa para Conserto ou Reparo', '51101', '51102', 3, 2, 999, 3, 2, 999, 3, '90', 3, '90', 4, 4, 'S', 'N', 'Remessa para Conserto ou Reparo'),
  (13703, 1, '916', 'E', 'Retorno de Remessa para Conserto ou Reparo', '51101', '51102', 3, 1, 999, 3, 1, 999, 3, '90', 3, '90', 4, 4, 'S', 'S', 'Retorno de Remessa para Conserto ou Reparo');

INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Descricao_Recurso, Descricao_Resu_Recurso, Recurso_Disponivel, Producao_On_Line,
                        Perc_Maximo_Geracao_SubProduto, ID_Centro_Custo)
VALUES (13700, 1, 'Linha de Corte Longitudinal 3', 'Slitter 3', 'S', 'N', 2.50, 202);

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote,
                     Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote, Espessura_Lote, Largura_Lote, Comprimento_Lote,
                     Numero_Lote_Fornecedor, Serie_NF_Recebimento, Nota_Fiscal_Recebimento, Data_Emissao_NF_Recebimento,
                     ID_Operacao_Entrada, Data_Entrada_Lote)
VALUES (1, 'A', 13700, 4, 'A013700 BOBINA SAE 1008 1,50 X 1200,00', 3003, 3001, 'A', 13700, 1.50, 1200, 0, 'US-13700', NULL, NULL,
        NULL, NULL, '2024-04-01 08:00:00'),
       (1, 'A', 13701, 1, 'A013701 CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 3003, 3001, 'A', 13701, 1.50, 1200, 3000, 'US-13701',
        NULL, NULL, NULL, NULL, '2024-05-02 08:00:00'),
       (1, 'A', 13702, 4, 'A013702 BOBINA SAE 1008 1,50 X 1200,00', 3003, 3001, 'A', 13702, 1.50, 1200, 0, 'US-13702', NULL, NULL,
        NULL, NULL, '2024-04-03 08:00:00'),
       (1, 'A', 13703, 4, 'A013703 BOBINA SAE 1008 1,50 X 1200,00 (CLIENTE)', 3002, 3002, 'A', 13703, 1.50, 1200, 0, 'ALFA-7781',
        '1', 45123, '2024-04-17 00:00:00', 3504, '2024-04-18 08:00:00'),
       (1, 'A', 13704, 12500, 'A013704 TIRA SAE 1008 1,50 X 300,00', 3002, 3002, 'A', 13703, 1.50, 300, 0, 'ALFA-7781', NULL, NULL,
        NULL, NULL, '2024-04-19 17:00:00'),
       (1, 'A', 13705, 12500, 'A013705 TIRA SAE 1008 1,50 X 300,00', 3002, 3002, 'A', 13703, 1.50, 300, 0, 'ALFA-7781', NULL, NULL,
        NULL, NULL, '2024-04-19 17:00:00'),
       (1, 'A', 13706, 17009, 'A013706 TIRA SAE 1008 1,50 X 150,00', 3002, 3002, 'A', 13703, 1.50, 150, 0, 'ALFA-7781', NULL, NULL,
        NULL, NULL, '2024-04-19 17:00:00'),
       (1, 'A', 13707, 7, 'A013707 SUCATA DE APARAS', 3002, 3002, 'A', 13703, 0, 0, 0, 'ALFA-7781', NULL, NULL, NULL, NULL,
        '2024-04-19 17:00:00');

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)
VALUES (1, 'A', 13701, 3, 3001, 12.000),
       (1, 'A', 13702, 2, 12400, 7.500),
       (1, 'A', 13704, 10, 3002, 2.000),
       (1, 'A', 13705, 10, 3002, 3.000),
       (1, 'A', 13706, 10, 3002, 1.500),
       (1, 'A', 13707, 10, 3002, 0.150);

INSERT INTO PR_Ordem_Producao (ID_Ordem_Producao, ID_Empresa, Serie_Lote_Inicial, ID_Lote_Inicial, ID_Almoxarifado_Inicial,
                               ID_Terceiro_Inicial, Qtde_Produto_Lote_Inicial, Codigo_Unidade, Data_Ordem_Producao,
                               ID_Resp_Ordem_Producao, ID_Status_Ordem_Producao)
VALUES (13700, 1, 'A', 13700, 1, 3001, 20.000, 'TON', '2024-04-12 10:00:00', 1, 3),
       (13701, 1, 'A', 13701, 1, 3001, 12.000, 'TON', '2024-05-06 10:00:00', 1, 3),
       (13702, 1, 'A', 13702, 1, 3001, 7.500, 'TON', '2024-04-17 09:00:00', 1, 2),
       (13703, 1, 'A', 13703, 10, 3002, 6.650, 'TON', '2024-04-18 09:00:00', 1, 3);

INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Processo_Interno, ID_Terceiro_Processo,
                                        ID_Condicao_Pagamento, ID_Tipo_Processo, Serie_Lote_Pai, ID_Lote_Pai, ID_Almoxarifado_Pai,
                                        ID_Terceiro_Pai, Codigo_Unidade, Qtde_Processo_Prod_Lote_Pai, ID_Recurso, ID_Status_Processo,
                                        Prioridade_Producao_Processo, ID_Pedido_Compra, Data_Previsao_Processo, Data_Inicio_Processo,
                                        Data_Finalizacao_Processo, Data_Conclusao_Processo)
VALUES (13700, 1, 1, 'S', NULL, NULL, 12301, 'A', 13700, 1, 3001, 'TON', 20.000, 13700, 3, 1, NULL, NULL, '2024-04-15 06:15:00',
        '2024-04-16 12:40:00', '2024-04-16 14:00:00'),
       (13701, 1, 1, 'S', NULL, NULL, 12302, 'A', 13701, 1, 3001, 'TON', 12.000, 12301, 3, 1, NULL, NULL, '2024-05-10 07:00:00',
        '2024-05-10 13:00:00', '2024-05-10 15:00:00'),
       (13702, 1, 1, 'N', 12400, 1, 12303, 'A', 13702, 1, 3001, 'TON', 7.500, 12400, 2, 1, 13700, '2024-04-30 00:00:00', NULL, NULL,
        NULL),
       (13703, 1, 1, 'S', NULL, NULL, 12301, 'A', 13703, 10, 3002, 'TON', 6.650, 13700, 3, 1, NULL, NULL, '2024-04-19 07:00:00',
        '2024-04-19 16:00:00', '2024-04-20 09:00:00');

INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, ID_Ordem_Producao, ID_OrdProd_Processo,
                       Data_Incl_Pedido_Compra, ID_Status_Pedido_Compra, ID_Resp_Incl_Pedido_Compra, ID_Origem_Compra, ID_CO_Tipo_Pedido, ID_Terceiro_Entrega, ID_Tipo_Transporte)
VALUES (13700, 1, 12400, 1, 13702, 1, '2024-04-17 09:30:00', 1, 1, 1, 11, 3001, 1);

INSERT INTO PR_Recurso_Evento (ID_Recurso_Evento, ID_Recurso, ID_Tipo_Evento, Data_Inicio_Evento, Data_Final_Evento, ID_Ordem_Producao,
                               ID_Ordem_Producao_Proc, ID_Operador, Numero_Registro_Operador, Observacao_Evento, Quantidade_Produzida)
VALUES (13700, 13700, 100, '2024-04-15 06:00:00', '2024-04-15 14:00:00', NULL, NULL, 1, 1001, NULL, NULL),
       (13701, 13700, 20, '2024-04-15 06:15:00', '2024-04-15 09:45:00', 13700, 1, 1, 1001, 'Tiras de 300 mm', 9.500),
       (13702, 13700, 13002, '2024-04-15 09:45:00', '2024-04-15 10:15:00', NULL, NULL, 1, 1001, 'Queda de energia na linha', NULL),
       (13703, 13700, 20, '2024-04-15 10:15:00', '2024-04-15 13:45:00', 13700, 1, 1, 1001, NULL, 6.200),
       (13704, 13700, 200, '2024-04-15 14:00:00', '2024-04-15 14:00:00', NULL, NULL, 1, 1001, NULL, NULL),
       (13705, 13700, 100, '2024-04-16 06:00:00', '2024-04-16 14:00:00', NULL, NULL, 1, 1002, NULL, NULL),
       (13706, 13700, 20, '2024-04-16 06:10:00', '2024-04-16 12:10:00', 13700, 1, 1, 1002, NULL, 4.300),
       (13707, 13700, 13001, '2024-04-16 12:10:00', '2024-04-16 12:40:00', 13700, 1, 1, 1002, 'Facas de 300 mm', NULL),
       (13708, 13700, 200, '2024-04-16 14:00:00', '2024-04-16 14:00:00', NULL, NULL, 1, 1002, NULL, NULL);

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, ID_Especie, Data_Emissao_NF_Fat,
                            ID_Status_Faturamento, Nota_Fiscal_de_Entrada, Data_Inclusao_NF_Fat, ID_Resp_Emissao_NF, ID_Responsavel_Frete)
VALUES (1, 13700, 1, 12400, 1, 55, '2024-04-18 10:00:00', 2, 'N', '2024-04-18 10:00:00', 1, 1),
       (1, 13701, 1, 3002, 1, 55, '2024-04-22 09:00:00', 2, 'N', '2024-04-22 09:00:00', 1, 1);

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Empresa_do_Estoque, ID_Entrada_Saida,
                                 ID_Produto_Item_Fat, Serie_Lote_Item_Fat, ID_Lote_Item_Fat, ID_Almox_Item_Fat, ID_Terceiro_Item_Fat,
                                 Descricao_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat, Ignorar_Pendencia_Dev_Mercadoria)
VALUES (1, 13700, 1, 1, 1, 13701, 4, 'A', 13702, 1, 3001, 'BOBINA SAE 1008 1,50 X 1200,00', 'TON', 7.500, 'N'),
       (1, 13701, 1, 1, 1, 13702, 9, NULL, NULL, NULL, NULL, 'DISCO DE CORTE 7 POLEGADAS', 'UN', 10.000, 'N');

INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
                            Data_Emissao_NF_Receb, Data_Entrada_NF_Receb, ID_Status_Recebimento, ID_Especie)
VALUES (13700, 1, 3002, 3002, '1', 88137, '2024-05-06 00:00:00', '2024-05-07 09:00:00', 2, 55);

INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Produto, ID_Entrada_Saida, Codigo_Unidade,
                                 Quantidade_Recebida, ID_Serie_NF_Saida, ID_Nota_Fiscal_Saida, ID_Nota_Fiscal_Item_Saida,
                                 Ignorar_Pendencia_Ret_Mercadoria)
VALUES (13700, 1, 1, 9, 13703, 'UN', 4.000, 1, 13701, 1, 'N');

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,
                       Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, ID_Tipo_Pedido_Venda, Liberado_para_Expedicao,
                       ID_Origem_Compra)
VALUES (13700, 1, 3002, 3002, 1, 1, '2024-04-16 09:00:00', 1, 6501, 1, 1, 'OC-ALFA-137', 'Industrialização da bobina do cliente', 1,
        1, 'N', 1);

-- The destination of the processing orders of Metalúrgica Alfa.
INSERT INTO PG_Destino_Venda_Terceiro (ID_Empresa, ID_Terceiro, ID_Destino_Venda, Data_Incl_Alteracao, ID_Resp_Incl_Alteracao,
                                       Destino_Padrao_do_Terceiro)
VALUES (1, 3002, 1, '2024-01-15 10:00:00', 1, 'S');

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Codigo_Material_no_Cliente,
                            Descricao_Material_PV, Qtde_Total_Pedida_Item_PV, Codigo_Unidade_PV, Valor_Unitario_Item_PV, Valor_Total_PV,
                            Qtde_Total_Atendida_Item_PV, Aliquota_IPI_Item_PV, Aliquota_ICMS_Item_PV, Reducao_ICMS_Item_PV,
                            ID_Status_Pedido_Item, Faturamento_por_Pecas, Emitir_Certificado, Espessura_PV, Largura_PV, Comprimento_PV)
VALUES (13700, 1, 1, 12501, 'ALFA-TR-300', 'TIRA SAE 1008 1,50 X 300 (INDUSTRIALIZAÇÃO)', 5.000, 'TON', 350, 1750.00, 0, 0, 18, 0,
        1, 'N', 'N', 1.50, 300, 0);

INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
                                    Quantidade_Atendida_Item_PV, Entrega_Confirmada, ID_Status_PV_Item_Entrega)
VALUES (13700, 1, '2024-04-26 00:00:00', 5.000, 0, 'S', 1);

INSERT INTO PR_Ordem_Producao_Proc_Item (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Ordem_Producao_Proc_Item, ID_Empresa,
                                         ID_Produto_Filho, Descricao_Plano_Corte, Quantidade_Proc_Item, Codigo_Unidade,
                                         Qtde_Pecas_Proc_Item)
VALUES (13703, 1, 1, 1, 12500, 'TIRAS 1,50 X 300 (PV 013700/01)', 5.000, 'TON', 2),
       (13703, 1, 2, 1, 17009, 'TIRAS 1,50 X 150 PARA ESTOQUE', 1.500, 'TON', 1);

INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Processo,
                                                 ID_Ordem_Producao_Proc_Item, ID_Tipo_Destino, Serie_Lote_Filho, ID_Lote_Filho,
                                                 ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Qtde_OP_Proc_Item_Destino,
                                                 Descricao_Destino, ID_Almoxarifado_Filho, ID_Terceiro_Filho)
VALUES (13700, 1, 13703, 1, 1, 1, 'A', 13704, 13700, 1, '2024-04-26 00:00:00', 2.000,
        'Metalúrgica Alfa (PV: 013700/01 - 26/04/2024)', 10, 3002),
       (13701, 1, 13703, 1, 1, 1, 'A', 13705, 13700, 1, '2024-04-26 00:00:00', 3.000,
        'Metalúrgica Alfa (PV: 013700/01 - 26/04/2024)', 10, 3002),
       (13702, 1, 13703, 1, 2, 3, 'A', 13706, NULL, NULL, NULL, 1.500, 'Produção para Estoque', 10, 3002);

INSERT INTO PR_Ordem_Producao_Receb (ID_Ordem_Producao_Receb, ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Proc, Serie_Lote_Pai,
                                     ID_Lote_Pai, ID_Almoxarifado_Pai, ID_Terceiro_Pai, Qtde_Atual_Prod_Lote_Pai, Qtde_Real_Prod_Lote_Pai,
                                     Data_Producao_Receb, ID_Resp_Producao_Receb, ID_Status_OP_Receb)
VALUES (13700, 1, 13703, 1, 'A', 13703, 10, 3002, 6.650, 6.650, '2024-04-19 17:00:00', 1, 2);

INSERT INTO PR_Ordem_Producao_Receb_Item (ID_Ordem_Producao_Receb, ID_Ordem_Producao_Receb_Item, Serie_Lote_Filho, ID_Lote_Filho,
                                          ID_Ordem_Producao_Proc_Item, ID_OP_Proc_Item_Destino, Qtde_Receb_OP_RecItem,
                                          Aguardar_Inspecao_Fornecedor)
VALUES (13700, 1, 'A', 13704, 1, 13700, 2.000, 'N'),
       (13700, 2, 'A', 13705, 1, 13701, 3.000, 'N'),
       (13700, 3, 'A', 13706, 2, 13702, 1.500, 'N'),
       (13700, 4, 'A', 13707, NULL, NULL, 0.150, 'N');
