-- The code tables of the stock module kept by its small registers: locations (numbered by
-- the server), document and lot characteristic types (typed codes), the lot series of each
-- company and the unit conversion expressions of a company's products. The movement and lot
-- types, the protective types and the Pareto statuses are declared by the areas that read
-- them first.

ALTER TABLE CE_Localizacao ADD COLUMNS (
  ID_Empresa INTEGER REFERENCES PG_Empresa
);

CREATE TABLE IF NOT EXISTS CE_Tipo_Documento (
  ID_Tipo_Documento INTEGER PRIMARY KEY,
  Descricao_Tipo_Documento VARCHAR(30)
);

-- One letter per series; a series is in use from its start to the end of its final day.
CREATE TABLE IF NOT EXISTS CE_Lote_Serie (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Serie_Lote CHAR(1) NOT NULL,
  Data_Inicio_Util_Serie DATETIME,
  Data_Final_Util_Serie DATETIME,
  PRIMARY KEY (ID_Empresa, Serie_Lote)
);
COMMENT ON TABLE CE_Lote_Serie IS 'Séries de Lotes';

CREATE TABLE IF NOT EXISTS CE_Tipo_Caracteristica_Lote (
  ID_Tipo_Caracteristica_Lote INTEGER PRIMARY KEY,
  Descr_Tipo_Caracteristica_Lote VARCHAR(50),
  ID_Empresa INTEGER REFERENCES PG_Empresa
);
COMMENT ON TABLE CE_Tipo_Caracteristica_Lote IS 'Tipos de Característica de Lote';

-- A conversion expression of a product into a unit; stored as typed, never evaluated here.
CREATE TABLE IF NOT EXISTS CE_Conversao_Unidade (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Codigo_Unidade VARCHAR(3) NOT NULL,
  ID_Produto INTEGER NOT NULL REFERENCES CE_Produto,
  Expr_Conversao_Unidade VARCHAR(200),
  PRIMARY KEY (ID_Empresa, Codigo_Unidade, ID_Produto),
  FOREIGN KEY (ID_Empresa, Codigo_Unidade) REFERENCES PG_Unidade (ID_Empresa, Codigo_Unidade)
);
COMMENT ON TABLE CE_Conversao_Unidade IS 'Conversões de Unidade';
