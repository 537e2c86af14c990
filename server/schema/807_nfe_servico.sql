-- NF-e number voiding requests and what the NF-e service keeps for itself.

-- The statuses of a voiding request. Applied at every start: only the missing numbers are added.
CREATE TABLE IF NOT EXISTS FA_Status_Nota_Fiscal_Inutilizacao (
  ID_Status_NF_Inutilizacao INTEGER PRIMARY KEY,
  Descr_Status_NF_Inutilizacao VARCHAR(50) NOT NULL
);

INSERT INTO FA_Status_Nota_Fiscal_Inutilizacao (ID_Status_NF_Inutilizacao, Descr_Status_NF_Inutilizacao)
SELECT V.column1, V.column2
FROM (VALUES
  (1, 'Registrada'),
  (2, 'Finalizada'),
  (3, 'Homologada'),
  (4, 'Rejeitada')
) V
WHERE NOT EXISTS (SELECT 1 FROM FA_Status_Nota_Fiscal_Inutilizacao S WHERE S.ID_Status_NF_Inutilizacao = V.column1);

-- A request to void one invoice number of a series with the tax authority. The window writes
-- series, number and reason while the request is recorded (status 1); the finalisation command
-- takes it to 2 and the NF-e service to 3 or 4, filling the NFE_ columns with the answer.
CREATE TABLE IF NOT EXISTS FA_Nota_Fiscal_Inutilizacao (
  ID_Serie INTEGER NOT NULL REFERENCES PG_Serie,
  ID_Nota_Fiscal INTEGER NOT NULL,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Resp_Inutilizacao INTEGER REFERENCES CA_Entidade,
  Data_Inclusao DATETIME,
  ID_Status_NF_Inutilizacao INTEGER NOT NULL REFERENCES FA_Status_Nota_Fiscal_Inutilizacao,
  Motivo_Solicitacao_Inutilizacao VARCHAR(250),
  NFE_Chave_Acesso VARCHAR(100),
  NFE_Numero_Lote VARCHAR(20),
  NFE_Data_Protocolo_Envio DATETIME,
  NFE_Numero_Protocolo_Envio VARCHAR(50),
  NFE_Data_Protocolo_Autoriz DATETIME,
  NFE_Numero_Protocolo_Autoriz VARCHAR(50),
  NFE_Digito_Validacao VARCHAR(50),
  NFE_Retorno_Codigo_Status VARCHAR(10),
  NFE_Retorno_Descr_Status VARCHAR(100),
  PRIMARY KEY (ID_Serie, ID_Nota_Fiscal)
);
COMMENT ON TABLE FA_Nota_Fiscal_Inutilizacao IS 'Inutilizações de Notas Fiscais';

-- The country code of the central bank's table, which the NF-e carries (1058 for Brazil).
ALTER TABLE PG_Pais ADD COLUMNS (
  Codigo_Pais_BACEN INTEGER
);

-- The stand-in tax authority's list of irregular tax ids (CNPJ or CPF digits): an NF-e to one of
-- them is denied. Only the server reads it.
CREATE TABLE IF NOT EXISTS VX_NFe_Irregular (
  CNPJ_CPF VARCHAR(14) PRIMARY KEY,
  Motivo VARCHAR(100)
);
