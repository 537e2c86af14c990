-- The user told about material received without its quality certificate, per company.
ALTER TABLE PG_Parametro ADD COLUMNS (
  ID_Resp_Mat_Sem_Certificado INTEGER
);
