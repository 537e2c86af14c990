-- The initial receipt of the demo: an old series of company 1 (series A comes with the stock codes), a truck of Usinas
-- Siderúrgicas (3003) that unloaded its invoice 9101 (series 1) at the gate, weighed loaded and empty (12,5 net, as the
-- invoice) and left, and the lot of that invoice, which came without certificate.
INSERT INTO CE_Lote_Serie (ID_Empresa, Serie_Lote, Data_Inicio_Util_Serie, Data_Final_Util_Serie) VALUES
  (1, 'R', '2010-01-01 00:00:00', '2011-12-31 23:59:59');

INSERT INTO PG_Caminhao (ID_Caminhao, ID_Empresa, Placa, Descricao_Geral, ID_Transportadora, ID_Tipo_Caminhao, ID_Pais_Placa, Codigo_Estado_Placa) VALUES (4001, 1, 'HMG4521', 'Carreta Usiminas', 1, 3, 55, 35);

INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Empresa, ID_Caminhao, Nome_Motorista, Data_Chegada, Data_Entrada,
                              Possui_Ordem_Coleta, ID_Status_PT_Entrada_Saida, Processo_de_Entrada_ou_Saida, Documento_Motorista, ID_Responsavel_Frete, Calculo_por_Capac_Tot_de_Carga, Processo_Entrada_Peso_01, Processo_Entrada_Peso_02, Data_Saida, ID_Resp_Data_Saida) VALUES
  (4001, 1, 4001, 'Carlos Almeida', '2024-01-09 07:40:00', '2024-01-09 07:55:00', 'N', 4, 'E', '31.683.919-1', 2, 'N', 27.300, 14.800, '2024-01-09 09:10:00', 1);

INSERT INTO PT_Entrada_Saida_Item (ID_PT_Entrada_Saida, Tipo_Entrada_Saida, ID_PT_Entrada_Saida_Item, ID_Empresa, ID_Terceiro, Serie_NF,
                                   Numero_NF, Quantidade_NF, Unidade_NF, ID_Entrada_Saida) VALUES
  (4001, 'E', 1, 1, 3003, '1', 9101, 12.5, 'TON', 3501);

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, ID_Produto_Inicial, Descricao_Lote, Quantidade_Lote, ID_Fornecedor,
                     Proprietario_Lote, Serie_NF_Recebimento, Nota_Fiscal_Recebimento, Data_Emissao_NF_Recebimento, ID_Operacao_Entrada,
                     ID_PT_Entrada_Saida, Certif_Qualid_Acompanha, Numero_Lote_Fornecedor, Data_Entrada_Lote, Espessura_Lote, Largura_Lote) VALUES
  (1, 'A', 4001, 4, 4, 'BOBINA SAE 1008 1,50 X 1200,00', 12.5, 3003, 3001, '1', 9101, '2024-01-08 00:00:00', 3501, 4001, 'N',
   'US-90417', '2024-01-09 08:20:00', 1.5, 1200);

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES
  (1, 'A', 4001, 1, 3001, 12.5);

INSERT INTO CE_Movimento_Lote (ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote, ID_Almoxarifado, ID_Terceiro, Serie_Doc_Movto_Lote,
                               Num_Doc_Movto_Lote, Qtde_Movto_Lote) VALUES
  (1, 'A', 4001, '2024-01-09 08:20:00', 1, 3001, '1', 9101, 12.5);
