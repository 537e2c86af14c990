-- Monthly costs: per company and accounting month, the totals not tied to single documents,
-- and per cost centre the quantity produced and its cost. The server's monthly billing-cost
-- processing reads them and writes the billing cost rows the profitability reports read.
CREATE TABLE IF NOT EXISTS CU_Mensal (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Ano INTEGER NOT NULL,
  Mes INTEGER NOT NULL,
  Qtde_Total_Produzida NUMERIC(18,3),
  Qtde_Total_Vendida NUMERIC(18,3),
  Qtde_Total_Embalagem NUMERIC(18,3),
  Custo_Total_Embalagem NUMERIC(18,2),
  Custo_Total_Outras_Despesas NUMERIC(18,2),
  PRIMARY KEY (ID_Empresa, Ano, Mes)
);
COMMENT ON TABLE CU_Mensal IS 'Custos Mensais';

-- The month's row is not declared as a reference: a month with cost-centre rows is refused by
-- the month's own row check, with the register's message.
CREATE TABLE IF NOT EXISTS CU_Mensal_Centro_Custo (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Ano INTEGER NOT NULL,
  Mes INTEGER NOT NULL,
  ID_Centro_Custo INTEGER NOT NULL REFERENCES PG_Centro_Custo,
  Qtde_Total_Produzida_CC NUMERIC(18,3),
  Custo_Total_Centro_Custo NUMERIC(18,2),
  PRIMARY KEY (ID_Empresa, Ano, Mes, ID_Centro_Custo)
);
COMMENT ON TABLE CU_Mensal_Centro_Custo IS 'Custos Mensais por Centro de Custo';

-- One row per invoice item and lot, written by the monthly billing-cost processing only.
CREATE TABLE IF NOT EXISTS CU_Mensal_Faturamento (
  ID_Empresa INTEGER NOT NULL,
  ID_Serie INTEGER NOT NULL,
  ID_Nota_Fiscal INTEGER NOT NULL,
  ID_Nota_Fiscal_Item INTEGER NOT NULL,
  Serie_Lote VARCHAR(1) NOT NULL,
  ID_Lote INTEGER NOT NULL,
  Tipo_de_Operacao VARCHAR(40),
  Data_Emissao_NF_Fat DATETIME,
  Quantidade_Item_Fat NUMERIC(18,3),
  Custo_Unit_Aquisicao NUMERIC(18,4),
  Custo_Unit_Processos_Externos NUMERIC(18,4),
  Custo_Unit_Processos_Internos NUMERIC(18,4),
  Custo_Unit_Embalagem NUMERIC(18,4),
  Custo_Unit_Transporte NUMERIC(18,4),
  Custo_Unit_Outras_Despesas NUMERIC(18,4),
  Custo_Unit_Comissao_Vendas NUMERIC(18,4),
  PRIMARY KEY (ID_Empresa, ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, Serie_Lote, ID_Lote)
);

-- The outside processes behind an invoice item's lot, one row each, written with the rows above.
CREATE TABLE IF NOT EXISTS CU_Mensal_Faturamento_Processo (
  ID_Mensal_Faturamento_Processo SERIAL PRIMARY KEY,
  ID_Empresa INTEGER NOT NULL,
  ID_Serie INTEGER NOT NULL,
  ID_Nota_Fiscal INTEGER NOT NULL,
  ID_Nota_Fiscal_Item INTEGER NOT NULL,
  ID_Recurso INTEGER,
  ID_Ordem_Producao_Receb INTEGER,
  NF_Remessa_Serie VARCHAR(3),
  NF_Remessa_Numero INTEGER,
  ID_Recebimento INTEGER,
  ID_Recebimento_Item INTEGER,
  Custo_Unit_Processo NUMERIC(18,4),
  Custo_Unit_Processo_Transporte NUMERIC(18,4)
);
