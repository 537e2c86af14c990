-- Tables read by the shared one-value lookups of the client. Each belongs to a register
-- of its own subsystem, which declares its remaining columns.

ALTER TABLE CA_Entidade ADD COLUMNS (
  ID_Entidade_Pai INTEGER REFERENCES CA_Entidade
);

-- Companies; ID_Terceiro_Empresa_Atual is the company's own record among the third parties.
CREATE TABLE IF NOT EXISTS PG_Empresa (
  ID_Empresa SERIAL PRIMARY KEY,
  CNPJ_Empresa VARCHAR(15),
  ID_Pais INTEGER REFERENCES PG_Pais,
  Codigo_Estado INTEGER,
  ID_Terceiro_Empresa_Atual INTEGER REFERENCES PG_Terceiro,
  FOREIGN KEY (ID_Pais, Codigo_Estado) REFERENCES PG_Estado
);
COMMENT ON TABLE PG_Empresa IS 'Empresas';

-- Company parameters, one row per company.
CREATE TABLE IF NOT EXISTS PG_Parametro (
  ID_Empresa INTEGER PRIMARY KEY REFERENCES PG_Empresa,
  ID_Empresa_51 INTEGER REFERENCES PG_Empresa,
  ID_RespSist_Diretoria INTEGER REFERENCES CA_Entidade,
  ID_Produto_ICMS_Devido_Ret_Benef INTEGER REFERENCES CE_Produto
);
COMMENT ON TABLE PG_Parametro IS 'Parâmetros Gerais';

CREATE TABLE IF NOT EXISTS PG_Centro_Custo_Grupo (
  ID_Centro_Custo_Grupo SERIAL PRIMARY KEY,
  Descr_Centro_Custo_Grupo VARCHAR(60)
);
COMMENT ON TABLE PG_Centro_Custo_Grupo IS 'Grupos de Centros de Custo';

CREATE TABLE IF NOT EXISTS PG_Centro_Custo (
  ID_Centro_Custo SERIAL PRIMARY KEY,
  ID_Centro_Custo_Grupo INTEGER REFERENCES PG_Centro_Custo_Grupo,
  Descricao_CC VARCHAR(60)
);
COMMENT ON TABLE PG_Centro_Custo IS 'Centros de Custo';

-- Third parties (customers, suppliers, carriers ...) of each company.
CREATE TABLE IF NOT EXISTS PG_Terceiro (
  ID_Terceiro SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  Nome_Fantasia VARCHAR(20),
  Razao_Social VARCHAR(60),
  CNPJ_CPF VARCHAR(15),
  Tipo_de_Pessoa CHAR(1),
  Inscricao_Estadual VARCHAR(20),
  Inscricao_Municipal VARCHAR(20),
  Nr_Inscricao_SUFRAMA VARCHAR(20),
  EMail_NFE VARCHAR(200),
  Endereco VARCHAR(60),
  Numero INTEGER,
  Bairro VARCHAR(30),
  CEP VARCHAR(8),
  ID_Pais INTEGER REFERENCES PG_Pais,
  Codigo_Estado INTEGER,
  ID_Municipio INTEGER,
  FOREIGN KEY (ID_Pais, Codigo_Estado) REFERENCES PG_Estado,
  FOREIGN KEY (ID_Pais, Codigo_Estado, ID_Municipio) REFERENCES PG_Municipio
);
COMMENT ON TABLE PG_Terceiro IS 'Terceiros';
CREATE INDEX IF NOT EXISTS IX_PG_Terceiro_CNPJ ON PG_Terceiro (ID_Empresa, CNPJ_CPF);

CREATE TABLE IF NOT EXISTS PG_Estado (
  ID_Pais INTEGER NOT NULL REFERENCES PG_Pais,
  Codigo_Estado INTEGER NOT NULL,
  Sigla_Estado VARCHAR(3),
  PRIMARY KEY (ID_Pais, Codigo_Estado)
);
COMMENT ON TABLE PG_Estado IS 'Estados';

