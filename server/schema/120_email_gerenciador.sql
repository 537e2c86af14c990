-- The people finder and the e-mail manager: the user columns they read, departments, profiles,
-- user groups and company groups, the folder of the e-mail server's message files, and the
-- e-mail server's send log.
--
-- The send log (SendLog and the tables around it) is the log of the company's e-mail server,
-- which the e-mail manager lists through the provider "dspSendLog" of the module "EMail". It
-- is not the outbox of "email_sender" (VX_EMail_Saida): that handler writes none of these
-- rows. The rows come from the e-mail server itself (here the demo and the test fixtures),
-- and each message is a file "o<MessageGUID without braces and dashes>.MSG" in the folder
-- <Emails_Enviados_e_Recebidos>/yyyy-MM/dd/ of the day it was logged.

CREATE TABLE IF NOT EXISTS PG_Empresa_Grupo (
  ID_Empresa_Grupo INTEGER PRIMARY KEY,
  Descricao_Empresa_Grupo VARCHAR(50)
);

-- Emails_Enviados_e_Recebidos: the base folder of the e-mail server's message files.
ALTER TABLE PG_Parametro ADD COLUMNS (
  Emails_Enviados_e_Recebidos VARCHAR(255)
);

-- The e-mail manager of user ID_Entidade_Gerenc_EMail_Restrita does not offer the mail of
-- user ID_Entidade_Oculta_Gerenc_EMail (0 or null: no such rule).
ALTER TABLE CA_Parametro ADD COLUMNS (
  ID_Entidade_Gerenc_EMail_Restrita INTEGER DEFAULT 359 REFERENCES CA_Entidade,
  ID_Entidade_Oculta_Gerenc_EMail INTEGER DEFAULT 18 REFERENCES CA_Entidade
);

-- The e-mail server's log: one SendLog row per message handed over, one SendLogRecipient row
-- per recipient of it.
CREATE TABLE IF NOT EXISTS Address (
  AddressID SERIAL PRIMARY KEY,
  Address VARCHAR(255) NOT NULL
);
CREATE INDEX IF NOT EXISTS IX_Address_Address ON Address (Address);

CREATE TABLE IF NOT EXISTS MessageDetails (
  MessageID SERIAL PRIMARY KEY,
  Subject VARCHAR(255),
  NumberOfAttachments INTEGER DEFAULT 0,
  MessageGUID VARCHAR(40)
);

CREATE TABLE IF NOT EXISTS Recipient (
  RecipientID SERIAL PRIMARY KEY,
  RecipientAddressID INTEGER NOT NULL
);

CREATE TABLE IF NOT EXISTS SendLog (
  SendLogID SERIAL PRIMARY KEY,
  MessageID INTEGER NOT NULL,
  SenderAddressID INTEGER NOT NULL,
  DateTime DATETIME NOT NULL
);
CREATE INDEX IF NOT EXISTS IX_SendLog_DateTime ON SendLog (DateTime);

CREATE TABLE IF NOT EXISTS SendLogRecipient (
  SendLogRecipientID SERIAL PRIMARY KEY,
  SendLogID INTEGER NOT NULL,
  RecipientID INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS IX_SendLogRecipient ON SendLogRecipient (SendLogID);
