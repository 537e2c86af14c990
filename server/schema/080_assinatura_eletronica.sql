-- The documents the pending-approval polls count: who must act on each one and in which
-- status it waits. Tables declared elsewhere get here only the columns the polls need.

CREATE TABLE IF NOT EXISTS CO_Requisicao (
  ID_Requisicao SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  Data_Inclusao DATETIME,
  ID_Resp_Requisicao INTEGER REFERENCES CA_Entidade,
  ID_Resp_Aprovacao_Requisicao INTEGER REFERENCES CA_Entidade,
  ID_Status_Requisicao INTEGER REFERENCES CO_Status_Requisicao
);
COMMENT ON TABLE CO_Requisicao IS 'Requisições de Compra';
CREATE INDEX IF NOT EXISTS IX_CO_Requisicao_Aprovacao ON CO_Requisicao (ID_Resp_Aprovacao_Requisicao, ID_Status_Requisicao);

ALTER TABLE CO_Pedido ADD COLUMNS (
  ID_Status_Pedido_Compra INTEGER REFERENCES CO_Status_Pedido,
  ID_Resp_Incl_Pedido_Compra INTEGER REFERENCES CA_Entidade,
  ID_Responsavel_Aquisicao INTEGER REFERENCES CA_Entidade
);

ALTER TABLE CO_Contrato ADD COLUMNS (
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  ID_Resp_Inclusao_Contrato INTEGER REFERENCES CA_Entidade,
  ID_Resp_Aprovacao_Contrato INTEGER REFERENCES CA_Entidade
);

CREATE TABLE IF NOT EXISTS FI_Solicitacao_Verba (
  ID_Solicitacao_Verba SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  ID_Status_Solicitacao_Verba INTEGER,
  Data_Inclusao DATETIME,
  ID_Resp_Inclusao INTEGER REFERENCES CA_Entidade,
  Data_Assinatura DATETIME,
  ID_Resp_Assinatura INTEGER REFERENCES CA_Entidade
);
COMMENT ON TABLE FI_Solicitacao_Verba IS 'Solicitações de Verba';

CREATE TABLE IF NOT EXISTS VD_Ficha_Tec_Cliente_Produto (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Terceiro INTEGER NOT NULL REFERENCES PG_Terceiro,
  ID_Produto INTEGER NOT NULL REFERENCES CE_Produto,
  Codigo_Material_Cliente VARCHAR(30) NOT NULL,
  ID_Status_FT_ClienteProduto INTEGER REFERENCES VD_Status_Ficha_Tec_Cliente_Produto,
  ID_Resp_Inclusao_FT INTEGER REFERENCES CA_Entidade,
  ID_Resp_Aprovacao_Gerencia_FT INTEGER REFERENCES CA_Entidade,
  ID_Resp_Aprovacao_Diretoria_FT INTEGER REFERENCES CA_Entidade,
  PRIMARY KEY (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente)
);
COMMENT ON TABLE VD_Ficha_Tec_Cliente_Produto IS 'Fichas Técnicas de Produtos dos Clientes';

CREATE TABLE IF NOT EXISTS CE_Solicitacao_Movto_Estoque (
  ID_Solicitacao_Movto_Estoque SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  Data_Inclusao DATETIME,
  ID_Resp_Inclusao INTEGER REFERENCES CA_Entidade,
  ID_Resp_Aprovacao INTEGER REFERENCES CA_Entidade,
  ID_Status_Solic_Movto_Estoque INTEGER REFERENCES CE_Status_Solicitacao_Movto_Estoque
);
COMMENT ON TABLE CE_Solicitacao_Movto_Estoque IS 'Solicitações de Movimentação de Estoque';

ALTER TABLE PT_Entrada_Saida ADD COLUMNS (
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  ID_Status_PT_Entrada_Saida INTEGER REFERENCES PT_Status_Entrada_Saida,
  ID_Resp_Aprovacao INTEGER REFERENCES CA_Entidade
);

CREATE TABLE IF NOT EXISTS FA_Nota_Fiscal_Carta_Correcao (
  ID_Serie INTEGER NOT NULL REFERENCES PG_Serie,
  ID_Nota_Fiscal INTEGER NOT NULL,
  ID_Carta_Correcao INTEGER NOT NULL,
  Data_Inclusao DATETIME,
  ID_Resp_Inclusao INTEGER REFERENCES CA_Entidade,
  ID_Status_Carta_Correcao INTEGER REFERENCES FA_Status_Carta_Correcao,
  Data_Aprovacao DATETIME,
  ID_Resp_Aprovacao INTEGER REFERENCES CA_Entidade,
  PRIMARY KEY (ID_Serie, ID_Nota_Fiscal, ID_Carta_Correcao)
);
COMMENT ON TABLE FA_Nota_Fiscal_Carta_Correcao IS 'Cartas de Correção';

-- Credit analyses belong to a CNPJ root, not to one third party.
CREATE TABLE IF NOT EXISTS PG_Terceiro_Credito (
  ID_Terceiro_Credito SERIAL PRIMARY KEY,
  Raiz_do_CNPJ CHAR(8),
  ID_Status_Terceiro_Credito INTEGER REFERENCES PG_Status_Terceiro_Credito,
  ID_Resp_Inclusao INTEGER REFERENCES CA_Entidade,
  Data_Inclusao DATETIME,
  ID_Resp_Aprov_Gerencia INTEGER REFERENCES CA_Entidade
);
COMMENT ON TABLE PG_Terceiro_Credito IS 'Análises de Crédito';
CREATE INDEX IF NOT EXISTS IX_PG_Terceiro_Credito_Raiz ON PG_Terceiro_Credito (Raiz_do_CNPJ);

CREATE TABLE IF NOT EXISTS FI_Parametro (
  ID_Empresa INTEGER PRIMARY KEY REFERENCES PG_Empresa,
  ID_Resp_Aprov_Final_AC INTEGER REFERENCES CA_Entidade
);
COMMENT ON TABLE FI_Parametro IS 'Parâmetros do Financeiro';
