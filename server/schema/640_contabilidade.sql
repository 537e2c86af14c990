-- Accounting: the chart of accounts of each company and the account groups shared by all.

-- One row per company and account code. The code is a whole number written in digits
-- (commands and prints pass it on as its integer value); ID_Conta_Totalizadora names the
-- totalling account directly above in the same chart.
CREATE TABLE IF NOT EXISTS CT_Plano_Conta (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Conta_Contabil VARCHAR(20) NOT NULL,
  Descricao_Conta_Contabil VARCHAR(60),
  Tipo_de_Conta_Contabil CHAR(1),
  Lancamento_ou_Totalizadora VARCHAR(20),
  ID_Plano_Conta_Grupo INTEGER REFERENCES CT_Plano_Conta_Grupo,
  ID_Conta_Totalizadora VARCHAR(20),
  ECD_COD_CTA_REF VARCHAR(20),
  PRIMARY KEY (ID_Empresa, ID_Conta_Contabil),
  FOREIGN KEY (ID_Empresa, ID_Conta_Totalizadora) REFERENCES CT_Plano_Conta
);
COMMENT ON TABLE CT_Plano_Conta IS 'Plano de Contas';

CREATE INDEX IF NOT EXISTS IX_CT_Plano_Conta_Totalizadora ON CT_Plano_Conta (ID_Conta_Totalizadora);

-- The account groups; the ledgers select accounts by these numbers.
CREATE TABLE IF NOT EXISTS CT_Plano_Conta_Grupo (
  ID_Plano_Conta_Grupo INTEGER PRIMARY KEY,
  Descr_Plano_Conta_Grupo VARCHAR(50)
);

-- The six groups the accounting books rely on. Applied at every start: only the missing
-- numbers are added.
INSERT INTO CT_Plano_Conta_Grupo (ID_Plano_Conta_Grupo, Descr_Plano_Conta_Grupo)
SELECT V.column1, V.column2
FROM (VALUES
  (1, 'Ativo'),
  (2, 'Passivo'),
  (3, 'Receitas'),
  (4, 'Despesas'),
  (5, 'Transitórias'),
  (6, 'Auxiliares')
) V
WHERE NOT EXISTS (SELECT 1 FROM CT_Plano_Conta_Grupo G WHERE G.ID_Plano_Conta_Grupo = V.column1);
