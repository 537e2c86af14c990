-- Sales contacts: one conversation of a representative with a customer, registered
-- (ID_Terceiro) or typed by hand, and what came of it. Status 1 open, 2 quotation made,
-- 3 call-back scheduled (Data_Para_Futuro_Retorno), 4 closed. The status and the call-back
-- date move only through "update_vd_status_contato"; contacts are never deleted.
CREATE TABLE IF NOT EXISTS VD_Contato (
  ID_Contato SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  ID_Representante INTEGER REFERENCES PG_Representante,
  ID_Terceiro INTEGER REFERENCES PG_Terceiro,
  Razao_Social_do_Cliente VARCHAR(60),
  Municipio_do_Cliente VARCHAR(50),
  Estado_do_Cliente VARCHAR(3),
  Telefone_do_Cliente VARCHAR(15),
  Contato_no_Cliente VARCHAR(30),
  Descricao_Geral_do_Contato VARCHAR(500),
  Data_Inclusao DATETIME,
  ID_Resp_Inclusao INTEGER REFERENCES CA_Entidade,
  ID_Status_Contato INTEGER REFERENCES VD_Status_Contato,
  Data_Para_Futuro_Retorno DATETIME
);
COMMENT ON TABLE VD_Contato IS 'Contatos de Venda';
CREATE INDEX IF NOT EXISTS IX_VD_Contato_Status ON VD_Contato (ID_Empresa, ID_Status_Contato);

CREATE TABLE IF NOT EXISTS VD_Status_Contato (
  ID_Status_Contato INTEGER PRIMARY KEY,
  Descricao_Status_Contato VARCHAR(50)
);
