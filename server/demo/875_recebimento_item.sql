-- The receipt item window's material: a disc of subgroup 8, whose lines take no limit of 40 on
-- a lot and whose informed merchandise value only purchases may carry.
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto,
                             Descricao_Resu_Tipo_Produto, Controle_por_Lote, Descr_Editavel_CadProduto,
                             Validacao_Dimensional_de_Largura, Controle_de_SkipLote) VALUES
  (87501, 1, 1, 8, 'Disco Laminado a Frio', 'DISCO', 'S', 'N', 'N', 'N');

INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade, Data_Inclusao_Produto, Descricao_Produto,
                        Espessura, Largura, Comprimento, Base, Aba, Abinha, Diametro, ID_Qualidade_Material,
                        Material_Decapado, Efetuar_Controle_de_Estoque, Produto_Disponivel, Codigo_Classif_Fiscal) VALUES
  (87501, 1, 87501, 'TON', '2016-03-01 09:30:00', 'DISCO SAE 1008 2,00 X 300,00', 2.00, 0, 0, 0, 0, 0, 300, 1, 'N', 'S', 'S', 5);

-- The entry types of the classes a receipt line's entry type belongs to (returns, processing
-- returns, a fixed asset transferred within the group, other entries) and the exit types the
-- returns pair with.
INSERT INTO PG_Entrada_Saida (ID_Entrada_Saida, ID_Empresa, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,
                              Exige_Pedido_de_Compra, Criar_Novo_Lote, Recebimento_Inicial, ID_Conta_Contabil_Debito,
                              ID_Conta_Contabil_Credito, ID_Tipo_Tributacao_IPI, ID_IPI_CST_Grupo, Codigo_Enquadramento_Legal_IPI, Interest_ID_Tipo_Trib_IPI, Interest_ID_IPI_CST_Grupo, Interest_CEnquadr_Legal_IPI, ID_Tipo_Tributacao_ICMS, Codigo_ICMS_CST, Interest_Tipo_Trib_ICMS, Interest_Codigo_ICMS_CST, ID_PIS_COFINS_CST_Grupo, Interest_ID_PIS_COFINS_CST_Grupo, Entrada_Saida_Disponivel, Fornecedor_Proprietario, Descricao_Completa, NF_de_Servicos) VALUES
  (87502, 1, '203', 'E', 'Devolução de Venda para Zona Franca', 'N', 'N', 'N', '11301', '21101', 1, 1, 999, 1, 1, 999, 1, '00', 1, '00', 1, 1, 'S', 'N', 'Devolução de venda de produção para a Zona Franca de Manaus', 'N'),
  (87503, 1, '125', 'E', 'Industrialização Efetuada por Outra Empresa', 'N', 'N', 'N', '51101', '51102', 3, 1, 999, 3, 1, 999, 3, '90', 3, '90', 4, 4, 'S', 'N', 'Industrialização efetuada por outra empresa quando a mercadoria não transitou', 'N'),
  (87504, 1, '552', 'E', 'Transferência de Ativo Imobilizado', 'N', 'N', 'N', '11301', '21301', 3, 1, 999, 3, 1, 999, 3, '90', 3, '90', 4, 4, 'S', 'N', 'Transferência de bem do ativo imobilizado', 'N'),
  (87505, 1, '903', 'E', 'Retorno de Remessa para Industrialização', 'N', 'N', 'N', '51101', '51102', 4, 1, 999, 4, 1, 999, 4, '50', 4, '50', 3, 3, 'S', 'S', 'Retorno de mercadoria remetida para industrialização e não aplicada', 'N'),
  (87506, 1, '949', 'E', 'Outras Entradas', 'N', 'N', 'N', '11301', '21101', 3, 1, 999, 3, 1, 999, 3, '90', 3, '90', 4, 4, 'S', 'N', 'Outra entrada de mercadoria não especificada', 'N'),
  (87507, 1, '109', 'S', 'Venda para Zona Franca', 'N', 'N', 'N', '11301', '21101', 1, 1, 999, 1, 1, 999, 1, '00', 1, '00', 1, 1, 'S', 'N', 'Venda de produção para a Zona Franca de Manaus', 'N'),
  (87508, 1, '116', 'S', 'Venda Originada de Encomenda Futura', 'N', 'N', 'N', '11301', '21101', 1, 1, 999, 1, 1, 999, 1, '00', 1, '00', 1, 1, 'S', 'N', 'Venda de produção originada de encomenda para entrega futura', 'N');

-- The lengths received on line 1 of receipt 8701.
INSERT INTO CO_Recebimento_Item_Compr (ID_Recebimento, ID_Recebimento_Item, Comprimento_Item_Receb, Qtde_Receb_Item_Comprimento,
                                       Codigo_Unidade, ID_Empresa) VALUES
  (8701, 1, 3000.00, 40, 'PCS', 1), (8701, 1, 6000.00, 12, 'PCS', 1);

