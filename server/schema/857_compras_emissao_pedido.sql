-- The configurable texts of the purchase order's note: the supplier-portal clause printed for
-- goods orders, and per company group the mailbox that receives the suppliers' NF-e XML files.
ALTER TABLE CO_Parametro ADD COLUMNS (
  Nota_Portal_Fornecedor VARCHAR(500),
  Nota_Envio_XML_NFe_Grupo_1 VARCHAR(200),
  Nota_Envio_XML_NFe_Grupo_10 VARCHAR(200)
);
