-- Separation orders: the lots the warehouse takes out for the deliveries of one sales order,
-- their items (parent lot balance and the generated lot in the ready-material warehouse) and
-- the two status registers. Order statuses: 1 open, 2 finalised (handed to the warehouse),
-- 3 concluded, 4 reversed; item statuses: 1 active, 2 cancelled.

CREATE TABLE IF NOT EXISTS PR_Status_Ordem_Separacao (
  ID_Status_Ordem_Separacao SERIAL PRIMARY KEY,
  Descr_Status_Ordem_Separacao VARCHAR(50)
);

CREATE TABLE IF NOT EXISTS PR_Status_Ordem_Separacao_Item (
  ID_Status_OS_Item INTEGER PRIMARY KEY,
  Descr_Status_OS_Item VARCHAR(50)
);

CREATE TABLE IF NOT EXISTS PR_Ordem_Separacao (
  ID_Ordem_Separacao SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  ID_Pedido_Venda INTEGER,
  ID_Status_Ordem_Separacao INTEGER REFERENCES PR_Status_Ordem_Separacao,
  Data_Inclusao_OS DATETIME,
  ID_Resp_Inclusao INTEGER REFERENCES CA_Entidade,
  Data_Conclusao_OS DATETIME,
  ID_Resp_Conclusao INTEGER REFERENCES CA_Entidade,
  Motivo_Cancelamento VARCHAR(100),
  ID_Resp_Cancelamento INTEGER REFERENCES CA_Entidade,
  Data_Cancelamento DATETIME
);
COMMENT ON TABLE PR_Ordem_Separacao IS 'Ordens de Separação';
CREATE INDEX IF NOT EXISTS IX_PR_Ordem_Separacao_Pedido ON PR_Ordem_Separacao (ID_Empresa, ID_Pedido_Venda);

CREATE TABLE IF NOT EXISTS PR_Ordem_Separacao_Item (
  ID_Ordem_Separacao INTEGER NOT NULL,
  ID_Ordem_Separacao_Item INTEGER NOT NULL,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  ID_Pedido_Venda INTEGER,
  ID_Pedido_Venda_Item INTEGER,
  Data_Entrega_Item_PV DATE,
  Serie_Lote CHAR(1),
  ID_Lote INTEGER,
  ID_Almoxarifado INTEGER REFERENCES PG_Almoxarifado,
  ID_Terceiro INTEGER REFERENCES PG_Terceiro,
  Quantidade_Solicitada NUMERIC(18,3),
  Qtde_Pecas_Solicitada INTEGER,
  Quantidade_Separada NUMERIC(18,3),
  Qtde_Pecas_Separada INTEGER,
  Quantidade_Bruta_Separada NUMERIC(18,3),
  Qtde_Fardos_Separada INTEGER,
  Observacao_Separacao VARCHAR(100),
  Serie_Lote_Filho CHAR(1),
  ID_Lote_Filho INTEGER,
  ID_Almoxarifado_Filho INTEGER REFERENCES PG_Almoxarifado,
  ID_Terceiro_Filho INTEGER REFERENCES PG_Terceiro,
  ID_Status_OS_Item INTEGER REFERENCES PR_Status_Ordem_Separacao_Item,
  Motivo_Cancelamento VARCHAR(100),
  ID_Resp_Cancelamento INTEGER REFERENCES CA_Entidade,
  Data_Cancelamento DATETIME,
  PRIMARY KEY (ID_Ordem_Separacao, ID_Ordem_Separacao_Item)
);
COMMENT ON TABLE PR_Ordem_Separacao_Item IS 'Itens de Ordens de Separação';
-- What a delivery (order, item, date) has under way here: the delivery position sums it per delivery.
CREATE INDEX IF NOT EXISTS IX_PR_Ordem_Separacao_Item_Entrega ON PR_Ordem_Separacao_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV);
CREATE INDEX IF NOT EXISTS IX_PR_Ordem_Separacao_Item_Lote ON PR_Ordem_Separacao_Item (ID_Empresa, Serie_Lote, ID_Lote);

-- The expedition orders a conclusion creates: what was separated, for which delivery, with
-- the exit operation, and the separation item it came from (a reversal cancels them).
ALTER TABLE PR_Expedicao ADD COLUMNS (
  ID_Resp_Inclusao INTEGER REFERENCES CA_Entidade,
  Quantidade_Bruta_Liberada NUMERIC(18,3),
  Qtde_Fardos_Liberada INTEGER,
  ID_Entrada_Saida INTEGER,
  Data_Cancelamento DATETIME,
  ID_Resp_Cancelamento INTEGER REFERENCES CA_Entidade,
  Motivo_Cancelamento VARCHAR(100),
  ID_Ordem_Separacao INTEGER,
  ID_Ordem_Separacao_Item INTEGER,
  FOREIGN KEY (ID_Empresa, ID_Entrada_Saida) REFERENCES PG_Entrada_Saida
);
