-- Bank files: the banks' record layouts that describe remittance and return files, the bank
-- instructions with their codes at each bank, and the statuses of the batches and of their
-- return items. The record kinds, species and content codes whose numbers the file engine
-- tests are fixed; the registers only name them.

CREATE TABLE IF NOT EXISTS FI_Tipo_Layout (
  ID_Tipo_Layout INTEGER PRIMARY KEY,
  Descr_Tipo_Layout VARCHAR(50)
);
COMMENT ON TABLE FI_Tipo_Layout IS 'Tipos de Layout';

CREATE TABLE IF NOT EXISTS FI_Especie_Banco_Layout (
  ID_Especie_Banco_Layout INTEGER PRIMARY KEY,
  Descr_Especie_Banco_Layout VARCHAR(50)
);
COMMENT ON TABLE FI_Especie_Banco_Layout IS 'Espécies de Layout Bancário';

CREATE TABLE IF NOT EXISTS FI_Layout_Conteudo (
  ID_Layout_Conteudo INTEGER PRIMARY KEY,
  Descr_Layout_Conteudo VARCHAR(50)
);
COMMENT ON TABLE FI_Layout_Conteudo IS 'Conteúdos de Layout';

-- A layout of one bank, species and direction ("REM" remittance, "RET" return); the folder is
-- a workstation's path, kept as chosen.
CREATE TABLE IF NOT EXISTS FI_Banco_Layout (
  ID_Banco_Layout SERIAL PRIMARY KEY,
  Numero_Registro_Banco INTEGER REFERENCES FI_Banco,
  ID_Especie_Banco_Layout INTEGER REFERENCES FI_Especie_Banco_Layout,
  Remessa_ou_Retorno CHAR(3),
  Diretorio_Leitura_Gravacao VARCHAR(60),
  Numero_Sequencial_da_Remessa INTEGER,
  Qtde_de_Dias_para_Protesto INTEGER
);
COMMENT ON TABLE FI_Banco_Layout IS 'Layouts de Banco';

CREATE TABLE IF NOT EXISTS FI_Banco_Layout_Item (
  ID_Banco_Layout INTEGER NOT NULL REFERENCES FI_Banco_Layout ON DELETE CASCADE,
  ID_Tipo_Layout INTEGER NOT NULL REFERENCES FI_Tipo_Layout,
  Posicao_Inicial INTEGER NOT NULL,
  Posicao_Final INTEGER,
  ID_Layout_Conteudo INTEGER REFERENCES FI_Layout_Conteudo,
  Texto_Fixo VARCHAR(100),
  PRIMARY KEY (ID_Banco_Layout, ID_Tipo_Layout, Posicao_Inicial)
);
COMMENT ON TABLE FI_Banco_Layout_Item IS 'Itens de Layout';

CREATE TABLE IF NOT EXISTS FI_Tipo_Instrucao_Bancaria (
  ID_Tipo_Instrucao_Bancaria INTEGER PRIMARY KEY,
  Descr_Tipo_Instrucao_Bancaria VARCHAR(50)
);
COMMENT ON TABLE FI_Tipo_Instrucao_Bancaria IS 'Tipos de Instrução Bancária';

CREATE TABLE IF NOT EXISTS FI_Instrucao_Bancaria (
  ID_Instrucao_Bancaria INTEGER PRIMARY KEY,
  ID_Tipo_Instrucao_Bancaria INTEGER REFERENCES FI_Tipo_Instrucao_Bancaria,
  Descr_Instrucao_Bancaria VARCHAR(50)
);
COMMENT ON TABLE FI_Instrucao_Bancaria IS 'Instruções Bancárias';

-- An instruction's code at one bank: transaction type, first and second collection
-- instruction, two characters each.
CREATE TABLE IF NOT EXISTS FI_Banco_Instrucao_Bancaria (
  ID_Instrucao_Bancaria INTEGER NOT NULL REFERENCES FI_Instrucao_Bancaria,
  Numero_Registro_Banco INTEGER NOT NULL REFERENCES FI_Banco,
  Codigo_Instrucao_no_Banco VARCHAR(10) NOT NULL,
  PRIMARY KEY (ID_Instrucao_Bancaria, Numero_Registro_Banco)
);
COMMENT ON TABLE FI_Banco_Instrucao_Bancaria IS 'Instruções Bancárias por Banco';

-- Batch statuses: 1 awaiting remittance, 2 remitted.
CREATE TABLE IF NOT EXISTS FI_Status_Bordero (
  ID_Status_Bordero INTEGER PRIMARY KEY,
  Descr_Status_Bordero VARCHAR(50)
);
COMMENT ON TABLE FI_Status_Bordero IS 'Status de Borderô';

-- Return item statuses: 1 read, not yet processed.
CREATE TABLE IF NOT EXISTS FI_Status_Retorno_Bordero (
  ID_Status_Retorno_Bordero INTEGER PRIMARY KEY,
  Descr_Status_Retorno_Bordero VARCHAR(50)
);
COMMENT ON TABLE FI_Status_Retorno_Bordero IS 'Status de Retorno de Borderô';

-- The days a deposit of the float rule takes to clear.
ALTER TABLE FI_Floating ADD COLUMNS (
  Qtde_de_Dias INTEGER
);

-- What a remittance batch carries to the file: who created, sent and cancelled it and the
-- movements that did it, the title species, the messages and instruction codes for the bank,
-- the account a payment batch credits and the layout species that picks the bank's layout.
ALTER TABLE FI_Bordero ADD COLUMNS (
  ID_Resp_Inclusao INTEGER REFERENCES CA_Entidade,
  ID_Resp_Envio INTEGER REFERENCES CA_Entidade,
  ID_Movimento_Gerado INTEGER,
  ID_Especie_Titulo INTEGER REFERENCES FI_Especie_Titulo,
  ID_Resp_Cancelamento INTEGER REFERENCES CA_Entidade,
  Motivo_Cancelamento VARCHAR(100),
  Data_Cancelamento DATETIME,
  ID_Movimento_Cancelamento INTEGER,
  Bordero_Mensagem_01 VARCHAR(80),
  Bordero_Mensagem_02 VARCHAR(80),
  Bordero_Mensagem_03 VARCHAR(80),
  Bordero_Mensagem_04 VARCHAR(80),
  Primeira_Instrucao_de_Cobranca CHAR(2),
  Segunda_Instrucao_de_Cobranca CHAR(2),
  Conta_para_Credito_Banco INTEGER REFERENCES FI_Banco,
  Conta_para_Credito_Agencia INTEGER,
  Conta_para_Credito_Numero VARCHAR(10),
  Conta_para_Credito_DV VARCHAR(2),
  ID_Especie_Banco_Layout INTEGER REFERENCES FI_Especie_Banco_Layout
);

-- The bank instruction of a batch's title.
ALTER TABLE FI_Bordero_Item ADD COLUMNS (
  ID_Instrucao_Bancaria INTEGER REFERENCES FI_Instrucao_Bancaria
);

-- The account each title of a remitted batch left, where its cancellation puts it back; written
-- by the server's remittance only.
ALTER TABLE FI_Bordero_Item ADD COLUMNS (
  ID_Empresa_Conta_Anterior INTEGER,
  ID_Conta_Anterior INTEGER,
  FOREIGN KEY (ID_Empresa_Conta_Anterior, ID_Conta_Anterior) REFERENCES FI_Conta
);
