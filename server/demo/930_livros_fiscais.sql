-- The merchandise book of company 1 for November 2026, as the integration run made it from the
-- demo's receipts and invoices and as the tax department corrected it: entries in the state,
-- from another state and from abroad, exits to the state (a person's purchase among them),
-- another state and abroad; a cancelled, an inactive and a duplicated document, and a row
-- booked with alternative values (the extended mode of behaviour 100, which the demo user
-- holds). The accounting years are made in Livros_Fiscais_Demo.cpp.

INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (100, 'Livros Fiscais Estendidos', 'Modo estendido dos livros fiscais: valores alternativos, duplicação e inativação');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 100, 'S');

INSERT INTO LF_Mercadoria (ID_LF_Mercadoria, ID_Empresa, ID_Terceiro, Serie_Documento, Numero_Documento, Tipo_de_Documento, NF_Serie,
  NF_Numero, NF_Numero_Duplicacao, ID_Especie, Data_de_Emissao, Data_de_Entrada_ou_Saida, Data_Entrada_Saida_Original, CFOP_NF,
  ID_Entrada_Saida, Aliquota_ICMS, ID_Pais_LF, Codigo_Estado_LF, Valor_Total_NF, ICMS_Base, ICMS_Valor, ICMS_Isento, ICMS_Outros,
  IPI_Base, IPI_Valor, IPI_Isento, IPI_Outros, PIS_Base, PIS_Valor, PIS_Isento, PIS_Outros, COFINS_Base, COFINS_Valor,
  COFINS_Isento, COFINS_Outros, Alternativo_ICMS_Base, Alternativo_ICMS_Valor, Alternativo_IPI_Base, Alternativo_IPI_Valor,
  Observacao, Observacao_Valor, ID_Status_Mercadoria) VALUES
  (1, 1, 3502, NULL, 5601, 'E', '1', 45601, NULL, 2, '2026-11-25 00:00:00', '2026-11-26 10:00:00', '2026-11-26 10:00:00', '1.101',
   4, 18.00, 55, 35, 10500.00, 10000.00, 1800.00, 0, 0, 10000.00, 500.00, 0, 0, 10000.00, 165.00, 0, 0, 10000.00, 760.00, 0, 0,
   NULL, NULL, NULL, NULL, NULL, NULL, 1),
  (2, 1, 3502, NULL, 5601, 'E', '1', 45601, NULL, 2, '2026-11-25 00:00:00', '2026-11-26 10:00:00', '2026-11-26 10:00:00', '1.101',
   4, 12.00, 55, 35, 4200.00, 4000.00, 480.00, 0, 0, 4000.00, 200.00, 0, 0, 4000.00, 66.00, 0, 0, 4000.00, 304.00, 0, 0,
   NULL, NULL, NULL, NULL, NULL, NULL, 1),
  (3, 1, 3, NULL, 14800, 'E', '1', 88350, NULL, 2, '2026-11-09 00:00:00', '2026-11-10 11:40:00', NULL, '2.101',
   4, 12.00, 55, 31, 31500.00, 30000.00, 3600.00, 0, 0, 30000.00, 1500.00, 0, 0, 30000.00, 495.00, 0, 0, 30000.00, 2280.00, 0, 0,
   NULL, NULL, NULL, NULL, NULL, NULL, 1),
  (4, 1, 16400, NULL, 14810, 'E', '1', 7702, NULL, 1, '2026-11-03 00:00:00', '2026-11-12 08:00:00', NULL, '3.101',
   3501, 0, 54, 99, 18250.00, 0, 0, 18250.00, 0, 0, 0, 18250.00, 0, 0, 0, 0, 0, 0, 0, 0, 0,
   NULL, NULL, NULL, NULL, 'Importação - DI 26/1234567-8', 18250.00, 1),
  (5, 1, 5, '1', 16910, 'E', '1', 16910, NULL, 2, '2026-11-17 00:00:00', '2026-11-17 15:00:00', NULL, '1.201',
   3, 18.00, 55, 35, 850.00, 850.00, 153.00, 0, 0, 0, 0, 850.00, 0, 0, 0, 0, 0, 0, 0, 0, 0,
   NULL, NULL, NULL, NULL, 'Devolução da NF 16905', 850.00, 2),
  (6, 1, 3002, '1', 4951, 'S', '1', 4951, NULL, 2, '2026-11-10 14:00:00', '2026-11-10 14:00:00', NULL, '5.101',
   1, 18.00, 55, 35, 12600.00, 12000.00, 2160.00, 0, 0, 12000.00, 600.00, 0, 0, 12000.00, 198.00, 0, 0, 12000.00, 912.00, 0, 0,
   NULL, NULL, NULL, NULL, NULL, NULL, 1),
  (7, 1, 3403, '1', 4952, 'S', '1', 4952, 4953, 2, '2026-11-18 09:30:00', '2026-11-18 09:30:00', NULL, '5.101',
   1, 18.00, 55, 35, 6300.00, 6000.00, 1080.00, 0, 0, 6000.00, 300.00, 0, 0, 6000.00, 99.00, 0, 0, 6000.00, 456.00, 0, 0,
   NULL, NULL, NULL, NULL, NULL, NULL, 4),
  (8, 1, 1, '1', 16900, 'S', '1', 16900, NULL, 2, '2026-11-10 14:00:00', '2026-11-10 15:10:00', NULL, '5.101',
   1, 18.00, 55, 35, 10920.00, 10400.00, 1872.00, 0, 0, 10400.00, 520.00, 0, 0, 10400.00, 171.60, 0, 0, 10400.00, 790.40, 0, 0,
   9360.00, 1684.80, 9360.00, 468.00, NULL, NULL, 1),
  (9, 1, 3, '1', 16920, 'S', '1', 16920, NULL, 2, '2026-11-19 10:00:00', '2026-11-19 11:00:00', NULL, '6.101',
   2, 12.00, 55, 31, 8400.00, 8000.00, 960.00, 0, 0, 8000.00, 400.00, 0, 0, 8000.00, 132.00, 0, 0, 8000.00, 608.00, 0, 0,
   NULL, NULL, NULL, NULL, 'Cancelada a pedido do cliente', NULL, 3),
  (10, 1, 5, '1', 16930, 'S', '1', 16930, NULL, 2, '2026-11-23 16:00:00', '2026-11-23 16:30:00', NULL, '5.101',
   1, 18.00, 55, 35, 1260.00, 1260.00, 226.80, 0, 0, 1200.00, 60.00, 0, 0, 1200.00, 19.80, 0, 0, 1200.00, 91.20, 0, 0,
   NULL, NULL, NULL, NULL, 'Consumidor final', NULL, 1),
  (11, 1, 16400, '1', 16940, 'S', '1', 16940, NULL, 2, '2026-11-26 09:00:00', '2026-11-27 07:00:00', NULL, '7.101',
   1, 0, 54, 99, 24600.00, 0, 0, 24600.00, 0, 0, 0, 24600.00, 0, 0, 0, 0, 0, 0, 0, 0, 0,
   NULL, NULL, NULL, NULL, 'Exportação - RE 26/0098765', 24600.00, 1),
  (12, 1, 2, '1', 16945, 'S', '1', 16945, NULL, 2, '2026-11-30 17:00:00', '2026-11-30 17:30:00', NULL, '5.151',
   5, 0, 55, 35, 5150.00, 0, 0, 0, 5150.00, 0, 0, 0, 5150.00, 0, 0, 0, 0, 0, 0, 0, 0,
   NULL, NULL, NULL, NULL, 'Transferência para a filial', NULL, 2);

