-- Invoice prints: an authorised NF-e of Metalúrgica Gama (NF-e address on file) under the
-- payment condition the finance department hears of, with two users (Ana Souza and Carla
-- Dias, behaviour 174) who get their own copy of the DANFE; a printed invoice with two items
-- cut to several lengths and one without; and an industrialisation (124) invoice returning
-- three child lots of two receipts of Aços Zavov's coils, one receipt with a symbolic invoice
-- (printed, so the third-party material inventory counts what it returned).
-- The demo user may also issue invoices (behaviour 2).

INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (174, 'Condição de pagamento especial', 'Receber o DANFE das notas fiscais emitidas com condição de pagamento especial');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 2, 174, 'S'), (1, 4, 174, 'S'), (1, 1, 2, 'S');

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote, ID_Fornecedor, Numero_Lote_Fornecedor,
                     Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote, Serie_NF_Recebimento, Nota_Fiscal_Recebimento,
                     Data_Emissao_NF_Recebimento, ID_Operacao_Entrada, Quantidade_Lote, Data_Entrada_Lote, Cod_Tipo_Revestimento, ID_Tipo_Protetivo, Espessura_Lote, Largura_Lote, Comprimento_Lote) VALUES
  (1, 'R', 15800, 3501, 'BOBINA GALV SAE 1008 0,95 X 1200,00', 3502, 3502, 'ZV158', 'R', 15800, '1', 45800,
   '2026-12-01 00:00:00', 3504, 12.000, '2026-12-02 08:00:00', 'Z275', 3502, 0.95, 1200, 3000),
  (1, 'R', 15801, 3501, 'BOBINA GALV SAE 1008 1,20 X 1200,00', 3502, 3502, 'ZV159', 'R', 15801, '1', 45801,
   '2026-12-03 00:00:00', 3504, 8.000, '2026-12-04 08:00:00', 'Z275', 3502, 0.95, 1200, 3000),
  (1, 'C', 15802, 3501, 'TIRA GALV SAE 1008 0,95 X 300,00', 3502, 3502, NULL, 'R', 15800, '1', 45800,
   '2026-12-01 00:00:00', 3504, 4.000, '2026-12-10 14:00:00', 'Z275', 3502, 0.95, 1200, 3000),
  (1, 'C', 15803, 3501, 'TIRA GALV SAE 1008 0,95 X 600,00', 3502, 3502, NULL, 'R', 15800, '1', 45800,
   '2026-12-01 00:00:00', 3504, 8.000, '2026-12-10 14:30:00', 'Z275', 3502, 0.95, 1200, 3000),
  (1, 'C', 15804, 3501, 'CHAPA GALV SAE 1008 1,20 X 1200,00 X 2000,00', 3502, 3502, NULL, 'R', 15801, '1', 45801,
   '2026-12-03 00:00:00', 3504, 7.800, '2026-12-11 09:00:00', 'Z275', 3502, 0.95, 1200, 3000);

INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
                            Data_Emissao_NF_Receb, Data_Entrada_NF_Receb, ID_Status_Recebimento) VALUES
  (15800, 1, 3502, 3502, '1', 45800, '2026-12-01 00:00:00', '2026-12-02 08:00:00', 2),
  (15801, 1, 3502, 3502, '1', 45801, '2026-12-03 00:00:00', '2026-12-04 08:00:00', 2);

INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote, ID_Produto,
                                 ID_Entrada_Saida, Codigo_Unidade, Quantidade_Recebida, Valor_Mercadoria_Receb_Item) VALUES
  (15800, 1, 'R', 15800, 3501, 3504, 'TON', 12.000, 60000.00),
  (15801, 1, 'R', 15801, 3501, 3504, 'TON', 8.000, 40000.00);

