-- The CPF of the partner responsible (PG_Empresa.Nome_do_Socio_Responsavel), who signs the
-- company's digital books as its director with the accountant of CT_Parametro.
ALTER TABLE PG_Empresa ADD COLUMNS (
  CPF_do_Socio_Responsavel VARCHAR(14)
);

-- The company's register at the commercial registry (NIRE), for the opening term of its books.
ALTER TABLE PG_Empresa ADD COLUMNS (
  Registro_Junta_Comercial VARCHAR(20)
);
