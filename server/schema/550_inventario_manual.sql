-- Manual inventories: a stock count keyed by hand, lot by lot, into an inventory of a company
-- that is open while Data_Final is empty, and compared with the current stock by the server.
-- The counted lots are written only by the server's "inserir_ce_inventario_manual_item", one
-- row per inventory, company and lot.

CREATE TABLE IF NOT EXISTS CE_Inventario_Manual (
  ID_Inventario_Manual SERIAL PRIMARY KEY,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Descricao_do_Inventario VARCHAR(100),
  Data_Inicial DATETIME,
  Data_Final DATETIME
);
COMMENT ON TABLE CE_Inventario_Manual IS 'Inventários Manuais';

CREATE TABLE IF NOT EXISTS CE_Inventario_Manual_Item (
  ID_Inventario_Manual INTEGER NOT NULL,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Serie_Lote CHAR(1) NOT NULL,
  ID_Lote INTEGER NOT NULL,
  Quantidade_Inventariada NUMERIC(15,3) NOT NULL,
  Descricao_Localizacao VARCHAR(60),
  ID_Entidade INTEGER REFERENCES CA_Entidade,
  Data_Lancamento DATETIME NOT NULL,
  PRIMARY KEY (ID_Inventario_Manual, ID_Empresa, Serie_Lote, ID_Lote)
);
COMMENT ON TABLE CE_Inventario_Manual_Item IS 'Itens de Inventários Manuais';
