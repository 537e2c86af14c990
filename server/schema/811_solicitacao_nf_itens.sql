-- Invoice request items: the company of a receipt line (a returned item links the line it
-- returns), and the fixed assets an item may carry (their identifier, and the write-off date).
ALTER TABLE CO_Recebimento_Item ADD COLUMNS (
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  FOREIGN KEY (ID_Empresa, ID_Entrada_Saida) REFERENCES PG_Entrada_Saida,
  FOREIGN KEY (ID_Empresa, Codigo_Unidade) REFERENCES PG_Unidade (ID_Empresa, Codigo_Unidade)
);

CREATE TABLE IF NOT EXISTS AF_Ativo_Fixo (
  ID_Ativo_Fixo INTEGER NOT NULL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  ID_Produto INTEGER REFERENCES CE_Produto,
  Identificador VARCHAR(20),
  Data_da_Baixa DATETIME
);
COMMENT ON TABLE AF_Ativo_Fixo IS 'Ativos Fixos';
