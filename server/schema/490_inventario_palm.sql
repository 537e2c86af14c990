-- Collector (Palm) inventories: the records the handheld collectors captured for an
-- inventory, as they reach the server (a lot code, ";" and the counted quantity with a
-- decimal comma), until the inventory's interpretation turns them into readings of
-- CE_Inventario_Item.

CREATE TABLE IF NOT EXISTS CE_Inventario_Captura (
  ID_Inventario INTEGER NOT NULL,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Sequencia INTEGER NOT NULL,
  Registro VARCHAR(150),
  Interpretado CHAR(1) NOT NULL DEFAULT 'N',
  PRIMARY KEY (ID_Inventario, ID_Empresa, Sequencia)
);
COMMENT ON TABLE CE_Inventario_Captura IS 'Capturas de Inventário';
