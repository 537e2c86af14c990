-- Tax books: the merchandise book (one row per fiscal document, operation and ICMS rate of a
-- company's entries and exits) and its statuses, and the item columns of receipts and
-- invoices the book's PIS and COFINS amounts are summed from.

-- The statuses of a book row. Applied at every start: only the missing numbers are added.
CREATE TABLE IF NOT EXISTS LF_Status_Mercadoria (
  ID_Status_Mercadoria INTEGER PRIMARY KEY,
  Descr_Status_Mercadoria VARCHAR(50)
);

INSERT INTO LF_Status_Mercadoria (ID_Status_Mercadoria, Descr_Status_Mercadoria)
SELECT V.column1, V.column2
FROM (VALUES
  (1, 'Ativa'),
  (2, 'Inativa'),
  (3, 'Cancelada'),
  (4, 'Duplicada')
) V
WHERE NOT EXISTS (SELECT 1 FROM LF_Status_Mercadoria S WHERE S.ID_Status_Mercadoria = V.column1);

-- The book. Numero_Documento is the receipt (entries) or the invoice (exits, and the
-- company's own entry invoices, whose series key is then in Serie_Documento); the
-- integration run rebuilds a period's rows, and users correct them in the book window.
-- The alternative values and the duplicate number belong to the extended mode
-- (behaviour 100): only its holders read or write them.
CREATE TABLE IF NOT EXISTS LF_Mercadoria (
  ID_LF_Mercadoria SERIAL PRIMARY KEY,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Terceiro INTEGER REFERENCES PG_Terceiro,
  Serie_Documento VARCHAR(5),
  Numero_Documento INTEGER,
  Tipo_de_Documento CHAR(1) NOT NULL,
  NF_Serie VARCHAR(5),
  NF_Numero INTEGER NOT NULL,
  NF_Numero_Duplicacao INTEGER,
  ID_Especie INTEGER REFERENCES PG_Especie,
  Data_de_Emissao DATETIME,
  Data_de_Entrada_ou_Saida DATETIME NOT NULL,
  Data_Entrada_Saida_Original DATETIME,
  CFOP_NF VARCHAR(10) NOT NULL,
  ID_Entrada_Saida INTEGER,
  Aliquota_ICMS NUMERIC(6,2),
  ID_Pais_LF INTEGER REFERENCES PG_Pais,
  Codigo_Estado_LF INTEGER,
  Valor_Total_NF NUMERIC(18,2),
  ICMS_Base NUMERIC(18,2),
  ICMS_Valor NUMERIC(18,2),
  ICMS_Isento NUMERIC(18,2),
  ICMS_Outros NUMERIC(18,2),
  IPI_Base NUMERIC(18,2),
  IPI_Valor NUMERIC(18,2),
  IPI_Isento NUMERIC(18,2),
  IPI_Outros NUMERIC(18,2),
  PIS_Base NUMERIC(18,2),
  PIS_Valor NUMERIC(18,2),
  PIS_Isento NUMERIC(18,2),
  PIS_Outros NUMERIC(18,2),
  COFINS_Base NUMERIC(18,2),
  COFINS_Valor NUMERIC(18,2),
  COFINS_Isento NUMERIC(18,2),
  COFINS_Outros NUMERIC(18,2),
  Alternativo_ICMS_Base NUMERIC(18,2),
  Alternativo_ICMS_Valor NUMERIC(18,2),
  Alternativo_IPI_Base NUMERIC(18,2),
  Alternativo_IPI_Valor NUMERIC(18,2),
  Observacao VARCHAR(100),
  Observacao_Valor NUMERIC(18,2),
  ID_Status_Mercadoria INTEGER NOT NULL REFERENCES LF_Status_Mercadoria,
  FOREIGN KEY (ID_Empresa, ID_Entrada_Saida) REFERENCES PG_Entrada_Saida,
  FOREIGN KEY (ID_Pais_LF, Codigo_Estado_LF) REFERENCES PG_Estado
);
COMMENT ON TABLE LF_Mercadoria IS 'Livros Fiscais de Mercadorias';

CREATE INDEX IF NOT EXISTS IX_LF_Mercadoria_Periodo ON LF_Mercadoria (ID_Empresa, Tipo_de_Documento, Data_de_Entrada_ou_Saida);

-- PIS and COFINS of each receipt and invoice item, which the book sums per operation and rate.
ALTER TABLE CO_Recebimento_Item ADD COLUMNS (
  PIS_Base_Receb_Item NUMERIC(18,2),
  PIS_Valor_Receb_Item NUMERIC(18,2),
  COFINS_Base_Receb_Item NUMERIC(18,2),
  COFINS_Valor_Receb_Item NUMERIC(18,2)
);

ALTER TABLE FA_Nota_Fiscal_Item ADD COLUMNS (
  PIS_Base_Item_Fat NUMERIC(18,2),
  PIS_Valor_Item_Fat NUMERIC(18,2),
  COFINS_Base_Item_Fat NUMERIC(18,2),
  COFINS_Valor_Item_Fat NUMERIC(18,2)
);
