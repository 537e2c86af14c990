-- Nota_Portal_Fornecedor: the note on the supplier portal that closes the notes of orders of
-- material (types 1 to 4, 7, 8 and 11), in the order spreadsheet of the steel mill.
ALTER TABLE CO_Parametro ADD COLUMNS (
  Nota_Portal_Fornecedor VARCHAR(500)
);
