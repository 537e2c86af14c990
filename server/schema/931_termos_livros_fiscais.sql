-- What the opening and closing terms of the tax books print of the company: its registration at
-- the trade board, its legal representative with the accountant's CRC, and the responsible
-- partner's documents (the partner's name is kept for the Sintegra file).
ALTER TABLE PG_Empresa ADD COLUMNS (
  Registro_Junta_Comercial VARCHAR(30),
  Nome_Representante_Legal VARCHAR(60),
  CRC_Representante_Legal VARCHAR(20),
  RG_do_Socio_Responsavel VARCHAR(20),
  CPF_do_Socio_Responsavel VARCHAR(14)
);
