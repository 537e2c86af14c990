-- The DANFE: an authorised NF-e of company 1 with three items (one in pieces, one from a lot
-- of purchase origin 3) and two returned-goods rows of an industrialisation (124) receipt, seven
-- titles of its condition of seven monthly instalments (the values agreed with the customer)
-- and a two-line text, carrier paid by the issuer; a contingency NF-e (type 5, awaiting
-- the tax authority) with freight by the recipient; and an NF-e of 80 items (three pages).
-- The installation settings the DANFE reads are set by the demo loader (DANFE_Demo.cpp).

INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Caminhao, ID_Empresa, Data_Entrada, Data_Saida, Nome_Motorista, Documento_Motorista, Processo_de_Entrada_ou_Saida, ID_Status_PT_Entrada_Saida, Possui_Ordem_Coleta, ID_Responsavel_Frete, Data_Chegada, Calculo_por_Capac_Tot_de_Carga) VALUES
  (15200, 1, 1, '2026-12-11 07:30:00', '2026-12-11 10:10:00', 'Edson Moreira', '20.368.800-0', 'E', 4, 'N', 2, '2026-12-11 07:30:00', 'N');

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Origem_Compra, Numero_Lote_Fornecedor,
                     Volume_da_Usina_Mat_Terceiros, Data_Entrada_Lote, Espessura_Lote, Largura_Lote, Comprimento_Lote) VALUES
  (1, 'A', 15201, 2702, 'A015201 BOBINA SAE 1008 0,60 X 1200,00', 3, NULL, NULL, '2026-11-02 08:00:00', 0.6, 1200, NULL),
  (1, 'A', 15202, 2701, 'A015202 CHAPA SAE 1020 9,50 X 1500,00 X 6000,00', 5, NULL, NULL, '2026-11-05 08:00:00', 9.5, 1500, 6000),
  (1, 'R', 15203, 2702, 'R015203 BOBINA DO CLIENTE 0,60 X 1200,00', 1, 'US-15203', 'VOL-778', '2026-11-20 09:00:00', 0.6, 1200, NULL);

INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
                            Data_Emissao_NF_Receb, ID_Status_Recebimento) VALUES
  (15200, 1, 3002, 3002, '1', 48812, '2026-11-20 00:00:00', 2);

INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote, ID_Produto,
                                 Codigo_Unidade, Quantidade_Recebida, Valor_Mercadoria_Receb_Item, IPI_Aliquota_Receb_Item, IPI_Base_Receb_Item,
                                 IPI_Valor_Total_Receb_Item, ICMS_Aliquota_Receb_Item, ICMS_Base_Receb_Item, ICMS_Valor_Receb_Item) VALUES
  (15200, 1, 'R', 15203, 2702, 'TON', 10.000, 3600.00, 11.11, 3600.00, 400.00, 18.00, 3600.00, 648.00),
  (15200, 2, 'R', 15203, 2702, 'TON', 10.000, 3600.00, 11.11, 3600.00, 400.00, 18.00, 3600.00, 648.00);

INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto, Descricao_Cond_Pagto,
                                   Cond_Pagto_Disponivel, Data_Pre_Fixada, Disponivel_para_Op_de_Compra,
                                   Disponivel_para_Op_de_Venda, Informar_Depto_Financeiro)
VALUES (15201, 1, 'SETE PARCELAS MENSAIS', 'Sete parcelas mensais, datas e valores combinados', 'S', 'S', 'N', 'S', 'N');

INSERT INTO PG_Condicao_Pagamento_Item (ID_Condicao_Pagamento, ID_Condicao_Pagamento_Item, ID_Empresa, Qtde_Dias_Pagamento,
                                        Percentual_Pagamento)
