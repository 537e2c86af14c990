-- Access control and system parameters.

-- The one row of system parameters: versions of the executables and the FTP accounts
-- that serve the executables and the credit-analysis attachments.
CREATE TABLE IF NOT EXISTS CA_Parametro (
  ID_Parametro SERIAL PRIMARY KEY,
  EXE_Cliente_Versao_Atual VARCHAR(20),
  EXE_Atualizador_Versao_Atual VARCHAR(20),
  EXE_Cliente_FTP_Usuario VARCHAR(60),
  EXE_Cliente_FTP_Senha VARCHAR(60),
  EXE_Cliente_FTP_Endereco VARCHAR(100),
  EXE_Cliente_FTP_Porta VARCHAR(10),
  Arquivos_Credito_FTP_Usuario VARCHAR(60),
  Arquivos_Credito_FTP_Senha VARCHAR(60),
  Arquivos_Credito_FTP_Endereco VARCHAR(100),
  Arquivos_Credito_FTP_Porta VARCHAR(10)
);
COMMENT ON TABLE CA_Parametro IS 'Parâmetros do Sistema';

-- Users ("entidades"). Senha_Entidade holds a salted hash, never the password itself.
CREATE TABLE IF NOT EXISTS CA_Entidade (
  ID_Entidade SERIAL PRIMARY KEY,
  Descricao_Entidade VARCHAR(60),
  Login_Entidade VARCHAR(30) NOT NULL,
  Senha_Entidade VARCHAR(200),
  Entidade_Ativa CHAR(1) DEFAULT 'S',
  Endereco_EMail_Externo VARCHAR(100),
  ID_Recurso_Entidade INTEGER REFERENCES PR_Recurso
);
COMMENT ON TABLE CA_Entidade IS 'Entidades';

-- Behaviours: the numbered permissions windows check before guarded actions.
CREATE TABLE IF NOT EXISTS CA_Comportamento (
  ID_Comportamento INTEGER PRIMARY KEY,
  Descricao_Resu_Comportamento VARCHAR(50) NOT NULL,
  Descricao_Comportamento VARCHAR(200) NOT NULL
);

-- The behaviours a user holds in a company.
CREATE TABLE IF NOT EXISTS CA_Entidade_Comportamento (
  ID_Entidade_Comportamento SERIAL PRIMARY KEY,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Entidade INTEGER NOT NULL REFERENCES CA_Entidade,
  ID_Comportamento INTEGER NOT NULL REFERENCES CA_Comportamento,
  Acesso_Permitido CHAR(1) DEFAULT 'S'
);
COMMENT ON TABLE CA_Entidade_Comportamento IS 'Comportamentos das Entidades';
CREATE INDEX IF NOT EXISTS IX_CA_Entidade_Comportamento ON CA_Entidade_Comportamento (ID_Entidade, ID_Empresa, ID_Comportamento);