CREATE TABLE IF NOT EXISTS PG_Municipio (
  ID_Pais INTEGER NOT NULL REFERENCES PG_Pais,
  Codigo_Estado INTEGER NOT NULL,
  ID_Municipio INTEGER NOT NULL,
  Nome_Municipio VARCHAR(60),
  Codigo_Municipio_IBGE VARCHAR(7),
  PRIMARY KEY (ID_Pais, Codigo_Estado, ID_Municipio),
  FOREIGN KEY (ID_Pais, Codigo_Estado) REFERENCES PG_Estado
);
COMMENT ON TABLE PG_Municipio IS 'Municípios';

-- Fiscal registers.
-- Entry/exit types are numbered within their company, so the key is the pair: a second
-- save of a code the company already has is refused. A database created when the code was
-- a serial key of its own keeps that key (bringing a database up to date adds columns and
-- never changes a key).
CREATE TABLE IF NOT EXISTS PG_Entrada_Saida (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Entrada_Saida INTEGER NOT NULL,
  Identificador_CFOP VARCHAR(10),
  Tipo_Entrada_Saida CHAR(1),
  PRIMARY KEY (ID_Empresa, ID_Entrada_Saida)
);
COMMENT ON TABLE PG_Entrada_Saida IS 'Tipos de Entrada/Saída';

CREATE TABLE IF NOT EXISTS PG_Tipo_Tributacao (
  ID_Tipo_Tributacao INTEGER PRIMARY KEY,
  Descricao_Tipo_Tributacao VARCHAR(60)
);

CREATE TABLE IF NOT EXISTS PG_ICMS_CST (
  ID_Tipo_Tributacao INTEGER NOT NULL REFERENCES PG_Tipo_Tributacao,
  Codigo_ICMS_CST VARCHAR(3) NOT NULL,
  Descricao_ICMS_CST VARCHAR(200),
  PRIMARY KEY (ID_Tipo_Tributacao, Codigo_ICMS_CST)
);
COMMENT ON TABLE PG_ICMS_CST IS 'CSTs de ICMS';

CREATE TABLE IF NOT EXISTS PG_PIS_COFINS_CST_Grupo (
  ID_PIS_COFINS_CST_Grupo SERIAL PRIMARY KEY,
  Descr_PIS_COFINS_CST_Grupo VARCHAR(100)
);
COMMENT ON TABLE PG_PIS_COFINS_CST_Grupo IS 'Grupos de CST de PIS/COFINS';

CREATE TABLE IF NOT EXISTS PG_IPI_CST_Grupo (
  ID_Tipo_Tributacao INTEGER NOT NULL REFERENCES PG_Tipo_Tributacao,
  ID_IPI_CST_Grupo INTEGER NOT NULL,
  Descricao_IPI_CST_Grupo VARCHAR(100),
  PRIMARY KEY (ID_Tipo_Tributacao, ID_IPI_CST_Grupo)
);
COMMENT ON TABLE PG_IPI_CST_Grupo IS 'Grupos de CST de IPI';

-- ICMS treatment of an operation from an origin state to a destination state.
CREATE TABLE IF NOT EXISTS PG_ICMS_Est_Orig_Est_Dest (
  ID_Pais_Origem INTEGER NOT NULL,
  Codigo_Estado_Origem INTEGER NOT NULL,
  ID_Pais_Destino INTEGER NOT NULL,
  Codigo_Estado_Destino INTEGER NOT NULL,
  Aliquota_ICMS NUMERIC(6,2),
  PRIMARY KEY (ID_Pais_Origem, Codigo_Estado_Origem, ID_Pais_Destino, Codigo_Estado_Destino),
  FOREIGN KEY (ID_Pais_Origem, Codigo_Estado_Origem) REFERENCES PG_Estado,
  FOREIGN KEY (ID_Pais_Destino, Codigo_Estado_Destino) REFERENCES PG_Estado
);
COMMENT ON TABLE PG_ICMS_Est_Orig_Est_Dest IS 'Alíquotas de ICMS entre Estados';

