-- Financial movements of the head office in 11/2026 that name a customer who is a person (João
-- Ferreira, by CPF) and a supplier (Usiminas), so that the ledger by customer or supplier prints
-- a group for each of them beside the sale's customer, and the cash and bank accounts have lines
-- in the analytic ledger. Each movement balances.
INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote, ID_Terceiro, Documento_Serie, Documento_Numero, Documento_Item,
  Identificador_Lancto, Identificador_Lancto_Item, Data_de_Emissao, Data_do_Lancamento, ID_Conta_Contabil, ID_Centro_Custo, Valor_Debito,
  Valor_Credito, Historico_do_Lancamento) VALUES
  (131, 1, 2026, 11, 3, 5, NULL, NULL, NULL, 90010, 1, '2026-11-12 00:00:00', '2026-11-12 00:00:00', '11101', 101, 850.00, 0.00, 'MOVIMENTO 90010 - JOÃO FERREIRA - RECEBIMENTO'),
  (132, 1, 2026, 11, 3, 5, NULL, NULL, NULL, 90010, 2, '2026-11-12 00:00:00', '2026-11-12 00:00:00', '11201', 101, 0.00, 850.00, 'MOVIMENTO 90010 - JOÃO FERREIRA - RECEBIMENTO'),
  (133, 1, 2026, 11, 3, 3003, 1, 9050, 1, 90011, 1, '2026-11-25 00:00:00', '2026-11-25 00:00:00', '21101', 101, 24000.00, 0.00, 'MOVIMENTO 90011 - USIMINAS - PAGAMENTO NF 9050'),
  (134, 1, 2026, 11, 3, 3003, 1, 9050, 1, 90011, 2, '2026-11-25 00:00:00', '2026-11-25 00:00:00', '11102', 101, 0.00, 24000.00, 'MOVIMENTO 90011 - USIMINAS - PAGAMENTO NF 9050');
