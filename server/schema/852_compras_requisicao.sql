-- Purchase requisitions of non-productive material and services: the requisitioner's items
-- (a product of group 7 or a described service) and the statuses of both; the approver acts
-- on the requisition through the purchasing commands. Approved items feed quotations, each
-- assignment a row of CO_Cotacao_Requisicao.

ALTER TABLE CO_Requisicao ADD COLUMNS (
  Data_Aprovacao_Requisicao DATETIME,
  Descricao_Geral_Requisicao VARCHAR(100)
);

CREATE TABLE IF NOT EXISTS CO_Requisicao_Item (
  ID_Requisicao INTEGER NOT NULL REFERENCES CO_Requisicao ON DELETE CASCADE,
  ID_Requisicao_Item INTEGER NOT NULL,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  ID_Centro_Custo INTEGER REFERENCES PG_Centro_Custo,
  ID_Produto INTEGER REFERENCES CE_Produto,
  Prazo_Requisicao_Item DATETIME,
  Quantidade_Necessaria NUMERIC(18,3),
  Observacao_Aplicacao_Item VARCHAR(100),
  Descricao_Requisicao_Item VARCHAR(80),
  ID_Status_Requisicao_Item INTEGER REFERENCES CO_Status_Requisicao_Item,
  PRIMARY KEY (ID_Requisicao, ID_Requisicao_Item)
);
COMMENT ON TABLE CO_Requisicao_Item IS 'Itens de Requisições de Compra';

CREATE TABLE IF NOT EXISTS CO_Status_Requisicao (
  ID_Status_Requisicao INTEGER PRIMARY KEY,
  Descricao_Status_Requisicao VARCHAR(50)
);

CREATE TABLE IF NOT EXISTS CO_Status_Requisicao_Item (
  ID_Status_Requisicao_Item INTEGER PRIMARY KEY,
  Descricao_Status_Requisicao_Item VARCHAR(50)
);

CREATE TABLE IF NOT EXISTS CO_Cotacao_Requisicao (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Cotacao INTEGER NOT NULL REFERENCES CO_Cotacao ON DELETE CASCADE,
  ID_Cotacao_Item INTEGER NOT NULL,
  ID_Requisicao INTEGER NOT NULL,
  ID_Requisicao_Item INTEGER NOT NULL,
  Qtde_Cotacao_Requisicao NUMERIC(18,3),
  PRIMARY KEY (ID_Empresa, ID_Cotacao, ID_Cotacao_Item, ID_Requisicao, ID_Requisicao_Item)
);
COMMENT ON TABLE CO_Cotacao_Requisicao IS 'Requisições das Cotações de Compra';
CREATE INDEX IF NOT EXISTS IX_CO_Cotacao_Requisicao_Requisicao ON CO_Cotacao_Requisicao (ID_Requisicao, ID_Requisicao_Item);
