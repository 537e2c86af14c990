-- Stock movements behind the balances (of a product, a lot, a lot length), the balances'
-- values, and the lot snapshots the quality history reads.

-- A product kept without lots: its movements and its balance per warehouse and owner.
CREATE TABLE IF NOT EXISTS CE_Movimento_Produto (
  ID_Movimento_Produto SERIAL PRIMARY KEY,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Almoxarifado INTEGER NOT NULL REFERENCES PG_Almoxarifado,
  ID_Terceiro INTEGER NOT NULL REFERENCES PG_Terceiro,
  ID_Produto INTEGER NOT NULL REFERENCES CE_Produto,
  ID_Tipo_Movimento INTEGER REFERENCES CE_Tipo_Movimento,
  ID_Tipo_Documento INTEGER REFERENCES CE_Tipo_Documento,
  Serie_Doc_Movto_Produto VARCHAR(5),
  Numero_Doc_Movto_Produto INTEGER,
  Data_Movimento_Produto DATETIME,
  Qtde_Movimento_Produto NUMERIC(18,3),
  Valor_Movimento_Produto NUMERIC(18,2),
  Historico_Movto_Produto VARCHAR(200),
  ID_Resp_Req_Consumo INTEGER REFERENCES CA_Entidade
);
COMMENT ON TABLE CE_Movimento_Produto IS 'Movimentos de Produtos';
CREATE INDEX IF NOT EXISTS IX_CE_Movimento_Produto_Saldo ON CE_Movimento_Produto (ID_Empresa, ID_Almoxarifado, ID_Terceiro, ID_Produto);

CREATE TABLE IF NOT EXISTS CE_Produto_Saldo (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Almoxarifado INTEGER NOT NULL REFERENCES PG_Almoxarifado,
  ID_Terceiro INTEGER NOT NULL REFERENCES PG_Terceiro,
  ID_Produto INTEGER NOT NULL REFERENCES CE_Produto,
  ID_Localizacao INTEGER REFERENCES CE_Localizacao,
  Saldo_Atual_Produto NUMERIC(18,3),
  Valor_Atual_Produto NUMERIC(18,2),
  PRIMARY KEY (ID_Empresa, ID_Almoxarifado, ID_Terceiro, ID_Produto)
);
COMMENT ON TABLE CE_Produto_Saldo IS 'Saldos de Produtos';

-- A lot's movements: the movement type and the value moved.
ALTER TABLE CE_Movimento_Lote ADD COLUMNS (
  ID_Tipo_Movimento INTEGER REFERENCES CE_Tipo_Movimento,
  Valor_Movto_Lote NUMERIC(18,2)
);

-- The movements of one length of a lot (millimetres) in a warehouse and owner.
CREATE TABLE IF NOT EXISTS CE_Movimento_Lote_Compr (
  ID_Movimento_Lote_Compr SERIAL PRIMARY KEY,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Serie_Lote CHAR(1) NOT NULL,
  ID_Lote INTEGER NOT NULL,
  ID_Almoxarifado INTEGER NOT NULL REFERENCES PG_Almoxarifado,
  ID_Terceiro INTEGER NOT NULL REFERENCES PG_Terceiro,
  Lote_Comprimento NUMERIC(18,2) NOT NULL,
  ID_Tipo_Movimento INTEGER REFERENCES CE_Tipo_Movimento,
  ID_Tipo_Documento INTEGER REFERENCES CE_Tipo_Documento,
  Serie_Doc_Lote_Compr VARCHAR(5),
  Numero_Doc_Lote_Compr INTEGER,
  Data_Movimento_Lote_Compr DATETIME,
  Qtde_Movimento_Lote_Compr NUMERIC(18,3),
  Valor_Movimento_Lote_Compr NUMERIC(18,2)
);
COMMENT ON TABLE CE_Movimento_Lote_Compr IS 'Movimentos de Comprimentos de Lotes';
CREATE INDEX IF NOT EXISTS IX_CE_Movimento_Lote_Compr_Lote ON CE_Movimento_Lote_Compr (ID_Empresa, Serie_Lote, ID_Lote);

-- The value of a lot's balance in a warehouse and owner.
ALTER TABLE CE_Lote_Saldo ADD COLUMNS (
  Valor_Atual_Lote NUMERIC(18,2)
);

-- A copy of a lot's row each time the server records a change of it (the quality included).
CREATE TABLE IF NOT EXISTS SnapShot_CE_Lote (
  ID_SnapShot_CE_Lote SERIAL PRIMARY KEY,
  ID_Empresa INTEGER NOT NULL,
  Serie_Lote CHAR(1) NOT NULL,
  ID_Lote INTEGER NOT NULL,
  ID_Qualid_Material INTEGER,
  Incl_SS_CE_Lote DATETIME
);
CREATE INDEX IF NOT EXISTS IX_SnapShot_CE_Lote_Lote ON SnapShot_CE_Lote (ID_Empresa, Serie_Lote, ID_Lote);
