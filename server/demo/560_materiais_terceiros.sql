-- Material held for third parties: the steel of the scheduled-supply customer Zavov Aços
-- (3502) with the raw-material codes ZV095 and ZV120 of its valid technical sheets. Parent
-- lots carry the codes as supplier lot numbers; they are received on the entry operations
-- (CFOP 901, 924), cut into child lots, returned on the exit operations (124, 125, 903),
-- adjusted by approved stock movement requests and, for scrap, billed through a lot movement.
--
-- ZV095: received 10,000 on 26/11/2026 (symbolic invoice 7701), cut into A005603 (9,200) and
-- the scrap lot A005605 (0,800); invoice 5601 of 08/12 returns 1,500 + 1,200 of A005603, the
-- scrap invoice 5602 of 10/12 bills the 0,800 of scrap, the request 5601 of 14/12 adjusts
-- A005603 by 0,050 in. Balance now 6,550; at 01/11/2026 it was 0.
-- ZV120: 5,000 received on 15/10/2026 (A005606, untouched) and 8,000 on 03/12/2026 (A005602,
-- cut into A005604 7,600 leaving 0,400); invoice 5603 of 11/12 returns 3,000 of A005604, the
-- request 5602 of 15/12 adjusts it by 0,100 out. Balance now 9,900; at 01/11/2026 it was 5,000.
INSERT INTO PG_Entrada_Saida (ID_Entrada_Saida, ID_Empresa, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,
  ID_Conta_Contabil_Debito, ID_Conta_Contabil_Credito, ID_Tipo_Tributacao_IPI, ID_IPI_CST_Grupo, Codigo_Enquadramento_Legal_IPI, Interest_ID_Tipo_Trib_IPI, Interest_ID_IPI_CST_Grupo, Interest_CEnquadr_Legal_IPI, ID_Tipo_Tributacao_ICMS, Codigo_ICMS_CST, Interest_Tipo_Trib_ICMS, Interest_Codigo_ICMS_CST, ID_PIS_COFINS_CST_Grupo, Interest_ID_PIS_COFINS_CST_Grupo, Entrada_Saida_Disponivel, Fornecedor_Proprietario, Descricao_Completa) VALUES
  (5601, 1, '124', 'S', 'Industrialização Efetuada para Outra Empresa', '11201', '31202', 4, 2, 999, 4, 2, 999, 4, '50', 4, '50', 3, 3, 'S', 'N', 'Industrialização Efetuada para Outra Empresa'),
  (5602, 1, '125', 'S', 'Industrialização Efetuada por Conta e Ordem', '11201', '31202', 4, 2, 999, 4, 2, 999, 4, '50', 4, '50', 3, 3, 'S', 'N', 'Industrialização Efetuada por Conta e Ordem'),
  (5603, 1, '903', 'S', 'Retorno de Remessa para Industrialização', '51101', '51102', 4, 2, 999, 4, 2, 999, 4, '50', 4, '50', 3, 3, 'S', 'N', 'Retorno de Remessa para Industrialização');

INSERT INTO CE_Tipo_Movimento (ID_Tipo_Movimento, Descricao_Tipo_Movimento, Descricao_Resu_Tipo_Movto, Entrada_ou_Saida) VALUES
  (5601, 'Saída de sucata de terceiros', 'SAI SUCATA TERC', 'S'),
  (5602, 'Retorno de sucata de terceiros', 'ENT SUCATA TERC', 'E');

INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto,
                             Descricao_Resu_Tipo_Produto, Controle_por_Lote, Descr_Editavel_CadProduto,
                             Validacao_Dimensional_de_Largura, Controle_de_SkipLote) VALUES
  (5601, 1, 4, 9, 'Sucata de Terceiros', 'SUCATA TERC', 'S', 'N', 'N', 'N');

INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade, Data_Inclusao_Produto, Descricao_Produto,
                        Espessura, Largura, Comprimento, Base, Aba, Abinha, Diametro, ID_Qualidade_Material,
                        Material_Decapado, Efetuar_Controle_de_Estoque, Produto_Disponivel, Codigo_Classif_Fiscal) VALUES
  (5601, 1, 3501, 'TON', '2026-10-01 09:00:00', 'CHAPA GALV SAE 1008 1,20 X 1200,00 X 3000,00', 1.2, 1200, 3000, 0, 0, 0, 0, 1,
   'N', 'S', 'S', 5),
  (5602, 1, 5601, 'TON', '2026-10-01 09:05:00', 'SUCATA DE CHAPA GALVANIZADA DE TERCEIROS', 0, 0, 0, 0, 0, 0, 0, 1,
   'N', 'S', 'S', 3);

INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, ID_Status_FT_ClienteProduto,
                                          Cod_Materia_Prima_Cliente, Descricao_Material_FT, Espessura_FT, Largura_FT, Comprimento_FT, Base_FT, Aba_FT, Abinha_FT, Diametro_FT, ID_Qualidade_Material_FT, Espessura_Maximo_FT, Espessura_Minimo_FT, Largura_Maximo_FT, Largura_Minimo_FT, Comprimento_Maximo_FT, Comprimento_Minimo_FT, ID_Embalagem, Cod_Tipo_Revestimento, Peso_Maximo_Palete_FT) VALUES
  (1, 3502, 5601, 'ZV-GALV-120', 4, 'ZV120', 'CHAPA GALV SAE 1008 1,20 X 1200,00 X 3000,00', 1.2, 1200, 3000, 0, 0, 0, 0, 1, 0.05, 0.05, 1, 1, 5, 5, 9701, 'Z275', 2);

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote, ID_Fornecedor, Numero_Lote_Fornecedor,
                     Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote, Serie_NF_Recebimento, Nota_Fiscal_Recebimento,
                     Data_Emissao_NF_Recebimento, ID_Operacao_Entrada, Quantidade_Lote, Data_Entrada_Lote, Cod_Tipo_Revestimento, ID_Tipo_Protetivo, Espessura_Lote, Largura_Lote, Comprimento_Lote) VALUES
  (1, 'A', 5601, 3501, 'BOBINA GALV SAE 1008 0,95 X 1200,00', 3502, 3502, 'ZV095', 'A', 5601, '1', 45601,
   '2026-11-25 00:00:00', 3504, 10.000, '2026-11-26 10:00:00', 'Z275', 3502, 0.95, 1200, 3000),
  (1, 'A', 5602, 5601, 'BOBINA GALV SAE 1008 1,20 X 1200,00', 3502, 3502, 'ZV120', 'A', 5602, '1', 45602,
   '2026-12-02 00:00:00', 3505, 8.000, '2026-12-03 09:00:00', 'Z275', 3502, 1.2, 1200, 3000),
  (1, 'A', 5603, 3501, 'CHAPA GALV SAE 1008 0,95 X 1200,00 X 3000,00', 3502, 3502, NULL, 'A', 5601, '1', 45601,
   '2026-11-25 00:00:00', 3504, 9.200, '2026-11-30 14:00:00', 'Z275', 3502, 0.95, 1200, 3000),
  (1, 'A', 5604, 5601, 'CHAPA GALV SAE 1008 1,20 X 1200,00 X 3000,00', 3502, 3502, NULL, 'A', 5602, '1', 45602,
   '2026-12-02 00:00:00', 3505, 7.600, '2026-12-05 16:00:00', 'Z275', 3502, 1.2, 1200, 3000),
  (1, 'A', 5605, 5602, 'SUCATA DE CHAPA GALVANIZADA', 3502, 3502, NULL, 'A', 5601, '1', 45601,
   '2026-11-25 00:00:00', 3504, 0.800, '2026-11-30 14:30:00', 'Z275', 3502, NULL, NULL, NULL),
  (1, 'A', 5606, 5601, 'BOBINA GALV SAE 1008 1,20 X 1200,00', 3502, 3502, 'ZV120', 'A', 5606, '1', 45590,
   '2026-10-14 00:00:00', 3505, 5.000, '2026-10-15 11:00:00', 'Z275', 3502, 1.2, 1200, 3000);

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES
  (1, 'A', 5601, 1, 3502, 0), (1, 'A', 5602, 1, 3502, 0.400), (1, 'A', 5603, 1, 3502, 6.550),
  (1, 'A', 5604, 1, 3502, 4.500), (1, 'A', 5605, 1, 3502, 0), (1, 'A', 5606, 1, 3502, 5.000);

INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
                            Data_Emissao_NF_Receb, Data_Entrada_NF_Receb, ID_Status_Recebimento) VALUES
  (5601, 1, 3502, 3502, '1', 45601, '2026-11-25 00:00:00', '2026-11-26 10:00:00', 2),
  (5602, 1, 3502, 3502, '1', 45602, '2026-12-02 00:00:00', '2026-12-03 09:00:00', 2),
  (5603, 1, 3502, 3502, '1', 45590, '2026-10-14 00:00:00', '2026-10-15 11:00:00', 2);

INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Produto, ID_Entrada_Saida, Controle_Lote_Serie_Lote,
                                 Controle_Lote_ID_Lote, Quantidade_Recebida) VALUES
  (5601, 1, 3501, 3504, 'A', 5601, 10.000),
  (5602, 1, 5601, 3505, 'A', 5602, 8.000),
  (5603, 1, 5601, 3505, 'A', 5606, 5.000);

INSERT INTO CO_Recebimento_Item_NF_Simbolica (ID_Recebimento, ID_Recebimento_Item, Nota_Fiscal_Simbolica_Numero, Nota_Fiscal_Numero)
VALUES (5601, 1, 7701, 7701);

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, ID_Condicao_Pagamento,
                            Data_Emissao_NF_Fat, ID_Especie, Data_Inclusao_NF_Fat, ID_Resp_Emissao_NF, ID_Responsavel_Frete) VALUES
  (1, 5601, 1, 3502, 3, 1, '2026-12-08 10:00:00', 2, '2026-12-08 10:00:00', 1, 1),
  (1, 5602, 1, 3502, 3, 1, '2026-12-10 15:00:00', 2, '2026-12-10 15:00:00', 1, 1),
  (1, 5603, 1, 3502, 3, 1, '2026-12-11 09:30:00', 2, '2026-12-11 09:30:00', 1, 1);

-- The scrap is billed by weight: its item names no lot, the lot movement does.
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Produto_Item_Fat, ID_Entrada_Saida,
                                 Serie_Lote_Item_Fat, ID_Lote_Item_Fat, Quantidade_Item_Fat) VALUES
  (1, 5601, 1, 3501, 5601, 'A', 5603, 1.500),
  (1, 5601, 2, 3501, 5601, 'A', 5603, 1.200),
  (1, 5602, 1, 5602, 5603, NULL, NULL, 0.800),
  (1, 5603, 1, 5601, 5602, 'A', 5604, 3.000);

INSERT INTO CE_Movimento_Lote (ID_Movimento_Lote, ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote, ID_Almoxarifado, ID_Terceiro,
                               ID_Tipo_Documento, Serie_Doc_Movto_Lote, Num_Doc_Movto_Lote, Qtde_Movto_Lote, ID_Tipo_Movimento) VALUES
  (5601, 1, 'A', 5605, '2026-12-10 15:00:00', 1, 3502, 1, '1', 5602, 0.800, 5601);

INSERT INTO CE_Solicitacao_Movto_Estoque (ID_Solicitacao_Movto_Estoque, ID_Empresa, Data_Inclusao, ID_Resp_Inclusao, ID_Resp_Aprovacao,
                                          ID_Status_Solic_Movto_Estoque, Serie_Lote, ID_Lote, ID_Tipo_Movimento, Quantidade_do_Movimento,
                                          Data_Aprovacao) VALUES
  (5601, 1, '2026-12-14 08:00:00', 1, 1, 3, 'A', 5603, 36, 0.050, '2026-12-14 10:00:00'),
  (5602, 1, '2026-12-15 08:00:00', 1, 1, 3, 'A', 5604, 37, 0.100, '2026-12-15 11:00:00');
