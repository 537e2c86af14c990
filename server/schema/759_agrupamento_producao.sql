-- The production grouping: the quantity of a delivery written off the programme
-- ("eliminar_saldo_da_programacao"), which the programme balance subtracts.
ALTER TABLE VD_Pedido_Item_Entrega ADD COLUMNS (
  Qtde_Eliminada_da_Programacao NUMERIC(18,3)
);
