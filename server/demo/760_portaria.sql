-- The gatehouse of the main company, weighed by hand: a one-process and a two-process truck
-- type with their trucks and freight rows, the entry statuses, weighing cards 1 to 5, an
-- unloading being registered (two supplier invoices), an unloading awaiting the approval of its
-- weighing divergence and a loading with its truck loading; the approval and invoice-view
-- behaviours for the demo user.
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento) VALUES
  (83, 'Visualizar NFs de Saída da Portaria', 'Visualizar as notas fiscais de saída de uma entrada da portaria'),
  (84, 'Aprovar Diferenças de Pesagem', 'Aprovar diferenças entre a pesagem física e as notas fiscais');
INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES
  (1, 1, 83, 'S'), (1, 1, 84, 'S');

INSERT INTO PT_Status_Entrada_Saida (ID_Status_PT_Entrada_Saida, Descr_Status_PT_Entrada_Saida) VALUES
  (1, 'Em Cadastramento'), (2, 'Ativo'), (3, 'Aguardando Aprovação'), (4, 'Liberado');

INSERT INTO PT_Cartao_Entrada_Saida (ID_Empresa, Numero_Cartao_PT_Entrada_Saida, Disponivel) VALUES
  (1, 1, 'S'), (1, 2, 'S'), (1, 3, 'S'), (1, 4, 'S'), (1, 5, 'S');

INSERT INTO PG_Tipo_Caminhao (ID_Tipo_Caminhao, Descricao_Tipo_Caminhao, Qtde_de_Processos_de_Pesagem, Capacidade_Total_de_Carga) VALUES
  (14400, 'Toco Balança Única', 1, 8.000), (14401, 'Carreta Duas Pesagens', 2, 27.000);

INSERT INTO PG_Caminhao (ID_Caminhao, ID_Empresa, Placa, Descricao_Geral, ID_Tipo_Caminhao, ID_Transportadora, Nome_Motorista,
                         Documento_Motorista, ID_Pais_Placa, Codigo_Estado_Placa) VALUES
  (14400, 1, 'BRA2519', 'Mercedes Atego prata', 14400, 1, 'Rogério Fernandes', '34.567.890-1', 55, 35),
  (14401, 1, 'GHT5530', 'Scania G360 vermelho', 14401, 1, 'Luiz Henrique Castro', '45.678.901-2', 55, 35),
  (14402, 1, 'DMK3307', 'Volvo VM amarelo', 14400, 1, 'Sérgio Tavares', '56.789.012-3', 55, 35);

INSERT INTO PG_Transportadora_Valor_Frete (ID_Transportadora, ID_Tipo_Transporte, ID_Tipo_Operacao_Transporte, ID_SubGrupo_Produto,
                                           ID_Pais, Codigo_Estado, ID_Municipio, ID_Tipo_Caminhao, Custo_Unitario_por_Tonelada,
                                           Custo_Total_por_Viagem, ID_Resp_Inclusao_Alteracao, Data_Inclusao_Alteracao) VALUES
  (1, 1, 2, 2, 55, 35, 3548708, 14400, 90.00, 0, 1, '2026-12-01 09:00:00'),
  (1, 1, 2, 2, 55, 35, 3548708, 14401, 75.00, 0, 1, '2026-12-01 09:00:00');
INSERT INTO PG_Transportadora_Valor_Frete_Terceiro (ID_Transportadora, ID_Tipo_Transporte, ID_Tipo_Operacao_Transporte,
                                                    ID_SubGrupo_Produto, ID_Pais, Codigo_Estado, ID_Municipio, ID_Tipo_Caminhao,
                                                    ID_Terceiro, Custo_Unitario_por_Tonelada, ID_Resp_Inclusao_Alteracao,
                                                    Data_Inclusao_Alteracao) VALUES
  (1, 1, 2, 2, 55, 35, 3548708, 14401, 3, 70.00, 1, '2026-12-01 09:10:00');

INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Empresa, ID_Caminhao, Nome_Motorista, Documento_Motorista, Data_Chegada,
                              Data_Entrada, ID_Responsavel_Frete, Possui_Ordem_Coleta, ID_Status_PT_Entrada_Saida,
                              Processo_de_Entrada_ou_Saida, ID_Resp_Aprovacao, Calculo_por_Capac_Tot_de_Carga, Capacidade_Total_de_Carga,
                              Processo_Entrada_Peso_01, Processo_Entrada_Peso_02, Processo_Entrada_Peso_03, Processo_Entrada_Peso_04,
                              Processo_Saida_Peso_01, Processo_Saida_Peso_02, Valor_Custos_Extras, Custo_Unit_Frete_por_Tonelada,
                              Aliquota_ICMS_Frete, Custo_Total_Frete, Custo_Total_Frete_com_ICMS, Divergencia_Eliminada) VALUES
  (14400, 1, 14400, 'Rogério Fernandes', '34.567.890-1', '2026-12-17 07:20:00', '2026-12-17 07:35:00', 2, 'N', 1, 'E', 1, 'N', 8.000,
   NULL, NULL, NULL, NULL, NULL, NULL, 0, 90.00, 12.00, 1125.00, 1278.41, 'N'),
  (14401, 1, 14401, 'Luiz Henrique Castro', '45.678.901-2', '2026-12-17 08:05:00', '2026-12-17 08:15:00', 2, 'N', 3, 'E', 1, 'N', 27.000,
   30.000, 12.000, 28.000, 12.000, NULL, NULL, 0, 70.00, 12.00, 2240.00, 2545.45, 'N'),
  (14402, 1, 14402, 'Sérgio Tavares', '56.789.012-3', '2026-12-17 09:00:00', '2026-12-17 09:10:00', 1, 'N', 4, 'S', 1, 'N', 8.000,
   NULL, NULL, NULL, NULL, 7.500, 12.300, 0, NULL, NULL, NULL, NULL, 'N');

INSERT INTO PT_Entrada_Saida_Item (ID_PT_Entrada_Saida, Tipo_Entrada_Saida, ID_PT_Entrada_Saida_Item, ID_Empresa, ID_Terceiro, Serie_NF,
                                   Numero_NF, Quantidade_NF, Unidade_NF, ID_Entrada_Saida, ID_SubGrupo_Produto) VALUES
  (14400, 'E', 1, 1, 3, '1', 88120, 7.250, 'TON', 4, 2),
  (14400, 'E', 2, 1, 3, '1', 88121, 5.250, 'TON', 4, 2),
  (14401, 'E', 1, 1, 3, '1', 88135, 32.000, 'TON', 4, 2);

INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, ID_PT_Entrada_Saida, ID_Status_Carregamento, Data_Inclusao, ID_Resp_Inclusao,
                             ID_Transportadora, ID_Tipo_Caminhao, Calculo_por_Capac_Tot_de_Carga, ID_Tipo_Distribuicao) VALUES
  (14400, 1, 14402, 1, '2026-12-17 09:20:00', 1, 1, 14400, 'N', 1);
INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Empresa, Quantidade_Carregada, Codigo_Unidade,
                                  Quantidade_Bruta_Carregada, ID_Status_Carregamento_Item) VALUES
  (14400, 1, 1, 4.750, 'TON', 4.800, 1);
