-- The order portfolio and the report of active reservations of unfinished orders: the
-- delivery columns they read, and the earlier versions of the order items, whose earlier
-- unit prices the portfolio lists as price changes.

-- One row per earlier version of an order item, stamped when it was kept; the server writes
-- them, clients only read them.
CREATE TABLE IF NOT EXISTS SnapShot_VD_Pedido_Item (
  ID_SnapShot_VD_Pedido_Item SERIAL PRIMARY KEY,
  ID_Pedido_Venda INTEGER NOT NULL,
  ID_Pedido_Venda_Item INTEGER NOT NULL,
  ID_Empresa INTEGER,
  Descricao_Material_PV VARCHAR(80),
  ID_Status_Pedido_Item INTEGER,
  Qtde_Total_Pedida_Item_PV NUMERIC(18,3),
  Qtde_Total_Atendida_Item_PV NUMERIC(18,3),
  Valor_Unitario_Item_PV FLOAT,
  Valor_Total_PV NUMERIC(18,2),
  Incl_SS_VD_Pedido_Item DATETIME NOT NULL
);
CREATE INDEX IF NOT EXISTS IX_SnapShot_VD_Pedido_Item_Item ON SnapShot_VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item);