-- The assessments of November 2026: company 1's own ICMS in SP and its rate difference of the
-- sales to PR, where it is registered as substitute taxpayer (0015 of the EFD file).
INSERT INTO LF_Apuracao (ID_LF_Apuracao, ID_Empresa, ID_Tipo_Apuracao, Ano, Mes, Saidas_no_Periodo, Total_Debitos_FCP,
  Total_de_Saidas_no_Periodo, Entradas_no_Periodo, Total_Creditos_FCP, Saldo_Credor_Periodo_Anterior, Total_de_Entradas_no_Periodo,
  Saldo_Devedor, Imposto_a_Recolher, Saldo_Credor, ID_Pais, Codigo_Estado, Codigo_Receita_Obrigacao_ICMS, Codigo_Receita_Obrigacao_FCP,
  Inscricao_Estadual_ST) VALUES
  (1, 1, 1, 2026, 11, 6778.80, 0, 6914.20, 6033.00, 0, 0, 6198.00, 716.20, 686.20, 0, 55, 35, '046-2', NULL, NULL),
  (2, 1, 3, 2026, 11, 320.00, 0, 320.00, 0, 0, 0, 0, 320.00, 320.00, 0, 55, 41, '100099', '100129', '9012345678');

-- The numbers of series 1 voided with the tax authority before November 2026: the EFD run finds
-- no gap before the month's invoices.
INSERT INTO FA_Nota_Fiscal_Inutilizacao (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Resp_Inutilizacao, Data_Inclusao,
  ID_Status_NF_Inutilizacao, Motivo_Solicitacao_Inutilizacao, NFE_Data_Protocolo_Autoriz, NFE_Numero_Protocolo_Autoriz,
  NFE_Retorno_Codigo_Status, NFE_Retorno_Descr_Status) VALUES
  (1, 4500, 1, 1, '2026-10-20 09:00:00', 3, 'Numeração pulada na troca de sistema emissor', '2026-10-20 09:05:00', '135260000004500',
   '102', 'Inutilização de número homologado'),
  (1, 4950, 1, 1, '2026-10-20 09:00:00', 3, 'Numeração pulada na troca de sistema emissor', '2026-10-20 09:05:00', '135260000004950',
   '102', 'Inutilização de número homologado'),
  (1, 8780, 1, 1, '2026-10-20 09:00:00', 3, 'Numeração pulada na troca de sistema emissor', '2026-10-20 09:05:00', '135260000008780',
   '102', 'Inutilização de número homologado'),
  (1, 14799, 1, 1, '2026-10-20 09:00:00', 3, 'Numeração pulada na troca de sistema emissor', '2026-10-20 09:05:00', '135260000014799',
   '102', 'Inutilização de número homologado'),
  (1, 16899, 1, 1, '2026-10-20 09:00:00', 3, 'Numeração pulada na troca de sistema emissor', '2026-10-20 09:05:00', '135260000016899',
   '102', 'Inutilização de número homologado');

-- The data warehouse's stock of 01/10/2026: a customer's lot in the company's hands.
INSERT INTO Vandrelux_DW.DW_Estoque (ID_Empresa, ID_Produto, Serie_Lote, ID_Lote, ID_Terceiro, Data_do_Estoque, Saldo_Atual_Lote,
  Valor_Atual_Lote, Valor_Atual_Lote_Mat_Terceiros) VALUES
  (1, 4, 'A', 5751, 3001, '2026-10-01 00:00:00', 8.500, 0, 38250.00);


-- Block C of the EFD file, November 2026: number 16960 of series 1 voided with the tax
-- authority; the model 01 exit 16961 to Metalúrgica Alfa on credit (its text, three titles and
-- the gate record of Rápido Sul's truck); the NF-e exit 16962 to Usina Siderúrgica Norte in MG
-- with its interstate ICMS shares; the energy bill (model 06) of Companhia Paulista de Energia.
INSERT INTO PG_Especie (ID_Especie, Descricao_Resu_Especie, Descricao_Especie, Codigo_do_Modelo) VALUES
  (6, 'NFEE', 'Conta de Energia Elétrica', '06');

INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia, CNPJ_CPF, Tipo_de_Pessoa, Inscricao_Estadual, Endereco, Numero,
  Bairro, CEP, ID_Pais, Codigo_Estado, ID_Municipio, ID_Segmento_Mercado, EMail_NFE, DDD_Comercial, Telefone_Comercial,
  Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento, Limite_de_Credito_Seguradora_Negado) VALUES
  (3950, 1, 'Companhia Paulista de Energia S.A.', 'CPE', '61784152000117', 'J', '635000111112', 'Avenida da Energia', 500, 'Centro',
   '09750500', 55, 35, 3548708, 1, 'faturas@cpe.example', '11', '40040000', 'N', 'N', 'N');

INSERT INTO FA_Nota_Fiscal_Inutilizacao (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Resp_Inutilizacao, Data_Inclusao,
  ID_Status_NF_Inutilizacao, Motivo_Solicitacao_Inutilizacao, NFE_Data_Protocolo_Envio, NFE_Data_Protocolo_Autoriz,
  NFE_Numero_Protocolo_Autoriz, NFE_Retorno_Codigo_Status, NFE_Retorno_Descr_Status) VALUES
  (1, 16960, 1, 1, '2026-11-27 08:00:00', 3, 'Número pulado por falha na transmissão', '2026-11-27 08:02:00', '2026-11-27 08:05:00',
   '135260000016960', '102', 'Inutilização de número homologado');

INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Caminhao, ID_Empresa, Data_Entrada, Data_Saida, Nome_Motorista, Documento_Motorista,
  Processo_de_Entrada_ou_Saida, ID_Status_PT_Entrada_Saida, Possui_Ordem_Coleta, ID_Responsavel_Frete, Data_Chegada,
  Calculo_por_Capac_Tot_de_Carga) VALUES
  (16961, 1, 1, '2026-11-27 09:00:00', '2026-11-27 11:30:00', 'José Aparecido Souza', '12.345.678-9', 'S', 4, 'N', 1,
   '2026-11-27 08:45:00', 'N');

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Especie, ID_Condicao_Pagamento, ID_Status_Faturamento,
  Data_Emissao_NF_Fat, Data_Saida_NF_Fat, Nota_Fiscal_de_Entrada, ID_Responsavel_Frete, ID_Transportadora, ID_PT_Entrada_Saida,
  Qtde_Vol_Transportados, Peso_Total_Bruto_NF_Fat, Peso_Total_Liquido_NF_Fat, Valor_Total_Mercadoria_Fat, Valor_Total_Frete_NF_Fat,
  Valor_Total_Seguro_NF_Fat, Valor_Total_NF_Fat, Chave_Acesso_NFE, CFOPS_NF_Fat) VALUES
  (1, 16961, 1, 3002, 1, 1, 3, '2026-11-27 10:00:00', '2026-11-27 11:30:00', 'N', 1, 1, 16961, 4, 12.345, 12.100, 9000.00, 0, 0,
   9450.00, NULL, '5.101'),
  (1, 16962, 1, 3, 2, NULL, 3, '2026-11-28 10:00:00', '2026-11-28 12:00:00', 'N', 1, NULL, NULL, 1, 2.000, 2.000, 5000.00, 0, 0,
   5250.00, '31261112345678000195550010000169621000169626', '6.101');

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, Descricao_Item_Fat, Codigo_Unidade,
  Quantidade_Item_Fat, Valor_Item_Fat, ICMS_Interest_Valor_FCP, ICMS_Interest_Valor_UF_Destino, ICMS_Interest_Valor_UF_Origem,
  PIS_Valor_Item_Fat, COFINS_Valor_Item_Fat) VALUES
  (1, 16962, 1, 1, 'CHAPA SAE 1008 2,00 X 1200,00 X 3000,00', 'TON', 2.000, 5000.00, 50.00, 300.00, 0, 82.50, 380.00);

