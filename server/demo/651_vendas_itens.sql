-- The sales order items: the item statuses, the behaviours the item window asks, a customer
-- whose technical sheet limits rolls and pallets to 1 tonne, a scrap product of group 6 with
-- stock in the raw-material (1), finished (3) and outsourced (2) warehouses, a strip of
-- subgroup 3, and the not finalised order 9701 of the demo user with a strip item (two
-- delivery dates, lengths on the first) and a scrap item whose 2 t open leave 10 t of the
-- scrap available outside warehouse 2. The exchange order 6507 gets its item. Metalúrgica
-- Gama (9702) is a programming customer whose approved sheet of the 2,00 x 1000 x 2000 sheet
-- (product 9703) under its code "X1" gives the price 5,12345 and no final application nor
-- coating; its order 9702 holds the item made from that sheet.
INSERT INTO VD_Status_Pedido_Item (ID_Status_Pedido_Item, Descr_Status_Pedido_Item)
VALUES (1, 'Pendente'), (2, 'Cancelado'), (3, 'Atendido');

INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (56, 'Alteração Especial Preço PV', 'Alteração especial de preço de itens de pedidos de venda aprovados'),
       (88, 'Alterar Comissão Item PV', 'Alterar o percentual de comissão dos itens de pedidos de venda'),
       (159, 'Ver Comissão Item PV', 'Visualizar o percentual de comissão dos itens de pedidos de venda');

INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, Inscricao_Estadual, Endereco,
                         Numero, Bairro, CEP, ID_Pais, Codigo_Estado, ID_Municipio, ID_Segmento_Mercado, Cliente_de_Programacao,
                         Bloqueado_Venda, Bloqueado_Producao, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento, Limite_de_Credito_Seguradora_Negado, EMail_NFE, DDD_Comercial, Telefone_Comercial)
VALUES (9701, 1, 'Estamparia Delta', 'Estamparia Delta Ltda', '61987654000307', 'J', '635000222223', 'Rua dos Estampos', 77,
        'Jardim Industrial', '09780000', 55, 35, 3548708, 1, 'N', 'N', 'N', 'N', 'N', 'N', 'nfe@estampariadelta.example', '11', '30358937');

INSERT INTO PG_Terceiro_Tipo (ID_Terceiro, ID_Tipo_Terceiro) VALUES (9701, 1);

INSERT INTO VD_Ficha_Tecnica_Cliente (ID_Empresa, ID_Terceiro, Numero_Lote_Fornecedor_EtiqFinal, Peso_Maximo_Fardo_FT)
VALUES (1, 9701, 'N', 1.000);

INSERT INTO PG_Destino_Venda_Terceiro (ID_Empresa, ID_Terceiro, ID_Destino_Venda, Data_Incl_Alteracao, ID_Resp_Incl_Alteracao,
                                       Destino_Padrao_do_Terceiro)
VALUES (1, 9701, 1, '2024-01-15 10:00:00', 1, 'S');

INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto,
                             Descricao_Resu_Tipo_Produto, Controle_por_Lote, Descr_Editavel_CadProduto,
                             Validacao_Dimensional_de_Largura, Controle_de_SkipLote) VALUES
  (9701, 1, 1, 3, 'Tira Laminada a Frio', 'TIRA', 'S', 'N', 'S', 'N');

INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto,
                             Descricao_Resu_Tipo_Produto, Controle_por_Lote, Descr_Editavel_CadProduto,
                             Validacao_Dimensional_de_Largura, Controle_de_SkipLote) VALUES
  (9702, 1, 1, 4, 'Rolo Laminado a Frio', 'ROLO', 'S', 'N', 'N', 'N'),
  (9703, 1, 9, 1, 'Chapa Xadrez', 'CHAPA XADREZ', 'S', 'N', 'N', 'N');

