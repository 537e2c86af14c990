-- Rights registers and grants, and the workstations register: what the grant windows and
-- the pickers of the access-control menu read and write beyond the login's own tables.

-- User groups and the hierarchy levels they sit on.
CREATE TABLE IF NOT EXISTS CA_Nivel_Hierarquico (
  ID_Nivel_Hierarquico INTEGER PRIMARY KEY,
  Descricao_Nivel_Hierarquico VARCHAR(50)
);

