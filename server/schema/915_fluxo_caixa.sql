-- Cash flow: the kinds of hand-made entries and the forecast receipts or payments that no title
-- records yet, and the data-warehouse table the cash-flow workbook reads (filled outside the
-- client, one run per processing date; here by the demo loader).

-- Type 1 is a supplier's invoice (series, number, issue date and supplier); the others are
-- free-text forecasts.
CREATE TABLE IF NOT EXISTS FI_Fluxo_Caixa_Tipo_Lancto (
  ID_Fluxo_Caixa_Tipo_Lancto INTEGER PRIMARY KEY,
  Descr_Fluxo_Caixa_Tipo_Lancto VARCHAR(50)
);
COMMENT ON TABLE FI_Fluxo_Caixa_Tipo_Lancto IS 'Tipos de Lançamento para Fluxo de Caixa';

CREATE TABLE IF NOT EXISTS FI_Fluxo_Caixa_Previsao (
  ID_Fluxo_Caixa_Previsao SERIAL PRIMARY KEY,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Fluxo_Caixa_Tipo_Lancto INTEGER NOT NULL REFERENCES FI_Fluxo_Caixa_Tipo_Lancto,
  Data_de_Previsao DATETIME NOT NULL,
  Descricao_do_Lancamento VARCHAR(100),
  ID_Resp_Incl_Alteracao INTEGER NOT NULL REFERENCES CA_Entidade,
  Data_Incl_Alteracao DATETIME,
  Valor_do_Lancamento NUMERIC(18,2),
  ID_Terceiro INTEGER REFERENCES PG_Terceiro,
  Serie_Documento VARCHAR(5),
  Numero_Documento INTEGER,
  Data_de_Emissao DATETIME
);
COMMENT ON TABLE FI_Fluxo_Caixa_Previsao IS 'Lançamentos Futuros do Fluxo de Caixa';

-- One row per company, section ("1 - Receita" / "2 - Despesa"), line and date of credit or
-- payment of a processing run.
CREATE TABLE IF NOT EXISTS Vandrelux_DW.dbo.DW_Fluxo_Caixa (
  Nome_Fantasia_Empresa VARCHAR(60),
  Data_do_Processamento DATETIME,
  Data_Credito_ou_Pagto DATETIME,
  Receita_ou_Despesa VARCHAR(20),
  Descricao_Receita_ou_Despesa VARCHAR(100),
  Valor_Pendente NUMERIC(18,2)
);
