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

-- The accounting periods, the same for every company: a year and each of its months are
-- available for work ("S") or not ("N"). A month is made unavailable only once the closing
-- entries (batch 7) exist in the group of the company closing it.
CREATE TABLE IF NOT EXISTS CT_Ano (
  Ano INTEGER PRIMARY KEY,
  Disponivel CHAR(1)
);

CREATE TABLE IF NOT EXISTS CT_Ano_Mes (
  Ano INTEGER NOT NULL,
  Mes INTEGER NOT NULL,
  Disponivel CHAR(1),
  PRIMARY KEY (Ano, Mes)
);

-- The batch types: where the entries come from. The numbers 1 (goods receipts), 2 (invoices),
-- 3 (financial movements), 4, 5 (payroll), 6 (depreciation) and 7 (closing) have fixed meanings.
CREATE TABLE IF NOT EXISTS CT_Lote (
  ID_Lote INTEGER PRIMARY KEY,
  Descricao_Lote VARCHAR(50)
);

-- The postings of the books, written only by the server: one line per account, company,
-- period and document, with a debit or a credit value.
CREATE TABLE IF NOT EXISTS CT_Lancamento (
  ID_Lancamento SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  Ano INTEGER,
  Mes INTEGER,
  ID_Lote INTEGER REFERENCES CT_Lote,
  ID_Terceiro INTEGER REFERENCES PG_Terceiro,
  Documento_Serie INTEGER,
  Documento_Numero INTEGER,
  Documento_Item INTEGER,
  Identificador_Lancto INTEGER,
  Identificador_Lancto_Item INTEGER,
  Data_de_Emissao DATETIME,
  Data_do_Lancamento DATETIME,
  ID_Conta_Contabil VARCHAR(20),
  ID_Centro_Custo INTEGER REFERENCES PG_Centro_Custo,
  Valor_Debito NUMERIC(18,2),
  Valor_Credito NUMERIC(18,2),
  Historico_do_Lancamento VARCHAR(300),
  FOREIGN KEY (ID_Empresa, ID_Conta_Contabil) REFERENCES CT_Plano_Conta
);
COMMENT ON TABLE CT_Lancamento IS 'Lançamentos Contábeis';

CREATE INDEX IF NOT EXISTS IX_CT_Lancamento_Periodo ON CT_Lancamento (ID_Empresa, Ano, Mes, ID_Lote);
CREATE INDEX IF NOT EXISTS IX_CT_Lancamento_Data ON CT_Lancamento (Data_do_Lancamento);

-- The opening balance of each account in each month, per company, on the account's own side.
-- The monthly totalisation writes them ("N"); the balance windows add and correct them by hand
-- ("S").
CREATE TABLE IF NOT EXISTS CT_Ano_Mes_Saldo (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Conta_Contabil VARCHAR(20) NOT NULL,
  Ano INTEGER NOT NULL,
  Mes INTEGER NOT NULL,
  Saldo_Inicial NUMERIC(18,2),
  Informado_Manualmente CHAR(1),
  PRIMARY KEY (ID_Empresa, ID_Conta_Contabil, Ano, Mes),
  FOREIGN KEY (ID_Empresa, ID_Conta_Contabil) REFERENCES CT_Plano_Conta
);
COMMENT ON TABLE CT_Ano_Mes_Saldo IS 'Saldos Mensais de Contas Contábeis';

-- The forms of taxation of the accounting parameters. Applied at every start: only the missing
-- numbers are added.
CREATE TABLE IF NOT EXISTS CT_Forma_Tributacao (
  ID_CT_Forma_Tributacao INTEGER PRIMARY KEY,
  Descricao_Forma_Tributacao VARCHAR(50)
);
COMMENT ON TABLE CT_Forma_Tributacao IS 'Formas de Tributação';

INSERT INTO CT_Forma_Tributacao (ID_CT_Forma_Tributacao, Descricao_Forma_Tributacao)
SELECT V.column1, V.column2
FROM (VALUES
  (1, 'Lucro Real'),
  (2, 'Lucro Presumido'),
  (3, 'Lucro Arbitrado')
) V
WHERE NOT EXISTS (SELECT 1 FROM CT_Forma_Tributacao F WHERE F.ID_CT_Forma_Tributacao = V.column1);

