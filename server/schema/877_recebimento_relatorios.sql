-- Receiving reports: the data-warehouse billing rows the raw-material consumption report reads
-- (filled outside the client; here by the demo rows), one per invoice line.
CREATE TABLE IF NOT EXISTS Vandrelux_DW.dbo.DW_Faturamento (
  ID_Serie INTEGER,
  ID_Nota_Fiscal INTEGER,
  ID_Nota_Fiscal_Item INTEGER,
  Data_Emissao_NF_Fat DATETIME,
  Nome_Fantasia_Empresa VARCHAR(60),
  Quantidade_Item_Fat FLOAT,
  Descr_Status_Faturamento VARCHAR(40),
  Tipo_de_Operacao VARCHAR(60),
  Nota_Fiscal_de_Entrada VARCHAR(3)
);
