-- Expedition orders: the rest of an order's columns (its conclusion, remark, the processing
-- third party and production process of orders that send material out for processing, and
-- the distribution type of orders without a sales order) and their status register.
-- Statuses: 1 ready, 2 expedited, 3 cancelled, 4 waiting for the credit release.

CREATE TABLE IF NOT EXISTS PR_Status_Expedicao (
  ID_Status_Expedicao INTEGER PRIMARY KEY,
  Descr_Status_Expedicao VARCHAR(50)
);

ALTER TABLE PR_Expedicao ADD COLUMNS (
  Data_Conclusao DATETIME,
  ID_Resp_Conclusao INTEGER REFERENCES CA_Entidade,
  Observacao_Expedicao VARCHAR(100),
  ID_Terceiro_Processo INTEGER REFERENCES PG_Terceiro,
  ID_Tipo_Distribuicao INTEGER REFERENCES PG_Tipo_Distribuicao
);
