-- Billing reports and shipments by carrier: issued invoices over November and December. Order
-- 16900 of Forjaria Alfa was billed by NF 16900 (November, loading 16900 of Rápido Sul on gate
-- entry 16900) and NF 16901 (December, to Alfa Campinas, loading 16901 of Expresso Paulista on
-- gate entry 16901, carrying 850,00 of returned goods). NF 16902 returns two coils to Usina
-- Norte (operation 201 S) through request 16900, whose items point at receipts 16900 (series 1)
-- and 16901 (no series); NF 16903 is a sale on loading 16902, which never reached the gate.
INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Caminhao, ID_Empresa, Nome_Motorista, Data_Chegada, Data_Entrada, Data_Saida,
                              Possui_Ordem_Coleta, Processo_de_Entrada_ou_Saida, Documento_Motorista, ID_Status_PT_Entrada_Saida, ID_Responsavel_Frete, Calculo_por_Capac_Tot_de_Carga)
VALUES (16900, 1, 1, 'José Aparecido Souza', '2026-11-10 06:40:00', '2026-11-10 06:55:00', '2026-11-10 15:10:00', 'N', 'S', '33.831.100-0', 4, 1, 'N'),
       (16901, 2, 1, 'Antônio Carlos Lima', '2026-12-08 07:05:00', '2026-12-08 07:20:00', '2026-12-08 14:30:00', 'N', 'S', '33.839.019-1', 4, 1, 'N');

INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, ID_PT_Entrada_Saida, ID_Status_Carregamento, Data_Inclusao, ID_Resp_Inclusao,
                             Data_Conclusao, ID_Resp_Conclusao, Observacao_Carregamento, ID_Transportadora, ID_Tipo_Caminhao,
                             Valor_Custos_Extras, Calculo_por_Capac_Tot_de_Carga, Capacidade_Total_de_Carga, ID_Tipo_Distribuicao,
                             Fat_Antecipado_Autorizado)
VALUES (16900, 1, 16900, 4, '2026-11-10 06:30:00', 1, '2026-11-10 14:50:00', 1, 'Forjaria Alfa, chapas', 1, 3, 0, 'N', 0, 1, 'N'),
       (16901, 1, 16901, 4, '2026-12-08 06:45:00', 1, '2026-12-08 14:10:00', 1, 'Alfa Campinas, chapas', 2, 2, 0, 'N', 0, 1, 'N'),
       (16902, 1, NULL, 4, '2026-12-09 08:00:00', 1, '2026-12-09 11:00:00', 1, 'Forjaria Alfa, retirada', 1, 3, 0, 'N', 0, 1, 'N');

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, Data_Emissao_PV,
                       ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao, ID_Destino_Venda,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, ID_Tipo_Pedido_Venda)
VALUES (16900, 1, 1, 1, NULL, '2026-11-03 10:00:00', 1, 15000, 1, 1, 1, 'OC-4490', 'Conforme pedido de compra do cliente', 9, 1);

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Status_Pedido_Item, ID_Produto, Codigo_Unidade_PV,
                            Descricao_Material_PV, Qtde_Total_Pedida_Item_PV, Faturamento_por_Pecas, Valor_Unitario_Item_PV,
                            Aliquota_ICMS_Item_PV, Aliquota_IPI_Item_PV, Reducao_ICMS_Item_PV)
VALUES (16900, 1, 1, 1, 1, 'TON', 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 3.000, 'N', 5200.00, 18.00, 5.00, 0);

INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
                            Data_Emissao_NF_Receb, Data_Entrada_NF_Receb, ID_Status_Recebimento, Valor_Total_NF_Receb)
VALUES (16900, 1, 3, 3, '1', 88169, '2026-11-20 00:00:00', '2026-11-21 09:00:00', 2, 4800.00),
       (16901, 1, 3, 3, '', 123, '2026-11-25 00:00:00', '2026-11-26 09:30:00', 2, 4800.00);

INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Produto, ID_Entrada_Saida, Quantidade_Recebida,
                                 Quantidade_Bruta_Recebida, Preco_Unitario_Recebido)
VALUES (16900, 1, 1, 2702, 3501, 1.000, 1.010, 4800.00000), (16901, 1, 1, 2702, 3501, 1.000, 1.010, 4800.00000);

INSERT INTO FA_Solicitacao_NF (ID_Solicitacao_NF, ID_Empresa, Data_Inclusao_SolNF, Descricao_Geral_SolNF, ID_Responsavel_SolNF,
                               Data_Emissao_Solicitada, ID_Terceiro, ID_Terceiro_Entrega, ID_Entrada_Saida, Dados_Adicionais,
                               ID_Responsavel_Frete, ID_Transportadora, Qtde_Volumes_SolNF, Especie_Volumes_SolNF, Marca_Volumes_SolNF,
                               Peso_Bruto_SolNF, Peso_Liquido_SolNF, ID_Status_Solicitacao_NF, ID_Resp_Aprov_SolNF,
                               ID_Condicao_Pagamento, NF_Complementar_de_ICMS, NF_Complementar_ICMS_Aliquota,
                               NF_Complementar_ICMS_Reducao, NF_Complementar_ICMS_Base, NF_Complementar_de_IPI,
                               NF_Complementar_IPI_Aliquota, NF_Complementar_IPI_Base, NF_de_Entrada, ID_Destino_Venda,
                               Valor_Frete_SolNF, Valor_Seguro_SolNF, ID_Tipo_Caminhao, Transporte_Custos_Adicionais,
                               Calculo_por_Capac_Tot_de_Carga, Capacidade_Total_de_Carga, NF_Frete_Substituicao_Tributaria,
                               ID_Serie_NF_Gerada, ID_Nota_Fiscal_NF_Gerada)
VALUES (16900, 1, '2026-12-09 10:00:00', 'Devolução de bobinas à Usina Norte (NF 88169 e 123)', 1, '2026-12-10 00:00:00', 3, 3, 16401,
        'Devolução das NF 88169 e 123.', 2, NULL, 2, 'BOBINA', 'VANDRELUX', 2.020, 2.000, 5, 2, NULL, 'N', 0, 0, 0, 'N', 0, 0,
        'N', 1, 0, 0, NULL, 0, 'N', NULL, 'N', 1, 16902);

INSERT INTO FA_Solicitacao_NF_Item (ID_Solicitacao_NF, ID_Solicitacao_NF_Item, ID_Empresa, ID_Produto, Descricao_Item_SolNF,
                                    Codigo_Unidade, Quantidade_Item_SolNF, Quantidade_Bruta_Item_SolNF, Preco_Unitario_Item_SolNF,
                                    Aliquota_ICMS_SolNF, Reducao_ICMS_SolNF, Aliquota_IPI_SolNF, ID_Recebimento, ID_Recebimento_Item)
VALUES (16900, 1, 1, 2702, 'BOBINA SAE 1008 0,60 X 1200,00', 'TON', 1.000, 1.010, 4800.00000, 12.00, 0, 0, 16900, 1),
       (16900, 2, 1, 2702, 'BOBINA SAE 1008 0,60 X 1200,00', 'TON', 1.000, 1.010, 4800.00000, 12.00, 0, 0, 16901, 1);

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, ID_Condicao_Pagamento,
                            Data_Emissao_NF_Fat, Data_Saida_NF_Fat, ID_Resp_Emissao_NF, ID_Responsavel_Frete, ID_Transportadora,
                            ID_Carregamento, ID_PT_Entrada_Saida, CFOPS_NF_Fat, Valor_Total_Mercadoria_Fat, IPI_Valor_Total_Fat,
                            ICMS_Valor_Total_Fat, Valor_Total_NF_Fat, Peso_Total_Bruto_NF_Fat, Peso_Total_Liquido_NF_Fat,
                            Peso_Total_Emb_NF_Fat, Custo_Frete_NF_Fat, Valor_Total_Frete_NF_Fat, Valor_Total_Seguro_NF_Fat,
                            NFE_Data_Protocolo_Autoriz, ID_Especie, Data_Inclusao_NF_Fat)
