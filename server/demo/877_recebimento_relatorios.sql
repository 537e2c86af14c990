-- The receiving reports: two finalised returns of November (operation 201) in which Metalúrgica
-- Alfa and Metalúrgica Paulista send back goods of their invoices 1/4951 (Carlos Menezes) and
-- 1/4952 (Sul Representações); Alfa's coils brought by Expresso Paulista through the gate with
-- goods of its invoice 1/15003 returned, whose payable titles fall due in December and January
-- (Rápido Sul's receipts 4501 and 4502 came through the gate too); and two lots of Usina Norte in
-- transit, whose entry Recebimento_Relatorios_Demo.cpp dates from today: A8771 without receipt,
-- A8772 whose invoice has receipt 8774 still being entered.
INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Empresa, ID_Caminhao, Nome_Motorista, Documento_Motorista, Data_Chegada,
                              Data_Entrada, Data_Saida, ID_Resp_Data_Saida, ID_Responsavel_Frete, Possui_Ordem_Coleta,
                              ID_Status_PT_Entrada_Saida, Processo_de_Entrada_ou_Saida, ID_Resp_Aprovacao, Calculo_por_Capac_Tot_de_Carga,
                              Observacoes_Gerais, Divergencia_Eliminada) VALUES
  (8773, 1, 2, 'Márcio Lopes', '12.345.678-9', '2026-11-17 07:40:00', '2026-11-17 07:50:00', '2026-11-17 10:20:00', 1, 1, 'N',
   4, 'E', 1, 'N', 'Bobinas e devolução da Alfa', 'N');

INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
                            Data_Emissao_NF_Receb, Data_Entrada_NF_Receb, Data_Chegada_NF_Receb, ID_Status_Recebimento, ID_Especie,
                            Valor_Total_NF_Receb, Valor_Mercadoria_Receb, Peso_Total_Receb, ICMS_Valor_Total_Receb, IPI_Valor_Total_Receb,
                            Valor_Frete_Receb, Valor_Seguro_Receb, Custo_Frete_NF_Receb, ID_Responsavel_Frete, ID_Transportadora,
                            ID_PT_Entrada_Saida) VALUES
  (8771, 1, 3002, 3002, '1', 23115, '2026-11-09 00:00:00', '2026-11-10 09:00:00', '2026-11-10 00:00:00', 2, 55,
   7755.00, 7755.00, 2.350, 930.60, 0, NULL, NULL, NULL, NULL, NULL, NULL),
  (8772, 1, 3403, 3403, '1', 5520, '2026-11-20 00:00:00', '2026-11-23 10:00:00', '2026-11-23 00:00:00', 2, 55,
   6375.00, 6375.00, 1.875, 765.00, 0, NULL, NULL, NULL, NULL, NULL, NULL),
  (8773, 1, 3002, 3002, '1', 61988, '2026-11-16 00:00:00', '2026-11-17 09:30:00', '2026-11-17 00:00:00', 2, 55,
   3300.00, 3300.00, 3.000, 396.00, 0, 180.00, 20.00, 180.00, 1, 2, 8773),
  (8774, 1, 3, 3, '1', 87720, '2026-12-01 00:00:00', '2026-12-08 08:00:00', NULL, 1, 55,
   24000.00, 24000.00, 5.000, 2880.00, 0, NULL, NULL, NULL, NULL, NULL, NULL);

INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Empresa_do_Estoque, ID_Produto, ID_Entrada_Saida,
                                 Quantidade_Recebida, Quantidade_Bruta_Recebida, Codigo_Unidade, Preco_Unitario_Recebido,
                                 Valor_Mercadoria_Receb_Item, Valor_Total_Recebido, ID_Serie_NF_Saida, ID_Nota_Fiscal_Saida,
                                 ID_Nota_Fiscal_Item_Saida, Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote, Ignorar_Pendencia_Ret_Mercadoria) VALUES
  (8771, 1, 1, 1, 1, 16500, 2.350, 2.350, 'TON', 3300.00, 7755.00, 7755.00, 1, 4951, 1, NULL, NULL, 'N'),
  (8772, 1, 1, 1, 2, 16500, 1.875, 1.875, 'TON', 3400.00, 6375.00, 6375.00, 1, 4952, 1, NULL, NULL, 'N'),
  (8773, 1, 1, 1, 1, 4, 3.000, 3.000, 'TON', 1100.00, 3300.00, 3300.00, NULL, NULL, NULL, NULL, NULL, 'N'),
  (8774, 1, 1, 1, 1, 4, 5.000, 5.000, 'TON', 4800.00, 24000.00, 24000.00, NULL, NULL, NULL, 'A', 8772, 'N');

