-- Products and their classification: groups and subgroups (fixed codes shared by every
-- company), product types of each company and the products themselves, with the columns of
-- the material qualities that the product search joins to find the products of a quality group.

ALTER TABLE CE_Tipo_Produto ADD COLUMNS (
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  Descricao_Tipo_Produto VARCHAR(50),
  Preco_Final_Sugerido_Meia_Nota NUMERIC(18,2),
  Controle_de_SkipLote CHAR(1),
  Descr_Editavel_CadProduto CHAR(1),
  Ativo_Imobilizado CHAR(1)
);

ALTER TABLE CE_Produto ADD COLUMNS (
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  Data_Inclusao_Produto DATETIME,
  Espessura NUMERIC(18,2),
  Largura NUMERIC(18,2),
  Comprimento NUMERIC(18,2),
  Base NUMERIC(18,2),
  Aba NUMERIC(18,2),
  Abinha NUMERIC(18,2),
  Diametro NUMERIC(18,2),
  Codigo_Classif_Fiscal INTEGER REFERENCES PG_Classificacao_Fiscal,
  ID_Status_Pareto INTEGER REFERENCES CE_Status_Pareto,
  ID_Status_Pareto_Potencial INTEGER REFERENCES CE_Status_Pareto_Potencial,
  Estoque_Minimo NUMERIC(18,3),
  Estoque_Critico NUMERIC(18,3),
  Estoque_Maximo NUMERIC(18,3),
  Quantidade_Reposicao NUMERIC(18,3),
  Permitir_Saldo_Negativo CHAR(1),
  Material_Decapado CHAR(1),
  ID_Despesa INTEGER REFERENCES PG_Despesa,
  ID_Resp_Inclusao_Alteracao INTEGER REFERENCES CA_Entidade,
  Produto_Disponivel CHAR(1),
  FOREIGN KEY (ID_Empresa, Codigo_Unidade) REFERENCES PG_Unidade (ID_Empresa, Codigo_Unidade)
);
CREATE INDEX IF NOT EXISTS IX_CE_Produto_Empresa_Tipo ON CE_Produto (ID_Empresa, ID_Tipo_Produto);

