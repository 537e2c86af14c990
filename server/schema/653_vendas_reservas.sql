-- Lots reserved for a delivery of a sales order item. A reservation is one lot position
-- (series, lot, warehouse, holder) on one delivery (order, item, delivery date) of a company;
-- it is deactivated rather than deleted, keeping who did it and when. Active and confirmed
-- reservations are the delivery's ready material.
CREATE TABLE IF NOT EXISTS VD_Pedido_Item_Entrega_Reserva (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Pedido_Venda INTEGER NOT NULL,
  ID_Pedido_Venda_Item INTEGER NOT NULL,
  Data_Entrega_Item_PV DATE NOT NULL,
  Serie_Lote CHAR(1) NOT NULL,
  ID_Lote INTEGER NOT NULL,
  ID_Almoxarifado INTEGER NOT NULL REFERENCES PG_Almoxarifado,
  ID_Terceiro INTEGER NOT NULL REFERENCES PG_Terceiro,
  Quantidade_Reservada_PV NUMERIC(18,3),
  Reserva_Ativa CHAR(1),
  Reserva_Confirm CHAR(1),
  Data_Conf_Reserva DATETIME,
  ID_Resp_Conf_Reserva INTEGER REFERENCES CA_Entidade,
  Data_Desativacao_Reserva DATETIME,
  ID_Resp_Desativacao_Reserva INTEGER REFERENCES CA_Entidade,
  PRIMARY KEY (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro)
);
COMMENT ON TABLE VD_Pedido_Item_Entrega_Reserva IS 'Reservas de Entregas de Pedidos de Venda';
-- What a delivery (order, item, date) has under way here: the delivery position sums it per delivery.
CREATE INDEX IF NOT EXISTS IX_VD_Reserva_Entrega ON VD_Pedido_Item_Entrega_Reserva (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV);
CREATE INDEX IF NOT EXISTS IX_VD_Reserva_Lote ON VD_Pedido_Item_Entrega_Reserva (ID_Empresa, Serie_Lote, ID_Lote);
