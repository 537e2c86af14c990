-- Tables read by the shared one-value lookups of the client. Each belongs to a register
-- of its own subsystem, which declares its remaining columns.

ALTER TABLE CA_Entidade ADD COLUMNS (
  ID_Entidade_Pai INTEGER
);

-- Companies; ID_Terceiro_Empresa_Atual is the company's own record among the third parties.
CREATE TABLE IF NOT EXISTS PG_Empresa (
  ID_Empresa SERIAL PRIMARY KEY,
  CNPJ_Empresa VARCHAR(15),
  ID_Pais INTEGER,
  Codigo_Estado INTEGER,
  ID_Terceiro_Empresa_Atual INTEGER
);

-- Company parameters, one row per company.
CREATE TABLE IF NOT EXISTS PG_Parametro (
  ID_Empresa INTEGER PRIMARY KEY,
  ID_Empresa_51 INTEGER,
  ID_RespSist_Diretoria INTEGER,
  ID_Produto_ICMS_Devido_Ret_Benef INTEGER
);

CREATE TABLE IF NOT EXISTS CT_Parametro (
  ID_Empresa INTEGER PRIMARY KEY,
  ID_Centro_Custo_Geral INTEGER
);

CREATE TABLE IF NOT EXISTS PG_Centro_Custo_Grupo (
  ID_Centro_Custo_Grupo SERIAL PRIMARY KEY,
  Descr_Centro_Custo_Grupo VARCHAR(60)
);

CREATE TABLE IF NOT EXISTS PG_Centro_Custo (
  ID_Centro_Custo SERIAL PRIMARY KEY,
  ID_Centro_Custo_Grupo INTEGER,
  Descricao_CC VARCHAR(60)
);

-- Third parties (customers, suppliers, carriers ...) of each company.
CREATE TABLE IF NOT EXISTS PG_Terceiro (
  ID_Terceiro SERIAL PRIMARY KEY,
  ID_Empresa INTEGER,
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
  ID_Pais INTEGER,
  Codigo_Estado INTEGER,
  ID_Municipio INTEGER
);
CREATE INDEX IF NOT EXISTS IX_PG_Terceiro_CNPJ ON PG_Terceiro (ID_Empresa, CNPJ_CPF);

CREATE TABLE IF NOT EXISTS PG_Estado (
  ID_Pais INTEGER NOT NULL,
  Codigo_Estado INTEGER NOT NULL,
  Sigla_Estado CHAR(2),
  PRIMARY KEY (ID_Pais, Codigo_Estado)
);

CREATE TABLE IF NOT EXISTS PG_Municipio (
  ID_Pais INTEGER NOT NULL,
  Codigo_Estado INTEGER NOT NULL,
  ID_Municipio INTEGER NOT NULL,
  Nome_Municipio VARCHAR(60),
  Codigo_Municipio_IBGE VARCHAR(7),
  PRIMARY KEY (ID_Pais, Codigo_Estado, ID_Municipio)
);

-- Fiscal registers.
-- Entry/exit types are numbered within their company, so the key is the pair: a second
-- save of a code the company already has is refused. A database created when the code was
-- a serial key of its own keeps that key (bringing a database up to date adds columns and
-- never changes a key).
CREATE TABLE IF NOT EXISTS PG_Entrada_Saida (
  ID_Empresa INTEGER NOT NULL,
  ID_Entrada_Saida INTEGER NOT NULL,
  Identificador_CFOP VARCHAR(10),
  Tipo_Entrada_Saida CHAR(1),
  PRIMARY KEY (ID_Empresa, ID_Entrada_Saida)
);

CREATE TABLE IF NOT EXISTS PG_Tipo_Tributacao (
  ID_Tipo_Tributacao INTEGER PRIMARY KEY,
  Descricao_Tipo_Tributacao VARCHAR(60)
);

CREATE TABLE IF NOT EXISTS PG_ICMS_CST (
  ID_Tipo_Tributacao INTEGER NOT NULL,
  Codigo_ICMS_CST VARCHAR(3) NOT NULL,
  Descricao_ICMS_CST VARCHAR(200),
  PRIMARY KEY (ID_Tipo_Tributacao, Codigo_ICMS_CST)
);

