-- Lengths ordered on a delivery date and an approved order to change. Order 10600 of
-- Estamparia Delta (not finalised, issued by the demo user) sells 2 t of the U profile 2,00 x 100
-- (subgroup 5, sold in several lengths, no length of its own) on 15/01/2027, cut to 40 pieces of
-- 6000 and 30 of 3000. Order 10601 is approved: the demo user, who may change approved orders
-- (behaviour 53), can change its 1,50 x 85 strip; a changed thickness notifies the people
-- responsible for liquidations of the sales parameters by e-mail before it is saved.
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto,
                             Descricao_Resu_Tipo_Produto, Controle_por_Lote, Descr_Editavel_CadProduto,
                             Validacao_Dimensional_de_Largura, Controle_de_SkipLote) VALUES
  (10600, 1, 1, 5, 'Perfil U Dobrado', 'PERFIL', 'S', 'N', 'N', 'N');

INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade, Data_Inclusao_Produto, Descricao_Produto,
                        Espessura, Largura, Comprimento, Base, Aba, Abinha, Diametro, ID_Qualidade_Material,
                        Permitir_Saldo_Negativo, Material_Decapado, Efetuar_Controle_de_Estoque, Produto_Disponivel,
                        ID_Resp_Inclusao_Alteracao, Codigo_Classif_Fiscal) VALUES
  (10600, 1, 10600, 'TON', '2026-08-01 08:00:00', 'PERFIL U SAE 1008 2,00 X 100,00', 2.00, 0, 0, 50, 25, 0, 0, 1, 'N', 'N', 'S',
   'S', 1, 1);

INSERT INTO PG_Embalagem (ID_Embalagem, ID_Empresa, Codigo_Embalagem, Descricao_Embalagem, Custo_Embalagem,
                          Emitir_Requisicao_Estrados, ID_SubGrupo_Produto, Embalagem_Disponivel)
VALUES (10600, 1, 'AMPRF', 'Amarrado de perfis', 12.00, 'N', 5, 'S');

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,
                       Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, ID_Resp_Aprovacao_Gerencia,
                       ID_Resp_Aprovacao_Diretoria, Perc_Comissao_Comprador_PV, ID_Tipo_Pedido_Venda, Liberado_para_Expedicao,
                       ID_Origem_Compra)
VALUES (10600, 1, 9701, 9701, 1, 1, '2026-11-20 09:00:00', 1, 6501, 1, 1, 'ED-2026-120', 'Perfis cortados em dois comprimentos', 1,
        NULL, NULL, 0, 1, 'N', 1),
       (10601, 1, 9701, 9701, 1, 1, '2026-11-25 10:00:00', 1, 6501, 1, 1, 'ED-2026-125', 'Tiras aprovadas', 9, 8, 7, 0, 1, 'N', 1);

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Status_Pedido_Item, ID_Produto, Codigo_Unidade_PV,
                            Descricao_Material_PV, ID_Qualidade_Material_PV, Espessura_PV, Largura_PV, Comprimento_PV, ID_Embalagem,
                            Peso_Maximo_Rolo_PV, Peso_Minimo_Rolo_PV, Peso_Maximo_Palete_PV, Emitir_Certificado,
                            Qtde_Total_Pedida_Item_PV, Qtde_Total_Atendida_Item_PV, Faturamento_por_Pecas, Valor_Unitario_Item_PV,
                            Valor_Total_PV, Aliquota_ICMS_Item_PV, Aliquota_IPI_Item_PV, Reducao_ICMS_Item_PV, Percentual_Comissao_Venda)
VALUES (10600, 1, 1, 1, 10600, 'TON', 'PERFIL U SAE 1008 2,00 x 100', 1, 2.00, 100, NULL, 10600, 0.950, 0.500, 1.000, 'S', 2.000, 0,
        'N', 6100, 12200.00, 18, 5, 0, 1.50),
       (10601, 1, 1, 1, 9702, 'TON', 'TIRA SAE 1008 1,50 x 85 x 2000', 1, 1.50, 85, 2000, 9704, 0.950, 0.500, 1.000, 'S', 5.000, 0,
        'N', 5250, 26250.00, 18, 5, 0, 1.50);

INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
                                    Quantidade_Atendida_Item_PV, Entrega_Confirmada, Aguardando_Confirmacao_Final,
                                    ID_Status_PV_Item_Entrega, Data_Para_Entrega)
VALUES (10600, 1, '2027-01-15 00:00:00', 2.000, 0, 'N', 'N', 1, '2027-01-15 00:00:00'),
       (10601, 1, '2027-02-10 00:00:00', 5.000, 0, 'N', 'N', 1, '2027-02-10 00:00:00');

INSERT INTO VD_Pedido_Item_Comprimento (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, ID_Empresa, Comprimento_Pedido_Item,
                                        Qtde_Pedido_Item_Compr, Codigo_Unidade, Qtde_Atendida_Item_Compr, Cod_Mat_Clien_Ped_Item_Compr)
VALUES (10600, 1, '2027-01-15 00:00:00', 1, 6000, 40, 'PCS', 0, 'DLT-U100-6'),
       (10600, 1, '2027-01-15 00:00:00', 1, 3000, 30, 'PCS', 0, NULL);