INSERT INTO FA_Nota_Fiscal_Texto (ID_Serie, ID_Nota_Fiscal, Texto_NF_Faturamento) VALUES
  (1, 16961, 'Pedido do cliente 7788. Entrega na portaria 2, das 7h às 16h.');

INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Terceiro, ID_Terceiro_Cobranca, ID_Especie_Titulo, ID_Status_Titulo, Numero_Documento,
  Serie_Documento, FI_Numero_Titulo, FI_Parcela_Titulo, Data_Emissao, Data_Vencimento, Titulo_Valor, Titulo_Saldo) VALUES
  (169611, 1, 3002, 3002, 1, 1, 16961, '1', '16961', '1', '2026-11-27 00:00:00', '2026-12-27 00:00:00', 3150.00, 3150.00),
  (169612, 1, 3002, 3002, 1, 1, 16961, '1', '16961', '2', '2026-11-27 00:00:00', '2027-01-26 00:00:00', 3150.00, 3150.00),
  (169613, 1, 3002, 3002, 1, 1, 16961, '1', '16961', '3', '2026-11-27 00:00:00', '2027-02-25 00:00:00', 3150.00, 3150.00);

INSERT INTO LF_Mercadoria (ID_LF_Mercadoria, ID_Empresa, ID_Terceiro, Serie_Documento, Numero_Documento, Tipo_de_Documento, NF_Serie,
  NF_Numero, ID_Especie, Data_de_Emissao, Data_de_Entrada_ou_Saida, CFOP_NF, ID_Entrada_Saida, Aliquota_ICMS, ID_Pais_LF,
  Codigo_Estado_LF, Valor_Total_NF, ICMS_Base, ICMS_Valor, ICMS_Isento, ICMS_Outros, IPI_Base, IPI_Valor, PIS_Base, PIS_Valor,
  COFINS_Base, COFINS_Valor, Observacao, ID_Status_Mercadoria) VALUES
  (13, 1, 3002, '1', 16961, 'S', '1', 16961, 1, '2026-11-27 10:00:00', '2026-11-27 11:30:00', '5.101', 1, 18.00, 55, 35,
   9450.00, 9000.00, 1620.00, 0, 0, 9000.00, 450.00, 9000.00, 148.50, 9000.00, 684.00, NULL, 1),
  (14, 1, 3, '1', 16962, 'S', '1', 16962, 2, '2026-11-28 10:00:00', '2026-11-28 12:00:00', '6.101', 2, 12.00, 55, 31,
   5250.00, 5000.00, 600.00, 0, 0, 5000.00, 250.00, 5000.00, 82.50, 5000.00, 380.00, NULL, 1),
  (15, 1, 3950, NULL, 1126, 'E', '1', 1126, 6, '2026-11-20 00:00:00', '2026-11-22 09:00:00', '1.253', 4, 18.00, 55, 35,
   2360.00, 2360.00, 424.80, 0, 0, 0, 0, 0, 0, 0, 0, 'Energia da fábrica, medição de outubro', 1);

-- The energy bill's receipt: its book row's remark is the bill's observation (0460 of the EFD file).
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
  Data_Emissao_NF_Receb, Data_Entrada_NF_Receb, ID_Status_Recebimento, ID_Especie, CFOPS_NF_Receb, Valor_Mercadoria_Receb) VALUES
  (1126, 1, 3950, 3950, '1', 1126, '2026-11-20 00:00:00', '2026-11-24 09:30:00', 2, 6, '1.253', 2360.00);

-- The Sintegra file of November 2026: the receipt 5610 of Aços Zavov's invoice 45610 (two items,
-- freight and insurance) and the processing invoice 16963 to Metalúrgica Alfa (CFOP 5.124) with
-- the goods it returns, each with its book row; in the snapshot of 01/10/2026 a lot of the
-- company's in its own hands and one at Aços Zavov for processing.
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
  Data_Emissao_NF_Receb, Data_Entrada_NF_Receb, ID_Status_Recebimento, ID_Especie, CFOPS_NF_Receb, Valor_Frete_Receb,
  Valor_Seguro_Receb, Valor_Mercadoria_Receb) VALUES
  (5610, 1, 3502, 3502, '1', 45610, '2026-11-23 00:00:00', '2026-11-24 09:00:00', 2, 1, '1.101', 80.00, 20.00, 7000.00);

INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto, Codigo_Unidade,
  Quantidade_Recebida, Valor_Mercadoria_Receb_Item, ICMS_Aliquota_Receb_Item, ICMS_Base_Receb_Item, ICMS_Valor_Receb_Item,
  ICMS_Isentos_Receb_Item, ICMS_Outros_Receb_Item, IPI_Aliquota_Receb_Item, IPI_Base_Receb_Item, IPI_Valor_Total_Receb_Item,
  IPI_Isentos_Receb_Item, IPI_Outros_Receb_Item) VALUES
  (5610, 1, 1, 3501, 1, 'TON', 1.500, 4500.00, 18.00, 4500.00, 810.00, 0, 0, 5.00, 4500.00, 225.00, 0, 0),
  (5610, 2, 1, 3501, 4, 'TON', 1.000, 2500.00, 18.00, 2500.00, 450.00, 0, 0, 5.00, 2500.00, 125.00, 0, 0);

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Especie, ID_Condicao_Pagamento, ID_Status_Faturamento,
  Data_Emissao_NF_Fat, Data_Saida_NF_Fat, Nota_Fiscal_de_Entrada, ID_Responsavel_Frete, Qtde_Vol_Transportados, Peso_Total_Bruto_NF_Fat,
  Peso_Total_Liquido_NF_Fat, Valor_Total_Mercadoria_Fat, Valor_Total_Frete_NF_Fat, Valor_Total_Seguro_NF_Fat, Valor_Total_NF_Fat,
  Chave_Acesso_NFE, CFOPS_NF_Fat) VALUES
  (1, 16963, 1, 3002, 1, NULL, 3, '2026-11-29 10:00:00', '2026-11-29 11:00:00', 'N', 1, 1, 3.000, 3.000, 1200.00, 50.00, 10.00,
   1260.00, NULL, '5.124');

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto_Item_Fat,
  Descricao_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat, Valor_Item_Fat, ICMS_Aliquota_Item_Fat, ICMS_Base_Item_Fat,
  ICMS_Valor_Item_Fat, ICMS_Isentos_Item_Fat, ICMS_Outros_Item_Fat, IPI_Aliquota_Item_Fat, IPI_Base_Item_Fat, IPI_Valor_Item_Fat,
  IPI_Isentos_Item_Fat, IPI_Outros_Item_Fat) VALUES
  (1, 16963, 1, 1, 5601, 5601, 'SERVIÇO DE GALVANIZAÇÃO - CHAPA SAE 1008 1,20 X 1200,00 X 3000,00', 'TON', 3.000, 1200.00, 18.00,
   1200.00, 216.00, 0, 0, 0, 0, 0, 0, 0);