INSERT INTO CO_Recebimento_Item_NF_Simbolica (ID_Recebimento, ID_Recebimento_Item, Nota_Fiscal_Simbolica_Numero, Nota_Fiscal_Numero,
                                              ID_Terceiro, Nota_Fiscal_Serie, Data_de_Emissao) VALUES
  (15800, 1, 15880, 45800, 3502, '1', '2026-12-01 00:00:00');

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, ID_Especie, Data_Inclusao_NF_Fat,
                            Data_Emissao_NF_Fat, ID_Resp_Emissao_NF, Data_Saida_NF_Fat, ID_Representante, ID_Responsavel_Frete,
                            ID_Transportadora, ID_PT_Entrada_Saida, Qtde_Vol_Transportados, Especie_Vol_Transportados,
                            Marca_Vol_Transportados, Peso_Total_Bruto_NF_Fat, Peso_Total_Liquido_NF_Fat, Valor_Total_Frete_NF_Fat,
                            Valor_Total_Seguro_NF_Fat, ICMS_Base_Fat, ICMS_Valor_Total_Fat, IPI_Base_Fat, IPI_Valor_Total_Fat,
                            Valor_Total_Mercadoria_Fat, Valor_Total_NF_Fat, Outras_Despesas_Acessorias, ID_Status_Faturamento,
                            CFOPS_NF_Fat, Nota_Fiscal_de_Entrada, NF_Complementar_de_ICMS, NF_Complementar_de_IPI,
                            NF_Frete_Substituicao_Tributaria, Chave_Acesso_NFE, NFE_Numero_Protocolo_Autoriz, NFE_Data_Protocolo_Autoriz,
                            NFE_Retorno_Codigo_Status, NFE_Retorno_Descr_Status, NFE_Tipo_de_Emissao) VALUES
  (1, 15800, 1, 11, 4, 2, '2026-12-14 08:00:00', '2026-12-14 00:00:00', 1, '2026-12-14 10:00:00', NULL, 1, 1, 15200, 1, 'BOBINA',
   'VANDRELUX', 2.520, 2.500, 0, 0, 2500.00, 450.00, 2500.00, 125.00, 2500.00, 2625.00, 0, 2, '5101', 'N', 'N', 'N', 'N',
   '35261212345678000195550010000158001000158006', '135260000158001', '2026-12-14 09:05:00', '100', 'Autorizado o uso da NF-e', 1),
  (1, 15801, 1, 11, 2, 2, '2026-12-15 08:00:00', '2026-12-15 00:00:00', 1, '2026-12-15 11:00:00', NULL, 1, 1, 15200, 3, 'CHAPA',
   'VANDRELUX', 3.050, 3.000, 0, 0, 3000.00, 540.00, 3000.00, 150.00, 3000.00, 3150.00, 0, 3, '5101', 'N', 'N', 'N', 'N',
   '35261212345678000195550010000158011000158011', '135260000158011', '2026-12-15 09:10:00', '100', 'Autorizado o uso da NF-e', 1),
  (1, 15802, 1, 3502, 2, 2, '2026-12-16 08:00:00', '2026-12-16 00:00:00', 1, '2026-12-16 15:00:00', NULL, 1, 1, 15200, 3, 'TIRA',
   'VANDRELUX', 12.100, 12.000, 0, 0, 0, 0, 0, 0, 1800.00, 1800.00, 0, 3, '5124', 'N', 'N', 'N', 'N',
   '35261212345678000195550010000158021000158027', '135260000158021', '2026-12-16 09:20:00', '100', 'Autorizado o uso da NF-e', 1);

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, Serie_Lote_Item_Fat,
                                 ID_Lote_Item_Fat, ID_Produto_Item_Fat, Descricao_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat,
                                 Qtde_Pecas_Item_Fat, Preco_Unitario_Item_Fat, Valor_Item_Fat, ICMS_Aliquota_Item_Fat,
                                 IPI_Aliquota_Item_Fat, IPI_Valor_Item_Fat, Codigo_ICMS_CST, ID_Pedido_Venda, ID_Pedido_Venda_Item) VALUES
  (1, 15800, 1, 1, 1, 'A', 15201, 2702, 'BOBINA SAE 1008 0,60 X 1200,00', 'TON', 2.500, NULL, 1000.00, 2500.00, 18.00, 5.00, 125.00, '00',
   NULL, NULL),
  (1, 15801, 1, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00', 'TON', 1.500, NULL, 1000.00, 1500.00, 18.00, 5.00,
   75.00, '00', NULL, NULL),
  (1, 15801, 2, 1, 1, 'A', 15201, 2702, 'BOBINA SAE 1008 0,60 X 1200,00', 'TON', 1.000, NULL, 1000.00, 1000.00, 18.00, 5.00, 50.00, '00',
   NULL, NULL),
  (1, 15801, 3, 1, 1, NULL, NULL, 2702, 'SERVIÇO DE CORTE', 'TON', 0.500, NULL, 1000.00, 500.00, 18.00, 5.00, 25.00, '00', NULL, NULL),
  (1, 15802, 1, 1, 5601, 'C', 15802, 3501, 'TIRA GALV SAE 1008 0,95 X 300,00', 'TON', 4.000, NULL, 150.00, 600.00, 0, 0, 0, '50',
   NULL, NULL),
  (1, 15802, 2, 1, 5601, 'C', 15803, 3501, 'TIRA GALV SAE 1008 0,95 X 600,00', 'TON', 8.000, NULL, 100.00, 800.00, 0, 0, 0, '50',
   NULL, NULL),
  (1, 15802, 3, 1, 5601, 'C', 15804, 3501, 'CHAPA GALV SAE 1008 1,20 X 1200,00 X 2000,00', 'TON', 4.000, NULL, 100.00, 400.00, 0, 0, 0,
   '50', NULL, NULL);

