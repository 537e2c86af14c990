-- The Inovar-Auto sales self-declaration: one declaration per company and accounting month,
-- and its operations, one per customer with the total of the customer's invoices and the
-- deductible portion. The operation number counts from 1 within the company's month.
CREATE TABLE IF NOT EXISTS CT_Inovar_Auto (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Ano INTEGER NOT NULL,
  Mes INTEGER NOT NULL,
  ID_Resp_Inclusao INTEGER REFERENCES CA_Entidade,
  Data_Inclusao DATETIME,
  PRIMARY KEY (ID_Empresa, Ano, Mes)
);
COMMENT ON TABLE CT_Inovar_Auto IS 'Inovar Auto - Auto Declaração de Venda';

-- Not a reference to the declaration: an operation may be typed before its month's declaration
-- is saved, as the declaration window lets the user do.
CREATE TABLE IF NOT EXISTS CT_Inovar_Auto_Operacao (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Ano INTEGER NOT NULL,
  Mes INTEGER NOT NULL,
  Operacao INTEGER NOT NULL,
  ID_Resp_Inclusao_Alteracao INTEGER REFERENCES CA_Entidade,
  Data_Inclusao_Alteracao DATETIME,
  ID_Terceiro INTEGER REFERENCES PG_Terceiro,
  Valor_Total_Notas_Fiscais NUMERIC(18,2),
  Valor_Parcela_Dedutivel NUMERIC(18,2),
  PRIMARY KEY (ID_Empresa, Ano, Mes, Operacao)
);
COMMENT ON TABLE CT_Inovar_Auto_Operacao IS 'Inovar Auto - Operações da Auto Declaração de Venda';
