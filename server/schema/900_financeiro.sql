-- Finance: the codes that classify titles, the financial accounts and their groups, the
-- treasury movements that post on them, the remittance batches, and the columns of the
-- titles register (FI_Titulo is declared in 440_terceiro_historico.sql).

-- Species and statuses of a title: the codes the programs test are fixed numbers (species 1,
-- 2, 3 and 8 receivable, 5 payable, 6 issued cheques; status 1 open, 2 cancelled,
-- 3 liquidated, 4 included inside a treasury movement); the registers only name them.
CREATE TABLE IF NOT EXISTS FI_Especie_Titulo (
  ID_Especie_Titulo INTEGER PRIMARY KEY,
  Descr_Especie_Titulo VARCHAR(50)
);

CREATE TABLE IF NOT EXISTS FI_Status_Titulo (
  ID_Status_Titulo INTEGER PRIMARY KEY,
  Descr_Status_Titulo VARCHAR(50)
);

-- Account groups: 1, 10 and 11 hold the wallet's accounts, 2 to 6 those held at a bank.
CREATE TABLE IF NOT EXISTS FI_Conta_Grupo (
  ID_Conta_Grupo INTEGER PRIMARY KEY,
  Descr_Conta_Grupo VARCHAR(50),
  Permite_Criacao_de_Bordero CHAR(1)
);

-- The float rules of a company's bank accounts (days a deposit takes to clear).
CREATE TABLE IF NOT EXISTS FI_Floating (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Floating INTEGER NOT NULL,
  Descr_Floating VARCHAR(50),
  PRIMARY KEY (ID_Empresa, ID_Floating)
);
COMMENT ON TABLE FI_Floating IS 'Floating Bancário';

-- Financial accounts of a company (cash, banks, the wallet), keyed by company and number.
CREATE TABLE IF NOT EXISTS FI_Conta (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Conta INTEGER NOT NULL,
  Descr_Conta VARCHAR(50),
  ID_Conta_Grupo INTEGER REFERENCES FI_Conta_Grupo,
  Numero_Registro_Banco INTEGER REFERENCES FI_Banco,
  Agencia INTEGER,
  Agencia_Dig VARCHAR(2),
  Conta_Corrente VARCHAR(10),
  Conta_Corrente_Dig VARCHAR(2),
  Permite_Saldo_Negativo CHAR(1),
  ID_Conta_Contabil VARCHAR(20),
  Saldo_Atual NUMERIC(18,2),
  ID_Floating INTEGER,
  ID_Conta_Credito INTEGER,
  Bordero_Mensagem_01 VARCHAR(80),
  Bordero_Mensagem_02 VARCHAR(80),
  Bordero_Mensagem_03 VARCHAR(80),
  Bordero_Mensagem_04 VARCHAR(80),
  Codigo_da_Empresa_no_Banco VARCHAR(50),
  PRIMARY KEY (ID_Empresa, ID_Conta)
);
COMMENT ON TABLE FI_Conta IS 'Contas Financeiras';

-- Treasury movements: a header, its lines on the accounts and the titles each line moved.
-- Only the server writes them.
CREATE TABLE IF NOT EXISTS FI_Status_Movimento (
  ID_Status_Movimento INTEGER PRIMARY KEY,
  Descr_Status_Movimento VARCHAR(50)
);

CREATE TABLE IF NOT EXISTS FI_Tipo_Movimento (
  ID_Tipo_Movimento INTEGER PRIMARY KEY,
  Descr_Tipo_Movimento VARCHAR(50)
);

CREATE TABLE IF NOT EXISTS FI_Tipo_Movimento_Item (
  ID_Tipo_Movimento_Item INTEGER PRIMARY KEY,
  Descr_Resu_Tipo_Movimento_Item VARCHAR(50),
  Descr_Tipo_Movimento_Item VARCHAR(50)
);

