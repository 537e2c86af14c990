-- Who moved the date for delivery of a confirmed delivery date, and when (the earlier
-- versions keep the former ones in SnapShot_VD_Pedido_Item_Entrega).
ALTER TABLE VD_Pedido_Item_Entrega ADD COLUMNS (
  ID_Resp_Modif_Data_Para_Entrega INTEGER REFERENCES CA_Entidade,
  Data_Modif_Data_Para_Entrega DATETIME
);
