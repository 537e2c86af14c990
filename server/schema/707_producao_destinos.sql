-- Destinations of a cutting plan: the child lot's dimensions, its packaging and the bales or
-- pallets it fills.
ALTER TABLE PR_Ordem_Producao_Proc_Item_Destino ADD COLUMNS (
  ID_Embalagem INTEGER REFERENCES PG_Embalagem,
  Peso_Max_OP_Proc_Item_Destino NUMERIC(18,3),
  Qtde_Estrados_Necessarios INTEGER,
  Espessura_Lote_Filho NUMERIC(18,2),
  Largura_Lote_Filho NUMERIC(18,2),
  Compr_Lote_Filho NUMERIC(18,2),
  Base_Lote_Filho NUMERIC(18,2),
  Aba_Lote_Filho NUMERIC(18,2),
  Abinha_Lote_Filho NUMERIC(18,2),
  Diametro_Lote_Filho NUMERIC(18,2)
);

-- The destination a production receipt item takes its lots from is a receipt item column
-- (708_producao_recebimento.sql).