-- An approved order of supplier 3003 with two items still to receive: item 1 partly received by
-- the finalised receipt 87511, item 2 received only by receipt 87510, which no longer counts.
INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Terceiro, ID_Terceiro_Entrega, Data_Incl_Pedido_Compra,
                       ID_Resp_Incl_Pedido_Compra, ID_Status_Pedido_Compra, Valor_Total_Pedido_Compra)
VALUES (87510, 1, 1, 3003, 3001, '2024-01-02 09:00:00', 1, 3, 76800.00);
INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Produto, Codigo_Unidade, Quantidade_Pedido, Preco_Pedido,
                            Aliquota_IPI_CO_Pedido, Aliquota_ICMS_CO_Pedido, Perc_Desconto_Pedido, Vlr_Desconto_Pedido,
                            ID_CO_Status_Pedido_Item, Reducao_ICMS_CO_Pedido)
VALUES (87510, 1, 4, 'TON', 10.000, 4800.00, 0, 12, 0, 0, 1, 0), (87510, 2, 4, 'TON', 6.000, 4800.00, 0, 12, 0, 0, 1, 0);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
                            Data_Emissao_NF_Receb, Data_Entrada_NF_Receb, ID_Status_Recebimento, Valor_Total_NF_Receb)
VALUES (87510, 1, 3003, 3003, '1', 9120, '2024-01-05 00:00:00', '2024-01-05 10:00:00', 3, 28800.00),
       (87511, 1, 3003, 3003, '1', 9121, '2024-01-06 00:00:00', '2024-01-06 10:00:00', 2, 19200.00);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Produto, ID_Pedido_Compra, ID_Pedido_Compra_Item,
                                 Quantidade_Recebida, Ignorar_Pendencia_Ret_Mercadoria)
VALUES (87510, 1, 1, 4, 87510, 2, 6.000, 'N'), (87511, 1, 1, 4, 87510, 1, 4.000, 'N');

-- A sale for future delivery issued to Forjaria Alfa with a line of lot A001001, which the
-- customer returns (E-201 takes an S-116 line).
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, ID_Especie, Data_Inclusao_NF_Fat,
                            Data_Emissao_NF_Fat, ID_Resp_Emissao_NF, ID_Representante, ID_Responsavel_Frete, Qtde_Vol_Transportados,
                            Especie_Vol_Transportados, Peso_Total_Bruto_NF_Fat, Peso_Total_Liquido_NF_Fat, Valor_Total_Frete_NF_Fat,
                            Valor_Total_Seguro_NF_Fat, Valor_Total_ZFranca_NF_Fat, Valor_Total_Mercadoria_Fat, Valor_Total_NF_Fat,
                            Outras_Despesas_Acessorias, ID_Status_Faturamento, CFOPS_NF_Fat, Nota_Fiscal_de_Entrada, ID_Carregamento,
                            NF_Complementar_de_ICMS, NF_Complementar_de_IPI, NF_Frete_Substituicao_Tributaria, NFE_Tipo_de_Emissao)
VALUES (1, 87501, 1, 1, 15000, 2, '2026-12-18 08:30:00', '2026-12-18 00:00:00', 1, NULL, 1, 1, 'VOLUME', 2.020, 2.000, 0, 0, 0,
        8400.00, 8820.00, 0, 2, '5116', 'N', NULL, 'N', 'N', 'N', 1);

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Empresa_do_Estoque, ID_Entrada_Saida,
                                 ID_Carregamento, ID_Carregamento_Item, ID_Produto_Item_Fat, Serie_Lote_Item_Fat, ID_Lote_Item_Fat,
                                 ID_Almox_Item_Fat, ID_Terceiro_Item_Fat, Descricao_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat,
                                 Quantidade_Bruta_Item_Fat, Qtde_Pecas_Item_Fat, Preco_Unitario_Item_Fat, Valor_Item_Fat,
                                 Outras_Desp_Acess_Item_Fat, IPI_Aliquota_Item_Fat, ICMS_Aliquota_Item_Fat, ICMS_Reducao_Item_Fat)
VALUES (1, 87501, 1, 1, 1, 87508, NULL, NULL, 4, 'A', 1001, 1, 3001, 'BOBINA SAE 1008 1,50 X 1200,00', 'TON', 2.000, 2.020, NULL,
        4200.00000, 8400.00, 0, 5.00, 18.00, 0);

-- Chapas Amazônia, a customer registered with SUFRAMA, also supplies: its Zona Franca returns
-- (E-203) are received; Usina Norte (3) is a supplier without the registration.
INSERT INTO PG_Terceiro_Tipo (ID_Terceiro, ID_Tipo_Terceiro) VALUES (6, 2);
