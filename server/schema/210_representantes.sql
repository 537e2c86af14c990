-- Sales representatives with their groups, buyers with their groups, market segments, the
-- statuses and attachment types of the credit analysis, the relationship types of third
-- parties and the links of a third party to its types and representatives.

-- Representatives, one set per company (the copies in the other branches are the server's).
ALTER TABLE PG_Representante ADD COLUMNS (
  ID_Representante_Grupo INTEGER REFERENCES PG_Representante_Grupo,
  Tipo_de_Pessoa CHAR(1),
  CNPJ_CPF_Representante VARCHAR(15),
  EMail_Representante VARCHAR(100),
  ID_Empresa_Padrao INTEGER REFERENCES PG_Empresa,
  MP_Perc_Comissao NUMERIC(6,2),
  PA_Perc_Comissao NUMERIC(6,2),
  Comissao_Sobre_Valor_Liquido CHAR(1),
  Comissao_com_DSR CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_PG_Representante_CNPJ ON PG_Representante (ID_Empresa, CNPJ_CPF_Representante);

-- Groups of representatives, shared by every company.
CREATE TABLE IF NOT EXISTS PG_Representante_Grupo (
  ID_Representante_Grupo SERIAL PRIMARY KEY,
  Descricao_Representante_Grupo VARCHAR(30) NOT NULL
);

CREATE TABLE IF NOT EXISTS PG_Comprador_Grupo (
  ID_Comprador_Grupo SERIAL PRIMARY KEY,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Descricao_Comprador_Grupo VARCHAR(30) NOT NULL
);
COMMENT ON TABLE PG_Comprador_Grupo IS 'Grupos de Compradores';

CREATE TABLE IF NOT EXISTS PG_Comprador (
  ID_Comprador SERIAL PRIMARY KEY,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Comprador_Grupo INTEGER NOT NULL REFERENCES PG_Comprador_Grupo,
  Nome_Razao_Comprador VARCHAR(60) NOT NULL
);
COMMENT ON TABLE PG_Comprador IS 'Compradores';

CREATE TABLE IF NOT EXISTS PG_Segmento_Mercado (
  ID_Segmento_Mercado SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  Descr_Segmento_Mercado VARCHAR(50)
);
COMMENT ON TABLE PG_Segmento_Mercado IS 'Segmentos de Mercado';

-- The credit analysis names its stages by these codes, which the user types.
CREATE TABLE IF NOT EXISTS PG_Status_Terceiro_Credito (
  ID_Status_Terceiro_Credito INTEGER PRIMARY KEY,
  Descr_Status_Terceiro_Credito VARCHAR(30)
);

CREATE TABLE IF NOT EXISTS PG_Tipo_Anexo_Credito (
  ID_Tipo_Anexo_Credito INTEGER PRIMARY KEY,
  Descricao_Tipo_Anexo_Credito VARCHAR(30),
  Exigir_Filial_do_CNPJ CHAR(1)
);

-- Relationship types: customer, supplier, carrier ...
CREATE TABLE IF NOT EXISTS PG_Tipo_Terceiro (
  ID_Tipo_Terceiro SERIAL PRIMARY KEY,
  Descricao_Tipo_Terceiro VARCHAR(50) NOT NULL
);

-- The types of each third party; written only by commands.
CREATE TABLE IF NOT EXISTS PG_Terceiro_Tipo (
  ID_Terceiro INTEGER NOT NULL REFERENCES PG_Terceiro,
  ID_Tipo_Terceiro INTEGER NOT NULL REFERENCES PG_Tipo_Terceiro,
  PRIMARY KEY (ID_Terceiro, ID_Tipo_Terceiro)
);
COMMENT ON TABLE PG_Terceiro_Tipo IS 'Tipos dos Terceiros';

-- The representatives of each third party with the commissions of the representative and of
-- the buyer, on raw material (MP) and on finished product (PA).
CREATE TABLE IF NOT EXISTS PG_Terceiro_Representante (
  ID_Terceiro INTEGER NOT NULL REFERENCES PG_Terceiro,
  ID_Representante INTEGER NOT NULL REFERENCES PG_Representante,
  MP_Perc_Comissao_Representante NUMERIC(6,2),
  MP_Perc_Comissao_Comprador NUMERIC(6,2),
  PA_Perc_Comissao_Representante NUMERIC(6,2),
  PA_Perc_Comissao_Comprador NUMERIC(6,2),
  PRIMARY KEY (ID_Terceiro, ID_Representante)
);
COMMENT ON TABLE PG_Terceiro_Representante IS 'Representantes dos Terceiros';
CREATE INDEX IF NOT EXISTS IX_PG_Terceiro_Representante_Repr ON PG_Terceiro_Representante (ID_Representante);