INSERT INTO FA_Nota_Fiscal_Retorno (ID_Serie, ID_Nota_Fiscal, ID_Recebimento, ID_Recebimento_Item, Valor_Mercadoria_Retorno) VALUES
  (1, 16963, 5610, 1, 4500.00);

INSERT INTO LF_Mercadoria (ID_LF_Mercadoria, ID_Empresa, ID_Terceiro, Serie_Documento, Numero_Documento, Tipo_de_Documento, NF_Serie,
  NF_Numero, ID_Especie, Data_de_Emissao, Data_de_Entrada_ou_Saida, CFOP_NF, ID_Entrada_Saida, Aliquota_ICMS, ID_Pais_LF,
  Codigo_Estado_LF, Valor_Total_NF, ICMS_Base, ICMS_Valor, ICMS_Isento, ICMS_Outros, IPI_Base, IPI_Valor, IPI_Isento, IPI_Outros,
  ID_Status_Mercadoria) VALUES
  (16, 1, 3502, NULL, 5610, 'E', '1', 45610, 1, '2026-11-23 00:00:00', '2026-11-24 09:00:00', '1.101', 3501, 18.00, 55, 35,
   7450.00, 7000.00, 1260.00, 0, 100.00, 7000.00, 350.00, 0, 0, 1),
  (17, 1, 3002, '1', 16963, 'S', '1', 16963, 1, '2026-11-29 10:00:00', '2026-11-29 11:00:00', '5.124', 5601, 18.00, 55, 35,
   1260.00, 1200.00, 216.00, 0, 60.00, 0, 0, 1260.00, 0, 1);

INSERT INTO Vandrelux_DW.DW_Estoque (ID_Empresa, ID_Produto, Serie_Lote, ID_Lote, ID_Terceiro, Data_do_Estoque, Saldo_Atual_Lote,
  Valor_Atual_Lote, Valor_Atual_Lote_Mat_Terceiros) VALUES
  (1, 1, 'A', 4951, 3001, '2026-10-01 00:00:00', 4.200, 16800.00, 0),
  (1, 4, 'A', 4952, 3502, '2026-10-01 00:00:00', 2.000, 7600.00, 0);

-- The EFD file's document items (C170), November 2026: the exit 16961 in two items, the sheets
-- counted in pieces (40 of 8 t, block 0's conversion factor), the coil of an imported lot bought
-- in the country (origin 3); the return of Sul Aços' galvanising (CFOP
-- 2.124, receipt 5620) of the goods of invoice 1/4951 worth 1000,00, one of whose items is the
-- processor's own material on which ICMS is due (the parameter, set in Livros_Fiscais_Demo.cpp).
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Origem_Compra) VALUES
  (1, 'A', 16961, 4, 'BOBINA SAE 1008 1,50 X 1200,00', 3);

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto_Item_Fat,
  Serie_Lote_Item_Fat, ID_Lote_Item_Fat, Descricao_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat, Qtde_Pecas_Item_Fat, Valor_Item_Fat, ICMS_Aliquota_Item_Fat,
  ICMS_Base_Item_Fat, ICMS_Valor_Item_Fat, IPI_Aliquota_Item_Fat, IPI_Base_Item_Fat, IPI_Valor_Item_Fat, PIS_Base_Item_Fat,
  PIS_Aliquota_Item_Fat, PIS_Valor_Item_Fat, COFINS_Base_Item_Fat, COFINS_Aliquota_Item_Fat, COFINS_Valor_Item_Fat,
  ICMS_Interest_Valor_FCP, ICMS_Interest_Valor_UF_Destino, ICMS_Interest_Valor_UF_Origem, Codigo_ICMS_CST, Codigo_IPI_CST,
  Codigo_PIS_COFINS_CST) VALUES
  (1, 16961, 1, 1, 1, 1, NULL, NULL, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 'TON', 8.000, 40, 6000.00, 18.00, 6000.00, 1080.00, 5.00,
   6000.00, 300.00, 6000.00, 1.65, 99.00, 6000.00, 7.60, 456.00, 0, 0, 0, '00', '50', '01'),
  (1, 16961, 2, 1, 1, 4, 'A', 16961, 'BOBINA SAE 1008 1,50 X 1200,00', 'TON', 4.100, NULL, 3000.00, 18.00, 3000.00, 540.00, 5.00, 3000.00,
   150.00, 3000.00, 1.65, 49.50, 3000.00, 7.60, 228.00, 0, 0, 0, '00', '50', '01');

INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
  Data_Emissao_NF_Receb, Data_Entrada_NF_Receb, ID_Status_Recebimento, ID_Especie, CFOPS_NF_Receb, Valor_Mercadoria_Receb) VALUES
  (5620, 1, 10, 10, '1', 7120, '2026-11-23 00:00:00', '2026-11-24 10:00:00', 2, 1, '2.124', 600.00);

INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto, Codigo_Unidade,
  Quantidade_Recebida, Valor_Mercadoria_Receb_Item, ICMS_Aliquota_Receb_Item, ICMS_Base_Receb_Item, ICMS_Valor_Receb_Item,
  ICMS_Isentos_Receb_Item, ICMS_Outros_Receb_Item, IPI_Aliquota_Receb_Item, IPI_Base_Receb_Item, IPI_Valor_Total_Receb_Item,
  IPI_Isentos_Receb_Item, IPI_Outros_Receb_Item, Codigo_ICMS_CST, Codigo_IPI_CST, Codigo_PIS_COFINS_CST) VALUES
  (5620, 1, 1, 8701, 1, 'TON', 10.000, 300.00, 0, 0, 0, 0, 300.00, 0, 0, 0, 0, 300.00, '90', '49', '98'),
  (5620, 2, 1, 8701, 4, 'TON', 5.000, 200.00, 0, 0, 0, 0, 200.00, 0, 0, 0, 0, 200.00, '90', '49', '98'),
  (5620, 3, 1, 8701, 3, 'TON', 1.000, 100.00, 0, 0, 0, 0, 100.00, 0, 0, 0, 0, 100.00, '90', '49', '98');

INSERT INTO CO_Recebimento_Retorno (ID_Recebimento, ID_Serie, ID_Nota_Fiscal, Valor_Mercadoria_Retorno) VALUES (5620, 1, 4951, 1000.00);

INSERT INTO LF_Mercadoria (ID_LF_Mercadoria, ID_Empresa, ID_Terceiro, Serie_Documento, Numero_Documento, Tipo_de_Documento, NF_Serie,
  NF_Numero, ID_Especie, Data_de_Emissao, Data_de_Entrada_ou_Saida, CFOP_NF, ID_Entrada_Saida, Aliquota_ICMS, ID_Pais_LF,
  Codigo_Estado_LF, Valor_Total_NF, ICMS_Base, ICMS_Valor, ICMS_Isento, ICMS_Outros, IPI_Base, IPI_Valor, IPI_Isento, IPI_Outros,
  ID_Status_Mercadoria) VALUES
  (18, 1, 10, NULL, 5620, 'E', '1', 7120, 1, '2026-11-23 00:00:00', '2026-11-24 10:00:00', '2.124', 8701, 0, 55, 41,
   600.00, 0, 0, 0, 600.00, 0, 0, 0, 600.00, 1);

