-- The separation order sheet. Order 14701 of Forjaria Alfa (sales order 14701, delivered to its
-- Campinas branch) is concluded with two items: 1 on lot A014701 (strip 0,60 x 50 cut in 3000
-- and 2500 mm; thickness tolerance left to the quality rules, width tolerance 0, length 10 mm)
-- and 2 on lot A014702 (a section, subgroup 5: no tolerance lines). The tolerance rules of
-- cold-rolled coil (group 1, subgroup 2) give 0,05 mm of thickness and 0,5 mm of width.
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto,
                             Descricao_Resu_Tipo_Produto, Controle_por_Lote, Descr_Editavel_CadProduto,
                             Validacao_Dimensional_de_Largura, Controle_de_SkipLote) VALUES
  (14701, 1, 1, 5, 'Perfil Laminado', 'PERFIL', 'S', 'N', 'N', 'N');

INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade, Data_Inclusao_Produto, Descricao_Produto,
                        Espessura, Largura, Comprimento, Base, Aba, Abinha, Diametro, ID_Qualidade_Material,
                        Permitir_Saldo_Negativo, Material_Decapado, Efetuar_Controle_de_Estoque, Produto_Disponivel,
                        ID_Resp_Inclusao_Alteracao, Codigo_Classif_Fiscal)
VALUES (14701, 1, 14701, 'KG', '2026-01-05 08:00:00', 'PERFIL U 2,00 X 50,00 X 25,00', 2.00, 0, 6000, 50, 25, 0, 0, 1, 'N', 'N', 'S',
        'S', 1, 1);

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,
                       Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, ID_Resp_Aprovacao_Gerencia,
                       ID_Resp_Aprovacao_Diretoria, Perc_Comissao_Comprador_PV, ID_Tipo_Pedido_Venda, Liberado_para_Expedicao,
                       ID_Origem_Compra)
VALUES (14701, 1, 1, 2, 1, 1, '2026-11-25 09:00:00', 1, 6501, 1, 2, 'OC-5147', 'Entregar na filial de Campinas', 1, 8, 7, 0.50, 1,
        'S', 1);

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Descricao_Material_PV, Codigo_Material_no_Cliente,
                            Qtde_Total_Pedida_Item_PV, Codigo_Unidade_PV, Valor_Unitario_Item_PV, Valor_Total_PV,
                            Qtde_Total_Atendida_Item_PV, Aliquota_IPI_Item_PV, Aliquota_ICMS_Item_PV, Reducao_ICMS_Item_PV,
                            ID_Status_Pedido_Item, Faturamento_por_Pecas, Qtde_Pecas_Item_PV, Espessura_PV, Largura_PV, Comprimento_PV,
                            Espessura_Maximo_PV, Espessura_Minimo_PV, Largura_Maximo_PV, Largura_Minimo_PV, Comprimento_Maximo_PV,
                            Comprimento_Minimo_PV, ID_Embalagem, Diametro_Interno_Min_PV, Peso_Maximo_Rolo_PV, Peso_Maximo_Palete_PV,
                            Observacao_PV)
VALUES (14701, 1, 1, 10101, 'TIRA SAE 1008 0,60 X 50,00 X 3000', 'TR-050', 30.000, 'KG', 6.20, 186.00, 0, 10, 18, 0, 1, 'N', 10,
        0.60, 50, 3000, NULL, NULL, 0, 0, 10, 10, 1, 508, 1000.000, 1500.000, 'Amarrar com fita de aço'),
       (14701, 2, 1, 14701, 'PERFIL U 2,00 X 50,00 X 25,00', 'PU-050', 40.000, 'KG', 7.40, 296.00, 0, 10, 18, 0, 1, 'N', 4,
        2.00, 50, 6000, NULL, NULL, NULL, NULL, NULL, NULL, 1, NULL, NULL, 2000.000, NULL);

INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
                                    Quantidade_Atendida_Item_PV, ID_Status_PV_Item_Entrega)
