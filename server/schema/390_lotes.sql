-- The lot register: the lot's receipt, quality, change stamps and material of third parties
-- not declared before, the truck's gate entry and exit, and the pending quality inspection's type.

ALTER TABLE CE_Lote ADD COLUMNS (
  ID_Tipo_Lote INTEGER REFERENCES CE_Tipo_Lote,
  ID_Produto_Inicial INTEGER REFERENCES CE_Produto,
  ID_Qualid_Mat_Inicial INTEGER REFERENCES CQ_Qualidade_Material,
  Certif_Qualid_Acompanha CHAR(1),
  Data_Modif_Lote DATETIME,
  ID_Resp_Modif_Lote INTEGER REFERENCES CA_Entidade,
  Data_Modif_Qualid_Mat DATETIME,
  ID_Resp_Modif_Qualid_Mat INTEGER REFERENCES CA_Entidade,
  ID_Pedido_Compra INTEGER,
  ID_Pedido_Compra_Item INTEGER,
  ID_PT_Entrada_Saida INTEGER,
  Valor_Unit_Entrada_Mat_Terceiros NUMERIC(18,2),
  Ordem_de_Corte_Mat_Terceiros VARCHAR(20)
);
-- The lots received for a purchase order item (the purchase order tree sums them).
CREATE INDEX IF NOT EXISTS IX_CE_Lote_Pedido_Compra ON CE_Lote (ID_Pedido_Compra, ID_Pedido_Compra_Item);

-- When the truck passed the gate.
ALTER TABLE PT_Entrada_Saida ADD COLUMNS (
  Data_Entrada DATETIME,
  Data_Saida DATETIME
);
