-- The third-party register: the columns of PG_Terceiro the register keeps (the base columns
-- and those the searches and checks read are declared earlier), and the sales destinations
-- allowed for each customer in a company.
ALTER TABLE PG_Terceiro ADD COLUMNS (
  DDD_Residencial VARCHAR(3),
  Telefone_Residencial VARCHAR(8),
  DDD_Celular VARCHAR(3),
  Telefone_Celular VARCHAR(8),
  Home_Page VARCHAR(100),
  Nome_Contato1 VARCHAR(30),
  Nome_Contato2 VARCHAR(30),
  Nome_Contato3 VARCHAR(30),
  Telefone_Contato1 VARCHAR(15),
  Telefone_Contato2 VARCHAR(15),
  Telefone_Contato3 VARCHAR(15),
  Obs_Contato1 VARCHAR(100),
  Obs_Contato2 VARCHAR(100),
  Obs_Contato3 VARCHAR(100),
  Observacoes_Gerais VARCHAR(200),
  ID_Segmento_Mercado INTEGER REFERENCES PG_Segmento_Mercado,
  Enviar_Informacao_Mat_Prontos CHAR(1),
  EDI_Faturamento CHAR(1),
  EDI_Codigo_Fabrica_Destino VARCHAR(10),
  Qualidade_Certificacoes VARCHAR(50),
  Qualidade_Versoes VARCHAR(50),
  Data_Bloqueio_Venda DATETIME,
  Data_Bloqueio_Producao DATETIME,
  Motivo_Bloqueio_Venda VARCHAR(200),
  Motivo_Bloqueio_Producao VARCHAR(200),
  ID_Resp_Bloqueio_Venda INTEGER REFERENCES CA_Entidade,
  ID_Resp_Bloqueio_Producao INTEGER REFERENCES CA_Entidade,
  Suspensao_IPI_Faturamento CHAR(1),
  Suspensao_IPI_Recebimento CHAR(1),
  Isencao_ICMS_Recebimento CHAR(1),
  Suspensao_ICMS_Serv_Benef CHAR(1),
  Suspensao_ICMS_Faturamento CHAR(1),
  Ret_Beneficiamento_ICMS_Devido CHAR(1),
  Ret_Beneficiamento_em_Duas_NFs CHAR(1),
  Perc_Acresc_Quantidade NUMERIC(6,2),
  Data_Modif_Acresc_Qtde DATETIME,
  ID_Resp_Modif_Acresc_Qtde INTEGER REFERENCES CA_Entidade,
  Limite_de_Credito NUMERIC(18,2),
  Limite_de_Credito_Seguradora NUMERIC(18,2),
  Limite_de_Credito_Diretoria NUMERIC(18,2),
  Limite_de_Credito_Seguradora_Anterior NUMERIC(18,2),
  Limite_de_Credito_Seguradora_Negado CHAR(1),
  Percentual_Juros_para_Atraso NUMERIC(6,2),
  Titulos_Permanecem_em_Carteira CHAR(1),
  Observacao_de_Credito VARCHAR(200),
  Credito_Data_Consulta DATETIME,
  Credito_Observacao_Consulta VARCHAR(100)
);

-- The sales destinations allowed for a customer in a company; "S" in
-- Destino_Padrao_do_Terceiro marks the customer's default.
CREATE TABLE IF NOT EXISTS PG_Destino_Venda_Terceiro (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Terceiro INTEGER NOT NULL REFERENCES PG_Terceiro,
  ID_Destino_Venda INTEGER NOT NULL,
  Observacao_ou_Justificativa VARCHAR(200),
  Data_Expiracao DATE,
  Data_Incl_Alteracao DATETIME,
  ID_Resp_Incl_Alteracao INTEGER REFERENCES CA_Entidade,
  Destino_Padrao_do_Terceiro CHAR(1),
  PRIMARY KEY (ID_Empresa, ID_Terceiro, ID_Destino_Venda),
  FOREIGN KEY (ID_Empresa, ID_Destino_Venda) REFERENCES PG_Destino_Venda
);
COMMENT ON TABLE PG_Destino_Venda_Terceiro IS 'Destinos de Venda dos Terceiros';
