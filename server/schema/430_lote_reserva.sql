-- Lot reservations for sales representatives: part of a lot's balance in one warehouse for
-- one holder, held for a representative. A reservation is never deleted: the server
-- deactivates it and records who did it and when; its quantity never changes.
CREATE TABLE IF NOT EXISTS CE_Lote_Reserva (
  ID_Lote_Reserva SERIAL PRIMARY KEY,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Serie_Lote CHAR(1) NOT NULL,
  ID_Lote INTEGER NOT NULL,
  ID_Almoxarifado INTEGER NOT NULL REFERENCES PG_Almoxarifado,
  ID_Representante INTEGER REFERENCES PG_Representante,
  Data_e_Hora_Reserva DATETIME,
  ID_Resp_Inclusao INTEGER NOT NULL REFERENCES CA_Entidade,
  Reserva_Ativa CHAR(1),
  Data_e_Hora_Desativacao DATETIME,
  ID_Terceiro INTEGER REFERENCES PG_Terceiro,
  Qtde_Reservada NUMERIC(18,3),
  Observacoes_Gerais VARCHAR(200),
  ID_Resp_Desativacao_Reserva INTEGER REFERENCES CA_Entidade
);
COMMENT ON TABLE CE_Lote_Reserva IS 'Reservas de Lotes';

CREATE INDEX IF NOT EXISTS IX_CE_Lote_Reserva_Lote ON CE_Lote_Reserva (ID_Empresa, Serie_Lote, ID_Lote);