CREATE TABLE IF NOT EXISTS FI_Movimento (
  ID_Movimento SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  ID_Tipo_Movimento INTEGER REFERENCES FI_Tipo_Movimento,
  Data_Inclusao DATETIME,
  ID_Resp_Inclusao INTEGER REFERENCES CA_Entidade,
  Observacao VARCHAR(100),
  ID_Status_Movimento INTEGER REFERENCES FI_Status_Movimento,
  Data_do_Movimento DATE,
  Integrado_para_Contabilidade CHAR(1),
  ID_Resp_Cancelamento INTEGER REFERENCES CA_Entidade,
  Data_Cancelamento DATETIME,
  Motivo_Cancelamento VARCHAR(200),
  ID_Movimento_Cancelamento INTEGER
);
COMMENT ON TABLE FI_Movimento IS 'Movimentos Financeiros';

CREATE TABLE IF NOT EXISTS FI_Movimento_Item (
  ID_Movimento INTEGER NOT NULL REFERENCES FI_Movimento ON DELETE CASCADE,
  ID_Movimento_Item INTEGER NOT NULL,
  ID_Tipo_Movimento_Item INTEGER REFERENCES FI_Tipo_Movimento_Item,
  ID_Empresa INTEGER,
  ID_Conta INTEGER,
  Valor_Credito NUMERIC(18,2),
  Valor_Debito NUMERIC(18,2),
  PRIMARY KEY (ID_Movimento, ID_Movimento_Item),
  FOREIGN KEY (ID_Empresa, ID_Conta) REFERENCES FI_Conta
);
COMMENT ON TABLE FI_Movimento_Item IS 'Itens de Movimentos Financeiros';

CREATE TABLE IF NOT EXISTS FI_Movimento_Item_Titulo (
  ID_Movimento INTEGER NOT NULL,
  ID_Movimento_Item INTEGER NOT NULL,
  ID_Titulo INTEGER NOT NULL REFERENCES FI_Titulo,
  Titulo_Valor_Pago NUMERIC(18,2),
  Juros_Valor_Pago NUMERIC(18,2),
  Multa_Valor_Pago NUMERIC(18,2),
  Abatimento_Valor NUMERIC(18,2),
  PRIMARY KEY (ID_Movimento, ID_Movimento_Item, ID_Titulo),
  FOREIGN KEY (ID_Movimento, ID_Movimento_Item) REFERENCES FI_Movimento_Item ON DELETE CASCADE
);
COMMENT ON TABLE FI_Movimento_Item_Titulo IS 'Títulos de Movimentos Financeiros';
CREATE INDEX IF NOT EXISTS IX_FI_Movimento_Item_Titulo_Titulo ON FI_Movimento_Item_Titulo (ID_Titulo);

-- Remittance batches of titles to a bank; status 1 is a batch awaiting sending. The bank-file
-- windows add the rest of their columns.
CREATE TABLE IF NOT EXISTS FI_Bordero (
  ID_Bordero SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  ID_Conta INTEGER,
  ID_Status_Bordero INTEGER,
  Data_Inclusao DATETIME,
  Data_Envio DATETIME,
  FOREIGN KEY (ID_Empresa, ID_Conta) REFERENCES FI_Conta
);
COMMENT ON TABLE FI_Bordero IS 'Borderôs';

CREATE TABLE IF NOT EXISTS FI_Bordero_Item (
  ID_Bordero INTEGER NOT NULL REFERENCES FI_Bordero ON DELETE CASCADE,
  ID_Bordero_Item INTEGER NOT NULL,
  ID_Empresa INTEGER,
  ID_Titulo INTEGER REFERENCES FI_Titulo,
  PRIMARY KEY (ID_Bordero, ID_Bordero_Item)
);
COMMENT ON TABLE FI_Bordero_Item IS 'Títulos de Borderôs';

