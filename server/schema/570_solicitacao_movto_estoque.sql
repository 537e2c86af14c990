-- Stock movement requests: a manual entry into (type 36) or write-off from (type 37) stock of
-- one lot position or of one sub-product, asked by a requester (status 1), finalised (2) and
-- approved (3) or refused (4) by the approver named in it; the register of their statuses, and
-- the accounts the company suggests as the counterpart of those entries.
CREATE TABLE IF NOT EXISTS CE_Status_Solicitacao_Movto_Estoque (
  ID_Status_Solic_Movto_Estoque INTEGER PRIMARY KEY,
  Descricao_Status VARCHAR(50)
);

-- The rest of a request (560 adds the lot, type, quantity and approval moment).
ALTER TABLE CE_Solicitacao_Movto_Estoque ADD COLUMNS (
  ID_Almoxarifado INTEGER REFERENCES PG_Almoxarifado,
  ID_Terceiro INTEGER REFERENCES PG_Terceiro,
  Justificativa_do_Movimento VARCHAR(300),
  Custo_Unitario_do_Lote NUMERIC(18,2),
  ID_Produto_SubProduto INTEGER REFERENCES CE_Produto,
  ID_Centro_Custo INTEGER REFERENCES PG_Centro_Custo,
  ID_CContabil_Contra_Partida VARCHAR(30),
  FOREIGN KEY (ID_Empresa, ID_CContabil_Contra_Partida) REFERENCES CT_Plano_Conta
);
