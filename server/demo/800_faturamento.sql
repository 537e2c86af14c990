-- Invoicing: the parameters of both companies (the NF-e XML folder is set by the demo loader),
-- a 30/60 payment condition, and company 1's invoices in each status the invoice window
-- tells apart (two not finalised by different issuers, active, printed, cancelled, awaiting
-- and rejected by the tax authority) with their items and notes, and one of company 2.

INSERT INTO FA_Parametro (ID_Empresa, Endereco_Rede_Impr_NF, ID_Resp_Cancelamento_NF_Fat, Qtde_Max_de_Linhas_por_NF,
                          Perc_Insumos_Serv_Beneficiamento, Responsaveis_Depto_Financeiro, Efetuar_Carregamento_por_Palm)
VALUES (1, 'impressora-nf-matriz', 2, 65, 10.00, 'ana.souza;financeiro.antigo', 'N'),
       (2, 'impressora-nf-filial', 2, 65, 10.00, 'ana.souza', 'N');

INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto, Descricao_Cond_Pagto,
                                   Cond_Pagto_Disponivel, Data_Pre_Fixada, Disponivel_para_Op_de_Compra,
                                   Disponivel_para_Op_de_Venda, Informar_Depto_Financeiro)
VALUES (15000, 1, '30/60 DIAS', 'Pagamento em 30 e 60 dias', 'S', 'N', 'N', 'S', 'N');

INSERT INTO PG_Condicao_Pagamento_Item (ID_Condicao_Pagamento, ID_Condicao_Pagamento_Item, ID_Empresa,
                                        Qtde_Dias_Pagamento, Percentual_Pagamento)
VALUES (15000, 1, 1, 30, 50.00), (15000, 2, 1, 60, 50.00);

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, ID_Especie, Data_Inclusao_NF_Fat,
                            Data_Emissao_NF_Fat, ID_Resp_Emissao_NF, Data_Saida_NF_Fat, ID_Representante, ID_Responsavel_Frete,
                            Qtde_Vol_Transportados, Especie_Vol_Transportados, Marca_Vol_Transportados, Peso_Total_Bruto_NF_Fat,
                            Peso_Total_Liquido_NF_Fat, Valor_Total_Frete_NF_Fat, Valor_Total_Seguro_NF_Fat, Valor_Total_ZFranca_NF_Fat,
                            ICMS_Base_Fat, ICMS_Valor_Total_Fat, IPI_Base_Fat, IPI_Valor_Total_Fat, Valor_Total_Mercadoria_Fat,
                            Valor_Total_NF_Fat, Outras_Despesas_Acessorias, ID_Status_Faturamento, CFOPS_NF_Fat, Nota_Fiscal_de_Entrada,
                            NF_Complementar_de_ICMS, NF_Complementar_de_IPI, NF_Frete_Substituicao_Tributaria, ID_Resp_Cancelamento_NF,
                            Data_Cancelamento_NF, Motivo_Cancelamento_NF, Chave_Acesso_NFE, NFE_Retorno_Codigo_Status,
                            NFE_Retorno_Descr_Status, NFE_Tipo_de_Emissao, NFE_Numero_Protocolo_Autoriz, NFE_Data_Protocolo_Autoriz, NFE_Numero_Protocolo_Cancel, NFE_Data_Protocolo_Cancel)
