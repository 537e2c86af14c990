-- The credit analysis of a CNPJ root (one open at a time): the request with the customer's
-- situation when it was made, the triage, management, credit analysis and final decisions
-- (each stamped by the server with its user and time) and the new limits the final approval
-- writes to every record of the root. Also the order, delivery and expedition columns the
-- request's "limit taken" reads.

ALTER TABLE PG_Terceiro_Credito ADD COLUMNS (
  Limite_Atual NUMERIC(18,2),
  Limite_Atual_Seguradora NUMERIC(18,2),
  Limite_Atual_Seguradora_Negado CHAR(1),
  Limite_Atual_Diretoria NUMERIC(18,2),
  Limite_Atual_Tomado NUMERIC(18,2),
  Limite_Solicitado NUMERIC(18,2),
  ID_Resp_Aprov_Triagem INTEGER REFERENCES CA_Entidade,
  Data_Aprov_Triagem DATETIME,
  Data_Aprov_Gerencia DATETIME,
  Novo_Limite NUMERIC(18,2),
  Novo_Limite_Seguradora NUMERIC(18,2),
  Novo_Limite_Seguradora_Negado CHAR(1),
  Novo_Limite_Diretoria NUMERIC(18,2),
  Desbloquear_Cliente_Venda CHAR(1),
  Desbloquear_Cliente_Producao CHAR(1),
  Observacao_Analise_Credito VARCHAR(300),
  ID_Resp_Analise_Credito INTEGER REFERENCES CA_Entidade,
  Data_Conclusao_Analise_Credito DATETIME,
  Tipo_de_Analise_Credito VARCHAR(30),
  Obs_Restrita_Analise_Credito VARCHAR(300),
  ID_Resp_Aprov_Final INTEGER REFERENCES CA_Entidade,
  Data_Aprovacao_Final DATETIME,
  Bloqueado_Venda_Atual CHAR(1),
  Bloqueado_Producao_Atual CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_PG_Terceiro_Credito_Status ON PG_Terceiro_Credito (ID_Status_Terceiro_Credito);

