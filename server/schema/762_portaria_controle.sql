-- The gatehouse logs beside the truck weighings: each opening or closing of the gate with what
-- passed through it, and the visitors with their badge, vehicle and invoice. Keys of the gate
-- log are given by the client (the highest plus 1); a visit's key is the server's.
CREATE TABLE IF NOT EXISTS PT_Controle_Portao (
  ID_Controle_Portao INTEGER PRIMARY KEY,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Numero_Abertura_Fechamento INTEGER NOT NULL,
  Data_Abertura_Fechamento DATETIME NOT NULL
);
COMMENT ON TABLE PT_Controle_Portao IS 'Controles de Portão';
CREATE INDEX IF NOT EXISTS IX_PT_Controle_Portao_Empresa ON PT_Controle_Portao (ID_Empresa, Numero_Abertura_Fechamento);

-- "E" entry, "S" exit; the plate is three letters and four digits.
CREATE TABLE IF NOT EXISTS PT_Controle_Portao_Item (
  ID_Controle_Portao INTEGER NOT NULL REFERENCES PT_Controle_Portao ON DELETE CASCADE,
  ID_Controle_Portao_Item INTEGER NOT NULL,
  Entrada_ou_Saida CHAR(1) NOT NULL,
  Descricao_Item VARCHAR(50) NOT NULL,
  Placa_do_Veiculo CHAR(7),
  PRIMARY KEY (ID_Controle_Portao, ID_Controle_Portao_Item)
);
CREATE INDEX IF NOT EXISTS IX_PT_Controle_Portao_Item_Placa ON PT_Controle_Portao_Item (Placa_do_Veiculo);

CREATE TABLE IF NOT EXISTS PT_Visita (
  ID_Visita SERIAL PRIMARY KEY,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Numero_Cracha INTEGER NOT NULL,
  Nome_Completo VARCHAR(60) NOT NULL,
  Documento VARCHAR(30) NOT NULL,
  Razao_Social_Empresa VARCHAR(60) NOT NULL,
  Visitado VARCHAR(50) NOT NULL,
  Veiculo VARCHAR(50),
  Cor_Veiculo VARCHAR(20),
  Placa_Veiculo CHAR(7),
  Serie_Nota_Fiscal VARCHAR(5),
  Nota_Fiscal INTEGER,
  Data_Chegada DATETIME,
  Data_Entrada DATETIME NOT NULL,
  Data_Saida DATETIME
);
COMMENT ON TABLE PT_Visita IS 'Visitas';

-- The CFOPs of a goods receipt, as the gate report prints them.
ALTER TABLE CO_Recebimento ADD COLUMNS (
  CFOPS_NF_Receb VARCHAR(30)
);
