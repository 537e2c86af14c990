-- The gatehouse logs of the main company: two trucks waiting at the gate to unload (no entry
-- time yet), a gate control record with the entry of the loading truck DMK3307, a visitor who
-- has left and one still inside; and last month's trucks that left, for the gate report: an
-- unloading with receipts of suppliers in two municipalities and a loading with its invoice.
INSERT INTO PG_Caminhao (ID_Caminhao, ID_Empresa, Placa, Descricao_Geral, ID_Tipo_Caminhao, ID_Transportadora, Nome_Motorista,
                         Documento_Motorista, ID_Pais_Placa, Codigo_Estado_Placa) VALUES
  (14800, 1, 'FRT4410', 'Volkswagen Constellation branco', 14400, 1, 'Antônio Pereira', '12.345.678-9', 55, 35),
  (14801, 1, 'HKM2207', 'Scania R450 azul', 14401, 1, 'Marcos Vieira', '23.456.789-0', 55, 35);

INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Empresa, ID_Caminhao, Nome_Motorista, Documento_Motorista, Data_Chegada,
                              Data_Entrada, Data_Saida, ID_Resp_Data_Saida, ID_Responsavel_Frete, Possui_Ordem_Coleta,
                              ID_Status_PT_Entrada_Saida, Processo_de_Entrada_ou_Saida, ID_Resp_Aprovacao, Calculo_por_Capac_Tot_de_Carga,
                              Capacidade_Total_de_Carga, Processo_Entrada_Peso_01, Processo_Entrada_Peso_02, Processo_Saida_Peso_01,
                              Processo_Saida_Peso_02, Valor_Custos_Extras, Custo_Total_Frete, Divergencia_Eliminada) VALUES
  (14800, 1, 14800, 'Antônio Pereira', '12.345.678-9', '2026-12-17 10:05:00', NULL, NULL, NULL, 2, 'N', 1, 'E', 1, 'N', 8.000,
   NULL, NULL, NULL, NULL, 0, NULL, 'N'),
  (14801, 1, 14801, 'Marcos Vieira', '23.456.789-0', '2026-12-17 10:20:00', NULL, NULL, NULL, 2, 'N', 1, 'E', 1, 'N', 27.000,
   NULL, NULL, NULL, NULL, 0, NULL, 'N'),
  (14802, 1, 14801, 'Marcos Vieira', '23.456.789-0', '2026-11-10 07:30:00', '2026-11-10 07:45:00', '2026-11-10 11:20:00', 1, 2, 'N',
   4, 'E', 1, 'N', 27.000, 30.500, 12.500, NULL, NULL, 0, 1350.00, 'N'),
  (14803, 1, 14800, 'Antônio Pereira', '12.345.678-9', '2026-11-12 13:00:00', '2026-11-12 13:10:00', '2026-11-12 15:40:00', 1, 1, 'N',
   4, 'S', 1, 'N', 8.000, NULL, NULL, 7.200, 13.700, 0, NULL, 'N');

INSERT INTO PT_Entrada_Saida_Item (ID_PT_Entrada_Saida, Tipo_Entrada_Saida, ID_PT_Entrada_Saida_Item, ID_Empresa, ID_Terceiro, Serie_NF,
                                   Numero_NF, Quantidade_NF, Unidade_NF, ID_Entrada_Saida, ID_SubGrupo_Produto) VALUES
  (14800, 'E', 1, 1, 3, '1', 88410, 6.800, 'TON', 4, 2),
  (14801, 'E', 1, 1, 6, '1', 51220, 14.000, 'TON', 4, 2),
  (14802, 'E', 1, 1, 3, '1', 88350, 10.000, 'TON', 4, 2),
  (14802, 'E', 2, 1, 6, '1', 51180, 8.000, 'TON', 4, 2),
  (14803, 'S', 1, 1, 1, '1', 14800, 6.500, 'TON', NULL, NULL);

INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
                            Data_Emissao_NF_Receb, Data_Entrada_NF_Receb, ID_Status_Recebimento, ID_PT_Entrada_Saida, CFOPS_NF_Receb)
VALUES (14800, 1, 3, 3, '1', 88350, '2026-11-09 00:00:00', '2026-11-10 11:40:00', 2, 14802, '1101'),
       (14801, 1, 6, 6, '1', 51180, '2026-11-08 00:00:00', '2026-11-10 11:50:00', 2, 14802, '1101');

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, Data_Emissao_NF_Fat,
                            ID_Responsavel_Frete, Custo_Frete_NF_Fat, Peso_Total_Bruto_NF_Fat, CFOPS_NF_Fat, ID_PT_Entrada_Saida, ID_Especie, Data_Inclusao_NF_Fat, ID_Resp_Emissao_NF)
VALUES (1, 14800, 1, 1, 3, '2026-11-12 14:30:00', 1, 420.00, 6.500, '5101', 14803, 2, '2026-11-12 14:30:00', 1);

INSERT INTO PT_Controle_Portao (ID_Controle_Portao, ID_Empresa, Numero_Abertura_Fechamento, Data_Abertura_Fechamento) VALUES
  (14800, 1, 1, '2026-12-17 09:10:00');
INSERT INTO PT_Controle_Portao_Item (ID_Controle_Portao, ID_Controle_Portao_Item, Entrada_ou_Saida, Descricao_Item, Placa_do_Veiculo) VALUES
  (14800, 1, 'E', 'Caminhão para carregamento de bobinas', 'DMK3307');

INSERT INTO PT_Visita (ID_Visita, ID_Empresa, Numero_Cracha, Nome_Completo, Documento, Razao_Social_Empresa, Visitado, Veiculo,
                       Cor_Veiculo, Placa_Veiculo, Serie_Nota_Fiscal, Nota_Fiscal, Data_Chegada, Data_Entrada, Data_Saida) VALUES
  (14800, 1, 12, 'Paulo Roberto Mendes', '28.456.123-7', 'Usina Siderúrgica Norte S.A.', 'Eduardo Lima', 'Fiat Strada',
   'Prata', 'PRM4521', NULL, NULL, '2026-12-16 14:00:00', '2026-12-16 14:05:00', '2026-12-16 16:30:00'),
  (14801, 1, 7, 'Cláudia Ramos', '36.789.012-4', 'Transportes Rápido Ltda', 'Fernanda Souza', NULL, NULL, NULL, NULL, NULL,
   '2026-12-17 08:50:00', '2026-12-17 08:55:00', NULL);
