-- What the product register lists beside the products: the product groups each fiscal
-- classification (declared with the tax registers) may be used for, and the Pareto statuses.

CREATE TABLE IF NOT EXISTS PG_Classificacao_Fiscal_Grupo_Produto (
  Codigo_Classificacao_Fiscal INTEGER NOT NULL REFERENCES PG_Classificacao_Fiscal ON DELETE CASCADE,
  ID_Grupo_Produto INTEGER NOT NULL REFERENCES CE_Grupo_Produto,
  PRIMARY KEY (Codigo_Classificacao_Fiscal, ID_Grupo_Produto)
);
COMMENT ON TABLE PG_Classificacao_Fiscal_Grupo_Produto IS 'Grupos de Produtos das Classificações Fiscais';

CREATE TABLE IF NOT EXISTS CE_Status_Pareto (
  ID_Status_Pareto SERIAL PRIMARY KEY,
  Descricao_Status_Pareto VARCHAR(50)
);

CREATE TABLE IF NOT EXISTS CE_Status_Pareto_Potencial (
  ID_Status_Pareto_Potencial SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  Descr_Status_Pareto_Pot VARCHAR(50)
);
COMMENT ON TABLE CE_Status_Pareto_Potencial IS 'Status de Pareto Potencial';
