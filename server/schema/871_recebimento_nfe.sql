-- The supplier NF-e data that reaches the company: one row per invoice and its items, filled by
-- the service that reads the NF-e XML files (never by the client), as texts as the files give
-- them (decimals with a point). The receipt's checks find an invoice by issuer, recipient,
-- number, issue date and kind.
CREATE TABLE IF NOT EXISTS CO_Recebimento_NF_Eletronica (
  ID_Recebimento_NFe SERIAL PRIMARY KEY,
  emit_CNPJ VARCHAR(20),
  dest_CNPJ VARCHAR(20),
  ide_nNF VARCHAR(9),
  ide_dEmi VARCHAR(30),
  ide_tpNF VARCHAR(1),
  ide_serie VARCHAR(3),
  infProt_chNFe VARCHAR(44),
  total_vNF VARCHAR(20),
  total_vICMS VARCHAR(20),
  total_vIPI VARCHAR(20)
);
CREATE INDEX IF NOT EXISTS IX_CO_Recebimento_NF_Eletronica_Emitente ON CO_Recebimento_NF_Eletronica (emit_CNPJ, ide_nNF);

CREATE TABLE IF NOT EXISTS CO_Recebimento_NF_Eletronica_Item (
  ID_Recebimento_NFe INTEGER NOT NULL REFERENCES CO_Recebimento_NF_Eletronica ON DELETE CASCADE,
  ID_Recebimento_NFe_Item INTEGER NOT NULL,
  prod_CFOP VARCHAR(4),
  PRIMARY KEY (ID_Recebimento_NFe, ID_Recebimento_NFe_Item)
);
