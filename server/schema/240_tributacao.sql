-- Tax situation codes (CST) of IPI, ICMS and PIS/COFINS, the IPI legal frameworks, the tax
-- situations of the CFOP prefixes, the ICMS treatment between states, and the tax situation
-- block of the registers that carry one (fiscal classifications, entry/exit types, sales
-- destinations and purchase origins), which "retornar_aliquotas" reads.

CREATE TABLE IF NOT EXISTS PG_IPI_CST (
  Codigo_IPI_CST INTEGER PRIMARY KEY,
  ID_Tipo_Tributacao INTEGER REFERENCES PG_Tipo_Tributacao,
  ID_IPI_CST_Grupo INTEGER,
  Entrada_ou_Saida CHAR(1),
  Descricao_IPI_CST VARCHAR(100),
  FOREIGN KEY (ID_Tipo_Tributacao, ID_IPI_CST_Grupo) REFERENCES PG_IPI_CST_Grupo
);
COMMENT ON TABLE PG_IPI_CST IS 'CSTs de IPI';

CREATE TABLE IF NOT EXISTS PG_IPI_Enquadramento_Legal (
  Codigo_Enquadramento_Legal_IPI INTEGER PRIMARY KEY,
  ID_Tipo_Tributacao INTEGER REFERENCES PG_Tipo_Tributacao,
  ID_IPI_CST_Grupo INTEGER,
  Descr_Enquadramento_Legal_IPI VARCHAR(500),
  FOREIGN KEY (ID_Tipo_Tributacao, ID_IPI_CST_Grupo) REFERENCES PG_IPI_CST_Grupo
);
COMMENT ON TABLE PG_IPI_Enquadramento_Legal IS 'Enquadramentos Legais de IPI';

ALTER TABLE PG_ICMS_CST ADD COLUMNS (
  Grupo_NFe CHAR(6)
);

ALTER TABLE PG_PIS_COFINS_CST_Grupo ADD COLUMNS (
  ID_Tipo_Tributacao INTEGER REFERENCES PG_Tipo_Tributacao
);

CREATE TABLE IF NOT EXISTS PG_PIS_COFINS_CST (
  Codigo_PIS_COFINS_CST CHAR(2) PRIMARY KEY,
  ID_PIS_COFINS_CST_Grupo INTEGER REFERENCES PG_PIS_COFINS_CST_Grupo,
  Entrada_ou_Saida CHAR(1),
  Descricao_PIS_COFINS_CST VARCHAR(50)
);
COMMENT ON TABLE PG_PIS_COFINS_CST IS 'CSTs de PIS/COFINS';

CREATE TABLE IF NOT EXISTS PG_Situacao_Tributaria (
  ID_Situacao_Tributaria INTEGER PRIMARY KEY,
  Descricao_Situacao_Tributaria VARCHAR(100)
);

ALTER TABLE PG_ICMS_Est_Orig_Est_Dest ADD COLUMNS (
  ID_Tipo_Tributacao_ICMS INTEGER REFERENCES PG_Tipo_Tributacao,
  Perc_Reducao_ICMS NUMERIC(6,2),
  Aliquota_ICMS_Frete NUMERIC(6,2)
);

-- The tax situation block: a state set and an interstate set.
ALTER TABLE PG_Entrada_Saida ADD COLUMNS (
  ID_Tipo_Tributacao_IPI INTEGER REFERENCES PG_Tipo_Tributacao,
  ID_IPI_CST_Grupo INTEGER,
  Codigo_Enquadramento_Legal_IPI INTEGER REFERENCES PG_IPI_Enquadramento_Legal,
  Interest_ID_Tipo_Trib_IPI INTEGER,
  Interest_ID_IPI_CST_Grupo INTEGER,
  Interest_CEnquadr_Legal_IPI INTEGER,
  ID_Tipo_Tributacao_ICMS INTEGER REFERENCES PG_Tipo_Tributacao,
  Codigo_ICMS_CST CHAR(2),
  Interest_Tipo_Trib_ICMS INTEGER,
  Interest_Codigo_ICMS_CST CHAR(2),
  ID_PIS_COFINS_CST_Grupo INTEGER REFERENCES PG_PIS_COFINS_CST_Grupo,
  Interest_ID_PIS_COFINS_CST_Grupo INTEGER,
  FOREIGN KEY (ID_Tipo_Tributacao_IPI, ID_IPI_CST_Grupo) REFERENCES PG_IPI_CST_Grupo,
  FOREIGN KEY (ID_Tipo_Tributacao_ICMS, Codigo_ICMS_CST) REFERENCES PG_ICMS_CST
);