INSERT INTO CO_Recebimento_Retorno (ID_Recebimento, ID_Serie, ID_Nota_Fiscal, Valor_Mercadoria_Retorno) VALUES (8773, 1, 15003, 150.00);

INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Terceiro, ID_Especie_Titulo, ID_Status_Titulo, Data_Emissao, Data_Vencimento,
                       Titulo_Saldo, Juros_Saldo, Multa_Saldo, FI_Numero_Titulo, FI_Parcela_Titulo, Numero_Documento, Titulo_Valor,
                       Serie_Documento, Juros_Valor, Multa_Valor, Abatimento_Valor, Numero_Bancario, ID_Empresa_Conta, ID_Conta,
                       Data_Inclusao, ID_Resp_Inclusao, Observacao_Titulo, Nao_Transferir_para_Banco) VALUES
  (87731, 1, 3002, 5, 1, '2026-11-16 00:00:00', '2026-12-16 00:00:00', 1650.00, 0, 0, '00008773', '01', 8773, 1650.00,
   '1', 0, 0, 0, '', 1, 3, '2026-11-17 10:00:00', 1, 'Bobinas da Alfa', 'N'),
  (87732, 1, 3002, 5, 1, '2026-11-16 00:00:00', '2027-01-15 00:00:00', 1650.00, 0, 0, '00008773', '02', 8773, 1650.00,
   '1', 0, 0, 0, '', 1, 3, '2026-11-17 10:00:00', 1, 'Bobinas da Alfa', 'N');

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Proprietario_Lote, Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote, ID_Produto,
                     Descricao_Lote, Espessura_Lote, Largura_Lote, Comprimento_Lote, ID_Operacao_Entrada, ID_Fornecedor,
                     Serie_NF_Recebimento, Nota_Fiscal_Recebimento, Data_Emissao_NF_Recebimento, Data_Entrada_Lote, Quantidade_Lote) VALUES
  (1, 'A', 8771, 3001, 'A', 8771, 1, 'BOBINA SAE 1008 1,50 X 1200,00', 1.50, 1200, 3000, 4, 3, '1', 87710, '2026-12-03 00:00:00',
   '2026-12-04 10:00:00', 6.200),
  (1, 'A', 8772, 3001, 'A', 8772, 1, 'BOBINA SAE 1008 1,50 X 1200,00', 1.50, 1200, 3000, 4, 3, '1', 87720, '2026-12-01 00:00:00',
   '2026-12-02 14:00:00', 5.000);

-- Supplier punctuality: Usiminas's coils of order 8775, expected in October and November and
-- received on 14 October and 18 November, and the processing of production order 12301 (its first
-- step, without expected date) received on 20 November.
INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Terceiro, ID_Terceiro_Entrega, Data_Incl_Pedido_Compra,
                       ID_Resp_Incl_Pedido_Compra, ID_Condicao_Pagamento, ID_Status_Pedido_Compra, ID_Responsavel_Aquisicao) VALUES
  (8775, 1, 1, 3003, 3001, '2026-09-20 09:00:00', 1, 2, 3, 2),
  (8776, 1, 11, 3003, 3001, '2026-11-02 09:00:00', 1, 2, 3, 2);

INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Empresa, ID_Produto, Codigo_Unidade, Quantidade_Pedido, Preco_Pedido,
                            Data_Previsao_Entrega, ID_CO_Status_Pedido_Item, ID_Ordem_Producao, ID_Ordem_Producao_Processo) VALUES
  (8775, 1, 1, 4, 'TON', 12.000, 4800.00, '2026-10-10 00:00:00', 3, NULL, NULL),
  (8775, 2, 1, 4, 'TON', 12.000, 4800.00, '2026-11-10 00:00:00', 3, NULL, NULL),
  (8776, 1, 1, NULL, 'TON', 12.450, 180.00, '2026-11-15 00:00:00', 3, 12301, 1);

INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
                            Data_Emissao_NF_Receb, Data_Entrada_NF_Receb, Data_Chegada_NF_Receb, ID_Status_Recebimento, ID_Especie,
                            CFOPS_NF_Receb, ID_Condicao_Pagamento, Valor_Total_NF_Receb, Peso_Total_Receb) VALUES
  (8775, 1, 3003, 3003, '1', 91775, '2026-10-12 00:00:00', '2026-10-14 10:00:00', '2026-10-14 00:00:00', 2, 55, '2.101', 2, 57600.00, 12.000),
  (8776, 1, 3003, 3003, '1', 91776, '2026-11-16 00:00:00', '2026-11-18 10:00:00', '2026-11-18 00:00:00', 2, 55, '2.101', 2, 55200.00, 11.500),
  (8777, 1, 3003, 3003, '1', 91777, '2026-11-19 00:00:00', '2026-11-20 10:00:00', '2026-11-20 00:00:00', 2, 55, '2.124', 2, 2241.00, 12.450);

INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Empresa_do_Estoque, ID_Produto, ID_Pedido_Compra,
                                 ID_Pedido_Compra_Item, Quantidade_Recebida, Codigo_Unidade, Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote) VALUES
  (8775, 1, 1, 1, 4, 8775, 1, 12.000, 'TON', 'A', 1001),
  (8776, 1, 1, 1, 4, 8775, 2, 11.500, 'TON', 'A', 1002),
  (8777, 1, 1, 1, NULL, 8776, 1, 12.450, 'TON', NULL, NULL);

-- Pending transfers: the Filial Sul's transfers 2/8775 and 2/8776 to the head office; the head
-- office took in 2/8776 with receipt 8778 from the branch (third party 3004); 2/8775 is pending.
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Especie, Data_Inclusao_NF_Fat, Data_Emissao_NF_Fat,
                            Data_Saida_NF_Fat, ID_Status_Faturamento, CFOPS_NF_Fat, Nota_Fiscal_de_Entrada, Valor_Total_NF_Fat) VALUES
  (2, 8775, 2, 3001, 55, '2026-11-24 14:00:00', '2026-11-24 00:00:00', '2026-11-24 15:00:00', 3, '5.152', 'N', 9600.00),
  (2, 8776, 2, 3001, 55, '2026-11-10 14:00:00', '2026-11-10 00:00:00', '2026-11-10 15:00:00', 3, '5.152', 'N', 4800.00);

INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
                            Data_Emissao_NF_Receb, Data_Entrada_NF_Receb, Data_Chegada_NF_Receb, ID_Status_Recebimento, ID_Especie,
                            CFOPS_NF_Receb, Valor_Total_NF_Receb) VALUES
  (8778, 1, 3004, 3004, '1', 8776, '2026-11-10 00:00:00', '2026-11-11 09:00:00', '2026-11-11 00:00:00', 2, 55, '1.152', 4800.00);

-- Customer-owned material: Metalúrgica Alfa's coil A8779, bought by it from Usiminas and received
-- here for processing by receipt 8779 on 25 November, with symbolic invoice 98779.
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Proprietario_Lote, Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote, ID_Produto,
                     Descricao_Lote, Espessura_Lote, Largura_Lote, ID_Operacao_Entrada, ID_Fornecedor, Serie_NF_Recebimento,
                     Nota_Fiscal_Recebimento, Data_Emissao_NF_Recebimento, Data_Entrada_Lote, Quantidade_Lote, Numero_Lote_Fornecedor,
                     Volume_da_Usina_Mat_Terceiros) VALUES
  (1, 'A', 8779, 3002, 'A', 8779, 1, 'BOBINA SAE 1008 2,00 X 1200,00', 2.00, 1200, 4, 3003, '1', 91779, '2026-11-24 00:00:00',
   '2026-11-25 10:00:00', 8.200, 'US-91779', 'V-0457');

INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
                            Data_Emissao_NF_Receb, Data_Entrada_NF_Receb, Data_Chegada_NF_Receb, ID_Status_Recebimento, ID_Especie,
                            CFOPS_NF_Receb, Valor_Total_NF_Receb) VALUES
  (8779, 1, 3003, 3003, '1', 91779, '2026-11-24 00:00:00', '2026-11-25 09:00:00', '2026-11-25 00:00:00', 2, 55, '1.901', 39360.00);

INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Empresa_do_Estoque, ID_Produto, Quantidade_Recebida,
                                 Codigo_Unidade, Valor_Mercadoria_Receb_Item, IPI_Valor_Total_Receb_Item, Valor_Total_Recebido,
                                 Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote) VALUES
  (8779, 1, 1, 1, 1, 8.200, 'TON', 36900.00, 2460.00, 39360.00, 'A', 8779);

INSERT INTO CO_Recebimento_Item_NF_Simbolica (ID_Recebimento, ID_Recebimento_Item, Nota_Fiscal_Simbolica_Numero, Nota_Fiscal_Numero) VALUES
  (8779, 1, 98779, 98779);

