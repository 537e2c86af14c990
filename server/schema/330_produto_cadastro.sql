-- What the product register lists beside the products: the fiscal classifications of each
-- company with the product groups each may be used for, and the Pareto statuses.

CREATE TABLE IF NOT EXISTS PG_Classificacao_Fiscal (
  Codigo_Classif_Fiscal SERIAL PRIMARY KEY,
  Classificacao_Fiscal VARCHAR(20),
  Descricao_Classif_Fiscal VARCHAR(100),
  ID_Empresa INTEGER
);

CREATE TABLE IF NOT EXISTS PG_Classificacao_Fiscal_Grupo_Produto (
  Codigo_Classif_Fiscal INTEGER NOT NULL,
  ID_Grupo_Produto INTEGER NOT NULL,
  PRIMARY KEY (Codigo_Classif_Fiscal, ID_Grupo_Produto)
);

CREATE TABLE IF NOT EXISTS CE_Status_Pareto (
  ID_Status_Pareto SERIAL PRIMARY KEY,
  Descricao_Status_Pareto VARCHAR(50)
);

CREATE TABLE IF NOT EXISTS CE_Status_Pareto_Potencial (
  ID_Status_Pareto_Potencial SERIAL PRIMARY KEY,
  ID_Empresa INTEGER,
  Descr_Status_Pareto_Pot VARCHAR(50)
);
