-- Purchase quotations: the statuses of a quotation and of its items, and what each supplier
-- answered for each item (date, price, rates, payment condition, delivery date).

CREATE TABLE IF NOT EXISTS CO_Status_Cotacao (
  ID_Status_Cotacao INTEGER PRIMARY KEY,
  Descricao_Status_Cotacao VARCHAR(50) NOT NULL
);

CREATE TABLE IF NOT EXISTS CO_Status_Cotacao_Item (
  ID_Status_Cotacao_Item INTEGER PRIMARY KEY,
  Descricao_Status_Cotacao_Item VARCHAR(50) NOT NULL
);

ALTER TABLE CO_Cotacao_Item_Terceiro ADD COLUMNS (
  Data_Cotacao DATETIME,
  Preco_Unitario_Cotacao NUMERIC(18,2),
  Aliquota_IPI_Cotacao NUMERIC(6,2),
  Aliquota_ICMS_Cotacao NUMERIC(6,2),
  ID_Condicao_Pagamento INTEGER REFERENCES PG_Condicao_Pagamento,
  Prazo_de_Entrega DATETIME,
  Reducao_ICMS_Cotacao NUMERIC(6,2)
);

