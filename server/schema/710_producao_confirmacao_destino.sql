-- What the confirmation of a destination leaves on it for the shop floor and the external
-- processing order: the tolerances the child lot is made to (the sales item's for a delivery,
-- 'S'; the resource's normal ones otherwise, 'N') and, for a destination feeding the next
-- process, the sales-order item that process serves.
ALTER TABLE PR_Ordem_Producao_Proc_Item_Destino ADD COLUMNS (
  Tolerancia_para_Produto_Final CHAR(1),
  Tolerancia_Espessura_Min NUMERIC(18,2),
  Tolerancia_Espessura_Max NUMERIC(18,2),
  Tolerancia_Largura_Min NUMERIC(18,2),
  Tolerancia_Largura_Max NUMERIC(18,2),
  Tolerancia_Comprimento_Min NUMERIC(18,2),
  Tolerancia_Comprimento_Max NUMERIC(18,2),
  Proximo_Processo_ID_PV INTEGER,
  Proximo_Processo_ID_PV_Item INTEGER
);

-- The lot a child lot of a production order was cut from (its first parent goes back to the
-- lot that entered the company).
ALTER TABLE CE_Lote ADD COLUMNS (
  Serie_Lote_Pai CHAR(1),
  ID_Lote_Pai INTEGER
);
