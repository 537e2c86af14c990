-- The product groups a fiscal classification may be used for: the product register offers a
-- product only the classifications assigned to the group of its type. Written only by
-- "update_pg_classificacao_fiscal_grupo_produto".

CREATE TABLE IF NOT EXISTS PG_Classificacao_Fiscal_Grupo_Produto (
  Codigo_Classificacao_Fiscal INTEGER NOT NULL,
  ID_Grupo_Produto INTEGER NOT NULL,
  PRIMARY KEY (Codigo_Classificacao_Fiscal, ID_Grupo_Produto)
);
