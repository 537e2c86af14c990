-- A processing service for Estamparia Delta (9701): its coil A012700 (first parent A012701,
-- the mill's "MP-1008-Y") is slit on order 12700 (open) into 1,50 x 300 strips for its
-- processing-service order 12700, item 1 "DT-BEN-300" with two lengths on the delivery of
-- 15/07/2024. The customer's approved sheet of that strip asks for raw material "MP-1008-X", so
-- a destination of that delivery asks whether to go on and mails the demo user's superior.
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,
                       Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, ID_Resp_Aprovacao_Gerencia,
                       ID_Resp_Aprovacao_Diretoria, Perc_Comissao_Comprador_PV, ID_Tipo_Pedido_Venda, Liberado_para_Expedicao,
                       ID_Origem_Compra)
VALUES (12700, 1, 9701, 9701, 1, 1, '2024-06-10 09:00:00', 1, 6501, 1, 1, 'ED-2024-44', 'Corte de bobina do cliente', 1, 8,
        7, 0, 6, 'N', 1);

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Status_Pedido_Item, ID_Produto, Codigo_Unidade_PV,
                            Codigo_Material_no_Cliente, Descricao_Material_PV, ID_Qualidade_Material_PV, Espessura_PV, Largura_PV,
                            Comprimento_PV, Espessura_Maximo_PV, Espessura_Minimo_PV, Largura_Maximo_PV, Largura_Minimo_PV,
                            Peso_Maximo_Palete_PV, Emitir_Certificado, Qtde_Total_Pedida_Item_PV, Qtde_Total_Atendida_Item_PV,
                            Faturamento_por_Pecas, Valor_Unitario_Item_PV, Valor_Total_PV)
VALUES (12700, 1, 1, 1, 12500, 'TON', 'DT-BEN-300', 'TIRA SAE 1008 1,50 x 300', 1, 1.50, 300, 0, 1.55, 1.45, 300.20, 299.80,
        1.000, 'S', 3.000, 0, 'N', 180.00, 540.00);

INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
                                    Quantidade_Atendida_Item_PV, Entrega_Confirmada, ID_Status_PV_Item_Entrega)
VALUES (12700, 1, '2024-07-15 00:00:00', 3.000, 0, 'N', 1);

INSERT INTO VD_Pedido_Item_Comprimento (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, ID_Empresa, Comprimento_Pedido_Item,
                                        Qtde_Pedido_Item_Compr, Codigo_Unidade, Qtde_Atendida_Item_Compr, Cod_Mat_Clien_Ped_Item_Compr)
VALUES (12700, 1, '2024-07-15 00:00:00', 1, 2000, 1.500, 'TON', 0, 'DT-BEN-300-2000'),
       (12700, 1, '2024-07-15 00:00:00', 1, 2500, 1.500, 'TON', 0, NULL);

INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, ID_Status_FT_ClienteProduto,
                                          Cod_Materia_Prima_Cliente, Descricao_Material_FT, Espessura_FT, Largura_FT, Comprimento_FT, ID_Qualidade_Material_FT, Espessura_Maximo_FT, Espessura_Minimo_FT, Largura_Maximo_FT, Largura_Minimo_FT, Comprimento_Maximo_FT, Comprimento_Minimo_FT, ID_Embalagem, Diametro_Interno_Min_FT, Diametro_Interno_Max_FT)
VALUES (1, 9701, 12500, 'DT-BEN-300', 4, 'MP-1008-X', 'ROLO SAE 1008 1,50 X 300,00', 1.5, 300, 0, 1, 0.05, 0.05, 0.5, 0.5, 5, 5, 9705, 500, 510);

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote, Espessura_Lote,
                     Largura_Lote, Comprimento_Lote, Numero_Lote_Fornecedor, Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote,
                     Data_Entrada_Lote)
VALUES (1, 'A', 12701, 12501, 'A012701 TIRA SAE 1008 1,50 X 600,00', 9701, 9701, 1.5, 600, 0, 'MP-1008-Y', NULL, NULL,
        '2024-06-01 08:00:00'),
       (1, 'A', 12700, 12501, 'A012700 TIRA SAE 1008 1,50 X 600,00', 9701, 9701, 1.5, 600, 0, 'A012701', 'A', 12701,
        '2024-06-05 08:00:00');

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)
VALUES (1, 'A', 12700, 1, 9701, 6.000);

INSERT INTO PR_Ordem_Producao (ID_Ordem_Producao, ID_Empresa, Serie_Lote_Inicial, ID_Lote_Inicial, ID_Almoxarifado_Inicial,
                               ID_Terceiro_Inicial, Qtde_Produto_Lote_Inicial, Codigo_Unidade, Data_Ordem_Producao,
                               ID_Resp_Ordem_Producao, ID_Status_Ordem_Producao)
VALUES (12700, 1, 'A', 12700, 1, 9701, 6.000, 'TON', '2024-06-12 08:00:00', 1, 1);

INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Processo_Interno, ID_Tipo_Processo,
                                        Serie_Lote_Pai, ID_Lote_Pai, ID_Almoxarifado_Pai, ID_Terceiro_Pai, Codigo_Unidade,
                                        Qtde_Processo_Prod_Lote_Pai, ID_Recurso, ID_Status_Processo, Prioridade_Producao_Processo)
VALUES (12700, 1, 1, 'S', 12301, 'A', 12700, 1, 9701, 'TON', 6.000, 12301, 1, 2);

INSERT INTO PR_Ordem_Producao_Proc_Item (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Ordem_Producao_Proc_Item, ID_Empresa,
                                         ID_Produto_Filho, Descricao_Plano_Corte, Quantidade_Proc_Item, Codigo_Unidade,
                                         Qtde_Pecas_Proc_Item)
VALUES (12700, 1, 1, 1, 12500, 'TIRAS 1,50 X 300', 6.000, 'TON', 4);