-- The CIAP register of November 2026: the press bought in October, whose ICMS credit is taken in
-- instalments (0300 of the EFD file).
INSERT INTO LF_CIAP_Movto (ID_Empresa, Ano, Mes, Codigo_do_Bem, ID_CIAP_Tipo_Movto, Data_Movto, Valor_ICMS_Operacao_Propria,
  Valor_ICMS_Subst_Tributaria, Valor_ICMS_Sobre_Frete_CT, Valor_ICMS_Diferencial_Aliquota, Numero_Parcela_do_ICMS,
  Valor_Parcela_ICMS_Apropriacao) VALUES
  (1, 2026, 11, 'PRENSA EXCÊNTRICA 250 T', 'SI', '2026-11-01 00:00:00', 43200.00, 0, 0, 0, 2, 900.00);

-- The CIAP register's movement types, company 1's summary of November 2026, the press's
-- acquisition of the month documented by invoice 1/16961 and receipt 5610, and the other credits
-- of its opening balance.
INSERT INTO LF_CIAP_Tipo_Movto (ID_CIAP_Tipo_Movto, Descr_CIAP_Tipo_Movto) VALUES
  ('SI', 'Saldo inicial de bens imobilizados'), ('IM', 'Imobilização de bem individual'),
  ('IA', 'Imobilização em andamento - componente'), ('CI', 'Conclusão de imobilização em andamento'),
  ('MC', 'Imobilização oriunda do ativo circulante'), ('BA', 'Baixa do bem - fim do período de apropriação'),
  ('AT', 'Alienação ou transferência'), ('PE', 'Perecimento, extravio ou deterioração'),
  ('OT', 'Outras saídas do imobilizado');
INSERT INTO LF_CIAP (ID_Empresa, Ano, Mes, Saldo_Inicial_ICMS, Total_Parcelas_ICMS, Total_Saidas_Trib_e_Exportacao, Total_Saidas,
  Indice_Participacao_Saidas, ICMS_a_ser_Apropriado, Outros_Creditos_a_ser_Apropriado) VALUES
  (1, 2026, 11, 43200.00, 1150.00, 14250.00, 15700.00, 0.90764331, 1043.79, 0);
INSERT INTO LF_CIAP_Movto (ID_Empresa, Ano, Mes, Codigo_do_Bem, ID_CIAP_Tipo_Movto, Data_Movto, Valor_ICMS_Operacao_Propria,
  Valor_ICMS_Subst_Tributaria, Valor_ICMS_Sobre_Frete_CT, Valor_ICMS_Diferencial_Aliquota, Numero_Parcela_do_ICMS,
  Valor_Parcela_ICMS_Apropriacao) VALUES
  (1, 2026, 11, 'PRENSA EXCÊNTRICA 250 T', 'IM', '2026-11-24 00:00:00', 12000.00, 0, 0, 0, 1, 250.00);
INSERT INTO LF_CIAP_Movto_Item (ID_Empresa, Ano, Mes, Codigo_do_Bem, ID_CIAP_Tipo_Movto, ID_CIAP_Movto_Item, ID_Serie, ID_Nota_Fiscal,
  ID_Recebimento) VALUES
  (1, 2026, 11, 'PRENSA EXCÊNTRICA 250 T', 'IM', 1, 1, 16961, NULL),
  (1, 2026, 11, 'PRENSA EXCÊNTRICA 250 T', 'IM', 2, NULL, NULL, 5610);
INSERT INTO LF_CIAP_Outros_Creditos (ID_Empresa, Ano, Mes, Codigo_do_Bem, ID_CIAP_Tipo_Movto, Numero_Parcela_do_ICMS,
  Valor_Parcela_ICMS_Apropriacao, Total_Saidas_Trib_e_Exportacao, Total_Saidas, Indice_Participacao_Saidas,
  Outros_Creditos_a_ser_Apropriado) VALUES
  (1, 2026, 11, 'PRENSA EXCÊNTRICA 250 T', 'SI', 2, 120.00, 14250.00, 15700.00, 0.90764331, 108.92);

-- The assessment types and the item types, each item type named after the book line it feeds.
INSERT INTO LF_Tipo_Apuracao (ID_Tipo_Apuracao, Descricao_Tipo_Apuracao) VALUES
  (1, 'ICMS'), (2, 'IPI'), (3, 'ICMS Diferencial de Alíquota / FCP'), (4, 'PIS'), (5, 'COFINS');
INSERT INTO LF_Tipo_Apuracao_Item (ID_Tipo_Apuracao_Item, Descricao_Tipo_Apuracao_Item) VALUES
  (1, 'Outros Débitos'), (2, 'Estorno de Créditos'), (3, 'Outros Créditos'), (4, 'Estorno de Débito'), (5, 'Deduções'),
  (6, 'Débitos Especiais');

-- November 2026's IPI assessment of company 1, and the itemised adjustments: the ICMS assessment
-- one item per supporting group (receipt 5610, own invoice 1/16961, company 2's invoice 2/8775,
-- a process), the IPI assessment two items without code or group.
INSERT INTO LF_Apuracao (ID_LF_Apuracao, ID_Empresa, ID_Tipo_Apuracao, Ano, Mes, Saidas_no_Periodo, Total_Debitos_FCP,
  Total_de_Saidas_no_Periodo, Entradas_no_Periodo, Total_Creditos_FCP, Saldo_Credor_Periodo_Anterior, Total_de_Entradas_no_Periodo,
  Saldo_Devedor, Imposto_a_Recolher, Saldo_Credor, ID_Pais, Codigo_Estado) VALUES
  (3, 1, 2, 2026, 11, 1250.00, 0, 1265.50, 980.00, 0, 0, 980.00, 285.50, 285.50, 0, 55, 35);
