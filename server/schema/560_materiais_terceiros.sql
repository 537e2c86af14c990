-- Material held for third parties: what the inventory by base date reads besides the
-- receipts, invoices and lots the other areas declare.

-- The symbolic invoice's own number, kept beside the key column of the link.
ALTER TABLE CO_Recebimento_Item_NF_Simbolica ADD COLUMNS (
  Nota_Fiscal_Numero INTEGER
);

-- A stock movement request: the lot, the movement (36 adjustment in, 37 adjustment out),
-- its quantity and when it was approved.
ALTER TABLE CE_Solicitacao_Movto_Estoque ADD COLUMNS (
  Serie_Lote CHAR(1),
  ID_Lote INTEGER,
  ID_Tipo_Movimento INTEGER REFERENCES CE_Tipo_Movimento,
  Quantidade_do_Movimento NUMERIC(18,3),
  Data_Aprovacao DATETIME
);

-- Whether a movement type takes material in ("E") or out ("S").
ALTER TABLE CE_Tipo_Movimento ADD COLUMNS (
  Entrada_ou_Saida CHAR(1)
);
