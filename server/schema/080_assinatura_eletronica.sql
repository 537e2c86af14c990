-- The documents the pending-approval polls count: who must act on each one and in which
-- status it waits. Tables declared elsewhere get here only the columns the polls need.

CREATE TABLE IF NOT EXISTS CO_Requisicao (
  ID_Requisicao SERIAL PRIMARY KEY,
  ID_Empresa INTEGER,
  Data_Inclusao DATETIME,
  ID_Resp_Requisicao INTEGER,
  ID_Resp_Aprovacao_Requisicao INTEGER,
  ID_Status_Requisicao INTEGER
);
CREATE INDEX IF NOT EXISTS IX_CO_Requisicao_Aprovacao ON CO_Requisicao (ID_Resp_Aprovacao_Requisicao, ID_Status_Requisicao);

ALTER TABLE CO_Pedido ADD COLUMNS (
  ID_Status_Pedido_Compra INTEGER,
  ID_Resp_Incl_Pedido_Compra INTEGER,
  ID_Responsavel_Aquisicao INTEGER
);

ALTER TABLE CO_Contrato ADD COLUMNS (
  ID_Empresa INTEGER,
  ID_Resp_Inclusao_Contrato INTEGER,
  ID_Resp_Aprovacao_Contrato INTEGER
);

CREATE TABLE IF NOT EXISTS FI_Solicitacao_Verba (
  ID_Solicitacao_Verba SERIAL PRIMARY KEY,
  ID_Empresa INTEGER,
  ID_Status_Solicitacao_Verba INTEGER,
  Data_Inclusao DATETIME,
  ID_Resp_Inclusao INTEGER,
  Data_Assinatura DATETIME,
  ID_Resp_Assinatura INTEGER
);

CREATE TABLE IF NOT EXISTS VD_Ficha_Tec_Cliente_Produto (
  ID_Empresa INTEGER NOT NULL,
  ID_Terceiro INTEGER NOT NULL,
  ID_Produto INTEGER NOT NULL,
  Codigo_Material_Cliente VARCHAR(30) NOT NULL,
  ID_Status_FT_ClienteProduto INTEGER,
  ID_Resp_Inclusao_FT INTEGER,
  ID_Resp_Aprovacao_Gerencia_FT INTEGER,
  ID_Resp_Aprovacao_Diretoria_FT INTEGER,
  PRIMARY KEY (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente)
);

CREATE TABLE IF NOT EXISTS CE_Solicitacao_Movto_Estoque (
  ID_Solicitacao_Movto_Estoque SERIAL PRIMARY KEY,
  ID_Empresa INTEGER,
  Data_Inclusao DATETIME,
  ID_Resp_Inclusao INTEGER,
  ID_Resp_Aprovacao INTEGER,
  ID_Status_Solic_Movto_Estoque INTEGER
);

ALTER TABLE PT_Entrada_Saida ADD COLUMNS (
  ID_Empresa INTEGER,
  ID_Status_PT_Entrada_Saida INTEGER,
  ID_Resp_Aprovacao INTEGER
);

CREATE TABLE IF NOT EXISTS FA_Nota_Fiscal_Carta_Correcao (
  ID_Serie INTEGER NOT NULL,
  ID_Nota_Fiscal INTEGER NOT NULL,
  ID_Carta_Correcao INTEGER NOT NULL,
  Data_Inclusao DATETIME,
  ID_Resp_Inclusao INTEGER,
  ID_Status_Carta_Correcao INTEGER,
  Data_Aprovacao DATETIME,
  ID_Resp_Aprovacao INTEGER,
  PRIMARY KEY (ID_Serie, ID_Nota_Fiscal, ID_Carta_Correcao)
);

-- Credit analyses belong to a CNPJ root, not to one third party.
CREATE TABLE IF NOT EXISTS PG_Terceiro_Credito (
  ID_Terceiro_Credito SERIAL PRIMARY KEY,
  Raiz_do_CNPJ CHAR(8),
  ID_Status_Terceiro_Credito INTEGER,
  ID_Resp_Inclusao INTEGER,
  Data_Inclusao DATETIME,
  ID_Resp_Aprov_Gerencia INTEGER
);
CREATE INDEX IF NOT EXISTS IX_PG_Terceiro_Credito_Raiz ON PG_Terceiro_Credito (Raiz_do_CNPJ);

CREATE TABLE IF NOT EXISTS FI_Parametro (
  ID_Empresa INTEGER PRIMARY KEY,
  ID_Resp_Aprov_Final_AC INTEGER
);
