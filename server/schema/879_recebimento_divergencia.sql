-- The divergences a receipt's finalisation found against its purchase orders: the receipt waits
-- in status 4 until it is released or returned; the text stays for the record after a release.
CREATE TABLE IF NOT EXISTS CO_Recebimento_Divergencia (
  ID_Recebimento INTEGER PRIMARY KEY,
  Descricao_Divergencia TEXT
);
COMMENT ON TABLE CO_Recebimento_Divergencia IS 'Divergências de Recebimentos';
