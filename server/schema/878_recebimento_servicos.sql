-- Service lines of a goods receipt: the extras of a freight bill (E-352) beside its value.
ALTER TABLE CO_Recebimento_Item ADD COLUMNS (
  Extras_Conhecimento_Transporte NUMERIC(18,2)
);
