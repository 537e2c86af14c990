-- Invoice items: the lengths of an item (written by the invoice generation from the loaded
-- lengths, only listed and deleted by the client) and the import declaration data of an item
-- of an incoming import invoice, as the NF-e needs them.

CREATE TABLE IF NOT EXISTS FA_Nota_Fiscal_Item_Comprimento (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Serie INTEGER NOT NULL REFERENCES PG_Serie,
  ID_Nota_Fiscal INTEGER NOT NULL,
  ID_Nota_Fiscal_Item INTEGER NOT NULL,
  Comprimento_Nota_Fiscal_Item NUMERIC(18,2) NOT NULL,
  Qtde_Compr_Nota_Fiscal_Item NUMERIC(18,3),
  Codigo_Unidade VARCHAR(3),
  Cod_Mat_Cliente_Compr_NF_Item VARCHAR(50),
  ID_Carregamento INTEGER,
  ID_Carregamento_Item INTEGER,
  Compr_Carregamento_Item NUMERIC(18,2),
  PRIMARY KEY (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, Comprimento_Nota_Fiscal_Item),
  FOREIGN KEY (ID_Empresa, Codigo_Unidade) REFERENCES PG_Unidade (ID_Empresa, Codigo_Unidade)
);
COMMENT ON TABLE FA_Nota_Fiscal_Item_Comprimento IS 'Comprimentos de Itens de Notas Fiscais';

-- One row per import declaration (DI) of an item.
CREATE TABLE IF NOT EXISTS FA_Nota_Fiscal_Dados_Importacao (
  ID_Serie INTEGER NOT NULL REFERENCES PG_Serie,
  ID_Nota_Fiscal INTEGER NOT NULL,
  ID_Nota_Fiscal_Item INTEGER NOT NULL,
  DI_Numero VARCHAR(20) NOT NULL,
  DI_Data_de_Registro DATETIME NOT NULL,
  Desembaraco_Local VARCHAR(50),
  Desembaraco_ID_Pais INTEGER,
  Desembaraco_Codigo_Estado INTEGER,
  Desembaraco_Data DATETIME,
  Codigo_do_Exportador VARCHAR(50),
  II_Base_Calculo NUMERIC(18,2),
  II_Despesas_Aduaneiras NUMERIC(18,2),
  II_Valor NUMERIC(18,2),
  II_IOF NUMERIC(18,2),
  DI_Via_Transporte_Internacional INTEGER,
  DI_Valor_da_AFRMM NUMERIC(18,2),
  DI_Forma_de_Importacao CHAR(1),
  DI_CNPJ_Adquirente VARCHAR(14),
  DI_ID_Pais_Adquirente INTEGER,
  DI_Codigo_Estado_Adquirente INTEGER,
  DI_Valor_do_Desconto_do_Item NUMERIC(18,2),
  Numero_de_Drawback VARCHAR(11),
  PRIMARY KEY (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, DI_Numero),
  FOREIGN KEY (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item) REFERENCES FA_Nota_Fiscal_Item ON DELETE CASCADE
);
COMMENT ON TABLE FA_Nota_Fiscal_Dados_Importacao IS 'Dados de Importação de Notas Fiscais';
