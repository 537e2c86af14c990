-- Login: the users' passwords, the companies and menus granted to them, the company and
-- system parameters the login reads, and the server's own login sessions.

-- ID_Entidade_Sem_Expiracao_Senha: the one user never asked to change an expired password
-- (0 or null: nobody).
ALTER TABLE CA_Parametro ADD COLUMNS (
  ID_Entidade_Sem_Expiracao_Senha INTEGER DEFAULT 1 REFERENCES CA_Entidade
);

-- The three password columns hold salted slow hashes of the trimmed, upper-cased password;
-- no select, provider open or reply ever carries their content.
ALTER TABLE CA_Entidade ADD COLUMNS (
  Senha_Impressao_Digital VARCHAR(200),
  Senha_Coletor_de_Dados VARCHAR(200)
);

ALTER TABLE PG_Empresa ADD COLUMNS (
  Razao_Social_Empresa VARCHAR(80),
  Nome_Fantasia_Empresa VARCHAR(60),
  Empresa_Disponivel CHAR(1) DEFAULT 'S'
);

ALTER TABLE PG_Parametro ADD COLUMNS (
  Validar_Equipamento_e_Usuario CHAR(1) DEFAULT 'N'
);

-- The companies a user may enter.
CREATE TABLE IF NOT EXISTS CA_Entidade_Empresa (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Entidade INTEGER NOT NULL REFERENCES CA_Entidade,
  Acesso_Permitido CHAR(1) DEFAULT 'S',
  PRIMARY KEY (ID_Empresa, ID_Entidade)
);
COMMENT ON TABLE CA_Entidade_Empresa IS 'Empresas das Entidades';

-- The items of the main menu, by the component name of each item.
CREATE TABLE IF NOT EXISTS CA_Menu (
  ID_Menu SERIAL PRIMARY KEY,
  Nome_Menu VARCHAR(200) NOT NULL,
  Descricao_Menu VARCHAR(200) NOT NULL
);
-- Every command and apply asks whether the user holds a menu item by its name.
CREATE INDEX IF NOT EXISTS IX_CA_Menu_Nome ON CA_Menu (Nome_Menu);

-- The menu items a user sees in a company.
CREATE TABLE IF NOT EXISTS CA_Modulo_Menu_Entidade (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Entidade INTEGER NOT NULL REFERENCES CA_Entidade,
  ID_Menu INTEGER NOT NULL REFERENCES CA_Menu,
  Acesso_Permitido CHAR(1) DEFAULT 'S',
  PRIMARY KEY (ID_Empresa, ID_Entidade, ID_Menu)
);
COMMENT ON TABLE CA_Modulo_Menu_Entidade IS 'Direitos de Menu das Entidades';

-- The sales representatives a user acts for in a company.
CREATE TABLE IF NOT EXISTS CA_Entidade_Empresa_Representante (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Entidade INTEGER NOT NULL REFERENCES CA_Entidade,
  ID_Representante INTEGER NOT NULL REFERENCES PG_Representante,
  PRIMARY KEY (ID_Empresa, ID_Entidade, ID_Representante)
);
COMMENT ON TABLE CA_Entidade_Empresa_Representante IS 'Representantes das Entidades';

-- Login sessions: the client holds the token, the server only its SHA-256. Senha_Log is the
-- keyed digest of the password the session was opened with, so that workstation events sent
-- with the token are logged as that password. Acesso_Valido 'N': the password changed since,
-- so the token no longer opens the access data. No client select or provider reads this.
CREATE TABLE IF NOT EXISTS VX_Sessao_Entidade (
  Token_Hash VARCHAR(64) PRIMARY KEY,
  ID_Entidade INTEGER NOT NULL,
  Senha_Log VARCHAR(64),
  Acesso_Valido CHAR(1) DEFAULT 'S',
  Data_Hora_Criacao DATETIME
);
CREATE INDEX IF NOT EXISTS IX_VX_Sessao_Entidade ON VX_Sessao_Entidade (ID_Entidade);