INSERT INTO LF_Apuracao_Item (ID_LF_Apuracao, ID_LF_Apuracao_Item, ID_Tipo_Apuracao_Item, Codigo_de_Ajuste_Lancto, Descricao_Apuracao_Item,
  Valor_Apuracao_Item, ID_Recebimento, ID_Serie, ID_Nota_Fiscal, Filial_ID_Empresa, Filial_ID_Serie, Filial_ID_Nota_Fiscal,
  InfAdic_Numero_Doc_Arrecadacao, InfAdic_Numero_Processo, InfAdic_Indicador_de_Origem, InfAdic_Descricao_Resumida,
  InfAdic_Descricao_Complementar) VALUES
  (1, 1, 3, 20001, 'Crédito de ICMS do frete da entrada', 120.00, 5610, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (1, 2, 1, 20002, 'Diferença de alíquota da nota', 85.40, NULL, 1, 16961, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (1, 3, 4, 20003, 'Estorno da transferência da filial', 45.00, NULL, NULL, NULL, 2, 2, 8775, NULL, NULL, NULL, NULL, NULL),
  (1, 4, 5, 20004, 'Dedução por decisão judicial', 30.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '0001234-56.2026', '1',
   'Decisão judicial', 'Mandado de segurança da Justiça Federal'),
  (3, 1, 1, NULL, 'Outros débitos de IPI', 10.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (3, 2, 1, NULL, 'Débito de IPI de amostras', 5.50, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);

-- The EFD file's item types, November 2026: the receipt 5630 of Aços Zavov's invoice 45630 of
-- cutting consumables for use in the plant (flap discs, and gloves bought without a product), and
-- the exit 16964 to Metalúrgica Alfa of blank and own scrap with mixed trimmings invoiced without a
-- product.
INSERT INTO PG_Entrada_Saida (ID_Entrada_Saida, ID_Empresa, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,
  Exige_Pedido_de_Compra, Criar_Novo_Lote, Recebimento_Inicial, ID_Conta_Contabil_Debito, ID_Conta_Contabil_Credito, ID_Tipo_Tributacao_IPI,
  ID_IPI_CST_Grupo, Codigo_Enquadramento_Legal_IPI, Interest_ID_Tipo_Trib_IPI, Interest_ID_IPI_CST_Grupo, Interest_CEnquadr_Legal_IPI,
  ID_Tipo_Tributacao_ICMS, Codigo_ICMS_CST, Interest_Tipo_Trib_ICMS, Interest_Codigo_ICMS_CST, ID_PIS_COFINS_CST_Grupo,
  Interest_ID_PIS_COFINS_CST_Grupo, Entrada_Saida_Disponivel, Fornecedor_Proprietario, Descricao_Completa, NF_de_Servicos) VALUES
  (9310, 1, '556', 'E', 'Compra de Material para Uso ou Consumo', 'N', 'N', 'S', '42103', '21101', 3, 1, 999, 3, 1, 999, 3, '90', 3, '90',
   4, 4, 'S', 'N', 'Compra de material para uso ou consumo', 'N');

INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto,
  Descricao_Resu_Tipo_Produto, Controle_por_Lote, Descr_Editavel_CadProduto, Validacao_Dimensional_de_Largura, Controle_de_SkipLote) VALUES
  (9301, 1, 7, 8, 'Disco Abrasivo', 'DISCO', 'N', 'S', 'N', 'N');

INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade, Descricao_Produto, Produto_Disponivel, ID_Despesa) VALUES
  (9301, 1, 9301, 'UN', 'DISCO FLAP 4 1/2 POLEGADAS GRÃO 80', 'S', 4);

INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
  Data_Emissao_NF_Receb, Data_Entrada_NF_Receb, ID_Status_Recebimento, ID_Especie, CFOPS_NF_Receb, Valor_Mercadoria_Receb) VALUES
  (5630, 1, 3502, 3502, '1', 45630, '2026-11-25 00:00:00', '2026-11-26 08:00:00', 2, 1, '1.556', 1150.00);

INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto, Descricao_Compl_Item,
  Codigo_Unidade, Quantidade_Recebida, Valor_Mercadoria_Receb_Item, ICMS_Aliquota_Receb_Item, ICMS_Base_Receb_Item, ICMS_Valor_Receb_Item,
  ICMS_Isentos_Receb_Item, ICMS_Outros_Receb_Item, IPI_Aliquota_Receb_Item, IPI_Base_Receb_Item, IPI_Valor_Total_Receb_Item,
  IPI_Isentos_Receb_Item, IPI_Outros_Receb_Item, Codigo_ICMS_CST, Codigo_IPI_CST, Codigo_PIS_COFINS_CST) VALUES
  (5630, 1, 1, 9310, 9301, NULL, 'UN', 50.000, 750.00, 0, 0, 0, 0, 750.00, 0, 0, 0, 0, 750.00, '90', '49', '98'),
  (5630, 2, 1, 9310, NULL, 'LUVA DE RASPA CANO LONGO', 'PCS', 40.000, 400.00, 0, 0, 0, 0, 400.00, 0, 0, 0, 0, 400.00, '90', '49', '98');

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Especie, ID_Condicao_Pagamento, ID_Status_Faturamento,
  Data_Emissao_NF_Fat, Data_Saida_NF_Fat, Nota_Fiscal_de_Entrada, ID_Responsavel_Frete, Qtde_Vol_Transportados, Peso_Total_Bruto_NF_Fat,
  Peso_Total_Liquido_NF_Fat, Valor_Total_Mercadoria_Fat, Valor_Total_Frete_NF_Fat, Valor_Total_Seguro_NF_Fat, Valor_Total_NF_Fat,
  Chave_Acesso_NFE, CFOPS_NF_Fat) VALUES
  (1, 16964, 1, 3002, 1, NULL, 3, '2026-11-30 09:00:00', '2026-11-30 10:00:00', 'N', 1, 3, 4.000, 4.000, 4700.00, 0, 0, 4700.00, NULL,
   '5.101');

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto_Item_Fat,
  Descricao_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat, Valor_Item_Fat, ICMS_Aliquota_Item_Fat, ICMS_Base_Item_Fat, ICMS_Valor_Item_Fat,
  ICMS_Isentos_Item_Fat, ICMS_Outros_Item_Fat, IPI_Aliquota_Item_Fat, IPI_Base_Item_Fat, IPI_Valor_Item_Fat, IPI_Isentos_Item_Fat,
  IPI_Outros_Item_Fat, PIS_Base_Item_Fat, PIS_Aliquota_Item_Fat, PIS_Valor_Item_Fat, COFINS_Base_Item_Fat, COFINS_Aliquota_Item_Fat,
  COFINS_Valor_Item_Fat, Codigo_ICMS_CST, Codigo_IPI_CST, Codigo_PIS_COFINS_CST) VALUES
  (1, 16964, 1, 1, 1, 13201, 'SUCATA DE PONTAS DE BLANK SAE 1008', 'TON', 2.000, 2400.00, 18.00, 2400.00, 432.00, 0, 0, 0, 0, 0, 0, 0,
   2400.00, 1.65, 39.60, 2400.00, 7.60, 182.40, '00', '53', '01'),
  (1, 16964, 2, 1, 1, 13200, 'SUCATA PRÓPRIA DE APARAS SAE 1008', 'TON', 1.500, 1800.00, 18.00, 1800.00, 324.00, 0, 0, 0, 0, 0, 0, 0,
   1800.00, 1.65, 29.70, 1800.00, 7.60, 136.80, '00', '53', '01'),
  (1, 16964, 3, 1, 1, NULL, 'RETALHOS MISTOS DE CHAPA SAE 1008', 'TON', 0.500, 500.00, 18.00, 500.00, 90.00, 0, 0, 0, 0, 0, 0, 0,
   500.00, 1.65, 8.25, 500.00, 7.60, 38.00, '00', '53', '01');

INSERT INTO LF_Mercadoria (ID_LF_Mercadoria, ID_Empresa, ID_Terceiro, Serie_Documento, Numero_Documento, Tipo_de_Documento, NF_Serie,
  NF_Numero, ID_Especie, Data_de_Emissao, Data_de_Entrada_ou_Saida, CFOP_NF, ID_Entrada_Saida, Aliquota_ICMS, ID_Pais_LF,
  Codigo_Estado_LF, Valor_Total_NF, ICMS_Base, ICMS_Valor, ICMS_Isento, ICMS_Outros, IPI_Base, IPI_Valor, IPI_Isento, IPI_Outros,
  PIS_Base, PIS_Valor, COFINS_Base, COFINS_Valor, ID_Status_Mercadoria) VALUES
  (19, 1, 3502, NULL, 5630, 'E', '1', 45630, 1, '2026-11-25 00:00:00', '2026-11-26 08:00:00', '1.556', 9310, 0, 55, 35,
   1150.00, 0, 0, 0, 1150.00, 0, 0, 0, 1150.00, 0, 0, 0, 0, 1),
  (20, 1, 3002, '1', 16964, 'S', '1', 16964, 1, '2026-11-30 09:00:00', '2026-11-30 10:00:00', '5.101', 1, 18.00, 55, 35,
   4700.00, 4700.00, 846.00, 0, 0, 0, 0, 4700.00, 0, 4700.00, 77.55, 4700.00, 357.20, 1);

