-- Sessions as the server checks them on every request: the company chosen with
-- "select_menu" (rights are checked in it), the last request, for the idle limit, and the
-- workstation the session reported first (its events and data are that workstation's only).
ALTER TABLE VX_Sessao_Entidade ADD COLUMNS (
  ID_Empresa INTEGER,
  Data_Hora_Ultimo_Uso DATETIME,
  ID_Equipamento VARCHAR(50)
);

-- Hours without a request after which a session ends (empty or 0: 12).
ALTER TABLE CA_Parametro ADD COLUMNS (
  Horas_Sessao_Inativa INTEGER DEFAULT 12
);