-- 9704 is zinc coated (group 4), 9705 a roll (subgroup 4), 9706 of group 9, and 9707 has no
-- fiscal classification, so the item's product search refuses it.
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade, Data_Inclusao_Produto, Descricao_Produto,
                        Espessura, Largura, Comprimento, Base, Aba, Abinha, Diametro, ID_Qualidade_Material,
                        Permitir_Saldo_Negativo, Material_Decapado, Efetuar_Controle_de_Estoque, Produto_Disponivel,
                        ID_Resp_Inclusao_Alteracao, Codigo_Classif_Fiscal) VALUES
  (9701, 1, 30, 'TON', '2024-03-01 08:00:00', 'SUCATA INDUSTRIAL PRENSADA', 0, 0, 0, 0, 0, 0, 0, NULL, 'N', 'N', 'S', 'S', 1, 1),
  (9702, 1, 9701, 'TON', '2024-03-01 08:05:00', 'TIRA SAE 1008 1,50 X 80,00 X 2000,00', 1.50, 80, 2000, 0, 0, 0, 0, 1, 'N', 'N', 'S',
   'S', 1, 1),
  (9703, 1, 10, 'TON', '2024-03-01 08:10:00', 'CHAPA SAE 1008 2,00 X 1000,00 X 2000,00', 2.00, 1000, 2000, 0, 0, 0, 0, 1, 'N', 'N',
   'S', 'S', 1, 1),
  (9704, 1, 3501, 'TON', '2024-03-01 08:15:00', 'CHAPA GALVANIZADA 1,25 X 1200,00 X 3000,00', 1.25, 1200, 3000, 0, 0, 0, 0, 1, 'N',
   'N', 'S', 'S', 1, 5),
  (9705, 1, 9702, 'TON', '2024-03-01 08:20:00', 'ROLO SAE 1008 1,20 X 100,00', 1.20, 100, 0, 0, 0, 0, 0, 1, 'N', 'N', 'S', 'S', 1, 1),
  (9706, 1, 9703, 'TON', '2024-03-01 08:25:00', 'CHAPA XADREZ 3,00 X 1000,00 X 2000,00', 3.00, 1000, 2000, 0, 0, 0, 0, 2, 'N', 'N',
   'S', 'S', 1, 1),
  (9707, 1, 10, 'TON', '2024-03-01 08:30:00', 'CHAPA SAE 1008 3,00 X 1200,00 X 3000,00', 3.00, 1200, 3000, 0, 0, 0, 0, 1, 'N', 'N',
   'S', 'S', 1, NULL);

INSERT INTO PG_Embalagem (ID_Embalagem, ID_Empresa, Codigo_Embalagem, Descricao_Embalagem, Custo_Embalagem,
                          Emitir_Requisicao_Estrados, ID_SubGrupo_Produto, Embalagem_Disponivel)
VALUES (9701, 1, 'PALCH', 'Palete para chapas', 45.00, 'S', 1, 'S'), (9702, 1, 'BOBC', 'Bobina cintada', 18.00, 'N', 2, 'S'),
       (9703, 1, 'FARDO', 'Fardo de sucata', 6.00, 'N', 9, 'S'), (9704, 1, 'PALTR', 'Palete para tiras', 40.00, 'S', 3, 'S'),
       (9705, 1, 'ROLC', 'Rolo cintado', 15.00, 'N', 4, 'S'), (9706, 1, 'PALGR', 'Palete sem subgrupo', 30.00, 'S', NULL, 'S');

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote,
                     Espessura_Lote, Largura_Lote, Comprimento_Lote, Numero_Lote_Fornecedor, Observacao_Lote, Data_Entrada_Lote)
VALUES (1, 'S', 9701, 9701, 'S009701 SUCATA INDUSTRIAL PRENSADA', NULL, 3001, 0, 0, 0, NULL, NULL, '2024-04-01 08:00:00'),
       (1, 'S', 9702, 9701, 'S009702 SUCATA INDUSTRIAL PRENSADA', NULL, 3001, 0, 0, 0, NULL, NULL, '2024-04-01 08:00:00'),
       (1, 'S', 9703, 9701, 'S009703 SUCATA INDUSTRIAL PRENSADA', NULL, 3001, 0, 0, 0, NULL, 'Em beneficiamento', '2024-04-01 08:00:00');

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)
VALUES (1, 'S', 9701, 1, 3001, 6.000), (1, 'S', 9702, 3, 3001, 6.000), (1, 'S', 9703, 2, 3001, 4.000);

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,
                       Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, ID_Resp_Aprovacao_Gerencia,
                       ID_Resp_Aprovacao_Diretoria, Perc_Comissao_Comprador_PV, ID_Tipo_Pedido_Venda, Liberado_para_Expedicao,
                       ID_Origem_Compra)
