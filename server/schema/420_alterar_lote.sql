-- The lot change lists the stock locations of the current company.

ALTER TABLE CE_Localizacao ADD COLUMNS (
  ID_Empresa INTEGER
);
