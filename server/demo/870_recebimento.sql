-- Goods receipts: their statuses, the transport species, the entry types the receipt window
-- offers beyond the purchase (return from processing, freight service, other entries), the
-- demo user's receipt behaviours, his receipt of Usiminas' invoice 9101 (lot A004001) still
-- being entered, and an earlier invoice of the same supplier already finalised.
INSERT INTO CO_Status_Recebimento (ID_Status_Recebimento, Descricao_Status_Recebimento) VALUES
  (1, 'Em Digitação'), (2, 'Ativo'), (3, 'Cancelado'), (4, 'Em Divergência');

INSERT INTO PG_Especie (ID_Especie, Descricao_Resu_Especie, Descricao_Especie) VALUES
  (4, 'CTRC', 'Conhec. Transporte Rodoviário'), (57, 'CT-e', 'Conhec. Transporte Eletrônico');

INSERT INTO PG_Entrada_Saida (ID_Entrada_Saida, ID_Empresa, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,
                              Descricao_Completa, Entrada_Saida_Disponivel, Fornecedor_Proprietario, NF_de_Servicos,
                              Exige_Pedido_de_Compra, Criar_Novo_Lote, ID_Conta_Contabil_Debito, ID_Conta_Contabil_Credito,
                              ID_Tipo_Tributacao_IPI, ID_IPI_CST_Grupo, Codigo_Enquadramento_Legal_IPI, Interest_ID_Tipo_Trib_IPI,
                              Interest_ID_IPI_CST_Grupo, Interest_CEnquadr_Legal_IPI, ID_Tipo_Tributacao_ICMS, Codigo_ICMS_CST,
                              Interest_Tipo_Trib_ICMS, Interest_Codigo_ICMS_CST, ID_PIS_COFINS_CST_Grupo,
                              Interest_ID_PIS_COFINS_CST_Grupo) VALUES
  (8701, 1, '124', 'E', 'Retorno de Industrialização', 'Retorno de mercadoria remetida para industrialização', 'S', 'N', 'N',
   'N', 'N', '51101', '51102', 3, 1, 999, 3, 1, 999, 3, '90', 3, '90', 4, 4),
  (8702, 1, '352', 'E', 'Aquisição de Serviço de Transporte', 'Aquisição de serviço de transporte por estabelecimento industrial',
   'S', 'N', 'S', 'N', 'N', '11301', '21101', 3, 1, 999, 3, 1, 999, 3, '90', 3, '90', 4, 4),
  (8703, 1, '000', 'E', 'Outras Entradas de Serviços', 'Outras entradas de serviços', 'S', 'N', 'N', 'N', 'N', '11301', '21101',
   3, 1, 999, 3, 1, 999, 3, '90', 3, '90', 4, 4);

INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento) VALUES
  (66, 'Recebimentos', 'Incluir, alterar e excluir recebimentos; cancelar os recebimentos do dia'),
  (131, 'Data de Entrada do Recebimento', 'Alterar a data de entrada de um recebimento finalizado');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES
  (1, 1, 66, 'S'), (1, 1, 131, 'S'), (1, 1, 137, 'S');

INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
                            Data_Emissao_NF_Receb, Data_Chegada_NF_Receb, Data_Entrada_NF_Receb, Data_Entrada_NF_Receb_Original,
                            Data_Modificacao_Receb, ID_Resp_Modificacao_Receb, ID_Especie, ID_Responsavel_Frete, ID_Status_Recebimento,
                            CFOPS_NF_Receb, Valor_Frete_Receb, Valor_Mercadoria_Receb, ICMS_Base_Receb, ICMS_Valor_Total_Receb,
                            IPI_Base_Receb, IPI_Valor_Total_Receb, Valor_Total_NF_Receb, ID_PT_Entrada_Saida, Data_Finalizacao_Recebimento)
VALUES
  (8701, 1, 3003, 3003, '1', 9101, '2024-01-08 00:00:00', '2024-01-09 07:55:00', '2024-01-09 08:20:00', '2024-01-09 08:20:00',
   '2024-01-09 08:20:00', 1, 55, 1, 1, '1.101', 0, 60000.00, 60000.00, 7200.00, 60000.00, 0, 60000.00, 4001, NULL),
  (8702, 1, 3003, 3003, '1', 9050, '2023-12-15 00:00:00', '2023-12-18 08:00:00', '2023-12-18 09:00:00', '2023-12-18 09:00:00',
   '2023-12-18 10:30:00', 1, 55, 1, 2, '1.101', 0, 24000.00, 24000.00, 2880.00, 24000.00, 0, 24000.00, NULL, '2023-12-18 10:30:00');

INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Empresa_do_Estoque, ID_Entrada_Saida, ID_Produto,
                                 Codigo_Unidade, Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote, Controle_Lote_ID_Almox,
                                 Controle_Lote_ID_Terceiro, Quantidade_Recebida, Quantidade_Bruta_Recebida, Preco_Unitario_Recebido,
                                 Valor_Mercadoria_Receb_Item, ICMS_Aliquota_Receb_Item, ICMS_Base_Receb_Item, ICMS_Valor_Receb_Item,
                                 IPI_Base_Receb_Item, IPI_Valor_Total_Receb_Item, Valor_Total_Recebido, Codigo_ICMS_CST,
                                 Ignorar_Pendencia_Ret_Mercadoria) VALUES
  (8701, 1, 1, 1, 3501, 4, 'TON', 'A', 4001, 1, 3001, 12.5, 12.5, 4800.00, 60000.00, 12.00, 60000.00, 7200.00, 60000.00, 0,
   60000.00, '00', 'N'),
  (8702, 1, 1, 1, 3501, 4, 'TON', NULL, NULL, NULL, NULL, 5.0, 5.0, 4800.00, 24000.00, 12.00, 24000.00, 2880.00, 24000.00, 0,
   24000.00, '00', 'N');