-- The titles register's columns (the financial history, the invoicing and the receipt declared
-- the others).
ALTER TABLE FI_Titulo ADD COLUMNS (
  Serie_Documento VARCHAR(5),
  Juros_Valor NUMERIC(18,2),
  Multa_Valor NUMERIC(18,2),
  Abatimento_Valor NUMERIC(18,2),
  Numero_Bancario VARCHAR(50),
  ID_Empresa_Conta INTEGER,
  ID_Conta INTEGER,
  Data_Inclusao DATETIME,
  ID_Resp_Inclusao INTEGER REFERENCES CA_Entidade,
  Data_Alteracao DATETIME,
  ID_Resp_Alteracao INTEGER REFERENCES CA_Entidade,
  ID_Troca INTEGER REFERENCES PG_Troca,
  Observacao_Titulo VARCHAR(400),
  ID_Movimento_Origem INTEGER,
  Data_Cancelamento DATETIME,
  ID_Resp_Cancelamento INTEGER REFERENCES CA_Entidade,
  Motivo_Cancelamento VARCHAR(200),
  Motivo_Ultima_Alteracao VARCHAR(100),
  Nao_Transferir_para_Banco CHAR(1),
  Codigo_de_Barras_CPagar VARCHAR(60),
  Autenticacao_Eletronica_CPagar VARCHAR(100),
  Data_Envio_Cartorio DATE,
  Data_Protesto DATE,
  FOREIGN KEY (ID_Empresa_Conta, ID_Conta) REFERENCES FI_Conta
);

-- A copy of a FI_Titulo row after each insert and update, whoever writes it
-- (server/core/RowHistory.h); Incl_SS_FI_Titulo is the time of the copy.
CREATE TABLE IF NOT EXISTS SnapShot_FI_Titulo (
  ID_SnapShot_FI_Titulo SERIAL PRIMARY KEY,
  Incl_SS_FI_Titulo DATETIME NOT NULL
);

-- The finance parameters of a company: whether its finance windows ask for the fingerprint,
-- the days a title must still run to enter a batch, the highest payable title paid
-- electronically and the fixed text of debit notes.
ALTER TABLE FI_Parametro ADD COLUMNS (
  Verificacao_Impressao_Digital CHAR(1),
  Dias_Minimos_para_Bordero INTEGER,
  Vlr_Max_Titulo_CP_PgtoEletronico NUMERIC(18,2),
  Texto_Fixo_Nota_de_Debito VARCHAR(400)
);

-- The other records of a movement line: a funding request it paid (with each item paid) and
-- the detail lines of sundry receipts and expenses. Written by the server only.
CREATE TABLE IF NOT EXISTS FI_Movimento_Item_SV (
  ID_Movimento INTEGER NOT NULL,
  ID_Movimento_Item INTEGER NOT NULL,
  ID_Solicitacao_Verba INTEGER NOT NULL REFERENCES FI_Solicitacao_Verba,
  SV_Valor_Pago NUMERIC(18,2),
  PRIMARY KEY (ID_Movimento, ID_Movimento_Item, ID_Solicitacao_Verba),
  FOREIGN KEY (ID_Movimento, ID_Movimento_Item) REFERENCES FI_Movimento_Item ON DELETE CASCADE
);
COMMENT ON TABLE FI_Movimento_Item_SV IS 'Solicitações de Verba de Movimentos Financeiros';

CREATE TABLE IF NOT EXISTS FI_Movimento_Item_SV_Item (
  ID_Movimento INTEGER NOT NULL,
  ID_Movimento_Item INTEGER NOT NULL,
  ID_Solicitacao_Verba INTEGER NOT NULL,
  ID_Solicitacao_Verba_Item INTEGER NOT NULL,
  SV_Item_Valor_Pago NUMERIC(18,2),
  PRIMARY KEY (ID_Movimento, ID_Movimento_Item, ID_Solicitacao_Verba, ID_Solicitacao_Verba_Item),
  FOREIGN KEY (ID_Movimento, ID_Movimento_Item, ID_Solicitacao_Verba) REFERENCES FI_Movimento_Item_SV ON DELETE CASCADE
);
COMMENT ON TABLE FI_Movimento_Item_SV_Item IS 'Itens de Solicitações de Verba de Movimentos Financeiros';

CREATE TABLE IF NOT EXISTS FI_Movimento_Item_Detalhe (
  ID_Movimento INTEGER NOT NULL,
  ID_Movimento_Item INTEGER NOT NULL,
  ID_Detalhe INTEGER NOT NULL,
  Historico VARCHAR(200),
  Valor_do_Credito NUMERIC(18,2),
  Valor_do_Debito NUMERIC(18,2),
  ID_Centro_Custo INTEGER,
  PRIMARY KEY (ID_Movimento, ID_Movimento_Item, ID_Detalhe),
  FOREIGN KEY (ID_Movimento, ID_Movimento_Item) REFERENCES FI_Movimento_Item ON DELETE CASCADE
);
COMMENT ON TABLE FI_Movimento_Item_Detalhe IS 'Detalhes de Itens de Movimentos Financeiros';