VALUES (9701, 1, 9701, 9701, 1, 1, '2024-06-03 09:00:00', 1, 6501, 1, 1, 'ED-2024-31', 'Tiras em rolos de até 1 tonelada', 1, 8,
        7, 0, 1, 'N', 1);

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Status_Pedido_Item, ID_Produto, Codigo_Unidade_PV,
                            Codigo_Material_no_Cliente, Pedido_Compra_Item_Cliente, Descricao_Material_PV, ID_Qualidade_Material_PV,
                            Espessura_PV, Largura_PV, Comprimento_PV, Espessura_Maximo_PV, Espessura_Minimo_PV, Largura_Maximo_PV,
                            Largura_Minimo_PV, Cod_Tipo_Revestimento, ID_Tipo_Acabamento, ID_Embalagem, Diametro_Interno_Min_PV,
                            Diametro_Interno_Max_PV, Diametro_Externo_Min_PV, Diametro_Externo_Max_PV, Peso_Maximo_Rolo_PV,
                            Peso_Minimo_Rolo_PV, Peso_Maximo_Palete_PV, Aplicacao_Final_PV, Observacao_PV, Emitir_Certificado,
                            Qtde_Total_Pedida_Item_PV, Qtde_Total_Atendida_Item_PV, Faturamento_por_Pecas, Valor_Unitario_Item_PV,
                            Valor_Total_PV, Aliquota_ICMS_Item_PV, Aliquota_IPI_Item_PV, Reducao_ICMS_Item_PV,
                            Percentual_Comissao_Venda)
VALUES (9701, 1, 1, 1, 9702, 'TON', 'DT-85-150', 10, 'TIRA SAE 1008 1,50 x 85 x 2000', 1, 1.50, 85, 2000, 0.05, 0.05, 0.20,
        0.20, NULL, 1, 9704, 500, 510, 900, 1000, 0.950, 0.500, 1.000, 'Estampagem de suportes', 'Rolos identificados', 'S', 3.000, 0,
        'N', 5250.12345, 15750.37, 18, 5, 0, 1.50),
       (9701, 2, 1, 1, 9701, 'TON', NULL, 20, 'SUCATA INDUSTRIAL PRENSADA', NULL, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, 9703, 0, 0, 0, 0,
        0.500, 0.200, 1.000, NULL, NULL, 'N', 2.000, 0, 'N', 950, 1900.00, 18, 0, 0, 1.50),
       (6507, 1, 1, 1, 1, 'TON', NULL, NULL, 'CHAPA SAE 1008 1,50 x 1200 x 3000', 1, 1.50, 1200, 3000, 0.08, 0.08, 3, 0,
        NULL, 2, 9701, 0, 0, 0, 0, 0, 0, 8.000, NULL, 'Troca pela chapa com borda batida', 'S', 4.000, 0, 'N', 4200, 16800.00, 18, 10, 0,
        0);

INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
                                    Quantidade_Atendida_Item_PV, Entrega_Confirmada, ID_Status_PV_Item_Entrega)
VALUES (9701, 1, '2024-07-01 00:00:00', 2.000, 0, 'N', 1), (9701, 1, '2024-08-01 00:00:00', 1.000, 0, 'N', 1),
       (9701, 2, '2024-07-15 00:00:00', 2.000, 0, 'N', 1), (6507, 1, '2025-03-10 00:00:00', 4.000, 0, 'N', 1);

INSERT INTO VD_Pedido_Item_Comprimento (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, ID_Empresa, Comprimento_Pedido_Item,
                                        Qtde_Pedido_Item_Compr, Codigo_Unidade, Qtde_Atendida_Item_Compr, Cod_Mat_Clien_Ped_Item_Compr)
VALUES (9701, 1, '2024-07-01 00:00:00', 1, 1000, 400, 'PCS', 0, 'DT-85-150-1000'), (9701, 1, '2024-07-01 00:00:00', 1, 1500, 200, 'PCS', 0, NULL);

INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, Inscricao_Estadual, Endereco,
                         Numero, Bairro, CEP, ID_Pais, Codigo_Estado, ID_Municipio, ID_Segmento_Mercado, Cliente_de_Programacao,
                         Bloqueado_Venda, Bloqueado_Producao, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento, Limite_de_Credito_Seguradora_Negado, EMail_NFE, DDD_Comercial, Telefone_Comercial)
VALUES (9702, 1, 'Metalúrgica Gama', 'Metalúrgica Gama Ltda', '61987654000498', 'J', '635000333334', 'Avenida das Prensas', 1200,
        'Jardim Industrial', '09780000', 55, 35, 3548708, 1, 'S', 'N', 'N', 'N', 'N', 'N', 'nfe@metalurgicagama.example', '11', '30358974');

INSERT INTO PG_Terceiro_Tipo (ID_Terceiro, ID_Tipo_Terceiro) VALUES (9702, 1);

INSERT INTO VD_Ficha_Tecnica_Cliente (ID_Empresa, ID_Terceiro, Numero_Lote_Fornecedor_EtiqFinal, Peso_Maximo_Fardo_FT)
VALUES (1, 9702, 'N', 10.000);

INSERT INTO PG_Destino_Venda_Terceiro (ID_Empresa, ID_Terceiro, ID_Destino_Venda, Data_Incl_Alteracao, ID_Resp_Incl_Alteracao,
                                       Destino_Padrao_do_Terceiro)
VALUES (1, 9702, 1, '2024-01-15 10:00:00', 1, 'S');

INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, ID_Status_FT_ClienteProduto,
                                          Descricao_Material_FT, Espessura_FT, Largura_FT, Comprimento_FT, ID_Qualidade_Material_FT,
                                          Espessura_Maximo_FT, Espessura_Minimo_FT, Lim_Resistencia_FT, ID_Embalagem,
                                          Peso_Maximo_Palete_FT, Aplicacao_Final_FT, Cod_Tipo_Revestimento, Valor_Unitario_FT, Base_FT, Aba_FT, Abinha_FT, Diametro_FT, Largura_Maximo_FT, Largura_Minimo_FT, Comprimento_Maximo_FT, Comprimento_Minimo_FT)
VALUES (1, 9702, 9703, 'X1', 4, 'CHAPA SAE 1008 2,00 x 1000 x 2000', 2.00, 1000, 2000, 1, 0.05, 0.05, '270-410', 9701, 2.000, NULL,
        NULL, 5.12345, 0, 0, 0, 0, 1, 1, 5, 5);

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,
                       Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, ID_Resp_Aprovacao_Gerencia,
                       ID_Resp_Aprovacao_Diretoria, Perc_Comissao_Comprador_PV, ID_Tipo_Pedido_Venda, Liberado_para_Expedicao,
                       ID_Origem_Compra)
VALUES (9702, 1, 9702, 9702, 1, 1, '2024-06-10 10:00:00', 1, 6501, 1, 1, 'GM-778', 'Programação de junho', 1, 8, 7, 0, 1, 'N', 1);

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Status_Pedido_Item, ID_Produto, Codigo_Unidade_PV,
                            Codigo_Material_no_Cliente, Descricao_Material_PV, ID_Qualidade_Material_PV, Espessura_PV, Largura_PV,
                            Comprimento_PV, Espessura_Maximo_PV, Espessura_Minimo_PV, Lim_Resistencia_PV, ID_Embalagem,
                            Peso_Maximo_Rolo_PV, Peso_Maximo_Palete_PV, Emitir_Certificado, Qtde_Total_Pedida_Item_PV,
                            Qtde_Total_Atendida_Item_PV, Faturamento_por_Pecas, Valor_Unitario_Item_PV, Valor_Total_PV,
                            Aliquota_ICMS_Item_PV, Aliquota_IPI_Item_PV, Reducao_ICMS_Item_PV, Percentual_Comissao_Venda)
VALUES (9702, 1, 1, 1, 9703, 'TON', 'X1', 'CHAPA SAE 1008 2,00 x 1000 x 2000', 1, 2.00, 1000, 2000, 0.05, 0.05, '270-410', 9701, 0,
        2.000, 'S', 20.000, 0, 'N', 5.12345, 102.47, 18, 5, 0, 1.00);