-- Raw-material consumption: Usiminas's coil A8780 (SAE 1008) received by receipt 8780 in September
-- and its coil A1001 (received by 8775, without initial quality) cut into A8781 (of A1001), A8782
-- and A8783 (of A8780), sold in November and December; the data warehouse holds the sales. The
-- demo user may print the report (behaviour 156).
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (156, 'Imprimir Consumo por Matéria Prima', 'Imprimir o relatório de consumo por matéria prima');
INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 1, 156, 'S');

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Proprietario_Lote, Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote, ID_Produto,
                     Descricao_Lote, Espessura_Lote, Largura_Lote, Comprimento_Lote, ID_Qualid_Material, ID_Qualid_Mat_Inicial,
                     ID_Operacao_Entrada, ID_Fornecedor, Serie_NF_Recebimento, Nota_Fiscal_Recebimento, Data_Emissao_NF_Recebimento,
                     Data_Entrada_Lote, Quantidade_Lote) VALUES
  (1, 'A', 8780, 3001, NULL, NULL, 4, 'BOBINA SAE 1008 2,00 X 1500,00', 2.00, 1500, 0, 1, 1, 4, 3003, '1', 91780, '2026-09-14 00:00:00',
   '2026-09-15 10:00:00', 10.000),
  (1, 'A', 8781, 3001, 'A', 1001, 1, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 1.50, 1200, 3000, NULL, NULL, 4, 3003, NULL, NULL, NULL,
   '2026-11-20 10:00:00', 2.500),
  (1, 'A', 8782, 3001, 'A', 8780, 1, 'CHAPA SAE 1008 2,00 X 1500,00 X 3000,00', 2.00, 1500, 3000, 1, 1, 4, 3003, NULL, NULL, NULL,
   '2026-11-21 10:00:00', 3.000),
  (1, 'A', 8783, 3001, 'A', 8780, 1, 'CHAPA SAE 1008 2,00 X 1500,00 X 3000,00', 2.00, 1500, 3000, 1, 1, 4, 3003, NULL, NULL, NULL,
   '2026-12-02 10:00:00', 1.200);

INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
                            Data_Emissao_NF_Receb, Data_Entrada_NF_Receb, Data_Chegada_NF_Receb, ID_Status_Recebimento, ID_Especie,
                            CFOPS_NF_Receb, ID_Condicao_Pagamento, Valor_Total_NF_Receb, Peso_Total_Receb) VALUES
  (8780, 1, 3003, 3003, '1', 91780, '2026-09-14 00:00:00', '2026-09-15 10:00:00', '2026-09-15 00:00:00', 2, 55, '2.101', 2, 48000.00, 10.000);

INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Empresa_do_Estoque, ID_Produto, Quantidade_Recebida,
                                 Codigo_Unidade, Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote) VALUES
  (8780, 1, 1, 1, 4, 10.000, 'TON', 'A', 8780);

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Especie, Data_Inclusao_NF_Fat, Data_Emissao_NF_Fat,
                            Data_Saida_NF_Fat, ID_Status_Faturamento, CFOPS_NF_Fat, Nota_Fiscal_de_Entrada, Valor_Total_NF_Fat) VALUES
  (1, 8781, 1, 3001, 55, '2026-11-25 14:00:00', '2026-11-25 00:00:00', '2026-11-25 15:00:00', 3, '5.101', 'N', 27500.00),
  (1, 8782, 1, 3001, 55, '2026-12-03 14:00:00', '2026-12-03 00:00:00', '2026-12-03 15:00:00', 3, '5.101', 'N', 6000.00);

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Produto_Item_Fat, Serie_Lote_Item_Fat,
                                 ID_Lote_Item_Fat, Quantidade_Item_Fat) VALUES
  (1, 8781, 1, 1, 1, 'A', 8781, 2.500), (1, 8781, 2, 1, 1, 'A', 8782, 3.000), (1, 8782, 1, 1, 1, 'A', 8783, 1.200);

INSERT INTO Vandrelux_DW.DW_Faturamento (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, Data_Emissao_NF_Fat, Nome_Fantasia_Empresa,
                                         Quantidade_Item_Fat, Descr_Status_Faturamento, Tipo_de_Operacao, Nota_Fiscal_de_Entrada) VALUES
  (1, 8781, 1, '2026-11-25 00:00:00', 'Vandrelux Matriz', 2.5, 'Ativa', 'Venda', 'Não'),
  (1, 8781, 2, '2026-11-25 00:00:00', 'Vandrelux Matriz', 3.0, 'Ativa', 'Venda', 'Não'),
  (1, 8782, 1, '2026-12-03 00:00:00', 'Vandrelux Matriz', 1.2, 'Ativa', 'Venda', 'Não');
