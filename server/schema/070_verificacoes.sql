-- Tables and columns read by the shared checks of the client and written by the small
-- commands that follow a save (copies to the other branches, last-change stamp, processing
-- purchase orders), and the quotation tables behind the quotation request. Each belongs to
-- a register of its own subsystem, which declares its remaining columns.

ALTER TABLE PG_Empresa ADD COLUMNS (
  ID_Empresa_Grupo INTEGER REFERENCES PG_Empresa_Grupo
);

ALTER TABLE PG_Parametro ADD COLUMNS (
  Nota_Fiscal_Eletronica CHAR(1),
  ID_RespSist_Desenv INTEGER REFERENCES CA_Entidade
);

ALTER TABLE PG_Terceiro ADD COLUMNS (
  EMail VARCHAR(100),
  DDD_Comercial VARCHAR(3),
  Telefone_Comercial VARCHAR(8),
  DDD_Fax VARCHAR(3),
  Telefone_Fax VARCHAR(8),
  Cliente_de_Programacao CHAR(1),
  Bloqueado_Venda CHAR(1),
  Bloqueado_Producao CHAR(1),
  Ret_Beneficiamento_Perc_Insumos NUMERIC(6,2),
  Data_Ultima_Modificacao DATETIME,
  ID_Resp_Ultima_Modificacao INTEGER REFERENCES CA_Entidade
);

-- ID_Representante_Origem links a branch's copy to the row it was copied from.
CREATE TABLE IF NOT EXISTS PG_Representante (
  ID_Representante SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  Nome_Razao_Representante VARCHAR(60),
  Disponivel CHAR(1),
  ID_Representante_Origem INTEGER REFERENCES PG_Representante
);
COMMENT ON TABLE PG_Representante IS 'Representantes';

ALTER TABLE PG_Entrada_Saida ADD COLUMNS (
  Exige_Condicao_de_Pagamento CHAR(1),
  Permitir_Material_Produtivo CHAR(1),
  Permitir_Material_Nao_Produtivo CHAR(1)
);

ALTER TABLE CE_Tipo_Produto ADD COLUMNS (
  Controle_por_Lote CHAR(1),
  Aplicacao_Processo_Produtivo CHAR(1)
);

ALTER TABLE CE_Produto ADD COLUMNS (
  Descricao_Produto VARCHAR(100),
  Codigo_Unidade VARCHAR(3),
  Efetuar_Controle_de_Estoque CHAR(1)
);

ALTER TABLE CE_Lote ADD COLUMNS (
  ID_Origem_Compra INTEGER REFERENCES PG_Origem_Compra,
  ID_Operacao_Entrada INTEGER,
  ID_Fornecedor INTEGER REFERENCES PG_Terceiro,
  Serie_NF_Recebimento VARCHAR(5),
  Nota_Fiscal_Recebimento INTEGER,
  Data_Emissao_NF_Recebimento DATETIME
);

-- Purchasing: quotations, purchase orders and goods receipts.
CREATE TABLE IF NOT EXISTS CO_Cotacao (
  ID_Cotacao SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  Data_Inclusao_Cotacao DATETIME,
  ID_Resp_Inclusao INTEGER REFERENCES CA_Entidade,
  Descricao_Geral_Cotacao VARCHAR(50),
  ID_Status_Cotacao INTEGER REFERENCES CO_Status_Cotacao,
  Data_Aprovacao_Cotacao DATETIME,
  ID_Resp_Aprovacao_Cotacao INTEGER REFERENCES CA_Entidade
);
COMMENT ON TABLE CO_Cotacao IS 'Cotações de Compra';

CREATE TABLE IF NOT EXISTS CO_Cotacao_Item (
  ID_Cotacao INTEGER NOT NULL REFERENCES CO_Cotacao ON DELETE CASCADE,
  ID_Cotacao_Item INTEGER NOT NULL,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  ID_Produto INTEGER REFERENCES CE_Produto,
  Descricao_Cotacao_Item VARCHAR(200),
  Quantidade_Cotacao_Item NUMERIC(18,3),
  Data_Inclusao_Cotacao_Item DATETIME,
  ID_Status_Cotacao_Item INTEGER REFERENCES CO_Status_Cotacao_Item,
  PRIMARY KEY (ID_Cotacao, ID_Cotacao_Item)
);
COMMENT ON TABLE CO_Cotacao_Item IS 'Itens de Cotações de Compra';