-- Goods receipts and their items (the lot registered on an item).
CREATE TABLE IF NOT EXISTS CO_Recebimento (
  ID_Recebimento SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  ID_Fornecedor INTEGER REFERENCES PG_Terceiro
);
COMMENT ON TABLE CO_Recebimento IS 'Recebimentos';

CREATE TABLE IF NOT EXISTS CO_Recebimento_Item (
  ID_Recebimento INTEGER NOT NULL,
  ID_Recebimento_Item INTEGER NOT NULL,
  Controle_Lote_Serie_Lote CHAR(1),
  Controle_Lote_ID_Lote INTEGER,
  PRIMARY KEY (ID_Recebimento, ID_Recebimento_Item)
);
COMMENT ON TABLE CO_Recebimento_Item IS 'Itens de Recebimentos';

CREATE TABLE IF NOT EXISTS CO_Contrato (
  ID_Contrato SERIAL PRIMARY KEY,
  ID_Status_Contrato INTEGER
);
COMMENT ON TABLE CO_Contrato IS 'Contratos de Compra';

-- Products, their types and the lots of material.
CREATE TABLE IF NOT EXISTS CE_Tipo_Produto (
  ID_Tipo_Produto INTEGER PRIMARY KEY,
  ID_Grupo_Produto INTEGER REFERENCES CE_Grupo_Produto,
  ID_SubGrupo_Produto INTEGER REFERENCES CE_SubGrupo_Produto
);
COMMENT ON TABLE CE_Tipo_Produto IS 'Tipos de Produtos';

CREATE TABLE IF NOT EXISTS CE_Produto (
  ID_Produto SERIAL PRIMARY KEY,
  ID_Tipo_Produto INTEGER REFERENCES CE_Tipo_Produto,
  ID_Qualidade_Material INTEGER REFERENCES CQ_Qualidade_Material
);
COMMENT ON TABLE CE_Produto IS 'Produtos';

CREATE TABLE IF NOT EXISTS CE_Tipo_Protetivo (
  ID_Tipo_Protetivo SERIAL PRIMARY KEY,
  Sigla_Tipo_Protetivo VARCHAR(10)
);

CREATE TABLE IF NOT EXISTS CE_Lote (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Serie_Lote CHAR(1) NOT NULL,
  ID_Lote INTEGER NOT NULL,
  Proprietario_Lote INTEGER REFERENCES PG_Terceiro,
  Numero_Lote_Fornecedor VARCHAR(30),
  Volume_da_Usina_Mat_Terceiros VARCHAR(30),
  Primeiro_Lote_Pai_Serie_Lote CHAR(1),
  Primeiro_Lote_Pai_ID_Lote INTEGER,
  PRIMARY KEY (ID_Empresa, Serie_Lote, ID_Lote),
  FOREIGN KEY (ID_Empresa, Serie_Lote) REFERENCES CE_Lote_Serie
);
COMMENT ON TABLE CE_Lote IS 'Lotes';

CREATE TABLE IF NOT EXISTS CE_Movimento_Lote (
  ID_Movimento_Lote SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  Serie_Lote CHAR(1),
  ID_Lote INTEGER,
  Data_Movto_Lote DATETIME
);
COMMENT ON TABLE CE_Movimento_Lote IS 'Movimentos de Lotes';
CREATE INDEX IF NOT EXISTS IX_CE_Movimento_Lote_Lote ON CE_Movimento_Lote (ID_Empresa, Serie_Lote, ID_Lote);

-- Trucks and the gate's entries and exits.
CREATE TABLE IF NOT EXISTS PG_Caminhao (
  ID_Caminhao SERIAL PRIMARY KEY,
  ID_Transportadora INTEGER REFERENCES PG_Transportadora
);
COMMENT ON TABLE PG_Caminhao IS 'Caminhões';

CREATE TABLE IF NOT EXISTS PT_Entrada_Saida (
  ID_PT_Entrada_Saida SERIAL PRIMARY KEY,
  ID_Caminhao INTEGER REFERENCES PG_Caminhao
);
COMMENT ON TABLE PT_Entrada_Saida IS 'Entradas e Saídas da Portaria';
