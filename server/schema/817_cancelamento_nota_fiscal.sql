-- Invoice cancellation: how many hours after its authorisation the stand-in tax authority
-- still accepts an NF-e's cancellation (empty: 24), and the status an NF-e had before its
-- cancellation request (10), to which a refused request returns it.
ALTER TABLE FA_Parametro ADD COLUMNS (
  NFE_Horas_Prazo_Cancelamento INTEGER
);

ALTER TABLE FA_Nota_Fiscal ADD COLUMNS (
  ID_Status_Antes_Cancelamento INTEGER REFERENCES FA_Status_Faturamento
);
