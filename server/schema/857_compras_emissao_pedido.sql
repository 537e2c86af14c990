-- The configurable texts of the purchase order's note: per company group the mailbox that
-- receives the suppliers' NF-e XML files (the supplier-portal clause printed for goods orders,
-- Nota_Portal_Fornecedor, comes with the steel mill's spreadsheet, 855_compras_planilha_usina.sql).
ALTER TABLE CO_Parametro ADD COLUMNS (
  Nota_Envio_XML_NFe_Grupo_1 VARCHAR(200),
  Nota_Envio_XML_NFe_Grupo_10 VARCHAR(200)
);
