-- The extract file of the material held for a customer: the sales order and pieces of each
-- invoice item, its company, and the customer's code of the part on the order item.
ALTER TABLE FA_Nota_Fiscal_Item ADD COLUMNS (
  ID_Empresa INTEGER,
  Qtde_Pecas_Item_Fat NUMERIC(15,3),
  ID_Pedido_Venda INTEGER,
  ID_Pedido_Venda_Item INTEGER
);