CREATE TABLE IF NOT EXISTS CO_Cotacao_Item_Terceiro (
  ID_Cotacao INTEGER NOT NULL REFERENCES CO_Cotacao ON DELETE CASCADE,
  ID_Cotacao_Item INTEGER NOT NULL,
  ID_Terceiro INTEGER NOT NULL REFERENCES PG_Terceiro,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  PRIMARY KEY (ID_Cotacao, ID_Cotacao_Item, ID_Terceiro)
);
COMMENT ON TABLE CO_Cotacao_Item_Terceiro IS 'Fornecedores de Itens de Cotações de Compra';

CREATE TABLE IF NOT EXISTS CO_Pedido (
  ID_Pedido_Compra SERIAL PRIMARY KEY,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  ID_Terceiro INTEGER REFERENCES PG_Terceiro,
  ID_CO_Tipo_Pedido INTEGER,
  ID_Ordem_Producao INTEGER,
  ID_OrdProd_Processo INTEGER,
  FOREIGN KEY (ID_Empresa, ID_CO_Tipo_Pedido) REFERENCES CO_Tipo_Pedido
);
COMMENT ON TABLE CO_Pedido IS 'Pedidos de Compra';
-- The purchase order search by supplier.
CREATE INDEX IF NOT EXISTS IX_CO_Pedido_Terceiro ON CO_Pedido (ID_Terceiro);

CREATE TABLE IF NOT EXISTS CO_Pedido_Item (
  ID_Pedido_Compra INTEGER NOT NULL REFERENCES CO_Pedido ON DELETE CASCADE,
  ID_Pedido_Compra_Item INTEGER NOT NULL,
  ID_Ordem_Producao INTEGER,
  ID_OrdProd_Processo INTEGER,
  ID_OrdProd_Proc_Item INTEGER,
  PRIMARY KEY (ID_Pedido_Compra, ID_Pedido_Compra_Item)
);
COMMENT ON TABLE CO_Pedido_Item IS 'Itens de Pedidos de Compra';

ALTER TABLE CO_Recebimento ADD COLUMNS (
  ID_Terceiro INTEGER REFERENCES PG_Terceiro,
  Serie_Nota_Fiscal_Receb VARCHAR(5),
  Nota_Fiscal_Receb INTEGER,
  Data_Emissao_NF_Receb DATE,
  ID_Status_Recebimento INTEGER,
  ID_Pedido_Compra_NF_Compl INTEGER
);

ALTER TABLE CO_Recebimento_Item ADD COLUMNS (
  ID_Produto INTEGER REFERENCES CE_Produto,
  ID_Entrada_Saida INTEGER,
  ID_Pedido_Compra INTEGER,
  ID_Pedido_Compra_Item INTEGER
);

CREATE TABLE IF NOT EXISTS CO_Recebimento_Item_NF_Simbolica (
  ID_Recebimento INTEGER NOT NULL,
  ID_Recebimento_Item INTEGER NOT NULL,
  Nota_Fiscal_Simbolica_Numero INTEGER NOT NULL,
  PRIMARY KEY (ID_Recebimento, ID_Recebimento_Item, Nota_Fiscal_Simbolica_Numero)
);
COMMENT ON TABLE CO_Recebimento_Item_NF_Simbolica IS 'Notas Fiscais Simbólicas de Recebimentos';

CREATE TABLE IF NOT EXISTS FA_Nota_Fiscal_Retorno (
  ID_Nota_Fiscal_Retorno SERIAL PRIMARY KEY,
  ID_Serie INTEGER REFERENCES PG_Serie,
  ID_Nota_Fiscal INTEGER
);
COMMENT ON TABLE FA_Nota_Fiscal_Retorno IS 'Retornos de Notas Fiscais';
