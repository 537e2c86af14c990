-- Cost centres and their groups, expenses, warehouses and their types, units of measure and
-- packing of the general registers; the banks and the chart of accounts as far as these
-- registers read them (the finance and accounting areas add their other columns).

-- Cost-centre groups and cost centres belong to a company.
ALTER TABLE PG_Centro_Custo_Grupo ADD COLUMNS (
  ID_Empresa INTEGER REFERENCES PG_Empresa
);

-- The cost centre's id is typed by the user.
ALTER TABLE PG_Centro_Custo ADD COLUMNS (
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  Descricao_Abrev_CC VARCHAR(10),
  Codigo_Centro_Custo VARCHAR(10),
  Centro_de_Custo_Disponivel CHAR(1) DEFAULT 'S'
);

-- Expense types of a company, each with its accounting account.
CREATE TABLE IF NOT EXISTS PG_Despesa (
  ID_Despesa SERIAL PRIMARY KEY,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Descricao_Despesa VARCHAR(50) NOT NULL,
  ID_Conta_Contabil VARCHAR(30),
  FOREIGN KEY (ID_Empresa, ID_Conta_Contabil) REFERENCES CT_Plano_Conta
);
COMMENT ON TABLE PG_Despesa IS 'Despesas';

CREATE TABLE IF NOT EXISTS PG_Tipo_Almoxarifado (
  ID_Tipo_Almoxarifado INTEGER PRIMARY KEY,
  Descricao_Tipo_Almoxarifado VARCHAR(30) NOT NULL
);

CREATE TABLE IF NOT EXISTS PG_Almoxarifado (
  ID_Almoxarifado INTEGER PRIMARY KEY,
  ID_Tipo_Almoxarifado INTEGER REFERENCES PG_Tipo_Almoxarifado,
  Nome_Almoxarifado VARCHAR(30),
  Descricao_Geral VARCHAR(100),
  ID_Centro_Custo INTEGER REFERENCES PG_Centro_Custo
);
COMMENT ON TABLE PG_Almoxarifado IS 'Almoxarifados';

-- Units of measure of a company ("KG", "TON", "PC").
CREATE TABLE IF NOT EXISTS PG_Unidade (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Codigo_Unidade VARCHAR(3) NOT NULL,
  Descricao_Unidade VARCHAR(30) NOT NULL,
  PRIMARY KEY (ID_Empresa, Codigo_Unidade)
);
COMMENT ON TABLE PG_Unidade IS 'Unidades';

-- Packing types of a company.
CREATE TABLE IF NOT EXISTS PG_Embalagem (
  ID_Embalagem SERIAL PRIMARY KEY,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Codigo_Embalagem VARCHAR(10),
  Descricao_Embalagem VARCHAR(50) NOT NULL,
  Custo_Embalagem NUMERIC(18,2),
  Emitir_Requisicao_Estrados CHAR(1),
  ID_SubGrupo_Produto INTEGER REFERENCES CE_SubGrupo_Produto,
  Embalagem_Disponivel CHAR(1) NOT NULL
);
COMMENT ON TABLE PG_Embalagem IS 'Embalagens';

-- Banks known to the finance module.
CREATE TABLE IF NOT EXISTS FI_Banco (
  Numero_Registro_Banco INTEGER PRIMARY KEY,
  Razao_Social_Banco VARCHAR(60),
  Nome_Fantasia_Banco VARCHAR(40),
  Disponivel CHAR(1) DEFAULT 'S'
);
