-- The lengths of a separation item: per length (millimetres) of the delivery, the pieces the
-- planner asks for and the pieces the warehouse took, with the customer's material code.
-- Created by the server from the delivery's lengths when an item is saved the first time.

CREATE TABLE IF NOT EXISTS PR_Ordem_Separacao_Item_Compr (
  ID_Ordem_Separacao INTEGER NOT NULL,
  ID_Ordem_Separacao_Item INTEGER NOT NULL,
  ID_Ordem_Separacao_Item_Compr NUMERIC(18,2) NOT NULL,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  Qtde_Pecas_Solicitada INTEGER,
  Qtde_Pecas_Separada INTEGER,
  Codigo_Material_Cliente VARCHAR(30),
  Observacao_Separacao VARCHAR(100),
  PRIMARY KEY (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Ordem_Separacao_Item_Compr)
);
COMMENT ON TABLE PR_Ordem_Separacao_Item_Compr IS 'Comprimentos de Itens de Ordens de Separação';
