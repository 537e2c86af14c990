-- The PER/DCOMP file of the Sul branch (company 2), November 2026: an entry with IPI from a supplier
-- and one from an issuer registered with a CPF; the head office (company 1) is the declarant.
INSERT INTO LF_Mercadoria (ID_LF_Mercadoria, ID_Empresa, ID_Terceiro, Serie_Documento, Numero_Documento, Tipo_de_Documento, NF_Serie,
  NF_Numero, ID_Especie, Data_de_Emissao, Data_de_Entrada_ou_Saida, Data_Entrada_Saida_Original, CFOP_NF, ID_Entrada_Saida,
  Aliquota_ICMS, ID_Pais_LF, Codigo_Estado_LF, Valor_Total_NF, ICMS_Base, ICMS_Valor, ICMS_Isento, ICMS_Outros, IPI_Base, IPI_Valor,
  IPI_Isento, IPI_Outros, ID_Status_Mercadoria) VALUES
  (9531, 2, 3502, NULL, 9531, 'E', '1', 73120, 2, '2026-11-16 00:00:00', '2026-11-17 09:20:00', '2026-11-17 09:20:00', '1.101', NULL,
   12.00, 55, 35, 23650.00, 21500.00, 2580.00, 0, 0, 21500.00, 2150.00, 0, 0, 1),
  (9532, 2, 5, NULL, 9532, 'E', '', 318, 2, '2026-11-24 00:00:00', '2026-11-30 23:30:00', '2026-11-30 23:30:00', '1.101', NULL,
   18.00, 55, 35, 1155.00, 1100.00, 198.00, 0, 0, 1100.00, 55.00, 0, 0, 1);

-- The stock snapshot of 30/11/2026 of both companies of the group, as the inventory register sums
-- it: two coils of the head office in one line; the cutting disc without a fiscal classification;
-- scrap without a thickness beside scrap of thickness 0 (two lines); two sheets of the Sul branch.
INSERT INTO Vandrelux_DW.DW_Estoque (ID_Empresa, ID_Produto, Serie_Lote, ID_Lote, ID_Terceiro, Data_do_Estoque, Saldo_Atual_Lote,
  Valor_Atual_Lote, Valor_Atual_Lote_Mat_Terceiros, Valor_Atual_Lote_sem_PIS_COFINS, Nome_Fantasia_Empresa, Proprietario_do_Lote,
  Descricao_Tipo_Produto) VALUES
  (1, 4, 'A', 1001, 3001, '2026-11-30 00:00:00', 12.400, 54560.00, 0, 49513.20, 'Vandrelux Matriz', 'Vandrelux Aços Planos Ltda', 'BOBINA'),
  (1, 4, 'A', 1002, 3001, '2026-11-30 00:00:00', 10.850, 47740.00, 0, 43324.05, 'Vandrelux Matriz', 'Vandrelux Aços Planos Ltda', 'BOBINA'),
  (1, 9, 'I', 1, 3001, '2026-11-30 00:00:00', 0.035, 420.00, 0, 381.15, 'Vandrelux Matriz', 'Vandrelux Aços Planos Ltda', 'FERRAMENTA'),
  (1, 7, 'S', 1, 3001, '2026-11-30 00:00:00', 1.200, 1080.00, 0, 980.10, 'Vandrelux Matriz', 'Vandrelux Aços Planos Ltda', 'SUCATA'),
  (1, 13200, 'A', 13225, 3001, '2026-11-30 00:00:00', 0.640, 576.00, 0, 522.72, 'Vandrelux Matriz', 'Vandrelux Aços Planos Ltda', 'SUCATA'),
  (2, 11, 'B', 501, 3004, '2026-11-30 00:00:00', 3.000, 15600.00, 0, 14157.00, 'Vandrelux Filial Sul', 'Vandrelux Aços Planos Ltda - Filial Sul', 'CHAPA'),
  (2, 11, 'B', 11006, 3004, '2026-11-30 00:00:00', 2.500, 13000.00, 0, 11797.50, 'Vandrelux Filial Sul', 'Vandrelux Aços Planos Ltda - Filial Sul', 'CHAPA');