-- The accounting parameters, one row per company: the accounts the postings of purchases,
-- sales, stock, taxes, transfers, freight and the year's closing go to, the PIS and COFINS
-- rates, the general cost centre, the form of taxation and the accountant (whom the EFD and
-- ECD files name). The account codes are not bound to the chart: a code removed from it stays
-- here and shows no description.
CREATE TABLE IF NOT EXISTS CT_Parametro (
  ID_Empresa INTEGER PRIMARY KEY REFERENCES PG_Empresa,
  ID_Centro_Custo_Geral INTEGER REFERENCES PG_Centro_Custo,
  Percentual_PIS NUMERIC(6,2),
  Percentual_COFINS NUMERIC(6,2),
  ID_CT_Forma_Tributacao INTEGER REFERENCES CT_Forma_Tributacao,
  ID_CContabil_Contas_a_Pagar VARCHAR(20),
  ID_CContabil_Contas_a_Receber VARCHAR(20),
  ID_CContabil_ICMS_a_Recuperar VARCHAR(20),
  ID_CContabil_ICMS_Sobre_Vendas VARCHAR(20),
  ID_CContabil_IPI_a_Recuperar VARCHAR(20),
  ID_CContabil_IPI_Sobre_Vendas VARCHAR(20),
  ID_CContabil_IPI_a_Recolher VARCHAR(20),
  ID_CContabil_ICMS_a_Recolher VARCHAR(20),
  ID_CContabil_Estoque VARCHAR(20),
  ID_CContabil_Estoque_Em_Terceiros VARCHAR(20),
  ID_CContabil_CPV VARCHAR(20),
  ID_CContabil_Encerramento VARCHAR(20),
  ID_CContabil_Lucros_do_Exercicio VARCHAR(20),
  ID_CContabil_Prejuizos_do_Exercicio VARCHAR(20),
  ID_CContabil_Transf_Estoque VARCHAR(20),
  ID_CContabil_Transf_ICMS VARCHAR(20),
  ID_CContabil_Transf_IPI VARCHAR(20),
  ID_CContabil_Frete_Sobre_Vendas VARCHAR(20),
  ID_CContabil_Frete_Diversos VARCHAR(20),
  ID_CContabil_PIS_a_Recuperar VARCHAR(20),
  ID_CContabil_PIS_a_Recolher VARCHAR(20),
  ID_CContabil_PIS_Sobre_Vendas VARCHAR(20),
  ID_CContabil_COFINS_a_Recuperar VARCHAR(20),
  ID_CContabil_COFINS_a_Recolher VARCHAR(20),
  ID_CContabil_COFINS_Sobre_Vendas VARCHAR(20),
  ID_CContabil_Estoque_Sobras VARCHAR(20),
  ID_CContabil_Estoque_Perdas VARCHAR(20),
  ID_CContabil_Mat_de_Embalagem VARCHAR(20),
  ID_CContabil_Despesas_Diversas VARCHAR(20),
  ID_CContabil_ImpostoTransitorio VARCHAR(20),
  ID_CContabil_Venda_Imobilizado VARCHAR(20),
  Contabilista_Nome VARCHAR(60),
  Contabilista_CPF VARCHAR(14),
  Contabilista_CRC VARCHAR(15),
  Contabilista_Endereco VARCHAR(60),
  Contabilista_Numero INTEGER,
  Contabilista_Complemento VARCHAR(60),
  Contabilista_Bairro VARCHAR(60),
  Contabilista_EMail VARCHAR(100),
  Contabilista_Telefone VARCHAR(20),
  Contabilista_Numero_Seq_CRC VARCHAR(20),
  Contabilista_Data_Validade_CRC DATETIME,
  Contabilista_ID_Pais INTEGER REFERENCES PG_Pais,
  Contabilista_Codigo_Estado INTEGER,
  FOREIGN KEY (Contabilista_ID_Pais, Contabilista_Codigo_Estado) REFERENCES PG_Estado
);
COMMENT ON TABLE CT_Parametro IS 'Parâmetros de Contabilidade';
