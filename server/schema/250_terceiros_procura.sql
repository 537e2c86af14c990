-- What the third-party searches read of the third parties, the purchasing parameter that names
-- the user responsible for non-productive purchases, and the billing and delivery addresses of
-- a third party (at most one of each).

-- ID_Terceiro_Entrega: the third party whose address the goods of this one are delivered to.
ALTER TABLE PG_Terceiro ADD COLUMNS (
  ID_Terceiro_Entrega INTEGER REFERENCES PG_Terceiro
);

-- Purchasing parameters, one row per company.
CREATE TABLE IF NOT EXISTS CO_Parametro (
  ID_Empresa INTEGER PRIMARY KEY REFERENCES PG_Empresa,
  ID_Resp_Compra_Improdutiva INTEGER REFERENCES CA_Entidade
);
COMMENT ON TABLE CO_Parametro IS 'Parâmetros de Compras';

CREATE TABLE IF NOT EXISTS PG_Terceiro_Cobranca (
  ID_Terceiro INTEGER PRIMARY KEY REFERENCES PG_Terceiro,
  Endereco_Cobranca VARCHAR(60) NOT NULL,
  Numero_Cobranca INTEGER NOT NULL,
  Complemento_Cobranca VARCHAR(20),
  Bairro_Cobranca VARCHAR(30) NOT NULL,
  CEP_Cobranca VARCHAR(8) NOT NULL,
  ID_Municipio_Cobranca INTEGER NOT NULL,
  Codigo_Estado_Cobranca INTEGER NOT NULL,
  ID_Pais_Cobranca INTEGER NOT NULL,
  DDD_Comercial_Cobranca VARCHAR(3) NOT NULL,
  Telefone_Comercial_Cobranca VARCHAR(8) NOT NULL,
  DDD_Fax_Cobranca VARCHAR(3),
  Telefone_Fax_Cobranca VARCHAR(8),
  Nome_Contato_Cobranca VARCHAR(30) NOT NULL,
  Telefone_Contato_Cobranca VARCHAR(15) NOT NULL,
  Obs_Contato_Cobranca VARCHAR(100),
  Data_Inclusao_Alteracao DATETIME,
  FOREIGN KEY (ID_Pais_Cobranca, Codigo_Estado_Cobranca) REFERENCES PG_Estado,
  FOREIGN KEY (ID_Pais_Cobranca, Codigo_Estado_Cobranca, ID_Municipio_Cobranca) REFERENCES PG_Municipio
);
COMMENT ON TABLE PG_Terceiro_Cobranca IS 'Endereços de Cobrança dos Terceiros';

CREATE TABLE IF NOT EXISTS PG_Terceiro_Entrega (
  ID_Terceiro INTEGER PRIMARY KEY REFERENCES PG_Terceiro,
  Endereco_Entrega VARCHAR(60) NOT NULL,
  Numero_Entrega INTEGER NOT NULL,
  Complemento_Entrega VARCHAR(20),
  Bairro_Entrega VARCHAR(30) NOT NULL,
  CEP_Entrega VARCHAR(8) NOT NULL,
  ID_Municipio_Entrega INTEGER NOT NULL,
  Codigo_Estado_Entrega INTEGER NOT NULL,
  ID_Pais_Entrega INTEGER NOT NULL,
  Nome_Contato_Entrega VARCHAR(30),
  Telefone_Contato_Entrega VARCHAR(15),
  Obs_Contato_Entrega VARCHAR(100),
  Data_Inclusao_Alteracao DATETIME,
  FOREIGN KEY (ID_Pais_Entrega, Codigo_Estado_Entrega) REFERENCES PG_Estado,
  FOREIGN KEY (ID_Pais_Entrega, Codigo_Estado_Entrega, ID_Municipio_Entrega) REFERENCES PG_Municipio
);
COMMENT ON TABLE PG_Terceiro_Entrega IS 'Endereços de Entrega dos Terceiros';