-- Fiscal classifications (NCM) of a company, with their rates.
CREATE TABLE IF NOT EXISTS PG_Classificacao_Fiscal (
  Codigo_Classificacao_Fiscal SERIAL PRIMARY KEY,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Classificacao_Fiscal VARCHAR(10),
  Descricao_Classif_Fiscal VARCHAR(30),
  Aliquota_IPI_Material NUMERIC(6,2),
  Interest_Aliqu_IPI NUMERIC(6,2),
  ICMS_Fixo CHAR(1),
  Interest_ICMS_Fixo CHAR(1),
  Aliquota_ICMS_Material NUMERIC(6,2),
  Interest_Aliqu_ICMS NUMERIC(6,2),
  Perc_Reducao_ICMS NUMERIC(6,2),
  Interest_Reducao_ICMS NUMERIC(6,2),
  Reduzir_Base_ICMS CHAR(1),
  Interest_Reduzir_Base_ICMS CHAR(1),
  ID_Tipo_Tributacao_IPI INTEGER REFERENCES PG_Tipo_Tributacao,
  ID_IPI_CST_Grupo INTEGER,
  Codigo_Enquadramento_Legal_IPI INTEGER REFERENCES PG_IPI_Enquadramento_Legal,
  Interest_Tipo_Trib_IPI INTEGER,
  Interest_ID_IPI_CST_Grupo INTEGER,
  Interest_CEnquadr_Legal_IPI INTEGER,
  ID_Tipo_Tributacao_ICMS INTEGER REFERENCES PG_Tipo_Tributacao,
  Codigo_ICMS_CST CHAR(2),
  Interest_Tipo_Trib_ICMS INTEGER,
  Interest_Codigo_ICMS_CST CHAR(2),
  ID_PIS_COFINS_CST_Grupo INTEGER REFERENCES PG_PIS_COFINS_CST_Grupo,
  Interest_ID_PIS_COFINS_CST_Grupo INTEGER,
  FOREIGN KEY (ID_Tipo_Tributacao_IPI, ID_IPI_CST_Grupo) REFERENCES PG_IPI_CST_Grupo,
  FOREIGN KEY (ID_Tipo_Tributacao_ICMS, Codigo_ICMS_CST) REFERENCES PG_ICMS_CST
);
COMMENT ON TABLE PG_Classificacao_Fiscal IS 'Classificações Fiscais';

-- Sales destinations of a company.
CREATE TABLE IF NOT EXISTS PG_Destino_Venda (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Destino_Venda INTEGER NOT NULL,
  Descricao_Destino_Venda VARCHAR(50),
  Descricao_Calculo VARCHAR(200),
  Codigo_Classif_Fiscal INTEGER REFERENCES PG_Classificacao_Fiscal,
  Disponivel CHAR(1),
  ID_Tipo_Tributacao_IPI INTEGER REFERENCES PG_Tipo_Tributacao,
  ID_IPI_CST_Grupo INTEGER,
  Codigo_Enquadramento_Legal_IPI INTEGER REFERENCES PG_IPI_Enquadramento_Legal,
  Interest_ID_Tipo_Trib_IPI INTEGER,
  Interest_ID_IPI_CST_Grupo INTEGER,
  Interest_CEnquadr_Legal_IPI INTEGER,
  ID_Tipo_Tributacao_ICMS INTEGER REFERENCES PG_Tipo_Tributacao,
  Codigo_ICMS_CST CHAR(2),
  Interest_ID_Tipo_Trib_ICMS INTEGER,
  Interest_Codigo_ICMS_CST CHAR(2),
  ID_PIS_COFINS_CST_Grupo INTEGER REFERENCES PG_PIS_COFINS_CST_Grupo,
  Interest_ID_PIS_COFINS_CST_Grupo INTEGER,
  PRIMARY KEY (ID_Empresa, ID_Destino_Venda),
  FOREIGN KEY (ID_Tipo_Tributacao_IPI, ID_IPI_CST_Grupo) REFERENCES PG_IPI_CST_Grupo,
  FOREIGN KEY (ID_Tipo_Tributacao_ICMS, Codigo_ICMS_CST) REFERENCES PG_ICMS_CST
);
COMMENT ON TABLE PG_Destino_Venda IS 'Destinos de Venda';

-- Purchase origins, common to all companies.
CREATE TABLE IF NOT EXISTS PG_Origem_Compra (
  ID_Origem_Compra INTEGER PRIMARY KEY,
  Descricao_Origem_Compra VARCHAR(50),
  Descricao_Calculo VARCHAR(200),
  Interest_Aliqu_ICMS_Fixo NUMERIC(6,2),
  Interest_Reducao_ICMS_Fixo NUMERIC(6,2),
  ID_Tipo_Tributacao_IPI INTEGER REFERENCES PG_Tipo_Tributacao,
  ID_IPI_CST_Grupo INTEGER,
  Codigo_Enquadramento_Legal_IPI INTEGER REFERENCES PG_IPI_Enquadramento_Legal,
  Interest_ID_Tipo_Trib_IPI INTEGER,
  Interest_ID_IPI_CST_Grupo INTEGER,
  Interest_CEnquadr_Legal_IPI INTEGER,
  ID_Tipo_Tributacao_ICMS INTEGER REFERENCES PG_Tipo_Tributacao,
  Codigo_ICMS_CST CHAR(2),
  Interest_ID_Tipo_Trib_ICMS INTEGER,
  Interest_Codigo_ICMS_CST CHAR(2),
  ID_PIS_COFINS_CST_Grupo INTEGER REFERENCES PG_PIS_COFINS_CST_Grupo,
  Interest_ID_PIS_COFINS_CST_Grupo INTEGER,
  FOREIGN KEY (ID_Tipo_Tributacao_IPI, ID_IPI_CST_Grupo) REFERENCES PG_IPI_CST_Grupo,
  FOREIGN KEY (ID_Tipo_Tributacao_ICMS, Codigo_ICMS_CST) REFERENCES PG_ICMS_CST
);
COMMENT ON TABLE PG_Origem_Compra IS 'Origens de Compra';
