-- Loading items, finalisation and conclusion: behaviour 175 (advance billing) for the demo user.
-- Order 16000 of Forjaria Alfa (half a tonne of a by-product, and a sheet sold by length) is
-- linked to order 16001, whose delivery of 18/12 is still pending. Released expeditions:
-- 16000 (order 16001, lot A/1003 with lengths in stock), 16004 (the by-product, no lot) free;
-- 16001 (the by-product) and 16002 (the sheet, lengths of the order) on loading 16000, new and
-- mixed (lot and by-product: finalisation refuses it); 16003 on the active item of loading
-- 16001, finalised on gate entry 16000, where the truck has arrived but not yet entered.
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento) VALUES
  (175, 'Faturamento Antecipado', 'Liberar carregamento para conclusão sem conferência eletrônica / Faturamento Antecipado');
INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 1, 175, 'S');

INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Caminhao, ID_Empresa, Nome_Motorista, Data_Chegada, Possui_Ordem_Coleta,
                              Processo_de_Entrada_ou_Saida, Documento_Motorista, ID_Status_PT_Entrada_Saida, ID_Responsavel_Frete, Calculo_por_Capac_Tot_de_Carga)
VALUES (16000, 1, 1, 'Paulo Henrique Lima', '2026-12-18 06:50:00', 'N', 'S', '26.704.000-0', 1, 1, 'N');

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, Data_Emissao_PV,
                       ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao, ID_Destino_Venda,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, ID_Tipo_Pedido_Venda)
VALUES (16000, 1, 1, 1, NULL, '2026-12-05 10:00:00', 1, 15000, 1, 1, 1, 'OC-4502', 'Conforme pedido de compra do cliente', 9, 1),
       (16001, 1, 1, 1, NULL, '2026-12-06 10:00:00', 1, 15000, 1, 1, 1, 'OC-4503', 'Conforme pedido de compra do cliente', 9, 1);

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Status_Pedido_Item, ID_Produto, Codigo_Unidade_PV,
                            Descricao_Material_PV, Qtde_Total_Pedida_Item_PV, Faturamento_por_Pecas, Valor_Unitario_Item_PV,
                            Aliquota_ICMS_Item_PV, Aliquota_IPI_Item_PV, Reducao_ICMS_Item_PV)
VALUES (16000, 1, 1, 1, 7, 'TON', 'SUCATA DE TERCEIROS MISTA', 0.500, 'N', 1200.00, 18.00, 0, 0),
       (16000, 2, 1, 1, 1, 'TON', 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 4.000, 'N', 5200.00, 18.00, 5.00, 0),
       (16001, 1, 1, 1, 1, 'TON', 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 3.000, 'N', 5200.00, 18.00, 5.00, 0);

INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
                                    Quantidade_Atendida_Item_PV, ID_Status_PV_Item_Entrega)
VALUES (16000, 1, '2026-12-18 00:00:00', 0.500, 0, 1), (16000, 2, '2026-12-18 00:00:00', 4.000, 0, 1), (16001, 1, '2026-12-18 00:00:00', 3.000, 1.000, 1);

INSERT INTO VD_Pedido_Item_Comprimento (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, ID_Empresa, Comprimento_Pedido_Item,
                                        Qtde_Pedido_Item_Compr, Codigo_Unidade, Qtde_Atendida_Item_Compr, Cod_Mat_Clien_Ped_Item_Compr)
VALUES (16000, 2, '2026-12-18 00:00:00', 1, 3000, 40, 'PC', 0, 'ALFA-CH3000'), (16000, 2, '2026-12-18 00:00:00', 1, 2000, 20, 'PC', 0, 'ALFA-CH2000');

INSERT INTO VD_Pedido_Vinculado (ID_Pedido_Venda, ID_Pedido_Venda_Vinculo) VALUES (16000, 16001);

INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote,
                          ID_Almoxarifado, ID_Terceiro, ID_Status_Expedicao, Quantidade_Liberada, Quantidade_Bruta_Liberada,
                          Data_Inclusao, ID_Resp_Inclusao, Ordem_de_Expedicao_Emitida, ID_Entrada_Saida)
VALUES (16000, 1, 16001, 1, '2026-12-18 00:00:00', 'A', 1003, 3, 3001, 1, 1.000, 1.010, '2026-12-17 14:00:00', 1, 'S', 1),
       (16001, 1, 16000, 1, '2026-12-18 00:00:00', NULL, NULL, 6, 3001, 1, 0.450, 0.452, '2026-12-17 14:05:00', 1, 'S', 1),
       (16002, 1, 16000, 2, '2026-12-18 00:00:00', 'A', 10903, 6, 3001, 1, 2.000, 2.020, '2026-12-17 14:10:00', 1, 'S', 1),
       (16003, 1, 16000, 2, '2026-12-18 00:00:00', 'A', 10903, 6, 3001, 1, 1.000, 1.010, '2026-12-17 14:15:00', 1, 'S', 1),
       (16004, 1, 16000, 1, '2026-12-18 00:00:00', NULL, NULL, 6, 3001, 1, 0.050, 0.050, '2026-12-17 14:20:00', 1, 'S', 1);

INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, ID_PT_Entrada_Saida, ID_Status_Carregamento, Data_Inclusao, ID_Resp_Inclusao,
                             Observacao_Carregamento, ID_Transportadora, ID_Tipo_Caminhao, Valor_Custos_Extras,
                             Calculo_por_Capac_Tot_de_Carga, Capacidade_Total_de_Carga, ID_Tipo_Distribuicao, Fat_Antecipado_Autorizado)
VALUES (16000, 1, NULL, 1, '2026-12-18 08:00:00', 1, 'Forjaria Alfa, chapas e sucata', 1, 3, 0, 'N', 0, 1, 'N'),
       (16001, 1, 16000, 2, '2026-12-18 07:00:00', 1, 'Forjaria Alfa, chapas', 1, 3, 0, 'N', 0, 1, 'N');

INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Empresa, ID_Expedicao, Quantidade_Carregada, Codigo_Unidade,
                                  Quantidade_Bruta_Carregada, ID_Status_Carregamento_Item)
VALUES (16000, 1, 1, 16002, 2.000, 'TON', 2.020, 1),
       (16000, 2, 1, 16001, 0.450, 'TON', 0.452, 1),
       (16001, 1, 1, 16003, 1.000, 'TON', 1.010, 1);

INSERT INTO FA_Carregamento_Item_Compr (ID_Carregamento, ID_Carregamento_Item, ID_Empresa, Compr_Carregamento_Item, Quantidade_Carregada,
                                        Codigo_Unidade, Codigo_Material_Cliente)
VALUES (16000, 1, 1, 2000, 20, 'PC', 'ALFA-CH2000'), (16000, 1, 1, 3000, 40, 'PC', 'ALFA-CH3000');
