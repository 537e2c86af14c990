-- The bank instructions of titles, as the title's instruction history reads them: the batches
-- of loose instructions with their titles, and the returns the banks sent for titles (the
-- instruction codes and the instruction each remitted title carried are the bank layouts',
-- 920_bancos_layouts.sql). The bank-file windows add the rest of their columns.

-- Status 1 is a batch of loose instructions not sent yet.
CREATE TABLE IF NOT EXISTS FI_Bordero_Instrucao_Avulsa (
  ID_Bordero_Instrucao_Avulsa SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  ID_Conta INTEGER,
  ID_Status_Bordero_Instr_Avulsa INTEGER REFERENCES FI_Status_Bordero_Instr_Avulsa,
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
  ID_Status_Retorno_Bordero INTEGER REFERENCES FI_Status_Retorno_Bordero,
  Data_Gravacao DATETIME
);
COMMENT ON TABLE FI_Retorno_Bordero IS 'Retornos de Borderôs';

-- What a loose-instruction batch records of its life: who created, sent and cancelled it, the
-- movements that did it and the species of its titles; each title's item carries its company.
ALTER TABLE FI_Bordero_Instrucao_Avulsa ADD COLUMNS (
  ID_Resp_Inclusao INTEGER REFERENCES CA_Entidade,
  ID_Resp_Envio INTEGER REFERENCES CA_Entidade,
  ID_Movimento_Gerado INTEGER,
  ID_Especie_Titulo INTEGER REFERENCES FI_Especie_Titulo,
  ID_Resp_Cancelamento INTEGER REFERENCES CA_Entidade,
  Motivo_Cancelamento VARCHAR(100),
  Data_Cancelamento DATETIME,
  ID_Movimento_Cancelamento INTEGER
);

ALTER TABLE FI_Bordero_Instrucao_Avulsa_Item ADD COLUMNS (
  ID_Empresa INTEGER REFERENCES PG_Empresa
);

-- Loose-instruction batch statuses: 1 awaiting sending, 2 remitted, 3 cancelled.
CREATE TABLE IF NOT EXISTS FI_Status_Bordero_Instr_Avulsa (
  ID_Status_Bordero_Instr_Avulsa INTEGER PRIMARY KEY,
  Descr_Status_Bordero_InstrAvulsa VARCHAR(50)
);
COMMENT ON TABLE FI_Status_Bordero_Instr_Avulsa IS 'Status de Borderô de Instrução Avulsa';

-- What a bank's return line brought, as the return window lists it: the file, the layout, the
-- title and its account, the bank's dates and amounts (converted), the occurrence with the
-- instruction it maps to, and who read and who processed it.
ALTER TABLE FI_Retorno_Bordero ADD COLUMNS (
  Nome_Arquivo VARCHAR(50),
  ID_Banco_Layout INTEGER REFERENCES FI_Banco_Layout,
  Numero_Registro_Banco INTEGER REFERENCES FI_Banco,
  Numero_do_Titulo VARCHAR(25),
  ID_Empresa_Conta INTEGER,
  ID_Conta INTEGER,
  Agencia_de_Credito VARCHAR(10),
  Conta_de_Credito VARCHAR(20),
  DigVerif_Conta_de_Credito VARCHAR(5),
  Tipo_Inscr_Empresa VARCHAR(5),
  Nr_Inscricao_Empresa VARCHAR(20),
  Tipo_de_Moeda VARCHAR(5),
  Tipo_de_Carteira VARCHAR(5),
  Agencia_Cobradora VARCHAR(10),
  Banco_Cobrador VARCHAR(5),
  Tipo_de_Especie VARCHAR(5),
  Numero_Bancario VARCHAR(50),
  Autenticacao_Eletronica_CPagar VARCHAR(100),
  Codigo_da_Ocorrencia VARCHAR(5),
  Data_de_Credito DATETIME,
  Data_de_Vencimento DATETIME,
  Data_de_Pagamento DATETIME,
  Valor_do_Titulo NUMERIC(18,2),
  Tarifa_de_Cobranca NUMERIC(18,2),
  Outras_Despesas NUMERIC(18,2),
  Juros_Cobrado NUMERIC(18,2),
  Valor_do_Desconto NUMERIC(18,2),
  Valor_do_Abatimento NUMERIC(18,2),
  Valor_Pago NUMERIC(18,2),
  Mora_Pago NUMERIC(18,2),
  Valor_IOF NUMERIC(18,2),
  Outros_Creditos NUMERIC(18,2),
  Sacador_Avalista VARCHAR(60),
  ID_Resp_Retorno INTEGER REFERENCES CA_Entidade,
  ID_Resp_Processamento_do_Retorno INTEGER REFERENCES CA_Entidade,
  Data_Processamento_do_Retorno DATETIME,
  FOREIGN KEY (ID_Empresa_Conta, ID_Conta) REFERENCES FI_Conta
);
