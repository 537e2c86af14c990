-- What the label service ("gerar_etiquetas") reads besides the columns already declared: the
-- lot's quantity and who entered it, and the address complement of a third party.
ALTER TABLE CE_Lote ADD COLUMNS (
  Quantidade_Lote NUMERIC(18,3),
  ID_Resp_Entrada_Lote INTEGER REFERENCES CA_Entidade
);

ALTER TABLE PG_Terceiro ADD COLUMNS (
  Complemento VARCHAR(60)
);

-- The customer's technical sheet: whether the supplier's lot number goes on its labels. The
-- sheet's register declares the rest of its columns.
CREATE TABLE IF NOT EXISTS VD_Ficha_Tecnica_Cliente (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Terceiro INTEGER NOT NULL REFERENCES PG_Terceiro,
  Numero_Lote_Fornecedor_EtiqFinal CHAR(1),
  PRIMARY KEY (ID_Empresa, ID_Terceiro)
);
COMMENT ON TABLE VD_Ficha_Tecnica_Cliente IS 'Fichas Técnicas dos Clientes';
