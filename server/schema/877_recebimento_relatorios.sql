-- Receiving reports: the data-warehouse billing rows the raw-material consumption report (and the
-- management menu's billing pivot) reads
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
  Nota_Fiscal_de_Entrada VARCHAR(3),
  -- the dimensions and measures of the management menu's billing pivot
  Cliente_de_Programacao VARCHAR(3),
  Descricao_Tipo_Produto VARCHAR(60),
  Descricao_Representante_Grupo VARCHAR(60),
  Prazo_Medio_para_Pagto INTEGER,
  Segmento_de_Mercado VARCHAR(60),
  Descricao_SubGrupo_Produto VARCHAR(60),
  CFOPS_NF_Fat VARCHAR(20),
  Descricao_Grupo_Produto VARCHAR(60),
  Nome_Fantasia_Terceiro VARCHAR(60),
  Estado_Municipio VARCHAR(80),
  Valor_Item_Fat NUMERIC(18,2),
  ICMS_Valor_Item_Fat NUMERIC(18,2),
  IPI_Valor_Item_Fat NUMERIC(18,2),
  Custo_Item_Fat NUMERIC(18,2),
  Margem_Obtida NUMERIC(18,2)
);
