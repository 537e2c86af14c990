-- The flatness a destination's child lot is made to, printed with its tolerances on the
-- production order.
ALTER TABLE PR_Ordem_Producao_Proc_Item_Destino ADD COLUMNS (
  Tolerancia_Aplainamento NUMERIC(18,2)
);
