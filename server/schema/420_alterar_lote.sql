-- The lot change: when a lot was last corrected, and the company of each stock location
-- (the change lists the locations of the current company).

ALTER TABLE CE_Lote ADD COLUMNS (
  Data_Modif_Lote DATETIME
);

ALTER TABLE CE_Localizacao ADD COLUMNS (
  ID_Empresa INTEGER
);
