-- Invoice request items: the company of a receipt line (a returned item links the line it
-- returns), and the fixed assets an item may carry (their identifier, and the write-off date).
ALTER TABLE CO_Recebimento_Item ADD COLUMNS (
  ID_Empresa INTEGER
);

CREATE TABLE IF NOT EXISTS AF_Ativo_Fixo (
  ID_Ativo_Fixo INTEGER NOT NULL PRIMARY KEY,
  ID_Empresa INTEGER,
  ID_Produto INTEGER,
  Identificador VARCHAR(20),
  Data_da_Baixa DATETIME
);
