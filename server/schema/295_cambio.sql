-- Exchange operations: the agreement with a third party, its cost tables and statuses, and
-- the entries (invoices out, receipts in) settled against each other.
CREATE TABLE IF NOT EXISTS PG_Troca_Tabela_Custo (
  ID_Troca_Tabela_Custo SERIAL PRIMARY KEY,
  Descricao_Troca_Tabela_Custo VARCHAR(50),
  Data_Inicial_Tabela_Custo DATETIME,
  Data_Final_Tabela_Custo DATETIME,
  ID_Empresa INTEGER REFERENCES PG_Empresa
);
COMMENT ON TABLE PG_Troca_Tabela_Custo IS 'Tabelas de Custo de Troca';

CREATE TABLE IF NOT EXISTS PG_Status_Troca (
  ID_Status_Troca INTEGER NOT NULL,
  Descricao_Status_Troca VARCHAR(30) NOT NULL,
  PRIMARY KEY (ID_Status_Troca)
);

CREATE TABLE IF NOT EXISTS PG_Troca (
  ID_Troca SERIAL PRIMARY KEY,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Data_Inclusao_Troca DATETIME NOT NULL,
  ID_Resp_Inclusao INTEGER NOT NULL REFERENCES CA_Entidade,
  ID_Terceiro INTEGER NOT NULL REFERENCES PG_Terceiro,
  Descricao_Resu_Troca VARCHAR(30) NOT NULL,
  Descricao_Troca VARCHAR(100) NOT NULL,
  Data_Inicio_Troca DATETIME NOT NULL,
  ID_Troca_Tabela_Custo INTEGER NOT NULL REFERENCES PG_Troca_Tabela_Custo,
  ID_Status_Troca INTEGER NOT NULL REFERENCES PG_Status_Troca,
  Data_Finalizacao_Troca DATETIME,
  ID_Resp_Finalizacao INTEGER REFERENCES CA_Entidade,
  EMail_Enviado_para VARCHAR(100),
  Observacao_Finalizacao VARCHAR(300)
);
COMMENT ON TABLE PG_Troca IS 'Operações de Troca';

-- One entry per invoice ("S") and per goods receipt ("E") of an exchange.
CREATE TABLE IF NOT EXISTS PG_Troca_Item (
  ID_Troca_Item SERIAL PRIMARY KEY,
  ID_Troca INTEGER NOT NULL,
  Tipo_Lancamento_Troca CHAR(1) NOT NULL,
  Serie_Nota_Fiscal_Troca VARCHAR(5),
  Numero_Nota_Fiscal_Troca INTEGER,
  Codigo_Unidade VARCHAR(3) REFERENCES PG_Unidade (Codigo_Unidade),
  Valor_Lancamento_Troca NUMERIC(18,2),
  Qtde_Lancamento_Troca NUMERIC(18,3),
  Peso_Lancamento_Troca NUMERIC(18,3)
);
COMMENT ON TABLE PG_Troca_Item IS 'Itens de Operações de Troca';

ALTER TABLE CO_Recebimento ADD COLUMNS (
  ID_Troca INTEGER
);
