-- Warehouse transfer requests: the whole balance of one lot position (warehouse and third
-- party) asked to move to another warehouse of its class, open (status 1) until the server
-- finalises it (status 2); and the register of their statuses.
CREATE TABLE IF NOT EXISTS CE_Status_Solicitacao_Transf_Almoxarifado (
  ID_Status_Solic_Transf_Almox INTEGER PRIMARY KEY,
  Descricao_Status VARCHAR(50)
);

CREATE TABLE IF NOT EXISTS CE_Solicitacao_Transf_Almoxarifado (
  ID_Solicitacao_Transf_Almox SERIAL PRIMARY KEY,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Serie_Lote CHAR(1) NOT NULL,
  ID_Lote INTEGER NOT NULL,
  ID_Almoxarifado INTEGER NOT NULL REFERENCES PG_Almoxarifado,
  ID_Terceiro INTEGER NOT NULL REFERENCES PG_Terceiro,
  Quantidade_da_Transferencia NUMERIC(18,3) NOT NULL,
  Custo_Unitario_do_Lote NUMERIC(18,2) NOT NULL,
  Justificativa_da_Transferencia VARCHAR(300) NOT NULL,
  ID_Almoxarifado_Destino INTEGER NOT NULL REFERENCES PG_Almoxarifado,
  Data_Inclusao DATETIME NOT NULL,
  ID_Resp_Inclusao INTEGER NOT NULL REFERENCES CA_Entidade,
  ID_Status_Solic_Transf_Almox INTEGER NOT NULL REFERENCES CE_Status_Solicitacao_Transf_Almoxarifado
);
COMMENT ON TABLE CE_Solicitacao_Transf_Almoxarifado IS 'Solicitações de Transferência de Almoxarifado';
CREATE INDEX IF NOT EXISTS IX_CE_Solicitacao_Transf_Almox_Lote ON CE_Solicitacao_Transf_Almoxarifado (ID_Empresa, Serie_Lote, ID_Lote, ID_Terceiro, ID_Status_Solic_Transf_Almox);