VALUES
  (1, 15001, 1, 10900, 15000, 2, '2026-12-15 09:00:00', '2026-12-15 00:00:00', 1, NULL, NULL, 1, 1, 'BOBINA', 'VANDRELUX', 2.500, 2.480,
   0, 0, 0, 2500.00, 450.00, 2500.00, 125.00, 2500.00, 2625.00, 0, 1, '5101', 'N', 'N', 'N', 'N', NULL, NULL, NULL, NULL, NULL, NULL, 1, NULL, NULL, NULL, NULL),
  (1, 15002, 1, 3002, 1, 2, '2026-12-15 10:00:00', '2026-12-15 00:00:00', 2, NULL, 1, 2, 2, 'FARDO', 'VANDRELUX', 1.200, 1.190,
   0, 0, 0, 1440.00, 259.20, 0, 0, 1440.00, 1440.00, 0, 1, '5101', 'N', 'N', 'N', 'N', NULL, NULL, NULL, NULL, NULL, NULL, 1, NULL, NULL, NULL, NULL),
  (1, 15003, 1, 3002, 15000, 2, '2026-12-10 08:00:00', '2026-12-10 00:00:00', 1, '2026-12-10 14:00:00', 1, 1, 1, 'BOBINA', 'VANDRELUX',
   3.000, 2.980, 0, 0, 0, 3300.00, 594.00, 3300.00, 165.00, 3300.00, 3465.00, 0, 2, '5101', 'N', 'N', 'N', 'N', NULL, NULL, NULL,
   '35261212345678000195550010000150031000150030', '100', 'Autorizado o uso da NF-e', 1, '135260000150031', '2026-12-10 13:55:00', NULL, NULL),
  (1, 15004, 1, 3002, 1, 2, '2026-12-09 08:00:00', '2026-12-09 00:00:00', 1, '2026-12-09 15:00:00', 3, 1, 1, 'BOBINA', 'VANDRELUX',
   1.500, 1.490, 0, 0, 0, 1650.00, 297.00, 1650.00, 82.50, 1650.00, 1732.50, 0, 3, '5101', 'N', 'N', 'N', 'N', NULL, NULL, NULL,
   '35261212345678000195550010000150041000150040', '100', 'Autorizado o uso da NF-e', 1, '135260000150041', '2026-12-09 10:05:00', NULL, NULL),
  (1, 15005, 1, 3002, 1, 2, '2026-12-08 08:00:00', '2026-12-08 00:00:00', 1, NULL, 3, 1, 1, 'BOBINA', 'VANDRELUX', 1.000, 0.990,
   0, 0, 0, 1100.00, 198.00, 1100.00, 55.00, 1100.00, 1155.00, 0, 5, '5101', 'N', 'N', 'N', 'N', 2, '2026-12-08 16:30:00',
   'Pedido cancelado pelo cliente', '35261212345678000195550010000150051000150050', '135', 'Evento registrado e vinculado a NF-e', 1, '135260000150051', '2026-12-08 10:00:00', '135260000150052', '2026-12-08 16:35:00'),
  (1, 15006, 1, 3002, 1, 2, '2026-12-16 08:00:00', '2026-12-16 00:00:00', 1, NULL, NULL, 1, 1, 'BOBINA', 'VANDRELUX', 2.000, 1.990,
   0, 0, 0, 2200.00, 396.00, 2200.00, 110.00, 2200.00, 2310.00, 0, 6, '5101', 'N', 'N', 'N', 'N', NULL, NULL, NULL, NULL, NULL, NULL, 2, NULL, NULL, NULL, NULL),
  (1, 15007, 1, 3002, 1, 2, '2026-12-16 09:00:00', '2026-12-16 00:00:00', 1, NULL, NULL, 1, 1, 'BOBINA', 'VANDRELUX', 0.800, 0.790,
   0, 0, 0, 880.00, 158.40, 880.00, 44.00, 880.00, 924.00, 0, 7, '5101', 'N', 'N', 'N', 'N', NULL, NULL, NULL, NULL, '539',
   'Rejeição: Duplicidade de NF-e com diferença na Chave de Acesso', 1, NULL, NULL, NULL, NULL),
  (2, 15010, 2, 8, NULL, 2, '2026-12-14 08:00:00', '2026-12-14 00:00:00', 1, '2026-12-14 13:00:00', NULL, 2, 1, 'BOBINA', 'VANDRELUX',
   1.000, 0.990, 0, 0, 0, 1000.00, 120.00, 0, 0, 1000.00, 1000.00, 0, 2, '6101', 'N', 'N', 'N', 'N', NULL, NULL, NULL, NULL, NULL, NULL, 1, NULL, NULL, NULL, NULL);

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, ID_Pedido_Venda,
                                 ID_Pedido_Venda_Item, ID_Produto_Item_Fat, Serie_Lote_Item_Fat, ID_Lote_Item_Fat, ID_Almox_Item_Fat,
                                 ID_Terceiro_Item_Fat, Descricao_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat, Qtde_Pecas_Item_Fat,
                                 Preco_Unitario_Item_Fat, Valor_Item_Fat, IPI_Aliquota_Item_Fat, IPI_Base_Item_Fat, IPI_Valor_Item_Fat,
                                 ICMS_Aliquota_Item_Fat, ICMS_Reducao_Item_Fat, ICMS_Base_Item_Fat, ICMS_Valor_Item_Fat, Codigo_ICMS_CST,
                                 Codigo_IPI_CST, Codigo_Enquadramento_Legal_IPI, Codigo_PIS_COFINS_CST)