-- Funding requests: the header's register columns (the pending-approvals poll declared the
-- rest), the items and the statuses of both. A movement of kind 17 pays them.
CREATE TABLE IF NOT EXISTS FI_Status_Solicitacao_Verba (
  ID_Status_Solicitacao_Verba INTEGER PRIMARY KEY,
  Descr_Status_Solicitacao_Verba VARCHAR(50)
);

CREATE TABLE IF NOT EXISTS FI_Status_Solicitacao_Verba_Item (
  ID_Status_Sol_Verba_Item INTEGER PRIMARY KEY,
  Descr_Status_Sol_Verba_Item VARCHAR(50)
);

ALTER TABLE FI_Solicitacao_Verba ADD COLUMNS (
  Data_Previsao DATE,
  Descr_Geral_SV VARCHAR(50),
  Observacao_SV VARCHAR(100),
  Valor_Total_Solicitado NUMERIC(18,2),
  Valor_Total_Aprovado NUMERIC(18,2),
  Valor_Total_Pago NUMERIC(18,2)
);

CREATE TABLE IF NOT EXISTS FI_Solicitacao_Verba_Item (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Solicitacao_Verba INTEGER NOT NULL REFERENCES FI_Solicitacao_Verba ON DELETE CASCADE,
  ID_Solicitacao_Verba_Item INTEGER NOT NULL,
  Descr_SV_Item VARCHAR(100),
  ID_Conta INTEGER,
  ID_Centro_Custo INTEGER,
  Valor_Solicitado NUMERIC(18,2),
  Valor_Aprovado NUMERIC(18,2),
  Valor_Pago NUMERIC(18,2),
  Deposito_NRegistro_Banco INTEGER,
  Deposito_Agencia INTEGER,
  Deposito_Agencia_Nome VARCHAR(50),
  Deposito_Numero_Conta VARCHAR(100),
  Deposito_Dig_Conta VARCHAR(2),
  Deposito_Nome_Correntista VARCHAR(60),
  ID_Status_Sol_Verba_Item INTEGER REFERENCES FI_Status_Solicitacao_Verba_Item,
  ID_Resp_Cancelamento INTEGER REFERENCES CA_Entidade,
  Data_do_Cancelamento DATETIME,
  Motivo_do_Cancelamento VARCHAR(100),
  PRIMARY KEY (ID_Empresa, ID_Solicitacao_Verba, ID_Solicitacao_Verba_Item),
  FOREIGN KEY (ID_Empresa, ID_Conta) REFERENCES FI_Conta
);
COMMENT ON TABLE FI_Solicitacao_Verba_Item IS 'Itens de Solicitações de Verba';

-- The account an issued cheque included in a movement is drawn on.
ALTER TABLE FI_Titulo ADD COLUMNS (
  ID_Empresa_Conta_Debito_Credito INTEGER,
  ID_Conta_Debito_Credito INTEGER
);

-- The daily balances of an account: one row per date with finalised lines on it, the balance
-- before that day's lines and at its end. The server's posting keeps them (and the account's
-- Saldo_Atual, the latest end balance); the account statement reads them.
CREATE TABLE IF NOT EXISTS FI_Conta_Saldo (
  ID_Empresa INTEGER NOT NULL,
  ID_Conta INTEGER NOT NULL,
  Data DATE NOT NULL,
  Saldo_Anterior NUMERIC(18,2),
  Saldo_na_Data NUMERIC(18,2),
  PRIMARY KEY (ID_Empresa, ID_Conta, Data),
  FOREIGN KEY (ID_Empresa, ID_Conta) REFERENCES FI_Conta
);
COMMENT ON TABLE FI_Conta_Saldo IS 'Saldos Diários das Contas Financeiras';