VALUES (15201, 1, 1, 30, 15.00), (15201, 2, 1, 60, 15.00), (15201, 3, 1, 90, 15.00), (15201, 4, 1, 120, 15.00),
       (15201, 5, 1, 150, 15.00), (15201, 6, 1, 180, 15.00), (15201, 7, 1, 210, 10.00);

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, ID_Especie, Data_Inclusao_NF_Fat,
                            Data_Emissao_NF_Fat, ID_Resp_Emissao_NF, Data_Saida_NF_Fat, ID_Representante, ID_Responsavel_Frete,
                            ID_Transportadora, ID_PT_Entrada_Saida, Qtde_Vol_Transportados, Especie_Vol_Transportados,
                            Marca_Vol_Transportados, Peso_Total_Bruto_NF_Fat, Peso_Total_Liquido_NF_Fat, Valor_Total_Frete_NF_Fat,
                            Valor_Total_Seguro_NF_Fat, ICMS_Base_Fat, ICMS_Valor_Total_Fat, IPI_Base_Fat, IPI_Valor_Total_Fat,
                            Valor_Total_Mercadoria_Fat, Valor_Total_NF_Fat, Outras_Despesas_Acessorias, ID_Status_Faturamento,
                            CFOPS_NF_Fat, Nota_Fiscal_de_Entrada, NF_Complementar_de_ICMS, NF_Complementar_de_IPI,
                            NF_Frete_Substituicao_Tributaria, Chave_Acesso_NFE, NFE_Numero_Protocolo_Autoriz, NFE_Data_Protocolo_Autoriz,
                            NFE_Retorno_Codigo_Status, NFE_Retorno_Descr_Status, NFE_Tipo_de_Emissao) VALUES
  (1, 15201, 1, 3002, 15201, 2, '2026-12-11 08:00:00', '2026-12-11 00:00:00', 1, '2026-12-11 10:10:00', NULL, 1, 1, 15200, 3, 'BOBINA',
   'VANDRELUX', 4.300, 4.234, 0, 0, 2546.37, 458.35, 2500.00, 125.00, 2546.37, 2671.37, 0, 2, '5124/5101', 'N', 'N', 'N', 'N',
   '35261212345678000195550010000152011100152012', '135260000152011', '2026-12-11 09:02:17', '100', 'Autorizado o uso da NF-e', 1),
  (1, 15202, 1, 3002, 1, 2, '2026-12-12 08:00:00', '2026-12-12 08:00:00', 1, NULL, NULL, 2, 2, NULL, 1, 'BOBINA', 'VANDRELUX',
   1.000, 0.990, 0, 0, 1100.00, 198.00, 1100.00, 55.00, 1100.00, 1155.00, 0, 6, '5101', 'N', 'N', 'N', 'N',
   '35261212345678000195550010000152025100152020', NULL, NULL, NULL, NULL, 5),
  (1, 15203, 1, 3002, 1, 2, '2026-12-12 09:00:00', '2026-12-12 00:00:00', 1, '2026-12-12 15:00:00', NULL, 1, 1, 15200, 80, 'CHAPA',
   'VANDRELUX', 40.500, 40.000, 0, 0, 44000.00, 7920.00, 44000.00, 2200.00, 44000.00, 46200.00, 0, 2, '5101', 'N', 'N', 'N', 'N',
   '35261212345678000195550010000152031100152033', '135260000152031', '2026-12-12 09:40:00', '100', 'Autorizado o uso da NF-e', 1);

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, Serie_Lote_Item_Fat,
                                 ID_Lote_Item_Fat, ID_Produto_Item_Fat, Descricao_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat,
                                 Qtde_Pecas_Item_Fat, Preco_Unitario_Item_Fat, Valor_Item_Fat, ICMS_Aliquota_Item_Fat,
                                 IPI_Aliquota_Item_Fat, IPI_Valor_Item_Fat, Codigo_ICMS_CST) VALUES
  (1, 15201, 1, 1, 5601, 'A', 15201, 2702, 'BOBINA SAE 1008 0,60 X 1200,00', 'TON', 2.500, NULL, 1000.00, 2500.00, 18.00, 5.00, 125.00, '00'),
  (1, 15201, 2, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00', 'TON', 1.734, 3, 12.12345, 36.37, 18.00, 0, 0, '00'),
  (1, 15201, 3, 1, 1, NULL, NULL, 2701, 'RETALHO DE CHAPA SAE 1020', 'TON', 0.100, NULL, 100.00, 10.00, 18.00, 0, 0, '00'),
  (1, 15202, 1, 1, 1, 'A', 15201, 2702, 'BOBINA SAE 1008 0,60 X 1200,00', 'TON', 1.000, NULL, 1100.00, 1100.00, 18.00, 5.00, 55.00, '00'),
  (1, 15203, 1, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 01', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 2, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 02', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 3, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 03', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 4, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 04', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 5, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 05', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 6, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 06', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 7, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 07', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 8, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 08', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 9, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 09', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 10, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 10', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 11, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 11', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 12, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 12', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 13, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 13', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 14, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 14', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 15, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 15', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 16, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 16', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 17, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 17', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 18, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 18', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 19, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 19', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 20, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 20', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 21, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 21', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 22, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 22', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 23, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 23', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 24, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 24', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 25, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 25', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 26, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 26', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 27, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 27', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 28, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 28', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 29, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 29', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 30, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 30', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 31, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 31', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 32, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 32', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 33, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 33', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 34, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 34', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 35, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 35', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 36, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 36', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 37, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 37', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 38, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 38', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 39, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 39', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 40, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 40', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 41, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 41', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 42, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 42', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 43, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 43', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 44, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 44', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 45, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 45', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 46, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 46', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 47, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 47', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 48, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 48', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 49, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 49', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 50, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 50', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 51, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 51', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 52, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 52', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 53, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 53', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 54, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 54', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 55, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 55', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 56, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 56', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 57, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 57', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 58, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 58', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 59, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 59', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 60, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 60', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 61, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 61', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 62, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 62', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 63, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 63', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 64, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 64', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 65, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 65', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 66, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 66', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 67, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 67', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 68, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 68', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 69, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 69', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 70, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 70', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 71, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 71', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 72, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 72', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 73, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 73', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 74, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 74', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 75, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 75', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 76, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 76', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 77, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 77', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 78, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 78', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 79, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 79', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00'),
  (1, 15203, 80, 1, 1, 'A', 15202, 2701, 'CHAPA SAE 1020 9,50 X 1500,00 X 6000,00 - VOLUME 80', 'TON', 0.500, NULL, 1100.00, 550.00, 18.00, 5.00, 27.50, '00');

INSERT INTO FA_Nota_Fiscal_Retorno (ID_Nota_Fiscal_Retorno, ID_Serie, ID_Nota_Fiscal, ID_Recebimento, ID_Recebimento_Item,
                                    Valor_Mercadoria_Retorno) VALUES
  (15201, 1, 15201, 15200, 1, 1000.00), (15202, 1, 15201, 15200, 2, 1000.00);

INSERT INTO FA_Nota_Fiscal_Texto (ID_Serie, ID_Nota_Fiscal, Texto_NF_Faturamento) VALUES
  (1, 15201, 'Retorno de industrializacao conforme AR 015200. Material conforme certificado de qualidade.'),
  (1, 15202, 'Entrega imediata.');

INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Terceiro, ID_Terceiro_Cobranca, ID_Especie_Titulo, ID_Status_Titulo, Numero_Documento,
                       FI_Numero_Titulo, FI_Parcela_Titulo, Data_Emissao, Data_Vencimento, Titulo_Valor, Titulo_Saldo) VALUES
  (15201, 1, 3002, 3002, 1, 1, 15201, '00015201', '1', '2026-12-11 00:00:00', '2027-01-10 00:00:00', 400.00, 400.00),
  (15202, 1, 3002, 3002, 1, 1, 15201, '00015201', '2', '2026-12-11 00:00:00', '2027-02-09 00:00:00', 400.00, 400.00),
  (15203, 1, 3002, 3002, 1, 1, 15201, '00015201', '3', '2026-12-11 00:00:00', '2027-03-11 00:00:00', 400.00, 400.00),
  (15204, 1, 3002, 3002, 1, 1, 15201, '00015201', '4', '2026-12-11 00:00:00', '2027-04-10 00:00:00', 400.00, 400.00),
  (15205, 1, 3002, 3002, 1, 1, 15201, '00015201', '5', '2026-12-11 00:00:00', '2027-05-10 00:00:00', 400.00, 400.00),
  (15206, 1, 3002, 3002, 1, 1, 15201, '00015201', '6', '2026-12-11 00:00:00', '2027-06-09 00:00:00', 400.00, 400.00),
  (15207, 1, 3002, 3002, 1, 1, 15201, '00015201', '7', '2026-12-11 00:00:00', '2027-07-09 00:00:00', 271.37, 271.37);

-- The authority's authorisations of the two authorised invoices, as the invoice window lists them.
INSERT INTO FA_Nota_Fiscal_NFe_Evento (ID_Serie, ID_Nota_Fiscal, ID_NFe_Evento, Tipo_Evento, Numero_Protocolo, Data_e_Hora, Descricao_Evento)
VALUES (1, 15201, 1, '110100', '135260000152011', '2026-12-11 09:02:17', 'Autorizado o uso da NF-e'),
       (1, 15203, 1, '110100', '135260000152031', '2026-12-12 09:40:00', 'Autorizado o uso da NF-e');
