-- The simplified e-CredAc: the legal basis of the credit of the exports (RICMS/SP, annex I,
-- article 7, item V) and company 1's parameters of November 2026 with the items of three of
-- the month's exits (930_livros_fiscais.sql): the export to Aceros del Plata with its basis and
-- credit, the sale 1/4952 that receipt 8772 returns whole, and a sale to a consumer without basis.
-- "&Processar" builds the items of every exit of the month again.
INSERT INTO LF_eCredAC_Enquadramento_CFOP (CFOP, ICMS_Codigo_Enquadramento, ICMS_Anexo, ICMS_Artigo, ICMS_Inciso, ICMS_Alinea,
  ICMS_Paragrafo, ICMS_Item, ICMS_Letra) VALUES
  ('7.101', 1, 'I', '7', 'V', NULL, NULL, NULL, NULL),
  ('7.102', 1, 'I', '7', 'V', NULL, NULL, NULL, NULL);

INSERT INTO LF_eCredAC_Simplificado (ID_Empresa, Ano, Mes, CNAE, Finalidade_Arquivo, IVA, Perc_Medio_Credito_Imposto, Aliquota_Media_Entradas)
VALUES (1, 2026, 11, '2451200', 1, 12.5, 7.5, 18);

INSERT INTO VW_LF_eCredAC_Simplificado_Item (ID_Empresa, Ano, Mes, ID_Terceiro, Serie_Documento, Numero_Documento, Data_de_Emissao,
  ID_Entrada_Saida, Aliquota_ICMS, ICMS_Codigo_Enquadramento, ICMS_Anexo, ICMS_Artigo, ICMS_Inciso, Credito_Estimado_ICMS,
  Credito_Acumulado_Gerado_ICMS, ICMS_Base, ICMS_Valor, ICMS_Isento, ICMS_Outros, Valor_Total_NF, Cancelamento_Integral_no_Periodo,
  Nome_Fantasia, CFOP_NF, NF_Numero) VALUES
  (1, 2026, 11, 16400, '1', 16940, '2026-11-26 09:00:00', 1, 0, 1, 'I', '7', 'V', 1845.00, 1845.00, 0, 0, 24600.00, 0, 24600.00, 'N',
   'Aceros del Plata', '7.101', 16940),
  (1, 2026, 11, 3403, '1', 4952, '2026-11-18 09:30:00', 1, 18.00, 0, NULL, NULL, NULL, 472.50, 0, 6000.00, 1080.00, 0, 0, 6300.00, 'S',
   'Metalúrgica Paulista', '5.101', 4952),
  (1, 2026, 11, 5, '1', 16930, '2026-11-23 16:00:00', 1, 18.00, 0, NULL, NULL, NULL, 94.50, 0, 1260.00, 226.80, 0, 0, 1260.00, 'N',
   'João Ferreira', '5.101', 16930);
