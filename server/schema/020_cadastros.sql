-- General registers.

-- Invoice series of each company.
CREATE TABLE IF NOT EXISTS PG_Serie (
  ID_Serie SERIAL PRIMARY KEY,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Descricao_Serie VARCHAR(50) NOT NULL,
  Data_Inicio_Serie DATE NOT NULL,
  Identificador_Serie VARCHAR(10)
);
COMMENT ON TABLE PG_Serie IS 'Séries de Notas Fiscais';