VALUES (14701, 1, '2026-12-20 00:00:00', 30.000, 0, 1), (14701, 2, '2026-12-20 00:00:00', 40.000, 0, 1);

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote,
                     Espessura_Lote, Largura_Lote, Comprimento_Lote, Numero_Lote_Fornecedor, Data_Entrada_Lote, ID_Origem_Compra,
                     Observacao_Lote, Base_Lote, Aba_Lote)
VALUES (1, 'A', 14701, 10101, 'A014701 TIRA SAE 1008 0,60 X 50,00', 3003, 3001, 0.6, 50, 0, NULL, '2026-11-10 08:00:00', 1,
        'Bordas aparadas', NULL, NULL),
       (1, 'A', 14702, 14701, 'A014702 PERFIL U 2,00 X 50,00 X 25,00', 3003, 3001, 2.0, 0, 6000, NULL, '2026-11-10 08:00:00', 1, NULL, 50, 25),
       (1, 'A', 14703, 10101, 'A014703 TIRA SAE 1008 0,60 X 50,00', 3003, 3001, 0.6, 50, 0, 'A014701', '2026-12-05 08:00:00', 1, NULL, NULL, NULL),
       (1, 'A', 14704, 14701, 'A014704 PERFIL U 2,00 X 50,00 X 25,00', 3003, 3001, 2.0, 0, 6000, 'A014702', '2026-12-05 08:00:00', 1,
        NULL, 50, 25);

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)
VALUES (1, 'A', 14701, 3, 3001, 10.000), (1, 'A', 14702, 3, 3001, 20.000), (1, 'A', 14703, 6, 3001, 30.000),
       (1, 'A', 14704, 6, 3001, 40.000);

INSERT INTO PR_Ordem_Separacao (ID_Ordem_Separacao, ID_Empresa, ID_Pedido_Venda, ID_Status_Ordem_Separacao, Data_Inclusao_OS,
                                ID_Resp_Inclusao, Data_Conclusao_OS, ID_Resp_Conclusao)
VALUES (14701, 1, 14701, 3, '2026-12-04 09:00:00', 1, '2026-12-05 15:00:00', 1);

INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item,
                                     Data_Entrega_Item_PV, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Solicitada,
                                     Qtde_Pecas_Solicitada, Quantidade_Separada, Qtde_Pecas_Separada, Quantidade_Bruta_Separada,
                                     Qtde_Fardos_Separada, Serie_Lote_Filho, ID_Lote_Filho, ID_Almoxarifado_Filho, ID_Terceiro_Filho,
                                     ID_Status_OS_Item, Observacao_Separacao)
VALUES (14701, 1, 1, 14701, 1, '2026-12-20 00:00:00', 'A', 14701, 3, 3001, 30.000, 10, 30.000, 10, 30.200, 1, 'A', 14703, 6, 3001, 1,
        'Separar primeiro'),
       (14701, 2, 1, 14701, 2, '2026-12-20 00:00:00', 'A', 14702, 3, 3001, 40.000, 0, 40.000, 0, 40.300, 1, 'A', 14704, 6, 3001, 1,
        NULL);

INSERT INTO PR_Ordem_Separacao_Item_Compr (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Ordem_Separacao_Item_Compr, ID_Empresa,
                                           Qtde_Pecas_Solicitada, Qtde_Pecas_Separada, Codigo_Material_Cliente)
VALUES (14701, 1, 3000, 1, 6, 6, 'TR-050-3000'), (14701, 1, 2500, 1, 4, 4, 'TR-050-2500');

INSERT INTO CQ_Tolerancia (ID_Tolerancia, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, ID_Tipo_Resistencia, ID_Tipo_Tolerancia,
                           Tolerancia_Maxima, Tolerancia_Minima, Vlr_Inicial_Tipo_Tolerancia, Vlr_Final_Tipo_Tolerancia)
VALUES (14701, 1, 1, 2, 1, 1, 0.05, 0.05, 0.40, 1.00), (14702, 1, 1, 2, 1, 2, 0.50, 0.50, 30.00, 100.00);
