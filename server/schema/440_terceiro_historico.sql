-- The fiscal parameters of a third party with the stamp of each group's last change, the
-- financial history of a CNPJ root, the open titles its report reads, and the earlier versions
-- of the third parties.
ALTER TABLE PG_Terceiro ADD COLUMNS (
  Data_Modif_Suspensao_IPI DATETIME,
  ID_Resp_Modif_Suspensao_IPI INTEGER REFERENCES CA_Entidade,
  Data_Modif_Isencao_ICMS DATETIME,
  ID_Resp_Modif_Isencao_ICMS INTEGER REFERENCES CA_Entidade,
  Data_Modif_Suspensao_ICMS_Benef DATETIME,
  ID_Resp_Modif_Suspensao_ICMS_Benef INTEGER REFERENCES CA_Entidade,
  Data_Modif_Suspensao_ICMS_Fat DATETIME,
  ID_Resp_Modif_Suspensao_ICMS_Fat INTEGER REFERENCES CA_Entidade
);

-- A dated note of what a customer owed and how its collection went; it belongs to the CNPJ
-- root (the first eight characters of CNPJ_CPF), so every branch of the entity shares it.
CREATE TABLE IF NOT EXISTS PG_Terceiro_Historico_Financeiro (
  ID_Terceiro_Historico_Financ SERIAL PRIMARY KEY,
  Raiz_do_CNPJ VARCHAR(8) NOT NULL,
  Data_do_Historico DATE,
  Valor_Total_Devido_na_Data NUMERIC(18,2),
  Observacao TEXT,
  Data_Inclusao DATETIME,
  ID_Resp_Inclusao INTEGER REFERENCES CA_Entidade
);
COMMENT ON TABLE PG_Terceiro_Historico_Financeiro IS 'Históricos Financeiros dos Terceiros';
CREATE INDEX IF NOT EXISTS IX_PG_Terceiro_Historico_Financeiro_Raiz ON PG_Terceiro_Historico_Financeiro (Raiz_do_CNPJ);

-- Financial titles (receivables and payables). The columns here are those the financial
-- history report reads; the finance area adds the rest.
CREATE TABLE IF NOT EXISTS FI_Titulo (
  ID_Titulo SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  ID_Terceiro INTEGER REFERENCES PG_Terceiro,
  ID_Especie_Titulo INTEGER,
  ID_Status_Titulo INTEGER,
  Data_Emissao DATE,
  Data_Vencimento DATE,
  Titulo_Saldo NUMERIC(18,2),
  Juros_Saldo NUMERIC(18,2),
  Multa_Saldo NUMERIC(18,2)
);
COMMENT ON TABLE FI_Titulo IS 'Títulos';
CREATE INDEX IF NOT EXISTS IX_FI_Titulo_Terceiro ON FI_Titulo (ID_Terceiro, ID_Status_Titulo);

-- A copy of a PG_Terceiro row after each insert and update, by apply or by any command, made
-- in the same transaction; Incl_SS_PG_Terceiro is the time of the copy. Only these two
-- columns are declared here: the server gives the table every column of PG_Terceiro and
-- keeps it filled (server/core/RowHistory.h). Clients only read it.
CREATE TABLE IF NOT EXISTS SnapShot_PG_Terceiro (
  ID_SnapShot_PG_Terceiro SERIAL PRIMARY KEY,
  Incl_SS_PG_Terceiro DATETIME NOT NULL
);
