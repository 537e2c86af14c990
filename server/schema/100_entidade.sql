-- The users register: the users themselves, their groups and profiles, and what each user
-- is assigned per company (representatives, product groups and subgroups).

-- Users: the columns of the users register. The password columns (declared with the
-- login) are written only through a provider apply, which hashes them.
ALTER TABLE CA_Entidade ADD COLUMNS (
  ID_Grupo_Entidade INTEGER REFERENCES CA_Grupo_Entidade,
  Possui_Correio_Interno CHAR(1) DEFAULT 'N',
  ID_Terceiro_Entidade INTEGER REFERENCES PG_Terceiro,
  ID_Empresa_Coletor_de_Dados INTEGER REFERENCES PG_Empresa,
  Acesso_Via_WebSite CHAR(1) DEFAULT 'N',
  ID_Empresa_Padrao_Entidade INTEGER REFERENCES PG_Empresa,
  ID_Tipo_Perfil INTEGER REFERENCES CA_Tipo_Perfil
);

CREATE TABLE IF NOT EXISTS CA_Grupo_Entidade (
  ID_Grupo_Entidade SERIAL PRIMARY KEY,
  Descricao_Grupo_Entidade VARCHAR(50),
  ID_Nivel_Hierarquico INTEGER REFERENCES CA_Nivel_Hierarquico
);
COMMENT ON TABLE CA_Grupo_Entidade IS 'Grupos de Entidades';

-- Profiles, grouped by department.
CREATE TABLE IF NOT EXISTS CA_Departamento (
  ID_Departamento SERIAL PRIMARY KEY,
  Descricao_Departamento VARCHAR(50)
);

CREATE TABLE IF NOT EXISTS CA_Tipo_Perfil (
  ID_Tipo_Perfil SERIAL PRIMARY KEY,
  ID_Departamento INTEGER REFERENCES CA_Departamento,
  Descricao_Tipo_Perfil VARCHAR(50)
);
COMMENT ON TABLE CA_Tipo_Perfil IS 'Tipos de Perfil';

CREATE TABLE IF NOT EXISTS CE_Grupo_Produto (
  ID_Grupo_Produto INTEGER PRIMARY KEY,
  Descricao_Grupo_Produto VARCHAR(30)
);

CREATE TABLE IF NOT EXISTS CE_SubGrupo_Produto (
  ID_SubGrupo_Produto INTEGER PRIMARY KEY,
  ID_Grupo_Produto INTEGER REFERENCES CE_Grupo_Produto,
  Descricao_SubGrupo_Produto VARCHAR(30)
);
COMMENT ON TABLE CE_SubGrupo_Produto IS 'Subgrupos de Produtos';

-- What a user is assigned in each company besides his representatives: the product groups
-- and subgroups he works with.
CREATE TABLE IF NOT EXISTS CA_Entidade_Empresa_Grupo_Produto (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Entidade INTEGER NOT NULL REFERENCES CA_Entidade,
  ID_Grupo_Produto INTEGER NOT NULL REFERENCES CE_Grupo_Produto,
  PRIMARY KEY (ID_Empresa, ID_Entidade, ID_Grupo_Produto)
);
COMMENT ON TABLE CA_Entidade_Empresa_Grupo_Produto IS 'Grupos de Produtos das Entidades';

CREATE TABLE IF NOT EXISTS CA_Entidade_Empresa_SubGrupo_Produto (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Entidade INTEGER NOT NULL REFERENCES CA_Entidade,
  ID_SubGrupo_Produto INTEGER NOT NULL REFERENCES CE_SubGrupo_Produto,
  PRIMARY KEY (ID_Empresa, ID_Entidade, ID_SubGrupo_Produto)
);
COMMENT ON TABLE CA_Entidade_Empresa_SubGrupo_Produto IS 'Subgrupos de Produtos das Entidades';
