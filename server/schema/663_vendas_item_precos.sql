-- The earlier versions of the delivery dates of order items (the item's delivery history),
-- and the statuses of a delivery date. The server copies a delivery row here before each
-- change of it (server/core/RowHistory.cpp); clients only read the copies.

CREATE TABLE IF NOT EXISTS SnapShot_VD_Pedido_Item_Entrega (
  ID_SnapShot_VD_Pedido_Item_Entrega SERIAL PRIMARY KEY,
  Qtde_Eliminada_da_Programacao NUMERIC(18,3),
  ID_Resp_Modif_Data_Para_Entrega INTEGER,
  Data_Modif_Data_Para_Entrega DATETIME,
  Incl_SS_VD_Ped_Item_Entrega DATETIME NOT NULL
);

-- 1 active, 2 liquidated, 3 cancelled.
CREATE TABLE IF NOT EXISTS VD_Status_Pedido_Item_Entrega (
  ID_Status_PV_Item_Entrega INTEGER PRIMARY KEY,
  Descr_Status_PV_Item_Entrega VARCHAR(30)
);
