-- What the product register lists beside the products: the product groups each fiscal
-- classification (declared with the tax registers) may be used for, and the Pareto statuses.

CREATE TABLE IF NOT EXISTS PG_Classificacao_Fiscal_Grupo_Produto (
  Codigo_Classificacao_Fiscal INTEGER NOT NULL,
  ID_Grupo_Produto INTEGER NOT NULL,
  PRIMARY KEY (Codigo_Classificacao_Fiscal, ID_Grupo_Produto)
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
