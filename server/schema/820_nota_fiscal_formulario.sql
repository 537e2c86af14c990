-- The pre-printed invoice form on a printer port: the installation's texts printed in the
-- form's header per company, and the customer whose invoices print no weights.

-- Header texts of a company's pre-printed form (its branch address, CNPJ and state
-- registration): one text per line and column, condensed ("S") or in the normal pitch ("N").
CREATE TABLE IF NOT EXISTS FA_Linha_Cabecalho_Filial (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Linha INTEGER NOT NULL,
  Coluna INTEGER NOT NULL,
  Texto_Linha VARCHAR(100),
  Condensado CHAR(1) DEFAULT 'N',
  PRIMARY KEY (ID_Empresa, Linha, Coluna)
);
COMMENT ON TABLE FA_Linha_Cabecalho_Filial IS 'Cabeçalhos de Notas Fiscais das Filiais';

-- The 8-digit CNPJ root of the customer whose pre-printed invoices leave out both weights.
ALTER TABLE CA_Parametro ADD COLUMNS (
  Raiz_CNPJ_Cliente_Sem_Peso VARCHAR(8)
);
