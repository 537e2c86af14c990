-- The items of a purchase order as the item window keeps them: the company, the value received,
-- the production order step the item serves, the automatic reservation on receipt and what
-- the purchase is for.

ALTER TABLE CO_Pedido_Item ADD COLUMNS (
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  Valor_Recebido_Pedido NUMERIC(18,2),
  ID_Ordem_Producao_Processo INTEGER,
  ID_Ordem_Producao_Proc_Item INTEGER,
  ID_OP_Proc_Item_Destino INTEGER,
  Efetuar_Reserva_Automatica CHAR(1),
  Destino_da_Compra VARCHAR(100),
  FOREIGN KEY (ID_Empresa, Cod_Tipo_Revestimento) REFERENCES CQ_Tipo_Revestimento,
  FOREIGN KEY (ID_Empresa, Codigo_Unidade) REFERENCES PG_Unidade (ID_Empresa, Codigo_Unidade)
);