CREATE TABLE IF NOT EXISTS PG_PIS_COFINS_CST_Grupo (
  ID_PIS_COFINS_CST_Grupo SERIAL PRIMARY KEY,
  Descr_PIS_COFINS_CST_Grupo VARCHAR(100)
);

CREATE TABLE IF NOT EXISTS PG_IPI_CST_Grupo (
  ID_Tipo_Tributacao INTEGER NOT NULL,
  ID_IPI_CST_Grupo INTEGER NOT NULL,
  Descricao_IPI_CST_Grupo VARCHAR(100),
  PRIMARY KEY (ID_Tipo_Tributacao, ID_IPI_CST_Grupo)
);

-- ICMS treatment of an operation from an origin state to a destination state.
CREATE TABLE IF NOT EXISTS PG_ICMS_Est_Orig_Est_Dest (
  ID_Pais_Origem INTEGER NOT NULL,
  Codigo_Estado_Origem INTEGER NOT NULL,
  ID_Pais_Destino INTEGER NOT NULL,
  Codigo_Estado_Destino INTEGER NOT NULL,
  Aliquota_ICMS NUMERIC(6,2),
  PRIMARY KEY (ID_Pais_Origem, Codigo_Estado_Origem, ID_Pais_Destino, Codigo_Estado_Destino)
);

-- Goods receipts and their items (the lot registered on an item).
CREATE TABLE IF NOT EXISTS CO_Recebimento (
  ID_Recebimento SERIAL PRIMARY KEY,
  ID_Empresa INTEGER,
  ID_Fornecedor INTEGER
);

CREATE TABLE IF NOT EXISTS CO_Recebimento_Item (
  ID_Recebimento INTEGER NOT NULL,
  ID_Recebimento_Item INTEGER NOT NULL,
  Controle_Lote_Serie_Lote CHAR(1),
  Controle_Lote_ID_Lote INTEGER,
  PRIMARY KEY (ID_Recebimento, ID_Recebimento_Item)
);

CREATE TABLE IF NOT EXISTS CO_Contrato (
  ID_Contrato SERIAL PRIMARY KEY,
  ID_Status_Contrato INTEGER
);

-- Products, their types and the lots of material.
CREATE TABLE IF NOT EXISTS CE_Tipo_Produto (
  ID_Tipo_Produto INTEGER PRIMARY KEY,
  ID_Grupo_Produto INTEGER,
  ID_SubGrupo_Produto INTEGER
);

CREATE TABLE IF NOT EXISTS CE_Produto (
  ID_Produto SERIAL PRIMARY KEY,
  ID_Tipo_Produto INTEGER,
  ID_Qualidade_Material INTEGER
);

CREATE TABLE IF NOT EXISTS CE_Tipo_Protetivo (
  ID_Tipo_Protetivo SERIAL PRIMARY KEY,
  Sigla_Tipo_Protetivo VARCHAR(10)
);

CREATE TABLE IF NOT EXISTS CE_Lote (
  ID_Empresa INTEGER NOT NULL,
  Serie_Lote CHAR(1) NOT NULL,
  ID_Lote INTEGER NOT NULL,
  Proprietario_Lote INTEGER,
  Numero_Lote_Fornecedor VARCHAR(30),
  Volume_da_Usina_Mat_Terceiros VARCHAR(30),
  Primeiro_Lote_Pai_Serie_Lote CHAR(1),
  Primeiro_Lote_Pai_ID_Lote INTEGER,
  PRIMARY KEY (ID_Empresa, Serie_Lote, ID_Lote)
);

CREATE TABLE IF NOT EXISTS CE_Movimento_Lote (
  ID_Movimento_Lote SERIAL PRIMARY KEY,
  ID_Empresa INTEGER,
  Serie_Lote CHAR(1),
  ID_Lote INTEGER,
  Data_Movto_Lote DATETIME
);
CREATE INDEX IF NOT EXISTS IX_CE_Movimento_Lote_Lote ON CE_Movimento_Lote (ID_Empresa, Serie_Lote, ID_Lote);

-- Trucks and the gate's entries and exits.
CREATE TABLE IF NOT EXISTS PG_Caminhao (
  ID_Caminhao SERIAL PRIMARY KEY,
  ID_Transportadora INTEGER
);

CREATE TABLE IF NOT EXISTS PT_Entrada_Saida (
  ID_PT_Entrada_Saida SERIAL PRIMARY KEY,
  ID_Caminhao INTEGER
);
