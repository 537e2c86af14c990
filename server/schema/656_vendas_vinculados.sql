-- Linked sales orders: the approved orders of the same customer an order is linked to,
-- written only by the sales module's link commands.
CREATE TABLE IF NOT EXISTS VD_Pedido_Vinculado (
  ID_Pedido_Venda INTEGER NOT NULL,
  ID_Pedido_Venda_Vinculo INTEGER NOT NULL,
  PRIMARY KEY (ID_Pedido_Venda, ID_Pedido_Venda_Vinculo)
);

