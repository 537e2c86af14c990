-- The partner who signs the company's digital books as its director (the ECD's signatories,
-- with the accountant of CT_Parametro).
ALTER TABLE PG_Empresa ADD COLUMNS (
  Nome_do_Socio_Responsavel VARCHAR(60),
  CPF_do_Socio_Responsavel VARCHAR(14)
);
