-- Purchase contracts: for one supplier and a validity period, the unit prices and tax rates of
-- the items the company buys repeatedly, approved by a named user; the receipts scheduled under
-- an active contract, each approved before a goods receipt takes it; and the two status
-- registers the workflow's numbers name.
CREATE TABLE IF NOT EXISTS CO_Status_Contrato (
  ID_Status_Contrato INTEGER PRIMARY KEY,
  Descricao_Status_Contrato VARCHAR(30) NOT NULL
);

CREATE TABLE IF NOT EXISTS CO_Status_Contrato_Item_Receb (
  ID_Status_Contrato_Item_Receb INTEGER PRIMARY KEY,
  Descr_Status_Contrato_Receb VARCHAR(30) NOT NULL
);

ALTER TABLE CO_Contrato ADD COLUMNS (
  ID_Terceiro INTEGER REFERENCES PG_Terceiro,
  ID_Condicao_Pagamento INTEGER REFERENCES PG_Condicao_Pagamento,
  Data_Inicial_Contrato DATETIME,
  Data_Final_Contrato DATETIME,
  Data_Inclusao_Contrato DATETIME,
  Data_Aprovacao_Contrato DATETIME,
  ID_Origem_Compra INTEGER REFERENCES PG_Origem_Compra,
  ID_Resp_Modificacao_Contrato INTEGER REFERENCES CA_Entidade,
  Data_Modificacao_Contrato DATETIME
);

CREATE TABLE IF NOT EXISTS CO_Contrato_Item (
  ID_Contrato INTEGER NOT NULL REFERENCES CO_Contrato,
  ID_Contrato_Item INTEGER NOT NULL,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  ID_Produto INTEGER REFERENCES CE_Produto,
  Descricao_Contrato_Item VARCHAR(60),
  Preco_Unitario_Contrato_Item NUMERIC(18,2),
  Aliquota_ICMS_Contrato_Item NUMERIC(6,2),
  Reducao_ICMS_Contrato_Item NUMERIC(6,2),
  Aliquota_IPI_Contrato_Item NUMERIC(18,2),
  Data_Modif_Contrato_Item DATETIME,
  ID_Resp_Modif_Contrato_Item INTEGER REFERENCES CA_Entidade,
  ID_Despesa INTEGER REFERENCES PG_Despesa,
  ID_Centro_Custo INTEGER REFERENCES PG_Centro_Custo,
  PRIMARY KEY (ID_Contrato, ID_Contrato_Item)
);
COMMENT ON TABLE CO_Contrato_Item IS 'Itens de Contratos de Compra';

-- The earlier versions of the contract items (the item history): the server adds the item's
-- columns and copies each item as it was before every change.
CREATE TABLE IF NOT EXISTS SnapShot_CO_Contrato_Item (
  ID_SnapShot_CO_Contrato_Item SERIAL PRIMARY KEY,
  Incl_SS_CO_Contrato_Item DATETIME
);

CREATE TABLE IF NOT EXISTS CO_Contrato_Item_Recebimento (
  ID_Contrato_Item_Recebimento SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  ID_Contrato INTEGER NOT NULL,
  ID_Contrato_Item INTEGER NOT NULL,
  Data_Prev_Contrato_ItemRec DATETIME,
  Qtde_Contrato_ItemRec NUMERIC(18,3),
  Data_Incl_Contrato_ItemRec DATETIME,
  ID_Resp_Incl_Contrato_ItemRec INTEGER REFERENCES CA_Entidade,
  Data_Aprov_Contrato_ItemRec DATETIME,
  ID_RespAprov_Contrato_ItemRec INTEGER REFERENCES CA_Entidade,
  Receb_Contrato_Item_Efetuado CHAR(1),
  ID_Status_Contrato_Item_Receb INTEGER REFERENCES CO_Status_Contrato_Item_Receb,
  Outras_Despesas_Acessorias NUMERIC(18,2),
  FOREIGN KEY (ID_Contrato, ID_Contrato_Item) REFERENCES CO_Contrato_Item
);
COMMENT ON TABLE CO_Contrato_Item_Recebimento IS 'Recebimentos de Itens de Contratos';
