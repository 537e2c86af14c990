-- Companies and their parameters, company groups, geography and holidays.

-- Countries; every address points to one (states and municipalities are keyed under it).
CREATE TABLE IF NOT EXISTS PG_Pais (
  ID_Pais INTEGER PRIMARY KEY,
  Nome_Pais VARCHAR(50)
);

-- States: the name, the national code used by the GIA file, the free-trade flag and the NF-e
-- web-service endpoints, a host and a layout version per environment (HOMOL, PRODU) and service.
ALTER TABLE PG_Estado ADD COLUMNS (
  Nome_Estado VARCHAR(30),
  Codigo_Estado_na_Uniao INTEGER,
  Area_de_Livre_Comercio CHAR(1),
  NFe_Host_HOMOL_ConsultaCadastro VARCHAR(150),
  NFe_Versao_HOMOL_ConsultaCadastro VARCHAR(10),
  NFe_Host_HOMOL_ConsultaProtocolo VARCHAR(150),
  NFe_Versao_HOMOL_ConsultaProtocolo VARCHAR(10),
  NFe_Host_HOMOL_Inutilizacao VARCHAR(150),
  NFe_Versao_HOMOL_Inutilizacao VARCHAR(10),
  NFe_Host_HOMOL_Autorizacao VARCHAR(150),
  NFe_Versao_HOMOL_Autorizacao VARCHAR(10),
  NFe_Host_HOMOL_RetAutorizacao VARCHAR(150),
  NFe_Versao_HOMOL_RetAutorizacao VARCHAR(10),
  NFe_Host_HOMOL_RecepcaoEvento VARCHAR(150),
  NFe_Versao_HOMOL_RecepcaoEvento VARCHAR(10),
  NFe_Host_HOMOL_StatusServico VARCHAR(150),
  NFe_Versao_HOMOL_StatusServico VARCHAR(10),
  NFe_Host_PRODU_ConsultaCadastro VARCHAR(150),
  NFe_Versao_PRODU_ConsultaCadastro VARCHAR(10),
  NFe_Host_PRODU_ConsultaProtocolo VARCHAR(150),
  NFe_Versao_PRODU_ConsultaProtocolo VARCHAR(10),
  NFe_Host_PRODU_Inutilizacao VARCHAR(150),
  NFe_Versao_PRODU_Inutilizacao VARCHAR(10),
  NFe_Host_PRODU_Autorizacao VARCHAR(150),
  NFe_Versao_PRODU_Autorizacao VARCHAR(10),
  NFe_Host_PRODU_RetAutorizacao VARCHAR(150),
  NFe_Versao_PRODU_RetAutorizacao VARCHAR(10),
  NFe_Host_PRODU_RecepcaoEvento VARCHAR(150),
  NFe_Versao_PRODU_RecepcaoEvento VARCHAR(10),
  NFe_Host_PRODU_StatusServico VARCHAR(150),
  NFe_Versao_PRODU_StatusServico VARCHAR(10)
);

ALTER TABLE PG_Municipio ADD COLUMNS (
  Codigo_Municipio_na_Uniao INTEGER,
  Area_de_Livre_Comercio CHAR(1)
);

-- The company's registration and address (CNPJ and CEP as their digits).
ALTER TABLE PG_Empresa ADD COLUMNS (
  Inscricao_Estadual_Empresa VARCHAR(20),
  Inscricao_Municipal_Empresa VARCHAR(20),
  Endereco_Empresa VARCHAR(60),
  Numero_Empresa INTEGER,
  Complemento_Empresa VARCHAR(40),
  Bairro_Empresa VARCHAR(30),
  ID_Municipio INTEGER,
  CEP_Empresa CHAR(8),
  Posto_Fiscal_da_Comarca VARCHAR(10),
  FOREIGN KEY (ID_Pais, Codigo_Estado, ID_Municipio) REFERENCES PG_Municipio
);

-- The company's general parameters. SMTP_Password is kept as typed (the mail host needs it)
-- and never read back by a client: selects show it masked.
ALTER TABLE PG_Parametro ADD COLUMNS (
  ID_RespSist_Suporte INTEGER REFERENCES CA_Entidade,
  SMTP_Host VARCHAR(50),
  SMTP_User VARCHAR(50),
  SMTP_Password VARCHAR(50),
  Integrar_Financeiro CHAR(1),
  Integrar_Contabilidade CHAR(1),
  Integrar_Livros_Fiscais CHAR(1),
  Controle_de_Pesagem_Eletronica CHAR(1),
  Emissao_de_NFe_em_Contingencia CHAR(1),
  Data_e_Hora_Inicio_Contingencia DATETIME,
  Justificativa_Contingencia VARCHAR(100),
  NFe_Identificador_Certificado VARCHAR(100),
  NFe_Versao VARCHAR(10)
);

-- Holidays of all companies; PG_Feriado_Empresa says where each applies.
ALTER TABLE PG_Feriado ADD COLUMNS (
  Feriado_Descricao VARCHAR(50),
  Feriado_Aplicado_no_Financeiro CHAR(1)
);
