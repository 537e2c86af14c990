-- The links of a receipt line: the quantity and unit value of each symbolic invoice that
-- documents a line received on a customer's account (E-924).

ALTER TABLE CO_Recebimento_Item_NF_Simbolica ADD COLUMNS (
  Quantidade NUMERIC(18,3),
  Valor_Unitario NUMERIC(18,2)
);
