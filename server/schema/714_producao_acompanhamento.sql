-- The production follow-up panel: the sensors that watch a resource and the readings the
-- sensor service writes (one character per sensor position, "0" or "1").

-- Identificador_do_Sensor is the 1-based position of the sensor's character in a reading;
-- Recurso_Parado_Status_Sensor the state that means stopped (0 off, 1 on); readings older
-- than Recurso_Parado_Tempo_Sensor seconds do not count.
CREATE TABLE IF NOT EXISTS PR_Sensor (
  ID_Sensor SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  Descricao_Sensor VARCHAR(100),
  ID_Recurso INTEGER REFERENCES PR_Recurso,
  Identificador_do_Sensor INTEGER,
  Recurso_Parado_Status_Sensor INTEGER,
  Recurso_Parado_Tempo_Sensor INTEGER
);
COMMENT ON TABLE PR_Sensor IS 'Sensores';

CREATE TABLE IF NOT EXISTS PR_Sensor_Leitura (
  ID_Sensor_Leitura SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  Status_dos_Sensores VARCHAR(50),
  Data_Hora_Leitura DATETIME
);
COMMENT ON TABLE PR_Sensor_Leitura IS 'Leituras de Sensores';

CREATE INDEX IF NOT EXISTS IX_PR_Sensor_Leitura_Data ON PR_Sensor_Leitura (ID_Empresa, Data_Hora_Leitura);
