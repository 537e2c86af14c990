-- The approval workflow of purchase orders: the expense account and cost centre of the items
-- (a finalised order names them) and the users each company adds to the board's approval mail.

ALTER TABLE CO_Pedido_Item ADD COLUMNS (
  ID_Despesa INTEGER REFERENCES PG_Despesa,
  ID_Centro_Custo INTEGER REFERENCES PG_Centro_Custo
);

-- After the board responsible, every user listed for the company other than the approver
-- receives the HTML mail of an approved purchase order.
CREATE TABLE IF NOT EXISTS CO_Destinatario_Aprovacao_Pedido (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  ID_Entidade INTEGER NOT NULL REFERENCES CA_Entidade,
  PRIMARY KEY (ID_Empresa, ID_Entidade)
);
COMMENT ON TABLE CO_Destinatario_Aprovacao_Pedido IS 'Destinatários da Aprovação de Pedidos de Compra';
