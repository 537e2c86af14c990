-- Cutting plans: the purchase order item of an external plan and the care and observation
-- texts printed for the shop floor.

ALTER TABLE PR_Ordem_Producao_Proc_Item ADD COLUMNS (
  ID_Pedido_Compra_Item INTEGER,
  Cuidados_Proc_Item VARCHAR(30),
  Observacao_Proc_Item VARCHAR(30)
);

-- The pieces a destination plans.
ALTER TABLE PR_Ordem_Producao_Proc_Item_Destino ADD COLUMNS (
  Qtde_Pecas_OP_ProcItem_Destino INTEGER
);
