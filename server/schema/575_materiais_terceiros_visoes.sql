-- The detailed and raw-material views of the material held for a third party: the status of a
-- sales-order item, the arrival date of a receipt's invoice and the customer's raw-material
-- product of a technical sheet.
ALTER TABLE CO_Recebimento ADD COLUMNS (
  Data_Chegada_NF_Receb DATETIME
);

ALTER TABLE VD_Ficha_Tec_Cliente_Produto ADD COLUMNS (
  ID_Materia_Prima_Cliente INTEGER
);
