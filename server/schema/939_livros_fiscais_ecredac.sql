-- The simplified e-CredAc of São Paulo (accumulated ICMS credit): one parameter row per company
-- and month, the period's items that "processar_ecredac_simplificado" builds from the exits of
-- the merchandise book (the users correct some of their figures), and the legal basis of the
-- credit per CFOP, which the server keeps (no client writes it).
CREATE TABLE IF NOT EXISTS LF_eCredAC_Simplificado (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Ano INTEGER NOT NULL,
  Mes INTEGER NOT NULL,
  CNAE VARCHAR(7),
  Finalidade_Arquivo INTEGER,
  IVA NUMERIC(18,4),
  Perc_Medio_Credito_Imposto NUMERIC(18,4),
  Aliquota_Media_Entradas NUMERIC(18,4),
  PRIMARY KEY (ID_Empresa, Ano, Mes)
);
COMMENT ON TABLE LF_eCredAC_Simplificado IS 'e-CredAC Simplificado';

CREATE TABLE IF NOT EXISTS LF_eCredAC_Enquadramento_CFOP (
  CFOP VARCHAR(10) NOT NULL PRIMARY KEY,
  ICMS_Codigo_Enquadramento INTEGER NOT NULL,
  ICMS_Anexo VARCHAR(20),
  ICMS_Artigo VARCHAR(20),
  ICMS_Inciso VARCHAR(20),
  ICMS_Alinea VARCHAR(20),
  ICMS_Paragrafo VARCHAR(20),
  ICMS_Item VARCHAR(20),
  ICMS_Letra VARCHAR(20)
);
COMMENT ON TABLE LF_eCredAC_Enquadramento_CFOP IS 'Enquadramentos Legais e-CredAC por CFOP';

-- The period's items, one per exit invoice, operation and rate of the book.
CREATE TABLE IF NOT EXISTS VW_LF_eCredAC_Simplificado_Item (
  ID_Empresa INTEGER NOT NULL,
  Ano INTEGER NOT NULL,
  Mes INTEGER NOT NULL,
  ID_Terceiro INTEGER REFERENCES PG_Terceiro,
  Serie_Documento VARCHAR(5) NOT NULL,
  Numero_Documento INTEGER NOT NULL,
  Data_de_Emissao DATETIME,
  ID_Entrada_Saida INTEGER NOT NULL,
  Aliquota_ICMS NUMERIC(6,2) NOT NULL,
  ICMS_Codigo_Enquadramento INTEGER,
  ICMS_Anexo VARCHAR(20),
  ICMS_Artigo VARCHAR(20),
  ICMS_Inciso VARCHAR(20),
  ICMS_Alinea VARCHAR(20),
  ICMS_Paragrafo VARCHAR(20),
  ICMS_Item VARCHAR(20),
  ICMS_Letra VARCHAR(20),
  ICMS_Observacao VARCHAR(100),
  Credito_Estimado_ICMS NUMERIC(18,2),
  Credito_Acumulado_Gerado_ICMS NUMERIC(18,2),
  ICMS_Base NUMERIC(18,2),
  ICMS_Valor NUMERIC(18,2),
  ICMS_Isento NUMERIC(18,2),
  ICMS_Outros NUMERIC(18,2),
  Valor_Total_NF NUMERIC(18,2),
  Cancelamento_Integral_no_Periodo CHAR(1),
  Nome_Fantasia VARCHAR(60),
  CFOP_NF VARCHAR(10),
  NF_Numero INTEGER,
  PRIMARY KEY (ID_Empresa, Ano, Mes, Serie_Documento, Numero_Documento, ID_Entrada_Saida, Aliquota_ICMS),
  FOREIGN KEY (ID_Empresa, Ano, Mes) REFERENCES LF_eCredAC_Simplificado ON DELETE CASCADE
);
COMMENT ON TABLE VW_LF_eCredAC_Simplificado_Item IS 'Itens do e-CredAC Simplificado';
