-- Sessions as the server checks them on every request: the company chosen with
-- "select_menu" (rights are checked in it) and the last request, for the idle limit.
CREATE TABLE IF NOT EXISTS VX_Sessao_Entidade (
  Token_Hash VARCHAR(64) PRIMARY KEY,
  ID_Entidade INTEGER NOT NULL,
  ID_Empresa INTEGER,
  Data_Hora_Ultimo_Uso DATETIME
);

-- Hours without a request after which a session ends (empty or 0: 12).
CREATE TABLE IF NOT EXISTS CA_Parametro (
  ID_Parametro SERIAL PRIMARY KEY,
  Horas_Sessao_Inativa INTEGER DEFAULT 12
);
