-- The bank instructions of titles, as the title's instruction history reads them: the batches
-- of loose instructions with their titles, and the returns the banks sent for titles (the
-- instruction codes and the instruction each remitted title carried are the bank layouts',
-- 920_bancos_layouts.sql). The bank-file windows add the rest of their columns.

-- Status 1 is a batch of loose instructions not sent yet.
CREATE TABLE IF NOT EXISTS FI_Bordero_Instrucao_Avulsa (
  ID_Bordero_Instrucao_Avulsa SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  ID_Conta INTEGER,
  ID_Status_Bordero_Instr_Avulsa INTEGER,
  Data_Inclusao DATETIME,
  Data_Envio DATETIME,
  FOREIGN KEY (ID_Empresa, ID_Conta) REFERENCES FI_Conta
);
COMMENT ON TABLE FI_Bordero_Instrucao_Avulsa IS 'Borderôs de Instruções Avulsas';

CREATE TABLE IF NOT EXISTS FI_Bordero_Instrucao_Avulsa_Item (
  ID_Bordero_Instrucao_Avulsa INTEGER NOT NULL REFERENCES FI_Bordero_Instrucao_Avulsa ON DELETE CASCADE,
  ID_Bordero_Instrucao_Avulsa_Item INTEGER NOT NULL,
  ID_Titulo INTEGER REFERENCES FI_Titulo,
  ID_Instrucao_Bancaria INTEGER REFERENCES FI_Instrucao_Bancaria,
  PRIMARY KEY (ID_Bordero_Instrucao_Avulsa, ID_Bordero_Instrucao_Avulsa_Item)
);
COMMENT ON TABLE FI_Bordero_Instrucao_Avulsa_Item IS 'Títulos de Borderôs de Instruções Avulsas';

-- Status 1 is a return read but not processed yet.
CREATE TABLE IF NOT EXISTS FI_Retorno_Bordero (
  ID_Retorno_Bordero SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  ID_Titulo INTEGER REFERENCES FI_Titulo,
  ID_Instrucao_Bancaria INTEGER REFERENCES FI_Instrucao_Bancaria,
  ID_Status_Retorno_Bordero INTEGER,
  Data_Gravacao DATETIME
);
COMMENT ON TABLE FI_Retorno_Bordero IS 'Retornos de Borderôs';
