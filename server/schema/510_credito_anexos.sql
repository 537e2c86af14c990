-- The documents of a credit analysis (PDF files on the credit FTP account, one folder per CNPJ
-- root), the commercial references gathered during the analysis, the latest credit
-- consultation of a third party (earlier ones live in SnapShot_PG_Terceiro) and the order in
-- which companies are listed.

-- Written only by "update_pg_terceiro_credito_anexo". Filial is the branch number the file
-- was sent for (NULL when its type needs none).
CREATE TABLE IF NOT EXISTS PG_Terceiro_Credito_Anexo (
  ID_Anexo SERIAL PRIMARY KEY,
  ID_Terceiro_Credito INTEGER NOT NULL,
  ID_Tipo_Anexo_Credito INTEGER NOT NULL REFERENCES PG_Tipo_Anexo_Credito,
  Nome_do_Arquivo_Anexo VARCHAR(100) NOT NULL,
  ID_Resp_Inclusao_Anexo INTEGER REFERENCES CA_Entidade,
  Filial INTEGER,
  Data_Inclusao_Anexo DATETIME
);
COMMENT ON TABLE PG_Terceiro_Credito_Anexo IS 'Anexos de Análises de Crédito';
CREATE INDEX IF NOT EXISTS IX_PG_Terceiro_Credito_Anexo_Analise ON PG_Terceiro_Credito_Anexo (ID_Terceiro_Credito, ID_Tipo_Anexo_Credito);
CREATE INDEX IF NOT EXISTS IX_PG_Terceiro_Credito_Anexo_Nome ON PG_Terceiro_Credito_Anexo (Nome_do_Arquivo_Anexo);

-- What other suppliers report about the customer; the key is the analysis and a sequence
-- within it (the highest plus one), so two workstations cannot store the same sequence.
CREATE TABLE IF NOT EXISTS PG_Terceiro_Credito_InfComercial (
  ID_Terceiro_Credito INTEGER NOT NULL,
  ID_Terceiro_Credito_InfComercial INTEGER NOT NULL,
  Data_da_Consulta DATETIME,
  Empresa_Consulta VARCHAR(50),
  Telefone VARCHAR(20),
  Nome_do_Contato VARCHAR(20),
  Cliente_Desde VARCHAR(10),
  Ultima_Compra_Valor NUMERIC(18,2),
  Ultima_Compra_Data DATETIME,
  Maior_Fatura NUMERIC(18,2),
  Maior_Acumulo NUMERIC(18,2),
  Limite NUMERIC(18,2),
  Conceito VARCHAR(10),
  Valor_a_Vencer NUMERIC(18,2),
  Observacoes_Comerciais VARCHAR(100),
  Maior_Fatura_Data DATETIME,
  Pagamentos VARCHAR(30),
  PRIMARY KEY (ID_Terceiro_Credito, ID_Terceiro_Credito_InfComercial)
);

ALTER TABLE PG_Empresa ADD COLUMNS (
  Ordem_de_Selecao INTEGER
);
