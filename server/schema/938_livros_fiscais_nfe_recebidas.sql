-- The stand-in's answers for the validation of received NF-e (docs/nfe.md): the situation of an
-- access key at its state's service ("S" active, "N" no longer) and the states whose service is
-- out of operation. Only the server reads them; fixtures and demo rows fill them.
CREATE TABLE IF NOT EXISTS VX_NFe_Recebida_Situacao (
  Chave_Acesso VARCHAR(44) PRIMARY KEY,
  Ativa CHAR(1) NOT NULL
);

CREATE TABLE IF NOT EXISTS VX_SEFAZ_Fora_de_Operacao (
  Sigla_Estado VARCHAR(3) PRIMARY KEY
);
