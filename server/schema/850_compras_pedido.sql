-- Purchase orders: the header the buyers keep, its items as the order window lists them, the
-- order types and statuses, the purchasing parameters the window reads and the quotation
-- approvals a deleted order puts back.

ALTER TABLE CO_Pedido ADD COLUMNS (
  ID_Terceiro_Entrega INTEGER REFERENCES PG_Terceiro,
  Data_Incl_Pedido_Compra DATETIME,
  ID_Transportadora INTEGER REFERENCES PG_Transportadora,
  Data_Aprovacao_Aquisicao DATETIME,
  ID_Troca INTEGER,
  CO_Pedido_Observacao VARCHAR(300),
  ID_Tipo_Transporte INTEGER REFERENCES PG_Tipo_Transporte,
  ID_Origem_Compra INTEGER REFERENCES PG_Origem_Compra,
  Vlr_Tot_ICMS_Complementar NUMERIC(18,2),
  Vlr_Tot_IPI_Complementar NUMERIC(18,2),
  Faixa_de_Peso VARCHAR(50),
  Endereco_para_Cobranca VARCHAR(400),
  Endereco_para_Beneficiamento VARCHAR(400),
  Valor_Total_ICMS NUMERIC(18,2),
  Valor_Total_IPI NUMERIC(18,2),
  Valor_Total_Desconto NUMERIC(18,2),
  Valor_Total_Acrescimo NUMERIC(18,2),
  Valor_Total_Pedido_Compra NUMERIC(18,2),
  NF_Complementar_ICMS_Aliquota NUMERIC(6,2),
  NF_Complementar_ICMS_Reducao NUMERIC(6,2),
  NF_Complementar_IPI_Aliquota NUMERIC(6,2),
  NF_Complementar_ICMS_Base NUMERIC(18,2),
  NF_Complementar_IPI_Base NUMERIC(18,2)
);
-- The purchase order searches by inclusion and by approval period.
CREATE INDEX IF NOT EXISTS IX_CO_Pedido_Inclusao ON CO_Pedido (ID_Empresa, Data_Incl_Pedido_Compra);
CREATE INDEX IF NOT EXISTS IX_CO_Pedido_Aprovacao ON CO_Pedido (ID_Empresa, Data_Aprovacao_Aquisicao);

ALTER TABLE CO_Pedido_Item ADD COLUMNS (
  Codigo_Unidade VARCHAR(3),
  Quantidade_Pedido NUMERIC(18,3),
  Preco_Pedido NUMERIC(18,6),
  Data_Previsao_Entrega DATETIME,
  Aliquota_IPI_CO_Pedido NUMERIC(6,2),
  Aliquota_ICMS_CO_Pedido NUMERIC(6,2),
  Perc_Desconto_Pedido NUMERIC(7,3),
  Vlr_Desconto_Pedido NUMERIC(18,2),
  ID_CO_Status_Pedido_Item INTEGER REFERENCES CO_Status_Pedido_Item,
  Reducao_ICMS_CO_Pedido NUMERIC(6,2),
  Qtde_Recebida_Pedido NUMERIC(18,3),
  ID_Cotacao INTEGER,
  ID_Cotacao_Item INTEGER,
  Nr_Pedido_no_Fornecedor VARCHAR(30)
);

-- Order types per company; "N" in CO_Tipo_Pedido_Disponivel keeps a type out of new orders.
CREATE TABLE IF NOT EXISTS CO_Tipo_Pedido (
  ID_CO_Tipo_Pedido INTEGER NOT NULL,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Descricao_CO_Tipo_Pedido VARCHAR(50) NOT NULL,
  CO_Tipo_Pedido_Disponivel CHAR(1) NOT NULL,
  ID_Entrada_Saida_Padrao INTEGER,
  PRIMARY KEY (ID_Empresa, ID_CO_Tipo_Pedido),
  FOREIGN KEY (ID_Empresa, ID_Entrada_Saida_Padrao) REFERENCES PG_Entrada_Saida
);
COMMENT ON TABLE CO_Tipo_Pedido IS 'Tipos de Pedido de Compra';

CREATE TABLE IF NOT EXISTS CO_Status_Pedido (
  ID_Status_Pedido_Compra INTEGER PRIMARY KEY,
  Descricao_Status_Pedido_Compra VARCHAR(50) NOT NULL
);

CREATE TABLE IF NOT EXISTS CO_Status_Pedido_Item (
  ID_CO_Status_Pedido_Item INTEGER PRIMARY KEY,
  Descr_CO_Status_Pedido_Item VARCHAR(50) NOT NULL
);

-- Raiz_CNPJ_Usina_Planilha_Pedido: the first eight digits of the CNPJ of the steel mill whose
-- order spreadsheet the order window exports.
ALTER TABLE CO_Parametro ADD COLUMNS (
  Raiz_CNPJ_Usina_Planilha_Pedido VARCHAR(8)
);

-- The supplier approved for a quotation item, and when.
ALTER TABLE CO_Cotacao_Item_Terceiro ADD COLUMNS (
  Cotacao_Item_Aprovado CHAR(1),
  Data_Aprovacao_Item DATETIME
);

ALTER TABLE CO_Recebimento ADD COLUMNS (
  Valor_Total_NF_Receb NUMERIC(18,2)
);

-- The sales orders a purchase order serves.
CREATE TABLE IF NOT EXISTS CO_Relacionamento_PC_PV (
  ID_Pedido_Compra INTEGER NOT NULL REFERENCES CO_Pedido ON DELETE CASCADE,
  ID_Pedido_Venda INTEGER NOT NULL,
  PRIMARY KEY (ID_Pedido_Compra, ID_Pedido_Venda)
);
