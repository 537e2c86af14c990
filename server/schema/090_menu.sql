-- The digest (SHA-256, hex) of the updater executable kept on the FTP server, published
-- beside its version: the client replaces the updater only with a file that matches it.
ALTER TABLE CA_Parametro ADD COLUMNS (
  EXE_Atualizador_SHA256 VARCHAR(64)
);
