-- Lots for the lot register: a sheet (group 1) and a galvanised sheet (group 4) of suppliers,
-- owned by the head office, each brought by a truck through the gate; a sheet produced here
-- (no supplier); a sheet awaiting a dimensional inspection. The demo user may correct lots
-- fully (54) and their complementary data (61), choose any quality in the product search (140)
-- and correct the supplier's lot number (141).
INSERT INTO PG_Caminhao (ID_Caminhao, ID_Transportadora) VALUES (3901, NULL), (3902, NULL);

INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Caminhao, ID_Empresa, Data_Entrada, Data_Saida, Nome_Motorista, Documento_Motorista, Processo_de_Entrada_ou_Saida, ID_Status_PT_Entrada_Saida, Possui_Ordem_Coleta, ID_Responsavel_Frete, Data_Chegada, Calculo_por_Capac_Tot_de_Carga) VALUES
  (3901, 3901, 1, '2024-04-02 07:40:00', '2024-04-02 09:15:00', 'Wagner Costa', '30.892.019-1', 'E', 4, 'N', 2, '2024-04-02 07:40:00', 'N'),
  (3902, 3902, 1, '2024-04-03 13:05:00', '2024-04-03 14:20:00', 'Edson Moreira', '30.899.938-2', 'E', 4, 'N', 2, '2024-04-03 13:05:00', 'N');

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, ID_Produto_Inicial, Descricao_Lote, Descr_Compl_Lote,
                     Espessura_Lote, Largura_Lote, Comprimento_Lote, Base_Lote, Aba_Lote, Abinha_Lote, Diametro_Lote,
                     ID_Qualid_Material, ID_Qualid_Mat_Inicial, Cod_Tipo_Revestimento, ID_Tipo_Protetivo, ID_Operacao_Entrada,
                     Certif_Qualid_Acompanha, ID_Fornecedor, Serie_NF_Recebimento, Nota_Fiscal_Recebimento,
                     Data_Emissao_NF_Recebimento, Numero_Lote_Fornecedor, Quantidade_Lote, Data_Entrada_Lote,
                     ID_Resp_Entrada_Lote, Proprietario_Lote, Observacao_Lote, ID_PT_Entrada_Saida) VALUES
  (1, 'A', 3901, 1, 1, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', NULL, 1.50, 1200, 3000, 0, 0, 0, 0, 1, 1, NULL, NULL, 3501,
   'S', 3003, '1', 88120, '2024-04-01 00:00:00', 'US-91001', 4.320, '2024-04-02 09:00:00', 1, 3001, 'Conferida na portaria', 3901),
  (1, 'A', 3902, 3501, 3501, 'CHAPA GALV SAE 1008 0,95 X 1200,00 X 3000,00 Z275 OL', NULL, 0.95, 1200, 3000, 0, 0, 0, 0, 1, 1,
   'Z275', 3501, 3501, 'N', 3501, '2', 5120, '2024-04-02 00:00:00', 'US-52001', 3.150, '2024-04-03 14:00:00', 1, 3001, NULL, 3902),
  (1, 'P', 3901, 1, 4, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 'CORTADA', 1.50, 1200, 3000, 0, 0, 0, 0, 1, 1, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, 2.100, '2024-04-05 16:30:00', 1, 3001, NULL, NULL),
  (1, 'A', 3903, 1, 1, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', NULL, 1.50, 1198, 3000, 0, 0, 0, 0, 1, 1, NULL, NULL, 3501,
   'S', 3003, '1', 88121, '2024-04-01 00:00:00', 'US-91002', 4.280, '2024-04-02 09:00:00', 1, 3001, NULL, 3901);

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES
  (1, 'A', 3901, 3, 3001, 4.320), (1, 'A', 3902, 3, 3001, 3.150), (1, 'P', 3901, 3, 3001, 2.100), (1, 'A', 3903, 1, 3001, 4.280);

INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento) VALUES
  (54, 'Alterar Lotes', 'Alterar o produto, as dimensões, os dados de recebimento e o volume de lotes; incluir e excluir lotes'),
  (61, 'Alterar Complemento de Lotes', 'Alterar a observação, a descrição complementar e a ordem de corte de lotes'),
  (140, 'Escolher Qualidade na Procura', 'Escolher livremente a qualidade na procura de produtos do cadastro de lotes'),
  (141, 'Alterar Lote do Fornecedor', 'Alterar o número do lote do fornecedor');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES
  (1, 1, 54, 'S'), (1, 1, 61, 'S'), (1, 1, 140, 'S'), (1, 1, 141, 'S');
