-- Invoice request items: the company of a receipt line (a returned item links the line it
-- returns); the fixed assets an item may carry are the assets area's (990_ativo_fixo.sql).
ALTER TABLE CO_Recebimento_Item ADD COLUMNS (
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  FOREIGN KEY (ID_Empresa, ID_Entrada_Saida) REFERENCES PG_Entrada_Saida,
  FOREIGN KEY (ID_Empresa, Codigo_Unidade) REFERENCES PG_Unidade (ID_Empresa, Codigo_Unidade)
);

