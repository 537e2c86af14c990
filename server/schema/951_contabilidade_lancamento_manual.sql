-- Manual entries: a header for one period and date of the company, typed by a user, and its
-- debit and credit lines on accounts of the companies of its group. Finalising it makes the
-- server post one CT_Lancamento per line (batch 4) and link it from the line; reopening or
-- cancelling it removes them again (server/commands/Lancamento_Manual.cpp).

CREATE TABLE IF NOT EXISTS CT_Status_Lancamento_Manual (
  ID_Status_Lancamento_Manual INTEGER PRIMARY KEY,
  Descr_Status_Lancamento_Manual VARCHAR(50)
);
COMMENT ON TABLE CT_Status_Lancamento_Manual IS 'Status de Lançamentos Manuais';

-- The three states the commands move an entry between. Applied at every start: only the
-- missing numbers are added.
INSERT INTO CT_Status_Lancamento_Manual (ID_Status_Lancamento_Manual, Descr_Status_Lancamento_Manual)
SELECT V.column1, V.column2
FROM (VALUES
  (1, 'Não Finalizado'),
  (2, 'Finalizado'),
  (3, 'Cancelado')
) V
WHERE NOT EXISTS (SELECT 1 FROM CT_Status_Lancamento_Manual S WHERE S.ID_Status_Lancamento_Manual = V.column1);

CREATE TABLE IF NOT EXISTS CT_Lancamento_Manual (
  ID_Lancamento_Manual SERIAL PRIMARY KEY,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Ano INTEGER NOT NULL,
  Mes INTEGER NOT NULL,
  Data_do_Lancamento_Manual DATETIME NOT NULL,
  ID_Status_Lancamento_Manual INTEGER NOT NULL REFERENCES CT_Status_Lancamento_Manual,
  ID_Resp_Inclusao INTEGER REFERENCES CA_Entidade,
  Data_Inclusao DATETIME,
  ID_Resp_Cancelamento INTEGER REFERENCES CA_Entidade,
  Data_Cancelamento DATETIME,
  Motivo_Cancelamento VARCHAR(100)
);
COMMENT ON TABLE CT_Lancamento_Manual IS 'Lançamentos Manuais';

-- A line's company is any company of the header's group; ID_Lancto_Contabil_Gerado is the
-- entry the finalisation posted for it.
CREATE TABLE IF NOT EXISTS CT_Lancamento_Manual_Item (
  ID_Lancamento_Manual INTEGER NOT NULL REFERENCES CT_Lancamento_Manual,
  ID_Lancamento_Manual_Item INTEGER NOT NULL,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Conta_Contabil VARCHAR(20) NOT NULL,
  ID_Centro_Custo INTEGER NOT NULL REFERENCES PG_Centro_Custo,
  Historico_do_Lancamento_Manual VARCHAR(2000),
  Valor_do_Debito NUMERIC(18,2),
  Valor_do_Credito NUMERIC(18,2),
  ID_Lancto_Contabil_Gerado INTEGER REFERENCES CT_Lancamento,
  PRIMARY KEY (ID_Lancamento_Manual, ID_Lancamento_Manual_Item),
  FOREIGN KEY (ID_Empresa, ID_Conta_Contabil) REFERENCES CT_Plano_Conta
);
COMMENT ON TABLE CT_Lancamento_Manual_Item IS 'Itens de Lançamentos Manuais';
