-- Entries of the head office in 11/2026 that name their source documents, so that the entries
-- window opens them ("Mostrar documento"): receipt 8702 (batch 1, its number the identifier),
-- invoice 1/15003 (batch 2, series and number the document) and financial movement 90004
-- (batch 3, its number the identifier). Each document balances. November's opening balances
-- (640_contabilidade.sql) stay as they are; December has none until the monthly totals run, so
-- its journal is refused.
INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote, ID_Terceiro, Documento_Serie, Documento_Numero, Documento_Item,
  Identificador_Lancto, Identificador_Lancto_Item, Data_de_Emissao, Data_do_Lancamento, ID_Conta_Contabil, ID_Centro_Custo, Valor_Debito,
  Valor_Credito, Historico_do_Lancamento) VALUES
  (91, 1, 2026, 11, 1, 3003, 1, 9050, 1, 8702, 1, '2026-11-09 00:00:00', '2026-11-09 00:00:00', '11301', 101, 21120.00, 0.00, 'AR 8702 - NF 9050 USIMINAS - COMPRA DE MATÉRIA-PRIMA'),
  (92, 1, 2026, 11, 1, 3003, 1, 9050, 1, 8702, 2, '2026-11-09 00:00:00', '2026-11-09 00:00:00', '11401', 101, 2880.00, 0.00, 'AR 8702 - NF 9050 USIMINAS - ICMS A RECUPERAR'),
  (93, 1, 2026, 11, 1, 3003, 1, 9050, 1, 8702, 3, '2026-11-09 00:00:00', '2026-11-09 00:00:00', '21101', 101, 0.00, 24000.00, 'AR 8702 - NF 9050 USIMINAS - FORNECEDOR'),
  (94, 1, 2026, 11, 2, 3002, 1, 15003, 1, 1018, 1, '2026-11-27 00:00:00', '2026-11-27 00:00:00', '11201', 101, 3465.00, 0.00, 'NF 15003 - METALÚRGICA ALFA - VENDA DE PRODUTOS'),
  (95, 1, 2026, 11, 2, 3002, 1, 15003, 1, 1018, 2, '2026-11-27 00:00:00', '2026-11-27 00:00:00', '31201', 101, 0.00, 2706.00, 'NF 15003 - METALÚRGICA ALFA - VENDA DE PRODUTOS'),
  (96, 1, 2026, 11, 2, 3002, 1, 15003, 1, 1018, 3, '2026-11-27 00:00:00', '2026-11-27 00:00:00', '21201', 101, 0.00, 594.00, 'NF 15003 - METALÚRGICA ALFA - ICMS A RECOLHER'),
  (97, 1, 2026, 11, 2, 3002, 1, 15003, 1, 1018, 4, '2026-11-27 00:00:00', '2026-11-27 00:00:00', '21202', 101, 0.00, 165.00, 'NF 15003 - METALÚRGICA ALFA - IPI A RECOLHER'),
  (98, 1, 2026, 11, 3, NULL, NULL, NULL, NULL, 90004, 1, '2026-11-20 00:00:00', '2026-11-20 00:00:00', '11201', 101, 3200.00, 0.00, 'MOVIMENTO 90004 - INCLUSÃO DE TÍTULO'),
  (99, 1, 2026, 11, 3, NULL, NULL, NULL, NULL, 90004, 2, '2026-11-20 00:00:00', '2026-11-20 00:00:00', '31202', 101, 0.00, 3200.00, 'MOVIMENTO 90004 - INCLUSÃO DE TÍTULO');
