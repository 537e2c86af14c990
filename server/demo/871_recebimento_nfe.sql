-- Supplier NF-e data and receiving freight: Usiminas' (3003) NF-e of invoice 9101 (series 1,
-- issued 08/01/2024) to company 1 with its key and totals, a second invoice of Usiminas whose
-- items carry two CFOPs (a processing return billed with its services), and a carrier's
-- finalised CT-e of 500,00 paying receipt 9101 (295_cambio.sql). The Carreta HMG4521 of the
-- gate entry of invoice 9101 is Rápido Sul's (400_recebimento.sql), whose freight table prices
-- collecting at Usiminas (450_frete.sql: 160,00 per tonne, 2.000,00 for its 12,5 t).
INSERT INTO CO_Recebimento_NF_Eletronica (ID_Recebimento_NFe, emit_CNPJ, dest_CNPJ, ide_nNF, ide_dEmi, ide_tpNF, ide_serie, infProt_chNFe,
                                          total_vNF, total_vICMS, total_vIPI) VALUES
  (8701, '60894730000105', '12345678000195', '9101', '2024-01-08T10:00:00-03:00', '1', '1',
   '31240160894730000105550010000091011000091017', '64312.50', '7350.00', '3062.50'),
  (8702, '60894730000105', '12345678000195', '9150', '2024-02-14T09:30:00-03:00', '1', '1',
   '31240260894730000105550010000091501000091502', '18400.00', '0.00', '0.00');

INSERT INTO CO_Recebimento_NF_Eletronica_Item (ID_Recebimento_NFe, ID_Recebimento_NFe_Item, prod_CFOP) VALUES
  (8701, 1, '5101'), (8702, 1, '5902'), (8702, 2, '5124');

INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
                            Data_Emissao_NF_Receb, ID_Status_Recebimento, ID_Especie, CFOPS_NF_Receb, Valor_Total_NF_Receb,
                            ID_Responsavel_Frete) VALUES
  (8711, 1, 4, 4, '1', 77120, '2025-02-21 00:00:00', 2, 57, '1.352', 500.00, 2);

INSERT INTO CO_Recebimento_Vinculo_Frete (ID_Recebimento_Vinculo_Frete, ID_Recebimento, ID_NF_de_Recebimento) VALUES (8711, 8711, 9101);
