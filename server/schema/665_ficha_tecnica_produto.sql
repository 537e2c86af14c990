-- The customer product technical sheet's own columns: the author's and approvers' dates, the
-- last change reason, the customer's part code, the weight per piece and the KANBAN values.
ALTER TABLE VD_Ficha_Tec_Cliente_Produto ADD COLUMNS (
  Data_Inclusao_FT DATETIME,
  Data_Aprovacao_Gerencia_FT DATETIME,
  Data_Aprovacao_Diretoria_FT DATETIME,
  Motivo_Alteracao_FT VARCHAR(300),
  Codigo_da_Peca_do_Cliente VARCHAR(20),
  Peso_por_Peca FLOAT,
  KanBan_Consumo_Mensal NUMERIC(18,3),
  KanBan_Qtde_Dias INTEGER
);

-- Descriptions of the sheet statuses: 1 to 6 are the workflow's fixed ids.
CREATE TABLE IF NOT EXISTS VD_Status_Ficha_Tec_Cliente_Produto (
  ID_Status_FT_ClienteProduto INTEGER NOT NULL PRIMARY KEY,
  Descr_Status_FT_ClienteProduto VARCHAR(30)
);

-- The net replacement cost of each raw material a programming customer's sheets name by the
-- customer's own code, with who wrote it last and when.
CREATE TABLE IF NOT EXISTS VD_Ficha_Tec_Cliente_Custo_MP (
  ID_Terceiro INTEGER NOT NULL REFERENCES PG_Terceiro,
  Cod_Materia_Prima_Cliente VARCHAR(50) NOT NULL,
  ID_Produto INTEGER NOT NULL REFERENCES CE_Produto,
  Custo_Unitario_Reposicao_MP NUMERIC(18,2) NOT NULL,
  ID_Resp_Incl_Alteracao INTEGER REFERENCES CA_Entidade,
  Data_Incl_Alteracao DATETIME,
  PRIMARY KEY (ID_Terceiro, Cod_Materia_Prima_Cliente, ID_Produto)
);
COMMENT ON TABLE VD_Ficha_Tec_Cliente_Custo_MP IS 'Custos de Matéria-Prima dos Clientes';
