-- The shop floor's process work: what the operator weighed and counted for each destination's
-- child lot. The tolerances the cutting machine receives with each destination and the sales
-- item the next process serves come with the destination's confirmation
-- (710_producao_confirmacao_destino.sql). The raw material actually loaded is the process's
-- Producao_Qtde_Inicial_Lote_Pai (700_producao.sql).
ALTER TABLE PR_Ordem_Producao_Proc_Item_Destino ADD COLUMNS (
  Producao_Peso_Liquido NUMERIC(18,3),
  Producao_Peso_Bruto NUMERIC(18,3),
  Producao_Qtde_Fardos INTEGER,
  Producao_Qtde_Pecas INTEGER
);

-- The customer's name for the sold material, printed for the machine operator.
ALTER TABLE VD_Pedido_Item ADD COLUMNS (
  Descricao_Material_Vendido VARCHAR(80)
);
