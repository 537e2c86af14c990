-- Saving separation items. Sales order 14101 of the demo customer asks, for 15/03/2027, a
-- heavy LCG plate (10 t) and 2 t of strips billed by pieces (100 pieces of the customer's
-- "TR-20KG", 20 kg per piece and raw material "MP-1008" in the customer's technical sheet).
-- Separation order 14101 awaits execution: item 1 takes plate A014100 whole (its own
-- generated lot, reserved 10 t), item 2 takes 2 t of strip lot A014102 into A014103 (empty, in
-- the ready-material warehouse). Plate A014101, of the same kind, has 10,4 t free: a user with
-- behaviour 136 may swap it in; behaviour 135 accepts a weight per piece outside the sheet.
INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES (10, 'Chapa Grossa LCG');

INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto,
                             Descricao_Resu_Tipo_Produto, Controle_por_Lote, Preco_Final_Sugerido_Meia_Nota,
                             Controle_de_SkipLote, Descr_Editavel_CadProduto, Ativo_Imobilizado,
                             Validacao_Dimensional_de_Largura, Aplicacao_Processo_Produtivo) VALUES
  (14100, 1, 10, 1, 'Chapa Grossa LCG', 'CHAPA LCG', 'S', 5800.00, 'N', 'N', 'N', 'S', 'N');

INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade, Data_Inclusao_Produto, Descricao_Produto,
                        Espessura, Largura, Comprimento, Base, Aba, Abinha, Diametro, ID_Qualidade_Material,
                        Permitir_Saldo_Negativo, Material_Decapado, Efetuar_Controle_de_Estoque, Produto_Disponivel,
                        ID_Resp_Inclusao_Alteracao, Codigo_Classif_Fiscal)
VALUES (14100, 1, 14100, 'TON', '2026-01-05 08:00:00', 'CHAPA LCG ASTM A36 25,00 X 2440,00 X 12000,00', 25.00, 2440, 12000, 0, 0, 0, 0,
        1, 'N', 'N', 'S', 'S', 1, 2);

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,
                       Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, ID_Resp_Aprovacao_Gerencia,
                       ID_Resp_Aprovacao_Diretoria, Perc_Comissao_Comprador_PV, ID_Tipo_Pedido_Venda, Liberado_para_Expedicao,
                       ID_Origem_Compra)
VALUES (14101, 1, 1, 1, 1, 1, '2026-12-05 09:00:00', 1, 6501, 1, 1, 'OC-5150', 'Chapa grossa e tiras por peça', 1, 8, 7, 0, 1, 'S', 1);

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Descricao_Material_PV,
                            Qtde_Total_Pedida_Item_PV, Codigo_Unidade_PV, Valor_Unitario_Item_PV, Valor_Total_PV,
                            Qtde_Total_Atendida_Item_PV, Aliquota_IPI_Item_PV, Aliquota_ICMS_Item_PV, Reducao_ICMS_Item_PV,
                            ID_Status_Pedido_Item, Faturamento_por_Pecas, Qtde_Pecas_Item_PV, Codigo_Material_no_Cliente,
                            Espessura_PV, Largura_PV, Comprimento_PV)
VALUES (14101, 1, 1, 14100, 'CHAPA LCG ASTM A36 25,00 X 2440,00 X 12000,00', 10.000, 'TON', 5800.00, 58000.00, 0, 10, 18, 0, 1, 'N', 1,
        NULL, 25.00, 2440, 12000),
       (14101, 2, 1, 10101, 'TIRA SAE 1008 0,60 X 50,00 - 20 KG', 2.000, 'TON', 6200.00, 12400.00, 0, 10, 18, 0, 1, 'S', 100,
        'TR-20KG', 0.60, 50, 0);

INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
                                    Quantidade_Atendida_Item_PV, ID_Status_PV_Item_Entrega)
VALUES (14101, 1, '2027-03-15 00:00:00', 10.000, 0, 1), (14101, 2, '2027-03-15 00:00:00', 2.000, 0, 1);

INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, ID_Status_FT_ClienteProduto,
                                          Cod_Materia_Prima_Cliente, Peso_por_Peca, Descricao_Material_FT, Espessura_FT, Largura_FT, Comprimento_FT, Base_FT, Aba_FT, Abinha_FT, Diametro_FT, ID_Qualidade_Material_FT, Espessura_Maximo_FT, Espessura_Minimo_FT, Largura_Maximo_FT, Largura_Minimo_FT, Comprimento_Maximo_FT, Comprimento_Minimo_FT, ID_Embalagem, Diametro_Interno_Min_FT, Diametro_Interno_Max_FT)
VALUES (1, 1, 10101, 'TR-20KG', 4, 'MP-1008', 20.000, 'ROLO SAE 1008 0,60 X 50,00', 0.6, 50, 0, 0, 0, 0, 0, 1, 0.03, 0.03, 0.5, 0.5, 5, 5, 9705, 500, 510);

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote,
                     Espessura_Lote, Largura_Lote, Comprimento_Lote, Numero_Lote_Fornecedor, Data_Entrada_Lote, ID_Origem_Compra)
VALUES (1, 'A', 14100, 14100, 'A014100 CHAPA LCG ASTM A36 25,00 X 2440,00', 3003, 3001, 25.00, 2440, 12000, 'MP-1008', '2026-11-12 08:00:00', 1),
       (1, 'A', 14101, 14100, 'A014101 CHAPA LCG ASTM A36 25,00 X 2440,00', 3003, 3001, 25.00, 2440, 12000, 'MP-1008', '2026-11-12 08:00:00', 1),
       (1, 'A', 14102, 10101, 'A014102 TIRA SAE 1008 0,60 X 50,00', 3003, 3001, 0.60, 50, 0, 'MP-1008', '2026-11-12 08:00:00', 1),
       (1, 'A', 14103, 10101, 'A014103 TIRA SAE 1008 0,60 X 50,00', 3003, 3001, 0.60, 50, 0, 'A014102', '2026-12-05 08:00:00', 1);

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)
VALUES (1, 'A', 14100, 3, 3001, 10.000), (1, 'A', 14100, 6, 3001, 0), (1, 'A', 14101, 3, 3001, 10.400),
       (1, 'A', 14102, 3, 3001, 5.000), (1, 'A', 14103, 6, 3001, 0);

INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote,
                                            ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa,
                                            Reserva_Confirm, Data_Conf_Reserva, ID_Resp_Conf_Reserva)
VALUES (1, 14101, 1, '2027-03-15 00:00:00', 'A', 14100, 3, 3001, 10.000, 'S', 'N', NULL, NULL),
       (1, 14101, 2, '2027-03-15 00:00:00', 'A', 14102, 3, 3001, 2.000, 'S', 'N', NULL, NULL);

INSERT INTO PR_Ordem_Separacao (ID_Ordem_Separacao, ID_Empresa, ID_Pedido_Venda, ID_Status_Ordem_Separacao, Data_Inclusao_OS,
                                ID_Resp_Inclusao)
VALUES (14101, 1, 14101, 2, '2026-12-05 10:00:00', 1);

INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item,
                                     Data_Entrega_Item_PV, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Solicitada,
                                     Qtde_Pecas_Solicitada, Serie_Lote_Filho, ID_Lote_Filho, ID_Almoxarifado_Filho, ID_Terceiro_Filho,
                                     ID_Status_OS_Item)
VALUES (14101, 1, 1, 14101, 1, '2027-03-15 00:00:00', 'A', 14100, 3, 3001, 10.000, 1, 'A', 14100, 6, 3001, 1),
       (14101, 2, 1, 14101, 2, '2027-03-15 00:00:00', 'A', 14102, 3, 3001, 2.000, 100, 'A', 14103, 6, 3001, 1);

INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (136, 'Trocar Lote LCG O.S.', 'Trocar o lote de Chapa Grossa LCG de itens de Ordens de Separação');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 135, 'S'), (1, 1, 136, 'S');
