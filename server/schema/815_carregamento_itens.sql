-- The lengths loaded per loading item: written by the server from the order item's pending
-- lengths (else the lot's) when the item is stored; the loading window changes only the
-- customer's material code and the quantity of each length.
CREATE TABLE IF NOT EXISTS FA_Carregamento_Item_Compr (
  ID_Carregamento INTEGER NOT NULL,
  ID_Carregamento_Item INTEGER NOT NULL,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Compr_Carregamento_Item NUMERIC(18,2) NOT NULL,
  Quantidade_Carregada NUMERIC(18,3) NOT NULL,
  Codigo_Unidade CHAR(3) NOT NULL,
  Codigo_Material_Cliente VARCHAR(30),
  PRIMARY KEY (ID_Carregamento, ID_Carregamento_Item, Compr_Carregamento_Item),
  FOREIGN KEY (ID_Empresa, Codigo_Unidade) REFERENCES PG_Unidade (ID_Empresa, Codigo_Unidade)
);
COMMENT ON TABLE FA_Carregamento_Item_Compr IS 'Comprimentos de Itens de Carregamentos';
