-- Stock balances: the lot texts the balance filter searches, and the balance of a lot per
-- piece length. The balance per warehouse and holder is CE_Lote_Saldo; reservations are
-- VD_Pedido_Item_Entrega_Reserva. Only the server posts balances.

ALTER TABLE CE_Lote ADD COLUMNS (
  Descr_Compl_Lote VARCHAR(50),
  Observacao_Lote VARCHAR(300),
  Data_Entrada_Lote DATETIME
);
-- The lot search by entry period.
CREATE INDEX IF NOT EXISTS IX_CE_Lote_Entrada ON CE_Lote (ID_Empresa, Data_Entrada_Lote);

-- Balance of one lot, warehouse and holder split by piece length (millimetres).
CREATE TABLE IF NOT EXISTS CE_Lote_Comprimento (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Serie_Lote CHAR(1) NOT NULL,
  ID_Lote INTEGER NOT NULL,
  ID_Almoxarifado INTEGER NOT NULL REFERENCES PG_Almoxarifado,
  ID_Terceiro INTEGER NOT NULL REFERENCES PG_Terceiro,
  Lote_Comprimento NUMERIC(18,2) NOT NULL,
  Saldo_Atual_Lote_Compr NUMERIC(18,3),
  Cod_Unid_Lote_Compr CHAR(3),
  Valor_Atual_Lote_Compr NUMERIC(18,2),
  Data_Entr_Lote_Compr DATETIME,
  Qtde_Tot_Entr_Lote_Compr NUMERIC(18,3),
  Vlr_Tot_Entr_Lote_Compr NUMERIC(18,2),
  Dt_Ult_Movto_Lote_Compr DATETIME,
  PRIMARY KEY (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Lote_Comprimento),
  FOREIGN KEY (ID_Empresa, Cod_Unid_Lote_Compr) REFERENCES PG_Unidade (ID_Empresa, Codigo_Unidade)
);
COMMENT ON TABLE CE_Lote_Comprimento IS 'Comprimentos de Lotes';

