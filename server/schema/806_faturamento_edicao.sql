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

-- The invoices whose freight a freight receipt (a carrier's invoice) pays.
CREATE TABLE IF NOT EXISTS CO_Recebimento_Vinculo_Frete (
  ID_Recebimento INTEGER NOT NULL,
  ID_Serie INTEGER NOT NULL REFERENCES PG_Serie,
  ID_Nota_Fiscal INTEGER NOT NULL,
  PRIMARY KEY (ID_Recebimento, ID_Serie, ID_Nota_Fiscal)
);
COMMENT ON TABLE CO_Recebimento_Vinculo_Frete IS 'Vínculos de Frete de Recebimentos';
