-- The receipt item entry: the entry operations offered for an initial receipt, the coatings
-- and protectives of coated material, what a purchase-order item brings to the lot, and the
-- columns the entry's checks read (customers' technical sheets, the branch's transfer invoices).

ALTER TABLE CE_Tipo_Protetivo ADD COLUMNS (
  Descricao_Tipo_Protetivo VARCHAR(30)
);

ALTER TABLE CO_Pedido ADD COLUMNS (
  ID_Condicao_Pagamento INTEGER REFERENCES PG_Condicao_Pagamento,
  Perc_Despesa_Financeira NUMERIC(7,3)
);

ALTER TABLE CO_Pedido_Item ADD COLUMNS (
  ID_Produto INTEGER REFERENCES CE_Produto,
  Descr_Compl_Item_PedCompra VARCHAR(200),
  Cod_Tipo_Revestimento VARCHAR(10),
  ID_Tipo_Protetivo INTEGER REFERENCES CE_Tipo_Protetivo
);

ALTER TABLE CE_Lote ADD COLUMNS (
  Cod_Tipo_Revestimento VARCHAR(10),
  ID_Tipo_Protetivo INTEGER REFERENCES CE_Tipo_Protetivo,
  FOREIGN KEY (ID_Empresa, Cod_Tipo_Revestimento) REFERENCES CQ_Tipo_Revestimento
);

ALTER TABLE VD_Ficha_Tec_Cliente_Produto ADD COLUMNS (
  Cod_Materia_Prima_Cliente VARCHAR(30)
);

