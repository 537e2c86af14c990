-- The initial receipt of supplier invoices: the lots it creates carry the invoice, the gate
-- entry of the truck and the purchase-order item (their lot columns come with the lot
-- register); the lot series in force (stock code registers) numbers them.

CREATE INDEX IF NOT EXISTS IX_CE_Lote_Recebimento ON CE_Lote (ID_Empresa, ID_Fornecedor, Nota_Fiscal_Recebimento);

-- What a lot movement moved: the balance it touched, the quantity and the document.
ALTER TABLE CE_Movimento_Lote ADD COLUMNS (
  ID_Almoxarifado INTEGER REFERENCES PG_Almoxarifado,
  ID_Terceiro INTEGER REFERENCES PG_Terceiro,
  ID_Tipo_Documento INTEGER REFERENCES CE_Tipo_Documento,
  Serie_Doc_Movto_Lote VARCHAR(5),
  Num_Doc_Movto_Lote INTEGER,
  Qtde_Movto_Lote NUMERIC(18,3)
);

-- The gate entry as the pickers of other modules list it.
ALTER TABLE PT_Entrada_Saida ADD COLUMNS (
  Nome_Motorista VARCHAR(60),
  Data_Chegada DATETIME,
  Possui_Ordem_Coleta CHAR(1),
  Nome_Cliente VARCHAR(100),
  Capacidade_Carga_Disponivel NUMERIC(18,3),
  Data_da_Aprovacao DATETIME,
  Processo_de_Entrada_ou_Saida CHAR(1)
);

-- The invoices a truck brings in ("E") or takes out ("S").
CREATE TABLE IF NOT EXISTS PT_Entrada_Saida_Item (
  ID_PT_Entrada_Saida INTEGER NOT NULL,
  Tipo_Entrada_Saida CHAR(1) NOT NULL,
  ID_PT_Entrada_Saida_Item INTEGER NOT NULL,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  Nome_Fantasia_Terceiro VARCHAR(50),
  ID_Terceiro INTEGER NOT NULL REFERENCES PG_Terceiro,
  Serie_NF VARCHAR(5),
  Numero_NF INTEGER NOT NULL,
  Quantidade_NF NUMERIC(18,3) NOT NULL,
  Unidade_NF CHAR(3),
  ID_Entrada_Saida INTEGER,
  ID_SubGrupo_Produto INTEGER REFERENCES CE_SubGrupo_Produto,
  PRIMARY KEY (ID_PT_Entrada_Saida, Tipo_Entrada_Saida, ID_PT_Entrada_Saida_Item),
  FOREIGN KEY (ID_Empresa, ID_Entrada_Saida) REFERENCES PG_Entrada_Saida
);
COMMENT ON TABLE PT_Entrada_Saida_Item IS 'Itens de Entradas e Saídas da Portaria';
