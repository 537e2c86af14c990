-- The digest (SHA-256, hex) of the client executable kept on the FTP server, published
-- beside its version: the updater replaces the client only with a file that matches it.
ALTER TABLE CA_Parametro ADD COLUMNS (
  EXE_Cliente_SHA256 VARCHAR(64)
);
