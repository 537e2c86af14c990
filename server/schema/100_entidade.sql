-- The users register: the users themselves, their groups and profiles, and what each user
-- is assigned per company (representatives, product groups and subgroups).

-- Users. The three password columns hold salted hashes (written only through a provider
-- apply, which hashes them).
CREATE TABLE IF NOT EXISTS CA_Entidade (
  ID_Entidade SERIAL PRIMARY KEY,
  Descricao_Entidade VARCHAR(60),
  Login_Entidade VARCHAR(30) NOT NULL,
  Senha_Entidade VARCHAR(200),
  Senha_Impressao_Digital VARCHAR(200),
  ID_Grupo_Entidade INTEGER,
  ID_Entidade_Pai INTEGER,
  Possui_Correio_Interno CHAR(1) DEFAULT 'N',
  Entidade_Ativa CHAR(1) DEFAULT 'S',
  Endereco_EMail_Externo VARCHAR(100),
  ID_Terceiro_Entidade INTEGER,
  Senha_Coletor_de_Dados VARCHAR(200),
  ID_Empresa_Coletor_de_Dados INTEGER,
  Acesso_Via_WebSite CHAR(1) DEFAULT 'N',
  ID_Empresa_Padrao_Entidade INTEGER,
  ID_Tipo_Perfil INTEGER,
  ID_Recurso_Entidade INTEGER
);

CREATE TABLE IF NOT EXISTS CA_Grupo_Entidade (
  ID_Grupo_Entidade SERIAL PRIMARY KEY,
  Descricao_Grupo_Entidade VARCHAR(50),
  ID_Nivel_Hierarquico INTEGER
);

-- Profiles, grouped by department.
CREATE TABLE IF NOT EXISTS CA_Departamento (
  ID_Departamento SERIAL PRIMARY KEY,
  Descricao_Departamento VARCHAR(50)
);

CREATE TABLE IF NOT EXISTS CA_Tipo_Perfil (
  ID_Tipo_Perfil SERIAL PRIMARY KEY,
  ID_Departamento INTEGER,
  Descricao_Tipo_Perfil VARCHAR(50)
);

CREATE TABLE IF NOT EXISTS PG_Empresa (
  ID_Empresa SERIAL PRIMARY KEY,
  Nome_Fantasia_Empresa VARCHAR(60),
  Empresa_Disponivel CHAR(1) DEFAULT 'S'
);

CREATE TABLE IF NOT EXISTS PR_Recurso (
  ID_Recurso SERIAL PRIMARY KEY,
  ID_Empresa INTEGER,
  Descricao_Recurso VARCHAR(60),
  Recurso_Disponivel CHAR(1)
);

CREATE TABLE IF NOT EXISTS PG_Representante (
  ID_Representante SERIAL PRIMARY KEY,
  ID_Empresa INTEGER,
  Nome_Razao_Representante VARCHAR(60),
  Disponivel CHAR(1)
);

CREATE TABLE IF NOT EXISTS CE_Grupo_Produto (
  ID_Grupo_Produto SERIAL PRIMARY KEY,
  Descricao_Grupo_Produto VARCHAR(60)
);

CREATE TABLE IF NOT EXISTS CE_SubGrupo_Produto (
  ID_SubGrupo_Produto SERIAL PRIMARY KEY,
  ID_Grupo_Produto INTEGER,
  Descricao_SubGrupo_Produto VARCHAR(60)
);

-- What a user is assigned in each company: the representatives he acts for and the
-- product groups and subgroups he works with.
CREATE TABLE IF NOT EXISTS CA_Entidade_Empresa_Representante (
  ID_Empresa INTEGER NOT NULL,
  ID_Entidade INTEGER NOT NULL,
  ID_Representante INTEGER NOT NULL,
  PRIMARY KEY (ID_Empresa, ID_Entidade, ID_Representante)
);

CREATE TABLE IF NOT EXISTS CA_Entidade_Empresa_Grupo_Produto (
  ID_Empresa INTEGER NOT NULL,
  ID_Entidade INTEGER NOT NULL,
  ID_Grupo_Produto INTEGER NOT NULL,
  PRIMARY KEY (ID_Empresa, ID_Entidade, ID_Grupo_Produto)
);

CREATE TABLE IF NOT EXISTS CA_Entidade_Empresa_SubGrupo_Produto (
  ID_Empresa INTEGER NOT NULL,
  ID_Entidade INTEGER NOT NULL,
  ID_SubGrupo_Produto INTEGER NOT NULL,
  PRIMARY KEY (ID_Empresa, ID_Entidade, ID_SubGrupo_Produto)
);
