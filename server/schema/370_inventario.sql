-- Electronic inventories: the inventory record (its state follows from its two dates), the
-- snapshot of the lot balances taken when its initial list is processed, the collectors'
-- readings, the lots confirmed missing and the surplus material found with hand-written labels.

CREATE TABLE IF NOT EXISTS CE_Inventario (
  ID_Inventario SERIAL PRIMARY KEY,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Descricao_do_Inventario VARCHAR(50),
  Data_Inicial DATETIME,
  Data_Final DATETIME,
  ID_Proprietario_Lote INTEGER REFERENCES PG_Terceiro,
  ID_Grupo_Produto INTEGER REFERENCES CE_Grupo_Produto,
  ID_SubGrupo_Produto INTEGER REFERENCES CE_SubGrupo_Produto
);
COMMENT ON TABLE CE_Inventario IS 'Inventários';
CREATE INDEX IF NOT EXISTS IX_CE_Inventario_Empresa ON CE_Inventario (ID_Empresa, Data_Final);

-- One row per lot balance in the inventory's scope when it started.
CREATE TABLE IF NOT EXISTS CE_Inventario_Saldo (
  ID_Inventario INTEGER NOT NULL,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Serie_Lote CHAR(1) NOT NULL,
  ID_Lote INTEGER NOT NULL,
  ID_Almoxarifado INTEGER NOT NULL REFERENCES PG_Almoxarifado,
  ID_Terceiro INTEGER NOT NULL REFERENCES PG_Terceiro,
  Saldo_Inventario NUMERIC(15,3),
  PRIMARY KEY (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro)
);
COMMENT ON TABLE CE_Inventario_Saldo IS 'Saldos de Inventário';

-- The readings: from the collectors, or entered by hand ("Inclusão Manual - " and the reason).
CREATE TABLE IF NOT EXISTS CE_Inventario_Item (
  ID_Inventario_Item SERIAL PRIMARY KEY,
  ID_Inventario INTEGER NOT NULL,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Serie_Lote CHAR(1),
  ID_Lote INTEGER,
  Quantidade NUMERIC(15,3),
  Codigo_de_Barras VARCHAR(150),
  ID_Entidade INTEGER REFERENCES CA_Entidade
);
COMMENT ON TABLE CE_Inventario_Item IS 'Itens de Inventário';
CREATE INDEX IF NOT EXISTS IX_CE_Inventario_Item_Lote ON CE_Inventario_Item (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote);

CREATE TABLE IF NOT EXISTS CE_Inventario_Item_Nao_Encontrado (
  ID_Inventario INTEGER NOT NULL,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Serie_Lote CHAR(1) NOT NULL,
  ID_Lote INTEGER NOT NULL,
  Justificativa VARCHAR(100),
  PRIMARY KEY (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote)
);
COMMENT ON TABLE CE_Inventario_Item_Nao_Encontrado IS 'Lotes não Encontrados no Inventário';

CREATE TABLE IF NOT EXISTS CE_Inventario_Sobras_Manuais (
  ID_Inventario INTEGER NOT NULL,
  Numero_Etiqueta_Manual INTEGER NOT NULL,
  Numero_do_Lote VARCHAR(7),
  Descricao_do_Lote VARCHAR(50),
  Quantidade_Encontrada NUMERIC(15,3),
  Localizacao_Atual VARCHAR(10),
  Observacao VARCHAR(50),
  ID_Resp_Lancamento INTEGER REFERENCES CA_Entidade,
  PRIMARY KEY (ID_Inventario, Numero_Etiqueta_Manual)
);
COMMENT ON TABLE CE_Inventario_Sobras_Manuais IS 'Sobras Manuais de Inventário';

-- The acquisition cost the inventory lists value the lots with.
ALTER TABLE CE_Lote ADD COLUMNS (
  Custo_Unitario_Aquisicao NUMERIC(15,4)
);
