-- Carriers with their charging types, trucks with their types, and the small registers of
-- transport: transport and operation types, freight responsibilities, delivery times,
-- unloading and distribution types.

-- How a carrier charges: the user types the code.
CREATE TABLE IF NOT EXISTS PG_Tipo_Cobranca_Transporte (
  ID_Tipo_Cobranca_Transporte INTEGER PRIMARY KEY,
  Descr_Tipo_Cobranca_Transporte VARCHAR(50)
);

-- Carriers, one set per company. The registered number is kept as digits only.
CREATE TABLE IF NOT EXISTS PG_Transportadora (
  ID_Transportadora SERIAL PRIMARY KEY,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Tipo_de_Pessoa CHAR(1),
  Nome_Razao_Transportadora VARCHAR(60),
  CNPJ_CPF_Transportadora VARCHAR(15),
  Inscr_Est_Transportadora VARCHAR(20),
  Endereco_Transportadora VARCHAR(60),
  Numero_Transportadora INTEGER,
  Complemento_Transportadora VARCHAR(20),
  Bairro_Transportadora VARCHAR(30),
  ID_Municipio INTEGER,
  Codigo_Estado INTEGER,
  ID_Pais INTEGER REFERENCES PG_Pais,
  CEP_Transportadora CHAR(8),
  Transportadora_Disponivel CHAR(1),
  ID_Tipo_Cobranca_Transporte INTEGER REFERENCES PG_Tipo_Cobranca_Transporte,
  FOREIGN KEY (ID_Pais, Codigo_Estado) REFERENCES PG_Estado,
  FOREIGN KEY (ID_Pais, Codigo_Estado, ID_Municipio) REFERENCES PG_Municipio
);
COMMENT ON TABLE PG_Transportadora IS 'Transportadoras';
CREATE INDEX IF NOT EXISTS IX_PG_Transportadora_Empresa ON PG_Transportadora (ID_Empresa, Nome_Razao_Transportadora);

CREATE TABLE IF NOT EXISTS PG_Tipo_Caminhao (
  ID_Tipo_Caminhao SERIAL PRIMARY KEY,
  Descricao_Tipo_Caminhao VARCHAR(50) NOT NULL,
  Qtde_de_Processos_de_Pesagem INTEGER,
  Capacidade_Total_de_Carga NUMERIC(18,3)
);

-- Trucks of the company, by plate; the gate registers the ones it does not know.
ALTER TABLE PG_Caminhao ADD COLUMNS (
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  Placa VARCHAR(7),
  Descricao_Geral VARCHAR(50),
  ID_Tipo_Caminhao INTEGER REFERENCES PG_Tipo_Caminhao,
  Nome_Motorista VARCHAR(60),
  Documento_Motorista VARCHAR(30),
  ID_Pais_Placa INTEGER,
  Codigo_Estado_Placa INTEGER,
  FOREIGN KEY (ID_Pais_Placa, Codigo_Estado_Placa) REFERENCES PG_Estado
);
CREATE INDEX IF NOT EXISTS IX_PG_Caminhao_Placa ON PG_Caminhao (ID_Empresa, Placa);

-- The user types the code.
CREATE TABLE IF NOT EXISTS PG_Tipo_Transporte (
  ID_Tipo_Transporte INTEGER PRIMARY KEY,
  Descricao_Tipo_Transporte VARCHAR(50) NOT NULL
);

-- The register numbers a new row as the highest code plus one; the key refuses a code
-- taken meanwhile by another workstation.
CREATE TABLE IF NOT EXISTS PG_Tipo_Operacao_Transporte (
  ID_Tipo_Operacao_Transporte INTEGER PRIMARY KEY,
  Descr_Tipo_Operacao_Transporte VARCHAR(50)
);

CREATE TABLE IF NOT EXISTS PG_Responsavel_Frete (
  ID_Responsavel_Frete SERIAL PRIMARY KEY,
  Descricao_Responsavel_Frete VARCHAR(20) NOT NULL
);

CREATE TABLE IF NOT EXISTS PG_Horario_Entrega (
  ID_Horario_Entrega SERIAL PRIMARY KEY,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Descricao_Horario_Entrega VARCHAR(40) NOT NULL
);
COMMENT ON TABLE PG_Horario_Entrega IS 'Horários de Entrega';

CREATE TABLE IF NOT EXISTS PG_Tipo_Descarga (
  ID_Tipo_Descarga SERIAL PRIMARY KEY,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Descricao_Tipo_Descarga VARCHAR(30) NOT NULL
);
COMMENT ON TABLE PG_Tipo_Descarga IS 'Tipos de Descarga';

-- Shared by every company.
CREATE TABLE IF NOT EXISTS PG_Tipo_Distribuicao (
  ID_Tipo_Distribuicao SERIAL PRIMARY KEY,
  Descricao_Tipo_Distribuicao VARCHAR(30)
);
