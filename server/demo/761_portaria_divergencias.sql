-- Gate entries that have left, for the divergence query: an unloading whose scale weighed 1,25 %
-- more than its invoice (its receipt still open) and one with 0,75 % more, already cleared (its
-- receipt in status 3), and a loading without outgoing invoices, which is never listed.
INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Empresa, ID_Caminhao, Nome_Motorista, Documento_Motorista, Data_Chegada,
                              Data_Entrada, Data_Saida, ID_Resp_Data_Saida, ID_Responsavel_Frete, Possui_Ordem_Coleta,
                              ID_Status_PT_Entrada_Saida, Processo_de_Entrada_ou_Saida, ID_Resp_Aprovacao, Calculo_por_Capac_Tot_de_Carga,
                              Capacidade_Total_de_Carga, Processo_Entrada_Peso_01, Processo_Entrada_Peso_02, Processo_Saida_Peso_01,
                              Processo_Saida_Peso_02, Valor_Custos_Extras, Justificativa_da_Verificacao, Observacoes_Gerais,
                              Divergencia_Eliminada, Data_Eliminacao_Divergencia, ID_Resp_Eliminacao_Divergencia) VALUES
  (14500, 1, 14400, 'Rogério Fernandes', '34.567.890-1', '2026-12-10 07:10:00', '2026-12-10 07:20:00', '2026-12-10 10:05:00', 1, 1, 'N',
   4, 'E', 1, 'N', 8.000, 28.250, 8.000, NULL, NULL, 0, NULL, 'Bobinas da usina', 'N', NULL, NULL),
  (14501, 1, 14402, 'Sérgio Tavares', '56.789.012-3', '2026-12-11 08:00:00', '2026-12-11 08:10:00', '2026-12-11 11:30:00', 1, 1, 'N',
   4, 'E', 1, 'N', 8.000, 24.120, 8.000, NULL, NULL, 0, 'Umidade na carga', NULL, 'S', '2026-12-12 09:00:00', 1),
  (14502, 1, 14400, 'Rogério Fernandes', '34.567.890-1', '2026-12-12 13:00:00', '2026-12-12 13:10:00', '2026-12-12 16:40:00', 1, 1, 'N',
   4, 'S', 1, 'N', 8.000, NULL, NULL, 8.000, 15.400, 0, NULL, 'Carga de devolução', 'N', NULL, NULL);

INSERT INTO PT_Entrada_Saida_Item (ID_PT_Entrada_Saida, Tipo_Entrada_Saida, ID_PT_Entrada_Saida_Item, ID_Empresa, ID_Terceiro, Serie_NF,
                                   Numero_NF, Quantidade_NF, Unidade_NF, ID_Entrada_Saida, ID_SubGrupo_Produto) VALUES
  (14500, 'E', 1, 1, 3, '1', 88210, 20.000, 'TON', 4, 2),
  (14501, 'E', 1, 1, 3, '1', 88230, 16.000, 'TON', 4, 2);

INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
                            Data_Emissao_NF_Receb, Data_Entrada_NF_Receb, ID_Status_Recebimento, ID_PT_Entrada_Saida)
VALUES (14500, 1, 3, 3, '1', 88210, '2026-12-09 00:00:00', '2026-12-10 10:30:00', 2, 14500),
       (14501, 1, 3, 3, '1', 88230, '2026-12-10 00:00:00', '2026-12-11 11:45:00', 3, 14501);