-- The rate difference of November 2026, besides 16962 to MG: the NF-e exits 16965 to João
-- Ferreira in SP (a fund amount of his own state, no destination share) and 16966 to Chapas
-- Amazônia in AM (a sale to a non-contributor, 6.107, with destination share and fund). The
-- book's CFOPs 6.107 and 5.124 come to the same ICMS (216,00), both counted by the extended sum
-- by CFOP. A rate-difference assessment of SP saved in the assessments window makes the rows of
-- MG and AM; PR has its own already.
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Especie, ID_Condicao_Pagamento, ID_Status_Faturamento,
  Data_Emissao_NF_Fat, Data_Saida_NF_Fat, Nota_Fiscal_de_Entrada, ID_Responsavel_Frete, Qtde_Vol_Transportados, Peso_Total_Bruto_NF_Fat,
  Peso_Total_Liquido_NF_Fat, Valor_Total_Mercadoria_Fat, Valor_Total_Frete_NF_Fat, Valor_Total_Seguro_NF_Fat, Valor_Total_NF_Fat,
  Chave_Acesso_NFE, CFOPS_NF_Fat) VALUES
  (1, 16965, 1, 5, 2, NULL, 3, '2026-11-30 11:00:00', '2026-11-30 12:00:00', 'N', 1, 1, 0.300, 0.300, 700.00, 0, 0, 735.00,
   '35261112345678000195550010000169651000169653', '5.101'),
  (1, 16966, 1, 6, 2, NULL, 3, '2026-11-30 14:00:00', '2026-11-30 15:00:00', 'N', 1, 1, 0.800, 0.800, 1800.00, 0, 0, 1890.00,
   '35261112345678000195550010000169661000169669', '6.107');

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, Descricao_Item_Fat, Codigo_Unidade,
  Quantidade_Item_Fat, Valor_Item_Fat, ICMS_Interest_Valor_FCP, ICMS_Interest_Valor_UF_Destino, ICMS_Interest_Valor_UF_Origem,
  PIS_Valor_Item_Fat, COFINS_Valor_Item_Fat) VALUES
  (1, 16965, 1, 1, 'CHAPA SAE 1008 0,90 X 1000,00 X 2000,00', 'TON', 0.300, 700.00, 14.00, 0, 0, 11.55, 53.20),
  (1, 16966, 1, 1, 'CHAPA SAE 1008 1,20 X 1200,00 X 3000,00', 'TON', 0.800, 1800.00, 36.00, 144.00, 0, 29.70, 136.80);

INSERT INTO LF_Mercadoria (ID_LF_Mercadoria, ID_Empresa, ID_Terceiro, Serie_Documento, Numero_Documento, Tipo_de_Documento, NF_Serie,
  NF_Numero, ID_Especie, Data_de_Emissao, Data_de_Entrada_ou_Saida, CFOP_NF, ID_Entrada_Saida, Aliquota_ICMS, ID_Pais_LF,
  Codigo_Estado_LF, Valor_Total_NF, ICMS_Base, ICMS_Valor, ICMS_Isento, ICMS_Outros, IPI_Base, IPI_Valor, PIS_Base, PIS_Valor,
  COFINS_Base, COFINS_Valor, Observacao, ID_Status_Mercadoria) VALUES
  (21, 1, 5, '1', 16965, 'S', '1', 16965, 2, '2026-11-30 11:00:00', '2026-11-30 12:00:00', '5.101', 1, 18.00, 55, 35,
   735.00, 700.00, 126.00, 0, 0, 700.00, 35.00, 700.00, 11.55, 700.00, 53.20, 'Consumidor final', 1),
  (22, 1, 6, '1', 16966, 'S', '1', 16966, 2, '2026-11-30 14:00:00', '2026-11-30 15:00:00', '6.107', 2, 12.00, 55, 13,
   1890.00, 1800.00, 216.00, 0, 0, 1800.00, 90.00, 1800.00, 29.70, 1800.00, 136.80, 'Venda a não contribuinte', 1);

-- Block E of the EFD file, November 2026: a special debit among the ICMS assessment's items (an
-- assessment notice, so its process); the NF-e exit 16967 to Laminação Ômega in PR (6.108) with
-- destination share and fund, the payments to PR (E316); the import 7702 of Acerías del Sur
-- received as 14810, its IPI exempt (E510).
INSERT INTO LF_Apuracao_Item (ID_LF_Apuracao, ID_LF_Apuracao_Item, ID_Tipo_Apuracao_Item, Codigo_de_Ajuste_Lancto, Descricao_Apuracao_Item,
  Valor_Apuracao_Item, InfAdic_Numero_Doc_Arrecadacao, InfAdic_Numero_Processo, InfAdic_Indicador_de_Origem, InfAdic_Descricao_Resumida,
  InfAdic_Descricao_Complementar) VALUES
  (1, 5, 6, 20006, 'Débito especial do auto de infração', 50.00, NULL, '0004321-10.2026', '0', 'Auto de infração',
   'AIIM 4.123.456-7 da Secretaria da Fazenda');

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Especie, ID_Condicao_Pagamento, ID_Status_Faturamento,
  Data_Emissao_NF_Fat, Data_Saida_NF_Fat, Nota_Fiscal_de_Entrada, ID_Responsavel_Frete, Qtde_Vol_Transportados, Peso_Total_Bruto_NF_Fat,
  Peso_Total_Liquido_NF_Fat, Valor_Total_Mercadoria_Fat, Valor_Total_Frete_NF_Fat, Valor_Total_Seguro_NF_Fat, Valor_Total_NF_Fat,
  Chave_Acesso_NFE, CFOPS_NF_Fat) VALUES
  (1, 16967, 1, 9900, 2, NULL, 3, '2026-11-20 10:00:00', '2026-11-20 11:00:00', 'N', 1, 1, 0.350, 0.350, 800.00, 0, 0, 840.00,
   '35261112345678000195550010000169671000169674', '6.108');

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, Descricao_Item_Fat, Codigo_Unidade,
  Quantidade_Item_Fat, Valor_Item_Fat, ICMS_Interest_Valor_FCP, ICMS_Interest_Valor_UF_Destino, ICMS_Interest_Valor_UF_Origem,
  PIS_Valor_Item_Fat, COFINS_Valor_Item_Fat) VALUES
  (1, 16967, 1, 1, 'CHAPA SAE 1008 0,60 X 1000,00 X 2000,00', 'TON', 0.350, 800.00, 16.00, 64.00, 0, 13.20, 60.80);

INSERT INTO LF_Mercadoria (ID_LF_Mercadoria, ID_Empresa, ID_Terceiro, Serie_Documento, Numero_Documento, Tipo_de_Documento, NF_Serie,
  NF_Numero, ID_Especie, Data_de_Emissao, Data_de_Entrada_ou_Saida, CFOP_NF, ID_Entrada_Saida, Aliquota_ICMS, ID_Pais_LF,
  Codigo_Estado_LF, Valor_Total_NF, ICMS_Base, ICMS_Valor, ICMS_Isento, ICMS_Outros, IPI_Base, IPI_Valor, PIS_Base, PIS_Valor,
  COFINS_Base, COFINS_Valor, Observacao, ID_Status_Mercadoria) VALUES
  (23, 1, 9900, '1', 16967, 'S', '1', 16967, 2, '2026-11-20 10:00:00', '2026-11-20 11:00:00', '6.108', 2, 12.00, 55, 41,
   840.00, 800.00, 96.00, 0, 0, 800.00, 40.00, 800.00, 13.20, 800.00, 60.80, 'Venda a não contribuinte', 1);

INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
  Data_Emissao_NF_Receb, Data_Entrada_NF_Receb, ID_Status_Recebimento, ID_Especie, CFOPS_NF_Receb, Valor_Mercadoria_Receb) VALUES
  (14810, 1, 16400, 16400, '1', 7702, '2026-11-03 00:00:00', '2026-11-12 08:00:00', 2, 1, '3.101', 18250.00);

INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto, Codigo_Unidade,
  Quantidade_Recebida, Valor_Mercadoria_Receb_Item, ICMS_Aliquota_Receb_Item, ICMS_Base_Receb_Item, ICMS_Valor_Receb_Item,
  ICMS_Isentos_Receb_Item, ICMS_Outros_Receb_Item, IPI_Aliquota_Receb_Item, IPI_Base_Receb_Item, IPI_Valor_Total_Receb_Item,
  IPI_Isentos_Receb_Item, IPI_Outros_Receb_Item, Codigo_ICMS_CST, Codigo_IPI_CST, Codigo_PIS_COFINS_CST) VALUES
  (14810, 1, 1, 3501, 4, 'TON', 5.000, 18250.00, 0, 0, 0, 18250.00, 0, 0, 0, 0, 18250.00, 0, '40', '02', '98');

-- Block D of the EFD file, November 2026: Rápido Sul's road freight bill 8841 (model 08) for
-- the transport of a purchase, and Telefônica Paulista's communication bill 552210 (model 21),
-- each received on the 24th with its book row; the freight bill's item gives its summary (the
-- communication bill has none: the Sintegra file would list a service item among the goods).
INSERT INTO PG_Especie (ID_Especie, Descricao_Resu_Especie, Descricao_Especie, Codigo_do_Modelo) VALUES
  (7, 'CTRC', 'Conhec. Transp. Rodov. Cargas', '08'), (8, 'NFSC', 'NF de Serviço de Comunicação', '21');

INSERT INTO PG_Entrada_Saida (ID_Entrada_Saida, ID_Empresa, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,
  Descricao_Completa, Entrada_Saida_Disponivel, Fornecedor_Proprietario, NF_de_Servicos, Exige_Pedido_de_Compra, Criar_Novo_Lote,
  ID_Conta_Contabil_Debito, ID_Conta_Contabil_Credito, ID_Tipo_Tributacao_IPI, ID_IPI_CST_Grupo, Codigo_Enquadramento_Legal_IPI,
  Interest_ID_Tipo_Trib_IPI, Interest_ID_IPI_CST_Grupo, Interest_CEnquadr_Legal_IPI, ID_Tipo_Tributacao_ICMS, Codigo_ICMS_CST,
  Interest_Tipo_Trib_ICMS, Interest_Codigo_ICMS_CST, ID_PIS_COFINS_CST_Grupo, Interest_ID_PIS_COFINS_CST_Grupo) VALUES
  (9321, 1, '303', 'E', 'Aquisição de Serviço de Comunicação', 'Aquisição de serviço de comunicação por estabelecimento industrial', 'S',
   'N', 'S', 'N', 'N', '11301', '21101', 3, 1, 999, 3, 1, 999, 3, '90', 3, '90', 4, 4);

INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia, CNPJ_CPF, Tipo_de_Pessoa, Inscricao_Estadual, Endereco, Numero,
  Bairro, CEP, ID_Pais, Codigo_Estado, ID_Municipio, ID_Segmento_Mercado, EMail_NFE, DDD_Comercial, Telefone_Comercial,
  Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento, Limite_de_Credito_Seguradora_Negado) VALUES
  (3960, 1, 'Rápido Sul Transportes Ltda', 'Rápido Sul', '04599754000160', 'J', '635000222223', 'Rodovia Anchieta', 2300, 'Rudge Ramos',
   '09750600', 55, 35, 3548708, 1, 'fretes@rapidosul.example', '11', '43334444', 'N', 'N', 'N'),
  (3961, 1, 'Telefônica Paulista S.A.', 'Telefônica', '02558157000162', 'J', '635000333334', 'Avenida das Comunicações', 100, 'Centro',
   '09750700', 55, 35, 3548708, 1, 'contas@telefonica.example', '11', '10315000', 'N', 'N', 'N');

INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
  Data_Emissao_NF_Receb, Data_Entrada_NF_Receb, ID_Status_Recebimento, ID_Especie, CFOPS_NF_Receb, Valor_Mercadoria_Receb,
  ID_Responsavel_Frete, PIS_Valor_Total_Receb, COFINS_Valor_Total_Receb) VALUES
  (1127, 1, 3960, 3960, '1', 8841, '2026-11-23 00:00:00', '2026-11-24 09:40:00', 2, 7, '1.352', 450.00, 1, 7.43, 34.20),
  (1128, 1, 3961, 3961, '1', 552210, '2026-11-20 00:00:00', '2026-11-24 09:50:00', 2, 8, '1.303', 380.00, NULL, 6.27, 28.88);

INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida, Descricao_Compl_Item, Codigo_Unidade,
  Quantidade_Recebida, Valor_Mercadoria_Receb_Item, ICMS_Aliquota_Receb_Item, ICMS_Base_Receb_Item, ICMS_Valor_Receb_Item,
  ICMS_Isentos_Receb_Item, ICMS_Outros_Receb_Item, Codigo_ICMS_CST) VALUES
  (1127, 1, 1, 8702, 'Frete da compra de bobinas, São Paulo a São Bernardo do Campo', 'UN', 1, 450.00, 12.00, 450.00, 54.00, 0, 0, '00');

INSERT INTO LF_Mercadoria (ID_LF_Mercadoria, ID_Empresa, ID_Terceiro, Serie_Documento, Numero_Documento, Tipo_de_Documento, NF_Serie,
  NF_Numero, ID_Especie, Data_de_Emissao, Data_de_Entrada_ou_Saida, CFOP_NF, ID_Entrada_Saida, Aliquota_ICMS, ID_Pais_LF,
  Codigo_Estado_LF, Valor_Total_NF, ICMS_Base, ICMS_Valor, ICMS_Isento, ICMS_Outros, IPI_Base, IPI_Valor, PIS_Base, PIS_Valor,
  COFINS_Base, COFINS_Valor, Observacao, ID_Status_Mercadoria) VALUES
  (24, 1, 3960, NULL, 1127, 'E', '1', 8841, 7, '2026-11-23 00:00:00', '2026-11-24 09:40:00', '1.352', 8702, 12.00, 55, 35,
   450.00, 450.00, 54.00, 0, 0, 0, 0, 450.00, 7.43, 450.00, 34.20, NULL, 1),
  (25, 1, 3961, NULL, 1128, 'E', '1', 552210, 8, '2026-11-20 00:00:00', '2026-11-24 09:50:00', '1.303', 9321, 25.00, 55, 35,
   380.00, 380.00, 95.00, 0, 0, 0, 0, 380.00, 6.27, 380.00, 28.88, NULL, 1);