VALUES (1, 16900, 1, 1, 3, 15000, '2026-11-10 14:00:00', '2026-11-10 15:10:00', 1, 1, 1, 16900, 16900, '5101', 10400.00, 520.00,
        1872.00, 10920.00, 2.020, 2.000, 0.020, 350.00, 0, 0, '2026-11-10 14:02:00', 2, '2026-11-10 14:00:00'),
       (1, 16901, 1, 2, 3, 15000, '2026-12-08 13:30:00', '2026-12-08 14:30:00', 1, 1, 2, 16901, 16901, '5101', 5200.00, 260.00,
        936.00, 5460.00, 1.010, 1.000, 0.010, 180.00, 0, 0, '2026-12-08 13:31:00', 2, '2026-12-08 13:30:00'),
       (1, 16902, 1, 3, 3, NULL, '2026-12-10 09:00:00', '2026-12-10 10:00:00', 1, 2, NULL, NULL, NULL, '5201', 9600.00, 0,
        1152.00, 9600.00, 2.020, 2.000, 0.020, 0, 0, 0, '2026-12-10 09:01:00', 2, '2026-12-10 09:00:00'),
       (1, 16903, 1, 1, 3, 15000, '2026-12-09 10:30:00', '2026-12-09 11:00:00', 1, 2, 1, 16902, NULL, '5101', 5200.00, 260.00,
        936.00, 5460.00, 1.010, 1.000, 0.010, 0, 0, 0, '2026-12-09 10:31:00', 2, '2026-12-09 10:30:00');

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto_Item_Fat,
                                 Descricao_Item_Fat, Quantidade_Item_Fat, Preco_Unitario_Item_Fat, Valor_Item_Fat, ID_Pedido_Venda,
                                 ID_Pedido_Venda_Item, ID_Carregamento, ID_Solicitacao_NF, ID_Solicitacao_NF_Item)
VALUES (1, 16900, 1, 1, 1, 1, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 2.000, 5200.00000, 10400.00, 16900, 1, 16900, NULL, NULL),
       (1, 16901, 1, 1, 1, 1, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 1.000, 5200.00000, 5200.00, 16900, 1, 16901, NULL, NULL),
       (1, 16902, 1, 1, 16401, 2702, 'BOBINA SAE 1008 0,60 X 1200,00', 1.000, 4800.00000, 4800.00, NULL, NULL, NULL, 16900, 1),
       (1, 16902, 2, 1, 16401, 2702, 'BOBINA SAE 1008 0,60 X 1200,00', 1.000, 4800.00000, 4800.00, NULL, NULL, NULL, 16900, 2),
       (1, 16903, 1, 1, 1, 1, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 1.000, 5200.00000, 5200.00, NULL, NULL, 16902, NULL, NULL);

INSERT INTO FA_Nota_Fiscal_Retorno (ID_Nota_Fiscal_Retorno, ID_Serie, ID_Nota_Fiscal, Valor_Mercadoria_Retorno)
VALUES (16900, 1, 16901, 850.00);

-- Forjaria Alfa's own material: coil A016900 it sent (its lot FA-16900, our receipt of its invoice
-- 16900) left the scrap lot A016901, returned on NF 16904 of order 16901; the item names the lot
-- and the scrap's movement of document type 1 points at it too, so the customer-owned materials
-- report lists it once.
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote, ID_Fornecedor, Numero_Lote_Fornecedor,
                     Volume_da_Usina_Mat_Terceiros, Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote, Serie_NF_Recebimento,
                     Nota_Fiscal_Recebimento, Data_Emissao_NF_Recebimento, Quantidade_Lote, Data_Entrada_Lote, Cod_Tipo_Revestimento, ID_Tipo_Protetivo, Espessura_Lote, Largura_Lote, Comprimento_Lote)
