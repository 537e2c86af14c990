-- The gatehouse's divergence query: when and by whom a divergence between the invoices and
-- the scale was cleared (the flag itself is Divergencia_Eliminada).
ALTER TABLE PT_Entrada_Saida ADD COLUMNS (
  Data_Eliminacao_Divergencia DATETIME,
  ID_Resp_Eliminacao_Divergencia INTEGER REFERENCES CA_Entidade
);
