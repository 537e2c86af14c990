-- Rights registers and grants, and the workstations register: what the grant windows and
-- the pickers of the access-control menu read and write beyond the login's own tables.

-- User groups and the hierarchy levels they sit on.
CREATE TABLE IF NOT EXISTS CA_Nivel_Hierarquico (
  ID_Nivel_Hierarquico INTEGER PRIMARY KEY,
  Descricao_Nivel_Hierarquico VARCHAR(50)
);

-- The departments of the fixed-assets register; the workstations register needs only these
-- columns of them.
CREATE TABLE IF NOT EXISTS AF_Departamento (
  ID_Departamento SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  Descricao_Departamento VARCHAR(50)
);
COMMENT ON TABLE AF_Departamento IS 'Departamentos de Ativos Fixos';
