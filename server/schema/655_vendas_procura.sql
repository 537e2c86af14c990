-- The dimensional tolerances of an order item, printed in the order confirmation sent to the
-- customer (a bound of 0 or none sets no tolerance).
ALTER TABLE VD_Pedido_Item ADD COLUMNS (
  Espessura_Maximo_PV NUMERIC(10,2),
  Espessura_Minimo_PV NUMERIC(10,2),
  Largura_Maximo_PV NUMERIC(10,2),
  Largura_Minimo_PV NUMERIC(10,2),
  Comprimento_Maximo_PV NUMERIC(10,2),
  Comprimento_Minimo_PV NUMERIC(10,2),
  Base_Maximo_PV NUMERIC(10,2),
  Base_Minimo_PV NUMERIC(10,2),
  Aba_Maximo_PV NUMERIC(10,2),
  Aba_Minimo_PV NUMERIC(10,2),
  Abinha_Maximo_PV NUMERIC(10,2),
  Abinha_Minimo_PV NUMERIC(10,2),
  Diametro_Maximo_PV NUMERIC(10,2),
  Diametro_Minimo_PV NUMERIC(10,2)
);
