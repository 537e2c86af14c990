-- Tables read by the shared business rules of the client: product dimensions of lots, what
-- a sales-order delivery already has in production, separation, reservation and loading,
-- payment conditions, holidays and fixed-asset movements. Each belongs to a register of its
-- own subsystem, which declares its remaining columns.

ALTER TABLE CE_Tipo_Produto ADD COLUMNS (
  Descricao_Resu_Tipo_Produto VARCHAR(30),
  Validacao_Dimensional_de_Largura CHAR(1)
);

ALTER TABLE CE_Lote ADD COLUMNS (
  ID_Produto INTEGER REFERENCES CE_Produto,
  Descricao_Lote VARCHAR(200),
  Espessura_Lote NUMERIC(12,3),
  Largura_Lote NUMERIC(12,3),
  Comprimento_Lote NUMERIC(12,3),
  Base_Lote NUMERIC(12,3),
  Aba_Lote NUMERIC(12,3),
  Abinha_Lote NUMERIC(12,3),
  Diametro_Lote NUMERIC(12,3)
);

CREATE TABLE IF NOT EXISTS CE_Localizacao (
  ID_Localizacao SERIAL PRIMARY KEY,
  Descricao_Localizacao VARCHAR(60)
);
COMMENT ON TABLE CE_Localizacao IS 'Localizações';

-- Balance of a lot per warehouse and holder.
CREATE TABLE IF NOT EXISTS CE_Lote_Saldo (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Serie_Lote CHAR(1) NOT NULL,
  ID_Lote INTEGER NOT NULL,
  ID_Almoxarifado INTEGER NOT NULL REFERENCES PG_Almoxarifado,
  ID_Terceiro INTEGER NOT NULL REFERENCES PG_Terceiro,
  ID_Localizacao INTEGER REFERENCES CE_Localizacao,
  Saldo_Atual_Lote NUMERIC(15,3),
  PRIMARY KEY (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro)
);
COMMENT ON TABLE CE_Lote_Saldo IS 'Saldos de Lotes';
CREATE INDEX IF NOT EXISTS IX_CE_Lote_Saldo_Almoxarifado ON CE_Lote_Saldo (ID_Empresa, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote);

-- Expedition orders: lots released for a delivery.
CREATE TABLE IF NOT EXISTS PR_Expedicao (
  ID_Expedicao SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  ID_Pedido_Venda INTEGER,
  ID_Pedido_Venda_Item INTEGER,
  Data_Entrega_Item_PV DATE,
  Serie_Lote CHAR(1),
  ID_Lote INTEGER,
  ID_Almoxarifado INTEGER REFERENCES PG_Almoxarifado,
  ID_Terceiro INTEGER REFERENCES PG_Terceiro,
  ID_Status_Expedicao INTEGER REFERENCES PR_Status_Expedicao,
  Quantidade_Liberada NUMERIC(18,3),
  Qtde_Pecas_Liberada INTEGER,
  Ordem_de_Expedicao_Emitida CHAR(1),
  Data_para_Entrega DATE,
  Data_Inclusao DATETIME
);
COMMENT ON TABLE PR_Expedicao IS 'Expedições';
-- What a delivery (order, item, date) has under way here: the delivery position sums it per delivery.
CREATE INDEX IF NOT EXISTS IX_PR_Expedicao_Entrega ON PR_Expedicao (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV);

CREATE TABLE IF NOT EXISTS PG_Condicao_Pagamento (
  ID_Condicao_Pagamento SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  Descricao_Resu_Cond_Pagto VARCHAR(30),
  Cond_Pagto_Disponivel CHAR(1),
  Disponivel_para_Op_de_Venda CHAR(1)
);
COMMENT ON TABLE PG_Condicao_Pagamento IS 'Condições de Pagamento';

CREATE TABLE IF NOT EXISTS PG_Condicao_Pagamento_Item (
  ID_Condicao_Pagamento INTEGER NOT NULL REFERENCES PG_Condicao_Pagamento ON DELETE CASCADE,
  ID_Condicao_Pagamento_Item INTEGER NOT NULL,
  Qtde_Dias_Pagamento INTEGER,
  Percentual_Pagamento NUMERIC(18,2),
  PRIMARY KEY (ID_Condicao_Pagamento, ID_Condicao_Pagamento_Item)
);
COMMENT ON TABLE PG_Condicao_Pagamento_Item IS 'Parcelas de Condições de Pagamento';

CREATE TABLE IF NOT EXISTS PG_Feriado (
  Feriado_Data DATE PRIMARY KEY
);

-- Whether a holiday applies in a company.
CREATE TABLE IF NOT EXISTS PG_Feriado_Empresa (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Feriado_Data DATE NOT NULL,
  Feriado_Aplicado_na_Empresa CHAR(1),
  PRIMARY KEY (ID_Empresa, Feriado_Data)
);
COMMENT ON TABLE PG_Feriado_Empresa IS 'Feriados das Empresas';