VALUES (1, 'A', 16900, 5601, 'CHAPA GALV SAE 1008 1,20 X 1200,00 X 3000,00', 1, 1, 'FA-16900', 'V-2231', 'A', 16900, '1', 16900,
        '2026-11-14 00:00:00', 5.000, '2026-11-15 09:00:00', 'Z275', 3502, 1.2, 1200, 3000),
       (1, 'A', 16901, 5602, 'SUCATA DE CHAPA GALVANIZADA', 1, 1, NULL, NULL, 'A', 16900, '1', 16900, '2026-11-14 00:00:00', 0.300,
        '2026-11-20 16:00:00', 'Z275', 3502, NULL, NULL, NULL);

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)
VALUES (1, 'A', 16900, 1, 1, 4.700), (1, 'A', 16901, 1, 1, 0);

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, Data_Emissao_PV,
                       ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao, ID_Destino_Venda,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, ID_Tipo_Pedido_Venda)
VALUES (16901, 1, 1, 1, NULL, '2026-12-01 10:00:00', 1, 15000, 1, 1, 1, 'OC-4511', 'Conforme pedido de compra do cliente', 9, 1);

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Status_Pedido_Item, ID_Produto, Codigo_Unidade_PV,
                            Descricao_Material_PV, Qtde_Total_Pedida_Item_PV, Faturamento_por_Pecas, Valor_Unitario_Item_PV,
                            Aliquota_ICMS_Item_PV, Aliquota_IPI_Item_PV, Reducao_ICMS_Item_PV, Codigo_Material_no_Cliente)
VALUES (16901, 1, 1, 1, 5602, 'TON', 'SUCATA DE CHAPA GALVANIZADA DE TERCEIROS', 0.300, 'N', 900.00, 18.00, 0, 0, 'FA-SUC-01');

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, ID_Condicao_Pagamento,
                            Data_Emissao_NF_Fat, Data_Saida_NF_Fat, ID_Resp_Emissao_NF, ID_Responsavel_Frete, CFOPS_NF_Fat,
                            Valor_Total_Mercadoria_Fat, IPI_Valor_Total_Fat, ICMS_Valor_Total_Fat, Valor_Total_NF_Fat,
                            Peso_Total_Bruto_NF_Fat, Peso_Total_Liquido_NF_Fat, Peso_Total_Emb_NF_Fat, NFE_Data_Protocolo_Autoriz, ID_Especie, Data_Inclusao_NF_Fat)
VALUES (1, 16904, 1, 1, 3, 15000, '2026-12-11 10:00:00', '2026-12-11 11:00:00', 1, 2, '5101', 270.00, 0, 48.60, 270.00, 0.300,
        0.300, 0, '2026-12-11 10:01:00', 2, '2026-12-11 10:00:00');

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto_Item_Fat,
                                 Serie_Lote_Item_Fat, ID_Lote_Item_Fat, Descricao_Item_Fat, Quantidade_Item_Fat, Preco_Unitario_Item_Fat,
                                 Valor_Item_Fat, ID_Pedido_Venda, ID_Pedido_Venda_Item)
VALUES (1, 16904, 1, 1, 1, 5602, 'A', 16901, 'SUCATA DE CHAPA GALVANIZADA DE TERCEIROS', 0.300, 900.00000, 270.00, 16901, 1);

INSERT INTO CE_Movimento_Lote (ID_Movimento_Lote, ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote, ID_Almoxarifado, ID_Terceiro,
                               ID_Tipo_Documento, Serie_Doc_Movto_Lote, Num_Doc_Movto_Lote, Qtde_Movto_Lote, ID_Tipo_Movimento)
VALUES (16900, 1, 'A', 16901, '2026-12-11 10:00:00', 1, 1, 1, '1', 16904, 0.300, 5601);
