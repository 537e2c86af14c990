-- E-mail outbox, workstations with their users and event log, and the server's own settings.

-- Every message the client hands over ("email_sender", "email_sender_externo"). Nothing is
-- sent from here: each row also has its message written as an .eml file in the mail folder.
CREATE TABLE IF NOT EXISTS VX_EMail_Saida (
  ID_EMail_Saida SERIAL PRIMARY KEY,
  Comando VARCHAR(30) NOT NULL,
  ID_Empresa INTEGER,
  ID_Entidade INTEGER,
  Para TEXT,
  Copia TEXT,
  Copia_Oculta TEXT,
  Assunto TEXT,
  Corpo TEXT,
  Formato_HTML CHAR(1) DEFAULT 'N',
  Envio_Forcado CHAR(1) DEFAULT 'N',
  Nome_Anexo VARCHAR(255),
  Anexo BLOB,
  Caminho_Anexo TEXT,
  Arquivo_EML TEXT,
  Data_Hora_Inclusao DATETIME
);

-- Workstations, keyed by host name; the hardware and system columns come from the
-- workstation's own report ("atualizar_dados_equipamento").
CREATE TABLE IF NOT EXISTS CA_Equipamento (
  ID_Equipamento VARCHAR(50) PRIMARY KEY,
  Descricao_Equipamento VARCHAR(50),
  Disponivel CHAR(1) DEFAULT 'N',
  Hostname VARCHAR(50),
  Processador VARCHAR(50),
  Service_Tag VARCHAR(50),
  Endereco_IP VARCHAR(50),
  Sistema_Operacional VARCHAR(150),
  Arquitetura_Sistema VARCHAR(15),
  Usuario_Dominio VARCHAR(50),
  Dominio VARCHAR(50),
  Memoria_Disponivel TEXT,
  Tamanho_HD TEXT,
  MacAddress TEXT,
  ServicePack VARCHAR(10),
  ID_Departamento INTEGER REFERENCES CA_Departamento,
  Modelo_Computador VARCHAR(50)
);
COMMENT ON TABLE CA_Equipamento IS 'Equipamentos';

-- Which user may work on which workstation.
CREATE TABLE IF NOT EXISTS CA_Entidade_Equipamento (
  ID_Entidade INTEGER NOT NULL REFERENCES CA_Entidade,
  ID_Equipamento VARCHAR(50) NOT NULL REFERENCES CA_Equipamento,
  Equipamento_Entidade_Disponivel CHAR(1) NOT NULL,
  PRIMARY KEY (ID_Entidade, ID_Equipamento)
);
COMMENT ON TABLE CA_Entidade_Equipamento IS 'Equipamentos das Entidades';

-- Events of users on workstations. Senha_Entidade never holds a password: it holds the
-- keyed digest (HMAC-SHA-256, hex) of the trimmed, upper-cased password sent with the event,
-- so that equal passwords can still be counted and compared.
CREATE TABLE IF NOT EXISTS CA_Entidade_Equipamento_Log (
  ID_Log SERIAL PRIMARY KEY,
  ID_Equipamento VARCHAR(50),
  ID_Entidade INTEGER,
  Descricao_Evento VARCHAR(150),
  Data_Hora_Evento DATETIME,
  Senha_Entidade VARCHAR(64)
);
CREATE INDEX IF NOT EXISTS IX_CA_Entidade_Equipamento_Log ON CA_Entidade_Equipamento_Log (ID_Entidade, Data_Hora_Evento);

-- Settings of the server itself (secrets among them). No client select or provider may read
-- this table; only the server's own code does.
CREATE TABLE IF NOT EXISTS VX_Configuracao_Servidor (
  Chave VARCHAR(60) PRIMARY KEY,
  Valor TEXT
);
