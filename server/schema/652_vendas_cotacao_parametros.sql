-- Quotation pricing: the base values per product group, the commission bands by profitability,
-- the quotation statuses, the freight types and the extras tables from which the quotation's
-- price is calculated. Percentages are in percent; dimensions in millimetres.

CREATE TABLE IF NOT EXISTS VD_Cotacao_Parametro (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Grupo_Produto INTEGER NOT NULL REFERENCES CE_Grupo_Produto,
  Preco_Base_de_Venda NUMERIC(18,2),
  Custo_Frete_Compra NUMERIC(18,2),
  Perc_Extra_Decapagem NUMERIC(6,2),
  Taxa_Financeira_Compra NUMERIC(6,2),
  Taxa_Financeira_Venda NUMERIC(6,2),
  Perc_PIS_Cofins_CPMF_Compra NUMERIC(6,2),
  PRIMARY KEY (ID_Empresa, ID_Grupo_Produto)
);
COMMENT ON TABLE VD_Cotacao_Parametro IS 'Parâmetros de Cotação';

-- A band covers the profitability percentages from its initial to its final value, both included.
CREATE TABLE IF NOT EXISTS VD_Cotacao_Lucratividade_Comissao (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Grupo_Produto INTEGER NOT NULL REFERENCES CE_Grupo_Produto,
  Perc_Lucratividade_Inicial NUMERIC(6,2) NOT NULL,
  Perc_Lucratividade_Final NUMERIC(6,2),
  Perc_de_Comissao NUMERIC(6,2),
  PRIMARY KEY (ID_Empresa, ID_Grupo_Produto, Perc_Lucratividade_Inicial)
);
COMMENT ON TABLE VD_Cotacao_Lucratividade_Comissao IS 'Comissões por Lucratividade das Cotações';

-- Shared by every company; the ids have fixed roles (1 open, 2 cancelled, 3 order generated).
CREATE TABLE IF NOT EXISTS VD_Status_Cotacao (
  ID_Status_Cotacao_Venda INTEGER PRIMARY KEY,
  Descr_Status_Cotacao_Venda VARCHAR(30)
);

CREATE TABLE IF NOT EXISTS VD_Cotacao_Tipo_Frete (
  ID_Cotacao_Venda_Tipo_Frete SERIAL PRIMARY KEY,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Descr_Cotacao_Venda_Tipo_Frete VARCHAR(50) NOT NULL,
  Custo_Cotacao_Venda_Tipo_Frete NUMERIC(18,2) NOT NULL
);
COMMENT ON TABLE VD_Cotacao_Tipo_Frete IS 'Tipos de Frete das Cotações';

CREATE TABLE IF NOT EXISTS VD_Cotacao_Extras_Qualidade (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Grupo_Produto INTEGER NOT NULL REFERENCES CE_Grupo_Produto,
  ID_Qualidade_Material INTEGER NOT NULL REFERENCES CQ_Qualidade_Material,
  Percentual_Extra_Qualidade NUMERIC(6,2),
  PRIMARY KEY (ID_Empresa, ID_Grupo_Produto, ID_Qualidade_Material)
);
COMMENT ON TABLE VD_Cotacao_Extras_Qualidade IS 'Extras de Qualidade das Cotações';

CREATE TABLE IF NOT EXISTS VD_Cotacao_Extras_Espessura_Largura (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Grupo_Produto INTEGER NOT NULL REFERENCES CE_Grupo_Produto,
  Espessura_Inicial NUMERIC(18,2) NOT NULL,
  Espessura_Final NUMERIC(18,2),
  Largura_Inicial NUMERIC(18,2) NOT NULL,
  Largura_Final NUMERIC(18,2),
  Perc_Extra_Espessura_Largura NUMERIC(6,2),
  PRIMARY KEY (ID_Empresa, ID_Grupo_Produto, Espessura_Inicial, Largura_Inicial)
);
COMMENT ON TABLE VD_Cotacao_Extras_Espessura_Largura IS 'Extras de Espessura e Largura das Cotações';

CREATE TABLE IF NOT EXISTS VD_Cotacao_Espessura_Padrao (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Grupo_Produto INTEGER NOT NULL REFERENCES CE_Grupo_Produto,
  Espessura NUMERIC(18,2) NOT NULL,
  PRIMARY KEY (ID_Empresa, ID_Grupo_Produto, Espessura)
);
COMMENT ON TABLE VD_Cotacao_Espessura_Padrao IS 'Espessuras Padrão das Cotações';

CREATE TABLE IF NOT EXISTS VD_Cotacao_Largura_Padrao (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Grupo_Produto INTEGER NOT NULL REFERENCES CE_Grupo_Produto,
  Largura NUMERIC(18,2) NOT NULL,
  PRIMARY KEY (ID_Empresa, ID_Grupo_Produto, Largura)
);
COMMENT ON TABLE VD_Cotacao_Largura_Padrao IS 'Larguras Padrão das Cotações';

CREATE TABLE IF NOT EXISTS VD_Cotacao_Dimensao_Fora_Padrao (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Grupo_Produto INTEGER NOT NULL REFERENCES CE_Grupo_Produto,
  Perc_Extra_Espessura NUMERIC(6,2),
  Perc_Extra_Largura NUMERIC(6,2),
  PRIMARY KEY (ID_Empresa, ID_Grupo_Produto)
);
COMMENT ON TABLE VD_Cotacao_Dimensao_Fora_Padrao IS 'Dimensões fora do Padrão das Cotações';

CREATE TABLE IF NOT EXISTS VD_Cotacao_Custo_Fabricacao (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Grupo_Produto INTEGER NOT NULL REFERENCES CE_Grupo_Produto,
  ID_SubGrupo_Produto INTEGER NOT NULL REFERENCES CE_SubGrupo_Produto,
  Perc_Extra_Custo_Fabricacao NUMERIC(6,2),
  PRIMARY KEY (ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto)
);
COMMENT ON TABLE VD_Cotacao_Custo_Fabricacao IS 'Custos de Fabricação das Cotações';

CREATE TABLE IF NOT EXISTS VD_Cotacao_Extras_Revestimento (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Cod_Tipo_Revestimento CHAR(10) NOT NULL,
  Espessura_Inicial NUMERIC(18,2) NOT NULL,
  Espessura_Final NUMERIC(18,2),
  Perc_Extra_Revestimento NUMERIC(6,2),
  PRIMARY KEY (ID_Empresa, Cod_Tipo_Revestimento, Espessura_Inicial),
  FOREIGN KEY (ID_Empresa, Cod_Tipo_Revestimento) REFERENCES CQ_Tipo_Revestimento
);
COMMENT ON TABLE VD_Cotacao_Extras_Revestimento IS 'Extras de Revestimento das Cotações';
