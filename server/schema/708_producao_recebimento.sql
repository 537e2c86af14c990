-- The receipt of a production order's process: the header's parent lot and weights, the items
-- (one child lot each, with the weights received), the receipt statuses and the pieces of each
-- length an item holds.

ALTER TABLE PR_Ordem_Producao_Receb ADD COLUMNS (
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  Serie_Lote_Pai CHAR(1),
  ID_Lote_Pai INTEGER,
  ID_Almoxarifado_Pai INTEGER REFERENCES PG_Almoxarifado,
  ID_Terceiro_Pai INTEGER REFERENCES PG_Terceiro,
  Qtde_Atual_Prod_Lote_Pai NUMERIC(18,3),
  Qtde_Real_Prod_Lote_Pai NUMERIC(18,3),
  Data_Producao_Receb DATETIME,
  ID_Resp_Producao_Receb INTEGER REFERENCES CA_Entidade
);

ALTER TABLE PR_Ordem_Producao_Receb_Item ADD COLUMNS (
  Serie_Lote_Filho CHAR(1),
  ID_Lote_Filho INTEGER,
  Qtde_Receb_OP_RecItem NUMERIC(18,3),
  Qtde_Bruta_Receb_OP_RecItem NUMERIC(18,3),
  Qtde_Pecas_Receb_OP_RecItem INTEGER,
  Qtde_Fardos_OP_RecItem INTEGER,
  ID_OP_Proc_Item_Destino INTEGER,
  Aguardar_Inspecao_Fornecedor CHAR(1)
);

CREATE TABLE IF NOT EXISTS PR_Status_Ordem_Producao_Receb (
  ID_Status_OP_Receb INTEGER NOT NULL PRIMARY KEY,
  Descr_Status_OP_Receb VARCHAR(40)
);

CREATE TABLE IF NOT EXISTS PR_Ordem_Producao_RecItem_Compr (
  ID_Ordem_Producao_Receb INTEGER NOT NULL,
  ID_Ordem_Producao_Receb_Item INTEGER NOT NULL,
  Ordem_Producao_RecItem_Compr NUMERIC(18,2) NOT NULL,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  Qtde_Receb_OP_RecItem_Compr NUMERIC(18,3),
  Codigo_Unidade CHAR(3),
  PRIMARY KEY (ID_Ordem_Producao_Receb, ID_Ordem_Producao_Receb_Item, Ordem_Producao_RecItem_Compr),
  FOREIGN KEY (ID_Empresa, Codigo_Unidade) REFERENCES PG_Unidade (ID_Empresa, Codigo_Unidade)
);
COMMENT ON TABLE PR_Ordem_Producao_RecItem_Compr IS 'Comprimentos de Recebimentos da Produção';

-- What the shop floor weighed and counted for a destination, which the receipt items start
-- from, is the destination's Producao_* columns (711_producao_chao_fabrica.sql).