INSERT INTO FA_Nota_Fiscal_Item_Comprimento (ID_Empresa, ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, Comprimento_Nota_Fiscal_Item,
                                             Qtde_Compr_Nota_Fiscal_Item, Codigo_Unidade, Cod_Mat_Cliente_Compr_NF_Item) VALUES
  (1, 1, 15801, 1, 2000.00, 0.600, 'TON', 'GAMA-CH-2000'),
  (1, 1, 15801, 1, 3000.00, 0.900, 'TON', 'GAMA-CH-3000'),
  (1, 1, 15801, 2, 1500.00, 1.000, 'TON', NULL);

INSERT INTO FA_Nota_Fiscal_Retorno (ID_Nota_Fiscal_Retorno, ID_Serie, ID_Nota_Fiscal, ID_Recebimento, ID_Recebimento_Item,
                                    Valor_Mercadoria_Retorno) VALUES
  (15800, 1, 15802, 15800, 1, 60000.00),
  (15801, 1, 15802, 15801, 1, 19500.00);

-- Aços Zavov's technical sheets of the two coils' raw materials.
INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, ID_Status_FT_ClienteProduto,
                                          Cod_Materia_Prima_Cliente, Descricao_Material_FT, Espessura_FT, Largura_FT, Comprimento_FT, Base_FT, Aba_FT, Abinha_FT, Diametro_FT, ID_Qualidade_Material_FT, Espessura_Maximo_FT, Espessura_Minimo_FT, Largura_Maximo_FT, Largura_Minimo_FT, Comprimento_Maximo_FT, Comprimento_Minimo_FT, ID_Embalagem, Cod_Tipo_Revestimento, Peso_Maximo_Palete_FT) VALUES
  (1, 3502, 3501, 'ZV-GALV-158', 4, 'ZV158', 'CHAPA GALV SAE 1008 0,95 X 1200,00 X 3000,00', 0.95, 1200, 3000, 0, 0, 0, 0, 1, 0.03, 0.03, 1, 1, 5, 5, 9701, 'Z275', 2), (1, 3502, 3501, 'ZV-GALV-159', 4, 'ZV159', 'CHAPA GALV SAE 1008 0,95 X 1200,00 X 3000,00', 0.95, 1200, 3000, 0, 0, 0, 0, 1, 0.03, 0.03, 1, 1, 5, 5, 9701, 'Z275', 2);
-- What is left of them after the cuts and the return: 0,200 of the second coil and 3,800 sheets.
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES
  (1, 'R', 15800, 1, 3502, 0), (1, 'R', 15801, 1, 3502, 0.200), (1, 'C', 15802, 1, 3502, 0), (1, 'C', 15803, 1, 3502, 0),
  (1, 'C', 15804, 1, 3502, 3.800);

-- The authority's authorisations of the three invoices.
INSERT INTO FA_Nota_Fiscal_NFe_Evento (ID_Serie, ID_Nota_Fiscal, ID_NFe_Evento, Tipo_Evento, Numero_Protocolo, Data_e_Hora, Descricao_Evento)
VALUES (1, 15800, 1, '110100', '135260000158001', '2026-12-14 09:05:00', 'Autorizado o uso da NF-e'),
       (1, 15801, 1, '110100', '135260000158011', '2026-12-15 09:10:00', 'Autorizado o uso da NF-e'),
       (1, 15802, 1, '110100', '135260000158021', '2026-12-16 09:20:00', 'Autorizado o uso da NF-e');