VALUES
  (1, 15001, 1, 1, 1, 10904, 1, 1, 'A', 10903, 6, 3001, 'BOBINA LAMINADA A FRIO 2,00 X 1200', 'TON', 2.500, NULL, 1000.00000, 2500.00,
   5.00, 2500.00, 125.00, 18.00, 0, 2500.00, 450.00, '00', '50', 999, '01'),
  (1, 15002, 1, 1, 1, NULL, NULL, 1, 'A', 10903, 6, 3001, 'CHAPA CORTADA 2,00 X 1200 X 3000', 'TON', 1.200, 24, 60.00000, 1440.00,
   0, 0, 0, 18.00, 0, 1440.00, 259.20, '00', NULL, 999, '01'),
  (1, 15003, 1, 1, 1, 10904, 1, 1, 'A', 10903, 6, 3001, 'BOBINA LAMINADA A FRIO 2,00 X 1200', 'TON', 3.000, NULL, 1100.00000, 3300.00,
   5.00, 3300.00, 165.00, 18.00, 0, 3300.00, 594.00, '00', '50', 999, '01'),
  (1, 15004, 1, 1, 1, NULL, NULL, 1, 'A', 10903, 6, 3001, 'BOBINA LAMINADA A FRIO 2,00 X 1200', 'TON', 1.500, NULL, 1100.00000, 1650.00,
   5.00, 1650.00, 82.50, 18.00, 0, 1650.00, 297.00, '00', '50', 999, '01'),
  (1, 15005, 1, 1, 1, NULL, NULL, 1, 'A', 10903, 6, 3001, 'BOBINA LAMINADA A FRIO 2,00 X 1200', 'TON', 1.000, NULL, 1100.00000, 1100.00,
   5.00, 1100.00, 55.00, 18.00, 0, 1100.00, 198.00, '00', '50', 999, '01'),
  (1, 15006, 1, 1, 1, NULL, NULL, 1, 'A', 10903, 6, 3001, 'BOBINA LAMINADA A FRIO 2,00 X 1200', 'TON', 2.000, NULL, 1100.00000, 2200.00,
   5.00, 2200.00, 110.00, 18.00, 0, 2200.00, 396.00, '00', '50', 999, '01'),
  (1, 15007, 1, 1, 1, NULL, NULL, 1, 'A', 10903, 6, 3001, 'BOBINA LAMINADA A FRIO 2,00 X 1200', 'TON', 0.800, NULL, 1100.00000, 880.00,
   5.00, 880.00, 44.00, 18.00, 0, 880.00, 158.40, NULL, '50', 999, '01'),
  (2, 15010, 1, 2, NULL, NULL, NULL, 1, NULL, NULL, NULL, NULL, 'BOBINA LAMINADA A FRIO 2,00 X 1200', 'TON', 1.000, NULL,
   1000.00000, 1000.00, 0, 0, 0, 12.00, 0, 1000.00, 120.00, '00', NULL, NULL, '01');

INSERT INTO FA_Nota_Fiscal_Texto (ID_Serie, ID_Nota_Fiscal, Texto_NF_Faturamento) VALUES
  (1, 15001, 'Material entregue conforme pedido de compra do cliente.'),
  (1, 15003, 'Pedido de compra do cliente: OC-10904.');

INSERT INTO FA_Nota_Fiscal_NFe_Evento (ID_Serie, ID_Nota_Fiscal, ID_NFe_Evento, Tipo_Evento, Numero_Protocolo, Data_e_Hora, Descricao_Evento)
VALUES (1, 15003, 1, '110100', '135260000150031', '2026-12-10 13:55:00', 'Autorizado o uso da NF-e'),
       (1, 15004, 1, '110100', '135260000150041', '2026-12-09 10:05:00', 'Autorizado o uso da NF-e'),
       (1, 15005, 1, '110100', '135260000150051', '2026-12-08 10:00:00', 'Autorizado o uso da NF-e'),
       (1, 15005, 2, '110111', '135260000150052', '2026-12-08 16:35:00', 'Cancelamento homologado');

INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (52, 'Processar Notas Fiscais', 'Alterar, gerar, finalizar, cancelar e excluir notas fiscais'),
       (78, 'Data de Emissão da NF', 'Alterar a data de emissão de notas fiscais'),
       (110, 'Imprimir Notas Fiscais', 'Imprimir notas fiscais sem o direito de processá-las');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 52, 'S'), (1, 1, 78, 'S'), (1, 1, 110, 'S'), (2, 1, 52, 'S');
