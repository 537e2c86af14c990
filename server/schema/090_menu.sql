-- The digest (SHA-256, hex) of the updater executable kept on the FTP server, published
-- beside its version: the client replaces the updater only with a file that matches it.
CREATE TABLE IF NOT EXISTS CA_Parametro (
  ID_Parametro SERIAL PRIMARY KEY,
  EXE_Atualizador_SHA256 VARCHAR(64)
);
