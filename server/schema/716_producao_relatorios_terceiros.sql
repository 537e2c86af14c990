-- The positions of material with third parties: goods received without lot under a
-- return-expected operation stay pending until their returns add up, unless marked to be
-- ignored; a return receipt names the outgoing invoice item it brings back (the outgoing
-- item's own mark is declared with the invoice items, in 800_faturamento.sql).
ALTER TABLE CO_Recebimento ADD COLUMNS (
  ID_Especie INTEGER REFERENCES PG_Especie
);

ALTER TABLE CO_Recebimento_Item ADD COLUMNS (
  ID_Serie_NF_Saida INTEGER,
  ID_Nota_Fiscal_Saida INTEGER,
  ID_Nota_Fiscal_Item_Saida INTEGER,
  Ignorar_Pendencia_Ret_Mercadoria CHAR(1)
);
