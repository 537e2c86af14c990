-- Invoice editing: the receipt values the returned-goods window shows (the receipt's CFOPs come
-- with the gate report, 762_portaria_controle.sql), and the symbolic invoice that accompanies a
-- receipt made on a customer's account.
ALTER TABLE CO_Recebimento_Item ADD COLUMNS (
  Valor_Mercadoria_Receb_Item NUMERIC(18,2),
  Descricao_Compl_Item VARCHAR(200)
);

ALTER TABLE CO_Recebimento_Item_NF_Simbolica ADD COLUMNS (
  ID_Terceiro INTEGER REFERENCES PG_Terceiro,
  Nota_Fiscal_Serie VARCHAR(5),
  Nota_Fiscal_Item INTEGER,
  Data_de_Emissao DATETIME,
  Valot_Total_NF_Item NUMERIC(18,2)
);

-- A freight bill's links (a receipt of a carrier's invoice) to the documents whose transport it
-- pays: one of the company's invoices or another goods receipt (the AR), with the country and
-- state where the transport of an imported receipt began.
CREATE TABLE IF NOT EXISTS CO_Recebimento_Vinculo_Frete (
  ID_Recebimento_Vinculo_Frete SERIAL PRIMARY KEY,
  ID_Recebimento INTEGER NOT NULL,
  ID_Serie INTEGER REFERENCES PG_Serie,
  ID_Nota_Fiscal INTEGER,
  ID_NF_de_Recebimento INTEGER,
  Importacao_ID_Pais INTEGER REFERENCES PG_Pais,
  Importacao_Codigo_Estado INTEGER,
  FOREIGN KEY (Importacao_ID_Pais, Importacao_Codigo_Estado) REFERENCES PG_Estado
);
COMMENT ON TABLE CO_Recebimento_Vinculo_Frete IS 'Vínculos de Frete de Recebimentos';
CREATE INDEX IF NOT EXISTS IX_CO_Recebimento_Vinculo_Frete_Recebimento ON CO_Recebimento_Vinculo_Frete (ID_Recebimento);
CREATE INDEX IF NOT EXISTS IX_CO_Recebimento_Vinculo_Frete_NF ON CO_Recebimento_Vinculo_Frete (ID_Serie, ID_Nota_Fiscal);
CREATE INDEX IF NOT EXISTS IX_CO_Recebimento_Vinculo_Frete_AR ON CO_Recebimento_Vinculo_Frete (ID_NF_de_Recebimento);
