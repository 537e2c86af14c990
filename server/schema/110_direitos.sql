-- Rights registers and grants, and the workstations register: what the grant windows and
-- the pickers of the access-control menu read and write beyond the login's own tables.

-- User groups and the hierarchy levels they sit on.
CREATE TABLE IF NOT EXISTS CA_Nivel_Hierarquico (
  ID_Nivel_Hierarquico INTEGER PRIMARY KEY,
  Descricao_Nivel_Hierarquico VARCHAR(50)
);

CREATE TABLE IF NOT EXISTS CA_Grupo_Entidade (
  ID_Grupo_Entidade INTEGER PRIMARY KEY,
  Descricao_Grupo_Entidade VARCHAR(50) NOT NULL,
  ID_Nivel_Hierarquico INTEGER NOT NULL
);

-- The users picker lists whether a user has the internal mail.
CREATE TABLE IF NOT EXISTS CA_Entidade (
  ID_Entidade SERIAL PRIMARY KEY,
  Descricao_Entidade VARCHAR(60),
  Login_Entidade VARCHAR(30) NOT NULL,
  Entidade_Ativa CHAR(1) DEFAULT 'S',
  Possui_Correio_Interno CHAR(1) DEFAULT 'N'
);

CREATE TABLE IF NOT EXISTS CA_Comportamento (
  ID_Comportamento INTEGER PRIMARY KEY,
  Descricao_Resu_Comportamento VARCHAR(50) NOT NULL,
  Descricao_Comportamento VARCHAR(200) NOT NULL
);

CREATE TABLE IF NOT EXISTS CA_Entidade_Comportamento (
  ID_Entidade_Comportamento SERIAL PRIMARY KEY,
  ID_Empresa INTEGER NOT NULL,
  ID_Entidade INTEGER NOT NULL,
  ID_Comportamento INTEGER NOT NULL,
  Acesso_Permitido CHAR(1) DEFAULT 'S'
);

CREATE TABLE IF NOT EXISTS CA_Menu (
  ID_Menu SERIAL PRIMARY KEY,
  Nome_Menu VARCHAR(200) NOT NULL,
  Descricao_Menu VARCHAR(200) NOT NULL
);

CREATE TABLE IF NOT EXISTS CA_Entidade_Empresa (
  ID_Empresa INTEGER NOT NULL,
  ID_Entidade INTEGER NOT NULL,
  Acesso_Permitido CHAR(1) DEFAULT 'S',
  PRIMARY KEY (ID_Empresa, ID_Entidade)
);

CREATE TABLE IF NOT EXISTS CA_Modulo_Menu_Entidade (
  ID_Empresa INTEGER NOT NULL,
  ID_Entidade INTEGER NOT NULL,
  ID_Menu INTEGER NOT NULL,
  Acesso_Permitido CHAR(1) DEFAULT 'S',
  PRIMARY KEY (ID_Empresa, ID_Entidade, ID_Menu)
);

-- The departments of the fixed-assets register; the workstations register needs only these
-- columns of them.
CREATE TABLE IF NOT EXISTS AF_Departamento (
  ID_Departamento SERIAL PRIMARY KEY,
  ID_Empresa INTEGER,
  Descricao_Departamento VARCHAR(50)
);

CREATE TABLE IF NOT EXISTS CA_Equipamento (
  ID_Equipamento VARCHAR(50) PRIMARY KEY,
  Descricao_Equipamento VARCHAR(50),
  Disponivel CHAR(1) DEFAULT 'N',
  ID_Departamento INTEGER,
  Modelo_Computador VARCHAR(50)
);

CREATE TABLE IF NOT EXISTS CA_Entidade_Equipamento (
  ID_Entidade INTEGER NOT NULL,
  ID_Equipamento VARCHAR(50) NOT NULL,
  Equipamento_Entidade_Disponivel CHAR(1) NOT NULL,
  PRIMARY KEY (ID_Entidade, ID_Equipamento)
);

CREATE TABLE IF NOT EXISTS CA_Entidade_Equipamento_Log (
  ID_Log SERIAL PRIMARY KEY,
  ID_Equipamento VARCHAR(50),
  ID_Entidade INTEGER,
  Descricao_Evento VARCHAR(150),
  Data_Hora_Evento DATETIME
);
